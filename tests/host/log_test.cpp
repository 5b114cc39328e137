#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <fstream>

#include "framework/plataforma.h"
#include "tests/support/database_test.h"
#include "tests/support/process.h"

namespace hublo::test {
namespace {

std::string Contents(const std::filesystem::path& file) {
  std::ifstream in(file);
  return {std::istreambuf_iterator<char>(in), {}};
}

/// Logs one error with HUBLODB_LOG naming `file`, and gives what the log said of itself on standard error.
std::string LogTo(const std::filesystem::path& file) {
  setenv("HUBLODB_LOG", file.c_str(), 1);
  testing::internal::CaptureStderr();
  WriteLog("falhou", kNivelDeErro, "Versao");
  unsetenv("HUBLODB_LOG");
  return testing::internal::GetCapturedStderr();
}

// The name comes from the user's environment, and what it names may have been planted there by someone else.
TEST(Log, IsARegularFileOfTheUsersOwn) {
  const std::filesystem::path folder = NewTempPath();
  std::filesystem::create_directory(folder);

  const auto created = folder / "novo.log";
  EXPECT_EQ(LogTo(created), "");
  EXPECT_EQ(LogTo(created), "");
  EXPECT_THAT(Contents(created), testing::MatchesRegex("(.* \\[-1\\] Versao: falhou\n){2}"));
  struct stat status {};
  ASSERT_EQ(stat(created.c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0600U);

  // A FIFO that someone reads would take the line, and stop the work whenever the reader stops; one that nobody reads
  // would stop it until someone does.
  const auto fifo = folder / "fifo.log";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const int reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  EXPECT_THAT(LogTo(fifo), HasSubstr("is not a regular file"));
  std::array<char, 64> read{};
  EXPECT_LE(::read(reader, read.data(), read.size()), 0);
  close(reader);

  const auto target = folder / "profile";
  WriteFile(target, "ours\n");
  const auto link = folder / "link.log";
  std::filesystem::create_symlink(target, link);
  for (const auto& refused : {link, folder, fifo}) {
    EXPECT_THAT(LogTo(refused), HasSubstr(Format("HUBLODB_LOG=%s is not a regular file", refused.string())));
  }
  EXPECT_EQ(Contents(target), "ours\n");
}

}  // namespace
}  // namespace hublo::test
