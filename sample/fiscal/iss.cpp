/*
 * Creates the layouts of the ISS declarations, plus NFS-e settings and the yearly amounts for
 * professionals. A system has versions, CAMPOVERSAOISS says which fields a version uses and how,
 * and CAMPOVALORESISS lists the values a field accepts in a version. Foreign keys follow that
 * path, so systems, versions and fields are filled before the tables that join them.
 */
#include "sample/subjects.h"

namespace hublo::sample {
namespace {

void CriarLeiautesDeDeclaracao(TnDMConvBase& conv) {
  constexpr Campo kSistema{"CODIGOSISTEMA", ftSmallint};
  constexpr Campo kVersao{"CODIGOVERSAO", ftSmallint};
  constexpr Campo kCampo{"CODIGOCAMPO", ftInteger};
  constexpr Campo kTexto{"DESCRISAO", ftString, 255};  // so spelled in all of these tables

  NovaTabela(conv, "SISTEMAISS", {kSistema}, {kTexto}).Linhas({{7, "Declaração on-line"}, {40, "Livro eletrônico"}});

  // The key is a code of its own, apart from the number in VERSAO: code 74 is version 1 of system
  // 40, and code 85 is number 3 of system 7.
  NovaTabela(conv, "VERSAOISS", {kVersao}, {kSistema, {"VERSAO", ftSmallint}, kTexto})
      .Refere("FKVERSAOISSSISTEMA", "CODIGOSISTEMA", "SISTEMAISS")
      .Linhas({{74, 40, 1, "Versão 1"}, {85, 7, 3, "Versão 21"}});

  // Only the code and NOME are filled. Fields are referred to by code, so similar names such as
  // SituacaoNota (68) and Situacao (209) remain separate.
  NovaTabela(conv, "CAMPOISS", {kCampo},
             {{"NOME", ftString, 50},
              kTexto,
              {"AJUDA", ftString, 255},
              {"TIPOCAMPO", ftSmallint},
              {"NOMECONSULTA", ftString, 50},
              {"FORMATO", ftString, 30},
              {"LOOKUPKEYFIELD", ftString, 50},
              {"LOOKUPRESULTFIELD", ftString, 50},
              {"TAGESPECIAL", ftString, 50},
              {"CAPTIONSEPARADOR", ftString, 50}})
      .Linhas({{1, "CodigoServico"},
               {2, "CodigoAtividade"},
               {36, "Servico"},
               {44, "Obra"},
               {65, "InscricaoMunicipal"},
               {68, "SituacaoNota"},
               {69, "LocalPrestacao"},
               {70, "PrestadorEstabelecido"},
               {71, "OptanteSimples"},
               {131, "Atividade"},
               {136, "TipoDocumento"},
               {209, "Situacao"},
               {2407, "CodigoObra"},
               {2457, "Municipio"},
               {2475, "TipoServico"}});

  // One row per field and version. Field 69 is in both: eighth in version 74 with all three flags
  // on, fifth in version 85 with LANCASAIDA off.
  NovaTabela(conv, "CAMPOVERSAOISS", {kCampo, kVersao},
             {{"ORDEM", ftSmallint},
              {"TAMANHO", ftSmallint},
              SimNao("LANCAENTRADA"),
              SimNao("LANCASAIDA"),
              SimNao("LANCAENTRADARETIDA")})
      .Refere("FKCAMPOVERSAOISSCAMPO", "CODIGOCAMPO", "CAMPOISS")
      .Refere("FKCAMPOVERSAOISSVERSAO", "CODIGOVERSAO", "VERSAOISS")
      .Linhas({{65, 74, 7, 20, "1", "1", "1"},
               {69, 74, 8, 1, "1", "1", "1"},
               {71, 74, 9, 1, "1", "1", "1"},
               {69, 85, 5, 1, "1", "0", "1"}});

  // Both values belong to field 69 in version 85, "D" for inside the municipality and "F" for
  // outside. Field and version are checked by separate foreign keys, so nothing here requires the
  // pair to be in CAMPOVERSAOISS.
  NovaTabela(conv, "CAMPOVALORESISS", {{"CODIGOVALOR", ftInteger}},
             {kCampo, kVersao, {"TIPOVALOR", ftFixedChar, 1}, kTexto, {"VALOR", ftString, 20}})
      .Refere("FKCAMPOVALORESISSCAMPO", "CODIGOCAMPO", "CAMPOISS")
      .Refere("FKCAMPOVALORESISSVERSAO", "CODIGOVERSAO", "VERSAOISS")
      .Linhas({{1, 69, 85, "T", "Dentro Município", "D"}, {2, 69, 85, "T", "Fora Município", "F"}});
  // 3 is one above the highest CODIGOVALOR inserted; adding rows above means raising it too.
  conv.CriarGENERATOR("GEN_CAMPOVALORESISS", 3);
}

void CriarConfiguracoes(TnDMConvBase& conv) {
  NovaTabela(conv, "CFGNFSE", {{"CODIGOCFGNFSE", ftInteger}}, {kDescricao})
      .Linhas({{1, "API de terceiros - Ambiente de Produção"}, {2, "API de terceiros - Ambiente de Homologação"}});

  // In each year the second and third amounts are two and three times the first: 85.5, 171 and
  // 256.5.
  NovaTabela(conv, "TABELAUNIPROFISSIONAL", {{"PERIODO", ftDate}},
             {Dinheiro("FAIXA1"), Dinheiro("FAIXA2"), Dinheiro("FAIXA3")})
      .Linhas({{2020y / 1 / 1, 85.5, 171, 256.5}, {2021y / 1 / 1, 89.12, 178.24, 267.36}});
}

}  // namespace

void CriarIss(TnDMConvBase& conv) {
  CriarLeiautesDeDeclaracao(conv);
  CriarConfiguracoes(conv);
}

}  // namespace hublo::sample
