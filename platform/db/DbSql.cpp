#include "platform/db/DbSql.h"

#include <QRegularExpression>

namespace {

bool isIdentStart(QChar c) { return c.isLetter() || c == QLatin1Char('_'); }
bool isIdentChar(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$'); }

// Calls onCode(i) for every character outside literals and comments; returns
// the positions skipped through `skip` so callers can copy text verbatim.
template <typename F>
void scanCode(const QString& s, F&& onCode) {
  const int n = s.size();
  int i = 0;
  while (i < n) {
    QChar c = s[i];
    if (c == QLatin1Char('\'') || c == QLatin1Char('"') || c == QLatin1Char('`') ||
        c == QLatin1Char('[')) {
      QChar close = c == QLatin1Char('[') ? QLatin1Char(']') : c;
      int j = i + 1;
      while (j < n) {
        if (s[j] == close) {
          if (close != QLatin1Char(']') && j + 1 < n && s[j + 1] == close) {
            j += 2;
            continue;
          }
          break;
        }
        ++j;
      }
      i = j + 1;
      continue;
    }
    if (c == QLatin1Char('-') && i + 1 < n && s[i + 1] == QLatin1Char('-')) {
      int j = s.indexOf(QLatin1Char('\n'), i);
      i = j < 0 ? n : j;
      continue;
    }
    if (c == QLatin1Char('/') && i + 1 < n && s[i + 1] == QLatin1Char('*')) {
      int j = s.indexOf(QLatin1String("*/"), i + 2);
      i = j < 0 ? n : j + 2;
      continue;
    }
    if (c == QLatin1Char('$') && (i == 0 || !isIdentChar(s[i - 1]))) {
      // Dollar quote: $$ or $tag$.
      int j = i + 1;
      while (j < n && (s[j].isLetterOrNumber() || s[j] == QLatin1Char('_')))
        ++j;
      if (j < n && s[j] == QLatin1Char('$') && !(j > i + 1 && s[i + 1].isDigit())) {
        QString tag = s.mid(i, j - i + 1);
        int end = s.indexOf(tag, j + 1);
        i = end < 0 ? n : end + tag.size();
        continue;
      }
    }
    int next = onCode(i);
    i = next > i ? next : i + 1;
  }
}

}  // namespace

DbParsedSql DbParseParameters(const QString& sql, DbBackend backend) {
  DbParsedSql r;
  QString out;
  out.reserve(sql.size() + 16);
  int copied = 0;
  auto placeholder = [&](int index) {
    return backend == DbBackend::PostgreSQL ? QStringLiteral("$%1").arg(index + 1)
                                            : QStringLiteral("?%1").arg(index + 1);
  };
  scanCode(sql, [&](int i) -> int {
    QChar c = sql[i];
    if (c == QLatin1Char('?')) {
      out += sql.mid(copied, i - copied);
      r.ParamNames.append(QString());
      r.Uses.append(1);
      out += placeholder(int(r.ParamNames.size()) - 1);
      copied = i + 1;
      return i + 1;
    }
    if (c == QLatin1Char(':') && i + 1 < sql.size()) {
      if (sql[i + 1] == QLatin1Char(':')) {
        return i + 2;  // cast
      }
      if ((i == 0 || sql[i - 1] != QLatin1Char(':')) && isIdentStart(sql[i + 1])) {
        int j = i + 1;
        while (j < sql.size() && (sql[j].isLetterOrNumber() || sql[j] == QLatin1Char('_')))
          ++j;
        QString name = sql.mid(i + 1, j - i - 1);
        int index = -1;
        for (int k = 0; k < r.ParamNames.size(); ++k)
          if (!r.ParamNames[k].isEmpty() && r.ParamNames[k].compare(name, Qt::CaseInsensitive) == 0)
            index = k;
        if (index < 0) {
          r.ParamNames.append(name);
          r.Uses.append(0);
          index = int(r.ParamNames.size()) - 1;
        }
        ++r.Uses[index];
        out += sql.mid(copied, i - copied);
        out += placeholder(index);
        copied = j;
        return j;
      }
    }
    return i + 1;
  });
  out += sql.mid(copied);
  r.Text = out;
  return r;
}

QStringList DbSplitScript(const QString& script) {
  QStringList batches;
  QString current;
  bool inComment = false;
  auto flush = [&]() {
    bool blank = true;
    for (QChar c : current)
      if (c != QLatin1Char(' ') && c != QLatin1Char('\r') && c != QLatin1Char('\n') &&
          c != QLatin1Char('\t'))
        blank = false;
    if (!blank)
      batches.append(current);
    current.clear();
  };
  const QStringList lines = script.split(QLatin1Char('\n'));
  for (QString line : lines) {
    if (line.endsWith(QLatin1Char('\r')))
      line.chop(1);
    if (line.contains(QLatin1String("/*")))
      inComment = true;
    if (line.contains(QLatin1String("*/"))) {
      inComment = false;
      continue;
    }
    if (inComment)
      continue;
    QString t = line;
    // Trimmed of blanks and control characters.
    int a = 0, b = int(t.size());
    while (a < b && t[a].unicode() <= 32)
      ++a;
    while (b > a && t[b - 1].unicode() <= 32)
      --b;
    if (t.mid(a, b - a).compare(QLatin1String("GO"), Qt::CaseInsensitive) == 0) {
      flush();
      continue;
    }
    if (!current.isEmpty())
      current += QLatin1String("\r\n");
    current += line;
  }
  flush();
  return batches;
}

QString DbStatementVerb(const QString& sql) {
  QStringList words;
  scanCode(sql, [&](int i) -> int {
    if (!isIdentStart(sql[i]) || (i > 0 && isIdentChar(sql[i - 1])))
      return i + 1;
    int j = i;
    while (j < sql.size() && isIdentChar(sql[j]))
      ++j;
    words.append(sql.mid(i, j - i).toUpper());
    return j;
  });
  if (words.isEmpty())
    return QString();
  if (words.first() != QLatin1String("WITH"))
    return words.first();
  for (const QString& w : words)
    if (w == QLatin1String("INSERT") || w == QLatin1String("UPDATE") ||
        w == QLatin1String("DELETE"))
      return w;
  return QStringLiteral("SELECT");
}

QStringList DbMixedCaseIdentifiers(const QString& sql) {
  QStringList out;
  scanCode(sql, [&](int i) -> int {
    if (!isIdentStart(sql[i]) || (i > 0 && isIdentChar(sql[i - 1])))
      return i + 1;
    int j = i;
    bool upper = false;
    while (j < sql.size() && isIdentChar(sql[j])) {
      upper = upper || sql[j].isUpper();
      ++j;
    }
    if (upper)
      out.append(sql.mid(i, j - i));
    return j;
  });
  return out;
}
