#include "grupos.h"

namespace hublo {

// The lawsuits that suspend a tax, by operation and period.
void CriarExigibilidadeSuspensa(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando Tabela CFGEXIGIBSUSP...");
  CriarTabela(conv, "CFGEXIGIBSUSP",
              {{"CODIGOEMPRESA", ftSmallint, NotNull},
               {"CODIGOOPERACAOFIS", ftFMTBcd, 10, NotNull},
               {"DATAINICIAL", ftDate, NotNull},
               {"DATAFINAL", ftDate, NotNull},
               {"TIPOIMPOSTO", ftSmallint, NotNull},
               {"NUMEROPROCESSO", ftString, 20, NotNull},
               {"MOTIVOSUSPENSAO", ftSmallint, NotNull},
               {"VARA", ftString, 20, NotNull},
               {"SIGLAESTADO", ftFixedChar, 2, NotNull},
               {"CODIGOMUNIC", ftSmallint, NotNull},
               {"COMDEPOSITO", ftSmallint, NotNull}},
              "CODIGOEMPRESA, CODIGOOPERACAOFIS, DATAINICIAL, DATAFINAL, TIPOIMPOSTO");
  conv.CriarCONSTRAINTS("CFGEXIGIBSUSP", "FKCFGEXIGIBSUSPEMPRESA", "CODIGOEMPRESA", "EMPRESA", MesmosCampos, Restrict,
                        Restrict);
  conv.CriarCONSTRAINTS("CFGEXIGIBSUSP", "FKCFGEXIGIBSUSPOPERACAOFIS", "CODIGOOPERACAOFIS", "OPERACAOFIS", MesmosCampos,
                        Restrict, Restrict);
}

}  // namespace hublo
