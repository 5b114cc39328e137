#include "conversion/shared/anexos_rs.h"
#include "conversion/shared/anunciadas.h"
#include "conversion/shared/operacoes.h"
#include "grupos.h"

namespace hublo {
namespace {

constexpr Data kVigencia = 2023y / 1 / 1;

constexpr OperacaoDeAjuste kAntecipacao{
    73011, "001503", kVigencia,
    "Outros Débitos - valores informados no código 03 do anexo XV da GIA - Antecipação do imposto para o momento da entrada no território deste Estado - Livro I, art. 46, § 4º",
    "Outros Débitos"};

constexpr TextoDeOperacao kDescricoes[] = {
    {74787,
     "PF-EFD - entrada no RS - RICMS, Livro I, art. 46, § 4º ou Livro III, art. 53-A - quando a entrada no território deste Estado ocorreu em mês anterior ao da entrada no estabelecimento (com ou sem dispensa do pagamento nota-à-nota)"},
    {74788,
     "PF-EFD - entrada no RS - RICMS, Livro I, art. 46, § 4º ou Livro III, art. 53-A - quando a entrada no território deste Estado ocorreu no mesmo mês da entrada no estabelecimento (com ou sem dispensa do pagamento nota-à-nota)"},
    {74791,
     "PF-EFD - entrada no estabelecimento - RICMS, Livro III, art. 9º, VI, nota 06 (empresa interdependente ou por transferência); e arts. 181-B, parágrafo único, e 182, parágrafo único (autopeças)"},
    {74789,
     "PF-EFD - importação de mercadoria - quando o débito da importação (pelo desembaraço aduaneiro, ou pela entrega de mercadoria ou bem importados do exterior antes do desembaraço aduaneiro) ocorreu em mês anterior ao da entrada no estabelecimento"},
    {74790,
     "PF-EFD - importação de mercadoria - quando o débito da importação (pelo desembaraço aduaneiro, ou pela entrega de mercadoria ou bem importados do exterior antes do desembaraço aduaneiro) ocorreu no mesmo mês da entrada no estabelecimento"},
    {1502, "Créditos por importação - conforme previsto no cap. XXXVIII, 1.2, c, 2 da IN n° 045/98"},
    {73095,
     "AMPARA/RS ICMS Próprio, com vencimento posterior à competência informada na EFD - valores informados no código 7 do Anexo XV da GIA e refletidos no Anexo X da GIA"},
    {11550,
     "Outros débitos de ICMS ST - Valor total de outros débitos de responsabilidade por ST, decorrentes das hipóteses previstas no RICMS, Livro III: art. 9°, VI, nota 06; e arts. 53-A e 53-C; e arts. 181-B, parágrafo único, e 182, parágrafo único"},
};

/// A tax benefit. Its two digits end the codes of its four reasons.
struct Beneficio {
  std::string_view final;
  std::string_view descricao;
};

constexpr Beneficio kBeneficios[] = {
    {"01", "Operação com alíquota efetiva de 7% prevista no art.23, II, XXIV, XXX, LIV, LV, LXIX"},
    {"02", "Operação com alíquota efetiva de 5,6% prevista no art.23, XIV"},
    {"03", "Operação com alíquota efetiva de 4% prevista no art.23, XV"},
    {"04", "Operação com alíquota efetiva de 12% prevista no art.23, XXI, XXV, LXVI, LXXXV"},
    {"05", "Operação com alíquota efetiva prevista de no mínimo 2% no art.23, LXVII - b)"},
    {"51", "Operação com Redução de Base de Cálculo de 70,588% prevista no art.23, XVII"},
    {"52", "Operação com Redução de Base de Cálculo de 53,847% prevista no art.23 XVIII - a,1"},
    {"53", "Operação com Redução de Base de Cálculo de 58,333% prevista no art.23 XVIII - a,2 - b,3, LX - b"},
    {"54", "Operação com Redução de Base de Cálculo de 38,889% prevista no art.23 XVIII - b,1"},
    {"55", "Operação com Redução de Base de Cálculo de 41,176% prevista no art.23 XVIII - b,2, LX - a"},
    {"56", "Operação com Redução de Base de Cálculo de 40% prevista no art.23 XVIII - b,4"},
};

void InserirMotivo(TnDMConvBase& conv, std::string_view codigo, std::string_view descricao) {
  conv.ExecutarSQL(
      Sql("insert into MOTIVORESTCOMPLSPED (CODMOTIVORESTCOMPLSPED, DESCRICAO, SIGLAESTADO, DATAINICIAL, DATAFINAL) values (%s, %s, %s, %s, %s)",
          codigo, descricao, "RS", kVigencia, kSemFim),
      {neKeyViolation});
}

/// One reason for each benefit. `modelo` is filled with the benefit's digits (%0:s) or its description (%1:s).
void InserirSerie(TnDMConvBase& conv, std::string_view serie, std::string_view modelo) {
  for (const auto& beneficio : kBeneficios) {
    InserirMotivo(conv, Format("%s%s", serie, beneficio.final), Format(modelo, beneficio.final, beneficio.descricao));
  }
}

}  // namespace

void AtualizarOperacoesRS(TnDMConvBase& conv) {
  constexpr int kAnexoXV = 15;
  conv.Reconectar();
  conv.IncProgresso("Inserindo/Atualizando Operações Fiscais...");
  EmTransacao(conv, [&] {
    CriarOperacoes(conv, {"RS", kGrupoIcmsRS, LancaOutraOpe, kAjusteDaApuracao}, {kAntecipacao}, SemAnuncio);
    LigarAnexoRS(conv, kAnexoXV, 2, kAntecipacao.codigo);
    AlterarDescricoes(conv, kDescricoes);
  });
}

void InserirMotivosDeRestituicaoRS(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Popular tabela MOTIVORESTCOMPLSPED...");
  EmTransacao(conv, [&] {
    InserirSerie(
        conv, "RS1",
        "saída com RESSARCIMENTO-ST - calculado com base no valor de saída inferior ao valor da BC ICMS ST - RICMS, Livro III, art. 25-B. %1:s");
    InserirSerie(
        conv, "RS3",
        "saída com COMPLEMENTO-ST - calculado com base no valor de saída da mercadoria superior ao valor da BC ICMS ST - RICMS, Livro III, art. 25-B. %1:s");
    InserirMotivo(
        conv, "RS413",
        "saída sem RESSARCIMENTO-ST ou COMPLEMENTO-ST - saída em devolução para OUF, quando a retenção inicial foi realizada pelo próprio remente da devolução, nos moldes do RICMS, Livro III, art. 53-A (RICMS, Livro III, art. 25)");
    InserirSerie(
        conv, "RS6",
        "Entrada com estorno do RESSARCIMENTO-ST - entrada em devolução ou retorno de mercadoria não entregue que na saída teve registro no código RS1%0:s");
    InserirSerie(
        conv, "RS8",
        "Entrada com estorno do COMPLEMENTO-ST - entrada em devolução ou retorno de mercadoria não entregue que na saída teve registro no código RS3%0:s");
  });
}

}  // namespace hublo
