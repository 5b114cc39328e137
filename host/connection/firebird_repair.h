#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "framework/variant.h"
#include "host/connection/connection.h"

namespace hublo::host::firebird {

/// Keeps a kill from damaging a database file beyond repair, and repairs what a kill has damaged. The engine's
/// catalogue can be left in two states that it never mends by itself, both by a process killed while it commits: a
/// dropped table whose pages are already free, and a relation id whose pages stay behind. The Firebird connection calls
/// this at the points named below, and runs for it what it asks.
class Repair {
 public:
  /// How the repair reaches the database: `commit` runs statements in a transaction of their own and commits them
  /// together, `read` asks a query of what is committed, with a value for each of its parameters in their order, in a
  /// transaction that costs no commit of its own.
  struct Line {
    std::function<void(std::span<const std::string> statements)> commit;
    std::function<Rows(const std::string& sql, const std::vector<std::string>& parameters)> read;
  };

  explicit Repair(Line line) : line_(std::move(line)) {}

  /// Once the database is attached, before anything else is asked of it.
  void Attached();
  /// A statement, which `run` executes; outside a transaction, a DROP TABLE is executed here instead.
  void Execute(const Statement& statement, bool inTransaction, const std::function<void()>& run);
  /// The commit of the open transaction, which `commit` does.
  void Commit(const std::function<void()>& commit);

 private:
  template <class Work>
  void UnlessItFails(Work work);
  void Drop(const std::string& table, const std::string& sql);
  std::optional<Variant> Description(const std::string& stored);
  void FinishKilledDrops();
  void DropIndexesOf(const std::string& table);
  void StepPastOrphanedRelationIds();

  Line line_;
  /// No relation id from the next one on holds pages that no relation owns.
  bool idsAheadAreFree_ = false;
};

}  // namespace hublo::host::firebird
