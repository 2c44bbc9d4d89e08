/*
 * Narrows the general inventory dialog to one batch: it works on the list's own dataset, takes its
 * form number from the caller or the settings, and cuts the toolbar down after the base class has
 * built it.
 */
#include "inventory/base/ui/InvBatchDlgFrame.h"

#include "client/ui/AccCltApp.h"
#include "inventory/base/ui/BatchParams.h"
#include "inventory/base/ui/InvBaseModules_p.h"
#include "platform/ui/ToolBar.h"

VIVUR_DEFINE_CLASS(TInvBatchDlgFrame, TInvDlgFrame, nullptr, [](TClassBuilder<TInvBatchDlgFrame>&) {})

TInvBatchDlgFrame::TInvBatchDlgFrame(TMasterCDSFrame* list, int dlgFormNum)
    : TInvDlgFrame(list, list->ZfdCDS,
                   dlgFormNum > 0 ? dlgFormNum : RequireInvApp().GetSettings()->GetFormDefNum(BatchDlgFormKind),
                   nullptr, nullptr, 3) {
  InitInvBaseForms();
}

QStringList TInvBatchDlgFrame::DfmResources() const {
  // Starts from the texts of TMstDlgFrame, not of the direct base TInvDlgFrame, and adds this
  // form's own.
  return TMstDlgFrame::DfmResources() << InvBaseFormText("TInvBatchDlgFrame");
}

void TInvBatchDlgFrame::DoCreate() {
  TInvDlgFrame::DoCreate();
  // A design instance keeps its whole toolbar.
  if (DesignInstance)
    return;
  FloatAsDialog();
  for (int i = 0; i < tb_Master->ButtonCount(); ++i) {
    TToolButton* b = tb_Master->Buttons(i);
    // Save stays too: without it a typed batch could not be kept (the
    // window's close gives the row up).
    b->SetVisible(b == btn_Insert || b == btn_Delete || b == btn_ApplyUpdates);
  }
  btn_Insert->SetHint(QString::fromUtf8(SBatchInsertHint));
  btn_Delete->SetHint(QString::fromUtf8(SBatchDeleteHint));
}
