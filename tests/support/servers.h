#pragma once

#include <string>

// Private servers on loopback. Each starts when it is first asked for and stops when the process ends.
namespace hublo::test {

/// Of the administrator of both servers. It is also in HUBLODB_PASSWORD.
inline constexpr const char* kPassword = "s3nha-de-teste";

/// The user is "postgres".
int PostgreSqlPort();
/// The user is "SYSDBA".
int FirebirdPort();

}  // namespace hublo::test
