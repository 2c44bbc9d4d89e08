/*
 * Lists the visible forms and brings the chosen one to the front. FillList builds the list box and
 * the Forms vector side by side, and ShowFormListDlg uses the selected row as an index into Forms.
 */
#include "ui/framework/FormListDlg.h"

#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/FrameworkForms.h"

VIVUR_DEFINE_CLASS(TFormListDlg, TForm, CreatableFactory<TFormListDlg>(), [](TClassBuilder<TFormListDlg>& b) {
  b.MemberField("lb_FormList", &TFormListDlg::lb_FormList);
  b.MemberField("btn_OK", &TFormListDlg::btn_OK);
  b.MemberField("btn_Cancel", &TFormListDlg::btn_Cancel);
  b.Method("lb_FormListDblClick", &TFormListDlg::lb_FormListDblClick);
})

QStringList TFormListDlg::DfmResources() const { return {FrameworkFormText("TFormListDlg")}; }

void TFormListDlg::FillList(TCustomForm* mainForm) {
  lb_FormList->Clear();
  Forms.clear();
  for (TCustomForm* f : Screen::Forms()) {
    if (f == this || !f->isVisible())
      continue;
    const QString caption = f == mainForm ? QString::fromUtf8(SMainWindowPrefix) + f->GetText() : f->GetText();
    lb_FormList->Items()->Add(caption);
    // Added in the same pass as the caption; skipping a form in only one of the two lists would
    // shift every later choice.
    Forms.push_back(f);
  }
  if (!Forms.empty())
    lb_FormList->SetItemIndex(int(Forms.size()) - 1);
}

void TFormListDlg::lb_FormListDblClick(TObject*) { SetModalResult(mrOk); }

void ShowFormListDlg(TCustomForm* mainForm) {
  auto* dlg = Create<TFormListDlg>(nullptr);
  // Frees the dialog on each way out, exceptions included.
  struct Guard {
    TFormListDlg* d;
    ~Guard() { d->Free(); }
  } guard{dlg};
  dlg->FillList(mainForm);
  if (dlg->ShowModal() != mrOk)
    return;
  // The first entry (the window the list came from) changes nothing.
  const int i = dlg->lb_FormList->ItemIndex();
  // This also covers -1, when no row is selected.
  if (i <= 0 || i >= int(dlg->Forms.size()))
    return;
  TCustomForm* chosen = dlg->Forms[i];
  chosen->Show();
  chosen->SetFocus();
}
