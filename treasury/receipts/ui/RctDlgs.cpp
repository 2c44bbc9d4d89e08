/*
 * Builds the dialogs that choose what a receipt list shows, picks a print column set and prepares
 * the search for unused receipt numbers. Parameters make a round trip: ParamsToControls fills the
 * controls from a TRctsParams, CheckParams raises on the first bad entry, and ControlsToParams
 * writes the values back without checking them again, so the check has to pass first. The report
 * dialog delegates these steps to its content frame and adds pages for conditions and sort order.
 * The chosen voucher lives in the frame's key and number fields, because its edit shows only the
 * number. Column sets and used numbers go through the application's shared request dataset, so its
 * earlier contents do not survive these calls.
 */
#include "treasury/receipts/ui/RctDlgs.h"

#include "accounting/vouchers/ui/ArtSelectDlg.h"
#include "client/SysInf.h"
#include "client/VQParams.h"
#include "client/ui/AccCltApp.h"
#include "controls/ZfdBaseEdit.h"
#include "core/ui/OrvaCDS.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "treasury/receipts/ui/RctDD_DM.h"
#include "treasury/receipts/ui/RctsCDSFrame.h"
#include "treasury/receipts/ui/RctsParams.h"
#include "treasury/receipts/ui/ReceiptsUiHelpers.h"
#include "ui/framework/DialogBuild.h"
#include "ui/framework/FilterCDSFrame.h"
#include "ui/framework/FilterDef.h"
#include "ui/framework/SortDef.h"
#include "ui/framework/SortOrderFrame.h"

#include <cmath>

VIVUR_DEFINE_CLASS(TRctMDSelectDlg, TForm, nullptr, [](TClassBuilder<TRctMDSelectDlg>&) {})
VIVUR_DEFINE_CLASS(TRctBaseContentFrame, TFrame, nullptr, [](TClassBuilder<TRctBaseContentFrame>&) {})
VIVUR_DEFINE_CLASS(TRctZfdContentFrame, TRctBaseContentFrame, nullptr, [](TClassBuilder<TRctZfdContentFrame>&) {})
VIVUR_DEFINE_CLASS(TRctsReportDlg, TReportDlg, nullptr, [](TClassBuilder<TRctsReportDlg>&) {})
VIVUR_DEFINE_CLASS(TRctMissingDlg, TBaseArtMissingDlg, nullptr, [](TClassBuilder<TRctMissingDlg>&) {})

namespace {

// Shared by the content frames and the report dialog, which adds its margins to them; changing one
// resizes both.
constexpr int kRdlFrameWidth = 480, kRdlFrameHeight = 470;
// The facility that lets a user choose a department other than his own.
constexpr int kRdlFacAllDepts = 216;

// An empty edit gives 0, which the range checks read as an open end. The time of day is cut off,
// so 45000.75 becomes 45000 and two entries on the same day compare equal.
TDateTime rdlDate(TZfdDateEdit* e) { return e->GetText().trimmed().isEmpty() ? 0 : std::trunc(e->GetDate()); }

// The text is cleared first so that a date of 0 leaves the edit blank instead of keeping the
// former entry.
void rdlSetDate(TZfdDateEdit* e, TDateTime d) {
  e->SetText(QString());
  if (d > 0)
    e->SetDate(d);
}

// Blank and a typed 0 both give 0, so 0 stands for "no limit" and cannot be a limit itself.
int rdlNum(TZfdNumEdit* e) { return e->GetText().trimmed().isEmpty() ? 0 : e->GetAsInteger(); }

// The reverse of rdlNum: 0 is shown as a blank edit.
void rdlSetNum(TZfdNumEdit* e, int n) {
  if (n != 0)
    e->SetAsInteger(n);
  else
    e->SetText(QString());
}

// The key is stored as a number in the item's object pointer, not as a real object, so it must not
// be dereferenced or freed. With nothing chosen the answer is -1, which callers catch by testing
// for a key above 0 or by checking ItemIndex beforehand.
int rdlComboKey(const TComboBox* combo) {
  const int i = combo->ItemIndex();
  return i < 0 ? -1 : int(reinterpret_cast<intptr_t>(combo->Items()->Objects(i)));
}

// A box with stored forms and none chosen; without stored forms the
// built-in one serves.
bool rdlFormMissing(const TComboBox* combo) {
  // A disabled box is not reported, so a list that is already open is not stopped by a form choice
  // the user cannot change.
  return combo->Enabled() && combo->Items()->Count() > 0 && combo->ItemIndex() < 0;
}

// The drop-down list style allows no free text, so ItemIndex alone tells whether something is
// chosen.
TComboBox* rdlCombo(TComponent* owner, TWinControl* parent, const char* name, int left, int top, int width) {
  auto* c = PlaceControl<TComboBox>(owner, parent, name, left, top, width, 24);
  c->SetStyle(csDropDownList);
  return c;
}

// Two edits of a range with their captions on one line.
template <class Edit>
void rdlRange(TFrame* f, int top, const char* caption, const char* stName, const char* endName, Edit*& st, Edit*& end) {
  // The line reads from right to left: caption at 330, start edit at 190, end edit at 20. Label
  // names are derived from the edit's, as in edt_StDate_lbl, so they stay unique within the frame.
  PlaceCaptioned<TLabel>(f, f, (QByteArray(stName) + "_lbl").constData(), caption, 330, top + 3, 140);
  st = PlaceControl<Edit>(f, f, stName, 190, top, 130, 24);
  PlaceCaptioned<TLabel>(f, f, (QByteArray(endName) + "_lbl").constData(), "تا", 160, top + 3, 24);
  end = PlaceControl<Edit>(f, f, endName, 20, top, 130, 24);
}

}  // namespace

// ---- the column set of a category ----

void TRctMDSelectDlg::AfterConstruction() {
  TForm::AfterConstruction();
  SetDialogFrame(this, 380, 360);
  SetCaption(u(SRctMDSelectTitle));
  lbl_Heading = PlaceCaptioned<TLabel>(this, this, "lbl_Heading", SRctMDSelectHeading, 10, 8, 360);
  lb_Sets = PlaceControl<TListBox>(this, this, "lb_Sets", 10, 32, 360, 280);
  // A double click on empty space, with nothing selected, does not close the dialog.
  lb_Sets->OnDblClick = [this](TObject*) {
    if (lb_Sets->ItemIndex() >= 0)
      SetModalResult(mrOk);
  };
  AddOkCancel(this, 380, 360, btn_OK, btn_Cancel);
}

// The first function fills the list before the dialog is shown, the second takes the choice over.
// OK with nothing selected leaves num and desc as they were, so the result is then true only if
// num already held a set.
bool TRctMDSelectDlg::SelectMD(int kind, int& num, QString& desc) {
  TAccCltApp& a = ReceiptsApp();
  return RunDialog<TRctMDSelectDlg>(
             [&](TRctMDSelectDlg* d) {
               a.OpenReqSQL(
                   QStringLiteral(
                       "pmd_Num, pmd_OrvaId, pmd_Desc from _PrnMetaData where pmd_Kind = ? order by pmd_Order"),
                   {kind});
               TOrvaCDS* ds = a.ReqCDS();
               // Closes the shared request dataset on leaving the fill step, also when reading a
               // row raises.
               struct Close {
                 TOrvaCDS* ds;
                 ~Close() { ds->Close(); }
               } close{ds};
               for (ds->First(); !ds->Eof(); ds->Next()) {
                 const int n = ds->Fields()[0]->AsInteger();
                 // A set without a maker id counts as 0 and gets no suffix below.
                 const int maker = ds->Fields()[1]->IsNull() ? 0 : ds->Fields()[1]->AsInteger();
                 const QString text = ds->Fields()[2]->AsString();
                 // sets_ and the list box run in parallel by index, so the box must not be sorted
                 // or filtered on its own. The plain description is kept here while the box may
                 // show a suffix: maker 5 turns "A" into "A - [5]", yet desc receives "A".
                 d->sets_.emplace_back(n, text);
                 d->lb_Sets->Items()->Add(maker > 0 ? text + FormatV(QStringLiteral(" - [%d]"), maker) : text);
                 // The row just added is the last one, hence size minus 1. If no row has this
                 // number, nothing is preselected.
                 if (n == num)
                   d->lb_Sets->SetItemIndex(int(d->sets_.size()) - 1);
               }
             },
             [&](TRctMDSelectDlg* d) {
               const int i = d->lb_Sets->ItemIndex();
               if (i < 0 || i >= int(d->sets_.size()))
                 return;
               num = d->sets_[size_t(i)].first;
               desc = d->sets_[size_t(i)].second;
             }) &&
         num > 0;
}

// ---- the content frame ----

void TRctBaseContentFrame::AfterConstruction() {
  TFrame::AfterConstruction();
  SetBounds(0, 0, kRdlFrameWidth, kRdlFrameHeight);
  rdlRange(this, 6, "تاريخ رسيد از", "edt_StDate", "edt_EndDate", edt_StDate, edt_EndDate);
  rdlRange(this, 36, "شماره رسيد از", "edt_StNum", "edt_EndNum", edt_StNum, edt_EndNum);
  rdlRange(this, 66, "سري از", "edt_StSeries", "edt_EndSeries", edt_StSeries, edt_EndSeries);

  gb_Arts = PlaceCaptioned<TGroupBox>(this, this, "gb_Arts", " اسناد ", 10, 96, 460);
  gb_Arts->SetHeight(110);
  rb_OneArt = PlaceCaptioned<TRadioButton>(this, gb_Arts, "rb_OneArt", "يك سند خاص", 300, 20, 150);
  lbl_ArtNum = PlaceCaptioned<TLabel>(this, gb_Arts, "lbl_ArtNum", "شماره ", 240, 22, 50);
  edt_ArtNum = PlaceControl<TZfdNumEdit>(this, gb_Arts, "edt_ArtNum", 100, 18, 130, 24);
  // The number can be set only through the selection button, which keeps it in step with the
  // voucher key that is really stored.
  edt_ArtNum->SetReadOnly(true);
  if (TZfdNoDataEllipsisBtn* b = edt_ArtNum->EllipsisBtn()) {
    b->SetExists(true);
    b->SetHint(u("انتخاب سند"));
    b->OnClick = [this](TObject*) { pickArt(); };
  }
  rb_ArtRange = PlaceCaptioned<TRadioButton>(this, gb_Arts, "rb_ArtRange", "محدودهاي از اسناد", 300, 50, 150);
  lbl_StArtDate = PlaceCaptioned<TLabel>(this, gb_Arts, "lbl_StArtDate", "از تاريخ ", 240, 52, 50);
  edt_StArtDate = PlaceControl<TZfdDateEdit>(this, gb_Arts, "edt_StArtDate", 140, 48, 95, 24);
  lbl_EndArtDate = PlaceCaptioned<TLabel>(this, gb_Arts, "lbl_EndArtDate", "تا ", 110, 52, 24);
  edt_EndArtDate = PlaceControl<TZfdDateEdit>(this, gb_Arts, "edt_EndArtDate", 10, 48, 95, 24);
  // The %s stays in the caption until ParamsToControls puts the year text in.
  rb_AllArts = PlaceCaptioned<TRadioButton>(this, gb_Arts, "rb_AllArts", "كليه اسناد سال مالي %s", 10, 80, 440);

  gb_Depts = PlaceCaptioned<TGroupBox>(this, this, "gb_Depts", " بخش ", 10, 212, 460);
  gb_Depts->SetHeight(54);
  rb_AllDepts = PlaceCaptioned<TRadioButton>(this, gb_Depts, "rb_AllDepts", "تمام بخش ها", 340, 22, 110);
  rb_OneDept = PlaceCaptioned<TRadioButton>(this, gb_Depts, "rb_OneDept", "يک بخش خاص", 220, 22, 110);
  cb_Dept = rdlCombo(this, gb_Depts, "cb_Dept", 10, 20, 200);

  rg_Canceled = PlaceControl<TRadioGroup>(this, this, "rg_Canceled", 10, 272, 460, 44);
  rg_Canceled->SetCaption(u(" وضعيت رسيدها "));
  rg_Canceled->SetColumns(3);
  // The item order is the stored value: ParamsToControls and ControlsToParams use the index 0, 1
  // or 2 directly as CanceledChoice.
  for (const char* c : {"فقط باطل نشده", "فقط باطل شده", "هر دو"})
    rg_Canceled->Items()->Add(u(c));

  gb_Cats = PlaceCaptioned<TGroupBox>(this, this, "gb_Cats", " نوع رسيد ", 10, 322, 460);
  gb_Cats->SetHeight(54);
  rb_AllCats = PlaceCaptioned<TRadioButton>(this, gb_Cats, "rb_AllCats", "تمام انواع رسيد", 340, 22, 110);
  rb_OneCat = PlaceCaptioned<TRadioButton>(this, gb_Cats, "rb_OneCat", "نوع رسيد خاص", 220, 22, 110);
  cb_Cat = rdlCombo(this, gb_Cats, "cb_Cat", 10, 20, 200);

  lbl_Natures = PlaceCaptioned<TLabel>(this, this, "lbl_Natures", "ماهيت رسيدها", 330, 384, 140);
  clb_Natures = PlaceControl<TCheckListBox>(this, this, "clb_Natures", 190, 382, 130, 44);
  // Index 0 is receipts and index 1 payments; the checks and both parameter methods rely on this
  // order.
  for (const char* c : {"دريافت", "پرداخت"})
    clb_Natures->Items()->Add(u(c));

  for (TRadioButton* r : {rb_OneArt, rb_ArtRange, rb_AllArts, rb_AllDepts, rb_OneDept, rb_AllCats, rb_OneCat})
    r->OnClick = [this](TObject*) { UpdateEnabling(); };
}

// Works out the enabled state afresh from the radio buttons, the fixed flags and the user's right,
// so it can be called at any time after the controls exist. It changes no choice or value.
void TRctBaseContentFrame::UpdateEnabling() {
  const bool deptsRight = ReceiptsApp().HasRight(kRdlFacAllDepts);
  // A list bound to its voucher keeps it.
  lbl_ArtNum->SetEnabled(rb_OneArt->Checked());
  edt_ArtNum->SetEnabled(rb_OneArt->Checked() && !artFixed_);
  for (TControl* c : std::initializer_list<TControl*>{lbl_StArtDate, edt_StArtDate, lbl_EndArtDate, edt_EndArtDate})
    c->SetEnabled(rb_ArtRange->Checked());
  // With a fixed voucher the other two scopes are barred, which leaves "one voucher" as the choice
  // ParamsToControls made.
  rb_ArtRange->SetEnabled(!artFixed_);
  rb_AllArts->SetEnabled(!artFixed_);
  rb_AllDepts->SetEnabled(deptsRight);
  rb_OneDept->SetEnabled(deptsRight);
  cb_Dept->SetEnabled(deptsRight && rb_OneDept->Checked());
  rb_AllCats->SetEnabled(!catsFixed_);
  rb_OneCat->SetEnabled(!catsFixed_);
  cb_Cat->SetEnabled(rb_OneCat->Checked());
  // Natures matter only across all categories; a single category already has its own.
  lbl_Natures->SetEnabled(rb_AllCats->Checked());
  clb_Natures->SetEnabled(rb_AllCats->Checked());
}

void TRctBaseContentFrame::ParamsToControls(const TRctsParams& p) {
  TAccCltApp& a = ReceiptsApp();
  rdlSetDate(edt_StDate, p.StDate);
  rdlSetDate(edt_EndDate, p.EndDate);
  rdlSetNum(edt_StNum, p.StNum);
  rdlSetNum(edt_EndNum, p.EndNum);
  rdlSetNum(edt_StSeries, p.StSeries);
  rdlSetNum(edt_EndSeries, p.EndSeries);
  // These fields must be set before UpdateEnabling at the end, which reads artFixed_.
  artFixed_ = p.ArtFixed;
  artKey_ = p.ArtKey;
  artNum_ = p.ArtNum;
  rdlSetNum(edt_ArtNum, p.ArtKey > 0 ? p.ArtNum : 0);
  // A fixed voucher overrides the stored scope: with ArtFixed set and a range scope, "one voucher"
  // is still the one checked.
  rb_OneArt->SetChecked(p.ArtFixed || p.ArtScope == RctArtScopeOne);
  rb_ArtRange->SetChecked(!p.ArtFixed && p.ArtScope == RctArtScopeRange);
  rb_AllArts->SetChecked(!p.ArtFixed && p.ArtScope == RctArtScopeFiscalYear);
  rb_AllArts->SetCaption(FormatV(u("كليه اسناد سال مالي %s"), a.SysInf().GetYearText(a.SysInf().CurFYStart)));
  rdlSetDate(edt_StArtDate, p.StArtDate);
  rdlSetDate(edt_EndArtDate, p.EndArtDate);
  // Without 216 the user's own department, fixed.
  bool allDepts = p.AllDepts;
  int dept = p.DeptNum;
  if (!a.HasRight(kRdlFacAllDepts)) {
    allDepts = false;
    dept = a.GetUserInf().Dept;
  }
  rb_AllDepts->SetChecked(allDepts);
  rb_OneDept->SetChecked(!allDepts);
  a.FillDeptCombo(cb_Dept, dept);
  // A stored value outside 0 to 2 falls back to receipts that are not cancelled.
  rg_Canceled->SetItemIndex(p.CanceledChoice >= 0 && p.CanceledChoice <= 2 ? p.CanceledChoice : RctNotCanceled);
  rb_AllCats->SetChecked(p.AllRctCats);
  rb_OneCat->SetChecked(!p.AllRctCats);
  // If the stored category is no longer in the cache, the box stands on the first one, and that
  // one is saved when a single category is chosen.
  RequireRctDD().FillCatsCombo(cb_Cat, p.RctCatKey);
  clb_Natures->SetChecked(0, p.IncludeReceipts);
  clb_Natures->SetChecked(1, p.IncludePayments);
  UpdateEnabling();
}

// Opens the voucher chooser on the current voucher, or on number 0 when there is none yet.
// Cancelling, or a result without a key, keeps the former voucher.
void TRctBaseContentFrame::pickArt() {
  TAccCltApp& a = ReceiptsApp();
  TArtSelectArgs args;
  args.Module = 1;
  args.Overall = rb_AllDepts->Checked();
  // The department chosen in the frame is used only when "one department" is checked and has a key
  // above 0; otherwise the user's own applies.
  args.Dept = rb_OneDept->Checked() && rdlComboKey(cb_Dept) > 0 ? rdlComboKey(cb_Dept) : a.GetUserInf().Dept;
  args.Num = artKey_ > 0 ? artNum_ : 0;
  args.LockFY = true;
  if (!TArtSelectDlg::ExecArtSelectDlg(args) || args.Key <= 0)
    return;
  artKey_ = args.Key;
  artNum_ = args.Num;
  rdlSetNum(edt_ArtNum, artNum_);
}

// A range is checked only when both ends are filled, and equal ends pass: 120 to 80 raises, while
// 120 to blank or 120 to 120 is accepted.
void TRctBaseContentFrame::CheckParams() {
  const TDateTime st = rdlDate(edt_StDate), end = rdlDate(edt_EndDate);
  if (st > 0 && end > 0 && st > end)
    throw Exception(u(SRctDateOrder));
  const int stNum = rdlNum(edt_StNum), endNum = rdlNum(edt_EndNum);
  if (stNum != 0 && endNum != 0 && endNum < stNum)
    throw Exception(u(SRctNumOrder));
  const int stSeries = rdlNum(edt_StSeries), endSeries = rdlNum(edt_EndSeries);
  if (stSeries != 0 && endSeries != 0 && endSeries < stSeries)
    throw Exception(u(SRctSeriesOrder));
  // Tests the key, not the shown number, since the key identifies the voucher.
  if (rb_OneArt->Checked() && artKey_ <= 0)
    throw Exception(u(SRctNoArt));
  // Voucher dates are checked only while their range is the chosen scope, so old dates left in the
  // disabled edits cannot block the dialog.
  if (rb_ArtRange->Checked()) {
    const TDateTime as = rdlDate(edt_StArtDate), ae = rdlDate(edt_EndArtDate);
    if (as > 0 && ae > 0 && as > ae)
      throw Exception(u(SRctArtDateOrder));
  }
  if (rb_OneDept->Checked() && cb_Dept->ItemIndex() < 0)
    throw Exception(u(SRctNoDept));
  if (rb_OneCat->Checked() && cb_Cat->ItemIndex() < 0)
    throw Exception(u(SRctNoCat));
}

// Without a prior CheckParams an empty department or category box would be stored as key -1.
void TRctBaseContentFrame::ControlsToParams(TRctsParams& p) {
  TAccCltApp& a = ReceiptsApp();
  p.StDate = rdlDate(edt_StDate);
  p.EndDate = rdlDate(edt_EndDate);
  p.StNum = rdlNum(edt_StNum);
  p.EndNum = rdlNum(edt_EndNum);
  p.StSeries = rdlNum(edt_StSeries);
  p.EndSeries = rdlNum(edt_EndSeries);
  p.ArtScope = rb_OneArt->Checked()     ? RctArtScopeOne
               : rb_ArtRange->Checked() ? RctArtScopeRange
                                        : RctArtScopeFiscalYear;
  p.ArtKey = artKey_;
  p.ArtNum = artNum_;
  p.StArtDate = rdlDate(edt_StArtDate);
  p.EndArtDate = rdlDate(edt_EndArtDate);
  // The right is tested again on writing, so a user without it gets his own department whatever
  // the controls show.
  if (a.HasRight(kRdlFacAllDepts)) {
    p.AllDepts = rb_AllDepts->Checked();
    // With all departments chosen the former number is kept, so it is offered again when the user
    // returns to a single one. The category key below is treated the same way.
    p.DeptNum = p.AllDepts ? p.DeptNum : rdlComboKey(cb_Dept);
  } else {
    p.AllDepts = false;
    p.DeptNum = a.GetUserInf().Dept;
  }
  // A radio group with nothing chosen gives -1, which is stored as 0.
  p.CanceledChoice = std::max(0, rg_Canceled->ItemIndex());
  p.AllRctCats = rb_AllCats->Checked();
  if (!p.AllRctCats)
    p.RctCatKey = rdlComboKey(cb_Cat);
  p.IncludeReceipts = clb_Natures->Checked(0);
  p.IncludePayments = clb_Natures->Checked(1);
}

// ---- the list's content ----

void TRctZfdContentFrame::AfterConstruction() {
  // The base builds its controls and sets its size first; the frame then grows by 70, from 470 to
  // 540, to make room for the two form rows.
  TRctBaseContentFrame::AfterConstruction();
  SetBounds(0, 0, kRdlFrameWidth, kRdlFrameHeight + 70);
  lbl_Zfd = PlaceCaptioned<TLabel>(this, this, "lbl_Zfd", "فرم نمايش فهرست: ", 330, 440, 140);
  cb_Zfd = rdlCombo(this, this, "cb_Zfd", 20, 436, 300);
  lbl_DlgZfd = PlaceCaptioned<TLabel>(this, this, "lbl_DlgZfd", "فرم محاوره: ", 330, 472, 140);
  cb_DlgZfd = rdlCombo(this, this, "cb_DlgZfd", 20, 468, 300);
}

// Disabling the boxes does more than lock them: CheckParams then skips them and ControlsToParams
// keeps the stored form numbers.
void TRctZfdContentFrame::LoadForms(const TRctsParams& p, bool lockForms) {
  TAccCltApp& a = ReceiptsApp();
  a.FillFormDefCombo(RctsListKind, cb_Zfd, p.ZfdNum);
  a.FillFormDefCombo(RctDlgKind, cb_DlgZfd, p.DlgZfdNum);
  for (TControl* c : std::initializer_list<TControl*>{lbl_Zfd, cb_Zfd, lbl_DlgZfd, cb_DlgZfd})
    c->SetEnabled(!lockForms);
}

void TRctZfdContentFrame::CheckParams() {
  TRctBaseContentFrame::CheckParams();
  // With all categories and neither nature ticked the list could match no nature, so at least one
  // is required. For a single category the ticks are not looked at.
  if (rb_AllCats->Checked() && !clb_Natures->Checked(0) && !clb_Natures->Checked(1))
    throw Exception(u(SRctNoNature));
  if (rdlFormMissing(cb_Zfd))
    throw Exception(u(SRctNoListForm));
  if (rdlFormMissing(cb_DlgZfd))
    throw Exception(u(SRctNoDlgForm));
}

void TRctZfdContentFrame::ControlsToParams(TRctsParams& p) {
  TRctBaseContentFrame::ControlsToParams(p);
  // The stored number survives when the box is locked or has no choice, as when no forms are
  // stored.
  if (cb_Zfd->Enabled() && cb_Zfd->ItemIndex() >= 0)
    p.ZfdNum = rdlComboKey(cb_Zfd);
  if (cb_DlgZfd->Enabled() && cb_DlgZfd->ItemIndex() >= 0)
    p.DlgZfdNum = rdlComboKey(cb_DlgZfd);
}

// ---- the report dialog ----

void TRctsReportDlg::AfterConstruction() {
  TReportDlg::AfterConstruction();
  SetClientWidth(kRdlFrameWidth + 20);
  SetClientHeight(kRdlFrameHeight + 170);
  // The pages are 586 high in a client area of 640. From the top margin of 6 that leaves 48 below
  // them, and the 540 high content frame still fits with 46 for the tabs and borders.
  PageCtrl = PlaceControl<TPageControl>(this, this, "PageCtrl", 6, 6, kRdlFrameWidth + 8, kRdlFrameHeight + 116);
  ts_Content = AddPage(this, PageCtrl, "ts_Content", "محتوي");
  ContentFrame = FillPage<TRctZfdContentFrame>(this, ts_Content, "ContentFrame");
  ts_Filter = AddPage(this, PageCtrl, "ts_Filter", "شرايط");
  FilterFrame = FillPage<TFilterCDSFrame>(this, ts_Filter, "FilterFrame");
  ts_Sort = AddPage(this, PageCtrl, "ts_Sort", "ترتيب");
  SortFrame = FillPage<TSortOrderFrame>(this, ts_Sort, "SortFrame");
  PageCtrl->SetActivePage(ts_Content);
}

// The cast is not checked at run time, so the frame passed in must be a TRctsCDSFrame. The
// parameters are taken by reference and belong to that frame.
void TRctsReportDlg::ParamsToControls(TComponent* reportFrame) {
  TRctsParams& p = static_cast<TRctsCDSFrame*>(reportFrame)->RctParams();
  ContentFrame->ParamsToControls(p);
  // Once the report exists its forms can no longer be changed here.
  ContentFrame->LoadForms(p, ReportCreated);
  TDataSetDef* dsd = RequireRctDD().dsd_Rcts;
  // Conditions and sort order are both offered from the same receipt dataset definition; the sort
  // list has to be written back against that one too.
  FilterFrame->LoadFilterDef(dsd, p.Conditions, false);
  SortFrame->LoadFields(p.SortOrder, dsd, true, false);
}

void TRctsReportDlg::CheckParams() {
  TReportDlg::CheckParams();
  // Only the content page adds checks here; the base's own run before it.
  ContentFrame->CheckParams();
}

void TRctsReportDlg::ControlsToParams(TComponent* reportFrame) {
  TRctsParams& p = static_cast<TRctsCDSFrame*>(reportFrame)->RctParams();
  ContentFrame->ControlsToParams(p);
  p.SortOrder->SetSortList(SortFrame->GetSortList(), RequireRctDD().dsd_Rcts);
}

// ---- unused numbers ----

TRctMissingDlg::TRctMissingDlg(TComponent* owner)
    : TBaseArtMissingDlg((ReceiptsApp().RequireRight(FacRctMissing), owner)) {}

void TRctMissingDlg::AfterConstruction() {
  TBaseArtMissingDlg::AfterConstruction();
  SetCaption(u(SRctMissingTitle));
  // Reuses the base dialog's kind box for receipt categories and hides the stock choice, which
  // this query does not use.
  lbl_ArtKind->SetCaption(u("نوع رسيد "));
  lbl_Stock->SetVisible(false);
  cb_Stock->SetVisible(false);
}

// Reads CatKey, so the field has to be set before this call.
void TRctMissingDlg::InitDialog() { RequireRctDD().FillCatsCombo(cb_ArtKind, CatKey); }

// Builds the text from the column list on, without the word "select", as the request in SelectMD
// does. With category 7 and no range it ends up as "rc_Series, rc_Num from _Rcts where (rc_CatKey
// = 7) order by rc_Series, rc_Num". No condition on cancellation is added, so cancelled numbers
// are in the result. Sorting by series and then number puts a gap between two neighbouring rows.
QString TRctMissingDlg::MissingQuery(int catKey, const QString& start, const QString& end) {
  QString where = QStringLiteral("rc_CatKey = %1").arg(catKey);
  QString range;
  // The flag tells the two ends apart: false for the start text, true for the end text. Both
  // conditions gather in one string, so the joining "and" is added only once.
  TOrvaVQParams::AddSeriesNumRangeCond(range, start.trimmed(), false, QStringLiteral("rc_Num"),
                                       QStringLiteral("rc_Series"));
  TOrvaVQParams::AddSeriesNumRangeCond(range, end.trimmed(), true, QStringLiteral("rc_Num"),
                                       QStringLiteral("rc_Series"));
  QString sql = QStringLiteral("rc_Series, rc_Num from _Rcts where (%1)").arg(where);
  if (!range.isEmpty())
    sql += QStringLiteral(" and ") + range;
  return sql + QStringLiteral(" order by rc_Series, rc_Num");
}

void TRctMissingDlg::FillMissingList() {
  // The key is -1 when no category is chosen, and the test below turns that away before the shared
  // dataset is touched.
  const int key = rdlComboKey(cb_ArtKind);
  if (key <= 0)
    throw Exception(u(SRctMissingNoCat));
  TOrvaCDS* ds = ReceiptsApp().ReqCDS();
  // The dataset may still be open with the parameters of another request. It is closed and emptied
  // before the new text goes in, which carries its values inline and needs no parameters. Only the
  // text is set here; the dataset is not opened.
  ds->Close();
  ds->Params().Clear();
  ds->CommandText = MissingQuery(key, edt_StSeriesNum->GetCode(), edt_EndSeriesNum->GetCode());
}

void TRctMissingDlg::ShowMissing(int CatKey) {
  auto* dlg = Create<TRctMissingDlg>(nullptr);
  // Frees the dialog on the way out, also when InitDialog or ShowModal raises.
  struct Free {
    TRctMissingDlg* d;
    ~Free() { d->Free(); }
  } guard{dlg};
  // Must come before InitDialog, which selects this category in the box.
  dlg->CatKey = CatKey;
  dlg->edt_StSeriesNum->SetText(QStringLiteral("1/"));
  dlg->InitDialog();
  dlg->ShowModal();
}
