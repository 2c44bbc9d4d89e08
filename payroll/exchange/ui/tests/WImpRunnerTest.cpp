// The payroll import runs. The text reader alone: the records of a file
// with skipped lines, separated and fixed columns (the last separated
// column trimmed like the others), quotes, right-to-left texts, Unicode
// files left unconverted, amounts and the size and emptiness refusals, and
// files the payroll text writer made in each code page read back to their
// values. Then on both backends, in process and over vivur-server: a DBF
// file and a text file imported into the monthly-variable worksheet, as a
// preview that stores nothing and locks the sheet, and as a saving run
// whose refused row is counted with the server's message; persons absent
// from the sheet counted and skipped.
#include "controls/ZfdBaseEdit.h"
#include "controls/ZfdDBGrid.h"
#include "core/ui/DynamicCDS.h"
#include "core/ui/InstancesDD_DM.h"
#include "fileio/BaseDBFMngr.h"
#include "fileio/CodeConvertor.h"
#include "fileio/WExpWriter.h"
#include "fileio/tests/DbfFixture.h"
#include "payroll/definitions/ui/WFieldSelDlg.h"
#include "payroll/exchange/ui/WImpDefCDSFrame.h"
#include "payroll/exchange/ui/WImpDefFieldsDlg.h"
#include "payroll/exchange/ui/WImpDefSelDlg.h"
#include "payroll/exchange/ui/WImpRunner.h"
#include "payroll/language/WFieldDef.h"
#include "payroll/runtime/WDataTables.h"
#include "payroll/runtime/ui/WDDMngr.h"
#include "payroll/runtime/ui/WImpDef.h"
#include "payroll/screens/ui/tests/WPayrollAppTest.h"
#include "payroll/worksheets/ui/WRecDD_DM.h"
#include "payroll/worksheets/ui/WTransListCDSFrame.h"
#include "payroll/worksheets/ui/WWRInfCDSFrame.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/AnsiString.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "platform/testkit/TestEnv.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DfmStream.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/Spin.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/tests/InputSim.h"
#include "server/AccUserSessions.h"
#include "ui/framework/ChildFrame.h"
#include "ui/framework/tests/ModalSteps.h"

#include <unistd.h>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QMenu>
#include <QScopeGuard>
#include <QTimer>

namespace {

QString wit(const char* s) { return QString::fromUtf8(s); }

QString testDir() {
  const QString dir = QDir(testkit::tempDir()).filePath(QStringLiteral("wimprunner-%1").arg(getpid()));
  QDir().mkpath(dir);
  return dir;
}

QString writeFile(const QString& name, const QByteArray& bytes) {
  const QString path = QDir(testDir()).filePath(name);
  QFile f(path);
  EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(bytes);
  return path;
}

QByteArray utf16File(const QString& text) {
  return QByteArray("\xFF\xFE", 2) + QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
}

// A runner over no worksheet, for its readers alone.
struct TReaderRig {
  TWWRImpRunner runner{nullptr};
  TReaderRig(int sourceKind, const QString& sep = QStringLiteral(";")) {
    runner.Def.reset(runner.CreateDef());
    runner.Def->SourceKind = sourceKind;
    runner.Def->TextSep = sep;
  }
  TWImpDefField* map(int index, int start = 0, int len = 0) {
    auto* f = static_cast<TWImpDefField*>(runner.Def->Fields()->Add());
    f->SrcIndex = index;
    f->SrcStart = start;
    f->SrcLen = len;
    return f;
  }
  TWBaseImpRunner::TTxtProvider& open(const QByteArray& bytes) {
    runner.FileName = writeFile(QStringLiteral("r.txt"), bytes);
    runner.Provider = std::make_unique<TWBaseImpRunner::TTxtProvider>(runner);
    runner.Provider->Open();
    return static_cast<TWBaseImpRunner::TTxtProvider&>(*runner.Provider);
  }
};

// A runner over no worksheet reading a file the payroll writers made: the
// person's number in column 1, a text in column 2 and an amount in 3.
struct TWriterFileRig {
  TWWRImpRunner runner{nullptr};
  TWImpDefField *text = nullptr, *amount = nullptr;
  TWriterFileRig(int sourceKind, int charCode, const QString& path) {
    runner.Def.reset(runner.CreateDef());
    runner.Def->SourceKind = sourceKind;
    runner.Def->TextSep = QStringLiteral(";");
    runner.Def->CharCode = charCode;
    runner.Def->SNSrcIndex = 1;
    text = static_cast<TWImpDefField*>(runner.Def->Fields()->Add());
    text->SrcIndex = 2;
    amount = static_cast<TWImpDefField*>(runner.Def->Fields()->Add());
    amount->SrcIndex = 3;
    runner.FileName = path;
  }
};

}  // namespace

// Ten lines with 2 lines skipped at the top, 1 at the bottom and 1 between
// records: three records, lines 2, 4 and 6 (from 0).
TEST(WImpTextReader, SkippedLinesLeaveEveryOtherLineFromTheThird) {
  TReaderRig rig(iskDelimitedText);
  rig.runner.Def->TopSkip = 2;
  rig.runner.Def->BottomSkip = 1;
  rig.runner.Def->RowSkip = 1;
  TWImpDefField* f = rig.map(1);
  QByteArray text;
  for (int i = 0; i < 10; ++i)
    text += "line" + QByteArray::number(i) + "\r\n";
  auto& p = rig.open(text);
  ASSERT_EQ(p.RecordCount(), 3);
  QStringList read;
  for (int i = 0; i < 3; ++i) {
    bool empty = true;
    ASSERT_TRUE(p.ReadRecord(i, empty));
    EXPECT_FALSE(empty);
    read << p.GetText(wiiField, f);
  }
  EXPECT_EQ(read, (QStringList{"line2", "line4", "line6"}));
}

// Columns of a separated line, each trimmed, the last one too; a column
// past the last separator is empty. Fixed columns by start and length.
TEST(WImpTextReader, ColumnsOfSeparatedAndFixedLines) {
  const struct {
    const char* name;
    int kind;
    const char* line;
    int index, start, len;
    const char* expected;
  } cases[] = {
      {"the second of a;b;c", iskDelimitedText, "a;b;c", 2, 0, 0, "b"},
      {"past the last separator", iskDelimitedText, "a;b;c", 4, 0, 0, ""},
      {"a middle column with blanks", iskDelimitedText, "a; b ;c", 2, 0, 0, "b"},
      {"the last column with trailing blanks", iskDelimitedText, "a;b;c  ", 3, 0, 0, "c"},
      {"the last column with a tab at the end", iskDelimitedText, "a;b; c\t", 3, 0, 0, "c"},
      {"column 0 is none", iskDelimitedText, "a;b;c", 0, 0, 0, ""},
      {"fixed columns, trimmed", iskFixedText, "0012 ab  xyz", 0, 5, 5, "ab"},
      {"fixed columns past the line's end", iskFixedText, "0012", 0, 3, 10, "12"},
      {"fixed columns of length 0", iskFixedText, "0012", 0, 1, 0, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TReaderRig rig(c.kind);
    TWImpDefField* f = rig.map(c.index, c.start, c.len);
    auto& p = rig.open(QByteArray(c.line) + "\r\n");
    bool empty = true;
    ASSERT_TRUE(p.ReadRecord(0, empty));
    EXPECT_EQ(p.GetText(wiiField, f), QString::fromLatin1(c.expected));
  }
}

// Quotes of the chosen kind go wherever they stand; the mapped texts and
// names are reversed when written right to left, the person's number never.
TEST(WImpTextReader, QuotesGoAndRightToLeftTextsTurn) {
  const struct {
    const char* name;
    int quoted;
    bool rtl;
    int item;
    const char* expected;
  } cases[] = {
      {"no quoting keeps them", 0, false, wiiField, "\"ab\"(c)"},
      {"double quotes", 1, false, wiiField, "ab(c)"},
      {"parentheses", 4, false, wiiField, "\"ab\"c"},
      {"right to left, a mapping", 1, true, wiiField, ")c(ba"},
      {"right to left, the person's number", 0, true, wiiPersonNum, "12"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TReaderRig rig(iskDelimitedText);
    rig.runner.Def->QuotedText = c.quoted;
    rig.runner.Def->RTLText = c.rtl;
    rig.runner.Def->SNSrcIndex = 1;
    TWImpDefField* f = rig.map(2);
    auto& p = rig.open("12;\"ab\"(c)\r\n");
    bool empty = true;
    ASSERT_TRUE(p.ReadRecord(0, empty));
    EXPECT_EQ(p.GetText(c.item, c.item == wiiField ? f : nullptr), QString::fromLatin1(c.expected));
  }
}

// A UTF-16 file is read as it stands whatever the code standard; Windows
// text goes through 1256; numbers, amounts and an empty line.
TEST(WImpTextReader, UnicodeAnd1256TextsNumbersAndEmptyLines) {
  const QString name = wit("كريمي");  // Arabic kaf: no normalising of a Unicode file
  for (int code : {0, 1, 3}) {
    SCOPED_TRACE(code);
    TReaderRig rig(iskDelimitedText);
    rig.runner.Def->CharCode = code;
    TWImpDefField* text = rig.map(1);
    TWImpDefField* amount = rig.map(2);
    auto& p = rig.open(utf16File(name + QStringLiteral(";1500\r\n\r\n")));
    ASSERT_EQ(p.RecordCount(), 2);
    bool empty = true;
    ASSERT_TRUE(p.ReadRecord(0, empty));
    EXPECT_EQ(p.GetText(wiiField, text), name);
    EXPECT_EQ(p.GetCurrency(wiiField, amount), Currency::fromInt64(1500));
    ASSERT_TRUE(p.ReadRecord(1, empty));
    EXPECT_TRUE(empty);
  }
  TReaderRig rig(iskDelimitedText);
  TWImpDefField* text = rig.map(1);
  TWImpDefField* num = rig.map(2);
  num->ParanthesisNeg = true;
  auto& p = rig.open(UnicodeToAnsi(wit("احمدي;(250)"), 1256) + "\n");
  bool empty = true;
  ASSERT_TRUE(p.ReadRecord(0, empty));
  EXPECT_EQ(p.GetText(wiiField, text), wit("احمدي"));
  EXPECT_EQ(p.GetInt(wiiField, num), -250);
}

// Refusals of the file itself, before any record.
TEST(WImpTextReader, EmptyTooShortAndTooLargeFilesAreRefused) {
  const QString big = writeFile(QStringLiteral("big.txt"), QByteArray());
  {
    QFile f(big);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.resize(TWBaseImpRunner::TTxtProvider::MaxFileSize + 1));
  }
  const struct {
    const char* name;
    QByteArray bytes;
    int topSkip;
    const char* expected;
  } cases[] = {
      {"an empty file", QByteArray(), 0, SWImpTextNoData},
      {"lines all skipped", QByteArray("a\r\nb\r\n"), 2, SWImpTextNoData},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TReaderRig rig(iskDelimitedText);
    rig.runner.Def->TopSkip = c.topSkip;
    EXPECT_EQ(msgOf([&] { rig.open(c.bytes); }), wit(c.expected));
  }
  TReaderRig rig(iskDelimitedText);
  rig.runner.FileName = big;
  rig.runner.Provider = std::make_unique<TWBaseImpRunner::TTxtProvider>(rig.runner);
  EXPECT_EQ(msgOf([&] { rig.runner.Provider->Open(); }), FormatV(wit(SWImpTextTooLarge), 32));
  QFile::remove(big);
}

// A file the payroll text writer made in each code page reads back to the
// values written: a person's number, a Persian name and an amount.
TEST(WImpTextReader, FilesOfThePayrollWriterReadBackInEachCodePage) {
  const struct {
    int codePage;
    int charCode;
  } pages[] = {{tcpUnicode, 0}, {tcpWindows1256, 0}, {tcpIranSystem, 1}, {tcpPaniz, 2}, {tcpSayeh, 3}};
  const QString name = wit("محمد رضايي");
  for (const auto& pg : pages) {
    SCOPED_TRACE(pg.codePage);
    std::vector<TWExpLine> lines(3);
    lines[0].DstFieldIsNum = true;
    lines[0].LatinDigits = true;
    lines[2].DstFieldIsNum = true;
    lines[2].LatinDigits = true;
    const QString path = QDir(testDir()).filePath(QStringLiteral("exp%1.txt").arg(pg.codePage));
    QFile::remove(path);
    {
      TWExpTxtWriter w(path, pg.codePage, QStringLiteral(";"), ttNoTotal, lines, TWExpAppend::Replace);
      w.AddRow({TWExpValue::number(17), TWExpValue::text(name), TWExpValue::number(123456)});
      w.Finish();
    }
    TWriterFileRig rig(iskDelimitedText, pg.charCode, path);
    TWBaseImpRunner::TTxtProvider p(rig.runner);
    p.Open();
    ASSERT_EQ(p.RecordCount(), 1);
    bool empty = true;
    ASSERT_TRUE(p.ReadRecord(0, empty));
    EXPECT_EQ(p.GetInt64(wiiPersonNum, nullptr), 17);
    EXPECT_EQ(p.GetText(wiiField, rig.text), name);
    EXPECT_EQ(p.GetCurrency(wiiField, rig.amount), Currency::fromInt64(123456));
  }
}

// A dBase file the payroll dBase writer filled in each of its code pages
// reads back through the import's dBase reader, in the matching code
// standard, to the values written.
TEST(WImpDbfReader, FilesOfThePayrollDbfWriterReadBackInEachCodePage) {
  const struct {
    int codePage;
    int charCode;
  } pages[] = {{1, csWindows}, {2, csIranSystem}, {3, csPaniz}, {4, csSayeh}};
  const QString name = wit("محمود نوروز");
  for (const auto& pg : pages) {
    SCOPED_TRACE(pg.codePage);
    const QString path = writeDbf(dbfImage({{"NUM", 'N', 6, 0}, {"NAME", 'C', 20, 0}, {"AMT", 'N', 12, 0}}),
                                  QStringLiteral("wimp-exp%1-%2.dbf").arg(pg.codePage).arg(getpid()));
    std::vector<TWExpLine> lines(3);
    for (int i = 0; i < 3; ++i)
      lines[size_t(i)].DstFieldNum = i + 1;
    {
      TWExpDBFWriter w(path, pg.codePage, false, lines, TWExpAppend::Replace);
      w.AddRow({TWExpValue::number(17), TWExpValue::text(name), TWExpValue::number(123456)});
      w.AddRow({TWExpValue::number(4), TWExpValue::text(wit("سارا")), TWExpValue::number(0)});
      w.Finish();
    }
    TWriterFileRig rig(iskDBF, pg.charCode, path);
    TWBaseImpRunner::TDBFProvider p(rig.runner);
    p.Open();
    ASSERT_EQ(p.RecordCount(), 2);
    const struct {
      int64_t num;
      QString name;
      int64_t amount;
    } expected[] = {{17, name, 123456}, {4, wit("سارا"), 0}};
    for (int i = 0; i < 2; ++i) {
      bool empty = true;
      ASSERT_TRUE(p.ReadRecord(i, empty));
      EXPECT_FALSE(empty);
      EXPECT_EQ(p.GetInt64(wiiPersonNum, nullptr), expected[i].num);
      EXPECT_EQ(p.GetText(wiiField, rig.text), expected[i].name);
      EXPECT_EQ(p.GetCurrency(wiiField, rig.amount), Currency::fromInt64(expected[i].amount));
    }
    QFile::remove(path);
  }
}

namespace {

// The monthly-variable worksheet of WWRInfTest's persons: 3 (department 1,
// days 20, overtime 1.0000) and 5 (department 2, days 25); fields 1 "days"
// (integer) and 2 "overtime" (amount).
class WImpRunnerTest : public WPayrollAppTest {
 protected:
  std::unique_ptr<TUserSessions> createSessions() override {
    return std::make_unique<TAccUserSessions>(FacilitySetCount);
  }
  void prepareDatabase() override {
    conn->execute("update _orva_SysInf set orvsys_WBaseYear = 1400, orvsys_WBaseMonth = 0");
    conn->execute("insert into _WOrgUnits (ou_Num, ou_Name) values (1, 'u')");
    conn->beginTransaction();
    conn->execute(
        "insert into _WWRDef (wrd_Order, wrd_Num, wrd_Name, wrd_DataType, wrd_Nullable) values (1, 1, 'days', 5, 1)");
    conn->execute(
        "insert into _WWRDef (wrd_Order, wrd_Num, wrd_Name, wrd_DataType, wrd_Nullable) "
        "values (2, 2, 'overtime', 0, 1)");
    using O = WDataTables::TWFieldOwner;
    WDataTables::AddFieldColumns(*conn, WDataTables::TWValueField{O::WR, 1, 5});
    WDataTables::AddFieldColumns(*conn, WDataTables::TWValueField{O::WR, 2, 0});
    conn->commit();
    for (const auto& [num, dept, days] : {std::tuple{3, 1, 20}, std::tuple{5, 2, 25}})
      conn->execute(
          "insert into _WFixInf (fi_Num, fi_CardNum, fi_Surname, fi_Name, fi_Dept, fi_OrgUnitKey, fi_WR1, fi_WR2) "
          "select ?, ?, 's', 'n', ?, ou_Key, ?, 10000 from _WOrgUnits",
          {DbValue(num), DbValue(100 + num), DbValue(dept), DbValue(days)});
  }
  void TearDown() override {
    for (TChildFrame* f : frames)
      f->Free();
    frames.clear();
    WPayrollAppTest::TearDown();
  }
  TWWRInfCDSFrame* sheet() {
    auto* f = Create<TWWRInfCDSFrame>();
    frames.push_back(f);
    f->WRInfParams().DeptOUParams->DeptNums = QStringLiteral("AA");
    EXPECT_TRUE(f->PrepareReport(false));
    return f;
  }
  // A stored monthly definition: the person's number in column 1, days
  // from column 2 and overtime from column 3.
  int storeDef(int sourceKind, bool cardNum = false) {
    auto* d = Create<TWWRImpDef>(nullptr);
    d->SourceKind = sourceKind;
    d->TextSep = QStringLiteral(";");
    d->UseCardNum = cardNum;
    d->SNSrcIndex = 1;
    for (const auto& [num, index] : {std::pair{1, 2}, std::pair{2, 3}}) {
      auto* f = static_cast<TWImpDefField*>(d->Fields()->Add());
      f->WFieldNum = num;
      f->SrcIndex = index;
    }
    TDfmWriter writer;
    const QString dfm = writer.WriteRoot(d, nullptr);
    d->Free();
    return app->InsertInstance(0, wit("ماهانه"), QStringLiteral("TWWRImpDef"), dfm, 0, 0);
  }
  QStringList stored(const char* column) {
    QStringList out;
    auto c = conn->query(QStringLiteral("select %1 from _WFixInf order by fi_Num").arg(QLatin1String(column)));
    while (c->next())
      out << (c->isNull(0) ? QStringLiteral("-") : c->value(0).toString());
    return out;
  }
  QString shown(TWWRInfCDSFrame* f, int num, const char* column) {
    EXPECT_TRUE(f->DynCDS->Locate(QStringLiteral("fi_Num"), num, {}));
    return f->DynCDS->FieldByName(QLatin1String(column))->AsString();
  }
  // The run as the import button starts it, the choice dialog answered with
  // the file, the definition and the preview choice.
  QStringList run(TWWRInfCDSFrame* f, const QString& path, int defKey, bool preview,
                  std::initializer_list<TModalResult> answers) {
    struct TRunner : TWWRImpRunner {
      using TWWRImpRunner::TWWRImpRunner;
      QString path;
      int key = 0;
      bool preview = true;
      bool AskImport() override {
        FileName = path;
        DefKey = key;
        Preview = preview;
        return true;
      }
    } r(f);
    r.path = path;
    r.key = defKey;
    r.preview = preview;
    ModalSteps steps;
    for (TModalResult a : answers)
      steps.Answer(a);
    try {
      r.Run();
    } catch (const EAbort&) {
      steps.Messages << QStringLiteral("<abort>");
    } catch (const Exception& e) {
      steps.Messages << e.message();
    }
    return steps.Messages;
  }
  std::vector<TChildFrame*> frames;
};

}  // namespace

// A dBase file read as dbfread reads it: days as they stand, overtime in
// hundredths (÷ 100), a deleted record and a person absent from the sheet
// left out. The preview stores nothing, and the sheet refuses edits until
// it is read again.
TEST_P(WImpRunnerTest, ADbfFileIsPreviewedIntoTheWorksheetAndNothingIsStored) {
  const QString py = pythonWithDbfread();
  const QString path =
      writeDbf(dbfImage({{"NUM", 'N', 5, 0}, {"DAYS", 'N', 3, 0}, {"OVT", 'N', 10, 0}},
                        {"    3 18    123456", "    5 21      1500", "    9  1         1", "    3 99         9"},
                        {' ', ' ', ' ', '*'}),
               QStringLiteral("wr.dbf"));
  const int def = storeDef(iskDBF);
  TWWRInfCDSFrame* f = sheet();
  const QStringList said = run(f, path, def, true, {mrYes, mrOk});
  ASSERT_EQ(said.size(), 2) << said.join(QLatin1Char('\n')).toStdString();
  EXPECT_TRUE(said[0].startsWith(FormatV(wit(SWImpGoodCount), 2))) << said[0].toStdString();
  EXPECT_TRUE(said[1].contains(FormatV(wit(SWImpSummaryDone), 2))) << said[1].toStdString();
  EXPECT_TRUE(said[1].contains(FormatV(wit(SWImpNotInWorksheet), wit(SWImpDefPersonNum), 1)));
  if (!py.isEmpty()) {
    const QJsonArray recs = dbfreadRecords(path, "cp1256");
    ASSERT_EQ(recs.size(), 3) << "dbfread leaves the deleted record out";
    for (int i = 0; i < 2; ++i) {
      const QJsonObject r = recs[i].toObject();
      const int num = r[QStringLiteral("NUM")].toInt();
      SCOPED_TRACE(num);
      EXPECT_EQ(shown(f, num, "fi_WR1"), QString::number(r[QStringLiteral("DAYS")].toInt()));
      EXPECT_EQ(f->DynCDS->FieldByName(QStringLiteral("fi_WR2"))->AsCurrency(),
                Currency::fromInt64(r[QStringLiteral("OVT")].toInt()) / 100);
    }
  } else {
    EXPECT_EQ(shown(f, 3, "fi_WR1"), QStringLiteral("18"));
    EXPECT_EQ(f->DynCDS->FieldByName(QStringLiteral("fi_WR2"))->AsCurrency(), Currency::fromString("1234.56"));
  }
  EXPECT_EQ(stored("fi_WR1"), (QStringList{"20", "25"})) << "a preview stores nothing";
  EXPECT_EQ(f->DynCDS->ChangeCount(), 0);
  EXPECT_TRUE(f->PreviewMode);
  EXPECT_THROW(f->DynCDS->Edit(), Exception);
  f->RefreshData(false);
  EXPECT_FALSE(f->PreviewMode) << "read again, the sheet is the database's";
  EXPECT_EQ(shown(f, 3, "fi_WR1"), QStringLiteral("20"));
}

// A saving run writes each row; a row the server refuses (another
// department's person without 1078 on the server) is counted with the
// server's message, and the other row stays written.
TEST_P(WImpRunnerTest, ASavingRunWritesEachRowAndCountsTheServersRefusal) {
  const QString path = writeFile(QStringLiteral("wr.txt"), QByteArray("3;18;1500\r\n5;21;2500\r\n"));
  const int def = storeDef(iskDelimitedText);
  TWWRInfCDSFrame* f = sheet();
  conn->execute(QStringLiteral("update _Users set u_GrantSet = ?"), {DbValue(grantSet({WWRInfRights::OtherDeptEdit}))});
  conn->execute(QStringLiteral("update _UsersVersion set uv_Value = uv_Value + 1"));
  const QStringList said = run(f, path, def, false, {mrYes, mrYes, mrOk});
  ASSERT_EQ(said.size(), 3) << said.join(QLatin1Char('\n')).toStdString();
  EXPECT_TRUE(said[1].startsWith(FormatV(wit(SWImpImportRowError), 2, QString()).left(20))) << said[1].toStdString();
  EXPECT_FALSE(said[1].contains(QStringLiteral("%s")));
  EXPECT_TRUE(said[2].contains(FormatV(wit(SWImpSummaryErrors), 1))) << said[2].toStdString();
  EXPECT_TRUE(said[2].contains(FormatV(wit(SWImpSummaryDone), 1)));
  EXPECT_EQ(stored("fi_WR1"), (QStringList{"18", "25"}));
  EXPECT_EQ(stored("fi_WR2"), (QStringList{"150000", "10000"})) << "1500 in the file is 15";
  EXPECT_FALSE(f->PreviewMode);
}

// A file whose records name no person of the sheet, or with a wrong value,
// is refused before anything is written, with the counts.
TEST_P(WImpRunnerTest, AFileWithNoGoodRecordOrAnErrorIsRefusedWhole) {
  const int def = storeDef(iskDelimitedText);
  TWWRInfCDSFrame* f = sheet();
  const struct {
    const char* name;
    const char* file;
    std::vector<TModalResult> answers;
    QString refusal;
  } cases[] = {
      {"no person of the sheet",
       "7;1;1\r\n8;1;1\r\n",
       {},
       FormatV(wit(SWImpNotInWorksheet), wit(SWImpDefPersonNum), 2) + QStringLiteral("\r\r") + wit(SWImpNoneGood)},
      {"a wrong number, the check going on",
       "3;x;1\r\n5;1;1\r\n",
       {mrYes},
       FormatV(wit(SWImpFileErrors), 1) + QStringLiteral("\r\r") + FormatV(wit(SWImpGoodCount), 1)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QString path = writeFile(QStringLiteral("bad.txt"), QByteArray(c.file));
    QStringList said;
    {
      struct TRunner : TWWRImpRunner {
        using TWWRImpRunner::TWWRImpRunner;
        QString path;
        int key = 0;
        bool AskImport() override {
          FileName = path;
          DefKey = key;
          Preview = false;
          return true;
        }
      } r(f);
      r.path = path;
      r.key = def;
      ModalSteps steps;
      for (TModalResult a : c.answers)
        steps.Answer(a);
      said = QStringList{msgOf([&] { r.Run(); })};
      said = steps.Messages + said;
    }
    ASSERT_FALSE(said.isEmpty());
    EXPECT_EQ(said.last(), c.refusal);
    EXPECT_EQ(stored("fi_WR1"), (QStringList{"20", "25"}));
  }
}

// The list of a kind holds its own class's definitions only, and opens on
// the given one; the import choice dialog offers the same ones.
TEST_P(WImpRunnerTest, EachKindListsItsOwnDefinitions) {
  const int monthly = storeDef(iskDelimitedText);
  const int other = app->InsertInstance(0, wit("پايه"), QStringLiteral("TWFixImpDef"),
                                        QStringLiteral("object TWFixImpDef\r\nend"), 0, 0);
  ASSERT_GT(other, 0);
  TInstancesDD_DM* dm = InstancesDD_DM ? nullptr : Create<TInstancesDD_DM>(nullptr);
  struct Free {
    TInstancesDD_DM* dm;
    ~Free() {
      if (dm)
        dm->Free();
    }
  } freeDm{dm};
  for (const int kind : {witWR, witFix, witBPWR}) {
    SCOPED_TRACE(kind);
    auto* f = new TWImpDefCDSFrame(kind, 0, false);
    f->AfterConstruction();
    f->OpenData();
    QStringList names;
    for (f->DynCDS->First(); !f->DynCDS->Eof(); f->DynCDS->Next())
      names << f->DynCDS->FieldByName(QStringLiteral("ins_Name"))->AsString();
    f->Free();
    const QStringList expected = kind == witWR    ? QStringList{wit("ماهانه")}
                                 : kind == witFix ? QStringList{wit("پايه")}
                                                  : QStringList{};
    EXPECT_EQ(names, expected);
    auto* d = Create<TWImpDefSelDlg>(nullptr);
    d->Prepare(kind, false, true, QString(), kind == witWR ? monthly : 0);
    QStringList offered;
    for (int i = 0; i < d->cb_ImpDef->Items()->Count(); ++i)
      offered << d->cb_ImpDef->Items()->Strings(i);
    EXPECT_EQ(offered, expected);
    EXPECT_EQ(d->DefKey(), kind == witWR ? monthly : kind == witFix ? other : 0);
    d->Free();
  }
}

// The choice dialog's refusals, in order, and the definition's sample file
// offered only while the user typed no path of his own.
TEST_P(WImpRunnerTest, TheChoiceDialogNeedsAnExistingFileAndADefinition) {
  const QString sample = writeFile(QStringLiteral("sample.txt"), QByteArray("3;1;1\r\n"));
  auto* d = Create<TWTRImpDef>(nullptr);
  auto* w = Create<TWWRImpDef>(nullptr);
  w->LastFileName = sample;
  TDfmWriter writer;
  const int key =
      app->InsertInstance(0, wit("با نمونه"), QStringLiteral("TWWRImpDef"), writer.WriteRoot(w, nullptr), 0, 0);
  w->Free();
  d->Free();
  const QString missing = QDir(testDir()).filePath(QStringLiteral("none.txt"));
  const struct {
    const char* name;
    int kind;
    QString typed;
    QString path;
    QString refusal;
  } cases[] = {
      {"the sample offered", witWR, QString(), sample, QString()},
      {"a typed path kept", witWR, missing, missing, FormatV(wit(SWImpSelNoFile), missing)},
      {"no path", witBPWR, QString(), QString(), wit(SWImpSelNoPath)},
      {"no definition of the kind", witBPWR, sample, sample, wit(SWImpSelNoDef)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto* dlg = Create<TWImpDefSelDlg>(nullptr);
    dlg->Prepare(c.kind, true, false, c.typed, key);
    EXPECT_TRUE(dlg->lbl_Msg->Caption().endsWith(wit(SWImpSelMarkedNote).mid(2)));
    EXPECT_EQ(dlg->edt_FilePath->GetText(), c.path);
    EXPECT_EQ(msgOf([&] { dlg->CheckInput(); }), c.refusal.isEmpty() ? QStringLiteral("<no exception>") : c.refusal);
    dlg->Free();
  }
}

// The definition dialog shows and reads the file settings, and refuses a
// definition without a name or with a mapping whose source is missing.
TEST_P(WImpRunnerTest, TheDefinitionDialogReadsItsSettingsAndRefusesFaults) {
  auto* def = Create<TWWRImpDef>(nullptr);
  def->InstanceName = wit("جديد");
  def->SourceKind = iskDelimitedText;
  def->TextSep = QStringLiteral(";");
  def->CharCode = 1;
  def->TopSkip = 2;
  def->BottomSkip = 1;
  def->RowSkip = 1;
  def->QuotedText = 4;
  def->RTLText = true;
  auto* dlg = Create<TWImpDefDlg>(nullptr);
  dlg->LoadDef(*def, false);
  EXPECT_EQ(dlg->rg_TextSepKind->ItemIndex(), 1) << "a sign other than a tab";
  EXPECT_TRUE(dlg->cmb_TextSep->Enabled());
  auto* back = Create<TWWRImpDef>(nullptr);
  dlg->ReadDef(*back);
  EXPECT_EQ(std::tuple(back->InstanceName, back->SourceKind, back->TextSep, back->CharCode, back->TopSkip,
                       back->BottomSkip, back->RowSkip, back->QuotedText, back->RTLText),
            std::tuple(def->InstanceName, def->SourceKind, def->TextSep, def->CharCode, def->TopSkip, def->BottomSkip,
                       def->RowSkip, def->QuotedText, def->RTLText));
  dlg->rg_SourceKind->SetItemIndex(iskDBF);
  dlg->UpdateEnabling();
  EXPECT_FALSE(dlg->se_TopSkip->Enabled()) << "skips belong to text files";
  dlg->ReadDef(*back);
  EXPECT_EQ(back->TopSkip, 0);
  EXPECT_EQ(back->QuotedText, 0);
  back->InstanceName.clear();
  EXPECT_EQ(msgOf([&] { dlg->CheckInput(*back); }), wit(SWImpDefNoName));
  back->SourceKind = iskFixedText;
  auto* f = static_cast<TWImpDefField*>(back->Fields()->Add());
  f->WFieldNum = 1;
  f->SrcStart = 3;
  f->SrcLen = 0;
  EXPECT_EQ(msgOf([&] { WImpCheckMappings(*back); }), FormatV(wit(SWImpDefFieldFault), 1, wit(SWImpDefNoSrc)))
      << "a fixed column of length 0";
  f->SrcLen = 4;
  EXPECT_EQ(msgOf([&] { WImpCheckMappings(*back); }), QStringLiteral("<no exception>"));
  f->WFieldNum = 9;
  EXPECT_EQ(msgOf([&] { WImpCheckMappings(*back); }), FormatV(wit(SWImpDefFieldFault), 1, wit(SWImpDefDstNotFound)));
  dlg->Free();
  back->Free();
  def->Free();
}

// The worksheet's import button, shown once the runners are installed,
// asks with the choice dialog and imports the file chosen there.
TEST_P(WImpRunnerTest, TheWorksheetsButtonImportsTheFileChosenInTheDialog) {
  const QString path = writeFile(QStringLiteral("button.txt"), QByteArray("3;7;100\r\n"));
  const int def = storeDef(iskDelimitedText);
  InstallWImpRunners();
  TWWRInfCDSFrame* f = sheet();
  EXPECT_TRUE(f->btn_WImp->Visible());
  ModalSteps steps;
  steps.Then([&](TCustomForm* form) {
    auto* d = dynamic_cast<TWImpDefSelDlg*>(form);
    ASSERT_NE(d, nullptr) << form->GetText().toStdString();
    EXPECT_EQ(d->DefKey(), def);
    EXPECT_TRUE(d->cb_Preview->Checked()) << "a run starts as a preview";
    d->cb_Preview->SetChecked(false);
    d->edt_FilePath->SetText(path);
    d->btn_OK->Click();
  });
  steps.Answer(mrYes).Answer(mrOk);
  f->btn_WImp->Click();
  WFixInfLinks::RunImport = nullptr;
  WFixInfLinks::RunWRImport = nullptr;
  WFixInfLinks::RunBPWRImport = nullptr;
  EXPECT_EQ(stored("fi_WR1"), (QStringList{"7", "25"}));
  EXPECT_EQ(stored("fi_WR2"), (QStringList{"10000", "10000"}));
}

// The fields dialog refuses both matching numbers and neither, a ticked
// item without its column and a fixed-column mapping of length 0; a good
// definition reads back its number's place from the frame ticked.
TEST_P(WImpRunnerTest, TheFieldsDialogChecksTheMatchingNumberAndTheMappings) {
  const struct {
    const char* name;
    int sourceKind;
    bool sn, cn;
    int index, start, len;
    int mapStart, mapLen;
    QString refusal;
  } cases[] = {
      {"both numbers", iskDelimitedText, true, true, 1, 0, 0, 0, 0, wit(SWImpBothNumbers)},
      {"neither number", iskDelimitedText, false, false, 1, 0, 0, 0, 0, wit(SWImpNoNumber)},
      {"a ticked number without its column", iskDelimitedText, true, false, 0, 0, 0, 0, 0,
       FormatV(wit(SWImpDefNoColumn), wit(SWImpDefPersonNum))},
      {"a fixed card number without its length", iskFixedText, false, true, 0, 1, 0, 0, 0,
       FormatV(wit(SWImpDefNoPos), wit(SWImpDefCardNum))},
      {"a fixed mapping of length 0", iskFixedText, false, true, 0, 1, 4, 5, 0,
       FormatV(wit(SWImpDefFieldFault), 1, wit(SWImpDefNoSrc))},
      {"a good fixed definition", iskFixedText, false, true, 0, 1, 4, 5, 3, QString()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto* def = Create<TWWRImpDef>(nullptr);
    def->SourceKind = c.sourceKind;
    auto* f = static_cast<TWImpDefField*>(def->Fields()->Add());
    f->WFieldNum = 1;
    f->SrcIndex = 2;
    f->SrcStart = c.mapStart;
    f->SrcLen = c.mapLen;
    auto* dlg = Create<TWImpDefFieldsDlg>(nullptr);
    dlg->LoadDef(*def);
    EXPECT_EQ(dlg->FieldsFrame->LocalCDS()->RecordCount(), 1);
    EXPECT_EQ(dlg->FieldsFrame->LocalCDS()->FieldByName(QStringLiteral("fld_Target"))->AsString(),
              FormatV(wit("(%d) %s"), 1, QStringLiteral("days")));
    dlg->SNFrame->cb_Exists->SetChecked(c.sn);
    dlg->CNFrame->cb_Exists->SetChecked(c.cn);
    TWImpFixFieldFrame* num = c.cn ? dlg->CNFrame : dlg->SNFrame;
    num->se_SrcIndex->SetValue(c.index);
    num->se_SrcStart->SetValue(c.start);
    num->se_SrcLen->SetValue(c.len);
    dlg->ReadDef(*def);
    EXPECT_EQ(msgOf([&] { dlg->CheckInput(*def); }),
              c.refusal.isEmpty() ? QStringLiteral("<no exception>") : c.refusal);
    if (c.refusal.isEmpty())
      EXPECT_EQ(std::tuple(def->UseCardNum, def->SNSrcStart, def->SNSrcLen), std::tuple(true, 1, 4));
    dlg->Free();
    def->Free();
  }
}

// The preview of a separated Windows-1256 file with skips 2, 1 and 1: the
// columns Field1 ... as many as the most separators allow, the data lines
// only, trimmed; a fixed-column file in a memo, its DOS letters as "x";
// a dBase file's fields and live records; a missing file's message.
TEST_P(WImpRunnerTest, TheFieldsDialogPreviewsEachKindOfFile) {
  QByteArray text = "head1\r\nhead2\r\n";
  const QStringList data{wit("3;احمدي ;1500"),   QStringLiteral("skip"),    QStringLiteral("5; x"),
                         QStringLiteral("skip"), QStringLiteral("7;y;2;9"), QStringLiteral("skip")};
  for (const QString& l : data)
    text += UnicodeToAnsi(l, 1256) + "\r\n";
  text += "tail\r\n";
  const QString sep = writeFile(QStringLiteral("sep.txt"), text);
  auto* def = Create<TWWRImpDef>(nullptr);
  def->SourceKind = iskDelimitedText;
  def->TextSep = QStringLiteral(";");
  def->TopSkip = 2;
  def->BottomSkip = 1;
  def->RowSkip = 1;
  def->LastFileName = sep;
  auto* dlg = Create<TWImpDefFieldsDlg>(nullptr);
  dlg->LoadDef(*def);
  dlg->btn_FilePreviewClick(nullptr);
  TClientDataSet* ds = dlg->PreviewCDS();
  ASSERT_TRUE(dlg->dbg_Preview->Visible());
  ASSERT_EQ(ds->Fields().Count(), 4);
  EXPECT_EQ(ds->Fields()[3]->FieldName, QStringLiteral("Field4"));
  QStringList rows;
  for (ds->First(); !ds->Eof(); ds->Next()) {
    QStringList cells;
    for (int i = 0; i < ds->Fields().Count(); ++i)
      cells << ds->Fields()[i]->AsString();
    rows << cells.join(QLatin1Char('|'));
  }
  EXPECT_EQ(rows, (QStringList{wit("3|احمدي|1500|"), QStringLiteral("5|x||"), QStringLiteral("7|y|2|9"),
                               QStringLiteral("tail|||")}));
  const QString dir = qEnvironmentVariable("VIVUR_SCREENSHOT_DIR", testkit::tempDir());
  dlg->pc_Fields->SetActivePage(dlg->ts_DefFields);
  SaveScreenshot(dlg, dir + QStringLiteral("/WImpDefFieldsDlg.png"));
  EXPECT_TRUE(QFile::exists(dir + QStringLiteral("/WImpDefFieldsDlg.png")));

  def->SourceKind = iskFixedText;
  def->CharCode = csIranSystem;
  def->TopSkip = def->BottomSkip = def->RowSkip = 0;
  const QString fixed = writeFile(QStringLiteral("fixed.txt"), QByteArray("0003\x81\x82\xA0\xB0\r\n"));
  dlg->edt_FilePath->SetText(fixed);
  dlg->btn_FilePreviewClick(nullptr);
  EXPECT_TRUE(dlg->mem_Preview->Visible());
  EXPECT_EQ(dlg->mem_Preview->Lines()->Text().trimmed(), QStringLiteral("000312xx"));

  def->SourceKind = iskDBF;
  def->CharCode = csWindows;
  dlg->edt_FilePath->SetText(writeDbf(dbfImage({{"NUM", 'N', 5, 0}, {"NAME", 'C', 8, 0}},
                                               {"    3ab      ", "    5cd      ", "    7ef      "}, {' ', '*', ' '}),
                                      QStringLiteral("p.dbf")));
  dlg->btn_FilePreviewClick(nullptr);
  rows.clear();
  for (ds->First(); !ds->Eof(); ds->Next())
    rows << ds->Fields()[0]->AsString() + QLatin1Char('|') + ds->Fields()[1]->AsString();
  EXPECT_EQ(rows, (QStringList{"3|ab", "7|ef"})) << "a deleted record is not shown";

  const QString missing = QDir(testDir()).filePath(QStringLiteral("gone.dbf"));
  dlg->edt_FilePath->SetText(missing);
  {
    ModalSteps steps;
    steps.Answer(mrOk);
    dlg->btn_FilePreviewClick(nullptr);
    EXPECT_EQ(steps.Messages, QStringList{FormatV(wit(SWImpSampleMissing), missing)});
  }
  dlg->edt_FilePath->SetText(QString());
  {
    ModalSteps steps;
    steps.Answer(mrOk);
    dlg->btn_FilePreviewClick(nullptr);
    EXPECT_EQ(steps.Messages, QStringList{wit(SWImpNoSampleFile)});
  }
  EXPECT_FALSE(dlg->dbg_Preview->Visible());
  dlg->Free();
  def->Free();
}

// Drops from the preview: a column on a fixed item ticks it and sets its
// column; on an empty mapping list the mapping dialog opens at once with
// the column, Cancel dropping the new mapping; on a list with mappings the
// drop menu changes the mapping under the cursor.
TEST_P(WImpRunnerTest, DroppedPreviewColumnsDefineItemsAndMappings) {
  auto* def = Create<TWWRImpDef>(nullptr);
  def->SourceKind = iskDelimitedText;
  def->TextSep = QStringLiteral(";");
  auto* dlg = Create<TWImpDefFieldsDlg>(nullptr);
  dlg->LoadDef(*def);
  dlg->DropOnFixFrame(dlg->SNFrame, {3, 0, 0});
  EXPECT_TRUE(dlg->SNFrame->Exists());
  EXPECT_EQ(dlg->SNFrame->se_SrcIndex->Value(), 3);
  for (TModalResult answer : {mrCancel, mrOk}) {
    SCOPED_TRACE(answer);
    ModalSteps steps;
    steps.Then([&](TCustomForm* form) {
      auto* d = dynamic_cast<TWImpDefFieldDlg*>(form);
      ASSERT_NE(d, nullptr);
      EXPECT_EQ(d->se_SrcIndex->Value(), 2) << "the dropped column";
      d->SetTarget(1);
      if (answer == mrOk)
        d->btn_OK->Click();
      else
        d->SetModalResult(mrCancel);
    });
    dlg->DropOnMappings({2, 0, 0});
    EXPECT_EQ(def->Fields()->Count(), answer == mrOk ? 1 : 0);
  }
  ASSERT_EQ(def->Fields()->Count(), 1);
  EXPECT_EQ(std::pair(def->Field(0)->WFieldNum, def->Field(0)->SrcIndex), std::pair(1, 2));
  QTimer::singleShot(50, [] {
    if (auto* menu = dynamic_cast<QMenu*>(QApplication::activePopupWidget()))
      for (QAction* a : menu->actions())
        if (a->text() == wit("فیلد تحت مکان نما اصلاح شود"))
          a->trigger(), menu->close();
  });
  dlg->DropOnMappings({5, 0, 0});
  EXPECT_EQ(def->Fields()->Count(), 1);
  EXPECT_EQ(def->Field(0)->SrcIndex, 5);
  dlg->Free();
  def->Free();
}

// The server stores a definition's text only as its kind's class with its
// settings and field mappings: another class, a child object, a foreign
// property or field property and an over-long text are refused, and
// nothing is stored.
TEST_P(WImpRunnerTest, TheServerStoresADefinitionsTextOnlyAsItsOwnClass) {
  const QString cls = QStringLiteral("TWWRImpDef");
  const struct {
    const char* name;
    QString dfm;
    bool stored;
  } cases[] = {
      {"settings and a mapping",
       "object TWWRImpDef\r\n  SourceKind = 1\r\n  SNSrcIndex = 1\r\n  Fields = <\r\n    item\r\n"
       "      WFieldNum = 1\r\n      SrcIndex = 2\r\n    end>\r\nend",
       true},
      {"another class", "object TWFixImpDef\r\nend", false},
      {"a child object", "object TWWRImpDef\r\n  object X: TTimer\r\n  end\r\nend", false},
      {"a foreign property", "object TWWRImpDef\r\n  HasName = True\r\nend", false},
      {"a foreign field property",
       "object TWWRImpDef\r\n  Fields = <\r\n    item\r\n      Script = 'x'\r\n    end>\r\nend", false},
      {"an over-long text",
       "object TWWRImpDef\r\n  LastFileName = '" + QString(300 * 1024, QLatin1Char('a')) + "'\r\nend", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const int before = conn->scalar("select count(*) from _orva_Instances").toInt();
    const QString said = msgOf([&] { app->InsertInstance(0, QStringLiteral("t"), cls, c.dfm, 0, 0); });
    EXPECT_EQ(said == QStringLiteral("<no exception>"), c.stored) << said.left(200).toStdString();
    EXPECT_EQ(conn->scalar("select count(*) from _orva_Instances").toInt(), before + (c.stored ? 1 : 0));
  }
}

// A saving run of a dBase file: each written value is dbfread's (the
// amount ÷ 100); the row of another department's person, refused by the
// server, is counted and stays as it was.
TEST_P(WImpRunnerTest, ASavingRunOfADbfFileWritesDbfreadsValues) {
  const QString path = writeDbf(dbfImage({{"NUM", 'N', 5, 0}, {"DAYS", 'N', 3, 0}, {"OVT", 'N', 10, 0}},
                                         {"    3 18      2575", "    5 21      1500"}),
                                QStringLiteral("wrsave.dbf"));
  const int def = storeDef(iskDBF);
  TWWRInfCDSFrame* f = sheet();
  withoutFacilities({WWRInfRights::OtherDeptEdit});
  const QStringList said = run(f, path, def, false, {mrYes, mrYes, mrOk});
  ASSERT_EQ(said.size(), 3) << said.join(QLatin1Char('\n')).toStdString();
  EXPECT_TRUE(said[2].contains(FormatV(wit(SWImpSummaryErrors), 1))) << said[2].toStdString();
  EXPECT_TRUE(said[2].contains(FormatV(wit(SWImpSummaryDone), 1)));
  QStringList days{"18", "25"}, overtime{"257500", "10000"};
  if (!pythonWithDbfread().isEmpty()) {
    const QJsonArray recs = dbfreadRecords(path, "cp1256");
    ASSERT_EQ(recs.size(), 2);
    const QJsonObject first = recs[0].toObject();
    ASSERT_EQ(first[QStringLiteral("NUM")].toInt(), 3);
    days[0] = QString::number(first[QStringLiteral("DAYS")].toInt());
    // Stored at four decimals: the file's hundredths times 100.
    overtime[0] = QString::number(first[QStringLiteral("OVT")].toInt() * 100);
  }
  EXPECT_EQ(stored("fi_WR1"), days);
  EXPECT_EQ(stored("fi_WR2"), overtime);
}

// The list a menu command or a found definition opens stands on the given
// definition; without the right to define, it does not open.
TEST_P(WImpRunnerTest, TheListOpensOnTheGivenDefinitionOnlyWithTheRightToDefine) {
  TInstancesDD_DM* dm = InstancesDD_DM ? nullptr : Create<TInstancesDD_DM>(nullptr);
  auto freeDm = qScopeGuard([dm] {
    if (dm)
      dm->Free();
  });
  storeDef(iskDelimitedText);
  const int second = storeDef(iskDBF);
  int shownKey = 0;
  {
    ModalSteps steps;
    steps.Then([&](TCustomForm* form) {
      const auto lists = form->findChildren<TWImpDefCDSFrame*>();
      ASSERT_FALSE(lists.isEmpty()) << form->GetText().toStdString();
      shownKey = lists.first()->CurrentKey();
      form->SetModalResult(mrCancel);
    });
    TWImpDefCDSFrame::Show(witWR, second);
  }
  EXPECT_EQ(shownKey, second);
  withoutFacilities({FacWImpDefsDefine});
  ModalSteps steps;
  steps.Answer(mrOk);
  EXPECT_THROW(TWImpDefCDSFrame::Show(witWR, second), EAbort);
  EXPECT_EQ(steps.Messages.size(), 1) << "the missing right is told";
}

namespace {

// WImpRunnerTest's system with two main salary fields: 1 "ref" refers to
// the monthly field 2, 2 "plain" refers to nothing.
class WImpTargetTest : public WImpRunnerTest {
 protected:
  void prepareDatabase() override {
    WImpRunnerTest::prepareDatabase();
    conn->execute(
        "insert into _WMainDef (md_Order, md_Num, md_Name, md_DataType, md_RefKind, md_RefWRFieldKey) "
        "select 1, 1, 'ref', 0, 2, wrd_Key from _WWRDef where wrd_Num = 2");
    conn->execute(
        "insert into _WMainDef (md_Order, md_Num, md_Name, md_DataType, md_RefKind) values (2, 2, 'plain', 0, 0)");
  }
  void TearDown() override {
    SetWFieldChooser(nullptr);
    WImpRunnerTest::TearDown();
  }
};

}  // namespace

// The mapping dialog's target button (and Ctrl+Enter) opens the field
// chooser on the kind's own fields; the field chosen becomes the target,
// unless it breaks the kind's rule: a back-pay target must be a
// referenced main field, else it is cleared with the message.
TEST_P(WImpTargetTest, TheChooserOffersTheKindsFieldsAndTheKindsRuleJudgesTheChoice) {
  SetWFieldChooser([](TWFSParams& p, QList<TDDField*>& chosen) { return TWFieldSelDlg::SelectFields(p, chosen); });
  const struct {
    const char* name;
    int kind;
    bool byKeys;
    const char* pick;
    const char* absent;  // a field of another kind the chooser must not offer
    QString shown;
    QString message;
  } cases[] = {
      {"a monthly field by the button", witWR, false, "overtime", "plain", wit("(2) overtime"), QString()},
      {"a monthly field by Ctrl+Enter", witWR, true, "days", "ref", wit("(1) days"), QString()},
      {"a referenced main field", witBPWR, false, "ref", "overtime", wit("(1) ref"), QString()},
      {"a main field without reference", witBPWR, false, "plain", "days", wit(SWImpNotSet), wit(SWImpTargetMustBeRef)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TWBaseImpDef* def =
        c.kind == witWR ? static_cast<TWBaseImpDef*>(Create<TWWRImpDef>(nullptr)) : Create<TWBPWRImpDef>(nullptr);
    def->SourceKind = iskDelimitedText;
    TWImpDefField field(nullptr);
    auto* dlg = Create<TWImpDefFieldDlg>(nullptr);
    dlg->LoadField(*def, field);
    dlg->Show();
    QStringList offered;
    bool picked = false;
    ModalSteps steps;
    steps.Then([&](TCustomForm* form) {
      auto* picker = dynamic_cast<TWFieldSelDlg*>(form);
      ASSERT_NE(picker, nullptr) << form->GetText().toStdString();
      picker->RunPendingSearch();
      for (int i = 0; i < picker->lb_Res->Count(); ++i) {
        offered << picker->lb_Res->Items()->Strings(i);
        if (!picked && offered.last().contains(QLatin1String(c.pick))) {
          picker->lb_Res->SetItemIndex(i);
          picked = true;
        }
      }
      picker->SetModalResult(picked ? mrOk : mrCancel);
    });
    if (!c.message.isEmpty())
      steps.Answer(mrOk);
    if (c.byKeys)
      inputsim::KeyClick(dlg->se_SrcIndex, Qt::Key_Return, Qt::ControlModifier);
    else
      inputsim::MouseClick(dlg->btn_DstField);
    EXPECT_TRUE(picked) << offered.join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(offered.join(QLatin1Char('|')).contains(QLatin1String(c.absent)))
        << offered.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(dlg->edt_DstField->GetText(), c.shown);
    EXPECT_EQ(steps.Messages, c.message.isEmpty() ? QStringList() : QStringList{c.message});
    EXPECT_EQ(dlg->cb_ParanthesisNeg->Enabled(), c.message.isEmpty()) << "amount targets take parentheses";
    dlg->Free();
    def->Free();
  }
}

VIVUR_ACC_ROADS(WImpTargetTest);

// The server stores, changes and deletes a definition only for a user with
// the right to define them, whatever the client lets through.
TEST_P(WImpRunnerTest, WithoutTheRightToDefineTheServerChangesNoDefinition) {
  const int key = storeDef(iskDelimitedText);
  const QString dfm = QStringLiteral("object TWWRImpDef\r\n  SourceKind = 2\r\nend");
  withoutFacilities({FacWImpDefsDefine});
  const int before = conn->scalar("select count(*) from _orva_Instances").toInt();
  const QString text = conn->scalar("select ins_Dfm from _orva_Instances where ins_Key = ?", {DbValue(key)}).toString();
  const std::pair<const char*, std::function<void()>> writes[] = {
      {"a new one", [&] { app->InsertInstance(0, QStringLiteral("t"), QStringLiteral("TWWRImpDef"), dfm, 0, 0); }},
      {"a changed one", [&] { app->UpdateInstance(key, 0, dfm, 0, QStringLiteral("t")); }},
  };
  for (const auto& [name, write] : writes) {
    SCOPED_TRACE(name);
    EXPECT_NE(msgOf(write), QStringLiteral("<no exception>"));
  }
  EXPECT_EQ(conn->scalar("select count(*) from _orva_Instances").toInt(), before);
  EXPECT_EQ(conn->scalar("select ins_Dfm from _orva_Instances where ins_Key = ?", {DbValue(key)}).toString(), text);
}

VIVUR_ACC_ROADS(WImpRunnerTest);

namespace {

// One event kind ("leave", series 12) with an amount field 1, persons 10
// and 30 of the user's department 1 and 20 of department 2.
class WTRImpRunnerTest : public WPayrollAppTest {
 protected:
  std::unique_ptr<TUserSessions> createSessions() override {
    return std::make_unique<TAccUserSessions>(FacilitySetCount);
  }
  void prepareDatabase() override {
    conn->execute("update _orva_SysInf set orvsys_WBaseYear = 2024, orvsys_WBaseMonth = 0, orvsys_WDateIsLatin = 1");
    conn->executeBatch(
        "insert into _WOrgUnits (ou_Num, ou_Name) values (1, 'u'); "
        "insert into _WTransKinds (trk_Code, trk_Name, trk_DefSeries) values (1, 'leave', 12)");
    kind = conn->scalar("select trk_Key from _WTransKinds where trk_Code = 1").toInt();
    conn->beginTransaction();
    WDataTables::CreateTransInfTable(*conn, kind);
    conn->execute(
        "insert into _WTransDef (trd_Order, trd_Num, trd_Name, trd_DataType, trd_TransKindKey) values (1, 1, "
        "'days', ?, ?)",
        {DbValue(wdtAmount), DbValue(kind)});
    WDataTables::AddFieldColumns(*conn, {WDataTables::TWFieldOwner::Trans, 1, wdtAmount, 0, false, kind});
    conn->commit();
    for (const auto& [num, dept] : {std::pair{10, 1}, std::pair{20, 2}, std::pair{30, 1}})
      conn->execute(
          "insert into _WFixInf (fi_Num, fi_CardNum, fi_Surname, fi_Name, fi_Dept, fi_OrgUnitKey) select ?, ?, "
          "?, 'n', ?, ou_Key from _WOrgUnits",
          {DbValue(num), DbValue(num), DbValue(QStringLiteral("s%1").arg(num)), DbValue(dept)});
  }
  void SetUp() override {
    WPayrollAppTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    conn->execute("insert into _UserDept (ud_UserNum, ud_DeptNum) select u_Num, 1 from _Users where u_IsGroup = 0");
    conn->execute("update _UsersVersion set uv_Value = uv_Value + 1");
    app->RefreshUserInf();
    records = Create<TWRecDD_DM>(nullptr);
  }
  void TearDown() override {
    for (TChildFrame* f : frames)
      f->Free();
    frames.clear();
    if (records)
      records->Free();
    records = nullptr;
    WTransListLinks::RunImport = nullptr;
    WFixInfLinks::RunImport = nullptr;
    WFixInfLinks::RunWRImport = nullptr;
    WPayrollAppTest::TearDown();
  }
  TWTransListCDSFrame* open() {
    auto* f = Create<TWTransListCDSFrame>(kind, false);
    frames.push_back(f);
    f->ListParams()->TransParams->FromDate = 0;
    f->ListParams()->DeptOUParams->DeptNums = QStringLiteral("AA");
    EXPECT_TRUE(f->PrepareReport(false));
    f->DynCDS->AutoApply = true;
    return f;
  }
  // An event definition of the kind: person in column 1, days in column 2.
  int storeDef() {
    auto* d = Create<TWTRImpDef>(nullptr);
    d->SourceKind = iskDelimitedText;
    d->TextSep = QStringLiteral(";");
    d->SNSrcIndex = 1;
    auto* f = static_cast<TWImpDefField*>(d->Fields()->Add());
    f->WFieldNum = 1;
    f->SrcIndex = 2;
    TDfmWriter writer;
    const QString dfm = writer.WriteRoot(d, nullptr);
    d->Free();
    return app->InsertInstance(0, wit("مرخصي"), QStringLiteral("TWTRImpDef"), dfm, kind, 0);
  }
  QStringList rows() {
    QStringList out;
    auto c = conn->query(QStringLiteral("select fi_Num, wtr_Series, wtr_EffDate, wtr_TR1 from %1 inner join _WFixInf "
                                        "on wtr_FixKey = fi_Key order by fi_Num")
                             .arg(WDataTables::TransInfTableName(kind)));
    while (c->next())
      out << QStringLiteral("%1 %2 %3 %4")
                 .arg(c->value(0).toString(), c->value(1).toString(), c->value(2).toString().left(10),
                      c->value(3).toString());
    return out;
  }
  int kind = 0;
  TWRecDD_DM* records = nullptr;
  std::vector<TChildFrame*> frames;
};

}  // namespace

// Events added from a file without date or series take the dialog's; a
// person of another department is counted and not added, one unknown to
// the system too; the others are saved with the amount at its scale.
TEST_P(WTRImpRunnerTest, EventsFromAFileTakeTheDialogsDateAndSeries) {
  const QString path = writeFile(QStringLiteral("ev.txt"), QByteArray("10;250\r\n20;300\r\n99;1\r\n30;125\r\n"));
  const int def = storeDef();
  withoutFacilities({1080});
  InstallWImpRunners();
  TWTransListCDSFrame* f = open();
  ASSERT_NE(f->btn_WImp, nullptr);
  EXPECT_TRUE(f->btn_WImp->Visible());
  ModalSteps steps;
  steps.Then([&](TCustomForm* form) {
    auto* d = dynamic_cast<TWTRImpDefSelDlg*>(form);
    ASSERT_NE(d, nullptr) << form->GetText().toStdString();
    EXPECT_EQ(d->DefKey(), def);
    EXPECT_TRUE(d->edt_TRDate->Enabled()) << "the definition has no date";
    EXPECT_EQ(d->edt_TRSeries->GetText(), QStringLiteral("12")) << "the kind's default series";
    d->edt_TRDate->SetDate(EncodeDate(2024, 3, 5));
    d->edt_TRSeries->SetText(QStringLiteral("7"));
    d->edt_FilePath->SetText(path);
    d->cb_Preview->SetChecked(false);
    d->btn_OK->Click();
  });
  steps.Answer(mrYes).Answer(mrOk);
  f->btn_WImp->Click();
  ASSERT_EQ(steps.Messages.size(), 2) << steps.Messages.join(QLatin1Char('\n')).toStdString();
  EXPECT_TRUE(steps.Messages[0].contains(FormatV(wit(SWImpOtherDept), 1))) << steps.Messages[0].toStdString();
  EXPECT_TRUE(steps.Messages[0].contains(FormatV(wit(SWImpNotInSystem), wit(SWImpDefPersonNum), 1)));
  EXPECT_TRUE(steps.Messages[1].contains(FormatV(wit(SWImpSummaryDone), 2))) << steps.Messages[1].toStdString();
  EXPECT_EQ(rows(), (QStringList{"10 7 2024-03-05 25000", "30 7 2024-03-05 12500"}));
}

// Without a date in the definition the dialog needs one; without a series
// it asks whether events get series zero, and No keeps the dialog.
TEST_P(WTRImpRunnerTest, TheEventDialogNeedsADateAndAsksAboutAnEmptySeries) {
  const QString path = writeFile(QStringLiteral("ev2.txt"), QByteArray("10;1\r\n"));
  const int def = storeDef();
  auto* d = Create<TWTRImpDefSelDlg>(nullptr);
  d->PrepareTR(kind, def, false, path, 0, 0);
  EXPECT_EQ(msgOf([&] { d->CheckTRInput(); }), wit(SWTRImpSelNoDate));
  d->edt_TRDate->SetDate(EncodeDate(2024, 3, 5));
  {
    ModalSteps steps;
    steps.Answer(mrNo);
    EXPECT_THROW(d->CheckTRInput(), EAbort);
    EXPECT_EQ(steps.Messages, QStringList{wit(SWTRImpSelNoSeries)});
  }
  {
    ModalSteps steps;
    steps.Answer(mrYes);
    EXPECT_NO_THROW(d->CheckTRInput());
  }
  d->Free();
}

// An event definition with every setting, saved from its list to an XML
// exchange file and loaded again, comes back as a second definition of the
// same name, event kind and text.
TEST_P(WTRImpRunnerTest, ADefinitionSavedToAnExchangeFileLoadsBackTheSame) {
  auto* d = Create<TWTRImpDef>(nullptr);
  d->SourceKind = iskFixedText;
  d->CharCode = csIranSystem;
  d->TopSkip = 2;
  d->BottomSkip = 1;
  d->RowSkip = 1;
  d->QuotedText = 4;
  d->RTLText = true;
  d->UseCardNum = true;
  d->SNSrcStart = 1;
  d->SNSrcLen = 5;
  d->HasDate = true;
  d->DateSrcStart = 6;
  d->DateSrcLen = 8;
  d->DateOrder = 4;
  d->FourDigitYear = true;
  d->HasSeries = true;
  d->SeriesSrcStart = 14;
  d->SeriesSrcLen = 2;
  d->LastFileName = QStringLiteral("sample.txt");
  auto* m = static_cast<TWImpDefField*>(d->Fields()->Add());
  m->WFieldNum = 1;
  m->SrcStart = 16;
  m->SrcLen = 6;
  m->ParanthesisNeg = true;
  TDfmWriter writer;
  const QString dfm = writer.WriteRoot(d, nullptr);
  d->Free();
  const int key = app->InsertInstance(0, wit("مرخصي"), QStringLiteral("TWTRImpDef"), dfm, kind, 0);
  ASSERT_GT(key, 0);
  TInstancesDD_DM* dm = InstancesDD_DM ? nullptr : Create<TInstancesDD_DM>(nullptr);
  auto freeDm = qScopeGuard([dm] {
    if (dm)
      dm->Free();
  });
  const QString file = QDir(testDir()).filePath(QStringLiteral("def.xml"));
  QFile::remove(file);
  auto* list = new TWImpDefCDSFrame(witTrans, kind, false);
  list->AfterConstruction();
  list->OpenData();
  ASSERT_TRUE(list->DynCDS->Locate(QStringLiteral("ins_Key"), key, {}));
  list->SaveToXMLFile(file);
  ASSERT_TRUE(QFile::exists(file));
  {
    ModalSteps steps;
    steps.Answer(mrYes);
    list->LoadFromXMLFile(file);
    EXPECT_EQ(steps.Messages.size(), 1) << "the load is confirmed first";
  }
  list->Free();
  auto c = conn->query(
      "select ins_Key, ins_Name, ins_UserData from _orva_Instances inner join _orva_Classes on ins_ClassKey = "
      "cls_Key where cls_Name = 'TWTRImpDef' order by ins_Key");
  std::vector<std::tuple<int, QString, int>> rows;
  while (c->next())
    rows.emplace_back(c->value(0).toInt(), c->value(1).toString(), c->value(2).toInt());
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(std::get<1>(rows[1]), wit("مرخصي"));
  EXPECT_EQ(std::get<2>(rows[1]), kind);
  // Both read as definitions and written again give one text.
  auto rewritten = [&](int k) {
    auto* back = Create<TWTRImpDef>(nullptr);
    back->LoadFromInstance(k);
    TDfmWriter w;
    const QString text = w.WriteRoot(back, nullptr);
    back->Free();
    return text;
  };
  EXPECT_EQ(rewritten(std::get<0>(rows[1])), rewritten(key));
  EXPECT_EQ(rewritten(key), dfm);
}

// An event definition's target must be a field of its own event kind.
TEST_P(WTRImpRunnerTest, AnEventTargetOfAnotherEventKindIsCleared) {
  for (const bool own : {true, false}) {
    SCOPED_TRACE(own);
    auto* def = Create<TWTRImpDef>(nullptr);
    def->SourceKind = iskDelimitedText;
    def->TransKindKey = own ? kind : kind + 1;
    TWImpDefField field(nullptr);
    auto* dlg = Create<TWImpDefFieldDlg>(nullptr);
    dlg->LoadField(*def, field);
    ModalSteps steps;
    if (!own)
      steps.Answer(mrOk);
    dlg->SetTarget(1);
    EXPECT_EQ(dlg->Target(), own ? 1 : 0);
    EXPECT_EQ(dlg->edt_DstField->GetText(), own ? wit("(1) days") : wit(SWImpNotSet));
    EXPECT_EQ(steps.Messages, own ? QStringList() : QStringList{wit(SWImpTargetOtherKind)});
    dlg->Free();
    def->Free();
  }
}

// The fields dialog of a fixed-column event definition: the date, series
// and number items with the date's settings read back as loaded, the
// sample's lines in the memo, a stretch of a line dropped on the number's
// item, and a ticked item without its length refused with its caption.
TEST_P(WTRImpRunnerTest, TheEventFieldsDialogKeepsItsDateSeriesAndNumberItems) {
  const QString sample = writeFile(QStringLiteral("events.txt"), QByteArray("00010140301050712 250\r\n"));
  auto* def = Create<TWTRImpDef>(nullptr);
  def->TransKindKey = kind;
  def->SourceKind = iskFixedText;
  def->SNSrcStart = 1;
  def->SNSrcLen = 4;
  def->HasDate = true;
  def->DateSrcStart = 5;
  def->DateSrcLen = 8;
  def->DateOrder = 4;
  def->FourDigitYear = true;
  def->LatinDate = true;
  def->HasSeries = true;
  def->SeriesSrcStart = 13;
  def->SeriesSrcLen = 2;
  def->LastFileName = sample;
  auto* dlg = Create<TWTRImpDefFieldsDlg>(nullptr);
  dlg->LoadDef(*def);
  dlg->Show();
  dlg->btn_FilePreviewClick(nullptr);
  EXPECT_TRUE(dlg->mem_Preview->Visible());
  EXPECT_EQ(dlg->mem_Preview->Lines()->Text().trimmed(), QStringLiteral("00010140301050712 250"));
  EXPECT_TRUE(dlg->TRDateFrame->Widget()->isVisible()) << "the fixed items' page shows first";
  const QString dir = qEnvironmentVariable("VIVUR_SCREENSHOT_DIR", testkit::tempDir());
  SaveScreenshot(dlg, dir + QStringLiteral("/WTRImpDefFieldsDlg.png"));
  dlg->DropOnFixFrame(dlg->TRNumFrame, {0, 15, 2});
  auto* back = Create<TWTRImpDef>(nullptr);
  dlg->ReadDef(*back);
  EXPECT_EQ(std::tuple(back->SNSrcStart, back->SNSrcLen, back->HasDate, back->DateSrcStart, back->DateSrcLen,
                       back->DateOrder, back->FourDigitYear, back->LatinDate, back->DateHasSep),
            std::tuple(1, 4, true, 5, 8, 4, true, true, false));
  EXPECT_EQ(std::tuple(back->HasSeries, back->SeriesSrcStart, back->SeriesSrcLen), std::tuple(true, 13, 2));
  EXPECT_EQ(std::tuple(back->HasNum, back->NumSrcStart, back->NumSrcLen), std::tuple(true, 16, 2))
      << "a stretch from the line's 16th character";
  EXPECT_EQ(back->LastFileName, sample);
  dlg->TRNumFrame->se_SrcLen->SetValue(0);
  EXPECT_EQ(msgOf([&] { dlg->CheckInput(*back); }), FormatV(wit(SWImpDefNoPos), wit(SWImpDefNum)));
  dlg->Free();
  back->Free();
  def->Free();
}

VIVUR_ACC_ROADS(WTRImpRunnerTest);
