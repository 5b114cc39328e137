#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <limits>

#include "bench/bench.h"
#include "tests/support/hublodb.h"

namespace hublo::bench {

Cost Measure(const test::Database& start, const std::function<test::Outcome(const test::Database&)>& program) {
  Cost cost{std::numeric_limits<double>::max(), 0};
  for (int run = 0; run < 3; ++run) {
    const auto database = start.Copy();
    database->MakeDurable();
    const auto begin = std::chrono::steady_clock::now();
    const test::Outcome outcome = program(*database);
    const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - begin;
    cost = {std::min(cost.seconds, taken.count()),
            std::max(cost.megabytes, static_cast<double>(outcome.peakKilobytes) / 1024)};
  }
  return cost;
}

test::Outcome Upgrade(const test::Database& database, runner::Release to) {
  test::Outcome outcome = test::Hublodb({{"--database", database.Url(), "upgrade", "--to", to.Text()}});
  if (outcome.exitCode != 0) throw Erro(outcome.err);
  return outcome;
}

std::string Seconds(const Cost& cost, const Cost& reference) {
  return fmt::format("{:.2f} s against {:.2f} s", cost.seconds, reference.seconds);
}

bool Report(TTipoCon server, std::string_view what, double figure, double limit, std::string_view detail) {
  fmt::print("{:10}  {:52} {:7.2f}  {:6} {:<6} {}\n", server == TTipoCon::Firebird ? "Firebird" : "PostgreSQL", what,
             figure, figure <= limit ? "within" : "OVER", limit, detail);
  std::fflush(stdout);
  return figure <= limit;
}

}  // namespace hublo::bench

int main(int argc, char** argv) {
  using hublo::TTipoCon;
  const std::string_view only = argc > 1 ? argv[1] : "";
  try {
    bool within = true;
    for (const TTipoCon server : {TTipoCon::Firebird, TTipoCon::PostgreSQL}) {
      if (only != "growth") within &= hublo::bench::MeasureChain(server);
      if (only != "chain") within &= hublo::bench::MeasureGrowth(server);
    }
    return within ? 0 : 1;
  } catch (const std::exception& error) {
    fmt::print(stderr, "bench: {}\n", error.what());
    return 1;
  }
}
