/*
 * Prints two or three neighbouring levels of a code tree as nested bands, and supplies the dialog
 * that sets the options. A template checks the user's rights, takes the data definitions from a
 * module that must already exist, and creates a filter and a sort definition per level. SetOptions
 * is the point where new options take effect: it stores them and then rebuilds the conditions, the
 * order and the titles. The dialog fills itself from a template in LoadSetup, refuses bad entries
 * in CheckSetup and hands the values to SetOptions in ApplySetup, which does no checking of its
 * own. Third-level members stay null in a two-level print.
 */
#include "accounting/accounts/ui/TreeMDPrnTmpl.h"

#include "accounting/accounts/ui/AccMD_DD_DM.h"
#include "accounting/accounts/ui/AccountsModules_p.h"
#include "accounting/accounts/ui/DetListDlg.h"
#include "accounting/accounts/ui/DetMD_DD_DM.h"
#include "accounting/accounts/ui/RepFuncs.h"
#include "client/Settings.h"
#include "client/SysInf.h"
#include "client/VQParams.h"
#include "client/ui/AccCltApp.h"
#include "controls/ZfdBaseEdit.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "report/ui/BRCustomBand.h"
#include "report/ui/BandReport.h"
#include "ui/framework/DialogBuild.h"
#include "ui/framework/FilterCDSFrame.h"
#include "ui/framework/FilterDef.h"
#include "ui/framework/SortDef.h"
#include "ui/framework/SortOrderFrame.h"

#include <algorithm>
#include <mutex>

VIVUR_DEFINE_CLASS(TTreeMDPrnTmpl, TMDTemplate, nullptr, [](TClassBuilder<TTreeMDPrnTmpl>& b) {
  // The registered names are strings that the compiler does not compare with the members, so
  // renaming a member leaves its registered name as it was.
  b.MemberField("SubDetailHdrBnd", &TTreeMDPrnTmpl::SubDetailHdrBnd);
  b.MemberField("SubDetailBnd", &TTreeMDPrnTmpl::SubDetailBnd);
  b.MemberField("SubDetailtFtrBnd", &TTreeMDPrnTmpl::SubDetailtFtrBnd);
  b.Method("ReportZpdGetStatMsg", &TTreeMDPrnTmpl::ReportZpdGetStatMsg);
})
VIVUR_DEFINE_CLASS(TDetMDPrnTmpl, TTreeMDPrnTmpl, nullptr, [](TClassBuilder<TDetMDPrnTmpl>&) {})
VIVUR_DEFINE_CLASS(TDetMDDPrnTmpl, TTreeMDPrnTmpl, nullptr, [](TClassBuilder<TDetMDDPrnTmpl>&) {})
VIVUR_DEFINE_CLASS(TAccMDPrnTmpl, TTreeMDPrnTmpl, nullptr, [](TClassBuilder<TAccMDPrnTmpl>&) {})
VIVUR_DEFINE_CLASS(TAccMDDPrnTmpl, TTreeMDPrnTmpl, nullptr, [](TClassBuilder<TAccMDDPrnTmpl>&) {})
VIVUR_DEFINE_CLASS(TTreeMDPrnDlg, TZpdPrintDlg, nullptr, [](TClassBuilder<TTreeMDPrnDlg>& b) {
  b.Method("edt_LevelNumChange", &TTreeMDPrnDlg::edt_LevelNumChange);
})
VIVUR_DEFINE_CLASS(TDetMDPrnDlg, TTreeMDPrnDlg, nullptr, [](TClassBuilder<TDetMDPrnDlg>&) {})
VIVUR_DEFINE_CLASS(TDetMDDPrnDlg, TTreeMDPrnDlg, nullptr, [](TClassBuilder<TDetMDDPrnDlg>&) {})
VIVUR_DEFINE_CLASS(TAccMDPrnDlg, TTreeMDPrnDlg, nullptr, [](TClassBuilder<TAccMDPrnDlg>&) {})
VIVUR_DEFINE_CLASS(TAccMDDPrnDlg, TTreeMDPrnDlg, nullptr, [](TClassBuilder<TAccMDDPrnDlg>&) {})

namespace {

// A condition may hold a top-level "or", as in "(det_Dept = 5) or (det_DeptFree = 1)"; gluing it
// on with a bare " and " would change its meaning.
void tmptAdd(QString& where, const QString& cond) { TOrvaVQParams::AddAndCondition(where, cond); }

// A levels value other than 3 is taken as the two-level print here, in mdDataDef and in the two
// factories.
int mdKind(const TTreePrnSide& side, int levels) {
  if (side.Accs)
    return levels == 3 ? AccMDDPrnKind : AccMDPrnKind;
  return levels == 3 ? DetMDDPrnKind : DetMDPrnKind;
}

// The data definition of the print's own module.
TDataDef* mdDataDef(const TTreePrnSide& side, int levels) {
  // The module pointers are globals that are still null until the modules are made, so a print
  // requested too early ends in an exception instead of a null definition.
  if (side.Accs) {
    TAccMD_DD_DM* m = levels == 3 ? AccMDD_DD_DM : AccMD_DD_DM;
    if (!m)
      throw Exception(levels == 3 ? QStringLiteral("Sys Error: TAccMDD_DD_DM is not made")
                                  : QStringLiteral("Sys Error: TAccMD_DD_DM is not made"));
    return m->dd_AccBase;
  }
  TDetMD_DD_DM* m = levels == 3 ? DetMDD_DD_DM : DetMD_DD_DM;
  if (!m)
    throw Exception(levels == 3 ? QStringLiteral("Sys Error: TDetMDD_DD_DM is not made")
                                : QStringLiteral("Sys Error: TDetMD_DD_DM is not made"));
  return m->dd_DetTree;
}

// Both rights before the template is built: the refusal message and a
// silent abort.
TDataDef* requireRights(const TTreePrnSide& side, int levels) {
  // The constructor calls this while it works out the base class arguments, so a user without the
  // rights is stopped before any part of the template exists. Moving the checks into the
  // constructor body would let the base class run first.
  TAccCltApp& a = RequireAccApp();
  a.RequireRight(side.ViewRight);
  a.RequireRight(side.PrintRight);
  return mdDataDef(side, levels);
}

// The name of a level (1 the heads) in the print's band descriptions and
// the dialog's pages.
QString tmptLevelCaption(bool accs, int levels, int level) {
  static const char* const det[2][3] = {{"تفصيليهاي سرگروه", "تفصيليهاي جزيي", ""},
                                        {"تفصيليهاي سرگروه اصلي", "تفصيليهاي سرگروه فرعي", "تفصيليهاي جزيي"}};
  static const char* const acc[2][3] = {{"حسابهاي سرگروه", "حسابهاي جزيي", ""},
                                        {"حسابهاي سرگروه اصلي", "حسابهاي سرگروه فرعي", "حسابهاي جزيي"}};
  // Both indexes are shifted: levels 3 and level 2 read row 1, column 1, the middle name of a
  // three-level print. levels must be 2 or 3 and level must lie between 1 and levels; the empty
  // entries only fill up the two-level rows.
  return u((accs ? acc : det)[levels - 2][level - 1]);
}

// One level name serves three bands: the rows take it as it is, the header and footer put their
// own word before it.
void describe(TBRCustomBand* hdr, TBRCustomBand* band, TBRCustomBand* ftr, const QString& name) {
  band->Desc = name;
  hdr->Desc = u("سرنويس ") + name;
  ftr->Desc = u("پانويس ") + name;
}

}  // namespace

// ---- the template ----

TTreeMDPrnTmpl::TTreeMDPrnTmpl(TComponent* owner, const TTreePrnSide& side, int levels, int mdNum)
    : TMDTemplate(owner, true, mdKind(side, levels), mdNum, RequireAccApp().SingleMDCDS(),
                  RequireAccApp().SingleZpdCDS(), static_cast<IAppServer*>(RequireAccApp().DCOMConn()),
                  requireRights(side, levels)),
      Side(side),
      Levels(levels),
      dataDef_(mdDataDef(side, levels)) {
  // The heads with every child under them in one packet: the children are
  // read with their heads, never one request per row.
  DynCDS->PacketRecords = -1;
  // These are the dataset's run-time definitions. BuildWhere and ApplyOrder write the child
  // clauses into them, so they have to be fetched before SetOptions is called.
  MasterDSD = DynCDS->GetDataSetDef();
  DetailDSD = DynCDS->GetDataSetDef(levelDef(dataDef_, 2));
  if (Levels == 3)
    SubDetailDSD = DynCDS->GetDataSetDef(levelDef(dataDef_, 3));
  setDefaults();
}

// A null dataDef falls back to the module's definition, and mdDataDef throws if that module is not
// made. The three DSD pointers keep their null defaults, which is why the methods that build
// conditions and order test them.
TTreeMDPrnTmpl::TTreeMDPrnTmpl(TComponent* owner, TDataDef* dataDef, const TTreePrnSide& side, int levels)
    : TMDTemplate(owner, dataDef ? dataDef : mdDataDef(side, levels)),
      Side(side),
      Levels(levels),
      dataDef_(dataDef ? dataDef : mdDataDef(side, levels)) {
  setDefaults();
}

TTreeMDPrnTmpl::~TTreeMDPrnTmpl() = default;

QStringList TTreeMDPrnTmpl::DfmResources() const {
  QStringList texts = TMDTemplate::DfmResources();
  // The third level's bands come from an additional form text, appended after the texts of the
  // base class. A two-level print does not load it, so its SubDetail band pointers stay null.
  if (Levels == 3) {
    static std::once_flag once;
    // The flag is static and shared by all instances, so the resources are set up once, and before
    // the ":/" path below is read.
    std::call_once(once, initAccountsFormResources);
    texts << DfmResourceText(QStringLiteral(":/accountsforms/TTreeMDDPrnTmpl.dfm"));
  }
  return texts;
}

// Finds the definition by component name in the module that owns dataDef: for the accounts, level
// 3 looks up dsd_AccSubDetail. Only levels 2 and 3 are valid, since level - 2 is the array index.
// A missing owner, a missing component and one of another type all end in the same exception, so
// renaming a component in the module shows up here at run time.
TDataSetDef* TTreeMDPrnTmpl::levelDef(TDataDef* dataDef, int level) const {
  static const char* const names[2][2] = {{"dsd_DetTreeDetail", "dsd_DetTreeSubDetail"},
                                          {"dsd_AccDetail", "dsd_AccSubDetail"}};
  TComponent* module = dataDef ? dataDef->Owner() : nullptr;
  const char* name = names[Side.Accs ? 1 : 0][level - 2];
  auto* def = module ? dynamic_cast<TDataSetDef*>(module->FindComponent(QString::fromLatin1(name))) : nullptr;
  if (!def)
    throw Exception(QStringLiteral("Sys Error: the print's definitions lack %1").arg(QString::fromLatin1(name)));
  return def;
}

// Ties each band to the definition of its level. The head band uses the data definition's own
// dataset definition, while the lower bands use those that levelDef finds beside it in the module.
// A null dataDef leaves the bands and the status handler as they were.
void TTreeMDPrnTmpl::BindDataDef(TDataDef* dataDef) {
  if (!dataDef)
    return;
  MasterBnd->SetDataSetDef(dataDef->_DataSetDef());
  DetailBnd->SetDataSetDef(levelDef(dataDef, 2));
  describe(MasterHdrBnd, MasterBnd, MasterFtrBnd, tmptLevelCaption(Side.Accs, Levels, 1));
  describe(DetailHdrBnd, DetailBnd, DetailFtrBnd, tmptLevelCaption(Side.Accs, Levels, 2));
  // The heads drive both the progress gauge and the status message; the third level, further down,
  // drives the gauge alone.
  MasterBnd->SetZpdProgressOptions(ProgressOption(npoPrnGuage) | ProgressOption(npoStatMsg));
  if (Levels == 3) {
    SubDetailBnd->SetDataSetDef(levelDef(dataDef, 3));
    describe(SubDetailHdrBnd, SubDetailBnd, SubDetailtFtrBnd, tmptLevelCaption(Side.Accs, Levels, 3));
    SubDetailBnd->SetZpdProgressOptions(ProgressOption(npoPrnGuage));
  }
  // The handler captures this, so the report must not call it after the template is gone.
  Report->ZpdGetStatMsg = [this](TDataSet* ds, bool& update, QString& msg) { ReportZpdGetStatMsg(ds, update, msg); };
}

// Both constructors end here. The definitions are created with the template as owner, one pair per
// level, and the filters of all levels share the side's filter group. Titles and conditions are
// not built yet; that waits for SetOptions.
void TTreeMDPrnTmpl::setDefaults() {
  auto makeFilter = [this] {
    auto* f = Create<TFilterDef>(this);
    f->Kind = Side.FilterGroup;
    return f;
  };
  MasterFilterDef = makeFilter();
  DetailFilterDef = makeFilter();
  MasterSortDef = Create<TSortDef>(this);
  DetailSortDef = Create<TSortDef>(this);
  if (Levels == 3) {
    SubDetailFilterDef = makeFilter();
    SubDetailSortDef = Create<TSortDef>(this);
  }
  // Without a running client the print falls back to all departments, rows free of a department
  // included, and department 0.
  TAccCltApp* a = AccCltApp();
  const TSettings* s = a ? a->GetSettings() : nullptr;
  AllDepts = s ? (Side.Accs ? s->GetAccPrnAllDepts() : s->GetDetPrnAllDepts()) : true;
  HideFree = s ? (Side.Accs ? s->GetAccPrnHideFree() : s->GetDetPrnHideFree()) : false;
  Dept = a ? a->GetUserInf().Dept : 0;
  // The account prints open at the level of the general accounts.
  LevelNum = Side.Accs && a ? std::max(1, a->SysInf().AccMainLevel) : 1;
}

QString TTreeMDPrnTmpl::Field(const char* stem) const { return QString::fromLatin1(Side.Prefix) + QLatin1String(stem); }

// The sort lists come in the order detail, master, sub-detail. They are all plain strings, so a
// swapped pair would compile and sort the wrong level. Filters are not among the arguments:
// BuildWhere reads the filter definitions as they stand at the time of the call.
void TTreeMDPrnTmpl::SetOptions(int levelNum, bool allDepts, const QString& detailSort, const QString& masterSort,
                                bool hideFree, int dept, const QString& subDetailSort) {
  LevelNum = levelNum;
  AllDepts = allDepts;
  HideFree = hideFree;
  Dept = dept;
  MasterSortDef->SetSortList(masterSort, MasterDSD);
  DetailSortDef->SetSortList(detailSort, DetailDSD);
  if (SubDetailSortDef)
    SubDetailSortDef->SetSortList(subDetailSort, SubDetailDSD);
  // These three read the fields and sort definitions set above, so they have to come last.
  BuildWhere();
  ApplyOrder();
  BuildTitles();
}

// For the details with LevelNum 2, department 5 and free rows allowed, the heads get their own
// filter, "det_Level = 2" and "(det_Dept = 5) or (det_DeptFree = 1)". The child levels get their
// filter and the same department condition. Without the department part on the children, a
// permitted head would list rows of other departments.
void TTreeMDPrnTmpl::BuildWhere() {
  const QString dept = TreeDeptCondition(Side, AllDepts, Dept, HideFree);
  QString master;
  if (MasterDSD)
    tmptAdd(master, MasterFilterDef->AsWhereStr(MasterDSD, false));
  tmptAdd(master, QStringLiteral("%1 = %2").arg(Field("_Level")).arg(LevelNum));
  tmptAdd(master, dept);
  if (DynCDS)
    DynCDS->SetWhereStr(master);
  // The children's rows: their own conditions and the departments; the
  // link to the head stands for the level.
  auto child = [&](TDataSetDef* dsd, TFilterDef* filter) {
    // In a two-level print both the definition and the filter of the third level are null, so this
    // test has to come before the filter is used.
    if (!dsd)
      return;
    QString where;
    tmptAdd(where, filter->AsWhereStr(dsd, false));
    tmptAdd(where, dept);
    // The clause is replaced, not extended, so calling BuildWhere again does not pile up old
    // conditions.
    dsd->WhereClause = where;
  };
  child(DetailDSD, DetailFilterDef);
  child(SubDetailDSD, SubDetailFilterDef);
}

void TTreeMDPrnTmpl::ApplyOrder() {
  auto order = [this](TDataSetDef* dsd, TSortDef* sort) {
    QString text = dsd ? sort->AsOrderStr(dsd, false, true) : QString();
    // The code goes behind the chosen fields and settles the order of rows that are equal in them.
    // Without a run-time definition it is the whole order.
    AddOrderByField(text, Field("_Code"), false);
    return text;
  };
  const QString master = order(MasterDSD, MasterSortDef);
  if (DynCDS)
    DynCDS->SetOrderByStr(master);
  if (DetailDSD)
    DetailDSD->OrderByClause = order(DetailDSD, DetailSortDef);
  if (SubDetailDSD)
    SubDetailDSD->OrderByClause = order(SubDetailDSD, SubDetailSortDef);
}

// The title names the head level and those below it: LevelNum 3 in a three-level print gives 3, 4
// and 5.
void TTreeMDPrnTmpl::BuildTitles() {
  if (Levels == 3)
    Title = Format(Side.Accs ? u("فهرست حسابهاي سطوح %d و %d و %d") : u("فهرست تفصيليهاي سطوح %d و %d و %d"),
                   {LevelNum, LevelNum + 1, LevelNum + 2});
  else
    Title = Format(Side.Accs ? u("فهرست حسابهاي سطوح %d و %d") : u("فهرست تفصيليهاي سطوح %d و %d"),
                   {LevelNum, LevelNum + 1});
  DeptCaption = Side.Accs ? AccDeptScopeText(AllDepts, Dept, HideFree) : DetDeptScopeText(AllDepts, Dept, HideFree);
}

// Any id other than 1 and 2 leaves value untouched, so the caller keeps what it passed in.
void TTreeMDPrnTmpl::GetReportVariable(int id, QVariant& value) const {
  if (id == 1)
    value = Title;
  else if (id == 2)
    value = DeptCaption;
}

void TTreeMDPrnTmpl::PrepareTheReport(bool background) {
  // The status message reads the heads' names, whatever the column set shows.
  if (MasterDSD)
    MasterDSD->UseFieldByName(Field("_Name"), true);
  // The field request above has to precede this call and the band settings below have to follow
  // it, because the column set would otherwise decide both.
  TMDTemplate::PrepareTheReport(background);
  // A head without children prints no children's bands, whatever the
  // column set says of its rows.
  for (TBRSubDetail* band : {MasterBnd, DetailBnd, SubDetailBnd})
    if (band)
      band->SetPrintIfEmpty(false);
  // Title is empty until BuildTitles has run, so SetOptions belongs before the report is prepared.
  Report->ReportTitle = Title;
}

// A null dataset or one without the name column leaves both output arguments as they were, so no
// message is announced.
void TTreeMDPrnTmpl::ReportZpdGetStatMsg(TDataSet* ADataSet, bool& UpdateMsg, QString& AMsg) {
  TField* name = ADataSet ? ADataSet->FindField(Field("_Name")) : nullptr;
  if (!name)
    return;
  AMsg = name->AsString();
  UpdateMsg = true;
}

// The cast gives both branches of the conditional a common type; pointers to two sibling classes
// do not convert to each other. The template is created without an owner, so its lifetime is the
// caller's concern.
TTreeMDPrnTmpl* CreateTreeMDPrnTmpl(bool accs, int levels, int mdNum) {
  if (accs)
    return levels == 3 ? static_cast<TTreeMDPrnTmpl*>(Create<TAccMDDPrnTmpl>(nullptr, mdNum))
                       : Create<TAccMDPrnTmpl>(nullptr, mdNum);
  return levels == 3 ? static_cast<TTreeMDPrnTmpl*>(Create<TDetMDDPrnTmpl>(nullptr, mdNum))
                     : Create<TDetMDPrnTmpl>(nullptr, mdNum);
}

// ---- the dialog ----

namespace {

TLabel* tmptLabel(TComponent* owner, TWinControl* parent, const char* name, const QString& caption, int left, int top) {
  auto* lb = PlaceControl<TLabel>(owner, parent, name, left, top, 180, 20);
  lb->SetCaption(caption);
  return lb;
}

TPageControl* levelPages(TComponent* owner, TTabSheet* sheet, const char* name) {
  auto* pc = MakeControl<TPageControl>(owner, sheet, QString::fromLatin1(name));
  pc->SetAlign(alClient);
  return pc;
}

}  // namespace

TTreeMDPrnDlg::TTreeMDPrnDlg(TComponent* owner, bool accs, int levels)
    : TZpdPrintDlg(owner), accs_(accs), levels_(levels) {}

TTreeMDPrnDlg::~TTreeMDPrnDlg() = default;

// The pages are added once the base class has finished its own construction, because they go into
// its PageCtrl.
void TTreeMDPrnDlg::AfterConstruction() {
  TZpdPrintDlg::AfterConstruction();
  ts_Bounds = AddPage(this, PageCtrl, "ts_Bounds", "گزارش");
  lbl_LevelNum =
      tmptLabel(this, ts_Bounds, "lbl_LevelNum", accs_ ? u("چاپ حسابهاي سطوح ") : u("چاپ تفصيليهاي سطوح "), 10, 10);
  edt_LevelNum = PlaceControl<TZfdNumEdit>(this, ts_Bounds, "edt_LevelNum", 200, 10, 70, 24);
  edt_LevelNum->SetFracCount(0);
  lbl_Level2 = tmptLabel(this, ts_Bounds, "lbl_Level2", QString(), 280, 10);
  // Connected after lbl_Level2 exists, since the handler writes to that label.
  edt_LevelNum->OnChange = [this](TObject*) { edt_LevelNumChange(); };
  DeptBox = MakeTreePrnDeptBox(this, ts_Bounds, 44, accs_, lbl_Dept);

  // The tables run in parallel, one entry per level, and hold the addresses of the members to
  // fill. The loop stops at levels_, so in a two-level dialog the third sheet and frame pointers
  // remain null, and LoadSetup and ApplySetup test for that.
  const char* const filterPages[] = {"ts_MasterFilter", "ts_DetailFilter", "ts_SubDetailFilter"};
  const char* const filterFrames[] = {"MasterFilterFrame", "DetailFilterFrame", "SubDetailFilterFrame"};
  const char* const orderPages[] = {"ts_MasterOrder", "ts_DetailOrder", "ts_SubDetailOrder"};
  const char* const orderFrames[] = {"MasterSortFrame", "DetailSortFrame", "SubDetailSortFrame"};
  TTabSheet** filterSheets[] = {&ts_MasterFilter, &ts_DetailFilter, &ts_SubDetailFilter};
  TTabSheet** orderSheets[] = {&ts_MasterOrder, &ts_DetailOrder, &ts_SubDetailOrder};
  TFilterCDSFrame** filters[] = {&MasterFilterFrame, &DetailFilterFrame, &SubDetailFilterFrame};
  TSortOrderFrame** sorts[] = {&MasterSortFrame, &DetailSortFrame, &SubDetailSortFrame};

  ts_Filter = AddPage(this, PageCtrl, "ts_Filter", "شرايط");
  pc_Filter = levelPages(this, ts_Filter, "pc_Filter");
  ts_SortOrder = AddPage(this, PageCtrl, "ts_SortOrder", "ترتيب");
  pc_SortOrder = levelPages(this, ts_SortOrder, "pc_SortOrder");
  for (int i = 0; i < levels_; ++i) {
    // AddPage takes a plain char pointer, so the UTF-8 bytes are held in a local that outlives
    // both calls.
    const QByteArray caption = tmptLevelCaption(accs_, levels_, i + 1).toUtf8();
    *filterSheets[i] = AddPage(this, pc_Filter, filterPages[i], caption.constData());
    *filters[i] = FillPage<TFilterCDSFrame>(this, *filterSheets[i], filterFrames[i]);
    *orderSheets[i] = AddPage(this, pc_SortOrder, orderPages[i], caption.constData());
    *sorts[i] = FillPage<TSortOrderFrame>(this, *orderSheets[i], orderFrames[i]);
  }
  // The print setup page, when there is one, moves behind the pages added here.
  if (ts_PrintSetup)
    ts_PrintSetup->SetPageIndex(PageCtrl->PageCount() - 1);
  PageCtrl->SetActivePage(ts_Bounds);
}

// An empty edit becomes 0, which the range tests refuse as below 1.
int TTreeMDPrnDlg::enteredLevel() const {
  return edt_LevelNum->GetCleanText().isEmpty() ? 0 : edt_LevelNum->GetAsInteger();
}

void TTreeMDPrnDlg::edt_LevelNumChange() {
  const int level = enteredLevel();
  // The lowest printed level may be 20 at most, so the heads may go to 19 with two levels and to
  // 18 with three; 18 then prints 18, 19 and 20.
  if (level < 1 || level > 21 - levels_) {
    lbl_Level2->SetCaption(QStringLiteral("!!"));
    return;
  }
  QString text = u("و ") + QString::number(level + 1);
  if (levels_ == 3)
    text += u(" و ") + QString::number(level + 2);
  lbl_Level2->SetCaption(text);
}

void TTreeMDPrnDlg::LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) {
  // A target of another class skips this block and gets the base class handling alone.
  if (auto* t = dynamic_cast<TTreeMDPrnTmpl*>(tpl)) {
    MasterFilterFrame->LoadFilterDef(t->MasterDSD, t->MasterFilterDef, true);
    MasterSortFrame->LoadFields(t->MasterSortDef, t->MasterDSD, true, true);
    edt_LevelNum->SetAsInteger(t->LevelNum);
    DeptBox->Load(t->AllDepts, t->Dept, t->HideFree, t->Side.OtherDeptsRight, t->Side.FreeRight);
    // Follows DeptBox->Load because it reads the radio button that Load sets.
    SyncTreePrnDeptLabel(*DeptBox, lbl_Dept, accs_);
    // Refreshes the label directly, so it is right without relying on the edit to report a change.
    edt_LevelNumChange();
    DetailFilterFrame->LoadFilterDef(t->DetailDSD, t->DetailFilterDef, true);
    DetailSortFrame->LoadFields(t->DetailSortDef, t->DetailDSD, true, true);
    // Both sides are tested: the frame is missing in a two-level dialog, the definition in a
    // template without data.
    if (SubDetailFilterFrame && t->SubDetailDSD) {
      SubDetailFilterFrame->LoadFilterDef(t->SubDetailDSD, t->SubDetailFilterDef, true);
      SubDetailSortFrame->LoadFields(t->SubDetailSortDef, t->SubDetailDSD, true, true);
    }
  }
  TZpdPrintDlg::LoadSetup(callingFrame, tpl);
}

void TTreeMDPrnDlg::CheckSetup() {
  // The checks throw, so the user sees the first problem found: departments, then the level, then
  // whatever the base class checks.
  DeptBox->Validate();
  // The last printed level is at most 20; the message names 20 as the
  // bound whatever the number of levels.
  const int level = enteredLevel();
  if (level < 1 || level > 21 - levels_)
    throw Exception(u(SBadTreePrnLevel));
  TZpdPrintDlg::CheckSetup();
}

void TTreeMDPrnDlg::ApplySetup(IZpdPrintTarget* tpl) {
  if (auto* t = dynamic_cast<TTreeMDPrnTmpl*>(tpl)) {
    bool allDepts = false, hideFree = false;
    // Starts from the template's department, so that value is kept if Save does not write one.
    int dept = t->Dept;
    DeptBox->Save(allDepts, dept, hideFree);
    // The detail list goes before the master list, as SetOptions expects. A two-level dialog has
    // no third frame and passes an empty list.
    t->SetOptions(enteredLevel(), allDepts, DetailSortFrame->GetSortList(), MasterSortFrame->GetSortList(), hideFree,
                  dept, SubDetailSortFrame ? SubDetailSortFrame->GetSortList() : QString());
  }
  TZpdPrintDlg::ApplySetup(tpl);
}

TTreeMDPrnDlg* CreateTreeMDPrnDlg(bool accs, int levels) {
  if (accs)
    return levels == 3 ? static_cast<TTreeMDPrnDlg*>(Create<TAccMDDPrnDlg>(nullptr)) : Create<TAccMDPrnDlg>(nullptr);
  return levels == 3 ? static_cast<TTreeMDPrnDlg*>(Create<TDetMDDPrnDlg>(nullptr)) : Create<TDetMDPrnDlg>(nullptr);
}
