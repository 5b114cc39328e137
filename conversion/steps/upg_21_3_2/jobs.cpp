#include "conversion/shared/chave_gerada.h"
#include "grupos.h"

namespace hublo {
namespace {

void CriarGeradores(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando sequence GENJOBAGENDA...");
  conv.CriarGENERATOR("GENJOBAGENDA");
  conv.IncProgresso("Criando sequence GENJOBCONFIGURACAO...");
  conv.CriarGENERATOR("GENJOBCONFIGURACAO");
}

void CriarTriggers(TnDMConvBase& conv) {
  conv.IncProgresso("Verificando tipo de conexão...");
  conv.Reconectar();
  conv.IncProgresso("Criando trigger JOBAGENDABI...");
  CriarTriggerDeInsercao(conv, kChaveDaAgenda);
  conv.IncProgresso("Criando trigger JOBCONFIGURACAOBI...");
  CriarTriggerDeInsercao(conv, kChaveDaConfiguracao);
}

void AvancarGeradores(TnDMConvBase& conv) {
  EmTransacao(conv, [&] {
    conv.IncProgresso("Buscando dados para as sequences...");
    const auto maiores = ExecutarSQL(
        "select (select max(CFG.CODIGOJOBCFG) from JOBCONFIGURACAO CFG) CODIGOJOBCFG, (select max(JA.CODIGOJOBAGENDA) from JOBAGENDA JA) CODIGOJOBAGENDA from EMPRESA");
    const auto proximo = [&](const ChaveGerada& chave) {
      return maiores.IsEmpty() ? 0 : VarToIntDef(maiores.First().FieldByName(chave.campo), 0) + 1;
    };
    conv.IncProgresso("Atualizando sequence GENJOBAGENDA...");
    AtualizarSequence("GENJOBAGENDA", proximo(kChaveDaAgenda));
    conv.IncProgresso("Atualizando sequence GENJOBCONFIGURACAO...");
    AtualizarSequence("GENJOBCONFIGURACAO", proximo(kChaveDaConfiguracao));
  });
}

void CriarTabelaDeParametros(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando tabela JOBCONFIGURACAODETPARAM");
  CriarTabela(conv, "JOBCONFIGURACAODETPARAM",
              {{"CODIGOJOB", ftInteger, NotNull},
               {"CODIGOJOBCFG", ftInteger, NotNull},
               {"CODIGOJOBOBJETO", ftInteger, NotNull},
               {"PARAMETRO", ftString, 255, NotNull},
               {"VALOR", ftString, 255, NotNull}},
              "CODIGOJOB, CODIGOJOBCFG, CODIGOJOBOBJETO, PARAMETRO");
  conv.IncProgresso("Criando FKJOBCONFIGDETPARAM na tabela JOBCONFIGURACAODETPARAM");
  conv.CriarCONSTRAINTS("JOBCONFIGURACAODETPARAM", "FKJOBCONFIGDETPARAM", "CODIGOJOB, CODIGOJOBCFG, CODIGOJOBOBJETO",
                        "JOBCONFIGURACAODET", MesmosCampos, Restrict, Restrict);
}

}  // namespace

void ConverterJobs(TnDMConvBase& conv) {
  CriarGeradores(conv);
  CriarTriggers(conv);
  AvancarGeradores(conv);
  CriarTabelaDeParametros(conv);
}

}  // namespace hublo
