#include "conversion/shared/anunciadas.h"
#include "grupos.h"

namespace hublo {
namespace {

void LigarAEmpresa(TnDMConvBase& conv, std::string_view tabela, std::string_view chave,
                   TnCONSTRAINTAction aoExcluir = NoAction) {
  CriarChavesEstrangeiras(conv, tabela, "Criando FK %s na Tabela %s...",
                          {{chave, "CODIGOEMPRESA", "EMPRESA", MesmosCampos, aoExcluir}});
}

/// These tables stage what an import has read, so the rows of an earlier layout are not carried over. The company is
/// the first field and the first part of the key.
void RecriarTabelaDaImportacao(TnDMConvBase& conv, std::string_view tabela, std::string_view chaveDaEmpresa,
                               std::initializer_list<Campo> campos, std::string_view chave) {
  constexpr Campo kEmpresa[] = {{"CODIGOEMPRESA", ftSmallint, NotNull}};
  DescartarTabela(conv, tabela, PassoConcluido(conv));
  conv.Reconectar();
  conv.IncProgresso(Format(kCriandoTabela, tabela));
  CriarTabela(conv, tabela, Campos(kEmpresa, campos), Format("CODIGOEMPRESA, %s", chave));
  LigarAEmpresa(conv, tabela, chaveDaEmpresa, Cascade);
}

void RecriarAfastamentos(TnDMConvBase& conv) {
  RecriarTabelaDaImportacao(conv, "IMPXMLAFASTAMENTORELAC", "FKIMPXMLAFASTAMENTOEMPRESA",
                            {{"IDEVENTO", ftString, 36, NotNull},
                             {"CPFTRAB", ftString, 14},
                             {"MATRICULA", ftString, 30},
                             {"CODCATEG", ftSmallint},
                             {"DTINIAFAST", ftDate},
                             {"CODMOTAFAST", ftString, 2},
                             {"INFOMESMOMTV", ftString, 1},
                             {"PERAQUISDTINICIO", ftDate},
                             {"PERAQUISDTFIM", ftDate},
                             {"DTTERMAFAST", ftDate},
                             {"RECIBO", ftString, 36},
                             {"ESOCIALVERSAO", ftSmallint},
                             {"EVENTO", ftString, 30},
                             {"STATUSAFASTAMENTO", ftSmallint},
                             {"STATUSFERIAS", ftSmallint},
                             {"TPACIDTRANSITO", ftFixedChar, 1}},
                            "IDEVENTO");
}

void RecriarAlteracoesCadastrais(TnDMConvBase& conv) {
  RecriarTabelaDaImportacao(conv, "IMPXMLALTCADASTRAL", "FKIMPXMLALTCADASTRALEMPRESA",
                            {{"CPFTRAB", ftString, 14, NotNull},
                             {"DTALTERACAO", ftDate, NotNull},
                             {"NMTRAB", ftString, 70},
                             {"SEXO", ftFixedChar, 1},
                             {"RACACOR", ftSmallint},
                             {"ESTCIV", ftSmallint},
                             {"GRAUINSTR", ftFixedChar, 2},
                             {"DSCLOGRAD", ftString, 100},
                             {"NRLOGRAD", ftFixedChar, 10},
                             {"BAIRRO", ftString, 90},
                             {"CEP", ftString, 8},
                             {"CODMUNIC", ftInteger},
                             {"UF", ftFixedChar, 2},
                             {"DEFFISICA", ftFixedChar, 1},
                             {"DEFVISUAL", ftFixedChar, 1},
                             {"DEFAUDITIVA", ftFixedChar, 1},
                             {"DEFMENTAL", ftFixedChar, 1},
                             {"DEFINTELECTUAL", ftFixedChar, 1},
                             {"REABREADAP", ftFixedChar, 1},
                             {"INFOCOTA", ftFixedChar, 1},
                             {"RECIBO", ftString, 36},
                             {"ESOCIALVERSAO", ftSmallint},
                             {"STATUSFUNCPESSOA", ftSmallint},
                             {"NMSOC", ftString, 70},
                             {"TPLOGRAD", ftString, 4},
                             {"FONEPRINC", ftString, 12},
                             {"EMAILPRINC", ftString, 100}},
                            "CPFTRAB, DTALTERACAO");
}

void RecriarDependentes(TnDMConvBase& conv) {
  RecriarTabelaDaImportacao(conv, "IMPXMLALTCADASTRALDEP", "FKIMPXMLALTCADDEPEMPRESA",
                            {{"CPFTRAB", ftString, 14, NotNull},
                             {"DTALTERACAO", ftDate, NotNull},
                             {"TPDEP", ftFixedChar, 2, NotNull},
                             {"NMDEP", ftString, 70, NotNull},
                             {"DTNASCTO", ftDate, NotNull},
                             {"CPFDEP", ftString, 14},
                             {"DEPIRRF", ftFixedChar, 1},
                             {"DEPSF", ftFixedChar, 1},
                             {"INCTRAB", ftFixedChar, 1},
                             {"STATUSDEPENDENTE", ftSmallint},
                             {"SEXODEP", ftFixedChar, 1}},
                            "CPFTRAB, DTALTERACAO, TPDEP, NMDEP, DTNASCTO");
}

void RecriarSituacoes(TnDMConvBase& conv) {
  RecriarTabelaDaImportacao(
      conv, "IMPXMLSITUACAORELAC", "FKIMPXMLSITUACAORELACEMPRESA",
      {{"CODMOTAFAST", ftString, 2, NotNull}, {"CODSITUACAO", ftSmallint}, {"TIPORELACIONAMENTO", ftSmallint}},
      "CODMOTAFAST");
}

void AmpliarHistoricoContratual(TnDMConvBase& conv) {
  AdicionarCampos(conv, "IMPXMLHISTORICOCONTR", kCriandoCampo,
                  {{{"DESCANOADMISSAO", ftFixedChar, 1}, Posicao{40}},
                   {{"DESCCONTRIBSIND", ftFixedChar, 1}, Posicao{39}},
                   {{"DESCCUSTCONFED", ftFixedChar, 1}, Posicao{36}},
                   {{"DESCMENSSIND", ftFixedChar, 1}, Posicao{35}},
                   {{"DESCONTAREVSAL", ftFixedChar, 1}, Posicao{38}},
                   {{"DESCTAXAASSIST", ftFixedChar, 1}, Posicao{37}},
                   {{"IDEVENTO", ftString, 36}, Posicao{33}},
                   {{"SINDICALIZADO", ftFixedChar, 1}, Posicao{34}}});
}

}  // namespace

void LigarTabelasDaFolhaAEmpresa(TnDMConvBase& conv) {
  conv.Reconectar();
  LigarAEmpresa(conv, "CADASTROEPI", "FKCADASTROEPIEMPRESA");
  LigarAEmpresa(conv, "FUNCPLANOSAUDEDEPEND", "FKFUNCPLANOSAUDEDEPENDEMPRESA");
  LigarAEmpresa(conv, "FUNCPLANOSAUDEDESPESA", "FKFUNCPLANOSAUDEDESPESAEMPRESA");
  LigarAEmpresa(conv, "FUNCPLANOSAUDEDESPESAMASTER", "FKFUNCPLANOSAUDEDESPESAMASEMP");
}

void ConverterImportacaoDeXml(TnDMConvBase& conv) {
  RecriarAfastamentos(conv);
  RecriarAlteracoesCadastrais(conv);
  RecriarDependentes(conv);
  RecriarSituacoes(conv);
  AmpliarHistoricoContratual(conv);
}

}  // namespace hublo
