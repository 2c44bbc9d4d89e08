/*
 * Asks for the part of a database name that follows a fixed prefix, and hands it back to the
 * caller only when the user confirms with OK. The static functions create a dialog, fill it, run
 * it modally and free it on the way out. While it runs, each dialog's OK handler passes the
 * trimmed text through one common check and sets the modal result only if the check succeeds. The
 * caller's strings therefore stay unchanged on Cancel, and on OK receive the same trimmed text
 * that was checked.
 */
#include "admin/ui/DBNameDlgs.h"

#include "admin/ui/AdminForms.h"
#include "client/ui/MessageDlg.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/StdCtrls.h"

VIVUR_DEFINE_CLASS(TAttachDBDlg, TForm, CreatableFactory<TAttachDBDlg>(), [](TClassBuilder<TAttachDBDlg>& b) {
  b.MemberField("lbl_Message", &TAttachDBDlg::lbl_Message);
  b.MemberField("lbl_DBName", &TAttachDBDlg::lbl_DBName);
  b.MemberField("lbl_AppPrefix", &TAttachDBDlg::lbl_AppPrefix);
  b.MemberField("lbl_FileName", &TAttachDBDlg::lbl_FileName);
  b.MemberField("edt_DBName", &TAttachDBDlg::edt_DBName);
  b.MemberField("btn_OK", &TAttachDBDlg::btn_OK);
  b.MemberField("btn_Cancel", &TAttachDBDlg::btn_Cancel);
  b.MemberField("cb_Detached", &TAttachDBDlg::cb_Detached);
  b.Method("edt_DBNameChange", &TAttachDBDlg::edt_DBNameChange);
  b.Method("btn_OKClick", &TAttachDBDlg::btn_OKClick);
})

VIVUR_DEFINE_CLASS(TChangeDBNameDlg, TForm, CreatableFactory<TChangeDBNameDlg>(),
                   [](TClassBuilder<TChangeDBNameDlg>& b) {
                     b.MemberField("lbl_Message", &TChangeDBNameDlg::lbl_Message);
                     b.MemberField("lbl_DBName", &TChangeDBNameDlg::lbl_DBName);
                     b.MemberField("lbl_AppPrefix", &TChangeDBNameDlg::lbl_AppPrefix);
                     b.MemberField("edt_DBName", &TChangeDBNameDlg::edt_DBName);
                     b.MemberField("btn_OK", &TChangeDBNameDlg::btn_OK);
                     b.MemberField("btn_Cancel", &TChangeDBNameDlg::btn_Cancel);
                     b.Method("btn_OKClick", &TChangeDBNameDlg::btn_OKClick);
                   })

namespace {

// Frees the dialog on every return path of the static functions. Results must be copied out of the
// controls before the return, since the dialog is gone once the function has left.
template <typename D>
struct Freeing {
  D* d;
  ~Freeing() { d->Free(); }
};

}  // namespace

// Compares code units against ASCII ranges, so Persian letters and digits fail as well: "Main_1"
// passes, while "Main 1" fails at the space. An empty name passes because the loop never runs;
// CheckDBNamePart tests for that case first.
bool IsSQLName(const QString& name) {
  for (QChar c : name) {
    const char16_t u = c.unicode();
    const bool ok = (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '_' || u == '$';
    if (!ok)
      return false;
  }
  return true;
}

bool CheckDBNamePart(const QString& part) {
  if (part.isEmpty()) {
    ShowMessageDlg(QStringLiteral("\"%1\"").arg(u(SDBNameCaption)) + u(SDBNameNotSet), mtError, MsgBtn(mbOK));
    return false;
  }
  if (!IsSQLName(part)) {
    ShowMessageDlg(u(SDBNameNotSQL), mtError, MsgBtn(mbOK));
    return false;
  }
  // Asked last, so the question appears only for a part that is otherwise acceptable. Any answer
  // but Yes refuses the name.
  if (part.contains(QLatin1Char('$')) &&
      ShowMessageDlg(u(SDBNameHiddenQuestion), mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
    return false;
  return true;
}

QStringList TAttachDBDlg::DfmResources() const { return {AdminFormText("TAttachDBDlg")}; }

// Joins directory, prefix, typed text and extension without adding a separator, so DataDir has to
// end with one: "/data/", "AB_" and "Main" give "/data/AB_Main.db". Does nothing when FollowName
// is false, which keeps the chosen file's name on the label.
void TAttachDBDlg::edt_DBNameChange(TObject*) {
  if (FollowName)
    lbl_FileName->SetCaption(
        FormatV(u(SSelectedFileName), DataDir + Prefix + edt_DBName->GetText() + QStringLiteral(".db")));
}

void TAttachDBDlg::btn_OKClick(TObject*) {
  if (CheckDBNamePart(edt_DBName->GetText().trimmed()))
    SetModalResult(mrOk);
}

bool TAttachDBDlg::Execute(const QString& prefix, const QString& fileName, QString& namePart, const QString& dataDir) {
  auto* dlg = Create<TAttachDBDlg>(nullptr);
  Freeing<TAttachDBDlg> free{dlg};
  dlg->Prefix = prefix;
  dlg->DataDir = dataDir;
  dlg->FollowName = fileName.isEmpty();
  dlg->lbl_AppPrefix->SetCaption(prefix);
  dlg->edt_DBName->SetText(namePart);
  // The handler is attached only further down, so the label gets its first text here. Prefix,
  // DataDir and the edit's text must already be set, because the handler reads all of them.
  if (dlg->FollowName)
    dlg->edt_DBNameChange(dlg);
  else
    dlg->lbl_FileName->SetCaption(FormatV(u(SSelectedFileName), fileName));
  dlg->edt_DBName->OnChange = [dlg](TObject* s) { dlg->edt_DBNameChange(s); };
  if (dlg->ShowModal() != mrOk)
    return false;
  namePart = dlg->edt_DBName->GetText().trimmed();
  return true;
}

bool TAttachDBDlg::ExecuteDetached(const QString& prefix, const QStringList& detached, QString& chosen,
                                   QString& namePart) {
  auto* dlg = Create<TAttachDBDlg>(nullptr);
  Freeing<TAttachDBDlg> free{dlg};
  dlg->Prefix = prefix;
  dlg->lbl_AppPrefix->SetCaption(prefix);
  dlg->lbl_FileName->SetVisible(false);
  dlg->cb_Detached->SetVisible(true);
  for (const QString& name : detached)
    dlg->cb_Detached->Items()->Add(name);
  // Strips the prefix regardless of case: with prefix "AB_", "ab_Main" proposes "Main". A database
  // without the prefix proposes an empty part, which the OK check refuses until the user types
  // one.
  const auto propose = [dlg, prefix] {
    const QString name = dlg->cb_Detached->GetText();
    dlg->edt_DBName->SetText(name.startsWith(prefix, Qt::CaseInsensitive) ? name.mid(prefix.size()) : QString());
  };
  dlg->cb_Detached->OnChange = [propose](TObject*) { propose(); };
  dlg->cb_Detached->SetItemIndex(detached.isEmpty() ? -1 : 0);
  // Fills the edit for the preselected first entry without relying on the index change to fire
  // OnChange.
  propose();
  // With an empty list the index stays at -1, so even OK returns false and neither output is
  // touched.
  if (dlg->ShowModal() != mrOk || dlg->cb_Detached->ItemIndex() < 0)
    return false;
  chosen = dlg->cb_Detached->GetText();
  namePart = dlg->edt_DBName->GetText().trimmed();
  return true;
}

QStringList TChangeDBNameDlg::DfmResources() const { return {AdminFormText("TChangeDBNameDlg")}; }

void TChangeDBNameDlg::btn_OKClick(TObject*) {
  if (CheckDBNamePart(edt_DBName->GetText().trimmed()))
    SetModalResult(mrOk);
}

// namePart goes in as the old name, shown in the message and offered for editing, and comes out as
// the new one. OK without an edit also returns true, so true does not mean that the name differs.
bool TChangeDBNameDlg::Execute(const QString& prefix, QString& namePart) {
  auto* dlg = Create<TChangeDBNameDlg>(nullptr);
  Freeing<TChangeDBNameDlg> free{dlg};
  dlg->lbl_Message->SetCaption(FormatV(u(SOldDBName), namePart));
  dlg->lbl_AppPrefix->SetCaption(prefix);
  dlg->edt_DBName->SetText(namePart);
  if (dlg->ShowModal() != mrOk)
    return false;
  namePart = dlg->edt_DBName->GetText().trimmed();
  return true;
}
