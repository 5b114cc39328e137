#include "conversion/shared/novos_campos.h"
#include "grupos.h"

namespace hublo {
namespace {

void CriarGeracaoDoPlanoNoExercicio(TnDMConvBase& conv) {
  AdicionarCampos(conv, "CFGEMPRESACTB", "Criando campo FORMAGERACAOPLANOCONTA na Tabela CFGEMPRESACTB...",
                  {{{"FORMAGERACAOPLANOCONTA", ftSmallint, NotNull}, Posicao{18}, 2}});
}

// Only a company's latest option other than the default counts, and only for the fiscal year of its date.
void CopiarGeracaoDoPlanoDasOpcoesDoSped(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Preenchendo campo FORMAGERACAOPLANOCONTA na Tabela CFGEMPRESACTB...");
  if (!conv.TabelaCampoExiste("OPCAOSPEDCTBDET", "FORMAGERACAOPLANOCONTA")) return;
  EmTransacao(conv, [&] {
    const auto opcoes = ExecutarSQL(
        "SELECT FORMAGERACAOPLANOCONTA, CODIGOEMPRESA, DATAOPCAO FROM OPCAOSPEDCTBDET WHERE FORMAGERACAOPLANOCONTA <> 2 ORDER BY CODIGOEMPRESA, DATAOPCAO DESC");
    std::int64_t anterior = 0;
    for (const auto& opcao : opcoes) {
      const std::int64_t empresa = opcao.FieldByName("CODIGOEMPRESA").AsInteger();
      if (std::exchange(anterior, empresa) == empresa) continue;
      conv.ExecutarSQL(
          Sql("UPDATE CFGEMPRESACTB SET FORMAGERACAOPLANOCONTA = %s WHERE CODIGOEMPRESA = %s and %s BETWEEN DATAINICIALEXERC and DATAFINALEXERC",
              opcao.FieldByName("FORMAGERACAOPLANOCONTA"), empresa, opcao.FieldByName("DATAOPCAO").AsDate()),
          {neKeyViolation});
    }
  });
}

}  // namespace

void ConverterContabil(TnDMConvBase& conv) {
  CriarGeracaoDoPlanoNoExercicio(conv);
  CopiarGeracaoDoPlanoDasOpcoesDoSped(conv);
}

}  // namespace hublo
