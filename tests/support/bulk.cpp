#include "tests/support/bulk.h"

#include "host/conversion/session.h"

namespace hublo::test {

void AddRows(const Database& database, AddRow add, int rows) {
  host::Session session(database.Connect(), database.server);
  // In batches, since a child process starts out with this one's memory.
  TConvBlockCommand block;
  for (int n = 0; n < rows; ++n) {
    add(block, n);
    if ((n + 1) % 1000 != 0 && n + 1 != rows) continue;
    block.ExecutarCommands();
    block.LimparCommands();
  }
  // A database in use has statistics.
  if (database.server == TTipoCon::PostgreSQL) session.Execute("VACUUM ANALYZE");
}

void AddReinfTransaction(TConvBlockCommand& block, int n) {
  const int code = 1'000'000 + n;
  block.AddCommandInsert(SqlInsert(
      "ESOCIALTRANSACAO",
      {{"CODIGOEMPRESA", 1}, {"CODIGOESOCIALTRANSACAO", code}, {"EVENTO", "R-2010"}, {"VERSAOLEIAUTEESOCIAL", 6}}));
  for (const auto& [field, value] :
       {std::pair{"CODIGOESTAB", "1"}, {"COMPETENCIA", "01/01/2021"}, {"CODIGOOUTEMP", "1"}}) {
    block.AddCommandInsert(SqlInsert(
        "ESOCIALDADOS", {{"CODIGOEMPRESA", 1}, {"CODIGOESOCIALTRANSACAO", code}, {"CAMPO", field}, {"VALOR", value}}));
  }
}

}  // namespace hublo::test
