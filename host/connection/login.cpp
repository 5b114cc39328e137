#include "host/connection/login.h"

#include <map>
#include <regex>

#include "host/platform/environment.h"
#include "host/platform/system_files.h"
#include "host/values/text.h"

namespace hublo::host {
namespace {

LoginSettings FirebirdLogin(const DatabaseUrl& url) {
  const std::string server = url.host + (url.port.empty() ? "" : "/" + url.port);
  return {server.empty() ? url.target : server + ":" + url.target,
          url.user.empty() ? Setting("ISC_USER").value_or("SYSDBA") : url.user,
          url.password.empty() ? Setting("ISC_PASSWORD").value_or("") : url.password};
}

LoginSettings OdbcLogin(const DatabaseUrl& url) {
  // A value in braces may hold semicolons, and doubles its closing braces.
  static const std::regex kAttribute(R"(([^=;]+)=(?:\{((?:[^}]|\}\})*)\}|([^;]*)))");
  std::map<std::string, std::string> values;
  for (std::sregex_iterator at(url.target.begin(), url.target.end(), kAttribute), end; at != end; ++at) {
    values.try_emplace(ToUpper(Trim(at->str(1))), ReplaceAll(at->str(2), "}}", "}") + at->str(3));
  }
  return {values[values.contains("DBQ") ? "DBQ" : "DSN"], values["UID"],
          url.password.empty() ? values["PWD"] : url.password};
}

}  // namespace

LoginSettings LoginOf(const DatabaseUrl& url) {
  switch (url.server) {
    case TTipoCon::Firebird:
      return FirebirdLogin(url);
    case TTipoCon::PostgreSQL:
      return {};
    default:
      return OdbcLogin(url);
  }
}

std::string ClientLibraryOf(const DatabaseUrl& url) {
  return url.server == TTipoCon::Firebird ? kFirebirdClient : "";
}

}  // namespace hublo::host
