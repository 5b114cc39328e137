#include "grupos.h"

namespace hublo {
namespace {

void InserirOrigemDaIntegracao(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Inserindo registro VK na tabela ORIGEMLCTOCTB... ");
  ExecutarEmTransacao(conv, Sql("INSERT INTO ORIGEMLCTOCTB VALUES (%s, %s)", "VK", "Vistrel Kov"), {neKeyViolation});
}

// Maps the history codes of a company's own ERP to ours.
void CriarRelacaoDeHistoricos(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando Tabela RELACHISTORICOCTB...");
  CriarTabela(conv, "RELACHISTORICOCTB",
              {{"CODIGOEMPRESA", ftSmallint, NotNull},
               {"CODIGOESTAB", ftSmallint, NotNull},
               {"CODIGOHISTORICOERP", ftSmallint, NotNull},
               {"CODIGOHISTORICOVISTREL", ftSmallint, NotNull}},
              "CODIGOEMPRESA, CODIGOESTAB, CODIGOHISTORICOERP");
  conv.IncProgresso("Criando FKRELACHISTORICOCTBESTAB na Tabela RELACHISTORICOCTB...");
  conv.CriarCONSTRAINTS("RELACHISTORICOCTB", "FKRELACHISTORICOCTBESTAB", "CODIGOEMPRESA, CODIGOESTAB", "ESTAB");
  conv.IncProgresso("Criando FKRELACHISTORICOCTBHISTCTB na Tabela RELACHISTORICOCTB...");
  conv.CriarCONSTRAINTS("RELACHISTORICOCTB", "FKRELACHISTORICOCTBHISTCTB", "CODIGOHISTORICOVISTREL", "HISTORICOCTB",
                        "CODIGOHISTCTB");
}

}  // namespace

void ConverterContabil(TnDMConvBase& conv) {
  InserirOrigemDaIntegracao(conv);
  CriarRelacaoDeHistoricos(conv);
}

}  // namespace hublo
