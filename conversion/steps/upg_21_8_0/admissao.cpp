#include "admissao_campos.h"
#include "grupos.h"

namespace hublo {
namespace {

void CriarDadosDeAdmissao(TnDMConvBase& conv) {
  constexpr Campo kContrato[] = {{"CODIGOEMPRESA", ftSmallint, NotNull}, {"CODIGOFUNCCONTR", ftInteger, NotNull}};
  constexpr std::string_view kChave = "CODIGOEMPRESA, CODIGOFUNCCONTR";

  conv.Reconectar();
  conv.IncProgresso("Criando tabela DADOSOBRIGATORIOSADMISSAO...");
  CriarTabela(conv, "DADOSOBRIGATORIOSADMISSAO", Campos({kContrato, kDadosObrigatorios}), kChave);

  conv.Reconectar();
  conv.IncProgresso("Criando tabela DADOSNAOOBRIGATORIOSADMISSAO ...");
  CriarTabela(conv, "DADOSNAOOBRIGATORIOSADMISSAO", Campos({kContrato, kDadosNaoObrigatorios}), kChave);
}

void CriarCampoDoPreCadastro(TnDMConvBase& conv, const Campo& campo, Posicao posicao) {
  conv.Reconectar();
  conv.IncProgresso(Format("Criando campo %s na tabela  FUNCCONTRATOPRE ...", campo.nome));
  conv.CriarCampo("FUNCCONTRATOPRE", campo, posicao);
}

struct CampoDeSalario {
  Campo campo;
  Posicao noPreCadastro;
};

constexpr CampoDeSalario kCamposDeSalario[] = {
    {{"ANTECSAL", ftFMTBcd, 16, 6}, Posicao{29}},
    {{"COMPLSAL", ftFMTBcd, 16, 6}, Posicao{28}},
    {{"DESCRSAL", ftString, 999}, Posicao{31}},
    {{"SALCARNE", ftFMTBcd, 14, 2}, Posicao{30}},
};

// The table that they leave is new in this release, so there are no values to carry over.
void MoverSalarioParaOPreCadastro(TnDMConvBase& conv) {
  conv.Reconectar();
  for (const CampoDeSalario& movido : kCamposDeSalario) {
    conv.IncProgresso(Format("Deletando campo %s na tabela DADOSNAOOBRIGATORIOSADMISSAO ...", movido.campo.nome));
    conv.DeletarCampo("DADOSNAOOBRIGATORIOSADMISSAO", movido.campo.nome);
  }
  conv.Reconectar();
  for (const auto& [campo, posicao] : kCamposDeSalario) {
    conv.IncProgresso(Format("Criando campo %s na tabela FUNCCONTRATOPRE ...", campo.nome));
    conv.CriarCampo("FUNCCONTRATOPRE", campo, posicao);
  }
}

}  // namespace

void ConverterAdmissao(TnDMConvBase& conv) {
  CriarDadosDeAdmissao(conv);
  CriarCampoDoPreCadastro(conv, {"CODIGOFUNCPESSOA", ftInteger}, Posicao{26});
  CriarCampoDoPreCadastro(conv, {"CODIGOSIT", ftSmallint}, Posicao{27});
  MoverSalarioParaOPreCadastro(conv);
}

}  // namespace hublo
