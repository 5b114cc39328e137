#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace hublo::test {

/// This process's own temporary folder, removed when it ends.
const std::filesystem::path& TempFolder();
/// A path in that folder that has not been handed out before.
std::filesystem::path NewTempPath(const std::string& suffix = {});

std::string ReadFile(const std::filesystem::path& file);
void WriteFile(const std::filesystem::path& file, const std::string& contents);

struct Command {
  std::vector<std::string> arguments;
  /// NAME=value, on top of this process's environment.
  std::vector<std::string> environment = {};
  std::string input = {};
  /// Where it runs, if not in this process's folder.
  std::filesystem::path folder = {};
  /// A descriptor of this process's that it writes its standard output to, in place of a file that Output() reads.
  int output = -1;
};

struct Outcome {
  /// -1 when a signal ended it.
  int exitCode;
  std::string out;
  std::string err;
  long peakKilobytes;
  /// The signal that ended it; 0 when it exited.
  int signal = 0;
};

/// A running program, in a process group of its own, which is killed should this process die first. Killing it, or
/// letting it go while it runs, ends the whole group; a process that the program moves out of the group is its own.
class Process {
 public:
  explicit Process(const Command& command);
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;
  ~Process();

  Outcome Wait();
  /// Nothing when the program is still running after `most`.
  std::optional<Outcome> Wait(std::chrono::milliseconds most);
  /// What it has written to standard output so far.
  std::string Output() const { return ReadFile(out_); }
  /// And to standard error.
  std::string Errors() const { return ReadFile(err_); }
  /// With SIGKILL, which leaves it no chance to tidy up, and with it the rest of its group.
  void Kill();
  void Signal(int signal);
  pid_t Id() const { return id_; }
  /// The processes that it started, with SIGKILL, and then it.
  void KillWithChildren();

 private:
  /// Nothing when waitpid's `options` let it return before the program ended.
  std::optional<Outcome> Reap(int options);

  pid_t id_;
  std::filesystem::path out_ = NewTempPath(".out");
  std::filesystem::path err_ = NewTempPath(".err");
};

Outcome Run(const Command& command);
/// Raises unless the program succeeds.
Outcome RunOrThrow(const Command& command);

}  // namespace hublo::test
