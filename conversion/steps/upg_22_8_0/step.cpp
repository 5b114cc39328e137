// Release 22.8.0: the ICMS assessment of Acre, a new key for the sub-assessments of Amazonas, instalments in imported
// NFS-e and, on PostgreSQL, the end of the change history.

#include "conversion/shared/gatilhos.h"
#include "grupos.h"

namespace hublo {
namespace {

void RemoverEstruturaDeHistorico(TnDMConvBase& conv) {
  if (PegarTipoCon() != TTipoCon::PostgreSQL) return;
  conv.Reconectar();
  conv.IncProgresso("Removendo estrutura de histórico");
  conv.DesfazerEstruturaHistoricoRestante();
}

void TornarDiretorioDasGuiasFacultativo(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Removendo NOT NULL do Campo DIRETORIO na Tabela CFGAUTOMGUIAS...");
  conv.MudarNotNullCampo("CFGAUTOMGUIAS", "DIRETORIO", Nullable);
}

void ConverterFolha(TnDMConvBase& conv) {
  DesabilitarGatilhoNoPostgreSQL(conv, "FUNCPERCALCULO", "FUNCPERCALCULOBD");
  RemoverEstruturaDeHistorico(conv);
  TornarDiretorioDasGuiasFacultativo(conv);
}

void ConverterTerceiros(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando Campo ATIVORET na Tabela TERCEIROBANCO...");
  conv.CriarCampo("TERCEIROBANCO", {"ATIVORET", ftFixedChar, 1}, Posicao{11},
                  "UPDATE TERCEIROBANCO SET ATIVORET = '0'");
  conv.Reconectar();
  conv.IncProgresso("Criando campo MATRICULAESOCIAL na tabela TERCEIROBANCO");
  conv.CriarCampo("TERCEIROBANCO", {"MATRICULAESOCIAL", ftString, 30}, Posicao{12});
}

}  // namespace

const Step kStep{.anterior = "22.7.1.0", .grupos = {ConverterIcms, ConverterNfse, ConverterFolha, ConverterTerceiros}};

}  // namespace hublo
