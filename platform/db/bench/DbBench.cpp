// Inserts voucher-like rows in batches and runs a grouped sum over them on
// each backend, beside the same sum through the bare C API (sqlite3, libpq);
// then writes the same rows again through the bulk insert and compares the
// backends: PostgreSQL's bulk rate against its goal (100,000 rows/s) and
// against SQLite's on the same machine (within 2x).
// On PostgreSQL it also reads every row of the table, every column, through
// the layer and through bare libpq, row by row (single-row mode, as the
// layer reads) and as one whole result: what libpq's row-by-row delivery
// costs beside the whole result is the most a batched read could save.
// Usage: platform_db_bench_DbBench [rows] (default 1000000). PostgreSQL runs
// when VIVUR_PG_HOST names a server (scripts/test-services.sh start).
#include "platform/db/DbBulkRows.h"
#include "platform/db/DbConnection.h"
#include "platform/db/DbSchema.h"
#include "platform/db/TestDatabases.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <libpq-fe.h>
#include <sqlite3.h>

namespace {

// The braced column types are left for DbSchemaRunner to turn into the backend's own. run() also
// replaces the table name in this text to make _BenchBulk, so both tables keep the same columns
// and their contents can be compared.
const char* const kTable = R"SQL(
CREATE TABLE _BenchTranses (
  tr_Key {IDENTITY},
  tr_ArtKey INTEGER NOT NULL,
  tr_AccKey INTEGER NOT NULL,
  tr_Date {DATETIME} NOT NULL,
  tr_Debit {MONEY} NOT NULL,
  tr_Credit {MONEY} NOT NULL,
  tr_Desc VARCHAR(100))
)SQL";

// The three sum functions read these columns by position, 1 to 3, so a change in the select list
// must be made in all of them. No order is asked for, because the groups are only added up.
const char* const kSum =
    "SELECT tr_AccKey, sum(tr_Debit), sum(tr_Credit), count(*) FROM _BenchTranses GROUP BY tr_AccKey";


// With the default 1,000,000 rows these sizes give 100 transactions of single inserts and 20 bulk
// calls.
constexpr int kBatch = 10000;
constexpr int kBulkBatch = 50000;
constexpr int kAccounts = 250;
// Odd, so that median() returns the round in the middle.
constexpr int kRounds = 5;

// Money is added as raw 64-bit integers, so totals from the layer and from the bare API can be
// compared exactly, without rounding.
struct Totals {
  int64_t debit = 0, credit = 0, rows = 0;
  bool operator==(const Totals& o) const { return debit == o.debit && credit == o.credit && rows == o.rows; }
};

// One command is prepared before the clock starts and rebound for each row. The seconds returned
// cover binding, executing and the commits.
double insertRows(DbConnection& c, int rows) {
  DbCommand ins(c,
                "INSERT INTO _BenchTranses (tr_ArtKey, tr_AccKey, tr_Date, tr_Debit, tr_Credit, tr_Desc) "
                "VALUES (?, ?, ?, ?, ?, ?)");
  const TDateTime start = EncodeDate(2024, 3, 20);
  const QString desc = QStringLiteral("بابت خريد كالا طبق فاكتور");
  QElapsedTimer t;
  t.start();
  // The inner loop advances done, so the last transaction may be shorter: 25,000 rows go as
  // 10,000, 10,000 and 5,000.
  for (int done = 0; done < rows;) {
    DbTransaction tx(c);
    for (int i = 0; i < kBatch && done < rows; ++i, ++done) {
      bool debit = done % 2 == 0;
      // The amount depends on the row number alone, so every run writes the same data. Row 123456
      // gets the raw amount 23456 * 10000 + 4 = 234560004.
      Currency amount = Currency::fromRaw(int64_t(done % 100000) * 10000 + done % 7);
      // Integer division puts 20 neighbouring rows under one key: row 45 gets 45 / 20 + 1 = 3, and
      // by the next line account 46.
      ins.bind(0, DbValue(done / 20 + 1));
      ins.bind(1, DbValue(done % kAccounts + 1));
      // The division is a whole number, so 2000 rows in a row share a date: row 4500 gets start +
      // 2.
      ins.bind(2, DbValue::fromDateTime(start + done / 2000));
      ins.bind(3, DbValue(debit ? amount : Currency()));
      ins.bind(4, DbValue(debit ? Currency() : amount));
      ins.bind(5, DbValue(desc));
      ins.execute();
    }
    tx.commit();
  }
  return t.nsecsElapsed() / 1e9;
}

// The same rows through bulkInsert, kBulkBatch rows a call, each call in a
// transaction of its own.
double bulkInsertRows(DbConnection& c, int rows) {
  // The formulas below must stay equal to those of insertRows, because run() compares the two
  // tables afterwards.
  const TDateTime start = EncodeDate(2024, 3, 20);
  const DbValue desc(QStringLiteral("بابت خريد كالا طبق فاكتور"));
  DbBulkRows batch({QStringLiteral("tr_ArtKey"), QStringLiteral("tr_AccKey"), QStringLiteral("tr_Date"),
                    QStringLiteral("tr_Debit"), QStringLiteral("tr_Credit"), QStringLiteral("tr_Desc")});
  // The room for a full batch is taken before the clock starts; filling the batch is timed, as
  // binding is in insertRows.
  batch.reserve(kBulkBatch);
  QElapsedTimer t;
  t.start();
  for (int done = 0; done < rows;) {
    // The batch object is used again for each call. Without the clear, the rows already sent would
    // be sent once more.
    batch.clear();
    for (int i = 0; i < kBulkBatch && done < rows; ++i, ++done) {
      bool debit = done % 2 == 0;
      Currency amount = Currency::fromRaw(int64_t(done % 100000) * 10000 + done % 7);
      // The values stand in the order of the column names given to batch above.
      batch.append({DbValue(done / 20 + 1), DbValue(done % kAccounts + 1), DbValue::fromDateTime(start + done / 2000),
                    DbValue(debit ? amount : Currency()), DbValue(debit ? Currency() : amount), desc});
    }
    c.bulkInsert(QStringLiteral("_BenchBulk"), batch);
  }
  return t.nsecsElapsed() / 1e9;
}

double layerSum(DbConnection& c, Totals& out) {
  QElapsedTimer t;
  t.start();
  auto cur = c.query(QString::fromLatin1(kSum));
  // The caller passes the same object every round, so without this reset the second round would
  // report doubled totals.
  out = Totals();
  while (cur->next()) {
    out.debit += cur->value(1).toCurrency().raw();
    out.credit += cur->value(2).toCurrency().raw();
    out.rows += cur->value(3).toInt64();
  }
  return t.nsecsElapsed() / 1e9;
}

// Preparing is timed here because the layer's query is timed from its start too. If it fails, st
// stays null, the step returns no row, and the zero totals make run() report a difference.
double bareSqliteSum(sqlite3* db, Totals& out) {
  QElapsedTimer t;
  t.start();
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(db, kSum, -1, &st, nullptr);
  out = Totals();
  while (sqlite3_step(st) == SQLITE_ROW) {
    out.debit += sqlite3_column_int64(st, 1);
    out.credit += sqlite3_column_int64(st, 2);
    out.rows += sqlite3_column_int64(st, 3);
  }
  sqlite3_finalize(st);
  return t.nsecsElapsed() / 1e9;
}

// PQexec collects the whole result before the loop, and the values arrive as text to be parsed. A
// failed query has no tuples, so the totals stay zero and run() reports a difference.
double barePgSum(PGconn* pg, Totals& out) {
  QElapsedTimer t;
  t.start();
  PGresult* r = PQexec(pg, kSum);
  out = Totals();
  for (int i = 0; i < PQntuples(r); ++i) {
    out.debit += QByteArray(PQgetvalue(r, i, 1)).toLongLong();
    out.credit += QByteArray(PQgetvalue(r, i, 2)).toLongLong();
    out.rows += QByteArray(PQgetvalue(r, i, 3)).toLongLong();
  }
  PQclear(r);
  return t.nsecsElapsed() / 1e9;
}

// readResult knows the date as column 3 and the description as column 6, so this order must not
// change without it.
const char* const kAll =
    "SELECT tr_Key, tr_ArtKey, tr_AccKey, tr_Date, tr_Debit, tr_Credit, tr_Desc FROM _BenchTranses";

// What a reader learns of the rows: their count, a sum over the whole
// numbers and the characters of the descriptions.
struct Read {
  // The member bytes holds QString sizes, that is UTF-16 units rather than encoded bytes, and both
  // readers count it that way.
  int64_t rows = 0, sum = 0, bytes = 0;
  bool operator==(const Read& o) const { return rows == o.rows && sum == o.sum && bytes == o.bytes; }
};

// Every value through the cursor, as a packet takes it: whole numbers in
// place, the rest as values (the date read, the description's characters
// counted).
double layerRead(DbConnection& c, Read& out) {
  QElapsedTimer t;
  t.start();
  out = Read();
  auto cur = c.query(QString::fromLatin1(kAll));
  // Asked once, before the rows, to keep the call out of the inner loop.
  const int n = cur->fieldCount();
  while (cur->next()) {
    ++out.rows;
    for (int i = 0; i < n; ++i) {
      int64_t v = 0;
      bool isNull = false;
      // The date must not come back as a whole number here: readResult leaves column 3 out of its
      // sum, and the two reads would then differ.
      if (cur->wholeValue(i, v, isNull))
        out.sum += v;
      else if (const DbValue value = cur->value(i); value.type() == DbType::Text)
        out.bytes += value.toString().size();
    }
  }
  return t.nsecsElapsed() / 1e9;
}

// The values' texts of one libpq result: the whole numbers (columns 0, 1,
// 2, 4 and 5) parsed, the description's characters counted.
void readResult(const PGresult* r, Read& out) {
  const int n = PQnfields(r);
  // This serves both modes: a whole result brings all its rows at once, while single-row mode
  // brings one row per result and an empty result at the end, which adds nothing.
  for (int row = 0; row < PQntuples(r); ++row) {
    ++out.rows;
    for (int i = 0; i < n; ++i) {
      // The text belongs to r and is valid only until the caller clears it.
      const char* s = PQgetvalue(r, row, i);
      // The text is decoded to a QString so that its size is counted in the same units as the
      // layer's.
      if (i == 6)
        out.bytes += QString::fromUtf8(s, PQgetlength(r, row, i)).size();
      else if (i != 3)
        out.sum += std::strtoll(s, nullptr, 10);
    }
  }
}

double barePgRead(PGconn* pg, bool singleRow, Read& out) {
  QElapsedTimer t;
  t.start();
  out = Read();
  PQsendQuery(pg, kAll);
  // libpq accepts this mode only after the query is sent and before its first result is fetched.
  if (singleRow)
    PQsetSingleRowMode(pg);
  // Results must be fetched until null comes back; before that the connection is still busy and
  // the next round could not send its query.
  while (PGresult* r = PQgetResult(pg)) {
    readResult(r, out);
    PQclear(r);
  }
  return t.nsecsElapsed() / 1e9;
}

// Takes a copy, so the caller's order survives the sort. The vector must not be empty; five rounds
// give index 2, and an even count would give the upper of the two middle values.
double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// Returns 0 for a good or skipped backend and 1 for a failure. A skipped one leaves bulkRate at
// the caller's 0, by which main knows there is nothing to compare.
int run(DbBackend backend, int rows, double& bulkRate) {
  auto cfg = DbTesting::serverConfig(backend);
  const QString name = DbTesting::backendName(backend);
  if (!cfg) {
    std::printf("%-10s skipped: no server (VIVUR_PG_HOST)\n", qPrintable(name));
    return 0;
  }
  // Declared before conn, so the connection is destroyed first and the database is dropped after
  // it.
  DbTesting::TestDatabase db(*cfg);
  auto conn = db.open();
  conn->setCommandTimeout(0);
  DbSchemaRunner(*conn).runScript(QString::fromLatin1(kTable));
  double insertSecs = insertRows(*conn, rows);
  std::printf("%-10s insert %d rows in batches of %d: %.2f s, %.0f rows/s\n", qPrintable(name), rows, kBatch,
              insertSecs, rows / insertSecs);
  DbSchemaRunner(*conn).runScript(QString::fromLatin1(kTable).replace(QLatin1String("_BenchTranses"),
                                                                      QLatin1String("_BenchBulk")));
  const double bulkSecs = bulkInsertRows(*conn, rows);
  bulkRate = rows / bulkSecs;
  std::printf("%-10s bulk insert %d rows, %d a call: %.2f s, %.0f rows/s\n", qPrintable(name), rows, kBulkBatch,
              bulkSecs, bulkRate);
  // The count is needed beside the sum: every odd row has a debit of zero, and its loss would not
  // change the sum.
  if (conn->scalar(QStringLiteral("select count(*) from _BenchBulk")).toInt() != rows ||
      conn->scalar(QStringLiteral("select sum(tr_Debit) from _BenchBulk")).toInt64() !=
          conn->scalar(QStringLiteral("select sum(tr_Debit) from _BenchTranses")).toInt64()) {
    std::printf("%-10s the bulk rows differ from the rows inserted one by one\n", qPrintable(name));
    return 1;
  }

  // Only the handle of the backend under test is set; the null one steers the branches below.
  sqlite3* lite = nullptr;
  PGconn* pg = nullptr;
  if (backend == DbBackend::SQLite) {
    QString path = cfg->DataFolder + QLatin1Char('/') + db.name() + QStringLiteral(".db");
    sqlite3_open_v2(path.toUtf8().constData(), &lite, SQLITE_OPEN_READONLY, nullptr);
  } else {
    // The string carries no password, so libpq must find one in its own sources, such as
    // PGPASSWORD, if the server asks for it.
    QByteArray info = QStringLiteral("host='%1' port=%2 user='%3' dbname='%4'")
                          .arg(cfg->Host)
                          .arg(cfg->Port)
                          .arg(cfg->User, db.name())
                          .toUtf8();
    pg = PQconnectdb(info.constData());
    if (PQstatus(pg) != CONNECTION_OK) {
      std::printf("bare connection failed: %s\n", PQerrorMessage(pg));
      return 1;
    }
  }
  std::vector<double> layer, bare;
  Totals lt, bt;
  // Layer and bare API take turns within each round, so a change in the machine's load falls on
  // both, and the median drops a slow first round.
  for (int i = 0; i < kRounds; ++i) {
    layer.push_back(layerSum(*conn, lt));
    bare.push_back(lite ? bareSqliteSum(lite, bt) : barePgSum(pg, bt));
  }
  bool readsSame = true;
  if (pg) {
    std::vector<double> layerRows, singleRows, wholeRows;
    Read lr, sr, wr;
    for (int i = 0; i < kRounds; ++i) {
      layerRows.push_back(layerRead(*conn, lr));
      singleRows.push_back(barePgRead(pg, true, sr));
      wholeRows.push_back(barePgRead(pg, false, wr));
    }
    // The row count is checked as well, since three reads that all returned nothing would also be
    // equal.
    readsSame = lr == sr && sr == wr && lr.rows == rows;
    const double l = median(layerRows), s1 = median(singleRows), w = median(wholeRows);
    // With medians of 300, 250 and 200 ms this prints 1.20x for the layer against the row-by-row
    // read and 1.25x for that against the whole result.
    std::printf("%-10s every row, 7 columns: layer %.1f ms, bare libpq row by row %.1f ms, as one result %.1f ms; "
                "layer %.2fx the bare row-by-row read, which is %.2fx the whole result's%s\n",
                qPrintable(name), l * 1e3, s1 * 1e3, w * 1e3, l / s1, s1 / w, readsSame ? "" : "; THE READS DIFFER");
  }
  // No object owns the bare handles, so they are closed here, ahead of both returns below and of
  // the drop of the database.
  if (lite)
    sqlite3_close(lite);
  if (pg)
    PQfinish(pg);
  if (!(lt == bt) || lt.rows != rows) {
    std::printf("%-10s the grouped sums differ\n", qPrintable(name));
    return 1;
  }
  // A layer median of 110 ms against a bare one of 100 ms prints as +10.0 %.
  double l = median(layer), b = median(bare);
  std::printf("%-10s grouped sum over %d accounts: layer %.1f ms, bare C API %.1f ms, overhead %+.1f %%\n",
              qPrintable(name), kAccounts, l * 1e3, b * 1e3, (l - b) / b * 100);
  return readsSame ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  // toInt gives 0 for text that is not a whole number, so an argument such as 1e6 ends in the
  // usage message.
  int rows = argc > 1 ? QByteArray(argv[1]).toInt() : 1000000;
  if (rows <= 0) {
    std::fprintf(stderr, "usage: %s [rows]\n", argv[0]);
    return 2;
  }
  int rc = 0;
  double sqliteBulk = 0, pgBulk = 0;
  // Collecting the codes with |= lets the second backend run after the first has failed, and a
  // failure of either reaches the exit code.
  rc |= run(DbBackend::SQLite, rows, sqliteBulk);
  rc |= run(DbBackend::PostgreSQL, rows, pgBulk);
  // A ratio of times is the inverse ratio of rates: 200,000 rows/s on SQLite against 100,000 on
  // PostgreSQL prints 2.00x.
  if (sqliteBulk > 0 && pgBulk > 0)
    std::printf("bulk insert of %d rows: PostgreSQL %.0f rows/s (goal 100000), SQLite %.0f rows/s; "
                "PostgreSQL takes %.2fx SQLite's time (goal 2x at most)\n",
                rows, pgBulk, sqliteBulk, sqliteBulk / pgBulk);
  return rc;
}
