// The details of the FGTS return S-5013 move under a new level, the establishment. Every stored return gets
// establishment 1, which takes over all its details.

#include "conversion/shared/chaves_usuais.h"
#include "conversion/shared/novos_campos.h"
#include "conversion/shared/retornos_esocial.h"
#include "grupos.h"

namespace hublo {
namespace {

constexpr std::string_view kEstabelecimentos = "ESOCIALRET5013IDEESTABLOT";
constexpr std::string_view kChaveDoEstabelecimento = "CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, SEQESTABLOT";

/// Its keys are named PK and FK followed by the table.
struct Detalhe {
  std::string_view tabela;
  /// What its foreign key was called, if otherwise.
  std::string_view chaveAntiga;
  /// The amounts of an earlier period hang on that period's row, whose SEQEVENTO they hold in `campoDoPeriodo`.
  std::string_view periodo = {};
  std::string_view campoDoPeriodo = {};
};

constexpr Detalhe kDetalhes[] = {
    {"ESOCIALRET5013DPSPERANTE", "", "ESOCIALRET5013INFODPSPERANTE", "SEQINFODPSPERANTE"},
    {"ESOCIALRET5013INFODPSPERANTE", "FKINFODPSPERANTRETORNO5013"},
    {"ESOCIALRET5013DPSPERAPUR", "FKDPSPERAPURRETORNO5013"},
    {"ESOCIALRET5013BASEPERANTE", "FKBASEPERANTEINFOBPERANTE", "ESOCIALRET5013INFBPERANTE", "SEQINFBPERANTE"},
    {"ESOCIALRET5013INFBPERANTE", "FKINFBPERANTERETORNO5013"},
    {"ESOCIALRET5013BASEPERAPUR", "FKBASEPERAPURRETORNO5013"},
};

/// The fields by which a detail finds the row above it.
std::string CamposDoPai(const Detalhe& detalhe) {
  return detalhe.periodo.empty() ? std::string(kChaveDoEstabelecimento)
                                 : Format("%s, %s", kChaveDoEstabelecimento, detalhe.campoDoPeriodo);
}

void CriarEstabelecimentos(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando a Tabela ESOCIALRET5013IDEESTABLOT...");
  CriarTabela(conv, kEstabelecimentos,
              Campos(kCamposDaTransacao, {{"EVENTO", ftString, 30, NotNull},
                                          {"SEQESTABLOT", ftInteger, NotNull},
                                          {"TPINSC", ftSmallint},
                                          {"NRINSC", ftString, 15},
                                          {"CODLOTACAO", ftString, 30}}),
              kChaveDoEstabelecimento);

  conv.Reconectar();
  conv.IncProgresso("Inserindo Registros na Tabela ESOCIALRET5013IDEESTABLOT...");
  ExecutarEmTransacao(
      conv,
      "INSERT INTO ESOCIALRET5013IDEESTABLOT (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, SEQESTABLOT, TPINSC, NRINSC, CODLOTACAO) "
      "SELECT                                 CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO,           1, TPINSC, NRINSC,          0"
      "   FROM ESOCIALEVENTORETORNO5013 RET"
      "  WHERE NOT EXISTS (SELECT 1                      FROM ESOCIALRET5013IDEESTABLOT LOT"
      "                     WHERE LOT.CODIGOEMPRESA = RET.CODIGOEMPRESA "
      "\t                     AND LOT.CODIGOESOCIALTRANSACAO = RET.CODIGOESOCIALTRANSACAO"
      "                       AND LOT.EVENTO = RET.EVENTO) ",
      {neKeyViolation});
}

void CriarEstabelecimentoNosDetalhes(TnDMConvBase& conv) {
  for (const Detalhe& detalhe : kDetalhes) {
    AdicionarCampos(conv, detalhe.tabela, "Criando Campo %s da Tabela %s...",
                    {{{"SEQESTABLOT", ftInteger, NotNull}, Posicao{3}, 1}});
  }
}

void RemoverChavesDosPais(TnDMConvBase& conv) {
  const auto remover = [&](const Detalhe& detalhe) {
    conv.IncProgresso(Format("Removendo FK da Tabela %s...", detalhe.tabela));
    if (!detalhe.chaveAntiga.empty()) conv.DeletarCONSTRAINTS(detalhe.tabela, detalhe.chaveAntiga);
    conv.DeletarCONSTRAINTS(detalhe.tabela, Format("FK%s", detalhe.tabela));
  };

  conv.Reconectar();
  for (const Detalhe& detalhe : kDetalhes) remover(detalhe);
  remover({kEstabelecimentos, ""});
}

void TrocarChavesPrimarias(TnDMConvBase& conv) {
  conv.Reconectar();
  for (const Detalhe& detalhe : kDetalhes) {
    conv.IncProgresso(Format("Removendo PK%0:s da Tabela %0:s...", detalhe.tabela));
    conv.DeletarPRIMARYKEY(detalhe.tabela);
  }
  conv.Reconectar();
  for (const Detalhe& detalhe : kDetalhes) {
    conv.IncProgresso(Format("Criando PK%0:s da Tabela %0:s...", detalhe.tabela));
    conv.CriarPRIMARYKEY(detalhe.tabela, CamposDoPai(detalhe) + ", SEQEVENTO");
  }
}

void CriarChavesDosPais(TnDMConvBase& conv) {
  const auto ligar = [&](std::string_view tabela, std::string_view campos, std::string_view pai,
                         std::string_view camposPai) {
    conv.IncProgresso(Format("Criando FK%0:s da Tabela %0:s...", tabela));
    conv.CriarCONSTRAINTS(tabela, Format("FK%s", tabela), campos, pai, camposPai, Cascade, Restrict);
  };

  conv.Reconectar();
  for (const Detalhe& detalhe : kDetalhes) {
    if (detalhe.periodo.empty()) {
      ligar(detalhe.tabela, CamposDoPai(detalhe), kEstabelecimentos, MesmosCampos);
    } else {
      ligar(detalhe.tabela, CamposDoPai(detalhe), detalhe.periodo, Format("%s, SEQEVENTO", kChaveDoEstabelecimento));
    }
  }
  ligar(kEstabelecimentos, kChaveDoRetorno, "ESOCIALEVENTORETORNO5013", MesmosCampos);
}

}  // namespace

void SubordinarRetorno5013AoEstabelecimento(TnDMConvBase& conv) {
  CriarEstabelecimentos(conv);
  CriarEstabelecimentoNosDetalhes(conv);
  RemoverChavesDosPais(conv);
  TrocarChavesPrimarias(conv);
  CriarChavesDosPais(conv);
}

}  // namespace hublo
