#include "grupos.h"

namespace hublo {
namespace {

void CriarRelatorioDoCalculoAutomatico(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando Campo NOMERELATORIO na Tabela CALCAUTOARQEDOC...");
  conv.CriarCampo("CALCAUTOARQEDOC", {"NOMERELATORIO", ftString, 30, NotNull}, Posicao{16},
                  SqlPreencher("CALCAUTOARQEDOC", "NOMERELATORIO", "nfpaRREnvelPgtoGrafico"));
}

void CriarOpcaoDePcmso(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando Campo POSSUIPCMSO na Tabela CFGPPPSST...");
  conv.CriarCampo("CFGPPPSST", {"POSSUIPCMSO", ftSmallint, NotNull}, Posicao{6},
                  "UPDATE CFGPPPSST   SET POSSUIPCMSO = 1 WHERE POSSUIPCMSO IS NULL");
}

}  // namespace

void ConverterFolha(TnDMConvBase& conv) {
  CriarRelatorioDoCalculoAutomatico(conv);
  CriarOpcaoDePcmso(conv);
}

}  // namespace hublo
