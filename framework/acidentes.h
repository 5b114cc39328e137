#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The published eSocial tables that say what brought a work accident about.
namespace hublo {

struct CodigoDeAcidente {
  int codigo;
  std::string_view descricao;
};

/// Table 14.
std::span<const CodigoDeAcidente> AgentesCausadores();
/// Table 16.
std::span<const CodigoDeAcidente> SituacoesGeradoras();

/// The enumeration TnAgenteCausador: the two tables as one. A member is its position, from 0.
struct TnAgenteCausadorEnum {
  static std::vector<int> GetValues();
  static std::string GetCodigoToSQL(std::size_t posicao);
  static std::string GetDescricaoToSQL(std::size_t posicao);
  /// The note on when the member applies; empty when there is none.
  static std::string_view GetAplicacaoAgenteCausador(std::size_t posicao);
};

}  // namespace hublo
