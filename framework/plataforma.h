#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "framework/texto.h"

// Tools, files, dialogs and the log. Files go by their Windows names: where there is no gbak.exe, fbclient.dll,
// gds32.dll, EXP.EXE or IMP.EXE under the path given, the host takes this system's counterpart.
namespace hublo {

using texto::TStrings;

/// The display that a long operation feeds with its tool's output.
class TnFraProgresso {
 public:
  explicit TnFraProgresso(std::function<void(std::string_view linha)> mostrar) : mostrar_(std::move(mostrar)) {}

  void SetEhCircular(bool ligado) { ehCircular_ = ligado; }
  void SetEhCircularParcial(bool ligado) { ehCircularParcial_ = ligado; }
  bool Aguardando() const { return ehCircular_ || ehCircularParcial_; }
  /// Shows the line, and collects it in Saida while Capturar is set.
  void DoCaptureLine(std::string_view linha);

  bool Capturar = false;
  bool Circular = false;
  std::string Saida;

 private:
  std::function<void(std::string_view linha)> mostrar_;
  bool ehCircular_ = false;
  bool ehCircularParcial_ = false;
};

/// Runs a program with its arguments, without a shell and without input, and gives its exit code. One that cannot be
/// started gives 127 and no output. `ambiente` holds NAME=value lines that the program finds in its environment
/// besides, or in the place of, those of this process: the way to hand it a secret that no process list may show. Of
/// this process's own variables, none named for a password reaches the program.
int CaptureExecute(const TStrings& comando, const TStrings& ambiente,
                   const std::function<void(std::string_view linha)>& aCadaLinha);
/// The same, appending the lines to `saida`.
int WinExec32AndRedirectOutput(const TStrings& comando, const TStrings& ambiente, std::string& saida);

std::filesystem::path DiretorioDoPrograma();
bool FileExists(const std::filesystem::path& arquivo);
/// Overwrites. It does nothing where both names stand for one file of this system.
void CopyFile(const std::filesystem::path& origem, const std::filesystem::path& destino);

namespace host {
class Library;
class PrivateFolder;
}  // namespace host

/// A new file that only this system's user may open, holding `conteudo`, in a folder of its own that nobody else may
/// enter, so that nobody can put another file in its place. It is removed with this object, so that no name that a
/// caller gave is ever written over.
class TArquivoPrivado {
 public:
  explicit TArquivoPrivado(std::string_view conteudo = {});
  TArquivoPrivado(const TArquivoPrivado&) = delete;
  TArquivoPrivado& operator=(const TArquivoPrivado&) = delete;

  const std::filesystem::path& Caminho() const { return caminho_; }

 private:
  std::shared_ptr<host::PrivateFolder> pasta_;
  std::filesystem::path caminho_;
};

/// Text that the programs started while this object lives read from the file `Caminho()`, as this process can. It is
/// never on disk, so that nothing of it outlives this process, however that ends: the way to hand a program a secret
/// that it reads from a file named on its command line, which any process list shows.
class TArquivoEmMemoria {
 public:
  explicit TArquivoEmMemoria(std::string_view conteudo);
  TArquivoEmMemoria(const TArquivoEmMemoria&) = delete;
  TArquivoEmMemoria& operator=(const TArquivoEmMemoria&) = delete;
  ~TArquivoEmMemoria();

  const std::filesystem::path& Caminho() const { return caminho_; }

 private:
  int descritor_;
  std::filesystem::path caminho_;
};

/// The version of a Firebird file, such as "3.0.11.33637"; empty when it is missing or states none.
std::string GetVersao(const std::filesystem::path& arquivo);
/// Major and minor only. The message file of this system states no version.
std::string GetVersaoFirebirdmsg(const std::filesystem::path& arquivo);
/// A file of that version beside `arquivo`, with a name that begins like its own; empty when there is none.
std::filesystem::path PegarArqVerAproximada(std::string_view versao, const std::filesystem::path& arquivo);
/// Puts `encontrado` in the place of `arquivo`, which is kept under a name that ends in its version.
void RenomearArqVerAproximada(const std::filesystem::path& arquivo, const std::filesystem::path& encontrado);

/// A value under HKEY_LOCAL_MACHINE; empty when it cannot be read, and so always on this system.
std::string RegReadString(std::string_view chave, std::string_view valor);

void nShowMessage(std::string_view mensagem);
/// A warning, with "Ok" as its only answer.
void nMessageDlg(std::string_view aviso);

inline constexpr int kNivelDeErro = -1;
void WriteLog(std::string_view mensagem, int nivel, std::string_view origem);

/// A library found by the system's search order, and held for the life of this object.
class TBiblioteca {
 public:
  explicit TBiblioteca(std::string_view nome);

  /// Null when the library, or the function in it, is missing.
  template <class Funcao>
  Funcao* Procurar(const char* nome) const {
    return reinterpret_cast<Funcao*>(Endereco(nome));
  }

 private:
  void* Endereco(const char* nome) const;

  std::shared_ptr<host::Library> biblioteca_;
};

}  // namespace hublo
