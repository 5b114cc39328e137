#include "administration/contract/nomes.h"

#include "framework/util.h"

namespace hublo::admin {

NomeDeBanco SepararServidor(Texto banco) {
  // The colons of an IPv6 address, which stands in brackets, separate nothing.
  const auto separador = banco.find(':', banco.starts_with('[') ? banco.find(']') : 0);
  if (separador == Texto::npos || Length(banco.substr(0, separador)) <= 1) return {{}, std::string(banco)};
  return {std::string(banco.substr(0, separador)), std::string(banco.substr(separador + 1))};
}

NomeDeBanco SepararServidor(Texto banco, Servico servico) {
  return servico == Servico::ServiceManager ? SepararServidor(banco) : NomeDeBanco{{}, std::string(banco)};
}

std::string CompletarServidor(Texto destino, Texto bancoAberto) {
  const std::string servidor = SepararServidor(bancoAberto).servidor;
  if (servidor.empty() || !SepararServidor(destino).servidor.empty()) return std::string(destino);
  return Format("%s:%s", servidor, destino);
}

}  // namespace hublo::admin
