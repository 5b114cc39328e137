#include <dirent.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstring>
#include <mutex>
#include <optional>
#include <set>
#include <system_error>

#include "framework/plataforma.h"
#include "host/platform/stop.h"
#include "host/platform/system_files.h"
#include "host/platform/tools.h"
#include "host/values/text.h"

namespace hublo {
namespace {

// As shells report them.
constexpr int kKilledBySignal = 128;

template <class Call>
auto Checked(const char* what, Call call) {
  for (;;) {
    const auto result = call();
    if (result >= 0) return result;
    if (errno != EINTR) throw std::system_error(errno, std::generic_category(), what);
  }
}

std::string_view NameOf(std::string_view variable) {
  return variable.substr(0, variable.find('='));
}

/// Such as HUBLODB_PASSWORD, HUBLODB_NEW_PASSWORD, PGPASSWORD or ISC_PASSWORD: a tool is handed the one that it needs.
bool HoldsPassword(std::string_view variable) {
  return host::ToUpper(NameOf(variable)).ends_with("PASSWORD");
}

/// This process's environment without its passwords, where `added` wins over a variable of the same name. It points
/// into both.
std::vector<char*> Environment(TStrings& added) {
  std::vector<char*> variables;
  for (char** variable = environ; *variable != nullptr; ++variable) {
    const bool replaced =
        std::ranges::any_of(added, [&](const std::string& own) { return NameOf(own) == NameOf(*variable); });
    if (!replaced && !HoldsPassword(*variable)) variables.push_back(*variable);
  }
  for (std::string& variable : added) variables.push_back(variable.data());
  variables.push_back(nullptr);
  return variables;
}

// A tool takes as long as its work; an operator's stop is what ends it early.
constexpr std::chrono::hours kAsLongAsItTakes(24 * 365);

struct Handed {
  std::mutex mutex;
  std::set<int> descriptors;
};

Handed& TheHanded() {
  static Handed handed;
  return handed;
}

/// This process's descriptors beyond standard input, output and errors that are not handed to programs, such as the
/// embedded engine's lock files, which a program that kept them open would hold for as long as it ran.
std::vector<int> NotHanded() {
  const std::unique_ptr<DIR, int (*)(DIR*)> folder(opendir("/proc/self/fd"), closedir);
  if (!folder) throw std::system_error(errno, std::generic_category(), "opendir /proc/self/fd");
  Handed& handed = TheHanded();
  const std::lock_guard lock(handed.mutex);
  std::vector<int> found;
  while (const dirent* entry = readdir(folder.get())) {
    int descriptor = -1;
    const char* end = entry->d_name + std::strlen(entry->d_name);
    if (std::from_chars(entry->d_name, end, descriptor).ptr != end) continue;
    if (descriptor > STDERR_FILENO && descriptor != dirfd(folder.get()) && !handed.descriptors.contains(descriptor)) {
      found.push_back(descriptor);
    }
  }
  return found;
}

/// A running program whose output and errors come through one pipe.
class Tool {
 public:
  Tool(TStrings command, TStrings environment) {
    command.at(0) = host::ProgramFile(command.at(0));
    std::vector<char*> argv(command.size() + 1);
    std::ranges::transform(command, argv.begin(), [](std::string& word) { return word.data(); });
    std::vector<char*> envp = Environment(environment);

    std::array<int, 2> ends{};
    Checked("pipe", [&] { return pipe2(ends.data(), O_CLOEXEC); });
    output_ = ends[0];
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
    // A tool that prompts, as for another login, must fail instead of waiting.
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    for (const int descriptor : NotHanded()) posix_spawn_file_actions_addclose(&actions, descriptor);
    // This process takes its stop signals on a thread of its own, with them blocked; a tool gets them as usual, also
    // where whatever started this process ignores them.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attributes, &none);
    sigset_t stops;
    sigemptyset(&stops);
    for (const int stop : {SIGINT, SIGTERM, SIGHUP, SIGPIPE}) sigaddset(&stops, stop);
    posix_spawnattr_setsigdefault(&attributes, &stops);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    const int error = posix_spawnp(&id_, argv[0], &actions, &attributes, argv.data(), envp.data());
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    close(ends[1]);
    if (error != 0) {
      close(output_);
      throw std::system_error(error, std::generic_category(), "cannot start " + command[0]);
    }
  }
  Tool(const Tool&) = delete;
  Tool& operator=(const Tool&) = delete;
  ~Tool() {
    close(output_);
    if (id_ != 0) waitpid(id_, nullptr, 0);
  }

  /// Its work is left unfinished, for the caller to discard.
  void Stop() const { kill(id_, SIGTERM); }

  /// Empty at the end of the output.
  std::string Read() const {
    std::array<char, 4096> bytes{};
    const auto size = Checked("read", [&] { return read(output_, bytes.data(), bytes.size()); });
    return {bytes.data(), static_cast<std::size_t>(size)};
  }

  int Wait() {
    int status = 0;
    Checked("wait", [&] { return waitpid(id_, &status, 0); });
    id_ = 0;
    return WIFEXITED(status) ? WEXITSTATUS(status) : kKilledBySignal + WTERMSIG(status);
  }

 private:
  int output_;
  pid_t id_ = 0;
};

/// What a ListenToTools listens for, while one lives.
struct Listening {
  std::mutex mutex;
  std::optional<std::string> words;
  bool heard = false;
  std::function<void()> endedWell;
};

Listening& TheListening() {
  static Listening listening;
  return listening;
}

/// Whether `line` holds the words listened for.
bool Hear(std::string_view line) {
  Listening& listening = TheListening();
  const std::lock_guard lock(listening.mutex);
  const bool heard = listening.words && line.starts_with(*listening.words);
  listening.heard = listening.heard || heard;
  return heard;
}

/// Tells the listener that a program that said its words ended well.
void Ended(bool heard, int code) {
  std::function<void()> ended;
  {
    Listening& listening = TheListening();
    const std::lock_guard lock(listening.mutex);
    if (heard && code == 0) ended = listening.endedWell;
  }
  if (ended) ended();
}

void AppendLine(std::string& text, std::string_view line) {
  if (!text.empty()) text += "\r\n";
  text += line;
}

}  // namespace

void host::HandToPrograms(int descriptor) {
  Handed& handed = TheHanded();
  const std::lock_guard lock(handed.mutex);
  handed.descriptors.insert(descriptor);
}

void host::TakeFromPrograms(int descriptor) {
  Handed& handed = TheHanded();
  const std::lock_guard lock(handed.mutex);
  handed.descriptors.erase(descriptor);
}

host::ListenToTools::ListenToTools(std::string words) {
  Listening& listening = TheListening();
  const std::lock_guard lock(listening.mutex);
  listening.words = std::move(words);
  listening.heard = false;
}

host::ListenToTools::~ListenToTools() {
  Listening& listening = TheListening();
  const std::lock_guard lock(listening.mutex);
  listening.words.reset();
  listening.endedWell = nullptr;
}

void host::ListenToTools::WhenEndedWell(std::function<void()> ended) {
  Listening& listening = TheListening();
  const std::lock_guard lock(listening.mutex);
  listening.endedWell = std::move(ended);
}

bool host::ListenToTools::Heard() const {
  Listening& listening = TheListening();
  const std::lock_guard lock(listening.mutex);
  return listening.heard;
}

void TnFraProgresso::DoCaptureLine(std::string_view linha) {
  if (Capturar) AppendLine(Saida, linha);
  mostrar_(linha);
}

int CaptureExecute(const TStrings& comando, const TStrings& ambiente,
                   const std::function<void(std::string_view)>& aCadaLinha) {
  Tool tool(comando, ambiente);
  bool said = false;
  {
    // Until its output ends the tool is not reaped, so that its number is not another process's.
    // It is stopped at once, so a stop has nothing to wait for that is worth a word.
    const host::Watchdog stopping(kAsLongAsItTakes, [&tool](host::Watchdog::Cause) { tool.Stop(); }, {});
    // The watchdog is not told of a stop that came before it.
    if (host::StopPending()) tool.Stop();
    std::string line;
    for (std::string bytes = tool.Read(); !bytes.empty(); bytes = tool.Read()) {
      for (const char c : bytes) {
        if (c == '\n') {
          said = Hear(line) || said;
          aCadaLinha(std::exchange(line, {}));
        } else if (c != '\r') {
          line += c;
        }
      }
    }
    if (!line.empty()) {
      said = Hear(line) || said;
      aCadaLinha(line);
    }
  }
  const int code = tool.Wait();
  Ended(said, code);
  return code;
}

int WinExec32AndRedirectOutput(const TStrings& comando, const TStrings& ambiente, std::string& saida) {
  return CaptureExecute(comando, ambiente, [&](std::string_view line) { AppendLine(saida, line); });
}

}  // namespace hublo
