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

/// A server's tool as it is to run. The password goes in its environment or a file of its own, never in `comando`,
/// which any process list shows.
struct Execucao {
  TStrings comando;
  /// NAME=value lines that the tool finds in its environment.
  TStrings ambiente = {};
  /// The forms of the password that the tool may echo, each blotted out of its output in this order.
  TStrings segredos = {};
};

/// Runs the tool, in the progress frame if there is one.
[[nodiscard]] std::optional<Falha> ExecutarFerramenta(const Execucao& execucao, TnFraProgresso* progresso,
                                                      Espera espera);
/// The same, raising the failure as that of a restore.
void ExecutarRestore(const Execucao& execucao, TnFraProgresso* progresso, Espera espera);

}  // namespace hublo::admin
