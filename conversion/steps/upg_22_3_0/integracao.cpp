#include "grupos.h"

namespace hublo {

void ConverterIntegracao(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Removendo chave estrangeira FKKOVREGISTROGRUPO100 na tabela KOVREGISTROGRUPO100...");
  conv.DeletarCONSTRAINTS("KOVREGISTROGRUPO100", "FKKOVREGISTROGRUPO100");
  for (const char* tabela : {"KOVREGISTROGRUPO100", "KOVARQUIVOGRUPO100"}) {
    conv.IncProgresso(Format("Removendo tabela %s...", tabela));
    conv.DeletarTabela(tabela);
  }
}

}  // namespace hublo
