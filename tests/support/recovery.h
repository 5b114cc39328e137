#pragma once

#include "tests/support/database.h"

namespace hublo::test {

/// On copies of `start`: the step must end as an undisturbed run does when it is run twice, and when it is stopped as
/// a killed process would be and run again. A fixed spread of stopping points is tried; HUBLO_ALL_STOPS=1 takes all.
void ExpectRecovery(const Database& start, const runner::Plugin& plugin);

}  // namespace hublo::test
