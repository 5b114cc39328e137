#pragma once

#include <string>
#include <vector>

#include "framework/conv_base.h"

// What a database is made of, as the catalogue reports it and as the dialects write it.
namespace hublo::host {

struct ColumnType {
  TFieldType kind = ftUnknown;
  int size = 0;
  int scale = 0;

  bool IsText() const { return kind == ftString || kind == ftFixedChar; }
  bool IsInteger() const { return kind == ftSmallint || kind == ftInteger || kind == ftLargeint; }
  bool IsExactNumber() const { return IsInteger() || kind == ftFMTBcd; }
  /// Whether `other` is of the same family and holds every value of this type.
  bool FitsIn(const ColumnType& other) const;
};

struct Column {
  std::string name;
  std::string type;  // as the dialect spells it
  bool notNull = false;
  bool pending = false;  // added, but not yet filled
};

/// The letters are those that the catalogue queries answer with.
enum class KeyKind : char { Primary = 'P', Unique = 'U', Foreign = 'F', Index = 'I', UniqueIndex = 'X' };
enum class ObjectKind : char { Table = 'T', View = 'V', Trigger = 'R', Generator = 'G' };

/// A key or an index.
struct Key {
  std::string name;
  KeyKind kind = KeyKind::Index;
  std::vector<std::string> columns = {};
  bool descending = false;
  std::string parent = {};
  std::vector<std::string> parentColumns = {};
  bool cascadesDelete = false;
  bool cascadesUpdate = false;

  bool IsIndex() const { return kind == KeyKind::Index || kind == KeyKind::UniqueIndex; }
};

struct Trigger {
  std::string name;
  std::string table;
  TTipoEventoTrigger timing;
  std::vector<TVincularComando> events;
  std::string body;
};

}  // namespace hublo::host
