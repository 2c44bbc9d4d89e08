/*
 * Prints the voucher split report. The frame creates a template, copies its own settings into it
 * and supplies the dialog that edits them. When the template is prepared its controls register the
 * amount columns in its parameters; opening the data then turns those parameters into the
 * statement's conditions and order, and the calculation after the open adds sums and extra rows
 * before any band prints. That order matters, because the statement can only contain columns
 * registered beforehand.
 */
#include "accounting/breakdowns/ui/ArtSplitPrn.h"

#include "accounting/accounts/ui/RepFuncs.h"
#include "accounting/breakdowns/ui/ArtSplitCDSFrame.h"
#include "accounting/breakdowns/ui/ArtSplitDD_DM.h"
#include "accounting/ledgers/ui/Bal8RangeFrame.h"
#include "accounting/ledgers/ui/TransList.h"
#include "client/Settings.h"
#include "client/ui/AccCltApp.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "report/ui/BRCustomBand.h"
#include "report/ui/BRPrintable.h"
#include "report/ui/BandReport.h"
#include "ui/framework/ArtParams.h"
#include "ui/framework/DialogBuild.h"
#include "ui/framework/FilterCDSFrame.h"
#include "ui/framework/SortDef.h"
#include "ui/framework/SortOrderFrame.h"

VIVUR_DEFINE_CLASS(TArtSplitPrnTmpl, TSimpleTemplate, nullptr, [](TClassBuilder<TArtSplitPrnTmpl>&) {})
VIVUR_DEFINE_CLASS(TArtSplitPrnDlg, TZpdPrintDlg, nullptr, [](TClassBuilder<TArtSplitPrnDlg>&) {})

namespace {

TAccCltApp& aspApp() {
  TAccCltApp* a = AccCltApp();
  if (!a)
    throw Exception(QStringLiteral("Sys Error: the voucher split's print needs the accounting application"));
  return *a;
}

// Called from the base constructor's argument list, so the right is asked for before any part of
// the template is built.
int requirePrint() {
  aspApp().RequireRight(FacArtSplit);
  return ArtSplitKind;
}

// Without loaded settings the column set is 0.
int columnSet() {
  TAccCltApp& a = aspApp();
  return a.GetSettings() ? a.GetSettings()->GetMDDefNum(ArtSplitKind) : 0;
}

TDataDef* aspArtSplitDD() {
  if (!ArtSplitDD_DM)
    throw Exception(QStringLiteral("Sys Error: the voucher split's definitions are not made"));
  return ArtSplitDD_DM->dd_ArtSplit;
}

// A closed dataset, a missing field or a null gives 0, which equals aslVoucher, so such a row
// prints as an ordinary voucher.
int lineKindOf(TDataSet* ds) {
  const TField* f = ds && ds->Active() ? ds->FindField(QStringLiteral("art_LineKind")) : nullptr;
  return f && !f->IsNull() ? f->AsInteger() : 0;
}

}  // namespace

// ---- the template ----

TArtSplitPrnTmpl::TArtSplitPrnTmpl(TComponent* owner)
    : TSimpleTemplate(owner, true, requirePrint(), columnSet(), aspApp().SingleMDCDS(), aspApp().SingleZpdCDS(),
                      static_cast<IAppServer*>(aspApp().DCOMConn()), aspArtSplitDD()),
      params_(std::make_unique<TArtSplitParams>(aspArtSplitDD())) {
  hook();
}

// Takes the definitions from the caller and needs neither the application object nor the print
// right.
TArtSplitPrnTmpl::TArtSplitPrnTmpl(TComponent* owner, TDataDef* dataDef)
    : TSimpleTemplate(owner, dataDef), params_(std::make_unique<TArtSplitParams>(dataDef)) {
  hook();
}

// The handlers capture this and use params_, which is destroyed before the base class's members.
// Detaching them and releasing the dataset here keeps a late event from reaching freed parameters.
TArtSplitPrnTmpl::~TArtSplitPrnTmpl() {
  if (DynCDS) {
    DynCDS->AfterOpen = nullptr;
    DynCDS->OnUseField = nullptr;
    DynCDS->OnCalcFields = nullptr;
  }
  DynCDS.reset();
}

void TArtSplitPrnTmpl::hook() {
  if (!DynCDS)
    return;
  DynCDS->OnUseField = [this](QString& name, QString& sql, const TDDField*, TDataSetDef*, TObject*, const QString& xml,
                              bool& changed) { params_->UseColumnField(name, sql, xml, changed); };
  // The lambda owns calcNum, so its state lasts from row to row. AllDepts is read at each call, so
  // a range applied after construction still counts.
  DynCDS->OnCalcFields = [this, calcNum = TTransListCalcNum()](TDataSet* ds) mutable {
    calcNum(ds, params_->ArtParams().AllDepts);
  };
  DynCDS->AfterOpen = [this](TDataSet*) {
    RestoreCursor();
    CalcArtSplit(*params_, DynCDS.get(), WaitForm);
  };
}

TDataSetDef* TArtSplitPrnTmpl::RunTimeDef() const { return DynCDS ? DynCDS->GetDataSetDef() : nullptr; }

void TArtSplitPrnTmpl::PrepareTheReport(bool background) {
  // The template's own controls define its columns.
  params_->ClearColumns();
  TSimpleTemplate::PrepareTheReport(background);
  // Rebuilt at each preparation, so pointers from an earlier one don't linger. The list flattens
  // the detail band and its chain of child bands.
  printables_.clear();
  for (TBRCustomBand* b = DetailBand; b; b = b->GetChildBand()) {
    b->BeforePrint = [this](TBRCustomBand* s, bool& print) { DetailBandBeforePrint(s, print); };
    for (TBRPrintable* c : b->Printables())
      printables_.push_back(c);
  }
}

void TArtSplitPrnTmpl::OpenData(bool inThread) {
  if (TDataSetDef* def = RunTimeDef()) {
    // True puts the definition's own order first and the user's sort after it. The clauses must
    // reach the dataset before the base opens it.
    params_->ApplyToDataSetDef(def, true);
    DynCDS->SetWhereStr(def->WhereClause);
    DynCDS->SetOrderByStr(def->OrderByClause);
    DynCDS->MarkXMLStale();
  }
  TSimpleTemplate::OpenData(inThread);
}

void TArtSplitPrnTmpl::BeginWait() { WaitForm = ShowTemplateReadingWait(this); }

void TArtSplitPrnTmpl::DetailBandBeforePrint(TBRCustomBand*, bool&) {
  // Enabled state and colour stay on the bands from row to row, so both are set for each row. Kind
  // 3 disables the controls on a white band; kind 1 or 2 enables them on the sum colour; kind 0
  // enables them on white.
  const int kind = lineKindOf(DynCDS.get());
  // The balancing row is a row of the data, printed empty.
  for (TBRPrintable* c : printables_)
    c->SetEnabled(kind != aslBalancing);
  const TColor color = kind == aslRangeTotal || kind == aslHistory ? ArtSplitPrintSumColor : TColor(0xFFFFFF);
  for (TBRCustomBand* b = DetailBand; b; b = b->GetChildBand())
    b->SetColor(color);
}

// ---- the print dialog ----

void TArtSplitPrnDlg::AfterConstruction() {
  TZpdPrintDlg::AfterConstruction();
  SetText(QString::fromUtf8(SArtSplitPrnDlgCaption));
  ts_Range = AddPage(this, PageCtrl, "ts_Range", "محدوده");
  RangeFrame = PlaceControl<TBal8RangeFrame>(this, ts_Range, "RangeFrame", 0, 0, 620, 380);
  cb_IncludeHistory = PlaceCaptioned<TCheckBox>(this, ts_Range, "cb_IncludeHistory",
                                                "جمع عمليات پيش از محدوده گزارش بازنمايي شود", 10, 390, 600);
  cb_HideInactive =
      PlaceCaptioned<TCheckBox>(this, ts_Range, "cb_HideInactive", "اسناد فاقد اجزاء بازنمايي نشوند", 10, 416, 600);
  ts_Filter = AddPage(this, PageCtrl, "ts_Filter", "شرايط");
  FilterFrame = FillPage<TFilterCDSFrame>(this, ts_Filter, "FilterFrame");
  ts_SortOrder = AddPage(this, PageCtrl, "ts_SortOrder", "ترتيب");
  SortFrame = FillPage<TSortOrderFrame>(this, ts_SortOrder, "SortFrame");
  // The pages above were added after the print setup page, so it is moved back to the end: with
  // five pages its index becomes 4.
  if (ts_PrintSetup)
    ts_PrintSetup->SetPageIndex(PageCtrl->PageCount() - 1);
  PageCtrl->SetActivePage(ts_Range);
  if (TCheckBox* special = RangeFrame->cb_ProcessInitArts) {
    // The range frame's own handler is kept and runs first. Ticking the special processing forces
    // the history box on and locks it; unticking only unlocks it, leaving the tick.
    const TNotifyEvent own = special->OnClick;
    special->OnClick = [this, own, special](TObject* s) {
      if (own)
        own(s);
      if (special->Checked())
        cb_IncludeHistory->SetChecked(true);
      cb_IncludeHistory->SetEnabled(!special->Checked());
    };
  }
}

void TArtSplitPrnDlg::LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) {
  TZpdPrintDlg::LoadSetup(callingFrame, tpl);
  if (auto* t = dynamic_cast<TArtSplitPrnTmpl*>(tpl)) {
    TArtSplitParams& p = t->GetParams();
    RangeFrame->LoadRange(p.ArtParams());
    cb_IncludeHistory->SetChecked(p.IncludeHistory);
    cb_HideInactive->SetChecked(p.HideInactive);
    // Read after LoadRange, which fills the frame. The click handler's rule is repeated here, so
    // the boxes agree from the start even if loading raises no click.
    const bool special = RangeFrame->cb_ProcessInitArts && RangeFrame->cb_ProcessInitArts->Checked();
    if (special)
      cb_IncludeHistory->SetChecked(true);
    cb_IncludeHistory->SetEnabled(!special);
    FilterFrame->LoadFilterDef(TransListBaseDD_DM ? TransListBaseDD_DM->dsd_TransList : nullptr, p.Filter(), true);
    SortFrame->LoadFields(p.Sort(), t->RunTimeDef(), true, true);
  }
}

void TArtSplitPrnDlg::CheckSetup() {
  TZpdPrintDlg::CheckSetup();
  RangeFrame->ValidateRange();
}

void TArtSplitPrnDlg::ApplySetup(IZpdPrintTarget* tpl) {
  TZpdPrintDlg::ApplySetup(tpl);
  // Another kind of target gets only the base setup.
  if (auto* t = dynamic_cast<TArtSplitPrnTmpl*>(tpl)) {
    TArtSplitParams& p = t->GetParams();
    RangeFrame->SaveRange(p.ArtParams());
    p.IncludeHistory = cb_IncludeHistory->Checked();
    p.HideInactive = cb_HideInactive->Checked();
    p.Sort()->SetSortList(SortFrame->GetSortList(), t->RunTimeDef());
  }
}

// ---- the frame's print ----

TPrnTemplate* TArtSplitCDSFrame::CreatePrnTemplate() { return Create<TArtSplitPrnTmpl>(nullptr); }

void TArtSplitCDSFrame::PreparePrnTemplate(TPrnTemplate* tmpl) {
  // Assign leaves out the frame's columns, since the template's controls define their own.
  if (auto* t = dynamic_cast<TArtSplitPrnTmpl*>(tmpl))
    t->GetParams().Assign(GetParams());
}

TZpdPrintDlg* TArtSplitCDSFrame::CreatePrnDlg() { return Create<TArtSplitPrnDlg>(nullptr); }
