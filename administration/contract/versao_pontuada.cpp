// The Versao of SQL Server and PostgreSQL: the version number with dots in it, such as "15.0014.00.00".

#include <algorithm>

#include "framework/administracao.h"

namespace hublo::admin {
extern "C" {

TVersao Versao;

std::string* Versao(std::string* resultado, TnDMConexao& dm) {
  std::string versao = std::to_string(dm.SQLConnection().ServerVersion());
  for (const std::size_t posicao : {3, 8, 11}) versao.insert(std::min(posicao - 1, versao.size()), ".");
  *resultado = std::move(versao);
  return resultado;
}
}
}  // namespace hublo::admin
