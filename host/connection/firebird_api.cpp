#include "host/connection/firebird_api.h"

#include <algorithm>
#include <array>

#include "host/connection/connection.h"
#include "host/values/text.h"

namespace hublo::host::firebird {

void Status::Check() const {
  if (!Failed()) return;

  std::vector<std::string> lines;
  std::array<char, 1024> line{};
  for (const ISC_STATUS* rest = vector_; fb_interpret(line.data(), line.size(), &rest) != 0;) {
    lines.emplace_back(line.data());
  }
  std::vector<std::int64_t> codes;
  for (const ISC_STATUS* item = vector_; *item != isc_arg_end; item += *item == isc_arg_cstring ? 3 : 2) {
    if (*item == isc_arg_gds) codes.push_back(item[1]);
  }
  std::string message = Join(lines, "; ");
  if (std::ranges::find_first_of(codes, std::array<std::int64_t, 4>{isc_lock_conflict, isc_lock_timeout, isc_obj_in_use,
                                                                    isc_update_conflict}) != codes.end()) {
    message.insert(0, kHeldElsewhere);
  }
  std::array<char, FB_SQLSTATE_SIZE> sqlState{};
  fb_sqlstate(sqlState.data(), vector_);
  throw DatabaseError(message, sqlState.data(), std::move(codes));
}

void Parameters::Add(char tag, std::string_view value) {
  if (!std::in_range<std::uint8_t>(value.size())) throw Erro("a Firebird connection parameter is over 255 bytes long");
  bytes_ += tag;
  bytes_ += static_cast<char>(value.size());
  bytes_ += value;
}

void Parameters::Add(char tag, std::uint32_t value) {
  std::string littleEndian;
  for (unsigned shift = 0; shift < 32; shift += 8) littleEndian += static_cast<char>(value >> shift);
  Add(tag, littleEndian);
}

}  // namespace hublo::host::firebird
