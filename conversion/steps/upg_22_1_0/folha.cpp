#include "conversion/shared/dissidio_zero.h"
#include "conversion/shared/novos_campos.h"
#include "grupos.h"

namespace hublo {
namespace {

void ReporDissidioZero(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Inserindo Registro na Tabela Sindicato...");
  EmTransacao(conv, [&] {
    InserirSindicatoZero(conv, "SINDICATO - TRATAMENTO INTERNO DO SISTEMA");
    conv.IncProgresso("Inserindo Registro na Tabela SindDissidio...");
    InserirDissidioZero(conv);
  });
}

void CriarCampoJurosMoraRecebidos(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando campo JUROSMORARECEBIDOS na tabela DIRFREG2DET...");
  conv.CriarCampo("DIRFREG2DET", {"JUROSMORARECEBIDOS", ftFMTBcd, 14, 2}, Posicao{18});
}

void CriarRascunhoDoDependente(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando tabela DEPENDENTERASCUNHOPYX...");
  CriarTabela(conv, "DEPENDENTERASCUNHOPYX",
              {{"CODIGOEMPRESA", ftSmallint, NotNull},
               {"CODIGOFUNCCONTR", ftInteger, NotNull},
               {"CODIGODEPEND", ftInteger, NotNull},
               {"CPFDEPEND", ftString, 14},
               {"NOMEDEPEND", ftString, 70},
               {"DATANASC", ftDate},
               {"PARENTESCO", ftString, 2},
               {"SEXO", ftSmallint},
               {"GRAUINSTR", ftSmallint},
               {"ESTADOCIVIL", ftSmallint},
               {"IDADELIMSALFAM", ftSmallint},
               {"FORMACONTROLEIR", ftSmallint},
               {"INCAPAZTRABALHAR", ftFixedChar, 1},
               {"IDADELIMIR", ftSmallint},
               {"DATAVACIN", ftDate},
               {"SIGLAESTADO", ftFixedChar, 2},
               {"NACIONALIDADE", ftSmallint},
               {"CODIGOMUNIC", ftSmallint},
               {"CARTORIO", ftString, 30},
               {"LIVROREG", ftString, 6},
               {"FOLHALIVROREG", ftString, 6},
               {"NUMEROREG", ftString, 10},
               {"ENTREGACERT", ftDate},
               {"CONTROLEVACIN", ftSmallint},
               {"NUMEROCONVENIO", ftString, 20},
               {"FUMANTE", ftFixedChar, 1},
               {"CONSOMEALCOOL", ftFixedChar, 1},
               {"IDADEMINCRECHE", ftSmallint},
               {"MATRICULA", ftString, 50},
               {"NUMDECLARNASCVIVO", ftString, 20},
               {"DATABAIXA", ftDate},
               {"IDADELIMCRECHE", ftSmallint},
               {"TIPOALTERACAOESOCIAL", ftSmallint},
               {"EHDEPENDENTEIR", ftFixedChar, 2}},
              "CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGODEPEND");
}

void CriarCampoGerarPreliminar(TnDMConvBase& conv) {
  AdicionarCampos(conv, "FUNCCONTRATOPRE", "Criando o campo GERARPRELIMINAR na tabela FUNCCONTRATOPRE...",
                  {{{"GERARPRELIMINAR", ftFixedChar, 1, NotNull}, Posicao{20}, "0"}});
}

}  // namespace

void ConverterFolha(TnDMConvBase& conv) {
  ReporDissidioZero(conv);
  CriarCampoJurosMoraRecebidos(conv);
  CriarRascunhoDoDependente(conv);
  CriarCampoGerarPreliminar(conv);
}

}  // namespace hublo
