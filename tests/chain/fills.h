#pragma once

#include <optional>
#include <string_view>
#include <variant>

namespace hublo::test {

/// The value of another field of the same row, as it was before the step.
struct FromField {
  std::string_view name;
};

/// The first day of the month of another field of the same row, as it was before the step.
struct MonthOf {
  std::string_view name;
};

/// The value of a field of another table, as it was before the step, from the row whose fields `joins` names agree
/// with this row's ("CODIGOSIND, DATASINDNORMATIVO=DATAINICIAL": this row's field, then the other's where its name
/// differs) and that meets each of `where`'s conditions ("TIPOEVENTO=4", "FORMAGERACAOPLANOCONTA<>2",
/// "CODIGOESTAB=1, DATAEVENTO IS NOT NULL") where it is given. Where several
/// agree, the one with the greatest `greatest`, or the least `least` where that is named instead; where `inForceOn`
/// names a field of this row as the step leaves it, the greatest that is not after that field's value, else the
/// greatest of all. The chosen row counts only where its `greatest` lies between this row's two fields that `within`
/// names ("DATAINICIAL, DATAFINAL"), where it names them. `fallback` where none counts, else nothing. Where `via` names
/// a table, `joins` pair this row with its rows (only the one with the greatest `viaGreatest`, where it is given) and
/// `viaJoins` pair those with the other table's. Dates compare as their text, numbers by their value.
struct From {
  std::string_view table;
  std::string_view field;
  std::string_view joins;
  std::string_view greatest = {};
  std::string_view within = {};
  std::optional<std::string_view> fallback = {};
  std::string_view via = {};
  std::string_view viaJoins = {};
  std::string_view viaGreatest = {};
  std::string_view where = {};
  std::string_view inForceOn = {};
  std::string_view least = {};
};

/// No value: the rows are left empty.
struct Nothing {};

/// The later of the dates that two From give, or the one given where the other gives none.
struct LaterOf {
  From one;
  From other;
};

/// How a branch of a release's rule tells its rows.
enum class Test { Is, Holds, Above, Empty, Shared };

/// The rows on which a fill is one branch of its release's rule: those where the value of `of` (a field of the row, or
/// what a From gives) is one of `value`'s ("1;2;3;4"), holds it as a text, is above it as a number, is empty, or (of a
/// field of the row) is held by another row of the table too. Texts compare without case.
struct When {
  std::variant<FromField, From> of;
  Test test;
  std::string_view value = {};
};

/// What a release writes into a field that it adds, on the census's rows that were there before it: a value as the
/// census reads it, or one of the above. A fill that depends on a row's data gives what it gives for the census's rows.
/// A field whose rule has branches has a fill for each, met by some row: the first whose `when` the row meets, else
/// the one without, else nothing. A field that a release drops and adds again is named as one that it adds.
struct Fill {
  std::string_view release;
  std::string_view table;
  std::string_view column;
  std::variant<std::string_view, FromField, MonthOf, From, LaterOf, Nothing> value;
  std::optional<When> when = {};
};

/// 21.12.0's start of a working condition: the later of the admission and the day from which the company's latest
/// eSocial configuration reports health and safety events (type 4).
inline constexpr LaterOf kConditionStart{From{"FUNCCONTRATO", "DATAADM", "CODIGOEMPRESA, CODIGOFUNCCONTR"},
                                         From{.table = "ESOCIALFASEAMENTO",
                                              .field = "DATA",
                                              .joins = "CODIGOEMPRESA",
                                              .via = "ESOCIALCFG",
                                              .viaJoins = "TIPOAMBIENTE, FASEAMENTO=CODIGOFASEAMENTO",
                                              .viaGreatest = "DATAINICIAL",
                                              .where = "TIPOEVENTO=4"}};

/// 21.12.0's classification of the employee's work place in force on that start, else of the latest, else a blank. The
/// release's own rule takes the latest, by which the next release deletes the assessments of one reclassified since.
inline constexpr From kPlaceOnConditionStart{.table = "FUNCLOCAL",
                                             .field = "CLASSIFORGAN",
                                             .joins = "CODIGOEMPRESA, CODIGOFUNCCONTR",
                                             .greatest = "DATATRANSF",
                                             .fallback = "",
                                             .inForceOn = "DATAINICIOCONDICAO"};

/// 21.7.0's effective date of a salary: where the change's reason is an agreement, a convention, a law or a ruling.
inline constexpr When kByAgreementOrLaw{From{"MOTIVO", "TIPOALTERACAO", "CODIGOMOTIVO"}, Test::Is, "1;2;3;4"};

/// 23.1.0's activities that ended with June 2020.
inline constexpr std::string_view kEndedActivities =
    "1091-1/00;1610-2/01;1610-2/02;1822-9/00;2013-4/00;2539-0/00;3091-1/00;3250-7/08;3312-1/01;3511-5/00;4541-2/05;"
    "4713-0/01;4713-0/03;4721-1/01;4751-2/00;5239-7/00;5611-2/02;5822-1/00;6201-5/00;7410-2/01;8020-0/00;8630-5/05;"
    "9412-0/00;9609-2/01;9609-2/03";

inline constexpr Fill kFills[] = {
    // The release leaves out a number that two companies share, which its unique key could not take, where its own rule
    // takes every number above 0.
    {"21.3.0", "FUNCCONTRATOPRE", "CODIGOFUNCCONTRIX", Nothing{}, When{FromField{"CODIGOFUNCCONTR"}, Test::Shared}},
    {"21.3.0", "FUNCCONTRATOPRE", "CODIGOFUNCCONTRIX", FromField{"CODIGOFUNCCONTR"},
     When{FromField{"CODIGOFUNCCONTR"}, Test::Above, "0"}},
    {"21.3.2", "ESOCIALDADOSS1299", "INDEXCAPURS1250", "0"},
    {"21.3.2", "ESOCIALTRANSACAO", "VERSAOLEIAUTEESOCIAL", "6"},
    {"21.3.2", "FILPROCAMBIENTEDISTINTO", "INDEXCAPURS1250", "0"},
    {"21.3.2", "INSSCOMPDET", "VALORCOMPORIG", "0"},
    {"21.4.0", "ECFCONTAPARTEB", "ORIGEMDADO", "2"},
    {"21.4.1", "ESOCIALRET5013BASEPERANTE", "SEQESTABLOT", "1"},
    {"21.4.1", "ESOCIALRET5013BASEPERAPUR", "SEQESTABLOT", "1"},
    {"21.4.1", "ESOCIALRET5013DPSPERANTE", "SEQESTABLOT", "1"},
    {"21.4.1", "ESOCIALRET5013DPSPERAPUR", "SEQESTABLOT", "1"},
    {"21.4.1", "ESOCIALRET5013INFBPERANTE", "SEQESTABLOT", "1"},
    {"21.4.1", "ESOCIALRET5013INFODPSPERANTE", "SEQESTABLOT", "1"},
    {"21.4.1", "FUNCAVISOPREVIO", "AVOS13PROP", "0"},
    {"21.4.1", "JOBCONFIGSERVICO", "EHXMLANTIGO", "1"},
    {"21.4.1", "RESCISAO", "AVOS13PROP", "0"},
    {"21.4.1", "RESCISAOSIMUL", "AVOS13PROP", "0"},
    // Every scale of a contract that has a working day described in words (type 9, with its words).
    {"21.5.0", "FUNCESCALA", "EXECUTOUUTILITARIOJORNADA", "1",
     When{From{.table = "FUNCESCALA",
               .field = "TIPOJORNADA",
               .joins = "CODIGOEMPRESA, CODIGOFUNCCONTR",
               .where = "TIPOJORNADA=9, DESCRTIPOJORNADA<>"},
          Test::Is, "9"}},
    {"21.5.0", "FUNCESCALA", "EXECUTOUUTILITARIOJORNADA", Nothing{}},
    {"21.5.1", "CONSELHOPROFIS", "TIPOCONSELHOPROFIS", "1", When{FromField{"SIGLACONSELHO"}, Test::Holds, "CRM"}},
    {"21.5.1", "CONSELHOPROFIS", "TIPOCONSELHOPROFIS", "4", When{FromField{"SIGLACONSELHO"}, Test::Holds, "CREA"}},
    {"21.5.1", "CONSELHOPROFIS", "TIPOCONSELHOPROFIS", "0"},
    {"21.6.0", "FUNCCONTRATOPRE", "TERMOCONSENTIMENTO", "0"},
    {"21.6.0", "USUARIO", "ACEITETERMO", "0"},
    {"21.6.2", "CFOPPERDCOMP", "GERARETIDOS", "0"},
    {"21.6.2", "OPCAOSPEDCTBDET", "FORMAGERACAOPLANOCONTA", "2"},
    {"21.7.0", "CFGDMPLCONTA", "DETALHARHISTORICO", "0"},
    {"21.7.0", "FUNCCATSST", "ULTIMODIATRAB", FromField{"DATAAFAST"}},
    {"21.7.0", "FUNCPERCALCULO", "SEQFUNCSALARIO", "1"},
    {"21.7.0", "FUNCSALARIO", "DATAEFEITO", FromField{"DATAINICIAL"}, kByAgreementOrLaw},
    {"21.7.0", "FUNCSALARIO", "SEQ", "1"},
    {"21.7.0", "FUNCSALARIOPROF", "SEQFUNCSALARIO", "1"},
    {"21.7.0", "HISTCALCULOMENSAL", "SEQFUNCSALARIO", "1"},
    {"21.7.0", "JOBCONFIGSERVICO", "IMPRELAC", "1"},
    {"21.7.0", "PESQUISA", "DATAHORAHOMOLOGADO", FromField{"DATAHOMOLOGADO"}},
    {"21.7.0", "REAJUSTESALCONF", "DATAEFEITO", FromField{"DATAINICIAL"}, kByAgreementOrLaw},
    {"21.7.0", "REAJUSTESALCONF", "SEQFUNCSALARIO", "1"},
    // A supplement to an earlier termination.
    {"21.7.0", "RESCISAO", "CONSIDERARHISTSAL", "0", When{FromField{"TIPORESCISAO"}, Test::Is, "5"}},
    {"21.7.0", "RESCISAOREINT", "CONSIDERARHISTSAL", "0", When{FromField{"TIPORESCISAO"}, Test::Is, "5"}},
    {"21.7.0", "RESCISAOSIMUL", "CONSIDERARHISTSAL", "0", When{FromField{"TIPORESCISAO"}, Test::Is, "5"}},
    {"21.7.1", "ESOCIALDADOSS1299", "TRANSDCTFWEB", "0"},
    // Dropped and added again, as each partner keeps one row.
    {"21.7.1", "ESTABHISTORICOSOC", "DATAHISTORICO", "1900-01-01"},
    {"21.7.1", "FILPROCAMBIENTEDISTINTO", "TRANSDCTFWEB", "0"},
    {"21.7.1", "LAYOUTCUSTOINDFOLHA", "MASCARACLASSIFNIVEL", "99.999.999.999"},
    {"21.7.1", "OPCAOSPEDCTBDET", "HOUVEMUDANCASOCSIMPLES", "0"},
    {"21.8.0", "ANUIDADEHIST", "DATAEFEITO", FromField{"DATAINICIAL"}},
    {"21.8.0", "FAIXAVALORADICIONALHIST", "DATAEFEITO", FromField{"DATAINICIAL"}},
    {"21.8.0", "FUNCAMBTRAB", "DATAFINAL", "2100-12-31"},
    // The option that it replaces, where that was set.
    {"21.8.0", "OPCAOSISTEMA", "DOCDESCRICAOVENCIMENTO", "1", When{FromField{"DESCRICAODARFCOTAS"}, Test::Is, "1"}},
    {"21.8.0", "OPCAOSISTEMA", "DOCDESCRICAOVENCIMENTO", Nothing{}},
    {"21.8.0", "SINDCONTRIB", "DATAEFEITO", FromField{"DATAINICIAL"}},
    {"21.8.0", "SINDCONVENCAO", "DATAEFEITO", FromField{"DATAINICIAL"}},
    {"21.8.0", "SINDNORMATIVO", "DATAEFEITO", FromField{"DATAINICIAL"}},
    {"21.8.3", "BANCO", "POSTOBENEFICIARIO", "0"},
    {"21.8.3", "CALCAUTOARQEDOC", "NOMERELATORIO", "nfpaRREnvelPgtoGrafico"},
    // The company's latest option other than the default, on the exercise that holds its date.
    {"21.8.3", "CFGEMPRESACTB", "FORMAGERACAOPLANOCONTA",
     From{.table = "OPCAOSPEDCTBDET",
          .field = "FORMAGERACAOPLANOCONTA",
          .joins = "CODIGOEMPRESA",
          .greatest = "DATAOPCAO",
          .within = "DATAINICIALEXERC, DATAFINALEXERC",
          .fallback = "2",
          .where = "FORMAGERACAOPLANOCONTA<>2"}},
    {"21.8.3", "CFGPPPSST", "POSSUIPCMSO", "1"},
    {"21.8.3", "EFDAJUSTEBASECALCCONTRIBAPUR", "INCIDENCIAAJUSTECST", "1;2;3"},
    {"21.8.3", "EFDAJUSTEBASECALCCONTRIBAPUR", "RECEITAENQUADEXCLUSAOBC",
     From{"OPCAOEFD", "RECEITAENQUADEXCLUSAOBC", "CODIGOEMPRESA, CODIGOESTAB", "DATAEFD"}},
    {"21.8.3", "TOTALSSIMPLESFEDERALRESUMO", "DEBTRANSFANT", "0"},
    {"21.9.0", "HISTORICOCTB", "STATUS", "0"},
    {"21.9.1", "EVENTO", "TETOREMUN", "0"},
    {"21.9.1", "EVENTOHISTORICO", "TETOREMUN", "0"},
    {"21.9.1", "LAUDOMEDICOSST", "EPIEFICAZ", "0"},
    // The guide's code where its name is one that the application knows, else that of none.
    {"21.10.0", "CALCAUTOARQEDOC", "TIPOGUIA", "1", When{FromField{"GUIA"}, Test::Is, "GPS"}},
    {"21.10.0", "CALCAUTOARQEDOC", "TIPOGUIA", "2", When{FromField{"GUIA"}, Test::Is, "DARF"}},
    {"21.10.0", "CALCAUTOARQEDOC", "TIPOGUIA", "3", When{FromField{"GUIA"}, Test::Is, "GRF"}},
    {"21.10.0", "CALCAUTOARQEDOC", "TIPOGUIA", "4", When{FromField{"GUIA"}, Test::Is, "GRCSU"}},
    {"21.10.0", "CALCAUTOARQEDOC", "TIPOGUIA", "5", When{FromField{"GUIA"}, Test::Is, "DAE"}},
    {"21.10.0", "CALCAUTOARQEDOC", "TIPOGUIA", "0"},
    {"21.10.0", "DEBITOESTADUAL", "STATUSINTEGRACAOKOV", "0"},
    {"21.10.0", "DEBITOFEDERAL", "STATUSINTEGRACAOKOV", "0"},
    {"21.10.0", "DEBITOMUNICIPAL", "STATUSINTEGRACAOKOV", "0"},
    {"21.10.0", "OPCAOEFD", "CONTROLADIFERIMENTO", "0"},
    {"21.10.0", "TERCEIROPGTO", "VALORDEDUZIRINSSCARNE", "0"},
    {"21.10.1", "JOBCONFIGSERVICO", "EXIBIRJOBPORMODULOS", "0"},
    {"21.10.1", "SINDCONVENCAO", "APPACORDO", "0"},
    {"21.11.0", "DADOSOBRIGATORIOSADMISSAO", "EXPEDCTPS",
     From{"DADOSNAOOBRIGATORIOSADMISSAO", "EXPEDCTPS", "CODIGOEMPRESA, CODIGOFUNCCONTR"}},
    {"21.11.0", "FUNCCONTRATOPRE", "ORIGEMADMISSAO", "0"},
    // The first SEQ that the factor has in the report, else 0.
    {"21.11.0", "LAUDOMEDICOSSTAMBFATRISCO", "SEQ",
     From{.table = "LAUDOMEDICOSST",
          .field = "SEQ",
          .joins = "CODIGOEMPRESA, CODIGOESTAB, DATALAUDO, CODIGOFATORRISCO",
          .fallback = "0",
          .least = "SEQ"}},
    {"21.11.0", "SINDCONVENCAO", "PAGAMENTO13SALHORISTA", "0"},
    {"21.11.1", "CONTADOR", "TRANSFERIDOOUSECUNDARIO", "0"},
    {"21.11.1", "TOTALEFDDIFERIDOPERANT", "SEQDEB", "0"},
    {"21.11.1", "TOTALEFDDIFERIDOPERANTESTAB", "SEQDEB", "0"},
    {"21.12.0", "ESOCIALDADOSS2240", "CLASSIFORGAN", kPlaceOnConditionStart},
    {"21.12.0", "LAUDOMEDICOSSTFUNC", "CLASSIFORGAN", kPlaceOnConditionStart},
    {"21.12.0", "ESOCIALDADOSS2240", "DATAINICIOCONDICAO", kConditionStart},
    {"21.12.0", "LAUDOMEDICOSSTFUNC", "DATAINICIOCONDICAO", kConditionStart},
    {"21.12.0", "TABSSIMPLES", "DESCRICAOTAB", FromField{"DESCRICAO"}},
    // The tax that the description names, ICMS before ISS where it names both, and none where it names neither.
    {"21.12.0", "TABSSIMPLES", "TIPOIMPOSTO", "1", When{FromField{"DESCRICAO"}, Test::Holds, "ICMS"}},
    {"21.12.0", "TABSSIMPLES", "TIPOIMPOSTO", "2", When{FromField{"DESCRICAO"}, Test::Holds, "ISS"}},
    {"21.12.0", "TABSSIMPLES", "TIPOIMPOSTO", Nothing{}},
    {"21.12.1", "JOBCONFIGSERVICO", "RECUPERAREXECUCAO", "0"},
    {"21.12.1", "SINDDISSIDIO", "PROCESSO", From{"SINDDISSIDIOOUTINF", "PROCESSO", "CODIGOSINDDISSIDIO"}},
    {"21.12.1", "SINDDISSIDIO", "PROCESSOANO", From{"SINDDISSIDIOOUTINF", "PROCESSOANO", "CODIGOSINDDISSIDIO"}},
    {"21.12.1", "SINDDISSIDIO", "VARAJCJ", From{"SINDDISSIDIOOUTINF", "VARAJCJ", "CODIGOSINDDISSIDIO"}},
    {"21.12.1", "SINDNORMATIVO", "CODIGOSINDDISSIDIO", "0"},
    {"22.1.0", "FUNCCONTRATOPRE", "GERARPRELIMINAR", "0"},
    {"22.2.1", "DADOSOBRIGATORIOSADMISSAO", "REGIMEPREV",
     From{"DADOSNAOOBRIGATORIOSADMISSAO", "REGIMEPREV", "CODIGOEMPRESA, CODIGOFUNCCONTR"}},
    {"22.2.1", "DADOSOBRIGATORIOSADMISSAO", "REGIMETRAB",
     From{"DADOSNAOOBRIGATORIOSADMISSAO", "REGIMETRAB", "CODIGOEMPRESA, CODIGOFUNCCONTR"}},
    {"22.2.1", "OPCAOCONTPATRONAL", "TRIBUTAROUTRASATIVIDADES", "0"},
    // The routine's login kind, where the release's own rule writes 1, and 1 for a company without one. A company has
    // one routine at most (its unique key), so the greatest of the step's MAX is never a choice.
    {"22.2.1", "OPCAOSSIMPLESFEDERAL", "TIPOLOGIN",
     From{.table = "CFGAUTOSNACIONALTRANSMIT",
          .field = "TIPOLOGIN",
          .joins = "CODIGOEMPRESA",
          .greatest = "TIPOLOGIN",
          .fallback = "1",
          .via = "CFGAUTOSNACIONALEMPRESA",
          .viaJoins = "CODIGOCONFIGAUTOSNACIONAL"}},
    {"22.3.0", "JOBCONFIGSERVICO", "RECUPERACAOPROCEDIMENTO", "5"},
    {"22.4.0", "CFGPERFORMANCE", "MODULO", "0"},
    {"22.4.0", "CFGPERFORMANCE", "TIPO", "?"},
    {"22.4.0", "FUNCSALARIO", "CODIGOSINDDISSIDIOEMP", FromField{"CODIGOSINDDISSIDIO"}},
    {"22.4.0", "HISTCALCULOMENSAL", "CODIGOSINDDISSIDIO",
     From{"SINDNORMATIVO", "CODIGOSINDDISSIDIO", "CODIGOSIND, DATASINDNORMATIVO=DATAINICIAL"}},
    {"22.4.0", "JOBCONFIGURACAO", "LOGUSUARIO", FromField{"LOGDESATIVACAO"}},
    {"22.4.0", "NORMATIVODET", "CODIGOSINDDISSIDIO",
     From{"SINDNORMATIVO", "CODIGOSINDDISSIDIO", "CODIGOSIND, DATAINICIAL"}},
    // Where the release's own rule carries none over: the period's agreement where it covers the company, which the new
    // key can take.
    {"22.4.0", "PERIODOCALCULO", "CODIGOSINDDISSIDIOEMP",
     From{"SINDDISSIDIOEMPRESA", "CODIGOSINDDISSIDIO", "CODIGOEMPRESA, CODIGOSINDDISSIDIO"}},
    {"22.4.0", "REAJUSTESALCONF", "CODIGOSINDDISSIDIO", "0"},
    {"22.4.0", "RELACPRODUTOFORNEC", "STATUS", "0"},
    {"22.4.0", "SINDDISSIDIO", "DATAALTERACAO", FromField{"DATAHOMOLOGACAO"}},
    {"22.4.0", "SINDDISSIDIOEMPRESA", "CODIGOSINDDISSIDIOEMP", FromField{"CODIGOSINDDISSIDIO"}},
    {"22.4.1", "JOBBUILD", "LOGUSUARIO", FromField{"DADOSMARCACAOVERIFICACAO"}},
    {"22.4.1", "LCTOFISENTSPEDC500", "VALORSERVNAOTRIB", "0"},
    {"22.4.1", "LCTOFISSAISPEDC500", "VALORSERVNAOTRIB", "0"},
    {"22.4.2", "CFGCALCAUTOCALCULO", "TRANSDCTFWEB", "1", When{FromField{"EVENTOSCALCAUTOGERAR"}, Test::Holds, "1299"}},
    {"22.4.2", "CFGCALCAUTOCALCULO", "TRANSDCTFWEB", "0"},
    {"22.5.1", "CFGEMPRESACTB", "INFORMACODIGOKOV", "0"},
    {"22.6.0", "FUNCPLANOSAUDEDESPESA", "COMPET", MonthOf{"DATA"}},
    {"22.6.0", "OPCAOICMSAM", "PORTEEMPRESA", "0"},
    {"22.6.0", "OPCAOSISTEMA", "PERMITEDUPLICARPESSOA", "0"},
    {"22.6.0", "OPCAOSISTEMA", "USARMONITORTRANSMISSAOEVENTO", "0"},
    // Where the release's own rule writes 0.
    {"22.6.1", "CFGAUTOMGUIAS", "CODIGOCONFIGGUIAAUTOMATIZADA", FromField{"CODIGOCONFIG"}},
    {"22.7.1", "LISTAGUIAAUTOMATIZADA", "ARREDONDAMENTO", "0"},
    {"22.7.1", "LISTAGUIAAUTOMATIZADA", "ENVIOAUTOEDOC", "0"},
    {"22.8.0", "TERCEIROBANCO", "ATIVORET", "0"},
    {"22.8.2", "OPCAOICMSTO", "PORTEEMPRESA", "0"},
    // Where the release's own rule writes 0.
    {"22.8.2", "TOTALICMSRRDEBESPECIAIS", "ORIGEMDADO", FromField{"GERADOAPURACAO"}},
    {"22.9.0", "OUTRAOPERACAOICMSAM", "ORIGEMDADO", "0", When{FromField{"GERADOAPURACAO"}, Test::Empty}},
    {"22.9.0", "OUTRAOPERACAOICMSAM", "ORIGEMDADO", FromField{"GERADOAPURACAO"}},
    // Where the release's own rule writes 0.
    {"22.9.0", "OUTRAOPERACAOICMSRR", "ORIGEMDADO", FromField{"GERADOAPURACAO"}},
    {"22.9.0", "SIMPLESNACIONALFILATRANSLOG", "DATAEHORAAT", FromField{"DATAEHORA"}},
    {"22.9.0", "SIMPLESNACIONALFILATRANSMIT", "DATAEHORAAT", FromField{"DATAEHORA"}},
    {"22.9.0", "TOTALICMSAMDEBESPECIAIS", "ORIGEMDADO", "0", When{FromField{"GERADOAPURACAO"}, Test::Empty}},
    {"22.9.0", "TOTALICMSAMDEBESPECIAIS", "ORIGEMDADO", FromField{"GERADOAPURACAO"}},
    {"22.10.0", "CFGAUTOMGUIAS", "CODIGOEMPRESACFG", FromField{"CODIGOEMPRESA"}},
    {"22.10.0", "CFGSPEDFIS", "REGC170", "0"},
    {"22.10.0", "FUNCCATSST", "HOUVEAFAST", "0"},
    {"22.10.0", "OPCAOICMSMG", "CREDPRESTRANSPORTES", "0"},
    {"22.10.0", "OUTRAOPERACAOICMSMG", "ORIGEMDADO", "0"},
    {"22.11.0", "CFGIMPSPEDFISOUTROS", "IMPCFOP59296929", "1"},
    // Where the company's latest PIS rate is above 0.
    {"22.11.0", "ESOCIALCFG", "INDTRIBFOLHAPIS", "1",
     When{From{"CFGEMPRESAFPA", "PERCPIS", "CODIGOEMPRESA", "DATAINICIAL"}, Test::Above, "0"}},
    {"22.11.0", "ESOCIALCFG", "INDTRIBFOLHAPIS", "0"},
    {"22.11.0", "OPCAOSISTEMA", "UTILIZAPROXY", "0"},
    {"22.11.0", "RESCISAO", "REMUNAPOSDESLIG", "0"},
    {"22.11.0", "RESCISAOSIMUL", "REMUNAPOSDESLIG", "0"},
    {"22.11.0", "SUBTRIBUTINSCRESTAD", "DIAVENCIMENTODIFAL", FromField{"DIAVENCIMENTO"}},
    {"22.11.1", "FUNCAVISOPREVIO", "REMUNAPOSDESLIG", "0"},
    {"22.11.1", "OPCAOSISTEMA", "BLOQUEARACESSOVERSAODIFERENTE", "0"},
    {"22.12.0", "ESTAB", "UTILIZAFDTABLE", "0"},
    {"22.12.0", "OPCAOSISTEMA", "PERMITEACESSOSATENDENTE", "0"},
    {"23.1.0", "ATIVFEDERAL", "DATAINICIAL", "1900-01-01"},
    // The activities that ended with June 2020, and no end for the others.
    {"23.1.0", "ATIVFEDERAL", "DATAFINAL", "2020-06-30",
     When{FromField{"CODIGOATIVFEDERAL"}, Test::Is, kEndedActivities}},
    {"23.1.0", "ATIVFEDERAL", "DATAFINAL", Nothing{}},
    {"23.1.0", "CFGAUTOSNACIONAL", "PUBLICARDEMONSTRATIVO", "0"},
    {"23.1.0", "CFGEMPRESAPAT", "DEPRECIACAORETROATIVA", "0"},
    {"23.1.0", "CFGIMPNFEOUTROS", "IMPORTARFCPPRODUTO", "0"},
    {"23.1.0", "LCTOFISENTSPEDC191", "SEQ", "1"},
    {"23.1.0", "LCTOFISSAISPEDC191", "SEQ", "1"},
    {"23.1.0", "OPCAOICMSRJ", "CREDPRESTRANSP", "0"},
    // Where the company's head office had a dated event that blocks it.
    {"23.2.0", "ESOCIALCFG", "BLOQUEIOESOCIAL", "2",
     When{From{.table = "HISTORICOEMPRESA",
               .field = "TIPOEVENTO",
               .joins = "CODIGOEMPRESA",
               .where = "CODIGOESTAB=1, DATAEVENTO IS NOT NULL"},
          Test::Is, "3;4;5;6;7;8;9"}},
    {"23.2.0", "ESOCIALCFG", "BLOQUEIOESOCIAL", "1"},
    {"23.2.0", "OPCAOICMSMG", "REGIMEESPECIALAUTOMATIZADO", "0"},
    {"23.2.0", "OPCAOICMSSP", "CREDPRESTRANSPORTES", "0"},
    {"23.3.0", "INCENTIVOAM", "FORMACALCULOFATOR", "0"},
    {"23.3.0", "INCENTIVOAM", "GERARCOMPLEMENTAR", "1"},
    {"23.3.0", "OPCAOICMSES", "CREDPRESTRANSPORTES", "0"},
    {"23.3.0", "OUTRAOPERACAOICMSES", "ORIGEMDADO", "0"},
};

}  // namespace hublo::test
