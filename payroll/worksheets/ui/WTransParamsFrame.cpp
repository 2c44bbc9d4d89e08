/*
 * Edits the event part of the parameters: a date range, a series/number range and two lists of
 * states. SetParams fills the controls, Validate throws on the first refusal, and GetParams copies
 * the controls back without checking them, so Validate has to run before it. The event kind is
 * shown only and is never written back.
 */
#include "payroll/worksheets/ui/WTransParamsFrame.h"

#include "controls/ZfdBaseEdit.h"
#include "controls/ZfdCheckListBox.h"
#include "payroll/screens/ui/WageVQParams.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/Strings.h"
#include "ui/framework/DialogBuild.h"

VIVUR_DEFINE_CLASS(TWTransParamsFrame, TFrame, CreatableFactory<TWTransParamsFrame>(),
                   [](TClassBuilder<TWTransParamsFrame>&) {})

bool WTransSeriesNumReversed(const QString& from, const QString& to) {
  int s1 = 0, n1 = 0, s2 = 0, n2 = 0;
  TInvVQParams::ParseSeriesNum(from, s1, n1);
  TInvVQParams::ParseSeriesNum(to, s2, n2);
  // The series decides first: 12/5 to 11/9 runs backwards although 9 is above 5. A series missing
  // on one side alone fails both tests, and the range is accepted.
  if (s1 >= 0 && s2 >= 0 && s2 < s1)
    return true;
  // Numbers count only within the same series: 12/5 to 12/3 is reversed, 12/5 to 13/1 is not, and
  // equal ends pass.
  return s1 == s2 && n1 > 0 && n2 > 0 && n2 < n1;
}

void TWTransParamsFrame::AfterConstruction() {
  TFrame::AfterConstruction();
  SetBiDiMode(bdRightToLeft);
  SetBounds(0, 0, 480, 160);
  const auto label = [this](const char* name, const char* caption, int left, int top, int width) {
    // Labels sit two pixels lower than the given top, to line up with the text of the edits in
    // their row.
    return PlaceCaptioned<TLabel>(this, this, name, caption, left, top + 2, width);
  };
  lbl_TransKind = label("lbl_TransKind", "نوع رخداد", 350, 8, 120);
  msg_TransKind = label("msg_TransKind", "", 10, 8, 335);
  lbl_StDate = label("lbl_StDate", "محدوده تاريخ از", 350, 36, 120);
  edt_StDate = PlaceControl<TZfdDateEdit>(this, this, "edt_StDate", 230, 36, 115, 24);
  lbl_EndDate = label("lbl_EndDate", "تا", 200, 36, 25);
  edt_EndDate = PlaceControl<TZfdDateEdit>(this, this, "edt_EndDate", 80, 36, 115, 24);
  lbl_StSeriesNum = label("lbl_StSeriesNum", "محدوده شماره/سري از", 350, 66, 120);
  edt_StSeriesNum = PlaceControl<TZfdCodeEdit>(this, this, "edt_StSeriesNum", 230, 66, 115, 24);
  lbl_EndSeriesNum = label("lbl_EndSeriesNum", "تا", 200, 66, 25);
  edt_EndSeriesNum = PlaceControl<TZfdCodeEdit>(this, this, "edt_EndSeriesNum", 80, 66, 115, 24);
  lbl_ConfirmState = label("lbl_ConfirmState", "وضعيت تاييد", 350, 98, 120);
  clb_ConfirmState = PlaceControl<TZfdCheckListBox>(this, this, "clb_ConfirmState", 190, 96, 155, 44);
  lbl_ArtState = label("lbl_ArtState", "وضعيت سند", 120, 98, 65);
  clb_ArtState = PlaceControl<TZfdCheckListBox>(this, this, "clb_ArtState", 10, 96, 105, 44);
  // The order of the items fixes which bit stands for which state in ConfirmState, and below in
  // ArtState, so it must not change.
  for (const char* item : {"تایید شده", "تایید نشده"})
    clb_ConfirmState->Items()->Add(QString::fromUtf8(item));
  for (const char* item : {"سند شده", "سند نشده"})
    clb_ArtState->Items()->Add(QString::fromUtf8(item));
  // Two items make two bits, and 3 ticks both, so a new frame starts without narrowing by state.
  clb_ConfirmState->SetCheckedBits(3);
  clb_ArtState->SetCheckedBits(3);
}

void TWTransParamsFrame::Validate() const {
  const TDateTime from = edt_StDate->GetDate(), to = edt_EndDate->GetDate();
  // A date of 0 counts as not given and leaves that end open; the same day at both ends is
  // accepted.
  if (from > 0 && to > 0 && from > to)
    throw Exception(QString::fromUtf8(SWTransDateRange));
  if (WTransSeriesNumReversed(edt_StSeriesNum->GetCode(), edt_EndSeriesNum->GetCode()))
    throw Exception(QString::fromUtf8(SWTransSeriesNumRange));
  TWageVQParams::CheckStatesChecked(clb_ConfirmState);
  TWageVQParams::CheckStatesChecked(clb_ArtState);
}

void TWTransParamsFrame::GetParams(TWTransParams& p) const {
  p.FromDate = edt_StDate->GetDate();
  p.ToDate = edt_EndDate->GetDate();
  p.FromSeriesNum = edt_StSeriesNum->GetCode();
  p.ToSeriesNum = edt_EndSeriesNum->GetCode();
  // The mask keeps the two bits that have an item; SetParams applies the same mask on the way in.
  p.ConfirmState = int(clb_ConfirmState->GetCheckedBits() & 3u);
  p.ArtState = int(clb_ArtState->GetCheckedBits() & 3u);
}

void TWTransParamsFrame::SetParams(const TWTransParams& p) {
  msg_TransKind->SetCaption(FormatV(QStringLiteral("(%d) %s"), p.TransKindCode, p.TransKindName));
  edt_StDate->SetDate(p.FromDate);
  edt_EndDate->SetDate(p.ToDate);
  edt_StSeriesNum->SetCode(p.FromSeriesNum);
  edt_EndSeriesNum->SetCode(p.ToSeriesNum);
  clb_ConfirmState->SetCheckedBits(quint32(p.ConfirmState) & 3u);
  clb_ArtState->SetCheckedBits(quint32(p.ArtState) & 3u);
}
