#pragma once

#include <sys/types.h>
#include <chrono>
#include <set>
#include <string>

#include "host/platform/stop.h"

namespace hublo::host {

/// The network connections that this process holds now, by the number of their socket.
std::set<ino_t> OpenLines();

/// The addresses, as text, that the name of a host resolves to; none where it does not resolve.
std::set<std::string> AddressesOf(const std::string& host);

/// Bounds a call into a client library that waits on its server without a bound of its own: once `bound` has passed,
/// or a stop has come, the network connections that this process opened since this object was made are cut, as a
/// server that went away would cut them, and the call fails. A call on a connection made before, such as a request
/// on an attached service, names that connection's lines as `theirs`, which are cut as well. `awaited` is as a
/// `Watchdog` takes it.
class CutLinesAfter {
 public:
  CutLinesAfter(std::chrono::milliseconds bound, std::string awaited, std::set<ino_t> theirs = {});
  CutLinesAfter(const CutLinesAfter&) = delete;
  CutLinesAfter& operator=(const CutLinesAfter&) = delete;

  /// Whether the bound passed.
  bool Expired() const { return watchdog_.Expired(); }

 private:
  std::set<ino_t> before_;
  std::set<ino_t> theirs_;
  Watchdog watchdog_;
};

}  // namespace hublo::host
