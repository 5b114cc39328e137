#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/texto.h"
#include "framework/tipos.h"

// The components that reach a Firebird server beside the host's own connection.
namespace hublo {

namespace host {
class Connection;
}

/// A database name taken apart. Without a server, the path is opened locally.
struct NomeDeBanco {
  std::string servidor;
  std::string caminho;
};

struct Login {
  std::string usuario;
  std::string senha;
};

class TIBDatabase {
 public:
  /// Creates and opens a database of dialect 3 with the server's defaults. One that exists is an error.
  static TIBDatabase CreateDatabase(const NomeDeBanco& nome, const Login& login);

  /// Runs and commits one statement after another, up to the first that fails. Statements end in ";".
  void ExecuteScript(std::string_view script);

 private:
  std::shared_ptr<host::Connection> connection_;
};

/// The service manager of that server, or without one the local one.
inline std::string NomeDoServico(const std::string& servidor) {
  return servidor.empty() ? "service_mgr" : servidor + ":service_mgr";
}

struct UsuarioDoServidor {
  std::string UserName;
  std::string Password = {};
  std::string FirstName = {};
  std::string MiddleName = {};
  std::string LastName = {};
};

/// The users of a server, reached over TCP, or locally when no server is named. A user name that would reach another
/// account, or under which nobody could log in as it is written, is refused before anything is sent.
class TIBSecurityService {
 public:
  TIBSecurityService(std::string servidor, Login login) : servidor_(std::move(servidor)), login_(std::move(login)) {}

  /// Empty fields are not sent.
  void AddUser(const UsuarioDoServidor& usuario) const;
  /// Sets the three names as given, so that an empty one is cleared. An empty password leaves the password alone.
  void ModifyUser(const UsuarioDoServidor& usuario) const;
  void DeleteUser(const std::string& nome) const;
  std::vector<UsuarioDoServidor> DisplayUsers() const;
  /// The user of that name, if there is one.
  std::optional<UsuarioDoServidor> DisplayUser(const std::string& nome) const;

 private:
  std::string servidor_;
  Login login_;
};

/// Walks an answer of the Services API, and raises rather than read past its end.
class RespostaDeServico {
 public:
  explicit RespostaDeServico(std::string_view bytes) : resto_(bytes) {}

  [[noreturn]] static void Recusar() { throw Erro("Unexpected Output buffer value"); }

  bool Acabou() const { return resto_.empty(); }

  std::string_view Ler(std::size_t tamanho) {
    if (tamanho > resto_.size()) Recusar();
    const std::string_view lidos = resto_.substr(0, tamanho);
    resto_.remove_prefix(tamanho);
    return lidos;
  }

  /// Steps over the item if it comes next.
  bool Aceitar(char item) { return resto_.starts_with(item) && !Ler(1).empty(); }

  void Exigir(char item) {
    if (!Aceitar(item)) Recusar();
  }

 private:
  std::string_view resto_;
};

}  // namespace hublo
