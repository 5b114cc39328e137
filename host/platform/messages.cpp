#include "host/platform/messages.h"

#include <unistd.h>

#include <fstream>
#include <iostream>

#include "framework/plataforma.h"
#include "framework/util.h"
#include "host/platform/clock.h"
#include "host/platform/environment.h"
#include "host/values/text.h"

namespace hublo {
namespace {

std::size_t loggedErrors = 0;

}  // namespace

void nShowMessage(std::string_view mensagem) {
  std::cerr << mensagem << '\n';
}

void nMessageDlg(std::string_view aviso) {
  nShowMessage(Format("Aviso: %s", aviso));
}

void WriteLog(std::string_view mensagem, int nivel, std::string_view origem) {
  if (nivel == kNivelDeErro) ++loggedErrors;
  if (const auto file = host::Setting("HUBLODB_LOG")) {
    std::ofstream(*file, std::ios::app) << Format("%s [%d] %s: %s\n", host::Now(), nivel, origem,
                                                  host::Join(host::Split(mensagem, '\n'), " "));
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
