// Release 21.11.1: a table of its own for the EFD-Reinf event R-2010, and corrections to what 21.11.0 brought.

#include "conversion/contract/step.h"
#include "conversion/shared/anunciadas.h"
#include "conversion/shared/novos_campos.h"
#include "conversion/shared/reinf.h"

namespace hublo {
namespace {

void MoverR2010(TnDMConvBase& conv) {
  MoverDadosReinf(conv, TneReinfEvento::R2010);
}

void CriarCampoTransferidoOuSecundario(TnDMConvBase& conv) {
  AdicionarCampos(conv, "CONTADOR", kCriandoCampo,
                  {{{"TRANSFERIDOOUSECUNDARIO", ftSmallint, NotNull}, Posicao{44}, 0}});
}

// These two were created without the cascade that the other events' tables have.
void RecriarFksDadosReinf(TnDMConvBase& conv) {
  for (const char* tabela : {"ESOCIALDADOSR1000", "ESOCIALDADOSR2060"}) {
    conv.Reconectar();
    conv.IncProgresso(Format("Deletando constraint FK%0:sTRANSACAO da tabela %0:s", tabela));
    conv.DeletarCONSTRAINTS(tabela, Format("FK%sTRANSACAO", tabela));
    conv.IncProgresso(Format("Criando constraint FK%0:sTRANSACAO da tabela %0:s", tabela));
    CriarChaveDaTransacao(conv, tabela, Cascade);
  }
}

void AtualizarPagamento13SalHorista(TnDMConvBase& conv) {
  const auto recodificar = [&](int de, int para) {
    conv.ExecutarSQL(SqlUpdate("SINDCONVENCAO", {{"PAGAMENTO13SALHORISTA", para}}, {{"PAGAMENTO13SALHORISTA", de}}),
                     {neKeyViolation});
  };

  conv.Reconectar();
  conv.IncProgresso("Atualizar Nova Configuração Cálculo 13o. Horista, no Sindicato");
  EmTransacao(conv, [&] {
    recodificar(0, 3);
    recodificar(1, 2);
  });
}

void AtualizarLimiteJobsSimultaneos(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Atualizando quantidade de núcleos físicos...");
  ExecutarEmTransacao(
      conv,
      "UPDATE JOBCONFIGSERVICO SET QTDLIMITEJOBSSIMULTANEO = 1 WHERE (QTDLIMITEJOBSSIMULTANEO IS NULL) OR (QTDLIMITEJOBSSIMULTANEO = 0)",
      {neKeyViolation});
}

void IncluirSeqDebTotalEfdDiferido(TnDMConvBase& conv) {
  const auto incluir = [&](std::string_view tabela, Posicao posicao, std::string_view chave) {
    conv.Reconectar();
    conv.IncProgresso(Format("Deletando PK da tabela %s...", tabela));
    conv.DeletarPRIMARYKEY(tabela);
    conv.Reconectar();
    conv.IncProgresso(Format("Criando o campo SEQDEB na tabela %s...", tabela));
    conv.CriarCampo(tabela, {"SEQDEB", ftSmallint, NotNull}, posicao, SqlPreencher(tabela, "SEQDEB", 0));
    conv.IncProgresso(Format("Criando PK da tabela %s...", tabela));
    conv.CriarPRIMARYKEY(tabela, chave);
  };

  incluir("TOTALEFDDIFERIDOPERANT", Posicao{4}, "CODIGOEMPRESA, DATATOTAL, TIPOIMPOSTO, SEQDEB, SEQ");
  incluir("TOTALEFDDIFERIDOPERANTESTAB", Posicao{5}, "CODIGOEMPRESA, CODIGOESTAB, DATATOTAL, TIPOIMPOSTO, SEQDEB, SEQ");
}

}  // namespace

const Step kStep{
    .anterior = "21.11.0.0",
    .grupos = {MoverR2010, CriarCampoTransferidoOuSecundario, RecriarFksDadosReinf, AtualizarPagamento13SalHorista,
               AtualizarLimiteJobsSimultaneos, IncluirSeqDebTotalEfdDiferido}};

}  // namespace hublo
