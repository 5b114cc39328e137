#include "sample/sample.h"

#include "sample/subjects.h"

namespace hublo::sample {

void Linhas(TnDMConvBase& conv, std::string_view tabela, std::string_view campos,
            std::initializer_list<std::initializer_list<Variant>> linhas) {
  TConvBlockCommand bloco;
  for (const auto& linha : linhas) {
    std::string valores;
    for (const Variant& valor : linha) valores += (valores.empty() ? "" : ", ") + ValorParaSQL(valor);
    bloco.AddCommandInsert(Format("INSERT INTO %s (%s) VALUES (%s)", tabela, campos, valores));
  }
  EmTransacao(conv, [&] { bloco.ExecutarCommands(); });
}

void Create(TnDMConvBase& conv) {
  CriarEmpresa(conv);
  CriarFiscal(conv);
  CriarFolha(conv);
}

}  // namespace hublo::sample
