#pragma once

#include <span>
#include <string_view>

#include "conversion/contract/vocabulario.h"

// The catalogue of the layouts in which municipalities take the ISS declaration. Everything here runs in the caller's
// transaction and keeps the rows that exist.
namespace hublo {

struct VersaoIss {
  int codigo;
  int sistema;
  int versao;
  std::string_view descricao;
};

/// The documents for which a field is entered. Entries, withheld or not, always have it.
enum DocumentosIss { EntradasESaidas, SoEntradas };

struct CampoDaVersaoIss {
  int campo;
  int ordem;
  int tamanho;
  DocumentosIss documentos = EntradasESaidas;
};

/// A value that a field admits.
struct ValorDeCampoIss {
  int campo;
  std::string_view descricao;
  std::string_view valor;
  std::string_view tipo = "T";
};

void InserirSistemaIss(TnDMConvBase& conv, int codigo, std::string_view nome);
void InserirVersaoIss(TnDMConvBase& conv, const VersaoIss& versao);
void InserirCamposDaVersaoIss(TnDMConvBase& conv, int versao, std::span<const CampoDaVersaoIss> campos);
void InserirValoresIss(TnDMConvBase& conv, int versao, std::span<const ValorDeCampoIss> valores);

}  // namespace hublo
