#include "runner/admin.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <array>
#include <iostream>
#include <optional>
#include <utility>

#include "administration/contract/conexao.h"
#include "administration/contract/nomes.h"
#include "host/connection/connection.h"
#include "host/connection/login.h"
#include "host/conversion/session.h"
#include "host/platform/clock.h"
#include "host/platform/environment.h"
#include "host/platform/lines.h"
#include "host/platform/messages.h"
#include "host/platform/stop.h"
#include "host/platform/system_files.h"
#include "host/platform/tools.h"
#include "host/values/text.h"
#include "runner/admin_plugin.h"
#include "runner/usage.h"

namespace hublo::runner {
namespace {

using namespace admin;

struct Options {
  std::string database, file, user;
  // Unset where not given, for a plug-in that would ignore them.
  std::optional<std::string> owner, group, firstName, middleName, lastName;
  Servico service = Servico::Direto;
  Conteudo contents = Conteudo::Tudo;
  Indices indexes = Indices::Ativos;
  bool progress = false;
};

// In the order of TTipoCon.
constexpr const char* kServerNames[] = {"Firebird", "Oracle", "SQL Server", "PostgreSQL"};

// An empty setting counts as none. An empty password is refused: a plug-in would take the login's in its place.
std::string NewPassword() {
  const auto setting = host::Setting("HUBLODB_NEW_PASSWORD");
  std::string password = setting && !setting->empty() ? *setting : host::ReadSecret("Password: ");
  if (password.empty()) {
    throw UsageError("the new password is empty; give it in HUBLODB_NEW_PASSWORD or on standard input");
  }
  return password;
}

void Print(const TStrings& lines) {
  for (const std::string& line : lines) std::cout << line << '\n';
}

namespace fs = std::filesystem;

/// A server that has just lost a tool's attachment lets go of the database within moments.
constexpr std::chrono::seconds kWaitToDrop(10);
constexpr std::chrono::milliseconds kPauseBeforeDropping(100);

/// gbak's verbose word once it has made the new database. The server creates a database only where the name is free,
/// so one that gbak made is the operation's own, and any other at that name is another's, made since the name was
/// found free; nothing that the server records tells who made a database. Every restore is verbose. gbak's output
/// reaches the runner in blocks, so the word may come well after the database is there.
constexpr const char* kGbakCreated = "gbak:created database ";

/// What gbak and the server say where the name was taken when they came to make the database: then it is another's.
constexpr std::array<std::string_view, 2> kFoundTaken = {"already exists", "File exists"};

/// Where a Firebird client looks for a server whose port is not given.
constexpr const char* kFirebirdPort = "3050";

/// Says what a stop that ends the run at once, while what is left of the target is being settled, leaves of it.
using Farewell = std::function<void(const std::string& left)>;

/// What hublodb offers where the name of a new database is taken.
constexpr const char* kNeverWritesOver =
    "hublodb never writes over a database: give a new name, or move the old file aside first";

/// gbak's advice on a name that is taken, which names a switch that hublodb does not offer.
constexpr std::string_view kGbakReplaceAdvice = "To replace it, use the -REP switch";

/// `told` with gbak's advice on a taken name, if it holds it, put as hublodb's.
std::string OffersOfHublodb(std::string told) {
  if (const auto advice = told.find(kGbakReplaceAdvice); advice != std::string::npos) {
    told.replace(advice, kGbakReplaceAdvice.size(), kNeverWritesOver);
  }
  return told;
}

/// A tool's failure in a line or two: its own words for what went wrong, not all that it printed on the way, nor each
/// time that it asked the same question of the input that it does not have.
std::string Told(std::string_view failure) {
  const auto lines = host::Split(host::Trim(failure), '\n');
  if (lines.size() <= 2) return OffersOfHublodb(std::string(failure));
  TStrings said = {std::string(host::Trim(lines.front()))};
  for (const std::string& line : lines) {
    const auto error = line.find("ERROR:");
    if (error == std::string::npos) continue;
    const std::string words(host::Trim(std::string_view(line).substr(error)));
    if (std::ranges::find(said, words) == said.end()) said.push_back(words);
  }
  if (said.size() == 1) said.emplace_back(host::Trim(lines.back()));
  return OffersOfHublodb(host::Join(said, " "));
}

/// What a restore or empty copy, which makes a new database, says of a name that is taken.
Erro Taken(const std::string& name) {
  return Erro(Format("%s already exists, and %s", name, kNeverWritesOver));
}

/// One run of a subcommand.
class Administration {
 public:
  Administration(const std::string& url, const Options& options, std::string command)
      : url_(host::ParseUrl(url)), options_(options), command_(std::move(command)) {}

  void Version() {
    std::string version;
    Connected<TVersao>("Versao")(&version, nDMConexao);
    if (host::LoggedErrors() != 0) throw Erro(version);
    Print({version});
  }

  void Sessions() {
    TStrings sessions;
    if (OnOracle()) {
      Connected<TPegarUsuarios<void>>("PegarUsuarios")(nDMConexao, &sessions);
    } else if (!Connected<TPegarUsuarios<bool>>("PegarUsuarios")(nDMConexao, &sessions)) {
      throw Erro("the sessions could not be listed");
    }
    Print(sessions);
  }

  void Create() {
    Unused(options_.owner.has_value(), "--user", {TTipoCon::SqlServer, TTipoCon::PostgreSQL});
    // The engine would blame the lock of the runner's own attachment, as another session's.
    if (TheUrlsOwn(options_.database)) {
      throw Erro(Format("%s is the database that --database names, and create makes a new one", options_.database));
    }
    auto& create = Connected<TCriarDataBase>("CriarDataBase");
    const std::string owner = Owner();
    const std::string password = OwnerPassword();
    const auto make = [&](const std::string& name) {
      const std::size_t failures = host::LoggedErrors();
      create(nDMConexao, name, owner, password);
      // The plug-in shows its failure and goes past it.
      if (host::LoggedErrors() != failures) throw Erro("the plug-in's message above says why");
      // Nothing cuts the engine in this process short, so a stop is seen once it has done.
      host::ThrowIfStopped();
    };
    if (url_.server != TTipoCon::Firebird) return make(options_.database);
    MakeDatabase("create", options_.database, make);
  }

  void CreateEmpty() {
    auto& copy = Offered<TCriarDataBaseVazia>("CriarDataBaseVazia");
    MakeDatabase("empty copy", CompletarServidor(options_.database, host::LoginOf(url_).database),
                 [&](const std::string& target) {
                   Connect();
                   copy(nDMConexao, target, Owner(), OwnerPassword(), options_.indexes);
                 });
  }

  void Backup() {
    WithFirebirdOption(options_.contents, "--metadata-only", [&](auto... option) {
      const auto backup = [&](const std::string& file) {
        Connected<TBackupConn<decltype(option)...>>("BackupConn")(nDMConexao, file, options_.service, Frame(),
                                                                  Espera::Parcial, option...);
      };
      // Oracle's tools name their files after the one given.
      if (url_.server != TTipoCon::Firebird) return backup(options_.file);
      // A server's service manager writes on its side, and goes on where its client has gone.
      if (options_.service == Servico::ServiceManager && !url_.host.empty()) {
        const std::string onItsSide =
            Format("the server may go on writing %s on its side, and leave it whole or in part", options_.file);
        const std::string failedThere =
            Format("what the server wrote of %s on its side, if anything, is left there", options_.file);
        return Attempt(
            "backup", options_.file, onItsSide, [&](const Farewell&) { backup(options_.file); },
            [&](const Farewell&) { return host::StopsSeen() > 0 ? onItsSide : failedThere; });
      }
      const std::string untouched =
          Format(fs::exists(options_.file) ? "%s is as it was" : "nothing is left at %s", options_.file);
      host::FileBeside file(options_.file, host::FileBeside::Existing::Replaced);
      Attempt(
          "backup", options_.file, untouched,
          [&](const Farewell&) {
            file.Create();
            backup(file.Path().string());
            // As readable as the database that it holds, where that is a file of this machine.
            file.RestrictLike(url_.host.empty() ? std::optional<fs::path>(url_.target) : std::nullopt);
            file.Place();
          },
          [&](const Farewell&) { return untouched; });
    });
  }

  void Restore() {
    Unused(options_.service == Servico::ServiceManager, "--service-manager", {TTipoCon::Oracle});
    const auto login = host::LoginOf(url_);
    WithFirebirdOption(options_.indexes, "--deactivate-indexes", [&](auto... option) {
      const auto restore = [&](const std::string& target) {
        if (!options_.database.empty()) {
          return Connected<TRestoreConn<decltype(option)...>>("RestoreConn")(
              nDMConexao, login.password, options_.file, target, options_.service, Frame(), Espera::Parcial, option...);
        }
        // The URL's own database may be lost, so this goes without a connection.
        const std::string library = host::ClientLibraryOf(url_);
        Offered<TFerramenta<decltype(option)...>>("Restore")(target, login.user, login.password, options_.file,
                                                             options_.service, Frame(), Espera::Parcial,
                                                             Detalhe::Verbose, GetVersao(library), library, option...);
      };
      if (url_.server != TTipoCon::Firebird) {
        return restore(options_.database.empty() ? login.database : options_.database);
      }
      MakeDatabase("restore",
                   options_.database.empty() ? login.database : CompletarServidor(options_.database, login.database),
                   restore);
    });
  }

  void Databases() {
    // Oracle's export does nothing, and its zeros would pass for an answer.
    if (OnOracle()) throw Unavailable();
    TStrings names;
    std::int32_t attachments = 0;
    std::int32_t databases = 0;
    auto& list = Connected<TPegarDataBases>("PegarDataBases");
    AnsweredInTime(ServidorDosUsuarios(nDMConexao, ""), [&] { list(nDMConexao, &names, attachments, databases); });
    Print({Format("Attachments: %d", attachments), Format("Databases: %d", databases)});
    Print(names);
  }

  void Users() {
    TStrings users;
    Connected<TPegarUser>("PegarUser")(nDMConexao, &users);
    Print(users);
  }

  void AddUser() { WriteUser("AddUser", Left::Empty); }
  void ModifyUser() { WriteUser("ModifyUser", Left::AsStored); }
  void DeleteUser() {
    auto& drop = Connected<TDeleteUser>("DeleteUser");
    OnTheUsersServer([&] { drop(nDMConexao, options_.user); });
  }

 private:
  /// The export, with the database open. An operation that is lacking says so before any login is tried.
  template <class Function>
  Function& Connected(const char* operation) {
    Function& function = Offered<Function>(operation);
    Connect();
    return function;
  }

  void Connect() { session_.emplace(url_); }

  template <class Function>
  Function& Offered(const char* operation) const {
    auto* function = plugin_.Find<Function>(operation);
    if (function == nullptr) throw Unavailable();
    return *function;
  }

  /// The command, or one of its options, that this server's plug-in lacks or would ignore.
  UsageError Unavailable(std::string_view flag = {}) const {
    return UsageError(Format("admin %s%s%s is not available on %s", command_, flag.empty() ? "" : " ", flag,
                             kServerNames[static_cast<int>(url_.server)]));
  }

  /// Hands `option` to `call`, except on Oracle, whose exports end before it.
  template <class Option, class Call>
  void WithFirebirdOption(Option option, const char* flag, Call call) {
    if (!OnOracle()) return call(option);
    if (option != Option{}) throw Unavailable(flag);
    call();
  }

  enum class Left { Empty, AsStored };

  void WriteUser(const char* operation, Left left) {
    Unused(options_.group.has_value(), "--group", {TTipoCon::Firebird});
    for (const auto& [name, flag] :
         {std::pair(&options_.firstName, "--first-name"), std::pair(&options_.middleName, "--middle-name"),
          std::pair(&options_.lastName, "--last-name")}) {
      Unused(name->has_value(), flag, {TTipoCon::Oracle});
    }
    auto& write = Offered<TGravarUser>(operation);
    const std::string password = NewPassword();
    Connect();
    OnTheUsersServer([&] {
      const UsuarioDoServidor kept = left == Left::AsStored ? StoredNames() : UsuarioDoServidor{};
      write(nDMConexao, options_.user, password, options_.group.value_or(""),
            options_.firstName.value_or(kept.FirstName), options_.middleName.value_or(kept.MiddleName),
            options_.lastName.value_or(kept.LastName));
    });
  }

  /// An embedded database has no server of its own, and the users that the plug-in changes for it are those of the
  /// server at localhost, which a failure there must name.
  template <class Work>
  void OnTheUsersServer(Work work) const {
    if (url_.server != TTipoCon::Firebird || !url_.host.empty()) return work();
    try {
      work();
    } catch (const std::exception& error) {
      throw Erro(
          Format("with an embedded URL, users are changed on the Firebird server at localhost: %s", error.what()));
    }
  }

  /// The user's names, as the application shows them for editing. They are read where ModifyUser writes them, which
  /// for an embedded URL is the server at localhost, not the list that `users` reads. Oracle keeps no names.
  UsuarioDoServidor StoredNames() const {
    const bool allGiven = options_.firstName && options_.middleName && options_.lastName;
    if (url_.server != TTipoCon::Firebird || allGiven) return {};
    const TIBSecurityService users(ServidorDosUsuarios(nDMConexao), LoginDe(nDMConexao));
    // A user that is not there is the server's to report.
    return users.DisplayUser(options_.user).value_or(UsuarioDoServidor{});
  }

  /// Whether the Firebird database `name` is a file of this machine, which the runner can rename, rather than one of a
  /// server.
  bool OnFile(const std::string& name) const {
    return url_.server == TTipoCon::Firebird && SepararServidor(name).servidor.empty();
  }

  /// Whether the Firebird database `name`, as create takes it, is the one that the URL names.
  bool TheUrlsOwn(const std::string& name) const {
    if (url_.server != TTipoCon::Firebird) return false;
    if (url_.host.empty()) {
      std::error_code unknown;
      return OnFile(name) && fs::equivalent(name, url_.target, unknown);
    }
    // create takes a name without a server as a file of this machine.
    if (OnFile(name)) return false;
    const host::DatabaseUrl named = OnServer(name);
    const auto port = [](const host::DatabaseUrl& url) { return url.port.empty() ? kFirebirdPort : url.port; };
    return SameHost(named.host, url_.host) && port(named) == port(url_) &&
           fs::path(named.target).lexically_normal() == fs::path(url_.target).lexically_normal();
  }

  /// Whether two names of hosts reach the same one, as localhost and 127.0.0.1 do.
  static bool SameHost(const std::string& one, const std::string& other) {
    if (host::ToUpper(one) == host::ToUpper(other)) return true;
    const auto addresses = host::AddressesOf(one);
    return std::ranges::any_of(host::AddressesOf(other),
                               [&](const std::string& address) { return addresses.contains(address); });
  }

  /// The URL of the database `name` on the URL's server, for the same login.
  host::DatabaseUrl OnServer(const std::string& name) const {
    const NomeDeBanco parts = SepararServidor(name);
    host::DatabaseUrl url = url_;
    const auto slash = parts.servidor.find('/');
    url.host = parts.servidor.substr(0, slash);
    url.port = slash == std::string::npos ? "" : parts.servidor.substr(slash + 1);
    url.target = parts.caminho;
    return url;
  }

  /// Runs `make` for the new database `name`, which must not exist. A file of this machine is made beside that name and
  /// takes it once whole; on a server, where it cannot be renamed, what a stop or failure leaves of it is dropped.
  void MakeDatabase(const char* operation, const std::string& name,
                    const std::function<void(const std::string& target)>& make) {
    if (OnFile(name)) {
      if (fs::exists(name) || fs::is_symlink(name)) throw Taken(name);
      host::FileBeside file(name, host::FileBeside::Existing::Refused);
      const std::string untouched = Format("nothing is left at %s", name);
      return Attempt(
          operation, name, untouched,
          [&](const Farewell&) {
            make(file.Path().string());
            file.Place();
          },
          [&](const Farewell&) { return untouched; });
    }
    const host::DatabaseUrl target = OnServer(name);
    if (host::FirebirdExists(target) == true) throw Taken(name);
    host::ListenToTools said(kGbakCreated);
    const std::size_t created = host::FirebirdDatabasesCreated();
    const auto made = [&] { return said.Heard() || host::FirebirdDatabasesCreated() != created; };
    const bool serverRestores = options_.service == Servico::ServiceManager;
    bool foundTaken = false;
    Attempt(
        operation, name,
        Format("what was made of %s may be left on the server, whole or in part, for the operator to check", name),
        [&](const Farewell& leaves) {
          // From here on a stop that ends the run at once, as in a wait on the server that nothing cuts short, leaves
          // what gbak finished; the service manager's restore may yet have given up, which the server tells.
          const std::string finished =
              serverRestores
                  ? Format(
                        "gbak finished %s, which is left on the server; whether the server finished it too is "
                        "unchecked",
                        name)
                  : Format("%s is made, and left whole on the server", name);
          said.WhenEndedWell([&] { leaves(finished); });
          try {
            make(name);
          } catch (const std::exception& error) {
            const std::string_view told = error.what();
            foundTaken = std::ranges::any_of(kFoundTaken,
                                             [&](auto words) { return told.find(words) != std::string_view::npos; });
            throw;
          }
          leaves(finished);
          // Through the service manager gbak ends well where the server's restore gave up midway, as on a backup that
          // is cut short.
          if (!host::FirebirdOnline(target)) throw Erro("the server did not finish it, and left it shut down");
        },
        [&](const Farewell& farewell) {
          const std::optional<bool> there = host::FirebirdExists(target);
          if (there == false) return Format("nothing is left at %s", name);
          // What is there after the command's own tool is its own, gbak's word or not, which may not have come yet;
          // where the server does not say, that word or the plug-in's count tells.
          if (!foundTaken && (there == true || made())) return DropLeftOver(target, name, serverRestores, farewell);
          return Format("what is at %s is not of this command's making, so it is left as it is", name);
        });
  }

  /// Drops what gbak made of the database on the server, and says what is left. Through the service manager
  /// (`serverRestores`) the restore is the server's own work, which goes on when its client has gone and which the
  /// server offers no way to stop: until it ends, the database is in the shutdown of a restore. The end is waited for
  /// as long as an answer of the server is, saying so, and a stop ends the wait. A restore of gbak's own ends with
  /// gbak, and its attachment goes within moments.
  static std::string DropLeftOver(const host::DatabaseUrl& target, const std::string& name, bool serverRestores,
                                  const Farewell& farewell) {
    const std::string restored =
        Format("%s is still being restored by its server, which offers no way to stop that", name);
    const std::string restoring = restored + ", and is left: drop it once the restore has ended";
    const int stops = host::StopsSeen();
    std::optional<std::chrono::steady_clock::time_point> restoredBy;
    for (auto until = host::SteadyNow() + kWaitToDrop;;) {
      try {
        host::DropFirebird(target);
        return Format("what was made of %s is dropped", name);
      } catch (const host::DatabaseError& error) {
        const auto now = host::SteadyNow();
        if (serverRestores && host::ShutDown(error)) {
          if (!restoredBy) {
            const auto bound = host::Waits::FromSettings().reply;
            restoredBy = now + bound;
            std::cerr << Format(
                             "hublodb: %s; waiting up to %d seconds for the restore to end, to drop what it made; a "
                             "signal leaves it to the server and ends the run at once\n",
                             restored, std::chrono::ceil<std::chrono::seconds>(bound).count())
                      << std::flush;
            farewell(restoring);
          }
          if (now >= *restoredBy || host::StopsSeen() > stops) return restoring;
          // Once the restore has ended, its attachment goes within moments.
          until = now + kWaitToDrop;
        } else if (host::FirebirdExists(target) == false) {
          return Format("nothing is left at %s", name);
        } else if (now >= until) {
          return Format("%s is left in part on the server, and could not be dropped: %s", name, error.what());
        }
      }
      host::Sleep(kPauseBeforeDropping);
    }
  }

  /// Runs `work`, which makes `target`, after which `left` says what a stop or failure leaves of it: a stop ends the
  /// process as its signal does, and a failure is told in the tool's own few words. `leftAtOnce` says what a stop that
  /// ends the process before `left` can run leaves of it, until the work or `left` says otherwise. Once the work is
  /// done, a stop finds the target whole.
  static void Attempt(const char* operation, const std::string& target, const std::string& leftAtOnce,
                      const std::function<void(const Farewell& leaves)>& work,
                      const std::function<std::string(const Farewell&)>& left) {
    host::StopAtSafePoints stops(Format("the %s was stopped; %s", operation, leftAtOnce));
    host::NotBegun({});
    const Farewell leaves = [&](const std::string& words) {
      stops.Farewell(Format("the %s was stopped; %s", operation, words));
    };
    try {
      work(leaves);
      const std::string finished = Format("the %s finished, and %s is whole", operation, target);
      stops.Farewell(finished);
      host::Finished(finished);
      // One that came as the tool ended finds the work done.
      if (const auto stop = host::AcknowledgeStop()) {
        std::cerr << "hublodb: " << finished << " (" << stop->Text() << ")\n" << std::flush;
        host::EndAsStopped(*stop);
      }
    } catch (const UsageError&) {
      throw;
    } catch (const std::exception& error) {
      const auto stop = host::AcknowledgeStop();
      std::string what;
      try {
        what = left(leaves);
      } catch (const std::exception& unknown) {
        what = Format("what is left of it could not be told: %s", unknown.what());
      }
      if (stop) {
        std::cerr << Format("hublodb: the %s was stopped; %s (%s)\n", operation, what, stop->Text()) << std::flush;
        host::EndAsStopped(*stop);
      }
      throw Erro(Format("the %s failed, and %s: %s", operation, what, Told(error.what())));
    }
  }

  /// For a plug-in whose own client waits on the server's service manager without a bound: the runner finds first
  /// that the server answers, and then cuts the line of an answer that does not come in time.
  void AnsweredInTime(const std::string& server, const std::function<void()>& work) {
    if (server.empty()) return work();
    host::ReachServiceManager(server, LoginDe(nDMConexao));
    const host::Waits waits = host::Waits::FromSettings();
    const host::CutLinesAfter bound(waits.reply, Format("the service manager at %s to answer", server));
    try {
      work();
    } catch (const std::exception&) {
      if (bound.Expired()) throw waits.NoAnswer(server, host::Waits::Kind::Reply);
      throw;
    }
  }

  /// Refuses an option given to a server whose plug-in would ignore it.
  void Unused(bool given, const char* flag, std::initializer_list<TTipoCon> ignoring) const {
    if (given && std::ranges::find(ignoring, url_.server) != ignoring.end()) throw Unavailable(flag);
  }

  bool OnOracle() const { return url_.server == TTipoCon::Oracle; }
  std::string Owner() const { return options_.owner.value_or(""); }
  std::string OwnerPassword() const { return Owner().empty() ? "" : NewPassword(); }
  TnFraProgresso* Frame() { return options_.progress ? &frame_ : nullptr; }

  host::DatabaseUrl url_;
  const Options& options_;
  std::string command_;
  AdminPlugin plugin_{url_.server};
  std::optional<host::Session> session_;
  TnFraProgresso frame_{[](std::string_view line) { std::cout << line << std::endl; }};
};

/// For a name or file, which no command takes empty.
const CLI::Validator kNotEmpty(
    [](const std::string& value) { return value.empty() ? std::string("must not be empty") : std::string(); }, "");

template <class Option>
void AddSwitch(CLI::App* command, const char* flag, Option& option, Option value, const char* description) {
  command->add_flag_callback(
      flag, [&option, value] { option = value; }, description);
}

/// The commands that make a file or a database.
constexpr std::string_view kMakers[] = {"create", "create-empty", "backup", "restore"};

}  // namespace

void AddAdminCommands(CLI::App& app, const std::string& url) {
  auto* parent = app.add_subcommand("admin", "Administer the database's server")->require_subcommand(1);

  const auto options = std::make_shared<Options>();
  const auto add = [&](const char* name, const char* description, void (Administration::*run)()) {
    return parent->add_subcommand(name, description)->callback([&url, options, run, name] {
      // A command that makes a file or database on Firebird does all that it changes inside one Attempt.
      const bool makes = std::ranges::find(kMakers, std::string_view(name)) != std::end(kMakers);
      if (makes && host::ParseUrl(url).server == TTipoCon::Firebird) {
        host::NotBegun(Format("admin %s was stopped before it began, and changed nothing", name));
      }
      (Administration(url, *options, name).*run)();
    });
  };

  add("version", "Show the server's version", &Administration::Version);
  add("sessions", "List the sessions of the database", &Administration::Sessions);
  auto* create = add("create", "Create a database", &Administration::Create);
  auto* createEmpty = add("create-empty", "Copy the database's structure into a new one, without rows (Firebird)",
                          &Administration::CreateEmpty);
  auto* backup = add("backup", "Back the database up (Firebird, Oracle)", &Administration::Backup);
  auto* restore = add("restore", "Restore a backup (Firebird, Oracle)", &Administration::Restore);
  add("databases", "List the databases that the server has open (Firebird)", &Administration::Databases);
  add("users", "List the server's users (Firebird)", &Administration::Users);
  auto* addUser = add("add-user", "Add a user to the server (Firebird, Oracle)", &Administration::AddUser);
  auto* modifyUser =
      add("modify-user", "Set a user's password and names (Firebird, Oracle)", &Administration::ModifyUser);
  auto* deleteUser = add("delete-user", "Drop a user (Firebird, Oracle)", &Administration::DeleteUser);

  // create-empty is Firebird's alone.
  const std::pair<CLI::App*, std::array<const char*, 2>> kCreations[] = {
      {create,
       {"The new database; on Oracle its tablespace",
        "Its owner; on Oracle the new schema. Not on SQL Server or PostgreSQL"}},
      {createEmpty, {"The new database, on the URL's server", "Its owner"}}};
  for (const auto& [command, descriptions] : kCreations) {
    command->add_option("name", options->database, descriptions[0])->required()->check(kNotEmpty);
    command->add_option("--user", options->owner, descriptions[1])->check(kNotEmpty);
  }
  for (auto* command : {backup, restore}) {
    command->add_option("file", options->file, "The backup")->required()->check(kNotEmpty);
    command->add_flag("--progress", options->progress, "Show the tool's output as it comes");
    AddSwitch(command, "--service-manager", options->service, Servico::ServiceManager,
              "Let the server do the work, with the file on its side");
  }
  restore->add_option("target", options->database, "The database to restore into, if not the URL's")->check(kNotEmpty);
  AddSwitch(backup, "--metadata-only", options->contents, Conteudo::MetadataOnly, "Leave the rows out");
  for (auto* command : {createEmpty, restore}) {
    AddSwitch(command, "--deactivate-indexes", options->indexes, Indices::Desativados, "Leave the indexes inactive");
  }
  for (auto* command : {addUser, modifyUser, deleteUser}) {
    command->add_option("name", options->user)->required()->check(kNotEmpty);
  }
  addUser->add_option("--group", options->group, "Oracle only: the user's default tablespace");
  for (auto* command : {addUser, modifyUser}) {
    command->add_option("--first-name", options->firstName, "Firebird only");
    command->add_option("--middle-name", options->middleName, "Firebird only");
    command->add_option("--last-name", options->lastName, "Firebird only");
  }

  // Each command has the footer of `app`, on the login's password; these read another, or keep names.
  const auto note = [](CLI::App* command, const std::string& line) {
    command->footer(command->get_footer() + "\n" + line);
  };
  const std::string source = " is read from HUBLODB_NEW_PASSWORD, or else from standard input.";
  for (auto* command : {create, createEmpty}) note(command, "With --user, that user's password" + source);
  note(addUser, "The new user's password" + source);
  note(modifyUser, "The new password" + source);
  note(modifyUser, "A name left out keeps its stored value, and one given as '' is cleared.");
}

}  // namespace hublo::runner
