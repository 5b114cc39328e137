#pragma once

#include <memory>
#include <string>

#include "host/connection/connection.h"

namespace hublo::test {

/// Passes everything on to a real connection; a subclass overrides what it wants to watch.
class ForwardingConnection : public host::Connection {
 public:
  explicit ForwardingConnection(std::unique_ptr<Connection> inner) : inner_(std::move(inner)) {}

  void Execute(const host::Statement& statement) override { Inner().Execute(statement); }
  host::Rows Query(const std::string& sql) override { return Inner().Query(sql); }
  host::Rows QueryAside(const std::string& sql) override { return Inner().QueryAside(sql); }
  host::Rows Lookup(const std::string& sql, const std::string& name) override { return Inner().Lookup(sql, name); }
  std::optional<std::vector<host::Rows>> LookupAtOnce(std::span<const host::Question> questions) override {
    return Inner().LookupAtOnce(questions);
  }
  void Begin() override { Inner().Begin(); }
  void Commit() override { Inner().Commit(); }
  void Rollback() override { Inner().Rollback(); }
  bool IsAlive() override { return Inner().IsAlive(); }
  void Close() override { Inner().Close(); }
  void Reopen() override { Inner().Reopen(); }

 protected:
  /// From now on every call raises.
  void Kill() { inner_.reset(); }

  Connection& Inner() {
    if (!inner_) throw Erro("the connection is closed");
    return *inner_;
  }

 private:
  std::unique_ptr<Connection> inner_;
};

}  // namespace hublo::test
