#include "host/connection/url.h"

#include <libpq-fe.h>

#include <algorithm>
#include <memory>

#include "host/platform/environment.h"
#include "host/values/parse.h"
#include "host/values/text.h"

namespace hublo::host {
namespace {

// Any local user can read it in the process list, for the whole run.
[[noreturn]] void RefusePasswordInUrl() {
  throw Erro("give the password in HUBLODB_PASSWORD, not in the URL");
}

using LibpqOptions = std::unique_ptr<PQconninfoOption, decltype(&PQconninfoFree)>;

/// The options that libpq reads in a URL or in key=value pairs; none where it cannot read them.
LibpqOptions ReadByLibpq(const std::string& text) {
  return {PQconninfoParse(text.c_str(), nullptr), PQconninfoFree};
}

/// The library marks the options that hold a secret so that no one shows them; these are the ones that its manual
/// names, for a build that does not know one of them yet.
constexpr std::string_view kLibpqSecrets[] = {"password", "sslpassword", "oauth_client_secret"};

bool IsLibpqSecret(const PQconninfoOption& option) {
  return std::string_view(option.dispchar).find('*') != std::string_view::npos ||
         std::ranges::find(kLibpqSecrets, option.keyword) != std::end(kLibpqSecrets);
}

// A value that the library reads as a connection string of its own, as a host written " host=srv password=x" is, would
// be quoted by the library's messages about it.
bool HoldsLibpqSecret(const PQconninfoOption* options) {
  for (const PQconninfoOption* option = options; option->keyword != nullptr; ++option) {
    if (option->val == nullptr) continue;
    if (IsLibpqSecret(*option)) return true;
    if (const LibpqOptions inner = ReadByLibpq(option->val); inner && HoldsLibpqSecret(inner.get())) return true;
  }
  return false;
}

/// Refuses libpq options that hold a secret. `what` names the text in the refusal of one that libpq cannot read.
void RefuseLibpqSecrets(const std::string& text, std::string_view what) {
  const LibpqOptions options = ReadByLibpq(text);
  // Not quoted back: what the library cannot read, it cannot tell a password in either.
  if (!options) throw Erro(Format("%s is not one that the client library reads", what));
  if (HoldsLibpqSecret(options.get())) RefusePasswordInUrl();
}

// ODBC keys that hold a secret: the driver manager's, PostgreSQL's driver's, and SQL Server's key store.
constexpr std::string_view kOdbcSecrets[] = {"PWD", "PASSWORD", "KEYSTORESECRET"};
// PostgreSQL's driver hands these to libpq as they are.
constexpr std::string_view kOdbcLibpqOptions[] = {"PQOPT", "D5"};
// SQL Server's driver takes the pass phrase of the client's key after a comma: file:PATH,PHRASE.
constexpr std::string_view kOdbcClientKey = "CLIENTKEY";
// The logs of PostgreSQL's driver, under their names and abbreviations, and CX, which packs them with other switches.
// They would write the connection string, password and all, to a file that others may read.
constexpr std::string_view kOdbcLogs[] = {"DEBUG", "B2", "COMMLOG", "B3", "CX"};

void RefuseOdbcSecrets(const std::string& text) {
  for (const auto& [key, value] : OdbcAttributes(text)) {
    if (std::ranges::find(kOdbcSecrets, key) != std::end(kOdbcSecrets)) RefusePasswordInUrl();
    if (key == kOdbcClientKey && value.find(',') != std::string::npos) RefusePasswordInUrl();
    if (std::ranges::find(kOdbcLibpqOptions, key) != std::end(kOdbcLibpqOptions)) {
      RefuseLibpqSecrets(value, "the value of " + key);
    }
    if (std::ranges::find(kOdbcLogs, key) != std::end(kOdbcLogs)) {
      throw Erro(
          Format("%s sets the ODBC driver's log, which would hold the password, so the runner takes no such key", key));
    }
  }
}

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
  if (url.user.find(':') != std::string::npos) RefusePasswordInUrl();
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
  if (result.server == TTipoCon::PostgreSQL) {
    RefuseLibpqSecrets(result.target, "the PostgreSQL URL");
  } else if (result.server != TTipoCon::Firebird) {
    RefuseOdbcSecrets(result.target);
  }
  return result;
}

// Read as the driver manager and PostgreSQL's driver read it: a part is KEY=VALUE up to the next semicolon, or
// KEY={VALUE} where the value may hold semicolons and doubles its closing braces. What either would read otherwise
// is refused, since the password that goes after it could then be read as part of it.
std::map<std::string, std::string> OdbcAttributes(const std::string& text) {
  std::map<std::string, std::string> values;
  std::string_view rest = text;
  std::string_view previous;
  for (;;) {
    rest.remove_prefix(std::min(rest.find_first_not_of(" \t\r\n\f\v;"), rest.size()));
    if (rest.empty()) return values;
    const auto equals = rest.find('=');
    const std::string_view key = Trim(rest.substr(0, equals));
    if (equals == std::string_view::npos || key.empty() || key.find(';') != std::string_view::npos) {
      throw Erro(previous.empty()
                     ? "at its start, the ODBC connection string holds a part that is not KEY=VALUE"
                     : Format("after %s, the ODBC connection string holds a part that is not KEY=VALUE", previous));
    }
    rest.remove_prefix(equals + 1);
    std::string value;
    if (rest.starts_with('{')) {
      std::size_t close = 1;
      for (; close < rest.size() && (rest[close] != '}' || rest.substr(close, 2) == "}}"); ++close) {
        if (rest[close] == '}') ++close;
        value += rest[close];
      }
      if (close >= rest.size()) throw Erro(Format("the value of %s opens a brace that does not close", key));
      rest.remove_prefix(close + 1);
      if (!rest.empty() && !rest.starts_with(';')) {
        throw Erro(Format("the value of %s goes on after its closing brace", key));
      }
    } else {
      value = rest.substr(0, rest.find(';'));
      rest.remove_prefix(value.size());
    }
    // The driver manager takes the last of a repeated key, and what reads the string here the first: two logins.
    if (!values.try_emplace(ToUpper(key), std::move(value)).second) {
      throw Erro(Format("the ODBC connection string gives %s more than once", key));
    }
    previous = key;
  }
}

std::string OdbcConnectionString(const DatabaseUrl& url) {
  // Only after a string that ends as it is read can the password be read as a key of its own.
  OdbcAttributes(url.target);
  if (url.password.empty()) return url.target;
  return url.target + (url.target.ends_with(';') ? "" : ";") + "PWD={" + ReplaceAll(url.password, "}", "}}") + "}";
}

}  // namespace hublo::host
