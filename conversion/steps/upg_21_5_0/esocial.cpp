#include "framework/esocial.h"
#include "conversion/shared/chaves_usuais.h"
#include "conversion/shared/eventos.h"

#include "framework/esocial_tabelas.h"
#include "grupos.h"

namespace hublo {
namespace {

constexpr Data kInicioDoSimplificado = 2021y / 5 / 17;

struct InicioDeEtapa {
  int etapa;
  Data data;
};

constexpr InicioDeEtapa kInicioDosEventosDeSST[] = {
    // stage, first day
    {1, 2020y / 6 / 8},  {2, 2020y / 9 / 8},  {5, 2020y / 9 / 8},  {3, 2021y / 1 / 10}, {8, 2021y / 1 / 10},
    {9, 2021y / 1 / 10}, {4, 2021y / 7 / 11}, {6, 2021y / 7 / 11}, {7, 2021y / 7 / 11},
};

void InserirFaseamentoDeSST(TnDMConvBase& conv) {
  constexpr int kAmbiente = 2;
  constexpr int kTipoDeEvento = 4;

  if (nDMSQLDataSet.PegarTemRegistro("ESOCIALFASEAMENTO", "TIPOAMBIENTE", "TIPOAMBIENTE=2 AND TIPOEVENTO=4")) return;
  conv.Reconectar();
  EmTransacao(conv, [&] {
    conv.IncProgresso("Inserindo registros na Tabela ESOCIALFASEAMENTO...");
    for (const auto& [etapa, data] : kInicioDosEventosDeSST) {
      const int codigo = TneSocialFaseamentoEnum::EnumToValue(TneSocialFaseamento{etapa});
      conv.ExecutarSQL(Sql(
          " INSERT INTO ESOCIALFASEAMENTO (TIPOAMBIENTE,CODIGOFASEAMENTO,TIPOEVENTO,DATAENVIO,DATA)  VALUES (%s, %s, %s, %s, %s)",
          kAmbiente, codigo, kTipoDeEvento, data, data));
    }
  });
}

void CriarTabelaDoS2210(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando tabela ESOCIALDADOSS2210...");
  CriarTabela(conv, "ESOCIALDADOSS2210",
              Campos(kCamposDaTransacao, {{"CODIGOFUNCCONTR", ftInteger, NotNull},
                                          {"SEQ", ftSmallint, NotNull},
                                          {"DATACAT", ftDate, NotNull},
                                          {"NUMEROACIDENTE", ftInteger, NotNull},
                                          {"TIPOCAT", ftSmallint, NotNull}}),
              "CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, CODIGOFUNCCONTR, SEQ, DATACAT, NUMEROACIDENTE, TIPOCAT");
  conv.IncProgresso("Criando constraint FKESOCIALDADOSS2210TRANSACAO na tabela ESOCIALDADOSS2210...");
  conv.CriarCONSTRAINTS("ESOCIALDADOSS2210", "FKESOCIALDADOSS2210TRANSACAO", "CODIGOEMPRESA, CODIGOESOCIALTRANSACAO",
                        "ESOCIALTRANSACAO", MesmosCampos, Cascade, Restrict);
}

// The named texts of earlier S-2210 transactions are dropped, not moved.
void PassarS2210ParaSuaTabela(TnDMConvBase& conv) {
  conv.Reconectar();
  EmTransacao(conv, [&] {
    conv.IncProgresso("Atualizando evento S-2210 na tabela ESOCIALPRECED...");
    conv.ExecutarSQL(
        SqlUpdate("ESOCIALPRECED", {{"UTILIZANOVAESTRUTURADADOS", TnNaoSimEnum::EnumToValue(TnNaoSim::Sim)}},
                  {{"ESCRITURACAO", Escrituracao::ESocial},
                   {"EVENTO", TnEsocialEventoEnum::EnumToText(TneSocialEvento::S2210)}}),
        {neKeyViolation});
    conv.IncProgresso("Removendo evento S-2210 na tabela ESOCIALDADOS...");
    conv.ExecutarSQL(
        "DELETE FROM ESOCIALDADOS WHERE EXISTS (SELECT 1 FROM ESOCIALTRANSACAO EST"
        " WHERE EST.EVENTO = 'S-2210' AND EST.CODIGOEMPRESA = ESOCIALDADOS.CODIGOEMPRESA"
        " AND EST.CODIGOESOCIALTRANSACAO = ESOCIALDADOS.CODIGOESOCIALTRANSACAO)",
        {neKeyViolation});
  });
}

void CriarMarcaDoUtilitarioDeJornada(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando o campo EXECUTOUUTILITARIOJORNADA na tabela FUNCESCALA...");
  conv.CriarCampo("FUNCESCALA", {"EXECUTOUUTILITARIOJORNADA", ftFixedChar, 1}, Posicao{12});
}

void GravarInicioDoLeiauteSimplificado(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Atualizando Data do Início do Leiaute Simplificado...");
  ExecutarEmTransacao(conv, Sql("UPDATE OPCAOSISTEMA SET ESOCIALDATAPRODSIMPLIFICADO = %s", kInicioDoSimplificado));
}

// A contract that has a working day described in words (type 9) needs the utility for none of its scales.
void MarcarJornadasJaDescritas(TnDMConvBase& conv) {
  // On Oracle the empty text is NULL, which nothing differs from.
  const std::string_view semDescricao = PegarTipoCon() == TTipoCon::Oracle ? " " : "";

  conv.Reconectar();
  conv.IncProgresso("Atualizando Executou Utilitário Jornada na tabela FUNCESCALA...");
  ExecutarEmTransacao(
      conv,
      Sql("UPDATE FUNCESCALA SET EXECUTOUUTILITARIOJORNADA='1' WHERE EXISTS (SELECT 1 FROM FUNCESCALA FE1"
          " WHERE FE1.CODIGOEMPRESA = FUNCESCALA.CODIGOEMPRESA AND FE1.CODIGOFUNCCONTR = FUNCESCALA.CODIGOFUNCCONTR"
          " AND COALESCE(FE1.EXECUTOUUTILITARIOJORNADA, '0') = '0' AND FE1.TIPOJORNADA = 9"
          " AND FE1.DESCRTIPOJORNADA <> %s)",
          semDescricao));
}

// The simplified layout began a week later than announced.
void AdiarVigenciaDosMotivos(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Atualizando Data de Início/Término nas Tabelas do eSocial...");
  EmTransacao(conv, [&] {
    for (const std::string_view tabela : {"ESOCIALMOTIVODESLIG", "ESOCIALMOTIVOAFASTAMENTO"}) {
      conv.ExecutarSQL(SqlUpdate(tabela, {{"DATAINICIO", kInicioDoSimplificado}}, {{"DATAINICIO", 2021y / 5 / 10}}));
      conv.ExecutarSQL(SqlUpdate(tabela, {{"DATATERMINO", 2021y / 5 / 16}}, {{"DATATERMINO", 2021y / 5 / 9}}));
    }
  });
}

void ReabrirNaturezas(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Atualizando Data final da validade na Tabela ESOCIALEVENTO...");
  ExecutarEmTransacao(conv, "UPDATE ESOCIALEVENTO SET DATAFINAL = NULL WHERE CODIGOEVENTOESOCIAL IN (9209, 9210)");
}

}  // namespace

void ConverterESocial(TnDMConvBase& conv) {
  InserirFaseamentoDeSST(conv);
  CriarTabelaDoS2210(conv);
  PassarS2210ParaSuaTabela(conv);
  CriarMarcaDoUtilitarioDeJornada(conv);
  GravarInicioDoLeiauteSimplificado(conv);
  MarcarJornadasJaDescritas(conv);
  AdiarVigenciaDosMotivos(conv);
  ReabrirNaturezas(conv);
}

}  // namespace hublo
