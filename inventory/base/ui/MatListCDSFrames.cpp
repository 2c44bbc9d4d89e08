/*
 * Shows one goods item together with one of its lists (minor units, warehouses or standard prices)
 * for editing, copying and printing. The screens share a base frame and differ by a constant
 * definition record, their form text and a few row rules. Opening one checks its facility right,
 * puts the item into the parameters, loads the report and runs the frame modally. Stepping to
 * another item changes those same parameters, refetches and sets up the nested detail dataset
 * again. Edits go through that dataset, which saves row by row, while printing works on a copy of
 * the parameters.
 */
#include "inventory/base/ui/MatListCDSFrames.h"

#include "client/Settings.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/MessageDlg.h"
#include "controls/ZfdDBEdit.h"
#include "controls/ZfdDBGrid.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "core/ui/OrvaCDS.h"
#include "inventory/base/ui/InvBaseModules_p.h"
#include "inventory/base/ui/MatListPrnTmpls.h"
#include "inventory/base/ui/MatTreeBaseCDSFrame.h"
#include "inventory/base/ui/MatTreeFrame.h"
#include "inventory/base/ui/MatsDD_DM.h"
#include "inventory/base/ui/SelectMatByTreeDlg.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/SortDef.h"

#include <vector>

VIVUR_DEFINE_CLASS(TMatRelListCDSFrame, TReportCDSFrame, nullptr, [](TClassBuilder<TMatRelListCDSFrame>& b) {
  using F = TMatRelListCDSFrame;
  // The strings tie names used in the form text to members, so renaming a control or handler on
  // one side only breaks the link.
  b.MemberField("pnl_Mat", &F::pnl_Mat);
  b.MemberField("edt_MatCode", &F::edt_MatCode);
  b.MemberField("edt_MatName", &F::edt_MatName);
  b.MemberField("dbg_Detail", &F::dbg_Detail);
  b.MemberField("sep_Mat", &F::sep_Mat);
  b.MemberField("btn_PrevMat", &F::btn_PrevMat);
  b.MemberField("btn_NextMat", &F::btn_NextMat);
  b.MemberField("btn_Copy", &F::btn_Copy);
  b.Method("btn_NextPrevClick", &F::btn_NextPrevClick);
  b.Method("btn_CopyClick", &F::btn_CopyClick);
})
VIVUR_DEFINE_CLASS(TMatMinorUnitsCDSFrame, TMatRelListCDSFrame, nullptr, [](TClassBuilder<TMatMinorUnitsCDSFrame>&) {})
VIVUR_DEFINE_CLASS(TMatStockCDSFrame, TMatRelListCDSFrame, nullptr, [](TClassBuilder<TMatStockCDSFrame>& b) {
  // This form has its own handler names for stepping and copying, so they are registered besides
  // the ones inherited from the base frame.
  b.Method("btn_PrevMatClick", &TMatStockCDSFrame::btn_PrevMatClick);
  b.Method("btn_NextMatClick", &TMatStockCDSFrame::btn_NextMatClick);
  b.Method("btn_StockCopyClick", &TMatStockCDSFrame::btn_StockCopyClick);
})
VIVUR_DEFINE_CLASS(TMatStdPricesCDSFrame, TMatRelListCDSFrame, nullptr, [](TClassBuilder<TMatStdPricesCDSFrame>&) {})

namespace {

constexpr int MatListInventorySW = 2;
constexpr int MatListSalesSW = 3;
// Windows key codes of Page Up and Page Down.
constexpr quint16 kMatListPgUp = 0x21, kMatListPgDn = 0x22;

// Captions and messages hold Persian text in UTF-8 and must be decoded this way; the fromLatin1
// calls elsewhere suit only the plain ASCII column names and SQL.
QString mlText(const char* s) { return QString::fromUtf8(s); }

// The copied rows, read before any is appended (the request dataset is
// free again when the list saves each of them).
std::vector<QVariantList> readCopyRows(const TMatRelListDef& def, int fromKey, int toKey) {
  std::vector<QVariantList> rows;
  // The order of the two keys matters: the first placeholder is the item copied from, the second
  // the item whose existing rows are left out.
  RunInvQuery(QString::fromLatin1(def.CopyQuery), {fromKey, toKey}, [&rows](TOrvaCDS& ds) {
    for (ds.First(); !ds.Eof(); ds.Next()) {
      QVariantList row;
      // Values are kept by position, so the query's column list and CopyColumns must name the same
      // columns in the same order.
      for (int i = 0; i < ds.Fields().Count(); ++i)
        row << ds.Fields()[i]->AsVariant();
      rows.push_back(row);
    }
  });
  return rows;
}

}  // namespace

// ---- the table of differences ----

const TMatRelListDef& MatMinorUnitsDef() {
  // One shared record that lasts until the program ends, so frames and row handlers may hold its
  // address. The fields are filled by position, so a new field has to go into the same place in
  // all three records. For copying, a row counts as present when its mmu_Unit is: if the source
  // has units 1, 2 and 3 and the target has 2, only 1 and 3 are read, and the target's own factor
  // for 2 stays.
  static const TMatRelListDef d{
      "واحدهاي فرعي كالا يا خدمت",
      FacMatMinorUnits,
      MatMinorUnitsFormKind,
      true,
      "MatMinorUnitsDS",
      "mmu_Unit",
      "mmu_MatKey",
      "واحد فرعي کالا",
      "کپي واحدهاي فرعي از يک کالاي ديگر (Ctrl+I)",
      "mmu_Unit;mmu_PerMainUnit;mmu_Factor;mmu_Approx;mmu_Tolerance",
      "mmu_Unit, mmu_PerMainUnit, mmu_Factor, mmu_Approx, mmu_Tolerance from _MatMinorUnits "
      "where (mmu_MatKey = ?) and not (mmu_Unit in (select mmu_Unit from _MatMinorUnits where "
      "mmu_MatKey = ?)) order by mmu_Unit",
      false,
      true,
      FacMatMinorUnits,
      "چاپ واحدهاي فرعي کالا"};
  return d;
}

const TMatRelListDef& MatStockDef() {
  // Rows are compared by mst_StockKey alone, so a warehouse already linked to the target keeps its
  // own mst_Location. The list is shown by mst_StockCode, while copied rows are appended in the
  // source's mst_Key order.
  static const TMatRelListDef d{
      "ارتباط كالا با انبارها",
      FacMatStockRels,
      MatStockFormKind,
      true,
      "MatStockDS",
      "mst_StockCode",
      "mst_MatKey",
      "انبار",
      "کپي انبارها از يک کالاي ديگر (Ctrl+I)",
      "mst_StockKey;mst_Location",
      "mst_StockKey, mst_Location from _MatStock where (mst_MatKey = ?) and not (mst_StockKey in "
      "(select mst_StockKey from _MatStock where mst_MatKey = ?)) order by mst_Key",
      true,
      false,
      0,
      "چاپ ارتباط كالا با انبارها"};
  return d;
}

const TMatRelListDef& MatStdPricesDef() {
  // Rows are compared by msp_Date: a date that already has a price in the target is skipped even
  // when the source's price differs. The price stands before the date both in the column list and
  // in the query, and the two must stay aligned.
  static const TMatRelListDef d{
      "بهاي استاندارد كالا",
      FacMatStdPrices,
      MatStdPricesFormKind,
      false,
      "MatStdPricesDS",
      "msp_Date",
      "msp_MatKey",
      "بهاي استاندارد كالا",
      "كپي از يك كالاي ديگر (Ctrl+I)",
      "msp_UnitPrice;msp_Date",
      "msp_UnitPrice, msp_Date from _MatStdPrices where (msp_MatKey = ?) and not (msp_Date in "
      "(select msp_Date from _MatStdPrices where msp_MatKey = ?)) order by msp_Date",
      false,
      false,
      FacMatStdPrices,
      "چاپ بهاي استاندارد کالا"};
  return d;
}

// ---- the parameters ----

TMatRelListParams::TMatRelListParams(const TMatRelListDef& def, TDataDef* dataDef, TDataSetDef* detailDSD)
    : TReportParams(dataDef, def.FormKind, 3, false, detailDSD), Def(def) {
  // Created without an owner, so the destructor has to free it.
  SortDef = Create<TSortDef>(nullptr);
  if (TAccCltApp* a = AccCltApp())
    if (const TSettings* s = a->GetSettings()) {
      // The setting says "hide" and the field says "print", hence the negation. Without an
      // application or settings, the three options keep their initial values.
      PrintEmptyMats = !s->MDPrnHideEmpty;
      EachMatInNewPage = s->MDPrnForceNewPage;
      ResetPageNum = s->MDPrnResetPageNum;
    }
}

TMatRelListParams::~TMatRelListParams() { SortDef->Free(); }

// Copies the item range, the sort and the print options. The sort is copied into this object's own
// SortDef, never by pointer, because each object frees its own.
void TMatRelListParams::Assign(const TMatRelListParams& source) {
  Mst.Assign(source.Mst);
  SortDef->Assign(source.SortDef);
  PrintEmptyMats = source.PrintEmptyMats;
  EachMatInNewPage = source.EachMatInNewPage;
  ResetPageNum = source.ResetPageNum;
}

void TMatRelListParams::ApplyTo(TDynamicCDS* cds, TDataSetDef* masterDSD) const {
  if (!cds)
    return;
  // Outside range mode the condition names exactly one row: item 57 gives "(mat_Key = 57)". In
  // range mode Mst builds the condition from its range instead.
  cds->SetWhereStr(RangeMode ? Mst.RangeWhere(masterDSD) : QStringLiteral("(mat_Key = %1)").arg(Mst.MstKey));
  if (!RangeMode)
    return;
  // Only a range needs an order. Without a master definition the sort's part is an empty text, and
  // Mst still gets its turn at the order.
  QString order = masterDSD ? SortDef->AsOrderStr(masterDSD, false, true) : QString();
  Mst.GetMasterOrderBy(order);
  cds->SetOrderByStr(order);
}

TMatMinorUnitsParams::TMatMinorUnitsParams()
    : TMatRelListParams(MatMinorUnitsDef(), RequireMatsDD().dd_MatMinorUnits, RequireMatsDD().dsd_MinorUnits) {}
TMatStockParams::TMatStockParams()
    : TMatRelListParams(MatStockDef(), RequireMatsDD().dd_MatStock, RequireMatsDD().dsd_Stock) {}
TMatStdPricesParams::TMatStdPricesParams()
    : TMatRelListParams(MatStdPricesDef(), RequireMatsDD().dd_MatStdPrices, RequireMatsDD().dsd_StdPrices) {}

// ---- the base screen ----

TMatRelListCDSFrame::TMatRelListCDSFrame(const TMatRelListDef& def, std::unique_ptr<TMatRelListParams> params)
    : TReportCDSFrame(std::move(params)), def_(def) {
  InitInvBaseForms();
}

void TMatRelListCDSFrame::AfterConstruction() {
  TReportCDSFrame::AfterConstruction();
  SetCaption(mlText(def_.Caption));
}

TClientDataSet* TMatRelListCDSFrame::DetailCDS() const {
  // Looked up by name on every call instead of being kept, since stepping refetches the data. The
  // result can be null, which the callers test for.
  return TOrvaCDS::FindNestedDataSet(DynCDS.get(), QString::fromLatin1(def_.DetailDSName));
}

// Full use of the inventory software permits editing; full use of the sales software is enough
// only where the definition sets SalesMayEdit. The buttons, the dataset's read-only flag,
// inserting and copying all ask this one method.
bool TMatRelListCDSFrame::ListEditable() const {
  TAccCltApp& a = RequireInvApp();
  return a.IsSWFullUse(MatListInventorySW) || (def_.SalesMayEdit && a.IsSWFullUse(MatListSalesSW));
}

void TMatRelListCDSFrame::ApplyParams() {
  MatParams().ApplyTo(DynCDS.get(), MainDSD);
  // The detail's definition comes from DetDSD if set, otherwise through DynCDS from DetailDSD. Its
  // order is the same DetailOrder that SetUpDetail uses as the client index, so fetched and
  // displayed order agree.
  TDataSetDef* detail = DetDSD ? DetDSD : (DetailDSD ? DynCDS->GetDataSetDef(DetailDSD) : nullptr);
  if (detail)
    detail->OrderByClause = QString::fromLatin1(def_.DetailOrder);
}

bool TMatRelListCDSFrame::PrepareReport(bool askParams) {
  // The detail is set up only after a successful preparation. Frames that also hook AfterOpen may
  // run SetUpDetail twice for one load, which does no harm because it assigns its handlers and
  // never adds to them.
  const bool ok = TReportCDSFrame::PrepareReport(askParams);
  if (ok)
    if (TClientDataSet* detail = DetailCDS())
      SetUpDetail(detail);
  return ok;
}

void TMatRelListCDSFrame::DoCreate() {
  DynCDS->RegisterFrame(this);
  TReportCDSFrame::DoCreate();
  if (DesignInstance)
    return;
  // The goods row is shown, never edited here.
  for (TToolButton* b : {btn_Insert, btn_Delete, btn_GridEdit, btn_EditByDlg, btn_Filter, sep_FilterBtn})
    if (b)
      b->SetVisible(false);
  if (btn_Copy)
    btn_Copy->SetHint(mlText(def_.CopyHint));
  // The list is typed in its grid: the grid itself in grid edit, not only
  // its button.
  if (btn_DetGridEdit)
    EnterDetGridEdit();
  applyEditRights();
}

// Called from DoCreate for the buttons and from SetUpDetail for the dataset; either may still be
// absent, so each is tested.
void TMatRelListCDSFrame::applyEditRights() {
  const bool editable = ListEditable();
  for (TToolButton* b : {btn_DetInsert, btn_DetDelete, btn_Copy})
    if (b)
      b->SetEnabled(editable);
  if (TClientDataSet* detail = DetailCDS())
    detail->ReadOnly = !editable;
}

// Has to run again after each refetch and must stay repeatable. Overrides call this version first
// and then add their own row handlers.
void TMatRelListCDSFrame::SetUpDetail(TClientDataSet* detail) {
  detail->SetIndexFieldNames(QString::fromLatin1(def_.DetailOrder));
  // Each posted or deleted row is saved at once.
  if (auto* rows = dynamic_cast<TOrvaCDS*>(detail))
    rows->AutoApply = true;
  applyEditRights();
  const TMatRelListDef* def = &def_;
  // A detail row needs a goods row to belong to, so inserting is cancelled when the master is
  // empty as well as when the user may not edit.
  detail->BeforeInsert = [this](TDataSet*) {
    if (DynCDS->IsEmpty() || !ListEditable())
      Abort();
  };
  detail->BeforeDelete = [def](TDataSet* ds) {
    if (ds->IsEmpty())
      Abort();
    if (!ConfirmDeleteAtCursor(mlText(def->RowWord)))
      Abort();
  };
}

// The order is fixed: Mst moves first, ApplyParams writes the new key into the condition, and only
// then is the data refetched. Going from item 12 to item 15 thus turns "(mat_Key = 12)" into
// "(mat_Key = 15)". The detail is set up last, on the newly loaded rows.
void TMatRelListCDSFrame::StepMat(bool next) {
  MatParams().Mst.StepMaster(next);
  ApplyParams();
  DynCDS->MarkXMLStale();
  RefreshData(true);
  if (TClientDataSet* detail = DetailCDS())
    SetUpDetail(detail);
}

// Both buttons share this handler: the previous button steps back and any other sender steps
// forward.
void TMatRelListCDSFrame::btn_NextPrevClick(TObject* Sender) { StepMat(Sender != btn_PrevMat); }

void TMatRelListCDSFrame::btn_CopyClick(TObject*) {
  if (!ListEditable() || DynCDS->IsEmpty())
    return;
  // The picker starts from the current item's code. The definition decides whether services may be
  // chosen and whether the tree or the text picker opens; nothing is copied unless a positive key
  // comes back.
  QString code = DynCDS->FieldByName(QStringLiteral("mat_Code"))->AsString();
  const int kind = def_.CopyServices ? MatKindAll : MatKindGoods;
  int key = 0;
  const bool chosen = def_.CopyTreeOnly ? SelectMatByTree(nullptr, MatPickAny, code, false, -1, kind, key)
                                        : SelectMatByText(nullptr, MatPickAny, code, false, -1, kind, key);
  if (chosen && key > 0)
    CopyFromMat(key);
}

// Adds the chosen item's rows that the current item lacks, and never changes or removes existing
// ones. Choosing the current item itself adds nothing, because each of its rows is already
// excluded by the query.
void TMatRelListCDSFrame::CopyFromMat(int matKey) {
  TClientDataSet* detail = DetailCDS();
  if (!detail || DynCDS->IsEmpty())
    return;
  const int current = DynCDS->FieldByName(QStringLiteral("mat_Key"))->AsInteger();
  const std::vector<QVariantList> rows = readCopyRows(def_, matKey, current);
  const QStringList columns = QString::fromLatin1(def_.CopyColumns).split(QLatin1Char(';'));
  // The guard's destructor turns the controls back on even when a Post throws; otherwise the grid
  // would stay frozen.
  detail->DisableControls();
  struct Enable {
    TClientDataSet* ds;
    ~Enable() { ds->EnableControls(); }
  } enable{detail};
  for (const QVariantList& row : rows) {
    // Each row passes through the same insert and post handlers as a typed one, so defaults are
    // set first and then overwritten by the copied values. The item's own key is not among the
    // columns. Rows are saved one at a time, so an exception leaves the earlier ones in place.
    detail->Append();
    for (int i = 0; i < columns.size() && i < row.size(); ++i)
      detail->FieldByName(columns[i])->SetAsVariant(row[i]);
    detail->Post();
  }
  if (!rows.empty())
    detail->Last();
}

void TMatRelListCDSFrame::FrameKeyDown(quint16& key, TShiftState shift) {
  const bool ctrl = (shift & (1u << ssCtrl)) && !(shift & ((1u << ssShift) | (1u << ssAlt)));
  TToolButton* button = nullptr;
  if (ctrl && key == kMatListPgUp)
    button = btn_PrevMat;
  else if (ctrl && key == kMatListPgDn)
    button = btn_NextMat;
  else if (ctrl && key == 'I')
    button = btn_Copy;
  // The key is cleared only when the button really was clicked; otherwise the base frame still
  // gets to handle it.
  if (button && ClickBarButton(tb_Master, button)) {
    key = 0;
    return;
  }
  TReportCDSFrame::FrameKeyDown(key, shift);
}

// The template prints the range that starts from the screen's item.
TPrnTemplate* TMatRelListCDSFrame::CreatePrnTemplate() {
  TMatRelListPrnTmpl* t = CreateMatListPrnTmpl(def_);
  PreparePrnTemplate(t);
  return t;
}

void TMatRelListCDSFrame::PreparePrnTemplate(TPrnTemplate* tmpl) {
  if (auto* t = dynamic_cast<TMatRelListPrnTmpl*>(tmpl)) {
    // The template receives its own copy, so printing does not alter the screen's parameters. The
    // copy has to come before ApplyParams, which works from it.
    t->Params->Assign(MatParams());
    t->ApplyParams();
    t->PreviewModal = true;
  }
}

TZpdPrintDlg* TMatRelListCDSFrame::CreatePrnDlg() { return CreateMatListPrnDlg(def_); }

// ---- minor units ----

TMatMinorUnitsCDSFrame::TMatMinorUnitsCDSFrame()
    : TMatRelListCDSFrame(MatMinorUnitsDef(), std::make_unique<TMatMinorUnitsParams>()) {
  // Hooked to opening, so the detail gets its handlers whenever the dataset opens, not only
  // through PrepareReport or StepMat.
  DynCDS->AfterOpen = [this](TDataSet*) { DynCDSSetUpRunTime(); };
}

QStringList TMatMinorUnitsCDSFrame::DfmResources() const {
  // The base form's text comes first and this screen's own is appended to it.
  return TReportCDSFrame::DfmResources() << InvBaseFormText("TMatMinorUnitsCDSFrame");
}

void TMatMinorUnitsCDSFrame::DynCDSSetUpRunTime() {
  if (TClientDataSet* detail = DetailCDS())
    SetUpDetail(detail);
}

void TMatMinorUnitsCDSFrame::SetUpDetail(TClientDataSet* detail) {
  TMatRelListCDSFrame::SetUpDetail(detail);
  // The unit's name from this program's list of units.
  if (TField* name = detail->FindField(QStringLiteral("mmu_UnitName")))
    name->LookupDataSet = RequireInvApp().UnitsDS();
  detail->AfterInsert = [](TDataSet* ds) {
    ds->FieldByName(QStringLiteral("mmu_PerMainUnit"))->SetAsBoolean(false);
    ds->FieldByName(QStringLiteral("mmu_Approx"))->SetAsBoolean(false);
    ds->FieldByName(QStringLiteral("mmu_Tolerance"))->SetAsInteger(0);
    // The defaults should not count as user input: with the flag cleared, a new row left untouched
    // can be dropped instead of posted.
    ds->SetModified(false);
  };
  // An exact unit has no tolerance.
  detail->BeforePost = [](TDataSet* ds) {
    // Only a definite false clears the tolerance: an exact unit typed with tolerance 5 is posted
    // with 0, while a null mmu_Approx leaves the value alone.
    TField* approx = ds->FieldByName(QStringLiteral("mmu_Approx"));
    if (!approx->IsNull() && !approx->AsBoolean())
      ds->FieldByName(QStringLiteral("mmu_Tolerance"))->SetAsInteger(0);
  };
}

// ---- warehouse relations ----

TMatStockCDSFrame::TMatStockCDSFrame() : TMatRelListCDSFrame(MatStockDef(), std::make_unique<TMatStockParams>()) {}

QStringList TMatStockCDSFrame::DfmResources() const {
  return TReportCDSFrame::DfmResources() << InvBaseFormText("TMatStockCDSFrame");
}

bool TMatStockCDSFrame::PrepareReport(bool askParams) { return TMatRelListCDSFrame::PrepareReport(askParams); }

void TMatStockCDSFrame::SetUpDetail(TClientDataSet* detail) {
  TMatRelListCDSFrame::SetUpDetail(detail);
  detail->BeforePost = [](TDataSet* ds) {
    // Null, zero and negative keys are refused, and the exception stops the post. A null key in
    // the list would also make NOT IN in the copy query match no row at all.
    TField* stock = ds->FieldByName(QStringLiteral("mst_StockKey"));
    if (stock->IsNull() || stock->AsInteger() < 1)
      throw Exception(mlText(SMatStockNotSet));
  };
}

void TMatStockCDSFrame::btn_PrevMatClick(TObject*) { StepMat(false); }
void TMatStockCDSFrame::btn_NextMatClick(TObject*) { StepMat(true); }
void TMatStockCDSFrame::btn_StockCopyClick(TObject* Sender) { btn_CopyClick(Sender); }

// ---- standard prices ----

TMatStdPricesCDSFrame::TMatStdPricesCDSFrame()
    : TMatRelListCDSFrame(MatStdPricesDef(), std::make_unique<TMatStdPricesParams>()) {
  DynCDS->AfterOpen = [this](TDataSet*) { DynCDSSetUpRunTime(); };
}

QStringList TMatStdPricesCDSFrame::DfmResources() const {
  return TReportCDSFrame::DfmResources() << InvBaseFormText("TMatStdPricesCDSFrame");
}

void TMatStdPricesCDSFrame::DynCDSSetUpRunTime() {
  if (TClientDataSet* detail = DetailCDS())
    SetUpDetail(detail);
}

// ---- opening ----

TMatRelListCDSFrame* CreateMatListFrame(TMatRelListScreen screen, int matKey) {
  // Each case checks the right before creating its frame, so a refusal leaves nothing to free. The
  // caller owns the returned frame.
  TAccCltApp& a = RequireInvApp();
  TMatRelListCDSFrame* f = nullptr;
  switch (screen) {
    case TMatRelListScreen::MinorUnits:
      a.RequireRight(FacMatMinorUnits);
      f = Create<TMatMinorUnitsCDSFrame>();
      break;
    case TMatRelListScreen::StockRels:
      a.RequireRight(FacMatStockRels);
      f = Create<TMatStockCDSFrame>();
      break;
    case TMatRelListScreen::StdPrices:
      a.RequireRight(FacMatStdPrices);
      f = Create<TMatStdPricesCDSFrame>();
      break;
  }
  try {
    // The item must be set before PrepareReport, which loads by that key; false means no parameter
    // dialog is shown. If either step throws, the frame is freed here and the exception passed on.
    f->MatParams().Mst.SetMat(matKey);
    // The steps keep to the item's level.
    f->PrepareReport(false);
  } catch (...) {
    f->Free();
    throw;
  }
  return f;
}

namespace {

void showMatList(TMatRelListScreen screen, int matKey) {
  TMatRelListCDSFrame* f = CreateMatListFrame(screen, matKey);
  // Frees the frame when the modal run ends, by return or by exception.
  struct Free {
    TMatRelListCDSFrame* f;
    ~Free() { f->Free(); }
  } free{f};
  f->ShowModalFrame();
}

}  // namespace

void OpenMatMinorUnits(int matKey) { showMatList(TMatRelListScreen::MinorUnits, matKey); }
void OpenMatStockRels(int matKey) { showMatList(TMatRelListScreen::StockRels, matKey); }
void OpenMatStdPrices(int matKey) { showMatList(TMatRelListScreen::StdPrices, matKey); }

// Links each screen value to its open function. A new screen needs a line here as well as a case
// in CreateMatListFrame.
void RegisterMatListOpeners() {
  SetMatListOpener(TMatRelListScreen::MinorUnits, OpenMatMinorUnits);
  SetMatListOpener(TMatRelListScreen::StockRels, OpenMatStockRels);
  SetMatListOpener(TMatRelListScreen::StdPrices, OpenMatStdPrices);
}
