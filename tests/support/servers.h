#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/process.h"

// Private servers on loopback. Each starts when it is first asked for and stops when the process ends.
namespace hublo::test {

/// Of the administrator of both servers. It is also in HUBLODB_PASSWORD.
inline constexpr const char* kPassword = "s3nha-de-teste";

/// The user is "postgres".
int PostgreSqlPort();
/// The user is "SYSDBA".
int FirebirdPort();

/// A port on loopback where connections are taken and never answered.
class SilentServer {
 public:
  SilentServer();
  SilentServer(const SilentServer&) = delete;
  SilentServer& operator=(const SilentServer&) = delete;
  ~SilentServer();

  /// How many connections it has taken so far, each held open and never answered.
  int Callers();

  int port = 0;

 private:
  int descriptor_;
  std::vector<int> callers_;
};

/// A Firebird server of its own, for a test that kills it.
class FirebirdServer {
 public:
  FirebirdServer();

  /// As a crash would.
  void Kill() { process_.reset(); }
  /// It answers nothing until it is resumed.
  void Pause();
  void Resume();
  void Start();

  const int port;

 private:
  std::vector<std::string> environment_;
  std::optional<Process> process_;
};

}  // namespace hublo::test
