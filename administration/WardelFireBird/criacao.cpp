#include "administration/WardelFireBird/instalacao.h"
#include "administration/contract/conexao.h"
#include "administration/contract/nomes.h"
#include "framework/util.h"

namespace hublo::admin {

// The declaration scripts, which the build embeds.
extern const Texto kFbudf, kIbUdf2, kDeclarationsAllDialect3;

constexpr Texto kComplemento =
    "DECLARE EXTERNAL FUNCTION ADD_MONTHS timestamp, integer RETURNS timestamp ENTRY_POINT 'addMonth' MODULE_NAME 'fbudf'; \r\n"
    "CREATE EXCEPTION ERROR 'not supported'";

extern "C" {

TCriarDataBase CriarDataBase;

void CriarDataBase(TnDMConexao& dm, Texto banco, Texto usuario, Texto senha) {
  // A refusal, not a failure of the server's to be shown.
  Exigir(banco, kSemNomeDoBanco);
  try {
    if (!FileExists(CaminhoDoGds32())) CopiarGds32();
    auto database = TIBDatabase::CreateDatabase(SepararServidor(banco), LoginDe(dm, usuario, senha));
    for (const Texto script : {kFbudf, kIbUdf2, kDeclarationsAllDialect3, kComplemento}) database.ExecuteScript(script);
  } catch (const std::exception& erro) {
    const std::string mensagem = Format("%s\r\n%s", banco, erro.what());
    nShowMessage(mensagem);
    WriteLog(mensagem, kNivelDeErro, "CriarDataBase");
  }
}
}
}  // namespace hublo::admin
