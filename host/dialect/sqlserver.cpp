/*
 * Gives the host its SQL Server dialect, built like a set of templates plus exceptions.
 * SqlServerTraits collects the catalogue queries, the upgrade lock and the spellings of types and
 * functions, and the SqlServer class passes them to its Dialect base. The overrides cover what
 * differs in structure: row limits, TRY blocks, column changes, filtered unique indexes and
 * triggers. Some depend on each other: Block needs the XACT_ABORT setting of the session setup,
 * and CreateKey can turn a unique key into an index, which HasUniqueKeysAsIndexes announces.
 */
#include <regex>

#include "framework/util.h"
#include "host/dialect/dialect.h"
#include "host/values/text.h"

namespace hublo::host {
namespace {

// The ELSE stands for sequences alone, since the WHERE lets only four types through.
constexpr const char* kObjects = R"(
SELECT CASE type WHEN 'U' THEN 'T' WHEN 'V' THEN 'V' WHEN 'TR' THEN 'R' ELSE 'G' END, name FROM sys.objects
 WHERE type IN ('U', 'V', 'TR', 'SO') AND is_ms_shipped = 0)";

// max_length counts bytes, so an nvarchar of 40 characters is stored as 80 and has to be halved;
// -1 stands for MAX and is tested before that. Joining on system_type_id gives the base type even
// where the column was declared with an alias type.
constexpr const char* kColumns = R"(
SELECT c.name,
       UPPER(t.name) + CASE
         WHEN t.name IN ('varchar', 'char', 'varbinary')
           THEN '(' + IIF(c.max_length < 0, 'MAX', CAST(c.max_length AS VARCHAR(10))) + ')'
         WHEN t.name IN ('nvarchar', 'nchar')
           THEN '(' + IIF(c.max_length < 0, 'MAX', CAST(c.max_length / 2 AS VARCHAR(10))) + ')'
         WHEN t.name IN ('numeric', 'decimal') THEN CONCAT('(', c.precision, ',', c.scale, ')')
         ELSE '' END,
       1 - c.is_nullable, 0
  FROM sys.columns c
  JOIN sys.types t ON t.user_type_id = c.system_type_id
 WHERE c.object_id = OBJECT_ID(QUOTENAME(?))
 ORDER BY c.column_id)";

// The table name is bound twice, once for each half. The ninth column serves only the ordering, as
// a UNION can be sorted only by what it selects. Included columns have key_ordinal 0 and are left
// out. Referential action 1 is CASCADE.
constexpr const char* kKeys = R"(
SELECT i.name,
       CASE WHEN i.is_primary_key = 1 THEN 'P' WHEN i.is_unique_constraint = 1 THEN 'U' WHEN i.is_unique = 1 THEN 'X'
            ELSE 'I' END,
       COL_NAME(c.object_id, c.column_id), CAST(c.is_descending_key AS INT), NULL, NULL, 0, 0, c.key_ordinal
  FROM sys.indexes i
  JOIN sys.index_columns c ON c.object_id = i.object_id AND c.index_id = i.index_id AND c.key_ordinal > 0
 WHERE i.object_id = OBJECT_ID(QUOTENAME(?))
UNION ALL
SELECT f.name, 'F', COL_NAME(c.parent_object_id, c.parent_column_id), 0, OBJECT_NAME(c.referenced_object_id),
       COL_NAME(c.referenced_object_id, c.referenced_column_id), IIF(f.delete_referential_action = 1, 1, 0),
       IIF(f.update_referential_action = 1, 1, 0), c.constraint_column_id
  FROM sys.foreign_keys f
  JOIN sys.foreign_key_columns c ON c.constraint_object_id = f.object_id
 WHERE f.parent_object_id = OBJECT_ID(QUOTENAME(?))
 ORDER BY 1, 9)";

// The first letter of the type is already the KeyKind letter: PK gives P, UQ gives U and F stays
// F. Indexes behind such constraints are skipped in the second half, as the first has reported
// them. The name is bound twice.
constexpr const char* kOwners = R"(
SELECT OBJECT_NAME(parent_object_id), LEFT(type, 1) FROM sys.objects WHERE name = ? AND type IN ('PK', 'UQ', 'F')
UNION ALL
SELECT OBJECT_NAME(object_id), IIF(is_unique = 1, 'X', 'I') FROM sys.indexes
 WHERE name = ? AND is_primary_key = 0 AND is_unique_constraint = 0)";

// An application lock of the session, which the server lets go when the session ends. It is taken without waiting,
// so that the wait is the caller's, which names the holder.
constexpr const char* kClaim = R"(
DECLARE @granted INT;
EXEC @granted = sp_getapplock @Resource = N'HUBLODB_UPGRADE', @LockMode = 'Exclusive', @LockOwner = 'Session',
  @LockTimeout = 0;
SELECT IIF(@granted >= 0, 1, 0))";

// The server shows other sessions' locks only to a login with VIEW SERVER STATE.
constexpr const char* kClaimHolders = R"(
IF HAS_PERMS_BY_NAME(NULL, NULL, 'VIEW SERVER STATE') = 1
  SELECT 'session ' + CAST(l.request_session_id AS VARCHAR(10)) + ISNULL(' of ' + s.login_name, '')
       + ISNULL(' from ' + s.host_name, '') + ISNULL(', ' + NULLIF(s.program_name, ''), '')
       + ISNULL(' (process ' + CAST(s.host_process_id AS VARCHAR(10)) + ')', '')
    FROM sys.dm_tran_locks l LEFT JOIN sys.dm_exec_sessions s ON s.session_id = l.request_session_id
   WHERE l.resource_type = 'APPLICATION' AND l.resource_database_id = DB_ID() AND l.request_owner_type = 'SESSION'
     AND l.resource_description LIKE '%HUBLODB[_]UPGRADE%' AND l.request_session_id <> @@SPID
   ORDER BY l.request_session_id
ELSE
  SELECT 'another session (only a login with VIEW SERVER STATE sees which)')";

// The lock texts work together: kClaim answers 1 when sp_getapplock returns 0 or more, and
// kClaimHolders looks for the same resource name, with [_] because a bare underscore in LIKE
// matches any character.
Traits SqlServerTraits() {
  // The catalogue is filled by position, so the four queries must keep the order in which its
  // fields are declared. advanceGenerator only moves forward: with a current value of 7, advancing
  // to 10 restarts the sequence at 10, and advancing to 5 does nothing.
  return {
      .server = TTipoCon::SqlServer,
      .maxNameLength = 128,
      .fillsInSameTransaction = true,
      // With XACT_ABORT on, a tolerated duplicate would doom the transaction.
      .sessionSetup = {"SET NOCOUNT ON; SET XACT_ABORT OFF; SET QUOTED_IDENTIFIER ON; SET DATEFORMAT ymd"},
      .claim = kClaim,
      .claimHolders = kClaimHolders,
      .types = {{ftString, "VARCHAR(%d)"},
                {ftFixedChar, "CHAR(%d)"},
                {ftSmallint, "SMALLINT"},
                {ftInteger, "INT"},
                {ftLargeint, "BIGINT"},
                {ftFMTBcd, "NUMERIC(%d,%d)"},
                {ftFloat, "FLOAT"},
                {ftDate, "DATE"},
                {ftTime, "TIME"},
                {ftTimeStamp, "DATETIME2"},
                {ftMemo, "VARCHAR(MAX)"},
                {ftBlob, "VARBINARY(MAX)"}},
      .escapes = {{"UCASE", "UPPER(%s)"},
                  {"LCASE", "LOWER(%s)"},
                  {"LEFT", "LEFT(%s, %s)"},
                  {"SUBSTRING", "SUBSTRING(%s, %s, %s)"},
                  {"LOCATE", "CHARINDEX(%s, %s)"},
                  {"REPLACE", "REPLACE(%s, %s, %s)"},
                  {"EXTRACT", "DATEPART(%s, %s)"},
                  {"TIMESTAMPADD", "DATEADD(%s, %s, %s)"}},
      .length = "LEN(%s)",
      .nextValue = "NEXT VALUE FOR %s",
      .advanceGenerator =
          "IF (SELECT CAST(current_value AS BIGINT) FROM sys.sequences WHERE name = '%0:s') < %1:d ALTER SEQUENCE %0:s RESTART WITH %1:d",
      .catalogue = {kObjects, kColumns, kKeys, kOwners},
  };
}

// Overrides only where SQL Server needs another statement; several methods wrap the base version
// and adjust its text.
class SqlServer final : public Dialect {
 public:
  SqlServer() : Dialect(SqlServerTraits()) {}

  // The type is built from its kind alone, which is enough because the temporal type names take no
  // size.
  std::string TemporalLiteral(TFieldType kind, std::string_view iso) const override {
    return Format("CAST('%s' AS %s)", iso, TypeName({kind}));
  }

  // TOP belongs at the start of the select, but after DISTINCT. With 5 rows, SELECT DISTINCT CITY
  // first becomes SELECT TOP 5 DISTINCT CITY and then SELECT DISTINCT TOP 5 CITY.
  std::string Limit(std::string_view select, std::string_view rows) const override {
    // The row count must be written without blanks, since \S+ stops at the first one. The pattern
    // is compiled once.
    static const std::regex kTopBeforeDistinct(R"((TOP \S+)\s+(DISTINCT)\b)", std::regex::icase);
    return std::regex_replace(AfterSelect(select, Format("TOP %s", rows)), kTopBeforeDistinct, "$2 $1");
  }

  // Without TRY the server would carry on after a statement that failed.
  std::string Block(std::span<const std::string> statements, TnDBErros tolerated) const override {
    // The inner TRY swallows only the two duplicate-key errors and throws all others on. Of the
    // tolerated kinds, only neKeyViolation changes the block.
    const auto* each =
        tolerated.Contem(neKeyViolation)
            ? "BEGIN TRY %s\n; END TRY BEGIN CATCH IF ERROR_NUMBER() NOT IN (2601, 2627) THROW; END CATCH;\n"
            : "%s\n;";
    // The outer CATCH throws the error again, so the statements after the failed one are skipped
    // and the caller still learns of it.
    return "BEGIN TRY\n" + Each(statements, each) + "END TRY BEGIN CATCH THROW; END CATCH";
  }

  // The server refuses a MERGE that no semicolon ends (Msg 10713).
  std::string Alone(std::string statement) const override {
    // Only the first five characters are compared, so MERGE must open the statement, with no blank
    // or comment before it.
    if (EqualsIgnoreCase(std::string_view(statement).substr(0, 5), "MERGE")) statement += ';';
    return statement;
  }

  // The groups are tried from top to bottom, and the first that matches decides.
  std::optional<TnDBErro> Classify(const DatabaseError& error) const override {
    // in a unique index, in a key
    if (error.HasCode({2601, 2627})) return neKeyViolation;
    // deadlock, wait timed out
    if (error.HasCode({1205, 1222})) return neLockConflict;
    // object, constraint, column
    if (error.HasCode({3701, 3728, 4924})) return neObjectNotFound;
    // Any other code stays without a kind.
    return std::nullopt;
  }

  // The old name is given as table.column, but the new one must be bare: sp_rename takes it
  // literally, so a prefix or brackets would become part of the name.
  Statement RenameColumn(std::string_view table, std::string_view column, std::string_view to) const override {
    return OfTable(table, Format("EXEC sp_rename %s, %s, 'COLUMN'", Quoted(Format("%s.%s", table, column), '\''),
                                 Quoted(Stored(to), '\'')));
  }

  // Type and nullability are always stated together.
  Statement AlterNullability(std::string_view table, const Column& column) const override {
    // A column altered without NULL or NOT NULL may lose its NOT NULL, so the caller must pass the
    // column with the type and nullability it is to end with.
    return OfTable(table, Format("ALTER TABLE %s ALTER COLUMN %s %s %s", table, column.name, column.type,
                                 column.notNull ? "NOT NULL" : "NULL"));
  }

  // ALTER COLUMN is documented as refused for a column in a primary, foreign or unique key or an index.
  bool KeysPinColumns() const override { return true; }

  Statements AlterType(std::string_view table, const Column& column, const ColumnType& /*from*/,
                       const ColumnType& /*to*/, std::string_view /*source*/) const override {
    // The column already carries its new type, so the same statement does the work. The server
    // converts the rows implicitly, without the source expression.
    return {AlterNullability(table, column)};
  }

  // Here two NULLs are duplicates, so rows that hold one are left out of a unique key.
  Statement CreateKey(std::string_view table, const Key& key, bool nullable) const override {
    // Without nullable columns, or without uniqueness, NULLs cannot collide and the base statement
    // will do.
    if (!nullable || (key.kind != KeyKind::Unique && key.kind != KeyKind::UniqueIndex)) {
      return Dialect::CreateKey(table, key, nullable);
    }
    // Only an index can carry a WHERE, so the key is copied and made a unique index. For columns A
    // and B the filter is A IS NOT NULL AND B IS NOT NULL, so a row with either one NULL is not
    // checked.
    Key index = key;
    index.kind = KeyKind::UniqueIndex;
    return OfTable(table, Format("%s WHERE %s IS NOT NULL", Dialect::CreateKey(table, index, nullable).sql,
                                 Join(key.columns, " IS NOT NULL AND ")));
  }

  // Index names are unique only within their table, so dropping an index must name it; a
  // constraint gets the base statement unchanged.
  Statement DropKey(std::string_view table, const Key& key) const override {
    return OfTable(table, Dialect::DropKey(table, key).sql + (key.IsIndex() ? Format(" ON %s", table) : ""));
  }

  // A table may be reached by only one path of cascades.
  bool RefusedCascade(const DatabaseError& error) const override { return error.HasCode({1785}); }

  // Follows from CreateKey: a unique key over nullable columns comes back from the catalogue as
  // 'X', not 'U'.
  bool HasUniqueKeysAsIndexes() const override { return true; }

  // START WITH is the number handed out first, so nothing is subtracted here. It must not be below
  // the minimum of 0.
  Statements CreateGenerator(std::string_view name, std::int64_t first) const override {
    return {Format("CREATE SEQUENCE %s AS BIGINT MINVALUE 0 START WITH %d", name, first)};
  }

  // The body follows the header directly, with no separate function.
  Statements CreateTrigger(const Trigger& trigger) const override {
    // Raised while the SQL is being written, before anything reaches the server.
    if (trigger.timing == Before) throw Erro(Format("SQL Server cannot run %s before a statement", trigger.name));
    // Events are listed with commas here, so INSERT OR UPDATE becomes INSERT, UPDATE.
    return {Format("CREATE OR ALTER TRIGGER %s ON %s %s\n%s", trigger.name, trigger.table,
                   ReplaceAll(FiringClause(trigger), " OR ", ", "), trigger.body)};
  }
};

}  // namespace

// One instance, built on first use and shared by all callers.
const Dialect& SqlServerDialect() {
  static const SqlServer kDialect;
  return kDialect;
}

}  // namespace hublo::host
