#include "administration/WardelFireBird/instalacao.h"
#include "administration/contract/conexao.h"
#include "framework/util.h"

namespace hublo::admin {
namespace {

std::string VersaoDoServidor(TnSQLConnection& conexao) {
  try {
    const std::string versao(texto::Trim(texto::Values(conexao.GetInfoReport(), "Server version ")));
    return versao.substr(0, versao.find('\r'));
  } catch (const std::exception& erro) {
    std::string mensagem = Format("Erro: %s", erro.what());
    WriteLog(mensagem, kNivelDeErro, "Versao");
    return mensagem;
  }
}

// Old servers have no monitoring tables, and their version goes without this part.
std::string VersaoDaEstrutura(TnSQLConnection& conexao) {
  try {
    const auto ods = conexao.ExecutarSQL("select MON$ODS_MAJOR||'.'||MON$ODS_MINOR ODS from MON$DATABASE");
    return " ODS " + ods.First().Fields().at(0).AsString();
  } catch (const std::exception&) {
    return {};
  }
}

TIBSecurityService Seguranca(TnDMConexao& dm) {
  CopiarGds32();
  return {ServidorDosUsuarios(dm), LoginDe(dm)};
}

UsuarioDoServidor Usuario(Texto usuario, Texto senha, Texto nome, Texto nomeDoMeio, Texto sobrenome) {
  return {std::string(usuario), std::string(senha), std::string(nome), std::string(nomeDoMeio), std::string(sobrenome)};
}

}  // namespace

extern "C" {

TVersao Versao;
TPegarPlan PegarPlan;
TPegarUsuarios<bool> PegarUsuarios;
TGravarUser AddUser, ModifyUser;
TDeleteUser DeleteUser;
TPegarUser PegarUser;

std::string* Versao(std::string* resultado, TnDMConexao& dm) {
  TnSQLConnection clone = dm.SQLConnection().CloneConnection();
  *resultado = VersaoDoServidor(clone);
  *resultado += VersaoDaEstrutura(clone);
  return resultado;
}

// Does nothing, but the application looks this up.
std::string* PegarPlan(std::string* resultado, TnDMConexao& /*dm*/, Texto /*consulta*/) {
  return resultado;
}

bool PegarUsuarios(TnDMConexao& dm, TStrings* sessoes) {
  return ListarSessoes(
      dm, sessoes,
      "select trim(MON$USER) || ' em ' || trim(MON$REMOTE_ADDRESS) || ' no ' || trim(MON$REMOTE_PROCESS) USERNAME"
      " from MON$ATTACHMENTS where MON$USER <> 'Cache Writer' and MON$USER <> 'Garbage Collector'");
}

void AddUser(TnDMConexao& dm, Texto usuario, Texto senha, Texto /*grupo*/, Texto nome, Texto nomeDoMeio,
             Texto sobrenome) {
  ExigirLogin("AddUser", usuario, senha);
  Seguranca(dm).AddUser(Usuario(usuario, senha, nome, nomeDoMeio, sobrenome));
}

void ModifyUser(TnDMConexao& dm, Texto usuario, Texto senha, Texto /*grupo*/, Texto nome, Texto nomeDoMeio,
                Texto sobrenome) {
  ExigirLogin("ModifyUser", usuario, senha);
  Seguranca(dm).ModifyUser(Usuario(usuario, senha, nome, nomeDoMeio, sobrenome));
}

void DeleteUser(TnDMConexao& dm, Texto usuario) {
  Exigir(usuario, "DeleteUser: AUserName não poder ser nil");
  Seguranca(dm).DeleteUser(std::string(usuario));
}

void PegarUser(TnDMConexao& dm, TStrings* usuarios) {
  TStrings& lista = ExigirLista(usuarios, "PegarUser: _AUsr não poder ser nil");
  CopiarGds32();
  // Without a server, the list is read through the local protocol.
  const TIBSecurityService seguranca(ServidorDosUsuarios(dm, ""), LoginDe(dm));
  for (const UsuarioDoServidor& usuario : seguranca.DisplayUsers()) {
    lista.push_back(Format("%s;%s;%s;%s", usuario.UserName, usuario.FirstName, usuario.MiddleName, usuario.LastName));
  }
}
}
}  // namespace hublo::admin
