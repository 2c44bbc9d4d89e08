/*
 * Keeps a report dialog open until its entries pass the descendant's check. FormCloseQuery runs
 * CheckParams through RunDialogCheck, which turns exceptions into a refusal and can serve other
 * dialogs too.
 */
#include "ui/framework/ReportDlg.h"

#include "client/ui/MessageDlg.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/FrameworkForms.h"

VIVUR_DEFINE_CLASS(TReportDlg, TForm, nullptr, [](TClassBuilder<TReportDlg>& b) {
  b.MemberField("btn_OK", &TReportDlg::btn_OK);
  b.MemberField("btn_Cancel", &TReportDlg::btn_Cancel);
  b.Method("FormCloseQuery", &TReportDlg::FormCloseQuery);
})

QStringList TReportDlg::DfmResources() const { return {FrameworkFormText("TReportDlg")}; }

void TReportDlg::FormCloseQuery(TObject*, bool& CanClose) {
  // Cancel skips the check, so bad entries never prevent leaving the dialog.
  if (ModalResult() == mrOk) CanClose = RunDialogCheck([this] { CheckParams(); });
}

bool RunDialogCheck(const std::function<void()>& check) {
  // EAbort has to be caught before its base Exception, or a silent abort would show a message box.
  try {
    check();
    return true;
  } catch (const EAbort&) {
    return false;
  } catch (const Exception& e) {
    ShowMessageDlg(e.message(), mtError, MsgBtn(mbOK));
    return false;
  }
}
