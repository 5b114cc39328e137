#include "conversion/shared/anunciadas.h"
#include "conversion/shared/novos_campos.h"
#include "conversion/shared/operacoes.h"
#include "grupos.h"

namespace hublo {
namespace {

constexpr OperacaoFis kRevendaMonofasica{
    70076, "Revenda de Mercadoria com Tributação Monofásica PIS e COFINS e Isenção de ICMS.", kGrupoSimplesNacional,
    LancaCfop, "1.05.02"};
constexpr OperacaoFis kComunicacaoImune{70100, "Comunicação com Imunidade do ICMS.", kGrupoSimplesNacional, LancaCfop,
                                        "3.03.06"};

void CriarRevendaMonofasica(TnDMConvBase& conv) {
  conv.Reconectar();
  EmTransacao(conv, [&] {
    conv.IncProgresso(
        "Criando Operacao Fiscal 70076 - Revenda de Mercadoria com Tributação Monofásica PIS e COFINS e Isenção de ICMS...");
    CriarOperacaoFis(conv, kRevendaMonofasica);
  });
}

void CriarOrdemNoSimples(TnDMConvBase& conv, const OperacaoFis& operacao, int ordem) {
  conv.Reconectar();
  EmTransacao(conv, [&] {
    conv.IncProgresso(Format("Criando ordem para operação fiscal %d...", operacao.codigo));
    CriarOperacaoFisOrdem(conv, operacao.codigo, 2016y / 1 / 1, "SSIMPLESvVERSAO2016", ordem);
  });
}

void CriarRetidosNoPerDcomp(TnDMConvBase& conv) {
  AdicionarCampos(conv, "CFOPPERDCOMP", kCriandoCampo, {{{"GERARETIDOS", ftFixedChar, 1, NotNull}, Posicao{7}, "0"}});
}

void CriarFormaDeGeracaoDoPlanoDeContas(TnDMConvBase& conv) {
  AdicionarCampos(conv, "OPCAOSPEDCTBDET", kCriandoCampo,
                  {{{"FORMAGERACAOPLANOCONTA", ftSmallint, NotNull}, Posicao{7}, 2}});
}

// The two operations that follow it in the classification make room.
void CriarComunicacaoImune(TnDMConvBase& conv) {
  const auto reclassificar = [&](CodigoOperacao operacao, std::string_view classificacao) {
    conv.IncProgresso(Format("Alterando classificação da operação fiscal %d...", operacao));
    AtualizarOperacaoFis(conv, operacao, "OPERACAOFIS", Sql("CLASSIFOPERACAOFIS = %s", classificacao));
  };

  conv.Reconectar();
  EmTransacao(conv, [&] {
    conv.IncProgresso("Criando Operacao Fiscal 70100 - Comunicação com Imunidade do ICMS...");
    CriarOperacaoFis(conv, kComunicacaoImune);
    reclassificar(2659, "3.03.07");
    reclassificar(2679, "3.03.08");
  });
}

void CriarImpostoEEstadosDaCaracteristica(TnDMConvBase& conv) {
  conv.Reconectar();
  int posicao = 3;
  for (const std::string_view campo : {"TIPOIMPOSTO", "SIGLAESTADOORIGEM", "SIGLAESTADODESTINO"}) {
    conv.IncProgresso(Format("Criando campo %s na tabela AUDITORCARACPRODUTO...", campo));
    conv.CriarCampo("AUDITORCARACPRODUTO", {campo, ftString, 500}, Posicao{posicao++});
  }
}

}  // namespace

void ConverterFiscal(TnDMConvBase& conv) {
  CriarRevendaMonofasica(conv);
  CriarOrdemNoSimples(conv, kRevendaMonofasica, 180);
  CriarLayoutsDeNfse(conv);
  CriarRetidosNoPerDcomp(conv);
  CriarFormaDeGeracaoDoPlanoDeContas(conv);
  CriarComunicacaoImune(conv);
  CriarOrdemNoSimples(conv, kComunicacaoImune, 1330);
  CriarImpostoEEstadosDaCaracteristica(conv);
}

}  // namespace hublo
