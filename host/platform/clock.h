#pragma once

#include <chrono>
#include <optional>

#include "framework/tipos.h"

namespace hublo::host {

/// Local time, to the second.
DataHora Now();
/// Makes Now answer `instant`; nothing goes back to the system's clock.
void SetClock(std::optional<DataHora> instant);

void Sleep(std::chrono::milliseconds duration);

/// A clock that only moves forward, for bounding a wait.
std::chrono::steady_clock::time_point SteadyNow();

}  // namespace hublo::host
