#include "conversion/shared/anunciadas.h"
#include "conversion/shared/operacoes.h"
#include "conversion/shared/tags_nfse.h"
#include "grupos.h"

namespace hublo {
namespace {

void CriarImpostosDoSimplesPorCfop(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando tabela NCMIMPOSTOSSIMPLESCFOP...");
  CriarTabela(conv, "NCMIMPOSTOSSIMPLESCFOP",
              {{"CODIGOEMPRESA", ftSmallint, NotNull},
               {"CODIGOESTAB", ftSmallint, NotNull},
               {"CODIGONCM", ftString, 12, NotNull},
               {"CODIGOIMPOSTO", ftInteger, NotNull},
               {"VARIACAOIMPOSTO", ftSmallint, NotNull},
               {"CODIGOCFOP", ftInteger, NotNull},
               {"CODIGOOPERACAOFIS", ftFMTBcd, 10, NotNull},
               {"REGRABASECALCULO", ftString, 100, NotNull}},
              "CODIGOEMPRESA, CODIGOESTAB, CODIGONCM, CODIGOIMPOSTO, VARIACAOIMPOSTO, CODIGOCFOP");
  CriarChavesEstrangeiras(
      conv, "NCMIMPOSTOSSIMPLESCFOP", "Criando chave estrangeira %s...",
      {{"FKNCMIMPSIMPCFOPNCMIMPSIMP", "CODIGOEMPRESA, CODIGONCM, CODIGOIMPOSTO, VARIACAOIMPOSTO", "NCMIMPOSTOSSIMPLES",
        MesmosCampos, Cascade, Restrict},
       {"FKNCMIMPSIMPCFOPOPERACAOFIS", "CODIGOOPERACAOFIS", "OPERACAOFIS", MesmosCampos, Restrict, Restrict},
       {"FKNCMIMPSIMPLESCFOPCFOP", "CODIGOEMPRESA, CODIGOESTAB, CODIGOCFOP", "CFOP", MesmosCampos, Restrict,
        Restrict}});
}

void CriarAntecipacaoDoAtacadistaPE(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Inserindo Operação ICMS/PE - Código de Ajuste - PE028062...");
  EmTransacao(conv, [&] {
    CriarOperacoes(conv, {"PE", kGrupoAjustesPE, LancaOutraOpe, kAjusteDaApuracao, "Outro Crédito"},
                   {{35785, "028062", 2022y / 1 / 1, "Outros créditos: antecipação tributária atacadista"}},
                   SemAnuncio);
  });
}

void CriarMvaDaSubstituicao(TnDMConvBase& conv) {
  AdicionarCampos(conv, "LCTOFISSAISUBTRIBUT", kCriandoCampo, {{{"MVAST", ftFMTBcd, 5, 2}, Posicao{29}}});
}

void CriarOpcaoFdTable(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando Campo UTILIZAFDTABLE tabela Estab...");
  conv.CriarCampo("ESTAB", {"UTILIZAFDTABLE", ftFixedChar, 1}, Posicao{68},
                  SqlPreencher("ESTAB", "UTILIZAFDTABLE", "0"));
}

constexpr OperacaoDeAjuste kOperacoesDoCiapRS[] = {
    // operation, code, first day, description
    {73105, "020100", 2020y / 7 / 1,
     R"("Créditos por entradas, exceto importação" - valores informados no CFOP 1.604, no Anexo I da GIA, relativo à compra de ativo imobilizado, conf. previsto no cap. LI, subitem 4.4.1, alínea au, da IN n° 045/98)"},
    {73110, "020101", 2020y / 7 / 1,
     R"("Créditos por entradas, exceto importação" - valores informados no CFOP 1.604, no Anexo I da GIA, ref compra ativo imobilizado não escriturado em períodos anteriores, conforme previsto no cap. LI, subitem 4.4.1, alínea av, da IN n° 045/98)"},
};

// Some databases have these already, under whatever SEQ: any adjustment row of the operation stands for the new one.
void CompletarOperacoesDoCiapRS(TnDMConvBase& conv) {
  const auto falta = [](std::string_view tabela, CodigoOperacao operacao) {
    return !nDMSQLDataSet.PegarTemRegistro(tabela, "CODIGOOPERACAOFIS", Sql(" CODIGOOPERACAOFIS = %s ", operacao));
  };

  conv.Reconectar();
  conv.IncProgresso("Inserindo novas operações fiscais - ICMS/RS CIAP, caso não estejam inseridas...");
  EmTransacao(conv, [&] {
    for (const auto& operacao : kOperacoesDoCiapRS) {
      if (falta("OPERACAOFIS", operacao.codigo)) {
        CriarOperacaoFis(conv, {operacao.codigo, operacao.descricao, kGrupoIcmsRS, LancaOutraOpe});
      }
    }
    for (const auto& operacao : kOperacoesDoCiapRS) {
      if (falta("OPERACAOFISAJUSTE", operacao.codigo)) {
        AcrescentarAjustes(conv, "RS", kAjusteDaApuracao[0], {&operacao, 1}, SemAnuncio);
      }
    }
  });
}

// The adjustment types of the two registers.
constexpr int kRegistroC857 = 8;
constexpr int kRegistroC897 = 9;

struct AjusteDeCupom {
  CodigoOperacao operacao;
  std::string_view codigo;
  int seq = 3;
};

constexpr AjusteDeCupom kAjustesDeCuponsSP[] = {
    // operation, code, SEQ of the first of its two rows
    {11705, "41090203"},    {11706, "11090704"}, {11715, "11090708"},    {11720, "41090204"},    {11730, "11090707"},
    {17130, "40090207", 5}, {17226, "40090228"}, {17227, "40090229"},    {17228, "40090230"},    {17229, "40090227"},
    {17238, "10090751"},    {17243, "10090752"}, {17248, "10090753"},    {17253, "10090754"},    {17258, "10090755"},
    {17263, "10090756"},    {17268, "10090757"}, {17273, "10090758"},    {17278, "10090759"},    {17283, "10090760"},
    {17288, "10090761"},    {17293, "10090762"}, {17298, "10090763"},    {17303, "10090764"},    {17308, "10090765"},
    {17313, "10090766"},    {17318, "10090718"}, {17470, "50090301", 5}, {17510, "50090309", 5}, {17625, "90090102"},
    {17626, "90090103"},    {17695, "90090104"}, {17710, "90090278"},    {17723, "10090722"},    {17725, "10090723"},
    {17730, "10090725"},    {17735, "10090726"}, {17740, "10090748"},    {17745, "10090767"},    {17750, "20090805"},
    {17755, "20090808"},    {17760, "40090226"}, {17765, "50090305"},    {17770, "50090306"},    {17775, "90090101"},
    {17315, "10090718", 5}, {17780, "90090106"}, {17785, "90090105"},
};

void CriarAjustesDeCuponsSP(TnDMConvBase& conv) {
  constexpr Data kInicio = 2023y / 1 / 1;
  conv.Reconectar();
  conv.IncProgresso("Inserindo novos códigos de ajuste para registros C857/C897...");
  EmTransacao(conv, [&] {
    for (const auto& [operacao, codigo, seq] : kAjustesDeCuponsSP) {
      CriarOperacaoFisAjuste(conv, {operacao, seq, kRegistroC857, kInicio, kSemFim, codigo, "SP"});
      CriarOperacaoFisAjuste(conv, {operacao, seq + 1, kRegistroC897, kInicio, kSemFim, codigo, "SP"});
    }
  });
}

void InserirTagDoPaisDoTomador(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Inserir TAGS na NFSELAYOUTTAG... ");
  EmTransacao(conv, [&] { InserirTagsNfse(conv, {{116, "Tomador - País", 0}}); });
}

// Its code belongs to operation 17315.
void ExcluirAjusteDeCupomRepetidoSP(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Excluindo ajuste 17318 para operação C857/C897...");
  EmTransacao(conv, [&] {
    ExcluirOperacaoFisAjuste(conv, 17318, 3, kRegistroC857);
    ExcluirOperacaoFisAjuste(conv, 17318, 4, kRegistroC897);
  });
}

void CriarOpcaoSemCabecalho(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando Campo SEMCABECALHO na tabela NFSELAYOUT... ");
  conv.CriarCampo("NFSELAYOUT", {"SEMCABECALHO", ftString, 1}, Posicao{21});
}

void CriarFundamentacoesLegais(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando tabela FUNDAMENTACAOLEGAL...");
  CriarTabela(conv, "FUNDAMENTACAOLEGAL",
              {{"CODIGOEMPRESA", ftSmallint, NotNull},
               {"SEQ", ftInteger, NotNull},
               {"CODIGOOPERACAOFIS", ftFMTBcd, 10, NotNull},
               {"FUNDAMENTACAOLEGAL", ftString, 100}},
              "CODIGOEMPRESA, SEQ");
}

}  // namespace

void ConverterFiscal(TnDMConvBase& conv) {
  CriarImpostosDoSimplesPorCfop(conv);
  CriarAntecipacaoDoAtacadistaPE(conv);
  CriarMvaDaSubstituicao(conv);
  CriarOpcaoFdTable(conv);
  CompletarOperacoesDoCiapRS(conv);
  CriarOperacoesPR(conv);
  EncerrarOperacoesPR(conv);
  PrefixarDescricoesPR(conv);
  CriarAjustesDeCuponsSP(conv);
  InserirTagDoPaisDoTomador(conv);
  ExcluirAjusteDeCupomRepetidoSP(conv);
  CriarOpcaoSemCabecalho(conv);
  CriarFundamentacoesLegais(conv);
}

}  // namespace hublo
