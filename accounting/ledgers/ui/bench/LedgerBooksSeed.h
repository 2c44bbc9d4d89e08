// The books of the ledgers' benchmarks: accounts "1" and "3" with a line on
// each of 10,000 vouchers of a year from `start`, "2" with a hundred on each.
#pragma once

#include "ui/framework/bench/ReportBench.h"

inline constexpr int kBookVouchers = 10000;

// Accounts "1" and "3" with a line on each voucher, "2" with a hundred.
inline void SeedLedgerBooks(DbConnection& c, TDateTime start) {
  const int firstArt = SeedVouchers(c, start, kBookVouchers);
  for (int n = 1; n <= 3; ++n)
    c.execute(QStringLiteral("insert into _Accs (acc_Num, acc_Code, acc_Level, acc_Name, acc_ChildrenDigitCount) "
                             "values (?, ?, 1, ?, 0)"),
              {DbValue(n), DbValue(QString::number(n)), DbValue(QStringLiteral("acc %1").arg(n))});
  const QString insert = QStringLiteral(
      "WITH RECURSIVE n (i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
      "INSERT INTO _Transes (tr_ArtKey, tr_Order, tr_AccKey, tr_Deb, tr_Cre) "
      "SELECT ? + i / ?, ? + 1024 * (1 + i % ?), (select acc_Key from _Accs where acc_Code = ?), "
      "CASE WHEN i % 3 = 0 THEN 0 ELSE 10000 + i % 97 END, CASE WHEN i % 3 = 0 THEN 7000 ELSE 0 END FROM n");
  for (const auto& [code, perVoucher, orderBase] :
       {std::tuple{"1", 1, 0}, std::tuple{"2", 100, 1}, std::tuple{"3", 1, 2}})
    c.execute(insert, {DbValue(kBookVouchers * perVoucher - 1), DbValue(firstArt), DbValue(perVoucher),
                       DbValue(orderBase), DbValue(perVoucher), DbValue(QString::fromLatin1(code))});
}
