/*
 * Looks up, by kind of server, the fixed queries with which a connection learns its server's
 * version and, on PostgreSQL, reads and sets the read-only default.
 */
#include "host/dialect/administration.h"

namespace hublo::host {

ConnectionQueries ConnectionQueriesOf(TTipoCon server) {
  switch (server) {
    case TTipoCon::Firebird:
      return {"SELECT RDB$GET_CONTEXT('SYSTEM', 'ENGINE_VERSION') FROM RDB$DATABASE"};
    case TTipoCon::Oracle:
      return {"SELECT VERSION FROM PRODUCT_COMPONENT_VERSION WHERE PRODUCT LIKE 'Oracle%'"};
    case TTipoCon::SqlServer:
      return {"SELECT CAST(SERVERPROPERTY('ProductVersion') AS VARCHAR(128))"};
    // A value without a case of its own also ends here, whereas Dialect::Of raises for one.
    default:
      return {"SHOW server_version",
              "SELECT reset_val::boolean::int FROM pg_settings WHERE name = 'default_transaction_read_only'",
              "SET default_transaction_read_only = %d"};
  }
}

}  // namespace hublo::host
