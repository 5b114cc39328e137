#include "conversion/shared/linhas_repetidas.h"
#include "grupos.h"

namespace hublo {
namespace {

void TirarFatorDeRiscoDoS2240(TnDMConvBase& conv) {
  constexpr std::string_view kTabela = "ESOCIALDADOSS2240";
  conv.Reconectar();
  // The table consists of its key, so rows that differ only in the two fields that go are the same row afterwards.
  if (conv.TabelaCampoExiste(kTabela, "CODIGOFATORRISCO")) {
    ExecutarEmTransacao(
        conv, "DELETE FROM ESOCIALDADOSS2240 WHERE " +
                  SqlLinhaRepetida(kTabela,
                                   {"CODIGOEMPRESA", "CODIGOESOCIALTRANSACAO", "CODIGOESTAB", "CODIGOFUNCCONTR",
                                    "CODIGOCARGO", "CODIGOAMBIENTETRAB", "DATALAUDO"},
                                   {"CODIGOFATORRISCO", "SEQ"}));
  }
  conv.IncProgresso("Excluindo PK da Tabela ESOCIALDADOSS2240...");
  conv.DeletarPRIMARYKEY(kTabela);
  conv.IncProgresso("Excluindo Campos da Tabela ESOCIALDADOSS2240...");
  conv.DeletarCampo(kTabela, "CODIGOFATORRISCO");
  conv.DeletarCampo(kTabela, "SEQ");
  conv.IncProgresso("Criando PK na Tabela ESOCIALDADOSS2240...");
  conv.CriarPRIMARYKEY(
      kTabela,
      "CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, CODIGOESTAB, CODIGOFUNCCONTR, CODIGOCARGO, CODIGOAMBIENTETRAB, DATALAUDO");
}

// The date is part of the key, so a company that holds both keeps both.
void RecuarInicioDoPpp(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Alterando DATAINICIOPPPSST  na Tabela CFGPPPSST...");
  ExecutarEmTransacao(conv, Sql("UPDATE CFGPPPSST   SET DATAINICIOPPPSST = %0:s WHERE DATAINICIOPPPSST = %1:s"
                                " AND NOT EXISTS (SELECT 1 FROM CFGPPPSST O"
                                " WHERE O.CODIGOEMPRESA = CFGPPPSST.CODIGOEMPRESA AND O.DATAINICIOPPPSST = %0:s)",
                                kDesdeSempre, 1990y / 1 / 1));
}

void CriarEtapasDaImportacaoDoESocial(TnDMConvBase& conv) {
  constexpr Campo kEtapa[] = {{"CODIGOEMPRESA", ftSmallint, NotNull}, {"SEQ", ftInteger, NotNull}};
  conv.Reconectar();
  conv.IncProgresso("Criando a Tabela IMPDADOSESOCIALETAPA...");
  CriarTabela(conv, "IMPDADOSESOCIALETAPA",
              Campos(kEtapa, {{"CODIGOETAPA", ftSmallint, NotNull},
                              {"NOMEETAPA", ftString, 50, NotNull},
                              {"STATUSIMPDADOSESOCIAL", ftSmallint, NotNull},
                              {"DATAHORA", ftDate, NotNull}}),
              "CODIGOEMPRESA, SEQ");
  conv.IncProgresso("Criando a Tabela IMPDADOSESOCIALETAPAMENSAGEM...");
  CriarTabela(conv, "IMPDADOSESOCIALETAPAMENSAGEM",
              Campos(kEtapa, {{"SEQMENSAGEM", ftInteger, NotNull}, {"MENSAGEM", ftString, 250, NotNull}}),
              "CODIGOEMPRESA, SEQ, SEQMENSAGEM");
  conv.IncProgresso("Criando a FK FKIMPDADOSESOCIALETAPAMENSAGEM...");
  conv.CriarCONSTRAINTS("IMPDADOSESOCIALETAPAMENSAGEM", "FKIMPDADOSESOCIALETAPAMENSAGEM", "CODIGOEMPRESA, SEQ",
                        "IMPDADOSESOCIALETAPA", MesmosCampos, Cascade, Restrict);
}

}  // namespace

void ConverterSaudeESeguranca(TnDMConvBase& conv) {
  CriarAmbientesDoLaudo(conv);
  CopiarAmbientesDoLaudo(conv);
  CriarFuncionariosDoLaudo(conv);
  RefazerChavesDoLaudo(conv);
  LigarAtividadesAoAmbiente(conv);
  TirarFatorDeRiscoDoS2240(conv);
  RecuarInicioDoPpp(conv);
  CriarEtapasDaImportacaoDoESocial(conv);
}

}  // namespace hublo
