#include "framework/sst.h"
#include "grupos.h"

namespace hublo {
namespace {

constexpr Data kInicio = 2021y / 1 / 1;

/// `insert` is filled with a member's code and text, and then the start date if it has a place for one.
template <class Catalogo>
void Carregar(TnDMConvBase& conv, std::string_view tabela, std::string_view insert) {
  conv.Reconectar();
  conv.IncProgresso(Format("Inserindo Registros na Tabela %s...", tabela));
  EmTransacao(conv, [&] {
    for (const auto& membro : Catalogo::Membros()) {
      conv.ExecutarSQL(Sql(insert, membro.codigo, membro.texto, kInicio), {neKeyViolation});
    }
  });
}

// One transaction, so that a failure never leaves the table empty.
void SubstituirFatoresDeRisco(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Excluindo Registros da Tabela FATORRISCO...");
  EmTransacao(conv, [&] {
    conv.ExecutarSQL("DELETE FROM FATORRISCO");

    conv.IncProgresso("Inserindo Registros na Tabela FATORRISCO...");
    for (const auto& [codigo, texto] : TnFatorRiscoEnum::Membros()) {
      conv.ExecutarSQL(Sql("INSERT INTO FATORRISCO (CODIGOFATORRISCO, DESCRFATORRISCO, DATAINICIAL) VALUES(%s, %s, %s)",
                           codigo, texto, kInicio),
                       {neKeyViolation});
    }
  });
}

}  // namespace

void CriarProcedimentosDiagnosticos(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando Tabela PROCEDIMENTOSDIAGNOSTICOS...");
  CriarTabela(conv, "PROCEDIMENTOSDIAGNOSTICOS",
              {{"CODIGOPROCEDIMENTOSDIAG", ftInteger, NotNull},
               {"DESCRICAOPROCEDIMENTOSDIAG", ftString, 200, NotNull},
               {"DATAINICIAL", ftDate, NotNull},
               {"DATAFINAL", ftDate}},
              "CODIGOPROCEDIMENTOSDIAG");
  Carregar<TnProcedimentosDiagnosticosEnum>(
      conv, "PROCEDIMENTOSDIAGNOSTICOS",
      "INSERT INTO PROCEDIMENTOSDIAGNOSTICOS (CODIGOPROCEDIMENTOSDIAG, DESCRICAOPROCEDIMENTOSDIAG, DATAINICIAL) VALUES (%s, %s, %s)");
}

void CriarUnidadesDeDose(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando Tabela DOSEUNIDMEDIDAAGENTE...");
  CriarTabela(conv, "DOSEUNIDMEDIDAAGENTE",
              {{"CODIGODOSEUNIDADE", ftSmallint, NotNull}, {"DESCRICAODOSEUNIDADE", ftString, 255, NotNull}},
              "CODIGODOSEUNIDADE");
  Carregar<TnDoseUnidMedidaAgenteEnum>(
      conv, "DOSEUNIDMEDIDAAGENTE",
      "INSERT INTO DOSEUNIDMEDIDAAGENTE (CODIGODOSEUNIDADE, DESCRICAODOSEUNIDADE) VALUES (%s, %s)");
}

void RecarregarFatoresDeRisco(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Removendo Campo SINTETICA da Tabela FATORRISCO...");
  conv.DeletarCampo("FATORRISCO", "SINTETICA");
  conv.IncProgresso("Criando Campo DATAFINAL na Tabela FATORRISCO...");
  conv.CriarCampo("FATORRISCO", {"DATAFINAL", ftDate}, Posicao{5});
  SubstituirFatoresDeRisco(conv);
}

void CriarTreinamentos(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando Tabela TREINAMENTO...");
  CriarTabela(conv, "TREINAMENTO",
              {{"CODIGOTREINAMENTO", ftInteger, NotNull},
               {"DESCRICAOTREINAMENTO", ftString, 200, NotNull},
               {"DATAINICIAL", ftDate},
               {"DATAFINAL", ftDate}},
              "CODIGOTREINAMENTO");
  Carregar<TnTreinamentoEnum>(
      conv, "TREINAMENTO",
      "INSERT INTO TREINAMENTO (CODIGOTREINAMENTO, DESCRICAOTREINAMENTO, DATAINICIAL) VALUES(%s, %s, %s)");
}

}  // namespace hublo
