// The sheet editor's print: the sheet print of the editor's screen kind on
// the kind's column set, its range exactly the sheet on screen.
#include "client/ui/AccCltApp.h"
#include "core/DataDef.h"
#include "core/ui/DynamicCDS.h"
#include "inventory/documents/ui/BaseInvArtCDSFrame.h"
#include "inventory/documents/ui/BaseInvArtsPrnTmpl.h"
#include "inventory/documents/ui/InvArtPrintDlg.h"
#include "inventory/documents/ui/InvArtPrnTmpl.h"
#include "inventory/documents/ui/InvDocumentsUi_p.h"
#include "platform/rtl/Exception.h"
#include "report/ui/BandReport.h"
#include "ui/framework/ZpdPrintDlg.h"

#include <memory>

namespace {

// Reading the documents of other departments.
constexpr int kFacOtherDepts = 216;

}  // namespace

TPrnTemplate* TBaseInvArtCDSFrame::CreatePrnTemplate() {
  const TBaseInvArtParams& p = InvArtParams();
  return Create<TBaseInvArtsPrnTmpl>(nullptr, p.FormIndex, p.MDNum);
}

void TBaseInvArtCDSFrame::PreparePrnTemplate(TPrnTemplate* tmpl) {
  auto* t = dynamic_cast<TBaseInvArtsPrnTmpl*>(tmpl);
  TDynamicCDS* sheet = DynCDS.get();
  if (!t || !sheet || !sheet->Active() || sheet->IsEmpty())
    return;
  const TBaseInvArtParams& p = InvArtParams();
  TInvArtsParams& r = t->Params.Range;
  r.ArtKindKeys = QString::number(p.KindKey);
  r.FactoredCtrl = 0;
  r.AllStocks = !p.NumberByStock;
  r.Stock = p.NumberByStock ? SheetFieldInt(sheet, "iart_StockKey") : 0;
  r.AllDepts = p.Dept < 1;
  r.Dept = p.Dept;
  TAccCltApp* app = AccCltApp();
  if (app && !app->HasRight(kFacOtherDepts)) {
    // Without reading other departments only a sheet of the user's own.
    if (SheetFieldInt(sheet, "art_Dept") != r.Dept)
      app->CheckRight(kFacOtherDepts);
    r.AllDepts = false;
  }
  r.SingleFY = true;
  r.FYDate = p.FYStart;
  r.StDate = r.EndDate = 0;
  r.StSeriesNum.clear();
  r.EndSeriesNum.clear();
  r.StArtNum = r.EndArtNum = SheetFieldInt(sheet, r.AllDepts ? "art_Num" : "art_NumInDept");
  // A sheet not yet saved has no number: an open range would print the
  // kind's whole year.
  if (r.StArtNum <= 0)
    Abort();
  // Drafts print too: the editor shows the sheet in every state.
  r.ArtStates = 7;
  // The sheet class's name (receipt, issue, transfer) heads the page.
  if (p.DataDef)
    t->Title = p.DataDef->Desc();
  t->ApplyParams();
}

TZpdPrintDlg* TBaseInvArtCDSFrame::CreatePrnDlg() { return Create<TInvArtPrintDlg>(nullptr); }

TInvArtPrnTmpl* TBaseInvArtCDSFrame::CreateVoucherPrnTemplate() {
  TAccCltApp* app = AccCltApp();
  if (!app || !app->HasRight(FacPrintInvVouchers))
    return nullptr;
  try {
    return TInvArtPrnTmpl::Make(nullptr);
  } catch (const std::exception&) {
    // The sheets print without their vouchers.
    return nullptr;
  }
}

void TBaseInvArtCDSFrame::btn_PrintClick(TObject*) {
  TPrnTemplate* sheets = CreatePrnTemplate();
  TPrnTemplate* vouchers = nullptr;
  // Preview and background print take a template over and set it nil.
  struct TemplateGuard {
    TPrnTemplate*& t;
    ~TemplateGuard() {
      if (t)
        t->Free();
    }
  } sheetsGuard{sheets}, vouchersGuard{vouchers};
  PreparePrnTemplate(sheets);
  auto* sheetTmpl = dynamic_cast<TBaseInvArtsPrnTmpl*>(sheets);
  if (!sheetTmpl)
    return;
  TInvArtPrnTmpl* voucherTmpl = CreateVoucherPrnTemplate();
  vouchers = voucherTmpl;
  int result = mrCancel;
  {
    std::unique_ptr<TZpdPrintDlg, void (*)(TZpdPrintDlg*)> dlg(CreatePrnDlg(), [](TZpdPrintDlg* d) { d->Free(); });
    auto* d = dynamic_cast<TInvArtPrintDlg*>(dlg.get());
    if (!d)
      return;
    d->VoucherTmpl = voucherTmpl;
    d->LoadSetup(this, sheets);
    result = d->ShowModal();
    if (result == mrCancel)
      return;
    d->ApplySetup(sheets);
  }
  const TInvPrnArtParams& p = sheetTmpl->Params;
  const bool printVouchers = voucherTmpl && p.PrintArts;
  if (printVouchers)
    voucherTmpl->SetupFromSheets(*sheetTmpl);
  for (TPrnTemplate** t : {&sheets, &vouchers}) {
    if (!*t || (*t == sheets && !p.PrintInvArts) || (*t == vouchers && !printVouchers))
      continue;
    if (!(*t)->MainWindow)
      (*t)->MainWindow = ParentForm;
    // A preview docks under the screen that asked for it.
    (*t)->Report->PreviewStandalone = false;
    (*t)->Report->PreviewParentFrame = this;
    RunPrnTemplate(*t, result);
  }
}
