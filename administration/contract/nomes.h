#pragma once

#include <string>

#include "framework/administracao.h"
#include "framework/firebird.h"

// Database names have the form server:path.
namespace hublo::admin {

/// A name without ":" has no server, and neither has one that begins with a drive letter.
NomeDeBanco SepararServidor(Texto banco);
/// For a tool: the server is split off only when its service manager is to do the work.
NomeDeBanco SepararServidor(Texto banco, Servico servico);
/// A target that names no server goes to the server of the open database.
std::string CompletarServidor(Texto destino, Texto bancoAberto);

}  // namespace hublo::admin
