#include "treasury/reconciliation/ReconShippedForms.h"

#include "server/ShippedResourceForms.h"

#include <mutex>

namespace {

constexpr int ReconTransesFormKind = 213, CLRTransesFormKind = 893;

}  // namespace

// Outside any namespace: the resources' initializers are global functions.
static void initReconShippedResources() {
  Q_INIT_RESOURCE(reconshipped);
  Q_INIT_RESOURCE(reconprints);
}

TShippedDefinitions ReconShippedForms() {
  static std::once_flag once;
  std::call_once(once, initReconShippedResources);
  // The voucher lines under reconciliation: the lines' own columns the
  // matching works with (the generator's would take every column of the
  // shared voucher-line group, those of modules not kept here too).
  // The clearing worksheet's lines likewise: the numbers' columns, the
  // voucher's and the line's own.
  static const QVector<TShippedResourceForm> table = {{ReconTransesFormKind, 164, "ReconTranses"},
                                                      {CLRTransesFormKind, 793, "CLRTranses"}};
  TShippedDefinitions d = ShippedResourceForms(table, QStringLiteral(":/reconshipped"));
  // The two lists' print column sets.
  AppendShippedDefinitions(d, ShippedPrints(QStringLiteral(":/reconprints")));
  return d;
}
