#include "conversion/shared/tabelas_do_icms.h"

#include "conversion/shared/chaves_usuais.h"
#include "conversion/shared/informacoes_adicionais.h"

namespace hublo {
namespace {

constexpr Campo kOperacao{"CODIGOOPERACAOFIS", ftFMTBcd, 10, NotNull};
constexpr Campo kDataDoLancamento{"DATALCTOFIS", ftDate, NotNull};
constexpr Campo kTabelaContabil{"CODIGOTABCTBFIS", ftSmallint};
constexpr Campo kTipoDeTabela{"TIPOTABELASPED", ftString, 20};
constexpr Campo kCodigoDoAjuste{"CODIGOAJUSTE", ftString, 20};
constexpr std::string_view kChaveDaTabelaContabil = "CODIGOEMPRESA, CODIGOTABCTBFIS";

void Acrescentar(std::vector<Campo>& campos, std::initializer_list<Campo> outros) {
  campos.insert(campos.end(), outros);
}

std::vector<Campo> ChaveDoAjuste(TFieldType tipoDoSeq) {
  return Campos(kChaveDoEstab, {kOperacao, kDataDoLancamento, {"SEQ", tipoDoSeq, NotNull}});
}

std::vector<Campo> DadosDoAjuste(TFieldType tipoDaOrigem) {
  return {{"VALOROUTRAOPERACAOFIS", ftFMTBcd, 14, 2, NotNull},
          {"OBSERVOUTRAOPERACAOFIS", ftString, 200},
          kTabelaContabil,
          {"NUMERODOCUMENTO", ftString, 100},
          {"NUMEROPROCESSO", ftString, 15},
          {"ORIGEMPROCESSO", tipoDaOrigem, 1},
          {"DESCRPROCESSO", ftString, 300},
          {"COMPLEMENTO", ftString, 300}};
}

void CriarAjustes(TnDMConvBase& conv, std::string_view uf, std::span<const Campo> campos, TnCONSTRAINTAction aoExcluir,
                  TnCONSTRAINTAction aoAlterarOperacao, std::string_view mensagem) {
  const std::string tabela = Format("OUTRAOPERACAOICMS%s", uf);
  const std::string fk = Format("FKOUTRAOPEICMS%s", uf);

  CriarTabela(conv, tabela, campos, kChaveDaOutraOperacao);
  conv.Reconectar();
  CriarChavesEstrangeiras(
      conv, tabela, mensagem,
      {{fk + "CFGESTABFIS", kChaveDoEstab, "CFGESTABFIS", MesmosCampos, aoExcluir},
       {fk + "OPERACAOFIS", "CODIGOOPERACAOFIS", "OPERACAOFIS", MesmosCampos, aoExcluir, aoAlterarOperacao},
       {fk + "TABCTBFIS", kChaveDaTabelaContabil, "TABELACTBFIS", MesmosCampos, aoExcluir}});
}

void CriarDocumentos(TnDMConvBase& conv, std::string_view uf, TFieldType tipoDoSeq, const ChaveEstrangeira& doEstab,
                     TnCONSTRAINTAction aoExcluir, std::string_view mensagem) {
  const std::string tabela = Format("INFADICAPURACAOICMS%s", uf);
  const std::string fk = "FK" + tabela;

  CriarTabelaDeInformacoesAdicionais(conv, tabela, tipoDoSeq);
  CriarChavesEstrangeiras(
      conv, tabela, mensagem,
      {doEstab,
       {fk + "MOD", "CODIGOMODELO", "MODELODOCUMENTOSPED", MesmosCampos, aoExcluir},
       {fk + "OUT", kChaveDaOutraOperacao, Format("OUTRAOPERACAOICMS%s", uf), MesmosCampos, aoExcluir},
       {fk + "PES", "CODIGOPESSOA", "PESSOA", MesmosCampos, aoExcluir},
       {fk + "PROD", kChaveDoProduto, "PRODUTO", MesmosCampos, aoExcluir}});
}

}  // namespace

void CriarOpcoesDoIcms(TnDMConvBase& conv, std::string_view uf, TFieldType tipoDoApura,
                       std::initializer_list<Campo> ultimos, std::string_view mensagem) {
  const std::string tabela = Format("OPCAOICMS%s", uf);
  const std::string data = Format("DATAICMS%s", uf);
  const std::string apura = Format("APURAICMS%s", uf);
  const std::string periodo = Format("PERIODOAPUICMS%s", uf);
  const std::string observacao = "OBSERV" + tabela;
  const std::string fk = "FK" + tabela;

  std::vector<Campo> campos = Campos(kChaveDoEstab, {{data, ftDate, NotNull},
                                                     {apura, tipoDoApura, 1, NotNull},
                                                     {"REGIMEAPURACAO", ftSmallint},
                                                     {periodo, ftSmallint},
                                                     {"PERIODOAPUCIAP", ftSmallint},
                                                     {"TIPOESTABELECIMENTO", ftSmallint},
                                                     {"CODIGOIMPOSTOICMS", ftInteger},
                                                     {"VARIACAOIMPOSTOICMS", ftSmallint},
                                                     {"CODIGOIMPOSTOSUBTRIBUT", ftInteger},
                                                     {"VARIACAOIMPOSTOSUBTRIBUT", ftSmallint},
                                                     {"CODIGOIMPOSTODIFA", ftInteger},
                                                     {"VARIACAOIMPOSTODIFA", ftSmallint},
                                                     {"CODIGOIMPOSTODIFAL", ftInteger},
                                                     {"VARIACAOIMPOSTODIFAL", ftSmallint},
                                                     {"CODIGOIMPOSTOFCP", ftInteger},
                                                     {"VARIACAOIMPOSTOFCP", ftSmallint},
                                                     {observacao, ftString, 100}});
  Acrescentar(campos, ultimos);
  CriarTabela(conv, tabela, campos, Format("%s, %s", kChaveDoEstab, data));
  conv.Reconectar();
  CriarChavesEstrangeiras(
      conv, tabela, mensagem,
      {{fk + "CFGESTABFIS", kChaveDoEstab, "CFGESTABFIS"},
       {fk + "IMPOSTODIFA", "CODIGOIMPOSTODIFA, VARIACAOIMPOSTODIFA", "IMPOSTO", kChaveDoImposto},
       {fk + "IMPOSTODIFAL", "CODIGOIMPOSTODIFAL, VARIACAOIMPOSTODIFAL", "IMPOSTO", kChaveDoImposto},
       {fk + "IMPOSTOFCP", "CODIGOIMPOSTOFCP, VARIACAOIMPOSTOFCP", "IMPOSTO", kChaveDoImposto},
       {fk + "IMPOSTOICMS", "CODIGOIMPOSTOICMS, VARIACAOIMPOSTOICMS", "IMPOSTO", kChaveDoImposto},
       {fk + "IMPOSTOST", "CODIGOIMPOSTOSUBTRIBUT, VARIACAOIMPOSTOSUBTRIBUT", "IMPOSTO", kChaveDoImposto}});
}

void CriarTotaisDoIcms(TnDMConvBase& conv, std::string_view uf, std::string_view mensagem) {
  const std::string tabela = Format("TOTALICMS%s", uf);
  const std::string fk = "FK" + tabela;

  CriarTabela(
      conv, tabela,
      Campos(kChaveDoEstab, {kOperacao, {"DATATOTAL", ftDate, NotNull}, {"VALORTOTAL", ftFMTBcd, 14, 2, NotNull}}),
      "CODIGOEMPRESA, CODIGOESTAB, CODIGOOPERACAOFIS, DATATOTAL");
  CriarChavesEstrangeiras(
      conv, tabela, mensagem,
      {{fk + "CFGESTABFIS", kChaveDoEstab, "CFGESTABFIS"}, {fk + "OPERACAOFIS", "CODIGOOPERACAOFIS", "OPERACAOFIS"}});
}

void CriarDebitosEspeciais(TnDMConvBase& conv, std::string_view uf, const DebitosEspeciais& forma,
                           std::string_view mensagem) {
  const std::string tabela = Format("TOTALICMS%sDEBESPECIAIS", uf);
  const std::string fk = Format("FKTOTALICMS%sDEBESP", uf);

  std::vector<Campo> campos =
      Campos(kChaveDoEstab, {kDataDoLancamento,
                             {"SEQ", ftInteger, NotNull},
                             {"CODIGOIMPOSTO", ftInteger, NotNull},
                             {"VARIACAOIMPOSTO", ftSmallint, NotNull},
                             {"DATAVCTODEBITO", ftDate, NotNull},
                             {"VALORDEBITO", ftFMTBcd, 14, 2, NotNull},
                             {"NUMDOCUMENTO", ftString, 44},
                             kOperacao,
                             {"AJUSTESPED", ftString, 20, NotNull},
                             {"TIPOTABELASPED", ftString, forma.tamanhoDoTipoDeTabela, NotNull}});
  if (forma.porSubApuracao) campos.emplace_back("INDSUBAPURACAO", ftSmallint);
  Acrescentar(campos, {{"OBSERVDEBITO", ftString, 200}, kTabelaContabil});
  if (forma.origem) campos.push_back(*forma.origem);
  CriarTabela(conv, tabela, campos, "CODIGOEMPRESA, CODIGOESTAB, DATALCTOFIS, SEQ");
  CriarChavesEstrangeiras(conv, tabela, mensagem,
                          {{fk + "CFGESTABFIS", kChaveDoEstab, "CFGESTABFIS"},
                           {fk + "IMPOSTO", kChaveDoImposto, "IMPOSTO"},
                           {fk + "OPERFIS", "CODIGOOPERACAOFIS", "OPERACAOFIS"},
                           {fk + "TABCTBFIS", kChaveDaTabelaContabil, "TABELACTBFIS"}});
}

void CriarOutrasOperacoes(TnDMConvBase& conv, std::string_view uf, std::string_view mensagem) {
  constexpr Campo kAjusteDoSped[] = {kTipoDeTabela, kCodigoDoAjuste};
  CriarAjustes(conv, uf, Campos({ChaveDoAjuste(ftSmallint), kAjusteDoSped, DadosDoAjuste(ftString)}), NoAction, Cascade,
               mensagem);
}

void CriarDocumentosDasOutrasOperacoes(TnDMConvBase& conv, std::string_view uf, std::string_view mensagem) {
  CriarDocumentos(conv, uf, ftSmallint, {Format("FKINFADICAPURACAOICMS%sEST", uf), kChaveDoEstab, "ESTAB"}, NoAction,
                  mensagem);
}

void CriarOutrasOperacoesEmCascata(TnDMConvBase& conv, std::string_view uf, std::string_view mensagem) {
  constexpr Campo kUltimos[] = {kCodigoDoAjuste, kTipoDeTabela, {"GERADOAPURACAO", ftSmallint}};
  CriarAjustes(conv, uf, Campos({ChaveDoAjuste(ftInteger), DadosDoAjuste(ftFixedChar), kUltimos}), Cascade, NoAction,
               mensagem);
}

void CriarDocumentosEmCascata(TnDMConvBase& conv, std::string_view uf, std::string_view mensagem) {
  CriarDocumentos(conv, uf, ftInteger, {Format("FKINFADIAPUICMS%sCFGESTABF", uf), kChaveDoEstab, "CFGESTABFIS"},
                  Cascade, mensagem);
}

// Requested on every run, since the last one may have stopped with either field in place; the old one goes only once
// its values are in the new one. The AM tables' own rule copies the mark too; the RR tables' gives every row 0, which
// would count what the assessment generated as the user's and generate it again.
void TrocarGeradoApuracaoPorOrigemDado(TnDMConvBase& conv, std::string_view tabela, std::string_view mensagem,
                                       Posicao posicao) {
  constexpr Campo kOrigem{"ORIGEMDADO", ftSmallint, NotNull};
  constexpr std::string_view kGerado = "GERADOAPURACAO";

  const bool gerado = conv.TabelaCampoExiste(tabela, kGerado);
  if (!conv.TabelaCampoExiste(tabela, kOrigem.nome)) conv.IncProgresso(Format(mensagem, kOrigem.nome, tabela));
  conv.CriarCampo(tabela, kOrigem, posicao,
                  gerado ? Format("update %s set ORIGEMDADO = COALESCE(%s, 0)", tabela, kGerado)
                         : SqlPreencher(tabela, kOrigem.nome, 0));
  if (!gerado) return;
  conv.IncProgresso(Format("Excluindo o campo %s na tabela %s", kGerado, tabela));
  conv.DeletarCampo(tabela, kGerado);
}

}  // namespace hublo
