/*
 * Gives the account and detail tree screens a recursive flag setter for tree nodes and the dialog
 * for the list's current row. The dialog is built on the list's own dataset, so an edit made here
 * is the list's edit and closing has to settle it. Until setUpDialog has created the extra button,
 * its shortcut goes to the base frame like any other key.
 */
#include "accounting/accounts/ui/TreeScreenParts.h"

#include "accounting/accounts/ui/AccountsModules_p.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/MessageDlg.h"
#include "controls/ZfdContainers.h"
#include "core/ui/DynamicCDS.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/BaseTreeFrame.h"
#include "ui/framework/ParentForm.h"
#include "ui/framework/WaitForm.h"

VIVUR_DEFINE_CLASS(TTreeListDlgFrame, TMstDlgFrame, nullptr, [](TClassBuilder<TTreeListDlgFrame>&) {})

void SetSubtreeDeptFree(TItemNode* node, bool deptFree) {
  node->DeptFree = deptFree;
  for (int i = 0; i < node->Count(); ++i)
    SetSubtreeDeptFree(static_cast<TItemNode*>(node->Item(i)), deptFree);
}

// ---- the dialog frame ----

TTreeListDlgFrame::TTreeListDlgFrame(TMasterCDSFrame* list, int formKind)
    : TMstDlgFrame(list, list->ZfdCDS, RequireAccApp().GetSettings()->GetFormDefNum(formKind), nullptr, nullptr, 3) {}

void TTreeListDlgFrame::setUpDialog(const QString& extraHint, int extraImage,
                                    const std::function<void(TObject*)>& extraClick) {
  const bool fullUse = RequireAccApp().HasAnyFullSW();
  btn_Insert->SetEnabled(fullUse);
  btn_Delete->SetEnabled(fullUse);
  extra_ = Create<TToolButton>(this);
  extra_->SetHint(extraHint);
  extra_->SetImageIndex(extraImage);
  extra_->SetParent(tb_Master);
  extra_->OnClick = extraClick;
  if (FloatFormSpec)
    FloatAsDialog();
}

void TTreeListDlgFrame::FrameKeyDown(quint16& key, TShiftState shift) {
  // The key is swallowed only when the click is reported as done; otherwise the base frame still
  // gets it.
  if ((shift & (1u << ssCtrl)) && !(shift & ((1u << ssShift) | (1u << ssAlt))) && key == 'R' && extra_ &&
      ClickBarButton(tb_Master, extra_)) {
    key = 0;
    return;
  }
  TMstDlgFrame::FrameKeyDown(key, shift);
}

bool TTreeListDlgFrame::CanClose() {
  TOrvaCDS* ds = GetMstCDS();
  if ((GetHostFormState() & (1u << fsModal)) && ds &&
      (ds->State() == TDataSetState::dsEdit || ds->State() == TDataSetState::dsInsert)) {
    // Settled before the base check runs, so that check finds a cancelled row already gone.
    if (GetModalResult() == mrCancel) {
      ds->Cancel();
      if (ds->AutoApply)
        ds->CancelUpdates();
    } else {
      // Left untouched, the row is dropped rather than saved.
      ds->UpdateRecord();
      // UpdateRecord has just moved text still held by the edit controls into the row, so Modified
      // counts that text too.
      if (!ds->Modified())
        ds->Cancel();
    }
  }
  return TMstDlgFrame::CanClose();
}
