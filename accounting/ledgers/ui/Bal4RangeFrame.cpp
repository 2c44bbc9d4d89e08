/*
 * Builds the page on which a user picks the vouchers of a report, and moves the choice between its
 * controls and TArtParams. LoadRange fills the controls and narrows them to the user's rights,
 * ValidateRange raises the first bad entry, and SaveRange writes the choice back without checking
 * it again. Click handlers only keep enabling, visibility and the picker scope in step with the
 * buttons. TAccDetNumPart adds an account and detail level box to the same top panel; its Validate
 * must run before its Save, since Validate finds the account key that Save stores.
 */
#include "accounting/ledgers/ui/Bal4RangeFrame.h"

#include "accounting/accounts/ui/SelectByTree.h"
#include "accounting/ledgers/ui/SWArtParamsFrame.h"
#include "accounting/vouchers/ui/ArtPrnRangeFrame.h"
#include "client/SysInf.h"
#include "client/ui/AccCltApp.h"
#include "controls/ZfdBaseEdit.h"
#include "core/SolarDate.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/StringList.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/ArtParams.h"
#include "ui/framework/DialogBuild.h"

#include <cmath>

VIVUR_DEFINE_CLASS(TBal4RangeFrame, TFrame, nullptr, [](TClassBuilder<TBal4RangeFrame>& b) {
  b.Method("rb_FYClick", &TBal4RangeFrame::rb_FYClick);
  b.Method("rb_DeptsClick", &TBal4RangeFrame::rb_DeptsClick);
  b.Method("cb_DeptsChange", &TBal4RangeFrame::cb_DeptsChange);
  b.Method("cb_RangeKindChange", &TBal4RangeFrame::cb_RangeKindChange);
})
VIVUR_DEFINE_CLASS(TDBal4RangeFrame, TBal4RangeFrame, nullptr, [](TClassBuilder<TDBal4RangeFrame>& b) {
  using Handler = void (TDBal4RangeFrame::*)(TObject*);
  b.Method("rb_AccsClick", static_cast<Handler>(&TDBal4RangeFrame::rb_AccsClick));
  b.Method("btn_AccCodeClick", static_cast<Handler>(&TDBal4RangeFrame::btn_AccCodeClick));
})

namespace {

// Must match the number of entries put into cb_RangeKind, because SetRangeKind accepts only 0 to 4
// and turns the rest into rkDates.
constexpr int RangeKindCount = 5;
constexpr int DetLevelCount = 5;

TAccCltApp& b4rfApp() { return TVivURParams::App(); }

// Empty text gives 0, which the range code reads as an open end. The fraction is cut off so that
// only whole days are compared: 45000.75 becomes 45000, and a last day with a time in it does not
// fall beyond the year's end.
TDateTime editDate(TZfdDateEdit* e) { return e->GetText().trimmed().isEmpty() ? 0 : std::trunc(e->GetDate()); }

// The counterpart of editDate: 0 clears the text, so an open end stays open when loaded and saved
// again.
void setEditDate(TZfdDateEdit* e, TDateTime d) {
  if (d > 0)
    e->SetDate(d);
  else
    e->SetText(QString());
}

void enableAll(std::initializer_list<TControl*> controls, bool on) {
  for (TControl* c : controls)
    c->SetEnabled(on);
}

void showAll(std::initializer_list<TControl*> controls, bool on) {
  for (TControl* c : controls)
    c->SetVisible(on);
}

}  // namespace

// ---- TBal4RangeFrame

void TBal4RangeFrame::AfterConstruction() {
  TFrame::AfterConstruction();
  SetBiDiMode(bdRightToLeft);
  SetBounds(0, 0, 480, 440);
  pnl_Top = PlaceControl<TPanel>(this, this, "pnl_Top", 0, 0, 480, 200);
  pnl_Top->SetAlign(alTop);
  pnl_Top->SetCaption(QString());
  rb_SingleFY = PlaceCaptioned<TRadioButton>(this, pnl_Top, "rb_SingleFY", "فقط اسناد سال مالي جاري", 240, 6, 230);
  cb_RangeKind = PlaceControl<TComboBox>(this, pnl_Top, "cb_RangeKind", 240, 30, 220, 24);
  cb_RangeKind->SetStyle(csDropDownList);
  // The position of an entry is the kind itself: GetRangeKind returns the item index and SaveRange
  // stores it. Reordering the entries would change the meaning of kinds already stored.
  for (const char* k : {"كليه اسناد", "محدودهاي از اسناد", "اسناد يك ماه خاص", "اسناد تا انتهاي يك ماه خاص",
                        "عمليات در يك محدوده تاريخ"})
    cb_RangeKind->Items()->Add(u(k));
  cb_RangeKind->SetItemIndex(rkDates);
  lbl_Month = PlaceCaptioned<TLabel>(this, pnl_Top, "lbl_Month", "ماه", 200, 34, 30);
  cb_Month = PlaceControl<TComboBox>(this, pnl_Top, "cb_Month", 10, 30, 180, 24);
  cb_Month->SetStyle(csDropDownList);
  lbl_StDateFY = PlaceCaptioned<TLabel>(this, pnl_Top, "lbl_StDateFY", "از تاريخ", 200, 62, 50);
  edt_StDateFY = PlaceControl<TZfdDateEdit>(this, pnl_Top, "edt_StDateFY", 110, 58, 86, 24);
  lbl_EndDateFY = PlaceCaptioned<TLabel>(this, pnl_Top, "lbl_EndDateFY", "تا", 96, 62, 14);
  edt_EndDateFY = PlaceControl<TZfdDateEdit>(this, pnl_Top, "edt_EndDateFY", 10, 58, 86, 24);
  rb_AllFYs = PlaceCaptioned<TRadioButton>(this, pnl_Top, "rb_AllFYs", "اسناد تمام سالهاي مالي", 240, 90, 230);
  lbl_StDate = PlaceCaptioned<TLabel>(this, pnl_Top, "lbl_StDate", "از تاريخ", 200, 94, 50);
  edt_StDate = PlaceControl<TZfdDateEdit>(this, pnl_Top, "edt_StDate", 110, 90, 86, 24);
  lbl_EndDate = PlaceCaptioned<TLabel>(this, pnl_Top, "lbl_EndDate", "تا", 96, 94, 14);
  edt_EndDate = PlaceControl<TZfdDateEdit>(this, pnl_Top, "edt_EndDate", 10, 90, 86, 24);
  gb_Dept = PlaceControl<TGroupBox>(this, pnl_Top, "gb_Dept", 10, 120, 460, 74);
  gb_Dept->SetCaption(u(" گزارش حاوي اسناد "));
  rb_AllDepts = PlaceCaptioned<TRadioButton>(this, gb_Dept, "rb_AllDepts", "تمام بخش ها", 240, 20, 210);
  rb_SingleDept = PlaceCaptioned<TRadioButton>(this, gb_Dept, "rb_SingleDept", "يک بخش خاص", 240, 46, 210);
  cb_Depts = PlaceControl<TComboBox>(this, gb_Dept, "cb_Depts", 10, 44, 220, 24);
  cb_Depts->SetStyle(csDropDownList);
  NextTop = 200;

  SWsFrame = Create<TSWArtParamsFrame>(this);
  SWsFrame->SetName(QStringLiteral("SWsFrame"));
  SWsFrame->SetParent(this);
  SWsFrame->SetAlign(alClient);

  for (TRadioButton* r : {rb_SingleFY, rb_AllFYs})
    r->OnClick = [this](TObject* s) { rb_FYClick(s); };
  for (TRadioButton* r : {rb_AllDepts, rb_SingleDept})
    r->OnClick = [this](TObject* s) { rb_DeptsClick(s); };
  cb_Depts->OnChange = [this](TObject* s) { cb_DeptsChange(s); };
  cb_RangeKind->OnChange = [this](TObject* s) { cb_RangeKindChange(s); };
}

void TBal4RangeFrame::rb_FYClick(TObject*) { UpdateControls(); }

int TBal4RangeFrame::GetRangeKind() const { return cb_RangeKind->ItemIndex(); }

// A stored kind the list does not hold reads as the form's default.
void TBal4RangeFrame::SetRangeKind(int kind) {
  cb_RangeKind->SetItemIndex(kind >= 0 && kind < RangeKindCount ? kind : rkDates);
}

TDateTime TBal4RangeFrame::GetDefaultStartDate() const { return b4rfApp().SysInf().StartDate; }

void TBal4RangeFrame::DoChange() {
  if (OnChange)
    OnChange(this);
}

// The department number travels in the item's object pointer as a plain integer, not as an
// address, so it must never be dereferenced or freed. With nothing selected the result is 0.
int TBal4RangeFrame::SelectedDept() const {
  const int i = cb_Depts->ItemIndex();
  return i < 0 ? 0 : int(reinterpret_cast<intptr_t>(cb_Depts->Items()->Objects(i)));
}

// Checks only what the chosen mode uses. Within one fiscal year the number ranges matter only for
// rkNumbers and the dates only for rkDates; over all years the second pair of dates counts. A date
// left empty skips its comparisons, and equal start and end dates pass as a range of one day.
void TBal4RangeFrame::ValidateRange() {
  if (rb_SingleDept->Checked() && cb_Depts->ItemIndex() < 0)
    throw Exception(u(SRangeNoDept));
  if (!SWsFrame->HasAnyKind())
    throw Exception(u(SRangeNoKind));
  if (!SWsFrame->HasAnyState())
    throw Exception(u(SRangeNoState));
  const TSysInf& inf = b4rfApp().SysInf();
  if (rb_SingleFY->Checked()) {
    const int kind = GetRangeKind();
    if (kind == rkNumbers)
      SWsFrame->ValidateNumberRanges();
    if (kind == rkDates) {
      const TDateTime from = editDate(edt_StDateFY), to = editDate(edt_EndDateFY);
      if (from != 0 && to != 0 && from > to)
        throw Exception(u(SRangeDateOrder));
      const TDateTime fyStart = inf.CurFYStart, fyEnd = inf.GetFiscalYearEnd();
      for (TDateTime d : {from, to})
        if (d != 0 && (d < fyStart || d > fyEnd))
          throw Exception(u(SRangeOutsideFY));
    }
    // Leaves here so that leftovers in the disabled all-years date edits cannot block a report on
    // the current year.
    return;
  }
  const TDateTime from = editDate(edt_StDate), to = editDate(edt_EndDate);
  // Over all years there is a lower bound but no upper one; the bound comes from
  // GetDefaultStartDate, which reads the system's StartDate.
  const TDateTime first = GetDefaultStartDate();
  for (TDateTime d : {from, to})
    if (d != 0 && d < first)
      throw Exception(FormatV(u(SRangeBeforeFirstFY), SolarDateToStr(first)));
  if (from != 0 && to != 0 && from > to)
    throw Exception(u(SRangeDateOrder));
}

void TBal4RangeFrame::SaveRange(TArtParams& P) {
  // No control on this page sets these three, so they are reset lest values already in P carry
  // over into the new range.
  P.MultiYearStart = 0;
  P.FirstFY = -1;
  P.OpeningSpecial = false;
  P.SingleFY = rb_SingleFY->Checked();
  P.PeriodKind = GetRangeKind();
  // FromDate and ToDate are shared by both date pairs, and only the pair in use is written. For a
  // month or number range inside one year, P keeps the dates it came with.
  if (P.SingleFY && P.PeriodKind == rkDates) {
    P.FromDate = editDate(edt_StDateFY);
    P.ToDate = editDate(edt_EndDateFY);
  }
  P.Month = cb_Month->ItemIndex();
  if (!P.SingleFY) {
    P.FromDate = editDate(edt_StDate);
    P.ToDate = editDate(edt_EndDate);
  }
  P.Dept = SelectedDept();
  P.AllDepts = rb_AllDepts->Checked();
  SWsFrame->SaveToParams(P);
  P.FYDate = b4rfApp().SysInf().CurFYStart;
}

void TBal4RangeFrame::LoadRange(const TArtParams& P) {
  TAccCltApp& a = b4rfApp();
  const TSysInf& inf = a.SysInf();
  SWsFrame->OnChange = [this](TObject*) { DoChange(); };
  SetAlign(alClient);
  rb_SingleFY->SetCaption(FormatV(u("فقط اسناد سال مالي %s"), inf.GetYearText(inf.CurFYStart)));
  const bool allFYs = a.HasRight(FacAllFYReports);
  // Without the right to all-year reports the page falls back to the single year, whatever P asks
  // for.
  const bool single = P.SingleFY || !allFYs;
  rb_AllFYs->SetEnabled(allFYs);
  bool allDepts = P.AllDepts;
  int dept = P.Dept;
  const bool otherDepts = a.HasRight(FacOtherDeptReports);
  if (!otherDepts) {
    // Without the right to other departments, the stored department is replaced by the user's own
    // and the all-departments choice is dropped, so a saved range cannot widen what the user may
    // see here.
    dept = a.GetUserInf().Dept;
    allDepts = false;
  }
  rb_SingleFY->SetChecked(single);
  rb_AllFYs->SetChecked(!single);
  SetRangeKind(P.PeriodKind);
  TStringList months;
  inf.GetMonthNames(months, -1);
  cb_Month->Items()->Clear();
  for (int i = 0; i < months.Count(); ++i)
    cb_Month->Items()->Add(months[i]);
  cb_Month->SetItemIndex(P.Month >= 0 && P.Month < months.Count() ? P.Month : 0);

  // All four edits are cleared first because only one pair is filled below; otherwise the other
  // pair would keep dates from an earlier load.
  for (TZfdDateEdit* e : {edt_StDateFY, edt_EndDateFY, edt_StDate, edt_EndDate}) {
    e->SetLatinDate(!inf.IsSolar);
    e->SetText(QString());
  }
  // The pair is chosen by the effective mode, not by P.SingleFY. If an all-years range is forced
  // into one year, its dates land in the fiscal year edits, where ValidateRange holds them to that
  // year when the kind is rkDates.
  setEditDate(single ? edt_StDateFY : edt_StDate, P.FromDate);
  setEditDate(single ? edt_EndDateFY : edt_EndDate, P.ToDate);

  a.FillDeptCombo(cb_Depts, dept);
  rb_AllDepts->SetChecked(allDepts);
  rb_SingleDept->SetChecked(!allDepts);
  SWsFrame->LoadFromParams(P);
  enableAll({rb_AllDepts, rb_SingleDept}, otherDepts);
  rb_DeptsClick(nullptr);
  // Has to follow rb_DeptsClick, which has just enabled the combo because rb_SingleDept is
  // checked.
  if (!otherDepts)
    cb_Depts->SetEnabled(false);
  rb_FYClick(nullptr);
  cb_RangeKindChange(nullptr);
  TRadioButton* first = rb_SingleFY->Checked() ? rb_SingleFY : rb_AllFYs;
  if (first->CanFocus())
    first->SetFocus();
}

// Handles enabling only, by the year mode; cb_RangeKindChange handles visibility, by the kind. The
// two are independent, so the edits of the chosen kind stay visible but disabled while all years
// are selected.
void TBal4RangeFrame::UpdateControls() {
  const bool single = rb_SingleFY->Checked();
  enableAll({cb_RangeKind, lbl_Month, cb_Month, lbl_StDateFY, edt_StDateFY, lbl_EndDateFY, edt_EndDateFY}, single);
  SWsFrame->EnableNumberRanges(single);
  enableAll({lbl_StDate, edt_StDate, lbl_EndDate, edt_EndDate}, !single);
}

void TBal4RangeFrame::cb_RangeKindChange(TObject*) {
  const int kind = GetRangeKind();
  SWsFrame->ShowNumberRanges(kind == rkNumbers);
  showAll({lbl_Month, cb_Month}, kind == rkMonth || kind == rkUpToMonth);
  showAll({lbl_StDateFY, edt_StDateFY, lbl_EndDateFY, edt_EndDateFY}, kind == rkDates);
}

void TBal4RangeFrame::rb_DeptsClick(TObject*) {
  cb_Depts->SetEnabled(rb_SingleDept->Checked());
  cb_DeptsChange(nullptr);
}

// Passes the department choice on to the subframe's pickers. rb_DeptsClick calls it too, since
// switching between all and one department changes the scope without touching the combo.
void TBal4RangeFrame::cb_DeptsChange(TObject*) { SWsFrame->SetPickerScope(rb_AllDepts->Checked(), SelectedDept()); }

// ---- the account and detail numbers of the detail pages

void TAccDetNumPart::Build(TBal4RangeFrame* f, int top) {
  frame_ = f;
  gb_Acc = PlaceControl<TGroupBox>(f, f->pnl_Top, "gb_Acc", 10, top, 460, 104);
  gb_Acc->SetCaption(u(" گزارش حاوي عمليات "));
  rb_AllAccs = PlaceCaptioned<TRadioButton>(f, gb_Acc, "rb_AllAccs", "تمام حسابها", 300, 20, 150);
  rb_SingleAcc = PlaceCaptioned<TRadioButton>(f, gb_Acc, "rb_SingleAcc", "يك حساب خاص", 300, 46, 150);
  edt_AccCode = PlaceControl<TZfdCodeEdit>(f, gb_Acc, "edt_AccCode", 170, 44, 120, 24);
  edt_AccCode->EllipsisBtn()->SetExists(true);
  edt_AccCode->EllipsisBtn()->SetHint(u("انتخاب حساب"));
  lbl_DetNum = PlaceCaptioned<TLabel>(f, gb_Acc, "lbl_DetNum", "ظهور به عنوان", 80, 4, 80);
  cb_DetNum = PlaceControl<TCheckListBox>(f, gb_Acc, "cb_DetNum", 10, 20, 140, 80);
  for (int level = 1; level <= DetLevelCount; ++level)
    cb_DetNum->Items()->Add(u("تفصيلي %1").arg(level));
}

// Needs Build first, for frame_ and the box. The panel grows to end 4 pixels below the box and the
// frame adds 240 for the rest: a box at top 200 is 104 high, giving a panel of 308 and a frame of
// 548.
void TAccDetNumPart::Wire(const TNotifyEvent& accsClick, const TNotifyEvent& accCodeClick) {
  for (TRadioButton* r : {rb_AllAccs, rb_SingleAcc})
    r->OnClick = accsClick;
  edt_AccCode->EllipsisBtn()->OnClick = accCodeClick;
  const int bottom = gb_Acc->Top() + gb_Acc->Height() + 4;
  frame_->pnl_Top->SetBounds(0, 0, 480, bottom);
  frame_->SetBounds(0, 0, 480, bottom + 240);
}

// Besides checking, this fills accKey_, accIsGroup_ and accName_ for Save. With all accounts
// chosen they stay as they were. At least one detail level must be ticked in either case.
void TAccDetNumPart::Validate() {
  if (rb_SingleAcc->Checked()) {
    // An empty code raises, "/" at the end opens the picker, an unknown
    // code asks to pick; cancelling aborts silently.
    QString code = edt_AccCode->GetText().trimmed();
    int key = -1, level = 0;
    TSelectAccByTreeDlg::ResolveAccCode(0, key, code, level);
    TAccCltApp& a = b4rfApp();
    int children = 0, dept = 0;
    QString name;
    bool deptFree = true;
    if (!a.GetAccInf(key, code, level, children, dept, name, deptFree))
      throw Exception(u(SAccNotFoundByKey));
    // Shows the resolved code, because Save takes the code from the edit and the key from accKey_,
    // and the two must name the same account.
    edt_AccCode->SetText(code);
    accKey_ = key;
    accIsGroup_ = children > 0;
    accName_ = name;
  }
  bool anyLevel = false;
  for (int i = 0; i < cb_DetNum->Items()->Count(); ++i)
    anyLevel = anyLevel || cb_DetNum->Checked(i);
  if (!anyLevel)
    throw Exception(u(SRangeNoDetLevel));
}

void TAccDetNumPart::Save(TArtParams& P) const {
  P.HasAcc = rb_SingleAcc->Checked();
  if (P.HasAcc) {
    P.AccKey = accKey_;
    P.AccIsGroup = accIsGroup_;
    P.AccCode = edt_AccCode->GetText().trimmed();
    P.AccName = accName_;
  }
  // Bit 0 stands for detail level 1, bit 1 for level 2 and so on: levels 1 and 3 ticked give 1 + 4
  // = 5, which Load splits back into the same ticks.
  int levels = 0;
  for (int i = 0; i < cb_DetNum->Items()->Count(); ++i)
    if (cb_DetNum->Checked(i))
      levels |= 1 << i;
  P.DetLevels = levels;
}

void TAccDetNumPart::Load(const TArtParams& P) {
  rb_SingleAcc->SetChecked(P.HasAcc);
  rb_AllAccs->SetChecked(!P.HasAcc);
  edt_AccCode->SetText(P.AccCode);
  // Keeps the stored key, group flag and name beside the code, so they match the loaded text until
  // Validate resolves it anew.
  accKey_ = P.AccKey;
  accIsGroup_ = P.AccIsGroup;
  accName_ = P.AccName;
  AccsClick();
  for (int i = 0; i < cb_DetNum->Items()->Count(); ++i)
    cb_DetNum->SetChecked(i, (P.DetLevels & (1 << i)) != 0);
}

void TAccDetNumPart::AccsClick() {
  const bool single = rb_SingleAcc->Checked();
  edt_AccCode->SetEnabled(single);
  edt_AccCode->EllipsisBtn()->SetEnabled(single);
}

// Passes -1 for all departments, otherwise the selected one. The edit changes only if SelectAcc
// returns true, and the key is dropped here because Validate resolves the code again.
void TAccDetNumPart::AccCodeClick() {
  QString code = edt_AccCode->GetText().trimmed();
  int key = -1;
  if (SelectAcc(0, frame_->rb_AllDepts->Checked() ? -1 : frame_->SelectedDept(), code, key))
    edt_AccCode->SetText(code);
}
