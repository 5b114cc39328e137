// What the income-tax events of EFD-Reinf report: payments by their nature, and the lawsuits that suspend a
// withholding.

#include "conversion/shared/anunciadas.h"
#include "conversion/shared/chaves_usuais.h"
#include "grupos.h"

namespace hublo {
namespace {

constexpr Campo kEmpresa{"CODIGOEMPRESA", ftSmallint, NotNull};
constexpr Campo kEstab{"CODIGOESTAB", ftSmallint, NotNull};
constexpr Campo kProcesso{"CODIGOPROCESSOJUDADM", ftInteger, NotNull};
constexpr Campo kSuspensao{"CODIGOINDICSUSP", ftInteger};
constexpr Campo kBase{"BASECALCULO", ftFMTBcd, 14, 2, NotNull};
constexpr Campo kImpostoSuspenso{"VALORIMPOSTO", ftFMTBcd, 14, 2, NotNull};

constexpr Campo kNaoIdentificado[] = {kEmpresa, kEstab, {"CODIGOPAGAMENTOBENEFNAOIDENT", ftInteger, NotNull}};
constexpr std::string_view kChaveDoNaoIdentificado = "CODIGOEMPRESA, CODIGOESTAB, CODIGOPAGAMENTOBENEFNAOIDENT";
constexpr Campo kOutroRendimento[] = {kEmpresa, kEstab, {"CODIGOOUTRORENDIMENTOPAGO", ftInteger, NotNull}};
constexpr std::string_view kChaveDoOutroRendimento = "CODIGOEMPRESA, CODIGOESTAB, CODIGOOUTRORENDIMENTOPAGO";

constexpr ChaveEstrangeira AoEstabelecimento(std::string_view nome) {
  return {nome, kChaveDoEstab, "CFGESTABFIS"};
}

constexpr ChaveEstrangeira ANatureza(std::string_view nome) {
  return {nome, "CODIGONATUREZARENDIMENTO", "NATUREZARENDIMENTO"};
}

constexpr ChaveEstrangeira AoProcesso(std::string_view nome) {
  return {nome, "CODIGOEMPRESA, CODIGOPROCESSOJUDADM", "PROCESSOJUDADM"};
}

constexpr ChaveEstrangeira ASuspensao(std::string_view nome) {
  return {nome, "CODIGOEMPRESA, CODIGOPROCESSOJUDADM, CODIGOINDICSUSP", "PROCESSOJUDADMINDICSUSP"};
}

constexpr ChaveEstrangeira AoOutroRendimento(std::string_view nome) {
  return {nome, kChaveDoOutroRendimento, "OUTRORENDIMENTOPAGO", MesmosCampos, Cascade};
}

void CriarEntidadesLigadas(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando tabela ENTIDADELIGADA...");
  CriarTabela(conv, "ENTIDADELIGADA",
              {{"CODIGOEMPRESA", ftSmallint, NotNull},
               {"CODIGOENTIDADELIGADA", ftInteger, NotNull},
               {"CODIGOESTAB", ftSmallint, NotNull},
               {"TIPO", ftSmallint, NotNull},
               {"DATAINICIALVAL", ftDate, NotNull},
               {"DATAFINALVAL", ftDate},
               {"TIPOALTERACAOESOCIAL", ftSmallint}},
              "CODIGOEMPRESA, CODIGOENTIDADELIGADA");
  CriarChavesEstrangeiras(conv, "ENTIDADELIGADA", kCriandoFK, {{"FKENTIDADELIGADAESTAB", kChaveDoEstab, "ESTAB"}});
}

void CriarCatalogoDeNaturezas(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando tabela GRUPONATUREZARENDIMENTO...");
  CriarTabela(conv, "GRUPONATUREZARENDIMENTO",
              {{"CODIGOGRUPONATUREZARENDIMENTO", ftSmallint, NotNull}, {"DESCRICAO", ftString, 500, NotNull}},
              "CODIGOGRUPONATUREZARENDIMENTO");
  conv.Reconectar();
  conv.IncProgresso("Criando tabela NATUREZARENDIMENTO...");
  CriarTabela(conv, "NATUREZARENDIMENTO",
              {{"CODIGONATUREZARENDIMENTO", ftInteger, NotNull},
               {"DESCRICAO", ftString, 1000, NotNull},
               {"CODIGOGRUPONATUREZARENDIMENTO", ftSmallint, NotNull}},
              "CODIGONATUREZARENDIMENTO");
  CriarChavesEstrangeiras(conv, "NATUREZARENDIMENTO", kCriandoFK,
                          {{"FKNATUREZARENDIMENTOGRUPO", "CODIGOGRUPONATUREZARENDIMENTO", "GRUPONATUREZARENDIMENTO"}});
}

void AmpliarRetencoesDasEntradas(TnDMConvBase& conv) {
  CriarCampoDaNatureza(conv, "LCTOFISENTRETIDO", Posicao{57}, "FKLCTOFISENTRETIDONATUREZAREND");
  conv.Reconectar();
  conv.IncProgresso("Criando tabela LCTOFISENTRETIDOPROCJUDADM...");
  CriarTabela(conv, "LCTOFISENTRETIDOPROCJUDADM",
              {kEmpresa,
               {"CHAVELCTOFISENTRETIDO", ftFMTBcd, 10, NotNull},
               {"TIPORETENCAO", ftSmallint, NotNull},
               kProcesso,
               kSuspensao,
               kBase,
               kImpostoSuspenso},
              "CODIGOEMPRESA, CHAVELCTOFISENTRETIDO, TIPORETENCAO, CODIGOPROCESSOJUDADM");
  CriarChavesEstrangeiras(conv, "LCTOFISENTRETIDOPROCJUDADM", kCriandoFK,
                          {AoProcesso("FKLCTOFISENTRETPROCJUDADM"),
                           ASuspensao("FKLCTOFISENTRETPROCJUDADMIND"),
                           {"FKLCTOFISENTRETPROCJUDADMLCTO", "CODIGOEMPRESA, CHAVELCTOFISENTRETIDO", "LCTOFISENTRETIDO",
                            MesmosCampos, Cascade}});
}

void AmpliarRetencoesDasSaidas(TnDMConvBase& conv) {
  CriarCampoDaNatureza(conv, "LCTOFISSAIRETIDO", Posicao{52}, "FKLCTOFISSAIRETIDONATUREZAREND");
  conv.Reconectar();
  conv.IncProgresso("Criando tabela LCTOFISSAIRETIDOPROCJUDADM...");
  CriarTabela(conv, "LCTOFISSAIRETIDOPROCJUDADM",
              {kEmpresa, {"CHAVELCTOFISSAI", ftFMTBcd, 10, NotNull}, kProcesso, kSuspensao, kBase, kImpostoSuspenso},
              "CODIGOEMPRESA, CHAVELCTOFISSAI, CODIGOPROCESSOJUDADM");
  CriarChavesEstrangeiras(
      conv, "LCTOFISSAIRETIDOPROCJUDADM", kCriandoFK,
      {AoProcesso("FKLCTOFISSAIRETPROCJUDADM"),
       ASuspensao("FKLCTOFISSAIRETPROCJUDADMIND"),
       {"FKLCTOFISSAIRETPROCJUDADMLCTO", "CODIGOEMPRESA, CHAVELCTOFISSAI", "LCTOFISSAIRETIDO", MesmosCampos, Cascade}});
}

void CriarPessoasNoExterior(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando tabela PESSOAEXTERIOR...");
  CriarTabela(conv, "PESSOAEXTERIOR",
              {{"CODIGOPESSOAEXTERIOR", ftInteger, NotNull},
               {"NOMEPESSOA", ftString, 50, NotNull},
               {"TIPOINSCR", ftSmallint, NotNull},
               {"INSCRFEDERAL", ftString, 18, NotNull},
               {"CODIGORELACFONTEPAGADORA", ftSmallint},
               {"INDICATIVONIF", ftSmallint, NotNull},
               {"NIF", ftString, 30},
               {"CODIGOPAIS", ftSmallint},
               {"LOGRADOURO", ftString, 80},
               {"NUMERO", ftString, 10},
               {"COMPLEMENTO", ftString, 30},
               {"BAIRRO", ftString, 60},
               {"CEP", ftString, 12},
               {"CIDADE", ftString, 40},
               {"PROVINCIA", ftString, 40},
               {"TELEFONE", ftFMTBcd, 18}},
              "CODIGOPESSOAEXTERIOR");
  CriarChavesEstrangeiras(conv, "PESSOAEXTERIOR", kCriandoFK, {{"FKPESSOAEXTERIORPAIS", "CODIGOPAIS", "PAIS"}});
}

/// The fields of a table of payments: `inicio`, the amounts, and `fim`. `imposto` says whether the tax may be left out.
std::vector<Campo> CamposDoPagamento(std::span<const Campo> inicio, Nulidade imposto,
                                     std::initializer_list<Campo> fim) {
  const Campo valores[] = {{"CODIGONATUREZARENDIMENTO", ftInteger, NotNull},
                           {"CODIGOTABCTBFIS", ftSmallint},
                           {"CODIGOIMPOSTO", ftInteger, imposto},
                           {"VARIACAOIMPOSTO", ftSmallint, imposto},
                           {"DATALCTOFIS", ftDate, NotNull},
                           {"VALORRENDPAGO", ftFMTBcd, 14, 2, NotNull},
                           {"BASECALCIRRF", ftFMTBcd, 14, 2, imposto},
                           {"ALIQUOTA", ftFMTBcd, 5, 2, imposto},
                           {"VALORIMPOSTO", ftFMTBcd, 14, 2, imposto}};
  return Campos({inicio, valores, std::span(fim)});
}

/// The keys that every table of payments has, named with `prefixo`, around those to its beneficiary.
void LigarPagamento(TnDMConvBase& conv, std::string_view tabela, const std::string& prefixo,
                    std::initializer_list<ChaveEstrangeira> aoBeneficiario = {}) {
  CriarChavesEstrangeiras(conv, tabela, kCriandoFK,
                          {AoEstabelecimento(prefixo + "CFGESTABFIS"),
                           {prefixo + "IMPOSTO", kChaveDoImposto, "IMPOSTO"},
                           ANatureza(prefixo + "NATUREZAREND")});
  CriarChavesEstrangeiras(conv, tabela, kCriandoFK, aoBeneficiario);
  CriarChavesEstrangeiras(conv, tabela, kCriandoFK,
                          {{prefixo + "TABCTBFIS", "CODIGOEMPRESA, CODIGOTABCTBFIS", "TABELACTBFIS"}});
}

void CriarPagamentosAoExterior(TnDMConvBase& conv) {
  constexpr Campo kInicio[] = {
      kEmpresa, kEstab, {"CODIGORENDPAGRESIDEXT", ftInteger, NotNull}, {"CODIGOPESSOAEXTERIOR", ftInteger, NotNull}};
  conv.Reconectar();
  conv.IncProgresso("Criando tabela RENDIMENTOPAGORESIDEXT...");
  CriarTabela(conv, "RENDIMENTOPAGORESIDEXT",
              CamposDoPagamento(kInicio, NotNull,
                                {{"FORMATRIBUTACAO", ftSmallint, NotNull}, {"DESCCOMPLEMENTAR", ftString, 200}}),
              "CODIGOEMPRESA, CODIGOESTAB, CODIGORENDPAGRESIDEXT");
  LigarPagamento(conv, "RENDIMENTOPAGORESIDEXT", "FKRENDPAGORESIDEXT",
                 {{"FKRENDPAGORESIDEXTPESSOAEXT", "CODIGOPESSOAEXTERIOR", "PESSOAEXTERIOR"}});
}

void CriarPagamentosANaoIdentificados(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando tabela PAGAMENTOBENEFNAOIDENT...");
  CriarTabela(conv, "PAGAMENTOBENEFNAOIDENT",
              CamposDoPagamento(kNaoIdentificado, NotNull, {{"DESCCOMPLEMENTAR", ftString, 200, NotNull}}),
              kChaveDoNaoIdentificado);
  LigarPagamento(conv, "PAGAMENTOBENEFNAOIDENT", "FKPAGBENEFNAOIDENT");
}

void CriarOutrosRendimentos(TnDMConvBase& conv) {
  const auto inicio = Campos(kOutroRendimento, {{"CODIGOPESSOA", ftInteger}, {"CODIGOSOCIO", ftSmallint}});
  conv.Reconectar();
  conv.IncProgresso("Criando tabela OUTRORENDIMENTOPAGO...");
  CriarTabela(conv, "OUTRORENDIMENTOPAGO", CamposDoPagamento(inicio, Nullable, {{"DESCCOMPLEMENTAR", ftString, 200}}),
              kChaveDoOutroRendimento);
  LigarPagamento(conv, "OUTRORENDIMENTOPAGO", "FKOUTRORENDPAGO",
                 {{"FKOUTRORENDPAGOPESSOA", "CODIGOPESSOA", "PESSOA"},
                  {"FKOUTRORENDPAGOSOCIO", "CODIGOEMPRESA, CODIGOSOCIO", "SOCIO"}});
}

void CriarProcessosDosOutrosRendimentos(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando tabela OUTRORENDPAGOPROCJUDADM...");
  CriarTabela(conv, "OUTRORENDPAGOPROCJUDADM",
              Campos(kOutroRendimento, {kProcesso, kSuspensao, {"DESCRICAO", ftString, 100}, kBase, kImpostoSuspenso}),
              Format("%s, CODIGOPROCESSOJUDADM", kChaveDoOutroRendimento));
  CriarChavesEstrangeiras(
      conv, "OUTRORENDPAGOPROCJUDADM", kCriandoFK,
      {AoEstabelecimento("FKOTRRENDPAGPROCJUDADMTABFIS"), AoProcesso("FKOUTRORENDPAGPROCJUDADM"),
       ASuspensao("FKOUTRORENDPAGPROCJUDADMIND"), AoOutroRendimento("FKOUTRORENDPAGPROCJUDADMOUT")});
}

void CriarParticipacoesEmScp(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando tabela OUTRORENDPAGOINFOSCP...");
  CriarTabela(conv, "OUTRORENDPAGOINFOSCP",
              Campos(kOutroRendimento, {{"CODIGOENTIDADELIGADA", ftInteger, NotNull},
                                        {"INDICATIVOFCISCP", ftSmallint, NotNull},
                                        {"PERCENTUALPARTSCP", ftFMTBcd, 14, 2, NotNull}}),
              Format("%s, CODIGOENTIDADELIGADA", kChaveDoOutroRendimento));
  CriarChavesEstrangeiras(conv, "OUTRORENDPAGOINFOSCP", kCriandoFK,
                          {{"FKOTRRENDPAGINFOSCPENTLIG", "CODIGOEMPRESA, CODIGOENTIDADELIGADA", "ENTIDADELIGADA"},
                           AoEstabelecimento("FKOTRRENDPAGINFOSCPCFGTABFIS")});
}

void CriarProcessosDosNaoIdentificados(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando Tabela PAGAMENTOBENEFNAOIDENTPROC...");
  CriarTabela(conv, "PAGAMENTOBENEFNAOIDENTPROC",
              Campos(kNaoIdentificado,
                     {kProcesso, kSuspensao, {"BASECALCULO", ftFMTBcd, 14, 2}, {"VALORIMPOSTO", ftFMTBcd, 14, 2}}),
              Format("%s, CODIGOPROCESSOJUDADM", kChaveDoNaoIdentificado));
  CriarChavesEstrangeiras(
      conv, "PAGAMENTOBENEFNAOIDENTPROC", kCriandoFK,
      {AoProcesso("FKPGATOBENEFNAOIDENTPROCPROC"),
       ASuspensao("FKPGTOBENEFNAOIDENTPROCIND"),
       {"FKPGTOBENEFNAOIDENTPROCPGTO", kChaveDoNaoIdentificado, "PAGAMENTOBENEFNAOIDENT", MesmosCampos, Cascade}});
}

void LigarParticipacoesAosRendimentos(TnDMConvBase& conv) {
  CriarChavesEstrangeiras(conv, "OUTRORENDPAGOINFOSCP", "Criando FK %s na Tabela %s...",
                          {AoOutroRendimento("FKOTRRENDPAGINFOSCPOUT")});
}

void CriarDecisoesJudiciais(TnDMConvBase& conv) {
  const auto decisao = Campos(kOutroRendimento, {{"CODIGODECISAOJUDICIAL", ftInteger, NotNull}});
  const std::string chave = Format("%s, CODIGODECISAOJUDICIAL", kChaveDoOutroRendimento);

  conv.Reconectar();
  conv.IncProgresso("Criando Tabela OUTRORENDPAGODECIJUD...");
  CriarTabela(conv, "OUTRORENDPAGODECIJUD",
              Campos(decisao, {{"NUMEROPROCESSO", ftString, 21, NotNull},
                               {"DESCRICAO", ftString, 50},
                               {"DESPADVOGADO", ftFMTBcd, 14, 2},
                               {"DESPCUSTASJUDICIAIS", ftFMTBcd, 14, 2}}),
              chave);
  CriarChavesEstrangeiras(conv, "OUTRORENDPAGODECIJUD", kCriandoFK,
                          {AoOutroRendimento("FKOTRRENDPAGDECIJUDOUTRENPAG")});

  conv.Reconectar();
  conv.IncProgresso("Criando Tabela OUTRORENDPAGODECIJUDADV...");
  CriarTabela(conv, "OUTRORENDPAGODECIJUDADV",
              Campos(decisao, {{"CODIGOPESSOA", ftInteger, NotNull}, {"VALORPAGOADVOGADO", ftFMTBcd, 14, 2}}),
              chave + ", CODIGOPESSOA");
  CriarChavesEstrangeiras(conv, "OUTRORENDPAGODECIJUDADV", kCriandoFK,
                          {{"FKOTRRENDPAGDECIJUDADVOTRDJUD", chave, "OUTRORENDPAGODECIJUD", MesmosCampos, Cascade},
                           {"FKOTRRENDPAGDECIJUDADVPESSOA", "CODIGOPESSOA", "PESSOA"}});
}

}  // namespace

void CriarCampoDaNatureza(TnDMConvBase& conv, std::string_view tabela, Posicao posicao, std::string_view chave) {
  AdicionarCampos(conv, tabela, kCriandoCampo, {{{"CODIGONATUREZARENDIMENTO", ftInteger}, posicao}});
  CriarChavesEstrangeiras(conv, tabela, kCriandoFK, {ANatureza(chave)});
}

void ConverterRendimentos(TnDMConvBase& conv) {
  CriarEntidadesLigadas(conv);
  CriarCatalogoDeNaturezas(conv);
  InserirGruposDeNaturezas(conv);
  InserirNaturezas(conv);
  AmpliarRetencoesDasEntradas(conv);
  AmpliarRetencoesDasSaidas(conv);
  CriarPessoasNoExterior(conv);
  CriarPagamentosAoExterior(conv);
  CriarPagamentosANaoIdentificados(conv);
  CriarOutrosRendimentos(conv);
  CriarProcessosDosOutrosRendimentos(conv);
  CriarParticipacoesEmScp(conv);
  CriarProcessosDosNaoIdentificados(conv);
  LigarParticipacoesAosRendimentos(conv);
  CriarDecisoesJudiciais(conv);
  CriarCampoDaNatureza(conv, "RELACSERVICONATUREZA", Posicao{19}, "FKRELACSERVICONATUREZAREND");
}

}  // namespace hublo
