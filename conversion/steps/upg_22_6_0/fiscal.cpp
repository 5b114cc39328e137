#include "conversion/shared/anunciadas.h"
#include "conversion/shared/novos_campos.h"
#include "conversion/shared/operacoes.h"
#include "grupos.h"

namespace hublo {
namespace {

void CriarOpcaoDeDuplicarPessoa(TnDMConvBase& conv) {
  AdicionarCampos(conv, "OPCAOSISTEMA", kCriandoCampo,
                  {{{"PERMITEDUPLICARPESSOA", ftFixedChar, 1, NotNull}, Posicao{110}, 0}});
}

constexpr OperacaoDeAjuste kCreditosDoDocumento[] = {
    // operation, adjustment code, first day, description, classification
    {57339, "10000099", 2022y / 5 / 1, "Crédito por Aquisição de Empresa do Simples Nacional – LC 123/06, art. 23",
     "DCIP T2 92"},
    {57340, "10000100", 2022y / 5 / 1,
     "Crédito Presumido por Aquisição em Operação Interna de Empresa do Simples Nacional - An.2, art. 15, XXVI",
     "DCIP T3 139"},
    {57341, "10000101", 2022y / 5 / 1,
     "Estabelecimento Industrial na Entrada de Chapas Finas a Frio, Zincadas e Aço Inox - Anexo 2, Art. 18, §§ 5º e 6º - Exige Regime Especial",
     "DCIP T3 140"},
    {57342, "10000102", 2022y / 5 / 1,
     "Estabelecimento Industrial na Entrada de Chapas Finas a Frio, Zincadas e Aço Inox - Anexo 2, Art. 18, §§ 8º a 12 - Exige Regime Especial",
     "DCIP T3 141"},
    {57343, "10000103", 2022y / 5 / 1,
     "Estabelecimento Industrial na Entrada de Chapas Finas a Frio, Zincadas e Aço Inox - Anexo 2, Art. 18, § 2º - Exige Regime Especial",
     "DCIP T3 142"},
    {57344, "10000104", 2022y / 5 / 1,
     "Saídas de hadoque, bacalhau, congrio, merluza, pirarucu e salmão – Anexo 2, art. 21, § 4º, I – Exige Regime Especial",
     "DCIP T3 143"},
    {57345, "10000019", 2022y / 5 / 1,
     "Crédito presumido nas saídas de peixes, crustáceos ou moluscos, Exceto Saídas Referidas no Inciso I, § 4º com regime especial - Anexo 2, Art. 21, VI",
     "DCIP T3 145"},
    {57346, "10000033", 2022y / 4 / 1,
     "Crédito presumido na saída de artigos têxteis, de vestuário, artefatos de couro e seus acessórios promovidas por estabelecimento industrial.",
     "DCIP T3 136"},
};
constexpr OperacaoDeAjuste kCreditoDaApuracao[] = {
    {57347, "020027", 2022y / 5 / 1,
     "Exclusivo da CELESC - Aplicação em Programas e Projetos de Ampliação Acesso Energia Elétrica Anexo 2, Art. 15, XV",
     "DCIP T3 144"},
};
constexpr OperacaoDeAjuste kRegimesEspeciais[] = {
    {57348, "10000047", 2022y / 4 / 1,
     "Crédito Presumido - Beneficiário Regime Especial. Lei 10297/96, Art.43. Na saída subsequente de mercadoria, nas hipóteses dos TTDs 409, 410 ou 411",
     "DCIP T3 137"},
    {57349, "10000066", 2022y / 4 / 1,
     "Crédito Presumido - Remetente. Na operação interestadual de venda a consumidor realizada por internet ou telemarketing",
     "DCIP T3 138"},
    {57350, "20000003", 2022y / 4 / 1,
     "Estorno do débito relativo a saída subsequente de mercadorias em operações alcançadas pelo TTD dos benefícios 409, 410 ou 411",
     "DCIP T4 25"},
    {57351, "10000048", 2020y / 1 / 1, "Crédito Presumido - Lei 10297/96, Art. 43. Nas hipóteses do TTD 425",
     "DCIP T3 146"},
};

constexpr FimDeAjuste kSubstituidos[] = {
    // operation, SEQ and type, last day
    {57095, {{1, 1}}, 2022y / 3 / 31}, {57076, {{1, 1}}, 2022y / 3 / 31}, {57280, {{1, 1}}, 2022y / 3 / 31},
    {1881, {{1, 1}}, 2022y / 3 / 31},  {1881, {{2, 6}}, 2022y / 3 / 31},  {1966, {{1, 1}}, 2022y / 4 / 30},
    {1966, {{3, 6}}, 2022y / 4 / 30},  {57060, {{1, 2}}, 2022y / 4 / 30}, {1953, {{1, 2}}, 2022y / 5 / 31},
    {1960, {{1, 2}}, 2022y / 5 / 31},  {57070, {{1, 1}}, 2022y / 5 / 31}, {1812, {{2, 1}}, 2022y / 5 / 31},
    {533, {{1, 1}}, 2022y / 5 / 31},   {533, {{2, 6}}, 2022y / 5 / 31},   {1959, {{1, 1}}, 2022y / 5 / 31},
    {1959, {{3, 6}}, 2022y / 5 / 31},
};

void TrocarOperacoesDoFundoSocial(TnDMConvBase& conv) {
  constexpr ModeloDeOperacao kDoDocumento{"SC", kGrupoDcipSC, LancaOpeCompl, kAjusteDoDocumento};

  conv.Reconectar();
  conv.IncProgresso("Inclusão de código de operação fiscal - ICMS/SC - DCIP Apuração do Fundo Social e FUMDES");
  EmTransacao(conv, [&] {
    CriarOperacoes(conv, kDoDocumento, kCreditosDoDocumento, SemAnuncio);
    CriarOperacoes(conv, {"SC", kGrupoDcipSC, LancaOpeCompl | LancaOutraOpe, kAjusteDaApuracao}, kCreditoDaApuracao,
                   SemAnuncio);
    CriarOperacoes(conv, kDoDocumento, kRegimesEspeciais, SemAnuncio);
    conv.IncProgresso(
        "Alteração de data fim de código de operação fiscal - ICMS/SC - DCIP Apuração do Fundo Social e FUMDES");
    for (const FimDeAjuste& ajuste : kSubstituidos) AlterarDataFim(conv, ajuste);
  });
}

}  // namespace

void ConverterFiscal(TnDMConvBase& conv) {
  CriarOpcaoDeDuplicarPessoa(conv);
  TrocarOperacoesDoFundoSocial(conv);
}

}  // namespace hublo
