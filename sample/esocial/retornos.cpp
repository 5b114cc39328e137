/*
 * Creates the totals returned by eSocial as trees of tables linked by cascading foreign keys.
 * CriarRecibos must run first: it stores the receipt of each event, and Retorno ties the head of
 * each tree to its receipt. Below a head, each table extends its parent's key by one sequence
 * number, down to the amounts. The receipts in turn need transactions 1 and 2 of company 1 to be
 * in ESOCIALTRANSACAO already.
 */
#include "sample/subjects.h"

namespace hublo::sample {
namespace {

// The totals that the government answers a transaction with. A work site whose code begins with "ESOCIAL", in any
// case, is a leftover that 22.8.1 removes with everything below it.
constexpr Campo kIdEvento{"IDEVENTO", ftString, 36};
constexpr Campo kSeqEvento{"SEQEVENTO", ftInteger};
constexpr Campo kSeqEstabLot{"SEQESTABLOT", ftInteger};
constexpr Campo kLotacao{"CODLOTACAO", ftString, 30};
constexpr Campo kPeriodo{"PERREF", ftDate};
constexpr Campo kValor = Dinheiro("VALOR");
// PERREF is a date column, so the month is given as its first day.
constexpr Data kDezembro = 2020y / 12 / 1;

void CriarRecibos(TnDMConvBase& conv) {
  // Transaction 1 holds the events S-5001 to S-5003 and transaction 2 the events S-5011 to S-5013.
  // The heads created later must repeat the same transaction, event and ID.
  NovaTabela(conv, "ESOCIALEVENTORETORNO", {kEmpresa, kTransacao, kEventoESocial, kIdEvento})
      .Refere("FKEVENTORETORNOTRANSACAO", "CODIGOEMPRESA, CODIGOESOCIALTRANSACAO", "ESOCIALTRANSACAO", MesmosCampos,
              Cascade)
      .Linhas({{1, 1, "S-5001", "ID1"},
               {1, 1, "S-5002", "ID2"},
               {1, 1, "S-5003", "ID3"},
               {1, 2, "S-5011", "ID4"},
               {1, 2, "S-5012", "ID5"},
               {1, 2, "S-5013", "ID6"}});
}

/// The head of one kind of return, such as ESOCIALEVENTORETORNO5001.
Tabela Retorno(TnDMConvBase& conv, std::string_view nome) {
  // IDEVENTO is outside the head's key but inside the foreign key, because the receipt's key has
  // all four columns. The head {1, 1, "S-5001", "ID1"} is therefore accepted only if that very
  // receipt exists, and a transaction has at most one head per event in each table.
  return NovaTabela(conv, nome, {kEmpresa, kTransacao, kEventoESocial},
                    {kIdEvento, {"TPINSC", ftSmallint}, {"NRINSC", ftString, 15}})
      .Refere(Format("FK%s", nome), "CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, IDEVENTO", "ESOCIALEVENTORETORNO",
              MesmosCampos, Cascade);
}

// Both work sites hold 2350, so the event adds up to 4700 with the leftover site ESOCIAL001 and to
// 2350 without it.
void CriarContribuicoesDoTrabalhador(TnDMConvBase& conv) {
  Retorno(conv, "ESOCIALEVENTORETORNO5001")
      .Linhas({{1, 1, "S-5001", "ID1"}})
      .Detalhe("ESOCIALRET5001IDEESTABLOT", "FKESOCIALRET5001IDEESTABLOT", {kSeqEstabLot}, {kLotacao}, Cascade)
      .Linhas({{1, 1, "S-5001", 1, "001"}, {1, 1, "S-5001", 2, "ESOCIAL001"}})
      .Detalhe("ESOCIALRET5001INFOCATEGINCID", "FKESOCIALRET5001INFOCATEGINCID", {kSeqEvento}, {kValor}, Cascade)
      .Linhas({{1, 1, "S-5001", 1, 1, 2350}, {1, 1, "S-5001", 2, 1, 2350}});
}

void CriarImpostoDeRenda(TnDMConvBase& conv) {
  Retorno(conv, "ESOCIALEVENTORETORNO5002").Linhas({{1, 1, "S-5002", "ID2"}});
  Retorno(conv, "ESOCIALEVENTORETORNO5012").Linhas({{1, 2, "S-5012", "ID5"}});
}

void CriarFgtsDoTrabalhador(TnDMConvBase& conv) {
  // The handle kept is the last table of the chain, ESOCIALRET5003INFOTRABFGTS, and not the head;
  // the branches below hang on it. The leftover site is spelled eSocial001 here, so it is found
  // only if case is ignored.
  const Tabela trabalhador =
      Retorno(conv, "ESOCIALEVENTORETORNO5003")
          .Linhas({{1, 1, "S-5003", "ID3"}})
          .Detalhe("ESOCIALRET5003IDEESTABLOT", "FKESOCIALRET5003IDEESTABLOT", {kSeqEstabLot}, {kLotacao}, Cascade)
          .Linhas({{1, 1, "S-5003", 1, "001"}, {1, 1, "S-5003", 2, "eSocial001"}})
          .Detalhe("ESOCIALRET5003INFOTRABFGTS", "FKESOCIALRET5003INFOTRABFGTS", {{"SEQINFOTRABFGTS", ftInteger}}, {},
                   Cascade)
          .Linhas({{1, 1, "S-5003", 1, 1}, {1, 1, "S-5003", 2, 1}});

  trabalhador.Detalhe("ESOCIALRET5003BASEPERAPUR", "FKESOCIALRET5003BASEPERAPUR", {kSeqEvento}, {kValor}, Cascade)
      .Linhas({{1, 1, "S-5003", 1, 1, 1, 2350}, {1, 1, "S-5003", 2, 1, 1, 2350}});
  trabalhador.Detalhe("ESOCIALRET5003INFODPSPERANTE", "FKESOCIALRET5003INFODPSPERANTE", {kSeqEvento}, {kPeriodo},
                      Cascade);
  // Earlier periods need one more level: SEQINFOBASEPERANTE numbers the period and SEQEVENTO the
  // amounts within it.
  trabalhador
      .Detalhe("ESOCIALRET5003INFBPERANTE", "FKESOCIALRET5003INFBPERANTE", {{"SEQINFOBASEPERANTE", ftInteger}},
               {kPeriodo}, Cascade)
      .Detalhe("ESOCIALRET5003BASEPERANTE", "FKESOCIALRET5003BASEPERANTE", {kSeqEvento}, {kValor}, Cascade);
}

void CriarContribuicoesDaEmpresa(TnDMConvBase& conv) {
  // LOT-ESOCIAL contains the marker but does not begin with it, so it is no leftover and its 4250
  // stays. The other site, esocial001, begins with it in lower case and is one.
  Retorno(conv, "ESOCIALEVENTORETORNO5011")
      .Linhas({{1, 2, "S-5011", "ID4"}})
      .Detalhe("ESOCIALRET5011IDEESTAB", "FKESOCIALRET5011IDEESTAB", {{"SEQESTAB", ftInteger}}, {}, Cascade)
      .Linhas({{1, 2, "S-5011", 1}})
      .Detalhe("ESOCIALRET5011IDELOTACAO", "FKESOCIALRET5011IDELOTACAO", {{"SEQLOTACAO", ftInteger}}, {kLotacao},
               Cascade)
      .Linhas({{1, 2, "S-5011", 1, 1, "LOT-ESOCIAL"}, {1, 2, "S-5011", 1, 2, "esocial001"}})
      .Detalhe("ESOCIALRET5011BASESREMUN", "FKESOCIALRET5011BASESREMUN", {kSeqEvento}, {kValor}, Cascade)
      .Linhas({{1, 2, "S-5011", 1, 1, 1, 4250}, {1, 2, "S-5011", 1, 2, 1, 4250}});
}

/// The amounts of one earlier period of an S-5013 return; `periodo` holds that period's SEQEVENTO.
void CriarValoresAnteriores(TnDMConvBase& conv, std::string_view nome, std::string_view chaveEstrangeira,
                            std::string_view periodo, std::string_view tabelaPai) {
  // Detalhe would carry over the parent's column SEQEVENTO, a name this table needs for its own
  // sequence. The parent's number is therefore stored under the name in periodo, and the foreign
  // key pairs the two column lists by position. In {1, 2, "S-5013", 1, 1, 120} the 1 after the
  // event is the period and the next 1 the amount's own number.
  NovaTabela(conv, nome, {kEmpresa, kTransacao, kEventoESocial, {periodo, ftInteger}, kSeqEvento}, {kValor})
      .Refere(chaveEstrangeira, Format("CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, %s", periodo), tabelaPai,
              "CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, SEQEVENTO", Cascade)
      .Linhas({{1, 2, "S-5013", 1, 1, 120}});
}

void CriarFgtsDaEmpresa(TnDMConvBase& conv) {
  // The head is kept because four tables branch from it directly.
  const Tabela retorno = Retorno(conv, "ESOCIALEVENTORETORNO5013");
  retorno.Linhas({{1, 2, "S-5013", "ID6", 1, "44444444000144"}});

  retorno.Detalhe("ESOCIALRET5013BASEPERAPUR", "FKBASEPERAPURRETORNO5013", {kSeqEvento}, {kValor}, Cascade)
      .Linhas({{1, 2, "S-5013", 1, 4250}});
  retorno.Detalhe("ESOCIALRET5013DPSPERAPUR", "FKDPSPERAPURRETORNO5013", {kSeqEvento}, {kValor}, Cascade)
      .Linhas({{1, 2, "S-5013", 1, 340}});

  retorno.Detalhe("ESOCIALRET5013INFBPERANTE", "FKINFBPERANTERETORNO5013", {kSeqEvento}, {kPeriodo}, Cascade)
      .Linhas({{1, 2, "S-5013", 1, kDezembro}});
  // The row inserted by this call points to period 1, so the period table above must be filled
  // first. The same holds for the second call below.
  CriarValoresAnteriores(conv, "ESOCIALRET5013BASEPERANTE", "FKBASEPERANTEINFOBPERANTE", "SEQINFBPERANTE",
                         "ESOCIALRET5013INFBPERANTE");

  retorno.Detalhe("ESOCIALRET5013INFODPSPERANTE", "FKINFODPSPERANTRETORNO5013", {kSeqEvento}, {kPeriodo}, Cascade)
      .Linhas({{1, 2, "S-5013", 1, kDezembro}});
  CriarValoresAnteriores(conv, "ESOCIALRET5013DPSPERANTE", "FKESOCIALRET5013DPSPERANTE", "SEQINFODPSPERANTE",
                         "ESOCIALRET5013INFODPSPERANTE");
}

}  // namespace

void CriarRetornosDoESocial(TnDMConvBase& conv) {
  CriarRecibos(conv);
  CriarContribuicoesDoTrabalhador(conv);
  CriarImpostoDeRenda(conv);
  CriarFgtsDoTrabalhador(conv);
  CriarContribuicoesDaEmpresa(conv);
  CriarFgtsDaEmpresa(conv);
}

}  // namespace hublo::sample
