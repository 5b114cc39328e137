// Release 22.1.0: the ECD's chart of accounts, the last three EFD-Reinf events, provisional dependants, and fiscal
// operations of PE, MT and SC.

#include "framework/erro_soquete.h"
#include "grupos.h"

namespace hublo {
namespace {

void CriarTokensDoSuporte(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando campos Desk Manger...");
  conv.CriarCampo("OPCAOSISTEMA", {"TOKENDESKAMBIENTE", ftString, 50});
  conv.CriarCampo("OPCAOSISTEMA", {"TOKENDESKOPERADOR", ftString, 50});
}

void AtualizarErrosDeSoquete(TnDMConvBase& conv) {
  TnOrvoErroSoqueteConversao(conv).ExecutarConversaoUpdate();
}

}  // namespace

const Step kStep{
    .anterior = "21.12.1.0",
    .grupos = {ConverterEscrituracoes, ConverterFolha, CriarTokensDoSuporte, ConverterFiscal, AtualizarErrosDeSoquete}};

}  // namespace hublo
