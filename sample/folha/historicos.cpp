/*
 * Creates the tables that follow a contract through time, most of them through Historico, which
 * puts company, contract and a date in the key. A change is therefore a new row with a later date,
 * and the earlier rows stay. Tables whose key is not a date, such as those for calls to work or
 * for Pix, go straight to NovaTabela. The four groups share the three admission dates but no
 * references, so their order is free.
 */
#include "sample/subjects.h"

namespace hublo::sample {
namespace {

// What changes during a contract is kept in dated rows, of which the view FUNCIONARIO shows the latest.
// Contract 2 of company 2 has none at all.
constexpr Data kAdmissaoDoPadeiro = 2016y / 3 / 1;
// This date and its two neighbours repeat DATAADM of contracts 1 and 2 of company 1 and contract 1
// of company 2 in FUNCCONTRATO. Nothing links the values, so they must be changed together.
// Contract 3 of company 1 has no row in these dated tables either.
constexpr Data kAdmissaoDaAtendente = 2019y / 6 / 3;
constexpr Data kAdmissaoDaProfessora = 2012y / 2 / 1;

// The date column can be replaced, as FUNCLOCAL does with DATATRANSF, but it stays third in the
// key, so every row begins with company, contract and date. Two changes of one kind on the same
// day for one contract would collide on that key. The helper itself declares no reference to
// FUNCCONTRATO.
Tabela Historico(TnDMConvBase& conv, std::string_view nome, const Colunas& colunas, const Campo& data = kDataInicial) {
  return NovaTabela(conv, nome, {kEmpresa, kContrato, data}, colunas);
}

void CriarSalarios(TnDMConvBase& conv) {
  const Tabela salario = Historico(conv, "FUNCSALARIO",
                                   {kMotivo,
                                    {"TIPOSALARIO", ftSmallint},
                                    {"VALORSAL", ftFMTBcd, 16, 6},
                                    {"DESCRSAL", ftString, 255},
                                    {"COMPLSAL", ftFMTBcd, 16, 6},
                                    {"ANTECSAL", ftFMTBcd, 16, 6},
                                    Dinheiro("SALCARNE"),
                                    {"CODIGOTABSAL", ftString, 10},
                                    {"CODIGOESTRUTSAL", ftSmallint}});
  // Rows may stop before the last column: the first gives reason 1, type 1 and the value 1500, and
  // leaves out the remaining six. The reason can be Null, as for contract 2.
  salario
      .Linhas({{1, 1, kAdmissaoDoPadeiro, 1, 1, 1500},
               {1, 1, 2020y / 5 / 1, 2, 1, 2350, "Mais comissão sobre encomendas"},
               {1, 2, kAdmissaoDaAtendente, Null, 1, 1900},
               {2, 1, kAdmissaoDaProfessora, 1, 5, 42.5}})
      .TriggersDeHistorico();

  // The parent row (2, 1, 2012-02-01) must exist first. Its VALORSAL of 42.5 is repeated here as
  // the value for lesson type 1.
  salario.Detalhe("FUNCSALARIOPROF", "FKFUNCSALARIOPROFFUNCSALARIO", {kTipoAula}, {Dinheiro("VALORAULA")}, Cascade)
      .Linhas({{2, 1, kAdmissaoDaProfessora, 1, 42.5}});

  // The date is a plain column here, so a contract can appear only once under each adjustment
  // code. Adjustment 1 covers both contracts on 2021-05-01, a date for which FUNCSALARIO has no
  // row yet.
  NovaTabela(conv, "REAJUSTESALCONF", {{"CODIGOREAJUSTESALCONF", ftInteger}, kEmpresa, kContrato},
             {kDataInicial, kMotivo})
      .Linhas({{1, 1, 1, 2021y / 5 / 1, 2}, {1, 1, 2, 2021y / 5 / 1, 3}});

  Historico(conv, "FUNCADICIONAL",
            {Percentual("PERCINSALUB"), Percentual("PERCPERICUL"), {"AGENTENOCIVO", ftString, 2}, SimNao("JAEXPOSTO")})
      .Linhas({{1, 1, kAdmissaoDoPadeiro, 20, 0}});
}

void CriarLocaisECargos(TnDMConvBase& conv) {
  // Both employees of company 1 have moved to a lower code: one of place, the other of position.
  Historico(conv, "FUNCLOCAL",
            {kEstab,
             kClassifOrgan,
             {"TIPOADM", ftSmallint},
             {"TIPOADMCAGED", ftString, 2},
             {"TIPOADMRAIS", ftSmallint},
             {"INDICATADM", ftSmallint},
             {"FICHAREG", ftInteger},
             {"LIVROREG", ftSmallint},
             {"FOLHALIVROREG", ftSmallint},
             {"DATAHORACADAST", ftTimeStamp}},
            {"DATATRANSF", ftDate})
      .Linhas({{1, 1, kAdmissaoDoPadeiro, 1, "1.01"},
               {1, 2, kAdmissaoDaAtendente, 2, "2.01"},
               {1, 2, 2020y / 11 / 1, 1, "1.02"},
               {2, 1, kAdmissaoDaProfessora, 1, "1.01"}});

  // The latest date decides, not the highest code: contract 1 of company 1 holds 903 since
  // 2018-01-01, although its older row has 909.
  Historico(conv, "FUNCCARGO", {kCargo, {"CODIGOFUNCAO", ftInteger}})
      .Linhas({{1, 1, kAdmissaoDoPadeiro, 909},
               {1, 1, 2018y / 1 / 1, 903},
               {1, 2, kAdmissaoDaAtendente, 909},
               {2, 1, kAdmissaoDaProfessora, 901}});

  Historico(conv, "FUNCLOCALCTB", {{"CODIGOLOCALCTB", ftSmallint}, {"LOCALCTBRATEIO", ftSmallint}},
            {"DATAOPCAO", ftDate});
  Historico(conv, "FUNCQUALIF", {{"CODIGOQUALIF", ftSmallint}});
  // The date 2020-04-13 is also that of the reduced working hours of this contract in
  // REDUCAOCONTRATOTRABALHO.
  Historico(conv, "FUNCESTABIL", {{"CODIGOESTABIL", ftSmallint}}).Linhas({{1, 2, 2020y / 4 / 13, 2}});
}

// The schedule of contract 1 changes on 2018-01-01, the same day as its position. Type 9 does not
// guarantee a text: the row of company 2 has that type and leaves DESCRTIPOJORNADA out.
void CriarJornadas(TnDMConvBase& conv) {
  // Type 9 is a working day described in words.
  Historico(conv, "FUNCESCALA",
            {{"CODIGOESCALA", ftSmallint},
             {"TIPOJORNADA", ftSmallint},
             {"DESCRTIPOJORNADA", ftString, 100},
             {"TEMPOPARCIAL", ftSmallint},
             {"REGIMEJOR", ftSmallint}})
      .Linhas({{1, 1, kAdmissaoDoPadeiro, 1, 1},
               {1, 1, 2018y / 1 / 1, 2, 9, "Das 4h às 10h, de segunda a sábado"},
               {1, 2, kAdmissaoDaAtendente, 1, 1},
               {2, 1, kAdmissaoDaProfessora, 1, 9}});

  // The key uses a call number instead of a date, so one contract can be called twice on the same
  // day. The hours are decimals without a date part.
  NovaTabela(conv, "FUNCCONTRINTERMITENTE", {kEmpresa, kContrato, {"CODIGOCONVOCACAO", ftInteger}},
             {{"DATACONVOCACAO", ftDate},
              {"HORACONVOCACAO", ftFMTBcd, 15},
              {"DATAPAGAMENTO", ftDate},
              {"SITUACAO", ftSmallint},
              {"DATASITUACAO", ftDate},
              {"HORASITUACAO", ftFMTBcd, 15},
              {"STATUS", ftSmallint},
              {"INDICATIVOLOCAL", ftSmallint},
              {"LOGRADOURO", ftString, 80},
              {"NUMERO", ftString, 20},
              {"COMPLEMENTO", ftString, 30},
              {"BAIRRO", ftString, 60},
              {"CEP", ftString, 10},
              kEstado,
              kMunicipio});
}

void CriarDocumentosEOpcoes(TnDMConvBase& conv) {
  // Number and series are text so that the leading zeros of "0012345" and "001" survive.
  Historico(conv, "FUNCCTPS",
            {{"NUMEROCTPS", ftString, 11},
             {"SERIECTPS", ftString, 5},
             Uf("SIGLAESTADOCTPS"),
             {"EXPEDCTPS", ftDate},
             SimNao("UTILIZACARTEIRADIGITAL")})
      .Linhas({{1, 1, kAdmissaoDoPadeiro, "0012345", "001", "SC", 1998y / 6 / 1, "0"}});

  Historico(conv, "FUNCSINDICATO",
            {kSindicato,
             SimNao("SINDICALIZADO"),
             SimNao("DESCMENSSIND"),
             SimNao("DESCCONTRIBSIND"),
             {"MESCONTRIBSIND", ftSmallint},
             SimNao("DESCCUSTCONFED"),
             SimNao("DESCTAXAASSIST"),
             {"MESTAXAASSISTENCIAL", ftSmallint},
             SimNao("DESCONTAREVSAL"),
             SimNao("DESCANOADMISSAO")})
      .Linhas({{1, 1, kAdmissaoDoPadeiro, 1, "1"},
               {1, 2, kAdmissaoDaAtendente, 1, "0"},
               {2, 1, kAdmissaoDaProfessora, 2, "1"}});

  Historico(conv, "FUNCESCALAVALETRANSP", {{"CODIGOESCVT", ftSmallint}});
  Historico(conv, "FUNCESCALAVALEREFEICAO", {{"CODIGOESCALAREFEICAO", ftSmallint}});
  Historico(conv, "FUNCSEGURO",
            {{"CODIGOSEGURO", ftSmallint}, {"NUMEROAPOLICE", ftString, 15}, {"DATAVALIDADE", ftDate}});

  // Without a date in the key a contract has at most one row, and a new Pix key replaces the old
  // one.
  NovaTabela(conv, "FUNCPIX", {kEmpresa, kContrato},
             {{"TIPOPIX", ftSmallint},
              {"TIPOCHAVEPIX", ftString, 2},
              {"CHAVEPIX", ftString, 99},
              {"CHAVEPIXQRCODE", ftString, 30}});
}

}  // namespace

void CriarHistoricosDoContrato(TnDMConvBase& conv) {
  CriarSalarios(conv);
  CriarLocaisECargos(conv);
  CriarJornadas(conv);
  CriarDocumentosEOpcoes(conv);
}

}  // namespace hublo::sample
