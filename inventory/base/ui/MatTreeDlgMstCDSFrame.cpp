#include "inventory/base/ui/MatTreeDlgMstCDSFrame.h"

#include "client/Settings.h"
#include "client/ui/AccCltApp.h"
#include "inventory/base/ui/InvBaseModules_p.h"
#include "inventory/base/ui/MatTreeFrame.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/DialogRun_p.h"

VIVUR_DEFINE_CLASS(TMatTreeDlgMstCDSFrame, TMatTreeBaseCDSFrame, nullptr, [](TClassBuilder<TMatTreeDlgMstCDSFrame>&) {})

namespace {

enum : int { FacMatNodeDlg = 432 };

}  // namespace

TMatTreeDlgMstCDSFrame::TMatTreeDlgMstCDSFrame(TMatTreeFrame* tree, TItemNode* node)
    : TMatTreeBaseCDSFrame(nullptr, RequireInvApp().GetSettings()->GetFormDefNum(MatTreeDlgFormKind)),
      tree_(tree),
      node_(node) {}

void TMatTreeDlgMstCDSFrame::DoCreate() {
  TMatTreeBaseCDSFrame::DoCreate();
  if (DesignInstance)
    return;
  for (TToolButton* b : {btn_GridEdit, btn_EditByDlg, btn_Refresh, btn_CancelUpdates, btn_Print})
    if (b)
      b->SetVisible(false);
  FloatAsDialog();
  // Made for the form definitions, it has no tree to open.
  if (tree_)
    ShowGroup(node_ ? node_ : tree_->RootNode());
}

void OpenMatNodeDlg(TMatTreeFrame* tree, bool addChild) {
  RequireInvApp().RequireRight(FacMatNodeDlg);
  TItemNode* selected = tree->SelectedNode();
  if (!selected)
    selected = tree->RootNode();
  TItemNode* group = selected;
  if (addChild) {
    if (selected->ChildDigitCount <= 0)
      Abort();
  } else if (selected->ItemKey > 0) {
    group = static_cast<TItemNode*>(selected->Parent());
  }
  auto* list = Create<TMatTreeDlgMstCDSFrame>(tree, group);
  TFreeOnExit<TMatTreeDlgMstCDSFrame> guard(list);
  if (addChild)
    list->btn_InsertClick(list->btn_Insert);
  else if (selected->ItemKey > 0)
    list->LocateItem(selected->ItemKey);
  list->ShowModalFrame();
}
