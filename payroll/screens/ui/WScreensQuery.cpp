/*
 * Runs one statement on the application's shared request dataset; read must copy out its values,
 * because the next query reuses that dataset.
 */
#include "payroll/screens/ui/WScreensQuery.h"

#include "client/ui/AccCltApp.h"
#include "core/ui/FreeQuery.h"
#include "core/ui/OrvaCDS.h"
#include "ui/framework/VivURParams.h"

bool WFirstFreeRow(const QString& sql, const QVariantList& params, const std::function<void(TOrvaCDS&)>& read) {
  bool found = false;
  RunFreeQuery(*TVivURParams::App().ReqCDS(), sql, params, [&](TOrvaCDS& ds) {
    found = !ds.IsEmpty();
    if (found)
      read(ds);
  });
  return found;
}
