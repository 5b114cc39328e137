#pragma once

#include <cstdlib>

#include "host/platform/environment.h"
#include "runner/admin_plugin.h"
#include "tests/support/database_test.h"
#include "tests/support/hublodb.h"
#include "tests/support/servers.h"

namespace hublo::test {

using namespace admin;
using runner::AdminPlugin;

inline Outcome Admin(const std::string& url, Lines arguments, Lines environment = {}, std::string input = {},
                     std::filesystem::path folder = {}) {
  arguments.insert(arguments.begin(), {"--database", url, "admin"});
  return Hublodb({std::move(arguments), std::move(environment), std::move(input), std::move(folder)});
}

/// The output of a run that must succeed without a warning.
inline std::string Succeeded(const Outcome& outcome) {
  EXPECT_EQ(outcome.exitCode, 0);
  EXPECT_EQ(outcome.err, "");
  return outcome.out;
}

/// A shell script that is found before the real tool for the life of this object. It may write what it sees to
/// "$0.SOMETHING", for Written(".SOMETHING").
class StandIn {
 public:
  StandIn(const std::string& name, const std::string& script) : tool_(folder_ / name) {
    std::filesystem::create_directory(folder_);
    WriteFile(tool_, Format("#!/bin/sh\nprintf '%%s|' \"$@\" > \"$0.arguments\"\n%s\n", script));
    std::filesystem::permissions(tool_, std::filesystem::perms::owner_all);
    setenv("PATH", (folder_.string() + ":" + path_).c_str(), 1);
  }
  StandIn(const StandIn&) = delete;
  StandIn& operator=(const StandIn&) = delete;
  ~StandIn() { setenv("PATH", path_.c_str(), 1); }

  /// Of the last run, each followed by "|".
  std::string Arguments() const { return Written(".arguments"); }
  std::string Written(const std::string& extension) const { return ReadFile(tool_.string() + extension); }

 private:
  std::string path_ = host::Setting("PATH").value();
  std::filesystem::path folder_ = NewTempPath();
  std::filesystem::path tool_;
};

}  // namespace hublo::test
