#pragma once

#include <filesystem>
#include <span>
#include <vector>

#include "framework/conv_base.h"
#include "host/platform/library.h"
#include "runner/release.h"

namespace hublo::runner {

/// Where the build leaves the plug-ins, seen from the running program.
std::filesystem::path PluginFolder();

/// A loaded conversion plug-in. Its file name tells its own release.
struct Plugin {
  Release release;
  Release anterior;
  void (*converter)(TnDMConvBase&);
  host::Library library;
};

/// The conversion plug-ins of a folder, each after the one it starts from.
class Chain {
 public:
  /// Raises when there is none, or when they do not form one unbroken line.
  explicit Chain(const std::filesystem::path& folder = PluginFolder());

  std::span<const Plugin> Plugins() const { return plugins_; }
  Release Newest() const { return plugins_.back().release; }
  /// The steps that take a database from one release to another. Raises for a release that is not in the chain.
  std::span<const Plugin> Between(Release from, Release to) const;

 private:
  std::size_t StepsUpTo(Release release) const;

  std::vector<Plugin> plugins_;
};

}  // namespace hublo::runner
