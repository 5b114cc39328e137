#include "framework/merge_upsert.h"

#include "framework/util.h"

namespace hublo {

// With nothing to update, a MERGE comes down to this form, which all four servers take.
std::string TMergeUpsert::toSQL() const {
  return Format(
      "INSERT INTO %0:s (%1:s) SELECT %2:s FROM (%3:s) %4:s WHERE NOT EXISTS (SELECT 1 FROM %0:s %5:s WHERE %6:s)",
      tabela, campos, valores, select, aliasDoSelect, alias, condicao);
}

}  // namespace hublo
