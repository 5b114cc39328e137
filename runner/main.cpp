// hublodb: stands in for the application, loading the plug-ins as it would.

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cctype>
#include <iostream>
#include <optional>

#include "framework/util.h"
#include "host/platform/environment.h"
#include "host/platform/output.h"
#include "host/platform/stop.h"
#include "host/platform/system_files.h"
#include "host/values/text.h"
#include "runner/admin.h"
#include "runner/progress.h"
#include "runner/upgrade.h"
#include "runner/usage.h"
#include "sample/sample.h"

namespace hublo::runner {
namespace {

constexpr int kFailure = 1;
constexpr int kUsageError = 2;
/// What an earlier run's server process has left to do ends within moments; an upgrade going on at the same time does
/// not, and the run gives up.
constexpr std::chrono::seconds kWaitForEarlierRun(60);

/// An embedded engine runs in the runner's own process, and a process killed while the engine commits a change of
/// the schema can leave the file in a state that no later run gets past. So the work goes on in a process of its own,
/// which finishes what the engine has in hand and then stops, and the process that was started only waits for it.
void KeepEngineFromKills(const host::DatabaseUrl& url) {
  if (url.server == TTipoCon::Firebird && url.host.empty()) host::ContinueApart();
}

/// A line of progress, such as a wait for another user of the database.
void Say(std::string_view message) {
  std::cout << message << '\n' << std::flush;
}

/// A release that the command line gives, which must be one of the chain's.
std::optional<Release> ReleaseArgument(const Chain& chain, const std::optional<std::string>& text) {
  if (!text) return std::nullopt;
  try {
    const Release release(*text);
    chain.Between(release, release);  // raises for a release that is not in the chain
    return release;
  } catch (const Erro& error) {
    throw UsageError(error.what());
  }
}

void InitCommand(const host::DatabaseUrl& url) {
  KeepEngineFromKills(url);
  host::Session session(url, host::IfMissing::Create, Say);
  Init(session);
  std::cout << "Created the sample database at release " << sample::kRelease << ".\n";
}

void StatusCommand(host::DatabaseUrl url) {
  const Chain chain;
  // The embedded engine opens every file for writing, and one that this user may not write only as a copy, which a
  // kill cannot harm.
  std::optional<host::PrivateCopy> copy;
  if (url.server == TTipoCon::Firebird && url.host.empty() && host::IsReadOnlyFile(url.target)) {
    url.target = copy.emplace(url.target).Path().string();
  } else {
    KeepEngineFromKills(url);
  }
  host::Session session(url, host::IfMissing::Fail, Say);
  const auto recorded = RecordedRelease(session);
  if (!recorded) throw Erro("the database records no release");
  std::cout << "The database is at release " << recorded->Text() << ".\n";
  if (*recorded > chain.Newest()) {
    std::cout << Format("That is newer than the newest release that these plug-ins reach, %s.\n",
                        chain.Newest().Text());
    return;
  }
  const std::size_t pending = chain.Between(*recorded, chain.Newest()).size();
  std::cout << (pending == 0 ? "It is up to date.\n"
                             : Format("Steps to the newest release, %s: %d.\n", chain.Newest().Text(), pending));
}

/// A --from that leaves no step before the target can be told from the command line alone.
void CheckFromBeforeTarget(Release from, Release target, bool targetGiven) {
  if (from > target) throw UsageError(Format("--from %s is newer than --to %s", from.Text(), target.Text()));
  if (from == target) {
    throw UsageError(targetGiven ? Format("--from and --to are both %s, which leaves no step to run", from.Text())
                                 : Format("--from %s is the newest release, which leaves no step to run", from.Text()));
  }
}

std::string Described(const std::optional<Release>& release) {
  return release ? "is at release " + release->Text() : std::string("records no release yet");
}

/// What the stop of an upgrade leaves, for the operator to go on from.
struct Standing {
  /// Whether the database's release was read, before which the upgrade changed nothing.
  bool read = false;
  std::optional<Release> release;

  std::string AfterStop() const {
    if (!read) return "the upgrade was stopped before it began; the database is as it was";
    return Format("the upgrade was stopped; the database %s, and the same command takes it up", Described(release));
  }

  /// While the commit of `recording` has no answer, the server may or may not have it.
  std::string AfterStopDuring(Release recording) const {
    return Format(
        "the upgrade was stopped while the database committed release %s, which it has if that commit reached the "
        "server; otherwise the database %s (status tells), and the same command takes it up either way",
        recording.Text(), Described(release));
  }
};

/// Says where a stopped upgrade leaves the database, lets go of it and ends as the stop does. What the database
/// records is read again, as a check of what the run knows it committed.
[[noreturn]] void EndStopped(const host::StopCause& cause, std::optional<host::Session>& session, Standing standing) {
  if (session && standing.read) {
    try {
      session->Rollback();
      // A connection that was lost may still hold the claim on the server's side.
      session->ClaimNoMore();
      if (!session->IsAlive()) {
        std::cerr << Format(
                         "hublodb: stopping; the connection was lost, and the run connects again to read the "
                         "database's release, waiting up to %d seconds; a second signal ends the run at once\n",
                         std::chrono::duration_cast<std::chrono::seconds>(host::Waits::FromSettings().connect).count())
                  << std::flush;
      }
      session->Reconnect(1);
      standing.release = RecordedRelease(*session);
    } catch (const std::exception& error) {
      std::cerr << "hublodb: the database's release could not be read again: " << error.what() << '\n';
    }
  }
  // An embedded engine detaches here, before it is shut down as the process ends.
  session.reset();
  std::cerr << "hublodb: " << standing.AfterStop() << " (" << cause.Text() << ")\n";
  host::EndAsStopped(cause);
}

void UpgradeCommand(const host::DatabaseUrl& url, const std::optional<std::string>& fromText,
                    const std::optional<std::string>& toText) {
  const Chain chain;
  const std::optional<Release> from = ReleaseArgument(chain, fromText);
  const Release target = ReleaseArgument(chain, toText).value_or(chain.Newest());
  if (from) CheckFromBeforeTarget(*from, target, toText.has_value());
  const std::chrono::seconds waitForTransactions(host::NumberSetting(kWaitForTransactionsSetting).value_or(0));
  Standing standing;
  host::StopAtSafePoints stops(standing.AfterStop());
  KeepEngineFromKills(url);
  std::optional<host::Session> session;
  bool already = false;
  try {
    session.emplace(url, host::IfMissing::Fail, Say);
    session->onProgress = Say;
    // Before the release is read, which another run may be changing.
    session->ClaimAlone(kWaitForEarlierRun);
    standing = {.read = true, .release = RecordedRelease(*session)};
    stops.Farewell(standing.AfterStop());
    const auto [steps, note] = PlanUpgrade(chain, standing.release, from, target);
    if (!note.empty()) Say(note);
    if (!steps.empty()) AwaitTransactionsElsewhere(*session, waitForTransactions);
    already = steps.empty();
    Progress progress(std::cout, host::OutputIsTerminal(), steps.size());
    // Once the started process has gone, nobody waits for these lines.
    session->onProgress = [&](std::string_view message) {
      if (!host::StarterEnded()) progress.Show(message);
    };
    RunSteps(
        *session, steps, standing.release, [&](const Plugin& plugin) { progress.BeginRelease(plugin.release); },
        [&](const Plugin& plugin, const std::function<void()>& record) {
          // A second signal ends the process at once, and its words must name what the database then records.
          host::FarewellInFlight inFlight(standing.AfterStopDuring(plugin.release));
          record();
          standing.release = plugin.release;
          inFlight.Landed(standing.AfterStop());
        });
  } catch (const std::exception&) {
    // A step may pass on what the stop made of the statement in hand in words of its own.
    if (const auto cause = host::AcknowledgeStop()) EndStopped(*cause, session, standing);
    throw;
  }
  std::cout << "The database is " << (already ? "already " : "") << "at release " << target.Text() << ".\n";
  host::Finished(Format("the upgrade finished, and the database is at release %s", target.Text()));
}

int Fail(int exitCode, std::string_view message) {
  std::cerr << "hublodb: " << host::Join(host::Split(host::Trim(message), '\n'), " ") << '\n';
  return exitCode;
}

/// The subcommand that the parse had reached, whose own subcommand was to come next.
const CLI::App& Deepest(const CLI::App& app) {
  const auto chosen = app.get_subcommands();
  return chosen.empty() ? app : Deepest(*chosen.front());
}

/// A word in the place of a subcommand that is none. Quoted back only when it has the shape of one, since a URL that
/// lost its --database may hold a password.
std::optional<std::string> UnknownCommand(const CLI::App& app) {
  const CLI::App& reached = Deepest(app);
  // A word that the subcommand did not take falls through to the ones above it.
  const auto extras = app.remaining(true);
  if (reached.get_require_subcommand_min() == 0 || extras.empty()) return std::nullopt;
  const std::string& word = extras.front();
  const bool plain = std::ranges::all_of(word, [](char c) { return std::islower(c) != 0 || c == '-'; });
  const std::string path =
      reached.get_name() == app.get_name() ? app.get_name() : app.get_name() + " " + reached.get_name();
  return plain && !word.starts_with('-') ? Format("%s has no command %s", path, word)
                                         : Format("%s has no such command", path);
}

int Run(int argc, char** argv) {
  CLI::App app("Upgrades and administers the application's database.", "hublodb");
  app.require_subcommand(1)->fallthrough();
  app.set_version_flag("--version", [] {
    const Chain chain;
    return Format("hublodb, with the steps from release %s to %s", chain.Plugins().front().anterior.Text(),
                  chain.Newest().Text());
  });
  app.footer(
      "The password is read from HUBLODB_PASSWORD, or by the client library's own means.\n"
      "Exit codes: 0 for success, also when there is nothing to do; 1 for a failure; 2 for a usage error.\n"
      "README.md describes the other settings (HUBLODB_...) and what each command does on each server.");

  std::string url = "firebird:sample.fdb";
  app.add_option("--database", url,
                 "firebird:PATH, firebird://user@host:port/PATH, postgresql://..., oracle:ODBC or sqlserver:ODBC")
      ->type_name("URL")
      ->capture_default_str()
      ->check(
          [](const std::string& text) {
            try {
              host::ParseUrl(text);
              return std::string();
            } catch (const Erro& error) {
              return std::string(error.what());
            }
          },
          "URL");

  app.add_subcommand("init", "Create the sample database")->callback([&] { InitCommand(host::ParseUrl(url)); });
  app.add_subcommand("status", "Show the database's release")->callback([&] { StatusCommand(host::ParseUrl(url)); });

  std::optional<std::string> from;
  std::optional<std::string> to;
  auto* upgrade = app.add_subcommand("upgrade", "Run the release steps that the database lacks");
  upgrade->add_option("--from", from, "The release of a database that records none")->type_name("RELEASE");
  upgrade->add_option("--to", to, "Stop at this release instead of the newest")->type_name("RELEASE");
  upgrade->callback([&] { UpgradeCommand(host::ParseUrl(url), from, to); });

  AddAdminCommands(app, url);

  try {
    app.parse(argc, argv);
  } catch (const CLI::Success& help) {
    return app.exit(help);
  } catch (const CLI::ExtrasError&) {
    // Not quoted back: a URL that lost its --database may hold a password.
    return Fail(kUsageError, "unexpected arguments; see hublodb --help");
  } catch (const CLI::RequiredError& error) {
    return Fail(kUsageError, Format("%s; see hublodb --help", UnknownCommand(app).value_or(error.what())));
  } catch (const CLI::ParseError& error) {
    return Fail(kUsageError, Format("%s; see hublodb --help", error.what()));
  }
  return 0;
}

}  // namespace
}  // namespace hublo::runner

int main(int argc, char** argv) {
  namespace host = hublo::host;
  namespace runner = hublo::runner;
  int exitCode = runner::kFailure;
  try {
    // A password is in the environment from the start, or is read later; once read, it stays in memory until the end.
    host::KeepMemoryPrivate();
    host::CatchStopSignals();
    host::WriteOutputApart();
    exitCode = runner::Run(argc, argv);
  } catch (const host::Stopped& stopped) {
    runner::Fail(runner::kFailure, stopped.what());
    host::EndAsStopped(stopped.cause);
  } catch (const runner::UsageError& error) {
    exitCode = runner::Fail(runner::kUsageError, hublo::Format("%s; see hublodb --help", error.what()));
  } catch (const std::exception& error) {
    exitCode = runner::Fail(runner::kFailure, error.what());
  }
  // A command that failed before its work began has said so.
  host::NotBegun({});
  // Everything is let go of by now. A stop that comes meanwhile ends the wait. A write that failed, even the last, is a
  // failure, as the lines that it held are lost; a signal, or a reader that has gone, ends the process as it does.
  bool allWritten = true;
  {
    // After a success, a signal is only noted, so that the run can say that it finished before it ends by it.
    std::optional<host::StopAtSafePoints> noted;
    if (exitCode == 0) noted.emplace("");
    allWritten = host::AwaitReader(exitCode == 0 ? host::Ending::Done : host::Ending::Early);
  }
  if (const auto stop = host::AcknowledgeStop()) {
    if (stop->writeError != 0) {
      runner::Fail(runner::kFailure, stop->Text());
    } else if (exitCode == 0 && !stop->ReaderGone()) {
      // A reader that has gone wanted no more, as with head; an operator who sent a signal must not take the run for
      // a stopped one.
      const char* unwritten = allWritten ? "" : "; output that its reader had not taken was left unwritten";
      runner::Fail(exitCode, hublo::Format("%s%s (%s)", host::FinishedWords(), unwritten, stop->Text()));
    }
    host::EndAsStopped(*stop);
  }
  host::KeepTheEnd();
  return exitCode;
}
