#include "framework/conexao.h"

#include <charconv>

#include "framework/plataforma.h"
#include "framework/util.h"
#include "host/connection/login.h"
#include "host/conversion/session.h"
#include "host/dialect/administration.h"
#include "host/values/text.h"

namespace hublo {
namespace {

using host::Session;

host::ConnectionQueries QueriesOf(const Session& session) {
  return host::ConnectionQueriesOf(session.dialect.traits.server);
}

Variant Ask(Session& session, std::string_view select) {
  return session.Query(select).values.at(0).at(0);
}

}  // namespace

TnSQLConnection TnDMConexao::SQLConnection() {
  return TnSQLConnection(Session::Current());
}

std::string TnDMConexao::ExpectedVersion() {
  return GetVersao(SQLConnection().ClientLibrary());
}

void TnSQLConnection::Close() {
  session_->Close();
}

void TnSQLConnection::Open() {
  session_->Open();
}

TnSQLConnection TnSQLConnection::CloneConnection() const {
  Session& current = Session::Current();
  auto session = std::make_shared<Session>(session_->url);
  current.MakeCurrent();
  TnSQLConnection clone(*session);
  clone.clone_ = std::move(session);
  return clone;
}

TStrings TnSQLConnection::Params() const {
  const auto login = host::LoginOf(session_->url);
  return {"Database=" + login.database, "USER_NAME=" + login.user, "PASSWORD=" + login.password};
}

std::string TnSQLConnection::GetDATABASENAME_KEY() const {
  return host::LoginOf(session_->url).database;
}

std::string TnSQLConnection::ClientLibrary() const {
  return host::ClientLibraryOf(session_->url);
}

void TnSQLConnection::ExecuteDirect(const std::string& sql) {
  session_->ChangeSchema({sql});
}

TnClientDataSet TnSQLConnection::ExecutarSQL(std::string_view select) {
  host::Rows rows = session_->Query(select);
  return {std::move(rows.names), std::move(rows.values)};
}

TStrings TnSQLConnection::GetInfoReport() {
  return {"Server version = " + Ask(*session_, QueriesOf(*session_).version).AsString()};
}

std::int64_t TnSQLConnection::ServerVersion() {
  const std::string version = Ask(*session_, QueriesOf(*session_).version).AsString();
  auto numbers = host::Split(version.substr(0, version.find(' ')), '.');
  numbers.resize(3);
  std::int64_t packed = 0;
  for (const std::string& digits : numbers) {
    int number = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), number);
    packed = packed * 10'000 + number;
  }
  return packed;
}

bool TnSQLConnection::HasTransactionOptions() const {
  return !QueriesOf(*session_).setReadOnly.empty();
}

Acesso TnSQLConnection::ReadOnlyTransaction() {
  const bool readOnly = Ask(*session_, QueriesOf(*session_).configuredReadOnly).AsInteger() != 0;
  return readOnly ? Acesso::SomenteLeitura : Acesso::LeituraEscrita;
}

void TnSQLConnection::SetReadOnly(Acesso acesso) {
  session_->Execute(Format(QueriesOf(*session_).setReadOnly, acesso == Acesso::SomenteLeitura ? 1 : 0));
}

}  // namespace hublo
