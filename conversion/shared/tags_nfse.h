#pragma once

#include <initializer_list>
#include <string_view>

#include "conversion/contract/vocabulario.h"

namespace hublo {

/// A piece of data that the layout of an NFS-e file can hold.
struct TagNfse {
  int codigo;
  std::string_view descricao;
  int tipoDeDado;
};

/// Inserts optional tags, in the caller's transaction. Those that exist are kept.
inline void InserirTagsNfse(TnDMConvBase& conv, std::initializer_list<TagNfse> tags) {
  for (const auto& [codigo, descricao, tipoDeDado] : tags) {
    conv.ExecutarSQL(
        Sql("insert into NFSELAYOUTTAG (CODIGONFSELAYOUTTAG, DESCRNFSELAYOUTTAG, OBRIGATORIO, TIPODADO) values  (%s,%s,%s,%s)",
            codigo, descricao, "0", tipoDeDado),
        {neKeyViolation});
  }
}

}  // namespace hublo
