// Small helpers the receipts screens and definition modules share: the
// accounting application object (raising when there is none), a row put
// into editing, a flag held for a scope, and the code characters of a
// typed text.
#pragma once

#include "client/ui/AccCltApp.h"
#include "platform/data/DataSet.h"
#include "platform/rtl/Exception.h"

#include <QString>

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
