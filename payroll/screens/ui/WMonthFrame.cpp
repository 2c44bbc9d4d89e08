/*
 * Lets the user pick a payroll month as a running number, where 1 is the first month of the base
 * year, and reports it to the followers among the form's controls. Setup collects the followers,
 * sets the upper limit and calls SetMonth; that and the year spinner both go through fillMonths,
 * which refills the month box and ends by notifying. GetMonth works from the box and Year, while
 * Month only keeps what SetMonth last stored. TWMonthDlg wraps the frame in a dialog that checks
 * the choice on OK.
 */
#include "payroll/screens/ui/WMonthFrame.h"

#include "client/SysInf.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/MessageDlg.h"
#include "payroll/runtime/ui/WCltCPUEnv.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/Strings.h"
#include "ui/framework/DialogBuild.h"

VIVUR_DEFINE_CLASS(TWMonthFrame, TFrame, nullptr, [](TClassBuilder<TWMonthFrame>& b) {
  b.Method("cb_MonthChange", &TWMonthFrame::cb_MonthChange);
})
VIVUR_DEFINE_CLASS(TWMonthDlg, TForm, nullptr, [](TClassBuilder<TWMonthDlg>&) {})

namespace {

QString wmf(const char* s) { return QString::fromUtf8(s); }

}  // namespace

TWMonthFrame::TWMonthFrame(TComponent* owner) : TFrame(owner) {}

void TWMonthFrame::AfterConstruction() {
  TFrame::AfterConstruction();
  SetName(QStringLiteral("WMonthFrame"));
  SetBiDiMode(bdRightToLeft);
  SetWidth(300);
  SetHeight(34);
  lbl_Month = PlaceCaptioned<TLabel>(this, this, "lbl_Month", "ماه", 262, 8, 30);
  cb_Month = PlaceControl<TComboBox>(this, this, "cb_Month", 120, 5, 138, 24);
  cb_Month->SetStyle(csDropDownList);
  lbl_Year = PlaceCaptioned<TLabel>(this, this, "lbl_Year", "سال", 88, 8, 28);
  pnl_Year = PlaceControl<TPanel>(this, this, "pnl_Year", 20, 5, 64, 24);
  pnl_Year->SetBevelOuter(bvLowered);
  ud_Year = PlaceControl<TUpDown>(this, this, "ud_Year", 2, 5, 16, 24);
  // The range is deliberately wide: the limits that count are those ud_YearChangingEx tests
  // against baseYear() and MaxYear.
  ud_Year->SetMin(-10000);
  ud_Year->SetMax(10000);
  cb_Month->OnChange = [this](TObject*) { cb_MonthChange(); };
  // The spinner's own position only tells the direction: the year is the
  // frame's.
  ud_Year->OnChanging = [this](TObject*) {
    // shownYear_ is the position last set by the frame, so a greater one means up. At a limit
    // ud_YearChangingEx aborts; the abort ends here, and the position goes back to the unchanged
    // Year.
    const bool up = ud_Year->Position() > shownYear_;
    try {
      ud_YearChangingEx(up);
    } catch (const EAbort&) {
    }
    ud_Year->SetPosition(Year);
    shownYear_ = Year;
  };
}

int TWMonthFrame::baseYear() const {
  TAccCltApp* app = AccCltApp();
  return app ? app->SysInf().WBaseYear : 0;
}

// Months 1 to 12 fall in the base year and 13 is the first of the next: (12 - 1) / 12 is 0, (13 -
// 1) / 12 is 1.
int TWMonthFrame::yearOf(int month) const { return (month - 1) / 12 + baseYear(); }

void TWMonthFrame::Setup(int rangeMode, int month, int lastPostedMonth) {
  LastPostedMonth = lastPostedMonth;
  RangeMode = rangeMode;
  // Must come before SetMonth below, or the followers would miss the first month. An unknown range
  // mode returns after this step, with the limits and the month left as they were.
  findNeighbours();
  switch (rangeMode) {
    case wmrPosted: MaxMonth = lastPostedMonth; break;
    case wmrNextToPost: MaxMonth = lastPostedMonth + 1; break;
    case wmrAny: MaxMonth = WMaxMonth; break;
    default: return;
  }
  MaxYear = yearOf(MaxMonth);
  SetMonth(month);
}

void TWMonthFrame::SetMonth(int m) {
  Month = m;
  // With 30 as the last posted month, a month of 0 becomes 30 under wmrPosted but 31 under wmrAny,
  // whose own maximum would be no useful starting point.
  if (m <= 0 || m > MaxMonth)
    Month = RangeMode == wmrAny ? LastPostedMonth + 1 : MaxMonth;
  Year = yearOf(Month);
  fillMonths(true);
}

void TWMonthFrame::fillMonths(bool selectMonth) {
  TAccCltApp* app = AccCltApp();
  cb_Month->Items()->Clear();
  // Two years after the base year the first month is 25. With MaxMonth 30 the box then holds 25 to
  // 30 only, six items instead of twelve.
  const int first = (Year - baseYear()) * 12 + 1;
  for (int m = first; m < first + 12 && m <= MaxMonth; ++m)
    cb_Month->Items()->Add(app ? app->GetWageMonthText(m) : QString::number(m));
  int at = 0;
  if (selectMonth) {
    // Month 30 lies in the year that starts at 25 and gives index (30 - 1) % 12 = 5. A month
    // outside the year shown, or past the end of the box, falls back to the first item.
    const int want = Month >= first && Month < first + 12 ? (Month - 1) % 12 : -1;
    at = want >= 0 && want < cb_Month->Items()->Count() ? want : 0;
  }
  // An empty box gets no selection, which Validate later refuses.
  cb_Month->SetItemIndex(cb_Month->Items()->Count() > 0 ? at : -1);
  // A payroll year that starts inside a calendar year spans two of them.
  QString text = QString::number(Year);
  // The second year is cut to two digits, so 1399 shows as "1399-00".
  if (app && app->SysInf().WBaseMonth != 0)
    text = QStringLiteral("%1-%2").arg(Year).arg(QString::number(Year + 1).right(2));
  // U+200E is the left-to-right mark; it keeps the text in Latin order inside the right-to-left
  // frame.
  if (app && app->SysInf().WDateIsLatin)
    text.prepend(QChar(0x200E));
  pnl_Year->SetCaption(text);
  // The remembered year and the spinner are set together so that the next click is compared with
  // the right position. The followers are told last, when GetMonth already sees the new box and
  // year.
  shownYear_ = Year;
  ud_Year->SetPosition(Year);
  NotifyMonth();
}

// Raises EAbort at either limit and changes nothing. Otherwise the box is refilled with its first
// month selected, not the same month of the new year.
void TWMonthFrame::ud_YearChangingEx(bool up) {
  if (up ? Year >= MaxYear : Year <= baseYear())
    Abort();
  Year += up ? 1 : -1;
  fillMonths(false);
}

// The inverse of the split in fillMonths: index 5 two years after the base year gives 5 + 24 + 1 =
// 30. Without a selection the index is -1 and the result is the month before the year shown, so
// call Validate first.
int TWMonthFrame::GetMonth() const { return cb_Month->ItemIndex() + (Year - baseYear()) * 12 + 1; }

void TWMonthFrame::cb_MonthChange() { NotifyMonth(); }

void TWMonthFrame::Validate() {
  if (cb_Month->ItemIndex() < 0)
    throw Exception(wmf(SWMonthNotSelected));
}

// Takes a control only if it also implements IWMonthFollower. The list holds plain pointers and
// owns nothing, so a registered control must outlive its use here or be dropped by another Setup.
bool TWMonthFrame::RegisterNeighbour(TControl* control) {
  auto* follower = dynamic_cast<IWMonthFollower*>(control);
  if (!follower)
    return false;
  Followers.push_back(follower);
  return true;
}

void TWMonthFrame::findNeighbours() {
  // Rebuilt on each Setup, so no follower is listed twice; a control added to the form afterwards
  // hears nothing until the next one.
  Followers.clear();
  TCustomForm* form = ParentForm();
  if (!form)
    return;
  // Depth first over the dialog's controls; a control taken is not
  // searched further.
  std::function<void(TWinControl*)> walk = [&](TWinControl* parent) {
    for (int i = 0; i < parent->ControlCount(); ++i) {
      TControl* c = parent->Controls(i);
      if (c == this || RegisterNeighbour(c))
        continue;
      if (auto* w = dynamic_cast<TWinControl*>(c))
        walk(w);
    }
  };
  walk(form);
}

void TWMonthFrame::NotifyMonth() {
  const int m = GetMonth();
  for (IWMonthFollower* f : Followers)
    f->SetMonth(m);
}

// ---- the dialog ----

TWMonthDlg::TWMonthDlg(TComponent* owner) : TForm(owner) {}

void TWMonthDlg::AfterConstruction() {
  TForm::AfterConstruction();
  SetName(QStringLiteral("WMonthDlg"));
  constexpr int w = 320, h = 100;
  SetDialogFrame(this, w, h);
  WMonthFrame = MakeControl<TWMonthFrame>(this, this, QStringLiteral("WMonthFrame"));
  WMonthFrame->SetBounds(10, 8, 300, 34);
  AddOkCancel(this, w, h, btn_Ok, btn_Cancel);
  btn_Ok->SetName(QStringLiteral("btn_Ok"));
  OnCloseQuery = [this](TObject*, bool& canClose) { FormCloseQuery(canClose); };
}

void TWMonthDlg::FormCloseQuery(bool& canClose) {
  // Only OK is checked; cancelling must work even with no month selected. A failed check becomes a
  // message and the dialog stays open.
  if (ModalResult() != mrOk)
    return;
  try {
    WMonthFrame->Validate();
  } catch (const Exception& e) {
    canClose = false;
    ShowMessageDlg(e.message(), mtError, MsgBtn(mbOK));
  }
}

int TWMonthDlg::ReadLastPostedMonth() { return TWCltCPUEnv::ReadLastPostedMonth(); }

// month goes in as the month to start from and is overwritten only in the second callback, with
// the frame's GetMonth. Setup corrects a starting value outside the range.
bool TWMonthDlg::Execute(int rangeMode, int& month, const QString& caption) {
  return RunDialog<TWMonthDlg>(
      [&](TWMonthDlg* d) {
        d->SetCaption(caption);
        d->WMonthFrame->Setup(rangeMode, month, ReadLastPostedMonth());
      },
      [&](TWMonthDlg* d) { month = d->WMonthFrame->GetMonth(); });
}
