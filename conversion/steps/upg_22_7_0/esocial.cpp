#include "conversion/shared/causas_de_demissao.h"
#include "grupos.h"

namespace hublo {
namespace {

constexpr int kEmpresaInapta = 43;
/// The last day of the trainings and risk factors that eSocial withdrew.
constexpr Data kFimDaVigencia = 2022y / 7 / 19;

void CriarCampoProcessouTransDctfWeb(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando Campo PROCESSOUTRANSDCTFWEB na tabela ESOCIALDADOSS1299...");
  conv.CriarCampo("ESOCIALDADOSS1299", {"PROCESSOUTRANSDCTFWEB", ftFixedChar, 1}, Posicao{6});
}

void CriarListaDeGuias(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando Tabela LISTAGUIAAUTOMATIZADA...");
  CriarTabela(conv, "LISTAGUIAAUTOMATIZADA",
              {{"CODIGOEMPRESA", ftSmallint, NotNull},
               {"COMPET", ftDate, NotNull},
               {"TIPOGUIA", ftSmallint, NotNull},
               {"TIPOAPURACAO", ftSmallint, NotNull},
               {"PROCESSAREINF", ftFixedChar, 1, NotNull},
               {"DIAINICIOCONSULTA", ftSmallint},
               {"DIAENVIOEDOC", ftSmallint},
               {"VALORGUIA", ftFMTBcd, 14, 2, NotNull},
               {"STATUS", ftSmallint, NotNull},
               {"DATAHORAOBSERVACAO", ftTimeStamp},
               {"OBSERVACAO", ftString, 500}},
              "CODIGOEMPRESA, COMPET, TIPOGUIA, TIPOAPURACAO");
}

void InserirMotivoDeEmpresaInapta(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Inserindo Registro na Tabela ESOCIALMOTIVODESLIG...");
  ExecutarEmTransacao(
      conv,
      Format(
          "INSERT INTO ESOCIALMOTIVODESLIG (CODIGOMOTIVODESLIG,DESCRICAOMOTIVODESLIG,DATAINICIO) VALUES (%d, %s, %s)",
          kEmpresaInapta,
          ValorParaSQL("Transferência de empregado de empresa considerada inapta por inexistência de fato"),
          ValorParaSQL(2014y / 1 / 1)),
      {neKeyViolation});
}

void EncerrarTreinamentos(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Atualizando Registro na Tabela TREINAMENTO...");
  ExecutarEmTransacao(
      conv, Sql("UPDATE TREINAMENTO   SET DATAFINAL = %s WHERE CODIGOTREINAMENTO NOT IN (1006, 1207)", kFimDaVigencia));
}

void InserirCausaDeEmpresaInapta(TnDMConvBase& conv) {
  if (MotivoTemCausa(kEmpresaInapta)) return;
  conv.Reconectar();
  conv.IncProgresso("Inserindo Registro na Tabela CAUSADEMISSAO...");
  EmTransacao(conv, [&] {
    CopiarCausa(conv, {.origem = 99, .descricao = "Transf. Empresa Inapta", .motivo = kEmpresaInapta});
  });
}

void AtualizarFatoresDeRisco(TnDMConvBase& conv) {
  constexpr std::string_view kDescrever = "UPDATE FATORRISCO   SET DESCRFATORRISCO = %s WHERE CODIGOFATORRISCO = %s ";

  conv.Reconectar();
  conv.IncProgresso("Atualizando Registros na Tabela FATORRISCO...");
  EmTransacao(conv, [&] {
    conv.ExecutarSQL(Sql(
        kDescrever,
        "Bis (cloro metil) éter, clorometileter, (éter bis (clorometílico) ou éter metílico de clorometila), bisclorometil",
        "01.09.003"));
    conv.ExecutarSQL(Sql(kDescrever, "Aminobifenila (4-aminodifenil)", "01.19.008"));
    conv.ExecutarSQL(Sql("UPDATE FATORRISCO   SET DATAFINAL = %s WHERE CODIGOFATORRISCO IN ('01.19.020', '01.19.037')",
                         kFimDaVigencia));
  });
}

void RenomearMotivoDeRedistribuicao(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Atualizando Registro na Tabela ESOCIALMOTIVODESLIG...");
  ExecutarEmTransacao(
      conv, Format("UPDATE ESOCIALMOTIVODESLIG   SET DESCRICAOMOTIVODESLIG = %s WHERE CODIGOMOTIVODESLIG = %d ",
                   ValorParaSQL("Redistribuição ou Reforma Administrativa"), 29));
}

void AtualizarMotivosDeAfastamento(TnDMConvBase& conv) {
  const auto inserir = [&](int motivo, std::string_view descricao) {
    conv.ExecutarSQL(
        Format(
            "INSERT INTO ESOCIALMOTIVOAFASTAMENTO (CODIGOMOTIVOAFASTAMENTO,DESCRICAOMOTIVOAFASTAMENTO,DATAINICIO) VALUES (%d, %s, %s)",
            motivo, ValorParaSQL(descricao), ValorParaSQL(2022y / 5 / 5)),
        {neKeyViolation});
  };

  conv.Reconectar();
  conv.IncProgresso("Atualizando Registros na Tabela ESOCIALMOTIVOAFASTAMENTO...");
  EmTransacao(conv, [&] {
    conv.ExecutarSQL(Sql(" UPDATE ESOCIALMOTIVOAFASTAMENTO    SET DATATERMINO = %s  WHERE CODIGOMOTIVOAFASTAMENTO = 37",
                         2021y / 8 / 25));
    inserir(41, "Qualificação - Afastamento por suspensão do contrato de acordo com o art. 17 da MP 1.116/2022");
    inserir(42, "Qualificação - Afastamento por suspensão do contrato de acordo com o art. 19 da MP 1.116/2022");
  });
}

void TornarHorasAteOAcidenteFacultativas(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Removendo NOT NULL do Campo HORAATEACIDTRAB na Tabela FUNCCATSST...");
  conv.MudarNotNullCampo("FUNCCATSST", "HORAATEACIDTRAB", Nullable);
}

}  // namespace

void ConverterESocial(TnDMConvBase& conv) {
  CriarCampoProcessouTransDctfWeb(conv);
  CriarListaDeGuias(conv);
  InserirMotivoDeEmpresaInapta(conv);
  EncerrarTreinamentos(conv);
  InserirCausaDeEmpresaInapta(conv);
  AtualizarFatoresDeRisco(conv);
  RenomearMotivoDeRedistribuicao(conv);
  AtualizarMotivosDeAfastamento(conv);
  TornarHorasAteOAcidenteFacultativas(conv);
}

}  // namespace hublo
