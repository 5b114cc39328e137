#include "grupos.h"

namespace hublo {
namespace {

void CriarConfiguracaoDeFerias(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando a Tabela CFGAUTOMCALCPROGFERIAS...");
  CriarTabela(conv, "CFGAUTOMCALCPROGFERIAS",
              {{"CODIGOCONFIGFERIAS", ftInteger, NotNull},
               {"DESCRICAOCONFIG", ftString, 100, NotNull},
               {"CODIGOEMPRESA", ftSmallint},
               {"CODIGOGRUPOPROC", ftSmallint},
               {"PROCESSAR", ftSmallint, NotNull},
               {"DIASANTECCALCULOPROGFERIAS", ftSmallint, NotNull},
               {"DIASREPROCESSAMENTO", ftSmallint},
               {"DIRETORIO", ftString, 100, NotNull},
               {"ARQUIVOPARAMETROS", ftString, 750, NotNull},
               {"ENVIOAUTOEDOC", ftFixedChar, 1, NotNull},
               {"TIPOENVIOEDOC", ftString, 50}},
              "CODIGOCONFIGFERIAS");
}

void CriarConfiguracaoDeGuias(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando a Tabela CFGAUTOMGUIAS...");
  CriarTabela(conv, "CFGAUTOMGUIAS",
              {{"CODIGOCONFIG", ftInteger, NotNull},
               {"DESCRICAOCONFIG", ftString, 100, NotNull},
               {"CODIGOEMPRESA", ftSmallint},
               {"CODIGOGRUPOPROC", ftSmallint},
               {"PROCESSAREINF", ftFixedChar, 1, NotNull},
               {"TIPOGUIA", ftString, 20, NotNull},
               {"ARREDONDAMENTO", ftFMTBcd, 4, 2, NotNull},
               {"DIAINICIOCONSULTA", ftSmallint},
               {"ENVIOAUTOEDOC", ftFixedChar, 1, NotNull},
               {"TIPOENVIOEDOC", ftString, 50},
               {"DIAENVIOEDOC", ftSmallint},
               {"DIRETORIO", ftString, 100, NotNull}},
              "CODIGOCONFIG");
}

}  // namespace

void ConverterAutomacao(TnDMConvBase& conv) {
  CriarConfiguracaoDeFerias(conv);
  CriarConfiguracaoDeGuias(conv);
}

}  // namespace hublo
