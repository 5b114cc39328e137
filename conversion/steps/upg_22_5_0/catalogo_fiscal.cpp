#include "conversion/shared/ajustes_encerrados.h"
#include "conversion/shared/operacoes.h"
#include "grupos.h"

namespace hublo {
namespace {

constexpr FimDeAjuste kReabertos[] = {
    // operation, SEQ and type, last day
    {1940, {{2, 1}}, kSemFim},  {1940, {{3, 6}}, kSemFim}, {15030, {{1, 1}}, kSemFim},
    {15030, {{2, 6}}, kSemFim}, {1365, {{2, 1}}, kSemFim}, {11411, {{4, 1}}, kSemFim},
};

void ReabrirAjustes(TnDMConvBase& conv) {
  AlterarDatasFim(conv, kReabertos);
}

struct CodigoDoE115 {
  CodigoOperacao operacao;
  std::string_view ajuste;
};

constexpr CodigoDoE115 kNovosCodigosDaLei5005[] = {
    {104225, "000036"}, {104455, "000037"}, {104580, "000038"}, {104705, "000039"}, {104340, "000040"},
    {104820, "000041"}, {104230, "000042"}, {104460, "000042"}, {104585, "000042"}, {104710, "000042"},
    {104345, "000042"}, {104235, "000043"}, {104465, "000043"}, {104590, "000043"}, {104715, "000043"},
    {104350, "000043"}, {104245, "000044"}, {104475, "000044"}, {104600, "000044"}, {104725, "000044"},
    {104360, "000044"},
};

void TrocarCodigosDaLei5005(TnDMConvBase& conv) {
  constexpr int kGrupoLei5005 = 68;
  constexpr SeqETipo kAntiga = kValorDeclaratorio[0];
  constexpr Data kInicio = 2021y / 7 / 1;

  conv.Reconectar();
  EmTransacao(conv, [&] {
    conv.IncProgresso("Inclusão de código de operação fiscal - Lei 5005 ICMS do DF - Registros E115");
    CriarOperacaoFis(
        conv, {104820, "Valor de VTB = (VTB1 + VTB2 + VTB3 + VTB4 + VTB5)", kGrupoLei5005, NaoLanca, "Lei 5.005 ICMS"});
    conv.IncProgresso("Inclusão de novos códigos de ajustes - Lei 5005 do DF - Registros E115");
    for (const auto& [operacao, ajuste] : kNovosCodigosDaLei5005) {
      CriarOperacaoFisAjuste(conv, {operacao, kAntiga.seq + 1, kAntiga.tipo, kInicio, kSemFim, ajuste, "DF"});
    }
    conv.IncProgresso("Alterando data fim de códigos de ajustes antigos do E115 - Lei 5005 do DF - Registros E115");
    for (const CodigoOperacao operacao : kOperacoesDaLei5005)
      AlterarDataFim(conv, {operacao, kAntiga, kFimDosCodigosDaLei5005});
  });
}

struct ProdutoComAliquotaZero {
  std::string_view codigo;
  Data inicio;
  std::optional<Data> fim;
  std::string_view ncm;
  std::string_view descricao;
};

constexpr ProdutoComAliquotaZero kProdutosComAliquotaZero[] = {
    // code, first day, last day, NCM, description
    {"4.3.13.217", 2021y / 3 / 1, 2022y / 12 / 31, "2710.19.21", "Óleo Diesel."},
    {"4.3.13.218", 2021y / 3 / 1, 2022y / 12 / 31, "",
     "Correntes Destinadas Exclusivamente à Formulação de Óleo Diesel."},
    {"4.3.13.219", 2021y / 3 / 1, Null, "2711.19.10",
     "GLP quando destinado ao uso doméstico e envasado em recipientes de até treze quilogramas."},
    {"4.3.13.220", 2022y / 3 / 11, 2022y / 12 / 31, "3826.00.00", "Biodiesel."},
    {"4.3.13.221", 2022y / 3 / 11, 2022y / 12 / 31, "2710.19.11", "Querosene de Aviação."},
    {"4.3.13.222", 2022y / 3 / 11, 2022y / 12 / 31, "",
     "Gás Liquefeito de Petróleo – GLP derivado de petróleo e de gás natural."},
};

void InserirProdutosComAliquotaZero(TnDMConvBase& conv) {
  constexpr std::string_view kGrupo = "4.3.13";

  conv.Reconectar();
  EmTransacao(conv, [&] {
    if (nDMSQLDataSet.PegarQtdRegistro("TABELASPEDGRUPO", "CODIGOTABSPEDGRUPO",
                                       Sql("CODIGOTABSPEDGRUPO = %s", kGrupo)) == 0) {
      conv.ExecutarSQL(
          "insert into TABELASPEDGRUPO (CODIGOTABSPEDGRUPO, DESCRTABSPEDGRUPO) values ('4.3.13', 'Produtos Sujeitos à Alíquota Zero da Contribuição Social (CST 06)')",
          {neKeyViolation});
    }
    conv.IncProgresso("Inserindo registros na tabela TABELASPED...");
    for (const auto& produto : kProdutosComAliquotaZero) {
      Inserir(conv, "TABELASPED",
              {{"CODIGOTABSPED", produto.codigo},
               {"DESCRTABSPED", produto.descricao},
               {"CODIGOTABSPEDGRUPO", kGrupo},
               {"TIPOREGISTRO", 3},
               {"ORIGEMDADO", 1}});
    }
    conv.IncProgresso("Inserindo registros na tabela TABELASPEDVIGENCIA...");
    for (const auto& produto : kProdutosComAliquotaZero) {
      Inserir(conv, "TABELASPEDVIGENCIA",
              {{"CODIGOTABSPED", produto.codigo},
               {"ESCRITURACAOINI", produto.inicio},
               {"ESCRITURACAOFIM", produto.fim},
               {"NCMTABSPED", TextoOuNulo(produto.ncm)}});
    }
  });
}

}  // namespace

void ConverterCatalogoFiscal(TnDMConvBase& conv) {
  AlterarDataFimAjustes(conv);
  ReabrirAjustes(conv);
  TrocarCodigosDaLei5005(conv);
  InserirProdutosComAliquotaZero(conv);
}

}  // namespace hublo
