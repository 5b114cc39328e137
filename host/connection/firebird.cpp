#include <firebird/Interface.h>
#include <fmt/format.h>

#include <array>
#include <atomic>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <span>

#include "framework/texto.h"
#include "host/connection/connection.h"
#include "host/connection/firebird_api.h"
#include "host/connection/firebird_repair.h"
#include "host/connection/login.h"
#include "host/platform/clock.h"
#include "host/platform/environment.h"
#include "host/platform/stop.h"
#include "host/values/parse.h"

namespace hublo::host {
namespace {

using firebird::Status;

constexpr std::uint32_t kPageSize = 16384;
constexpr ISC_STATUS kEndOfRows = 100;
/// An embedded engine opens a file for one process only. A killed run's working process finishes the statement in
/// hand and lets go within moments; a process that holds the file for longer is another user of it.
constexpr std::chrono::seconds kWaitForEarlierEngine(60);
constexpr std::chrono::milliseconds kPauseBeforeAttaching(50);

// A statement waits ten seconds for a lock, then fails instead of hanging the upgrade.
constexpr char kReadWrite[] = {isc_tpb_version3,
                               isc_tpb_write,
                               isc_tpb_read_committed,
                               isc_tpb_rec_version,
                               isc_tpb_wait,
                               isc_tpb_lock_timeout,
                               1,
                               10};
constexpr char kReadOnly[] = {isc_tpb_version3, isc_tpb_read, isc_tpb_read_committed, isc_tpb_rec_version};

/// Rolls back unless it was committed.
class Transaction {
 public:
  Transaction(isc_db_handle* database, std::span<const char> options) {
    Status status;
    isc_start_transaction(status, &handle_, 1, database, static_cast<int>(options.size()), options.data());
    status.Check();
  }
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;
  ~Transaction() {
    if (handle_ != 0) isc_rollback_transaction(Status(), &handle_);
  }

  isc_tr_handle* Handle() { return &handle_; }

  void Commit() {
    Status status;
    isc_commit_transaction(status, &handle_);
    status.Check();
  }

 private:
  isc_tr_handle handle_ = 0;
};

/// The descriptions of a statement's columns or parameters.
class Descriptor {
 public:
  explicit Descriptor(short capacity) : storage_(XSQLDA_LENGTH(capacity + 1)) {
    Get()->version = SQLDA_VERSION1;
    Get()->sqln = capacity;
  }

  XSQLDA* Get() { return reinterpret_cast<XSQLDA*>(storage_.data()); }
  std::span<XSQLVAR> Fields() { return {Get()->sqlvar, static_cast<std::size_t>(Get()->sqld)}; }

 private:
  std::vector<char> storage_;
};

template <class T>
T Load(const XSQLVAR& field) {
  T value;
  std::memcpy(&value, field.sqldata, sizeof value);
  return value;
}

Variant ScaledNumber(std::int64_t number, int scale) {
  if (scale == 0) return number;
  const auto decimals = static_cast<std::size_t>(-scale);
  const auto magnitude = number < 0 ? -static_cast<std::uint64_t>(number) : static_cast<std::uint64_t>(number);
  std::string digits = fmt::format("{:0{}}", magnitude, decimals + 1);
  digits.insert(digits.size() - decimals, ".");
  return Decimal{(number < 0 ? "-" : "") + digits};
}

std::chrono::local_days Day(ISC_DATE date) {
  return std::chrono::local_days(1858y / 11 / 17) + std::chrono::days(date);
}

Hora TimeOfDay(ISC_TIME time) {
  return Hora(std::chrono::seconds(time)) / ISC_TIME_SECONDS_PRECISION;
}

class Select {
 public:
  Select(isc_db_handle* database, Transaction& transaction, const std::string& sql) : database_(database) {
    Status status;
    isc_dsql_allocate_statement(status, database, &statement_.handle);
    status.Check();
    isc_dsql_prepare(status, transaction.Handle(), &statement_.handle, 0, sql.c_str(), SQL_DIALECT_V6, nullptr);
    status.Check();
    Describe(isc_dsql_describe, columns_);
    Describe(isc_dsql_describe_bind, parameters_);

    cells_.resize(columns_.Fields().size());
    auto cell = cells_.begin();
    for (XSQLVAR& column : columns_.Fields()) {
      cell->bytes.resize(sizeof(short) + column.sqllen);
      column.sqldata = cell->bytes.data();
      column.sqlind = &cell->indicator;
      column.sqltype |= 1;  // may be null
      ++cell;
    }
  }

  std::size_t ParameterCount() { return parameters_.Fields().size(); }

  /// A value for each parameter, in their order.
  Rows Run(Transaction& transaction, std::vector<std::string> parameters) {
    if (parameters.size() != ParameterCount()) {
      throw Erro(fmt::format("a query with {} parameters was given {}", ParameterCount(), parameters.size()));
    }
    auto parameter = parameters.begin();
    for (XSQLVAR& field : parameters_.Fields()) {
      field.sqltype = SQL_TEXT;
      field.sqllen = static_cast<short>(parameter->size());
      field.sqldata = parameter->data();
      ++parameter;
    }
    Status status;
    isc_dsql_execute(status, transaction.Handle(), &statement_.handle, SQLDA_VERSION1, parameters_.Get());
    status.Check();

    Rows rows;
    for (const XSQLVAR& column : columns_.Fields()) rows.names.emplace_back(column.aliasname, column.aliasname_length);
    while (isc_dsql_fetch(status, &statement_.handle, SQLDA_VERSION1, columns_.Get()) != kEndOfRows &&
           !status.Failed()) {
      auto& row = rows.values.emplace_back();
      row.reserve(rows.names.size());
      for (const XSQLVAR& column : columns_.Fields()) row.push_back(Read(column, transaction));
    }
    isc_dsql_free_statement(Status(), &statement_.handle, DSQL_close);
    status.Check();
    return rows;
  }

 private:
  struct Statement {
    Statement() = default;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() {
      if (handle != 0) isc_dsql_free_statement(Status(), &handle, DSQL_drop);
    }
    isc_stmt_handle handle = 0;
  };

  struct Cell {
    std::vector<char> bytes;
    short indicator = 0;
  };

  // The first call only learns how many fields there are.
  void Describe(decltype(isc_dsql_describe) describe, Descriptor& descriptor) {
    Status status;
    describe(status, &statement_.handle, SQLDA_VERSION1, descriptor.Get());
    status.Check();
    descriptor = Descriptor(descriptor.Get()->sqld);
    describe(status, &statement_.handle, SQLDA_VERSION1, descriptor.Get());
    status.Check();
  }

  Variant Read(const XSQLVAR& column, Transaction& transaction) {
    if (*column.sqlind != 0) return Null;
    switch (column.sqltype & ~1) {
      case SQL_TEXT:
        return ParseServerText({column.sqldata, static_cast<std::size_t>(column.sqllen)}, ftFixedChar);
      case SQL_VARYING:
        return std::string_view(column.sqldata + sizeof(short), Load<unsigned short>(column));
      case SQL_BOOLEAN:
        return Load<FB_BOOLEAN>(column);
      case SQL_SHORT:
        return ScaledNumber(Load<std::int16_t>(column), column.sqlscale);
      case SQL_LONG:
        return ScaledNumber(Load<std::int32_t>(column), column.sqlscale);
      case SQL_INT64:
        return ScaledNumber(Load<std::int64_t>(column), column.sqlscale);
      case SQL_FLOAT:
        return static_cast<double>(Load<float>(column));
      case SQL_DOUBLE:
        return Load<double>(column);
      case SQL_TYPE_DATE:
        return Data(Day(Load<ISC_DATE>(column)));
      case SQL_TYPE_TIME:
        return TimeOfDay(Load<ISC_TIME>(column));
      case SQL_TIMESTAMP: {
        const auto stamp = Load<ISC_TIMESTAMP>(column);
        return Day(stamp.timestamp_date) + TimeOfDay(stamp.timestamp_time);
      }
      case SQL_BLOB:
        return ReadBlob(Load<ISC_QUAD>(column), transaction);
      default:
        throw Erro(fmt::format("Firebird type {} cannot be read", column.sqltype));
    }
  }

  std::string ReadBlob(ISC_QUAD id, Transaction& transaction) {
    Status status;
    isc_blob_handle blob = 0;
    isc_open_blob2(status, database_, transaction.Handle(), &blob, &id, 0, nullptr);
    status.Check();
    std::string contents;
    std::array<char, 16384> segment{};
    unsigned short size = 0;
    ISC_STATUS result = 0;
    while (result == 0 || result == isc_segment) {
      contents.append(segment.data(), size);
      result = isc_get_segment(status, &blob, &size, segment.size(), segment.data());
    }
    isc_close_blob(Status(), &blob);
    if (result != isc_segstr_eof) status.Check();
    return contents;
  }

  isc_db_handle* database_;
  Statement statement_;
  Descriptor columns_{0};
  Descriptor parameters_{0};
  std::vector<Cell> cells_;
};

// An embedded engine keeps the locks of a file in a lock folder; that of the system's server is for the server's group
// alone, and a user outside it gets a folder of their own. Two engines with different lock folders do not see each
// other's locks, and the file is kept from the second by the exclusive lock that an engine of the mode Super takes on
// it, the mode that Debian's installation runs; in a mode that shares the file the folders must be the same.
void UseALockFolderThatCanBeWritten() {
  constexpr const char* kLockSetting = "FIREBIRD_LOCK";
  constexpr const char* kServersLockFolder = "/tmp/firebird";
  if (Setting(kLockSetting) || CanWriteIn(kServersLockFolder)) return;
  const auto home = Setting("HOME");
  if (home && !home->empty()) {
    // Before the client library is first called, which reads the setting once.
    const std::filesystem::path own = std::filesystem::path(*home) / ".cache" / "hublodb" / "firebird-lock";
    MakePrivateFolder(own);
    ChangeSetting(kLockSetting, own.string());
  }
  Firebird::IFirebirdConf* conf = Firebird::fb_get_master_interface()->getConfigManager()->getFirebirdConf();
  const char* mode = conf->asString(conf->getKey("ServerMode"));
  // Unset, it is the engine's own default.
  const bool exclusive =
      mode == nullptr || *mode == '\0' || texto::SameText(mode, "Super") || texto::SameText(mode, "ThreadedDedicated");
  conf->release();
  if (!home || home->empty() || !exclusive) {
    throw Erro(
        fmt::format("the embedded Firebird engine cannot write in the lock folder of the system's server, {}; "
                    "join that server's group (adduser $USER firebird), or name a lock folder in {} that every "
                    "program that opens the file uses",
                    kServersLockFolder, kLockSetting));
  }
}

// A stop ends the process where no destructor runs (see EndBy). An engine that ends with a file attached, even with
// nothing open, can leave the file's index and pointer pages as a full validation finds wrong; shut down, it lets go as
// a detach does.
void ShutDownTheEngineAtAStop() {
  [[maybe_unused]] static const bool kOnce = (BeforeEnding([] { fb_shutdown(0, fb_shutrsn_signal); }), true);
}

/// Before the first call into the engine in this process.
void PrepareTheEmbeddedEngine() {
  UseALockFolderThatCanBeWritten();
  ShutDownTheEngineAtAStop();
}

class FirebirdConnection final : public Connection {
 public:
  FirebirdConnection(DatabaseUrl url, IfMissing ifMissing, Waiting waiting)
      : url_(std::move(url)), waiting_(std::move(waiting)) {
    if (url_.host.empty()) PrepareTheEmbeddedEngine();
    try {
      Attach();
    } catch (const DatabaseError& error) {
      if (ifMissing == IfMissing::Fail || !error.HasCode({isc_io_open_err})) throw;
      auto parameters = Login();
      parameters.Add(isc_dpb_page_size, kPageSize);
      parameters.Add(isc_dpb_set_db_charset, "WIN1252");
      Create(std::move(parameters));
    }
  }
  struct NewDatabase {};
  FirebirdConnection(DatabaseUrl url, NewDatabase /*tag*/) : url_(std::move(url)) {
    if (url_.host.empty()) PrepareTheEmbeddedEngine();
    Create(Login());
  }
  ~FirebirdConnection() override { Detach(); }

  void Execute(const Statement& statement) override {
    StopIfStarterEnded();
    Answered([&] {
      repair_.Execute(statement, open_.has_value(),
                      [&] { InTransaction([&](Transaction& transaction) { ExecuteIn(transaction, statement.sql); }); });
    });
  }

  Rows Query(const std::string& sql) override {
    StopIfStarterEnded();
    Rows rows;
    Answered([&] {
      InTransaction(
          [&](Transaction& transaction) { rows = Select(&database_, transaction, sql).Run(transaction, {}); });
    });
    return rows;
  }

  Rows QueryAside(const std::string& sql) override {
    StopIfStarterEnded();
    Rows rows;
    Answered([&] { rows = ReadCommitted(sql); });
    return rows;
  }

  Rows Lookup(const std::string& sql, const std::string& name) override {
    StopIfStarterEnded();
    Rows rows;
    Answered([&] {
      Transaction& transaction = open_ ? *open_ : Reading();
      Select& select = Prepared(sql, transaction);
      rows = select.Run(transaction, std::vector<std::string>(select.ParameterCount(), name));
    });
    return rows;
  }

  void Begin() override {
    StopIfStarterEnded();
    Answered([&] { open_.emplace(&database_, kReadWrite); });
  }

  void Commit() override {
    StopIfStarterEnded();
    Answered([&] {
      repair_.Commit([&] {
        if (open_) open_->Commit();
      });
    });
    open_.reset();
  }

  void Rollback() override {
    Answered([&] { open_.reset(); });
  }

  bool IsAlive() override {
    bool alive = false;
    Answered([&] { alive = fb_ping(Status(), &database_) == 0; });
    return alive;
  }

  void Close() override { Detach(); }

  /// Only the destructor may follow.
  void Drop() {
    Answered([&] {
      Status status;
      isc_drop_database(status, &database_);
      status.Check();
    });
    Detach();
  }

  void Reopen() override {
    Detach();
    StopIfStarterEnded();
    Attach();
  }

 private:
  // Where the runner goes on apart from the process that the user started (see ContinueApart), a kill of that process
  // cannot land in the middle of a commit; the engine finishes the call in hand, and the work stops before the next:
  // what is open is rolled back and the file is let go, as a server does for a client that has gone.
  void StopIfStarterEnded() {
    if (!StarterEnded()) return;
    Detach();
    fb_shutdown(0, fb_shutrsn_exit_called);
    EndAsFailed();
  }

  // An engine in this process answers every call in time, and is never cut short. A server may not answer at all, and
  // its client library has no bound of its own: a call is cancelled when the operator stops the work, and its line cut
  // once the bound has passed, where the server rolls back what is open.
  void Answered(const std::function<void()>& work) {
    if (url_.host.empty()) return work();
    const Watchdog watchdog(
        waits_.reply,
        [this](Watchdog::Cause cause) {
          fb_cancel_operation(Status(), &database_, cause == Watchdog::Cause::Stop ? fb_cancel_raise : fb_cancel_abort);
        },
        fmt::format("the server at {} to answer", url_.host));
    try {
      work();
    } catch (const DatabaseError&) {
      if (watchdog.Expired()) throw waits_.NoAnswer(url_.host, Waits::Kind::Reply);
      throw;
    }
  }

  void ExecuteIn(Transaction& transaction, const std::string& sql) {
    Status status;
    isc_dsql_execute_immediate(status, &database_, transaction.Handle(), 0, sql.c_str(), SQL_DIALECT_V6, nullptr);
    status.Check();
  }

  template <class Work>
  void InTransaction(Work work) {
    if (open_) return work(*open_);
    Transaction own(&database_, kReadWrite);
    work(own);
    own.Commit();
  }

  void InOwnTransaction(std::span<const std::string> statements) {
    Transaction transaction(&database_, kReadWrite);
    for (const std::string& sql : statements) ExecuteIn(transaction, sql);
    transaction.Commit();
  }

  Transaction& Reading() {
    if (!reading_) reading_.emplace(&database_, kReadOnly);
    return *reading_;
  }

  Select& Prepared(const std::string& sql, Transaction& transaction) {
    return prepared_.try_emplace(sql, &database_, transaction, sql).first->second;
  }

  // Read-only and read-committed, the engine starts it as committed already, and keeps no old rows for it. A new one
  // each time, as the monitoring tables show what they showed first for as long as a transaction lasts.
  Rows ReadCommitted(const std::string& sql) {
    Transaction reading(&database_, kReadOnly);
    Rows rows = Select(&database_, reading, sql).Run(reading, {});
    reading.Commit();
    return rows;
  }

  std::string Name() const { return LoginOf(url_).database; }

  firebird::Parameters Login() const {
    firebird::Parameters parameters({isc_dpb_version1});
    parameters.Add(isc_dpb_utf8_filename, "");
    parameters.Add(isc_dpb_lc_ctype, "UTF8");
    parameters.Add(isc_dpb_user_name, LoginOf(url_).user);
    if (!url_.password.empty()) parameters.Add(isc_dpb_password, url_.password);
    // Otherwise a file that cannot be opened is tried again on a local server, whose error hides the real one.
    if (url_.host.empty()) parameters.Add(isc_dpb_config, "Providers = Engine12");
    if (!url_.host.empty()) {
      parameters.Add(isc_dpb_connect_timeout,
                     static_cast<std::uint32_t>(std::chrono::ceil<std::chrono::seconds>(waits_.connect).count()));
    }
    return parameters;
  }

  void Attach() {
    const auto parameters = Login();
    const auto start = SteadyNow();
    const auto until = start + kWaitForEarlierEngine;
    std::optional<std::string> said;
    for (;;) {
      Status status;
      {
        // Nothing is open yet, and the client library cannot be interrupted here.
        const EndOnStop endOnStop;
        isc_attach_database(status, 0, Name().c_str(), &database_, parameters.Size(), parameters.Bytes());
      }
      try {
        status.Check();
        break;
      } catch (const DatabaseError& error) {
        if (!url_.host.empty() && SteadyNow() - start >= waits_.connect) {
          // A server on this machine waits without a word for a file that another program's embedded engine holds.
          const bool here = url_.host == "127.0.0.1" || url_.host == "localhost" || url_.host == "::1";
          const auto holder = here ? LockHolderOf(url_.target) : std::nullopt;
          // The server's own hold on the file is no cause of its silence.
          if (holder && !holder->ends_with("(firebird)")) {
            throw Erro(fmt::format(
                "the server at {} did not open the database file within {} seconds, which {} holds "
                "open; end that program and run the same command again",
                url_.host, std::chrono::duration_cast<std::chrono::seconds>(waits_.connect).count(), *holder));
          }
          throw waits_.NoAnswer(url_.host, Waits::Kind::Connect);
        }
        if (error.HasCode({isc_login}) && url_.password.empty() && Setting("ISC_PASSWORD").value_or("").empty()) {
          throw DatabaseError(std::string(error.what()) + "; " + NoPasswordGiven("ISC_PASSWORD"), error.SqlState(),
                              {isc_login});
        }
        if (!error.HasCode({isc_already_opened})) throw;
        // Empty when the holder let go in between.
        const std::string holder = LockHolderOf(Name()).value_or("");
        if (SteadyNow() >= until) {
          throw Erro(fmt::format("another process{} still has the file open after {} seconds: {}",
                                 holder.empty() ? "" : ", " + holder + ",", kWaitForEarlierEngine.count(),
                                 error.what()));
        }
        if (!holder.empty() && holder != said && waiting_) {
          waiting_(fmt::format("Waiting up to {} seconds for another process to let go of the database file: {}",
                               kWaitForEarlierEngine.count(), holder));
          said = holder;
        }
      }
      // Nothing is open yet to let go of.
      if (StarterEnded()) EndAsFailed();
      ThrowIfStopped();
      Sleep(kPauseBeforeAttaching);
    }
    repair_.Attached();
  }

  void Create(firebird::Parameters parameters) {
    parameters.Add(isc_dpb_sql_dialect, SQL_DIALECT_V6);
    parameters.Add(isc_dpb_overwrite, 0U);
    Status status;
    isc_create_database(status, 0, Name().c_str(), &database_, parameters.Size(), parameters.Bytes(), 0);
    status.Check();
  }

  void Detach() {
    prepared_.clear();
    open_.reset();
    reading_.reset();
    if (database_ != 0) isc_detach_database(Status(), &database_);
    database_ = 0;
  }

  DatabaseUrl url_;
  Waiting waiting_;
  const Waits waits_ = Waits::FromSettings();
  isc_db_handle database_ = 0;
  std::optional<Transaction> open_;
  // Catalogue queries and the repair's reads share this one. Being read-only and read-committed, it holds nothing back
  // and sees each commit.
  std::optional<Transaction> reading_;
  std::map<std::string, Select> prepared_;
  firebird::Repair repair_{{.commit = [this](std::span<const std::string> statements) { InOwnTransaction(statements); },
                            .read =
                                [this](const std::string& sql, const std::vector<std::string>& parameters) {
                                  return Prepared(sql, Reading()).Run(Reading(), parameters);
                                }}};
};

}  // namespace

std::unique_ptr<Connection> ConnectFirebird(const DatabaseUrl& url, IfMissing ifMissing, Waiting waiting) {
  return std::make_unique<FirebirdConnection>(url, ifMissing, std::move(waiting));
}

namespace {
std::atomic<std::size_t> databasesCreated = 0;
}  // namespace

std::unique_ptr<Connection> CreateFirebird(const DatabaseUrl& url) {
  auto created = std::make_unique<FirebirdConnection>(url, FirebirdConnection::NewDatabase{});
  ++databasesCreated;
  return created;
}

std::size_t FirebirdDatabasesCreated() {
  return databasesCreated;
}

void DropFirebird(const DatabaseUrl& url) {
  FirebirdConnection(url, IfMissing::Fail, {}).Drop();
}

bool ShutDown(const DatabaseError& error) {
  return error.HasCode({isc_shutdown});
}

bool FirebirdOnline(const DatabaseUrl& url) {
  try {
    FirebirdConnection connection(url, IfMissing::Fail, {});
    return connection.Query("SELECT MON$SHUTDOWN_MODE FROM MON$DATABASE").values.at(0).at(0).AsInteger() == 0;
  } catch (const DatabaseError& error) {
    if (ShutDown(error)) return false;
    throw;
  }
}

std::optional<bool> FirebirdExists(const DatabaseUrl& url) {
  try {
    FirebirdConnection(url, IfMissing::Fail, {});
    return true;
  } catch (const DatabaseError& error) {
    if (error.HasCode({isc_io_open_err})) return false;
    return std::nullopt;
  }
}

}  // namespace hublo::host
