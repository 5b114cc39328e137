#include "tests/support/interruption.h"

#include "tests/support/forwarding.h"

namespace hublo::test {
namespace {

class TracedConnection final : public ForwardingConnection {
 public:
  TracedConnection(std::unique_ptr<Connection> inner, Trace& trace, std::optional<std::size_t> stop)
      : ForwardingConnection(std::move(inner)), trace_(trace), stop_(stop) {}

  void Execute(const host::Statement& statement) override {
    if (!inTransaction_) PassStoppingPoint(statement);
    trace_.statements.push_back(statement);
    Inner().Execute(statement);
  }

  void Begin() override {
    Inner().Begin();
    inTransaction_ = true;
    sentBeforeTransaction_ = trace_.statements.size();
  }

  void Commit() override {
    if (trace_.statements.size() > sentBeforeTransaction_) PassStoppingPoint("COMMIT of " + trace_.statements.back());
    Inner().Commit();
    inTransaction_ = false;
  }

  void Rollback() override {
    inTransaction_ = false;
    Inner().Rollback();
  }

 private:
  void PassStoppingPoint(const std::string& sql) {
    if (trace_.stoppingPoints.size() == stop_) Kill();
    trace_.stoppingPoints.push_back(sql);
  }

  Trace& trace_;
  std::optional<std::size_t> stop_;
  bool inTransaction_ = false;
  std::size_t sentBeforeTransaction_ = 0;
};

}  // namespace

Trace RunTraced(const Database& database, const std::function<void(host::Session&)>& work,
                std::optional<std::size_t> stop) {
  Trace trace;
  host::Session session(std::make_unique<TracedConnection>(database.Connect(), trace, stop), database.server);
  try {
    work(session);
  } catch (const Erro&) {
    if (!stop || trace.stoppingPoints.size() <= *stop) throw;
  }
  return trace;
}

}  // namespace hublo::test
