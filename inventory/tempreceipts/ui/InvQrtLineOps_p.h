// What the line editors and copiers of the temporary receipt editor share:
// the line fields they need by name, and the writes of a date or a text
// that clear the field when there is nothing to write.
#pragma once

#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exception.h"

#include <QString>

// The dataset's field; a dataset without it is a fault of the program.
inline TField* QrtRequiredField(TDataSet* ds, const char* name) {
  TField* f = ds->FindField(QString::fromLatin1(name));
  if (!f)
    throw Exception(QStringLiteral("Sys Error: the dataset has no field %1").arg(QString::fromLatin1(name)));
  return f;
}

inline void QrtSetDate(TField* f, TDateTime d) {
  if (!f)
    return;
  if (d == 0)
    f->Clear();
  else
    f->SetAsDateTime(d);
}

inline void QrtSetText(TField* f, const QString& text) {
  if (!f)
    return;
  if (text.isEmpty())
    f->Clear();
  else
    f->SetAsString(text);
}
