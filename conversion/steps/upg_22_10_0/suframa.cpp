#include "conversion/shared/chaves_usuais.h"
#include "conversion/shared/novos_campos.h"
#include "grupos.h"

namespace hublo {
namespace {

void CriarDescricoesContabeis(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando Tabela SUFRAMADESCRICAOCONTABIL...");
  CriarTabela(conv, "SUFRAMADESCRICAOCONTABIL",
              {{"CODIGOSUFRAMADESCRICAOCONTABIL", ftSmallint, NotNull}, {"DESCSUFRAMADESCRICAOCONTABIL", ftString, 60}},
              "CODIGOSUFRAMADESCRICAOCONTABIL");
}

void CriarConfiguracaoFiscal(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando Tabela SUFRAMACONFIGFIS...");
  CriarTabela(conv, "SUFRAMACONFIGFIS",
              {{"CODIGOEMPRESA", ftSmallint, NotNull},
               {"CODIGOESTAB", ftSmallint, NotNull},
               {"CODIGOPRODUTO", ftFMTBcd, 15, NotNull},
               {"CODIGOCFOP", ftInteger, NotNull},
               {"REGRAVALORFIS", ftMemo}},
              "CODIGOEMPRESA, CODIGOESTAB, CODIGOPRODUTO, CODIGOCFOP");
  conv.CriarCONSTRAINTS("SUFRAMACONFIGFIS", "FKSUFRAMACONFIGFISCFGESTABFIS", kChaveDoEstab, "CFGESTABFIS");
  conv.CriarCONSTRAINTS("SUFRAMACONFIGFIS", "FKSUFRAMACONFIGFISCFOP", "CODIGOEMPRESA, CODIGOESTAB, CODIGOCFOP", "CFOP");
}

struct Descricao {
  int codigo;
  std::string_view texto;
};

constexpr Descricao kDescricoes[] = {
    {1, "Despesas com Encargos Sociais Obrigatórios"},
    {2, "Despesas com Benefícios Sociais"},
    {3, "Despesas Operacionais"},
    {4, "Administrativa"},
    {5, "Industrial e Comercial"},
    {6, "Pesquisa e Desenvolvimento"},
    {7, "Reinvestimento em Ativo Fixo"},
    {8, "Propaganda, Publicidade e Marketing"},
    {9, "Outras Despesas Operacionais"},
    {10, "Despesas Não Operacionais"},
    {11, "Tributos Federais"},
    {12, "Imposto de Importação"},
    {13, "Imposto de Importação Bens de Informática"},
    {14, "Demais Impostos de Importação"},
    {15, "Outros impostos, Taxas e Preços Públicos Federais"},
    {16, "Tributos Estaduais"},
    {17, "ICMS Recolhido"},
    {18, "ICMS Restituído"},
    {19, "ICMS Devido"},
    {20, "Outros Impostos e Taxas"},
    {21, "Impostos e Taxas Municipais"},
    {22, "Compras de Insumos"},
    {23, "Compras de Insumos - Local"},
    {24, "Compras de Insumos - Nacional"},
    {25, "Compras de Insumos - Exterior"},
    {26, "Ativo Permanente"},
    {27, "Investimento Fixo"},
    {28, "Investimento Total"},
    {29, "Receita Total"},
};

/// The first form of the list lacked this line, and numbered those behind it one lower.
constexpr int kInsumosNacionais = 24;
constexpr std::string_view kInserindoDescricoes = "Inserindo registros na tabela SUFRAMADESCRICAOCONTABIL...";

void InserirDescricao(TnDMConvBase& conv, int codigo, std::string_view texto) {
  conv.ExecutarSQL(
      Sql("insert into SUFRAMADESCRICAOCONTABIL (CODIGOSUFRAMADESCRICAOCONTABIL, DESCSUFRAMADESCRICAOCONTABIL) values (%s, %s)",
          codigo, texto),
      {neKeyViolation});
}

void InserirPrimeiraLista(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso(kInserindoDescricoes);
  EmTransacao(conv, [&] {
    for (const auto& [codigo, texto] : kDescricoes) {
      if (codigo != kInsumosNacionais) InserirDescricao(conv, codigo < kInsumosNacionais ? codigo : codigo - 1, texto);
    }
  });
}

void IntercalarInsumosNacionais(TnDMConvBase& conv) {
  const Descricao& ultima = *std::rbegin(kDescricoes);

  conv.Reconectar();
  conv.IncProgresso(kInserindoDescricoes);
  EmTransacao(conv, [&] {
    InserirDescricao(conv, ultima.codigo, ultima.texto);
    for (const auto& [codigo, texto] : kDescricoes) {
      if (codigo < kInsumosNacionais || codigo == ultima.codigo) continue;
      conv.ExecutarSQL(
          Sql("update SUFRAMADESCRICAOCONTABIL set DESCSUFRAMADESCRICAOCONTABIL = %s where CODIGOSUFRAMADESCRICAOCONTABIL = %s",
              texto, codigo),
          {neKeyViolation});
    }
  });
}

void CriarConfiguracaoContabil(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando Tabela SUFRAMACONFIGCTB...");
  CriarTabela(conv, "SUFRAMACONFIGCTB",
              {{"CODIGOEMPRESA", ftSmallint, NotNull},
               {"CODIGOESTAB", ftSmallint, NotNull},
               {"CODIGOSUFRAMADESCRICAOCTB", ftSmallint, NotNull},
               {"REGRAVALORCTB", ftMemo}},
              "CODIGOEMPRESA, CODIGOESTAB, CODIGOSUFRAMADESCRICAOCTB");
  CriarChavesEstrangeiras(conv, "SUFRAMACONFIGCTB", "Criando a FK %s...",
                          {{"FKPKSUFRAMACONFIGCTBCFGESTAB", kChaveDoEstab, "CFGESTABFIS"},
                           {"FKSUFRAMACONFIGCTBSUFDESCRICTB", "CODIGOSUFRAMADESCRICAOCTB", "SUFRAMADESCRICAOCONTABIL",
                            "CODIGOSUFRAMADESCRICAOCONTABIL"}});
}

void CriarCamposDoIcmsMG(TnDMConvBase& conv) {
  AdicionarCampos(conv, "OPCAOICMSMG", "Criando campo CREDPRESTRANSPORTES tabela OPCAOICMSMG...",
                  {{{"CREDPRESTRANSPORTES", ftFixedChar, 1}, Posicao{12}, "0"}});
  AdicionarCampos(conv, "OUTRAOPERACAOICMSMG", "Adicionando o campo ORIGEMDADO na tabela OUTRAOPERACAOICMSMG",
                  {{{"ORIGEMDADO", ftSmallint, NotNull}, Posicao{16}, 0}});
}

void CriarCamposDoRegistroC170(TnDMConvBase& conv) {
  AdicionarCampos(conv, "CFGSPEDFIS", "Criando o campo REGC170 na tabela CFGSPEDFIS...",
                  {{{"REGC170", ftFixedChar, 1, NotNull}, Posicao{22}, "0"}});
  conv.Reconectar();
  conv.IncProgresso("Criando o campo DESCRICAOCOMPLREGC170 na tabela LCTOFISENTPRODUTO...");
  conv.CriarCampo("LCTOFISENTPRODUTO", {"DESCRICAOCOMPLREGC170", ftString, 120}, Posicao{46});
}

}  // namespace

void ConverterSuframa(TnDMConvBase& conv) {
  CriarDescricoesContabeis(conv);
  CriarConfiguracaoFiscal(conv);
  InserirPrimeiraLista(conv);
  IntercalarInsumosNacionais(conv);
  CriarConfiguracaoContabil(conv);
  CriarCamposDoIcmsMG(conv);
  CriarCamposDoRegistroC170(conv);
}

}  // namespace hublo
