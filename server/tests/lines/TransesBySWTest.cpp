// The voucher lines as the owning modules see them, "zsf_TransesBySW(n)" in
// a client's statement: each line under the voucher that counts for it, on
// both backends the same rows as the schema's own definition, read through
// the indexes, and refused in any other form.
#include "platform/db/DbConnection.h"
#include "platform/db/DbDialect.h"
#include "platform/rtl/SysUtils.h"
#include "platform/testkit/DbFixture.h"
#include "server/ServerSchema.h"
#include "server/TransesBySW.h"
#include "server/tests/SchemaDatabase.h"

#include <QMap>

namespace {

QString t(const char* s) { return QString::fromUtf8(s); }

struct TLine {
  int art;  // index into the vouchers
  int aux;  // -1: none
  int ownerSW;
};

// Vouchers 0 and 1 own the lines; voucher 2 is an auxiliary voucher.
const TLine kLines[] = {{0, -1, 0}, {0, 2, 1}, {1, 2, 2}, {1, 2, 4}, {1, -1, 3}, {0, 2, 0}};

class TransesBySWTest : public SchemaDbTest {
 protected:
  void SetUp() override {
    SchemaDbTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    conn->executeBatch(
        t("insert into _Depts (dpt_Code, dpt_Name) values (1, 'يك'); "
          "insert into _Accs (acc_Num, acc_Name) values (1, 'حساب')"));
    const int dept = conn->scalar(t("select dpt_Num from _Depts")).toInt();
    acc = conn->scalar(t("select acc_Key from _Accs")).toInt();
    for (int a = 0; a < 3; ++a) {
      DbCommand art(*conn, t("insert into _Arts (art_Num, art_NumInDept, art_Date, art_Dept, art_State, art_OwnerSW) "
                             "values (?, ?, ?, ?, 1, 0) returning art_Key"));
      art.bindAll({DbValue(a + 1), DbValue(a + 1), DbValue::fromDateTime(EncodeDate(2024, 1, 1 + a)), DbValue(dept)});
      arts[a] = int(art.executeReturningKey());
    }
    int order = 0;
    for (const TLine& l : kLines) {
      DbCommand line(
          *conn, t("insert into _Transes (tr_ArtKey, tr_AuxArtKey, tr_OwnerSW, tr_Order, tr_AccKey, tr_Deb, tr_Cre) "
                   "values (?, ?, ?, ?, ?, 10000, 0) returning tr_Key"));
      line.bindAll({DbValue(arts[l.art]), l.aux < 0 ? DbValue() : DbValue(arts[l.aux]), DbValue(l.ownerSW),
                    DbValue(++order), DbValue(acc)});
      keys << int(line.executeReturningKey());
    }
  }

  QMap<int, int> read(const QString& sql) {
    QMap<int, int> eff;
    auto cur = conn->query(sql);
    while (cur->next())
      eff.insert(cur->value(0).toInt(), cur->value(1).toInt());
    return eff;
  }
  QString translated(const QString& sql) { return conn->dialect().translate(sql, {}, TransesBySWFunctions(*conn)); }
  QString plan(const QString& sql) {
    QString out;
    auto cur = conn->query((isPg() ? t("explain ") : t("explain query plan ")) + sql);
    while (cur->next())
      out += cur->value(isPg() ? 0 : 3).toString() + QLatin1Char('\n');
    return out;
  }

  int acc = 0;
  int arts[3] = {};
  QList<int> keys;
};

TEST_P(TransesBySWTest, EachLineStandsUnderTheVoucherItsModuleCounts) {
  for (int bits : {0, 1, 2, 4, 6, 7, 16, 1023}) {
    QMap<int, int> expected;
    for (int i = 0; i < keys.size(); ++i) {
      const TLine& l = kLines[i];
      const bool byAux = l.aux >= 0 && (bits & (1 << l.ownerSW));
      expected.insert(keys[i], arts[byAux ? l.aux : l.art]);
    }
    const QString sql = t("select tr_Key, tr_EffArtKey from dbo.zsf_TransesBySW(%1) order by tr_Key").arg(bits);
    EXPECT_EQ(read(translated(sql)), expected) << bits;
    // The schema's own function on PostgreSQL gives the same rows.
    if (isPg()) {
      EXPECT_EQ(read(t("select tr_Key, tr_EffArtKey from zsf_TransesBySW(%1)").arg(bits)), expected) << bits;
    }
  }
  // An alias of the statement replaces the function's name; the lines' amounts come along.
  EXPECT_EQ(conn->scalar(translated(t("select sum(x.tr_Deb) from zsf_TransesBySW(2) x"))).toInt64(), 60000);
}

// A report's list and its footer sum: the lines are searched through an
// index in both branches, never scanned whole.
TEST_P(TransesBySWTest, AReportReachesTheLinesThroughTheirIndexes) {
  if (isPg())
    conn->execute(t("set enable_seqscan = off"));
  const QString cond = t("where (tr_AccKey = %1) and (art_Date >= '2024-01-01')").arg(acc);
  for (const QString& sql :
       {t("select tr_Key, art_Num from zsf_TransesBySW(6) inner join _Arts on tr_EffArtKey = art_Key %1 "
          "order by art_Date, art_OwnerSW, art_Num, tr_Order")
            .arg(cond),
        t("select sum(tr_Deb - tr_Cre) from zsf_TransesBySW(6) inner join _Arts on tr_EffArtKey = art_Key %1")
            .arg(cond),
        // From the voucher to its lines: the join itself goes through the
        // voucher-key indexes.
        t("select tr_Key from zsf_TransesBySW(6) inner join _Arts on tr_EffArtKey = art_Key where art_Key = %1")
            .arg(arts[2])}) {
    const QString p = plan(translated(sql));
    if (isPg()) {
      EXPECT_FALSE(p.contains(t("Seq Scan on _transes"), Qt::CaseInsensitive)) << p.toStdString();
    } else {
      for (const QString& step : p.split(QLatin1Char('\n')))
        EXPECT_FALSE(step.startsWith(t("SCAN _Transes"))) << p.toStdString();
      EXPECT_TRUE(p.contains(t("SEARCH _Transes USING"))) << p.toStdString();
    }
  }
}

TEST_P(TransesBySWTest, AnyOtherFormIsRefused) {
  const char* const refused[] = {
      "zsf_TransesBySW()",      "zsf_TransesBySW(1, 2)",       "zsf_TransesBySW(-1)",
      "zsf_TransesBySW(1.5)",   "zsf_TransesBySW(tr_Key)",     "zsf_TransesBySW(?)",
      "zsf_TransesBySW(1 + 1)", "zsf_TransesBySW(1073741824)", "zsf_TransesBySW('1')",
  };
  for (const char* source : refused)
    EXPECT_THROW(translated(t("select tr_Key from %1").arg(t(source))), EDbTranslateError) << source;
  // Without the server's functions the name is not known at all.
  EXPECT_THROW(conn->dialect().translate(t("select tr_Key from zsf_TransesBySW(1)")), EDbTranslateError);
}

VIVUR_DB_BACKENDS(TransesBySWTest);

}  // namespace
