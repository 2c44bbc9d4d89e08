/*
 * Prints goods-request sheets as master bands with their lines as detail bands, and supplies the
 * dialog that sets the range, order and page options. The dialog and the template work on one
 * shared Params object: LoadSetup reads it, ApplySetup writes it and then calls PrepareData.
 * PrepareData turns it into joins, a condition and an order on the run-time definitions held by
 * DynCDS, so a changed range or sort has no effect on the data until it runs. PrepareTheReport
 * then applies the page options to the bands.
 */
#include "inventory/requests/ui/InvPreArtPrn.h"

#include "client/AccHU.h"
#include "client/Settings.h"
#include "client/SysInf.h"
#include "client/ui/AccCltApp.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "inventory/base/InvKindMaps.h"
#include "inventory/base/ui/InvPreArtsParams.h"
#include "inventory/base/ui/InvVQParams.h"
#include "inventory/documents/ui/InvArtsDD_DM.h"
#include "inventory/requests/ui/InvPreArtListParams.h"
#include "inventory/requests/ui/InvPreArtParamsFrame.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "report/ui/BRCustomBand.h"
#include "report/ui/BRExpr.h"
#include "report/ui/BandReport.h"
#include "ui/framework/DialogBuild.h"
#include "ui/framework/FilterCDSFrame.h"
#include "ui/framework/FilterDef.h"
#include "ui/framework/SortDef.h"
#include "ui/framework/SortOrderFrame.h"

VIVUR_DEFINE_CLASS(TInvPreArtPrnTmpl, TMDTemplate, nullptr, [](TClassBuilder<TInvPreArtPrnTmpl>& b) {
  b.Method("ReportZpdGetStatMsg", &TInvPreArtPrnTmpl::ReportZpdGetStatMsg);
})
VIVUR_DEFINE_CLASS(TInvPreArtPrnDlg, TZpdPrintDlg, nullptr, [](TClassBuilder<TInvPreArtPrnDlg>& b) {
  b.Method("cb_ForceNewPageClick", &TInvPreArtPrnDlg::cb_ForceNewPageClick);
})

namespace {

QString iprText(const char* s) { return QString::fromUtf8(s); }

// Raises when there is no session, so the template cannot be constructed for printing outside one.
TAccCltApp& iprApp() {
  TAccCltApp* a = AccCltApp();
  if (!a)
    throw Exception(QStringLiteral("Sys Error: no session"));
  return *a;
}

// The request definition, once the print facility is held.
TDataDef* iprPrintDataDef() {
  // This runs while the base constructor's arguments are evaluated, so a missing right stops the
  // template before its base is built.
  iprApp().RequireRight(FacInvPreArtPrint);
  return RequireInvArtsDD().dd_InvPreArts;
}

}  // namespace

// ---- the parameters ----

// The kind's code is the expression of its field, as a user's sort on that
// field writes it, so that such a sort keeps it out of the print's order.
TInvPreArtPrnParams::TInvPreArtPrnParams()
    : TInvDocListParams(RequireInvArtsDD().dd_InvPreArts, InvPreArtPrnKind, InvPreArtPrnFilterKind,
                        {"(ipak_Code)", "ipart_Date", "ipart_Series", "ipart_Num"}),
      Filter(std::make_unique<TInvPreArtsParams>()) {
  // Without a session or settings both options keep their declared default, true.
  if (TAccCltApp* a = AccCltApp())
    if (const TSettings* s = a->GetSettings()) {
      ForceNewPage = s->InvPreArtPrnForceNewPage;
      ResetPageNum = s->InvPreArtPrnResetPageNum;
    }
}

// Defined here because the header only forward-declares TInvPreArtsParams, and destroying the
// unique_ptr needs the complete type.
TInvPreArtPrnParams::~TInvPreArtPrnParams() = default;

void TInvPreArtPrnParams::SetSheet(int kindKey, int series, int num, TDateTime date, int dept) {
  TInvPreArtsParams& f = *Filter;
  f.PreArtKindKeys = QString::number(kindKey);
  // Equal ends narrow the range to a single series and number.
  f.StSeriesNum = f.EndSeriesNum = TInvVQParams::FormatSeriesNum(series, num);
  f.SingleFY = true;
  // Taken from the sheet's own date and not from today, so a sheet of an earlier fiscal year is
  // still found.
  f.FYDate = iprApp().SysInf().GetFiscalYearStartOf(date);
  f.AllDepts = dept <= 0;
  if (dept > 0)
    f.Dept = dept;
}

// Can be const because it changes the user's settings and not this object. PrepareData calls it,
// so options set in code are stored as well as those from the dialog.
void TInvPreArtPrnParams::StoreOptions() const {
  if (TSettings* s = iprApp().GetSettings()) {
    s->InvPreArtPrnForceNewPage = ForceNewPage;
    s->InvPreArtPrnResetPageNum = ResetPageNum;
  }
}

// This and the three overrides below pass the base class's hooks on to the sheet filter, which
// supplies its own joins, condition, captions and print variables.
void TInvPreArtPrnParams::addFilterJoins(TDataSetDef* dsd) { Filter->AddJoins(dsd, false); }

void TInvPreArtPrnParams::buildFilterWhere(QString& where) const { Filter->BuildWhere(where, false); }

void TInvPreArtPrnParams::buildFilterCaptions() { Filter->BuildCaptions(false); }

void TInvPreArtPrnParams::filterVarValue(int id, QVariant& value) const { Filter->GetPrintVarValue(id, value); }

// ---- the template ----

TInvPreArtPrnTmpl::TInvPreArtPrnTmpl(TComponent* owner)
    : TMDTemplate(owner, true, InvPreArtPrnKind, iprApp().GetSettings()->GetMDDefNum(InvPreArtPrnKind),
                  iprApp().SingleMDCDS(), iprApp().SingleZpdCDS(), static_cast<IAppServer*>(iprApp().DCOMConn()),
                  iprPrintDataDef()),
      Params(std::make_unique<TInvPreArtPrnParams>()) {
  // The sheets are read 20 at a time, each with its lines.
  DynCDS->PacketRecords = 20;
}

// Leaves Params null, which is why the dialog and PrepareTheReport test it before use. A null
// definition falls back to the shared one.
TInvPreArtPrnTmpl::TInvPreArtPrnTmpl(TComponent* owner, TDataDef* dataDef)
    : TMDTemplate(owner, dataDef ? dataDef : RequireInvArtsDD().dd_InvPreArts) {}

TInvPreArtPrnTmpl::~TInvPreArtPrnTmpl() = default;

// Serves both the design-only and the printing template. The argument is only tested for null; the
// bands take the sheet and line sets of the shared module.
void TInvPreArtPrnTmpl::BindDataDef(TDataDef* dataDef) {
  if (!dataDef)
    return;
  TInvArtsDD_DM& dm = RequireInvArtsDD();
  MasterBnd->SetDataSetDef(dm.dsd_InvPreArts);
  DetailBnd->SetDataSetDef(dm.dsd_InvPreTranses);
  MasterBnd->Desc = iprText("اطلاعات عمومي برگه درخواست");
  MasterBnd->SetZpdProgressOptions(ProgressOption(npoPrnGuage) | ProgressOption(npoStatMsg));
  MasterBnd->SetZpdGuageLabel(iprText("اطلاعات عمومي برگه درخواست"));
  DetailBnd->Desc = iprText("سطرهاي برگه درخواست");
  DetailBnd->BandEditMode = bemMetaData;
  DetailBnd->SetZpdGuageLabel(iprText("سطرهاي برگه درخواست"));
  DetailHdrBnd->Desc = iprText("سرنويس سطرهاي برگه درخواست");
  DetailFtrBnd->Desc = iprText("پانويس سطرهاي برگه درخواست");
  // The sheet's header is printed by MasterBnd itself, so the bands around the master are switched
  // off.
  MasterHdrBnd->SetEnabled(false);
  MasterFtrBnd->SetEnabled(false);
  // A design-only template ends here: the rest sets up progress messages and changes run-time
  // definitions, which need DynCDS.
  if (!DynCDS)
    return;
  Report->ZpdGetStatMsg = [this](TDataSet* ds, bool& update, QString& msg) { ReportZpdGetStatMsg(ds, update, msg); };
  // Every request kind prints with its name, whatever the sheet's kind
  // allows: the editor narrows the shared definition's list to its kind.
  if (TDataSetDef* lines = LinesDef())
    if (TDDField* f = lines->FindField(QStringLiteral("iptr_TransKind"))) {
      // Captions and values are paired by position, so both lists are emptied together before
      // being refilled.
      f->PickList()->Clear();
      f->ValueList()->Clear();
      f->SetEditStyle(desPickListOnly);
      // Tries the kinds 0 to 51 and skips those for which PreKindIndex gives a negative index, as
      // they are not request kinds.
      for (int kind = 0; kind <= 51; ++kind)
        if (InvKindMaps::PreKindIndex(kind) >= 0)
          f->AddPickItem(kind, InvArtKindName(kind));
    }
}

TDataSetDef* TInvPreArtPrnTmpl::HeaderDef() const { return DynCDS ? DynCDS->GetDataSetDef(nullptr) : nullptr; }

// The shared line definition is the key by which DynCDS finds its run-time counterpart. The result
// can be null, so callers test it.
TDataSetDef* TInvPreArtPrnTmpl::LinesDef() const {
  return DynCDS ? DynCDS->GetDataSetDef(RequireInvArtsDD().dsd_InvPreTranses) : nullptr;
}

// Replaces Params as a whole: a range set earlier with SetSheet is gone and has to be set again,
// while the page options come back from the user's settings.
void TInvPreArtPrnTmpl::CreateParams(TDataDef*) {
  iprApp().CheckRight(FacInvPreArtPrint);
  Params = std::make_unique<TInvPreArtPrnParams>();
}

void TInvPreArtPrnTmpl::PrepareData() {
  TDataSetDef* header = HeaderDef();
  if (!header || !Params)
    throw Exception(QStringLiteral("Sys Error: the request sheet print has no data"));
  // Stored before the query is built, so the page choices are kept even if a later step raises.
  Params->StoreOptions();
  Params->ApplyJoins(header);
  Params->ApplyWhere(header);
  Params->ApplyOrder(header);
  Params->ApplyCaptions(header);
  if (TDataSetDef* lines = LinesDef())
    lines->OrderByClause = QStringLiteral("iptr_Order");
  // Comes last, once joins, condition, order and captions have changed, so that XML made from the
  // earlier definitions is not used again.
  DynCDS->MarkXMLStale();
}

// The base class runs first, so the values set here replace those it leaves on the bands.
void TInvPreArtPrnTmpl::PrepareTheReport(bool background) {
  TMDTemplate::PrepareTheReport(background);
  // A sheet without lines still prints its header.
  DetailBnd->SetPrintIfEmpty(true);
  const bool newPage = Params && Params->ForceNewPage;
  MasterBnd->ForceNewPage = newPage;
  // Page numbers restart with a sheet only when it starts a page.
  const bool reset = newPage && Params->ResetPageNum;
  // The lines' sums under a sheet are that sheet's.
  for (TBRPrintable* p : DetailFtrBnd->Printables())
    if (auto* e = dynamic_cast<TBRExpr*>(p))
      e->ResetAfterPrint = true;
  // Covers the footer and its chain of child bands. The new page is asked for on MasterBnd alone,
  // so page breaks are cleared here. With ForceNewPage off and ResetPageNum on, reset is false and
  // numbering runs on.
  for (TBRCustomBand* b = DetailFtrBnd; b; b = b->GetChildBand()) {
    b->PageBreak = false;
    b->ZpdResetPageNum = reset;
  }
}

// Answers for the sheet data set only; for others, or when a field is missing, the message and its
// update flag stay as they came. Series 3 with number 120 gives a text ending in 3/120.
void TInvPreArtPrnTmpl::ReportZpdGetStatMsg(TDataSet* ADataSet, bool& UpdateMsg, QString& AMsg) {
  if (ADataSet != DynCDS.get())
    return;
  TField* series = ADataSet->FindField(QStringLiteral("ipart_Series"));
  TField* num = ADataSet->FindField(QStringLiteral("ipart_Num"));
  if (!series || !num)
    return;
  AMsg = FormatV(iprText(SInvPreArtPrnStatMsg), series->AsInteger(), num->AsInteger());
  UpdateMsg = true;
}

// ---- the dialog ----

void TInvPreArtPrnDlg::AfterConstruction() {
  TZpdPrintDlg::AfterConstruction();
  SetCaption(iprText(SInvPreArtPrnCaption));
  ts_Content = AddPage(this, PageCtrl, "ts_Content", "محتوي");
  // The option panel takes a strip of 56 at the bottom, and the content frame created after it
  // fills the rest of the page.
  auto* options = MakeControl<TPanel>(this, ts_Content, QStringLiteral("pnl_PageOptions"));
  options->SetHeight(56);
  options->SetAlign(alBottom);
  cb_ForceNewPage = PlaceCaptioned<TCheckBox>(this, options, "cb_ForceNewPage", SInvPreArtPrnNewPage, 10, 6, 420);
  cb_ResetPageNum = PlaceCaptioned<TCheckBox>(this, options, "cb_ResetPageNum", SInvPreArtPrnResetPageNum, 10, 30, 420);
  cb_ForceNewPage->OnClick = [this](TObject* s) { cb_ForceNewPageClick(s); };
  ContentFrame = FillPage<TInvPreArtParamsFrame>(this, ts_Content, "ContentFrame");
  // The print keeps the editor's kind: the kind list is not offered.
  for (TControl* c : std::initializer_list<TControl*>{ContentFrame->lbl_ArtKinds, ContentFrame->clb_ArtKinds,
                                                      ContentFrame->cb_AllArtKinds})
    c->SetVisible(false);
  ContentFrame->cb_HideClosedArts->SetCaption(iprText(SInvPreArtPrnNotDelivered));
  ts_Filter = AddPage(this, PageCtrl, "ts_Filter", "شرايط");
  FilterFrame = FillPage<TFilterCDSFrame>(this, ts_Filter, "FilterFrame");
  FilterFrame->SetCaption(iprText(SInvPreArtListConds));
  ts_Order = AddPage(this, PageCtrl, "ts_Order", "ترتيب");
  OrderFrame = FillPage<TSortOrderFrame>(this, ts_Order, "OrderFrame");
  // Page indexes start at 0, so PageCount - 1 moves the print setup page behind the three pages
  // added here.
  if (ts_PrintSetup)
    ts_PrintSetup->SetPageIndex(PageCtrl->PageCount() - 1);
  PageCtrl->SetActivePage(ts_Content);
  SetActiveControl(ContentFrame->cb_FYs);
}

// A target of another class, or one without Params, gets only the base class's setup.
void TInvPreArtPrnDlg::LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) {
  TZpdPrintDlg::LoadSetup(callingFrame, tpl);
  auto* t = dynamic_cast<TInvPreArtPrnTmpl*>(tpl);
  if (!t || !t->Params)
    return;
  TDataSetDef* header = t->HeaderDef();
  ContentFrame->LoadFromParams(*t->Params->Filter);
  OrderFrame->LoadFields(t->Params->SortDef, header, true, true);
  FilterFrame->LoadFilterDef(header, t->Params->FilterDef, true);
  cb_ForceNewPage->SetChecked(t->Params->ForceNewPage);
  cb_ResetPageNum->SetChecked(t->Params->ResetPageNum);
  // Called by hand so that the numbering box is enabled or greyed to match the option just loaded.
  cb_ForceNewPageClick(cb_ForceNewPage);
  // The frame passes over its hidden kind list when it looks for a first control, so the focus is
  // set here.
  SetActiveControl(ContentFrame->cb_FYs);
}

// Runs the frame's checks ahead of ApplySetup, whose saving step does not check.
void TInvPreArtPrnDlg::CheckSetup() {
  TZpdPrintDlg::CheckSetup();
  ContentFrame->ValidateInput();
}

void TInvPreArtPrnDlg::ApplySetup(IZpdPrintTarget* tpl) {
  TZpdPrintDlg::ApplySetup(tpl);
  auto* t = dynamic_cast<TInvPreArtPrnTmpl*>(tpl);
  if (!t || !t->Params)
    return;
  // The hidden kind list still holds the ticks made at loading, so the editor's kind is written
  // back unchanged.
  ContentFrame->SaveToParams(*t->Params->Filter);
  t->Params->ForceNewPage = cb_ForceNewPage->Checked();
  // Saved even when the box is grey; PrepareTheReport disregards it unless each sheet starts a
  // page.
  t->Params->ResetPageNum = cb_ResetPageNum->Checked();
  t->Params->SortDef->SetSortList(OrderFrame->GetSortList(), t->HeaderDef());
  // Has to be last, as it builds the query from the filter and sort written above.
  t->PrepareData();
}

// Greying leaves the tick in place, so turning the new-page option on again brings back the
// earlier numbering choice.
void TInvPreArtPrnDlg::cb_ForceNewPageClick(TObject*) { cb_ResetPageNum->SetEnabled(cb_ForceNewPage->Checked()); }
