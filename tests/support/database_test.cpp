#include "tests/support/database_test.h"

#include "runner/upgrade.h"
#include "tests/support/recovery.h"
#include "tests/support/snapshot.h"

namespace hublo {

void PrintTo(TTipoCon server, std::ostream* out) {
  constexpr const char* kNames[] = {"Firebird", "Oracle", "SqlServer", "PostgreSQL"};
  *out << kNames[static_cast<int>(server)];
}

}  // namespace hublo

namespace hublo::test {

std::string ErrorOf(const std::function<void()>& work) {
  try {
    work();
  } catch (const Erro& error) {
    return error.what();
  }
  return {};
}

void DatabaseTest::OpenEmpty() {
  Open(Database::Empty(GetParam()));
}

void DatabaseTest::OpenBefore(std::string_view release) {
  Open(Database::Sample(GetParam(), PluginOf(release).anterior));
}

void DatabaseTest::RunStep(std::string_view release) {
  messages.clear();
  runner::RunStep(*session, PluginOf(release));
}

void DatabaseTest::RunStepWithRecovery(std::string_view release) {
  session->Close();
  ExpectRecovery(*database, PluginOf(release));
  session->Open();
  RunStep(release);
}

Lines DatabaseTest::Select(std::string_view sql) {
  return Render(session->Query(sql));
}

Lines DatabaseTest::Schema(std::string_view table) {
  return Describe(*session, table);
}

void DatabaseTest::Open(std::unique_ptr<Database> opened) {
  session.reset();
  database = std::move(opened);
  session.emplace(database->Connect(), GetParam());
  session->onProgress = [this](std::string_view message) { messages.emplace_back(message); };
  conv.emplace(*session);
}

}  // namespace hublo::test
