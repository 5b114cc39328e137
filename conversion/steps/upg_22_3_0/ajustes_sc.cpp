#include "conversion/shared/ajustes.h"
#include "grupos.h"

namespace hublo {
namespace {

constexpr FimDeAjuste kApuracao[] = {
    // operation, SEQ and type, last day, the code as announced
    {15130, TodasAsLinhas, 2021y / 6 / 30, "SC000004"},  {15135, TodasAsLinhas, 2021y / 6 / 30, "SC000005"},
    {56050, TodasAsLinhas, 2021y / 6 / 30, "SC000010"},  {15145, TodasAsLinhas, 2021y / 6 / 30, "SC020002"},
    {15150, TodasAsLinhas, 2021y / 6 / 30, "SC020003"},  {1970, TodasAsLinhas, 2019y / 12 / 31, "SC020051"},
    {57130, TodasAsLinhas, 2021y / 3 / 31, "SC020074"},  {57265, TodasAsLinhas, 2020y / 10 / 31, "SC030004"},
    {1995, TodasAsLinhas, 2021y / 2 / 28, "SC040001"},   {15125, TodasAsLinhas, 2020y / 5 / 31, "SC044001"},
    {1848, TodasAsLinhas, 2020y / 10 / 31, "SC120010"},  {57250, TodasAsLinhas, 2021y / 3 / 31, "SC120015"},
    {1846, TodasAsLinhas, 2021y / 2 / 28, "SC140001"},   {65060, TodasAsLinhas, 2016y / 12 / 31, "SC200001"},
    {65055, TodasAsLinhas, 2016y / 12 / 31, "SC220001"},
};

constexpr FimDeAjuste kDocumento[] = {
    // operation, SEQ and type, last day, the code as announced
    {1952, TodasAsLinhas, 2019y / 12 / 31, "SC10000007"},  {1870, TodasAsLinhas, 2020y / 10 / 31, "SC10000043"},
    {57085, TodasAsLinhas, 2020y / 10 / 31, "SC10000049"}, {1940, TodasAsLinhas, 2020y / 5 / 31, "SC10000053"},
    {1878, TodasAsLinhas, 2020y / 10 / 31, "SC10000077"},  {592, TodasAsLinhas, 2021y / 6 / 30, "SC10010021"},
    {11424, TodasAsLinhas, 2019y / 12 / 31, "SC11000003"}, {57300, TodasAsLinhas, 2020y / 10 / 31, "SC20000002"},
    {11411, TodasAsLinhas, 2020y / 5 / 31, "SC41000002"},  {1365, TodasAsLinhas, 2018y / 1 / 1, "SC41000003"},
    {15030, TodasAsLinhas, 2020y / 5 / 31, "SC50000002"},  {15002, TodasAsLinhas, 2021y / 6 / 30, "SC70000003"},
    {15003, TodasAsLinhas, 2021y / 6 / 30, "SC70000004"},  {15045, TodasAsLinhas, 2021y / 3 / 31, "SC70000011"},
    {11970, TodasAsLinhas, 2021y / 3 / 31, "SC71000002"},
};

constexpr FimDeAjuste kReabertas[] = {
    // operation, SEQ and type, last day, the code as announced
    {57130, TodasAsLinhas, kSemFim, "SC020047"},   {15125, TodasAsLinhas, kSemFim, "SC044001"},
    {1870, TodasAsLinhas, kSemFim, "SC10000043"},  {57085, TodasAsLinhas, kSemFim, "SC10000049"},
    {1878, TodasAsLinhas, kSemFim, "SC10000077"},  {57250, TodasAsLinhas, kSemFim, "SC120015"},
    {100040, TodasAsLinhas, kSemFim, "SC200001"},  {100035, TodasAsLinhas, kSemFim, "SC220001"},
    {1365, TodasAsLinhas, kSemFim, "SC41000003"},  {15045, TodasAsLinhas, kSemFim, "SC7000011"},
    {11970, TodasAsLinhas, kSemFim, "SC71000002"},
};

constexpr FimDeAjuste kLinhas[] = {
    // operation, SEQ and type, last day, the code as announced
    {592, {{1, 1}}, kSemFim, "10010021"},
    {1870, {{1, 2}}, kSemFim, "29999"},
    {1940, {{1, 2}}, 2019y / 12 / 31, "20035"},
    {1952, {{1, 1}}, 2019y / 12 / 31, "10000007"},
    {1952, {{2, 2}}, 2019y / 7 / 1, "29999"},
    {1970, {{1, 2}}, 2019y / 12 / 31, "20051"},
    {1995, {{1, 2}}, kSemFim, "40001"},
    {11411, {{1, 1}}, 2012y / 12 / 31, "41000999"},
    {11411, {{2, 3}}, kSemFim, "109999"},
    {11424, {{1, 3}}, kSemFim, "129999"},
    {11424, {{2, 3}}, 2010y / 12 / 31, "129999"},
    {11424, {{3, 3}}, kSemFim, "120002"},
    {15002, {{1, 1}}, kSemFim, "70000003"},
    {15003, {{1, 1}}, kSemFim, "70000004"},
    {592, {{2, 6}}, kSemFim, "10010021"},
    {1952, {{3, 6}}, 2019y / 12 / 31, "10000007"},
    {11411, {{3, 6}}, kSemFim, "41000999"},
    {15002, {{2, 6}}, kSemFim, "70000003"},
    {15003, {{2, 6}}, kSemFim, "70000004"},
    {11424, {{4, 3}}, 2012y / 12 / 31, "120004"},
    {11424, {{5, 1}}, kSemFim, "11000003"},
    {11411, {{4, 1}}, kSemFim, "41000002"},
    {1878, {{1, 1}}, 2019y / 12 / 31, "10000999"},
    {65055, {{1, 11}}, 2018y / 12 / 31, "240087"},
    {65060, {{1, 11}}, 2018y / 12 / 31, "210087"},
    {65055, {{2, 11}}, kSemFim, "220001"},
    {65060, {{2, 11}}, kSemFim, "200001"},
    {56050, {{1, 2}}, kSemFim, "10"},
    {65055, {{3, 11}}, kSemFim, "230001"},
    {65060, {{3, 11}}, kSemFim, "210001"},
    {1365, {{2, 1}}, kSemFim, "41000003"},
    {100035, {{1, 11}}, 2018y / 12 / 31, "240087"},
    {100035, {{2, 11}}, kSemFim, "220001"},
    {100035, {{3, 11}}, kSemFim, "230001"},
    {100040, {{1, 11}}, 2018y / 12 / 31, "210087"},
    {100040, {{2, 11}}, kSemFim, "200001"},
    {100040, {{3, 11}}, kSemFim, "210001"},
    {1846, {{1, 3}}, kSemFim, "140001"},
    {1848, {{1, 3}}, kSemFim, "120010"},
    {1870, {{2, 1}}, kSemFim, "10000043"},
    {1878, {{2, 1}}, kSemFim, "10000077"},
    {1940, {{2, 1}}, kSemFim, "10000053"},
    {1970, {{2, 1}}, kSemFim, "10000070"},
    {57250, {{1, 3}}, kSemFim, "120015"},
    {57085, {{1, 1}}, kSemFim, "10000049"},
    {57130, {{1, 2}}, kSemFim, "20074"},
    {11970, {{1, 1}}, kSemFim, "71000002"},
    {57265, {{1, 2}}, kSemFim, "30004"},
    {57300, {{1, 1}}, kSemFim, "20000002"},
    {15030, {{1, 1}}, kSemFim, "50000002"},
    {15045, {{1, 1}}, kSemFim, "70000011"},
    {15125, {{1, 15}}, kSemFim, "44001"},
    {15130, {{1, 2}}, kSemFim, "4"},
    {15135, {{1, 2}}, kSemFim, "5"},
    {15145, {{1, 2}}, kSemFim, "20002"},
    {15150, {{1, 2}}, kSemFim, "20003"},
    {1970, {{3, 6}}, kSemFim, "10000070"},
    {1952, {{4, 1}}, kSemFim, "10000007"},
    {1952, {{5, 6}}, kSemFim, "10000007"},
    {1940, {{3, 6}}, kSemFim, "10000053"},
    {15030, {{2, 6}}, kSemFim, "50000002"},
};

}  // namespace

void EncerrarAjustesDeApuracaoSC(TnDMConvBase& conv) {
  AlterarDatasFim(conv, kApuracao);
}

void EncerrarAjustesDeDocumentoSC(TnDMConvBase& conv) {
  AlterarDatasFim(conv, kDocumento);
}

void ReabrirOperacoesSC(TnDMConvBase& conv) {
  AlterarDatasFim(conv, kReabertas, "Alterando data fim do código de ajuste %s ");
}

void DatarLinhasSC(TnDMConvBase& conv) {
  AlterarDatasFim(conv, kLinhas);
}

}  // namespace hublo
