/*
 * Asks for search and replacement texts with their options and hands them back; it replaces
 * nothing itself. Both public functions go through executeReplace and differ in the reading
 * direction of the two edits. InitReplaceDlg copies the options into the controls, FormCloseQuery
 * refuses equal texts on OK, and ReadReplaceDlg makes a new option set from the controls.
 */
#include "ui/framework/ReplaceDlg.h"

#include "client/ui/ControlRoutines.h"
#include "client/ui/MessageDlg.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/FrameworkForms.h"

VIVUR_DEFINE_CLASS(TReplaceDlg, TForm, CreatableFactory<TReplaceDlg>(), [](TClassBuilder<TReplaceDlg>& b) {
  b.MemberField("lbl_Srch", &TReplaceDlg::lbl_Srch);
  b.MemberField("lbl_Replace", &TReplaceDlg::lbl_Replace);
  b.MemberField("edt_Srch", &TReplaceDlg::edt_Srch);
  b.MemberField("edt_Replace", &TReplaceDlg::edt_Replace);
  b.MemberField("rg_SearchScope", &TReplaceDlg::rg_SearchScope);
  b.MemberField("rg_SearchKind", &TReplaceDlg::rg_SearchKind);
  b.MemberField("rg_All", &TReplaceDlg::rg_All);
  b.MemberField("cb_Confirm", &TReplaceDlg::cb_Confirm);
  b.MemberField("btn_OK", &TReplaceDlg::btn_OK);
  b.MemberField("btn_Cancel", &TReplaceDlg::btn_Cancel);
  b.Method("FormCloseQuery", &TReplaceDlg::FormCloseQuery);
})

QStringList TReplaceDlg::DfmResources() const { return {FrameworkFormText("TReplaceDlg")}; }

// Scope and SearchKind are used directly as radio item indexes, so the items in the form text must
// keep the order of the TReplaceScope values and of the search kinds.
void TReplaceDlg::InitReplaceDlg(const TReplaceOptions& options, int markedCount) {
  edt_Srch->SetText(options.SearchText);
  edt_Replace->SetText(options.ReplaceText);
  const bool hasMarked = markedCount > 0;
  // The caption of the marked rows item is rewritten on each call: with 3 marked rows it shows the
  // count 3, with none it uses the text without a number.
  rg_SearchScope->Items()->SetString(rsMarkedRows, hasMarked
                                                 ? QString::fromUtf8(SSearchMarkedRowsCount).replace(
                                                       QLatin1String("%d"), QString::number(markedCount))
                                                 : QString::fromUtf8(SSearchMarkedRows));
  EnableRadioGroupItem(rg_SearchScope, rsMarkedRows, hasMarked);
  int scope = options.Scope;
  // Options kept from an earlier search may still ask for marked rows when none are marked now.
  // Falling back to all rows avoids selecting the item just disabled.
  if (scope == rsMarkedRows && !hasMarked)
    scope = rsAllRows;
  rg_SearchScope->SetItemIndex(scope);
  rg_SearchKind->SetItemIndex(options.SearchKind);
  // Item 0 stands for all occurrences and item 1 for the other choice; ReadReplaceDlg relies on
  // the same order.
  rg_All->SetItemIndex(options.AllOccurrences ? 0 : 1);
  cb_Confirm->SetChecked(options.Confirm);
}

TReplaceOptions TReplaceDlg::ReadReplaceDlg() const {
  TReplaceOptions o;
  o.SearchText = edt_Srch->GetText();
  o.ReplaceText = edt_Replace->GetText();
  o.Scope = rg_SearchScope->ItemIndex();
  o.SearchKind = rg_SearchKind->ItemIndex();
  o.Confirm = cb_Confirm->Checked();
  o.AllOccurrences = rg_All->ItemIndex() == 0;
  return o;
}

void TReplaceDlg::FormCloseQuery(TObject*, bool& CanClose) {
  // The comparison is case-sensitive, so a replacement that changes just the case of letters
  // passes. Two empty edits count as equal and are refused. Cancel is not checked.
  if (ModalResult() == mrOk && edt_Srch->GetText() == edt_Replace->GetText()) {
    ShowMessageDlg(QString::fromUtf8(SReplaceTextsEqual), mtError, MsgBtn(mbOK));
    CanClose = false;
  }
}

namespace {

bool executeReplace(TReplaceOptions& options, const QString& caption, int markedCount, bool leftToRight) {
  auto* dlg = Create<TReplaceDlg>(nullptr);
  // The guard frees the form on every way out, including Cancel and an exception from the calls
  // below.
  struct Guard {
    TReplaceDlg* d;
    ~Guard() { d->Free(); }
  } guard{dlg};
  if (leftToRight)
    for (TEdit* e : {dlg->edt_Srch, dlg->edt_Replace}) {
      // The edits stop following the parent's direction, so the one set next is their own.
      e->SetParentBiDiMode(false);
      e->SetBiDiMode(bdLeftToRight);
    }
  if (!caption.isEmpty())
    dlg->SetCaption(caption);
  dlg->InitReplaceDlg(options, markedCount);
  if (dlg->ShowModal() != mrOk)
    return false;
  // Reached after OK alone, so a cancelled dialog leaves the caller's options untouched.
  options = dlg->ReadReplaceDlg();
  return true;
}

}  // namespace

bool ExecuteReplaceDlg(TReplaceOptions& options, const QString& caption, int markedCount) {
  return executeReplace(options, caption, markedCount, false);
}

bool ExecuteReplaceDlgLTR(TReplaceOptions& options, const QString& caption, int markedCount) {
  return executeReplace(options, caption, markedCount, true);
}
