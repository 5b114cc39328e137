#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/connection/connection.h"
#include "host/dialect/dialect.h"

namespace hublo::host {

/// The open database: its connection, its dialect and its one transaction.
///
/// The framework's global objects and functions work on the current session: the newest, or the last one made current.
class Session {
 public:
  /// `onProgress` is told already while connecting has to wait.
  explicit Session(const DatabaseUrl& url, IfMissing ifMissing = IfMissing::Fail,
                   std::function<void(std::string_view message)> onProgress = {});
  Session(std::unique_ptr<Connection> connection, TTipoCon server);
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;
  ~Session();

  static Session& Current();
  void MakeCurrent();

  const Dialect& dialect;
  /// Empty for a session that was handed its connection.
  DatabaseUrl url;
  std::function<void(std::string_view message)> onProgress;
  /// Sees each query as its caller wrote it, before its escapes are rewritten.
  std::function<void(std::string_view sql)> onQuery;

  // A step's own SQL, whose escapes are rewritten.
  void Execute(std::string_view sql, TnDBErros tolerated = {});
  /// Data statements in few round trips, all or nothing.
  void ExecuteBlock(std::span<const std::string> statements, TnDBErros tolerated);
  Rows Query(std::string_view sql);
  /// What the query finds once the dialect's statements have run, which are then rolled back. No transaction may be
  /// open.
  Rows Tentatively(const Statements& first, std::string_view query);

  /// The dialect's own statements, all or nothing as far as the server can. No transaction may be open.
  void ChangeSchema(const Statements& statements);
  /// The same, with `check` asked after the first `checked` statements in the same transaction, where it may raise to
  /// undo them.
  void ChangeSchema(const Statements& statements, std::size_t checked, const std::function<void()>& check);
  /// One of the dialect's catalogue queries. Its answer is kept until the session sends anything else, so that the
  /// same question asked again in between costs no round trip, and no answer outlives a change.
  Rows Lookup(const std::string& sql, std::string_view name);
  /// Asks at once the Lookups that are about to be made, where the connection can answer them in one round trip, and
  /// keeps the answers for them; elsewhere they are asked when they are made.
  void LookAhead(std::vector<Question> questions);

  void Begin();
  void Commit();
  /// Never raises: it runs while another error is on its way, and a lost connection has rolled back anyway.
  void Rollback() noexcept;
  void Reconnect(unsigned tries);
  /// Whether the connection still answers; Reconnect would open a new one otherwise.
  bool IsAlive() { return Line().IsAlive(); }
  /// Claims the database against every other session that claims it, now and at each reconnect, for as long as the
  /// connection lives: another upgrade would repeat or undo this one's steps, and a killed run's server process can go
  /// on with what it was sent. Waits up to `bound` for the holder, saying so through onProgress, then raises naming
  /// it. Does nothing where the server has no such claim.
  void ClaimAlone(std::chrono::seconds bound);
  /// From now on a reconnect claims nothing, for a last look after a stop: the connection that held the claim may still
  /// be on the server's side, and the run would wait for itself.
  void ClaimNoMore() { claimBound_.reset(); }
  /// Another session with a transaction open, where the server keeps for it the rows that it may still read.
  struct Transaction {
    /// Who and from where, as the server tells.
    std::string session;
    std::chrono::seconds open;
  };
  /// Those transactions, oldest first. A new key or NOT NULL would meet the deleted and old rows kept for them, and a
  /// change of the schema could fail on data that is valid. Nothing where the server does not keep such rows.
  std::vector<Transaction> TransactionsElsewhere();
  /// Lets go of the database until Open, rolling back what is not committed.
  void Close();
  void Open();

 private:
  /// The connection, at a safe point where the work stops once an operator has asked it to.
  Connection& Line();
  void SetUp();
  void TakeClaim();
  void Atomically(const std::function<void()>& work);
  std::string Prepare(std::string_view sql) const;

  /// Whatever comes next may change what the kept answers say.
  void Forget() noexcept { answers_.clear(); }
  /// The questions, as the catalogue holds their names, that have no kept answer.
  std::vector<Question> Unanswered(std::vector<Question> questions) const;
  void Keep(std::vector<Question>& questions, std::vector<Rows>& answers);

  std::unique_ptr<Connection> connection_;
  bool inTransaction_ = false;
  std::optional<std::chrono::seconds> claimBound_;
  /// This session's earlier connections that held the claim, as the server names them: one that was lost may hold it
  /// still when the session reconnects, and is no other upgrade.
  std::vector<std::string> ownClaims_;
  /// Of Lookup, by query and stored name.
  std::map<std::pair<std::string, std::string>, Rows> answers_;
};

}  // namespace hublo::host
