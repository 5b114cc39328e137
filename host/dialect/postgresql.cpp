/*
 * Gives the host its PostgreSQL dialect: the catalogue queries, the type and function spellings,
 * and the statements that this server needs in a form of its own. PostgreSqlTraits gathers the
 * constant texts into one Traits value, which the PostgreSql class hands to its Dialect base; the
 * overrides then write the SQL that a template alone cannot express. The catalogue queries answer
 * with the letters of ObjectKind and KeyKind, so a letter changed here must change there too.
 * Blocks, column changes and trigger functions all pass through DollarQuoted, and the table of
 * SQLSTATEs serves both Block and Classify. Callers share one constant instance.
 */
#include "framework/util.h"
#include "host/dialect/dialect.h"
#include "host/values/text.h"

namespace hublo::host {
namespace {

// Relations come from the current schema alone, while triggers are taken wherever their table is
// visible on the search path. Partitioned tables ('p') count as tables through the ELSE, and
// tgisinternal leaves out the triggers by which the server itself enforces foreign keys.
constexpr const char* kObjects = R"(
SELECT CASE relkind WHEN 'v' THEN 'V' WHEN 'S' THEN 'G' ELSE 'T' END, relname FROM pg_class
 WHERE relnamespace = to_regnamespace(quote_ident(current_schema())) AND relkind IN ('r', 'p', 'v', 'S')
UNION ALL SELECT 'R', tgname FROM pg_trigger WHERE NOT tgisinternal AND pg_table_is_visible(tgrelid))";

// The order of the replacements matters: 'CHARACTER VARYING' has to go before 'CHARACTER', or
// character varying(40) would end as CHAR VARYING(40) instead of VARCHAR(40). An unknown table
// makes to_regclass NULL, so the answer is no rows rather than an error. Dropped columns keep
// their row in pg_attribute and must be filtered out.
constexpr const char* kColumns = R"(
SELECT attname,
       replace(replace(replace(upper(format_type(atttypid, atttypmod)), 'CHARACTER VARYING', 'VARCHAR'),
                       'CHARACTER', 'CHAR'), ' WITHOUT TIME ZONE', ''),
       attnotnull::int, 0
  FROM pg_attribute
 WHERE attrelid = (SELECT oid FROM pg_class WHERE oid = to_regclass(quote_ident($1)) AND relkind IN ('r', 'p', 'v'))
   AND attnum > 0 AND NOT attisdropped
 ORDER BY attnum)";

// Answers one row per key column, in key order. The unnest walks both column arrays in step: a
// foreign key with conkey {2,3} and confkey {1,2} gives the pairs (2,1) and (3,2), while a key
// without a parent gets NULL for the second. An index that backs a constraint is left out, as the
// constraint already stands for it. Foreign keys are excepted from that test because their
// conindid names the parent's index, which a self-referencing key would otherwise hide. An index
// counts as descending by its first column, the lowest bit of indoption[0].
constexpr const char* kKeys = R"(
SELECT k.name, k.kind, (SELECT attname FROM pg_attribute WHERE attrelid = k.owner AND attnum = u.own), k.descending,
       (SELECT relname FROM pg_class WHERE oid = k.parent),
       (SELECT attname FROM pg_attribute WHERE attrelid = k.parent AND attnum = u.referred), k.deletes, k.updates
  FROM (SELECT conname AS name, upper(contype::text) AS kind, conrelid AS owner, conkey AS columns, 0 AS descending,
               confrelid AS parent, confkey AS parent_columns, (confdeltype = 'c')::int AS deletes,
               (confupdtype = 'c')::int AS updates
          FROM pg_constraint
         WHERE conrelid = to_regclass(quote_ident($1)) AND contype IN ('p', 'u', 'f')
        UNION ALL
        SELECT (SELECT relname FROM pg_class WHERE oid = indexrelid), CASE WHEN indisunique THEN 'X' ELSE 'I' END,
               indrelid, indkey::int2[], indoption[0] & 1, 0, NULL, 0, 0
          FROM pg_index
         WHERE indrelid = to_regclass(quote_ident($1))
           AND NOT EXISTS (SELECT FROM pg_constraint
                            WHERE conrelid = indrelid AND conindid = indexrelid AND contype <> 'f')) k,
       unnest(k.columns, k.parent_columns) WITH ORDINALITY u(own, referred, place)
 ORDER BY k.name, u.place)";

// Only the name and kind of each key, for the questions that need no columns; it costs half as much as kKeys.
constexpr const char* kKeyNames = R"(
SELECT conname, upper(contype::text) FROM pg_constraint
 WHERE conrelid = to_regclass(quote_ident($1)) AND contype IN ('p', 'u', 'f')
UNION ALL
SELECT (SELECT relname FROM pg_class WHERE oid = indexrelid), CASE WHEN indisunique THEN 'X' ELSE 'I' END FROM pg_index
 WHERE indrelid = to_regclass(quote_ident($1))
   AND NOT EXISTS (SELECT FROM pg_constraint WHERE conrelid = indrelid AND conindid = indexrelid AND contype <> 'f')
 ORDER BY 1)";

// Goes from the name of a key or index to its table and kind. Constraint names are unique only
// within a table here, so one name may bring back several rows.
constexpr const char* kOwners = R"(
SELECT (SELECT relname FROM pg_class WHERE oid = conrelid), upper(contype::text) FROM pg_constraint
 WHERE conname = $1::name AND pg_table_is_visible(conrelid)
UNION ALL
SELECT (SELECT relname FROM pg_class WHERE oid = indrelid), CASE WHEN indisunique THEN 'X' ELSE 'I' END FROM pg_index
 WHERE indexrelid = to_regclass(quote_ident($1))
   AND NOT EXISTS (SELECT FROM pg_constraint WHERE conrelid = indrelid AND conindid = indexrelid AND contype <> 'f'))";

constexpr const char* kTriggers = R"(
SELECT tgname FROM pg_trigger WHERE tgrelid = to_regclass(quote_ident($1)) AND NOT tgisinternal)";

// Views hang on a column through their rewrite rule, so the path runs from pg_depend over
// pg_rewrite to the view. A dependency on the table as a whole has refobjsubid 0, matches no
// attribute and drops out. The last condition skips the relation's own rules.
constexpr const char* kReaders = R"(
SELECT DISTINCT r.ev_class::regclass::text, a.attname FROM pg_depend d
  JOIN pg_rewrite r ON r.oid = d.objid
  JOIN pg_attribute a ON a.attrelid = d.refobjid AND a.attnum = d.refobjsubid
 WHERE d.classid = 'pg_rewrite'::regclass AND d.refclassid = 'pg_class'::regclass
   AND d.refobjid = to_regclass(quote_ident($1)) AND r.ev_class <> d.refobjid)";

// The server refuses to re-type a column that a view reads, even to widen it, so such views are dropped and created
// again around the change. A view comes back with all that its drop takes: its options, owner, rights, column
// defaults, triggers, rules and comments, the rights as the owner's grants, whoever made them. A materialized view is
// refused, as a new one would hold the rows of a refresh in place of its own. The host takes no other change under a
// view, as Firebird cannot.
constexpr const char* kAroundViews = R"(
DECLARE
  dependent record;
  kept jsonb := '[]';
  command text;
BEGIN
  FOR dependent IN
    WITH RECURSIVE views(id, depth) AS (
      SELECT r.ev_class, 1 FROM pg_attribute a
        JOIN pg_depend d ON d.refclassid = 'pg_class'::regclass AND d.refobjid = a.attrelid AND d.refobjsubid = a.attnum
        JOIN pg_rewrite r ON d.classid = 'pg_rewrite'::regclass AND r.oid = d.objid
       WHERE a.attrelid = %0:s::regclass AND a.attname = %1:s
      UNION
      SELECT r.ev_class, v.depth + 1 FROM views v
        JOIN pg_depend d ON d.refclassid = 'pg_class'::regclass AND d.refobjid = v.id
        JOIN pg_rewrite r ON d.classid = 'pg_rewrite'::regclass AND r.oid = d.objid AND r.ev_class <> v.id),
    deepest AS (SELECT id, max(depth) AS depth FROM views GROUP BY id)
    SELECT c.oid::regclass::text AS name, c.relkind::text AS kind, c.relacl::text AS rights,
           ARRAY['CREATE VIEW ' || c.oid::regclass::text
                   || COALESCE(' WITH (' || array_to_string(c.reloptions, ', ') || ')', '') || ' AS ' || pg_get_viewdef(c.oid),
                 'ALTER VIEW ' || c.oid::regclass::text || ' OWNER TO ' || quote_ident(pg_get_userbyid(c.relowner))] AS make,
           ARRAY(SELECT 'GRANT ' || g.privilege_type || ' ON ' || c.oid::regclass::text || ' TO '
                          || COALESCE(quote_ident(pg_get_userbyid(NULLIF(g.grantee, 0))), 'PUBLIC')
                          || CASE WHEN g.is_grantable THEN ' WITH GRANT OPTION' ELSE '' END
                   FROM aclexplode(COALESCE(c.relacl, acldefault('r', c.relowner)))
                        WITH ORDINALITY g(grantor, grantee, privilege_type, is_grantable, place)
                  ORDER BY g.place) AS grants,
           ARRAY(SELECT 'GRANT ' || g.privilege_type || ' (' || quote_ident(t.attname) || ') ON ' || c.oid::regclass::text
                          || ' TO ' || COALESCE(quote_ident(pg_get_userbyid(NULLIF(g.grantee, 0))), 'PUBLIC')
                          || CASE WHEN g.is_grantable THEN ' WITH GRANT OPTION' ELSE '' END
                   FROM pg_attribute t, aclexplode(t.attacl) g
                  WHERE t.attrelid = c.oid)
           || ARRAY(SELECT 'ALTER VIEW ' || c.oid::regclass::text || ' ALTER COLUMN ' || quote_ident(t.attname)
                             || ' SET DEFAULT ' || pg_get_expr(f.adbin, f.adrelid)
                      FROM pg_attrdef f JOIN pg_attribute t ON t.attrelid = f.adrelid AND t.attnum = f.adnum
                     WHERE f.adrelid = c.oid)
           || ARRAY(SELECT pg_get_triggerdef(g.oid) FROM pg_trigger g WHERE g.tgrelid = c.oid AND NOT g.tgisinternal)
           || ARRAY(SELECT pg_get_ruledef(r.oid) FROM pg_rewrite r WHERE r.ev_class = c.oid AND r.rulename <> '_RETURN')
           || ARRAY(SELECT 'COMMENT ON ' || CASE WHEN d.objsubid = 0 THEN 'VIEW ' || c.oid::regclass::text
                                                 ELSE 'COLUMN ' || c.oid::regclass::text || '.' || quote_ident(t.attname)
                                            END || ' IS ' || quote_literal(d.description)
                      FROM pg_description d
                      LEFT JOIN pg_attribute t ON t.attrelid = d.objoid AND t.attnum = d.objsubid
                     WHERE d.classoid = 'pg_class'::regclass AND d.objoid = c.oid
                    UNION ALL
                    SELECT 'COMMENT ON TRIGGER ' || quote_ident(g.tgname) || ' ON ' || c.oid::regclass::text || ' IS '
                             || quote_literal(d.description)
                      FROM pg_trigger g JOIN pg_description d ON d.classoid = 'pg_trigger'::regclass AND d.objoid = g.oid
                     WHERE g.tgrelid = c.oid
                    UNION ALL
                    SELECT 'COMMENT ON RULE ' || quote_ident(r.rulename) || ' ON ' || c.oid::regclass::text || ' IS '
                             || quote_literal(d.description)
                      FROM pg_rewrite r JOIN pg_description d ON d.classoid = 'pg_rewrite'::regclass AND d.objoid = r.oid
                     WHERE r.ev_class = c.oid AND r.rulename <> '_RETURN') AS finish
      FROM deepest JOIN pg_class c ON c.oid = deepest.id
     ORDER BY deepest.depth DESC
  LOOP
    IF dependent.kind = 'm' THEN
      RAISE EXCEPTION USING MESSAGE = 'field ' || %0:s || '.' || upper(%1:s)
        || ' cannot be re-typed while the materialized view ' || dependent.name || ' reads it, as a new one would hold'
        || ' the rows of a refresh in place of its own: drop it (DROP MATERIALIZED VIEW ' || dependent.name
        || '), run the same command again, then create it again';
    END IF;
    kept := jsonb_build_array(to_jsonb(dependent)) || kept;
    EXECUTE 'DROP VIEW ' || dependent.name;
  END LOOP;
  %2:s;
  -- Every view first, as a rule of one may refer to another.
  FOR dependent IN SELECT * FROM jsonb_to_recordset(kept) AS v(make text[]) LOOP
    FOREACH command IN ARRAY dependent.make LOOP
      EXECUTE command;
    END LOOP;
  END LOOP;
  FOR dependent IN SELECT * FROM jsonb_to_recordset(kept) AS v(name text, rights text, grants text[], finish text[])
  LOOP
    -- A new view starts with the rights that its creator grants by default, or none, which imply the owner's; the old
    -- one need not have had either.
    IF dependent.rights IS NOT NULL OR (SELECT relacl FROM pg_class WHERE oid = dependent.name::regclass) IS NOT NULL THEN
      FOR command IN
        SELECT DISTINCT 'REVOKE ALL ON ' || dependent.name || ' FROM '
                        || COALESCE(quote_ident(pg_get_userbyid(NULLIF(g.grantee, 0))), 'PUBLIC')
          FROM pg_class c, aclexplode(COALESCE(c.relacl, acldefault('r', c.relowner))) g
         WHERE c.oid = dependent.name::regclass
      LOOP
        EXECUTE command;
      END LOOP;
      FOREACH command IN ARRAY dependent.grants LOOP
        EXECUTE command;
      END LOOP;
    END IF;
    FOREACH command IN ARRAY dependent.finish LOOP
      EXECUTE command;
    END LOOP;
  END LOOP;
END)";

// Read in both directions: Classify looks for the state and takes the kind, Block looks for the
// kind and collects its states. A kind may therefore have several rows, but a state should have
// one, since Classify stops at the first match.
constexpr std::pair<TnDBErro, std::string_view> kSqlStates[] = {
    {neKeyViolation, "23505"},                                 // unique_violation
    {neObjectNotFound, "42P01"}, {neObjectNotFound, "42703"},  // undefined_table, undefined_column
    {neObjectNotFound, "42704"}, {neObjectNotFound, "42883"},  // undefined_object, undefined_function
    {neLockConflict, "55P03"},   {neLockConflict, "40P01"},    // lock_not_available, deadlock_detected
};

/// Who the server process of the session named by the column is, as pg_stat_activity A tells.
constexpr const char* kSessionOf =
    "'server process ' || %s || COALESCE(' of ' || a.usename, '') || COALESCE(' from ' || host(a.client_addr), '')"
    " || COALESCE(', ' || NULLIF(a.application_name, ''), '')";

/// The key of the advisory lock by which an upgrade claims the database, the same for every run: the letters "HUBL"
/// read as one number. Taken as one bigint, it shows in pg_locks as classid 0, objid the key and objsubid 1.
constexpr int kUpgradeLockKey = 0x4855424C;

// The claim texts are static, so they are built once, on the first call, and last as long as the
// program.
Traits PostgreSqlTraits() {
  // pg_locks shows the locks of the whole server, hence the test on the database. The LEFT JOIN
  // keeps a holder that has no row in pg_stat_activity; the COALESCE parts then vanish and the
  // text is just "server process 4711".
  static const std::string kHolders = Format(
      "SELECT %s FROM pg_locks l LEFT JOIN pg_stat_activity a ON a.pid = l.pid WHERE l.locktype = 'advisory'"
      " AND l.granted AND l.classid = 0 AND l.objid = %d AND l.objsubid = 1 AND l.pid <> pg_backend_pid()"
      " AND l.database = (SELECT oid FROM pg_database WHERE datname = current_database())",
      Format(kSessionOf, "l.pid"), kUpgradeLockKey);
  // The try form returns at once with 1 or 0 instead of waiting. Being a lock of the session, it
  // outlives commits and rollbacks.
  static const std::string kClaim = Format("SELECT CAST(pg_try_advisory_lock(%d) AS INTEGER)", kUpgradeLockKey);
  // Built from the same kSessionOf as the holders, so that a session describes itself in the words
  // by which others see it.
  static const std::string kClaimant =
      Format("SELECT %s FROM pg_stat_activity a WHERE a.pid = pg_backend_pid()", Format(kSessionOf, "a.pid"));
  // Placeholders with a number pick their argument by position: TIMESTAMPADD with DAY, 3 and D
  // gives (D + (3) * INTERVAL '1 DAY'), the count in parentheses so that a sum is multiplied
  // whole. The two strings of each TRANSLATE pair letters by position and must keep the same
  // length and order. advanceGenerator only moves forward: with last_value 7 already used, the
  // next number is 8, so advancing to 10 sets 9 and the next is 10, while advancing to 5 selects
  // no row and changes nothing.
  return {
      .server = TTipoCon::PostgreSQL,
      .maxNameLength = 63,
      .fillsInSameTransaction = true,
      .errorAbortsTransaction = true,
      .foreignKeyNamesArePerTable = true,
      // An advisory lock of the session, which the server lets go only when the session's process ends.
      .claim = kClaim,
      .claimHolders = kHolders,
      .claimant = kClaimant,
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
                {ftMemo, "TEXT"},
                {ftBlob, "BYTEA"}},
      // Under the C locale UPPER and LOWER leave accented letters alone.
      .escapes = {{"UCASE", "TRANSLATE(UPPER(%s), 'áàâãäéèêëíìîïóòôõöúùûüçñ', 'ÁÀÂÃÄÉÈÊËÍÌÎÏÓÒÔÕÖÚÙÛÜÇÑ')"},
                  {"LCASE", "TRANSLATE(LOWER(%s), 'ÁÀÂÃÄÉÈÊËÍÌÎÏÓÒÔÕÖÚÙÛÜÇÑ', 'áàâãäéèêëíìîïóòôõöúùûüçñ')"},
                  {"LEFT", "LEFT(%s, %s)"},
                  {"SUBSTRING", "SUBSTR(%s, %s, %s)"},
                  {"LOCATE", "POSITION(%s IN %s)"},
                  {"REPLACE", "REPLACE(%s, %s, %s)"},
                  {"EXTRACT", "CAST(EXTRACT(%s FROM %s) AS INTEGER)"},
                  {"TIMESTAMPADD", "(%2:s + (%1:s) * INTERVAL '1 %0:s')"}},
      .length = "CHAR_LENGTH(%s)",
      // An integer is read from digits alone, a numeric from a point and decimals too.
      .integralText = "CAST(%s AS NUMERIC)",
      .nextValue = "NEXTVAL('%s')",
      .advanceGenerator = "SELECT SETVAL('%0:s', %1:d - 1) FROM %0:s WHERE last_value + is_called::int < %1:d",
      .catalogue = {.objects = kObjects,
                    .columns = kColumns,
                    .keys = kKeys,
                    .owners = kOwners,
                    .triggers = kTriggers,
                    .readers = kReaders,
                    .keyNames = kKeyNames},
  };
}

// Wraps a body so that its quotes and backslashes need no escaping. Bodies may themselves hold
// dollar-quoted text.
std::string DollarQuoted(const std::string& body) {
  // The tag grows until the body does not contain it: $body$, then $xbody$, then $xxbody$.
  std::string tag = "$body$";
  while (body.find(tag) != std::string::npos) tag.insert(1, "x");
  // The line break before the closing tag is needed: a body ending in "$body" would otherwise join
  // with the tag and close the quotation too early.
  return tag + "\n" + body + "\n" + tag;
}

// Overrides only what PostgreSQL does in its own way; the rest comes from Dialect, driven by the
// traits.
class PostgreSql final : public Dialect {
 public:
  PostgreSql() : Dialect(PostgreSqlTraits()) {}

  // The clause goes at the very end, so the select must come without a closing semicolon and with
  // its ORDER BY already in place.
  std::string Limit(std::string_view select, std::string_view rows) const override {
    return Format("%s LIMIT %s", select, rows);
  }

  // An exception handler sets a savepoint and returns to it on the server, at no further round trip.
  std::string Block(std::span<const std::string> statements, TnDBErros tolerated) const override {
    // With nothing to tolerate, no DO block is needed. The line break before the semicolon keeps a
    // statement that ends in a -- comment from swallowing it.
    if (tolerated.Vazio()) return Each(statements, "%s\n;");
    std::vector<std::string> conditions;
    // One tolerated kind can add several conditions; neObjectNotFound adds four. At least one must
    // be found, as the WHEN below cannot stand empty.
    for (const auto& [kind, state] : kSqlStates) {
      if (tolerated.Contem(kind)) conditions.push_back(Format("SQLSTATE '%s'", state));
    }
    // Each statement gets a handler of its own, so a tolerated failure undoes that statement alone
    // and the next ones still run. For neKeyViolation the handler reads EXCEPTION WHEN SQLSTATE
    // '23505' THEN NULL. Any other error leaves the block and undoes all of it.
    const std::string each = "BEGIN %s\n; EXCEPTION WHEN " + Join(conditions, " OR ") + " THEN NULL; END;\n";
    return "DO " + DollarQuoted("BEGIN\n" + Each(statements, each) + "END");
  }

  // A state that is not in the table gives nullopt, which leaves the error without a kind.
  std::optional<TnDBErro> Classify(const DatabaseError& error) const override {
    for (const auto& [kind, state] : kSqlStates) {
      if (error.SqlState() == state) return kind;
    }
    return std::nullopt;
  }

  // Runs the change inside kAroundViews. Views are dropped from the deepest up and put in front of
  // the kept list, so they are created again in the opposite order. If V1 reads the table and V2
  // reads both the table and V1, V2 has depths 1 and 2 and counts as 2: V2 is dropped first, then
  // V1, and V1 is created before V2.
  Statements AlterType(std::string_view table, const Column& column, const ColumnType& /*from*/,
                       const ColumnType& /*to*/, std::string_view source) const override {
    // The USING clause converts the rows from the source expression, where the server has no
    // implicit conversion to the new type.
    const std::string alter = Format("ALTER TABLE %s ALTER COLUMN %s TYPE %s USING CAST(%s AS %s)", table, column.name,
                                     column.type, source, column.type);
    // The column is compared with attname as plain text and so must be in its stored form; the
    // table is cast to regclass, which folds case itself. As a single DO statement, dropping,
    // changing and creating again succeed or fail together.
    return {OfTable(table, "DO " + DollarQuoted(Format(kAroundViews, Quoted(table, '\''),
                                                       Quoted(Stored(column.name), '\''), alter)))};
  }

  // The value before the first is marked as handed out, so that last_value always means "used", as the triggers that
  // number rows assume.
  Statements CreateGenerator(std::string_view name, std::int64_t first) const override {
    // SETVAL marks its value as used, so with first 1 it sets 0 and the next number is 1. MINVALUE
    // -1 makes room for a first of 0, which sets -1; the default minimum of 1 would refuse both.
    return {Format("CREATE SEQUENCE %s MINVALUE -1", name), Format("SELECT SETVAL('%s', %d)", name, first - 1)};
  }

  // The body lives in a function that bears the trigger's name, and DropTrigger relies on that.
  // The function comes first because the trigger refers to it. Both statements replace what
  // exists, so they can be run again.
  Statements CreateTrigger(const Trigger& trigger) const override {
    return {Format("CREATE OR REPLACE FUNCTION %s() RETURNS TRIGGER LANGUAGE plpgsql AS %s", trigger.name,
                   DollarQuoted(trigger.body)),
            Format("CREATE OR REPLACE TRIGGER %0:s %1:s ON %2:s FOR EACH ROW EXECUTE FUNCTION %0:s()", trigger.name,
                   FiringClause(trigger), trigger.table)};
  }

  // The trigger goes first, as the server refuses to drop a function that a trigger still uses.
  // Trigger names belong to their table, hence the ON.
  Statements DropTrigger(std::string_view name, std::string_view table) const override {
    return {Format("DROP TRIGGER IF EXISTS %s ON %s", name, table), Format("DROP FUNCTION IF EXISTS %s()", name)};
  }

 private:
  // PostgreSQL stores unquoted names in lower case, and the catalogue is compared with that form.
  std::string FoldCase(std::string_view name) const override { return ToLower(name); }
};

}  // namespace

// Built on the first call, which the language makes thread-safe, and shared by reference until the
// program ends.
const Dialect& PostgreSqlDialect() {
  static const PostgreSql kDialect;
  return kDialect;
}

}  // namespace hublo::host
