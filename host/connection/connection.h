#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/firebird.h"
#include "framework/variant.h"
#include "host/connection/url.h"
#include "host/values/statement.h"

namespace hublo::host {

/// What a server or its client library reported. The dialect knows what the codes mean.
class DatabaseError : public Erro {
 public:
  DatabaseError(const std::string& message, std::string sqlState, std::vector<std::int64_t> codes = {})
      : Erro(message), sqlState_(std::move(sqlState)), codes_(std::move(codes)) {}

  const std::string& SqlState() const { return sqlState_; }
  bool HasCode(std::initializer_list<std::int64_t> wanted) const {
    return std::ranges::find_first_of(codes_, wanted) != codes_.end();
  }

 private:
  std::string sqlState_;
  std::vector<std::int64_t> codes_;
};

/// Goes after the library's words when the server asked for a password and none was given: where it comes from, with
/// the client library's own means of giving it.
std::string NoPasswordGiven(std::string_view libraryMeans);

/// Goes before the server's own words when a statement gave up waiting for a lock.
inline constexpr std::string_view kHeldElsewhere = "another session holds the table or a row of it; ";

struct Rows {
  std::vector<std::string> names;
  std::vector<std::vector<Variant>> values;
};

/// A Lookup's query and the name that its parameters receive.
struct Question {
  std::string sql;
  std::string name;
};

/// A line to a server. Texts are UTF-8 and go as they are; outside a transaction each statement commits by itself.
/// Destroying a connection rolls its open transaction back.
class Connection {
 public:
  Connection() = default;
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  virtual ~Connection() = default;

  virtual void Execute(const Statement& statement) = 0;
  virtual Rows Query(const std::string& sql) = 0;
  /// A catalogue query that is asked often, and so stays prepared. Each of its parameters receives `name`.
  virtual Rows Lookup(const std::string& sql, const std::string& name) = 0;
  /// The answers of several Lookups, in their order, in one round trip; nothing where the server cannot do that, and
  /// then nothing is asked.
  virtual std::optional<std::vector<Rows>> LookupAtOnce(std::span<const Question> /*questions*/) {
    return std::nullopt;
  }

  /// A query outside the open transaction, for looking at the other sessions while they work: where the server keeps
  /// old rows for open transactions, in one that needs none, so that it never makes another session's change fail.
  /// Elsewhere it is Query.
  virtual Rows QueryAside(const std::string& sql) { return Query(sql); }

  virtual void Begin() = 0;
  virtual void Commit() = 0;
  virtual void Rollback() = 0;

  virtual bool IsAlive() = 0;
  /// Only Reopen may follow.
  virtual void Close() = 0;
  virtual void Reopen() = 0;
};

/// How long a connection waits for its server: to be connected, and for each answer. A server that accepts the
/// connection and never answers would be waited for without end.
struct Waits {
  enum class Kind { Connect, Reply };
  /// From the settings HUBLODB_CONNECT_TIMEOUT and HUBLODB_REPLY_TIMEOUT, in seconds.
  static Waits FromSettings();
  std::chrono::milliseconds Of(Kind kind) const { return kind == Kind::Connect ? connect : reply; }
  /// That the server at `host` did not answer within the wait of `kind`, and which setting changes it.
  DatabaseError NoAnswer(std::string_view host, Kind kind) const;

  std::chrono::milliseconds connect;
  std::chrono::milliseconds reply;
};

/// Only a Firebird database is created by connecting to it; the others must exist.
enum class IfMissing { Fail, Create };

/// Told, when connecting or reconnecting has to wait for another user of the database, for whom.
using Waiting = std::function<void(std::string_view message)>;

std::unique_ptr<Connection> Connect(const DatabaseUrl& url, IfMissing ifMissing = IfMissing::Fail,
                                    Waiting waiting = {});

std::unique_ptr<Connection> ConnectFirebird(const DatabaseUrl& url, IfMissing ifMissing, Waiting waiting = {});
/// A new database with the server's own page size and character set. One that exists is an error.
std::unique_ptr<Connection> CreateFirebird(const DatabaseUrl& url);
/// How many databases CreateFirebird has made in this process: work that must know after a failure or a stop whether
/// a database is its own watches it grow, as the server creates one only where the name is free.
std::size_t FirebirdDatabasesCreated();
/// Drops the database, which nobody else may have open.
void DropFirebird(const DatabaseUrl& url);
/// Logs in to the service manager of the Firebird server, or without one the local one, within the bound of every
/// connection, and out again: for a client of its own that has no bound, to find first that the server answers.
void ReachServiceManager(const std::string& server, const Login& login);
/// Whether the database is there; nothing where the server cannot open it for another cause, such as the login.
std::optional<bool> FirebirdExists(const DatabaseUrl& url);
/// Whether a Firebird database refused a connection for being shut down, as a restore keeps it until it ends.
bool ShutDown(const DatabaseError& error);
/// Whether the database is open to all, as a restore leaves it only once it has finished: one that gives up midway
/// leaves it shut down.
bool FirebirdOnline(const DatabaseUrl& url);
std::unique_ptr<Connection> ConnectPostgreSql(const DatabaseUrl& url);
std::unique_ptr<Connection> ConnectOdbc(const DatabaseUrl& url);

}  // namespace hublo::host
