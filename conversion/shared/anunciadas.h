#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "conversion/shared/chaves_estrangeiras.h"
#include "conversion/shared/novos_campos.h"

// Whole changes: each reconnects, shows its progress message and makes its request.
namespace hublo {

void EmTransacaoAnunciada(TnDMConvBase& conv, std::string_view mensagem, const std::function<void()>& trabalho);

inline constexpr std::string_view kCriandoTabela = "Criando tabela %s...";
inline constexpr std::string_view kCriandoTabelaComMaiuscula = "Criando Tabela %s...";

void CriarTabelaAnunciada(TnDMConvBase& conv, std::string_view tabela, const std::vector<Campo>& campos,
                          std::string_view chavePrimaria, std::string_view mensagem = kCriandoTabela);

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
