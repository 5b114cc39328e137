#include "conversion/shared/chaves_usuais.h"
#include "conversion/shared/operacoes.h"
#include "grupos.h"

namespace hublo {
namespace {

void CriarEstabScpDasSaidas(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando Campo CODIGOESTABSCP na tabela LCTOFISSAI");
  conv.CriarCampo("LCTOFISSAI", {"CODIGOESTABSCP", ftSmallint}, Posicao{52});
  conv.CriarCONSTRAINTS("LCTOFISSAI", "FKLCTOFISSAISCPCFGESTABFIS", "CODIGOEMPRESA, CODIGOESTABSCP", "CFGESTABFIS",
                        kChaveDoEstab);
}

void RemoverConfiguracaoFiscalDaSuframa(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Removendo tabela SUFRAMACONFIGFIS...");
  conv.DeletarTabela("SUFRAMACONFIGFIS");
}

void CriarDescricoesContabeis(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando Tabela CEIPIMDESCRICAOCONTABIL...");
  CriarTabela(conv, "CEIPIMDESCRICAOCONTABIL",
              {{"CODIGOCEIPIMDESCRICAOCONTABIL", ftSmallint, NotNull}, {"DESCCEIPIMDESCRICAOCONTABIL", ftString, 60}},
              "CODIGOCEIPIMDESCRICAOCONTABIL");
}

void CriarConfiguracaoContabil(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando Tabela CEIPIMCONFIGCTB...");
  CriarTabela(conv, "CEIPIMCONFIGCTB",
              {{"CODIGOEMPRESA", ftSmallint, NotNull},
               {"CODIGOESTAB", ftSmallint, NotNull},
               {"CODIGOCEIPIMCONFIGCTB", ftSmallint, NotNull},
               {"REGRAVALORCTB", ftMemo}},
              "CODIGOEMPRESA, CODIGOESTAB, CODIGOCEIPIMCONFIGCTB");
  CriarChavesEstrangeiras(conv, "CEIPIMCONFIGCTB", "Criando a FK %s...",
                          {{"FKPKCEIPIMCONFIGCTBCFGESTAB", kChaveDoEstab, "CFGESTABFIS"},
                           {"FKCEIPIMCONFIGCTBSUFDESCRICTB", "CODIGOCEIPIMCONFIGCTB", "CEIPIMDESCRICAOCONTABIL",
                            "CODIGOCEIPIMDESCRICAOCONTABIL"}});
}

void CriarIncentivoDoProduto(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando Campo INCENTIVOFISZFM na tabela PRODUTO");
  conv.CriarCampo("PRODUTO", {"INCENTIVOFISZFM", ftString, 1}, Posicao{61});
}

void CriarOperacoesDeManaus(TnDMConvBase& conv) {
  constexpr int kGrupo = 88;

  conv.Reconectar();
  EmTransacao(conv, [&] {
    conv.IncProgresso("Inserindo Grupo Operação Suframa \\ CEIPIM... ");
    CriarGrupoDeOperacoes(conv, kGrupo, "Suframa \\ CEIPIM");
    CriarOperacoesFis(
        conv, "Criando Operações ICMS - Suframa e CEIPIM...",
        {{88001, "Suframa (Superintendência da Zona Franca de Manaus)", kGrupo, NaoLanca},
         {88002, "CEIPIM (Cadastro de Empresas do Polo Industrial de Manaus Incentivadas pelo Governo do Estado)",
          kGrupo, NaoLanca}});
  });
}

struct Descricao {
  int codigo;
  std::string_view texto;
};

constexpr Descricao kDescricoes[] = {
    {1, "Valor Total de Investimento Fixo (acumulado até o mês)"},
    {2, "Valor total de Investimento Fixo (mensal)"},
    {3, "Valor total de Investimento Financeiro (mensal)"},
    {4, "Saldo Credor do ICMS"},
    {5, "ICMS Devido"},
    {6, "ICMS Incentivado"},
    {7, "ICMS a Recolher"},
    {8, "Imposto de Importação"},
    {9, "Contribuição para a UEA"},
    {10, "Valor destinado ao FMPES"},
    {11, "Valor destinado ao FGTS"},
    {12, "Valor destinado ao INSS"},
    {13, "Valor destinado ao P&D"},
    {14, "Contribuição para o FTI Insumo"},
    {15, "Contribuição para o FTI Faturamento"},
    {16, "Valor Custo Direto de Produção"},
    {17, "Valor Custo Indireto de Produção"},
    {18, "Custo Modal Rodoviário"},
    {19, "Custo Modal Marítimo"},
    {20, "Custo Modal Aéreo"},
    {21, "Valor do Benefício Social – Alimentação"},
    {22, "Valor do Benefício Social – Educação (sem creche)"},
    {23, "Valor do Benefício Social – Creche"},
    {24, "Valor do Benefício Social – Saúde"},
    {25, "Valor do Benefício Social – Lazer"},
    {26, "Valor do Benefício Social – Transporte"},
    {27, "Outros Benefícios"},
};

void InserirDescricoesContabeis(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Inserindo registros na tabela CEIPIMDESCRICAOCONTABIL...");
  EmTransacao(conv, [&] {
    for (const auto& [codigo, texto] : kDescricoes) {
      conv.ExecutarSQL(
          Sql("insert into CEIPIMDESCRICAOCONTABIL (CODIGOCEIPIMDESCRICAOCONTABIL, DESCCEIPIMDESCRICAOCONTABIL) values (%s, %s)",
              codigo, texto),
          {neKeyViolation});
    }
  });
}

}  // namespace

void ConverterCeipim(TnDMConvBase& conv) {
  CriarEstabScpDasSaidas(conv);
  RemoverConfiguracaoFiscalDaSuframa(conv);
  CriarDescricoesContabeis(conv);
  CriarConfiguracaoContabil(conv);
  CriarIncentivoDoProduto(conv);
  CriarOperacoesDeManaus(conv);
  InserirDescricoesContabeis(conv);
}

}  // namespace hublo
