// Release 23.2.1: the vacation provision counted in days; ECF lines for the relief of the events sector; operations of
// Pernambuco and Rio Grande do Norte.

#include "conversion/contract/step.h"
#include "conversion/shared/anunciadas.h"
#include "conversion/shared/ecf.h"
#include "conversion/shared/operacoes.h"

namespace hublo {
namespace {

void CriarProvisaoDeFeriasEmDias(TnDMConvBase& conv) {
  std::vector<Campo> campos = {{"CODIGOEMPRESA", ftSmallint, NotNull},
                               {"CODIGOESTAB", ftSmallint, NotNull},
                               {"CODIGOFUNCCONTR", ftInteger, NotNull},
                               {"DATAINICIAL", ftDate, NotNull},
                               {"COMPET", ftDate, NotNull}};
  const auto acrescentar = [&](std::initializer_list<std::string_view> nomes, TFieldType tipo, int tamanho = 0,
                               int escala = 0) {
    for (const std::string_view nome : nomes) campos.emplace_back(nome, tipo, tamanho, escala);
  };
  const auto valores = [&](std::initializer_list<std::string_view> nomes) { acrescentar(nomes, ftFMTBcd, 14, 2); };

  acrescentar({"STATUS", "AVOS", "DIASFALTASACUMULADAS", "DIASAFASTAMENTO", "DIASLICENCAREMUNERADA",
               "DIASAFASTAMENTOACRESPERIODO"},
              ftSmallint);
  acrescentar({"DIASADQUIRIDOSCOMPET", "DIASDIREITOCOMPET", "DIASPAGOSCOMPETANTERIORES", "DIASABONOCOMPETANTERIORES",
               "DIASPAGOSCOMPET", "DIASABONOPAGOSCOMPET", "DIASSALDOCOMPET"},
              ftFMTBcd, 3, 1);
  valores({"PROVISAOREMUNERACAO", "SALARIOBASE", "ADICIONAL", "MEDIAHORAEXTRA", "MEDIAVALORVARIAVEL",
           "PROVISAOREMUNERACAOBASETERCO"});
  acrescentar({"PERCENTUALEMPRESA", "PERCENTUALENTIDADEFINAN"}, ftFMTBcd, 5, 2);
  acrescentar({"PERCENTUALRATEFAP"}, ftFMTBcd, 7, 4);
  acrescentar({"PERCENTUALAPOSENTADORIAESPECIAL", "PERCENTUALTERCEIROS"}, ftFMTBcd, 5, 2);
  valores({"BASEINSSEMPRESA", "BASEINSSENTIDADEFINANCEIRA", "BASEINSSRATEFAP", "BASEINSSAPOSENTADORIAESPECIAL",
           "BASEINSSTERCEIROS", "BASETERCOINSSEMPRESA", "BASETERCOINSSENTFINAN", "BASETERCOINSSRATEFAP",
           "BASETERCOAPOSENTADORIAESPECIAL", "BASETERCOINSSTERCEIROS"});
  valores({"BASEINSSEMPRESADEDPROC", "BASEINSSENTIDADEFINANDEDPROC", "BASEINSSRATEFAPDEDPROC",
           "BASEINSSGILRATAJUSTADODEDPROC", "BASEINSSTERCEIROSDEDPROC", "BASETERCOINSSEMPRESADEDPROC",
           "BASETERCOINSSENTFINANDEDPROC", "BASETERCOINSSRATEFAPDEDPROC", "BASETERCOINSSGILRATAJUDEDPROC",
           "BASETERCOINSSTERCEIROSDEDPROC"});
  valores({"BASEFGTS", "BASETERCOFGTS", "BASEPIS", "BASETERCOPIS"});
  valores({"SALDOANTERIORREMUNERACAO", "SALDOANTERIORTERCOFERIAS", "SALDOANTERIORINSS", "SALDOANTERIORFGTS",
           "SALDOANTERIORPIS"});
  valores({"PROVISAOMESREMUNERACAO", "PROVISAOMESTERCOFERIAS", "PROVISAOMESINSS", "PROVISAOMESFGTS", "PROVISAOMESPIS"});
  valores({"PAGOREMUNERACAO", "PAGOTERCOFERIAS", "PAGOINSS", "PAGOFGTS", "PAGOPIS"});
  valores({"AJUSTEREMUNERACAO", "AJUSTETERCOFERIAS", "AJUSTEINSS", "AJUSTEFGTS", "AJUSTEPIS"});
  valores({"DIFERENCAPAGAMENTOREMUNERACAO", "DIFERENCAPAGAMENTOTERCOFERIAS", "DIFERENCAPAGAMENTOINSS",
           "DIFERENCAPAGAMENTOFGTS", "DIFERENCAPAGAMENTOPIS"});
  valores({"TRANSFERENCIAFILIALREMUNERACAO", "TRANSFERENCIAFILIALTERCOFERIAS", "TRANSFERENCIAFILIALINSS",
           "TRANSFERENCIAFILIALFGTS", "TRANSFERENCIAFILIALPIS"});
  valores({"SALDOFINALREMUNERACAO", "SALDOFINALTERCOFERIAS", "SALDOFINALINSS", "SALDOFINALFGTS", "SALDOFINALPIS"});

  conv.Reconectar();
  conv.IncProgresso("Criando Tabela PROVISAOFERIASEMDIAS...");
  CriarTabela(conv, "PROVISAOFERIASEMDIAS", campos, "CODIGOEMPRESA, CODIGOESTAB, CODIGOFUNCCONTR, DATAINICIAL, COMPET");
}

struct LinhaDoPerse {
  CodigoOperacao operacao;
  std::string_view registro;
  int ordem;
  std::string_view codigo;
};

constexpr LinhaDoPerse kLinhasDoPerse[] = {
    {170035, "N660", 17, "11.20"},
    {170036, "N670", 28, "18.20"},
    {170037, "P300", 11, "11.20"},
    {170038, "P500", 11, "11.20"},
};

void CriarLinhasDoPerse(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Inserindo novos códigos ECF - IRPJ/CSLL...");
  EmTransacao(conv, [&] {
    for (const auto& [operacao, registro, ordem, codigo] : kLinhasDoPerse) {
      CriarOperacaoDaEcf(
          conv, operacao, registro,
          "(-) Programa Emergencial de Retomada do Setor de Eventos (Perse) e o Programa de Garantia aos Setores Críticos (PGSC) (Art. 4º, Lei nº 14.148/2021)");
      OrdenarNaEcf(conv, operacao, ordem);
      CriarLancamentoDaEcf(conv, operacao, codigo, kExclusao);
    }
  });
}

constexpr OperacaoDeAjuste kOperacoesPE[] = {
    // operation, code, first day, description, classification
    {35630, "010199", 2018y / 9 / 1, "Estorno de créditos: outro (descrever em observações)", "Estorno de Crédito"},
    {35635, "030199", 2018y / 9 / 1, "Estorno de débitos: outro (descrever em observações)", "Estorno de débito"},
    {35640, "020199", 2018y / 9 / 1, "Outros créditos: outro (descrever em observações)", "Outros créditos"},
    {35645, "040311", 2022y / 6 / 1, "Dedução: crédito presumido do PRODEPE Indústria", "Dedução"},
    {35650, "020302", 2018y / 9 / 1, "Outros créditos: aquisição para o ativo fixo", "Outros créditos"},
    {35655, "000499", 2018y / 9 / 1, "Outros débitos: outro (descrever em observações)", "Outros débitos"},
    {35660, "020499", 2018y / 9 / 1, "Outros créditos: outro (descrever em observações)", "Outros créditos"},
    {35665, "020402", 2018y / 9 / 1, "Outros créditos: aquisição para o ativo fixo", "Outros créditos"},
    {35670, "040413", 2022y / 6 / 1, "Dedução: crédito presumido do PRODEPE Comércio Importador Atacadista", "Dedução"},
};

void CriarOperacoesPE(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando Operações ICMS - PE - Tabela 5.1.1 do ICMS/PE...");
  EmTransacao(conv, [&] {
    CriarOperacoes(conv, {"PE", kGrupoAjustesPE, LancaOutraOpe, kAjusteDaApuracao}, kOperacoesPE, SemAnuncio);
  });
}

void CriarValoresDeclaratoriosRN(TnDMConvBase& conv) {
  constexpr int kGrupoIcmsRN = 48;
  conv.Reconectar();
  conv.IncProgresso("Inserindo novos códigos ICMS/RN - E115...");
  EmTransacao(conv, [&] {
    CriarOperacaoFis(conv, {746212, "Informações Adicionais da Apuração - Valores Declaratórios - RN", kGrupoIcmsRN,
                            LancaOutraOpe, "Informativo E115"});
    CriarOperacoes(conv, {"RN", kGrupoAjustesRN, LancaOutraOpe, kValorDeclaratorio, "ICMS/RN"},
                   {{746213, "000001", 2022y / 1 / 1, "Número de empregados no último dia do período de apuração"},
                    {746214, "000002", 2022y / 1 / 1, "Percentual incentivado pelo PROEDI no período de apuração"}},
                   SemAnuncio);
  });
}

// The details now go with their parent.
void RecriarChaveDosBeneficios(TnDMConvBase& conv) {
  RecriarChaveAnunciada(conv, "BENEFICIOQTDEDET",
                        {"FKBENFCIOQTDEDETBENEFICIOQTDE", "CODIGOEMPRESA, CODIGOFUNCCONTR, COMPET", "BENEFICIOQTDE",
                         MesmosCampos, Cascade},
                        "Deletando chave estrangeira %s na tabela %s...",
                        "Criando chave estrangeira %s na tabela %s...");
}

}  // namespace

const Step kStep{.anterior = "23.2.0.0",
                 .grupos = {CriarProvisaoDeFeriasEmDias, CriarLinhasDoPerse, CriarOperacoesPE,
                            CriarValoresDeclaratoriosRN, RecriarChaveDosBeneficios}};

}  // namespace hublo
