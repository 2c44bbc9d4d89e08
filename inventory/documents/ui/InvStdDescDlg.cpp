/*
 * Runs a modal editor for one line's description, offering the current text and the rules' texts
 * ahead of the standard ones.
 */
#include "inventory/documents/ui/InvStdDescDlg.h"

#include "platform/rtl/Finally.h"
#include "platform/rtl/StringList.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"

VIVUR_DEFINE_CLASS(TInvStdDescDlg, TStdDescDlg, CreatableFactory<TInvStdDescDlg>(),
                   [](TClassBuilder<TInvStdDescDlg>&) {})

void TInvStdDescDlg::AfterConstruction() {
  TStdDescDlg::AfterConstruction();
  SetCaption(QString::fromUtf8(SInvStdDescCaption));
  lbl_StdDesc->SetCaption(QString::fromUtf8(SInvStdDescListCaption));
  lbl_OtherLinesDesc->SetVisible(false);
  lb_OtherLinesDesc->SetVisible(false);
  btn_OtherLinesDesc->SetVisible(false);
}

bool TInvStdDescDlg::Execute(TClientDataSet* lines, const TStringList& ruleDescs, QString& desc) {
  auto* dlg = Create<TInvStdDescDlg>(nullptr);
  Finally freeDlg{[dlg] { dlg->Free(); }};
  dlg->Lines = lines;
  dlg->AddDesc(desc);
  for (int i = 0; i < ruleDescs.Count(); ++i)
    dlg->AddDesc(ruleDescs[i]);
  dlg->LoadDescs();
  dlg->edt_Desc->SetText(desc);
  // The caller's desc is assigned only after OK, so a cancelled dialog leaves it as it was;
  // freeDlg frees the dialog on both returns.
  if (dlg->ShowModal() != mrOk)
    return false;
  desc = dlg->edt_Desc->GetText();
  return true;
}
