// The arrows between the parts of the tree: the plug-ins see the framework and their own side, no step sees another,
// the host knows no release, and only the host's platform layer calls the operating system. The build gives each part
// an include path of only what it sees, but one step can still name another through it, and a call to the system
// needs no header of ours, so the sources are read here as well.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace hublo::test {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

const fs::path kRoot = HUBLO_SOURCE_DIR;

/// A source file as the checks read it.
struct Source {
  /// From the root, with forward slashes: "conversion/steps/upg_21_3_0/step.cpp".
  std::string name;
  /// Its lines without comments, and the same with the contents of literals blanked out too.
  Lines text;
  Lines code;
  /// The names between quotes and between angle brackets, each with its line number.
  std::vector<std::pair<int, std::string>> quoted;
  std::vector<std::pair<int, std::string>> bracketed;

  bool In(std::string_view folder) const { return name.starts_with(folder); }
  std::string Folder() const { return fs::path(name).parent_path().generic_string(); }
  std::string At(int line) const { return name + ":" + std::to_string(line); }
};

/// Blanks out comments, and unless `literais` what literals hold, so that neither can pass for code; keeps the line
/// breaks.
std::string CodeOnly(const std::string& text, bool literais) {
  std::string code;
  for (std::size_t i = 0; i < text.size();) {
    const auto skipTo = [&](std::string_view end) {
      const std::size_t found = text.find(end, i);
      const std::size_t stop = found == std::string::npos ? text.size() : found + end.size();
      for (; i < stop; ++i) code += text[i] == '\n' ? '\n' : ' ';
    };
    if (text.compare(i, 2, "//") == 0) {
      skipTo("\n");
    } else if (text.compare(i, 2, "/*") == 0) {
      skipTo("*/");
    } else if (text.compare(i, 2, "R\"") == 0) {
      const std::size_t open = text.find('(', i);
      const std::string end = ")" + text.substr(i + 2, open - i - 2) + "\"";
      if (literais) {
        const std::size_t stop = text.find(end, i);
        const std::size_t length = (stop == std::string::npos ? text.size() : stop + end.size()) - i;
        code += text.substr(i, length);
        i += length;
      } else {
        skipTo(end);
        code += "\"\"";
      }
    } else if (text[i] == '"' || text[i] == '\'') {
      const char quote = text[i];
      code += quote;
      for (++i; i < text.size() && text[i] != quote && text[i] != '\n'; ++i) {
        if (text[i] == '\\') {
          if (literais) code += text[i];
          ++i;
        }
        code += literais && i < text.size() ? text[i] : ' ';
      }
      code += quote;
      ++i;
    } else {
      code += text[i++];
    }
  }
  return code;
}

Source Read(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  Source source;
  source.name = fs::relative(file, kRoot).generic_string();
  static const std::regex kInclude(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
  std::istringstream raw(text.str());
  int number = 0;
  for (std::string line; std::getline(raw, line);) {
    ++number;
    std::smatch include;
    if (std::regex_search(line, include, kInclude)) {
      (include.str(1) == "\"" ? source.quoted : source.bracketed).emplace_back(number, include.str(2));
    }
  }
  for (const bool literais : {true, false}) {
    std::istringstream lines(CodeOnly(text.str(), literais));
    for (std::string line; std::getline(lines, line);) (literais ? source.text : source.code).push_back(line);
  }
  return source;
}

/// The C++ sources of the product: what the application loads and what stands in for it.
const std::vector<Source>& Product() {
  static const std::vector<Source> sources = [] {
    std::vector<Source> all;
    for (const char* part : {"framework", "conversion", "administration", "host", "runner", "sample"}) {
      for (const auto& entry : fs::recursive_directory_iterator(kRoot / part)) {
        const auto extension = entry.path().extension();
        if (entry.is_regular_file() && (extension == ".cpp" || extension == ".h")) all.push_back(Read(entry.path()));
      }
    }
    return all;
  }();
  return sources;
}

/// The quoted includes of the sources below `folder` that `allowed` turns down, as "file:line name".
Lines Refused(std::string_view folder, const std::function<bool(const Source&, const std::string&)>& allowed) {
  Lines refused;
  for (const Source& source : Product()) {
    if (!source.In(folder)) continue;
    for (const auto& [line, name] : source.quoted) {
      if (!allowed(source, name)) refused.push_back(source.At(line) + " " + name);
    }
  }
  return refused;
}

/// A name without a folder is a file beside the one that includes it.
bool Beside(const Source& source, const std::string& name) {
  return name.find('/') == std::string::npos && fs::exists(kRoot / source.Folder() / name);
}

TEST(Arrows, PlugInsSeeTheFrameworkAndTheirOwnSideOnly) {
  for (const std::string side : {"conversion/", "administration/"}) {
    EXPECT_THAT(Refused(side,
                        [&](const Source& source, const std::string& name) {
                          return name.starts_with("framework/") || name.starts_with(side) || Beside(source, name);
                        }),
                testing::IsEmpty())
        << side;
  }
  EXPECT_THAT(
      Refused("framework/", [](const Source&, const std::string& name) { return name.starts_with("framework/"); }),
      testing::IsEmpty());
}

TEST(Arrows, NoStepSeesAnother) {
  // The shared routines and the contract serve every step, so they see none.
  EXPECT_THAT(Refused("conversion/",
                      [](const Source& source, const std::string& name) {
                        return !name.starts_with("conversion/steps/") ||
                               (source.In("conversion/steps/") && name.starts_with(source.Folder() + "/"));
                      }),
              testing::IsEmpty());
}

TEST(Arrows, TheHostKnowsNoRelease) {
  EXPECT_THAT(Refused("host/",
                      [](const Source& source, const std::string& name) {
                        return name.starts_with("host/") || name.starts_with("framework/") || Beside(source, name);
                      }),
              testing::IsEmpty());
  // Nor names one: a step's folder, or a release in its code.
  static const std::regex kRelease(R"(\bupg_\d|\b2\d\.\d+\.\d+)");
  Lines named;
  for (const Source& source : Product()) {
    if (!source.In("host/")) continue;
    for (std::size_t i = 0; i < source.text.size(); ++i) {
      if (std::regex_search(source.text[i], kRelease)) named.push_back(source.At(static_cast<int>(i) + 1));
    }
  }
  EXPECT_THAT(named, testing::IsEmpty());
}

TEST(Arrows, OnlyThePlatformLayerCallsTheOperatingSystem) {
  // The headers through which a program reaches the system, and the calls that do so through the standard library:
  // reading a clock or opening a file is one too, though <chrono> itself is only the calendar.
  static const std::regex kSystemHeader(
      R"(^(unistd|fcntl|dlfcn|spawn|link|signal|pwd|grp|termios|poll|dirent|windows|errno|locale|time|stdio|stdlib)\.h$|^sys/|^(cstdlib|cstdio|csignal|clocale|ctime|cerrno|fstream|thread)$)");
  static const std::regex kSystemCall(
      R"(\b(getenv|setenv|unsetenv|system|popen|fork|exec[lv]p?e?|dlopen|dlsym|isatty|waitpid|posix_spawnp?|setlocale|localtime(_r)?|getpass)\s*\(|\b(system|steady|high_resolution|utc|tai|gps|file)_clock::now\b|\b(std::)?[io]?fstream\b|\bf(re)?open\s*\(|\bstd::this_thread\b|\bstd::filesystem::(exists|is_\w+|directory_iterator|recursive_directory_iterator|remove(_all)?|copy(_file)?|rename|create_\w+|current_path|temp_directory_path|file_size|last_write_time|status|read_symlink|canonical)\b)");
  Lines calls;
  for (const Source& source : Product()) {
    if (source.In("host/platform/")) continue;
    for (const auto& [line, name] : source.bracketed) {
      if (std::regex_search(name, kSystemHeader)) calls.push_back(source.At(line) + " <" + name + ">");
    }
    for (std::size_t i = 0; i < source.code.size(); ++i) {
      std::smatch call;
      if (std::regex_search(source.code[i], call, kSystemCall)) {
        calls.push_back(source.At(static_cast<int>(i) + 1) + " " + call.str());
      }
    }
  }
  EXPECT_THAT(calls, testing::IsEmpty());
}

TEST(Arrows, SeeTheWholeProduct) {
  // A wrong root would pass every check above.
  const auto count = [](std::string_view folder) {
    return std::ranges::count_if(Product(), [&](const Source& source) { return source.In(folder); });
  };
  for (const char* folder : {"framework/", "conversion/steps/upg_21_3_0/", "host/platform/", "administration/"}) {
    EXPECT_GT(count(folder), 0) << folder;
  }
}

}  // namespace
}  // namespace hublo::test
