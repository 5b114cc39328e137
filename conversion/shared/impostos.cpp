#include "conversion/shared/impostos.h"

namespace hublo {
namespace {

constexpr std::string_view kInserindoGrupo = "Inserindo registro na tabela IMPOSTOGRUPO...";

// Both are filled with the code, the variation, the group, the description and the currency.
constexpr std::string_view kInsertComMoeda =
    "insert into IMPOSTO (CODIGOIMPOSTO,VARIACAOIMPOSTO,PERIODOAPURACAO,CODIGOGRUPOIMPOSTO,DESCRIMPOSTO,CODIGOMOEDA,DEDUCAOCARNE,TIPOVENCIMENTO,TIPODIAS,VENCIMENTOEMQUOTAS,PERIODOAPURACAODCTF,VCTOSABDOMFER) values (%d, %d, 5, %s, %s, %d, '0', 2, 1, '0', 5, 2)";
constexpr std::string_view kInsertSemMoeda =
    "insert into IMPOSTO (CODIGOIMPOSTO, VARIACAOIMPOSTO, PERIODOAPURACAO, CODIGOGRUPOIMPOSTO, DESCRIMPOSTO, DESCRPROTOCOLO, DEDUCAOCARNE, TIPOVENCIMENTO, TIPODIAS, VENCIMENTOEMQUOTAS, PERIODOAPURACAODCTF, VCTOSABDOMFER) values (%d, %d, 5, %s, %s, '0',  0, 2, 1, '0', 5, 2)";

void InserirGrupo(TnDMConvBase& conv, const GrupoDeImpostos& grupo) {
  conv.ExecutarSQL(Sql("insert into IMPOSTOGRUPO (CODIGOGRUPOIMPOSTO, DESCRGRUPOIMPOSTO) values (%s, %s)", grupo.codigo,
                       grupo.descricao),
                   {neKeyViolation});
}

TnClientDataSet LerImpostos() {
  return ExecutarSQL(
      "select CODIGOIMPOSTO, VARIACAOIMPOSTO, CODIGOGRUPOIMPOSTO from IMPOSTO order by CODIGOIMPOSTO, VARIACAOIMPOSTO, CODIGOGRUPOIMPOSTO");
}

/// 0 when there is no such currency.
std::int64_t PegarCodigoMoedaReal() {
  return ExecutarSQL("SELECT max(CODIGOMOEDA) CODIGOMOEDA FROM MOEDA WHERE trim(upper(NOMEMOEDA)) = 'REAL'")
      .First()
      .FieldByName("CODIGOMOEDA")
      .AsInteger();
}

struct Carga {
  std::string_view grupo;
  std::string_view insert;
  TnClientDataSet existentes;
  std::int64_t moeda = 0;
};

void CriarImposto(TnDMConvBase& conv, const Carga& carga, const Imposto& imposto) {
  const TnClientDataSet doCodigo = carga.existentes.Localizar("CODIGOIMPOSTO", {imposto.codigo});
  if (!doCodigo.Localizar("CODIGOGRUPOIMPOSTO", {carga.grupo}).IsEmpty()) return;
  int variacao = 0;
  while (!doCodigo.Localizar("VARIACAOIMPOSTO", {variacao}).IsEmpty()) ++variacao;
  conv.ExecutarSQL(Format(carga.insert, imposto.codigo, variacao, ValorParaSQL(carga.grupo),
                          ValorParaSQL(imposto.descricao), carga.moeda),
                   {neKeyViolation});
}

}  // namespace

void CriarGrupoDeImpostos(TnDMConvBase& conv, const GrupoDeImpostos& grupo) {
  conv.Reconectar();
  conv.IncProgresso(kInserindoGrupo);
  EmTransacao(conv, [&] { InserirGrupo(conv, grupo); });
}

void IncluirImpostos(TnDMConvBase& conv, const GrupoDeImpostos& grupo, std::span<const Imposto> impostos) {
  conv.Reconectar();
  const Carga carga{grupo.codigo, kInsertComMoeda, LerImpostos(), PegarCodigoMoedaReal()};
  EmTransacao(conv, [&] {
    if (!nDMSQLDataSet.PegarTemRegistro("IMPOSTOGRUPO", "CODIGOGRUPOIMPOSTO",
                                        Sql(" CODIGOGRUPOIMPOSTO = %s ", grupo.codigo))) {
      conv.IncProgresso("Incluindo Grupo de impostos(IMPOSTOGRUPO)...");
      InserirGrupo(conv, grupo);
    }
    conv.IncProgresso("Incluindo Impostos(IMPOSTO)...");
    for (const Imposto& imposto : impostos) CriarImposto(conv, carga, imposto);
  });
  conv.Reconectar();
}

void IncluirImpostosSemMoeda(TnDMConvBase& conv, const GrupoDeImpostos& grupo, std::string_view mensagem,
                             std::span<const Imposto> impostos) {
  CriarGrupoDeImpostos(conv, grupo);
  conv.Reconectar();
  conv.IncProgresso(kInserindoGrupo);
  EmTransacao(conv, [&] {
    const Carga carga{grupo.codigo, kInsertSemMoeda, LerImpostos()};
    conv.IncProgresso(mensagem);
    for (const Imposto& imposto : impostos) CriarImposto(conv, carga, imposto);
  });
}

}  // namespace hublo
