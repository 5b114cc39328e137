#include "grupos.h"

namespace hublo {
namespace {

bool TemSupervisorSemContrato(std::string_view tabela) {
  return nDMSQLDataSet.PegarTemRegistro(
      tabela, "CODIGOFUNCCONTR",
      Format(
          "NOT CODIGOSUPERVISORESTAGIO IS NULL AND NOT EXISTS(SELECT 1 FROM FUNCCONTRATO FC2 WHERE FC2.CODIGOEMPRESA = %0:s.CODIGOEMPRESA "
          "AND FC2.CODIGOFUNCCONTR = %0:s.CODIGOSUPERVISORESTAGIO)",
          tabela));
}

/// Every code is read as a person's and replaced by that person's highest contract in the company, if there is one.
void TrocarPessoasPorContratos(TnDMConvBase& conv, std::string_view tabela) {
  conv.Reconectar();
  conv.IncProgresso(Format("Ajustando valor do campo CODIGOSUPERVISORESTAGIO da tabela %s...", tabela));
  EmTransacao(conv, [&] {
    TConvBlockCommand bloco;
    for (
        const auto& linha : ExecutarSQL(Format(
            "SELECT FC.CODIGOEMPRESA, FC.CODIGOFUNCCONTR, FC.CODIGOSUPERVISORESTAGIO, COALESCE(MAX(FC1.CODIGOFUNCCONTR), 0) AS CODIGOCONTRATO FROM %s FC "
            "LEFT JOIN FUNCCONTRATO FC1 ON FC.CODIGOEMPRESA = FC1.CODIGOEMPRESA AND FC.CODIGOSUPERVISORESTAGIO = FC1.CODIGOFUNCPESSOA "
            "WHERE NOT FC.CODIGOSUPERVISORESTAGIO IS NULL GROUP BY FC.CODIGOEMPRESA, FC.CODIGOFUNCCONTR, FC.CODIGOSUPERVISORESTAGIO",
            tabela))) {
      const Variant& contrato = linha.FieldByName("CODIGOCONTRATO");
      bloco.AddCommand(SqlUpdate(tabela, {{"CODIGOSUPERVISORESTAGIO", contrato.AsInteger() > 0 ? contrato : Variant()}},
                                 {{"CODIGOEMPRESA", linha.FieldByName("CODIGOEMPRESA")},
                                  {"CODIGOFUNCCONTR", linha.FieldByName("CODIGOFUNCCONTR")}}));
    }
    bloco.ExecutarCommands();
  });
}

// A table whose codes are all contracts is taken to be converted.
void ReferirContrato(TnDMConvBase& conv, std::string_view tabela, std::string_view chave) {
  if (TemSupervisorSemContrato(tabela)) TrocarPessoasPorContratos(conv, tabela);
  conv.IncProgresso(Format("Criando %s na tabela %s...", chave, tabela));
  conv.CriarCONSTRAINTS(tabela, chave, "CODIGOEMPRESA, CODIGOSUPERVISORESTAGIO", "FUNCCONTRATO",
                        "CODIGOEMPRESA, CODIGOFUNCCONTR", Restrict, Restrict);
}

// The supervisor of an internship was a person; now it is a contract of the same company.
void TornarSupervisorUmContrato(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Deletando FKFUNCCONTRATOSUPESTAGIO na tabela FUNCCONTRATO...");
  conv.DeletarCONSTRAINTS("FUNCCONTRATO", "FKFUNCCONTRATOSUPESTAGIO");
  ReferirContrato(conv, "FUNCCONTRATO", "FKFUNCCONTRATOSUPESTAGIO");
  ReferirContrato(conv, "DADOSNAOOBRIGATORIOSADMISSAO", "FKDADOSNAOOBRIGATORIOSESTAGIO");
}

void ZerarOrdemDosEventos(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Alterando ordenação dos eventos ... ");
  ExecutarEmTransacao(conv, "update OPCAOSISTEMA set ORDEMEVENTO = 0, NOMEUSUARIOORDEMEVENTO = null", {neKeyViolation});
}

}  // namespace

void ConverterEstagios(TnDMConvBase& conv) {
  TornarSupervisorUmContrato(conv);
  ZerarOrdemDosEventos(conv);
}

}  // namespace hublo
