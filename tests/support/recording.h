#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/conversion/session.h"
#include "runner/chain.h"

namespace hublo::test {

/// Stands in for Oracle and SQL Server, which cannot be installed here.
///
/// It records what it is sent and follows the DDL among it, so that it can answer the catalogue queries. It holds no
/// rows: any other query gets those that the same query of the same step found in a run on PostgreSQL (Answers), and
/// one that that run did not ask fails, since its answer would be a guess.
class RecordingConnection final : public host::Connection {
 public:
  explicit RecordingConnection(TTipoCon server)
      : dialect_(host::Dialect::Of(server)),
        catalogue_(dialect_.traits.catalogue),
        sqlServer_(server == TTipoCon::SqlServer) {}

  /// Why the server refuses to change, in place, a column of a table with rows from the type `from` to `to`; empty
  /// where it takes the change. Every table is taken to have rows, as a customer's have.
  std::string InPlaceRefusal(const std::string& from, const std::string& to) const;
  /// Why the server refuses a foreign key from a column of the type `own` to one of the type `referred`; empty where
  /// it takes the key.
  std::string KeyRefusal(const std::string& own, const std::string& referred) const;

  /// Whether the recording answers the query, as its server receives it, from the DDL that it has followed: the
  /// search for the database's objects, the shape of a table, Oracle's dictionary of CHAR columns; or as the only
  /// session that claims the database.
  static bool AnswersItself(const host::Dialect& dialect, const std::string& sql);

  /// Statements and queries in order, with BEGIN, COMMIT, ROLLBACK, CLOSE and OPEN, but no catalogue queries.
  std::vector<std::string> sent;
  /// May raise, as the server would. It is called for statements too. Without it, queries get the stored answers.
  std::function<host::Rows(const std::string& sql)> answer;
  /// The release of the step that runs, or "init" while the sample is built.
  std::string step = "init";
  /// The query that comes next, as its caller wrote it.
  std::string asked;

  void Execute(const host::Statement& statement) override;
  host::Rows Query(const std::string& sql) override;
  host::Rows Lookup(const std::string& sql, const std::string& name) override;
  void Begin() override { sent.emplace_back("BEGIN"); }
  void Commit() override { sent.emplace_back("COMMIT"); }
  void Rollback() override { sent.emplace_back("ROLLBACK"); }
  bool IsAlive() override { return true; }
  void Close() override { sent.emplace_back("CLOSE"); }
  void Reopen() override { sent.emplace_back("OPEN"); }

  /// The table's columns in their order, as the DDL that went by has left them.
  std::vector<std::string> ColumnsOf(const std::string& table);

 private:
  struct Table {
    std::vector<host::Column> columns;
    std::vector<host::Key> keys;
  };

  host::Rows CharColumns();
  host::Rows StoredAnswer(const std::string& sql);
  void Follow(const std::string& ddl);
  void Alter(const std::string& name, const std::string& clause);
  void Retype(const std::string& table, host::Column& column, const std::string& type);
  /// Refuses a foreign key of the table whose columns the server would not tie to those that it refers to.
  void CheckKey(const std::string& table, const host::Key& key);
  Table& Existing(const std::string& table);

  const host::Dialect& dialect_;
  const host::CatalogueQueries& catalogue_;
  const bool sqlServer_;
  std::map<std::string, Table> tables_;
  std::map<std::string, host::ObjectKind> objects_;
  /// How often each query of each step was asked, by its Answers::Key.
  std::map<std::pair<std::string, std::string>, std::size_t> times_;
};

/// A session on a recording connection.
class Recording {
 public:
  explicit Recording(TTipoCon server) : Recording(std::make_unique<RecordingConnection>(server), server) {}

  /// Builds the sample and runs every step before the one to `release`.
  void UpgradeUntil(std::string_view release);
  /// Runs the step to `release` and gives what it sent.
  std::vector<std::string> RunStep(std::string_view release);

  RecordingConnection& connection;
  host::Session session;
  TnDMConvBase conv{session};

 private:
  Recording(std::unique_ptr<RecordingConnection> owned, TTipoCon server)
      : connection(*owned), session(std::move(owned), server) {
    session.onQuery = [this](std::string_view sql) { connection.asked = sql; };
  }
};

/// A statement, and the step that sent it: its release, or "init" for the sample.
struct Sent {
  std::string step;
  std::string sql;
};

/// Every statement that the chain sends to the recording, from an empty database to the newest release.
std::vector<Sent> RecordedStream(TTipoCon server);

/// A statement that changes the schema, the step that sent it and the message that the step showed last before it.
struct SchemaChange {
  runner::Release step;
  std::string sql;
  std::string shownBefore;
};

/// The changes of the schema that the chain's steps send, as the recording of Oracle, which is fast, has them.
std::vector<SchemaChange> RecordedSchemaChanges();

}  // namespace hublo::test
