// Release 22.12.1: the job that fetches payments from eCAC runs once a month instead of every day.

#include "conversion/contract/step.h"
#include "framework/filtros.h"

namespace hublo {
namespace {

constexpr int kJobDoEcac = 13;
constexpr int kDiaria = 0;
constexpr int kMensal = 2;

void AmpliarValorDosParametros(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Alterando campo VALOR na tabela JOBCONFIGURACAODETPARAM...");
  conv.MudarTipoCampo("JOBCONFIGURACAODETPARAM", "VALOR", ftString, 4000);
}

void CriarOrigemDoLogDaCaptura(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando o campo LOGORIGEM na tabela FILACAPTURAPGTOECAC...");
  conv.CriarCampo("FILACAPTURAPGTOECAC", {"LOGORIGEM", ftString, 255}, Posicao{10});
}

Variant InicioDoMes(const Variant& data) {
  if (data.IsNull()) return Null;
  return data.AsDate().year() / data.AsDate().month() / 1;
}

// A job without a next run is idle, and any date would wake it.
Variant ProximaExecucaoMensal(const Variant& execucao) {
  using namespace std::chrono;
  if (execucao.IsNull()) return Null;
  const auto horario = floor<minutes>(execucao.AsDateTime() - local_days(execucao.AsDate()));
  return DataHora(local_days(InicioDoMes(execucao).AsDate() + months(1)) + horario);
}

/// `linha` is a schedule with one of the configurations that it runs.
void TornarMensal(TConvBlockCommand& bloco, const Registro& linha, std::int64_t parametroDoPeriodo) {
  const auto doJob = [&](std::string_view campo) {
    return Expressao{Format("%s AND %s", ValorParaFiltro(linha, "CODIGOJOB"), ValorParaFiltro(linha, campo))};
  };

  bloco.AddCommand(Sql(
      "UPDATE JOBAGENDA SET PERIODICIDADE = %s, REPETIRMES = '1', REPETIRCADA = 1, ACAOFERIADOFINALSEMANA = 2, DATAINICIAL = %s WHERE %s",
      kMensal, InicioDoMes(linha.FieldByName("DATAINICIAL")), doJob("CODIGOJOBAGENDA")));
  bloco.AddCommand(
      Sql("UPDATE JOBCONFIGURACAODETPARAM SET VALOR = '2' WHERE %s AND CODIGOJOBOBJETO = 1 AND CODIGOJOBPARAMETRO = %s",
          doJob("CODIGOJOBCFG"), parametroDoPeriodo));
  bloco.AddCommand(Sql("UPDATE JOBCONFIGURACAO SET DATAHORAPROXEXEC = %s WHERE %s",
                       ProximaExecucaoMensal(linha.FieldByName("DATAHORAPROXEXEC")), doJob("CODIGOJOBCFG")));
}

void TornarMensaisAsAgendasDiarias() {
  const auto parametros =
      ExecutarSQL(Sql("SELECT CODIGOJOBPARAMETRO FROM JOBPARAMETRO WHERE PARAMETRO = %s", "PPERIDOCOMPETENCIA"));
  const std::int64_t parametroDoPeriodo = VarToIntDef(parametros.First().FieldByName("CODIGOJOBPARAMETRO"), 0);
  if (parametroDoPeriodo <= 0) return;

  const auto diarias = ExecutarSQL(Sql(
      "SELECT JA.CODIGOJOB, JA.CODIGOJOBAGENDA, JC.CODIGOJOBCFG, JC.DATAHORAPROXEXEC, JA.DATAINICIAL FROM JOBAGENDA JA JOIN JOBCONFIGURACAO JC ON JC.CODIGOJOB = JA.CODIGOJOB AND JC.CODIGOJOBAGENDA = JA.CODIGOJOBAGENDA WHERE JA.CODIGOJOB = %s AND JA.PERIODICIDADE = %s ORDER BY 1, 2, 3",
      kJobDoEcac, kDiaria));
  TConvBlockCommand bloco;
  for (const auto& linha : diarias) TornarMensal(bloco, linha, parametroDoPeriodo);
  bloco.ExecutarCommands();
}

void ConverterPeriodicidadeDoEcac(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Atualizando peridicidade de procedimentos do eCaC de Diários para Mensais.");
  try {
    EmTransacao(conv, TornarMensaisAsAgendasDiarias);
  } catch (const std::exception& erro) {
    throw Erro(Format("Erro ao converter periodicidade!\r\n%s", erro.what()));
  }
}

void CriarDataBaseDasExecucoes(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando o campo DATAHORABASE na tabela JOBBUILD...");
  conv.CriarCampo("JOBBUILD", {"DATAHORABASE", ftTimeStamp}, Posicao{18});
}

}  // namespace

const Step kStep{.anterior = "22.12.0.0",
                 .grupos = {AmpliarValorDosParametros, CriarOrigemDoLogDaCaptura, ConverterPeriodicidadeDoEcac,
                            CriarDataBaseDasExecucoes}};

}  // namespace hublo
