#pragma once

#include <string_view>
#include <vector>

#include "conversion/contract/vocabulario.h"

// The totals with which eSocial answers a transaction: a head, such as ESOCIALEVENTORETORNO5001, and its details.
namespace hublo {

inline constexpr std::string_view kChaveDoRetorno = "CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO";

struct DetalheDoRetorno {
  std::string_view tabela;
  std::string_view chaveEstrangeira;
  /// The sequence numbers of the details above this one, which end its primary key.
  std::vector<std::string_view> niveis = {};
  std::vector<Campo> campos;
};

/// A whole change: the table, and its foreign key to the head `retorno`.
void CriarDetalheDoRetorno(TnDMConvBase& conv, std::string_view retorno, const DetalheDoRetorno& detalhe);

}  // namespace hublo
