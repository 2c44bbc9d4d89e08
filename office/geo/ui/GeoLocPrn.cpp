#include "office/geo/ui/GeoLocPrn.h"

#include "client/BaseSettings.h"
#include "client/VQParams.h"
#include "client/ui/OrvaCltApp.h"
#include "controls/ZfdBaseEdit.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "office/geo/ui/GeoLocsDD_DM.h"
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
#include "report/ui/ZpdLabel.h"
#include "ui/framework/DialogBuild.h"
#include "ui/framework/FilterCDSFrame.h"
#include "ui/framework/FilterDef.h"
#include "ui/framework/SortDef.h"
#include "ui/framework/SortOrderFrame.h"
#include "ui/framework/VivURParams.h"

#include <algorithm>

VIVUR_DEFINE_CLASS(TGeoLocTreePrnTmpl, TSimpleTemplate, nullptr, [](TClassBuilder<TGeoLocTreePrnTmpl>& b) {
  b.Method("DetailBandBeforePrint", &TGeoLocTreePrnTmpl::DetailBandBeforePrint);
})
VIVUR_DEFINE_CLASS(TGeoLocPrnContentFrame, TFrame, CreatableFactory<TGeoLocPrnContentFrame>(),
                   [](TClassBuilder<TGeoLocPrnContentFrame>&) {})
VIVUR_DEFINE_CLASS(TGeoLocsTreePrnDlg, TZpdPrintDlg, nullptr, [](TClassBuilder<TGeoLocsTreePrnDlg>&) {})

namespace {

[[noreturn]] void fail(const QString& text) { throw Exception(text); }

void add(QString& where, const QString& cond) { TOrvaVQParams::AddAndCondition(where, cond); }

constexpr int GeoLocPrnFacViewGeoLocs = 25;
constexpr int GeoLocPrnFormIndex = 9;
constexpr int GeoLocPrnFilterId = 1000;
constexpr int MaxGeoLocLevel = 20;
constexpr double MaxIndent = 50;

TOrvaCltApp& geoLocPrnApp() {
  TOrvaCltApp* a = OrvaCltApp();
  if (!a)
    throw Exception(QStringLiteral("No application object"));
  return *a;
}

int mdNumOf(int kind) { return geoLocPrnApp().Settings ? geoLocPrnApp().Settings->GetMDDefNum(kind) : -1; }

TDataDef* viewGeoLocs() {
  geoLocPrnApp().RequireRight(GeoLocPrnFacViewGeoLocs);
  return RequireGeoLocsDD().dd_GeoLocs;
}

}  // namespace

// ---- the parameters ----

TGeoLocPrnParams::TGeoLocPrnParams(TComponent* owner, int printKind)
    : TReportParams(RequireGeoLocsDD().dd_GeoLocs, GeoLocPrnFormIndex, -1, false, nullptr), PrintKind(printKind) {
  FilterDef = Create<TFilterDef>(owner);
  FilterDef->Kind = GeoLocPrnFilterId;
  SortDef = Create<TSortDef>(owner);
  Title = printKind == GeoLocPrnTree ? u("درخت محلهاي جغرافيايي") : u("فهرست محلهاي جغرافيايي");
}

QString TGeoLocPrnParams::WhereText(TDataSetDef* dsd) const {
  QString where = dsd ? FilterDef->AsWhereStr(dsd, false) : QString();
  if (PrintKind == GeoLocPrnTree) {
    if (StLevel > 0)
      add(where, QStringLiteral("gl_Level >= %1").arg(StLevel));
    if (EndLevel > 0)
      add(where, QStringLiteral("gl_Level <= %1").arg(EndLevel));
  } else if (ListMode == 0) {
    add(where, QStringLiteral("gl_CDC = 0"));
  } else if (WithEarlierLeaves) {
    add(where, QStringLiteral("(gl_Level = %1) or ((gl_Level < %1) and (gl_CDC = 0))").arg(LevelNum));
  } else {
    add(where, QStringLiteral("gl_Level = %1").arg(LevelNum));
  }
  if (!StCode.isEmpty())
    add(where, QStringLiteral("gl_Code >= ") + TVivURParams::SqlText(StCode));
  // A plain comparison would leave out 0501 under an end code of 05: the
  // end code takes in its whole subtree.
  if (!EndCode.isEmpty())
    add(where,
        QStringLiteral("(gl_Code <= %1) or (%2)")
            .arg(TVivURParams::SqlText(EndCode), TVivURParams::SqlLikePrefix(QStringLiteral("gl_Code"), EndCode)));
  return where;
}

QString TGeoLocPrnParams::OrderText(TDataSetDef* dsd) const {
  QString order = PrintKind == GeoLocPrnList && dsd ? SortDef->AsOrderStr(dsd, false, true) : QString();
  AddOrderByField(order, QStringLiteral("gl_Code"), false);
  return order;
}

void TGeoLocPrnParams::BuildCaptions() {
  if (PrintKind == GeoLocPrnTree) {
    RowsCaption = TreePrnLevelsTitle(u("درخت محلهاي جغرافيايي"), StLevel, EndLevel);
  } else {
    RowsCaption = ListMode == 0 ? u("فهرست محلهاي جغرافيايي عملياتي (سطح آخر)")
                                : Format(u("فهرست محلهاي جغرافيايي سطح %d"), {LevelNum});
    if (WithEarlierLeaves)
      RowsCaption += u(" (يا عملياتي سطوح قبل)");
  }
  CodeRangeCaption =
      Format(u("از %s تا %s"), {StCode.isEmpty() ? u("ابتدا") : StCode, EndCode.isEmpty() ? u("انتها") : EndCode});
}

double TGeoLocPrnParams::MarginOf(int level) const { return TreePrnMargin(level, StLevel, Indent); }

// ---- the template ----

TGeoLocTreePrnTmpl::TGeoLocTreePrnTmpl(TComponent* owner, int printKind)
    : TSimpleTemplate(owner, true, GeoLocPrnReportKind, mdNumOf(GeoLocPrnReportKind), geoLocPrnApp().SingleMDCDS(),
                      geoLocPrnApp().SingleZpdCDS(), static_cast<IAppServer*>(geoLocPrnApp().DCOMConn()),
                      viewGeoLocs()),
      PrintKind(printKind),
      Params(std::make_unique<TGeoLocPrnParams>(this, printKind)) {}

TGeoLocTreePrnTmpl::TGeoLocTreePrnTmpl(TComponent* owner, bool showWait, int kind, int mdNum, TOrvaCDS* mdDataSet,
                                       TOrvaCDS* templateDataSet, IAppServer* broker, TDataDef* dataDef)
    : TSimpleTemplate(owner, showWait, kind ? kind : GeoLocPrnReportKind, mdNum, mdDataSet, templateDataSet, broker,
                      dataDef ? dataDef : RequireGeoLocsDD().dd_GeoLocs) {}

TGeoLocTreePrnTmpl::TGeoLocTreePrnTmpl(TComponent* owner, TDataDef* dataDef)
    : TSimpleTemplate(owner, dataDef ? dataDef : RequireGeoLocsDD().dd_GeoLocs) {}

TGeoLocTreePrnTmpl::~TGeoLocTreePrnTmpl() = default;

void TGeoLocTreePrnTmpl::CreateParams(TDataDef* dataDef) {
  geoLocPrnApp().CheckRight(GeoLocPrnFacViewGeoLocs);
  TSimpleTemplate::CreateParams(dataDef);
  PrintKind = dataDef == RequireGeoLocsDD().dd_GeoLocs ? GeoLocPrnTree : GeoLocPrnList;
  Params = std::make_unique<TGeoLocPrnParams>(this, PrintKind);
}

TDataSetDef* TGeoLocTreePrnTmpl::MainDSD() const { return DynCDS ? DynCDS->GetDataSetDef() : nullptr; }

void TGeoLocTreePrnTmpl::PrepareQuery() {
  TDataSetDef* dsd = MainDSD();
  Params->BuildCaptions();
  if (!DynCDS)
    return;
  DynCDS->SetWhereStr(Params->WhereText(dsd));
  DynCDS->SetOrderByStr(Params->OrderText(dsd));
}

void TGeoLocTreePrnTmpl::GetReportVariable(int id, QVariant& value) const {
  if (!Params)
    return;
  if (id == 300)
    value = Params->RowsCaption;
  else if (id == 301)
    value = Params->CodeRangeCaption;
}

void TGeoLocTreePrnTmpl::PrepareTheReport(bool background) {
  if (!Params)
    throw Exception(QStringLiteral("The location print has no parameters"));
  // The indentation reads each row's level, whatever the column set shows.
  if (TDataSetDef* dsd = MainDSD(); dsd && PrintKind == GeoLocPrnTree)
    dsd->UseFieldByName(QStringLiteral("gl_Level"), true);
  TSimpleTemplate::PrepareTheReport(background);
  Report->ReportTitle = Params->Title;
  IndentControls = FieldPrintables(this, {QStringLiteral("gl_Name"), QStringLiteral("gl_OName")});
  if (PrintKind == GeoLocPrnTree && DetailBand)
    DetailBand->BeforePrint = [this](TBRCustomBand* band, bool& print) { DetailBandBeforePrint(band, print); };
}

void TGeoLocTreePrnTmpl::DetailBandBeforePrint(TBRCustomBand*, bool&) {
  TDataSet* rows = DetailBand->DataSet();
  TField* level = rows ? rows->FindField(QStringLiteral("gl_Level")) : nullptr;
  if (level)
    for (TBRPrintable* c : IndentControls)
      SetTextIndent(c, Params->MarginOf(level->AsInteger()));
}

// ---- the content page ----

namespace {

TZfdCodeEdit* codeEdit(TComponent* owner, TWinControl* parent, const char* name, int left, int top) {
  auto* e = PlaceControl<TZfdCodeEdit>(owner, parent, name, left, top, 120, 24);
  // The picker of the locations (any kind) behind the ellipsis.
  if (TZfdNoDataEllipsisBtn* b = e->EllipsisBtn()) {
    b->SetExists(true);
    b->OnClick = [e](TObject*) { geoLocPrnApp().GeoLocCodeEditBtnClick(e); };
  }
  return e;
}

}  // namespace

void TGeoLocPrnContentFrame::AfterConstruction() {
  TFrame::AfterConstruction();
  SetBiDiMode(bdRightToLeft);
  pnl_Clt = TreePrnPanel(this, this, "pnl_Clt", 44);
  pnl_Tree = TreePrnPanel(this, this, "pnl_Tree", 78);
  pnl_List = TreePrnPanel(this, this, "pnl_List", 110);
  TreePrnLabel(this, pnl_List, "lbl_TreeCtrl", "نحوه چاپ", 10, 10, 80);
  cb_TreeCtrl = PlaceControl<TComboBox>(this, pnl_List, "cb_TreeCtrl", 100, 10, 330, 24);
  cb_TreeCtrl->SetStyle(csDropDownList);
  cb_TreeCtrl->Items()->Add(u("فقط محلهاي عملياتي (سطح آخر) چاپ شوند"));
  cb_TreeCtrl->Items()->Add(u("فقط محلهاي يك سطح خاص چاپ شوند"));
  cb_TreeCtrl->OnChange = [this](TObject* s) { cb_TreeCtrlChange(s); };
  TreePrnLabel(this, pnl_List, "lbl_LevelNum", "محلهاي سطح ", 10, 44, 120);
  edt_LevelNum = TreePrnNumEdit(this, pnl_List, "edt_LevelNum", 140, 44, 0);
  cb_IPL = PlaceCaptioned<TCheckBox>(this, pnl_List, "cb_IPL", "به علاوه محلهاي عملياتي سطوح قبل", 10, 76, 420);
  TreePrnLabel(this, pnl_Tree, "lbl_StLevel", "محدوده سطح - از", 10, 10);
  edt_StLevel = TreePrnNumEdit(this, pnl_Tree, "edt_StLevel", 200, 10, 0);
  TreePrnLabel(this, pnl_Tree, "lbl_EndLevel", "تا", 280, 10, 30);
  edt_EndLevel = TreePrnNumEdit(this, pnl_Tree, "edt_EndLevel", 320, 10, 0);
  TreePrnLabel(this, pnl_Tree, "lbl_Indent", "فرورفتگي متن در سطوح مختلف (ميليمتر)", 10, 44, 250);
  edt_Indent = TreePrnNumEdit(this, pnl_Tree, "edt_Indent", 270, 44, 1);
  edt_Indent->SetMaxLength(5);
  TreePrnLabel(this, pnl_Clt, "lbl_StCode", "محدوده كد محل - از", 10, 10);
  edt_StCode = codeEdit(this, pnl_Clt, "edt_StCode", 200, 10);
  TreePrnLabel(this, pnl_Clt, "lbl_EndCode", "تا", 330, 10, 30);
  edt_EndCode = codeEdit(this, pnl_Clt, "edt_EndCode", 370, 10);
}

void TGeoLocPrnContentFrame::LoadFrom(const TGeoLocPrnParams& p) {
  kind_ = p.PrintKind;
  pnl_List->SetVisible(kind_ == GeoLocPrnList);
  pnl_Tree->SetVisible(kind_ == GeoLocPrnTree);
  cb_TreeCtrl->SetItemIndex(p.ListMode);
  edt_LevelNum->SetAsInteger(p.LevelNum);
  cb_IPL->SetChecked(p.WithEarlierLeaves);
  cb_TreeCtrlChange(cb_TreeCtrl);
  if (p.StLevel > 0)
    edt_StLevel->SetAsInteger(p.StLevel);
  if (p.EndLevel > 0)
    edt_EndLevel->SetAsInteger(p.EndLevel);
  edt_Indent->SetAsFloat(p.Indent);
  edt_StCode->SetCode(p.StCode);
  edt_EndCode->SetCode(p.EndCode);
}

void TGeoLocPrnContentFrame::cb_TreeCtrlChange(TObject*) {
  const bool level = cb_TreeCtrl->ItemIndex() == 1;
  edt_LevelNum->SetEnabled(level);
  cb_IPL->SetEnabled(level);
}

void TGeoLocPrnContentFrame::Check() {
  if (kind_ == GeoLocPrnList) {
    const int level = edt_LevelNum->GetAsInteger();
    if (cb_TreeCtrl->ItemIndex() == 1 && (level < 1 || level > MaxGeoLocLevel))
      fail(u(SBadGeoLocPrnLevel));
  } else {
    const int st = edt_StLevel->GetAsInteger(), end = edt_EndLevel->GetAsInteger();
    if (st > 0 && end > 0 && end < st)
      fail(u(SBadGeoLocPrnLevelRange));
    const double indent = double(edt_Indent->GetAsFloat());
    if (indent < 0 || indent > MaxIndent)
      fail(Format(u(SBadGeoLocPrnIndent), {0, int(MaxIndent)}));
  }
  const QString st = edt_StCode->GetCode(), end = edt_EndCode->GetCode();
  if (!st.isEmpty() && !end.isEmpty() && QString::compare(st, end, Qt::CaseSensitive) > 0)
    fail(u(SBadGeoLocPrnCodes));
}

void TGeoLocPrnContentFrame::ApplyTo(TGeoLocPrnParams& p) const {
  if (kind_ == GeoLocPrnList) {
    p.ListMode = std::max(0, cb_TreeCtrl->ItemIndex());
    p.LevelNum = edt_LevelNum->GetAsInteger();
    p.WithEarlierLeaves = cb_IPL->Checked();
  } else {
    p.StLevel = edt_StLevel->GetAsInteger();
    p.EndLevel = edt_EndLevel->GetAsInteger();
    p.Indent = double(edt_Indent->GetAsFloat());
  }
  p.StCode = edt_StCode->GetCode();
  p.EndCode = edt_EndCode->GetCode();
}

// ---- the dialog ----

TGeoLocsTreePrnDlg::TGeoLocsTreePrnDlg(TComponent* owner, int printKind) : TZpdPrintDlg(owner), PrintKind(printKind) {}

void TGeoLocsTreePrnDlg::AfterConstruction() {
  TZpdPrintDlg::AfterConstruction();
  SetText(u("چاپ محلهاي جغرافيايي"));
  ts_Content = AddPage(this, PageCtrl, "ts_Content", "محتوي");
  ContentFrame = FillPage<TGeoLocPrnContentFrame>(this, ts_Content, "ContentFrame");
  ts_Filter = AddPage(this, PageCtrl, "ts_Filter", "شرايط");
  FilterFrame = FillPage<TFilterCDSFrame>(this, ts_Filter, "FilterFrame");
  ts_SortOrder = AddPage(this, PageCtrl, "ts_SortOrder", "ترتيب");
  SortFrame = FillPage<TSortOrderFrame>(this, ts_SortOrder, "SortFrame");
  if (ts_PrintSetup)
    ts_PrintSetup->SetPageIndex(PageCtrl->PageCount() - 1);
  PageCtrl->SetActivePage(ts_Content);
}

void TGeoLocsTreePrnDlg::LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) {
  if (auto* t = dynamic_cast<TGeoLocTreePrnTmpl*>(tpl); t && t->Params) {
    TGeoLocPrnParams& p = *t->Params;
    SetText(u("چاپ") + QLatin1Char(' ') + p.Title);
    ContentFrame->LoadFrom(p);
    TDataSetDef* dsd = RequireGeoLocsDD().dsd_GeoLocs;
    FilterFrame->LoadFilterDef(dsd, p.FilterDef, true);
    const bool list = PrintKind == GeoLocPrnList;
    ts_SortOrder->SetTabVisible(list);
    if (list)
      SortFrame->LoadFields(p.SortDef, dsd, true, true);
  }
  TZpdPrintDlg::LoadSetup(callingFrame, tpl);
  TWinControl* first = PrintKind == GeoLocPrnList ? static_cast<TWinControl*>(ContentFrame->cb_TreeCtrl)
                                                  : static_cast<TWinControl*>(ContentFrame->edt_StLevel);
  SetActiveControl(first);
}

void TGeoLocsTreePrnDlg::CheckSetup() {
  TZpdPrintDlg::CheckSetup();
  ContentFrame->Check();
}

void TGeoLocsTreePrnDlg::ApplySetup(IZpdPrintTarget* tpl) {
  if (auto* t = dynamic_cast<TGeoLocTreePrnTmpl*>(tpl); t && t->Params) {
    TGeoLocPrnParams& p = *t->Params;
    ContentFrame->ApplyTo(p);
    if (PrintKind == GeoLocPrnList)
      p.SortDef->SetSortList(SortFrame->GetSortList(), RequireGeoLocsDD().dsd_GeoLocs);
    t->PrepareQuery();
  }
  TZpdPrintDlg::ApplySetup(tpl);
}
