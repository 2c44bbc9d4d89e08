/*
 * Runs a request balance on screen and leads from its rows to further reports. The parameters
 * object held by the frame is the shared state: the dialog fills it, ApplyParams turns it into the
 * clauses of MainDSD, and the row filter, child reports and print template read it. DoCreate
 * builds the buttons and menu, then sets created_, and until then ApplyParams does nothing. From a
 * row, btn_ViewClick opens the request lines through LineFilterOfRow, while OpenChildren starts a
 * second frame of the same class with a narrowed copy of the parameters.
 */
#include "inventory/reports/ui/InvPreBalCDSFrame.h"

#include "client/Settings.h"
#include "client/ui/AccCltApp.h"
#include "controls/ZfdDBGrid.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "inventory/base/ui/InvCommonDD_DM.h"
#include "inventory/base/ui/InvParams_p.h"
#include "inventory/reports/ui/ICTransReport.h"
#include "inventory/reports/ui/InvBalCDSFrame.h"
#include "inventory/reports/ui/InvPreBalDlg.h"
#include "inventory/reports/ui/InvPreBalPrnTmpl.h"
#include "inventory/reports/ui/MatTransReport.h"
#include "inventory/requests/ui/InvPreTransListCDSFrame.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Menus.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/ChartDlgs.h"
#include "ui/framework/FilterDef.h"
#include "ui/framework/SortDef.h"
#include "ui/main/DefKinds.h"
#include "ui/main/MainCommands.h"
#include "ui/main/MainForm.h"

VIVUR_DEFINE_CLASS(TInvPreBalCDSFrame, TReportCDSFrame, nullptr, [](TClassBuilder<TInvPreBalCDSFrame>& b) {
  using F = TInvPreBalCDSFrame;
  b.Method("btn_ViewClick", &F::btn_ViewClick);
  b.Method("mi_MatChildrenClick", &F::mi_MatChildrenClick);
  b.Method("mi_ICChildrenClick", &F::mi_ICChildrenClick);
  b.Method("btn_ChartClick", &F::btn_ChartClick);
  b.Method("DynCDSAfterOpen", &F::DynCDSAfterOpen);
})

namespace {

constexpr unsigned kIpfF9 = 0x78;

// A missing application object becomes an exception here, so callers can use the reference without
// a null test.
TAccCltApp& ipfApp() {
  TAccCltApp* a = AccCltApp();
  if (!a)
    throw Exception(QStringLiteral("Sys Error: the request balance needs the application object"));
  return *a;
}

// The shift state is a bit set. The mask picks out the three modifier keys, and other bits in it
// do not count.
bool ipfNoModifier(TShiftState shift) { return !(shift & ((1u << ssCtrl) | (1u << ssShift) | (1u << ssAlt))); }

// Null covers no dataset, a closed or empty one, and a field the dataset lacks. The two readers
// below treat these cases alike.
TField* ipfCurrent(TDataSet* ds, const char* name) {
  if (!ds || !ds->Active() || ds->IsEmpty())
    return nullptr;
  return ds->FindField(QString::fromLatin1(name));
}

// A missing field and a null both come back as 0, so callers must read 0 as "no key" or "no
// children", not as a stored value.
int ipfCurrentInt(TDataSet* ds, const char* name) {
  const TField* f = ipfCurrent(ds, name);
  return f && !f->IsNull() ? f->AsInteger() : 0;
}

QString ipfCurrentText(TDataSet* ds, const char* name) {
  const TField* f = ipfCurrent(ds, name);
  return f && !f->IsNull() ? f->AsString() : QString();
}

// The field's caption in the request-line definition.
QString ipfLineCaption(const QString& field) {
  // Falls back to the field's own name when the definition lacks the field or gives it no
  // description, so a condition is not left without a caption.
  const TDDField* f = RequireInvCommonDD().dsd_InvPreTransesComplete->FindField(field);
  return f && !f->Desc.isEmpty() ? f->Desc : field;
}

// The condition is joined by AND to those already in the filter and stays in that filter's list.
// The caller still has to set the operator and the value.
TFilterCond* ipfAddCond(TFilterDef* into, const char* field) {
  auto* c = into->Conds()->Add();
  c->Kind = fkAccurate;
  c->CondOp = coAnd;
  c->FieldName = QString::fromLatin1(field);
  c->InfFieldDesc = ipfLineCaption(c->FieldName);
  return c;
}

// What the commands read of a row, whatever the form shows.
void ipfUseKeyFields(TDataSetDef* dsd) {
  for (const char* f :
       {"mat_Key", "mat_Code", "mat_CDC", "mat_Level", "ic_Key", "ic_Code", "ic_CDC", "ic_Level", "bip_UnitCode"}) {
    QString name = QString::fromLatin1(f);
    // One list serves goods and centres alike: names that the definition of the kind lacks are
    // skipped.
    if (dsd && dsd->FindField(name))
      dsd->UseField(name, nullptr, QString());
  }
}

// The inventory-line parameters of a transaction report opened from a
// request balance: its fiscal year and department, no history part.
void ipfTransParamsOf(const TInvPreBalParams& p, TInvAggedTransParams& t) {
  t.SingleFY = p.SingleFY;
  t.FYDate = p.FYDate;
  t.AllDepts = p.AllDepts;
  t.Dept = p.Dept;
  t.PrePeriod = false;
}

}  // namespace

// ---- TInvPreBalRepParams ----

TInvPreBalRepParams::TInvPreBalRepParams(int kind)
    : TReportParams(DataDefOfKind(kind), FormIndexOfKind(kind), 3, true, nullptr), Kind(kind), BalParams(kind) {
  // Owns the three filters and the sort definition, so freeing it in the destructor frees them
  // too.
  holder_ = Create<TComponent>(nullptr);
  BalFilter = Create<TFilterDef>(holder_);
  BalFilter->Kind = InvPreBalRowsFilterGroup;
  AggFilter = Create<TFilterDef>(holder_);
  AggFilter->Kind = InvPreBalTotalsFilterGroup;
  // This filter tests totals, so its text goes to the HAVING clause, while BalFilter goes to
  // WHERE.
  AggFilter->Aggregate = true;
  TransFilter = Create<TFilterDef>(holder_);
  TransFilter->Kind = InvPreBalLinesFilterGroup;
  SortDef = Create<TSortDef>(holder_);
  if (TAccCltApp* a = AccCltApp())
    ZfdNum = a->GetSettings()->GetFormDefNum(FormIndex);
}

TInvPreBalRepParams::~TInvPreBalRepParams() { holder_->Free(); }

TDataDef* TInvPreBalRepParams::DataDefOfKind(int kind) { return RequireInvBalDD().PreReportOfKind(kind); }

// Copies contents into the existing objects, not pointers, so both sides keep their own filters.
// Kind and ZfdNum are not copied here; OpenChildren decides on the form number itself.
void TInvPreBalRepParams::Assign(const TInvPreBalRepParams& source) {
  BalFilter->Assign(source.BalFilter);
  AggFilter->Assign(source.AggFilter);
  TransFilter->Assign(source.TransFilter);
  SortDef->Assign(source.SortDef);
  BalParams.Assign(source.BalParams);
}

void TInvPreBalRepParams::ApplyToDataSet(TDataSetDef* dsd, bool mergeOrder) {
  if (!dsd)
    return;
  // The line conditions go into the query over the request lines and decide which lines count. The
  // other two filters work on the rows and totals that come out of it.
  BalParams.BuildPreBalanceQuery(dsd, TransFilter);
  QString where = BalFilter->AsWhereStr(dsd, false);
  // Changes the text in place, so it has to run before the text is stored as the where clause.
  BalParams.BuildMasterWhere(where);
  dsd->WhereClause = where;
  dsd->HavingClause = AggFilter->AsWhereStr(dsd, false);
  // The last sort field by kind: goods code for 0, order within the set for 1, centre code for 2.
  // A kind outside that range uses the first.
  static const char* const keys[] = {"mat_Code", "msl_Order", "ic_Code"};
  QString order = SortDef->AsOrderStr(dsd, false, true);
  AddOrderByField(order, QLatin1String(keys[Kind >= 0 && Kind <= 2 ? Kind : 0]), false);
  // The definition's own order leads and the report's fields follow as lesser keys. With "grp" in
  // the definition and "mat_Name DESC,mat_Code" from the report, the loop adds mat_Name descending
  // and then mat_Code ascending. Items must not contain commas themselves, because the text is
  // split at commas.
  if (mergeOrder && !dsd->OrderByClause.trimmed().isEmpty()) {
    QString merged = dsd->OrderByClause;
    for (const QString& item : order.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
      QString field = item.trimmed();
      const bool desc = field.endsWith(QLatin1String(" DESC"), Qt::CaseInsensitive);
      // The direction travels as a separate flag, so the five characters of " DESC" are cut from
      // the name.
      if (desc)
        field.chop(5);
      AddOrderByField(merged, field.trimmed(), desc);
    }
    order = merged;
  }
  dsd->OrderByClause = order;
  BuildCaptions(dsd);
}

// The captions are stored, so GetPrintVarValue gives the texts of the last build and does not
// follow later changes to the filters.
void TInvPreBalRepParams::BuildCaptions(TDataSetDef* dsd) {
  BalParams.BuildCaptions(true);
  BalFilterCaption = BalFilter->AsCaptionStr();
  TransFilterCaption = TransFilter->AsCaptionStr();
  SortCaption = SortDef->AsCaptionStr(dsd);
}

// The request parameters answer first. Ids 400 to 402 then overwrite the value, and for other ids
// their answer stands.
void TInvPreBalRepParams::GetPrintVarValue(int id, QVariant& value) const {
  BalParams.GetPrintVarValue(id, value);
  switch (id) {
    case 400: value = BalFilterCaption; break;
    case 401: value = TransFilterCaption; break;
    case 402: value = SortCaption; break;
    default: break;
  }
}

// The ids must match those in GetPrintVarValue. A goods-set report gets no variable 400, in line
// with the dialog, which hides the row filter page for that kind.
void TInvPreBalRepParams::DeclarePrintVars(TDataDef* dd, int kind) {
  if (!dd)
    return;
  if (kind == ipbkMat)
    InvParamsDeclareVars(dd, {{400, "شرايط كالاها"}});
  else if (kind == ipbkCenter)
    InvParamsDeclareVars(dd, {{400, "شرايط مراكز"}});
  InvParamsDeclareVars(dd, {{401, "شرايط رخدادها"}, {402, "ترتيب سطرهاي گزارش"}});
}

// ---- TInvPreBalCDSFrame ----

TInvPreBalCDSFrame::TInvPreBalCDSFrame(int kind) : TReportCDSFrame(std::make_unique<TInvPreBalRepParams>(kind)) {}

TInvPreBalCDSFrame::~TInvPreBalCDSFrame() = default;

void TInvPreBalCDSFrame::AfterConstruction() {
  TReportCDSFrame::AfterConstruction();
  // The goods-set kind searches by goods name as well; centres alone differ.
  MstSearchField = Kind() == ipbkCenter ? QStringLiteral("ic_Name") : QStringLiteral("mat_Name");
  if (DesignInstance)
    return;
  DynCDS->AfterOpen = [this](TDataSet* ds) { DynCDSAfterOpen(ds); };
}

TReportDlg* TInvPreBalCDSFrame::CreateReportDlg() { return Create<TInvPreBalDlg>(nullptr); }

// The hook keeps a reference to BalParams, so it sees later changes made by the dialog without
// being set again. The parameters must therefore live as long as MainDSD can call it.
void TInvPreBalCDSFrame::hookUseField() {
  if (!MainDSD)
    return;
  TInvPreBalParams& p = GetParams().BalParams;
  MainDSD->OnUseField = [&p](QString& name, QString& sql, const TDDField*, TDataSetDef*, TObject*, const QString& xml,
                             bool& changed) { p.UseField(name, sql, xml, changed); };
}

void TInvPreBalCDSFrame::ApplyParams() {
  // Before the creation step the form has not said which columns it shows.
  if (!created_ || !MainDSD)
    return;
  // The hook comes before the key fields are marked as used, because the parameters can change a
  // field's name and SQL at that moment.
  hookUseField();
  ipfUseKeyFields(MainDSD);
  GetParams().ApplyToDataSet(MainDSD, false);
  // An open dataset means a rerun: the fields were set up under the earlier parameters, so the
  // period fields get their SQL again.
  if (DynCDS->Active())
    GetParams().BalParams.RefreshPeriodFieldSQL(MainDSD);
  DynCDS->MarkXMLStale();
}

void TInvPreBalCDSFrame::DoCreate() {
  // Hooked ahead of the base step, so that fields taken into use while the form loads also pass
  // through the parameters.
  if (!DesignInstance)
    hookUseField();
  TReportCDSFrame::DoCreate();
  // A form may lack some of these buttons, hence the null test.
  for (TToolButton* b : {btn_First, btn_Prev, btn_Next, btn_Last, btn_Jump, btn_Insert, btn_Delete, btn_ClearField,
                         btn_EditByDlg, btn_ApplyUpdates, btn_CancelUpdates, btn_SaveAndNew, btn_GridEdit})
    if (b)
      b->SetVisible(false);
  // The null test keeps a button that already exists from being made twice; the menu below is
  // guarded in the same way.
  if (tb_Master && !btn_Chart) {
    btn_Chart = Create<TToolButton>(this);
    btn_Chart->SetName(QStringLiteral("btn_Chart"));
    btn_Chart->SetParent(tb_Master);
    btn_Chart->SetHint(QStringLiteral("رسم نمودار (Ctrl+F9)"));
    btn_Chart->OnClick = [this](TObject* s) { btn_ChartClick(s); };
  }
  if (!ViewMenu) {
    ViewMenu = Create<TPopupMenu>(this);
    ViewMenu->SetName(QStringLiteral("ViewMenu"));
    auto item = [this](const char* name, const char* caption, std::function<void(TObject*)> click) {
      auto* mi = Create<TMenuItem>(this);
      mi->SetName(QString::fromLatin1(name));
      mi->SetCaption(QString::fromUtf8(caption));
      mi->OnClick = std::move(click);
      ViewMenu->Items()->Add(mi);
      return mi;
    };
    mi_NoAgged = item("mi_NoAgged", "ريز عمليات سطر تحت مكان نما", [this](TObject* s) { btn_ViewClick(s); });
    mi_MatChildren = item("mi_MatChildren", "گزارش زيرگروه كالا", [this](TObject* s) { mi_MatChildrenClick(s); });
    mi_ICChildren = item("mi_ICChildren", "گزارش زيرگروه مركز", [this](TObject* s) { mi_ICChildrenClick(s); });
  }
  if (DesignInstance)
    return;
  // A goods-set report offers the goods item too, and OpenChildren then continues as a plain goods
  // report.
  mi_MatChildren->SetVisible(Kind() != ipbkCenter);
  mi_ICChildren->SetVisible(Kind() == ipbkCenter);
  if (btn_View) {
    btn_View->SetStyle(tbsDropDown);
    btn_View->SetDropdownMenu(ViewMenu);
    btn_View->SetHint(QStringLiteral("ريزعمليات سطر تحت مكان نما (Enter)"));
    btn_View->SetVisible(true);
    btn_View->OnClick = [this](TObject* s) { btn_ViewClick(s); };
  }
  // A double click does the same as Enter and the view button. The options are a bit set, so
  // multiple selection is added with OR to keep the others.
  if (TZfdDBGrid* grid = GetMstGrid()) {
    grid->OnDblClick = [this](TObject* s) { btn_ViewClick(s); };
    grid->SetOptions(grid->Options() | (1u << dgMultiSelect));
  }
  // The first real run: the form definition is loaded now.
  created_ = true;
  // Has to follow created_ = true, since ApplyParams returns at once while the flag is false.
  ApplyParams();
  SetCaption(DataDef ? DataDef->Desc() : QString());
}

// The read-only flag sits on the field objects, which are there once the dataset is open, so it is
// set after opening. With the change log off, the client dataset keeps no record of changes to its
// rows.
void TInvPreBalCDSFrame::DynCDSAfterOpen(TDataSet* ds) {
  if (auto* cds = dynamic_cast<TClientDataSet*>(ds))
    cds->SetLogChanges(false);
  if (ds)
    for (int i = 0; i < ds->Fields().Count(); ++i)
      ds->Fields()[i]->ReadOnly = true;
}

// Abort raises a silent exception, so the insert is cancelled without a message to the user.
void TInvPreBalCDSFrame::DynCDSBeforeInsert(TDataSet* DataSet) {
  TReportCDSFrame::DynCDSBeforeInsert(DataSet);
  // The report has no rows of the user's.
  Abort();
}

// Limits the lines to the unit of the current row; otherwise lines measured in other units would
// be listed with it. Unit code 3 gives "equals 3", and a null unit, or no current row, gives "is
// null".
void TInvPreBalCDSFrame::addUnitCond(TFilterDef* into) {
  TFilterCond* c = ipfAddCond(into, "iptr_MatUnitCode");
  const TField* f = ipfCurrent(DynCDS.get(), "bip_UnitCode");
  const bool none = !f || f->IsNull();
  c->Operator = none ? foIsNull : foEQ;
  c->CondInt = none ? 0 : f->AsInteger();
  c->InfStr = none ? QString() : QString::number(c->CondInt);
}

void TInvPreBalCDSFrame::LineFilterOfRow(TFilterDef* into) {
  // Assign replaces what the filter held, so it must come before the row's own conditions are
  // added.
  into->Assign(GetParams().TransFilter);
  addUnitCond(into);
  const bool centres = Kind() == ipbkCenter;
  TFilterCond* c = ipfAddCond(into, centres ? "iptr_InvCenterCode" : "iptr_MatCode");
  const QString code = ipfCurrentText(DynCDS.get(), centres ? "ic_Code" : "mat_Code");
  if (code.isEmpty()) {
    // The row of the lines without a centre.
    c->Operator = foIsNull;
    return;
  }
  // The code's lines and those under it; "_" and "%" of the code match
  // only themselves.
  c->Operator = foStartsWith;
  // For code 12 the condition takes lines coded 12 and 1201 alike and is shown to the user as 12*.
  // A group row thus lists the lines of the codes under it.
  c->CondStr = code;
  c->InfStr = code + QLatin1Char('*');
}

void TInvPreBalCDSFrame::btn_ViewClick(TObject*) {
  if (!DynCDS || !DynCDS->Active() || DynCDS->IsEmpty())
    return;
  TFilterDef* filter = Create<TFilterDef>(nullptr);
  // The filter has no owner. This guard frees it at the end of the method, also when building the
  // filter or opening the list throws.
  struct FreeFilter {
    TFilterDef* f;
    ~FreeFilter() { f->Free(); }
  } freeFilter{filter};
  LineFilterOfRow(filter);
  ShowInvPreTransListFor(GetParams().BalParams, filter, 0, Floating);
}

// Returns null for a row without a code and throws when the row has nothing under it. Otherwise it
// returns a new frame whose report has been run.
TInvPreBalCDSFrame* TInvPreBalCDSFrame::OpenChildren() {
  const bool centres = Kind() == ipbkCenter;
  TDataSet* ds = DynCDS.get();
  const QString code = ipfCurrentText(ds, centres ? "ic_Code" : "mat_Code");
  if (code.isEmpty())
    return nullptr;
  if (ipfCurrentInt(ds, centres ? "ic_CDC" : "mat_CDC") == 0)
    throw Exception(QString::fromUtf8(centres ? SInvBalNoICChildren : SInvBalNoMatChildren));
  const int level = ipfCurrentInt(ds, centres ? "ic_Level" : "mat_Level");
  auto* f = Create<TInvPreBalCDSFrame>(centres ? ipbkCenter : ipbkMat);
  try {
    TInvPreBalRepParams& p = f->GetParams();
    p.Assign(GetParams());
    TInvPreBalParams& b = p.BalParams;
    if (centres) {
      // A row with code 12 on level 2 gives prefix 12 and level 3, the next level under it. The
      // parent's code range and pattern are cleared, because they could cut out some of these
      // children.
      b.ICLevelMode = 1;
      b.ICLevel = level + 1;
      b.ICIPL = false;
      b.ICStCode.clear();
      b.ICEndCode.clear();
      b.ICCodePat.clear();
      b.ICCodePrefix = code;
      // Lines without a centre belong under no centre code, so they are left out here.
      b.RightJoin = false;
    } else {
      // The same narrowing for goods: one level down, with the row's code as prefix.
      b.MatLevelMode = 1;
      b.MatLevel = level + 1;
      b.MatIPL = false;
      b.MatStCode.clear();
      b.MatEndCode.clear();
      b.MatCodePat.clear();
      b.MatCodePrefix = code;
    }
    // Works on the child's copy, so the parent's line filter is unchanged. It keeps the child to
    // the unit of the row it was opened from.
    addUnitCond(p.TransFilter);
    // A form belongs to one kind. From a goods set the child is a plain goods report, so it keeps
    // the form number its constructor read from the settings.
    if (Kind() != ipbkMatSet)
      p.ZfdNum = GetParams().ZfdNum;
    f->RunReport(false, Floating);
  } catch (...) {
    // The caller has not received the frame yet, so it is freed here before the error goes on.
    f->Free();
    throw;
  }
  return f;
}

void TInvPreBalCDSFrame::mi_MatChildrenClick(TObject*) {
  if (Kind() != ipbkCenter)
    OpenChildren();
}

void TInvPreBalCDSFrame::mi_ICChildrenClick(TObject*) {
  if (Kind() == ipbkCenter)
    OpenChildren();
}

void TInvPreBalCDSFrame::btn_ChartClick(TObject*) {
  // Amounts of different units cannot be drawn on one axis.
  if (!GetParams().BalParams.SingleUnit)
    throw Exception(QString::fromUtf8(SInvPreBalChartNeedsUnit));
  ShowTwoDimChartDlg<TInvPreBalTwoDimChartDlg>(DynCDS.get(), Floating, this, false,
                                               GetParams().BalParams.GetChartSubtitle(), Caption());
}

// Returns 0 in a centre report, without a current row and for a null key. WndProc opens a report
// for keys from 1 up.
int TInvPreBalCDSFrame::GetCurrentMatKey() { return Kind() != ipbkCenter ? ipfCurrentInt(DynCDS.get(), "mat_Key") : 0; }

int TInvPreBalCDSFrame::GetCurrentICKey() { return Kind() == ipbkCenter ? ipfCurrentInt(DynCDS.get(), "ic_Key") : 0; }

// The result tells the sender whether a report was opened, 1 or 0, or carries the key itself for
// the two key messages. A goods message sent to a centre report finds key 0, opens nothing and
// answers 0.
void TInvPreBalCDSFrame::WndProc(TMessage& message) {
  const TInvPreBalParams& p = GetParams().BalParams;
  switch (message.Msg) {
    case fmMatTrans:
    case fmMatDateLedger: {
      message.Result = 0;
      if (const int key = GetCurrentMatKey(); key >= 1) {
        TInvAggedTransParams t;
        // Hands the fiscal year and department of this balance to the opened report, so both cover
        // the same scope.
        ipfTransParamsOf(p, t);
        OpenMatTransReport(key, message.Msg == fmMatTrans ? 0 : 4, 0, false, Floating, nullptr, &t);
        message.Result = 1;
      }
      return;
    }
    case fmMatKey: message.Result = GetCurrentMatKey(); return;
    case fmICTrans:
    case fmICDateLedger: {
      message.Result = 0;
      if (const int key = GetCurrentICKey(); key >= 1) {
        TInvAggedTransParams t;
        ipfTransParamsOf(p, t);
        OpenICTransReport(key, message.Msg == fmICTrans ? 0 : 4, 0, false, Floating, nullptr, &t);
        message.Result = 1;
      }
      return;
    }
    case fmICKey: message.Result = GetCurrentICKey(); return;
    default: TReportCDSFrame::WndProc(message);
  }
}

// A handled key is set to 0 before its command runs, so it stays consumed even if the command
// throws. Shift+Enter and Alt+Enter match no case here and go to the base class, as does every key
// in a design instance.
void TInvPreBalCDSFrame::FrameKeyDown(quint16& key, TShiftState shift) {
  if (DesignInstance) {
    TReportCDSFrame::FrameKeyDown(key, shift);
    return;
  }
  const bool ctrl = shift & (1u << ssCtrl);
  if (key == 13 && ctrl) {
    key = 0;
    if (Kind() == ipbkCenter)
      mi_ICChildrenClick(mi_ICChildren);
    else
      mi_MatChildrenClick(mi_MatChildren);
    return;
  }
  if (key == 13 && ipfNoModifier(shift)) {
    key = 0;
    btn_ViewClick(btn_View);
    return;
  }
  if (key == kIpfF9 && ctrl) {
    key = 0;
    btn_ChartClick(btn_Chart);
    return;
  }
  TReportCDSFrame::FrameKeyDown(key, shift);
}

TPrnTemplate* TInvPreBalCDSFrame::CreatePrnTemplate() { return Create<TInvPreBalPrnTmpl>(nullptr, Kind()); }

// The template gets a copy, so conditions changed in the print dialog do not alter the report on
// screen.
void TInvPreBalCDSFrame::PreparePrnTemplate(TPrnTemplate* tmpl) {
  if (auto* t = dynamic_cast<TInvPreBalPrnTmpl*>(tmpl); t && t->Params)
    t->Params->Assign(GetParams());
}

TZpdPrintDlg* TInvPreBalCDSFrame::CreatePrnDlg() { return Create<TInvPreBalPrnDlg>(nullptr); }

void TInvPreBalCDSFrame::GetInvBalVData(int contentId, QVariant& value) {
  GetParams().GetPrintVarValue(contentId, value);
}

// ---- openers ----

TInvPreBalCDSFrame* OpenInvPreBalReport(int kind) {
  // Kinds outside the range end here, before the facility number is formed from the kind. For
  // centres that number is 847 + 2 = 849, and the right is required before a frame is created.
  if (kind < ipbkMat || kind > ipbkCenter)
    return nullptr;
  ipfApp().RequireRight(FacInvPreBalBase + kind);
  auto* f = Create<TInvPreBalCDSFrame>(kind);
  try {
    f->RunReport(true, false);
  } catch (...) {
    f->Free();
    throw;
  }
  return f;
}

void RegisterInvPreBalFormKinds() {
  for (int kind = ipbkMat; kind <= ipbkCenter; ++kind) {
    TDefKindRow row;
    // The kind is captured by value, because the lambdas are called after the loop variable is
    // gone.
    row.DataDef = [kind] { return TInvPreBalRepParams::DataDefOfKind(kind); };
    row.FrameClass.Class = &TInvPreBalCDSFrame::StaticClassInfo();
    row.FrameClass.Construct = [kind]() -> TBaseCDSFrame* { return new TInvPreBalCDSFrame(kind); };
    TDefKindHandlers::Register(TDefDispatcher::FormDefs, TInvPreBalRepParams::FormIndexOfKind(kind), std::move(row));
  }
}

// The user's right is checked when a command runs, inside OpenInvPreBalReport, not at
// registration.
void RegisterInvPreBalReports() {
  RegisterMainCommand(QStringLiteral("mi_MatPreBal"), [] { OpenInvPreBalReport(ipbkMat); });
  RegisterMainCommand(QStringLiteral("mi_MatSetPreBal"), [] { OpenInvPreBalReport(ipbkMatSet); });
  RegisterMainCommand(QStringLiteral("mi_ICPreBal"), [] { OpenInvPreBalReport(ipbkCenter); });
}
