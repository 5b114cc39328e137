/*
 * Creates the tax sample of company 2: entries of part A, accounts of part B with their balances,
 * and entries made directly in part B. CriarParteA repeats the code of a part B account without a
 * foreign key to it, which is why it can run first. On PostgreSQL the table of direct entries also
 * gets triggers, but only after its row is in, so that insert does not fire them.
 */
#include "sample/subjects.h"

namespace hublo::sample {
namespace {

constexpr Campo kTipoImposto{"TIPOIMPOSTO", ftFixedChar, 1};
constexpr Campo kContaDaParteB{"CODIGOCONTAB", ftSmallint};
constexpr Data kFimDoAno = 2020y / 12 / 31;

void CriarParteA(TnDMConvBase& conv) {
  NovaTabela(conv, "ECFLCTOPARTEA", {kEmpresa, kEstab, kTipoImposto, kOperacao, kDataLctoFis}, {Dinheiro("VALORLCTO")})
      .Linhas({{2, 1, "I", 42902, kFimDoAno, 1200}})
      .Detalhe("ECFCONTAPARTEB", "FKECFCTAPARTEBLCTOPARTEA", {kContaDaParteB}, {Dinheiro("VALORLCTO")}, Cascade)
      .Linhas({{2, 1, "I", 42902, kFimDoAno, 1, 1200}});
}

// The insert trigger's function has a name of its own, by which 23.2.0 drops it.
void CriarTriggersDeSaldo(TnDMConvBase& conv, const Tabela& lancamento) {
  // The function must exist before the trigger that names it. PostgreSQL ignores what an AFTER row
  // trigger returns, so RETURN NEW has no effect on the row.
  conv.ExecutarSQL(
      "CREATE FUNCTION ecflctopartebsemreflexof() RETURNS trigger LANGUAGE plpgsql AS 'BEGIN RETURN NEW; END;'");
  conv.ExecutarSQL(
      "CREATE TRIGGER ecflctopartebsemreflexoai AFTER INSERT ON ecflctopartebsemreflexo FOR EACH ROW EXECUTE FUNCTION ecflctopartebsemreflexof()");
  lancamento.Trigger("ECFLCTOPARTEBSEMREFLEXOBD", Before, OnDelete)
      .Trigger("ECFLCTOPARTEBSEMREFLEXOBU", Before, OnUpdate)
      .Trigger("ECFLCTOPARTEBSEMREFLEXOAU", After, OnUpdate);
}

void CriarParteB(TnDMConvBase& conv) {
  const Tabela conta = NovaTabela(conv, "ECFIDENTCONTAPARTEB", {kEmpresa, kTipoImposto, kContaDaParteB}, {kDescricao});
  conta.Linhas({{2, "I", 1, "Provisões indedutíveis"}, {2, "I", 2, "Prejuízo fiscal"}});

  // The figures agree with the other tables: 1200 is the part A entry, and 300 is the credit
  // entered directly in part B below.
  conta
      .Detalhe(
          "ECFMOVCONTAPARTEB", "FKECFMOVCONTAPARTEBCONTA", {{"DATASALDO", ftDate}},
          {Dinheiro("VLRCREDPARTEA"), Dinheiro("VLRDEBPARTEA"), Dinheiro("VLRCREDPARTEB"), Dinheiro("VLRDEBPARTEB")})
      .Linhas({{2, "I", 1, kFimDoAno, 0, 1200, 300, 0}});

  const Tabela lancamento = conta.Detalhe("ECFLCTOPARTEBSEMREFLEXO", "FKECFLCTOPARTEBSEMREFLEXOCONTA",
                                          {kDataLctoFis, kSeq}, {{"INDVALORLCTO", ftString, 2}, Dinheiro("VALORLCTO")});
  lancamento.Linhas({{2, "I", 1, kFimDoAno, 1, "CR", 300}});
  if (NoPostgreSQL()) CriarTriggersDeSaldo(conv, lancamento);
}

}  // namespace

void CriarEcf(TnDMConvBase& conv) {
  CriarParteA(conv);
  CriarParteB(conv);
}

}  // namespace hublo::sample
