#include "conversion/shared/operacoes.h"
#include "grupos.h"

namespace hublo {
namespace {

constexpr int kGrupoApuracaoRJ = 65;

constexpr FimDeAjuste kDatasFim[] = {
    // operation, SEQ and type, last day
    {36005, {{1, 2}}, 2021y / 10 / 31}, {36055, {{1, 2}}, 2021y / 12 / 31}, {36158, {{1, 2}}, kSemFim},
    {36150, {{1, 2}}, 2021y / 12 / 31}, {36175, {{1, 2}}, 2021y / 10 / 31}, {36250, {{1, 2}}, 2021y / 6 / 30},
    {36495, {{1, 2}}, 2021y / 8 / 31},  {36500, {{1, 2}}, 2021y / 12 / 31}, {36525, {{1, 2}}, 2021y / 10 / 31},
    {36530, {{1, 2}}, 2021y / 10 / 31}, {36600, {{1, 2}}, 2022y / 1 / 31},  {36620, {{1, 3}}, 2022y / 1 / 31},
    {36635, {{1, 3}}, 2021y / 10 / 31}, {36645, {{1, 3}}, 2021y / 8 / 31},  {36655, {{1, 3}}, 2021y / 10 / 31},
    {11477, {{1, 3}}, 2014y / 7 / 31},  {36020, {{1, 2}}, 2020y / 2 / 29},  {36025, {{1, 2}}, 2020y / 2 / 29},
    {36030, {{1, 2}}, 2020y / 2 / 29},
};

constexpr OperacaoDeAjuste kApuracao[] = {
    // operation, adjustment code, first day, description, classification
    {36731, "000079", 2021y / 9 / 1,
     "Complemento de ST - Saída realizada com valor superior ao considerado para retenção da ST ", "Outros Débito"},
    {36159, "010013", 2020y / 11 / 1,
     "Estorno de créditos - Estorno do saldo credor existente na data de início dos efeitos da opção pelo Simples Nacional ",
     "Estorno Crédito"},
    {36161, "010016", 2020y / 11 / 1,
     "Estorno de créditos - Estorno de crédito do documento fiscal de entrada cujo emitente tenha ingressado no Simples Nacional com efeitos anteriores - emissão do documento ",
     "Estorno Crédito"},
    {36162, "020079", 2021y / 9 / 1,
     "Restituição de ICMS-ST - Saída realizada com valor inferior ao considerado para retenção da ST ",
     "Outros Créditos"},
    {36163, "020081", 2021y / 9 / 1,
     "Mercadoria utilizada em processo industrial que tenha sido recebida com imposto retido ", "Outros Créditos"},
    {36164, "020082", 2021y / 9 / 1, "Outros créditos - Decisão Judicial ", "Outros Créditos "},
    {36166, "020083", 2021y / 9 / 1,
     "Outros créditos - Antecipação de pagamento - diferença entre o valor recolhido e o devido ", "Outros Créditos"},
    {36167, "020084", 2021y / 9 / 1,
     "Outros créditos - Crédito do ICMS referente a mercadorias em estoque quando da saída do regime do Simples Nacional ou ultrapassagem do sublimite estadual ",
     "Outros Créditos"},
};

constexpr OperacaoDeAjuste kDocumento[] = {
    // operation, adjustment code, first day, description, classification
    {31269, "10000006", 2021y / 9 / 1, "Outros Créditos - Decisão Judicial", "Outros Créditos"},
    {31309, "20000002", 2021y / 9 / 1, "Estorno de débitos - Decisão Judicial", "Estorno de Débito"},
    {31310, "20008000", 2022y / 2 / 1, "Estornos de débitos - NF3e substituída", "Estorno de Débito"},
    {31946, "70000014", 2022y / 2 / 1,
     "Débitos especiais - ICMS-difal devido na prestação de serviço não vinculada à prestação subsquente - Resolução SEFAZ 253 de 2021",
     "Débito Especial"},
    {31947, "70000015", 2022y / 2 / 1,
     "Débitos especiais - FECP-difal devido na prestação de serviço não vinculada à prestação subsquente - Resolução SEFAZ 253 de 2021",
     "Débito Especial"},
    {31991, "90990002", 2022y / 2 / 1, "Informativo - Suspensão de ST - Lei 9.222/21", "Débito Especial"},
};

}  // namespace

void AtualizarAjustesDeApuracaoRJ(TnDMConvBase& conv) {
  conv.Reconectar();
  EmTransacao(conv, [&] {
    AnunciarDatasFim(conv, kDatasFim);
    CriarOperacoes(conv, {"RJ", kGrupoApuracaoRJ, LancaOutraOpe, kAjusteDaApuracao}, kApuracao,
                   "Criando nova operação fiscal de ajustes ICMS %1:s...");
  });
}

void CriarAjustesDeDocumentoRJ(TnDMConvBase& conv) {
  conv.Reconectar();
  EmTransacao(conv, [&] {
    CriarOperacoes(conv, {"RJ", kGrupoDocumentoRJ, LancaOpeCompl, kAjusteDoDocumento}, kDocumento);
  });
}

}  // namespace hublo
