// The sheet editor's dialog frames: the header and line dialogs, the free
// counterparty lines and the dialog of one of them, made on first use and
// wired to the editor's own handlers.
#include "client/ui/AccCltApp.h"
#include "controls/ZfdDBGrid.h"
#include "core/ui/DynamicCDS.h"
#include "inventory/documents/ui/BaseInvArtCDSFrame.h"
#include "inventory/documents/ui/InvArtDlgFrames.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/Menus.h"
#include "platform/ui/ToolBar.h"

namespace {

// The dialog's button does what the editor's does.
void iadSameClick(TToolButton* dialogButton, TToolButton* editorButton) {
  // Either button may be missing, and then nothing is wired. The handler is taken as it stands at
  // this moment, so the editor's own buttons must have theirs before the dialog is first made.
  if (dialogButton && editorButton)
    dialogButton->OnClick = editorButton->OnClick;
}

}  // namespace

// A form number of zero or less means that this sheet has no header dialog.
bool TBaseInvArtCDSFrame::HasArtDlg() const { return InvArtParams().ArtDlgZfdNum > 0; }

// Made and wired on the first call and kept in artDlg_; later calls return the same frame without
// wiring it again.
TBaseInvArtDlgFrame* TBaseInvArtCDSFrame::ArtDlgFrame() {
  if (artDlg_)
    return artDlg_;
  // The cast relies on the factory answering SheetHeader with a TBaseInvArtDlgFrame, so the kind
  // and the type must change together.
  artDlg_ = static_cast<TBaseInvArtDlgFrame*>(
      CreateInvDlgFrame(TInvDlgFrameKind::SheetHeader, this, InvArtParams().ArtDlgZfdNum));
  TBaseInvArtDlgFrame* d = artDlg_;
  iadSameClick(d->btn_Jump, btn_Jump);
  iadSameClick(d->btn_FirstPage, btn_FirstPage);
  iadSameClick(d->btn_PrevPage, btn_PrevPage);
  iadSameClick(d->btn_NextPage, btn_NextPage);
  iadSameClick(d->btn_LastPage, btn_LastPage);
  // The button and the automatic item of its menu run the same editor handler; deletion has its
  // own item.
  if (d->btn_GenOpp)
    d->btn_GenOpp->OnClick = [this](TObject* s) { btn_GenOppClick(s); };
  if (d->mi_AutoGenOpp)
    d->mi_AutoGenOpp->OnClick = [this](TObject* s) { btn_GenOppClick(s); };
  if (d->mi_DelGenOpp)
    d->mi_DelGenOpp->OnClick = [this](TObject* s) { mi_DelGenOppClick(s); };
  d->MirrorEditButton();
  return d;
}

TBaseInvTransDlgFrame* TBaseInvArtCDSFrame::TransDlgFrame() {
  if (!transDlg_)
    transDlg_ = static_cast<TBaseInvTransDlgFrame*>(
        CreateInvDlgFrame(TInvDlgFrameKind::SheetLine, this, InvArtParams().TransDlgZfdNum));
  return transDlg_;
}

TFreeOppTransesCDSFrame* TBaseInvArtCDSFrame::FreeOppTransesFrame() {
  if (freeFrame_)
    return freeFrame_;
  freeFrame_ = Create<TFreeOppTransesCDSFrame>(this);
  TFreeOppTransesCDSFrame* f = freeFrame_;
  f->ShowLineDialog = [this] { ShowFreeLineDialog(); };
  if (f->btn_EditByDlg)
    f->btn_EditByDlg->OnClick = [this](TObject*) { ShowFreeLineDialog(); };
  // The stored form may give no grid, so the double-click is wired just when there is one.
  if (TZfdDBGrid* grid = f->FreeLinesGrid())
    grid->OnDblClick = [f](TObject*) { f->ClickBarButton(f->tb_Master, f->btn_EditByDlg); };
  f->UpdateFreeLineButtons();
  return f;
}

TFreeOppTransDlgFrame* TBaseInvArtCDSFrame::FreeOppTransDlgFrame() {
  if (freeDlg_)
    return freeDlg_;
  freeDlg_ = Create<TFreeOppTransDlgFrame>(this);
  TFreeOppTransDlgFrame* d = freeDlg_;
  // The record buttons step through the free lines, not the sheets.
  auto step = [this](void (TDataSet::*move)()) {
    // The dataset is asked for at each click, not when the button is wired, and a click does
    // nothing while it is missing or closed.
    return [this, move](TObject*) {
      if (TClientDataSet* free = FreeOppTransesCDS(); free && free->Active())
        (free->*move)();
    };
  };
  if (d->btn_First)
    d->btn_First->OnClick = step(&TDataSet::First);
  if (d->btn_Prev)
    d->btn_Prev->OnClick = step(&TDataSet::Prior);
  if (d->btn_Next)
    d->btn_Next->OnClick = step(&TDataSet::Next);
  if (d->btn_Last)
    d->btn_Last->OnClick = step(&TDataSet::Last);
  // Insert and delete go through the free-lines frame, which is made here on the first click if it
  // was not open before.
  if (d->btn_Insert)
    d->btn_Insert->OnClick = [this](TObject* s) { FreeOppTransesFrame()->btn_InsertClick(s); };
  if (d->btn_Delete)
    d->btn_Delete->OnClick = [this](TObject* s) { FreeOppTransesFrame()->btn_DeleteClick(s); };
  return d;
}

// Shows the header dialog until the header validates. Any result but OK raises EAbort through
// Abort, so the caller's remaining steps do not run; a failed validation opens the same dialog
// again.
void TBaseInvArtCDSFrame::RunNewHeaderDlg() {
  TBaseInvArtDlgFrame* d = ArtDlgFrame();
  d->MirrorEditButton();
  do {
    if (d->ShowModalFrame() != mrOk)
      Abort();
  } while (!ValidateNewHeader());
}

void TBaseInvArtCDSFrame::btn_EditByDlgClick(TObject*) {
  if (DynCDS->Active() && !DynCDS->IsEmpty())
    ArtDlgFrame()->ShowModalFrame();
}

// An empty dataset is still let through while a line is being inserted, because a first line that
// is not yet posted has to reach its dialog.
void TBaseInvArtCDSFrame::btn_DetEditByDlgClick(TObject*) {
  TClientDataSet* lines = InHandTransesCDS();
  if (lines && lines->Active() && (!lines->IsEmpty() || lines->State() == TDataSetState::dsInsert))
    TransDlgFrame()->ShowModalFrame();
}

void TBaseInvArtCDSFrame::btn_FreeOppClick(TObject*) {
  if (quantityOnly() || !DynCDS->Active() || DynCDS->IsEmpty())
    return;
  FreeOppTransesFrame()->ShowModalFrame();
}

void TBaseInvArtCDSFrame::ShowFreeLineDialog() {
  TClientDataSet* free = FreeOppTransesCDS();
  if (!free || !free->Active())
    return;
  // A pending edit is settled before the dialog opens: posted if something changed, cancelled if
  // not. A row being inserted is left alone, so the dialog goes on with that new row.
  if (free->State() == TDataSetState::dsEdit) {
    if (free->Modified())
      free->Post();
    else
      free->Cancel();
  }
  if (free->IsEmpty() && free->State() != TDataSetState::dsInsert)
    return;
  FreeOppTransDlgFrame()->ShowModalFrame();
}

// Looks at freeFrame_ itself, not through FreeOppTransesFrame(), so that clearing marks does not
// make a frame nobody has opened. UpdateDlgFrameButtons does the same for both of its frames.
void TBaseInvArtCDSFrame::ClearFreeLineMarks() {
  if (freeFrame_)
    freeFrame_->ClearFreeLineMarks();
}

void TBaseInvArtCDSFrame::UpdateDlgFrameButtons() {
  if (artDlg_) {
    TBaseInvArtDlgFrame* d = artDlg_;
    // Pairs of dialog button and editor button. Either side may be null, and such a pair is passed
    // over below.
    const std::pair<TToolButton*, TToolButton*> same[] = {
        {d->btn_EditArt, btn_EditArt},   {d->btn_Jump, btn_Jump},         {d->btn_FirstPage, btn_FirstPage},
        {d->btn_PrevPage, btn_PrevPage}, {d->btn_NextPage, btn_NextPage}, {d->btn_LastPage, btn_LastPage},
        {d->btn_GenOpp, btn_GenOpp}};
    for (const auto& [mine, editors] : same)
      if (mine && editors)
        mine->SetEnabled(editors->Enabled());
    d->MirrorEditButton();
  }
  if (freeFrame_)
    freeFrame_->UpdateFreeLineButtons();
}
