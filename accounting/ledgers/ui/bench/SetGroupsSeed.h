// The books of the set reports' benchmarks: 1,000,000 lines on 10,000
// accounts (1,000 groups of four digits, nine leaves of five under each)
// over 10,000 vouchers of a year from `start`, and an account set of the
// 1,000 groups; a member is a group, the lines are on the leaves.
#pragma once

#include "ui/framework/bench/ReportBench.h"

inline constexpr int kSetGroups = 1000, kSetLeavesPerGroup = 9, kSetLines = 1000000, kSetVouchers = 10000;

// Returns the set's key.
inline int SeedSetGroups(DbConnection& c, TDateTime start) {
  const int firstArt = SeedVouchers(c, start, kSetVouchers);
  const QString accs = QStringLiteral(
      "WITH RECURSIVE n (i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
      "INSERT INTO _Accs (acc_Num, acc_Code, acc_Level, acc_Name, acc_ChildrenDigitCount) "
      "SELECT ? + i, %1, ?, 'acc', ? FROM n");
  // Groups 1000..1999, then leaves <group><1..9> in group order.
  c.execute(accs.arg(QStringLiteral("CAST(1000 + i AS TEXT)")),
            {DbValue(kSetGroups - 1), DbValue(1), DbValue(1), DbValue(1)});
  c.execute(accs.arg(QStringLiteral("CAST(1000 + i / 9 AS TEXT) || CAST(1 + i % 9 AS TEXT)")),
            {DbValue(kSetGroups * kSetLeavesPerGroup - 1), DbValue(kSetGroups + 1), DbValue(2), DbValue(0)});
  const int firstLeaf = c.scalar(QStringLiteral("select min(acc_Key) from _Accs where acc_Level = 2")).toInt();
  const int firstGroup = c.scalar(QStringLiteral("select min(acc_Key) from _Accs where acc_Level = 1")).toInt();
  c.execute(QStringLiteral("insert into _AccSets (as_Name, as_Order) values ('bench', 1)"));
  const int set = c.scalar(QStringLiteral("select max(as_Key) from _AccSets")).toInt();
  c.execute(QStringLiteral(
                "WITH RECURSIVE n (i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                "INSERT INTO _AccSetLines (asl_SetKey, asl_AccKey, asl_Order) SELECT ?, ? + i, i + 1 FROM n"),
            {DbValue(kSetGroups - 1), DbValue(set), DbValue(firstGroup)});
  const int perVoucher = kSetLines / kSetVouchers;
  c.execute(QStringLiteral(
                "WITH RECURSIVE n (i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                "INSERT INTO _Transes (tr_ArtKey, tr_Order, tr_AccKey, tr_Deb, tr_Cre) "
                "SELECT ? + i / ?, 1024 * (1 + i % ?), ? + i % ?, "
                "CASE WHEN i % 3 = 0 THEN 0 ELSE 10000 + i % 97 END, CASE WHEN i % 3 = 0 THEN 7000 ELSE 0 END FROM n"),
            {DbValue(kSetLines - 1), DbValue(firstArt), DbValue(perVoucher), DbValue(perVoucher), DbValue(firstLeaf),
             DbValue(kSetGroups * kSetLeavesPerGroup)});
  return set;
}
