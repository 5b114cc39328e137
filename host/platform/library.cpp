#include "host/platform/library.h"

#include <dlfcn.h>

#include "framework/tipos.h"

namespace hublo::host {

Library::Library(const std::filesystem::path& file) {
  // The code stays mapped, since an error that the library raised can outlive this object.
  void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
  if (handle == nullptr) throw Erro(dlerror());
  handle_.reset(handle, dlclose);
}

void* Library::Address(const char* name) const {
  return dlsym(handle_.get(), name);
}

}  // namespace hublo::host
