// The server's reader of payroll value streams: the typed children of a
// record element (_CURRs, _DBLs, _INTs, _DTs, _STRs, _NULLs) as the writes
// of value columns of one field group. Every attribute must name the value
// column of an existing field of the group whose data type its child
// carries; its text must be the typed form of WValueText (texts at most the
// field's length). Anything else refuses the whole record, so no attribute
// name or value ever reaches SQL text: the columns are named anew from the
// field's number and the values bind as parameters.
#pragma once

#include "platform/db/DbValue.h"

#include <QString>
#include <QVector>

class TDOMNode;
class TWFieldMngr;

struct TWValueWrite {
  QString Column;
  DbValue Value;
};

// groups: 1 personnel, 2 monthly variables, 3 main salary records, 7 events
// (of transKindKey), 8 back-pay records, 9 back-pay worksheet rows; the
// manager is the one of the group's definitions. Raises on a refusal.
QVector<TWValueWrite> ReadWValueStream(const TDOMNode& record, int group, const TWFieldMngr& mngr,
                                       int transKindKey = 0);

// "update <table> set <columns> = ?... where <keyColumn> = ?" of the writes
// (nothing to run when there are none); the table and key column are the
// caller's own names, never a client's.
QString WValueUpdateSQL(const QString& table, const QString& keyColumn, const QVector<TWValueWrite>& writes);
QVector<DbValue> WValueUpdateParams(const QVector<TWValueWrite>& writes, const DbValue& key);
