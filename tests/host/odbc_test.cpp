// Oracle and SQL Server: their SQL through the recording connection, and the ODBC connection against PostgreSQL.

#include "tests/support/database_test.h"
#include "tests/support/recording.h"
#include "tests/support/servers.h"
#include "tests/support/snapshot.h"

namespace hublo::test {
namespace {

struct DialectCase {
  std::function<void(TnDMConvBase&)> request;
  Lines oracle;
  Lines sqlServer;
};

// Each request works on what the ones before it left.
const DialectCase kDialectCases[] = {
    {[](auto& c) {
       CriarTabela(c, "T", {{"ID", ftInteger}, {"NOME", ftString, 20}, {"QUANDO", ftTimeStamp}}, "ID");
     },
     {"CREATE TABLE T (ID NUMBER(10,0) NOT NULL, NOME VARCHAR2(20 CHAR), QUANDO TIMESTAMP, CONSTRAINT PKT PRIMARY KEY (ID))"},
     {"CREATE TABLE T (ID INT NOT NULL, NOME VARCHAR(20), QUANDO DATETIME2, CONSTRAINT PKT PRIMARY KEY (ID))"}},
    {[](auto& c) {
       c.CriarCampo("T", {"PAI", ftInteger, NotNull}, Posicao{1}, "UPDATE T SET PAI = ID");
     },
     {"ALTER TABLE T ADD PAI NUMBER(10,0) CONSTRAINT NOTFILLED_9703BB54 CHECK (PAI IS NULL OR PAI IS NOT NULL)",
      "BEGIN", "UPDATE T SET PAI = ID", "ALTER TABLE T MODIFY PAI NOT NULL",
      "ALTER TABLE T DROP CONSTRAINT NOTFILLED_9703BB54", "COMMIT"},
     {"BEGIN", "ALTER TABLE T ADD PAI INT", "UPDATE T SET PAI = ID", "ALTER TABLE T ALTER COLUMN PAI INT NOT NULL",
      "COMMIT"}},
    {[](auto& c) { c.MudarTipoCampo("T", "NOME", ftString, 40); },
     {"ALTER TABLE T MODIFY NOME VARCHAR2(40 CHAR)"},
     {"ALTER TABLE T ALTER COLUMN NOME VARCHAR(40) NULL"}},
    {[](auto& c) { c.MudarNomeCampo("T", "NOME", "TITULO"); },
     {"ALTER TABLE T RENAME COLUMN NOME TO TITULO"},
     {"EXEC sp_rename 'T.NOME', 'TITULO', 'COLUMN'"}},
    {[](auto& c) { c.CriarCONSTRAINTS("T", "FKT", "PAI", "T", "ID", NoAction, Cascade); },
     {"ALTER TABLE T ADD CONSTRAINT FKT FOREIGN KEY (PAI) REFERENCES T (ID)"},
     {"ALTER TABLE T ADD CONSTRAINT FKT FOREIGN KEY (PAI) REFERENCES T (ID) ON UPDATE CASCADE"}},
    // SQL Server refuses to alter a column that a key holds.
    {[](auto& c) { c.MudarNotNullCampo("T", "PAI", Nullable); },
     {"ALTER TABLE T MODIFY PAI NULL"},
     {"BEGIN", "ALTER TABLE T DROP CONSTRAINT \"FKT\"", "ALTER TABLE T ALTER COLUMN PAI INT NULL",
      "ALTER TABLE T ADD CONSTRAINT FKT FOREIGN KEY (PAI) REFERENCES T (ID) ON UPDATE CASCADE", "COMMIT"}},
    {[](auto& c) { c.CriarCONSTRAINTSUnico("UNQT", "T", "TITULO"); },
     {"ALTER TABLE T ADD CONSTRAINT UNQT UNIQUE (TITULO)"},
     {"CREATE UNIQUE INDEX UNQT ON T (TITULO) WHERE TITULO IS NOT NULL"}},
    {[](auto& c) { c.DeletarCONSTRAINTSUnico("UNQT", "T"); },
     {"ALTER TABLE T DROP CONSTRAINT \"UNQT\" DROP INDEX"},
     {"DROP INDEX \"UNQT\" ON T"}},
    {[](auto& c) { c.MudarNotNullCampo("T", "TITULO", NotNull, ""); },
     {"BEGIN", "UPDATE T SET TITULO = ' ' WHERE TITULO IS NULL", "ALTER TABLE T MODIFY TITULO NOT NULL", "COMMIT"},
     {"BEGIN", "UPDATE T SET TITULO = '' WHERE TITULO IS NULL",
      "ALTER TABLE T ALTER COLUMN TITULO VARCHAR(40) NOT NULL", "COMMIT"}},
    {[](auto& c) { c.CriarGENERATOR("G", 0); },
     {"CREATE SEQUENCE G MINVALUE 0 START WITH 0 NOCACHE"},
     {"CREATE SEQUENCE G AS BIGINT MINVALUE 0 START WITH 0"}},
    {[](auto& c) {
       c.ExecutarSQL(Sql("UPDATE T SET ID = %s, QUANDO = {TIMESTAMPADD(MONTH, {LOCATE('a', TITULO)}, %s)}",
                         GetGenCommand("G"), 2021y / 1 / 31));
     },
     {"UPDATE T SET ID = G.NEXTVAL, QUANDO = ADD_MONTHS(DATE '2021-01-31', INSTR(TITULO, 'a'))"},
     {"UPDATE T SET ID = NEXT VALUE FOR G, QUANDO = DATEADD(MONTH, CHARINDEX('a', TITULO), CAST('2021-01-31' AS DATE))"}},
    {[](auto& c) { c.ExecutarSQL("SELECT DISTINCT ID FROM T ORDER BY ID{LIMIT(1)}"); },
     {"SELECT DISTINCT ID FROM T ORDER BY ID FETCH FIRST 1 ROWS ONLY"},
     {"SELECT DISTINCT TOP 1 ID FROM T ORDER BY ID"}},
};

class RecordedDialect : public testing::TestWithParam<TTipoCon> {
 protected:
  bool OnOracle() const { return GetParam() == TTipoCon::Oracle; }
  Recording recording{GetParam()};
};

TEST_P(RecordedDialect, WritesTheServersOwnSql) {
  for (const auto& [request, oracle, sqlServer] : kDialectCases) {
    recording.connection.sent.clear();
    request(recording.conv);
    EXPECT_EQ(recording.connection.sent, OnOracle() ? oracle : sqlServer);
  }
}

TEST_P(RecordedDialect, ToleratesADuplicateButNotAMissingParent) {
  const auto fails = [&](std::int64_t code) {
    recording.connection.answer = [=](const std::string&) -> host::Rows {
      throw host::DatabaseError("x", "23000", {code});
    };
    return !ErrorOf([&] { Inserir(recording.conv, "T", {{"ID", 1}}); }).empty();
  };
  EXPECT_FALSE(fails(OnOracle() ? 1 : 2627));
  EXPECT_TRUE(fails(OnOracle() ? 2291 : 547));
}

INSTANTIATE_TEST_SUITE_P(, RecordedDialect, testing::Values(TTipoCon::Oracle, TTipoCon::SqlServer), ServerName());

TEST(SqlServerForeignKey, GoesWithoutACascadeThatTheServerRefuses) {
  Recording recording(TTipoCon::SqlServer);
  CriarTabela(recording.conv, "T", {{"ID", ftInteger}, {"PAI", ftInteger}}, "ID");
  recording.connection.answer = [](const std::string& sql) {
    if (sql.ends_with("CASCADE")) throw host::DatabaseError("multiple cascade paths", "42000", {1785, 1750});
    return host::Rows{};
  };
  recording.conv.CriarCONSTRAINTS("T", "FKT", "PAI", "T", "ID", Cascade);
  EXPECT_EQ(recording.connection.sent.back(), "ALTER TABLE T ADD CONSTRAINT FKT FOREIGN KEY (PAI) REFERENCES T (ID)");
}

// A filled CHAR column becomes VARCHAR2 only at its size, and a key ties CHAR only to CHAR: the column that refers to a
// VARCHAR2 one becomes VARCHAR2 first. A repetition finds nothing left to do.
TEST(OracleText, ChangesFamilyAtItsSizeAndTakesThatOfTheColumnItRefersTo) {
  Recording oracle(TTipoCon::Oracle);
  CriarTabela(oracle.conv, "P", {{"SIGLA", ftString, 2}}, "SIGLA");
  CriarTabela(oracle.conv, "T", {{"ID", ftInteger}, {"ATIVO", ftFixedChar, 1}, {"UF", ftFixedChar, 2, NotNull}},
              "ID, UF");
  for (const bool again : {false, true}) {
    oracle.connection.sent.clear();
    oracle.conv.MudarTipoCampo("T", "ATIVO", ftString, 2);
    oracle.conv.CriarCONSTRAINTS("T", "FKTP", "UF", "P", "SIGLA");
    if (again) {
      EXPECT_THAT(oracle.connection.sent, testing::IsEmpty());
    } else {
      EXPECT_THAT(oracle.connection.sent,
                  ElementsAre("BEGIN", "ALTER TABLE T MODIFY ATIVO VARCHAR2(1 CHAR)",
                              "ALTER TABLE T MODIFY ATIVO VARCHAR2(2 CHAR)", "COMMIT",
                              "ALTER TABLE T MODIFY UF VARCHAR2(2 CHAR)",
                              "ALTER TABLE T ADD CONSTRAINT FKTP FOREIGN KEY (UF) REFERENCES P (SIGLA)"));
    }
  }
}

TEST(OracleTrigger, GetsAValidBody) {
  Recording recording(TTipoCon::Oracle);
  recording.conv.CriarTRIGGER("TBI", "T", Before, {OnInsert},
                              "AS\r\nBEGIN IF (NEW.A = 'x NEW.A') THEN RENEW.B := :NEW.B;/**/ END IF; END;");
  EXPECT_EQ(recording.connection.sent.back(),
            "CREATE OR REPLACE TRIGGER TBI BEFORE INSERT ON T FOR EACH ROW\n"
            "BEGIN IF (:NEW.A = 'x NEW.A') THEN RENEW.B := :NEW.B; END IF; END;");
}

TEST(OdbcConnection, CarriesTextsValuesTransactionsAndErrors) {
  const auto database = Database::Empty(TTipoCon::PostgreSQL);
  const auto odbc = host::Connect(
      host::ParseUrl(Format("oracle:Driver={PostgreSQL Unicode};Server=127.0.0.1;Port=%d;Database=%s;UID=postgres",
                            PostgreSqlPort(), database->name)));
  const std::string longText = "– “ç” ? {fn x}" + std::string(5000, 'x');

  odbc->Execute("CREATE TABLE T (ID NUMERIC(18) PRIMARY KEY, TEXTO TEXT, DIA DATE, BYTES BYTEA)");
  odbc->Execute("DELETE FROM T");
  odbc->Begin();
  odbc->Execute(Format("INSERT INTO T VALUES (999999999999999999, '%s', DATE '2021-01-31', 'abc')", longText));
  odbc->Commit();
  odbc->Begin();
  odbc->Execute("DELETE FROM T");
  odbc->Reopen();
  EXPECT_TRUE(odbc->IsAlive());

  EXPECT_THAT(Render(odbc->Query("SELECT T.*, NULL FROM T")),
              ElementsAre("999999999999999999|" + longText + "|2021-01-31|abc|NULL"));
  EXPECT_THAT(Render(odbc->Lookup("SELECT ? || ?", "ã")), ElementsAre("ãã"));
  EXPECT_THAT([&] { odbc->Execute("INSERT INTO T (ID) SELECT ID FROM T"); },
              testing::Throws<host::DatabaseError>(testing::Property(&host::DatabaseError::SqlState, "23505")));
}

// The password goes to the driver as a key of its own, whatever braces and semicolons it holds.
TEST(OdbcConnection, LogsInWithAPasswordThatLooksLikeMoreKeys) {
  const auto database = Database::Empty(TTipoCon::PostgreSQL);
  const std::string password = "a}};b};UID=postgres;PWD={c";
  database->Connect()->Execute(Format("DROP ROLE IF EXISTS chaves; CREATE ROLE chaves LOGIN PASSWORD '%s'", password));
  host::DatabaseUrl url =
      host::ParseUrl(Format("sqlserver:Driver={PostgreSQL Unicode};Server=127.0.0.1;Port=%d;Database=%s;UID=chaves",
                            PostgreSqlPort(), database->name));
  url.password = password;
  EXPECT_THAT(Render(host::Connect(url)->Query("SELECT current_user")), ElementsAre("chaves"));
  database->Connect()->Execute("DROP ROLE chaves");
}

// Oracle reports a trigger that does not compile as a success with a warning. PostgreSQL stands in for it here: its
// warning carries Oracle's text, and a table holds the errors as Oracle's dictionary would.
TEST(OdbcConnection, TakesACompilationErrorForAFailureAndAWarningForNone) {
  const auto database = Database::Empty(TTipoCon::PostgreSQL);
  const auto odbc = host::Connect(
      host::ParseUrl(Format("oracle:Driver={PostgreSQL Unicode};Server=127.0.0.1;Port=%d;Database=%s;UID=postgres",
                            PostgreSqlPort(), database->name)));
  odbc->Execute("DO $$ BEGIN RAISE WARNING 'only a warning'; END $$");
  odbc->Execute("CREATE TABLE USER_ERRORS (NAME TEXT, SEQUENCE INT, LINE INT, POSITION INT, TEXT TEXT)");
  odbc->Execute("INSERT INTO USER_ERRORS VALUES ('TBI', 1, 3, 5, 'PLS-00103: Encountered the symbol \"END\"')");
  odbc->Execute(
      "CREATE FUNCTION COMPILE() RETURNS INT LANGUAGE plpgsql AS $$ BEGIN RAISE WARNING 'ORA-24344: success with "
      "compilation error'; RETURN 1; END $$");
  EXPECT_THAT([&] { odbc->Execute("CREATE TABLE TBI AS SELECT COMPILE()"); },
              testing::ThrowsMessage<host::DatabaseError>(
                  AllOf(HasSubstr("ORA-24344"), HasSubstr("3:5 PLS-00103: Encountered the symbol \"END\""))));
}

}  // namespace
}  // namespace hublo::test
