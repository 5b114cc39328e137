#pragma once

#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>

#include "runner/release.h"

namespace hublo::runner {

/// Shows an upgrade: one updating line on a terminal, and every message on a line of its own elsewhere.
class Progress {
 public:
  Progress(std::ostream& out, bool terminal, std::size_t releases)
      : out_(out), terminal_(terminal), releases_(releases) {}
  Progress(const Progress&) = delete;
  Progress& operator=(const Progress&) = delete;
  ~Progress();

  void BeginRelease(Release release);
  void Show(std::string_view message);

 private:
  std::ostream& out_;
  bool terminal_;
  std::size_t releases_;
  std::size_t begun_ = 0;
  std::string heading_;
};

}  // namespace hublo::runner
