#include "payroll/programs/WPrgsShippedForms.h"

#include "server/ShippedResourceForms.h"

#include <mutex>

// Outside any namespace: the resources' initializers are global functions.
static void initWPrgsShippedResources() {
  Q_INIT_RESOURCE(wprgsshipped);
  Q_INIT_RESOURCE(programsprints);
}

TShippedDefinitions WPrgsShippedForms() {
  static std::once_flag once;
  std::call_once(once, initWPrgsShippedResources);
  // The dialogs of one program and of one process: their title over the
  // dialog's own edits and the buttons that keep or drop the row below.
  static const QVector<TShippedResourceForm> table = {{816, 742, "WOtherPrgDlg"}, {820, 746, "WProcessDefDlg"}};
  TShippedDefinitions d = ShippedResourceForms(table, QStringLiteral(":/wprgsshipped"));
  AppendShippedDefinitions(d, ShippedPrints(QStringLiteral(":/programsprints")));
  return d;
}
