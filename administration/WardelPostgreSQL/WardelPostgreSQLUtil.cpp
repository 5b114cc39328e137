#include <utility>

#include "administration/contract/conexao.h"
#include "framework/util.h"

namespace hublo::admin {
extern "C" {

TPegarUsuarios<bool> PegarUsuarios;
TCriarDataBase CriarDataBase;

bool PegarUsuarios(TnDMConexao& dm, TStrings* sessoes) {
  return ListarSessoes(
      dm, sessoes,
      "select usename || ' em ' || host(client_addr) || ' no ' || coalesce(application_name, '(LOCAL)') USERNAME"
      " from pg_stat_activity where datname = CURRENT_DATABASE()");
}

// The server would cut a longer name without a word.
constexpr int kMaiorNome = 63;

void CriarDataBase(TnDMConexao& dm, Texto banco, Texto /*usuario*/, Texto /*senha*/) {
  Exigir(banco, kSemNomeDoBanco);
  if (std::cmp_greater(banco.size(), kMaiorNome)) {
    throw Erro(Format("PostgreSQL takes no database name over %d bytes: %s", kMaiorNome, banco));
  }
  TnSQLConnection conexao = dm.SQLConnection();
  const auto criar = [&] { conexao.ExecuteDirect("CREATE DATABASE " + texto::QuotedStr(banco, '"')); };
  if (!conexao.HasTransactionOptions()) return criar();
  const Acesso configurado = conexao.ReadOnlyTransaction();
  conexao.SetReadOnly(Acesso::LeituraEscrita);
  Finalmente(criar, [&] { conexao.SetReadOnly(configurado); });
}
}
}  // namespace hublo::admin
