#pragma once

#include <map>
#include <string>
#include <string_view>

#include "framework/tipos.h"

namespace hublo::host {

/// Where a database is and who logs in. Any field may hold a secret, so none goes into a message.
struct DatabaseUrl {
  TTipoCon server = TTipoCon::Firebird;
  /// Firebird: the file or alias. PostgreSQL: the whole URL. Oracle and SQL Server: the ODBC connection string.
  std::string target;
  /// Firebird only; no host means embedded.
  std::string host;
  std::string port;
  std::string user;
  /// Empty leaves the password to the client library's own means.
  std::string password;
};

/// Reads the URL, and the password from the setting HUBLODB_PASSWORD. A URL that holds a password is refused.
DatabaseUrl ParseUrl(std::string_view url);

/// The attributes of an ODBC connection string, by their names in capitals. A string that the driver could read
/// otherwise is refused.
std::map<std::string, std::string> OdbcAttributes(const std::string& text);

/// What the ODBC driver is given: the URL's connection string, and after it the password as a key of its own.
std::string OdbcConnectionString(const DatabaseUrl& url);

}  // namespace hublo::host
