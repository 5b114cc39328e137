#include "conversion/shared/reinf.h"

#include "conversion/shared/chaves_usuais.h"

#include <algorithm>
#include <optional>

namespace hublo {
namespace {

constexpr std::string_view kChaveDaTransacao = "CODIGOEMPRESA, CODIGOESOCIALTRANSACAO";

struct Coluna {
  Campo campo;
  /// The value's name in ESOCIALDADOS.
  std::string_view origem = campo.nome;
  /// Reads the stored text, where the field's type alone does not say how.
  Variant (*ler)(const Variant&) = nullptr;
};

struct Indice {
  std::string_view sufixo;
  std::string_view campos;
};

struct Evento {
  TneReinfEvento evento;
  /// Those behind the company and the transaction.
  std::vector<Coluna> colunas;
  std::string_view chavePrimaria;
  std::optional<Indice> indice;
  TnCONSTRAINTAction aoExcluir = Cascade;

  const std::string& Nome() const { return TnReinfEventoEnum::EnumToText(evento); }
  std::string Tabela() const { return "ESOCIALDADOSR" + Nome().substr(2); }
};

constexpr int kTamanhoDoNumeroDoProcesso = 21;

Variant LerTipoDoProcesso(const Variant& texto) {
  constexpr int kAdministrativo = 1;
  return VarToIntDef(texto, kAdministrativo);
}

Variant LerNumeroDoProcesso(const Variant& texto) {
  return TextoOuNulo(LeftStr(texto.AsString(), kTamanhoDoNumeroDoProcesso));
}

const Evento& Procurar(TneReinfEvento procurado) {
  using enum TneReinfEvento;
  constexpr Coluna kEstab{{"CODIGOESTAB", ftSmallint, NotNull}};
  constexpr Coluna kCompetencia{{"COMPETENCIA", ftDate, NotNull}};
  constexpr Coluna kOutraEmpresa{{"CODIGOOUTEMP", ftSmallint, NotNull}};
  constexpr Indice kPorEstab{"EMPESTAB", "CODIGOEMPRESA, CODIGOESTAB"};
  constexpr std::string_view kChaveMensal = "CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, COMPETENCIA";
  constexpr std::string_view kChaveMensalDoEstab = "CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, CODIGOESTAB, COMPETENCIA";

  static const Evento kEventos[] = {
      // event, columns, primary key, index, rule of the key to the transaction
      {R1000, {kEstab}, "CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, CODIGOESTAB", kPorEstab, NoAction},
      {R1070,
       {{{"CODIGOPROCESSOJUDADM", ftInteger, NotNull}},
        {.campo = {"TIPOPROCESSO", ftSmallint}, .ler = LerTipoDoProcesso},
        {.campo = {"NUMEROPROC", ftString, kTamanhoDoNumeroDoProcesso}, .ler = LerNumeroDoProcesso},
        {{"DATAINICIALVAL", ftDate}},
        {{"DATAFINALVAL", ftDate}}},
       "CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, CODIGOPROCESSOJUDADM",
       Indice{"EMPPRO", "CODIGOEMPRESA, CODIGOPROCESSOJUDADM"}},
      {R2060, {kEstab, kCompetencia, {{"CODIGOOBRA", ftInteger}}}, kChaveMensalDoEstab, kPorEstab, NoAction},
      {R2010,
       {kOutraEmpresa, kCompetencia, kEstab},
       "CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, CODIGOOUTEMP, COMPETENCIA, CODIGOESTAB",
       kPorEstab},
      {R2050, {kEstab, kCompetencia}, "CODIGOEMPRESA, CODIGOESTAB, COMPETENCIA, CODIGOESOCIALTRANSACAO", kPorEstab},
      {R2030,
       {kEstab, kCompetencia, kOutraEmpresa},
       "CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, CODIGOESTAB, COMPETENCIA, CODIGOOUTEMP",
       kPorEstab},
      {R2040, {kEstab, kCompetencia}, kChaveMensalDoEstab, kPorEstab},
      {R2020,
       {kEstab, kOutraEmpresa, kCompetencia},
       "CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, CODIGOESTAB, CODIGOOUTEMP, COMPETENCIA",
       kPorEstab},
      {R2055,
       {kEstab, kCompetencia, {{"CODIGOPESSOA", ftInteger}}, {{"INSCRFEDERAL", ftString, 18}}},
       kChaveMensalDoEstab,
       kPorEstab},
      {R2098, {kCompetencia}, kChaveMensal, std::nullopt},
      {R2099, {kCompetencia, {{"ENVIADOSOUTRAAPLICACAO", ftString, 250}}}, kChaveMensal, std::nullopt},
      {R9000,
       {{{"COMPET", ftDate, NotNull}},
        {{"CODIGOESOCIALTRANSACAOEVENTO", ftFMTBcd, 18, NotNull}, "CODIGOESOCIALTRANSACAO"},
        {{"EVENTO", ftString, 250}}},
       "CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, COMPET, CODIGOESOCIALTRANSACAOEVENTO",
       std::nullopt},
  };
  const auto* achado = std::ranges::find(kEventos, procurado, &Evento::evento);
  if (achado == std::end(kEventos)) throw Erro(Format("EFD-Reinf event %d has no table", procurado));
  return *achado;
}

// The next two are for tables that already exist, where these fields may still be mandatory.

void TornarOProcessoOpcional(TnDMConvBase& conv, std::string_view tabela) {
  for (const char* campo : {"NUMEROPROC", "TIPOPROCESSO"}) {
    conv.IncProgresso(Format("Retirando NotNull do campo %s na tabela %s...", campo, tabela));
    conv.MudarNotNullCampo(tabela, campo, Nullable);
  }
}

void TirarOutraAplicacaoDaChave(TnDMConvBase& conv, std::string_view tabela, std::string_view chavePrimaria) {
  conv.Reconectar();
  conv.IncProgresso(Format("Deletando PK %s...", tabela));
  conv.DeletarPRIMARYKEY(tabela);
  conv.IncProgresso(Format("Alterando campo ENVIADOSOUTRAAPLICACAO na tabela %s...", tabela));
  conv.MudarNotNullCampo(tabela, "ENVIADOSOUTRAAPLICACAO", Nullable);
  conv.IncProgresso(Format("Criando PK %s...", tabela));
  conv.CriarPRIMARYKEY(tabela, chavePrimaria);
}

void CriarTabelaDadosReinf(TnDMConvBase& conv, const Evento& evento) {
  const std::string tabela = evento.Tabela();
  std::vector<Campo> campos = Campos(kCamposDaTransacao, {});
  for (const Coluna& coluna : evento.colunas) campos.push_back(coluna.campo);

  conv.Reconectar();
  conv.IncProgresso(Format("Criando tabela %s...", tabela));
  CriarTabela(conv, tabela, campos, evento.chavePrimaria);
  if (evento.evento == TneReinfEvento::R1070) TornarOProcessoOpcional(conv, tabela);
  if (const auto& indice = evento.indice) {
    conv.IncProgresso(Format("Criando indice na tabela %s...", tabela));
    conv.CriarIndice(Format("IDX%s%s", tabela, indice->sufixo), tabela, Asc, indice->campos);
  }
  conv.IncProgresso(Format("Criando chave estrangeira FK%0:sTRANSACAO na Tabela %0:s...", tabela));
  CriarChaveDaTransacao(conv, tabela, evento.aoExcluir);
  if (evento.evento == TneReinfEvento::R2099) TirarOutraAplicacaoDaChave(conv, tabela, evento.chavePrimaria);
}

/// A row for each transaction, with its values as texts. They are joined through the table's own key: a join with a
/// grouped subquery cannot always use an index, and then takes quadratic time.
std::string MontarSelectDadosReinf(const Evento& evento) {
  std::string valores;
  std::string juncoes;
  int numero = 0;
  for (const Coluna& coluna : evento.colunas) {
    const std::string alias = Format("D%d", ++numero);
    valores += Format(", %s.VALOR AS %s", alias, coluna.campo.nome);
    juncoes += Format(
        " LEFT JOIN ESOCIALDADOS %0:s ON %0:s.CODIGOEMPRESA = EST.CODIGOEMPRESA"
        " AND %0:s.CODIGOESOCIALTRANSACAO = EST.CODIGOESOCIALTRANSACAO AND %0:s.CAMPO = %1:s",
        alias, ValorParaSQL(coluna.origem));
  }
  return Format(
      "SELECT DISTINCT EST.CODIGOEMPRESA, EST.CODIGOESOCIALTRANSACAO%s FROM ESOCIALTRANSACAO EST%s"
      " WHERE EST.EVENTO = %s ORDER BY EST.CODIGOEMPRESA, EST.CODIGOESOCIALTRANSACAO",
      valores, juncoes, ValorParaSQL(evento.Nome()));
}

bool EmBranco(const Variant& texto) {
  return texto.AsString().find_first_not_of(' ') == std::string::npos;
}

bool TemOsObrigatorios(const Evento& evento, const Registro& transacao) {
  return std::ranges::none_of(evento.colunas, [&](const Coluna& coluna) {
    return coluna.campo.nulidade == NotNull && EmBranco(transacao.FieldByName(coluna.campo.nome));
  });
}

Variant Ler(const Coluna& coluna, const Variant& texto) {
  if (coluna.ler != nullptr) return coluna.ler(texto);
  if (EmBranco(texto)) return Null;
  if (coluna.campo.tipo == ftString) return texto;
  if (coluna.campo.tipo == ftDate) return ConvertStrToDate(texto.AsString());
  return texto.AsInteger();
}

std::vector<Atribuicao> ChaveDe(const Registro& transacao) {
  return {{"CODIGOEMPRESA", transacao.FieldByName("CODIGOEMPRESA")},
          {"CODIGOESOCIALTRANSACAO", transacao.FieldByName("CODIGOESOCIALTRANSACAO")}};
}

std::string MontarInsertDadosReinf(const Evento& evento, const Registro& transacao) {
  std::vector<Atribuicao> valores = ChaveDe(transacao);
  for (const Coluna& coluna : evento.colunas) {
    valores.push_back({coluna.campo.nome, Ler(coluna, transacao.FieldByName(coluna.campo.nome))});
  }
  return SqlInsert(evento.Tabela(), valores);
}

std::string MontarDeleteDadosReinf(const Registro& transacao) {
  return SqlDelete("ESOCIALDADOS", ChaveDe(transacao));
}

void MoverRegistrosDadosReinf(TnDMConvBase& conv, const Evento& evento) {
  conv.Reconectar();
  conv.IncProgresso(
      Format("Movendo registro na tabela ESOCIALDADOS (%s) para a tabela %s...", evento.Nome(), evento.Tabela()));
  EmTransacao(conv, [&] {
    TConvBlockCommand bloco;
    for (const Registro& transacao : ExecutarSQL(MontarSelectDadosReinf(evento))) {
      if (!TemOsObrigatorios(evento, transacao)) continue;
      bloco.AddCommand(MontarInsertDadosReinf(evento, transacao));
      bloco.AddCommand(MontarDeleteDadosReinf(transacao));
    }
    bloco.ExecutarCommands();
  });
}

std::string MontarUpdatePrecedReinf(TneReinfEvento evento) {
  constexpr int kEscrituracaoReinf = 2;
  return Format("UPDATE ESOCIALPRECED    SET UTILIZANOVAESTRUTURADADOS = %s WHERE ESCRITURACAO = %d   AND EVENTO = %s",
                TnNaoSimEnum::ValorParaSQL(TnNaoSim::Sim, tiValor), kEscrituracaoReinf,
                TnReinfEventoEnum::ValorParaSQL(evento, tiTexto));
}

void AtualizarEventoPrecedReinf(TnDMConvBase& conv, const Evento& evento) {
  conv.Reconectar();
  conv.IncProgresso(Format("Atualizando evento %s na tabela ESOCIALPRECED...", evento.Nome()));
  ExecutarEmTransacao(conv, MontarUpdatePrecedReinf(evento.evento), {neKeyViolation});
}

}  // namespace

void MoverDadosReinf(TnDMConvBase& conv, TneReinfEvento evento) {
  const Evento& dados = Procurar(evento);
  const bool marcarAntes = evento == TneReinfEvento::R2060;
  CriarTabelaDadosReinf(conv, dados);
  if (marcarAntes) AtualizarEventoPrecedReinf(conv, dados);
  MoverRegistrosDadosReinf(conv, dados);
  if (!marcarAntes) AtualizarEventoPrecedReinf(conv, dados);
}

void CriarChaveDaTransacao(TnDMConvBase& conv, std::string_view tabela, TnCONSTRAINTAction aoExcluir) {
  conv.CriarCONSTRAINTS(tabela, Format("FK%sTRANSACAO", tabela), kChaveDaTransacao, "ESOCIALTRANSACAO", MesmosCampos,
                        aoExcluir);
}

}  // namespace hublo
