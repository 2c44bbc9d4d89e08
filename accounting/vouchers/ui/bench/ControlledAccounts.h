// Many accounts under one group, all on one operation pattern, inserted by
// one statement over a counting query rather than through the tree's write
// path a row at a time. Each row is coded and levelled as the tree would
// code it under a group whose children have `digits` digits and no dash.
// Shared by the validator's benchmark and its test of the batched queries.
#pragma once

#include "platform/db/DbConnection.h"

#include <QString>
#include <vector>

// count accounts numbered 1 to count under `group`, on the pattern `pattern`;
// their keys in number order.
inline std::vector<int> InsertPatternAccounts(DbConnection& c, int group, int digits, int count, int pattern) {
  int pad = 1;
  for (int i = 0; i < digits; ++i)
    pad *= 10;
  c.execute(QStringLiteral("WITH RECURSIVE n (i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                           "INSERT INTO _Accs (acc_ParentKey, acc_Num, acc_Code, acc_Level, acc_Name, acc_GovPatKey) "
                           "SELECT g.acc_Key, i, g.acc_Code || substr(cast(? + i as varchar(12)), 2), g.acc_Level + 1, "
                           "'a' || cast(i as varchar(12)), ? FROM n, _Accs g WHERE g.acc_Key = ?"),
            {DbValue(count), DbValue(pad), DbValue(pattern), DbValue(group)});
  std::vector<int> keys;
  auto rows = c.query(QStringLiteral("select acc_Key from _Accs where acc_ParentKey = ? order by acc_Num"), {DbValue(group)});
  while (rows->next())
    keys.push_back(rows->value(0).toInt());
  return keys;
}
