/*
 * Holds the data definition behind the note and standard descriptions screen, completes it with
 * the department fields when the module is created, and passes requests for virtual values in
 * frames on to AskVirtualValueFrame. The global pointer must be set before TDetAuxCDSFrame is
 * constructed, as that frame takes its definition from here.
 */
#include "accounting/accounts/ui/DetAuxDD_DM.h"

#include "accounting/accounts/ui/AccountsModules_p.h"
#include "accounting/accounts/ui/VirtualValueFrame.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/CommonDD_DM.h"

TDetAuxDD_DM* DetAuxDD_DM = nullptr;

VIVUR_DEFINE_CLASS(TDetAuxDD_DM, TDataModule, CreatableFactory<TDetAuxDD_DM>(), [](TClassBuilder<TDetAuxDD_DM>& b) {
  b.MemberField("dd_DetAux", &TDetAuxDD_DM::dd_DetAux);
  b.MemberField("dsd_DetAux", &TDetAuxDD_DM::dsd_DetAux);
  b.Method("DataModuleCreate", &TDetAuxDD_DM::DataModuleCreate);
  b.Method("dd_DetAuxGetVDataInFrame", &TDetAuxDD_DM::dd_DetAuxGetVDataInFrame);
})

TDetAuxDD_DM::TDetAuxDD_DM(TComponent* owner) : TDataModule(owner) {
  PrepareAccountsModule(StaticClassInfo());
  // The first instance owns the global pointer; a later one leaves it alone, and the destructor
  // clears it only for the owner.
  if (!DetAuxDD_DM)
    DetAuxDD_DM = this;
}

TDetAuxDD_DM::~TDetAuxDD_DM() {
  if (DetAuxDD_DM == this)
    DetAuxDD_DM = nullptr;
}

QStringList TDetAuxDD_DM::DfmResources() const { return {AccountsModuleText("TDetAuxDD_DM")}; }

void TDetAuxDD_DM::DataModuleCreate(TObject*) {
  // Shown, never written.
  RequireCommonDD().ExpandDetGovFields(dsd_DetAux, false, false, QString(), QString(), QString(), 0, 0);
}

void TDetAuxDD_DM::dd_DetAuxGetVDataInFrame(TObject*, TComponent* AComp, TVirtualField* VField, QVariant& VData) {
  AskVirtualValueFrame(AComp, VField->ContentId, VData);
}
