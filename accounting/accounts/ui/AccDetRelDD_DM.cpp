/*
 * Publishes one shared module pointer and binds the designer's component names to the class's
 * fields, so that the loaded form text can fill them. The first instance made takes the pointer;
 * later ones leave it alone, and the destructor clears it only for the instance that holds it.
 */
#include "accounting/accounts/ui/AccDetRelDD_DM.h"

#include "accounting/accounts/ui/AccountsModules_p.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"

TAccDetRelDD_DM* AccDetRelDD_DM = nullptr;

VIVUR_DEFINE_CLASS(TAccDetRelDD_DM, TDataModule, CreatableFactory<TAccDetRelDD_DM>(),
                   [](TClassBuilder<TAccDetRelDD_DM>& b) {
                     using M = TAccDetRelDD_DM;
                     b.MemberField("dd_AccDetRel", &M::dd_AccDetRel);
                     b.MemberField("dsd_AccDetRel", &M::dsd_AccDetRel);
                     b.MemberField("dsd_AccDet1", &M::dsd_AccDet1);
                     b.MemberField("dsd_AccDet2", &M::dsd_AccDet2);
                     b.MemberField("dsd_AccDet3", &M::dsd_AccDet3);
                     b.MemberField("dsd_AccDet4", &M::dsd_AccDet4);
                     b.MemberField("dsd_AccDet5", &M::dsd_AccDet5);
                   })

TAccDetRelDD_DM::TAccDetRelDD_DM(TComponent* owner) : TDataModule(owner) {
  PrepareAccountsModule(StaticClassInfo());
  if (!AccDetRelDD_DM)
    AccDetRelDD_DM = this;
}

TAccDetRelDD_DM::~TAccDetRelDD_DM() {
  if (AccDetRelDD_DM == this)
    AccDetRelDD_DM = nullptr;
}

QStringList TAccDetRelDD_DM::DfmResources() const { return {AccountsModuleText("TAccDetRelDD_DM")}; }

TDataSetDef* TAccDetRelDD_DM::LevelDef(int level) const {
  // The array is built from the members at each call, so it sees the pointers as they are now.
  // Position 3 reads defs[2], dsd_AccDet3; 0 or 6 gives nullptr, which the caller must expect.
  TDataSetDef* const defs[] = {dsd_AccDet1, dsd_AccDet2, dsd_AccDet3, dsd_AccDet4, dsd_AccDet5};
  return level >= 1 && level <= 5 ? defs[level - 1] : nullptr;
}
