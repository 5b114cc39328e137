// Prints what the chain sends to the recording connection, for a reader to go through: each statement after a line
// that names its step and before a line that holds only "/". With "answers", what the recording answers its queries
// with, from a run on a real server.

#include <iostream>
#include <map>

#include "tests/support/answers.h"
#include "tests/support/recording.h"

int main(int argc, char** argv) {
  using hublo::TTipoCon;
  const std::map<std::string, TTipoCon> servers = {{"firebird", TTipoCon::Firebird},
                                                   {"oracle", TTipoCon::Oracle},
                                                   {"sqlserver", TTipoCon::SqlServer},
                                                   {"postgresql", TTipoCon::PostgreSQL}};
  const std::string asked = argc == 2 ? argv[1] : "";
  const auto server = servers.find(asked);
  if (server == servers.end() && asked != "answers") {
    std::cerr << "usage: recorded-sql oracle|sqlserver|firebird|postgresql|answers\n";
    return 2;
  }
  try {
    if (asked == "answers") {
      std::cout << hublo::test::Answers::Capture();
      return 0;
    }
    for (const auto& [step, sql] : hublo::test::RecordedStream(server->second)) {
      std::cout << "-- " << step << '\n' << sql << "\n/\n";
    }
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
  return 0;
}
