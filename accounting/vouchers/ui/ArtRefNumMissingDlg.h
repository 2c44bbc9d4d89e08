// The unused and repeated reference numbers (art_RefNum) of one owning
// module's vouchers in a range from 1 on: the missing-number dialog of the
// framework over the module's vouchers that carry a reference number.
// Making it requires facility 577.
//
//   auto* d = TArtRefNumMissingDlg::Make(nullptr, swKind);  // refused: aborts
//   d->ShowModal();
#pragma once

#include "ui/framework/BaseInfoDlg.h"

inline constexpr char SArtRefNumMissingCaption[] = "شماره عطفهاي استفاده نشده يا تکراري";

class TArtRefNumMissingDlg : public TBaseNumMissingDlg {
 public:
  TArtRefNumMissingDlg(TComponent* owner, int swKind);
  static TArtRefNumMissingDlg* Make(TComponent* owner, int swKind);

  // The free select of the used numbers in the range (0: open).
  static QString ReportSQL(int swKind, int64_t start, int64_t end);
  void BuildReport() override;

 private:
  int swKind_;
};
