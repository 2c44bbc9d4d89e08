// The eight-column balance's range page: three period kinds (a month, a
// range of vouchers, a date range), the first fiscal year of a report
// across all years, and the special processing of opening vouchers, which
// gives them a column group of their own. Across fiscal years the closing
// and profit-and-loss kinds are left out and locked; while the opening
// option is on, the opening kind is checked and locked. Unticking the
// option asks first, except while the frame loads.
//
//   frame->LoadRange(params);  frame->ValidateRange();  frame->SaveRange(params);
#pragma once

#include "accounting/ledgers/ui/Bal4RangeFrame.h"

class TCheckBox;

inline constexpr char SBal8DropInitArts[] =
    "با حذف پردازش ويژه اسناد افتتاحيه، تفكيك عمليات به افتتاحيه و ابتداي دوره ميسر نخواهد بود. آيا تاييد "
    "ميكنيد؟";

class TBal8RangeFrame : public TBal4RangeFrame {
  VIVUR_CLASS(TBal8RangeFrame)
 public:
  using TBal4RangeFrame::TBal4RangeFrame;
  void AfterConstruction() override;

  TLabel* lbl_FY = nullptr;
  TComboBox* cb_FY = nullptr;
  TCheckBox* cb_ProcessInitArts = nullptr;

  void rb_FYClick(TObject* Sender) override;
  // Items: 0 one month (kind 2), 1 a range of vouchers (1), 2 dates (4).
  int GetRangeKind() const override;
  // Kinds 0 and 3 have no item here: they select the date range.
  void SetRangeKind(int kind) override;
  // The start of the fiscal year chosen in cb_FY.
  TDateTime GetDefaultStartDate() const override;
  void SaveRange(TArtParams& params) override;
  void LoadRange(const TArtParams& params) override;

  void cb_ProcessInitArtsClick(TObject* Sender);

 private:
  bool loading_ = false;
};

// The eight-column detail balance's range page: the eight-column page with
// the choice of one account and of the detail numbers that count.
class TDBal8RangeFrame : public TDBalRangeT<TBal8RangeFrame> {
  VIVUR_CLASS(TDBal8RangeFrame)
 public:
  using TDBalRangeT::TDBalRangeT;
};
