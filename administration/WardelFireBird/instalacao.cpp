#include "administration/WardelFireBird/instalacao.h"

#include "framework/util.h"

namespace hublo::admin {
namespace {

using std::filesystem::path;

constexpr Texto kMensagens = "firebird.msg";

/// Puts a file of that version, looked for beside `modelo`, in the place of `arquivo`. False when there is none.
bool Substituir(const path& arquivo, Texto versao, const path& modelo) {
  const path encontrado = PegarArqVerAproximada(versao, modelo);
  if (!encontrado.empty()) RenomearArqVerAproximada(arquivo, encontrado);
  return !encontrado.empty();
}

void AvisarVersao(Texto arquivo, Texto versao, Texto esperada) {
  nMessageDlg(Format(
      "A versão do arquivo %s é %s\r\n e esperava-se %s.\r\n\r\nFavor copiar a versão correta para o diretório do aplicativo.",
      arquivo, versao, esperada));
}

path CaminhoDasMensagens() {
  const std::string instancia =
      RegReadString(R"(SOFTWARE\Firebird Project\Firebird Server\Instances)", "DefaultInstance");
  return instancia.empty() ? DiretorioDoPrograma().parent_path() / kMensagens : path(instancia) += kMensagens;
}

}  // namespace

path CaminhoDoGbak() {
  return DiretorioDoPrograma() / "gbak.exe";
}

std::string AjustarGbak(Texto versaoEsperada) {
  const path gbak = CaminhoDoGbak();
  std::string versao = GetVersao(gbak);
  if (versaoEsperada.empty() || texto::SameText(versao, versaoEsperada)) return versao;
  Substituir(gbak, versaoEsperada, gbak);
  return GetVersao(gbak);
}

void AjustarArquivosDoGbak(const std::string& versao, Texto biblioteca) {
  const path cliente = DiretorioDoPrograma() / biblioteca;
  const std::string doCliente = GetVersao(cliente);
  if (!texto::SameText(doCliente, versao) && !Substituir(cliente, versao, cliente)) {
    AvisarVersao(biblioteca, doCliente, versao);
  }

  const path mensagens = CaminhoDasMensagens();
  const std::string dasMensagens = GetVersaoFirebirdmsg(mensagens);
  if (!texto::SameText(dasMensagens, LeftStr(versao, Length(dasMensagens))) &&
      !Substituir(mensagens, versao, DiretorioDoPrograma() / kMensagens)) {
    AvisarVersao(kMensagens, dasMensagens, LeftStr(versao, 3));
  }
}

path CaminhoDoGds32() {
  return DiretorioDoPrograma() / "gds32.dll";
}

void CopiarGds32() {
  CopyFile(DiretorioDoPrograma() / kFbclient, CaminhoDoGds32());
}

}  // namespace hublo::admin
