#include "conversion/shared/chaves_usuais.h"
#include "conversion/shared/novos_campos.h"
#include "conversion/shared/operacoes.h"
#include "grupos.h"

namespace hublo {
namespace {

void CriarOpcaoDeImportarCfop5929(TnDMConvBase& conv) {
  AdicionarCampos(conv, "CFGIMPSPEDFISOUTROS", "Criando Campo %s na tabela %s",
                  {{{"IMPCFOP59296929", ftFixedChar, 1}, Posicao{22}, "1"}});
}

constexpr Data kInicioSC = 2022y / 10 / 1;
constexpr OperacaoDeAjuste kEnergiaDosHospitais{
    100088, "020096", kInicioSC,
    "Crédito presumido do imposto em montante equivalente ao valor total constante na nota fiscal/conta de energia elétrica não paga, referente ao fornecimento de energia elétrica às entidades hospitalares.",
    "DCIP T3 157"};
constexpr OperacaoDeAjuste kVendaPelaInternet{
    100089, "50000005", kInicioSC,
    "Estorno de crédito. Operação interestadual de venda a consumidor realizada por internet ou telemarketing - Anexo 2, Art. 21, XV."};

void CriarAjustesSC(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Inserindo Operação ICMS/SC - Códigos de Ajustes - 020096 / 50000005...");
  EmTransacao(conv, [&] {
    CriarOperacoes(conv, {"SC", kGrupoDcipSC, LancaOpeCompl, kAjusteDaApuracao}, {kEnergiaDosHospitais}, SemAnuncio);
    CriarOperacoes(conv, {"SC", kGrupoAjustesSC, LancaOpeCompl, kAjusteDoDocumento}, {kVendaPelaInternet}, SemAnuncio);
  });
}

constexpr OperacaoDeAjuste kCreditosAdjudicadosRS[] = {
    // operation, adjustment code, first day, description
    {746191, "900001", 2021y / 1 / 1,
     "Registro informativo sobre CRÉDITO que será adjudicado em competência futura. Campo 04: (MMAAAA-código) da tab. 5.1.1, ou 5.3 a ser utilizado no lançamento do crédito, ou código alternativo, nas situações de correção previstas em norma"},
    {746192, "900002", 2021y / 1 / 1,
     "Registro informativo sobre CRÉDITO adjudicado nesta competência. Campo 04:(MMAAAA-código-CCCCCCCCCC) competência passada, seguido de cód. da tab. 5.1.1 ou 5.3 utilizado no lançamento do crédito, seguido do visto eletrônico fornecido pelo aplicativo da GIA"},
};

void CriarAjustesRS(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Inserindo Operação ICMS/RS - Códigos de Ajuste - RS900001 / RS900002...");
  EmTransacao(conv, [&] {
    CriarOperacoes(conv, {"RS", kGrupoIcmsRS, LancaOutraOpe, kValorDeclaratorio}, kCreditosAdjudicadosRS, SemAnuncio);
  });
}

void LancarEnergiaComoOutraOperacao(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Atualização Operação ICMS/SC - Códigos de Ajustes - 020096...");
  EmTransacao(conv, [&] {
    AtualizarOperacaoFis(conv, kEnergiaDosHospitais.codigo, "OPERACAOFIS", "LANCAOPECOMPL = '0', LANCAOUTRAOPE = '1'");
  });
}

void CriarControleDoDareSP(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando tabela CONTROLEDARESTSSP...");
  CriarTabela(conv, "CONTROLEDARESTSSP",
              {{"CODIGOEMPRESA", ftSmallint, NotNull},
               {"CODIGOESTAB", ftSmallint, NotNull},
               {"CHAVELCTOFISENT", ftFMTBcd, 10, NotNull},
               {"FILAID", ftFloat},
               {"DATAVENCIMENTO", ftDate},
               {"DATAENVIO", ftDate},
               {"STATUS", ftInteger}},
              "CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISENT");
  CriarChavesEstrangeiras(conv, "CONTROLEDARESTSSP", "Criando %s...",
                          {{"FKCONTROLEDARESTSSPESTAB", kChaveDoEstab, "ESTAB", MesmosCampos, Cascade, Cascade},
                           {"FKCONTROLEDARESTSSPLCTOFISENT", "CODIGOEMPRESA, CHAVELCTOFISENT", "LCTOFISENT",
                            MesmosCampos, Cascade, Cascade}});
}

void LancarSaldosDosFundosComoOutraOperacao(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Atualização Operação Quadros DIME 16 para lançamento outras operações ...");
  EmTransacao(conv, [&] {
    for (const CodigoOperacao operacao : {56140, 56165})
      AtualizarOperacaoFis(conv, operacao, "OPERACAOFIS", "LANCAOUTRAOPE = '1'");
  });
}

void CriarCamposDoDifal(TnDMConvBase& conv) {
  AdicionarCampos(conv, "SUBTRIBUTINSCRESTAD", kCriandoCampo,
                  {{{"DIAVENCIMENTODIFAL", ftInteger}, Posicao{7}},
                   {{"CODIGORECEITADIFAL", ftInteger}, Posicao{8}},
                   {{"CODIGORECEITADIFALFCP", ftInteger}, Posicao{9}}});
  conv.Reconectar();
  conv.IncProgresso("Inserindo registros na tabela SUBTRIBUTINSCRESTAD...");
  ExecutarEmTransacao(
      conv, "UPDATE SUBTRIBUTINSCRESTAD SET DIAVENCIMENTODIFAL = DIAVENCIMENTO WHERE DIAVENCIMENTODIFAL IS NULL",
      {neKeyViolation});
}

constexpr OperacaoDeAjuste kAjustesMA[] = {
    {37075, "000999", 2015y / 4 / 1, "Apuração ICMS/Outros débitos-Outros"},
    {37080, "019999", 2015y / 4 / 1, "Apuração ICMS/Estorno de créditos-Outros"},
    {37085, "040034", 2015y / 4 / 1, "Apuração ICMS/Deduções/Crédito Fiscal Pró-Maranhão"},
    {37090, "050500", 2019y / 1 / 1, "Débito Especial/Fundo Estadual de Desenvolvimento Industrial_FDI"},
    {37095, "050604", 2020y / 8 / 1, "Débito Especial/FUMACOP Operações Próprias/NFe"},
};

void CriarAjustesMA(TnDMConvBase& conv) {
  constexpr int kGrupoAjustesMA = 67;

  conv.Reconectar();
  conv.IncProgresso(
      "Inserindo Operação ICMS/MA - Códigos de Ajustes - MA000999 / MA019999 / MA040034 / MA050500 / MA050604...");
  EmTransacao(conv, [&] {
    CriarOperacoes(conv, {"MA", kGrupoAjustesMA, LancaOutraOpe, kAjusteDaApuracao, "ICMS/MA"}, kAjustesMA, SemAnuncio);
  });
}

}  // namespace

void ConverterFiscal(TnDMConvBase& conv) {
  CriarOpcaoDeImportarCfop5929(conv);
  CriarAjustesSC(conv);
  CriarAjustesRS(conv);
  LancarEnergiaComoOutraOperacao(conv);
  CriarControleDoDareSP(conv);
  LancarSaldosDosFundosComoOutraOperacao(conv);
  CriarCamposDoDifal(conv);
  CriarAjustesMA(conv);
}

}  // namespace hublo
