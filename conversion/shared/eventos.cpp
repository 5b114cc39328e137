#include "conversion/shared/eventos.h"

#include "conversion/shared/chaves_usuais.h"
#include "conversion/shared/reinf.h"

namespace hublo {

void CriarTabelaDoEvento(TnDMConvBase& conv, std::string_view tabela, std::initializer_list<Campo> campos,
                         std::string_view chave, std::string_view mensagem) {
  conv.Reconectar();
  conv.IncProgresso(Format(mensagem, tabela));
  CriarTabela(conv, tabela, Campos(kCamposDaTransacao, campos),
              Format("CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, %s", chave));
}

void LigarEventoATransacao(TnDMConvBase& conv, std::string_view tabela, std::string_view mensagem) {
  conv.IncProgresso(Format(mensagem, Format("FK%sTRANSACAO", tabela), tabela));
  CriarChaveDaTransacao(conv, tabela, Cascade);
}

void CriarLinhasDoRetorno(TnDMConvBase& conv, std::string_view tabela, std::initializer_list<Campo> campos,
                          std::string_view mensagem) {
  constexpr Campo kLinha[] = {{"EVENTO", ftString, 30, NotNull}, {"SEQEVENTO", ftInteger, NotNull}};
  conv.Reconectar();
  conv.IncProgresso(Format(mensagem, tabela));
  CriarTabela(conv, tabela, Campos({kCamposDaTransacao, kLinha, std::span(campos)}),
              Format("%s, SEQEVENTO", kChaveDoRetorno));
}

void InserirPrecedencia(TnDMConvBase& conv, Escrituracao escrituracao, std::string_view evento, int ordem,
                        Estrutura estrutura) {
  Inserir(conv, "ESOCIALPRECED",
          {{"ESCRITURACAO", escrituracao},
           {"EVENTO", evento},
           {"ORDEM", ordem},
           {"UTILIZANOVAESTRUTURADADOS", static_cast<int>(estrutura)}});
}

void InserirNaOrdemDaReinf(TnDMConvBase& conv, std::string_view evento, int ordem,
                           std::initializer_list<std::string_view> seguintes, Estrutura estrutura) {
  conv.Reconectar();
  conv.IncProgresso("Atualizando ordem da tabela ESOCIALPRECED...");
  EmTransacao(conv, [&] {
    int proxima = ordem;
    for (const std::string_view seguinte : seguintes) {
      conv.ExecutarSQL(Sql("update ESOCIALPRECED set ORDEM = %s where ESCRITURACAO = %s and EVENTO = %s", ++proxima,
                           static_cast<int>(Escrituracao::Reinf), seguinte),
                       {neKeyViolation});
    }
  });
  conv.Reconectar();
  conv.IncProgresso(Format("Inserindo registro %s na tabela ESOCIALPRECED...", evento));
  EmTransacao(conv, [&] { InserirPrecedencia(conv, Escrituracao::Reinf, evento, ordem, estrutura); });
}

}  // namespace hublo
