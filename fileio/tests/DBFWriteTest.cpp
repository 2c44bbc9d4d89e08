/*
 * Writes records through TBaseDBFMngr and checks the result three ways: as raw bytes, through the
 * manager's own reading, and through the Python package dbfread. A test starts from an image made
 * by dbfImage, fills TDBFRec buffers with SetFieldText and SetFieldNum, and hands the list to
 * AppendRecords, which puts them in the file. ReadRecord must then load a record before the field
 * getters can return its values. Text is compared after a spelling function has replaced the
 * letters and digits that the target code page does not keep.
 */
#include "fileio/BaseDBFMngr.h"
#include "fileio/CodeConvertor.h"
#include "fileio/UnicodeCnv.h"
#include "fileio/tests/DbfFixture.h"

#include "core/SolarDate.h"
#include "platform/rtl/AnsiString.h"
#include "platform/testkit/TestEnv.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QtEndian>

namespace {

// The count is the little-endian 32-bit number at offset 4, so img must hold at least 8 bytes.
quint32 recordCountOf(const QByteArray& img) {
  return qFromLittleEndian<quint32>(reinterpret_cast<const uchar*>(img.constData()) + 4);
}

// The list owns the record. The returned reference stays good when more records are added, because
// growing the list moves the pointers and not the records. The record takes its layout from m.
TDBFRec& addRec(TDBFRecList& list, TBaseDBFMngr& m) {
  list.push_back(std::make_unique<TDBFRec>(m));
  return *list.back();
}

// What a DOS page keeps of a text: yeh and kaf in their Arabic form, Persian
// digits as ASCII ones (the way the reader spells them).
QString dosSpelling(QString s) {
  s.replace(QChar(0x06CC), QChar(0x064A));
  s.replace(QChar(0x06A9), QChar(0x0643));
  // The Persian digits U+06F0 to U+06F9 are consecutive, so adding d to both ends pairs each with
  // its ASCII digit.
  for (int d = 0; d < 10; ++d)
    s.replace(QChar(0x06F0 + d), QChar('0' + d));
  return s;
}

// What code page 1256 keeps: the Farsi yeh as the Arabic one, digits ASCII.
QString windowsSpelling(QString s) {
  // Unlike dosSpelling this leaves the Persian kaf U+06A9 alone, since code page 1256 has a place
  // for it.
  s.replace(QChar(0x06CC), QChar(0x064A));
  for (int d = 0; d < 10; ++d)
    s.replace(QChar(0x06F0 + d), QChar('0' + d));
  return s;
}

// The record is 1 + 30 + 15 + 6 + 10 + 8 + 1 + 10 = 81 bytes. CODE comes last, so a wrong width in
// an earlier field would shift it and show up in its value.
const std::vector<DbfFieldSpec> kAllTypes = {
    {"NAME", 'C', 30, 0}, {"AMOUNT", 'N', 15, 2}, {"QTY", 'N', 6, 0}, {"RATE", 'F', 10, 4},
    {"DOC_DATE", 'D', 8, 0}, {"PAID", 'L', 1, 0}, {"CODE", 'C', 10, 0}};

// InitDateFormats runs before each test, so none relies on another for it.
class DBFWrite : public ::testing::Test {
 protected:
  void SetUp() override { InitDateFormats(); }
};

}  // namespace

// A record here is 1 + 10 + 4 = 15 bytes. Appending must add two of them behind the three existing
// ones and change nothing in the header but the record count; clearing must leave the header and
// the end byte.
TEST_F(DBFWrite, AppendAndClearKeepHeader) {
  const std::vector<DbfFieldSpec> fields = {{"NAME", 'C', 10, 0}, {"N", 'N', 4, 0}};
  const QString path = writeDbf(dbfImage(fields, {"one", "two", "three"}));
  const QByteArray before = readFile(path);
  TBaseDBFMngr m(path, csWindows);
  TDBFRecList list;
  addRec(list, m).SetFieldText(1, "four", false, false);
  TDBFRec& fifth = addRec(list, m);
  fifth.SetFieldText(1, "five", false, false);
  fifth.SetFieldNum(2, 42);
  m.AppendRecords(list);
  EXPECT_EQ(m.GetRecordCount(), 5);

  const QByteArray after = readFile(path);
  const int hdr = m.HeaderLength(), len = m.RecordLength();
  EXPECT_EQ(recordCountOf(after), 5u);
  // Five records of 15 bytes and a single end byte: the new records have to overwrite the old end
  // mark, or the file would be longer.
  EXPECT_EQ(after.size(), hdr + 5 * len + 1);
  EXPECT_EQ(after.back(), char(26));
  // Everything but the count is as it was: date, language byte, descriptors.
  EXPECT_EQ(after.mid(0, 4), before.mid(0, 4));
  // Bytes 4 to 7, the record count, are the gap between the two header comparisons.
  EXPECT_EQ(after.mid(8, hdr - 8), before.mid(8, hdr - 8));
  EXPECT_EQ(after.mid(hdr, 3 * len), before.mid(hdr, 3 * len));
  // A record built for writing is a live one: flag blank, unset fields blank.
  EXPECT_EQ(after.mid(hdr + 3 * len, len), QByteArray(" four          "));
  // The number is right-aligned in its four bytes. In the record above, field 2 was not set and
  // stays blank, which differs from setting it to an empty text: that stores a zero.
  EXPECT_EQ(after.mid(hdr + 4 * len, len), QByteArray(" five        42"));

  bool deleted;
  ASSERT_TRUE(m.ReadRecord(5, deleted));
  EXPECT_EQ(m.GetFieldAsString(1, false), "five");
  EXPECT_EQ(m.GetFieldAsInteger(2, false), 42);

  m.ClearRecords();
  EXPECT_EQ(m.GetRecordCount(), 0);
  const QByteArray cleared = readFile(path);
  EXPECT_EQ(cleared.size(), hdr + 1);
  EXPECT_EQ(cleared.back(), char(26));
  EXPECT_EQ(recordCountOf(cleared), 0u);
  // A new manager takes its count from the file, so this shows the zero was stored and not just
  // kept in memory by m.
  EXPECT_EQ(TBaseDBFMngr(path, csWindows).GetRecordCount(), 0);
}

TEST_F(DBFWrite, FieldWidths) {
  const std::vector<DbfFieldSpec> fields = {
      {"TXT", 'C', 5, 0}, {"NUM", 'N', 5, 0}, {"AMT", 'N', 8, 2}, {"TINY", 'N', 3, 2}};
  const QString path = writeDbf(dbfImage(fields));
  TBaseDBFMngr m(path, csWindows);
  TDBFRec rec(m);
  // Cuts one field out of the record buffer. Offsets include the flag byte, so NUM starts at 1 + 5
  // = 6.
  auto field = [&](int n) { return rec.Buffer().mid(m.Field(n)->Offset, m.GetFieldLength(n)); };

  rec.SetFieldText(1, "abcdefghij", false, false);
  EXPECT_EQ(field(1), "abcde");  // text is cut to its field

  const std::pair<const char*, const char*> numbers[] = {
      {"123", "  123"},   {"-12", "  -12"},  {"1,234", " 1234"}, {"12/5", " 12.5"},
      {"۱۲۳", "  123"},   {"", "    0"},     {"abc", "    0"},   {"-", "    0"},
      {"12345", "12345"},
  };
  // Numbers are right-aligned, with the comma dropped and a slash or Persian digits converted. NUM
  // has no decimals, yet "12/5" keeps its fraction as 12.5. Text without a number is stored as 0
  // and raises no error, unlike in the manager's parsing functions.
  for (auto [text, want] : numbers) {
    rec.SetFieldText(2, QString::fromUtf8(text), false, false);
    EXPECT_EQ(field(2), want) << text;
  }
  rec.SetFieldText(3, "", false, false);
  EXPECT_EQ(field(3), "    0.00");
  // 0.00 needs four characters and the field has three, so the zero is written without decimals.
  rec.SetFieldText(4, "", false, false);
  EXPECT_EQ(field(4), "  0");
  rec.SetFieldNum(3, -1234.5);
  EXPECT_EQ(field(3), "-1234.50");
  // 0.125 is exact in binary and lies halfway between 0.12 and 0.13. Rounding halves to even would
  // give 0.12, so this fixes rounding away from zero.
  rec.SetFieldNum(3, 0.125);
  EXPECT_EQ(field(3), "    0.13");

  // Too wide: refused with the field and the value, the field untouched.
  const QString tooWide = QString::fromUtf8("عدد %1 در فيلد %2 با طول %3 نمي گنجد");
  EXPECT_EQ(msgOf([&] { rec.SetFieldText(2, "123456", false, false); }), tooWide.arg("123456", "NUM").arg(5));
  // The sign takes a place too: -12345 has six characters for a width of five.
  EXPECT_EQ(msgOf([&] { rec.SetFieldText(2, "-12345", false, false); }), tooWide.arg("-12345", "NUM").arg(5));
  // The width is checked after formatting: 123456.00 is nine characters for a field of eight.
  EXPECT_EQ(msgOf([&] { rec.SetFieldNum(3, 123456.0); }), tooWide.arg("123456.00", "AMT").arg(8));
  EXPECT_THROW(rec.SetFieldNum(3, std::numeric_limits<double>::quiet_NaN()), EDBFError);
  // These are the values stored before the refusals, so the check for width must come before the
  // buffer is changed.
  EXPECT_EQ(field(2), "12345");
  EXPECT_EQ(field(3), "    0.13");

  // Field 1 is of type C. SetFieldNum refuses it, whereas a field number that does not exist is
  // silently ignored by SetFieldText.
  EXPECT_EQ(msgOf([&] { rec.SetFieldNum(1, 1); }), "Sys Error: TDBFRec.SetNum called for non-numeric field!");
  rec.SetFieldText(9, "ignored", false, false);  // no such field: nothing happens
  EXPECT_EQ(rec.Buffer().size(), m.RecordLength());
}

TEST_F(DBFWrite, NumbersThatDoNotParseAreReportedWithTheField) {
  const std::vector<DbfFieldSpec> fields = {{"BIG", 'N', 12, 0}, {"AMT", 'C', 10, 0}};
  // The texts follow the field widths: 12 characters for BIG, then 10 for AMT.
  const QString path = writeDbf(dbfImage(fields, {"123456789012(1,250.50)", "         7  12.7     "}));
  TBaseDBFMngr m(path, csWindows);
  bool deleted;
  ASSERT_TRUE(m.ReadRecord(1, deleted));
  EXPECT_EQ(m.GetFieldAsInt64(1, false), 123456789012LL);
  // The same text is fine as a 64-bit number but exceeds 2147483647. The getter's message adds the
  // field name, which the static parsers cannot know.
  EXPECT_EQ(msgOf([&] { m.GetFieldAsInteger(1, false); }),
            QString::fromUtf8("مقدار '123456789012' در فيلد BIG به عنوان عدد قابل قبول نيست"));
  // Number getters work on a C field as well, and the flag decides whether the parentheses make
  // the amount negative.
  EXPECT_EQ(m.GetFieldAsCurrency(2, true), Currency::fromRaw(-12505000));
  EXPECT_EQ(m.GetFieldAsCurrency(2, false), Currency::fromRaw(12505000));
  // There is no field 5, and that reads as 0 without an error.
  EXPECT_EQ(m.GetFieldAsInteger(5, false), 0);
  ASSERT_TRUE(m.ReadRecord(2, deleted));
  EXPECT_EQ(m.GetFieldAsInteger(1, false), 7);
  EXPECT_EQ(m.GetFieldAsInteger(2, false), 12);
  EXPECT_DOUBLE_EQ(m.GetFieldAsFloat(2, false), 12.7);
}

TEST_F(DBFWrite, DatesAndTimesOfFields) {
  const std::vector<DbfFieldSpec> fields = {
      {"D", 'D', 8, 0}, {"SOLAR", 'C', 10, 0}, {"STAMP", 'C', 19, 0}, {"T", 'C', 8, 0}, {"DUR", 'C', 8, 0}};
  const QString path =
      writeDbf(dbfImage(fields, {"14020512" "1402/05/12" "1402/05/12 08:30:00" "08:30:15" "30:15   "}));
  TBaseDBFMngr m(path, csIranSystem);
  bool deleted;
  ASSERT_TRUE(m.ReadRecord(1, deleted));
  const TDateTime day = SolarToDateTime(EncodeSolarDate(1402, 5, 12));
  // A date field is read as eight digits, year first, whatever the caller asks.
  EXPECT_EQ(m.GetFieldAsDate(1, 4, TDateCalendar::Solar, true, true), day);
  EXPECT_EQ(m.GetFieldAsDate(2, 0, TDateCalendar::Solar, true, false), day);
  // A D field has no time part, so the result is the start of the day.
  EXPECT_EQ(m.GetFieldAsDateTime(1, 0, TDateCalendar::Solar, true, false), day);
  EXPECT_DOUBLE_EQ(m.GetFieldAsDateTime(3, 0, TDateCalendar::Solar, true, false), day + EncodeTime(8, 30, 0, 0));
  EXPECT_DOUBLE_EQ(m.GetFieldAsTime(4), EncodeTime(8, 30, 15, 0));
  EXPECT_DOUBLE_EQ(m.GetFieldAsDuration(5), 30.25 / 24);
  // Field 7 does not exist, which gives 0, the same value as an empty date.
  EXPECT_EQ(m.GetFieldAsDate(7, 0, TDateCalendar::Solar, false, false), 0);
}

// Text in each code standard comes back as it went in, hamza included; a
// reversed field reads back with the same flag.
TEST_F(DBFWrite, TextRoundTripInEveryStandard) {
  const QStringList texts = {
      QString::fromUtf8("پرداخت حقوق آذر ۱۴۰۲"), QString::fromUtf8("شرکت ABC تهران"),
      QString::fromUtf8("جزء و مسأله"),           QString::fromUtf8("سند 12 مورخ 1402/05/12"),
      QString::fromUtf8("Invoice 42 ACME"),      QString::fromUtf8("مدیریت کیفیت"),
  };
  const std::vector<DbfFieldSpec> fields = {{"TXT", 'C', 40, 0}};
  // Each standard and direction gets a new image and manager. The texts mix right-to-left words
  // with Latin words, numbers and a date, so the order of the parts is tested along with the
  // letters.
  for (int std : {csWindows, csIranSystem, csPaniz, csSayeh}) {
    for (bool reverse : {false, true}) {
      if (std == csWindows && reverse)
        continue;  // reversal is a matter of the DOS pages
      const QString path = writeDbf(dbfImage(fields));
      TBaseDBFMngr m(path, std);
      TDBFRecList list;
      for (const QString& t : texts)
        addRec(list, m).SetFieldText(1, t, false, reverse);
      m.AppendRecords(list);
      // List index i went into the file as record i + 1, since record numbers start at 1.
      for (int i = 0; i < texts.size(); ++i) {
        bool deleted;
        ASSERT_TRUE(m.ReadRecord(i + 1, deleted));
        const QString want = std == csWindows ? windowsSpelling(texts[i]) : dosSpelling(texts[i]);
        EXPECT_EQ(m.GetFieldAsString(1, reverse), want) << "standard " << std << " reverse " << reverse;
      }
    }
  }
}

TEST_F(DBFWrite, OpeningAFileLeavesOtherConvertersAlone) {
  const QString date = QString::fromUtf8("تاریخ 1402/05/12");
  // Taken before a manager exists, as the reference for what a converter with default settings
  // produces.
  const QByteArray before = TUnicodeCnv().FromUnicode(TTextBase::RightToLeft, date);
  const QString path = writeDbf(dbfImage({{"TXT", 'C', 20, 0}}));
  TBaseDBFMngr m(path, csIranSystem);
  TDBFRec rec(m);
  rec.SetFieldText(1, date, false, false);
  // In the file the date stays one number ...
  EXPECT_TRUE(rec.Buffer().contains("1402/05/12"));
  // ... while a converter outside it still lays the parts out right to left.
  EXPECT_EQ(TUnicodeCnv().SlashClass(), TSlashClass::NumberSeparator);
  // m and rec are still alive and have already converted text here. If the slash setting were
  // shared between converters, this new one would keep the date as 1402/05/12.
  EXPECT_EQ(TUnicodeCnv().FromUnicode(TTextBase::RightToLeft, date), before);
  EXPECT_TRUE(before.startsWith("12/05/1402"));
}

namespace {

// The file as the independent reader sees it: text fields as their bytes
// (latin-1) or code page 1256 text, numbers, dates and logicals as JSON.
const char* kDbfreadScript = R"(
import sys, json, dbfread
t = dbfread.DBF(sys.argv[1], encoding=sys.argv[2], char_decode_errors='strict')
recs = []
for r in t:
    recs.append({k: (v.isoformat() if hasattr(v, 'isoformat') else v) for k, v in r.items()})
print(json.dumps({'count': t.header.numrecords, 'deleted': len(t.deleted), 'records': recs}))
)";

}  // namespace

// Every field type written by us, read back by us and by dbfread.
TEST_F(DBFWrite, IndependentReaderAgrees) {
  const QString python = pythonWithDbfread();
  VIVUR_REQUIRE(!python.isEmpty(), "python3 with dbfread (python3-dbfread)");

  // The third name is empty and stands for the record that is appended without setting a field.
  const QString names[] = {QString::fromUtf8("پرداخت حقوق آذر ماه"), QString::fromUtf8("شرکت ABC تهران"), ""};
  for (int std : {csWindows, csIranSystem, csPaniz, csSayeh}) {
    // The standard is part of the file name, so each round works on its own file.
    const QString path = writeDbf(dbfImage(kAllTypes), QStringLiteral("all%1.dbf").arg(std));
    TBaseDBFMngr m(path, std);
    TDBFRecList list;
    TDBFRec& r1 = addRec(list, m);
    r1.SetFieldText(1, names[0], false, false);
    r1.SetFieldNum(2, 1250000.5);
    r1.SetFieldText(3, "12", false, false);
    // RATE has four decimals, so 0.125 is stored without rounding.
    r1.SetFieldNum(4, 0.125);
    r1.SetFieldText(5, "20240320", false, false);
    r1.SetFieldText(6, "T", false, false);
    r1.SetFieldText(7, "AB-12-C", false, false);
    TDBFRec& r2 = addRec(list, m);
    r2.SetFieldText(1, names[1], false, false);
    // The comma is dropped and the minus kept, giving -3400.25.
    r2.SetFieldText(2, "-3,400.25", false, false);
    r2.SetFieldNum(3, -7);
    r2.SetFieldText(4, QString::fromUtf8("۱۲/۵"), false, false);
    r2.SetFieldText(5, "19991231", false, false);
    r2.SetFieldText(6, "F", false, false);
    addRec(list, m);  // all blank
    m.AppendRecords(list);

    // Ours.
    ASSERT_EQ(m.GetRecordCount(), 3);
    bool deleted;
    ASSERT_TRUE(m.ReadRecord(1, deleted));
    // 1250000.5 times 10000 is 12500005000, which no longer fits 32 bits, hence the LL.
    EXPECT_EQ(m.GetFieldAsCurrency(2, false), Currency::fromRaw(12500005000LL));
    EXPECT_EQ(m.GetFieldAsInteger(3, false), 12);
    EXPECT_DOUBLE_EQ(m.GetFieldAsFloat(4, false), 0.125);
    EXPECT_EQ(m.GetFieldAsDate(5, 0, TDateCalendar::Christian, false, false), EncodeDate(2024, 3, 20));
    EXPECT_EQ(m.GetFieldAsString(6, false), "T");
    EXPECT_EQ(m.GetFieldAsString(7, false), "AB-12-C");
    // Keeps the stored bytes of each name for the later comparison with what dbfread returns.
    QList<QByteArray> rawNames;
    for (int i = 1; i <= 3; ++i) {
      ASSERT_TRUE(m.ReadRecord(i, deleted));
      EXPECT_FALSE(deleted);
      const QString want = std == csWindows ? windowsSpelling(names[i - 1]) : dosSpelling(names[i - 1]);
      EXPECT_EQ(m.GetFieldAsString(1, false), want);
      rawNames << m.CurrentRecord().GetFieldRaw(1);
    }
    // The loop above ended on record 3, and the getters use the record read last, so record 2 has
    // to be loaded again.
    ASSERT_TRUE(m.ReadRecord(2, deleted));
    EXPECT_EQ(m.GetFieldAsCurrency(2, false), Currency::fromRaw(-34002500));
    EXPECT_EQ(m.GetFieldAsInteger(3, false), -7);
    EXPECT_DOUBLE_EQ(m.GetFieldAsFloat(4, false), 12.5);
    ASSERT_TRUE(m.ReadRecord(3, deleted));
    // Our getters turn blank fields into zero values, so blank and zero look the same through
    // them. dbfread tells them apart and reports null.
    EXPECT_EQ(m.GetFieldAsCurrency(2, false), Currency());
    EXPECT_EQ(m.GetFieldAsDate(5, 0, TDateCalendar::Solar, false, false), 0);

    // Theirs.
    QProcess p;
    // latin-1 maps each byte to the character with the same number, so the DOS bytes come through
    // unchanged and toLatin1 can restore them. Windows text is decoded by dbfread itself as
    // cp1256.
    p.start(python, {"-c", kDbfreadScript, path, std == csWindows ? "cp1256" : "latin-1"});
    ASSERT_TRUE(p.waitForFinished(60000));
    // On failure the script's error output is shown. These are ASSERTs because without a finished
    // run there is no JSON to check.
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    const QJsonObject doc = QJsonDocument::fromJson(p.readAllStandardOutput()).object();
    EXPECT_EQ(doc["count"].toInt(), 3);
    EXPECT_EQ(doc["deleted"].toInt(), 0);
    const QJsonArray recs = doc["records"].toArray();
    // Must stop the test here if it fails, since the records are indexed next.
    ASSERT_EQ(recs.size(), 3) << "standard " << std;
    const QJsonObject a = recs[0].toObject(), b = recs[1].toObject(), c = recs[2].toObject();
    for (int i = 0; i < 3; ++i) {
      // For the blank third record both sides must be empty, so the field's padding has to be
      // dropped by GetFieldRaw as well as by dbfread.
      const QString theirs = recs[i].toObject()["NAME"].toString();
      if (std == csWindows)
        EXPECT_EQ(theirs, windowsSpelling(names[i]));
      else
        EXPECT_EQ(theirs.toLatin1(), rawNames[i]) << "standard " << std << " record " << i + 1;
    }
    EXPECT_DOUBLE_EQ(a["AMOUNT"].toDouble(), 1250000.5);
    EXPECT_EQ(a["QTY"].toInt(), 12);
    EXPECT_DOUBLE_EQ(a["RATE"].toDouble(), 0.125);
    EXPECT_EQ(a["DOC_DATE"].toString(), "2024-03-20");
    EXPECT_EQ(a["PAID"].toBool(), true);
    EXPECT_EQ(a["CODE"].toString(), "AB-12-C");
    EXPECT_DOUBLE_EQ(b["AMOUNT"].toDouble(), -3400.25);
    EXPECT_EQ(b["QTY"].toInt(), -7);
    EXPECT_DOUBLE_EQ(b["RATE"].toDouble(), 12.5);
    EXPECT_EQ(b["DOC_DATE"].toString(), "1999-12-31");
    // The default is true, so a null or missing value fails the check and does not pass for false.
    EXPECT_EQ(b["PAID"].toBool(true), false);
    EXPECT_EQ(b["CODE"].toString(), "");
    // isNull is false for a missing key, so a lost column fails too. NAME and CODE are left out
    // because dbfread gives an empty string for a blank text field.
    for (const char* key : {"AMOUNT", "QTY", "RATE", "DOC_DATE", "PAID"})
      EXPECT_TRUE(c[key].isNull()) << key;
  }
}
