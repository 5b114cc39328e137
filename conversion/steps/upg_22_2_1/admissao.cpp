#include "conversion/shared/copia.h"
#include "grupos.h"

namespace hublo {

// The pension and labour regimes join the mandatory data. The field that is dropped last tells whether they have.
void ConverterAdmissao(TnDMConvBase& conv) {
  constexpr std::string_view kOpcionais = "DADOSNAOOBRIGATORIOSADMISSAO";
  constexpr std::string_view kObrigatorios = "DADOSOBRIGATORIOSADMISSAO";

  conv.Reconectar();
  if (!conv.TabelaCampoExiste(kOpcionais, "REGIMETRAB")) return;
  conv.IncProgresso("Criando campo REGIMEPREV na tabela DADOSOBRIGATORIOSADMISSAO ...");
  conv.CriarCampo(kObrigatorios, {"REGIMEPREV", ftSmallint}, Posicao{111});
  conv.IncProgresso("Criando campo REGIMETRAB na tabela DADOSOBRIGATORIOSADMISSAO ...");
  conv.CriarCampo(kObrigatorios, {"REGIMETRAB", ftSmallint}, Posicao{112});

  if (conv.TabelaCampoExiste(kOpcionais, "REGIMEPREV")) {
    CopiarCampos(conv, kOpcionais, kObrigatorios, {"CODIGOEMPRESA", "CODIGOFUNCCONTR"}, {"REGIMEPREV", "REGIMETRAB"});
  }

  conv.Reconectar();
  for (const char* campo : {"REGIMEPREV", "REGIMETRAB"}) {
    conv.IncProgresso(Format("Removendo campo %s.%s...", kOpcionais, campo));
    conv.DeletarCampo(kOpcionais, campo);
  }
}

}  // namespace hublo
