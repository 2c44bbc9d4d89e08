// The text importers over files the tests write: the data lines a file's
// skips leave, a delimited or fixed-width line cut into values, the code
// pages (Windows through files made by iconv, Iran System digits, UTF-16
// left as it is), quotes, the amounts of each amount kind in hundredths,
// and the refusal of a file above the size limit before it is read.
#include "platform/rtl/Exception.h"
#include "platform/testkit/TestEnv.h"
#include "treasury/reconciliation/ui/AccExTrImpDef.h"
#include "treasury/reconciliation/ui/BaseReconImporter.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QProcess>

namespace {

struct FreeTextDef {
  void operator()(TComponent* c) const { c->Free(); }
};
using TTextDefPtr = std::unique_ptr<TAccExTrImpDef, FreeTextDef>;

TTextDefPtr textDef(int sourceKind, int amountKind = akDebCre) {
  TTextDefPtr d(Create<TAccExTrImpDef>(nullptr));
  d->SourceKind = sourceKind;
  d->TextSep = QStringLiteral(";");
  d->AmountKind = amountKind;
  d->KeepFieldsInShape();
  return d;
}

QString writeFile(const char* name, const QByteArray& bytes) {
  const QString path = testkit::tempDir() + QLatin1Char('/') + QLatin1String(name);
  QFile f(path);
  EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(bytes);
  return path;
}

QString textOf(TBaseTextImporter& imp, int num, bool digitsOnly = false) {
  QString s;
  imp.GetText(num, false, s, digitsOnly);
  return s;
}

Currency money(int64_t units, int64_t hundredths = 0) { return Currency::fromRaw(units * 10000 + hundredths * 100); }

// A delimited value: trimmed between separators, the last as it stands,
// empty past the line's values and for an unmapped column.
TEST(TextImporters, DelimitedValuesOfALine) {
  auto d = textDef(iskDelimitedText);
  const QString path = writeFile("sep.txt", "12;1395/01/05;;5000;0; Bill  \r\n");
  TExtTransesSepTextImporter imp(*d, false);
  imp.LoadFile(path);
  ASSERT_EQ(imp.DataLineCount(), 1);
  imp.SetDataLine(0);
  const struct {
    int index;
    const char* value;
  } cases[] = {{1, "12"}, {3, ""}, {4, "5000"}, {6, " Bill  "}, {7, ""}, {0, ""}};
  for (const auto& c : cases) {
    d->Field(afnDesc)->SrcIndex = c.index;
    EXPECT_EQ(textOf(imp, afnDesc), QString::fromLatin1(c.value)) << c.index;
  }
  // The referral number of an empty value is no number.
  d->Field(afnRefNum)->SrcIndex = 3;
  EXPECT_EQ(imp.GetInteger(afnRefNum), 0);
  d->Field(afnNum)->SrcIndex = 1;
  EXPECT_EQ(imp.GetInteger(afnNum), 12);
  // A middle value keeps no blanks; the same text last keeps them.
  const QString mid = writeFile("mid.txt", "a; Bill  ;b");
  imp.LoadFile(mid);
  imp.SetDataLine(0);
  d->Field(afnDesc)->SrcIndex = 2;
  EXPECT_EQ(textOf(imp, afnDesc), QStringLiteral("Bill"));
}

TEST(TextImporters, SkipsLeaveTheDataLines) {
  QByteArray text;
  for (int i = 0; i < 25; ++i)
    text += "L" + QByteArray::number(i) + (i % 3 ? "\r\n" : "\n");
  const QString path = writeFile("lines.txt", text);
  auto d = textDef(iskDelimitedText);
  d->TopSkip = 2;
  d->BottomSkip = 1;
  d->RowSkip = 1;
  d->Field(afnDesc)->SrcIndex = 1;
  TExtTransesSepTextImporter imp(*d, false);
  imp.LoadFile(path);
  EXPECT_EQ(imp.LineCount(), 25);
  ASSERT_EQ(imp.DataLineCount(), 11);
  QStringList read;
  for (int n = 0; n < imp.DataLineCount(); ++n) {
    imp.SetDataLine(n);
    read << textOf(imp, afnDesc);
  }
  EXPECT_EQ(read.join(QLatin1Char(' ')), QStringLiteral("L2 L4 L6 L8 L10 L12 L14 L16 L18 L20 L22"));
  d->TopSkip = 30;
  EXPECT_EQ(imp.DataLineCount(), 0);
}

// Amounts are hundredths of the source number; each kind gives its debit
// and credit, swapped when the amounts are reversed.
TEST(TextImporters, AmountsOfEachKind) {
  const struct {
    const char* what;
    int kind;
    const char* line;
    bool parentheses, reverse;
    Currency deb, cre;
  } cases[] = {
      {"debit and credit", akDebCre, "1234567;0", false, false, money(12345, 67), money(0)},
      {"debit reversed", akDebCre, "100000;0", false, true, money(0), money(1000)},
      {"debit positive, negative", akDebPositive, "-250000", false, false, money(0), money(2500)},
      {"debit positive, in parentheses", akDebPositive, "(250000)", true, false, money(0), money(2500)},
      {"debit positive, positive", akDebPositive, "250000", false, false, money(2500), money(0)},
      {"credit positive", akCrePositive, "250000", false, false, money(0), money(2500)},
      {"credit positive, negative", akCrePositive, "-5", false, false, money(0, 5), money(0)},
      {"kind C", akAmountAndKind, "150000;C", false, false, money(0), money(1500)},
      {"kind c against C", akAmountAndKind, "150000;c", false, false, money(1500), money(0)},
  };
  for (const auto& c : cases) {
    auto d = textDef(iskDelimitedText, c.kind);
    for (int i = AccExTrCommonFieldCount; i < d->Fields()->Count(); ++i) {
      d->Field(i)->SrcIndex = i - AccExTrCommonFieldCount + 1;
      d->Field(i)->ParanthesisNeg = c.parentheses;
      d->Field(i)->TrueValue = QStringLiteral("C");
    }
    TExtTransesSepTextImporter imp(*d, c.reverse);
    imp.LoadFile(writeFile("amounts.txt", c.line));
    imp.SetDataLine(0);
    Currency deb, cre;
    imp.GetAmounts(deb, cre);
    EXPECT_EQ(deb.raw(), c.deb.raw()) << c.what;
    EXPECT_EQ(cre.raw(), c.cre.raw()) << c.what;
  }
  // A definition without the columns of its amount kind.
  auto d = textDef(iskDelimitedText, akDebCre);
  d->AmountKind = akCrePositive;
  TExtTransesSepTextImporter imp(*d, false);
  imp.LoadFile(writeFile("amounts.txt", "1"));
  imp.SetDataLine(0);
  Currency deb, cre;
  try {
    imp.GetAmounts(deb, cre);
    ADD_FAILURE() << "no column, no refusal";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message, QStringLiteral("FieldByNum Didn't find a FieldNum"));
  }
}

// Fixed columns by position, trimmed; a date read from its column; quotes
// removed wherever they stand.
TEST(TextImporters, FixedColumnsDatesAndQuotes) {
  auto d = textDef(iskFixedText);
  d->Field(afnDate)->SrcStart = 1;
  d->Field(afnDate)->SrcLen = 10;
  d->Field(afnDate)->LatinDate = d->Field(afnDate)->FourDigitYear = d->Field(afnDate)->DateHasSep = true;
  d->Field(afnDesc)->SrcStart = 11;
  d->Field(afnDesc)->SrcLen = 14;
  d->QuotedText = 4;
  TExtTransesFixTextImporter imp(*d, false);
  imp.LoadFile(writeFile("fix.txt", "2024/05/01  (Bill) x (y)\r\n"));
  imp.SetDataLine(0);
  EXPECT_EQ(imp.GetDate(afnDate), EncodeDate(2024, 5, 1));
  EXPECT_EQ(textOf(imp, afnDesc), QStringLiteral("Bill x y"));
  d->Field(afnODesc)->SrcLen = 0;
  EXPECT_EQ(textOf(imp, afnODesc), QString());
  QString reversed;
  imp.GetText(afnDesc, true, reversed, false);
  EXPECT_EQ(reversed, QStringLiteral("y x lliB"));
}

// Windows text (a file iconv wrote in code page 1256) is decoded; Iran
// System digits read as digits; a UTF-16 file is taken as it stands
// whatever the code page.
TEST(TextImporters, CodePagesOfTheFile) {
  const QString persian = QString::fromUtf8("واريز نقدي كارمزد");
  const QString utf8 = writeFile("utf8.txt", ("7;" + persian + "\r\n").toUtf8());
  const QString cp1256 = testkit::tempDir() + QStringLiteral("/cp1256.txt");
  QProcess iconv;
  iconv.setStandardInputFile(utf8);
  iconv.setStandardOutputFile(cp1256);
  iconv.start(QStringLiteral("iconv"),
              {QStringLiteral("-f"), QStringLiteral("UTF-8"), QStringLiteral("-t"), QStringLiteral("CP1256")});
  ASSERT_TRUE(iconv.waitForFinished(30000));
  ASSERT_EQ(iconv.exitCode(), 0);
  auto d = textDef(iskDelimitedText);
  d->Field(afnNum)->SrcIndex = 1;
  d->Field(afnDesc)->SrcIndex = 2;
  {
    TExtTransesSepTextImporter imp(*d, false);
    imp.LoadFile(cp1256);
    EXPECT_FALSE(imp.IsWideText());
    imp.SetDataLine(0);
    EXPECT_EQ(textOf(imp, afnDesc), persian);
    EXPECT_EQ(imp.GetInteger(afnNum), 7);
  }
  d->CharCode = csIranSystem;
  {
    TExtTransesSepTextImporter imp(*d, false);
    imp.LoadFile(writeFile("dos.txt", QByteArray("\x81\x82\x83;x", 5)));
    imp.SetDataLine(0);
    EXPECT_EQ(imp.GetInteger(afnNum), 123);
  }
  {
    QByteArray wide("\xFF\xFE", 2);
    const QString line = QString::fromUtf8("9;شرح کارمزد\r\n");
    wide.append(reinterpret_cast<const char*>(line.utf16()), line.size() * 2);
    TExtTransesSepTextImporter imp(*d, false);
    imp.LoadFile(writeFile("wide.txt", wide));
    EXPECT_TRUE(imp.IsWideText());
    imp.SetDataLine(0);
    EXPECT_EQ(textOf(imp, afnDesc), QString::fromUtf8("شرح کارمزد")) << "the keheh stays as written";
    EXPECT_EQ(imp.GetInteger(afnNum), 9);
  }
}

// The scan answers the smallest and largest date; a line that cannot be
// read asks whether to go on, and a no keeps what was read before it.
TEST(TextImporters, TheDateScanAnswersTheSmallestAndLargestDate) {
  const QString path = writeFile("dates.txt", "2024/05/12\n2024/01/03\n2024/13/45\n2024/07/01\n2024/02/02\n");
  auto d = textDef(iskFixedText);
  d->Field(afnDate)->SrcStart = 1;
  d->Field(afnDate)->SrcLen = 10;
  d->Field(afnDate)->LatinDate = d->Field(afnDate)->FourDigitYear = d->Field(afnDate)->DateHasSep = true;
  const struct {
    const char* what;
    bool goOn;
    TDateTime first, last;
  } cases[] = {
      {"going on past the bad line", true, EncodeDate(2024, 1, 3), EncodeDate(2024, 7, 1)},
      {"stopping at it", false, EncodeDate(2024, 1, 3), EncodeDate(2024, 5, 12)},
  };
  for (const auto& c : cases) {
    QStringList asked;
    TExtTransesFixTextImporter imp(*d, false);
    TDateTime first = -1, last = -1;
    TBaseTextImporter::ScanTextDateRange(imp, first, last, path, [&](const QString& q) {
      asked << q;
      return c.goOn;
    });
    EXPECT_EQ(first, c.first) << c.what;
    EXPECT_EQ(last, c.last) << c.what;
    ASSERT_EQ(asked.size(), 1) << c.what;
    EXPECT_TRUE(asked[0].startsWith(QString::fromUtf8("خطا حين فراخواني سطر صورتحساب\n\nپيغام خطا: "))) << c.what;
    EXPECT_TRUE(asked[0].endsWith(QString::fromUtf8("\n\nتاييد فراخواني ساير سطرها؟"))) << c.what;
  }
  TExtTransesFixTextImporter imp(*d, false);
  TDateTime first = -1, last = -1;
  TBaseTextImporter::ScanTextDateRange(imp, first, last, writeFile("nodates.txt", ""), {});
  EXPECT_EQ(first, 0);
  EXPECT_EQ(last, 0);
}

TEST(TextImporters, AFileAboveTheLimitIsRefusedUnread) {
  const QString path = testkit::tempDir() + QStringLiteral("/large.txt");
  {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_TRUE(f.resize(TBaseTextImporter::MaxFileSize + 1));  // sparse: nothing written
  }
  auto d = textDef(iskDelimitedText);
  TExtTransesSepTextImporter imp(*d, false);
  try {
    imp.LoadFile(path);
    ADD_FAILURE() << "read a file above the limit";
  } catch (const EInOutError& e) {
    EXPECT_EQ(e.Message, QString::fromUtf8("حجم فايل متني بيش از حد مجاز (32 مگابايت) است."));
  }
  EXPECT_EQ(imp.LineCount(), 0);
  EXPECT_THROW(imp.LoadFile(path + QStringLiteral(".missing")), EInOutError);
  QFile::remove(path);
}

}  // namespace
