#include "conversion/shared/anunciadas.h"
#include "conversion/shared/chaves_usuais.h"
#include "conversion/shared/novos_campos.h"
#include "conversion/shared/operacoes.h"
#include "conversion/shared/tags_nfse.h"
#include "grupos.h"

namespace hublo {
namespace {

void CriarConfiguracao(TnDMConvBase& conv) {
  std::vector<Campo> campos = {{"CODIGOCONFIGNFSE", ftInteger, NotNull}, {"DESCRICAO", ftString, 50, NotNull}};
  for (const char* meioDePagamento :
       {"DINHEIRO", "CHEQUE", "CARTAOCREDITO", "CARTAODEBITO", "CREDITOLOJA", "ALIMENTACAO", "VALEREFEICAO",
        "VALEPRESENTE", "VALECOMBUSTIVEL", "DUPLICATAMERCANTIL", "BOLETOBANCARIO", "DEPOSITO", "PIX", "TRANSFERENCIA",
        "PROGRAMAFIDELIDADE", "SEMPAGAMENTO", "OUTRAS"}) {
    campos.emplace_back(meioDePagamento, ftInteger);
  }
  campos.emplace_back("IMPORTARDUPLICATAS", ftFixedChar, 1);

  conv.Reconectar();
  conv.IncProgresso("Criando tabela CONFIGURACAONFSE...");
  CriarTabela(conv, "CONFIGURACAONFSE", campos, "CODIGOCONFIGNFSE");
  conv.Reconectar();
  conv.IncProgresso("Excluindo PK PKCONFIGURACAONFSE...");
  conv.DeletarPRIMARYKEY("CONFIGURACAONFSE");
  conv.IncProgresso("Criando PK PKCODIGOCONFIGNFSE...");
  conv.CriarPRIMARYKEY("CONFIGURACAONFSE", "CODIGOCONFIGNFSE");
}

void CriarConfiguracaoDoMunicipio(TnDMConvBase& conv) {
  AdicionarCampos(conv, "MUNICIPIO", kCriandoCampo, {{{"CONFIGURACAONFSEDUPLICAS", ftInteger}, Posicao{23}}});
}

void ReabrirAjusteSC(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Alteração de data fim de código de operação fiscal SC020051 ...");
  AlterarDataFim(conv, {1970, kAjusteDaApuracao[0], kSemFim});
}

void InserirTagsDePagamento(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Inserindo novas tags na tabela NFSELAYOUTTAG... ");
  EmTransacao(conv, [&] {
    InserirTagsNfse(
        conv,
        {{340, "Meio de pagamento", 1}, {341, "Parcela", 1}, {342, "Data Vencimento", 4}, {343, "Valor Parcela", 2}});
  });
}

void CriarOpcaoDoFecopRN(TnDMConvBase& conv) {
  AdicionarCampos(
      conv, "OPCAOICMSRN", kCriandoCampo,
      {{{"CODIGOIMPOSTOFECOP", ftInteger}, Posicao{20}}, {{"VARIACAOIMPOSTOFECOP", ftSmallint}, Posicao{21}}});
  conv.IncProgresso("Criando FK FKOPCAOICMSRNFECOP");
  conv.CriarCONSTRAINTS("OPCAOICMSRN", "FKOPCAOICMSRNFECOP", "CODIGOIMPOSTOFECOP, VARIACAOIMPOSTOFECOP", "IMPOSTO",
                        kChaveDoImposto);
}

// They move behind the tag that says where the instalments are.
void RenumerarTagsDasParcelas(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Atualizando TAGS na NFSELAYOUTTAG... ");
  EmTransacao(conv, [&] {
    conv.ExecutarSQL("delete from NFSELAYOUTTAG where CODIGONFSELAYOUTTAG IN ( 341, 342, 343)", {neKeyViolation});
    InserirTagsNfse(conv, {{345, "Localização das Parcelas no Arquivo", 99},
                           {346, "Parcela", 1},
                           {347, "Data Vencimento", 4},
                           {348, "Valor Parcela", 2}});
  });
}

}  // namespace

void ConverterNfse(TnDMConvBase& conv) {
  CriarConfiguracao(conv);
  CriarConfiguracaoDoMunicipio(conv);
  ReabrirAjusteSC(conv);
  InserirTagsDePagamento(conv);
  CriarOpcaoDoFecopRN(conv);
  RenumerarTagsDasParcelas(conv);
}

}  // namespace hublo
