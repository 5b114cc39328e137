#include "conversion/shared/linhas_repetidas.h"
#include "grupos.h"

namespace hublo {
namespace {

constexpr std::string_view kFila = "SIMPLESNACIONALFILATRANSMIT";

// A company declares once for a competence. Of its establishments that were queued for one, the lowest stays.
void ManterUmEstabPorCompetencia(TnDMConvBase& conv) {
  if (!conv.TabelaCampoExiste(kFila, "CODIGOESTAB")) return;
  ExecutarEmTransacao(conv, Format("DELETE FROM %s WHERE %s", kFila,
                                   SqlLinhaRepetida(kFila, {"CODIGOEMPRESA", "COMPETENCIA"}, {"CODIGOESTAB"})));
}

}  // namespace

void ConverterSimplesNacional(TnDMConvBase& conv) {
  conv.Reconectar();
  ManterUmEstabPorCompetencia(conv);
  conv.IncProgresso("Deletando chave estrangeira FKSIMPLESNACFILATRANSMITCEF na Tabela SIMPLESNACIONALFILATRANSMIT...");
  conv.DeletarCONSTRAINTS(kFila, "FKSIMPLESNACFILATRANSMITCEF");
  conv.IncProgresso("Deletando chave primária na Tabela SIMPLESNACIONALFILATRANSMIT...");
  conv.DeletarPRIMARYKEY(kFila);
  conv.IncProgresso("Excluindo Campo CODIGOESTAB na Tabela SIMPLESNACIONALFILATRANSMIT...");
  conv.DeletarCampo(kFila, "CODIGOESTAB");
  conv.IncProgresso("Criando chave primária na Tabela SIMPLESNACIONALFILATRANSMIT...");
  conv.CriarPRIMARYKEY(kFila, "CODIGOEMPRESA, COMPETENCIA");
  conv.IncProgresso(
      "Criando chave estrangeira FKSIMPLESNACFILATRANSMITEMPRES na Tabela SIMPLESNACIONALFILATRANSMIT...");
  conv.CriarCONSTRAINTS(kFila, "FKSIMPLESNACFILATRANSMITEMPRES", "CODIGOEMPRESA", "EMPRESA", MesmosCampos, Cascade);
}

}  // namespace hublo
