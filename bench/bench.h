#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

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

/// With the most memory that the program took, as its processes' peaks added up, and nothing of the bench's.
test::Outcome RunMeasured(test::Command command);

/// hublodb upgrade, which must succeed.
test::Outcome Upgrade(const test::Database& database, runner::Release to);

/// "1.20 s against 1.10 s"
std::string Seconds(const Cost& cost, const Cost& reference);

/// Prints a figure, and tells whether it is within its limit.
bool Report(TTipoCon server, std::string_view what, double figure, double limit, std::string_view detail = {});
/// Prints a line that is no figure, such as what the bench did not judge.
void Note(TTipoCon server, std::string_view text);

/// The sample's rows times these, the sample itself first.
inline constexpr int kSizes[] = {1, 10, 100, 1000};

/// Another copy of the sample's rows under new company codes for each time past the first; the keys and the foreign
/// keys that they form are kept. The original stays as it is.
std::unique_ptr<test::Database> Multiplied(const test::Database& sample, int times);
/// Of all tables.
long RowsOf(const test::Database& database);

/// The whole chain at each size in `sizes`, taken from kSizes.
bool MeasureChain(TTipoCon server, const std::vector<int>& sizes);
bool MeasureGrowth(TTipoCon server);

}  // namespace hublo::bench
