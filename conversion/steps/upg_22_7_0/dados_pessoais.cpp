#include "dados_pessoais.h"

namespace hublo::lgpd {

std::vector<TabelaPessoal> Tabelas() {
  constexpr std::string_view SemCpf{};

  // clang-format off
  return {
      {"EMPRESA", SemCpf, {
          {"NOMEEMPRESA", Tipo1, PorExpressao, "'Empresa '||CODIGOEMPRESA"}, {"LOGOTIPOEMPRESA"}, {"MARCADAGUAEMPRESA"}}},
      {"ESTAB", "INSCRFEDERAL", {
          {"NOMEESTAB", Tipo1, PorExpressao, "'Estabelecimento '||CODIGOESTAB"},
          {"NOMEESTABCOMPLETO", Tipo1, PorExpressao, "'Nome Completo '||CODIGOESTAB"},
          {"NOMEFANTASIA", Tipo1, PorExpressao, "'Nome Fantasia '||CODIGOESTAB"},
          {"APELIDOESTAB", Tipo1, PorExpressao, "'Estab '||CODIGOESTAB"},
          {"CEPENDERESTAB", Tipo1, PorValorFixo, "", Funcao1}, {"ENDERECOESTAB", Tipo1, PorValorFixo, ""},
          {"NUMENDERESTAB", Tipo1, PorValorFixo, "0"}, {"COMPLENDERESTAB"}, {"BAIRROENDERESTAB"}, {"DATAALTERENDER"},
          {"DDDFONE"}, {"NUMEROFONE"}, {"DDDFAX"}, {"NUMEROFAX"}, {"CAIXAPOSTAL"}, {"SIGLAESTADOCXP"},
          {"CEPCAIXAPOSTAL"}, {"EMAIL"}, {"PAGINAINTERNET"}, {"INSCRCAEPF"}, {"NOMEAUDITOR"}, {"CVMAUDITOR"},
          {"INSCRFEDERALAUDITOR"}, {"CERTIFICADO"}, {"CPFRESPCNO", Tipo1, PorValorFixo, "000.000.000-00"},
          {"INSCRFEDERAL", Tipo1, PorExpressao, "TIPOINSCR", Funcao2},
          {"INSCRFEDERALPRODRURAL", Tipo1, PorValorFixo, "00.000.000/0000-00"},
          {"NUMEROREGIST", Tipo1, PorValorFixo, "00000000000"}}},
      {"SOCIO", "INSCRFEDERAL", {
          {"NOMESOCIO", Tipo1, PorExpressao, "'Sócio '||CODIGOSOCIO"},
          {"INSCRFEDERAL", Tipo1, PorExpressao, "TIPOINSCR", Funcao2},
          {"CEPENDERSOCIO", Tipo1, PorValorFixo, "", Funcao1}, {"ENDERECOSOCIO", Tipo1, PorValorFixo, "Rua endereço"},
          {"NUMENDERSOCIO", Tipo1, PorValorFixo, "0"}, {"COMPLENDERSOCIO"},
          {"BAIRROENDERSOCIO", Tipo1, PorValorFixo, "Bairro"}, {"DDDFONE", Tipo1, PorValorFixo, "00"},
          {"NUMEROFONE", Tipo1, PorValorFixo, "000000"}, {"DDDFAX"}, {"NUMEROFAX"}, {"DDDCELULAR", Tipo0},
          {"NUMEROCELULAR", Tipo0}, {"EMAIL"}, {"DESCRCARGO", Tipo1, PorValorFixo, "Cargo"}, {"NUMEROINSCRINSS"},
          {"PISSOCIO"}, {"NUMERORG", Tipo0}, {"CODIGOORGAOEMISSORRG", Tipo0}, {"SIGLAESTADORG", Tipo0},
          {"DATARG", Tipo0}, {"TITULOELEITORNUMERO", Tipo0, PorValorFixo, "0000000000/00"},
          {"TITULOELEITORZONA", Tipo0}, {"TITULOELEITORSECAO", Tipo0}, {"DATANASC", Tipo0}, {"SIGLAESTADONASC", Tipo0},
          {"CODIGOMUNICNASC", Tipo0}, {"FORMACAO"}, {"REGIMECASAMENTO"}, {"NOMEREPRESLEGAL"},
          {"CPFRESPRESLEGAL", Tipo1, PorValorFixo, "000.000.000-00"}, {"NOMEMAE"}, {"INSCRFEDERALMAE"}, {"DATANASCMAE"},
          {"NOMEPAI"}, {"INSCRFEDERALPAI"}, {"DATANASCPAI"}}},
      {"PROCURADOR", "INSCRFEDERAL", {
          {"NOMEPROCURADOR", Tipo0, PorExpressao, "'Procurador '||CODIGOPROCURADOR"},
          {"INSCRFEDERAL", Tipo0, PorExpressao, "TIPOINSCR", Funcao2}, {"EMAIL", Tipo0}, {"DDDFONE", Tipo0},
          {"NUMEROFONE", Tipo0}}},
      {"CONTADOR", "INSCRFEDERAL", {
          {"NOMECONT", Tipo1, PorExpressao, "'Contador '||CODIGOCONT"},
          {"CEPENDERCONT", Tipo1, PorValorFixo, "", Funcao1}, {"ENDERECOCONT", Tipo1, PorValorFixo, "Endereco"},
          {"NUMENDERCONT", Tipo1, PorValorFixo, "0"}, {"COMPLENDERCONT"},
          {"BAIRROENDERCONT", Tipo1, PorValorFixo, "Bairro"}, {"DDDFONE", Tipo1, PorValorFixo, "00"},
          {"NUMEROFONE", Tipo1, PorValorFixo, "000000000"}, {"RAMAL"}, {"DDDFAX"}, {"DDDCELULAR"}, {"NUMEROCELULAR"},
          {"NUMEROFAX"}, {"INSCRFEDERAL", Tipo1, PorExpressao, "TIPOINSCR", Funcao2}, {"NUMERORG"}, {"ORGAOEMISSORRG"},
          {"SIGLAESTADORG"}, {"DATARG"}, {"TITULOPROFIS", Tipo1, PorValorFixo, "Título"}, {"QUALIFICACAO"},
          {"NUMSEQCRC"}, {"DTCRC"}, {"USUARIOSAT"}, {"SENHASAT"}, {"INSCRMUNIC"}, {"EMAIL"}, {"DATANASC"},
          {"PAGINAINTERNET"}, {"ASSINATURA"}}},
      {"ESTABHISTORICO", "INSCRFEDERAL", {
          {"NOMEESTABCOMPLETO", Tipo1, PorExpressao, "'Estabelecimento '||CODIGOESTAB"}, {"NOMEFANTASIA"},
          {"INSCRFEDERAL", Tipo1, PorExpressao, "TIPOINSCR", Funcao2}, {"NUMENDERESTAB", Tipo1, PorValorFixo, "0"},
          {"COMPLENDERESTAB"}, {"BAIRROENDERESTAB"}, {"CEPENDERESTAB", Tipo1, PorValorFixo, "", Funcao1},
          {"INSCRESTAD"}, {"NUMEROREGIST"}}},
      {"PARTICIPANTE", "INSCRFEDERAL", {
          {"NOME", Tipo1, PorExpressao, "'Participante '||CODIGOPART"},
          {"INSCRFEDERAL", Tipo1, PorValorFixo, "000.000.000-00"}, {"INSCRESTAD", Tipo1, PorValorFixo, "000.000.000"},
          {"INSCRESTADSUBST", Tipo1, PorValorFixo, "000.000.000"}, {"INSCRMUNIC", Tipo1, PorValorFixo, "00000000"},
          {"SUFRAMA"}, {"PISPASEP"}}},
      {"TESTEMUNHA", "CPFTESTEMUNHA", {
          {"NOMETESTEMUNHA", Tipo1, PorExpressao, "'Testemunha '||CODIGOTESTEMUNHA"},
          {"CPFTESTEMUNHA", Tipo1, PorValorFixo, "000.000.000-00"}, {"NUMERORG"}, {"ORGAOEMISSORRG"}, {"SIGLAESTADORG"}}},
      {"PESSOA", "INSCRFEDERAL", {
          {"NOMEPESSOA", Tipo1, PorExpressao, "'Pessoa '||CODIGOPESSOA"},
          {"INSCRFEDERAL", Tipo1, PorExpressao, "TIPOINSCR", Funcao3},
          {"SEQUENCIA", Tipo1, PorExpressao, "CODIGOPESSOA"}, {"SUFRAMA"}, {"DATANASC"},
          {"CEPENDERPESSOA", Tipo1, PorValorFixo, "00.000-000"}, {"LOGRADPESSOA"}, {"ENDERECOPESSOA"},
          {"NUMENDERPESSOA"}, {"COMPLENDERPESSOA"}, {"BAIRROENDERPESSOA"}, {"DDDFONE"}, {"NUMEROFONE"}, {"EMAIL"},
          {"PAGINAINTERNET"}, {"INSCRPROD", Tipo1, PorValorFixo, "000/0000000"},
          {"INSCRESTAD", Tipo1, PorValorFixo, "000/0000000"}, {"INSCRMUNIC", Tipo1, PorValorFixo, "00000000"}}},
      {"PENSAOJUD", "CPFBENEF", {
          {"NOMEBENEF", Tipo1, PorExpressao, "'Beneficiario '||CODIGOBENEF"}, {"ENDERBENEF"}, {"NUMEROENDER"},
          {"COMPLENDER"}, {"BAIRROBENEF"}, {"SIGLAESTADO"}, {"CODIGOMUNIC"}, {"CEPBENEF"}, {"DDDFONE"}, {"NUMEROFONE"},
          {"RAMALFONE"}, {"ENDERELETR"}, {"CPFBENEF"}, {"DATANASC"}}},
      {"FUNCPESSOA", "CPFFUNC", {
          {"NOMEFUNC", Tipo1, PorExpressao, "'Nome Pessoa '||CODIGOFUNCPESSOA"},
          {"NOMESOCIAL", Tipo1, PorExpressao, "'Nome Social Pessoa'||CODIGOFUNCPESSOA"},
          {"CPFFUNC", Tipo1, PorValorFixo, "000.000.000-00"}, {"PISFUNC"}, {"FOTOFUNC", Tipo0}, {"APELIDOFUNC", Tipo0},
          {"CEPFUNC", Tipo1, PorValorFixo, "00.000-000"}, {"ENDERFUNC", Tipo1, PorValorFixo, "Endereço"},
          {"NUMEROENDER", Tipo1, PorValorFixo, "0"}, {"COMPLENDER"}, {"BAIRROFUNC", Tipo1, PorValorFixo, "Bairro"},
          {"CODIGOPOSTAL"}, {"DDDFONE", Tipo0}, {"NUMEROFONE", Tipo0}, {"RAMALFONE", Tipo0}, {"DDDCELULAR", Tipo0},
          {"NUMEROCELULAR", Tipo0}, {"ENDERELETR", Tipo0}, {"RACACOR", Tipo1, PorValorFixo, "9"}, {"DEFOBS"},
          {"PAISORIGEM"}, {"DATANATURAL"}, {"CARTRNE", Tipo0}, {"CODIGOORGAOEMISSORRNE", Tipo0},
          {"EXPEDICAORNE", Tipo0}, {"VALIDRNE", Tipo0}, {"NUMERORG", Tipo0, PorValorFixo, "000.000.000"},
          {"COMPLRG", Tipo0}, {"EMISSRG", Tipo0}, {"TITELEIT", Tipo0}, {"ZONATITELEIT", Tipo0},
          {"SECAOTITELEIT", Tipo0}, {"CNHFUNC", Tipo0}, {"CATEGCNH", Tipo0}, {"EXPEDICAOCNH", Tipo0},
          {"VALIDCNH", Tipo0}, {"CODIGOORGAOEMISSORCNH", Tipo0}, {"UFCNH", Tipo0}, {"CARTRESERV", Tipo0},
          {"CATEGCARTRESERV", Tipo0}, {"CODIGOCONSELHO", Tipo0}, {"NUMEROREGIST", Tipo0}, {"DATAREGIST", Tipo0},
          {"VALIDADEREGIST", Tipo0}, {"NUMEROCNS", Tipo0}, {"CERTCIVILTIPO", Tipo0}, {"CERTCIVILEMISSAO", Tipo0},
          {"CERTCIVILTERMO", Tipo0}, {"CERTCIVILLIVRO", Tipo0}, {"CERTCIVILFOLHA", Tipo0}, {"CERTCIVILCARTORIO", Tipo0},
          {"CERTCIVILSIGLAESTADO", Tipo0}, {"CERTCIVILMUNIC", Tipo0}, {"CODIGOORGAOEMISSORPASPORT", Tipo0},
          {"PASSAPNUMERO", Tipo0}, {"PASSAPSIGLAESTADO", Tipo0}, {"PASSAPEMISSAO", Tipo0}, {"PASSAPVALIDADE", Tipo0},
          {"PASSAPPAISEMISSAO", Tipo0}, {"CODIGOORGAOEMISSORRIC", Tipo0}, {"RICNUMERO", Tipo0},
          {"RICSIGLAESTADO", Tipo0}, {"RICMUNIC", Tipo0}, {"RICDATAEXPED", Tipo0}, {"OBSERV", Tipo0},
          {"PRIMHABCNH", Tipo0}}},
      {"FUNCANOTACAO", SemCpf, {
          {"OBSERV", Tipo1, PorValorFixo, "Observação"}}},
      {"FUNCCONTRATOPRE", SemCpf, {
          {"NOMEFUNC", Tipo1, PorExpressao, "'Funcionário'"}}},
      {"FUNCCONTRATO", SemCpf, {
          {"CATEGORIG"}, {"CNPJORIGEM"}, {"DATAADMORIG"}, {"MATRICORIG"}, {"CODIGOBANCO", Tipo0},
          {"NUMEROAGENCIA", Tipo0}, {"DIGITOCONTA", Tipo0}}},
      {"FUNCCOMPL", SemCpf, {
          {"GRUPOSANGUINEO", Tipo0}, {"FATORRHSANG", Tipo0}, {"FONERESID", Tipo0}, {"FONECELULAR", Tipo0},
          {"FONERECADO1", Tipo0}, {"CONTATORECADO1", Tipo0}, {"FONERECADO2", Tipo0}, {"CONTATORECADO2", Tipo0},
          {"NUMEROCONVENIO", Tipo0}}},
      {"TERCEIRO", "CPFTERC", {
          {"NOMETERC", Tipo1, PorExpressao, "'Terceiro '||CODIGOTERC"}, {"CPFTERC"}, {"APELIDOTERC"}, {"PISTERC"},
          {"DATANASC"}, {"FOTOTERC"}, {"CEPTERC"}, {"ENDERTERC"}, {"NUMEROENDER"}, {"COMPLENDER"}, {"ENDERELETR"},
          {"BAIRROTERC"}, {"SIGLAESTADO"}, {"CODIGOMUNIC"}, {"NUMERORG"}, {"ORGEMISRG"}, {"SIGLAESTADORG"}, {"EMISSRG"},
          {"NUMEROIDENTFISCAL"}, {"DDDFONE"}, {"NUMEROFONE"}, {"RAMALFONE"}, {"CARTRNE"}, {"NUMEROCTPS"},
          {"SIGLAESTADOCTPS"}, {"EXPEDCTPS"}, {"SERIECTPS"}, {"TITELEIT"}, {"ZONATITELEIT"}, {"SECAOTITELEIT"},
          {"CNHTERC"}, {"CATEGCNH"}, {"VALIDCNH"}, {"CARTRESERV"}, {"CATEGCARTRESERV"}, {"NUMEROINSCRINSS"},
          {"NUMEROREGIST"}, {"DATAREGIST"}}},
      {"TERCEIROBANCO", SemCpf, {
          {"CODIGOBANCO"}, {"NUMEROAGENCIA"}, {"NUMEROCONTA"}, {"DIGITOCONTA"}}},
      {"PENSAOJUDTERC", "CPFBENEF", {
          {"NOMEBENEF", Tipo1, PorExpressao, "'Beneficiário '||CODIGOBENEF"}, {"CPFBENEF"}, {"CODIGOTIPOLOGRAD"},
          {"ENDERBENEF"}, {"COMPLENDER"}, {"NUMEROENDER"}, {"BAIRROBENEF"}, {"SIGLAESTADO"}, {"CODIGOMUNIC"},
          {"CEPBENEF"}, {"DDDFONE"}, {"NUMEROFONE"}, {"RAMALFONE"}, {"CODIGOBANCO"}, {"NUMEROAGENCIA"}, {"NUMEROCONTA"},
          {"DIGITOCONTA"}, {"ENDERELETR"}}},
      {"DEPENDENTE", "CPFDEPEND", {
          {"NOMEDEPEND", Tipo1, PorExpressao, "'Dependente '||CODIGODEPEND"}, {"CPFDEPEND"}, {"INCAPAZTRABALHAR"},
          {"CARTORIO"}, {"LIVROREG"}, {"NUMEROREG"}, {"FOLHALIVROREG"}, {"NUMDECLARNASCVIVO"},
          {"NUMEROCONVENIO", Tipo0}}},
      {"EXPLORACAOMEDIANTECONTRATO", "CPFCONTRAPARTE", {
          {"CPFCONTRAPARTE"}, {"NOMECONTRAPARTE", Tipo1, PorExpressao, "'Contraparte '||CODIGOIMOVEL"}}},
      {"USUARIO", SemCpf, {
          {"NOMEUSUARIO", Tipo0, PorExpressao, "'Usuario'||CODIGOUSUARIO"},
          {"NOMEUSUARIOCOMPL", Tipo0, PorExpressao, "'NomeCompleto'||CODIGOUSUARIO"}, {"EMAILUSUARIO", Tipo0},
          {"FOTOUSUARIO", Tipo0}, {"EDOCAUTH", Tipo0}}},
  };
  // clang-format on
}

std::vector<CamposDoContexto> CamposComContexto() {
  return {
      {CertidaoCivil,
       "FUNCPESSOA",
       {"CERTCIVILCARTORIO", "CERTCIVILEMISSAO", "CERTCIVILFOLHA", "CERTCIVILLIVRO", "CERTCIVILMUNIC",
        "CERTCIVILSIGLAESTADO", "CERTCIVILTERMO", "CERTCIVILTIPO"}},
      {Cnh,
       "FUNCPESSOA",
       {"CNHFUNC", "CODIGOORGAOEMISSORCNH", "CATEGCNH", "EXPEDICAOCNH", "VALIDCNH", "UFCNH", "PRIMHABCNH"}},
      {Cnh, "TERCEIRO", {"CATEGCNH", "VALIDCNH"}},
      {Passaporte,
       "FUNCPESSOA",
       {"CODIGOORGAOEMISSORPASPORT", "PASSAPEMISSAO", "PASSAPNUMERO", "PASSAPPAISEMISSAO", "PASSAPSIGLAESTADO",
        "PASSAPVALIDADE"}},
      {TituloEleitor, "FUNCPESSOA", {"SECAOTITELEIT", "TITELEIT", "ZONATITELEIT"}},
      {TituloEleitor, "TERCEIRO", {"SECAOTITELEIT", "TITELEIT", "ZONATITELEIT"}},
      {TituloEleitor, "SOCIO", {"TITULOELEITORSECAO", "TITULOELEITORNUMERO", "TITULOELEITORZONA"}},
      {Ric, "FUNCPESSOA", {"CODIGOORGAOEMISSORRIC", "RICDATAEXPED", "RICMUNIC", "RICNUMERO", "RICSIGLAESTADO"}},
      {Rne, "FUNCPESSOA", {"CARTRNE", "CODIGOORGAOEMISSORRNE", "EXPEDICAORNE", "VALIDRNE"}},
      {Reservista, "FUNCPESSOA", {"CARTRESERV", "CATEGCARTRESERV"}},
      {Reservista, "TERCEIRO", {"CARTRESERV", "CATEGCARTRESERV"}},
      {ConselhoProfissional, "FUNCPESSOA", {"CODIGOCONSELHO", "NUMEROREGIST", "VALIDADEREGIST", "DATAREGIST"}},
      {ConselhoProfissional, "TERCEIRO", {"DATAREGIST", "NUMEROREGIST"}},
      {Celular, "FUNCPESSOA", {"DDDCELULAR", "NUMEROCELULAR"}},
      {Celular, "CONTADOR", {"DDDCELULAR", "NUMEROCELULAR"}},
      {Celular, "SOCIO", {"DDDCELULAR", "NUMEROCELULAR"}},
      {Fone, "FUNCPESSOA", {"DDDFONE", "NUMEROFONE", "RAMALFONE"}},
      {Fone, "CONTADOR", {"DDDFONE", "NUMEROFONE"}},
      {Fone, "ESTAB", {"DDDFONE", "NUMEROFONE"}},
      {Fone, "PENSAOJUD", {"DDDFONE", "NUMEROFONE", "RAMALFONE"}},
      {Fone, "PENSAOJUDTERC", {"DDDFONE", "NUMEROFONE", "RAMALFONE"}},
      {Fone, "PESSOA", {"DDDFONE", "NUMEROFONE"}},
      {Fone, "PROCURADOR", {"DDDFONE", "NUMEROFONE"}},
      {Fone, "SOCIO", {"DDDFONE", "NUMEROFONE"}},
      {Fone, "TERCEIRO", {"DDDFONE", "NUMEROFONE", "RAMALFONE"}},
      {Rg, "FUNCPESSOA", {"COMPLRG", "EMISSRG", "NUMERORG"}},
      {Rg, "CONTADOR", {"NUMERORG", "SIGLAESTADORG"}},
      {Rg, "SOCIO", {"CODIGOORGAOEMISSORRG", "NUMERORG", "SIGLAESTADORG"}},
      {Rg, "TERCEIRO", {"EMISSRG", "NUMERORG", "SIGLAESTADORG"}},
      {Rg, "TESTEMUNHA", {"NUMERORG", "SIGLAESTADORG"}},
      {Conta, "FUNCCONTRATO", {"CODIGOBANCO", "DIGITOCONTA", "NUMEROAGENCIA"}},
      {Conta, "PENSAOJUDTERC", {"CODIGOBANCO", "DIGITOCONTA", "NUMEROAGENCIA"}},
      {Conta, "TERCEIROBANCO", {"CODIGOBANCO", "DIGITOCONTA", "NUMEROAGENCIA"}},
  };
}

}  // namespace hublo::lgpd
