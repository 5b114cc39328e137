#include "grupos.h"
#include "mensagens.h"

// The resource MENSAGEM: the bytes of the file that the build option HUBLO_ESOCIAL_MESSAGES names, and a closing zero.
asm(".pushsection .rodata\n"
    "kRecursoMensagem:\n"
    ".incbin \"" HUBLO_ESOCIAL_MESSAGES
    "\"\n"
    ".byte 0\n"
    ".popsection");
extern "C" [[gnu::visibility("hidden")]] const char kRecursoMensagem[];

namespace hublo {

void ConverterESocial(TnDMConvBase& conv) {
  SubstituirMensagens(conv, kRecursoMensagem);
}

}  // namespace hublo
