#include "conversion/shared/ajustes.h"
#include "conversion/shared/anexos_rs.h"
#include "grupos.h"

namespace hublo {
namespace {

constexpr FimDeAjuste kDatasFim[] = {
    // operation, adjustment code, last day
    {18997, DoCodigo("051007"), 2021y / 12 / 31}, {74652, DoCodigo("051008"), 2021y / 12 / 31},
    {18009, DoCodigo("051009"), 2022y / 3 / 31},  {18010, DoCodigo("051010"), 2022y / 3 / 31},
    {18025, DoCodigo("051025"), 2022y / 3 / 31},  {74650, DoCodigo("051033"), 2022y / 3 / 31},
    {18037, DoCodigo("051037"), 2022y / 3 / 31},  {18042, DoCodigo("051042"), 2022y / 3 / 31},
    {18046, DoCodigo("051046"), 2022y / 3 / 31},  {18049, DoCodigo("051049"), 2022y / 3 / 31},
    {18051, DoCodigo("051051"), 2022y / 3 / 31},  {18054, DoCodigo("051054"), 2022y / 3 / 31},
    {18057, DoCodigo("051057"), 2022y / 3 / 31},  {18062, DoCodigo("051062"), 2022y / 3 / 31},
    {18063, DoCodigo("051063"), 2022y / 3 / 31},  {18069, DoCodigo("051069"), 2022y / 3 / 31},
    {18085, DoCodigo("051085"), 2022y / 3 / 31},  {18086, DoCodigo("051086"), 2022y / 3 / 31},
    {18087, DoCodigo("051087"), 2022y / 3 / 31},  {73500, DoCodigo("051101"), 2022y / 3 / 31},
    {74621, DoCodigo("051105"), 2022y / 3 / 31},  {18105, DoCodigo("051106"), 2021y / 12 / 31},
    {18107, DoCodigo("051108"), 2022y / 3 / 31},  {74640, DoCodigo("051112"), 2021y / 12 / 31},
    {18121, DoCodigo("051122"), 2022y / 3 / 31},  {18122, DoCodigo("051123"), 2022y / 3 / 31},
    {18130, DoCodigo("051131"), 2022y / 3 / 31},  {18131, DoCodigo("051132"), 2022y / 3 / 31},
    {18135, DoCodigo("051136"), 2022y / 3 / 31},  {73505, DoCodigo("051153"), 2022y / 3 / 31},
    {74624, DoCodigo("051161"), 2022y / 3 / 31},  {18141, DoCodigo("051405"), 2022y / 3 / 31},
    {18143, DoCodigo("051407"), 2022y / 3 / 31},  {18144, DoCodigo("051408"), 2021y / 7 / 31},
    {18172, DoCodigo("051608"), 2021y / 12 / 31}, {18173, DoCodigo("051609"), 2021y / 12 / 31},
    {18176, DoCodigo("051612"), 2022y / 3 / 31},  {18177, DoCodigo("051613"), 2022y / 3 / 31},
    {18178, DoCodigo("051614"), 2021y / 12 / 31}, {18179, DoCodigo("051615"), 2021y / 3 / 31},
    {18180, DoCodigo("051616"), 2022y / 3 / 31},  {18195, DoCodigo("051631"), 2021y / 12 / 31},
    {18198, DoCodigo("051634"), 2022y / 3 / 31},  {18208, DoCodigo("051644"), kSemFim},
    {18835, DoCodigo("051664"), 2022y / 3 / 31},  {18218, DoCodigo("051800"), 2020y / 12 / 31},
    {18984, DoCodigo("052100"), 2021y / 3 / 31},  {18985, DoCodigo("052101"), 2021y / 3 / 31},
    {18301, DoCodigo("052102"), 2021y / 3 / 31},  {18986, DoCodigo("052103"), 2021y / 3 / 31},
    {18303, DoCodigo("052104"), 2021y / 3 / 31},  {18304, DoCodigo("052105"), 2021y / 3 / 31},
    {18305, DoCodigo("052106"), 2021y / 3 / 31},  {18987, DoCodigo("052107"), 2021y / 3 / 31},
    {18307, DoCodigo("052108"), 2021y / 3 / 31},  {18308, DoCodigo("052109"), 2021y / 3 / 31},
    {18795, DoCodigo("052110"), 2021y / 3 / 31},  {18310, DoCodigo("052111"), 2021y / 3 / 31},
    {18311, DoCodigo("052112"), 2021y / 3 / 31},  {18314, DoCodigo("052115"), 2021y / 3 / 31},
    {18315, DoCodigo("052116"), 2021y / 3 / 31},  {18316, DoCodigo("052117"), 2021y / 3 / 31},
    {18318, DoCodigo("052119"), 2021y / 3 / 31},  {18319, DoCodigo("052120"), 2021y / 3 / 31},
    {18323, DoCodigo("052124"), 2021y / 3 / 31},  {18325, DoCodigo("052126"), 2021y / 3 / 31},
    {18326, DoCodigo("052127"), 2021y / 3 / 31},  {18963, DoCodigo("052131"), 2021y / 3 / 31},
    {18965, DoCodigo("052133"), 2021y / 3 / 31},  {18966, DoCodigo("052134"), 2021y / 3 / 31},
    {18967, DoCodigo("052135"), 2021y / 3 / 31},  {18968, DoCodigo("052136"), 2021y / 3 / 31},
    {18911, DoCodigo("052138"), 2021y / 3 / 31},  {18971, DoCodigo("052141"), 2021y / 3 / 31},
    {74658, DoCodigo("052148"), 2021y / 3 / 31},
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
    for (const FimDeAjuste& ajuste : kDatasFim) AlterarDataFim(conv, ajuste);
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
