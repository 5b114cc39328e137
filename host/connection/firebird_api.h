#pragma once

#include <ibase.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace hublo::host::firebird {

/// The status vector of a call into the client library.
class Status {
 public:
  operator ISC_STATUS*() { return vector_; }

  bool Failed() const { return vector_[0] == isc_arg_gds && vector_[1] != 0; }
  /// Raises a DatabaseError when the last call failed.
  void Check() const;

 private:
  ISC_STATUS_ARRAY vector_{};
};

/// A parameter buffer of tagged items, each with a one-byte length.
class Parameters {
 public:
  explicit Parameters(std::string header) : bytes_(std::move(header)) {}

  void Add(char tag, std::string_view value);
  void Add(char tag, std::uint32_t value);

  const char* Bytes() const { return bytes_.data(); }
  short Size() const { return static_cast<short>(bytes_.size()); }

 private:
  std::string bytes_;
};

}  // namespace hublo::host::firebird
