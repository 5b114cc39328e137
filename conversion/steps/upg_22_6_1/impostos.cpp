#include <algorithm>

#include "conversion/shared/impostos.h"
#include "framework/enum_tipo.h"
#include "grupos.h"

namespace hublo {
namespace {

struct Faixa {
  int primeiro;
  int ultimo;
  /// How the descriptions begin.
  std::string_view prefixo = {};
};

constexpr Faixa kFaixas[] = {
    {1303, 1401, "ICMS"}, {1499, 1499},        {3849, 3849},
    {3862, 3868},         {3960, 3960},        {6401, 6408, "CONTRIBUICAO P/ U.E.A"},
    {9830, 9830},         {9850, 9871, "FTI"}, {9880, 9883, "FMPES"},
};

struct Descricao {
  int codigo;
  std::string_view texto;
};

// The official descriptions that we have. The question marks are stored so.
constexpr Descricao kDescricoes[] = {
    {1303, "ICMS - INSUMO IND. ESTRANG. C/REDUÇÃO"},
    {1309, "ICMS - DECLARADO - SUBSTITUI?AO TRIBUTARIA"},
    {1315, "ICMS - AERONAVES, PARTES E PE?AS"},
    {1329, "ICMS - GADO EM P?"},
    {1339, "ICMS - INSUMO ESTRANGEIRO C/ REDUÇÃO -(BC RED 15%) - ART. 18, IV, LEI 2.826/03"},
    {1345, "ICMS - ICMS - ANTECIPADO COM ACRÉSCIMO-INADIMPLÊNCIA-DE. 32.477/12"},
    {1349, "ICMS - CONHECIMENTO DE TRANSPORTE - PRE?O FOB - B"},
    {1381, "ICMS - CONHECIMENTO DE TRANSPORTE - PRE?O FOB - A"},
    {1401, "ICMS - PARCELADO - AUTOS DE INFRACAO"},
    {1499, "OUTRAS INFRACOES"},
    {3849, "DOACAO AO FUNDO DE PROMOCAO SOCIAL"},
    {3862, "CONTRIBUICAO AO FUNDO DE PROMOCAO SOCIAL DECRETO 37606/2017"},
    {3863, "FUNDO DE PROMOCAO SOCIAL E ERRADICACAO DA POBREZA - ENTRADA NACIONAL"},
    {3864, "FUNDO DE PROMOCAO SOCIAL E ERRADICACAO DA POBREZA - ENTRADA IMPORTADA"},
    {3865, "FUNDO DE PROMOCAO SOCIAL E ERRADICACAO DA POBREZA - SAIDA COMBUSTIVEIS"},
    {3866, "FUNDO DE PROMOCAO SOCIAL E ERRADICACAO DA POBREZA - SAIDA CONCENTRADOS"},
    {3867, "FUNDO DE PROMOCAO SOCIAL E ERRADICACAO DA POBREZA - SAIDA TV POR ASSINATURA"},
    {3868, "FUNDO DE PROMOCAO SOCIAL E ERRADICACAO DA POBREZA - SAIDA OUTROS"},
    {3960, "FPS - CARTÃO SOCIAL"},
    {6401, "CONTRIBUICAO P/ U.E.A. - P&D"},
    {6408, "CONTRIBUICAO P/ INFRA-ESTRUTURA BASICA, ECONOMICA E SOCIAL"},
    {9830, "ICMS - RESTITUIVEL"},
    {9850, "FTI - SOBRE IMPORTACAO E COMERCIALIZACAO"},
    {9860, "FTI - IMPORTA?AO INSUMO INDUSTRIAL - DUAS RODAS - 3,5% DO VALOR FOB"},
    {9862, "FTI - IMPORTA?AO INSUMO INDUSTRIAL - ADICIONAL DUAS RODAS"},
    {9868, "FTI - TERMO DE ACORDO PRODUTOS FARMAC?UTICOS"},
    {9871, "FTI MEDICAMENTOS DEC. 44752 DE 2021 - IMPORTADO"},
    {9880, "FMPES - CONTRIBUICAO EXTRA-ORCAMENTARIA-AFEAM"},
    {9883, "FMPES - EXERCICIOS ANTERIORES"},
};

std::string Descrever(int codigo, std::string_view prefixo) {
  const Descricao* oficial = std::ranges::find(kDescricoes, codigo, &Descricao::codigo);
  if (oficial != std::end(kDescricoes)) return std::string(oficial->texto);
  return Format("%s %s", prefixo, DescricaoNaoIncluida(codigo));
}

}  // namespace

void IncluirImpostosAM(TnDMConvBase& conv) {
  std::vector<Imposto> impostos;
  for (const auto& [primeiro, ultimo, prefixo] : kFaixas) {
    for (int codigo = primeiro; codigo <= ultimo; ++codigo) impostos.push_back({codigo, Descrever(codigo, prefixo)});
  }
  IncluirImpostos(conv, {"2.23", "ICMS - AM"}, impostos);
}

}  // namespace hublo
