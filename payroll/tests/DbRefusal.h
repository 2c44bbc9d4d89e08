// What a statement the database refuses says: the raw error (its message
// and the constraint it names) and the user's text the error tables give
// it; both empty when the statement passed.
#pragma once

#include "core/AccSrvErrorsU.h"
#include "platform/db/DbConnection.h"
#include "platform/db/DbError.h"

struct TDbRefusal {
  QString raw, text;
};

inline TDbRefusal DbRefusal(DbConnection& conn, const QString& sql, const QVector<DbValue>& params = {}) {
  try {
    conn.execute(sql, params);
  } catch (const EDbError& e) {
    QString text = e.Message;
    if (!TranslateAccSrvError(text))
      text.clear();
    return {e.Message + QLatin1Char(' ') + e.Constraint, text};
  }
  return {};
}
