/*
 * Pins down which DBF files TBaseDBFMngr opens and how it turns field text into numbers, dates and
 * times. The file tests build an image with dbfImage, store it with writeDbf and open a manager on
 * the path; ReadRecord then loads the record that the field getters work on. The parsing tests
 * need no file, since they call static functions of the manager directly. Most tests run a table
 * of cases and print the input text or a label when a row fails. Expected error messages are
 * compared in full, so a change of wording in the manager has to be made here as well.
 */
#include "fileio/BaseDBFMngr.h"
#include "fileio/CodeConvertor.h"
#include "fileio/UnicodeCnv.h"
#include "fileio/tests/DbfFixture.h"

#include "core/SolarDate.h"
#include "platform/rtl/AnsiString.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/StringList.h"
#include "platform/testkit/TestEnv.h"

#include <gtest/gtest.h>

#include <QtEndian>

namespace {

// A record of these fields is 1 + 20 + 12 + 5 + 8 = 46 bytes, the first byte being the deleted
// flag.
const std::vector<DbfFieldSpec> kFields = {
    {"NAME", 'C', 20, 0}, {"AMOUNT", 'N', 12, 2}, {"QTY", 'N', 5, 0}, {"DOC_DATE", 'D', 8, 0}};

// Writes the low 16 bits of v in little-endian order on any host. Nothing checks the range: at and
// at + 1 must lie inside the image. data() detaches the array, so damaging a copy leaves the image
// it was copied from intact.
void setU16(QByteArray& img, int at, int v) {
  qToLittleEndian<quint16>(quint16(v), reinterpret_cast<uchar*>(img.data()) + at);
}
void setU32(QByteArray& img, int at, quint32 v) {
  qToLittleEndian<quint32>(v, reinterpret_cast<uchar*>(img.data()) + at);
}

// InitDateFormats runs before each test, so a test picked out by a filter does not depend on an
// earlier one.
class DBF : public ::testing::Test {
 protected:
  void SetUp() override { InitDateFormats(); }
};

}  // namespace

// Each row damages one thing in a good image, and the message shows which check caught it. Lengths
// 33 and 64 both count as no fields, because one descriptor with its terminator needs 32 + 32 + 1
// = 65 bytes. The order of the checks matters too: the image is far too short for 256 descriptors,
// yet the expected message is about too many fields, so that limit has to be tested before the
// list is read.
TEST_F(DBF, StructureRefusals) {
  const QByteArray good = dbfImage(kFields, {"a", "b"});
  struct Case {
    const char* what;
    std::function<void(QByteArray&)> damage;
    const char* message;
  } cases[] = {
      {"short header", [](QByteArray& b) { b.truncate(20); }, "خطا حين خواندن Header فايل DBF"},
      {"header length 33", [](QByteArray& b) { setU16(b, 8, 33); }, "فايل DBF فاقد فيلد ميباشد"},
      {"header length 64", [](QByteArray& b) { setU16(b, 8, 64); }, "فايل DBF فاقد فيلد ميباشد"},
      {"header length 0", [](QByteArray& b) { setU16(b, 8, 0); }, "فايل DBF فاقد فيلد ميباشد"},
      {"256 descriptors", [](QByteArray& b) { setU16(b, 8, 32 + 256 * 32 + 1); },
       "تعداد فيلدهاي اين فايل بيش از حد گنجايش سيستم است"},
      {"record length 65001", [](QByteArray& b) { setU16(b, 10, 65001); },
       "اندازه رکوردهاي اين فايل بيش از حد گنجايش سيستم است"},
      {"descriptors cut off", [](QByteArray& b) { b.truncate(32 + 40); },
       "خطا حين خواندن فهرست فيلدهاي فايل DBF"},
      {"fields longer than the record", [](QByteArray& b) { setU16(b, 10, 20); },
       "اندازه رکوردهاي اين فايل با فهرست فيلدهاي آن سازگار نيست"},
      {"more records than the file holds", [](QByteArray& b) { setU32(b, 4, 3); },
       "تعداد رکوردهاي اين فايل با اندازه آن سازگار نيست"},
      {"record count near 2^32", [](QByteArray& b) { setU32(b, 4, 0xFFFFFFF0u); },
       "تعداد رکوردهاي اين فايل با اندازه آن سازگار نيست"},
  };
  // The count 0xFFFFFFF0 is -16 as a signed 32-bit number, and times 46 it wraps to -736, which
  // would look smaller than the file. The row passes only if the size check is made without such
  // wrapping.
  for (const Case& c : cases) {
    QByteArray img = good;
    c.damage(img);
    const QString path = writeDbf(img);
    EXPECT_EQ(msgOf([&] { TBaseDBFMngr m(path, csWindows); }), QString::fromUtf8(c.message)) << c.what;
  }
  EXPECT_EQ(msgOf([&] { TBaseDBFMngr m(testkit::tempDir() + "/missing.dbf", csWindows); }),
            QString::fromUtf8("خطا حين دستيابي به فايل DBF"));
  // The file itself is good here, so the refusal comes from the code standard 4 alone.
  EXPECT_EQ(msgOf([&] { TBaseDBFMngr m(writeDbf(good), 4); }), "CodeConvertor: Wrong CodeStd.");
  // The largest allowed shapes open.
  std::vector<DbfFieldSpec> many(255, {"F", 'C', 1, 0});
  // 255 descriptors are accepted, one fewer than the refused row above.
  EXPECT_NO_THROW(TBaseDBFMngr(writeDbf(dbfImage(many)), csWindows));
}

// Fields are numbered from 1. Number 0 gives a text of its own, while other numbers outside the
// list give "Unknown"; type and length fall back to 0 instead of throwing.
TEST_F(DBF, FieldList) {
  const QString path = writeDbf(dbfImage(kFields, {"x"}));
  TBaseDBFMngr m(path, csIranSystem);
  ASSERT_EQ(m.FieldCount(), 4);
  EXPECT_EQ(m.GetRecordCount(), 1);
  EXPECT_EQ(m.GetFieldName(2), "AMOUNT");
  EXPECT_EQ(m.GetFieldName(4), "DOC_DATE");
  EXPECT_EQ(m.GetFieldName(0), QString::fromUtf8("تعيين نشده"));
  EXPECT_EQ(m.GetFieldName(5), "Unknown");
  EXPECT_EQ(m.GetFieldName(-1), "Unknown");
  EXPECT_EQ(m.GetFieldType(2), 'N');
  EXPECT_EQ(m.GetFieldType(5), 0);
  EXPECT_EQ(m.GetFieldLength(1), 20);
  EXPECT_EQ(m.GetFieldLength(0), 0);
  // 1 flag byte + 20 for NAME + 12 for AMOUNT = 33, so offsets count from the flag.
  EXPECT_EQ(m.Field(3)->Offset, 33);
  TStringList names;
  // The static call works from the path, while m still exists for the same file.
  TBaseDBFMngr::GetFieldNames(path, csWindows, names);
  EXPECT_EQ(names.toQStringList(), QStringList({"NAME", "AMOUNT", "QTY", "DOC_DATE"}));
}

TEST_F(DBF, ReadRecordsAndDeletedFlag) {
  // The third record has a NUL flag, which must read as live: of the three flags used, '*' alone
  // means deleted.
  const QString path = writeDbf(dbfImage(kFields, {"first", "second", "third"}, {' ', '*', '\0'}));
  TBaseDBFMngr m(path, csWindows);
  QStringList messages;
  m.OnMessage = [&](const QString& s) { messages << s; };
  // Starts as true so that the first EXPECT_FALSE proves ReadRecord sets it.
  bool deleted = true;
  ASSERT_TRUE(m.ReadRecord(1, deleted));
  EXPECT_FALSE(deleted);
  EXPECT_EQ(m.GetFieldAsString(1, false), "first");
  ASSERT_TRUE(m.ReadRecord(2, deleted));
  EXPECT_TRUE(deleted);
  ASSERT_TRUE(m.ReadRecord(3, deleted));
  EXPECT_FALSE(deleted);
  EXPECT_EQ(m.GetFieldAsString(1, false), "third");
  EXPECT_TRUE(messages.isEmpty());

  // Records are numbered from 1. Reading past the end or at 0 returns false and sends one message
  // each through OnMessage, without an exception.
  EXPECT_FALSE(m.ReadRecord(4, deleted));
  EXPECT_FALSE(m.ReadRecord(0, deleted));
  EXPECT_EQ(messages, QStringList(2, QString::fromUtf8("خطا در حين خواندن فايل DBF")));
  // A failed read leaves the current record as it was.
  EXPECT_EQ(m.GetFieldAsString(1, false), "third");
  EXPECT_EQ(m.GetFieldAsString(9, false), "");

  // Held open around a series of reads.
  ASSERT_TRUE(m.OpenFile());
  // The reads above worked without OpenFile, so holding the file open is optional for the caller.
  for (int i = 1; i <= 3; ++i)
    EXPECT_TRUE(m.ReadRecord(i, deleted));
  EXPECT_TRUE(m.CloseFile());
}

TEST_F(DBF, NumberTexts) {
  // parens says whether a number in parentheses is negative. A slash counts as the decimal point,
  // and a minus sign counts only in front: "12-34" becomes 1234. Letters and thousands commas are
  // dropped.
  struct Case {
    const char* text;
    bool parens;
    const char* normalized;
  } cases[] = {
      {"(1,250.50)", true, "-1250.50"}, {"(1,250.50)", false, "1250.50"}, {"1/5", false, "1.5"},
      {"  -12 ", false, "-12"},          {"12-34", false, "1234"},        {"Rls 1,000", false, "1000"},
      {"(", true, ""},                   {"", false, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(TBaseDBFMngr::NormalizeNumberText(QString::fromUtf8(c.text), c.parens), c.normalized) << c.text;

  // Currency keeps four decimals in its raw value, so -1250.50 is -12505000.
  EXPECT_EQ(TBaseDBFMngr::StrToAmountValue("(1,250.50)", true), Currency::fromRaw(-12505000));
  EXPECT_EQ(TBaseDBFMngr::StrToAmountValue("(1,250.50)", false), Currency::fromRaw(12505000));
  EXPECT_DOUBLE_EQ(TBaseDBFMngr::StrToFloatValue("(1,250.50)", true), -1250.5);
  // Whole-number parsing cuts the decimals off and does not round: 12.7 gives 12.
  EXPECT_EQ(TBaseDBFMngr::StrToIntValue("12.7", false), 12);
  EXPECT_EQ(TBaseDBFMngr::StrToIntValue(".7", false), 0);
  EXPECT_EQ(TBaseDBFMngr::StrToIntValue("2147483647", false), 2147483647);
  EXPECT_EQ(TBaseDBFMngr::StrToInt64Value("123456789012", false), 123456789012LL);
  EXPECT_EQ(TBaseDBFMngr::StrToIntValue("   ", false), 0);
  EXPECT_EQ(TBaseDBFMngr::StrToAmountValue("", false), Currency());

  // Not numbers, or too large: an error naming the text, never 0 or the
  // last nine digits.
  const std::pair<const char*, std::function<void(const QString&)>> bad[] = {
      {"123456789012", [](const QString& s) { TBaseDBFMngr::StrToIntValue(s, false); }},
      {"99999999999999999999", [](const QString& s) { TBaseDBFMngr::StrToInt64Value(s, false); }},
      {"abc", [](const QString& s) { TBaseDBFMngr::StrToIntValue(s, false); }},
      {"-", [](const QString& s) { TBaseDBFMngr::StrToAmountValue(s, false); }},
      {"1.2.3", [](const QString& s) { TBaseDBFMngr::StrToAmountValue(s, false); }},
      {"1.2.3", [](const QString& s) { TBaseDBFMngr::StrToFloatValue(s, false); }},
      {"99999999999999999", [](const QString& s) { TBaseDBFMngr::StrToAmountValue(s, false); }},
  };
  // Blank text is 0, but "abc" and "-" are errors. The 17 nines would fit a 64-bit integer; they
  // are refused as an amount because the raw value is 10000 times larger.
  for (const auto& [text, parse] : bad) {
    const QString t = QString::fromLatin1(text);
    EXPECT_EQ(msgOf([&] { parse(t); }), QString::fromUtf8("'%1' به عنوان عدد قابل قبول نيست").arg(t)) << text;
  }
}

// Any run of non-digits ends a group, so " - " separates once. Text that starts with a non-digit
// leaves the first group empty, as in "x12:30", and groups after the third are ignored.
TEST_F(DBF, DigitGroups) {
  const std::tuple<const char*, const char*, const char*, const char*> cases[] = {
      {"1402/05/12", "1402", "05", "12"}, {"x12:30", "", "12", "30"}, {"8", "8", "", ""},
      {"", "", "", ""},                     {"10 - 20 - 30 - 40", "10", "20", "30"}};
  for (const auto& [text, a, b, c] : cases) {
    QString g1, g2, g3;
    TBaseDBFMngr::SplitDigitGroups(text, g1, g2, g3);
    EXPECT_EQ(QStringList({g1, g2, g3}), QStringList({a, b, c})) << text;
  }
}

TEST_F(DBF, Dates) {
  const TDateTime day = SolarToDateTime(EncodeSolarDate(1402, 5, 12));
  const TDateTime firstOfYear = SolarToDateTime(EncodeSolarDate(1402, 1, 12));
  // order gives the sequence of the parts: 0 is year-month-day, 1 year-day-month, 2
  // month-year-day, 3 month-day-year, 4 day-month-year and 5 day-year-month. A blank or zero month
  // becomes 1, so "14020012" is day 12 of month 1. Empty and all-zero texts give 0, meaning no
  // date.
  struct Case {
    const char* text;
    int order;
    bool separated, six;
    TDateTime want;
  } solar[] = {
      {"14020512", 0, false, false, day},   {"1402/05/12", 0, true, false, day},
      {"14021205", 1, false, false, day},   {"05140212", 2, false, false, day},
      {"05121402", 3, false, false, day},   {"12051402", 4, false, false, day},
      {"12140205", 5, false, false, day},   {"12/5/1402", 4, true, false, day},
      {"1402  12", 0, false, false, firstOfYear}, {"14020012", 0, false, false, firstOfYear},
      {"", 0, false, false, 0},             {"00000000", 0, false, false, 0},
      {"0000/00/00", 0, true, false, 0},
  };
  for (const Case& c : solar)
    EXPECT_EQ(TBaseDBFMngr::StrToDateValue(c.text, c.order, TDateCalendar::Solar, c.separated, c.six), c.want)
        << c.text << " order " << c.order;
  EXPECT_EQ(TBaseDBFMngr::StrToDateValue("20240320", 0, TDateCalendar::Christian, false, false),
            EncodeDate(2024, 3, 20));
  EXPECT_EQ(TBaseDBFMngr::StrToDateValue("03/20/2024", 3, TDateCalendar::Christian, true, false),
            EncodeDate(2024, 3, 20));
  // Month 13 is an error in both calendars; it is not carried into the next year.
  EXPECT_THROW(TBaseDBFMngr::StrToDateValue("14021312", 0, TDateCalendar::Solar, false, false), EConvertError);
  EXPECT_THROW(TBaseDBFMngr::StrToDateValue("20241320", 0, TDateCalendar::Christian, false, false),
               EConvertError);
  // A text without a digit is refused, not read as the first day of year 1.
  for (bool separated : {false, true})
    for (const char* text : {"bad", "ab/cd/ef", "--x--"})
      EXPECT_THROW(TBaseDBFMngr::StrToDateValue(text, 0, TDateCalendar::Christian, separated, false), EConvertError)
          << text << separated;
}

TEST_F(DBF, TimesAndDurations) {
  EXPECT_EQ(TBaseDBFMngr::StrToTimeValue("14:30:15"), EncodeTime(14, 30, 15, 0));
  // The dot only separates groups here: "9.5" is five minutes past nine, not half past.
  EXPECT_EQ(TBaseDBFMngr::StrToTimeValue("9.5"), EncodeTime(9, 5, 0, 0));
  EXPECT_EQ(TBaseDBFMngr::StrToTimeValue(""), 0.0);
  EXPECT_THROW(TBaseDBFMngr::StrToTimeValue("25:00"), EConvertError);
  // A duration is in days and may pass 24 hours: 30:15 is 30.25 / 24. Minutes are still limited,
  // so 3:75 is refused.
  EXPECT_DOUBLE_EQ(TBaseDBFMngr::StrToDurationValue("30:15"), 30.25 / 24);
  EXPECT_THROW(TBaseDBFMngr::StrToDurationValue("3:75"), EConvertError);
}
