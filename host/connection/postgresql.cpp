#include <fmt/format.h>
#include <libpq-fe.h>

#include <array>
#include <exception>
#include <map>
#include <utility>

#include "host/connection/connection.h"
#include "host/platform/clock.h"
#include "host/platform/environment.h"
#include "host/platform/stop.h"
#include "host/values/parse.h"
#include "host/values/text.h"

namespace hublo::host {
namespace {

using Result = std::unique_ptr<PGresult, decltype(&PQclear)>;

constexpr std::string_view kLockNotAvailable = "55P03";
constexpr std::string_view kBegin = "BEGIN";
/// How often a wait for the server looks whether the operator asked the work to stop.
constexpr std::chrono::milliseconds kWatchSlice(50);

TFieldType TypeOf(Oid type) {
  static const std::map<Oid, TFieldType> kBuiltIn = {
      {17, ftBlob},        {20, ftLargeint}, {21, ftSmallint}, {23, ftInteger},     {700, ftFloat},  {701, ftFloat},
      {1042, ftFixedChar}, {1082, ftDate},   {1083, ftTime},   {1114, ftTimeStamp}, {1700, ftFMTBcd}};
  const auto found = kBuiltIn.find(type);
  return found != kBuiltIn.end() ? found->second : ftString;
}

Variant Read(const PGresult* result, int row, int column) {
  if (PQgetisnull(result, row, column) != 0) return Null;
  const char* text = PQgetvalue(result, row, column);
  const TFieldType type = TypeOf(PQftype(result, column));
  if (type != ftBlob) return ParseServerText(text, type);
  std::size_t size = 0;
  const std::unique_ptr<unsigned char, decltype(&PQfreemem)> bytes(
      PQunescapeBytea(reinterpret_cast<const unsigned char*>(text), &size), PQfreemem);
  return std::string(bytes.get(), bytes.get() + size);
}

Rows ReadAll(const Result& result) {
  Rows rows;
  const int columns = PQnfields(result.get());
  for (int column = 0; column < columns; ++column) rows.names.emplace_back(PQfname(result.get(), column));
  for (int row = 0; row < PQntuples(result.get()); ++row) {
    auto& values = rows.values.emplace_back();
    values.reserve(rows.names.size());
    for (int column = 0; column < columns; ++column) values.push_back(Read(result.get(), row, column));
  }
  return rows;
}

class PostgreSqlConnection final : public Connection {
 public:
  explicit PostgreSqlConnection(DatabaseUrl url) : url_(std::move(url)) { Open(); }

  void Execute(const Statement& statement) override { Run(AfterBegin(statement.sql)); }
  Rows Query(const std::string& sql) override { return ReadAll(Run(AfterBegin(sql))); }

  Rows Lookup(const std::string& sql, const std::string& name) override {
    if (beginPending_) return Pipelined(std::array{Question{sql, name}}).front();
    const char* parameter = name.c_str();
    Sent(PQsendQueryPrepared(handle_.get(), Prepared(sql).c_str(), 1, &parameter, nullptr, nullptr, 0));
    return ReadAll(Checked(LastResult()));
  }

  std::optional<std::vector<Rows>> LookupAtOnce(std::span<const Question> questions) override {
    return Pipelined(questions);
  }

  // A BEGIN waits for the transaction's first statement and goes to the server in its round trip, ahead of it: the
  // server gets the same statements in the same order, one answer sooner. The server runs nothing of a query string
  // after a statement that failed, so a failed BEGIN is reported as itself and the statement is not run.
  void Begin() override {
    if (beginPending_) Run(AfterBegin(""));
    beginPending_ = true;
  }

  void Commit() override {
    // The server answers the COMMIT of a failed transaction by rolling back, and calls that a success.
    if (PQcmdStatus(Run(AfterBegin("COMMIT")).get()) != std::string_view("COMMIT")) {
      throw DatabaseError("the transaction had failed and was rolled back", "25P02");
    }
  }

  void Rollback() override { Run(AfterBegin("ROLLBACK")); }

  bool IsAlive() override {
    if (PQstatus(handle_.get()) != CONNECTION_OK) return false;
    // Between statements the server sends nothing unless it ends the session, and a socket closed by a server that
    // ended shows up as input too; only then is a round trip worth its time. Steps ask this before most changes.
    if (HasInput(PQsocket(handle_.get()))) {
      try {
        Run("");
      } catch (const DatabaseError&) {
        // An empty statement has no result to speak of; the status says the rest.
      }
    }
    return handle_ && PQstatus(handle_.get()) == CONNECTION_OK;
  }

  void Close() override {
    beginPending_ = false;
    handle_.reset();
  }
  void Reopen() override { Open(); }

 private:
  void Open() {
    // The library's own complaint about a malformed URL quotes it, password and all.
    PQconninfoOption* parsed = PQconninfoParse(url_.target.c_str(), nullptr);
    if (parsed == nullptr) throw Erro("the PostgreSQL URL is malformed");
    PQconninfoFree(parsed);

    const char* const keys[] = {"dbname", "password", "client_encoding", nullptr};
    const char* const values[] = {url_.target.c_str(), url_.password.c_str(), "UTF8", nullptr};
    prepared_.clear();
    beginPending_ = false;
    handle_.reset(PQconnectStartParams(keys, values, 1));
    Connected();
    PQsetNoticeProcessor(
        handle_.get(), [](void* /*unused*/, const char* /*notice*/) {}, nullptr);
    // Left to itself the server plans a Lookup anew each time, which takes five times as long as running it. Date
    // texts are day first, as the host reads them. A lock is waited for ten seconds, then the statement fails
    // instead of hanging the upgrade. A killed runner's server process would otherwise finish what it was running,
    // and race the run that takes up the work; checking the socket now and then ends it within a moment.
    Run("SET DateStyle = ISO, DMY; SET standard_conforming_strings = on; SET plan_cache_mode = force_generic_plan;"
        " SET lock_timeout = '10s'; SET client_connection_check_interval = 100");
  }

  /// `sql` as the server is to get it: after the BEGIN that waits for it, if one does. Empty, the BEGIN alone.
  std::string AfterBegin(const std::string& sql) {
    if (!std::exchange(beginPending_, false)) return sql;
    return sql.empty() ? std::string(kBegin) : fmt::format("{};\n{}", kBegin, sql);
  }

  // In pipeline mode everything goes out together, and the server answers one after another; a pending BEGIN goes
  // first, and the server skips what follows a failed one.
  std::vector<Rows> Pipelined(std::span<const Question> questions) {
    for (const Question& question : questions) Prepared(question.sql);
    PGconn* const connection = handle_.get();
    bool sent = PQenterPipelineMode(connection) != 0;
    bool beginAnswered = !std::exchange(beginPending_, false);
    sent = sent && (beginAnswered ||
                    PQsendQueryParams(connection, kBegin.data(), 0, nullptr, nullptr, nullptr, nullptr, 0) != 0);
    for (const Question& question : questions) {
      const char* parameter = question.name.c_str();
      sent = sent &&
             PQsendQueryPrepared(connection, Prepared(question.sql).c_str(), 1, &parameter, nullptr, nullptr, 0) != 0;
    }
    sent = sent && PQpipelineSync(connection) != 0;

    // Everything is read up to the end of the pipeline, a failure or not, so that the connection is ready for what
    // comes next. Each result is followed by no result; two of those in a row would mean that nothing more comes.
    std::vector<Rows> answers;
    std::exception_ptr failure;
    for (int syncs = 1, ended = 0; sent && syncs > 0 && ended < 2;) {
      Result result = NextResult();
      if (!result) {
        ended = PQstatus(connection) == CONNECTION_OK ? ended + 1 : 2;
        continue;
      }
      ended = 0;
      const ExecStatusType status = PQresultStatus(result.get());
      if (status == PGRES_PIPELINE_SYNC) {
        --syncs;
        continue;
      }
      if (status == PGRES_PIPELINE_ABORTED) continue;
      try {
        if (!std::exchange(beginAnswered, true)) {
          Checked(result.release());
          continue;
        }
        answers.push_back(ReadAll(Checked(result.release())));
      } catch (...) {
        if (!failure) failure = std::current_exception();
      }
    }
    const bool left = handle_ && PQexitPipelineMode(connection) != 0;
    if (failure) std::rethrow_exception(failure);
    if (!left || answers.size() != questions.size()) throw DatabaseError(LibraryMessage(), "08006");
    return answers;
  }

  /// The name under which the query is prepared, which it is from its first use on.
  const std::string& Prepared(const std::string& sql) {
    auto statement = prepared_.find(sql);
    if (statement == prepared_.end()) {
      const std::string id = fmt::format("lookup{}", prepared_.size());
      Sent(PQsendPrepare(handle_.get(), id.c_str(), sql.c_str(), 1, nullptr));
      Checked(LastResult());
      statement = prepared_.emplace(sql, id).first;
    }
    return statement->second;
  }

  // The library puts what it adds, such as "Is the server running locally…", on indented lines of their own.
  std::string LibraryMessage() const {
    std::vector<std::string> lines;
    for (const std::string& line : Split(PQerrorMessage(handle_.get()), '\n')) {
      if (const std::string_view said = Trim(line); !said.empty()) lines.emplace_back(said);
    }
    return Join(lines, "; ");
  }

  /// The library's words, and where the password comes from when the server asked for one that nobody gave.
  std::string ConnectFailure() const {
    std::string message = LibraryMessage();
    if (PQconnectionNeedsPassword(handle_.get()) != 0) {
      message += "; " + NoPasswordGiven("PGPASSWORD or a password file");
    }
    return message;
  }

  Result Run(const std::string& sql) {
    Sent(PQsendQuery(handle_.get(), sql.c_str()));
    return Checked(LastResult());
  }

  void Sent(int sent) {
    if (sent == 0) throw DatabaseError(LibraryMessage(), "08006");
  }

  // The library would wait without end for a server that never answers, and for an operator who asks it to stop.
  void Connected() {
    PGconn* const connection = handle_.get();
    if (connection == nullptr) throw Erro("out of memory for a PostgreSQL connection");
    const auto until = SteadyNow() + waits_.connect;
    // A URL that the library cannot use, a host name that does not resolve and a local server that is not there fail
    // as the connection starts, and leave no socket to wait on.
    for (auto polled = PQstatus(connection) == CONNECTION_BAD ? PGRES_POLLING_FAILED : PGRES_POLLING_WRITING;
         polled != PGRES_POLLING_OK;) {
      if (polled == PGRES_POLLING_FAILED) throw DatabaseError(ConnectFailure(), "08001");
      ThrowIfStopped();
      const auto readiness = polled == PGRES_POLLING_READING ? Readiness::Input : Readiness::Output;
      if (!WaitUntilReady(PQsocket(connection), readiness, std::min(kWatchSlice, Left(until)))) {
        if (Left(until) == std::chrono::milliseconds::zero()) {
          const std::string host = PQhost(connection) != nullptr ? PQhost(connection) : "";
          handle_.reset();
          throw waits_.NoAnswer(host, Waits::Kind::Connect);
        }
        continue;
      }
      polled = PQconnectPoll(connection);
    }
  }

  /// Waits, within the bound for an answer, until the next result can be read without waiting. A stop asked for
  /// meanwhile cancels the statement in hand, which then fails or finishes within moments.
  void AwaitResult() {
    PGconn* const connection = handle_.get();
    const auto until = SteadyNow() + waits_.reply;
    const std::string host = PQhost(connection) != nullptr ? PQhost(connection) : "";
    // Only for a stop to say for what it waits: the loop cancels and gives up by itself.
    const Watchdog watchdog(waits_.reply, {},
                            fmt::format("the server at {} to answer", host.empty() ? "localhost" : host));
    bool cancelled = false;
    while (PQisBusy(connection) != 0) {
      if (!cancelled && StopPending()) {
        Cancel();
        cancelled = true;
      }
      if (Left(until) == std::chrono::milliseconds::zero()) {
        // What the server does with the statement is its own affair now; the transaction is lost with the line.
        handle_.reset();
        throw waits_.NoAnswer(host, Waits::Kind::Reply);
      }
      if (WaitUntilReady(PQsocket(connection), Readiness::Input, std::min(kWatchSlice, Left(until))) &&
          PQconsumeInput(connection) == 0) {
        return;  // the line failed, which the next result says
      }
    }
  }

  // The library's cancel waits for the server to close a line of its own, so a server that does not answer would keep
  // it for ever; here it only keeps a thread of its own.
  void Cancel() {
    PGcancel* const cancel = PQgetCancel(handle_.get());
    if (cancel == nullptr) return;
    RunUnwaited([cancel] {
      std::array<char, 256> error{};
      PQcancel(cancel, error.data(), static_cast<int>(error.size()));
      PQfreeCancel(cancel);
    });
  }

  static std::chrono::milliseconds Left(std::chrono::steady_clock::time_point until) {
    return std::max(std::chrono::ceil<std::chrono::milliseconds>(until - SteadyNow()),
                    std::chrono::milliseconds::zero());
  }

  Result NextResult() {
    if (!handle_) return {nullptr, PQclear};
    AwaitResult();
    return {PQgetResult(handle_.get()), PQclear};
  }

  /// As the library's blocking calls answer: the last result, or the first that failed.
  PGresult* LastResult() {
    Result last(nullptr, PQclear);
    for (Result next = NextResult(); next; next = NextResult()) {
      const ExecStatusType status = PQresultStatus(last.get());
      if (!last || status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK || status == PGRES_EMPTY_QUERY) {
        last = std::move(next);
      }
    }
    return last.release();
  }

  Result Checked(PGresult* answer) {
    Result result(answer, PQclear);
    const ExecStatusType status = PQresultStatus(answer);
    if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK) return result;

    const char* sqlState = PQresultErrorField(answer, PG_DIAG_SQLSTATE);
    if (sqlState == nullptr) throw DatabaseError(LibraryMessage(), "08006");
    std::string message = PQresultErrorField(answer, PG_DIAG_MESSAGE_PRIMARY);
    // The hint is what says why, as "Check free disk space." for a file that could not grow.
    constexpr int kMore[] = {PG_DIAG_MESSAGE_DETAIL, PG_DIAG_MESSAGE_HINT};
    for (const int field : kMore) {
      if (const char* more = PQresultErrorField(answer, field)) (message += "; ") += more;
    }
    if (std::string_view(sqlState) == kLockNotAvailable) message.insert(0, kHeldElsewhere);
    throw DatabaseError(message, sqlState);
  }

  DatabaseUrl url_;
  const Waits waits_ = Waits::FromSettings();
  std::unique_ptr<PGconn, decltype(&PQfinish)> handle_{nullptr, PQfinish};
  std::map<std::string, std::string> prepared_;
  /// Begin was called, and its BEGIN not yet sent.
  bool beginPending_ = false;
};

}  // namespace

std::unique_ptr<Connection> ConnectPostgreSql(const DatabaseUrl& url) {
  return std::make_unique<PostgreSqlConnection>(url);
}

}  // namespace hublo::host
