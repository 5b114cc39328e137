#include "host/platform/lines.h"

#include <sys/socket.h>
#include <sys/stat.h>

#include <filesystem>
#include <map>
#include <system_error>
#include <utility>

namespace hublo::host {
namespace {

namespace fs = std::filesystem;

/// The network connections of this process, by the number of their socket, and the descriptor of each.
std::map<ino_t, int> NetworkLines() {
  std::map<ino_t, int> lines;
  std::error_code ignored;
  for (const auto& entry : fs::directory_iterator("/proc/self/fd", ignored)) {
    int descriptor = -1;
    try {
      descriptor = std::stoi(entry.path().filename().string());
    } catch (const std::exception&) {
      continue;
    }
    struct stat status {};
    int domain = 0;
    socklen_t size = sizeof domain;
    if (fstat(descriptor, &status) != 0 || !S_ISSOCK(status.st_mode) ||
        getsockopt(descriptor, SOL_SOCKET, SO_DOMAIN, &domain, &size) != 0 ||
        (domain != AF_INET && domain != AF_INET6)) {
      continue;
    }
    lines.emplace(status.st_ino, descriptor);
  }
  return lines;
}

}  // namespace

std::set<ino_t> OpenLines() {
  std::set<ino_t> numbers;
  for (const auto& line : NetworkLines()) numbers.insert(line.first);
  return numbers;
}

CutLinesAfter::CutLinesAfter(std::chrono::milliseconds bound, std::string awaited, std::set<ino_t> theirs)
    : before_(OpenLines()),
      theirs_(std::move(theirs)),
      watchdog_(
          bound,
          [this](Watchdog::Cause) {
            for (const auto& [number, descriptor] : NetworkLines()) {
              if (!before_.contains(number) || theirs_.contains(number)) shutdown(descriptor, SHUT_RDWR);
            }
          },
          std::move(awaited)) {}

}  // namespace hublo::host
