#include "runner/upgrade.h"

#include "conversion/contract/vocabulario.h"
#include "host/conversion/catalogue.h"
#include "host/platform/clock.h"
#include "host/values/text.h"
#include "sample/sample.h"

namespace hublo::runner {
namespace {

void RecordRelease(TnDMConvBase& conv, Release release) {
  CriarTabela(conv, "HUBLOVERSAO", {{"VERSAO", ftString, 20, NotNull}}, {});
  TConvBlockCommand block;
  block.AddCommand("DELETE FROM HUBLOVERSAO");
  block.AddCommandInsert(SqlInsert("HUBLOVERSAO", {{"VERSAO", release.Text()}}));
  block.ExecutarCommands();
}

}  // namespace

std::optional<Release> RecordedRelease(host::Session& session) {
  if (!TnDMConvBase(session).TabelaCampoExiste("HUBLOVERSAO")) return std::nullopt;
  const auto rows = session.Query("SELECT VERSAO FROM HUBLOVERSAO").values;
  if (rows.size() > 1) throw Erro("HUBLOVERSAO records more than one release");
  if (rows.empty()) return std::nullopt;
  const std::string text = rows[0][0].AsString();
  try {
    return Release(text);
  } catch (const Erro&) {
    throw Erro(Format("HUBLOVERSAO records \"%s\", which is not a release", text));
  }
}

void Init(host::Session& session) {
  if (!ReadObjects(session).empty()) throw Erro("the database is not empty; init only fills an empty one");
  TnDMConvBase conv(session);
  sample::Create(conv);
  RecordRelease(conv, Release(sample::kRelease));
}

Plan PlanUpgrade(const Chain& chain, std::optional<Release> recorded, std::optional<Release> from, Release to) {
  if (!recorded) {
    if (!from) throw Erro("the database records no release; say which it is with --from");
    return {chain.Between(*from, to)};
  }
  if (*recorded > chain.Newest()) {
    throw Erro(Format("the database is at release %s, newer than the newest that these plug-ins reach, %s",
                      recorded->Text(), chain.Newest().Text()));
  }
  const auto pending = chain.Between(*recorded, to);
  if (!from || *from == *recorded) return {pending};
  if (*from > *recorded) {
    throw Erro(Format("the database is at release %s; --from %s would skip steps", recorded->Text(), from->Text()));
  }
  // A step is safe to repeat only until the next one has run.
  if (chain.Between(*from, *recorded).size() == 1) return {chain.Between(*from, to)};
  return {pending, Format("The database records release %s, and the upgrade goes on from there, not from --from %s.",
                          recorded->Text(), from->Text())};
}

void RunStep(host::Session& session, const Plugin& plugin, const AroundRecord& aroundRecord) {
  std::string lastMessage;
  const auto display = session.onProgress;
  session.onProgress = [&](std::string_view message) {
    lastMessage = message;
    if (display) display(message);
  };
  try {
    TnDMConvBase conv(session);
    plugin.converter(conv);
    const auto record = [&] { RecordRelease(conv, plugin.release); };
    if (aroundRecord) {
      aroundRecord(plugin, record);
    } else {
      record();
    }
    session.onProgress = display;
  } catch (const std::exception& error) {
    session.onProgress = display;
    throw Erro(Format("release %s failed%s: %s", plugin.release.Text(),
                      lastMessage.empty() ? "" : Format(" at \"%s\"", lastMessage), error.what()));
  }
}

namespace {

constexpr std::chrono::milliseconds kPauseBetweenLooks(500);

std::string Describe(const std::vector<host::Session::Transaction>& transactions) {
  std::vector<std::string> each;
  each.reserve(transactions.size());
  for (const auto& [who, open] : transactions) {
    each.push_back(Format("%s, with a transaction open for %s", who,
                          open < std::chrono::minutes(2) ? Format("%d seconds", open.count())
                          : open < std::chrono::hours(2)
                              ? Format("%d minutes", std::chrono::duration_cast<std::chrono::minutes>(open).count())
                              : Format("%d hours", std::chrono::duration_cast<std::chrono::hours>(open).count())));
  }
  return host::Join(each, "; ");
}

std::vector<std::string> SessionsOf(const std::vector<host::Session::Transaction>& transactions) {
  std::vector<std::string> sessions;
  sessions.reserve(transactions.size());
  for (const auto& transaction : transactions) sessions.push_back(transaction.session);
  return sessions;
}

/// A failure that other sessions' transactions may have caused says so, for nobody to mend data that is valid.
std::string WithTransactionsElsewhere(host::Session& session, const std::string& message) {
  try {
    const auto open = session.TransactionsElsewhere();
    if (open.empty()) return message;
    return Format(
        "%s. Other sessions had a transaction open meanwhile (%s), and such a transaction can make a step fail on "
        "data that is valid; end it and run the same command again",
        message, host::Join(SessionsOf(open), "; "));
  } catch (const std::exception&) {
    return message;  // the connection is gone, and with it what could be asked
  }
}

}  // namespace

void RunSteps(host::Session& session, std::span<const Plugin> steps, std::optional<Release> planned,
              const std::function<void(const Plugin&)>& beginning, const AroundRecord& aroundRecord) {
  std::optional<Release> expected = planned;
  for (const Plugin& plugin : steps) {
    if (beginning) beginning(plugin);
    const auto recorded = RecordedRelease(session);
    if (recorded != expected) {
      throw Erro(
          Format("the database records %s where this run %s %s: another run has changed it. This run stops "
                 "before release %s; the same command takes the database up from where it stands",
                 recorded ? "release " + recorded->Text() : std::string("no release"),
                 expected == planned ? "found" : "left it at",
                 expected ? "release " + expected->Text() : std::string("none"), plugin.release.Text()));
    }
    try {
      RunStep(session, plugin, aroundRecord);
    } catch (const std::exception& error) {
      throw Erro(WithTransactionsElsewhere(session, error.what()));
    }
    expected = plugin.release;
  }
}

void AwaitTransactionsElsewhere(host::Session& session, std::chrono::seconds bound) {
  const auto until = host::SteadyNow() + bound;
  std::vector<std::string> said;
  for (auto open = session.TransactionsElsewhere(); !open.empty(); open = session.TransactionsElsewhere()) {
    if (host::SteadyNow() >= until) {
      throw Erro(Format(
          "%s other sessions have a transaction open: %s. The server keeps for them the old rows that they may still "
          "read, and a step's new key or NOT NULL would fail on those, though the data is valid. Nothing was changed; "
          "end those transactions (commit, or close the programs), or set %s to the seconds that the upgrade may wait "
          "for them",
          bound.count() == 0 ? std::string("before the first step,") : Format("after %d seconds,", bound.count()),
          Describe(open), kWaitForTransactionsSetting));
    }
    if (SessionsOf(open) != said && session.onProgress) {
      session.onProgress(Format("Waiting up to %d seconds for other sessions' transactions to end: %s", bound.count(),
                                Describe(open)));
      said = SessionsOf(open);
    }
    host::Sleep(kPauseBetweenLooks);
  }
}

}  // namespace hublo::runner
