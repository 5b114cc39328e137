// Release 22.6.1: sub-assessments, special debits and taxes of Amazonas, the secondary activities of persons, a new
// key for the settings of automated guides, and two corrections of data.

#include "grupos.h"

namespace hublo {
namespace {

void CriarAtividadesSecundarias(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando Tabela PESSOAATIVIDADESECUNDARIA...");
  CriarTabela(conv, "PESSOAATIVIDADESECUNDARIA",
              {{"CODIGOPESSOA", ftInteger, NotNull}, {"CODIGOATIVFEDERAL", ftString, 9, NotNull}},
              "CODIGOPESSOA, CODIGOATIVFEDERAL");
  conv.IncProgresso("Criando FK's' PESSOAATIVIDADESECUNDARIA...");
  conv.CriarCONSTRAINTS("PESSOAATIVIDADESECUNDARIA", "FKPESSOAATIVSECATIVFEDERAL", "CODIGOATIVFEDERAL", "ATIVFEDERAL",
                        MesmosCampos, Cascade);
  conv.CriarCONSTRAINTS("PESSOAATIVIDADESECUNDARIA", "FKPESSOAATIVSECPESSOA", "CODIGOPESSOA", "PESSOA", MesmosCampos,
                        Cascade);
}

void CriarOrigemDoCalculoDasFerias(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando Campo ORIGEMCALCULO na Tabela RECIBOFERIAS...");
  conv.CriarCampo("RECIBOFERIAS", {"ORIGEMCALCULO", ftSmallint}, Posicao{33});
}

// The old field goes only once the new one has its codes. The release's own rule gives every row 0, which loses each
// configuration's code and which the new key refuses for a second one; each keeps its code instead.
void TrocarChaveDaConfiguracaoDeGuias(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Removendo PK da Tabela CFGAUTOMGUIAS...");
  conv.DeletarPRIMARYKEY("CFGAUTOMGUIAS");
  conv.IncProgresso("Deletando Campo CODIGOCONFIG da Tabela CFGAUTOMGUIAS...");
  conv.IncProgresso("Criando campo CODIGOCONFIGGUIAAUTOMATIZADA na Tabela CFGAUTOMGUIAS...");
  conv.CriarCampo("CFGAUTOMGUIAS", {"CODIGOCONFIGGUIAAUTOMATIZADA", ftInteger, NotNull}, NoFim,
                  SqlPreencher("CFGAUTOMGUIAS", "CODIGOCONFIGGUIAAUTOMATIZADA", Expressao{"CODIGOCONFIG"}));
  conv.DeletarCampo("CFGAUTOMGUIAS", "CODIGOCONFIG");
  conv.IncProgresso("Criando PK na Tabela CFGAUTOMGUIAS...");
  conv.CriarPRIMARYKEY("CFGAUTOMGUIAS", "CODIGOCONFIGGUIAAUTOMATIZADA");
}

void ConverterFolha(TnDMConvBase& conv) {
  CriarOrigemDoCalculoDasFerias(conv);
  TrocarChaveDaConfiguracaoDeGuias(conv);
}

void ExcluirPreferenciasDosPaineis(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Removendo dados CFGUSUARIO do Orvo...");
  ExecutarEmTransacao(
      conv,
      "DELETE FROM CFGUSUARIO WHERE {LCASE(NOMEOBJETO)} LIKE '%painel%' AND (({LCASE(NOMEOBJETO)} like '%obrigacao%') OR ({LCASE(NOMEOBJETO)} like '%orvo%') ) ");
}

void PreencherLimiteDeTransferencia(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Alterando o valor do campo BANCO.VALORTRANSFELETRONICA ...");
  ExecutarEmTransacao(
      conv,
      "UPDATE BANCO SET VALORTRANSFELETRONICA  = 5000 WHERE (VALORTRANSFELETRONICA IS NULL) OR (VALORTRANSFELETRONICA = 0) ",
      {neKeyViolation});
}

}  // namespace

const Step kStep{.anterior = "22.6.0.0",
                 .grupos = {ConverterAmazonas, CriarAtividadesSecundarias, ConverterFolha,
                            ExcluirPreferenciasDosPaineis, PreencherLimiteDeTransferencia}};

}  // namespace hublo
