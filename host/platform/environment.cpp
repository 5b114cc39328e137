#include "host/platform/environment.h"

#include <poll.h>
#include <unistd.h>

#include <cstdlib>

namespace hublo::host {

std::optional<std::string> Setting(const std::string& name) {
  const char* value = std::getenv(name.c_str());
  return value != nullptr ? std::optional<std::string>(value) : std::nullopt;
}

std::filesystem::path ProgramFolder() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

std::vector<std::filesystem::path> FilesIn(const std::filesystem::path& folder) {
  return {std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()};
}

bool OutputIsTerminal() {
  return isatty(STDOUT_FILENO) != 0;
}

bool HasInput(int descriptor) {
  pollfd watched{.fd = descriptor, .events = POLLIN, .revents = 0};
  return poll(&watched, 1, 0) != 0;
}

}  // namespace hublo::host
