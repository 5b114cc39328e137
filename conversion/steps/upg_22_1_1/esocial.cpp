#include "grupos.h"

namespace hublo {
namespace {

void CriarCampoNomeArqImportacao(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Incluindo Campo NOMEARQIMPORTACAO na Tabela ESOCIALTRANSACAO...");
  conv.CriarCampo("ESOCIALTRANSACAO", {"NOMEARQIMPORTACAO", ftString, 100}, Posicao{29});
}

void RenomearMensalidadeSindical(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Atualizando tabela ESOCIALEVENTO...");
  ExecutarEmTransacao(
      conv,
      SqlUpdate("ESOCIALEVENTO",
                {{"NATUREZA", "Mensalidade sindical ou associativa"},
                 {"DESCRICAO",
                  "Valor correspondente ao desconto referente a mensalidade sindical ou associativa do trabalhador"}},
                {{"CODIGOEVENTOESOCIAL", 9231}}),
      {neKeyViolation});
}

}  // namespace

void ConverterESocial(TnDMConvBase& conv) {
  CriarCampoNomeArqImportacao(conv);
  RenomearMensalidadeSindical(conv);
}

}  // namespace hublo
