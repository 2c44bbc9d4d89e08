// Small fixtures shared by the data layer's tests.
#pragma once

#include "platform/data/ClientDataSet.h"

#include <QStringList>
#include <memory>

// A dataset of people: Id integer (required), Name wide string, Amount
// currency, Born date.
inline std::unique_ptr<TClientDataSet> MakePeople(const QList<QVariantList>& rows = {}) {
  auto ds = std::make_unique<TClientDataSet>();
  ds->Name = QStringLiteral("People");
  ds->FieldDefs().Add(QStringLiteral("Id"), TFieldType::ftInteger, 0, true);
  ds->FieldDefs().Add(QStringLiteral("Name"), TFieldType::ftWideString, 40);
  ds->FieldDefs().Add(QStringLiteral("Amount"), TFieldType::ftBCD);
  ds->FieldDefs().Add(QStringLiteral("Born"), TFieldType::ftDate);
  ds->CreateDataSet();
  for (const QVariantList& r : rows)
    ds->AppendRecord(r);
  ds->MergeChangeLog();
  return ds;
}

// The values of one field over the view, in order.
inline QStringList Column(TDataSet* ds, const QString& field) {
  QStringList out;
  for (int i = 1; i <= ds->RecordCount(); ++i) {
    TDataSet::TRecordScope s(ds, i);
    out << ds->FieldByName(field)->AsString();
  }
  return out;
}
