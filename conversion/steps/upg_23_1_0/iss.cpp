#include "conversion/shared/anunciadas.h"
#include "conversion/shared/leiautes_iss.h"
#include "grupos.h"

namespace hublo {
namespace {

constexpr int kSigcorp = 48;
constexpr int kVersao = 88;

constexpr CampoDaVersaoIss kCampos[] = {
    // field, order, size
    {136, 1, 1},
    {209, 2, 2},
    {36, 3, 8},
    {44, 4, 6},
};

constexpr ValorDeCampoIss kValores[] = {
    // field, description, value
    {136, "Talão", "T"},
    {136, "Formulário", "F"},
    {136, "Jogo Solto", "J"},
    {136, "Recibo", "R"},
    {136, "Eletrônica", "E"},
    {209, "Tributada no Prestador", "TP"},
    {209, "Tributada no Tomador", "TT"},
    {209, "Não tributada no Município", "NT"},
    {209, "Isenta", "IS"},
    {209, "Imune", "IM"},
};

void InserirSigcorp(TnDMConvBase& conv) {
  if (nDMSQLDataSet.PegarTemRegistro("SISTEMAISS", "CODIGOSISTEMA", Sql("CODIGOSISTEMA = %s", kSigcorp))) return;
  conv.Reconectar();
  conv.IncProgresso("Inserindo Sistema ISS SIGCORP versão 1...");
  EmTransacao(conv, [&] {
    InserirSistemaIss(conv, kSigcorp, "SIGCORP");
    InserirVersaoIss(conv, {kVersao, kSigcorp, 1, "Versão 1"});
    InserirCamposDaVersaoIss(conv, kVersao, kCampos);
    InserirValoresIss(conv, kVersao, kValores);
  });
}

// A change of its own, so that it also reaches a database that had the system already.
void CorrigirOrdemDosCampos(TnDMConvBase& conv) {
  const auto mover = [&](int campo, int ordem) {
    conv.ExecutarSQL(
        SqlUpdate("CAMPOVERSAOISS", {{"ORDEM", ordem}}, {{"CODIGOVERSAO", kVersao}, {"CODIGOCAMPO", campo}}),
        {neKeyViolation});
  };

  conv.Reconectar();
  conv.IncProgresso("Atualizando dados na tabela CAMPOVERSAOISS...");
  EmTransacao(conv, [&] {
    mover(36, 1);
    mover(136, 3);
  });
}

}  // namespace

void ConverterIss(TnDMConvBase& conv) {
  InserirSigcorp(conv);
  CorrigirOrdemDosCampos(conv);
}

}  // namespace hublo
