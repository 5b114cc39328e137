#include "conversion/shared/impostos.h"
#include "conversion/shared/linhas_da_apuracao.h"
#include "conversion/shared/novos_campos.h"
#include "conversion/shared/tabelas_do_icms.h"
#include "grupos.h"

namespace hublo {
namespace {

struct Parte {
  int numero;
  std::string_view texto;
};

// A tax's code is the digit of its activity followed by the three of its kind.
constexpr Parte kAtividades[] = {{1, "Agricultura"},         {2, "Pecuária"},           {3, "Indústria"},
                                 {4, "Comércio Atacadista"}, {5, "Comércio Varejista"}, {6, "Serviços"}};
constexpr Parte kEspecies[] = {
    {10, "ICMS Normal"},
    {15, "ICMS Estimativa"},
    {20, "ICMS Antecipado"},
    {25, "ICMS Substituição na Entrada"},
    {26, "ICMS Substituição Tributária Interna por Estabelecimento"},
    {30, "ICMS Substituição na Saída"},
    {35, "ICMS Importação"},
    {40, "ICMS Exportação"},
    {45, "ICMS Diferencial de Alíquotas"},
    {50, "ICMS Auto de Infração"},
    {55, "ICMS Compras Governamentais"},
    {60, "ICMS Diferimento"},
    {65, "ICMS Parcelamento"},
    {66, "ICMS Parcelamento sem Pagamento de Multa e Juros"},
    {70, "ICMS Incentivado"},
    {85, "ICMS Recuperação Fiscal – REFIS"},
    {90, "ICMS Outros Regimes e Formas"},
};

void IncluirImpostosRR(TnDMConvBase& conv) {
  constexpr GrupoDeImpostos kGrupo{"2.26", "ICMS - RR"};

  std::vector<Imposto> impostos;
  for (const Parte& atividade : kAtividades) {
    for (const Parte& especie : kEspecies) {
      impostos.push_back({atividade.numero * 1000 + especie.numero, Format("%s (%s)", especie.texto, atividade.texto)});
    }
  }
  CriarGrupoDeImpostos(conv, kGrupo);
  IncluirImpostos(conv, kGrupo, impostos);
}

void CriarApuracaoRR(TnDMConvBase& conv) {
  CriarGrupoDaApuracao(conv, kApuracaoRR);
  IncluirImpostosRR(conv);
  CriarLinhas(conv, "Inserindo operações Fiscais ICMS/RR...", LinhasDaApuracao(kApuracaoRR));
}

constexpr CodigoOperacao kCodigoAntigo = 120021;
constexpr CodigoOperacao kCodigoNovo = 120034;

/// Parents first.
constexpr std::string_view kLancamentosAC[] = {"OUTRAOPERACAOICMSAC", "INFADICAPURACAOICMSAC", "TOTALICMSAC",
                                               "TOTALICMSACDEBESPECIAIS"};

std::string InsertComOCodigoNovo(std::string_view tabela, const Registro& linha) {
  const Variant& operacao = linha.FieldByName("CODIGOOPERACAOFIS");
  std::vector<Atribuicao> valores;
  for (const std::string& campo : linha.FieldNames()) {
    const Variant& valor = linha.FieldByName(campo);
    valores.push_back({campo, &valor == &operacao ? Variant(kCodigoNovo) : valor});
  }
  return SqlInsert(tabela, valores);
}

// The keys of Acre's tables do not follow a changed code, so their rows are taken out while it changes.
void RenumerarValoresDeclaratoriosAC(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Atualizando Operação Fiscal 120021 para 120034 ICMS / AC...");
  EmTransacao(conv, [&] {
    TConvBlockCommand devolucao;
    for (const std::string_view tabela : kLancamentosAC) {
      for (const auto& linha :
           ExecutarSQL(Format("SELECT * FROM %s WHERE CODIGOOPERACAOFIS = %d", tabela, kCodigoAntigo))) {
        devolucao.AddCommand(InsertComOCodigoNovo(tabela, linha));
      }
    }
    for (auto tabela = std::rbegin(kLancamentosAC); tabela != std::rend(kLancamentosAC); ++tabela) {
      conv.ExecutarSQL(SqlDelete(*tabela, {{"CODIGOOPERACAOFIS", kCodigoAntigo}}));
    }
    // Both codes exist when 22.8.0 was run again; 22.9.0 then deletes the old one.
    if (!nDMSQLDataSet.PegarTemRegistro(
            "OPERACAOFIS", "CODIGOOPERACAOFIS",
            SqlCondicao({{"CODIGOOPERACAOFIS", kCodigoNovo}, {"CODIGOGRUOPERACAOFIS", kApuracaoAC.grupo}}))) {
      AtualizarOperacaoFis(conv, kCodigoAntigo, "OPERACAOFIS", Sql("CODIGOOPERACAOFIS=%s", kCodigoNovo));
    }
    devolucao.ExecutarCommands();
  });
}

void CriarTabelaContabilDaSubApuracaoAM(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando o campo CODIGOTABCTBFIS1926 na tabela CONFIGSUBAPURACAOICMSAMDET");
  conv.CriarCampo("CONFIGSUBAPURACAOICMSAMDET", {"CODIGOTABCTBFIS1926", ftSmallint}, Posicao{14});
  conv.Reconectar();
  conv.IncProgresso("Criando Constraints FKCFGSUBAPUICMSAMDETTABCTBFIS Tabela CONFIGSUBAPURACAOICMSAMDET...");
  conv.CriarCONSTRAINTS("CONFIGSUBAPURACAOICMSAMDET", "FKCFGSUBAPUICMSAMDETTABCTBFIS",
                        "CODIGOEMPRESA, CODIGOTABCTBFIS1926", "TABELACTBFIS", "CODIGOEMPRESA, CODIGOTABCTBFIS");
}

void CriarOrigemDosDebitosEspeciaisRR(TnDMConvBase& conv) {
  conv.Reconectar();
  TrocarGeradoApuracaoPorOrigemDado(conv, "TOTALICMSRRDEBESPECIAIS", "Adicionando o campo %s na tabela %s",
                                    Posicao{14});
}

void CriarPorteDaEmpresaTO(TnDMConvBase& conv) {
  AdicionarCampos(conv, "OPCAOICMSTO", "Inserindo campo %s tabela %s...", {{{"PORTEEMPRESA", ftSmallint}, NoFim, 0}});
}

}  // namespace

void ConverterIcms(TnDMConvBase& conv) {
  CriarApuracaoRR(conv);
  RenumerarValoresDeclaratoriosAC(conv);
  CriarTabelaContabilDaSubApuracaoAM(conv);
  CriarOrigemDosDebitosEspeciaisRR(conv);
  CriarPorteDaEmpresaTO(conv);
}

}  // namespace hublo
