#include "conversion/shared/ajustes.h"
#include "conversion/shared/leiautes_iss.h"
#include "conversion/shared/novos_campos.h"
#include "grupos.h"

namespace hublo {
namespace {

void ReabrirAjustesDeGoias(TnDMConvBase& conv) {
  constexpr CodigoOperacao kOperacoes[] = {39918, 39942, 39945, 39951, 39954, 39960, 39966, 39972};

  conv.Reconectar();
  conv.IncProgresso("Alterando data fim de códigos de ajuste de Goiás...");
  EmTransacao(conv, [&] {
    for (const CodigoOperacao operacao : kOperacoes) AlterarDataFim(conv, {operacao, TodasAsLinhas, kSemFim});
  });
}

void LigarClientesDaApiAoEscritorio(TnDMConvBase& conv) {
  constexpr std::string_view kTabela = "CLIENTEAPITERCEIROS";

  if (PegarTipoCon() != TTipoCon::Firebird) return;
  conv.Reconectar();
  // Nothing tells which office an old row belongs to. Once the field is there, the rows are new ones.
  if (!conv.TabelaCampoExiste(kTabela, "CODIGOESCRIT")) {
    conv.IncProgresso("Limpando tabela CLIENTEAPITERCEIROS...");
    ExecutarEmTransacao(conv, "DELETE FROM CLIENTEAPITERCEIROS");
  }
  conv.IncProgresso("Excluindo Primary key CLIENTEAPITERCEIROS...");
  conv.DeletarPRIMARYKEY(kTabela);
  AdicionarCampos(conv, kTabela, "Criando coluna CODIGOESCRIT na tabela CLIENTEAPITERCEIROS...",
                  {{{"CODIGOESCRIT", ftInteger, NotNull}, Posicao{2}, 0}});
  conv.IncProgresso("Criando Primary key CLIENTEAPITERCEIROS...");
  conv.CriarPRIMARYKEY(kTabela, "CODIGOCLIENTE, CODIGOESCRIT");
  conv.IncProgresso("Criando Foreign key FKCLIENTEAPITERCEIROSESC...");
  conv.CriarCONSTRAINTS(kTabela, "FKCLIENTEAPITERCEIROSESC", "CODIGOESCRIT", "ESCRITORIO");
}

void InserirCampoNoLeiauteIss74(TnDMConvBase& conv) {
  constexpr CampoDaVersaoIss kCampoNovo[] = {{.campo = 2, .ordem = 8, .tamanho = 7}};
  conv.Reconectar();
  EmTransacao(conv, [&] {
    // Room is made only once.
    if (!nDMSQLDataSet.PegarTemRegistro("CAMPOVERSAOISS", "ORDEM", "CODIGOCAMPO = 2 AND CODIGOVERSAO = 74")) {
      conv.IncProgresso("Atualizando ordem da tabela CAMPOVERSAOISS versão 74...");
      conv.ExecutarSQL("update CAMPOVERSAOISS set ORDEM = ORDEM + 1 where CODIGOVERSAO = 74 and ORDEM > 7",
                       {neKeyViolation});
    }
    conv.IncProgresso("Criando campo na tabela CAMPOVERSAOISS versão 74...");
    InserirCamposDaVersaoIss(conv, 74, kCampoNovo);
  });
}

void CriarCodigoBigDataNaDre(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando Campo CODIGOBIGDATA na tabela CFGDRE...");
  conv.CriarCampo("CFGDRE", {"CODIGOBIGDATA", ftSmallint}, Posicao{4});
}

void DevolverCascataAContaDaParteB(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Alterando FK tabela ECFCONTAPARTEB...");
  conv.DeletarCONSTRAINTS("ECFCONTAPARTEB", "FKECFCTAPARTEBLCTOPARTEA");
  conv.CriarCONSTRAINTS("ECFCONTAPARTEB", "FKECFCTAPARTEBLCTOPARTEA",
                        "CODIGOEMPRESA, CODIGOESTAB, TIPOIMPOSTO, CODIGOOPERACAOFIS, DATALCTOFIS", "ECFLCTOPARTEA",
                        MesmosCampos, Cascade);
}

}  // namespace

void ConverterFiscal(TnDMConvBase& conv) {
  ReabrirAjustesDeGoias(conv);
  LigarClientesDaApiAoEscritorio(conv);
  InserirCampoNoLeiauteIss74(conv);
  AlterarDatasFimDoRS(conv);
  CriarCodigoBigDataNaDre(conv);
  CriarOperacoesDaTabela52DoRS(conv);
  DevolverCascataAContaDaParteB(conv);
}

}  // namespace hublo
