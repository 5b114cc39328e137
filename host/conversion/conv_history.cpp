// TnDMConvBase: the change history that the application used to keep.

#include "framework/conv_base.h"
#include "host/conversion/catalogue.h"
#include "host/values/text.h"

namespace hublo {

// A stand-in: the triggers go, and the history they wrote stays.
void TnDMConvBase::DesfazerEstruturaHistoricoRestante() {
  for (const host::Object& object : ReadObjects(session_)) {
    if (object.kind != host::ObjectKind::Trigger) continue;
    for (const std::string_view suffix : {"AIHS", "AUHS", "BDHS"}) {
      if (!host::ToUpper(object.name).ends_with(suffix)) continue;
      const std::string table = host::Dialect::Quote(object.name.substr(0, object.name.size() - suffix.size()));
      if (TabelaCampoExiste(table)) DeletarTRIGGER(host::Dialect::Quote(object.name), table);
    }
  }
}

}  // namespace hublo
