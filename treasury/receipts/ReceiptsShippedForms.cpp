#include "treasury/receipts/ReceiptsShippedForms.h"

#include "server/ShippedResourceForms.h"

#include <mutex>

namespace {

// The dialog kinds (the screens' library names them too).
constexpr int OpCentersDlgFormKind = 220, AccPacksDlgFormKind = 222, CFCDocsDlgFormKind = 226;
// The events of one instrument.
constexpr int CFCDocTransFormKind = 243;

}  // namespace

// Outside any namespace: the resources' initializers are global functions.
static void initReceiptsShippedResources() {
  Q_INIT_RESOURCE(receiptsshipped);
  Q_INIT_RESOURCE(receiptsprints);
}

TShippedDefinitions ReceiptsShippedForms() {
  static std::once_flag once;
  std::call_once(once, initReceiptsShippedResources);
  // The dialogs of one centre, of one entity and of one instrument: their title over the
  // dialog's own edits and the buttons that keep or drop the row below;
  // the events of one instrument: the instrument over its lines.
  static const QVector<TShippedResourceForm> table = {{OpCentersDlgFormKind, 171, "OpCenterDlg"},
                                                      {AccPacksDlgFormKind, 173, "AccPackDlg"},
                                                      {CFCDocsDlgFormKind, 177, "CFCDocDlg"},
                                                      {CFCDocTransFormKind, 191, "CFCDocTrans"}};
  TShippedDefinitions d = ShippedResourceForms(table, QStringLiteral(":/receiptsshipped"));
  AppendShippedDefinitions(d, ShippedPrints(QStringLiteral(":/receiptsprints")));
  return d;
}
