#include "conversion/shared/ajustes_encerrados.h"
#include "conversion/shared/anunciadas.h"
#include "conversion/shared/novos_campos.h"
#include "grupos.h"

namespace hublo {
namespace {

// The Federal District's Law 5.005, and one code of tax substitution.
void AlterarDataFimAjustes1(TnDMConvBase& conv) {
  std::vector<FimDeAjuste> ajustes;
  for (const CodigoOperacao operacao : kOperacoesDaLei5005)
    ajustes.push_back({operacao, {{1, 7}}, kFimDosCodigosDaLei5005});
  ajustes.push_back({11925, {{1, 3}}, 2019y / 5 / 31});
  AlterarDatasFim(conv, ajustes);
}

// Bahia.
void AlterarDataFimAjustes2(TnDMConvBase& conv) {
  constexpr FimDeAjuste kAjustes[] = {
      // operation, SEQ and type, last day
      {32150, {{1, 2}}, 2014y / 12 / 31},
      {32330, {{1, 2}}, 2014y / 12 / 31},
      {32335, {{1, 2}}, 2014y / 12 / 31},
  };
  AlterarDatasFim(conv, kAjustes);
}

// Paraná.
void AlterarDataFimAjustes3(TnDMConvBase& conv) {
  constexpr FimDeAjuste kAjustes[] = {
      // operation, SEQ and type, last day
      {66060, {{1, 2}}, 2015y / 12 / 31}, {62117, {{1, 7}}, 2019y / 9 / 9}, {62165, {{1, 7}}, 2019y / 9 / 9},
      {62228, {{1, 7}}, 2019y / 9 / 9},   {62294, {{1, 7}}, 2019y / 9 / 9},
  };
  AlterarDatasFim(conv, kAjustes);
}

void CriarCampoValorServNaoTribC500(TnDMConvBase& conv) {
  const auto criar = [&](std::string_view tabela, Posicao posicao) {
    AdicionarCampos(conv, tabela, kCriandoCampo, {{{"VALORSERVNAOTRIB", ftFMTBcd, 14, 2, NotNull}, posicao, 0}});
  };

  criar("LCTOFISENTSPEDC500", Posicao{11});
  criar("LCTOFISSAISPEDC500", Posicao{12});
}

// Everything that AlterarDataFimAjustes has just closed, except operation 28237.
void ReabrirDataFimAjustes(TnDMConvBase& conv) {
  constexpr FimDeAjuste kAjustes[] = {
      // operation, SEQ and type, last day
      {23147, {{1, 2}}, kSemFim},  {23163, {{1, 2}}, kSemFim},   {28016, {{1, 2}}, kSemFim},
      {28017, {{1, 2}}, kSemFim},  {28140, {{1, 2}}, kSemFim},   {28196, {{1, 1}}, kSemFim},
      {28196, {{2, 6}}, kSemFim},  {28217, {{1, 1}}, kSemFim},   {28217, {{2, 6}}, kSemFim},
      {28241, {{1, 1}}, kSemFim},  {28241, {{2, 6}}, kSemFim},   {28246, {{1, 1}}, kSemFim},
      {28246, {{2, 6}}, kSemFim},  {28252, {{1, 1}}, kSemFim},   {28252, {{2, 6}}, kSemFim},
      {28253, {{1, 1}}, kSemFim},  {28253, {{2, 6}}, kSemFim},   {28460, {{1, 7}}, kSemFim},
      {28465, {{1, 7}}, kSemFim},  {28470, {{1, 7}}, kSemFim},   {65055, {{3, 11}}, kSemFim},
      {65060, {{3, 11}}, kSemFim}, {100035, {{3, 11}}, kSemFim}, {100040, {{3, 11}}, kSemFim},
  };
  AlterarDatasFim(conv, kAjustes);
}

// São Paulo.
void AlterarDataFimAjustes5(TnDMConvBase& conv) {
  constexpr FimDeAjuste kAjustes[] = {
      // operation, SEQ and type, last day
      {17170, {{2, 2}}, 2019y / 9 / 30},  {17724, {{1, 2}}, kSemFim},         {49595, {{1, 2}}, kSemFim},
      {17622, {{1, 2}}, 2018y / 12 / 31}, {17624, {{1, 2}}, 2018y / 12 / 31}, {17545, {{2, 2}}, 2019y / 9 / 30},
      {17318, {{1, 1}}, 2018y / 12 / 31}, {17318, {{2, 6}}, 2018y / 12 / 31}, {49575, {{1, 1}}, 2018y / 12 / 31},
      {49575, {{2, 6}}, 2018y / 12 / 31}, {17323, {{1, 1}}, 2018y / 12 / 31}, {17323, {{2, 6}}, 2018y / 12 / 31},
      {49580, {{1, 1}}, 2018y / 12 / 31}, {49580, {{2, 6}}, 2018y / 12 / 31}, {17328, {{1, 1}}, 2020y / 6 / 30},
      {17328, {{2, 6}}, 2020y / 6 / 30},  {49565, {{1, 1}}, 2020y / 6 / 30},  {49565, {{2, 6}}, 2020y / 6 / 30},
      {17233, {{1, 1}}, 2020y / 6 / 30},  {17233, {{2, 6}}, 2020y / 6 / 30},  {11710, {{1, 1}}, 2020y / 6 / 30},
      {11710, {{2, 6}}, 2020y / 6 / 30},  {49570, {{1, 1}}, 2020y / 6 / 30},  {49570, {{2, 6}}, 2020y / 6 / 30},
      {11725, {{1, 1}}, 2020y / 6 / 30},  {11725, {{2, 6}}, 2020y / 6 / 30},  {49585, {{1, 1}}, 2018y / 12 / 31},
      {49590, {{1, 1}}, 2018y / 12 / 31},
  };
  AlterarDatasFim(conv, kAjustes);
}

}  // namespace

void ConverterFiscal(TnDMConvBase& conv) {
  AlterarDataFimAjustes1(conv);
  AlterarDataFimAjustes2(conv);
  CriarOperacoesFisAjustesBA(conv);
  AlterarDataFimAjustes3(conv);
  CriarCampoValorServNaoTribC500(conv);
  AlterarDataFimAjustes(conv);
  ReabrirDataFimAjustes(conv);
  AlterarDataFimAjustes5(conv);
}

}  // namespace hublo
