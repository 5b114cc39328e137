#include "tests/support/process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <sstream>
#include <utility>

#include "framework/util.h"

namespace hublo::test {
namespace {

namespace fs = std::filesystem;

struct OwnFolder {
  OwnFolder() {
    std::string name = fs::temp_directory_path() / "hublo-test-XXXXXX";
    if (mkdtemp(name.data()) == nullptr) throw Erro("cannot create a temporary folder");
    path = name;
    // PostgreSQL may run as another user.
    fs::permissions(path, fs::perms::group_exec | fs::perms::others_exec, fs::perm_options::add);
  }
  OwnFolder(const OwnFolder&) = delete;
  OwnFolder& operator=(const OwnFolder&) = delete;
  ~OwnFolder() {
    std::error_code ignored;
    fs::remove_all(path, ignored);
  }
  fs::path path;
};

void Redirect(int descriptor, const fs::path& file, int mode) {
  dup2(open(file.c_str(), mode | O_CLOEXEC, 0600), descriptor);
}

}  // namespace

const fs::path& TempFolder() {
  static const OwnFolder kFolder;
  return kFolder.path;
}

fs::path NewTempPath(const std::string& suffix) {
  static int count = 0;
  return TempFolder() / Format("t%d%s", ++count, suffix);
}

std::string ReadFile(const fs::path& file) {
  std::ostringstream contents;
  contents << std::ifstream(file, std::ios::binary).rdbuf();
  return contents.str();
}

void WriteFile(const fs::path& file, const std::string& contents) {
  std::ofstream(file, std::ios::binary) << contents;
}

Process::Process(const Command& command) {
  const fs::path input = NewTempPath(".in");
  WriteFile(input, command.input);
  std::vector<std::string> words = {"/usr/bin/env"};
  words.insert(words.end(), command.environment.begin(), command.environment.end());
  words.insert(words.end(), command.arguments.begin(), command.arguments.end());
  std::vector<char*> argv(words.size() + 1);
  std::ranges::transform(words, argv.begin(), [](std::string& word) { return word.data(); });

  id_ = fork();
  if (id_ < 0) throw Erro("cannot start a process");
  if (id_ == 0) {
    // A group of its own, so that whatever it starts there ends with it.
    setpgid(0, 0);
    // Told to stop, a run would wait for a server that does not answer, and outlive this process.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    Redirect(STDIN_FILENO, input, O_RDONLY);
    if (command.output >= 0) {
      dup2(command.output, STDOUT_FILENO);
    } else {
      Redirect(STDOUT_FILENO, out_, O_WRONLY | O_CREAT);
    }
    Redirect(STDERR_FILENO, err_, O_WRONLY | O_CREAT);
    if (!command.folder.empty() && chdir(command.folder.c_str()) != 0) _exit(127);
    // The embedded engine leaves its files open across an exec, and with them its lock on a database file.
    close_range(3, ~0U, 0);
    execv(argv[0], argv.data());
    _exit(127);
  }
  // On this side too, so that the group is there before a kill can come.
  setpgid(id_, id_);
}

Process::~Process() {
  Kill();
}

void Process::Kill() {
  if (id_ == 0) return;
  kill(-id_, SIGKILL);
  waitpid(std::exchange(id_, 0), nullptr, 0);
}

void Process::Signal(int signal) {
  if (id_ != 0) kill(id_, signal);
}

void Process::KillWithChildren() {
  if (id_ == 0) return;
  std::ifstream children(Format("/proc/%d/task/%d/children", id_, id_));
  for (pid_t child = 0; children >> child;) kill(child, SIGKILL);
  Kill();
}

Outcome Process::Wait() {
  return *Reap(0);
}

std::optional<Outcome> Process::Wait(std::chrono::milliseconds most) {
  const auto end = std::chrono::steady_clock::now() + most;
  std::optional<Outcome> outcome;
  while (!(outcome = Reap(WNOHANG)) && std::chrono::steady_clock::now() < end) usleep(2000);
  return outcome;
}

std::optional<Outcome> Process::Reap(int options) {
  int status = 0;
  rusage usage{};
  if (wait4(id_, &status, options, &usage) == 0) return std::nullopt;
  id_ = 0;
  return Outcome{WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(out_), ReadFile(err_), usage.ru_maxrss,
                 WIFSIGNALED(status) ? WTERMSIG(status) : 0};
}

Outcome Run(const Command& command) {
  return Process(command).Wait();
}

Outcome RunOrThrow(const Command& command) {
  Outcome outcome = Run(command);
  if (outcome.exitCode != 0) throw Erro(Format("%s failed: %s%s", command.arguments[0], outcome.out, outcome.err));
  return outcome;
}

}  // namespace hublo::test
