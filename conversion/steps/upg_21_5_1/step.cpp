// Release 21.5.1: examinations, trainings, risk factors and environments of occupational safety and health (SST),
// accounting rows for INSS compensations, and the texts of provisional measures 1.045 and 1.046.

#include "grupos.h"

namespace hublo {

const Step kStep{.anterior = "21.5.0.0", .grupos = {ConverterSST, ConverterFolha, ConverterJobs}};

}  // namespace hublo
