#include "tests/support/interruption.h"

namespace hublo::test {
namespace {

class TracedConnection final : public host::Connection {
 public:
  TracedConnection(std::unique_ptr<Connection> inner, Trace& trace, std::optional<std::size_t> stop)
      : inner_(std::move(inner)), trace_(trace), stop_(stop) {}

  void Execute(const std::string& sql) override {
    if (!inTransaction_) PassStoppingPoint(sql);
    Live();
    trace_.statements.push_back(sql);
    Live().Execute(sql);
  }

  host::Rows Query(const std::string& sql) override { return Live().Query(sql); }
  host::Rows Lookup(const std::string& sql, const std::string& name) override { return Live().Lookup(sql, name); }

  void Begin() override {
    Live().Begin();
    inTransaction_ = true;
    sentBeforeTransaction_ = trace_.statements.size();
  }

  void Commit() override {
    if (trace_.statements.size() > sentBeforeTransaction_) PassStoppingPoint("COMMIT of " + trace_.statements.back());
    Live().Commit();
    inTransaction_ = false;
  }

  void Rollback() override {
    inTransaction_ = false;
    Live().Rollback();
  }

  bool IsAlive() override { return Live().IsAlive(); }
  void Close() override { Live().Close(); }
  void Reopen() override { Live().Reopen(); }

 private:
  Connection& Live() {
    if (!inner_) throw Erro("killed");
    return *inner_;
  }

  void PassStoppingPoint(const std::string& sql) {
    if (trace_.stoppingPoints.size() == stop_) inner_.reset();
    trace_.stoppingPoints.push_back(sql);
  }

  std::unique_ptr<Connection> inner_;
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
