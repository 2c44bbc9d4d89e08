/*
 * Runs the transfer sheet editor on top of the general sheet editor and adds two levels below a
 * transfer line: its counter lines and, below a counter line, a deviation row. Both are nested
 * datasets that follow the current row above them. HookClassDataSets attaches the rules: an insert
 * is checked, numbered and filled from the transfer line, a post finds missing accounts, and a
 * cancel or delete asks first. Bar, keys, row dialog and bulk inserter reach the rows through
 * these events, and disabled controls tell the handlers to ask nothing.
 */
#include "inventory/documents/ui/XferInvArtCDSFrame.h"

#include "accounting/vouchers/ui/OrderMngr.h"
#include "client/BaseSettings.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/AccCltAppQuery_p.h"
#include "client/ui/MessageDlg.h"
#include "controls/ZfdDBGrid.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "inventory/base/ui/MatsDD_DM.h"
#include "inventory/base/ui/StocksCDSFrame.h"
#include "inventory/documents/InvLineRules.h"
#include "inventory/documents/InvSheetRules.h"
#include "inventory/documents/ui/InvArtDlgFrames.h"
#include "inventory/documents/ui/InvDocumentsUi_p.h"
#include "inventory/documents/ui/MatFinPatStockFinder.h"
#include "inventory/documents/ui/XferInvArtsDD_DM.h"
#include "inventory/documents/ui/XferTransGenerator.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Finally.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Menus.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/ChildFrame.h"
#include "ui/framework/RecNumLocateDlg.h"
#include "ui/framework/SearchDlg.h"

VIVUR_DEFINE_CLASS(TXferInvArtCDSFrame, TBaseInvArtCDSFrame, nullptr, [](TClassBuilder<TXferInvArtCDSFrame>& b) {
  using F = TXferInvArtCDSFrame;
  b.MemberField("pc_Bottom", &F::pc_Bottom);
  b.MemberField("ts_XOTranses", &F::ts_XOTranses);
  b.MemberField("ts_InvTrans", &F::ts_InvTrans);
  b.MemberField("tb_XOTranses", &F::tb_XOTranses);
  b.MemberField("btn_XOTJump", &F::btn_XOTJump);
  b.MemberField("btn_XOTDelete", &F::btn_XOTDelete);
  b.MemberField("btn_XOTInsert", &F::btn_XOTInsert);
  b.MemberField("btn_XOTGridEdit", &F::btn_XOTGridEdit);
  b.MemberField("btn_XOTEditByDlg", &F::btn_XOTEditByDlg);
  b.MemberField("btn_XOTMoveUp", &F::btn_XOTMoveUp);
  b.MemberField("btn_XOTMoveDown", &F::btn_XOTMoveDown);
  b.MemberField("mi_InsertXOTrans", &F::mi_InsertXOTrans);
  b.MemberField("mi_GenXferCnvNormPrc", &F::mi_GenXferCnvNormPrc);
  b.MemberField("XOTJumpMenu", &F::XOTJumpMenu);
  b.MemberField("mi_XOTJump", &F::mi_XOTJump);
  b.MemberField("mi_XOTFind", &F::mi_XOTFind);
  b.MemberField("mi_XOTFindNext", &F::mi_XOTFindNext);
})
VIVUR_DEFINE_CLASS(TXferOppTransDlgFrame, TSlaveCDSFrame, nullptr, [](TClassBuilder<TXferOppTransDlgFrame>&) {})

namespace {

// The drag kind of the counter lines' grid.
constexpr int kXOTDragKind = 102;

// A missing or closed owner, an absent field or one that holds no dataset gives null. Calls can
// therefore be chained, as XOInDevTransCDS does on the result of XOTransesCDS, and callers test
// only the end.
TClientDataSet* xiaNested(TDataSet* owner, const char* field) {
  if (!owner || !owner->Active())
    return nullptr;
  auto* f = dynamic_cast<TDataSetField*>(owner->FindField(QString::fromLatin1(field)));
  return f ? f->NestedDataSet() : nullptr;
}

// Only Yes counts as consent; closing the box in another way reads as No.
bool xiaAsk(const char* question) {
  return ShowMessageDlg(u8(question), mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) == mrYes;
}

// A missing or null field counts as false.
bool xiaTrue(TDataSet* ds, const char* name) {
  TField* f = SheetField(ds, name);
  return f && !f->IsNull() && f->AsBoolean();
}

}  // namespace

// Builds the report from the inserter's counts, one paragraph for each thing that happened. With 5
// treated, 1 that had a counter line, 1 unlinked and 3 done, it has four paragraphs: the two
// reasons, the note that some were skipped, and the 3 done. With 1 treated that had a counter
// line, it has two: the single-line reason and the single-line text that nothing was done.
QString XOTransInsertMessage(int treated, int hadCounter, int unlinked, int done) {
  QStringList parts;
  if (hadCounter > 0)
    parts << (treated == 1 ? u8(SXOInsHadOne) : FormatV(u8(SXOInsHadMany), hadCounter));
  if (unlinked > 0)
    parts << (treated == 1 ? u8(SXOInsUnlinkedOne) : FormatV(u8(SXOInsUnlinkedMany), unlinked));
  if (treated > 1 && done > 0 && done < treated)
    parts << u8(SXOInsSomeSkipped);
  if (done > 0)
    parts << FormatV(u8(SXOInsDone), done);
  else
    parts << u8(treated == 1 ? SXOInsNotDoneOne : SXOInsNotDoneAny);
  return parts.join(QStringLiteral("\r\r"));
}

// ---- construction ----

TXferInvArtCDSFrame::TXferInvArtCDSFrame()
    : TBaseInvArtCDSFrame(CreateParams(), RequireXferInvArtsDD().dsd_FreeOppTranses),
      generator_(std::make_unique<TXferTransGenerator>(*this)) {}

// Stands here, where TXferTransGenerator is a complete type, because destroying the unique_ptr
// that holds it needs one.
TXferInvArtCDSFrame::~TXferInvArtCDSFrame() = default;

// Runs while the base's constructor arguments are made, before any member of the frame exists, so
// it may use only the module and the application. Without an application the full kind is taken,
// and without settings the definition numbers keep their defaults.
std::unique_ptr<TBaseInvArtParams> TXferInvArtCDSFrame::CreateParams() {
  TXferInvArtsDD_DM& dm = RequireXferInvArtsDD();
  TAccCltApp* app = AccCltApp();
  const bool qo = app && app->IsNonFinInvArts();
  const int kind = qo ? XferInvArtNFFormKind : XferInvArtFormKind;
  auto p = std::make_unique<TBaseInvArtParams>(dm.dd_InvArts, kind, 5, true, dm.dsd_InHandTranses);
  if (TBaseSettings* s = app ? app->GetSettings() : nullptr) {
    p->ArtDlgZfdNum = s->GetFormDefNum(qo ? XferInvArtNFDlgFormKind : XferInvArtDlgFormKind);
    p->TransDlgZfdNum = s->GetFormDefNum(qo ? XferInvTransNFDlgFormKind : XferInvTransDlgFormKind);
    p->MDNum = s->GetMDDefNum(kind);
  }
  return p;
}

TBaseInvArtCDSFrame* TXferInvArtCDSFrame::CreateByClass() { return Create<TXferInvArtCDSFrame>(); }

QStringList TXferInvArtCDSFrame::DfmResources() const {
  return TBaseInvArtCDSFrame::DfmResources() << InvArtFormText("TXferInvArtCDSFrame");
}

void TXferInvArtCDSFrame::AfterConstruction() {
  TBaseInvArtCDSFrame::AfterConstruction();
  SetCaption(u8(SXferInvArtCaption));
  // Grey in the designer only, as the base's master and line bars are: a
  // user's sheet takes counter lines from its own bar and keys.
  if (tb_XOTranses && DesignInstance)
    tb_XOTranses->SetEnabled(false);
  if (DesignInstance)
    return;
  TXferInvArtsDD_DM& dm = RequireXferInvArtsDD();
  // Maps the module's definitions to those of this frame's DynCDS. DoCreate finds the counter grid
  // through XOTransesDSD, so the mapping has to be done by then.
  DedOppTransDSD = DynCDS->GetDataSetDef(dm.dsd_DedOppTrans);
  InDevTransDSD = DynCDS->GetDataSetDef(dm.dsd_InDevTrans);
  XOTransesDSD = DynCDS->GetDataSetDef(dm.dsd_XOTranses);
  XOInDevTransDSD = DynCDS->GetDataSetDef(dm.dsd_XOInDevTrans);
  GenOppTransDSD = DynCDS->GetDataSetDef(dm.dsd_GenOppTrans);
  DropUnservedEllipses(XOTransesDSD);
}

TClientDataSet* TXferInvArtCDSFrame::XOTransesCDS() const {
  // The cast is needed only because InHandTransesCDS is not const. The rows are those of the
  // current transfer line, so moving among the lines changes what this dataset shows.
  return xiaNested(const_cast<TXferInvArtCDSFrame*>(this)->InHandTransesCDS(), SXOTransesDS);
}

TClientDataSet* TXferInvArtCDSFrame::XOInDevTransCDS() const { return xiaNested(XOTransesCDS(), SXOInDevTransDS); }

void TXferInvArtCDSFrame::DoCreate() {
  TBaseInvArtCDSFrame::DoCreate();
  if (DesignInstance)
    return;
  // The counter line's kind follows its transfer line.
  if (XOTransesDSD)
    DynCDS->EnableFieldCtrls(QStringLiteral("itr_TransKind"), false, XOTransesDSD, false);
  xoGrid_ = XOTransesDSD ? FindGrid(XOTransesDSD) : nullptr;
  if (btn_XOTGridEdit)
    btn_XOTGridEdit->SetDown(true);
  if (xoGrid_) {
    // Keeps the current counter line marked while the focus is in another grid or on the bar.
    xoGrid_->SetOptions(xoGrid_->Options() | (1u << dgAlwaysShowSelection));
    if (btn_XOTGridEdit)
      setGridEdit(xoGrid_, btn_XOTGridEdit, true);
    xoDrag_ = std::make_unique<TOrvaDragDBGridObject>(kXOTDragKind, xoGrid_, 0, this);
  } else if (btn_XOTGridEdit) {
    // Without a counter grid there is nothing to switch, and the button is released as well:
    // btn_XOTInsertClick reads its state to decide whether to open the dialog.
    btn_XOTGridEdit->SetVisible(false);
    btn_XOTGridEdit->SetDown(false);
  }
  // The dialog is made once and reused; each opening shows whatever counter line is current then.
  xoDlg_ = Create<TXferOppTransDlgFrame>(this);
  if (btn_XOTJump)
    btn_XOTJump->OnClick = [this](TObject* s) { btn_XOTJumpClick(s); };
  if (mi_XOTJump)
    mi_XOTJump->OnClick = [this](TObject* s) { btn_XOTJumpClick(s); };
  if (mi_XOTFind)
    mi_XOTFind->OnClick = [this](TObject* s) { mi_XOTFindClick(s); };
  if (mi_XOTFindNext)
    mi_XOTFindNext->OnClick = [this](TObject* s) { mi_XOTFindNextClick(s); };
  if (btn_XOTEditByDlg)
    btn_XOTEditByDlg->OnClick = [this](TObject* s) { btn_XOTEditByDlgClick(s); };
  // Goes through the bar button instead of calling the handler, so a double click follows the same
  // path as the key in FrameKeyDown.
  if (xoGrid_)
    xoGrid_->OnDblClick = [this](TObject*) { ClickBarButton(tb_XOTranses, btn_XOTEditByDlg); };
  if (btn_XOTInsert)
    btn_XOTInsert->OnClick = [this](TObject* s) { btn_XOTInsertClick(s); };
  if (btn_XOTDelete)
    btn_XOTDelete->OnClick = [this](TObject* s) { btn_XOTDeleteClick(s); };
  if (btn_XOTGridEdit)
    btn_XOTGridEdit->OnClick = [this](TObject* s) { btn_XOTGridEditClick(s); };
  // The order manager is tested at the click, not here, because HookClassDataSets makes it only
  // once the counter dataset exists.
  if (btn_XOTMoveUp)
    btn_XOTMoveUp->OnClick = [this](TObject*) {
      if (xoOrder_)
        xoOrder_->MoveUp();
    };
  if (btn_XOTMoveDown)
    btn_XOTMoveDown->OnClick = [this](TObject*) {
      if (xoOrder_)
        xoOrder_->MoveDown();
    };
  if (mi_InsertXOTrans) {
    mi_InsertXOTrans->SetVisible(true);
    mi_InsertXOTrans->OnClick = [this](TObject* s) { mi_InsertXOTransClick(s); };
  }
  if (mi_GenXferCnvNormPrc) {
    mi_GenXferCnvNormPrc->SetVisible(true);
    mi_GenXferCnvNormPrc->OnClick = [this](TObject* s) { mi_GenXferCnvNormPrcClick(s); };
  }
  UpdateEditButtons();
}

// ---- datasets ----

void TXferInvArtCDSFrame::HookClassDataSets() {
  // May run many times: the hooked dataset is remembered, so the same one is not hooked again,
  // while a new one gets its handlers.
  TClientDataSet* xo = XOTransesCDS();
  if (xo && xo != hookedXO_) {
    hookedXO_ = xo;
    xo->BeforeInsert = [this](TDataSet* d) { XOTransesCDSBeforeInsert(d); };
    xo->AfterInsert = [this](TDataSet* d) { XOTransesCDSAfterInsert(d); };
    xo->BeforePost = [this](TDataSet* d) { XOTransesCDSBeforePost(d); };
    xo->BeforeCancel = [this](TDataSet* d) { XOTransesCDSBeforeCancel(d); };
    xo->BeforeDelete = [this](TDataSet* d) { XOTransesCDSBeforeDelete(d); };
  }
  // Sorting by itr_Order makes record positions follow the order numbers. Both the move buttons
  // and the new numbers asked for in XOTransesCDSBeforeInsert, which passes a record position,
  // rely on this.
  if (xo && xo != xoOrderOn_) {
    xoOrderOn_ = xo;
    xo->SetIndexFieldNames(QStringLiteral("itr_Order"));
    xoOrder_ = std::make_unique<TOrderMngr>(xo, u8(SXOTransesMoving), 50, 600, 32, 1024, QStringLiteral("itr_Order"));
    xoOrder_->SetGrid(xoGrid_);
  }
  // Looked up apart from the counter lines, since the deviation dataset can become available later
  // than they do.
  if (TClientDataSet* dev = XOInDevTransCDS(); dev && dev != hookedXODev_) {
    hookedXODev_ = dev;
    dev->BeforeInsert = [this](TDataSet* d) { XOInDevTransCDSBeforeInsert(d); };
    dev->AfterInsert = [this](TDataSet* d) { XOInDevTransCDSAfterInsert(d); };
    dev->BeforePost = [](TDataSet* d) { SetDebCrePos(d); };
  }
}

void TXferInvArtCDSFrame::SetDataSetsReadOnly(bool readOnly) {
  TBaseInvArtCDSFrame::SetDataSetsReadOnly(readOnly);
  for (TClientDataSet* ds : {XOTransesCDS(), XOInDevTransCDS()})
    if (auto* orva = dynamic_cast<TOrvaCDS*>(ds))
      orva->ReadOnly = readOnly;
}

void TXferInvArtCDSFrame::CheckDataSetsBrowseMode() {
  // Ends pending rows from the inside out: deviation, counter line, then the base's lines and
  // header. An inner row has to be finished while the row that owns it is still current.
  for (TClientDataSet* ds : {XOInDevTransCDS(), XOTransesCDS()})
    if (ds && ds->Active())
      ds->CheckBrowseMode();
  TBaseInvArtCDSFrame::CheckDataSetsBrowseMode();
}

bool TXferInvArtCDSFrame::HasNoPendingChanges() {
  // The first nested dataset with a change settles the answer; the base is asked only when both
  // have none.
  for (TClientDataSet* ds : {XOInDevTransCDS(), XOTransesCDS()})
    if (ds && ds->Active() && ds->ChangeCount() > 0)
      return false;
  return TBaseInvArtCDSFrame::HasNoPendingChanges();
}

// ---- counter lines ----

void TXferInvArtCDSFrame::XOTransesCDSBeforeInsert(TDataSet* ds) {
  TOrvaCDS* lines = InHandTransesCDS();
  // Cleared before the checks, so that a number kept from an earlier insert cannot reach a row for
  // which none is worked out below.
  newXOOrder_ = 0;
  // A counter line takes its goods from the transfer line, so without a line, or with no goods on
  // it yet, the insert is refused without a message.
  if (!lines || lines->IsEmpty() || SheetFieldInt(lines, "itr_MatKey") == 0)
    Abort();
  TField* kind = SheetField(lines, "itr_TransKind");
  if (!kind || kind->IsNull())
    return;
  // Only a transfer line of kind 45 takes several counter lines; for other kinds a second one is
  // refused.
  if (kind->AsInteger() != 45 && !ds->IsEmpty())
    Abort();
  if (!xoOrder_)
    return;
  const bool atEnd = ds->IsEmpty() || ds->Eof();
  // At the end of the rows the count is passed, otherwise the current record's position: with 4
  // rows, 4 at the end or 2 when standing on the second. The number waits in newXOOrder_ until the
  // post writes it, and 0 means no number was free.
  newXOOrder_ = xoOrder_->NewOrder(atEnd ? ds->RecordCount() : ds->RecNo(), atEnd);
  if (newXOOrder_ == 0)
    throw Exception(u8(SXOTransNoRoom));
}

void TXferInvArtCDSFrame::XOTransesCDSAfterInsert(TDataSet* ds) {
  TOrvaCDS* line = InHandTransesCDS();
  const auto force = [ds](const char* name, const QVariant& v) { SheetWriteField(SheetField(ds, name), v); };
  // Kind 44 gives a counter line of kind 46 and any other kind gives 47, the two kinds that
  // XOTransesCDSBeforePost accepts.
  force("itr_TransKind", SheetFieldInt(line, "itr_TransKind") == 44 ? 46 : 47);
  force("tr_Order", 0);
  force("tr_Deb", 0);
  force("tr_Cre", 0);
  force("tr_Key", -1);
  force("itr_Key", -1);
  force("itr_Amount", 0);
  force("itr_Price", 0);
  force("itr_EstimatedPrice", 0);
  force("itr_IsSalesReverse", false);
  // Each step only after the one before: a failing one ends the filling.
  try {
    // A null on the transfer line is not copied, so the value forced above stays: an empty amount
    // leaves 0.
    const auto copy = [&](const char* name) {
      TField* from = SheetField(line, name);
      TField* to = SheetField(ds, name);
      if (from && to && !from->IsNull())
        to->SetValue(from->Value());
    };
    copy("itr_StockKey");
    copy("itr_MatKey");
    copy("itr_Amount");
    for (const char* name : {"itr_SerialNum", "tr_Desc", "tr_OtherDesc"})
      if (TField* from = SheetField(line, name); from && !from->AsString().isEmpty())
        copy(name);
    // The batch flag is read from the new row, after its goods key has been copied. The batch has
    // its own try, so a refusal loses only the batch.
    if (SheetFieldInt(line, "itr_InvBatchKey") > 0 && xiaTrue(ds, "itr_MatBatchBased")) {
      try {
        copy("itr_InvBatchKey");
      } catch (const Exception&) {
        // The counter line's own batch rule may refuse the line's batch.
      }
    }
  } catch (const EAbort&) {
  } catch (const Exception&) {
  }
  // The filling does not count as the user's change, so cancelling an untouched new row asks
  // nothing in XOTransesCDSBeforeCancel.
  if (auto* cds = dynamic_cast<TClientDataSet*>(ds))
    cds->SetModified(false);
}

void TXferInvArtCDSFrame::counterAccounts(TDataSet* ds, int kind, const char* message, int& accKey, int (&detKeys)[5]) {
  // The row's own account pattern comes first, then that of the goods record; 0 is handed on when
  // neither has one. Kind 0 asks for the line's accounts and kind 1 for those of its deviation.
  int pattern = SheetFieldInt(ds, "itr_MatFinPatKey");
  if (pattern == 0) {
    TReqQuery q(*AccCltApp(), QStringLiteral("mat_FinPatKey from _Mats where mat_Key = ?"),
                {qpInt(SheetFieldInt(ds, "itr_MatKey"))});
    pattern = q.HasRow() ? q.Int(0) : 0;
  }
  try {
    // EAbort has to be caught ahead of the general Exception and passes unchanged, so a silent
    // stop stays silent. Other errors are raised again inside the caller's message.
    TMatFinPatStockFinder::Find(pattern, SheetFieldInt(ds, "itr_StockKey"), 0, kind, accKey, detKeys);
  } catch (const EAbort&) {
    throw;
  } catch (const Exception& e) {
    throw Exception(FormatV(u8(message), e.Message));
  }
}

void TXferInvArtCDSFrame::XOTransesCDSBeforePost(TDataSet* ds) {
  const int kind = SheetFieldInt(ds, "itr_TransKind");
  if (kind != 46 && kind != 47)
    throw Exception(FormatV(QString::fromLatin1(SInvLineBadKind), kind));
  if (SheetFieldInt(ds, "itr_MatKey") == 0)
    throw Exception(u8(SInvLineNoMat));
  if (SheetFieldInt(ds, "itr_StockKey") == 0)
    throw Exception(u8(SInvLineNoStock));
  // Remembers that the accounts were missing at this post. Accounts already on the row are kept,
  // and the deviation's accounts are then left alone too.
  const bool found = SheetFieldInt(ds, "tr_AccKey") == 0;
  if (found) {
    int accKey = 0, dets[5] = {};
    counterAccounts(ds, 0, SInvLineAccountsError, accKey, dets);
    SetVoucherLineAccounts(ds, accKey, dets);
  }
  TClientDataSet* dev = XOInDevTransCDS();
  if (xiaTrue(ds, "itr_HasStd")) {
    // When the line's accounts were just looked up, a deviation that already has an account gets
    // new ones as well, so both follow the same goods and warehouse.
    if (found && dev && !dev->IsEmpty() && SheetFieldInt(dev, "tr_AccKey") != 0) {
      int accKey = 0, dets[5] = {};
      counterAccounts(ds, 1, SInvInDevAccError, accKey, dets);
      // Edit is called only from the browse state; a deviation already being edited or inserted is
      // written and posted as it stands.
      if (dev->State() == TDataSetState::dsBrowse)
        dev->Edit();
      SetVoucherLineAccounts(dev, accKey, dets);
      dev->Post();
    }
  } else if (dev && dev->Active() && !dev->IsEmpty()) {
    // Without itr_HasStd the line carries no deviation, so the row is removed. The question comes
    // only when it has a description and controls are enabled; answering No aborts the whole post
    // and keeps both rows.
    TField* desc = SheetField(dev, "tr_Desc");
    if (desc && !desc->AsString().isEmpty() && !ds->ControlsDisabled() && !xiaAsk(SInvDropInDev))
      Abort();
    dev->Delete();
  }
  // A batch left from an earlier choice of goods must not stay on goods that are not batch-based.
  if (!xiaTrue(ds, "itr_MatBatchBased"))
    SheetClearField(ds, "itr_InvBatchKey");
  SetDebCrePos(ds);
  // Only a row still without an order takes the waiting number; a row that was placed before keeps
  // its own when it is edited and posted.
  if (SheetFieldInt(ds, "itr_Order") == 0 && newXOOrder_ > 0)
    SheetWriteField(SheetField(ds, "itr_Order"), newXOOrder_);
}

void TXferInvArtCDSFrame::XOTransesCDSBeforeCancel(TDataSet* ds) {
  auto* cds = dynamic_cast<TClientDataSet*>(ds);
  // An untouched row, or one handled while controls are disabled, is dropped without a question.
  if (!cds || !cds->Modified() || ds->ControlsDisabled())
    return;
  // Cancelling an insert removes the whole row, so the question is the one for deleting.
  const bool inserting = ds->State() == TDataSetState::dsInsert;
  if (!xiaAsk(inserting ? SXOTransConfirmDelete : SXOTransConfirmCancel))
    Abort();
}

void TXferInvArtCDSFrame::XOTransesCDSBeforeDelete(TDataSet* ds) {
  if (!ds->ControlsDisabled() && !xiaAsk(SXOTransConfirmDelete))
    Abort();
  // Runs only after the user has agreed. A changed row goes back to its stored values first, so
  // its unsaved edits do not go along with the deletion; a new or unchanged row is deleted as it
  // is.
  if (auto* cds = dynamic_cast<TClientDataSet*>(ds); cds && cds->UpdateStatus() == TUpdateStatus::usModified)
    cds->RevertRecord();
}

void TXferInvArtCDSFrame::XOInDevTransCDSBeforeInsert(TDataSet* ds) {
  TClientDataSet* xo = XOTransesCDS();
  // Allows at most one deviation for a counter line, and only when itr_HasStd is set on that line.
  if (!ds->IsEmpty() || !xo || xo->IsEmpty() || !xiaTrue(xo, "itr_HasStd"))
    Abort();
}

void TXferInvArtCDSFrame::XOInDevTransCDSAfterInsert(TDataSet* ds) {
  int accKey = 0, dets[5] = {};
  // The accounts are looked up before anything is written. If that fails, the started insert is
  // cancelled before the error goes on, so no empty deviation row stays open.
  try {
    counterAccounts(XOTransesCDS(), 1, SInvInDevAccError, accKey, dets);
  } catch (...) {
    ds->Cancel();
    throw;
  }
  SetVoucherLineAccounts(ds, accKey, dets);
  InitGeneratedVoucherLine(ds, 3);
}

// ---- buttons ----

void TXferInvArtCDSFrame::UpdateEditButtons() {
  TBaseInvArtCDSFrame::UpdateEditButtons();
  if (DesignInstance)
    return;
  // Sets the coarse state from the read-only flag alone; UpdateOnIdle then narrows the two move
  // buttons by position.
  const bool editable = !IsReadOnly();
  for (TToolButton* b : {btn_XOTDelete, btn_XOTInsert, btn_XOTMoveUp, btn_XOTMoveDown, btn_XOTGridEdit})
    if (b)
      b->SetEnabled(editable);
  for (TMenuItem* m : {mi_InsertXOTrans, mi_GenXferCnvNormPrc})
    if (m)
      m->SetEnabled(editable);
  // Tested because the dialog does not exist until DoCreate makes it.
  if (xoDlg_)
    xoDlg_->UpdateCounterButtons(editable);
}

void TXferInvArtCDSFrame::UpdateOnIdle() {
  TBaseInvArtCDSFrame::UpdateOnIdle();
  if (DesignInstance)
    return;
  TClientDataSet* xo = XOTransesCDS();
  const bool browsing = !IsReadOnly() && xo && xo->Active() && xo->State() == TDataSetState::dsBrowse;
  // Stays 0 when moving is not possible: read-only, no rows, or a row being edited. Among 3 rows,
  // row 1 allows only down, row 2 both and row 3 only up.
  const int rec = browsing && !xo->IsEmpty() ? xo->RecNo() : 0;
  if (btn_XOTMoveUp)
    btn_XOTMoveUp->SetEnabled(browsing && rec > 1);
  if (btn_XOTMoveDown)
    btn_XOTMoveDown->SetEnabled(browsing && rec > 0 && rec < xo->RecordCount());
  if (mi_InsertXOTrans) {
    // The caption tells beforehand how many lines the inserter will treat: the marked ones, or the
    // current one when none is marked.
    const int marked = MarkedLineCount();
    mi_InsertXOTrans->SetCaption(marked > 0 ? FormatV(u8(SInsertXOTransMarked), marked) : u8(SInsertXOTransOne));
  }
}

void TXferInvArtCDSFrame::btn_XOTDeleteClick(TObject*) {
  TClientDataSet* xo = XOTransesCDS();
  // The question to the user comes from XOTransesCDSBeforeDelete, so it is not asked here.
  if (xo && !xo->ReadOnly && !xo->IsEmpty() && xo->CanModify())
    xo->Delete();
}

void TXferInvArtCDSFrame::btn_XOTInsertClick(TObject*) {
  TClientDataSet* xo = XOTransesCDS();
  if (!xo || xo->ReadOnly || !xo->CanModify())
    return;
  // A refusal in XOTransesCDSBeforeInsert leaves by exception, so the dialog below opens only over
  // a row that was really started. With grid editing on, the row is filled in the grid.
  xo->Insert();
  if (!(btn_XOTGridEdit && btn_XOTGridEdit->Down()) && xoDlg_)
    xoDlg_->ShowModalFrame();
}

void TXferInvArtCDSFrame::btn_XOTEditByDlgClick(TObject*) {
  TClientDataSet* xo = XOTransesCDS();
  if (!xo || !xo->Active() || !xoDlg_)
    return;
  // A pending edit (not an insert) ends first.
  if (!IsReadOnly() && xo->State() == TDataSetState::dsEdit) {
    // An edit without changes is cancelled, so that opening the dialog does not record one.
    if (xo->Modified())
      xo->Post();
    else
      xo->Cancel();
  }
  // The first row being inserted may still count as an empty dataset, so the insert state is let
  // through.
  if (xo->IsEmpty() && xo->State() != TDataSetState::dsInsert)
    return;
  xoDlg_->ShowModalFrame();
}

TRecNumLocateDlg* TXferInvArtCDSFrame::CounterLinesJumpDlg() {
  if (!xoJumpDlg_)
    xoJumpDlg_ = Create<TRecNumLocateDlg>(this);
  return xoJumpDlg_;
}

TSearchDlg* TXferInvArtCDSFrame::CounterLinesSearchDlg() {
  // Stays null without a definition for the counter lines; mi_XOTFindClick takes that as nothing
  // to search.
  if (!xoSearchDlg_ && XOTransesDSD) {
    xoSearchDlg_ = Create<TSearchDlg>(this);
    xoSearchDlg_->LoadFields(XOTransesDSD, QStringLiteral("tr_Desc"));
  }
  return xoSearchDlg_;
}

void TXferInvArtCDSFrame::btn_XOTJumpClick(TObject*) {
  auto* xo = dynamic_cast<TOrvaCDS*>(XOTransesCDS());
  if (!xo || !xo->Active())
    return;
  TRecNumLocateDlg* dlg = CounterLinesJumpDlg();
  const int count = xo->RecordCount();
  dlg->Fill(count, xo->IsEmpty() ? 0 : xo->RecNo());
  dlg->lbl_RecCount->SetCaption(FormatV(u8(SXOTransCount), count));
  if (dlg->ShowModal() != mrOk)
    return;
  bool relative = false;
  int n = 0;
  dlg->GetLocateRequest(relative, n);
  // Relative from the current row; absolute from the start, or from the
  // end when negative; nothing when the row is not positive.
  const int target = relative ? xo->RecNo() + n : n < 0 ? count + 1 + n : n;
  // Among 10 rows, -1 leads to row 10 and -3 to row 8, while 0 and -11 both give 0 and move
  // nothing. A relative -5 from row 3 gives -2 and is held at row 1. The upper bound is at least 1
  // because clamp needs it not to be below the lower one.
  if (relative || target > 0)
    xo->SetRecNo(std::clamp(target, 1, std::max(count, 1)));
}

void TXferInvArtCDSFrame::mi_XOTFindClick(TObject*) {
  auto* xo = dynamic_cast<TOrvaCDS*>(XOTransesCDS());
  TSearchDlg* dlg = xo && xo->Active() ? CounterLinesSearchDlg() : nullptr;
  if (!dlg || dlg->ShowModal() != mrOk)
    return;
  // Kept only after OK, so find next goes on with the last confirmed search and not with one that
  // was cancelled.
  xoLocate_ = dlg->LocateInf;
  xo->SearchAndTell(false, xoLocate_);
}

void TXferInvArtCDSFrame::mi_XOTFindNextClick(TObject*) {
  if (auto* xo = dynamic_cast<TOrvaCDS*>(XOTransesCDS()); xo && xo->Active() && xoLocate_.Active)
    xo->SearchAndTell(true, xoLocate_);
}

void TXferInvArtCDSFrame::RefreshKeepPosition() {
  TClientDataSet* xo = XOTransesCDS();
  // The place is kept as a record number, not as a key, with 0 for none.
  const int rec = xo && xo->Active() && !xo->IsEmpty() ? xo->RecNo() : 0;
  TBaseInvArtCDSFrame::RefreshKeepPosition();
  // Fetched again, because the refresh may have put another dataset or another line in its place.
  // A number beyond the remaining rows is dropped.
  xo = XOTransesCDS();
  if (xo && xo->Active() && rec > 0 && rec <= xo->RecordCount())
    xo->SetRecNo(rec);
}

// A refused counter line (itr_OppRefKey names its transfer line, -1 while
// both are new) is found among its line's counter lines by its order; the
// counter lines' orders are their own, so the base's search among the
// transfer lines would land on another line. A refused deviation of a
// counter line stands on it already.
bool TXferInvArtCDSFrame::ReconcileClassRow(TClientDataSet* delta, TDataSetDef*& def, TClientDataSet*& shown,
                                            QString& orderField) {
  // Starts false for each refused row, so that the focus rules below and in DynCDSAfterReconcile
  // apply only to rows recognised here.
  xoFailed_ = false;
  // A row with both itr_OppRefKey and itr_Order is taken for a counter line; the base then
  // searches in the dataset and field handed back. Any other row is left to the base by returning
  // false.
  const QVariant ref = delta->ReconcileValue(QStringLiteral("itr_OppRefKey"));
  if (ref.isValid() && !ref.isNull() && delta->ReconcileValue(QStringLiteral("itr_Order")).isValid()) {
    // A saved transfer line is found by its key first.
    if (TOrvaCDS* lines = InHandTransesCDS();
        lines && ref.toInt() > 0 && SheetFieldInt(lines, "itr_Key") != ref.toInt())
      lines->Locate(QStringLiteral("itr_Key"), ref.toInt(), {});
    def = XOTransesDSD;
    shown = XOTransesCDS();
    orderField = QStringLiteral("itr_Order");
    xoFailed_ = true;
  } else if (TClientDataSet* dev = XOInDevTransCDS();
             dev && !dev->IsEmpty() &&
             delta->ReconcileValue(QStringLiteral("tr_InvKind")).toInt() == ilkPurchaseDeviation &&
             SheetFieldInt(dev, "tr_Key") == delta->ReconcileValue(QStringLiteral("tr_Key")).toInt()) {
    // No dataset is handed back for searching: the check above has just matched the current
    // deviation by its key.
    def = XOInDevTransDSD;
    shown = nullptr;
    xoFailed_ = true;
  }
  if (!xoFailed_)
    return false;
  if (xoGrid_ && xoGrid_->Widget()->isVisible())
    xoGrid_->SetFocus();
  return true;
}

void TXferInvArtCDSFrame::DynCDSAfterReconcile() {
  TBaseInvArtCDSFrame::DynCDSAfterReconcile();
  // Done after the base's own step, so that the focus ends in the counter grid whatever that step
  // did with it.
  if (xoFailed_ && xoGrid_ && xoGrid_->Widget()->isVisible())
    xoGrid_->SetFocus();
  xoFailed_ = false;
}

void TXferInvArtCDSFrame::btn_XOTGridEditClick(TObject*) {
  if (xoGrid_ && btn_XOTGridEdit)
    setGridEdit(xoGrid_, btn_XOTGridEdit, btn_XOTGridEdit->Down());
}

// While a cell is being edited its editor holds the focus instead of the grid, so editor mode
// counts as well.
bool TXferInvArtCDSFrame::counterFocused() const { return xoGrid_ && (xoGrid_->Focused() || xoGrid_->EditorMode()); }

int TXferInvArtCDSFrame::GetCurrentMatKey() {
  // The current goods item, like the line key below, comes from the grid the user is in; with no
  // counter lines the base answers for the transfer line.
  TClientDataSet* xo = XOTransesCDS();
  if (counterFocused() && xo && !xo->IsEmpty())
    return SheetFieldInt(xo, "itr_MatKey");
  return TBaseInvArtCDSFrame::GetCurrentMatKey();
}

int TXferInvArtCDSFrame::GetCurrentLineKey() {
  TClientDataSet* xo = XOTransesCDS();
  if (counterFocused() && xo && !xo->IsEmpty())
    return SheetFieldInt(xo, "tr_Key");
  return TBaseInvArtCDSFrame::GetCurrentLineKey();
}

void TXferInvArtCDSFrame::FrameKeyDown(quint16& key, TShiftState shift) {
  constexpr quint16 kDel = 46, kIns = 45, kF3 = 114, kEnter = 13;
  // A key is taken only by an item that shows and is enabled.
  const auto clickItem = [](TMenuItem* m) {
    if (!m || !m->Visible() || !m->Enabled())
      return false;
    m->Click();
    return true;
  };
  if (counterFocused() && !InvArtParams().SelectMode) {
    // Other bits of the shift state are masked out, so that they cannot spoil the exact
    // comparisons below.
    const unsigned mods = shift & ((1u << ssCtrl) | (1u << ssShift) | (1u << ssAlt));
    bool done = false;
    if (key == kDel && mods == (1u << ssCtrl))
      done = ClickBarButton(tb_XOTranses, btn_XOTDelete);
    else if (key == kIns && mods == 0)
      done = ClickBarButton(tb_XOTranses, btn_XOTInsert);
    else if (key == 'F' && mods == (1u << ssCtrl))
      done = clickItem(mi_XOTFind);
    else if (key == 'G' && mods == (1u << ssCtrl))
      done = clickItem(mi_XOTJump);
    else if (key == kF3 && mods == 0)
      done = clickItem(mi_XOTFindNext);
    else if (key == kEnter && (mods == (1u << ssShift) || (mods == 0 && btn_XOTGridEdit && !btn_XOTGridEdit->Down())))
      done = ClickBarButton(tb_XOTranses, btn_XOTEditByDlg);
    if (done) {
      // Zero marks the key as used. A key that no item took goes on to the base.
      key = 0;
      return;
    }
  }
  TBaseInvArtCDSFrame::FrameKeyDown(key, shift);
}

void TXferInvArtCDSFrame::mi_InsertXOTransClick(TObject*) { TXOTransInserter(*this).Run(); }

void TXferInvArtCDSFrame::mi_GenXferCnvNormPrcClick(TObject*) {
  if (!IsReadOnly())
    generator_->Run();
}

// ---- the inserter ----

void TXOTransInserter::Run() {
  TOrvaCDS* lines = editor_.InHandTransesCDS();
  if (!lines || !lines->Active() || lines->IsEmpty())
    return;
  TZfdDBGrid* grid = editor_.GetDetGrid();
  // The marks are copied out first, because the loop below moves through the very lines they
  // belong to.
  std::vector<TBookmark> marks;
  if (grid)
    for (int i = 0; i < grid->SelectedRows()->Count(); ++i)
      marks.push_back(grid->SelectedRows()->Items(i));
  // Without marks the current line alone is treated. Of 4 marked lines, one whose goods are not
  // allowed in the warehouse and one of kind 44 that has its counter line leave 2 done.
  const int treated = marks.empty() ? 1 : int(marks.size());
  int stockKey = 0;
  // PickStock, when set, stands in for the dialog. Declining either one ends the run before
  // anything has changed.
  if (editor_.PickStock) {
    if (!editor_.PickStock(stockKey))
      return;
  } else {
    int code = 0;
    if (!SelectStockByDlg(stockKey, code))
      return;
  }
  int hadCounter = 0, unlinked = 0, done = 0;
  lines->DisableControls();
  {
    // Puts the controls back on every way out, also when a post raises.
    Finally restore{[&] { lines->EnableControls(); }};
    const auto one = [&] {
      if (!RequireMatsDD().MatAllowedInStock(stockKey, SheetFieldInt(lines, "itr_MatKey"))) {
        ++unlinked;
        return;
      }
      TClientDataSet* xo = editor_.XOTransesCDS();
      if (!xo)
        return;
      // The same rule as in XOTransesCDSBeforeInsert, checked ahead so that the line is counted
      // and passed over instead of aborting the run.
      if (SheetFieldInt(lines, "itr_TransKind") != 45 && !xo->IsEmpty()) {
        ++hadCounter;
        return;
      }
      // With the controls disabled, the post removes a deviation without stopping at a question
      // for each line.
      xo->DisableControls();
      Finally enable{[xo] { xo->EnableControls(); }};
      // The append fills the row from the transfer line, including its warehouse, so the chosen
      // warehouse has to be written after it. The post then finds the accounts for the new one.
      xo->Append();
      xo->FieldByName(QStringLiteral("itr_StockKey"))->SetAsInteger(stockKey);
      xo->Post();
      ++done;
    };
    if (marks.empty())
      one();
    else
      for (const TBookmark& m : marks) {
        lines->GotoBookmark(m);
        one();
      }
    // Posting nested rows can leave the last transfer line in edit state; this ends it before the
    // controls come back.
    lines->CheckBrowseMode();
  }
  ShowMessageDlg(XOTransInsertMessage(treated, hadCounter, unlinked, done), mtInformation, MsgBtn(mbOK));
}

// ---- the counter line's dialog ----

TXferOppTransDlgFrame::TXferOppTransDlgFrame(TXferInvArtCDSFrame* editor)
    : TSlaveCDSFrame(editor, editor->ZfdCDS,
                     AccCltApp() && AccCltApp()->GetSettings()
                         ? AccCltApp()->GetSettings()->GetFormDefNum(
                               AccCltApp()->IsNonFinInvArts() ? XferOppTransNFDlgFormKind : XferOppTransDlgFormKind)
                         : 0,
                     nullptr, nullptr, 0),
      editor_(editor) {}

void TXferOppTransDlgFrame::DoCreate() {
  TSlaveCDSFrame::DoCreate();
  if (DesignInstance)
    return;
  // The dialog shows one counter line, so the parts of the inherited frame that serve the header
  // and the line grid are hidden.
  for (TControl* c : std::initializer_list<TControl*>{pnl_Top, tb_Master, btn_DetGridEdit, btn_DetEditByDlg,
                                                      btn_DetView, btn_DetRefresh})
    if (c)
      c->SetVisible(false);
  // The record buttons step through the counter lines, not the lines.
  const auto step = [this](void (TDataSet::*move)()) {
    return [this, move](TObject*) {
      if (TClientDataSet* xo = editor_->XOTransesCDS(); xo && xo->Active())
        (xo->*move)();
    };
  };
  if (btn_DetFirst)
    btn_DetFirst->OnClick = step(&TDataSet::First);
  if (btn_DetPrev)
    btn_DetPrev->OnClick = step(&TDataSet::Prior);
  if (btn_DetNext)
    btn_DetNext->OnClick = step(&TDataSet::Next);
  if (btn_DetLast)
    btn_DetLast->OnClick = step(&TDataSet::Last);
  if (btn_DetInsert)
    btn_DetInsert->OnClick = [this](TObject*) {
      // Starts the row without opening a dialog, as btn_XOTInsertClick may do, because this one is
      // already open.
      if (TClientDataSet* xo = editor_->XOTransesCDS(); xo && !xo->ReadOnly && xo->CanModify())
        xo->Insert();
    };
  if (btn_DetDelete)
    btn_DetDelete->OnClick = [this](TObject* s) { editor_->btn_XOTDeleteClick(s); };
}

void TXferOppTransDlgFrame::UpdateCounterButtons(bool editable) {
  for (TToolButton* b : {btn_DetInsert, btn_DetDelete})
    if (b)
      b->SetEnabled(editable);
}

bool TXferOppTransDlgFrame::CanClose() {
  // The row being edited has to end first; when it cannot, the base is not asked and the dialog
  // stays open.
  return EndDialogRowEdit(*this, editor_->XOTransesCDS()) && TSlaveCDSFrame::CanClose();
}

void RegisterXferInvArtFrame() {
  // The 5 is the number CreateParams gives to TBaseInvArtParams; under it CreateByClass makes this
  // frame.
  RegisterInvArtFrameClass(
      5, TInvArtFrameClass{&TXferInvArtCDSFrame::StaticClassInfo(), &TXferInvArtCDSFrame::CreateByClass});
}
