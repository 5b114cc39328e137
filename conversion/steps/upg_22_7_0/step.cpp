// Release 22.7.0: the catalogue of personal data that the LGPD asks for, internship supervisors as contracts, the
// control of DARE payments, and additions to the fiscal and eSocial tables.

#include "grupos.h"

namespace hublo {
namespace {

void RemoverCamposObsoletos(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Removendo campo MODODEMONSTRACAO da tabela ORVOCONFIGURACAO...");
  conv.DeletarCampo("ORVOCONFIGURACAO", "MODODEMONSTRACAO");
  conv.Reconectar();
  conv.IncProgresso("Removendo campo ORDEMEXECUCAO da tabela JOBOBJETO...");
  conv.DeletarCampo("JOBOBJETO", "ORDEMEXECUCAO");
}

}  // namespace

const Step kStep{.anterior = "22.6.1.0",
                 .grupos = {ConverterFiscal, ConverterESocial, ConverterEstagios, ConverterDare, RemoverCamposObsoletos,
                            ConverterLgpd}};

}  // namespace hublo
