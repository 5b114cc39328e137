#include "conversion/shared/linhas_repetidas.h"
#include "grupos.h"

namespace hublo {
namespace {

struct TabelaDoLaudo {
  std::string_view nome;
  std::string_view novaChave;
  // The foreign key to the report, before and after.
  std::string_view referenciaAntiga = {};
  std::string_view referenciaNova = {};
};

constexpr TabelaDoLaudo kLaudo{"LAUDOMEDICOSST", "CODIGOEMPRESA, DATALAUDO, CODIGOESTAB, CODIGOFATORRISCO, SEQ"};
constexpr TabelaDoLaudo kEpi{"LAUDOMEDICOSSTEPI",
                             "CODIGOEMPRESA, DATALAUDO, CODIGOESTAB, CODIGOFATORRISCO, SEQ, SEQEPI",
                             "FKLAUDOMEDICOSSTEPILAUDOMEDICO", "FKLAUDOMEDICOSSTEPISST"};
constexpr TabelaDoLaudo kComplemento{"LAUDOMEDICOSSTEPICOMPL", kLaudo.novaChave, "FKLAUDOMEDICOSSTEPICOMPLLAUDO",
                                     "FKLAUDOMEDICOSSTEPICOMPLSST"};
constexpr TabelaDoLaudo kResponsavel{"LAUDOMEDICOSSTRESPONSAVEL",
                                     "CODIGOEMPRESA, DATALAUDO, CODIGOESTAB, CODIGOFATORRISCO, SEQ, SEQRESPONSAVEL",
                                     "FKLAUDOMEDICOSSTRLAUDOMEDICO", "FKLAUDOMEDICOSSTRESPSST"};

void RemoverReferencia(TnDMConvBase& conv, const TabelaDoLaudo& tabela, std::string_view nome) {
  conv.IncProgresso(Format("Removendo FK %s da tabela %s", nome, tabela.nome));
  conv.DeletarCONSTRAINTS(tabela.nome, nome);
}

void RemoverChaveAntiga(TnDMConvBase& conv, const TabelaDoLaudo& tabela) {
  conv.IncProgresso(Format("Removendo Chave Primária da tabela %s", tabela.nome));
  if (!conv.PRIMARYKEYExiste(tabela.nome, tabela.novaChave)) conv.DeletarPRIMARYKEY(tabela.nome);
}

void RemoverAmbienteECargo(TnDMConvBase& conv, const TabelaDoLaudo& tabela) {
  for (const char* campo : {"CODIGOAMBIENTETRAB", "CODIGOCARGO"}) {
    conv.IncProgresso(Format("Removendo Campo %s da tabela %s", campo, tabela.nome));
    conv.DeletarCampo(tabela.nome, campo);
  }
}

void CriarNovaChave(TnDMConvBase& conv, const TabelaDoLaudo& tabela) {
  conv.IncProgresso(Format("Criando Chave Primária da tabela %s", tabela.nome));
  conv.CriarPRIMARYKEY(tabela.nome, tabela.novaChave);
}

void ReferirLaudo(TnDMConvBase& conv, const TabelaDoLaudo& tabela) {
  conv.IncProgresso(Format("Criando FK %s da tabela %s", tabela.referenciaNova, tabela.nome));
  conv.CriarCONSTRAINTS(tabela.nome, tabela.referenciaNova, kLaudo.novaChave, kLaudo.nome, MesmosCampos, Cascade,
                        Restrict);
}

std::vector<Atribuicao> Valores(const Registro& linha, std::initializer_list<std::string_view> campos) {
  std::vector<Atribuicao> valores;
  for (const std::string_view campo : campos) valores.push_back({campo, linha.FieldByName(campo)});
  return valores;
}

/// Rows that differ only by environment or position would share the new key, yet each holds measurements of its own.
/// All but the first take the next free SEQ of their risk factor, and their children follow.
void RenumerarMedicoesRepetidas(TnDMConvBase& conv) {
  conv.Reconectar();
  if (!LaudoTemFormaAntiga(conv)) return;
  conv.IncProgresso("Removendo registros duplicados na tabela LAUDOMEDICOSST...");
  EmTransacao(conv, [&] {
    const auto repetidas = ExecutarSQL(
        Format("SELECT %0:s, CODIGOAMBIENTETRAB, CODIGOCARGO FROM LAUDOMEDICOSST WHERE %1:s"
               " ORDER BY %0:s, CODIGOAMBIENTETRAB, CODIGOCARGO",
               kLaudo.novaChave,
               SqlLinhaRepetida(kLaudo.nome, {"CODIGOEMPRESA", "DATALAUDO", "CODIGOESTAB", "CODIGOFATORRISCO", "SEQ"},
                                {"CODIGOAMBIENTETRAB", "CODIGOCARGO"})));
    for (const auto& linha : repetidas) {
      const std::string doFator =
          SqlCondicao(Valores(linha, {"CODIGOEMPRESA", "DATALAUDO", "CODIGOESTAB", "CODIGOFATORRISCO"}));
      const std::string daMedicao = SqlCondicao(Valores(linha, {"SEQ", "CODIGOAMBIENTETRAB", "CODIGOCARGO"}));
      const std::int64_t seq = nDMSQLDataSet.PegarProximoCodigo(kLaudo.nome, "SEQ", doFator);
      for (const TabelaDoLaudo& tabela : {kLaudo, kEpi, kComplemento, kResponsavel}) {
        conv.ExecutarSQL(Format("UPDATE %s SET SEQ = %d WHERE %s AND %s", tabela.nome, seq, doFator, daMedicao));
      }
    }
  });
}

}  // namespace

// Takes the environment and the position out of the keys of the report and of its children.
void RefazerChavesDoLaudo(TnDMConvBase& conv) {
  conv.Reconectar();
  for (const TabelaDoLaudo& filha : {kComplemento, kEpi, kResponsavel}) {
    RemoverReferencia(conv, filha, filha.referenciaAntiga);
    RemoverChaveAntiga(conv, filha);
  }

  // Only now can a report row change its key, and only until the next lines can its children be told apart.
  RenumerarMedicoesRepetidas(conv);

  conv.Reconectar();
  for (const TabelaDoLaudo& filha : {kEpi, kComplemento, kResponsavel}) RemoverAmbienteECargo(conv, filha);

  conv.Reconectar();
  RemoverReferencia(conv, kLaudo, "FKLAUDOMEDICOSSTAMBIENTETRAB");
  RemoverReferencia(conv, kLaudo, "FKLAUDOMEDICOSSTCARGO");
  RemoverChaveAntiga(conv, kLaudo);
  RemoverAmbienteECargo(conv, kLaudo);
  CriarNovaChave(conv, kLaudo);

  conv.Reconectar();
  ReferirLaudo(conv, kComplemento);
  for (const TabelaDoLaudo& filha : {kEpi, kComplemento, kResponsavel}) CriarNovaChave(conv, filha);
  ReferirLaudo(conv, kEpi);
  ReferirLaudo(conv, kResponsavel);
}

}  // namespace hublo
