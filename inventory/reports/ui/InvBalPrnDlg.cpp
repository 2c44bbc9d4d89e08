/*
 * Adds the balance report's condition pages to the print dialog and carries their values between
 * the controls and the print template's parameters. Construction builds the pages, LoadSetup fills
 * them, CheckSetup validates them and ApplySetup stores them; each step runs the base class's part
 * first.
 */
#include "inventory/reports/ui/InvBalPrnDlg.h"

#include "inventory/reports/ui/InvBalDlg_p.h"
#include "inventory/reports/ui/InvBalPrnTmpl.h"
#include "platform/rtl/Exception.h"

#include <algorithm>

VIVUR_DEFINE_CLASS(TInvBalPrnDlg, TZpdPrintDlg, nullptr, [](TClassBuilder<TInvBalPrnDlg>&) {})

void TInvBalPrnDlg::AfterConstruction() {
  TZpdPrintDlg::AfterConstruction();
  // Room for the content page and the dialog's buttons.
  SetClientWidth(std::max(ClientWidth(), InvBalDlgWidth + 30));
  SetClientHeight(std::max(ClientHeight(), InvBalDlgContentHeight + 170));
  InvBalBuildPages(this, PageCtrl, 0);
  if (ts_PrintSetup)
    ts_PrintSetup->SetPageIndex(PageCtrl->PageCount() - 1);
  PageCtrl->SetActivePage(ts_Content);
}

void TInvBalPrnDlg::LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) {
  TZpdPrintDlg::LoadSetup(callingFrame, tpl);
  tmpl_ = dynamic_cast<TInvBalPrnTmpl*>(tpl);
  if (!tmpl_ || !tmpl_->Params)
    throw Exception(QStringLiteral("Sys Error: the print dialog is not run by an inventory balance print"));
  InvBalLoadPages(*this, *tmpl_->Params, true);
  PageCtrl->SetActivePage(ts_Content);
}

void TInvBalPrnDlg::CheckSetup() {
  TZpdPrintDlg::CheckSetup();
  InvBalCheckPages(*this);
}

void TInvBalPrnDlg::ApplySetup(IZpdPrintTarget* tpl) {
  TZpdPrintDlg::ApplySetup(tpl);
  // The target is cast again rather than taken from tmpl_, and one without parameters is skipped
  // here, while LoadSetup refuses it with an error.
  auto* t = dynamic_cast<TInvBalPrnTmpl*>(tpl);
  if (t && t->Params)
    InvBalSavePages(*this, *t->Params);
}
