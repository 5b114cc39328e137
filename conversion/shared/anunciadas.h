#pragma once

#include <string_view>

#include "conversion/shared/chaves_estrangeiras.h"
#include "conversion/shared/novos_campos.h"

// The usual progress messages, and whole changes that show their own.
namespace hublo {

inline constexpr std::string_view kCriandoTabela = "Criando tabela %s...";
inline constexpr std::string_view kCriandoTabelaComMaiuscula = "Criando Tabela %s...";

// The usual messages for AdicionarCampos and CriarChavesEstrangeiras.
inline constexpr std::string_view kCriandoCampo = "Criando campo %s na tabela %s...";
inline constexpr std::string_view kCriandoFK = "Criando FK %s...";

/// Replaces a key by one of the same name. Both messages are filled with that name and then the table's.
void RecriarChaveAnunciada(TnDMConvBase& conv, std::string_view tabela, const ChaveEstrangeira& chave,
                           std::string_view aoDeletar, std::string_view aoCriar);

/// Drops a table with its rows, to make way for a new layout. Once the step has run to its end, a table of that name is
/// the new one and holds what users have entered since, so it stays.
void DescartarTabela(TnDMConvBase& conv, std::string_view tabela, bool passoConcluido);

}  // namespace hublo
