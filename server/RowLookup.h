// What the rights rules read beside a row (TDeltaRowValues::Lookup), on the
// server's connection: the first column of the first row, null when none.
#pragma once

#include "platform/db/DbConnection.h"

#include <QVariant>

inline QVariant LookupFirstValue(DbConnection& conn, const QString& sql, const QVariantList& params) {
  QVector<DbValue> values;
  for (const QVariant& p : params)
    values << DbValue::fromVariant(p);
  auto cur = conn.query(sql, values);
  return cur->next() && !cur->isNull(0) ? cur->value(0).toVariant() : QVariant();
}
