#pragma once

#include <filesystem>

#include "framework/administracao.h"

// The Firebird files in the program's folder. A version that does not match is replaced where a matching file lies
// ready, and otherwise reported; it never stops the operation.
namespace hublo::admin {

inline constexpr Texto kFbclient = "fbclient.dll";

std::filesystem::path CaminhoDoGbak();
/// Gives the version of the gbak that is in place afterwards.
std::string AjustarGbak(Texto versaoEsperada);
/// Matches the client library and the message file to gbak.
void AjustarArquivosDoGbak(const std::string& versao, Texto biblioteca);

/// The name under which the database and service components load the client library.
std::filesystem::path CaminhoDoGds32();
void CopiarGds32();

}  // namespace hublo::admin
