/*
 * Builds two modal dialogs and runs them through one routine, eldRun, which fills the edits,
 * guards the OK button and hands the texts back. The static EditLogDesc and EditMergeDesc create a
 * dialog, call eldRun and free it again. The merge dialog inherits the edits and moves them down
 * by overriding fieldsTop.
 */
#include "payroll/logs/ui/WEditLogDescDlg.h"

#include "client/ui/MessageDlg.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/DialogBuild.h"

VIVUR_DEFINE_CLASS(TWEditLogDescDlg, TForm, CreatableFactory<TWEditLogDescDlg>(),
                   [](TClassBuilder<TWEditLogDescDlg>&) {})
VIVUR_DEFINE_CLASS(TWMergeLogsDlg, TWEditLogDescDlg, CreatableFactory<TWMergeLogsDlg>(),
                   [](TClassBuilder<TWMergeLogsDlg>&) {})

namespace {

constexpr int kEldWidth = 460;

// OK with an empty description stays open with the message.
void eldRun(TWEditLogDescDlg* dlg, const QString& caption, QString& desc, QString& odesc, bool& ok) {
  dlg->SetText(caption);
  dlg->edt_Desc->SetText(desc);
  dlg->edt_ODesc->SetText(odesc);
  // The test sits in the close query because OK has already set the modal result by then; refusing
  // here keeps the window open. Cancel passes with any text.
  dlg->OnCloseQuery = [dlg](TObject*, bool& canClose) {
    if (dlg->ModalResult() == mrOk && dlg->edt_Desc->GetText().trimmed().isEmpty()) {
      ShowMessageDlg(QString::fromUtf8(SWLogDescMissing), mtError, MsgBtn(mbOK));
      canClose = false;
    }
  };
  ok = dlg->ShowModal() == mrOk;
  // The caller's strings change on OK alone, and then without outer blanks.
  if (ok) {
    desc = dlg->edt_Desc->GetText().trimmed();
    odesc = dlg->edt_ODesc->GetText().trimmed();
  }
}

}  // namespace

void TWEditLogDescDlg::AfterConstruction() {
  TForm::AfterConstruction();
  // fieldsTop is virtual and is called here, not in the constructor, so that the derived value 100
  // is used for a merge dialog.
  const int top = fieldsTop();
  SetDialogFrame(this, kEldWidth, top + 120);
  lbl_Desc = PlaceCaptioned<TLabel>(this, this, "lbl_Desc", "شرح", kEldWidth - 120, top + 2, 110);
  edt_Desc = PlaceControl<TEdit>(this, this, "edt_Desc", 10, top, kEldWidth - 140, 24);
  edt_Desc->SetMaxLength(255);
  lbl_ODesc = PlaceCaptioned<TLabel>(this, this, "lbl_ODesc", "شرح (لاتين) ديگر", kEldWidth - 120, top + 38, 110);
  edt_ODesc = PlaceControl<TEdit>(this, this, "edt_ODesc", 10, top + 36, kEldWidth - 140, 24);
  edt_ODesc->SetMaxLength(255);
  edt_ODesc->SetBiDiMode(bdLeftToRight);
  AddOkCancel(this, kEldWidth, top + 120, btn_OK, btn_Cancel);
}

bool TWEditLogDescDlg::EditLogDesc(const QString& caption, QString& desc, QString& odesc) {
  auto* dlg = Create<TWEditLogDescDlg>(nullptr);
  // The guard frees the dialog even when ShowModal throws.
  struct Guard {
    TForm* f;
    ~Guard() { f->Free(); }
  } guard{dlg};
  bool ok = false;
  eldRun(dlg, caption, desc, odesc, ok);
  return ok;
}

void TWMergeLogsDlg::AfterConstruction() {
  TWEditLogDescDlg::AfterConstruction();
  msg_Count = PlaceControl<TLabel>(this, this, "msg_Count", 10, 10, kEldWidth - 20, 20);
  // The second note ends at 34 + 60 = 94, just above the fields at 100.
  msg_Source = PlaceControl<TLabel>(this, this, "msg_Source", 10, 34, kEldWidth - 20, 60);
  msg_Source->SetWordWrap(true);
}

bool TWMergeLogsDlg::EditMergeDesc(const QString& caption, const QString& word, int count, QString& desc,
                                   QString& odesc) {
  auto* dlg = Create<TWMergeLogsDlg>(nullptr);
  struct Guard {
    TForm* f;
    ~Guard() { f->Free(); }
  } guard{dlg};
  dlg->msg_Count->SetCaption(Format(QString::fromUtf8(SWMergeLogsCount), {count}));
  dlg->msg_Source->SetCaption(FormatV(QString::fromUtf8(SWMergeLogsSource), word));
  // Whatever the caller passed in is lost here, even if the user then cancels.
  desc.clear();
  odesc.clear();
  bool ok = false;
  eldRun(dlg, caption, desc, odesc, ok);
  return ok;
}
