#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/connection/connection.h"
#include "host/dialect/schema.h"

namespace hublo::host {

using Statements = std::vector<Statement>;

/// Queries over the server's own catalogue. All but `objects` take one name, as Dialect::Stored gives it.
struct CatalogueQueries {
  /// Every table, view, trigger and generator: ObjectKind, name.
  std::string objects;
  /// Of a table or view, in order: name, type, not null, pending.
  std::string columns;
  /// Of a table, a row for each column of each key in order: key, KeyKind, column, descending, parent table, parent
  /// column, cascades deletes, cascades updates.
  std::string keys;
  /// Of a key or index name: table, KeyKind.
  std::string owners;
  /// Of a table: the names of its triggers. Where it is empty, trigger names are the database's.
  std::string triggers = {};
  /// Of a table: each view that reads one of its columns, and that column; and so each trigger or procedure too, where
  /// the server will not drop a column that one reads.
  std::string readers = {};
  /// Of a table: the name of each active trigger that an UPDATE of it fires, which a re-type through a copied column
  /// switches off around its UPDATE. Where it is empty, the copy runs them.
  std::string updateTriggers = {};
  /// Of a table: each column that NoteColumn wrote a note on, and the note.
  std::string notes = {};
  /// Of a table, a row for each key, in the order of `keys`: key, KeyKind. Where it is empty, `keys` serves.
  std::string keyNames = {};
};

/// What sets a server apart and can be said without code. Templates are for Format.
struct Traits {
  TTipoCon server;
  std::size_t maxNameLength;
  /// A column can be added and filled in one transaction; otherwise it carries a mark until it is filled.
  bool fillsInSameTransaction = false;
  bool errorAbortsTransaction = false;
  bool foreignKeyNamesArePerTable = false;
  bool emptyTextIsNull = false;
  /// A foreign key ties a fixed-length text only to a fixed-length one, and a variable-length only to a
  /// variable-length one.
  bool keysTieOneTextFamily = false;
  /// A connection whose NOT NULL the server refused goes on holding the rows to it until it ends, and so refuses the
  /// fill that ran before, when it runs again.
  bool refusedNotNullLingers = false;
  std::size_t statementsPerBlock = 500;
  Statements sessionSetup = {};
  /// Runs before each `claim` where no query can take it.
  std::string_view markClaim = {};
  /// Claims the database for this session until it ends: one row, true when granted. Empty where the server has no
  /// claim that ends with the session.
  /// Where the claim is a mark that the session sets and then looks for on the others, of two that mark at once at
  /// least one sees the other: each gives way, but the lower of the two (by the server's number for the session) keeps
  /// its mark, so that the next try settles it.
  std::string_view claim = {};
  /// Who holds the claim, for a message: one row for each other session that does, one text.
  std::string_view claimHolders = {};
  /// This session, in the words of `claimHolders`: one row, one text. Empty where they cannot be had.
  std::string_view claimant = {};
  /// Whether this session sees the claims of every other: one row, NULL where it does, and otherwise who would, one
  /// text. Empty where every session sees them all.
  std::string_view claimsUnseen = {};
  /// Each other session that has a transaction open for which the server keeps old rows: who, and the seconds that
  /// its oldest such transaction has been open. Empty where the server keeps none that a change could meet.
  std::string_view transactionsElsewhere = {};
  /// From size and scale.
  std::vector<std::pair<TFieldType, std::string_view>> types;
  /// From the escape's arguments. TIMESTAMPADD may be given for one unit, as "TIMESTAMPADD DAY".
  std::map<std::string, std::string_view> escapes;
  /// The length of a text in characters.
  std::string_view length;
  /// A dd/mm/yyyy text made one that the server reads day first.
  std::string_view dayFirstDate = "%s";
  /// A text of an integral decimal, such as "5.0", made one that the server reads as an integer.
  std::string_view integralText = "%s";
  /// A double as the text that the server writes for it.
  std::string_view floatText = "CAST(%s AS VARCHAR(60))";
  /// The decimals of a second that a time or timestamp keeps.
  std::size_t secondDecimals = 6;
  /// What follows a SELECT that reads no table.
  std::string_view fromNoTable = {};
  /// From the generator.
  std::string_view nextValue;
  /// From the generator and the least value that it may hand out next.
  std::string_view advanceGenerator;
  CatalogueQueries catalogue;
};

/// The SQL of one server. The defaults are standard SQL; names go into statements as they are given.
class Dialect {
 public:
  static const Dialect& Of(TTipoCon server);

  explicit Dialect(Traits traits) : traits(std::move(traits)) {}
  Dialect(const Dialect&) = delete;
  Dialect& operator=(const Dialect&) = delete;
  virtual ~Dialect() = default;

  const Traits traits;

  // Names

  /// The name as the catalogue holds it.
  std::string Stored(std::string_view name) const;
  /// A name from the catalogue, fit for a statement whatever it holds.
  static std::string Quote(std::string_view stored);
  /// A name from the catalogue as a step would write it, bare where that means the same, so that a query reads alike
  /// on every server; quoted otherwise.
  std::string Written(std::string_view stored) const;
  /// Whether a name from the catalogue is sure to mean the same without quotes.
  virtual bool IsPlainName(std::string_view /*stored*/) const { return false; }
  /// The name itself, or a fixed shorter one where it is too long for the server.
  std::string Fit(std::string_view name) const;
  /// A fixed name made of `name` and `salt`, within the server's limit.
  std::string Derive(std::string_view name, std::string_view salt) const;

  // Types, values and statements

  std::string TypeName(const ColumnType& type) const;
  /// ftUnknown for a type that TypeName never gives.
  ColumnType ParseType(std::string_view name) const;
  /// For ftDate, ftTime and ftTimeStamp, from the ISO 8601 text.
  virtual std::string TemporalLiteral(TFieldType kind, std::string_view iso) const;
  /// The SELECT cut to its first rows.
  virtual std::string Limit(std::string_view select, std::string_view rows) const = 0;
  /// One text that runs all the statements. Each passes over the tolerated errors by itself; only a server whose
  /// errors abort the transaction is asked to tolerate more than neKeyViolation.
  virtual std::string Block(std::span<const std::string> statements, TnDBErros tolerated) const = 0;
  virtual std::optional<TnDBErro> Classify(const DatabaseError& error) const = 0;
  /// A statement that goes to the server by itself, ended as the server requires.
  virtual std::string Alone(std::string statement) const { return statement; }

  // Tables and views

  /// The table with its columns, and with `primaryKey` unless that has no columns.
  virtual Statement CreateTable(std::string_view table, std::span<const Column> columns, const Key& primaryKey) const;
  virtual Statement DropTable(std::string_view table) const;
  virtual Statement CreateView(std::string_view view, std::string_view select) const;
  virtual Statement DropView(std::string_view view) const;

  // Columns

  virtual Statements AddColumn(std::string_view table, const Column& column) const;
  /// Removes the mark that AddColumn gave a pending column.
  virtual Statements ClearPending(std::string_view table, std::string_view column) const;
  virtual Statement DropColumn(std::string_view table, std::string_view column) const;
  virtual Statement RenameColumn(std::string_view table, std::string_view column, std::string_view to) const;
  /// Nothing where the server cannot move a column.
  virtual Statements MoveColumn(std::string_view table, std::string_view column, std::size_t position) const;
  /// Gives the column the nullability that `column` states.
  virtual Statement AlterNullability(std::string_view table, const Column& column) const;
  /// Whether AlterNullability and AlterType are refused while a key or index holds the column.
  virtual bool KeysPinColumns() const { return false; }
  /// Gives the column the type `to` that `column` states, from `from` and the value that `source` makes of the old one;
  /// nothing where the server cannot do that in place on a table with rows.
  virtual Statements AlterType(std::string_view table, const Column& column, const ColumnType& from,
                               const ColumnType& to, std::string_view source) const = 0;
  /// A note that lasts as long as the column and that the catalogue query `notes` reads; an empty one clears it.
  /// Nothing where the catalogue has no such query.
  virtual Statements NoteColumn(std::string_view /*table*/, std::string_view /*column*/,
                                std::string_view /*note*/) const {
    return {};
  }
  /// Drops `column` and gives its name to `copy`, in one statement.
  virtual Statement ReplaceColumn(std::string_view table, std::string_view column, std::string_view copy) const;

  // Keys, generators and triggers

  /// `nullable` tells whether any of the key's columns is.
  virtual Statement CreateKey(std::string_view table, const Key& key, bool nullable) const;
  virtual Statement DropKey(std::string_view table, const Key& key) const;
  /// Whether the server turned a foreign key down only because it cascades.
  virtual bool RefusedCascade(const DatabaseError& /*error*/) const { return false; }
  /// Whether a unique index may be what CreateKey made of a unique key.
  virtual bool HasUniqueKeysAsIndexes() const { return false; }
  virtual Statements CreateGenerator(std::string_view name, std::int64_t first) const = 0;
  /// Replaces a trigger of the same name.
  virtual Statements CreateTrigger(const Trigger& trigger) const = 0;
  virtual Statements DropTrigger(std::string_view name, std::string_view table) const;
  virtual Statement SwitchTrigger(std::string_view name, std::string_view table, bool on) const;

 protected:
  virtual std::string FoldCase(std::string_view name) const;

  /// "BEFORE INSERT OR UPDATE"
  static std::string FiringClause(const Trigger& trigger);
  /// A change of the table's columns, keys, indexes or comments.
  static Statement OfTable(std::string_view table, std::string sql);
  /// Every statement put through a Format template, one after another.
  static std::string Each(std::span<const std::string> statements, std::string_view format);
  /// The SELECT with `clause` behind its first word.
  static std::string AfterSelect(std::string_view select, std::string_view clause);
};

const Dialect& FirebirdDialect();
const Dialect& OracleDialect();
const Dialect& SqlServerDialect();
const Dialect& PostgreSqlDialect();

}  // namespace hublo::host
