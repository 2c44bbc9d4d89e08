/*
 * Lets the user choose which vouchers are listed or printed, and how they are laid out on the
 * pages. A print dialog reads a TArtPrnRequest from its template into the range frame, and on
 * acceptance builds a new one from the controls and gives it back. ValidateRange has to run before
 * SaveRange, because it turns the typed operation centre code into the key that SaveRange copies.
 * The frames extend one another downwards through NextTop, and the KDM dialog reuses the plain one
 * by supplying its own frame. The filter is edited in the template itself, whereas range, sort
 * order and page options are handed over in ApplySetup.
 */
#include "accounting/vouchers/ui/ArtPrnRangeFrame.h"

#include "accounting/vouchers/ui/ArtKDM.h"
#include "accounting/vouchers/ui/ArtSelectDlg.h"
#include "accounting/vouchers/ui/VouchersUi_p.h"
#include "client/Settings.h"
#include "client/SysInf.h"
#include "client/ui/AccCltApp.h"
#include "controls/ZfdBaseEdit.h"
#include "core/DataDef.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/DialogBuild.h"
#include "ui/framework/FilterCDSFrame.h"
#include "ui/framework/SortDef.h"
#include "ui/framework/SortOrderFrame.h"

#include <cmath>

VIVUR_DEFINE_CLASS(TArtListRangeFrame, TFrame, nullptr, [](TClassBuilder<TArtListRangeFrame>& b) {
  b.Method("rb_DeptsClick", &TArtListRangeFrame::rb_DeptsClick);
  b.Method("rb_FYClick", &TArtListRangeFrame::rb_FYClick);
  b.Method("cb_SWsChange", &TArtListRangeFrame::cb_SWsChange);
  b.Method("rb_CenterClick", &TArtListRangeFrame::rb_CenterClick);
  b.Method("btn_ArtNumClick", &TArtListRangeFrame::btn_ArtNumClick);
  b.Method("edt_OpCodeElpBtnClick", &TArtListRangeFrame::edt_OpCodeElpBtnClick);
})
VIVUR_DEFINE_CLASS(TArtPrnRangeFrame, TArtListRangeFrame, nullptr, [](TClassBuilder<TArtPrnRangeFrame>& b) {
  b.Method("cb_EachArtInNewPageClick", &TArtPrnRangeFrame::cb_EachArtInNewPageClick);
})
VIVUR_DEFINE_CLASS(TArtKDMPrnRangeFrame, TArtPrnRangeFrame, nullptr, [](TClassBuilder<TArtKDMPrnRangeFrame>&) {})
VIVUR_DEFINE_CLASS(TArtPrnDlg, TZpdPrintDlg, nullptr, [](TClassBuilder<TArtPrnDlg>&) {})
VIVUR_DEFINE_CLASS(TArtKDMPrnDlg, TArtPrnDlg, nullptr, [](TClassBuilder<TArtKDMPrnDlg>&) {})

namespace {

constexpr int FacAllFiscalYears = 215, FacOtherDepts = 216;
constexpr int MaxIndent = 50;

// The key of an item is stored in its object pointer as an integer. No selection gives -1; the
// callers that read the module turn that into 0, while the department keeps it.
int comboKey(TComboBox* combo) {
  const int i = combo->ItemIndex();
  return i < 0 ? -1 : int(reinterpret_cast<intptr_t>(combo->Items()->Objects(i)));
}

// The item at index i gives bit i, so checked items 0 and 2 give 1 + 4 = 5. A checked item counts
// even while it is disabled, which is why cb_SWsChange also removes the check of the final state.
int maskOf(TCheckListBox* list) {
  int mask = 0;
  for (int i = 0; i < list->Items()->Count(); ++i)
    if (list->Checked(i))
      mask |= 1 << i;
  return mask;
}

// The reverse of maskOf: 5 checks items 0 and 2 and clears the others. Bits beyond the last item
// are ignored.
void checkMask(TCheckListBox* list, int mask) {
  for (int i = 0; i < list->Items()->Count(); ++i)
    list->SetChecked(i, (mask & (1 << i)) != 0);
}

// An empty edit gives 0, which the range treats as no bound. The time of day is cut off, so two
// dates on the same day compare as equal.
TDateTime editDate(TZfdDateEdit* e) { return e->GetText().trimmed().isEmpty() ? 0 : std::trunc(e->GetDate()); }

// An indentation in millimetres from 0 to 50; raises the range's message.
double indentOf(TEdit* edit) {
  bool ok = false;
  const double v = edit->GetText().trimmed().isEmpty() ? 0 : edit->GetText().trimmed().toDouble(&ok);
  // An empty edit leaves ok false but counts as 0, so it has to be told apart from text that is
  // not a number. "12.5" passes, while "abc", "-1" and "60" are refused.
  if ((!ok && !edit->GetText().trimmed().isEmpty()) || v < 0 || v > MaxIndent) {
    // The focus moves before the exception leaves, so the user is already in the wrong field when
    // the message is closed.
    edit->SetFocus();
    throw Exception(FormatV(u(SRangeIndent), 0, MaxIndent));
  }
  return v;
}

}  // namespace

// ---- TArtListRangeFrame

void TArtListRangeFrame::AfterConstruction() {
  TFrame::AfterConstruction();
  SetBiDiMode(bdRightToLeft);
  SetBounds(0, 0, 460, 420);
  lbl_SWs = PlaceCaptioned<TLabel>(this, this, "lbl_SWs", "فهرست اسناد نرمافزار", 250, 10, 200);
  cb_SWs = PlaceControl<TComboBox>(this, this, "cb_SWs", 10, 8, 230, 24);
  cb_SWs->SetStyle(csDropDownList);
  rb_SingleFY = PlaceCaptioned<TRadioButton>(this, this, "rb_SingleFY", "فقط اسناد سال مالي جاري", 210, 40, 240);
  edt_StNum = PlaceControl<TZfdNumEdit>(this, this, "edt_StNum", 130, 64, 80, 24);
  btn_StNum = PlaceControl<TButton>(this, this, "btn_StNum", 104, 64, 24, 24);
  btn_StNum->SetCaption(QStringLiteral("..."));
  btn_StNum->SetHint(u("انتخاب سند شروع"));
  edt_EndNum = PlaceControl<TZfdNumEdit>(this, this, "edt_EndNum", 10, 64, 80, 24);
  btn_EndNum = PlaceControl<TButton>(this, this, "btn_EndNum", 0, 64, 24, 24);
  btn_EndNum->SetCaption(QStringLiteral("..."));
  btn_EndNum->SetHint(u("انتخاب سند خاتمه"));
  PlaceCaptioned<TLabel>(this, this, "lbl_StNum", "از شماره", 214, 68, 60);
  rb_AllFYs = PlaceCaptioned<TRadioButton>(this, this, "rb_AllFYs", "اسناد تمام سالهاي مالي", 210, 96, 240);
  PlaceCaptioned<TLabel>(this, this, "lbl_StDate", "از تاريخ", 214, 124, 60);
  edt_StDate = PlaceControl<TZfdDateEdit>(this, this, "edt_StDate", 110, 120, 100, 24);
  edt_EndDate = PlaceControl<TZfdDateEdit>(this, this, "edt_EndDate", 10, 120, 100, 24);
  gb_Dept = PlaceControl<TGroupBox>(this, this, "gb_Dept", 10, 150, 440, 76);
  gb_Dept->SetCaption(u(" گزارش حاوي اسناد "));
  // These two buttons have the group box as parent, while the fiscal year pair sits on the frame
  // itself. The separate parents keep the two choices from clearing each other.
  rb_AllDepts = PlaceCaptioned<TRadioButton>(this, gb_Dept, "rb_AllDepts", "تمام بخش ها", 230, 20, 200);
  rb_SingleDept = PlaceCaptioned<TRadioButton>(this, gb_Dept, "rb_SingleDept", "يك بخش خاص", 230, 46, 200);
  cb_Depts = PlaceControl<TComboBox>(this, gb_Dept, "cb_Depts", 10, 44, 200, 24);
  cb_Depts->SetStyle(csDropDownList);
  PlaceCaptioned<TLabel>(this, this, "lbl_ArtKind", "انواع سند", 250, 232, 200);
  cb_ArtKind = PlaceControl<TCheckListBox>(this, this, "cb_ArtKind", 250, 252, 200, 76);
  // The order of the items fixes the bits of Kinds, from bit 0 for the first to bit 3 for the
  // last. A new kind can only be added at the end without changing masks already in use.
  for (const char* k : {"عادي", "افتتاحيه", "اختتاميه", "سود و زيان"})
    cb_ArtKind->Items()->Add(u(k));
  PlaceCaptioned<TLabel>(this, this, "lbl_ArtState", "وضعيت اسناد", 10, 232, 200);
  cb_ArtState = PlaceControl<TCheckListBox>(this, this, "cb_ArtState", 10, 252, 200, 76);
  // The same holds for the bits of States. Index 3, the final state, is also addressed by number
  // in cb_SWsChange.
  for (const char* s : {"پيش نويس", "عملياتي", "تاييد شده", "نهايي شده"})
    cb_ArtState->Items()->Add(u(s));
  gb_OpCenters = PlaceControl<TGroupBox>(this, this, "gb_OpCenters", 10, 334, 440, 76);
  gb_OpCenters->SetCaption(u(" مراكز عامل "));
  rb_AllCenters = PlaceCaptioned<TRadioButton>(this, gb_OpCenters, "rb_AllCenters", "تمام مراكز", 230, 20, 200);
  rb_SingleCenter = PlaceCaptioned<TRadioButton>(this, gb_OpCenters, "rb_SingleCenter", "يك مركز خاص", 230, 46, 200);
  edt_OpCode = PlaceControl<TEdit>(this, gb_OpCenters, "edt_OpCode", 40, 44, 170, 24);
  btn_OpCode = PlaceControl<TButton>(this, gb_OpCenters, "btn_OpCode", 10, 44, 26, 24);
  btn_OpCode->SetCaption(QStringLiteral("..."));
  btn_OpCode->SetHint(u("انتخاب مركز عامل"));
  // The first free row, just below the operation centre box, which ends at 334 + 76 = 410. Derived
  // frames place their controls from here and move it on.
  NextTop = 416;

  for (TRadioButton* r : {rb_AllDepts, rb_SingleDept})
    r->OnClick = [this](TObject* s) { rb_DeptsClick(s); };
  for (TRadioButton* r : {rb_SingleFY, rb_AllFYs})
    r->OnClick = [this](TObject* s) { rb_FYClick(s); };
  for (TRadioButton* r : {rb_AllCenters, rb_SingleCenter})
    r->OnClick = [this](TObject* s) { rb_CenterClick(s); };
  cb_SWs->OnChange = [this](TObject* s) { cb_SWsChange(s); };
  for (TButton* b : {btn_StNum, btn_EndNum})
    b->OnClick = [this](TObject* s) { btn_ArtNumClick(s); };
  btn_OpCode->OnClick = [this](TObject* s) { edt_OpCodeElpBtnClick(s); };
}

// Fills the controls from a request, but narrows it first to what the user's rights allow. The
// enabled states are worked out at the end, after all the values they depend on are in place.
void TArtListRangeFrame::LoadRange(const TArtPrnRequest& r, bool hideOpCenters, bool fixSW) {
  TAccCltApp& a = app();
  gb_OpCenters->SetVisible(!hideOpCenters);
  // A request without a fiscal year gets the current one. The start date is kept in the frame
  // because no control holds it; SaveRange and the voucher selection read it from there.
  FYStart = r.FYStart > 0 ? r.FYStart : a.SysInf().CurFYStart;
  rb_SingleFY->SetCaption(FormatV(u("فقط اسناد سال مالي %s"), a.SysInf().GetYearText(FYStart)));
  bool byNumber = r.ByNumber;
  // Without this right the range is always by number within one fiscal year, whatever the request
  // says, and the other button cannot be chosen.
  if (!a.HasRight(FacAllFiscalYears)) {
    byNumber = true;
    rb_AllFYs->SetEnabled(false);
  }
  bool allDepts = r.AllDepts;
  int dept = r.Dept;
  const bool otherDepts = a.HasRight(FacOtherDepts);
  // Without this right the request's department is replaced by the user's own, and a request for
  // all departments is reduced to that one.
  if (!otherDepts) {
    dept = a.GetSettings()->UserDept;
    allDepts = false;
  }
  edt_StNum->SetAsInteger(r.FromNum);
  edt_EndNum->SetAsInteger(r.ToNum);
  for (TZfdDateEdit* e : {edt_StDate, edt_EndDate})
    e->SetLatinDate(!a.SysInf().IsSolar);
  if (r.FromDate > 0)
    edt_StDate->SetDate(r.FromDate);
  if (r.ToDate > 0)
    edt_EndDate->SetDate(r.ToDate);
  a.FillModuleCombo(cb_SWs, r.SW);
  cb_SWs->SetEnabled(!fixSW);
  lbl_SWs->SetEnabled(!fixSW);
  a.FillDeptCombo(cb_Depts, dept);
  rb_SingleFY->SetChecked(byNumber);
  rb_AllFYs->SetChecked(!byNumber);
  rb_AllDepts->SetChecked(allDepts);
  rb_SingleDept->SetChecked(!allDepts);
  checkMask(cb_ArtKind, r.Kinds);
  checkMask(cb_ArtState, r.States);
  rb_AllCenters->SetChecked(r.AllOpCenters);
  rb_SingleCenter->SetChecked(!r.AllOpCenters);
  edt_OpCode->SetText(r.OpCenterCode);
  OpCenterKey = r.OpCenterKey;
  // The handlers are called directly so that the enabled states are right even if setting a check
  // to the value it already has fires no click. They ignore their sender, so null will do.
  rb_FYClick(nullptr);
  rb_DeptsClick(nullptr);
  cb_SWsChange(nullptr);
  // Has to follow rb_DeptsClick, which has just enabled the department list because a single
  // department is checked.
  if (!otherDepts)
    for (TControl* c : std::initializer_list<TControl*>{rb_AllDepts, rb_SingleDept, cb_Depts})
      c->SetEnabled(false);
  if (cb_SWs->Enabled() && cb_SWs->CanFocus())
    cb_SWs->SetFocus();
}

// Builds a fresh request from the controls without checking anything. Both the numbers and the
// dates are copied, and ByNumber tells which pair applies. SortText is left for the dialog to
// fill, as the frame knows nothing of the sort order.
TArtPrnRequest TArtListRangeFrame::SaveRange() const {
  TArtPrnRequest r;
  r.Dept = comboKey(cb_Depts);
  r.SW = std::max(0, comboKey(cb_SWs));
  r.ByNumber = rb_SingleFY->Checked();
  r.FromNum = edt_StNum->GetAsInteger();
  r.ToNum = edt_EndNum->GetAsInteger();
  r.FromDate = editDate(edt_StDate);
  r.ToDate = editDate(edt_EndDate);
  r.FYStart = FYStart;
  r.AllDepts = rb_AllDepts->Checked();
  r.Kinds = maskOf(cb_ArtKind);
  r.States = maskOf(cb_ArtState);
  // Operation centres apply to module 1 alone. For other modules the request covers all centres,
  // even if a single centre is still checked in the disabled box.
  r.AllOpCenters = true;
  if (r.SW == 1) {
    r.AllOpCenters = rb_AllCenters->Checked();
    if (!r.AllOpCenters) {
      r.OpCenterCode = edt_OpCode->GetText().trimmed();
      r.OpCenterKey = OpCenterKey;
    }
  }
  return r;
}

// Raises at the first fault found, in the order operation centre, department, kinds, states,
// bounds. It also changes the frame: the key found for the typed centre is kept in OpCenterKey.
void TArtListRangeFrame::ValidateRange() {
  const int sw = std::max(0, comboKey(cb_SWs));
  // The resolver is a hook that may be unset; then the key loaded or selected earlier stays. The
  // code is resolved even if it was picked from the list, since the text may have been edited
  // afterwards.
  if (sw == 1 && rb_SingleCenter->Checked() && ResolveOpCenterCode)
    OpCenterKey = ResolveOpCenterCode(edt_OpCode->GetText().trimmed());
  if (rb_SingleDept->Checked() && cb_Depts->ItemIndex() < 0)
    throw Exception(u(SRangeNoDept));
  if (maskOf(cb_ArtKind) == 0)
    throw Exception(u(SRangeNoKind));
  if (maskOf(cb_ArtState) == 0)
    throw Exception(u(SRangeNoState));
  if (rb_SingleFY->Checked()) {
    const int from = edt_StNum->GetAsInteger(), to = edt_EndNum->GetAsInteger();
    // A zero leaves that side open, so 0 to 50 and 20 to 0 pass, as does 10 to 10, while 20 to 10
    // raises. Only the pair of bounds in use is checked, so a leftover date range cannot block a
    // range by number.
    if (from != 0 && to != 0 && to < from)
      throw Exception(u(SRangeNumOrder));
  } else {
    const TDateTime from = editDate(edt_StDate), to = editDate(edt_EndDate);
    if (from != 0 && to != 0 && from > to)
      throw Exception(u(SRangeDateOrder));
  }
}

void TArtListRangeFrame::rb_DeptsClick(TObject*) { cb_Depts->SetEnabled(rb_SingleDept->Checked()); }

void TArtListRangeFrame::rb_FYClick(TObject*) {
  const bool single = rb_SingleFY->Checked();
  for (TControl* c : std::initializer_list<TControl*>{edt_StNum, edt_EndNum, btn_StNum, btn_EndNum})
    c->SetEnabled(single);
  for (TControl* c : std::initializer_list<TControl*>{edt_StDate, edt_EndDate})
    c->SetEnabled(!single);
}

void TArtListRangeFrame::cb_SWsChange(TObject*) {
  const int sw = std::max(0, comboKey(cb_SWs));
  // Only accounting vouchers are made final.
  cb_ArtState->SetItemEnabled(3, sw == 0);
  // Disabling the item is not enough, because maskOf would still count it. With all four states
  // checked the mask falls from 15 to 7.
  if (sw != 0)
    cb_ArtState->SetChecked(3, false);
  for (TControl* c : std::initializer_list<TControl*>{gb_OpCenters, rb_AllCenters, rb_SingleCenter})
    c->SetEnabled(sw == 1);
  // The code edit depends on whether the group box is enabled, which has just changed, so this
  // call must come last.
  rb_CenterClick(nullptr);
}

void TArtListRangeFrame::rb_CenterClick(TObject*) {
  // Both conditions are needed: the single centre button can stay checked while the box is
  // disabled for another module.
  const bool single = gb_OpCenters->Enabled() && rb_SingleCenter->Checked();
  edt_OpCode->SetEnabled(single);
  btn_OpCode->SetEnabled(single);
}

void TArtListRangeFrame::btn_ArtNumClick(TObject* Sender) {
  // One handler serves both buttons; any sender but the end button means the start number.
  TZfdNumEdit* edit = Sender == btn_EndNum ? edt_EndNum : edt_StNum;
  TArtSelectArgs args;
  // The start of the fiscal year is passed as the date. Year and module are locked below, so the
  // number that comes back belongs to the same year and module as the range.
  args.Date = FYStart;
  args.Num = edit->GetAsInteger();
  args.Overall = rb_AllDepts->Checked();
  args.Module = std::max(0, comboKey(cb_SWs));
  args.Dept = comboKey(cb_Depts);
  args.LockFY = true;
  args.LockModule = true;
  if (TArtSelectDlg::ExecArtSelectDlg(args)) {
    edit->SetAsInteger(args.Num);
    edit->SetFocus();
  }
}

void TArtListRangeFrame::edt_OpCodeElpBtnClick(TObject*) {
  QString code = edt_OpCode->GetText();
  int key = OpCenterKey;
  // The selection is a hook as well, and without one the button does nothing. Code and key change
  // together, and only when a centre was accepted.
  if (SelectOpCenter && SelectOpCenter(code, key)) {
    edt_OpCode->SetText(code);
    OpCenterKey = key;
  }
}

// ---- TArtPrnRangeFrame

void TArtPrnRangeFrame::AfterConstruction() {
  // The base must run first because it sets NextTop, from which the rows below are placed.
  TArtListRangeFrame::AfterConstruction();
  cb_EachArtInNewPage = PlaceCaptioned<TCheckBox>(this, this, "cb_EachArtInNewPage",
                                                  "هر سند در يك صفحه جداگانه چاپ شود", 10, NextTop, 440);
  cb_ResetPageNum = PlaceCaptioned<TCheckBox>(this, this, "cb_ResetPageNum", "شماره صفحه در هر سند از يك آغاز شود", 10,
                                              NextTop + 24, 440);
  lbl_CreLineIndent = PlaceCaptioned<TLabel>(this, this, "lbl_CreLineIndent", "فرورفتگي سطرهاي بستانكار (ميليمتر)", 150,
                                             NextTop + 52, 300);
  edt_CreLineIndent = PlaceControl<TEdit>(this, this, "edt_CreLineIndent", 80, NextTop + 48, 60, 24);
  edt_CreLineIndent->SetMaxLength(5);
  // The rows take 80 from 416 on, so a further derived frame starts at 496 and this one is 500
  // high.
  NextTop += 80;
  SetBounds(0, 0, 460, NextTop + 4);
  cb_EachArtInNewPage->OnClick = [this](TObject* s) { cb_EachArtInNewPageClick(s); };
}

void TArtPrnRangeFrame::LoadRange(const TArtPrnRequest& r, const TArtPrnPageOptions& options, bool hideOpCenters,
                                  bool fixSW) {
  TArtListRangeFrame::LoadRange(r, hideOpCenters, fixSW);
  cb_EachArtInNewPage->SetChecked(options.NewPage);
  cb_ResetPageNum->SetChecked(options.ResetPageNum);
  edt_CreLineIndent->SetText(QString::number(options.CreIndent));
  cb_EachArtInNewPageClick(nullptr);
}

// Does no checking of its own: text that is not a number would quietly become 0 here, so
// ValidateRange has to have passed before. An empty edit gives 0 as well.
TArtPrnPageOptions TArtPrnRangeFrame::SavePageOptions() const {
  TArtPrnPageOptions o;
  o.NewPage = cb_EachArtInNewPage->Checked();
  o.ResetPageNum = cb_ResetPageNum->Checked();
  o.CreIndent = edt_CreLineIndent->GetText().trimmed().toDouble();
  return o;
}

void TArtPrnRangeFrame::ValidateRange() {
  TArtListRangeFrame::ValidateRange();
  // The value is not needed here; the call is made for the exception it raises outside the allowed
  // range.
  indentOf(edt_CreLineIndent);
}

void TArtPrnRangeFrame::cb_EachArtInNewPageClick(TObject*) {
  // Starting the numbers again at one has a use only when a voucher begins on a new page, so the
  // second box follows the first.
  cb_ResetPageNum->SetEnabled(cb_EachArtInNewPage->Checked());
}

// ---- TArtKDMPrnRangeFrame

void TArtKDMPrnRangeFrame::AfterConstruction() {
  TArtPrnRangeFrame::AfterConstruction();
  cb_MainAccBold =
      PlaceCaptioned<TCheckBox>(this, this, "cb_MainAccBold", "حسابهاي كل موكد (Bold) چاپ شوند", 10, NextTop, 440);
  lbl_DetCreLineIndent = PlaceCaptioned<TLabel>(this, this, "lbl_DetCreLineIndent",
                                                "فرورفتگي سطرهاي جزء بستانكار (ميليمتر)", 150, NextTop + 28, 300);
  edt_DetCreLineIndent = PlaceControl<TEdit>(this, this, "edt_DetCreLineIndent", 80, NextTop + 24, 60, 24);
  edt_DetCreLineIndent->SetMaxLength(5);
  // Continues from 496, where the plain print frame stopped, to 552, which makes this frame 556
  // high.
  NextTop += 56;
  SetBounds(0, 0, 460, NextTop + 4);
}

void TArtKDMPrnRangeFrame::LoadKDMOptions(bool mainAccBold, double detCreIndent) {
  cb_MainAccBold->SetChecked(mainAccBold);
  edt_DetCreLineIndent->SetText(QString::number(detCreIndent));
}

bool TArtKDMPrnRangeFrame::MainAccBold() const { return cb_MainAccBold->Checked(); }

double TArtKDMPrnRangeFrame::DetCreIndent() const { return edt_DetCreLineIndent->GetText().trimmed().toDouble(); }

void TArtKDMPrnRangeFrame::ValidateRange() {
  // The checks run from the base outwards, so with several faults the user sees the one of the
  // common range first.
  TArtPrnRangeFrame::ValidateRange();
  indentOf(edt_DetCreLineIndent);
}

// ---- TArtPrnDlg

void TArtPrnDlg::AfterConstruction() {
  TZpdPrintDlg::AfterConstruction();
  SetCaption(u("چاپ اسناد"));
  ts_Bound = Create<TTabSheet>(this);
  ts_Bound->SetName(QStringLiteral("ts_Bound"));
  ts_Bound->SetPageControl(PageCtrl);
  // The three tabs take positions 0 to 2, which puts them before any pages the base dialog has
  // made.
  ts_Bound->SetPageIndex(0);
  ts_Bound->SetCaption(u("محدوده"));
  // A virtual call that gives the KDM dialog its wider frame. It works here because the object is
  // complete by now; from a C++ constructor the override would not be reached.
  RangeFrame = MakeRangeFrame();
  RangeFrame->SetParent(ts_Bound);
  RangeFrame->lbl_SWs->SetCaption(u("چاپ اسناد نرمافزار"));
  // The user's conditions on the vouchers, edited in place in the
  // template's filter definition.
  ts_Filter = Create<TTabSheet>(this);
  ts_Filter->SetName(QStringLiteral("ts_Filter"));
  ts_Filter->SetPageControl(PageCtrl);
  ts_Filter->SetPageIndex(1);
  ts_Filter->SetCaption(u("شرايط"));
  FilterFrame = Create<TFilterCDSFrame>(this);
  FilterFrame->SetName(QStringLiteral("FilterFrame"));
  FilterFrame->SetParent(ts_Filter);
  FilterFrame->SetAlign(alClient);
  ts_SortOrder = Create<TTabSheet>(this);
  ts_SortOrder->SetName(QStringLiteral("ts_SortOrder"));
  ts_SortOrder->SetPageControl(PageCtrl);
  ts_SortOrder->SetPageIndex(2);
  ts_SortOrder->SetCaption(u("ترتيب"));
  SortFrame = Create<TSortOrderFrame>(this);
  SortFrame->SetName(QStringLiteral("SortFrame"));
  SortFrame->SetParent(ts_SortOrder);
  PageCtrl->SetActivePage(ts_Bound);
}

TArtPrnRangeFrame* TArtPrnDlg::MakeRangeFrame() {
  auto* f = Create<TArtPrnRangeFrame>(this);
  f->SetName(QStringLiteral("RangeFrame"));
  return f;
}

QString TArtPrnDlg::CaptionFormat() const { return u("چاپ اسناد %s"); }

// Copies the template's settings into the frames. A target of another type skips that part, and
// the base setup runs in either case.
void TArtPrnDlg::LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) {
  auto* t = dynamic_cast<TBaseArtPrnTmpl*>(tpl);
  if (t) {
    SetCaption(FormatV(CaptionFormat(), app().GetSWName(t->PrnSW)));
    FilterFrame->LoadFilterDef(t->HeaderDef(), t->FilterDef, true);
    SortFrame->LoadFields(t->SortDef, t->HeaderDef(), true, true);
    const TArtPrnRequest r = t->PrintRequest();
    // The centre box is hidden unless the template prints module 1, and the module itself cannot
    // be changed, since the template is bound to it.
    RangeFrame->LoadRange(r, {t->PrnNewPage, t->PrnResetPageNum, t->PrnCreIndent}, t->PrnSW != 1, true);
  }
  TZpdPrintDlg::LoadSetup(callingFrame, tpl);
}

void TArtPrnDlg::CheckSetup() {
  // An exception from the range leaves at once, so the checks of the base dialog run only on a
  // valid range.
  RangeFrame->ValidateRange();
  TZpdPrintDlg::CheckSetup();
}

void TArtPrnDlg::ApplySetup(IZpdPrintTarget* tpl) {
  if (auto* t = dynamic_cast<TBaseArtPrnTmpl*>(tpl)) {
    TArtPrnRequest r = RangeFrame->SaveRange();
    // The range frame leaves the sort order out, so it is added before the request goes to the
    // template. The filter needs no such step, because its frame works on the template's own
    // definition.
    r.SortText = SortFrame->GetSortList();
    t->ApplyPrintSetup(r, RangeFrame->SavePageOptions());
  }
  TZpdPrintDlg::ApplySetup(tpl);
}

// ---- TArtKDMPrnDlg

TArtPrnRangeFrame* TArtKDMPrnDlg::MakeRangeFrame() {
  auto* f = Create<TArtKDMPrnRangeFrame>(this);
  // The name is the same as in the plain dialog, so a lookup by name finds the frame in both.
  f->SetName(QStringLiteral("RangeFrame"));
  return f;
}

QString TArtKDMPrnDlg::CaptionFormat() const { return u("چاپ اسناد %s به فرم KDM"); }

void TArtKDMPrnDlg::LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) {
  // The cast needs no check because MakeRangeFrame of this class creates the frame with exactly
  // this type. A class derived from this dialog would have to keep to it.
  if (auto* t = dynamic_cast<TArtKDMPrnTmpl*>(tpl))
    static_cast<TArtKDMPrnRangeFrame*>(RangeFrame)->LoadKDMOptions(t->MainAccBold, t->DetCreIndent);
  TArtPrnDlg::LoadSetup(callingFrame, tpl);
}

// Repeats the steps of TArtPrnDlg::ApplySetup instead of calling it, because that one would apply
// the request before the operation centre could be taken out. A step added there has to be added
// here too.
void TArtKDMPrnDlg::ApplySetup(IZpdPrintTarget* tpl) {
  if (auto* t = dynamic_cast<TArtKDMPrnTmpl*>(tpl)) {
    auto* f = static_cast<TArtKDMPrnRangeFrame*>(RangeFrame);
    t->ApplyKDMSetup(f->MainAccBold(), f->DetCreIndent());
    TArtPrnRequest r = f->SaveRange();
    r.SortText = SortFrame->GetSortList();
    // The KDM print covers every operation centre.
    r.AllOpCenters = true;
    // Code and key are cleared along with the flag, so no single centre remains in a request that
    // covers all of them.
    r.OpCenterCode.clear();
    r.OpCenterKey = 0;
    t->ApplyPrintSetup(r, f->SavePageOptions());
  }
  // Goes straight to the base of TArtPrnDlg, so the request is applied to the template once and
  // not a second time with the centre from the frame.
  TZpdPrintDlg::ApplySetup(tpl);
}
