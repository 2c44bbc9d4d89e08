/*
 * Both lookups scan positions upward from 0, so the first match wins; FindField skips null
 * entries, since Fields() may return nullptr.
 */
#include "report/BRDataField.h"

TBRDataField* TBRDataSet::FindField(const QString& name) const {
  for (int i = 0, n = FieldCount(); i < n; ++i) {
    TBRDataField* f = Fields(i);
    if (f && f->FieldName().compare(name, Qt::CaseInsensitive) == 0)
      return f;
  }
  return nullptr;
}

int TBRDataSet::IndexOfField(const TBRDataField* field) const {
  for (int i = 0, n = FieldCount(); i < n; ++i)
    if (Fields(i) == field)
      return i;
  return -1;
}
