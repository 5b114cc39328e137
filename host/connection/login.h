#pragma once

#include <string>

#include "host/connection/url.h"

namespace hublo::host {

/// What a server's tools and services need in order to log in as a connection does.
struct LoginSettings {
  /// Firebird: server:path, or the path alone. ODBC: the net service name, or else the data source.
  std::string database;
  std::string user;
  std::string password;
};

/// Empty for PostgreSQL, whose URL only its client library reads.
LoginSettings LoginOf(const DatabaseUrl& url);
/// The client library that the server's tools must match; empty where they need none.
std::string ClientLibraryOf(const DatabaseUrl& url);

}  // namespace hublo::host
