#include "host/connection/url.h"

#include "host/platform/environment.h"
#include "host/values/parse.h"

namespace hublo::host {
namespace {

bool Consume(std::string_view& text, std::string_view prefix) {
  if (!text.starts_with(prefix)) return false;
  text.remove_prefix(prefix.size());
  return true;
}

// user@host:port/PATH. PATH is an alias where it is a bare name, and otherwise starts at the server's root.
void ParseFirebirdServer(std::string_view text, DatabaseUrl& url) {
  const auto slash = text.find('/');
  std::string_view authority = text.substr(0, slash);
  if (const auto at = authority.rfind('@'); at != std::string_view::npos) {
    url.user = authority.substr(0, at);
    authority.remove_prefix(at + 1);
  }
  if (url.user.find(':') != std::string::npos) throw Erro("give the password in HUBLODB_PASSWORD, not in the URL");
  if (const auto colon = authority.rfind(':'); colon != std::string_view::npos && !authority.ends_with(']')) {
    url.port = authority.substr(colon + 1);
    authority = authority.substr(0, colon);
    if (!ParseInteger(url.port)) throw Erro("the port in the database URL is not a number");
  }
  url.host = authority;
  if (url.host.empty() || slash == std::string_view::npos) {
    throw Erro("a Firebird server is named as firebird://user@host:port/PATH");
  }
  const std::string_view path = text.substr(slash + 1);
  const auto folder = path.find('/');
  const bool hasDrive = path.find(':') == 1;
  url.target = folder != 0 && folder != std::string_view::npos && !hasDrive ? text.substr(slash) : path;
}

}  // namespace

DatabaseUrl ParseUrl(std::string_view url) {
  DatabaseUrl result;
  result.password = Setting("HUBLODB_PASSWORD").value_or("");
  if (Consume(url, "firebird://")) {
    ParseFirebirdServer(url, result);
  } else {
    if (url.starts_with("postgresql://") || url.starts_with("postgres://")) {
      result.server = TTipoCon::PostgreSQL;
    } else if (Consume(url, "oracle:")) {
      result.server = TTipoCon::Oracle;
    } else if (Consume(url, "sqlserver:")) {
      result.server = TTipoCon::SqlServer;
    } else if (!Consume(url, "firebird:")) {
      throw Erro("unknown database URL: it must begin with firebird:, postgresql://, oracle: or sqlserver:");
    }
    result.target = url;
  }
  if (result.target.empty()) throw Erro("the database URL names no database");
  return result;
}

}  // namespace hublo::host
