#include "conversion/shared/copia.h"
#include "conversion/shared/dissidio_zero.h"
#include "grupos.h"

namespace hublo {
namespace {

// The release's own rule leaves the new fields empty and drops the lawsuit data with their table; they are copied
// first, so that no agreement loses its lawsuit.
void TrazerOProcessoParaODissidio(TnDMConvBase& conv) {
  const auto criar = [&](const Campo& campo, Posicao posicao) {
    conv.IncProgresso(Format("Criando campo %s na tabela SINDDISSIDIO...", campo.nome));
    conv.CriarCampo("SINDDISSIDIO", campo, posicao);
  };

  conv.Reconectar();
  criar({"PROCESSO", ftString, 11}, Posicao{11});
  criar({"PROCESSOANO", ftInteger}, Posicao{12});
  criar({"VARAJCJ", ftString, 5}, Posicao{13});
  CopiarCampos(conv, "SINDDISSIDIOOUTINF", "SINDDISSIDIO", {"CODIGOSINDDISSIDIO"},
               {"PROCESSO", "PROCESSOANO", "VARAJCJ"});

  conv.IncProgresso("Apagando constraint FKSINDDISSIDIOOUTINF...");
  conv.DeletarCONSTRAINTS("SINDDISSIDIOOUTINF", "FKSINDDISSIDIOOUTINF");
  conv.IncProgresso("Apagando tabela SINDDISSIDIOOUTINF...");
  conv.DeletarTabela("SINDDISSIDIOOUTINF");
}

void CriarChavesDoDissidio(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando constraint FKSINDDISSIDIOEMPRESAEMPRESA na tabela SINDDISSIDIOEMPRESA...");
  conv.CriarCONSTRAINTS("SINDDISSIDIOEMPRESA", "FKSINDDISSIDIOEMPRESAEMPRESA", "CODIGOEMPRESA", "EMPRESA", MesmosCampos,
                        Cascade);
  conv.IncProgresso("Criando constraint FKFUNCSALARIOSINDDISSIDIO na tabela FUNCSALARIO...");
  conv.CriarCONSTRAINTS("FUNCSALARIO", "FKFUNCSALARIOSINDDISSIDIO", "CODIGOSINDDISSIDIO", "SINDDISSIDIO");
}

void TrocarModeloDaGps(TnDMConvBase& conv) {
  constexpr std::string_view kCodigoDeBarras = "4";
  constexpr std::string_view kGrafico = "1";

  conv.Reconectar();
  conv.IncProgresso("Alterando modelo da tabela CFGCALCAUTOGPS de Código de barras para Gráfico...");
  ExecutarEmTransacao(conv, SqlUpdate("CFGCALCAUTOGPS", {{"MODELOIMP", kGrafico}}, {{"MODELOIMP", kCodigoDeBarras}}),
                      {neKeyViolation});
}

void CriarCampoDataLimitePgto(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando campo DATALIMITEPGTO na tabela SINDDISSIDIOPARCELA...");
  conv.CriarCampo("SINDDISSIDIOPARCELA", {"DATALIMITEPGTO", ftDate}, Posicao{4});
}

}  // namespace

void ConverterDissidios(TnDMConvBase& conv) {
  TrazerOProcessoParaODissidio(conv);
  CriarChavesDoDissidio(conv);
  TrocarModeloDaGps(conv);
  CriarCampoDataLimitePgto(conv);
  LigarNormasAoDissidioZero(conv);
}

}  // namespace hublo
