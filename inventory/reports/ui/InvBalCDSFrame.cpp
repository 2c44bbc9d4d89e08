/*
 * Shows the inventory balance by goods, goods set, centre or batch, and leads from a row to its
 * transactions or to the balance of its children. The parameter object turns the filters, balance
 * options and sort order into the where, having and order texts of the dataset definition; the
 * frame applies them once its form is loaded and again before each refresh. Most commands read the
 * current row through its key fields, which are therefore requested even if the form does not show
 * them. Fees and prices typed by the user live only in the open dataset, so a flag tracks them and
 * the user is asked before a refresh or a parameter change drops them.
 */
#include "inventory/reports/ui/InvBalCDSFrame.h"
#include "inventory/reports/ui/InvBalPrnDlg.h"
#include "inventory/reports/ui/InvBalPrnTmpl.h"
#include "ui/framework/ZpdPrintDlg.h"

#include "client/Settings.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/MessageDlg.h"
#include "controls/ZfdDBGrid.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "inventory/base/ui/InvCommonDD_DM.h"
#include "inventory/base/ui/InvParams_p.h"
#include "inventory/reports/ui/BatchTransReport.h"
#include "inventory/reports/ui/ICTransReport.h"
#include "inventory/reports/ui/InvBalDlg.h"
#include "inventory/reports/ui/InvVQAggedParams.h"
#include "inventory/reports/ui/MatTransReport.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Menus.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/ChartDlgs.h"
#include "ui/framework/FilterDef.h"
#include "ui/framework/ParentForm.h"
#include "ui/framework/SortDef.h"
#include "ui/main/DefKinds.h"
#include "ui/main/MainCommands.h"
#include "ui/main/MainForm.h"

VIVUR_DEFINE_CLASS(TInvBalCDSFrame, TReportCDSFrame, nullptr, [](TClassBuilder<TInvBalCDSFrame>& b) {
  using F = TInvBalCDSFrame;
  b.Method("btn_ViewClick", &F::btn_ViewClick);
  b.Method("mi_AggByICClick", &F::mi_AggByICClick);
  b.Method("mi_AggByMatClick", &F::mi_AggByMatClick);
  b.Method("mi_AggByBatchClick", &F::mi_AggByBatchClick);
  b.Method("mi_AggByDateClick", &F::mi_AggByDateClick);
  b.Method("mi_MatChildrenClick", &F::mi_MatChildrenClick);
  b.Method("mi_ICChildrenClick", &F::mi_ICChildrenClick);
  b.Method("btn_ChartClick", &F::btn_ChartClick);
  b.Method("btn_UserFeeMultiEditClick", &F::btn_UserFeeMultiEditClick);
  b.Method("btn_RefreshClick", &F::btn_RefreshClick);
  b.Method("btn_PrintClick", &F::btn_PrintClick);
  b.Method("DynCDSAfterOpen", &F::DynCDSAfterOpen);
  b.Method("DynCDSAfterPost", &F::DynCDSAfterPost);
})

namespace {

// The virtual key code of F9, as it arrives in FrameKeyDown.
constexpr unsigned kIbfF9 = 0x78;

// For work that cannot go on without the application object. The parameter class calls AccCltApp
// directly instead and copes with null.
TAccCltApp& ibfApp() {
  TAccCltApp* a = AccCltApp();
  if (!a)
    throw Exception(QStringLiteral("Sys Error: the inventory balance needs the application object"));
  return *a;
}

// The shift state is a bit set, with each ss constant giving a bit position.
bool ibfNoModifier(TShiftState shift) { return !(shift & ((1u << ssCtrl) | (1u << ssShift) | (1u << ssAlt))); }

// Returns 0 for a closed or empty dataset, a missing field and a null value alike. Callers that
// need a key therefore test for a value above 0.
int ibfCurrentInt(TDataSet* ds, const char* name) {
  if (!ds || !ds->Active() || ds->IsEmpty())
    return 0;
  const TField* f = ds->FindField(QString::fromLatin1(name));
  return f && !f->IsNull() ? f->AsInteger() : 0;
}

QString ibfCurrentText(TDataSet* ds, const char* name) {
  if (!ds || !ds->Active() || ds->IsEmpty())
    return QString();
  const TField* f = ds->FindField(QString::fromLatin1(name));
  return f && !f->IsNull() ? f->AsString() : QString();
}

// The field's caption in the shared line definition.
QString ibfLineCaption(const QString& field) {
  // Falls back to the field name, so a condition is never left without a caption.
  const TDDField* f = RequireInvCommonDD().dsd_InvTransesComplete->FindField(field);
  return f && !f->Desc.isEmpty() ? f->Desc : field;
}

// What the commands read of a row, whatever the form shows.
void ibfUseKeyFields(TDataSetDef* dsd) {
  // The list covers all kinds; names the current definition does not have are skipped, so one list
  // serves every report.
  for (const char* f : {"mat_Key", "mat_Code", "mat_CDC", "mat_Level", "ic_Key", "ic_Code", "ic_CDC", "ic_Level",
                        "ib_Key", "ib_Code", "bal_UnitCode"}) {
    QString name = QString::fromLatin1(f);
    if (dsd && dsd->FindField(name))
      dsd->UseField(name, nullptr, QString());
  }
}

}  // namespace

// ---- TInvBalRepParams ----

TInvBalRepParams::TInvBalRepParams(int kind)
    : TReportParams(DataDefOfKind(kind), FormIndexOfKind(kind), TreeImageOfKind(kind), true, nullptr),
      Kind(kind),
      BalParams(kind) {
  // holder_ owns the three filters and the sort order, so the destructor has only this one object
  // to free.
  holder_ = Create<TComponent>(nullptr);
  BalFilter = Create<TFilterDef>(holder_);
  BalFilter->Kind = InvBalRowsFilterGroup;
  AggFilter = Create<TFilterDef>(holder_);
  AggFilter->Kind = InvBalTotalsFilterGroup;
  // This filter works on summed values, so its text goes into the HAVING clause and not the WHERE
  // clause.
  AggFilter->Aggregate = true;
  TransFilter = Create<TFilterDef>(holder_);
  TransFilter->Kind = InvBalLinesFilterGroup;
  SortDef = Create<TSortDef>(holder_);
  // The user's default form is looked up under FormIndex, which the base constructor has already
  // received. Without an application object the inherited form number stays.
  if (TAccCltApp* a = AccCltApp())
    ZfdNum = a->GetSettings()->GetFormDefNum(FormIndex);
}

TInvBalRepParams::~TInvBalRepParams() { holder_->Free(); }

TDataDef* TInvBalRepParams::DataDefOfKind(int kind) { return RequireInvBalDD().ReportOfKind(kind); }

// Kind 2, for example, gives form 450, or 454 for a quantity-only user. RegisterInvBalFormKinds
// maps both numbers back to the kind, so the two ranges must stay in step with it.
int TInvBalRepParams::FormIndexOfKind(int kind) {
  // A quantity-only user keeps forms of his own, without money columns.
  TAccCltApp* a = AccCltApp();
  const bool qtyOnly = a && a->IsNonFinInvReps();
  return (qtyOnly ? 452 : 448) + kind;
}

int TInvBalRepParams::TreeImageOfKind(int kind) { return kind == ibkMat ? 84 : kind == ibkCenter ? 85 : 3; }

// Copies the conditions but not Kind, the form number or the caption texts. OpenChildren relies on
// this: a goods-set report can hand its conditions to a goods report, and the form number is
// passed on separately.
void TInvBalRepParams::Assign(const TInvBalRepParams& source) {
  BalFilter->Assign(source.BalFilter);
  AggFilter->Assign(source.AggFilter);
  TransFilter->Assign(source.TransFilter);
  SortDef->Assign(source.SortDef);
  BalParams.Assign(source.BalParams);
}

// Rewrites the clauses of the definition from the current parameters. The where and having texts
// are replaced on every call, so repeated calls do not pile up conditions. With mergeOrder the
// order already in the definition stays in front and this one is added behind it; otherwise it is
// replaced too.
void TInvBalRepParams::ApplyToDataSet(TDataSetDef* dsd, bool mergeOrder) {
  if (!dsd)
    return;
  // 1. The line subquery and the request amounts.
  BalParams.BuildBalanceQuery(dsd, TransFilter);
  // 2. The rows' filter and the master's where text.
  QString where = BalFilter->AsWhereStr(dsd, false);
  // Works on the text of the rows' filter, so it has to come after AsWhereStr and before the
  // clause is stored.
  BalParams.BuildMasterWhere(where);
  dsd->WhereClause = where;
  // 3, 6. The balances with requests read the request amounts, which are
  // grouped by.
  const auto used = [dsd](const char* name) {
    // A field counts as used if the definition always reads it or if something has asked for it.
    const TDDField* f = dsd->FindField(QString::fromLatin1(name));
    return f && (f->AlwaysUsed || f->Used());
  };
  const bool goods = Kind == ibkMat || Kind == ibkMatSet;
  // A totals' condition on the field counts for every kind, but a shown column counts only for the
  // two goods kinds.
  const bool withPre =
      AggFilter->UsesField(QStringLiteral("bal_RemainWithPre")) || (goods && used("bal_RemainWithPre"));
  const bool withRes =
      AggFilter->UsesField(QStringLiteral("bal_RemainWithRes")) || (goods && used("bal_RemainWithRes"));
  // The remainder with requests needs both the debit and the credit request amount, while the one
  // with reservations needs a single field. A definition without the field is left as it is.
  for (const auto& [on, name] : {std::pair{withPre, "bal_DebPreAmount"}, std::pair{withPre, "bal_CrePreAmount"},
                                 std::pair{withRes, "bal_ResAmount"}})
    if (on)
      if (TDDField* f = dsd->FindField(QString::fromLatin1(name)))
        f->AlwaysUsed = true;
  // 4. The totals' filter and the balance controls.
  QString having = AggFilter->AsWhereStr(dsd, false);
  QString balance;
  BalParams.BuildHaving(balance);
  // With filter text H and balance text B the result is "H AND (B)", or just "(B)" when H is
  // empty. The brackets keep an OR inside B from reaching across the AND.
  if (!balance.isEmpty())
    having = having.isEmpty() ? QLatin1Char('(') + balance + QLatin1Char(')')
                              : having + QStringLiteral(" AND (") + balance + QLatin1Char(')');
  dsd->HavingClause = having;
  // 5. The order, the row key last.
  static const char* const keys[] = {"mat_Code", "msl_Order", "ic_Code", "ib_Code"};
  // Putting the row key behind the user's order gives rows with equal sort values a fixed
  // sequence. The key names are indexed by kind, and a kind outside 0 to 3 falls back to the
  // first.
  QString order = SortDef->AsOrderStr(dsd, false, true);
  AddOrderByField(order, QLatin1String(keys[Kind >= 0 && Kind <= 3 ? Kind : 0]), false);
  if (mergeOrder && !dsd->OrderByClause.trimmed().isEmpty()) {
    QString merged = dsd->OrderByClause;
    // Takes the order text apart again, because AddOrderByField wants the name and the direction
    // separately. "mat_Name DESC, mat_Code" becomes mat_Name descending and mat_Code ascending;
    // the 5 characters cut off are " DESC" with its space.
    for (const QString& item : order.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
      QString field = item.trimmed();
      const bool desc = field.endsWith(QLatin1String(" DESC"), Qt::CaseInsensitive);
      if (desc)
        field.chop(5);
      AddOrderByField(merged, field.trimmed(), desc);
    }
    order = merged;
  }
  dsd->OrderByClause = order;
  // 7. The captions.
  BuildCaptions(dsd);
}

// The texts are kept in the object and go stale when a filter or the order changes. ApplyToDataSet
// calls this last, so they describe what was applied to the dataset.
void TInvBalRepParams::BuildCaptions(TDataSetDef* dsd) {
  BalParams.BuildCaptions(true);
  BalFilterCaption = BalFilter->AsCaptionStr();
  TransFilterCaption = TransFilter->AsCaptionStr();
  SortCaption = SortDef->AsCaptionStr(dsd);
}

// The balance parameters answer first, then ids 400 to 402 are set here and win. For any other id
// the value stays as the balance parameters left it.
void TInvBalRepParams::GetPrintVarValue(int id, QVariant& value) const {
  BalParams.GetPrintVarValue(id, value);
  switch (id) {
    case 400: value = BalFilterCaption; break;
    case 401: value = TransFilterCaption; break;
    case 402: value = SortCaption; break;
    default: break;
  }
}

void TInvBalRepParams::DeclarePrintVars(TDataDef* dd, int kind) {
  if (!dd)
    return;
  // The null entry means that kind 1 declares no variable 400. The ids must match those answered
  // in GetPrintVarValue.
  static const char* const rows[] = {"شرايط كالاها", nullptr, "شرايط مراكز", "شرايط بچها"};
  if (kind >= 0 && kind <= 3 && rows[kind])
    InvParamsDeclareVars(dd, {{400, rows[kind]}});
  InvParamsDeclareVars(dd, {{401, "شرايط رخدادها"}, {402, "ترتيب سطرهاي گزارش"}});
}

// ---- TInvBalCDSFrame ----

TInvBalCDSFrame::TInvBalCDSFrame(int kind) : TReportCDSFrame(std::make_unique<TInvBalRepParams>(kind)) {}

TInvBalCDSFrame::~TInvBalCDSFrame() = default;

void TInvBalCDSFrame::AfterConstruction() {
  TReportCDSFrame::AfterConstruction();
  // Indexed by kind like the order keys; both goods kinds search by the goods name.
  static const char* const search[] = {"mat_Name", "mat_Name", "ic_Name", "ib_Name"};
  MstSearchField = QLatin1String(search[Kind() >= 0 && Kind() <= 3 ? Kind() : 0]);
  // A design instance never gets the dataset events, so its fields are not locked and no edits are
  // tracked.
  if (DesignInstance)
    return;
  DynCDS->AfterOpen = [this](TDataSet* ds) { DynCDSAfterOpen(ds); };
  DynCDS->AfterPost = [this](TDataSet* ds) { DynCDSAfterPost(ds); };
}

TReportDlg* TInvBalCDSFrame::CreateReportDlg() { return Create<TInvBalDlg>(nullptr); }

// The callback keeps a reference to BalParams, so it is valid only as long as this frame's
// parameter object lives. Later changes to the parameters are seen without hooking again.
void TInvBalCDSFrame::hookUseField() {
  if (!MainDSD)
    return;
  TInvBalParams& p = GetParams().BalParams;
  // Designed columns become conditional sums over the user's conditions.
  MainDSD->OnUseField = [&p](QString& name, QString& sql, const TDDField*, TDataSetDef*, TObject*, const QString& xml,
                             bool& changed) { p.UseField(name, sql, xml, changed); };
}

// Brings the definition in line with the parameters. It loads no rows itself; btn_RefreshClick
// calls RefreshData afterwards. The key fields are requested first so that drilling down works
// with any form.
void TInvBalCDSFrame::ApplyParams() {
  // Before the creation step the form has not said which columns it shows.
  if (!created_ || !MainDSD)
    return;
  hookUseField();
  ibfUseKeyFields(MainDSD);
  GetParams().ApplyToDataSet(MainDSD, false);
  if (DynCDS->Active())
    GetParams().BalParams.RefreshPeriodFieldSQL(MainDSD);
  DynCDS->MarkXMLStale();
}

void TInvBalCDSFrame::DoCreate() {
  // The form's columns are registered while the base step loads it.
  if (!DesignInstance)
    hookUseField();
  TReportCDSFrame::DoCreate();
  // These commands navigate or change rows in ways a balance does not offer. Each pointer is
  // tested because a toolbar need not have every button.
  for (TToolButton* b : {btn_First, btn_Prev, btn_Next, btn_Last, btn_Jump, btn_Insert, btn_Delete, btn_ClearField,
                         btn_EditByDlg, btn_ApplyUpdates, btn_CancelUpdates, btn_SaveAndNew})
    if (b)
      b->SetVisible(false);
  // Only the two goods kinds offer editing in the grid.
  if (btn_GridEdit)
    btn_GridEdit->SetVisible(Kind() == ibkMat || Kind() == ibkMatSet);
  // Created only if still missing, so running this step again adds no second button. The same
  // holds for the fee button and the menu below.
  if (tb_Master && !btn_Chart) {
    btn_Chart = Create<TToolButton>(this);
    btn_Chart->SetName(QStringLiteral("btn_Chart"));
    btn_Chart->SetParent(tb_Master);
    btn_Chart->SetHint(QStringLiteral("رسم نمودار (Ctrl+F9)"));
    btn_Chart->OnClick = [this](TObject* s) { btn_ChartClick(s); };
  }
  if (tb_Master && !btn_UserFeeMultiEdit) {
    btn_UserFeeMultiEdit = Create<TToolButton>(this);
    btn_UserFeeMultiEdit->SetName(QStringLiteral("btn_UserFeeMultiEdit"));
    btn_UserFeeMultiEdit->SetParent(tb_Master);
    btn_UserFeeMultiEdit->SetHint(QStringLiteral("تعيين بهاي واحد دلخواه"));
    // Stays hidden until DynCDSAfterOpen finds the user fee column in the opened data.
    btn_UserFeeMultiEdit->SetVisible(false);
    btn_UserFeeMultiEdit->OnClick = [this](TObject* s) { btn_UserFeeMultiEditClick(s); };
  }
  if (!ViewMenu) {
    ViewMenu = Create<TPopupMenu>(this);
    ViewMenu->SetName(QStringLiteral("ViewMenu"));
    auto item = [this](const char* name, const char* caption, std::function<void(TObject*)> click) {
      auto* mi = Create<TMenuItem>(this);
      mi->SetName(QString::fromLatin1(name));
      mi->SetCaption(QString::fromUtf8(caption));
      if (click)
        mi->OnClick = std::move(click);
      ViewMenu->Items()->Add(mi);
      return mi;
    };
    mi_NoAgged = item("mi_NoAgged", "ريز عمليات سطر تحت مكان نما", [this](TObject* s) { btn_ViewClick(s); });
    mi_AggByIC = item("mi_AggByIC", "تفكيك عمليات برحسب مركز", [this](TObject* s) { mi_AggByICClick(s); });
    mi_AggByMat = item("mi_AggByMat", "تفكيك عمليات برحسب كالا", [this](TObject* s) { mi_AggByMatClick(s); });
    mi_AggByBatch = item("mi_AggByBatch", "تفكيك عمليات برحسب بچ", [this](TObject* s) { mi_AggByBatchClick(s); });
    mi_AggByDate =
        item("mi_AggByDate", "خلاصه عمليات (در محدودههاي زماني)", [this](TObject* s) { mi_AggByDateClick(s); });
    mi_ViewSep1 = item("mi_ViewSep1", "-", nullptr);
    mi_MatChildren = item("mi_MatChildren", "گزارش زيرگروه كالا", [this](TObject* s) { mi_MatChildrenClick(s); });
    mi_ICChildren = item("mi_ICChildren", "گزارش زيرگروه مركز", [this](TObject* s) { mi_ICChildrenClick(s); });
  }
  // A design instance has the buttons and the menu by now but stops here: nothing is adapted to
  // the kind and created_ stays false, so ApplyParams does nothing for it.
  if (DesignInstance)
    return;
  // A batch has no children, so both items below are hidden for it and the separator would stand
  // alone at the end of the menu.
  mi_ViewSep1->SetVisible(Kind() != ibkBatch);
  mi_MatChildren->SetVisible(Kind() == ibkMat || Kind() == ibkMatSet);
  mi_ICChildren->SetVisible(Kind() == ibkCenter);
  if (btn_View) {
    btn_View->SetStyle(tbsDropDown);
    btn_View->SetDropdownMenu(ViewMenu);
    btn_View->SetHint(QStringLiteral("ريزعمليات سطر تحت مكان نما (Enter)"));
    btn_View->SetVisible(true);
    btn_View->OnClick = [this](TObject* s) { btn_ViewClick(s); };
  }
  if (btn_Refresh)
    btn_Refresh->OnClick = [this](TObject* s) { btn_RefreshClick(s); };
  if (btn_Print)
    btn_Print->OnClick = [this](TObject* s) { btn_PrintClick(s); };
  if (TZfdDBGrid* grid = GetMstGrid()) {
    grid->OnDblClick = [this](TObject* s) { btn_ViewClick(s); };
    // Several rows can be marked, which MarkedRowCount reports to the user fee editor.
    grid->SetOptions(grid->Options() | (1u << dgMultiSelect));
  }
  // The first real run: the form definition is loaded now.
  created_ = true;
  // Must follow the flag above, or the call would return at once.
  ApplyParams();
  if (!DesignInstance)
    SetCaption(DataDef ? DataDef->Desc() : QString());
}

void TInvBalCDSFrame::DynCDSAfterOpen(TDataSet* ds) {
  // The user's fees and prices stay on this screen.
  if (auto* cds = dynamic_cast<TClientDataSet*>(ds))
    cds->SetLogChanges(false);
  // Only the user's fee and price may be typed; every other column is a computed result and is
  // locked. The fields are set anew on every opening.
  if (ds)
    for (int i = 0; i < ds->Fields().Count(); ++i) {
      TField* f = ds->Fields()[i];
      const QString n = f->FieldName;
      f->ReadOnly = n != QLatin1String("bal_UserFee") && n != QLatin1String("bal_UserPrice");
    }
  // Freshly opened rows hold no entries of the user, so there is nothing left to ask about.
  UserPricesEdited = false;
  if (btn_UserFeeMultiEdit)
    btn_UserFeeMultiEdit->SetVisible(ds && ds->FindField(QStringLiteral("bal_UserFee")));
}

// Only the two user columns are open for typing, so any posted row is taken as a change of the
// user's figures. The flag stays set until the next opening.
void TInvBalCDSFrame::DynCDSAfterPost(TDataSet*) { UserPricesEdited = true; }

void TInvBalCDSFrame::DynCDSBeforeInsert(TDataSet* DataSet) {
  TReportCDSFrame::DynCDSBeforeInsert(DataSet);
  // A balance has no rows of the user's.
  Abort();
}

// True means go on. Without edits no question is asked, and any answer other than Yes keeps the
// screen as it is.
bool TInvBalCDSFrame::confirmLosingUserPrices() {
  if (!UserPricesEdited)
    return true;
  return ShowMessageDlg(QString::fromUtf8(SInvBalLoseUserPrices), mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) ==
         mrYes;
}

// The question comes first because reloading the rows discards the typed figures. The parameters
// are applied before the reload so that it runs with the current conditions.
void TInvBalCDSFrame::btn_RefreshClick(TObject*) {
  if (!confirmLosingUserPrices())
    return;
  ApplyParams();
  RefreshData(false);
}

void TInvBalCDSFrame::ChangeParams() {
  if (!confirmLosingUserPrices())
    return;
  TReportCDSFrame::ChangeParams();
}

// Fills the given filter with the report's line conditions. If the balance is split by unit, the
// unit of the current row is added, so that the detail covers the same lines as the row.
void TInvBalCDSFrame::lineFilterOfRow(TFilterDef* into) {
  TInvBalRepParams& p = GetParams();
  into->Assign(p.TransFilter);
  if (!p.BalParams.GroupByUnit)
    return;
  auto* c = into->Conds()->Add();
  c->Kind = fkAccurate;
  c->CondExists = true;
  c->CondOp = coAnd;
  c->FieldName = QStringLiteral("itr_MatUnitCode");
  c->InfFieldDesc = ibfLineCaption(c->FieldName);
  TField* f = DynCDS && DynCDS->Active() ? DynCDS->FindField(QStringLiteral("bal_UnitCode")) : nullptr;
  // A row without a unit needs the IS NULL operator, because in SQL a comparison with null matches
  // nothing. A unit code of 7 gives an equality with 7 and the text "7".
  const bool none = !f || f->IsNull();
  c->Operator = none ? foIsNull : foEQ;
  c->CondInt = none ? 0 : f->AsInteger();
  c->InfStr = none ? QString() : QString::number(c->CondInt);
}

// Opens the transactions of the current row. aggKind uses the AggKind numbering: 0 single lines, 1
// by centre, 2 by goods, 3 by batch, 4 by date. Without a current row the key is 0 and nothing
// opens.
void TInvBalCDSFrame::DrillDown(int aggKind) {
  TInvBalRepParams& p = GetParams();
  TFilterDef* filter = Create<TFilterDef>(nullptr);
  // Frees the filter on every way out, including an exception from an opener. The filter and trans
  // end with this call, so an opened report must not keep pointers to them.
  struct FreeFilter {
    TFilterDef* f;
    ~FreeFilter() { f->Free(); }
  } freeFilter{filter};
  lineFilterOfRow(filter);
  TInvAggedTransParams trans;
  trans.Assign(p.BalParams);
  // Set after Assign so that the copied parameters cannot undo it.
  trans.PrePeriod = true;
  switch (Kind()) {
    case ibkMat:
    case ibkMatSet:
      if (const int key = GetCurrentMatKey(); key > 0)
        OpenMatTransReport(key, aggKind, 0, true, Floating, filter, &trans);
      break;
    case ibkCenter:
      if (const int key = GetCurrentICKey(); key > 0)
        OpenICTransReport(key, aggKind, 0, true, Floating, filter, &trans);
      break;
    default:
      if (const int key = ibfCurrentInt(DynCDS.get(), "ib_Key"); key > 0)
        OpenBatchTransReport(key, aggKind, true, Floating, filter, &trans);
      break;
  }
}

void TInvBalCDSFrame::btn_ViewClick(TObject*) { DrillDown(0); }
void TInvBalCDSFrame::mi_AggByICClick(TObject*) { DrillDown(1); }
void TInvBalCDSFrame::mi_AggByMatClick(TObject*) { DrillDown(2); }
void TInvBalCDSFrame::mi_AggByBatchClick(TObject*) { DrillDown(3); }
void TInvBalCDSFrame::mi_AggByDateClick(TObject*) { DrillDown(4); }

// Opens the same balance one level down, limited to the current row. Returns null for batches or
// without a row code, and raises a message if the row has no children. A goods set opens a plain
// goods report.
TInvBalCDSFrame* TInvBalCDSFrame::OpenChildren() {
  const bool centres = Kind() == ibkCenter;
  if (Kind() == ibkBatch)
    return nullptr;
  TDataSet* ds = DynCDS.get();
  const QString code = ibfCurrentText(ds, centres ? "ic_Code" : "mat_Code");
  if (code.isEmpty())
    return nullptr;
  if (ibfCurrentInt(ds, centres ? "ic_CDC" : "mat_CDC") == 0)
    throw Exception(QString::fromUtf8(centres ? SInvBalNoICChildren : SInvBalNoMatChildren));
  const int level = ibfCurrentInt(ds, centres ? "ic_Level" : "mat_Level");
  auto* f = Create<TInvBalCDSFrame>(centres ? ibkCenter : ibkMat);
  try {
    TInvBalRepParams& p = f->GetParams();
    p.Assign(GetParams());
    TInvBalParams& b = p.BalParams;
    if (centres) {
      // A row at level 2 with code 12 gives a report of level 3 with prefix 12. The parent's own
      // code range and pattern are cleared, since they were meant for its level and could shut out
      // the children.
      b.ICLevelMode = 1;
      b.ICLevel = level + 1;
      b.ICIPL = false;
      b.ICStCode.clear();
      b.ICEndCode.clear();
      b.ICCodePat.clear();
      b.ICCodePrefix = code;
    } else {
      b.MatLevelMode = 1;
      b.MatLevel = level + 1;
      b.MatIPL = false;
      b.MatStCode.clear();
      b.MatEndCode.clear();
      b.MatCodePat.clear();
      b.MatCodePrefix = code;
    }
    // Replaces the copied line filter with one that also carries the row's unit.
    lineFilterOfRow(p.TransFilter);
    // The form goes along, but not from the goods-set kind's own.
    if (Kind() != ibkMatSet)
      p.ZfdNum = GetParams().ZfdNum;
    f->RunReport(false, Floating);
  } catch (...) {
    // The new frame is freed if the report cannot run, and the error goes on to the caller.
    f->Free();
    throw;
  }
  return f;
}

void TInvBalCDSFrame::mi_MatChildrenClick(TObject*) {
  if (Kind() == ibkMat || Kind() == ibkMatSet)
    OpenChildren();
}

void TInvBalCDSFrame::mi_ICChildrenClick(TObject*) {
  if (Kind() == ibkCenter)
    OpenChildren();
}

int TInvBalCDSFrame::MarkedRowCount() {
  TZfdDBGrid* grid = GetMstGrid();
  return grid ? grid->SelectedRows()->Count() : 0;
}

void TInvBalCDSFrame::btn_UserFeeMultiEditClick(TObject*) {
  if (DynCDS && DynCDS->Active())
    TInvBalUserFeeEditor(this, MarkedRowCount()).Execute();
}

void TInvBalCDSFrame::btn_ChartClick(TObject*) {
  ShowTwoDimChartDlg<TInvBalTwoDimChartDlg>(DynCDS.get(), Floating, this, false,
                                            GetParams().BalParams.GetChartSubtitle(), Caption());
}

// Gives 0 for kinds whose rows are not goods, so callers need not check the kind themselves.
int TInvBalCDSFrame::GetCurrentMatKey() {
  return Kind() == ibkMat || Kind() == ibkMatSet ? ibfCurrentInt(DynCDS.get(), "mat_Key") : 0;
}

int TInvBalCDSFrame::GetCurrentICKey() { return Kind() == ibkCenter ? ibfCurrentInt(DynCDS.get(), "ic_Key") : 0; }

// Answers requests from other parts of the program about the current row. The key messages return
// the key, or 0 if there is none. The report messages return 1 after opening a report; the result
// is set to 0 beforehand, so it stays 0 when no key is found or opening fails.
void TInvBalCDSFrame::WndProc(TMessage& message) {
  TInvBalRepParams& p = GetParams();
  switch (message.Msg) {
    case fmMatTrans:
    case fmMatDateLedger: {
      message.Result = 0;
      const int key = GetCurrentMatKey();
      if (key >= 1) {
        TInvAggedTransParams t;
        t.Assign(p.BalParams);
        t.PrePeriod = true;
        // The plain message asks for single lines (0), the ledger message for totals by date (4).
        OpenMatTransReport(key, message.Msg == fmMatTrans ? 0 : 4, 0, true, Floating, p.TransFilter, &t);
        message.Result = 1;
      }
      return;
    }
    case fmMatKey: message.Result = GetCurrentMatKey(); return;
    case fmICTrans:
    case fmICDateLedger: {
      message.Result = 0;
      const int key = GetCurrentICKey();
      if (key >= 1) {
        TInvAggedTransParams t;
        t.Assign(p.BalParams);
        t.PrePeriod = true;
        OpenICTransReport(key, message.Msg == fmICTrans ? 0 : 4, 0, true, Floating, p.TransFilter, &t);
        message.Result = 1;
      }
      return;
    }
    case fmICKey: message.Result = GetCurrentICKey(); return;
    default: TReportCDSFrame::WndProc(message);
  }
}

// Setting key to 0 marks the keystroke as used, so it must happen before each command. Code 13 is
// Enter; with Shift or Alt alone it goes on to the base class.
void TInvBalCDSFrame::FrameKeyDown(quint16& key, TShiftState shift) {
  if (DesignInstance) {
    TReportCDSFrame::FrameKeyDown(key, shift);
    return;
  }
  const bool ctrl = shift & (1u << ssCtrl);
  if (key == 13 && ctrl) {
    key = 0;
    // For batches this reaches the goods handler, which checks the kind and does nothing, but the
    // key is still consumed.
    if (Kind() == ibkCenter)
      mi_ICChildrenClick(mi_ICChildren);
    else
      mi_MatChildrenClick(mi_MatChildren);
    return;
  }
  if (key == 13 && ibfNoModifier(shift)) {
    key = 0;
    btn_ViewClick(btn_View);
    return;
  }
  if (key == kIbfF9 && ctrl) {
    key = 0;
    btn_ChartClick(btn_Chart);
    return;
  }
  TReportCDSFrame::FrameKeyDown(key, shift);
}

// With the user's prices the template receives the open dataset itself, since those figures exist
// nowhere else; otherwise it gets null.
TPrnTemplate* TInvBalCDSFrame::CreatePrnTemplate() {
  return Create<TInvBalPrnTmpl>(nullptr, PrintWithUserPrices ? static_cast<TDataSet*>(DynCDS.get()) : nullptr, Kind());
}

void TInvBalCDSFrame::PreparePrnTemplate(TPrnTemplate* tmpl) {
  // The template receives a copy of the conditions, so its parameters can change without touching
  // the screen's.
  if (auto* t = dynamic_cast<TInvBalPrnTmpl*>(tmpl); t && t->Params)
    t->Params->Assign(GetParams());
}

// With the screen's user prices the rows are the screen's: the plain
// dialog, without the report's pages.
TZpdPrintDlg* TInvBalCDSFrame::CreatePrnDlg() {
  if (PrintWithUserPrices)
    return Create<TZpdPrintDlg>(nullptr);
  return Create<TInvBalPrnDlg>(nullptr);
}

void TInvBalCDSFrame::btn_PrintClick(TObject* Sender) {
  PrintWithUserPrices = false;
  // The question is worth asking only if something was edited and the price column is there. Yes
  // prints the screen's rows, No prints without the user's prices, and Cancel stops with the flag
  // still false.
  if (UserPricesEdited && DynCDS && DynCDS->FindField(QStringLiteral("bal_UserPrice"))) {
    const int answer = ShowMessageDlg(QString::fromUtf8(SInvBalAskUserPrices), mtConfirmation,
                                      MsgBtn(mbYes) | MsgBtn(mbNo) | MsgBtn(mbCancel));
    if (answer == mrCancel)
      return;
    PrintWithUserPrices = answer == mrYes;
  }
  // The flag has to hold while the base step runs, because CreatePrnDlg and CreatePrnTemplate read
  // it. The guard clears it afterwards even if printing raises an exception.
  struct Reset {
    bool& flag;
    ~Reset() { flag = false; }
  } reset{PrintWithUserPrices};
  TReportCDSFrame::btn_PrintClick(Sender);
}

void TInvBalCDSFrame::GetInvBalVData(int contentId, QVariant& value) { GetParams().GetPrintVarValue(contentId, value); }

// ---- openers ----

TInvBalCDSFrame* OpenInvBalReport(int kind) {
  // An unknown kind is turned away before it is used to work out a right or an array position.
  if (kind < ibkMat || kind > ibkBatch)
    return nullptr;
  // Each kind has its own right, numbered upwards from the base. It is checked before the frame is
  // created, so a refusal leaves nothing to free.
  ibfApp().RequireRight(FacInvBalBase + kind);
  auto* f = Create<TInvBalCDSFrame>(kind);
  try {
    f->RunReport(true, false);
  } catch (...) {
    f->Free();
    throw;
  }
  return f;
}

void RegisterInvBalFormKinds() {
  for (int index = 448; index <= 455; ++index) {
    // Both form ranges lead to the same kinds: 450 and 454 give 2. The lambdas capture kind by
    // value because they are called long after the loop has ended.
    const int kind = (index - 448) % 4;
    TDefKindRow row;
    row.DataDef = [kind] { return TInvBalRepParams::DataDefOfKind(kind); };
    row.FrameClass.Class = &TInvBalCDSFrame::StaticClassInfo();
    row.FrameClass.Construct = [kind]() -> TBaseCDSFrame* { return new TInvBalCDSFrame(kind); };
    TDefKindHandlers::Register(TDefDispatcher::FormDefs, index, std::move(row));
  }
}

// Commands are found by these names. Goods and centres have both a menu and a button name, and
// each pair opens the same report.
void RegisterInvBalReports() {
  RegisterMainCommand(QStringLiteral("mi_MatBal"), [] { OpenInvBalReport(ibkMat); });
  RegisterMainCommand(QStringLiteral("btn_MatBal"), [] { OpenInvBalReport(ibkMat); });
  RegisterMainCommand(QStringLiteral("mi_MatSetBal"), [] { OpenInvBalReport(ibkMatSet); });
  RegisterMainCommand(QStringLiteral("mi_CenterBal"), [] { OpenInvBalReport(ibkCenter); });
  RegisterMainCommand(QStringLiteral("btn_ICBal"), [] { OpenInvBalReport(ibkCenter); });
  RegisterMainCommand(QStringLiteral("mi_BatchBal"), [] { OpenInvBalReport(ibkBatch); });
}
