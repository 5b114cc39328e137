#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "framework/conv_base.h"

// For changes that walk the server's own dictionary.
namespace hublo {

/// A name as the dictionary holds it, fit for a statement or a schema request: quoted unless it is sure to mean the
/// same without.
std::string NomeParaSQL(std::string_view nome);

/// Takes keys and indexes out of the way of a column change, and puts them back.
///
/// What is removed is first noted in the database, so a later object finishes what a killed process left undone.
class TnUtilEstrutura {
 public:
  explicit TnUtilEstrutura(TnDMConvBase& conv);
  ~TnUtilEstrutura();

  /// Drops the keys and indexes over the field, and the foreign keys that refer to it.
  void RemoverDependencias(std::string_view tabela, std::string_view campo);
  /// Creates again all that was dropped. One that fails does not keep the others away; its error is raised at the end.
  void RecriarDependencias();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace hublo
