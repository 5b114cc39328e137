#include "conversion/shared/novos_campos.h"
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
  AdicionarCampos(conv, "CFGPPPSST", "Criando Campo POSSUIPCMSO na Tabela CFGPPPSST...",
                  {{{"POSSUIPCMSO", ftSmallint, NotNull}, Posicao{6}, 1}});
}

}  // namespace

void ConverterFolha(TnDMConvBase& conv) {
  CriarRelatorioDoCalculoAutomatico(conv);
  CriarOpcaoDePcmso(conv);
}

}  // namespace hublo
