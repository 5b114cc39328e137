#include "grupos.h"
#include "indicadores_linhas.h"

namespace hublo {
namespace {

using namespace indicadores;

struct Leiaute {
  int codigo;
  std::string_view descricao;
  std::span<const Linha> linhas;
};

constexpr Leiaute kComProvisoes{1, "INDICADORES POR CATEGORIA COM PROVISÕES", kLinhasComProvisoes};
constexpr Leiaute kSemProvisoes{2, "INDICADORES POR CATEGORIA SEM PROVISÕES", kLinhasSemProvisoes};
constexpr Leiaute kComTerco{3, "INDICADORES POR CATEGORIA PROVISÃO 1/3 FÉRIAS E DÉCIMO TERCEIRO", kLinhasComTerco};
constexpr Leiaute kCustoMensal{4, "CUSTO MENSAL SEM PROVISÕES", kLinhasCustoMensal};

constexpr Leiaute kNaOrdemDasLinhas[] = {kComProvisoes, kComTerco, kSemProvisoes, kCustoMensal};

void InserirLeiautes(TnDMConvBase& conv) {
  conv.IncProgresso("Populando Tabela LAYOUTCUSTOINDFOLHA....");
  for (const Leiaute& leiaute : {kComProvisoes, kSemProvisoes, kComTerco, kCustoMensal}) {
    conv.ExecutarSQL(
        Sql("INSERT INTO LAYOUTCUSTOINDFOLHA (CODIGOLAYOUTCUSTOINDFOLHA, DESCRICAO, MASCARACLASSIFNIVEL) VALUES (%s,%s, '99.999.999.999')",
            leiaute.codigo, leiaute.descricao),
        {neKeyViolation});
  }
}

using TextoDoGrupo = std::pair<Grupo, std::string_view>;
constexpr TextoDoGrupo kNomes[] = {{Empregados, "EMPREGADOS"}, {Diretoria, "DIRETORIA"}, {Autonomos, "AUTÔNOMOS"}};
constexpr TextoDoGrupo kCategorias[] = {{Empregados, "01"}, {Empregados, "04"}, {Empregados, "07"},
                                        {Diretoria, "05"},  {Diretoria, "11"},  {Autonomos, "13"}};

void InserirGrupos(TnDMConvBase& conv) {
  conv.IncProgresso("Populando Tabela GRUPOTIPOCONTRATO....");
  for (const auto& [grupo, nome] : kNomes) {
    conv.ExecutarSQL(
        Sql("insert into GRUPOTIPOCONTRATO (CODIGOGRUPOTIPOCONTR,DESCRICAO ) values (%s, %s)", grupo, nome),
        {neKeyViolation});
  }

  conv.IncProgresso("Populando Tabela GRUPOTIPOCONTRATODET....");
  const auto tipos = ExecutarSQL("select CODIGOTIPOCONTR,        CATEGORIA from TIPOCONTRATO order by 2");
  for (const auto& [grupo, categoria] : kCategorias) {
    for (const auto& tipo : tipos.Localizar("CATEGORIA", {categoria})) {
      Inserir(conv, "GRUPOTIPOCONTRATODET",
              {{"CODIGOGRUPOTIPOCONTR", grupo}, {"CODIGOTIPOCONTR", tipo.FieldByName("CODIGOTIPOCONTR")}});
    }
  }
}

void InserirLinhas(TnDMConvBase& conv) {
  conv.IncProgresso("Populando Tabela CFGLAYOUTCUSTOIND....");
  for (const Leiaute& leiaute : kNaOrdemDasLinhas) {
    for (const Linha& linha : leiaute.linhas) {
      conv.IncProgresso(Format("Populando Tabela CFGLAYOUTCUSTOIND.... Registro (%d)", linha.codigo));
      Inserir(conv, "CFGLAYOUTCUSTOIND",
              {{"CODIGOCFGLAYOUTCUSTOIND", linha.codigo},
               {"CODIGOLAYOUTCUSTOINDFOLHA", leiaute.codigo},
               {"DESCRICAOLAYOUT", linha.descricao},
               {"CLASSIFNIVEL", linha.classificacao},
               {"TIPOIMPRESSAO", linha.tipoImpressao},
               {"NATUREZA", linha.natureza},
               {"TIPORETORNO", linha.tipoRetorno},
               {"IMPRIMIR", linha.imprimir},
               {"IMPRIMIRDETALHE", linha.imprimirDetalhe},
               {"CODIGOGRUPOTIPOCONTR", linha.grupo == SemGrupo ? Variant() : Variant(linha.grupo)}});
    }
  }
}

void InserirDetalhesDaLinha(TnDMConvBase& conv, const Leiaute& leiaute, const Linha& linha,
                            const TnClientDataSet& eventos) {
  constexpr int kGravado = 1;
  constexpr int kNaoFormaBases = 0;

  const std::vector<Atribuicao> daLinha = {{"CODIGOCFGLAYOUTCUSTOIND", linha.codigo},
                                           {"CODIGOLAYOUTCUSTOINDFOLHA", leiaute.codigo}};
  const auto inserir = [&](const Regra& regra, const Variant& evento) {
    std::vector<Atribuicao> detalhe = daLinha;
    detalhe.insert(
        detalhe.end(),
        {{"SEQ", nDMSQLDataSet.PegarProximoCodigoSomente("CFGLAYOUTCUSTOINDDET", "SEQ", SqlCondicao(daLinha))},
         {"TIPO", regra.tipo},
         {"CODIGOEVENTO", evento},
         {"TIPOPREVIDSOCIAL", regra.tipoPrevidencia},
         {"DESCRICAOCOMPL", TextoOuNulo(regra.complemento)},
         {"TIPOACAO", regra.acao}});
    Inserir(conv, "CFGLAYOUTCUSTOINDDET", detalhe);
  };

  for (const Regra& regra : linha.regras) {
    conv.IncProgresso(Format("Populando Tabela CFGLAYOUTCUSTOINDDET.... Registro (%d)", linha.codigo));
    if (regra.tipo != kTipoEventos) {
      inserir(regra, Null);
      continue;
    }
    for (const auto& evento : eventos.Localizar("CODIGOESTRUT;TIPOEVENTO;GRAVAREVENTO;EVENTOFORMARBASES",
                                                {regra.estrutura, regra.tipoEvento, kGravado, kNaoFormaBases})) {
      inserir(regra, evento.FieldByName("CODIGOEVENTO"));
    }
  }
}

void InserirDetalhes(TnDMConvBase& conv) {
  conv.IncProgresso("Populando Tabela CFGLAYOUTCUSTOINDDET....");
  const auto eventos = ExecutarSQL(
      "select E.CODIGOEVENTO, E.CODIGOESTRUT, E.TIPOEVENTO, E.GRAVAREVENTO, E.EVENTOFORMARBASES   from EVENTO E  order by 2,3,4,5,1");
  for (const Leiaute& leiaute : kNaOrdemDasLinhas) {
    for (const Linha& linha : leiaute.linhas) InserirDetalhesDaLinha(conv, leiaute, linha, eventos);
  }
}

}  // namespace

// The default configuration of the payroll cost indicators, for a database that has no layout of its own.
void PopularIndicadores(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Populando Tabelas da Consulta de Indicadores Gerenciais");
  if (nDMSQLDataSet.PegarTemRegistro("LAYOUTCUSTOINDFOLHA", "CODIGOLAYOUTCUSTOINDFOLHA")) return;
  EmTransacao(conv, [&] {
    InserirLeiautes(conv);
    InserirGrupos(conv);
    InserirLinhas(conv);
    InserirDetalhes(conv);
  });
}

}  // namespace hublo
