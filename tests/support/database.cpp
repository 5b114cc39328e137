#include "tests/support/database.h"

#include <gtest/gtest.h>

#include <map>

#include "framework/util.h"
#include "host/connection/firebird_api.h"
#include "runner/upgrade.h"
#include "sample/sample.h"
#include "tests/support/process.h"
#include "tests/support/servers.h"

namespace hublo::test {
namespace {

std::string PostgreSqlUrl(std::string_view database) {
  return Format("postgresql://postgres@127.0.0.1:%d/%s", PostgreSqlPort(), database);
}

void Administer(const std::string& sql) {
  host::Connect(host::ParseUrl(PostgreSqlUrl("postgres")))->Execute(sql);
}

void SetForcedWrites(const std::string& file, bool on) {
  host::firebird::Parameters parameters({isc_dpb_version1});
  parameters.Add(isc_dpb_user_name, "SYSDBA");
  parameters.Add(isc_dpb_force_write, on ? 1U : 0U);
  host::firebird::Status status;
  isc_db_handle database = 0;
  isc_attach_database(status, 0, file.c_str(), &database, parameters.Size(), parameters.Bytes());
  status.Check();
  isc_detach_database(status, &database);
}

using Samples = std::map<runner::Release, std::unique_ptr<Database>>;

Samples FirstSample(TTipoCon server) {
  Samples samples;
  const auto& database = samples[runner::Release(sample::kRelease)] = Database::Empty(server);
  host::Session session(database->Connect(), server);
  runner::Init(session);
  return samples;
}

// Built before the variable that holds them, so that the server outlives its databases.
Samples& SamplesOf(TTipoCon server) {
  if (server == TTipoCon::Firebird) {
    static Samples onFirebird = FirstSample(server);
    return onFirebird;
  }
  static Samples onPostgreSql = FirstSample(server);
  return onPostgreSql;
}

}  // namespace

const runner::Chain& BuiltChain() {
  static const runner::Chain kChain;
  return kChain;
}

const runner::Plugin& PluginOf(std::string_view release) {
  return BuiltChain().Between(runner::Release(sample::kRelease), runner::Release(release)).back();
}

runner::Release AfterSteps(std::size_t steps) {
  const auto plugins = BuiltChain().Plugins();
  if (steps > plugins.size())
    throw Erro(Format("the chain has %d steps, not %d", static_cast<int>(plugins.size()), static_cast<int>(steps)));
  return steps == 0 ? plugins.front().anterior : plugins[steps - 1].release;
}

runner::Release BeforeTheSample() {
  return runner::Release(Format("%d.1.0", std::stoi(std::string(sample::kRelease)) - 1));
}

runner::Release NotInTheChain() {
  const auto plugins = BuiltChain().Plugins();
  for (std::size_t next = 1; next < plugins.size(); ++next) {
    const std::string release = plugins[next - 1].release.Text();
    const std::size_t last = release.rfind('.') + 1;
    const runner::Release after(Format("%s%d", release.substr(0, last), std::stoi(release.substr(last)) + 1));
    if (after < plugins[next].release) return after;
  }
  throw Erro("the chain leaves out no release between its first and its newest");
}

runner::Release PastTheNewest() {
  return runner::Release(Format("%d.1.0", std::stoi(BuiltChain().Newest().Text()) + 1));
}

Database::Database(TTipoCon server)
    : server(server), name(server == TTipoCon::Firebird ? NewTempPath(".fdb") : NewTempPath().filename()) {}

Database::~Database() {
  try {
    if (server == TTipoCon::Firebird) {
      std::filesystem::remove(name);
    } else {
      Administer(Format("DROP DATABASE IF EXISTS %s WITH (FORCE)", name));
    }
  } catch (const std::exception& error) {
    ADD_FAILURE() << error.what();
  }
}

std::unique_ptr<Database> Database::Empty(TTipoCon server) {
  auto database = std::make_unique<Database>(server);
  if (server == TTipoCon::Firebird) {
    host::Connect(host::ParseUrl(database->Url()), host::IfMissing::Create);
    SetForcedWrites(database->name, false);
  } else {
    Administer("CREATE DATABASE " + database->name);
  }
  return database;
}

std::unique_ptr<Database> Database::Sample(TTipoCon server, runner::Release release) {
  Samples& samples = SamplesOf(server);
  const auto& [nearestRelease, nearest] = *std::prev(samples.upper_bound(release));
  if (nearestRelease != release) {
    auto database = nearest->Copy();
    host::Session session(database->Connect(), server);
    for (const auto& plugin : BuiltChain().Between(nearestRelease, release)) runner::RunStep(session, plugin);
    samples[release] = std::move(database);
  }
  return samples[release]->Copy();
}

std::unique_ptr<Database> Database::Copy() const {
  auto copy = std::make_unique<Database>(server);
  if (server == TTipoCon::Firebird) {
    std::filesystem::copy_file(name, copy->name);
  } else {
    Administer(Format("CREATE DATABASE %s TEMPLATE %s STRATEGY FILE_COPY", copy->name, name));
  }
  return copy;
}

void Database::MakeDurable() const {
  if (server == TTipoCon::Firebird) return SetForcedWrites(name, true);
  for (const char* sql : {"ALTER SYSTEM RESET ALL", "SELECT pg_reload_conf()", "CHECKPOINT"}) Administer(sql);
}

std::string Database::Url() const {
  return server == TTipoCon::Firebird ? "firebird:" + name : PostgreSqlUrl(name);
}

std::unique_ptr<host::Connection> Database::Connect() const {
  return host::Connect(host::ParseUrl(Url()));
}

}  // namespace hublo::test
