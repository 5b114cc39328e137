#include "conversion/shared/visao_funcionario.h"
#include "grupos.h"

namespace hublo {
namespace {

void MudarContaParaTexto(TnDMConvBase& conv, std::string_view tabela) {
  conv.IncProgresso(Format("Mudando o Tipo do Campo NUMEROCONTA da Tabela %s...", tabela));
  conv.MudarTipoCampo(tabela, "NUMEROCONTA", ftString, 30);
}

// The keys that hold the number come down and up around it in this order, each with its message, so that the re-type
// finds none of its own to handle; the view is made anew.
void MudarNumerosDeConta(TnDMConvBase& conv) {
  constexpr std::string_view kChaveDaConta = "CODIGOEMPRESA, CODIGOESTAB, CODIGOBANCO, NUMEROAGENCIA, NUMEROCONTA";

  conv.Reconectar();
  conv.IncProgresso("Deletando FKCHEQUEESTABAGENCIA da Tabela CHEQUE...");
  conv.DeletarCONSTRAINTS("CHEQUE", "FKCHEQUEESTABAGENCIA");
  conv.IncProgresso("Deletando PK da Tabela CHEQUE...");
  conv.DeletarPRIMARYKEY("CHEQUE");
  MudarContaParaTexto(conv, "CHEQUE");

  conv.IncProgresso("Deletando PK da Tabela ESTABAGENCIA...");
  conv.DeletarPRIMARYKEY("ESTABAGENCIA");
  MudarContaParaTexto(conv, "ESTABAGENCIA");
  conv.IncProgresso("Criando PK da Tabela ESTABAGENCIA...");
  conv.CriarPRIMARYKEY("ESTABAGENCIA", kChaveDaConta);

  conv.IncProgresso("Removendo View FUNCIONARIO...");
  conv.DeletarVisao("FUNCIONARIO");
  MudarContaParaTexto(conv, "FUNCCONTRATO");
  conv.IncProgresso("Criando View FUNCIONARIO...");
  conv.CriarVisao("FUNCIONARIO", SelectFuncionario("21.6.2"));

  MudarContaParaTexto(conv, "REDUCAOCONTRATOTRABALHO");

  conv.IncProgresso("Criando PK da Tabela CHEQUE...");
  conv.CriarPRIMARYKEY("CHEQUE", "CODIGOEMPRESA, CODIGOBANCO, NUMEROAGENCIA, NUMEROCONTA, NUMEROCHEQUE, CODIGOESTAB");
  conv.IncProgresso("Criando FKCHEQUEESTABAGENCIA da Tabela CHEQUE...");
  conv.CriarCONSTRAINTS("CHEQUE", "FKCHEQUEESTABAGENCIA", kChaveDaConta, "ESTABAGENCIA");
}

void PreencherConvenioDeHoleriteDoBanco237(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Ajustando Valores do Campo NUMCONTRHOLERIT na tabela ESTABAGENCIA Para o Banco Bradesco...");
  ExecutarEmTransacao(
      conv,
      "UPDATE ESTABAGENCIA SET NUMCONTRHOLERIT = NUMEROCONTRATO WHERE CODIGOBANCO = 237 AND NUMCONTRHOLERIT IS NULL",
      {neKeyViolation});
}

}  // namespace

void ConverterContasBancarias(TnDMConvBase& conv) {
  MudarNumerosDeConta(conv);
  PreencherConvenioDeHoleriteDoBanco237(conv);
}

// Without a VAN to fetch statements from, there is no balance to validate against.
void ConverterConciliacao(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Ajustando Valor do Campo VALIDARSALDO na tabela CFGCONCILIACAOBANCARIA...");
  ExecutarEmTransacao(
      conv, "UPDATE CFGCONCILIACAOBANCARIA SET VALIDARSALDO = 0 WHERE NOT EXISTS (SELECT 1 FROM CONFIGURACAOVAN)",
      {neKeyViolation});
}

}  // namespace hublo
