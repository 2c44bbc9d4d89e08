/*
 * Holds the data definition that the account auxiliary frame is built on, reached through one
 * global pointer. The create handler adds the government fields and tags to the dataset
 * definition, and virtual field values are asked from the frame that shows them.
 */
#include "accounting/accounts/ui/AccAuxDD_DM.h"

#include "accounting/accounts/ui/AccountsModules_p.h"
#include "accounting/accounts/ui/VirtualValueFrame.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/CommonDD_DM.h"

TAccAuxDD_DM* AccAuxDD_DM = nullptr;

VIVUR_DEFINE_CLASS(TAccAuxDD_DM, TDataModule, CreatableFactory<TAccAuxDD_DM>(), [](TClassBuilder<TAccAuxDD_DM>& b) {
  b.MemberField("dd_AccAux", &TAccAuxDD_DM::dd_AccAux);
  b.MemberField("dsd_AccAux", &TAccAuxDD_DM::dsd_AccAux);
  b.Method("DataModuleCreate", &TAccAuxDD_DM::DataModuleCreate);
  b.Method("dd_AccAuxGetVDataInFrame", &TAccAuxDD_DM::dd_AccAuxGetVDataInFrame);
})

TAccAuxDD_DM::TAccAuxDD_DM(TComponent* owner) : TDataModule(owner) {
  PrepareAccountsModule(StaticClassInfo());
  // The first instance becomes the shared one; a later instance leaves the pointer alone.
  if (!AccAuxDD_DM)
    AccAuxDD_DM = this;
}

TAccAuxDD_DM::~TAccAuxDD_DM() {
  // Only the shared instance clears the pointer, so destroying a second one does no harm to its
  // users.
  if (AccAuxDD_DM == this)
    AccAuxDD_DM = nullptr;
}

QStringList TAccAuxDD_DM::DfmResources() const { return {AccountsModuleText("TAccAuxDD_DM")}; }

void TAccAuxDD_DM::DataModuleCreate(TObject*) {
  RequireCommonDD().ExpandAccGovFields(dsd_AccAux, false, true, QString(), QString(), QString(), 0, false);
  RequireCommonDD().ExpandAccTags(dsd_AccAux, false, true, QString(), QString());
}

void TAccAuxDD_DM::dd_AccAuxGetVDataInFrame(TObject*, TComponent* AComp, TVirtualField* VField, QVariant& VData) {
  AskVirtualValueFrame(AComp, VField->ContentId, VData);
}
