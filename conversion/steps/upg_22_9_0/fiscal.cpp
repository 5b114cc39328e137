#include "conversion/shared/ajustes.h"
#include "conversion/shared/chaves_usuais.h"
#include "conversion/shared/novos_campos.h"
#include "grupos.h"

namespace hublo {
namespace {

// The table is created with the CEST as a foreign key, which then gives way to the number as text.
void CriarAuditorDeProdutos(TnDMConvBase& conv) {
  constexpr std::string_view kTabela = "AUDITORPRODUTO";
  constexpr std::string_view kCriando = "Criando Constraints %s Tabela %s...";

  conv.Reconectar();
  conv.IncProgresso("Criando Tabela AUDITORPRODUTO...");
  CriarTabela(conv, kTabela,
              {{"CODIGOEMPRESA", ftSmallint, NotNull},
               {"CODIGOPRODUTO", ftFMTBcd, 15, NotNull},
               {"DESCRPRODUTO", ftString, 120, NotNull},
               {"CODIGONCM", ftString, 12},
               {"CODBARRA", ftString, 100},
               {"CODIGOCEST", ftInteger}},
              kChaveDoProduto);
  conv.Reconectar();
  if (conv.TabelaCampoExiste(kTabela, "CODIGOCEST")) {
    CriarChavesEstrangeiras(conv, kTabela, kCriando, {{"FKAUDITORPRODUTOCEST", "CODIGOCEST", "CEST"}});
  }
  CriarChavesEstrangeiras(conv, kTabela, kCriando, {{"FKAUDITORPRODUTOPRODUTO", kChaveDoProduto, "PRODUTO"}});

  conv.Reconectar();
  conv.IncProgresso("Removendo Constraints FKAUDITORPRODUTOCEST Tabela AUDITORPRODUTO...");
  conv.DeletarCONSTRAINTS(kTabela, "FKAUDITORPRODUTOCEST");
  conv.IncProgresso("Removendo campo CODIGOCEST Tabela AUDITORPRODUTO...");
  conv.DeletarCampo(kTabela, "CODIGOCEST");
  conv.IncProgresso("Criando campo NUMEROCEST Tabela AUDITORPRODUTO...");
  conv.CriarCampo(kTabela, {"NUMEROCEST", ftString, 10}, Posicao{5});
}

void CriarOpcoesDosFundos(TnDMConvBase& conv) {
  AdicionarCampos(conv, "OPCAOICMSSC", "Criando campo %s na tabela %s",
                  {{{"CODIGOIMPOSTOFUNDOSOCIAL", ftInteger}, Posicao{43}},
                   {{"VARIACAOIMPOSTOFUNDOSOCIAL", ftSmallint}, Posicao{44}},
                   {{"CLASSIFVCTOFUNDOSOCIAL", ftFMTBcd, 10}, Posicao{45}},
                   {{"CODIGOIMPOSTOFUMDES", ftInteger}, Posicao{46}},
                   {{"VARIACAOIMPOSTOFUMDES", ftSmallint}, Posicao{47}},
                   {{"CLASSIFVCTOFUMDES", ftFMTBcd, 10}, Posicao{48}}});
}

// The first table for frame 15, which the next change replaces.
void CriarTotaisDoQuadro15(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando Tabela TOTALICMSSCQUADRO15...");
  CriarTabela(conv, "TOTALICMSSCQUADRO15",
              {{"CODIGOEMPRESA", ftSmallint, NotNull},
               {"CODIGOESTAB", ftSmallint, NotNull},
               {"CODIGOOPERACAOFIS", ftFMTBcd, 10, NotNull},
               {"DATATOTAL", ftDate, NotNull},
               {"SEQ", ftInteger, NotNull},
               {"VALORTOTAL", ftFMTBcd, 14, 2},
               {"VALORTEXTO", ftString, 25}},
              "CODIGOEMPRESA, CODIGOESTAB, CODIGOOPERACAOFIS, DATATOTAL, SEQ");
  conv.Reconectar();
  CriarChavesEstrangeiras(
      conv, "TOTALICMSSCQUADRO15", kCriandoChave,
      {{"FKTOTALICMSSCQ15CFGESTABFIS", kChaveDoEstab, "CFGESTABFIS"},
       {"FKTOTALICMSSCQ15OPERACAOFIS", "CODIGOOPERACAOFIS", "OPERACAOFIS", MesmosCampos, NoAction, Cascade}});
}

/// `escala` is the number of decimals of the amounts.
void CriarFundos(TnDMConvBase& conv, int escala) {
  conv.Reconectar();
  conv.IncProgresso("Criando Tabela ICMSSCFUMDESFUNDOSOCIAL...");
  CriarTabela(conv, "ICMSSCFUMDESFUNDOSOCIAL",
              {{"CODIGOEMPRESA", ftSmallint, NotNull},
               {"CODIGOESTAB", ftSmallint, NotNull},
               {"DATA", ftDate, NotNull},
               {"SEQ", ftSmallint, NotNull},
               {"CODIGOBENEFICIO", ftFMTBcd, 4},
               {"NUMEROCONCESSAO", ftFMTBcd, 15},
               {"SUBTIPODCIP", ftFMTBcd, 4},
               {"BASECALCULOICMS", ftFMTBcd, 17, escala},
               {"VALORICMS", ftFMTBcd, 17, escala},
               {"CODIGOFUMDES", ftSmallint},
               {"VALORFUMDES", ftFMTBcd, 17, escala},
               {"CODIGOFUNDOSOCIAL", ftSmallint},
               {"VALORFUNDOSOCIAL", ftFMTBcd, 17, escala},
               {"BASECALCULODEVOLUCAO", ftFMTBcd, 17, escala},
               {"VALORICMSEXONERADO", ftFMTBcd, 17, escala},
               {"VALORFUMDESDEVOLUCAO", ftFMTBcd, 17, escala},
               {"VALORFUNDOSOCIALDEVOLUCAO", ftFMTBcd, 17, escala}},
              "CODIGOEMPRESA, CODIGOESTAB, DATA, SEQ");
  conv.Reconectar();
  CriarChavesEstrangeiras(conv, "ICMSSCFUMDESFUNDOSOCIAL", kCriandoChave,
                          {{"FKICMSSCFUNSOCCFGESTABFIS", kChaveDoEstab, "CFGESTABFIS"}});
}

void TrocarQuadro15PelosFundos(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Removendo Tabela TOTALICMSSCQUADRO15...");
  conv.DeletarTabela("TOTALICMSSCQUADRO15");
  CriarFundos(conv, 0);
}

// A table that holds rows keeps its definition.
void DarCentavosAosFundos(TnDMConvBase& conv) {
  conv.Reconectar();
  if (!nDMSQLDataSet.PegarTemRegistro("ICMSSCFUMDESFUNDOSOCIAL", "CODIGOEMPRESA")) {
    conv.IncProgresso("Removendo Tabela ICMSSCFUMDESFUNDOSOCIAL...");
    conv.DeletarTabela("ICMSSCFUMDESFUNDOSOCIAL");
  }
  CriarFundos(conv, 2);
}

void LancarComoOperacaoComplementar(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Atualizando códigos de operação fiscal..");
  EmTransacao(conv, [&] {
    for (const CodigoOperacao operacao : {1816, 1830})
      AtualizarOperacaoFis(conv, operacao, "OPERACAOFIS", "LANCAOUTRAOPE = '0', LANCAOPECOMPL = '1'");
  });
}

void ReabrirAjustesSC(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Alterando data fim dos códigos de ajuste SC10000077 e SC044001");
  EmTransacao(conv, [&] {
    AlterarDataFim(conv, {1878, SeqETipo{.seq = 2, .tipo = 1}, kSemFim});
    AlterarDataFim(conv, {15125, SeqETipo{.seq = 1, .tipo = 15}, kSemFim});
  });
}

}  // namespace

void ConverterFiscal(TnDMConvBase& conv) {
  CriarAuditorDeProdutos(conv);
  CriarOpcoesDosFundos(conv);
  CriarQuadrosDaDime(conv);
  CriarTotaisDoQuadro15(conv);
  TrocarQuadro15PelosFundos(conv);
  DarCentavosAosFundos(conv);
  LancarComoOperacaoComplementar(conv);
  AplicarAtosDiat47E48(conv);
  ReabrirAjustesSC(conv);
}

}  // namespace hublo
