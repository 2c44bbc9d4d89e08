/*
 * Shows the logs of past salary postings and back-pay runs, prints them, and starts the merging,
 * deleting and viewing of runs. One set of classes serves both kinds; what differs, such as
 * tables, column prefixes, rights and captions, comes from a TWLogsKind. The parameters object
 * turns months, departments, filter and order into a query in ApplyTo, for the list and for the
 * print alike. Commands work on the marked rows, or on the cursor's row when nothing is marked,
 * and get their keys from CollectSelectedLogKeys. Other screens are reached through the WLogsLinks
 * hooks, which must be set before a list is created because DoCreate decides then which commands
 * to show.
 */
#include "payroll/logs/ui/WLogsCDSFrames.h"

#include "client/BaseSettings.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/MessageDlg.h"
#include "controls/ZfdDBGrid.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "payroll/definitions/ui/WDeptOUParamsFrame.h"
#include "payroll/logs/ui/WEditLogDescDlg.h"
#include "payroll/logs/ui/WLogsLinks.h"
#include "payroll/runtime/ui/WCltCPUEnv.h"
#include "payroll/runtime/ui/WCltFieldMngrs.h"
#include "payroll/screens/ui/WKeyList.h"
#include "payroll/screens/ui/WLogMngrs.h"
#include "payroll/screens/ui/WMonthFrame.h"
#include "payroll/screens/ui/WageVQParams.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ActnList.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/CodeListFrames.h"
#include "ui/framework/DialogBuild.h"
#include "ui/framework/FilterCDSFrame.h"
#include "ui/framework/FilterDef.h"
#include "ui/framework/ParentForm.h"
#include "ui/framework/SortDef.h"
#include "ui/framework/SortOrderFrame.h"

#include <QSet>
#include <algorithm>

// Q_INIT_RESOURCE must not be used inside a namespace, so this stays a static function at file
// level.
static void initWLogsFormResources() { Q_INIT_RESOURCE(wlogsforms); }

VIVUR_DEFINE_CLASS(TWLogsCDSFrame, TReportCDSFrame, nullptr, [](TClassBuilder<TWLogsCDSFrame>& b) {
  using F = TWLogsCDSFrame;
  b.MemberField("dbg_List", &F::dbg_List);
})
VIVUR_DEFINE_CLASS(TWMainLogsCDSFrame, TWLogsCDSFrame, nullptr, [](TClassBuilder<TWMainLogsCDSFrame>&) {})
VIVUR_DEFINE_CLASS(TWBPLogsCDSFrame, TWLogsCDSFrame, nullptr, [](TClassBuilder<TWBPLogsCDSFrame>&) {})
VIVUR_DEFINE_CLASS(TWMainLogsContentFrame, TFrame, CreatableFactory<TWMainLogsContentFrame>(),
                   [](TClassBuilder<TWMainLogsContentFrame>&) {})
VIVUR_DEFINE_CLASS(TWBPLogsContentFrame, TWMainLogsContentFrame, CreatableFactory<TWBPLogsContentFrame>(),
                   [](TClassBuilder<TWBPLogsContentFrame>&) {})
VIVUR_DEFINE_CLASS(TWLogsDlgBase, TReportDlg, nullptr, [](TClassBuilder<TWLogsDlgBase>&) {})
VIVUR_DEFINE_CLASS(TWMainLogsDlg, TWLogsDlgBase, nullptr, [](TClassBuilder<TWMainLogsDlg>&) {})
VIVUR_DEFINE_CLASS(TWBPLogsDlg, TWLogsDlgBase, nullptr, [](TClassBuilder<TWBPLogsDlg>&) {})
VIVUR_DEFINE_CLASS(TWLogsPrnTmpl, TSimpleTemplate, nullptr, [](TClassBuilder<TWLogsPrnTmpl>&) {})
VIVUR_DEFINE_CLASS(TWMainLogsPrnTmpl, TWLogsPrnTmpl, nullptr, [](TClassBuilder<TWMainLogsPrnTmpl>&) {})
VIVUR_DEFINE_CLASS(TWBPLogsPrnTmpl, TWLogsPrnTmpl, nullptr, [](TClassBuilder<TWBPLogsPrnTmpl>&) {})
VIVUR_DEFINE_CLASS(TWLogsPrnDlgBase, TZpdPrintDlg, nullptr, [](TClassBuilder<TWLogsPrnDlgBase>&) {})
VIVUR_DEFINE_CLASS(TWMainLogsPrnDlg, TWLogsPrnDlgBase, nullptr, [](TClassBuilder<TWMainLogsPrnDlg>&) {})
VIVUR_DEFINE_CLASS(TWBPLogsPrnDlg, TWLogsPrnDlgBase, nullptr, [](TClassBuilder<TWBPLogsPrnDlg>&) {})

WLogsLinks::TShowForLogs WLogsLinks::ShowForMainLog;
// An empty hook tests as false: the list hides the command that needs it, and the click handler
// returns at once.
WLogsLinks::TShowForLogs WLogsLinks::ShowForBPLog;
std::function<void(const QString&, bool)> WLogsLinks::ShowWArtList;
std::function<bool(const QString&, QString&)> WLogsLinks::SelectFixes;

namespace {

constexpr int kWlgPayrollSW = 4;
constexpr int kWlgPrint = 973;
constexpr int kWlgOtherDeptsData = 1071;
// The second right is asked in addition to the first, for runs whose Inserter is another user.
constexpr int kWlgDelete = 949, kWlgDeleteOthers = 1102;

QString wlg(const char* s) { return QString::fromUtf8(s); }

// Throws where AccCltApp would give null, so callers can use the result directly. The parameters'
// constructor calls AccCltApp itself, as it must also work before a login.
TAccCltApp& wlgApp() {
  TAccCltApp* a = AccCltApp();
  if (!a)
    throw Exception(QStringLiteral("No accounting application object"));
  return *a;
}

void wlgAppendKey(QString& keys, int key) {
  if (!keys.isEmpty())
    keys += QLatin1Char(',');
  keys += QString::number(key);
}

// The first column of every row of a read, joined by ",".
QString wlgJoinedColumn(const QString& sql) {
  // The texts passed in begin at the column list, without the word select. Values below 1 and
  // repeats are skipped: rows 5, 0, 5, 9 give "5,9", and no usable row gives an empty string,
  // which callers take as nothing found.
  std::unique_ptr<TDataSet> ds = OpenWCltQuery(sql);
  ds->Open();
  QString out;
  QSet<int> seen;
  for (ds->First(); !ds->Eof(); ds->Next()) {
    const int v = ds->Fields()[0]->AsInteger();
    if (v > 0 && !seen.contains(v)) {
      seen.insert(v);
      wlgAppendKey(out, v);
    }
  }
  return out;
}

// A failed read counts as no posted month, 0, so that the parameters and the dialog can still be
// set up.
int wlgLastPostedMonth() {
  try {
    return TWCltCPUEnv::ReadLastPostedMonth();
  } catch (const Exception&) {
    return 0;
  }
}

}  // namespace

// ---- the two kinds ----

const TWLogsKind& TWLogsKind::Main() {
  // The values go by position, so a new one has to be put at the same place in BP() too. The
  // object is built on the first call and lives until the program ends, so references to it stay
  // good.
  static const TWLogsKind k{false,
                            "ml",
                            "_WMainInf",
                            "mi",
                            "_MLSQ",
                            "MLK",
                            WMainLogsFormKind,
                            WMainLogsFilterKind,
                            105,
                            937,
                            938,
                            1096,
                            939,
                            1097,
                            SWMainLogsTitle,
                            SWMainLogsPrintCaption,
                            "سوابق محاسبه و ثبت حقوق - ماه از",
                            SWMainLogEditCaption,
                            SWMainLogMergeCaption,
                            SWMainLogMergeWord};
  return k;
}

const TWLogsKind& TWLogsKind::BP() {
  static const TWLogsKind k{true,
                            "bpl",
                            "_WBPInf",
                            "bpi",
                            "_BPLSQ",
                            "BPLK",
                            WBPLogsFormKind,
                            WBPLogsFilterKind,
                            107,
                            948,
                            950,
                            1103,
                            951,
                            1104,
                            SWBPLogsTitle,
                            SWBPLogsPrintCaption,
                            "سوابق اجراي محاسبه معوقه - ماه از",
                            SWBPLogEditCaption,
                            SWBPLogMergeCaption,
                            SWBPLogMergeWord};
  return k;
}

TDataDef* TWLogsKind::DataDef() const { return BackPay ? WLogsDD().dd_WBPLog : WLogsDD().dd_WMainLog; }

TDataSetDef* TWLogsKind::DataSetDef() const { return BackPay ? WLogsDD().dsd_WBPLog : WLogsDD().dsd_WMainLog; }

// For the name Key this gives ml_Key in the posting logs and bpl_Key in the back-pay logs.
QString TWLogsKind::Column(const char* name) const {
  return QLatin1String(Prefix) + QLatin1Char('_') + QLatin1String(name);
}

// ---- the parameters ----

TWMainLogsParams::TWMainLogsParams() : TWMainLogsParams(TWLogsKind::Main()) {}

TWMainLogsParams::TWMainLogsParams(const TWLogsKind& kind)
    : TReportParams(kind.DataDef(), kind.FormKind, kind.ImageIndex, false, nullptr), Kind(kind) {
  // holder_ owns the filter and the order, so freeing it in the destructor frees both.
  holder_ = Create<TComponent>(nullptr);
  FilterDef = Create<TFilterDef>(holder_);
  FilterDef->Kind = kind.FilterKind;
  SortDef = Create<TSortDef>(holder_);
  DeptOUParams = std::make_unique<TWDeptOUParams>(1, kWlgOtherDeptsData, true);
  // Before a login the months and the form number are left at their initial values. After it the
  // range runs from the first month of the wage year to the last posted month. Without a posted
  // month it is 1 to 0, and ApplyTo reads the 0 as no upper limit.
  if (TAccCltApp* a = AccCltApp(); a && a->IsLoggedIn()) {
    EndMonth = wlgLastPostedMonth();
    StartMonth = EndMonth > 0 ? a->GetWageYearFirstMonth(EndMonth) : 1;
    if (a->Settings)
      ZfdNum = a->Settings->GetFormDefNum(kind.FormKind);
  }
}

TWMainLogsParams::~TWMainLogsParams() { holder_->Free(); }

// Counts the records of each run within the chosen departments and units. For the posting logs the
// text is "(select mi_MainLogKey as MLK, Count(mi_Key) as ml_RecCount from _WMainInf ... group by
// mi_MainLogKey) MLSQ". The join must be added before the where part and the grouping comes last,
// so the order of these steps is the order of the SQL.
QString TWMainLogsParams::CountSubQuery() {
  const QString rec = QLatin1String(Kind.RecPrefix);
  QString sql = QStringLiteral("(select %1_%2LogKey as %3, Count(%1_Key) as %4 from %5 ")
                    .arg(rec, Kind.BackPay ? QStringLiteral("BP") : QStringLiteral("Main"), QLatin1String(Kind.SubKey),
                         Kind.Column("RecCount"), QLatin1String(Kind.Records));
  DeptOUParams->AddOUJoin(rec + QStringLiteral("_OrgUnitKey"), sql);
  QString where;
  DeptOUParams->AddWhereFor(rec + QStringLiteral("_Dept"), QStringLiteral("ou_Code"), where);
  if (!where.isEmpty())
    sql += QStringLiteral("where %1 ").arg(where);
  // mid(1) drops the leading underscore of the join table's name: _MLSQ becomes the alias MLSQ.
  sql +=
      QStringLiteral("group by %1_%2LogKey) %3")
          .arg(rec, Kind.BackPay ? QStringLiteral("BP") : QStringLiteral("Main"), QLatin1String(Kind.SubQuery).mid(1));
  return sql;
}

void TWMainLogsParams::ApplyTo(TDataSetDef* dsd) {
  if (!dsd)
    return;
  // These columns are read by name in the frame's commands or needed by the conditions below, so
  // they must be in the query even if the grid's form does not show them.
  for (const char* n : {"Key", "Desc", "ODesc", "Inserter", "Month", "RecCount"})
    dsd->UseFieldByName(Kind.Column(n), true);
  // The subquery depends on the chosen departments, so it is rebuilt at each call. It has to be
  // joined every time because the condition on RecCount below refers to it.
  if (TDSDJoinTable* j = dsd->FindJoinTable(QLatin1String(Kind.SubQuery))) {
    j->TableSQL = CountSubQuery();
    j->AlwaysJoint = true;
  }
  QString where = FilterDef->AsWhereStr(dsd, false);
  // Runs left without records in the chosen departments and units are
  // not listed.
  TOrvaVQParams::AddAndCondition(where, FormatV(QStringLiteral("%s > 0"), Kind.Column("RecCount")));
  if (StartMonth > 0)
    TOrvaVQParams::AddAndCondition(where, FormatV(QStringLiteral("%s >= %d"), Kind.Column("Month"), StartMonth));
  if (EndMonth > 0)
    TOrvaVQParams::AddAndCondition(where, FormatV(QStringLiteral("%s <= %d"), Kind.Column("Month"), EndMonth));
  dsd->WhereClause = where;
  QString order = SortDef->AsOrderStr(dsd, false, true);
  // Month and time come after the user's own order, so they decide between rows which that order
  // leaves equal.
  AddOrderByField(order, Kind.Column("Month"), false);
  AddOrderByField(order, Kind.Column("DateTime"), false);
  dsd->OrderByClause = order;
  // The texts for the print are made together with the query, so VariableText describes what
  // ApplyTo last prepared, not later changes to the fields.
  MonthRangeText = TWageVQParams::FormatMonthRange(StartMonth, EndMonth);
  FilterText = FilterDef->AsCaptionStr();
  SortText = SortDef->AsCaptionStr(dsd);
}

// Kind and ZfdNum are not copied, so both objects should be of the same kind and the target keeps
// its own form number. A query already built from the target is not touched; ApplyTo has to run
// again, as PreparePrnTemplate does through PrepareQuery.
void TWMainLogsParams::Assign(const TWMainLogsParams& s) {
  StartMonth = s.StartMonth;
  EndMonth = s.EndMonth;
  DeptOUParams->Assign(*s.DeptOUParams);
  FilterDef->Assign(s.FilterDef);
  SortDef->Assign(s.SortDef);
  MonthRangeText = s.MonthRangeText;
  FilterText = s.FilterText;
  SortText = s.SortText;
}

QVariant TWMainLogsParams::VariableText(int contentId) const {
  switch (contentId) {
    case WLogsMonthRangeVar: return MonthRangeText;
    case WLogsFilterVar: return FilterText;
    case WLogsSortVar: return SortText;
    default: return QVariant();
  }
}

TWBPLogsParams::TWBPLogsParams() : TWMainLogsParams(TWLogsKind::BP()) {}

// ---- the list ----

TWLogsCDSFrame::TWLogsCDSFrame(std::unique_ptr<TWMainLogsParams> params, bool selectMode)
    : TReportCDSFrame(std::move(params)), selectMode_(selectMode) {
  // The resources must be registered before DfmResources asks for the form's text.
  initWLogsFormResources();
  MstSearchField = Kind().Column("Desc");
}

TWLogsCDSFrame::~TWLogsCDSFrame() = default;

void TWLogsCDSFrame::AfterConstruction() {
  TReportCDSFrame::AfterConstruction();
  SetCaption(wlg(Kind().Title));
}

TToolButton* TWLogsCDSFrame::addButton(const char* name, const QString& hint) {
  auto* b = Create<TToolButton>(this);
  b->SetName(QString::fromLatin1(name));
  b->SetParent(tb_Master);
  b->SetHint(hint);
  return b;
}

TMenuItem* TWLogsCDSFrame::addItem(TPopupMenu* menu, const char* name, const QString& caption,
                                   std::function<void(TObject*)> click) {
  auto* mi = Create<TMenuItem>(this);
  mi->SetName(QString::fromLatin1(name));
  mi->SetCaption(caption);
  mi->OnClick = std::move(click);
  menu->Items()->Add(mi);
  return mi;
}

int TWLogsCDSFrame::CurrentKey() const { return CurrentRowInt(*DynCDS, Kind().Column("Key")); }

// Zero also stands for a list without a grid; the commands then act on the cursor's row.
int TWLogsCDSFrame::MarkedCount() const { return dbg_List ? dbg_List->SelectedRows()->Count() : 0; }

void TWLogsCDSFrame::ApplyParams() { LogsParams().ApplyTo(MainDSD); }

void TWLogsCDSFrame::DoCreate() {
  DynCDS->RegisterFrame(this);
  TReportCDSFrame::DoCreate();
  // A design instance has to stop here, because wlgApp below throws when there is no application
  // object.
  if (DesignInstance)
    return;
  SetCaption(wlg(Kind().Title));
  const bool full = wlgApp().IsSWFullUse(kWlgPayrollSW);
  DynCDS->ReadOnly = !full;
  for (TToolButton* b : {btn_Insert, btn_GridEdit})
    if (b)
      b->SetVisible(false);
  if (btn_Delete && !Kind().BackPay)
    btn_Delete->SetVisible(false);
  // Options is a set of bits numbered by the enum, hence the shift. Marking several rows is what
  // merging and choosing more than one run depend on.
  if (dbg_List)
    dbg_List->SetOptions(dbg_List->Options() | (1u << dgMultiSelect));
  btn_EditByDlg->SetHint(wlg("اصلاح شرح سابقه تحت مكان نما با محاوره"));
  btn_EditByDlg->OnClick = [this](TObject* s) { btn_EditByDlgClick(s); };
  ViewMenu = Create<TPopupMenu>(this);
  ViewMenu->SetName(QStringLiteral("ViewMenu"));
  mi_View =
      addItem(ViewMenu, "mi_View", wlg("ملاحظه محتويات سابقه تحت مكاننما"), [this](TObject* s) { btn_ViewClick(s); });
  // The two voucher lists under one item whose caption follows the marking.
  mg_WArtList = addItem(ViewMenu, "mg_WArtList", QString(), {});
  mi_WArtList_Main = addItem(ViewMenu, "mi_WArtList_Main", wlg("منعکس شده در اطلاعات اصلی حقوق"),
                             [this](TObject* s) { mi_WArtList_MainClick(s); });
  mi_WArtList_BP = addItem(ViewMenu, "mi_WArtList_BP", wlg("منعکس شده در سوابق معوقه"),
                           [this](TObject* s) { mi_WArtList_BPClick(s); });
  // addItem puts a new item at the top level of the menu, so the two are taken out there before
  // they go under mg_WArtList.
  for (TMenuItem* item : {mi_WArtList_Main, mi_WArtList_BP}) {
    ViewMenu->Items()->Remove(item);
    mg_WArtList->Add(item);
  }
  // The view and the voucher lists are other screens': hidden until they
  // are there.
  const bool view = bool(Kind().BackPay ? WLogsLinks::ShowForBPLog : WLogsLinks::ShowForMainLog);
  const bool arts = bool(WLogsLinks::ShowWArtList);
  mi_View->SetVisible(view);
  mg_WArtList->SetVisible(arts);
  mi_WArtList_Main->SetVisible(arts);
  mi_WArtList_BP->SetVisible(arts);
  btn_View->SetVisible(view || arts);
  btn_View->SetStyle(tbsDropDown);
  btn_View->SetDropdownMenu(ViewMenu);
  btn_View->OnClick = [this](TObject* s) { btn_ViewClick(s); };
  btn_Merge = addButton("btn_Merge", wlg("تلفيق سوابق انتخاب شده"));
  btn_Merge->SetImageIndex(15);
  btn_Merge->SetEnabled(full);
  btn_Merge->OnClick = [this](TObject* s) { btn_MergeClick(s); };
  btn_Select = addButton("btn_Select", wlg("انتخاب سابقه تحت مكان نما (Enter)"));
  btn_Select->SetImageIndex(9);
  btn_Select->SetVisible(selectMode_);
  btn_Select->OnClick = [this](TObject* s) { btn_SelectClick(s); };
  if (dbg_List)
    dbg_List->OnDblClick = [this](TObject* s) {
      if (selectMode_)
        btn_SelectClick(s);
      else
        btn_EditByDlgClick(s);
    };
  // A chooser runs in its own window instead of being docked.
  if (selectMode_)
    FloatAsDialog();
}

// With caHide the frame outlives its window, so whoever opened the chooser must free it;
// TWBPLogsCDSFrame::SelectLogs does so with a guard.
void TWLogsCDSFrame::GetCloseAction(TCloseAction& action) {
  // The chooser's caller reads the chosen rows after the window closed.
  if (selectMode_)
    action = caHide;
  else
    TReportCDSFrame::GetCloseAction(action);
}

// Enter picks the row in a chooser, while Shift+Enter there, or Enter in the plain list, edits the
// description. Escape cancels a chooser if nothing is marked; with marks it goes on to the base
// class. While a row is being edited both keys are left to the base class, and a key handled here
// is set to 0 so that nobody handles it twice.
void TWLogsCDSFrame::FrameKeyDown(quint16& key, TShiftState shift) {
  const bool browsing = DynCDS->Active() && DynCDS->State() == TDataSetState::dsBrowse;
  if (key == 13 && browsing) {
    if (selectMode_ && !(shift & (1u << ssShift)))
      btn_SelectClick(nullptr);
    else
      btn_EditByDlgClick(nullptr);
    key = 0;
    return;
  }
  if (key == 27 && selectMode_ && browsing && MarkedCount() == 0) {
    SetModalResult(mrCancel);
    key = 0;
    return;
  }
  TReportCDSFrame::FrameKeyDown(key, shift);
}

void TWLogsCDSFrame::UpdateOnIdle() {
  TReportCDSFrame::UpdateOnIdle();
  // refreshCaptions uses buttons and menu items that DoCreate makes, and idle calls may come
  // earlier; btn_Select tells that they are there.
  if (!DesignInstance && btn_Select)
    refreshCaptions();
}

void TWLogsCDSFrame::refreshCaptions() {
  const int n = MarkedCount();
  if (n == 0) {
    btn_Select->SetHint(wlg("انتخاب سابقه تحت مكان نما") + QStringLiteral(" (Enter)"));
    btn_Merge->SetHint(wlg("تلفيق سوابق انتخاب شده"));
    btn_View->SetHint(wlg("ملاحظه محتويات سابقه تحت مكاننما"));
    mi_View->SetCaption(wlg("ملاحظه محتويات سابقه تحت مكاننما"));
    mg_WArtList->SetCaption(FormatV(wlg("مرور اسناد دستمزد مربوط به %s تحت مکاننما"), wlg("سابقه")));
  } else {
    btn_Select->SetHint(FormatV(wlg("انتخاب %d سابقه علامتگذاري شده"), n) + QStringLiteral(" (Enter)"));
    btn_Merge->SetHint(FormatV(wlg("تلفيق سوابق براي %d سابقه علامتگذاري شده"), n));
    btn_View->SetHint(FormatV(wlg("ملاحطه محتويات %d سابقه انتخاب شده"), n));
    mi_View->SetCaption(FormatV(wlg("ملاحطه محتويات %d سابقه انتخاب شده"), n));
    mg_WArtList->SetCaption(FormatV(wlg("مرور اسناد دستمزد مربوط به %d %s انتخاب شده"), n, wlg("سابقه")));
  }
}

// ---- rights: the list never adds or removes runs ----

void TWLogsCDSFrame::DynCDSBeforeInsert(TDataSet*) { Abort(); }

void TWLogsCDSFrame::DynCDSBeforeDelete(TDataSet*) { Abort(); }

// Runs for edits in general, so the description dialog is covered too, since it calls Edit on the
// dataset. One's own run needs the first right, another user's run needs both.
void TWLogsCDSFrame::DynCDSBeforeEdit(TDataSet* DataSet) {
  TReportCDSFrame::DynCDSBeforeEdit(DataSet);
  TAccCltApp& a = wlgApp();
  a.RequireRight(Kind().EditDesc);
  if (CurrentRowInt(*DynCDS, Kind().Column("Inserter")) != a.GetUserNum())
    a.RequireRight(Kind().EditOthersDesc);
}

// ---- marking ----

void TWLogsCDSFrame::SelectInitialLogs(const QString& keys) {
  // The key "-1" is the agreed sign for no run at all, as CollectSelectedLogKeys and the choice of
  // none return it.
  if (!dbg_List || !DynCDS->Active() || DynCDS->IsEmpty() || keys == QLatin1String("-1"))
    return;
  TBookmarkList* marks = dbg_List->SelectedRows();
  const QString keyColumn = Kind().Column("Key");
  // An empty text or "AA" marks the whole list, and a text with a comma marks the keys in it. Thus
  // "12,15" marks two rows and "12," marks one, while "12" without a comma merely moves the cursor
  // there.
  if (keys.isEmpty() || keys == QLatin1String("AA") || keys.contains(QLatin1Char(','))) {
    QSet<int> wanted;
    const bool all = !keys.contains(QLatin1Char(','));
    for (const QString& part : keys.split(QLatin1Char(','), Qt::SkipEmptyParts))
      if (const int k = part.trimmed().toInt(); k >= 1)
        wanted.insert(k);
    // The loop moves the dataset's cursor, so the place is kept and the controls are switched off
    // until it is restored.
    const TBookmark here = DynCDS->GetBookmark();
    DynCDS->DisableControls();
    for (DynCDS->First(); !DynCDS->Eof(); DynCDS->Next())
      if (all || wanted.contains(DynCDS->FieldByName(keyColumn)->AsInteger()))
        marks->Select(DynCDS->GetBookmark(), true);
    DynCDS->GotoBookmark(here);
    DynCDS->EnableControls();
    return;
  }
  // One key only places the cursor.
  if (const int k = keys.trimmed().toInt(); k > 0)
    DynCDS->Locate(keyColumn, k);
}

// True when the choice can be stored as "all runs" instead of a list of keys. That needs the whole
// list marked, or a list of a single row, and no limit by department, unit or filter, because a
// limited list fully marked is still a part of the runs. The month range is not looked at.
bool TWLogsCDSFrame::IsAllSelected() const {
  const int rows = DynCDS->Active() ? DynCDS->RecordCount() : 0;
  if (MarkedCount() != rows && rows != 1)
    return false;
  const TWMainLogsParams& p = LogsParams();
  // An empty text and "AA" both mean that the departments are not limited.
  const QString& depts = p.DeptOUParams->DeptNums;
  if (!depts.isEmpty() && depts != QLatin1String("AA"))
    return false;
  if (p.DeptOUParams->HasOUCodes())
    return false;
  return p.FilterDef->AsWhereStr(MainDSD ? MainDSD : Kind().DataSetDef(), false).trimmed().isEmpty();
}

// Gives the keys joined by commas and the lowest and highest month of the chosen rows. Marked runs
// 7 of month 40 and 9 of month 38 give "7,9", 38 and 40. With sameMonth set, the same two rows
// raise an exception. A positive othersFacility is a right to ask for when a row was entered by
// another user; -1 leaves that out.
void TWLogsCDSFrame::CollectSelectedLogKeys(bool sameMonth, int othersFacility, int& startMonth, int& endMonth,
                                            QString& keys) {
  // The real list is assigned at the very end, so an empty dataset or an exception on the way
  // leaves "-1" and never half a list.
  keys = QStringLiteral("-1");
  startMonth = endMonth = 0;
  if (!DynCDS->Active() || DynCDS->IsEmpty())
    return;
  TAccCltApp& a = wlgApp();
  const int me = a.GetUserNum();
  QString out;
  int prevMonth = -1;
  auto visit = [&] {
    const int month = DynCDS->FieldByName(Kind().Column("Month"))->AsInteger();
    if (sameMonth && prevMonth != -1 && month != prevMonth)
      throw Exception(wlg(SWLogsMonthsMismatch));
    prevMonth = month;
    if (othersFacility > 0 && DynCDS->FieldByName(Kind().Column("Inserter"))->AsInteger() != me)
      a.RequireRight(othersFacility);
    // Zero means no month so far; without this test std::min would stay at 0 for good.
    startMonth = startMonth == 0 ? month : std::min(startMonth, month);
    endMonth = std::max(endMonth, month);
    wlgAppendKey(out, DynCDS->FieldByName(Kind().Column("Key"))->AsInteger());
  };
  TBookmarkList* marks = dbg_List ? dbg_List->SelectedRows() : nullptr;
  if (marks && marks->Count() > 0) {
    const TBookmark here = DynCDS->GetBookmark();
    DynCDS->DisableControls();
    // Restoring in a destructor matters because visit can throw on a month mismatch. Otherwise the
    // grid would stay switched off and the cursor would stand on the wrong row.
    struct Back {
      TOrvaCDS* ds;
      TBookmark b;
      ~Back() {
        ds->GotoBookmark(b);
        ds->EnableControls();
      }
    } back{DynCDS.get(), here};
    for (int i = 0; i < marks->Count(); ++i) {
      DynCDS->GotoBookmark(marks->Items(i));
      visit();
    }
  } else {
    visit();
  }
  keys = out;
}

// An empty result means all runs and is not the same as "-1", which means none. SelectInitialLogs
// reads both the same way, so a stored choice can be given back to the chooser.
QString TWLogsCDSFrame::ChosenKeys() {
  if (IsAllSelected())
    return QString();
  int st = 0, end = 0;
  QString keys;
  CollectSelectedLogKeys(false, -1, st, end, keys);
  return keys;
}

QVariant TWLogsCDSFrame::GetWLogsVData(int contentId) const { return LogsParams().VariableText(contentId); }

void TWLogsCDSFrame::RefreshList() {
  // The marks are bookmarks of rows that a merge or a deletion may have removed, so they are
  // dropped before the data is read again.
  if (dbg_List)
    dbg_List->SelectedRows()->Clear();
  if (DynCDS->Active())
    DynCDS->RefreshData();
}

// ---- commands ----

void TWLogsCDSFrame::btn_SelectClick(TObject*) {
  if (selectMode_ && DynCDS->Active() && !DynCDS->IsEmpty())
    SetModalResult(mrOk);
}

void TWLogsCDSFrame::btn_EditByDlgClick(TObject*) {
  if (!DynCDS->Active() || DynCDS->IsEmpty())
    return;
  QString desc = DynCDS->FieldByName(Kind().Column("Desc"))->AsString();
  QString odesc = DynCDS->FieldByName(Kind().Column("ODesc"))->AsString();
  if (!TWEditLogDescDlg::EditLogDesc(wlg(Kind().EditCaption), desc, odesc))
    return;
  // Edit triggers DynCDSBeforeEdit, where the rights are asked.
  DynCDS->Edit();
  try {
    DynCDS->FieldByName(Kind().Column("Desc"))->SetAsString(desc);
    TField* other = DynCDS->FieldByName(Kind().Column("ODesc"));
    // An empty second description is stored as null, not as an empty text.
    if (odesc.isEmpty())
      other->Clear();
    else
      other->SetAsString(odesc);
    DynCDS->Post();
  } catch (...) {
    // The failure may come before the row is in edit state or after it; Cancel is needed in the
    // second case, so that the list does not keep a half-edited row. The error then goes on to the
    // user.
    if (DynCDS->State() != TDataSetState::dsBrowse)
      DynCDS->Cancel();
    throw;
  }
}

void TWLogsCDSFrame::btn_ViewClick(TObject*) {
  const auto& show = Kind().BackPay ? WLogsLinks::ShowForBPLog : WLogsLinks::ShowForMainLog;
  if (!show || !DynCDS->Active() || DynCDS->IsEmpty())
    return;
  // The two months come from the chosen runs, not from the list's own range, so the screen opened
  // covers just those runs.
  int st = 0, end = 0;
  QString keys;
  CollectSelectedLogKeys(false, -1, st, end, keys);
  if (keys != QLatin1String("-1"))
    show(st, end, Floating, *LogsParams().DeptOUParams, keys);
}

// Finds the vouchers that belong to the runs, in four variants. The list's kind decides which log
// column is matched and whose department and unit columns apply; fromBackPay decides whether the
// voucher key is taken from the back-pay records or from the main records. The two tables are
// joined when these differ.
QString TWLogsCDSFrame::voucherKeys(bool fromBackPay, const QString& logKeys) {
  TWDeptOUParams& dept = *LogsParams().DeptOUParams;
  // The keys become part of the SQL text, so they go through WCheckedKeyList first.
  const QString logs = WCheckedKeyList(logKeys);
  QString sql;
  QString deptCol, unitKey;
  if (!Kind().BackPay) {
    deptCol = QStringLiteral("mi_Dept");
    unitKey = QStringLiteral("mi_OrgUnitKey");
    // IsNull takes bpi_ArtKey and falls back on bpi_MainArtKey: with null and 31 the voucher is
    // 31. Records where both are null are left out by the where part.
    sql = fromBackPay ? QStringLiteral(
                            "distinct IsNull(bpi_ArtKey, bpi_MainArtKey) from _WBPInf inner join _WMainInf on "
                            "bpi_MainKey = mi_Key ")
                      : QStringLiteral("distinct mi_ArtKey from _WMainInf ");
    // The unit join belongs between the tables and the where part, so it must be added before the
    // condition is appended.
    dept.AddOUJoin(unitKey, sql);
    sql += fromBackPay
               ? QStringLiteral("where (mi_MainLogKey in (%1)) and (IsNull(bpi_ArtKey, bpi_MainArtKey) is not null)")
                     .arg(logs)
               : QStringLiteral("where (mi_MainLogKey in (%1)) and (mi_ArtKey is not null)").arg(logs);
  } else {
    deptCol = QStringLiteral("bpi_Dept");
    unitKey = QStringLiteral("bpi_OrgUnitKey");
    sql = fromBackPay ? QStringLiteral("distinct IsNull(bpi_ArtKey, bpi_MainArtKey) from _WBPInf ")
                      : QStringLiteral("distinct mi_ArtKey from _WMainInf inner join _WBPInf on mi_Key = bpi_MainKey ");
    dept.AddOUJoin(unitKey, sql);
    sql += fromBackPay
               ? QStringLiteral("where (bpi_BPLogKey in (%1)) and (IsNull(bpi_ArtKey, bpi_MainArtKey) is not null)")
                     .arg(logs)
               : QStringLiteral("where (bpi_BPLogKey in (%1)) and (mi_ArtKey is not null)").arg(logs);
  }
  QString where;
  dept.AddWhereFor(deptCol, QStringLiteral("ou_Code"), where);
  if (!where.isEmpty())
    sql += QStringLiteral(" and ") + where;
  return wlgJoinedColumn(sql);
}

void TWLogsCDSFrame::showVouchers(bool fromBackPay) {
  if (!WLogsLinks::ShowWArtList || !DynCDS->Active() || DynCDS->IsEmpty())
    return;
  int st = 0, end = 0;
  QString keys;
  CollectSelectedLogKeys(false, -1, st, end, keys);
  if (keys == QLatin1String("-1"))
    return;
  const QString arts = voucherKeys(fromBackPay, keys);
  // Having no voucher is reported to the user as a message instead of opening a list with nothing
  // in it.
  if (arts.isEmpty())
    throw Exception(wlg(SWLogsNoWArts));
  WLogsLinks::ShowWArtList(arts, Floating);
}

void TWLogsCDSFrame::mi_WArtList_MainClick(TObject*) { showVouchers(false); }

void TWLogsCDSFrame::mi_WArtList_BPClick(TObject*) { showVouchers(true); }

void TWLogsCDSFrame::btn_MergeClick(TObject*) {
  TAccCltApp& a = wlgApp();
  const TWLogsKind& k = Kind();
  a.RequireRight(k.Merge);
  a.RequireIndependentUser(k.Merge);
  // A single mark is not enough for a merge, and unlike in the other commands the cursor's row
  // does not stand in for missing marks.
  const int count = MarkedCount();
  if (count <= 1)
    return;
  int st = 0, end = 0;
  QString keys;
  if (!k.BackPay) {
    CollectSelectedLogKeys(true, k.MergeOthers, st, end, keys);
  } else {
    // The months first; another user's runs after the dialog.
    CollectSelectedLogKeys(true, -1, st, end, keys);
  }
  // Declared after the first collection, so runs of different months raise their error with the
  // marks still in place. From here on the list is read again and the marks are cleared however
  // the method ends, be it by cancelling, by an error or after the merge.
  struct Reread {
    TWLogsCDSFrame* f;
    ~Reread() { f->RefreshList(); }
  } reread{this};
  QString desc, odesc;
  if (!TWMergeLogsDlg::EditMergeDesc(wlg(k.MergeCaption), wlg(k.MergeWord), count, desc, odesc))
    return;
  if (!k.BackPay) {
    TWMainMergeMngr::Run(count, keys, desc, odesc, *LogsParams().DeptOUParams);
  } else {
    // The second pass goes over the same marks, which are still there because the list is not read
    // again until the method ends. This time it asks for the right to other users' runs.
    CollectSelectedLogKeys(true, k.MergeOthers, st, end, keys);
    TWBPMergeMngr::Run(count, keys, desc, odesc, *LogsParams().DeptOUParams);
  }
}

// ---- the salary posting logs ----

TWMainLogsCDSFrame::TWMainLogsCDSFrame(bool selectMode)
    : TWLogsCDSFrame(std::make_unique<TWMainLogsParams>(), selectMode) {}

QStringList TWMainLogsCDSFrame::DfmResources() const {
  return TReportCDSFrame::DfmResources() << DfmResourceText(QStringLiteral(":/wlogsforms/TWMainLogsCDSFrame.dfm"));
}

TReportDlg* TWMainLogsCDSFrame::CreateReportDlg() { return Create<TWMainLogsDlg>(nullptr); }

namespace {

// The list docked after its dialog (none with a key to stand on), from
// the first month when asked; the caller has checked the right.
template <class F>
F* wlgShowList(int key, bool fromFirstMonth) {
  auto* f = Create<F>(false);
  // The month has to be set before the list is run, since the query is made from the parameters.
  if (fromFirstMonth)
    f->LogsParams().StartMonth = 1;
  RunListOrFree(f, key < 1);
  if (key > 0)
    f->DynCDS->Locate(f->Kind().Column("Key"), key);
  return f;
}

}  // namespace

TWMainLogsCDSFrame* TWMainLogsCDSFrame::ShowList(int key, bool fromFirstMonth) {
  wlgApp().RequireRight(TWLogsKind::Main().View);
  return wlgShowList<TWMainLogsCDSFrame>(key, fromFirstMonth);
}

// keys changes when the user has chosen and stays as it was on a cancel. The months are passed by
// value and nothing is returned through them, in line with ParamsToControls, which locks them when
// this list is a chooser.
bool TWMainLogsCDSFrame::SelectLogs(int startMonth, int endMonth, QString& keys) {
  wlgApp().RequireRight(TWLogsKind::Main().View);
  auto* f = Create<TWMainLogsCDSFrame>(true);
  f->LogsParams().StartMonth = startMonth;
  f->LogsParams().EndMonth = endMonth;
  QString chosen;
  const QString given = keys;
  if (!RunCodeListChooser(
          f, [&] { f->SelectInitialLogs(given); }, [&] { chosen = f->ChosenKeys(); }))
    return false;
  keys = chosen;
  return true;
}

// ---- the back-pay run logs ----

TWBPLogsCDSFrame::TWBPLogsCDSFrame(bool selectMode, bool fixedMonths)
    : TWLogsCDSFrame(std::make_unique<TWBPLogsParams>(), selectMode) {
  // FixedMonths is read by the report dialog, which then disables its month fields.
  BPParams().SelectMode = selectMode;
  BPParams().FixedMonths = fixedMonths;
}

QStringList TWBPLogsCDSFrame::DfmResources() const {
  return TReportCDSFrame::DfmResources() << DfmResourceText(QStringLiteral(":/wlogsforms/TWBPLogsCDSFrame.dfm"));
}

TReportDlg* TWBPLogsCDSFrame::CreateReportDlg() { return Create<TWBPLogsDlg>(nullptr); }

void TWBPLogsCDSFrame::DoCreate() {
  // The base class makes btn_Select, which gets its menu further down, so it has to run first.
  TWLogsCDSFrame::DoCreate();
  if (DesignInstance)
    return;
  const bool full = wlgApp().IsSWFullUse(kWlgPayrollSW);
  DeleteMenu = Create<TPopupMenu>(this);
  DeleteMenu->SetName(QStringLiteral("DeleteMenu"));
  mi_Delete =
      addItem(DeleteMenu, "mi_Delete", wlg("حذف سابقه تحت مكان نما"), [this](TObject* s) { mi_DeleteClick(s); });
  mi_Delete->SetShortCut(TextToShortCut(QStringLiteral("Ctrl+Del")));
  mi_DeleteFixBPLog = addItem(DeleteMenu, "mi_DeleteFixBPLog",
                              wlg("حذف رکوردهاي تفاوت مربوط به يک يا چند نفر از پرسنل از سابقه تحت مکاننما"),
                              [this](TObject* s) { mi_DeleteFixBPLogClick(s); });
  // The person chooser is another screen's.
  mi_DeleteFixBPLog->SetVisible(bool(WLogsLinks::SelectFixes));
  btn_Delete->SetVisible(true);
  btn_Delete->SetEnabled(full);
  btn_Delete->SetHint(wlg("حذف سابقه تحت مكان نما") + QStringLiteral(" (Ctrl+Del)"));
  btn_Delete->SetStyle(tbsDropDown);
  btn_Delete->SetDropdownMenu(DeleteMenu);
  btn_Delete->OnClick = [this](TObject* s) { mi_DeleteClick(s); };
  auto* selectMenu = Create<TPopupMenu>(this);
  selectMenu->SetName(QStringLiteral("SelectMenu"));
  mi_Select =
      addItem(selectMenu, "mi_Select", wlg("انتخاب سابقه تحت مكان نما"), [this](TObject* s) { btn_SelectClick(s); });
  // This choice exists for back-pay runs alone: it accepts the window while saying that no run is
  // to be used.
  mi_SelectNone = addItem(selectMenu, "mi_SelectNone", wlg("عدم انتخاب سوابق معوقه (هیچیک از سوابق لحاظ نخواهند شد)"),
                          [this](TObject* s) { mi_SelectNoneClick(s); });
  mi_Select->SetVisible(selectMode_);
  mi_SelectNone->SetVisible(selectMode_);
  btn_Select->SetStyle(tbsDropDown);
  btn_Select->SetDropdownMenu(selectMenu);
}

void TWBPLogsCDSFrame::refreshCaptions() {
  TWLogsCDSFrame::refreshCaptions();
  const int n = MarkedCount();
  // Deleting the records of some persons works on the cursor's run, so it is switched off while
  // rows are marked.
  mi_DeleteFixBPLog->SetEnabled(n == 0);
  if (n == 0) {
    btn_Delete->SetHint(wlg("حذف سابقه تحت مكان نما") + QStringLiteral(" (Ctrl+Del)"));
    mi_Delete->SetCaption(wlg("حذف سابقه تحت مكان نما"));
    mi_Select->SetCaption(wlg("انتخاب سابقه تحت مكان نما"));
  } else {
    btn_Delete->SetHint(FormatV(wlg("حذف %d سابقه علامتگذاري شده"), n));
    mi_Delete->SetCaption(FormatV(wlg("حذف %d سابقه علامتگذاري شده"), n));
    mi_Select->SetCaption(FormatV(wlg("انتخاب %d سابقه علامتگذاري شده"), n));
  }
}

void TWBPLogsCDSFrame::mi_DeleteClick(TObject*) {
  if (!DynCDS->Active() || DynCDS->IsEmpty())
    return;
  wlgApp().RequireRight(kWlgDelete);
  int st = 0, end = 0;
  QString keys;
  // Rights to other users' runs are asked while the keys are collected, so a refusal comes before
  // anything is deleted.
  CollectSelectedLogKeys(false, kWlgDeleteOthers, st, end, keys);
  struct Reread {
    TWLogsCDSFrame* f;
    ~Reread() { f->RefreshList(); }
  } reread{this};
  // Without marks the count is 0 although the cursor's run is deleted, hence at least 1. The count
  // is taken before the guard clears the marks.
  TWBPDelMngr::DeleteLogs(std::max(1, MarkedCount()), keys, *LogsParams().DeptOUParams);
}

// Works in three steps: find the persons with records in this run within the chosen departments
// and units, let the user choose among them, then find the record keys of those chosen and delete
// these. The run itself is passed along by its key.
void TWBPLogsCDSFrame::mi_DeleteFixBPLogClick(TObject*) {
  if (!WLogsLinks::SelectFixes || MarkedCount() > 0 || !DynCDS->Active() || DynCDS->IsEmpty())
    return;
  TAccCltApp& a = wlgApp();
  a.RequireRight(kWlgDelete);
  if (CurrentRowInt(*DynCDS, Kind().Column("Inserter")) != a.GetUserNum())
    a.RequireRight(kWlgDeleteOthers);
  // The key is read before the chooser opens, so the later steps stay with this run.
  const int log = CurrentKey();
  TWDeptOUParams& dept = *LogsParams().DeptOUParams;
  QString sql = QStringLiteral("bpi_FixKey from _WBPInf ");
  dept.AddOUJoin(QStringLiteral("bpi_OrgUnitKey"), sql);
  sql += QStringLiteral("where (bpi_BPLogKey = %1)").arg(log);
  const QString where = WLogMngrWhere(dept, WBPDelAllDeptsFacility, QStringLiteral("bpi_Dept"));
  if (!where.isEmpty())
    sql += QStringLiteral(" and ") + where;
  const QString persons = wlgJoinedColumn(sql);
  if (persons.isEmpty())
    throw Exception(wlg(SWBPNothingToDelete));
  QString chosen;
  if (!WLogsLinks::SelectFixes(persons, chosen) || chosen.isEmpty())
    return;
  const QString records = wlgJoinedColumn(QStringLiteral("bpi_Key from _WBPInf where (bpi_BPLogKey = %1) and "
                                                         "(bpi_FixKey in (%2))")
                                              .arg(log)
                                              .arg(WCheckedKeyList(chosen)));
  // Placed after the chooser, so cancelling there does not reload the list. It stands before the
  // test for records, so the list is also read again when the chosen persons turn out to have none
  // left.
  struct Reread {
    TWLogsCDSFrame* f;
    ~Reread() { f->RefreshList(); }
  } reread{this};
  if (records.isEmpty())
    throw Exception(wlg(SWLogNothingFound));
  TWBPDelMngr::DeleteRecords(log, records, dept);
}

void TWBPLogsCDSFrame::mi_SelectNoneClick(TObject*) {
  if (!selectMode_)
    return;
  // The window closes with OK as for a normal choice; this flag is how SelectLogs tells the two
  // apart and returns "-1".
  NoneChosen = true;
  SetModalResult(mrOk);
}

TWBPLogsCDSFrame* TWBPLogsCDSFrame::ShowList(int key, bool fromFirstMonth) {
  wlgApp().RequireRight(TWLogsKind::BP().View);
  return wlgShowList<TWBPLogsCDSFrame>(key, fromFirstMonth);
}

bool TWBPLogsCDSFrame::SelectLogs(int& startMonth, int& endMonth, bool fixedMonths, QString& keys) {
  wlgApp().RequireRight(TWLogsKind::BP().View);
  auto* f = Create<TWBPLogsCDSFrame>(true, fixedMonths);
  // The chooser is only hidden when it closes, so it must be freed here, after its rows have been
  // read.
  struct FreeList {
    TWBPLogsCDSFrame* f;
    ~FreeList() { f->Free(); }
  } guard{f};
  f->LogsParams().StartMonth = startMonth;
  f->LogsParams().EndMonth = endMonth;
  // With months of his own the user may change them in the dialog.
  if (!f->PrepareReport(!fixedMonths))
    return false;
  f->SelectInitialLogs(keys);
  if (f->ShowModalFrame() != mrOk)
    return false;
  // The flag is tested before the empty list, because choosing none is a valid answer even when
  // there are no runs. The result is then "-1" for none, an empty text for all, or a list of keys.
  if (f->NoneChosen)
    keys = QStringLiteral("-1");
  else if (f->DynCDS->IsEmpty())
    return false;
  else
    keys = f->ChosenKeys();
  // The user could change the months in the dialog, so the caller gets back those that the chosen
  // runs were listed with.
  if (!fixedMonths) {
    startMonth = f->LogsParams().StartMonth;
    endMonth = f->LogsParams().EndMonth;
  }
  return true;
}

// ---- the dialogs' month page ----

void TWMainLogsContentFrame::AfterConstruction() {
  TFrame::AfterConstruction();
  SetBiDiMode(bdRightToLeft);
  StartMonthFrame = PlaceControl<TWMonthFrame>(this, this, "StartMonthFrame", 10, 10, 460, 40);
  EndMonthFrame = PlaceControl<TWMonthFrame>(this, this, "EndMonthFrame", 10, 56, 460, 40);
  lbl_Zfd = PlaceCaptioned<TLabel>(this, this, "lbl_Zfd", "فرم نمايش فهرست", 360, 112, 120);
  cb_Zfd = PlaceControl<TComboBox>(this, this, "cb_Zfd", 60, 110, 290, 24);
  cb_Zfd->SetStyle(csDropDownList);
}

void TWMainLogsContentFrame::LoadFrom(const TWMainLogsParams& p, bool monthsFixed, bool reportCreated, bool withForm) {
  const int last = wlgLastPostedMonth();
  StartMonthFrame->lbl_Month->SetCaption(wlg(p.Kind.ContentCaption));
  EndMonthFrame->lbl_Month->SetCaption(wlg("تا"));
  // A month of 0 in the parameters means no limit, but the fields need a real month. The start
  // becomes 1 and the end the last posted month, or 1 if nothing has been posted: with 40 as last
  // month, 0 and 0 are shown as 1 to 40.
  StartMonthFrame->Setup(wmrAny, p.StartMonth > 0 ? p.StartMonth : 1, last);
  EndMonthFrame->Setup(wmrAny, p.EndMonth > 0 ? p.EndMonth : std::max(1, last), last);
  // The enabled state is more than looks: Check and ApplyTo skip the months when the field is
  // disabled, so fixed months reach the parameters unchanged.
  StartMonthFrame->SetEnabled(!monthsFixed);
  EndMonthFrame->SetEnabled(!monthsFixed);
  wlgApp().FillFormDefCombo(p.Kind.FormKind, cb_Zfd, p.ZfdNum);
  lbl_Zfd->SetVisible(withForm);
  cb_Zfd->SetVisible(withForm);
  // The list's form can be picked until the report has been created; afterwards it is shown but
  // locked.
  cb_Zfd->SetEnabled(withForm && !reportCreated);
}

// The same month at both ends is accepted. A missing form is an error only if the box can be used
// and has something to offer.
void TWMainLogsContentFrame::Check() const {
  if (StartMonthFrame->Enabled()) {
    StartMonthFrame->Validate();
    EndMonthFrame->Validate();
    if (EndMonthFrame->GetMonth() < StartMonthFrame->GetMonth())
      throw Exception(wlg(SWLogsStartAfterEnd));
  }
  if (cb_Zfd->Visible() && cb_Zfd->Enabled() && cb_Zfd->Items()->Count() > 0 && cb_Zfd->ItemIndex() < 0)
    throw Exception(wlg(SWLogsNoListForm));
}

void TWMainLogsContentFrame::ApplyTo(TWMainLogsParams& p) const {
  if (StartMonthFrame->Enabled()) {
    p.StartMonth = StartMonthFrame->GetMonth();
    p.EndMonth = EndMonthFrame->GetMonth();
  }
  // The form's number is kept in the item's object pointer, not as an object, so it is cast back
  // to an integer. Negative numbers become 0.
  if (cb_Zfd->Visible() && cb_Zfd->Enabled() && cb_Zfd->ItemIndex() >= 0)
    p.ZfdNum = std::max(0, int(reinterpret_cast<intptr_t>(cb_Zfd->Items()->Objects(cb_Zfd->ItemIndex()))));
}

// ---- the report dialogs ----

namespace {

// The pages both dialogs of a list share: the content, the departments
// and units, the conditions and the order.
template <class D>
void wlgAddPages(D* d, TPageControl* pc, TWMainLogsContentFrame* content) {
  // This is a template because the report dialog and the print dialog come from different base
  // classes; what they share is the names of these members.
  d->ts_Content = AddPage(d, pc, "ts_Content", "محتوي");
  content->SetName(QStringLiteral("ContentFrame"));
  content->SetParent(d->ts_Content);
  content->SetAlign(alClient);
  d->ContentFrame = content;
  d->ts_DeptOU = AddPage(d, pc, "ts_DeptOU", "بخش و سازمان");
  d->DeptOUFrame = FillPage<TWDeptOUParamsFrame>(d, d->ts_DeptOU, "DeptOUFrame");
  d->ts_Filter = AddPage(d, pc, "ts_Filter", "شرایط");
  d->FilterFrame = FillPage<TFilterCDSFrame>(d, d->ts_Filter, "FilterFrame");
  d->ts_Sort = AddPage(d, pc, "ts_Sort", "ترتيب");
  d->SortFrame = FillPage<TSortOrderFrame>(d, d->ts_Sort, "SortFrame");
}

}  // namespace

// Called from AfterConstruction of the final classes, since each of them brings its own kind of
// content frame.
void TWLogsDlgBase::build(TWMainLogsContentFrame* content) {
  SetClientWidth(540);
  SetClientHeight(440);
  PageCtrl = PlaceControl<TPageControl>(this, this, "PageCtrl", 6, 6, 528, 380);
  wlgAddPages(this, PageCtrl, content);
  PageCtrl->SetActivePage(ts_Content);
}

void TWMainLogsDlg::AfterConstruction() {
  TWLogsDlgBase::AfterConstruction();
  SetText(wlg(SWMainLogsTitle));
  build(Create<TWMainLogsContentFrame>(this));
}

void TWBPLogsDlg::AfterConstruction() {
  TWLogsDlgBase::AfterConstruction();
  SetText(wlg(SWBPLogsTitle));
  build(Create<TWBPLogsContentFrame>(this));
}

void TWLogsDlgBase::CheckParams() {
  TReportDlg::CheckParams();
  ContentFrame->Check();
  DeptOUFrame->Validate();
}

void TWLogsDlgBase::ParamsToControls(TComponent* reportFrame) {
  // The cast is unchecked: this dialog is made by CreateReportDlg of the lists, so the frame has
  // to be one of them.
  auto* f = static_cast<TWLogsCDSFrame*>(reportFrame);
  TWMainLogsParams& p = f->LogsParams();
  bool fixed = false;
  // A back-pay chooser may let the user change the months, so it has a flag of its own. The
  // posting logs have fixed months whenever they are used as a chooser.
  if (auto* bp = dynamic_cast<TWBPLogsCDSFrame*>(f))
    fixed = bp->BPParams().FixedMonths;
  else
    fixed = f->IsSelectMode();
  ContentFrame->LoadFrom(p, fixed, ReportCreated, true);
  DeptOUFrame->SetParams(*p.DeptOUParams);
  TDataSetDef* dsd = p.Kind.DataSetDef();
  FilterFrame->LoadFilterDef(dsd, p.FilterDef, false);
  SortFrame->LoadFields(p.SortDef, dsd, true, false);
}

void TWLogsDlgBase::ControlsToParams(TComponent* reportFrame) {
  TWMainLogsParams& p = static_cast<TWLogsCDSFrame*>(reportFrame)->LogsParams();
  ContentFrame->ApplyTo(p);
  DeptOUFrame->GetParams(*p.DeptOUParams);
  // The filter is not copied here, as the filter page was handed p.FilterDef itself in
  // ParamsToControls.
  p.SortDef->SetSortList(SortFrame->GetSortList(), p.Kind.DataSetDef());
}

// ---- the prints ----

namespace {

// Called among the arguments of the base constructor, so the rights to view and to print are asked
// before the template is built.
TDataDef* wlgViewForPrint(const TWLogsKind& k) {
  TAccCltApp& a = wlgApp();
  a.RequireRight(k.View);
  a.RequireRight(kWlgPrint);
  return k.DataDef();
}

int wlgPrintForm(const TWLogsKind& k) {
  TAccCltApp& a = wlgApp();
  return a.Settings ? a.Settings->GetMDDefNum(k.FormKind) : 0;
}

}  // namespace

// The base class is initialized before the member Params, so params can still be read for its
// arguments and is moved away afterwards. PrepareQuery comes in the body because it needs the
// dataset that the base has made.
TWLogsPrnTmpl::TWLogsPrnTmpl(TComponent* owner, std::unique_ptr<TWMainLogsParams> params)
    : TSimpleTemplate(owner, true, params->Kind.FormKind, wlgPrintForm(params->Kind), wlgApp().SingleMDCDS(),
                      wlgApp().SingleZpdCDS(), static_cast<IAppServer*>(wlgApp().DCOMConn()),
                      wlgViewForPrint(params->Kind)),
      Params(std::move(params)) {
  PrepareQuery();
}

// Params stays empty on this path, which is why PrepareQuery and GetWLogsVData test it.
TWLogsPrnTmpl::TWLogsPrnTmpl(TComponent* owner, TDataDef* dataDef) : TSimpleTemplate(owner, dataDef) {}

TWLogsPrnTmpl::~TWLogsPrnTmpl() = default;

void TWLogsPrnTmpl::CreateParams(TDataDef* dataDef) {
  // The spreadsheet's path: the refusal as an error.
  const TWLogsKind& k = dataDef == WLogsDD().dd_WBPLog ? TWLogsKind::BP() : TWLogsKind::Main();
  TAccCltApp& a = wlgApp();
  a.CheckRight(k.View);
  a.CheckRight(kWlgPrint);
  TSimpleTemplate::CreateParams(dataDef);
}

void TWLogsPrnTmpl::PrepareQuery() {
  if (DynCDS && Params)
    Params->ApplyTo(DynCDS->GetDataSetDef());
}

QVariant TWLogsPrnTmpl::GetWLogsVData(int contentId) const {
  return Params ? Params->VariableText(contentId) : QVariant();
}

TWMainLogsPrnTmpl::TWMainLogsPrnTmpl(TComponent* owner) : TWLogsPrnTmpl(owner, std::make_unique<TWMainLogsParams>()) {}

TWBPLogsPrnTmpl::TWBPLogsPrnTmpl(TComponent* owner) : TWLogsPrnTmpl(owner, std::make_unique<TWBPLogsParams>()) {}

TPrnTemplate* TWLogsCDSFrame::CreatePrnTemplate() {
  if (Kind().BackPay)
    return Create<TWBPLogsPrnTmpl>(nullptr);
  return Create<TWMainLogsPrnTmpl>(nullptr);
}

void TWLogsCDSFrame::PreparePrnTemplate(TPrnTemplate* tmpl) {
  auto* t = dynamic_cast<TWLogsPrnTmpl*>(tmpl);
  if (!t || !t->Params)
    return;
  // The print takes over the list's months, filter and order. The query has to be prepared between
  // the copying and the preview, or the preview would show what the template was first built with.
  t->Params->Assign(LogsParams());
  t->PrepareQuery();
  PreviewOverList(t, this);
}

TZpdPrintDlg* TWLogsCDSFrame::CreatePrnDlg() {
  if (Kind().BackPay)
    return Create<TWBPLogsPrnDlg>(nullptr);
  return Create<TWMainLogsPrnDlg>(nullptr);
}

void TWLogsPrnDlgBase::build(const char* caption, TWMainLogsContentFrame* content) {
  SetText(wlg(caption));
  wlgAddPages(this, PageCtrl, content);
  // The shared pages are appended behind the setup page that the base already has, so that one is
  // moved back to the end.
  if (ts_PrintSetup)
    ts_PrintSetup->SetPageIndex(PageCtrl->PageCount() - 1);
  PageCtrl->SetActivePage(ts_Content);
}

void TWMainLogsPrnDlg::AfterConstruction() {
  TWLogsPrnDlgBase::AfterConstruction();
  build(SWMainLogsPrintCaption, Create<TWMainLogsContentFrame>(this));
}

void TWBPLogsPrnDlg::AfterConstruction() {
  TWLogsPrnDlgBase::AfterConstruction();
  build(SWBPLogsPrintCaption, Create<TWBPLogsContentFrame>(this));
}

void TWLogsPrnDlgBase::LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) {
  TZpdPrintDlg::LoadSetup(callingFrame, tpl);
  if (auto* t = dynamic_cast<TWLogsPrnTmpl*>(tpl); t && t->Params) {
    TDataSetDef* dsd = t->Params->Kind.DataSetDef();
    // A print has free months and no choice of a list form. The form box is hidden, and Check and
    // ApplyTo therefore pass over it.
    ContentFrame->LoadFrom(*t->Params, false, true, false);
    DeptOUFrame->SetParams(*t->Params->DeptOUParams);
    FilterFrame->LoadFilterDef(dsd, t->Params->FilterDef, true);
    SortFrame->LoadFields(t->Params->SortDef, dsd, true, true);
  }
}

void TWLogsPrnDlgBase::CheckSetup() {
  TZpdPrintDlg::CheckSetup();
  ContentFrame->Check();
  DeptOUFrame->Validate();
}

// The parameters must be complete before PrepareQuery, which builds the where and order texts from
// them. The order is resolved against the template's own dataset definition, the one that will be
// queried, and not the kind's shared one.
void TWLogsPrnDlgBase::ApplySetup(IZpdPrintTarget* tpl) {
  TZpdPrintDlg::ApplySetup(tpl);
  if (auto* t = dynamic_cast<TWLogsPrnTmpl*>(tpl); t && t->Params && t->DynCDS) {
    ContentFrame->ApplyTo(*t->Params);
    DeptOUFrame->GetParams(*t->Params->DeptOUParams);
    t->Params->SortDef->SetSortList(SortFrame->GetSortList(), t->DynCDS->GetDataSetDef());
    t->PrepareQuery();
  }
}
