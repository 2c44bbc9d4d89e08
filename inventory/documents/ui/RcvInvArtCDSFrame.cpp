/*
 * Runs the editor for receipt sheets on top of the base sheet editor. Goods lines sit on one page
 * and free counterparty lines on another, and each goods line can hold a nested row of price
 * parts. Datasets are hooked so that posting or cancelling a line checks its parts, while the
 * receipt module's validators keep line price and net price in step under a shared pricing flag.
 * Saving first closes open edits, then recalculates the counterparty credits from the line prices,
 * then hands over to the base. Cost conversion goes through one program-wide importer, and the
 * buttons follow the read-only state, the marks and the cursor.
 */
#include "inventory/documents/ui/RcvInvArtCDSFrame.h"

#include "accounting/vouchers/ui/OrderMngr.h"
#include "client/BaseSettings.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/MessageDlg.h"
#include "controls/ZfdDBGrid.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "inventory/base/ui/InvArtKindsDD_DM.h"
#include "inventory/documents/ui/InvArtDlgFrames.h"
#include "inventory/documents/ui/InvArtMatSetCopier.h"
#include "inventory/documents/ui/InvDocumentsUi_p.h"
#include "inventory/documents/ui/RcvInvArtsDD_DM.h"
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

// Binds the form's component names to the members. The strings have to match the names in the form
// text, so renaming a member must leave its string alone.
VIVUR_DEFINE_CLASS(TRcvInvArtCDSFrame, TBaseInvArtCDSFrame, nullptr, [](TClassBuilder<TRcvInvArtCDSFrame>& b) {
  using F = TRcvInvArtCDSFrame;
  b.MemberField("btn_ConvertToCostArt", &F::btn_ConvertToCostArt);
  b.MemberField("mi_FreeOpp", &F::mi_FreeOpp);
  b.MemberField("mi_ImportInvPreArt", &F::mi_ImportInvPreArt);
  b.MemberField("mi_ImportInvPreTranses", &F::mi_ImportInvPreTranses);
  b.MemberField("mi_ImportInvQrtArt", &F::mi_ImportInvQrtArt);
  b.MemberField("mi_ImportInvQrtTranses", &F::mi_ImportInvQrtTranses);
  b.MemberField("pc_Details", &F::pc_Details);
  b.MemberField("ts_InvTranses", &F::ts_InvTranses);
  b.MemberField("ts_FreeTranses", &F::ts_FreeTranses);
  b.MemberField("tb_FreeTranses", &F::tb_FreeTranses);
  b.MemberField("btn_FTJump", &F::btn_FTJump);
  b.MemberField("btn_FTDelete", &F::btn_FTDelete);
  b.MemberField("btn_FTInsert", &F::btn_FTInsert);
  b.MemberField("btn_FTGridEdit", &F::btn_FTGridEdit);
  b.MemberField("btn_FTEditByDlg", &F::btn_FTEditByDlg);
  b.MemberField("btn_FTOrder", &F::btn_FTOrder);
  b.MemberField("btn_FTMoveUp", &F::btn_FTMoveUp);
  b.MemberField("btn_FTMoveDown", &F::btn_FTMoveDown);
})

namespace {

// A function-local static is built on first use, so a module may register its importer at any
// point of start-up. Until then the std::function is empty and tests false, which hides the
// convert button.
TCostArtImporter& costImporter() {
  static TCostArtImporter importer;
  return importer;
}

// Accepts kinds 0 to 5 and refuses 6 and above as well as negative values. SheetCostLineKeys
// receives it as the test of a line's kind.
bool riaReceiptProper(int kind) { return kind >= 0 && kind < 6; }

// A missing field and a null value both read as zero, so callers can add and compare without
// testing first.
Currency riaMoney(TDataSet* ds, const char* name) {
  TField* f = SheetField(ds, name);
  return f && !f->IsNull() ? f->AsCurrency() : Currency();
}

// Writes a credit the field layer keeps read-only.
void riaSetCredit(TDataSet* ds, Currency amount) {
  TField* cre = SheetField(ds, "tr_Cre");
  // An unchanged amount leaves the row alone, so a save does not produce an edit with no new
  // value. A null credit reads as zero here and therefore also counts as equal to a zero amount.
  if (!cre || riaMoney(ds, "tr_Cre") == amount)
    return;
  if (ds->State() == TDataSetState::dsBrowse)
    ds->Edit();
  // The field is unlocked only for this write. The guard puts the earlier setting back on leaving
  // the function, even when the write or the post raises.
  const bool ro = cre->ReadOnly;
  cre->ReadOnly = false;
  Finally back{[&] { cre->ReadOnly = ro; }};
  cre->SetAsCurrency(amount);
  ds->Post();
}

}  // namespace

// A later call replaces the earlier importer. Editors already open pick up the change at their
// next UpdateEditButtons.
void RegisterCostArtImporter(TCostArtImporter importer) { costImporter() = std::move(importer); }

// ---- counterparty credits ----

void TOppCalcer::Calc() {
  // Walks the goods lines once. With lines of kind 1 at 100 and 250, one of kind 2 at 70 and one
  // of another kind at 40, the general row gets 350, the dedicated row of the third line gets 70,
  // and the 40 goes nowhere.
  TOrvaCDS* lines = editor_.InHandTransesCDS();
  if (!lines || !lines->Active())
    return;
  // Zero means there is no line to return to.
  const int rec = lines->IsEmpty() ? 0 : lines->RecNo();
  lines->DisableControls();
  TClientDataSet* ded = editor_.DedOppTransCDS();
  if (ded)
    ded->DisableControls();
  // The cursor goes back before the controls are enabled, so the grids do not show the walk. The
  // guard also runs when a post inside the loop raises.
  Finally restore{[&] {
    if (rec > 0 && rec <= lines->RecordCount())
      lines->SetRecNo(rec);
    if (ded)
      ded->EnableControls();
    lines->EnableControls();
  }};
  Currency general;
  for (lines->First(); !lines->Eof(); lines->Next()) {
    const int opp = SheetFieldInt(lines, "itr_OppKind");
    const Currency price = riaMoney(lines, "itr_Price");
    if (opp == 1)
      general += price;
    else if (opp == 2) {
      // Fetched again at each line, because the dedicated row belongs to the line the cursor now
      // stands on.
      TClientDataSet* row = editor_.DedOppTransCDS();
      if (row && row->Active() && !row->IsEmpty())
        riaSetCredit(row, price);
    }
  }
  // The general row is written once, after the loop, when the sum is complete. Without any line of
  // kind 1 it is set to zero, which clears a credit left from earlier lines.
  if (TClientDataSet* gen = editor_.GenOppTransCDS(); gen && gen->Active() && !gen->IsEmpty())
    riaSetCredit(gen, general);
}

// ---- construction ----

TRcvInvArtCDSFrame::TRcvInvArtCDSFrame()
    : TBaseInvArtCDSFrame(CreateParams(), RequireRcvInvArtsDD().dsd_FreeOppTranses) {}

// Static because the constructor calls it to feed the base class, before any member of this object
// exists. It raises through RequireRcvInvArtsDD when the receipt module was not made.
std::unique_ptr<TBaseInvArtParams> TRcvInvArtCDSFrame::CreateParams() {
  TRcvInvArtsDD_DM& dm = RequireRcvInvArtsDD();
  TAccCltApp* app = AccCltApp();
  const bool qo = app && app->IsNonFinInvArts();
  auto registered = [](const char* field) {
    return TInvArtKindsDD_DM::DefinableFormKind(QString::fromLatin1(field), 0);
  };
  // A program without financial sheets uses the fixed quantity-only kinds; otherwise the kinds
  // come from the form names registered for sheet kind 0. The same choice must cover the sheet,
  // its dialog and its line dialog, or their settings would be mixed.
  const int kind = qo ? RcvInvArtNFFormKind : registered("iak_ZfdName");
  const int artDlg = qo ? RcvInvArtNFDlgFormKind : registered("iak_ZfdArtDlgName");
  const int transDlg = qo ? RcvInvTransNFDlgFormKind : registered("iak_ZfdTransDlgName");
  auto p = std::make_unique<TBaseInvArtParams>(dm.dd_InvArts, kind, 0, true, dm.dsd_InHandTranses);
  // Without an application or settings the form numbers keep the defaults of the parameter object.
  if (TBaseSettings* s = app ? app->GetSettings() : nullptr) {
    p->ArtDlgZfdNum = s->GetFormDefNum(artDlg);
    p->TransDlgZfdNum = s->GetFormDefNum(transDlg);
    p->MDNum = s->GetMDDefNum(kind);
  }
  return p;
}

TBaseInvArtCDSFrame* TRcvInvArtCDSFrame::CreateByClass() { return Create<TRcvInvArtCDSFrame>(); }

QStringList TRcvInvArtCDSFrame::DfmResources() const {
  return TBaseInvArtCDSFrame::DfmResources() << InvArtFormText("TRcvInvArtCDSFrame");
}

void TRcvInvArtCDSFrame::AfterConstruction() {
  TBaseInvArtCDSFrame::AfterConstruction();
  SetCaption(u8(SRcvInvArtCaption));
  // Grey in the designer only, as the base's master and line bars are: a
  // user's sheet takes free lines from its own bar and keys.
  if (tb_FreeTranses && DesignInstance)
    tb_FreeTranses->SetEnabled(false);
  // In the designer the definition pointers below stay null, which is why
  // itr_TransKindDecideByValue tests PricePartsDSD before using it.
  if (DesignInstance)
    return;
  TRcvInvArtsDD_DM& dm = RequireRcvInvArtsDD();
  DedOppTransDSD = DynCDS->GetDataSetDef(dm.dsd_DedOppTrans);
  InDevTransDSD = DynCDS->GetDataSetDef(dm.dsd_InDevTrans);
  OutDevTransDSD = DynCDS->GetDataSetDef(dm.dsd_OutDevTrans);
  PricePartsDSD = DynCDS->GetDataSetDef(dm.dsd_InvTransPriceParts);
  GenOppTransDSD = DynCDS->GetDataSetDef(dm.dsd_GenOppTrans);
}

// Looks the nested dataset up through the current goods line on every call instead of keeping a
// pointer. The answer is null while the lines are closed or have no parts field, so callers must
// test it.
TClientDataSet* TRcvInvArtCDSFrame::InvTransPricePartsCDS() const {
  TOrvaCDS* lines = const_cast<TRcvInvArtCDSFrame*>(this)->InHandTransesCDS();
  if (!lines || !lines->Active())
    return nullptr;
  auto* f = dynamic_cast<TDataSetField*>(lines->FindField(QString::fromLatin1(SPricePartsDS)));
  return f ? f->NestedDataSet() : nullptr;
}

void TRcvInvArtCDSFrame::DoCreate() {
  TBaseInvArtCDSFrame::DoCreate();
  if (DesignInstance)
    return;
  if (tb_Detail && ts_InvTranses)
    tb_Detail->SetParent(ts_InvTranses);
  // The free lines have their own page, with its jump and order menus.
  if (btn_FreeOpp)
    btn_FreeOpp->SetVisible(false);
  makeFreeLineMenus();
  freeGrid_ = FreeOppTransesDSD ? FindGrid(FreeOppTransesDSD) : nullptr;
  // Pressed before applyFreeGridEdit runs, since that method reads the button to decide whether
  // the grid can be edited in place.
  if (btn_FTGridEdit)
    btn_FTGridEdit->SetDown(true);
  if (freeGrid_) {
    // The bits are added to the options the form already gave. Multiple selection is what fills
    // SelectedRows, on which the delete button's hint and ClearFreeLineMarks rely.
    freeGrid_->SetOptions(freeGrid_->Options() | (1u << dgMultiSelect) | (1u << dgAlwaysShowSelection));
    applyFreeGridEdit();
    freeGrid_->OnDblClick = [this](TObject*) { ShowFreeLineDialog(); };
    freeDrag_ = std::make_unique<TOrvaDragDBGridObject>(RcvFreeLinesDragKind, freeGrid_, 0, this);
  } else if (btn_FTGridEdit) {
    // The button is also released, not just hidden: btn_FTInsertClick reads a pressed button as
    // editing in the grid and would otherwise open no dialog for a new line.
    btn_FTGridEdit->SetVisible(false);
    btn_FTGridEdit->SetDown(false);
  }
  if (!freeGrid_ && pc_Details && ts_InvTranses) {
    // No free-lines part: the lines' page alone, without tabs.
    pc_Details->SetTabsShown(false);
    ts_FreeTranses->SetTabVisible(false);
    pc_Details->SetActivePage(ts_InvTranses);
  }
  if (btn_ConvertToCostArt) {
    btn_ConvertToCostArt->SetHint(u8(SConvertToCostArt));
    btn_ConvertToCostArt->OnClick = [this](TObject* s) { btn_ConvertToCostArtClick(s); };
  }
  if (btn_FTInsert)
    btn_FTInsert->OnClick = [this](TObject* s) { btn_FTInsertClick(s); };
  if (btn_FTDelete)
    btn_FTDelete->OnClick = [this](TObject* s) { btn_FTDeleteClick(s); };
  if (btn_FTGridEdit)
    btn_FTGridEdit->OnClick = [this](TObject* s) { btn_FTGridEditClick(s); };
  if (btn_FTEditByDlg)
    btn_FTEditByDlg->OnClick = [this](TObject*) { ShowFreeLineDialog(); };
  if (btn_FTMoveUp)
    btn_FTMoveUp->OnClick = [this](TObject*) {
      // The order manager is asked for at each click rather than captured, so the handler copes
      // with it being absent.
      if (FreeLinesOrderMngr())
        FreeLinesOrderMngr()->MoveUp();
    };
  if (btn_FTMoveDown)
    btn_FTMoveDown->OnClick = [this](TObject*) {
      if (FreeLinesOrderMngr())
        FreeLinesOrderMngr()->MoveDown();
    };
  if (mi_FreeOpp)
    mi_FreeOpp->OnClick = [this](TObject* s) { mi_FreeOppClick(s); };
  if (mi_ImportInvPreArt)
    mi_ImportInvPreArt->OnClick = [this](TObject*) { RunInvArtImport(this, TInvArtImportSource::Requests, 0); };
  if (mi_ImportInvPreTranses)
    mi_ImportInvPreTranses->OnClick = [this](TObject*) { RunInvArtImport(this, TInvArtImportSource::Requests, 1); };
  if (mi_ImportInvQrtArt)
    mi_ImportInvQrtArt->OnClick = [this](TObject*) { RunInvArtImport(this, TInvArtImportSource::TempReceipts, 0); };
  if (mi_ImportInvQrtTranses)
    mi_ImportInvQrtTranses->OnClick = [this](TObject*) { RunInvArtImport(this, TInvArtImportSource::TempReceipts, 1); };
  // Shown here once; afterwards only their enabled state changes, in UpdateEditButtons.
  for (TMenuItem* m : {mi_ImportInvPreArt, mi_ImportInvPreTranses, mi_ImportInvQrtArt, mi_ImportInvQrtTranses})
    if (m)
      m->SetVisible(true);
  UpdateEditButtons();
}

void TRcvInvArtCDSFrame::applyFreeGridEdit() {
  if (freeGrid_ && btn_FTGridEdit)
    setGridEdit(freeGrid_, btn_FTGridEdit, btn_FTGridEdit->Down());
}

// ---- datasets ----

void TRcvInvArtCDSFrame::HookClassDataSets() {
  TClientDataSet* lines = InHandTransesCDS();
  // The remembered pointer makes repeated calls harmless. Without it each call would wrap
  // BeforePost again and CheckPriceParts would run several times per post. A different dataset is
  // hooked afresh.
  if (lines && lines != hookedRcvLines_) {
    hookedRcvLines_ = lines;
    auto post = lines->BeforePost;
    lines->BeforePost = [this, post](TDataSet* d) {
      if (post)
        post(d);
      // Runs after the earlier handler. If the user refuses to lose the parts, the Abort raised
      // inside stops the line's post.
      CheckPriceParts(true);
    };
    auto cancelled = lines->AfterCancel;
    lines->AfterCancel = [this, cancelled](TDataSet* d) {
      if (cancelled)
        cancelled(d);
      CheckPriceParts(true);
    };
  }
  // Tracked apart from the lines, because the nested dataset may appear or change on its own.
  // These handlers replace earlier ones instead of chaining to them.
  if (TClientDataSet* parts = InvTransPricePartsCDS(); parts && parts != hookedParts_) {
    hookedParts_ = parts;
    parts->BeforeInsert = [this](TDataSet* d) { InvTransPricePartsCDSBeforeInsert(d); };
    parts->AfterInsert = [this](TDataSet* d) { InvTransPricePartsCDSAfterInsert(d); };
    parts->BeforePost = [this](TDataSet* d) { InvTransPricePartsCDSBeforePost(d); };
  }
}

void TRcvInvArtCDSFrame::SetDataSetsReadOnly(bool readOnly) {
  TBaseInvArtCDSFrame::SetDataSetsReadOnly(readOnly);
  if (auto* parts = dynamic_cast<TOrvaCDS*>(InvTransPricePartsCDS()))
    parts->ReadOnly = readOnly;
}

void TRcvInvArtCDSFrame::CheckDataSetsBrowseMode() {
  // The parts row closes before its line. Its validators may put the line into edit to write the
  // price, so closing the line first could leave it open again.
  if (TClientDataSet* parts = InvTransPricePartsCDS(); parts && parts->Active())
    parts->CheckBrowseMode();
  TBaseInvArtCDSFrame::CheckDataSetsBrowseMode();
}

bool TRcvInvArtCDSFrame::HasNoPendingChanges() {
  // The nested parts are counted separately, so that a change made only to them still counts as
  // pending.
  if (TClientDataSet* parts = InvTransPricePartsCDS(); parts && parts->Active() && parts->ChangeCount() > 0)
    return false;
  return TBaseInvArtCDSFrame::HasNoPendingChanges();
}

// ---- price parts ----

void TRcvInvArtCDSFrame::InvTransPricePartsCDSBeforeInsert(TDataSet* ds) {
  SingleRecCDSBeforeInsert(ds);
  // A line without goods takes no price parts; Abort stops the insert without a message.
  if (SheetFieldInt(InHandTransesCDS(), "itr_MatKey") == 0)
    Abort();
}

void TRcvInvArtCDSFrame::InvTransPricePartsCDSAfterInsert(TDataSet* ds) {
  // Holds the pricing validators off while the defaults are written. Otherwise the first zero
  // would make itrpp_PricePartValidate set the line price to net plus parts, and with the net
  // still null a price of 500 would become 0 before it is read below.
  TSheetFlag quiet(RequireRcvInvArtsDD().PricingFlag());
  for (const char* name : {"itrpp_Transport", "itrpp_Release", "itrpp_Custom", "itrpp_Other", "itrpp_Discount"})
    SheetWriteField(SheetField(ds, name), 0);
  // With all parts at zero the net price equals the line price. A line without a price leaves the
  // net null, and itr_PriceValidate then leaves it so.
  const Currency price = riaMoney(InHandTransesCDS(), "itr_Price");
  if (price.raw() != 0)
    SheetWriteField(SheetField(ds, "itrpp_FactorPrice"), QVariant::fromValue(price));
  // The defaults are not the user's input, so the new row must not count as modified because of
  // them.
  if (auto* cds = dynamic_cast<TClientDataSet*>(ds))
    cds->SetModified(false);
}

void TRcvInvArtCDSFrame::InvTransPricePartsCDSBeforePost(TDataSet* ds) {
  // Side costs above the price lead here: a price of 100 with transport of 120 gives a net of -20,
  // which is refused. A null net reads as zero and passes.
  if (riaMoney(ds, "itrpp_FactorPrice").raw() < 0)
    throw Exception(u8(SNegativeFactorPrice));
}

void TRcvInvArtCDSFrame::CheckPriceParts(bool ask) {
  TClientDataSet* parts = InvTransPricePartsCDS();
  TOrvaCDS* lines = InHandTransesCDS();
  if (!parts || !parts->Active() || !lines)
    return;
  // A row still being inserted or edited counts too, so the method returns early only when there
  // is neither a stored row nor an open one.
  const bool editing = parts->State() == TDataSetState::dsEdit || parts->State() == TDataSetState::dsInsert;
  if (parts->IsEmpty() && !editing)
    return;
  TField* kindField = SheetField(lines, "itr_TransKind");
  const bool kindSet = kindField && !kindField->IsNull();
  const bool empty = PricePartsEmpty(parts);
  // Parts stay only when they hold a value and the line's kind is set and takes them. A line whose
  // kind is still null therefore loses its parts.
  if (!empty && kindSet && InvKindTakesPriceParts(kindField->AsInteger()))
    return;
  // Only parts with values are worth a question. Any answer but yes aborts, which leaves the parts
  // as they are.
  if (!empty && ask && !parts->ControlsDisabled() &&
      ShowMessageDlg(u8(SPricePartsDropped), mtWarning, MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
    Abort();
  // Cancelling an insert removes the row by itself, while cancelling an edit leaves the stored
  // row. Hence the second test before deleting.
  if (editing)
    parts->Cancel();
  if (!parts->IsEmpty())
    parts->Delete();
}

// ---- saving ----

bool TRcvInvArtCDSFrame::ApplyUpdates() {
  // Open edits must be closed first, since the credits are summed from the line prices; the base
  // save comes last so that it includes the new credits.
  CheckDataSetsBrowseMode();
  TOppCalcer(*this).Calc();
  return TBaseInvArtCDSFrame::ApplyUpdates();
}

// ---- buttons ----

void TRcvInvArtCDSFrame::UpdateEditButtons() {
  TBaseInvArtCDSFrame::UpdateEditButtons();
  if (DesignInstance)
    return;
  const bool editable = !IsReadOnly();
  // btn_FTEditByDlg is not in this list, so its state does not follow read-only here. UpdateOnIdle
  // narrows the two move buttons further by cursor position.
  for (TToolButton* b : {btn_FTDelete, btn_FTInsert, btn_FTMoveUp, btn_FTMoveDown, btn_FTGridEdit, btn_FTOrder})
    if (b)
      b->SetEnabled(editable);
  if (btn_ConvertToCostArt) {
    TAccCltApp* app = AccCltApp();
    btn_ConvertToCostArt->SetVisible(costImporter() && app && (app->IsSWFullUse(0) || app->IsSWFullUse(1)));
    // Works the opposite way to the other buttons: conversion is offered only while the sheet is
    // read-only, so the lines cannot change under it.
    btn_ConvertToCostArt->SetEnabled(!editable);
  }
  for (TMenuItem* m : {mi_ImportInvPreArt, mi_ImportInvPreTranses, mi_ImportInvQrtArt, mi_ImportInvQrtTranses})
    if (m)
      m->SetEnabled(editable);
}

void TRcvInvArtCDSFrame::UpdateOnIdle() {
  TBaseInvArtCDSFrame::UpdateOnIdle();
  if (DesignInstance)
    return;
  if (mi_FreeOpp) {
    const int marked = MarkedLineCount();
    mi_FreeOpp->SetCaption(marked > 0 ? FormatV(u8(SFreeOppMarked), marked) : u8(SFreeOppOne));
    // Depends on the lowest bit of OppKinds: a value of 3 enables the item, 2 disables it.
    mi_FreeOpp->SetEnabled((InvArtParams().OppKinds & 1) != 0);
  }
  if (btn_FTDelete) {
    const int n = freeGrid_ ? freeGrid_->SelectedRows()->Count() : 0;
    btn_FTDelete->SetHint((n > 0 ? FormatV(u8(SFTDeleteMarked), n) : u8(SFTDeleteOne)) + QStringLiteral(" (Ctrl+Del)"));
  }
  TClientDataSet* free = FreeOppTransesCDS();
  const bool browsing = !IsReadOnly() && free && free->Active() && free->State() == TDataSetState::dsBrowse;
  // Zero stands for an empty, read-only or edited dataset and disables both moves. With three
  // rows, row 1 can only move down, row 3 only up, and row 2 both ways.
  const int rec = browsing && !free->IsEmpty() ? free->RecNo() : 0;
  if (btn_FTMoveUp)
    btn_FTMoveUp->SetEnabled(browsing && rec > 1);
  if (btn_FTMoveDown)
    btn_FTMoveDown->SetEnabled(browsing && rec > 0 && rec < free->RecordCount());
}

void TRcvInvArtCDSFrame::ClearFreeLineMarks() {
  TBaseInvArtCDSFrame::ClearFreeLineMarks();
  if (freeGrid_)
    freeGrid_->SelectedRows()->Clear();
}

void TRcvInvArtCDSFrame::btn_FTInsertClick(TObject*) {
  TClientDataSet* free = FreeOppTransesCDS();
  if (!free || free->ReadOnly || !free->CanModify())
    return;
  free->Insert();
  // With grid editing on, the new row is typed in place; otherwise the dialog opens on the row
  // just inserted.
  if (!(btn_FTGridEdit && btn_FTGridEdit->Down()))
    ShowFreeLineDialog();
}

void TRcvInvArtCDSFrame::btn_FTDeleteClick(TObject*) { DeleteFreeLines(this, freeGrid_); }

void TRcvInvArtCDSFrame::btn_FTGridEditClick(TObject*) { applyFreeGridEdit(); }

// The first argument is true when no line is marked, matching the single-line caption that
// UpdateOnIdle gives the item.
void TRcvInvArtCDSFrame::mi_FreeOppClick(TObject*) { RemoveDedOpp(MarkedLineCount() == 0, true); }

void TRcvInvArtCDSFrame::btn_ConvertToCostArtClick(TObject*) {
  if (!costImporter() || !IsReadOnly())
    return;
  std::vector<int> keys;
  int detKey = 0;
  // The keys and the centre's detail key are collected first; a false answer ends the conversion
  // before the importer is called.
  if (SheetCostLineKeys(this, FacConvertToCostArt, SRcvCenterWithoutDet, riaReceiptProper, keys, detKey))
    costImporter()(keys, detKey, DynCDS->GetFieldInt(QStringLiteral("art_Dept")),
                   DynCDS->FieldByName(QStringLiteral("art_Date"))->AsDateTime());
}

void TRcvInvArtCDSFrame::FrameKeyDown(quint16& key, TShiftState shift) {
  constexpr quint16 kDel = 46, kEnter = 13, kIns = 45, kF3 = 114;
  // The grid counts as active while its cell editor is open too, because the focus may then be in
  // the editor. In select mode the keys go to the base.
  const bool inFree = freeGrid_ && (freeGrid_->Focused() || freeGrid_->EditorMode()) && !InvArtParams().SelectMode;
  if (inFree) {
    // Only Ctrl, Shift and Alt are compared, so other bits of the shift state do not spoil a
    // match, while Ctrl+Shift+Del is not taken for Ctrl+Del.
    const unsigned mods = shift & ((1u << ssCtrl) | (1u << ssShift) | (1u << ssAlt));
    bool done = false;
    // Every branch reports whether the click took place. A disabled or missing button leaves the
    // key to the base.
    if (key == kDel && mods == (1u << ssCtrl))
      done = ClickBarButton(tb_FreeTranses, btn_FTDelete);
    else if (key == kIns && mods == 0)
      done = ClickBarButton(tb_FreeTranses, btn_FTInsert);
    else if (key == kEnter && mods == 0)
      done = (btn_FTGridEdit && btn_FTGridEdit->Down()) ? false : ClickBarButton(tb_FreeTranses, btn_FTEditByDlg); else if (key == kEnter && mods == (1u << ssShift))
      done = ClickBarButton(tb_FreeTranses, btn_FTEditByDlg);
    else if ((key == 'F' || key == 'G') && mods == (1u << ssCtrl))
      done = clickFreeLineItem(key == 'F' ? mi_FTFind : mi_FTJump);
    else if (key == kF3 && mods == 0)
      done = clickFreeLineItem(mi_FTFindNext);
    if (done) {
      // Clearing the key marks it as used, and returning keeps the base from also applying it to
      // the goods lines.
      key = 0;
      return;
    }
  }
  TBaseInvArtCDSFrame::FrameKeyDown(key, shift);
}

void RegisterRcvInvArtFrame() {
  RegisterInvArtFrameClass(
      0, TInvArtFrameClass{&TRcvInvArtCDSFrame::StaticClassInfo(), &TRcvInvArtCDSFrame::CreateByClass});
}
