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
};

inline constexpr ChaveGerada kChaveDaAgenda{"JOBAGENDA", "CODIGOJOBAGENDA"};
inline constexpr ChaveGerada kChaveDaConfiguracao{"JOBCONFIGURACAO", "CODIGOJOBCFG"};
inline constexpr ChaveGerada kChaveDoParametro{"JOBPARAMETRO", "CODIGOJOBPARAMETRO"};

/// The trigger as the server in use takes it: its body, or on SQL Server the whole statement.
std::string TextoDaTriggerDeInsercao(const ChaveGerada& chave);

/// Creates the trigger, or replaces it. Shows no message.
void CriarTriggerDeInsercao(TnDMConvBase& conv, const ChaveGerada& chave);

/// SQL Server has no trigger before an insert, so its trigger does the insert itself and names every column of the
/// table as it is when the trigger is created. A column that it does not name would lose its value on every insert, so
/// a change that adds, renames or removes one calls this after it. Elsewhere it does nothing.
void AcompanharColunasDaTabela(TnDMConvBase& conv, const ChaveGerada& chave);

}  // namespace hublo
