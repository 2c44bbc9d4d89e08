/*
 * Shows a modal warning listing the users at work and tells the caller whether Yes was chosen.
 */
#include "admin/ui/UserListDlg.h"

#include "admin/ui/AdminForms.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/Strings.h"

VIVUR_DEFINE_CLASS(TUserListDlg, TForm, CreatableFactory<TUserListDlg>(), [](TClassBuilder<TUserListDlg>& b) {
  b.MemberField("lbl_Message", &TUserListDlg::lbl_Message);
  b.MemberField("mem_UserList", &TUserListDlg::mem_UserList);
  b.MemberField("btn_Yes", &TUserListDlg::btn_Yes);
  b.MemberField("btn_No", &TUserListDlg::btn_No);
})

QStringList TUserListDlg::DfmResources() const { return {AdminFormText("TUserListDlg")}; }

bool TUserListDlg::Execute(const QString& names, const QString& operationCaption) {
  auto* dlg = Create<TUserListDlg>(nullptr);
  // The guard frees the dialog on return and also when a call below throws.
  struct Free {
    TUserListDlg* d;
    ~Free() { d->Free(); }
  } free{dlg};
  dlg->lbl_Message->SetCaption(FormatV(QString::fromUtf8(SUserListWarning), operationCaption));
  QString lines = names;
  // Each carriage return becomes a line break, and trimming drops the empty line that the last one
  // would leave.
  lines.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  dlg->mem_UserList->Lines()->SetText(lines.trimmed());
  return dlg->ShowModal() == mrYes;
}
