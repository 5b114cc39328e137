#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "framework/dados.h"
#include "framework/texto.h"

namespace hublo {

using texto::TStrings;

namespace host {
class Session;
}

enum class Acesso { LeituraEscrita, SomenteLeitura };

/// The connection module's connection, or a clone of it that closes with its last copy.
class TnSQLConnection {
 public:
  void Close();
  void Open();
  /// A second connection with the same settings.
  TnSQLConnection CloneConnection() const;

  /// name=value lines, among them "USER_NAME", "PASSWORD" and "Database" as far as they are known.
  TStrings Params() const;
  /// In the form server:path, or the path alone.
  std::string GetDATABASENAME_KEY() const;
  /// The file name of the client library.
  std::string ClientLibrary() const;

  /// One statement, exactly as it is written and outside any transaction.
  void ExecuteDirect(const std::string& sql);
  [[nodiscard]] TnClientDataSet ExecutarSQL(std::string_view select);

  /// name=value lines about the server, among them "Server version ".
  TStrings GetInfoReport();
  /// Two decimal digits for the major version, four for the minor and four for the build.
  std::int64_t ServerVersion();

  /// Whether the connection has the two transaction options below.
  bool HasTransactionOptions() const;
  /// As configured, whatever SetReadOnly did since.
  Acesso ReadOnlyTransaction();
  void SetReadOnly(Acesso acesso);

 private:
  friend class TnDMConexao;
  explicit TnSQLConnection(host::Session& session) : session_(&session) {}

  host::Session* session_;
  std::shared_ptr<host::Session> clone_;
};

}  // namespace hublo
