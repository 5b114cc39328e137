// Release 21.6.2: the workplace safety report, layouts for importing NFS-e, two operations of the Simples Nacional,
// and bank-account numbers as text.

#include "grupos.h"

namespace hublo {

const Step kStep{
    .anterior = "21.6.1.0",
    .grupos = {ConverterSST, ConverterFiscal, ConverterContasBancarias, ConverterPreAdmissao, ConverterConciliacao}};

}  // namespace hublo
