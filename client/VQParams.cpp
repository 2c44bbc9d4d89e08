/*
 * Builds SQL where-texts piece by piece, and the Persian captions that describe the same ranges.
 * The range methods turn each bound that was given into a condition and pass it to
 * AddAndCondition, which appends it to the caller's string, so the calls can be chained in any
 * order on one `where`. Typed codes enter the SQL through QuotedText, dates through DateLiteral
 * and series numbers as parsed integers, while column names go in exactly as passed. Nothing is
 * kept between calls.
 */
#include "client/VQParams.h"

#include "core/SolarDate.h"
#include "platform/db/DbDialect.h"

namespace {

// The parentheses keep an OR inside one condition from mixing with its neighbours. The text
// already in `where` is not wrapped again, so an OR group to be ANDed with others should be built
// in its own string and added as one condition.
void addCondition(QString& where, const QString& condition, const QString& joiner) {
  if (condition.isEmpty())
    return;
  if (!where.isEmpty())
    where += joiner;
  where += QLatin1Char('(') + condition + QLatin1Char(')');
}

// Both texts are filled in by one arg call, so a "%2" inside a typed code stays as it is.
QString rangeText(const QString& from, const QString& to) {
  return QStringLiteral("از %1 تا %2").arg(from, to);
}

// The invisible right-to-left mark, put before formatted dates and numbers that stand inside the
// Persian caption.
const QChar RLM(0x200F);

}  // namespace

void TOrvaVQParams::AddAndCondition(QString& where, const QString& condition) {
  addCondition(where, condition, QStringLiteral(" AND "));
}

void TOrvaVQParams::AddOrCondition(QString& where, const QString& condition) {
  addCondition(where, condition, QStringLiteral(" OR "));
}

QString TOrvaVQParams::FormatDateRangeText(TDateTime fromDate, TDateTime toDate) {
  auto text = [](TDateTime d, const QString& openEnd) {
    return d == 0 ? openEnd : RLM + SolarDateToStr(DateTimeToSolar(d));
  };
  return rangeText(text(fromDate, QStringLiteral("ابتدا")), text(toDate, QStringLiteral("انتها")));
}

QString TOrvaVQParams::FormatNumRangeText(int fromNum, int toNum) {
  auto text = [](int n, const QString& openEnd) { return n == 0 ? openEnd : RLM + QString::number(n); };
  return rangeText(text(fromNum, QStringLiteral("ابتدا")), text(toNum, QStringLiteral("انتها")));
}

QString TOrvaVQParams::CodeRangeCaption(const QString& fromCode, const QString& toCode) {
  return rangeText(fromCode.isEmpty() ? QStringLiteral("ابتدا") : fromCode, toCode.isEmpty() ? QStringLiteral("انتها") : toCode);
}

QString TOrvaVQParams::QuotedText(const QString& text) {
  // Both backends, and the definitions' SQL, quote alike.
  return DbDialect::forBackend(DbBackend::SQLite).quote(text);
}

QString TOrvaVQParams::DateLiteral(TDateTime date) {
  // Whole days: the stored form without its time, which a date column of
  // either backend compares as a date and the server's translation keeps.
  return QLatin1Char('\'') + FormatDateTime(QStringLiteral("yyyy-mm-dd"), TDateTime(int(date))) +
         QStringLiteral(" 00:00:00.000'");
}

void TOrvaVQParams::AddDateRangeCond(QString& where, const QString& column, TDateTime fromDate, TDateTime toDate) {
  if (fromDate > 0)
    AddAndCondition(where, QStringLiteral("%1 >= %2").arg(column, DateLiteral(fromDate)));
  if (toDate > 0)
    AddAndCondition(where, QStringLiteral("%1 <= %2").arg(column, DateLiteral(toDate)));
}

void TOrvaVQParams::ParseSeriesNum(const QString& text, int& series, int& num) {
  const int slash = text.indexOf(QLatin1Char('/'));
  bool ok = false;
  series = -1;
  // A slash in first place leaves the series at -1: "/12" gives -1 and 12, "5/" gives 5 and 0.
  if (slash > 0) {
    const int v = text.left(slash).trimmed().toInt(&ok);
    if (ok)
      series = v;
  }
  const int n = (slash < 0 ? text : text.mid(slash + 1)).trimmed().toInt(&ok);
  num = ok ? n : 0;
}

// From "5/12" the start bound is (s > 5) or ((s = 5) and (n >= 12)): later series match whole,
// series 5 only from number 12. Series 0 counts as given, number 0 does not.
void TOrvaVQParams::AddSeriesNumRangeCond(QString& where, const QString& seriesNum, bool toFlag,
                                          const QString& numColumn, const QString& seriesColumn) {
  if (seriesNum.isEmpty())
    return;
  const QString op = toFlag ? QStringLiteral("<") : QStringLiteral(">");
  int series, num;
  ParseSeriesNum(seriesNum, series, num);
  // Every number below is the parsed integer, never the typed text.
  if (series >= 0 && num > 0)
    AddAndCondition(where, QStringLiteral("(%1 %2 %3) or ((%1 = %3) and (%4 %2= %5))")
                               .arg(seriesColumn, op)
                               .arg(series)
                               .arg(numColumn)
                               .arg(num));
  else if (series >= 0)
    AddAndCondition(where, QStringLiteral("%1 %2= %3").arg(seriesColumn, op).arg(series));
  else if (num > 0)
    AddAndCondition(where, QStringLiteral("%1 %2= %3").arg(numColumn, op).arg(num));
}

void TOrvaVQParams::AddCodeRangeCond(QString& where, const QString& column, const QString& pattern,
                                     const QString& toCode, const QString& fromCode) {
  if (!fromCode.isEmpty())
    AddAndCondition(where, QStringLiteral("%1 >= %2").arg(column, QuotedText(fromCode)));
  if (!toCode.isEmpty())
    AddAndCondition(where, QStringLiteral("%1 <= %2").arg(column, QuotedText(toCode)));
  if (pattern.isEmpty())
    return;
  // The escape named here must stay the character CodeLikePattern doubles.
  AddAndCondition(where, QStringLiteral("%1 like %2 escape '!'").arg(column, QuotedText(CodeLikePattern(pattern))));
}

// "12?!*" becomes "12_!!%"; a typed "%" or "_" passes through and stays a wildcard.
QString TOrvaVQParams::CodeLikePattern(const QString& pattern) {
  QString like;
  like.reserve(pattern.size());
  for (QChar c : pattern) {
    if (c == QLatin1Char('*'))
      like += QLatin1Char('%');
    else if (c == QLatin1Char('?'))
      like += QLatin1Char('_');
    else {
      // The escape character itself matches only itself.
      if (c == QLatin1Char('!'))
        like += QLatin1Char('!');
      like += c;
    }
  }
  return like;
}
