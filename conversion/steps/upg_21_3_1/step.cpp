// Release 21.3.1: what each establishment has fetched from Santa Catarina's web service for fiscal documents.

#include "conversion/contract/step.h"
#include "conversion/shared/chaves_usuais.h"

namespace hublo {
namespace {

void CriarTabelasDoWebServiceSC(TnDMConvBase& conv) {
  conv.IncProgresso("Criando tabela WEBSERVICESCCONSUMO");
  CriarTabela(conv, "WEBSERVICESCCONSUMO",
              {{"CODIGOEMPRESA", ftSmallint, NotNull},
               {"CODIGOESTAB", ftSmallint, NotNull},
               {"CDMODELO", ftString, 2, NotNull},
               {"ULTIMONSU", ftString, 20},
               {"ULTIMORETORNO", ftTimeStamp}},
              "CODIGOEMPRESA, CODIGOESTAB, CDMODELO");

  conv.IncProgresso("Criando tabela WEBSERVICESCXML");
  CriarTabela(conv, "WEBSERVICESCXML",
              {{"CODIGOEMPRESA", ftSmallint, NotNull},
               {"CODIGOESTAB", ftSmallint, NotNull},
               {"TIPOXML", ftSmallint, NotNull},
               {"MOVIMENTO", ftSmallint, NotNull},
               {"DATADOCUMENTO", ftDate, NotNull},
               {"CHAVEACESSO", ftString, 44, NotNull},
               {"XML", ftBlob, NotNull}},
              "CODIGOEMPRESA, CODIGOESTAB, TIPOXML, MOVIMENTO, DATADOCUMENTO, CHAVEACESSO");

  conv.IncProgresso("Criando FKWEBSERVICESCCONSUMOCFGESTAB");
  conv.CriarCONSTRAINTS("WEBSERVICESCCONSUMO", "FKWEBSERVICESCCONSUMOCFGESTAB", kChaveDoEstab, "CFGESTABFIS");
  conv.IncProgresso("Criando FKWEBSERVICESCCONSUMOMODELO");
  conv.CriarCONSTRAINTS("WEBSERVICESCCONSUMO", "FKWEBSERVICESCCONSUMOMODELO", "CDMODELO", "MODELODOCUMENTOSPED",
                        "CODIGOMODELO");
  conv.IncProgresso("Criando FKWEBSERVICESCXMLCFGESTAB");
  conv.CriarCONSTRAINTS("WEBSERVICESCXML", "FKWEBSERVICESCXMLCFGESTAB", kChaveDoEstab, "CFGESTABFIS");
}

}  // namespace

const Step kStep{.anterior = "21.3.0.0", .grupos = {CriarTabelasDoWebServiceSC}};

}  // namespace hublo
