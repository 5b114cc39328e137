#pragma once

#include <filesystem>
#include <memory>

namespace hublo::host {

/// A shared library loaded at run time.
class Library {
 public:
  explicit Library(const std::filesystem::path& file);

  /// Null when the library does not export `name`.
  template <class Function>
  Function* Find(const char* name) const {
    return reinterpret_cast<Function*>(Address(name));
  }

 private:
  void* Address(const char* name) const;

  std::shared_ptr<void> handle_;
};

}  // namespace hublo::host
