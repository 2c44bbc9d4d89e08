/*
 * Holds the definitions for printing accounts and for the account list, reached through one global
 * pointer. The create handler completes both dataset definitions from the common module and then
 * connects the callbacks that supply virtual values.
 */
#include "accounting/accounts/ui/AccBaseDD_DM.h"

#include "accounting/accounts/ui/AccountsModules_p.h"
#include "accounting/accounts/ui/DetListCDSFrame.h"
#include "accounting/accounts/ui/TreePrnTmpl.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/CommonDD_DM.h"

TAccBaseDD_DM* AccBaseDD_DM = nullptr;

VIVUR_DEFINE_CLASS(TAccBaseDD_DM, TDataModule, CreatableFactory<TAccBaseDD_DM>(), [](TClassBuilder<TAccBaseDD_DM>& b) {
  b.MemberField("dd_AccBase", &TAccBaseDD_DM::dd_AccBase);
  b.MemberField("dsd_AccBase", &TAccBaseDD_DM::dsd_AccBase);
  b.MemberField("dd_AccList", &TAccBaseDD_DM::dd_AccList);
  b.MemberField("dsd_AccList", &TAccBaseDD_DM::dsd_AccList);
  b.Method("DataModuleCreate", &TAccBaseDD_DM::DataModuleCreate);
})

TAccBaseDD_DM::TAccBaseDD_DM(TComponent* owner) : TDataModule(owner) {
  PrepareAccountsModule(StaticClassInfo());
  // The first instance stays the shared one until it is destroyed.
  if (!AccBaseDD_DM)
    AccBaseDD_DM = this;
}

TAccBaseDD_DM::~TAccBaseDD_DM() {
  if (AccBaseDD_DM == this)
    AccBaseDD_DM = nullptr;
}

QStringList TAccBaseDD_DM::DfmResources() const { return {AccountsModuleText("TAccBaseDD_DM")}; }

void TAccBaseDD_DM::DataModuleCreate(TObject*) {
  // The common definition module must already exist, as its complete group is merged into both
  // datasets below.
  TCommonDD_DM& common = RequireCommonDD();
  dsd_AccBase->MergeGroup(common.dsd_AccComplete, true);
  dsd_AccList->MergeGroup(common.dsd_AccComplete, true);
  TAccListParams::RegisterReportVariables(dd_AccList);
  // The list has separate sources for values shown in a frame and in a template; the base
  // definition gets only the template one.
  dd_AccList->OnGetVDataInFrame = AccListGetVDataInFrame;
  dd_AccList->OnGetVDataInTmpl = AccListGetVDataInTmpl;
  // The tree prints' title and department caption.
  dd_AccBase->OnGetVDataInTmpl = TreePrnGetVDataInTmpl;
}
