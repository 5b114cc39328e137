#include "conversion/shared/dissidio_zero.h"

namespace hublo {

void InserirSindicatoZero(TnDMConvBase& conv, std::string_view nome) {
  conv.ExecutarSQL(
      Sql("insert into SINDICATO (CODIGOSIND, NOMESIND, DATAINICIAL, SIGLASIND, PATRONAL,INSCRFEDERAL,TIPOENTID) values (0, %s, %s, 'TIS', 0, '00.000.000/0000-00', 1)",
          nome, kDesdeSempre),
      {neKeyViolation});
}

void InserirDissidioZero(TnDMConvBase& conv) {
  Inserir(conv, "SINDDISSIDIO",
          {{"CODIGOSINDDISSIDIO", 0},
           {"CODIGOSINDICATO", 0},
           {"DESCRICAO", "Dissídio - Tratamento interno do sistema"},
           {"DATABASECALC", kDesdeSempre},
           {"DATAHOMOLOGACAO", kDesdeSempre},
           {"OBSERVACAO", "Dissídio para carga inicial do sistema e compatibilidade"},
           {"COMPETINI", kDesdeSempre},
           {"COMPETFIM", kDesdeSempre},
           {"PERCAJUSTESAL", 100}});
}

void LigarNormasAoDissidioZero(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Inserindo Registro na Tabela Sindicato...");
  EmTransacao(conv, [&] {
    InserirSindicatoZero(conv);
    InserirDissidioZero(conv);
  });

  conv.Reconectar();
  conv.IncProgresso("Criando campo CODIGOSINDDISSIDIO na tabela SINDNORMATIVO...");
  conv.CriarCampo("SINDNORMATIVO", {"CODIGOSINDDISSIDIO", ftInteger, NotNull}, Posicao{11},
                  SqlPreencher("SINDNORMATIVO", "CODIGOSINDDISSIDIO", 0));
  conv.IncProgresso("Criando constraint FKSINDNORMATIVOSINDDISSIDIO na tabela SINDNORMATIVO...");
  conv.CriarCONSTRAINTS("SINDNORMATIVO", "FKSINDNORMATIVOSINDDISSIDIO", "CODIGOSINDDISSIDIO", "SINDDISSIDIO",
                        MesmosCampos, Cascade, Restrict);
}

}  // namespace hublo
