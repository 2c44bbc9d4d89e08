/*
 * Keeps a table of functions that open balance reports, keyed by window side and width, list item,
 * and view or print. Report families fill it by registering; opening an item looks up its
 * function, checks the user's rights and runs it. Account and detail windows share the table under
 * separate key ranges.
 */
#include "accounting/balances/ui/BalanceOpeners.h"

#include "accounting/balances/ui/BalCenterFrame.h"
#include "client/ui/AccCltApp.h"
#include "platform/rtl/Exception.h"

#include <map>
#include <tuple>

namespace {

// Built on first use, so registering during static initialisation works in whatever order the
// sources start.
std::map<std::tuple<int, int, bool>, TBalanceOpener>& openers() {
  static std::map<std::tuple<int, int, bool>, TBalanceOpener> m;
  return m;
}

// The detail window's openers are kept apart from the account window's.
constexpr int kDetailSide = 2;

}  // namespace

void RegisterBalanceOpener(int cols8, int item, bool print, TBalanceOpener opener) {
  // Registering the same key again replaces the earlier opener.
  openers()[{cols8 ? 1 : 0, item, print}] = std::move(opener);
}

void UnregisterBalanceOpener(int cols8, int item, bool print) { openers().erase({cols8 ? 1 : 0, item, print}); }

const TBalanceOpener* FindBalanceOpener(const TBalCenterFrame* window, int item, bool print) {
  // The first key part is 0 or 1 for accounts and 2 or 3 for details: an eight-column detail
  // window gives 3.
  auto it = openers().find({(window->IsDetail() ? kDetailSide : 0) + (window->Cols8() ? 1 : 0), item, print});
  return it == openers().end() ? nullptr : &it->second;
}

int BalanceItemFacility(int cols8, int item) {
  switch (item) {
    case 3: return FacBalFreeRep;
    case 4: return FacBalSetRep;
    case 5: return FacBalCodeSetRep;
    case 6: return FacBalTree;
    case 7:
    case 9: return FacBalMDPrint;
    case 8: return FacBalMDDPrint;
    // Item 10 is a different report at each width.
    case 10: return cols8 ? FacRcvPayInh : FacBalSummaryVoucher;
    default: return 0;
  }
}

void OpenBalanceItem(TBalCenterFrame* window, int item, bool print) {
  const TBalanceOpener* opener = FindBalanceOpener(window, item, print);
  if (!opener)
    return;
  TAccCltApp* app = AccCltApp();
  if (!app)
    throw Exception(QStringLiteral("Sys Error: the balance window needs the application object"));
  if (print)
    app->RequireRight(FacBalPrint);
  if (const int facility = window->ItemFacility(item))
    app->RequireRight(facility);
  (*opener)(window, window->ItemKind(item));
}

// ---- the detail balance window

void RegisterDetBalanceOpener(int cols8, int kind, bool print, TBalanceOpener opener) {
  // Stored by list item, as the lookup expects: kind 6 becomes item 5.
  openers()[{kDetailSide + (cols8 ? 1 : 0), kind - 1, print}] = std::move(opener);
}

void UnregisterDetBalanceOpener(int cols8, int kind, bool print) {
  openers().erase({kDetailSide + (cols8 ? 1 : 0), kind - 1, print});
}

int DetBalanceItemFacility(int kind) {
  switch (kind) {
    case 3: return FacBalFreeRep;
    case 4: return FacDBalSetRep;
    case 5: return FacDBalCodeSetRep;
    case 6: return FacDBalTree;
    case 7:
    case 9: return FacBalMDPrint;
    case 8: return FacBalMDDPrint;
    default: return 0;
  }
}
