#include "conversion/shared/anunciadas.h"
#include "conversion/shared/chaves_usuais.h"
#include "conversion/shared/novos_campos.h"
#include "framework/filtros.h"
#include "framework/operacao_fiscal.h"
#include "grupos.h"

namespace hublo {
namespace {

void AmpliarIncentivosAM(TnDMConvBase& conv) {
  const auto exigir = [&](std::string_view campo, int padrao) {
    conv.IncProgresso(Format("Atualizando o campo %s da tabela INCENTIVOAM...", campo));
    conv.MudarNotNullCampo("INCENTIVOAM", campo, NotNull, padrao);
  };

  AdicionarCampos(
      conv, "INCENTIVOAM", kCriandoCampo,
      {{{"FORMACALCULOFATOR", ftSmallint}}, {{"REGRACALCULO", ftString, 1000}}, {{"GERARCOMPLEMENTAR", ftSmallint}}});
  exigir("FORMACALCULOFATOR", 0);
  exigir("GERARCOMPLEMENTAR", 1);
}

// The IPM is a municipality's share of the ICMS. A product had one item code for it, and now has one for each state.
void CriarCodigosIpm(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando tabela PRODUTOCODITEMIPM...");
  CriarTabela(conv, "PRODUTOCODITEMIPM",
              {{"CODIGOEMPRESA", ftSmallint, NotNull},
               {"CODIGOPRODUTO", ftFMTBcd, 15, NotNull},
               {"SIGLAESTADO", ftFixedChar, 2, NotNull},
               {"CODIGOIPM", ftString, 60, NotNull}},
              "CODIGOEMPRESA, CODIGOPRODUTO, SIGLAESTADO");
  CriarChavesEstrangeiras(conv, "PRODUTOCODITEMIPM", "Criando %s na tabela %s...",
                          {{"FKPRODUTOCODITEMIPMESTADO", "SIGLAESTADO", "ESTADO"},
                           {"FKPRODUTOCODITEMIPMPRODUTO", kChaveDoProduto, "PRODUTO", MesmosCampos, Cascade}});
}

/// Runs an INSERT ... SELECT over the products `p`, leaving out those that have their row for `estado`. To tolerate the
/// duplicate instead would give up every other product with it.
void CopiarCodigosIpm(TnDMConvBase& conv, std::string_view insert, std::string_view estado) {
  conv.ExecutarSQL(Format(
      "%s and not exists (select 1 from PRODUTOCODITEMIPM i where i.CODIGOEMPRESA = p.CODIGOEMPRESA and i.CODIGOPRODUTO = p.CODIGOPRODUTO and i.SIGLAESTADO = %s)",
      insert, estado));
}

void CopiarCodigosQueComecamPeloEstado(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Populando tabela PRODUTOCODITEMIPM...");
  EmTransacao(conv, [&] {
    CopiarCodigosIpm(
        conv,
        "insert into PRODUTOCODITEMIPM (CODIGOEMPRESA, CODIGOPRODUTO, SIGLAESTADO, CODIGOIPM) select p.CODIGOEMPRESA, p.CODIGOPRODUTO, {SUBSTRING(p.CODITEMIPM, 1, 2)} as SIGLAESTADO, p.CODITEMIPM as CODIGOIPM from PRODUTO p inner join ESTADO e on e.SIGLAESTADO = {SUBSTRING(p.CODITEMIPM, 1, 2)} where p.CODITEMIPM is not null",
        "e.SIGLAESTADO");
  });
}

void CriarCreditoPresumidoDeTransporteES(TnDMConvBase& conv) {
  AdicionarCampos(conv, "OPCAOICMSES", kCriandoCampo,
                  {{{"CREDPRESTRANSPORTES", ftFixedChar, 1, NotNull}, Posicao{13}, 0}});
}

void CriarOrigemDasOutrasOperacoesES(TnDMConvBase& conv) {
  AdicionarCampos(conv, "OUTRAOPERACAOICMSES", kCriandoCampo, {{{"ORIGEMDADO", ftSmallint, NotNull}, Posicao{12}, 0}});
}

struct CodigosDoEstado {
  std::string_view estado;
  std::string_view codigos;
};

// The states whose codes do not begin with their abbreviation.
constexpr CodigosDoEstado kCodigosSemSigla[] = {
    {"AL",
     "1001;1002;1003;1004;1005;1006;1007;1008;1009;1010;1011;1012;1013;1014;1015;1016;1017;1018;1019;1020;1021;1022;1023;1050;1051;1052;1053;1055;1056;1057;1058;1059;1060;1061;1062;1063;1064;1065;1066;1067;1068;1069;1070;1071;1072;1073;1074;1075;1076;1077;1078;1079;1080;1081;1082;1100;1101;1102;1103;1125;1126;1127;1128;1129;1130;1131;1132;1133;1134;1150;1151;1152;1200;1201;1202"},
    {"RN",
     "IPM 3.1;IPM 3.2;IPM 3.3;IPM 3.4;IPM 3.5;IPM 3.6;IPM 4.1;IPM 4.2;IPM 4.3;IPM 4.4;IPM 4.5;IPM 4.6;IPM 4.7;IPM 4.8;IPM 4.9;IPM 5.1;IPM 5.2;IPM 5.3;IPM 5.4;IPM 5.5;IPM 5.6;IPM 5.7"},
    {"MG",
     "Cooperativas;Geracao_de_Energia_Eletrica;Outras_Entradas_a_Detalhar_por_Municipio;Prestacao_de_Servico_de_Transporte_Rodoviario;Produtos_Agropecuarios;Transporte_Tomado;Mudanca_de_Municipio"},
};

void CopiarCodigosSemSigla(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Populando AL,RN,MG tabela PRODUTOCODITEMIPM...");
  EmTransacao(conv, [&] {
    for (const auto& [estado, codigos] : kCodigosSemSigla) {
      const std::string sigla = ValorParaSQL(estado);
      CopiarCodigosIpm(
          conv,
          Format(
              "insert into PRODUTOCODITEMIPM (CODIGOEMPRESA, CODIGOPRODUTO, SIGLAESTADO, CODIGOIPM) select p.CODIGOEMPRESA, p.CODIGOPRODUTO, cast(%s as varchar(2)) as SIGLAESTADO, p.CODITEMIPM as CODIGOIPM from PRODUTO p where p.CODITEMIPM is not null and %s",
              sigla, FilterInterval("P.CODITEMIPM", codigos)),
          sigla);
    }
  });
}

void RetirarDasOutrasOperacoes(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Alterando o campo LANCAOUTRAOPE da tabela OPERACAOFIS das operaçoes 27115 e 27110...");
  EmTransacao(conv, [&] {
    for (const CodigoOperacao operacao : {27115, 27110})
      AtualizarOperacaoFis(conv, operacao, "OPERACAOFIS", "LANCAOUTRAOPE = '0'");
  });
}

}  // namespace

void ConverterImpostosEstaduais(TnDMConvBase& conv) {
  AmpliarIncentivosAM(conv);
  CriarCodigosIpm(conv);
  CopiarCodigosQueComecamPeloEstado(conv);
  CriarCreditoPresumidoDeTransporteES(conv);
  CriarOrigemDasOutrasOperacoesES(conv);
  CopiarCodigosSemSigla(conv);
  RetirarDasOutrasOperacoes(conv);
}

}  // namespace hublo
