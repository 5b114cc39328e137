#include "conversion/shared/anexos_rs.h"

#include "conversion/shared/operacoes.h"

namespace hublo {

void InserirAnexoRS(TnDMConvBase& conv, int tipo, int codigo, std::string_view descricao) {
  conv.ExecutarSQL(
      Sql(" INSERT INTO ANEXORS(TIPOANEXO, CODIGOANEXO, DESCRANEXO) VALUES (%s, %s, %s)", tipo, codigo, descricao),
      {neKeyViolation});
}

void LigarAnexoRS(TnDMConvBase& conv, int tipo, int codigo, CodigoOperacao operacao) {
  conv.ExecutarSQL(
      Sql(" INSERT INTO ANEXORSOPERACAOFIS (TIPOANEXO, CODIGOANEXO, CODIGOOPERACAOFIS) VALUES (%s, %s, %s)", tipo,
          codigo, operacao),
      {neKeyViolation});
}

void CriarOperacaoDoAnexoRS(TnDMConvBase& conv, const AnexoRS& anexo) {
  const std::string classificacao = Format("ANEXO %d %d", anexo.tipo, anexo.codigo);
  CriarOperacaoFis(conv, {anexo.operacao, anexo.descricao, kGrupoIcmsRS, NaoLanca, classificacao});
}

void CriarAjusteDoAnexoRS(TnDMConvBase& conv, const AnexoRS& anexo, std::string_view ajuste, Data inicio, Data fim) {
  constexpr int kSeq = 1;
  constexpr int kTipoDeclaratorio = 7;
  CriarOperacaoFisAjuste(conv, {anexo.operacao, kSeq, kTipoDeclaratorio, inicio, fim, ajuste, "RS"});
}

void CriarAnexosRS(TnDMConvBase& conv, std::span<const AnexoRS> anexos, std::string_view tabelaDoSped) {
  conv.IncProgresso(Format("Criando anexos da Tabela %s - ICMS/RS...", tabelaDoSped));
  for (const AnexoRS& anexo : anexos) InserirAnexoRS(conv, anexo.tipo, anexo.codigo, anexo.descricao);
  conv.IncProgresso(Format("Criando anexos das operações fiscais da Tabela %s - ICMS/RS...", tabelaDoSped));
  for (const AnexoRS& anexo : anexos) LigarAnexoRS(conv, anexo.tipo, anexo.codigo, anexo.operacao);
}

}  // namespace hublo
