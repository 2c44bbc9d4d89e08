/*
 * Leaves the printer work to the embedded setup frame and puts a dialog around it. The caller
 * loads the settings from a print target before showing the dialog and applies them after any
 * result but cancel. The check runs between the two, as the dialog closes, through the virtual
 * CheckSetup, so a descendant's override takes part in it.
 */
#include "ui/framework/ZpdPrintDlg.h"

#include "client/ui/MessageDlg.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/FrameworkForms.h"
#include "ui/framework/PrinterSetupFrame.h"
#include "ui/framework/ReportDlg.h"

VIVUR_DEFINE_CLASS(TZpdPrintDlg, TForm, CreatableFactory<TZpdPrintDlg>(), [](TClassBuilder<TZpdPrintDlg>& b) {
  b.MemberField("PageCtrl", &TZpdPrintDlg::PageCtrl);
  b.MemberField("ts_PrintSetup", &TZpdPrintDlg::ts_PrintSetup);
  b.MemberField("PrnSetupFrame", &TZpdPrintDlg::PrnSetupFrame);
  b.MemberField("btn_Print", &TZpdPrintDlg::btn_Print);
  b.MemberField("btn_BGPrint", &TZpdPrintDlg::btn_BGPrint);
  b.MemberField("btn_Preview", &TZpdPrintDlg::btn_Preview);
  b.MemberField("btn_Cancel", &TZpdPrintDlg::btn_Cancel);
  b.Method("FormCloseQuery", &TZpdPrintDlg::FormCloseQuery);
})

QStringList TZpdPrintDlg::DfmResources() const {
  // The setup frame's class is read from the dialog's text.
  RegisterClass(TPrinterSetupFrame::StaticClassInfo());
  return {FrameworkFormText("TZpdPrintDlg")};
}

void TZpdPrintDlg::Loaded() {
  TForm::Loaded();
  if (PrnSetupFrame && PrnSetupFrame->cb_Printers) SetActiveControl(PrnSetupFrame->cb_Printers);
}

void TZpdPrintDlg::CheckSetup() { PrnSetupFrame->CheckSetup(); }

void TZpdPrintDlg::LoadSetup(TComponent*, IZpdPrintTarget* tpl) {
  PrnSetupFrame->LoadSetup(tpl->TargetReport(), tpl->TargetKind(), tpl->TargetMDNum());
  // With no printer installed only the two print buttons are disabled; preview is left as it was.
  if (!PrnSetupFrame->HasPrinter) {
    ShowMessageDlg(QString::fromUtf8(SNoPrinterInstalled), mtInformation, MsgBtn(mbOK));
    btn_Print->SetEnabled(false);
    btn_BGPrint->SetEnabled(false);
  }
}

void TZpdPrintDlg::ApplySetup(IZpdPrintTarget* tpl) {
  int number = 0;
  PrnSetupFrame->ApplySetup(tpl->TargetReport(), number);
  // A number still at 0 leaves the target's own number unchanged.
  if (number > 0) tpl->SetMDNum(number);
}

void TZpdPrintDlg::SetExcelMode() {
  // Undoes the disabling LoadSetup does when there is no printer, so this has to run after
  // LoadSetup.
  btn_Print->SetEnabled(true);
  btn_Print->SetCaption(QStringLiteral("صدور"));
  btn_BGPrint->SetEnabled(false);
  btn_Preview->SetEnabled(false);
  SetCaption(GetText() + QString::fromUtf8(SExcelModeSuffix));
  ts_PrintSetup->SetTabVisible(false);
}

void TZpdPrintDlg::FormCloseQuery(TObject*, bool& CanClose) {
  // Cancel skips the check, so unacceptable settings cannot keep the user in the dialog.
  if (ModalResult() != mrCancel) CanClose = RunDialogCheck([this] { CheckSetup(); });
}
