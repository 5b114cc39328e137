#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/conversion/session.h"

// What the server says the database holds. The session keeps an answer only until its next statement, so a step's
// own DDL is always seen.
namespace hublo::host {

struct Object {
  ObjectKind kind;
  std::string name;
};

/// A table on which a key or index of some name stands.
struct KeyOwner {
  std::string table;
  KeyKind kind;
};

/// Whether `name`, as a step writes it, means the catalogue's `stored`.
bool Means(std::string_view name, std::string_view stored);

std::vector<Object> ReadObjects(Session& session);
bool ObjectExists(Session& session, ObjectKind kind, std::string_view name);
/// Whether the table has a trigger of that name.
bool TriggerExists(Session& session, std::string_view table, std::string_view name);

/// What one of the functions below reads: of a table, or of a key name for ReadKeyOwners.
enum class Reading { Columns, Keys, KeyNames, KeyOwners };

using Readings = std::vector<std::pair<Reading, std::string_view>>;

/// Asks at once, in one round trip where the server allows, what a request is about to read with the functions below;
/// they then find it kept until the session's next statement.
void ReadAhead(Session& session, const Readings& readings);

/// None when the table does not exist.
std::vector<Column> ReadColumns(Session& session, std::string_view table);
std::vector<Key> ReadKeys(Session& session, std::string_view table);
/// The keys with their names and kinds only.
std::vector<Key> ReadKeyNames(Session& session, std::string_view table);
std::vector<KeyOwner> ReadKeyOwners(Session& session, std::string_view name);

/// The columns of a table that must exist.
class Table {
 public:
  Table(Session& session, std::string_view name);

  /// The column under the name given, so that it can go into a statement.
  std::optional<Column> Find(std::string_view column) const;
  /// Raises when it is absent.
  Column Get(std::string_view column) const;
  /// From 1; one past the last for a column that is absent.
  std::size_t PositionOf(std::string_view column) const;
  std::size_t Width() const { return columns_.size(); }

 private:
  std::string name_;
  std::vector<Column> columns_;
};

}  // namespace hublo::host
