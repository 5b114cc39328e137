#include "mensagens.h"

#include <map>

#include "framework/enum_tipo.h"

namespace hublo {
namespace {

struct Mensagem {
  std::string codigo;
  std::string status;
  std::string texto;
};

/// Takes from `texto` what stands before the first separator, and the separator.
std::string_view Tirar(std::string_view& texto, char separador) {
  const std::string_view parte = texto.substr(0, texto.find(separador));
  texto.remove_prefix(std::min(parte.size() + 1, texto.size()));
  return parte;
}

std::vector<Mensagem> LerMensagens(std::string_view recurso) {
  constexpr std::size_t kTamanhoDaDescricao = 4000;
  const std::string conteudo = AnsiToUtf8(recurso);
  std::string_view resto = conteudo;
  std::vector<Mensagem> mensagens;
  do {
    std::string_view linha = Tirar(resto, '\n');
    if (linha.ends_with('\r')) linha.remove_suffix(1);
    if (linha.find('|') == linha.rfind('|')) {
      throw Erro(Format("line %d of the eSocial message table has fewer than three fields", mensagens.size() + 1));
    }
    mensagens.push_back({std::string(Tirar(linha, '|')), std::string(Tirar(linha, '|')),
                         LeftStr(Tirar(linha, '|'), kTamanhoDaDescricao)});
  } while (!resto.empty());
  return mensagens;
}

/// A text that only stands in for the official one gives way to the text stored for its code.
void ManterTextosGravados(std::vector<Mensagem>& mensagens) {
  std::map<std::int64_t, std::string> gravados;
  for (const auto& linha : ExecutarSQL("SELECT CODIGOMSGSISTEMAESOCIAL, DESCRICAO FROM MENSAGEMSISTEMAESOCIAL")) {
    gravados[linha.FieldByName("CODIGOMSGSISTEMAESOCIAL").AsInteger()] = linha.FieldByName("DESCRICAO").AsString();
  }
  for (Mensagem& mensagem : mensagens) {
    const std::string& gravado = gravados[Variant(mensagem.codigo).AsInteger()];
    if (!EhDescricaoOficial(mensagem.texto) && !gravado.empty()) mensagem.texto = gravado;
  }
}

}  // namespace

void SubstituirMensagens(TnDMConvBase& conv, std::string_view recurso) {
  std::vector<Mensagem> mensagens = LerMensagens(recurso);
  conv.Reconectar();
  EmTransacao(conv, [&] {
    conv.IncProgresso("Inserindo Códigos Mensagens do sistema e-Social.");
    conv.IncProgresso("Atualizando Tabela MENSAGEMSISTEMAESOCIAL...");
    ManterTextosGravados(mensagens);

    TConvBlockCommand bloco;
    conv.IncProgresso("Limpando a Tabela MENSAGEMSISTEMAESOCIAL...");
    bloco.AddCommand("DELETE FROM MENSAGEMSISTEMAESOCIAL");
    for (const auto& [codigo, status, texto] : mensagens) {
      conv.IncProgresso(Format("Inserindo Registro na tabela MENSAGEMSISTEMAESOCIAL código : %s", codigo));
      bloco.AddCommand(Format(
          "INSERT INTO MENSAGEMSISTEMAESOCIAL (CODIGOMSGSISTEMAESOCIAL , STATUSTRANSACAOESOCIAL,  DESCRICAO) VALUES ( %s, %s, %s)",
          ValorParaSQL(codigo, ftInteger), ValorParaSQL(status, ftInteger), ValorParaSQL(texto, ftString)));
    }
    bloco.ExecutarCommands();
  });
}

}  // namespace hublo
