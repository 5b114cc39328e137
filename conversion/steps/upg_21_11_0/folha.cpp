#include "conversion/shared/copia.h"
#include "conversion/shared/novos_campos.h"
#include "grupos.h"

namespace hublo {
namespace {

void ExcluirCampoTransacaoFuncContratoPre(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Excluindo campo CODIGOESOCIALTRANSACAO na tabela FUNCCONTRATOPRE...");
  conv.DeletarCampo("FUNCCONTRATOPRE", "CODIGOESOCIALTRANSACAO");
}

// The date on which the work card was issued joins the mandatory data. The release's own rule drops the old field
// first and starts the new one empty, which loses every date; here the new field comes first, the dates are copied
// into it, and only then is the old one dropped, so the messages come in that order too.
void RecriarCampoExpedCtps(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando campo EXPEDCTPS na Tabela DADOSOBRIGATORIOS...");
  conv.CriarCampo("DADOSOBRIGATORIOSADMISSAO", {"EXPEDCTPS", ftDate}, Posicao{38});
  CopiarCampos(conv, "DADOSNAOOBRIGATORIOSADMISSAO", "DADOSOBRIGATORIOSADMISSAO", {"CODIGOEMPRESA", "CODIGOFUNCCONTR"},
               {"EXPEDCTPS"});
  conv.IncProgresso("Excluindo campo EXPEDCTPS da Tabela DADOSNAOOBRIGATORIOS...");
  conv.DeletarCampo("DADOSNAOOBRIGATORIOSADMISSAO", "EXPEDCTPS");
}

void ExcluirCampoCadastraTreiCap(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Excluindo campo CADASTRATREICAP na tabela DADOSOBRIGATORIOSADMISSAO...");
  conv.DeletarCampo("DADOSOBRIGATORIOSADMISSAO", "CADASTRATREICAP");
}

void CriarCampoDataDem(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando campo DATADEM na tabela FUNCCONTRATOPRE...");
  conv.CriarCampo("FUNCCONTRATOPRE", {"DATADEM", ftDate}, Posicao{36});
}

void CriarCampoOrigemAdmissao(TnDMConvBase& conv) {
  AdicionarCampos(conv, "FUNCCONTRATOPRE", "Criando Campo %s na Tabela %s...",
                  {{{"ORIGEMADMISSAO", ftInteger, NotNull}, Posicao{35}, 0}});
}

void CriarTabelaDadosXmlAdmissao(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando Tabela DADOSXMLADMISSAO...");
  CriarTabela(conv, "DADOSXMLADMISSAO",
              {{"CODIGOEMPRESA", ftSmallint, NotNull},
               {"IDESOCIAL", ftString, 50, NotNull},
               {"RECIBOESOCIAL", ftString, 50, NotNull},
               {"DATAENVIOHORAENVIO", ftDate, NotNull},
               {"CODIGOESOCIALTRANSACAO", ftFMTBcd, 18, NotNull}},
              "CODIGOEMPRESA, IDESOCIAL, RECIBOESOCIAL");
}

// An environment's risk factor takes the first SEQ that the factor has in the report, or keeps 0 when it has none.
void CriarCampoSeqLaudoFatRisco(TnDMConvBase& conv) {
  constexpr std::string_view kPrimeiraSequencia =
      "SELECT MIN(LM.SEQ) AS SEQ, LMA.CODIGOEMPRESA, LMA.CODIGOESTAB, LMA.DATALAUDO, LMA.CODIGOAMBIENTETRAB, LMF.CODIGOFATORRISCO"
      " FROM LAUDOMEDICOSST LM"
      " JOIN LAUDOMEDICOSSTAMBIENTE LMA ON LMA.CODIGOEMPRESA = LM.CODIGOEMPRESA AND LMA.CODIGOESTAB = LM.CODIGOESTAB"
      " AND LMA.DATALAUDO = LM.DATALAUDO"
      " JOIN LAUDOMEDICOSSTAMBFATRISCO LMF ON LMF.CODIGOEMPRESA = LMA.CODIGOEMPRESA AND LMF.CODIGOESTAB = LMA.CODIGOESTAB"
      " AND LMF.DATALAUDO = LMA.DATALAUDO AND LMF.CODIGOAMBIENTETRAB = LMA.CODIGOAMBIENTETRAB"
      " AND LMF.CODIGOFATORRISCO = LM.CODIGOFATORRISCO"
      " GROUP BY LMA.CODIGOEMPRESA, LMA.CODIGOESTAB, LMA.DATALAUDO, LMA.CODIGOAMBIENTETRAB, LMF.CODIGOFATORRISCO";

  AdicionarCampos(conv, "LAUDOMEDICOSSTAMBFATRISCO", "Criando Campo %s na Tabela %s...",
                  {{{"SEQ", ftSmallint, NotNull}, Posicao{5}, 0}});

  conv.Reconectar();
  conv.IncProgresso("Atualizando campo SEQ na tabela LAUDOMEDICOSSTAMBFATRISCO...");
  EmTransacao(conv, [&] {
    TConvBlockCommand bloco;
    for (const auto& fator : ExecutarSQL(kPrimeiraSequencia)) {
      std::vector<Atribuicao> chave;
      for (const char* campo :
           {"CODIGOEMPRESA", "CODIGOESTAB", "CODIGOAMBIENTETRAB", "DATALAUDO", "CODIGOFATORRISCO"}) {
        chave.push_back({campo, fator.FieldByName(campo)});
      }
      bloco.AddCommand(SqlUpdate("LAUDOMEDICOSSTAMBFATRISCO", {{"SEQ", fator.FieldByName("SEQ")}}, chave));
    }
    bloco.ExecutarCommands();
  });
}

void CriarCamposPeriodoCalculo(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Incluindo Campo CODIGOSINDDISSIDIO na Tabela PERIODOCALCULO..");
  conv.CriarCampo("PERIODOCALCULO", {"CODIGOSINDDISSIDIO", ftInteger}, Posicao{19});
  conv.IncProgresso("Incluindo Campo TIPOREGRATRIBCOMPL na Tabela PERIODOCALCULO..");
  conv.CriarCampo("PERIODOCALCULO", {"TIPOREGRATRIBCOMPL", ftSmallint}, Posicao{8});
}

void CriarCampoPagamento13SalHorista(TnDMConvBase& conv) {
  AdicionarCampos(conv, "SINDCONVENCAO", "Incluindo Campo %s na Tabela %s..",
                  {{{"PAGAMENTO13SALHORISTA", ftSmallint, NotNull}, Posicao{83}, 0}});
}

}  // namespace

void ConverterFolha(TnDMConvBase& conv) {
  ExcluirCampoTransacaoFuncContratoPre(conv);
  RecriarCampoExpedCtps(conv);
  ExcluirCampoCadastraTreiCap(conv);
  CriarCampoDataDem(conv);
  CriarCampoOrigemAdmissao(conv);
  CriarTabelaDadosXmlAdmissao(conv);
  CriarCampoSeqLaudoFatRisco(conv);
  CriarCamposPeriodoCalculo(conv);
  CriarCampoPagamento13SalHorista(conv);
}

}  // namespace hublo
