#include "conversion/shared/novos_campos.h"
#include "framework/acidentes.h"
#include "grupos.h"

namespace hublo {
namespace {

// No rule says how the flags of several pieces of equipment combine, so every report starts at "no".
void MoverEficaciaDoEpiParaOLaudo(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Excluindo Campo EPIEFICAZ na Tabela LAUDOMEDICOSSTEPI...");
  conv.DeletarCampo("LAUDOMEDICOSSTEPI", "EPIEFICAZ");
  AdicionarCampos(conv, "LAUDOMEDICOSST", "Criando Campo EPIEFICAZ na Tabela LAUDOMEDICOSST...",
                  {{{"EPIEFICAZ", ftFixedChar, 1, NotNull}, Posicao{15}, 0}});
}

void CriarTetoRemuneratorio(TnDMConvBase& conv) {
  const auto criar = [&](std::string_view tabela, Posicao posicao) {
    conv.IncProgresso(Format("Criando Campo TETOREMUN na Tabela %s...", tabela));
    conv.CriarCampo(tabela, {"TETOREMUN", ftFixedChar, 1, NotNull}, posicao, SqlPreencher(tabela, "TETOREMUN", "0"));
  };
  conv.Reconectar();
  criar("EVENTO", Posicao{64});
  criar("EVENTOHISTORICO", Posicao{29});
}

void CorrigirNaturezaDoAcidenteDeTrabalho(TnDMConvBase& conv) {
  constexpr std::string_view kDescricao =
      "Valor relativo a base de cálculo do FGTS referente a afastamento decorrente de acidente de trabalho";
  conv.Reconectar();
  EmTransacao(conv, [&] {
    conv.IncProgresso("Atualizando tabela ESOCIALEVENTO...");
    conv.ExecutarSQL(Sql("UPDATE ESOCIALEVENTO SET DESCRICAO = %s  WHERE CODIGOEVENTOESOCIAL = 9932", kDescricao),
                     {neKeyViolation});
    conv.IncProgresso("Atualizando tabela ESOCIALEVENTODOMESTMEI...");
    conv.ExecutarSQL(
        Sql("UPDATE ESOCIALEVENTODOMESTMEI SET DESCRICAODOMESTMEI = %s  WHERE CODIGOEVENTOESOCIALDOMESTMEI = 9932",
            kDescricao),
        {neKeyViolation});
  });
}

void InserirMotivosDeAfastamento(TnDMConvBase& conv) {
  const auto inserir = [&](int codigo, std::string_view descricao) {
    conv.IncProgresso("Inserindo registro na tabela ESOCIALMOTIVOAFASTAMENTO...");
    conv.ExecutarSQL(
        Sql("INSERT INTO ESOCIALMOTIVOAFASTAMENTO (CODIGOMOTIVOAFASTAMENTO, DESCRICAOMOTIVOAFASTAMENTO, DATAINICIO) VALUES (%s, %s,%s)",
            codigo, descricao, 2014y / 1 / 1),
        {neKeyViolation});
  };
  conv.Reconectar();
  EmTransacao(conv, [&] {
    inserir(39, "Suspensão de pagamento de servidor público por não recadastramento");
    inserir(40, "Exercício em outro órgão de servidor ou empregado público cedido");
  });
}

void DarHoraAEtapaDaImportacao(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Alterando Tipo de Dado do Campo DATAHORA na Tabela IMPDADOSESOCIALETAPA de DATE para DATETIME...");
  conv.MudarTipoCampo("IMPDADOSESOCIALETAPA", "DATAHORA", ftTimeStamp);
}

constexpr int kTamanhoDaSituacao = 200;

void InserirSituacoesGeradoras(TnDMConvBase& conv) {
  using Enum = TnAgenteCausadorEnum;
  conv.IncProgresso("Incluindo Registros na tabela CATSITGERADORA...");
  const std::size_t membros = Enum::GetValues().size();
  for (std::size_t i = 0; i < membros; ++i) {
    conv.ExecutarSQL(
        Format("INSERT INTO CATSITGERADORA (CODIGOSITUACAO, DESCRICAO, APLICACAO, DATAINICIAL)VALUES(%s, %s, %s, %s)",
               Enum::GetCodigoToSQL(i), Enum::GetDescricaoToSQL(i),
               ValorParaSQL(Enum::GetAplicacaoAgenteCausador(i), ftString), ValorParaSQL(2021y / 1 / 1)),
        {neKeyViolation});
  }
}

/// Takes from the old catalogue the situations that an accident names and the new one lacks. A text too long for the
/// description is kept whole in APLICACAO. The release's own rule drops the old catalogue whole; these are kept so
/// that no accident loses its situation.
void CopiarSituacoesEmUso(TnDMConvBase& conv) {
  const auto faltantes = ExecutarSQL(
      "SELECT CODIGOSITUACAO, DESCRICAO, DATAINICIAL, DATAFINAL FROM CATSITGERADORADOENCA D"
      " WHERE EXISTS (SELECT 1 FROM FUNCCATSST C WHERE C.SITGERADORADOEN = D.CODIGOSITUACAO)"
      " AND NOT EXISTS (SELECT 1 FROM CATSITGERADORA N WHERE N.CODIGOSITUACAO = D.CODIGOSITUACAO)");
  for (const auto& situacao : faltantes) {
    const std::string texto = situacao.FieldByName("DESCRICAO").AsString();
    const std::string descricao = LeftStr(texto, kTamanhoDaSituacao);
    Inserir(conv, "CATSITGERADORA",
            {{"CODIGOSITUACAO", situacao.FieldByName("CODIGOSITUACAO")},
             {"DESCRICAO", descricao},
             {"APLICACAO", descricao == texto ? Variant() : Variant(texto)},
             {"DATAINICIAL", situacao.FieldByName("DATAINICIAL")},
             {"DATAFINAL", situacao.FieldByName("DATAFINAL")}});
  }
}

void SubstituirCatalogoDeDoencas(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Excluindo FKCATSITGERADORADOENCA da Tabela FUNCCATSST...");
  conv.DeletarCONSTRAINTS("FUNCCATSST", "FKCATSITGERADORADOENCA");

  conv.Reconectar();
  conv.IncProgresso("Criando Tabela CATSITGERADORA...");
  CriarTabela(conv, "CATSITGERADORA",
              {{"CODIGOSITUACAO", ftInteger, NotNull},
               {"DESCRICAO", ftString, kTamanhoDaSituacao, NotNull},
               {"APLICACAO", ftString, 1000},
               {"DATAINICIAL", ftDate, NotNull},
               {"DATAFINAL", ftDate}},
              "CODIGOSITUACAO");
  conv.Reconectar();
  EmTransacao(conv, [&] {
    InserirSituacoesGeradoras(conv);
    if (conv.TabelaCampoExiste("CATSITGERADORADOENCA")) CopiarSituacoesEmUso(conv);
  });

  conv.IncProgresso("Excluindo Tabela CATSITGERADORADOENCA...");
  conv.DeletarTabela("CATSITGERADORADOENCA");
  conv.IncProgresso("Criando FKFUNCCATSSTCATSITGERADORA na Tabela FUNCCATSST...");
  conv.CriarCONSTRAINTS("FUNCCATSST", "FKFUNCCATSSTCATSITGERADORA", "SITGERADORADOEN", "CATSITGERADORA",
                        "CODIGOSITUACAO", Restrict, Restrict);
}

// SITGERADORAACID keeps its values and is left without a foreign key.
void RemoverCatalogoDeAcidentes(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Excluindo FKCATSITUACAOGERADACIDTRAB da Tabela FUNCCATSST...");
  conv.DeletarCONSTRAINTS("FUNCCATSST", "FKCATSITUACAOGERADACIDTRAB");
  conv.IncProgresso("Excluindo Tabela CATSITUACAOGERADACIDTRAB...");
  conv.DeletarTabela("CATSITUACAOGERADACIDTRAB");
}

}  // namespace

void ConverterFolha(TnDMConvBase& conv) {
  MoverEficaciaDoEpiParaOLaudo(conv);
  CriarTetoRemuneratorio(conv);
  CorrigirNaturezaDoAcidenteDeTrabalho(conv);
  InserirMotivosDeAfastamento(conv);
  DarHoraAEtapaDaImportacao(conv);
  SubstituirCatalogoDeDoencas(conv);
  RemoverCatalogoDeAcidentes(conv);
}

}  // namespace hublo
