#pragma once

#include <string_view>

namespace hublo::host::firebird {

// What the host must remember across a kill on Firebird it keeps in comments, which are committed with the DDL around
// them. Each mark has a prefix of its own, so that none is taken for another or for a user's comment.

/// On a column that CriarCampo added and whose fill and NOT NULL are still to come: Firebird cannot fill a column in
/// the transaction that adds it. The columns query reads it as pending; ClearPending goes with the fill.
inline constexpr std::string_view kPendingMark = "hublo: not yet filled";
/// Before a text, on a column (NoteColumn): a copy that a re-type fills names there the triggers that it switched off,
/// for a repetition after a kill to switch them on again.
inline constexpr std::string_view kNotePrefix = "hublo note: ";
/// On a table that the connection to a database file is about to drop. A connection that finds it finishes the drop
/// before anything else, since a kill inside the commit of a DROP leaves the table's pages free for other tables to
/// take. The connection's repair sets and reads it itself.
inline constexpr std::string_view kDroppingMark = "hublo: being dropped";

}  // namespace hublo::host::firebird
