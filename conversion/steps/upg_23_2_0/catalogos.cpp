#include "conversion/shared/anunciadas.h"
#include "conversion/shared/chaves_usuais.h"
#include "conversion/shared/operacoes.h"
#include "conversion/shared/tags_nfse.h"
#include "grupos.h"

namespace hublo {
namespace {

void CriarOperacoesPA(TnDMConvBase& conv) {
  constexpr int kGrupoAjustesPA = 43;
  conv.Reconectar();
  conv.IncProgresso(
      "Criando Operação 105286 - Débito Especial - Prestação de Serviço de Transporte - Substituição Tributária");
  EmTransacao(conv, [&] {
    CriarOperacoes(conv, {"PA", kGrupoAjustesPA, LancaOpeCompl, kAjusteDoDocumento, "Débito Especial"},
                   {{105286, "71001002", 2022y / 7 / 1,
                     "PA71001002 - Débito Especial - Prestação de Serviço de Transporte - Substituição Tributária"}},
                   SemAnuncio);
  });
  conv.Reconectar();
  conv.IncProgresso(
      "Criando Operação Fiscal - 4681 - PA020012 - Outros créditos - Saldo credor recebido em transferência para recolhimento único do mesmo grupo (Art. 95, 97 e 98, do RICMS");
  EmTransacao(conv, [&] {
    CriarOperacoes(
        conv, {"PA", kGrupoAjustesPA, LancaOutraOpe, kAjusteDaApuracao, "Outros Créditos"},
        {{4681, "020012", 2022y / 5 / 1,
          "PA020012 - Outros créditos - Saldo credor recebido em transferência para recolhimento único do mesmo grupo (Art. 95, 97 e 98, do RICMS)"}},
        SemAnuncio);
  });
}

void CriarDebitosEspeciaisMA(TnDMConvBase& conv) {
  constexpr int kGrupoDocumentoMA = 54;
  constexpr Data kInicio = 2020y / 8 / 1;
  conv.Reconectar();
  conv.IncProgresso(
      "Criando Operações Fiscais - MA70000002/MA70000003 - Débitos Especiais - Imposto 101 e Imposto 103");
  EmTransacao(conv, [&] {
    CriarOperacoes(
        conv, {"MA", kGrupoDocumentoMA, LancaOpeCompl, kAjusteDoDocumento, "Débitos Especiais"},
        {{26350, "70000002", kInicio,
          "MA70000002 - Débitos especiais/Op.Própria/Resp.: Própria/Apur.: A apurar/Mercadoria/Dif.Alíquota - Ativo Imobilizado - Imposto 101"},
         {26355, "70000003", kInicio,
          "MA70000003 - Débitos especiais/Op.Própria/Resp.: Própria/Apur.: A apurar/Mercadoria/Dif.Alíquota - Uso e Consumo - Imposto 101"},
         {26360, "70000002", kInicio,
          "MA70000002 - Débitos especiais/Op.Própria/Resp.: Própria/Apur.: A apurar/Mercadoria/Dif.Alíquota - Ativo Imobilizado - Imposto 109"},
         {26365, "70000003", kInicio,
          "MA70000003 - Débitos especiais/Op.Própria/Resp.: Própria/Apur.: A apurar/Mercadoria/Dif.Alíquota - Uso e Consumo - Imposto 109"}},
        SemAnuncio);
  });
}

void CriarOperacaoDoRegistro1921MG(TnDMConvBase& conv) {
  constexpr int kGrupoIcmsMG = 53;
  constexpr OperacaoFis kOperacao{
      23456, "SPED Fiscal - Exclusivo Registro 1921 (Não totaliza no demonstrativo ICMS/MG e DAPI)", kGrupoIcmsMG,
      LancaOutraOpe, "SPED Fiscal"};
  conv.Reconectar();
  conv.IncProgresso(Format("Criando Operação Fiscal - %d - %s", kOperacao.codigo, kOperacao.descricao));
  EmTransacao(conv, [&] { CriarOperacaoFis(conv, kOperacao); });
}

void CriarOperacaoCbenefSC(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando Operacação Cbenef - SC");
  EmTransacao(conv, [&] { CriarOperacaoFis(conv, {15248, "Cbenef", kGrupoAjustesSC, LancaOpeCompl, "Informativo"}); });
}

void InserirTagsDoTomador(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Inserir TAGS na NFSELAYOUTTAG... ");
  EmTransacao(conv, [&] {
    InserirTagsNfse(conv, {{77, "Tomador - Indicador CPF", 5}, {78, "Tomador - Indicador CNPJ", 5}});
  });
}

void CriarGruposDeEmpresasDaGia(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando tabela GRUPOEMPRESAGIA...");
  CriarTabela(conv, "GRUPOEMPRESAGIA", {{"CODIGOGRUPO", ftInteger, NotNull}, {"NOMEGRUPO", ftString, 100}},
              "CODIGOGRUPO");
  conv.Reconectar();
  conv.IncProgresso("Criando tabela DETALHEGRUPOEMPRESAGIA...");
  CriarTabela(conv, "DETALHEGRUPOEMPRESAGIA",
              {{"CODIGOGRUPO", ftInteger, NotNull},
               {"CODIGOEMPRESA", ftSmallint, NotNull},
               {"CODIGOESTAB", ftSmallint, NotNull},
               {"DATAINICIAL", ftDate, NotNull},
               {"DATAFINAL", ftDate}},
              "CODIGOGRUPO, CODIGOEMPRESA, CODIGOESTAB");
  CriarChavesEstrangeiras(conv, "DETALHEGRUPOEMPRESAGIA", "Criando Constraints %s na Tabela %s",
                          {{"FKDETALHEGRUPOEMPRESAGIAESTAB", kChaveDoEstab, "ESTAB", MesmosCampos, Cascade},
                           {"FKDETALHEGRUPOEMPRESAGIAGRUPO", "CODIGOGRUPO", "GRUPOEMPRESAGIA", MesmosCampos, Cascade}});
}

void SubstituirOutrosDebitosSTdoRS(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Inserindo/Atualizando Operações ICMS/RS - Operação 11482,18436 e 746210...");
  EmTransacao(conv, [&] {
    for (const CodigoOperacao operacao : {11482, 18436}) {
      for (const int seq : {1, 2}) AlterarDataFim(conv, {operacao, DaSequencia(seq), 2022y / 12 / 31});
    }
    CriarOperacoes(
        conv, {"RS", kGrupoSubstituicaoTributaria, NaoLanca, kAjusteDoDocumento},
        {{746210, "41009705", 2023y / 1 / 1,
          "Outros débitos do ICMS ST, vinculados à hipótese de emissão de NF, especificando brevemente, no campo 03 (DESCR_COMPL_AJ), a descrição para o débito"}},
        SemAnuncio);
  });
}

void AtualizarOperacoesGO(TnDMConvBase& conv) {
  constexpr Data kInicio = 2022y / 10 / 1;
  conv.Reconectar();
  conv.IncProgresso("Inserindo/Atualizando Operações Ajuste ICMS/GO...");
  EmTransacao(conv, [&] {
    AlterarDataFim(conv, {39240, DaSequencia(1), 2022y / 9 / 30});
    AlterarDescricaoDaOperacao(
        conv, 39861,
        "GO090056 - Antecipação de ICMS de imposto apropriado em decorrência de pagamento antecipado pela futura operação interna. § único do Art. 59-F do Anexo VIII do RCTE");
    CriarOperacoes(
        conv, {"GO", kGrupoAjustesGO, LancaOutraOpe, kAjusteDaApuracao, "Dedução"},
        {{746207, "040150", kInicio,
          "GO040150 - ICMS próprio ou Oper. Não Incent. FOMENTAR/PRODUZIR Antecipação de ICMS de imposto apropriado em decorrência de pagamento antecipado pela futura operação interna. § único do Art. 59-F do Anexo VIII do RCTE"},
         {746208, "040151", kInicio,
          "GO040151 - ICMS Média FOMENTAR/PRODUZIR, Antecipação de ICMS de imposto apropriado em decorrência de pagamento antecipado pela futura operação interna. § único do Art. 59-F do Anexo VIII do RCTE"},
         {746209, "040152", kInicio,
          "GO040152 - ICMS parcela não financiada FOMENTAR/PRODUZIR, Antecipação de ICMS de imposto apropriado em decorrência de pagamento antecipado pela futura operação interna. § único do Art. 59-F do Anexo VIII do RCTE"}},
        SemAnuncio);
    CriarOperacoes(
        conv, {"GO", kGrupoAjustesGO, LancaOutraOpe, kControleDeCredito, "Crédito 1200"},
        {{746211, "090020", 2021y / 7 / 1,
          "GO090020 - Cr. out. p/ o ind de veíc aut. e fab. de extintores benef. do PRODUZIR ou PROGOIÁS, equiv. ao % sd. dev. do imposto corresp. à saída de mercadorias não abrang. p/ produzir ou PROGOIÁS. -RCTE - Art. 11, LVII, a, Anexo IX e IN 1498/2021-GSF"}},
        SemAnuncio);
  });
}

}  // namespace

void CriarOperacoesEstaduais(TnDMConvBase& conv) {
  CriarOperacoesPA(conv);
  CriarDebitosEspeciaisMA(conv);
  CriarOperacaoDoRegistro1921MG(conv);
}

void ConverterCatalogos(TnDMConvBase& conv) {
  CriarOperacaoCbenefSC(conv);
  InserirTagsDoTomador(conv);
  CriarGruposDeEmpresasDaGia(conv);
  SubstituirOutrosDebitosSTdoRS(conv);
  AtualizarOperacoesGO(conv);
}

}  // namespace hublo
