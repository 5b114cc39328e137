#pragma once

#include <string_view>

#include "conversion/contract/vocabulario.h"
#include "framework/reinf.h"

// EFD-Reinf events kept their contents as named texts in ESOCIALDADOS, until each got a table of its own.
namespace hublo {

/// The establishment and the month by which most events' tables are kept.
inline constexpr Campo kEstabDoEvento{"CODIGOESTAB", ftSmallint, NotNull};
inline constexpr Campo kCompetenciaDoEvento{"COMPETENCIA", ftDate, NotNull};

/// Creates the event's table, moves its transactions there and marks the event as moved.
///
/// A transaction that lacks a value for a NOT NULL column stays where it is, and so does one whose value a column with
/// a reader of its own cannot hold as it stands, with a message naming it. Any other value that cannot be read as its
/// column's type raises, and nothing of the event is moved.
void MoverDadosReinf(TnDMConvBase& conv, TneReinfEvento evento);

/// Ties an event's table to ESOCIALTRANSACAO, through the key FK<tabela>TRANSACAO.
void CriarChaveDaTransacao(TnDMConvBase& conv, std::string_view tabela, TnCONSTRAINTAction aoExcluir);

}  // namespace hublo
