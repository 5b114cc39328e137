#include "host/dialect/schema.h"

namespace hublo::host {
namespace {

/// The digits before the point that the type's greatest value has.
int IntegerDigits(const ColumnType& type) {
  switch (type.kind) {
    case ftSmallint:
      return 5;
    case ftInteger:
      return 10;
    case ftLargeint:
      return 19;
    default:
      return type.size - type.scale;
  }
}

}  // namespace

bool ColumnType::FitsIn(const ColumnType& other) const {
  if (IsText() && other.IsText()) return size <= other.size;
  if (!IsExactNumber() || !other.IsExactNumber() || scale > other.scale) return false;
  // A binary integer does not reach every number that has as many digits as its greatest.
  const int margin = other.IsInteger() && !IsInteger() ? 1 : 0;
  return IntegerDigits(*this) + margin <= IntegerDigits(other);
}

}  // namespace hublo::host
