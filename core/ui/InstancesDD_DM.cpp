/*
 * Builds the data module of stored definition instances from its form resource and publishes the
 * first one made through a global pointer.
 */
#include "core/ui/InstancesDD_DM.h"

#include "core/DataDef.h"
#include "core/DataSetDef.h"

// Q_INIT_RESOURCE must stand in a function outside any namespace.
static void iddInitDDResources() { Q_INIT_RESOURCE(dd); }

TInstancesDD_DM* InstancesDD_DM = nullptr;

VIVUR_DEFINE_CLASS(TInstancesDD_DM, TDataModule, CreatableFactory<TInstancesDD_DM>(),
                   [](TClassBuilder<TInstancesDD_DM>& b) {
                     b.MemberField("dd_Instances", &TInstancesDD_DM::dd_Instances);
                     b.MemberField("dsd_Instances", &TInstancesDD_DM::dsd_Instances);
                   })

TInstancesDD_DM::TInstancesDD_DM(TComponent* owner) : TDataModule(owner) {
  RegisterDataDefClasses();
  RegisterClass(StaticClassInfo());
  // Makes the :/dd/ path readable even when the resource is linked from a static library.
  iddInitDDResources();
  if (!InstancesDD_DM)
    InstancesDD_DM = this;
}

TInstancesDD_DM::~TInstancesDD_DM() {
  // A second module going away must not clear the pointer to the first.
  if (InstancesDD_DM == this)
    InstancesDD_DM = nullptr;
}

QStringList TInstancesDD_DM::DfmResources() const {
  return {DfmResourceText(QStringLiteral(":/dd/TInstancesDD_DM.dfm"))};
}
