#include "conversion/shared/rotinas.h"

namespace hublo {

void RegistrarRotinas(TnDMConvBase& conv, std::span<const TnTipoRotinaVorsane> tipos) {
  conv.Reconectar();
  conv.IncProgresso("Inserindo Registro na Tabela ORVOVORSANE e ORVOVORSANEDET...");
  const auto rotinas = tipos.empty() ? TnSQLOrvoVorsane::AdicionarRotina() : TnSQLOrvoVorsane::AdicionarRotina(tipos);
  try {
    EmTransacao(conv, [&] {
      for (const auto& [rotina, agenda] : rotinas) {
        conv.ExecutarSQL(rotina);
        conv.ExecutarSQL(agenda);
      }
    });
  } catch (const Erro& erro) {
    throw Erro(Format("Erro ao inserir novas rotinas!\r\n%s", erro.what()));
  }
}

}  // namespace hublo
