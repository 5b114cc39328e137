#pragma once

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

/// The best of three runs of a program, each on a fresh, durable copy of `start`.
Cost Measure(const test::Database& start, const std::function<test::Outcome(const test::Database&)>& program);

/// hublodb upgrade, which must succeed.
test::Outcome Upgrade(const test::Database& database, runner::Release to);

/// "1.20 s against 1.10 s"
std::string Seconds(const Cost& cost, const Cost& reference);

/// Prints a figure, and tells whether it is within its limit.
bool Report(TTipoCon server, std::string_view what, double figure, double limit, std::string_view detail = {});

bool MeasureChain(TTipoCon server);
bool MeasureGrowth(TTipoCon server);

}  // namespace hublo::bench
