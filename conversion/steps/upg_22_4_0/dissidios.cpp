#include "conversion/shared/dissidio_zero.h"
#include "conversion/shared/novos_campos.h"
#include "grupos.h"

namespace hublo {
namespace {

constexpr std::string_view kChaveDoDissidioDaEmpresa = "CODIGOEMPRESA, CODIGOSINDDISSIDIOEMP";
constexpr std::string_view kChaveDoNormativo = "CODIGOSINDDISSIDIO, CODIGOSIND, DATAINICIAL";
constexpr Campo kDissidioDaEmpresa{"CODIGOSINDDISSIDIOEMP", ftInteger};

// Release 21.12.1 has already done this, unless the database missed that part of it.
void GarantirDissidioNasNormas(TnDMConvBase& conv) {
  if (!conv.TabelaCampoExiste("SINDNORMATIVO", "CODIGOSINDDISSIDIO")) LigarNormasAoDissidioZero(conv);
}

void EstenderEventosAoCalculoDeDiferencas(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Atualizando Tabela Evento Tipo Calculo");
  ExecutarEmTransacao(
      conv,
      "insert into EVENTOTIPOCALC (CODIGOEVENTO ,CODIGOTIPOCALC) select ETC.CODIGOEVENTO, cast(5 as Integer) CODIGOTIPOCALC from EVENTOTIPOCALC ETC where ETC.CODIGOTIPOCALC = 7  and not exists(select 1 from EVENTOTIPOCALC E where E.CODIGOEVENTO = ETC.CODIGOEVENTO  and  E.CODIGOTIPOCALC = 5)",
      {neKeyViolation});
}

// Each old field is dropped only after its copy has finished, and the one that guards the change goes last.
void TrocarChaveDoDissidioDaEmpresa(TnDMConvBase& conv) {
  if (!conv.TabelaCampoExiste("PERIODOCALCULO", "CODIGOSINDDISSIDIO")) return;

  conv.Reconectar();
  conv.IncProgresso("Executando manutenção excluindo Chaves Relacionado na Tabela SINDDISSIDIOEMPRESA");
  conv.DeletarCONSTRAINTS("FUNCSALARIO", "FKFUNCSALARIOSINDDISSIDIO");
  conv.DeletarCONSTRAINTS("FUNCSALARIO", "FKFUNCSALARIOSSINDDISSIDIOEMP");
  conv.DeletarCONSTRAINTS("RESCISAO", "FKRESCISAODISSIDIOEMP");
  conv.DeletarCONSTRAINTS("RESCISAOSIMUL", "FKRESCISAOSIMULDISSIDIOEMP");
  conv.DeletarCONSTRAINTS("PERIODOCALCULO", "FKPERIODOCALCULODISSIDIOEMP");

  conv.Reconectar();
  conv.IncProgresso("Excluindo Chave primaria na Tabela SINDDISSIDIOEMPRESA");
  conv.DeletarCONSTRAINTS("SINDDISSIDIOEMPRESA", "FKSINDDISSIDIOEMPRESA");
  conv.DeletarPRIMARYKEY("SINDDISSIDIOEMPRESA");

  conv.Reconectar();
  conv.IncProgresso("Executando manutenção criando campo SINDDISSIDIOEMPRESA");
  conv.CriarCampo(
      "SINDDISSIDIOEMPRESA", {"CODIGOSINDDISSIDIOEMP", ftInteger, NotNull}, Posicao{1},
      "update SINDDISSIDIOEMPRESA set CODIGOSINDDISSIDIOEMP = CODIGOSINDDISSIDIO where CODIGOSINDDISSIDIOEMP is null");
  conv.DeletarCampo("SINDDISSIDIOEMPRESA", "CODIGOSINDDISSIDIO");

  conv.Reconectar();
  conv.IncProgresso("Executando manutenção criando Chaves Relacionado a tabela SINDDISSIDIOEMPRESA");
  conv.MudarPosicaoCampo("SINDDISSIDIOEMPRESA", "CODIGOEMPRESA", Posicao{1});
  conv.CriarPRIMARYKEY("SINDDISSIDIOEMPRESA", kChaveDoDissidioDaEmpresa);
  conv.CriarCampo(
      "FUNCSALARIO", kDissidioDaEmpresa, Posicao{16},
      "update FUNCSALARIO set CODIGOSINDDISSIDIOEMP = CODIGOSINDDISSIDIO where CODIGOSINDDISSIDIOEMP is null");
  conv.DeletarCampo("FUNCSALARIO", "CODIGOSINDDISSIDIO");

  // The old field had no foreign key, so it may name an agreement that does not cover the company. The release's own
  // rule carries no period's agreement over; the ones that the new key can take are kept.
  conv.Reconectar();
  conv.IncProgresso("Executando manutenção criando campo na tabela PERIODOCALCULO");
  conv.CriarCampo(
      "PERIODOCALCULO", kDissidioDaEmpresa, Posicao{19},
      "UPDATE PERIODOCALCULO SET CODIGOSINDDISSIDIOEMP = CODIGOSINDDISSIDIO"
      " WHERE EXISTS (SELECT 1 FROM SINDDISSIDIOEMPRESA E WHERE E.CODIGOEMPRESA = PERIODOCALCULO.CODIGOEMPRESA"
      " AND E.CODIGOSINDDISSIDIOEMP = PERIODOCALCULO.CODIGOSINDDISSIDIO)");
  conv.DeletarCampo("PERIODOCALCULO", "CODIGOSINDDISSIDIO");
}

// Not under the guard above, which is gone by now: a run that failed here would never be finished.
void ReferirDissidioDaEmpresa(TnDMConvBase& conv) {
  const auto referir = [&](std::string_view tabela, std::string_view nome) {
    conv.CriarCONSTRAINTS(tabela, nome, kChaveDoDissidioDaEmpresa, "SINDDISSIDIOEMPRESA", MesmosCampos, Cascade);
  };

  conv.IncProgresso("Criando campo CODIGOSINDDISSIDIO na tabela RESCISAO!");
  conv.CriarCampo("RESCISAO", kDissidioDaEmpresa, Posicao{79});
  conv.CriarCampo("RESCISAOSIMUL", kDissidioDaEmpresa, Posicao{79});

  conv.Reconectar();
  conv.IncProgresso("Criando campo FK relacionado na tabela SINDDISSIDIOEMPRESA");
  referir("FUNCSALARIO", "FKFUNCSALARIOSSINDDISSIDIOEMP");
  referir("RESCISAO", "FKRESCISAODISSIDIOEMP");
  referir("RESCISAOSIMUL", "FKRESCISAOSIMULDISSIDIOEMP");
  conv.CriarCONSTRAINTS("SINDDISSIDIOEMPRESA", "FKSINDDISSIDIOEMPRESA", "CODIGOSINDDISSIDIOEMP", "SINDDISSIDIO",
                        "CODIGOSINDDISSIDIO", Cascade);
  referir("PERIODOCALCULO", "FKPERIODOCALCULODISSIDIOEMP");
}

void LigarReajustesAoDissidio(TnDMConvBase& conv) {
  AdicionarCampos(conv, "REAJUSTESALCONF", "Criando Campo CODIGOSINDDISSIDIO na Tabela REAJUSTESALCONF",
                  {{{"CODIGOSINDDISSIDIO", ftInteger, NotNull}, Posicao{21}, 0}});
  conv.IncProgresso("Criando Chave Estrangeira FKREAJUSTESINDDISSIDIO na tabela REAJUSTESALCONF");
  conv.CriarCONSTRAINTS("REAJUSTESALCONF", "FKREAJUSTESINDDISSIDIO", "CODIGOSINDDISSIDIO", "SINDDISSIDIO", MesmosCampos,
                        Cascade, Restrict);
}

void RenomearDissidioZero(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Atualizando registro de tratamento interno da Tabela SINDDISSIDIO");
  TConvBlockCommand bloco;
  EmTransacao(conv, [&] {
    bloco.AddCommand(
        SqlUpdate("SINDDISSIDIO", {{"DESCRICAO", "Sem Cadastro de Dissídio"}}, {{"CODIGOSINDDISSIDIO", 0}}));
    bloco.ExecutarCommands();
  });
}

void CriarCampoDiaConsiderar(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando campo DIACONSIDERAR na tabela SINDDISSIDIO");
  conv.CriarCampo("SINDDISSIDIO", {"DIACONSIDERAR", ftInteger}, Posicao{15});
}

// Before the key changes, while union and date still identify one norm.
void CopiarDissidioDoNormativo(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando Campo CODIGOSINDDISSIDIO na Tabela NORMATIVODET...");
  conv.CriarCampo("NORMATIVODET", {"CODIGOSINDDISSIDIO", ftInteger, NotNull}, NoFim,
                  "UPDATE NORMATIVODET"
                  "    SET CODIGOSINDDISSIDIO = (SELECT SINDNORMATIVO.CODIGOSINDDISSIDIO"
                  "                              FROM SINDNORMATIVO"
                  "                             WHERE SINDNORMATIVO.CODIGOSIND  = NORMATIVODET.CODIGOSIND"
                  "                              AND  SINDNORMATIVO.DATAINICIAL = NORMATIVODET.DATAINICIAL)"
                  "  WHERE NORMATIVODET.CODIGOSINDDISSIDIO IS NULL ");
  conv.IncProgresso("Criando Campo CODIGOSINDDISSIDIO na Tabela HISTCALCULOMENSAL...");
  conv.CriarCampo("HISTCALCULOMENSAL", {"CODIGOSINDDISSIDIO", ftInteger}, Posicao{8},
                  "UPDATE HISTCALCULOMENSAL"
                  "    SET CODIGOSINDDISSIDIO = (SELECT SINDNORMATIVO.CODIGOSINDDISSIDIO"
                  "                              FROM SINDNORMATIVO"
                  "                             WHERE SINDNORMATIVO.CODIGOSIND  = HISTCALCULOMENSAL.CODIGOSIND"
                  "                               AND SINDNORMATIVO.DATAINICIAL = HISTCALCULOMENSAL.DATASINDNORMATIVO)"
                  "  WHERE HISTCALCULOMENSAL.CODIGOSINDDISSIDIO IS NULL"
                  "    AND HISTCALCULOMENSAL.CODIGOSIND IS NOT NULL"
                  "    AND HISTCALCULOMENSAL.DATASINDNORMATIVO IS NOT NULL ");
}

void IncluirDissidioNaChaveDoNormativo(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Excluindo FK FKNORMATIVODETSINDNORMATIVO...");
  conv.DeletarCONSTRAINTS("NORMATIVODET", "FKNORMATIVODETSINDNORMATIVO");
  conv.IncProgresso("Excluindo FK FKHISTCALCULOMENSALNORMATIVO...");
  conv.DeletarCONSTRAINTS("HISTCALCULOMENSAL", "FKHISTCALCULOMENSALNORMATIVO");

  for (const char* tabela : {"SINDNORMATIVO", "NORMATIVODET"}) {
    conv.Reconectar();
    conv.IncProgresso(Format("Excluindo PK PK%s", tabela));
    conv.DeletarPRIMARYKEY(tabela);
  }

  conv.Reconectar();
  conv.IncProgresso("Criando PK PKSINDNORMATIVO");
  conv.CriarPRIMARYKEY("SINDNORMATIVO", kChaveDoNormativo);
  conv.Reconectar();
  conv.IncProgresso("Criando PK PKNORMATIVODET");
  conv.CriarPRIMARYKEY("NORMATIVODET", "CODIGOSINDDISSIDIO, CODIGOSIND, DATAINICIAL, SEQ");

  conv.Reconectar();
  conv.IncProgresso("Criando FK FKNORMATIVODETSINDNORMATIVO...");
  conv.CriarCONSTRAINTS("NORMATIVODET", "FKNORMATIVODETSINDNORMATIVO", kChaveDoNormativo, "SINDNORMATIVO", MesmosCampos,
                        Cascade, Cascade);
  conv.IncProgresso("Criando FK FKHISTCALCULOMENSALNORMATIVO...");
  conv.CriarCONSTRAINTS("HISTCALCULOMENSAL", "FKHISTCALCULOMENSALNORMATIVO",
                        "CODIGOSINDDISSIDIO, CODIGOSIND, DATASINDNORMATIVO", "SINDNORMATIVO", kChaveDoNormativo,
                        Restrict, Restrict);
}

void CriarCampoDataAlteracao(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando campo DATAALTERACAO na tabela SINDDISSIDIO");
  conv.CriarCampo("SINDDISSIDIO", {"DATAALTERACAO", ftDate, NotNull}, Posicao{16},
                  "UPDATE SINDDISSIDIO SET DATAALTERACAO = DATAHOMOLOGACAO ");
}

}  // namespace

void ConverterDissidios(TnDMConvBase& conv) {
  GarantirDissidioNasNormas(conv);
  EstenderEventosAoCalculoDeDiferencas(conv);
  TrocarChaveDoDissidioDaEmpresa(conv);
  ReferirDissidioDaEmpresa(conv);
  LigarReajustesAoDissidio(conv);
  RenomearDissidioZero(conv);
  CriarCampoDiaConsiderar(conv);
  CopiarDissidioDoNormativo(conv);
  IncluirDissidioNaChaveDoNormativo(conv);
  CriarCampoDataAlteracao(conv);
}

}  // namespace hublo
