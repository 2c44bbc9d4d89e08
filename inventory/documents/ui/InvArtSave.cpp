// The life of a sheet in its editor past the lines: the checks before a
// save and the save itself (one delta of the header with every nested
// row), the re-read and the numbers message after it, deleting a sheet and
// the messages of a refused save. The server applies the delta in one
// transaction and judges it again (InvSheetRules.h).
#include "accounting/vouchers/ui/OrderMngr.h"
#include "client/AmountArith.h"
#include "client/SysInf.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/AccCltAppQuery_p.h"
#include "client/ui/ActMngr.h"
#include "client/ui/MessageDlg.h"
#include "controls/ZfdDBGrid.h"
#include "core/DataSetDef.h"
#include "core/SolarDate.h"
#include "core/ui/DynamicCDS.h"
#include "inventory/documents/InvLineRules.h"
#include "inventory/documents/InvSheetRules.h"
#include "inventory/documents/ui/BaseInvArtCDSFrame.h"
#include "inventory/documents/ui/InvArtListCDSFrame.h"
#include "inventory/documents/ui/InvArtRights.h"
#include "inventory/documents/ui/InvDocumentsUi_p.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataTypes.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Finally.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ToolBar.h"

#include <map>

namespace {

TAccCltApp& iasApp() {
  TAccCltApp* a = AccCltApp();
  if (!a)
    throw Exception(QStringLiteral("Sys Error: the sheet editor needs the application object"));
  return *a;
}

QString iasSolar(TDateTime date) { return SolarDateToStr(DateTimeToSolar(date)); }

// A line of the editor's goods lines as the shared line rules read it.
class TIasLineValues : public TInvLineValues {
 public:
  explicit TIasLineValues(TDataSet* ds) : ds_(ds) {}
  bool Has(const char* field) const override { return SheetField(ds_, field) != nullptr; }
  QVariant Get(const char* field) const override {
    TField* f = SheetField(ds_, field);
    // A missing field and a null one look the same to the rules: both give an invalid value.
    return f && !f->IsNull() ? f->Value() : QVariant();
  }
  // Writes are dropped, because the check at save reads the line and must not change it.
  void Set(const char*, const QVariant&) override {}

 private:
  TDataSet* ds_;
};

// Returns date 0 both when the field is missing and when it is null.
TDateTime iasDate(TDataSet* ds, const char* name) {
  TField* f = SheetField(ds, name);
  return f && !f->IsNull() ? f->AsDateTime() : TDateTime(0);
}

// A goods line as the amount check weighs it.
struct TIasAmountLine {
  int MatKey = 0, TransKind = 0;
  Currency Amount;
  int PreTransKey = 0;
  bool Reserved = false;
  // Compares every field, so a change in any one of them makes the amount check take the old line
  // out and put the new one in.
  bool operator==(const TIasAmountLine& o) const {
    return MatKey == o.MatKey && TransKind == o.TransKind && Amount == o.Amount && PreTransKey == o.PreTransKey &&
           Reserved == o.Reserved;
  }
  // A line without goods adds nothing to the list. A line with a positive PreTransKey is entered
  // as StockFromReq instead of Stock.
  void AddTo(TBaseMatAmntList& list, bool remove) const {
    if (MatKey > 0)
      list.AddMatAmount(MatKey, TransKind, Amount, remove, Reserved,
                        PreTransKey > 0 ? TMatAmntKind::StockFromReq : TMatAmntKind::Stock);
  }
};

// The sheet's goods lines as stored, by line key.
std::map<int, TIasAmountLine> iasStoredLines(int artKey) {
  std::map<int, TIasAmountLine> lines;
  // A sheet without a stored key has no stored lines, so the server is not asked.
  if (artKey <= 0)
    return lines;
  // The outer join keeps lines that have no row in _InvPreTranses. The amount is fetched as a
  // whole number because Currency::fromRaw below takes raw integer units.
  TReqQuery q(
      iasApp(),
      QStringLiteral("itr_Key, itr_MatKey, itr_TransKind, cast(itr_Amount as bigint) as Amnt, itr_InvPreTransKey, "
                     "iptr_Reserved from _InvTranses left outer join _InvPreTranses on itr_InvPreTransKey = "
                     "iptr_Key where itr_ArtKey = ?"),
      {qpInt(artKey)});
  // Column 3 is read from the request dataset as a 64-bit value, beside the columns read through
  // q. The loop relies on q moving this same dataset.
  TOrvaCDS* ds = iasApp().ReqCDS();
  for (; !q.Eof(); q.Next())
    lines[q.Int(0)] = {q.Int(1), q.Int(2), Currency::fromRaw(ds->Fields()[3]->AsLargeInt()), q.Int(4), q.Int(5) != 0};
  return lines;
}

}  // namespace

// ---- the fiscal year ----

bool TBaseInvArtCDSFrame::inCurrentFY(TDateTime date) const {
  const TSysInf& inf = iasApp().SysInf();
  // Both ends belong to the year, and int() drops the time of day: with a year end of 46100, a
  // date of 46100.75 is still inside.
  return int(date) >= int(inf.CurFYStart) && int(date) <= int(inf.GetFiscalYearEnd());
}

void TBaseInvArtCDSFrame::refuseOutsideFY() const {
  const TSysInf& inf = iasApp().SysInf();
  throw Exception(
      FormatV(u8(SInvArtOutsideFY), inf.DateToText(inf.CurFYStart), inf.DateToText(inf.GetFiscalYearEnd())));
}

bool TBaseInvArtCDSFrame::IsInserter() {
  return DynCDS->GetFieldInt(QStringLiteral("art_InserterNum")) == iasApp().GetUserInf().Num;
}

// ---- the header while typing ----

void TBaseInvArtCDSFrame::DynCDSart_DateValidate(TField* Sender) {
  // An empty date passes here; this handler judges a date only once there is one.
  if (Sender->IsNull())
    return;
  const TDateTime date = Sender->AsDateTime();
  TAccCltApp& a = iasApp();
  a.CheckArtDateAllowed(u8(SInvArtOpNew), false, date);
  if (!inCurrentFY(date)) {
    const TSysInf& inf = a.SysInf();
    throw Exception(
        FormatV(u8(SInvArtDateOutsideFY), inf.DateToText(inf.CurFYStart), inf.DateToText(inf.GetFiscalYearEnd())));
  }
}

void TBaseInvArtCDSFrame::DynCDSBeforePost(TDataSet* DataSet) {
  // A stock key of zero, as an unfilled field gives, stops the post of the header.
  if (SheetFieldInt(DataSet, "iart_StockKey") <= 0)
    throw Exception(u8(SInvArtNoStock));
}

// ---- saving ----

void TBaseInvArtCDSFrame::PreSaveChecks() {
  // All three must agree that nothing changed: no edit under way in the header, an empty change
  // log, and no pending changes reported by HasNoPendingChanges. The save then ends silently after
  // the message.
  if (!DynCDS->Modified() && DynCDS->ChangeCount() == 0 && HasNoPendingChanges()) {
    ShowMessageDlg(u8(SInvArtNoChange), mtInformation, MsgBtn(mbOK));
    Abort();
  }
  TAccCltApp& a = iasApp();
  TField* dateField = DynCDS->FieldByName(QStringLiteral("art_Date"));
  const TDateTime date = dateField->IsNull() ? TDateTime(0) : dateField->AsDateTime();
  const QVariant oldDate = dateField->OldValue();
  // A new sheet, or one without a usable old date, counts as redated. Otherwise whole days are
  // compared, so 45000.25 changed to 45000.75 is not a new date.
  const bool redated = InvArtParams().IsNewArt() || oldDate.isNull() || !oldDate.isValid() ||
                       int(dateField->OldValue().toDouble()) != int(date);
  // The last sheet's date is looked up only for a redated sheet whose user lacks the right to date
  // it earlier. An old sheet that keeps its date is not refused because later ones exist.
  if (redated && !a.HasRight(FacInvArtEarlierDate)) {
    const TDateTime last = InvArtParams().LastArtDate(DynCDS->GetFieldInt(QStringLiteral("art_Dept")));
    // Date 0 means there is no earlier sheet to compare with. A date equal to the last one passes;
    // only an earlier day is refused.
    if (last != 0 && int(last) > int(date)) {
      ShowMessageDlg(FormatV(u8(SInvArtBeforeLast), iasSolar(last)), mtError, MsgBtn(mbOK));
      Abort();
    }
  }
  a.CheckArtDateAllowed(u8(SInvArtOpSave), true, date);
  // The lines are judged before the amounts, so a line that breaks a rule is reported before any
  // amount is weighed.
  CheckLinesBeforeSave();
  CheckAmountsBeforeSave();
}

void TBaseInvArtCDSFrame::ConfirmExpiredBatch(TDateTime expiry) {
  TAccCltApp& a = iasApp();
  const QString text = FormatV(u8(SInvLineBatchExpired), iasSolar(expiry));
  // Without the right there is no question, just an exception that ends the save. With it,
  // returning normally means the user answered yes, and any other answer aborts.
  if (!a.HasRight(FacInvLineExpiredBatch))
    throw Exception(text + QLatin1Char('\r') + u8(SInvLineNoExpiredBatchRight) + QStringLiteral("\r\r") +
                    a.GetUserText());
  TClientDataSet* lines = InHandTransesCDS();
  // The question shows the line it asks about.
  lines->EnableControls();
  // The caller, CheckLinesBeforeSave, holds the controls disabled and enables them once at its
  // end. Disabling them again here keeps the two calls in balance, also when the question ends in
  // Abort.
  Finally again{[lines] { lines->DisableControls(); }};
  if (ShowMessageDlg(text + QStringLiteral("\r\r") + u8(SInvLineConfirmExpiredBatch), mtWarning,
                     MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
    Abort();
}

void TBaseInvArtCDSFrame::CheckLinesBeforeSave() {
  TClientDataSet* lines = InHandTransesCDS();
  // Classes that InvClassChecksLinesAtSave excludes skip this check, as does a sheet whose lines
  // dataset is not open.
  if (!InvClassChecksLinesAtSave(InvArtParams().Class) || !lines || !lines->Active())
    return;
  const TDateTime sheetDate = DynCDS->FieldByName(QStringLiteral("art_Date"))->AsDateTime();
  // Holders of this right are not asked about expired batches. It is read once, before the loop,
  // as it does not depend on the line.
  const bool unasked = iasApp().HasRight(FacInvLineExpiredBatchUnasked);
  lines->DisableControls();
  Finally enable{[lines] { lines->EnableControls(); }};
  // The adapter reads whatever row the dataset stands on, so one object serves the whole loop.
  TIasLineValues values(lines);
  for (lines->First(); !lines->Eof(); lines->Next()) {
    const QString refusal = CheckInvLineAtSave(values);
    // The loop does not restore the position, so an exception leaves the dataset on the refused
    // line, and the Finally above makes the controls follow it again.
    if (!refusal.isEmpty())
      throw Exception(refusal);
    const TDateTime expiry = iasDate(lines, "itr_InvBatchExpireDate");
    if (!unasked && InvLineBatchExpired(values, sheetDate, expiry))
      ConfirmExpiredBatch(expiry);
  }
}

void TBaseInvArtCDSFrame::CheckAmountsBeforeSave() {
  // Weighs the net change of the save against the stored lines, not the whole sheet. If a stored
  // line had 10 and now has 12, the list gets 10 as removed and 12 as added. An untouched line
  // adds nothing, and a deleted line is entered as removed.
  TClientDataSet* lines = InHandTransesCDS();
  if (!lines || !lines->Active())
    return;
  TInvMatAmntList& list = MatAmntList();
  // The list is held by reference and may still carry the entries of an earlier check.
  list.Clear();
  // A new sheet has nothing stored, so each of its lines will count as added.
  std::map<int, TIasAmountLine> stored = InvArtParams().IsNewArt()
                                             ? std::map<int, TIasAmountLine>()
                                             : iasStoredLines(DynCDS->GetFieldInt(QStringLiteral("art_Key")));
  lines->DisableControls();
  {
    // This inner block ends before the range check, so the controls are live again when
    // CtrlMatsAmountRange runs.
    Finally enable{[lines] { lines->EnableControls(); }};
    for (lines->First(); !lines->Eof(); lines->Next()) {
      TIasAmountLine now;
      now.MatKey = SheetFieldInt(lines, "itr_MatKey");
      now.TransKind = SheetFieldInt(lines, "itr_TransKind");
      if (TField* f = SheetField(lines, "itr_Amount"); f && !f->IsNull())
        now.Amount = f->AsCurrency();
      now.PreTransKey = SheetFieldInt(lines, "itr_InvPreTransKey");
      // The reserved flag counts only together with a pre-transaction key. A stored line without a
      // joined _InvPreTranses row has no flag either, so both sides compare alike.
      now.Reserved = now.PreTransKey > 0 && SheetFieldInt(lines, "itr_InvPreTransReserved") != 0;
      // A line key not found among the stored ones marks a line added in the editor, which skips
      // the comparison and is simply added.
      auto old = stored.find(SheetFieldInt(lines, "itr_Key"));
      if (old != stored.end()) {
        const bool same = old->second == now;
        if (!same)
          old->second.AddTo(list, true);
        // Erased even when the line is unchanged; otherwise the loop below would count it as
        // deleted. The result of the comparison is taken before this, since erasing ends the life
        // of old.
        stored.erase(old);
        if (same)
          continue;
      }
      now.AddTo(list, false);
    }
  }
  // What is left of the stored lines the save removes.
  for (const auto& [key, line] : stored)
    line.AddTo(list, true);
  // The range starts at the fiscal year of the sheet's present date, so a redated sheet is checked
  // within the year it moves to.
  list.CtrlMatsAmountRange(
      iasApp().SysInf().GetFiscalYearStartOf(DynCDS->FieldByName(QStringLiteral("art_Date"))->AsDateTime()));
}

void TBaseInvArtCDSFrame::CheckAmountsBeforeDelete() {
  // Deleting takes every stored line out of stock terms at once. The lines are read from the
  // server by art_Key, not from the editor's dataset.
  TInvMatAmntList& list = MatAmntList();
  list.Clear();
  for (const auto& [key, line] : iasStoredLines(DynCDS->GetFieldInt(QStringLiteral("art_Key"))))
    line.AddTo(list, true);
  list.CtrlMatsAmountRange(
      iasApp().SysInf().GetFiscalYearStartOf(DynCDS->FieldByName(QStringLiteral("art_Date"))->AsDateTime()));
}

void TBaseInvArtCDSFrame::StampHeader() {
  // ApplyUpdates calls this after PreSaveChecks, so a save refused there leaves the version as it
  // was. Raising the version, say from 4 to 5, also puts the header into the delta when only lines
  // were changed.
  DynCDS->Edit();
  TField* version = DynCDS->FieldByName(QStringLiteral("art_Version"));
  SheetWriteField(version, version->AsInteger() + 1);
  SheetWriteField(DynCDS->FindField(QStringLiteral("art_ModifierNum")), iasApp().GetUserInf().Num);
  DynCDS->Post();
}

bool TBaseInvArtCDSFrame::ApplyUpdates() {
  CheckDataSetsBrowseMode();
  if (!DynCDS->Active() || DynCDS->IsEmpty())
    return false;
  // The state before the save is taken down here: whether the sheet is new, its old date and its
  // number. AfterSave compares them with what the re-read brings, when these fields no longer hold
  // the old values.
  const bool wasNew = InvArtParams().IsNewArt();
  TField* dateField = DynCDS->FieldByName(QStringLiteral("art_Date"));
  const QVariant old = dateField->OldValue();
  // Date 0 stands for no earlier date, which is the case for a new sheet.
  const TDateTime oldDate = wasNew || old.isNull() || !old.isValid() ? TDateTime(0) : TDateTime(old.toDouble());
  const int oldNum = DynCDS->GetFieldInt(QStringLiteral("art_Num"));
  PreSaveChecks();
  if (!wasNew)
    StampHeader();
  // A message left from an earlier refused delete must not appear after this save.
  pendingReconcileText_.clear();
  if (!TReportCDSFrame::ApplyUpdates())
    return false;
  // Reached only when the base class reports success, so a failed save neither marks the lists
  // stale nor re-reads the sheet.
  MarkInvArtListsStale();
  AfterSave(wasNew, oldDate, oldNum);
  return true;
}

void TBaseInvArtCDSFrame::AfterSave(bool wasNew, TDateTime oldDate, int oldNum) {
  TBaseInvArtParams& p = InvArtParams();
  if (wasNew) {
    // A new sheet's key is known only now, and it must be set before RefreshData so that the
    // re-read finds the saved sheet.
    SetArtKey(DynCDS->GetFieldInt(QStringLiteral("iart_Key")));
    // A positive Dept restricts the editor to one department, so it follows the department saved
    // with the sheet. Zero is left alone.
    if (p.Dept > 0)
      p.Dept = DynCDS->GetFieldInt(QStringLiteral("art_Dept"));
  }
  try {
    RefreshData(true);
  } catch (...) {
    // The save has already succeeded here, so an existing sheet leaves edit mode even though its
    // re-read failed. The exception still goes on to the caller.
    if (!wasNew)
      EnterViewMode();
    throw;
  }
  if (!DynCDS->Active() || DynCDS->IsEmpty())
    return;
  const TDateTime date = DynCDS->FieldByName(QStringLiteral("art_Date"))->AsDateTime();
  const int num = DynCDS->GetFieldInt(QStringLiteral("art_Num"));
  const bool redated = wasNew || int(oldDate) != int(date);
  // The numbers are shown for a new sheet, for a changed day, and when the number differs after
  // the save. With number 12 before and 15 after the re-read, the message appears although the
  // date stayed the same.
  if (redated || num != oldNum) {
    const int key = DynCDS->GetFieldInt(QStringLiteral("art_Key"));
    ShowMessageDlg(FormatV(u8(SInvArtNumbers), DynCDS->GetFieldInt(QStringLiteral("iart_Series")),
                           DynCDS->GetFieldInt(QStringLiteral("iart_Num")), num,
                           DynCDS->GetFieldInt(QStringLiteral("art_NumInDept")), key, ArtKeyToBaseNum(key)),
                   mtInformation, MsgBtn(mbOK));
    // The editor's year range moves with the sheet's new date, so that later searches run in the
    // right year.
    if (redated)
      p.SetFYRange(date);
  }
  if (wasNew)
    EndNewSheet();
  else
    EnterViewMode();
}

void TBaseInvArtCDSFrame::btn_SaveAndNewClick(TObject*) {
  // A refused or aborted save never reaches NewArt, so the unsaved sheet stays in the editor.
  if (ApplyUpdates())
    NewArt(0);
}

void TBaseInvArtCDSFrame::mi_UndoLastChangeClick(TObject*) {
  if (!DynCDS->Active() || DynCDS->ChangeCount() == 0)
    return;
  // A negative floor means no limit. Otherwise undo stops at that save point: with a floor of 5, a
  // save point of 6 can be undone and 5 cannot.
  if (undoFloor_ >= 0 && DynCDS->SavePoint() <= undoFloor_)
    return;
  DynCDS->UndoLastChange(true);
}

// ---- deleting ----

bool TBaseInvArtCDSFrame::DeleteRecord() {
  // Deleting is offered from view mode only; while the sheet is being edited the call ends with a
  // message and false.
  if (!IsReadOnly()) {
    ShowMessageDlg(u8(SInvArtDeleteWhileEditing), mtError, MsgBtn(mbOK));
    return false;
  }
  if (!DynCDS->Active() || DynCDS->IsEmpty())
    return false;
  // The edit lock and the stock amounts are checked before anything is deleted; either of them can
  // end the call by an exception.
  TActMngr::CheckInvArtEditLock(DynCDS->GetFieldInt(QStringLiteral("art_Key")));
  CheckAmountsBeforeDelete();
  // The sheet's place in the order is noted before the delete, because the search for the sheet to
  // show next starts from it.
  const TDateTime date = DynCDS->FieldByName(QStringLiteral("art_Date"))->AsDateTime();
  const int stockCode = DynCDS->GetFieldInt(QStringLiteral("iart_StockCode"));
  const int series = DynCDS->GetFieldInt(QStringLiteral("iart_Series"));
  const int num = DynCDS->GetFieldInt(QStringLiteral("iart_Num"));
  DeleteArtOnServer();
  MarkInvArtListsStale();
  TBaseInvArtParams& p = InvArtParams();
  int key = 0;
  // A neighbour of the deleted sheet is tried first, then FindFirstLast. Both calls write the
  // found key into key, which SetArtKey then uses.
  if (p.FindNextPrev(true, stockCode, num, series, date, key) || p.FindFirstLast(true, 0, key)) {
    SetArtKey(key);
    RefreshData(false);
  } else {
    // No sheet is left to show, so the frame lets itself go.
    Release();
  }
  return true;
}

void TBaseInvArtCDSFrame::DynCDSBeforeDelete(TDataSet* DataSet) {
  TReportCDSFrame::DynCDSBeforeDelete(DataSet);
  // A delete while the sheet is in edit mode is dropped without a message.
  if (editing_)
    Abort();
  const int state = DynCDS->GetFieldInt(QStringLiteral("art_State"));
  // A closing sheet, class 3, can be deleted only in state 1, and the other classes only in state
  // 0. So in state 1 a sheet of class 3 passes and one of class 1 is refused.
  if (InvArtParams().Class == 3 ? state != 1 : state != 0)
    throw Exception(u8(InvArtParams().Class == 3 ? SInvArtClosingDeleteState : SInvArtDeleteDraftOnly));
  TAccCltApp& a = iasApp();
  RequireInvArtDeleteRight(InvArtParams().Class, DynCDS->GetFieldInt(QStringLiteral("art_Dept")));
  // A sheet entered by someone else needs a further facility besides the class's delete facility.
  if (!IsInserter())
    a.RequireRight(FacInvArtOtherUserDelete);
  const TDateTime date = DynCDS->FieldByName(QStringLiteral("art_Date"))->AsDateTime();
  if (!inCurrentFY(date))
    refuseOutsideFY();
  a.CheckArtDateAllowed(u8(SInvArtOpDelete), true, date);
  // The right to the stock itself is asked for only when the sheet's stock is marked restricted.
  if (DynCDS->GetFieldInt(QStringLiteral("iart_StockRestricted")) != 0)
    a.RequireStockRight(DynCDS->GetFieldInt(QStringLiteral("iart_StockKey")));
  // The question comes last, so the user is not asked to confirm a delete that one of the checks
  // above would refuse.
  if (ShowMessageDlg(FormatV(u8(SInvArtConfirmDelete), DynCDS->GetFieldInt(QStringLiteral("iart_Num")),
                             DynCDS->GetFieldInt(QStringLiteral("iart_Series"))),
                     mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
    Abort();
}

// ---- a refused save ----

void TBaseInvArtCDSFrame::DynCDSReconcileError(TClientDataSet* DataSet, EReconcileError& E, TUpdateKind UpdateKind,
                                               TReconcileAction& Action) {
  // Works in three steps: find which dataset the refused row belongs to, build the message from
  // that dataset's description, then point the grid at the row. Without an application object the
  // server's text is shown untranslated.
  QString text = E.message();
  if (TOrvaCltApp* app = OrvaCltApp())
    app->TranslateSrvError(text);
  // The refused row, told by its columns: a goods line by its entry order,
  // a voucher line by its role (none: a free line), else the header.
  const auto has = [DataSet](const char* column) {
    const QVariant v = DataSet->ReconcileValue(QString::fromLatin1(column));
    return v.isValid() && !v.isNull();
  };
  TDataSetDef* def = MainDSD;
  TClientDataSet* failed = nullptr;
  QString orderField;
  // The order of the tests matters. The class editor may claim the row first, then a goods line is
  // told by a filled itr_Order, then a voucher line by the mere presence of tr_Key. If none fits,
  // def stays the header's.
  if (ReconcileClassRow(DataSet, def, failed, orderField)) {
    // A row of the class editor's own datasets, told by the editor.
  } else if (has("itr_Order")) {
    def = DetDSD;
    failed = InHandTransesCDS();
    orderField = QStringLiteral("itr_Order");
  } else if (DataSet->ReconcileValue(QStringLiteral("tr_Key")).isValid()) {
    const QVariant role = DataSet->ReconcileValue(QStringLiteral("tr_InvKind"));
    // A null role becomes -1, a free line. An unknown role is described as a free line too, but
    // only -1 gives a dataset to locate the row in.
    const int r = role.isNull() ? -1 : role.toInt();
    def = r == ilkGeneralOpp          ? GenOppTransDSD
          : r == ilkDedicatedOpp      ? DedOppTransDSD
          : r == ilkPurchaseDeviation ? InDevTransDSD
          : r == ilkRateDeviation     ? OutDevTransDSD
                                      : FreeOppTransesDSD;
    if (r == -1) {
      failed = FreeOppTransesCDS();
      orderField = QStringLiteral("tr_Order");
    }
  }
  TDataSetDef* runtime = def ? DynCDS->GetDataSetDef(def) : nullptr;
  // The description comes from the runtime definition, else from the design one, else it is empty.
  const QString desc = runtime ? runtime->Desc : def ? def->Desc : QString();
  const QString message = FormatV(u8(SInvArtSaveFailed), desc, text);
  Action = UpdateKind == TUpdateKind::ukDelete ? TReconcileAction::raCancel : TReconcileAction::raAbort;
  // Cleared first, so that a failure without a row of its own does not send DynCDSAfterReconcile
  // to the row of an earlier one.
  pendingOrder_ = 0;
  if (failed && failed->Active()) {
    if (TZfdDBGrid* grid = failed == InHandTransesCDS() ? GetDetGrid() : nullptr)
      if (grid->Widget()->isVisible())
        grid->SetFocus();
    // Shown under the message, and again once the reconcile has resynced
    // the rows (a refused delete's row is back only then).
    const int order = DataSet->ReconcileValue(orderField).toInt();
    pendingOrder_ = order;
    pendingOrderField_ = orderField;
    pendingLocate_ = failed;
    if (order > 0 && UpdateKind != TUpdateKind::ukDelete)
      failed->Locate(orderField, order, {});
  }
  // The message of a refused delete waits until DynCDSAfterReconcile, when its row is back; other
  // messages are shown at once.
  if (UpdateKind == TUpdateKind::ukDelete)
    pendingReconcileText_ = message;
  else
    ShowMessageDlg(message, mtError, MsgBtn(mbOK));
}

void TBaseInvArtCDSFrame::DynCDSAfterReconcile() {
  // The refused row once more, then a refused delete's message.
  if (pendingOrder_ > 0 && pendingLocate_ && pendingLocate_->Active())
    pendingLocate_->Locate(pendingOrderField_, pendingOrder_, {});
  // Reset before the message, so that a later reconcile does not locate this row again.
  pendingOrder_ = 0;
  pendingLocate_ = nullptr;
  if (!pendingReconcileText_.isEmpty()) {
    // The text is copied and cleared before the dialog opens, so the same message cannot be shown
    // a second time.
    const QString message = pendingReconcileText_;
    pendingReconcileText_.clear();
    ShowMessageDlg(message, mtError, MsgBtn(mbOK));
  }
}
