/*
 * Builds the screen and print dialogs from one shared set of pages and moves the report's choices
 * between controls and parameters. Both dialogs forward loading, checking and saving to
 * TCFCDocsCtrlPages, which passes them on to the content, range and sort frames. Loading has to
 * come first, because it decides whether the form combo is in use, and the later check and save
 * depend on that. The screen dialog only stores the choices, while the print dialog also applies
 * them to its template.
 */
#include "treasury/receipts/ui/CFCDocsCtrlDlgs.h"

#include "accounting/ledgers/ui/POBArtParamsFrame.h"
#include "client/ui/AccCltApp.h"
#include "core/ui/DynamicCDS.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "treasury/receipts/ui/CFCDocsCtrl.h"
#include "ui/framework/ArtParams.h"
#include "ui/framework/DialogBuild.h"
#include "ui/framework/SortDef.h"
#include "ui/framework/SortOrderFrame.h"

#include <cstdint>

VIVUR_DEFINE_CLASS(TCFCDocsCtrlContentFrame, TFrame, nullptr, [](TClassBuilder<TCFCDocsCtrlContentFrame>&) {})
VIVUR_DEFINE_CLASS(TCFCDocsCtrlDlg, TReportDlg, nullptr, [](TClassBuilder<TCFCDocsCtrlDlg>&) {})
VIVUR_DEFINE_CLASS(TCFCDocsCtrlPrnDlg, TZpdPrintDlg, nullptr, [](TClassBuilder<TCFCDocsCtrlPrnDlg>&) {})

namespace {

// Ordered by fault bit: the same index picks the caption in SCFCDocFaults and the box in
// cb_Faults, so a new fault needs its place in all of them.
constexpr const char* kCtrlFaultNames[5] = {"cb_MultiBalCtrl", "cb_BalInCashTypeCtrl", "cb_BalTypeDifDocTypeCtrl",
                                            "cb_BalAmntDifDocAmntCtrl", "cb_CashTransWithBalCtrl"};

}  // namespace

// ---- the content page ----

void TCFCDocsCtrlContentFrame::AfterConstruction() {
  TFrame::AfterConstruction();
  SetBounds(0, 0, 560, 380);
  PlaceCaptioned<TLabel>(this, this, "lbl_AccDets", "محاسبه مانده مدارک با توجه به", 330, 8, 220);
  // An item's position is its bit in AccDets, so the account has to be added first and the levels
  // in order.
  clb_AccDets = PlaceControl<TCheckListBox>(this, this, "clb_AccDets", 330, 30, 220, 130);
  clb_AccDets->Items()->Add(u("حساب"));
  for (int level = 1; level <= 5; ++level)
    clb_AccDets->Items()->Add(u("تفصيلي %1").arg(level));
  gb_Faults =
      PlaceCaptioned<TGroupBox>(this, this, "gb_Faults", " مدارک داراي خطاهاي زير در گزارش ظاهر شوند  ", 10, 170, 540);
  // The five boxes start at 20 and stand 25 apart, so the last one is at 120 and fits this height.
  gb_Faults->SetHeight(150);
  for (int bit = 0; bit < CFCDocFaultCount; ++bit)
    cb_Faults[bit] =
        PlaceCaptioned<TCheckBox>(this, gb_Faults, kCtrlFaultNames[bit], SCFCDocFaults[bit], 10, 20 + 25 * bit, 520);
  lbl_Zfd = PlaceCaptioned<TLabel>(this, this, "lbl_Zfd", "فرم نمايش : ", 450, 334, 100);
  cb_Zfd = PlaceControl<TComboBox>(this, this, "cb_Zfd", 230, 332, 210, 24);
  // This style takes no typed text, so an ItemIndex below zero means that no form is picked.
  cb_Zfd->SetStyle(csDropDownList);
}

void TCFCDocsCtrlContentFrame::CheckParams() {
  bool anyAccDet = false;
  for (int i = 0; i < clb_AccDets->Items()->Count(); ++i)
    anyAccDet = anyAccDet || clb_AccDets->Checked(i);
  // Zero bits would make ApplyGrouping leave all six effective columns out of the grouping.
  if (!anyAccDet)
    throw Exception(u(SCFCDocsCtrlNoAccDets));
  bool anyFault = false;
  for (TCheckBox* c : cb_Faults)
    anyFault = anyFault || c->Checked();
  // With no fault chosen, Calc would find every row free of faults and delete it.
  if (!anyFault)
    throw Exception(u(SCFCDocsCtrlNoFaults));
  if (formShown_ && cb_Zfd->ItemIndex() < 0)
    throw Exception(u(SCFCDocsCtrlNoForm));
}

void TCFCDocsCtrlContentFrame::ParamsToControls(const TCFCDocsCtrlParams& p, bool hideForm) {
  for (int i = 0; i < 6; ++i)
    clb_AccDets->SetChecked(i, (p.AccDets & (1 << i)) != 0);
  for (int bit = 0; bit < CFCDocFaultCount; ++bit)
    cb_Faults[bit]->SetChecked(p.FaultChosen(bit));
  // Remembered for CheckParams and ControlsToParams, which ignore the combo while it is hidden.
  formShown_ = !hideForm;
  lbl_Zfd->SetVisible(formShown_);
  cb_Zfd->SetVisible(formShown_);
  if (formShown_)
    if (TAccCltApp* a = AccCltApp())
      a->FillFormDefCombo(CFCDocsCtrlKind, cb_Zfd, p.ZfdNum);
}

void TCFCDocsCtrlContentFrame::ControlsToParams(TCFCDocsCtrlParams& p) const {
  // Rebuilt from zero so that unticked items lose their bits: items 0 and 2 ticked give 1 + 4 = 5.
  p.AccDets = 0;
  for (int i = 0; i < 6; ++i)
    if (clb_AccDets->Checked(i))
      p.AccDets |= 1 << i;
  p.MultiBalCtrl = cb_Faults[cdfMultiBal]->Checked();
  p.BalInCashTypeCtrl = cb_Faults[cdfBalInCashType]->Checked();
  p.BalTypeDifDocTypeCtrl = cb_Faults[cdfBalTypeDifDocType]->Checked();
  p.BalAmntDifDocAmntCtrl = cb_Faults[cdfBalAmntDifDocAmnt]->Checked();
  p.CashTransWithBalCtrl = cb_Faults[cdfCashTransWithBal]->Checked();
  // The item's object pointer carries the form number as a plain integer, not an address. With the
  // combo hidden or nothing picked, ZfdNum keeps its value.
  if (formShown_ && cb_Zfd->ItemIndex() >= 0)
    p.ZfdNum = int(reinterpret_cast<intptr_t>(cb_Zfd->Items()->Objects(cb_Zfd->ItemIndex())));
}

// ---- the pages ----

void TCFCDocsCtrlPages::Build(TComponent* owner, TPageControl* pc) {
  ts_Content = AddPage(owner, pc, "ts_Content", "محتوي");
  ContentFrame = FillPage<TCFCDocsCtrlContentFrame>(owner, ts_Content, "ContentFrame");
  ts_Range = AddPage(owner, pc, "ts_Range", "محدوده اسناد");
  RangeFrame = FillPage<TPOBArtParamsFrame>(owner, ts_Range, "RangeFrame");
  ts_Sort = AddPage(owner, pc, "ts_Sort", "ترتيب");
  SortFrame = FillPage<TSortOrderFrame>(owner, ts_Sort, "SortFrame");
}

void TCFCDocsCtrlPages::Load(const TCFCDocsCtrlParams& p, TDataSetDef* def, bool print) {
  ContentFrame->ParamsToControls(p, print);
  RangeFrame->LoadRange(p.ArtParams());
  SortFrame->LoadFields(p.Sort(), def, true, print);
}

// The first broken rule raises and ends the check, so a content error hides a range error. The
// sort page is not checked.
void TCFCDocsCtrlPages::Check() {
  ContentFrame->CheckParams();
  RangeFrame->ValidateRange();
}

void TCFCDocsCtrlPages::Save(TCFCDocsCtrlParams& p) const {
  ContentFrame->ControlsToParams(p);
  RangeFrame->SaveRange(p.ArtParams());
  // Only the text is stored here; the parameters' sort object changes when Apply hands this list
  // to SetSortList.
  p.SortList = SortFrame->GetSortList();
}

// ---- the report's dialog ----

void TCFCDocsCtrlDlg::AfterConstruction() {
  TReportDlg::AfterConstruction();
  SetCaption(u(SCFCDocsCtrlDlgTitle));
  SetClientWidth(640);
  SetClientHeight(520);
  PageCtrl = MakeControl<TPageControl>(this, this, QStringLiteral("PageCtrl"));
  PageCtrl->SetBounds(6, 6, 628, 460);
  Pages.Build(this, PageCtrl);
  PageCtrl->SetActivePage(Pages.ts_Content);
}

void TCFCDocsCtrlDlg::CheckParams() { Pages.Check(); }

void TCFCDocsCtrlDlg::ParamsToControls(TComponent* reportFrame) {
  // The cast is unchecked and relies on the dialog being used with TCFCDocsCtrlCDSFrame, whose
  // CreateReportDlg makes it.
  auto* f = static_cast<TCFCDocsCtrlCDSFrame*>(reportFrame);
  Pages.Load(f->CtrlParams(), f->MainDSD, false);
}

void TCFCDocsCtrlDlg::ControlsToParams(TComponent* reportFrame) {
  Pages.Save(static_cast<TCFCDocsCtrlCDSFrame*>(reportFrame)->CtrlParams());
}

// ---- the print dialog ----

void TCFCDocsCtrlPrnDlg::AfterConstruction() {
  TZpdPrintDlg::AfterConstruction();
  SetText(u(SCFCDocsCtrlPrnTitle));
  // PageCtrl is inherited, so the pages are added after the base class has done its own
  // construction.
  Pages.Build(this, PageCtrl);
  // The printer page stays last.
  if (ts_PrintSetup)
    ts_PrintSetup->SetPageIndex(PageCtrl->PageCount() - 1);
  PageCtrl->SetActivePage(Pages.ts_Content);
}

void TCFCDocsCtrlPrnDlg::LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) {
  // Without a DynCDS there is no definition to give the sort page, so the pages stay as built and
  // only the base setup is loaded.
  if (auto* t = dynamic_cast<TCFCDocsCtrlPrnTmpl*>(tpl); t && t->DynCDS)
    Pages.Load(*t->Params, t->DynCDS->GetDataSetDef(), true);
  TZpdPrintDlg::LoadSetup(callingFrame, tpl);
}

void TCFCDocsCtrlPrnDlg::CheckSetup() {
  // An exception here skips the base check.
  Pages.Check();
  TZpdPrintDlg::CheckSetup();
}

void TCFCDocsCtrlPrnDlg::ApplySetup(IZpdPrintTarget* tpl) {
  if (auto* t = dynamic_cast<TCFCDocsCtrlPrnTmpl*>(tpl)) {
    Pages.Save(*t->Params);
    // Applied before the base step, so the template's definition already carries the new grouping,
    // range and order by then.
    t->ApplyParams();
  }
  TZpdPrintDlg::ApplySetup(tpl);
}
