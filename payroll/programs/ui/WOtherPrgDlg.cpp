/*
 * Runs two modal dialogs, each a combo box of programs or processes, that turn the caller's
 * current key into the one the user picks. The static functions create the form, fill the combo
 * from the lists behind WPrgsDD, show it, and write the caller's variables only after mrOk. A
 * combo item carries its key as the item's object, so the selected index is enough to find the key
 * again. The define buttons open the full list as a chooser and then rebuild the combo around the
 * key that came back.
 */
#include "payroll/programs/ui/WOtherPrgDlg.h"

#include "client/ui/MessageDlg.h"
#include "core/DataDef.h"
#include "payroll/programs/ui/WOtherPrgsCDSFrame.h"
#include "payroll/programs/ui/WPrgsDD_DM.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/Strings.h"

// Q_INIT_RESOURCE declares a global function, so this wrapper has to stay outside the anonymous
// namespace below.
static void initWPrgDlgResources() { Q_INIT_RESOURCE(wprgsforms); }

VIVUR_DEFINE_CLASS(TWOtherPrgDlg, TForm, CreatableFactory<TWOtherPrgDlg>(), [](TClassBuilder<TWOtherPrgDlg>& b) {
  using D = TWOtherPrgDlg;
  b.MemberField("lbl_Message", &D::lbl_Message);
  b.MemberField("lbl_Prg", &D::lbl_Prg);
  b.MemberField("cb_Prg", &D::cb_Prg);
  b.MemberField("btn_DefPrgs", &D::btn_DefPrgs);
  b.MemberField("btn_OK", &D::btn_OK);
  b.MemberField("btn_Cancel", &D::btn_Cancel);
  b.Method("btn_DefPrgsClick", &D::btn_DefPrgsClick);
})

VIVUR_DEFINE_CLASS(TWProcessDefSelDlg, TForm, CreatableFactory<TWProcessDefSelDlg>(),
                   [](TClassBuilder<TWProcessDefSelDlg>& b) {
                     using D = TWProcessDefSelDlg;
                     b.MemberField("lbl_RowCount", &D::lbl_RowCount);
                     b.MemberField("lbl_Fields", &D::lbl_Fields);
                     b.MemberField("lbl_Process", &D::lbl_Process);
                     b.MemberField("lbl_PreviewNote", &D::lbl_PreviewNote);
                     b.MemberField("cb_Process", &D::cb_Process);
                     b.MemberField("chk_Preview", &D::chk_Preview);
                     b.MemberField("btn_DefProcesses", &D::btn_DefProcesses);
                     b.MemberField("btn_OK", &D::btn_OK);
                     b.MemberField("btn_Cancel", &D::btn_Cancel);
                     b.Method("btn_DefProcessesClick", &D::btn_DefProcessesClick);
                     b.Method("FormCloseQuery", &D::FormCloseQuery);
                   })

namespace {

// No selection (a negative index) or an index past the end gives 0. The program dialog also stores
// 0 for its first item, while the process dialog refuses it on OK.
int wdlgSelectedKey(const TComboBox* cb) {
  const int i = cb->ItemIndex();
  return i >= 0 && i < cb->Items()->Count() ? LookupKeyOf(cb->Items(), i) : 0;
}

// Frees the form on each way out of the static functions: OK, cancel or an exception. Whatever is
// wanted from the dialog must be read before the guard's scope ends.
template <class Dlg>
struct WdlgFree {
  Dlg* d;
  ~WdlgFree() { d->Free(); }
};

}  // namespace

// ---- one of the other programs ----

QStringList TWOtherPrgDlg::DfmResources() const {
  initWPrgDlgResources();
  return {DfmResourceText(QStringLiteral(":/wprgsforms/TWOtherPrgDlg.dfm"))};
}

void TWOtherPrgDlg::FillPrograms(int key) {
  TStrings programs;
  WPrgsDD().FillOtherPrgList(&programs, key);
  TStrings* items = cb_Prg->Items();
  items->Clear();
  items->AddObject(QString::fromUtf8(SWNoOtherPrg), LookupKeyObject(0));
  // Item 0 is the entry for no program, so 0 also serves as "not found yet". With program keys 5,
  // 12 and 20 in an unsorted combo, key 12 ends on index 2 and key 99 stays on 0.
  int index = 0;
  for (int i = 0; i < programs.Count(); ++i) {
    const int at = items->AddObject(programs.Strings(i), programs.Objects(i));
    // A key no program has (a deleted one) stands on no program.
    if (key > 0 && index == 0 && LookupKeyOf(&programs, i) == key)
      index = at;
  }
  cb_Prg->SetItemIndex(index);
}

int TWOtherPrgDlg::SelectedKey() const { return wdlgSelectedKey(cb_Prg); }

void TWOtherPrgDlg::btn_DefPrgsClick(TObject*) {
  const int previous = SelectedKey();
  int key = previous, code = 0;
  // A cancelled chooser keeps the earlier key, but the combo is still refilled, because programs
  // may have been added or deleted while the list was open.
  if (!TWOtherPrgsCDSFrame::SelectProgram(key, code))
    key = previous;
  FillPrograms(key);
}

bool TWOtherPrgDlg::SelectOtherPrg(const QString& message, int& key) {
  auto* dlg = Create<TWOtherPrgDlg>(nullptr);
  WdlgFree<TWOtherPrgDlg> guard{dlg};
  dlg->lbl_Message->SetCaption(message);
  dlg->FillPrograms(key);
  if (dlg->ShowModal() != mrOk)
    return false;
  key = dlg->SelectedKey();
  return true;
}

// ---- the process a worksheet runs ----

QStringList TWProcessDefSelDlg::DfmResources() const {
  initWPrgDlgResources();
  return {DfmResourceText(QStringLiteral(":/wprgsforms/TWProcessDefSelDlg.dfm"))};
}

void TWProcessDefSelDlg::FillProcesses(int key) { WPrgsDD().FillProcessCombo(cb_Process, key); }

int TWProcessDefSelDlg::SelectedKey() const { return wdlgSelectedKey(cb_Process); }

void TWProcessDefSelDlg::btn_DefProcessesClick(TObject*) {
  const int previous = SelectedKey();
  int key = previous, code = 0;
  if (!TWProcessDefCDSFrame::SelectProcess(key, code))
    key = previous;
  FillProcesses(key);
}

// Refuses only an OK without a process; cancel closes with nothing selected. SelectProcessToRun
// relies on this when it takes the item's text by ItemIndex without a range check.
void TWProcessDefSelDlg::FormCloseQuery(TObject*, bool& CanClose) {
  if (ModalResult() == mrOk && SelectedKey() <= 0) {
    ShowMessageDlg(QString::fromUtf8(SWNoProcessSelected), mtError, MsgBtn(mbOK));
    CanClose = false;
  }
}

bool TWProcessDefSelDlg::SelectProcessToRun(int rowCount, const QString& editableFields, bool& preview, QString& name,
                                            int& key) {
  auto* dlg = Create<TWProcessDefSelDlg>(nullptr);
  WdlgFree<TWProcessDefSelDlg> guard{dlg};
  dlg->lbl_RowCount->SetCaption(QString::fromUtf8("درخواست اجراي پردازه اضافي براي %1 سطر").arg(rowCount));
  dlg->lbl_Fields->SetCaption(
      QString::fromUtf8("با توجه به ماهيت کاربرگ، فقط %1 توسط پردازه اضافي قابل اصلاح ميباشند.").arg(editableFields));
  dlg->chk_Preview->SetChecked(preview);
  dlg->FillProcesses(key);
  if (dlg->ShowModal() != mrOk)
    return false;
  // The key, name and preview are set only past the mrOk test, so a cancel leaves the caller's
  // values as they were.
  key = dlg->SelectedKey();
  name = dlg->cb_Process->Items()->Strings(dlg->cb_Process->ItemIndex());
  preview = dlg->chk_Preview->Checked();
  return true;
}
