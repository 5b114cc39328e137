#include "host/platform/lines.h"

#include <netdb.h>
#include <sys/socket.h>
#include <sys/stat.h>

#include <array>
#include <filesystem>
#include <map>
#include <memory>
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

std::set<std::string> AddressesOf(const std::string& host) {
  addrinfo wanted{};
  wanted.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  if (getaddrinfo(host.c_str(), nullptr, &wanted, &found) != 0) return {};
  const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> owned(found, &freeaddrinfo);
  std::set<std::string> addresses;
  for (const addrinfo* address = found; address != nullptr; address = address->ai_next) {
    std::array<char, NI_MAXHOST> text{};
    if (getnameinfo(address->ai_addr, address->ai_addrlen, text.data(), text.size(), nullptr, 0, NI_NUMERICHOST) == 0) {
      addresses.emplace(text.data());
    }
  }
  return addresses;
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
