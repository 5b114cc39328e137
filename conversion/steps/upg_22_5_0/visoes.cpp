#include "visoes.h"

#include "conversion/shared/visao_funcionario.h"
#include "framework/util.h"

namespace hublo {
namespace {

constexpr const char* kContasAReceber =
    " SELECT cr.codigoescrit,    cr.codigocliente AS codigopessoafin,    cr.numerodctocr AS codigorecebercab,    cr.numerodctocr AS codigoreceber,    cr.numerodctocr AS documentorec,    cr.datavctocr AS datavencimentorec,    cr.datahoralcto AS datalancamentorec,    cr.codigocaixaplano AS codigoconta,    cr.observcr AS historicorec,    cr.origemdado AS origemrec,    cr.statuscr AS situacaorec,    cr.valorcr AS nominalrec,    0 AS jurorec,    0 AS multarec,    0 AS descontorec,    0 AS tarifarec,    cr.valorcr AS valorrec,        CASE            WHEN (cr.valorcr - COALESCE(( SELECT sum(COALESCE(rb.valorrctocr, 0::numeric) + COALESCE(rb.descontorctocr, 0::numeric)) AS sum               FROM contarecebida rb              WHERE rb.codigoescrit = cr.codigoescrit AND rb.numerodctocr::text = cr.numerodctocr::text), 0::numeric)) < 0::numeric THEN 0::numeric            ELSE cr.valorcr - COALESCE(( SELECT sum(COALESCE(rb.valorrctocr, 0::numeric) + COALESCE(rb.descontorctocr, 0::numeric)) AS sum               FROM contarecebida rb              WHERE rb.codigoescrit = cr.codigoescrit AND rb.numerodctocr::text = cr.numerodctocr::text), 0::numeric)        END AS saldorec   FROM contareceber cr";
constexpr const char* kBaixas =
    " SELECT cr.codigoescrit,    cr.seqcr AS codigorecbaixa,    cr.numerodctocr AS codigoreceber,    ( SELECT ac.codigoacerto           FROM fpracertocxfincr ac          WHERE ac.codigoescrit = cr.codigoescrit AND ac.numerodctocr::text = cr.numerodctocr::text AND ac.seqcr = cr.seqcr         LIMIT 1) AS codigoacerto,    cr.valorrctocr AS valorbaixa,    cr.jurorctocr AS valorjurobaixa,    cr.multarctocr AS valormultabaixa,    cr.descontorctocr AS valordescbaixa   FROM contarecebida cr";
constexpr const char* kDarfs =
    "SELECT debitofederal.codigoempresa,    debitofederal.codigoestab,    debitofederal.chavedebitofed,    debitofederal.codigoimposto,    debitofederal.variacaoimposto,    debitofederal.datavencimento,    debitofederal.valordebito,    debitofederal.situacaodebito,    debitofederal.observdebito   FROM debitofederal  WHERE debitofederal.formadebito <> 1";
constexpr const char* kDocumentosDoBem =
    " SELECT pbd.codigobem,    doc.codigodocumentofiscal,    doc.codigopessoa,    doc.numeronf,    doc.especienf,    doc.serienf,    doc.subserienf,    doc.datalcto,    doc.valorcontabil,    doc.emitentenf,    doc.cdmodelo,    doc.chavenfe,    pbd.tipodocumento   FROM lctodocumentofiscal doc     JOIN patbemdocumentofiscal pbd ON pbd.codigodocumentofiscal = doc.codigodocumentofiscal  ORDER BY pbd.codigobem, doc.codigodocumentofiscal";

enum Fonte { DoEstab, DoHistorico, DoLogradouro };

struct Coluna {
  std::string_view nome;
  Fonte fonte = DoEstab;
};

// clang-format off
constexpr Coluna kColunasDoEstab[] = {
    {"codigoempresa"}, {"codigoestab"}, {"nomeestab"}, {"nomeestabcompleto", DoHistorico},
    {"nomefantasia", DoHistorico}, {"apelidoestab"}, {"codigotipolograd", DoHistorico},
    {"descrtipolograd", DoLogradouro}, {"enderecoestab", DoHistorico}, {"numenderestab", DoHistorico},
    {"complenderestab", DoHistorico}, {"bairroenderestab", DoHistorico}, {"dataalterender"},
    {"siglaestado", DoHistorico}, {"codigomunic", DoHistorico}, {"cependerestab", DoHistorico}, {"dddfone"},
    {"numerofone"}, {"dddfax"}, {"numerofax"}, {"caixapostal"}, {"siglaestadocxp"}, {"cepcaixapostal"}, {"email"},
    {"paginainternet"}, {"datainicioativ"}, {"dataencerativ"}, {"sociedadecontaparticipacao"}, {"inscricaoscp"},
    {"tipoinscr", DoHistorico}, {"inscrfederal", DoHistorico}, {"suframa"}, {"codigonaturjurid"},
    {"codigoativfederal", DoHistorico}, {"descrativfedestab", DoHistorico}, {"dataalterativfed"}, {"tiporegist"},
    {"numeroregist", DoHistorico}, {"dataregist"}, {"observregist"}, {"inscrestad", DoHistorico},
    {"codigoativestad", DoHistorico}, {"descrativestestab", DoHistorico}, {"inscrmunic"},
    {"codigoativmunic", DoHistorico}, {"inscrimobiliaria"}, {"especieestab"}, {"inscrbancocentral"}, {"inscrsusep"},
    {"descrativmunestab", DoHistorico}, {"porteempresa"}, {"inscrcvm"}, {"codigotabferiado"}, {"valornominalcotas"},
    {"caepf"}, {"nomeauditor"}, {"cvmauditor"}, {"capitalsocial"},
};
// clang-format on

// Where the history row has no value, the establishment's own holds.
constexpr std::string_view kValorDaFonte[] = {
    "e.%s",
    "CASE WHEN eh.%0:s IS NULL THEN e.%0:s ELSE eh.%0:s END AS %0:s",
    "CASE WHEN eh.codigotipolograd IS NULL THEN tle.%0:s ELSE tleh.%0:s END AS %0:s",
};

std::string SelectEstabHistorico() {
  std::string select = "SELECT ";
  for (const auto& [nome, fonte] : kColunasDoEstab) select += Format(kValorDaFonte[fonte], nome) + ", ";
  return select +
         "eh.datahistorico FROM estab e"
         " JOIN estabhistorico eh ON eh.codigoempresa = e.codigoempresa AND eh.codigoestab = e.codigoestab"
         " LEFT JOIN tipologradouro tle ON tle.codigotipolograd = e.codigotipolograd"
         " LEFT JOIN tipologradouro tleh ON tleh.codigotipolograd = eh.codigotipolograd";
}

constexpr const char* kSoOHistoricoAtual =
    "  WHERE eh.datahistorico = (( SELECT max(eh2.datahistorico) AS max           FROM estabhistorico eh2          WHERE eh2.codigoempresa = eh.codigoempresa AND eh2.codigoestab = eh.codigoestab AND eh2.datahistorico <= CURRENT_DATE))";

}  // namespace

std::vector<Visao> VisoesComDecimais() {
  return {{"FPRCONTARECEBER", kContasAReceber},
          {"FPRCONTARECEBERBAIXA", kBaixas},
          {"DEBITOFEDERALDARF", kDarfs},
          {"VESTABHISTORICO", SelectEstabHistorico()},
          {"VESTABHISTORICOATUAL", SelectEstabHistorico() + kSoOHistoricoAtual},
          {"FUNCIONARIO", SelectFuncionario("22.5.0")},
          {"PATBEMDOCUMENTOFISCALCOMP", kDocumentosDoBem}};
}

}  // namespace hublo
