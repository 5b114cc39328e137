#pragma once

#include <optional>
#include <string>

#include "framework/administracao.h"

namespace hublo::admin {

struct Falha {
  int codigo;
  /// What the tool printed.
  std::string saida;

  /// "Error cod: " and the exit code.
  std::string Codigo() const;
  /// The output, or the exit code where the tool printed nothing.
  std::string Motivo() const;
};

/// Runs a server's tool, in the progress frame if there is one. Should the tool echo `senha`, that is blotted out.
[[nodiscard]] std::optional<Falha> ExecutarFerramenta(const TStrings& comando, Texto senha, TnFraProgresso* progresso,
                                                      Espera espera);
/// The same, raising the failure as that of a restore.
void ExecutarRestore(const TStrings& comando, Texto senha, TnFraProgresso* progresso, Espera espera);

}  // namespace hublo::admin
