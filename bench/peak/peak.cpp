// peak FILE PROGRAM [ARGUMENT...]: runs the program and writes the most memory that it took, in kilobytes, to FILE.
//
// The figure that a parent reads for its child also holds what the child took before it started the program, and a
// child of the bench starts out as a copy of the bench, with fork and with posix_spawn alike. This program takes
// little before it starts the one that is measured, so the figure is that program's own.
//
// A program that goes on in a process of its own, as hublodb does on a Firebird file, takes the memory of both at once,
// and a process list shows them side by side; but what the kernel keeps for a child is the peak of the largest one.
// So each process of the program's tree is watched while it runs, and the figure is the sum of their peaks.

#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace {

/// Often enough that a process's peak is seen close to its end.
constexpr auto kEvery = std::chrono::milliseconds(10);

/// The process and all that it started and that still run.
std::vector<pid_t> TreeOf(pid_t root) {
  std::vector<pid_t> tree = {root};
  for (std::size_t at = 0; at < tree.size(); ++at) {
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator(
             std::filesystem::path("/proc") / std::to_string(tree[at]) / "task", error)) {
      std::ifstream children(task.path() / "children");
      for (pid_t child = 0; children >> child;) tree.push_back(child);
    }
  }
  return tree;
}

/// The most that the process has held in memory so far, in kilobytes, as its "VmHWM".
long PeakOf(pid_t process) {
  std::ifstream status(std::filesystem::path("/proc") / std::to_string(process) / "status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmHWM:")) return std::stol(line.substr(line.find(':') + 1));
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fputs("usage: peak FILE PROGRAM [ARGUMENT...]\n", stderr);
    return 2;
  }
  const pid_t child = fork();
  if (child < 0) return 127;
  if (child == 0) {
    // Should this program be killed, the one that it runs is told to quit too.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    execvp(argv[2], argv + 2);
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  std::map<pid_t, long> peaks;
  for (;;) {
    const pid_t ended = wait4(child, &status, WNOHANG, &usage);
    if (ended == child) break;
    if (ended < 0) return 127;
    for (const pid_t process : TreeOf(child)) peaks[process] = std::max(peaks[process], PeakOf(process));
    std::this_thread::sleep_for(kEvery);
  }
  long together = 0;
  for (const auto& [process, peak] : peaks) together += peak;
  // The largest process's own peak, which the kernel keeps exactly, where it grew after it was last seen.
  const long figure = std::max(together, usage.ru_maxrss);
  std::FILE* file = std::fopen(argv[1], "w");
  if (file == nullptr || std::fprintf(file, "%ld\n", figure) < 0 || std::fclose(file) != 0) return 127;
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}
