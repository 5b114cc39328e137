#include "conversion/shared/anexos_rs.h"
#include "grupos.h"

namespace hublo {
namespace {

struct FimDeCodigo {
  CodigoOperacao operacao;
  std::string_view ajuste;
  Data fim;
};

constexpr FimDeCodigo kDatasFim[] = {
    // operation, adjustment code, last day
    {18997, "051007", 2021y / 12 / 31}, {74652, "051008", 2021y / 12 / 31}, {18009, "051009", 2022y / 3 / 31},
    {18010, "051010", 2022y / 3 / 31},  {18025, "051025", 2022y / 3 / 31},  {74650, "051033", 2022y / 3 / 31},
    {18037, "051037", 2022y / 3 / 31},  {18042, "051042", 2022y / 3 / 31},  {18046, "051046", 2022y / 3 / 31},
    {18049, "051049", 2022y / 3 / 31},  {18051, "051051", 2022y / 3 / 31},  {18054, "051054", 2022y / 3 / 31},
    {18057, "051057", 2022y / 3 / 31},  {18062, "051062", 2022y / 3 / 31},  {18063, "051063", 2022y / 3 / 31},
    {18069, "051069", 2022y / 3 / 31},  {18085, "051085", 2022y / 3 / 31},  {18086, "051086", 2022y / 3 / 31},
    {18087, "051087", 2022y / 3 / 31},  {73500, "051101", 2022y / 3 / 31},  {74621, "051105", 2022y / 3 / 31},
    {18105, "051106", 2021y / 12 / 31}, {18107, "051108", 2022y / 3 / 31},  {74640, "051112", 2021y / 12 / 31},
    {18121, "051122", 2022y / 3 / 31},  {18122, "051123", 2022y / 3 / 31},  {18130, "051131", 2022y / 3 / 31},
    {18131, "051132", 2022y / 3 / 31},  {18135, "051136", 2022y / 3 / 31},  {73505, "051153", 2022y / 3 / 31},
    {74624, "051161", 2022y / 3 / 31},  {18141, "051405", 2022y / 3 / 31},  {18143, "051407", 2022y / 3 / 31},
    {18144, "051408", 2021y / 7 / 31},  {18172, "051608", 2021y / 12 / 31}, {18173, "051609", 2021y / 12 / 31},
    {18176, "051612", 2022y / 3 / 31},  {18177, "051613", 2022y / 3 / 31},  {18178, "051614", 2021y / 12 / 31},
    {18179, "051615", 2021y / 3 / 31},  {18180, "051616", 2022y / 3 / 31},  {18195, "051631", 2021y / 12 / 31},
    {18198, "051634", 2022y / 3 / 31},  {18208, "051644", kSemFim},         {18835, "051664", 2022y / 3 / 31},
    {18218, "051800", 2020y / 12 / 31}, {18984, "052100", 2021y / 3 / 31},  {18985, "052101", 2021y / 3 / 31},
    {18301, "052102", 2021y / 3 / 31},  {18986, "052103", 2021y / 3 / 31},  {18303, "052104", 2021y / 3 / 31},
    {18304, "052105", 2021y / 3 / 31},  {18305, "052106", 2021y / 3 / 31},  {18987, "052107", 2021y / 3 / 31},
    {18307, "052108", 2021y / 3 / 31},  {18308, "052109", 2021y / 3 / 31},  {18795, "052110", 2021y / 3 / 31},
    {18310, "052111", 2021y / 3 / 31},  {18311, "052112", 2021y / 3 / 31},  {18314, "052115", 2021y / 3 / 31},
    {18315, "052116", 2021y / 3 / 31},  {18316, "052117", 2021y / 3 / 31},  {18318, "052119", 2021y / 3 / 31},
    {18319, "052120", 2021y / 3 / 31},  {18323, "052124", 2021y / 3 / 31},  {18325, "052126", 2021y / 3 / 31},
    {18326, "052127", 2021y / 3 / 31},  {18963, "052131", 2021y / 3 / 31},  {18965, "052133", 2021y / 3 / 31},
    {18966, "052134", 2021y / 3 / 31},  {18967, "052135", 2021y / 3 / 31},  {18968, "052136", 2021y / 3 / 31},
    {18911, "052138", 2021y / 3 / 31},  {18971, "052141", 2021y / 3 / 31},  {74658, "052148", 2021y / 3 / 31},
};

struct NovoItem {
  AnexoRS anexo;
  std::string_view ajuste;
  Data inicio;
  Data fim = kSemFim;
};

constexpr NovoItem kNovosItens[] = {
    // {annex, item, operation, description}, adjustment code, first day, last day
    {{kAnexoVA, 167, 74684, "Anexo V.A - L.I,ART.9,CCX.VACINAS E INSUMOS SARS-COV-2"}, "051167", 2021y / 3 / 22},
    {{kAnexoVA, 681, 74685, "Anexo V.A - L.I,ART.23,LXXXV CARROCERIAS E SEMIRREBOQUES"}, "051681", 2021y / 1 / 1},
    {{kAnexoVA, 682, 74686, "Anexo V.A - L.I,ART.23,LXXXVI ALHO PRODUTOR RURAL"},
     "051682",
     2021y / 1 / 1,
     2022y / 3 / 31},
    {{kAnexoVA, 683, 74687, "Anexo V.A - L.I,ART.23,LXXXVII SAIDA INTEREST. ARROZ BENEF"},
     "051683",
     2021y / 1 / 2,
     2021y / 12 / 31},
    {{kAnexoVB, 150, 74688, "Anexo V.B - Lei 8820 -APII - XCVIII - BIOGAS P/ DISTRIBUIDORA"}, "052150", 2021y / 1 / 2},
    {{kAnexoVB, 151, 74689, "Anexo V.B - Lei 8820 -APII - XCIX - RESÍDUOS AGROSSILVOPASTORIS"},
     "052151",
     2021y / 1 / 2},
    {{kAnexoVB, 152, 74690, "Anexo V.B - Lei 8820 -APII - C - CARVÃO MINERAL P/ POLO CARBOQUIMICO"},
     "052152",
     2021y / 1 / 2},
    {{kAnexoVB, 153, 74691, "Anexo V.B - Lei 8820 -APII - CI - PELLETS DE MADEIRA"}, "052153", 2021y / 1 / 2},
    {{kAnexoVB, 155, 74692, "Anexo V.B - L.III,ART.1-J,I.LAM.PLANOS 72091800 E 72255090"}, "052155", 2021y / 4 / 1},
    {{kAnexoVB, 156, 74693, "Anexo V.B - L.III,ART.1-J,II.BOBINAS,CHAPAS DE FERRO/ACO"}, "052156", 2021y / 4 / 1},
    {{kAnexoVB, 157, 74694, "Anexo V.B - L.III,ART.1-J,III.MERC.IMP.ABRIGO L.I,ART.53,VI"}, "052157", 2021y / 4 / 1},
    {{kAnexoVB, 159, 74695, "Anexo V.B - AP.II,S.I,CV. LAM.PLANOS E PERFIS DE ACO/FERRO"},
     "052159",
     2021y / 4 / 1,
     2028y / 12 / 31},
    {{kAnexoVB, 904, 74696, "Anexo V.B - AJUSTE SINIEF 13-2017 PETROBRAS E TRANSPETRO"}, "052904", 2020y / 11 / 27},
};

}  // namespace

// An operation's rows under other codes keep their dates.
void AlterarDatasFimDoRS(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Alterando data fim de códigos de ajuste de Rio Grande do Sul...");
  EmTransacao(conv, [&] {
    for (const auto& [operacao, ajuste, fim] : kDatasFim) {
      AtualizarOperacaoFisAjuste(conv, operacao, "OPERACAOFISAJUSTE", Sql("DATAFINAL = %s", fim),
                                 Sql("AND CODIGOAJUSTE = %s", ajuste));
    }
  });
}

void CriarOperacoesDaTabela52DoRS(TnDMConvBase& conv) {
  std::vector<AnexoRS> anexos;
  for (const NovoItem& item : kNovosItens) anexos.push_back(item.anexo);

  conv.Reconectar();
  EmTransacao(conv, [&] {
    conv.IncProgresso("Criando Operações Fiscais da Tabela 5.2 - ICMS/RS...");
    for (const AnexoRS& anexo : anexos) CriarOperacaoDoAnexoRS(conv, anexo);
    conv.IncProgresso("Criando Ajustes Fiscais da Tabela 5.2 - ICMS/RS...");
    for (const NovoItem& item : kNovosItens) CriarAjusteDoAnexoRS(conv, item.anexo, item.ajuste, item.inicio, item.fim);
    CriarAnexosRS(conv, anexos, "5.2");
  });
}

}  // namespace hublo
