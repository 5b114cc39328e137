#include "grupos.h"

namespace hublo {
namespace {

void CriarTabelaDependenteRascunho(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando Tabela DEPENDENTERASCUNHO...");
  CriarTabela(conv, "DEPENDENTERASCUNHO",
              {{"CODIGOEMPRESA", ftSmallint, NotNull},
               {"CPFFUNC", ftString, 14, NotNull},
               {"DATAADM", ftDate, NotNull},
               {"CODIGODEPEND", ftInteger, NotNull},
               {"CPFDEPEND", ftString, 14},
               {"NOMEDEPEND", ftString, 70, NotNull},
               {"DATANASC", ftDate, NotNull},
               {"PARENTESCO", ftString, 2, NotNull},
               {"SEXO", ftSmallint, NotNull},
               {"GRAUINSTR", ftSmallint, NotNull},
               {"ESTADOCIVIL", ftSmallint, NotNull},
               {"IDADELIMSALFAM", ftSmallint},
               {"FORMACONTROLEIR", ftSmallint, NotNull},
               {"INCAPAZTRABALHAR", ftFixedChar, 1},
               {"IDADELIMIR", ftSmallint},
               {"DATAVACIN", ftDate},
               {"SIGLAESTADO", ftFixedChar, 2},
               {"NACIONALIDADE", ftSmallint, NotNull},
               {"CODIGOMUNIC", ftSmallint},
               {"CARTORIO", ftString, 30},
               {"LIVROREG", ftString, 6},
               {"FOLHALIVROREG", ftString, 6},
               {"NUMEROREG", ftString, 10},
               {"ENTREGACERT", ftDate},
               {"CONTROLEVACIN", ftSmallint},
               {"NUMEROCONVENIO", ftString, 20},
               {"FUMANTE", ftFixedChar, 1, NotNull},
               {"CONSOMEALCOOL", ftFixedChar, 1, NotNull},
               {"IDADEMINCRECHE", ftSmallint},
               {"MATRICULA", ftString, 50},
               {"NUMDECLARNASCVIVO", ftString, 20},
               {"DATABAIXA", ftDate},
               {"IDADELIMCRECHE", ftSmallint},
               {"TIPOALTERACAOESOCIAL", ftSmallint},
               {"EHDEPENDENTEIR", ftFixedChar, 1}},
              "CODIGOEMPRESA,CPFFUNC,DATAADM,CODIGODEPEND");
  conv.IncProgresso("Criando FKDEPENDENTERASCMUNICIPIO na Tabela DEPENDENTERASCUNHO...");
  conv.CriarCONSTRAINTS("DEPENDENTERASCUNHO", "FKDEPENDENTERASCMUNICIPIO", "SIGLAESTADO,CODIGOMUNIC", "MUNICIPIO");
}

void IdentificarEmpregadoNoXmlDeAdmissao(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Adicionando Coluna CPFFUNC na Tabela DADOSXMLADMISSAO...");
  conv.CriarCampo("DADOSXMLADMISSAO", {"CPFFUNC", ftString, 14}, Posicao{5});
  conv.IncProgresso("Adicionando Coluna DATAADM na Tabela DADOSXMLADMISSAO...");
  conv.CriarCampo("DADOSXMLADMISSAO", {"DATAADM", ftDate}, Posicao{6});
}

}  // namespace

void ConverterAdmissao(TnDMConvBase& conv) {
  CriarTabelaDependenteRascunho(conv);
  IdentificarEmpregadoNoXmlDeAdmissao(conv);
}

}  // namespace hublo
