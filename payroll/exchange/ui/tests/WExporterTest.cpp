// The payroll file exporter over the main salary report of a posted month,
// on both backends, in process and over vivur-server: text files in UTF-16,
// UTF-8 and Windows-1256 read back by iconv (separators, fixed widths,
// fills, right alignment, CR LF), the total line first, last or alone,
// amounts at 100 times their stored value, the rows of a dBase file read
// back by python3-dbfread (appended and replaced), the export variables
// advanced after a run (also when two runs of one method overlap) and kept
// when a run fails, the file left whole by a failed run, the questions on
// an existing file, and the command reached from the report's menu.
#include "controls/ZfdDBGrid.h"
#include "core/SolarDate.h"
#include "fileio/BaseDBFMngr.h"
#include "fileio/FileIOServer.h"
#include "fileio/WExpVar.h"
#include "fileio/tests/DbfFixture.h"
#include "fileio/ui/WExportDlg.h"
#include "payroll/exchange/ui/WExpDefsCDSFrame.h"
#include "payroll/exchange/ui/WExporter.h"
#include "payroll/reports/ui/WMainRepCDSFrame.h"
#include "payroll/screens/ui/WExportCommands.h"
#include "payroll/worksheets/ui/WTransListCDSFrame.h"
#include "payroll/worksheets/ui/tests/WPostTestKit.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/ChildFrame.h"
#include "ui/framework/WaitForm.h"
#include "ui/framework/tests/ModalSteps.h"

#include <unistd.h>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QTimer>

namespace {

QString wxt(const char* s) { return QString::fromUtf8(s); }

// One line of a method: what the tests set, the rest as a new line has it.
struct TLine {
  int Content = 0;
  int FieldKey = 0;  // personnel (17), main (19 to 21) or event (22) field
  int DstField = 0;  // dBase column
  bool IsNum = false;
  int Width = 0;
  QString NullChar;
  bool IsTotal = false;
  bool RightAlign = false;
  int DecDigits = 0;
  QString FixStr;
  int ExpVar = -1;
  int ProgVar = 0;
  QString Format;
};

QByteArray fileBytes(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The file through iconv from its encoding to UTF-8; "<iconv failed>" when
// iconv refuses it.
QString iconvText(const QString& path, const char* from) {
  QProcess p;
  p.start(QStringLiteral("iconv"),
          {QStringLiteral("-f"), QLatin1String(from), QStringLiteral("-t"), QStringLiteral("UTF-8"), path});
  if (!p.waitForFinished(30000) || p.exitCode() != 0)
    return QStringLiteral("<iconv failed>");
  return QString::fromUtf8(p.readAllStandardOutput());
}

QJsonArray dbfRows(const QString& path) { return dbfreadRecords(path, "cp1256"); }

// What the exporter's fixtures share: methods written into the tables, a
// run with its dialogs answered, the variables as stored.
template <class Base>
class WExporterKit : public Base {
 protected:
  void SetUp() override {
    RegisterFileIOServer();
    Base::SetUp();
    if (this->IsSkipped() || this->HasFatalFailure())
      return;
    dir = QDir(testkit::tempDir()).filePath(QStringLiteral("wexporter-%1").arg(getpid()));
    QDir().mkpath(dir);
  }
  void TearDown() override {
    SetWExportRunner({});
    Base::TearDown();
  }
  QString path(const char* name) const { return QDir(dir).filePath(QLatin1String(name)); }
  static void mark(TWRepCDSFrame* f, std::initializer_list<int> rows) {
    for (int r : rows) {
      f->DynCDS->SetRecNo(r);
      f->GetMstGrid()->SelectedRows()->SetCurrentRowSelected(true);
    }
  }

  int txtMethod(int codePage, int isTotal, const QString& separator, const std::vector<TLine>& lines,
                const QString& vars = {}) {
    DbCommand cmd(
        *this->conn,
        QStringLiteral("insert into _WTxtExpDefs (ted_Code, ted_Name, ted_CodePage, ted_IsTotal, "
                       "ted_Separator, ted_Vars, ted_TransKindKey, ted_PrgKey) values (?, ?, ?, ?, ?, ?, ?, ?) "
                       "returning ted_Key"));
    cmd.bindAll({DbValue(++code), DbValue(wxt("بانک")), DbValue(codePage), DbValue(isTotal),
                 separator.isEmpty() ? DbValue() : DbValue(separator), vars.isEmpty() ? DbValue() : DbValue(vars),
                 transKind > 0 ? DbValue(transKind) : DbValue(), prgKey > 0 ? DbValue(prgKey) : DbValue()});
    const int key = int(cmd.executeReturningKey());
    int order = 0;
    for (const TLine& l : lines)
      this->conn->execute(
          "insert into _WTxtExpLines (tel_ExpDefKey, tel_Order, tel_ContentType, tel_ContentFixFieldKey, "
          "tel_ContentMainFieldKey, tel_ContentTRFieldKey, tel_ContentExpVar, tel_DstFieldIsNum, tel_Width, "
          "tel_NullChar, tel_IsTotal, "
          "tel_RightAlign, tel_DecDigits, tel_FixStr, tel_DateTimeDurFormat, tel_ContentProgVar) values (?, ?, ?, ?, "
          "?, "
          "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
          {DbValue(key), DbValue(++order), DbValue(l.Content), fieldKey(l, 17, 17), fieldKey(l, 19, 21),
           fieldKey(l, 22, 22), l.Content == 24 ? DbValue(l.ExpVar) : DbValue(), DbValue(l.IsNum ? 1 : 0),
           l.Width ? DbValue(l.Width) : DbValue(), l.NullChar.isEmpty() ? DbValue() : DbValue(l.NullChar),
           DbValue(l.IsTotal ? 1 : 0), DbValue(l.RightAlign ? 1 : 0), DbValue(l.DecDigits),
           l.FixStr.isEmpty() ? DbValue() : DbValue(l.FixStr), l.Format.isEmpty() ? DbValue() : DbValue(l.Format),
           l.Content == 23 ? DbValue(l.ProgVar) : DbValue()});
    return key;
  }
  int dbfMethod(const QString& file, bool isTotal, const std::vector<TLine>& lines) {
    DbCommand cmd(*this->conn,
                  QStringLiteral("insert into _WDBFExpDefs (ded_Code, ded_Name, ded_FileName, ded_CodePage, "
                                 "ded_IsTotal, ded_TransKindKey) values (?, ?, ?, ?, ?, ?) returning ded_Key"));
    cmd.bindAll({DbValue(++code), DbValue(wxt("بیمه")), DbValue(file), DbValue(dbfCodePage), DbValue(isTotal ? 1 : 0),
                 transKind > 0 ? DbValue(transKind) : DbValue()});
    const int key = int(cmd.executeReturningKey());
    int order = 0;
    for (const TLine& l : lines)
      this->conn->execute(
          "insert into _WDBFExpLines (del_ExpDefKey, del_Order, del_DstFieldNum, del_ContentType, "
          "del_ContentFixFieldKey, del_ContentMainFieldKey, del_ContentTRFieldKey, del_ContentExpVar, del_DecDigits) "
          "values (?, ?, ?, ?, ?, ?, ?, ?, ?)",
          {DbValue(key), DbValue(++order), DbValue(l.DstField), DbValue(l.Content), fieldKey(l, 17, 17),
           fieldKey(l, 19, 21), fieldKey(l, 22, 22), l.Content == 24 ? DbValue(l.ExpVar) : DbValue(),
           DbValue(l.DecDigits)});
    return key;
  }
  static DbValue fieldKey(const TLine& l, int from, int to) {
    return l.Content >= from && l.Content <= to ? DbValue(l.FieldKey) : DbValue();
  }

  // The run with its export dialog answered (the file typed when given),
  // and the file question answered with `choice` (0 append, 1 replace)
  // when it comes; the messages asked on the way answered with `answers`.
  struct TRun {
    QString File;
    int Choice = -1;
    std::vector<TModalResult> Answers;
  };
  QStringList run(int kind, int key, bool all, TWRepCDSFrame* f, const TRun& r, bool* aborted = nullptr) {
    ModalSteps steps;
    steps.Then([&](TCustomForm* form) {
      auto* d = dynamic_cast<TWExportDlg*>(form);
      ASSERT_NE(d, nullptr);
      if (!r.File.isEmpty())
        d->edt_FilePath->SetText(r.File);
      d->SetModalResult(mrOk);
    });
    if (r.Choice >= 0)
      steps.Then([&](TCustomForm* form) {
        auto* d = dynamic_cast<TWExpFileExistsDlg*>(form);
        ASSERT_NE(d, nullptr);
        fileQuestion = d->lbl_FileExists->Caption();
        d->rg_FileExists->SetItemIndex(r.Choice);
        d->SetModalResult(mrOk);
      });
    for (TModalResult a : r.Answers)
      steps.Answer(a);
    bool stopped = false;
    try {
      TWExporter::Execute(kind, key, all, f);
    } catch (const EAbort&) {
      stopped = true;
    }
    if (aborted)
      *aborted = stopped;
    else
      EXPECT_FALSE(stopped);
    return steps.Messages;
  }
  QString storedVars(int key, bool dbf) {
    return this->conn
        ->scalar(dbf ? "select ded_Vars from _WDBFExpDefs where ded_Key = ?"
                     : "select ted_Vars from _WTxtExpDefs where ted_Key = ?",
                 {DbValue(key)})
        .toString();
  }
  // A counter that starts at `counter` and an aggregate of value `value`
  // whose total of earlier runs is `total`.
  static QString varsText(double counter, double value, double total) {
    TWExpVarCompPtr c = ReadExpVarsText(QString());
    TWExpVar* a = c->ExpVars()->Add();
    a->Desc = QStringLiteral("counter");
    a->NumValue = counter;
    a->IsCounter = true;
    TWExpVar* b = c->ExpVars()->Add();
    b->Desc = QStringLiteral("sum");
    b->NumValue = value;
    b->AggValue = total;
    b->IsAgg = true;
    return WriteExpVarsText(*c);
  }

  int code = 0, transKind = 0, prgKey = 0, dbfCodePage = 1;
  QString dir, fileQuestion;
};

class WExporterTest : public WExporterKit<WPostedPayrollTest> {
 protected:
  void prepareDatabase() override {
    WPostedPayrollTest::prepareDatabase();
    // A quantity of the person beside the amounts: hours, 5 for everyone.
    conn->execute("insert into _WFixDef (fd_Order, fd_Num, fd_Name, fd_DataType) values (3, 3, 'unit', ?)",
                  {DbValue(wdtAmntUnit)});
    conn->execute(
        "insert into _WFixDef (fd_Order, fd_Num, fd_Name, fd_DataType, fd_AmntUnitFieldKey) select 2, 2, 'hours', "
        "?, fd_Key from _WFixDef where fd_Num = 3",
        {DbValue(wdtQuantity)});
    for (int num : {3, 2})
      WDataTables::AddFieldColumns(*conn, {WDataTables::TWFieldOwner::Fix, num, num == 3 ? wdtAmntUnit : wdtQuantity});
    persons(1, 3);
    conn->execute("update _WFixInf set fi_FI2 = 50000");
  }
  void SetUp() override {
    WExporterKit::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    programs(1);
    form = storedForm(WMainRepFormKind, {"fi_Num", "mi_Month"});
    rateKey = number("select fd_Key from _WFixDef where fd_Num = 1");
    payKey = number("select md_Key from _WMainDef where md_Num = 20");
  }

  void postRun(int month) {
    QStringList keys;
    auto c = conn->query("select fi_Key from _WFixInf order by fi_Num");
    while (c->next())
      keys << c->value(0).toString();
    TWPostRunner r(month, QStringLiteral("run %1").arg(month), QString());
    int done = 0;
    r.RunPostForPersons(keys.join(QLatin1Char(',')), nullptr, int(keys.size()), done);
  }
  TWMainRepCDSFrame* report(int month) {
    auto* f = Create<TWMainRepCDSFrame>(wmrmMain);
    frames.push_back(f);
    TWMainRepParams* p = f->GetMainRepParams();
    p->Month = month;
    p->EndMonth = month;
    p->ZfdNum = form;
    EXPECT_TRUE(f->PrepareReport(false));
    return f;
  }

  int form = 0, rateKey = 0, payKey = 0;
};

TEST_P(WExporterTest, AllRowsGoToAUnicodeTextFileWithAmountsAtTheirScaleAndNoLeadingSeparator) {
  postRun(1);
  TWMainRepCDSFrame* f = report(1);
  ASSERT_EQ(f->DynCDS->RecordCount(), 3);
  // Personnel number, surname, the month's pay, the person's rate and
  // hours: amounts at 100 times their value, a quantity as it stands.
  const int hoursKey = number("select fd_Key from _WFixDef where fd_Num = 2");
  const int key = txtMethod(tcpUnicode, ttNoTotal, QStringLiteral(","),
                            {{1}, {4}, {19, payKey}, {17, rateKey}, {17, hoursKey}, {15}, {14}});
  const QString file = path("all.txt");
  run(wekMainTxt, key, true, f, {file});
  const QByteArray bytes = fileBytes(file);
  ASSERT_TRUE(bytes.startsWith(QByteArray("\xFF\xFE", 2))) << bytes.toHex().toStdString();
  const QString year = QString::number(app->WageMonthToYear(1));
  const QString month = QString::number(app->WageMonthToMonth(1));
  const QString expected =
      QStringLiteral("1,s1,2000,1000,5,%1,%2\r\n2,s2,4000,2000,5,%1,%2\r\n3,s3,6000,3000,5,%1,%2\r\n").arg(month, year);
  EXPECT_EQ(iconvText(file, "UTF-16"), expected);
  EXPECT_TRUE(bytes.contains(QByteArray("\r\0\n\0", 4)));
}

// The total line by the method's IsTotal: a row count and the sum of the
// pay; the detail lines hold only the lines that are not total lines.
TEST_P(WExporterTest, TheTotalLineStandsFirstLastOrAlone) {
  postRun(1);
  TWMainRepCDSFrame* f = report(1);
  const struct {
    int isTotal;
    const char* text;
  } cases[] = {{ttNoTotal, "s1\r\ns2\r\ns3\r\n"},
               {ttOnlyTotal, "3,12000,\r\n"},
               {ttTotalFirst, "3,12000,\r\ns1\r\ns2\r\ns3\r\n"},
               {ttTotalLast, "s1\r\ns2\r\ns3\r\n3,12000,\r\n"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.isTotal);
    TLine count{0}, pay{19, payKey}, name{4}, nameInTotal{3};
    count.IsTotal = pay.IsTotal = nameInTotal.IsTotal = true;
    const int key = txtMethod(tcpUTF8, c.isTotal, QStringLiteral(","), {count, pay, name, nameInTotal});
    const QString file = path("total.txt");
    QFile::remove(file);
    run(wekMainTxt, key, true, f, {file});
    const QByteArray bytes = fileBytes(file);
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    EXPECT_EQ(iconvText(file, "UTF-8").remove(QChar(0xFEFF)), QString::fromLatin1(c.text));
  }
}

// Fixed widths in Windows-1256: a text cut to its width, a fill on the
// left for a right-aligned text, a number refused when it does not fit.
TEST_P(WExporterTest, FixedWidthLinesInWindows1256CutFillAndAlign) {
  conn->execute("update _WFixInf set fi_Surname = ? where fi_Num = 1", {DbValue(wxt("علي"))});
  postRun(1);
  TWMainRepCDSFrame* f = report(1);
  TLine cut{25}, aligned{4}, amount{19, payKey}, persian{4};
  cut.FixStr = QStringLiteral("abcdefg");
  cut.Width = 5;
  aligned.Width = 5;
  aligned.NullChar = QStringLiteral("0");
  aligned.RightAlign = true;
  amount.IsNum = true;
  amount.Width = 6;
  amount.NullChar = QStringLiteral("0");
  // The single-byte pages fill texts on the right whatever RightAlign says
  // (as the method editor lets it be set for them); the Unicode ones align.
  const struct {
    int codePage;
    const char* from;
    const char* text;
  } cases[] = {{tcpUTF8, "UTF-8", "abcde|00علي|002000|علي\r\nabcde|000s2|004000|s2\r\n"},
               {tcpWindows1256, "WINDOWS-1256", "abcde|علي00|002000|علي\r\nabcde|s2000|004000|s2\r\n"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.from);
    const int key = txtMethod(c.codePage, ttNoTotal, QStringLiteral("|"), {cut, aligned, amount, persian});
    const QString file = path("bank.txt");
    QFile::remove(file);
    mark(f, {1, 2});
    run(wekMainTxt, key, false, f, {file});
    EXPECT_EQ(iconvText(file, c.from).remove(QChar(0xFEFF)), wxt(c.text));
    // The marks end on the rows written.
    EXPECT_EQ(f->GetMstGrid()->SelectedRows()->Count(), 2);
  }
}

TEST_P(WExporterTest, AFailedRowLeavesTheFileAndTheVariablesAsTheyWere) {
  postRun(1);
  TWMainRepCDSFrame* f = report(1);
  TLine tooNarrow{19, payKey};
  tooNarrow.IsNum = true;
  tooNarrow.Width = 3;  // 2000 does not fit
  TLine counter{24};
  counter.ExpVar = 0;
  const QString vars = varsText(7, 5, 100);
  const int key = txtMethod(tcpUTF8, ttNoTotal, {}, {counter, tooNarrow}, vars);
  const QString file = path("failed.txt");
  {
    QFile old(file);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("\xEF\xBB\xBFold\r\n");
  }
  const QByteArray before = fileBytes(file);
  // Going on after the first failure checks the others; nothing is written.
  for (TModalResult answer : {mrNo, mrYes}) {
    SCOPED_TRACE(int(answer));
    bool aborted = false;
    TRun r{file, 1, {answer}};
    if (answer == mrYes)
      r.Answers = {mrYes, mrYes, mrYes};
    const QStringList asked = run(wekMainTxt, key, true, f, r, &aborted);
    EXPECT_TRUE(aborted);
    ASSERT_FALSE(asked.isEmpty());
    EXPECT_TRUE(asked[0].startsWith(wxt("پردازش يکي از سطرها (براي صدور اطلاعات) با خطا مواجه شد.")));
    EXPECT_TRUE(asked[0].contains(wxt("ماه: ") + app->GetWageMonthText(1))) << asked[0].toStdString();
    EXPECT_EQ(fileBytes(file), before);
    EXPECT_EQ(storedVars(key, false), vars);
  }
}

// Each run writes the counter as it stands and stores it one higher; the
// aggregate's first number gives the total of earlier runs. A run that
// overlaps another still counts.
TEST_P(WExporterTest, ExportVariablesAdvanceAfterEachRunAlsoWhenRunsOverlap) {
  postRun(1);
  TWMainRepCDSFrame* f = report(1);
  TLine counter{24}, total{24}, current{24};
  counter.ExpVar = 0;
  total.ExpVar = 1;
  current.ExpVar = 2;
  const int key = txtMethod(tcpUTF8, ttNoTotal, QStringLiteral(","), {counter, total, current}, varsText(7, 5, 100));
  const QString file = path("vars.txt");
  run(wekMainTxt, key, false, f, {file});
  EXPECT_EQ(iconvText(file, "UTF-8").remove(QChar(0xFEFF)), QStringLiteral("7,100,5\r\n"));
  EXPECT_EQ(storedVars(key, false), varsText(8, 5, 105));
  run(wekMainTxt, key, false, f, {file, 1});
  EXPECT_EQ(iconvText(file, "UTF-8").remove(QChar(0xFEFF)), QStringLiteral("8,105,5\r\n"));
  EXPECT_EQ(storedVars(key, false), varsText(9, 5, 110));

  // A second run starts and ends while the first is under way.
  std::unique_ptr<TWExporter> first = TWExporter::New(wekMainTxt, false, f, key);
  run(wekMainTxt, key, false, f, {file, 1});
  {
    ModalSteps steps;
    steps.Then([&](TCustomForm* form) {
      auto* d = dynamic_cast<TWExportDlg*>(form);
      ASSERT_NE(d, nullptr);
      d->edt_FilePath->SetText(file);
      d->SetModalResult(mrOk);
    });
    steps.Then([&](TCustomForm* form) {
      auto* d = dynamic_cast<TWExpFileExistsDlg*>(form);
      ASSERT_NE(d, nullptr);
      d->rg_FileExists->SetItemIndex(1);
      d->SetModalResult(mrOk);
    });
    first->Run();
  }
  EXPECT_EQ(storedVars(key, false), varsText(11, 5, 120));
}

TEST_P(WExporterTest, AnExistingFileIsAskedAboutAndAppendingAddsNoSecondMark) {
  postRun(1);
  TWMainRepCDSFrame* f = report(1);
  const int unicode = txtMethod(tcpUnicode, ttNoTotal, {}, {{4}});
  const QString file = path("append.txt");
  run(wekMainTxt, unicode, true, f, {file});
  f->DynCDS->First();
  run(wekMainTxt, unicode, false, f, {file, 0});
  EXPECT_EQ(fileQuestion, FormatV(wxt(SWExpFileNotEmpty), file, 3));
  const QByteArray bytes = fileBytes(file);
  EXPECT_EQ(bytes.count(QByteArray("\xFF\xFE", 2)), 1);
  EXPECT_EQ(iconvText(file, "UTF-16"), QStringLiteral("s1\r\ns2\r\ns3\r\ns1\r\n"));

  // A Windows-1256 method over the Unicode file asks first; No keeps it.
  const int ansi = txtMethod(tcpWindows1256, ttNoTotal, {}, {{4}});
  bool aborted = false;
  const QStringList asked = run(wekMainTxt, ansi, false, f, {file, -1, {mrNo}}, &aborted);
  EXPECT_TRUE(aborted);
  EXPECT_EQ(asked, QStringList{FormatV(wxt(SWExpUnicodeFileAsk), file)});
  EXPECT_EQ(fileBytes(file), bytes);
  // Yes replaces it.
  f->DynCDS->First();
  run(wekMainTxt, ansi, false, f, {file, -1, {mrYes}});
  EXPECT_EQ(fileBytes(file), QByteArray("s1\r\n"));
  // And a Unicode method over that file asks the other way round.
  run(wekMainTxt, unicode, false, f, {file, -1, {mrNo}}, &aborted);
  EXPECT_TRUE(aborted);
  EXPECT_EQ(fileBytes(file), QByteArray("s1\r\n"));
}

TEST_P(WExporterTest, MarkedRowsGoIntoAnExistingDbfFileAppendedOrReplaced) {
  VIVUR_REQUIRE(!pythonWithDbfread().isEmpty(), "python3 with dbfread (python3-dbfread)");
  conn->execute("update _WFixInf set fi_Surname = ? where fi_Num = 3", {DbValue(wxt("رضايي"))});
  postRun(1);
  TWMainRepCDSFrame* f = report(1);
  const QString file =
      writeDbf(dbfImage({{"RADIF", 'N', 6, 0}, {"NAME", 'C', 30, 0}, {"MABLAGH", 'N', 14, 2}, {"TARIKH", 'D', 8, 0}},
                        {QByteArray("     9old")}),
               QStringLiteral("wexporter-%1.dbf").arg(getpid()));
  TLine num{1}, name{4}, pay{19, payKey}, today{12};
  num.DstField = 1;
  name.DstField = 2;
  pay.DstField = 3;
  pay.DecDigits = 2;
  today.DstField = 4;
  const int key = dbfMethod(file, false, {num, name, pay, today});
  mark(f, {1, 3});
  run(wekMainDBF, key, false, f, {QString(), 0});
  EXPECT_EQ(fileQuestion, FormatV(wxt(SWExpFileNotEmpty), file, 1));
  QJsonArray rows = dbfRows(file);
  ASSERT_EQ(rows.size(), 3);
  int y = 0, m = 0, d = 0;
  DecodeSolarDate(DateTimeToSolar(Date()), y, m, d);
  const QString solarToday = QStringLiteral("%1-%2-%3")
                                 .arg(y, 4, 10, QLatin1Char('0'))
                                 .arg(m, 2, 10, QLatin1Char('0'))
                                 .arg(d, 2, 10, QLatin1Char('0'));
  const QJsonObject second = rows[2].toObject();
  EXPECT_EQ(rows[0].toObject()[QStringLiteral("RADIF")].toInt(), 9);
  EXPECT_EQ(rows[1].toObject()[QStringLiteral("NAME")].toString(), QStringLiteral("s1"));
  EXPECT_EQ(second[QStringLiteral("RADIF")].toInt(), 3);
  EXPECT_EQ(second[QStringLiteral("NAME")].toString(), wxt("رضايي"));
  EXPECT_DOUBLE_EQ(second[QStringLiteral("MABLAGH")].toDouble(), 6000);
  EXPECT_EQ(second[QStringLiteral("TARIKH")].toString(), solarToday);
  // Replacing keeps only this run's rows; a total-only method writes one
  // record: the row count and the sum.
  TLine count{0};
  count.DstField = 1;
  const int total = dbfMethod(file, true, {count, name, pay});
  run(wekMainDBF, total, true, f, {QString(), 1});
  rows = dbfRows(file);
  ASSERT_EQ(rows.size(), 1);
  EXPECT_EQ(rows[0].toObject()[QStringLiteral("RADIF")].toInt(), 3);
  EXPECT_EQ(rows[0].toObject()[QStringLiteral("NAME")].toString(), QString());
  EXPECT_DOUBLE_EQ(rows[0].toObject()[QStringLiteral("MABLAGH")].toDouble(), 12000);
}

// The method's program runs on each row before it is written: its variable
// is written like a field and summed on the total line. A program that was
// never compiled stops the run before the file.
TEST_P(WExporterTest, TheMethodsProgramRunsOnEachRowAndItsVariableIsWritten) {
  postRun(1);
  TWMainRepCDSFrame* f = report(1);
  const TWPrgCompiled c = WPrgStore::Compile(*conn, wpkOther, 1, QStringLiteral("A1 = MA20 + 1 ;"), nullptr);
  ASSERT_TRUE(c.Ok) << c.Error.toStdString();
  conn->execute("insert into _WOtherPrgs (op_Code, op_Name, op_Symbols, op_Zex) values (3, 'bank', ?, ?)",
                {DbValue(c.Symbols), DbValue::fromBlob(c.Code)});
  prgKey = number("select op_Key from _WOtherPrgs where op_Code = 3");
  TLine var{23}, sum{23};
  var.ProgVar = sum.ProgVar = 1;
  sum.IsTotal = true;
  const int key = txtMethod(tcpUTF8, ttTotalLast, QStringLiteral(","), {{1}, var, sum});
  const QString file = path("program.txt");
  run(wekMainTxt, key, true, f, {file});
  EXPECT_EQ(iconvText(file, "UTF-8").remove(QChar(0xFEFF)), QStringLiteral("1,2001\r\n2,4001\r\n3,6001\r\n12003\r\n"));
  // The report's rows keep their values: the program writes nothing back.
  EXPECT_EQ(f->DynCDS->RecordCount(), 3);

  conn->execute("update _WOtherPrgs set op_Zex = null where op_Key = ?", {DbValue(prgKey)});
  const QString other = path("program-not-compiled.txt");
  try {
    TWExporter::Execute(wekMainTxt, key, true, f);
    ADD_FAILURE() << "a program without its code ran";
  } catch (const EAbort&) {
    ADD_FAILURE() << "the refusal was silent";
  } catch (const Exception& e) {
    EXPECT_EQ(e.message(), FormatV(wxt(SWExpPrgNotCompiled), FormatV(wxt(SWExpPrgTitle), 3, QStringLiteral("bank"))));
  }
  EXPECT_FALSE(QFile::exists(other));
}

// A method's file name is shared by every user who runs it: the file
// written is the one named, never what a link there points to.
TEST_P(WExporterTest, ALinkInTheFilesPlaceIsNotFollowed) {
  postRun(1);
  TWMainRepCDSFrame* f = report(1);
  const QString target = path("elsewhere.txt"), link = path("link.txt");
  QFile::remove(link);
  ASSERT_TRUE(QFile::link(target, link));
  const int key = txtMethod(tcpUTF8, ttNoTotal, {}, {{4}});
  ModalSteps steps;
  steps.Then([&](TCustomForm* form) {
    auto* d = dynamic_cast<TWExportDlg*>(form);
    ASSERT_NE(d, nullptr);
    d->edt_FilePath->SetText(link);
    d->SetModalResult(mrOk);
  });
  EXPECT_THROW(TWExporter::Execute(wekMainTxt, key, true, f), Exception);
  EXPECT_FALSE(QFile::exists(target));
  EXPECT_TRUE(QFileInfo(link).isSymLink());
}

// A replace that fails on a row keeps the old records; so does a marked
// row that another user's change took out of the report meanwhile.
TEST_P(WExporterTest, AFailedOrVanishedRowLeavesTheDbfFileWhole) {
  postRun(1);
  TWMainRepCDSFrame* f = report(1);
  const QString file = writeDbf(dbfImage({{"RADIF", 'N', 6, 0}, {"MABLAGH", 'N', 3, 0}}, {QByteArray("     9  1")}),
                                QStringLiteral("wexporter-whole-%1.dbf").arg(getpid()));
  const QByteArray before = fileBytes(file);
  TLine num{1}, pay{19, payKey};
  num.DstField = 1;
  pay.DstField = 2;
  const int key = dbfMethod(file, false, {num, pay});
  // 2000 does not fit in three places.
  bool aborted = false;
  QStringList asked = run(wekMainDBF, key, true, f, {QString(), 1, {mrNo}}, &aborted);
  EXPECT_TRUE(aborted);
  ASSERT_EQ(asked.size(), 1);
  EXPECT_TRUE(asked[0].contains(wxt("شماره پرسنلي: 1"))) << asked[0].toStdString();
  EXPECT_EQ(fileBytes(file), before);

  pay.DstField = 0;  // the amount not written: only the vanished row fails
  const int narrow = dbfMethod(file, false, {num, pay});
  mark(f, {1, 2});
  conn->execute("delete from _WMainInf where mi_FixKey = (select fi_Key from _WFixInf where fi_Num = 2)");
  asked = run(wekMainDBF, narrow, false, f, {QString(), 1, {mrYes}}, &aborted);
  EXPECT_TRUE(aborted);
  EXPECT_EQ(asked, QStringList{wxt(SWExpRowGoneAsk)});
  EXPECT_EQ(fileBytes(file), before);
  // The report shows what the server holds now.
  EXPECT_EQ(f->DynCDS->RecordCount(), 2);
}

// A report without rows asks nothing and writes nothing, by the command as
// well as by the run.
TEST_P(WExporterTest, AReportWithoutRowsDoesNothing) {
  SetWExportRunner(&RunWExportCommand);
  postRun(1);
  TWMainRepCDSFrame* f = report(1);
  conn->execute("delete from _WMainInf");
  f->RefreshData(false);
  ASSERT_EQ(f->DynCDS->RecordCount(), 0);
  const int key = txtMethod(tcpUTF8, ttOnlyTotal, {}, {{0}});
  ModalSteps none;
  TWExporter::Execute(wekMainTxt, key, true, f);
  f->Export.mi_WExpTxtAll->Click();
  EXPECT_EQ(storedVars(key, false), QString());
}

// The DOS code pages of a dBase method: the Persian text read back by our
// reader in the same page.
TEST_P(WExporterTest, PersianTextInTheDosPagesOfADbfMethodReadsBack) {
  conn->execute("update _WFixInf set fi_Surname = ? where fi_Num = 2", {DbValue(wxt("رضايي"))});
  postRun(1);
  TWMainRepCDSFrame* f = report(1);
  TLine name{4};
  name.DstField = 1;
  for (int cp : {2, 3, 4}) {
    SCOPED_TRACE(cp);
    dbfCodePage = cp;
    const QString file =
        writeDbf(dbfImage({{"FAMILY", 'C', 20, 0}}), QStringLiteral("wexporter-dos%1-%2.dbf").arg(cp).arg(getpid()));
    const int key = dbfMethod(file, false, {name});
    f->DynCDS->SetRecNo(2);
    run(wekMainDBF, key, false, f, {});
    TBaseDBFMngr dbf(file, cp - 1);
    ASSERT_EQ(dbf.GetRecordCount(), 1);
    bool deleted = false;
    ASSERT_TRUE(dbf.ReadRecord(1, deleted));
    QString text = dbf.GetFieldAsString(1, false);
    text.replace(QChar(0x06CC), QChar(0x064A));
    EXPECT_EQ(text, wxt("رضايي"));
  }
}

// The progress form's stop button, confirmed, ends the run: no file, the
// variables as they were.
TEST_P(WExporterTest, TheStopButtonEndsTheRunWithNothingWritten) {
  postRun(1);
  TWMainRepCDSFrame* f = report(1);
  TLine counter{24};
  counter.ExpVar = 0;
  const QString vars = varsText(7, 5, 100);
  const int key = txtMethod(tcpUTF8, ttNoTotal, {}, {{4}, counter}, vars);
  const QString file = path("stopped.txt");
  // The user presses the stop button as soon as the progress form shows.
  QTimer press;
  press.setInterval(0);
  QObject::connect(&press, &QTimer::timeout, [] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* wait = dynamic_cast<TWaitForm*>(w))
        wait->StopRequested = true;
  });
  press.start();
  bool aborted = false;
  const QStringList asked = run(wekMainTxt, key, true, f, {file, -1, {mrYes}}, &aborted);
  press.stop();
  EXPECT_TRUE(aborted);
  EXPECT_EQ(asked, QStringList{wxt(SWaitStopQuestion)});
  EXPECT_FALSE(QFile::exists(file));
  EXPECT_EQ(storedVars(key, false), vars);
}

// A line whose column the report cannot give is refused with its number;
// No stops before anything is written.
TEST_P(WExporterTest, ALineOfAFieldThatIsGoneIsAskedAboutAndStopsTheRun) {
  postRun(1);
  TWMainRepCDSFrame* f = report(1);
  const int key = txtMethod(tcpUTF8, ttNoTotal, {}, {{4}, {17, rateKey + 1000}});
  const QString file = path("gone.txt");
  bool aborted = false;
  const QStringList asked = run(wekMainTxt, key, true, f, {file, -1, {mrYes}}, &aborted);
  EXPECT_TRUE(aborted);
  EXPECT_EQ(asked, QStringList{FormatV(wxt(SWExpLineFailedAsk), QString::fromLatin1(SWExpWFieldNotFound), 2)});
  EXPECT_FALSE(QFile::exists(file));
}

// The report's menu: the export commands name the marked rows, need 953
// and run the method chosen from the list.
TEST_P(WExporterTest, TheReportsExportCommandRunsTheChosenMethod) {
  SetWExportRunner(&RunWExportCommand);
  postRun(1);
  TWMainRepCDSFrame* f = report(1);
  ASSERT_NE(f->Export.mi_WExpTxt, nullptr);
  mark(f, {2});
  f->UpdateOnIdle();
  EXPECT_TRUE(f->Export.btn_WExp->Visible());
  EXPECT_EQ(f->Export.mi_WExpTxt->Caption(), FormatV(wxt("صدور اطلاعات %d رکورد انتخاب شده به فايل Text"), 1));
  const int key = txtMethod(tcpUTF8, ttNoTotal, {}, {{1}});
  const QString file = path("menu.txt");
  {
    ModalSteps steps;
    steps.Then([&](TCustomForm* form) {
      auto* host = dynamic_cast<TFloatChildForm*>(form);
      ASSERT_NE(host, nullptr);
      auto* list = dynamic_cast<TWExpDefsCDSFrame*>(host->Frame);
      ASSERT_NE(list, nullptr);
      ASSERT_TRUE(list->DynCDS->Locate(QStringLiteral("ted_Key"), key));
      form->SetModalResult(mrOk);
    });
    steps.Then([&](TCustomForm* form) {
      auto* d = dynamic_cast<TWExportDlg*>(form);
      ASSERT_NE(d, nullptr);
      d->edt_FilePath->SetText(file);
      d->SetModalResult(mrOk);
    });
    f->Export.mi_WExpTxt->Click();
  }
  EXPECT_EQ(iconvText(file, "UTF-8").remove(QChar(0xFEFF)), QStringLiteral("2\r\n"));
  // Without 953 the command stops at the refusal.
  withoutFacilities({WMainRepExportFacility});
  ModalSteps refused;
  refused.Answer(mrOk);
  EXPECT_THROW(f->Export.mi_WExpTxt->Click(), EAbort);
  EXPECT_EQ(refused.Messages.size(), 1);
}

// The wage-event list of one kind: one row per event, the month of each
// row taken from its event date, the list's own event kind for the choice
// of the method.
class WExporterEventsTest : public WExporterKit<WPayrollAppTest> {
 protected:
  void prepareDatabase() override {
    conn->execute("update _orva_SysInf set orvsys_WBaseYear = 2024, orvsys_WBaseMonth = 0, orvsys_WDateIsLatin = 1");
    conn->executeBatch(
        "insert into _WOrgUnits (ou_Num, ou_Name) values (1, 'u'); "
        "insert into _WTransKinds (trk_Code, trk_Name, trk_DefSeries) values (1, 'leave', 12)");
    kind = conn->scalar("select trk_Key from _WTransKinds where trk_Code = 1").toInt();
    conn->beginTransaction();
    WDataTables::CreateTransInfTable(*conn, kind);
    conn->execute(
        "insert into _WTransDef (trd_Order, trd_Num, trd_Name, trd_DataType, trd_TransKindKey) values (1, 1, 'days', "
        "?, ?)",
        {DbValue(wdtAmount), DbValue(kind)});
    WDataTables::AddFieldColumns(*conn, {WDataTables::TWFieldOwner::Trans, 1, wdtAmount, 0, false, kind});
    conn->commit();
    for (int num : {10, 20})
      conn->execute(
          "insert into _WFixInf (fi_Num, fi_CardNum, fi_Surname, fi_Name, fi_Dept, fi_OrgUnitKey) select ?, ?, "
          "?, 'n', 1, ou_Key from _WOrgUnits",
          {DbValue(num), DbValue(num + 1), DbValue(QStringLiteral("s%1").arg(num))});
  }
  void SetUp() override {
    WExporterKit::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    conn->execute("insert into _UserDept (ud_UserNum, ud_DeptNum) select u_Num, 1 from _Users where u_IsGroup = 0");
    conn->execute("update _UsersVersion set uv_Value = uv_Value + 1");
    app->RefreshUserInf();
    daysKey = conn->scalar("select trd_Key from _WTransDef where trd_Num = 1").toInt();
    transKind = kind;
  }
  void TearDown() override {
    for (TChildFrame* f : frames)
      f->Free();
    frames.clear();
    WExporterKit::TearDown();
  }
  void event(int fixNum, int series, int num, TDateTime eff, int64_t days) {
    conn->execute(QStringLiteral("insert into %1 (wtr_FixKey, wtr_Series, wtr_Num, wtr_EffDate, wtr_Confirmed, "
                                 "wtr_DateTime, wtr_Inserter, wtr_TR1) select fi_Key, ?, ?, ?, 1, ?, ?, ? from "
                                 "_WFixInf where fi_Num = ?")
                      .arg(WDataTables::TransInfTableName(kind)),
                  {DbValue(series), DbValue(num), DbValue::fromDateTime(eff), DbValue::fromDateTime(eff),
                   DbValue(app->GetUserNum()), DbValue(days * 10000), DbValue(fixNum)});
  }
  TWTransListCDSFrame* list() {
    auto* f = Create<TWTransListCDSFrame>(kind, true);
    frames.push_back(f);
    f->ListParams()->TransParams->FromDate = 0;
    f->ListParams()->DeptOUParams->DeptNums = QStringLiteral("AA");
    EXPECT_TRUE(f->PrepareReport(false));
    return f;
  }
  int kind = 0, daysKey = 0;
  std::vector<TChildFrame*> frames;
};

TEST_P(WExporterEventsTest, EachEventIsARowWithItsDateNumbersAndTheMonthOfItsDate) {
  event(10, 12, 1, EncodeDate(2024, 3, 10), 2);
  event(20, 12, 2, EncodeDate(2024, 5, 1), 3);
  TWTransListCDSFrame* f = list();
  ASSERT_EQ(f->DynCDS->RecordCount(), 2);
  TLine date{9}, days{22, daysKey}, pay{0};
  date.Format = QStringLiteral("yyyy/mm/dd");
  pay.IsTotal = true;
  TLine daysTotal{22, daysKey};
  daysTotal.IsTotal = true;
  const int key =
      txtMethod(tcpUTF8, ttTotalLast, QStringLiteral(";"), {{1}, date, {10}, {11}, {15}, {14}, days, pay, daysTotal});
  const QString file = path("events.txt");
  run(wekTransTxt, key, true, f, {file});
  // Dates are written in the solar calendar; months count from the event
  // dates on the Latin calendar of the payroll.
  EXPECT_EQ(iconvText(file, "UTF-8").remove(QChar(0xFEFF)),
            QStringLiteral("10;1402/12/20;12;1;3;2024;200\r\n20;1403/02/12;12;2;5;2024;300\r\n2;500\r\n"));
}

TEST_P(WExporterEventsTest, TheListsExportCommandOffersTheMethodsOfItsKind) {
  SetWExportRunner(&RunWExportCommand);
  event(10, 12, 7, EncodeDate(2024, 3, 10), 2);
  TWTransListCDSFrame* f = list();
  f->UpdateCaptions();
  ASSERT_NE(f->Export.btn_WExp, nullptr);
  EXPECT_TRUE(f->Export.btn_WExp->Visible());
  const QString file = writeDbf(dbfImage({{"SHOMARE", 'N', 6, 0}, {"TARIKH", 'D', 8, 0}}),
                                QStringLiteral("wexporter-events-%1.dbf").arg(getpid()));
  TLine num{11}, date{9};
  num.DstField = 1;
  date.DstField = 2;
  const int key = dbfMethod(file, false, {num, date});
  {
    ModalSteps steps;
    steps.Then([&](TCustomForm* form) {
      auto* host = dynamic_cast<TFloatChildForm*>(form);
      ASSERT_NE(host, nullptr);
      auto* defs = dynamic_cast<TWExpDefsCDSFrame*>(host->Frame);
      ASSERT_NE(defs, nullptr);
      EXPECT_EQ(defs->DynCDS->RecordCount(), 1);
      ASSERT_TRUE(defs->DynCDS->Locate(QStringLiteral("ded_Key"), key));
      form->SetModalResult(mrOk);
    });
    steps.Then([&](TCustomForm* form) { form->SetModalResult(mrOk); });
    f->Export.mi_WExpDBF->Click();
  }
  TBaseDBFMngr dbf(file, 0);
  ASSERT_EQ(dbf.GetRecordCount(), 1);
  EXPECT_EQ(fileBytes(file).mid(fileBytes(file).size() - 16, 15), QByteArray("      714021220"));
}

}  // namespace

VIVUR_ACC_ROADS(WExporterTest);
VIVUR_ACC_ROADS(WExporterEventsTest);
