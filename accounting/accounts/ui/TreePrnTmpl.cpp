/*
 * Prints a code tree as a flat list in three forms: the whole tree, one level, or the operational
 * rows that have no children. The shared template joins the user's filter, the form's level
 * condition, the code range and the departments into one condition; each form supplies its own
 * level part and titles. Options are stored first and take effect in finishOptions, which rebuilds
 * condition, order and titles together. The dialogs follow the same split, a shared frame with
 * hooks for each form's controls, and cast the template to their own form. Template and dialog
 * must therefore be created for the same side and print kind.
 */
#include "accounting/accounts/ui/TreePrnTmpl.h"

#include "accounting/accounts/ui/AccBaseDD_DM.h"
#include "accounting/accounts/ui/AccountsModules_p.h"
#include "accounting/accounts/ui/DetBaseDD_DM.h"
#include "accounting/accounts/ui/DetListDlg.h"
#include "accounting/accounts/ui/RepFuncs.h"
#include "accounting/accounts/ui/TreeMDPrnTmpl.h"
#include "client/Settings.h"
#include "client/SysInf.h"
#include "client/VQParams.h"
#include "client/ui/AccCltApp.h"
#include "controls/ZfdBaseEdit.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "report/ui/BRCustomBand.h"
#include "report/ui/BRPrintable.h"
#include "report/ui/BandReport.h"
#include "report/ui/ZpdLabel.h"
#include "ui/framework/DialogBuild.h"
#include "ui/framework/FilterCDSFrame.h"
#include "ui/framework/FilterDef.h"
#include "ui/framework/SortDef.h"
#include "ui/framework/SortOrderFrame.h"
#include "ui/framework/VivURParams.h"

#include <algorithm>

VIVUR_DEFINE_CLASS(TTreeListPrnTmpl, TSimpleTemplate, nullptr, [](TClassBuilder<TTreeListPrnTmpl>&) {})
VIVUR_DEFINE_CLASS(TTreePrnTmpl, TTreeListPrnTmpl, nullptr, [](TClassBuilder<TTreePrnTmpl>& b) {
  b.Method("DetailBandBeforePrint", &TTreePrnTmpl::DetailBandBeforePrint);
})
VIVUR_DEFINE_CLASS(TLevelPrnTmpl, TTreeListPrnTmpl, nullptr, [](TClassBuilder<TLevelPrnTmpl>&) {})
VIVUR_DEFINE_CLASS(TLeavesPrnTmpl, TTreeListPrnTmpl, nullptr, [](TClassBuilder<TLeavesPrnTmpl>&) {})
VIVUR_DEFINE_CLASS(TDetTreePrnTmpl, TTreePrnTmpl, nullptr, [](TClassBuilder<TDetTreePrnTmpl>&) {})
VIVUR_DEFINE_CLASS(TDetLevelPrnTmpl, TLevelPrnTmpl, nullptr, [](TClassBuilder<TDetLevelPrnTmpl>&) {})
VIVUR_DEFINE_CLASS(TDetLeavesPrnTmpl, TLeavesPrnTmpl, nullptr, [](TClassBuilder<TDetLeavesPrnTmpl>&) {})
VIVUR_DEFINE_CLASS(TAccTreePrnTmpl, TTreePrnTmpl, nullptr, [](TClassBuilder<TAccTreePrnTmpl>&) {})
VIVUR_DEFINE_CLASS(TAccLevelPrnTmpl, TLevelPrnTmpl, nullptr, [](TClassBuilder<TAccLevelPrnTmpl>&) {})
VIVUR_DEFINE_CLASS(TAccLeavesPrnTmpl, TLeavesPrnTmpl, nullptr, [](TClassBuilder<TAccLeavesPrnTmpl>&) {})
VIVUR_DEFINE_CLASS(TTreeListPrnDlg, TZpdPrintDlg, nullptr, [](TClassBuilder<TTreeListPrnDlg>&) {})
VIVUR_DEFINE_CLASS(TTreePrnDlg, TTreeListPrnDlg, nullptr, [](TClassBuilder<TTreePrnDlg>&) {})
VIVUR_DEFINE_CLASS(TLevelPrnDlg, TTreeListPrnDlg, nullptr, [](TClassBuilder<TLevelPrnDlg>&) {})
VIVUR_DEFINE_CLASS(TLeavesPrnDlg, TTreeListPrnDlg, nullptr, [](TClassBuilder<TLeavesPrnDlg>&) {})
VIVUR_DEFINE_CLASS(TDetTreePrnDlg, TTreePrnDlg, nullptr, [](TClassBuilder<TDetTreePrnDlg>&) {})
VIVUR_DEFINE_CLASS(TDetLevelPrnDlg, TLevelPrnDlg, nullptr, [](TClassBuilder<TDetLevelPrnDlg>&) {})
VIVUR_DEFINE_CLASS(TDetLeavesPrnDlg, TLeavesPrnDlg, nullptr, [](TClassBuilder<TDetLeavesPrnDlg>&) {})
VIVUR_DEFINE_CLASS(TAccTreePrnDlg, TTreePrnDlg, nullptr, [](TClassBuilder<TAccTreePrnDlg>&) {})
VIVUR_DEFINE_CLASS(TAccLevelPrnDlg, TLevelPrnDlg, nullptr, [](TClassBuilder<TAccLevelPrnDlg>&) {})
VIVUR_DEFINE_CLASS(TAccLeavesPrnDlg, TLeavesPrnDlg, nullptr, [](TClassBuilder<TAccLeavesPrnDlg>&) {})

namespace {

[[noreturn]] void tptFail(const QString& text) { throw Exception(text); }

using P = TVivURParams;

void tptAdd(QString& where, const QString& cond) { TOrvaVQParams::AddAndCondition(where, cond); }

// The largest indentation, in millimetres, that the dialog accepts. The value itself still passes,
// and the refusal message quotes it.
constexpr double kMaxIndent = 50;

// Gives null while the side's module is not made, and leaves it to the caller to cope with that.
TDataDef* sideDataDef(const TTreePrnSide& side) {
  if (side.Accs)
    return AccBaseDD_DM ? AccBaseDD_DM->dd_AccBase : nullptr;
  return DetBaseDD_DM ? DetBaseDD_DM->dd_DetTree : nullptr;
}

// Both rights before the template is built: the refusal message and a
// silent abort.
TDataDef* tptRequireRights(const TTreePrnSide& side) {
  // Runs while the base class arguments are worked out, so a refusal comes before the template is
  // constructed.
  TAccCltApp& a = RequireAccApp();
  a.RequireRight(side.ViewRight);
  a.RequireRight(side.PrintRight);
  return sideDataDef(side);
}

// Without a running client the department is 0.
int tptUserDept() {
  TAccCltApp* a = AccCltApp();
  return a ? a->GetUserInf().Dept : 0;
}

int tptAccMainLevel() {
  TAccCltApp* a = AccCltApp();
  return a ? a->SysInf().AccMainLevel : 0;
}

TSettings* settings() {
  TAccCltApp* a = AccCltApp();
  return a ? a->GetSettings() : nullptr;
}

}  // namespace

// The static lives until the program ends, so templates and dialogs can hold or reread the side by
// reference. The accounts' function works the same way.
const TTreePrnSide& DetTreePrnSide() {
  static const TTreePrnSide side{false, "det", DetTreePrnKind, 171, 196, 191, 181, 2};
  return side;
}

const TTreePrnSide& AccTreePrnSide() {
  static const TTreePrnSide side{true, "acc", AccTreePrnKind, 141, 166, 161, 151, 1};
  return side;
}

// For the details and department 5 the four results are: all departments, nothing; all but free
// rows, "det_DeptFree = 0"; one department, "(det_Dept = 5) or (det_DeptFree = 1)"; one department
// without free rows, "(det_Dept = 5) and (det_DeptFree = 0)". The number is written into the text,
// so unlike the frames' overload there is no "?" for the caller to bind.
QString TreeDeptCondition(const TTreePrnSide& side, bool allDepts, int dept, bool hideFree) {
  const QString d = l1(side.Prefix) + QStringLiteral("_Dept"), free = l1(side.Prefix) + QStringLiteral("_DeptFree");
  if (allDepts)
    return hideFree ? free + QStringLiteral(" = 0") : QString();
  if (hideFree)
    return QStringLiteral("(%1 = %2) and (%3 = 0)").arg(d).arg(dept).arg(free);
  return QStringLiteral("(%1 = %2) or (%3 = 1)").arg(d).arg(dept).arg(free);
}

// ---- the shared part ----

TTreeListPrnTmpl::TTreeListPrnTmpl(TComponent* owner, const TTreePrnSide& side, int mdNum)
    : TSimpleTemplate(owner, true, side.Kind, mdNum, RequireAccApp().SingleMDCDS(), RequireAccApp().SingleZpdCDS(),
                      static_cast<IAppServer*>(RequireAccApp().DCOMConn()), tptRequireRights(side)),
      Side(side) {
  // The filter and sort definitions are needed before any options are set, since BuildWhere and
  // ApplyOrder use them without a null test. SetDefaults is not called here: while a base
  // constructor runs, the version of a derived class cannot be reached yet, so the derived
  // constructors call it.
  FilterDef = Create<TFilterDef>(this);
  FilterDef->Kind = side.FilterGroup;
  SortDef = Create<TSortDef>(this);
}

// Used when the caller brings its own datasets and broker. A kind of 0 means the side's own kind,
// and a null dataDef means the side's module. Neither rights nor defaults are dealt with here;
// CreateParams does both.
TTreeListPrnTmpl::TTreeListPrnTmpl(TComponent* owner, bool showWait, int kind, int mdNum, TOrvaCDS* mdDataSet,
                                   TOrvaCDS* templateDataSet, IAppServer* broker, TDataDef* dataDef,
                                   const TTreePrnSide& side)
    : TSimpleTemplate(owner, showWait, kind ? kind : side.Kind, mdNum, mdDataSet, templateDataSet, broker,
                      dataDef ? dataDef : sideDataDef(side)),
      Side(side) {
  FilterDef = Create<TFilterDef>(this);
  FilterDef->Kind = side.FilterGroup;
  SortDef = Create<TSortDef>(this);
}

// Takes only a data definition, with no datasets or broker. As above, a null one is replaced by
// that of the side's module.
TTreeListPrnTmpl::TTreeListPrnTmpl(TComponent* owner, TDataDef* dataDef, const TTreePrnSide& side)
    : TSimpleTemplate(owner, dataDef ? dataDef : sideDataDef(side)), Side(side) {
  FilterDef = Create<TFilterDef>(this);
  FilterDef->Kind = side.FilterGroup;
  SortDef = Create<TSortDef>(this);
}

TTreeListPrnTmpl::~TTreeListPrnTmpl() = default;

// Empty codes mean an open range. Without settings the list covers all departments and includes
// the rows free of a department.
void TTreeListPrnTmpl::SetDefaults() {
  TSettings* s = settings();
  AllDepts = s ? (Side.Accs ? s->GetAccPrnAllDepts() : s->GetDetPrnAllDepts()) : true;
  HideFree = s ? (Side.Accs ? s->GetAccPrnHideFree() : s->GetDetPrnHideFree()) : false;
  Dept = tptUserDept();
  StCode.clear();
  EndCode.clear();
}

// The rights are checked before the base class does its part, and the defaults are set after it,
// so options start afresh on this path.
void TTreeListPrnTmpl::CreateParams(TDataDef* dataDef) {
  TAccCltApp& a = RequireAccApp();
  a.CheckRight(Side.ViewRight);
  a.CheckRight(Side.PrintRight);
  TSimpleTemplate::CreateParams(dataDef);
  SetDefaults();
}

// Null when the template has no dataset; the callers here test for it before asking for a filter
// or order text.
TDataSetDef* TTreeListPrnTmpl::MainDSD() const { return DynCDS ? DynCDS->GetDataSetDef() : nullptr; }

// The side's prefix picks the column: "_Code" becomes det_Code or acc_Code. This lets one set of
// methods serve both trees.
QString TTreeListPrnTmpl::Field(const char* stem) const { return l1(Side.Prefix) + l1(stem); }

// Only stores the values. Nothing in the query or the titles changes until finishOptions is
// called.
void TTreeListPrnTmpl::setOptionsCommon(const QString& stCode, const QString& endCode, bool allDepts, int dept,
                                        bool hideFree) {
  StCode = stCode;
  EndCode = endCode;
  AllDepts = allDepts;
  Dept = dept;
  HideFree = hideFree;
}

// Has to be the last step of each SetOptions, since all three calls read the options already
// stored. They are rebuilt as a set so that the printed titles describe the rows actually
// selected.
void TTreeListPrnTmpl::finishOptions() {
  BuildWhere();
  ApplyOrder();
  BuildTitles();
}

void TTreeListPrnTmpl::BuildWhere() {
  QString where;
  if (TDataSetDef* dsd = MainDSD())
    tptAdd(where, FilterDef->AsWhereStr(dsd, false));
  // The hook through which the whole tree, one level and the operational rows differ in their
  // condition.
  addLevelPart(where);
  const QString code = Field("_Code");
  // Both ends are inclusive. With an EndCode of 12 the row 12 is printed, but its descendant 1201
  // is not, because that code is greater than 12.
  if (!StCode.isEmpty())
    tptAdd(where, code + QStringLiteral(" >= ") + P::SqlText(StCode));
  if (!EndCode.isEmpty())
    tptAdd(where, code + QStringLiteral(" <= ") + P::SqlText(EndCode));
  tptAdd(where, TreeDeptCondition(Side, AllDepts, Dept, HideFree));
  if (DynCDS)
    DynCDS->SetWhereStr(where);
}

void TTreeListPrnTmpl::ApplyOrder() {
  TDataSetDef* dsd = MainDSD();
  QString order = dsd ? SortDef->AsOrderStr(dsd, false, true) : QString();
  // The code comes after the chosen sort fields, giving rows with equal values a settled order.
  AddOrderByField(order, Field("_Code"), false);
  if (DynCDS)
    DynCDS->SetOrderByStr(order);
}

// An id other than 1 or 2 leaves value as the caller passed it.
void TTreeListPrnTmpl::GetReportVariable(int id, QVariant& value) const {
  if (id == 1)
    value = Title;
  else if (id == 2)
    value = DeptCaption;
}

// Two names count as this template's own, and letter case does not matter for either.
bool TTreeListPrnTmpl::XL_IsLOName(const QString& name) const {
  return name.compare(XL_GetLOName(), Qt::CaseInsensitive) == 0 ||
         name.compare(XL_ParamsLOName(), Qt::CaseInsensitive) == 0;
}

void TTreeListPrnTmpl::PrepareTheReport(bool background) {
  TSimpleTemplate::PrepareTheReport(background);
  // Takes the title from the last BuildTitles, so options have to be set before the report is
  // prepared.
  Report->ReportTitle = Title;
}

// ---- the whole tree ----

void TTreePrnTmpl::SetDefaults() {
  TTreeListPrnTmpl::SetDefaults();
  // Level 0 is an open end: addLevelPart leaves out the condition for it.
  StLevel = EndLevel = 0;
  TSettings* s = settings();
  Indent = s ? (Side.Accs ? s->AccPrnIndent : s->DetPrnIndent) : 0;
}

// The form's own fields are set before finishOptions, because addLevelPart and BuildTitles read
// the two levels. Indent plays no part in the query; it is read later, as each row is printed.
void TTreePrnTmpl::SetOptions(int stLevel, int endLevel, const QString& stCode, const QString& endCode, bool allDepts,
                              int dept, bool hideFree, double indent) {
  StLevel = stLevel;
  EndLevel = endLevel;
  Indent = indent;
  setOptionsCommon(stCode, endCode, allDepts, dept, hideFree);
  finishOptions();
}

// Levels 2 to 4 of the details give "det_Level >= 2" and "det_Level <= 4". With 0 and 4 only the
// second is added, and with 0 and 0 the tree is printed to its full depth.
void TTreePrnTmpl::addLevelPart(QString& where) const {
  const QString lv = Field("_Level");
  if (StLevel > 0)
    tptAdd(where, QStringLiteral("%1 >= %2").arg(lv).arg(StLevel));
  if (EndLevel > 0)
    tptAdd(where, QStringLiteral("%1 <= %2").arg(lv).arg(EndLevel));
}

// Every row follows its parent: the code alone.
void TTreePrnTmpl::ApplyOrder() {
  if (DynCDS)
    DynCDS->SetOrderByStr(Field("_Code"));
}

void TTreePrnTmpl::BuildTitles() {
  Title = TreePrnLevelsTitle(Side.Accs ? u("درخت حسابها") : u("درخت تفصيليها"), StLevel, EndLevel);
  DeptCaption = Side.Accs ? AccDeptScopeText(AllDepts, Dept, HideFree) : DetDeptScopeText(AllDepts, Dept, HideFree);
}

void TTreePrnTmpl::PrepareTheReport(bool background) {
  // The indentation reads each row's level, whatever the column set shows.
  if (TDataSetDef* dsd = MainDSD())
    dsd->UseFieldByName(Field("_Level"), true);
  TTreeListPrnTmpl::PrepareTheReport(background);
  // The report's controls exist once its column set is laid out.
  IndentControls = FieldPrintables(this, {Field("_Name"), Field("_OtherName")});
  // The lambda captures this, so the band must not print after the template is gone. The handler
  // never touches the print flag, so it does not suppress rows.
  DetailBand->BeforePrint = [this](TBRCustomBand* band, bool& print) { DetailBandBeforePrint(band, print); };
}

double TTreePrnTmpl::MarginOf(int level) const { return TreePrnMargin(level, StLevel, Indent); }

// The same controls print one row after another, so the margin is set again for each row;
// otherwise a shallow row would keep the indentation of a deeper one before it. Without a dataset
// or a level column the controls stay as they are.
void TTreePrnTmpl::DetailBandBeforePrint(TBRCustomBand*, bool&) {
  TDataSet* rows = DetailBand->DataSet();
  TField* level = rows ? rows->FindField(Field("_Level")) : nullptr;
  if (!level)
    return;
  const double margin = MarginOf(level->AsInteger());
  for (TBRPrintable* c : IndentControls)
    SetTextIndent(c, margin);
}

// ---- one level ----

void TLevelPrnTmpl::SetDefaults() {
  TTreeListPrnTmpl::SetDefaults();
  // Set after the shared defaults; TAccLevelPrnTmpl may then replace both values.
  LevelNum = 1;
  PrintPrevLeaves = false;
}

void TLevelPrnTmpl::SetOptions(int levelNum, bool printPrevLeaves, const QString& sortList, const QString& stCode,
                               const QString& endCode, bool allDepts, int dept, bool hideFree) {
  LevelNum = levelNum;
  PrintPrevLeaves = printPrevLeaves;
  // The sort list has to be in SortDef before finishOptions, whose ApplyOrder turns it into the
  // order text.
  SortDef->SetSortList(sortList, MainDSD());
  setOptionsCommon(stCode, endCode, allDepts, dept, hideFree);
  finishOptions();
}

// For LevelNum 3 with earlier leaves the details get "(det_Level = 3) or ((det_Level < 3) and
// (det_ChildrenDigitCount = 0))". Branches that end above level 3 are then still represented by
// their last row, instead of vanishing from the list.
void TLevelPrnTmpl::addLevelPart(QString& where) const {
  const QString lv = Field("_Level");
  if (PrintPrevLeaves)
    tptAdd(where, QStringLiteral("(%1 = %2) or ((%1 < %2) and (%3 = 0))")
                      .arg(lv)
                      .arg(LevelNum)
                      .arg(Field("_ChildrenDigitCount")));
  else
    tptAdd(where, QStringLiteral("%1 = %2").arg(lv).arg(LevelNum));
}

void TLevelPrnTmpl::BuildTitles() {
  // The list of general accounts has a fixed title without a level number, and it does not mention
  // the earlier leaves although SetDefaults switches them on.
  if (MainAccs) {
    Title = u("فهرست حسابهاي كل");
  } else {
    Title = Format(Side.Accs ? u("فهرست حسابهاي سطح %d") : u("فهرست تفصيليهاي سطح %d"), {LevelNum});
    if (PrintPrevLeaves)
      Title += u(" (يا عملياتي سطوح قبل)");
  }
  DeptCaption = Side.Accs ? AccDeptScopeText(AllDepts, Dept, HideFree) : DetDeptScopeText(AllDepts, Dept, HideFree);
}

// ---- the operational rows ----

void TLeavesPrnTmpl::SetOptions(const QString& sortList, const QString& stCode, const QString& endCode, bool allDepts,
                                int dept, bool hideFree) {
  SortDef->SetSortList(sortList, MainDSD());
  setOptionsCommon(stCode, endCode, allDepts, dept, hideFree);
  finishOptions();
}

// A row that allows no digits for children is a leaf whatever its level, so no level number is
// involved.
void TLeavesPrnTmpl::addLevelPart(QString& where) const { tptAdd(where, Field("_ChildrenDigitCount = 0")); }

void TLeavesPrnTmpl::BuildTitles() {
  Title = Side.Accs ? u("فهرست حسابهاي عملياتي (سطح آخر)") : u("فهرست تفصيليهاي عملياتي (سطح آخر)");
  DeptCaption = Side.Accs ? AccDeptScopeText(AllDepts, Dept, HideFree) : DetDeptScopeText(AllDepts, Dept, HideFree);
}

// ---- the six templates ----

#define VIVUR_TREE_PRN_TMPL_CTORS(Name, Base, SideFn)                                                               \
  Name::Name(TComponent* owner, int mdNum) : Base(owner, SideFn(), mdNum) { SetDefaults(); }                        \
  Name::Name(TComponent* owner, bool showWait, int kind, int mdNum, TOrvaCDS* mdDataSet, TOrvaCDS* templateDataSet, \
             IAppServer* broker, TDataDef* dataDef)                                                                 \
      : Base(owner, showWait, kind, mdNum, mdDataSet, templateDataSet, broker, dataDef, SideFn()) {}                \
  Name::Name(TComponent* owner, TDataDef* dataDef) : Base(owner, dataDef, SideFn()) {}

// Of the three constructors made here, only the one that takes just an owner and mdNum calls
// SetDefaults. The one with datasets leaves that to CreateParams. TAccLevelPrnTmpl is written out
// by hand because its first constructor also takes mainAccs.
VIVUR_TREE_PRN_TMPL_CTORS(TDetTreePrnTmpl, TTreePrnTmpl, DetTreePrnSide)
VIVUR_TREE_PRN_TMPL_CTORS(TDetLevelPrnTmpl, TLevelPrnTmpl, DetTreePrnSide)
VIVUR_TREE_PRN_TMPL_CTORS(TDetLeavesPrnTmpl, TLeavesPrnTmpl, DetTreePrnSide)
VIVUR_TREE_PRN_TMPL_CTORS(TAccTreePrnTmpl, TTreePrnTmpl, AccTreePrnSide)
VIVUR_TREE_PRN_TMPL_CTORS(TAccLeavesPrnTmpl, TLeavesPrnTmpl, AccTreePrnSide)
#undef VIVUR_TREE_PRN_TMPL_CTORS

TAccLevelPrnTmpl::TAccLevelPrnTmpl(TComponent* owner, int mdNum, bool mainAccs)
    : TLevelPrnTmpl(owner, AccTreePrnSide(), mdNum) {
  // Must precede SetDefaults, which reads MainAccs to choose the level; in the opposite order the
  // general accounts would open at level 1.
  MainAccs = mainAccs;
  SetDefaults();
}

// Does not set MainAccs, so on this path SetDefaults depends on ForExcel to open at the main
// level.
TAccLevelPrnTmpl::TAccLevelPrnTmpl(TComponent* owner, bool showWait, int kind, int mdNum, TOrvaCDS* mdDataSet,
                                   TOrvaCDS* templateDataSet, IAppServer* broker, TDataDef* dataDef)
    : TLevelPrnTmpl(owner, showWait, kind, mdNum, mdDataSet, templateDataSet, broker, dataDef, AccTreePrnSide()) {}

TAccLevelPrnTmpl::TAccLevelPrnTmpl(TComponent* owner, TDataDef* dataDef)
    : TLevelPrnTmpl(owner, dataDef, AccTreePrnSide()) {}

// The general accounts: their level and the operational accounts above.
// The spreadsheet path (CreateParams, MainAccs false) opens on the same.
void TAccLevelPrnTmpl::SetDefaults() {
  // The base version comes first because it resets the level to 1 and the leaves to false, which
  // would undo the values below.
  TLevelPrnTmpl::SetDefaults();
  if (MainAccs || ForExcel) {
    LevelNum = tptAccMainLevel();
    PrintPrevLeaves = true;
  }
}

// ---- report variables ----

void TreePrnGetVDataInTmpl(TObject* Sender, TComponent* AComp, TVirtualField* VField, QVariant& VData) {
  GetPrnVarFromTemplate(Sender, AComp, VField, VData);
}

// ---- the dialogs ----

namespace {

// Base width of the bounds page's wide controls: the check box that uses it starts at 10 and is
// 500 wide, leaving 10 on either side.
constexpr int kTptWidth = 520;

TLabel* tptLabel(TComponent* owner, TWinControl* parent, const char* name, const char* caption, int left, int top) {
  auto* lb = PlaceControl<TLabel>(owner, parent, name, left, top, 180, 20);
  lb->SetCaption(u(caption));
  return lb;
}

// fracs is the number of decimals: 0 for levels, 1 for the indentation, so 2.5 can be entered
// there.
TZfdNumEdit* numEdit(TComponent* owner, TWinControl* parent, const char* name, int left, int top, int fracs) {
  auto* e = PlaceControl<TZfdNumEdit>(owner, parent, name, left, top, 70, 24);
  e->SetFracCount(fracs);
  return e;
}

// A number edit left empty is 0 (an open end).
int intOf(const TZfdNumEdit* e) { return e->GetAsInteger(); }

}  // namespace

// Only notes the side and whether there is a sort page; the controls are built in
// AfterConstruction, where the hooks of the derived dialogs can be reached.
TTreeListPrnDlg::TTreeListPrnDlg(TComponent* owner, bool accs, bool withSort)
    : TZpdPrintDlg(owner), accs_(accs), withSort_(withSort) {}

TTreeListPrnDlg::~TTreeListPrnDlg() = default;

void TTreeListPrnDlg::AfterConstruction() {
  TZpdPrintDlg::AfterConstruction();
  ts_Bounds = AddPage(this, PageCtrl, "ts_Bounds", "محدوده");
  // The hook places the form's controls from this height and returns the next free one. The
  // whole-tree dialog uses rows at 10 and 44 and returns 78, so the codes stand at 78 and the
  // departments at 112.
  int top = addOwnControls(10);
  tptLabel(this, ts_Bounds, "lbl_StCode", accs_ ? "محدوده کد حساب - از" : "محدوده کد تفصيلي - از", 10, top);
  edt_StCode = PlaceControl<TZfdCodeEdit>(this, ts_Bounds, "edt_StCode", 200, top, 120, 24);
  AttachCodePicker(edt_StCode, accs_);
  tptLabel(this, ts_Bounds, "lbl_EndCode", "تا", 330, top);
  edt_EndCode = PlaceControl<TZfdCodeEdit>(this, ts_Bounds, "edt_EndCode", 360, top, 120, 24);
  AttachCodePicker(edt_EndCode, accs_);
  top += 34;
  DeptBox = MakeTreePrnDeptBox(this, ts_Bounds, top, accs_, lbl_Dept);
  ts_Filter = AddPage(this, PageCtrl, "ts_Filter", "شرايط");
  FilterFrame = FillPage<TFilterCDSFrame>(this, ts_Filter, "FilterFrame");
  // Without the sort page SortFrame stays null, and LoadSetup and ApplySetup test for that.
  if (withSort_) {
    ts_SortOrder = AddPage(this, PageCtrl, "ts_SortOrder", "ترتيب");
    SortFrame = FillPage<TSortOrderFrame>(this, ts_SortOrder, "SortFrame");
  }
  // A page made by the base class is moved behind those added here, so the bounds, conditions and
  // order come before the print setup.
  if (ts_PrintSetup)
    ts_PrintSetup->SetPageIndex(PageCtrl->PageCount() - 1);
  PageCtrl->SetActivePage(ts_Bounds);
}

std::unique_ptr<TListDeptBox> MakeTreePrnDeptBox(TComponent* owner, TWinControl* parent, int top, bool accs,
                                                 TLabel*& lbl_Dept) {
  auto box = std::make_unique<TListDeptBox>(
      owner, parent, top, accs ? "cb_HideFreeDeptAccs" : "cb_HideFreeDeptDets",
      accs ? "حسابهاي غير وابسته به بخشها (عمومي) چاپ نشوند" : "تفصيليهاي غير وابسته به بخشها (عمومي) چاپ نشوند");
  box->rb_AllDepts->SetCaption(accs ? u("حسابهاي تمام بخش ها") : u("تفصيليهاي تمام بخش ها"));
  box->rb_SingleDept->SetCaption(accs ? u("حسابهاي يک بخش خاص") : u("تفصيليهاي يک بخش خاص"));
  TLabel* lbl = tptLabel(owner, box->gb_Dept, "lbl_Dept", "بخش", 270, 46);
  lbl->SetVisible(false);
  // The click handlers keep a plain pointer to the box. Returning the unique_ptr moves only the
  // ownership and not the object, so the pointer stays good as long as the caller keeps the box.
  TListDeptBox* b = box.get();
  box->rb_AllDepts->OnClick = [b, lbl, accs](TObject*) { SyncTreePrnDeptLabel(*b, lbl, accs); };
  box->rb_SingleDept->OnClick = [b, lbl, accs](TObject*) { SyncTreePrnDeptLabel(*b, lbl, accs); };
  // The label goes back through the reference argument, because callers need it later for
  // SyncTreePrnDeptLabel.
  lbl_Dept = lbl;
  return box;
}

// The department list can be used only when the user holds the side's right to other departments
// and a single department is chosen. Without a running client it is disabled. It has to be called
// after each change of the radio buttons, including the one made by loading a setup.
void SyncTreePrnDeptLabel(const TListDeptBox& box, TLabel* lbl_Dept, bool accs) {
  TAccCltApp* a = AccCltApp();
  const bool right = a && a->HasRight(accs ? AccTreePrnSide().OtherDeptsRight : DetTreePrnSide().OtherDeptsRight);
  const bool on = right && box.rb_SingleDept->Checked();
  box.cb_Depts->SetEnabled(on);
  lbl_Dept->SetEnabled(on);
}

void TTreeListPrnDlg::LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) {
  // A target of another class gets only the base class handling, so the controls here keep their
  // contents.
  if (auto* t = dynamic_cast<TTreeListPrnTmpl*>(tpl)) {
    TDataSetDef* dsd = t->MainDSD();
    FilterFrame->LoadFilterDef(dsd, t->FilterDef, true);
    if (SortFrame)
      SortFrame->LoadFields(t->SortDef, dsd, true, true);
    loadOwn(t);
    edt_StCode->SetCode(t->StCode);
    edt_EndCode->SetCode(t->EndCode);
    DeptBox->Load(t->AllDepts, t->Dept, t->HideFree, t->Side.OtherDeptsRight, t->Side.FreeRight);
    // Comes after Load, since it looks at the radio button that Load has just set.
    SyncTreePrnDeptLabel(*DeptBox, lbl_Dept, accs_);
  }
  TZpdPrintDlg::LoadSetup(callingFrame, tpl);
}

// The first failing check throws and ends the rest. The order is departments, the form's own
// bounds, the codes, the form's last check and finally the base class.
void TTreeListPrnDlg::CheckSetup() {
  DeptBox->Validate();
  checkOwn();
  const QString st = edt_StCode->GetCode(), end = edt_EndCode->GetCode();
  // The codes are compared as text, character by character: 1201 to 13 is a valid range, while 9
  // to 10 is refused. Equal codes pass, and one empty end skips the test.
  if (!st.isEmpty() && !end.isEmpty() && QString::compare(st, end, Qt::CaseSensitive) > 0)
    tptFail(u(accs_ ? SBadTreePrnAccCodes : SBadTreePrnDetCodes));
  checkOwnLast();
  TZpdPrintDlg::CheckSetup();
}

void TTreeListPrnDlg::ApplySetup(IZpdPrintTarget* tpl) {
  if (auto* t = dynamic_cast<TTreeListPrnTmpl*>(tpl)) {
    bool allDepts = false, hideFree = false;
    // Begins with the template's department, so that value survives if Save writes none.
    int dept = t->Dept;
    DeptBox->Save(allDepts, dept, hideFree);
    // The entries are handed over as they are; CheckSetup has to have passed before. A dialog
    // without a sort page sends an empty list.
    applyOwn(t, SortFrame ? SortFrame->GetSortList() : QString(), edt_StCode->GetCode(), edt_EndCode->GetCode(),
             allDepts, dept, hideFree);
  }
  TZpdPrintDlg::ApplySetup(tpl);
}

// Adds a row for the levels and one for the indentation, each 34 high, and returns the height
// below them.
int TTreePrnDlg::addOwnControls(int top) {
  tptLabel(this, ts_Bounds, "lbl_StLevel", "محدوده سطح - از", 10, top);
  edt_StLevel = numEdit(this, ts_Bounds, "edt_StLevel", 200, top, 0);
  tptLabel(this, ts_Bounds, "lbl_EndLevel", "تا", 330, top);
  edt_EndLevel = numEdit(this, ts_Bounds, "edt_EndLevel", 360, top, 0);
  top += 34;
  lbl_Indent = tptLabel(this, ts_Bounds, "lbl_Indent", "فرورفتگي متن در سطوح مختلف (ميليمتر)", 10, top);
  lbl_Indent->SetWidth(250);
  edt_Indent = numEdit(this, ts_Bounds, "edt_Indent", 270, top, 1);
  return top + 34;
}

void TTreePrnDlg::checkOwn() {
  // An empty edit reads as 0 and leaves that end open, so only two given levels are compared. 4 to
  // 2 is refused, 3 to 3 is accepted.
  const int st = intOf(edt_StLevel), end = intOf(edt_EndLevel);
  if (st > 0 && end > 0 && end < st)
    tptFail(u(SBadTreePrnLevelRange));
}

void TTreePrnDlg::checkOwnLast() {
  // 0 and 50 are both accepted, 50.1 is not. Kept apart from checkOwn so that a bad code range is
  // reported before a bad indentation.
  const double indent = double(edt_Indent->GetAsFloat());
  if (indent > kMaxIndent || indent < 0)
    tptFail(Format(u(SBadTreePrnIndent), {0, int(kMaxIndent)}));
}

void TTreePrnDlg::loadOwn(TTreeListPrnTmpl* t) {
  // The cast is not checked: LoadSetup has established only the shared base class. It holds
  // because the two factories pair this dialog with a whole-tree template. The same applies to the
  // casts in the other dialogs.
  auto* tree = static_cast<TTreePrnTmpl*>(t);
  // An open end is not written into the edit, so a new dialog shows a blank there instead of 0.
  if (tree->StLevel > 0)
    edt_StLevel->SetAsInteger(tree->StLevel);
  if (tree->EndLevel > 0)
    edt_EndLevel->SetAsInteger(tree->EndLevel);
  edt_Indent->SetAsFloat(tree->Indent);
  // A spreadsheet has no indentation.
  edt_Indent->SetEnabled(!t->ForExcel);
  lbl_Indent->SetEnabled(!t->ForExcel);
}

// The sort list is left unnamed because the whole tree is always ordered by code.
void TTreePrnDlg::applyOwn(TTreeListPrnTmpl* t, const QString&, const QString& st, const QString& end, bool allDepts,
                           int dept, bool hideFree) {
  static_cast<TTreePrnTmpl*>(t)->SetOptions(intOf(edt_StLevel), intOf(edt_EndLevel), st, end, allDepts, dept, hideFree,
                                            double(edt_Indent->GetAsFloat()));
}

int TLevelPrnDlg::addOwnControls(int top) {
  lbl_LevelNum = tptLabel(this, ts_Bounds, "lbl_LevelNum", accs_ ? "چاپ حسابهاي سطح " : "چاپ تفصيليهاي سطح ", 10, top);
  edt_LevelNum = numEdit(this, ts_Bounds, "edt_LevelNum", 200, top, 0);
  lbl_Main = tptLabel(this, ts_Bounds, "lbl_Main", "(حسابهاي کل)", 280, top);
  // Hidden by default; TAccLevelPrnDlg shows it for the list of general accounts.
  lbl_Main->SetVisible(false);
  top += 34;
  cb_PrintPrevLeaves = PlaceControl<TCheckBox>(this, ts_Bounds, "cb_PrintPrevLeaves", 10, top, kTptWidth - 20, 22);
  cb_PrintPrevLeaves->SetCaption(accs_ ? u("حسابهاي عملياتي سطوح قبلي چاپ شوند")
                                       : u("تفصيليهاي عملياتي سطوح قبلي چاپ شوند"));
  return top + 34;
}

void TLevelPrnDlg::checkOwn() {
  const int level = intOf(edt_LevelNum);
  // A disabled edit is not tested: its level comes from the system settings, and the user could
  // not correct it here. Otherwise levels 1 to 20 are accepted, and an empty edit counts as 0 and
  // is refused.
  if (edt_LevelNum->Enabled() && (level < 1 || level > 20))
    tptFail(u(SBadTreePrnLevel));
}

void TLevelPrnDlg::loadOwn(TTreeListPrnTmpl* t) {
  auto* level = static_cast<TLevelPrnTmpl*>(t);
  edt_LevelNum->SetAsInteger(level->LevelNum);
  cb_PrintPrevLeaves->SetChecked(level->PrintPrevLeaves);
}

void TLevelPrnDlg::applyOwn(TTreeListPrnTmpl* t, const QString& sortList, const QString& st, const QString& end,
                            bool allDepts, int dept, bool hideFree) {
  // The controls are read even when disabled, so the main level that loadOwn put in the edit
  // returns to the template unchanged.
  static_cast<TLevelPrnTmpl*>(t)->SetOptions(intOf(edt_LevelNum), cb_PrintPrevLeaves->Checked(), sortList, st, end,
                                             allDepts, dept, hideFree);
}

void TLeavesPrnDlg::applyOwn(TTreeListPrnTmpl* t, const QString& sortList, const QString& st, const QString& end,
                             bool allDepts, int dept, bool hideFree) {
  static_cast<TLeavesPrnTmpl*>(t)->SetOptions(sortList, st, end, allDepts, dept, hideFree);
}

// One dialog serves both account lists by level. For the general accounts the level and the leaves
// box are locked and the note beside them is shown; for a chosen level they are opened again. A
// target that is not a level template is treated as the second case.
void TAccLevelPrnDlg::LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) {
  const auto* t = dynamic_cast<TLevelPrnTmpl*>(tpl);
  const bool main = t && t->MainAccs;
  lbl_LevelNum->SetEnabled(!main);
  edt_LevelNum->SetEnabled(!main);
  cb_PrintPrevLeaves->SetEnabled(!main);
  lbl_Main->SetVisible(main);
  SetText(main ? u("چاپ فهرست حسابهاي کل") : u("چاپ فهرست حسابهاي يک سطح خاص"));
  TLevelPrnDlg::LoadSetup(callingFrame, tpl);
}

// ---- the print menus ----

TPrnTemplate* CreateTreeListPrnTmpl(bool accs, int printKind, int mdNum) {
  // Kinds 4 and 5 are the nested prints with two and three levels, for either tree.
  if (printKind == 4 || printKind == 5)
    return CreateTreeMDPrnTmpl(accs, printKind == 4 ? 2 : 3, mdNum);
  if (accs) {
    switch (printKind) {
      case 0: return Create<TAccTreePrnTmpl>(nullptr, mdNum);
      // Accounts have two lists by level: kind 1 is fixed to the general accounts, kind 2 lets the
      // user choose. The details have no kind 2, so that number gives null for them, as any
      // unknown kind does; callers have to be ready for null.
      case 1: return Create<TAccLevelPrnTmpl>(nullptr, mdNum, true);
      case 2: return Create<TAccLevelPrnTmpl>(nullptr, mdNum, false);
      case 3: return Create<TAccLeavesPrnTmpl>(nullptr, mdNum);
      default: return nullptr;
    }
  }
  switch (printKind) {
    case 0: return Create<TDetTreePrnTmpl>(nullptr, mdNum);
    case 1: return Create<TDetLevelPrnTmpl>(nullptr, mdNum);
    case 3: return Create<TDetLeavesPrnTmpl>(nullptr, mdNum);
    default: return nullptr;
  }
}

// The numbers must keep the same meaning as in CreateTreeListPrnTmpl, because the dialogs cast the
// template to the form they expect. A new kind has to be added to both functions.
TZpdPrintDlg* CreateTreeListPrnDlg(bool accs, int printKind) {
  if (printKind == 4 || printKind == 5)
    return CreateTreeMDPrnDlg(accs, printKind == 4 ? 2 : 3);
  if (accs) {
    switch (printKind) {
      case 0: return Create<TAccTreePrnDlg>(nullptr);
      // Both account kinds by level share a dialog, which tells them apart by the template's
      // MainAccs in LoadSetup.
      case 1:
      case 2: return Create<TAccLevelPrnDlg>(nullptr);
      case 3: return Create<TAccLeavesPrnDlg>(nullptr);
      default: return nullptr;
    }
  }
  switch (printKind) {
    case 0: return Create<TDetTreePrnDlg>(nullptr);
    case 1: return Create<TDetLevelPrnDlg>(nullptr);
    case 3: return Create<TDetLeavesPrnDlg>(nullptr);
    default: return nullptr;
  }
}
