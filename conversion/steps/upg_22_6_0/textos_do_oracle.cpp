#include "framework/estrutura.h"
#include "grupos.h"

namespace hublo {
namespace {

// The length in characters: DATA_LENGTH counts bytes, up to four for each character of a column of CHAR semantics,
// and would widen every column that much.
constexpr std::string_view kColunasChar =
    "Select tabfld.TABLE_NAME TAB_KEY , tabfld.COLUMN_NAME FLD_KEY, DECODE(tabfld.NULLABLE,'N','1','0') NULO, tabfld.DATA_TYPE TIPO, tabfld.CHAR_LENGTH TAM from USER_TAB_COLS tabfld join USER_TABLES rel on tabfld.TABLE_NAME = rel.TABLE_NAME where tabfld.TABLE_NAME NOT LIKE '%$%' and tabfld.COLUMN_NAME NOT LIKE '%$%' AND tabfld.TABLE_NAME NOT LIKE 'LOGMNR%' AND tabfld.TABLE_NAME NOT LIKE 'SQLPLUS%' AND tabfld.TABLE_NAME <> 'HELP' and (not tabfld.TABLE_NAME like '%BACKUP%') AND (NOT RTRIM(tabfld.TABLE_NAME) LIKE '%HS') and tabfld.DATA_TYPE = 'CHAR' order by 1, 2";

void ExcluirDestinatariosSemAviso(TnDMConvBase& conv) {
  ExecutarEmTransacao(
      conv,
      "DELETE  FROM KTZAVISODESTIN c WHERE NOT EXISTS (SELECT c2.TIPOKTZAVISO from KTZAVISO c2 WHERE c.TIPOKTZAVISO =c2.TIPOKTZAVISO AND c.NUMEROKTZAVISO  = c2.NUMEROKTZAVISO)");
}

void TornarVariavel(TnDMConvBase& conv, TnUtilEstrutura& estrutura, const Registro& coluna) {
  const std::string tabela = coluna.FieldByName("TAB_KEY").AsString();
  const std::string campo = coluna.FieldByName("FLD_KEY").AsString();
  conv.IncProgresso(Format("Alterando %s.%s...", tabela, campo));
  estrutura.RemoverDependencias(NomeParaSQL(tabela), NomeParaSQL(campo));
  conv.ExecutarSQL(Format("ALTER TABLE %0:s MODIFY %1:s VARCHAR2(%2:s CHAR)", NomeParaSQL(tabela), NomeParaSQL(campo),
                          coluna.FieldByName("TAM")));
}

// The keys come back after a failure too, since the next run no longer sees the columns that were changed.
void TornarTextosVariaveis(TnDMConvBase& conv) {
  const TnClientDataSet colunas = ExecutarSQL(kColunasChar);
  TnUtilEstrutura estrutura(conv);
  try {
    for (const Registro& coluna : colunas) TornarVariavel(conv, estrutura, coluna);
  } catch (const Erro& erro) {
    try {
      estrutura.RecriarDependencias();
    } catch (const Erro& aoRecriar) {
      throw Erro(Format("%s\n%s", erro.what(), aoRecriar.what()));
    }
    throw;
  }
  estrutura.RecriarDependencias();
}

}  // namespace

void ConverterTextosDoOracle(TnDMConvBase& conv) {
  if (PegarTipoCon() != TTipoCon::Oracle) return;
  ExcluirDestinatariosSemAviso(conv);
  TornarTextosVariaveis(conv);
}

}  // namespace hublo
