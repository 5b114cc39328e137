#include "host/platform/messages.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>

#include "framework/plataforma.h"
#include "framework/util.h"
#include "host/platform/clock.h"
#include "host/platform/environment.h"
#include "host/values/text.h"

namespace hublo {
void nShowMessage(std::string_view mensagem) {
  std::cerr << mensagem << '\n';
}

void nMessageDlg(std::string_view aviso) {
  nShowMessage(Format("Aviso: %s", aviso));
}

namespace {

std::size_t loggedErrors = 0;
constexpr const char* kLogSetting = "HUBLODB_LOG";

/// Adds a line to the log. The name is the user's, and what it names may have been planted: a link would add the line
/// to the file that it points to, and a FIFO would stop the work until someone reads it. A file that this creates is
/// the user's alone, as its lines may tell about the databases.
void AppendToLog(const std::string& file, const std::string& line) {
  const auto notRegular = [&] { return Erro(Format("%s=%s is not a regular file", kLogSetting, file)); };
  const auto failed = [&](int error) {
    return Erro(Format("%s=%s cannot be written: %s", kLogSetting, file, std::strerror(error)));
  };
  const int descriptor = open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
  // A link refuses to open as ELOOP, a FIFO that nobody reads as ENXIO and a folder as EISDIR.
  if (descriptor < 0) throw errno == ELOOP || errno == ENXIO || errno == EISDIR ? notRegular() : failed(errno);
  struct stat status {};
  const bool regular = fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode);
  const bool written = regular && write(descriptor, line.data(), line.size()) == static_cast<ssize_t>(line.size());
  const int error = errno;
  close(descriptor);
  if (!regular) throw notRegular();
  if (!written) throw failed(error);
}

}  // namespace

void WriteLog(std::string_view mensagem, int nivel, std::string_view origem) {
  if (nivel == kNivelDeErro) ++loggedErrors;
  const auto file = host::Setting(kLogSetting);
  if (!file) return;
  try {
    AppendToLog(*file,
                Format("%s [%d] %s: %s\n", host::Now(), nivel, origem, host::Join(host::Split(mensagem, '\n'), " ")));
  } catch (const Erro& error) {
    // What was to be logged has been shown, and the plug-in goes past it; so it does past the log's own failure.
    nShowMessage(Format("%s; the line was not added to it", error.what()));
  }
}

std::size_t host::LoggedErrors() {
  return loggedErrors;
}

std::string host::ReadSecret(const char* prompt) {
  if (isatty(STDIN_FILENO) != 0) {
    const char* typed = getpass(prompt);
    return typed != nullptr ? typed : "";
  }
  std::string line;
  std::getline(std::cin, line);
  if (line.ends_with('\r')) line.pop_back();
  return line;
}

}  // namespace hublo
