// The goods lines of the sheet editor: what happens when a line is
// inserted, defaulted, edited, posted, cancelled or deleted, the marked
// lines, their order, the copy of the previous line and search and replace
// in the descriptions. The rules a posted line passes are the write path's
// own (inventory/documents/InvLineRules.h); the editor runs them first so
// the user corrects the line where he typed it.
#include "accounting/vouchers/ui/DocDetMngr.h"
#include "accounting/vouchers/ui/OrderMngr.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/AccCltAppQuery_p.h"
#include "client/ui/MessageDlg.h"
#include "controls/ZfdDBGrid.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "inventory/base/ui/InvCentersDD_DM.h"
#include "inventory/documents/InvLineRules.h"
#include "inventory/documents/ui/BaseInvArtCDSFrame.h"
#include "inventory/documents/ui/InvArtCopier.h"
#include "inventory/documents/ui/InvArtRights.h"
#include "inventory/documents/ui/InvDocumentsUi_p.h"
#include "inventory/documents/ui/MatFinPatStockFinder.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Finally.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Menus.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/ReplaceDlg.h"
#include "ui/framework/SortDef.h"
#include "ui/framework/SortOrderFrame.h"

// Optional hook for editing several lines at once, empty until some other module assigns it;
// mi_MultiEditClick tests it before the call and passes the frame with the number of marked lines.
std::function<void(TBaseInvArtCDSFrame*, int)> TBaseInvArtCDSFrame::MultiTransEditor;

namespace {

// Turns an absent application object into a clear exception, so the events below can use the
// returned reference without testing for null.
TAccCltApp& ialApp() {
  TAccCltApp* a = AccCltApp();
  if (!a)
    throw Exception(QStringLiteral("Sys Error: the sheet editor needs the application object"));
  return *a;
}

// Only an explicit Yes counts as consent; whatever else the dialog returns is taken as a refusal.
bool ialAsk(const QString& question) {
  return ShowMessageDlg(question, mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) == mrYes;
}

// A line's fields as the line rules read them.
class TDataSetLineValues : public TInvLineValues {
 public:
  explicit TDataSetLineValues(TDataSet* ds) : ds_(ds) {}
  bool Has(const char* field) const override { return SheetField(ds_, field) != nullptr; }
  // A missing field and a null field both give an invalid QVariant. A rule that must tell them
  // apart asks Has first.
  QVariant Get(const char* field) const override {
    TField* f = SheetField(ds_, field);
    return f && !f->IsNull() ? f->Value() : QVariant();
  }
  void Set(const char* field, const QVariant& value) override { SheetWriteField(SheetField(ds_, field), value); }

 private:
  // Borrowed, not owned: the adapter is a local of BeforePost and lives only while the rules run
  // on that dataset.
  TDataSet* ds_;
};

}  // namespace

inline constexpr char SInvLineNoRoom[] =
    "افزودن سطر جديد در محل مكاننما ميسر نيست. لطفا برگه انبار را ذخيره كنيد و سپس \"گزينه بازسازي رديف سطرهاي "
    "برگه\" را از منوي \"مرتبسازي\" انتخاب نماييد.";
inline constexpr char SInvLinePricedNoEdit[] = "بهاي رخداد تعيين شده است. اصلاح آن در برگه انبار مقداري ميسر نيست.";
inline constexpr char SInvLinePricedNoDelete[] = "بهاي رخداد تعيين شده است. حذف آن در برگه انبار مقداري ميسر نيست.";
inline constexpr char SInvSheetConfirmSort[] = "تاييد مرتب كردن سطرهاي برگه.";
inline constexpr char SInvLineNoDescField[] =
    "جستجو و جايگزيني در شرح عمليات ميسر نيست (شرح عمليات در فرم برگه تعريف نشده است)";
inline constexpr char SInvLineNoOtherDescField[] =
    "جستجو و جايگزيني در شرح ديگر (لاتين) ميسر نيست (شرح در فرم برگه تعريف نشده است)";
inline constexpr char SInvArtMultiEditClass[] =
    "Sys Error: Wrong Inv Art Class in TBaseInvArtCDSFrame.mi_MultiEditClick";
inline constexpr char SInvAutoDedOppCaption[] = "تعيين خودكار طرف حساب اختصاصي";
inline constexpr char SInvDelDedOppCaption[] = "حذف طرف حساب اختصاصي";
inline constexpr char SInvAutoDedOppMarked[] = "تعيين خودكار طرف حساب اختصاصي در %d سطر علامتگذاري شده";
inline constexpr char SInvDelDedOppMarked[] = "حذف طرف حساب اختصاصي در %d سطر علامتگذاري شده";

namespace {

// The search and replace choices, kept until the program ends: the texts
// by field, the options for both.
struct TIalReplaceMemory {
  TReplaceOptions Desc, OtherDesc;
};
// The static is built at the first call and shared by every sheet editor of the process, so a
// search typed in one sheet is offered again in the next.
TIalReplaceMemory& ialReplaceMemory() {
  static TIalReplaceMemory m;
  return m;
}

}  // namespace

// ---- events of the goods lines ----

void TBaseInvArtCDSFrame::bindLineCommands() {
  // Each control is tested before it is bound, so a form without some of these buttons or menu
  // items still works.
  if (btn_DetDelete)
    btn_DetDelete->OnClick = [this](TObject* s) { DeleteLinesClick(s); };
  if (btn_MoveUp)
    btn_MoveUp->OnClick = [this](TObject* s) { btn_MoveUpClick(s); };
  if (btn_MoveDown)
    btn_MoveDown->OnClick = [this](TObject* s) { btn_MoveDownClick(s); };
  if (btn_Order) {
    btn_Order->OnClick = [this](TObject* s) { mi_OrderClick(s); };
    if (OrderMenu) {
      btn_Order->SetStyle(tbsDropDown);
      btn_Order->SetDropdownMenu(OrderMenu);
    }
  }
  if (btn_DedOpp)
    btn_DedOpp->OnClick = [this](TObject* s) { btn_DedOppClick(s); };
  if (btn_GenOpp)
    btn_GenOpp->OnClick = [this](TObject* s) { btn_GenOppClick(s); };
  // Menu items and their handlers in one table. The two mi_AddMultiRet items share a handler, and
  // mi_AutoDedOpp runs the same one as the btn_DedOpp button.
  const std::pair<TMenuItem*, void (TBaseInvArtCDSFrame::*)(TObject*)> items[] = {
      {mi_OrderByTransKind, &TBaseInvArtCDSFrame::mi_OrderByTransKindClick},
      {mi_OrderByMat, &TBaseInvArtCDSFrame::mi_OrderByMatClick},
      {mi_Order, &TBaseInvArtCDSFrame::mi_OrderClick},
      {mi_Reorder, &TBaseInvArtCDSFrame::mi_ReorderClick},
      {mi_Append, &TBaseInvArtCDSFrame::mi_AppendClick},
      {mi_DetCopyLine, &TBaseInvArtCDSFrame::mi_DetCopyLineClick},
      {mi_DetReplace, &TBaseInvArtCDSFrame::mi_DetReplaceClick},
      {mi_ReplaceOtherDesc, &TBaseInvArtCDSFrame::mi_ReplaceOtherDescClick},
      {mi_MultiEdit, &TBaseInvArtCDSFrame::mi_MultiEditClick},
      {mi_AutoBatch, &TBaseInvArtCDSFrame::mi_AutoBatchClick},
      {mi_AutoSpDetPRK, &TBaseInvArtCDSFrame::mi_AutoSpDetPRKClick},
      {mi_AddMultiRetCFY, &TBaseInvArtCDSFrame::mi_AddMultiRetClick},
      {mi_AddMultiRetPFY, &TBaseInvArtCDSFrame::mi_AddMultiRetClick},
      {mi_AutoDedOpp, &TBaseInvArtCDSFrame::btn_DedOppClick},
      {mi_DelDedOpp, &TBaseInvArtCDSFrame::mi_DelDedOppClick}};
  // The handler is copied into the closure, since the click comes long after this local table is
  // gone.
  for (const auto& [item, handler] : items)
    if (item)
      item->OnClick = [this, h = handler](TObject* s) { (this->*h)(s); };
}

// Can be called repeatedly: the dataset last hooked is remembered for each role, and events are
// assigned only when the role's pointer is a new one. A role whose dataset is null is passed over
// and can be hooked by a later call.
void TBaseInvArtCDSFrame::hookLineEvents() {
  TClientDataSet* lines = InHandTransesCDS();
  if (lines && lines != hookedLines_) {
    hookedLines_ = lines;
    lines->BeforeInsert = [this](TDataSet* d) { InHandTransesCDSBeforeInsert(d); };
    lines->AfterInsert = [this](TDataSet* d) { InHandTransesCDSAfterInsert(d); };
    lines->BeforeEdit = [this](TDataSet* d) { InHandTransesCDSBeforeEdit(d); };
    lines->BeforePost = [this](TDataSet* d) { InHandTransesCDSBeforePost(d); };
    lines->BeforeCancel = [this](TDataSet* d) { InHandTransesCDSBeforeCancel(d); };
    lines->BeforeDelete = [this](TDataSet* d) { InHandTransesCDSBeforeDelete(d); };
  }
  if (TClientDataSet* gen = GenOppTransCDS(); gen && gen != hookedGen_) {
    hookedGen_ = gen;
    gen->BeforeInsert = [this](TDataSet* d) { SingleRecCDSBeforeInsert(d); };
    gen->AfterInsert = [this](TDataSet* d) { GenOppTransCDSAfterInsert(d); };
    gen->BeforePost = [this](TDataSet* d) { GenOppTransCDSBeforePost(d); };
    gen->BeforeDelete = [this](TDataSet* d) { GenOppTransCDSBeforeDelete(d); };
  }
  if (TClientDataSet* free = FreeOppTransesCDS(); free && free != hookedFree_) {
    hookedFree_ = free;
    free->BeforeInsert = [this](TDataSet* d) { FreeOppTransesCDSBeforeInsert(d); };
    free->AfterInsert = [this](TDataSet* d) { FreeOppTransesCDSAfterInsert(d); };
    free->BeforePost = [this](TDataSet* d) { FreeOppTransesCDSBeforePost(d); };
    free->BeforeCancel = [this](TDataSet* d) { FreeOppTransesCDSBeforeCancel(d); };
    free->BeforeDelete = [this](TDataSet* d) { FreeOppTransesCDSBeforeDelete(d); };
  }
  if (TClientDataSet* ded = DedOppTransCDS(); ded && ded != hookedDed_) {
    hookedDed_ = ded;
    // The 2 given to InitGeneratedVoucherLine is the tr_InvKind of a dedicated counterparty row.
    ded->BeforeInsert = [this](TDataSet* d) { CheckDedOppInsert(d); };
    ded->AfterInsert = [this](TDataSet* d) { InitGeneratedVoucherLine(d, 2); };
    ded->BeforePost = [](TDataSet* d) {
      // A dedicated counterparty row without an account is refused here, before its debit and
      // credit are placed.
      if (SheetFieldInt(d, "tr_AccKey") == 0)
        throw Exception(u8("تعيين يا انتخاب \"حساب\" در طرف حساب اختصاصي الزامي است."));
      SetDebCrePos(d);
    };
  }
  if (TClientDataSet* in = InDevTransCDS(); in && in != hookedInDev_) {
    hookedInDev_ = in;
    // The last argument, 3 here and 4 for the consumption-rate deviation below, agrees with the
    // tr_InvKind of the two kinds of deviation row.
    hookDeviationEvents(in, 1, 3);
  }
  if (TClientDataSet* out = OutDevTransCDS(); out && out != hookedOutDev_) {
    hookedOutDev_ = out;
    hookDeviationEvents(out, 2, 4);
  }
}

// Runs before the new row exists, so the right and the free order number are settled while the
// insertion can still be stopped without a trace. What it finds out is kept in newLineOrder_,
// insertAtEnd_ and insertRecNo_ for BeforePost and CopyPrevLine.
void TBaseInvArtCDSFrame::InHandTransesCDSBeforeInsert(TDataSet* ds) {
  // A price correction sheet does not need the right to goods amounts; the same exemption holds in
  // BeforeDelete and SetLineKeyFieldsReadOnly.
  if (InvArtParams().Class != InvArtPriceCorrectionClass)
    ialApp().RequireRight(FacInvArtGoodsAmounts);
  ClearLineMarks();
  const bool atEnd = ds->IsEmpty() || ds->Eof();
  const int recNo = ds->IsEmpty() ? 0 : ds->RecNo();
  if (linesOrder_) {
    // NewOrder gets the row count for a line at the end, otherwise the number of the row the new
    // line goes in front of. A result of 0 means no number is free at that place, and the user is
    // told to renumber the lines first.
    newLineOrder_ = linesOrder_->NewOrder(atEnd ? ds->RecordCount() : recNo, atEnd);
    if (newLineOrder_ == 0) {
      ShowMessageDlg(u8(SInvLineNoRoom), mtInformation, MsgBtn(mbOK));
      Abort();
    }
  }
  insertAtEnd_ = atEnd;
  // The number of the row that will stand just before the new one. Inserting in front of row 4
  // gives 3; inserting in front of row 1, or into an empty sheet, gives 0, which CopyPrevLine
  // takes as nothing to copy.
  insertRecNo_ = atEnd ? recNo : recNo - 1;
}

// Fills the new row with the class's default kind, the warehouse and centre of the header, and
// zero amounts. The order number reserved by BeforeInsert is not written yet; BeforePost does
// that.
void TBaseInvArtCDSFrame::InHandTransesCDSAfterInsert(TDataSet* ds) {
  const TBaseInvArtParams& p = InvArtParams();
  const auto set = [ds](const char* name, const QVariant& v) { SheetWriteField(SheetField(ds, name), v); };
  set("itr_TransKind", p.DefaultTransKind);
  // Writing the warehouse may raise an exception. It is swallowed so that a header warehouse that
  // is refused leaves the field to the user instead of breaking the insertion.
  try {
    const int stock = SheetFieldInt(DynCDS.get(), "iart_StockKey");
    if (stock > 0)
      set("itr_StockKey", stock);
  } catch (const Exception&) {
    // The user chooses the warehouse himself.
  }
  const int center = SheetFieldInt(DynCDS.get(), "iart_InvCenterKey");
  if (center > 0)
    set("itr_InvCenterKey", center);
  set("tr_Order", 0);
  set("tr_Deb", 0);
  set("tr_Cre", 0);
  set("tr_Key", -1);
  set("itr_Key", -1);
  set("itr_Amount", 0);
  set("itr_Price", 0);
  // A line that starts with kind 44 gets no counterparty kind.
  if (p.DefaultTransKind != 44)
    set("itr_OppKind", p.DefaultOppKind());
  set("itr_EstimatedPrice", 0);
  set("itr_IsSalesReverse", false);
  // An untouched new line goes without a question.
  ds->SetModified(false);
}

// Stops the edit before it begins, so the user loses no typing. Only lines whose price is set are
// held back, and only when the application works with sheets without money.
void TBaseInvArtCDSFrame::InHandTransesCDSBeforeEdit(TDataSet* ds) {
  if (ialApp().IsNonFinInvArts() && SheetFieldInt(ds, "itr_Price") != 0)
    throw Exception(u8(SInvLinePricedNoEdit));
}

// An exception raised here stops the post and leaves the line open for correction. The order of
// steps matters: the rules may refuse the line before any account is looked up, the accounts are
// set before the deviation rows follow them, and the order number is written last.
void TBaseInvArtCDSFrame::InHandTransesCDSBeforePost(TDataSet* ds) {
  TAccCltApp& a = ialApp();
  // 1-11: the rules the server runs again.
  TDataSetLineValues values(ds);
  // CheckInvLine returns the refusal text, and an empty text means the line passes. The two
  // lambdas let the rules ask for the user's rights without knowing the application object.
  const QString refusal = CheckInvLine(
      values, [&a](int f) { return a.HasRight(f); }, [&a](int f) { return a.GetNoRightText(f); });
  if (!refusal.isEmpty())
    throw Exception(refusal);
  // 12. The stock account of the goods' pattern.
  TField* acc = SheetField(ds, "tr_AccKey");
  // Noted before the field is filled, because SetDeviationAccounts below must know whether the
  // account was chosen just now or was already on the line.
  const bool accountWasEmpty = acc && acc->IsNull();
  if (accountWasEmpty) {
    const int kind = SheetFieldInt(ds, "itr_TransKind");
    TField* hasStd = SheetField(ds, "itr_HasStd");
    // Kinds 40 to 42 with itr_HasStd set look up row 1 of the pattern, everything else row 0. A
    // line of kind 41 with the flag gives 1; the same line without it, or a line of kind 5 with
    // it, gives 0.
    const int row = kind >= 40 && kind <= 42 && hasStd && hasStd->AsBoolean() ? 1 : 0;
    int accKey = 0, dets[5] = {};
    findAccountsOr(row, SInvLineAccountsError, accKey, dets);
    SetVoucherLineAccounts(ds, accKey, dets);
    if (TField* location = SheetField(ds, "mst_Location")) {
      // The location belongs to the pair of warehouse and goods, so it is read again with the
      // account. When no row exists for the pair the field is cleared rather than left with an
      // older location.
      TReqQuery q(a, QStringLiteral("mst_Location from _MatStock where (mst_StockKey = ?) and (mst_MatKey = ?)"),
                  {qpInt(SheetFieldInt(ds, "itr_StockKey")), qpInt(SheetFieldInt(ds, "itr_MatKey"))});
      SheetWriteField(location, q.HasRow() ? QVariant(q.Text(0)) : QVariant());
    }
  }
  // 13. The deviation lines follow the line.
  SetDeviationAccounts(accountWasEmpty);
  // 14. A batch only on goods kept by batch.
  if (TField* batched = SheetField(ds, "itr_MatBatchBased"); batched && !batched->AsBoolean())
    if (TField* batch = SheetField(ds, "itr_InvBatchKey"); batch && !batch->IsNull())
      SheetWriteField(batch, QVariant());
  // 15, 16.
  SetDebCrePos(ds);
  // Only a line still numbered 0 takes the number reserved at insertion, so editing a line that
  // already has a number does not move it.
  if (TField* order = SheetField(ds, "itr_Order"); order && order->AsInteger() == 0 && newLineOrder_ > 0)
    order->SetAsInteger(newLineOrder_);
}

// Disabled controls mean that code, not the user, is working on the lines, so no question is
// asked. A new line nobody typed in is not modified, since AfterInsert resets that flag, and is
// dropped just as quietly.
void TBaseInvArtCDSFrame::InHandTransesCDSBeforeCancel(TDataSet* ds) {
  if (ds->ControlsDisabled() || !ds->Modified())
    return;
  const TDataSetState state = ds->State();
  if (state != TDataSetState::dsInsert && state != TDataSetState::dsEdit)
    return;
  // The wording depends on what is lost: cancelling an insertion removes the whole line,
  // cancelling an edit loses only the changes.
  if (!ialAsk(u8(state == TDataSetState::dsInsert ? SDocConfirmDeleteLine : SDocConfirmCancelEdit)))
    Abort();
}

// The right and the price are checked for each deleted line, also when many go at once; only the
// question is skipped while controls are disabled.
void TBaseInvArtCDSFrame::InHandTransesCDSBeforeDelete(TDataSet* ds) {
  TAccCltApp& a = ialApp();
  if (InvArtParams().Class != InvArtPriceCorrectionClass)
    a.RequireRight(FacInvArtGoodsAmounts);
  if (a.IsNonFinInvArts() && SheetFieldInt(ds, "itr_Price") != 0)
    throw Exception(u8(SInvLinePricedNoDelete));
  if (!ds->ControlsDisabled() && !ialAsk(u8(SDocConfirmDeleteLine)))
    Abort();
  // Comes after the last chance to refuse, so a deletion the user declines leaves the nested rows
  // as they were.
  CancelNestedChanges(ds);
}

// Takes back unsaved changes in the counterparty and deviation rows under a line. A line that is
// itself still being inserted is cancelled whole, and its nested rows need no separate treatment.
void TBaseInvArtCDSFrame::CancelNestedChanges(TDataSet* ds) {
  auto* cds = dynamic_cast<TClientDataSet*>(ds);
  if (!cds)
    return;
  if (cds->State() == TDataSetState::dsInsert) {
    cds->Cancel();
    return;
  }
  // A nested dataset is touched only when its dataset field belongs to the dataset passed in. One
  // that is absent, or attached to some other dataset, is skipped.
  for (TClientDataSet* nested : {DedOppTransCDS(), InDevTransCDS(), OutDevTransCDS()}) {
    if (!nested || nested->DataSetField() == nullptr || nested->DataSetField()->DataSet() != cds)
      continue;
    // A nested row still open for editing is closed first, so that the walk below starts from
    // browse state.
    if (nested->State() != TDataSetState::dsBrowse)
      nested->Cancel();
    // From the last row to the first, deleted rows included.
    const TUpdateStatusSet old = nested->StatusFilter();
    nested->SetStatusFilter(TUpdateStatusSet{TUpdateStatus::usUnmodified, TUpdateStatus::usModified,
                                             TUpdateStatus::usInserted, TUpdateStatus::usDeleted});
    // Puts the former filter back on every way out, so deleted rows do not stay visible after an
    // exception.
    Finally back{[nested, old] { nested->SetStatusFilter(old); }};
    nested->Last();
    // The cursor moves only from an unmodified row. A modified row is reverted in one pass, found
    // unmodified in the next and then left; a reverted insertion disappears, and the walk goes on
    // from wherever the cursor then stands. It ends at the beginning or when no row is left.
    while (!nested->Bof() && !nested->IsEmpty()) {
      if (nested->UpdateStatus() != TUpdateStatus::usUnmodified)
        nested->RevertRecord();
      else
        nested->Prior();
      if (nested->Bof())
        break;
    }
  }
}

// ---- marks ----

int TBaseInvArtCDSFrame::MarkedLineCount() const {
  // GetDetGrid is not const, so the cast is needed to call it here; the grid itself is only read.
  // Without a grid the count is 0.
  TZfdDBGrid* grid = const_cast<TBaseInvArtCDSFrame*>(this)->GetDetGrid();
  return grid ? grid->SelectedRows()->Count() : 0;
}

// Called before lines are inserted, moved or sorted, so marks set on the old arrangement do not
// carry over to the new one.
void TBaseInvArtCDSFrame::ClearLineMarks() {
  if (TZfdDBGrid* grid = GetDetGrid())
    grid->SelectedRows()->Clear();
}

// With no marks the current line is deleted, and BeforeDelete asks the question. With marks, one
// question is asked here for all of them, and the controls are disabled so that BeforeDelete stays
// silent.
void TBaseInvArtCDSFrame::DeleteLinesClick(TObject*) {
  TClientDataSet* lines = InHandTransesCDS();
  if (!lines || IsReadOnly())
    return;
  const int n = MarkedLineCount();
  if (n == 0) {
    if (!lines->IsEmpty() && lines->CanModify())
      lines->Delete();
    return;
  }
  if (!ialAsk(FormatV(u8(SDocConfirmDeleteMarked), n)))
    Abort();
  // One question for all: each line's own question stays quiet.
  lines->DisableControls();
  // Enables the controls again even if one of the lines refuses to be deleted and raises an
  // exception.
  Finally enable{[lines] { lines->EnableControls(); }};
  GetDetGrid()->SelectedRows()->Delete();
}

void TBaseInvArtCDSFrame::UpdateOnIdle() {
  TReportCDSFrame::UpdateOnIdle();
  if (!DesignInstance)
    InitiateAction();
}

// Runs whenever the program is idle, so captions and enabled states follow the marks and the
// current line without each change having to announce itself. It should stay cheap and ask nothing
// of the server.
void TBaseInvArtCDSFrame::InitiateAction() {
  const int n = MarkedLineCount();
  const QString shortcut = QStringLiteral(" (Ctrl+Del)");
  if (btn_DetDelete)
    btn_DetDelete->SetHint((n == 0 ? u8(SDocDeleteLineHint) : FormatV(u8(SDocDeleteMarkedHint), n)) + shortcut);
  TClientDataSet* lines = InHandTransesCDS();
  if (mi_AutoDedOpp)
    mi_AutoDedOpp->SetCaption(n == 0 ? u8(SInvAutoDedOppCaption) : FormatV(u8(SInvAutoDedOppMarked), n));
  if (mi_DelDedOpp) {
    mi_DelDedOpp->SetCaption(n == 0 ? u8(SInvDelDedOppCaption) : FormatV(u8(SInvDelDedOppMarked), n));
    // Removing a dedicated counterparty makes sense for marked lines, or without marks when the
    // current line has counterparty kind 2, the dedicated one.
    mi_DelDedOpp->SetEnabled(n > 0 || (lines && lines->Active() && SheetFieldInt(lines, "itr_OppKind") == 2));
  }
  // Takes the caption set a few lines above, so it must stay after that step to show the current
  // number of marked lines.
  if (btn_DedOpp && mi_AutoDedOpp)
    btn_DedOpp->SetHint(mi_AutoDedOpp->Caption());
  // A line can be moved only in browse state, not while one is being typed. For an empty or
  // immovable sheet recNo is 0, which disables both buttons.
  const bool movable = lines && lines->Active() && !IsReadOnly() && lines->State() == TDataSetState::dsBrowse;
  const int recNo = movable && !lines->IsEmpty() ? lines->RecNo() : 0;
  if (btn_MoveUp)
    btn_MoveUp->SetEnabled(movable && recNo > 1);
  // The last line cannot go down: of 5 lines, rows 1 to 4 enable the button and row 5 does not,
  // just as row 1 does not enable moving up.
  if (btn_MoveDown)
    btn_MoveDown->SetEnabled(movable && recNo >= 1 && recNo <= lines->RecordCount() - 1);
}

// ---- order ----

void TBaseInvArtCDSFrame::btn_MoveUpClick(TObject*) {
  if (IsReadOnly() || !linesOrder_)
    return;
  ClearLineMarks();
  linesOrder_->MoveUp();
}

void TBaseInvArtCDSFrame::btn_MoveDownClick(TObject*) {
  if (IsReadOnly() || !linesOrder_)
    return;
  ClearLineMarks();
  linesOrder_->MoveDown();
}

namespace {

TLinesOrderTexts ialOrderTexts() { return {u8(SDocAlreadySorted), u8(SInvSheetConfirmSort), u8(SDocConfirmRenumber)}; }

}  // namespace

// Common path of the fixed sort commands. The index is a list of fields separated by semicolons,
// or the name of an index when isIndexName is set; renumber is passed on for the command that
// rebuilds the numbers.
void TBaseInvArtCDSFrame::ApplyLineOrder(const QString& index, bool renumber, bool isIndexName) {
  TClientDataSet* lines = InHandTransesCDS();
  if (!lines || !lines->Active() || !linesOrder_)
    return;
  ClearLineMarks();
  ResortDocLines(lines, linesOrder_.get(), QStringLiteral("itr_Order"), index, renumber, isIndexName,
                 ialOrderTexts());
}

// Builds the field list of an index, for example "itr_TransKind;itr_Order".
QString TBaseInvArtCDSFrame::lineIndexOf(std::initializer_list<const char*> fields) const {
  QStringList out;
  for (const char* f : fields)
    out << QString::fromLatin1(f);
  return out.join(QLatin1Char(';'));
}

void TBaseInvArtCDSFrame::mi_OrderByTransKindClick(TObject*) {
  // Ending the list with itr_Order keeps lines of the same kind in their present sequence.
  if (!IsReadOnly())
    ApplyLineOrder(lineIndexOf({"itr_TransKind", "itr_Order"}), false, false);
}

void TBaseInvArtCDSFrame::mi_OrderByMatClick(TObject*) {
  if (!IsReadOnly())
    ApplyLineOrder(lineIndexOf({"itr_TransKind", "itr_MatCode", "itr_Order"}), false, false);
}

void TBaseInvArtCDSFrame::mi_ReorderClick(TObject*) {
  // Sorting by the order field itself with renumber set leaves the sequence alone and asks for new
  // numbers, which is what the message about missing room sends the user to.
  if (!IsReadOnly())
    ApplyLineOrder(QStringLiteral("itr_Order"), true, false);
}

void TBaseInvArtCDSFrame::mi_OrderClick(TObject*) {
  TClientDataSet* lines = InHandTransesCDS();
  if (IsReadOnly() || !lines || !lines->Active() || !linesOrder_)
    return;
  ClearLineMarks();
  SortDocLinesByChoice(lines, linesOrder_.get(), QStringLiteral("itr_Order"), DetDSD, LinesSortDef, ialOrderTexts());
}

// ---- adding lines ----

void TBaseInvArtCDSFrame::mi_AppendClick(TObject*) {
  TClientDataSet* lines = InHandTransesCDS();
  if (!lines || IsReadOnly() || lines->ReadOnly || !lines->CanModify())
    return;
  // BeforeInsert decides from Eof whether the line goes to the end. Moving to the last row first
  // makes Eof true, so the order number and the previous line are found for the end of the sheet.
  lines->Last();
  lines->Append();
  // The dialog is opened for the new line unless the user has switched to typing directly in the
  // grid.
  if (btn_DetEditByDlg && !(btn_DetGridEdit && btn_DetGridEdit->Down()))
    btn_DetEditByDlg->Click();
}

void TBaseInvArtCDSFrame::mi_DetCopyLineClick(TObject*) {
  TClientDataSet* lines = InHandTransesCDS();
  if (!lines || IsReadOnly())
    return;
  // Raised before the insertion so that code reacting to the new line can tell a copy from a line
  // typed by hand; lowered again even when the insertion is aborted.
  CopyingLines = true;
  Finally done{[this] { CopyingLines = false; }};
  // A line already being inserted is not doubled: the copy goes into that one. If an existing line
  // is being edited, CopyPrevLine finds the wrong state and does nothing.
  if (lines->State() == TDataSetState::dsBrowse)
    lines->Insert();
  CopyPrevLine();
}

void TBaseInvArtCDSFrame::CopyPrevLine() {
  TClientDataSet* lines = InHandTransesCDS();
  if (!lines || lines->State() != TDataSetState::dsInsert || insertRecNo_ <= 0)
    return;
  TClientDataSet source;
  // A second cursor over the same rows, so the source line can be read without moving away from
  // the line being inserted.
  source.CloneCursor(lines, false);
  // A clone brings no nested datasets of its own: the line's counterparty
  // and deviation rows are read through datasets attached here.
  std::vector<std::unique_ptr<TClientDataSet>> nestedRows;
  // Only fields without a dataset are served. The vector is declared after the clone and therefore
  // destroyed before it, so no attached dataset outlives the fields it hangs on.
  for (int i = 0; i < source.Fields().Count(); ++i)
    if (auto* f = dynamic_cast<TDataSetField*>(source.Fields()[i]); f && !f->NestedDataSet()) {
      nestedRows.push_back(std::make_unique<TClientDataSet>());
      nestedRows.back()->SetDataSetField(f);
    }
  // insertRecNo_ counts rows in the sheet's order, so the clone must be sorted by that order
  // before SetRecNo can find the right row.
  source.SetIndexFieldNames(QStringLiteral("itr_Order"));
  if (insertAtEnd_)
    source.Last();
  else
    source.SetRecNo(insertRecNo_);
  TInvArtCopier::CopyRows(true, &source, nullptr, DetDSD);
}

// ---- descriptions ----

namespace {

// Shared by the two description fields. The one for the other language uses the left-to-right
// dialog and keeps its own texts. Closing the dialog without accepting leaves the lines alone and
// does not pass options to the other field.
void ialReplace(TBaseInvArtCDSFrame* f, const char* fieldName, const char* noField, TMenuItem* item, bool ltr) {
  if (f->IsReadOnly())
    return;
  TClientDataSet* lines = f->InHandTransesCDS();
  TField* field = lines ? lines->FindField(QString::fromLatin1(fieldName)) : nullptr;
  if (!field)
    throw Exception(u8(noField));
  TIalReplaceMemory& memory = ialReplaceMemory();
  TReplaceOptions& texts = ltr ? memory.OtherDesc : memory.Desc;
  TReplaceOptions& other = ltr ? memory.Desc : memory.OtherDesc;
  const QString caption = item ? item->Caption() : QString();
  if (!(ltr ? ExecuteReplaceDlgLTR(texts, caption, f->MarkedLineCount())
            : ExecuteReplaceDlg(texts, caption, f->MarkedLineCount())))
    return;
  // One set of options for both fields.
  other.Scope = texts.Scope;
  other.SearchKind = texts.SearchKind;
  other.Confirm = texts.Confirm;
  other.AllOccurrences = texts.AllOccurrences;
  ReplaceInLines(lines, f->GetDetGrid(), field, texts, caption, u8(SDocReplaceLineQuestion));
}

}  // namespace

void TBaseInvArtCDSFrame::mi_DetReplaceClick(TObject*) {
  ialReplace(this, "tr_Desc", SInvLineNoDescField, mi_DetReplace, false);
}

void TBaseInvArtCDSFrame::mi_ReplaceOtherDescClick(TObject*) {
  ialReplace(this, "tr_OtherDesc", SInvLineNoOtherDescField, mi_ReplaceOtherDesc, true);
}

void TBaseInvArtCDSFrame::mi_MultiEditClick(TObject*) {
  // Classes 6 and 7 must not reach this command, so it is reported as a system error; for other
  // classes nothing happens when no editor is installed.
  const int cls = InvArtParams().Class;
  if (cls == 6 || cls == 7)
    throw Exception(QString::fromLatin1(SInvArtMultiEditClass));
  if (MultiTransEditor)
    MultiTransEditor(this, MarkedLineCount());
}

// ---- routines for the definition module ----

void TBaseInvArtCDSFrame::SetLineKeyFieldsReadOnly() {
  // A user without the right to goods amounts may still work on a line, but not on the fields that
  // say what moved and how much. Fields the form does not define are skipped, and nothing here
  // makes a field writable again.
  TClientDataSet* lines = InHandTransesCDS();
  if (!lines || InvArtParams().Class == InvArtPriceCorrectionClass || ialApp().HasRight(FacInvArtGoodsAmounts))
    return;
  for (const char* name : {"itr_TransKind", "itr_StockCode", "itr_StockLUName", "itr_MatCode", "itr_MatName",
                           "itr_MatOName", "itr_MatPartNum", "itr_MatDesc", "itr_MatODesc", "itr_MatBarCode",
                           "itr_InvBatchCode", "itr_InvPreTransSeriesNum", "itr_PriceRefSeriesNum",
                           "itr_DiffRefSeriesNum", "itr_Amount", "itr_MinorUnitName", "itr_MinorAmount"})
    if (TField* f = SheetField(lines, name))
      f->ReadOnly = true;
}

// The class's default kind stands in when the line's own is not wanted, the dataset is closed or
// the line has no kind yet.
int TBaseInvArtCDSFrame::GetLineKindSide(bool useLineKind) {
  TClientDataSet* lines = InHandTransesCDS();
  int kind = InvArtParams().DefaultTransKind;
  if (useLineKind && lines && lines->Active())
    if (TField* f = SheetField(lines, "itr_TransKind"); f && !f->IsNull())
      kind = f->AsInteger();
  return TInvCentersDD_DM::GetTransKindSide(kind);
}

// The kind counts only together with a reference key above 0; otherwise -1 is returned, which no
// real kind uses, as kind 0 is valid.
int TBaseInvArtCDSFrame::GetPriceRefTransKind(TDataSet* ds) {
  TField* f = SheetField(ds, "itr_PriceRefTransKind");
  return SheetFieldInt(ds, "itr_PriceRefKey") > 0 && f && !f->IsNull() ? f->AsInteger() : -1;
}
