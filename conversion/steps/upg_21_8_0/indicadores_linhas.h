#pragma once

#include <optional>
#include <span>
#include <string_view>

// The lines of the default cost-indicator layouts, and the rules that say what each line adds up.
namespace hublo::indicadores {

enum Acao { Soma = 1, Subtrai = 2 };

struct Regra {
  Acao acao;
  int tipo;
  std::optional<int> tipoPrevidencia = {};
  std::string_view estrutura = {};
  int tipoEvento = 0;
  std::string_view complemento = {};
};

inline constexpr int kTipoEventos = 1;

/// Stands for each of the database's payroll events of this structure and type.
constexpr Regra Eventos(Acao acao, std::string_view estrutura, int tipoEvento, std::string_view complemento = {}) {
  return {
      .acao = acao, .tipo = kTipoEventos, .estrutura = estrutura, .tipoEvento = tipoEvento, .complemento = complemento};
}

/// Stands for an amount that the application works out: a provision, a benefit, a social-security total.
constexpr Regra Total(Acao acao, int tipo, std::optional<int> tipoPrevidencia = {}) {
  return {.acao = acao, .tipo = tipo, .tipoPrevidencia = tipoPrevidencia};
}

// Where the layouts differ in a line, the list is named for the first layout that has it.
inline constexpr Regra kRemuneracaoMensal[] = {Total(Soma, 7, 10),
                                               Eventos(Subtrai, "01.01.08.01", 1),
                                               Eventos(Subtrai, "01.01.08.02", 1),
                                               Eventos(Subtrai, "01.01.09.01", 1),
                                               Eventos(Subtrai, "01.01.09.02", 1),
                                               Eventos(Soma, "01.01.14.01", 2),
                                               Eventos(Soma, "99.02.01.03.002", 4)};
inline constexpr Regra kHorasExtras[] = {Eventos(Soma, "01.01.08.01", 1), Eventos(Soma, "01.01.08.02", 1),
                                         Eventos(Soma, "01.01.09.01", 1), Eventos(Soma, "01.01.09.02", 1)};
inline constexpr Regra kOutrasVerbasSemTributacao[] = {Eventos(Soma, "03.01.51.01", 1)};
inline constexpr Regra kAvisoIndenizado[] = {Eventos(Soma, "05.08.01.01", 1),    Eventos(Soma, "05.08.02.01", 1),
                                             Eventos(Soma, "05.08.07.01", 1),    Eventos(Soma, "05.08.11.01", 1),
                                             Eventos(Soma, "05.08.11.02", 1),    Eventos(Soma, "05.08.11.04", 1),
                                             Eventos(Soma, "05.08.11.05", 1),    Eventos(Soma, "05.08.11.08", 1),
                                             Eventos(Subtrai, "05.09.01.01", 3), Eventos(Subtrai, "05.09.02.01", 3)};
inline constexpr Regra kFgtsMultaRescisoria[] = {Eventos(Soma, "98.01.07", 4)};
inline constexpr Regra kAntecipacaoFimContrato[] = {Eventos(Soma, "05.02.01.01", 1), Eventos(Soma, "05.02.02.01", 1),
                                                    Eventos(Subtrai, "05.03.01.01", 3),
                                                    Eventos(Subtrai, "05.03.02.01", 3)};
inline constexpr Regra kOutrasIndenizacoes[] = {Eventos(Soma, "05.06.01.01", 1)};
inline constexpr Regra kBeneficiosConcedidos[] = {Total(Soma, 10),
                                                  Total(Soma, 11),
                                                  Total(Soma, 12),
                                                  Eventos(Soma, "01.01.11.10", 1),
                                                  Eventos(Subtrai, "01.01.17.02", 3),
                                                  Eventos(Subtrai, "01.01.19.01", 3),
                                                  Eventos(Soma, "97.09.07", 5)};
inline constexpr Regra kRetiradas[] = {Eventos(Soma, "01.01.06.01", 1)};
inline constexpr Regra kPrevidenciaSocial[] = {Total(Soma, 7, 0), Total(Soma, 8, 0), Total(Subtrai, 7, 13),
                                               Total(Subtrai, 7, 14)};
inline constexpr Regra kFgts[] = {Eventos(Soma, "98.01.01", 4)};
inline constexpr Regra kProvisoesFerias[] = {Total(Soma, 3)};
inline constexpr Regra kProvisoesDecimoTerceiro[] = {Total(Soma, 6)};
inline constexpr Regra kFaltas[] = {Eventos(Soma, "02.07.01.01", 3), Eventos(Soma, "02.07.02.01", 3)};
inline constexpr Regra kDemitidos[] = {Eventos(Soma, "97.08.01", 3)};
inline constexpr Regra kEmFerias[] = {Eventos(Soma, "03.01.01.01", 1), Eventos(Soma, "03.01.02.01", 1),
                                      Eventos(Soma, "03.01.07.01", 1), Eventos(Soma, "03.01.13.05", 1)};
inline constexpr Regra kAuxilioDoenca[] = {Eventos(Soma, "02.01.01.01", 5), Eventos(Soma, "02.01.02.01", 5)};
inline constexpr Regra kAtestados[] = {Eventos(Soma, "02.05.01.01", 1)};
inline constexpr Regra kAcidenteTrabalho[] = {Eventos(Soma, "02.02.01.01", 5), Eventos(Soma, "02.02.02.01", 5)};
inline constexpr Regra kRemuneracaoMensalComTerco[] = {Total(Soma, 7, 10),
                                                       Eventos(Subtrai, "01.01.08.01", 1),
                                                       Eventos(Subtrai, "01.01.08.02", 1),
                                                       Eventos(Subtrai, "01.01.09.01", 1),
                                                       Eventos(Soma, "01.01.14.01", 2),
                                                       Eventos(Subtrai, "03.01.50.01", 1),
                                                       Eventos(Soma, "99.02.01.03.002", 4),
                                                       Eventos(Soma, "99.02.01.03.004", 4)};
inline constexpr Regra kHorasExtrasComTerco[] = {Eventos(Soma, "01.01.08.01", 1), Eventos(Soma, "01.01.08.02", 1),
                                                 Eventos(Soma, "01.01.09.01", 1)};
inline constexpr Regra kFeriasIndenizadasComTerco[] = {
    Eventos(Soma, "05.10.01.01", 1), Eventos(Soma, "05.10.02.01", 1), Eventos(Soma, "05.10.11.01", 1),
    Eventos(Soma, "05.10.11.02", 1), Eventos(Soma, "05.10.11.04", 1), Eventos(Soma, "05.10.11.05", 1),
    Eventos(Soma, "05.10.11.08", 1), Eventos(Soma, "05.10.51.01", 1), Eventos(Soma, "05.11.01.01", 1),
    Eventos(Soma, "05.11.02.01", 1), Eventos(Soma, "05.11.07.01", 1), Eventos(Soma, "05.11.08.01", 1),
    Eventos(Soma, "05.11.11.01", 1), Eventos(Soma, "05.11.11.02", 1), Eventos(Soma, "05.11.11.04", 1),
    Eventos(Soma, "05.11.11.05", 1), Eventos(Soma, "05.11.11.08", 1), Eventos(Soma, "05.11.11.09", 1),
    Eventos(Soma, "05.20.01.01", 1), Eventos(Soma, "05.20.02.01", 1)};
inline constexpr Regra kProvisoesTercoFerias[] = {Total(Soma, 5)};
inline constexpr Regra kRemuneracaoMensalSemProvisoes[] = {Total(Soma, 7, 10),
                                                           Eventos(Subtrai, "01.01.08.01", 1),
                                                           Eventos(Subtrai, "01.01.08.02", 1),
                                                           Eventos(Subtrai, "01.01.09.01", 1),
                                                           Eventos(Soma, "01.01.14.01", 2),
                                                           Eventos(Soma, "99.02.01.03.002", 4)};
inline constexpr Regra kFeriasPagas[] = {Eventos(Soma, "03.01.51.01", 1), Eventos(Soma, "03.02.01.01", 1),
                                         Eventos(Soma, "03.02.02.01", 1), Eventos(Soma, "03.02.07.01", 1),
                                         Eventos(Soma, "03.02.08.01", 1), Eventos(Soma, "03.02.09.01", 1),
                                         Eventos(Soma, "03.02.11.01", 1), Eventos(Soma, "03.02.11.06", 1),
                                         Eventos(Soma, "03.02.50.01", 1), Eventos(Soma, "99.02.01.03.004", 4)};
inline constexpr Regra kDecimoTerceiro[] = {
    Eventos(Soma, "04.01.01.01", 1),   Eventos(Soma, "04.01.07.01", 1), Eventos(Soma, "04.01.08.01", 1),
    Eventos(Soma, "04.01.11.01", 1),   Eventos(Soma, "04.01.11.02", 1), Eventos(Soma, "04.01.11.04", 1),
    Eventos(Soma, "04.01.11.06", 1),   Eventos(Soma, "04.02.01.01", 1), Eventos(Soma, "04.02.07.01", 1),
    Eventos(Soma, "04.02.08.01", 1),   Eventos(Soma, "04.02.09.01", 1), Eventos(Soma, "04.02.11.01", 1),
    Eventos(Subtrai, "04.02.99.01", 3)};
inline constexpr Regra kFeriasIndenizadasSemProvisoes[] = {
    Eventos(Soma, "05.10.01.01", 1), Eventos(Soma, "05.10.02.01", 1), Eventos(Soma, "05.10.11.01", 1),
    Eventos(Soma, "05.10.11.02", 1), Eventos(Soma, "05.10.11.04", 1), Eventos(Soma, "05.10.11.05", 1),
    Eventos(Soma, "05.10.11.08", 1), Eventos(Soma, "05.10.50.01", 1), Eventos(Soma, "05.10.51.01", 1),
    Eventos(Soma, "05.11.01.01", 1), Eventos(Soma, "05.11.02.01", 1), Eventos(Soma, "05.11.07.01", 1),
    Eventos(Soma, "05.11.08.01", 1), Eventos(Soma, "05.11.11.01", 1), Eventos(Soma, "05.11.11.02", 1),
    Eventos(Soma, "05.11.11.04", 1), Eventos(Soma, "05.11.11.05", 1), Eventos(Soma, "05.11.11.08", 1),
    Eventos(Soma, "05.11.11.09", 1), Eventos(Soma, "05.11.50.01", 1), Eventos(Soma, "05.20.01.01", 1),
    Eventos(Soma, "05.20.02.01", 1), Eventos(Soma, "05.20.50.01", 1)};
inline constexpr Regra kPrevidenciaSocialSemDeducoes[] = {Total(Soma, 7, 0), Total(Soma, 8, 0)};
inline constexpr Regra kFgtsSemProvisoes[] = {Eventos(Soma, "98.01.01", 4), Eventos(Soma, "98.01.03", 4),
                                              Eventos(Soma, "98.01.04", 4), Eventos(Soma, "98.01.10", 4),
                                              Eventos(Soma, "98.01.11", 4), Eventos(Soma, "98.01.12", 4)};
inline constexpr Regra kRemuneracoes[] = {Eventos(Subtrai, "01.01.08.01", 1), Eventos(Subtrai, "01.01.08.02", 1),
                                          Eventos(Subtrai, "01.01.09.01", 1), Eventos(Subtrai, "01.01.09.02", 1),
                                          Eventos(Soma, "01.01.14.01", 2),    Eventos(Subtrai, "02.07.01.01", 3, "d"),
                                          Eventos(Subtrai, "02.07.01.02", 3), Eventos(Subtrai, "02.07.02.01", 3),
                                          Eventos(Subtrai, "02.07.02.02", 3), Eventos(Soma, "99.02.01.02.015", 4)};
inline constexpr Regra kFgtsCustoMensal[] = {Eventos(Soma, "98.01.01", 4), Eventos(Soma, "98.01.03", 4),
                                             Eventos(Soma, "98.01.04", 4), Eventos(Soma, "98.01.10", 4),
                                             Eventos(Soma, "98.01.11", 4)};
inline constexpr Regra kEmFeriasCustoMensal[] = {Eventos(Soma, "03.01.01.01", 1), Eventos(Soma, "03.01.02.01", 1),
                                                 Eventos(Soma, "03.01.07.01", 1)};
inline constexpr Regra kAtestadosCustoMensal[] = {Eventos(Soma, "02.05.01.01", 1), Eventos(Soma, "02.05.02.01", 1)};

/// The groups of contract types.
enum Grupo { SemGrupo, Empregados, Diretoria, Autonomos };

struct Linha {
  int codigo;
  std::string_view classificacao;
  std::string_view descricao;
  int tipoImpressao;
  int natureza;
  int tipoRetorno;
  int imprimirDetalhe;
  Grupo grupo;
  std::span<const Regra> regras = {};
  int imprimir = 3;
};

// code, level, text, TIPOIMPRESSAO, NATUREZA, TIPORETORNO, IMPRIMIRDETALHE, group, rules, IMPRIMIR
inline constexpr Linha kLinhasComProvisoes[] = {
    {1, "01", "EMPREGADOS", 1, 1, 1, 0, Empregados},
    {2, "01.001", "REMUNERAÇÃO MENSAL", 2, 1, 1, 0, Empregados, kRemuneracaoMensal},
    {3, "01.002", "HORAS EXTRAS", 2, 1, 1, 0, Empregados, kHorasExtras, 1},
    {4, "01.003", "OUTRAS VERBAS SEM TRIBUTAÇÃO", 2, 1, 1, 0, Empregados, kOutrasVerbasSemTributacao},
    {5, "01.004", "INDENIZAÇÕES", 2, 1, 1, 1, Empregados},
    {6, "01.005", "INDENIZAÇÕES COM RESCISÃO", 1, 1, 1, 0, Empregados},
    {7, "01.005.001", "AVISO INDENIZADO", 2, 1, 1, 0, Empregados, kAvisoIndenizado},
    {8, "01.005.002", "FGTS MULTA RESCISÓRIA", 2, 1, 1, 0, Empregados, kFgtsMultaRescisoria},
    {9, "01.005.003", "ANTECIPAÇÃO FIM CONTRATO", 2, 1, 1, 0, Empregados, kAntecipacaoFimContrato},
    {10, "01.005.004", "OUTRAS INDENIZAÇÕES", 2, 1, 1, 0, Empregados, kOutrasIndenizacoes},
    {11, "01.006", "BENEFÍCIOS CONCEDIDOS", 2, 1, 1, 0, Empregados, kBeneficiosConcedidos},
    {12, "02", "DIRETORIAS", 1, 1, 1, 0, Diretoria},
    {13, "02.001", "RETIRADAS", 2, 1, 1, 1, Diretoria, kRetiradas},
    {14, "03", "AUTONOMOS", 1, 1, 1, 0, Autonomos},
    {15, "03.001", "SERVIÇOS GERAIS", 1, 1, 1, 0, Autonomos},
    {16, "05", "PREVIDÊNCIA SOCIAL", 1, 1, 1, 1, SemGrupo, kPrevidenciaSocial},
    {17, "04", "FGTS", 1, 1, 1, 0, SemGrupo, kFgts},
    {18, "06", "PROVISÕES", 1, 1, 1, 0, SemGrupo},
    {19, "06.001", "PROVISÕES FÉRIAS", 2, 1, 1, 0, SemGrupo, kProvisoesFerias},
    {20, "06.002", "PROVISÕES DÉCIMO TERCEIRO", 2, 1, 1, 0, SemGrupo, kProvisoesDecimoTerceiro},
    {21, "07", "QUANTIDADE FUNCIONÁRIOS POR SITUAÇÃO", 1, 3, 4, 0, SemGrupo},
    {22, "07.001", "FALTAS", 2, 3, 3, 0, SemGrupo, kFaltas},
    {23, "07.002", "DEMITIDOS", 2, 3, 4, 0, SemGrupo, kDemitidos},
    {24, "07.003", "FÉRIAS", 2, 3, 3, 0, SemGrupo, kEmFerias},
    {25, "07.004", "AUXILIO DOENÇA", 2, 3, 4, 0, SemGrupo, kAuxilioDoenca},
    {26, "07.006", "ATESTADOS", 2, 3, 4, 0, SemGrupo, kAtestados},
    {27, "07.005", "ACIDENTE TRABALHO", 2, 3, 4, 0, SemGrupo, kAcidenteTrabalho},
};

inline constexpr Linha kLinhasComTerco[] = {
    {28, "01", "EMPREGADOS", 1, 1, 1, 0, Empregados},
    {29, "01.001", "REMUNERAÇÃO MENSAL", 2, 1, 1, 0, Empregados, kRemuneracaoMensalComTerco},
    {30, "01.002", "HORAS EXTRAS", 2, 1, 1, 0, Empregados, kHorasExtrasComTerco},
    {31, "01.003", "OUTRAS VERBAS SEM TRIBUTAÇÃO", 2, 1, 1, 0, Empregados, kOutrasVerbasSemTributacao},
    {32, "01.004", "INDENIZAÇÕES", 2, 1, 1, 1, Empregados},
    {33, "01.005", "INDENIZAÇÕES COM RESCISÃO", 1, 1, 1, 0, Empregados},
    {34, "01.005.001", "AVISO INDENIZADO", 2, 1, 1, 0, Empregados, kAvisoIndenizado},
    {35, "01.005.002", "FGTS MULTA RESCISÓRIA", 2, 1, 1, 0, Empregados, kFgtsMultaRescisoria},
    {36, "01.005.003", "ANTECIPAÇÃO FIM CONTRATO", 2, 1, 1, 0, Empregados, kAntecipacaoFimContrato},
    {37, "01.005.004", "FÉRIAS VENCIDAS/PROPORCIONAIS/INDENIZADAS", 2, 1, 1, 0, Empregados, kFeriasIndenizadasComTerco},
    {38, "01.005.005", "OUTRAS INDENIZAÇÕES", 2, 1, 1, 0, Empregados, kOutrasIndenizacoes},
    {39, "01.006", "BENEFÍCIOS CONCEDIDOS", 2, 1, 1, 0, Empregados, kBeneficiosConcedidos},
    {40, "02", "DIRETORIAS", 1, 1, 1, 0, Diretoria},
    {41, "02.001", "RETIRADAS", 2, 1, 1, 0, Diretoria, kRetiradas},
    {42, "03", "AUTONOMOS", 1, 1, 1, 0, Autonomos},
    {43, "03.001", "SERVIÇOS GERAIS", 1, 1, 1, 0, Autonomos},
    {44, "05", "PREVIDÊNCIA SOCIAL", 1, 1, 1, 1, SemGrupo, kPrevidenciaSocial},
    {45, "04", "FGTS", 2, 1, 1, 0, SemGrupo, kFgts},
    {46, "06", "PROVISÕES", 1, 1, 1, 0, SemGrupo},
    {47, "06.001", "PROVISÕES 1/3 FÉRIAS", 2, 1, 1, 0, SemGrupo, kProvisoesTercoFerias},
    {48, "06.002", "PROVISÕES DÉCIMO TERCEIRO", 2, 1, 1, 0, SemGrupo, kProvisoesDecimoTerceiro},
    {49, "07", "QUANTIDADE FUNCIONÁRIOS POR SITUAÇÃO", 1, 3, 3, 0, SemGrupo},
    {50, "07.001", "FALTAS", 2, 3, 3, 0, SemGrupo, kFaltas},
    {51, "07.002", "DEMITIDOS", 2, 3, 3, 0, SemGrupo, kDemitidos},
    {52, "07.003", "FÉRIAS", 2, 3, 3, 0, SemGrupo, kEmFerias},
    {53, "07.004", "AUXILIO DOENÇA", 2, 3, 3, 0, SemGrupo, kAuxilioDoenca},
    {54, "07.006", "ATESTADOS", 2, 3, 3, 0, SemGrupo, kAtestados},
    {55, "07.005", "ACIDENTE TRABALHO", 2, 3, 3, 0, SemGrupo, kAcidenteTrabalho},
};

inline constexpr Linha kLinhasSemProvisoes[] = {
    {56, "01", "EMPREGADOS", 1, 1, 1, 0, Empregados},
    {57, "01.001", "REMUNERAÇÃO MENSAL", 2, 1, 1, 0, Empregados, kRemuneracaoMensalSemProvisoes},
    {58, "01.002", "HORAS EXTRAS", 2, 1, 1, 0, Empregados, kHorasExtrasComTerco},
    {59, "01.003", "OUTRAS VERBAS SEM TRIBUTAÇÃO", 2, 1, 1, 0, Empregados},
    {60, "01.004", "FÉRIAS", 2, 1, 1, 0, SemGrupo, kFeriasPagas},
    {61, "01.005", "DÉCIMO TERCEIRO", 2, 1, 1, 0, SemGrupo, kDecimoTerceiro},
    {62, "01.006", "INDENIZAÇÕES", 2, 1, 1, 1, Empregados},
    {63, "01.007", "INDENIZAÇÕES COM RESCISÃO", 1, 1, 1, 0, Empregados},
    {64, "01.007.001", "AVISO INDENIZADO", 2, 1, 1, 0, Empregados, kAvisoIndenizado},
    {65, "01.007.002", "FGTS MULTA RESCISÓRIA", 2, 1, 1, 0, Empregados, kFgtsMultaRescisoria},
    {66, "01.007.003", "ANTECIPAÇÃO FIM CONTRATO", 2, 1, 1, 0, Empregados, kAntecipacaoFimContrato},
    {67, "01.007.004", "FÉRIAS VENCIDAS/PROPORCIONAIS/INDENIZADAS", 2, 1, 1, 0, Empregados,
     kFeriasIndenizadasSemProvisoes},
    {68, "01.007.005", "OUTRAS INDENIZAÇÕES", 2, 1, 1, 0, Empregados, kOutrasIndenizacoes},
    {69, "01.008", "BENEFÍCIOS CONCEDIDOS", 2, 1, 1, 0, Empregados, kBeneficiosConcedidos},
    {70, "02", "DIRETORIAS", 1, 1, 1, 0, Diretoria},
    {71, "02.001", "RETIRADAS", 2, 1, 1, 0, Diretoria, kRetiradas},
    {72, "03", "AUTONOMOS", 1, 1, 1, 0, Autonomos},
    {73, "03.001", "SERVIÇOS GERAIS", 1, 1, 1, 0, Autonomos},
    {74, "05", "PREVIDÊNCIA SOCIAL", 1, 1, 1, 1, SemGrupo, kPrevidenciaSocialSemDeducoes},
    {75, "04", "FGTS", 2, 1, 1, 0, SemGrupo, kFgtsSemProvisoes},
    {76, "07", "QUANTIDADE FUNCIONÁRIOS POR SITUAÇÃO", 1, 3, 3, 0, SemGrupo},
    {77, "07.001", "FALTAS", 2, 3, 3, 0, SemGrupo, kFaltas},
    {78, "07.002", "DEMITIDOS", 2, 3, 3, 0, SemGrupo, kDemitidos},
    {79, "07.003", "FÉRIAS", 2, 3, 3, 0, SemGrupo, kEmFerias},
    {80, "07.004", "AUXILIO DOENÇA", 2, 3, 3, 0, SemGrupo, kAuxilioDoenca},
    {81, "07.006", "ATESTADOS", 2, 3, 3, 0, SemGrupo, kAtestados},
    {82, "07.005", "ACIDENTE TRABALHO", 2, 3, 3, 0, SemGrupo, kAcidenteTrabalho},
};

inline constexpr Linha kLinhasCustoMensal[] = {
    {83, "01", "REMUNERAÇÕES", 1, 1, 1, 0, SemGrupo},
    {84, "01.001", "EMPREGADOS/ DIRETORES/AUTONOMOS", 2, 1, 1, 0, SemGrupo, kRemuneracoes},
    {85, "01.002", "HORAS EXTRAS", 2, 1, 1, 0, SemGrupo, kHorasExtras},
    {86, "05", "PREVIDÊNCIA SOCIAL", 1, 1, 1, 1, SemGrupo, kPrevidenciaSocialSemDeducoes},
    {87, "04", "FGTS", 2, 1, 1, 0, SemGrupo, kFgtsCustoMensal},
    {88, "07", "SITUAÇÕES", 1, 3, 3, 0, SemGrupo},
    {89, "07.001", "FALTAS", 2, 3, 3, 0, SemGrupo, kFaltas},
    {90, "07.002", "DEMITIDOS", 2, 3, 3, 0, SemGrupo, kDemitidos},
    {91, "07.003", "FÉRIAS", 2, 3, 3, 0, SemGrupo, kEmFeriasCustoMensal},
    {92, "07.004", "AUXILIO DOENÇA", 2, 3, 3, 0, SemGrupo, kAuxilioDoenca},
    {93, "07.006", "ATESTADOS", 2, 3, 3, 0, SemGrupo, kAtestadosCustoMensal},
    {94, "07.005", "ACIDENTE TRABALHO", 2, 3, 3, 0, SemGrupo, kAcidenteTrabalho},
};

}  // namespace hublo::indicadores
