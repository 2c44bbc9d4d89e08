// The books the grouped balances' benchmarks read: 1,000,000 voucher lines
// on 10,000 operational accounts under 100 groups (each with a relation
// code) and 1,000 details in detail 1.
#pragma once

#include "ui/framework/bench/ReportBench.h"

namespace groupedbalbench {

// Fills an empty database through recursive INSERT ... SELECT statements, so every row follows
// from its running number and repeated seeding gives the same books. The steps build on each
// other: accounts take their parent from the first group's key, and lines reach vouchers, accounts
// and details as first key plus offset. The keys of each table must therefore run without gaps.
constexpr int kGroups = 100, kAccounts = 10000, kDetails = 1000, kVouchers = 10000, kLinesPerVoucher = 100;
constexpr int kWarmUps = 1, kRuns = 3;

// Groups 101..200 (level 1), each with 100 accounts <group><1000 + n>;
// details 10001..11000; lines spread over accounts and details, one in
// five without a detail, debit and credit alternating.
inline void Seed(DbConnection& c, TDateTime start) {
  c.execute(QStringLiteral("WITH RECURSIVE n (i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                           "INSERT INTO _Accs (acc_Num, acc_Code, acc_Level, acc_Name, acc_ChildrenDigitCount, acc_RC1) "
                           "SELECT i, CAST(100 + i AS VARCHAR(10)), 1, 'group', 3, i % 7 FROM n"),
            {DbValue(kGroups)});
  const int firstGroup = c.scalar(QStringLiteral("select min(acc_Key) from _Accs")).toInt();
  // The remainder of i picks the group and the quotient the place within it: i = 205 gives parent
  // firstGroup + 5, number 3 and code 1061002. Parent and code share the remainder, so a code
  // starts with its parent's code.
  c.execute(QStringLiteral("WITH RECURSIVE n (i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                           "INSERT INTO _Accs (acc_Num, acc_ParentKey, acc_Code, acc_Level, acc_Name, "
                           "acc_ChildrenDigitCount) SELECT 1 + i / ?, ? + i % ?, "
                           "CAST(101 + i % ? AS VARCHAR(10)) || CAST(1000 + i / ? AS VARCHAR(10)), 2, 'acc', 0 FROM n"),
            {DbValue(kAccounts - 1), DbValue(kGroups), DbValue(firstGroup), DbValue(kGroups), DbValue(kGroups),
             DbValue(kGroups)});
  c.execute(QStringLiteral("WITH RECURSIVE n (i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                           "INSERT INTO _Dets (det_Num, det_Code, det_Level, det_Name, det_ChildrenDigitCount) "
                           "SELECT i, CAST(10000 + i AS VARCHAR(10)), 1, 'det', 0 FROM n"),
            {DbValue(kDetails)});
  const int firstArt = SeedVouchers(c, start, kVouchers);
  // Level 2 leaves out the groups, which sit in the same table with lower keys.
  const int firstAcc = c.scalar(QStringLiteral("select min(acc_Key) from _Accs where acc_Level = 2")).toInt();
  const int firstDet = c.scalar(QStringLiteral("select min(det_Key) from _Dets")).toInt();
  // The factors 7 and 13 share no divisor with the counts, so all accounts are used before one
  // repeats. Odd lines credit what the even line before them debited (i = 2 debits 10002, i = 3
  // credits 10002), so a voucher balances while kLinesPerVoucher is even.
  c.execute(QStringLiteral("WITH RECURSIVE n (i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                           "INSERT INTO _Transes (tr_ArtKey, tr_Order, tr_AccKey, tr_Det1Key, tr_Deb, tr_Cre) "
                           "SELECT ? + i / ?, 1024 * (1 + i % ?), ? + (i * 7) % ?, "
                           "CASE WHEN i % 5 = 0 THEN NULL ELSE ? + (i * 13) % ? END, "
                           "CASE WHEN i % 2 = 0 THEN 10000 + i % 97 ELSE 0 END, "
                           "CASE WHEN i % 2 = 1 THEN 10000 + (i - 1) % 97 ELSE 0 END FROM n"),
            {DbValue(kVouchers * kLinesPerVoucher - 1), DbValue(firstArt), DbValue(kLinesPerVoucher),
             DbValue(kLinesPerVoucher), DbValue(firstAcc), DbValue(kAccounts), DbValue(firstDet), DbValue(kDetails)});
}

}  // namespace groupedbalbench
