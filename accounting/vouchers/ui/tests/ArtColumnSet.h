// A stored column set of a voucher print kind for the print tests: the
// header's number and description, and the given line fields, each in a
// column of its own, under a template with no design of its own.
#pragma once

#include "platform/db/DbConnection.h"
#include "report/ui/tests/MasterDetailColumnSet.h"
#include "report/ui/tests/StoredColumnSet.h"

#include <QStringList>
#include <algorithm>

inline int InsertArtColumnSet(DbConnection& conn, int kind, TDataSetDef* header, TDataSetDef* lines,
                              const QStringList& lineFields) {
  const std::vector<double> widths(size_t(std::max<int>(2, int(lineFields.size()))), 30);
  return StoreColumnSet(
      conn, kind, "TMDTemplate",
      MasterDetailColumnSetDfm(widths, header, {QStringLiteral("art_Num"), QStringLiteral("art_Desc")}, lines,
                               lineFields, 6));
}
