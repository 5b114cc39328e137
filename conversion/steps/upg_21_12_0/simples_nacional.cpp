#include <iterator>
#include "grupos.h"

namespace hublo {
namespace {

constexpr std::string_view kConfiguracao = "CODIGOCONFIGAUTOSNACIONAL";

/// A table of the automatic routine: the configuration's code, then `campos`.
void CriarTabelaDaRotina(TnDMConvBase& conv, std::string_view tabela, std::initializer_list<Campo> campos,
                         std::string_view chave = kConfiguracao) {
  constexpr Campo kCodigo[] = {{kConfiguracao, ftSmallint, NotNull}};
  conv.Reconectar();
  conv.IncProgresso(Format("Crianto tabela %s...", tabela));
  CriarTabela(conv, tabela, Campos(kCodigo, campos), chave);
}

void LigarAConfiguracao(TnDMConvBase& conv, std::string_view tabela, std::string_view nome) {
  conv.IncProgresso(Format("Crianto FK %s...", nome));
  conv.CriarCONSTRAINTS(tabela, nome, kConfiguracao, "CFGAUTOSNACIONAL");
}

/// The settings of one stage of the routine.
void CriarEtapa(TnDMConvBase& conv, std::string_view tabela, std::string_view chaveEstrangeira,
                std::initializer_list<Campo> campos) {
  CriarTabelaDaRotina(conv, tabela, campos);
  LigarAConfiguracao(conv, tabela, chaveEstrangeira);
}

void CriarRotinaAutomatica(TnDMConvBase& conv) {
  constexpr std::string_view kEmpresas = "CFGAUTOSNACIONALEMPRESA";

  CriarTabelaDaRotina(
      conv, "CFGAUTOSNACIONAL",
      {{"DESCRICAOCFGAUTOSNACIONAL", ftString, 100, NotNull}, {"ETAPASEXECUCAO", ftString, 200, NotNull}});

  CriarTabelaDaRotina(conv, kEmpresas, {{"CODIGOEMPRESA", ftSmallint, NotNull}},
                      "CODIGOCONFIGAUTOSNACIONAL, CODIGOEMPRESA");
  LigarAConfiguracao(conv, kEmpresas, "FKCFGAUTOSNACEMPCFGAUTOSNAC");
  conv.IncProgresso("Crianto FK FKCFGAUTOSNACEMPEMPRESA...");
  conv.CriarCONSTRAINTS(kEmpresas, "FKCFGAUTOSNACEMPEMPRESA", "CODIGOEMPRESA", "EMPRESA");
  conv.IncProgresso("Criando constraint unica da tabela CFGAUTOSNACIONALEMPRESA");
  conv.CriarCONSTRAINTSUnico("UNQCFGAUTOSNACIONALEMPRESA", kEmpresas, "CODIGOEMPRESA");

  CriarEtapa(conv, "CFGAUTOSNACIONALIMPORTAR", "FKCFGAUTOSNACIMPCFGAUTOSNAC",
             {{"IMPORTACOESEXECUCAO", ftString, 200, NotNull}});
  CriarEtapa(conv, "CFGAUTOSNACIONALTRANSMIT", "FKCFGAUTOSNACTRNCFGAUTOSNAC", {{"TIPOLOGIN", ftSmallint, NotNull}});
  CriarEtapa(conv, "CFGAUTOSNACIONALENVIAR", "FKCFGAUTOSNACENVCFGAUTOSNAC",
             {{"SALVARGERARDASAUTO", ftFixedChar, 1, NotNull}, {"PUBLICARDEMONSTRATIVOAUTO", ftFixedChar, 1, NotNull}});
  CriarEtapa(conv, "CFGAUTOSNACIONALGUARDAR", "FKCFGAUTOSNACGUARDACFGAUTOSNAC",
             {{"CAMINHOARQUIVO", ftString, 100, NotNull}});
}

void ReestruturarTabelasDoSimples(TnDMConvBase& conv) {
  constexpr Campo kEstab[] = {{"CODIGOEMPRESA", ftInteger, NotNull}, {"CODIGOESTAB", ftInteger, NotNull}};
  constexpr Campo kNovosCampos[] = {
      {"TIPOIMPOSTO", ftString, 1}, {"CODIGOOPERACAOFIS", ftFMTBcd, 10}, {"CODIGONCM", ftString, 12}};

  conv.Reconectar();
  conv.IncProgresso("Criando tabela TABSSIMPLESEMPRESA...");
  CriarTabela(conv, "TABSSIMPLESEMPRESA",
              Campos(kEstab, {{"CODIGO", ftInteger, NotNull}, {"DATAINICIAL", ftDate, NotNull}, {"DATAFINAL", ftDate}}),
              "CODIGOEMPRESA,CODIGOESTAB,CODIGO, DATAINICIAL");
  conv.IncProgresso("Criando CONSTRAINTS FKCODIGOTABSSIMPLES ...");
  conv.CriarCONSTRAINTS("TABSSIMPLESEMPRESA", "FKCODIGOTABSSIMPLES", "CODIGO", "TABSSIMPLES");

  conv.IncProgresso("Criando tabela TABSSIMPLESFIXO...");
  CriarTabela(
      conv, "TABSSIMPLESFIXO",
      Campos(kEstab,
             {{"ICMSFIXO", ftInteger}, {"VALORICMS", ftFloat}, {"ISSQNFIXO", ftInteger}, {"VALORISSQN", ftFloat}}),
      "CODIGOEMPRESA, CODIGOESTAB");

  for (const Campo& campo : kNovosCampos) {
    conv.IncProgresso(Format("Criar Campo %s tabela TABSSIMPLES...", campo.nome));
    conv.CriarCampo("TABSSIMPLES", campo);
  }
  conv.IncProgresso("Mudar Nome Campo DESCRICAO tabela TABSSIMPLES para DESCRICAOTAB...");
  conv.MudarNomeCampo("TABSSIMPLES", "DESCRICAO", "DESCRICAOTAB");
}

bool MesmoEstab(const Registro& a, const Registro& b) {
  const auto igual = [&](std::string_view campo) {
    return a.FieldByName(campo).AsInteger() == b.FieldByName(campo).AsInteger();
  };
  return igual("CODIGOEMPRESA") && igual("CODIGOESTAB");
}

Data VesperaDe(const Registro& opcao) {
  return std::chrono::sys_days(opcao.FieldByName("DATASSIMPLESFEDERAL").AsDate()) - std::chrono::days(1);
}

// An option names up to four tax tables, which hold until the establishment's next option.
void CriarPeriodosDasTabelas(TnDMConvBase& conv) {
  constexpr Data kEmAberto = 2199y / 12 / 31;

  conv.Reconectar();
  conv.IncProgresso("Criando Dados de relacionamento TABSSIMPLES e TABSSIMPLESEMPRESA...");
  EmTransacao(conv, [&] {
    conv.ExecutarSQL("DELETE FROM TABSSIMPLESEMPRESA");
    const auto opcoes = ExecutarSQL(
        "SELECT CODIGOEMPRESA, DATASSIMPLESFEDERAL, CODIGOESTAB, CODTABSSREDICMS, CODTABSSMAJICMS, CODTABSSMAJISSQN, CODTABSSREDISSQN"
        " FROM OPCAOSSIMPLESFEDERALRED ORDER BY CODIGOEMPRESA, CODIGOESTAB, DATASSIMPLESFEDERAL");
    for (auto opcao = opcoes.begin(); opcao != opcoes.end(); ++opcao) {
      const auto seguinte = std::next(opcao);
      const Data fim = seguinte != opcoes.end() && MesmoEstab(*opcao, *seguinte) ? VesperaDe(*seguinte) : kEmAberto;
      for (const char* campo : {"CODTABSSREDICMS", "CODTABSSMAJICMS", "CODTABSSMAJISSQN", "CODTABSSREDISSQN"}) {
        const Variant& tabela = opcao->FieldByName(campo);
        if (tabela.AsString().empty()) continue;
        conv.ExecutarSQL(
            Sql("INSERT INTO TABSSIMPLESEMPRESA (CODIGOEMPRESA, CODIGOESTAB, CODIGO, DATAINICIAL, DATAFINAL) VALUES (%s, %s, %s, %s, %s)",
                opcao->FieldByName("CODIGOEMPRESA"), opcao->FieldByName("CODIGOESTAB"), tabela.AsInteger(),
                opcao->FieldByName("DATASSIMPLESFEDERAL").AsDate(), fim),
            {neKeyViolation});
      }
    }
  });
}

void CriarCampoCompensaRetencao(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando o campo COMPENSARREDUCAO na tabela EFDF100DEMAISDOC...");
  conv.CriarCampo("EFDF100DEMAISDOC", {"COMPENSARETENCAO", ftFixedChar, 1}, Posicao{7});
}

// Only its description tells which tax a table is for. It is searched here, since some servers' LIKE ignores case.
void AtualizarTipoImposto(TnDMConvBase& conv) {
  constexpr std::string_view kIcms = "1";
  constexpr std::string_view kIss = "2";

  conv.Reconectar();
  conv.IncProgresso("Atualizando TIPOIMPOSTO na Tabela TABSSIMPLES...");
  EmTransacao(conv, [&] {
    TConvBlockCommand bloco;
    for (const auto& tabela : ExecutarSQL("select CODIGO, DESCRICAOTAB, TIPO, ANOBASE from TABSSIMPLES")) {
      const std::string descricao = tabela.FieldByName("DESCRICAOTAB").AsString();
      const auto cita = [&](std::string_view imposto) { return descricao.find(imposto) != std::string::npos; };
      if (!cita("ICMS") && !cita("ISS")) continue;
      bloco.AddCommand(Sql("UPDATE  TABSSIMPLES SET TIPOIMPOSTO = %s WHERE CODIGO = %s", cita("ICMS") ? kIcms : kIss,
                           tabela.FieldByName("CODIGO")));
    }
    bloco.ExecutarCommands();
  });
}

void CriarEtapaDeAuditoria(TnDMConvBase& conv) {
  CriarEtapa(conv, "CFGAUTOSNACIONALAUDITORIA", "FKCFGAUTOSNACAUDITCFGAUTOSNAC",
             {{"AUDITORIASEXECUCAO", ftString, 200, NotNull}});
}

}  // namespace

void ConverterSimplesNacional(TnDMConvBase& conv) {
  CriarRotinaAutomatica(conv);
  ReestruturarTabelasDoSimples(conv);
  CriarPeriodosDasTabelas(conv);
  CriarCampoCompensaRetencao(conv);
  AtualizarTipoImposto(conv);
  CriarEtapaDeAuditoria(conv);
}

}  // namespace hublo
