#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/variant.h"

namespace hublo {

namespace host {
class Session;
}

enum Nulidade { Nullable, NotNull };

/// A column. `tamanho` is the length of a text or the precision of an ftFMTBcd; other types ignore it and `escala`.
struct Campo {
  constexpr Campo(std::string_view nome, TFieldType tipo, Nulidade nulidade = Nullable)
      : Campo(nome, tipo, 0, 0, nulidade) {}
  constexpr Campo(std::string_view nome, TFieldType tipo, int tamanho, Nulidade nulidade = Nullable)
      : Campo(nome, tipo, tamanho, 0, nulidade) {}
  constexpr Campo(std::string_view nome, TFieldType tipo, int tamanho, int escala, Nulidade nulidade = Nullable)
      : nome(nome), tipo(tipo), tamanho(tamanho), escala(escala), nulidade(nulidade) {}

  std::string_view nome;
  TFieldType tipo;
  int tamanho;
  int escala;
  Nulidade nulidade;
};

/// A column's place in its table, from 1. Only Firebird can move a column.
struct Posicao {
  int numero;
};
inline constexpr Posicao NoFim{-1};

/// What a foreign key does when its parent row is deleted or re-keyed. Only Cascade differs in effect.
enum TnCONSTRAINTAction { NoAction = 0, Restrict = 1, Cascade = 2 };

/// For a foreign key whose columns have the same names in both tables.
inline constexpr std::string_view MesmosCampos{};

enum Ordem { Asc, Desc };

enum TTipoEventoTrigger { Before = 0, After = 1 };
enum TVincularComando { OnInsert = 0, OnUpdate = 1, OnDelete = 2 };
enum TnTipoTRIGGER { InsteadOfInsert = 1 };

/// The object through which a release step changes the database.
///
/// Schema requests run outside transactions and can be repeated: removing what is absent, creating what exists and
/// renaming what is renamed do nothing, and a request that was interrupted is finished by its repetition. Any other
/// request on a table that does not exist raises. Names compare without case unless they stand in double quotes;
/// `campos` is a comma-separated list.
class TnDMConvBase {
 public:
  explicit TnDMConvBase(host::Session& session) : session_(session) {}
  TnDMConvBase(const TnDMConvBase&) = delete;
  TnDMConvBase& operator=(const TnDMConvBase&) = delete;

  // Progress

  /// Steps do not know how many messages they will show and pass (0, 0); the display counts releases instead.
  void ConfigurarProgresso(int /*minimo*/, int /*maximo*/) {}
  void IncProgresso(std::string_view mensagem);
  bool ProgressoConfigurado = false;

  // Statements

  /// Reopens a lost connection; a live one is kept.
  void Reconectar(unsigned tentativas = 10);
  /// There is one transaction, shared with nDMConexao, the lookups and the row query. It does not nest.
  void StartTransaction();
  void Commit();
  void RollBack();
  /// Runs one statement, by itself when no transaction is open. Escapes such as {UCASE(NOME)} are rewritten.
  void ExecutarSQL(std::string_view sql, TnDBErros tolerados = {});

  // Questions

  /// Without `campo`, whether the table exists.
  bool TabelaCampoExiste(std::string_view tabela, std::string_view campo = {});
  /// Whether the table has a field of that name, type, size and scale.
  bool CampoExisteComTipo(std::string_view tabela, const Campo& campo);
  bool CONSTRAINTSExiste(std::string_view nome);
  bool INDICEExiste(std::string_view nome);
  /// Whether the table's primary key is made of exactly these fields, in this order.
  bool PRIMARYKEYExiste(std::string_view tabela, std::string_view campos);

  // Tables

  /// True when the table is absent; CTCampo and CTFinalizar then create it.
  bool CTIniciar(std::string_view tabela);
  void CTCampo(const Campo& campo);
  void CTFinalizar(std::string_view chavePrimaria);
  void DeletarTabela(std::string_view tabela);

  // Fields

  /// Adds the field, runs `preenchimento` on the existing rows, then applies NOT NULL. The fill of a field that was
  /// finished never runs again.
  void CriarCampo(std::string_view tabela, const Campo& campo, Posicao posicao = NoFim,
                  std::string_view preenchimento = {});
  /// Foreign keys, unique keys and indexes over the field go with it. A field of the primary key is refused.
  void DeletarCampo(std::string_view tabela, std::string_view campo);
  void MudarNomeCampo(std::string_view tabela, std::string_view campo, std::string_view novoNome);
  void MudarPosicaoCampo(std::string_view tabela, std::string_view campo, Posicao posicao);
  /// Keeps the data and NOT NULL, and raises where a stored value would be cut or rounded. While a view reads the
  /// field, only a type that holds every value of the old one (a longer text, a wider number) is taken, on every
  /// server; any other raises and names the view, as it does for a trigger or procedure that reads the field on
  /// Firebird. Where the server takes a wider type only without the views, they are dropped and created again, and
  /// come back with their owner, rights, options, column defaults, triggers, rules and comments; a materialized view,
  /// whose rows a new one would not keep, is refused by name. The table's keys and indexes over the field are dropped
  /// and made again around the change where the server needs it, as MudarNotNullCampo does; a foreign key of another
  /// table that refers to the field is not.
  void MudarTipoCampo(std::string_view tabela, std::string_view campo, TFieldType tipo, int tamanho = 0,
                      int escala = 0);
  /// For NotNull, rows without a value first receive `padrao`. Keys over the field are handled as by MudarTipoCampo.
  void MudarNotNullCampo(std::string_view tabela, std::string_view campo, Nulidade nulidade,
                         const Variant& padrao = Null);
  /// Runs `preenchimento` first, unless the field already is as requested.
  void MudarNotNullCampo(std::string_view tabela, std::string_view campo, std::string_view preenchimento,
                         Nulidade nulidade);

  // Keys and indexes

  /// Raises when the table has a primary key over other fields.
  void CriarPRIMARYKEY(std::string_view tabela, std::string_view campos);
  /// Without `nome`, the table's key whatever it is called.
  void DeletarPRIMARYKEY(std::string_view tabela, std::string_view nome = {});
  /// A foreign key.
  void CriarCONSTRAINTS(std::string_view tabela, std::string_view nome, std::string_view campos,
                        std::string_view tabelaPai, std::string_view camposPai = MesmosCampos,
                        TnCONSTRAINTAction aoExcluir = NoAction, TnCONSTRAINTAction aoAlterar = NoAction);
  void DeletarCONSTRAINTS(std::string_view tabela, std::string_view nome);
  void CriarCONSTRAINTSUnico(std::string_view nome, std::string_view tabela, std::string_view campos);
  void DeletarCONSTRAINTSUnico(std::string_view nome, std::string_view tabela);
  void CriarIndice(std::string_view nome, std::string_view tabela, Ordem ordem, std::string_view campos);
  void CriarIndiceUnico(std::string_view nome, std::string_view tabela, Ordem ordem, std::string_view campos);
  /// Without `tabela`, the index of that name on whichever table has it.
  void DeletarIndice(std::string_view nome, std::string_view tabela = {});
  /// Before a key over `campos` takes the place of another: raises, naming a few of them and saying what to do, where
  /// rows of `tabela` share its values. CriarPRIMARYKEY and the unique keys say the same by themselves.
  void ConferirChaveUnica(std::string_view tabela, std::string_view campos);
  /// Before a primary key over `campos` takes the place of the one that `tabela` has: raises as ConferirChaveUnica
  /// does, and also where rows have no value in one of `campos`, so that the old key is dropped only once the new one
  /// is sure to be made.
  void ConferirChavePrimaria(std::string_view tabela, std::string_view campos);
  /// Before rows of `origem` are copied into `destino`, its `camposDeOrigem` into the fields `campos`: raises, naming a
  /// few of those rows and saying what to do, where they would break a foreign key of `destino` over fields that are
  /// all among `campos`. A key creation over a table's own rows says the same by itself.
  void ConferirReferencias(std::string_view origem, std::string_view destino, std::string_view campos,
                           std::string_view camposDeOrigem = MesmosCampos);

  // Views, generators and triggers

  /// Replaces a view of the same name.
  void CriarVisao(std::string_view nome, std::string_view select);
  void DeletarVisao(std::string_view nome);
  /// `inicio` is the first value handed out. A generator that exists is left as it is.
  void CriarGENERATOR(std::string_view nome, std::int64_t inicio = 1);
  /// A row trigger whose body is in the server's own language. Replaces a trigger of the same name.
  void CriarTRIGGER(std::string_view nome, std::string_view tabela, TTipoEventoTrigger momento,
                    const std::vector<TVincularComando>& comandos, std::string_view corpo);
  /// The same from a whole CREATE TRIGGER statement, as SQL Server needs.
  void CriarTRIGGER(std::string_view nome, std::string_view tabela, TnTipoTRIGGER tipo, std::string_view comando);
  void DeletarTRIGGER(std::string_view nome, std::string_view tabela);
  /// Removes what is left of the structure that recorded changes to rows. No data is lost.
  void DesfazerEstruturaHistoricoRestante();

 private:
  struct NovoCampo {
    std::string nome;
    std::string tipo;
    Nulidade nulidade;
  };

  host::Session& session_;
  std::string novaTabela_;
  std::vector<NovoCampo> novosCampos_;
};

}  // namespace hublo
