// The unit figures of goods under tax substitution: a row for an item of an incoming or an outgoing entry.

#include "grupos.h"

namespace hublo {
namespace {

struct Movimento {
  std::string_view itens;
  std::string_view chave;
};
constexpr Movimento kEntradas{"LCTOFISENTPRODUTO", "CHAVELCTOFISENT"};
constexpr Movimento kSaidas{"LCTOFISSAIPRODUTO", "CHAVELCTOFISSAI"};

/// A quantity or a unit value.
constexpr Campo Medida(std::string_view nome) {
  return {nome, ftFMTBcd, 14, 6};
}

// clang-format off
constexpr Campo kC180[] = {
    {"DATALCTOFIS", ftDate, NotNull},
    {"CODIGOPRODUTOC180", ftFMTBcd, 15, NotNull},
    {"CODRESPRET", ftSmallint},
    Medida("QUANTCONV"),
    {"UNID", ftString, 6},
    Medida("VLUNITCONV"),
    Medida("VLUNITICMSOPCONV"),
    Medida("VLUNITBCICMSSTCONV"),
    Medida("VLUNITICMSSTCONV"),
    Medida("VLUNITFCPSTCONV"),
};

constexpr Campo kC181[] = {
    {"CODIGOPRODUTOC181", ftFMTBcd, 15, NotNull},
    {"DATALCTOFIS", ftDate, NotNull},
    Medida("QUANTCONV"),
    {"UNID", ftString, 6},
    {"CODMODSAIDA", ftString, 2},
    {"SERIESAIDA", ftString, 3},
    {"ECFFABSAIDA", ftString, 21},
    {"NUMDOCSAIDA", ftInteger},
    {"CHVDFESAIDA", ftString, 44},
    {"DTDOCSAIDA", ftDate},
    {"SEQSAIDA", ftSmallint},
    Medida("VLUNCONVSAIDA"),
    Medida("VLUNICMSOPESTCONVSAIDA"),
    Medida("VLUNICMSSTESTCONVSAIDA"),
    Medida("VLUNFCPICMSSTESTCONVSAIDA"),
    Medida("VLUNICMSNAOPERACAOCONVSAIDA"),
    Medida("VLUNICMSOPCONVSAIDA"),
    Medida("VLUNICMSSTCONVREST"),
    Medida("VLUNFCPSTCONVREST"),
    Medida("VLUNICMSSTCONVCOMPL"),
    Medida("VLUNFCPSTCONVCOMPL"),
};

constexpr Campo kC185[] = {
    {"CODIGOPRODUTOC185", ftFMTBcd, 15, NotNull},
    {"DATALCTOFIS", ftDate, NotNull},
    {"CSTICMS", ftSmallint},
    {"CFOP", ftInteger},
    Medida("QUANTCONV"),
    {"UNID", ftString, 6},
    Medida("VLUNCONV"),
    Medida("VLUNICMSNAOPERACAOCONV"),
    Medida("VLUNICMSOPCONV"),
    Medida("VLUNICMSOPESTCONV"),
    Medida("VLUNICMSSTESTCONV"),
    Medida("VLUNFCPICMSSTESTCONV"),
    Medida("VLUNICMSSTCONVREST"),
    Medida("VLUNFCPSTCONVREST"),
    Medida("VLUNICMSSTCONVCOMPL"),
    Medida("VLUNFCPSTCONVCOMPL"),
};

constexpr Campo kC186[] = {
    {"CODIGOPRODUTOC186", ftFMTBcd, 15, NotNull},
    {"DATALCTOFIS", ftDate, NotNull},
    {"CSTICMS", ftSmallint},
    {"CFOP", ftInteger},
    Medida("QUANTCONV"),
    {"UNID", ftString, 6},
    {"CODMODENTRADA", ftString, 2},
    {"SERIEENTRADA", ftString, 3},
    {"NUMDOCENTRADA", ftInteger},
    {"CHVDFEENTRADA", ftString, 44},
    {"DTDOCENTRADA", ftDate},
    {"SEQENTRADA", ftSmallint},
    Medida("VLUNCONVENTRADA"),
    Medida("VLUNICMSOPCONVENTRADA"),
    Medida("VLUNBCICMSSTCONVENTRADA"),
    Medida("VLUNICMSSTCONVENTRADA"),
    Medida("VLUNTFCPSTCONVENTRADA"),
};
// clang-format on

void CriarRegistro(TnDMConvBase& conv, std::string_view tabela, std::span<const Campo> campos,
                   const Movimento& movimento, std::string_view chaveEstrangeira) {
  constexpr Campo kOrigem[] = {{"ORIGEMDADO", ftSmallint, NotNull}};
  const Campo item[] = {{"CODIGOEMPRESA", ftSmallint, NotNull},
                        {"CODIGOESTAB", ftSmallint, NotNull},
                        {movimento.chave, ftFMTBcd, 10, NotNull},
                        {"SEQ", ftSmallint, NotNull}};
  const std::string chaveDoItem = Format("CODIGOEMPRESA, %s, SEQ", movimento.chave);

  conv.Reconectar();
  conv.IncProgresso(Format("Criando tabela %s...", tabela));
  CriarTabela(conv, tabela, Campos({item, campos, kOrigem}), chaveDoItem);
  conv.CriarCONSTRAINTS(tabela, chaveEstrangeira, chaveDoItem, movimento.itens, MesmosCampos, Cascade, Restrict);
}

}  // namespace

void CriarRegistrosC180AC186(TnDMConvBase& conv) {
  CriarRegistro(conv, "LCTOFISENTPRODUTOSPEDC180", kC180, kEntradas, "FKLCTOFISENTPRODUTOSPEDC180ENT");
  CriarRegistro(conv, "LCTOFISENTPRODUTOSPEDC181", kC181, kEntradas, "FKENTPRODSPEDC181ENTPROD");
  CriarRegistro(conv, "LCTOFISSAIPRODUTOSPEDC185", kC185, kSaidas, "FKSAIPRODSPEDC185SAIPROD");
  CriarRegistro(conv, "LCTOFISSAIPRODUTOSPEDC186", kC186, kSaidas, "FKSAIPRODSPEDC186SAIPROD");
}

}  // namespace hublo
