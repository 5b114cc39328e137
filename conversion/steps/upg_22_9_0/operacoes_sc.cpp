#include "conversion/shared/operacoes.h"
#include "grupos.h"

namespace hublo {
namespace {

struct ItemDaDime {
  CodigoOperacao operacao;
  std::string_view classificacao;
  std::string_view descricao;
};

constexpr ItemDaDime kItensDaDime[] = {
    {56065, "DIME Q15(R36).03", "Sequência"},
    {56070, "DIME Q15(R36).04", "Código do Benefício TTD"},
    {56075, "DIME Q15(R36).05", "Número da Concessão TTD"},
    {56080, "DIME Q15(R36).06", "Subtipo DCIP “Tipo 3 - Crédito Presumido” sem exigência de TTD"},
    {56085, "DIME Q15(R36).07",
     "Valor da Base de Cálculo do ICMS da Operação ou Prestação Relativo para cada Número de Concessão"},
    {56090, "DIME Q15(R36).08", "Valor do ICMS Exonerado Relativo a cada Número de Concessão"},
    {56095, "DIME Q15(R36).09", "Código Cálculo FUMDES"},
    {56100, "DIME Q15(R36).10", "Valor do FUMDES"},
    {56105, "DIME Q15(R36).11", "Código do Cálculo FUNDO SOCIAL"},
    {56110, "DIME Q15(R36).12", "Valor do FUNDO SOCIAL"},
    {56115, "DIME Q15(R36).13",
     "Valor Base de Cálculo do ICMS na NF-e de Devolução Relativo a cada Número de Concessão"},
    {56120, "DIME Q15(R36).14", "Valor ICMS Exonerado Correspondente a Devolução Relativo a cada Número de Concessão"},
    {56125, "DIME Q15(R36).15", "Valor do FUMDES Relativo à Devolução"},
    {56130, "DIME Q15(R36).16", "Valor do FUNDO SOCIAL Relativo à Devolução"},
    {56135, "DIME Q16(R37).010", "Soma Valor do FUMDES"},
    {56140, "DIME Q16(R37).020", "Saldo Credor do FUMDES Apurado no Mês Anterior"},
    {56145, "DIME Q16(R37).030", "Soma “Valor FUMDES Relativo à Devolução”"},
    {56150, "DIME Q16(R37).098", "Saldo Credor do FUMDES para o Mês Seguinte Coluna"},
    {56155, "DIME Q16(R37).099", "FUMDES a Recolher"},
    {56160, "DIME Q16(R37).110", "Soma Valor do FUNDO SOCIAL"},
    {56165, "DIME Q16(R37).120", "Saldo Credor do FUNDO SOCIAL Apurado no Mês Anterior"},
    {56170, "DIME Q16(R37).130", "Soma “Valor FUNDO SOCIAL Relativo a Devolução”"},
    {56175, "DIME Q16(R37).198", "Saldo Credor do FUNDO SOCIAL para o Mês Seguinte"},
    {56180, "DIME Q16(R37).199", "FUNDO SOCIAL a Recolher"},
    {56185, "DIME Q85(R85).501", "Valor do IRPJ devido no exercício anterior"},
    {56190, "DIME Q85(R85).511", "Contribuição para o FIA por meio de DARE destinado ao Fundo Estadual"},
    {56195, "DIME Q85(R85).512", "Transferência ou contribuição para o FIA direcionados à Fundos Municipais"},
    {56200, "DIME Q85(R85).519", "Total das contribuições ou transferências ao FIA"},
    {56205, "DIME Q85(R85).521", "Contribuição para o FEI por meio de DARE destinado ao Fundo Estadual"},
    {56210, "DIME Q85(R85).522", "Transferência ou contribuição para o FEI direcionados à Fundos Municipais"},
    {56215, "DIME Q85(R85).529", "Total das contribuições ou transferências ao FEI"},
};

constexpr TextoDeOperacao kDescricoes[] = {
    {1881,
     "Crédito presumido na saída de artigos têxteis, de vestuário, artefatos de couro e seus acessórios promovidas por estabelecimento varejista de propriedade do industrial detentor do benefício."},
    {1944, "Crédito presumido ao fabricante na saída de leite e derivados."},
    {57105,
     "Crédito Presumido - Fabricante. Na saída de óleo vegetal, margarina vegetal, creme vegetal e gordura vegetal."},
    {57110, "Crédito Presumido - Fabricante. Na saída de maionese (NCM 21.03.90.11)"},
    {1956, "Crédito presumido - Abatedor. Na saída de produtos resultantes do abate de gado bovino."},
};

constexpr Data kInicioDoEtanol = 2022y / 8 / 1;
constexpr OperacaoDeAjuste kEtanol[] = {
    // operation, adjustment code, first day, description, classification
    {100100, "020095", kInicioDoEtanol,
     "Crédito presumido conc.aos estab.distribuidores situados no Estado equiv.a 75% do imposto próprio relativo às oper.internas trib.com etanol hid.combus.com vistas a manter diferencial competitivo em relação à gasolina(Med.Prov.nº 256/2022).",
     "DCIP T3 156"},
};
constexpr OperacaoDeAjuste kEtanolPorSubstituicao[] = {
    {100105, "120016", kInicioDoEtanol,
     "Crédito presumido concedido aos estab.distrib.situados no Estado, equiv.a 75% , aplicado sobre a parcela relativa ao imposto retido por subst. trib.nas saídas de etanol hidratado combus.em operação interna(Medida Provisória nº 256/2022).",
     "DCIP T6 42"},
};
constexpr OperacaoDeAjuste kLeiteECarnes[] = {
    {100110, "10000105", 2022y / 9 / 1,
     "Concedido ao fabri.nas saídas de leite fluído acond.em emb.com apresent.pronta para consumo humano dest.aos demais Estados da região Sul e Sudeste, exceto ao Estado do Espírito Santo(alínea “b” do inciso XIV do art.15 do Anexo 2 do RICMS/SC-01).",
     "DCIP T3 149"},
    {100115, "10000106", 2022y / 9 / 1,
     "Concedido ao fabri.nas saídas de leite fluído acond.em emb.com apresent.pronta para consumo humano dest.aos Estados da região Norte, Nordeste e Centro-Oeste e ao Estado do Espírito Santo(alínea “c” do inciso XIV do art.15 do Anexo 2 do RICMS/SC-01).",
     "DCIP T3 150"},
    {100120, "10000107", 2022y / 9 / 1,
     "Concedido ao fabricante nas saídas internas de queijo prato e mozarela (alínea “d” do inciso XIV do art. 15 do Anexo 2 do RICMS/SC-01).",
     "DCIP T3 151"},
    {100125, "10000108", 2022y / 9 / 1,
     "Concedido ao fabricante nas saídas de queijo prato e mozarela destinada aos demais Estados da região Sul e da região Sudeste, exceto ao Estado do Espírito Santo (alínea “e” do inciso XIV do art.15 do Anexo 2 do RICMS/SC-01).",
     "DCIP T3 152"},
    {100130, "10000109", 2022y / 9 / 1,
     "Concedido estab.abatedor:a)cred.no Prog. à Cria.de Gado para o Abate Prec.;b)na comerc.pelo abatedor, de carne fresca, resf.ou cong.de gado bov.ou bub.criados em SC;c)que rep.o valor do créd.pres.,incentivo,ao pec.(inciso II art.16 Anexo2 RICMS/SC-01).",
     "DCIP T3 153"},
    {100135, "10000110", 2022y / 9 / 1,
     "Concedido ao estabelecimento abatedor nas saídas interestaduais de carnes e miudezas comestíveis frescas, resfriadas ou congeladas de bovino ou bubalino adquiridos de produtores catarinenses (§ 5º e inciso II, ambos do art. 16 do Anexo 2 do RICMS/SC-01).",
     "DCIP T3 154"},
    {100140, "10000111", 2022y / 9 / 1,
     "Concedido ao estabelecimento abatedor nas saídas internas de carnes e miudezas comestíveis frescas, resfriadas ou congeladas de bovino ou bubalino adquiridos de produtores catarinenses (§ 12 e inciso II, ambos do art. 16 do Anexo 2 do RICMS/SC-01).",
     "DCIP T3 155"},
};

}  // namespace

void CriarQuadrosDaDime(TnDMConvBase& conv) {
  constexpr int kGrupoDime = 13;

  conv.Reconectar();
  conv.IncProgresso("Criando Operações ICMS - SC - Novos Quadros da DIME - Quadro 15, 16 e 85...");
  EmTransacao(conv, [&] {
    for (const auto& [operacao, classificacao, descricao] : kItensDaDime)
      CriarOperacaoFis(conv, {operacao, descricao, kGrupoDime, NaoLanca, classificacao});
  });

  conv.Reconectar();
  conv.IncProgresso("Atualização Operação ICMS - SC - Novos Quadros da DIME - Quadro 15, 16 e 85...");
  EmTransacao(conv, [&] { AlterarDescricaoDaOperacao(conv, 56150, "Saldo Credor do FUMDES para o Mês Seguinte"); });
}

void AplicarAtosDiat47E48(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Atualização Operação ICMS - SC - Ato DIAT 47 e 48 - Códigos de Ajustes Tabelas 5.1.1 e 5.3...");
  EmTransacao(conv, [&] {
    AlterarDescricoes(conv, kDescricoes);
    CriarOperacoes(conv, {"SC", kGrupoDcipSC, LancaOutraOpe, kAjusteDaApuracao}, kEtanol, SemAnuncio);
    CriarOperacoes(conv, {"SC", kGrupoSubstituicaoTributaria, NaoLanca, kAjusteDaApuracaoST}, kEtanolPorSubstituicao,
                   SemAnuncio);
    CriarOperacoes(conv, {"SC", kGrupoDcipSC, LancaOpeCompl, kAjusteDoDocumento}, kLeiteECarnes, SemAnuncio);
  });
}

}  // namespace hublo
