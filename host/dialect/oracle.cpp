#include "framework/util.h"
#include "host/dialect/dialect.h"
#include "host/values/text.h"

namespace hublo::host {
namespace {

constexpr const char* kObjects = R"(
SELECT DECODE(OBJECT_TYPE, 'TABLE', 'T', 'VIEW', 'V', 'TRIGGER', 'R', 'G'), OBJECT_NAME FROM USER_OBJECTS
 WHERE OBJECT_TYPE IN ('TABLE', 'VIEW', 'TRIGGER', 'SEQUENCE') AND OBJECT_NAME NOT LIKE 'BIN$%')";

constexpr const char* kColumns = R"(
SELECT C.COLUMN_NAME,
       CASE WHEN C.DATA_TYPE IN ('VARCHAR2', 'CHAR') THEN C.DATA_TYPE || '(' || C.CHAR_LENGTH || ' CHAR)'
            WHEN C.DATA_TYPE = 'NUMBER' AND C.DATA_PRECISION IS NOT NULL
              THEN 'NUMBER(' || C.DATA_PRECISION || ',' || C.DATA_SCALE || ')'
            WHEN C.DATA_TYPE = 'TIMESTAMP(6)' THEN 'TIMESTAMP'
            ELSE C.DATA_TYPE END,
       DECODE(C.NULLABLE, 'N', 1, 0),
       (SELECT COUNT(*) FROM USER_CONS_COLUMNS M
         WHERE M.TABLE_NAME = C.TABLE_NAME AND M.COLUMN_NAME = C.COLUMN_NAME AND M.CONSTRAINT_NAME LIKE 'NOTFILLED%')
  FROM USER_TAB_COLUMNS C
 WHERE C.TABLE_NAME = ?
 ORDER BY C.COLUMN_ID)";

constexpr const char* kKeys = R"(
SELECT K.CONSTRAINT_NAME, DECODE(K.CONSTRAINT_TYPE, 'R', 'F', K.CONSTRAINT_TYPE), C.COLUMN_NAME, 0, P.TABLE_NAME,
       P.COLUMN_NAME, DECODE(K.DELETE_RULE, 'CASCADE', 1, 0), 0, C.POSITION
  FROM USER_CONSTRAINTS K
  JOIN USER_CONS_COLUMNS C ON C.CONSTRAINT_NAME = K.CONSTRAINT_NAME
  LEFT JOIN USER_CONS_COLUMNS P ON P.CONSTRAINT_NAME = K.R_CONSTRAINT_NAME AND P.POSITION = C.POSITION
 WHERE K.TABLE_NAME = ? AND K.CONSTRAINT_TYPE IN ('P', 'U', 'R')
UNION ALL
SELECT I.INDEX_NAME, DECODE(I.UNIQUENESS, 'UNIQUE', 'X', 'I'), C.COLUMN_NAME, DECODE(C.DESCEND, 'DESC', 1, 0), NULL,
       NULL, 0, 0, C.COLUMN_POSITION
  FROM USER_INDEXES I
  JOIN USER_IND_COLUMNS C ON C.INDEX_NAME = I.INDEX_NAME
 WHERE I.TABLE_NAME = ? AND NOT EXISTS (SELECT 1 FROM USER_CONSTRAINTS K WHERE K.CONSTRAINT_NAME = I.INDEX_NAME)
 ORDER BY 1, 9)";

constexpr const char* kOwners = R"(
SELECT TABLE_NAME, DECODE(CONSTRAINT_TYPE, 'R', 'F', CONSTRAINT_TYPE) FROM USER_CONSTRAINTS WHERE CONSTRAINT_NAME = ?
UNION ALL
SELECT I.TABLE_NAME, DECODE(I.UNIQUENESS, 'UNIQUE', 'X', 'I') FROM USER_INDEXES I
 WHERE I.INDEX_NAME = ? AND NOT EXISTS (SELECT 1 FROM USER_CONSTRAINTS K WHERE K.CONSTRAINT_NAME = I.INDEX_NAME))";

// A schema user may not use DBMS_LOCK, but may set its session's CLIENT_INFO and read V$SESSION. So an upgrade marks
// its session, which the server forgets with the session, and looks for the mark on the other sessions of the same
// user. Of two that mark at once, the lower session keeps its mark, as Traits::claim says.
constexpr const char* kMarkClaim = R"(
BEGIN
  DBMS_APPLICATION_INFO.SET_CLIENT_INFO('HUBLODB_UPGRADE');
  FOR EARLIER IN (SELECT SID FROM V$SESSION WHERE USERNAME = USER AND CLIENT_INFO = 'HUBLODB_UPGRADE'
                   AND SID < TO_NUMBER(SYS_CONTEXT('USERENV', 'SID'))) LOOP
    DBMS_APPLICATION_INFO.SET_CLIENT_INFO(NULL);
  END LOOP;
END;)";

// Its own mark too: the block above may have let it go for a session that ended since.
constexpr const char* kClaim = R"(
SELECT CASE WHEN SYS_CONTEXT('USERENV', 'CLIENT_INFO') = 'HUBLODB_UPGRADE' AND NOT EXISTS (SELECT 1 FROM V$SESSION
  WHERE USERNAME = USER AND CLIENT_INFO = 'HUBLODB_UPGRADE' AND SID <> TO_NUMBER(SYS_CONTEXT('USERENV', 'SID')))
  THEN 1 ELSE 0 END FROM DUAL)";

// Oracle joins a NULL as an empty text.
constexpr const char* kClaimHolders = R"(
SELECT 'session ' || SID || ' of ' || USERNAME || NVL2(MACHINE, ' from ' || MACHINE, NULL)
    || NVL2(PROGRAM, ', ' || PROGRAM, NULL) || NVL2(PROCESS, ' (process ' || PROCESS || ')', NULL)
  FROM V$SESSION WHERE USERNAME = USER AND CLIENT_INFO = 'HUBLODB_UPGRADE'
   AND SID <> TO_NUMBER(SYS_CONTEXT('USERENV', 'SID')) ORDER BY SID)";

constexpr std::string_view kReservedWords =
    " ACCESS ADD ALL ALTER AND ANY AS ASC AUDIT BETWEEN BY CHAR CHECK CLUSTER COLUMN COLUMN_VALUE COMMENT COMPRESS"
    " CONNECT CONSTRAINT CREATE CURRENT DATE DECIMAL DEFAULT DELETE DESC DISTINCT DROP ELSE EXCLUSIVE EXISTS FILE"
    " FLOAT FOR FROM GRANT GROUP HAVING IDENTIFIED IMMEDIATE IN INCREMENT INDEX INITIAL INSERT INTEGER INTERSECT"
    " INTO IS LEVEL LIKE LOCK LONG MAXEXTENTS MINUS MLSLABEL MODE MODIFY NESTED_TABLE_ID NOAUDIT NOCOMPRESS NOT"
    " NOWAIT NULL NUMBER OF OFFLINE ON ONLINE OPTION OR ORDER PARTITION PCTFREE PRIMARY PRIOR PUBLIC RAW RENAME"
    " RESOURCE REVOKE ROW ROWID ROWNUM ROWS SELECT SESSION SET SHARE SIZE SMALLINT START SUCCESSFUL SYNONYM SYSDATE"
    " TABLE THEN TO TRIGGER UID UNION UNIQUE UPDATE USER VALIDATE VALUES VARCHAR VARCHAR2 VIEW WHENEVER WHERE WITH ";

Traits OracleTraits() {
  return {
      .server = TTipoCon::Oracle,
      .maxNameLength = 30,
      .emptyTextIsNull = true,
      // ORA-02267, and CHAR and VARCHAR2 compare without blank padding, so that 'A' would not find 'A '.
      .keysTieOneTextFamily = true,
      .sessionSetup = {"ALTER SESSION SET NLS_NUMERIC_CHARACTERS = '.,' NLS_DATE_FORMAT = 'YYYY-MM-DD'"},
      .markClaim = kMarkClaim,
      .claim = kClaim,
      .claimHolders = kClaimHolders,
      // Integers come after ftFMTBcd, so that the catalogue's NUMBER(10,0) is read as what it is.
      .types = {{ftString, "VARCHAR2(%d CHAR)"},
                {ftFixedChar, "CHAR(%d CHAR)"},
                {ftFMTBcd, "NUMBER(%d,%d)"},
                {ftSmallint, "NUMBER(5,0)"},
                {ftInteger, "NUMBER(10,0)"},
                {ftLargeint, "NUMBER(19,0)"},
                {ftFloat, "FLOAT"},
                {ftDate, "DATE"},
                {ftTimeStamp, "TIMESTAMP"},
                {ftTime, "TIMESTAMP"},
                {ftMemo, "CLOB"},
                {ftBlob, "BLOB"}},
      .escapes = {{"UCASE", "UPPER(%s)"},
                  {"LCASE", "LOWER(%s)"},
                  {"LEFT", "SUBSTR(%s, 1, %s)"},
                  {"SUBSTRING", "SUBSTR(%s, %s, %s)"},
                  {"LOCATE", "INSTR(%1:s, %0:s)"},
                  {"REPLACE", "REPLACE(%s, %s, %s)"},
                  {"EXTRACT", "EXTRACT(%s FROM %s)"},
                  {"TIMESTAMPADD", "(%2:s + NUMTODSINTERVAL(%1:s, '%0:s'))"},
                  {"TIMESTAMPADD MONTH", "ADD_MONTHS(%2:s, %1:s)"},
                  {"TIMESTAMPADD YEAR", "ADD_MONTHS(%2:s, (%1:s) * 12)"}},
      .length = "LENGTH(%s)",
      .fromNoTable = " FROM DUAL",
      .nextValue = "%s.NEXTVAL",
      // Values are drawn, because altering the sequence would commit the open transaction.
      .advanceGenerator = "DECLARE V NUMBER; BEGIN LOOP V := %s.NEXTVAL; EXIT WHEN V >= %d - 1; END LOOP; END;",
      .catalogue = {kObjects, kColumns, kKeys, kOwners},
  };
}

/// Trigger bodies come in the form that all servers share: led by AS, with a bare NEW and OLD, and with an empty
/// comment behind each semicolon.
std::string ToPlSql(std::string_view body) {
  body = Trim(body);
  if (EqualsIgnoreCase(Trim(body.substr(0, 3)), "AS")) body = Trim(body.substr(2));
  std::string text = ReplaceAll(std::string(body), "/**/", "");
  bool quoted = false;
  for (std::size_t i = 1; i < text.size(); ++i) {
    if (text[i] == '\'') quoted = !quoted;
    const std::string word = ToUpper(std::string_view(text).substr(i, 4));
    const bool startsWord = std::string_view(" \t\r\n(,=<>+-*/|").find(text[i - 1]) != std::string_view::npos;
    if (!quoted && startsWord && (word == "NEW." || word == "OLD.")) text.insert(i++, ":");
  }
  return text;
}

class Oracle final : public Dialect {
 public:
  Oracle() : Dialect(OracleTraits()) {}

  bool IsPlainName(std::string_view stored) const override {
    return stored.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_") == std::string_view::npos &&
           stored.find_first_not_of("0123456789_") == 0 &&
           kReservedWords.find(Format(" %s ", stored)) == std::string_view::npos;
  }

  // There is no type for a time of day; it is kept on the application's zero date.
  std::string TemporalLiteral(TFieldType kind, std::string_view iso) const override {
    return Dialect::TemporalLiteral(kind, kind == ftTime ? Format("1899-12-30 %s", iso) : iso);
  }

  std::string Limit(std::string_view select, std::string_view rows) const override {
    return Format("%s FETCH FIRST %s ROWS ONLY", select, rows);
  }

  std::string Block(std::span<const std::string> statements, TnDBErros tolerated) const override {
    const auto* each =
        tolerated.Contem(neKeyViolation) ? "BEGIN %s\n; EXCEPTION WHEN DUP_VAL_ON_INDEX THEN NULL; END;\n" : "%s\n;";
    return "BEGIN\n" + Each(statements, each) + "END;";
  }

  std::optional<TnDBErro> Classify(const DatabaseError& error) const override {
    if (error.HasCode({1})) return neKeyViolation;
    // resource busy, deadlock, wait timed out
    if (error.HasCode({54, 60, 30006})) return neLockConflict;
    // column, table or view, index, sequence, constraint, other object, trigger
    if (error.HasCode({904, 942, 1418, 2289, 2443, 4043, 4080})) return neObjectNotFound;
    return std::nullopt;
  }

  // Every DDL statement commits, so the mark must be part of the ADD itself: a check that always holds.
  Statements AddColumn(std::string_view table, const Column& column) const override {
    Statements statements = Dialect::AddColumn(table, column);
    if (column.pending) {
      statements[0].sql += Format(" CONSTRAINT %0:s CHECK (%1:s IS NULL OR %1:s IS NOT NULL)",
                                  PendingMark(table, column.name), column.name);
    }
    return statements;
  }

  Statements ClearPending(std::string_view table, std::string_view column) const override {
    return {OfTable(table, Format("ALTER TABLE %s DROP CONSTRAINT %s", table, PendingMark(table, column)))};
  }

  Statement AlterNullability(std::string_view table, const Column& column) const override {
    return OfTable(table,
                   Format("ALTER TABLE %s MODIFY %s %s", table, column.name, column.notNull ? "NOT NULL" : "NULL"));
  }

  // A column with values turns from CHAR into VARCHAR2, or back, only at the size that it has; its size changes after.
  Statements AlterType(std::string_view table, const Column& column, const ColumnType& from, const ColumnType& to,
                       std::string_view /*source*/) const override {
    if (!from.FitsIn(to)) return {};
    const auto modify = [&](const ColumnType& type) {
      return OfTable(table, Format("ALTER TABLE %s MODIFY %s %s", table, column.name, TypeName(type)));
    };
    if (from.IsText() && from.kind != to.kind && from.size != to.size)
      return {modify({to.kind, from.size}), modify(to)};
    return {modify(to)};
  }

  // The server runs a block to its end even when its client is killed.
  Statement ReplaceColumn(std::string_view table, std::string_view column, std::string_view copy) const override {
    return OfTable(table, Format("BEGIN EXECUTE IMMEDIATE %s; EXECUTE IMMEDIATE %s; END;",
                                 Quoted(DropColumn(table, column).sql, '\''),
                                 Quoted(RenameColumn(table, copy, column).sql, '\'')));
  }

  // Oracle has no ON UPDATE rule.
  Statement CreateKey(std::string_view table, const Key& key, bool nullable) const override {
    Key supported = key;
    supported.cascadesUpdate = false;
    return Dialect::CreateKey(table, supported, nullable);
  }

  Statement DropKey(std::string_view table, const Key& key) const override {
    const bool hasIndex = key.kind == KeyKind::Primary || key.kind == KeyKind::Unique;
    return OfTable(table, Dialect::DropKey(table, key).sql + (hasIndex ? " DROP INDEX" : ""));
  }

  Statements CreateGenerator(std::string_view name, std::int64_t first) const override {
    return {Format("CREATE SEQUENCE %s MINVALUE 0 START WITH %d NOCACHE", name, first)};
  }

  Statements CreateTrigger(const Trigger& trigger) const override {
    return {Format("CREATE OR REPLACE TRIGGER %s %s ON %s FOR EACH ROW\n%s", trigger.name, FiringClause(trigger),
                   trigger.table, ToPlSql(trigger.body))};
  }

  Statement SwitchTrigger(std::string_view name, std::string_view /*table*/, bool on) const override {
    return Format("ALTER TRIGGER %s %s", name, on ? "ENABLE" : "DISABLE");
  }

 private:
  std::string PendingMark(std::string_view table, std::string_view column) const {
    return Derive("NOTFILLED", Stored(table) + "." + Stored(column));
  }
};

}  // namespace

const Dialect& OracleDialect() {
  static const Oracle kDialect;
  return kDialect;
}

}  // namespace hublo::host
