#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "host/conversion/session.h"
#include "tests/support/database.h"

// A database as lines of text, so that two can be compared.
namespace hublo::test {

/// Two runs stamp their rows at different times.
void HideClockTimes(host::Rows& rows);

/// "1|NULL|2021-03-31" for each row.
std::vector<std::string> Render(const host::Rows& rows);

/// The columns in their order, then the keys by name:
/// "ID INTEGER NOT NULL", "PKT primary (ID)", "FKT foreign (PAI) to P (ID) on delete cascade".
std::vector<std::string> Describe(host::Session& session, std::string_view table);

/// For each table and view its description and sorted rows; triggers and generators have entries of their own.
using Snapshot = std::map<std::string, std::vector<std::string>>;

/// Tables and views that `wanted` turns down are listed without their contents.
Snapshot TakeSnapshot(host::Session& session, const std::function<bool(const std::string&)>& wanted = {});

Snapshot SnapshotOf(const Database& database);

/// The lines that only one side has, by table; empty when the two are equal.
std::string Differences(const Snapshot& expected, const Snapshot& actual);

}  // namespace hublo::test
