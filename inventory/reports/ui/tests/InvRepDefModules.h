// The definition modules the transaction reports' tests read, made once for
// the test program: the accounts', inventory base and vouchers' modules,
// the sheets' and the issue sheets' modules, then the reports' module.
#pragma once

#include "accounting/accounts/ui/AccountsModules.h"
#include "accounting/vouchers/ui/ArtMD_DD_DM.h"
#include "core/ui/CommonDD_DM.h"
#include "inventory/base/ui/InvBaseModules.h"
#include "inventory/documents/ui/ExtInvArtsDD_DM.h"
#include "inventory/documents/ui/InvArtsDD_DM.h"
#include "inventory/reports/ui/InvBalDD_DM.h"
#include "inventory/reports/ui/InvTransRepDD_DM.h"
#include "server/ServerSchema.h"

#include <mutex>

inline void MakeInvRepDefModules() {
  static std::once_flag once;
  std::call_once(once, [] {
    ServerSchema::registerFunctions();
    RegisterAccountsDDModules();
    RegisterInvBaseDDModules();
    RegisterVouchersDDModules();
    RegisterInvArtsDDModule();
    RegisterExtInvArtsDDModule();
    RegisterInvTransRepDDModule();
    RegisterInvBalDDModule();
    CreateDDModules(nullptr);
  });
}
