#include <algorithm>
#include "conversion/shared/anexos_rs.h"
#include "conversion/shared/operacoes.h"
#include "framework/enum_tipo.h"
#include "grupos.h"

namespace hublo {
namespace {

constexpr Data kInicio = 2022y / 1 / 1;

void AumentarPrecisaoDoIss(TnDMConvBase& conv) {
  const auto aumentar = [&](std::string_view tabela, int digitos, std::initializer_list<std::string_view> campos) {
    conv.Reconectar();
    for (const auto campo : campos) {
      conv.IncProgresso(Format("Alterando Precisão do Campo %s na Tabela %s...", campo, tabela));
      conv.MudarTipoCampo(tabela, campo, ftFMTBcd, digitos, 4);
    }
  };

  aumentar("CFGESCRITORIO", 7, {"ALIQISS", "ALIQUOTAISSPADRAO"});
  aumentar("EXCECAOISS", 7, {"ALIQISS"});
  aumentar("SERVICONOTA", 16, {"ALIQISS", "ALIQISSRETIDO"});
}

void CriarTransferenciaDeProducaoRS(TnDMConvBase& conv) {
  constexpr std::string_view kDescricao =
      "FAF - Transferência de produção própria do CGC/TE remetente - para informar, no campo 08 (VL_OUTROS), totalizado pelo CFOP de entrada (1151, 1152, 1159, 1408 ou 1409)";
  constexpr std::string_view kAnexo = "FAF - TRANSFERÊNCIA DE PRODUÇÃO PRÓPRIA DO CGC/TE REMETENTE";

  conv.Reconectar();
  EmTransacao(conv, [&] {
    CriarOperacoesFis(conv, "Inserindo novas operações fiscais - ICMS/RS 5.3...",
                      {{746185, kDescricao, kGrupoIcmsRS, LancaOpeCompl, "Anexo 503 7"},
                       {746190, kDescricao, kGrupoIcmsRS, LancaOpeCompl, "Anexo 504 7"}});
    CriarAjustesFis(
        conv, "Inserindo novos ajustes operações fiscais - ICMS/RS 5.3...",
        {{746185, 1, 1, kInicio, kSemFim, "99013007", "RS"}, {746190, 1, 1, kInicio, kSemFim, "99013007", "RS"}});
    const AnexoRS anexos[] = {{503, 7, 746185, kAnexo}, {504, 7, 746190, kAnexo}};
    CriarAnexosRS(conv, anexos, "5.3");
  });
}

void AtualizarOperacoesRJ(TnDMConvBase& conv) {
  constexpr Data kFim = 2021y / 8 / 31;

  conv.Reconectar();
  EmTransacao(conv, [&] {
    AlterarFimDasSequencias(conv, "Atualizando data final dos códigos de ajuste RJ050005 e RJ050015...",
                            {{36575, DaSequencia(1), kFim}, {36605, DaSequencia(1), kFim}});
    CriarOperacoesFis(
        conv, "Inserindo nova operações fiscais - ICMS/RJ 5.1.1...",
        {{31308,
          "N380003 - Estorno de débito em função de norma relacionada no manual de que trata o Decreto 27.815/2001",
          kGrupoDocumentoRJ, LancaOutraOpe, "Estorno Débitos"}});
  });
}

void CriarCbenefGO(TnDMConvBase& conv) {
  conv.Reconectar();
  EmTransacao(conv, [&] {
    CriarOperacoesFis(conv, "Criando operação fiscal Cbenef GO...",
                      {{40902, "Cbenef", kGrupoAjustesGO, LancaOpeCompl}});
  });
}

void CriarInsumosAgropecuariosRS(TnDMConvBase& conv) {
  constexpr std::string_view kInsumo = "AP.II,S.I,XXXVI.MERCADORIA/INSUMO P/PRODUÇÃO AGROPECUÁRIA";
  constexpr std::string_view kRacao = "AP.II,S.I,XXXVII.RAÇÃO ANIMAL, ADUBO E FERTILIZANTE";
  constexpr Data kFim = 2025y / 12 / 31;

  conv.Reconectar();
  EmTransacao(conv, [&] {
    CriarOperacoesFis(conv, "Inserindo novas operações fiscais - ICMS/RS 5.2...",
                      {{74697, Format("Anexo V.B - %s", kInsumo), kGrupoIcmsRS, NaoLanca, "ANEXO 502 161"},
                       {74698, Format("Anexo V.B - %s", kRacao), kGrupoIcmsRS, NaoLanca, "ANEXO 502 162"}});
    CriarAjustesFis(conv, "Inserindo novos ajustes operações fiscais - ICMS/RS 5.2...",
                    {{74697, 1, 7, kInicio, kFim, "052161", "RS"}, {74698, 1, 7, kInicio, kFim, "052162", "RS"}});
    const AnexoRS anexos[] = {{kAnexoVB, 161, 74697, kInsumo}, {kAnexoVB, 162, 74698, kRacao}};
    CriarAnexosRS(conv, anexos, "5.2");
  });
}

struct CreditoPresumido {
  CodigoOperacao operacao;
  std::string_view ajuste;
  std::string_view descricao;
};

constexpr CreditoPresumido kCreditosDoDocumento[] = {
    {74700, "99980000",
     "Créditos presumidos - para identificar operação/prestação de entrada beneficiada por crédito presumido. IN 45/98, cap. LI, 4.4.2, \"s\", 2 e 4.4.2.12"},
    {74705, "99980001",
     "Créditos presumidos - para identificar operação/prestação de saída beneficiada por crédito presumido. IN 45/98, cap. LI, 4.4.2, \"s\", 1 e 4.4.2.12"},
    {74710, "99980002",
     "Créditos presumidos - para identificar saída em devolução de operação de entrada ou anulação de valor relativo à prestação de serviço, originalmente beneficiada por crédito fiscal presumido. IN 45/98, cap.LI, 4.4.2, \"s\", 4 e 4.4.2.12"},
    {74715, "99980003",
     " Créditos presumidos – para identificar entrada em devolução de operação de saída ou anulação de valor relativo à prestação de serviço, originalmente beneficiados por crédito fiscal presumido. IN 45/98, cap.LI, 4.4.2, \"s\", 3 e 4.4.2.12"},
};

constexpr CreditoPresumido kCreditosAdjudicados[] = {
    {74720, "030001",
     "Para registro de crédito presumido originado por operações/prestações escrituradas pelo informante da EFD e adjudicado por estabelecimento diverso. IN 45/98, cap. LI, 4.4.4, \"s\" e 4.4.4.9"},
    {74725, "030002",
     "Para registro de crédito presumido a ser adjudicado pelo informante da EFD, quando as operações/prestações objeto do benefício fiscal foram escrituradas por outro estabelecimento IN 45/98, cap. LI, 4.4.4, \"t\" e 4.4.4.10"},
    {74735, "030010",
     "Para registro do valor do crédito fiscal presumido apurado pelo estabelecimento, antes da aplicação do Fator de Ajuste de Fruição – FAF e do limite previsto no RICMS, Livro I, art. 32, nota 02. IN 45/98, cap. LI, 4.4.4, \"w\" e 4.4.4.13"},
    {74740, "030020",
     "Para registro do Fator de Ajuste de Fruição – FAF adotado, em percentual, multiplicando-se por 100 (cem) o valor obtido conforme previsto no RICMS, Livro I, art. 32, § 2º, nota 01. IN 45/98, cap. LI, 4.4.4, \"x\""},
    {74745, "030021",
     "Para registro do Fator de Ajuste de Fruição – FAF calculado, em percentual, multiplicando-se por 100 (cem) o valor obtido conforme previsto no RICMS, Livro I, art. 32, § 2º, nota 01, \"b\". IN 45/98, cap. LI, 4.4.4, \"y\""},
    {74750, "030030",
     "Para registro do valor de crédito presumido estornado em razão do limite estabelecido no RICMS, Livro I, art. 32, NOTA 02. IN 45/98, cap. LI, 4.4.4, \"z\""},
};

void CriarCreditosDoDocumentoRS(TnDMConvBase& conv) {
  conv.Reconectar();
  EmTransacao(conv, [&] {
    conv.IncProgresso("Inserindo novas operações fiscais - Tabela 5.3...");
    for (const auto& credito : kCreditosDoDocumento)
      CriarOperacaoFis(conv, {credito.operacao, credito.descricao, kGrupoIcmsRS, LancaOpeCompl});
    conv.IncProgresso("Inserindo novos ajustes operações fiscais - Tabela 5.3...");
    for (const auto& credito : kCreditosDoDocumento) {
      CriarOperacaoFisAjuste(conv, {credito.operacao, 1, 1, kInicio, kSemFim, credito.ajuste, "RS"});
      CriarOperacaoFisAjuste(conv, {credito.operacao, 2, 6, kInicio, kSemFim, credito.ajuste, "RS"});
    }
  });
}

// Made with the credits below and removed again when its code passes to an operation of its own.
constexpr OperacaoFisAjuste kAjusteProvisorio{74614, 2, 7, kInicio, kSemFim, "030003", "RS"};

void CriarCreditosAdjudicadosRS(TnDMConvBase& conv) {
  conv.Reconectar();
  EmTransacao(conv, [&] {
    conv.IncProgresso("Inserindo novas operações fiscais - Tabela 5.2...");
    for (const auto& credito : kCreditosAdjudicados)
      CriarOperacaoFis(conv, {credito.operacao, credito.descricao, kGrupoIcmsRS, LancaOutraOpe});
    CriarAjustesFis(conv, "Inserindo novos ajustes operações fiscais - Tabela 5.2...", {kAjusteProvisorio});
    for (const auto& credito : kCreditosAdjudicados) {
      CriarOperacaoFisAjuste(conv, {credito.operacao, 1, 7, kInicio, kSemFim, credito.ajuste, "RS"});
    }
  });
}

struct Anexo {
  int codigo;
  std::string_view descricao;
};

// Of the new annexes, 167 to 215, those whose official description we have.
constexpr Anexo kNovosAnexos[] = {
    {167, "LIVRO I,ART.32,CLX.VIDROS"},
    {168, "LIVRO I,ART.32,CLXI. CARNES/BATATAS CONG.IMP."},
    {170, "LIVRO I,ART.32,CLXIII. FEIJ-O,ARROZ IND.BOL.ARROZ"},
    {172, "LIVRO I,ART.32,CLXV.COPOS, PR.,PTS,TAL.PLASTICO"},
    {174, "LIVRO I, ART.32,VIII.PROD.INF./AUT.FL.RECEPTOR"},
    {175, "LIVRO I, ART.32,CLXVIII"},
    {178, "LIVRO I,ART.32,CLXXI. FABRICANTES DE ESTIRENO"},
    {188, "L.I,ART.32,CLXXXI FAB EQUIP MAQ AGRIC E PEC"},
    {195, "L.I,ART.32,CLXXXVII PRO-CULTURA ALIN.\"B\"E\"C\""},
    {203, "L.I,ART.32,CXCIII MERC. IMP ABRIGO ART. 53, VI"},
    {204, "L.I,ART.32,CXCIV MERC. IMP ABRIGO ART. 53, VI"},
    {206, "L.I,ART.32,CXLIX,A. PROD.SAUDE/MEDIC.FUNDOPEM"},
    {214, "LIVRO I,ART.32 CXL.MICROCERVEJARIAS(ICMS PROPRIO)"},
    {215, "LIVRO I,ART.32 CXL.MICROCERVEJARIAS(ICMS ST)"},
};

constexpr Anexo kAnexosRenomeados[] = {
    {160, "LIVRO I,ART.32,CLII.CENTR.DISTR.VENDAS N.PRESENC."},
    {161, "LIVRO I,ART.32,CLVI.FABRICANTES DE LATICINIOS"},
    {162, "LIVRO I,ART.32,CLIV.APOIO A EVENTOS ESPORTIVOS"},
    {163, "LIVRO I,ART.32,CLV.FABRICANTES DE CELULOSE"},
    {164, "LIVRO I, ART.32,CLVII. FAB.VEIC.TRANSP.PROCAM/RS"},
    {165, "LIVRO I, ART. 32, CLVIII. LEITE P/ IND."},
    {166, "LIVRO I, ART. 32, CLIX. MAIONESE"},
};

std::string DescricaoDoNovoAnexo(int codigo) {
  const auto* anexo = std::ranges::find(kNovosAnexos, codigo, &Anexo::codigo);
  if (anexo != std::end(kNovosAnexos)) return std::string(anexo->descricao);
  const bool abreviado = codigo >= 188 && codigo <= 213;
  return (abreviado ? "L.I," : "LIVRO I,") + DescricaoNaoIncluida(codigo);
}

// The presumed credits of book I, article 32 of the state's ICMS regulation.
void AtualizarAnexosDeCreditoPresumido(TnDMConvBase& conv) {
  constexpr int kTipo = 3;

  conv.Reconectar();
  EmTransacao(conv, [&] {
    conv.IncProgresso("Criando anexos - ICMS/RS - IN RE N° 105, DE 2021...");
    for (int codigo = 167; codigo <= 215; ++codigo) InserirAnexoRS(conv, kTipo, codigo, DescricaoDoNovoAnexo(codigo));
    conv.IncProgresso("Alterando descrição anexos - ICMS/RS - IN RE N° 105, DE 2021...");
    for (const auto& [codigo, descricao] : kAnexosRenomeados) {
      conv.ExecutarSQL(
          Sql("update ANEXORS set DESCRANEXO = %s where TIPOANEXO = %s AND CODIGOANEXO = %s", descricao, kTipo, codigo),
          {neKeyViolation});
    }
  });
}

void CriarCreditoDeCompetenciaFuturaRS(TnDMConvBase& conv) {
  constexpr std::string_view kClassificacao = "Créditos Presumidos";

  conv.Reconectar();
  EmTransacao(conv, [&] {
    conv.IncProgresso("Excluindo sequencia 2 OperacaoFisAjuste 74614...");
    ExcluirOperacaoFisAjuste(conv, kAjusteProvisorio.operacao, kAjusteProvisorio.seq, kAjusteProvisorio.tipo);
    CriarOperacoesFis(
        conv, "Criando Operação Fiscal 74730...",
        {{74730,
          "Para registro de crédito presumido originado na competência atual da EFD, mas com adjudicação em competência futura (extemporaneamente), por meio de registro E111 contendo o código RS020302. IN 45/98, cap. LI, 4.4.4, \"v\"",
          kGrupoIcmsRS, LancaOutraOpe, kClassificacao}});
    CriarAjustesFis(conv, "Criando Operação Fiscal de ajuste 74730...",
                    {{74730, 1, 7, kInicio, kSemFim, kAjusteProvisorio.codigo, "RS"}});
    conv.IncProgresso("Alterando Classificação Fiscal 74700 - 74740...");
    for (const CodigoOperacao operacao :
         {74700, 74705, 74710, 74715, 74720, 74725, 74730, 74735, 74740, 74745, 74750}) {
      AtualizarOperacaoFis(conv, operacao, "OPERACAOFIS", Sql("CLASSIFOPERACAOFIS = %s", kClassificacao));
    }
  });
}

}  // namespace

void ConverterFiscal(TnDMConvBase& conv) {
  AumentarPrecisaoDoIss(conv);
  CriarTransferenciaDeProducaoRS(conv);
  AtualizarOperacoesRJ(conv);
  CriarCbenefGO(conv);
  CriarInsumosAgropecuariosRS(conv);
  CriarCreditosDoDocumentoRS(conv);
  CriarCreditosAdjudicadosRS(conv);
  AtualizarAnexosDeCreditoPresumido(conv);
  CriarCreditoDeCompetenciaFuturaRS(conv);
}

}  // namespace hublo
