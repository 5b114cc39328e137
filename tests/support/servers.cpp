#include "tests/support/servers.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <optional>
#include <utility>

#include "framework/util.h"
#include "host/platform/clock.h"
#include "tests/support/process.h"

namespace hublo::test {
namespace {

namespace fs = std::filesystem;

// The embedded engine must share no lock table with a system instance, nor with another test process.
[[maybe_unused]] const bool kEnvironmentIsSet = [] {
  setenv("HUBLODB_PASSWORD", kPassword, 1);
  setenv("FIREBIRD_LOCK", (TempFolder() / "locks").c_str(), 1);
  return true;
}();

class Socket {
 public:
  explicit Socket(int port)
      : address_{AF_INET, htons(static_cast<std::uint16_t>(port)), {htonl(INADDR_LOOPBACK)}, {}} {}
  Socket(const Socket&) = delete;
  Socket& operator=(const Socket&) = delete;
  ~Socket() { close(descriptor_); }

  bool Connects() { return connect(descriptor_, Address(), size_) == 0; }

  /// Hands the descriptor over; the kernel then takes connections without an accept.
  int Listen() {
    if (listen(descriptor_, SOMAXCONN) != 0) throw Erro("cannot listen");
    return std::exchange(descriptor_, -1);
  }

  int Bind() {
    if (bind(descriptor_, Address(), size_) != 0 || getsockname(descriptor_, Address(), &size_) != 0) {
      throw Erro("no port is free");
    }
    return ntohs(address_.sin_port);
  }

 private:
  sockaddr* Address() { return reinterpret_cast<sockaddr*>(&address_); }

  int descriptor_ = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address_;
  socklen_t size_ = sizeof address_;
};

int FreePort() {
  return Socket(0).Bind();
}

class PostgreSqlServer {
 public:
  PostgreSqlServer() {
    fs::create_directory(folder_);
    WriteFile(folder_ / "password", kPassword);
    if (geteuid() == 0) RunOrThrow({{"chown", "-R", "postgres", folder_}});
    RunOrThrow(Control(
        {"initdb", "-o",
         Format("-U postgres -A md5 --pwfile=%s -E UTF8 --no-locale --no-sync", (folder_ / "password").string())}));
    // Not on the command line, so that Database::MakeDurable can overrule it.
    WriteFile(folder_ / "data/postgresql.auto.conf", "fsync = off\nfull_page_writes = off\n");
    port = FreePort();
    RunOrThrow(Control({"start", "-l", folder_ / "log", "-o",
                        Format("-p %d -h 127.0.0.1 -k '' -c autovacuum=off -c max_wal_size=128MB", port)}));
  }
  PostgreSqlServer(const PostgreSqlServer&) = delete;
  PostgreSqlServer& operator=(const PostgreSqlServer&) = delete;
  ~PostgreSqlServer() { Run(Control({"stop", "-m", "immediate"})); }

  int port = 0;

 private:
  Command Control(std::vector<std::string> arguments) const {
    arguments.insert(arguments.begin(), {PG_CTL, "-D", folder_ / "data"});
    // The server refuses to run as root.
    if (geteuid() == 0) arguments.insert(arguments.begin(), {"/sbin/runuser", "-u", "postgres", "--"});
    return {arguments};
  }

  fs::path folder_ = NewTempPath();
};

}  // namespace

int PostgreSqlPort() {
  static const PostgreSqlServer kServer;
  return kServer.port;
}

SilentServer::SilentServer() {
  Socket socket(0);
  port = socket.Bind();
  descriptor_ = socket.Listen();
  // Callers() takes what has come, and waits for nothing more.
  fcntl(descriptor_, F_SETFL, O_NONBLOCK);
}

SilentServer::~SilentServer() {
  for (const int caller : callers_) close(caller);
  close(descriptor_);
}

int SilentServer::Callers() {
  for (int caller = 0; (caller = accept4(descriptor_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC)) >= 0;) {
    callers_.push_back(caller);
  }
  return static_cast<int>(callers_.size());
}

FirebirdServer::FirebirdServer() : port(FreePort()) {
  const fs::path folder = NewTempPath();
  const std::string security = folder / "security.fdb";
  fs::create_directory(folder);
  for (const char* shared : {"plugins", "plugins.conf", "UDF", "firebird.msg"}) {
    fs::create_symlink(fs::path(FIREBIRD_ROOT) / shared, folder / shared);
  }
  // Through a link, the server finds none of the character sets that live there, such as WIN1252.
  fs::copy(fs::path(FIREBIRD_ROOT) / "intl", folder / "intl");
  WriteFile(folder / "firebird.conf",
            Format("RemoteServicePort = %d\nRemoteBindAddress = 127.0.0.1\nSecurityDatabase = %s\n"
                   "UdfAccess = Restrict UDF\n",
                   port, security));
  // The server converts file names to its locale's character set, so accents need one that has them.
  environment_ = {"FIREBIRD=" + folder.string(), "FIREBIRD_LOCK=" + folder.string(), "LC_ALL=C.UTF-8"};
  RunOrThrow({{"isql-fb", "-bail", "-user", "SYSDBA"},
              environment_,
              Format("CREATE DATABASE '%s'; CREATE USER SYSDBA PASSWORD '%s'; COMMIT;\n", security, kPassword)});
  Start();
}

void FirebirdServer::Start() {
  process_.emplace(Command{{FIREBIRD_SERVER}, environment_});
  for (int tries = 0; !Socket(port).Connects(); ++tries) {
    if (tries == 600) throw Erro("the Firebird server did not start");
    host::Sleep(std::chrono::milliseconds(50));
  }
}

void FirebirdServer::Pause() {
  process_->Signal(SIGSTOP);
}

void FirebirdServer::Resume() {
  process_->Signal(SIGCONT);
}

int FirebirdPort() {
  static const FirebirdServer kServer;
  return kServer.port;
}

}  // namespace hublo::test
