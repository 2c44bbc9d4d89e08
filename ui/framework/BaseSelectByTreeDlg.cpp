/*
 * Runs a pick-one dialog around the tree frame that TreeFrame() supplies, and copes with a null
 * frame throughout. Showing the form puts the focus in the tree, and a typed code moves the tree's
 * selection through JumpToCode. Closing with mrOk passes through FormCloseQuery, where
 * ReadSelection copies the selected node into ResultKey and ResultCode before the close is
 * allowed.
 */
#include "ui/framework/BaseSelectByTreeDlg.h"

#include "client/ui/MessageDlg.h"
#include "controls/ZfdBaseEdit.h"
#include "controls/ZfdControls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/BaseTreeFrame.h"
#include "ui/framework/FrameworkForms.h"

VIVUR_DEFINE_CLASS(TBaseSelectByTreeDlg, TForm, nullptr, [](TClassBuilder<TBaseSelectByTreeDlg>& b) {
  b.MemberField("pnl_Bottom", &TBaseSelectByTreeDlg::pnl_Bottom);
  b.MemberField("lbl_Code", &TBaseSelectByTreeDlg::lbl_Code);
  b.MemberField("edt_Code", &TBaseSelectByTreeDlg::edt_Code);
  b.MemberField("btn_Jump", &TBaseSelectByTreeDlg::btn_Jump);
  b.MemberField("btn_OK", &TBaseSelectByTreeDlg::btn_OK);
  b.MemberField("btn_Cancel", &TBaseSelectByTreeDlg::btn_Cancel);
  b.Method("FormShow", &TBaseSelectByTreeDlg::FormShow);
  b.Method("FormCloseQuery", &TBaseSelectByTreeDlg::FormCloseQuery);
  b.Method("edt_CodeEnter", &TBaseSelectByTreeDlg::edt_CodeEnter);
  b.Method("edt_CodeExit", &TBaseSelectByTreeDlg::edt_CodeExit);
  b.Method("btn_JumpClick", &TBaseSelectByTreeDlg::btn_JumpClick);
})

QStringList TBaseSelectByTreeDlg::DfmResources() const {
  RegisterZfdControls();
  return {FrameworkFormText("TBaseSelectByTreeDlg")};
}

void TBaseSelectByTreeDlg::focusTree() {
  if (TBaseTreeFrame* f = TreeFrame(); f && f->trv_Main->CanFocus())
    f->trv_Main->SetFocus();
}

void TBaseSelectByTreeDlg::FormShow(TObject*) { focusTree(); }

void TBaseSelectByTreeDlg::btn_JumpClick(TObject*) {
  if (TBaseTreeFrame* f = TreeFrame())
    f->JumpToCode(edt_Code->GetCode(), false);
  focusTree();
}

void TBaseSelectByTreeDlg::edt_CodeEnter(TObject*) {
  btn_Jump->SetDefault(true);
  btn_OK->SetDefault(false);
}

void TBaseSelectByTreeDlg::edt_CodeExit(TObject*) {
  btn_Jump->SetDefault(false);
  btn_OK->SetDefault(true);
}

void TBaseSelectByTreeDlg::FormCloseQuery(TObject*, bool& CanClose) {
  // Any other result closes without reading, so ResultKey and ResultCode keep their earlier
  // values.
  if (ModalResult() != mrOk)
    return;
  try {
    // ReadSelection refuses by throwing: EAbort keeps the dialog open silently, another Exception
    // shows its text first.
    ReadSelection();
  } catch (const EAbort&) {
    CanClose = false;
  } catch (const Exception& e) {
    ShowMessageDlg(e.message(), mtError, MsgBtn(mbOK));
    CanClose = false;
  }
}

void TBaseSelectByTreeDlg::ReadSelection() {
  // Reset first, so no selection leaves -1. The root's own key is -1 too, and ResultCode is not
  // cleared here, so test ResultKey.
  ResultKey = -1;
  TBaseTreeFrame* f = TreeFrame();
  if (TItemNode* n = f ? f->SelectedNode() : nullptr) {
    ResultKey = n->ItemKey;
    ResultCode = n->Code;
  }
}

int TBaseSelectByTreeDlg::SelectedKey() {
  TBaseTreeFrame* f = TreeFrame();
  TItemNode* n = f ? f->SelectedNode() : nullptr;
  return n ? n->ItemKey : -1;
}
