#include "host/platform/environment.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <limits>
#include <sstream>
#include <thread>

#include "framework/util.h"
#include "host/platform/apart.h"
#include "host/platform/output.h"
#include "host/platform/stop.h"

namespace hublo::host {

std::optional<std::string> Setting(const std::string& name) {
  const char* value = std::getenv(name.c_str());
  return value != nullptr ? std::optional<std::string>(value) : std::nullopt;
}

bool Switch(const std::string& name) {
  const std::string value = Setting(name).value_or("");
  if (value != "1" && value != "0" && !value.empty()) {
    throw Erro(Format("%s=%s: the setting takes 1 or 0", name, value));
  }
  return value == "1";
}

std::optional<std::uint32_t> NumberSetting(const std::string& name) {
  const auto value = Setting(name);
  if (!value) return std::nullopt;
  std::uint32_t number = 0;
  const auto [end, error] = std::from_chars(value->data(), value->data() + value->size(), number);
  if (error == std::errc::result_out_of_range && end == value->data() + value->size()) {
    throw Erro(Format("%s=%s: the number is too large; the setting takes at most %d", name, *value,
                      std::int64_t{std::numeric_limits<std::uint32_t>::max()}));
  }
  if (value->empty() || error != std::errc() || end != value->data() + value->size()) {
    throw Erro(Format("%s=%s: the setting takes a whole number", name, *value));
  }
  return number;
}

void RunUnwaited(std::function<void()> work) {
  std::thread(std::move(work)).detach();
}

void ChangeSetting(const std::string& name, const std::string& value) {
  if (setenv(name.c_str(), value.c_str(), 1) != 0) throw Erro("cannot set " + name);
}

bool CanWriteIn(const std::filesystem::path& folder) {
  return access(folder.c_str(), W_OK | X_OK) == 0;
}

void MakePrivateFolder(const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  struct stat status {};
  if (error || lstat(folder.c_str(), &status) != 0 || !S_ISDIR(status.st_mode) || status.st_uid != geteuid()) {
    throw Erro(Format("cannot make %s a folder of this user's own", folder.string()));
  }
  chmod(folder.c_str(), S_IRWXU);
}

std::filesystem::path ProgramFolder() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

std::vector<std::filesystem::path> FilesIn(const std::filesystem::path& folder) {
  return {std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()};
}

// The leak checker of a sanitized build stops the process's threads by tracing them, which a process that is not
// dumpable refuses; it then warns on standard error at every exit. Such a build leaves no core file anyway.
#ifdef __SANITIZE_ADDRESS__
constexpr bool kLeakCheckerTraces = true;
#else
constexpr bool kLeakCheckerTraces = false;
#endif

void KeepMemoryPrivate() {
  // Not dumpable, the process also leaves no core file where the system pipes them to a program, which the limit does
  // not bind.
  const rlimit none{.rlim_cur = 0, .rlim_max = 0};
  if ((!kLeakCheckerTraces && prctl(PR_SET_DUMPABLE, 0) != 0) || setrlimit(RLIMIT_CORE, &none) != 0) {
    throw Erro("cannot keep the process's memory out of core files");
  }
}

bool OutputIsTerminal() {
  return isatty(STDOUT_FILENO) != 0;
}

bool HasInput(int descriptor) {
  return WaitUntilReady(descriptor, Readiness::Input, {});
}

bool WaitUntilReady(int descriptor, Readiness readiness, std::chrono::milliseconds most) {
  pollfd watched{
      .fd = descriptor, .events = readiness == Readiness::Input ? short{POLLIN} : short{POLLOUT}, .revents = 0};
  const int result = poll(&watched, 1, static_cast<int>(most.count()));
  return result > 0 || (result < 0 && errno != EINTR);
}

namespace {

pid_t workingProcess = 0;

void Handle(int signal, void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  action.sa_flags = SA_RESTART;
  sigaction(signal, &action, nullptr);
}

// Out of the terminal's process group, the working process would go on while the one that waits for it is suspended
// from the keyboard; so it is stopped first, and goes on again with it.
void Suspend(int /*signal*/) {
  kill(workingProcess, SIGSTOP);
  Handle(SIGTSTP, SIG_DFL);
  raise(SIGTSTP);  // taken when this handler returns
}

void Resume(int /*signal*/) {
  kill(workingProcess, SIGCONT);
  Handle(SIGTSTP, Suspend);
}

[[noreturn]] void EndAs(int status) {
  if (WIFEXITED(status)) _exit(WEXITSTATUS(status));
  EndBy(WIFSIGNALED(status) ? WTERMSIG(status) : SIGKILL);
}

}  // namespace

void ContinueApart() {
  std::cout.flush();
  std::cerr.flush();
  std::fflush(nullptr);
  // The lines said so far come before the working process's own, unless their reader keeps them from it.
  AwaitReader(Ending::Early);
  // The starter writes the stop signals that it receives to the pipe, which closes when it ends, however it ends.
  std::array<int, 2> pipe{};
  if (pipe2(pipe.data(), O_CLOEXEC) != 0) throw Erro("cannot make a pipe for the working process");
  apart::BeforeFork();
  const pid_t working = fork();
  if (working < 0) {
    apart::InStarter(-1);
    throw Erro("cannot start the working process");
  }
  if (working == 0) {
    close(pipe[1]);
    setsid();
    apart::InWorker(pipe[0]);
    return;
  }
  close(pipe[0]);
  apart::InStarter(pipe[1]);
  workingProcess = working;
  Handle(SIGTSTP, Suspend);
  Handle(SIGCONT, Resume);
  int status = 0;
  while (waitpid(working, &status, 0) < 0) {
    if (errno != EINTR) EndAsFailed();
  }
  EndAs(status);
}

bool StarterEnded() {
  return apart::StarterEnded();
}

void EndAsFailed() {
  _exit(EXIT_FAILURE);
}

std::optional<std::string> LockHolderOf(const std::filesystem::path& file) {
  struct stat status {};
  if (stat(file.c_str(), &status) != 0) return std::nullopt;
  // "1: FLOCK  ADVISORY  WRITE 5749 fe:00:10952785 0 EOF"; a process that waits for the lock has "->" after the
  // number.
  const std::string wanted = fmt::format("{:02x}:{:02x}:{}", major(status.st_dev), minor(status.st_dev), status.st_ino);
  std::ifstream locks("/proc/locks");
  for (std::string line; std::getline(locks, line);) {
    std::istringstream fields(line);
    std::string number;
    std::string kind;
    std::string mode;
    std::string access;
    std::string process;
    std::string where;
    fields >> number >> kind >> mode >> access >> process >> where;
    if (kind == "->" || where != wanted) continue;
    std::ifstream command("/proc/" + process + "/cmdline");
    std::string program;
    std::getline(command, program, '\0');
    // Only the program's name: the rest of a command line can hold a password.
    return program.empty() ? Format("process %s", process)
                           : Format("process %s (%s)", process, std::filesystem::path(program).filename().string());
  }
  return std::nullopt;
}

}  // namespace hublo::host
