#include "framework/dados.h"

#include <algorithm>
#include <cctype>

#include "framework/conexao.h"
#include "framework/util.h"
#include "host/conversion/catalogue.h"
#include "host/values/parse.h"
#include "host/values/text.h"

namespace hublo {
namespace {

using host::Session;

std::string Where(std::string_view condicao) {
  return host::Trim(condicao).empty() ? "" : Format(" WHERE %s", condicao);
}

TnClientDataSet Select(std::string_view valor, std::string_view tabela, std::string_view condicao) {
  return ExecutarSQL(Format("SELECT %s FROM %s%s", valor, tabela, Where(condicao)));
}

/// The whole numbers from 1 up that stand in the text by themselves, not as part of a name.
std::vector<std::int64_t> NumbersIn(std::string_view text) {
  std::vector<std::int64_t> numbers;
  const auto isWordCharacter = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; };
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = std::min(text.find_first_not_of("0123456789", at), text.size());
    if (end == at) {
      ++at;
      continue;
    }
    const bool inName = (at > 0 && isWordCharacter(text[at - 1])) || (end < text.size() && isWordCharacter(text[end]));
    const auto number = host::ParseInteger(text.substr(at, end - at));
    if (!inName && number && *number > 0 && *number < INT64_MAX) numbers.push_back(*number);
    at = end;
  }
  return numbers;
}

Variant SelectValue(std::string_view valor, std::string_view tabela, std::string_view condicao) {
  return Select(valor, tabela, condicao).First().Fields().at(0);
}

}  // namespace

TnDMConexao nDMConexao;
TnDMSQLDataSet nDMSQLDataSet;

TTipoCon PegarTipoCon() {
  return Session::Current().dialect.traits.server;
}

void TnDMConexao::StartTransaction() {
  Session::Current().Begin();
}

void TnDMConexao::Commit() {
  Session::Current().Commit();
}

void TnDMConexao::RollBack() {
  Session::Current().Rollback();
}

const Variant& Registro::FieldByName(std::string_view campo) const {
  const auto found =
      std::ranges::find_if(*nomes_, [&](const std::string& nome) { return host::EqualsIgnoreCase(nome, campo); });
  if (found == nomes_->end()) throw Erro(Format("the query has no field %s", campo));
  return valores_[static_cast<std::size_t>(found - nomes_->begin())];
}

TnClientDataSet::TnClientDataSet(std::vector<std::string> nomes, std::vector<std::vector<Variant>> linhas)
    : nomes_(std::make_shared<const std::vector<std::string>>(std::move(nomes))),
      nulos_(nomes_, std::vector<Variant>(nomes_->size())) {
  registros_.reserve(linhas.size());
  for (auto& linha : linhas) registros_.emplace_back(nomes_, std::move(linha));
}

TnClientDataSet TnClientDataSet::Localizar(std::string_view campos, const std::vector<Variant>& valores) const {
  const auto chave = host::Split(campos, ';');
  std::vector<std::vector<Variant>> achadas;
  for (const Registro& registro : registros_) {
    const auto holds = [&](const std::string& campo, const Variant& valor) {
      const Variant& stored = registro.FieldByName(campo);
      return stored.IsNull() == valor.IsNull() && stored.AsString() == valor.AsString();
    };
    if (std::ranges::equal(chave, valores, holds)) achadas.push_back(registro.Fields());
  }
  return {*nomes_, std::move(achadas)};
}

TnClientDataSet ExecutarSQL(std::string_view select) {
  return nDMConexao.SQLConnection().ExecutarSQL(select);
}

void ExecutarSQLDireto(std::string_view sql) {
  Session::Current().Execute(sql);
}

void TConvBlockCommand::ExecutarCommands() {
  Session::Current().ExecuteBlock(comandos_, tolerados_);
}

bool TnDMSQLDataSet::PegarTemRegistro(std::string_view tabela, std::string_view campo, std::string_view condicao) {
  return !Select(Format("{LIMIT(1)} %s", campo), tabela, condicao).IsEmpty();
}

Variant TnDMSQLDataSet::PegarValorCampo(std::string_view tabela, std::string_view campo, std::string_view condicao) {
  return SelectValue(Format("{LIMIT(1)} %s", campo), tabela, condicao);
}

std::int64_t TnDMSQLDataSet::PegarQtdRegistro(std::string_view tabela, std::string_view /*campo*/,
                                              std::string_view condicao) {
  return SelectValue("COUNT(*)", tabela, condicao).AsInteger();
}

std::int64_t TnDMSQLDataSet::PegarProximoCodigo(std::string_view tabela, std::string_view campo,
                                                std::string_view condicao) {
  return SelectValue(Format("MAX(%s)", campo), tabela, condicao).AsInteger() + 1;
}

std::int32_t TnDMSQLDataSet::PegarProximoCodigoInt(std::string_view tabela, std::string_view campo,
                                                   std::string_view condicao) {
  const std::int64_t codigo = PegarProximoCodigo(tabela, campo, condicao);
  if (!std::in_range<std::int32_t>(codigo)) throw Erro(Format("no code is free in %s.%s", tabela, campo));
  return static_cast<std::int32_t>(codigo);
}

std::int64_t TnDMSQLDataSet::PegarCodigoVago(std::string_view tabela, std::string_view campo,
                                             std::string_view condicao) {
  // A run of free codes that meet the condition begins at 1, behind a used code, or at a number that the condition
  // names or the one after it, as in "ID > 10" or "ID >= 5". The candidates take the field's name so that the
  // condition tests them.
  const std::string_view fromNoTable = Session::Current().dialect.traits.fromNoTable;
  std::string bounds;
  for (const std::int64_t bound : NumbersIn(condicao)) {
    bounds += Format(" UNION SELECT %d%s UNION SELECT %d%s", bound, fromNoTable, bound + 1, fromNoTable);
  }
  const std::string vagos = Format(
      "(SELECT V.%1:s FROM (SELECT 1 AS %1:s%2:s%3:s UNION SELECT %1:s + 1 FROM %0:s WHERE %1:s > 0) V"
      " WHERE NOT EXISTS (SELECT 1 FROM %0:s U WHERE U.%1:s = V.%1:s)) VAGOS",
      tabela, campo, fromNoTable, bounds);
  const Variant codigo = SelectValue(Format("MIN(%s)", campo), vagos, condicao);
  if (codigo.IsNull()) {
    throw Erro(
        Format("%s has no code left in %s%s: free one by correcting or removing the row that holds it, then "
               "run the same command again",
               tabela, campo, condicao.empty() ? std::string() : Format(" where %s", condicao)));
  }
  return codigo.AsInteger();
}

Expressao GetGenCommand(std::string_view generator) {
  return {Format(Session::Current().dialect.traits.nextValue, generator)};
}

void AtualizarSequence(std::string_view generator, std::int64_t proximo) {
  ExecutarSQLDireto(Format(Session::Current().dialect.traits.advanceGenerator, generator, proximo));
}

void ControlaEstadoTrigger(std::string_view tabela, std::string_view trigger, EstadoTrigger estado) {
  ExecutarSQLDireto(Session::Current().dialect.SwitchTrigger(trigger, tabela, estado == Ativa).sql);
}

}  // namespace hublo
