// A chart of accounts for the account benchmarks: `tops` top-level accounts
// (codes 001, 002, ...) of `children` leaves each (001/1, 001/2, ...).
#pragma once

#include "platform/db/DbConnection.h"

// Fills _Accs in one transaction, which spares a commit per row. Each pass inserts a top account,
// reads its key back as the largest acc_Key, and adds its leaves with one recursive insert. That
// read relies on rising keys and on no other writer.
inline void SeedAccountChart(DbConnection& conn, int tops, int children) {
  conn.execute(QStringLiteral("update _orva_SysInf set orvsys_AccRootDigitCount = 3"));
  conn.beginTransaction();
  for (int t = 1; t <= tops; ++t) {
    // Padded to the root digit count set above: 7 becomes 007.
    const QString code = QStringLiteral("%1").arg(t, 3, 10, QLatin1Char('0'));
    conn.execute(QStringLiteral("insert into _Accs (acc_Num, acc_Code, acc_Level, acc_Name, acc_ChildrenDigitCount) "
                                "values (?, ?, 1, ?, 4)"),
                 {DbValue(t), DbValue(code), DbValue(QStringLiteral("گروه ") + code)});
    const int parent = conn.scalar(QStringLiteral("select max(acc_Key) from _Accs")).toInt();
    // With 3 children under 001, c yields 1, 2, 3 and the codes 001/1 to 001/3.
    conn.execute(QStringLiteral("insert into _Accs (acc_ParentKey, acc_Num, acc_Code, acc_Level, acc_Name) "
                                "with recursive c(x) as (select cast(1 as integer) union all select x + 1 from c "
                                "where x < ?) select ?, x, ? || '/' || cast(x as varchar(10)), 2, 'حساب ' || "
                                "cast(x as varchar(10)) from c"),
                 {DbValue(children), DbValue(parent), DbValue(code)});
  }
  conn.commit();
}
