#include "conversion/shared/novos_campos.h"
#include "framework/esocial_tabelas.h"
#include "framework/sst.h"
#include "grupos.h"

namespace hublo {
namespace {

/// The simplified layout went into production on the following day.
constexpr Data kUltimoDiaDoLeiauteAntigo = 2021y / 7 / 18;

void CriarTransmissaoDaDctfWeb(TnDMConvBase& conv, std::string_view mensagem, std::string_view tabela,
                               Posicao posicao) {
  AdicionarCampos(conv, tabela, mensagem, {{{"TRANSDCTFWEB", ftFixedChar, 1, NotNull}, posicao, "0"}});
}

void CriarCamposDaDctfWeb(TnDMConvBase& conv) {
  CriarTransmissaoDaDctfWeb(conv, "Criando campo TRANSDCTFWEB na Tabela FILPROCAMBIENTEDISTINTO...",
                            "FILPROCAMBIENTEDISTINTO", Posicao{10});
  CriarTransmissaoDaDctfWeb(conv, "Criando Campo TRANSDCTFWEB na Tabela ESOCIALDADOSS1299...", "ESOCIALDADOSS1299",
                            Posicao{5});
}

void EncerrarMotivosDeAfastamento(TnDMConvBase& conv) {
  using Motivo = TneSocialAfastamento;
  const Expressao motivos{
      TnEsocialAfastamentoEnum::ValorParaSQL({Motivo{6}, Motivo{20}, Motivo{27}, Motivo{29}}, tiValor)};
  conv.Reconectar();
  conv.IncProgresso("Atualizando Data do Término dos Motivos de Afastamento...");
  ExecutarEmTransacao(conv,
                      Sql("UPDATE ESOCIALMOTIVOAFASTAMENTO    SET DATATERMINO = %s WHERE CODIGOMOTIVOAFASTAMENTO IN %s",
                          kUltimoDiaDoLeiauteAntigo, motivos),
                      {neKeyViolation});
}

void AtualizarProcedimentosDiagnosticos(TnDMConvBase& conv) {
  using Enum = TnProcedimentosDiagnosticosEnum;
  constexpr TnProcedimentosDiagnosticos kNovo{1426};

  conv.Reconectar();
  EmTransacao(conv, [&] {
    conv.IncProgresso("Inserindo Registro na Tabela PROCEDIMENTOSDIAGNOSTICOS...");
    conv.ExecutarSQL(
        Sql("INSERT INTO PROCEDIMENTOSDIAGNOSTICOS(CODIGOPROCEDIMENTOSDIAG,DESCRICAOPROCEDIMENTOSDIAG,DATAINICIAL) VALUES(%s, %s, %s)",
            Enum::EnumToValue(kNovo), Enum::EnumToText(kNovo), 2021y / 1 / 1),
        {neKeyViolation});

    conv.IncProgresso("Alterando Descrição na Tabela PROCEDIMENTOSDIAGNOSTICOS...");
    for (const int ordinal : {528, 529, 534, 643, 1093}) {
      const auto membro = static_cast<TnProcedimentosDiagnosticos>(ordinal);
      conv.ExecutarSQL(
          Sql("UPDATE PROCEDIMENTOSDIAGNOSTICOS SET DESCRICAOPROCEDIMENTOSDIAG=%s WHERE CODIGOPROCEDIMENTOSDIAG=%s",
              Enum::EnumToText(membro), Enum::EnumToValue(membro)),
          {neKeyViolation});
    }

    // A procedure that an examination names has to stay.
    conv.IncProgresso("Excluindo Registros da Tabela PROCEDIMENTOSDIAGNOSTICOS...");
    conv.ExecutarSQL(
        "DELETE FROM PROCEDIMENTOSDIAGNOSTICOS WHERE CODIGOPROCEDIMENTOSDIAG IN (885, 1106)"
        " AND NOT EXISTS (SELECT 1 FROM FUNCEXAMEMEDCOMPLEM E"
        " WHERE E.CODIGOPROCEDIMENTOSDIAG = PROCEDIMENTOSDIAGNOSTICOS.CODIGOPROCEDIMENTOSDIAG)");
  });
}

void AdiarLeiauteSimplificado(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Atualizando Data do Início do Leiaute Simplificado...");
  ExecutarEmTransacao(conv, Sql("UPDATE OPCAOSISTEMA SET ESOCIALDATAPRODSIMPLIFICADO = %s", 2021y / 7 / 19),
                      {neKeyViolation});
}

struct NovaNatureza {
  int codigo;
  std::string_view natureza;
  std::string_view descricao;
};

constexpr NovaNatureza kNovasNaturezas[] = {
    {1901, "Juros e/ou atualização monetária",
     "Juros e/ou atualização monetária devidos pelo atraso no pagamento de valores por exercício de emprego, cargo ou função"},
    {2903, "Vestuário e equipamentos",
     "Valor correspondente a vestuários, equipamentos e outros acessórios quando esses se constituírem em salário utilidade"},
};

struct NovoNome {
  std::string_view codigo;
  /// What the progress message says is changed.
  std::string_view assunto;
  std::string_view nome;
};

constexpr NovoNome kNovosNomes[] = {
    {"1619", "Natureza", "Ajuda compensatória - Programa Emergencial de Manutenção do Emprego e da Renda"},
    {"6119", "Natureza", "Indenização rescisória - Programa Emergencial de Manutenção do Emprego e da Renda"},
    {"1810", "Descrição", "Auxílio-transporte ou vale-transporte"},
};

void RenomearNaturezas(TnDMConvBase& conv, std::string_view tabela, std::string_view update) {
  for (const auto& [codigo, assunto, nome] : kNovosNomes) {
    conv.IncProgresso(Format("Alterando %s na Tabela %s...", assunto, tabela));
    conv.ExecutarSQL(Sql(update, nome, codigo), {neKeyViolation});
  }
}

void EncerrarNaturezas(TnDMConvBase& conv, std::string_view codigos, Data fim) {
  conv.IncProgresso("Alterando Data Final na Tabela ESOCIALEVENTO...");
  conv.ExecutarSQL(
      Format("UPDATE ESOCIALEVENTO   SET DATAFINAL = %s WHERE CODIGOEVENTOESOCIAL IN(%s)", ValorParaSQL(fim), codigos),
      {neKeyViolation});
}

void AtualizarNaturezasDeRubricas(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Alterando Registros na Tabela ESOCIALEVENTO...");
  EmTransacao(conv, [&] {
    for (const auto& [codigo, natureza, descricao] : kNovasNaturezas) {
      Inserir(conv, "ESOCIALEVENTO",
              {{"CODIGOEVENTOESOCIAL", codigo},
               {"NATUREZA", natureza},
               {"DESCRICAO", descricao},
               {"DATAINICIAL", 2014y / 1 / 1}});
    }
    RenomearNaturezas(conv, "ESOCIALEVENTO", "UPDATE ESOCIALEVENTO   SET NATUREZA = %s WHERE CODIGOEVENTOESOCIAL = %s");
    EncerrarNaturezas(conv, "'1801','9220'", 2021y / 6 / 30);
    EncerrarNaturezas(conv, "'2902','2920','9290'", 2021y / 7 / 31);
    RenomearNaturezas(
        conv, "ESOCIALEVENTODOMESTMEI",
        "UPDATE ESOCIALEVENTODOMESTMEI    SET DESCRICAODOMESTMEI = %s WHERE CODIGOEVENTOESOCIALDOMESTMEI = %s");
  });
}

void EncerrarMotivosDeDesligamento(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Alterando Data de Término da Tabela ESOCIALMOTIVODESLIG ...");
  ExecutarEmTransacao(
      conv,
      Sql("UPDATE ESOCIALMOTIVODESLIG   SET DATATERMINO = %s WHERE CODIGOMOTIVODESLIG IN(15,18,19,20,28)",
          kUltimoDiaDoLeiauteAntigo),
      {neKeyViolation});
}

}  // namespace

void ConverterESocial(TnDMConvBase& conv) {
  CriarCamposDaDctfWeb(conv);
  EncerrarMotivosDeAfastamento(conv);
  AtualizarProcedimentosDiagnosticos(conv);
  AdiarLeiauteSimplificado(conv);
  AtualizarNaturezasDeRubricas(conv);
  EncerrarMotivosDeDesligamento(conv);
  CriarIntegracaoFinanceira(conv);
}

}  // namespace hublo
