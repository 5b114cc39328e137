#include "conversion/shared/dados_sensiveis.h"
#include "dados_pessoais.h"
#include "grupos.h"

namespace hublo {
namespace {

void CriarContextos(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando Tabela DADOSENSIVELCONTEXTO...");
  CriarTabela(conv, "DADOSENSIVELCONTEXTO",
              {{"CODIGOCONTEXTO", ftSmallint, NotNull}, {"DESCRICAOCONTEXTO", ftString, 40}}, "CODIGOCONTEXTO");
  conv.IncProgresso("Inserindo dados tabela DADOSENSIVELCONTEXTO...");
  EmTransacao(conv, [&] {
    for (const auto& [contexto, descricao] : lgpd::kContextos) {
      conv.ExecutarSQL(Sql(" insert into DADOSENSIVELCONTEXTO (CODIGOCONTEXTO, DESCRICAOCONTEXTO)  values (%s, %s) ",
                           contexto, descricao),
                       {neKeyViolation});
    }
  });
}

void CriarHistorico(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando tabela HISTORICODADOPESSOAL..");
  CriarTabela(conv, "HISTORICODADOPESSOAL",
              {{"INSCRFEDERAL", ftString, 18, NotNull},
               {"DATAHORAHISTORICO", ftTimeStamp, NotNull},
               {"TIPOACAO", ftSmallint, NotNull},
               {"SEQ", ftSmallint, NotNull},
               {"DETALHE", ftString, 1000, NotNull}},
              "INSCRFEDERAL, DATAHORAHISTORICO, TIPOACAO, SEQ");
}

void InserirCampo(TnDMConvBase& conv, std::string_view tabela, const lgpd::CampoPessoal& campo) {
  const Variant opcao = campo.anonimizacao == lgpd::Nenhuma ? Variant() : Variant(campo.opcao);
  conv.ExecutarSQL(
      Sql("insert into CAMPODADOSENSIVEL(NOMETABELA, NOMECAMPO, TERCEIROSCOMACESSO, TIPO, TIPOANONIMIZACAO, TIPOFUNCAO, OPCAOFUNCAO) values(%s, %s, %s, %s, %s, %s, %s)",
          tabela, campo.nome, Null, campo.tipo, campo.anonimizacao, campo.funcao, opcao),
      {neKeyViolation});
}

void CriarCatalogo(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando tabela TABELADADOSENSIVEL..");
  CriarTabela(conv, "TABELADADOSENSIVEL", {{"NOMETABELA", ftString, 30, NotNull}, {"CAMPOCPF", ftString, 30}},
              "NOMETABELA");
  conv.IncProgresso("Criando tabela CAMPODADOSENSIVEL..");
  CriarTabela(conv, "CAMPODADOSENSIVEL",
              {{"NOMETABELA", ftString, 30, NotNull},
               {"NOMECAMPO", ftString, 30, NotNull},
               {"TERCEIROSCOMACESSO", ftString, 1000},
               {"TIPO", ftFixedChar, 1, NotNull},
               {"TIPOANONIMIZACAO", ftSmallint, NotNull},
               {"TIPOFUNCAO", ftSmallint, NotNull},
               {"OPCAOFUNCAO", ftString, 100}},
              "NOMETABELA, NOMECAMPO");
  conv.CriarCampo("CAMPODADOSENSIVEL", {"CODIGOCONTEXTO", ftSmallint}, Posicao{8});
  conv.CriarCONSTRAINTS("CAMPODADOSENSIVEL", "FKCAMPODADOSENSIVELCONTEXTO", "CODIGOCONTEXTO", "DADOSENSIVELCONTEXTO");
  conv.CriarCONSTRAINTS("CAMPODADOSENSIVEL", "FKTABELADADOSENSIVEL", "NOMETABELA", "TABELADADOSENSIVEL", MesmosCampos,
                        Cascade);

  const auto tabelas = lgpd::Tabelas();
  EmTransacao(conv, [&] {
    for (const auto& tabela : tabelas) {
      Inserir(conv, "TABELADADOSENSIVEL", {{"NOMETABELA", tabela.nome}, {"CAMPOCPF", TextoOuNulo(tabela.campoCpf)}});
    }
    for (const auto& tabela : tabelas) {
      for (const auto& campo : tabela.campos) InserirCampo(conv, tabela.nome, campo);
    }
  });
}

void CriarTerceiros(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando tabela TERCEIROSLGPD..");
  CriarTabela(conv, "TERCEIROSLGPD",
              {{"INSCRFEDERAL", ftString, 18, NotNull},
               {"TIPOINSCR", ftSmallint, NotNull},
               {"RAZAOSOCIAL", ftString, 300, NotNull},
               {"TIPO", ftFixedChar, 1, NotNull},
               {"ATIVO", ftFixedChar, 1, NotNull}},
              "INSCRFEDERAL");
}

void CriarBloqueios(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando tabela BLOQUEIOLGPD..");
  CriarTabela(conv, "BLOQUEIOLGPD",
              {{"CPF", ftString, 18, NotNull}, {"DATA", ftDate, NotNull}, {"USUARIO", ftSmallint, NotNull}}, "CPF");
}

void DarContextoAosCampos(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Atuializando valores ContextoDadoSensivel...");
  EmTransacao(conv, [&] {
    for (const auto& [contexto, tabela, campos] : lgpd::CamposComContexto()) {
      for (const std::string_view campo : campos) {
        conv.ExecutarSQL(
            Sql("update CAMPODADOSENSIVEL set CODIGOCONTEXTO = %s where NOMETABELA = %s and NOMECAMPO = %s ", contexto,
                tabela, campo));
      }
    }
  });
}

}  // namespace

void ConverterLgpd(TnDMConvBase& conv) {
  CriarContextos(conv);
  CriarHistorico(conv);
  CriarCatalogo(conv);
  CriarTerceiros(conv);
  CriarBloqueios(conv);
  DarContextoAosCampos(conv);
  DefinirOpcaoDoEnderecoDoEstab(conv);
}

}  // namespace hublo
