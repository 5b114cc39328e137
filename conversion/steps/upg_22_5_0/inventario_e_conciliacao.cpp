#include "conversion/shared/kov.h"
#include "grupos.h"

namespace hublo {
namespace {

void CriarIdKovDoInventario(TnDMConvBase& conv) {
  conv.Reconectar();
  CriarCampoIdKov(conv, "LCTOINV", Posicao{21});
}

void PorConciliacaoEmCascata(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Deletando Constraint FKCONCBANCLCTOBANC da Tabela CONCBANCLCTOBANC...");
  conv.DeletarCONSTRAINTS("CONCBANCLCTOBANC", "FKCONCBANCLCTOBANC");
  conv.Reconectar();
  conv.IncProgresso("Criando Constraint FKCONCBANCLCTOBANC da Tabela CONCBANCLCTOBANC...");
  conv.CriarCONSTRAINTS("CONCBANCLCTOBANC", "FKCONCBANCLCTOBANC",
                        "CODIGOEMPRESA, CODIGOESTAB, CONTACTB, DATALCTOBANC, SEQLCTOBANC", "CONCBANCLCTO", MesmosCampos,
                        Cascade, Cascade);
}

}  // namespace

void ConverterInventarioEConciliacao(TnDMConvBase& conv) {
  CriarIdKovDoInventario(conv);
  PorConciliacaoEmCascata(conv);
}

}  // namespace hublo
