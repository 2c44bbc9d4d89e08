// Text files of export methods compared byte for byte: code pages, widths,
// margins, fill characters, separators, CR LF, the total line in its four
// positions and fixed texts; a number too wide for its column stops the run.
#include "fileio/CodeConvertor.h"
#include "fileio/UnicodeCnv.h"
#include "fileio/WExpWriter.h"

#include "fileio/tests/DbfFixture.h"
#include "platform/rtl/DateTime.h"
#include "platform/testkit/TestEnv.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QFileInfo>

namespace {

QString fromU8(const char* s) { return QString::fromUtf8(s); }
// The length is given in bytes, two for one UTF-16 unit. Without it the copy would stop at the
// first zero byte, which a plain Latin letter already has. The units keep the machine's byte
// order, so the FF FE mark expected below fits a little-endian machine.
QByteArray utf16(const QString& s) { return QByteArray(reinterpret_cast<const char*>(s.utf16()), s.size() * 2); }

// Width 0 lets a value keep its own length, and an empty fill pads with spaces, as the expected
// bytes below show.
TWExpLine textLine(int width = 0, QString fill = {}) {
  TWExpLine l;
  l.Width = width;
  l.NullChar = fill;
  return l;
}
// The numeric flag turns the padding round: at width 5 the number 42 becomes three spaces and
// "42", where text would be filled on the right.
TWExpLine numLine(int width = 0, QString fill = {}) {
  TWExpLine l = textLine(width, fill);
  l.DstFieldIsNum = true;
  return l;
}

// Gives the bytes of one complete run: construct, add the rows in order, finish, read. Each row
// holds one value per line definition, in the same order.
QByteArray run(int codePage, const QString& sep, int isTotal, const std::vector<TWExpLine>& lines,
               const std::vector<std::vector<TWExpValue>>& rows, const QString& name = QStringLiteral("out.txt")) {
  const QString path = testkit::tempDir() + QLatin1Char('/') + name;
  // Cases share the default file name, so a file left by the case before must not pass for this
  // one's output.
  QFile::remove(path);
  TWExpTxtWriter w(path, codePage, sep, isTotal, lines, TWExpAppend::Replace);
  for (const auto& r : rows)
    w.AddRow(r);
  // The file is read only after Finish; a run that stops earlier leaves the old file in place, as
  // the test of the too wide number shows.
  w.Finish();
  return readFile(path);
}

struct TxtCase {
  const char* Name;
  int CodePage;
  // Read as Latin-1 by the loop below, so a separator here can't hold Persian letters.
  const char* Sep;
  std::vector<TWExpLine> Lines;
  std::vector<std::vector<TWExpValue>> Rows;
  // A case whose bytes include zeros, such as UTF-16, has to build this with a length and not from
  // a bare literal.
  QByteArray Expected;
};

// Works on a copy and returns it, so a line can be adjusted inside an initializer list. The setter
// is a plain function pointer, so the lambdas passed here can't capture anything.
TWExpLine with(TWExpLine l, void (*set)(TWExpLine&)) {
  set(l);
  return l;
}

}  // namespace

TEST(WExpTxtWriter, FilesAreWrittenByteForByte) {
  const QString salam = fromU8("سلام");
  // The same four letters as above, one byte each in code page 1256; the case that uses them keeps
  // the first three.
  const QByteArray salam1256("\xD3\xE1\xC7\xE3");
  // Widths count characters, not bytes: the four letters take eight bytes in UTF-8 and still get
  // two stars to reach 6. Numbers without decimals round halves away from zero, so 2.5 gives 3 and
  // -12.5 gives -13. An empty value in a numeric column is written as 0. A numeric column given
  // text keeps the number in it: "-1,250" at width 7 becomes two spaces and "-1250".
  const std::vector<TxtCase> cases = {
      {"UTF-8 with its mark: text padded right, a number padded left, comma between",
       tcpUTF8,
       ",",
       {textLine(6, "*"), numLine(5)},
       {{TWExpValue::text(salam), TWExpValue::number(42)}, {TWExpValue::text("AB"), TWExpValue()}},
       QByteArray("\xEF\xBB\xBF") + salam.toUtf8() + "**,   42\r\nAB****,    0\r\n"},
      {"UTF-16 with its mark: right-aligned text padded on the left",
       tcpUnicode,
       "",
       {with(textLine(6, "*"), [](TWExpLine& l) { l.RightAlign = true; })},
       {{TWExpValue::text(salam)}},
       QByteArray("\xFF\xFE") + utf16(QStringLiteral("**") + salam + QStringLiteral("\r\n"))},
      {"Iran System: right alignment is ignored, text padded on the right",
       tcpIranSystem,
       "",
       {with(textLine(6), [](TWExpLine& l) { l.RightAlign = true; })},
       {{TWExpValue::text("AB")}},
       "AB    \r\n"},
      {"Code page 1256: bytes, text cut to its width on the left of the value",
       tcpWindows1256,
       "\t",
       {textLine(3), numLine(4, "0")},
       {{TWExpValue::text(salam), TWExpValue::text(fromU8("مبلغ ۱۲-"))}},
       salam1256.left(3) + "\t0012\r\n"},
      {"Margins and fill character around a value of its own length",
       tcpUTF8,
       "|",
       {with(textLine(0, "_"),
             [](TWExpLine& l) {
               // Margins are made of the fill character too: two before and one after turn "x"
               // into "__x_".
               l.LM = 2;
               l.RM = 1;
             }),
        numLine()},
       {{TWExpValue::text("x"), TWExpValue::number(7)}},
       "\xEF\xBB\xBF__x_|7\r\n"},
      {"Numbers: exact decimals after a point, none and rounded for 0",
       tcpIranSystem,
       ",",
       {with(textLine(), [](TWExpLine& l) { l.DecDigits = 2; }), textLine(), numLine(8)},
       {{TWExpValue::number(1234.5), TWExpValue::number(2.5), TWExpValue::number(-12.5)}},
       "1234.50,3,     -13\r\n"},
      {"A numeric column in a DOS page keeps only its sign and digits",
       tcpPaniz,
       "",
       {numLine(7)},
       {{TWExpValue::text("-1,250")}},
       "  -1250\r\n"},
  };
  for (const TxtCase& c : cases) {
    const QByteArray got = run(c.CodePage, QString::fromLatin1(c.Sep), ttNoTotal, c.Lines, c.Rows);
    // Compared as hex so that a failure shows the differing bytes, which would be unreadable as
    // text in most of these pages.
    EXPECT_EQ(got.toHex(' '), c.Expected.toHex(' ')) << c.Name;
  }
}

// The value replaces the first "$". Without one it goes to the end, after a space unless the text
// already ends in a space or "|". An empty value adds nothing, not even that space, but still
// takes the "$" out.
TEST(WExpTxtWriter, FixedTextsTakeTheValue) {
  struct {
    const char* FixStr;
    const char* Value;
    const char* Expected;
  } cases[] = {
      {"No. $ of $", "12", "No. 12 of $"},  // only the first "$" is the value's place
      {"Rial.", "12", "Rial. 12"},          // a space after a full stop
      {"Rial ", "12", "Rial 12"},           // none after a space
      {"A|", "12", "A|12"},                 // none after "|"
      {"", "12", "12"},
      {"100%", "5", "100% 5"},  // "%" is literal
      {"Total $.", "", "Total ."},
      {"Total", "", "Total"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(CombineFixStr(QString::fromLatin1(c.FixStr), QString::fromLatin1(c.Value)),
              QString::fromLatin1(c.Expected))
        << c.FixStr << " / " << c.Value;

  // The fixed text counts towards the width: "$|" with 9 gives "9|", and six dots fill the column
  // up to 8.
  TWExpLine l = textLine(8, ".");
  l.FixStr = QStringLiteral("$|");
  EXPECT_EQ(run(tcpWindows1256, {}, ttNoTotal, {l}, {{TWExpValue::number(9)}}), QByteArray("9|......\r\n"));
}

// Row lines take the lines not marked for the total; the total line takes
// the marked ones, with the count of rows and the sum.
TEST(WExpTxtWriter, TheTotalLineStandsWhereTheMethodSays) {
  TWExpLine name = textLine(4, "-");
  TWExpLine amount = numLine(6);
  // A kind of total alone doesn't put a line into the total record; without IsTotal this one stays
  // a row line.
  amount.TotalKind = TWExpTotalKind::Sum;
  TWExpLine count = numLine(3, "0");
  count.IsTotal = true;
  // Takes the number of rows added, 2 here, which width 3 and fill "0" turn into "002".
  count.TotalKind = TWExpTotalKind::RowCount;
  TWExpLine sum = numLine(7);
  sum.IsTotal = true;
  // Adds up its own column of values: 1500 + 250 = 1750, with three spaces before it at width 7.
  sum.TotalKind = TWExpTotalKind::Sum;
  TWExpLine label = textLine();
  label.IsTotal = true;
  label.FixStr = QStringLiteral("SUM");
  const std::vector<TWExpLine> lines = {name, amount, count, sum, label};
  auto row = [](const char* n, double a) {
    // Values are matched to lines by position, so the total lines need theirs in each row as well.
    // The 99 and "ignored" must not show up in the output.
    return std::vector<TWExpValue>{TWExpValue::text(n), TWExpValue::number(a), TWExpValue::number(99),
                                   TWExpValue::number(a), TWExpValue::text("ignored")};
  };
  const std::vector<std::vector<TWExpValue>> rows = {row("ab", 1500), row("c", 250)};
  const QByteArray r1 = "ab--,  1500\r\n", r2 = "c---,   250\r\n", total = "002,   1750,SUM\r\n";
  const struct {
    int IsTotal;
    QByteArray Expected;
  } cases[] = {
      {ttNoTotal, r1 + r2}, {ttOnlyTotal, total}, {ttTotalFirst, total + r1 + r2}, {ttTotalLast, r1 + r2 + total}};
  // With the total first, the record that stands at the top depends on rows added after the writer
  // was made.
  for (const auto& c : cases)
    EXPECT_EQ(run(tcpIranSystem, QStringLiteral(","), c.IsTotal, lines, rows), c.Expected) << "position " << c.IsTotal;
}

// Cutting a number to its last digits would write a wrong amount into a
// bank's file without a word: the run stops, naming the row, the line and
// the value, and an existing file is left as it was.
TEST(WExpTxtWriter, ANumberTooWideForItsColumnStopsTheRun) {
  const QString path = testkit::tempDir() + QStringLiteral("/wide.txt");
  {
    // The inner block closes the file, so its bytes are on disk before a writer is given the path.
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("before\r\n");
  }
  for (int cp : {tcpUTF8, tcpIranSystem}) {
    TWExpTxtWriter w(path, cp, {}, ttNoTotal, {textLine(), numLine(5)}, TWExpAppend::Replace);
    // Five digits fill the column of 5 exactly and are accepted; the limit is crossed only by the
    // seven digits of the next row.
    w.AddRow({TWExpValue::text("a"), TWExpValue::number(12345)});
    try {
      w.AddRow({TWExpValue::text("b"), TWExpValue::number(1234567)});
      // Reached only when the wide number was accepted, since a throw leaves the block before it.
      ADD_FAILURE() << "no error in code page " << cp;
    } catch (const Exception& e) {
      EXPECT_TRUE(e.message().contains(QStringLiteral("1234567"))) << e.message().toStdString();
      // The message names the column and the row, both counted from 1: the numeric line is the
      // second column and the failing row the second one.
      EXPECT_TRUE(e.message().contains(fromU8("ستون 2"))) << e.message().toStdString();
      EXPECT_TRUE(e.message().contains(fromU8("رديف 2"))) << e.message().toStdString();
    }
    // The refused row isn't counted; only the first stands.
    EXPECT_EQ(w.RowCount(), 1);
  }
  // Neither writer was finished, so the old content must still be there after both are gone.
  EXPECT_EQ(readFile(path), QByteArray("before\r\n"));
}

TEST(WExpTxtWriter, AppendingKeepsTheFileAndWritesNoMark) {
  const QString path = testkit::tempDir() + QStringLiteral("/app.txt");
  QFile::remove(path);
  // The first pass creates the file with its UTF-8 mark, the second adds to it. A second mark
  // would end up in the middle of the file.
  for (TWExpAppend mode : {TWExpAppend::Replace, TWExpAppend::Append}) {
    TWExpTxtWriter w(path, tcpUTF8, {}, ttNoTotal, {textLine()}, mode);
    w.AddRow({TWExpValue::text(mode == TWExpAppend::Replace ? "one" : "two")});
    w.Finish();
  }
  EXPECT_EQ(readFile(path), QByteArray("\xEF\xBB\xBFone\r\ntwo\r\n"));
}

// A link where the method's file should be is not followed, whether the
// run replaces or appends: the file it points to stays as it was.
TEST(WExpTxtWriter, ALinkInTheFilesPlaceIsNotWrittenThrough) {
  const QString target = testkit::tempDir() + QStringLiteral("/linked-target.txt");
  const QString link = testkit::tempDir() + QStringLiteral("/linked.txt");
  QFile::remove(target);
  // Takes away the link itself, not its target. A link left by an earlier run would make
  // QFile::link fail below.
  QFile::remove(link);
  {
    QFile f(target);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("before\r\n");
  }
  ASSERT_TRUE(QFile::link(target, link));
  for (TWExpAppend mode : {TWExpAppend::Replace, TWExpAppend::Append}) {
    TWExpTxtWriter w(link, tcpUTF8, {}, ttNoTotal, {textLine()}, mode);
    w.AddRow({TWExpValue::text("one")});
    // The refusal comes at Finish; making the writer and adding a row go through.
    EXPECT_THROW(w.Finish(), Exception);
  }
  // The link must not have been swapped for an ordinary file either.
  EXPECT_TRUE(QFileInfo(link).isSymLink());
  EXPECT_EQ(readFile(target), QByteArray("before\r\n"));
}

// Persian text, hamza forms included, comes back from each DOS page through
// the program's own reader.
TEST(WExpTxtWriter, PersianTextSurvivesTheDOSPages) {
  const QString text = fromU8("مسئول رأی جزء پیش");
  for (int cp : {tcpIranSystem, tcpPaniz, tcpSayeh}) {
    const QByteArray bytes = run(cp, {}, ttNoTotal, {textLine()}, {{TWExpValue::text(text)}});
    ASSERT_TRUE(bytes.endsWith("\r\n"));
    // The CR LF is cut off first. The converter's page numbers start one below the writer's, hence
    // cp - 1. It brings each page to Iran System bytes, and the next step turns those into
    // Unicode.
    const QByteArray iranSystem = TCodeConvertor(cp - 1).DecodeText(bytes.chopped(2));
    QString back = TUnicodeCnv().ToUnicode(TTextBase::RightToLeft, iranSystem);
    // The way back yields the Arabic yeh where the text was typed with the Persian one, so the two
    // are made equal before comparing.
    back.replace(QChar(0x064A), QChar(0x06CC));
    EXPECT_EQ(back, text) << "code page " << cp;
  }
}

TEST(WExpTxtWriter, DatesAreSolarWithTheLinesFormat) {
  TWExpLine plain = textLine();
  TWExpLine formatted = textLine();
  formatted.DateTimeDurFormat = QStringLiteral("yyyymmdd");
  const TDateTime day = EncodeDate(2024, 3, 20);  // 1 Farvardin 1403
  EXPECT_EQ(FormatWExpValue(formatted, TWExpValue::date(day)), QStringLiteral("14030101"));
  // A zero date means no date and gives empty text, not the day that zero stands for in TDateTime.
  EXPECT_EQ(FormatWExpValue(plain, TWExpValue::date(0)), QString());
  // Half a day is noon. Only the first five characters are compared, which leaves seconds or other
  // text after them open.
  EXPECT_EQ(FormatWExpValue(plain, TWExpValue::time(0.5)).left(5), QStringLiteral("12:00"));
  EXPECT_TRUE(FormatWExpValue(plain, TWExpValue::date(day)).contains(QStringLiteral("1403")));
}

TEST(WExpTxtWriter, DurationsKeepTheirWholeDays) {
  TWExpLine plain = textLine();
  TWExpLine days = textLine();
  days.DateTimeDurFormat = QStringLiteral("d h:nn");
  EXPECT_EQ(FormatWExpValue(plain, TWExpValue::duration(1.5)), QStringLiteral("36:00"));
  EXPECT_EQ(FormatWExpValue(plain, TWExpValue::duration(0.25)), QStringLiteral("6:00"));
  EXPECT_EQ(FormatWExpValue(days, TWExpValue::duration(2.75)), QStringLiteral("2 18:00"));
}
