/*
 * Prepares the printed versions of the three saved-statement reports: the list, one statement's
 * summary, and one statement over its lines. Each template copies the caller's parameters in
 * Prepare and turns them into the where and order texts of its own DynCDS, so Prepare has to run
 * before the data is opened. Calculated columns are filled by handlers that read the template's
 * members while rows are being calculated. Registration ties each report kind to its data
 * definition and template class, and lets header fields take their values from the template's
 * parameters.
 */
#include "treasury/reconciliation/ui/ReconListPrn.h"

#include "client/Settings.h"
#include "client/ui/AccCltApp.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "report/ui/BRCustomBand.h"
#include "report/ui/BandReport.h"
#include "treasury/reconciliation/ui/ReconDD_DM.h"
#include "ui/framework/SortDef.h"
#include "ui/main/DefKinds.h"

VIVUR_DEFINE_CLASS(TReconListPrnTmpl, TSimpleTemplate, nullptr, [](TClassBuilder<TReconListPrnTmpl>&) {})
VIVUR_DEFINE_CLASS(TReconBrfPrnTmpl, TSimpleTemplate, nullptr, [](TClassBuilder<TReconBrfPrnTmpl>&) {})
VIVUR_DEFINE_CLASS(TReconTransListPrnTmpl, TMDTemplate, nullptr, [](TClassBuilder<TReconTransListPrnTmpl>&) {})

namespace {

// The template constructors call this while building their base class, so without the application
// object they throw before any template exists.
TAccCltApp& rlpApp() {
  TAccCltApp* a = AccCltApp();
  if (!a)
    throw Exception(QStringLiteral("Sys Error: the saved statements' prints need the application object"));
  return *a;
}

// Without settings the column set number falls back to 0.
int rlpColumnSet(int kind) {
  TAccCltApp& a = rlpApp();
  return a.Settings ? a.Settings->GetMDDefNum(kind) : 0;
}

void rlpUse(TDataSetDef* dsd, std::initializer_list<const char*> names) {
  if (dsd)
    for (const char* n : names)
      dsd->UseFieldByName(QString::fromLatin1(n), true);
}

// Gives null when the header has no such field or the field is not a nested data set; callers must
// test for it.
TClientDataSet* rlpLinesOf(TDataSet* header) {
  auto* f = dynamic_cast<TDataSetField*>(header->FindField(QStringLiteral("ReconTransListDS")));
  return f ? f->NestedDataSet() : nullptr;
}

template <class T>
void rlpAnswerFromParams(const char* className) {
  // A component of another class, or a template without parameters, leaves value untouched.
  RegisterReconVDataOwner(QString::fromLatin1(className), [](TComponent* c, int contentId, QVariant& value) {
    if (auto* t = dynamic_cast<T*>(c); t && t->Params())
      t->Params()->GetVirtualValue(contentId, value);
  });
}

}  // namespace

// ---- the list ----

TReconListPrnTmpl::TReconListPrnTmpl(TComponent* owner)
    : TSimpleTemplate(owner, true, ReconListKind, rlpColumnSet(ReconListKind), rlpApp().SingleMDCDS(),
                      rlpApp().SingleZpdCDS(), static_cast<IAppServer*>(rlpApp().DCOMConn()),
                      RequireReconDD().dd_ReconList),
      params_(std::make_unique<TReconListParams>()) {}

// Sets neither params_ nor the connection arguments, unlike the constructor above; Prepare
// dereferences params_, so it belongs with the other one.
TReconListPrnTmpl::TReconListPrnTmpl(TComponent* owner, TDataDef* dataDef)
    : TSimpleTemplate(owner, dataDef ? dataDef : RequireReconDD().dd_ReconList) {}

TReconListPrnTmpl::~TReconListPrnTmpl() = default;

void TReconListPrnTmpl::Prepare(const TReconListParams& params) {
  params_->Assign(params);
  // Runs on the template's own copy, after Assign has brought the range in; the caller's
  // parameters stay as they were.
  params_->Range.PrepareCaptions();
  TDataSetDef* dsd = DynCDS->GetDataSetDef(nullptr);
  rlpUse(dsd, {"rc_Key", "rc_CurrUnit"});
  DynCDS->SetWhereStr(params_->WhereText());
  DynCDS->SetOrderByStr(params_->OrderText(dsd));
  TReconDD_DM::FillClearingKindNames(dsd, rlpApp());
}

// ---- the summary ----

TReconBrfPrnTmpl::TReconBrfPrnTmpl(TComponent* owner)
    : TSimpleTemplate(owner, true, ReconBrfKind, rlpColumnSet(ReconBrfKind), rlpApp().SingleMDCDS(),
                      rlpApp().SingleZpdCDS(), static_cast<IAppServer*>(rlpApp().DCOMConn()),
                      RequireReconDD().dd_ReconBrf),
      params_(std::make_unique<TReconBrfParams>()) {
  // The handler looks at sums_ only when a row is calculated, so it can be attached here although
  // Prepare fills the sums later.
  DynCDS->OnCalcFields = [this](TDataSet* ds) { CalcReconBrf(ds, sums_); };
}

TReconBrfPrnTmpl::TReconBrfPrnTmpl(TComponent* owner, TDataDef* dataDef)
    : TSimpleTemplate(owner, dataDef ? dataDef : RequireReconDD().dd_ReconBrf) {}

TReconBrfPrnTmpl::~TReconBrfPrnTmpl() = default;

void TReconBrfPrnTmpl::Prepare(const TReconBrfParams& params) {
  params_->Assign(params);
  params_->Range.PrepareCaptions();
  TDataSetDef* dsd = DynCDS->GetDataSetDef(nullptr);
  rlpUse(dsd, {"rc_Key", "rc_Rem", "rc_BalRem", "rc_CurrUnit"});
  // Limits the report to one statement: key 42 gives "rc_Key = 42".
  DynCDS->SetWhereStr(QStringLiteral("rc_Key = %1").arg(params_->ReconKey));
  TReconDD_DM::FillClearingKindNames(dsd, rlpApp());
  // Needs the key and range assigned above, and must finish before the statement row is
  // calculated, because CalcReconBrf only adds up what is in sums_.
  sums_ = ReadReconBrfSums(params_->ReconKey, params_->Range);
}

// ---- the statement over its lines ----

TReconTransListPrnTmpl::TReconTransListPrnTmpl(TComponent* owner)
    : TMDTemplate(owner, true, ReconTransListKind, rlpColumnSet(ReconTransListKind), rlpApp().SingleMDCDS(),
                  rlpApp().SingleZpdCDS(), static_cast<IAppServer*>(rlpApp().DCOMConn()), RequireReconDD().dd_ReconRep),
      params_(std::make_unique<TReconTransListParams>()) {
  // The lines are a data set nested in a header field, so their handler is attached once the
  // header is open. It reads the range from params_ at calculation time, and First comes after the
  // handler is in place.
  DynCDS->AfterOpen = [this](TDataSet* ds) {
    if (TClientDataSet* lines = rlpLinesOf(ds)) {
      lines->OnCalcFields = [this](TDataSet* l) { CalcReconTransRow(l, params_->Range); };
      lines->First();
    }
  };
}

TReconTransListPrnTmpl::TReconTransListPrnTmpl(TComponent* owner, TDataDef* dataDef)
    : TMDTemplate(owner, dataDef ? dataDef : RequireReconDD().dd_ReconRep) {}

TReconTransListPrnTmpl::~TReconTransListPrnTmpl() = default;

// The argument only decides whether to bind; the bands take their definitions from the shared data
// module.
void TReconTransListPrnTmpl::BindDataDef(TDataDef* dataDef) {
  if (!dataDef)
    return;
  MasterBnd->SetDataSetDef(RequireReconDD().dsd_ReconInf);
  DetailBnd->SetDataSetDef(RequireReconDD().dsd_ReconTransList);
}

void TReconTransListPrnTmpl::Prepare(const TReconTransListParams& params) {
  params_->Assign(params);
  params_->Range.PrepareCaptions();
  TDataSetDef* master = DynCDS->GetDataSetDef(nullptr);
  rlpUse(master, {"rc_Key", "rc_CurrUnit"});
  DynCDS->SetWhereStr(QStringLiteral("rc_Key = %1").arg(params_->ReconKey));
  TReconDD_DM::FillClearingKindNames(master, rlpApp());
  // The shared definition serves as the key to find this template's own one, and the appearance
  // and money kind filter goes there, leaving the header's where text with the key alone.
  if (TDataSetDef* lines = DynCDS->GetDataSetDef(RequireReconDD().dsd_ReconTransList)) {
    rlpUse(lines, {"rtr_Amount", "rtr_Date", "rtr_IsExt"});
    lines->WhereClause = params_->DetailWhere();
    lines->OrderByClause = params_->DetailOrder(lines);
  }
}

// Set after the base preparation: a statement whose lines are all filtered out still prints its
// header, while the empty detail band is left out.
void TReconTransListPrnTmpl::PrepareTheReport(bool background) {
  TMDTemplate::PrepareTheReport(background);
  MasterBnd->SetPrintIfEmpty(true);
  DetailBnd->SetPrintIfEmpty(false);
}

// ---- registration ----

void RegisterReconListPrints() {
  TDefKindRow list;
  // The data module is looked up when the definition is asked for, not at registration.
  list.DataDef = [] { return RequireReconDD().dd_ReconList; };
  list.TemplateClass = [](TComponent* owner, TDataDef* dd) -> TPrnTemplate* {
    return Create<TReconListPrnTmpl>(owner, dd);
  };
  TDefKindHandlers::RegisterPrint(ReconListKind, list);
  TDefKindRow brief;
  brief.DataDef = [] { return RequireReconDD().dd_ReconBrf; };
  brief.TemplateClass = [](TComponent* owner, TDataDef* dd) -> TPrnTemplate* {
    return Create<TReconBrfPrnTmpl>(owner, dd);
  };
  TDefKindHandlers::RegisterPrint(ReconBrfKind, brief);
  TDefKindRow lines;
  lines.DataDef = [] { return RequireReconDD().dd_ReconRep; };
  lines.TemplateClass = [](TComponent* owner, TDataDef* dd) -> TPrnTemplate* {
    return Create<TReconTransListPrnTmpl>(owner, dd);
  };
  // Only this kind prints a master with detail lines.
  lines.HasDetail = true;
  TDefKindHandlers::RegisterPrint(ReconTransListKind, lines);
  // The header fields answer from the template's own parameters.
  rlpAnswerFromParams<TReconListPrnTmpl>("TReconListPrnTmpl");
  // The name and the template argument must be the same class, or the cast inside fails and the
  // field gets no value.
  rlpAnswerFromParams<TReconBrfPrnTmpl>("TReconBrfPrnTmpl");
  rlpAnswerFromParams<TReconTransListPrnTmpl>("TReconTransListPrnTmpl");
}
