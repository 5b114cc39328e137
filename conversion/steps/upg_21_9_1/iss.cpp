#include "conversion/shared/leiautes_iss.h"
#include "grupos.h"

namespace hublo {
namespace {

struct CampoIss {
  int codigo;
  std::string_view nome;
  std::string_view descricao;
  std::string_view ajuda;
  int tipo;
};

/// What a version brings: the fields that are new to the dictionary, its own fields, and their admitted values.
void InserirLeiaute(TnDMConvBase& conv, int versao, std::span<const CampoIss> novos,
                    std::span<const CampoDaVersaoIss> campos, std::span<const ValorDeCampoIss> valores) {
  conv.IncProgresso("Inserindo Valor na tabela CAMPOISS...");
  for (const auto& [codigo, nome, descricao, ajuda, tipo] : novos) {
    conv.ExecutarSQL(
        Sql("INSERT INTO CAMPOISS (CODIGOCAMPO, NOME, DESCRISAO, AJUDA, TIPOCAMPO, NOMECONSULTA, FORMATO, LOOKUPKEYFIELD, LOOKUPRESULTFIELD, TAGESPECIAL, CAPTIONSEPARADOR) values (%0:s, %1:s, %2:s, %3:s, %4:s, null, null, null, null, null, null)",
            codigo, nome, descricao, ajuda, tipo),
        {neKeyViolation});
  }
  conv.IncProgresso(Format("Criando campos na tabela CAMPOVERSAOISS versão %d...", versao));
  InserirCamposDaVersaoIss(conv, versao, campos);
  conv.IncProgresso(Format("Criando Valores para os campos na Tabela CAMPOVALORESISS versão %d...", versao));
  InserirValoresIss(conv, versao, valores);
}

constexpr VersaoIss kGissonline{.codigo = 86, .sistema = 7, .versao = 4, .descricao = "Versão 22"};

constexpr CampoIss kNovosDoGissonline[] = {
    {2479, "PlanoConta", "Plano de Contas", "Informe o plano de contas", 0},
    {2480, "Enquadramento", "Enquadramento", "Informe o Enquadramento", 5},
};

// Field 2480 is placed twice. Where the table's key allows it only once, the first place holds.
constexpr CampoDaVersaoIss kCamposDoGissonline[] = {
    // field, order, size, documents
    {2475, 1, 2},           {65, 2, 20, SoEntradas}, {68, 3, 1, SoEntradas}, {69, 4, 1, SoEntradas},
    {70, 5, 1, SoEntradas}, {71, 6, 1, SoEntradas},  {131, 7, 10},           {2479, 8, 80},
    {2480, 9, 80},          {2457, 10, 15},          {2407, 11, 20},         {2480, 12, 1},
};

constexpr ValorDeCampoIss kValoresDoGissonline[] = {
    // field, description, value, type
    {68, "Anulada", "3"},
    {68, "Cancelada", "2"},
    {68, "Imune", "7"},
    {68, "Isenta", "4"},
    {68, "Pago pelo prestador", "6"},
    {68, "Retida", "5"},
    {68, "S. Judicial", "8"},
    {68, "Não Retida", "1", "E"},
    {69, "Dentro Município", "D"},
    {69, "Fora Município", "F"},
    {70, "Sim", "S"},
    {70, "Não", "N"},
    {71, "Optante", "S"},
    {71, "Não Optante", "N"},
    {2475, "Serviço Prestado para Pessoa Física", "1"},
    {2475, "Serviço Prestado para Tomador Fora do País", "2"},
    {2475, "Serviço Prestado para Pessoa Jurídica", "3"},
    {2475, "Serviço Tomado de Prestador Residente no País Com Nota Fiscal", "4"},
    {2475, "Serviço Tomado de Prestador Residente no País Sem Nota Fiscal", "5"},
    {2475, "Serviço Tomado de Prestador Residente Fora do País Sem Nota Fiscal", "6"},
    {2475, "Serviço Tomado de Prestador Residente Fora do País Com Nota Fiscal", "7"},
    {2475, "Serviço Prestado para Tomador Pessoa Física - Sem Obra", "8"},
    {2475, "Serviço Prestado para Tomador Pessoa Jurídica – Sem Obra", "9"},
    {2475, "Serviço Tomado de Prestador Residente no País Com Nota Fiscal – Sem Obra", "10"},
    {2475, "Serviço Prestado para Tomador Pessoa Física – Com Obra", "11"},
    {2475, "Serviço Prestado para Tomador Pessoa Jurídica – Com Obra", "12"},
    {2475, "Serviço Tomado de Prestador Residente no País Com Nota Fiscal – Com Obra", "13"},
    {2475, "Serviços Bancários (Bancos)", "14"},
    {2475, "CODESP - Serviço Prestado para Pessoa Física", "15"},
    {2475, "CODESP - Serviço Prestado para Tomador Fora do País", "16"},
    {2475, "CODESP - Serviço Prestado para Pessoa Jurídica", "17"},
    {2475, "ÓRGÃO PÚBLICO - Serviço Tomado", "18"},
    {2480, "Tabela I", "0"},
    {2480, "Tabela II", "1"},
    {2480, "Tabela III", "2"},
    {2480, "Tabela IV", "3"},
    {2480, "Tabela V", "4"},
};

void InserirNovaVersaoDoGissonline(TnDMConvBase& conv) {
  conv.Reconectar();
  EmTransacao(conv, [&] {
    conv.IncProgresso("Inserindo versão 22 - Sistema Gissonline...");
    InserirVersaoIss(conv, kGissonline);
    InserirLeiaute(conv, kGissonline.codigo, kNovosDoGissonline, kCamposDoGissonline, kValoresDoGissonline);
  });
}

constexpr VersaoIss kGiap{.codigo = 87, .sistema = 47, .versao = 1, .descricao = "Versão 1"};
constexpr CampoIss kNovosDoGiap[] = {
    {2481, "GerarGuiaTributacao", "Gerar Guia Tributação", "Informe se gera a guia", 5}};
constexpr CampoDaVersaoIss kCamposDoGiap[] = {{1, 1, 7}, {2457, 2, 15}, {131, 3, 10}, {2481, 4, 1}};
constexpr ValorDeCampoIss kValoresDoGiap[] = {{2481, "Sim", "S"}, {2481, "Não", "N"}};

void InserirSistemaGiap(TnDMConvBase& conv) {
  conv.Reconectar();
  EmTransacao(conv, [&] {
    conv.IncProgresso("Inserindo Sistema ISS GIAP...");
    InserirSistemaIss(conv, kGiap.sistema, "GIAP");
    conv.IncProgresso("Inserindo versão 1 - Sistema GIAP...");
    InserirVersaoIss(conv, kGiap);
    InserirLeiaute(conv, kGiap.codigo, kNovosDoGiap, kCamposDoGiap, kValoresDoGiap);
  });
}

}  // namespace

void ConverterIss(TnDMConvBase& conv) {
  InserirNovaVersaoDoGissonline(conv);
  InserirSistemaGiap(conv);
}

}  // namespace hublo
