#include "accounting/ledgers/LedgersServer.h"

#include "accounting/ledgers/LedgerShippedForms.h"
#include "accounting/ledgers/MeanDateDocRules.h"
#include "server/ModuleSeam.h"
#include "server/VivURSrvDM.h"

#include <mutex>

// The print templates and column sets of shipped/prints/. Outside any
// namespace: the resource's initializer is a global function.
static void initLedgersprintsResources() { Q_INIT_RESOURCE(ledgersprints); }

TShippedDefinitions LedgerShippedPrints() {
  static std::once_flag once;
  std::call_once(once, initLedgersprintsResources);
  return ShippedPrints(QStringLiteral(":/ledgersprints"));
}

void RegisterLedgersServer() {
  TServerModuleDef d;
  d.Name = QStringLiteral("ledgers");
  d.Shipped = [] {
    TShippedDefinitions shipped = LedgerShippedForms();
    AppendShippedDefinitions(shipped, LedgerShippedPrints());
    return shipped;
  };
  d.Accounting = [](TModuleSeam& seam) {
    TVivURSrvDM& dm = seam.Accounting();
    // Mean-date worksheets: one editing session at a time.
    MeanDateDocRules::AddRules(seam.RowRules(), [&dm](int docKey, QString& user, QString& computer) {
      const TActHolder h = dm.Sessions().OthersActLock(dm.CurrentSid(), MeanDateDocRules::EditLockKind,
                                                       QVariant(QString::number(docKey)));
      user = h.UserName;
      computer = h.ComputerName;
      return h.Found;
    });
  };
  AddServerModule(std::move(d));
}
