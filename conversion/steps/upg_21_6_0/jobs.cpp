#include "conversion/shared/modo_xml.h"
#include "grupos.h"

namespace hublo {

void ConverterJobs(TnDMConvBase& conv) {
  DefinirModoXmlDosJobs(conv, TnNaoSim::Nao);
}

}  // namespace hublo
