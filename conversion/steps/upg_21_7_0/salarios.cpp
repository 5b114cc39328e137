#include "conversion/shared/novos_campos.h"
#include "conversion/shared/visao_funcionario.h"
#include "grupos.h"

namespace hublo {
namespace {

constexpr std::string_view kChaveDoSalario = "CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQ";

/// A change of salary has an effective date only when its reason is an agreement, a convention, a law or a ruling.
std::string SqlDataEfeito(std::string_view tabela) {
  return Format(
      "update %0:s set DATAEFEITO = case when (select count(m.codigomotivo) from motivo m"
      " where m.CODIGOMOTIVO = %0:s.codigomotivo and m.TIPOALTERACAO in(1, 2, 3, 4)) > 0 then DATAINICIAL else null end",
      tabela);
}

void CriarDataEfeito(TnDMConvBase& conv, std::string_view tabela, Posicao posicao) {
  conv.IncProgresso(Format("Criando campo DATAEFEITO na tabela %s", tabela));
  conv.CriarCampo(tabela, {"DATAEFEITO", ftDate}, posicao, SqlDataEfeito(tabela));
}

/// Until now a date had only one salary, which becomes its first.
void CriarSequencia(TnDMConvBase& conv, std::string_view tabela, std::string_view campo, Posicao posicao) {
  AdicionarCampos(conv, tabela, "Criando campo %s na tabela %s", {{{campo, ftSmallint, NotNull}, posicao, 1}});
}

/// A foreign key to FUNCSALARIO.
struct Referencia {
  std::string_view tabela;
  std::string_view nome;
  std::string_view campoDaData;
  TnCONSTRAINTAction aoExcluir;
  TnCONSTRAINTAction aoAlterar;
};
constexpr Referencia kDoHistorico{"HISTCALCULOMENSAL", "FKHISTCALCULOMENSALFUNCSAL", "DATASALARIO", Restrict, Restrict};
constexpr Referencia kDoCalculo{"FUNCPERCALCULO", "FKFUNCPERCALCULOFUNCSALARIO", "DATASALARIO", NoAction, Restrict};
constexpr Referencia kDoProfessor{"FUNCSALARIOPROF", "FKFUNCSALARIOPROFFUNCSALARIO", "DATAINICIAL", Cascade, Cascade};

void NumerarSalarios(TnDMConvBase& conv) {
  conv.Reconectar();
  CriarSequencia(conv, "FUNCSALARIO", "SEQ", Posicao{14});
  CriarDataEfeito(conv, "FUNCSALARIO", Posicao{15});
  CriarSequencia(conv, "HISTCALCULOMENSAL", "SEQFUNCSALARIO", Posicao{30});
  CriarSequencia(conv, "FUNCPERCALCULO", "SEQFUNCSALARIO", Posicao{31});
  CriarSequencia(conv, "FUNCSALARIOPROF", "SEQFUNCSALARIO", Posicao{5});
}

void RefazerChavesDoSalario(TnDMConvBase& conv) {
  for (const Referencia& referencia : {kDoHistorico, kDoCalculo, kDoProfessor}) {
    conv.IncProgresso(Format("Excluindo constraint %s", referencia.nome));
    conv.DeletarCONSTRAINTS(referencia.tabela, referencia.nome);
  }

  conv.IncProgresso("Excluindo PK PKFUNCSALARIO");
  conv.Reconectar();
  conv.DeletarPRIMARYKEY("FUNCSALARIO");
  conv.Reconectar();
  conv.IncProgresso("Criando PK PKFUNCSALARIO");
  conv.CriarPRIMARYKEY("FUNCSALARIO", kChaveDoSalario);
  conv.Reconectar();

  conv.IncProgresso("Excluindo PK PKFUNCSALARIOPROF");
  conv.DeletarPRIMARYKEY("FUNCSALARIOPROF");
  conv.Reconectar();
  conv.CriarPRIMARYKEY("FUNCSALARIOPROF",
                       "CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQFUNCSALARIO, CODIGOPROFTIPOAULA");
  conv.Reconectar();

  for (const auto& [tabela, nome, campoDaData, aoExcluir, aoAlterar] : {kDoCalculo, kDoProfessor, kDoHistorico}) {
    conv.IncProgresso(Format("Criando constraint %s", nome));
    conv.CriarCONSTRAINTS(tabela, nome, Format("CODIGOEMPRESA, CODIGOFUNCCONTR, %s, SEQFUNCSALARIO", campoDaData),
                          "FUNCSALARIO", kChaveDoSalario, aoExcluir, aoAlterar);
  }
}

void CriarOpcaoDeHistoricoNasRescisoes(TnDMConvBase& conv) {
  const auto criar = [&](std::string_view tabela, Posicao posicao) {
    conv.IncProgresso(Format("Criando Campo CONSIDERARHISTSAL na Tabela %s", tabela));
    conv.CriarCampo(tabela, {"CONSIDERARHISTSAL", ftSmallint}, posicao,
                    Format("update %s set CONSIDERARHISTSAL = 0 where TIPORESCISAO = 5", tabela));
  };
  conv.Reconectar();
  criar("RESCISAO", Posicao{100});
  criar("RESCISAOREINT", Posicao{97});
  criar("RESCISAOSIMUL", Posicao{100});
}

void RecriarVisaoFuncionario(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Deletando Visão FUNCIONARIO");
  conv.DeletarVisao("FUNCIONARIO");
  conv.IncProgresso("Recriando visão FUNCIONARIO");
  conv.CriarVisao("FUNCIONARIO", SelectFuncionario("21.7.0"));
}

void NumerarReajustes(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Deletando PK da tabela REAJUSTESALCONF");
  conv.DeletarPRIMARYKEY("REAJUSTESALCONF");
  CriarDataEfeito(conv, "REAJUSTESALCONF", Posicao{19});
  CriarSequencia(conv, "REAJUSTESALCONF", "SEQFUNCSALARIO", Posicao{18});
  conv.IncProgresso("Criando PK na tabela REAJUSTESALCONF");
  conv.CriarPRIMARYKEY("REAJUSTESALCONF", "CODIGOREAJUSTESALCONF, CODIGOEMPRESA, CODIGOFUNCCONTR, SEQFUNCSALARIO");
}

}  // namespace

void ConverterSalarios(TnDMConvBase& conv) {
  NumerarSalarios(conv);
  RefazerChavesDoSalario(conv);
  CriarOpcaoDeHistoricoNasRescisoes(conv);
  RecriarVisaoFuncionario(conv);
  NumerarReajustes(conv);
}

}  // namespace hublo
