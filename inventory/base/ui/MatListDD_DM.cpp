#include "inventory/base/ui/MatListDD_DM.h"

#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "inventory/base/ui/InvBaseModules_p.h"
#include "inventory/base/ui/InvCommonDD_DM.h"
#include "inventory/base/ui/MatListParams.h"
#include "platform/rtl/Exception.h"

TMatListDD_DM* MatListDD_DM = nullptr;

VIVUR_DEFINE_CLASS(TMatListDD_DM, TDataModule, CreatableFactory<TMatListDD_DM>(), [](TClassBuilder<TMatListDD_DM>& b) {
  using M = TMatListDD_DM;
  b.MemberField("dd_MatList", &M::dd_MatList);
  b.MemberField("dsd_MatList", &M::dsd_MatList);
  b.Method("DataModuleCreate", &M::DataModuleCreate);
})

TMatListDD_DM::TMatListDD_DM(TComponent* owner) : TDataModule(owner) {
  PrepareInvBaseModule(StaticClassInfo());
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
