#include <ibase.h>

#include "framework/util.h"
#include "host/dialect/dialect.h"
#include "host/dialect/firebird_marks.h"
#include "host/values/text.h"

namespace hublo::host {
namespace {

std::string PendingLiteral() {
  return Quoted(firebird::kPendingMark, '\'');
}

constexpr const char* kObjects = R"(
SELECT IIF(RDB$VIEW_BLR IS NULL, 'T', 'V'), RDB$RELATION_NAME FROM RDB$RELATIONS WHERE RDB$SYSTEM_FLAG = 0
UNION ALL SELECT 'R', RDB$TRIGGER_NAME FROM RDB$TRIGGERS WHERE RDB$SYSTEM_FLAG = 0
UNION ALL SELECT 'G', RDB$GENERATOR_NAME FROM RDB$GENERATORS WHERE RDB$SYSTEM_FLAG = 0)";

constexpr const char* kColumns = R"(
SELECT C.RDB$FIELD_NAME,
       TRIM(CASE
         WHEN F.RDB$FIELD_TYPE IN (7, 8, 16) AND F.RDB$FIELD_SUB_TYPE > 0
           THEN 'NUMERIC(' || F.RDB$FIELD_PRECISION || ',' || (-F.RDB$FIELD_SCALE) || ')'
         WHEN F.RDB$FIELD_TYPE = 261 THEN IIF(F.RDB$FIELD_SUB_TYPE = 1, 'BLOB SUB_TYPE TEXT', 'BLOB SUB_TYPE BINARY')
         ELSE DECODE(F.RDB$FIELD_TYPE, 7, 'SMALLINT', 8, 'INTEGER', 16, 'BIGINT', 10, 'FLOAT', 27, 'DOUBLE PRECISION',
                     12, 'DATE', 13, 'TIME', 35, 'TIMESTAMP', 23, 'BOOLEAN',
                     14, 'CHAR(' || F.RDB$CHARACTER_LENGTH || ')', 37, 'VARCHAR(' || F.RDB$CHARACTER_LENGTH || ')')
       END),
       IIF(C.RDB$NULL_FLAG = 1 OR F.RDB$NULL_FLAG = 1, 1, 0),
       IIF(C.RDB$DESCRIPTION = %s, 1, 0)
  FROM RDB$RELATION_FIELDS C
  LEFT JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = C.RDB$FIELD_SOURCE
 WHERE C.RDB$RELATION_NAME = CAST(? AS VARCHAR(128))
 ORDER BY C.RDB$FIELD_POSITION)";

// Every key has an index, so the indexes lead to all of them.
constexpr const char* kKeys = R"(
SELECT COALESCE(C.RDB$CONSTRAINT_NAME, I.RDB$INDEX_NAME),
       COALESCE(LEFT(C.RDB$CONSTRAINT_TYPE, 1), IIF(I.RDB$UNIQUE_FLAG = 1, 'X', 'I')),
       S.RDB$FIELD_NAME, I.RDB$INDEX_TYPE, P.RDB$RELATION_NAME, PS.RDB$FIELD_NAME,
       IIF(R.RDB$DELETE_RULE = 'CASCADE', 1, 0), IIF(R.RDB$UPDATE_RULE = 'CASCADE', 1, 0)
  FROM RDB$INDICES I
  LEFT JOIN RDB$INDEX_SEGMENTS S ON S.RDB$INDEX_NAME = I.RDB$INDEX_NAME
  LEFT JOIN RDB$RELATION_CONSTRAINTS C ON C.RDB$INDEX_NAME = I.RDB$INDEX_NAME
  LEFT JOIN RDB$REF_CONSTRAINTS R ON R.RDB$CONSTRAINT_NAME = C.RDB$CONSTRAINT_NAME
  LEFT JOIN RDB$INDICES P ON P.RDB$INDEX_NAME = I.RDB$FOREIGN_KEY
  LEFT JOIN RDB$INDEX_SEGMENTS PS
    ON PS.RDB$INDEX_NAME = P.RDB$INDEX_NAME AND PS.RDB$FIELD_POSITION = S.RDB$FIELD_POSITION
 WHERE I.RDB$RELATION_NAME = CAST(? AS VARCHAR(128))
 ORDER BY 1, S.RDB$FIELD_POSITION)";

constexpr const char* kOwners = R"(
SELECT RDB$RELATION_NAME, LEFT(RDB$CONSTRAINT_TYPE, 1) FROM RDB$RELATION_CONSTRAINTS
 WHERE RDB$CONSTRAINT_NAME = CAST(? AS VARCHAR(128))
UNION ALL
SELECT I.RDB$RELATION_NAME, IIF(I.RDB$UNIQUE_FLAG = 1, 'X', 'I') FROM RDB$INDICES I
 WHERE I.RDB$INDEX_NAME = CAST(? AS VARCHAR(128))
   AND NOT EXISTS (SELECT 1 FROM RDB$RELATION_CONSTRAINTS C WHERE C.RDB$INDEX_NAME = I.RDB$INDEX_NAME))";

constexpr const char* kTriggers = R"(
SELECT RDB$TRIGGER_NAME FROM RDB$TRIGGERS
 WHERE RDB$RELATION_NAME = CAST(? AS VARCHAR(128)) AND COALESCE(RDB$SYSTEM_FLAG, 0) = 0)";

// A trigger's type numbers its phase and up to three actions, two bits each from bit 1 on; 2 is an update.
constexpr const char* kUpdateTriggers = R"(
SELECT RDB$TRIGGER_NAME FROM RDB$TRIGGERS
 WHERE RDB$RELATION_NAME = CAST(? AS VARCHAR(128)) AND COALESCE(RDB$SYSTEM_FLAG, 0) = 0 AND RDB$TRIGGER_INACTIVE = 0
   AND 2 IN (BIN_AND(BIN_SHR(RDB$TRIGGER_TYPE + 1, 1), 3), BIN_AND(BIN_SHR(RDB$TRIGGER_TYPE + 1, 3), 3),
             BIN_AND(BIN_SHR(RDB$TRIGGER_TYPE + 1, 5), 3)))";

constexpr const char* kNotes = R"(
SELECT RDB$FIELD_NAME, SUBSTRING(RDB$DESCRIPTION FROM %d) FROM RDB$RELATION_FIELDS
 WHERE RDB$RELATION_NAME = CAST(? AS VARCHAR(128)) AND RDB$DESCRIPTION STARTING WITH %s)";

// Firebird writes 16 digits, padded with zeros: 1.2345 is 1.234500000000000 and 1e20 is 1.000000000000000e+20.
constexpr const char* kFloatText = R"(IIF(POSITION('.' IN CAST(%0:s AS VARCHAR(60))) = 0, CAST(%0:s AS VARCHAR(60)),
TRIM(TRAILING '.' FROM TRIM(TRAILING '0' FROM
  LEFT(CAST(%0:s AS VARCHAR(60)), POSITION('e' IN CAST(%0:s AS VARCHAR(60)) || 'e') - 1)))
|| SUBSTRING(CAST(%0:s AS VARCHAR(60)) FROM POSITION('e' IN CAST(%0:s AS VARCHAR(60)) || 'e'))))";

constexpr const char* kReaders = R"(
SELECT DISTINCT RDB$DEPENDENT_NAME, RDB$FIELD_NAME FROM RDB$DEPENDENCIES
 WHERE RDB$DEPENDED_ON_NAME = CAST(? AS VARCHAR(128)) AND RDB$DEPENDED_ON_TYPE = 0 AND RDB$FIELD_NAME IS NOT NULL)";

// The server has no lock that a session holds without a transaction, and an open transaction would keep back the old
// rows that the steps' new keys and NOT NULLs must not meet. So an upgrade marks its attachment with a variable of
// the session, which the server forgets with the attachment, and looks for the mark on the others; the monitoring
// tables show the marks of all attachments to SYSDBA and the database's owner, and to anyone else those of the same
// user. Of two that mark at once, the lower attachment keeps its mark, as Traits::claim says.
constexpr const char* kClaim = R"(
EXECUTE BLOCK RETURNS (GRANTED INTEGER) AS
  DECLARE DONE INTEGER;
BEGIN
  DONE = RDB$SET_CONTEXT('USER_SESSION', 'HUBLODB_UPGRADE', 'claimed');
  GRANTED = 1;
  IF (EXISTS (SELECT 1 FROM MON$CONTEXT_VARIABLES WHERE MON$VARIABLE_NAME = 'HUBLODB_UPGRADE'
              AND MON$ATTACHMENT_ID <> CURRENT_CONNECTION)) THEN GRANTED = 0;
  IF (EXISTS (SELECT 1 FROM MON$CONTEXT_VARIABLES WHERE MON$VARIABLE_NAME = 'HUBLODB_UPGRADE'
              AND MON$ATTACHMENT_ID < CURRENT_CONNECTION)) THEN
    DONE = RDB$SET_CONTEXT('USER_SESSION', 'HUBLODB_UPGRADE', NULL);
  SUSPEND;
END)";

/// Who the attachment A is, in the server's words.
constexpr const char* kAttachment =
    "'attachment ' || A.MON$ATTACHMENT_ID || ' of ' || TRIM(A.MON$USER) || COALESCE(' from ' || A.MON$REMOTE_ADDRESS, '')"
    " || COALESCE(', ' || A.MON$REMOTE_PROCESS, '') || COALESCE(' (process ' || A.MON$REMOTE_PID || ')', '')";

constexpr const char* kClaimHolders =
    "SELECT %s FROM MON$ATTACHMENTS A WHERE A.MON$ATTACHMENT_ID <> CURRENT_CONNECTION AND EXISTS (SELECT 1 FROM"
    " MON$CONTEXT_VARIABLES V WHERE V.MON$ATTACHMENT_ID = A.MON$ATTACHMENT_ID AND V.MON$VARIABLE_NAME ="
    " 'HUBLODB_UPGRADE') ORDER BY A.MON$ATTACHMENT_ID";

// A read-only read-committed transaction needs no old rows, and the server keeps none for it. The monitoring tables'
// time is the server's own, as CURRENT_TIMESTAMP is.
constexpr const char* kTransactionsElsewhere =
    "SELECT %s, DATEDIFF(SECOND FROM MIN(T.MON$TIMESTAMP) TO CURRENT_TIMESTAMP) FROM MON$ATTACHMENTS A"
    " JOIN MON$TRANSACTIONS T ON T.MON$ATTACHMENT_ID = A.MON$ATTACHMENT_ID"
    " WHERE A.MON$ATTACHMENT_ID <> CURRENT_CONNECTION AND A.MON$SYSTEM_FLAG = 0"
    " AND NOT (T.MON$READ_ONLY = 1 AND T.MON$ISOLATION_MODE IN (2, 3))"
    " GROUP BY A.MON$ATTACHMENT_ID, A.MON$USER, A.MON$REMOTE_ADDRESS, A.MON$REMOTE_PROCESS, A.MON$REMOTE_PID"
    " ORDER BY 2 DESC";

// SYSDBA, the database's owner and a user who logs in with the role RDB$ADMIN see every attachment in the monitoring
// tables, and anyone else only those of the same user.
constexpr const char* kClaimsUnseen =
    "SELECT IIF(CURRENT_USER = 'SYSDBA' OR CURRENT_ROLE = 'RDB$ADMIN' OR CURRENT_USER = TRIM(MON$OWNER), NULL,"
    " 'SYSDBA or the database''s owner, ' || TRIM(MON$OWNER)) FROM MON$DATABASE";

Traits FirebirdTraits() {
  static const std::string kHolders = Format(kClaimHolders, kAttachment);
  static const std::string kClaimant =
      Format("SELECT %s FROM MON$ATTACHMENTS A WHERE A.MON$ATTACHMENT_ID = CURRENT_CONNECTION", kAttachment);
  static const std::string kOpenElsewhere = Format(kTransactionsElsewhere, kAttachment);
  return {
      .server = TTipoCon::Firebird,
      .maxNameLength = 31,
      .refusedNotNullLingers = true,
      // A block may open 255 table contexts, and one statement takes several.
      .statementsPerBlock = 40,
      .claim = kClaim,
      .claimHolders = kHolders,
      .claimant = kClaimant,
      .claimsUnseen = kClaimsUnseen,
      .transactionsElsewhere = kOpenElsewhere,
      .types = {{ftString, "VARCHAR(%d)"},
                {ftFixedChar, "CHAR(%d)"},
                {ftSmallint, "SMALLINT"},
                {ftInteger, "INTEGER"},
                {ftLargeint, "BIGINT"},
                {ftFMTBcd, "NUMERIC(%d,%d)"},
                {ftFloat, "DOUBLE PRECISION"},
                {ftDate, "DATE"},
                {ftTime, "TIME"},
                {ftTimeStamp, "TIMESTAMP"},
                {ftMemo, "BLOB SUB_TYPE TEXT"},
                {ftBlob, "BLOB SUB_TYPE BINARY"}},
      .escapes = {{"UCASE", "UPPER(%s)"},
                  {"LCASE", "LOWER(%s)"},
                  {"LEFT", "LEFT(%s, %s)"},
                  {"SUBSTRING", "SUBSTRING(%s FROM %s FOR %s)"},
                  {"LOCATE", "POSITION(%s IN %s)"},
                  {"REPLACE", "REPLACE(%s, %s, %s)"},
                  {"EXTRACT", "EXTRACT(%s FROM %s)"},
                  {"TIMESTAMPADD", "DATEADD(%s, %s, %s)"}},
      .length = "CHAR_LENGTH(%s)",
      // Firebird reads d/m/yyyy month first, and d.m.yyyy day first.
      .dayFirstDate = "REPLACE(%s, '/', '.')",
      .floatText = kFloatText,
      .secondDecimals = 4,
      .fromNoTable = " FROM RDB$DATABASE",
      .nextValue = "GEN_ID(%s, 1)",
      .advanceGenerator =
          "EXECUTE BLOCK AS DECLARE V BIGINT; BEGIN V = GEN_ID(%0:s, MAXVALUE(0, %1:d - 1 - GEN_ID(%0:s, 0))); END",
      .catalogue = {kObjects, Format(kColumns, PendingLiteral()), kKeys, kOwners, kTriggers, kReaders, kUpdateTriggers,
                    Format(kNotes, firebird::kNotePrefix.size() + 1, Quoted(firebird::kNotePrefix, '\''))},
  };
}

class Firebird final : public Dialect {
 public:
  Firebird() : Dialect(FirebirdTraits()) {}

  std::string Limit(std::string_view select, std::string_view rows) const override {
    return AfterSelect(select, Format("FIRST %s", rows));
  }

  std::string Block(std::span<const std::string> statements, TnDBErros tolerated) const override {
    const auto* each = tolerated.Contem(neKeyViolation)
                           ? "BEGIN %s\n; WHEN GDSCODE unique_key_violation, GDSCODE no_dup DO BEGIN END END\n"
                           : "%s\n;";
    return "EXECUTE BLOCK AS BEGIN\n" + Each(statements, each) + "END";
  }

  std::optional<TnDBErro> Classify(const DatabaseError& error) const override {
    if (error.HasCode({isc_unique_key_violation, isc_no_dup})) return neKeyViolation;
    if (error.HasCode({isc_lock_conflict, isc_lock_timeout, isc_deadlock, isc_update_conflict, isc_obj_in_use})) {
      return neLockConflict;
    }
    // Each kind of object has a code of its own for being absent, and most of them have no name.
    const std::string_view message = error.what();
    const auto says = [&](std::string_view words) { return message.find(words) != std::string_view::npos; };
    if (error.HasCode({isc_no_meta_update}) && (says("not found") || says("does not exist") || says("not defined"))) {
      return neObjectNotFound;
    }
    return std::nullopt;
  }

  Statements AddColumn(std::string_view table, const Column& column) const override {
    Statements statements = Dialect::AddColumn(table, column);
    if (column.pending) statements.push_back(Comment(table, column.name, PendingLiteral()));
    return statements;
  }

  Statements ClearPending(std::string_view table, std::string_view column) const override {
    return {Comment(table, column, "NULL")};
  }

  Statement DropColumn(std::string_view table, std::string_view column) const override {
    return OfTable(table, Format("ALTER TABLE %s DROP %s", table, column));
  }

  Statement RenameColumn(std::string_view table, std::string_view column, std::string_view to) const override {
    return OfTable(table, Format("ALTER TABLE %s ALTER COLUMN %s TO %s", table, column, to));
  }

  Statements MoveColumn(std::string_view table, std::string_view column, std::size_t position) const override {
    return {OfTable(table, Format("ALTER TABLE %s ALTER COLUMN %s POSITION %d", table, column, position))};
  }

  // Stored records are converted only when they are read, so only a change that cannot fail then is made in place.
  Statements AlterType(std::string_view table, const Column& column, const ColumnType& from, const ColumnType& to,
                       std::string_view /*source*/) const override {
    if (!from.FitsIn(to)) return {};
    return {OfTable(table, Format("ALTER TABLE %s ALTER COLUMN %s TYPE %s", table, column.name, column.type))};
  }

  // In a comment, which goes with the column and is committed with the statements around it.
  Statements NoteColumn(std::string_view table, std::string_view column, std::string_view note) const override {
    if (note.empty()) return {Comment(table, column, "NULL")};
    return {Comment(table, column, Quoted(std::string(firebird::kNotePrefix) + std::string(note), '\''))};
  }

  Statement ReplaceColumn(std::string_view table, std::string_view column, std::string_view copy) const override {
    return OfTable(table, Format("ALTER TABLE %0:s DROP %1:s, ALTER COLUMN %2:s TO %1:s", table, column, copy));
  }

  Statement CreateKey(std::string_view table, const Key& key, bool nullable) const override {
    if (!key.descending) return Dialect::CreateKey(table, key, nullable);
    return OfTable(table,
                   Format("CREATE %sDESCENDING INDEX %s ON %s (%s)", key.kind == KeyKind::UniqueIndex ? "UNIQUE " : "",
                          key.name, table, Join(key.columns, ", ")));
  }

  // Firebird 3 hands out the value after START WITH first.
  Statements CreateGenerator(std::string_view name, std::int64_t first) const override {
    return {Format("CREATE SEQUENCE %s START WITH %d", name, first - 1)};
  }

  Statements CreateTrigger(const Trigger& trigger) const override {
    return {Format("CREATE OR ALTER TRIGGER %s FOR %s ACTIVE %s POSITION 0\n%s", trigger.name, trigger.table,
                   FiringClause(trigger), trigger.body)};
  }

  Statement SwitchTrigger(std::string_view name, std::string_view /*table*/, bool on) const override {
    return Format("ALTER TRIGGER %s %s", name, on ? "ACTIVE" : "INACTIVE");
  }

 private:
  static Statement Comment(std::string_view table, std::string_view column, std::string_view comment) {
    return OfTable(table, Format("COMMENT ON COLUMN %s.%s IS %s", table, column, comment));
  }
};

}  // namespace

const Dialect& FirebirdDialect() {
  static const Firebird kDialect;
  return kDialect;
}

}  // namespace hublo::host
