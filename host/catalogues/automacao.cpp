#include "framework/automacao.h"

#include "framework/enum_tipo.h"
#include "host/conversion/session.h"

// Stand-ins for the automation product: a routine of each type that is never due, and no triggers.
namespace hublo {
namespace {

constexpr std::uint8_t kFirstRoutineTypes = 6;

std::string InsertUnlessPresent(std::string_view table, std::string_view columns, int routine,
                                std::string_view values) {
  return Format(
      "INSERT INTO %0:s (CODIGOROTINA, %1:s) SELECT %2:d, %3:s%4:s WHERE NOT EXISTS (SELECT 1 FROM %0:s WHERE CODIGOROTINA = %2:d)",
      table, columns, routine, values, host::Session::Current().dialect.traits.fromNoTable);
}

}  // namespace

std::vector<TnQueryVorsane> TnSQLOrvoVorsane::AdicionarRotina() {
  std::vector<TnTipoRotinaVorsane> tipos;
  for (std::uint8_t tipo = 0; tipo < kFirstRoutineTypes; ++tipo) tipos.push_back(TnTipoRotinaVorsane{tipo});
  return AdicionarRotina(tipos);
}

std::vector<TnQueryVorsane> TnSQLOrvoVorsane::AdicionarRotina(std::span<const TnTipoRotinaVorsane> tipos) {
  std::vector<TnQueryVorsane> rotinas;
  for (const TnTipoRotinaVorsane tipo : tipos) {
    const int codigo = static_cast<int>(tipo);
    rotinas.push_back(
        {InsertUnlessPresent("ORVOVORSANE", "CLASSE", codigo, ValorParaSQL(DescricaoNaoIncluida(codigo))),
         InsertUnlessPresent("ORVOVORSANEDET", "SEQ, PERIODICIDADEDIA, QUANTIDADE, UNIDADE, HORAINICIO, HORAFIM, HASH",
                             codigo, "1, '0', 0, 0, 0, 0, 0")});
  }
  return rotinas;
}

TnOrvoConvTrigger::TnOrvoConvTrigger(TnDMConvBase& /*conv*/) {}

IOrvoConvTrigger& TnOrvoConvTrigger::Aplicar(std::uint8_t /*conjunto*/) {
  return *this;
}

}  // namespace hublo
