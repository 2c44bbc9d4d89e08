#include "inventory/base/ui/InvCenterTreePrn.h"

#include "accounting/accounts/ui/DetListDlg.h"
#include "accounting/accounts/ui/DetListParams.h"
#include "client/Settings.h"
#include "client/ui/AccCltApp.h"
#include "controls/ZfdBaseEdit.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "inventory/base/ui/InvBaseModules_p.h"
#include "inventory/base/ui/InvVQParams.h"
#include "inventory/base/ui/SelectInvCenterByTreeDlg.h"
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
#include "ui/framework/TreePrnIndent.h"
#include "ui/framework/VivURParams.h"

#include <algorithm>
#include <cmath>

VIVUR_DEFINE_CLASS(TInvCenterTreePrnTmpl, TSimpleTemplate, nullptr, [](TClassBuilder<TInvCenterTreePrnTmpl>& b) {
  b.Method("DetailBandBeforePrint", &TInvCenterTreePrnTmpl::DetailBandBeforePrint);
})
VIVUR_DEFINE_CLASS(TInvCenterPrnContentFrame, TFrame, CreatableFactory<TInvCenterPrnContentFrame>(),
                   [](TClassBuilder<TInvCenterPrnContentFrame>&) {})
VIVUR_DEFINE_CLASS(TInvCentersTreePrnDlg, TZpdPrintDlg, nullptr, [](TClassBuilder<TInvCentersTreePrnDlg>&) {})

namespace {

void addICP(QString& where, const QString& cond) { TOrvaVQParams::AddAndCondition(where, cond); }

enum : int { FacICTreeView = 440, FacICTreePrint = 556 };
constexpr int kICPrnKind = 322;
constexpr int kICPrnFilterGroup = 22;
constexpr int kICPrnMaxLevel = 20;
constexpr int kICPrnMaxIndent = 50;

TDataDef* icpDD() { return RequireInvCentersDD().dd_InvCenters; }
TDataSetDef* icpDSD() { return RequireInvCentersDD().dsd_InvCenters; }

TDataDef* requireICTreePrint() {
  TAccCltApp& a = RequireInvApp();
  a.RequireRight(FacICTreeView);
  a.RequireRight(FacICTreePrint);
  return icpDD();
}

int icpIndentSetting() {
  TSettings* s = RequireInvApp().GetSettings();
  return s ? int(std::lround(s->ICPrnIndent)) : 0;
}

}  // namespace

// ---- the parameters ----

TInvCenterPrnParams::TInvCenterPrnParams(TComponent* owner, int printKind)
    : TReportParams(icpDD(), kICPrnKind, -1, false, nullptr), PrintKind(printKind) {
  FilterDef = Create<TFilterDef>(owner);
  FilterDef->Kind = kICPrnFilterGroup;
  SortDef = Create<TSortDef>(owner);
  Title =
      printKind == ICPrnTree ? u("درخت مراکز مصرف يا تامين کالا و خدمات") : u("فهرست مراکز مصرف يا تامين کالا و خدمات");
  Indent = icpIndentSetting();
  AllRoles = AllPickBits(icpDSD(), QStringLiteral("ic_Roles"));
  Roles = AllRoles;
}

QString TInvCenterPrnParams::WhereText(TDataSetDef* dsd) const {
  QString where = dsd ? FilterDef->AsWhereStr(dsd, false) : QString();
  AddTreePrnRowsWhere(where, QStringLiteral("ic"), PrintKind == ICPrnTree, StLevel, EndLevel, ListMode, Level,
                      WithEarlierLeaves, StCode, EndCode);
  if (Roles != AllRoles)
    addICP(where, QStringLiteral("(ic_Roles & %1) <> 0").arg(Roles));
  return where;
}

QString TInvCenterPrnParams::OrderText(TDataSetDef* dsd) const {
  // The tree prints in code order, which is the tree's order.
  QString order = PrintKind == ICPrnList && dsd ? SortDef->AsOrderStr(dsd, false, true) : QString();
  AddOrderByField(order, QStringLiteral("ic_Code"), false);
  return order;
}

void TInvCenterPrnParams::BuildCaptions() {
  if (PrintKind == ICPrnTree) {
    RowsCaption = TreePrnLevelsTitle(u("درخت مراكز"), StLevel, EndLevel);
  } else {
    RowsCaption = ListMode == 0 ? u("فهرست مراكز عملياتي (سطح آخر)") : FormatV(u("فهرست مراكز سطح %d"), Level);
    if (ListMode != 0 && WithEarlierLeaves)
      RowsCaption += u(" (يا عملياتي سطوح قبل)");
  }
  CodeRangeCaption = TInvVQParams::CodeRangeCaption(StCode, EndCode);
}

double TInvCenterPrnParams::MarginOf(int level) const { return TreePrnMargin(level, StLevel, Indent); }

void TInvCenterPrnParams::GetPrintVarValue(int id, QVariant& value) const {
  if (id == 300)
    value = RowsCaption;
  else if (id == 301)
    value = CodeRangeCaption;
}

void TInvCenterPrnParams::DeclarePrintVars(TDataDef* dataDef) {
  RegisterListVariables(dataDef, {"توصيف سطرهاي گزارش", "محدوده كد مركز"});
}

// ---- the template ----

TInvCenterTreePrnTmpl::TInvCenterTreePrnTmpl(TComponent* owner, int printKind)
    : TSimpleTemplate(owner, true, kICPrnKind, RequireInvApp().GetSettings()->GetMDDefNum(kICPrnKind),
                      RequireInvApp().SingleMDCDS(), RequireInvApp().SingleZpdCDS(),
                      static_cast<IAppServer*>(RequireInvApp().DCOMConn()), requireICTreePrint()),
      PrintKind(printKind),
      Params(std::make_unique<TInvCenterPrnParams>(this, printKind)) {}

TInvCenterTreePrnTmpl::TInvCenterTreePrnTmpl(TComponent* owner, TDataDef* dataDef)
    : TSimpleTemplate(owner, dataDef ? dataDef : icpDD()) {}

TInvCenterTreePrnTmpl::~TInvCenterTreePrnTmpl() = default;

void TInvCenterTreePrnTmpl::CreateParams(TDataDef* dataDef) {
  TAccCltApp& a = RequireInvApp();
  a.CheckRight(FacICTreeView);
  a.CheckRight(FacICTreePrint);
  TSimpleTemplate::CreateParams(dataDef);
  PrintKind = ICPrnTree;
  ForExport = true;
  Params = std::make_unique<TInvCenterPrnParams>(this, ICPrnTree);
}

TDataSetDef* TInvCenterTreePrnTmpl::MainDSD() const { return DynCDS ? DynCDS->GetDataSetDef() : nullptr; }

void TInvCenterTreePrnTmpl::ApplyParamsToTemplate() {
  Params->BuildCaptions();
  if (!DynCDS)
    return;
  TDataSetDef* dsd = MainDSD();
  DynCDS->SetWhereStr(Params->WhereText(dsd));
  DynCDS->SetOrderByStr(Params->OrderText(dsd));
}

void TInvCenterTreePrnTmpl::GetInvCenterVData(const TDataDef*, int contentId, QVariant& value) {
  if (Params)
    Params->GetPrintVarValue(contentId, value);
}

void TInvCenterTreePrnTmpl::PrepareTheReport(bool background) {
  if (!Params)
    throw Exception(QStringLiteral("The centre print has no parameters"));
  // The indentation reads each row's level, whatever the column set shows.
  if (TDataSetDef* dsd = MainDSD(); dsd && PrintKind == ICPrnTree)
    dsd->UseFieldByName(QStringLiteral("ic_Level"), true);
  TSimpleTemplate::PrepareTheReport(background);
  Report->ReportTitle = Params->Title;
  IndentControls = FieldPrintables(this, {QStringLiteral("ic_Name"), QStringLiteral("ic_OName")});
  if (PrintKind == ICPrnTree && DetailBand)
    DetailBand->BeforePrint = [this](TBRCustomBand* band, bool& print) { DetailBandBeforePrint(band, print); };
}

void TInvCenterTreePrnTmpl::DetailBandBeforePrint(TBRCustomBand*, bool&) {
  TDataSet* rows = DetailBand ? DetailBand->DataSet() : nullptr;
  TField* level = rows && rows->Active() ? rows->FindField(QStringLiteral("ic_Level")) : nullptr;
  if (level)
    for (TBRPrintable* c : IndentControls)
      SetTextIndent(c, Params->MarginOf(level->AsInteger()));
}

// ---- the content page ----

void TInvCenterPrnContentFrame::AfterConstruction() {
  TFrame::AfterConstruction();
  SetBiDiMode(bdRightToLeft);
  pnl_Clt = TreePrnPanel(this, this, "pnl_Clt", 170);
  pnl_Tree = TreePrnPanel(this, this, "pnl_Tree", 78);
  pnl_List = TreePrnPanel(this, this, "pnl_List", 110);
  TreePrnLabel(this, pnl_List, "lbl_TreeCtrl", "نحوه چاپ", 10, 10, 80);
  cb_TreeCtrl = PlaceControl<TComboBox>(this, pnl_List, "cb_TreeCtrl", 100, 10, 330, 24);
  cb_TreeCtrl->SetStyle(csDropDownList);
  cb_TreeCtrl->Items()->Add(u("فقط مراكز عملياتي (سطح آخر) چاپ شوند"));
  cb_TreeCtrl->Items()->Add(u("فقط مراكز يك سطح خاص چاپ شوند"));
  cb_TreeCtrl->OnChange = [this](TObject* s) { cb_TreeCtrlChange(s); };
  TreePrnLabel(this, pnl_List, "lbl_LevelNum", "مراكز سطح ", 10, 44, 120);
  edt_LevelNum = TreePrnNumEdit(this, pnl_List, "edt_LevelNum", 140, 44);
  cb_IPL = PlaceCaptioned<TCheckBox>(this, pnl_List, "cb_IPL", "به علاوه مراكز عملياتي سطوح قبل", 10, 76, 420);
  TreePrnLabel(this, pnl_Tree, "lbl_StLevel", "محدوده سطح - از", 10, 10);
  edt_StLevel = TreePrnNumEdit(this, pnl_Tree, "edt_StLevel", 200, 10);
  TreePrnLabel(this, pnl_Tree, "lbl_EndLevel", "تا", 280, 10, 30);
  edt_EndLevel = TreePrnNumEdit(this, pnl_Tree, "edt_EndLevel", 320, 10);
  lbl_Indent = TreePrnLabel(this, pnl_Tree, "lbl_Indent", "فرورفتگي متن در سطوح مختلف (ميليمتر)", 10, 44, 250);
  edt_Indent = TreePrnNumEdit(this, pnl_Tree, "edt_Indent", 270, 44);
  TreePrnLabel(this, pnl_Clt, "lbl_StCode", "محدوده كد مركز - از", 10, 10);
  edt_StCode = PlaceControl<TZfdCodeEdit>(this, pnl_Clt, "edt_StCode", 200, 10, 120, 24);
  TreePrnLabel(this, pnl_Clt, "lbl_EndCode", "تا", 330, 10, 30);
  edt_EndCode = PlaceControl<TZfdCodeEdit>(this, pnl_Clt, "edt_EndCode", 370, 10, 120, 24);
  for (TZfdCodeEdit* e : {edt_StCode, edt_EndCode})
    if (TZfdNoDataEllipsisBtn* b = e->EllipsisBtn()) {
      b->SetExists(true);
      b->SetHint(u("انتخاب مركز"));
      b->OnClick = [this, e](TObject*) { ic_CodeBtnClick(e); };
    }
  TreePrnLabel(this, pnl_Clt, "lbl_Roles", "نقش(هاي) مراكز", 10, 44);
  clb_Roles = PlaceControl<TCheckListBox>(this, pnl_Clt, "clb_Roles", 200, 44, 220, 116);
}

void TInvCenterPrnContentFrame::ic_CodeBtnClick(TZfdCodeEdit* e) {
  QString code = e->GetCode();
  int key = 0;
  if (SelectInvCenterByText(ICPickAny, code, key, -1, false, false))
    e->SetCode(code);
}

void TInvCenterPrnContentFrame::LoadFromParams(const TInvCenterPrnParams& p, int kind) {
  kind_ = kind;
  pnl_List->SetVisible(kind_ == ICPrnList);
  pnl_Tree->SetVisible(kind_ == ICPrnTree);
  cb_TreeCtrl->SetItemIndex(p.ListMode);
  edt_LevelNum->SetAsInteger(p.Level);
  cb_IPL->SetChecked(p.WithEarlierLeaves);
  cb_TreeCtrlChange(cb_TreeCtrl);
  if (p.StLevel > 0)
    edt_StLevel->SetAsInteger(p.StLevel);
  if (p.EndLevel > 0)
    edt_EndLevel->SetAsInteger(p.EndLevel);
  edt_Indent->SetAsInteger(p.Indent);
  edt_StCode->SetCode(p.StCode);
  edt_EndCode->SetCode(p.EndCode);
  LoadListBits(clb_Roles, RequireInvCentersDD().RolesField(), p.Roles);
}

void TInvCenterPrnContentFrame::cb_TreeCtrlChange(TObject*) {
  const bool level = cb_TreeCtrl->ItemIndex() == 1;
  edt_LevelNum->SetEnabled(level);
  cb_IPL->SetEnabled(level);
}

void TInvCenterPrnContentFrame::CheckInput() {
  if (kind_ == ICPrnList) {
    const int level = edt_LevelNum->GetAsInteger();
    if (cb_TreeCtrl->ItemIndex() == 1 && (level < 1 || level > kICPrnMaxLevel))
      throw Exception(u(SICPrnBadLevel));
  } else {
    const int st = edt_StLevel->GetAsInteger(), end = edt_EndLevel->GetAsInteger();
    if (st > 0 && end > 0 && end < st)
      throw Exception(u(SICPrnBadLevelRange));
    const double indent = double(edt_Indent->GetAsFloat());
    if (indent < 0 || indent > kICPrnMaxIndent)
      throw Exception(FormatV(u(SICPrnBadIndent), 0, kICPrnMaxIndent));
  }
  CheckListCodeRange(edt_StCode->GetCode(), edt_EndCode->GetCode(), SICPrnBadCodes);
  if (SavedListBits(clb_Roles) == 0)
    throw Exception(u(SICPrnNoRoles));
}

void TInvCenterPrnContentFrame::SaveToParams(TInvCenterPrnParams& p) const {
  if (kind_ == ICPrnList) {
    p.ListMode = std::max(0, cb_TreeCtrl->ItemIndex());
    p.Level = edt_LevelNum->GetAsInteger();
    p.WithEarlierLeaves = cb_IPL->Checked();
  } else {
    p.StLevel = edt_StLevel->GetAsInteger();
    p.EndLevel = edt_EndLevel->GetAsInteger();
    // Whole millimetres are kept.
    p.Indent = int(std::lround(double(edt_Indent->GetAsFloat())));
  }
  p.StCode = edt_StCode->GetCode();
  p.EndCode = edt_EndCode->GetCode();
  p.Roles = SavedListBits(clb_Roles);
}

// ---- the dialog ----

TInvCentersTreePrnDlg::TInvCentersTreePrnDlg(TComponent* owner, int printKind)
    : TZpdPrintDlg(owner), PrintKind(printKind) {}

void TInvCentersTreePrnDlg::AfterConstruction() {
  TZpdPrintDlg::AfterConstruction();
  SetText(u(SICPrnTitle));
  ts_Content = AddPage(this, PageCtrl, "ts_Content", "محتوي");
  ContentFrame = FillPage<TInvCenterPrnContentFrame>(this, ts_Content, "ContentFrame");
  ts_Filter = AddPage(this, PageCtrl, "ts_Filter", "شرايط");
  FilterFrame = FillPage<TFilterCDSFrame>(this, ts_Filter, "FilterFrame");
  ts_Order = AddPage(this, PageCtrl, "ts_Order", "ترتيب");
  SortFrame = FillPage<TSortOrderFrame>(this, ts_Order, "SortFrame");
  if (ts_PrintSetup)
    ts_PrintSetup->SetPageIndex(PageCtrl->PageCount() - 1);
  PageCtrl->SetActivePage(ts_Content);
}

void TInvCentersTreePrnDlg::LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) {
  TZpdPrintDlg::LoadSetup(callingFrame, tpl);
  auto* t = dynamic_cast<TInvCenterTreePrnTmpl*>(tpl);
  if (!t || !t->Params)
    return;
  TInvCenterPrnParams& p = *t->Params;
  SetText(u("چاپ") + QLatin1Char(' ') + p.Title);
  ContentFrame->LoadFromParams(p, PrintKind);
  TDataSetDef* dsd = t->MainDSD();
  FilterFrame->LoadFilterDef(dsd, p.FilterDef, true);
  const bool list = PrintKind == ICPrnList;
  ts_Order->SetTabVisible(list);
  if (list)
    SortFrame->LoadFields(p.SortDef, dsd, true, true);
  if (t->ForExport) {
    ContentFrame->edt_Indent->SetEnabled(false);
    ContentFrame->lbl_Indent->SetEnabled(false);
  }
  SetActiveControl(list ? static_cast<TWinControl*>(ContentFrame->cb_TreeCtrl)
                        : static_cast<TWinControl*>(ContentFrame->edt_StLevel));
}

void TInvCentersTreePrnDlg::CheckSetup() {
  TZpdPrintDlg::CheckSetup();
  ContentFrame->CheckInput();
}

void TInvCentersTreePrnDlg::ApplySetup(IZpdPrintTarget* tpl) {
  TZpdPrintDlg::ApplySetup(tpl);
  auto* t = dynamic_cast<TInvCenterTreePrnTmpl*>(tpl);
  if (!t || !t->Params)
    return;
  TInvCenterPrnParams& p = *t->Params;
  ContentFrame->SaveToParams(p);
  if (PrintKind == ICPrnList)
    p.SortDef->SetSortList(SortFrame->GetSortList(), t->MainDSD());
  t->ApplyParamsToTemplate();
}
