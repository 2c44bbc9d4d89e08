/*
 * Holds the one shared definition of the goods list and finds who can supply the values of its
 * virtual fields. The first module constructed registers itself in the global pointer, through
 * which the list's parameters and other callers reach it. DataModuleCreate completes the
 * definition by merging in the shared goods group and adding the report variables, so the shared
 * definitions must exist before it runs. The two GetVData handlers, for the screen and for the
 * print template, share one lookup.
 */
#include "inventory/base/ui/MatListDD_DM.h"

#include "client/ui/AccCltApp.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/DynamicDSP.h"
#include "core/ui/DynamicCDS.h"
#include "inventory/base/ui/InvBaseModules_p.h"
#include "inventory/base/ui/InvCommonDD_DM.h"
#include "inventory/base/ui/MatListParams.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/rtl/Exception.h"

TMatListDD_DM* MatListDD_DM = nullptr;

VIVUR_DEFINE_CLASS(TMatListDD_DM, TDataModule, CreatableFactory<TMatListDD_DM>(), [](TClassBuilder<TMatListDD_DM>& b) {
  using M = TMatListDD_DM;
  b.MemberField("dd_MatList", &M::dd_MatList);
  b.MemberField("dsd_MatList", &M::dsd_MatList);
  b.Method("DataModuleCreate", &M::DataModuleCreate);
  b.Method("dd_MatListGetVDataInFrame", &M::dd_MatListGetVDataInFrame);
  b.Method("dd_MatListGetVDataInTmpl", &M::dd_MatListGetVDataInTmpl);
})

TMatListDD_DM::TMatListDD_DM(TComponent* owner) : TDataModule(owner) {
  PrepareInvBaseModule(StaticClassInfo());
  // Only the first instance takes the global; a later one leaves it alone, and the destructor
  // clears it only for the instance that holds it.
  if (!MatListDD_DM)
    MatListDD_DM = this;
}

TMatListDD_DM::~TMatListDD_DM() {
  if (MatListDD_DM == this)
    MatListDD_DM = nullptr;
}

QStringList TMatListDD_DM::DfmResources() const { return {InvBaseModuleText("TMatListDD_DM")}; }

TMatListDD_DM& RequireMatListDD() {
  if (!MatListDD_DM)
    throw Exception(QStringLiteral("Sys Error: TMatListDD_DM is not made"));
  return *MatListDD_DM;
}

void TMatListDD_DM::DataModuleCreate(TObject*) {
  // The complete goods information in place of its placeholder; its joins
  // are the list's own.
  dsd_MatList->MergeGroup(RequireInvCommonDD().dsd_MatComplete, false);
  // The report values 300 to 304, answered by the list's parameters.
  TMatListParams::AddReportVariables(dd_MatList);
}

// The dataset that runs the statement lives only for this call; the result stays in the caller's
// rows. It needs the data definition, provider, connection and host set before ExecStaticSQL.
void TMatListDD_DM::ReadStatement(const QString& sql, TClientDataSet* rows) {
  TAccCltApp& a = RequireInvApp();
  TDynamicCDS source;
  source.SetDataDef(dd_MatList);
  source.ProviderName = QString::fromLatin1(TheDSPName);
  source.AppServer = static_cast<IAppServer*>(a.DCOMConn());
  source.Host = &a;
  source.ExecStaticSQL(sql, rows, nullptr);
}

namespace {

// The component asked about, else the sender or the first of its owners
// that answers (a print's cells are owned by its report, the report by the
// template).
void answerMatListVData(TObject* sender, TComponent* comp, TVirtualField* field, QVariant& value) {
  const int id = field->ContentId;
  // A component that implements the interface settles the value itself, even when the sender could
  // answer too.
  if (auto* source = dynamic_cast<IMatListVDataSource*>(comp)) {
    value = source->GetMatListVData(id);
    return;
  }
  // The walk starts at the sender and stops at the nearest owner that answers, so an inner
  // parameter holder wins over an outer one.
  for (auto* c = dynamic_cast<TComponent*>(sender); c; c = c->Owner())
    if (auto* owner = dynamic_cast<IMatListVDataSource*>(c)) {
      value = owner->GetMatListVData(id);
      return;
    }
  // Reached when no component in the chain answered; it serves a sender that implements the
  // interface without being a TComponent. If this fails too, value stays as the caller passed it.
  if (auto* source = dynamic_cast<IMatListVDataSource*>(sender))
    value = source->GetMatListVData(id);
}

}  // namespace

void TMatListDD_DM::dd_MatListGetVDataInFrame(TObject* ASender, TComponent* AComp, TVirtualField* VField,
                                              QVariant& VData) {
  answerMatListVData(ASender, AComp, VField, VData);
}

void TMatListDD_DM::dd_MatListGetVDataInTmpl(TObject* ASender, TComponent* AComp, TVirtualField* VField,
                                             QVariant& VData) {
  answerMatListVData(ASender, AComp, VField, VData);
}
