// What a balance print reads of its balance window (the texts shown, the
// department, the period's dates, the balance rows), taken on the
// user-interface thread when the report is prepared: a background print
// then calculates and prints from its own copy while the window reads its
// balance again or closes.
//
//   TBalWindowCopy c;
//   c.Take(window, cols8);            // on the user-interface thread
//   c.Value(101, cols8, value);       // a header value of the window
//   c.SideValue(107, true, value);    // the detail numbers
#pragma once

#include "accounting/balances/ui/BalCenterFrame.h"
#include "platform/rtl/DateTime.h"

#include <QVariant>

#include <memory>

class TClientDataSet;

struct TBalWindowCopy {
  TBalWindowCopy();
  ~TBalWindowCopy();
  TBalWindowCopy(TBalWindowCopy&&) noexcept;
  TBalWindowCopy& operator=(TBalWindowCopy&&) noexcept;

  bool Taken = false;
  TBalShownTexts Texts;
  bool AllDepts = true;
  int Dept = -1;
  // The period; for eight columns the range before it. 0: none.
  TDateTime Start = 0, End = 0, BeforeStart = 0, BeforeEnd = 0;
  // Empty until taken with the rows.
  std::unique_ptr<TClientDataSet> Balance;

  // The texts and dates, and the balance rows unless `rows` is false.
  void Take(const TBalCenterFrame* window, int cols8, bool rows = true);
  // The header values every balance report takes from its window: 101 to
  // 105 the period, kinds, states, departments and voucher conditions, 130
  // to 132 the summary entries' and the modules' states, 135 and 136 the
  // period's dates and, in eight columns, 137 and 138 the range before it
  // (dates Null when 0). False for any other id.
  bool Value(int contentId, int cols8, QVariant& value) const;
  // The values whose ids differ by side: the account side's calculation
  // time (106); the detail side's account (106), detail numbers (107) and
  // calculation time (108). False for any other id.
  bool SideValue(int contentId, bool detail, QVariant& value) const;
  // The departments a print reads: the copy's once taken, before that the
  // window's own choice (none: all departments). -1 for all.
  bool IsAllDepts(const TBalCenterFrame* window) const;
  int ReportDept(const TBalCenterFrame* window) const;
};
