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

/// UTILIZANOVAESTRUTURADADOS: whether the event's data are read from a table of its own.
enum class Estrutura { Antiga = 0, Nova = 1 };

/// The row in ESOCIALPRECED of an event, in the caller's transaction.
void InserirPrecedencia(TnDMConvBase& conv, Escrituracao escrituracao, std::string_view evento, int ordem,
                        Estrutura estrutura = Estrutura::Nova);

/// Two changes: the EFD-Reinf events `seguintes` are numbered on from `ordem`, and `evento` takes that place.
void InserirNaOrdemDaReinf(TnDMConvBase& conv, std::string_view evento, int ordem,
                           std::initializer_list<std::string_view> seguintes, Estrutura estrutura = Estrutura::Nova);

}  // namespace hublo
