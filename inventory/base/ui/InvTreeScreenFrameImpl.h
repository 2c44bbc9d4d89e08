// The definitions of the inventory tree screen frame, included by the two
// screens that instantiate it.
#pragma once

#include "inventory/base/ui/InvTreeScreenFrame.h"

#include "client/ui/AccCltApp.h"
#include "inventory/base/ui/InvBaseModules_p.h"
#include "ui/framework/RenumTreeDlg.h"
#include "ui/framework/TreeScreenFrameImpl.h"

template <class Kind>
void TInvTreeScreenFrame<Kind>::DoCreate() {
  // The base creates the tree and the grid that the lines below change, so it must come first.
  TTreeScreenFrame<Kind>::DoCreate();
  if (this->DesignInstance)
    return;
  // Only full use of inventory or sales edits the tree.
  TAccCltApp& a = RequireInvApp();
  // Without either full use the tree remains for viewing: its popup menu goes, dragging must be
  // started by code, and the grid no longer accepts drops.
  if (!a.IsSWFullUse(2) && !a.IsSWFullUse(3)) {
    this->TreeFrame->trv_Main->SetPopupMenu(nullptr);
    this->TreeFrame->trv_Main->SetDragMode(dmManual);
    Kind::Grid(this)->OnDragOver = nullptr;
    Kind::Grid(this)->OnDragDrop = nullptr;
  }
  // Cancel touches just the row being edited or inserted; in other states the click does nothing.
  this->btn_CancelUpdates->OnClick = [this](TObject*) {
    if (this->DynCDS->State() == TDataSetState::dsEdit || this->DynCDS->State() == TDataSetState::dsInsert)
      this->DynCDS->Cancel();
  };
}

template <class Kind>
void TInvTreeScreenFrame<Kind>::mi_PrintClick(TObject* Sender) {
  // PrintKind must be set before the shared print handler runs. Another sender prints nothing.
  if (Sender == mi_PrintTree || Sender == this->btn_Print)
    this->PrintKind = 1;
  else if (Sender == mi_PrintList)
    this->PrintKind = 0;
  else
    return;
  this->btn_PrintClick(Sender);
}

template <class Kind>
TItemNode* TInvTreeScreenFrame<Kind>::singleGroupNode() {
  TItemNode* node = this->singleSelected();
  // A null result tells the caller that the selection does not suit a subtree command.
  return node && node->ItemKey > 0 && node->ChildCount > 0 ? node : nullptr;
}

template <class Kind>
void TInvTreeScreenFrame<Kind>::CopyDetsToChildren() {
  TItemNode* node = this->singleSelected();
  // The copy needs a stored row as parent, so a node without a positive key is left alone.
  if (!node || node->ItemKey <= 0)
    return;
  TAccCltApp& a = RequireInvApp();
  // The right is checked before the first dialog, so a user without it is not led through the
  // choice of a detail.
  a.RequireRight(Kind::DetsFacility);
  const TDetsCopyTexts& t = Kind::DetsTexts;
  ShowMessageDlg(Format(tree_screen::u(t.Intro), {node->Code, node->Name}), mtInformation, MsgBtn(mbOK));
  this->ShowGroup(node);
  QString detCode;
  int detKey = -1;
  // Cancelling the choice ends the command before a count or a change.
  if (!a.SelectDet(0, -1, detCode, detKey) || detKey <= 0)
    return;
  this->SetTempCursor(crHourGlass);
  // Raises an exception when the copy cannot be done, so the confirmation below is reached with at
  // least one row to create. Five details of which two have rows are shown as 5, 2 and 3.
  const TDetsCopyCounts counts =
      CheckDetsCopy(t, Kind::Table, Kind::Prefix, detKey, node->ItemKey, node->ChildDigitCount);
  QString code, name;
  int level = 0, digits = 0, dept = 0;
  bool free = false;
  a.GetDetInf(detKey, code, level, digits, dept, name, free);
  if (ShowMessageDlg(Format(tree_screen::u(t.Confirm), {code, name, node->Code, node->Name, counts.Details,
                                                        counts.Existing, counts.Details - counts.Existing}),
                     mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
    return;
  // The hourglass is asked for again after the dialog, for the request that creates the rows.
  this->SetTempCursor(crHourGlass);
  Kind::MakeFromDets(detKey, node->ItemKey);
  // The rows are made outside this frame's dataset, so the screen has to be read again to show
  // them.
  this->btn_RefreshClick(this);
}

template <class Kind>
void TInvTreeScreenFrame<Kind>::RenumChildren() {
  TItemNode* node = this->singleSelected();
  if (!node || node->ChildDigitCount <= 0)
    return;
  TAccCltApp& a = RequireInvApp();
  a.RequireRight(Kind::RenumFacility);
  // The node is expanded before its children are counted and the first one is read; a node still
  // without children has nothing to renumber.
  node->Expand(false);
  if (node->Count() == 0)
    return;
  this->ShowGroup(node);
  // The dialog starts from the first child's present number.
  int start = static_cast<TItemNode*>(node->Item(0))->Num;
  this->SetTempCursor(crHourGlass);
  // The count for a code includes the node itself, hence the minus one: 8 rows under code 12 mean
  // 7 below it. A node with an empty code has no row of its own in the count, so nothing is taken
  // off.
  const int below = node->Code.isEmpty() ? CountTreeCodesWithPrefix(Kind::Table, Kind::Prefix, QString())
                                         : CountTreeCodesWithPrefix(Kind::Table, Kind::Prefix, node->Code) - 1;
  if (!ExecRenumTreeDlg(tree_screen::u(Kind::RenumWords[0]), tree_screen::u(Kind::RenumWords[1]),
                        tree_screen::u(Kind::RenumWords[2]), node->Text(), node->ChildDigitCount, node->Count(), below,
                        start))
    return;
  this->SetTempCursor(crHourGlass);
  a.RenumberChildren(Kind::RenumReqNo, node->ItemKey, start);
  this->btn_RefreshClick(this);
}
