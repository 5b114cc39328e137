#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace hublo {

struct Visao {
  std::string_view nome;
  std::string select;
};

/// The views that read decimal columns, in PostgreSQL's SQL.
std::vector<Visao> VisoesComDecimais();

}  // namespace hublo
