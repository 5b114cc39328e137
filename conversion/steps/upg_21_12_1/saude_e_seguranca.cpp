#include "framework/esocial.h"
#include "framework/status_transacao.h"
#include "grupos.h"

namespace hublo {
namespace {

void CriarMensagensDaImportacao(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando tabela IMPORTACAOSSTMENSAGENS...");
  CriarTabela(conv, "IMPORTACAOSSTMENSAGENS",
              {{"SEQ", ftInteger, NotNull},
               {"IDEVENTO", ftString, 36, NotNull},
               {"NOMEARQ", ftString, 100, NotNull},
               {"DATAHORAIMP", ftTimeStamp, NotNull},
               {"CODIGOEMPRESA", ftSmallint},
               {"INSCRFEDERAL", ftString, 18, NotNull},
               {"CODIGOFUNCCONTR", ftInteger},
               {"MATRICULAESOCIAL", ftString, 30},
               {"CPFFUNC", ftString, 14, NotNull},
               {"EVENTO", ftString, 30, NotNull},
               {"MENSAGEM", ftString, 500, NotNull},
               {"XML", ftBlob, NotNull}},
              "SEQ, IDEVENTO");
}

void CriarCampoImportacaoSst(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando Campo IMPORTACAOSST na Tabela ESOCIALTRANSACAO...");
  conv.CriarCampo("ESOCIALTRANSACAO", {"IMPORTACAOSST", ftFixedChar, 1}, Posicao{28});
}

void ExcluirTransacoesInvalidas(TnDMConvBase& conv) {
  // By their ordinals in the application.
  using Status = TneSocialStatusTransacao;
  const auto invalidos = {Status{2}, Status{5}, Status{10}, Status{11}, Status{13}};
  conv.ExecutarSQL(Format(" DELETE    FROM ESOCIALTRANSACAO   WHERE STATUS IN %s     AND EVENTO = %s ",
                          TneSocialStatusTransacaoEnum::ValorParaSQL(invalidos, tiValor),
                          TnEsocialEventoEnum::ValorParaSQL(TneSocialEvento::S2240, tiTexto)));
}

/// Deletes the assessments whose `campo` holds a value that the employee did not have when the condition started, nor
/// at any time after: a reclassification, a transfer or a new position after the start leaves the assessment right.
/// Without a history up to the start, what the employee had then is unknown, and the assessment stays. The release's
/// own rule keeps only the values held at the start, and so deletes assessments that are right.
std::string SqlExcluirDivergentes(std::string_view campo, std::string_view historico, std::string_view data) {
  const auto doFuncionario = [&](std::string_view alias) {
    return Format(
        "FROM %0:s %1:s WHERE %1:s.CODIGOEMPRESA = LAUDOMEDICOSSTFUNC.CODIGOEMPRESA"
        " AND %1:s.CODIGOFUNCCONTR = LAUDOMEDICOSSTFUNC.CODIGOFUNCCONTR",
        historico, alias);
  };
  const auto ateOInicio = [&](std::string_view alias) {
    return Format("%s AND %s.%s <= LAUDOMEDICOSSTFUNC.DATAINICIOCONDICAO", doFuncionario(alias), alias, data);
  };
  return Format(
      "DELETE FROM LAUDOMEDICOSSTFUNC WHERE %0:s IS NOT NULL AND EXISTS (SELECT 1 %3:s)"
      " AND NOT EXISTS (SELECT 1 %2:s AND H.%0:s = LAUDOMEDICOSSTFUNC.%0:s"
      " AND (H.%1:s > LAUDOMEDICOSSTFUNC.DATAINICIOCONDICAO OR H.%1:s = (SELECT MAX(U.%1:s) %4:s)))",
      campo, data, doFuncionario("H"), ateOInicio("H"), ateOInicio("U"));
}

void ExcluirAvaliacoesSuperadas(TnDMConvBase& conv) {
  constexpr std::string_view kCargosDoLaudo =
      "SELECT 1 FROM LAUDOMEDICOSSTAMBCARGO C WHERE C.CODIGOEMPRESA = LAUDOMEDICOSSTFUNC.CODIGOEMPRESA"
      " AND C.CODIGOESTAB = LAUDOMEDICOSSTFUNC.CODIGOESTAB AND C.DATALAUDO = LAUDOMEDICOSSTFUNC.DATALAUDO";

  // Position 0 stands for none.
  conv.ExecutarSQL(SqlExcluirDivergentes("CODIGOCARGO", "FUNCCARGO", "DATAINICIAL") + " AND CODIGOCARGO <> 0");
  conv.ExecutarSQL(SqlExcluirDivergentes("CODIGOESTAB", "FUNCLOCAL", "DATATRANSF"));
  conv.ExecutarSQL(SqlExcluirDivergentes("CLASSIFORGAN", "FUNCLOCAL", "DATATRANSF"));
  // The report names positions, but not this one in this environment.
  conv.ExecutarSQL(Format(
      "DELETE FROM LAUDOMEDICOSSTFUNC WHERE EXISTS (%0:s) AND NOT EXISTS (%0:s"
      " AND C.CODIGOAMBIENTETRAB = LAUDOMEDICOSSTFUNC.CODIGOAMBIENTETRAB AND C.CODIGOCARGO = LAUDOMEDICOSSTFUNC.CODIGOCARGO)",
      kCargosDoLaudo));
}

void LimparS2240(TnDMConvBase& conv) {
  const auto trigger = [](EstadoTrigger estado) {
    ControlaEstadoTrigger("ESOCIALTRANSACAO", "ESOCIALTRANSACAOBD", estado);
  };

  conv.Reconectar();
  conv.IncProgresso("Limpando as transações de eventos S-2240 da tabela ESOCIALTRANSACAO com status inválidos...");
  trigger(Inativa);
  try {
    EmTransacao(conv, [&] {
      ExcluirTransacoesInvalidas(conv);
      ExcluirAvaliacoesSuperadas(conv);
    });
  } catch (...) {
    conv.Reconectar();
    trigger(Ativa);
    throw;
  }
  trigger(Ativa);
}

void RemoverChaveAlternativaDaPreAdmissao(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Deletando CONSTRAINT IXFUNCCONTRATOPREFUNC da tabela FUNCCONTRATOPRE...");
  DeletarChaveUnica(conv, "FUNCCONTRATOPRE", "IXFUNCCONTRATOPREFUNC");
}

}  // namespace

void ConverterSaudeESeguranca(TnDMConvBase& conv) {
  CriarMensagensDaImportacao(conv);
  CriarCampoImportacaoSst(conv);
  LimparS2240(conv);
  RemoverChaveAlternativaDaPreAdmissao(conv);
}

}  // namespace hublo
