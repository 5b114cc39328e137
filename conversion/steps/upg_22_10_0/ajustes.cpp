#include "conversion/shared/dcip.h"
#include "grupos.h"

namespace hublo {
namespace {

void Alargar(TnDMConvBase& conv, std::string_view tabela, std::string_view sequencia,
             std::initializer_list<std::string_view> chave) {
  conv.Reconectar();
  conv.IncProgresso(Format("Alterando tipo de dados campo %s da tabela %s ...", sequencia, tabela));
  conv.MudarTipoCampo(tabela, sequencia, ftInteger);
  for (const std::string_view campo : chave) conv.MudarNotNullCampo(tabela, campo, NotNull, 0);
}

// An establishment can have more adjustments than a small integer counts.
void AlargarSequenciaDosAjustesDePisCofins(TnDMConvBase& conv) {
  constexpr std::string_view kAjuste = "EFDAJUSTEPISCOFINS";
  constexpr std::string_view kDetalhe = "EFDAJUSTEPISCOFINSDET";

  conv.Reconectar();
  conv.IncProgresso("Deletando chaves FKEFDAJDETEFDAJUSTE, PKEFDAJUSTEPISCOFINSDET, PKEFDAJUSTEPISCOFINS ...");
  conv.DeletarCONSTRAINTS(kDetalhe, "FKEFDAJDETEFDAJUSTE");
  conv.DeletarPRIMARYKEY(kDetalhe);
  conv.DeletarPRIMARYKEY(kAjuste);

  Alargar(conv, kDetalhe, "SEQAJUSTE", {"CODIGOEMPRESA", "CODIGOESTAB", "SEQAJUSTE", "SEQ"});
  Alargar(conv, kAjuste, "SEQ", {"CODIGOEMPRESA", "CODIGOESTAB", "SEQ"});

  conv.Reconectar();
  conv.IncProgresso("Recrinado chaves paras tabelas EFDAJUSTEPISCOFINS e EFDAJUSTEPISCOFINSDET ...");
  conv.CriarPRIMARYKEY(kAjuste, "CODIGOEMPRESA,CODIGOESTAB,SEQ");
  conv.CriarPRIMARYKEY(kDetalhe, "CODIGOEMPRESA,CODIGOESTAB,SEQAJUSTE,SEQ");
  conv.CriarCONSTRAINTS(kDetalhe, "FKEFDAJDETEFDAJUSTE", "CODIGOEMPRESA, CODIGOESTAB, SEQAJUSTE", kAjuste,
                        "CODIGOEMPRESA, CODIGOESTAB, SEQ", Cascade);
}

}  // namespace

void ConverterAjustes(TnDMConvBase& conv) {
  AlargarSequenciaDosAjustesDePisCofins(conv);
  SubstituirOperacoesDcip(conv);
}

}  // namespace hublo
