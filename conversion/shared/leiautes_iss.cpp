#include "conversion/shared/leiautes_iss.h"

namespace hublo {

void InserirSistemaIss(TnDMConvBase& conv, int codigo, std::string_view nome) {
  Inserir(conv, "SISTEMAISS", {{"CODIGOSISTEMA", codigo}, {"DESCRISAO", nome}});
}

void InserirVersaoIss(TnDMConvBase& conv, const VersaoIss& versao) {
  Inserir(conv, "VERSAOISS",
          {{"CODIGOVERSAO", versao.codigo},
           {"CODIGOSISTEMA", versao.sistema},
           {"VERSAO", versao.versao},
           {"DESCRISAO", versao.descricao}});
}

void InserirCamposDaVersaoIss(TnDMConvBase& conv, int versao, std::span<const CampoDaVersaoIss> campos) {
  for (const auto& [campo, ordem, tamanho, documentos] : campos) {
    conv.ExecutarSQL(
        Sql("insert into CAMPOVERSAOISS (CODIGOCAMPO, CODIGOVERSAO, ORDEM, TAMANHO, LANCAENTRADA, LANCASAIDA, LANCAENTRADARETIDA) values (%s, %s, %s, %s, %s, %s, %s)",
            campo, versao, ordem, tamanho, "1", documentos == SoEntradas ? "0" : "1", "1"),
        {neKeyViolation});
  }
}

void InserirValoresIss(TnDMConvBase& conv, int versao, std::span<const ValorDeCampoIss> valores) {
  const Expressao codigo = GetGenCommand("GEN_CAMPOVALORESISS");
  for (const auto& [campo, descricao, valor, tipo] : valores) {
    // The key is drawn anew for every insert, so it tells nothing about the value being there. For the same reason a
    // duplicate key is not passed over: it means that the generator is behind, and the value would be lost.
    const std::string mesmoValor = SqlCondicao({{"CODIGOCAMPO", campo}, {"CODIGOVERSAO", versao}, {"VALOR", valor}});
    if (nDMSQLDataSet.PegarTemRegistro("CAMPOVALORESISS", "CODIGOVALOR", mesmoValor)) continue;
    conv.ExecutarSQL(Sql(
        "insert into CAMPOVALORESISS (CODIGOVALOR, CODIGOCAMPO, CODIGOVERSAO, TIPOVALOR, DESCRISAO, VALOR) values (%s, %s, %s, %s, %s, %s)",
        codigo, campo, versao, tipo, descricao, valor));
  }
}

}  // namespace hublo
