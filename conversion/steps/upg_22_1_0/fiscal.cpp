#include "conversion/shared/ajustes.h"
#include "conversion/shared/operacoes.h"
#include "grupos.h"

namespace hublo {
namespace {

void CriarSubApuracaoProdepePE(TnDMConvBase& conv) {
  constexpr Data kInicio = 2018y / 9 / 1;

  conv.Reconectar();
  EmTransacao(conv, [&] {
    CriarOperacoesFis(
        conv, "Inserindo novas operações fiscais - ICMS/PE 5.1.1...",
        {{35760, "Estorno de créditos: sub-apuração Prodepe (transferência de saldo credor para o mês seguinte)",
          kGrupoAjustesPE, LancaOutraOpe, "Estorno de Crédito"},
         {35765, "Outros créditos: sub-apuração Prodepe (transferência de saldo credor do mês anterior)",
          kGrupoAjustesPE, LancaOutraOpe, "Outro Crédito"}});
    CriarAjustesFis(conv, "Inserindo novos ajustes operações fiscais - ICMS/PE 5.1.1...",
                    {{35760, 1, 2, kInicio, kSemFim, "010161", "PE"}, {35765, 1, 2, kInicio, kSemFim, "020160", "PE"}});
  });
}

struct Diferencial {
  CodigoOperacao operacao;
  std::string_view ajuste;
  std::string_view descricao;
};

constexpr Diferencial kDiferenciaisMT[] = {
    {29790, "70000001", "Diferencial de Alíquota - Entrada Ativo Permanente"},
    {29791, "70000002", "Diferencial de Alíquota - Entrada Uso ou Consumo"},
};

void AtualizarDiferencialDeAliquotaMT(TnDMConvBase& conv) {
  constexpr Data kFimDosAnteriores = 2021y / 10 / 31;
  constexpr Data kInicio = 2021y / 11 / 1;

  conv.Reconectar();
  EmTransacao(conv, [&] {
    conv.IncProgresso("Alterando Data Fim da Operação 29875...");
    AlterarDataFim(conv, {29875, TodasAsLinhas, kSemFim});
    conv.IncProgresso("Alterando Descrição da Operação 29875...");
    AlterarDescricaoDaOperacao(
        conv, 29875, "DIFERIMENTO DO ICMS DEVIDO A TÍTULO DE DIFERENCIAL DE ALÍQUOTAS. Art. 41 Anexo VII RICMS/MT");
    for (const CodigoOperacao operacao : {29748, 29749}) {
      AlterarFimDasSequencias(
          conv, Format("Alterando Data Fim da Operação %d Sequências 2 e 3...", operacao),
          {{operacao, DaSequencia(2), kFimDosAnteriores}, {operacao, DaSequencia(3), kFimDosAnteriores}});
    }
    for (const auto& [operacao, ajuste, descricao] : kDiferenciaisMT) {
      CriarOperacoesFis(conv, Format("Inserindo novas operações fiscais - ICMS MT%s...", ajuste),
                        {{operacao, descricao, kGrupoAjustesMT, LancaOpeCompl, "Recolhimentos"}});
    }
    for (const auto& [operacao, ajuste, descricao] : kDiferenciaisMT) {
      CriarAjustesFis(
          conv, Format("Inserindo novos ajustes operações fiscais - ICMS MT%s...", ajuste),
          {{operacao, 1, 1, kInicio, kSemFim, ajuste, "MT"}, {operacao, 2, 6, kInicio, kSemFim, ajuste, "MT"}});
    }
  });
}

struct Sequencia {
  CodigoOperacao operacao;
  int seq;
};

/// Gives each operation a row of type 6 for the code, from 2020 on.
void AcrescentarAjusteSC(TnDMConvBase& conv, std::string_view ajuste, std::initializer_list<Sequencia> sequencias) {
  conv.IncProgresso(Format("Inserindo novos ajustes operações fiscais - ICMS SC%s...", ajuste));
  for (const auto& [operacao, seq] : sequencias) {
    CriarOperacaoFisAjuste(conv, {operacao, seq, 6, 2020y / 1 / 1, kSemFim, ajuste, "SC"});
  }
}

void AcrescentarAjustesSC(TnDMConvBase& conv) {
  conv.Reconectar();
  EmTransacao(conv, [&] { AcrescentarAjusteSC(conv, "40000007", {{15025, 2}}); });
  conv.Reconectar();
  EmTransacao(conv, [&] { AcrescentarAjusteSC(conv, "20000005", {{57305, 2}}); });
  conv.Reconectar();
  EmTransacao(conv, [&] {
    AcrescentarAjusteSC(conv, "10000999", {{1809, 3}, {1810, 2}, {1879, 3}, {1917, 5}, {15240, 2}});
    AcrescentarAjusteSC(conv, "10000069", {{1811, 3}});
  });
}

void CriarCampoTabelaContabilDifalFcp(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando campo CODIGOTABCTBFISDIFALFCP na tabela CFOP...");
  conv.CriarCampo("CFOP", {"CODIGOTABCTBFISDIFALFCP", ftSmallint}, Posicao{51});
}

void EncerrarAjusteAnteriorSC(TnDMConvBase& conv) {
  conv.Reconectar();
  EmTransacao(conv, [&] {
    AlterarFimDasSequencias(conv, "Alterando data fim do código de ajuste 1811",
                            {{1811, DaSequencia(1), 2019y / 12 / 31}});
  });
}

}  // namespace

void ConverterFiscal(TnDMConvBase& conv) {
  CriarSubApuracaoProdepePE(conv);
  AtualizarDiferencialDeAliquotaMT(conv);
  AcrescentarAjustesSC(conv);
  CriarCampoTabelaContabilDifalFcp(conv);
  EncerrarAjusteAnteriorSC(conv);
}

}  // namespace hublo
