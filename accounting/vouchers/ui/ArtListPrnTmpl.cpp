/*
 * Prints the voucher list in two ways. TArtListPrnTmpl prints the list itself from its own copy of
 * the parameters: SetParams checks the right and copies them, and ApplyParams writes the query
 * texts into the data definition, so it has to follow a change to the parameters. PrintListedArts
 * instead has the dispatcher create the module's voucher template, passes it the list's range,
 * filter and sort, and runs it unless its dialog is cancelled.
 */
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
#include "report/ui/BandReport.h"
#include "ui/framework/FilterDef.h"
#include "ui/framework/SortDef.h"

VIVUR_DEFINE_CLASS(TArtListPrnTmpl, TSimpleTemplate, nullptr, [](TClassBuilder<TArtListPrnTmpl>&) {})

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
  // A list opened for renumbering would otherwise force its fixed date and number order on the
  // print; with the flag off, the sort list applies.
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
  // The same choice as in BaseWhere, so the number shown is the one a number range tests. A null
  // number leaves the calculated field null.
  TField* num = ds->FindField(Params->List.AllDepts ? QStringLiteral("art_Num") : QStringLiteral("art_NumInDept"));
  ForceFieldValue(calc, num && !num->IsNull() ? QVariant(num->AsInteger()) : QVariant());
}

// ---- the listed vouchers ----

void PrintListedArts(TArtListCDSFrame* frame) {
  TArtListFrameParams& p = frame->ArtParams();
  TPrnTemplate* tmpl = TArtDispatcher::CreateArtPrnTmpl(nullptr, p.List.SWKind);
  struct Guard {
    // Held by reference: on return, cancel or exception the guard frees what tmpl points to at
    // that moment, and nothing if it has become null.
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
    // The inner block frees the dialog before the report runs; only its result is carried out.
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
