#include "conversion/shared/anunciadas.h"
#include "conversion/shared/novos_campos.h"
#include "conversion/shared/retornos_esocial.h"
#include "conversion/shared/visao_funcionario.h"
#include "grupos.h"

namespace hublo {
namespace {

constexpr std::string_view kRetorno5001 = "ESOCIALEVENTORETORNO5001";
constexpr Campo kTipoDeAcordo{"TPACCONV", ftFixedChar, 1};
constexpr Campo kExclusaoDoS1250{"INDEXCAPURS1250", ftFixedChar, 1, NotNull};
constexpr Data kInicioDasNaturezas = 2014y / 1 / 1;

constexpr int kIncidenciasDeIrrf[] = {48,   65,   66,   67,   700,  701,  9011, 9012, 9013, 9014, 9031, 9032, 9033,
                                      9034, 9831, 9832, 9833, 9834, 9041, 9042, 9043, 9046, 9047, 9048, 9051, 9052,
                                      9053, 9054, 9061, 9062, 9063, 9064, 9065, 9066, 9067, 9082, 9083};
constexpr int kNaturezas[] = {1001, 1216, 1217, 1411, 1412, 1899, 3510, 3511, 4011,
                              7006, 7007, 7008, 9202, 9291, 9292, 9293, 9294, 9907};

/// `update` is filled with the date and a code.
void AlterarDatas(TnDMConvBase& conv, std::string_view mensagem, std::string_view update, Data data,
                  std::span<const int> codigos) {
  conv.Reconectar();
  EmTransacao(conv, [&] {
    conv.IncProgresso(mensagem);
    TConvBlockCommand bloco;
    for (const int codigo : codigos) bloco.AddCommand(Format(update, ValorParaSQL(data), codigo));
    bloco.ExecutarCommands();
  });
}

void CorrigirVigencias(TnDMConvBase& conv) {
  constexpr int kMotivosDeAfastamento[] = {14};

  AlterarDatas(conv, "Alterando registros na tabela ESOCIALINCIRRF...",
               "UPDATE ESOCIALINCIRRF SET DataInicial = %s WHERE CodigoIncIRRF = %s", 2015y / 10 / 1,
               kIncidenciasDeIrrf);
  AlterarDatas(conv, "Atualizando datas na tabela ESOCIALEVENTO",
               "UPDATE ESOCIALEVENTO SET DATAINICIAL = %S WHERE CODIGOEVENTOESOCIAL = %D", kInicioDasNaturezas,
               kNaturezas);
  AlterarDatas(conv, "Atualizando data término na tabela ESOCIALMOTIVOAFASTAMENTO",
               "UPDATE ESOCIALMOTIVOAFASTAMENTO SET DATATERMINO = %S WHERE CODIGOMOTIVOAFASTAMENTO = %D", 2022y / 3 / 9,
               kMotivosDeAfastamento);
}

void CriarTipoDeAcordoNasBases(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando campo TPACCONV na tabela ESOCIALRET5003INFBPERANTE...");
  conv.CriarCampo("ESOCIALRET5003INFBPERANTE", kTipoDeAcordo, Posicao{7});
  conv.IncProgresso("Criando campo TPACCONV na tabela ESOCIALRET5013INFBPERANTE...");
  conv.CriarCampo("ESOCIALRET5013INFBPERANTE", kTipoDeAcordo, Posicao{5});
}

void InserirNaturezaTempoDeEspera(TnDMConvBase& conv) {
  conv.Reconectar();
  EmTransacao(conv, [&] {
    conv.IncProgresso("Inserindo valores na tabela ESOCIALEVENTO...");
    Inserir(conv, "ESOCIALEVENTO",
            {{"CODIGOEVENTOESOCIAL", 6108},
             {"NATUREZA", "Tempo de espera do motorista profissional"},
             {"DATAINICIAL", kInicioDasNaturezas},
             {"DESCRICAO", "Valor correspondente ao tempo de espera do motorista profissional"}});
  });
}

void CriarExclusaoDoS1250NoFechamento(TnDMConvBase& conv) {
  AdicionarCampos(conv, "ESOCIALDADOSS1299", "Criando campo %s na tabela %s ...",
                  {{kExclusaoDoS1250, Posicao{4}, "0"}});
}

void CriarExclusaoDoS1250NaFila(TnDMConvBase& conv) {
  AdicionarCampos(conv, "FILPROCAMBIENTEDISTINTO", kCriandoCampo, {{kExclusaoDoS1250, Posicao{4}, "0"}});
  conv.IncProgresso("Criando FK FKFILPROCAMBIENTEDISTINTOEMP na tabela FILPROCAMBIENTEDISTINTO...");
  conv.CriarCONSTRAINTS("FILPROCAMBIENTEDISTINTO", "FKFILPROCAMBIENTEDISTINTOEMP", "CODIGOEMPRESA", "EMPRESA",
                        MesmosCampos, Cascade, Restrict);
}

void CriarSucessaoDeVinculo(TnDMConvBase& conv) {
  CriarDetalheDoRetorno(
      conv, kRetorno5001,
      {.tabela = "ESOCIALRET5001SUCESSAOVINC",
       .chaveEstrangeira = "FKSUCESSAOVINCESOCIALRET5001",
       .campos = {{"TPINSC", ftSmallint}, {"NRINSC", ftString, 14}, {"MATRICANT", ftString, 30}, {"DTADM", ftDate}}});
}

void CriarTipoDeAcordoNosDepositos(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando campo TPACCONV na tabela ESOCIALRET5003INFODPSPERANTE...");
  conv.CriarCampo("ESOCIALRET5003INFODPSPERANTE", kTipoDeAcordo, Posicao{6});
  conv.IncProgresso("Criando campo TPACCONV na tabela ESOCIALRET5013INFODPSPERANTE...");
  conv.CriarCampo("ESOCIALRET5013INFODPSPERANTE", kTipoDeAcordo, Posicao{5});
}

void CriarDiasDeTrabalhoIntermitente(TnDMConvBase& conv) {
  CriarDetalheDoRetorno(conv, kRetorno5001,
                        {.tabela = "ESOCIALRET5001INFOINTERM",
                         .chaveEstrangeira = "FKINFOINTERMESOCIALRET5001",
                         .campos = {{"DIA", ftSmallint}}});
}

void CriarValorOriginalDaCompensacao(TnDMConvBase& conv) {
  AdicionarCampos(conv, "INSSCOMPDET", "Criando Campo VALORCOMPORIG na tabela INSSCOMPDET...",
                  {{{"VALORCOMPORIG", ftFMTBcd, 14, 2, NotNull}, Posicao{10}, 0}});
}

void CriarComplementoDoContrato(TnDMConvBase& conv) {
  CriarDetalheDoRetorno(
      conv, kRetorno5001,
      {.tabela = "ESOCIALRET5001INFOCOMPLCONT",
       .chaveEstrangeira = "FKINFOCOMPLCONTESOCIALRET5001",
       .campos = {{"CODCBO", ftString, 6}, {"NATATIVIDADE", ftSmallint}, {"QTDDIASTRAB", ftSmallint}}});
}

void CriarAcordosColetivos(TnDMConvBase& conv) {
  CriarDetalheDoRetorno(
      conv, kRetorno5001,
      {.tabela = "ESOCIALRET5001IDEADC",
       .chaveEstrangeira = "FKIDEADCESOCIALRET5001",
       .campos = {{"DTACCONV", ftDate}, kTipoDeAcordo, {"DSC", ftString, 255}, {"REMUNSUC", ftFixedChar, 1}}});
}

void CriarVersaoDoLeiauteNaTransacao(TnDMConvBase& conv) {
  AdicionarCampos(conv, "ESOCIALTRANSACAO", "Criando Campo VERSAOLEIAUTEESOCIAL na tabela ESOCIALTRANSACAO...",
                  {{{"VERSAOLEIAUTEESOCIAL", ftSmallint, NotNull}, Posicao{27}, 6}});
}

void CriarNumeroDoProcessoNoLocal(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando campo NUMEROPROCESSO na tabela FUNCLOCAL...");
  conv.CriarCampo("FUNCLOCAL", {"NUMEROPROCESSO", ftString, 20}, Posicao{19});
}

// The view is made again to show the new field. The release widens two fields while the view is gone, so that the
// framework has no view to take down and put back around each widening, where the server needs that.
void RecriarVisaoComTempoDeResidencia(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando campo TMPRESID na tabela FUNCPESSOA...");
  conv.CriarCampo("FUNCPESSOA", {"TMPRESID", ftSmallint}, Posicao{96});
  conv.Reconectar();
  conv.IncProgresso("Deletando visão FUNCIONARIO...");
  conv.DeletarVisao("FUNCIONARIO");
  conv.Reconectar();
  conv.IncProgresso("Alterando tamanho do campo FUNCSALARIO.DESCRSAL...");
  conv.MudarTipoCampo("FUNCSALARIO", "DESCRSAL", ftString, 999);
  conv.Reconectar();
  conv.IncProgresso("Alterando tamanho do campo FUNCESCALA.DESCRTIPOJORNADA...");
  conv.MudarTipoCampo("FUNCESCALA", "DESCRTIPOJORNADA", ftString, 999);
  conv.IncProgresso("Criando visão FUNCIONARIO com o campo TMPRESID...");
  conv.CriarVisao("FUNCIONARIO", SelectFuncionario("21.3.2"));
}

}  // namespace

void ConverterESocial(TnDMConvBase& conv) {
  CorrigirVigencias(conv);
  CriarTipoDeAcordoNasBases(conv);
  InserirNaturezaTempoDeEspera(conv);
  CriarExclusaoDoS1250NoFechamento(conv);
  CriarExclusaoDoS1250NaFila(conv);
  CriarSucessaoDeVinculo(conv);
  CriarTipoDeAcordoNosDepositos(conv);
  CriarDiasDeTrabalhoIntermitente(conv);
  CriarValorOriginalDaCompensacao(conv);
  CriarComplementoDoContrato(conv);
  CriarAcordosColetivos(conv);
  CriarVersaoDoLeiauteNaTransacao(conv);
  CriarNumeroDoProcessoNoLocal(conv);
  RecriarVisaoComTempoDeResidencia(conv);
}

}  // namespace hublo
