#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "tests/support/database.h"
#include "tests/support/process.h"

namespace hublo::bench {

struct Cost {
  double seconds;
  double megabytes;
};

/// A program that is given a fresh, durable copy of `start` each time it runs.
struct Program {
  const test::Database& start;
  std::function<test::Outcome(const test::Database&)> run;
};

/// Of five runs of each program, taken in turn so that a busy moment of the machine weighs on both alike: the median
/// time and the greatest memory.
std::array<Cost, 2> Measure(const Program& first, const Program& second);

/// hublodb upgrade, which must succeed.
test::Outcome Upgrade(const test::Database& database, runner::Release to);

/// "1.20 s against 1.10 s"
std::string Seconds(const Cost& cost, const Cost& reference);

/// Prints a figure, and tells whether it is within its limit.
bool Report(TTipoCon server, std::string_view what, double figure, double limit, std::string_view detail = {});

bool MeasureChain(TTipoCon server);
bool MeasureGrowth(TTipoCon server);

}  // namespace hublo::bench
