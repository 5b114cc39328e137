#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cstdio>
#include <span>
#include <string>
#include <vector>

#include <unistd.h>

#include "bench/bench.h"
#include "host/platform/environment.h"

namespace hublo::bench {

namespace {

constexpr int kRuns = 5;

struct Taken {
  std::vector<double> seconds;
  double megabytes = 0;

  Cost Median() {
    const auto middle = seconds.begin() + static_cast<std::ptrdiff_t>(seconds.size() / 2);
    std::ranges::nth_element(seconds, middle);
    return {*middle, megabytes};
  }
};

void RunOnce(const Program& program, Taken& taken) {
  const auto database = program.start.Copy();
  database->MakeDurable();
  // Otherwise the disk would still be writing the copy, or what the run before left, while this one runs.
  sync();
  const auto begin = std::chrono::steady_clock::now();
  const test::Outcome outcome = program.run(*database);
  const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - begin;
  taken.seconds.push_back(seconds.count());
  taken.megabytes = std::max(taken.megabytes, static_cast<double>(outcome.peakKilobytes) / 1024);
}

}  // namespace

std::array<Cost, 2> Measure(const Program& first, const Program& second) {
  Taken ofFirst;
  Taken ofSecond;
  for (int run = 0; run < kRuns; ++run) {
    // Each takes the lead in turn, so that a load that rises or falls over the runs favours neither.
    if (run % 2 == 0) RunOnce(first, ofFirst);
    RunOnce(second, ofSecond);
    if (run % 2 == 1) RunOnce(first, ofFirst);
  }
  return {ofFirst.Median(), ofSecond.Median()};
}

test::Outcome RunMeasured(test::Command command) {
  const auto figure = test::NewTempPath(".peak");
  command.arguments.insert(command.arguments.begin(), {host::ProgramFolder() / "bench_peak", figure});
  test::Outcome outcome = test::Run(command);
  outcome.peakKilobytes = std::stol(test::ReadFile(figure));
  return outcome;
}

test::Outcome Upgrade(const test::Database& database, runner::Release to) {
  test::Outcome outcome =
      RunMeasured({{host::ProgramFolder() / "hublodb", "--database", database.Url(), "upgrade", "--to", to.Text()}});
  if (outcome.exitCode != 0) throw Erro(outcome.err);
  return outcome;
}

std::string Seconds(const Cost& cost, const Cost& reference) {
  return fmt::format("{:.2f} s against {:.2f} s", cost.seconds, reference.seconds);
}

namespace {

std::string_view NameOf(TTipoCon server) {
  return server == TTipoCon::Firebird ? "Firebird" : "PostgreSQL";
}

}  // namespace

bool Report(TTipoCon server, std::string_view what, double figure, double limit, std::string_view detail) {
  fmt::print("{:10}  {:52} {:7.2f}  {:6} {:<6} {}\n", NameOf(server), what, figure, figure <= limit ? "within" : "OVER",
             limit, detail);
  std::fflush(stdout);
  return figure <= limit;
}

void Note(TTipoCon server, std::string_view text) {
  fmt::print("{:10}  {}\n", NameOf(server), text);
  std::fflush(stdout);
}

}  // namespace hublo::bench

namespace {

/// A usage error, which the bench reports with exit 2 before it measures anything.
struct Usage {
  std::string message;
};

/// "chain 1 10" measures the chain at those sizes only, each one of kSizes.
std::vector<int> SizesOf(std::span<char* const> given) {
  std::vector<int> sizes;
  for (const std::string_view size : given) {
    const auto known =
        std::ranges::find_if(hublo::bench::kSizes, [&](int times) { return fmt::to_string(times) == size; });
    if (known == std::end(hublo::bench::kSizes)) {
      throw Usage{fmt::format("size \"{}\" is none of {}", size, fmt::join(hublo::bench::kSizes, ", "))};
    }
    sizes.push_back(*known);
  }
  if (sizes.empty()) sizes.assign(std::begin(hublo::bench::kSizes), std::end(hublo::bench::kSizes));
  return sizes;
}

}  // namespace

int main(int argc, char** argv) {
  using hublo::TTipoCon;
  const std::span<char* const> arguments(argv + 1, static_cast<std::size_t>(argc - 1));
  const std::string_view only = arguments.empty() ? "" : arguments.front();
  std::vector<int> sizes;
  try {
    if (!only.empty() && only != "chain" && only != "growth")
      throw Usage{fmt::format("\"{}\" is neither chain nor growth", only)};
    if (only != "chain" && arguments.size() > 1) throw Usage{"only the chain takes sizes"};
    sizes = SizesOf(arguments.empty() ? arguments : arguments.subspan(1));
  } catch (const Usage& usage) {
    fmt::print(stderr, "bench: {}\nusage: bench [chain [SIZE...] | growth]\n", usage.message);
    return 2;
  }
  try {
    bool within = true;
    for (const TTipoCon server : {TTipoCon::Firebird, TTipoCon::PostgreSQL}) {
      if (only != "growth") within &= hublo::bench::MeasureChain(server, sizes);
      if (only != "chain") within &= hublo::bench::MeasureGrowth(server);
    }
    return within ? 0 : 1;
  } catch (const std::exception& error) {
    fmt::print(stderr, "bench: {}\n", error.what());
    return 1;
  }
}
