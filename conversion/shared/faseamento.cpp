#include "conversion/shared/faseamento.h"

namespace hublo {

std::string_view SQLAtualizarFaseamento() {
  return " UPDATE ESOCIALFASEAMENTO     SET DATAENVIO        = %3:s       , DATA             = %4:s   WHERE TIPOAMBIENTE     = %0:s     AND CODIGOFASEAMENTO = %1:s     AND TIPOEVENTO       = %2:s ";
}

void AlterarDatasDeFaseamento(TnDMConvBase& conv, std::span<const DatasDeFaseamento> linhas) {
  conv.Reconectar();
  conv.IncProgresso("Alterando Datas de Faseamento...");
  TConvBlockCommand bloco;
  for (const auto& [ambiente, fase, tipoEvento, envio, data] : linhas) {
    bloco.AddCommand(Sql(SQLAtualizarFaseamento(), ambiente, fase, tipoEvento, envio, data));
  }
  EmTransacao(conv, [&] { bloco.ExecutarCommands(); });
}

}  // namespace hublo
