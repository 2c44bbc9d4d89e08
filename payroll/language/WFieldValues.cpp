/*
 * Converts between field values and plain integers, floats, amounts and flags, choosing the
 * accessor by the field's data type. The numeric readers by column position fetch the field and
 * hand it to asInt, asFloat or asCurr, which turn null into zero. The setters branch the same way,
 * and setInt and setBool fall back on a more general setter when the type is not their own. The
 * last function decides on access to an event kind from the user's rights.
 */
#include "payroll/language/WFieldValues.h"

#include "client/RequestEval.h"
#include "platform/data/DataSet.h"
#include "platform/data/Field.h"

#include <QDateTime>
#include <cmath>

namespace WFieldValues {

namespace {
const TField& at(const TDataSet& ds, int column) { return *ds.Fields()[column]; }
}  // namespace

int intAt(const TDataSet& ds, int column) { return int(asInt(at(ds, column))); }
double floatAt(const TDataSet& ds, int column) { return asFloat(at(ds, column)); }
Currency currAt(const TDataSet& ds, int column) { return asCurr(at(ds, column)); }

bool boolAt(const TDataSet& ds, int column, bool def) {
  const TField& f = at(ds, column);
  return f.IsNull() ? def : f.AsBoolean();
}

QString textAt(const TDataSet& ds, int column) {
  const TField& f = at(ds, column);
  return f.IsNull() ? QString() : f.AsString();
}

double asFloat(const TField& f) {
  if (f.IsNull())
    return 0;
  if (IsStringType(f.DataType())) {
    bool ok = false;
    // Text that does not parse as a number reads as 0, the same as null.
    const double v = f.AsString().toDouble(&ok);
    return ok ? v : 0;
  }
  return f.AsFloat();
}

// An amount a server query reads is the whole number of ten-thousandths
// the column stores; a typed dataset gives the amount itself.
Currency asCurr(const TField& f) {
  if (f.IsNull())
    return Currency();
  if (IsCurrencyType(f.DataType()))
    return f.AsCurrency();
  if (IsIntegerType(f.DataType()))
    return Currency::fromRaw(f.AsLargeInt());
  return Currency::fromDouble(asFloat(f));
}

int64_t asInt(const TField& f) {
  if (f.IsNull())
    return 0;
  // Read directly, since a double holds whole numbers exactly only up to 2^53.
  if (IsIntegerType(f.DataType()) || f.DataType() == TFieldType::ftBoolean)
    return f.AsLargeInt();
  return int64_t(std::trunc(asFloat(f)));
}

// An integer column takes the whole part unscaled, 12.7 as 12; an amount stored in ten-thousandths
// must go through setCurr instead.
void setFloat(TField& f, double v) {
  if (IsCurrencyType(f.DataType()))
    f.SetAsCurrency(Currency::fromDouble(v));
  else if (IsDateTimeType(f.DataType()))
    f.SetAsDateTime(v);
  else if (IsIntegerType(f.DataType()))
    f.SetAsLargeInt(int64_t(std::trunc(v)));
  else
    f.SetAsFloat(v);
}

QVariant dateParam(TDateTime d) {
  int y, mo, day, h, mi, s, ms;
  DecodeDateTime(d, y, mo, day, h, mi, s, ms);
  return QVariant(QDateTime(QDate(y, mo, day), QTime(h, mi, s, ms)));
}

}  // namespace WFieldValues

namespace WFieldValues {

void setCurr(TField& f, Currency v) {
  // An amount of 1.25 goes into an integer column as 12500, which asCurr reads back as 1.25.
  if (IsIntegerType(f.DataType()))
    f.SetAsLargeInt(v.raw());
  else if (IsCurrencyType(f.DataType()))
    f.SetAsCurrency(v);
  else
    f.SetAsFloat(v.toDouble());
}

void setInt(TField& f, int64_t v) {
  if (IsIntegerType(f.DataType()))
    f.SetAsLargeInt(v);
  else
    setFloat(f, double(v));
}

void setBool(TField& f, bool v) {
  if (f.DataType() == TFieldType::ftBoolean)
    f.SetAsBoolean(v);
  else
    setInt(f, v ? 1 : 0);
}

}  // namespace WFieldValues

// Null rights grant nothing; an owner passes without an entry for the kind.
bool WTransKindGranted(const TUserInf* rights, int transKindKey) {
  return rights && (rights->IsOwner || rights->HasAuxItem(auxWTransKinds, transKindKey));
}
