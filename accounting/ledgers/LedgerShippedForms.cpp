#include "accounting/ledgers/LedgerShippedForms.h"

#include <mutex>

// Outside any namespace: the resource's initializer is a global function.
static void initLedgersShippedResources() { Q_INIT_RESOURCE(ledgersshipped); }

const QVector<TLedgerShippedForm>& LedgerShippedFormTable() {
  // Kind, the maker id its preset names (client/SettingsPresets.inc), parts.
  static const QVector<TLedgerShippedForm> table = {
      {125, 84, "AccTrans"},
      {126, 85, "DetTrans"},
      {124, 83, "TransList"},
      {127, 86, "TransSrch"},
      {155, 110, "TransJrnl"},
      {156, 111, "ArtJrnl"},
      {157, 113, "DateJrnl"},
      {158, 115, "AccLedger"},
      {159, 116, "AccArtLedger"},
      {160, 117, "DetLedger"},
      {161, 118, "DetArtLedger"},
      {162, 119, "AccDateLedger"},
      {163, 122, "DetDateLedger"},
      {164, 123, "AccSetDateLedger"},
      {165, 124, "DetSetDateLedger"},
      // The set brief ledgers: the members' grid, whose period columns the
      // screen adds from the templates.
      {199, 150, "AccSetBrfLedger"},
      {200, 151, "DetSetBrfLedger"},
      {237, 185, "AccDoc"},
      {238, 186, "DetDoc"},
      {248, 197, "AccDueDateLedger"},
      {249, 198, "DetDueDateLedger"},
      {250, 199, "AccSetDueDateLedger"},
      {251, 200, "DetSetDueDateLedger"},
      {256, 205, "AccSetBal"},
      {257, 206, "DetSetBal"},
      {264, 211, "DetTransDoc"},
      {298, 242, "AccSetDet"},
      {299, 243, "DetSetAcc"},
      {300, 244, "AccSetTrans"},
      {301, 245, "DetSetTrans"},
  };
  return table;
}

TShippedDefinitions LedgerShippedForms() {
  static std::once_flag once;
  std::call_once(once, initLedgersShippedResources);
  return ShippedResourceForms(LedgerShippedFormTable(), QStringLiteral(":/ledgersshipped"));
}
