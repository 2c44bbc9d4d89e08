#include "treasury/receipts/ReceiptsShippedForms.h"

#include "server/ShippedResourceForms.h"

#include <mutex>

namespace {

// The dialog kinds (the screens' library names them too).
constexpr int OpCentersDlgFormKind = 220, AccPacksDlgFormKind = 222, CFCDocsDlgFormKind = 226, RctsDlgFormKind = 230;
// The events of one instrument; the operations of one entity in detail, its
// ledger line by line and per voucher, its summary by date periods and its
// due-date status.
constexpr int CFCDocTransFormKind = 243, CFCAPTransFormKind = 244, CFCAPLedgerFormKind = 245,
              CFCAPArtLedgerFormKind = 246, CFCAPDateLedgerFormKind = 247, CFCAPDueDateLedgerFormKind = 252;
// The operations of an account, a detail account and an entity by due date.
constexpr int CFCLedgerAccFormKind = 234, CFCLedgerDetFormKind = 235, CFCLedgerAccPackFormKind = 236;
// The receipt and payment voucher: the editor, its header and line dialogs.
constexpr int CFCArtFormKind = 201, CFCArtDlgFormKind = 203, CFCArtLineDlgFormKind = 204;

}  // namespace

// Outside any namespace: the resources' initializers are global functions.
static void initReceiptsShippedResources() {
  Q_INIT_RESOURCE(receiptsshipped);
  Q_INIT_RESOURCE(receiptsprints);
}

TShippedDefinitions ReceiptsShippedForms() {
  static std::once_flag once;
  std::call_once(once, initReceiptsShippedResources);
  // The dialogs of one centre, of one entity, of one instrument and of one
  // receipt: their title over the dialog's own edits and the buttons that
  // keep or drop the row below;
  // the events of one instrument: the instrument over its lines; the
  // receipt and payment voucher in its editor with its instruments' numbers,
  // its header (a new voucher) and line dialogs with OK and Cancel.
  static const QVector<TShippedResourceForm> table = {{OpCentersDlgFormKind, 171, "OpCenterDlg"},
                                                      {AccPacksDlgFormKind, 173, "AccPackDlg"},
                                                      {CFCDocsDlgFormKind, 177, "CFCDocDlg"},
                                                      {RctsDlgFormKind, 180, "RctDlg"},
                                                      {CFCDocTransFormKind, 191, "CFCDocTrans"},
                                                      {CFCArtFormKind, 152, "CFCArt"},
                                                      {CFCArtDlgFormKind, 154, "CFCArtDlg"},
                                                      {CFCArtLineDlgFormKind, 155, "CFCArtLine"},
                                                      {CFCAPTransFormKind, 192, "CFCAPTrans"},
                                                      {CFCAPLedgerFormKind, 193, "CFCAPLedger"},
                                                      {CFCAPArtLedgerFormKind, 194, "CFCAPArtLedger"},
                                                      {CFCAPDateLedgerFormKind, 196, "CFCAPDateLedger"},
                                                      {CFCAPDueDateLedgerFormKind, 201, "CFCAPDueDateLedger"},
                                                      {CFCLedgerAccFormKind, 182, "CFCLedgerAcc"},
                                                      {CFCLedgerDetFormKind, 183, "CFCLedgerDet"},
                                                      {CFCLedgerAccPackFormKind, 184, "CFCLedgerAccPack"}};
  TShippedDefinitions d = ShippedResourceForms(table, QStringLiteral(":/receiptsshipped"));
  AppendShippedDefinitions(d, ShippedPrints(QStringLiteral(":/receiptsprints")));
  return d;
}
