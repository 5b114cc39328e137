#include <sql.h>
#include <sqlext.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <regex>

#include "host/connection/connection.h"
#include "host/connection/login.h"
#include "host/values/parse.h"
#include "host/values/text.h"

namespace hublo::host {
namespace {

// Texts cross the driver manager as UTF-16, the one form that depends on no locale. The path type is the standard
// library's only converter between the two that is not deprecated.
std::u16string ToWide(std::string_view text) {
  return std::filesystem::path(std::u8string(text.begin(), text.end())).u16string();
}

std::string FromWide(std::u16string_view text) {
  const std::u8string bytes = std::filesystem::path(text).u8string();
  return {bytes.begin(), bytes.end()};
}

SQLWCHAR* Chars(char16_t* text) {
  return reinterpret_cast<SQLWCHAR*>(text);
}

// Attributes that are numbers travel in a pointer argument.
SQLPOINTER Option(SQLULEN value) {
  return reinterpret_cast<SQLPOINTER>(value);  // NOLINT(performance-no-int-to-ptr)
}

// ORA-24344, success with compilation error.
constexpr std::int64_t kCompiledWithErrors = 24344;
constexpr std::string_view kTimeoutExpired = "HYT00";

class Handle {
 public:
  Handle(SQLSMALLINT type, SQLHANDLE parent) : type_(type) {
    if (!SQL_SUCCEEDED(SQLAllocHandle(type, parent, &handle_))) throw DatabaseError("ODBC gave no handle", "08003");
  }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  ~Handle() { SQLFreeHandle(type_, handle_); }

  operator SQLHANDLE() const { return handle_; }

  /// Raises for a failure. False means "no data", which is also the answer to a statement that matched no row.
  bool Check(SQLRETURN result) const {
    if (result == SQL_SUCCESS || result == SQL_NO_DATA) return result != SQL_NO_DATA;

    std::vector<std::string> lines;
    std::vector<std::int64_t> codes;
    std::string firstState;
    std::array<char16_t, 6> state{};
    std::array<char16_t, 2048> line{};
    SQLINTEGER code = 0;
    for (SQLSMALLINT record = 1; SQL_SUCCEEDED(SQLGetDiagRecW(type_, handle_, record, Chars(state.data()), &code,
                                                              Chars(line.data()), line.size(), nullptr));
         ++record) {
      if (record == 1) firstState = FromWide(state.data());
      lines.push_back(FromWide(line.data()));
      codes.push_back(code);
    }
    // Oracle creates a trigger or procedure that does not compile, and says so only as a warning; every later use of
    // it would fail.
    if (result == SQL_SUCCESS_WITH_INFO) {
      const bool compiledWithErrors = std::ranges::find(codes, kCompiledWithErrors) != codes.end() ||
                                      std::ranges::any_of(lines, [](const std::string& line) {
                                        return line.find("ORA-24344") != std::string::npos;
                                      });
      if (!compiledWithErrors) return true;
      codes.push_back(kCompiledWithErrors);
    }
    throw DatabaseError(lines.empty() ? "the ODBC driver failed" : Join(lines, "; "), firstState, std::move(codes));
  }

 private:
  SQLSMALLINT type_;
  SQLHANDLE handle_ = nullptr;
};

TFieldType TypeOf(SQLSMALLINT type) {
  switch (type) {
    case SQL_BIT:
    case SQL_TINYINT:
    case SQL_SMALLINT:
    case SQL_INTEGER:
    case SQL_BIGINT:
    case SQL_NUMERIC:
    case SQL_DECIMAL:
    case SQL_FLOAT:  // Oracle's name for a NUMBER without precision, such as a MAX of exact codes
      return ftFMTBcd;
    case SQL_REAL:
    case SQL_DOUBLE:
      return ftFloat;
    case SQL_TYPE_DATE:
      return ftDate;
    case SQL_TYPE_TIME:
      return ftTime;
    case SQL_TYPE_TIMESTAMP:
      return ftTimeStamp;
    case SQL_CHAR:
    case SQL_WCHAR:
      return ftFixedChar;
    case SQL_BINARY:
    case SQL_VARBINARY:
    case SQL_LONGVARBINARY:
      return ftBlob;
    default:
      return ftString;
  }
}

SQLULEN Seconds(std::chrono::milliseconds wait) {
  return static_cast<SQLULEN>(std::chrono::ceil<std::chrono::seconds>(wait).count());
}

class StatementHandle {
 public:
  StatementHandle(const Handle& connection, const Waits& waits) : handle_(SQL_HANDLE_STMT, connection) {
    // Braces that are left belong to the text; the driver must not take them for its own escapes.
    SQLSetStmtAttr(handle_, SQL_ATTR_NOSCAN, Option(SQL_NOSCAN_ON), 0);
    SQLSetStmtAttr(handle_, SQL_ATTR_QUERY_TIMEOUT, Option(Seconds(waits.reply)), 0);
  }

  void Execute(const std::string& sql) { handle_.Check(SQLExecDirectW(handle_, Chars(ToWide(sql).data()), SQL_NTS)); }

  void Execute(const std::string& sql, const std::string& parameter) {
    handle_.Check(SQLPrepareW(handle_, Chars(ToWide(sql).data()), SQL_NTS));
    SQLSMALLINT count = 0;
    handle_.Check(SQLNumParams(handle_, &count));
    std::u16string value = ToWide(parameter);
    for (SQLSMALLINT i = 1; i <= count; ++i) {
      handle_.Check(SQLBindParameter(handle_, i, SQL_PARAM_INPUT, SQL_C_WCHAR, SQL_VARCHAR, value.size() + 1, 0,
                                     value.data(), 0, nullptr));
    }
    handle_.Check(SQLExecute(handle_));
  }

  /// An error in a later statement of a batch shows only when its result is reached.
  void SkipResults() {
    while (handle_.Check(SQLMoreResults(handle_))) {
    }
  }

  Rows ReadAll() {
    Rows rows;
    std::vector<TFieldType> types;
    SQLSMALLINT columns = 0;
    handle_.Check(SQLNumResultCols(handle_, &columns));
    for (SQLSMALLINT column = 1; column <= columns; ++column) {
      std::array<char16_t, 256> name{};
      SQLSMALLINT type = 0;
      handle_.Check(
          SQLDescribeColW(handle_, column, Chars(name.data()), name.size(), nullptr, &type, nullptr, nullptr, nullptr));
      rows.names.push_back(FromWide(name.data()));
      types.push_back(TypeOf(type));
    }
    while (handle_.Check(SQLFetch(handle_))) {
      auto& row = rows.values.emplace_back();
      for (SQLSMALLINT column = 1; column <= columns; ++column) row.push_back(Read(column, types[column - 1]));
    }
    return rows;
  }

 private:
  Variant Read(SQLSMALLINT column, TFieldType type) {
    if (type == ftBlob) return ReadInPieces<char>(column, SQL_C_BINARY, 0);
    const auto text = ReadInPieces<char16_t>(column, SQL_C_WCHAR, 1);
    return text ? ParseServerText(FromWide(*text), type) : Null;
  }

  template <class Char>
  std::optional<std::basic_string<Char>> ReadInPieces(SQLSMALLINT column, SQLSMALLINT as, std::size_t terminator) {
    std::basic_string<Char> whole;
    std::array<Char, 2048> piece{};
    const std::size_t room = piece.size() - terminator;
    SQLLEN bytesLeft = 0;
    while (handle_.Check(SQLGetData(handle_, column, as, piece.data(), sizeof piece, &bytesLeft))) {
      if (bytesLeft == SQL_NULL_DATA) return std::nullopt;
      const std::size_t left = bytesLeft == SQL_NO_TOTAL ? room + 1 : bytesLeft / sizeof(Char);
      whole.append(piece.data(), std::min(left, room));
      if (left <= room) break;
    }
    return whole;
  }

  Handle handle_;
};

class OdbcConnection final : public Connection {
 public:
  explicit OdbcConnection(const DatabaseUrl& url)
      : connectionString_(OdbcConnectionString(url)), server_(LoginOf(url).database) {
    environment_.Check(SQLSetEnvAttr(environment_, SQL_ATTR_ODBC_VERSION, Option(SQL_OV_ODBC3), 0));
    connection_ = std::make_unique<Handle>(SQL_HANDLE_DBC, environment_);
    Open();
  }
  ~OdbcConnection() override { Close(); }

  void Execute(const Statement& statement) override {
    try {
      StatementHandle handle(*connection_, waits_);
      handle.Execute(statement.sql);
      handle.SkipResults();
    } catch (const DatabaseError& error) {
      if (!error.HasCode({kCompiledWithErrors})) throw;
      throw DatabaseError(std::string(error.what()) + ": " + CompileErrors(statement.sql), error.SqlState(),
                          {kCompiledWithErrors});
    }
  }

  Rows Query(const std::string& sql) override {
    StatementHandle statement(*connection_, waits_);
    statement.Execute(sql);
    return statement.ReadAll();
  }

  // Both servers keep the plans of statements with parameters themselves.
  Rows Lookup(const std::string& sql, const std::string& name) override {
    StatementHandle statement(*connection_, waits_);
    statement.Execute(sql, name);
    return statement.ReadAll();
  }

  void Begin() override { SetAutoCommit(SQL_AUTOCOMMIT_OFF); }
  void Commit() override { End(SQL_COMMIT); }
  void Rollback() override { End(SQL_ROLLBACK); }

  bool IsAlive() override {
    SQLUINTEGER dead = SQL_CD_TRUE;
    return SQL_SUCCEEDED(SQLGetConnectAttr(*connection_, SQL_ATTR_CONNECTION_DEAD, &dead, 0, nullptr)) &&
           dead == SQL_CD_FALSE;
  }

  // Oracle commits on disconnecting.
  void Close() override {
    SQLEndTran(SQL_HANDLE_DBC, *connection_, SQL_ROLLBACK);
    SQLDisconnect(*connection_);
  }

  void Reopen() override {
    Close();
    Open();
  }

 private:
  void Open() {
    SQLSetConnectAttr(*connection_, SQL_ATTR_LOGIN_TIMEOUT, Option(Seconds(waits_.connect)), 0);
    SQLSetConnectAttr(*connection_, SQL_ATTR_CONNECTION_TIMEOUT, Option(Seconds(waits_.reply)), 0);
    try {
      connection_->Check(SQLDriverConnectW(*connection_, nullptr, Chars(ToWide(connectionString_).data()), SQL_NTS,
                                           nullptr, 0, nullptr, SQL_DRIVER_NOPROMPT));
    } catch (const DatabaseError& error) {
      if (error.SqlState() == kTimeoutExpired) throw waits_.NoAnswer(server_, Waits::Kind::Connect);
      throw;
    }
    SetAutoCommit(SQL_AUTOCOMMIT_ON);
  }

  /// What the server found wrong in the object that `sql` created.
  std::string CompileErrors(const std::string& sql) {
    static const std::regex kCreated(R"(CREATE\s+(?:OR\s+REPLACE\s+)?\w+(?:\s+BODY)?\s+"?(\w+))", std::regex::icase);
    std::smatch created;
    if (!std::regex_search(sql, created, kCreated)) return "the server's errors are in USER_ERRORS";
    std::vector<std::string> lines;
    try {
      const Rows errors =
          Lookup("SELECT LINE || ':' || POSITION || ' ' || TEXT FROM USER_ERRORS WHERE NAME = ? ORDER BY SEQUENCE",
                 ToUpper(created[1].str()));
      for (const auto& row : errors.values) lines.push_back(row.at(0).AsString());
    } catch (const DatabaseError& error) {
      // The failure to report is the compilation's.
      lines.push_back(std::string("USER_ERRORS could not be read: ") + error.what());
    }
    return Join(lines, "; ");
  }

  void SetAutoCommit(SQLULEN mode) {
    connection_->Check(SQLSetConnectAttr(*connection_, SQL_ATTR_AUTOCOMMIT, Option(mode), 0));
  }

  void End(SQLSMALLINT how) {
    connection_->Check(SQLEndTran(SQL_HANDLE_DBC, *connection_, how));
    SetAutoCommit(SQL_AUTOCOMMIT_ON);
  }

  std::string connectionString_;
  /// As the connection string names it, for messages.
  std::string server_;
  const Waits waits_ = Waits::FromSettings();
  Handle environment_{SQL_HANDLE_ENV, nullptr};
  std::unique_ptr<Handle> connection_;
};

}  // namespace

std::unique_ptr<Connection> ConnectOdbc(const DatabaseUrl& url) {
  return std::make_unique<OdbcConnection>(url);
}

}  // namespace hublo::host
