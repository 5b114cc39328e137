#include "conversion/shared/chaves_usuais.h"
#include "conversion/shared/rotinas.h"
#include "grupos.h"

namespace hublo {
namespace {

void CriarExcecoes(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando Tabela ORVOESTABEXCECAO...");
  CriarTabela(conv, "ORVOESTABEXCECAO",
              {{"CODIGOEMPRESA", ftSmallint, NotNull},
               {"CODIGOESTAB", ftSmallint, NotNull},
               {"CODIGOPESQUISA", ftInteger, NotNull},
               {"SEQUENCIAPESQUISA", ftInteger, NotNull},
               {"CODIGOESTABINDICADO", ftSmallint, NotNull}},
              "CODIGOEMPRESA, CODIGOESTAB, CODIGOPESQUISA");
  CriarChavesEstrangeiras(
      conv, "ORVOESTABEXCECAO", "Criando FK %s...",
      {{"FKORVOESTABEXCECAOEMPRESA", "CODIGOEMPRESA", "EMPRESA", MesmosCampos, Cascade},
       {"FKORVOESTABEXCECAOESTAB", kChaveDoEstab, "ESTAB", MesmosCampos, Cascade},
       {"FKORVOESTABEXCECAOESTABIND", "CODIGOEMPRESA, CODIGOESTABINDICADO", "ESTAB", kChaveDoEstab, Cascade},
       {"FKORVOESTABEXCECAOPESQUISA", "CODIGOPESQUISA, SEQUENCIAPESQUISA", "LEANATIVIDADEPESQUISAORVO", MesmosCampos,
        Cascade}});
}

void CriarTabelasDeRotinas(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando tabela ORVOVORSANE...");
  CriarTabela(conv, "ORVOVORSANE", {{"CODIGOROTINA", ftInteger, NotNull}, {"CLASSE", ftString, 100, NotNull}},
              "CODIGOROTINA");
  conv.IncProgresso("Criando tabela ORVOVORSANEDET...");
  CriarTabela(conv, "ORVOVORSANEDET",
              {{"CODIGOROTINA", ftInteger, NotNull},
               {"SEQ", ftInteger, NotNull},
               {"PERIODICIDADEDIA", ftString, 50, NotNull},
               {"QUANTIDADE", ftInteger, NotNull},
               {"UNIDADE", ftSmallint, NotNull},
               {"HORAINICIO", ftInteger, NotNull},
               {"HORAFIM", ftInteger, NotNull},
               {"HASH", ftFMTBcd, 10, NotNull}},
              "CODIGOROTINA, SEQ");
  conv.IncProgresso("Criando chave estrangeira FKORVOVORSANEDET...");
  conv.CriarCONSTRAINTS("ORVOVORSANEDET", "FKORVOVORSANEDET", "CODIGOROTINA", "ORVOVORSANE", MesmosCampos, Restrict,
                        Restrict);
}

}  // namespace

void ConverterAutomacao(TnDMConvBase& conv) {
  CriarExcecoes(conv);
  CriarTabelasDeRotinas(conv);
  RegistrarRotinas(conv);
}

}  // namespace hublo
