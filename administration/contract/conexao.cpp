#include "administration/contract/conexao.h"

#include "administration/contract/nomes.h"
#include "framework/util.h"

namespace hublo::admin {

void Finalmente(const std::function<void()>& trabalho, const std::function<void()>& sempre) {
  try {
    trabalho();
  } catch (...) {
    sempre();
    throw;
  }
  sempre();
}

void ComConexaoFechada(TnDMConexao& dm, const std::function<void()>& trabalho) {
  TnSQLConnection conexao = dm.SQLConnection();
  conexao.Close();
  Finalmente(trabalho, [&] { conexao.Open(); });
}

Login LoginDe(TnDMConexao& dm, Texto usuario, Texto senha) {
  const TStrings parametros = dm.SQLConnection().Params();
  return {usuario.empty() ? texto::Values(parametros, "USER_NAME") : std::string(usuario),
          senha.empty() ? texto::Values(parametros, "PASSWORD") : std::string(senha)};
}

std::string ServidorDosUsuarios(TnDMConexao& dm, Texto semServidor) {
  const std::string servidor = SepararServidor(dm.SQLConnection().GetDATABASENAME_KEY()).servidor;
  return servidor.empty() ? std::string(semServidor) : servidor;
}

void Exigir(Texto valor, const char* mensagem) {
  if (valor.empty()) throw Erro(mensagem);
}

void ExigirLogin(const char* operacao, Texto usuario, Texto senha) {
  Exigir(usuario, Format("%s: AUserName não poder ser nil", operacao).c_str());
  Exigir(senha, Format("%s: AUserPass não poder ser nil", operacao).c_str());
}

TStrings& ExigirLista(TStrings* lista, const char* mensagem) {
  if (lista == nullptr) throw Erro(mensagem);
  return *lista;
}

TStrings& ExigirSessoes(TStrings* sessoes) {
  return ExigirLista(sessoes, "PegarUsuarios: _AUser não poder ser nil");
}

void AcrescentarSessoes(TStrings& sessoes, Texto consulta) {
  for (const Registro& sessao : ExecutarSQL(consulta)) sessoes.push_back(sessao.FieldByName("USERNAME").AsString());
}

bool ListarSessoes(TnDMConexao& dm, TStrings* sessoes, Texto consulta) {
  TStrings& lista = ExigirSessoes(sessoes);
  bool iniciada = false;
  try {
    dm.StartTransaction();
    iniciada = true;
    AcrescentarSessoes(lista, consulta);
    dm.Commit();
    return true;
  } catch (const std::exception&) {
    // A transaction that was open before is the caller's.
    if (iniciada) dm.RollBack();
    return false;
  }
}

}  // namespace hublo::admin
