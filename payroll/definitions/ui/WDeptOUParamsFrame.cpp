/*
 * Lets the user choose the departments and the organisation unit codes of a payroll dialog.
 * AfterConstruction builds the controls, SetParams fills and ticks them, and GetParams reads them
 * back; Validate must run in between, because GetParams itself refuses nothing. The ticks in the
 * list are the only record of the chosen departments, and the two boxes merely reflect them. A
 * click on the list or on a box ends in syncBoxes, which sets both boxes under the syncing_ flag
 * so that their own handlers stay quiet.
 */
#include "payroll/definitions/ui/WDeptOUParamsFrame.h"

#include "client/ui/MessageDlg.h"
#include "controls/ZfdBaseEdit.h"
#include "core/DataDef.h"
#include "payroll/definitions/ui/WOrgUnitsDD_DM.h"
#include "payroll/screens/ui/WageVQParams.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/Strings.h"
#include "ui/framework/DialogBuild.h"

#include <QSet>

VIVUR_DEFINE_CLASS(TWDeptOUParamsFrame, TFrame, CreatableFactory<TWDeptOUParamsFrame>(),
                   [](TClassBuilder<TWDeptOUParamsFrame>& b) {
                     b.Method("cb_AllDeptsClick", &TWDeptOUParamsFrame::cb_AllDeptsClick);
                     b.Method("cb_UserDeptsClick", &TWDeptOUParamsFrame::cb_UserDeptsClick);
                   })

namespace {

QString wdoText(const char* s) { return QString::fromUtf8(s); }

// The numbers of a list text ("1,3"); "-1" names none.
QSet<int> wdoNumbers(const QString& list) {
  QSet<int> out;
  for (const QString& part : list.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
    bool ok = false;
    const int n = part.trimmed().toInt(&ok);
    // Parts that are not numbers are dropped: "1,x,3" gives 1 and 3, and "AA" gives an empty set.
    if (ok)
      out.insert(n);
  }
  return out;
}

[[noreturn]] void wdoRefuse(const char* text) {
  ShowMessageDlg(wdoText(text), mtError, MsgBtn(mbOK));
  Abort();
}

// A code edit of the range's rows; its ellipsis stands on its left.
TZfdCodeEdit* wdoCodeEdit(TWDeptOUParamsFrame* f, const char* name, int left, int top) {
  auto* e = PlaceControl<TZfdCodeEdit>(f, f, name, left, top, 100, 24);
  WOrgUnitCodeButton(e);
  return e;
}

}  // namespace

void TWDeptOUParamsFrame::AfterConstruction() {
  TFrame::AfterConstruction();
  SetBiDiMode(bdRightToLeft);
  // Labels on the right of what they name, as the page is read.
  SetBounds(0, 0, 500, 250);
  lbl_Depts = PlaceControl<TLabel>(this, this, "lbl_Depts", 290, 8, 200, 20);
  lbl_Depts->SetCaption(wdoText("شامل اطلاعات بخشهای"));
  clb_Depts = PlaceControl<TCheckListBox>(this, this, "clb_Depts", 190, 30, 300, 140);
  clb_Depts->OnClickCheck = [this](TObject*) { syncBoxes(); };
  cb_AllDepts = PlaceCaptioned<TCheckBox>(this, this, "cb_AllDepts", "همه بخشها", 10, 30, 170);
  cb_AllDepts->OnClick = [this](TObject* s) { cb_AllDeptsClick(s); };
  cb_UserDepts = PlaceCaptioned<TCheckBox>(this, this, "cb_UserDepts", "همه بخشهای کاربر", 10, 60, 170);
  cb_UserDepts->OnClick = [this](TObject* s) { cb_UserDeptsClick(s); };
  lbl_OUCodeFrom = PlaceControl<TLabel>(this, this, "lbl_OUCodeFrom", 325, 184, 165, 20);
  lbl_OUCodeFrom->SetCaption(wdoText("محدوده کد واحد سازمانی - از"));
  edt_OUCodeFrom = wdoCodeEdit(this, "edt_OUCodeFrom", 215, 182);
  lbl_OUCodeTo = PlaceControl<TLabel>(this, this, "lbl_OUCodeTo", 155, 184, 30, 20);
  lbl_OUCodeTo->SetCaption(wdoText("تا"));
  edt_OUCodeTo = wdoCodeEdit(this, "edt_OUCodeTo", 45, 182);
  lbl_OUCodePattern = PlaceControl<TLabel>(this, this, "lbl_OUCodePattern", 325, 216, 165, 20);
  lbl_OUCodePattern->SetCaption(wdoText("با الگوی"));
  edt_OUCodePattern = wdoCodeEdit(this, "edt_OUCodePattern", 215, 214);
  // Only this edit is told to accept a pattern; the two range ends are compared with each other in
  // Validate.
  edt_OUCodePattern->SetAllowPattern(true);
}

void TWDeptOUParamsFrame::SetParams(const TWDeptOUParams& p) {
  TStrings* items = clb_Depts->Items();
  // Kept for GetParams, which may shorten a full set of ticks to an empty list only if every
  // department was listed.
  allListed_ = TWageVQParams::FillDeptNames(items, p.AllDeptsFacility);
  const bool all = p.DeptNums.isEmpty() || p.DeptNums == QLatin1String("AA");
  const QSet<int> ticked = wdoNumbers(p.DeptNums);
  for (int i = 0; i < items->Count(); ++i)
    clb_Depts->SetChecked(i, all || ticked.contains(LookupKeyOf(items, i)));
  syncBoxes();
  edt_OUCodeFrom->SetCode(p.OUCodeFrom);
  edt_OUCodeTo->SetCode(p.OUCodeTo);
  edt_OUCodePattern->SetCode(p.OUCodePattern);
}

void TWDeptOUParamsFrame::cb_AllDeptsClick(TObject*) {
  if (syncing_)
    return;
  // The box already holds its new state here, so each row simply takes it over.
  for (int i = 0; i < clb_Depts->Items()->Count(); ++i)
    clb_Depts->SetChecked(i, cb_AllDepts->Checked());
  syncBoxes();
}

void TWDeptOUParamsFrame::cb_UserDeptsClick(TObject*) {
  if (syncing_)
    return;
  const QSet<int> own = wdoNumbers(TWageVQParams::GetUserDeptNumList());
  TStrings* items = clb_Depts->Items();
  // Rows that are not the user's own keep their ticks. With rows 1, 2, 3 and own departments 1 and
  // 3, unticking the box leaves row 2 as it was.
  for (int i = 0; i < items->Count(); ++i)
    if (own.contains(LookupKeyOf(items, i)))
      clb_Depts->SetChecked(i, cb_UserDepts->Checked());
  syncBoxes();
}

// Each box shows whether its departments are all ticked, so that its next
// click turns them the other way.
void TWDeptOUParamsFrame::syncBoxes() {
  const QSet<int> own = wdoNumbers(TWageVQParams::GetUserDeptNumList());
  TStrings* items = clb_Depts->Items();
  // Neither box may be ticked over no rows: all starts false for an empty list, and allOwn counts
  // only together with anyOwn. With rows 1, 2, 3, own 1 and 3, and ticks on 1 and 3, the user's
  // box is ticked and the other is not.
  bool all = items->Count() > 0, anyOwn = false, allOwn = true;
  for (int i = 0; i < items->Count(); ++i) {
    all = all && clb_Depts->Checked(i);
    if (own.contains(LookupKeyOf(items, i))) {
      anyOwn = true;
      allOwn = allOwn && clb_Depts->Checked(i);
    }
  }
  allOwn = allOwn && anyOwn;
  // If setting a box raises its OnClick, the handler returns at once; otherwise it would overwrite
  // the ticks that were just read.
  syncing_ = true;
  cb_AllDepts->SetChecked(all);
  cb_UserDepts->SetChecked(allOwn);
  syncing_ = false;
}

void TWDeptOUParamsFrame::Validate() {
  bool any = false;
  for (int i = 0; i < clb_Depts->Items()->Count() && !any; ++i)
    any = clb_Depts->Checked(i);
  if (!any)
    wdoRefuse(SWNoDeptChecked);
  // Either end may stay open, so the order is checked only when both are filled. The codes are
  // compared as text: "0120" to "013" passes, because 2 comes before 3 at the third character.
  const QString from = edt_OUCodeFrom->GetCode(), to = edt_OUCodeTo->GetCode();
  if (!from.isEmpty() && !to.isEmpty() && QString::compare(from, to, Qt::CaseSensitive) > 0)
    wdoRefuse(SWBadOUCodeRange);
}

QString TWDeptOUParamsFrame::CheckedDeptNums() const {
  TStrings* items = clb_Depts->Items();
  QStringList nums;
  for (int i = 0; i < items->Count(); ++i)
    if (clb_Depts->Checked(i))
      nums << QString::number(LookupKeyOf(items, i));
  return nums.join(QLatin1Char(','));
}

void TWDeptOUParamsFrame::GetParams(TWDeptOUParams& p) const {
  TStrings* items = clb_Depts->Items();
  const QString nums = CheckedDeptNums();
  // Counts the numbers by their commas: "1,2,3" has two, so three rows are ticked. This relies on
  // at least one tick, which Validate ensures.
  const bool allTicked = items->Count() > 0 && nums.count(QLatin1Char(',')) + 1 == items->Count();
  // SetParams reads an empty list as all departments. If the user was shown fewer, the numbers are
  // written out, so that his choice is not widened to departments he did not see.
  p.DeptNums = allListed_ && allTicked ? QString() : nums;
  p.OUCodeFrom = edt_OUCodeFrom->GetCode();
  p.OUCodeTo = edt_OUCodeTo->GetCode();
  p.OUCodePattern = edt_OUCodePattern->GetCode();
}
