// Per-record cost of a compiled expression: a column-set total with
// aggregates and a formatted text, evaluated over many records without
// compiling again.
#include "report/BREvaluator.h"

#include <QElapsedTimer>
#include <cstdio>

namespace {

// The typed readings all derive from Int, so setting that one number changes what the field yields
// under any class. With Int at 7, AsFloat gives 3.5, AsCurrency the raw amount 7 and AsBoolean
// true; AsString alone stays fixed.
struct Field : TBRDataField {
  Field(const QString& name, TBRFieldClass cls) : Name(name), Class(cls) {}
  QString FieldName() const override { return Name; }
  TBRFieldClass FieldClass() const override { return Class; }
  QString AsString() const override { return QStringLiteral("text"); }
  int32_t AsInteger() const override { return Int; }
  long double AsFloat() const override { return Int * 0.5L; }
  Currency AsCurrency() const override { return Currency::fromRaw(Int); }
  bool AsBoolean() const override { return Int % 2; }
  TDateTime AsDateTime() const override { return Int; }
  int64_t AsLargeInt() const override { return Int; }
  QString Name;
  TBRFieldClass Class;
  int32_t Int = 0;
};

struct DataSet : TBRDataSet {
  QString Name() const override { return QStringLiteral("Lines"); }
  int FieldCount() const override { return 3; }
  // The interface wants a mutable pointer from a const method, hence the cast. The index is not
  // checked and must stay below FieldCount.
  TBRDataField* Fields(int index) const override { return const_cast<Field*>(&fields[index]); }
  Field fields[3] = {{"Qty", TBRFieldClass::fcInteger}, {"Price", TBRFieldClass::fcFloat},
                     {"Amount", TBRFieldClass::fcBCD}};
};

}  // namespace

int main() {
  DataSet data;
  TBRDataSetList sets{&data};
  TBREvaluator total, text;
  total.AssignDataSets(&sets);
  text.AssignDataSets(&sets);
  total.Compile(QStringLiteral("SUM(Lines.Qty*Price)+MAX(Amount)/100-COUNT"));
  text.Compile(QStringLiteral("IF(Qty>10, FORMATNUMERIC('#,##0.00', Price*Qty), 'few: '+STR(Qty))"));
  total.ResetAggregates();
  const int records = 1000000;
  QElapsedTimer timer;
  timer.start();
  long long kinds = 0;
  for (int i = 0; i < records; ++i) {
    // All three fields take the same value, 0 to 96 in turn. Qty>10 holds for 86 of each 97
    // records, so the text expression runs both branches of its IF.
    for (Field& f : data.fields)
      f.Int = i % 97;
    total.Accumulate();
    // Summing the kinds and printing them keeps each text result in use.
    kinds += int(text.Evaluate().Kind);
  }
  // This one evaluation still falls inside the timed span, spread over a million records.
  const TBREvResult r = total.Evaluate();
  const double ns = double(timer.nsecsElapsed()) / records;
  std::printf("%d records: %.0f ns per record (total %s, kinds %lld)\n", records, ns,
              qPrintable(BRResultText(r)), kinds);
  return 0;
}
