#include "accounting/vouchers/ui/ArtListPrnTmpl.h"

#include "accounting/vouchers/ui/ArtBaseDD_DM.h"
#include "accounting/vouchers/ui/ArtDispatcher.h"
#include "accounting/vouchers/ui/ArtListCDSFrame.h"
#include "accounting/vouchers/ui/ArtPrnRangeFrame.h"
#include "accounting/vouchers/ui/VouchersUi_p.h"
#include "client/Settings.h"
#include "client/SysInf.h"
#include "client/ui/AccCltApp.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/ComCtrls.h"
#include "report/ui/BandReport.h"
#include "ui/framework/DialogBuild.h"
#include "ui/framework/FilterCDSFrame.h"
#include "ui/framework/FilterDef.h"
#include "ui/framework/SortDef.h"
#include "ui/framework/SortOrderFrame.h"

VIVUR_DEFINE_CLASS(TArtListPrnTmpl, TSimpleTemplate, nullptr, [](TClassBuilder<TArtListPrnTmpl>&) {})
VIVUR_DEFINE_CLASS(TArtListPrnDlg, TZpdPrintDlg, nullptr, [](TClassBuilder<TArtListPrnDlg>&) {})

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

TAccCltApp& app() { return RequireVoucherApp(); }

TTabSheet* page(TComponent* owner, TPageControl* pc, const char* name, const char* caption, int index) {
  auto* ts = Create<TTabSheet>(owner);
  ts->SetName(QString::fromLatin1(name));
  ts->SetPageControl(pc);
  ts->SetPageIndex(index);
  ts->SetCaption(u(caption));
  return ts;
}

template <class Frame>
Frame* fill(TComponent* owner, TWinControl* parent, const char* name) {
  auto* f = MakeControl<Frame>(owner, parent, QString::fromLatin1(name));
  f->SetAlign(alClient);
  return f;
}

}  // namespace

TArtListPrnTmpl::TArtListPrnTmpl(TComponent* owner)
    : TSimpleTemplate(owner, true, ArtListKind, app().GetSettings()->GetMDDefNum(ArtListKind), app().SingleMDCDS(),
                      app().SingleZpdCDS(), static_cast<IAppServer*>(app().DCOMConn()), ArtBaseDD_DM->dd_Art),
      Params(std::make_unique<TArtListFrameParams>()) {
  Params->InitDefaults(app().PrefSW, false);
  DynCDS->OnCalcFields = [this](TDataSet* ds) { DynCDSCalcFields(ds); };
}

TArtListPrnTmpl::~TArtListPrnTmpl() = default;

TArtListPrnTmpl* TArtListPrnTmpl::Make(TComponent* owner, bool forExcel) {
  auto* t = Create<TArtListPrnTmpl>(owner);
  t->ForExcel = forExcel;
  return t;
}

void TArtListPrnTmpl::SetParams(const TArtListFrameParams& p) {
  const int print = ArtListFacilities(p.List.SWKind).Print;
  if (ForExcel)
    app().CheckRight(print);
  else
    app().RequireRight(print);
  Params->Assign(p);
  Params->List.MoveMode = false;
}

void TArtListPrnTmpl::CreateParams(TDataDef*) {
  if (!Params)
    Params = std::make_unique<TArtListFrameParams>();
  app().CheckRight(ArtListFacilities(Params->List.SWKind).Print);
}

void TArtListPrnTmpl::ApplyParams() { Params->ApplyTo(DynCDS->GetDataSetDef(), TArtListParams::ForPrint); }

void TArtListPrnTmpl::DynCDSCalcFields(TDataSet* ds) {
  TField* calc = ds->FindField(QStringLiteral("art_CalcNum"));
  if (!calc)
    return;
  TField* num = ds->FindField(Params->List.AllDepts ? QStringLiteral("art_Num") : QStringLiteral("art_NumInDept"));
  ForceFieldValue(calc, num && !num->IsNull() ? QVariant(num->AsInteger()) : QVariant());
}

// ---- the print dialog ----

void TArtListPrnDlg::AfterConstruction() {
  TZpdPrintDlg::AfterConstruction();
  SetCaption(u(SArtListPrintTitle));
  ts_Range = page(this, PageCtrl, "ts_Range", "محدوده", 0);
  RangeFrame = fill<TArtListRangeFrame>(this, ts_Range, "RangeFrame");
  ts_Filter = page(this, PageCtrl, "ts_Filter", "شرايط", 1);
  FilterFrame = fill<TFilterCDSFrame>(this, ts_Filter, "FilterFrame");
  ts_Sort = page(this, PageCtrl, "ts_Sort", "ترتيب", 2);
  SortFrame = fill<TSortOrderFrame>(this, ts_Sort, "SortFrame");
  PageCtrl->SetActivePage(ts_Range);
}

void TArtListPrnDlg::LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) {
  TZpdPrintDlg::LoadSetup(callingFrame, tpl);
  auto* t = dynamic_cast<TArtListPrnTmpl*>(tpl);
  if (!t)
    return;
  RangeFrame->LoadRange(t->Params->Request(), false, true);
  TDataSetDef* dsd = t->DynCDS->GetDataSetDef();
  FilterFrame->LoadFilterDef(dsd, t->Params->FilterDef, true);
  SortFrame->LoadFields(t->Params->SortDef, dsd, true, true);
}

void TArtListPrnDlg::CheckSetup() {
  RangeFrame->ValidateRange();
  TZpdPrintDlg::CheckSetup();
}

void TArtListPrnDlg::ApplySetup(IZpdPrintTarget* tpl) {
  TZpdPrintDlg::ApplySetup(tpl);
  auto* t = dynamic_cast<TArtListPrnTmpl*>(tpl);
  if (!t)
    return;
  const int sw = t->Params->List.SWKind;
  t->Params->SetRequest(RangeFrame->SaveRange());
  t->Params->List.SWKind = sw;
  t->Params->SortDef->SetSortList(SortFrame->GetSortList(), t->DynCDS->GetDataSetDef());
  t->ApplyParams();
}

// ---- the listed vouchers ----

void PrintListedArts(TArtListCDSFrame* frame) {
  TArtListFrameParams& p = frame->ArtParams();
  TPrnTemplate* tmpl = TArtDispatcher::CreateArtPrnTmpl(nullptr, p.List.SWKind);
  struct Guard {
    TPrnTemplate*& t;
    ~Guard() {
      if (t)
        t->Free();
    }
  } guard{tmpl};
  auto* t = dynamic_cast<TBaseArtPrnTmpl*>(tmpl);
  if (!t)
    throw Exception(QStringLiteral("Software not implemented."));
  t->FilterDef->Assign(p.FilterDef);
  TArtPrnRequest r = p.Request();
  r.FYStart = app().SysInf().CurFYStart;
  r.SortText = p.SortDef->IndexList();
  t->SetPrintParams(r);
  int result = mrCancel;
  {
    auto* dlg = Create<TArtPrnDlg>(nullptr);
    struct FreeDlg {
      TArtPrnDlg* d;
      ~FreeDlg() { d->Free(); }
    } freeDlg{dlg};
    dlg->LoadSetup(frame, t);
    result = dlg->ShowModal();
    if (result == mrCancel)
      return;
    dlg->ApplySetup(t);
  }
  if (!tmpl->MainWindow)
    tmpl->MainWindow = frame->ParentForm;
  tmpl->Report->PreviewStandalone = false;
  tmpl->Report->PreviewParentFrame = frame;
  RunPrnTemplate(tmpl, result);
}
