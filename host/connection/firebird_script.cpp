#include "framework/firebird.h"
#include "host/connection/connection.h"
#include "host/values/text.h"

namespace hublo {
namespace {

/// The length of the text up to and including `closer`.
std::size_t Through(std::string_view text, std::size_t from, std::string_view closer) {
  const auto at = text.find(closer, from);
  if (at == std::string_view::npos) throw Erro("the script ends inside a comment or a quoted text");
  return at + closer.size();
}

/// Takes the first statement off the script, and gives it without its comments.
std::string NextStatement(std::string_view& script) {
  std::string statement;
  while (!script.empty()) {
    std::size_t size = 1;
    if (script.starts_with(';')) {
      script.remove_prefix(1);
      break;
    }
    if (script.starts_with("/*") || script.starts_with("--")) {
      size = script.starts_with("/*") ? Through(script, 2, "*/") : std::min(script.find('\n'), script.size());
      statement += ' ';
    } else {
      if (script.starts_with('\'') || script.starts_with('"')) size = Through(script, 1, script.substr(0, 1));
      statement += script.substr(0, size);
    }
    script.remove_prefix(size);
  }
  return std::string(host::Trim(statement));
}

// The connection already speaks dialect 3, and commits each statement.
bool IsForTheServer(std::string_view statement) {
  const std::string text = host::ToUpper(statement);
  return !text.empty() && text != "SET SQL DIALECT 3" && !text.starts_with("COMMIT");
}

}  // namespace

TIBDatabase TIBDatabase::CreateDatabase(const NomeDeBanco& nome, const Login& login) {
  TIBDatabase database;
  database.connection_ = host::CreateFirebird(
      {.target = nome.caminho, .host = nome.servidor, .port = {}, .user = login.usuario, .password = login.senha});
  return database;
}

void TIBDatabase::ExecuteScript(std::string_view script) {
  while (!script.empty()) {
    const std::string statement = NextStatement(script);
    if (IsForTheServer(statement)) connection_->Execute(statement);
  }
}

}  // namespace hublo
