#include "conversion/shared/operacoes.h"

namespace hublo {
namespace {

template <class... Argumentos>
void Anuncio(TnDMConvBase& conv, std::string_view mensagem, const Argumentos&... argumentos) {
  if (mensagem != SemAnuncio) conv.IncProgresso(Format(mensagem, argumentos...));
}

void CriarAjuste(TnDMConvBase& conv, std::string_view estado, SeqETipo linha, const OperacaoDeAjuste& operacao) {
  CriarOperacaoFisAjuste(
      conv, {operacao.codigo, linha.seq, linha.tipo, operacao.inicio, operacao.fim, operacao.ajuste, estado});
}

void AlterarTextos(TnDMConvBase& conv, std::string_view campo, std::span<const TextoDeOperacao> textos,
                   std::string_view mensagem) {
  for (const auto& [operacao, texto] : textos) {
    Anuncio(conv, mensagem, operacao);
    AtualizarOperacaoFis(conv, operacao, "OPERACAOFIS", Format("%s = %s", campo, ValorParaSQL(texto, ftString)));
  }
}

}  // namespace

void CriarGrupoDeOperacoes(TnDMConvBase& conv, int grupo, std::string_view descricao, std::string_view estado) {
  conv.ExecutarSQL(
      Sql("insert into GRUOPERACAOFIS (CODIGOGRUOPERACAOFIS, DESCRGRUOPERACAOFIS, SIGLAESTADO) values (%s, %s, %s)",
          grupo, descricao, TextoOuNulo(estado)),
      {neKeyViolation});
}

void CriarOperacoes(TnDMConvBase& conv, const ModeloDeOperacao& modelo, std::span<const OperacaoDeAjuste> operacoes,
                    std::string_view mensagem) {
  for (const OperacaoDeAjuste& operacao : operacoes) {
    Anuncio(conv, mensagem, modelo.estado, operacao.ajuste);
    CriarOperacaoFis(conv,
                     {operacao.codigo, operacao.descricao, operacao.grupo.value_or(modelo.grupo), modelo.lancamento,
                      operacao.classificacao.empty() ? modelo.classificacao : operacao.classificacao});
    for (std::size_t i = 0; i < modelo.linhas.size(); ++i) {
      if (i > 0) Anuncio(conv, mensagem, modelo.estado, operacao.ajuste);
      CriarAjuste(conv, modelo.estado, modelo.linhas[i], operacao);
    }
  }
}

void CriarOperacoes(TnDMConvBase& conv, const ModeloDeOperacao& modelo,
                    std::initializer_list<OperacaoDeAjuste> operacoes, std::string_view mensagem) {
  CriarOperacoes(conv, modelo, std::span(operacoes), mensagem);
}

void AcrescentarAjustes(TnDMConvBase& conv, std::string_view estado, SeqETipo linha,
                        std::span<const OperacaoDeAjuste> operacoes, std::string_view mensagem) {
  for (const OperacaoDeAjuste& operacao : operacoes) {
    Anuncio(conv, mensagem, estado, operacao.ajuste);
    CriarAjuste(conv, estado, linha, operacao);
  }
}

void CriarAjusteDeDocumento(TnDMConvBase& conv, std::string_view estado, int grupo, const OperacaoDeAjuste& operacao) {
  conv.IncProgresso(Format("Criando Operação fiscal %d", operacao.codigo));
  EmTransacao(conv, [&] {
    CriarOperacoes(conv, {estado, grupo, LancaOpeCompl, kAjusteDoDocumento}, {operacao}, SemAnuncio);
  });
}

void CriarOperacoesFis(TnDMConvBase& conv, std::string_view mensagem, std::initializer_list<OperacaoFis> operacoes) {
  conv.IncProgresso(mensagem);
  for (const auto& operacao : operacoes) CriarOperacaoFis(conv, operacao);
}

void CriarAjustesFis(TnDMConvBase& conv, std::string_view mensagem, std::initializer_list<OperacaoFisAjuste> ajustes) {
  conv.IncProgresso(mensagem);
  for (const auto& ajuste : ajustes) CriarOperacaoFisAjuste(conv, ajuste);
}

void AlterarFimDasSequencias(TnDMConvBase& conv, std::string_view mensagem, std::initializer_list<FimDeAjuste> fins) {
  conv.IncProgresso(mensagem);
  for (const FimDeAjuste& fim : fins) AlterarDataFim(conv, fim);
}

void AlterarDescricaoDaOperacao(TnDMConvBase& conv, CodigoOperacao operacao, std::string_view descricao) {
  AlterarDescricoes(conv, {{{operacao, descricao}}});
}

void AlterarDescricoes(TnDMConvBase& conv, std::span<const TextoDeOperacao> descricoes, std::string_view mensagem) {
  AlterarTextos(conv, "DESCROPERACAOFIS", descricoes, mensagem);
}

void AlterarClassificacoes(TnDMConvBase& conv, std::span<const TextoDeOperacao> classificacoes,
                           std::string_view mensagem) {
  AlterarTextos(conv, "CLASSIFOPERACAOFIS", classificacoes, mensagem);
}

}  // namespace hublo
