// What the run-log lists reach in screens built elsewhere: the salary
// report of chosen runs, the payroll voucher list and the personnel
// chooser. A screen that provides one sets it when its module registers;
// until then the list's command for it stays hidden.
#pragma once

#include <QString>
#include <functional>

class TWDeptOUParams;

struct WLogsLinks {
  // The salary (or back-pay) report of the runs `keys` of the months.
  using TShowForLogs =
      std::function<void(int startMonth, int endMonth, bool floating, TWDeptOUParams& params, const QString& keys)>;
  static TShowForLogs ShowForMainLog;
  static TShowForLogs ShowForBPLog;
  // The payroll voucher list of the voucher keys (joined by ",").
  static std::function<void(const QString& artKeys, bool floating)> ShowWArtList;
  // The personnel chooser over the persons `fixKeys` offers ("انتخاب
  // پرسنل"); true with the chosen ones' keys joined by ",".
  static std::function<bool(const QString& fixKeys, QString& chosen)> SelectFixes;
};
