/*
 * Prints temporary receipt sheets as a master and detail report, and supplies the dialog for its
 * filter, order and page options. LoadSetup copies the template's parameters into the dialog;
 * ApplySetup copies them back and calls PrepareData, which turns them into the joins, condition
 * and order of the header's dataset definition. PrepareTheReport then puts the page options on the
 * bands. The two page options start from the program's settings and return there with each
 * PrepareData, so a later print begins with the last ones used.
 */
#include "inventory/tempreceipts/ui/InvQrtArtPrn.h"

#include "client/Settings.h"
#include "client/SysInf.h"
#include "client/ui/AccCltApp.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "inventory/base/ui/InvQrtArtsParams.h"
#include "inventory/base/ui/InvVQParams.h"
#include "inventory/documents/ui/InvQrtParamsFrames.h"
#include "inventory/tempreceipts/ui/InvQrtArtsDD_DM.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "report/ui/BRCustomBand.h"
#include "report/ui/BandReport.h"
#include "ui/framework/DialogBuild.h"
#include "ui/framework/FilterCDSFrame.h"
#include "ui/framework/FilterDef.h"
#include "ui/framework/SortDef.h"
#include "ui/framework/SortOrderFrame.h"

VIVUR_DEFINE_CLASS(TInvQrtArtPrnTmpl, TMDTemplate, nullptr, [](TClassBuilder<TInvQrtArtPrnTmpl>& b) {
  b.Method("ReportZpdGetStatMsg", &TInvQrtArtPrnTmpl::ReportZpdGetStatMsg);
})
VIVUR_DEFINE_CLASS(TInvQrtArtPrnDlg, TZpdPrintDlg, nullptr, [](TClassBuilder<TInvQrtArtPrnDlg>& b) {
  b.Method("cb_ForceNewPageClick", &TInvQrtArtPrnDlg::cb_ForceNewPageClick);
})

namespace {

QString qpText(const char* s) { return QString::fromUtf8(s); }

// Throws instead of returning null, so the callers here can use the result without a test.
TAccCltApp& qpApp() {
  TAccCltApp* a = AccCltApp();
  if (!a)
    throw Exception(QStringLiteral("Sys Error: no session"));
  return *a;
}

// The sheet definition, once the print facility is held.
TDataDef* qpPrintDataDef() {
  // The right is demanded before the definition is handed out. The template's constructor calls
  // this among its base arguments, so a refusal stops the construction itself.
  qpApp().RequireRight(FacInvQrtArtPrint);
  return RequireInvQrtArtsDD().dd_InvQrtArts;
}

}  // namespace

// ---- the parameters ----

TInvQrtArtPrnParams::TInvQrtArtPrnParams()
    : TInvQrtListParams(RequireInvQrtArtsDD().dd_InvQrtArts, InvQrtArtPrnKind, InvQrtArtListFilterKind,
                        std::make_unique<TInvQrtArtsParams>(), {"iqart_Date", "iqart_Series", "iqart_Num"}) {
  // Without a session or settings the two options keep their defaults.
  if (TAccCltApp* a = AccCltApp())
    if (const TSettings* s = a->GetSettings()) {
      ForceNewPage = s->InvQrtArtPrnForceNewPage;
      ResetPageNum = s->InvQrtArtPrnResetPageNum;
    }
}

// Narrows the filter to one sheet by using its series and number as both ends of the range, within
// the fiscal year its date falls in.
void TInvQrtArtPrnParams::SetSheet(int series, int num, TDateTime date, int dept) {
  TInvQrtArtsParams& f = *Filter;
  f.StSeriesNum = f.EndSeriesNum = TInvVQParams::FormatSeriesNum(series, num);
  f.SingleFY = true;
  f.FYDate = qpApp().SysInf().GetFiscalYearStartOf(date);
  // A department of 0 or less means all of them, and the filter's own department is then left as
  // it was.
  f.AllDepts = dept <= 0;
  if (dept > 0)
    f.Dept = dept;
}

void TInvQrtArtPrnParams::StoreOptions() const {
  if (TSettings* s = qpApp().GetSettings()) {
    s->InvQrtArtPrnForceNewPage = ForceNewPage;
    s->InvQrtArtPrnResetPageNum = ResetPageNum;
  }
}

// ---- the template ----

TInvQrtArtPrnTmpl::TInvQrtArtPrnTmpl(TComponent* owner)
    : TMDTemplate(owner, true, InvQrtArtPrnKind, qpApp().GetSettings()->GetMDDefNum(InvQrtArtPrnKind),
                  qpApp().SingleMDCDS(), qpApp().SingleZpdCDS(), static_cast<IAppServer*>(qpApp().DCOMConn()),
                  qpPrintDataDef()),
      Params(std::make_unique<TInvQrtArtPrnParams>()) {
  // The sheets are read 20 at a time, each with its lines.
  DynCDS->PacketRecords = 20;
}

// Takes a definition but creates no Params here; CreateParams supplies them. That is why later
// methods test Params before using it.
TInvQrtArtPrnTmpl::TInvQrtArtPrnTmpl(TComponent* owner, TDataDef* dataDef)
    : TMDTemplate(owner, dataDef ? dataDef : RequireInvQrtArtsDD().dd_InvQrtArts) {}

TInvQrtArtPrnTmpl::~TInvQrtArtPrnTmpl() = default;

// The argument only tells whether there is a definition to bind; the bands take theirs from the
// shared data module.
void TInvQrtArtPrnTmpl::BindDataDef(TDataDef* dataDef) {
  if (!dataDef)
    return;
  TInvQrtArtsDD_DM& dm = RequireInvQrtArtsDD();
  MasterBnd->SetDataSetDef(dm.dsd_InvQrtArts);
  DetailBnd->SetDataSetDef(dm.dsd_InvQrtTranses);
  MasterBnd->Desc = qpText("اطلاعات عمومي برگه رسيد موقت");
  MasterBnd->SetZpdProgressOptions(ProgressOption(npoPrnGuage) | ProgressOption(npoStatMsg));
  MasterBnd->SetZpdGuageLabel(qpText("اطلاعات عمومي برگه رسيد موقت"));
  DetailBnd->Desc = qpText("سطرهاي برگه رسيد موقت");
  DetailBnd->BandEditMode = bemMetaData;
  DetailBnd->SetZpdGuageLabel(qpText("سطرهاي برگه رسيد موقت"));
  DetailHdrBnd->Desc = qpText("سرنويس سطرهاي برگه رسيد موقت");
  DetailFtrBnd->Desc = qpText("پانويس سطرهاي برگه رسيد موقت");
  MasterHdrBnd->SetEnabled(false);
  MasterFtrBnd->SetEnabled(false);
  // Hooked up only with a dataset present, as the handler compares against DynCDS to recognise the
  // sheets.
  if (DynCDS)
    Report->ZpdGetStatMsg = [this](TDataSet* ds, bool& update, QString& msg) { ReportZpdGetStatMsg(ds, update, msg); };
}

TDataSetDef* TInvQrtArtPrnTmpl::HeaderDef() const { return DynCDS ? DynCDS->GetDataSetDef(nullptr) : nullptr; }

TDataSetDef* TInvQrtArtPrnTmpl::LinesDef() const {
  return DynCDS ? DynCDS->GetDataSetDef(RequireInvQrtArtsDD().dsd_InvQrtTranses) : nullptr;
}

void TInvQrtArtPrnTmpl::CreateParams(TDataDef*) {
  // The right is checked before the parameters are replaced, so a refusal leaves the old ones in
  // place.
  qpApp().CheckRight(FacInvQrtArtPrint);
  Params = std::make_unique<TInvQrtArtPrnParams>();
}

// Must run after each change of Params, as the header definition sees the new filter and order
// only through these calls.
void TInvQrtArtPrnTmpl::PrepareData() {
  TDataSetDef* header = HeaderDef();
  if (!header || !Params)
    throw Exception(QStringLiteral("Sys Error: the sheet print has no data"));
  Params->StoreOptions();
  Params->ApplyJoins(header);
  Params->ApplyWhere(header);
  Params->ApplyOrder(header);
  Params->ApplyCaptions(header);
  // Lines print in their order on the sheet, whatever order was chosen for the sheets themselves.
  if (TDataSetDef* lines = LinesDef())
    lines->OrderByClause = QStringLiteral("iqtr_Order");
  // The clauses have just changed, so what was prepared from the earlier ones must not be reused.
  DynCDS->MarkXMLStale();
}

void TInvQrtArtPrnTmpl::PrepareTheReport(bool background) {
  // The base prepares the report first, and the settings below are then laid over its bands.
  TMDTemplate::PrepareTheReport(background);
  // A sheet without lines still prints its header.
  DetailBnd->SetPrintIfEmpty(true);
  const bool newPage = Params && Params->ForceNewPage;
  MasterBnd->ForceNewPage = newPage;
  // Page numbers restart with a sheet only when it starts a page.
  const bool reset = newPage && Params->ResetPageNum;
  // Follows the footer's chain of child bands to its end, so a child printed after the footer gets
  // the same page options.
  for (TBRCustomBand* b = DetailFtrBnd; b; b = b->GetChildBand()) {
    b->PageBreak = false;
    b->ZpdResetPageNum = reset;
  }
}

void TInvQrtArtPrnTmpl::ReportZpdGetStatMsg(TDataSet* ADataSet, bool& UpdateMsg, QString& AMsg) {
  // Progress on any other dataset keeps its own message; so does a sheet dataset that lacks the
  // series or number field.
  if (ADataSet != DynCDS.get())
    return;
  TField* series = ADataSet->FindField(QStringLiteral("iqart_Series"));
  TField* num = ADataSet->FindField(QStringLiteral("iqart_Num"));
  if (!series || !num)
    return;
  AMsg = FormatV(qpText(SInvQrtArtPrnStatMsg), series->AsInteger(), num->AsInteger());
  UpdateMsg = true;
}

// ---- the dialog ----

void TInvQrtArtPrnDlg::AfterConstruction() {
  // The base comes first, since the pages below are added to its PageCtrl.
  TZpdPrintDlg::AfterConstruction();
  SetCaption(qpText(SInvQrtArtPrnCaption));
  ts_Content = AddPage(this, PageCtrl, "ts_Content", "محتوی");
  // The panel takes the bottom of the page before ContentFrame fills the rest.
  auto* options = MakeControl<TPanel>(this, ts_Content, QStringLiteral("pnl_PageOptions"));
  options->SetHeight(56);
  options->SetAlign(alBottom);
  cb_ForceNewPage = PlaceCaptioned<TCheckBox>(this, options, "cb_ForceNewPage", SInvQrtArtPrnNewPage, 10, 6, 420);
  cb_ResetPageNum = PlaceCaptioned<TCheckBox>(this, options, "cb_ResetPageNum", SInvQrtArtPrnResetPageNum, 10, 30, 420);
  cb_ForceNewPage->OnClick = [this](TObject* s) { cb_ForceNewPageClick(s); };
  ContentFrame = FillPage<TInvQrtArtParamsFrame>(this, ts_Content, "ContentFrame");
  ts_Filter = AddPage(this, PageCtrl, "ts_Filter", "شرایط");
  FilterFrame = FillPage<TFilterCDSFrame>(this, ts_Filter, "FilterFrame");
  FilterFrame->SetCaption(qpText(SInvQrtArtListConds));
  ts_Order = AddPage(this, PageCtrl, "ts_Order", "ترتیب");
  OrderFrame = FillPage<TSortOrderFrame>(this, ts_Order, "OrderFrame");
  // Moves the print setup page behind the three pages just added: with four pages in all it gets
  // index 3.
  if (ts_PrintSetup)
    ts_PrintSetup->SetPageIndex(PageCtrl->PageCount() - 1);
  PageCtrl->SetActivePage(ts_Content);
  SetActiveControl(ContentFrame->cb_FYs);
}

void TInvQrtArtPrnDlg::LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) {
  TZpdPrintDlg::LoadSetup(callingFrame, tpl);
  // A target of another class gets the base treatment only, here and in ApplySetup.
  auto* t = dynamic_cast<TInvQrtArtPrnTmpl*>(tpl);
  if (!t || !t->Params)
    return;
  TDataSetDef* header = t->HeaderDef();
  ContentFrame->LoadFromParams(*t->Params->Filter);
  OrderFrame->LoadFields(t->Params->SortDef, header, true, true);
  FilterFrame->LoadFilterDef(header, t->Params->FilterDef, true);
  cb_ForceNewPage->SetChecked(t->Params->ForceNewPage);
  cb_ResetPageNum->SetChecked(t->Params->ResetPageNum);
  // Called by hand so that the second box is enabled or greyed to match the value just loaded.
  cb_ForceNewPageClick(cb_ForceNewPage);
}

void TInvQrtArtPrnDlg::CheckSetup() {
  TZpdPrintDlg::CheckSetup();
  // Checks the input of the content page; ApplySetup reads that page without checking it again.
  ContentFrame->ValidateInput();
}

void TInvQrtArtPrnDlg::ApplySetup(IZpdPrintTarget* tpl) {
  TZpdPrintDlg::ApplySetup(tpl);
  auto* t = dynamic_cast<TInvQrtArtPrnTmpl*>(tpl);
  if (!t || !t->Params)
    return;
  ContentFrame->SaveToParams(*t->Params->Filter);
  t->Params->ForceNewPage = cb_ForceNewPage->Checked();
  t->Params->ResetPageNum = cb_ResetPageNum->Checked();
  t->Params->SortDef->SetSortList(OrderFrame->GetSortList(), t->HeaderDef());
  // Comes last, because it builds the clauses from the parameters set above and stores the page
  // options.
  t->PrepareData();
}

// Greying the box leaves its tick in place, so the choice is still saved and returns when new
// pages are switched on again. PrepareTheReport ignores it meanwhile.
void TInvQrtArtPrnDlg::cb_ForceNewPageClick(TObject*) { cb_ResetPageNum->SetEnabled(cb_ForceNewPage->Checked()); }
