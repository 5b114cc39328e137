// Release 22.8.2: the taxes and operations of Roraima, a new code for Acre's declaratory values, adjustment codes of
// Santa Catarina, and two more automation routines.

#include "conversion/shared/operacoes.h"
#include "conversion/shared/rotinas.h"
#include "grupos.h"

namespace hublo {
namespace {

void CorrigirFatorDeRisco(TnDMConvBase& conv) {
  constexpr std::string_view kCodigo = "01.19.035";
  constexpr std::string_view kDescricao = "Estilbenzeno (etilbenzeno)";

  conv.Reconectar();
  conv.IncProgresso(
      Format("Atualizando a descrição do Fator de Risco do código \"%s\" para \"%s\"...", kCodigo, kDescricao));
  ExecutarEmTransacao(
      conv, Sql("update FatorRisco set DescrFatorRisco = %0:s where CodigoFatorRisco = %1:s", kDescricao, kCodigo),
      {neKeyViolation});
}

constexpr TextoDeOperacao kDescricoesSC[] = {
    {1964, "Crédito presumido para bares, restaurantes e estabelecimentos similares"},
    {57165, "ICMS recolhido na entrada, no estado, de carnes bovina, bufalina e suas miudezas comestíveis"},
    {57170,
     "Crédito de Imposto Relativo ao Pagamento Antecipado por ocasião da saída da mercadoria ou prestação de serviço"},
    {57305,
     "Estorno de débito do imposto recolhido decorrente da emissão de Nota Fiscal Complementar para regularização de preço ou quantidade ou correção do valor do imposto"},
};

constexpr OperacaoDeAjuste kCreditosSC[] = {
    // operation, adjustment code, first day, description, classification
    {100086, "020093", 2022y / 6 / 1,
     "Crédito presumido - fomento à internet Rural (art. 267 do Anexo 2 Do RICMS/SC-01)", "DCIP T3 147"},
    {100087, "020094", 2022y / 7 / 1,
     "Crédito presumido - Fornecimento de alimentação em bares, restaurantes e estabelecimentos similares – exige comunicação (art.266-A do Anexo 2 do RICMS/SC-01).",
     "DCIP T3 148"},
};

void AplicarAtoDiat38(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Atualizando e inserindo novos códigos de ajuste ATO DIAT N° 038_2022..");
  EmTransacao(conv, [&] {
    AlterarDescricoes(conv, kDescricoesSC);
    CriarOperacoes(conv, {"SC", kGrupoDcipSC, LancaOutraOpe, kAjusteDaApuracao}, kCreditosSC, SemAnuncio);
  });
}

void RegistrarNovasRotinas(TnDMConvBase& conv) {
  constexpr TnTipoRotinaVorsane kTipos[] = {TnTipoRotinaVorsane{7}, TnTipoRotinaVorsane{8}};
  RegistrarRotinas(conv, kTipos);
}

}  // namespace

const Step kStep{.anterior = "22.8.1.0",
                 .grupos = {ConverterIcms, CorrigirFatorDeRisco, AplicarAtoDiat38, RegistrarNovasRotinas}};

}  // namespace hublo
