// The inventory reports' benchmarks' data: a year of inventory lines over
// goods with codes 100000 and up, fifty lines a sheet, every line a
// receipt of 3 on a sheet of the year's days (both backends' stored form).
#pragma once

#include "platform/db/DbConnection.h"
#include "platform/db/DbValue.h"

#include <QString>

namespace invrepbench {

// Loads an empty database in one transaction: the single lookup rows first, then goods, sheets,
// accounting lines and, selected from those, the inventory lines. Later statements find the keys
// of earlier rows by min or max, so the order of the steps matters. The line statements also count
// upward from the smallest sheet and goods keys, which needs tables without older rows and keys
// given out without gaps.
inline constexpr int kLinesPerSheet = 50;
// Sheet i is dated kYearStart + i % 365, so the dates run from 45000 to 45364 and sheet 365 is
// back on the first day.
inline constexpr int kYearStart = 45000;

inline void seed(DbConnection& c, int lines, int goods) {
  const int sheets = lines / kLinesPerSheet;
  const int timeout = c.commandTimeout();
  c.setCommandTimeout(0);
  c.beginTransaction();
  c.execute(QStringLiteral("insert into _Depts (dpt_Code, dpt_Name) values (1, 'one')"));
  c.execute(QStringLiteral("insert into _Accs (acc_Num, acc_Code, acc_Name, acc_Level) values (1, '1', 'a', 1)"));
  c.execute(QStringLiteral("insert into _Units (ut_Code, ut_Name) values (1, 'u')"));
  c.execute(QStringLiteral("insert into _MatFinPats (mfp_Code, mfp_Name) values (1, 'p')"));
  // Yields 0 to %1 inclusive, so a caller passes its count less one; the starting row 0 comes out
  // whatever the bound.
  const QString series =
      QStringLiteral("with recursive n(x) as (select cast(0 as integer) union all select x + 1 from n where x < %1) ");
  c.execute(series.arg(goods - 1) +
            QStringLiteral("insert into _Mats (mat_Code, mat_Name, mat_Unit, mat_FinPatKey) select "
                           "cast(100000 + x as varchar(10)), 'm', (select max(ut_Num) from _Units), (select "
                           "max(mfp_Key) from _MatFinPats) from n"));
  c.execute(QStringLiteral("insert into _Stocks (st_Code, st_Name) values (1, 's')"));
  c.execute(QStringLiteral("insert into _InvCenters (ic_Code, ic_Num, ic_Name) values ('1', 1, 'c')"));
  c.execute(QStringLiteral("insert into _InvArtKinds (iak_Code, iak_Name) values (1, 'k')"));
  // The sheets spread over the year, a day's dates written as the stored
  // form of either backend.
  for (int i = 0; i < sheets; ++i)
    c.execute(QStringLiteral("insert into _Arts (art_Num, art_NumInDept, art_Date, art_Dept, art_OwnerSW, art_State) "
                             "values (?, ?, ?, (select min(dpt_Num) from _Depts), 2, 1)"),
              {DbValue(i + 1), DbValue(i + 1), DbValue::fromDateTime(kYearStart + i % 365)});
  const int firstArt = int(c.scalar(QStringLiteral("select min(art_Key) from _Arts")).toInt64());
  const int firstMat = int(c.scalar(QStringLiteral("select min(mat_Key) from _Mats")).toInt64());
  c.execute(
      QStringLiteral("insert into _InvArts (iart_InvArtKindKey, iart_StockKey, iart_InvCenterKey, iart_ArtKey, "
                     "iart_Series, iart_Num) select (select min(iak_Key) from _InvArtKinds), (select min(st_Key) "
                     "from _Stocks), (select min(ic_Key) from _InvCenters), art_Key, 1, art_Num from _Arts"));
  // The two arg calls bind to the second literal alone, the series having its bound already. Line
  // x = 123 lands on sheet firstArt + 2 with tr_Order 23 and tr_Deb 10123. With lines a multiple
  // of 50 the last x falls on the last sheet.
  c.execute(series.arg(lines - 1) +
            QStringLiteral("insert into _Transes (tr_ArtKey, tr_AccKey, tr_Order, tr_Deb, tr_InvKind, tr_OrgArtKey) "
                           "select %1 + x / %2, (select min(acc_Key) from _Accs), x % %2, 10000 + x, 1, %1 + x / %2 "
                           "from n order by x")
                .arg(firstArt)
                .arg(kLinesPerSheet));
  // The remainder deals the lines out to the goods in turn: with 20000 goods, tr_Key 20001 gets
  // firstMat + 1.
  c.execute(
      QStringLiteral(
          "insert into _InvTranses (itr_TransKey, itr_ArtKey, itr_Date, itr_Order, itr_TransKind, itr_MatKey, "
          "itr_StockKey, itr_InvCenterKey, itr_Amount, itr_Price, itr_OppKind) select tr_Key, tr_ArtKey, art_Date, "
          "tr_Order, 0, %1 + (tr_Key % %2), (select min(st_Key) from _Stocks), (select min(ic_Key) from "
          "_InvCenters), 30000, tr_Deb, 1 from _Transes inner join _Arts on art_Key = tr_ArtKey where tr_InvKind = "
          "1 order by tr_Key")
          .arg(firstMat)
          .arg(goods));
  c.commit();
  // Without fresh statistics PostgreSQL would plan the timed statements without knowing the rows
  // just loaded.
  if (c.backend() == DbBackend::PostgreSQL)
    c.execute(QStringLiteral("analyze"));
  c.setCommandTimeout(timeout);
}

}  // namespace invrepbench
