#include "host/values/statement.h"

#include "host/values/text.h"

namespace hublo::host {
namespace {

bool Begins(std::string_view sql, std::string_view words) {
  return EqualsIgnoreCase(Trim(sql).substr(0, words.size()), words);
}

}  // namespace

bool Drops(std::string_view sql) {
  return Begins(sql, "DROP") || (Begins(sql, "ALTER") && ToUpper(Trim(sql)).find(" DROP ") != std::string::npos);
}

}  // namespace hublo::host
