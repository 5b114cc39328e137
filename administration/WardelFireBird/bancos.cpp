// The list of the server's databases, straight from the Services API of a client library loaded for this one call.

#include "administration/WardelFireBird/blocos.h"
#include "administration/WardelFireBird/instalacao.h"
#include "administration/contract/conexao.h"
#include "administration/contract/nomes.h"
#include "framework/util.h"

namespace hublo::admin {
namespace {

constexpr unsigned short kTamanhoDaResposta = 32000;
constexpr std::size_t kTamanhoDaLinha = 40960;

template <class Funcao>
Funcao& Resolver(const TBiblioteca& cliente, const char* nome) {
  auto* funcao = cliente.Procurar<Funcao>(nome);
  if (funcao == nullptr) throw Erro(Format("%s has no function %s", kFbclient, nome));
  return *funcao;
}

Erro ErroDoStatus(const TBiblioteca& cliente, ISC_STATUS* status) {
  auto& sqlcode = Resolver<decltype(isc_sqlcode)>(cliente, "isc_sqlcode");
  Resolver<decltype(isc_sql_interprete)>(cliente, "isc_sql_interprete");
  auto& interprete = Resolver<ISC_LONG(char*, ISC_STATUS**)>(cliente, "isc_interprete");

  std::string mensagem;
  std::string linha(kTamanhoDaLinha, '\0');
  for (ISC_STATUS* resto = status; interprete(linha.data(), &resto) > 0;) {
    if (!mensagem.empty() && !mensagem.ends_with('\n')) mensagem += "\r\n";
    mensagem.append(linha, 0, linha.find('\0'));
  }
  if (mensagem.ends_with('.')) mensagem.pop_back();
  return Erro(Format("%s sqlcode:%d IBErrorCode:%d", mensagem, sqlcode(status), status[1]));
}

}  // namespace

extern "C" {

TPegarDataBases PegarDataBases;

void PegarDataBases(TnDMConexao& dm, TStrings* bancos, std::int32_t& numAttachments, std::int32_t& numDatabases) {
  TStrings& lista = ExigirLista(bancos, "PegarDataBases: _ADbs não poder ser nil");
  numAttachments = 0;

  const TBiblioteca cliente(kFbclient);
  auto* attach = cliente.Procurar<decltype(isc_service_attach)>("isc_service_attach");
  if (attach == nullptr) {
    throw Erro(
        "Firebird library fbclient.dll not found in the path. Please install InterBase to use this functionality");
  }
  auto& query = Resolver<decltype(isc_service_query)>(cliente, "isc_service_query");
  auto& detach = Resolver<decltype(isc_service_detach)>(cliente, "isc_service_detach");
  auto& inteiro = Resolver<decltype(isc_vax_integer)>(cliente, "isc_vax_integer");

  const TnSQLConnection conexao = dm.SQLConnection();
  const std::string nome = NomeDoServico(SepararServidor(conexao.GetDATABASENAME_KEY()).servidor);
  const std::string spb = MontarSpb(conexao.Params());

  ISC_STATUS_ARRAY status{};
  isc_svc_handle servico = 0;
  // Should this fail, the query fails too, and that is what is reported.
  attach(status, static_cast<unsigned short>(nome.size()), nome.c_str(), &servico,
         static_cast<unsigned short>(spb.size()), spb.data());
  Finalmente(
      [&] {
        const char pedido = isc_info_svc_svr_db_info;
        std::string resposta(kTamanhoDaResposta, '\0');
        if (query(status, &servico, nullptr, 0, nullptr, 1, &pedido, kTamanhoDaResposta, resposta.data()) != 0) {
          throw ErroDoStatus(cliente, status);
        }
        LerBancos(resposta, inteiro, lista, numAttachments, numDatabases);
      },
      [&] { detach(status, &servico); });
}
}
}  // namespace hublo::admin
