#pragma once

#include "conversion/contract/vocabulario.h"
#include "tests/support/database.h"

// Large data for the changes that work row by row.
namespace hublo::test {

using AddRow = void (*)(TConvBlockCommand& block, int n);

/// Adds the rows numbered 0 to `rows` - 1.
void AddRows(const Database& database, AddRow add, int rows);

/// The release whose step moves the EFD-Reinf transactions out of the eSocial tables.
inline constexpr std::string_view kReinfMove = "21.11.1";
/// An EFD-Reinf transaction and its data, as that step finds them in the eSocial tables.
void AddReinfTransaction(TConvBlockCommand& block, int n);

}  // namespace hublo::test
