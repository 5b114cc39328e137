#include "grupos.h"

namespace hublo {
namespace {

std::string MontarDeleteEventoTipoCalculo(std::string_view estrutura) {
  return Sql(
      "delete from EVENTOTIPOCALC where EVENTOTIPOCALC.CODIGOTIPOCALC = 5 and exists(Select 1 from EVENTO where EVENTO.CODIGOEVENTO =  EVENTOTIPOCALC.CODIGOEVENTO and EVENTO.CODIGOESTRUT LIKE %s)",
      Format("%s%%", estrutura));
}

void DeletarEventoTipoCalculo5(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Removendo registros da tabela EVENTOTIPOCALC...");
  ExecutarEmTransacao(conv, MontarDeleteEventoTipoCalculo("01.01.16"));
}

constexpr std::string_view kChaveDaParcela =
    "CODIGOEMPRESA, CODIGOPERCALCULODISSIDIO, CODIGOFUNCCONTR, CODIGOSINDDISSIDIOEMP, NUMPARCELA";
constexpr Campo kParcela[] = {{"CODIGOEMPRESA", ftSmallint, NotNull},
                              {"CODIGOPERCALCULODISSIDIO", ftSmallint, NotNull},
                              {"CODIGOFUNCCONTR", ftInteger, NotNull},
                              {"CODIGOSINDDISSIDIOEMP", ftInteger, NotNull},
                              {"NUMPARCELA", ftSmallint, NotNull}};

void CriarTabelasSindDissidioParcela(TnDMConvBase& conv) {
  constexpr std::string_view kCalculo = "CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOFUNCCONTR";
  const auto referir = [&](std::string_view tabela, std::string_view nome, std::string_view campos,
                           std::string_view tabelaPai, std::string_view camposPai = MesmosCampos) {
    conv.IncProgresso(Format("Criando tabela chave estrangeira %s na tabela %s", nome, tabela));
    conv.CriarCONSTRAINTS(tabela, nome, campos, tabelaPai, camposPai, Cascade, Restrict);
  };

  conv.Reconectar();
  conv.IncProgresso("Criando tabela SINDDISSIDIOCALCULOPARC");
  CriarTabela(conv, "SINDDISSIDIOCALCULOPARC",
              Campos(kParcela, {{"PERCENTUAL", ftFMTBcd, 9, 4, NotNull}, {"PAGTO", ftDate, NotNull}}), kChaveDaParcela);
  referir("SINDDISSIDIOCALCULOPARC", "FKSINDDISSIDIOCALCPARCFUNC",
          "CODIGOEMPRESA, CODIGOPERCALCULODISSIDIO, CODIGOFUNCCONTR", "FUNCPERCALCULO", kCalculo);
  referir("SINDDISSIDIOCALCULOPARC", "FKSINDDISSIDIOPARCEMP", "CODIGOEMPRESA, CODIGOSINDDISSIDIOEMP",
          "SINDDISSIDIOEMPRESA");

  conv.Reconectar();
  conv.IncProgresso("Criando tabela SINDDISSIDIOCALCULOPARCDET");
  CriarTabela(conv, "SINDDISSIDIOCALCULOPARCDET",
              Campos(kParcela, {{"SEQ", ftSmallint, NotNull},
                                {"CODIGOPERCALCULO", ftSmallint, NotNull},
                                {"SEQRECIBOINTERMITENTE", ftInteger},
                                {"COMPLEMENTAR", ftSmallint},
                                {"CODIGOCONVOCACAO", ftInteger},
                                {"COMPET", ftDate},
                                {"CODIGOCENTROCUSTO", ftFMTBcd, 10},
                                {"CODIGOOUTEMP", ftSmallint},
                                {"CODIGOPROFTIPOAULA", ftInteger},
                                {"CODIGOEVENTO", ftSmallint, NotNull},
                                {"BASEEVENTO", ftFMTBcd, 18, 9, NotNull},
                                {"REFEREVENTO", ftFMTBcd, 16, 2, NotNull},
                                {"VALOREVENTO", ftFMTBcd, 14, 2, NotNull},
                                {"ORIGEMDADO", ftSmallint, NotNull}}),
              Format("%s, SEQ", kChaveDaParcela));
  referir("SINDDISSIDIOCALCULOPARCDET", "FKSINDDISSIDIOCALCPARC", kChaveDaParcela, "SINDDISSIDIOCALCULOPARC");
  conv.IncProgresso(
      "Deletando tabela chave estrangeira FKSINDDISSIDIOCALCPARCDETPER na tabela SINDDISSIDIOCALCULOPARCDET");
  conv.DeletarCONSTRAINTS("SINDDISSIDIOCALCULOPARCDET", "FKSINDDISSIDIOCALCPARCDETPER");
  conv.Reconectar();
  referir("SINDDISSIDIOCALCULOPARCDET", "FKSINDDISSIDIOCALCPARCDETPER", kCalculo, "FUNCPERCALCULO");
}

}  // namespace

void ConverterFolha(TnDMConvBase& conv) {
  DeletarEventoTipoCalculo5(conv);
  CriarTabelasSindDissidioParcela(conv);
}

}  // namespace hublo
