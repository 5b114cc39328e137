/*
 * Copies SQL from left to right and puts the dialect's wording in place of each brace escape.
 * Scope and Escape call each other, so an escape's arguments are already rewritten when its own
 * pattern is filled. Both consume the same rest_, which only shrinks. A missing bracket or an
 * unknown escape throws Erro.
 */
#include "host/dialect/escapes.h"

#include "framework/util.h"
#include "host/values/text.h"

namespace hublo::host {
namespace {

class Rewriter {
 public:
  Rewriter(std::string_view sql, const Dialect& dialect) : sql_(sql), rest_(sql), dialect_(dialect) {}

  /// The text up to one of `stops` at this depth of parentheses, or to the end.
  std::string Scope(std::string_view stops) {
    std::string text;
    std::string limit;
    while (!rest_.empty() && stops.find(rest_.front()) == std::string_view::npos) {
      if (rest_.starts_with('\'') || rest_.starts_with('"')) {
        // A doubled quote, as in 'it''s', passes as two adjacent literals.
        text += Through(rest_.substr(0, 1), 1);
      } else if (rest_.starts_with("--")) {
        text += Through("\n", 2);
      } else if (rest_.starts_with("/*")) {
        text += Through("*/", 2);
      } else if (Accept('(')) {
        // The nested call has its own limit, so a LIMIT inside a parenthesised subquery cuts that
        // subquery and not the outer SELECT.
        text += "(" + Scope(")") + ")";
        Expect(')');
      } else if (Accept('{')) {
        text += Escape(limit);
      } else {
        text += Take(1);
      }
    }
    return limit.empty() ? text : dialect_.Limit(text, limit);
  }

 private:
  std::string Escape(std::string& limit) {
    const std::string name = ToUpper(Trim(Take(rest_.find('('))));
    Expect('(');
    std::vector<Variant> arguments;
    do {
      // Empty parentheses still yield one empty argument, so arguments[0] exists below.
      arguments.emplace_back(Trim(Scope(",)")));
    } while (Accept(','));
    Expect(')');
    Take(rest_.find_first_not_of(' '));
    Expect('}');

    if (name == "LIMIT" && arguments.size() == 1) {
      limit = arguments[0].AsString();
      return {};
    }
    const auto& escapes = dialect_.traits.escapes;
    // TIMESTAMPADD(MONTH, 1, D) looks up "TIMESTAMPADD MONTH" first, then plain TIMESTAMPADD.
    auto found = escapes.find(name + " " + ToUpper(arguments[0].AsString()));
    if (found == escapes.end()) found = escapes.find(name);
    if (found == escapes.end()) throw Erro(Format("unknown escape %s in: %s", name, sql_));
    return FormatArgs(found->second, arguments);
  }

  std::string_view Take(std::size_t count) {
    const std::string_view taken = rest_.substr(0, count);
    rest_.remove_prefix(taken.size());
    return taken;
  }

  std::string_view Through(std::string_view closer, std::size_t from) {
    const auto at = rest_.find(closer, from);
    // An unclosed quote or comment runs to the end, because Take(npos) takes all that is left.
    return Take(at == std::string_view::npos ? at : at + closer.size());
  }

  bool Accept(char c) { return rest_.starts_with(c) && !Take(1).empty(); }

  void Expect(char c) {
    if (!Accept(c)) throw Erro(Format("\"%s\" is missing in: %s", std::string(1, c), sql_));
  }

  std::string_view sql_;
  std::string_view rest_;
  const Dialect& dialect_;
};

}  // namespace

std::string RewriteEscapes(std::string_view sql, const Dialect& dialect) {
  if (sql.find('{') == std::string_view::npos) return std::string(sql);
  return Rewriter(sql, dialect).Scope({});
}

}  // namespace hublo::host
