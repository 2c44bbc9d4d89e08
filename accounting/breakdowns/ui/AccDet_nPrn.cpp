#include "accounting/breakdowns/ui/AccDet_nPrn.h"

#include "accounting/breakdowns/ui/AccDetNContent_p.h"
#include "accounting/breakdowns/ui/AccDet_nRep.h"
#include "accounting/breakdowns/ui/TagsAggFrame.h"
#include "accounting/ledgers/ui/Bal4RangeFrame.h"
#include "accounting/ledgers/ui/BaseTransMDRep.h"
#include "accounting/ledgers/ui/TransList.h"
#include "client/Settings.h"
#include "client/ui/AccCltApp.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "report/ui/BRCustomBand.h"
#include "report/ui/BandReport.h"
#include "ui/framework/ArtParams.h"
#include "ui/framework/FilterCDSFrame.h"
#include "ui/framework/FilterDef.h"
#include "ui/framework/SortDef.h"
#include "ui/framework/SortOrderFrame.h"
#include "ui/framework/VivURParams.h"

using namespace accdetn;

VIVUR_DEFINE_CLASS(TAccDet_n_PrnContentFrame, TFrame, CreatableFactory<TAccDet_n_PrnContentFrame>(),
                   [](TClassBuilder<TAccDet_n_PrnContentFrame>& b) {
                     b.Method("cb_AccModeChange", &TAccDet_n_PrnContentFrame::cb_AccModeChange);
                     b.Method("cb_ForceNewPageClick", &TAccDet_n_PrnContentFrame::cb_ForceNewPageClick);
                     b.Method("cb_DetModeChange", &TAccDet_n_PrnContentFrame::cb_DetModeChange);
                     b.Method("cb_DetNumChange", &TAccDet_n_PrnContentFrame::cb_DetNumChange);
                   })
VIVUR_DEFINE_CLASS(TAccDetNPrnTmpl, TMDTemplate, nullptr, [](TClassBuilder<TAccDetNPrnTmpl>& b) {
  b.Method("MasterBndBeforePrint", &TAccDetNPrnTmpl::MasterBndBeforePrint);
})
VIVUR_DEFINE_CLASS(TAccDet_n_PrnTmpl, TAccDetNPrnTmpl, nullptr, [](TClassBuilder<TAccDet_n_PrnTmpl>&) {})
VIVUR_DEFINE_CLASS(TAccTransDet_n_PrnTmpl, TAccDetNPrnTmpl, nullptr, [](TClassBuilder<TAccTransDet_n_PrnTmpl>&) {})
VIVUR_DEFINE_CLASS(TAccDetNPrnDlg, TZpdPrintDlg, nullptr, [](TClassBuilder<TAccDetNPrnDlg>&) {})
VIVUR_DEFINE_CLASS(TAccDet_n_PrnDlg, TAccDetNPrnDlg, CreatableFactory<TAccDet_n_PrnDlg>(),
                   [](TClassBuilder<TAccDet_n_PrnDlg>&) {})
VIVUR_DEFINE_CLASS(TAccTransDet_n_PrnDlg, TAccDetNPrnDlg, CreatableFactory<TAccTransDet_n_PrnDlg>(),
                   [](TClassBuilder<TAccTransDet_n_PrnDlg>&) {})

namespace {

// The saved-condition group of the accounts' filter.
constexpr int AccFilterKind = 1;
// The accounts come ten at a time, each with its rows.
constexpr int MasterPacket = 10;

TDataDef* printDataDef(bool grouped) {
  if (grouped ? !AccTransDet_n_DD_DM : !AccDet_n_DD_DM)
    throw Exception(u("Sys Error: the breakdown definitions are not made"));
  return grouped ? AccTransDet_n_DD_DM->dd_AccTransDet_n : AccDet_n_DD_DM->dd_AccDet_n;
}

TDataSetDef* printLinesDef(bool grouped) {
  printDataDef(grouped);
  return grouped ? AccTransDet_n_DD_DM->dsd_Transes : AccDet_n_DD_DM->dsd_Det;
}

int kindOf(bool grouped) { return grouped ? AccTransDetNKind : AccDetNKind; }

// The rights of a print, checked before anything is made.
TDataDef* withPrintRights(bool grouped) {
  TAccCltApp& a = app();
  a.RequireRight(FacAccBreakdown);
  a.RequireRight(FacBreakdownPrint);
  return printDataDef(grouped);
}

int columnSetOf(int kind) {
  TAccCltApp* a = AccCltApp();
  return a && a->GetSettings() ? a->GetSettings()->GetMDDefNum(kind) : 0;
}

}  // namespace

// ---- the content page ----

void TAccDet_n_PrnContentFrame::AfterConstruction() {
  TFrame::AfterConstruction();
  SetBiDiMode(bdRightToLeft);
  SetBounds(0, 0, kWidth, kHeight + 120);
  lbl_StAccCode = label(this, this, "lbl_StAccCode", "محدوده كد حساب - از", 10);
  edt_StAccCode = codeEdit(this, this, "edt_StAccCode", 10, true);
  lbl_EndAccCode = label(this, this, "lbl_EndAccCode", "تا", 40);
  edt_EndAccCode = codeEdit(this, this, "edt_EndAccCode", 40, true);
  lbl_AccMode = label(this, this, "lbl_AccMode", "درحين چاپ حسابها", 74);
  cb_AccMode = choices(this, this, "cb_AccMode", 74, 320);
  cb_AccMode->Items()->SetStrings({u("فقط حسابهاي عملياتي (سطح آخر) چاپ شوند"), u("فقط حسابهاي كل چاپ شوند"),
                                   u("فقط حسابهاي يك سطح خاص چاپ شوند")});
  cb_AccMode->OnChange = [this](TObject* s) { cb_AccModeChange(s); };
  lbl_AccLevel = label(this, this, "lbl_AccLevel", "چاپ حسابهاي سطح ", 104);
  edt_AccLevel = PlaceControl<TZfdNumEdit>(this, this, "edt_AccLevel", kWidth - 300, 104, 80, 24);
  cb_AccIPL = check(this, this, "cb_AccIPL", "به علاوه حسابهاي عملياتي سطوح قبل", 134);
  cb_HideEmptyAccs = check(this, this, "cb_HideEmptyAccs", "حسابهاي فاقد عمليات چاپ نشوند", 166);
  cb_ForceNewPage = check(this, this, "cb_ForceNewPage", "هر حساب در يك صفحه جداگانه چاپ شود", 192);
  cb_ForceNewPage->OnClick = [this](TObject* s) { cb_ForceNewPageClick(s); };
  cb_ResetPageNum = check(this, this, "cb_ResetPageNum", "شماره صفحه در هر حساب از يك آغاز شود", 218);
  PlaceDetailControls(this, 256);
}

void TAccDet_n_PrnContentFrame::cb_AccModeChange(TObject*) {
  const bool level = cb_AccMode->ItemIndex() == 2;
  for (TControl* c : std::initializer_list<TControl*>{lbl_AccLevel, edt_AccLevel, cb_AccIPL})
    c->SetEnabled(level);
}

void TAccDet_n_PrnContentFrame::cb_ForceNewPageClick(TObject*) {
  cb_ResetPageNum->SetEnabled(cb_ForceNewPage->Enabled() && cb_ForceNewPage->Checked());
}

void TAccDet_n_PrnContentFrame::cb_DetModeChange(TObject*) { DetModeChanged(this); }

void TAccDet_n_PrnContentFrame::cb_DetNumChange(TObject*) { DetNumChanged(this); }

void TAccDet_n_PrnContentFrame::CheckParams() const {
  const int level = edt_AccLevel->GetAsInteger();
  if (level < 1 || level > kMaxLevel)
    fail(u(SBreakdownBadLevel));
  CheckDetailControls(this);
  const QString st = edt_StAccCode->GetCode(), end = edt_EndAccCode->GetCode();
  if (!st.isEmpty() && !end.isEmpty() && QString::compare(st, end, Qt::CaseSensitive) > 0)
    fail(u(SBreakdownBadAccRange));
}

void TAccDet_n_PrnContentFrame::ControlsToParams(TMstAccDefRec& mst, TDetNLevelDefRec& lvl) const {
  mst.StartCode = edt_StAccCode->GetCode();
  mst.EndCode = edt_EndAccCode->GetCode();
  mst.Mode = uint8_t(std::max(0, cb_AccMode->ItemIndex()));
  mst.Level = edt_AccLevel->GetAsInteger();
  mst.WithUpperLeaves = cb_AccIPL->Checked();
  mst.PrintEmpty = !cb_HideEmptyAccs->Checked();
  // Without pages (a spreadsheet) the stored page options stay.
  if (cb_ForceNewPage->Enabled()) {
    mst.ForceNewPage = cb_ForceNewPage->Checked();
    mst.ResetPageNum = cb_ResetPageNum->Checked();
  }
  ControlsToDetail(this, lvl);
}

void TAccDet_n_PrnContentFrame::ParamsToControls(const TMstAccDefRec& mst, const TDetNLevelDefRec& lvl) {
  edt_StAccCode->SetCode(mst.StartCode);
  edt_EndAccCode->SetCode(mst.EndCode);
  cb_AccMode->SetItemIndex(std::clamp(int(mst.Mode), 0, 2));
  edt_AccLevel->SetAsInteger(mst.Level);
  cb_AccIPL->SetChecked(mst.WithUpperLeaves);
  cb_HideEmptyAccs->SetChecked(!mst.PrintEmpty);
  cb_ForceNewPage->SetChecked(mst.ForceNewPage);
  cb_ResetPageNum->SetChecked(mst.ResetPageNum);
  cb_AccModeChange(nullptr);
  cb_ForceNewPageClick(nullptr);
  DetailToControls(this, lvl);
}

void TAccDet_n_PrnContentFrame::SetExcelMode() {
  cb_ForceNewPage->SetEnabled(false);
  cb_ResetPageNum->SetEnabled(false);
}

// ---- the templates ----

TAccDetNPrnTmpl::TAccDetNPrnTmpl(TComponent* owner, bool grouped)
    : TMDTemplate(owner, true, kindOf(grouped), columnSetOf(kindOf(grouped)), app().SingleMDCDS(), app().SingleZpdCDS(),
                  static_cast<IAppServer*>(app().DCOMConn()), withPrintRights(grouped)),
      Grouped(grouped) {
  CreateParams(nullptr);
  DynCDS->PacketRecords = MasterPacket;
}

TAccDetNPrnTmpl::TAccDetNPrnTmpl(TComponent* owner, TDataDef* dataDef, bool grouped)
    : TMDTemplate(owner, dataDef), Grouped(grouped) {}

TAccDetNPrnTmpl::~TAccDetNPrnTmpl() {
  if (holder_)
    holder_->Free();
}

int TAccDetNPrnTmpl::BreakdownDDId() const { return Grouped ? AccTransDetNDDId : AccDetNDDId; }

const TA_StatusRec& TAccDetNPrnTmpl::BreakdownStatus() const {
  static const TA_StatusRec none;
  return Params ? Params->Status : none;
}

void TAccDetNPrnTmpl::CreateParams(TDataDef*) {
  TAccCltApp& a = app();
  a.CheckRight(FacAccBreakdown);
  a.CheckRight(FacBreakdownPrint);
  if (!holder_) {
    holder_ = Create<TComponent>(nullptr);
    AccFilter = Create<TFilterDef>(holder_);
    AccFilter->Kind = AccFilterKind;
    AccSort = Create<TSortDef>(holder_);
  }
  Params = std::make_unique<TAccDetNParams>(Grouped);
  // The print reads every line of its accounts.
  Params->LineLimit = 0;
  LoadAccBreakdownPrintOptions(Params->Mst);
}

void TAccDetNPrnTmpl::BindDataDef(TDataDef* dataDef) {
  if (!dataDef)
    return;
  MasterBnd->SetDataSetDef(dataDef->_DataSetDef());
  DetailBnd->SetDataSetDef(printLinesDef(Grouped));
  MasterBnd->Desc = u("اطلاعات عمومي حساب");
  DetailBnd->Desc = u("اطلاعات تفصيليها و مبالغ");
  DetailHdrBnd->Desc = u("سرنويس سطرهاي گزارش");
  DetailFtrBnd->Desc = u("پانويس سطرهاي گزارش");
  if (!DynCDS)
    return;
  // The master's own header and footer never print.
  for (TBRCustomBand* b : {static_cast<TBRCustomBand*>(MasterHdrBnd), static_cast<TBRCustomBand*>(MasterFtrBnd)})
    b->BeforePrint = [](TBRCustomBand*, bool& print) { print = false; };
  MasterBnd->BeforePrint = [this](TBRCustomBand* band, bool& print) { MasterBndBeforePrint(band, print); };
  DynCDS->AfterOpen = [this](TDataSet* ds) { DynCDSAfterOpen(ds); };
  Report->ZpdGetStatMsg = [](TDataSet* ds, bool& update, QString& msg) {
    const TField* f = ds ? ds->FindField(QStringLiteral("acc_Name")) : nullptr;
    update = f != nullptr;
    if (f)
      msg = f->AsString();
  };
}

void TAccDetNPrnTmpl::findDefs() {
  MasterDef = DynCDS ? DynCDS->GetDataSetDef(nullptr) : nullptr;
  LinesDef = DynCDS ? DynCDS->GetDataSetDef(printLinesDef(Grouped)) : nullptr;
}

QString TAccDetNPrnTmpl::MasterWhere() const {
  const TMstAccDefRec& m = Params->Mst;
  QString where = MasterDef ? AccFilter->AsWhereStr(MasterDef, false) : QString();
  if (!m.StartCode.isEmpty())
    TOrvaVQParams::AddAndCondition(where, QStringLiteral("acc_Code >= ") + TVivURParams::SqlText(m.StartCode));
  if (!m.EndCode.isEmpty())
    TOrvaVQParams::AddAndCondition(where, QStringLiteral("acc_Code <= ") + TVivURParams::SqlText(m.EndCode));
  const auto levelOrLeaf = [](int level) {
    return QStringLiteral("(acc_Level = %1) or ((acc_Level < %1) and (acc_ChildrenDigitCount = 0))").arg(level);
  };
  switch (m.Mode) {
    case 0: TOrvaVQParams::AddAndCondition(where, QStringLiteral("acc_ChildrenDigitCount = 0")); break;
    case 1: TOrvaVQParams::AddAndCondition(where, levelOrLeaf(app().SysInf().AccMainLevel)); break;
    default:
      TOrvaVQParams::AddAndCondition(
          where, m.WithUpperLeaves ? levelOrLeaf(m.Level) : QStringLiteral("acc_Level = %1").arg(m.Level));
      break;
  }
  return where;
}

QString TAccDetNPrnTmpl::MasterOrder() const {
  QString order = MasterDef ? AccSort->AsOrderStr(MasterDef, false, true) : QString();
  AddOrderByField(order, QStringLiteral("acc_Code"), false);
  return order;
}

void TAccDetNPrnTmpl::PrepareQuery() {
  if (!Params)
    CreateParams(nullptr);
  findDefs();
  if (!MasterDef || !LinesDef)
    throw Exception(u("Sys Error: the breakdown print has no account or line definition"));
  TAccDetNParams& p = *Params;
  SaveAccBreakdownPrintOptions(p.Mst);
  LoadAccBreakdownPrintOptions(p.Mst);
  p.Apply(MasterDef, LinesDef);
  MasterDef->UseFieldByName(QStringLiteral("acc_Level"), true);
  MasterDef->WhereClause = MasterWhere();
  MasterDef->OrderByClause = MasterOrder();
  DynCDS->MarkXMLStale();
}

void TAccDetNPrnTmpl::DynCDSAfterOpen(TDataSet*) {
  RestoreCursor();
  findDefs();
  TDynamicCDS* master = DynCDS.get();
  auto* lines = LinesDef ? dynamic_cast<TClientDataSet*>(LinesDef->BoundDataSet()) : nullptr;
  if (!lines || !Params)
    return;
  TAccDetNParams& p = *Params;
  if (Grouped) {
    if (!lines->OnCalcFields)
      lines->OnCalcFields = [this](TDataSet* ds) { LinesCalcFields(ds); };
    nameNoDetailGroups(master, lines);
    CalcGroupedPrintRemainders(WaitForm, master, lines, false, true);
  } else {
    for (master->First(); !master->Eof(); master->Next())
      CalcAccBreakdownTotals(WaitForm, p.Lvl.DetNum, master, lines);
    SetBreakdownOrderBy(p.DetSort(), LinesDef, lines, p.TransMask, p.AccMask);
  }
  master->First();
}

void TAccDetNPrnTmpl::LinesCalcFields(TDataSet* DataSet) {
  const int num = Params ? CurrentArtNumOf(DataSet, Params->Art()) : 0;
  if (TField* calc = DataSet->FindField(QStringLiteral("art_CalcNum")); calc && num > 0)
    calc->SetAsInteger(num);
}

void TAccDetNPrnTmpl::nameNoDetailGroups(TClientDataSet* master, TClientDataSet* lines) {
  TField* key = lines->FindField(QStringLiteral("ad_DetKey"));
  TField* name = lines->FindField(QStringLiteral("ad_DetName"));
  if (!key || !name)
    return;
  const QString caption = FormatV(u(SBreakdownNoDetailName), Params->Lvl.DetNum);
  const bool log = lines->LogChanges();
  lines->SetLogChanges(false);
  for (master->First(); !master->Eof(); master->Next())
    for (lines->First(); !lines->Eof(); lines->Next())
      if (key->IsNull()) {
        lines->Edit();
        name->SetAsString(caption);
        lines->Post();
      }
  lines->MergeChangeLog();
  lines->SetLogChanges(log);
}

void TAccDetNPrnTmpl::PrepareTheReport(bool background) {
  TMDTemplate::PrepareTheReport(background);
  if (!Params)
    CreateParams(nullptr);
  const TMstAccDefRec& m = Params->Mst;
  DetailBnd->SetPrintIfEmpty(m.PrintEmpty);
  MasterBnd->ForceNewPage = m.ForceNewPage;
  // Page numbers restart with an account only when it starts a page.
  const bool reset = m.ForceNewPage && m.ResetPageNum;
  for (TBRCustomBand* b = DetailFtrBnd; b; b = b->GetChildBand())
    b->ZpdResetPageNum = reset;
  Report->ReportTitle = FormatV(u(Grouped ? SAccTransDetNReportTitle : SAccDetNReportTitle), Params->Lvl.DetNum);
  followMasterWithChildren();
}

// The engine prints a band's child bands whatever the band decided, so an
// account left out would still leave its column-set rows on the page.
void TAccDetNPrnTmpl::followMasterWithChildren() {
  masterPrinted_ = true;
  for (TBRCustomBand* b = MasterBnd ? MasterBnd->GetChildBand() : nullptr; b; b = b->GetChildBand()) {
    auto own = b->BeforePrint;
    b->BeforePrint = [this, own](TBRCustomBand* band, bool& print) {
      print = masterPrinted_;
      if (print && own)
        own(band, print);
    };
  }
}

bool TAccDetNPrnTmpl::CheckHasData() {
  if (!Params || Params->Mst.PrintEmpty)
    return true;
  TDataSet* lines = LinesDef ? LinesDef->BoundDataSet() : nullptr;
  return lines && lines->Active() && lines->RecordCount() > 0;
}

void TAccDetNPrnTmpl::MasterBndBeforePrint(TBRCustomBand*, bool& printIt) {
  if (MasterBnd->DataSet())
    printIt = CheckHasData();
  masterPrinted_ = printIt;
}

// ---- the frames' print ----

TPrnTemplate* TAccDetNBaseCDSFrame::CreatePrnTemplate() {
  if (GetParams().Grouped)
    return Create<TAccTransDet_n_PrnTmpl>(nullptr);
  return Create<TAccDet_n_PrnTmpl>(nullptr);
}

void TAccDetNBaseCDSFrame::PreparePrnTemplate(TPrnTemplate* tmpl) {
  if (auto* t = dynamic_cast<TAccDetNPrnTmpl*>(tmpl); t && t->Params)
    t->Params->AssignChoices(GetParams());
}

TZpdPrintDlg* TAccDetNBaseCDSFrame::CreatePrnDlg() {
  if (GetParams().Grouped)
    return Create<TAccTransDet_n_PrnDlg>(nullptr);
  return Create<TAccDet_n_PrnDlg>(nullptr);
}

// ---- the print dialogs ----

namespace {

TAccDetNPrnTmpl* templateOf(IZpdPrintTarget* tpl) {
  auto* t = dynamic_cast<TAccDetNPrnTmpl*>(tpl);
  return t && t->Params && t->DynCDS ? t : nullptr;
}

}  // namespace

void TAccDetNPrnDlg::build(bool grouped) {
  SetCaption(u(grouped ? SAccTransDetNPrnTitle : SAccDetNPrnTitle));
  ts_Content = sheet(this, PageCtrl, "ts_Content", "حسابها و تفصيليها");
  ContentFrame = embed<TAccDet_n_PrnContentFrame>(this, ts_Content, "ContentFrame");
  ContentFrame->Grouped = grouped;
  ts_Range = sheet(this, PageCtrl, "ts_Range", "محدوده اسناد");
  RangeFrame = embed<TBal4RangeFrame>(this, ts_Range, "RangeFrame");
  const TBreakdownPages g = AddBreakdownPages(this, PageCtrl, grouped);
  AdoptPages(this, g);
  AccFilterFrame = embed<TFilterCDSFrame>(this, sheet(this, g.FilterPages, "ts_AccFilter", "حسابها"), "AccFilterFrame");
  AccSortFrame = embed<TSortOrderFrame>(this, sheet(this, g.SortPages, "ts_AccSort", "حسابها"), "AccSortFrame");
  // The printer page stays last.
  if (ts_PrintSetup)
    ts_PrintSetup->SetPageIndex(PageCtrl->PageCount() - 1);
  PageCtrl->SetActivePage(ts_Content);
}

void TAccDet_n_PrnDlg::AfterConstruction() {
  TAccDetNPrnDlg::AfterConstruction();
  build(false);
}

void TAccTransDet_n_PrnDlg::AfterConstruction() {
  TAccDetNPrnDlg::AfterConstruction();
  build(true);
}

void TAccDetNPrnDlg::LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) {
  TZpdPrintDlg::LoadSetup(callingFrame, tpl);
  TAccDetNPrnTmpl* t = templateOf(tpl);
  if (!t)
    return;
  TAccDetNParams& p = *t->Params;
  TDataSetDef* master = t->DynCDS->GetDataSetDef(nullptr);
  TDataSetDef* lines = t->DynCDS->GetDataSetDef(printLinesDef(t->Grouped));
  ContentFrame->ParamsToControls(p.Mst, p.Lvl);
  RangeFrame->LoadRange(p.Art());
  AccFilterFrame->LoadFilterDef(master, t->AccFilter, true);
  AccSortFrame->LoadFields(t->AccSort, master, true, true);
  LoadBreakdownPages(PagesOf(this), p, lines, true);
  if (t->ForExcel)
    ContentFrame->SetExcelMode();
}

void TAccDetNPrnDlg::CheckSetup() {
  ContentFrame->CheckParams();
  RangeFrame->ValidateRange();
  TZpdPrintDlg::CheckSetup();
}

void TAccDetNPrnDlg::ApplySetup(IZpdPrintTarget* tpl) {
  if (TAccDetNPrnTmpl* t = templateOf(tpl)) {
    TAccDetNParams& p = *t->Params;
    TDataSetDef* master = t->DynCDS->GetDataSetDef(nullptr);
    TDataSetDef* lines = t->DynCDS->GetDataSetDef(printLinesDef(t->Grouped));
    ContentFrame->ControlsToParams(p.Mst, p.Lvl);
    RangeFrame->SaveRange(p.Art());
    t->AccSort->SetSortList(AccSortFrame->GetSortList(), master);
    SaveBreakdownPages(PagesOf(this), p, lines);
    t->PrepareQuery();
  }
  TZpdPrintDlg::ApplySetup(tpl);
}
