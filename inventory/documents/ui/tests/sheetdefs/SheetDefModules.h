// The definition modules the sheet definitions' tests read, made once for
// the program: the accounts', inventory base and vouchers' modules, then
// the sheets' module and the issue sheets' module; and a sheet-kind module of each way a class shows
// the centre of its header.
#pragma once

#include "accounting/accounts/ui/AccountsModules.h"
#include "accounting/vouchers/ui/ArtMD_DD_DM.h"
#include "core/ui/CommonDD_DM.h"
#include "inventory/base/ui/InvBaseModules.h"
#include "inventory/documents/ui/ExtInvArtsDD_DM.h"
#include "inventory/documents/ui/InvArtKindDD_DM.h"
#include "inventory/documents/ui/InvArtsDD_DM.h"
#include "server/ServerSchema.h"

#include <mutex>

inline void MakeSheetDefModules() {
  static std::once_flag once;
  std::call_once(once, [] {
    ServerSchema::registerFunctions();
    RegisterAccountsDDModules();
    RegisterInvBaseDDModules();
    RegisterVouchersDDModules();
    RegisterInvArtsDDModule();
    RegisterExtInvArtsDDModule();
    CreateDDModules(nullptr);
  });
}

// An issue-like class (centre and delivery centre, both deviation lines),
// a centre-only one and one without a centre, numbered as the issue,
// opening and closing sheets' definitions are.
struct TSheetKinds {
  TInvArtKindDD_DM* Issue = nullptr;
  TInvArtKindDD_DM* CentreOnly = nullptr;
  TInvArtKindDD_DM* NoCentre = nullptr;
};

inline const TSheetKinds& SheetKinds() {
  static const TSheetKinds kinds = [] {
    MakeSheetDefModules();
    TSheetKinds k;
    k.Issue = Create<TInvArtKindDD_DM>(nullptr, TInvArtKindSetup{207, QString::fromUtf8("برگه حواله"),
                                                                 TSheetCenter::WithAddressAndDelivery, true, true});
    k.CentreOnly = Create<TInvArtKindDD_DM>(nullptr, TInvArtKindSetup{212, QString::fromUtf8("برگه تعديل مقداري"),
                                                                      TSheetCenter::WithAddress, false, false});
    k.NoCentre = Create<TInvArtKindDD_DM>(nullptr, TInvArtKindSetup{208, QString::fromUtf8("برگه موجودي ابتداي دوره"),
                                                                    TSheetCenter::Hidden, false, true});
    return k;
  }();
  return kinds;
}
