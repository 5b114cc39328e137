#include "conversion/shared/chaves_usuais.h"
#include "conversion/shared/operacoes.h"
#include "grupos.h"

namespace hublo {
namespace {

constexpr std::string_view kAlterandoColunas = "Alterando colunas da tabela CONTROLEDARE...";

void CriarControle(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando tabela CONTROLEDARE...");
  CriarTabela(conv, "CONTROLEDARE",
              {{"CODIGOEMPRESA", ftSmallint, NotNull},
               {"CODIGOESTAB", ftSmallint, NotNull},
               {"CHAVEDEBITOEST", ftInteger, NotNull},
               {"DATAVENCIMENTO", ftDate},
               {"FILIALID", ftFloat},
               {"STATUS", ftInteger}},
              "CODIGOEMPRESA, CODIGOESTAB, CHAVEDEBITOEST");
  conv.Reconectar();
  CriarChavesEstrangeiras(conv, "CONTROLEDARE", "Criando %s...",
                          {{"FKCONTROLEDAREDEBITOESTADUAL", "CODIGOEMPRESA, CHAVEDEBITOEST", "DEBITOESTADUAL",
                            MesmosCampos, Cascade, Cascade},
                           {"FKCONTROLEDAREESTAB", kChaveDoEstab, "ESTAB", MesmosCampos, Cascade, Cascade}});
}

void TrocarFilialPorFila(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso(kAlterandoColunas);
  conv.DeletarCampo("CONTROLEDARE", "FILIALID");
  conv.CriarCampo("CONTROLEDARE", {"FILAID", ftFloat}, Posicao{4});
}

constexpr OperacaoDeAjuste kAjustesRN[] = {
    // operation, adjustment code, first day, description
    {746195, "000054", 2020y / 10 / 1, "Regime Atacadista - Saídas internas Art. 16-B, inciso III, alínea a"},
    {746200, "000055", 2020y / 10 / 1, "Regime Atacadista - Saídas internas Art. 16-B, inciso III, alínea b"},
    {746205, "022012", 2020y / 1 / 1, "Outros créditos - Antecipação Tributária Álcool - Entrada (1255)"},
};

void CriarAjustesRN(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Atualizar os códigos de ajuste da Tabela 5.1.1 do SPED Fiscal - ICMS/RN");
  EmTransacao(conv, [&] {
    CriarOperacoes(conv, {"RN", kGrupoAjustesRN, LancaOutraOpe, kAjusteDaApuracao, "ICMS/RN"}, kAjustesRN, SemAnuncio);
  });
}

void CriarCampoDataEnvio(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso(kAlterandoColunas);
  conv.CriarCampo("CONTROLEDARE", {"DATAENVIO", ftDate}, Posicao{6});
}

}  // namespace

void ConverterDare(TnDMConvBase& conv) {
  CriarControle(conv);
  TrocarFilialPorFila(conv);
  CriarAjustesRN(conv);
  CriarCampoDataEnvio(conv);
}

}  // namespace hublo
