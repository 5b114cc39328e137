#pragma once

#include <span>
#include <string_view>

#include "conversion/contract/vocabulario.h"

// The calendar of eSocial, which the government has put off more than once.
namespace hublo {

/// The dates of one row of ESOCIALFASEAMENTO.
struct DatasDeFaseamento {
  int ambiente;
  /// The stored code of the phase.
  int fase;
  int tipoEvento;
  Data envio;
  Data data;
};

/// The UPDATE of such a row, to be filled with the five literals in that order.
std::string_view SQLAtualizarFaseamento();

/// A whole change, in one transaction. Rows that the calendar lacks are not inserted.
void AlterarDatasDeFaseamento(TnDMConvBase& conv, std::span<const DatasDeFaseamento> linhas);

}  // namespace hublo
