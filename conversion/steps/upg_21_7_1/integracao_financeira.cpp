#include "grupos.h"

namespace hublo {
namespace {

struct Nomeado {
  int codigo;
  std::string_view nome;
};

// The payroll events of each group.
constexpr Nomeado kAluguel[] = {{71, "Aluguel"}};
constexpr Nomeado kPensao[] = {
    {830, "Pensão Judicial"}, {831, "Pensao Judicial s/13º Salario"}, {937, "Pensão Vitalicia"}};
constexpr Nomeado kDiarias[] = {{749, "Diarias De Viagem"}, {1160, "Diarias De Viagem"}};
constexpr Nomeado kComissoes[] = {
    {983, "Antecipação de comissões a vencer"},
    {58, "Comissão (2)"},
    {90, "Comissões"},
    {697, "diferença comissão"},
    {740, "difrença DSR COMISSÃO"},
    {899, "DSR COMISSÂO          (2)"},
    {91, "DSR s/Comissões"},
};
constexpr Nomeado kHorasExtras[] = {
    {1227, "Dif Horas extras 30% Diurnas"},
    {1228, "Dif Horas extras 30% Noturnas"},
    {1140, "Dif DSR horas exras de 01.2015 a 02.2016"},
    {75, "Dif. Horas extras"},
    {1139, "Dif Horas extras 70% d. 01.2015. 02.2016"},
    {760, "DSR horas extras comissionados"},
    {508, "DSR s/horas extras comissionadas Noturnas"},
    {1159, "DSR s/ Horas extras Diurnas"},
    {59, "DSR s/ Horas extras Diurnas"},
    {60, "DSR s/ Horas extras Noturnas"},
    {351, "horas extras 100% Comissionados"},
    {751, "horas extras 100% Comissionados"},
    {936, "Horas extras 100% Comissionados Noturnas"},
    {49, "Horas extras 100% Diurnas"},
    {1372, "horas extras 100% Diurnas mês anterior"},
    {50, "Horas extras 100% Noturnas"},
    {1373, "Horas extras 100% Notunas mês Anterior"},
    {756, "horas extras 110% Diurnas"},
    {1150, "Horas extras 120% Noturnas"},
    {47, "Horas extras 120% Diurnas"},
    {753, "Horas extras 50% Comissionados"},
    {35, "Horas extras 50% Diurnas"},
    {1135, "Horas extras 50% Diurnas"},
    {1326, "Horas extras 50% mês Anterior"},
    {36, "Horas extras 50% noturnas"},
    {1362, "Horas extras 50% Noturnas mês anterior"},
    {45, "Horas extras 55% diurnas"},
    {46, "Horas extras 55% Notunas"},
    {709, "Horas extras 60% Comissionadas"},
    {37, "Horas extras 60% Diurnas"},
    {38, "Horas extras 60% Noturnas"},
    {1195, "Horas extras 65% Comissionados"},
    {346, "Horas extras 75% Comissionados"},
    {43, "Horas extras 75% Diurnas"},
    {44, "horas extras 75% noturnas"},
    {507, "Horas extras comissionadas 70% Noturnas"},
    {1293, "Horas extras comissionadas 75% Noturnas"},
    {51, "Horas extras In intinere"},
    {1087, "Horas extras In intinere 100% comissionados Diurnas"},
    {1088, "Horas extras In intinere 70% comissionados Diurnas"},
    {39, "Horas extras 65% Diurnas"},
    {40, "Horas extras 65% Noturnas"},
    {752, "Horas extras 70%"},
    {750, "Horas extras 70% Comissionados"},
    {1141, "horas extras 70% Diurnas"},
    {41, "Horas extras 70% Diurnas"},
    {1369, "horas extras 70% mês anterior"},
    {42, "Horas extras 70% Noturnas"},
};
constexpr Nomeado kValeTransporte[] = {{109, "Auxilio Vale transporte"}, {712, "Quilometragem Rodada"}};
constexpr Nomeado kPlanoDeSaude[] = {
    {1134, "Devolução desconto Mensalidade indevido"},
    {822, "Desconto Unimed"},
    {980, "Desconto Plano de Saude Outros"},
    {979, "Desconto Unimed Adesão"},
    {308, "Desconto Unimed Pro Labore"},
};
constexpr Nomeado kLiquido[] = {{5020, "Liquido de Calculo"}};

constexpr Nomeado kLocador{8276, "Aluguel"};
constexpr Nomeado kEmpregados{8126, "Salários"};

struct Agrupamento {
  Nomeado grupo;
  Nomeado favorecido;
  std::span<const Nomeado> eventos;
  std::string_view nomeDaConta;
};
constexpr std::string_view kContaDoLocal{};

constexpr Agrupamento kAgrupamentos[] = {
    {{1, "Aluguel"}, kLocador, kAluguel, kContaDoLocal},
    {{2, "Pensão Judicial"}, kEmpregados, kPensao, kContaDoLocal},
    {{3, "Diárias de Viagem"}, kEmpregados, kDiarias, "Adicional de Viagens"},
    {{4, "Comissões"}, kEmpregados, kComissoes, "Comissões"},
    {{5, "Horas extras"}, kEmpregados, kHorasExtras, "Horas Extras"},
    {{6, "Vale Transporte"}, kEmpregados, kValeTransporte, "Vale Transporte"},
    {{7, "Desconto Plano Saúde"}, kEmpregados, kPlanoDeSaude, "Plano de Saúde"},
    {{8, "Liquido da folha"}, kEmpregados, kLiquido, "Salários"},
};

struct LocalContabil {
  Nomeado local;
  std::string_view nomeDaConta;
  /// The financial account of each group.
  int contas[std::size(kAgrupamentos)];
};

constexpr LocalContabil kLocais[] = {
    {{10, "SUPORTE EMPRESARIAL/PE"}, "SUPORTE EMPRESARIAL E PE", {757, 757, 522, 491, 695, 490, 487, 453}},
    {{11, "SUPORTE FISCAL"}, "SUPORTE FISCAL", {758, 758, 761, 762, 767, 778, 773, 775}},
    {{12, "SUPORTE FOLHA"}, "SUPORTE FOLHA", {759, 759, 780, 781, 786, 797, 792, 794}},
    {{13, "DESENVOLVIMENTO"}, "DESENVOLVIMENTO", {470, 470, 523, 501, 696, 500, 497, 471}},
    {{14, "VENDAS"}, "VENDAS", {474, 474, 525, 511, 697, 510, 507, 475}},
    {{15, "ADMINISTRAÇÃO"}, "ADMINISTRAÇÃO", {478, 478, 524, 521, 698, 520, 517, 479}},
    {{16, "DIRETORIA"}, "DIRETORIA", {526, 526, 526, 526, 526, 526, 529, 527}},
    {{17, "ANALISE"}, "ANALISE", {700, 700, 701, 702, 707, 716, 712, 683}},
    {{18, "TI"}, "TI", {799, 799, 801, 802, 807, 819, 813, 815}},
    {{19, "MARKETING"}, "VENDAS", {474, 474, 525, 511, 697, 510, 507, 475}},
};

Nomeado ContaDe(const LocalContabil& local, const Agrupamento& agrupamento, std::size_t posicaoDoEvento) {
  constexpr int kContaDaDiretoria = 526;
  constexpr int kLocalDaTi = 18;
  constexpr int kGrupoDeHorasExtras = 5;
  constexpr std::size_t kHorasExtrasProprias = 3;

  // Most of the overtime of IT is booked to the board's account, though not under the board's name.
  if (local.local.codigo == kLocalDaTi && agrupamento.grupo.codigo == kGrupoDeHorasExtras &&
      posicaoDoEvento >= kHorasExtrasProprias) {
    return {kContaDaDiretoria, agrupamento.nomeDaConta};
  }
  const int conta = local.contas[agrupamento.grupo.codigo - 1];
  const bool doLocal = agrupamento.nomeDaConta == kContaDoLocal || conta == kContaDaDiretoria;
  return {conta, doLocal ? local.nomeDaConta : agrupamento.nomeDaConta};
}

void InserirEventos(TnDMConvBase& conv, const LocalContabil& local, const Agrupamento& agrupamento) {
  std::size_t posicao = 0;
  for (const Nomeado& evento : agrupamento.eventos) {
    const Nomeado conta = ContaDe(local, agrupamento, posicao++);
    conv.ExecutarSQL(
        Sql(" INSERT INTO INTEGRACAOFINANCEIRAVISTREL (CODIGOPESSOA, NOMEPESSOA, CODIGOAGRUPAMENTOEVENTO, NOMEAGRUPAMENTOEVENTO, CODIGOEVENTO, NOMEEVENTO, CODIGOCONTAFINANCEIRA, NOMECONTAFINANCEIRA, CODIGOLOCALCONTABIL, NOMELOCALCONTABIL)  VALUES (%s, %s, %s, %s, %s, %s, %s, %s, %s, %s) ",
            agrupamento.favorecido.codigo, agrupamento.favorecido.nome, agrupamento.grupo.codigo,
            agrupamento.grupo.nome, evento.codigo, evento.nome, conta.codigo, conta.nome, local.local.codigo,
            local.local.nome),
        {neKeyViolation});
  }
}

}  // namespace

// Maps each payroll event, at each accounting location, to an account of the financial module.
void CriarIntegracaoFinanceira(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando Tabela INTEGRACAOFINANCEIRAVISTREL...");
  CriarTabela(conv, "INTEGRACAOFINANCEIRAVISTREL",
              {{"CODIGOPESSOA", ftInteger, NotNull},
               {"NOMEPESSOA", ftString, 100, NotNull},
               {"CODIGOAGRUPAMENTOEVENTO", ftInteger, NotNull},
               {"NOMEAGRUPAMENTOEVENTO", ftString, 100, NotNull},
               {"CODIGOEVENTO", ftSmallint, NotNull},
               {"NOMEEVENTO", ftString, 100, NotNull},
               {"CODIGOCONTAFINANCEIRA", ftInteger, NotNull},
               {"NOMECONTAFINANCEIRA", ftString, 100, NotNull},
               {"CODIGOLOCALCONTABIL", ftInteger, NotNull},
               {"NOMELOCALCONTABIL", ftString, 100, NotNull}},
              "CODIGOPESSOA, CODIGOAGRUPAMENTOEVENTO, CODIGOEVENTO, CODIGOCONTAFINANCEIRA, CODIGOLOCALCONTABIL");

  conv.IncProgresso("Inserindo Registros na Tabela INTEGRACAOFINANCEIRAVISTREL...");
  EmTransacao(conv, [&] {
    for (const LocalContabil& local : kLocais) {
      for (const Agrupamento& agrupamento : kAgrupamentos) InserirEventos(conv, local, agrupamento);
    }
  });
}

}  // namespace hublo
