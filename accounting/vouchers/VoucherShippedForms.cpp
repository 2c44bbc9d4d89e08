#include "accounting/vouchers/VoucherShippedForms.h"

#include "server/ShippedResourceForms.h"

#include <mutex>

// Outside any namespace: the resource's initializer is a global function.
static void initVouchersShippedResources() { Q_INIT_RESOURCE(vouchersshipped); }

TShippedDefinitions VoucherShippedForms() {
  static std::once_flag once;
  std::call_once(once, initVouchersShippedResources);
  // The accounting voucher's header in its dialog (a new voucher), with OK
  // and Cancel; the voucher in the editor frame; the line dialog the
  // editor's «+» opens; the inventory voucher a sheet makes, in its own
  // editor, its goods beside the accounts.
  static const QVector<TShippedResourceForm> table = {
      {104, 70, "AccArtDlg"},
      {105, 71, "AccArtLine"},
      {121, 81, "AccArt"},
      {371, 312, "InvArt"},
  };
  return ShippedResourceForms(table, QStringLiteral(":/vouchersshipped"));
}
