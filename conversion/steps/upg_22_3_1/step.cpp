// Release 22.3.1: adjustment codes of the Federal District, Santa Catarina, Rio Grande do Sul and Paraná, and the
// dependants of an employee who is still being admitted.

#include "grupos.h"

namespace hublo {

const Step kStep{.anterior = "22.3.0.0", .grupos = {ConverterFiscal, ConverterAdmissao, ConverterJobs}};

}  // namespace hublo
