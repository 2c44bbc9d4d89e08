#include "accounting/balances/ui/BalancesClient.h"

#include "accounting/balances/ui/APBalReport.h"
#include "accounting/balances/ui/AccCSCDSFrame.h"
#include "accounting/balances/ui/ArtsBatchModifyDlg.h"
#include "accounting/balances/ui/AutoArtWzd.h"
#include "accounting/balances/ui/Bal4BaseDD_DM.h"
#include "accounting/balances/ui/BalCenterFrame.h"
#include "accounting/balances/ui/BalMDPrnTmpl.h"
#include "accounting/balances/ui/BalMD_DD_DM.h"
#include "accounting/balances/ui/CodeSetRepDD_DM.h"
#include "accounting/balances/ui/DBal4BaseDD_DM.h"
#include "accounting/balances/ui/DBalCenterFrame.h"
#include "accounting/balances/ui/DRep4CDSFrame.h"
#include "accounting/balances/ui/MLBalArtParams.h"
#include "accounting/balances/ui/MLBalDD_DM.h"
#include "accounting/balances/ui/MLBalDesign.h"
#include "accounting/balances/ui/MLBalLevelDefDlg.h"
#include "accounting/balances/ui/MLBalReport.h"
#include "accounting/balances/ui/RcvPayInhCDSFrame.h"
#include "accounting/balances/ui/Rep4CDSFrame.h"
#include "accounting/balances/ui/Rep4PrnTmpl.h"
#include "accounting/balances/ui/TBLDefCDSFrame.h"
#include "accounting/balances/ui/TBLDesign.h"
#include "accounting/balances/ui/TBLReport.h"
#include "accounting/balances/ui/Tree4CDSFrame.h"
#include "ui/main/ClientModule.h"
#include "ui/main/MainForm.h"
#include "ui/main/settings/SettingsProviders.h"

namespace {

void registerDefinitions() {
  // The account trial balances.
  RegisterBalanceDDModules();
  RegisterDetBalanceDDModules();
  RegisterCodeSetRepDDModule();
  // The classified balance prints' definitions, after the balances' own.
  RegisterBalanceMDModules();
  // The grouped balances' definitions; the settings page of the grouped
  // multi-level balance names its grouping levels and adds them through the
  // level dialog.
  RegisterMLBalDDModule();
  RegisterSettingsCaption(QString::fromLatin1(SCaptionMLBalLevel),
                          [](int code) { return TMLBalArtParams::MLBalColKindCaption(code); });
  RegisterSettingsMapping(QString::fromLatin1(SMapMLBalLevelDef),
                          [](int code) { return TMLBalLevelDefDlg::Execute(code) ? code : -1; });
}

void registerCommands(TMainForm* mainForm) {
  // The grouped multi-level balance, its conditions page and definition
  // dialogs.
  RegisterMLBalReport();
  RegisterMLBalCeFrames();
  RegisterMLBalDefKinds(mainForm);
  // The balance by account operation patterns.
  RegisterAPBalReport();
  // The account balance windows, their flat reports and their trees.
  RegisterBalanceCommands();
  // The detail balance windows.
  RegisterDetBalanceCommands();
  RegisterBalanceReports();
  RegisterBalanceTrees();
  RegisterDetBalanceReports();
  RegisterCodeSetReports();
  RegisterBalancePrints();
  RegisterDetBalancePrints(DBalanceDetTreeDef);
  // The classified balance prints of both windows.
  RegisterBalanceMDPrints();
  // The batch modification of vouchers.
  RegisterArtsBatchModifyCommand();
  // The receipts, payments and balance summary of the eight-column window.
  RegisterRcvPayInhReports();
  // The wizard of the closing and profit-and-loss vouchers.
  RegisterAutoArtWzdCommand();
  // The comprehensive trial balance definitions.
  RegisterTBLDefCommands();
  // The comprehensive trial balance, its designer pages and definition
  // dialogs (its breakdown items are captioned by the balances' captioner,
  // its dialogs' tags page is the grouped balance's).
  RegisterTBLReport();
  RegisterTBLCeFrames();
  RegisterTBLDefKinds(mainForm);
}

}  // namespace

void RegisterBalancesClient() {
  TClientModuleDef d;
  d.Name = QStringLiteral("balances");
  d.Requires = {QStringLiteral("settings"), QStringLiteral("accounts"), QStringLiteral("ledgers")};
  d.Definitions = registerDefinitions;
  d.Commands = registerCommands;
  AddClientModule(std::move(d));
}
