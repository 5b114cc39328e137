#include "conversion/shared/ajustes.h"
#include "conversion/shared/informacoes_adicionais.h"
#include "conversion/shared/operacoes.h"
#include "grupos.h"

namespace hublo {
namespace {

void CriarParcelamentoDoDiferencial(TnDMConvBase& conv) {
  constexpr FimDeAjuste kReaberto[] = {{576, TodasAsLinhas, kSemFim}};
  conv.Reconectar();
  conv.IncProgresso("Criando campo PARCELAMENTODIFA na tabela LCTOBEM ...");
  conv.CriarCampo("LCTOBEM", {"PARCELAMENTODIFA", ftFixedChar, 1}, Posicao{52});
  AlterarDatasFim(conv, kReaberto);
}

void CriarDebitosDoBem(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando tabela LCTOBEMDEBITO");
  CriarTabela(conv, "LCTOBEMDEBITO",
              {{"CODIGOEMPRESA", ftSmallint, NotNull},
               {"CODIGOESTAB", ftSmallint, NotNull},
               {"CHAVELCTOBEM", ftFMTBcd, 10, NotNull},
               {"SEQ", ftSmallint, NotNull},
               {"PERIODOAPURACAO", ftSmallint, NotNull},
               {"DATAAPURACAO", ftDate, NotNull},
               {"VALORDEBITO", ftFMTBcd, 14, 2, NotNull}},
              "CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOBEM, SEQ");
  conv.CriarCONSTRAINTS("LCTOBEMDEBITO", "FKLCTOBEMDEBITOLCTOBEM", "CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOBEM",
                        "LCTOBEM", MesmosCampos, Restrict, Restrict);
}

void DetalharAjustesDeOutrosEstados(TnDMConvBase& conv) {
  const auto criar = [&](std::string_view rotulo, const Campo& campo, Posicao posicao) {
    conv.IncProgresso(Format("Criando campo %s na tabela OUTRAOPERACAOFIS", rotulo));
    conv.CriarCampo("OUTRAOPERACAOFIS", campo, posicao);
  };
  conv.Reconectar();
  criar("Codigo da Operação Fiscal SPED", {"CODIGOOPERACAOFISSPED", ftString, 30}, Posicao{6});
  criar("Complemento", {"COMPLEMENTO", ftString, 300}, Posicao{18});
  criar("Descrição do Processo", {"DESCRPROCESSO", ftString, 300}, Posicao{17});
  criar("Origem do Processo", {"ORIGEMPROCESSO", ftFixedChar, 1}, Posicao{16});

  conv.IncProgresso("Criando tabela INFADICAPURACAOICMSOUTROS para o registro E113 de outros estados");
  CriarInformacoesAdicionais(conv, "INFADICAPURACAOICMSOUTROS", "OUTRAOPERACAOFIS", NoAction, "PRO");
}

constexpr CodigoOperacao kRemovidasDoRJ[] = {79496, 79497, 79498, 79531, 79532, 79533,
                                             79534, 79535, 79536, 79537, 79538};

constexpr OperacaoDeAjuste kNovasDoRJ[] = {
    // operation, adjustment code, first day, description, classification
    {31886, "10001002", 2021y / 7 / 1,
     "RJ10001002 - Outros créditos - Crédito de ICMS decorrente de serviço prestado por transportador estabelecido em outra UF ou por transportador autônomo",
     "Outros Créditos"},
    {31887, "10001004", 2021y / 7 / 1,
     "RJ10001004 - Outros créditos - Crédito de ICMS pelo transportador subcontratante decorrente do serviço prestado pelo transportador subcontratado",
     "Outros Créditos"},
    {31885, "10001005", 2021y / 7 / 1,
     "RJ10001005 - Outros créditos - Crédito de ICMS pelo transportador redespachante decorrente do serviço prestado por transportador autônomo redespachado",
     "Outros Créditos"},
    {31629, "70000012", 2021y / 7 / 1,
     "RJ70000012 - Débitos especiais - ICMS devido em função da diferença a maior entre o doc. fiscal de substituição e o doc. fiscal substituído quando a substituição ocorre em período de apuração diferente do período do fato gerador.",
     "Débito Especial"},
    {31630, "71000011", 2021y / 3 / 1,
     "RJ71000011 - Débito especial - ICMS-ST devido em função de emissão de documento fiscal complementar emitido em período de apuração diferente do período de apuração do fato gerador ",
     "Débito Especial"},
    {31631, "71001002", 2021y / 7 / 1,
     "RJ71001002 - Débitos especiais - ICMS-ST retido em prestação de serviço de  transporte realizado por transportador estabelecido em outra UF ou por transportador autônomo",
     "Débito Especial"},
    {31632, "71001003", 2021y / 7 / 1,
     "RJ71001003 - Débitos especiais - FECP-ST retido em prestação de serviço de transporte realizado por transportador estabelecido em outra UF ou por transportador autônomo",
     "Débito Especial"},
    {31633, "71001004", 2021y / 7 / 1,
     "RJ71001004 - Débitos especiais - ICMS-ST pago pelo subscontratante de prestação de serviço de transporte",
     "Débito Especial"},
    {31634, "71001005", 2021y / 7 / 1,
     "RJ71001005 - Débitos especiais - FECP-ST pago pelo subscontratante de prestação de serviço de transporte",
     "Débito Especial"},
    {31307, "20000001", 2021y / 7 / 1,
     "RJ20000001 -  Estorno de débitos - Estorno vinculado ao débito especial do ICMS devido da diferença a maior entre o doc. fiscal de subst. e o doc. fiscal substituído quando a substituição ocorre em período de apuração diferente do fato gerador",
     "Estorno de Débito"},
    {31461, "21000000", 2021y / 3 / 1,
     "RJ21000000 -   Estorno de débitos - ICMS-ST devido em documento fiscal complementar emitido em período de apuração diferente do período de apuração do fato gerador. Lançamento conjunto com débito especial ",
     "Estorno de Débito"},
};

void SubstituirOperacoesDoRJ(TnDMConvBase& conv) {
  conv.Reconectar();
  EmTransacao(conv, [&] {
    for (const CodigoOperacao operacao : kRemovidasDoRJ) {
      conv.IncProgresso(Format("Removendo Operação Fiscal %d...", operacao));
      for (const auto& [seq, tipo] : kAjusteDoDocumento) {
        ExcluirOperacaoFisAjuste(conv, operacao, seq, tipo);
      }
      ExcluirOperacaoFis(conv, operacao);
    }
  });
  for (const OperacaoDeAjuste& nova : kNovasDoRJ) CriarAjusteDeDocumento(conv, "RJ", kGrupoDocumentoRJ, nova);
}

}  // namespace

void ConverterFiscal(TnDMConvBase& conv) {
  CriarParcelamentoDoDiferencial(conv);
  CriarDebitosDoBem(conv);
  DetalharAjustesDeOutrosEstados(conv);
  SubstituirOperacoesDoRJ(conv);
}

}  // namespace hublo
