#include "grupos.h"

namespace hublo {
namespace {

/// The application's number of a day, counted from 1899-12-30; 0 for no date.
std::int64_t NumeroDoDia(const Variant& data) {
  using std::chrono::sys_days;
  return data.IsNull() ? 0 : (sys_days(data.AsDate()) - sys_days(1899y / 12 / 30)).count();
}

// All employees of a period get its payment day plus its SEQ. Where they were paid on several days, the latest counts.
void RecalcularSeqCalculo(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Mudar Tipo de Dados FUNCPERCALCULO.SEQCALCULO");
  conv.MudarTipoCampo("FUNCPERCALCULO", "SEQCALCULO", ftLargeint);

  conv.Reconectar();
  conv.IncProgresso("Ajustando SEQ do Cálculo...");
  EmTransacao(conv, [&] {
    TConvBlockCommand bloco;
    for (
        const auto& periodo : ExecutarSQL(Sql(
            "select P.CodigoEmpresa, P.CodigoPerCalculo, P.SEQ, max(FPC.DataPGTOFolha) as DataPGTOFolha from PeriodoCalculo P"
            " join FuncPerCalculo FPC on FPC.CodigoEmpresa = P.CodigoEmpresa and FPC.CodigoPerCalculo = P.CodigoPerCalculo"
            " where P.Compet >= %s group by P.CodigoEmpresa, P.CodigoPerCalculo, P.SEQ order by P.CodigoEmpresa, P.CodigoPerCalculo",
            2016y / 1 / 1))) {
      bloco.AddCommand(
          Format("update FuncPerCalculo set SEQCalculo = %0:d where %1:s ",
                 NumeroDoDia(periodo.FieldByName("DataPGTOFolha")) + periodo.FieldByName("SEQ").AsInteger(),
                 SqlCondicao({{"CodigoEmpresa", periodo.FieldByName("CodigoEmpresa")},
                              {"CodigoPerCalculo", periodo.FieldByName("CodigoPerCalculo")}})));
    }
    bloco.ExecutarCommands();
  });
}

// A vacation deduction now hangs from the calculated event, so those whose event is gone go first.
void RefazerChavesDosDescontosDeFerias(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Excluindo registros errôneos na tabela FERIASEVDCTO");
  ExecutarEmTransacao(
      conv,
      "Delete from FERIASEVDCTO  where not exists(select 1  from CALCULOEVENTO   where CALCULOEVENTO.CodigoEmpresa = FERIASEVDCTO.CodigoEmpresa    and CALCULOEVENTO.CodigoPerCalculo = FERIASEVDCTO.CodigoPerCalculo    and CALCULOEVENTO.CodigoFuncContr = FERIASEVDCTO.CodigoFuncContr    and CALCULOEVENTO.CodigoEvento = FERIASEVDCTO.CodigoEvento)");

  conv.Reconectar();
  conv.IncProgresso("Criando FKFERIASEVDCTORECIBOFERIAS");
  conv.DeletarCONSTRAINTS("FERIASEVDCTO", "FKFERIASEVDCTOCALCULOEVENTO");
  conv.DeletarCONSTRAINTS("FERIASEVDCTO", "FKFERIASEVDCTOFERIASEVENTO");
  conv.DeletarCampo("FERIASEVDCTO", "COMPLEMENTAR");
  conv.CriarCONSTRAINTS("FERIASEVDCTO", "FKFERIASEVDCTORECIBOFERIAS",
                        "CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, SEQRECIBOFERIAS",
                        "RECIBOFERIAS", MesmosCampos, Cascade);
  conv.CriarCONSTRAINTS("FERIASEVDCTO", "FKFERIASEVDCTOCALCULOEVENTO",
                        "CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOFUNCCONTR, CODIGOEVENTO", "CALCULOEVENTO", MesmosCampos,
                        Cascade);
}

// Imported employees get a position and a schedule of this name until someone gives them real ones.
constexpr std::string_view kImportacao = "IMPORTAÇÃO";

/// In any case, with or without its accents.
bool TemImportacao(std::string_view tabela) {
  return nDMSQLDataSet.PegarTemRegistro(
      tabela, Format("CODIGO%s", tabela),
      Format("{REPLACE(REPLACE({UCASE(DESCR%s)},'Ç','C'),'Ã','A')} = 'IMPORTACAO' ", tabela));
}

void CriarCargoDeImportacao(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Atualizando Tabela de Cargos...");
  if (TemImportacao("CARGO")) return;
  EmTransacao(conv, [&] {
    if (!nDMSQLDataSet.PegarTemRegistro("CBO", "CBO", "CBO='999999' ")) {
      conv.ExecutarSQL("INSERT INTO CBO (CBO,DESCRCBO,BASECALCCOTAAPR) VALUES ('999999', 'IMPORTAÇÃO', 1)",
                       {neKeyViolation});
    }
    Inserir(conv, "CARGO",
            {{"CODIGOCARGO", nDMSQLDataSet.PegarProximoCodigo("CARGO", "CODIGOCARGO")},
             {"DATAINICIAL", kDesdeSempre},
             {"CBO", "999999"},
             {"DESCRCARGO", kImportacao}});
  });
}

void CriarEscalaDeImportacao(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Atualizando Tabela de Escalas...");
  if (TemImportacao("ESCALA")) return;
  EmTransacao(conv, [&] {
    // 44 hours a week, in minutes.
    Inserir(conv, "ESCALA",
            {{"CODIGOESCALA", nDMSQLDataSet.PegarProximoCodigo("ESCALA", "CODIGOESCALA")},
             {"TURNO", 1},
             {"CARGAHORDIARIA", 440},
             {"CARGAHORSEMANAL", 2640},
             {"CARGAHORMENSAL", 13200},
             {"TABELAFERIADO", 1},
             {"HORARIOVARIAVEL", 2},
             {"DESCRESCALA", kImportacao}});
  });
}

}  // namespace

void ConverterFolha(TnDMConvBase& conv) {
  RecalcularSeqCalculo(conv);
  RefazerChavesDosDescontosDeFerias(conv);
  CriarCargoDeImportacao(conv);
  CriarEscalaDeImportacao(conv);
}

}  // namespace hublo
