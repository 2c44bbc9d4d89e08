#include "accounting/ledgers/ui/SetMemberJoin.h"

#include "core/DataSetDef.h"

#include <QStringList>

namespace {

// Above every character a code can hold, in the order of code points (the
// order of the binary and C collations the code index is kept in).
const QString& highestChar() {
  static const QString c = QString::fromUcs4(U"\U0010FFFF", 1);
  return c;
}

}  // namespace

QString SetMemberCodeJoin(const QString& code, const QString& member) {
  return QStringLiteral("(%1 >= %2 and %1 < %2 + '%3' and left(%1, len(%2)) = %2)").arg(code, member, highestChar());
}

QString DetSetMemberJoin(int levels, const QString& member) {
  QStringList any;
  for (int n = 1; n <= 5; ++n)
    if (levels & (1 << (n - 1)))
      any << SetMemberCodeJoin(QStringLiteral("d%1.det_Code").arg(n), member);
  return any.isEmpty() ? QStringLiteral("1 = 0") : QLatin1Char('(') + any.join(QStringLiteral(" or ")) + QLatin1Char(')');
}

void SetJoinExpression(TDataSetDef* def, const QString& table, const QString& expression) {
  if (TDSDJoinTable* j = def ? def->FindJoinTable(table) : nullptr)
    j->JoinExp = expression;
}
