#include "host/platform/clock.h"

#include <ctime>
#include <thread>

namespace hublo::host {
namespace {

std::optional<DataHora> fixedInstant;

}  // namespace

DataHora Now() {
  if (fixedInstant) return *fixedInstant;
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return DataHora(std::chrono::seconds(now + local.tm_gmtoff));
}

void SetClock(std::optional<DataHora> instant) {
  fixedInstant = instant;
}

void Sleep(std::chrono::milliseconds duration) {
  std::this_thread::sleep_for(duration);
}

std::chrono::steady_clock::time_point SteadyNow() {
  return std::chrono::steady_clock::now();
}

}  // namespace hublo::host
