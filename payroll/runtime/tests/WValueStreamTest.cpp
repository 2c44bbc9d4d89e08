// Payroll value streams on both backends: the typed texts read back as the
// same values, a record read by the server lands in its value columns as
// written, and a stream naming any other column or carrying a malformed
// value is refused as a whole.
#include "payroll/definitions/WSrvEnv.h"
#include "payroll/language/WFieldDef.h"
#include "payroll/runtime/WDataTables.h"
#include "payroll/runtime/WValueStream.h"
#include "payroll/runtime/WValueText.h"
#include "platform/db/DbConnection.h"
#include "platform/rtl/Exception.h"
#include "platform/xml/DOMDocument.h"
#include "server/tests/SchemaDatabase.h"

#include <gtest/gtest.h>
#include <cmath>
#include <tuple>

namespace {

// Each type is written to text and read back, then the readers are given texts in near but wrong
// forms, which they must refuse and not repair.
TEST(WValueTextTest, TextsReadBackAsTheSameValues) {
  // The raw numbers count ten-thousandths, so 12345678 stands for 1234.5678. Both ends of the
  // 64-bit range are included because the lowest value has no positive counterpart in that type,
  // which catches a writer that simply negates.
  for (int64_t raw : {int64_t(0), int64_t(1), int64_t(-1), int64_t(12345678), int64_t(-50000), int64_t(INT64_MAX / 10),
                      INT64_MAX, INT64_MIN}) {
    const Currency c = Currency::fromRaw(raw);
    Currency back;
    ASSERT_TRUE(WValueText::ToCurr(WValueText::FromCurr(c), back)) << WValueText::FromCurr(c).toStdString();
    EXPECT_EQ(back, c) << raw;
  }
  // Zeros at the end of the fraction are dropped: -1234.5000 is written as -1234.5.
  EXPECT_EQ(WValueText::FromCurr(Currency::fromRaw(-12345000)), QStringLiteral("-1234.5"));
  // Fifteen whole digits past Currency's range are no amount, never a wrapped one.
  for (const char* text : {"922337203685477.5808", "-922337203685477.5809", "999999999999999.9999"}) {
    // The highest raw value is 922337203685477.5807 and the lowest -922337203685477.5808, so the
    // first two texts are each one ten-thousandth too far.
    Currency c;
    EXPECT_FALSE(WValueText::ToCurr(QString::fromLatin1(text), c)) << text;
  }
  for (double d : {0.0, 0.1, -2.5e-12, 1e300, 1.0 / 3, 46001.123456789, -0.0})
    EXPECT_EQ(WValueText::FromDouble(d).toDouble(), d);
  double parsed = 0;
  ASSERT_TRUE(WValueText::ToDouble(WValueText::FromDouble(1.0 / 3), parsed));
  EXPECT_EQ(parsed, 1.0 / 3);
  // NaN has no text in this format, so the writer throws instead of producing something the reader
  // would refuse.
  EXPECT_THROW(WValueText::FromDouble(std::nan("")), Exception);
  const TDateTime moment = EncodeDateTime(2026, 3, 1, 8, 30, 5, 250);
  EXPECT_EQ(WValueText::FromDateTime(moment), QStringLiteral("2026-03-01T08:30:05.250"));
  TDateTime dt = 0;
  ASSERT_TRUE(WValueText::ToDateTime(WValueText::FromDateTime(moment), dt));
  // The tolerance of 1e-9 day is about 0.09 milliseconds, well below the one millisecond that the
  // text can express.
  EXPECT_NEAR(dt, moment, 1e-9);
  int64_t i = 0;
  ASSERT_TRUE(WValueText::ToInt(QStringLiteral("-2147483648"), i));
  EXPECT_EQ(i, -2147483648LL);
  // Nothing but the one form.
  for (const char* bad :
       {"", " 1", "1 ", "1,5", "1.23456", "+1", "0x10", "1e5", "--1", ".5", "1.", "١٢", "1234567890123456"}) {
    // Among these are five decimals, sixteen whole digits, an exponent and digits of another
    // script. An amount has at most four decimals and fifteen whole digits.
    Currency c;
    EXPECT_FALSE(WValueText::ToCurr(QString::fromUtf8(bad), c)) << bad;
  }
  // An exponent is allowed in a double, but not with a capital E, and 1e999 is refused because it
  // overflows.
  for (const char* bad : {"", "nan", "inf", "1e999", "1.5.2", " 2", "0x1p3", "1E5"})
    EXPECT_FALSE(WValueText::ToDouble(QString::fromUtf8(bad), parsed)) << bad;
  for (const char* bad : {"", "1.0", "99999999999999999999", "12a"})
    EXPECT_FALSE(WValueText::ToInt(QString::fromUtf8(bad), i)) << bad;
  // A wrong separator, a day that does not exist, an hour past 23 and missing milliseconds each
  // make the whole text invalid.
  for (const char* bad :
       {"2026-03-01 08:30:05.250", "2026-02-30T00:00:00.000", "2026-03-01T25:00:00.000", "2026-03-01T08:30:05"})
    EXPECT_FALSE(WValueText::ToDateTime(QString::fromUtf8(bad), dt)) << bad;
}

// The server reads numbers where the parsed request keeps them, as UTF-8:
// the same text reads the same from either form, refusals included.
TEST(WValueTextTest, NumbersReadTheSameFromUtf8AsFromUtf16) {
  // Each text is tried both as an amount and as an integer, and the two flags say which reader
  // should accept it. The limits differ: the twenty-digit text ending in 1 is the integer 1, but
  // it has too many whole digits for an amount.
  const struct {
    const char* text;
    bool curr;  // an amount
    // Counted in ten-thousandths, so 1.05 is 10500. It is used only when the amount is accepted.
    int64_t raw;
    bool integer;  // an integer
    int64_t value;
  } cases[] = {
      {"0", true, 0, true, 0},
      {"-0", true, 0, true, 0},
      {"1.05", true, 10500, false, 0},
      {"0.0001", true, 1, false, 0},
      {"-922337203685477.5808", true, INT64_MIN, false, 0},
      {"922337203685477.5807", true, INT64_MAX, false, 0},
      {"9223372036854775807", false, 0, true, INT64_MAX},
      {"-9223372036854775808", false, 0, true, INT64_MIN},
      {"00000000000000000001", false, 0, true, 1},
      {"9223372036854775808", false, 0, false, 0},
      {"-9223372036854775809", false, 0, false, 0},
      {"18446744073709551616", false, 0, false, 0},
      {"-", false, 0, false, 0},
      {"1-", false, 0, false, 0},
      {"\xd9\xa1", false, 0, false, 0},
      {"1\xc2\xa0", false, 0, false, 0},
  };
  for (const auto& c : cases) {
    const QByteArray utf8(c.text);
    const QString utf16 = QString::fromUtf8(utf8);
    // Both views hold the same characters, so a difference in the result could only come from the
    // encoding.
    for (const QAnyStringView text : {QAnyStringView(QUtf8StringView(utf8)), QAnyStringView(utf16)}) {
      // The 77 is there to show that a refused text leaves the caller's variable as it was; the
      // integer below starts from the same number.
      Currency amount = Currency::fromRaw(77);
      EXPECT_EQ(WValueText::ToCurr(text, amount), c.curr) << c.text;
      EXPECT_EQ(amount, Currency::fromRaw(c.curr ? c.raw : 77)) << c.text;
      int64_t i = 77;
      EXPECT_EQ(WValueText::ToInt(text, i), c.integer) << c.text;
      EXPECT_EQ(i, c.integer ? c.value : 77) << c.text;
    }
  }
  // These are exact texts and not round trips, so they fix the single way an amount is written,
  // for instance -10 as -0.001.
  const struct {
    int64_t raw;
    const char* text;
  } written[] = {{0, "0"}, {1, "0.0001"}, {10000, "1"}, {10500, "1.05"}, {-10, "-0.001"},
                 {INT64_MIN, "-922337203685477.5808"}, {INT64_MAX, "922337203685477.5807"}};
  for (const auto& w : written)
    EXPECT_EQ(WValueText::FromCurr(Currency::fromRaw(w.raw)), QLatin1String(w.text)) << w.raw;
}

// The fixture defines a set of fields with their columns and one person to write to. A test passes
// XML through read() to get a list of writes, and through apply() to store them in that person's
// row.
class WValueStreamTest : public SchemaDbTest {
 protected:
  void SetUp() override {
    SchemaDbTest::SetUp();
    // A return inside the base set-up ends only that function, so a skip or a failure there has to
    // be checked before the connection is used.
    if (IsSkipped() || HasFatalFailure())
      return;
    using WDataTables::TWFieldOwner;
    // Personnel fields of every stored type but the coded ones' targets.
    const struct {
      // Number 2 is left out of the list, and a refusal case relies on there being no such field.
      int num, type, strLen;
    } fix[] = {{1, wdtAmount, 0},   {3, wdtFreeAmount, 0}, {4, wdtFloat, 0},    {5, wdtInteger, 0},
               {7, wdtCurrUnit, 0}, {8, wdtAmntUnit, 0},   {9, wdtText, 5},     {10, wdtDate, 0},
               {11, wdtTime, 0},    {12, wdtDateTime, 0},  {13, wdtDuration, 0}};
    // A field needs both parts: the definition row, from which the managers learn its number and
    // type, and the column that holds its values.
    for (const auto& f : fix) {
      // A length of 0 is stored as NULL, so only the text field 9 has one, with the value 5.
      conn->execute("insert into _WFixDef (fd_Order, fd_Num, fd_Name, fd_DataType, fd_StrLen) values (?, ?, 'f', ?, ?)",
                    {DbValue(f.num), DbValue(f.num), DbValue(f.type), f.strLen ? DbValue(f.strLen) : DbValue()});
      WDataTables::AddFieldColumns(*conn, {TWFieldOwner::Fix, f.num, f.type, f.strLen});
    }
    // Main fields: a date and an amount that refers to personnel field 1.
    conn->execute("insert into _WMainDef (md_Num, md_Name, md_DataType) values (20, 'd', 10)");
    // The reference is stored as the key of personnel field 1, looked up by its number, so the
    // personnel definitions must already be in place.
    conn->execute(
        "insert into _WMainDef (md_Num, md_Name, md_DataType, md_RefKind, md_RefFixFieldKey) "
        "select 21, 'r', 0, 1, fd_Key from _WFixDef where fd_Num = 1");
    WDataTables::AddFieldColumns(*conn, {TWFieldOwner::Main, 20, wdtDate});
    // The last value, true, also gives field 21 a column in the worksheet table. Field 20 has
    // none, which one of the refusal cases depends on.
    WDataTables::AddFieldColumns(*conn, {TWFieldOwner::Main, 21, wdtAmount, 0, true});
    conn->execute("insert into _Depts (dpt_Code, dpt_Name) values (71, 'd')");
    conn->execute("insert into _WOrgUnits (ou_Num, ou_Name) values (1, 'u')");
    // The select pairs every department with every unit and gives one person because each table
    // has one row. Field 5 starts as 5 so that a later NULL, or an unchanged value, can be
    // recognized.
    conn->execute(
        "insert into _WFixInf (fi_Num, fi_CardNum, fi_Surname, fi_Name, fi_Dept, fi_OrgUnitKey, fi_FI5) "
        "select 1, 1, 's', 'n', dpt_Num, ou_Key, 5 from _Depts, _WOrgUnits");
    person = conn->scalar("select fi_Key from _WFixInf").toInt();
    fields = std::make_unique<TWSrvFieldMngrs>(*conn);
    // Loading comes last because it has to find the definitions inserted above.
    fields->Load();
  }
  // The writes of a record element given as XML.
  QVector<TWValueWrite> read(const QString& xml, int group = wrkFix) {
    TDOMDocument doc;
    doc.loadXML(xml);
    // Only the personnel group uses the Fix manager; the main, back-pay and worksheet groups share
    // Main. The cast gives both branches of the conditional one common type.
    const TWFieldMngr& m = group == wrkFix ? static_cast<TWFieldMngr&>(fields->Fix) : fields->Main;
    return ReadWValueStream(doc.documentElement(), group, m);
  }
  // The statement and its parameters are built from the same list, so each value meets the marker
  // of its own column. The person's key is passed separately, to pick the row.
  void apply(const QVector<TWValueWrite>& writes) {
    conn->execute(WValueUpdateSQL("_WFixInf", "fi_Key", writes), WValueUpdateParams(writes, DbValue(person)));
  }
  int person = 0;
  std::unique_ptr<TWSrvFieldMngrs> fields;
};

}  // namespace

TEST_P(WValueStreamTest, EveryTypeLandsInItsColumnAsWritten) {
  const Currency amount = Currency::fromRaw(-123456789012345);  // -12345678901.2345
  // The time of day is put on 30 December 1899, day 0 of TDateTime, so its value is only the
  // fraction of a day.
  const TDateTime day = EncodeDate(2026, 3, 1), time = EncodeDateTime(1899, 12, 30, 8, 30, 5, 250),
                  moment = EncodeDateTime(2026, 3, 1, 23, 59, 59, 999);
  // The child elements sort the values by stored type, and each attribute is named after its
  // column. The text has a less-than sign and both kinds of quotes, so it must survive the XML as
  // well as the SQL.
  const QString xml =
      QStringLiteral(
          "<R><_CURRs fi_FI1=\"%1\" fi_FI3=\"0.01\"/><_DBLs fi_FI4=\"%2\" fi_FI13=\"1.5\"/>"
          "<_INTs fi_FI7=\"2\" fi_FI8=\"-3\"/><_DTs fi_FI10=\"%3\" fi_FI11=\"%4\" fi_FI12=\"%5\"/>"
          "<_STRs fi_FI9=\"&lt;ب&quot;'\"/><_NULLs fi_FI5=\"1\"/><Other x=\"1\"/></R>")
          .arg(WValueText::FromCurr(amount), WValueText::FromDouble(1.0 / 7), WValueText::FromDateTime(day),
               WValueText::FromDateTime(time), WValueText::FromDateTime(moment));
  const QVector<TWValueWrite> writes = read(xml);
  // Two amounts, two doubles, two integers, three dates, one text and one null make eleven. The
  // element Other adds nothing and is no error.
  ASSERT_EQ(writes.size(), 11);
  apply(writes);
  auto c = conn->query(
      "select fi_FI1, fi_FI3, fi_FI4, fi_FI13, fi_FI7, fi_FI8, fi_FI10, fi_FI11, fi_FI12, fi_FI9, "
      "fi_FI5 from _WFixInf");
  ASSERT_TRUE(c->next());
  EXPECT_EQ(c->value(0).toCurrency(), amount);
  // The text 0.01 is a hundred ten-thousandths.
  EXPECT_EQ(c->value(1).toCurrency(), Currency::fromRaw(100));
  EXPECT_EQ(c->value(2).toDouble(), 1.0 / 7);
  EXPECT_EQ(c->value(3).toDouble(), 1.5);
  EXPECT_EQ(c->value(4).toInt(), 2);
  EXPECT_EQ(c->value(5).toInt(), -3);
  EXPECT_NEAR(c->value(6).toDateTime(), day, 1e-9);
  // Here 1e-8 day is about 0.86 milliseconds, so a time that is off by a whole millisecond fails.
  EXPECT_NEAR(c->value(7).toDateTime(), time, 1e-8);
  EXPECT_NEAR(c->value(8).toDateTime(), moment, 1e-8);
  EXPECT_EQ(c->value(9).toString(), QStringLiteral("<ب\"'"));
  // The field held 5 from the set-up, so the null was really written.
  EXPECT_TRUE(c->isNull(10));
  c.reset();
  // Main records: a date travels as a day count in a back-pay record, as a
  // date-time in a salary record; a worksheet row holds referring fields only.
  EXPECT_EQ(read("<R><_DBLs bpi_MA20=\"-2.5\"/></R>", wrkBPInf).at(0).Value.toDouble(), -2.5);
  EXPECT_EQ(read("<R><_DTs mi_MA20=\"2026-03-01T00:00:00.000\"/></R>", wrkMain).size(), 1);
  EXPECT_EQ(read("<R><_CURRs bpwri_MA21=\"7\"/></R>", wrkBPWRInf).at(0).Column, QStringLiteral("bpwri_MA21"));
  // One field's column in each group, named one after another: each the
  // group's own.
  for (const auto& [xml, group, column] :
       {std::tuple{"<R><_DBLs bpi_MA20=\"1\"/></R>", wrkBPInf, "bpi_MA20"},
        std::tuple{"<R><_DTs mi_MA20=\"2026-03-01T00:00:00.000\"/></R>", wrkMain, "mi_MA20"},
        std::tuple{"<R><_DBLs bpi_MA20=\"2\"/></R>", wrkBPInf, "bpi_MA20"}})
    EXPECT_EQ(read(QString::fromUtf8(xml), group).value(0).Column, QString::fromUtf8(column));
  // A record without values is valid and gives an empty list.
  EXPECT_TRUE(read("<R/>").isEmpty());
}

TEST_P(WValueStreamTest, AnyOtherNameOrValueRefusesTheRecord) {
  // Each record has one thing wrong, either a column name that the group does not accept or a
  // value that does not fit the field. The integer 4294967296 is 2 to the power 32: it fits in 64
  // bits but would become 0 in 32, so it must be refused and not cut down.
  const struct {
    const char* xml;
    int group;
  } cases[] = {
      {"<R><_INTs fi_Key=\"1\"/></R>", wrkFix},
      {"<R><_INTs fi_Dept=\"1\"/></R>", wrkFix},
      {"<R><_CURRs fi_FI2=\"1\"/></R>", wrkFix},      // no such field
      {"<R><_CURRs fi_WR1=\"1\"/></R>", wrkFix},      // another group's column
      {"<R><_CURRs fi_FI01=\"1\"/></R>", wrkFix},     // not the name this system gives
      {"<R><_CURRs fi_FI1Code=\"1\"/></R>", wrkFix},  // a lookup's column
      {"<R><_CURRs fi_FI-1=\"1\"/></R>", wrkFix},
      {"<R><_CURRs fi_FI4294967297=\"1\"/></R>", wrkFix},  // field 1 when wrapped
      {"<R><_CURRs fi_FI1=\"1\" x=\"1\"/></R>", wrkFix},
      {"<R><_CURRs fi_FI1=\"1;drop table _WFixInf\"/></R>", wrkFix},
      {"<R><_INTs fi_FI1=\"1\"/></R>", wrkFix},  // an amount in the integers
      {"<R><_STRs fi_FI1=\"1\"/></R>", wrkFix},
      {"<R><_CURRs fi_FI9=\"1\"/></R>", wrkFix},      // a text in the amounts
      {"<R><_STRs fi_FI9=\"abcdef\"/></R>", wrkFix},  // longer than the field
      {"<R><_DBLs fi_FI4=\"nan\"/></R>", wrkFix},
      {"<R><_INTs fi_FI5=\"4294967296\"/></R>", wrkFix},
      {"<R><_DTs fi_FI10=\"46000\"/></R>", wrkFix},
      {"<R><_NULLs fi_FI5=\"0\"/></R>", wrkFix},
      {"<R><_CURRs fi_FI1=\"1\"/><_NULLs fi_FI1=\"1\"/></R>", wrkFix},  // twice
      {"<R><_DTs bpi_MA20=\"2026-03-01T00:00:00.000\"/></R>", wrkBPInf},
      {"<R><_CURRs bpwri_MA20=\"1\"/></R>", wrkBPWRInf},  // refers to nothing
      {"<R><_CURRs mi_DM21=\"1\"/></R>", 4},              // differences are not stored
  };
  // The exception comes while the record is read, so no list of writes exists that could be
  // applied in part.
  for (const auto& c : cases)
    EXPECT_THROW(read(QString::fromUtf8(c.xml), c.group), Exception) << c.xml;
  // The person still has the 5 from the set-up, although several of the refused records named this
  // field.
  EXPECT_EQ(conn->scalar("select fi_FI5 from _WFixInf").toInt(), 5);
}

VIVUR_DB_BACKENDS(WValueStreamTest);
