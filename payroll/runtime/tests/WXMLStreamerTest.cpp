// The client's value-stream writers and record operations, read back by the
// server's reader: every type the same value, only what changed, nothing
// for zeros and nulls, and the differences of SubtractValues at the
// precision of their size.
#include "payroll/language/WFieldDef.h"
#include "payroll/language/WFieldMngr.h"
#include "payroll/language/WSymbols.h"
#include "payroll/runtime/WDEF.h"
#include "payroll/runtime/WValueStream.h"
#include "payroll/runtime/WXMLStreamer.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/xml/DOMDocument.h"

#include <gtest/gtest.h>

namespace {

// A manager whose definitions a test gives; it reads nothing.
class TStreamTestMngr : public TWFieldMngr {
 public:
  using TWFieldMngr::TWFieldMngr;
  // No query is run here and both neighbour managers are null, so the managers in these tests know
  // only the definitions that define adds.
  std::unique_ptr<TDataSet> OpenQuery(const QString&, const QVariantList&) override { return nullptr; }
  void SetQuerySQL(TDataSet&, const QString&, const QVariantList&) override {}
  TWFieldMngr* GetFixFieldMngr() override { return nullptr; }
  TWFieldMngr* GetWRFieldMngr() override { return nullptr; }
  template <class D>
  D* define(int num, int type, int kind = 0) {
    auto def = std::make_unique<D>(this);
    def->Key = num;
    def->Num = num;
    def->DataType = type;
    def->StrLen = type == wdtText ? 20 : 0;
    // The raw pointer is taken before the move empties def; the manager owns the definition from
    // Add on.
    D* p = def.get();
    if constexpr (std::is_same_v<D, TWTransFieldDef>)
      p->TransKindKey = kind;
    Add(std::move(def));
    RebuildLookups();
    return p;
  }
};

TFieldType fieldType(int dataType) {
  // The first test has no lower bound, so type 0 is a currency; whatever falls in none of the
  // three ranges becomes a float column.
  if (dataType <= wdtFreeAmount)
    return TFieldType::ftCurrency;
  if (dataType >= wdtInteger && dataType <= wdtAmntUnit)
    return TFieldType::ftInteger;
  if (dataType >= wdtDate && dataType <= wdtDateTime)
    return TFieldType::ftDateTime;
  return TFieldType::ftFloat;
}

struct StreamerFixture : ::testing::Test {
  TStreamTestMngr fix{WFixFieldDefClass};
  TClientDataSet ds;
  TDOMDocument doc;
  // The personnel fields of every stored type but text, which has no column.
  void SetUp() override {
    ds.FieldDefs().Add(QStringLiteral("fi_Key"), TFieldType::ftInteger);
    for (int t : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}) {
      // Type t gets the definition number t + 1, so type 5 is column fi_FI6 and type 10 is
      // fi_FI11; col() does the same sum. fi_Key stands at position 0, which is why this fixture's
      // tests start writing at column 1.
      fix.define<TWFixFieldDef>(t + 1, t);
      if (t != wdtText)
        ds.FieldDefs().Add(QStringLiteral("fi_FI%1").arg(t + 1), fieldType(t));
    }
    ds.CreateDataSet();
    ds.Append();
    ds.Fields()[0]->SetValue(1);
    ds.Post();
    // Merging the change log turns the inserted record into an unmodified one; without it a later
    // edit would still count as part of an insertion.
    ds.MergeChangeLog();
    doc.loadXML(QStringLiteral("<R/>"));
  }
  TField* col(int dataType) { return ds.FieldByName(QStringLiteral("fi_FI%1").arg(dataType + 1)); }
  // The record's writes as the server reads them, column to value text.
  std::map<QString, QString> read(int group = wrkFix) {
    std::map<QString, QString> out;
    for (const TWValueWrite& w : ReadWValueStream(doc.documentElement(), group, fix))
      out[w.Column] = w.Value.isNull() ? QStringLiteral("null") : w.Value.toVariant().toString();
    return out;
  }
  QStringList children() const {
    QStringList names;
    for (TDOMNode c = doc.documentElement().firstChild(); !c.isNull(); c = c.nextSibling())
      names << c.nodeName();
    return names;
  }
};

}  // namespace

TEST_F(StreamerFixture, AllValuesOfEveryTypeReadBackTheSame) {
  // Zeros and nulls: no child at all.
  ds.Edit();
  for (int t : {0, 3, 4, 5, 10})
    col(t)->SetValue(0);
  ds.Post();
  TXMLStreamer(wrkFix, fix, ds, 1, doc.documentElement(), 0).WriteAllValues();
  EXPECT_EQ(children(), QStringList());

  // The first run wrote nothing, so the second can use the same document. Eight columns get a
  // value here; type 3 still holds its earlier zero and the rest are null, so eight writes are
  // expected.
  ds.Edit();
  // Raw units are ten-thousandths: -123456789 stands for -12345.6789, and the 1 of the next line
  // for 0.0001.
  col(0)->SetValue(QVariant::fromValue(Currency::fromRaw(-123456789)));
  col(1)->SetValue(QVariant::fromValue(Currency::fromRaw(1)));
  col(4)->SetValue(1.0 / 3);
  col(5)->SetValue(-7);
  col(7)->SetValue(2);
  col(10)->SetValue(EncodeDate(2026, 3, 1));
  col(12)->SetValue(EncodeDateTime(2026, 3, 1, 8, 30, 5, 250));
  col(13)->SetValue(2.75);
  ds.Post();
  TXMLStreamer(wrkFix, fix, ds, 1, doc.documentElement(), 0).WriteAllValues();
  // A child appears when its first value is met: type 0 opens _CURRs, type 4 _DBLs, type 5 _INTs
  // and type 10 _DTs. The 2.75 of type 13 opens no fifth child but joins one of these.
  EXPECT_EQ(children(), (QStringList{"_CURRs", "_DBLs", "_INTs", "_DTs"}));
  const auto got = read();
  EXPECT_EQ(got.size(), 8u);
  const auto writes = ReadWValueStream(doc.documentElement(), wrkFix, fix);
  for (const TWValueWrite& w : writes) {
    // The column's own type picks the comparison: amounts and integers must match exactly, floats
    // and dates within 1e-9, because they pass through text.
    const TField* f = ds.FieldByName(w.Column);
    ASSERT_NE(f, nullptr) << w.Column.toStdString();
    if (f->DataType() == TFieldType::ftCurrency)
      EXPECT_EQ(w.Value.toCurrency(), f->Value().value<Currency>()) << w.Column.toStdString();
    else if (f->DataType() == TFieldType::ftInteger)
      EXPECT_EQ(w.Value.toInt(), f->AsInteger()) << w.Column.toStdString();
    else
      EXPECT_NEAR(w.Value.toDouble(), f->AsFloat(), 1e-9) << w.Column.toStdString();
  }
}

TEST_F(StreamerFixture, OnlyChangesOfAModifiedRecordAreWritten) {
  ds.Edit();
  col(5)->SetValue(5);
  col(0)->SetValue(QVariant::fromValue(Currency::fromRaw(10000)));
  ds.Post();
  ds.MergeChangeLog();
  // 5 to null, null to 0, the amount kept, a group-4 date difference.
  ds.Edit();
  col(5)->Clear();
  col(4)->SetValue(0.0);
  col(10)->SetValue(3.5);
  ds.Post();
  // In the group wrkMainDiff the date column holds a difference in days, so 3.5 goes to _DBLs and
  // not to _DTs. The attributes still bear the dataset's column names, fi_FI6 and fi_FI11.
  WCltValues::WriteChangesXML(fix, wrkMainDiff, false, 0, doc.documentElement(), 1, ds);
  EXPECT_EQ(children(), (QStringList{"_NULLs", "_DBLs"}));
  EXPECT_EQ(doc.documentElement().firstChild().getAttribute(QStringLiteral("fi_FI6")), QStringLiteral("1"));
  EXPECT_EQ(doc.documentElement().firstChild().nextSibling().getAttribute(QStringLiteral("fi_FI11")),
            QStringLiteral("3.5"));
  // An inserted record is its caller's to write.
  doc.loadXML(QStringLiteral("<R/>"));
  // This record is not merged, so it stays an inserted one, unlike the fixture's own.
  ds.Append();
  col(0)->SetValue(QVariant::fromValue(Currency::fromRaw(10000)));
  ds.Post();
  WCltValues::WriteChangesXML(fix, wrkFix, true, 0, doc.documentElement(), 1, ds);
  EXPECT_EQ(children(), QStringList());
}

TEST(WXMLStreamerTest, EventFieldsOfOtherKindsTakeNoColumn) {
  TStreamTestMngr trans{WTransFieldDefClass};
  trans.define<TWTransFieldDef>(1, wdtAmount, 5);
  trans.define<TWTransFieldDef>(2, wdtAmount, 6);
  trans.define<TWTransFieldDef>(3, wdtInteger, 5);
  TClientDataSet ds;
  // Definition 2 has kind 6 and no column here. Columns are taken by position, so the writer must
  // pass over it without counting: definition 1 reads position 0 and definition 3 position 1.
  // Counting it would look for definition 3 one column too far.
  ds.FieldDefs().Add(QStringLiteral("wtr_TR1"), TFieldType::ftCurrency);
  ds.FieldDefs().Add(QStringLiteral("wtr_TR3"), TFieldType::ftInteger);
  ds.CreateDataSet();
  ds.Append();
  ds.Fields()[0]->SetValue(QVariant::fromValue(Currency::fromRaw(5)));
  ds.Fields()[1]->SetValue(4);
  ds.Post();
  TDOMDocument doc;
  doc.loadXML(QStringLiteral("<R/>"));
  // The first column is 0, as no key stands in front, and the last argument picks event kind 5.
  // The reader gets the same 5, so both sides work with the same definitions.
  TXMLStreamer(wrkTrans, trans, ds, 0, doc.documentElement(), 5).WriteAllValues();
  const auto writes = ReadWValueStream(doc.documentElement(), wrkTrans, trans, 5);
  ASSERT_EQ(writes.size(), 2);
  EXPECT_EQ(writes[0].Column, QStringLiteral("wtr_TR1"));
  EXPECT_EQ(writes[1].Column, QStringLiteral("wtr_TR3"));
  EXPECT_EQ(writes[1].Value.toInt(), 4);
}

TEST(WXMLStreamerTest, SubtractValuesKeepsThePrecisionOfTheirSize) {
  TStreamTestMngr m{WMainFieldDefClass};
  // Each row gives a minuend, a subtrahend and what must remain. 2e12 + 0.001 less 2e12 is about
  // 0.00098 as a double, not zero, yet it is lost in a value of that size and is cleared; 1000
  // less 999.9999 is kept. Near zero, 1e-8 is cleared and 2e-7 kept. A null subtrahend counts as
  // zero, so 3 less null stays 3.
  const struct {
    int type;
    QVariant from, to;
    QVariant diff;  // invalid: cleared
  } cases[] = {
      {wdtFloat, 2e12 + 0.001, 2e12, QVariant()},
      {wdtFloat, 1000.0, 999.9999, 1000.0 - 999.9999},
      {wdtFloat, 0.0, 0.0, QVariant()},
      {wdtFloat, 1e-8, 0.0, QVariant()},
      {wdtFloat, 2e-7, 0.0, 2e-7},
      {wdtAmount, QVariant::fromValue(Currency::fromRaw(30000)), QVariant::fromValue(Currency::fromRaw(30000)),
       QVariant()},
      {wdtAmount, QVariant::fromValue(Currency::fromRaw(30000)), QVariant(),
       QVariant::fromValue(Currency::fromRaw(30000))},
      {wdtInteger, 4, 9, -5},
      {wdtInteger, 4, 4, QVariant()},
  };
  TClientDataSet ds;
  int n = 0;
  for (const auto& c : cases) {
    m.define<TWMainFieldDef>(++n, c.type);
    ds.FieldDefs().Add(QStringLiteral("a%1").arg(n), fieldType(c.type));
  }
  // The second block follows the whole first one, so row i has its minuend at column i and its
  // subtrahend at n + i. With nine rows, row 7 uses columns 7 and 16.
  for (int i = 1; i <= n; ++i)
    ds.FieldDefs().Add(QStringLiteral("b%1").arg(i), fieldType(cases[i - 1].type));
  ds.CreateDataSet();
  ds.Append();
  for (int i = 0; i < n; ++i) {
    ds.Fields()[i]->SetValue(cases[i].from);
    ds.Fields()[n + i]->SetValue(cases[i].to);
  }
  ds.Post();
  // The result replaces the subtrahend: for row 7, 4 less 9 leaves -5 in column 16.
  WCltValues::SubtractValues(m, ds, 0, n);
  for (int i = 0; i < n; ++i) {
    const TField* f = ds.Fields()[n + i];
    if (!cases[i].diff.isValid())
      EXPECT_TRUE(f->IsNull()) << i;
    else if (cases[i].type == wdtAmount)
      EXPECT_EQ(f->Value().value<Currency>(), cases[i].diff.value<Currency>()) << i;
    else
      EXPECT_DOUBLE_EQ(f->AsFloat(), cases[i].diff.toDouble()) << i;
  }
  // Copy back and clear what does not remain.
  ds.Fields()[0]->Clear();
  WCltValues::CopyValues(m, ds, n, 0);
  EXPECT_TRUE(ds.Fields()[0]->IsNull());
  EXPECT_EQ(ds.Fields()[7]->AsInteger(), -5);
  // Only the eighth definition is marked to remain, so the -5 in column 7 survives, while column
  // 1, holding about 0.0001 after the copy, is cleared.
  static_cast<TWMainFieldDef*>(m.Items(7))->RemainInBP = true;
  WCltValues::ClearNonRemainFields(m, ds, 0);
  EXPECT_TRUE(ds.Fields()[1]->IsNull());
  EXPECT_EQ(ds.Fields()[7]->AsInteger(), -5);
}

TEST(WXMLStreamerTest, TheExchangeWriterTellsItsOwnerAndJoinsTheGroups) {
  TStreamTestMngr fix{WFixFieldDefClass}, wr{WWRFieldDefClass}, main{WMainFieldDefClass};
  fix.define<TWFixFieldDef>(1, wdtText);
  fix.define<TWFixFieldDef>(2, wdtEnum);
  fix.define<TWFixFieldDef>(3, wdtAmount);
  wr.define<TWWRFieldDef>(4, wdtInteger);
  main.define<TWMainFieldDef>(5, wdtAmount);
  main.define<TWMainFieldDef>(6, wdtCurrAmount);
  main.define<TWMainFieldDef>(7, wdtCurrUnit);
  main.define<TWMainFieldDef>(8, wdtDate);
  TClientDataSet ds;
  // The exports below take these columns by position, not by name: fix reads a to c from 0, wr
  // reads d at 3, main reads e to h from 4, and group 8 reads i to k from 8. The attributes are
  // named by group and definition number, as _FI1 or _MA8.
  for (const auto& [name, type] : std::vector<std::pair<const char*, TFieldType>>{{"a", TFieldType::ftWideString},
                                                                                  {"b", TFieldType::ftInteger},
                                                                                  {"c", TFieldType::ftCurrency},
                                                                                  {"d", TFieldType::ftInteger},
                                                                                  {"e", TFieldType::ftCurrency},
                                                                                  {"f", TFieldType::ftCurrency},
                                                                                  {"g", TFieldType::ftInteger},
                                                                                  {"h", TFieldType::ftDateTime},
                                                                                  {"i", TFieldType::ftCurrency},
                                                                                  {"j", TFieldType::ftCurrency},
                                                                                  {"k", TFieldType::ftFloat}})
    ds.FieldDefs().Add(QString::fromLatin1(name), type, type == TFieldType::ftWideString ? 20 : 0);
  ds.CreateDataSet();
  ds.Append();
  ds.Fields()[0]->SetValue(QStringLiteral("متن"));
  ds.Fields()[1]->SetValue(9);
  // c (personnel amount) and d (monthly variable) stay null.
  ds.Fields()[4]->SetValue(QVariant::fromValue(Currency()));  // a zero amount: left out
  ds.Fields()[5]->SetValue(QVariant::fromValue(Currency()));  // a zero amount in a currency: written
  ds.Fields()[6]->SetValue(3);
  ds.Fields()[7]->SetValue(EncodeDate(2026, 3, 1));
  // Group 8 from column 8: the currency unit takes no column there.
  ds.Fields()[8]->SetValue(QVariant::fromValue(Currency::fromRaw(5)));
  ds.Fields()[10]->SetValue(-2.5);  // a date difference in days
  ds.Post();
  std::vector<std::tuple<int, int, int>> calls;
  // A call carries what, group and value. A 0 tells a field by its group and number, a 1 an enum's
  // value and a 2 a currency unit's, the last two with group 0. The owner pointer must come
  // through unchanged.
  const TWExportCallback tell = [&](void* owner, int what, int group, int value) {
    EXPECT_EQ(owner, &calls);
    calls.emplace_back(what, group, value);
  };
  TDOMDocument doc;
  doc.loadXML(QStringLiteral("<R/>"));
  const TDOMNode r = doc.documentElement();
  WCltValues::ExportValuesXML(fix, wrkFix, ds, tell, &calls, 0, r, 0);
  // The second export goes into the same root, and its null joins the _NULLs child the first one
  // opened. Nulls are told to the callback too, as {0, 1, 3} and {0, 2, 4}.
  WCltValues::ExportValuesXML(wr, wrkWR, ds, tell, &calls, 0, r, 3);
  EXPECT_EQ(r.xml(), QStringLiteral("<R><_STRs _FI1=\"متن\"/><_INTs _FI2=\"9\"/><_NULLs _FI3=\"1\" _WR4=\"1\"/></R>"));
  EXPECT_EQ(calls, (std::vector<std::tuple<int, int, int>>{{0, 1, 1}, {0, 1, 2}, {1, 0, 9}, {0, 1, 3}, {0, 2, 4}}));
  calls.clear();
  doc.loadXML(QStringLiteral("<R/>"));
  // MA5 is a plain zero amount, so neither the text nor the calls mention it, while the zero of
  // MA6 is written and told. The 3 of MA7 gives two calls, first the field and then its unit.
  WCltValues::ExportValuesXML(main, wrkMain, ds, tell, &calls, 0, doc.documentElement(), 4);
  EXPECT_EQ(doc.documentElement().xml(),
            QStringLiteral("<R><_CURRs _MA6=\"0\"/><_INTs _MA7=\"3\"/><_DTs _MA8=\"2026-03-01T00:00:00.000\"/></R>"));
  EXPECT_EQ(calls, (std::vector<std::tuple<int, int, int>>{{0, 3, 6}, {0, 3, 7}, {2, 0, 3}, {0, 3, 8}}));
  doc.loadXML(QStringLiteral("<R/>"));
  // Three columns serve four definitions: MA5 takes column 8, MA6 column 9 and MA8 column 10.
  // Column 9 is null and gives nothing here, not even a _NULLs entry.
  WCltValues::ExportValuesXML(main, wrkBPInf, ds, tell, &calls, 0, doc.documentElement(), 8);
  EXPECT_EQ(doc.documentElement().xml(), QStringLiteral("<R><_CURRs _MA5=\"0.0005\"/><_DBLs _MA8=\"-2.5\"/></R>"));
}

TEST(WXMLStreamerTest, AProgramsSymbolsAreCheckedByItsKind) {
  TStreamTestMngr fix{WFixFieldDefClass}, wr{WWRFieldDefClass}, main{WMainFieldDefClass}, trans{WTransFieldDefClass};
  fix.define<TWFixFieldDef>(1, wdtAmount);
  main.define<TWMainFieldDef>(12, wdtAmount)->RefKind = 1;
  TWSymbols written;
  // The same list fails for kind 0 and passes for kinds 1 and 5, so the verdict depends on the
  // program's kind as well as on the definitions.
  written.Add(wstMain, 12, true, QString());
  QString text;
  written.SaveToXMLText(text);
  const TWFieldMngrSet all{&fix, &wr, &main, &trans};
  EXPECT_TRUE(TWDEF::CheckSymbols(QString(), 0, all));
  EXPECT_FALSE(TWDEF::CheckSymbols(text, 0, all));  // the post program
  EXPECT_TRUE(TWDEF::CheckSymbols(text, 1, all));
  EXPECT_TRUE(TWDEF::CheckSymbols(text, 5, all));
  TWSymbols gone;
  // No personnel field has the number 2, so even kind 5, which accepted the other list, must
  // refuse this one.
  gone.Add(wstFix, 2, false, QString());
  QString goneText;
  gone.SaveToXMLText(goneText);
  EXPECT_FALSE(TWDEF::CheckSymbols(goneText, 5, all));
}

// A server query's amounts come as whole ten-thousandths in integer
// columns; a typed dataset's as amounts. Both are read where the dataset
// keeps them, and the text is the one the typed reads give.
TEST(WXMLStreamerTest, WholeNumberColumnsWriteTheTextOfTheirValues) {
  TStreamTestMngr fix{WFixFieldDefClass};
  struct Case {
    int dataType;
    TFieldType column;
    QVariant value;
    const char* text;  // null: nothing written
  };
  // An amount in a whole-number column is divided by 10000 and written without trailing zeros:
  // 50000 becomes 5 and -1500 becomes -0.15. INT64_MIN has no positive counterpart in 64 bits, so
  // a writer that simply negated it would overflow. The raw 29999 in an integer field is 2.9999
  // and gives 2, cut and not rounded.
  const Case cases[] = {
      {wdtAmount, TFieldType::ftLargeint, qlonglong(-123456789), "-12345.6789"},
      {wdtAmount, TFieldType::ftLargeint, qlonglong(50000), "5"},
      {wdtAmount, TFieldType::ftLargeint, qlonglong(0), nullptr},
      {wdtAmount, TFieldType::ftLargeint, QVariant(), nullptr},
      {wdtFreeAmount, TFieldType::ftLargeint, qlonglong(-1500), "-0.15"},
      {wdtAmount, TFieldType::ftLargeint, qlonglong(INT64_MIN), "-922337203685477.5808"},
      {wdtAmount, TFieldType::ftCurrency, QVariant::fromValue(Currency::fromRaw(12345)), "1.2345"},
      {wdtAmount, TFieldType::ftInteger, 7, "0.0007"},
      {wdtInteger, TFieldType::ftInteger, -7, "-7"},
      {wdtInteger, TFieldType::ftLargeint, qlonglong(-2147483648), "-2147483648"},
      {wdtInteger, TFieldType::ftInteger, 0, nullptr},
      {wdtInteger, TFieldType::ftInteger, QVariant(), nullptr},
      // An integer kept as an amount is its whole part, not its raw units.
      {wdtInteger, TFieldType::ftCurrency, QVariant::fromValue(Currency::fromRaw(29999)), "2"},
      {wdtFloat, TFieldType::ftInteger, 3, "3"},
  };
  TClientDataSet ds;
  int num = 0;
  for (const Case& c : cases) {
    fix.define<TWFixFieldDef>(++num, c.dataType);
    ds.FieldDefs().Add(QStringLiteral("fi_FI%1").arg(num), c.column);
  }
  ds.CreateDataSet();
  ds.Append();
  for (int i = 0; i < num; ++i)
    ds.Fields()[i]->SetValue(cases[i].value);
  ds.Post();
  ds.MergeChangeLog();
  // All values, and the changes of the same values against an empty record.
  for (bool changes : {false, true}) {
    TDOMDocument doc;
    doc.loadXML(QStringLiteral("<R/>"));
    if (changes) {
      // The record is first emptied and merged, so that the second Edit makes each value a change
      // from null. Zeros and nulls still give nothing, which lets both passes share one table of
      // expected texts.
      ds.Edit();
      for (int i = 0; i < num; ++i)
        ds.Fields()[i]->Clear();
      ds.Post();
      ds.MergeChangeLog();
      ds.Edit();
      for (int i = 0; i < num; ++i)
        ds.Fields()[i]->SetValue(cases[i].value);
      ds.Post();
      WCltValues::WriteChangesXML(fix, wrkFix, false, 0, doc.documentElement(), 0, ds);
    } else {
      TXMLStreamer(wrkFix, fix, ds, 0, doc.documentElement(), 0).WriteAllValues();
    }
    std::map<QString, QString> got;
    for (TDOMNode c = doc.documentElement().firstChild(); !c.isNull(); c = c.nextSibling())
      c.forEachAttribute([&](QUtf8StringView n, QUtf8StringView v) {
        // emplace refuses a second entry of the same name, so this also catches a column written
        // under two children.
        EXPECT_TRUE(got.emplace(n.toString(), c.nodeName() + QLatin1Char(':') + v.toString()).second)
            << n.toString().toStdString();
      });
    for (int i = 0; i < num; ++i) {
      const QString name = QStringLiteral("fi_FI%1").arg(i + 1);
      const auto it = got.find(name);
      const char* text = cases[i].text;
      if (!text) {
        EXPECT_EQ(it, got.end()) << name.toStdString();
        continue;
      }
      ASSERT_NE(it, got.end()) << name.toStdString();
      const int t = cases[i].dataType;
      // The child follows the field's data type and not the column's: an amount kept as ftLargeint
      // belongs in _CURRs, an integer kept as ftCurrency in _INTs.
      const char* child = t <= wdtFreeAmount ? "_CURRs:" : t == wdtFloat ? "_DBLs:" : "_INTs:";
      EXPECT_EQ(it->second, QLatin1String(child) + QLatin1String(text)) << name.toStdString();
    }
    // Every value the server reads is the one the record holds.
    for (const TWValueWrite& w : ReadWValueStream(doc.documentElement(), wrkFix, fix))
      EXPECT_FALSE(w.Value.isNull()) << w.Column.toStdString();
  }
}
