/*
 * Converts between 1-based column and row numbers and the names a sheet shows, in both directions.
 * The parsers accept a text only as a whole and write their outputs only on success.
 */
#include "platform/sheet/SheetCellRef.h"

#include <algorithm>

QString SheetColumnName(int col) {
  if (col < 1 || col > SheetMaxColumn)
    return QString();
  QString name;
  // Bijective base 26: there is no zero digit, "Z" is followed by "AA".
  while (col > 0) {
    // For 28, d is 1 ("B") and 27 / 26 leaves 1 ("A"), giving "AB".
    const int d = (col - 1) % 26;
    name.prepend(QChar(u'A' + d));
    col = (col - 1) / 26;
  }
  return name;
}

QString SheetCellName(int col, int row) { return SheetColumnName(col) + QString::number(row); }

QString SheetRangeName(const TSheetRange& r) {
  return SheetCellName(r.Col1, r.Row1) + QLatin1Char(':') + SheetCellName(r.Col2, r.Row2);
}

bool ParseSheetCell(const QString& text, int& col, int& row) {
  int i = 0;
  const int n = text.size();
  if (i < n && text[i] == u'$') ++i;
  qint64 c = 0;
  int letters = 0;
  // A fourth letter is read only so that the check below can refuse it.
  while (i < n && letters < 4) {
    const QChar ch = text[i].toUpper();
    if (ch < u'A' || ch > u'Z') break;
    c = c * 26 + (ch.unicode() - u'A' + 1);
    ++i;
    ++letters;
  }
  if (letters == 0 || letters > 3) return false;
  if (i < n && text[i] == u'$') ++i;
  qint64 r = 0;
  int digits = 0;
  // Eight digits are enough for the last row; a ninth stays unread and fails the i != n check.
  while (i < n && text[i] >= u'0' && text[i] <= u'9' && digits < 8) {
    r = r * 10 + (text[i].unicode() - u'0');
    ++i;
    ++digits;
  }
  if (digits == 0 || i != n || c > SheetMaxColumn || r < 1 || r > SheetMaxRow) return false;
  col = int(c);
  row = int(r);
  return true;
}

bool ParseSheetRange(const QString& text, TSheetRange& range) {
  const int colon = text.indexOf(u':');
  TSheetRange r;
  if (colon < 0) {
    if (!ParseSheetCell(text, r.Col1, r.Row1)) return false;
    r.Col2 = r.Col1;
    r.Row2 = r.Row1;
  } else if (!ParseSheetCell(text.left(colon), r.Col1, r.Row1) ||
             !ParseSheetCell(text.mid(colon + 1), r.Col2, r.Row2)) {
    return false;
  }
  // "C9:A1" is stored as A1:C9.
  if (r.Col1 > r.Col2) std::swap(r.Col1, r.Col2);
  if (r.Row1 > r.Row2) std::swap(r.Row1, r.Row2);
  range = r;
  return true;
}
