#include "sample/subjects.h"

namespace hublo::sample {
namespace {

constexpr Data kFimDoMes = 2021y / 1 / 31;

void CriarOpcoesDosEstados(TnDMConvBase& conv) {
  for (const char* tabela :
       {"OPCAOICMSES", "OPCAOICMSMG", "OPCAOICMSRJ", "OPCAOICMSRN", "OPCAOICMSSC", "OPCAOICMSSP"}) {
    NovaTabela(conv, tabela, {kEmpresa, kEstab, {"DATAOPCAO", ftDate}}).Linhas({{1, 1, 2020y / 1 / 1}});
  }

  NovaTabela(conv, "SUBTRIBUTINSCRESTAD", {kEmpresa, kEstab, kEstado}, {{"DIAVENCIMENTO", ftSmallint}})
      .Linhas({{1, 1, "PR", 9}, {1, 1, "RS", Null}});
}

/// The entries made straight into an assessment, outside any document, have one table for each kind of assessment.
Tabela OutrasOperacoes(TnDMConvBase& conv, std::string_view nome, std::initializer_list<Campo> proprias = {}) {
  constexpr Campo kValor[] = {Dinheiro("VALOROUTRAOPERACAOFIS")};
  return NovaTabela(conv, nome, {kEmpresa, kEstab, kOperacao, kDataLctoFis, kSeq}, Campos(kValor, proprias));
}

void CriarApuracoes(TnDMConvBase& conv) {
  for (const char* tabela : {"OUTRAOPERACAOFIS", "OUTRAOPERACAODIFALFCP", "OUTRAOPERACAOSUBTRIBUT",
                             "OUTRAOPERACAOICMSES", "OUTRAOPERACAOICMSMG", "OUTRAOPERACAOICMSMS"}) {
    OutrasOperacoes(conv, tabela).Linhas({{1, 1, 567, kFimDoMes, 1, 140.25}});
  }

  // Operation 39990 has an adjustment of type 5, so its value is an appropriated credit.
  OutrasOperacoes(conv, "OUTRAOPERACAOICMSGO")
      .Linhas({{1, 1, 39918, kFimDoMes, 1, 75}, {1, 1, 39990, kFimDoMes, 1, 310.5}});

  OutrasOperacoes(conv, "OUTRAOPERACAOICMSRJ", {kOrigemDado})
      .Linhas({{1, 1, 36005, kFimDoMes, 1, 48.9, Null}, {1, 1, 36005, kFimDoMes, 2, 12, 2}});

  // This key lacks the usual prefix.
  NovaTabela(conv, "TOTALICMSPR", {kEmpresa, kEstab, kOperacao, {"DATATOTAL", ftDate}}, {Dinheiro("VALORTOTAL")})
      .Refere("TOTALICMSPRCFGESTABFIS", "CODIGOEMPRESA, CODIGOESTAB", "CFGESTABFIS")
      .Linhas({{2, 1, 66000, kFimDoMes, 210}});
}

}  // namespace

void CriarIcms(TnDMConvBase& conv) {
  CriarOpcoesDosEstados(conv);
  CriarApuracoes(conv);
}

}  // namespace hublo::sample
