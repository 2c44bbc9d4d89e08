/*
 * Turns debit and credit amounts into the columns of balance reports, and builds the captions and
 * conditions those reports need. Column values are found by taking a field name apart into prefix,
 * stem and, for the eight-column form, a group digit; the stem then selects a TRepRemainder
 * calculation. A dataset can instead be filled directly: BindRepAmntFields looks its fields up
 * once, and WriteRepAmntFields then writes a row through them.
 */
#include "accounting/accounts/RepAmnt.h"

#include "client/VQParams.h"

#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/db/DbDialect.h"

#include <QStringView>

namespace {

// amountStem returns an index into its name table as one of these values, so both lists must keep
// the same order.
enum Stem { Deb, Cre, RemDeb, RemCre, Rem, RemDebPositive, RemCrePositive, StemCount };

// The stem of an amount column, compared in full and case-sensitively;
// -1 for any other text.
int amountStem(QStringView stem) {
  static const char* const names[StemCount] = {"Deb", "Cre", "RemDeb", "RemCre", "Rem", "RemDebPositive", "RemCrePositive"};
  for (int i = 0; i < StemCount; ++i)
    if (stem == QLatin1String(names[i]))
      return i;
  return -1;
}

Currency columnValue(int stem, Currency d, Currency c) {
  switch (stem) {
    case Deb: return d;
    case Cre: return c;
    case RemDeb: return TRepRemainder::RemDeb(d, c);
    case RemCre: return TRepRemainder::RemCre(d, c);
    case Rem: return TRepRemainder::Rem(d, c);
    case RemDebPositive: return TRepRemainder::SignedRemDeb(d, c);
    case RemCrePositive: return TRepRemainder::SignedRemCre(d, c);
  }
  return Currency();
}

// The part of a column name after its prefix, or nothing.
bool afterPrefix(const QString& name, const char* prefix, QStringView& rest) {
  if (!name.startsWith(QLatin1String(prefix)))
    return false;
  rest = QStringView(name).mid(int(qstrlen(prefix)));
  return true;
}

// Splits "<stem><group>" with the group 1 to 5.
bool stemAndGroup(QStringView rest, QStringView& stem, int& group) {
  // "RemDeb3" gives stem "RemDeb" and group 3, while "Deb" has no digit and fails. "Deb12" passes
  // as stem "Deb1" and group 2, and is refused later by amountStem.
  if (rest.isEmpty())
    return false;
  const QChar last = rest.back();
  if (last < QLatin1Char('1') || last > QLatin1Char('5'))
    return false;
  group = last.unicode() - '0';
  stem = rest.chopped(1);
  return true;
}

Currency fourColumn(const TRep4Amnt& a, const QString& name, const char* prefix) {
  QStringView rest;
  // For "acc_RemDeb" the rest is "RemDeb", worked out from the one debit and credit pair. A name
  // with another prefix or an unknown stem gives a default Currency, not an error.
  if (!afterPrefix(name, prefix, rest))
    return Currency();
  const int stem = amountStem(rest);
  return stem < 0 ? Currency() : columnValue(stem, a.Deb, a.Cre);
}

Currency eightColumn(const TRep8Amnt& a, const QString& name, const char* prefix) {
  QStringView rest, stemText;
  int group = 0;
  if (!afterPrefix(name, prefix, rest) || !stemAndGroup(rest, stemText, group))
    return Currency();
  const int stem = amountStem(stemText);
  return stem < 0 ? Currency() : columnValue(stem, a.Deb(group), a.Cre(group));
}

bool eightColumnKind(const TRep8Amnt& a, const QString& name, const char* prefix, int& value) {
  QStringView rest, stemText;
  int group = 0;
  // On false, value is left untouched, so the caller must look at the result before using it.
  if (!afterPrefix(name, prefix, rest) || !stemAndGroup(rest, stemText, group) || stemText != QLatin1String("RemKindDebCre"))
    return false;
  value = a.RemSideRev(group);
  return true;
}

QString deptScopeText(bool allDepts, const QString& deptName, bool hideDeptFree, const char* all, const char* one) {
  QString s = allDepts ? QString::fromUtf8(all) : QString::fromUtf8(one).arg(deptName);
  // The addition that covers accounts outside any department follows either form of the text,
  // unless those are hidden.
  if (!hideDeptFree)
    s += QLatin1Char(' ') + QString::fromUtf8("(يا غيروابسته به بخش)");
  return s;
}

}  // namespace

Currency TRep4Amnt::AccFieldValue(const QString& fieldName) const { return fourColumn(*this, fieldName, "acc_"); }
Currency TRep4Amnt::DetFieldValue(const QString& fieldName) const { return fourColumn(*this, fieldName, "det_"); }

Currency TRep8Amnt::Deb(int group) const {
  switch (group) {
    case 1: return Deb1;
    case 2: return Deb2;
    case 3: return Deb3();
    case 4: return Deb4;
    case 5: return Deb5();
  }
  // Field names cannot lead here, as stemAndGroup accepts only 1 to 5; this serves direct callers
  // with another number.
  return Currency();
}

Currency TRep8Amnt::Cre(int group) const {
  switch (group) {
    case 1: return Cre1;
    case 2: return Cre2;
    case 3: return Cre3();
    case 4: return Cre4;
    case 5: return Cre5();
  }
  return Currency();
}

Currency TRep8Amnt::AccFieldValue(const QString& fieldName) const { return eightColumn(*this, fieldName, "acc_"); }
Currency TRep8Amnt::DetFieldValue(const QString& fieldName) const { return eightColumn(*this, fieldName, "det_"); }
bool TRep8Amnt::AccKindFieldValue(const QString& fieldName, int& value) const {
  return eightColumnKind(*this, fieldName, "acc_", value);
}
bool TRep8Amnt::DetKindFieldValue(const QString& fieldName, int& value) const {
  return eightColumnKind(*this, fieldName, "det_", value);
}

QString BalRangeText(int reportKind, const QString& firstCode, const QString& lastCode) {
  // These report kinds get no range caption, whatever codes are passed.
  switch (reportKind) {
    case 0:
    case 4:
    case 5:
    case 6:
    case 10:
    case 11: return QString();
  }
  return TOrvaVQParams::CodeRangeCaption(firstCode, lastCode);
}

QString BuildDetLevelsCondition(const DbDialect& dialect, bool byCode, int levelMask, int skipLevel) {
  QStringList terms;
  // The -1 keeps the list valid when no level is chosen and lets each level add itself with a
  // leading comma. Mask 5 with level 3 skipped gives ":det_Key in (-1, tr_Det1Key)".
  QString keys = QStringLiteral(":det_Key in (-1");
  for (int n = 1; n <= 5; ++n) {
    if (!(levelMask & (1 << (n - 1))) || n == skipLevel)
      continue;
    // Matches details whose code starts with the parameter. The escape clause expects that value
    // to have gone through DetCodeLikePrefix.
    if (byCode)
      terms << QStringLiteral("(d%1.det_Code like %2 escape '\\')")
                   .arg(n)
                   .arg(dialect.concat(QStringLiteral(":det_Code"), QStringLiteral("'%'")));
    else
      keys += QStringLiteral(", tr_Det%1Key").arg(n);
  }
  // By code, a mask without usable levels gives an empty text, and several terms are joined by
  // "or" without outer parentheses, which matters when more conditions are added with "and".
  return byCode ? terms.join(QStringLiteral(" or ")) : keys + QLatin1Char(')');
}

QString DetCodeLikePrefix(const QString& code) {
  QString out;
  out.reserve(code.size());
  for (QChar ch : code) {
    // "12_5" becomes "12\_5", so that "_" matches only itself. The backslash is escaped too, or it
    // would be taken for the escape character.
    if (ch == QLatin1Char('%') || ch == QLatin1Char('_') || ch == QLatin1Char('\\'))
      out += QLatin1Char('\\');
    out += ch;
  }
  return out;
}

QString LevelScopeText(int scopeKind, int level, bool orOperational) {
  // Kinds 0 and 1 have fixed texts and ignore level and orOperational.
  if (scopeKind == 0)
    return QString::fromUtf8("عملياتي (سطح آخر)");
  if (scopeKind == 1)
    return QString::fromUtf8("كل");
  QString s = QString::fromUtf8("سطح %1 ").arg(level);
  if (orOperational)
    s += QString::fromUtf8("(يا عملياتي سطوح قبل)");
  return s;
}

QString AccDeptScopeText(bool allDepts, const QString& deptName, bool hideDeptFree) {
  return deptScopeText(allDepts, deptName, hideDeptFree, "حسابهاي تمام بخشها", "حسابهاي بخش \"%1\"");
}

QString DetDeptScopeText(bool allDepts, const QString& deptName, bool hideDeptFree) {
  return deptScopeText(allDepts, deptName, hideDeptFree, "تفصيليهاي تمام بخشها", "تفصيليهاي بخش \"%1\"");
}

void BindRepAmntFields(TField* f[11], TDataSet* ds, const QString& prefix, const QString& suffix,
                       bool requireTurnover) {
  for (int k = 0; k < 11; ++k) {
    const QString name = prefix + QString::fromLatin1(RepAmntStems[k]) + suffix;
    // A required debit or credit column that is missing makes FieldByName raise here; other
    // missing columns leave a null entry, which WriteRepAmntFields skips.
    f[k] = requireTurnover && (k == rsDeb || k == rsCre) ? ds->FieldByName(name) : ds->FindField(name);
  }
}

void WriteRepAmntFields(TField* const f[11], Currency d, Currency c) {
  auto setCurr = [](TField* fld, Currency v) {
    if (fld)
      fld->SetAsCurrency(v);
  };
  setCurr(f[rsDeb], d);
  setCurr(f[rsCre], c);
  setCurr(f[rsRemDeb], TRepRemainder::RemDeb(d, c));
  setCurr(f[rsRemCre], TRepRemainder::RemCre(d, c));
  setCurr(f[rsRem], TRepRemainder::Rem(d, c));
  setCurr(f[rsDebPos], TRepRemainder::SignedRemDeb(d, c));
  setCurr(f[rsCrePos], TRepRemainder::SignedRemCre(d, c));
  // The two side columns take opposite views of the same remainder: RemSideRev for the
  // debit-credit one, RemSide for the credit-debit one.
  const int sideRev = TRepRemainder::RemSideRev(d, c);
  if (f[rsKindDebCre])
    f[rsKindDebCre]->SetAsInteger(sideRev);
  if (f[rsKindCreDeb])
    f[rsKindCreDeb]->SetAsInteger(TRepRemainder::RemSide(d, c));
  int kind = 0;
  const bool sided = TRepRemainder::RemKind(sideRev, kind);
  for (TField* k : {f[rsKind], f[rsKindAbr]}) {
    if (!k)
      continue;
    // When RemKind reports no side, the field is cleared to null instead of being given the
    // initial 0.
    if (sided)
      k->SetAsInteger(kind);
    else
      k->Clear();
  }
}

// Bit 0 stands for number 1: mask 21 (16 + 4 + 1) gives "1 - 3 - 5". Mask 0 gives an empty text,
// and bits above the fifth are ignored.
QString DetNumsToText(int mask) {
  QStringList nums;
  for (int n = 1; n <= 5; ++n)
    if (mask & (1 << (n - 1)))
      nums << QString::number(n);
  return nums.join(QStringLiteral(" - "));
}
