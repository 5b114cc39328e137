#include "tests/support/answers.h"

#include <algorithm>
#include <memory>

#include "framework/util.h"
#include "host/conversion/session.h"
#include "host/values/parse.h"
#include "host/values/text.h"
#include "runner/upgrade.h"
#include "tests/support/database.h"
#include "tests/support/forwarding.h"

namespace hublo::admin {
extern const std::string_view kSampleAnswers;
}

namespace hublo::test {
namespace {

// A line of answers.txt is a kind and its fields, separated by tabs:
//   Q step query        a query, as the step wrote it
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

/// Keeps the rows of each query that finds some, with the query as its caller wrote it.
class Capturing final : public ForwardingConnection {
 public:
  using ForwardingConnection::ForwardingConnection;

  host::Rows Query(const std::string& sql) override {
    host::Rows rows = Inner().Query(sql);
    if (!rows.values.empty() && !asked.empty()) {
      lines.push_back(Line('Q', {step, Escaped(asked)}));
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
};

}  // namespace

const Answers& Answers::Stored() {
  static const Answers kStored(StoredText());
  return kStored;
}

std::string_view Answers::StoredText() {
  return admin::kSampleAnswers;
}

std::string Answers::Capture() {
  constexpr TTipoCon kServer = TTipoCon::PostgreSQL;
  const auto database = Database::Empty(kServer);
  auto owned = std::make_unique<Capturing>(database->Connect());
  Capturing& capturing = *owned;
  host::Session session(std::move(owned), kServer);
  const std::string catalogue(host::Trim(session.dialect.traits.catalogue.objects));
  session.onQuery = [&](std::string_view sql) {
    capturing.asked = host::Trim(sql) == catalogue ? "" : std::string(sql);
  };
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

std::optional<host::Rows> Answers::Find(const std::string& step, const std::string& sql, std::size_t time) const {
  const auto found = rows_.find({step, sql});
  if (found == rows_.end()) return std::nullopt;
  return found->second.at(std::min(time, found->second.size() - 1));
}

}  // namespace hublo::test
