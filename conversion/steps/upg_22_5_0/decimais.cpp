#include "framework/estrutura.h"
#include "grupos.h"
#include "visoes.h"

namespace hublo {
namespace {

// `esc` is the precision and `pre` the scale.
constexpr std::string_view kColunasDecimais =
    " Select tabfld.table_name tab_key, tabfld.column_name fld_key, cast( case  tabfld.is_nullable WHEN 'NO' THEN '1' ELSE '0' END as varchar(1)) nulo,  cast( tabfld.data_type as varchar(32)) tipo,  tabfld.character_maximum_length tam, tabfld.numeric_precision esc,  tabfld.numeric_scale pre, CAST('' AS VARCHAR(64)) s_tipo,  tabfld.ordinal_position pos FROM information_schema.columns tabfld join  information_schema.tables rel on rel.table_name = tabfld.table_name WHERE  tabfld.table_catalog = CURRENT_DATABASE() AND tabfld.table_schema =  'public' AND (NOT tabfld.table_name LIKE '%backup%') and rel.TABLE_type =  'BASE TABLE' AND (NOT tabfld.table_name LIKE '%hs')  and cast( tabfld.data_type as varchar(32)) = 'numeric'  and tabfld.numeric_scale <> 0  ORDER BY 1,2 ";

// They are not created again.
void DeletarGatilhosDeHistorico(TnDMConvBase& conv) {
  for (const char* tabela : {"ESTAB", "FUNCCONTRATO", "FUNCSALARIO"}) {
    for (const char* sufixo : {"AIHS", "AUHS", "BDHS"}) conv.DeletarTRIGGER(Format("%s%s", tabela, sufixo), tabela);
  }
}

void MudarTipos(TnDMConvBase& conv, const TnClientDataSet& colunas) {
  int numero = 0;
  for (const Registro& coluna : colunas) {
    const std::string tabela = coluna.FieldByName("tab_key").AsString();
    const std::string campo = coluna.FieldByName("fld_key").AsString();
    conv.IncProgresso(Format("Tabela %s.%s %d de %d", tabela, campo, ++numero, colunas.RecordCount()));
    conv.MudarTipoCampo(NomeParaSQL(tabela), NomeParaSQL(campo), ftFMTBcd,
                        static_cast<int>(coluna.FieldByName("esc").AsInteger()),
                        static_cast<int>(coluna.FieldByName("pre").AsInteger()));
  }
}

}  // namespace

void ConverterDecimaisDoPostgreSQL(TnDMConvBase& conv) {
  // The last column speaks for all: with this precision, the database is taken to be converted.
  constexpr int kPrecisaoConvertida = 16;

  if (PegarTipoCon() != TTipoCon::PostgreSQL) return;
  const TnClientDataSet colunas = ExecutarSQL(kColunasDecimais);
  const std::vector<Visao> visoes = VisoesComDecimais();
  if (colunas.Last().FieldByName("esc").AsInteger() < kPrecisaoConvertida) {
    for (const Visao& visao : visoes) conv.DeletarVisao(visao.nome);
    DeletarGatilhosDeHistorico(conv);
    MudarTipos(conv, colunas);
  }
  conv.IncProgresso("Recriando view FPRCONTARECEBER...");
  for (const Visao& visao : visoes) conv.CriarVisao(visao.nome, visao.select);
}

}  // namespace hublo
