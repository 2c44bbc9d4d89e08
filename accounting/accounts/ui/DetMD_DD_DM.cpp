/*
 * Builds the definition modules behind the nested tree prints by inheritance: each constructor
 * prepares its own class, each DfmResources appends its own form text to the base's, and each
 * DataModuleCreate runs the base step before it ties one more nested definition to its master. Two
 * globals point to the live instances; a module takes its global only while that is empty and
 * gives it up when destroyed.
 */
#include "accounting/accounts/ui/DetMD_DD_DM.h"

#include "accounting/accounts/ui/AccountsModules_p.h"
#include "core/DataSetDef.h"
#include "core/ui/CommonDD_DM.h"

TDetMD_DD_DM* DetMD_DD_DM = nullptr;
TDetMDD_DD_DM* DetMDD_DD_DM = nullptr;

VIVUR_DEFINE_CLASS(TDetMD_DD_DM, TDetBaseDD_DM, CreatableFactory<TDetMD_DD_DM>(), [](TClassBuilder<TDetMD_DD_DM>& b) {
  b.MemberField("dsd_DetTreeDetail", &TDetMD_DD_DM::dsd_DetTreeDetail);
  b.Method("DataModuleCreate", &TDetMD_DD_DM::DataModuleCreate);
})
VIVUR_DEFINE_CLASS(TDetMDD_DD_DM, TDetMD_DD_DM, CreatableFactory<TDetMDD_DD_DM>(), [](TClassBuilder<TDetMDD_DD_DM>& b) {
  b.MemberField("dsd_DetTreeSubDetail", &TDetMDD_DD_DM::dsd_DetTreeSubDetail);
  b.Method("DataModuleCreate", &TDetMDD_DD_DM::DataModuleCreate);
})

TDetMD_DD_DM::TDetMD_DD_DM(TComponent* owner, bool own) : TDetBaseDD_DM(owner) {
  PrepareAccountsModule(StaticClassInfo());
  // TDetMDD_DD_DM passes false here, so the three-level module never takes the two-level module's
  // global.
  if (own && !DetMD_DD_DM)
    DetMD_DD_DM = this;
}

TDetMD_DD_DM::~TDetMD_DD_DM() {
  // The comparison keeps a derived or second module from clearing a pointer that belongs to
  // another one.
  if (DetMD_DD_DM == this)
    DetMD_DD_DM = nullptr;
}

QStringList TDetMD_DD_DM::DfmResources() const {
  return TDetBaseDD_DM::DfmResources() << AccountsModuleText("TDetMD_DD_DM");
}

void TDetMD_DD_DM::DataModuleCreate(TObject* Sender) {
  TDetBaseDD_DM::DataModuleCreate(Sender);
  LinkTreeDetailDef(dsd_DetTreeDetail, RequireCommonDD().dsd_DetComplete, "det_ParentKey", "det_Key",
                    "det_ParentKey not found in DetMD_DD_DM.dsd_DetTreeDetail");
}

TDetMDD_DD_DM::TDetMDD_DD_DM(TComponent* owner) : TDetMD_DD_DM(owner, false) {
  PrepareAccountsModule(StaticClassInfo());
  if (!DetMDD_DD_DM)
    DetMDD_DD_DM = this;
}

TDetMDD_DD_DM::~TDetMDD_DD_DM() {
  if (DetMDD_DD_DM == this)
    DetMDD_DD_DM = nullptr;
}

QStringList TDetMDD_DD_DM::DfmResources() const {
  return TDetMD_DD_DM::DfmResources() << AccountsModuleText("TDetMDD_DD_DM");
}

void TDetMDD_DD_DM::DataModuleCreate(TObject* Sender) {
  TDetMD_DD_DM::DataModuleCreate(Sender);
  LinkTreeDetailDef(dsd_DetTreeSubDetail, RequireCommonDD().dsd_DetComplete, "det_ParentKey", "det_Key",
                    "det_ParentKey not found in DetMDD_DD_DM.dsd_DetTreeSubDetail");
}
