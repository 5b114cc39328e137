#include "administration/contract/conexao.h"
#include "framework/util.h"

namespace hublo::admin {
namespace {

constexpr Texto kDireitosDoEsquema[] = {
    "\"CONNECT\"",
    "\"RESOURCE\"",
    "ALTER SESSION",
    "CREATE PROCEDURE",
    "CREATE SEQUENCE",
    "CREATE SESSION",
    "CREATE TABLE",
    "CREATE TRIGGER",
    "CREATE TYPE",
    "CREATE VIEW",
    "UNLIMITED TABLESPACE",
    "SELECT ON SYS.V_$DATABASE",
    "SELECT ON SYS.V_$DATAFILE",
    "SELECT ON SYS.V_$INSTANCE",
    "SELECT ON SYS.V_$SESSION",
    "SELECT ON SYS.V_$TABLESPACE",
    "SELECT ON SYS.V_$VERSION",
};

std::string Senha(Texto senha) {
  return texto::QuotedStr(senha, '"');
}

// In upper case, the name is the one that the server would make of it without the quotes.
std::string Nome(Texto nome) {
  return texto::QuotedStr(texto::UpperCase(nome), '"');
}

std::string CriarUsuario(Texto usuario, Texto senha, Texto tablespace) {
  return Format("CREATE USER %s IDENTIFIED BY %s PROFILE \"DEFAULT\" DEFAULT TABLESPACE %s", Nome(usuario),
                Senha(senha), Nome(tablespace));
}

}  // namespace

extern "C" {

TVersao Versao;
TPegarUsuarios<void> PegarUsuarios;
TPegarDataBases PegarDataBases;
TGravarUser AddUser, ModifyUser;
TDeleteUser DeleteUser;
TCriarDataBase CriarDataBase;

std::string* Versao(std::string* resultado, TnDMConexao& /*dm*/) {
  *resultado = ExecutarSQL("SELECT PROPERTY_VALUE FROM DATABASE_PROPERTIES WHERE PROPERTY_NAME= 'NLS_RDBMS_VERSION' ")
                   .First()
                   .FieldByName("PROPERTY_VALUE")
                   .AsString();
  return resultado;
}

void PegarUsuarios(TnDMConexao& dm, TStrings* sessoes) {
  TStrings& lista = ExigirSessoes(sessoes);
  AcrescentarSessoes(lista,
                     "SELECT USERNAME || ' em ' || MACHINE || ' no ' || PROGRAM USERNAME FROM SYS.V_$SESSION"
                     " WHERE USERNAME IS NOT NULL and USERNAME <> 'SYSMAN' and USERNAME <> 'DBSNMP'"
                     "and SCHEMA# IN (SELECT SCHEMA# FROM SYS.V_$SESSION WHERE USERNAME = " +
                         ValorParaSQL(texto::UpperCase(LoginDe(dm).usuario)) + ")");
}

// Oracle has no such list, but the application looks this up.
void PegarDataBases(TnDMConexao& /*dm*/, TStrings* /*bancos*/, std::int32_t& /*numAttachments*/,
                    std::int32_t& /*numDatabases*/) {}

// The group is the user's default tablespace.
void AddUser(TnDMConexao& /*dm*/, Texto usuario, Texto senha, Texto grupo, Texto /*nome*/, Texto /*nomeDoMeio*/,
             Texto /*sobrenome*/) {
  ExigirLogin("AddUser", usuario, senha);
  Exigir(grupo, "AddUser: AGroupName não poder ser nil");
  ExecutarSQLDireto(CriarUsuario(usuario, senha, grupo) + " ACCOUNT UNLOCK");
  for (const Texto papel : {"CONNECT", "DBA"}) {
    ExecutarSQLDireto(Format("GRANT %s TO %s WITH ADMIN OPTION", Nome(papel), Nome(usuario)));
  }
}

void ModifyUser(TnDMConexao& /*dm*/, Texto usuario, Texto senha, Texto /*grupo*/, Texto /*nome*/, Texto /*nomeDoMeio*/,
                Texto /*sobrenome*/) {
  // In the words of AddUser, as the application has them.
  ExigirLogin("AddUser", usuario, senha);
  ExecutarSQLDireto(Format("ALTER USER %s IDENTIFIED BY %s", Nome(usuario), Senha(senha)));
}

void DeleteUser(TnDMConexao& /*dm*/, Texto usuario) {
  Exigir(usuario, "DeleteUser: AUserName não poder ser nil");
  ExecutarSQLDireto("DROP USER " + Nome(usuario));
}

// The new database is the user's schema, and its name that of the tablespace.
void CriarDataBase(TnDMConexao& dm, Texto banco, Texto usuario, Texto senha) {
  Exigir(banco, kSemNomeDoBanco);
  TnSQLConnection conexao = dm.SQLConnection();
  conexao.ExecuteDirect(CriarUsuario(usuario, senha, banco) + " TEMPORARY TABLESPACE \"TEMP\" ACCOUNT UNLOCK");
  for (const Texto direito : kDireitosDoEsquema)
    conexao.ExecuteDirect(Format("GRANT %s TO %s", direito, Nome(usuario)));
}
}
}  // namespace hublo::admin
