#include "grupos.h"

namespace hublo {
namespace {

struct NovoCampo {
  std::string_view tabela;
  Campo campo;
  Posicao posicao;
};

constexpr NovoCampo kDadosDaAdmissao[] = {
    {"FUNCCONTRATOPRE", {"CATEGORIA", ftString, 2}, Posicao{32}},
    {"FUNCCONTRATOPRE", {"JUSTPRORROG", ftString, 999}, Posicao{33}},
    {"FUNCCONTRATOPRE", {"SEQ", ftSmallint}, Posicao{34}},
    {"FUNCCONTRATOPRE", {"CODIGOESOCIALTRANSACAO", ftFMTBcd, 18}, Posicao{35}},
    {"DADOSOBRIGATORIOSADMISSAO", {"CADASTRATREICAP", ftFixedChar, 1}, Posicao{111}},
    {"DADOSNAOOBRIGATORIOSADMISSAO", {"OBSERV", ftString, 255}, Posicao{145}},
    {"DADOSNAOOBRIGATORIOSADMISSAO", {"CODIGOESCALAREFEICAO", ftSmallint}, Posicao{146}},
    {"DADOSNAOOBRIGATORIOSADMISSAO", {"CODIGOEMPCONTRATAAPRENDIZ", ftSmallint}, Posicao{147}},
};

constexpr NovoCampo kStatusDaAdmissao[] = {
    {"DADOSNAOOBRIGATORIOSADMISSAO", {"STATUSRECEBIDO", ftSmallint}, Posicao{148}},
    {"DADOSNAOOBRIGATORIOSADMISSAO", {"STATUSNOVO", ftSmallint}, Posicao{149}},
    {"DADOSNAOOBRIGATORIOSADMISSAO", {"STATUSFECHADO", ftSmallint}, Posicao{150}},
};

void CriarCampos(TnDMConvBase& conv, std::span<const NovoCampo> novos, std::string_view mensagem) {
  for (const auto& [tabela, campo, posicao] : novos) {
    conv.Reconectar();
    conv.IncProgresso(Format(mensagem, campo.nome, tabela));
    conv.CriarCampo(tabela, campo, posicao);
  }
}

}  // namespace

void ConverterAdmissao(TnDMConvBase& conv) {
  CriarCampos(conv, kDadosDaAdmissao, "Criando campo %s na tabela  %s ...");
  CriarCampos(conv, kStatusDaAdmissao, "Criando campo %s na tabela %s...");
}

}  // namespace hublo
