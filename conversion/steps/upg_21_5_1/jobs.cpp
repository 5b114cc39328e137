#include "conversion/shared/modo_xml.h"
#include "grupos.h"

namespace hublo {

// Whatever the message says, it is the next release that turns the old mode off.
void ConverterJobs(TnDMConvBase& conv) {
  DefinirModoXmlDosJobs(conv, TnNaoSim::Sim);
}

}  // namespace hublo
