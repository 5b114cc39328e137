#include "framework/texto.h"

#include "host/values/text.h"

namespace hublo::texto {

std::string Values(const TStrings& linhas, std::string_view nome) {
  const std::string prefix = std::string(nome) + '=';
  for (const std::string& linha : linhas) {
    if (SameText(linha.substr(0, prefix.size()), prefix)) return linha.substr(prefix.size());
  }
  return {};
}

std::string_view Trim(std::string_view texto) {
  return host::Trim(texto);
}

bool SameText(std::string_view a, std::string_view b) {
  return host::EqualsIgnoreCase(a, b);
}

std::string UpperCase(std::string_view texto) {
  std::string upper = host::ToUpper(texto);
  // In UTF-8, à to þ differ from their capitals in one bit of the second byte. ÷ stands among them.
  for (std::size_t i = 1; i < upper.size(); ++i) {
    const auto byte = static_cast<unsigned char>(upper[i]);
    if (upper[i - 1] == '\xC3' && byte >= 0xA0 && byte <= 0xBE && byte != 0xB7) upper[i] ^= 0x20;
  }
  return upper;
}

std::string StringReplace(std::string texto, std::string_view de, std::string_view para) {
  return de.empty() ? texto : host::ReplaceAll(std::move(texto), de, para);
}

std::string QuotedStr(std::string_view texto, char aspas) {
  return host::Quoted(texto, aspas);
}

std::string ExtractFileName(std::string_view caminho) {
  return std::string(caminho.substr(caminho.find_last_of("/\\:") + 1));
}

std::string ChangeFileExt(std::string_view caminho, std::string_view extensao) {
  if (ExtractFileName(caminho).find('.') != std::string::npos) caminho = caminho.substr(0, caminho.rfind('.'));
  return std::string(caminho) += extensao;
}

}  // namespace hublo::texto
