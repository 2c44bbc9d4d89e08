// TOrvaVQParams: the base of every report and search parameter object, with
// the helpers that build their where-texts and range captions.
#pragma once

#include "platform/rtl/DateTime.h"
#include "platform/rtl/StringList.h"

#include <QString>

class TOrvaVQParams : public TObject {
 public:
  // Appends "(condition)" to `where`, joined by " AND " (or " OR ") when
  // `where` is not empty; an empty condition changes nothing.
  static void AddAndCondition(QString& where, const QString& condition);
  static void AddOrCondition(QString& where, const QString& condition);
  // "از ... تا ..." with solar dates; a zero date is the open end.
  static QString FormatDateRangeText(TDateTime fromDate, TDateTime toDate);
  static QString FormatNumRangeText(int fromNum, int toNum);
  // "از ... تا ..." of two codes as entered; an empty code is the open end.
  static QString CodeRangeCaption(const QString& fromCode, const QString& toCode);
};
