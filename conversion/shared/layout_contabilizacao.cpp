#include "conversion/shared/layout_contabilizacao.h"

namespace hublo {
namespace {

constexpr std::string_view kTabela = "LAYOUTARQCONTABILIZACAO";
constexpr std::string_view kMenosUm = "CODIGOLAYOUTCONTABILIZACAO = -1 ";

bool ExisteLayoutContabilizacaoMenosUm() {
  return nDMSQLDataSet.PegarTemRegistro(kTabela, "CODIGOLAYOUTCONTABILIZACAO", kMenosUm);
}

}  // namespace

void GravarLayoutContabilizacaoMenosUm(TnDMConvBase& conv, const TextosDoLayout& textos, LayoutExistente existente) {
  conv.Reconectar();
  conv.IncProgresso("Atualizando Tabela de LAYOUTARQCONTABILIZACAO...");
  EmTransacao(conv, [&] {
    if (ExisteLayoutContabilizacaoMenosUm()) {
      if (existente == LayoutExistente::Manter) return;
      conv.ExecutarSQL(Format("DELETE FROM %s WHERE %s", kTabela, kMenosUm));
    }
    Inserir(conv, kTabela,
            {{"CODIGOLAYOUTCONTABILIZACAO", -1},
             {"DESCRLAYOUT", "Contabilizacao por Outra Empresa com centro de custos"},
             {"NOMEARQ", "[NomeEmpresa][Compet][CodigoEmpresa]"},
             {"TIPOARQ", 1},
             {"FORMATOARQUIVO", "0"},
             {"NATUREZALCTOCREDITO", "C  "},
             {"NATUREZALCTODEBITO", "D  "},
             {"NATUREZALCTOPARTIDADOBRADA", "~  "},
             {"QTDECONTASLINHA", "3"},
             {"CONSIDERARRATEIO", "1"},
             {"PARTIDADOBRADA", "1"},
             {"GERARCABSEPARADOLANC", "0"},
             {"LAYOUTCABECALHO", textos.cabecalho},
             {"LAYOUTTRAILLER", textos.detalhe},
             {"LAYOUTTRAILLERGERENCIAL", textos.gerencial}});
  });
}

}  // namespace hublo
