/*
 * Edits a server's settings: the account it runs under and, when a parameter object is given, the
 * rules for idle users, the fetch time-out and repeated logins. LoadFrom copies the values into
 * the controls and must run before the dialog is shown; FormCloseQuery checks them on OK, and
 * SaveTo copies them back. Without parameters the dialog shrinks to its account page, and
 * hasParams_ carries that choice from loading to the closing check. The click handlers only enable
 * or disable the controls that depend on a choice.
 */
#include "admin/ui/ServerSpecDlg.h"

#include "admin/ServerService.h"
#include "admin/ui/AdminForms.h"
#include "admin/ui/SysInfDlg.h"
#include "client/OrvaUtils.h"
#include "client/ui/MessageDlg.h"
#include "client/ui/PickAccount.h"
#include "controls/ZfdBaseEdit.h"
#include "platform/os/Account.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/StdCtrls.h"

#include <pwd.h>

VIVUR_DEFINE_CLASS(TServerSpecDlg, TForm, CreatableFactory<TServerSpecDlg>(), [](TClassBuilder<TServerSpecDlg>& b) {
  using D = TServerSpecDlg;
  b.MemberField("PageCtrl", &D::PageCtrl);
  b.MemberField("ts_IdleUser", &D::ts_IdleUser);
  b.MemberField("ts_MultiLogin", &D::ts_MultiLogin);
  b.MemberField("ts_Account", &D::ts_Account);
  b.MemberField("lbl_IdleMessage", &D::lbl_IdleMessage);
  b.MemberField("lbl_IdleUserHours", &D::lbl_IdleUserHours);
  b.MemberField("lbl_TimeOut", &D::lbl_TimeOut);
  b.MemberField("cb_DisconnectIdleUsers", &D::cb_DisconnectIdleUsers);
  b.MemberField("cb_OwnersAllowedIdle", &D::cb_OwnersAllowedIdle);
  b.MemberField("cb_AUAInDBL", &D::cb_AUAInDBL);
  b.MemberField("edt_IdleUserHours", &D::edt_IdleUserHours);
  b.MemberField("edt_TimeOut", &D::edt_TimeOut);
  b.MemberField("rg_MultiLoginControl", &D::rg_MultiLoginControl);
  b.MemberField("rg_MultiLoginReject", &D::rg_MultiLoginReject);
  b.MemberField("cb_OwnersAllowedMultiLogin", &D::cb_OwnersAllowedMultiLogin);
  b.MemberField("lbl_Message", &D::lbl_Message);
  b.MemberField("lbl_NeedsRestart", &D::lbl_NeedsRestart);
  b.MemberField("lbl_UserName", &D::lbl_UserName);
  b.MemberField("gb_Account", &D::gb_Account);
  b.MemberField("rb_InteractiveUser", &D::rb_InteractiveUser);
  b.MemberField("rb_ThisUser", &D::rb_ThisUser);
  b.MemberField("edt_UserName", &D::edt_UserName);
  b.MemberField("btn_User", &D::btn_User);
  b.MemberField("btn_OK", &D::btn_OK);
  b.MemberField("btn_Cancel", &D::btn_Cancel);
  b.Method("FormCloseQuery", &D::FormCloseQuery);
  b.Method("cb_DisconnectIdleUsersClick", &D::cb_DisconnectIdleUsersClick);
  b.Method("rg_MultiLoginControlClick", &D::rg_MultiLoginControlClick);
  b.Method("rb_AccountClick", &D::rb_AccountClick);
  b.Method("btn_UserClick", &D::btn_UserClick);
})

QStringList TServerSpecDlg::DfmResources() const { return {AdminFormText("TServerSpecDlg")}; }

// An empty key gives null, which LoadFrom and SaveTo take to mean that only the account is edited.
// The caller owns the result.
std::unique_ptr<TServerParams> TServerSpecDlg::CreateParams(const QString& key) {
  if (key.isEmpty())
    return nullptr;
  return std::make_unique<TServerParams>(key);
}

void TServerSpecDlg::LoadFrom(const QString& account, TServerParams* params) {
  // An empty account and the service account's own name both select the first radio button. Any
  // other name selects the second and fills the edit.
  const bool own = account.isEmpty() || account == QLatin1String(ServiceAccountName);
  rb_ThisUser->SetChecked(!own);
  rb_InteractiveUser->SetChecked(own);
  edt_UserName->SetText(own ? QString() : account);
  updateAccountControls();
  // Must be set before the early return below, because FormCloseQuery relies on it to leave the
  // idle-user controls alone once their page is freed.
  hasParams_ = params != nullptr;
  if (!params) {
    // Only the account page.
    ts_IdleUser->Free();
    // Cleared so that the member does not point to the freed page.
    ts_IdleUser = nullptr;
    ts_MultiLogin->Free();
    ts_MultiLogin = nullptr;
    // With a single page left, its tab has nothing to switch between, so it is hidden and the page
    // is activated directly.
    ts_Account->SetTabVisible(false);
    PageCtrl->SetActivePage(ts_Account);
    return;
  }
  cb_DisconnectIdleUsers->SetChecked(params->DisconnectIdleUsers);
  edt_IdleUserHours->SetAsInteger(params->IdleUserHours);
  cb_OwnersAllowedIdle->SetChecked(params->OwnersAllowedIdle);
  edt_TimeOut->SetAsInteger(params->FetchTimeOut);
  cb_AUAInDBL->SetChecked(params->ApplyUserAccessInDBList);
  rg_MultiLoginControl->SetItemIndex(params->MultiLoginControl);
  rg_MultiLoginReject->SetItemIndex(params->MultiLoginReject);
  cb_OwnersAllowedMultiLogin->SetChecked(params->OwnersAllowedMultiLogin);
  // The handlers ignore their sender, so they are called directly to bring the dependent controls
  // in line with the values just loaded.
  cb_DisconnectIdleUsersClick(nullptr);
  rg_MultiLoginControlClick(nullptr);
}

// Pass null for params if LoadFrom was given null, since the pages for the other settings were
// freed then. The own account is written as ServiceAccountName, never as an empty string; LoadFrom
// recognizes both.
void TServerSpecDlg::SaveTo(QString& account, TServerParams* params) {
  account = rb_ThisUser->Checked() ? edt_UserName->GetText().trimmed() : QString::fromLatin1(ServiceAccountName);
  if (!params)
    return;
  params->DisconnectIdleUsers = cb_DisconnectIdleUsers->Checked();
  params->IdleUserHours = edt_IdleUserHours->GetAsInteger();
  params->OwnersAllowedIdle = cb_OwnersAllowedIdle->Checked();
  params->FetchTimeOut = edt_TimeOut->GetAsInteger();
  params->ApplyUserAccessInDBList = cb_AUAInDBL->Checked();
  // A radio group with nothing selected has index -1, which is stored as 0. The reject group below
  // is treated the same way.
  params->MultiLoginControl = qMax(0, rg_MultiLoginControl->ItemIndex());
  params->MultiLoginReject = qMax(0, rg_MultiLoginReject->ItemIndex());
  params->OwnersAllowedMultiLogin = cb_OwnersAllowedMultiLogin->Checked();
}

// Checks only when closing with OK, so Cancel works with incomplete input. The first failed check
// shows its message and keeps the dialog open; CanClose is otherwise left as the caller set it.
void TServerSpecDlg::FormCloseQuery(TObject*, bool& CanClose) {
  if (ModalResult() != mrOk)
    return;
  // hasParams_ has to be tested first, as it guards the control reads after it. Hours matter only
  // while disconnecting is switched on, so 0 is accepted when it is off.
  if (hasParams_ && cb_DisconnectIdleUsers->Checked() && edt_IdleUserHours->GetAsInteger() <= 0) {
    ShowMessageDlg(QString::fromUtf8(SIdleHoursMissing), mtError, MsgBtn(mbOK));
    // The field may be on a page that is not showing, so its page is brought to the front.
    PageCtrl->SetActivePage(ts_IdleUser);
    CanClose = false;
    return;
  }
  if (rb_ThisUser->Checked() && edt_UserName->GetText().trimmed().isEmpty()) {
    // The message reuses the label's caption as the field name, without its trailing colon:
    // "Name:" becomes "Name".
    QString field = lbl_UserName->Caption().trimmed();
    if (field.endsWith(QLatin1Char(':')))
      field.chop(1);
    ShowMessageDlg(FormatV(QString::fromUtf8(SNotSpecifiedFmt), field), mtError, MsgBtn(mbOK));
    CanClose = false;
  }
}

void TServerSpecDlg::cb_DisconnectIdleUsersClick(TObject*) {
  const bool on = cb_DisconnectIdleUsers->Checked();
  lbl_IdleUserHours->SetEnabled(on);
  edt_IdleUserHours->SetEnabled(on);
  cb_OwnersAllowedIdle->SetEnabled(on);
}

void TServerSpecDlg::rg_MultiLoginControlClick(TObject*) {
  // Index 0 and no selection (-1) both disable the two dependent controls. Their values are kept,
  // and SaveTo still stores them.
  const bool on = rg_MultiLoginControl->ItemIndex() > 0;
  rg_MultiLoginReject->SetEnabled(on);
  cb_OwnersAllowedMultiLogin->SetEnabled(on);
}

void TServerSpecDlg::rb_AccountClick(TObject*) { updateAccountControls(); }

// Shared by LoadFrom and the radio buttons' click. The typed user name survives a switch to the
// service account, but SaveTo reads it only while rb_ThisUser is checked.
void TServerSpecDlg::updateAccountControls() {
  const bool other = rb_ThisUser->Checked();
  lbl_UserName->SetEnabled(other);
  edt_UserName->SetEnabled(other);
  btn_User->SetEnabled(other);
}

void TServerSpecDlg::btn_UserClick(TObject*) {
  QString sidText;
  bool isGroup = false;
  if (!PickAccount(this, QString(), true, sidText, isGroup))
    return;
  quint32 uid = 0;
  // getpwuid is called only when the SID stands for a Unix user, and it returns null when no entry
  // is found. Its result lies in storage that a later call may overwrite, so the name is copied
  // into a QString at once.
  const passwd* pw = TSid::Parse(sidText).IsUnixUser(&uid) ? ::getpwuid(uid) : nullptr;
  edt_UserName->SetText(pw ? QString::fromLocal8Bit(pw->pw_name) : QStringLiteral("Unknown NT User Name"));
}
