#include "grupos.h"

namespace hublo {
namespace {

void CriarCampoControlaDiferimento(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando campo CONTROLADIFERIMENTO na tabela OPCAOEFD...");
  conv.CriarCampo("OPCAOEFD", {"CONTROLADIFERIMENTO", ftFixedChar, 1}, Posicao{33},
                  "UPDATE OPCAOEFD SET CONTROLADIFERIMENTO = '0'");
}

void CriarCampoOrgaoPublico(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando campo ORGAOPUBLICO na tabela PESSOA...");
  conv.CriarCampo("PESSOA", {"ORGAOPUBLICO", ftSmallint});
}

void CriarCamposDiferimentoEFD(TnDMConvBase& conv) {
  const auto criar = [&](std::string_view tabela, std::initializer_list<std::string_view> campos) {
    for (const auto campo : campos) {
      conv.IncProgresso(Format("Criando campo %s na tabela %s...", campo, tabela));
      conv.CriarCampo(tabela, {campo, ftFMTBcd, 14, 2});
    }
  };

  conv.Reconectar();
  for (const char* tabela : {"TOTALEFD", "TOTALEFDESTAB"}) criar(tabela, {"VLDIFERIDOCUM", "VLDIFERIRCUM"});
  for (const char* tabela : {"EFDSALDORETIDO", "EFDSALDORETIDOESTAB"}) criar(tabela, {"VLDIFERIDOAPU", "VLDIFERIRAPU"});
}

}  // namespace

void ConverterEFD(TnDMConvBase& conv) {
  CriarCampoControlaDiferimento(conv);
  CriarCampoOrgaoPublico(conv);
  CriarCamposDiferimentoEFD(conv);
}

}  // namespace hublo
