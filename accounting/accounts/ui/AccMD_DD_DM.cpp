/*
 * Builds the print definitions level by level: each class loads its base's form text before its
 * own, then ties its nested definition to the complete account record of the common module. That
 * module must therefore exist before DataModuleCreate runs.
 */
#include "accounting/accounts/ui/AccMD_DD_DM.h"

#include "accounting/accounts/ui/AccountsModules_p.h"
#include "core/DataSetDef.h"
#include "core/ui/CommonDD_DM.h"

TAccMD_DD_DM* AccMD_DD_DM = nullptr;
TAccMDD_DD_DM* AccMDD_DD_DM = nullptr;

VIVUR_DEFINE_CLASS(TAccMD_DD_DM, TAccBaseDD_DM, CreatableFactory<TAccMD_DD_DM>(), [](TClassBuilder<TAccMD_DD_DM>& b) {
  b.MemberField("dsd_AccDetail", &TAccMD_DD_DM::dsd_AccDetail);
  b.Method("DataModuleCreate", &TAccMD_DD_DM::DataModuleCreate);
})
VIVUR_DEFINE_CLASS(TAccMDD_DD_DM, TAccMD_DD_DM, CreatableFactory<TAccMDD_DD_DM>(), [](TClassBuilder<TAccMDD_DD_DM>& b) {
  b.MemberField("dsd_AccSubDetail", &TAccMDD_DD_DM::dsd_AccSubDetail);
  b.Method("DataModuleCreate", &TAccMDD_DD_DM::DataModuleCreate);
})

TAccMD_DD_DM::TAccMD_DD_DM(TComponent* owner, bool own) : TAccBaseDD_DM(owner) {
  PrepareAccountsModule(StaticClassInfo());
  // A derived module passes own as false; otherwise, if made first, it would take the pointer
  // meant for the two-level module.
  if (own && !AccMD_DD_DM)
    AccMD_DD_DM = this;
}

TAccMD_DD_DM::~TAccMD_DD_DM() {
  if (AccMD_DD_DM == this)
    AccMD_DD_DM = nullptr;
}

QStringList TAccMD_DD_DM::DfmResources() const {
  return TAccBaseDD_DM::DfmResources() << AccountsModuleText("TAccMD_DD_DM");
}

void TAccMD_DD_DM::DataModuleCreate(TObject* Sender) {
  // The base runs first, so inherited definitions are set up before this level is linked.
  TAccBaseDD_DM::DataModuleCreate(Sender);
  LinkTreeDetailDef(dsd_AccDetail, RequireCommonDD().dsd_AccComplete, "acc_ParentKey", "acc_Key",
                    "acc_ParentKey not found in AccMD_DD_DM.dsd_AccDetail");
}

TAccMDD_DD_DM::TAccMDD_DD_DM(TComponent* owner) : TAccMD_DD_DM(owner, false) {
  // The base constructor prepared only its own class; this call does it for the derived one.
  PrepareAccountsModule(StaticClassInfo());
  if (!AccMDD_DD_DM)
    AccMDD_DD_DM = this;
}

TAccMDD_DD_DM::~TAccMDD_DD_DM() {
  if (AccMDD_DD_DM == this)
    AccMDD_DD_DM = nullptr;
}

QStringList TAccMDD_DD_DM::DfmResources() const {
  return TAccMD_DD_DM::DfmResources() << AccountsModuleText("TAccMDD_DD_DM");
}

void TAccMDD_DD_DM::DataModuleCreate(TObject* Sender) {
  // Links dsd_AccDetail through the base before the level beneath it.
  TAccMD_DD_DM::DataModuleCreate(Sender);
  LinkTreeDetailDef(dsd_AccSubDetail, RequireCommonDD().dsd_AccComplete, "acc_ParentKey", "acc_Key",
                    "acc_ParentKey not found in AccMDD_DD_DM.dsd_AccSubDetail");
}
