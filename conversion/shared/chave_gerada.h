#pragma once

#include <string>
#include <string_view>

#include "conversion/contract/vocabulario.h"

// Keys numbered by the database. A row inserted without one takes the next value of the generator GEN<tabela>; a row
// that brings its own moves the generator past it. The trigger <tabela>BI does both.
namespace hublo {

struct ChaveGerada {
  std::string_view tabela;
  std::string_view campo;
  /// "[A], [B]": the table's other columns. SQL Server has no trigger before an insert, so its trigger does the insert
  /// itself, and has to be created again when the table gains a column.
  std::string_view outrasColunas;
};

/// The trigger as the server in use takes it: its body, or on SQL Server the whole statement.
std::string TextoDaTriggerDeInsercao(const ChaveGerada& chave);

/// Creates the trigger, or replaces it. Shows no message.
void CriarTriggerDeInsercao(TnDMConvBase& conv, const ChaveGerada& chave);

}  // namespace hublo
