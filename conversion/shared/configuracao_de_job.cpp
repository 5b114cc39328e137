#include "conversion/shared/configuracao_de_job.h"

#include "conversion/shared/chave_gerada.h"

namespace hublo {
namespace {

constexpr std::string_view kTabela = "JOBCONFIGURACAO";

std::string ColunasRestantes(TnDMConvBase& conv) {
  std::string colunas = "[CODIGOJOB]";
  for (const char* coluna : {"CODIGOJOBAGENDA", "NOME", "CODIGOGRUPOPROC", "CODIGOEMPRESA", "CODIGOESTAB", "STATUS",
                             "DATAHORAPROXEXEC", "LOGUSUARIO", "QTDERECUPERACAO"}) {
    if (conv.TabelaCampoExiste(kTabela, coluna)) colunas += Format(", [%s]", coluna);
  }
  return colunas;
}

}  // namespace

void DeletarCampoDaConfiguracaoDeJob(TnDMConvBase& conv, std::string_view campo) {
  conv.Reconectar();
  conv.IncProgresso(Format("Removendo campo %s da tabela %s...", campo, kTabela));
  conv.DeletarCampo(kTabela, campo);
  if (PegarTipoCon() == TTipoCon::SqlServer)
    CriarTriggerDeInsercao(conv, {kTabela, "CODIGOJOBCFG", ColunasRestantes(conv)});
}

}  // namespace hublo
