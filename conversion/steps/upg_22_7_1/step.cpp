// Release 22.7.1: MATRINAC by supplier, more settings in the list of automated guides, and declaratory values of Bahia.

#include "conversion/contract/step.h"
#include "conversion/shared/chaves_usuais.h"
#include "conversion/shared/dados_sensiveis.h"
#include "conversion/shared/novos_campos.h"
#include "conversion/shared/operacoes.h"
#include "conversion/shared/triggers.h"

namespace hublo {
namespace {

void CriarOpcaoDeCadastrarPessoaFisica(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Adicionando campo CADASTRARPF na tabela CENTRALCONFIGIMPORTACAONFE...");
  conv.CriarCampo("CENTRALCONFIGIMPORTACAONFE", {"CADASTRARPF", ftSmallint}, Posicao{8});
}

// The old rows name no supplier and are not carried over. A table that has the new key already stays.
void RecriarMatrinac(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Removendo tabela MATRINAC");
  if (!conv.TabelaCampoExiste("MATRINAC", "CODIGOPRODUTONFE")) conv.DeletarTabela("MATRINAC");
  conv.IncProgresso("Criando tabela MATRINAC");
  CriarTabela(conv, "MATRINAC",
              {{"CODIGOEMPRESA", ftSmallint, NotNull},
               {"CODIGOESTAB", ftSmallint, NotNull},
               {"CODIGOPESSOA", ftInteger, NotNull},
               {"CODIGOPRODUTONFE", ftString, 200, NotNull},
               {"CODIGOPRODUTO", ftFMTBcd, 15, NotNull},
               {"CODTIPOTRIBUTACAO", ftString, 30},
               {"INDCODGERALPRODUTO", ftSmallint},
               {"VALORMULTIPLICADOR", ftFMTBcd, 14, 2},
               {"PRODUTOACABADO", ftString, 60}},
              "CODIGOEMPRESA, CODIGOESTAB, CODIGOPESSOA, CODIGOPRODUTONFE");
  CriarChavesEstrangeiras(
      conv, "MATRINAC", "Criando FK %s",
      {{"FKMATRINACESTAB", kChaveDoEstab, "ESTAB"}, {"FKMATRINACPRODUTO", kChaveDoProduto, "PRODUTO"}});
  conv.Reconectar();
  conv.IncProgresso("Deletando campo CODPRODINTERNOMATRINAC da tabela DIANFEPRODUTO");
  conv.DeletarCampo("DIANFEPRODUTO", "CODPRODINTERNOMATRINAC");
}

void ConverterImportacao(TnDMConvBase& conv) {
  CriarOpcaoDeCadastrarPessoaFisica(conv);
  RecriarMatrinac(conv);
}

void ConverterFolha(TnDMConvBase& conv) {
  AdicionarCampos(conv, "LISTAGUIAAUTOMATIZADA", "Criando campo %s na Tabela %s...",
                  {{{"ARREDONDAMENTO", ftFMTBcd, 4, 2, NotNull}, Posicao{11}, 0},
                   {{"ENVIOAUTOEDOC", ftFixedChar, 1, NotNull}, Posicao{12}, "0"},
                   {{"TIPOENVIOEDOC", ftString, 50}, Posicao{13}},
                   {{"CODIGOCONFIGORIGEM", ftInteger}, Posicao{15}},
                   {{"CODIGOAPI", ftInteger}, Posicao{14}}});
  DesabilitarTriggerNoPostgreSQL(conv, "RECIBOFERIAS", "RECIBOFERIASBD");
}

constexpr int kGrupoApuracaoBA = 59;
constexpr OperacaoDeAjuste kDebitoEspecialBA{
    32365, "050121", 2016y / 9 / 1,
    "DÉBITO ESPECIAL - VALOR RECOLHIDO, DE ACORDO COM A LEI 13.564/16 E DECRETO DE Nº 16.970/16 – Art. 2º",
    "Débito Especial"};

constexpr OperacaoDeAjuste kDeclaracoesBA[] = {
    // operation, adjustment code, first day, description
    {32370, "000110", 2014y / 7 / 1,
     "Declaração da Receita Incentivada - Incentivo do Crédito Presumido de ICMS, Lei 7.025/97 e Decreto 6.734/97"},
    {32375, "000111", 2014y / 11 / 1,
     "Declaração de créditos de ICMS não utilizados por empresa beneficiada com o incentivo fiscal do Crédito Presumido, Dec. 6.734/97"},
    {32380, "000115", 2014y / 11 / 1,
     "Declaração de Piso de Faturamento por empresa beneficiada com o incentivo fiscal do Crédito Presumido, Dec. 6.734/97"},
    {32385, "000120", 2014y / 7 / 1,
     "Declaração de Débito - Programa Desenvolve - ICMS com prazo de recolhimento dilatado, Lei 7.980/01 e Decreto 8.205/02"},
    {32390, "000121", 2014y / 7 / 1,
     "Declaração do SDPI (Saldo Devedor Passível do Incentivo pelo DESENVOLVE - Programa Desenvolve), Lei 7.980/01 e Decreto 8.205/02"},
    {32395, "000125", 2014y / 11 / 1,
     "Declaração de Piso de Recolhimento por empresa beneficiada como Programa Desenvolve, Dec. 8.805/02"},
    {32400, "000126", 2019y / 1 / 1,
     "Declaração de Piso de Recolhimento Anual por empresa beneficiada como Programa PROIND, Dec. 18.802/2019"},
    {32405, "000127", 2022y / 1 / 1,
     "Declaração de Valor Mínimo de Recolhimento por empresa beneficiada como Programa PROIND, Dec. 18.802/2019"},
    {32410, "000130", 2014y / 7 / 1,
     "Declaração de Débito - Programa Pronaval - ICMS com prazo de recolhimento dilatado, Lei 9.829/05 e Decreto 11.015/08"},
    {32415, "000131", 2014y / 7 / 1,
     "Declaração do SDPI (Saldo Devedor Passível do Incentivo pelo PRONAVAL - Programa Pronaval), Lei 9.829/05 e Decreto 11.015/08"},
    {32420, "000135", 2015y / 11 / 1,
     "Declaração de Piso de Recolhimento por empresa beneficiada como Programa Pronaval, Dec. 11.015/08"},
    {32425, "000140", 2014y / 7 / 1,
     "Declaração da Receita Incentivada - Artigos de Informática, eletrônica e Telecomunicações, Decreto 4.316/95"},
    {32430, "000141", 2016y / 9 / 1,
     "Declaração de Créditos de ICMS não utilizados, por empresa beneficiada com o Crédito Presumido - Dec. 4.316/95"},
    {32435, "000150", 2022y / 1 / 1,
     "Declaração da Receita Incentivada - PROIND - nos termos do art. 1º do Decreto nº 18.802/18"},
    {32440, "000151", 2019y / 1 / 1,
     "Declaração do Saldo Devedor Passível do Incentivo do PROIND - Decreto 18.802/2018"},
};

void CriarOperacoesBA(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Inserindo operações Fiscais de ajuste de ICMS/BA...");
  EmTransacao(conv, [&] {
    CriarOperacaoFis(conv, {30420, "Informações Adicionais da Apuração - Valores Declaratórios - BA", kGrupoApuracaoBA,
                            LancaOutraOpe, "E115"});
    CriarOperacoes(conv, {"BA", kGrupoAjustesBA, LancaOutraOpe, kAjusteDaApuracao}, {kDebitoEspecialBA}, SemAnuncio);
    CriarOperacoes(conv, {"BA", kGrupoAjustesBA, LancaOutraOpe, kValorDeclaratorio}, kDeclaracoesBA, SemAnuncio);
  });
}

void LimparClassificacaoDoDebitoEspecial(TnDMConvBase& conv) {
  constexpr TextoDeOperacao kEmBranco[] = {{kDebitoEspecialBA.codigo, " "}};

  conv.Reconectar();
  conv.IncProgresso("Atualizando operações Fiscais de ajuste de ICMS/BA...");
  EmTransacao(conv, [&] { AlterarClassificacoes(conv, kEmBranco); });
}

void ConverterBahia(TnDMConvBase& conv) {
  CriarOperacoesBA(conv);
  LimparClassificacaoDoDebitoEspecial(conv);
}

}  // namespace

const Step kStep{.anterior = "22.7.0.0",
                 .grupos = {ConverterImportacao, ConverterFolha, ConverterBahia, DefinirOpcaoDoEnderecoDoEstab}};

}  // namespace hublo
