/*
 * Prints the organisation units either as a filtered and sorted list or as a tree whose names are
 * indented by level. The dialog loads the template's parameters into its pages, checks the content
 * page and writes the choices back; the template then turns them into captions, a WHERE and an
 * ORDER BY for its dynamic dataset. In the tree, the detail band reads the level of the row about
 * to be printed and shifts the name controls. The mode decides which panel is shown and read back,
 * whether the user's sort counts and whether the band handler is attached. LoadSetup must come
 * before CheckSetup and ApplySetup, because it hands the mode to the content page.
 */
#include "payroll/definitions/ui/WOrgUnitTreePrnTmpl.h"

#include "client/Settings.h"
#include "client/VQParams.h"
#include "client/ui/AccCltApp.h"
#include "controls/ZfdBaseEdit.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "payroll/definitions/ui/WOrgUnitTreeCDSFrame.h"
#include "payroll/definitions/ui/WOrgUnitsDD_DM.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "report/ui/BRCustomBand.h"
#include "report/ui/BRPrintable.h"
#include "report/ui/BandReport.h"
#include "ui/framework/DialogBuild.h"
#include "ui/framework/FilterCDSFrame.h"
#include "ui/framework/FilterDef.h"
#include "ui/framework/SortDef.h"
#include "ui/framework/SortOrderFrame.h"
#include "ui/framework/VivURParams.h"

#include <algorithm>
#include <cmath>

VIVUR_DEFINE_CLASS(TWOrgUnitTreePrnTmpl, TSimpleTemplate, nullptr, [](TClassBuilder<TWOrgUnitTreePrnTmpl>& b) {
  b.Method("DetailBandBeforePrint", &TWOrgUnitTreePrnTmpl::DetailBandBeforePrint);
})
VIVUR_DEFINE_CLASS(TWOrgUnitPrnContentFrame, TFrame, CreatableFactory<TWOrgUnitPrnContentFrame>(),
                   [](TClassBuilder<TWOrgUnitPrnContentFrame>&) {})
VIVUR_DEFINE_CLASS(TWOrgUnitsTreePrnDlg, TZpdPrintDlg, nullptr, [](TClassBuilder<TWOrgUnitsTreePrnDlg>&) {})

namespace {

// Highest level accepted for a list of one level; the lowest is 1.
constexpr int WOUPrnMaxLevel = 20;
// Largest indentation accepted, inclusive, in the millimetres named by the page's label: 50 passes
// and 50.5 is refused.
constexpr double WOUPrnMaxIndent = 50;

TAccCltApp& woupApp() { return WOrgUnitsApp(); }

// Falls back to -1 without a settings object, so that building a template does not need one.
int woupMDNum() {
  TSettings* s = woupApp().GetSettings();
  return s ? s->GetMDDefNum(WOUPrnReportKind) : -1;
}

// Rounded to a whole number, halves away from zero: 2.4 gives 2 and 2.5 gives 3. Without settings
// there is no indentation.
double woupIndentSetting() {
  TSettings* s = woupApp().GetSettings();
  return s ? std::round(s->WOUPrnIndent) : 0;
}

// The screen's print: the standard refusal of either facility.
TDataDef* woupUnits() {
  TAccCltApp& a = woupApp();
  // Both rights are asked for while the base constructor's arguments are evaluated, so a refusal
  // raised here comes before any part of the template is built.
  a.RequireRight(FacWOrgUnits);
  a.RequireRight(FacWOrgUnitsPrint);
  return WOrgUnitsDD().dd_WOrgUnits;
}

}  // namespace

// ---- the parameters ----

TWOrgUnitPrnParams::TWOrgUnitPrnParams(TComponent* owner, int mode)
    : TReportParams(WOrgUnitsDD().dd_WOrgUnits, WOUPrnReportKind, -1, false, nullptr), Mode(mode) {
  FilterDef = Create<TFilterDef>(owner);
  FilterDef->Kind = WOUPrnFilterKind;
  SortDef = Create<TSortDef>(owner);
  Title = mode == WOUPrnTree ? u("درخت واحدهاي سازماني") : u("فهرست واحدهاي سازماني");
  Indent = woupIndentSetting();
}

QString TWOrgUnitPrnParams::BuildWhere(TDataSetDef* dsd) const {
  // Without a dataset definition the filter adds nothing, but the level and code choices below are
  // still applied.
  QString where = dsd ? FilterDef->AsWhereStr(dsd, false) : QString();
  AddTreePrnRowsWhere(where, QStringLiteral("ou"), Mode == WOUPrnTree, StLevel, EndLevel, ListKind, Level,
                      IncludeEarlier, StCode, EndCode);
  return where;
}

QString TWOrgUnitPrnParams::BuildOrder(TDataSetDef* dsd) const {
  // The user's sort counts in the list alone. The tree starts with an empty order so that ou_Code
  // decides, where a parent such as 1 comes before its child 1/05.
  QString order = Mode == WOUPrnList && dsd ? SortDef->AsOrderStr(dsd, false, true) : QString();
  // In the list the code follows the user's fields, so rows equal in those still come in a fixed
  // order.
  AddOrderByField(order, QStringLiteral("ou_Code"), false);
  return order;
}

void TWOrgUnitPrnParams::BuildCaptions() {
  if (Mode == WOUPrnTree) {
    RowDesc = TreePrnLevelsTitle(u("درخت واحدهاي سازماني"), StLevel, EndLevel);
  } else {
    RowDesc = ListKind == 0 ? u("فهرست واحدهاي سازماني عملياتي (سطح آخر)")
                            : Format(u("فهرست واحدهاي سازماني سطح %d"), {Level});
    if (IncludeEarlier)
      RowDesc += u(" (يا عملياتي سطوح قبل)");
  }
  // An empty bound is put into words, so the caption names both ends: a start of 1/05 with no end
  // reads "from 1/05 to the end".
  CodeRangeText =
      Format(u("از %s تا %s"), {StCode.isEmpty() ? u("ابتدا") : StCode, EndCode.isEmpty() ? u("انتها") : EndCode});
}

QVariant TWOrgUnitPrnParams::GetVariable(int number) const {
  if (number == WOUPrnRowDescVar)
    return RowDesc;
  if (number == WOUPrnCodeRangeVar)
    return CodeRangeText;
  // The invalid value marks a number that is not ours; GetReportVariable relies on it to tell that
  // from a caption that is merely empty.
  return QVariant();
}

double TWOrgUnitPrnParams::MarginOf(int level) const { return TreePrnMargin(level, StLevel, Indent); }

// ---- the template ----

TWOrgUnitTreePrnTmpl::TWOrgUnitTreePrnTmpl(TComponent* owner, int mode)
    : TSimpleTemplate(owner, true, WOUPrnReportKind, woupMDNum(), woupApp().SingleMDCDS(), woupApp().SingleZpdCDS(),
                      static_cast<IAppServer*>(woupApp().DCOMConn()), woupUnits()),
      Mode(mode),
      Params(std::make_unique<TWOrgUnitPrnParams>(this, mode)) {}

// A zero kind becomes the unit print's own and a null definition becomes dd_WOrgUnits. Params
// stays null after this constructor and the next one, so CreateParams has to run before
// PrepareTheReport, which raises without parameters.
TWOrgUnitTreePrnTmpl::TWOrgUnitTreePrnTmpl(TComponent* owner, bool showWait, int kind, int mdNum, TOrvaCDS* mdDataSet,
                                           TOrvaCDS* templateDataSet, IAppServer* broker, TDataDef* dataDef)
    : TSimpleTemplate(owner, showWait, kind ? kind : WOUPrnReportKind, mdNum, mdDataSet, templateDataSet, broker,
                      dataDef ? dataDef : WOrgUnitsDD().dd_WOrgUnits) {}

TWOrgUnitTreePrnTmpl::TWOrgUnitTreePrnTmpl(TComponent* owner, TDataDef* dataDef)
    : TSimpleTemplate(owner, dataDef ? dataDef : WOrgUnitsDD().dd_WOrgUnits) {}

TWOrgUnitTreePrnTmpl::~TWOrgUnitTreePrnTmpl() = default;

void TWOrgUnitTreePrnTmpl::CreateParams(TDataDef* dataDef) {
  TAccCltApp& a = woupApp();
  a.CheckRight(FacWOrgUnits);
  a.CheckRight(FacWOrgUnitsPrint);
  // The mode follows from the definition and has to be settled before the parameters are built,
  // since their title and later their conditions depend on it.
  Mode = dataDef == WOrgUnitsDD().dd_WOrgUnits ? WOUPrnTree : WOUPrnList;
  TSimpleTemplate::CreateParams(dataDef);
  // Any earlier parameter object is destroyed here, so a pointer to it must not be kept across
  // this call.
  Params = std::make_unique<TWOrgUnitPrnParams>(this, Mode);
}

// Null until the dynamic dataset exists; callers take that as no filter, no user sort and no
// column to request.
TDataSetDef* TWOrgUnitTreePrnTmpl::MainDSD() const { return DynCDS ? DynCDS->GetDataSetDef() : nullptr; }

void TWOrgUnitTreePrnTmpl::ApplyParams() {
  TDataSetDef* dsd = MainDSD();
  // The captions need no dataset, so they are rebuilt even when there is none to receive the
  // conditions.
  Params->BuildCaptions();
  if (!DynCDS)
    return;
  DynCDS->SetWhereStr(Params->BuildWhere(dsd));
  DynCDS->SetOrderByStr(Params->BuildOrder(dsd));
}

// Leaves value as it came when the parameters do not know the id, so an answer already in it
// survives.
void TWOrgUnitTreePrnTmpl::GetReportVariable(int id, QVariant& value) const {
  if (Params)
    if (QVariant v = Params->GetVariable(id); v.isValid())
      value = v;
}

void TWOrgUnitTreePrnTmpl::PrepareTheReport(bool background) {
  if (!Params)
    throw Exception(QStringLiteral("The unit print has no parameters"));
  // The indentation reads each row's level, whatever the column set shows.
  if (TDataSetDef* dsd = MainDSD(); dsd && Mode == WOUPrnTree)
    dsd->UseFieldByName(QStringLiteral("ou_Level"), true);
  // The order matters: ou_Level is requested before the base class prepares the report, and the
  // title, the printables and the band are touched only afterwards.
  TSimpleTemplate::PrepareTheReport(background);
  Report->ReportTitle = Params->Title;
  // Collected once per preparation, so the band handler need not search for the controls at each
  // row.
  IndentControls = FieldPrintables(this, {QStringLiteral("ou_Name"), QStringLiteral("ou_OName")});
  // The handler captures this template, so the band must not fire after the template is gone.
  if (Mode == WOUPrnTree && DetailBand)
    DetailBand->BeforePrint = [this](TBRCustomBand* band, bool& print) { DetailBandBeforePrint(band, print); };
}

// Sets the indentation afresh for the current row, because the same controls serve row after row.
// Without a dataset or an ou_Level field they keep the indentation they have.
void TWOrgUnitTreePrnTmpl::DetailBandBeforePrint(TBRCustomBand*, bool&) {
  TDataSet* rows = DetailBand->DataSet();
  TField* level = rows ? rows->FindField(QStringLiteral("ou_Level")) : nullptr;
  if (level)
    for (TBRPrintable* c : IndentControls)
      SetTextIndent(c, Params->MarginOf(level->AsInteger()));
}

// ---- the content page ----

namespace {

TZfdCodeEdit* woupCodeEdit(TComponent* owner, TWinControl* parent, const char* name, int left, int top) {
  auto* e = PlaceControl<TZfdCodeEdit>(owner, parent, name, left, top, 120, 24);
  WOrgUnitCodeButton(e);
  return e;
}

}  // namespace

// Builds the page in code with three panels. SetParams later shows either the tree's or the list's
// panel, while the code range panel serves both modes.
void TWOrgUnitPrnContentFrame::AfterConstruction() {
  TFrame::AfterConstruction();
  SetBiDiMode(bdRightToLeft);
  pnl_Clt = TreePrnPanel(this, this, "pnl_Clt", 44);
  pnl_Tree = TreePrnPanel(this, this, "pnl_Tree", 78);
  pnl_List = TreePrnPanel(this, this, "pnl_List", 110);
  TreePrnLabel(this, pnl_List, "lbl_ListKind", "نحوه چاپ", 10, 10, 80);
  cb_ListKind = PlaceControl<TComboBox>(this, pnl_List, "cb_ListKind", 100, 10, 330, 24);
  cb_ListKind->SetStyle(csDropDownList);
  // The positions of these two items are the ListKind values, 0 for operational units and 1 for a
  // single level. CheckParams and cb_ListKindChange test for 1, so the order must not change.
  cb_ListKind->Items()->Add(u("فقط واحدهاي عملياتي (سطح آخر) چاپ شوند"));
  cb_ListKind->Items()->Add(u("فقط واحدهاي يك سطح خاص چاپ شوند"));
  cb_ListKind->OnChange = [this](TObject* s) { cb_ListKindChange(s); };
  TreePrnLabel(this, pnl_List, "lbl_Level", "واحدهاي سطح ", 10, 44, 120);
  edt_Level = TreePrnNumEdit(this, pnl_List, "edt_Level", 140, 44, 0);
  cb_IncludeEarlier =
      PlaceCaptioned<TCheckBox>(this, pnl_List, "cb_IncludeEarlier", "به علاوه واحدهاي عملياتي سطوح قبل", 10, 76, 420);
  TreePrnLabel(this, pnl_Tree, "lbl_StLevel", "محدوده سطح - از", 10, 10);
  edt_StLevel = TreePrnNumEdit(this, pnl_Tree, "edt_StLevel", 200, 10, 0);
  TreePrnLabel(this, pnl_Tree, "lbl_EndLevel", "تا", 280, 10, 30);
  edt_EndLevel = TreePrnNumEdit(this, pnl_Tree, "edt_EndLevel", 320, 10, 0);
  TreePrnLabel(this, pnl_Tree, "lbl_Indent", "فرورفتگي متن در سطوح مختلف (ميليمتر)", 10, 44, 250);
  edt_Indent = TreePrnNumEdit(this, pnl_Tree, "edt_Indent", 270, 44, 1);
  // Limits the typing only; the range itself is enforced in CheckParams.
  edt_Indent->SetMaxLength(5);
  TreePrnLabel(this, pnl_Clt, "lbl_StCode", "محدوده كد واحد - از", 10, 10);
  edt_StCode = woupCodeEdit(this, pnl_Clt, "edt_StCode", 200, 10);
  TreePrnLabel(this, pnl_Clt, "lbl_EndCode", "تا", 330, 10, 30);
  edt_EndCode = woupCodeEdit(this, pnl_Clt, "edt_EndCode", 370, 10);
}

void TWOrgUnitPrnContentFrame::SetParams(const TWOrgUnitPrnParams& p, int mode) {
  mode_ = mode;
  pnl_List->SetVisible(mode_ == WOUPrnList);
  pnl_Tree->SetVisible(mode_ == WOUPrnTree);
  cb_ListKind->SetItemIndex(p.ListKind);
  edt_Level->SetAsInteger(p.Level);
  cb_IncludeEarlier->SetChecked(p.IncludeEarlier);
  // Called directly so that the level controls match the loaded kind without relying on
  // SetItemIndex to fire OnChange.
  cb_ListKindChange(cb_ListKind);
  // A level of 0 stands for an open bound, so it is not written into the edit as a number.
  if (p.StLevel > 0)
    edt_StLevel->SetAsInteger(p.StLevel);
  if (p.EndLevel > 0)
    edt_EndLevel->SetAsInteger(p.EndLevel);
  edt_Indent->SetAsFloat(p.Indent);
  edt_StCode->SetCode(p.StCode);
  edt_EndCode->SetCode(p.EndCode);
}

// The level and the check box matter only for the single-level kind. They are disabled otherwise,
// but their contents are kept for when the user switches back.
void TWOrgUnitPrnContentFrame::cb_ListKindChange(TObject*) {
  const bool level = cb_ListKind->ItemIndex() == 1;
  edt_Level->SetEnabled(level);
  cb_IncludeEarlier->SetEnabled(level);
}

// Raises at the first choice that cannot be printed, looking at the current mode's panel and then
// at the codes. It writes nothing to the parameters, so a refusal leaves them as they were.
void TWOrgUnitPrnContentFrame::CheckParams() {
  if (mode_ == WOUPrnList) {
    const int level = edt_Level->GetAsInteger();
    // With kind 0 the level is ignored, whatever it holds. With kind 1, levels 1 and 20 pass while
    // 0 and 21 are refused.
    if (cb_ListKind->ItemIndex() == 1 && (level < 1 || level > WOUPrnMaxLevel))
      throw Exception(u(SBadWOUPrnLevel));
  } else {
    const int st = edt_StLevel->GetAsInteger(), end = edt_EndLevel->GetAsInteger();
    // Compared only when both bounds are given: 3 to 2 is refused, while 2 to 2 and 3 to an open
    // end pass.
    if (st > 0 && end > 0 && end < st)
      throw Exception(u(SBadWOUPrnLevelRange));
    const double indent = double(edt_Indent->GetAsFloat());
    if (indent < 0 || indent > WOUPrnMaxIndent)
      throw Exception(Format(u(SBadWOUPrnIndent), {0, int(WOUPrnMaxIndent)}));
  }
  const QString st = edt_StCode->GetCode(), end = edt_EndCode->GetCode();
  // The codes are compared as text: 1/05 to 1/10 passes, as do equal codes, and 1/10 to 1/05 is
  // refused. An empty code leaves its end open and skips the check.
  if (!st.isEmpty() && !end.isEmpty() && QString::compare(st, end, Qt::CaseSensitive) > 0)
    throw Exception(u(SBadWOUPrnCodes));
}

// Copies only the current mode's choices and the code range; the other mode's values in p stay
// untouched. Nothing is validated here, so CheckParams has to pass first.
void TWOrgUnitPrnContentFrame::GetParams(TWOrgUnitPrnParams& p) const {
  if (mode_ == WOUPrnList) {
    // An empty selection gives -1, which is stored as 0, the operational units.
    p.ListKind = std::max(0, cb_ListKind->ItemIndex());
    p.Level = edt_Level->GetAsInteger();
    p.IncludeEarlier = cb_IncludeEarlier->Checked();
  } else {
    p.StLevel = edt_StLevel->GetAsInteger();
    p.EndLevel = edt_EndLevel->GetAsInteger();
    p.Indent = double(edt_Indent->GetAsFloat());
  }
  p.StCode = edt_StCode->GetCode();
  p.EndCode = edt_EndCode->GetCode();
}

// ---- the dialog ----

TWOrgUnitsTreePrnDlg::TWOrgUnitsTreePrnDlg(TComponent* owner, int mode) : TZpdPrintDlg(owner), Mode(mode) {}

void TWOrgUnitsTreePrnDlg::AfterConstruction() {
  TZpdPrintDlg::AfterConstruction();
  SetText(u("چاپ واحدهاي سازماني"));
  ts_Content = AddPage(this, PageCtrl, "ts_Content", "محتوي");
  ContentFrame = FillPage<TWOrgUnitPrnContentFrame>(this, ts_Content, "ContentFrame");
  ts_Filter = AddPage(this, PageCtrl, "ts_Filter", "شرايط");
  FilterFrame = FillPage<TFilterCDSFrame>(this, ts_Filter, "FilterFrame");
  ts_SortOrder = AddPage(this, PageCtrl, "ts_SortOrder", "ترتيب");
  SortFrame = FillPage<TSortOrderFrame>(this, ts_SortOrder, "SortFrame");
  // Moves the print setup page behind the pages added above. Indexes start at 0, so with four
  // pages it gets 3.
  if (ts_PrintSetup)
    ts_PrintSetup->SetPageIndex(PageCtrl->PageCount() - 1);
  PageCtrl->SetActivePage(ts_Content);
}

void TWOrgUnitsTreePrnDlg::LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) {
  TZpdPrintDlg::LoadSetup(callingFrame, tpl);
  if (auto* t = dynamic_cast<TWOrgUnitTreePrnTmpl*>(tpl); t && t->Params) {
    TWOrgUnitPrnParams& p = *t->Params;
    SetText(u("چاپ") + QLatin1Char(' ') + p.Title);
    // The page follows the dialog's mode, not the template's, so both have to be made with the
    // same one.
    ContentFrame->SetParams(p, Mode);
    TDataSetDef* dsd = WOrgUnitsDD().dsd_WOrgUnits;
    FilterFrame->LoadFilterDef(dsd, p.FilterDef, true);
    const bool list = Mode == WOUPrnList;
    // The tree is fixed to code order, so its sort page is hidden and left unloaded; ApplySetup
    // reads the sort list under the same condition.
    ts_SortOrder->SetTabVisible(list);
    if (list)
      SortFrame->LoadFields(p.SortDef, dsd, true, true);
  }
  // Focus has to go to a control on the panel that is visible in this mode.
  TWinControl* first = Mode == WOUPrnList ? static_cast<TWinControl*>(ContentFrame->cb_ListKind)
                                          : static_cast<TWinControl*>(ContentFrame->edt_StLevel);
  SetActiveControl(first);
}

void TWOrgUnitsTreePrnDlg::CheckSetup() {
  TZpdPrintDlg::CheckSetup();
  ContentFrame->CheckParams();
}

void TWOrgUnitsTreePrnDlg::ApplySetup(IZpdPrintTarget* tpl) {
  TZpdPrintDlg::ApplySetup(tpl);
  if (auto* t = dynamic_cast<TWOrgUnitTreePrnTmpl*>(tpl); t && t->Params) {
    TWOrgUnitPrnParams& p = *t->Params;
    ContentFrame->GetParams(p);
    if (Mode == WOUPrnList)
      p.SortDef->SetSortList(SortFrame->GetSortList(), WOrgUnitsDD().dsd_WOrgUnits);
    // Comes last, because the captions and the conditions are built from the values stored just
    // above.
    t->ApplyParams();
  }
}
