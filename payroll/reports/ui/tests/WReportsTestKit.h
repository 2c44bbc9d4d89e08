// What the payroll reports' tests share over the posted payroll: the
// record views' definition module, the persons' keys, and posting a month
// with each person's rate 100 × number + month before it, so that every
// person's pay of every month (twice the rate) differs from the others.
#pragma once

#include "payroll/runtime/ui/WPrgRunners.h"
#include "payroll/worksheets/ui/WRecDD_DM.h"
#include "payroll/worksheets/ui/tests/WPostTestKit.h"

class WRatedPayrollTest : public WPostedPayrollTest {
 protected:
  void SetUp() override {
    WPostedPayrollTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    module = Create<TWRecDD_DM>(nullptr);
  }
  void TearDown() override {
    // The screens before the module their definitions come from.
    for (TChildFrame* f : frames)
      f->Free();
    frames.clear();
    if (module)
      module->Free();
    module = nullptr;
    WPostedPayrollTest::TearDown();
  }
  // The persons numbered from..to posted for the month under one run.
  void post(int month, int from, int to) {
    conn->execute("update _WFixInf set fi_FI1 = (100 * fi_Num + ?) * 10000", {DbValue(month)});
    QStringList keys;
    for (int n = from; n <= to; ++n)
      keys << QString::number(fixKey(n));
    TWPostRunner r(month, QStringLiteral("run %1").arg(month), QString());
    int done = 0;
    r.RunPostForPersons(keys.join(QLatin1Char(',')), nullptr, int(keys.size()), done);
  }
  static int pay(int num, int month) { return 2 * (100 * num + month); }
  int fixKey(int num) { return number("select fi_Key from _WFixInf where fi_Num = ?", {DbValue(num)}); }
  TWRecDD_DM* module = nullptr;
};
