/*
 * Builds and runs the dialogs that edit the parameters of a set transactions report, on screen or
 * before printing. Both dialogs get the same five pages from buildPages; the account and detail
 * twins differ only in the kind of set and the range frame. Values travel from the parameters into
 * the pages on loading, are checked there, and are then written back, so a check must pass before
 * a save. The screen dialog takes its parameters from the report frame that runs it, the print
 * dialog from the print template, whose query is prepared again after the save.
 */
#include "accounting/ledgers/ui/SetTransMDRepDlg.h"

#include "accounting/accounts/ui/AccSetListCDSFrame.h"
#include "accounting/ledgers/ui/Bal4RangeFrame.h"
#include "accounting/ledgers/ui/CnvCurrDlg.h"
#include "accounting/ledgers/ui/SetTransMDRep.h"
#include "accounting/ledgers/ui/TransMDRepDlgs_p.h"
#include "core/ui/DynamicCDS.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ExtCtrls.h"
#include "ui/framework/FilterCDSFrame.h"
#include "ui/framework/SortDef.h"
#include "ui/framework/SortOrderFrame.h"

VIVUR_DEFINE_CLASS(TSetTransMDRepContentFrame, TFrame, nullptr, [](TClassBuilder<TSetTransMDRepContentFrame>&) {})
VIVUR_DEFINE_CLASS(TSetTransMDRepDlg, TReportDlg, nullptr, [](TClassBuilder<TSetTransMDRepDlg>&) {})
VIVUR_DEFINE_CLASS(TAccSetTransMDRepDlg, TSetTransMDRepDlg, nullptr, [](TClassBuilder<TAccSetTransMDRepDlg>&) {})
VIVUR_DEFINE_CLASS(TDetSetTransMDRepDlg, TSetTransMDRepDlg, nullptr, [](TClassBuilder<TDetSetTransMDRepDlg>&) {})
VIVUR_DEFINE_CLASS(TSetTransMDRepPrnDlg, TZpdPrintDlg, nullptr, [](TClassBuilder<TSetTransMDRepPrnDlg>&) {})
VIVUR_DEFINE_CLASS(TAccSetTransMDRepPrnDlg, TSetTransMDRepPrnDlg, nullptr,
                   [](TClassBuilder<TAccSetTransMDRepPrnDlg>&) {})
VIVUR_DEFINE_CLASS(TDetSetTransMDRepPrnDlg, TSetTransMDRepPrnDlg, nullptr,
                   [](TClassBuilder<TDetSetTransMDRepPrnDlg>&) {})

using namespace transmdreps;

// ---- the set choice ----

void TSetChoice::Build(TComponent* owner, TWinControl* parent, bool detail, const char* caption, int top) {
  Detail = detail;
  lbl_Set = label(owner, parent, "lbl_Set", caption, top);
  cb_Set = choices(owner, parent, "cb_Set", top, 280);
  btn_Set = PlaceControl<TBitBtn>(owner, parent, "btn_Set", kWidth - 540, top, 28, 24);
  btn_Set->SetCaption(QStringLiteral("..."));
  btn_Set->SetHint(u(detail ? "تعريف مجموعههاي تفصيلي" : "تعريف مجموعههاي حساب"));
  btn_Set->OnClick = [this](TObject*) { btn_SetClick(); };
}

void TSetChoice::Load(int setKey) {
  btn_Set->SetEnabled(app().HasAnyFullSW());
  if (Detail)
    app().FillDetSetCombo(cb_Set, setKey);
  else
    app().FillAccSetCombo(cb_Set, setKey);
}

// May return a key that stands for no choice; Checked is the variant that refuses it.
int TSetChoice::Key() const { return comboKey(cb_Set); }

int TSetChoice::Checked() const {
  // Zero and negative keys both count as no choice, so a positive result is certain for the
  // caller.
  const int key = Key();
  if (key <= 0)
    fail(u(SNoSetChosen));
  return key;
}

void TSetChoice::btn_SetClick() {
  int key = Key();
  // A choice replaces the key; the list is read again either way, as the
  // picker may have changed the sets.
  Detail ? SelectDetSet(key) : SelectAccSet(key);
  Load(key);
}

// ---- the set page ----

void TSetTransMDRepContentFrame::Build(bool detail, bool print) {
  // Kept because Load and Save must later handle the same one of the two alternatives that is made
  // visible here.
  print_ = print;
  SetBounds(0, 0, kWidth, kHeight);
  Set.Build(this, this, detail, "ريز عمليات مجموعه", 10);
  lbl_Zfd = label(this, this, "lbl_Zfd", "فرم گزارش ", 50);
  cb_Zfd = choices(this, this, "cb_Zfd", 50, 240);
  lbl_CreLineIndent = label(this, this, "lbl_CreLineIndent", "فرورفتگي سطرهاي بستانكار (ميليمتر)", 50);
  edt_CreLineIndent = PlaceControl<TZfdNumEdit>(this, this, "edt_CreLineIndent", kWidth - 300, 50, 80, 24);
  edt_CreLineIndent->SetFracCount(1);
  // The form choice and the indentation share the row at 50, so exactly one pair is shown. Both
  // are created in either case, which lets Check test their visibility without null tests.
  for (TControl* c : {static_cast<TControl*>(lbl_Zfd), static_cast<TControl*>(cb_Zfd)})
    c->SetVisible(!print);
  for (TControl* c : {static_cast<TControl*>(lbl_CreLineIndent), static_cast<TControl*>(edt_CreLineIndent)})
    c->SetVisible(print);
  cb_CnvCurr = check(this, this, "cb_CnvCurr", "مبالغ ارزي به واحد پول زير تبديل شوند", 90);
  cb_CurrUnits = choices(this, this, "cb_CurrUnits", 118, 240);
  cb_CnvCurr->OnClick = [this](TObject*) { UpdateControls(); };
}

void TSetTransMDRepContentFrame::UpdateControls() { cb_CurrUnits->SetEnabled(cb_CnvCurr->Checked()); }

// Both twins and both dialogs load through here. The closing UpdateControls sets the unit list's
// state directly, so it does not depend on whether loading the check box fires its click.
void TSetTransMDRepContentFrame::Load(TSetTransMDRepParams& p, bool reportCreated) {
  Set.Load(p.Set().MstKey);
  if (print_) {
    edt_CreLineIndent->SetAsFloat(p.CreLineIndent());
  } else {
    app().FillFormDefCombo(p.FormIndex, cb_Zfd, p.ZfdNum);
    // The form can be chosen only until the report is created; Save skips it under the same
    // condition, so the two must change together.
    cb_Zfd->SetEnabled(!reportCreated);
    lbl_Zfd->SetEnabled(!reportCreated);
  }
  loadCnvCurr(cb_CnvCurr, cb_CurrUnits, p.ArtParams());
  UpdateControls();
}

// Stops at the first bad entry, as each test raises. A form list with entries but no selection is
// refused, while an empty list passes.
void TSetTransMDRepContentFrame::Check() const {
  Set.Checked();
  // No stored form of the kind: the built-in one.
  if (cb_Zfd->Visible() && cb_Zfd->Items()->Count() > 0 && cb_Zfd->ItemIndex() < 0)
    fail(u(SNoTransRepForm));
  // Both bounds are allowed values: an indentation equal to kMinIndent or kMaxIndent passes.
  if (edt_CreLineIndent->Visible()) {
    const long double indent = edt_CreLineIndent->GetAsFloat();
    if (indent < kMinIndent || indent > kMaxIndent)
      fail(FormatV(u(SBadCreLineIndent), kMinIndent, kMaxIndent));
  }
  checkCnvCurr(cb_CnvCurr, cb_CurrUnits);
}

// Expects Check to have passed: the set key comes from Key(), which does not refuse a missing
// choice. A negative form key is stored as 0, so -1 becomes 0.
void TSetTransMDRepContentFrame::Save(TSetTransMDRepParams& p, bool reportCreated) const {
  if (print_)
    p.SetCreLineIndent(double(edt_CreLineIndent->GetAsFloat()));
  else if (!reportCreated)
    p.ZfdNum = std::max(0, comboKey(cb_Zfd));
  p.Set().SetSetKey(Set.Key());
  saveCnvCurr(cb_CnvCurr, cb_CurrUnits, p.ArtParams());
}

// ---- the report dialogs ----

namespace {

// A null frame ends in the same exception as a frame of another class, since the cast gives null
// for both.
TSetTransMDRepParams& stmrdParamsOf(TComponent* reportFrame) {
  auto* f = dynamic_cast<TSetTransMDRepCDSFrame*>(reportFrame);
  if (!f)
    throw Exception(QStringLiteral("Sys Error: the set transactions' dialog is not run by its report"));
  return f->SetParams();
}

// The five pages of both dialogs, the set page first.
template <class Dlg, class Range>
void buildPages(Dlg* d, TPageControl* pc, bool detail, bool print) {
  // The two dialog classes declare these page fields separately, without a common base for them,
  // hence the Dlg parameter. Range must be TBal4RangeFrame or derive from it, because the result
  // goes into a field of that type.
  d->ts_Content = sheet(d, pc, "ts_Content", "مجموعه");
  d->ContentFrame = embed<TSetTransMDRepContentFrame>(d, d->ts_Content, "ContentFrame");
  d->ContentFrame->Build(detail, print);
  d->ts_Range = sheet(d, pc, "ts_Range", "اسناد");
  d->RangeFrame = embed<Range>(d, d->ts_Range, "RangeFrame");
  d->ts_Rates = sheet(d, pc, "ts_Rates", "نرخهای ارز");
  d->RatesFrame = embed<TCnvCurrCDSFrame>(d, d->ts_Rates, "RatesFrame");
  d->ts_Filter = sheet(d, pc, "ts_Filter", "شرايط");
  d->FilterFrame = embed<TFilterCDSFrame>(d, d->ts_Filter, "FilterFrame");
  d->ts_Sort = sheet(d, pc, "ts_Sort", "ترتيب");
  d->SortFrame = embed<TSortOrderFrame>(d, d->ts_Sort, "SortFrame");
}

}  // namespace

// Defined in this source file, so only the AfterConstruction methods below can instantiate it; a
// use from another source file would not link.
template <class Range>
void TSetTransMDRepDlg::build(bool detail) {
  // The page control starts at 6 and is kWidth + 8 wide, so a client width of kWidth + 20 leaves 6
  // on the right as well. In height, 48 remain below it.
  SetClientWidth(kWidth + 20);
  SetClientHeight(kHeight + 110);
  PageCtrl = PlaceControl<TPageControl>(this, this, "PageCtrl", 6, 6, kWidth + 8, kHeight + 56);
  buildPages<TSetTransMDRepDlg, Range>(this, PageCtrl, detail, false);
  PageCtrl->SetActivePage(ts_Content);
}

// The conditions and rates pages are handed the parameters' own DetFilter() and CnvCurrList.
// ControlsToParams has no step for these two pages; it writes back only the order, the content and
// the range.
void TSetTransMDRepDlg::ParamsToControls(TComponent* reportFrame) {
  TSetTransMDRepParams& p = stmrdParamsOf(reportFrame);
  FilterFrame->LoadFilterDef(p.DetailDSD, p.DetFilter(), false);
  SortFrame->LoadFields(p.DetSort(), p.DetailDSD, true, false);
  ContentFrame->Load(p, ReportCreated);
  RangeFrame->LoadRange(p.ArtParams());
  RatesFrame->LoadList(&p.CnvCurrList);
}

// The inherited check runs first; a failure in any step raises and leaves the later pages
// unchecked.
void TSetTransMDRepDlg::CheckParams() {
  TReportDlg::CheckParams();
  ContentFrame->Check();
  RangeFrame->ValidateRange();
}

void TSetTransMDRepDlg::ControlsToParams(TComponent* reportFrame) {
  TSetTransMDRepParams& p = stmrdParamsOf(reportFrame);
  // The order is stored against the same definition, DetailDSD, that filled the sort page.
  p.DetSort()->SetSortList(SortFrame->GetSortList(), p.DetailDSD);
  ContentFrame->Save(p, ReportCreated);
  RangeFrame->SaveRange(p.ArtParams());
}

void TAccSetTransMDRepDlg::AfterConstruction() {
  TSetTransMDRepDlg::AfterConstruction();
  build<TBal4RangeFrame>(false);
}

void TDetSetTransMDRepDlg::AfterConstruction() {
  TSetTransMDRepDlg::AfterConstruction();
  build<TDBal4RangeFrame>(true);
}

// ---- the print dialogs ----

template <class Range>
void TSetTransMDRepPrnDlg::build(bool detail) {
  // PageCtrl is inherited here, not created as in the screen dialog. The five pages are added to
  // those it already has, which is why the printer page has to be moved: with six pages in all, it
  // goes to index 5.
  buildPages<TSetTransMDRepPrnDlg, Range>(this, PageCtrl, detail, true);
  // The printer page stays last.
  if (ts_PrintSetup)
    ts_PrintSetup->SetPageIndex(PageCtrl->PageCount() - 1);
  PageCtrl->SetActivePage(ts_Content);
}

namespace {

// Gives null instead of raising for a template of another class, and also when Params or DynCDS is
// unset, as the callers dereference both.
TSetTransMDRepPrnTmpl* stmrdTemplateOf(IZpdPrintTarget* tpl) {
  auto* t = dynamic_cast<TSetTransMDRepPrnTmpl*>(tpl);
  return t && t->Params && t->DynCDS ? t : nullptr;
}

}  // namespace

// For a template that stmrdTemplateOf refuses, only the inherited setup is loaded and the five
// pages stay as built. The field lists come from the template's own lines definition, not from
// DetailDSD.
void TSetTransMDRepPrnDlg::LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) {
  TZpdPrintDlg::LoadSetup(callingFrame, tpl);
  TSetTransMDRepPrnTmpl* t = stmrdTemplateOf(tpl);
  if (!t)
    return;
  TSetTransMDRepParams& p = t->SetParams();
  TDataSetDef* lines = t->DynCDS->GetDataSetDef(t->LinesDataSetDef);
  // The true has no effect on a print page, as Load looks at reportCreated only for the form
  // choice.
  ContentFrame->Load(p, true);
  RangeFrame->LoadRange(p.ArtParams());
  RatesFrame->LoadList(&p.CnvCurrList);
  FilterFrame->LoadFilterDef(lines, p.DetFilter(), true);
  SortFrame->LoadFields(p.DetSort(), lines, true, true);
}

// The report's own pages are checked before the printer setup, so their messages come first.
void TSetTransMDRepPrnDlg::CheckSetup() {
  ContentFrame->Check();
  RangeFrame->ValidateRange();
  TZpdPrintDlg::CheckSetup();
}

// PrepareQuery must follow the saves, since it works from the parameters they fill. The sort list
// is stored before it, against the lines definition the sort page was loaded from. The inherited
// step comes last and runs even when the template is refused.
void TSetTransMDRepPrnDlg::ApplySetup(IZpdPrintTarget* tpl) {
  if (TSetTransMDRepPrnTmpl* t = stmrdTemplateOf(tpl)) {
    TSetTransMDRepParams& p = t->SetParams();
    ContentFrame->Save(p, true);
    RangeFrame->SaveRange(p.ArtParams());
    p.DetSort()->SetSortList(SortFrame->GetSortList(), t->DynCDS->GetDataSetDef(t->LinesDataSetDef));
    t->PrepareQuery();
  }
  TZpdPrintDlg::ApplySetup(tpl);
}

// The inherited construction must come first, because build adds its pages to the inherited page
// control.
void TAccSetTransMDRepPrnDlg::AfterConstruction() {
  TSetTransMDRepPrnDlg::AfterConstruction();
  build<TBal4RangeFrame>(false);
}

void TDetSetTransMDRepPrnDlg::AfterConstruction() {
  TSetTransMDRepPrnDlg::AfterConstruction();
  build<TDBal4RangeFrame>(true);
}
