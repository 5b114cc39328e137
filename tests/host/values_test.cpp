/*
 * Checks how settings, format strings, texts, dates, release numbers and database URLs are read,
 * with as much weight on what must be refused as on what is accepted. The tests open no database
 * and share no state, apart from one environment variable that is set and cleared again for each
 * case.
 */
#include "host/connection/url.h"
#include "host/platform/environment.h"
#include "tests/support/database_test.h"

namespace hublo::test {
namespace {

// A switch or number that is read by its presence alone would take "0" for on, and "abc" would fail far away.
TEST(Settings, AreReadByTheirWords) {
  constexpr const char* kName = "HUBLO_TEST_SETTING";
  constexpr const char* kNotANumber = "takes a whole number";
  const std::tuple<const char*, std::optional<bool>, std::optional<std::uint32_t>, const char*> kCases[] = {
      // value (null: none), the switch, the number (none: refused, or not set), and why it is refused
      {nullptr, false, std::nullopt, ""},
      {"", false, std::nullopt, kNotANumber},
      {"0", false, 0U, ""},
      {"1", true, 1U, ""},
      {"abc", std::nullopt, std::nullopt, kNotANumber},
      {"-1", std::nullopt, std::nullopt, kNotANumber},
      {"4294967296", std::nullopt, std::nullopt, "the number is too large; the setting takes at most 4294967295"},
  };
  for (const auto& [value, on, number, complaint] : kCases) {
    SCOPED_TRACE(value != nullptr ? value : "none");
    if (value != nullptr) setenv(kName, value, 1);
    if (on) {
      EXPECT_EQ(host::Switch(kName), *on);
    } else {
      EXPECT_THAT(ErrorOf([&] { host::Switch(kName); }),
                  HasSubstr(Format("%s=%s: the setting takes 1 or 0", kName, value)));
    }
    // An unset variable gives no number and no complaint, so it is compared like a valid one; a
    // value that is set but has no expected number must be refused.
    if (number || value == nullptr) {
      EXPECT_EQ(host::NumberSetting(kName), number);
    } else {
      EXPECT_THAT(ErrorOf([&] { host::NumberSetting(kName); }), HasSubstr(complaint));
    }
    // Cleared in each round, so that the value cannot reach a later test in the same process.
    unsetenv(kName);
  }
}

TEST(Format, FillsPlaceholdersInTurnOrByIndex) {
  // Text put in is not scanned again: the argument "%s" stays as it is and takes no further
  // argument.
  EXPECT_EQ(Format("%s %S %d %D%%", "a", "%s", 1, 999999999999999999), "a %s 1 999999999999999999%");
  // A placeholder without an index goes on from the last one used: after index 0 comes 1, which is
  // "b" again.
  EXPECT_EQ(Format("%1:s %0:s %s", "a", "b"), "b a b");
  // With the single text "a", these fail in turn for a missing argument, a wrong type, an unknown
  // letter, a lone percent sign and an index out of range.
  for (const char* format : {"%s %s", "%d", "%x", "50%", "%3:s"}) EXPECT_THROW(Format(format, "a"), Erro) << format;
}

TEST(Texts, AreCutByCharacters) {
  // Five characters, but nine bytes in UTF-8.
  EXPECT_EQ(Length("ação–"), 5U);
  EXPECT_EQ(LeftStr("ação", 3), "açã");
  EXPECT_EQ(LeftStr("ação", 9), "ação");
}

TEST(Variant, RaisesRatherThanGuesses) {
  EXPECT_EQ(Variant(Decimal{"12.00"}).AsInteger(), 12);
  // A fraction is refused and not rounded, whereas the zeros of 12.00 lose nothing.
  EXPECT_THROW(Variant(Decimal{"12.50"}).AsInteger(), Erro);
  EXPECT_EQ(VarToIntDef("1x", 7), 7);
  // The day comes first, so this is 1 February, and the time is dropped.
  EXPECT_EQ(ConvertStrToDate("01/02/2021 10:00:00"), 2021y / 2 / 1);
  // 257 is there because it would turn into 1 if it were cut to a byte, and so pass for a valid
  // day.
  for (const char* text : {"", "31/02/2021", "2021-02-01", "01/02/21", "257/01/2021"}) {
    EXPECT_THROW(ConvertStrToDate(text), Erro) << text;
  }
  EXPECT_THROW(Variant().AsDate(), Erro);
}

TEST(Releases, CompareAsNumbers) {
  // Compared as text, 1.10 would come before 1.9.
  EXPECT_LT(VerStrToLongWord("1.9.1.0", 4), VerStrToLongWord("1.10.0.0", 4));
  for (const char* text : {"1.3", "1.3.x", "1.3.0.1", "1.300.0"}) EXPECT_THROW(runner::Release{text}, Erro) << text;
}

TEST(Url, NamesAFirebirdFileOrAlias) {
  // The expected text gives user, host, port and target, with nothing between the bars for a part
  // left out. The slash after the host is dropped before an alias or a drive letter but kept for
  // /var/a.fdb, and a doubled slash leaves one.
  const std::pair<const char*, const char*> kCases[] = {
      {"firebird:dados/a.fdb", "|||dados/a.fdb"},
      {"firebird://ana@srv:3051/var/a.fdb", "ana|srv|3051|/var/a.fdb"},
      {"firebird://srv//a.fdb", "|srv||/a.fdb"},
      {"firebird://srv/contabil", "|srv||contabil"},
      {"firebird://srv/C:/dados/a.fdb", "|srv||C:/dados/a.fdb"},
  };
  for (const auto& [text, expected] : kCases) {
    const auto url = host::ParseUrl(text);
    EXPECT_EQ(Format("%s|%s|%s|%s", url.user, url.host, url.port, url.target), expected);
  }
}

}  // namespace
}  // namespace hublo::test
