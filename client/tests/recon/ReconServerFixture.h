// What the reconciliation's server tests share: a number read from the
// database, a stored row as a doctored delta's old values, and the
// caller's levels of accounting and of receipts and payments, changed
// where the sessions see them.
#pragma once

#include "client/tests/AccAppServerFixture.h"
#include "client/tests/DefinitionApply.h"

#include <QStringList>

class ReconServerTest : public AccAppServerTest {
 protected:
  int number(const QString& sql, const QVector<DbValue>& params = {}) { return conn->scalar(sql, params).toInt(); }
  // The row of the table whose key (the first column) is `key`, each
  // column read as its type; empty when there is none.
  std::vector<QVariant> storedRow(const char* table, int key, const std::vector<TApplyColumn>& columns) {
    QStringList names;
    for (const TApplyColumn& c : columns)
      names << QString::fromLatin1(c.Name);
    auto cur = conn->query(QStringLiteral("select %1 from %2 where %3 = ?")
                               .arg(names.join(QStringLiteral(", ")), QLatin1String(table), names.front()),
                           {DbValue(key)});
    std::vector<QVariant> v;
    if (cur->next())
      for (size_t i = 0; i < columns.size(); ++i) {
        const DbValue x = cur->value(int(i));
        const TFieldType t = columns[i].Type;
        v.push_back(x.isNull()                    ? QVariant()
                    : t == TFieldType::ftDateTime ? QVariant(double(x.toDateTime()))
                    : t == TFieldType::ftCurrency ? QVariant::fromValue(x.toCurrency())
                    : t == TFieldType::ftString   ? QVariant(x.toString())
                    : t == TFieldType::ftBoolean  ? QVariant(x.toBool())
                                                  : QVariant(x.toInt()));
      }
    return v;
  }
  void setLevels(int accounting, int receipts) {
    conn->execute(QStringLiteral("update _Users set u_SWCtrl0 = ?, u_SWCtrl1 = ?"),
                  {DbValue(accounting), DbValue(receipts)});
    conn->execute(QStringLiteral("update _UsersVersion set uv_Value = uv_Value + 1"));
    app->RefreshUserInf();
  }
};
