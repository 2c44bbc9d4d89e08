/*
 * Rewrites a statement's parameters to numbered placeholders, cuts a script into batches, and
 * picks out a statement's verb and its mixed-case names. The parameter, verb and name functions
 * walk the tokens of DbScanSql, while the script splitter goes by whole lines without the scanner.
 * Nothing is kept between calls; each function hands back all it found.
 */
#include "platform/db/DbSql.h"

#include "platform/db/DbSqlScanner.h"

namespace {
// Past this many parameters a name is found through the index: a list of
// hundreds of keys, each looked up by name, walked the list for every one.
constexpr int kNamesWalked = 16;
}  // namespace

// An empty name is turned away first because every "?" parameter is stored under one. Once
// NameIndex has entries it alone is asked, so it must hold every name in ParamNames.
int DbParsedSql::indexOf(const QString& name) const {
  if (name.isEmpty())
    return -1;
  if (!NameIndex.isEmpty())
    return NameIndex.value(name.toCaseFolded(), -1);
  for (int k = 0; k < ParamNames.size(); ++k)
    if (!ParamNames[k].isEmpty() && ParamNames[k].compare(name, Qt::CaseInsensitive) == 0)
      return k;
  return -1;
}

// For PostgreSQL, "a = :x OR b = ? OR c = :X" becomes "a = $1 OR b = $2 OR c = $1", with the names
// "x" and "" used 2 and 1 times.
DbParsedSql DbParseParameters(const QString& sql, DbBackend backend) {
  DbParsedSql r;
  QString out;
  out.reserve(sql.size() + 16);
  int copied = 0;
  auto placeholder = [&](int index) {
    return backend == DbBackend::PostgreSQL ? QStringLiteral("$%1").arg(index + 1)
                                            : QStringLiteral("?%1").arg(index + 1);
  };
  for (const DbSqlToken& t : DbScanSql(sql, DbSqlRulesOf(backend))) {
    if (t.kind != DbSqlTokenKind::Parameter)
      continue;
    const QChar first = sql[t.pos];
    int index = -1;
    if (first == QLatin1Char('?') && t.len == 1) {
      r.ParamNames.append(QString());
      r.Uses.append(1);
      index = int(r.ParamNames.size()) - 1;
    } else if (first == QLatin1Char(':')) {
      const QString name = sql.mid(t.pos + 1, t.len - 1);
      index = r.indexOf(name);
      if (index < 0) {
        r.ParamNames.append(name);
        r.Uses.append(0);
        index = int(r.ParamNames.size()) - 1;
        // A new name that takes the list past 16 entries builds the index from the whole list;
        // later names must be added one by one, or indexOf would miss them.
        if (!r.NameIndex.isEmpty())
          r.NameIndex.insert(name.toCaseFolded(), index);
        else if (r.ParamNames.size() > kNamesWalked)
          for (int k = 0; k < r.ParamNames.size(); ++k)
            if (!r.ParamNames[k].isEmpty())
              r.NameIndex.insert(r.ParamNames[k].toCaseFolded(), k);
      }
      ++r.Uses[index];
    } else {
      continue;  // the backend's own forms ($1, ?1, @x) are not ours to number
    }
    // Copies the text since the last replaced parameter. A skipped token leaves copied where it
    // was, so it goes over unchanged with the next piece or the tail.
    out += QStringView(sql).mid(copied, t.pos - copied);
    out += placeholder(index);
    copied = t.pos + t.len;
  }
  out += QStringView(sql).mid(copied);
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
    // Tested after the opening mark, so a line with both marks leaves the comment closed.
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
    // Lines are joined by CR LF whatever the script used.
    if (!current.isEmpty())
      current += QLatin1String("\r\n");
    current += line;
  }
  flush();
  return batches;
}

namespace {
// The words of the text outside literals and comments.
QStringList wordsOf(const QString& sql, DbBackend backend) {
  QStringList words;
  for (const DbSqlToken& t : DbScanSql(sql, DbSqlRulesOf(backend)))
    if (t.kind == DbSqlTokenKind::Word)
      words.append(t.text(sql).toString());
  return words;
}
}  // namespace

QString DbStatementVerb(const QString& sql, DbBackend backend) {
  QStringList words = wordsOf(sql, backend);
  if (words.isEmpty())
    return QString();
  if (words.first().toUpper() != QLatin1String("WITH"))
    return words.first().toUpper();
  // A SELECT inside the WITH does not end the search: "WITH a AS (SELECT 1) DELETE FROM t" gives
  // DELETE.
  for (const QString& word : words) {
    const QString w = word.toUpper();
    if (w == QLatin1String("INSERT") || w == QLatin1String("UPDATE") || w == QLatin1String("DELETE"))
      return w;
  }
  return QStringLiteral("SELECT");
}

QStringList DbMixedCaseIdentifiers(const QString& sql, DbBackend backend) {
  QStringList out;
  for (const QString& w : wordsOf(sql, backend))
    for (QChar c : w)
      if (c.isUpper()) {
        out.append(w);
        break;
      }
  return out;
}
