#include "tests/support/answers.h"

#include <algorithm>
#include <memory>
#include <regex>

#include "framework/util.h"
#include "host/conversion/session.h"
#include "host/values/parse.h"
#include "host/values/text.h"
#include "runner/upgrade.h"
#include "tests/support/database.h"
#include "tests/support/forwarding.h"
#include "tests/support/recording.h"

namespace hublo::admin {
extern const std::string_view kSampleAnswers;
}

namespace hublo::test {
namespace {

// A line of answers.txt is a kind and its fields, separated by tabs:
//   Q step query        a query, as Answers::Key writes it
//   C name...           the names of its fields
//   R value...          one row: a letter for the type and the value as text, or N for null
constexpr char kSeparator = '\t';

std::string Escaped(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    switch (c) {
      case '\\':
        escaped += "\\\\";
        break;
      case '\t':
        escaped += "\\t";
        break;
      case '\n':
        escaped += "\\n";
        break;
      case '\r':
        escaped += "\\r";
        break;
      default:
        escaped += c;
    }
  }
  return escaped;
}

std::string Unescaped(std::string_view text) {
  std::string plain;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\' || i + 1 == text.size()) {
      plain += text[i];
      continue;
    }
    const char next = text[++i];
    plain += next == 't' ? '\t' : next == 'n' ? '\n' : next == 'r' ? '\r' : next;
  }
  return plain;
}

// The letters, in the order of Variant's alternatives, and the types that read them back.
constexpr std::string_view kLetters = "NIFDSdht";
constexpr TFieldType kTypes[] = {ftUnknown, ftInteger, ftFloat, ftFMTBcd, ftString, ftDate, ftTime, ftTimeStamp};

/// The fields of a line, as they are.
std::vector<std::string> Fields(std::string_view line) {
  std::vector<std::string> fields;
  for (std::size_t start = 0;;) {
    const auto end = line.find(kSeparator, start);
    fields.emplace_back(line.substr(start, end - start));
    if (end == std::string_view::npos) return fields;
    start = end + 1;
  }
}

std::string Written(const Variant& value) {
  const std::size_t kind = value.Valor().index();
  if (kind >= kLetters.size()) throw Erro("a query answered an expression");
  return kLetters[kind] + (value.IsNull() ? std::string() : Escaped(value.AsString()));
}

Variant Read(std::string_view field) {
  const std::size_t kind = kLetters.find(field.at(0));
  if (kind == std::string_view::npos) throw Erro(Format("answers.txt: no type %s", field));
  if (kind == 0) return Null;
  return host::ParseServerText(Unescaped(field.substr(1)), kTypes[kind]);
}

std::string Line(char kind, const std::vector<std::string>& fields) {
  std::string line(1, kind);
  for (const std::string& field : fields) line.append(1, kSeparator).append(field);
  return line;
}

/// Stands for a value in what a dialect writes around it; no value holds it.
constexpr std::string_view kMark = "\x01";

/// What comes before and after kMark.
std::pair<std::string, std::string> Around(const std::string& written) {
  const auto mark = written.find(kMark);
  return {written.substr(0, mark), written.substr(mark + kMark.size())};
}

/// A pattern that matches the text as it is.
std::string Verbatim(std::string_view text) {
  static const std::regex kSpecial(R"([.^$|()\[\]{}*+?\\])");
  return std::regex_replace(std::string(text), kSpecial, R"(\$&)");
}

/// Keeps the rows of each query but those that the recording answers itself, with the query as its caller wrote it.
class Capturing final : public ForwardingConnection {
 public:
  Capturing(std::unique_ptr<Connection> inner, const host::Dialect& dialect)
      : ForwardingConnection(std::move(inner)), dialect_(dialect) {}

  host::Rows Query(const std::string& sql) override {
    host::Rows rows = Inner().Query(sql);
    if (!RecordingConnection::AnswersItself(dialect_, sql)) {
      lines.push_back(Line('Q', {step, Escaped(Answers::Key(dialect_, asked))}));
      std::vector<std::string> names(rows.names.size());
      std::ranges::transform(rows.names, names.begin(), Escaped);
      lines.push_back(Line('C', names));
      for (const auto& row : rows.values) {
        std::vector<std::string> values(row.size());
        std::ranges::transform(row, values.begin(), Written);
        lines.push_back(Line('R', values));
      }
    }
    asked.clear();
    return rows;
  }

  std::string step = "init";
  std::string asked;
  std::vector<std::string> lines;

 private:
  const host::Dialect& dialect_;
};

}  // namespace

const Answers& Answers::Stored() {
  static const Answers kStored(StoredText());
  return kStored;
}

std::string_view Answers::StoredText() {
  return admin::kSampleAnswers;
}

std::string Answers::Key(const host::Dialect& dialect, std::string_view sql) {
  std::string key(sql);
  const auto rewrite = [&](const std::string& pattern, const std::string& neutral) {
    key = std::regex_replace(key, std::regex(pattern), neutral);
  };
  // Oracle writes a time as a timestamp on the application's day zero, so times go before timestamps.
  for (const auto& [kind, escape] : {std::pair{ftTime, "t"}, {ftTimeStamp, "ts"}, {ftDate, "d"}}) {
    const auto [before, after] = Around(dialect.TemporalLiteral(kind, kMark));
    rewrite("\\b" + Verbatim(before) + "([^']*)" + Verbatim(after), std::string("{") + escape + " '$1'}");
  }
  rewrite("\\b" + Verbatim(Around(Format(dialect.traits.length, kMark)).first), "{length}(");
  if (!dialect.traits.fromNoTable.empty()) rewrite(Verbatim(dialect.traits.fromNoTable) + "\\b", "");
  return key;
}

std::string Answers::Capture() {
  constexpr TTipoCon kServer = TTipoCon::PostgreSQL;
  const auto database = Database::Empty(kServer);
  auto owned = std::make_unique<Capturing>(database->Connect(), host::Dialect::Of(kServer));
  Capturing& capturing = *owned;
  host::Session session(std::move(owned), kServer);
  session.onQuery = [&](std::string_view sql) { capturing.asked = sql; };
  runner::Init(session);
  for (const auto& plugin : BuiltChain().Plugins()) {
    capturing.step = plugin.release.Text();
    runner::RunStep(session, plugin);
  }
  return host::Join(capturing.lines, "\n") + "\n";
}

Answers::Answers(std::string_view text) {
  std::vector<host::Rows>* answers = nullptr;
  for (std::size_t start = 0, end = 0; start < text.size(); start = end + 1) {
    end = std::min(text.find('\n', start), text.size());
    const std::string_view line = text.substr(start, end - start);
    if (line.empty()) continue;
    std::vector<std::string> fields = Fields(line);
    const std::string kind = fields.front();
    fields.erase(fields.begin());
    if (kind == "Q") {
      answers = &rows_[{fields.at(0), Unescaped(fields.at(1))}];
      answers->emplace_back();
    } else if (kind == "C") {
      for (const std::string& name : fields) answers->back().names.push_back(Unescaped(name));
    } else {
      auto& row = answers->back().values.emplace_back();
      for (const std::string& field : fields) row.push_back(Read(field));
    }
  }
}

std::optional<host::Rows> Answers::Find(const std::string& step, const std::string& key, std::size_t time) const {
  const auto found = rows_.find({step, key});
  if (found == rows_.end() || time >= found->second.size()) return std::nullopt;
  return found->second[time];
}

}  // namespace hublo::test
