#include "conversion/shared/ajustes.h"
#include "conversion/shared/novos_campos.h"
#include "conversion/shared/operacoes.h"
#include "grupos.h"

namespace hublo {
namespace {

void EncerrarOperacao(TnDMConvBase& conv) {
  constexpr FimDeAjuste kEncerrada[] = {{31970, TodasAsLinhas, 2021y / 6 / 30}};
  AlterarDatasFim(conv, kEncerrada, "Alterando data fim da operação %d...");
}

void CriarOperacaoDeDebitosEspeciais(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando Operação fiscal 1617");
  EmTransacao(conv, [&] {
    CriarOperacaoFis(conv, {.codigo = 1617,
                            .descricao = "Débitos Especiais",
                            .grupo = kGrupoIcms,
                            .lancamento = LancaOutraOpe,
                            .classificacao = "ICMS 19"});
  });
}

// The bank says whether it uses a beneficiary's branch; the account holds its number.
void CriarPostoDoBeneficiario(TnDMConvBase& conv) {
  AdicionarCampos(conv, "BANCO", "Alterando tabela BANCO...",
                  {{{"POSTOBENEFICIARIO", ftFixedChar, 1, NotNull}, Posicao{6}, 0}});
  conv.IncProgresso("Alterando tabela CAIXACONTA...");
  conv.CriarCampo("CAIXACONTA", {"POSTOBENEFICIARIO", ftString, 2}, Posicao{14});
}

}  // namespace

void ConverterFiscal(TnDMConvBase& conv) {
  EncerrarOperacao(conv);
  CriarOperacaoDeDebitosEspeciais(conv);
  CriarPostoDoBeneficiario(conv);
}

}  // namespace hublo
