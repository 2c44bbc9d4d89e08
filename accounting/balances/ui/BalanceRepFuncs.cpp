/*
 * Turns the choices of a balance report into the WHERE text, requested fields, client index and
 * header captions it needs. The report kind ties these together: the same number has to be passed
 * to each step, since the index of a kind can rest on a field requested only for that kind.
 * Conditions are gathered one at a time with "and", and captions line by line with the empty ones
 * left out. Accounts and details follow the same pattern under different column prefixes, but
 * their tree-control numbers differ. Nothing is kept between calls; the only lasting changes are
 * to the report and definition passed in.
 */
#include "accounting/balances/ui/BalanceRepFuncs.h"

#include "accounting/accounts/ui/RepFuncs.h"
#include "client/SysInf.h"
#include "client/ui/AccCltApp.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "ui/framework/FilterDef.h"
#include "ui/framework/SortDef.h"
#include "ui/framework/VivURParams.h"

namespace {

void brfAddAnd(QString& where, const QString& cond) { TOrvaVQParams::AddAndCondition(where, cond); }

// "column op 'code'", the code quoted.
QString codeCond(const char* column, const char* op, const QString& code) {
  // All three parts go into one arg call, so a typed code containing "%1" is not replaced by a
  // later part.
  return QStringLiteral("%1 %2 %3").arg(QLatin1String(column), QLatin1String(op), TVivURParams::SqlText(code));
}

// The name contains the text: its LIKE wildcards and the escape match only
// themselves.
QString nameContains(const char* column, const QString& text) {
  return TVivURParams::SqlLikeContains(QLatin1String(column), text);
}

// The level of kind 2 (and of kind 0 at the general level): with the
// earlier leaves, also the operational codes above it.
QString levelCond(const char* prefix, int level, bool earlierLeaves) {
  // For level 3 with earlier leaves, an account at level 2 without children is kept too; otherwise
  // its amounts would be missing from the report. The result is an "or" with no outer brackets, so
  // callers hand it to brfAddAnd as one whole condition.
  const QString p = QLatin1String(prefix);
  if (earlierLeaves)
    return QStringLiteral("(%1Level = %2) or ((%1Level < %2) and (%1ChildrenDigitCount = 0))").arg(p).arg(level);
  return QStringLiteral("%1Level = %2").arg(p).arg(level);
}

QString leafCond(const char* prefix) { return QLatin1String(prefix) + QStringLiteral("ChildrenDigitCount = 0"); }

// SQL equality does not match null, so the top rows, which have no parent, need "is null". Without
// rootWhenNone, -1 is compared like any other key.
QString parentCond(const char* prefix, int parentKey, bool rootWhenNone) {
  if (rootWhenNone && parentKey == -1)
    return QLatin1String(prefix) + QStringLiteral("ParentKey is null");
  return QStringLiteral("%1ParentKey = %2").arg(QLatin1String(prefix)).arg(parentKey);
}

// Both ends are inclusive and an empty end is open. Codes compare as text: from 11 to 12 keeps 11,
// 1105 and 12, but not 1201, which sorts after 12.
void addCodeRange(QString& where, const char* column, const QString& from, const QString& to) {
  if (!from.isEmpty())
    brfAddAnd(where, codeCond(column, ">=", from));
  if (!to.isEmpty())
    brfAddAnd(where, codeCond(column, "<=", to));
}

// The free report's tail: the name search and the code pattern (SQL form,
// its wildcards meant; the rest of it quoted).
void addSearch(QString& where, const char* prefix, const QString& nameSearch, const QString& codePattern) {
  const QByteArray p(prefix);
  // The joined column name is a temporary that lives until the whole statement ends, so its
  // pointer stays valid during the nameContains call.
  if (!nameSearch.isEmpty())
    brfAddAnd(where, nameContains(QByteArray(p + "Name").constData(), nameSearch));
  if (!codePattern.isEmpty())
    brfAddAnd(where, QLatin1String(prefix) + QStringLiteral("Code like ") + TVivURParams::SqlText(codePattern));
}

QString condsWhere(TFilterDef* conds, TDataSetDef* def) { return conds ? conds->AsWhereStr(def, false) : QString(); }
QString condsCaption(TFilterDef* conds) { return conds ? conds->AsCaptionStr() : QString(); }

// Lines joined by a carriage return, each only when it has content.
class Lines {
 public:
  // The separator goes in only before a second or later line, so the text has no leading, trailing
  // or doubled carriage returns.
  void add(const QString& line) {
    if (line.isEmpty())
      return;
    if (!text_.isEmpty())
      text_ += QLatin1Char('\r');
    text_ += line;
  }
  // "caption: %s" with the value, when the value is not empty.
  void add(const char* format, const QString& value) {
    // The value replaces "%s" directly rather than through arg, so typed text such as "%1" shows
    // up unchanged.
    if (!value.isEmpty())
      add(u(format).replace(QLatin1String("%s"), value));
  }
  QString text() const { return text_; }

 private:
  QString text_;
};

// The show-mode line, then one line per condition set that has a caption.
QString condLines(int showMode, const char* showText, std::initializer_list<std::pair<const char*, TFilterDef*>> sets) {
  Lines l;
  // Only mode 0 limits the report to rows with a remainder, so the other modes print no such line.
  if (showMode == 0)
    l.add(u(showText));
  for (const auto& [format, conds] : sets)
    l.add(format, condsCaption(conds));
  return l.text();
}

// The leading space belongs to the suffix, so callers can append it directly and get no stray
// space when it is empty.
QString earlierSuffix(bool earlier) { return earlier ? QStringLiteral(" ") + u("(يا عملياتي سطوح قبل)") : QString(); }

// Zero counts as a given level; only a negative value falls back to the system setting.
int mainLevelOf(int given) { return given >= 0 ? given : TVivURParams::App().SysInf().AccMainLevel; }
int rootDigitsOf(int given) { return given >= 0 ? given : TVivURParams::App().SysInf().DetRootDigitCount; }

// Pads but does not cut: 5 to three digits is 005, while 123 to two digits stays 123.
QString padded(int n, int digits) { return QStringLiteral("%1").arg(n, digits, 10, QLatin1Char('0')); }

}  // namespace

QString CodePatternCaption(const QString& sqlPattern) {
  QString s = sqlPattern;
  return s.replace(QLatin1Char('%'), QLatin1Char('*')).replace(QLatin1Char('_'), QLatin1Char('?'));
}

// ---- accounts ----

QString BuildBalanceWhere(int kind, const QString& startCode, const QString& endCode, int level, bool earlierLeaves,
                          int treeControl, int parentKey, int setKey, const QString& nameSearch,
                          const QString& codePattern, TFilterDef* accConds, TDataSetDef* def, int mainLevel) {
  // Each kind reads only its own parameters and ignores the rest; a code range passed with kind 4,
  // for example, has no effect.
  QString where;
  switch (kind) {
    // Earlier leaves are taken here whatever the caller passed, so an operational account above
    // the general level is still reported.
    case 0:
    case 10: brfAddAnd(where, levelCond("acc_", mainLevelOf(mainLevel), true)); break;
    case 1:
      brfAddAnd(where, leafCond("acc_"));
      addCodeRange(where, "acc_Code", startCode, endCode);
      break;
    case 2:
      brfAddAnd(where, levelCond("acc_", level, earlierLeaves));
      addCodeRange(where, "acc_Code", startCode, endCode);
      break;
    // The free report joins all its limits with "and". A tree control outside 0 to 2 adds no level
    // limit: with control 3, range 11 to 12 and no other conditions, accounts of every level in
    // that range qualify.
    case 3:
      brfAddAnd(where, condsWhere(accConds, def));
      switch (treeControl) {
        case 0: brfAddAnd(where, leafCond("acc_")); break;
        case 1: brfAddAnd(where, levelCond("acc_", mainLevelOf(mainLevel), true)); break;
        case 2: brfAddAnd(where, levelCond("acc_", level, earlierLeaves)); break;
      }
      addCodeRange(where, "acc_Code", startCode, endCode);
      addSearch(where, "acc_", nameSearch, codePattern);
      break;
    case 4: brfAddAnd(where, QStringLiteral("asl_SetKey = %1").arg(setKey)); break;
    // Kinds 6 and 11 differ only for parent -1: here it selects the top accounts, there it is
    // compared as a key.
    case 6: brfAddAnd(where, parentCond("acc_", parentKey, true)); break;
    case 11: brfAddAnd(where, parentCond("acc_", parentKey, false)); break;
    // Raised instead of returning an empty text, which would put no limit on the accounts. Kinds
    // 5, 7, 8 and 9 have titles below but end here.
    default: throw Exception(QString::fromLatin1(SUnsupported4ColRep));
  }
  return where;
}

void UseBalanceFields(TDynamicCDS* report, const TSortDef* sort, int kind) {
  TDataSetDef* def = report->GetDataSetDef();
  UseSortFields(def, sort);
  if (kind == 4)
    def->UseFieldByName(QStringLiteral("asl_Order"), true);
  // The fixed index of kind 10 in SetBalanceSortIndex is built on this field, so it must be
  // requested even when the sort does not use it.
  if (kind == 10)
    def->UseFieldByName(QStringLiteral("oa_IsCre"), true);
  if (kind == 3)
    for (const char* f : {"acc_TransCtrl", "acc_MaxDebRemain", "acc_MaxCreRemain"})
      def->UseFieldByName(QString::fromLatin1(f), true);
  // Comes after the last request, so that the mark covers every field added above.
  report->MarkXMLStale();
}

void SetBalanceSortIndex(TClientDataSet* report, TDataSetDef* def, const TSortDef* sort, int kind) {
  if (kind == 10) {
    // The summary voucher keeps each account's debit line before its
    // credit line, whatever the sort.
    DropRepSortIndex(report);
    // Within each acc_HasRemain group the debit lines come first and the credit lines after them,
    // both in code order, because oa_IsCre stands before acc_Code. The old index is dropped first
    // because the same name is used again.
    const QString fields = QStringLiteral("acc_HasRemain;oa_IsCre;acc_Code");
    report->AddIndex(QString::fromLatin1(RepIndexName), fields, ixCaseInsensitive, QString(), fields);
    report->SetIndexName(QString::fromLatin1(RepIndexName));
    return;
  }
  // The last column sets the order when no sort is chosen. Keep it in step with
  // BalanceSortCaption, which names this default to the reader.
  const char* tail = kind == 5 ? "acsl_Order" : kind == 4 ? "asl_Order" : "acc_Code";
  SetRepSortIndex(report, def, sort, QStringLiteral("acc_HasRemain"), QString::fromLatin1(tail));
}

QString BalanceReportTitle(int kind, int level, bool earlierLeaves, const QString& setName, const QString& parentName,
                           const QString& parentCode, int twoLevelStart, int threeLevelStart, int firstLevel,
                           int secondLevel) {
  // A kind with no title gives an empty text here, where BuildBalanceWhere would throw.
  switch (kind) {
    case 0: return u("تراز حسابهاي كل");
    case 1: return u("تراز حسابهاي عملياتي (سطح آخر)");
    case 2: return u("تراز حسابهاي سطح %1").arg(level) + earlierSuffix(earlierLeaves);
    case 3: return u("گزارش دلخواه (آماري - تلفيقي) حسابها");
    case 4: return u("گزارش حسابهاي مجموعه \"%1\"").arg(setName);
    case 5: return u("گزارش سرجمع از مجموعه الگوي \"%1\"").arg(setName);
    case 7: return u("تراز طبقه بندي شده از سطوح %1 و %2 حسابها").arg(twoLevelStart).arg(twoLevelStart + 1);
    case 8:
      // Kinds 7 and 8 name consecutive levels from their start, so a start of 2 reads 2 and 3, or
      // 2, 3 and 4. Kind 9 takes two independent levels.
      return u("تراز طبقه بندي شده از سطوح %1 و %2 و %3 حسابها")
          .arg(threeLevelStart)
          .arg(threeLevelStart + 1)
          .arg(threeLevelStart + 2);
    case 9: return u("تراز طبقه بندي شده از سطوح %1 و %2 حسابها").arg(firstLevel).arg(secondLevel);
    case 10: return u("سند خلاصه عمليات");
    case 6:
    case 11:
      // The parent's code decides, not its name: without a code the report is titled as the top
      // level.
      if (!parentCode.isEmpty())
        return u("تراز حسابهاي زيرگروه %1 %2").arg(parentCode, parentName);
      return u("تراز حسابهاي سرگروه اصلي (سطح اول)");
  }
  return QString();
}

QString BalanceSortCaption(TDataSetDef* def, int kind, const TSortDef* sort) {
  const QString caption = sort->AsCaptionStr(def);
  if (!caption.isEmpty())
    return caption;
  if (kind == 4 || kind == 5)
    return u("رديف سطرهاي مجموعه در زمان تعريف");
  return kind == 10 ? QString() : u("كد حساب");
}

QString BalanceAccCondCaption(int kind, int treeControl, int showMode, int level, bool earlierLeaves,
                              const QString& nameSearch, const QString& codePattern, TFilterDef* accConds,
                              TFilterDef* amountConds) {
  Lines l;
  if (showMode == 0)
    l.add(u("(فقط حسابهاي داراي مانده)"));
  if (kind == 6)
    l.add("شرايط عمليات مالي: %s", condsCaption(amountConds));
  // Beyond the remainder line, only kinds 6 and 3 describe conditions, and kind 3 alone goes on to
  // the tree, search and pattern lines.
  if (kind != 3)
    return l.text();
  // The numbers must mean the same as in BuildBalanceWhere, or the header would describe rows the
  // report does not hold. A value outside 0 to 2 adds no line, as it adds no condition there.
  switch (treeControl) {
    case 0: l.add(u("شامل حسابهاي عملياتي (سطح آخر)")); break;
    case 1: l.add(u("شامل حسابهاي كل")); break;
    case 2: l.add(u("شامل حسابهاي سطح %1").arg(level) + earlierSuffix(earlierLeaves)); break;
  }
  l.add("عبارت جستجو در نام: %s", nameSearch);
  l.add("الگوي كد حساب: %s", CodePatternCaption(codePattern));
  l.add("شرايط حسابها: %s", condsCaption(accConds));
  l.add("شرايط عمليات مالي: %s", condsCaption(amountConds));
  return l.text();
}

QString MDBalanceFilterCaptions(int showMode, TFilterDef* masterAccConds, TFilterDef* detailAccConds,
                                TFilterDef* masterConds, TFilterDef* detailConds) {
  return condLines(showMode, "(فقط حسابهاي داراي مانده)",
                   {{"شرايط حسابهاي سرگروه: %s", masterAccConds},
                    {"شرايط حسابهاي جزيي: %s", detailAccConds},
                    {"شرايط عمليات مالي حسابهاي سرگروه: %s", masterConds},
                    {"شرايط عمليات مالي حسابهاي جزيي: %s", detailConds}});
}

QString BalanceFilterCaptions(int showMode, TFilterDef* topAccConds, TFilterDef* middleAccConds,
                              TFilterDef* bottomAccConds, TFilterDef* topConds, TFilterDef* middleConds,
                              TFilterDef* bottomConds) {
  // The order of this list is the printed order: account conditions from top to bottom, then
  // amount conditions in the same order.
  return condLines(showMode, "(فقط حسابهاي داراي مانده)",
                   {{"شرايط حسابهاي سرگروه اصلي: %s", topAccConds},
                    {"شرايط حسابهاي سرگروه فرعي: %s", middleAccConds},
                    {"شرايط حسابهاي جزيي: %s", bottomAccConds},
                    {"شرايط عمليات مالي حسابهاي سرگروه اصلي: %s", topConds},
                    {"شرايط عمليات مالي حسابهاي سرگروه فرعي: %s", middleConds},
                    {"شرايط عمليات مالي حسابهاي جزيي: %s", bottomConds}});
}

// ---- details ----

QString BuildDetBalanceWhere(int kind, const QString& codeFrom, const QString& codeTo, int level, bool earlierLevels,
                             int treeControl, int parentKey, int setKey, int rootGroup, const QString& nameSearch,
                             const QString& codePattern, TFilterDef* detConds, TDataSetDef* def, int rootDigits) {
  auto addRange = [&](QString& where) {
    addCodeRange(where, "det_Code", codeFrom, codeTo);
    if (rootGroup < 0)
      return;
    // The group is written to full width because codes compare as text. With two digits, group 5
    // becomes at least 05 and below 06.
    const int digits = rootDigitsOf(rootDigits);
    brfAddAnd(where, codeCond("det_Code", ">=", padded(rootGroup, digits)));
    // Group 99 of two digits has no upper bound: 100 needs three digits and sorts before 99 as
    // text, so using it would leave the range empty.
    if (QString::number(rootGroup + 1).size() <= digits)
      brfAddAnd(where, codeCond("det_Code", "<", padded(rootGroup + 1, digits)));
  };
  QString where;
  switch (kind) {
    case 1:
      brfAddAnd(where, leafCond("det_"));
      addRange(where);
      break;
    case 2:
      brfAddAnd(where, levelCond("det_", level, earlierLevels));
      addRange(where);
      break;
    case 3:
      brfAddAnd(where, condsWhere(detConds, def));
      // The numbering differs from the accounts: 1 is the chosen level here, while there 1 is the
      // general level and 2 the chosen one. Other values set no level limit.
      if (treeControl == 0)
        brfAddAnd(where, leafCond("det_"));
      else if (treeControl == 1)
        brfAddAnd(where, levelCond("det_", level, earlierLevels));
      addRange(where);
      addSearch(where, "det_", nameSearch, codePattern);
      break;
    case 4: brfAddAnd(where, QStringLiteral("dsl_SetKey = %1").arg(setKey)); break;
    case 6: brfAddAnd(where, parentCond("det_", parentKey, true)); break;
    case 11: brfAddAnd(where, parentCond("det_", parentKey, false)); break;
    default: throw Exception(QString::fromLatin1(SUnsupported4ColDRep));
  }
  return where;
}

void UseDetBalanceFields(TDynamicCDS* report, const TSortDef* sort, int kind) {
  TDataSetDef* def = report->GetDataSetDef();
  UseSortFields(def, sort);
  // The set's row order is requested even when the chosen sort does not name it.
  if (kind == 4)
    def->UseFieldByName(QStringLiteral("dsl_Order"), true);
  if (kind == 3)
    for (const char* f : {"det_TransCtrl", "det_MaxDebRemain", "det_MaxCreRemain"})
      def->UseFieldByName(QString::fromLatin1(f), true);
  report->MarkXMLStale();
}

QString DetBalanceReportTitle(int kind, int level, bool earlierLevels, const QString& setName,
                              const QString& parentName, const QString& parentCode, int levelA, int levelB) {
  switch (kind) {
    case 1: return u("تراز تفصيليهاي عملياتي (سطح آخر)");
    case 2: return u("تراز تفصيليهاي سطح %1").arg(level) + earlierSuffix(earlierLevels);
    case 3: return u("گزارش دلخواه (آماري - تلفيقي) تفصيليها");
    case 4: return u("گزارش تفصيليهاي مجموعه") + QStringLiteral(" \"%1\"").arg(setName);
    case 5: return u("گزارش سرجمع از مجموعه الگوي كد تفصيلي") + QStringLiteral(" \"%1\"").arg(setName);
    case 6:
    case 11:
      if (!parentCode.isEmpty())
        return u("تراز تفصيليهاي زيرگروه %1 %2").arg(parentCode, parentName);
      return u("تراز تفصيليهاي سرگروه اصلي (سطح اول)");
    // Kinds 7 and 8 count up from levelA, so 1 gives levels 1, 2 and 3 in kind 8; levelB is read
    // only by kind 9.
    case 7: return u("تراز طبقه بندي شده از سطوح %1 و %2 تفصيليها").arg(levelA).arg(levelA + 1);
    case 8: return u("تراز طبقه بندي شده از سطوح %1 و %2 و %3 تفصيليها").arg(levelA).arg(levelA + 1).arg(levelA + 2);
    case 9: return u("تراز طبقه بندي شده از سطوح %1 و %2 تفصيليها").arg(levelA).arg(levelB);
  }
  return QString();
}

QString DetBalanceFilterCaption(int kind, int treeControl, int showMode, int level, bool earlierLevels,
                                const QString& nameSearch, const QString& codePattern, TFilterDef* detConds,
                                TFilterDef* amountConds) {
  Lines l;
  if (showMode == 0)
    l.add(u("(فقط تفصيليهاي داراي مانده)"));
  if (kind == 6)
    l.add("شرايط عمليات مالي: %s", condsCaption(amountConds));
  if (kind != 3)
    return l.text();
  // Follows the detail numbering of BuildDetBalanceWhere, so control 2 prints nothing here
  // although it has a line for accounts.
  if (treeControl == 0)
    l.add(u("شامل تفصيليهاي عملياتي (سطح آخر)"));
  else if (treeControl == 1)
    l.add(u("شامل تفصيليهاي سطح %1").arg(level) + earlierSuffix(earlierLevels));
  l.add("عبارت جستجو در نام: %s", nameSearch);
  // The pattern is held in SQL form, so it is turned back to what the user typed: 11%_ prints as
  // 11*?.
  l.add("الگوي كد تفصيلي: %s", CodePatternCaption(codePattern));
  l.add("شرايط تفصيليها: %s", condsCaption(detConds));
  l.add("شرايط عمليات مالي: %s", condsCaption(amountConds));
  return l.text();
}

QString DetBalanceMDFilterCaptions(int showMode, TFilterDef* masterDetConds, TFilterDef* detailDetConds,
                                   TFilterDef* masterConds, TFilterDef* detailConds) {
  return condLines(showMode, "(فقط تفصيليهاي داراي مانده)",
                   {{"شرايط تفصيليهاي سرگروه: %s", masterDetConds},
                    {"شرايط تفصيليهاي جزيي: %s", detailDetConds},
                    {"شرايط عمليات مالي تفصيليهاي سرگروه: %s", masterConds},
                    {"شرايط عمليات مالي تفصيليهاي جزيي: %s", detailConds}});
}

QString DetBalanceMDDFilterCaptions(int showMode, TFilterDef* topDetConds, TFilterDef* middleDetConds,
                                    TFilterDef* bottomDetConds, TFilterDef* topConds, TFilterDef* middleConds,
                                    TFilterDef* bottomConds) {
  return condLines(showMode, "(فقط تفصيليهاي داراي مانده)",
                   {{"شرايط تفصيليهاي سرگروه اصلي: %s", topDetConds},
                    {"شرايط تفصيليهاي سرگروه فرعي: %s", middleDetConds},
                    {"شرايط تفصيليهاي جزيي: %s", bottomDetConds},
                    {"شرايط عمليات مالي تفصيليهاي سرگروه اصلي: %s", topConds},
                    {"شرايط عمليات مالي تفصيليهاي سرگروه فرعي: %s", middleConds},
                    {"شرايط عمليات مالي تفصيليهاي جزيي: %s", bottomConds}});
}

QString DetClassCaption(int rootGroup, const QString& name, int rootDigits) {
  if (rootGroup < 0)
    return u("تمام طبقات تفصيلي");
  // The group is padded as in the detail codes, so 7 with two digits shows as 07. The
  // right-to-left mark keeps the space and name after the digits in reading order.
  return padded(rootGroup, rootDigitsOf(rootDigits)) + QChar(0x200F) + QLatin1Char(' ') + name;
}
