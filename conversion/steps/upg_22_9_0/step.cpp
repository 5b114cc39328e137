// Release 22.9.0: new payment limits for vacations that are partly paid, Santa Catarina's FUMDES and Social Fund, the
// origin of assessment rows, and the queue that captures payments from the eCAC.

#include "conversion/shared/chaves_usuais.h"
#include "grupos.h"

namespace hublo {
namespace {

void CriarIdsDaIntegracao(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando campos IDKOV");
  for (const char* tabela : {"FUNCCONTRATOPRE", "DADOSOBRIGATORIOSADMISSAO", "DADOSNAOOBRIGATORIOSADMISSAO"}) {
    conv.CriarCampo(tabela, {"IDKOV", ftInteger}, Posicao{15});
  }
}

void CriarFilaDoECac(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando tabela FILACAPTURAPGTOECAC...");
  CriarTabela(conv, "FILACAPTURAPGTOECAC",
              {{"CODIGOEMPRESA", ftSmallint, NotNull},
               {"CODIGOESTAB", ftSmallint, NotNull},
               {"SEQ", ftInteger, NotNull},
               {"DATAINICIAL", ftDate, NotNull},
               {"DATAFINAL", ftDate, NotNull},
               {"ARRECADACOESID", ftInteger},
               {"TIPOCERTIFICADOECAC", ftSmallint, NotNull},
               {"STATUS", ftSmallint, NotNull},
               {"QTDEPGTO", ftInteger, NotNull},
               {"MENSAGERIAAPI", ftString, 255}},
              "CODIGOEMPRESA, CODIGOESTAB, SEQ");
  CriarChavesEstrangeiras(conv, "FILACAPTURAPGTOECAC", kCriandoChave,
                          {{"FKFILACAPTURAPGTOECACEMP", "CODIGOEMPRESA", "EMPRESA"},
                           {"FKFILACAPTURAPGTOECACESTAB", kChaveDoEstab, "ESTAB"}});
}

}  // namespace

const Step kStep{.anterior = "22.8.2.0",
                 .grupos = {RecalcularLimitesDasFerias, CriarIdsDaIntegracao, ConverterFiscal, ConverterEstruturaFiscal,
                            CriarFilaDoECac}};

}  // namespace hublo
