// Prints what the chain sends to the recording connection, for a reader to go through: each statement after a line
// that names its step and before a line that holds only "/".

#include <iostream>
#include <map>

#include "tests/support/recording.h"

int main(int argc, char** argv) {
  using hublo::TTipoCon;
  const std::map<std::string, TTipoCon> servers = {{"firebird", TTipoCon::Firebird},
                                                   {"oracle", TTipoCon::Oracle},
                                                   {"sqlserver", TTipoCon::SqlServer},
                                                   {"postgresql", TTipoCon::PostgreSQL}};
  const auto server = argc == 2 ? servers.find(argv[1]) : servers.end();
  if (server == servers.end()) {
    std::cerr << "usage: recorded-sql oracle|sqlserver|firebird|postgresql\n";
    return 2;
  }
  try {
    for (const auto& [step, sql] : hublo::test::RecordedStream(server->second)) {
      std::cout << "-- " << step << '\n' << sql << "\n/\n";
    }
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
  return 0;
}
