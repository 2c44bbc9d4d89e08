// Small helpers the receipts screens and definition modules share: the
// accounting application object (raising when there is none), a row put
// into editing, a flag held for a scope, and the code characters of a
// typed text.
#pragma once

#include "client/ui/AccCltApp.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"

#include <QString>
#include <QVariant>

#include <utility>
#include <vector>

inline TAccCltApp& ReceiptsApp() {
  TAccCltApp* a = AccCltApp();
  if (!a)
    throw Exception(QStringLiteral("No application object"));
  return *a;
}

inline void EnsureEditing(TDataSet& ds) {
  if (ds.State() != TDataSetState::dsEdit && ds.State() != TDataSetState::dsInsert)
    ds.Edit();
}

// Sets the flag for the scope and gives it back its value after.
struct TReceiptsFlagScope {
  bool& flag;
  bool old;
  explicit TReceiptsFlagScope(bool& f) : flag(f), old(f) { flag = true; }
  ~TReceiptsFlagScope() { flag = old; }
};

inline QString CodeCharacters(const QString& text) {
  QString out;
  for (QChar c : text)
    if (!c.isSpace())
      out += c;
  return out;
}

// The named columns of the row that a new row will stand under: the last
// row when the cursor is past the end, else the current row's predecessor.
// False when there is none (an empty list, or a new row at the top).
inline bool ReadRowAbove(TClientDataSet& ds, const std::vector<const char*>& names,
                         std::vector<std::pair<QString, QVariant>>& values) {
  values.clear();
  if (!ds.Active() || ds.IsEmpty())
    return false;
  TClientDataSet clone;
  clone.CloneCursor(&ds, true);
  if (ds.Eof()) {
    clone.Last();
  } else {
    const int above = ds.RecNo() - 1;
    if (above < 1)
      return false;
    clone.First();
    for (int i = 1; i < above && !clone.Eof(); ++i)
      clone.Next();
  }
  for (const char* name : names)
    if (TField* f = clone.FindField(QString::fromLatin1(name)))
      values.emplace_back(QString::fromLatin1(name), f->Value());
  return true;
}
