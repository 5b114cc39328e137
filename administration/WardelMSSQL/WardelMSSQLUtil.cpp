#include "administration/contract/conexao.h"
#include "framework/util.h"

namespace hublo::admin {
namespace {

constexpr Texto kOpcoes[] = {
    "COMPATIBILITY_LEVEL = 120",
    "ANSI_NULL_DEFAULT OFF",
    "ANSI_NULLS OFF",
    "ANSI_PADDING OFF",
    "ANSI_WARNINGS OFF",
    "ARITHABORT OFF",
    "AUTO_CLOSE OFF",
    "AUTO_SHRINK OFF",
    "AUTO_CREATE_STATISTICS ON (INCREMENTAL = OFF)",
    "AUTO_UPDATE_STATISTICS ON",
    "CURSOR_CLOSE_ON_COMMIT OFF",
    "CURSOR_DEFAULT GLOBAL",
    "CONCAT_NULL_YIELDS_NULL OFF",
    "NUMERIC_ROUNDABORT OFF",
    "QUOTED_IDENTIFIER OFF",
    "RECURSIVE_TRIGGERS OFF",
    "DISABLE_BROKER",
    "AUTO_UPDATE_STATISTICS_ASYNC OFF",
    "DATE_CORRELATION_OPTIMIZATION OFF",
    "PARAMETERIZATION SIMPLE",
    "READ_COMMITTED_SNAPSHOT OFF",
    "READ_WRITE",
    "RECOVERY SIMPLE",
    "MULTI_USER",
    "PAGE_VERIFY CHECKSUM",
    "TARGET_RECOVERY_TIME = 0 SECONDS",
    "DELAYED_DURABILITY = DISABLED",
    "ALLOW_SNAPSHOT_ISOLATION ON",
};

std::string Arquivo(const std::string& nomeLogico, const std::string& caminho) {
  return Format("NAME = N%s, FILENAME = N%s", texto::QuotedStr(nomeLogico), texto::QuotedStr(caminho));
}

}  // namespace

extern "C" {

TPegarUsuarios<bool> PegarUsuarios;
TCriarDataBase CriarDataBase;

bool PegarUsuarios(TnDMConexao& dm, TStrings* sessoes) {
  return ListarSessoes(
      dm, sessoes,
      "select trim(loginame) + ' em ' + trim(hostname) + ' no ' + trim(program_name) USERNAME from SYSPROCESSES"
      " where DBID = (SELECT database_id FROM sys.dm_exec_sessions WHERE session_id = @@SPID)");
}

void CriarDataBase(TnDMConexao& dm, Texto banco, Texto /*usuario*/, Texto /*senha*/) {
  Exigir(banco, kSemNomeDoBanco);
  const std::string base = texto::ChangeFileExt(banco, "");
  const std::string nome = texto::ExtractFileName(base);
  const std::string identificador = "[" + texto::StringReplace(nome, "]", "]]") + "]";

  TnSQLConnection conexao = dm.SQLConnection();
  conexao.ExecuteDirect(
      Format("CREATE DATABASE %s CONTAINMENT = NONE ON PRIMARY (%s, SIZE = 5120KB, FILEGROWTH = 1024KB)"
             " LOG ON (%s, SIZE = 1024KB, FILEGROWTH = 10%%) COLLATE Latin1_General_CI_AS",
             identificador, Arquivo(nome, base + ".mdf"), Arquivo(nome + "_log", base + "_log.ldf")));
  for (const Texto opcao : kOpcoes) conexao.ExecuteDirect(Format("ALTER DATABASE %s SET %s", identificador, opcao));
}
}
}  // namespace hublo::admin
