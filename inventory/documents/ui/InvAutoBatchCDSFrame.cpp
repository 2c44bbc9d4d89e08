/*
 * Splits the current line of an inventory sheet over the batches that hold its goods.
 * ShowAutoBatch checks the line, copies its goods, warehouse, unit, kind and dates into the
 * frame's parameters and loads the batch list that ApplyParams narrows and sorts.
 * DistributeOverBatches then proposes amounts, the user edits them in the modal window, and
 * ApplyBatches passes the rows to AddLinesOfRows, which writes them into the sheet's lines. Two
 * datasets are in play: the frame's DynCDS with the batches and the editor's InHandTransesCDS with
 * the lines. The parameters must be filled before PrepareReport, and the frame must outlive
 * ApplyBatches.
 */
#include "inventory/documents/ui/InvAutoBatchCDSFrame.h"

#include "accounting/vouchers/ui/ArtCopier.h"
#include "client/ui/MessageDlg.h"
#include "controls/ZfdDBGrid.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "inventory/documents/ui/BaseInvArtCDSFrame.h"
#include "inventory/documents/ui/InvArtsDD_DM.h"
#include "inventory/documents/ui/InvDocumentsUi_p.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Finally.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/WaitForm.h"

VIVUR_DEFINE_CLASS(TInvAutoBatchCDSFrame, TReportCDSFrame, nullptr, [](TClassBuilder<TInvAutoBatchCDSFrame>& b) {
  using F = TInvAutoBatchCDSFrame;
  b.MemberField("dbg_List", &F::dbg_List);
  b.MemberField("pnl_Buttons", &F::pnl_Buttons);
  b.MemberField("btn_Ok", &F::btn_Ok);
  b.MemberField("btn_Cancel", &F::btn_Cancel);
  b.Method("btn_OkClick", &F::btn_OkClick);
  b.Method("btn_CancelClick", &F::btn_CancelClick);
})

bool InvKindTakesAutoBatch(int kind) {
  // Both ranges include their ends: 11 and 24 pass, 12 and 23 do not. The -1 that ShowAutoBatch
  // uses for a missing kind is refused here.
  return (kind >= 6 && kind <= 11) || (kind >= 24 && kind <= 29) || kind == 38 || kind == 44 || kind == 45;
}

TInvAutoBatchParams::TInvAutoBatchParams()
    : TReportParams(RequireInvArtsDD().dd_AutoBatch, InvAutoBatchFormIndex, 0, false, nullptr) {}

// BatchParams() casts the base's Params without a check, so the object handed over here has to be
// a TInvAutoBatchParams.
TInvAutoBatchCDSFrame::TInvAutoBatchCDSFrame() : TReportCDSFrame(std::make_unique<TInvAutoBatchParams>()) {}

QStringList TInvAutoBatchCDSFrame::DfmResources() const {
  return TReportCDSFrame::DfmResources() << InvArtFormText("TInvAutoBatchCDSFrame");
}

void TInvAutoBatchCDSFrame::ApplyParams() {
  const TInvAutoBatchParams& p = BatchParams();
  // The amounts in the goods' unit: the unit is a number of our own rows.
  if (TDDField* unit = MainDSD->FindField(QStringLiteral("ib_Unit")))
    unit->SQLExpr = QStringLiteral("cast(%1 as integer)").arg(p.UnitNum);
  // Every value a parameter: the goods, the warehouse and the year up to
  // the sheet date (the dates as moments, whatever their text form).
  MainDSD->WhereClause =
      QStringLiteral("(itr_MatKey = ?) and (itr_StockKey = ?) and (art_Date >= ?) and (art_Date <= ?)");
  // The question marks carry no names, so values are matched by position and must be added in the
  // order of the marks. Clearing first keeps values of an earlier run from shifting them.
  TParams& params = DynCDS->Params();
  params.Clear();
  int n = 0;
  const auto add = [&](TFieldType type, const QVariant& v) {
    params.CreateParam(type, QStringLiteral("P%1").arg(++n)).Value = v;
  };
  add(TFieldType::ftInteger, p.MatKey);
  add(TFieldType::ftInteger, p.StockKey);
  add(TFieldType::ftDateTime, double(p.FYStart));
  add(TFieldType::ftDateTime, double(p.ArtDate));
  // With a sheet date of 10 June, the other branch ranks a batch expiring on 20 June 0, one
  // without expiry 1 and one expired on 1 June 2. This branch ranks by the presence of a date
  // alone, so the expired batch comes first.
  if ((p.TransKind >= 24 && p.TransKind <= 29) || p.TransKind == 38) {
    // Returns of earlier periods and count shortages: dated batches first.
    MainDSD->OrderByClause =
        QStringLiteral("(case when ib_ExpireDate is null then 1 else 0 end), ib_ExpireDate, ib_Date, ib_Code");
  } else {
    // Issues and transfers: batches not expired on the sheet date, then
    // those without expiry, then the expired ones.
    MainDSD->OrderByClause = QStringLiteral(
        "(case when ib_ExpireDate >= ? then 0 when ib_ExpireDate is null then 1 else 2 end), ib_ExpireDate, ib_Date, "
        "ib_Code");
    // Fifth value, for the mark in the order clause, which follows the four of the where clause.
    // The branch above has no such mark and must not add it.
    add(TFieldType::ftDateTime, double(p.ArtDate));
  }
}

void TInvAutoBatchCDSFrame::DoCreate() {
  DynCDS->RegisterFrame(this);
  TReportCDSFrame::DoCreate();
  if (DesignInstance)
    return;
  SetCaption(QString::fromUtf8("تعيين خودكار بچ در سطرهاي برگه"));
  for (TToolButton* b : {btn_EditByDlg, btn_Insert})
    if (b)
      b->SetVisible(false);
  // Abort raises a silent exception, so an attempt to add a row ends without a message.
  DynCDS->BeforeInsert = [](TDataSet*) { Abort(); };
  // The fields' flags are set after opening, when the dataset's fields are there to walk through.
  DynCDS->AfterOpen = [this](TDataSet*) { makeReadOnly(); };
}

void TInvAutoBatchCDSFrame::makeReadOnly() {
  DynCDS->SetLogChanges(false);
  for (int i = 0; i < DynCDS->Fields().Count(); ++i) {
    TField* f = DynCDS->Fields()[i];
    f->ReadOnly = !SheetFieldIs(f, "ib_Amount");
  }
}

void TInvAutoBatchCDSFrame::FrameKeyDown(quint16& key, TShiftState shift) {
  TReportCDSFrame::FrameKeyDown(key, shift);
  // Escape closes the window only while no row is being edited; during an edit it must not throw
  // away the whole choice. Zeroing the key marks it as used.
  if (key == 27 && DynCDS->State() == TDataSetState::dsBrowse) {
    SetModalResult(mrCancel);
    key = 0;
  }
}

void TInvAutoBatchCDSFrame::GetCloseAction(TCloseAction& action) {
  // The caller reads the amounts after the window closed.
  action = caHide;
}

void TInvAutoBatchCDSFrame::btn_OkClick(TObject*) {
  // Posts an amount still being typed, so that ApplyBatches sees it.
  DynCDS->CheckBrowseMode();
  SetModalResult(mrOk);
}

void TInvAutoBatchCDSFrame::btn_CancelClick(TObject*) { SetModalResult(mrCancel); }

// Takes from each batch the smaller of its remainder and what is still needed: 10 over remainders
// of 4, 3 and 8 gives 4, 3 and 3. If the batches run out first, the rest stays unassigned without
// a message; rows after the last one needed are not touched.
void TInvAutoBatchCDSFrame::DistributeOverBatches(Currency amount) {
  if (amount <= Currency())
    return;
  TDataSet* ds = DynCDS.get();
  TField* take = ds->FieldByName(QStringLiteral("ib_Amount"));
  TField* rem = ds->FieldByName(QStringLiteral("ib_Rem"));
  const bool readOnly = take->ReadOnly;
  take->ReadOnly = false;
  // Puts the flag back even when an Edit or Post raises.
  Finally restore{[take, readOnly] { take->ReadOnly = readOnly; }};
  for (ds->First(); !ds->Eof() && amount > Currency(); ds->Next()) {
    const Currency part = std::min(rem->AsCurrency(), amount);
    ds->Edit();
    take->SetAsCurrency(part);
    ds->Post();
    amount -= part;
  }
  ds->First();
}

// The callback overwrites just the amount and the batch key, so all else in an added line comes
// from the copied one.
bool TInvAutoBatchCDSFrame::ApplyBatches(TBaseInvArtCDSFrame* editor) {
  return editor->AddLinesOfRows(
      DynCDS.get(), "ib_Amount", editor->mi_AutoBatch, SAutoBatchProgress, SAutoBatchNothingSet,
      [editor](TDataSet* row, Currency take) {
        TClientDataSet* lines = editor->InHandTransesCDS();
        lines->FieldByName(QStringLiteral("itr_Amount"))->SetAsCurrency(take);
        lines->FieldByName(QStringLiteral("itr_InvBatchKey"))->SetAsInteger(SheetFieldInt(row, "ib_Key"));
      });
}

// Walks the rows and writes one line for each positive amount; zero or negative amounts are
// skipped. Returns false only on cancelling, and does not itself take back lines already posted.
// When no line was written it tells the user and still returns true.
bool TBaseInvArtCDSFrame::AddLinesOfRows(TDataSet* rows, const char* amountField, TMenuItem* command,
                                         const char* progress, const char* nothingSet,
                                         const std::function<void(TDataSet* row, Currency take)>& fill) {
  rows->CheckBrowseMode();
  TClientDataSet* lines = InHandTransesCDS();
  TWaitForm* wait = ShowStoppableProgressForm(nullptr);
  Finally freeWait{[wait] { wait->Free(); }};
  if (command)
    wait->lbl_Mes1->SetCaption(command->Caption());
  const int count = rows->RecordCount();
  wait->lbl_Mes2->SetCaption(FormatV(QString::fromUtf8(progress), count));
  lines->DisableControls();
  Finally enable{[lines] { lines->EnableControls(); }};
  const QString question = QString::fromUtf8(SAutoBatchLineFailed);
  int done = 0, written = 0;
  for (rows->First(); !rows->Eof(); rows->Next()) {
    const Currency take = rows->FieldByName(QString::fromLatin1(amountField))->AsCurrency();
    if (take > Currency()) {
      // The count rises after Post, so if the first line fails, the next row still goes into the
      // current line instead of a copy.
      RunLineStep(lines, wait, question, [&] {
        if (written > 0) {
          // The next line gets a copy of the one before it.
          lines->Next();
          // Insert places a row before the current one, hence the step forward first. At the end
          // of the lines there is no following row, so the new one is appended; either way the
          // lines keep the batch order.
          if (lines->Eof())
            lines->Append();
          else
            lines->Insert();
          mi_DetCopyLineClick(nullptr);
        }
        // The first row changes the existing line, which is not yet in edit state; a copied line
        // may already be.
        if (lines->State() == TDataSetState::dsBrowse)
          lines->Edit();
        fill(rows, take);
        lines->Post();
        ++written;
      });
    }
    // Skipped rows count too, so the progress reaches the total.
    wait->SetProgress(count, ++done);
    if (wait->Cancelled())
      return false;
  }
  if (written == 0)
    ShowMessageDlg(QString::fromUtf8(nothingSet), mtInformation, MsgBtn(mbOK));
  return true;
}

// Does nothing without lines or on a read-only sheet; an unsuitable line raises an exception with
// its reason before the frame is created.
void TBaseInvArtCDSFrame::ShowAutoBatch() {
  TClientDataSet* lines = InHandTransesCDS();
  if (!lines || IsReadOnly())
    return;
  // Settles a pending edit first, so the checks and parameters read posted values.
  lines->CheckBrowseMode();
  if (lines->IsEmpty() || SheetFieldInt(lines, "itr_MatBatchBased") == 0)
    throw Exception(QString::fromUtf8(SAutoBatchNotBatchBased));
  TField* kindField = SheetField(lines, "itr_TransKind");
  const int kind = kindField && !kindField->IsNull() ? kindField->AsInteger() : -1;
  if (!InvKindTakesAutoBatch(kind))
    throw Exception(QString::fromUtf8(SAutoBatchWrongKind));
  if (SheetFieldInt(lines, "itr_PriceMethod") == 4)
    throw Exception(QString::fromUtf8(SAutoBatchSpDet));
  auto* frame = Create<TInvAutoBatchCDSFrame>();
  Finally freeFrame{[frame] { frame->Free(); }};
  TInvAutoBatchParams& p = frame->BatchParams();
  p.MatKey = SheetFieldInt(lines, "itr_MatKey");
  // The line's own warehouse wins; without one, the sheet's is used.
  p.StockKey = SheetFieldInt(lines, "itr_StockKey") > 0 ? SheetFieldInt(lines, "itr_StockKey")
                                                        : SheetFieldInt(DynCDS.get(), "iart_StockKey");
  p.UnitNum = SheetFieldInt(lines, "itr_MatUnit");
  p.TransKind = kind;
  if (TField* date = SheetField(DynCDS.get(), "art_Date"); date && !date->IsNull())
    p.ArtDate = date->AsDateTime();
  p.FYStart = InvArtParams().FYStart;
  frame->PrepareReport(false);
  if (frame->DynCDS->IsEmpty())
    throw Exception(QString::fromUtf8(SAutoBatchNoBatch));
  frame->DistributeOverBatches(lines->FieldByName(QStringLiteral("itr_Amount"))->AsCurrency());
  if (frame->ShowModalFrame() != mrOk)
    return;
  // A stop by the user ends the command silently through Abort.
  if (!frame->ApplyBatches(this))
    Abort();
}

void TBaseInvArtCDSFrame::mi_AutoBatchClick(TObject*) { ShowAutoBatch(); }
