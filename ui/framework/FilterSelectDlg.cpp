/*
 * Shows the stored condition sets of one report group, lets the user delete some, and hands back
 * the key of the chosen one. ExecuteFilterSelectDlg calls Fill before the form is shown, so a
 * group without sets ends in an exception instead of an empty dialog. The list box is the only
 * state: keys travel with its items, and SelectedKey finds them again by row.
 */
#include "ui/framework/FilterSelectDlg.h"

#include "client/ui/MessageDlg.h"
#include "client/ui/OrvaCltApp.h"
#include "core/DataDef.h"
#include "platform/rtl/StringList.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/FrameworkForms.h"

namespace {
const char* const SNoStoredSets = "هيچ مجموعه شرايطي براي انتخاب وجود ندارد.";
const char* const SConfirmDeleteSet = "تاييد حذف مجموعه شرايط تحت مكاننما.";
}  // namespace

VIVUR_DEFINE_CLASS(TFilterSelectDlg, TForm, CreatableFactory<TFilterSelectDlg>(),
                   [](TClassBuilder<TFilterSelectDlg>& b) {
                     b.MemberField("pnl_Top", &TFilterSelectDlg::pnl_Top);
                     b.MemberField("lb_FilterDefs", &TFilterSelectDlg::lb_FilterDefs);
                     b.MemberField("btn_Delete", &TFilterSelectDlg::btn_Delete);
                     b.MemberField("btn_OK", &TFilterSelectDlg::btn_OK);
                     b.MemberField("btn_Cancel", &TFilterSelectDlg::btn_Cancel);
                     b.Method("btn_DeleteClick", &TFilterSelectDlg::btn_DeleteClick);
                     b.Method("lb_FilterDefsDblClick", &TFilterSelectDlg::lb_FilterDefsDblClick);
                   })

QStringList TFilterSelectDlg::DfmResources() const { return {FrameworkFormText("TFilterSelectDlg")}; }

void TFilterSelectDlg::Fill(int kind) {
  TStringList sets;
  OrvaCltApp()->ListFilterSets(kind, sets);
  if (sets.Count() == 0)
    throw Exception(QString::fromUtf8(SNoStoredSets));
  TStrings* items = lb_FilterDefs->Items();
  items->Clear();
  // The object beside each name must come along, because SelectedKey works from the list box's own
  // items.
  for (int i = 0; i < sets.Count(); ++i)
    items->AddObject(sets[i], sets.Objects(i));
  lb_FilterDefs->SetItemIndex(0);
}

int TFilterSelectDlg::SelectedKey() const {
  const int i = lb_FilterDefs->ItemIndex();
  if (i < 0 || i >= lb_FilterDefs->Count())
    return -1;
  return LookupKeyOf(lb_FilterDefs->Items(), i);
}

void TFilterSelectDlg::btn_DeleteClick(TObject*) {
  const int i = lb_FilterDefs->ItemIndex();
  if (i < 0)
    return;
  if (ShowMessageDlg(QString::fromUtf8(SConfirmDeleteSet), mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
    return;
  // The key is read while its row still exists. If the deletion raises, the row stays listed.
  OrvaCltApp()->DeleteFilterSet(SelectedKey());
  lb_FilterDefs->Items()->Delete(i);
  const int n = lb_FilterDefs->Count();
  if (n == 0) {
    SetModalResult(mrCancel);
    return;
  }
  // Selects the row that moved into the gap, or the new last one: deleting index 2 of three rows
  // leaves n = 2 and selects index 1.
  lb_FilterDefs->SetItemIndex(i < n ? i : n - 1);
}

void TFilterSelectDlg::lb_FilterDefsDblClick(TObject*) { SetModalResult(mrOk); }

bool ExecuteFilterSelectDlg(int kind, int& key) {
  TFilterSelectDlg* dlg = Create<TFilterSelectDlg>(nullptr);
  try {
    dlg->Fill(kind);
    // OK without a selected row counts as a cancel, and key keeps the caller's value.
    const bool ok = dlg->ShowModal() == mrOk && dlg->SelectedKey() != -1;
    if (ok)
      key = dlg->SelectedKey();
    dlg->Free();
    return ok;
  } catch (...) {
    dlg->Free();
    throw;
  }
}
