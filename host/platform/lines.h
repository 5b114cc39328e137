#pragma once

#include <sys/types.h>
#include <chrono>
#include <set>
#include <string>

#include "host/platform/stop.h"

namespace hublo::host {

/// Bounds a call into a client library that waits on its server without a bound of its own: once `bound` has passed,
/// or a stop has come, the network connections that this process opened since this object was made are cut, as a
/// server that went away would cut them, and the call fails. `awaited` is as a `Watchdog` takes it.
class CutLinesAfter {
 public:
  CutLinesAfter(std::chrono::milliseconds bound, std::string awaited);
  CutLinesAfter(const CutLinesAfter&) = delete;
  CutLinesAfter& operator=(const CutLinesAfter&) = delete;

  /// Whether the bound passed.
  bool Expired() const { return watchdog_.Expired(); }

 private:
  std::set<ino_t> before_;
  Watchdog watchdog_;
};

}  // namespace hublo::host
