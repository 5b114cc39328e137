#include "conversion/shared/linhas_repetidas.h"
#include "conversion/shared/novos_campos.h"
#include "grupos.h"

namespace hublo {
namespace {

void CriarTabelaNaFormaAntiga(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando Tabela CFGPERFORMANCE...");
  CriarTabela(conv, "CFGPERFORMANCE", {{"NOMEINTERNO", ftString, 100, NotNull}, {"CONFIGURACAO", ftSmallint, NotNull}},
              "NOMEINTERNO, CONFIGURACAO");
}

// Rows that differ only by CONFIGURACAO would collide on the new key, with nothing left to tell them apart.
void ManterUmaLinhaPorNome(TnDMConvBase& conv) {
  conv.Reconectar();
  if (!conv.TabelaCampoExiste("CFGPERFORMANCE", "CONFIGURACAO")) return;
  ExecutarEmTransacao(conv, "DELETE FROM CFGPERFORMANCE WHERE " +
                                SqlLinhaRepetida("CFGPERFORMANCE", {"NOMEINTERNO"}, {"CONFIGURACAO"}));
}

void TrocarConfiguracaoPorTipoEModulo(TnDMConvBase& conv) {
  conv.IncProgresso("Excluindo Chave primaria na Tabela CFGPERFORMANCE");
  conv.DeletarPRIMARYKEY("CFGPERFORMANCE");
  conv.IncProgresso("Removendo campo CONFIGURACAO da tabela CFGPERFORMANCE...");
  conv.DeletarCampo("CFGPERFORMANCE", "CONFIGURACAO");
  AdicionarCampos(conv, "CFGPERFORMANCE", "Criando campo TIPO Tabela CFGPERFORMANCE...",
                  {{{"TIPO", ftString, 2, NotNull}, Posicao{1}, "?"}});
  AdicionarCampos(conv, "CFGPERFORMANCE", "Criando campo MODULO Tabela CFGPERFORMANCE...",
                  {{{"MODULO", ftSmallint, NotNull}, Posicao{2}, 0}});
  conv.IncProgresso("Criando PK da tabela CFGPERFORMANCE...");
  conv.CriarPRIMARYKEY("CFGPERFORMANCE", "NOMEINTERNO, TIPO, MODULO");
}

}  // namespace

// A database that never had the table ends like one that had its old form.
void ConverterPerformance(TnDMConvBase& conv) {
  CriarTabelaNaFormaAntiga(conv);
  ManterUmaLinhaPorNome(conv);
  TrocarConfiguracaoPorTipoEModulo(conv);
}

}  // namespace hublo
