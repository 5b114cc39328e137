#include "conversion/shared/jobs.h"
#include "conversion/shared/linhas_da_apuracao.h"
#include "grupos.h"

namespace hublo {
namespace {

void RenomearClasseDaImportacaoDeNFe(TnDMConvBase& conv) {
  const TnObjetoJobs& importacao = TnOrvoProcedimentoArqDPImportacaoDocumentosFiscaisNFe;
  RenomearClasse(conv, TipoJob::EmHomologacao, {{importacao.AsInteger, "TnArqDPImpDoctosFiscaisNFe"}},
                 importacao.NomeClasse, NasMensagens::TabelaEClasse);
}

void RemoverTabelasObsoletas(TnDMConvBase& conv) {
  conv.Reconectar();
  for (const char* tabela :
       {"CONTROLEATUTABELASPED", "CODIGOAJUSTELISTAOPERACAO", "OPERACAOFISAJUSTEAUTO", "OPERACAOFISAUTO"}) {
    conv.IncProgresso(Format("Removendo tabela %s... ", tabela));
    conv.DeletarTabela(tabela);
  }
}

void CriarLogDaFilaDoSimplesNacional(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando tabela SIMPLESNACIONALFILATRANSLOG...");
  CriarTabela(conv, "SIMPLESNACIONALFILATRANSLOG",
              {{"CODIGOEMPRESA", ftSmallint, NotNull},
               {"COMPETENCIA", ftDate, NotNull},
               {"SEQUENCIA", ftFMTBcd, 15, NotNull},
               {"DATAEHORA", ftTimeStamp},
               {"JSONENVIO", ftBlob},
               {"JSONRETORNO", ftBlob}},
              "CODIGOEMPRESA, COMPETENCIA, SEQUENCIA");

  conv.Reconectar();
  conv.IncProgresso("Criando FK FKSNFILALOGEMPRESA...");
  conv.CriarCONSTRAINTS("SIMPLESNACIONALFILATRANSLOG", "FKSNFILALOGEMPRESA", "CODIGOEMPRESA", "EMPRESA");
  conv.Reconectar();
  conv.IncProgresso("Criando FK FKSNFTLSNFT...");
  conv.CriarCONSTRAINTS("SIMPLESNACIONALFILATRANSLOG", "FKSNFTLSNFT", "CODIGOEMPRESA, COMPETENCIA",
                        "SIMPLESNACIONALFILATRANSMIT");
}

}  // namespace

void ConverterEstruturaFiscal(TnDMConvBase& conv) {
  RenomearClasseDaImportacaoDeNFe(conv);
  CriarGrupoDaApuracao(conv, kApuracaoAM);
  RemoverTabelasObsoletas(conv);
  CriarLogDaFilaDoSimplesNacional(conv);
}

}  // namespace hublo
