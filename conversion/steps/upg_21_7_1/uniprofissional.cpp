#include "conversion/shared/operacoes.h"
#include "framework/operacao_fiscal.h"
#include "grupos.h"

namespace hublo {
namespace {

constexpr std::string_view kTabela = "TABELAUNIPROFISSIONALNOVA";

void CriarTabelaPorMunicipio(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando tabela TABELAUNIPROFISSIONALNOVA");
  CriarTabela(
      conv, kTabela,
      {{"SIGLAESTADO", ftFixedChar, 2, NotNull},
       {"CODIGOMUNIC", ftSmallint, NotNull},
       {"DATAVIGENCIA", ftDate, NotNull},
       {"QUANTINICIALPROFISSIONAIS", ftInteger, NotNull},
       {"QUANTFINALPROFISSIONAIS", ftInteger, NotNull},
       {"VALORPORPROFISSIONAL", ftFMTBcd, 14, 2, NotNull},
       {"CODIGOATIVFEDERAL", ftString, 9, NotNull}},
      "SIGLAESTADO, CODIGOMUNIC, DATAVIGENCIA, QUANTINICIALPROFISSIONAIS, QUANTFINALPROFISSIONAIS, CODIGOATIVFEDERAL");
  conv.CriarCONSTRAINTS(kTabela, "FKTBUNIPROMUNICIPIO", "SIGLAESTADO, CODIGOMUNIC", "MUNICIPIO", MesmosCampos, Restrict,
                        Restrict);
}

/// A band of the old table: its column, and the numbers of professionals that it stood for.
struct Faixa {
  std::string_view campo;
  int de;
  int ate;
};
constexpr Faixa kFaixas[] = {{"FAIXA1", 1, 5}, {"FAIXA2", 6, 10}, {"FAIXA3", 11, 99999}};

// The old table held the amounts of the city of Rio de Janeiro, for every activity.
void ConverterFaixas(TnDMConvBase& conv) {
  constexpr int kRioDeJaneiro = 68;
  constexpr std::string_view kQualquerAtividade = "    - /  ";

  conv.Reconectar();
  conv.IncProgresso("Convertendo dados Uni-Profissional para nova tabela (TABELAUNIPROFISSIONALNOVA)");
  if (nDMSQLDataSet.PegarTemRegistro(kTabela, "SIGLAESTADO")) return;
  EmTransacao(conv, [&] {
    const auto periodos = ExecutarSQL("SELECT PERIODO, FAIXA1, FAIXA2, FAIXA3 FROM TABELAUNIPROFISSIONAL");
    conv.IncProgresso("Populando Tabela TABELAUNIPROFISSIONALNOVA....");
    for (const auto& periodo : periodos) {
      for (const auto& [campo, de, ate] : kFaixas) {
        Inserir(conv, kTabela,
                {{"SIGLAESTADO", "RJ"},
                 {"CODIGOMUNIC", kRioDeJaneiro},
                 {"DATAVIGENCIA", periodo.FieldByName("PERIODO").AsDate()},
                 {"QUANTINICIALPROFISSIONAIS", de},
                 {"QUANTFINALPROFISSIONAIS", ate},
                 {"VALORPORPROFISSIONAL", periodo.FieldByName(campo).AsFloat()},
                 {"CODIGOATIVFEDERAL", kQualquerAtividade}});
      }
    }
  });
}

void CriarOperacaoDoTotalDaFaixa(TnDMConvBase& conv) {
  conv.Reconectar();
  EmTransacao(conv, [&] {
    conv.IncProgresso("Criando Operacao Fiscal 465 - Valor total Faixa Uniprofissonal...");
    CriarOperacaoFis(
        conv,
        {.codigo = 465, .descricao = "Valor total Faixa Uniprofissonal", .grupo = kGrupoIss, .lancamento = NaoLanca});
  });
}

}  // namespace

void ConverterUniprofissional(TnDMConvBase& conv) {
  CriarTabelaPorMunicipio(conv);
  ConverterFaixas(conv);
  CriarOperacaoDoTotalDaFaixa(conv);
}

}  // namespace hublo
