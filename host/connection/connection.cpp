#include "host/connection/connection.h"

#include "host/platform/environment.h"

namespace hublo::host {
namespace {

constexpr const char* kConnectSetting = "HUBLODB_CONNECT_TIMEOUT";
constexpr const char* kReplySetting = "HUBLODB_REPLY_TIMEOUT";
// A slow server connects within seconds; a statement over a large table of a slow server may take many minutes.
constexpr std::chrono::seconds kConnectDefault(30);
constexpr std::chrono::seconds kReplyDefault(3600);

// An empty setting is none; no wait is bounded at 0.
std::chrono::milliseconds Seconds(const char* setting, std::chrono::seconds byDefault) {
  if (Setting(setting).value_or("").empty()) return byDefault;
  const std::uint32_t seconds = NumberSetting(setting).value();
  if (seconds == 0) throw Erro(Format("%s=0: the setting takes a whole number of seconds over 0", setting));
  return std::chrono::seconds(seconds);
}

}  // namespace

Waits Waits::FromSettings() {
  return {.connect = Seconds(kConnectSetting, kConnectDefault), .reply = Seconds(kReplySetting, kReplyDefault)};
}

DatabaseError Waits::NoAnswer(std::string_view host, Kind kind) const {
  const bool connecting = kind == Kind::Connect;
  // Of a server's name such as 127.0.0.1/3051, the machine.
  const std::string machine(host.substr(0, host.find('/')));
  return DatabaseError(Format("the server at %s did not answer %s within %d seconds; %s sets how long to wait",
                              machine.empty() ? "localhost" : machine, connecting ? "the connection" : "a request",
                              std::chrono::duration_cast<std::chrono::seconds>(Of(kind)).count(),
                              connecting ? kConnectSetting : kReplySetting),
                       "08006");
}

std::string NoPasswordGiven(std::string_view libraryMeans) {
  return Format("no password was given: it comes from HUBLODB_PASSWORD, or from %s", std::string(libraryMeans));
}

std::unique_ptr<Connection> Connect(const DatabaseUrl& url, IfMissing ifMissing, Waiting waiting) {
  switch (url.server) {
    case TTipoCon::Firebird:
      return ConnectFirebird(url, ifMissing, std::move(waiting));
    case TTipoCon::PostgreSQL:
      return ConnectPostgreSql(url);
    default:
      return ConnectOdbc(url);
  }
}

}  // namespace hublo::host
