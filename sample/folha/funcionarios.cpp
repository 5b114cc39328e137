/*
 * Creates the tables of people, of their contracts and of admissions still to come, with the view
 * that joins the first two. The column lists are constant arrays grouped by subject, which Campos
 * joins into one list per table. A person is stored once and a contract points to it by
 * CODIGOFUNCPESSOA, so people must exist before contracts, and both before the view. The table
 * EMPRESA must already be there with companies 1 and 2, since contracts refer to it.
 */
#include "sample/subjects.h"

namespace hublo::sample {
namespace {

// Nearly all the columns of a person and of a contract are here because the view FUNCIONARIO shows them.
constexpr Campo kFuncPessoa{"CODIGOFUNCPESSOA", ftInteger};

// This array and the next three become the columns of one table, so a column name may occur only
// once among them. The helpers Uf and SimNao must stay usable in constant expressions, because the
// arrays are constexpr.
constexpr Campo kDadosPessoais[] = {
    {"NOMEFUNC", ftString, 70},
    {"NOMESOCIAL", ftString, 70},
    {"APELIDOFUNC", ftString, 30},
    {"FOTOFUNC", ftBlob},
    {"DATANASC", ftDate},
    Uf("SIGLAESTADONASC"),
    {"CODIGOMUNICNASC", ftSmallint},
    {"SEXO", ftSmallint},
    {"RACACOR", ftSmallint},
    {"ESTADOCIVIL", ftSmallint},
    {"GRAUINSTR", ftSmallint},
    SimNao("DEFFISICA"),
    SimNao("DEFVISUAL"),
    SimNao("DEFAUDITIVA"),
    SimNao("DEFMENTAL"),
    SimNao("DEFINTELECTUAL"),
    SimNao("DEFREABILITADO"),
    SimNao("DEFCOTA"),
    {"DEFOBS", ftString, 255},
    {"BRPDHPPP", ftSmallint},
    {"OBSERV", ftString, 255},
};

// CEPFUNC is text, which keeps leading zeros and punctuation; the house and phone numbers are
// integers and keep neither.
constexpr Campo kEndereco[] = {
    kTipoLogradouro,
    {"ENDERFUNC", ftString, 40},
    {"NUMEROENDER", ftInteger},
    {"COMPLENDER", ftString, 20},
    {"BAIRROFUNC", ftString, 30},
    kEstado,
    kMunicipio,
    {"CEPFUNC", ftString, 10},
    {"CODIGOPOSTAL", ftString, 10},
    {"DDDFONE", ftSmallint},
    {"NUMEROFONE", ftInteger},
    {"RAMALFONE", ftSmallint},
    {"DDDCELULAR", ftSmallint},
    {"NUMEROCELULAR", ftInteger},
    {"ENDERELETR", ftString, 100},
};

constexpr Campo kEstrangeiro[] = {
    {"NACIONALIDADE", ftSmallint},
    {"PAISORIGEM", ftSmallint},
    {"DATACHEGADA", ftDate},
    {"TIPOVISTO", ftSmallint},
    SimNao("CASADOBR"),
    SimNao("FILHOSBR"),
    {"CARTRNE", ftString, 20},
    {"CODIGOORGAOEMISSORRNE", ftInteger},
    {"EXPEDICAORNE", ftDate},
    {"VALIDRNE", ftDate},
    {"DATANATURAL", ftDate},
    {"PORTNATNUMERO", ftInteger},
    {"PORTNATDATA", ftDate},
};

// Widths leave room for punctuation: a CPF written as 000.000.000-00 takes exactly the 14
// characters of CPFFUNC. The columns that are integers, such as RICNUMERO, hold bare digits only.
constexpr Campo kDocumentos[] = {
    {"CPFFUNC", ftString, 14},
    {"PISFUNC", ftString, 14},
    {"DATACADPIS", ftDate},
    {"NUMEROCNS", ftString, 18},
    // Identity card
    {"NUMERORG", ftString, 20},
    {"COMPLRG", ftString, 20},
    {"CODIGOORGAOEMISSORRG", ftInteger},
    Uf("SIGLAESTADORG"),
    {"EMISSRG", ftDate},
    {"RICNUMERO", ftInteger},
    {"CODIGOORGAOEMISSORRIC", ftInteger},
    Uf("RICSIGLAESTADO"),
    {"RICMUNIC", ftSmallint},
    {"RICDATAEXPED", ftDate},
    // Voter's card and military service
    {"TITELEIT", ftString, 13},
    {"ZONATITELEIT", ftSmallint},
    {"SECAOTITELEIT", ftSmallint},
    {"CARTRESERV", ftString, 20},
    {"CATEGCARTRESERV", ftString, 3},
    // Driving licence
    {"CNHFUNC", ftString, 15},
    {"CATEGCNH", ftString, 3},
    {"CODIGOORGAOEMISSORCNH", ftInteger},
    Uf("UFCNH"),
    {"EXPEDICAOCNH", ftDate},
    {"VALIDCNH", ftDate},
    {"PRIMHABCNH", ftDate},
    // Professional council
    {"CODIGOCONSELHO", ftSmallint},
    {"NUMEROREGIST", ftString, 15},
    {"DATAREGIST", ftDate},
    {"VALIDADEREGIST", ftDate},
    // Birth or marriage certificate
    {"CERTCIVILTIPO", ftString, 1},
    {"CERTCIVILEMISSAO", ftDate},
    {"CERTCIVILTERMO", ftString, 40},
    {"CERTCIVILLIVRO", ftString, 15},
    {"CERTCIVILFOLHA", ftInteger},
    {"CERTCIVILCARTORIO", ftString, 40},
    Uf("CERTCIVILSIGLAESTADO"),
    {"CERTCIVILMUNIC", ftSmallint},
    // Passport
    {"PASSAPNUMERO", ftString, 11},
    {"CODIGOORGAOEMISSORPASPORT", ftInteger},
    Uf("PASSAPSIGLAESTADO"),
    {"PASSAPEMISSAO", ftDate},
    {"PASSAPVALIDADE", ftDate},
    {"PASSAPPAISEMISSAO", ftSmallint},
};

// This array and the next four form the columns of FUNCCONTRATO, after its key of company and
// contract. kFuncPessoa is the key of FUNCPESSOA but a plain column here, so one person can hold
// several contracts.
constexpr Campo kVinculo[] = {
    kFuncPessoa,
    {"CODIGOTIPOCONTR", ftSmallint},
    {"CODIGOSIT", ftSmallint},
    {"DATAADM", ftDate},
    {"DATADEM", ftDate},
    {"DATAAPOSENT", ftDate},
    {"DATATRANSFEMP", ftDate},
    {"TIPOVINCULO", ftString, 2},
    {"CATEGORIA", ftString, 2},
    {"CODIGOCATEG", ftSmallint},
    {"REGIMEPREV", ftSmallint},
    {"REGIMETRAB", ftSmallint},
    {"DIACONTREXP", ftSmallint},
    {"DIAPRORROGCONTREXP", ftSmallint},
    SimNao("CLAUSULAASSEGRESC"),
    SimNao("INDICATPRIMEMP"),
    SimNao("RECEBSEGURODESEMPREGO"),
    SimNao("POSSUIALVARA"),
    kProcesso,
    SimNao("DOCUMENTOSCOMPLETOS"),
    SimNao("EMITECARTAO"),
    {"CHAPEIRA", ftString, 10},
    SimNao("UTILIZAROVORORUD"),
    {"PERFILTELMORA", ftString, 20},
    kUsuario,
    kDataHoraLcto,
    kOrigemDado,
};

// The account number has to hold more than 32 bits: contract 1 of company 1 uses 987654321012. The
// check digit has its own text column, so it is not part of that number.
constexpr Campo kPagamento[] = {
    {"FORMACALCULO", ftSmallint},
    {"ORDEMCALCULO", ftSmallint},
    Uf("SIGLAESTADOMINREG"),
    SimNao("RECEBE13SAL"),
    SimNao("ANTECIPDECIMOTERCEIROEFERIAS"),
    {"RECEBEADTO", ftSmallint},
    Percentual("PERCADTO"),
    {"PERPGTO", ftSmallint},
    {"MODOPGTO", ftSmallint},
    {"TIPOCONTA", ftSmallint},
    kBanco,
    kAgencia,
    kNumeroConta,
    {"DIGITOCONTA", ftString, 2},
    {"DATAPGTORESCCOMPL", ftDate},
    {"NUMEROCARTAOVT", ftString, 20},
    SimNao("PREVTERMAFASTVT"),
    SimNao("PARTICPAT"),
};

// CONTAFGTS is a decimal of 11 digits because a number that long can exceed a 32-bit integer.
constexpr Campo kEncargos[] = {
    SimNao("OPTANTEFGTS"),
    {"DATAOPCAOFGTS", ftDate},
    {"CONTAFGTS", ftFMTBcd, 11},
    {"TIPOINSCRSEFIP", ftSmallint},
    {"NUMEROINSCRINSS", ftString, 14},
    SimNao("INSSFOLHA"),
    SimNao("EMITIRCARNE"),
    kImposto,
    kVariacaoImposto,
    {"CODIGOIMPOSTO13", ftInteger},
    {"VARIACAOIMPOSTO13", ftSmallint},
    {"INDNUMEROIDENTFISCAL", ftSmallint},
    {"NUMEROIDENTFISCAL", ftString, 20},
};

// CODIGOSUPERVISORESTAGIO holds a person's code, not a contract number. CriarContratos ties it to
// FUNCPESSOA, so a supervisor needs a person row but no contract in the intern's company.
constexpr Campo kContratosEspeciais[] = {
    // Temporary worker
    {"MOTIVOCONTRAT", ftSmallint},
    {"TPINCLCONTR", ftSmallint},
    {"JUSTCONTR", ftString, 999},
    {"JUSTPRORROG", ftString, 999},
    {"CODIGOEMPRESASUBST", ftSmallint},
    {"CODIGOFUNCCONTRSUBST", ftInteger},
    // Apprentice
    {"EMPCONTRATAPRENDIZ", ftSmallint},
    {"CODIGOEMPCONTRATAAPRENDIZ", ftSmallint},
    {"CODIGOCURSOFORM", ftSmallint},
    // Intern
    {"NATUREZAESTAGIO", ftFixedChar, 1},
    {"NIVELESTAGIO", ftSmallint},
    {"AREAATUACAO", ftString, 50},
    {"INSTITUICAOENSINO", ftSmallint},
    {"AGENTEINTEGRACAO", ftSmallint},
    {"CODIGOSUPERVISORESTAGIO", ftInteger},
    // Worker who comes from another employer
    {"CNPJORIGEM", ftString, 18},
    {"CATEGORIG", ftSmallint},
    {"DATAADMORIG", ftDate},
    {"MATRICORIG", ftString, 30},
    {"CNPJCEDNT", ftString, 18},
    {"CATEGORIGCEDIDO", ftSmallint},
    {"MATRICCED", ftString, 30},
    {"DTADMCED", ftDate},
    {"INFONUS", ftSmallint},
};

constexpr Campo kSituacaoNoESocial[] = {
    {"MATRICULAESOCIAL", ftString, 30}, {"CATEGESOCIAL", ftSmallint},   {"ESOCIALSITUACAO", ftSmallint},
    {"CODIGOTIPOFATO", ftSmallint},     SimNao("ENVIOUPRORROGESOCIAL"), kTransacao,
};

void CriarPessoasFisicas(TnDMConvBase& conv) {
  // The rows name six columns and give six values in that order, so adding or moving a field in
  // the arrays does not shift them. Persons 103 and 105 have no issuing body for the identity
  // card, and 105 has no street type either: code that joins on those columns meets nulls.
  NovaTabela(conv, "FUNCPESSOA", {kFuncPessoa}, Campos({kDadosPessoais, kEndereco, kEstrangeiro, kDocumentos}))
      .Linhas("CODIGOFUNCPESSOA, NOMEFUNC, DATANASC, SEXO, CODIGOTIPOLOGRAD, CODIGOORGAOEMISSORRG",
              {{101, "Fausto Fermentino", 1980y / 4 / 12, 1, 1, 1},
               {102, "Glória Valadão", 1992y / 9 / 30, 2, 2, 1},
               {103, "Heitor Aprendini", 2001y / 1 / 25, 1, 1, Null},
               {104, "Irene Lousada", 1975y / 7 / 8, 2, 1, 1},
               {105, "Jonas Cadernal", 2000y / 11 / 2, 1, Null, Null}});
}

// Creates FUNCCONTRATO and then its detail tables, whose rows repeat the company and contract of a
// row inserted first. Contract numbers restart in each company, so contract 1 exists in both and
// only the pair identifies one.
void CriarContratos(TnDMConvBase& conv) {
  // An intern's supervisor is named as a person. The one of company 2 has no contract there.
  const Tabela contrato =
      NovaTabela(conv, "FUNCCONTRATO", {kEmpresa, kContrato},
                 Campos({kVinculo, kPagamento, kEncargos, kContratosEspeciais, kSituacaoNoESocial}));
  // The reference for the supervisor names its target column because the two names differ; the
  // references above it join columns of the same name. In the row {1, 3, 103, 5, ...} person 103
  // is supervised by person 101, who also holds contract 1 of company 1. Persons 101 to 105 must
  // all be in FUNCPESSOA by now.
  contrato.Refere("FKFUNCCONTRATOEMPRESA", "CODIGOEMPRESA", "EMPRESA")
      .Refere("FKFUNCCONTRATOFUNCPESSOA", "CODIGOFUNCPESSOA", "FUNCPESSOA")
      .Refere("FKFUNCCONTRATOSUPESTAGIO", "CODIGOSUPERVISORESTAGIO", "FUNCPESSOA", "CODIGOFUNCPESSOA")
      .Linhas(
          "CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM, NUMEROCONTA, AREAATUACAO, CODIGOSUPERVISORESTAGIO",
          {{1, 1, 101, 1, 2016y / 3 / 1, 987654321012, Null, Null},
           {1, 2, 102, 1, 2019y / 6 / 3, 30441, Null, Null},
           {1, 3, 103, 5, 2020y / 8 / 3, Null, "Confeitaria", 101},
           {2, 1, 104, 2, 2012y / 2 / 1, 77120, Null, Null},
           {2, 2, 105, 5, 2020y / 2 / 3, Null, "Biblioteca", 102}})
      .TriggersDeHistorico();

  // Kinship 03 is a parent.
  contrato
      .Detalhe("DEPENDENTE", "FKDEPENDENTEFUNCCONTRATO", {kDependente},
               {{"NOMEDEPEND", ftString, 70}, {"PARENTESCO", ftString, 2}, {"SEXO", ftSmallint}})
      .Linhas({{1, 1, 1, "Olavo Fermentino", "03", 1},
               {1, 1, 2, "Odete Fermentino", "03", 2},
               {1, 1, 3, "Lia Fermentino", "02", 2}});

  // The account 30441 is the one that contract 2 of company 1 has in FUNCCONTRATO; a change to one
  // number has to be made in both places.
  contrato.Detalhe("REDUCAOCONTRATOTRABALHO", "FKREDUCAOCONTRATOFUNCCONTRATO", {kDataInicial}, {kNumeroConta})
      .Linhas({{1, 2, 2020y / 4 / 13, 30441}});

  // The view takes NOMEFUNC from the person and its other four columns from the contract. The join
  // is an inner one, so a contract without a person would drop out; all five sample contracts have
  // one, which gives five rows. Both tables have to exist before the view is created.
  conv.CriarVisao(
      "FUNCIONARIO",
      "SELECT FC.CODIGOEMPRESA, FC.CODIGOFUNCCONTR, FP.NOMEFUNC, FC.DATAADM, FC.NUMEROCONTA FROM FUNCCONTRATO FC JOIN FUNCPESSOA FP ON FP.CODIGOFUNCPESSOA = FC.CODIGOFUNCPESSOA");
}

// These people are not in FUNCPESSOA: the table carries its own name and birth date and refers to
// no other table. All its columns outside the key are declared NotNull, so a new row must fill
// each of them. The numbers -1, 7 and 8 match no contract in FUNCCONTRATO, and
// INTEGRADOFUNCCONTRATO is "0" in every row.
void CriarPreAdmissoes(TnDMConvBase& conv) {
  constexpr Data kAdmissao = 2021y / 3 / 1;

  // Both companies use contract 7.
  NovaTabela(conv, "FUNCCONTRATOPRE", {kEmpresa, kContrato},
             {{"NOMEFUNC", ftString, 70, NotNull},
              {"DATANASC", ftDate, NotNull},
              {"DATAADM", ftDate, NotNull},
              {"INTEGRADOFUNCCONTRATO", ftFixedChar, 1, NotNull}})
      .Linhas({{1, -1, "Lauro Centeio", 1990y / 2 / 14, kAdmissao, "0"},
               {1, 7, "Marta Polvilho", 1988y / 5 / 21, kAdmissao, "0"},
               {1, 8, "Nilo Farinhas", 1999y / 12 / 3, kAdmissao, "0"},
               {2, 7, "Olga Tabuada", 1983y / 8 / 17, kAdmissao, "0"}});
}

}  // namespace

void CriarFuncionarios(TnDMConvBase& conv) {
  // People come first, because contracts refer to them both as employee and as supervisor.
  // Pre-admissions depend on neither and could run at any point.
  CriarPessoasFisicas(conv);
  CriarContratos(conv);
  CriarPreAdmissoes(conv);
}

}  // namespace hublo::sample
