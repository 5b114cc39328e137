#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/conexao.h"
#include "framework/plataforma.h"

// The exports of the administration plug-ins, as both sides see them. Lists are appended to, the progress frame may be
// null, and a text result goes into the caller's variable, which comes first and is also returned.
namespace hublo::admin {

using Texto = std::string_view;

enum class Servico : bool { Direto, ServiceManager };
enum class Espera : bool { Parcial, Circular };
enum class Detalhe : bool { Verbose, NoVerbose };
enum class Conteudo : bool { Tudo, MetadataOnly };
enum class Indices : bool { Ativos, Desativados };

// Firebird takes one more argument than Oracle in these three: Conteudo for a backup, Indices for a restore.

/// Backup and Restore.
template <class... Opcao>
using TFerramenta = void(Texto banco, Texto usuario, Texto senha, Texto arquivo, Servico, TnFraProgresso*, Espera,
                         Detalhe, Texto versaoEsperada, Texto biblioteca, Opcao...);
template <class... Opcao>
using TBackupConn = void(TnDMConexao&, Texto arquivo, Servico, TnFraProgresso*, Espera, Opcao...);
template <class... Opcao>
using TRestoreConn = void(TnDMConexao&, Texto senha, Texto arquivo, Texto destino, Servico, TnFraProgresso*, Espera,
                          Opcao...);

using TVersao = std::string*(std::string* resultado, TnDMConexao&);
using TPegarPlan = std::string*(std::string* resultado, TnDMConexao&, Texto);
/// Oracle has no result, and raises where the others answer false.
template <class Resultado>
using TPegarUsuarios = Resultado(TnDMConexao&, TStrings* sessoes);
/// AddUser and ModifyUser.
using TGravarUser = void(TnDMConexao&, Texto usuario, Texto senha, Texto grupo, Texto nome, Texto nomeDoMeio,
                         Texto sobrenome);
using TDeleteUser = void(TnDMConexao&, Texto usuario);
using TPegarUser = void(TnDMConexao&, TStrings* usuarios);
using TPegarDataBases = void(TnDMConexao&, TStrings* bancos, std::int32_t& numAttachments, std::int32_t& numDatabases);
using TCriarDataBase = void(TnDMConexao&, Texto banco, Texto usuario, Texto senha);
using TCriarDataBaseVazia = void(TnDMConexao&, Texto banco, Texto usuario, Texto senha, Indices);

}  // namespace hublo::admin
