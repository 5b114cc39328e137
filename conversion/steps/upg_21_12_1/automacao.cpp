#include "conversion/shared/novos_campos.h"
#include "framework/erro_soquete.h"
#include "grupos.h"

namespace hublo {
namespace {

void CriarCampoRecuperarExecucao(TnDMConvBase& conv) {
  AdicionarCampos(conv, "JOBCONFIGSERVICO", "Criando Campo RECUPERAREXECUCAO na Tabela JOBCONFIGSERVICO",
                  {{{"RECUPERAREXECUCAO", ftFixedChar, 1}, Posicao{12}, "0"}});
}

void CriarErrosDeSoquete(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando Tabela ORVOERROSOQUETE");
  CriarTabela(conv, "ORVOERROSOQUETE",
              {{"CODIGOERRO", ftInteger, NotNull},
               {"NOMEERRO", ftString, 40, NotNull},
               {"DESCRICAO", ftString, 1000, NotNull},
               {"ORIENTACAO", ftString, 500}},
              "CODIGOERRO");
  TnOrvoErroSoqueteConversao(conv).ExecutarConversao();
}

}  // namespace

void ConverterAutomacao(TnDMConvBase& conv) {
  CriarCampoRecuperarExecucao(conv);
  CriarErrosDeSoquete(conv);
}

}  // namespace hublo
