#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "host/connection/connection.h"
#include "runner/chain.h"

namespace hublo::test {

/// The plug-ins of this build.
const runner::Chain& BuiltChain();
const runner::Plugin& PluginOf(std::string_view release);
/// Where the chain's first `steps` steps take the sample, whichever releases the chain holds; 0 is the sample's own.
runner::Release AfterSteps(std::size_t steps);
/// Releases that no plug-in has: one older than the sample's, one between the first step's and the newest, and one
/// newer than the newest.
runner::Release BeforeTheSample();
runner::Release NotInTheChain();
runner::Release PastTheNewest();

/// A throw-away database on embedded Firebird or on the private PostgreSQL server.
class Database {
 public:
  static std::unique_ptr<Database> Empty(TTipoCon server);
  /// A copy of the sample, taken to that release. The original is built once in each process.
  static std::unique_ptr<Database> Sample(TTipoCon server, runner::Release release);

  explicit Database(TTipoCon server);
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;
  ~Database();

  /// No connection to this database may be open.
  std::unique_ptr<Database> Copy() const;

  /// Commits wait for the disk from now on, as they do in real use. For tests that would be most of their time.
  void MakeDurable() const;

  std::string Url() const;
  std::unique_ptr<host::Connection> Connect() const;

  const TTipoCon server;
  /// The file on Firebird.
  const std::string name;
};

}  // namespace hublo::test
