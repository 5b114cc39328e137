#include "conversion/shared/anunciadas.h"
#include "conversion/shared/linhas_repetidas.h"
#include "conversion/shared/novos_campos.h"
#include "grupos.h"

namespace hublo {
namespace {

void CriarDataDeRegistroNoHistorico(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando campo DATAREGIST na tabela ESTABHISTORICO...");
  conv.CriarCampo("ESTABHISTORICO", {"DATAREGIST", ftDate}, Posicao{20});
}

void CriarOpcaoDeMudancaSocietaria(TnDMConvBase& conv) {
  AdicionarCampos(conv, "OPCAOSPEDCTBDET", kCriandoCampo,
                  {{{"HOUVEMUDANCASOCSIMPLES", ftFixedChar, 1}, Posicao{14}, "0"}});
}

constexpr std::string_view kHistoricoDeSocios = "ESTABHISTORICOSOC";

/// Leaves each partner one row, which has always held.
void ReiniciarHistoricoDeSocios(TnDMConvBase& conv) {
  if (conv.TabelaCampoExiste(kHistoricoDeSocios, "DATAHISTORICO")) {
    ExecutarEmTransacao(conv, "DELETE FROM ESTABHISTORICOSOC WHERE " +
                                  SqlLinhaRepetida(kHistoricoDeSocios, {"CODIGOEMPRESA", "CODIGOSOCIO"},
                                                   {"CODIGOESTAB", "DATAHISTORICO"}));
  }
  conv.IncProgresso("Deletando PK da tabela ESTABHISTORICOSOC");
  conv.DeletarPRIMARYKEY(kHistoricoDeSocios);
  conv.IncProgresso("Removendo Campo DATAHISTORICO na Tabela ESTABHISTORICOSOC...");
  conv.DeletarCampo(kHistoricoDeSocios, "DATAHISTORICO");
  conv.IncProgresso("Criando campo DATAHISTORICO na tabela ESTABHISTORICOSOC");
  conv.CriarCampo(kHistoricoDeSocios, {"DATAHISTORICO", ftDate, NotNull}, Posicao{5},
                  SqlPreencher(kHistoricoDeSocios, "DATAHISTORICO", kDesdeSempre));
}

void TirarEstabelecimentoDoHistoricoDeSocios(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Excluindo constraint FKESTABHISTORICOSOCESTAB");
  conv.DeletarCONSTRAINTS(kHistoricoDeSocios, "FKESTABHISTORICOSOCESTAB");
  // CODIGOESTAB goes last: once it is gone, the dates are those entered since and must not be reset.
  if (conv.TabelaCampoExiste(kHistoricoDeSocios, "CODIGOESTAB")) ReiniciarHistoricoDeSocios(conv);
  conv.IncProgresso("Criando PK na tabela ESTABHISTORICOSOC");
  conv.CriarPRIMARYKEY(kHistoricoDeSocios, "CODIGOEMPRESA, CODIGOSOCIO, DATAHISTORICO");
  conv.IncProgresso("Removendo Campo CODIGOESTAB na Tabela ESTABHISTORICOSOC...");
  conv.DeletarCampo(kHistoricoDeSocios, "CODIGOESTAB");
}

void RemoverTiposDeContaDaDmpl(TnDMConvBase& conv) {
  conv.Reconectar();
  EmTransacao(conv, [&] {
    for (const char* tabela : {"DEFPLANOESPEC", "DEFPLANOPADRAO"}) {
      conv.IncProgresso(Format("Deletando registros da tabela %s com Tipo DMPL...", tabela));
      conv.ExecutarSQL(
          Format(
              "DELETE FROM %s WHERE TIPOCONTA IN (8,9,10,11,12,13,14,15,23,30,31,32,16,17,18,19,20,21,33,34,35,36,37,29,22,24,43,44,38,39,40,41,42) ",
              tabela),
          {neKeyViolation});
    }
  });
}

}  // namespace

void ConverterContabil(TnDMConvBase& conv) {
  CriarDataDeRegistroNoHistorico(conv);
  CriarOpcaoDeMudancaSocietaria(conv);
  TirarEstabelecimentoDoHistoricoDeSocios(conv);
  RemoverTiposDeContaDaDmpl(conv);
}

}  // namespace hublo
