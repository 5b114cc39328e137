#include "conversion/shared/visao_funcionario.h"
#include "grupos.h"

namespace hublo {
namespace {

void CriarDataEfeitoDoS2206(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando campo DATAEFEITO na tabela ESOCIALDADOSS2206...");
  conv.CriarCampo("ESOCIALDADOSS2206", {"DATAEFEITO", ftDate}, Posicao{7});
}

void RecriarVisaoFuncionario(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Deletando visão FUNCIONARIO...");
  conv.DeletarVisao("FUNCIONARIO");
  conv.IncProgresso("Criando visão FUNCIONARIO...");
  conv.CriarVisao("FUNCIONARIO", SelectFuncionario("21.7.1"));
}

void CriarMascaraDosIndicadores(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando campo MASCARACLASSIFNIVEL na tabela LAYOUTCUSTOINDFOLHA...");
  conv.CriarCampo("LAYOUTCUSTOINDFOLHA", {"MASCARACLASSIFNIVEL", ftString, 30}, Posicao{3});
  conv.Reconectar();
  conv.IncProgresso("atualizando MASCARACLASSIFNIVEL na tabela LAYOUTCUSTOINDFOLHA...");
  ExecutarEmTransacao(conv, SqlPreencher("LAYOUTCUSTOINDFOLHA", "MASCARACLASSIFNIVEL", "99.999.999.999"),
                      {neKeyViolation});
}

struct Motivo {
  int tipoAlteracao;
  std::string_view descricao;
};

constexpr Motivo kMotivosComReducao[] = {
    {7, "Convenção Coletiva com Acordo Redução Temporária"},
    {8, "Acordo Coletivo com Acordo Redução Temporária"},
    {9, "Lei com Acordo Redução Temporária"},
    {10, "Sentença Normativa com Acordo Redução Temporária"},
};

void CriarMotivosComReducaoTemporaria(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando Registro na tabela MOTIVO...");
  if (nDMSQLDataSet.PegarTemRegistro("MOTIVO", "CODIGOMOTIVO", "TIPOALTERACAO = 7")) return;
  EmTransacao(conv, [&] {
    for (const auto& [tipoAlteracao, descricao] : kMotivosComReducao) {
      conv.ExecutarSQL(
          Sql("INSERT INTO MOTIVO (CODIGOMOTIVO, TIPOALTERACAO, DESCRMOTIVO)                     SELECT coalesce(MAX(CODIGOMOTIVO), 0)+1,%s ,%s FROM MOTIVO ",
              tipoAlteracao, descricao),
          {neKeyViolation});
    }
  });
}

}  // namespace

void ConverterFolha(TnDMConvBase& conv) {
  CriarDataEfeitoDoS2206(conv);
  RecriarVisaoFuncionario(conv);
  CriarMascaraDosIndicadores(conv);
  CriarMotivosComReducaoTemporaria(conv);
  InserirHistoricoDeEventosFixos(conv);
}

}  // namespace hublo
