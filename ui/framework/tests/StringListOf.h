// A string list of the given texts, in their order, as the search dialogs
// take their items.
#pragma once

#include "platform/rtl/StringList.h"

#include <QStringList>

inline TStringList listOf(const QStringList& texts) {
  TStringList l;
  for (const QString& t : texts)
    l.Add(t);
  return l;
}
