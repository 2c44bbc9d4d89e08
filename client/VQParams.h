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
  // The conditions of a code column on a pattern and a code range, each
  // part only when given, each in parentheses and joined by " AND " to
  // `where`: "column >= 'from'", "column <= 'to'", "column like 'pattern'".
  // Codes are quoted; in the pattern only "%" and "_" (or "*" and "?") are
  // wildcards, every other character matches only itself.
  static void AddCodeRangeCond(QString& where, const QString& column, const QString& pattern, const QString& toCode,
                               const QString& fromCode);
  // A code pattern as a LIKE pattern with "!" as its escape: "*" and "?"
  // become "%" and "_", "!" is doubled.
  static QString CodeLikePattern(const QString& pattern);
  // A quoted text literal of the definitions' SQL; a NUL character raises.
  static QString QuotedText(const QString& text);
  // The day of a date as the definitions' SQL compares it with a stored
  // date: 'yyyy-mm-dd 00:00:00.000', whatever calendar the client shows.
  static QString DateLiteral(TDateTime date);
  // "column >= <from>" and "column <= <to>" for the dates that are after 0,
  // each in parentheses and joined by " AND " to `where`.
  static void AddDateRangeCond(QString& where, const QString& column, TDateTime fromDate, TDateTime toDate);
  // A series, a "/" and a number: a missing or unreadable series is -1, a
  // missing or unreadable number 0 ("7" is the number 7 of any series).
  static void ParseSeriesNum(const QString& text, int& series, int& num);
  // One bound of a series/number range, in parentheses and joined by
  // " AND " to `where`: with both parts "(s > S) or ((s = S) and (n >= N))",
  // with one "s >= S" or "n >= N" ("<" for an end); nothing for an empty
  // text or one with neither part.
  static void AddSeriesNumRangeCond(QString& where, const QString& seriesNum, bool toFlag, const QString& numColumn,
                                    const QString& seriesColumn);
};
