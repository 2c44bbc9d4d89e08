#include "accounting/vouchers/ArtsBatchSelection.h"

#include "accounting/vouchers/ArtsBatchModifier.h"
#include "client/NameSearch.h"
#include "client/VQParams.h"
#include "platform/db/DbDialect.h"

#include <QStringList>

namespace {

// Both backends (and the definitions' SQL) quote alike.
QString literal(const QString& text) { return DbDialect::forBackend(DbBackend::SQLite).quote(text); }

QString like(const QString& column, const QString& pattern) {
  return QStringLiteral("%1 like %2 escape '!'").arg(column, literal(pattern));
}

void addAnd(QString& where, const QString& cond) { TOrvaVQParams::AddAndCondition(where, cond); }

}  // namespace

QString ArtsBatchSelection(const TArtsBatchChoice& c, const TArtsBatchConds& parts) {
  const bool accToDet = c.Op == abmAccToDet, detToAcc = c.Op == abmDetToAcc;
  QString joins = QStringLiteral("inner join _Arts on tr_ArtKey = art_Key ");
  if (!c.AccPattern.isEmpty() || accToDet)
    joins += QStringLiteral("inner join _Accs ac on (tr_AccKey = ac.acc_Key) ");
  const bool patternLevels = !c.DetPattern.isEmpty() || detToAcc;
  for (int level = 1; level <= 5; ++level) {
    const int bit = 1 << (level - 1);
    if ((patternLevels && (c.PatternLevels & bit)) || (parts.ConditionDetLevels & bit))
      joins += QStringLiteral("left outer join _Dets d%1 on d%1.det_Key = tr_Det%1Key ").arg(level);
  }
  joins += parts.ConditionJoins;
  QString where;
  addAnd(where, parts.Conditions);
  addAnd(where, parts.RangeCondition);
  if (!c.AccPattern.isEmpty())
    addAnd(where, like(QStringLiteral("ac.acc_Code"), CodePatternToLike(c.AccPattern)));
  if (!c.DetPattern.isEmpty()) {
    QStringList any;
    for (int level = 1; level <= 5; ++level)
      if (c.PatternLevels & (1 << (level - 1)))
        any << QStringLiteral("(%1)").arg(like(QStringLiteral("d%1.det_Code").arg(level), CodePatternToLike(c.DetPattern)));
    addAnd(where, any.join(QStringLiteral(" or ")));
  }
  addAnd(where, parts.ProtectionCondition);
  // Partial lines of a totalled line are never touched.
  addAnd(where, QStringLiteral("tr_ParentKey is null"));
  if (c.NullOnly && (c.Op == abmFixedDet || c.Op == abmCopyDet || accToDet))
    addAnd(where, QStringLiteral("tr_Det%1Key is null").arg(c.TargetLevel));
  if (accToDet) {
    // Each line whose account starts with the account prefix gets the
    // detail whose code is the detail prefix and the rest of that code.
    joins += QStringLiteral("inner join _Dets D on D.det_Code = %1 + SUBSTRING(ac.acc_Code, %2, 255) ")
                 .arg(literal(c.DetPrefix))
                 .arg(c.AccPrefix.size() + 1);
    addAnd(where, like(QStringLiteral("ac.acc_Code"), EscapeLikeText(c.AccPrefix) + QLatin1Char('%')));
  }
  if (detToAcc) {
    // And back: the account whose code is the account prefix and the rest
    // of a detail code that starts with the detail prefix.
    QStringList on, any;
    for (int level = 1; level <= 5; ++level) {
      if (!(c.PatternLevels & (1 << (level - 1))))
        continue;
      on << QStringLiteral("(A.acc_Code = %1 + SUBSTRING(d%2.det_Code, %3, 255)) ")
                .arg(literal(c.AccPrefix))
                .arg(level)
                .arg(c.DetPrefix.size() + 1);
      any << QStringLiteral("(%1) ").arg(like(QStringLiteral("d%1.det_Code").arg(level), EscapeLikeText(c.DetPrefix) + QLatin1Char('%')));
    }
    joins += QStringLiteral("inner loop join _Accs A on ") + on.join(QStringLiteral("or "));
    addAnd(where, any.join(QStringLiteral("or ")).trimmed());
  }
  return QStringLiteral("from _Transes ") + joins + (where.isEmpty() ? QString() : QStringLiteral("where ") + where);
}
