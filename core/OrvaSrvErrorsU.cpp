/*
 * Turns a database error text into a Persian message by finding known phrases or constraint names
 * in it. TranslateOrvaSrvError tries the connection and lock phrases first, then check
 * constraints, then foreign keys, and stops at the first hit. A constraint name leads to a number
 * and the number to the wording, with a numbered default text when no wording is found.
 */
#include "core/OrvaSrvErrorsU.h"

#include "core/SrvErrorTables.h"
#include "platform/db/DbError.h"

namespace {
#include "core/OrvaSrvErrorsTables.inc"
}  // namespace

namespace SrvErrors {

// Returns the number of the longest constraint name contained in the text, or 0 for none. The
// length matters when one name is part of another: a text with FK_AB also contains FK_A, and FK_AB
// must win. Of equally long names the first row wins.
int lookup(const QString& text, const TSrvErrorRec* rows, size_t count) {
  int found = 0;
  qsizetype bestLen = 0;
  for (size_t i = 0; i < count; ++i) {
    const QLatin1String name(rows[i].ConstraintName);
    if (name.size() > bestLen && text.contains(name, Qt::CaseSensitive)) {
      bestLen = name.size();
      found = rows[i].ErrorNum;
    }
  }
  return found;
}

bool isDeleteConflict(const QString& text) {
  return text.startsWith(QLatin1String("DELETE"), Qt::CaseInsensitive) ||
         text.startsWith(QLatin1String("THE DELETE"), Qt::CaseInsensitive);
}

// Replaces each "%s" in turn; a placeholder without an argument becomes empty and surplus
// arguments are dropped. Only fmt is searched, so a "%s" inside an argument is left alone.
QString fill(const QString& fmt, std::initializer_list<QString> args) {
  QString out;
  auto arg = args.begin();
  qsizetype from = 0;
  for (;;) {
    qsizetype at = fmt.indexOf(QLatin1String("%s"), from);
    if (at < 0)
      break;
    out += QStringView(fmt).mid(from, at - from);
    if (arg != args.end())
      out += *arg++;
    from = at + 2;
  }
  out += QStringView(fmt).mid(from);
  return out;
}

QString notFoundFormat() { return text16(kNotFoundFormat); }
QString conflictFormat() { return text16(kConflictFormat); }

// Anything but a delete conflict is told as a missing referenced record. For a delete, a complete
// sentence goes before the pair of kind and referring kind, and the numbered defaults come last; a
// null pkDefault leaves delDefault alone as the whole message.
QString fkMessage(const QString& text, const TSrvFKText* t, int num, const char* refDefault,
                  const char* delDefault, const char* pkDefault) {
  if (!isDeleteConflict(text))
    return fill(notFoundFormat(), {t && t->RefKind ? text16(t->RefKind) : defaultText(refDefault, num)});
  if (t && t->DelSentence)
    return text16(t->DelSentence);
  if (t && t->DelKind)
    return fill(conflictFormat(), {text16(t->DelKind), text16(t->DelReferring)});
  if (!pkDefault)
    return defaultText(delDefault, num);
  return fill(conflictFormat(), {defaultText(delDefault, num), defaultText(pkDefault, num)});
}

QString defaultText(const char* prefix, int num) {
  return QLatin1String(prefix) + QLatin1Char('#') + QString::number(num);
}

}  // namespace SrvErrors

namespace {

// Failures of the road to the database rather than refusals of a table: the
// database layer's texts for a lock waited out and for a connection that
// could not be opened or was lost.
struct TRoadError {
  const char* Phrase;
  const char* Text;  // UTF-8
};
constexpr TRoadError kRoadErrors[] = {
    {"Lock request time out period exceeded",
     "اطلاعات موردنظر در اختيار عمليات كاربر ديگري است و مهلت انتظار براي آن به پايان رسيد. لطفا دوباره سعي نماييد."},
    {"The connection to the database server was lost",
     "ارتباط سرور برنامه با پايگاه اطلاعاتي قطع شد. لطفا دوباره سعي نماييد."},
    {"Cannot open database", SDbUnreachable},
    // The database layer tells a connection it could not open in these
    // words itself (the detail stays in the server's log).
    {SDbUnreachable, SDbUnreachable},
};

}  // namespace

bool TranslateOrvaSrvError(QString& s) {
  using namespace SrvErrors;
  for (const TRoadError& r : kRoadErrors)
    if (s.startsWith(QString::fromUtf8(r.Phrase))) {
      // The whole text is replaced, so whatever follows the matched phrase does not reach the
      // user.
      s = QString::fromUtf8(r.Text);
      return true;
    }
  if (int num = lookup(s, OrvaCheckRows, std::size(OrvaCheckRows))) {
    const TSrvErrorText* t = byNumber(OrvaCheckTexts, num);
    s = t ? text16(t->Text) : defaultText("Unknown Orva CK Error - ", num);
    return true;
  }
  int num = lookup(s, OrvaFKRows, std::size(OrvaFKRows));
  if (!num)
    return false;
  s = fkMessage(s, byNumber(OrvaFKTexts, num), num, "Unknown FK in Error - ", "Unknown Orva FK-Del Error - ",
                nullptr);
  return true;
}
