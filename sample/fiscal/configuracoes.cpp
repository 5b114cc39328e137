/*
 * Creates the fiscal settings that other sample tables build on: company and establishment
 * options, CFOP natures and the SPED code tables. Parents are created and filled before the tables
 * that refer to them. CriarConfiguracoesFiscais has to run before CriarDocumentosFiscais and
 * CriarIcms, whose foreign keys name TABELACTBFIS and CFGESTABFIS.
 */
#include "sample/subjects.h"

namespace hublo::sample {
namespace {

void CriarOpcoesDasEmpresas(TnDMConvBase& conv) {
  // Company 1 has a row but no CNES code. The code is text, which keeps the leading zeros of
  // "0012345".
  NovaTabela(conv, "CFGEMPRESAFIS", {kEmpresa}, {{"CODIGOCNES", ftString, 7}}).Linhas({{1}, {2, "0012345"}});
  NovaTabela(conv, "CFGESTABFIS", {kEmpresa, kEstab}).Linhas({{1, 1}, {1, 2}, {2, 1}});

  for (const char* tabela : {"CFGSPEDFIS", "CFGIMPNFEOUTROS", "CFGIMPSPEDFISOUTROS"}) {
    NovaTabela(conv, tabela, {kEmpresa, kEstab}).Linhas({{1, 1}});
  }

  // Detalhe hands back the new detail table, so the second Linhas fills that one: company 1, table
  // 1, operation 567. Table 2 has no operations.
  NovaTabela(conv, "TABELACTBFIS", {kEmpresa, kTabelaCtbFis}, {kDescricao})
      .Linhas({{1, 1, "Compras"}, {1, 2, "Vendas"}})
      .Detalhe("TABELACTBFISOPEFIS", "FKTABELACTBFISOPEFISTABELA", {kOperacao})
      .Linhas({{1, 1, 567}});
}

void CriarNaturezas(TnDMConvBase& conv) {
  // Kept in a variable because two detail tables hang from it.
  const Tabela cfop = NovaTabela(conv, "CFOP", {kEmpresa, kEstab, kCfop}, {{"DESCRCFOP", ftString, 100}});
  cfop.Linhas({{1, 1, 2101, "Compra para industrialização"}, {1, 1, 5101, "Venda de produção própria"}});

  // The row is the parent's key and nothing more, so its presence alone marks CFOP 2101.
  cfop.Detalhe("CFOPPERDCOMP", "FKCFOPPERDCOMPCFOP", {}).Linhas({{1, 1, 2101}});
  cfop.Detalhe("CFOPCOMPLREGRA", "FKCFOPCOMPLREGRACFOP", {kSeq});

  // Here the CFOP is an ordinary column, with no foreign key to CFOP.
  NovaTabela(conv, "RELACSERVICONATUREZA", {kEmpresa, kEstab, kSeq}, {kCfop});
}

void CriarTabelasDoSped(TnDMConvBase& conv) {
  // Used as the key of the group table and as a column of TABELASPED, so both sides of the foreign
  // key have the same type.
  constexpr Campo kGrupo{"CODIGOTABSPEDGRUPO", ftString, 20};

  NovaTabela(conv, "MODELODOCUMENTOSPED", {{"CODIGOMODELO", ftString, 2}}, {{"DESCRMODELO", ftString, 100}})
      .Linhas({{"55", "Nota Fiscal Eletrônica"}});

  NovaTabela(conv, "SPEDFIS0460", {kEmpresa, {"CODIGOOBS", ftString, 6}}, {kDescricao})
      .Linhas({{1, "1", "Diferencial de alíquota"}});

  NovaTabela(conv, "TABELASPEDGRUPO", {kGrupo}, {{"DESCRTABSPEDGRUPO", ftString, 255}})
      .Linhas({{"4.3.10", "Produtos monofásicos"}});

  // Group "4.3.10" must already be in TABELASPEDGRUPO. In the detail row, Null leaves the end of
  // the period open and keeps the NCM code in its fourth place.
  NovaTabela(conv, "TABELASPED", {{"CODIGOTABSPED", ftString, 20}},
             {{"DESCRTABSPED", ftString, 500}, kGrupo, {"TIPOREGISTRO", ftSmallint}, kOrigemDado})
      .Refere("FKTABELASPEDGRUPO", "CODIGOTABSPEDGRUPO", "TABELASPEDGRUPO")
      .Linhas({{"4.3.10.101", "Gasolinas", "4.3.10", 3, 1}})
      .Detalhe("TABELASPEDVIGENCIA", "FKTABELASPEDVIGENCIATABELA", {{"ESCRITURACAOINI", ftDate}},
               {{"ESCRITURACAOFIM", ftDate}, {"NCMTABSPED", ftString, 500}})
      .Linhas({{"4.3.10.101", 2011y / 1 / 1, Null, "2710.12.59"}});

  // The end date is given as kSemFim here, where TABELASPEDVIGENCIA uses Null.
  NovaTabela(conv, "MOTIVORESTCOMPLSPED", {{"CODMOTIVORESTCOMPLSPED", ftString, 5}},
             {{"DESCRICAO", ftString, 1000}, kEstado, kDataInicial, kDataFinal})
      .Linhas({{"RS000", "Sem ressarcimento nem complemento", "RS", 2021y / 1 / 1, kSemFim}});
}

}  // namespace

void CriarConfiguracoesFiscais(TnDMConvBase& conv) {
  CriarOpcoesDasEmpresas(conv);
  CriarNaturezas(conv);
  CriarTabelasDoSped(conv);
}

}  // namespace hublo::sample
