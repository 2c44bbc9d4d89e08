#include "core/AccSrvErrorsU.h"

#include "core/OrvaSrvErrorsU.h"
#include "core/SrvErrorTables.h"

namespace {
#include "core/AccSrvErrorsTables.inc"

// The text between the first open bracket and the next close bracket (to the
// end when none follows); empty without an open bracket.
QString bracketed(const QString& s, QChar open, QChar close) {
  qsizetype a = s.indexOf(open);
  if (a < 0)
    return QString();
  qsizetype b = s.indexOf(close, a + 1);
  return b < 0 ? s.mid(a + 1) : s.mid(a + 1, b - a - 1);
}

}  // namespace

bool TranslateAccSrvError(QString& s) {
  using namespace SrvErrors;
  if (TranslateOrvaSrvError(s))
    return true;

  if (int num = lookup(s, AccCheckRows, std::size(AccCheckRows))) {
    const TSrvErrorText* t = byNumber(AccCheckTexts, num);
    s = t ? text16(t->Text) : defaultText("Unknown Acc CK Error - ", num);
    return true;
  }

  if (s.contains(QLatin1String("CK__WTransInf")) && s.contains(QLatin1String("_NotNullArtKey"))) {
    s = text16(kWTransNotNullArt);
    return true;
  }

  const QString notFound = notFoundFormat();
  const QString conflict = conflictFormat();
  if (int num = lookup(s, AccFKRows, std::size(AccFKRows))) {
    const TSrvFKText* t = byNumber(AccFKTexts, num);
    if (isDeleteConflict(s)) {
      if (t && t->DelSentence)
        s = text16(t->DelSentence);
      else if (t && t->DelKind)
        s = fill(conflict, {text16(t->DelKind), text16(t->DelReferring)});
      else
        s = fill(conflict, {defaultText("Unknown Acc FK-Del in Error - ", num),
                            defaultText("Unknown Acc PK-Del in Error - ", num)});
    } else {
      s = fill(notFound, {t && t->RefKind ? text16(t->RefKind) : defaultText("Unknown Acc FK in Error - ", num)});
    }
    return true;
  }

  if (s.contains(QLatin1String("FK__WTransInf"))) {
    for (const TSrvFKPart& p : WTransInfParts) {
      if (!s.contains(QLatin1String(p.Part)))
        continue;
      const QString kind = text16(p.Kind);
      s = isDeleteConflict(s) ? fill(conflict, {kind, text16(kWTransReferring)}) : fill(notFound, {kind});
      return true;
    }
  }

  if (int num = lookup(s, AccNamedRows, std::size(AccNamedRows))) {
    const QString p1 = bracketed(s, QLatin1Char('['), QLatin1Char(']'));
    const QString p2 = bracketed(s, QLatin1Char('{'), QLatin1Char('}'));
    const TSrvNamedText* t = byNumber(AccNamedTexts, num);
    const QString fmt = t ? text16(t->FirstLine) + QLatin1Char('\r') + text16(kNamedSecondLine) +
                                QLatin1Char('\r') + text16(t->ThirdLine)
                          : defaultText("Unknown Acc Paramed Error - ", num);
    s = fill(fmt, {p1, p2});
    return true;
  }
  return false;
}
