#include "conversion/shared/anunciadas.h"
#include "conversion/shared/kov.h"
#include "conversion/shared/novos_campos.h"
#include "conversion/shared/operacoes.h"
#include "grupos.h"

namespace hublo {
namespace {

void ProrrogarAjustes(TnDMConvBase& conv) {
  constexpr Data kFimDe2022 = 2022y / 12 / 31;
  constexpr Data kFimDe2025 = 2025y / 12 / 31;
  const auto prorrogar = [&](std::string_view mensagem, std::initializer_list<FimDeAjuste> fins) {
    conv.Reconectar();
    EmTransacao(conv, [&] { AlterarFimDasSequencias(conv, mensagem, fins); });
  };

  prorrogar("Alterando data fim dos códigos de ajuste RS020005, RS051408, RS051007 e RS051608",
            {{1505, DaSequencia(1), kSemFim},
             {1505, DaSequencia(2), kSemFim},
             {18144, DaSequencia(3), kFimDe2022},
             {18997, DaSequencia(1), kFimDe2022},
             {18172, DaSequencia(3), kFimDe2025}});
  prorrogar("Alterando data fim do código de ajuste RS051609", {{18173, DaSequencia(3), kFimDe2025}});
  prorrogar("Alterando data fim do código de ajuste SC020051", {{1970, DaSequencia(1), kSemFim}});
}

void CriarNaturezasDosMeiosDePagamento(TnDMConvBase& conv) {
  conv.Reconectar();
  int posicao = 33;
  for (const char* campo : {"EXTNATUREZADEPOSITOBANCARIO", "EXTNATUREZAPIX", "EXTNATUREZADETRANSFERENCIA",
                            "EXTNATUREZAPROGRAMAFIDELIDADE"}) {
    conv.IncProgresso(Format("Criando campo %s na tabela CFGIMPNFEOUTROS...", campo));
    conv.CriarCampo("CFGIMPNFEOUTROS", {campo, ftSmallint}, Posicao{posicao++});
  }
}

// e-Sfinge is how the audit court of Santa Catarina takes its data.
void CriarTabelasDoESfinge(TnDMConvBase& conv) {
  constexpr Campo kEmpresa{"CODIGOEMPRESA", ftSmallint, NotNull};
  const auto criar = [&](std::string_view tabela, std::initializer_list<Campo> campos, std::string_view chave) {
    conv.Reconectar();
    conv.IncProgresso(Format("Criando tabela %s...", tabela));
    CriarTabela(conv, tabela, campos, chave);
    conv.Reconectar();
    conv.IncProgresso(Format("Criando FK FK%sEMPRESA...", tabela));
    conv.CriarCONSTRAINTS(tabela, Format("FK%sEMPRESA", tabela), "CODIGOEMPRESA", "EMPRESA");
  };

  criar("CFGEMPRESATCE", {kEmpresa, {"TOKENESFINGE", ftString, 3000}}, "CODIGOEMPRESA");
  criar("TCEESFINGEONLINEENVIO",
        {kEmpresa,
         {"COMPETENCIA", ftDate, NotNull},
         {"SEQ", ftInteger, NotNull},
         {"DATAENVIO", ftDate, NotNull},
         {"STATUS", ftSmallint, NotNull},
         {"CHAVEPACOTE", ftString, 300, NotNull},
         {"CODIGOREGISTROINFORMACAO", ftString, 300}},
        "CODIGOEMPRESA, COMPETENCIA, SEQ");
}

void CriarIdKovNosDebitos(TnDMConvBase& conv) {
  conv.Reconectar();
  CriarCampoIdKov(conv, "DEBITOFEDERAL", Posicao{36});
  CriarCampoIdKov(conv, "DEBITOESTADUAL", Posicao{24});
  CriarCampoIdKov(conv, "DEBITOMUNICIPAL", Posicao{26});
}

void CriarCampoTributarOutrasAtividades(TnDMConvBase& conv) {
  AdicionarCampos(conv, "OPCAOCONTPATRONAL", kCriandoCampo,
                  {{{"TRIBUTAROUTRASATIVIDADES", ftFixedChar, 1, NotNull}, Posicao{15}, 0}});
}

// The kind of login passes from the automatic routine to the options of each company that the routine serves; the
// others start at 1, where the release's own rule sets 1 for every company and loses the kind chosen. The field comes
// first, so that the routine's table is dropped only once its values are copied.
void LevarTipoLoginParaAsOpcoes(TnDMConvBase& conv) {
  constexpr std::string_view kDaRotina =
      "(SELECT MAX(T.TIPOLOGIN) FROM CFGAUTOSNACIONALTRANSMIT T JOIN CFGAUTOSNACIONALEMPRESA E"
      " ON E.CODIGOCONFIGAUTOSNACIONAL = T.CODIGOCONFIGAUTOSNACIONAL"
      " WHERE E.CODIGOEMPRESA = OPCAOSSIMPLESFEDERAL.CODIGOEMPRESA)";

  conv.Reconectar();
  const bool rotina = conv.TabelaCampoExiste("CFGAUTOSNACIONALTRANSMIT");
  conv.IncProgresso("Criando campo TIPOLOGIN na tabela OPCAOSSIMPLESFEDERAL...");
  conv.CriarCampo("OPCAOSSIMPLESFEDERAL", {"TIPOLOGIN", ftSmallint}, Posicao{17},
                  Format("update OPCAOSSIMPLESFEDERAL set TIPOLOGIN = %s where TIPOLOGIN IS NULL",
                         rotina ? Format("COALESCE(%s, 1)", kDaRotina) : std::string("1")));

  conv.Reconectar();
  conv.IncProgresso("Removendo FKCFGAUTOSNACTRNCFGAUTOSNAC da Tabela CFGAUTOSNACIONALTRANSMIT...");
  conv.DeletarCONSTRAINTS("CFGAUTOSNACIONALTRANSMIT", "FKCFGAUTOSNACTRNCFGAUTOSNAC");
  conv.IncProgresso("Removendo Tabela CFGAUTOSNACIONALTRANSMIT...");
  conv.DeletarTabela("CFGAUTOSNACIONALTRANSMIT");
}

}  // namespace

void ConverterFiscal(TnDMConvBase& conv) {
  ProrrogarAjustes(conv);
  CriarNaturezasDosMeiosDePagamento(conv);
  CriarTabelasDoESfinge(conv);
  CriarIdKovNosDebitos(conv);
  CriarCampoTributarOutrasAtividades(conv);
  LevarTipoLoginParaAsOpcoes(conv);
}

}  // namespace hublo
