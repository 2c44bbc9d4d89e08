// Reading and writing one column of a payroll row by data type: the column
// may come from a client dataset (typed fields) or from a server query,
// where an amount is the whole number of ten-thousandths it is stored as.
#pragma once

#include "platform/rtl/Currency.h"
#include "platform/rtl/DateTime.h"

#include <QString>
#include <QVariant>

class TDataSet;
class TField;

namespace WFieldValues {

// Of the column at a position of the current row; null reads 0 (def).
int intAt(const TDataSet& ds, int column);
double floatAt(const TDataSet& ds, int column);
Currency currAt(const TDataSet& ds, int column);
bool boolAt(const TDataSet& ds, int column, bool def);
QString textAt(const TDataSet& ds, int column);

// Of a field; null reads 0.
double asFloat(const TField& f);
Currency asCurr(const TField& f);
int64_t asInt(const TField& f);
// Stores a float into a field by its type (an amount column takes the
// fixed-point amount, a date column the date-time).
void setFloat(TField& f, double v);

// A date as a statement parameter: the backends compare it as a date, never
// as text in the application's date format.
QVariant dateParam(TDateTime d);

}  // namespace WFieldValues

namespace WFieldValues {
// An exact amount into a field: a server row stores its ten-thousandths.
void setCurr(TField& f, Currency v);
void setInt(TField& f, int64_t v);
void setBool(TField& f, bool v);
}  // namespace WFieldValues

class TUserInf;
// Whether the user may use the events of a restricted kind (the owner may).
bool WTransKindGranted(const TUserInf* rights, int transKindKey);
