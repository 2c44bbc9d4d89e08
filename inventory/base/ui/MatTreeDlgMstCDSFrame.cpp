/*
 * Shows one group's goods grid as a floating dialog opened from the tree, with the toolbar's edit,
 * refresh, cancel and print buttons hidden; OpenMatNodeDlg checks the right, works out the group
 * and row, and runs the window.
 */
#include "inventory/base/ui/MatTreeDlgMstCDSFrame.h"

#include "client/Settings.h"
#include "client/ui/AccCltApp.h"
#include "inventory/base/ui/InvBaseModules_p.h"
#include "inventory/base/ui/MatTreeFrame.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/ToolBar.h"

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
  // A design instance stops after the base's creation, so it is neither floated nor given a group.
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
  // Gives both the group to show and the key of the row to start on.
  const TNodeWindowPlace place = NodeWindowPlace(tree, addChild);
  RunNodeWindow(Create<TMatTreeDlgMstCDSFrame>(tree, place.Group), addChild, place.LocateKey);
}
