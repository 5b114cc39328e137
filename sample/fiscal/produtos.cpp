/*
 * Builds the product sample: classification tables, the product register with its details, then
 * stock and production records. CriarProdutos runs the three steps so that codes come before the
 * products that use them, and products before the stock rows. Outside the detail tables these
 * links are plain matching values with no reference declared, so a changed code has to be changed
 * in each list that repeats it.
 */
#include "sample/subjects.h"

namespace hublo::sample {
namespace {

// Shared by four tables, so that the type and width agree wherever a product is matched to its
// NCM. The rows keep the dots in the code, as in "1905.90.90".
constexpr Campo kNcm{"CODIGONCM", ftString, 12};
constexpr Campo kGrupoProduto{"CODIGOGRUPOPRODUTO", ftSmallint};

void CriarClassificacoes(TnDMConvBase& conv) {
  NovaTabela(conv, "NCM", {kNcm}, {kDescricao})
      .Linhas({{"1101.00.10", "Farinha de trigo"}, {"1905.90.90", "Produtos de padaria"}});
  NovaTabela(conv, "NCMIMPOSTOSSIMPLES", {kEmpresa, kNcm, kImposto, kVariacaoImposto})
      .Linhas({{1, "1905.90.90", 1449, 0}});
  NovaTabela(conv, "CEST", {{"CODIGOCEST", ftInteger}}, {kDescricao}).Linhas({{1, "Pães"}});
  NovaTabela(conv, "CLASSEFISCAL", {{"CLASSEFISCAL", ftSmallint}}, {kDescricao}).Linhas({{1, "Contribuinte"}});
  NovaTabela(conv, "ORIGEMPRODUTO", {{"CODIGOORIGEMPRODUTO", ftSmallint}}, {kDescricao}).Linhas({{0, "Nacional"}});
  NovaTabela(conv, "GRUPOPRODUTO", {kEmpresa, kGrupoProduto}, {kDescricao}).Linhas({{1, 1, "Padaria"}});
  NovaTabela(conv, "TABELAINCIDENCIAMARCA", {{"CODIGOTABINCIDMARCA", ftInteger}},
             {{"DESCRTABINCIDMARCA", ftString, 100}});
}

void CriarCadastro(TnDMConvBase& conv) {
  // The IPM codes are one that begins with its state, one each of AL, RN and MG, one of no state, and none.
  const Tabela produto =
      NovaTabela(conv, "PRODUTO", {kEmpresa, kProduto},
                 {{"DESCRPRODUTO", ftString, 120}, kNcm, kGrupoProduto, {"CODITEMIPM", ftString, 60}});
  produto.Linhas({{1, 1, "Pão francês", "1905.90.90", 1, "SPDIPAM11"},
                  {1, 2, "Pão de milho", "1905.90.90", 1, "1001"},
                  {1, 3, "Bolo de fubá", "1905.90.90", 1, "IPM 3.1"},
                  {1, 4, "Farinha de trigo", "1101.00.10", 1, "Produtos_Agropecuarios"},
                  {1, 5, "Cuca de banana", "1905.90.90", 1, "1054"},
                  {1, 6, "Sonho", "1905.90.90", 1, Null}});

  // A detail row starts with company and product and then adds its own key. In GRADETRIBUTARIA {1,
  // 1, 1, 5101} is therefore company, product, establishment and CFOP, whereas LCTOINV puts the
  // product last. The "SC" in SPEDFIS0220 is a unit, not a state.
  produto.Detalhe("SPEDFIS0220", "FKSPEDFIS0220PRODUTO", {{"UNIDADE", ftString, 6}}).Linhas({{1, 4, "SC"}});
  produto.Detalhe("RELACPRODUTOFORNEC", "FKRELACPRODUTOFORNECPRODUTO", {kPessoa}).Linhas({{1, 4, 1}});
  produto.Detalhe("GRADETRIBUTARIA", "FKGRADETRIBUTARIAPRODUTO", {kEstab, kCfop}).Linhas({{1, 1, 1, 5101}});

  NovaTabela(conv, "AUDITORCARACPRODUTO", {{"CODIGOCARACTERISTICA", ftInteger}},
             {{"DESCRICAOCARACTERISTICA", ftString, 300}, kNcm})
      .Linhas({{1, "Item da cesta básica", "1905.90.90"}});
}

void CriarEstoque(TnDMConvBase& conv) {
  // One stock record of product 4 at the end of 2020. The four averages follow the column order,
  // so 112.35 is VALORMEDIOBCICMSST and 3.12 is VALORMEDIOICMSST.
  NovaTabela(conv, "LCTOINV", {kEmpresa, kEstab, {"DATAINV", ftDate}, kProduto},
             {Dinheiro("VALORMEDIOBCICMSST"), Dinheiro("VALORMEDIOFCP"), Dinheiro("VALORMEDIOICMS"),
              Dinheiro("VALORMEDIOICMSST")})
      .Linhas({{1, 1, 2020y / 12 / 31, 4, 112.35, 0.45, 7.86, 3.12}});

  // The keys of the two details lack the usual prefix.
  const Tabela producao =
      NovaTabela(conv, "SPEDFISK300", {kEmpresa, kEstab, kDataLctoFis, {"DATARECONHECPROD", ftDate}});
  producao.Linhas({{1, 1, 2021y / 1 / 31, 2021y / 1 / 29}});
  // Both details repeat the four key values of the production row and add a product: 1, the bread,
  // here and 4, the flour, in SPEDFISK302.
  producao.Detalhe("SPEDFISK301", "SPEDFISK301300", {kProduto}).Linhas({{1, 1, 2021y / 1 / 31, 2021y / 1 / 29, 1}});
  producao.Detalhe("SPEDFISK302", "SPEDFISK302300", {kProduto}).Linhas({{1, 1, 2021y / 1 / 31, 2021y / 1 / 29, 4}});
}

}  // namespace

void CriarProdutos(TnDMConvBase& conv) {
  CriarClassificacoes(conv);
  CriarCadastro(conv);
  CriarEstoque(conv);
}

}  // namespace hublo::sample
