#include "framework/erro_soquete.h"

#include "framework/dados.h"
#include "framework/util.h"

namespace hublo {
namespace {

struct SocketError {
  int code;
  std::string_view name;
  std::string_view description;
};

// A stand-in for the application's catalogue: the standard codes that a client commonly meets.
constexpr SocketError kErrors[] = {
    {10013, "WSAEACCES", "Permissão negada"},
    {10048, "WSAEADDRINUSE", "Endereço já em uso"},
    {10049, "WSAEADDRNOTAVAIL", "Endereço indisponível"},
    {10050, "WSAENETDOWN", "Rede inoperante"},
    {10051, "WSAENETUNREACH", "Rede inacessível"},
    {10053, "WSAECONNABORTED", "Conexão anulada"},
    {10054, "WSAECONNRESET", "Conexão encerrada pelo servidor"},
    {10057, "WSAENOTCONN", "Soquete não conectado"},
    {10060, "WSAETIMEDOUT", "Tempo de conexão esgotado"},
    {10061, "WSAECONNREFUSED", "Conexão recusada"},
    {10065, "WSAEHOSTUNREACH", "Servidor inacessível"},
    {11001, "WSAHOST_NOT_FOUND", "Servidor não encontrado"},
};

}  // namespace

void TnOrvoErroSoqueteConversao::ExecutarConversao() {
  TConvBlockCommand block({neKeyViolation});
  for (const SocketError& error : kErrors) {
    for (const char* statement :
         {"UPDATE ORVOERROSOQUETE SET NOMEERRO = %1:s, DESCRICAO = %2:s WHERE CODIGOERRO = %0:d",
          "INSERT INTO ORVOERROSOQUETE (CODIGOERRO, NOMEERRO, DESCRICAO) VALUES (%d, %s, %s)"}) {
      block.AddCommand(Format(statement, error.code, ValorParaSQL(error.name), ValorParaSQL(error.description)));
    }
  }
  conv_.Reconectar();
  block.ExecutarCommands();
}

}  // namespace hublo
