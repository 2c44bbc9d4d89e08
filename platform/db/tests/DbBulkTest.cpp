// Bulk inserts and updates on both backends: values arrive as single
// statements write them, a failed row fails the batch and leaves nothing,
// its error is the one a single statement raises, and what cannot be
// written is refused before anything is sent.
#include "platform/db/DbBulkRows.h"
#include "platform/db/DbError.h"
#include "platform/db/DbSchema.h"
#include "platform/testkit/DbFixture.h"

namespace {

// Every test starts with one master row, whose key is in mst, and an empty _BulkLines whose
// constraints the failing batches run into.
class DbBulk : public DbBackendTest {
 protected:
  void SetUp() override {
    DbBackendTest::SetUp();
    // A skip or failure in the base SetUp only returns from that function, so it must be checked
    // here before conn is used.
    if (IsSkipped() || HasFatalFailure())
      return;
    // The constraint and index names are quoted because PostgreSQL folds unquoted names to lower
    // case, and the tests compare them as written.
    const QString schema = QStringLiteral(
        "CREATE TABLE _BulkMst (m_Key {IDENTITY}, m_Name VARCHAR(50))\n"
        "GO\n"
        "CREATE TABLE _BulkLines (l_Key {IDENTITY}, l_Mst INTEGER NOT NULL, l_Order INTEGER NOT NULL DEFAULT 0,"
        " l_Amount {MONEY} NOT NULL DEFAULT 0, l_Date {DATETIME}, l_Text VARCHAR(200), l_Float {FLOAT},"
        " l_Blob {BLOB},"
        " CONSTRAINT \"CK__BulkLines_Amount\" CHECK (l_Amount >= 0),"
        " CONSTRAINT \"FK__BulkLines__BulkMst\" FOREIGN KEY (l_Mst) REFERENCES _BulkMst (m_Key))\n"
        "GO\n"
        "CREATE UNIQUE INDEX \"IX__BulkLines_MstOrder\" ON _BulkLines (l_Mst, l_Order)");
    DbRegisterIdentifiers(schema);
    DbSchemaRunner(*conn).runScript(schema);
    conn->execute(QStringLiteral("insert into _BulkMst (m_Name) values ('a')"));
    // The key is read back rather than taken to be 1, as the database assigns it.
    mst = conn->scalar(QStringLiteral("select max(m_Key) from _BulkMst")).toInt();
  }
  int count() { return conn->scalar(QStringLiteral("select count(*) from _BulkLines")).toInt(); }
  // The error a statement raises, or an empty one.
  static EDbError errorOf(const std::function<void()>& write) {
    // Only EDbError is caught; any other exception leaves the function and fails the test.
    try {
      write();
    } catch (const EDbError& e) {
      return e;
    }
    // An empty Message means that the write went through, so callers must look at it before they
    // trust the other fields.
    return EDbError(QString());
  }
  // Gives the orders first to first + n - 1, each with the raw amount 10000 * order: lines(1, 3,
  // mst) has orders 1, 2, 3 and amounts 10000, 20000, 30000. They satisfy the check and the unique
  // index.
  static DbBulkRows lines(int first, int n, int mst) {
    DbBulkRows rows({QStringLiteral("l_Mst"), QStringLiteral("l_Order"), QStringLiteral("l_Amount")});
    for (int i = 0; i < n; ++i)
      rows.append({DbValue(mst), DbValue(first + i), DbValue(Currency::fromRaw(10000 * (first + i)))});
    return rows;
  }
  int mst = 0;
};

TEST_P(DbBulk, ValuesArriveAsSingleStatementsWriteThem) {
  const QString persian = QStringLiteral("سند «آزمايشي» ۱۲۳ — كاف و ي، ‌نيم‌فاصله");
  // Tab, line feed, backslash and \N have a meaning of their own in PostgreSQL's copy text format
  // and must arrive as plain characters. The next text, \x41, must stay four characters and not
  // become a letter.
  const QVector<DbValue> texts = {DbValue(persian), DbValue(QStringLiteral("tab\there\nline\r\\end\\N")),
                                  DbValue(QStringLiteral("\\x41")), DbValue(QString()), DbValue()};
  // The length is given because the first blob starts with a zero byte, which would otherwise end
  // it. The last one spells bytea's hex form and must stay four bytes.
  const QVector<DbValue> blobs = {DbValue::fromBlob(QByteArray("\0\1\\\t\n\xff", 6)), DbValue::fromBlob(QByteArray(3000, 'z')),
                                  DbValue::fromBlob(QByteArray()), DbValue(), DbValue::fromBlob(QByteArray("\\x00", 4))};
  DbBulkRows rows({QStringLiteral("l_Mst"), QStringLiteral("l_Order"), QStringLiteral("l_Amount"), QStringLiteral("l_Date"),
                   QStringLiteral("l_Text"), QStringLiteral("l_Float"), QStringLiteral("l_Blob")});
  // Each row carries one or more special values: i = 1 the largest amount, i = 3 a null float and
  // a null blob, i = 4 a null date and a null text.
  for (int i = 0; i < texts.size(); ++i)
    rows.append({DbValue(mst), DbValue(i + 1), DbValue(i == 1 ? Currency::max() : Currency::fromRaw(12345 + i)),
                 i == 4 ? DbValue() : DbValue::fromDateTime(EncodeDateTime(2024, 3, 20 + i, 13, 45, 7, 10 * i)), texts[i],
                 i == 3 ? DbValue() : DbValue(i == 0 ? -0.1 : 3.141592653589793 * i), blobs[i]});
  EXPECT_EQ(conn->bulkInsert(QStringLiteral("_BulkLines"), rows), texts.size());
  auto c = conn->query(QStringLiteral("select l_Order, l_Amount, l_Date, l_Text, l_Float, l_Blob from _BulkLines order by l_Order"));
  for (int i = 0; i < texts.size(); ++i) {
    SCOPED_TRACE(i);
    // An ASSERT, because without a row the comparisons below would have nothing to read.
    ASSERT_TRUE(c->next());
    EXPECT_EQ(c->value(0).toInt(), i + 1);
    // The query leaves out l_Mst, so each column of the cursor stands one place before its column
    // in rows.
    EXPECT_EQ(c->value(1).toCurrency(), rows.value(i, 2).toCurrency());
    EXPECT_EQ(c->isNull(2), i == 4);
    if (i != 4) {
      EXPECT_EQ(c->value(2).toDateTime(), rows.value(i, 3).toDateTime());
    }
    EXPECT_EQ(c->isNull(3), texts[i].isNull());
    EXPECT_EQ(c->value(3).toString(), texts[i].toString());
    EXPECT_EQ(c->isNull(4), i == 3);
    if (i != 3) {
      EXPECT_DOUBLE_EQ(c->value(4).toDouble(), rows.value(i, 5).toDouble());
    }
    // The null flag is compared by itself, to tell the empty blob of i = 2 from the null of i = 3.
    EXPECT_EQ(c->isNull(5), blobs[i].isNull());
    EXPECT_EQ(c->value(5).toBytes(), blobs[i].toBytes());
  }
  EXPECT_FALSE(c->next());
}

// Each failing row, as the last of a batch of good ones, inside the
// caller's transaction and in one of the batch's own: the error is the one
// the same row raises alone, and the batch leaves nothing while what the
// caller wrote before it stays.
TEST_P(DbBulk, AFailedRowFailsTheBatchWithTheSingleStatementsError) {
  // Each row breaks one rule only. Orders from 900 up lie beyond the 700 good lines, order 3 lies
  // among them, and mst + 50 is above the keys that the few 'kept' rows can take.
  const struct {
    const char* what;
    QVector<DbValue> bad;  // l_Mst, l_Order, l_Amount
    DbErrorKind kind;
    const char* constraint;
  } cases[] = {
      {"duplicate key", {DbValue(mst), DbValue(3), DbValue(Currency())}, DbErrorKind::Unique, "IX__BulkLines_MstOrder"},
      {"check", {DbValue(mst), DbValue(900), DbValue(Currency::fromRaw(-1))}, DbErrorKind::Check, "CK__BulkLines_Amount"},
      {"foreign key", {DbValue(mst + 50), DbValue(901), DbValue(Currency())}, DbErrorKind::ForeignKey, "FK__BulkLines__BulkMst"},
      {"not null", {DbValue(), DbValue(902), DbValue(Currency())}, DbErrorKind::NotNull, ""},
  };
  for (const bool inCallersTransaction : {false, true}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.what) + (inCallersTransaction ? ", in the caller's transaction" : ""));
      // The line with order 3 is written first so that the duplicate has something to collide
      // with. The transaction is never committed, and the counts of 0 below show that this line is
      // gone too.
      const EDbError single = errorOf([&] {
        DbTransaction t(*conn);
        conn->execute(QStringLiteral("insert into _BulkLines (l_Mst, l_Order, l_Amount) values (?, ?, ?)"),
                      {DbValue(mst), DbValue(3), DbValue(Currency())});
        conn->execute(QStringLiteral("insert into _BulkLines (l_Mst, l_Order, l_Amount) values (?, ?, ?)"), c.bad);
      });
      // Without an error from the single statement there is nothing to measure the batch against.
      ASSERT_FALSE(single.Message.isEmpty());
      // More rows than one statement of SQLite's carries: the bad row's
      // statement follows one that wrote its rows.
      DbBulkRows rows = lines(1, 700, mst);
      rows.append(c.bad);
      if (inCallersTransaction)
        conn->beginTransaction();
      // Written before the batch in the same transaction, this row shows whether undoing the batch
      // reaches further back than it should.
      if (inCallersTransaction)
        conn->execute(QStringLiteral("insert into _BulkMst (m_Name) values ('kept')"));
      const EDbError bulk = errorOf([&] { conn->bulkInsert(QStringLiteral("_BulkLines"), rows); });
      EXPECT_EQ(bulk.Kind, c.kind);
      EXPECT_EQ(bulk.Kind, single.Kind);
      EXPECT_EQ(bulk.Message, single.Message);
      EXPECT_EQ(bulk.Constraint, single.Constraint);
      // SQLite names no foreign key that it checks itself.
      if (*c.constraint && (isPg() || c.kind != DbErrorKind::ForeignKey)) {
        EXPECT_EQ(bulk.Constraint, QString::fromLatin1(c.constraint));
      }
      if (inCallersTransaction) {
        // Checked before count(), since PostgreSQL refuses every query in an aborted transaction.
        EXPECT_FALSE(conn->transactionAborted()) << "the batch is undone, the caller's transaction goes on";
        EXPECT_EQ(count(), 0);
        conn->commit();
        EXPECT_EQ(conn->scalar(QStringLiteral("select count(*) from _BulkMst where m_Name = 'kept'")).toInt(), 1);
        // Removed so that the next case finds exactly one such row again.
        conn->execute(QStringLiteral("delete from _BulkMst where m_Name = 'kept'"));
      }
      EXPECT_FALSE(conn->inTransaction());
      EXPECT_EQ(count(), 0);
    }
  }
  // The connection writes on after every failure.
  EXPECT_EQ(conn->bulkInsert(QStringLiteral("_BulkLines"), lines(1, 10, mst)), 10);
}

// Few rows go one statement each, many through PostgreSQL's copy: both
// set exactly the rows named, by their keys.
TEST_P(DbBulk, UpdatesByKey) {
  // Orders 1 to 300 exist, so both passes leave lines behind that must stay untouched.
  conn->bulkInsert(QStringLiteral("_BulkLines"), lines(1, 300, mst));
  for (const int n : {3, 200}) {
    SCOPED_TRACE(n);
    DbBulkRows rows({QStringLiteral("l_Order"), QStringLiteral("l_Mst"), QStringLiteral("l_Text"), QStringLiteral("l_Amount")});
    for (int i = 1; i <= n; ++i)
      rows.append({DbValue(i), DbValue(mst), DbValue(QStringLiteral("n%1 %2").arg(n).arg(i)), DbValue(Currency::fromRaw(i))});
    // No line has order 9999, so this row changes nothing and the count returned stays n, not n +
    // 1.
    rows.append({DbValue(9999), DbValue(mst), DbValue(QStringLiteral("none")), DbValue(Currency())});
    // The keys are named in the other order than the columns of rows, so they must be matched by
    // name and not by position.
    EXPECT_EQ(conn->bulkUpdate(QStringLiteral("_BulkLines"), {QStringLiteral("l_Mst"), QStringLiteral("l_Order")}, rows), n);
    // The space before the wildcard ends the number, and a percent sign without a digit after it
    // is left alone by arg: n = 3 gives "n3 %".
    const QString like = QStringLiteral("n%1 %").arg(n);
    EXPECT_EQ(conn->scalar(QStringLiteral("select count(*) from _BulkLines where l_Text like ?"), {DbValue(like)}).toInt(), n);
    EXPECT_EQ(conn->scalar(QStringLiteral("select l_Amount from _BulkLines where l_Order = ?"), {DbValue(n)}).toCurrency(),
              Currency::fromRaw(n));
    // The line just past the batch, 4 and then 201, still has its null text.
    EXPECT_TRUE(conn->scalar(QStringLiteral("select l_Text from _BulkLines where l_Order = ?"), {DbValue(n + 1)}).isNull());
  }
  // A constraint refused in the update: nothing of the batch changes.
  DbBulkRows bad({QStringLiteral("l_Order"), QStringLiteral("l_Mst"), QStringLiteral("l_Amount")});
  // The refused row is the last, after 99 that could be written. No line holds the raw amount 777
  // beforehand, so finding one afterwards would mean that part of the batch stayed.
  for (int i = 1; i <= 100; ++i)
    bad.append({DbValue(i), DbValue(mst), DbValue(Currency::fromRaw(i == 100 ? -5 : 777))});
  const EDbError e = errorOf([&] { conn->bulkUpdate(QStringLiteral("_BulkLines"), {QStringLiteral("l_Order"), QStringLiteral("l_Mst")}, bad); });
  EXPECT_EQ(e.Kind, DbErrorKind::Check);
  EXPECT_EQ(e.Constraint, QStringLiteral("CK__BulkLines_Amount"));
  EXPECT_EQ(conn->scalar(QStringLiteral("select count(*) from _BulkLines where l_Amount = 777")).toInt(), 0);
}

TEST_P(DbBulk, RefusesWhatCannotBeWrittenBeforeSendingIt) {
  // These five lines have no text, which lets the count at the end show whether one of the refused
  // updates wrote something.
  conn->bulkInsert(QStringLiteral("_BulkLines"), lines(1, 5, mst));
  // The repeated key 1 has another key between its two rows, so comparing neighbours would not
  // find it.
  DbBulkRows twice({QStringLiteral("l_Order"), QStringLiteral("l_Text")});
  twice.append({DbValue(1), DbValue(QStringLiteral("x"))});
  twice.append({DbValue(2), DbValue(QStringLiteral("y"))});
  twice.append({DbValue(1), DbValue(QStringLiteral("z"))});
  DbBulkRows keysOnly({QStringLiteral("l_Order")});
  keysOnly.append({DbValue(1)});
  // The writes are stored as functions and run later, one at a time, by errorOf. The last case
  // fails in append itself and never touches the connection.
  const struct {
    const char* what;
    std::function<void()> write;
  } cases[] = {
      {"a table name that is not plain", [&] { conn->bulkInsert(QStringLiteral("_BulkLines; delete from _BulkMst"), lines(1, 1, mst)); }},
      {"a column name that is not plain",
       [&] {
         DbBulkRows r({QStringLiteral("l_Text) select 1 --")});
         r.append({DbValue(1)});
         conn->bulkInsert(QStringLiteral("_BulkLines"), r);
       }},
      {"a key given twice", [&] { conn->bulkUpdate(QStringLiteral("_BulkLines"), {QStringLiteral("l_Order")}, twice); }},
      {"a key column the rows lack", [&] { conn->bulkUpdate(QStringLiteral("_BulkLines"), {QStringLiteral("l_Key")}, twice); }},
      {"nothing to set", [&] { conn->bulkUpdate(QStringLiteral("_BulkLines"), {QStringLiteral("l_Order")}, keysOnly); }},
      {"a row of the wrong width", [&] { DbBulkRows({QStringLiteral("l_Order")}).append({DbValue(1), DbValue(2)}); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const EDbError e = errorOf(c.write);
    // The prefix marks an error the layer raises itself, as opposed to one from the database. It
    // also fails for the empty message errorOf returns when nothing was raised.
    EXPECT_TRUE(e.Message.startsWith(QLatin1String("Sys Error:"))) << e.Message.toStdString();
  }
  EXPECT_EQ(conn->scalar(QStringLiteral("select count(*) from _BulkLines where l_Text is not null")).toInt(), 0);
  // The master row would be gone if the delete inside the table name had been run.
  EXPECT_EQ(conn->scalar(QStringLiteral("select count(*) from _BulkMst")).toInt(), 1);
  // A batch with columns but no rows is no error and reports 0 rows written.
  EXPECT_EQ(conn->bulkInsert(QStringLiteral("_BulkLines"), DbBulkRows({QStringLiteral("l_Mst")})), 0);
}

}  // namespace

// gtest runs a TEST_P suite only for the parameters it is instantiated with, so without this line
// none of the tests above would run.
VIVUR_DB_BACKENDS(DbBulk);
