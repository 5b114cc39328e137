#pragma once

#include <initializer_list>
#include <string_view>

#include "conversion/shared/anunciadas.h"
#include "conversion/shared/retornos_esocial.h"

// What a new event of eSocial or EFD-Reinf needs: tables for what it sends and for what comes back, and a place in the
// order in which events are sent.
namespace hublo {

/// A whole change: a table of what an event sends. `campos` and `chave` follow those of the transaction.
void CriarTabelaDoEvento(TnDMConvBase& conv, std::string_view tabela, std::initializer_list<Campo> campos,
                         std::string_view chave, std::string_view mensagem = kCriandoTabela);

/// Announces the key that ties such a table to its transaction, and creates it.
void LigarEventoATransacao(TnDMConvBase& conv, std::string_view tabela, std::string_view mensagem = kCriandoFK);

/// A whole change: a table of the numbered lines of a return, with their number last in its key.
void CriarLinhasDoRetorno(TnDMConvBase& conv, std::string_view tabela, std::initializer_list<Campo> campos,
                          std::string_view mensagem = kCriandoTabela);

enum class Escrituracao { ESocial = 1, Reinf = 2 };

/// The row in ESOCIALPRECED of an event that has a table of its own, in the caller's transaction.
void InserirPrecedencia(TnDMConvBase& conv, Escrituracao escrituracao, std::string_view evento, int ordem);

}  // namespace hublo
