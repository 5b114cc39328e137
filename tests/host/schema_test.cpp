/*
 * Runs requests that create, re-type, rename and drop tables, fields, keys, indexes, views and
 * triggers on database servers, and checks what they leave behind. The fixture opens an empty
 * database and fills two small tables, PAI and T, to which the requests are then put through
 * `conv`. Many tests take a snapshot first, cause a refusal and expect no differences afterwards,
 * so a request has to work in full or change nothing. Others stop a run at each of its stopping
 * points in turn, repeat it on a new connection and expect the result of an undisturbed run. The
 * last group counts lookups to show when the catalogue is asked again and when an earlier answer
 * serves.
 */
#include <algorithm>
#include <cstdint>
#include <limits>

#include "host/conversion/catalogue.h"
#include "host/values/text.h"
#include "tests/support/database_test.h"
#include "tests/support/forwarding.h"
#include "tests/support/interruption.h"
#include "tests/support/snapshot.h"

namespace hublo::test {
namespace {

// Counts the single lookups that pass through it on their way to the real connection, so that a
// test can tell an answer kept in memory from one the server was asked for. Questions put through
// LookupAtOnce do not pass through this override.
class CountedLookups final : public ForwardingConnection {
 public:
  using ForwardingConnection::ForwardingConnection;

  host::Rows Lookup(const std::string& sql, const std::string& name) override {
    ++lookups;
    return ForwardingConnection::Lookup(sql, name);
  }

  // Tests bind a reference to this field before they move the owning pointer into a Session. The
  // object itself does not move, so the reference stays good as long as that Session lives.
  int lookups = 0;
};

// Gives each test its own PAI and T, where row 1 has a value in every field and row 2 has NULL
// wherever T allows it. Tests rely on both: row 1 shows whether values survive, row 2 whether NULL
// stays NULL.
class SchemaRequests : public DatabaseTest {
 protected:
  void SetUp() override {
    OpenEmpty();
    CriarTabela(*conv, "PAI", {{"ID", ftInteger}}, "ID");
    CriarTabela(*conv, "T",
                {{"ID", ftInteger},
                 {"CONTA", ftFMTBcd, 15, NotNull},
                 {"VALOR", ftFMTBcd, 14, 4},
                 {"NOME", ftString, 20},
                 {"PAI", ftInteger}},
                "ID");
    Exec("INSERT INTO PAI VALUES (1)");
    // The values sit on limits that later tests use: CONTA has exactly the 15 digits its type
    // holds, VALOR needs three of its four decimals, and 'Conceição' is nine characters long, so a
    // length of 9 takes it and 8 does not.
    Exec("INSERT INTO T VALUES (1, 123456789012345, 1234.5670, 'Conceição', 1)");
    Exec("INSERT INTO T VALUES (2, 7, NULL, NULL, NULL)");
  }

  // The PostgreSQL body has to end in RETURN NEW, since a row trigger that runs before the change
  // and returns NULL makes the server skip that row.
  std::string Trigger(std::string_view assignment) const {
    return Format(OnFirebird() ? "AS BEGIN %s; END" : "BEGIN %s; RETURN NEW; END;", assignment);
  }

  /// Firebird, which re-types through a copied column, refuses `retype` naming `cause` and changes nothing;
  /// PostgreSQL re-types in place, after which `query` reads `kept`.
  void ExpectRefusedOnFirebirdOnly(const std::function<void()>& retype, std::string_view cause, std::string_view query,
                                   const std::vector<std::string>& kept) {
    // Taken before `retype` runs, since on Firebird the refusal is judged by comparing the whole
    // state, not just the column concerned.
    const Snapshot before = TakeSnapshot(*session);
    const std::string error = ErrorOf(retype);
    if (OnFirebird()) {
      EXPECT_THAT(error, HasSubstr(std::string(cause)));
      EXPECT_EQ(Differences(before, TakeSnapshot(*session)), "");
    } else {
      EXPECT_EQ(error, "");
      EXPECT_THAT(Select(query), testing::ElementsAreArray(kept));
    }
  }
};

// An undisturbed run gives both the number of stopping points and the expected end state. Each
// later round stops a run at one of those points and then repeats all requests from the top, so
// every request here must cope with finding its own work undone, half done or done.
TEST_P(SchemaRequests, AreFinishedByTheirRepetitionWhereverTheyWereStopped) {
  const auto requests = [](host::Session& on) {
    TnDMConvBase c(on);
    // Firebird re-types CONTA through a copy, which the key must follow.
    c.CriarCONSTRAINTSUnico("UNQCONTA", "T", "CONTA, ID");
    // The fill counts its own runs: NULL becomes 1 and a second run would make it 2. Reading 1 in
    // both rows at the end proves that a repetition does not fill again what was already filled.
    c.CriarCampo("T", {"VEZES", ftSmallint, NotNull}, Posicao{2}, "UPDATE T SET VEZES = COALESCE(VEZES, 0) + 1");
    // This fill betrays a second run too, as it puts the first letter before what is there: 'C'
    // once, 'CC' twice. Row 2 has no NOME, so its SIGLA stays NULL. Place 99 lies beyond the last
    // column.
    c.CriarCampo("T", {"SIGLA", ftString, 3}, Posicao{99},
                 "UPDATE T SET SIGLA = {LEFT(NOME, 1)} || COALESCE(SIGLA, '')");
    c.MudarTipoCampo("T", "CONTA", ftString, 30);
    c.MudarTipoCampo("T", "VALOR", ftFMTBcd, 7, 3);
    c.MudarNomeCampo("T", "nome", "TITULO");
    // Row 2 has no TITULO and takes '-' here. This must come before the primary key over ID and
    // TITULO, which accepts no NULL.
    c.MudarNotNullCampo("T", "TITULO", NotNull, "-");
    c.DeletarPRIMARYKEY("T");
    c.CriarPRIMARYKEY("T", "ID, TITULO");
    c.CriarIndice("IXT", "T", Desc, "VEZES, ID");
    c.CriarCONSTRAINTS("T", "FKT", "PAI", "PAI", "ID", Cascade);
  };
  // The fixture's own session is given up first, so the copy that serves as the starting point of
  // every round is taken with no session of this test open.
  session.reset();
  const auto start = database->Copy();
  // Runs without a stop on the original database, which therefore ends up in the finished state
  // that `expected` is read from below. Only `start` still holds the state before the requests.
  const std::size_t stops = RunTraced(*database, requests).stoppingPoints.size();

  session.emplace(database->Connect(), GetParam());
  const Snapshot expected = TakeSnapshot(*session);
  // VALOR goes from four decimals to three without loss, as 1234.5670 ends in a zero.
  EXPECT_THAT(Select("SELECT VEZES, SIGLA, CONTA, VALOR, TITULO FROM T ORDER BY ID"),
              ElementsAre("1|C|123456789012345|1234.567|Conceição", "1|NULL|7|NULL|-"));
  EXPECT_THAT(Schema("T"), testing::IsSupersetOf({"VEZES SMALLINT NOT NULL", "CONTA VARCHAR(30) NOT NULL",
                                                  "IXT index (VEZES, ID) descending", "UNQCONTA unique (CONTA, ID)",
                                                  "FKT foreign (PAI) to PAI (ID) on delete cascade"}));
  // Firebird can move a column to the place asked for, while PostgreSQL adds new ones at the end.
  // So T begins ID, VEZES, CONTA, VALOR on the one and ID, CONTA, VALOR, TITULO on the other. It
  // also shows that CONTA and VALOR kept their places through the re-typing.
  EXPECT_THAT(Schema("T")[1], HasSubstr(OnFirebird() ? "VEZES" : "CONTA"));
  EXPECT_THAT(Schema("T")[3], HasSubstr(OnFirebird() ? "VALOR" : "TITULO"));

  for (std::size_t stop = 0; stop < stops; ++stop) {
    const auto copy = start->Copy();
    const Trace trace = RunTraced(*copy, requests, stop);
    // The repetition gets a new Session, so nothing remembered by the stopped run can help it.
    host::Session again(copy->Connect(), GetParam());
    requests(again);
    EXPECT_EQ(Differences(expected, TakeSnapshot(again)), "") << trace.stoppingPoints.back();
  }
}

TEST_P(SchemaRequests, RemovingWhatIsAbsentDoesNothingButOtherRequestsNeedTheirTable) {
  const Snapshot before = TakeSnapshot(*session);
  // The first round names a table that exists but has no X, the second a table that does not exist
  // at all. Neither may raise an error.
  for (const char* table : {"T", "AUSENTE"}) {
    conv->DeletarCampo(table, "X");
    conv->DeletarCONSTRAINTS(table, "X");
    conv->DeletarCONSTRAINTSUnico("X", table);
    conv->DeletarPRIMARYKEY(table, "X");
    conv->DeletarIndice("PKT", table);
    conv->DeletarTRIGGER("X", table);
  }
  conv->DeletarIndice("X");
  conv->DeletarVisao("X");
  conv->DeletarTabela("X");
  // T already has this primary key, so asking again, in lower case, must be recognised as done and
  // leave the snapshot equal.
  conv->CriarPRIMARYKEY("t", "id");
  EXPECT_EQ(Differences(before, TakeSnapshot(*session)), "");

  EXPECT_THROW(conv->CriarCampo("AUSENTE", {"X", ftDate}), Erro);
  EXPECT_THROW(conv->CriarIndice("X", "AUSENTE", Asc, "X"), Erro);
  EXPECT_THROW(conv->MudarNomeCampo("T", "X", "Y"), Erro);
  // The values of CONTA are distinct and not null, so the rows would allow this key. It is refused
  // because T already has a primary key over another field.
  EXPECT_THROW(conv->CriarPRIMARYKEY("T", "CONTA"), Erro);
  EXPECT_THROW(conv->DeletarCampo("T", "ID"), Erro);

  // Old and new name differ only in case, which counts as the same field, so the request must pass
  // without an error.
  conv->MudarNomeCampo("T", "nome", "NOME");
  conv->CriarCampo("T", {"TITULO", ftString, 20});
  // With both names present, the rename cannot be taken for one already done, as it could if NOME
  // were gone. The error has to name both fields.
  EXPECT_THAT(ErrorOf([&] { conv->MudarNomeCampo("T", "NOME", "TITULO"); }),
              AllOf(HasSubstr("NOME"), HasSubstr("TITULO")));
}

TEST_P(SchemaRequests, OnlyTablesAndViewsAreTables) {
  conv->CriarIndice("IXT", "T", Asc, "NOME");
  conv->CriarGENERATOR("GT");
  conv->CriarVisao("VT", "SELECT ID FROM T");
  // PostgreSQL lists indexes and sequences in the same catalogue table as tables and views, so a
  // search there by name alone would take these for tables.
  for (const char* name : {"PKT", "IXT", "GT"}) {
    EXPECT_FALSE(conv->TabelaCampoExiste(name)) << name;
    // CTIniciar answers the other way round: true while no table or view has the name, and false
    // for the view VT below.
    EXPECT_TRUE(conv->CTIniciar(name)) << name;
  }
  EXPECT_TRUE(conv->TabelaCampoExiste("VT", "ID"));
  EXPECT_FALSE(conv->CTIniciar("VT"));
}

TEST_P(SchemaRequests, KeysAndNotNullOverRowsThatDoNotFitNameThemAndLeaveThemAlone) {
  // This one row breaks several rules at once: its CONTA 7 repeats row 2, its NOME repeats row 1,
  // its PAI 9 has no parent, and its VALOR is empty.
  Exec("INSERT INTO T VALUES (3, 7, NULL, 'Conceição', 9)");
  CriarTabela(*conv, "S", {{"A", ftInteger}, {"B", ftInteger}}, "");
  Exec("INSERT INTO S VALUES (1, 1)");
  Exec("INSERT INTO S VALUES (1, 1)");
  Exec("INSERT INTO S VALUES (2, NULL)");
  // Each request must fail with a message containing `said`, which names the table, the key or
  // rule, and the offending rows. The cases run in turn on the same tables, so each relies on the
  // ones before it having left the rows alone.
  const struct {
    const char* label;
    std::function<void()> request;
    const char* said;
  } kCases[] = {
      {"foreign key", [&] { conv->CriarCONSTRAINTS("T", "FKTPAI", "PAI", "PAI", "ID"); },
       "T has rows that the key FKTPAI cannot take, as PAI has nothing for them: ID 3 with PAI 9."},
      {"unique key", [&] { conv->CriarCONSTRAINTSUnico("UNQTNOME", "T", "NOME"); },
       "T has rows that the unique key UNQTNOME cannot take, as they share its values: 2 rows with NOME Conceição."},
      {"unique index", [&] { conv->CriarIndiceUnico("IXTCONTA", "T", Asc, "CONTA"); },
       "T has rows that the unique key IXTCONTA cannot take, as they share its values: 2 rows with CONTA 7."},
      {"primary key", [&] { conv->CriarPRIMARYKEY("S", "A"); },
       "S has rows that the primary key over A cannot take, as they share its values: 2 rows with A 1."},
      {"primary key over an empty field", [&] { conv->CriarPRIMARYKEY("S", "B"); },
       "S has rows that NOT NULL on B cannot take, as they have no value there: A 2, B NULL."},
      {"not null", [&] { conv->MudarNotNullCampo("T", "NOME", NotNull); },
       "T has rows that NOT NULL on NOME cannot take, as they have no value there: ID 2."},
      // Only the rows that the fill leaves empty are named.
      {"not null after a fill",
       [&] {
         // Row 1 keeps its value and row 2 would get 1, but the CASE has no ELSE and gives row 3
         // NULL. As the request fails, row 2 must read NULL again afterwards, so the fill has to
         // be undone as well.
         conv->MudarNotNullCampo("T", "VALOR", "UPDATE T SET VALOR = COALESCE(VALOR, CASE WHEN ID = 2 THEN 1 END)",
                                 NotNull);
       },
       "T has rows that NOT NULL on VALOR cannot take, as they have no value there: ID 3."},
      {"new field",
       [&] {
         // The fill reaches rows 1 and 2 and leaves row 3 without a value, so NOT NULL cannot
         // hold.
         conv->CriarCampo("T", {"NOVO", ftInteger, NotNull}, NoFim, "UPDATE T SET NOVO = ID WHERE ID < 3");
       },
       "T has rows that NOT NULL on NOVO cannot take, as they have no value there: ID 3."},
  };
  const Lines rows = Select("SELECT ID, CONTA, VALOR, NOME, PAI FROM T ORDER BY ID");
  const Lines keys = Schema("T");
  for (const auto& [label, request, said] : kCases) {
    EXPECT_THAT(ErrorOf(request), HasSubstr(said)) << label;
    // A Firebird connection goes on holding the rows to a NOT NULL that the server refused, as a new run would not.
    session->Close();
    session->Open();
    EXPECT_EQ(Select("SELECT ID, CONTA, VALOR, NOME, PAI FROM T ORDER BY ID"), rows) << label;
    EXPECT_THAT(Select("SELECT A, B FROM S ORDER BY A"), ElementsAre("1|1", "1|1", "2|NULL")) << label;
  }
  // Firebird keeps the new field, empty and marked, for the repetition to finish.
  if (!OnFirebird()) {
    EXPECT_EQ(Schema("T"), keys);
  }
}

TEST_P(SchemaRequests, RetypingFailsRatherThanLosesAnything) {
  const Snapshot before = TakeSnapshot(*session);
  // Each target loses something from row 1: 8 characters cut 'Conceição', 14 places cut the 15
  // digits of CONTA, two decimals turn 1234.567 into 1234.57, an integer drops the fraction of
  // VALOR, and CONTA far exceeds the integer limit of 2147483647.
  const Campo kTooSmall[] = {{"NOME", ftString, 8},      {"CONTA", ftString, 14}, {"CONTA", ftFMTBcd, 14},
                             {"VALOR", ftFMTBcd, 14, 2}, {"VALOR", ftInteger},    {"CONTA", ftInteger}};
  for (const Campo& to : kTooSmall) {
    EXPECT_THROW(conv->MudarTipoCampo("T", to.nome, to.tipo, to.tamanho, to.escala), Erro) << to.nome << to.tamanho;
  }
  EXPECT_EQ(Differences(before, TakeSnapshot(*session)), "");
  // Nine characters are exactly enough, which shows that length is counted in characters and not
  // in the bytes of the accented letters.
  conv->MudarTipoCampo("T", "NOME", ftString, 9);
  EXPECT_THAT(Select("SELECT NOME FROM T ORDER BY ID"), ElementsAre("Conceição", "NULL"));
}

TEST_P(SchemaRequests, RetypingKeepsEveryValueOrNamesOneThatDoesNotFit) {
  // This is 1 followed by 400 zeros, beyond the greatest double of about 1.8e308. The next is so
  // small that a double would turn it into zero. Both are named variables because `kCases` keeps
  // only pointers into them.
  const std::string tooGreatForADouble = "'1" + std::string(400, '0') + "'";
  const std::string tooNearZeroForADouble = "'0." + std::string(400, '0') + "1'";
  const bool onFirebird = OnFirebird();
  // `valor` is written into the INSERT as it stands, so texts carry their own quotes. Several
  // values sit on a limit: 9007199254740993 is 2 to the power 53 plus 1, which no double holds,
  // and -12345678901234.56 has 16 digits where the accepted -1234567890123.45 has 15. Dates are
  // read day first, so 01/02/2021 becomes 2021-02-01.
  const struct {
    Campo de;
    const char* valor;
    Campo para;
    const char* lido;  // none where the value does not fit
  } kCases[] = {
      {{"X", ftFloat}, "1.2345", {"X", ftFMTBcd, 15, 2}, nullptr},
      {{"X", ftFloat}, "0.125", {"X", ftFMTBcd, 15, 2}, nullptr},
      {{"X", ftFloat}, "2.5", {"X", ftInteger}, nullptr},
      {{"X", ftFloat}, "-0.1", {"X", ftFMTBcd, 15, 2}, "-0.10"},
      {{"X", ftLargeint}, "9007199254740993", {"X", ftFloat}, nullptr},
      {{"X", ftFMTBcd, 18, 2}, "-1234567890123.45", {"X", ftFloat}, "-1234567890123.45"},
      {{"X", ftFMTBcd, 18, 2}, "-12345678901234.56", {"X", ftFloat}, nullptr},
      {{"X", ftFloat}, "1.2345", {"X", ftString, 30}, "1.2345"},
      {{"X", ftFloat}, "-1.0e20", {"X", ftString, 30}, "-1e+20"},
      // Firebird writes no more than 16 digits.
      {{"X", ftFloat}, "1.2345678901234568e+20", {"X", ftString, 30}, onFirebird ? nullptr : "1.2345678901234568e+20"},
      {{"X", ftFloat}, "0.5", {"X", ftString, 3}, "0.5"},
      {{"X", ftFloat}, "0.25", {"X", ftString, 3}, nullptr},
      {{"X", ftInteger}, "32768", {"X", ftSmallint}, nullptr},
      {{"X", ftInteger}, "-32768", {"X", ftSmallint}, "-32768"},
      {{"X", ftString, 30}, "'1.0000001'", {"X", ftFMTBcd, 15, 2}, nullptr},
      {{"X", ftString, 30}, "'1,5'", {"X", ftFMTBcd, 15, 2}, nullptr},
      {{"X", ftString, 30}, "'32768'", {"X", ftSmallint}, nullptr},
      {{"X", ftString, 30}, "' 1.50'", {"X", ftFMTBcd, 15, 2}, "1.50"},
      {{"X", ftString, 30}, "'12345678901234'", {"X", ftLargeint}, "12345678901234"},
      {{"X", ftString, 30}, "'5.0'", {"X", ftInteger}, "5"},
      {{"X", ftString, 30}, "'1.'", {"X", ftSmallint}, "1"},
      {{"X", ftString, 30}, "'-9223372036854775808'", {"X", ftLargeint}, "-9223372036854775808"},
      {{"X", ftString, 30}, "'0.1'", {"X", ftFloat}, "0.1"},
      {{"X", ftString, 30}, "'0.30000000000000004'", {"X", ftFloat}, nullptr},
      {{"X", ftString, 30}, "'01/02/2021'", {"X", ftDate}, "2021-02-01"},
      {{"X", ftString, 30}, "'2021-02-01'", {"X", ftDate}, "2021-02-01"},
      {{"X", ftString, 30}, "'31/02/2021'", {"X", ftDate}, nullptr},
      {{"X", ftString, 30}, "'01/02/2021 10:30:00'", {"X", ftDate}, nullptr},
      {{"X", ftString, 30}, "'01/02/2021 10:30:00'", {"X", ftTimeStamp}, "2021-02-01 10:30:00"},
      {{"X", ftString, 30}, "'01/02/2021 25:00:00'", {"X", ftTimeStamp}, nullptr},
      // Firebird keeps a second to four places, PostgreSQL to six.
      {{"X", ftString, 30}, "'01/02/2021 10:30:00.1234'", {"X", ftTimeStamp}, "2021-02-01 10:30:00.1234"},
      {{"X", ftString, 30},
       "'01/02/2021 10:30:00.12345'",
       {"X", ftTimeStamp},
       onFirebird ? nullptr : "2021-02-01 10:30:00.12345"},
      {{"X", ftString, 30}, "'01/02/2021 10:30:00.1234567'", {"X", ftTimeStamp}, nullptr},
      {{"X", ftString, 30}, "'10:30:00.1234'", {"X", ftTime}, "10:30:00.1234"},
      {{"X", ftString, 30}, "'10:30:00.12345'", {"X", ftTime}, onFirebird ? nullptr : "10:30:00.12345"},
      {{"X", ftString, 30}, "'10:30:00.1234567'", {"X", ftTime}, nullptr},
      {{"X", ftString, 30}, "'25:00:00'", {"X", ftTime}, nullptr},
      {{"X", ftString, 30}, "'abc'", {"X", ftTime}, nullptr},
      {{"X", ftString, 30}, "'01/01/0000'", {"X", ftDate}, nullptr},
      {{"X", ftMemo}, "'12'", {"X", ftInteger}, "12"},
      {{"X", ftMemo}, "'12\n'", {"X", ftInteger}, nullptr},
      {{"X", ftMemo}, "'01/02/2021'", {"X", ftDate}, "2021-02-01"},
      {{"X", ftMemo}, tooGreatForADouble.c_str(), {"X", ftFloat}, nullptr},
      {{"X", ftMemo}, tooNearZeroForADouble.c_str(), {"X", ftFloat}, nullptr},
  };
  for (const auto& [de, valor, para, lido] : kCases) {
    const std::string label =
        Format("%s to %s", valor, session->dialect.TypeName({para.tipo, para.tamanho, para.escala}));
    // R is made anew for each case, so the type left by one conversion cannot affect the next. On
    // the first pass there is no R, and the request does nothing.
    conv->DeletarTabela("R");
    CriarTabela(*conv, "R", {{"ID", ftInteger}, de}, "ID");
    Exec(Format("INSERT INTO R VALUES (1, %s)", valor));
    // Every conversion, whatever becomes of row 1, also has to carry a NULL along.
    Exec("INSERT INTO R VALUES (2, NULL)");
    const Snapshot before = TakeSnapshot(*session);
    const std::string error = ErrorOf([&] { conv->MudarTipoCampo("R", "X", para.tipo, para.tamanho, para.escala); });
    if (lido != nullptr) {
      EXPECT_EQ(error, "") << label;
      EXPECT_THAT(Select("SELECT X FROM R ORDER BY ID"), ElementsAre(lido, "NULL")) << label;
    } else {
      // The message shows the value without quotes. Only its first 40 characters are looked for,
      // as the two longest values run to over 400. The ending expects ID 1 alone, so the NULL in
      // row 2 must not be counted as a value that does not fit.
      EXPECT_THAT(
          error, AllOf(HasSubstr("R has rows that the type"), HasSubstr(host::ReplaceAll(valor, "'", "").substr(0, 40)),
                       HasSubstr(": ID 1. Correct or remove these rows")))
          << label;
      EXPECT_EQ(Differences(before, TakeSnapshot(*session)), "") << label;
    }
  }
}

TEST_P(SchemaRequests, UnderAViewOnlyAWiderTypeIsTaken) {
  conv->CriarVisao("VISAOCONTA", "SELECT ID, CONTA FROM T");
  const Snapshot before = TakeSnapshot(*session);
  // Going from a number to text is not a widening, so it is refused and the error must name the
  // view in the way. The text is put in upper case because PostgreSQL reports unquoted names in
  // lower case.
  EXPECT_THAT(host::ToUpper(ErrorOf([&] { conv->MudarTipoCampo("T", "CONTA", ftString, 20); })),
              HasSubstr("VISAOCONTA"));
  EXPECT_EQ(Differences(before, TakeSnapshot(*session)), "");
}

TEST_P(SchemaRequests, ARetypeThatTheTableRefusesMidwayChangesNothing) {
  // Firebird copies the values with an UPDATE, which meets checks that the stored rows were never held to.
  Exec(Format("ALTER TABLE T ADD CONSTRAINT CKT CHECK (ID > 1)%s", OnFirebird() ? "" : " NOT VALID"));
  // Row 1 has ID 1 and so breaks CKT. Adding the check did not test it, but any UPDATE of the row
  // does.
  ExpectRefusedOnFirebirdOnly([&] { conv->MudarTipoCampo("T", "NOME", ftString, 9); }, "CKT",
                              "SELECT NOME FROM T ORDER BY ID", {"Conceição", "NULL"});
}

// The trigger fills PAI at any UPDATE, so a copy of values that set it off would show as a 1 in
// row 2. Each round checks first that PAI is still NULL there, and then that an ordinary UPDATE
// does set the trigger off.
TEST_P(SchemaRequests, ARetypeRunsNoTriggerOfTheTableAndLeavesThemOnWhereverItWasStopped) {
  // Row 2 has no PAI, which the trigger would give it.
  conv->CriarTRIGGER("TBIU", "T", Before, {OnInsert, OnUpdate}, Trigger("NEW.PAI = 1"));
  const auto retype = [](host::Session& on) { TnDMConvBase(on).MudarTipoCampo("T", "NOME", ftString, 9); };
  session.reset();
  const auto start = database->Copy();
  const std::size_t stops = RunTraced(*database, retype).stoppingPoints.size();
  // The last run is not stopped.
  for (std::size_t stop = 0; stop <= stops; ++stop) {
    auto copy = start->Copy();
    // When `stop` equals `stops`, no such point is reached and the run completes, so the
    // repetition below then meets a column that already has its new type.
    const Trace trace = RunTraced(*copy, retype, stop);
    // Hands the copy to the fixture, so that Select and Exec below work on this round's database.
    Open(std::move(copy));
    retype(*session);
    const std::string where = stop < stops ? trace.stoppingPoints.back() : "not stopped";
    EXPECT_THAT(Select("SELECT NOME, PAI FROM T ORDER BY ID"), ElementsAre("Conceição|1", "NULL|NULL")) << where;
    // Changes no value itself but touches both rows, so the 1 now found in row 2 can only come
    // from the trigger, which must be on again.
    Exec("UPDATE T SET CONTA = CONTA");
    EXPECT_THAT(Select("SELECT PAI FROM T ORDER BY ID"), ElementsAre("1", "1")) << where;
  }
}

TEST_P(SchemaRequests, AColumnCanGrowUnderItsViews) {
  conv->CriarVisao("V", "SELECT ID FROM T");
  // Replaces V by a view with more columns, and W then reads from V, so the re-typing of NOME has
  // to deal with a view upon a view.
  conv->CriarVisao("V", "SELECT ID, NOME, {UCASE(NOME)} AS MAIUSCULO FROM T");
  conv->CriarVisao("W", "SELECT ID, NOME FROM V");
  conv->MudarTipoCampo("T", "NOME", ftString, 40);
  // Both parts of the number grow, from 10 to 12 digits before the point and from 4 to 6 after it,
  // so 1234.567 now reads 1234.567000.
  conv->MudarTipoCampo("T", "VALOR", ftFMTBcd, 18, 6);
  // A value of the full new length, written after the change and read through W, proves that the
  // column and both views took the new width.
  const std::string nome(40, 'x');
  Exec(Sql("UPDATE T SET NOME = %s WHERE ID = 2", nome));
  EXPECT_THAT(Select("SELECT W.NOME, VALOR FROM W JOIN T USING (ID) ORDER BY ID"),
              ElementsAre("Conceição|1234.567000", nome + "|NULL"));
}

// PostgreSQL drops the views over a column to widen it, and creates them again.
class ViewsOverAWidenedColumn : public SchemaRequests {};

TEST_P(ViewsOverAWidenedColumn, ComeBackWithTheirOwnerRightsCommentsAndOptions) {
  // Roles belong to the whole server and not to one database, so they may be there from an earlier
  // run, or another run may be creating them at the same moment. Both cases are passed over.
  Exec(
      "DO $$ BEGIN CREATE ROLE LEITOR; CREATE ROLE RELATORIO;"
      " EXCEPTION WHEN duplicate_object OR unique_violation THEN NULL; END $$");
  conv->CriarVisao("V", "SELECT ID, NOME FROM T WHERE ID > 0");
  conv->CriarVisao("W", "SELECT NOME FROM V");
  for (const char* sql :
       {"ALTER VIEW V SET (security_barrier = true, check_option = local)", "ALTER VIEW V OWNER TO LEITOR",
        "GRANT SELECT ON V TO RELATORIO", "GRANT UPDATE (NOME) ON V TO RELATORIO", "COMMENT ON VIEW V IS 'Os nomes'",
        "COMMENT ON COLUMN V.NOME IS 'd''água'", "GRANT SELECT ON W TO PUBLIC",
        // What a new view would get, and these never had.
        "ALTER DEFAULT PRIVILEGES GRANT SELECT ON TABLES TO RELATORIO"}) {
    Exec(sql);
  }
  // Reads each view's owner, rights, options and comment, and the rights and comments of its
  // columns, directly from PostgreSQL's catalogue. The names are in lower case because the server
  // folds unquoted names.
  const auto described = [&] {
    return Select(
        "SELECT relname, pg_get_userbyid(relowner), relacl::text, reloptions::text, obj_description(oid, 'pg_class'),"
        " (SELECT string_agg(attname || ' ' || attacl::text, ', ') FROM pg_attribute WHERE attrelid = c.oid),"
        " (SELECT string_agg(description, ', ') FROM pg_description WHERE objoid = c.oid AND objsubid > 0)"
        " FROM pg_class c WHERE relname IN ('v', 'w') ORDER BY 1");
  };
  const Lines before = described();
  // Fixes the starting point, so the comparison at the end cannot pass on empty answers. W has no
  // right for relatorio here, whereas a view created after the default privileges were changed
  // would gain one.
  ASSERT_THAT(before,
              ElementsAre("v|leitor|{leitor=arwdDxt/leitor,relatorio=r/leitor}|"
                          "{security_barrier=true,check_option=local}|Os nomes|nome {relatorio=w/leitor}|d'água",
                          "w|postgres|{postgres=arwdDxt/postgres,=r/postgres}|NULL|NULL|NULL|NULL"));
  conv->MudarTipoCampo("T", "NOME", ftString, 40);
  // W takes NOME from V and not from T, so the new width must have passed through both views.
  EXPECT_THAT(Schema("W"), Contains("NOME VARCHAR(40)"));
  EXPECT_EQ(described(), before);
}

// These tests query PostgreSQL's own catalogue and use its syntax, so they are given that server
// alone.
INSTANTIATE_TEST_SUITE_P(, ViewsOverAWidenedColumn, testing::Values(TTipoCon::PostgreSQL), ServerName());

TEST_P(SchemaRequests, ADroppedFieldTakesItsKeysAlong) {
  conv->CriarCONSTRAINTS("T", "FKT", "PAI", "PAI", "ID");
  // This key spans PAI and CONTA, so it has to go with PAI although its other field stays. The
  // index over CONTA alone must survive.
  conv->CriarCONSTRAINTSUnico("UNQT", "T", "PAI, CONTA");
  conv->CriarIndiceUnico("IXT", "T", Asc, "CONTA");
  conv->DeletarCampo("T", "PAI");
  EXPECT_FALSE(conv->CONSTRAINTSExiste("FKT"));
  EXPECT_FALSE(conv->CONSTRAINTSExiste("UNQT"));
  EXPECT_TRUE(conv->INDICEExiste("ixt"));
  conv->DeletarIndice("IXT");
  EXPECT_FALSE(conv->INDICEExiste("IXT"));
}

// On a database file the keys and indexes of a table go before its DROP, for the sake of a kill inside the DROP's
// commit (see KilledInADrop); together, so that a drop that another table's key refuses leaves all of them, and at
// the cost of one commit beside the mark's and the DROP's.
TEST_P(SchemaRequests, ADroppedTableKeepsEveryKeyWhenItCannotGoAndCostsThreeCommitsWhenItCan) {
  const auto keyed = [&](const std::string& table) {
    CriarTabela(*conv, table, {{"ID", ftInteger}, {"PAI", ftInteger}, {"NOME", ftString, 20}}, "ID");
    conv->CriarCONSTRAINTS(table, "FK" + table, "PAI", "PAI", "ID");
    conv->CriarCONSTRAINTSUnico("UNQ" + table, table, "NOME");
    conv->CriarIndice("IX" + table, table, Desc, "NOME");
  };
  keyed("K1");
  CriarTabela(*conv, "FILHO", {{"ID", ftInteger}, {"K", ftInteger}}, "ID");
  // This key points at K1, so K1 cannot be dropped while FILHO exists. The failed attempt must
  // leave K1's own keys and index in place too.
  conv->CriarCONSTRAINTS("FILHO", "FKFILHOK", "K", "K1", "ID");
  const Snapshot before = TakeSnapshot(*session);
  EXPECT_NE(ErrorOf([&] { conv->DeletarTabela("K1"); }), "");
  EXPECT_EQ(Differences(before, TakeSnapshot(*session)), "");

  conv->DeletarTabela("FILHO");
  keyed("K2");
  keyed("K3");
  // Reads Firebird's transaction counter. PostgreSQL gets 0, as the count is not checked there.
  const auto next = [&] {
    return OnFirebird() ? session->Query("SELECT MON$NEXT_TRANSACTION FROM MON$DATABASE").values.at(0).at(0).AsInteger()
                        : 0;
  };
  // The engine's own work takes a transaction in between now and then, so the least of three is the drop's.
  std::int64_t least = std::numeric_limits<std::int64_t>::max();
  for (const char* table : {"K1", "K2", "K3"}) {
    const std::int64_t first = next();
    conv->DeletarTabela(table);
    // Less the second query's own.
    least = std::min(least, next() - first - 1);
    EXPECT_FALSE(conv->TabelaCampoExiste(table));
  }
  if (OnFirebird()) {
    EXPECT_EQ(least, 3);
  }
}

TEST_P(SchemaRequests, AKeyNameOfAnotherTableIsLeftAlone) {
  CriarTabela(*conv, "UMATABELACOMNOMEDETRINTALETRAS", {{"PAI", ftInteger}}, "PAI");
  conv->CriarCONSTRAINTS("UMATABELACOMNOMEDETRINTALETRAS", "FKPAI", "PAI", "PAI", "ID");
  // The other table already holds the name FKPAI, and Firebird wants constraint names to be unique
  // in the whole database, so T needs its key under another name there. The second run must
  // recognise that key and not add one more.
  for (int run = 0; run < 2; ++run) conv->CriarCONSTRAINTS("T", "FKPAI", "PAI", "PAI", "ID");
  EXPECT_THAT(Schema("T"), Contains(HasSubstr("foreign")).Times(1));

  // The request gives the name first asked for and the table, and that must find T's own key while
  // the other table keeps the real FKPAI.
  conv->DeletarCONSTRAINTS("T", "FKPAI");
  EXPECT_THAT(Schema("T"), Not(Contains(HasSubstr("foreign"))));
  EXPECT_TRUE(conv->CONSTRAINTSExiste("FKPAI"));
}

TEST_P(SchemaRequests, TheCatalogueIsAskedAgainAfterEveryStatement) {
  session.reset();
  auto counted = std::make_unique<CountedLookups>(database->Connect());
  const int& lookups = counted->lookups;
  host::Session on(std::move(counted), GetParam());
  TnDMConvBase c(on);
  const auto hasX = [&] { return c.TabelaCampoExiste("T", "X"); };

  // The first question costs one lookup. The second asks for another field and writes the table in
  // lower case, yet is answered from the same reading, so the count stays at 1.
  EXPECT_FALSE(hasX());
  EXPECT_FALSE(c.TabelaCampoExiste("t", "Y"));
  EXPECT_EQ(lookups, 1);
  on.Execute("ALTER TABLE T ADD X INTEGER");
  EXPECT_TRUE(hasX());
  on.Begin();
  on.Execute("ALTER TABLE T DROP X");
  EXPECT_FALSE(hasX());
  // A rollback also has to discard what was read, since the reading made inside the transaction
  // says X is gone. With the statements before and after it, that makes lookups two to five.
  on.Rollback();
  EXPECT_TRUE(hasX());
  on.ChangeSchema({"ALTER TABLE T DROP X"});
  EXPECT_FALSE(hasX());
  EXPECT_EQ(lookups, 5);
}

TEST_P(SchemaRequests, WhatIsReadAheadIsWhatTheCatalogueSays) {
  using host::Reading;
  conv->CriarCONSTRAINTS("T", "FKT", "PAI", "PAI", "ID");
  conv->CriarIndice("IXT", "T", Desc, "NOME, ID");
  // The names vary in case and include a table that does not exist, because an empty answer must
  // be remembered like any other.
  const std::vector<std::pair<Reading, std::string_view>> readings = {
      {Reading::Columns, "T"},     {Reading::KeyNames, "t"}, {Reading::Columns, "PAI"},
      {Reading::KeyOwners, "IXT"}, {Reading::Keys, "T"},     {Reading::Columns, "NENHUMA"}};
  const auto read = [&](host::Session& on) {
    Lines lines;
    for (const host::Column& column : ReadColumns(on, "T")) lines.push_back(column.name + " " + column.type);
    for (const host::Key& key : ReadKeyNames(on, "t")) lines.push_back(key.name);
    lines.push_back(
        Format("%d columns in PAI, %d in NENHUMA", ReadColumns(on, "PAI").size(), ReadColumns(on, "NENHUMA").size()));
    for (const host::KeyOwner& owner : ReadKeyOwners(on, "IXT")) lines.push_back("IXT on " + owner.table);
    for (const host::Key& key : ReadKeys(on, "T")) lines.push_back(key.name + " " + host::Join(key.columns, ","));
    return lines;
  };
  // Read through the fixture's session without reading ahead, as the measure for the session that
  // does.
  const Lines expected = read(*session);

  auto counted = std::make_unique<CountedLookups>(database->Connect());
  const int& lookups = counted->lookups;
  host::Session on(std::move(counted), GetParam());
  ReadAhead(on, readings);
  EXPECT_EQ(read(on), expected);
  // Firebird cannot answer them together, and asks each when it is read.
  if (!OnFirebird()) {
    EXPECT_EQ(lookups, 0);
  }

  on.Execute("DROP INDEX IXT");
  // The index has gone since the first reading, so the old answers must not be used again.
  ReadAhead(on, readings);
  EXPECT_THAT(read(on), Not(Contains(HasSubstr("IXT"))));
}

TEST(ReadAhead, AFailureLeavesTheConnectionReady) {
  const auto database = Database::Empty(TTipoCon::PostgreSQL);
  const auto connection = database->Connect();
  // The second question fails, as 'um' is no integer, and a third is waiting behind it. Nothing of
  // the batch may remain to be mistaken for the answer to the next Lookup.
  const std::vector<host::Question> questions = {
      {"SELECT $1::int", "1"}, {"SELECT $1::int", "um"}, {"SELECT $1::text", "dois"}};
  EXPECT_THROW(connection->LookupAtOnce(questions), host::DatabaseError);
  EXPECT_THAT(Render(connection->Lookup("SELECT $1::text", "três")), ElementsAre("três"));

  // The same connection must still take a batch inside a transaction, commit it, and answer again
  // after being closed and reopened.
  connection->Begin();
  const std::vector<host::Question> answered = {{"SELECT $1::int", "1"}, {"SELECT $1::text", "dois"}};
  const auto answers = connection->LookupAtOnce(answered);
  ASSERT_TRUE(answers);
  EXPECT_THAT(Render(answers->at(0)), ElementsAre("1"));
  EXPECT_THAT(Render(answers->at(1)), ElementsAre("dois"));
  connection->Commit();
  connection->Close();
  connection->Reopen();
  EXPECT_THAT(Render(connection->Lookup("SELECT $1::text", "quatro")), ElementsAre("quatro"));
}

TEST_P(SchemaRequests, KeyNamesAreThoseOfTheKeys) {
  conv->CriarCONSTRAINTS("T", "FKT", "PAI", "PAI", "ID");
  conv->CriarCONSTRAINTSUnico("UNQT", "T", "PAI, CONTA");
  conv->CriarIndice("IXT", "T", Desc, "NOME, ID");
  conv->CriarIndiceUnico("UXT", "T", Asc, "CONTA");
  // Joins the kind to the name, so a reading with the right names but wrong kinds or another order
  // would differ.
  const auto names = [](const std::vector<host::Key>& keys) {
    Lines lines;
    for (const host::Key& key : keys) lines.push_back(key.name + " " + static_cast<char>(key.kind));
    return lines;
  };
  for (const char* table : {"T", "PAI", "AUSENTE"}) {
    EXPECT_EQ(names(host::ReadKeyNames(*session, table)), names(host::ReadKeys(*session, table))) << table;
  }
  // The primary key and the four created above make five. Without this count, two readings that
  // both came back empty would pass as equal.
  EXPECT_THAT(names(host::ReadKeyNames(*session, "T")), testing::SizeIs(5));
}

TEST_P(SchemaRequests, TriggersAreReplacedSwitchedAndDropped) {
  // Writes 0 and reads the field back, so the result tells which trigger ran: 0 for none, 1 for
  // the first version, 2 for its replacement.
  const auto touch = [&] {
    Exec("UPDATE T SET CONTA = 0 WHERE ID = 2");
    return Select("SELECT CONTA FROM T WHERE ID = 2").at(0);
  };
  conv->CriarTRIGGER("TBU", "T", Before, {OnUpdate}, Trigger("NEW.CONTA = 1"));
  conv->CriarTRIGGER("TBU", "T", Before, {OnInsert, OnUpdate}, Trigger("NEW.CONTA = 2"));
  EXPECT_EQ(touch(), "2");
  ControlaEstadoTrigger("T", "TBU", Inativa);
  EXPECT_EQ(touch(), "0");
  ControlaEstadoTrigger("T", "TBU", Ativa);
  EXPECT_EQ(touch(), "2");
  // TBU belongs to T, so naming PAI must leave it working. The same request for T, in lower case,
  // then removes it.
  conv->DeletarTRIGGER("TBU", "PAI");
  EXPECT_EQ(touch(), "2");
  conv->DeletarTRIGGER("TBU", "t");
  EXPECT_EQ(touch(), "0");
}

INSTANTIATE_TEST_SUITE_P(, SchemaRequests, RealServers(), ServerName());

}  // namespace
}  // namespace hublo::test
