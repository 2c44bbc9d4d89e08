// Voucher lines for the benchmarks of the administration tool, filled by
// one statement over a counting query rather than a row at a time.
#pragma once

#include "core/SolarDate.h"
#include "platform/db/DbConnection.h"
#include "platform/db/TestDatabases.h"
#include "server/ServerSchema.h"

#include <QElapsedTimer>
#include <functional>

constexpr int kLinesPerVoucher = 100;

// One department and account, a voucher per hundred lines over a year.
inline void FillVoucherLines(DbConnection& c, int lines) {
  const TDateTime start = SolarToDateTime(EncodeSolarDate(1402, 1, 1));
  c.execute(QStringLiteral("insert into _Depts (dpt_Code, dpt_Name) values (1, 'one')"));
  c.execute(QStringLiteral("insert into _Accs (acc_Num, acc_Name) values (1, 'cash')"));
  const QString counting = QStringLiteral("WITH RECURSIVE n (i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < ?) ");
  const int vouchers = (lines + kLinesPerVoucher - 1) / kLinesPerVoucher;
  DbCommand art(c, QStringLiteral("insert into _Arts (art_Num, art_NumInDept, art_Date, art_Dept, art_State) "
                                  "values (?, ?, ?, (select min(dpt_Num) from _Depts), 1)"));
  for (int v = 0; v < vouchers; ++v) {
    art.bindAll({DbValue(v + 1), DbValue(v + 1), DbValue::fromDateTime(start + v * 360 / vouchers)});
    art.execute();
  }
  const int firstArt = c.scalar(QStringLiteral("select min(art_Key) from _Arts")).toInt();
  const int acc = c.scalar(QStringLiteral("select min(acc_Key) from _Accs")).toInt();
  c.execute(counting + QStringLiteral("INSERT INTO _Transes (tr_ArtKey, tr_Order, tr_AccKey, tr_Deb, tr_Cre) "
                                      "SELECT ? + i / ?, 1024 * (1 + i % ?), ?, "
                                      "CASE WHEN i % 2 = 0 THEN 10000 ELSE 0 END, "
                                      "CASE WHEN i % 2 = 0 THEN 0 ELSE 10000 END FROM n"),
            {DbValue(lines - 1), DbValue(firstArt), DbValue(kLinesPerVoucher), DbValue(kLinesPerVoucher), DbValue(acc)});
}


// Seconds f takes.
inline double Timed(const std::function<void()>& f) {
  QElapsedTimer t;
  t.start();
  f();
  return t.nsecsElapsed() / 1e9;
}

// The schema and the lines in a test database, in one transaction; the
// seconds the fill took and the lines counted back.
struct TVoucherFill {
  double Seconds = 0;
  int Lines = 0;
};

inline TVoucherFill FillVoucherDatabase(DbTesting::TestDatabase& db, int lines) {
  TVoucherFill out;
  auto conn = db.open();
  conn->setCommandTimeout(0);
  ServerSchema::upgrade(*conn);
  out.Seconds = Timed([&] {
    conn->beginTransaction();
    FillVoucherLines(*conn, lines);
    conn->commit();
  });
  out.Lines = conn->scalar(QStringLiteral("select count(*) from _Transes")).toInt();
  return out;
}
