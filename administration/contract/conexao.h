#pragma once

#include <functional>
#include <string>

#include "framework/administracao.h"
#include "framework/firebird.h"

namespace hublo::admin {

/// Runs `sempre` on every path out of `trabalho`. Unlike a destructor it may raise, and then its error wins.
void Finalmente(const std::function<void()>& trabalho, const std::function<void()>& sempre);
void ComConexaoFechada(TnDMConexao& dm, const std::function<void()>& trabalho);

/// The given user and password, and for one that is empty the open connection's.
Login LoginDe(TnDMConexao& dm, Texto usuario = {}, Texto senha = {});

/// The server whose users a change reaches: that of the open database's name, or for a name without one
/// `semServidor`, by default the server on this machine.
std::string ServidorDosUsuarios(TnDMConexao& dm, Texto semServidor = "localhost");

/// An empty text counts as a missing argument, for which `mensagem` is raised.
void Exigir(Texto valor, const char* mensagem);
/// The name and password of a user to be written, in the words of `operacao`.
void ExigirLogin(const char* operacao, Texto usuario, Texto senha);
/// What every server's CriarDataBase raises for a missing name.
inline constexpr const char* kSemNomeDoBanco = "CriarDataBase: ADatabaseName não poder ser nil";

/// Raises `mensagem` for a null list.
TStrings& ExigirLista(TStrings* lista, const char* mensagem);
TStrings& ExigirSessoes(TStrings* sessoes);

/// Appends the query's column USERNAME.
void AcrescentarSessoes(TStrings& sessoes, Texto consulta);
/// The same in a transaction of its own. Only a null list raises; any other failure gives false.
bool ListarSessoes(TnDMConexao& dm, TStrings* sessoes, Texto consulta);

}  // namespace hublo::admin
