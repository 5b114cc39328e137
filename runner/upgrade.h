#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <span>
#include <string>

#include "host/conversion/session.h"
#include "runner/chain.h"

namespace hublo::runner {

/// The release in HUBLOVERSAO; nothing when the database records none.
std::optional<Release> RecordedRelease(host::Session& session);

/// Builds the sample in an empty database and records its release.
void Init(host::Session& session);

struct Plan {
  std::span<const Plugin> steps;
  /// Why the upgrade does not start where --from says; empty where it does.
  std::string note = {};
};

/// The steps that an upgrade must run. `from` speaks for a database that records no release. On one that does, it
/// can repeat the last step, but never skips a step; one further back is that of an upgrade being taken up, which
/// goes on from the recorded release.
Plan PlanUpgrade(const Chain& chain, std::optional<Release> recorded, std::optional<Release> from, Release to);

/// Around the commit of the release that a step records, which `record` makes, for a caller that tells where a stop
/// leaves the database.
using AroundRecord = std::function<void(const Plugin& plugin, const std::function<void()>& record)>;

/// Runs one step and records its release. An error names the release and the last progress message.
void RunStep(host::Session& session, const Plugin& plugin, const AroundRecord& aroundRecord = {});

/// Runs the planned steps in turn, from a database that recorded `planned` when they were planned. Before each step,
/// after `beginning` is told of it, the release is read again: a step that the database has already passed is never
/// run, and the run stops where another has moved the database.
void RunSteps(host::Session& session, std::span<const Plugin> steps, std::optional<Release> planned,
              const std::function<void(const Plugin&)>& beginning, const AroundRecord& aroundRecord = {});

/// The seconds that an upgrade waits for the transactions of other sessions; none when it is not set.
inline constexpr const char* kWaitForTransactionsSetting = "HUBLODB_WAIT_FOR_TRANSACTIONS";

/// Waits up to `bound` for the other sessions' transactions that a step could fail on to end, saying so through the
/// session's onProgress; refuses at once, naming them, when `bound` is zero, and after it otherwise.
void AwaitTransactionsElsewhere(host::Session& session, std::chrono::seconds bound);

}  // namespace hublo::runner
