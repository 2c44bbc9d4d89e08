// A transaction begun with a read of the server's own in it, for a caller
// whose first statement of every call is the same small read (the session
// check's users version): on PostgreSQL the BEGIN and the read go to the
// database in one round trip.
//
//   const DbValue version = DbBeginTransactionReading(conn, QStringLiteral("select uv_Value from _UsersVersion"));
#pragma once

#include "platform/db/DbConnection.h"

// Begins a transaction of the mode on a server connection and reads the
// first column of the first row of sql in it (null when there is none), as
// beginTransaction followed by scalar(sql) would: the read sees what a
// statement run first in the transaction sees, every change committed
// before it. sql is one statement without parameters, the server's own
// text; anything else, a client connection or an active transaction is
// refused (EDbError, nothing begun). A read that fails leaves no
// transaction behind and raises its error.
DbValue DbBeginTransactionReading(DbConnection& connection, const QString& sql,
                                  DbTransactionMode mode = DbTransactionMode::ReadWrite);
