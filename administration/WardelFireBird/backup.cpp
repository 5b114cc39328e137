#include "administration/WardelFireBird/instalacao.h"
#include "administration/contract/conexao.h"
#include "administration/contract/ferramenta.h"
#include "administration/contract/nomes.h"
#include "framework/util.h"

namespace hublo::admin {
namespace {

// gbak would take a name that begins with "-" for a switch, and these for its standard output and input.
std::string Arquivo(Texto nome) {
  const bool especial = nome.starts_with('-') || nome == "stdout" || nome == "stdin";
  return Format(especial ? "./%s" : "%s", nome);
}

class Gbak {
 public:
  /// The login goes in gbak's environment, which no other user can read, as anybody can its command line.
  Gbak(const char* operacao, Detalhe detalhe, Texto usuario, Texto senha)
      : execucao{.comando = {CaminhoDoGbak(), operacao, "-z"},
                 .ambiente = {Format("ISC_USER=%s", usuario), Format("ISC_PASSWORD=%s", senha)},
                 .segredos = {std::string(senha)}} {
    if (detalhe == Detalhe::Verbose) Add({"-V"});
  }

  void Add(const TStrings& mais) { execucao.comando.insert(execucao.comando.end(), mais.begin(), mais.end()); }

  void AddCopia(Texto origem, Texto destino) { Add({Arquivo(origem), Arquivo(destino)}); }

  void AddServico(const std::string& servidor, const char* servico) {
    if (!servidor.empty()) Add({"-SE", servidor + ":" + servico});
  }

  Execucao execucao;
};

}  // namespace

extern "C" {

TFerramenta<Conteudo> Backup;
TFerramenta<Indices> Restore;
TBackupConn<Conteudo> BackupConn;
TRestoreConn<Indices> RestoreConn;
TCriarDataBaseVazia CriarDataBaseVazia;

void Backup(Texto banco, Texto usuario, Texto senha, Texto arquivo, Servico servico, TnFraProgresso* progresso,
            Espera espera, Detalhe detalhe, Texto versaoEsperada, Texto biblioteca, Conteudo conteudo) {
  const NomeDeBanco nome = SepararServidor(banco, servico);
  const std::string versao = AjustarGbak(versaoEsperada);
  if (!versaoEsperada.empty() && !texto::SameText(versao, versaoEsperada)) {
    nShowMessage(Format("gbak %s diferente do fbclient %s", versao, versaoEsperada));
  }
  AjustarArquivosDoGbak(versao, biblioteca);

  Gbak gbak("-b", detalhe, usuario, senha);
  gbak.AddCopia(nome.caminho, arquivo);
  if (conteudo == Conteudo::MetadataOnly) gbak.Add({"-m"});
  gbak.AddServico(nome.servidor, "Backup Database");

  const auto falha = ExecutarFerramenta(gbak.execucao, progresso, espera);
  if (!falha) return;
  if (progresso == nullptr) throw Erro("Backup:\r\n" + falha->Motivo());
  throw Erro(
      Format("Backup:\r\n%s\r\n%s", falha->Codigo(), falha->saida.empty() ? "gbak.exe não Encontrado." : falha->saida));
}

void Restore(Texto banco, Texto usuario, Texto senha, Texto arquivo, Servico servico, TnFraProgresso* progresso,
             Espera espera, Detalhe detalhe, Texto versaoEsperada, Texto biblioteca, Indices indices) {
  const NomeDeBanco nome = SepararServidor(banco, servico);
  AjustarArquivosDoGbak(AjustarGbak(versaoEsperada), biblioteca);

  Gbak gbak("-c", detalhe, usuario, senha);
  if (indices == Indices::Desativados) gbak.Add({"-I"});
  gbak.AddCopia(arquivo, nome.caminho);
  gbak.AddServico(nome.servidor, "Restore Database");
  gbak.Add({"-PAGE_SIZE", "8192"});
  ExecutarRestore(gbak.execucao, progresso, espera);
}

void BackupConn(TnDMConexao& dm, Texto arquivo, Servico servico, TnFraProgresso* progresso, Espera espera,
                Conteudo conteudo) {
  const TnSQLConnection conexao = dm.SQLConnection();
  const Login login = LoginDe(dm);
  ComConexaoFechada(dm, [&] {
    Backup(conexao.GetDATABASENAME_KEY(), login.usuario, login.senha, arquivo, servico, progresso, espera,
           Detalhe::Verbose, dm.ExpectedVersion(), conexao.ClientLibrary(), conteudo);
  });
}

void RestoreConn(TnDMConexao& dm, Texto senha, Texto arquivo, Texto destino, Servico servico, TnFraProgresso* progresso,
                 Espera espera, Indices indices) {
  const TnSQLConnection conexao = dm.SQLConnection();
  ComConexaoFechada(dm, [&] {
    Restore(CompletarServidor(destino, conexao.GetDATABASENAME_KEY()), LoginDe(dm).usuario, senha, arquivo, servico,
            progresso, espera, Detalhe::Verbose, dm.ExpectedVersion(), conexao.ClientLibrary(), indices);
  });
}

void CriarDataBaseVazia(TnDMConexao& dm, Texto banco, Texto usuario, Texto senha, Indices indices) {
  Exigir(banco, "CriarDataBaseVazia: ANewDatabase não poder ser nil");
  const std::string aberto = dm.SQLConnection().GetDATABASENAME_KEY();
  const std::string biblioteca = dm.SQLConnection().ClientLibrary();
  const std::string versao = dm.ExpectedVersion();
  const Login atual = LoginDe(dm);
  const Login dono = LoginDe(dm, usuario, senha);
  ComConexaoFechada(dm, [&] {
    // A file of its own, which no backup of the user's can be: gbak runs here to write and read it, as a server's
    // service manager could not reach it.
    const TArquivoPrivado copia;
    const std::string arquivo = copia.Caminho().string();
    Backup(aberto, atual.usuario, atual.senha, arquivo, Servico::Direto, nullptr, Espera::Parcial, Detalhe::Verbose,
           versao, biblioteca, Conteudo::MetadataOnly);
    Restore(CompletarServidor(banco, aberto), dono.usuario, dono.senha, arquivo, Servico::Direto, nullptr,
            Espera::Parcial, Detalhe::Verbose, versao, biblioteca, indices);
  });
}
}
}  // namespace hublo::admin
