// The kinds of the sessions' edit locks (requests 17 to 20), which the
// client takes and the server keeps; and the request that grants the
// exclusive use of the payroll definitions under the lock of one of the
// payroll kinds (key 0).
#pragma once

enum TActKind : int {
  akArt = 1,
  akInvPreArt = 2,
  akInvArt = 3,
  akInvCntArt = 4,
  akProforma = 5,
  akSrvPreArt = 6,
  akSrvArt = 7,
  akSalesArt = 8,
  akMeanDateDoc = 9,
  akPersFieldsDef = 10,
  akMonthFieldsDef = 11,
  akSalaryFieldsDef = 12,
  akEventFieldsDef = 13,
  akEnumGroupsDef = 15,
  akFieldDefsImport = 16,
  akInvQrtArt = 17,
  akCostArt = 18,
  akCostRetArt = 19,
};

// The exclusive payroll request.
inline constexpr int PayrollExclusiveReqNo = 261;
