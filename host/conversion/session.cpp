#include "host/conversion/session.h"

#include <algorithm>

#include "framework/util.h"
#include "host/dialect/escapes.h"
#include "host/platform/clock.h"
#include "host/platform/stop.h"
#include "host/values/statement.h"
#include "host/values/text.h"

namespace hublo::host {
namespace {

constexpr std::chrono::milliseconds kPauseBetweenTries(500);
constexpr std::size_t kBytesPerBlock = 200'000;
constexpr std::chrono::milliseconds kPauseBeforeClaiming(100);

std::vector<Session*>& OpenSessions() {
  static std::vector<Session*> sessions;
  return sessions;
}

}  // namespace

Session::Session(const DatabaseUrl& url, IfMissing ifMissing, std::function<void(std::string_view message)> onProgress)
    : dialect(Dialect::Of(url.server)), url(url), onProgress(std::move(onProgress)) {
  connection_ = Connect(url, ifMissing, [this](std::string_view message) {
    if (this->onProgress) this->onProgress(message);
  });
  SetUp();
  MakeCurrent();
}

Session::Session(std::unique_ptr<Connection> connection, TTipoCon server)
    : dialect(Dialect::Of(server)), connection_(std::move(connection)) {
  SetUp();
  MakeCurrent();
}

Session::~Session() {
  std::erase(OpenSessions(), this);
}

Session& Session::Current() {
  if (OpenSessions().empty()) throw Erro("no database is open");
  return *OpenSessions().back();
}

void Session::MakeCurrent() {
  std::erase(OpenSessions(), this);
  OpenSessions().push_back(this);
}

void Session::Execute(std::string_view sql, TnDBErros tolerated) {
  Forget();
  // An UPDATE of a table that is missing gets the same error as its DROP, and must not pass.
  if (tolerated.Contem(neObjectNotFound) && !Drops(sql)) tolerated.Remover(neObjectNotFound);

  const std::string statement = Prepare(sql);
  if (inTransaction_ && dialect.traits.errorAbortsTransaction && !tolerated.Vazio()) {
    Line().Execute(dialect.Block({&statement, 1}, tolerated));
    return;
  }
  try {
    Line().Execute(dialect.Alone(statement));
  } catch (const DatabaseError& error) {
    const auto kind = dialect.Classify(error);
    if (!kind || !tolerated.Contem(*kind)) throw;
  }
}

void Session::ExecuteBlock(std::span<const std::string> statements, TnDBErros tolerated) {
  if (statements.empty()) return;
  Forget();
  tolerated.Remover(neObjectNotFound);
  Atomically([&] {
    if (tolerated.Contem(neLockConflict)) {
      for (const std::string& statement : statements) Execute(statement, tolerated);
      return;
    }
    while (!statements.empty()) {
      std::vector<std::string> block;
      for (std::size_t bytes = 0;
           !statements.empty() && block.size() < dialect.traits.statementsPerBlock && bytes < kBytesPerBlock;
           statements = statements.subspan(1)) {
        bytes += block.emplace_back(Prepare(statements.front())).size();
      }
      Line().Execute(dialect.Block(block, tolerated));
    }
  });
}

Rows Session::Query(std::string_view sql) {
  Forget();
  if (onQuery) onQuery(sql);
  return Line().Query(Prepare(sql));
}

Rows Session::Tentatively(const Statements& first, std::string_view query) {
  Forget();
  if (inTransaction_) throw Erro("a tentative change cannot run inside a transaction");
  Line().Begin();
  try {
    for (const Statement& statement : first) connection_->Execute(statement);
    Rows found = connection_->Query(Prepare(query));
    connection_->Rollback();
    return found;
  } catch (...) {
    try {
      connection_->Rollback();
    } catch (const std::exception&) {
      // A lost connection has rolled back by itself.
    }
    throw;
  }
}

void Session::ChangeSchema(const Statements& statements) {
  if (statements.empty()) return;
  Forget();
  if (inTransaction_) throw Erro("a schema change cannot run inside a transaction: " + statements.front().sql);
  if (statements.size() == 1) return Line().Execute(statements.front());
  Atomically([&] {
    for (const Statement& statement : statements) Line().Execute(statement);
  });
}

void Session::ChangeSchema(const Statements& statements, std::size_t checked, const std::function<void()>& check) {
  Forget();
  if (inTransaction_) throw Erro("a schema change cannot run inside a transaction: " + statements.front().sql);
  Atomically([&] {
    for (std::size_t done = 0; done < statements.size(); ++done) {
      if (done == checked) check();
      Line().Execute(statements[done]);
    }
    if (checked >= statements.size()) check();
  });
}

Rows Session::Lookup(const std::string& sql, std::string_view name) {
  auto question = std::pair(sql, dialect.Stored(name));
  if (const auto kept = answers_.find(question); kept != answers_.end()) return kept->second;
  Rows answer = Line().Lookup(question.first, question.second);
  answers_.emplace(std::move(question), answer);
  return answer;
}

void Session::LookAhead(std::vector<Question> questions) {
  questions = Unanswered(std::move(questions));
  if (questions.size() < 2) return;
  if (auto answers = Line().LookupAtOnce(questions)) Keep(questions, *answers);
}

std::vector<Question> Session::Unanswered(std::vector<Question> questions) const {
  for (Question& question : questions) question.name = dialect.Stored(question.name);
  std::erase_if(questions, [&](const Question& question) { return answers_.contains({question.sql, question.name}); });
  return questions;
}

void Session::Keep(std::vector<Question>& questions, std::vector<Rows>& answers) {
  for (std::size_t asked = 0; asked < questions.size(); ++asked) {
    answers_.emplace(std::pair(std::move(questions[asked].sql), std::move(questions[asked].name)),
                     std::move(answers[asked]));
  }
}

void Session::Begin() {
  Forget();
  if (inTransaction_) throw Erro("a transaction is already open");
  Line().Begin();
  inTransaction_ = true;
}

void Session::Commit() {
  Forget();
  if (!inTransaction_) return;
  Line().Commit();
  inTransaction_ = false;
}

void Session::Rollback() noexcept {
  Forget();
  if (!std::exchange(inTransaction_, false)) return;
  try {
    connection_->Rollback();
  } catch (const std::exception&) {
    return;
  }
}

void Session::Reconnect(unsigned tries) {
  if (Line().IsAlive()) return;
  // Going on would commit the rest of a transaction whose beginning is lost.
  if (inTransaction_) throw Erro("the connection was lost in the middle of a transaction");
  for (unsigned attempt = 1;; ++attempt) {
    try {
      Open();
      return;
    } catch (const DatabaseError&) {
      if (attempt >= tries) throw;
      Sleep(kPauseBetweenTries);
    }
  }
}

void Session::ClaimAlone(std::chrono::seconds bound) {
  if (!dialect.traits.claimsUnseen.empty()) {
    const Variant able = Line().QueryAside(std::string(dialect.traits.claimsUnseen)).values.at(0).at(0);
    if (!able.IsNull()) {
      throw Erro(
          Format("this login sees only its own sessions among the server's, and so would not see an upgrade "
                 "of another login that runs at the same time: both would run steps. Nothing was changed; run "
                 "the upgrade as %s",
                 able.AsString()));
    }
  }
  claimBound_ = bound;
  TakeClaim();
}

void Session::TakeClaim() {
  if (dialect.traits.claim.empty()) return;
  const auto until = SteadyNow() + *claimBound_;
  std::string said;
  const auto granted = [&] {
    if (!dialect.traits.markClaim.empty()) Line().Execute(std::string(dialect.traits.markClaim));
    return Line().QueryAside(std::string(dialect.traits.claim)).values.at(0).at(0).AsInteger() != 0;
  };
  while (!granted()) {
    const auto holders = Line().QueryAside(std::string(dialect.traits.claimHolders)).values;
    // Empty when the holder let go between the two questions.
    const std::string holder = holders.empty() ? std::string("one that ended just now") : holders[0][0].AsString();
    const bool ours = std::ranges::find(ownClaims_, holder) != ownClaims_.end();
    if (SteadyNow() >= until) {
      throw Erro(ours ? Format("this run's earlier connection, which was lost, still holds the database after %d "
                               "seconds: %s. The server has not ended its session yet; run the same command once it "
                               "has gone",
                               claimBound_->count(), holder)
                      : Format("another upgrade still holds the database after %d seconds: %s. It is one that runs, "
                               "or one that was stopped and whose session the server has not ended yet; run the same "
                               "command once it has gone",
                               claimBound_->count(), holder));
    }
    if (!holders.empty() && holder != said && onProgress) {
      onProgress(ours ? Format("Waiting up to %d seconds for the server to end this run's earlier session, whose "
                               "connection was lost: %s",
                               claimBound_->count(), holder)
                      : Format("Waiting up to %d seconds for another upgrade to let go of the database: %s",
                               claimBound_->count(), holder));
    }
    said = holder;
    Sleep(kPauseBeforeClaiming);
  }
  if (!dialect.traits.claimant.empty()) {
    ownClaims_.push_back(Line().QueryAside(std::string(dialect.traits.claimant)).values.at(0).at(0).AsString());
  }
}

std::vector<Session::Transaction> Session::TransactionsElsewhere() {
  if (dialect.traits.transactionsElsewhere.empty()) return {};
  std::vector<Transaction> found;
  for (const auto& row : Line().QueryAside(std::string(dialect.traits.transactionsElsewhere)).values) {
    found.push_back({row.at(0).AsString(), std::chrono::seconds(row.at(1).AsInteger())});
  }
  return found;
}

void Session::Close() {
  Forget();
  Rollback();
  connection_->Close();
}

void Session::Open() {
  Forget();
  Line().Reopen();
  SetUp();
  if (claimBound_) TakeClaim();
}

Connection& Session::Line() {
  ThrowIfStopped();
  return *connection_;
}

void Session::SetUp() {
  for (const Statement& statement : dialect.traits.sessionSetup) Line().Execute(statement);
}

void Session::Atomically(const std::function<void()>& work) {
  if (inTransaction_) return work();
  Begin();
  try {
    work();
    Commit();
  } catch (...) {
    Rollback();
    throw;
  }
}

std::string Session::Prepare(std::string_view sql) const {
  // The client libraries would silently end the statement there, WHERE and all.
  if (sql.find('\0') != std::string_view::npos) throw Erro("a statement holds a NUL character");
  sql = Trim(sql);
  // A procedural block needs its last semicolon; a plain statement gets one when it joins a block.
  if (sql.ends_with(';') && !ToUpper(sql).ends_with("END;")) sql.remove_suffix(1);
  return RewriteEscapes(sql, dialect);
}

}  // namespace hublo::host
