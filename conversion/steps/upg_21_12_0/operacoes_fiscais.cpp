#include "conversion/shared/operacoes.h"
#include "grupos.h"

namespace hublo {
namespace {

void CriarDebitoEspecialES(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando Operação fiscal 48448");
  EmTransacao(conv, [&] {
    CriarOperacaoFis(
        conv,
        {48448,
         "DÉBITO ESPECIAL: a recolher ou recolhido extra-apuração, adicional decorrente do art. 4º da Lei 10.630\t",
         kGrupoAjustesES, LancaOutraOpe, "DÉBITO ESPECIAL"});
    CriarOperacaoFisAjuste(conv, {48448, 1, 2, 2020y / 6 / 1, kSemFim, "050505", "ES"});
  });
}

constexpr OperacaoFis kOperacoesTexteis[] = {
    // code, description, group, where it is entered, classification
    {57336,
     "SC020090 - Crédito Presumido - Fabricante. Na saída de Artigos têxteis, de vestuário e de artefatos de couro e seus acessórios",
     kGrupoDcipSC, LancaOutraOpe, "DCIP T3 74"},
    {15242,
     "SC90000004 - Operação de entrada de item utilizado no ciclo de produção dos artigos beneficiados pelo TTD 372 (inciso XXXIX do art. 15 do Anexo 2 do RICMS/SC-01)",
     kGrupoAjustesSC, LancaOpeCompl},
    {15243,
     "SC90000005 - Operação de saída beneficiada pelo TTD 372 (inciso XXXIX do art. 15 do Anexo 2 do RICMS/SC-01)",
     kGrupoAjustesSC, LancaOpeCompl},
};

void CriarBeneficioTextilSC(TnDMConvBase& conv) {
  constexpr Data kInicio = 2021y / 11 / 1;
  constexpr Data kFimDosAnteriores = 2021y / 11 / 30;

  conv.Reconectar();
  conv.IncProgresso("Criando Operações fiscais");
  EmTransacao(conv, [&] {
    for (const OperacaoFis& operacao : kOperacoesTexteis) {
      CriarOperacoesFis(conv, Format("Criando Operação fiscal %d", operacao.codigo), {operacao});
    }
    CriarAjustesFis(conv, "Criando Operação fiscal de ajuste 57336", {{57336, 1, 2, kInicio, kSemFim, "020090", "SC"}});
    CriarAjustesFis(
        conv, "Criando Operação fiscal de ajuste 15242",
        {{15242, 1, 1, kInicio, kSemFim, "90000004", "SC"}, {15242, 2, 6, kInicio, kSemFim, "90000004", "SC"}});
    CriarAjustesFis(
        conv, "Criando Operação fiscal de ajuste 15243",
        {{15243, 1, 1, kInicio, kSemFim, "90000005", "SC"}, {15243, 2, 6, kInicio, kSemFim, "90000005", "SC"}});
    AlterarFimDasSequencias(conv, "Alterando Operação fiscal de ajuste 1868",
                            {{1868, DaSequencia(2), kFimDosAnteriores}});
    AlterarFimDasSequencias(conv, "Alterando Operação fiscal de ajuste 15216",
                            {{15216, DaSequencia(1), kFimDosAnteriores}, {15216, DaSequencia(2), kFimDosAnteriores}});
  });
}

}  // namespace

void ConverterOperacoesFiscais(TnDMConvBase& conv) {
  CriarDebitoEspecialES(conv);
  CriarBeneficioTextilSC(conv);
}

}  // namespace hublo
