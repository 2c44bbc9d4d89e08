// The amount columns of balance reports: from a row's debit and credit
// turnovers (one pair in four-column reports, groups 1, 2 and 4 in
// eight-column ones) the remainders, their sides and the signed remainders,
// with one set of rules for every report, and the columns read back by
// field name (prefix acc_ or det_, a stem, the group in eight columns).
// Plain values without allocation: the calculators use them per row.
//
//   TRep8Amnt a;
//   a.Add(bal_Deb1, bal_Cre1, bal_Deb2, bal_Cre2, bal_Deb4, bal_Cre4);
//   Currency c = a.AccFieldValue(QStringLiteral("acc_RemCre5"));
//
// The same unit holds the captions and the SQL condition that the balance
// reports share.
#pragma once

#include "platform/rtl/Currency.h"

#include <QString>

class DbDialect;
class TDataSet;
class TField;

// Side codings of a remainder. RemSide: 0 balanced, 1 credit greater, 2
// debit greater (the RemKindCreDeb column); RemSideRev: 0 balanced, 1 debit
// greater, 2 credit greater (RemKindDebCre).
struct TRepRemainder {
  static Currency Rem(Currency d, Currency c) { return (c - d).abs(); }
  static Currency RemDeb(Currency d, Currency c) { return c < d ? d - c : Currency(); }
  static Currency RemCre(Currency d, Currency c) { return d < c ? c - d : Currency(); }
  static Currency SignedRemDeb(Currency d, Currency c) { return d - c; }
  static Currency SignedRemCre(Currency d, Currency c) { return c - d; }
  static int RemSide(Currency d, Currency c) { return d == c ? 0 : c > d ? 1 : 2; }
  static int RemSideRev(Currency d, Currency c) { return d == c ? 0 : d > c ? 1 : 2; }
  // The RemKind and RemKindAbr columns from the RemSideRev coding: null
  // (false) when balanced, else 0 for a debit and 1 for a credit remainder.
  static bool RemKind(int remSideRev, int& value) {
    if (remSideRev == 0)
      return false;
    value = remSideRev - 1;
    return true;
  }
};

class TRep4Amnt {
 public:
  Currency Deb, Cre;

  void Clear() { Deb = Cre = Currency(); }
  void Add(Currency deb, Currency cre) {
    Deb += deb;
    Cre += cre;
  }
  Currency Rem() const { return TRepRemainder::Rem(Deb, Cre); }
  Currency RemDeb() const { return TRepRemainder::RemDeb(Deb, Cre); }
  Currency RemCre() const { return TRepRemainder::RemCre(Deb, Cre); }
  Currency SignedRemDeb() const { return TRepRemainder::SignedRemDeb(Deb, Cre); }
  Currency SignedRemCre() const { return TRepRemainder::SignedRemCre(Deb, Cre); }
  int RemSide() const { return TRepRemainder::RemSide(Deb, Cre); }
  int RemSideRev() const { return TRepRemainder::RemSideRev(Deb, Cre); }

  // The amount column of that name (acc_Deb, acc_RemCre, ...); 0 for any
  // other name, the side columns included.
  Currency AccFieldValue(const QString& fieldName) const;
  Currency DetFieldValue(const QString& fieldName) const;
};

class TRep8Amnt {
 public:
  // Groups 1, 2 and 4; groups 3 and 5 are sums made on every read.
  Currency Deb1, Cre1, Deb2, Cre2, Deb4, Cre4;

  void Clear() { Deb1 = Cre1 = Deb2 = Cre2 = Deb4 = Cre4 = Currency(); }
  void Add(Currency deb1, Currency cre1, Currency deb2, Currency cre2, Currency deb4, Currency cre4) {
    Deb1 += deb1;
    Cre1 += cre1;
    Deb2 += deb2;
    Cre2 += cre2;
    Deb4 += deb4;
    Cre4 += cre4;
  }
  Currency Deb3() const { return Deb1 + Deb2; }
  Currency Cre3() const { return Cre1 + Cre2; }
  Currency Deb5() const { return Deb3() + Deb4; }
  Currency Cre5() const { return Cre3() + Cre4; }

  // The turnover pair of group 1 to 5.
  Currency Deb(int group) const;
  Currency Cre(int group) const;

  Currency Rem1() const { return Rem(1); }
  Currency Rem2() const { return Rem(2); }
  Currency Rem3() const { return Rem(3); }
  Currency Rem4() const { return Rem(4); }
  Currency Rem5() const { return Rem(5); }
  Currency RemDeb1() const { return RemDeb(1); }
  Currency RemDeb2() const { return RemDeb(2); }
  Currency RemDeb3() const { return RemDeb(3); }
  Currency RemDeb4() const { return RemDeb(4); }
  Currency RemDeb5() const { return RemDeb(5); }
  Currency RemCre1() const { return RemCre(1); }
  Currency RemCre2() const { return RemCre(2); }
  Currency RemCre3() const { return RemCre(3); }
  Currency RemCre4() const { return RemCre(4); }
  Currency RemCre5() const { return RemCre(5); }
  Currency SignedRemDeb1() const { return SignedRemDeb(1); }
  Currency SignedRemDeb2() const { return SignedRemDeb(2); }
  Currency SignedRemDeb3() const { return SignedRemDeb(3); }
  Currency SignedRemDeb4() const { return SignedRemDeb(4); }
  Currency SignedRemDeb5() const { return SignedRemDeb(5); }
  Currency SignedRemCre1() const { return SignedRemCre(1); }
  Currency SignedRemCre2() const { return SignedRemCre(2); }
  Currency SignedRemCre3() const { return SignedRemCre(3); }
  Currency SignedRemCre4() const { return SignedRemCre(4); }
  Currency SignedRemCre5() const { return SignedRemCre(5); }
  int RemSide1() const { return RemSide(1); }
  int RemSide2() const { return RemSide(2); }
  int RemSide3() const { return RemSide(3); }
  int RemSide4() const { return RemSide(4); }
  int RemSide5() const { return RemSide(5); }
  int RemSideRev1() const { return RemSideRev(1); }
  int RemSideRev2() const { return RemSideRev(2); }
  int RemSideRev3() const { return RemSideRev(3); }
  int RemSideRev4() const { return RemSideRev(4); }
  int RemSideRev5() const { return RemSideRev(5); }

  Currency Rem(int group) const { return TRepRemainder::Rem(Deb(group), Cre(group)); }
  Currency RemDeb(int group) const { return TRepRemainder::RemDeb(Deb(group), Cre(group)); }
  Currency RemCre(int group) const { return TRepRemainder::RemCre(Deb(group), Cre(group)); }
  Currency SignedRemDeb(int group) const { return TRepRemainder::SignedRemDeb(Deb(group), Cre(group)); }
  Currency SignedRemCre(int group) const { return TRepRemainder::SignedRemCre(Deb(group), Cre(group)); }
  int RemSide(int group) const { return TRepRemainder::RemSide(Deb(group), Cre(group)); }
  int RemSideRev(int group) const { return TRepRemainder::RemSideRev(Deb(group), Cre(group)); }

  // Any of the 35 amount columns acc_<stem><group>; 0 for any other name.
  Currency AccFieldValue(const QString& fieldName) const;
  Currency DetFieldValue(const QString& fieldName) const;
  // acc_RemKindDebCre1..5: the group's RemSideRev coding into value and
  // true; any other name false with value untouched.
  bool AccKindFieldValue(const QString& fieldName, int& value) const;
  bool DetKindFieldValue(const QString& fieldName, int& value) const;
};

// The eleven columns of one debit/credit pair, in the order the
// calculators keep their fields: prefix (acc_, det_) + stem (+ group).
inline constexpr const char* RepAmntStems[11] = {
    "Deb",           "Cre",     "RemDeb",     "RemCre",         "Rem",           "RemKindDebCre",
    "RemKindCreDeb", "RemKind", "RemKindAbr", "RemDebPositive", "RemCrePositive"};
enum TRepAmntStem : int {
  rsDeb,
  rsCre,
  rsRemDeb,
  rsRemCre,
  rsRem,
  rsKindDebCre,
  rsKindCreDeb,
  rsKind,
  rsKindAbr,
  rsDebPos,
  rsCrePos
};
// Binds the pair's fields of `ds` (absent ones null); with requireTurnover
// the Deb and Cre fields must exist (the dataset's field-not-found error).
void BindRepAmntFields(TField* f[11], TDataSet* ds, const QString& prefix, const QString& suffix, bool requireTurnover);
// Writes the pair's columns that are bound: amounts, remainders, sides; the
// RemKind columns are null when the pair is balanced.
void WriteRepAmntFields(TField* const f[11], Currency deb, Currency cre);

// The detail numbers (1 to 5) of a mask (bit n-1 for number n), rising,
// joined by " - "; empty for none.
QString DetNumsToText(int mask);

// Caption of a code range: empty for the report kinds without one (0, 4,
// 5, 6, 10, 11), else "از %s تا %s" with "ابتدا" / "انتها" for a missing end.
QString BalRangeText(int reportKind, const QString& firstCode, const QString& lastCode);

// The condition over the detail levels (bit n-1 of levelMask for level n,
// skipLevel left out) that a report of one detail puts on its lines.
// By code it is written for the dialect: each level's
// "(dN.det_Code like :det_Code || '%' escape '\')", joined by " or ", and
// the caller binds det_Code to DetCodeLikePrefix(code); by key it is
// ":det_Key in (-1, tr_DetNKey, ...)".
QString BuildDetLevelsCondition(const DbDialect& dialect, bool byCode, int levelMask, int skipLevel);
// A detail code as the det_Code parameter of that condition: the LIKE
// wildcards and the escape character stand for themselves.
QString DetCodeLikePrefix(const QString& code);

// Caption of a level choice: 0 operational, 1 all levels, else the level.
QString LevelScopeText(int scopeKind, int level, bool orOperational);
// Captions of the department scope of account and detail reports, given
// the department's name (unused for all departments).
QString AccDeptScopeText(bool allDepts, const QString& deptName, bool hideDeptFree);
QString DetDeptScopeText(bool allDepts, const QString& deptName, bool hideDeptFree);
