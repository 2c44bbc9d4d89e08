#include "accounting/accounts/ui/DetTreeDD_DM.h"

#include "accounting/accounts/ui/AccountsModules_p.h"
#include "accounting/accounts/ui/VirtualValueFrame.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/CommonDD_DM.h"

TDetTreeDD_DM* DetTreeDD_DM = nullptr;

VIVUR_DEFINE_CLASS(TDetTreeDD_DM, TDataModule, CreatableFactory<TDetTreeDD_DM>(), [](TClassBuilder<TDetTreeDD_DM>& b) {
  b.MemberField("dd_DetTree", &TDetTreeDD_DM::dd_DetTree);
  b.MemberField("dsd_DetTree", &TDetTreeDD_DM::dsd_DetTree);
  b.Method("DataModuleCreate", &TDetTreeDD_DM::DataModuleCreate);
  b.Method("dd_DetTreeGetVDataInFrame", &TDetTreeDD_DM::dd_DetTreeGetVDataInFrame);
})

TDetTreeDD_DM::TDetTreeDD_DM(TComponent* owner) : TDataModule(owner) {
  PrepareAccountsModule(StaticClassInfo());
  if (!DetTreeDD_DM)
    DetTreeDD_DM = this;
}

TDetTreeDD_DM::~TDetTreeDD_DM() {
  if (DetTreeDD_DM == this)
    DetTreeDD_DM = nullptr;
}

QStringList TDetTreeDD_DM::DfmResources() const { return {AccountsModuleText("TDetTreeDD_DM")}; }

void TDetTreeDD_DM::DataModuleCreate(TObject*) {
  RequireCommonDD().ExpandDetGovFields(dsd_DetTree, false, true, QString(), QString(), QString(), 0, 0);
}

void TDetTreeDD_DM::dd_DetTreeGetVDataInFrame(TObject*, TComponent* AComp, TVirtualField* VField, QVariant& VData) {
  AskVirtualValueFrame(AComp, VField->ContentId, VData);
}
