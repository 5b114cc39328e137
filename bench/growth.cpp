// The changes that work row by row, with ten times the rows.

#include "bench/bench.h"
#include "conversion/contract/vocabulario.h"
#include "tests/support/bulk.h"

namespace hublo::bench {
namespace {

using test::Database;

constexpr int kFew = 10'000;
constexpr int kMany = 100'000;

/// Adds the rows numbered `n`, from 0, to a database that is about to take `release`.
struct Load {
  std::string_view name;
  std::string_view release;
  test::AddRow add;
};

// A company has at most 32,767 calculation periods.
void AddCalculationPeriod(TConvBlockCommand& block, int n) {
  constexpr int kPerCompany = 1000;
  const int company = 100 + n / kPerCompany;
  const int period = 1 + n % kPerCompany;
  if (period == 1) block.AddCommandInsert(SqlInsert("EMPRESA", {{"CODIGOEMPRESA", company}}));
  block.AddCommandInsert(
      SqlInsert("PERIODOCALCULO",
                {{"CODIGOEMPRESA", company}, {"CODIGOPERCALCULO", period}, {"COMPET", 2021y / 1 / 1}, {"SEQ", 1}}));
  block.AddCommandInsert(SqlInsert("FUNCPERCALCULO", {{"CODIGOEMPRESA", company},
                                                      {"CODIGOPERCALCULO", period},
                                                      {"CODIGOFUNCCONTR", 1},
                                                      {"SEQFUNCSALARIO", 1},
                                                      {"DATAPGTOFOLHA", 2021y / 2 / 5}}));
}

void AddAccrualPeriod(TConvBlockCommand& block, int n) {
  block.AddCommandInsert(SqlInsert("PERIODOAQUIS", {{"CODIGOEMPRESA", 1},
                                                    {"CODIGOFUNCCONTR", 1000 + n},
                                                    {"DATAINICIAL", 2020y / 3 / 1},
                                                    {"DATAFINAL", 2021y / 2 / 28},
                                                    {"SITPERIODO", 1},
                                                    {"DIASJAPAGOS", 10}}));
}

constexpr Load kLoads[] = {
    {"EFD-Reinf move", "21.11.1", test::AddReinfTransaction},
    {"calculation sequence", "22.2.0", AddCalculationPeriod},
    {"vacation limit dates", "22.9.0", AddAccrualPeriod},
};

/// The sample just before the load's release, with `rows` more.
std::unique_ptr<Database> Loaded(TTipoCon server, const Load& load, int rows) {
  auto database = Database::Sample(server, test::PluginOf(load.release).anterior);
  test::AddRows(*database, load.add, rows);
  return database;
}

}  // namespace

bool MeasureGrowth(TTipoCon server) {
  bool within = true;
  for (const Load& load : kLoads) {
    const auto upgrade = [&](const Database& copy) { return Upgrade(copy, test::PluginOf(load.release).release); };
    const auto withFew = Loaded(server, load, kFew);
    const auto withMany = Loaded(server, load, kMany);
    const auto [few, many] = Measure({*withFew, upgrade}, {*withMany, upgrade});
    within &= Report(server, Format("%s, time of 100,000 over 10,000", load.name), many.seconds / few.seconds, 12,
                     Seconds(many, few));
    within &= Report(server, Format("%s, MB for 100,000", load.name), many.megabytes, 256);
  }
  return within;
}

}  // namespace hublo::bench
