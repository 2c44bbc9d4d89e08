/*
 * Moves the report's voucher range, conditions and order between its parameters and the pages of
 * two dialogs. Both dialogs build the same three pages and share the load and save helpers; the
 * report dialog finds the parameters through the report frame, the print dialog through the print
 * template. Each loads its pages, checks the entries and only then writes them back. The print
 * dialog also carries the indent and has the template make its queries again.
 */
#include "treasury/receipts/ui/CFCDocTransDlgs.h"

#include "accounting/ledgers/ui/Bal4RangeFrame.h"
#include "accounting/ledgers/ui/SWArtParamsFrame.h"
#include "controls/ZfdBaseEdit.h"
#include "core/ui/DynamicCDS.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "treasury/receipts/ui/CFCDocTransCDSFrame.h"
#include "ui/framework/DialogBuild.h"
#include "ui/framework/FilterCDSFrame.h"
#include "ui/framework/FilterDef.h"
#include "ui/framework/SortDef.h"
#include "ui/framework/SortOrderFrame.h"

VIVUR_DEFINE_CLASS(TCFCDocTransDlg, TReportDlg, nullptr, [](TClassBuilder<TCFCDocTransDlg>&) {})
VIVUR_DEFINE_CLASS(TCFCDocTransPrnDlg, TZpdPrintDlg, nullptr, [](TClassBuilder<TCFCDocTransPrnDlg>&) {})

namespace {

constexpr int kDocTransWidth = 560, kDocTransHeight = 420;

// A frame of another class is a programming error here and raises, while templateOf answers null
// for the same case.
TCFCDocTransParams& paramsOf(TComponent* reportFrame) {
  auto* f = dynamic_cast<TCFCDocTransCDSFrame*>(reportFrame);
  if (!f)
    throw Exception(QStringLiteral("Sys Error: the instrument events' dialog is not run by its report"));
  return f->DocParams();
}

// Null unless the template has both its parameters and its dataset, as an unbound one may not.
// LoadSetup and ApplySetup then leave these pages alone and run only the base dialog's part.
TCFCDocTransPrnTmpl* templateOf(IZpdPrintTarget* tpl) {
  auto* t = dynamic_cast<TCFCDocTransPrnTmpl*>(tpl);
  return t && t->Params && t->DynCDS ? t : nullptr;
}

// The filter frame is given the parameters' own filter object to edit, which is why savePages has
// nothing to write for the conditions.
void loadPages(TCFCDocTransPages& pages, TCFCDocTransParams& p, TDataSetDef* lines, bool print) {
  pages.RangeFrame->LoadRange(p.ArtParams());
  // The lines are never read untotalized here.
  if (pages.RangeFrame->SWsFrame)
    pages.RangeFrame->SWsFrame->DisableBreakdownOption();
  pages.FilterFrame->LoadFilterDef(lines, p.DetFilter(), print);
  pages.SortFrame->LoadFields(p.DetSort(), lines, true, print);
}

void savePages(const TCFCDocTransPages& pages, TCFCDocTransParams& p, TDataSetDef* lines) {
  pages.RangeFrame->SaveRange(p.ArtParams());
  p.DetSort()->SetSortList(pages.SortFrame->GetSortList(), lines);
}

}  // namespace

void TCFCDocTransPages::Build(TComponent* owner, TPageControl* pc) {
  ts_Range = AddPage(owner, pc, "ts_Range", "محدوده");
  RangeFrame = FillPage<TBal4RangeFrame>(owner, ts_Range, "RangeFrame");
  ts_Filter = AddPage(owner, pc, "ts_Filter", "شرايط");
  FilterFrame = FillPage<TFilterCDSFrame>(owner, ts_Filter, "FilterFrame");
  FilterFrame->SetHint(u(SCFCDocTransFilterTitle));
  ts_Sort = AddPage(owner, pc, "ts_Sort", "ترتيب");
  SortFrame = FillPage<TSortOrderFrame>(owner, ts_Sort, "SortFrame");
}

// ---- the report dialog ----

void TCFCDocTransDlg::AfterConstruction() {
  TReportDlg::AfterConstruction();
  SetText(u(SCFCDocTransTitle));
  SetClientWidth(kDocTransWidth + 20);
  SetClientHeight(kDocTransHeight + 110);
  // The pages end at 6 + 476 = 482 of a client height of 530, which leaves 48 below them.
  PageCtrl = PlaceControl<TPageControl>(this, this, "PageCtrl", 6, 6, kDocTransWidth + 8, kDocTransHeight + 56);
  Pages.Build(this, PageCtrl);
  PageCtrl->SetActivePage(Pages.ts_Range);
}

void TCFCDocTransDlg::ParamsToControls(TComponent* reportFrame) {
  TCFCDocTransParams& p = paramsOf(reportFrame);
  loadPages(Pages, p, p.DetailDSD, false);
}

void TCFCDocTransDlg::CheckParams() {
  TReportDlg::CheckParams();
  Pages.RangeFrame->ValidateRange();
}

void TCFCDocTransDlg::ControlsToParams(TComponent* reportFrame) {
  TCFCDocTransParams& p = paramsOf(reportFrame);
  savePages(Pages, p, p.DetailDSD);
}

// ---- the print dialog ----

void TCFCDocTransPrnDlg::AfterConstruction() {
  TZpdPrintDlg::AfterConstruction();
  SetText(u(SCFCDocTransPrnTitle));
  Pages.Build(this, PageCtrl);
  // The indent under the range, on the first page.
  pnl_Indent = MakeControl<TPanel>(this, Pages.ts_Range, QStringLiteral("pnl_Indent"));
  pnl_Indent->SetAlign(alBottom);
  pnl_Indent->SetHeight(34);
  pnl_Indent->SetCaption(QString());
  lbl_CreLineIndent = PlaceCaptioned<TLabel>(this, pnl_Indent, "lbl_CreLineIndent", SCFCDocTransIndentCaption,
                                             kDocTransWidth - 260, 8, 250);
  edt_CreLineIndent = PlaceControl<TZfdNumEdit>(this, pnl_Indent, "edt_CreLineIndent", kDocTransWidth - 350, 5, 80, 24);
  // One decimal and five characters are just enough for an entry such as -50.0.
  edt_CreLineIndent->SetFracCount(1);
  edt_CreLineIndent->SetMaxLength(5);
  // A negative entry is refused with the range's message, not swallowed.
  edt_CreLineIndent->SetAllowNegative(true);
  // Shown until LoadSetup puts the template's own indent in its place.
  edt_CreLineIndent->SetAsFloat(TCFCDocTransParams::LastCreIndent());
  // The printer page stays last.
  if (ts_PrintSetup)
    ts_PrintSetup->SetPageIndex(PageCtrl->PageCount() - 1);
  PageCtrl->SetActivePage(Pages.ts_Range);
}

void TCFCDocTransPrnDlg::LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) {
  TZpdPrintDlg::LoadSetup(callingFrame, tpl);
  TCFCDocTransPrnTmpl* t = templateOf(tpl);
  if (!t)
    return;
  TCFCDocTransParams& p = t->DocParams();
  loadPages(Pages, p, t->DynCDS->GetDataSetDef(t->LinesDataSetDef), true);
  edt_CreLineIndent->SetAsFloat(p.CreIndent);
}

void TCFCDocTransPrnDlg::CheckSetup() {
  TZpdPrintDlg::CheckSetup();
  Pages.RangeFrame->ValidateRange();
  // Both limits are allowed: 0 and 50 pass, -0.1 and 50.1 are refused.
  const long double indent = edt_CreLineIndent->GetAsFloat();
  if (indent < CFCDocTransMinIndent || indent > CFCDocTransMaxIndent)
    throw Exception(FormatV(u(SCFCDocTransBadIndent), int(CFCDocTransMinIndent), int(CFCDocTransMaxIndent)));
}

void TCFCDocTransPrnDlg::ApplySetup(IZpdPrintTarget* tpl) {
  if (TCFCDocTransPrnTmpl* t = templateOf(tpl)) {
    TCFCDocTransParams& p = t->DocParams();
    savePages(Pages, p, t->DynCDS->GetDataSetDef(t->LinesDataSetDef));
    p.SetCreIndent(double(edt_CreLineIndent->GetAsFloat()));
    // The queries are made from the parameters, so this comes after the range, the order and the
    // indent are stored; made earlier, they would still follow the old choices.
    t->PrepareQuery();
  }
  TZpdPrintDlg::ApplySetup(tpl);
}
