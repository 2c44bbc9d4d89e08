// Voucher lines written in bulk inside one server call, on both backends:
// a hundred thousand lines in one batch, and a batch with a duplicate key or
// a line that breaks a rule, which fails whole with the message a single
// line gets and leaves nothing of the call.
#include "core/AccSrvErrorsU.h"
#include "platform/data/ServerModule.h"
#include "platform/db/DbBulkRows.h"
#include "platform/db/DbError.h"
#include "platform/testkit/DbFixture.h"
#include "server/ServerSchema.h"
#include "server/tests/SchemaDatabase.h"

namespace {

class BulkLinesTest : public SchemaDbTest {
 protected:
  void SetUp() override {
    SchemaDbTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    conn->execute(QStringLiteral("insert into _Accs (acc_Num, acc_Code, acc_Level, acc_Name) values (1, '1', 1, 'صندوق')"));
    acc = conn->scalar(QStringLiteral("select max(acc_Key) from _Accs")).toInt();
    conn->execute(QStringLiteral("insert into _Depts (dpt_Code, dpt_Name) values (1, 'one')"));
    dept = conn->scalar(QStringLiteral("select max(dpt_Num) from _Depts")).toInt();
  }
  int lineCount() { return conn->scalar(QStringLiteral("select count(*) from _Transes")).toInt(); }
  int voucherCount() { return conn->scalar(QStringLiteral("select count(*) from _Arts")).toInt(); }

  // One server call: a voucher and its lines, the lines as rows gives them
  // for the voucher's key (with keys of their own, or the database's). The
  // call's error, empty when it committed.
  QString saveVoucher(bool withKeys, const std::function<void(int art, DbBulkRows& lines)>& rows) {
    TServerModule module(db->server(), db->name());
    try {
      module.Serve([&](TServerModule& m) {
        DbConnection& c = m.Connection();
        DbCommand art(c, QStringLiteral("insert into _Arts (art_Num, art_NumInDept, art_Date, art_Dept) "
                                        "values (1, 1, ?, ?) returning art_Key"));
        art.bind(0, DbValue::fromDateTime(EncodeDate(2024, 5, 1)));
        art.bind(1, DbValue(dept));
        const int key = int(art.executeReturningKey());
        QStringList columns{QStringLiteral("tr_ArtKey"), QStringLiteral("tr_AccKey"), QStringLiteral("tr_Order"),
                            QStringLiteral("tr_Deb"), QStringLiteral("tr_Cre"), QStringLiteral("tr_Desc")};
        if (withKeys)
          columns.prepend(QStringLiteral("tr_Key"));
        DbBulkRows lines(columns);
        rows(key, lines);
        c.bulkInsert(QStringLiteral("_Transes"), lines);
        m.CompleteTransaction(true);
      });
    } catch (const EDbError& e) {
      return e.Message;
    }
    return QString();
  }
  // A line of the voucher; the key goes where the lines have keys.
  void line(DbBulkRows& lines, int key, int art, int order, int64_t deb, int64_t cre) {
    QVector<DbValue> v;
    if (lines.indexOf(QStringLiteral("tr_Key")) >= 0)
      v << DbValue(key);
    v << DbValue(art) << DbValue(acc) << DbValue(order) << DbValue(Currency::fromRaw(deb))
      << DbValue(Currency::fromRaw(cre)) << DbValue(QStringLiteral("رديف %1").arg(order));
    lines.append(v);
  }
  // The error of one line written alone with a plain statement.
  QString singleLineError(int key, int64_t deb, int64_t cre) {
    DbTransaction t(*conn);
    conn->execute(QStringLiteral("insert into _Arts (art_Num, art_NumInDept, art_Date, art_Dept) values (9, 9, ?, ?)"),
                  {DbValue::fromDateTime(EncodeDate(2024, 5, 1)), DbValue(dept)});
    const int art = conn->scalar(QStringLiteral("select max(art_Key) from _Arts")).toInt();
    if (key)
      conn->execute(QStringLiteral("insert into _Transes (tr_Key, tr_ArtKey, tr_AccKey, tr_Deb) values (?, ?, ?, 0)"),
                    {DbValue(key), DbValue(art), DbValue(acc)});
    try {
      const QVector<DbValue> values{DbValue(art), DbValue(acc), DbValue(Currency::fromRaw(deb)),
                                    DbValue(Currency::fromRaw(cre))};
      if (key)
        conn->execute(QStringLiteral("insert into _Transes (tr_Key, tr_ArtKey, tr_AccKey, tr_Order, tr_Deb, tr_Cre, tr_Desc) "
                                     "values (?, ?, ?, 1, ?, ?, 'x')"),
                      QVector<DbValue>{DbValue(key)} + values);
      else
        conn->execute(QStringLiteral("insert into _Transes (tr_ArtKey, tr_AccKey, tr_Order, tr_Deb, tr_Cre, tr_Desc) "
                                     "values (?, ?, 1, ?, ?, 'x')"),
                      values);
    } catch (const EDbError& e) {
      return e.Message;
    }
    return QString();
  }
  int acc = 0, dept = 0;
};

TEST_P(BulkLinesTest, AHundredThousandLinesInOneCall) {
  EXPECT_EQ(saveVoucher(false, [&](int art, DbBulkRows& lines) {
              lines.reserve(100000);
              for (int i = 0; i < 100000; ++i)
                line(lines, 0, art, i + 1, i % 2 ? 0 : 10000, i % 2 ? 10000 : 0);
            }),
            QString());
  EXPECT_EQ(lineCount(), 100000);
  EXPECT_EQ(conn->scalar(QStringLiteral("select sum(tr_Deb) - sum(tr_Cre) from _Transes")).toInt64(), 0);
}

// The offending line last, after a hundred thousand good ones.
TEST_P(BulkLinesTest, ABatchWithABadLineFailsWholeAndLeavesNothing) {
  const struct {
    const char* what;
    int64_t deb, cre;
    bool duplicateKey;
    bool translated;  // the client turns the text into its own message
  } cases[] = {
      {"a duplicate key", 10000, 0, true, false},
      {"debit and credit on one line", 10000, 10000, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const QString single = singleLineError(c.duplicateKey ? 7 : 0, c.deb, c.cre);
    ASSERT_FALSE(single.isEmpty());
    const QString bulk = saveVoucher(c.duplicateKey, [&](int art, DbBulkRows& lines) {
      for (int i = 0; i < 100000; ++i)
        line(lines, c.duplicateKey ? 1000 + i : 0, art, i + 1, 10000, 0);
      line(lines, c.duplicateKey ? 1000 : 0, art, 100001, c.deb, c.cre);
    });
    EXPECT_EQ(bulk, single);
    if (c.duplicateKey) {
      EXPECT_TRUE(bulk.startsWith(QLatin1String("Violation of PRIMARY KEY constraint"))) << bulk.toStdString();
    }
    QString shown = bulk;
    EXPECT_EQ(TranslateAccSrvError(shown), c.translated);
    if (c.translated) {
      EXPECT_NE(shown, bulk);
    }
    EXPECT_EQ(lineCount(), 0);
    EXPECT_EQ(voucherCount(), 0) << "the call's voucher went with its lines";
  }
}

}  // namespace

VIVUR_DB_BACKENDS(BulkLinesTest);
