#include "sample/tabela.h"

#include <chrono>
#include <span>
#include <string>

namespace hublo::sample {
namespace {

std::string Nomes(std::span<const Campo> colunas) {
  std::string nomes;
  for (const Campo& coluna : colunas) nomes.append(nomes.empty() ? "" : ", ").append(coluna.nome);
  return nomes;
}

std::string Insert(std::string_view tabela, std::string_view campos, const Linha& linha) {
  std::string valores;
  for (const Variant& valor : linha) valores.append(valores.empty() ? "" : ", ").append(ValorParaSQL(valor));
  return Format("INSERT INTO %s (%s) VALUES (%s)", tabela, campos, valores);
}

}  // namespace

Tabela::Tabela(TnDMConvBase& conv, std::string_view nome, const Colunas& chave, const Colunas& outras)
    : conv_(conv), nome_(nome), chave_(chave), colunas_(Campos({chave, outras})) {}

Tabela NovaTabela(TnDMConvBase& conv, std::string_view nome, const Colunas& chave, const Colunas& outras) {
  Tabela tabela(conv, nome, chave, outras);
  CriarTabela(conv, nome, tabela.colunas_, Nomes(chave));
  return tabela;
}

Tabela Tabela::Detalhe(std::string_view nome, std::string_view chaveEstrangeira, const Colunas& chave,
                       const Colunas& outras, TnCONSTRAINTAction aoExcluir) const {
  return NovaTabela(conv_, nome, Campos({chave_, chave}), outras)
      .Refere(chaveEstrangeira, Nomes(chave_), nome_, MesmosCampos, aoExcluir);
}

const Tabela& Tabela::Refere(std::string_view chaveEstrangeira, std::string_view campos, std::string_view tabelaPai,
                             std::string_view camposPai, TnCONSTRAINTAction aoExcluir) const {
  conv_.CriarCONSTRAINTS(nome_, chaveEstrangeira, campos, tabelaPai, camposPai, aoExcluir);
  return *this;
}

const Tabela& Tabela::Linhas(const std::vector<Linha>& linhas) const {
  TConvBlockCommand bloco;
  for (const Linha& linha : linhas) {
    if (linha.size() > colunas_.size()) throw Erro(Format("A row of %s has more values than columns", nome_));
    bloco.AddCommandInsert(Insert(nome_, Nomes(std::span(colunas_).first(linha.size())), linha));
  }
  EmTransacao(conv_, [&] { bloco.ExecutarCommands(); });
  return *this;
}

const Tabela& Tabela::Linhas(std::string_view campos, const std::vector<Linha>& linhas) const {
  TConvBlockCommand bloco;
  for (const Linha& linha : linhas) bloco.AddCommandInsert(Insert(nome_, campos, linha));
  EmTransacao(conv_, [&] { bloco.ExecutarCommands(); });
  return *this;
}

const Tabela& Tabela::Trigger(std::string_view nome, TTipoEventoTrigger momento, TVincularComando comando) const {
  switch (PegarTipoCon()) {
    case TTipoCon::Firebird:
      conv_.CriarTRIGGER(nome, nome_, momento, {comando}, "AS BEGIN END");
      break;
    case TTipoCon::Oracle:
      conv_.CriarTRIGGER(nome, nome_, momento, {comando}, "AS BEGIN NULL; END;");
      break;
    case TTipoCon::SqlServer:
      // Here no trigger runs before a statement; one that does nothing may as well run after it.
      conv_.CriarTRIGGER(nome, nome_, After, {comando}, "AS BEGIN RETURN END");
      break;
    case TTipoCon::PostgreSQL:
      conv_.CriarTRIGGER(nome, nome_, momento, {comando},
                         comando == OnDelete ? "BEGIN RETURN OLD; END;" : "BEGIN RETURN NEW; END;");
      break;
  }
  return *this;
}

const Tabela& Tabela::TriggersDeHistorico() const {
  if (!NoPostgreSQL()) return *this;
  Trigger(Format("%sAIHS", nome_), After, OnInsert);
  Trigger(Format("%sAUHS", nome_), After, OnUpdate);
  return Trigger(Format("%sBDHS", nome_), Before, OnDelete);
}

bool NoPostgreSQL() {
  return PegarTipoCon() == TTipoCon::PostgreSQL;
}

DataHora Instante(Data dia, int hora, int minuto) {
  return std::chrono::local_days(dia) + std::chrono::hours(hora) + std::chrono::minutes(minuto);
}

}  // namespace hublo::sample
