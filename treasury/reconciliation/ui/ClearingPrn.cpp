/*
 * Provides the two print templates of the clearing worksheet and registers them under their form
 * kinds. Each template holds its own copy of the worksheet's parameters, so changes on screen
 * after Prepare do not reach the print. Prepare has to run before OpenData: for the lines it sets
 * the server request, for the numbers it remembers the data set from which OpenData builds the
 * rows on the client. Header fields are answered from the same copy through the owners registered
 * at the end.
 */
#include "treasury/reconciliation/ui/ClearingPrn.h"

#include "client/BaseSettings.h"
#include "client/ui/AccCltApp.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/rtl/Exception.h"
#include "treasury/reconciliation/ui/CLRTranses.h"
#include "treasury/reconciliation/ui/ClearingParams.h"
#include "treasury/reconciliation/ui/ReconDD_DM.h"
#include "treasury/reconciliation/ui/ReconPrn.h"
#include "ui/main/DefKinds.h"

VIVUR_DEFINE_CLASS(TCLRTransesPrnTmpl, TSimpleTemplate, nullptr, [](TClassBuilder<TCLRTransesPrnTmpl>&) {})
VIVUR_DEFINE_CLASS(TCLRFocusedNumsPrnTmpl, TSimpleTemplate, nullptr, [](TClassBuilder<TCLRFocusedNumsPrnTmpl>&) {})

namespace {

TAccCltApp& cpnApp() {
  TAccCltApp* a = AccCltApp();
  if (!a)
    throw Exception(QStringLiteral("Sys Error: the clearing prints need the application object"));
  return *a;
}

// Without settings the column set is 0, so a template can still be constructed.
int cpnColumnSet(int kind) {
  TAccCltApp& a = cpnApp();
  return a.Settings ? a.Settings->GetMDDefNum(kind) : 0;
}

// The line columns that follow the worksheet's currency. A new amount column belongs here too, or
// it is left out when OpenData applies the units.
const QStringList& cpnLineAmounts() {
  static const QStringList names{QStringLiteral("tr_CLREffDeb"),    QStringLiteral("tr_CLREffCre"),
                                 QStringLiteral("tr_CLRDeb"),       QStringLiteral("tr_CLRCre"),
                                 QStringLiteral("tr_CLRRemDebPos"), QStringLiteral("tr_CLRRemCrePos")};
  return names;
}

const QStringList& cpnNumAmounts() {
  static const QStringList names{QStringLiteral("clr_EffDeb"),    QStringLiteral("clr_EffCre"),
                                 QStringLiteral("clr_RemDeb"),    QStringLiteral("clr_RemCre"),
                                 QStringLiteral("clr_RemDebPos"), QStringLiteral("clr_RemCrePos")};
  return names;
}

// Registers, under the class name, a function that hands a header field's id to the template's
// parameters. The cast and the null test leave `value` untouched for a component of another type.
template <class T>
void cpnAnswerVData(const char* className) {
  RegisterReconVDataOwner(QString::fromLatin1(className), [](TComponent* c, int contentId, QVariant& value) {
    if (auto* t = dynamic_cast<T*>(c); t && t->Params())
      t->Params()->GetVirtualValue(contentId, value);
  });
}

}  // namespace

// ---- the lines ----

TCLRTransesPrnTmpl::TCLRTransesPrnTmpl(TComponent* owner)
    : TSimpleTemplate(owner, true, CLRTransesKind, cpnColumnSet(CLRTransesKind), cpnApp().SingleMDCDS(),
                      cpnApp().SingleZpdCDS(), static_cast<IAppServer*>(cpnApp().DCOMConn()),
                      RequireReconDD().dd_CLRTranses),
      params_(std::make_unique<TCLRTransParams>()) {}

// Used by the print registration, which supplies the data definition; a null one falls back to the
// standard definition of the lines.
TCLRTransesPrnTmpl::TCLRTransesPrnTmpl(TComponent* owner, TDataDef* dataDef)
    : TSimpleTemplate(owner, dataDef ? dataDef : RequireReconDD().dd_CLRTranses),
      params_(std::make_unique<TCLRTransParams>()) {}

TCLRTransesPrnTmpl::~TCLRTransesPrnTmpl() = default;

// Apply works on the template's copy, not on the caller's parameters, because it rewrites their
// captions and number column. It also changes the template's own data set definition, so the
// conditions and order it returns are set on that same DynCDS.
void TCLRTransesPrnTmpl::Prepare(const TCLRTransParams& params) {
  params_->Assign(params);
  TDataSetDef* dsd = DynCDS->GetDataSetDef(nullptr);
  QString where, order;
  params_->Apply(dsd, true, where, order);
  DynCDS->SetWhereStr(where);
  DynCDS->SetOrderByStr(order);
}

void TCLRTransesPrnTmpl::OpenData(bool inThread) {
  // The units go on before the base class opens the data.
  ApplyReconAmountUnits(this, params_->MainCurr, cpnLineAmounts());
  TSimpleTemplate::OpenData(inThread);
}

// ---- the numbers ----

TCLRFocusedNumsPrnTmpl::TCLRFocusedNumsPrnTmpl(TComponent* owner)
    : TSimpleTemplate(owner, true, CLRFNumsKind, cpnColumnSet(CLRFNumsKind), cpnApp().SingleMDCDS(),
                      cpnApp().SingleZpdCDS(), static_cast<IAppServer*>(cpnApp().DCOMConn()),
                      RequireReconDD().dd_CLRFNums),
      params_(std::make_unique<TCLRTransParams>()) {
  // Held on the client: built from the worksheet's lines.
  DynCDS->ProviderName.clear();
}

TCLRFocusedNumsPrnTmpl::TCLRFocusedNumsPrnTmpl(TComponent* owner, TDataDef* dataDef)
    : TSimpleTemplate(owner, dataDef ? dataDef : RequireReconDD().dd_CLRFNums),
      params_(std::make_unique<TCLRTransParams>()) {
  // Here the base constructor was given only a data definition, so the data set is tested before
  // use.
  if (DynCDS)
    DynCDS->ProviderName.clear();
}

TCLRFocusedNumsPrnTmpl::~TCLRFocusedNumsPrnTmpl() = default;

// `lines` is borrowed, not copied: it must stay alive until OpenData has run. The numbers are
// therefore those of the lines loaded at that moment.
void TCLRFocusedNumsPrnTmpl::Prepare(const TCLRTransParams& params, TClientDataSet* lines) {
  params_->Assign(params);
  lines_ = lines;
  TReconDD_DM::SetCLRFNumAmountUnits(DynCDS->GetDataSetDef(nullptr), params_->MainCurr);
}

void TCLRFocusedNumsPrnTmpl::OpenData(bool inThread) {
  ApplyReconAmountUnits(this, params_->MainCurr, cpnNumAmounts());
  // Cleared again right before opening, so that the open does not go to a provider even if the
  // name was set after construction.
  DynCDS->ProviderName.clear();
  TSimpleTemplate::OpenData(inThread);
  // Runs after the base open, since the rows are written into DynCDS. With a null or closed source
  // no numbers are built.
  if (lines_ && lines_->Active())
    TFocusedNum::BuildNumbers(lines_, DynCDS.get());
}

// ---- registration ----

void RegisterClearingPrints() {
  // The rows tie each form kind to its data definition and template. Both are lambdas, so the
  // definitions are looked up when asked for and not at registration.
  TDefKindRow lines;
  lines.DataDef = [] { return RequireReconDD().dd_CLRTranses; };
  lines.TemplateClass = [](TComponent* owner, TDataDef* dd) -> TPrnTemplate* {
    return Create<TCLRTransesPrnTmpl>(owner, dd);
  };
  TDefKindHandlers::RegisterPrint(CLRTransesKind, lines);
  TDefKindRow nums;
  nums.DataDef = [] { return RequireReconDD().dd_CLRFNums; };
  nums.TemplateClass = [](TComponent* owner, TDataDef* dd) -> TPrnTemplate* {
    return Create<TCLRFocusedNumsPrnTmpl>(owner, dd);
  };
  TDefKindHandlers::RegisterPrint(CLRFNumsKind, nums);
  // The header fields answer from the template's own copy of the
  // worksheet's parameters.
  cpnAnswerVData<TCLRTransesPrnTmpl>("TCLRTransesPrnTmpl");
  cpnAnswerVData<TCLRFocusedNumsPrnTmpl>("TCLRFocusedNumsPrnTmpl");
}
