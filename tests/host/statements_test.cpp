/*
 * Sends SQL through the conversion layer to real Firebird and PostgreSQL servers and compares what
 * comes back, as rows of text, with what each server should have kept. Tests of the Statements
 * fixture start from a table T with a single row and run once for each server, branching on
 * OnFirebird() where the two behave differently. They reach the same session by several ways,
 * through conv, through session and through the global functions and data modules, so a
 * transaction begun by one is seen by the others. The plain tests further down hold for one server
 * alone and use a bare connection, where the exact message or the number of transactions matters.
 */
#include <algorithm>
#include <cstdint>
#include <limits>

#include "framework/operacao_fiscal.h"
#include "tests/support/database_test.h"
#include "tests/support/interruption.h"
#include "tests/support/servers.h"
#include "tests/support/snapshot.h"

namespace hublo::test {
namespace {

using namespace std::chrono_literals;

class Statements : public DatabaseTest {
 protected:
  void SetUp() override {
    OpenEmpty();
    // NOME is required and PAI points back into T, so one table can provoke a null, a foreign key
    // and a duplicate key failure.
    CriarTabela(*conv, "T", {{"ID", ftInteger}, {"NOME", ftString, 60, NotNull}, {"PAI", ftInteger}, {"DATA", ftDate}},
                "ID");
    conv->CriarCONSTRAINTS("T", "FKT", "PAI", "T", "ID");
    Exec("INSERT INTO T VALUES (1, 'Importação', NULL, DATE '2021-03-17')");
  }

  // PAI and DATA stay null, so a repeated id is the only constraint of T that such a row can
  // break.
  static std::string Row(int id) { return Sql("INSERT INTO T (ID, NOME) VALUES (%s, 'x')", id); }
};

TEST_P(Statements, ValuesComeBackAsTheyWentIn) {
  const struct {
    Campo campo;
    Variant valor;
    const char* lido;
  } kCases[] = {
      {{"A", ftString, 50},
       "d'água ? :x ; % \\ {UCASE(a)} || $body$ – “é” ",
       "d'água ? :x ; % \\ {UCASE(a)} || $body$ – “é” "},
      {{"B", ftFMTBcd, 18}, 999999999999999999, "999999999999999999"},
      {{"C", ftFMTBcd, 14, 2}, Decimal{"-0.05"}, "-0.05"},
      {{"D", ftFloat}, 0.25, "0.25"},
      {{"E", ftDate}, "02/01/1900", "1900-01-02"},
      {{"F", ftTime}, Hora(9h + 5min + 120ms), "09:05:00.12"},
      {{"G", ftTimeStamp}, DataHora(std::chrono::local_days(2021y / 1 / 31) + 23h), "2021-01-31 23:00:00"},
      {{"H", ftFixedChar, 3}, "ç", "ç"},
      {{"I", ftMemo}, "ação\r\n", "ação\r\n"},
      {{"J", ftBlob}, "<a/>", "<a/>"},
      {{"K", ftString, 10}, 2021y / 1 / 1, "2021-01-01"},
      {{"L", ftSmallint}, "", "NULL"},
  };
  for (const auto& [campo, valor, lido] : kCases) {
    conv->CriarCampo("T", campo);
    TConvBlockCommand block({neKeyViolation});
    // A real escape stands in the same statement as the value: the one in the WHERE clause has to
    // be rewritten, while the {UCASE(a)} inside the text of the first case has to arrive
    // untouched.
    block.AddCommand(
        Format("UPDATE T SET %s = %s WHERE {UCASE(NOME)} <> ''", campo.nome, ValorParaSQL(valor, campo.tipo)));
    block.ExecutarCommands();
    EXPECT_THAT(Select(Format("SELECT %s FROM T", campo.nome)), ElementsAre(lido));
  }
  // The refusal comes from ValorParaSQL itself, so text that is no number never becomes part of a
  // statement for a numeric column.
  EXPECT_THROW(ValorParaSQL("1; DROP TABLE T", ftFMTBcd), Erro);
}

// Put straight after the minus sign, -5 would give 1--5, and two hyphens begin a comment in SQL.
// The result 6, from 1 - (-5), shows that the value was still read as an operand.
TEST_P(Statements, ANegativeNumberCannotBeginAComment) {
  const struct {
    Variant valor;
    TFieldType tipo;
    const char* lido;
  } kCases[] = {
      {-5, ftUnknown, "6"},     {-5, ftInteger, "6"}, {"-7", ftLargeint, "8"}, {Decimal{"-0.5"}, ftFMTBcd, "1.5"},
      {-0.25, ftFloat, "1.25"},
  };
  for (const auto& [valor, tipo, lido] : kCases) {
    EXPECT_THAT(Select(Format("SELECT 1-%s FROM T", ValorParaSQL(valor, tipo))), ElementsAre(lido)) << lido;
  }
}

TEST_P(Statements, ALockHeldElsewhereEndsTheWaitAsKindThree) {
  // The lock needs a second connection, since a transaction does not conflict with its own locks.
  // The update stays uncommitted until the Rollback at the end.
  host::Session other(database->Connect(), GetParam());
  other.Begin();
  other.Execute("UPDATE T SET NOME = 'outra' WHERE ID = 1");
  try {
    session->Execute("UPDATE T SET NOME = 'esta' WHERE ID = 1");
    ADD_FAILURE() << "the row was not locked";
  } catch (const host::DatabaseError& error) {
    // Classify needs the caught error itself, hence the try block in place of EXPECT_THROW.
    EXPECT_EQ(session->dialect.Classify(error), neLockConflict);
    EXPECT_THAT(error.what(), HasSubstr("another session holds the table"));
  }
  other.Rollback();
}

TEST_P(Statements, EscapesAreRewrittenAndNest) {
  // Commas, braces and doubled quotes inside a literal must not end an argument or an escape, as
  // in the second REPLACE. LOCATE counts from 1, so PORT is found at 3 in IMPORTAÇÃO. The date
  // case takes day 17 from 2021-03-17 and adds -17 + 1 = -16 days, which gives the first of the
  // month.
  const std::pair<const char*, const char*> kCases[] = {
      {"{UCASE(NOME)}", "IMPORTAÇÃO"},
      {"{LCASE({UCASE(NOME)})}", "importação"},
      {"{LEFT(NOME, 8)}", "Importaç"},
      {"{SUBSTRING(NOME, 8, 2)}", "çã"},
      {"{LOCATE('PORT', {UCASE(NOME)})}", "3"},
      {"{REPLACE(REPLACE({UCASE(NOME)},'Ç','C'),'Ã','A')}", "IMPORTACAO"},
      {"{REPLACE(NOME, 'ção', '),}''')}", "Importa),}'"},
      {"CAST({TIMESTAMPADD(DAY, - {EXTRACT(DAY, DATA)} + 1, DATA)} AS DATE)", "2021-03-01"},
      {"(SELECT {LIMIT(1)} X.ID FROM T X, T Y)", "1"},
  };
  for (const auto& [escape, expected] : kCases) {
    EXPECT_THAT(Select(Format("SELECT %s FROM T", escape)), ElementsAre(expected)) << escape;
  }
  EXPECT_THAT(ErrorOf([&] { Select("SELECT {SOUNDEX(NOME)} FROM T"); }), HasSubstr("unknown escape"));
}

TEST_P(Statements, OnlyTheNamedErrorsAreTolerated) {
  EmTransacao(*conv, [&] {
    conv->ExecutarSQL(Row(2), {neKeyViolation});
    conv->ExecutarSQL(Row(1), {neKeyViolation});
    conv->ExecutarSQL("DROP TABLE AUSENTE", {neObjectNotFound});
    // Row 3 has to go in after two tolerated failures in the same transaction. PostgreSQL refuses
    // further statements once one has failed, so tolerating an error must also bring the
    // transaction back to where it was before that statement.
    conv->ExecutarSQL(Row(3));
  });
  conv->ExecutarSQL(Row(1), {neKeyViolation});
  EXPECT_THAT(Select("SELECT ID FROM T ORDER BY 1"), ElementsAre("1", "2", "3"));

  // A missing parent is not a key violation, and a null in NOME is none of the three kinds either.
  // The missing table is tolerated for the DROP above but not for an UPDATE, which would otherwise
  // lose its work silently.
  for (const char* sql : {"UPDATE T SET PAI = 9", "UPDATE T SET NOME = NULL", "UPDATE AUSENTE SET A = 1"}) {
    EXPECT_THROW(ExecutarEmTransacao(*conv, sql, {neObjectNotFound, neKeyViolation, neLockConflict}), Erro) << sql;
  }
  EXPECT_THROW(conv->ExecutarSQL(Row(1)), Erro);
}

// A failure that the caller catches does not let the rest of the transaction pass for committed: on PostgreSQL the
// failure has cost the whole transaction, and the commit says so; on Firebird only the statement is undone.
TEST_P(Statements, ACommitAfterACaughtFailureKeepsOnlyWhatTheServerKept) {
  conv->StartTransaction();
  conv->ExecutarSQL(Row(2));
  EXPECT_THROW(conv->ExecutarSQL(Row(1)), Erro);
  if (OnFirebird()) {
    conv->Commit();
  } else {
    EXPECT_THAT(ErrorOf([&] { conv->Commit(); }), HasSubstr("the transaction had failed and was rolled back"));
    conv->RollBack();
  }
  const Lines kept = OnFirebird() ? Lines{"1", "2"} : Lines{"1"};
  EXPECT_EQ(Select("SELECT ID FROM T ORDER BY 1"), kept);
}

TEST_P(Statements, EverythingSharesOneTransaction) {
  // No StartTransaction precedes these two in the test, and they must pass without throwing.
  conv->Commit();
  conv->RollBack();
  conv->StartTransaction();
  ExecutarSQLDireto(Row(2));
  // Row 2 is not committed yet, so a count of 2 shows that the data module reads inside the
  // transaction that conv began.
  EXPECT_EQ(nDMSQLDataSet.PegarQtdRegistro("T", "ID"), 2);
  EXPECT_EQ(ExecutarSQL("SELECT ID FROM T ORDER BY ID").Last().FieldByName("id").AsInteger(), 2);
  EXPECT_THROW(conv->DeletarTabela("T"), Erro);
  // Begun on conv and undone through nDMConexao: if each had a transaction of its own, row 2 would
  // still be there.
  nDMConexao.RollBack();
  EXPECT_FALSE(nDMSQLDataSet.PegarTemRegistro("T", "ID", "ID = 2"));
}

TEST_P(Statements, ABlockGoesInBulkAndIsAllOrNothing) {
  const auto run = [&](TnDBErros tolerated) {
    TConvBlockCommand block(tolerated);
    // Counting down puts id 1, the only duplicate, at the very end, after 1199 rows that are good.
    // The run without tolerance must undo all of them.
    for (int id = 1200; id > 0; --id) block.AddCommandInsert(Row(id));
    block.ExecutarCommands();
  };
  EXPECT_THROW(run({}), Erro);
  EXPECT_THAT(Select("SELECT COUNT(*) FROM T"), ElementsAre("1"));

  const Trace trace = RunTraced(*database, [&](host::Session& /*current*/) { run({neKeyViolation}); });
  // 1200 inserts in at most 30 statements means 40 or more to a statement on average, so sending
  // them one by one, or falling back to that after the duplicate, would fail here.
  EXPECT_LE(trace.statements.size(), 30U);
  // The 1199 new rows and the first one make 1200. The new ones are all named 'x', so the minimum
  // also shows that the old row 1 was not overwritten.
  EXPECT_THAT(Select("SELECT COUNT(*), MIN(NOME) FROM T"), ElementsAre("1200|Importação"));
}

TEST_P(Statements, LookupsFindFreeCodes) {
  for (const int id : {2, 4}) Exec(Row(id));
  // With 1, 2 and 4 taken, the next code follows the highest and is 5, while the vacant code asked
  // for below 5 is the gap at 3. A condition that no row meets starts the next code at 1.
  EXPECT_EQ(nDMSQLDataSet.PegarProximoCodigo("T", "ID"), 5);
  EXPECT_EQ(nDMSQLDataSet.PegarProximoCodigoInt("T", "ID", "ID > 9"), 1);
  EXPECT_EQ(nDMSQLDataSet.PegarCodigoVago("T", "ID", "ID < 5"), 3);
  // The search starts at the condition's lower bound even where no row meets it: above 10 it gives
  // 11, from 4 on it passes the taken 4 to 5, and from 3 on it gives 3 itself.
  const std::pair<const char*, std::int64_t> kAboveABound[] = {{"ID > 10", 11}, {"ID >= 4", 5}, {"ID >= 3", 3}};
  for (const auto& [condicao, vago] : kAboveABound) {
    EXPECT_EQ(nDMSQLDataSet.PegarCodigoVago("T", "ID", condicao), vago) << condicao;
  }
  // Codes 1 and 2 are both taken and the condition allows nothing higher, so there is no code to
  // give.
  EXPECT_THROW(nDMSQLDataSet.PegarCodigoVago("T", "ID", "ID < 3"), Erro);
  EXPECT_TRUE(nDMSQLDataSet.PegarValorCampo("T", "NOME", "ID = 3").IsNull());
}

TEST_P(Statements, GeneratorsStartWhereToldAndNeverGoBack) {
  const auto next = [&](const char* generator) {
    // T must hold exactly one row here, because the generator advances once for each row selected.
    return Select(Sql("SELECT %s FROM T", GetGenCommand(generator))).at(0);
  };
  conv->CriarGENERATOR("G1");
  conv->CriarGENERATOR("G0", 0);
  // G1 starts at 1 by default, so setting it to 0 would be a step back and changes nothing: the
  // first value is still 1. G0 was created with 0 and gives 0.
  AtualizarSequence("G1", 0);
  EXPECT_EQ(next("G0"), "0");
  EXPECT_EQ(next("G1"), "1");
  AtualizarSequence("G1", 50);
  AtualizarSequence("G1", 20);
  // The name is matched whatever its case, and creating a generator that exists leaves its value
  // alone. Neither this 5 nor the 20 before it lowers the 50.
  conv->CriarGENERATOR("g1", 5);
  EXPECT_EQ(next("G1"), "50");
}

TEST_P(Statements, AStoredFiscalOperationIsKept) {
  OpenBefore(AfterSteps(1).Text());
  // The second pass repeats the same keys with another text. It must neither fail nor replace what
  // the first one stored, so "primeira" is expected in both tables.
  for (const char* text : {"primeira", "segunda"}) {
    EmTransacao(*conv, [&] {
      CriarOperacaoFis(*conv, {7, text, 16, LancaCfop | LancaOutraOpe});
      CriarOperacaoFisAjuste(*conv, {7, 1, 2, 2021y / 1 / 1, kSemFim, text, "SC"});
      CriarOperacaoFisOrdem(*conv, 7, kDesdeSempre, "layout", 1);
      CriarECFOperacaoFis(*conv, {kDesdeSempre, "v1", 7, text, "E", "", "A"});
    });
  }
  // The adjustment was stored with 2 as its last key value, so deleting with 3 must leave it;
  // otherwise the join below would find no row.
  ExcluirOperacaoFisAjuste(*conv, 7, 1, 3);
  EXPECT_THAT(Select("SELECT DESCROPERACAOFIS, LANCACFOP, LANCAOPECOMPL, LANCAOUTRAOPE, CODIGOAJUSTE FROM OPERACAOFIS"
                     " JOIN OPERACAOFISAJUSTE USING (CODIGOOPERACAOFIS) WHERE CODIGOOPERACAOFIS = 7"),
              ElementsAre("primeira|1|0|1|primeira"));
}

INSTANTIATE_TEST_SUITE_P(, Statements, RealServers(), ServerName());

// Ids that a commit cut short left pages for are stepped past once for each connection, not looked for before every
// table: a CREATE then takes its own transaction alone.
// The detail says which row, and the hint why: "Check free disk space." for a file that could not grow.
TEST(PostgreSqlErrors, KeepTheServersDetailAndHint) {
  const auto database = Database::Empty(TTipoCon::PostgreSQL);
  const auto connection = database->Connect();
  connection->Execute("CREATE TABLE T (ID INTEGER PRIMARY KEY)");
  connection->Execute("INSERT INTO T VALUES (1)");
  // The server's message comes first, then a semicolon and its detail. The unknown function below
  // has a hint in that place.
  EXPECT_THAT(ErrorOf([&] { connection->Execute("INSERT INTO T VALUES (1)"); }),
              HasSubstr("duplicate key value violates unique constraint \"t_pkey\"; Key (id)=(1) already exists."));
  EXPECT_THAT(ErrorOf([&] { connection->Query("SELECT NADA(1)"); }),
              HasSubstr("function nada(integer) does not exist; No function matches"));
}

// The BEGIN goes out with whatever comes first in the transaction, and so encloses it: a setting made for the
// transaction alone lasts until its end. What fails says its own words, a BEGIN that fails too.
TEST(PostgreSqlTransactions, BeginWithTheFirstCallEnclosesItAndFailuresAreTheirOwn) {
  const auto database = Database::Empty(TTipoCon::PostgreSQL);
  const auto connection = database->Connect();
  connection->Execute("CREATE TABLE T (ID INTEGER PRIMARY KEY)");
  connection->Execute("INSERT INTO T VALUES (1)");
  // The third argument of set_config makes the setting local to the transaction. Were the BEGIN
  // sent after this call, the setting would be gone by the time marked() asks for it.
  constexpr const char* kMark = "SELECT set_config('hublo.first', $1, true)";
  const auto marked = [&] { return Render(connection->Query("SELECT current_setting('hublo.first', true)")); };
  const std::pair<std::string, std::function<void(const std::string&)>> kFirstCalls[] = {
      {"Execute",
       [&](const std::string& mark) { connection->Execute(texto::StringReplace(kMark, "$1", "'" + mark + "'")); }},
      {"Query",
       [&](const std::string& mark) { connection->Query(texto::StringReplace(kMark, "$1", "'" + mark + "'")); }},
      {"Lookup", [&](const std::string& mark) { connection->Lookup(kMark, mark); }},
      {"LookupAtOnce",
       [&](const std::string& mark) {
         // The mark is the second question, so the BEGIN has to enclose the whole batch and not
         // just its first member.
         const std::vector<host::Question> questions = {{"SELECT $1::text", "um"}, {kMark, mark}};
         connection->LookupAtOnce(questions);
       }},
  };
  for (const auto& [first, call] : kFirstCalls) {
    connection->Begin();
    call(first);
    EXPECT_THAT(marked(), ElementsAre(first));
    connection->Rollback();
    EXPECT_THAT(marked(), Not(ElementsAre(first)));

    connection->Begin();
    EXPECT_THAT(ErrorOf([&] { connection->Execute("INSERT INTO T VALUES (1)"); }), HasSubstr("t_pkey")) << first;
    // This Begin, on a transaction that has already failed, is outside the try and must not throw.
    // The call after it gets 25P02, PostgreSQL's code for a statement in a failed transaction, and
    // not an error about the BEGIN.
    connection->Begin();
    try {
      call(first);
      ADD_FAILURE() << first << " ran in a failed transaction";
    } catch (const host::DatabaseError& error) {
      EXPECT_EQ(error.SqlState(), "25P02") << first;
    }
    connection->Rollback();
  }
  // A transaction with nothing in it must also close cleanly, and leave the connection fit for the
  // query that follows.
  connection->Begin();
  connection->Commit();
  EXPECT_THAT(Render(connection->Query("SELECT COUNT(*) FROM T")), ElementsAre("1"));
}

TEST(FirebirdTables, TakeOneTransactionEach) {
  const auto database = Database::Empty(TTipoCon::Firebird);
  const auto connection = database->Connect();
  // The engine's garbage collector takes transactions of its own for old record versions that nobody can still see,
  // and on a busy machine one can fall between the two readings. A transaction begun before the CREATEs keeps every
  // version that they replace, which leaves the collector nothing to do.
  const auto holder = database->Connect();
  holder->Begin();
  const auto next = [&] {
    return connection->Query("SELECT MON$NEXT_TRANSACTION FROM MON$DATABASE").values.at(0).at(0).AsInteger();
  };
  // T1 comes before the first reading, so that whatever a connection does just once, at its first
  // table, stays out of the difference.
  connection->Execute("CREATE TABLE T1 (A INTEGER)");
  const std::int64_t before = next();
  connection->Execute("CREATE TABLE T2 (A INTEGER)");
  // The CREATE's and the question's own.
  EXPECT_EQ(next() - before, 2);
}

// On a database file a dropped table is marked and loses its keys in commits of their own before its DROP, for the
// sake of a kill (see KilledInADrop). That goes by what the statement is, whatever its words.
TEST(FirebirdTables, AreDroppedByWhatTheStatementIsNotByItsWords) {
  const auto database = Database::Empty(TTipoCon::Firebird);
  const auto connection = database->Connect();
  const auto next = [&] {
    return connection->Query("SELECT MON$NEXT_TRANSACTION FROM MON$DATABASE").values.at(0).at(0).AsInteger();
  };
  // The engine's own work takes a transaction in between now and then, so the least of three is the drop's.
  std::int64_t least = std::numeric_limits<std::int64_t>::max();
  for (const char* table : {"T1", "T2", "T3"}) {
    connection->Execute(Format("CREATE TABLE %s (A INTEGER NOT NULL PRIMARY KEY)", table));
    const std::int64_t first = next();
    // The leading comment and the double space would defeat a search for DROP TABLE at the start
    // of the text; the kind and the table name are passed beside it.
    connection->Execute({Format("/* %s */\nDROP  TABLE %s", table, table), host::StatementKind::DropTable, table});
    // Less the second query's own.
    least = std::min(least, next() - first - 1);
  }
  // One transaction for the mark, one for the keys and one for the DROP itself.
  EXPECT_EQ(least, 3);
}

class LostConnection : public DatabaseTest {};

TEST_P(LostConnection, IsReopenedExceptInsideATransaction) {
  database = Database::Empty(GetParam());
  const auto url = host::ParseUrl(
      OnFirebird() ? Format("firebird://SYSDBA@127.0.0.1:%d/%s", FirebirdPort(), database->name) : database->Url());
  host::Session other(url);
  const auto cut = [&] {
    // Both statements spare the connection that runs them, which is why other is a session of its
    // own. The 5000 makes PostgreSQL wait up to that many milliseconds for each backend to end, so
    // the next call meets a connection already gone.
    other.Execute(OnFirebird() ? "DELETE FROM MON$ATTACHMENTS WHERE MON$ATTACHMENT_ID <> CURRENT_CONNECTION"
                               : "SELECT pg_terminate_backend(pid, 5000) FROM pg_stat_activity"
                                 " WHERE datname = current_database() AND pid <> pg_backend_pid()");
  };
  conv.emplace(session.emplace(url));
  CriarTabela(*conv, "T", {{"ID", ftInteger}}, "ID");

  conv->StartTransaction();
  Exec("INSERT INTO T VALUES (1)");
  cut();
  // Reconnecting here would drop the insert without a word, so it is refused while the transaction
  // is open, and so is the commit. Only after RollBack can Reconectar succeed.
  EXPECT_THROW(conv->Reconectar(), Erro);
  EXPECT_THROW(conv->Commit(), Erro);
  conv->RollBack();

  conv->Reconectar();
  EXPECT_TRUE(conv->TabelaCampoExiste("T", "ID"));
  EXPECT_THAT(Select("SELECT ID FROM T"), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, LostConnection, RealServers(), ServerName());

}  // namespace
}  // namespace hublo::test
