#include "payroll/language/tests/WDoubles.h"
#include "platform/rtl/Currency.h"

#include <gtest/gtest.h>

using namespace wtest;

namespace {

// What a field of the current row reads: null, or its amount's raw units
// or its whole number, as text to compare in one go.
QString shown(const TField& f) {
  if (f.IsNull())
    return QStringLiteral("null");
  return QString::number(IsCurrencyType(f.DataType()) ? f.AsCurrency().raw() : f.AsLargeInt());
}

QString rowOf(const TDataSet& ds) {
  return shown(*ds.Fields()[0]) + QLatin1Char(' ') + shown(*ds.Fields()[1]) + QLatin1Char(' ') +
         shown(*ds.Fields()[2]);
}

}  // namespace

// The fields read the row the dataset stands on, whichever record that is:
// a stored row, one being edited (its new values, its old ones again after
// Cancel), an inserted one, and none at all.
TEST(WQueryDataSetTest, FieldsReadTheRecordTheDatasetStandsOn) {
  TFetchQuery q([](const QString&, const QVariantList&) {
    TWQueryDataSet::TRows rows;
    rows.Columns = {column("k", TFieldType::ftLargeint), column("amount", TFieldType::ftCurrency),
                    column("n", TFieldType::ftInteger)};
    rows.Rows.push_back({QVariant(qlonglong(9223372036854775807LL)), QVariant::fromValue(Currency::fromRaw(-12345)),
                         QVariant(7)});
    rows.Rows.push_back({QVariant(qlonglong(-1)), QVariant(), QVariant()});
    return rows;
  });
  q.SQL = QStringLiteral("k, amount, n from t");
  q.Open();
  TField& k = *q.Fields()[0];
  TField& amount = *q.Fields()[1];
  EXPECT_EQ(rowOf(q), QStringLiteral("9223372036854775807 -12345 7"));
  q.Next();
  EXPECT_EQ(rowOf(q), QStringLiteral("-1 null null"));
  q.Edit();
  amount.SetAsCurrency(Currency::fromRaw(250000));
  k.SetValue(QVariant());
  EXPECT_EQ(rowOf(q), QStringLiteral("null 250000 null"));
  q.Cancel();
  EXPECT_EQ(rowOf(q), QStringLiteral("-1 null null"));
  q.First();
  EXPECT_EQ(k.AsLargeInt(), 9223372036854775807LL);
  q.Insert();
  EXPECT_EQ(rowOf(q), QStringLiteral("null null null"));
  q.Cancel();
  EXPECT_EQ(k.AsLargeInt(), 9223372036854775807LL);
  q.Close();
  TFetchQuery none([](const QString&, const QVariantList&) {
    TWQueryDataSet::TRows rows;
    rows.Columns = {column("k", TFieldType::ftLargeint), column("amount", TFieldType::ftCurrency),
                    column("n", TFieldType::ftInteger)};
    return rows;
  });
  none.Open();
  EXPECT_TRUE(none.Eof());
  EXPECT_EQ(rowOf(none), QStringLiteral("null null null"));
}
