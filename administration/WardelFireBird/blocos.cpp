#include "administration/WardelFireBird/blocos.h"

#include <algorithm>
#include <utility>

#include "framework/firebird.h"
#include "framework/util.h"

namespace hublo::admin {
namespace {

constexpr Texto kPrefixo = "isc_spb_";

constexpr std::pair<Texto, char> kEnviados[] = {
    {"user_name", isc_spb_user_name}, {"password", isc_spb_password}, {"sql_role_name", isc_spb_sql_role_name}};

constexpr Texto kRecusados[] = {"version1",          "current_version", "version",         "sys_user_name",
                                "sys_user_name_enc", "password_enc",    "command_line",    "dbname",
                                "verbose",           "options",         "connect_timeout", "dummy_packet_interval"};

}  // namespace

std::string MontarSpb(const TStrings& parametros) {
  std::string spb = {isc_spb_version, isc_spb_current_version};
  for (const Texto linha : parametros) {
    const auto igual = linha.find('=');
    if (igual == Texto::npos) continue;
    Texto nome = linha.substr(0, igual);
    const Texto valor = linha.substr(igual + 1);
    if (texto::SameText(nome.substr(0, kPrefixo.size()), kPrefixo)) nome.remove_prefix(kPrefixo.size());

    const auto ehONome = [&](Texto conhecido) { return texto::SameText(conhecido, nome); };
    if (std::ranges::any_of(kRecusados, ehONome)) throw Erro("SPB Constant Unknown");
    const auto* enviado = std::ranges::find_if(kEnviados, ehONome, &std::pair<Texto, char>::first);
    if (enviado == std::end(kEnviados)) continue;
    if (!std::in_range<std::uint8_t>(valor.size())) throw Erro(Format("SPB parameter %s is over 255 bytes long", nome));
    spb += {enviado->second, static_cast<char>(valor.size())};
    spb += valor;
  }
  return spb;
}

void LerBancos(Texto bytes, decltype(isc_vax_integer)& inteiro, TStrings& bancos, std::int32_t& numAttachments,
               std::int32_t& numDatabases) {
  RespostaDeServico resposta(bytes);
  const auto numero = [&](char item, short tamanho) {
    resposta.Exigir(item);
    return inteiro(resposta.Ler(tamanho).data(), tamanho);
  };
  resposta.Exigir(isc_info_svc_svr_db_info);
  numAttachments = numero(isc_spb_num_att, 4);
  numDatabases = numero(isc_spb_num_db, 4);
  while (!resposta.Aceitar(isc_info_flag_end)) {
    bancos.emplace_back(resposta.Ler(static_cast<std::uint16_t>(numero(isc_spb_dbname, 2))));
  }
}

}  // namespace hublo::admin
