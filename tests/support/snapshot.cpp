#include "tests/support/snapshot.h"

#include <algorithm>
#include <set>

#include "framework/util.h"
#include "host/conversion/catalogue.h"
#include "host/platform/clock.h"
#include "host/values/text.h"

namespace hublo::test {
namespace {

using host::Join;
using host::ToUpper;
using Lines = std::vector<std::string>;

std::string DescribeKey(const host::Key& key) {
  using enum host::KeyKind;
  static const std::map<host::KeyKind, std::string> kKinds = {
      {Primary, "primary"}, {Unique, "unique"}, {Foreign, "foreign"}, {Index, "index"}, {UniqueIndex, "unique index"}};
  std::string line = Format("%s %s (%s)", ToUpper(key.name), kKinds.at(key.kind), ToUpper(Join(key.columns, ", ")));
  if (key.descending) line += " descending";
  if (key.kind == Foreign) line += Format(" to %s (%s)", ToUpper(key.parent), ToUpper(Join(key.parentColumns, ", ")));
  if (key.cascadesDelete) line += " on delete cascade";
  if (key.cascadesUpdate) line += " on update cascade";
  return line;
}

Lines Contents(host::Session& session, const std::string& stored) {
  const std::string name = host::Dialect::Quote(stored);
  host::Rows rows = session.Query("SELECT * FROM " + name);
  HideClockTimes(rows);
  Lines sorted = Render(rows);
  std::ranges::sort(sorted);
  Lines lines = Describe(session, name);
  lines.insert(lines.end(), sorted.begin(), sorted.end());
  return lines;
}

/// Name, table, whether it is switched off, and body.
std::string TriggersQuery(TTipoCon server) {
  return server == TTipoCon::Firebird
             ? "SELECT RDB$TRIGGER_NAME, RDB$RELATION_NAME, RDB$TRIGGER_INACTIVE, RDB$TRIGGER_SOURCE FROM RDB$TRIGGERS"
               " WHERE RDB$SYSTEM_FLAG = 0 ORDER BY 1"
             : "SELECT tgname, tgrelid::regclass, tgenabled = 'D', prosrc FROM pg_trigger JOIN pg_proc p ON p.oid = tgfoid"
               " WHERE NOT tgisinternal ORDER BY 1, 2";
}

std::string OnlyIn(const Lines& these, const Lines& others, std::string_view mark) {
  constexpr std::size_t kLongest = 2000;
  std::multiset<std::string> unmatched(others.begin(), others.end());
  std::string text;
  for (const std::string& line : these) {
    if (!unmatched.extract(line) && text.size() < kLongest) text += Format("  %s %s\n", mark, line);
  }
  return text;
}

}  // namespace

void HideClockTimes(host::Rows& rows) {
  // A step may write today's date at midnight; a run that crosses midnight then reads it a day and more after it.
  constexpr auto kRecent = std::chrono::days(2);
  for (auto& row : rows.values) {
    for (Variant& value : row) {
      const auto* instant = std::get_if<DataHora>(&value.Valor());
      if (instant != nullptr && std::chrono::abs(host::Now() - *instant) < kRecent) value = "now";
    }
  }
}

Lines Render(const host::Rows& rows) {
  Lines lines;
  for (const auto& row : rows.values) {
    Lines cells;
    for (const Variant& value : row) cells.push_back(value.IsNull() ? "NULL" : value.AsString());
    lines.push_back(Join(cells, "|"));
  }
  return lines;
}

Lines Describe(host::Session& session, std::string_view table) {
  Lines lines;
  for (const host::Column& column : ReadColumns(session, table)) {
    lines.push_back(Format("%s %s%s%s", ToUpper(column.name), column.type, column.notNull ? " NOT NULL" : "",
                           column.pending ? " pending" : ""));
  }
  for (const host::Key& key : ReadKeys(session, table)) lines.push_back(DescribeKey(key));
  return lines;
}

Snapshot TakeSnapshot(host::Session& session, const std::function<bool(const std::string&)>& wanted) {
  Snapshot snapshot;
  for (const host::Object& object : ReadObjects(session)) {
    const std::string name = ToUpper(object.name);
    if (object.kind == host::ObjectKind::Generator) {
      snapshot["generator " + name];
    } else if (object.kind != host::ObjectKind::Trigger) {
      snapshot[name] = !wanted || wanted(name) ? Contents(session, object.name) : Lines();
    }
  }
  snapshot["triggers"] = Render(session.Query(TriggersQuery(session.dialect.traits.server)));
  return snapshot;
}

Snapshot SnapshotOf(const Database& database) {
  host::Session session(database.Connect(), database.server);
  return TakeSnapshot(session);
}

std::string Differences(const Snapshot& expected, const Snapshot& actual) {
  std::string text;
  for (const auto& [name, lines] : expected) {
    const auto other = actual.find(name);
    if (other == actual.end()) {
      text += name + " is missing\n";
    } else if (other->second != lines) {
      const std::string unequal = OnlyIn(lines, other->second, "-") + OnlyIn(other->second, lines, "+");
      text += name + ":\n" + (unequal.empty() ? "  the columns are in another order\n" : unequal);
    }
  }
  for (const auto& entry : actual) {
    if (!expected.contains(entry.first)) text += entry.first + " is unexpected\n";
  }
  return text;
}

}  // namespace hublo::test
