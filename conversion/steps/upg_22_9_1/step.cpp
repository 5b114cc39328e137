// Release 22.9.1: the queue that captures payments from the eCAC gets a log in place of its one message.

#include "conversion/contract/step.h"

namespace hublo {
namespace {

void CriarLogDaFilaDoECac(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Removendo campo MENSAGERIAAPI da tabela FILACAPTURAPGTOECAC...");
  conv.DeletarCampo("FILACAPTURAPGTOECAC", "MENSAGERIAAPI");
  conv.IncProgresso("Criando campo DATAHORALOG na tabela FILACAPTURAPGTOECAC...");
  conv.CriarCampo("FILACAPTURAPGTOECAC", {"DATAHORALOG", ftTimeStamp}, Posicao{9});

  conv.IncProgresso("Criando tabela FILACAPTURAPGTOECACLOG...");
  CriarTabela(conv, "FILACAPTURAPGTOECACLOG",
              {{"CODIGOEMPRESA", ftSmallint, NotNull},
               {"CODIGOESTAB", ftSmallint, NotNull},
               {"SEQ", ftInteger, NotNull},
               {"SEQLOG", ftInteger, NotNull},
               {"LOGFILA", ftString, 4000}},
              "CODIGOEMPRESA, CODIGOESTAB, SEQ, SEQLOG");
  conv.IncProgresso("Criando chave estrangeira FKFILACAPTURAPGTOECACLOG na tabela FILACAPTURAPGTOECACLOG...");
  conv.CriarCONSTRAINTS("FILACAPTURAPGTOECACLOG", "FKFILACAPTURAPGTOECACLOG", "CODIGOEMPRESA, CODIGOESTAB, SEQ",
                        "FILACAPTURAPGTOECAC");
}

}  // namespace

const Step kStep{.anterior = "22.9.0.0", .grupos = {CriarLogDaFilaDoECac}};

}  // namespace hublo
