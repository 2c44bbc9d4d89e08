/*
 * Runs the editor of one temporary receipt: a header dataset, DynCDS, with its lines nested
 * inside, opened for one key at a time. The free functions at the end check view rights, build the
 * frame, set department and fiscal year, and then open, create or pick a sheet. The frame starts
 * read-only; EnterEditMode takes a lock and NewArt inserts a header, and both end through saving
 * or cancelling. Line rules sit in dataset event handlers, so grid typing, dialogs and bulk runs
 * on the same dataset meet them. A change of ArtKey has to be followed by a new where clause and a
 * reload.
 */
#include "inventory/tempreceipts/ui/InvQrtArtCDSFrame.h"

#include "accounting/vouchers/ui/ModuleUpdateArtFrame.h"
#include "accounting/vouchers/ui/OrderMngr.h"
#include "client/Settings.h"
#include "client/SysInf.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/AccCltAppQuery_p.h"
#include "client/ui/ActMngr.h"
#include "client/ui/MessageDlg.h"
#include "controls/ZfdDBGrid.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "core/ui/OrvaCDS.h"
#include "inventory/documents/ui/InvArtDlgFrames.h"
#include "inventory/documents/ui/InvDocumentsUi_p.h"
#include "inventory/documents/ui/InvMMAdder.h"
#include "inventory/documents/ui/InvTraceTreeHooks.h"
#include "inventory/tempreceipts/ui/InvQrtArtBaseCopier.h"
#include "inventory/tempreceipts/ui/InvQrtArtBaseMultiEditor.h"
#include "inventory/tempreceipts/ui/InvQrtArtMultiEditor.h"
#include "inventory/tempreceipts/ui/InvQrtArtPrn.h"
#include "inventory/tempreceipts/ui/InvQrtArtSelectDlg.h"
#include "inventory/tempreceipts/ui/InvQrtArtEAR.h"
#include "inventory/tempreceipts/ui/InvQrtArtsDD_DM.h"
#include "inventory/tempreceipts/ui/InvQrtListCDSFrames.h"
#include "inventory/tempreceipts/ui/InvQrtTransBaseEditor.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Finally.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Menus.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/SortDef.h"

#include <mutex>
#include <utility>

// Stands at global scope because Qt's Q_INIT_RESOURCE declares an external function and does not
// work from inside a namespace. iqaFormText, which is in the anonymous namespace, reaches the
// resource through it.
static void initInvQrtEditorFormResources() { Q_INIT_RESOURCE(invqrtforms); }

VIVUR_DEFINE_CLASS(TInvQrtArtCDSFrame, TReportCDSFrame, nullptr, [](TClassBuilder<TInvQrtArtCDSFrame>& b) {
  using F = TInvQrtArtCDSFrame;
  // The first std::pair fixes the element type of the braced list and the other entries convert to
  // it. One list can therefore hold just one member type, which is why buttons, menus and menu
  // items go through three separate loops. A new member belongs in the loop of its own type.
  for (auto [name, member] : {std::pair{"btn_EditArt", &F::btn_EditArt},
                              {"btn_Select", &F::btn_Select},
                              {"btn_MoveUp", &F::btn_MoveUp},
                              {"btn_MoveDown", &F::btn_MoveDown},
                              {"btn_Order", &F::btn_Order},
                              {"btn_Inspect", &F::btn_Inspect}})
    b.MemberField(name, member);
  for (auto [name, member] :
       {std::pair{"SaveArtMenu", &F::SaveArtMenu}, {"DetInsertMenu", &F::DetInsertMenu}, {"OrderMenu", &F::OrderMenu}})
    b.MemberField(name, member);
  for (auto [name, member] : {std::pair{"mi_Save", &F::mi_Save},
                              {"mi_SaveAndNew", &F::mi_SaveAndNew},
                              {"mi_SaveEAR", &F::mi_SaveEAR},
                              {"mi_Append", &F::mi_Append},
                              {"mi_OrderByTransKind", &F::mi_OrderByTransKind},
                              {"mi_OrderByMat", &F::mi_OrderByMat},
                              {"mi_Order", &F::mi_Order},
                              {"mi_Reorder", &F::mi_Reorder},
                              {"mi_ReplaceOtherDesc", &F::mi_ReplaceOtherDesc},
                              {"mi_DetCopyLine", &F::mi_DetCopyLine},
                              {"mi_CopyArt", &F::mi_CopyArt},
                              {"mi_ImportMatSet", &F::mi_ImportMatSet},
                              {"mi_AddMultiMat", &F::mi_AddMultiMat},
                              {"mi_ImportInvPreArt", &F::mi_ImportInvPreArt},
                              {"mi_ImportInvPreTranses", &F::mi_ImportInvPreTranses},
                              {"mi_ImportVQEInvQrtArt", &F::mi_ImportVQEInvQrtArt},
                              {"mi_ConfirmInvQrtTrans", &F::mi_ConfirmInvQrtTrans},
                              {"mi_RejectInvQrtTrans", &F::mi_RejectInvQrtTrans},
                              {"mi_ReturnInvQrtTrans", &F::mi_ReturnInvQrtTrans},
                              {"mi_MultiEdit", &F::mi_MultiEdit}})
    b.MemberField(name, member);
})

namespace {

// Turns a missing application object into an exception, so callers can use the reference without a
// null check of their own.
TAccCltApp& iqaApp() {
  TAccCltApp* a = AccCltApp();
  if (!a)
    throw Exception(QStringLiteral("Sys Error: the temporary receipt editor needs the application object"));
  return *a;
}

// A null dataset, a missing field and a null value all read as false, so a caller cannot tell "not
// fetched" from "not set".
bool iqaBool(TDataSet* ds, const char* name) {
  TField* f = ds ? ds->FindField(QString::fromLatin1(name)) : nullptr;
  return f && !f->IsNull() && f->AsBoolean();
}

// A field written whatever its read-only flag; null clears it.
void iqaWrite(TDataSet* ds, const char* name, const QVariant& value) { SheetWriteField(SheetField(ds, name), value); }

bool iqaAsk(const QString& question) {
  return ShowMessageDlg(question, mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) == mrYes;
}

// The first row's key of a navigation read; the trailing row limit stands
// for "Top 1" on both backends.
bool iqaFirstKey(const QString& sql, const TQueryParams& params, int& key) {
  // The key is zeroed before the read, so a caller that gets false holds 0 and not a key left from
  // an earlier search.
  key = 0;
  TReqQuery q(iqaApp(), sql + QStringLiteral(" limit 1"), params);
  if (!q.HasRow() || q.IsNull(0))
    return false;
  key = q.Int(0);
  return true;
}

// The fields the editor reads by name, fetched whatever the form shows.
const char* const kQrtHeaderUsed[] = {"iqart_Key",        "iqart_Date",           "iqart_Series", "iqart_Num",
                                      "iqart_Dept",       "iqart_StockKey",       "iqart_Desc",   "iqart_InvCenterKey",
                                      "iqart_DeptLUName", "iqart_StockRestricted"};
// LinesBeforePost looks several of these up with FindField and skips the rule when the field is
// absent. Dropping iqtr_ReturnRefAmount from the list, for instance, could let an amount above the
// return reference through without a message.
const char* const kQrtLineUsed[] = {
    "iqtr_Key",         "iqtr_Order",         "iqtr_TransKind",      "iqtr_StockKey",    "iqtr_MatKey",
    "iqtr_InvBatchKey", "iqtr_InvCenterKey",  "iqtr_State",          "iqtr_Returned",    "iqtr_MovedToNFY",
    "iqtr_Amount",      "iqtr_ReturnRefKey",  "iqtr_Inserter",       "iqtr_Modifier",    "iqtr_InvPreTransKey",
    "iqtr_MinorUnit",   "iqtr_MinorAmount",   "iqtr_Inspector",      "iqtr_InspectDate", "iqtr_InspectNum",
    "iqtr_InspectDesc", "iqtr_Returner",      "iqtr_ReturnDate",     "iqtr_ReturnNum",   "iqtr_ReturnDesc",
    "iqtr_MatCode",     "iqtr_MatBatchBased", "iqtr_ReturnRefAmount"};

QString iqaFormText(const char* className) {
  static std::once_flag once;
  // The form resource is registered on the first request and once per process, even when several
  // threads ask together; the text must not be read before that.
  std::call_once(once, initInvQrtEditorFormResources);
  return DfmResourceText(QStringLiteral(":/invqrtforms/%1.dfm").arg(QString::fromLatin1(className)));
}

}  // namespace

// ---- parameters ----

TInvSingleQrtArtParams::TInvSingleQrtArtParams()
    : TReportParams(RequireInvQrtArtsDD().dd_InvQrtArts, QrtArtFormKind, 1, true,
                    RequireInvQrtArtsDD().dsd_InvQrtTranses) {
  // Goes through AccCltApp() and not iqaApp(), so missing application settings leave ZfdNum as the
  // base class set it instead of throwing.
  if (TAccCltApp* a = AccCltApp(); a && a->GetSettings())
    ZfdNum = a->GetSettings()->GetFormDefNum(QrtArtFormKind);
}

void TInvSingleQrtArtParams::SetFYRange(TDateTime date) {
  const TSysInf& inf = iqaApp().SysInf();
  // Date 0 means "no particular date" and takes the current fiscal year, or the year around today
  // when the system information has no current year start. A real date takes the year that
  // contains it, which may be an earlier one.
  if (date == 0)
    FYStart = inf.CurFYStart != 0 ? inf.CurFYStart : inf.GetFiscalYearStartOf(Date());
  else
    FYStart = inf.GetFiscalYearStartOf(date);
  // Dates count in days, so one less than the next year's start is the last day of this year. With
  // a year starting at day 45000 and the next at 45365, the range is 45000 to 45364, and the
  // navigation queries include both ends.
  FYEnd = inf.NextFiscalYearStart(FYStart) - 1;
}

void TInvSingleQrtArtParams::SetArtWhere(TDataSetDef* headerDef) const {
  // The clause holds the key as it is at this moment. Changing ArtKey later does not change the
  // query until this is called again. A new sheet goes through here with -1.
  headerDef->WhereClause = QStringLiteral("iqart_Key = %1").arg(ArtKey);
}

namespace {

// The year, then the department above 0, as every navigation read joins
// them.
QString iqaNavSql(const TInvSingleQrtArtParams& p, const QString& middle, const QString& order, TQueryParams& params) {
  // Placeholders are positional, so the parameters must follow the text: year bounds first, then
  // those of the middle condition, then the department. The caller fills in its own middle values
  // beforehand; the bounds are put in front of them and the department behind. FindNextPrev with a
  // department thus ends with 2 + 6 + 1 = 9 values.
  QString sql = QStringLiteral("iqart_Key from _InvQrtArts where (iqart_Date >= ?) and (iqart_Date <= ?)") + middle;
  params.insert(params.begin(), {qpDate(p.FYStart), qpDate(p.FYEnd)});
  if (p.Dept > 0) {
    sql += QStringLiteral(" and (iqart_Dept = ?)");
    params.push_back(qpInt(p.Dept));
  }
  return sql + order;
}

}  // namespace

bool TInvSingleQrtArtParams::FindFirstLast(bool last, int& key) const {
  // QString::arg replaces every %1 in the text, so the one direction reaches date, series and
  // number alike. Reversing all three is what makes the first row of the descending read the last
  // sheet.
  const QString d = last ? QStringLiteral("desc") : QStringLiteral("asc");
  TQueryParams params;
  const QString sql = iqaNavSql(
      *this, QString(), QStringLiteral(" order by iqart_Date %1, iqart_Series %1, iqart_Num %1").arg(d), params);
  return iqaFirstKey(sql, params, key);
}

bool TInvSingleQrtArtParams::FindNextPrev(bool next, TDateTime date, int series, int num, int& key) const {
  const QString cmp = next ? QStringLiteral(">") : QStringLiteral("<");
  const QString d = next ? QStringLiteral("asc") : QStringLiteral("desc");
  // Sheets are ordered by date, then series, then number, and the three "or" branches compare in
  // that order. From day 45100, series 1, number 5, the next sheet is one of that day and series
  // with number 6 or more, else one of that day in a higher series, else one of a later day. The
  // repeated date and series values feed the equality tests of the later branches.
  TQueryParams params{qpDate(date), qpDate(date), qpInt(series), qpDate(date), qpInt(series), qpInt(num)};
  const QString sql = iqaNavSql(
      *this,
      QStringLiteral(" and ((iqart_Date %1 ?) or ((iqart_Date = ?) and (iqart_Series %1 ?)) or ((iqart_Date = ?) and "
                     "(iqart_Series = ?) and (iqart_Num %1 ?)))")
          .arg(cmp),
      QStringLiteral(" order by iqart_Date %1, iqart_Series %1, iqart_Num %1").arg(d), params);
  return iqaFirstKey(sql, params, key);
}

bool TInvSingleQrtArtParams::FindBySeriesNum(int series, int num, int& key) const {
  // Looks for the wanted number or the nearest one after it, not for an exact match. If series 2
  // has sheets 14 and 17, asking for 15 finds 17; if it has nothing from 15 on, the first sheet of
  // a higher series in the same year is taken.
  TQueryParams params{qpInt(series), qpInt(series), qpInt(num)};
  const QString sql =
      iqaNavSql(*this, QStringLiteral(" and ((iqart_Series > ?) or ((iqart_Series = ?) and (iqart_Num >= ?)))"),
                QStringLiteral(" order by iqart_Series, iqart_Num"), params);
  return iqaFirstKey(sql, params, key);
}

TDateTime TInvSingleQrtArtParams::LastArtDate(int dept) const {
  const TSysInf& inf = iqaApp().SysInf();
  // Works on the current fiscal year whatever FYStart holds, since the date found is proposed for
  // a new sheet and the editor may be browsing an older year. The result is 0 when the department
  // has no sheet in the year; a department of 0 or less searches them all.
  const TDateTime start = inf.CurFYStart != 0 ? inf.CurFYStart : inf.GetFiscalYearStartOf(Date());
  const TDateTime end = inf.NextFiscalYearStart(start) - 1;
  QString sql = QStringLiteral("Max(iqart_Date) from _InvQrtArts where (iqart_Date >= ?) and (iqart_Date <= ?)");
  TQueryParams params{qpDate(start), qpDate(end)};
  if (dept > 0) {
    sql += QStringLiteral(" and (iqart_Dept = ?)");
    params.push_back(qpInt(dept));
  }
  TReqQuery q(iqaApp(), sql, params);
  return q.HasRow() && !q.IsNull(0) ? q.Date(0) : TDateTime(0);
}

// ---- construction ----

TInvQrtArtCDSFrame::TInvQrtArtCDSFrame() : TReportCDSFrame(std::make_unique<TInvSingleQrtArtParams>()) {
  // Changes gather in the client dataset until ApplyUpdates sends header and lines together. Both
  // the pending-change questions and the undo command depend on this.
  DynCDS->AutoApply = false;
  DynCDS->OnPendingAnounceMsg = [this](TOrvaCDS* s, QString& m) { DynCDSPendingAnounceMsg(s, m); };
  DynCDS->AfterOpen = [this](TDataSet*) { afterOpen(); };
  DynCDS->OnAfterReconcile = [this](TOrvaCDS*, int) {
    // The remembered order number is taken and reset in one step, before the early return, so a
    // refusal from one save cannot move the cursor after a later one.
    const int refused = std::exchange(refusedOrder_, 0);
    if (!linesOrder_)
      return;
    linesOrder_->LocatePendingRow();
    // The resync of the applied rows moved the cursor off the refused line.
    linesOrder_->LocateFailedOrder(refused, TUpdateKind::ukModify);
  };
}

// A refused line is made current under the message; a refused delete's row
// once the reconcile has brought it back (the after-reconcile handler).
void TInvQrtArtCDSFrame::DynCDSReconcileError(TClientDataSet* DataSet, EReconcileError& E, TUpdateKind UpdateKind,
                                              TReconcileAction& Action) {
  // Invalid for the header's row.
  const QVariant order = DataSet->ReconcileValue(QStringLiteral("iqtr_Order"));
  if (linesOrder_ && order.isValid() && !order.isNull()) {
    linesOrder_->LocateFailedOrder(order.toInt(), UpdateKind);
    // Keeps the first refused line when several are refused, because the cursor can end on just
    // one. Deletes are left out here: LocatePendingRow looks after them once the reconcile is
    // over.
    if (UpdateKind != TUpdateKind::ukDelete && refusedOrder_ == 0)
      refusedOrder_ = order.toInt();
  }
  TReportCDSFrame::DynCDSReconcileError(DataSet, E, UpdateKind, Action);
}

void TInvQrtArtCDSFrame::AfterConstruction() {
  TReportCDSFrame::AfterConstruction();
  SetCaption(u8(SQrtArtCaption));
}

TInvQrtArtCDSFrame::~TInvQrtArtCDSFrame() = default;

QStringList TInvQrtArtCDSFrame::DfmResources() const {
  return TReportCDSFrame::DfmResources() << iqaFormText("TInvQrtArtCDSFrame");
}

void TInvQrtArtCDSFrame::DoCreate() {
  DynCDS->RegisterFrame(this);
  TReportCDSFrame::DoCreate();
  // A design-time instance stops here and gets none of the handlers or dialogs below.
  // UpdateButtons, UpdateOnIdle and FrameKeyDown test the same flag for that reason.
  if (DesignInstance)
    return;
  BaseTitle = Caption();
  // TitleFormat is a format string, not a finished title: UpdateCaption fills in series and
  // number. Entering and leaving edit mode replace the format and call UpdateCaption again.
  TitleFormat = BaseTitle + QString::fromUtf8(SQrtArtTitleNum);
  for (TToolButton* b :
       {btn_Last, btn_Next, btn_Prev, btn_First, sep_RecNav, btn_GridEdit, btn_Filter, sep_FilterBtn, btn_DetRefresh})
    if (b)
      b->SetVisible(false);
  if (pnl_PageNum)
    pnl_PageNum->SetVisible(false);
  if (mi_DetReplace)
    mi_DetReplace->SetVisible(true);
  if (btn_ApplyUpdates && SaveArtMenu) {
    btn_ApplyUpdates->SetStyle(tbsDropDown);
    btn_ApplyUpdates->SetDropdownMenu(SaveArtMenu);
  }
  if (btn_DetInsert && DetInsertMenu) {
    btn_DetInsert->SetStyle(tbsDropDown);
    btn_DetInsert->SetDropdownMenu(DetInsertMenu);
  }
  if (btn_Order && OrderMenu) {
    btn_Order->SetStyle(tbsDropDown);
    btn_Order->SetDropdownMenu(OrderMenu);
  }
  btn_EditArt->OnClick = [this](TObject* s) { btn_EditArtClick(s); };
  btn_Select->OnClick = [this](TObject*) {
    if (QrtParams().SelectMode)
      SetModalResult(mrOk);
  };
  btn_Select->SetVisible(QrtParams().SelectMode);
  if (btn_SaveAndNew)
    btn_SaveAndNew->OnClick = [this](TObject* s) { btn_SaveAndNewClick(s); };
  if (mi_Save)
    mi_Save->OnClick = [this](TObject*) { ApplyUpdates(); };
  if (mi_SaveAndNew)
    mi_SaveAndNew->OnClick = [this](TObject* s) { btn_SaveAndNewClick(s); };
  if (mi_SaveEAR)
    mi_SaveEAR->OnClick = [this](TObject*) { TInvQrtArtEARSaver::Run(this); };
  if (mi_UndoLastChange)
    mi_UndoLastChange->OnClick = [this](TObject* s) { mi_UndoLastChangeClick(s); };
  if (RefreshMenu)
    RefreshMenu->OnPopup = [this](TObject* s) {
      RefreshMenuPopup(s);
      // Runs after RefreshMenuPopup, which would otherwise have the last word on the item's state.
      // On a new sheet still at its floor there is nothing the user may undo, so the item is
      // switched off.
      if (mi_UndoLastChange && undoFloor_ >= 0 && DynCDS->Active() && DynCDS->SavePoint() == undoFloor_)
        mi_UndoLastChange->SetEnabled(false);
    };
  if (btn_Refresh)
    btn_Refresh->OnClick = [this](TObject*) {
      // A new sheet has no stored row to read again, and a reload would throw away the header
      // being typed, so the command ends with a message.
      if (QrtParams().IsNewArt()) {
        ShowMessageDlg(u8(SQrtArtNewNoRefresh), mtError, MsgBtn(mbOK));
        return;
      }
      RefreshData(true);
    };
  if (btn_DetDelete)
    btn_DetDelete->OnClick = [this](TObject*) { DeleteLines(); };
  if (btn_MoveUp)
    btn_MoveUp->OnClick = [this](TObject*) {
      if (!IsReadOnly() && linesOrder_) {
        if (TZfdDBGrid* g = GetDetGrid())
          g->SelectedRows()->Clear();
        linesOrder_->MoveUp();
      }
    };
  if (btn_MoveDown)
    btn_MoveDown->OnClick = [this](TObject*) {
      if (!IsReadOnly() && linesOrder_) {
        if (TZfdDBGrid* g = GetDetGrid())
          g->SelectedRows()->Clear();
        linesOrder_->MoveDown();
      }
    };
  if (mi_Reorder)
    mi_Reorder->OnClick = [this](TObject* s) { mi_ReorderClick(s); };
  if (mi_OrderByTransKind)
    mi_OrderByTransKind->OnClick = [this](TObject*) { ReorderLines(qloByTransKind); };
  if (mi_OrderByMat)
    mi_OrderByMat->OnClick = [this](TObject*) { ReorderLines(qloByTransKindMat); };
  if (mi_Order)
    mi_Order->OnClick = [this](TObject*) { ReorderLines(qloChosen); };
  if (mi_DetReplace)
    mi_DetReplace->OnClick = [this](TObject*) { ReplaceInLineDescs(false); };
  if (mi_ReplaceOtherDesc)
    mi_ReplaceOtherDesc->OnClick = [this](TObject*) { ReplaceInLineDescs(true); };
  if (btn_DetView) {
    btn_DetView->SetVisible(bool(TInvTraceTreeHooks::ShowSalesTransTree));
    btn_DetView->OnClick = [this](TObject* s) { btn_DetViewClick(s); };
  }
  if (btn_Inspect) {
    btn_Inspect->OnClick = [this](TObject* s) { btn_InspectClick(s); };
  }
  if (mi_ConfirmInvQrtTrans)
    mi_ConfirmInvQrtTrans->OnClick = [this](TObject*) { InspectMarkedLines(QrtStateConfirmed); };
  if (mi_RejectInvQrtTrans)
    mi_RejectInvQrtTrans->OnClick = [this](TObject*) { InspectMarkedLines(QrtStateRejected); };
  if (mi_ReturnInvQrtTrans)
    mi_ReturnInvQrtTrans->OnClick = [this](TObject* s) { mi_ReturnInvQrtTransClick(s); };
  if (mi_MultiEdit)
    mi_MultiEdit->OnClick = [this](TObject* s) { mi_MultiEditClick(s); };
  if (mi_DetCopyLine)
    mi_DetCopyLine->OnClick = [this](TObject* s) { mi_DetCopyLineClick(s); };
  if (mi_CopyArt)
    mi_CopyArt->OnClick = [this](TObject* s) { mi_CopyArtClick(s); };
  if (mi_ImportMatSet)
    mi_ImportMatSet->OnClick = [this](TObject* s) { mi_ImportMatSetClick(s); };
  if (mi_AddMultiMat)
    mi_AddMultiMat->OnClick = [this](TObject* s) { mi_AddMultiMatClick(s); };
  if (mi_ImportInvPreArt)
    mi_ImportInvPreArt->OnClick = [this](TObject*) { ImportRequests(0); };
  if (mi_ImportInvPreTranses)
    mi_ImportInvPreTranses->OnClick = [this](TObject*) { ImportRequests(1); };
  if (mi_ImportVQEInvQrtArt)
    mi_ImportVQEInvQrtArt->OnClick = [this](TObject*) { runBulk([this] { TInvQrtArtEARImporter::Run(this); }); };
  // Moving to the last line first puts the dataset at its end, so LinesBeforeInsert asks for an
  // order number after the existing lines and not one at the cursor.
  if (mi_Append)
    mi_Append->OnClick = [this](TObject*) {
      TClientDataSet* lines = LinesCDS();
      if (lines && !IsReadOnly()) {
        lines->Last();
        lines->Append();
      }
    };
  // In a year without sheets the first and last buttons do nothing and say nothing, while next and
  // previous below report that the end was reached.
  auto firstLast = [this](bool last) {
    int key = 0;
    if (QrtParams().FindFirstLast(last, key))
      GoToArt(key);
  };
  auto nextPrev = [this](bool next) {
    if (!DynCDS->Active() || DynCDS->IsEmpty())
      return;
    int key = 0;
    if (!QrtParams().FindNextPrev(next, DynCDS->FieldByName(QStringLiteral("iqart_Date"))->AsDateTime(),
                                  DynCDS->GetFieldInt(QStringLiteral("iqart_Series")),
                                  DynCDS->GetFieldInt(QStringLiteral("iqart_Num")), key)) {
      ShowMessageDlg(u8(next ? SQrtArtNoNext : SQrtArtNoPrev), mtInformation, MsgBtn(mbOK));
      return;
    }
    GoToArt(key);
  };
  btn_FirstPage->OnClick = [firstLast](TObject*) { firstLast(false); };
  btn_LastPage->OnClick = [firstLast](TObject*) { firstLast(true); };
  btn_NextPage->OnClick = [nextPrev](TObject*) { nextPrev(true); };
  btn_PrevPage->OnClick = [nextPrev](TObject*) { nextPrev(false); };
  if (btn_Jump) {
    btn_Jump->SetHint(u8("پرش به برگه دلخواه (Ctrl+F3)"));
    btn_Jump->OnClick = [this](TObject* s) { btn_JumpClick(s); };
  }
  // The frame opens in view mode: the button is up and both datasets are locked. EnterEditMode and
  // NewArt are the ways to unlock them.
  btn_EditArt->SetDown(false);
  setDataSetsReadOnly(true);
  if (QrtParams().SelectMode) {
    SheetSetEnabled({btn_Jump, btn_Print, btn_Delete, btn_Insert, btn_EditArt}, false);
    if (pnl_Top)
      pnl_Top->SetVisible(false);
  }
  if (TZfdDBGrid* grid = GetDetGrid()) {
    // Options is a bit set indexed by the option's enum value, so the shift adds multiple
    // selection and keeps the rest. MarkedLineCount and the marked-line commands read the grid's
    // selected rows and depend on it.
    grid->SetOptions(grid->Options() | (1u << dgMultiSelect));
    if (!QrtParams().SelectMode)
      grid->OnDblClick = [this](TObject*) { ClickBarButton(tb_Detail, btn_DetEditByDlg); };
  }
  if (btn_EditByDlg)
    btn_EditByDlg->OnClick = [this](TObject* s) { btn_EditByDlgClick(s); };
  if (btn_DetEditByDlg)
    btn_DetEditByDlg->OnClick = [this](TObject* s) { btn_DetEditByDlgClick(s); };
  // The dialogs last: their buttons take the editor's handlers as set.
  makeDialogs();
  UpdateButtons();
}

void TInvQrtArtCDSFrame::makeDialogs() {
  if (TSettings* s = iqaApp().GetSettings()) {
    artDlgZfd_ = s->GetFormDefNum(QrtArtDlgFormKind);
    transDlgZfd_ = s->GetFormDefNum(QrtTransDlgFormKind);
  }
  // Both dialogs are made whatever their stored form numbers are, so the dialog buttons work even
  // with number 0. HasArtDlg tests the header's number separately, for NewArt.
  artDlg_ = CreateInvDlgFrame(TInvDlgFrameKind::QrtHeader, this, artDlgZfd_);
  transDlg_ = CreateInvDlgFrame(TInvDlgFrameKind::QrtLine, this, transDlgZfd_);
  // The header dialog's jump and page buttons are the editor's.
  for (auto [button, own] : {std::pair{artDlg_->btn_Jump, btn_Jump},
                             {artDlg_->btn_FirstPage, btn_FirstPage},
                             {artDlg_->btn_PrevPage, btn_PrevPage},
                             {artDlg_->btn_NextPage, btn_NextPage},
                             {artDlg_->btn_LastPage, btn_LastPage}})
    if (button && own)
      button->OnClick = own->OnClick;
  if (QrtParams().SelectMode && artDlg_->btn_Jump)
    artDlg_->btn_Jump->SetEnabled(false);
  mirrorDialogEditButton();
}

void TInvQrtArtCDSFrame::mirrorDialogEditButton() {
  if (auto* d = dynamic_cast<TBaseInvArtDlgFrame*>(artDlg_))
    d->MirrorEditButton();
  // The header dialog pages only in view mode, as the editor.
  if (artDlg_)
    SheetSetEnabled({artDlg_->btn_NextPage, artDlg_->btn_PrevPage, artDlg_->btn_FirstPage, artDlg_->btn_LastPage},
                    IsReadOnly() && !QrtParams().IsNewArt());
}

// A positive form number means that a header dialog has been set up. NewArt opens it by itself
// only then; otherwise the new header is typed in the editor.
bool TInvQrtArtCDSFrame::HasArtDlg() const { return artDlgZfd_ > 0; }

void TInvQrtArtCDSFrame::btn_EditByDlgClick(TObject*) {
  // An empty dataset is accepted while it is inserting, because the header of a new sheet does not
  // count as a record until it is posted.
  if (!artDlg_ || !DynCDS->Active() || (DynCDS->IsEmpty() && DynCDS->State() != TDataSetState::dsInsert))
    return;
  artDlg_->ShowModalFrame();
}

void TInvQrtArtCDSFrame::btn_DetEditByDlgClick(TObject*) {
  TClientDataSet* lines = LinesCDS();
  if (!transDlg_ || !lines || !lines->Active())
    return;
  // The current line posted (or, unchanged, dropped) unless inserting.
  if (lines->State() == TDataSetState::dsEdit) {
    // Posting runs LinesBeforePost, so a line that breaks a rule raises its message here and the
    // dialog does not open. An unchanged line is cancelled without a question, since
    // LinesBeforeCancel lets unmodified rows go.
    if (lines->Modified())
      lines->Post();
    else
      lines->Cancel();
  }
  if (lines->IsEmpty() && lines->State() != TDataSetState::dsInsert)
    return;
  transDlg_->ShowModalFrame();
}

void TInvQrtArtCDSFrame::DoDestroy() {
  // A frame closed while editing gives its lock back.
  if (editing_) {
    // The flag is cleared before the lock is released, so a release that fails is not tried twice.
    // The key is read from the open dataset, and with no row there is no key to release.
    editing_ = false;
    const int key = DynCDS->Active() && !DynCDS->IsEmpty() ? DynCDS->GetFieldInt(QStringLiteral("iqart_Key")) : 0;
    if (key > 0) {
      try {
        TActMngr::EndInvQrtArtEdit(key);
      } catch (const Exception&) {
        // The session's locks go with it anyway.
      }
    }
  }
  // The order manager was built on the lines dataset and holds the detail grid, so it goes before
  // the base class takes the frame down.
  linesOrder_.reset();
  TReportCDSFrame::DoDestroy();
}

// Returns null while the header is closed, because the lines live in a nested field of it. Callers
// must check the result and fetch it again after a reload, as the dataset may be another object.
TClientDataSet* TInvQrtArtCDSFrame::LinesCDS() const {
  if (!DynCDS->Active())
    return nullptr;
  // The lines the form's grid shows, else the nested dataset itself.
  if (TOrvaCDS* det = const_cast<TInvQrtArtCDSFrame*>(this)->GetDetCDS())
    return det;
  auto* f = dynamic_cast<TDataSetField*>(DynCDS->FindField(QStringLiteral("InvQrtTransesDS")));
  return f ? f->NestedDataSet() : nullptr;
}

void TInvQrtArtCDSFrame::afterOpen() {
  TClientDataSet* lines = LinesCDS();
  // Runs on every opening, so it compares with the dataset it last prepared and sets up index and
  // order manager again only for a different one. The sort by iqtr_Order is what makes row
  // positions and order numbers agree when lines are moved or inserted.
  if (lines && lines != orderOn_) {
    orderOn_ = lines;
    lines->SetIndexFieldNames(QStringLiteral("iqtr_Order"));
    linesOrder_ =
        std::make_unique<TOrderMngr>(lines, u8(SQrtArtLinesMoving), 50, 600, 32, 1024, QStringLiteral("iqtr_Order"));
    linesOrder_->SetGrid(GetDetGrid());
  }
  if (lines && lines != hookedLines_) {
    hookedLines_ = lines;
    lines->BeforeInsert = [this](TDataSet* d) { LinesBeforeInsert(d); };
    lines->AfterInsert = [this](TDataSet* d) { LinesAfterInsert(d); };
    lines->BeforeEdit = [this](TDataSet* d) { LinesBeforeEdit(d); };
    lines->BeforePost = [this](TDataSet* d) { LinesBeforePost(d); };
    lines->BeforeCancel = [this](TDataSet* d) { LinesBeforeCancel(d); };
    lines->BeforeDelete = [this](TDataSet* d) { LinesBeforeDelete(d); };
  }
  // The earlier validator is kept and called first. The test against hookedDate_ matters: hooking
  // the same field again would wrap this handler in itself and repeat the date checks with every
  // reopening.
  if (TField* date = DynCDS->FindField(QStringLiteral("iqart_Date")); date && date != hookedDate_) {
    hookedDate_ = date;
    auto prior = date->OnValidate;
    date->OnValidate = [this, prior](TField* f) {
      if (prior)
        prior(f);
      DynCDSiqart_DateValidate(f);
    };
  }
  // Carries the header's read-only state over to the lines, since the lines dataset may have just
  // come into being with a state of its own.
  setDataSetsReadOnly(DynCDS->ReadOnly);
  UpdateCaption();
}

// ---- modes ----

bool TInvQrtArtCDSFrame::IsReadOnly() const { return DynCDS->ReadOnly; }

void TInvQrtArtCDSFrame::setDataSetsReadOnly(bool readOnly) {
  DynCDS->ReadOnly = readOnly;
  if (auto* lines = dynamic_cast<TOrvaCDS*>(LinesCDS()))
    lines->ReadOnly = readOnly;
}

void TInvQrtArtCDSFrame::checkBrowseMode() {
  // The lines are settled before the header because they are nested in its row. Posting can raise
  // an exception from LinesBeforePost, which then stops the save or the leaving of edit mode that
  // asked for it.
  for (TClientDataSet* ds : {LinesCDS(), static_cast<TClientDataSet*>(DynCDS.get())})
    if (ds && ds->Active())
      ds->CheckBrowseMode();
}

bool TInvQrtArtCDSFrame::hasNoPendingChanges() {
  // Counts logged changes, so a row still being typed is not seen. Callers that need a true answer
  // call checkBrowseMode first, as LeaveEditMode and ApplyUpdates do.
  for (TClientDataSet* ds : {LinesCDS(), static_cast<TClientDataSet*>(DynCDS.get())})
    if (ds && ds->Active() && ds->ChangeCount() > 0)
      return false;
  return true;
}

void TInvQrtArtCDSFrame::UpdateCaption() {
  // A new sheet keeps the title NewArt gave it, because its series and number are not final until
  // it is saved.
  if (QrtParams().IsNewArt() || !DynCDS->Active() || DynCDS->IsEmpty())
    return;
  SetCaption(FormatV(TitleFormat, DynCDS->GetFieldInt(QStringLiteral("iqart_Series")),
                     DynCDS->GetFieldInt(QStringLiteral("iqart_Num"))));
}

void TInvQrtArtCDSFrame::UpdateButtons() {
  if (DesignInstance || !btn_EditArt)
    return;
  const bool ro = IsReadOnly();
  const bool full = iqaApp().IsSWFullUse(2);
  const bool select = QrtParams().SelectMode;
  SheetSetEnabled({btn_Insert, btn_Delete}, ro && full && !select);
  // While editing, the button stays enabled so that it can also end the edit. On a new sheet the
  // datasets are writable but editing_ is false, so the button is off and the sheet ends by saving
  // or cancelling.
  btn_EditArt->SetEnabled(full && !select && (ro || editing_));
  SheetSetEnabled({btn_ApplyUpdates, btn_CancelUpdates, btn_SaveAndNew}, !ro);
  SheetSetEnabled({mi_Save, mi_SaveAndNew}, !ro);
  SheetSetEnabled({btn_DetDelete, btn_DetInsert, btn_DetGridEdit, btn_Order, btn_Inspect}, !ro);
  SheetSetEnabled(
      {mi_DetReplace, mi_ReplaceOtherDesc, mi_Append, mi_OrderByTransKind, mi_OrderByMat, mi_Order, mi_Reorder}, !ro);
  SheetSetEnabled({mi_DetCopyLine, mi_CopyArt, mi_ImportMatSet, mi_AddMultiMat, mi_ImportInvPreArt,
                   mi_ImportInvPreTranses, mi_ReturnInvQrtTrans, mi_ImportVQEInvQrtArt},
                  !ro);
  updateLineItems(MarkedLineCount());
  SheetSetEnabled({btn_NextPage, btn_PrevPage, btn_FirstPage, btn_LastPage}, ro && !QrtParams().IsNewArt());
  SheetSetEnabled({btn_Jump}, ro && !select && !QrtParams().IsNewArt());
  if (btn_Refresh) {
    // One button has two roles: in view mode it reloads on a click, in edit mode it drops
    // RefreshMenu, whose popup handler also governs the undo command.
    btn_Refresh->SetStyle(ro ? tbsButton : tbsDropDown);
    btn_Refresh->SetDropdownMenu(ro ? nullptr : RefreshMenu);
  }
  if (TField* dept = DynCDS->FindField(QStringLiteral("iqart_DeptLUName")))
    dept->ReadOnly = ro || !iqaApp().HasRight(FacQrtOtherDeptNew);
}

void TInvQrtArtCDSFrame::checkInCurrentFY(TDateTime date) const {
  const TSysInf& inf = iqaApp().SysInf();
  // The casts drop the time of day. Without them a date with a time on the last day of the year,
  // such as 45364.7 against 45364, would count as outside.
  if (int(date) < int(inf.CurFYStart) || int(date) > int(inf.GetFiscalYearEnd()))
    throw Exception(
        FormatV(u8(SQrtArtOutsideFY), inf.DateToText(inf.CurFYStart), inf.DateToText(inf.GetFiscalYearEnd())));
}

bool TInvQrtArtCDSFrame::isOwnDept(int dept) const { return dept == iqaApp().GetUserInf().Dept; }

// Checks everything that can refuse before the lock is taken, so a refusal leaves no lock behind.
// The lock comes before editing_ is set, so when another holder makes it fail, the frame is still
// in view mode and DoDestroy has nothing to release.
void TInvQrtArtCDSFrame::EnterEditMode() {
  if (!DynCDS->Active() || DynCDS->IsEmpty())
    throw Exception(u8(SQrtArtNothingToEdit));
  TAccCltApp& a = iqaApp();
  a.RequireRight(FacQrtEdit);
  a.RequireIndependentUser(FacQrtEdit);
  if (!isOwnDept(DynCDS->GetFieldInt(QStringLiteral("iqart_Dept"))))
    a.RequireRight(FacQrtOtherDeptEdit);
  const TDateTime date = DynCDS->FieldByName(QStringLiteral("iqart_Date"))->AsDateTime();
  checkInCurrentFY(date);
  a.CheckArtDateAllowed(u8(SQrtOpEdit), true, date);
  // The stock right is asked just for sheets whose stock is marked as restricted; DeleteRecord
  // applies the same test.
  if (DynCDS->GetFieldInt(QStringLiteral("iqart_StockRestricted")) != 0)
    a.RequireStockRight(DynCDS->GetFieldInt(QStringLiteral("iqart_StockKey")));
  TActMngr::StartInvQrtArtEdit(DynCDS->GetFieldInt(QStringLiteral("iqart_Key")));
  editing_ = true;
  setDataSetsReadOnly(false);
  btn_EditArt->SetDown(true);
  TitleFormat = BaseTitle + QString::fromUtf8(SQrtArtTitleNum) + u8(SQrtArtTitleEdit);
  UpdateCaption();
  UpdateButtons();
  mirrorDialogEditButton();
}

void TInvQrtArtCDSFrame::LeaveEditMode() {
  // The open row is posted first, otherwise hasNoPendingChanges would miss what is still being
  // typed and the user would not be asked about it.
  checkBrowseMode();
  SheetLeaveEdit(
      hasNoPendingChanges(), [this] { return askPendings(); }, [this] { return ApplyUpdates(); },
      [this] { return CancelUpdates(true); });
  // Saving and cancelling end the edit themselves. This covers the way out with nothing changed,
  // where the lock still has to be given back.
  if (editing_)
    endEdit();
}

// Must run while the dataset still shows the edited sheet, because the key of the lock is read
// from it. For that reason GoToArt leaves edit mode before it changes ArtKey, and ApplyUpdates
// calls this before its reload.
void TInvQrtArtCDSFrame::endEdit() {
  if (editing_) {
    editing_ = false;
    if (DynCDS->Active() && !DynCDS->IsEmpty())
      TActMngr::EndInvQrtArtEdit(DynCDS->GetFieldInt(QStringLiteral("iqart_Key")));
  }
  setDataSetsReadOnly(true);
  btn_EditArt->SetDown(false);
  TitleFormat = BaseTitle + QString::fromUtf8(SQrtArtTitleNum);
  UpdateCaption();
  UpdateButtons();
  mirrorDialogEditButton();
}

// The counterpart of endEdit for a new sheet, which never took a lock. After a save ArtKey is
// already the real key and UpdateCaption shows series and number; after a cancel it still marks a
// new sheet, so the plain title is put back. Callers therefore settle ArtKey before this on saving
// and after it on cancelling.
void TInvQrtArtCDSFrame::endNewSheet() {
  undoFloor_ = -1;
  setDataSetsReadOnly(true);
  TitleFormat = BaseTitle + QString::fromUtf8(SQrtArtTitleNum);
  if (QrtParams().IsNewArt())
    SetCaption(BaseTitle);
  UpdateCaption();
  UpdateButtons();
}

void TInvQrtArtCDSFrame::ToggleEditMode() {
  SheetToggleEdit(btn_EditArt, [this] { btn_EditArtClick(btn_EditArt); });
}

void TInvQrtArtCDSFrame::btn_EditArtClick(TObject*) {
  SheetEditButtonClick(
      btn_EditArt, [this] { return editing_; }, [this] { EnterEditMode(); }, [this] { LeaveEditMode(); });
}

TPrnTemplate* TInvQrtArtCDSFrame::CreatePrnTemplate() { return Create<TInvQrtArtPrnTmpl>(nullptr); }

void TInvQrtArtCDSFrame::PreparePrnTemplate(TPrnTemplate* tmpl) {
  auto* t = dynamic_cast<TInvQrtArtPrnTmpl*>(tmpl);
  if (!t || !t->Params || !DynCDS->Active() || DynCDS->IsEmpty())
    return;
  t->Params->SetSheet(DynCDS->GetFieldInt(QStringLiteral("iqart_Series")),
                      DynCDS->GetFieldInt(QStringLiteral("iqart_Num")),
                      DynCDS->FieldByName(QStringLiteral("iqart_Date"))->AsDateTime(), QrtParams().Dept);
}

TZpdPrintDlg* TInvQrtArtCDSFrame::CreatePrnDlg() { return Create<TInvQrtArtPrnDlg>(nullptr); }

// The picker within the editor's department (fixed), on the sheet shown;
// the chosen sheet's year becomes the year the editor moves in.
void TInvQrtArtCDSFrame::btn_JumpClick(TObject*) {
  TInvSingleQrtArtParams& p = QrtParams();
  TInvQrtArtSelectParams s;
  if (p.Dept > 0) {
    s.AllDepts = false;
    s.Dept = p.Dept;
  }
  s.FixedDept = true;
  if (DynCDS->Active() && !DynCDS->IsEmpty()) {
    s.Series = DynCDS->GetFieldInt(QStringLiteral("iqart_Series"));
    s.Num = DynCDS->GetFieldInt(QStringLiteral("iqart_Num"));
    s.ArtDate = DynCDS->FieldByName(QStringLiteral("iqart_Date"))->AsDateTime();
  }
  if (!SelectInvQrtArt(s))
    return;
  p.SetFYRange(s.ArtDate);
  GoToArt(s.Key);
}

void TInvQrtArtCDSFrame::GoToArt(int key) {
  // Leaving edit mode may ask about pending changes and may end in an exception. It comes before
  // ArtKey is touched, so a refusal leaves the editor on the sheet it shows.
  if (editing_)
    LeaveEditMode();
  QrtParams().ArtKey = key;
  if (MainDSD)
    QrtParams().SetArtWhere(MainDSD);
  DynCDS->MarkXMLStale();
  RefreshData(false);
}

void TInvQrtArtCDSFrame::NewArt(TDateTime date) {
  TAccCltApp& a = iqaApp();
  a.RequireRight(FacQrtNew);
  a.RequireIndependentUser(FacQrtNew);
  // A sheet being edited or already being created is not replaced. Abort stops the command without
  // a message.
  if (!IsReadOnly())
    Abort();
  TInvSingleQrtArtParams& p = QrtParams();
  const bool shown = DynCDS->Active() && !DynCDS->IsEmpty();
  if (date == 0 && shown)
    date = DynCDS->FieldByName(QStringLiteral("iqart_Date"))->AsDateTime();
  // Remembered so that cancelling, or a failure below, can bring the earlier sheet back; 0 means
  // there was none to return to.
  PrevArtKey = shown ? DynCDS->GetFieldInt(QStringLiteral("iqart_Key")) : 0;
  p.ArtKey = -1;
  if (MainDSD)
    p.SetArtWhere(MainDSD);
  DynCDS->MarkXMLStale();
  if (!DynCDS->Active())
    OpenData();
  else
    TReportCDSFrame::RefreshData(false);
  setDataSetsReadOnly(false);
  SetCaption(BaseTitle + u8(SQrtArtTitleNew));
  UpdateButtons();
  try {
    DynCDS->Insert();
    TSettings* s = a.GetSettings();
    iqaWrite(DynCDS.get(), "iqart_Series", s ? s->GetInvQrtArtDefSeries() : 0);
    // The editor's department is used if one is set and the user may create sheets for others; in
    // other cases the sheet goes to the user's own. A user of department 3 browsing department 5
    // without that right gets a sheet for 3.
    const int dept = p.Dept > 0 && a.HasRight(FacQrtOtherDeptNew) ? p.Dept : a.GetUserInf().Dept;
    iqaWrite(DynCDS.get(), "iqart_Dept", dept);
    const TSysInf& inf = a.SysInf();
    TDateTime d = date;
    // A date outside the current fiscal year, 0 included, is replaced by the department's latest
    // sheet date in the year, or by the first day of the year if it has none. Opening a new sheet
    // while last year's is shown therefore does not propose last year's date.
    if (int(d) < int(inf.CurFYStart) || int(d) > int(inf.GetFiscalYearEnd())) {
      d = p.LastArtDate(dept);
      if (d == 0)
        d = inf.CurFYStart;
    }
    try {
      DynCDS->FieldByName(QStringLiteral("iqart_Date"))->SetAsDateTime(d);
    } catch (const Exception&) {
      // A date the field refuses stays empty: the user types his own.
    }
    mirrorDialogEditButton();
    // A stored header dialog takes the new header; anything but OK
    // abandons the sheet.
    if (HasArtDlg() && artDlg_->ShowModalFrame() != mrOk)
      Abort();
    // Marks the end of the preparation. Series, department, date and what the header dialog wrote
    // lie below this point, and undo stops here so that it cannot take the new header itself away.
    undoFloor_ = DynCDS->SavePoint();
  } catch (...) {
    // Cancel drops a header still being typed and CancelUpdates drops what was already posted.
    // endNewSheet follows while ArtKey still marks a new sheet, and only then is the earlier key
    // restored.
    DynCDS->Cancel();
    DynCDS->CancelUpdates();
    endNewSheet();
    if (PrevArtKey > 0) {
      p.ArtKey = PrevArtKey;
      if (MainDSD)
        p.SetArtWhere(MainDSD);
      DynCDS->MarkXMLStale();
      // A failure of this reload is swallowed so that the caller gets the first exception: the
      // rethrow below passes on the one that ended the new sheet.
      try {
        TReportCDSFrame::RefreshData(false);
      } catch (const Exception&) {
      }
    }
    throw;
  }
}

void TInvQrtArtCDSFrame::DynCDSiqart_DateValidate(TField* Sender) {
  // Validation runs when a value is assigned, in edit mode as well as on a new sheet, and an
  // exception refuses the value. Clearing the field passes. NewArt relies on the refusal and
  // leaves the date empty when its proposal is not allowed.
  if (Sender->IsNull())
    return;
  const TDateTime date = Sender->AsDateTime();
  TAccCltApp& a = iqaApp();
  a.CheckArtDateAllowed(u8(SQrtOpNew), true, date);
  const TSysInf& inf = a.SysInf();
  if (int(date) < int(inf.CurFYStart) || int(date) > int(inf.GetFiscalYearEnd()))
    throw Exception(
        FormatV(u8(SQrtArtDateOutsideFY), inf.DateToText(inf.CurFYStart), inf.DateToText(inf.GetFiscalYearEnd())));
}

void TInvQrtArtCDSFrame::DynCDSPendingAnounceMsg(TOrvaCDS*, QString& AMsg) { AMsg = u8(SQrtArtPending); }

void TInvQrtArtCDSFrame::mi_UndoLastChangeClick(TObject*) {
  if (!DynCDS->Active() || DynCDS->ChangeCount() == 0)
    return;
  // Undo stops at the floor set by NewArt. With a floor of 3, save point 4 can still be undone and
  // save point 3 cannot; a floor of -1 sets no limit, as when an existing sheet is edited.
  if (undoFloor_ >= 0 && DynCDS->SavePoint() <= undoFloor_)
    return;
  DynCDS->UndoLastChange(true);
}

void TInvQrtArtCDSFrame::btn_InsertClick(TObject*) { NewArt(0); }

void TInvQrtArtCDSFrame::btn_SaveAndNewClick(TObject*) {
  // The new sheet starts after a successful save alone. Passing 0 makes NewArt take the date of
  // the sheet just saved, provided it lies in the current year.
  if (ApplyUpdates())
    NewArt(0);
}

// ---- lines ----

void TInvQrtArtCDSFrame::LinesBeforeInsert(TDataSet* ds) {
  if (BulkMode)
    return;
  if (TZfdDBGrid* grid = GetDetGrid())
    grid->SelectedRows()->Clear();
  const bool atEnd = ds->IsEmpty() || ds->Eof();
  const int recNo = ds->IsEmpty() ? 0 : ds->RecNo();
  // The number is reserved before the insert, while the cursor still tells where the line goes. On
  // row 4 of 10 the call is NewOrder(4, false), at the end NewOrder(10, true), and in an empty
  // sheet NewOrder(0, true). A result of 0 means that no number could be found, and the insert is
  // stopped.
  newLineOrder_ = linesOrder_ ? linesOrder_->NewOrder(atEnd ? ds->RecordCount() : recNo, atEnd) : 0;
  if (linesOrder_ && newLineOrder_ == 0) {
    ShowMessageDlg(u8(SQrtLineNoRoom), mtInformation, MsgBtn(mbOK));
    Abort();
  }
}

void TInvQrtArtCDSFrame::LinesAfterInsert(TDataSet* ds) {
  TAccCltApp& a = iqaApp();
  TSettings* s = a.GetSettings();
  // Zero means "not numbered yet". LinesBeforePost swaps it for the number reserved in
  // LinesBeforeInsert, so a line that is abandoned uses none.
  iqaWrite(ds, "iqtr_Order", 0);
  iqaWrite(ds, "iqtr_State", 0);
  iqaWrite(ds, "iqtr_TransKind", s ? s->GetInvQrtTransKind() : 0);
  iqaWrite(ds, "iqtr_Returned", false);
  iqaWrite(ds, "iqtr_MovedToNFY", false);
  iqaWrite(ds, "iqtr_Inserter", a.GetUserInf().Num);
  // The header's stock and centre are offered as the line's defaults when they are set; a header
  // key of 0 leaves the line's field empty.
  for (auto [line, head] : {std::pair{"iqtr_StockKey", "iqart_StockKey"}, {"iqtr_InvCenterKey", "iqart_InvCenterKey"}})
    if (const int key = SheetFieldInt(DynCDS.get(), head); key > 0)
      iqaWrite(ds, line, key);
  // An untouched new line goes without a question.
  ds->SetModified(false);
}

void TInvQrtArtCDSFrame::refuseUnlessLineAllowed(TDataSet* line) {
  TAccCltApp& a = iqaApp();
  // The three rights are independent and add up: a rejected line entered by someone else needs two
  // of them. A line without a recorded inserter counts as nobody's and passes the first test.
  // Edits and deletes both come through here.
  const int inserter = SheetFieldInt(line, "iqtr_Inserter");
  if (inserter > 0 && inserter != a.GetUserInf().Num)
    a.RequireRight(FacQrtOthersLines);
  if (SheetFieldInt(line, "iqtr_State") != 0)
    a.RequireRight(FacQrtInspected);
  if (iqaBool(line, "iqtr_Returned"))
    a.RequireRight(FacQrtReturned);
}

void TInvQrtArtCDSFrame::LinesBeforeEdit(TDataSet* ds) { refuseUnlessLineAllowed(ds); }

// Runs for a line however it was changed, by grid, dialog or bulk run, which makes it the place
// for rules that must hold everywhere. An exception stops the post and the line stays open for
// correction.
void TInvQrtArtCDSFrame::LinesBeforePost(TDataSet* ds) {
  TAccCltApp& a = iqaApp();
  const int me = a.GetUserInf().Num;
  TField* amount = ds->FieldByName(QStringLiteral("iqtr_Amount"));
  // 1. An amount.
  if (amount->IsNull() || amount->AsCurrency() == Currency())
    throw Exception(u8(SQrtLineZeroAmount));
  // 2. A saved line's modifier.
  if (SheetFieldInt(ds, "iqtr_Key") > 0)
    iqaWrite(ds, "iqtr_Modifier", me);
  // 3. The order the insert made room for.
  if (SheetFieldInt(ds, "iqtr_Order") == 0 && newLineOrder_ > 0)
    iqaWrite(ds, "iqtr_Order", newLineOrder_);
  // 4. A batch only on goods kept by batch.
  if (!iqaBool(ds, "iqtr_MatBatchBased"))
    iqaWrite(ds, "iqtr_InvBatchKey", QVariant());
  // 5. Without a request line, its own right.
  if (SheetFieldInt(ds, "iqtr_InvPreTransKey") == 0)
    a.RequireRight(FacQrtWithoutRequest);
  const int state = SheetFieldInt(ds, "iqtr_State");
  const bool returned = iqaBool(ds, "iqtr_Returned");
  // 6. A confirmed line is not sent back.
  if (state == 1 && returned)
    throw Exception(u8(SQrtLineConfirmedReturned));
  // 7. A minor unit wants its amount.
  if (SheetFieldInt(ds, "iqtr_MinorUnit") != 0) {
    // The minor amount must be above zero, and here a missing field counts as a failure too,
    // unlike the date fields below.
    TField* minor = ds->FindField(QStringLiteral("iqtr_MinorAmount"));
    if (!minor || minor->IsNull() || minor->AsCurrency() <= Currency())
      throw Exception(u8(SQrtLineNoMinorAmount));
  }
  // 8. The inspection.
  if (state != 0) {
    // The right is asked whenever a line with a result is posted, not just when the result
    // changes. An inspector already recorded is kept, so a later edit by someone else does not
    // take over the inspection.
    a.RequireRight(FacQrtInspected);
    if (SheetFieldInt(ds, "iqtr_Inspector") == 0)
      iqaWrite(ds, "iqtr_Inspector", me);
    if (TField* d = ds->FindField(QStringLiteral("iqtr_InspectDate")); d && d->IsNull())
      throw Exception(FormatV(u8(SQrtLineInspectDate), d->DisplayLabel()));
  } else {
    // A pending line carries no inspection data. Setting a line back to state 0 therefore wipes
    // its inspector, date, number and description on posting.
    for (const char* f : {"iqtr_Inspector", "iqtr_InspectDate", "iqtr_InspectNum", "iqtr_InspectDesc"})
      iqaWrite(ds, f, QVariant());
  }
  // 9. A return reference only on the return kinds, not above its line.
  const int kind = SheetFieldInt(ds, "iqtr_TransKind");
  // Kinds 18 to 23, both included, may refer to a returned line. Changing a line from kind 20 to
  // 17 drops its reference on posting.
  if (kind < 18 || kind > 23) {
    iqaWrite(ds, "iqtr_ReturnRefKey", QVariant());
  } else if (SheetFieldInt(ds, "iqtr_ReturnRefKey") > 0) {
    // An amount equal to the referenced one is accepted: with 10 on the reference, 10 passes and
    // 10.5 is refused. When the referenced amount was not read there is nothing to compare and the
    // line passes.
    TField* ref = ds->FindField(QStringLiteral("iqtr_ReturnRefAmount"));
    if (ref && !ref->IsNull() && amount->AsCurrency() > ref->AsCurrency())
      throw Exception(u8(SQrtLineAboveReturnRef));
  }
  // 10. The return.
  if (returned) {
    // Follows the pattern of the inspection: the right and a date are required, the returner is
    // filled in once, and a line that is not returned has its four return fields cleared.
    a.RequireRight(FacQrtReturned);
    if (SheetFieldInt(ds, "iqtr_Returner") == 0)
      iqaWrite(ds, "iqtr_Returner", me);
    if (TField* d = ds->FindField(QStringLiteral("iqtr_ReturnDate")); d && d->IsNull())
      throw Exception(FormatV(u8(SQrtLineReturnDate), d->DisplayLabel()));
  } else {
    for (const char* f : {"iqtr_Returner", "iqtr_ReturnDate", "iqtr_ReturnNum", "iqtr_ReturnDesc"})
      iqaWrite(ds, f, QVariant());
  }
}

void TInvQrtArtCDSFrame::LinesBeforeCancel(TDataSet* ds) {
  // Bulk work with the controls disabled and unmodified lines get no question. LinesAfterInsert
  // resets the modified flag, so the defaults it writes do not count as the user's work.
  if (ds->ControlsDisabled() || !ds->Modified())
    return;
  const TDataSetState state = ds->State();
  if (state != TDataSetState::dsInsert && state != TDataSetState::dsEdit)
    return;
  if (!iqaAsk(u8(state == TDataSetState::dsInsert ? SQrtConfirmDeleteLine : SQrtConfirmCancelEdit)))
    Abort();
}

void TInvQrtArtCDSFrame::LinesBeforeDelete(TDataSet* ds) {
  // The rights are tested before the question and also in bulk deletes; disabled controls silence
  // the question alone.
  refuseUnlessLineAllowed(ds);
  if (!ds->ControlsDisabled() && !iqaAsk(u8(SQrtConfirmDeleteLine)))
    Abort();
}

int TInvQrtArtCDSFrame::MarkedLineCount() const {
  TZfdDBGrid* grid = const_cast<TInvQrtArtCDSFrame*>(this)->GetDetGrid();
  return grid ? grid->SelectedRows()->Count() : 0;
}

bool TInvQrtArtCDSFrame::lineDeletable(TDataSet* line) const {
  // Answers without raising, unlike refuseUnlessLineAllowed, so that DeleteLines can sort the
  // marked lines and tell how many it leaves out.
  TAccCltApp& a = iqaApp();
  return (SheetFieldInt(line, "iqtr_State") == 0 || a.HasRight(FacQrtInspected)) &&
         (!iqaBool(line, "iqtr_Returned") || a.HasRight(FacQrtReturned));
}

void TInvQrtArtCDSFrame::DeleteLines() {
  TClientDataSet* lines = LinesCDS();
  if (!lines || IsReadOnly())
    return;
  TZfdDBGrid* grid = GetDetGrid();
  const int marked = MarkedLineCount();
  // Without marks the current line goes, and LinesBeforeDelete asks the question for it.
  if (marked == 0) {
    if (!lines->IsEmpty())
      lines->Delete();
    return;
  }
  TAccCltApp& a = iqaApp();
  // Order numbers are collected instead of bookmarks, since the rows move as lines are deleted.
  // They are gathered before the marks are cleared, and nothing is deleted until the user has
  // agreed.
  std::vector<int> orders;
  if (a.HasRight(FacQrtInspected) && a.HasRight(FacQrtReturned)) {
    if (!iqaAsk(FormatV(u8(SQrtConfirmDeleteMarked), marked)))
      Abort();
    for (int i = 0; i < marked; ++i) {
      lines->GotoBookmark(grid->SelectedRows()->Items(i));
      orders.push_back(SheetFieldInt(lines, "iqtr_Order"));
    }
  } else {
    for (int i = 0; i < marked; ++i) {
      lines->GotoBookmark(grid->SelectedRows()->Items(i));
      if (lineDeletable(lines))
        orders.push_back(SheetFieldInt(lines, "iqtr_Order"));
    }
    if (orders.empty()) {
      ShowMessageDlg(u8(SQrtNoneDeletable), mtInformation, MsgBtn(mbOK));
      Abort();
    }
    // With 5 lines marked and 2 that need a right the user lacks, the question names 2 skipped, 5
    // marked and 3 to delete. If none is skipped, the plain question for marked lines is asked
    // instead, so the user sees one question either way.
    const int skipped = marked - int(orders.size());
    if (skipped > 0 && !iqaAsk(FormatV(u8(SQrtSomeSkipped), skipped, marked, int(orders.size()))))
      Abort();
    if (skipped == 0 && !iqaAsk(FormatV(u8(SQrtConfirmDeleteMarked), marked)))
      Abort();
  }
  grid->SelectedRows()->Clear();
  // One question for all: each line's own question stays quiet, its
  // rights are still asked.
  lines->DisableControls();
  // The controls are enabled again even when a delete throws halfway. Lines deleted before that
  // stay deleted in the dataset and can be undone or cancelled with the sheet.
  Finally enable{[lines] { lines->EnableControls(); }};
  for (int order : orders)
    if (lines->Locate(QStringLiteral("iqtr_Order"), order, {}))
      lines->Delete();
}

void TInvQrtArtCDSFrame::mi_ReorderClick(TObject*) { ReorderLines(qloRebuild); }

void TInvQrtArtCDSFrame::UpdateOnIdle() {
  TReportCDSFrame::UpdateOnIdle();
  if (DesignInstance)
    return;
  // Marking lines in the grid calls nothing in this class, so hints, captions and enabled states
  // that depend on the count are brought up to date when the application is idle.
  const int n = MarkedLineCount();
  if (btn_DetDelete)
    btn_DetDelete->SetHint((n == 0 ? u8("حذف سطر تحت مكان نما") : FormatV(u8("حذف %d سطر علامتگذاري شده"), n)) +
                           QStringLiteral(" (Ctrl+Del)"));
  updateLineItems(n);
  TClientDataSet* lines = LinesCDS();
  const bool movable = lines && lines->Active() && !IsReadOnly() && lines->State() == TDataSetState::dsBrowse;
  // RecNo counts from 1, and 0 stands here for "no line to move". In a sheet of 5 lines, row 1 can
  // go down but not up and row 5 up but not down.
  const int recNo = movable && !lines->IsEmpty() ? lines->RecNo() : 0;
  if (btn_MoveUp)
    btn_MoveUp->SetEnabled(movable && recNo > 1);
  if (btn_MoveDown)
    btn_MoveDown->SetEnabled(movable && recNo >= 1 && recNo < lines->RecordCount());
}

// ---- inspection and return ----

TClientDataSet* TInvQrtArtCDSFrame::changeableLines() {
  TClientDataSet* lines = LinesCDS();
  if (!lines || !lines->Active() || IsReadOnly())
    return nullptr;
  // Posts an open edit first, so that the commands start from settled lines. It can throw when
  // that line breaks a rule, and the command then does not start. A null result means closed or
  // read-only, and the callers stop silently.
  lines->CheckBrowseMode();
  return lines;
}

void TInvQrtArtCDSFrame::updateLineItems(int marked) {
  const QString some = marked == 0 ? u8("سطرهاي انتخاب شده") : FormatV(u8("%d سطر انتخاب شده"), marked);
  if (mi_ConfirmInvQrtTrans)
    mi_ConfirmInvQrtTrans->SetCaption(u8("اعلام تاييد بازرسي ") + some);
  if (mi_RejectInvQrtTrans)
    mi_RejectInvQrtTrans->SetCaption(u8("اعلام رد بازرسي ") + some);
  // This caption differs from the two above because the return also works without marks, on the
  // line under the cursor. For the same reason its item is not switched off here when nothing is
  // marked.
  if (mi_ReturnInvQrtTrans)
    mi_ReturnInvQrtTrans->SetCaption(u8("اعلام برگشت ") +
                                     (marked == 0 ? u8("سطر تحت مکان نما") : FormatV(u8("%d سطر انتخاب شده"), marked)));
  const bool changeable = !DesignInstance && !IsReadOnly();
  SheetSetEnabled({mi_ConfirmInvQrtTrans, mi_RejectInvQrtTrans, mi_MultiEdit}, changeable && marked > 0);
}

void TInvQrtArtCDSFrame::btn_InspectClick(TObject*) {
  TClientDataSet* lines = changeableLines();
  if (!lines || lines->IsEmpty())
    return;
  iqaApp().RequireRight(FacQrtInspected);
  // The reasons for refusal are tested before the inspection dialog opens, so the user does not
  // fill it in for nothing. The command takes a line from pending to a result and does not change
  // an existing one.
  if (SheetFieldInt(lines, "iqtr_State") != 0)
    throw Exception(u8("اعلام نتيجه بازرسي رخدادي که از قبل بازرسي شده امکان پذير نيست."));
  const QString refused = u8("اعلام نتيجه بازرسي رخداد %s امکان پذير نيست.");
  if (iqaBool(lines, "iqtr_Returned"))
    throw Exception(FormatV(refused, u8("برگشت شده")));
  if (iqaBool(lines, "iqtr_MovedToNFY"))
    throw Exception(FormatV(refused, u8("نقل شده به سال جديد")));
  TInvQrtTransInspector(lines, DetDSD).Execute();
}

void TInvQrtArtCDSFrame::mi_ReturnInvQrtTransClick(TObject*) {
  TClientDataSet* lines = changeableLines();
  if (!lines || lines->IsEmpty())
    return;
  iqaApp().RequireRight(FacQrtReturned);
  // Marked lines take precedence over the current one and go to the multi-line run, which judges
  // each line by itself. The tests below are for the single line alone.
  if (MarkedLineCount() > 0) {
    TInvQrtMultiReturner(this).Execute();
    return;
  }
  const QString refused = u8("اعلام برگشت رخداد %s امکان پذير نيست.");
  if (iqaBool(lines, "iqtr_Returned"))
    throw Exception(FormatV(refused, u8("برگشت شده")));
  // A rejected line may be returned and so may a pending one; a confirmed one may not, which
  // matches rule 6 in LinesBeforePost.
  if (SheetFieldInt(lines, "iqtr_State") == QrtStateConfirmed)
    throw Exception(FormatV(refused, u8("تاييد شده")));
  if (iqaBool(lines, "iqtr_MovedToNFY"))
    throw Exception(FormatV(refused, u8("نقل شده به سال جديد")));
  TInvQrtTransReturner(lines, DetDSD).Execute();
}

void TInvQrtArtCDSFrame::InspectMarkedLines(int result) {
  if (!changeableLines())
    return;
  iqaApp().RequireRight(FacQrtInspected);
  TInvQrtMultiInspector(this, result).Execute();
}

void TInvQrtArtCDSFrame::mi_MultiEditClick(TObject*) {
  if (!changeableLines())
    return;
  TInvQrtArtMultiEditor(this).Execute();
}

// ---- copies and imports ----

void TInvQrtArtCDSFrame::runBulk(const std::function<void()>& run) {
  if (!changeableLines())
    return;
  // The former value is put back instead of false, so a bulk run inside another does not end the
  // outer one's mode. The restore also happens when the run throws; otherwise later inserts by
  // hand would get no order number.
  const bool was = BulkMode;
  BulkMode = true;
  Finally restore{[this, was] { BulkMode = was; }};
  run();
}

void TInvQrtArtCDSFrame::mi_CopyArtClick(TObject*) {
  runBulk([this] { TInvQrtArtCopier(this).Execute(); });
}

void TInvQrtArtCDSFrame::mi_ImportMatSetClick(TObject*) {
  runBulk([this] { TInvQrtArtMatSetCopier(this).Execute(); });
}

void TInvQrtArtCDSFrame::mi_AddMultiMatClick(TObject*) {
  runBulk([this] {
    if (!mmAdder_) {
      TSettings* s = iqaApp().GetSettings();
      // The adder is made on first use and kept for the life of the frame. It gets a function that
      // fetches the lines, not a pointer to them, because a reload may replace the lines dataset
      // in between.
      mmAdder_ = std::make_unique<TInvMMAdder>(this, TInvMMAdder::ToInvQrtArt, s ? s->GetInvQrtTransKind() : 0,
                                               TInvMMAdderTarget{[this]() -> TDataSet* { return LinesCDS(); }, {}});
    }
    mmAdder_->Execute();
  });
}

void TInvQrtArtCDSFrame::ImportRequests(int mode) {
  runBulk([this, mode] { TInvQrtArtPreArtImporter(this, mode).Execute(); });
}

// A new line at the cursor (unless one is being inserted) takes the line
// above it; the line dialog follows unless the grid is being edited in.
void TInvQrtArtCDSFrame::mi_DetCopyLineClick(TObject*) {
  TClientDataSet* lines = LinesCDS();
  if (!lines || !lines->Active() || IsReadOnly())
    return;
  int rowNo = 0;
  bool atEnd = false;
  if (lines->State() == TDataSetState::dsBrowse) {
    atEnd = lines->IsEmpty() || lines->Eof();
    // The number of the line to copy from is worked out before the insert moves the cursor. On row
    // 4 it is 3, the line above; at the end of 10 lines it is 10, the last one; in an empty sheet
    // it is 0.
    rowNo = lines->IsEmpty() ? 0 : (atEnd ? lines->RecordCount() : lines->RecNo() - 1);
    // Inserted before BulkMode is set, on purpose: LinesBeforeInsert must still reserve an order
    // number for this line, and it does nothing in bulk mode.
    lines->Insert();
  } else if (lines->State() == TDataSetState::dsInsert) {
    atEnd = lines->Eof();
    rowNo = lines->RecNo() - 1;
  } else {
    return;
  }
  {
    const bool was = BulkMode;
    BulkMode = true;
    Finally restore{[this, was] { BulkMode = was; }};
    TInvQrtTransCopier(lines, DetDSD).Execute(rowNo, atEnd);
  }
  if (!(btn_DetGridEdit && btn_DetGridEdit->Down()) && transDlg_)
    transDlg_->ShowModalFrame();
}

// ---- saving and deleting ----

bool TInvQrtArtCDSFrame::ApplyUpdates() {
  if (IsReadOnly())
    return false;
  checkBrowseMode();
  if (!DynCDS->Active() || DynCDS->IsEmpty())
    return false;
  const bool wasNew = QrtParams().IsNewArt();
  TField* dateField = DynCDS->FieldByName(QStringLiteral("iqart_Date"));
  // The stored date has to be read before the save, because applying the updates makes the new
  // value the old one. It decides below whether the fiscal year range has to move.
  const QVariant old = dateField->OldValue();
  const TDateTime oldDate = wasNew || old.isNull() || !old.isValid() ? TDateTime(0) : TDateTime(old.toDouble());
  if (hasNoPendingChanges()) {
    ShowMessageDlg(u8(SQrtArtNoChange), mtInformation, MsgBtn(mbOK));
    return false;
  }
  iqaApp().CheckArtDateAllowed(u8(SQrtOpSave), true, dateField->AsDateTime());
  if (!TReportCDSFrame::ApplyUpdates())
    return false;
  MarkInvQrtArtListsStale();
  TInvSingleQrtArtParams& p = QrtParams();
  if (wasNew) {
    // Until now ArtKey marked a new sheet; from here on the sheet is known by the key in its saved
    // row. This must come before SetArtWhere, or the reload would look for the marker again.
    p.ArtKey = DynCDS->GetFieldInt(QStringLiteral("iqart_Key"));
    // An editor limited to one department follows the new sheet into the department it was saved
    // under. With 0, meaning all departments, nothing is narrowed.
    if (p.Dept > 0)
      p.Dept = DynCDS->GetFieldInt(QStringLiteral("iqart_Dept"));
  }
  const TDateTime date = DynCDS->FieldByName(QStringLiteral("iqart_Date"))->AsDateTime();
  // Navigation searches between FYStart and FYEnd, so the range moves along with a new or changed
  // date. If the date stayed the same, the range is left alone.
  if (wasNew || int(oldDate) != int(date))
    p.SetFYRange(date);
  if (MainDSD)
    p.SetArtWhere(MainDSD);
  DynCDS->MarkXMLStale();
  // The mode is ended before the reload, while the dataset still holds the row whose key the lock
  // is released by.
  if (wasNew)
    endNewSheet();
  else
    endEdit();
  TReportCDSFrame::RefreshData(false);
  return true;
}

bool TInvQrtArtCDSFrame::CancelUpdates(bool noAsk) {
  if (IsReadOnly())
    return false;
  // A new header that was never posted has no logged change. It is cancelled here so that the base
  // class finds the dataset at rest.
  if (DynCDS->Active() && DynCDS->State() == TDataSetState::dsInsert && DynCDS->ChangeCount() == 0)
    DynCDS->Cancel();
  if (!TReportCDSFrame::CancelUpdates(noAsk))
    return false;
  // Giving up a new sheet returns to the one shown before it, or closes the frame when there was
  // none. An edited sheet stays on view and just loses its lock and its writable state.
  if (QrtParams().IsNewArt()) {
    endNewSheet();
    if (PrevArtKey > 0) {
      QrtParams().ArtKey = PrevArtKey;
      if (MainDSD)
        QrtParams().SetArtWhere(MainDSD);
      DynCDS->MarkXMLStale();
      TReportCDSFrame::RefreshData(false);
    } else {
      Release();
    }
  } else {
    endEdit();
  }
  return true;
}

bool TInvQrtArtCDSFrame::DeleteRecord() {
  if (!IsReadOnly()) {
    ShowMessageDlg(u8(SQrtArtDeleteWhileEditing), mtError, MsgBtn(mbOK));
    return false;
  }
  if (!DynCDS->Active() || DynCDS->IsEmpty())
    return false;
  TAccCltApp& a = iqaApp();
  const int key = DynCDS->GetFieldInt(QStringLiteral("iqart_Key"));
  // The lock is tested before the rights and the question, so a sheet open for editing elsewhere
  // is refused at once.
  TActMngr::CheckInvQrtArtEditLock(key);
  a.RequireRight(FacQrtDelete);
  a.RequireIndependentUser(FacQrtDelete);
  if (!isOwnDept(DynCDS->GetFieldInt(QStringLiteral("iqart_Dept"))))
    a.RequireRight(FacQrtOtherDeptDelete);
  const TDateTime date = DynCDS->FieldByName(QStringLiteral("iqart_Date"))->AsDateTime();
  checkInCurrentFY(date);
  a.CheckArtDateAllowed(u8(SQrtOpDelete), true, date);
  if (DynCDS->GetFieldInt(QStringLiteral("iqart_StockRestricted")) != 0)
    a.RequireStockRight(DynCDS->GetFieldInt(QStringLiteral("iqart_StockKey")));
  // Series and number, like the date above, are copied out because the search for the neighbouring
  // sheet needs them after the row is gone.
  const int series = DynCDS->GetFieldInt(QStringLiteral("iqart_Series"));
  const int num = DynCDS->GetFieldInt(QStringLiteral("iqart_Num"));
  if (!iqaAsk(FormatV(u8(SQrtArtConfirmDelete), series, num)))
    return false;
  DynCDS->ReadOnly = false;
  {
    // The dataset is writable for the delete alone. The guard locks it again on success, on a
    // refused delete and on an exception, and does so before the next sheet is loaded.
    Finally readOnly{[&] { DynCDS->ReadOnly = true; }};
    DynCDS->Delete();
    // A result other than 0 means that the delete was refused; cancelling the updates brings the
    // sheet back on view.
    if (DynCDS->ApplyUpdates(0) != 0) {
      DynCDS->CancelUpdates();
      return false;
    }
  }
  MarkInvQrtArtListsStale();
  int next = 0;
  TInvSingleQrtArtParams& p = QrtParams();
  // Moves to the following sheet, or to the last one of the year if the deleted sheet was the
  // last. With sheets 7, 8 and 9, deleting 8 shows 9 and deleting 9 shows 8. If the year has none
  // left, the frame closes.
  if (p.FindNextPrev(true, date, series, num, next) || p.FindFirstLast(true, next)) {
    GoToArt(next);
  } else {
    Release();
  }
  return true;
}

void TInvQrtArtCDSFrame::RefreshData(bool closeOnFail) {
  TReportCDSFrame::RefreshData(closeOnFail);
  // The sheet may have been deleted by someone else since it was opened. The refresh button passes
  // true and closes the frame then; GoToArt passes false and leaves it open and empty.
  if (!QrtParams().IsNewArt() && (!DynCDS->Active() || DynCDS->IsEmpty())) {
    ShowMessageDlg(u8(SQrtArtNotFound), mtError, MsgBtn(mbOK));
    if (closeOnFail)
      Release();
  }
}

void TInvQrtArtCDSFrame::ApplyParams() {
  if (MainDSD) {
    QrtParams().SetArtWhere(MainDSD);
    for (const char* name : kQrtHeaderUsed)
      MainDSD->UseFieldByName(QString::fromLatin1(name), true);
  }
  if (DetDSD)
    for (const char* name : kQrtLineUsed)
      DetDSD->UseFieldByName(QString::fromLatin1(name), true);
}

bool TInvQrtArtCDSFrame::CanClose() {
  if (!TReportCDSFrame::CanClose())
    return false;
  // The base class has agreed to the closing by now, so nothing is left to ask. The lock is
  // returned here in the normal case, and DoDestroy covers a frame that goes without this.
  if (editing_)
    endEdit();
  return true;
}

// In select mode the frame is hidden and not freed, because BrowseInvQrtArt still reads the chosen
// sheet from it after the dialog ends and frees it itself.
void TInvQrtArtCDSFrame::GetCloseAction(TCloseAction& action) { action = QrtParams().SelectMode ? caHide : caFree; }

void TInvQrtArtCDSFrame::WndProc(TMessage& message) {
  TClientDataSet* lines = LinesCDS();
  // The two questions about the current line are answered with 0 when there is none, so the sender
  // gets a defined result in a closed or empty sheet as well.
  const bool line = lines && lines->Active() && !lines->IsEmpty();
  if (message.Msg == WM_ART_ASKMATKEY)
    message.Result = line ? SheetFieldInt(lines, "iqtr_MatKey") : 0;
  else if (message.Msg == WM_ART_ASKPARTYKEY)
    message.Result = line ? SheetFieldInt(lines, "iqtr_InvCenterKey") : 0;
  else
    TReportCDSFrame::WndProc(message);
}

void TInvQrtArtCDSFrame::FrameKeyDown(quint16& key, TShiftState shift) {
  constexpr quint16 kDel = 46, kI = 73, kEnter = 13, kEsc = 27, kIns = 45, kF2 = 113, kF3 = 114, kF6 = 117, kF9 = 120;
  const bool select = QrtParams().SelectMode;
  // Ends up true when the key is used up here; the key is then zeroed so that nobody else acts on
  // it. Where a helper's result is assigned, a button that could not be clicked lets the key go on
  // to the base class.
  bool done = false;
  if (select || DesignInstance) {
    if (select && key == kEnter && SheetShiftIs(shift, {})) {
      ClickBarButton(tb_Master, btn_Select);
      done = true;
    }
  } else if (key == kDel && SheetShiftIs(shift, {ssCtrl})) {
    ClickBarButton(tb_Detail, btn_DetDelete);
    done = true;
  } else if (key == kEnter && SheetShiftIs(shift, {})) {
    // While the grid is being edited in place, Enter is left to the base class and does not open
    // the line dialog. Shift+Enter below opens it in either case.
    done = (btn_DetGridEdit && btn_DetGridEdit->Down()) ? false : ClickBarButton(tb_Detail, btn_DetEditByDlg);
  } else if (key == kEsc && SheetShiftIs(shift, {})) {
    // Esc closes the frame in view mode with no lines marked. Otherwise it is swallowed, so that
    // it cannot close a sheet that is being edited.
    if (IsReadOnly() && MarkedLineCount() == 0 && btn_Close)
      btn_Close->Click();
    done = true;
  } else if (key == kIns && SheetShiftIs(shift, {})) {
    done = ClickBarButton(tb_Detail, btn_DetInsert);
  } else if (key == kF9 && SheetShiftIs(shift, {})) {
    ToggleEditMode();
    done = true;
  } else if (key == kIns && SheetShiftIs(shift, {ssCtrl})) {
    if (mi_Append && mi_Append->Enabled())
      mi_Append->Click();
    done = true;
  } else if (key == kF3 && SheetShiftIs(shift, {ssCtrl})) {
    done = ClickBarButton(tb_Master, btn_Jump);
  } else if (key == kF6 && SheetShiftIs(shift, {ssAlt})) {
    done = ClickBarButton(tb_Master, btn_EditByDlg);
  } else if (key == kF9 && SheetShiftIs(shift, {ssAlt})) {
    done = ClickBarButton(tb_Master, btn_Insert);
  } else if (key == kEnter && SheetShiftIs(shift, {ssShift})) {
    done = ClickBarButton(tb_Detail, btn_DetEditByDlg);
  } else if (key == kEnter && SheetShiftIs(shift, {ssAlt})) {
    done = SheetClickMenu(btn_DetInsert, mi_DetCopyLine);
  } else if (key == kI && SheetShiftIs(shift, {ssCtrl})) {
    done = SheetClickMenu(btn_DetInsert, mi_CopyArt);
  } else if (key == kIns && SheetShiftIs(shift, {ssAlt})) {
    done = SheetClickMenu(btn_DetInsert, mi_ImportMatSet);
  } else if (key == kI && SheetShiftIs(shift, {ssCtrl, ssAlt})) {
    done = SheetClickMenu(btn_DetInsert, mi_AddMultiMat);
  } else if (key == kF2 && SheetShiftIs(shift, {ssShift})) {
    if (mi_SaveAndNew && mi_SaveAndNew->Enabled())
      mi_SaveAndNew->Click();
    done = true;
  }
  if (done) {
    key = 0;
    return;
  }
  TReportCDSFrame::FrameKeyDown(key, shift);
}

// ---- the routines ----

namespace {

TInvQrtArtCDSFrame* iqaMade(const TInvQrtArtFrameMaker& make) { return make ? make() : Create<TInvQrtArtCDSFrame>(); }

// The editor made, prepared by `prepare` and freed when that fails.
template <class Prepare>
TInvQrtArtCDSFrame* iqaPrepared(const TInvQrtArtFrameMaker& make, Prepare prepare) {
  TInvQrtArtCDSFrame* f = iqaMade(make);
  try {
    prepare(*f);
  } catch (...) {
    // Until the preparation succeeds nobody else owns the frame, so it is freed here and the
    // exception goes on to the caller. After success the frame belongs to the caller.
    f->Free();
    throw;
  }
  return f;
}

void iqaRequireDeptView(int dept) {
  TAccCltApp& a = iqaApp();
  a.RequireRight(FacQrtView);
  // A department below 1 stands for all departments and needs the wider right, just as another
  // user's department does.
  if (dept < 1 || dept != a.GetUserInf().Dept)
    a.RequireRight(FacQrtOtherDeptView);
}

}  // namespace

TInvQrtArtCDSFrame* NewInvQrtArt(bool floating, TDateTime date, const TInvQrtArtFrameMaker& make) {
  TAccCltApp& a = iqaApp();
  a.RequireRight(FacQrtView);
  a.RequireRight(FacQrtNew);
  return iqaPrepared(make, [&](TInvQrtArtCDSFrame& f) {
    TInvSingleQrtArtParams& p = f.QrtParams();
    p.ArtKey = -1;
    // Without the right for other departments the editor is tied to the user's own, which also
    // limits its navigation. With the right, the department stays as the parameters had it.
    if (!a.HasRight(FacQrtOtherDeptNew))
      p.Dept = a.GetUserInf().Dept;
    p.SetFYRange(date);
    f.RunReport(false, floating);
    f.NewArt(date);
  });
}

TInvQrtArtCDSFrame* OpenInvQrtArt(int sheetKey, int dept, int lineKey, bool floating,
                                  const TInvQrtArtFrameMaker& make) {
  iqaRequireDeptView(dept);
  TDateTime date = 0;
  {
    // The sheet's own date is needed before the editor opens: it sets the fiscal year, so next and
    // previous move within the year of the sheet and not the current one. A key that is gone is
    // reported before a frame is made.
    TReqQuery q(iqaApp(), QStringLiteral("iqart_Date from _InvQrtArts where (iqart_Key = ?)"), {qpInt(sheetKey)});
    if (!q.HasRow())
      throw Exception(u8(SQrtArtNotFound));
    date = q.Date(0);
  }
  return iqaPrepared(make, [&](TInvQrtArtCDSFrame& f) {
    TInvSingleQrtArtParams& p = f.QrtParams();
    p.ArtKey = sheetKey;
    p.Dept = dept;
    p.SetFYRange(date);
    f.RunReport(false, floating);
    // Going to the line is a convenience: if it is not found, the sheet is still opened and no
    // error is raised.
    if (lineKey > 0)
      if (TClientDataSet* lines = f.LinesCDS(); lines && lines->Active())
        lines->Locate(QStringLiteral("iqtr_Key"), lineKey, {});
  });
}

TInvQrtArtCDSFrame* OpenInvQrtArtOfTrans(int lineKey, bool floating, const TInvQrtArtFrameMaker& make) {
  int dept = 0, sheet = 0;
  {
    // The line's key leads to its sheet and department in one read. OpenInvQrtArt then checks the
    // view right against the department found, so a caller cannot name another one.
    TReqQuery q(iqaApp(),
                QStringLiteral("iqart_Dept, iqart_Key from _InvQrtTranses inner join _InvQrtArts on iqart_Key = "
                               "iqtr_InvQrtArtKey where iqtr_Key = ?"),
                {qpInt(lineKey)});
    if (!q.HasRow())
      throw Exception(u8(SQrtTransNotFound));
    dept = q.Int(0);
    sheet = q.Int(1);
  }
  return OpenInvQrtArt(sheet, dept, lineKey, floating, make);
}

bool BrowseInvQrtArt(int dept, TInvQrtArtSelection& sel, const TInvQrtArtFrameMaker& make) {
  iqaRequireDeptView(dept);
  TInvQrtArtCDSFrame* f = iqaPrepared(make, [&](TInvQrtArtCDSFrame& f) {
    TInvSingleQrtArtParams& p = f.QrtParams();
    p.SelectMode = true;
    p.Dept = dept;
    p.SetFYRange(sel.Date);
    int key = 0;
    // Starts at the wanted number or the nearest after it, else at the last sheet of the year. An
    // error is raised only when the department has no sheet in that year.
    if (!p.FindBySeriesNum(sel.Series, sel.Num, key) && !p.FindFirstLast(true, key))
      throw Exception(FormatV(u8(SQrtArtSeriesNumNotFound), sel.Num, sel.Series));
    p.ArtKey = key;
    f.PrepareReport(false);
    if (!f.DynCDS->Active() || f.DynCDS->IsEmpty())
      throw Exception(u8(SQrtArtNotFound));
  });
  // The frame stays alive until the function returns, because the selection is read from its
  // dataset after the dialog has closed.
  Finally free{[f] { f->Free(); }};
  if (f->ShowModalFrame() != mrOk)
    return false;
  TDynamicCDS& h = *f->DynCDS;
  if (!h.Active() || h.IsEmpty())
    return false;
  // The caller's selection is overwritten from here on, after an OK with a sheet on view.
  // Cancelling leaves it as it was passed in.
  sel.Key = h.GetFieldInt(QStringLiteral("iqart_Key"));
  sel.Series = h.GetFieldInt(QStringLiteral("iqart_Series"));
  sel.Num = h.GetFieldInt(QStringLiteral("iqart_Num"));
  sel.Date = h.FieldByName(QStringLiteral("iqart_Date"))->AsDateTime();
  TField* desc = h.FindField(QStringLiteral("iqart_Desc"));
  sel.Desc = desc && !desc->IsNull() ? desc->AsString() : QString();
  return true;
}
