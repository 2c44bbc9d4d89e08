/*
 * Runs a master-detail report of inventory transactions: it prepares the two datasets' query,
 * completes the rows once they are open, and leads from a row to its sheet, voucher, trace tree or
 * underlying lines. Creation loads the form, fills in missing buttons and menu, and only then lets
 * ApplyParams build the query. Each opening of the master dataset goes through DynCDSAfterOpen to
 * CalcRows, which runs the calculators in a fixed order. The aggregation kind steers nearly
 * everything: 0 is single lines, 4 the date ledger, other kinds are groups. Commands and window
 * messages take their keys from the row at the cursor or from the master parameters.
 */
#include "inventory/reports/ui/InvTransMDRepCDSFrame.h"

#include "accounting/ledgers/ui/BaseTransMDRep.h"
#include "accounting/vouchers/ui/ArtDispatcher.h"
#include "accounting/vouchers/ui/ModuleArtHooks.h"
#include "client/Settings.h"
#include "client/ui/AccCltApp.h"
#include "controls/ZfdDBGrid.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "inventory/base/ui/InvMstParams.h"
#include "inventory/reports/ui/InvTransMDCalcers.h"
#include "inventory/reports/ui/InvTransMDHooks.h"
#include "inventory/reports/ui/InvTransTwoDimChartDlg.h"
#include "inventory/reports/ui/MatTransReport.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/ChildFrame.h"
#include "ui/framework/WaitForm.h"
#include "ui/main/MainForm.h"

#include <QPainter>

VIVUR_DEFINE_CLASS(TInvTransMDRepCDSFrame, TReportCDSFrame, nullptr, [](TClassBuilder<TInvTransMDRepCDSFrame>& b) {
  b.Method("btn_NextPrevClick", &TInvTransMDRepCDSFrame::btn_NextPrevClick);
  b.Method("btn_DetViewClick", &TInvTransMDRepCDSFrame::btn_DetViewClick);
  b.Method("mi_InvTransTreeClick", &TInvTransMDRepCDSFrame::mi_InvTransTreeClick);
  b.Method("mi_ViewArtClick", &TInvTransMDRepCDSFrame::mi_ViewArtClick);
  b.Method("mi_InvCostCrossClick", &TInvTransMDRepCDSFrame::mi_InvCostCrossClick);
  b.Method("DynCDSAfterOpen", &TInvTransMDRepCDSFrame::DynCDSAfterOpen);
})

namespace {

constexpr unsigned kItrF9 = 0x78;

// The shift state is a bit set in which each ss constant is a bit position. Only Ctrl, Shift and
// Alt are tested, so other bits in the set do not matter.
bool itrNoModifier(TShiftState shift) { return !(shift & ((1u << ssCtrl) | (1u << ssShift) | (1u << ssAlt))); }

// Re-enables a dataset's controls however the calculation ends.
struct TItrControlsOff {
  // May be null, in which case both the constructor and the destructor do nothing.
  TDataSet* ds;
  explicit TItrControlsOff(TDataSet* d) : ds(d) {
    if (ds)
      ds->DisableControls();
  }
  // Also runs while an exception unwinds, as when a confirmed stop aborts the calculators;
  // otherwise the grids would stay frozen.
  ~TItrControlsOff() {
    if (ds)
      ds->EnableControls();
  }
};

}  // namespace

// Gives 0 for a null, closed or empty dataset, a missing field and a null value alike. Callers
// therefore treat a key below 1 as "no such row" and need no checks of their own.
int InvRepCurrentInt(TDataSet* ds, const char* name) {
  if (!ds || !ds->Active() || ds->IsEmpty())
    return 0;
  const TField* f = ds->FindField(QString::fromLatin1(name));
  return f && !f->IsNull() ? f->AsInteger() : 0;
}

// Requests the fields that code reads by name, whether or not the form shows a column for them:
// IsHistoryRow needs itr_LineKind, the sheet command iart_Key. Names the definition lacks are
// skipped, so one list serves every aggregation kind.
void UseInvTransRepCalcFields(TDataSetDef* rows) {
  for (const char* f : {"itr_Key",
                        "itr_LineKind",
                        "tr_Key",
                        "tr_Desc",
                        "art_Key",
                        "art_Num",
                        "art_NumInDept",
                        "iart_Key",
                        "iart_InvArtKindClass",
                        "iart_InvArtKindKey",
                        "itr_MatKey",
                        "itr_InvCenterKey",
                        "itr_AggKey",
                        "itr_AggCode",
                        "itr_UnitCode",
                        "dl_StDate",
                        "dl_EndDate",
                        "itr_DebAmount",
                        "itr_CreAmount",
                        "itr_DebPrice",
                        "itr_CrePrice",
                        "itr_DebPosAmount",
                        "itr_DebPosPrice",
                        "itr_DebPosSUAmount",
                        "itr_DebPosInHand",
                        "itr_DebPosInDev",
                        "itr_DebRemAmount",
                        "itr_CreRemAmount",
                        "itr_DebRemPrice",
                        "itr_CreRemPrice"}) {
    QString name = QString::fromLatin1(f);
    if (rows && rows->FindField(name))
      rows->UseField(name, nullptr, QString());
  }
}

void UseInvTransRepMasterFields(TDataSetDef* masters) {
  // What the lines' link reads as the master's parameters, and the
  // masters' names of the captions.
  for (const char* f : {"mat_Key", "mat_Code", "mat_Name", "ic_Key", "ic_Code", "ic_Name", "ib_Key", "ib_Name",
                        "ms_Key", "ms_Name", "acd_AccKey", "acd_AccCode", "acd_AccName", "acd_Det1Code",
                        "acd_Det2Code", "acd_Det3Code", "acd_Det4Code", "acd_Det5Code"}) {
    QString name = QString::fromLatin1(f);
    if (masters && masters->FindField(name))
      masters->UseField(name, nullptr, QString());
  }
}

TInvTransMDRepCDSFrame::TInvTransMDRepCDSFrame(std::unique_ptr<TInvTransMDRepParams> params)
    : TReportCDSFrame(std::move(params)) {}

TInvTransMDRepCDSFrame::~TInvTransMDRepCDSFrame() = default;

void TInvTransMDRepCDSFrame::AfterConstruction() {
  TReportCDSFrame::AfterConstruction();
  if (DesignInstance)
    return;
  // These handlers call back into the frame, so they are set on a running frame only; a design
  // instance returns above and never calculates rows.
  DynCDS->AfterOpen = [this](TDataSet* ds) { DynCDSAfterOpen(ds); };
  DynCDS->BeforeClose = [this](TDataSet* ds) { DynCDSBeforeClose(ds); };
}

// A missing or null itr_LineKind reads as 0, so only a row explicitly marked -1 counts as the
// before-range row.
bool TInvTransMDRepCDSFrame::IsHistoryRow() { return InvRepCurrentInt(RowsCDS(), "itr_LineKind") == -1; }

// Called before the form loads and again from ApplyParams, so the day totals definition follows
// the current kind. It is null for any kind but 4. The handlers hold the parameters by reference,
// so they must not outlive them.
void TInvTransMDRepCDSFrame::hookUseField() {
  TInvTransMDRepParams& p = GetParams();
  dayTotals_ = AggKind() == 4 && MainDSD ? DynCDS->GetDataSetDef(DayTotalsDSD()) : nullptr;
  // Designed columns become conditional sums over the user's conditions.
  for (TDataSetDef* def : {DetDSD, dayTotals_})
    if (def)
      def->OnUseField = [&p](QString& name, QString& sql, const TDDField*, TDataSetDef*, TObject*, const QString& xml,
                             bool& changed) { p.TransParams.UseField(name, sql, changed, xml); };
}

void TInvTransMDRepCDSFrame::ApplyParams() {
  // Before the creation step the form has not said which columns it shows:
  // the designed columns' conditions are not known yet.
  if (!created_ || !MainDSD)
    return;
  // The hook is in place before any field is requested, and the query is prepared after both field
  // lists are complete. Marking the XML stale comes last, once the definitions have changed.
  hookUseField();
  UseInvTransRepMasterFields(MainDSD);
  UseInvTransRepCalcFields(DetDSD);
  // In the date ledger the query is prepared for the day totals, from which the calculator later
  // makes the period rows; in other kinds it is prepared for the rows themselves.
  GetParams().PrepareQuery(MainDSD, dayTotals_ ? dayTotals_ : DetDSD, false);
  DynCDS->MarkXMLStale();
}

void TInvTransMDRepCDSFrame::DoCreate() {
  // The form's columns are registered while the base step loads it.
  if (!DesignInstance)
    hookUseField();
  TReportCDSFrame::DoCreate();
  HideMasterBrowseButtons(this);
  for (TToolButton* b : {btn_NextPage, btn_PrevPage})
    if (b)
      b->OnClick = [this](TObject* s) { btn_NextPrevClick(s); };
  // Made only when the loaded form has not supplied the button, so a second one is never added.
  // The menu below follows the same rule.
  if (tb_Master && !btn_Chart) {
    btn_Chart = Create<TToolButton>(this);
    btn_Chart->SetName(QStringLiteral("btn_Chart"));
    btn_Chart->SetParent(tb_Master);
    btn_Chart->SetHint(QStringLiteral("رسم نمودار (Ctrl+F9)"));
    btn_Chart->OnClick = [this](TObject* s) { btn_ChartClick(s); };
  }
  if (!menu_View) {
    menu_View = Create<TPopupMenu>(this);
    menu_View->SetName(QStringLiteral("menu_View"));
    // Makes one menu item owned by the frame, appends it to the menu and returns it for the member
    // that keeps it.
    auto item = [this](const char* name, const char* caption, std::function<void(TObject*)> click) {
      auto* mi = Create<TMenuItem>(this);
      mi->SetName(QString::fromLatin1(name));
      mi->SetCaption(QString::fromUtf8(caption));
      mi->OnClick = std::move(click);
      menu_View->Items()->Add(mi);
      return mi;
    };
    mi_View = item("mi_View", SInvTransViewSheetHint, [this](TObject* s) { btn_DetViewClick(s); });
    mi_InvTransTree = item("mi_InvTransTree", "ملاحظه درخت رخداد انبار تحت مكان نما",
                           [this](TObject* s) { mi_InvTransTreeClick(s); });
    // Shares its handler with the item above; the handler tells the two apart by the sender, so
    // this member must be the item itself.
    mi_SalesTransTree =
        item("mi_SalesTransTree", "ملاحظه درخت رخداد (از ديد فروش)", [this](TObject* s) { mi_InvTransTreeClick(s); });
    mi_ViewArt = item("mi_ViewArt", "ملاحظه سند تحت مكاننما", [this](TObject* s) { mi_ViewArtClick(s); });
    mi_InvCostCross = item("mi_InvCostCross", "تطابق بهاي رخداد انبار و هزينههاي جذب شده",
                           [this](TObject* s) { mi_InvCostCrossClick(s); });
  }
  // Of the lines bar only the jump and the view buttons stay.
  for (TToolButton* b : {btn_DetFirst, btn_DetPrev, btn_DetNext, btn_DetLast, btn_DetClearField, btn_DetDelete,
                         btn_DetInsert, btn_DetGridEdit, btn_DetEditByDlg, btn_DetRefresh})
    if (b)
      b->SetVisible(false);
  if (DesignInstance)
    return;
  // Single lines have several views, hence a drop-down menu; a grouped row has just the
  // drill-down, hence a plain button.
  const bool lines = AggKind() == 0;
  if (btn_DetView) {
    btn_DetView->SetStyle(lines ? tbsDropDown : tbsButton);
    btn_DetView->SetDropdownMenu(lines ? menu_View : nullptr);
    btn_DetView->SetHint(QString::fromUtf8(lines ? SInvTransViewSheetHint : SInvTransViewRowHint));
    btn_DetView->OnClick = [this](TObject* s) { btn_DetViewClick(s); };
  }
  if (TZfdDBGrid* grid = GetDetGrid()) {
    grid->OnDblClick = [this](TObject* s) { btn_DetViewClick(s); };
    grid->SetOptions(grid->Options() | (1u << dgMultiSelect));
    // The brush is set before the default drawing, which paints with it. Highlighted cells keep
    // their own brush, so a selected before-range row still looks selected. The test reads the
    // dataset's current record, which while drawing is the row being painted.
    grid->OnDrawColumnCell = [this, grid](TObject*, const QRect& rect, int col, TColumn* column, TGridDrawState state) {
      if (IsHistoryRow() && grid->Canvas() && !grid->IsHighlightBrush())
        grid->Canvas()->setBrush(QColor(192, 220, 192));
      grid->DefaultDrawColumnCell(rect, col, column, state);
    };
    drag_ = std::make_unique<TOrvaDragDBGridObject>(InvTransMDRepDragKind, grid, -1, this);
  }
  // The first real run: the form definition is loaded now.
  created_ = true;
  ApplyParams();
  if (btn_Chart)
    btn_Chart->SetVisible(!lines);
  if (mi_InvCostCross)
    mi_InvCostCross->SetVisible(true);
}

void TInvTransMDRepCDSFrame::BeginReadWait() { TReportCDSFrame::BeginReadWait(); }

void TInvTransMDRepCDSFrame::LinesCalcFields(TDataSet* DataSet) { calcNum_.Apply(DataSet, GetParams().TransParams.NumCol()); }

// Drops the rows' index order before they close, so that a sort does not carry over into the next
// opening, where running remainders are added up in row order.
void TInvTransMDRepCDSFrame::DynCDSBeforeClose(TDataSet*) {
  if (auto* rows = dynamic_cast<TClientDataSet*>(RowsCDS()))
    if (rows->Active())
      rows->SetIndexFieldNames(QString());
}

// Works from its arguments alone and uses no member of the frame, so a caller without these grids
// can run it too. The callbacks hold the parameters by reference and are meant for the duration of
// the call.
void TInvTransMDRepCDSFrame::CalcRows(TInvTransMDRepParams& p, TDataSet* masters, TDataSet* rows, TDataSet* dayTotals,
                                      TWaitForm* wait, TInvBeforeRangeRows* allMasters) {
  TInvTransMDCalcParams cp;
  cp.AllMasters = allMasters;
  cp.Trans = &p.TransParams;
  cp.IsSingleGoodsMaster = [&p](TDataSet* m) { return p.IsSingleGoodsMaster(m); };
  cp.Mst = p.MasterParams.get();
  cp.MasterLinkCond = [&p](TDataSet* m) { return p.MasterParams->GetRecordDetailCond(m); };
  // Masters linked by key take their before-range rows from one statement.
  if (p.MasterParams && !p.MasterParams->GetDetailKeyLink(cp.MasterKeyColumn, cp.MasterKeyField))
    cp.MasterKeyColumn.clear(), cp.MasterKeyField.clear();
  // The order matters: period rows must exist before the before-range row is put ahead of them,
  // and the remainders start from that row. With 100 brought forward and a first row of +20, that
  // first row's remainder is 120.
  if (p.TransParams.AggKind == 4 && dayTotals)
    TInvDateLedgerCalcer::Execute(cp, masters, wait, rows, dayTotals);
  if (p.TransParams.PrePeriod && !p.IsMatSetMaster())
    THistoryRecCalcer::Execute(cp, masters, wait, rows);
  TRemFieldsCalcer::Execute(cp, masters, wait, rows);
}

void TInvTransMDRepCDSFrame::DynCDSAfterOpen(TDataSet*) {
  TOrvaCDS* rows = RowsCDS();
  if (!rows)
    return;
  // Set before the calculators run, because the fields they write trigger it. A handler already
  // present is kept.
  if (!rows->OnCalcFields)
    rows->OnCalcFields = [this](TDataSet* ds) { LinesCalcFields(ds); };
  TDataSet* days = dayTotals_ ? dayTotals_->BoundDataSet() : nullptr;
  // The calculators move the master's cursor and the nested rows follow it, so both datasets are
  // silenced. On leaving, the wait window is freed first, then the rows' controls return, then the
  // master's.
  TItrControlsOff masterOff(DynCDS.get()), rowsOff(rows);
  TWaitForm* wait = ShowStoppableProgressForm(this);
  struct FreeWait {
    TWaitForm* w;
    ~FreeWait() {
      if (w)
        w->Free();
    }
  } freeWait{wait};
  if (wait) {
    wait->StopQuestion = QString::fromUtf8(SWaitStopQuestion);
    if (wait->lbl_Mes1)
      wait->lbl_Mes1->SetCaption(QString::fromUtf8(SInvTransRepWait));
    if (wait->pnl_Mes2)
      wait->pnl_Mes2->SetVisible(true);
    wait->FitHeight();
  }
  CalcRows(GetParams(), DynCDS.get(), rows, days, wait);
}

void TInvTransMDRepCDSFrame::btn_NextPrevClick(TObject* Sender) {
  TInvTransMDRepParams& p = GetParams();
  if (!p.MasterParams)
    return;
  // Any sender other than the next button steps back. The new master must be in the condition
  // before the refresh, and the stale mark makes the refresh use it.
  p.MasterParams->StepMaster(Sender == static_cast<TObject*>(btn_NextPage));
  p.SetMasterWhere(MainDSD, false);
  DynCDS->MarkXMLStale();
  RefreshData(false);
}

void TInvTransMDRepCDSFrame::btn_DetViewClick(TObject*) {
  if (AggKind() == 0)
    OpenCurrentSheet();
  else
    DrillDown();
}

void TInvTransMDRepCDSFrame::OpenCurrentSheet() {
  TOrvaCDS* rows = RowsCDS();
  // Is 0 on an empty report or a row without a sheet, and the command then does nothing.
  const int sheet = InvRepCurrentInt(rows, "iart_Key");
  if (sheet < 1 || !TModuleArtHooks::OpenInvArt)
    return;
  const TInvAggedTransParams& t = GetParams().TransParams;
  // A department of -1 stands for a report over all departments.
  TModuleArtHooks::OpenInvArt(InvRepCurrentInt(rows, "iart_InvArtKindClass"),
                              InvRepCurrentInt(rows, "iart_InvArtKindKey"), InvRepCurrentInt(rows, "tr_Key"), Floating,
                              sheet, t.AllDepts ? -1 : t.Dept);
}

// Opens the lines behind the grouped row at the cursor in a new frame of the same kind and returns
// it. Returns null for a report already showing lines, for no rows, and for the before-range row,
// which belongs to no group.
TInvTransMDRepCDSFrame* TInvTransMDRepCDSFrame::DrillDown() {
  TOrvaCDS* rows = RowsCDS();
  if (AggKind() == 0 || !rows || !rows->Active() || rows->IsEmpty() || IsHistoryRow())
    return nullptr;
  TInvTransMDRepCDSFrame* f = CreateSameFrame();
  try {
    f->SetMode(0);
    TInvTransMDRepParams& p = f->GetParams();
    // The copy comes first, since it would overwrite the kind and the filter set below.
    p.Assign(GetParams());
    p.TransParams.AggKind = 0;
    // Reads this report's parameters, not the copy, whose kind is already 0: the original kind is
    // needed to tell what the row's group key means. The conditions go into the new report's
    // filter.
    AddDrillDownConds(GetParams().TransParams, rows, p.LinesFilter);
    f->RunReport(false, Floating);
  } catch (...) {
    // If the run fails or is aborted, the half-made frame is freed here and the exception goes on
    // to the caller.
    f->Free();
    throw;
  }
  return f;
}

void TInvTransMDRepCDSFrame::mi_InvTransTreeClick(TObject* Sender) {
  const int line = InvRepCurrentInt(RowsCDS(), "itr_Key");
  if (AggKind() != 0 || line < 1)
    return;
  // Any other sender, null included, means the inventory tree.
  const bool sales = Sender && Sender == static_cast<TObject*>(mi_SalesTransTree);
  if (sales) {
    if (InvTransMDHooks::OpenSalesTraceTree)
      InvTransMDHooks::OpenSalesTraceTree(line, 3, Floating);
  } else if (InvTransMDHooks::OpenInvTraceTree) {
    InvTransMDHooks::OpenInvTraceTree(line, true, Floating);
  }
}

void TInvTransMDRepCDSFrame::mi_ViewArtClick(TObject*) {
  TOrvaCDS* rows = RowsCDS();
  const int art = InvRepCurrentInt(rows, "art_Key");
  if (AggKind() != 0 || art < 1)
    return;
  const TInvAggedTransParams& t = GetParams().TransParams;
  TArtDispatcher::ShowArt(art, t.AllDepts, InvRepCurrentInt(rows, "tr_Key"), Floating, false, 2,
                          t.AllDepts ? -1 : t.Dept);
}

void TInvTransMDRepCDSFrame::mi_InvCostCrossClick(TObject*) {
  TOrvaCDS* rows = RowsCDS();
  if (!rows || !rows->Active() || rows->Eof() || !InvTransMDHooks::OpenInvCostCross)
    return;
  // No test of the aggregation kind is needed: a row without a line key gives 0 and nothing opens.
  const int line = InvRepCurrentInt(rows, "itr_Key");
  if (line > 0)
    InvTransMDHooks::OpenInvCostCross(line, Floating);
}

void TInvTransMDRepCDSFrame::btn_ChartClick(TObject*) {
  if (AggKind() != 0)
    TInvTransTwoDimChartDlg::ShowFor(this);
}

// A report on one goods item answers with its master, even when it has no rows. Otherwise the
// group key is a goods key only in kind 2: with itr_AggKey 57, kind 2 gives 57 here, while kind 1
// gives 0 here and 57 from GetCurrentICKey.
int TInvTransMDRepCDSFrame::GetCurrentMatKey() {
  TInvTransMDRepParams& p = GetParams();
  if (p.IsMatMaster())
    return p.MasterParams->MstKey;
  switch (AggKind()) {
    case 0: return InvRepCurrentInt(RowsCDS(), "itr_MatKey");
    case 2: return InvRepCurrentInt(RowsCDS(), "itr_AggKey");
    default: return 0;
  }
}

int TInvTransMDRepCDSFrame::GetCurrentICKey() {
  TInvTransMDRepParams& p = GetParams();
  if (p.IsICMaster())
    return p.MasterParams->MstKey;
  switch (AggKind()) {
    case 0: return InvRepCurrentInt(RowsCDS(), "itr_InvCenterKey");
    case 1: return InvRepCurrentInt(RowsCDS(), "itr_AggKey");
    default: return 0;
  }
}

// -1 says that grouped rows have no single transaction; 0 says that a lines report has no current
// one.
int TInvTransMDRepCDSFrame::GetCurrentTransKey() { return AggKind() == 0 ? InvRepCurrentInt(RowsCDS(), "tr_Key") : -1; }

bool TInvTransMDRepCDSFrame::openMatReportForCurrent(int aggKind) {
  const int key = GetCurrentMatKey();
  if (key <= 0)
    return false;
  TInvTransMDRepParams& p = GetParams();
  OpenMatTransReport(key, aggKind, GetCurrentTransKey(), p.TransParams.PrePeriod, Floating, p.LinesFilter,
                     &p.TransParams);
  return true;
}

void TInvTransMDRepCDSFrame::WndProc(TMessage& message) {
  TInvTransMDRepParams& p = GetParams();
  switch (message.Msg) {
    case fmMatTrans:
    case fmMatDateLedger: {
      const int kind = message.Msg == fmMatTrans ? 0 : 4;
      // The same report of the same goods is this one: the main window
      // opens a new one itself.
      message.Result = !(p.IsMatMaster() && AggKind() == kind) && openMatReportForCurrent(kind) ? 1 : 0;
      return;
    }
    case fmMatKey: message.Result = GetCurrentMatKey(); return;
    case fmICTrans:
    case fmICDateLedger: {
      const int kind = message.Msg == fmICTrans ? 0 : 4;
      // The result stays 0 when this is the same report, no centre is at the cursor or the hook is
      // unbound, so the sender can tell that nothing opened.
      message.Result = 0;
      const int key = GetCurrentICKey();
      if (!(p.IsICMaster() && AggKind() == kind) && key > 0 && InvTransMDHooks::OpenICTransReport) {
        InvTransMDHooks::OpenICTransReport(key, kind, GetCurrentTransKey(), p.TransParams.PrePeriod, Floating,
                                           p.LinesFilter, &p.TransParams);
        message.Result = 1;
      }
      return;
    }
    case fmICKey: message.Result = GetCurrentICKey(); return;
    default: TReportCDSFrame::WndProc(message);
  }
}

void TInvTransMDRepCDSFrame::FrameKeyDown(quint16& key, TShiftState shift) {
  TReportCDSFrame::FrameKeyDown(key, shift);
  // The base class sets the key to 0 when it has used it; the branches below do the same for
  // theirs.
  if (key == 0 || DesignInstance)
    return;
  // Ctrl+F9 is consumed even when the chart button is hidden, as it is for single lines, so it
  // does not go on to another control.
  if (key == kItrF9 && (shift & (1u << ssCtrl))) {
    key = 0;
    if (btn_Chart && btn_Chart->Visible())
      btn_ChartClick(btn_Chart);
    return;
  }
  if (key == 13 && itrNoModifier(shift)) {
    key = 0;
    btn_DetViewClick(btn_DetView);
  }
}

bool TInvTransMDRepCDSFrame::CanBeginDrag(TObject*) { return AggKind() == 0 && !DesignInstance; }

// Gives the before-range row its colour in the export; other rows keep the colour passed in, and
// the flag is left as it came.
void TInvTransMDRepCDSFrame::GridToExcelRow(bool&, TColor& Color) {
  if (IsHistoryRow())
    Color = InvHistoryRowColor;
}

void TInvTransMDRepCDSFrame::GetInvTransRepVData(int contentId, QVariant& value) {
  GetParams().GetPrintVarValue(contentId, value);
}

// Switches the parameters to the form and the rows definition of an aggregation kind. All values
// are stored before the two change notices at the end, so whoever handles them finds a consistent
// set. Without an application object the form number keeps its former value.
void TInvTransMDRepCDSFrame::ApplyModeOf(int aggKind, TDataDef* dataDef, int imageIndex) {
  TInvTransMDRepParams& p = GetParams();
  const int index = FormSettingIndex(aggKind);
  p.SetFormIndex(index);
  if (TAccCltApp* a = AccCltApp())
    p.ZfdNum = a->GetSettings()->GetFormDefNum(index);
  p.DataDef = dataDef;
  p.DetailDSD = DetailDataSetDef(aggKind);
  p.ImageIndex = imageIndex;
  ImageIndex = imageIndex;
  DataDefChanged(p.DataDef);
  DetailDSDChanged(p.DetailDSD);
}
