// The sales export run from a report screen on both backends, in process
// and over vivur-server: a report frame over the sales list's fields, its
// rows (all, the marked ones, the current one) exported into an Access
// table and read back by mdb-export; the province and city codes from the
// geographic locations, goods of one level through the goods tree, the
// aggregated row dated by the report's range, the method's counter advanced
// on the server; the question on a table that holds records; and the stops
// that leave the file as it was.
#include "fileio/WExpVar.h"
#include "fileio/ui/SalesExpDefsCDSFrame.h"
#include "fileio/ui/SalesExporter.h"
#include "fileio/ui/WExpDlgs.h"
#include "fileio/ui/WExportDlg.h"
#include "fileio/ui/tests/salesexp/SalesListReport.h"

#include "controls/ZfdDBGrid.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "platform/access/MdbFile.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "platform/testkit/TestEnv.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/ChildFrame.h"
#include "ui/framework/ParentForm.h"
#include "ui/framework/ReportCDSFrame.h"
#include "ui/framework/tests/CDSFrameFixture.h"
#include "ui/framework/tests/ModalSteps.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>

namespace {

// The report with the tests' ways of choosing rows.
class TTestSalesReport : public TSalesListReport {
 public:
  using TSalesListReport::TSalesListReport;
  // The key alone does not name a row: key 1 stands in the table twice, as kinds 0 and 1. A
  // successful Locate also makes the row current, which the replacing test relies on to export
  // that row alone.
  bool at(int key, int kind) {
    return DynCDS->Locate(QStringLiteral("str_Key;str_TransKind"), QVariantList{key, kind});
  }
  // The row has to be current before its bookmark is taken. A failed assertion returns from this
  // helper only, so the calling test goes on without the mark. The order of the calls matters too,
  // as the marked rows are exported in that order.
  void mark(int key, int kind) {
    ASSERT_TRUE(at(key, kind)) << key;
    Grid->SelectedRows()->Select(DynCDS->GetBookmark(), true);
  }
  // Walks the bookmarks by moving the report's cursor, so the current row is a different one
  // afterwards if anything was marked. The codes are sorted to make the result independent of the
  // order of selection.
  QStringList marked() {
    QStringList out;
    for (int i = 0; i < Grid->SelectedRows()->Count(); ++i) {
      DynCDS->GotoBookmark(Grid->SelectedRows()->Items(i));
      out << DynCDS->FieldByName(QStringLiteral("str_MatCode"))->AsString();
    }
    out.sort();
    return out;
  }
};

// Goods "K2" (parent 7) sits under group "G-7" at level 2.
class TTestGoodsTree : public TTTMSGoodsTree {
 public:
  // Every other question is answered with false and leaves `out` untouched. K2 has level 3 and
  // parent 7, so a run with MatLevel 2 asks for this group and writes G-7 in place of K2.
  bool AncestorAt(int goodsKey, int level, TTTMSGoods& out) override {
    if (goodsKey != 7 || level != 2)
      return false;
    out = {QStringLiteral("G-7"), u8("گروه هفت"), QStringLiteral("Seven"), QStringLiteral("777")};
    return true;
  }
};

// Bound to a static local of the function, so the table's description exists by the time this
// reference is initialised, whatever the order of the other globals.
const TMdbTableSpec& kTable = SalesAccessTable();

// The members stand in the order in which SetUp binds them. Amount is text so that it becomes a
// Currency without passing through a floating-point number.
struct TSale {
  int Key, Kind;
  const char *Code, *Name;
  int ParentKey, Level;
  const char* Amount;
  int DocKind;
  const char* GeoLoc;
  int IsFirm, FirmKind;
  const char* Customer;
};

// With a threshold of 1000, K3 (200) and K4 (300) lie below it too, but stay single rows because
// one is a firm's and the other a return. That leaves K5 and K6, 1000 + 50 = 1050. All six amounts
// add up to 1201550. The expected prices and totals in the tests follow from these figures, so a
// row added here changes several of them.
const TSale kSales[] = {
    {1, 0, "K1", "کالای یک", 0, 1, "500000", 0, "23050799", 0, 0, "رضایی"},
    // The same key in another kind of line: its own row.
    {1, 1, "K2", "کالای دو", 7, 3, "700000", 0, "23050711", 0, 0, "کریمی"},
    // A firm: never aggregated; a location without a category.
    {2, 0, "K3", "کالای سه", 0, 1, "200", 0, "99", 1, 1, "شرکت الف"},
    // A return: never aggregated.
    {3, 0, "K4", "کالای چهار", 0, 1, "300", 3, "23050799", 0, 0, "مریم"},
    // At the threshold: aggregated, as is the one below it.
    {4, 0, "K5", "کالای پنج", 0, 1, "1000", 0, "23050799", 0, 0, "سارا"},
    {5, 0, "K6", "کالای شش", 7, 2, "50", 0, "23050799", 0, 0, "علی"},
};

// A file that cannot be opened gives an empty array, not a failure.
QByteArray bytesOf(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class SalesExporterTest : public CDSFrameTest {
 protected:
  // The order of the steps counts: the method's key is needed before its lines, the definition
  // before the report made from it, and the main window before the report is created. The rows are
  // read by PrepareReport at the end, so a test that changes the table later has to call
  // RefreshData to see it in the report.
  void SetUp() override {
    CDSFrameTest::SetUp();
    // A skip or a fatal failure in the base only returns from the base's SetUp. Without this check
    // the code below would go on with a connection that may not be there.
    if (IsSkipped() || HasFatalFailure())
      return;
    // records() reads the written file back with this program, so nothing here can be checked
    // without it.
    VIVUR_REQUIRE(!QStandardPaths::findExecutable(QStringLiteral("mdb-export")).isEmpty(), "mdbtools (mdb-export)");
    CreateSalesListTable(*conn);
    // Raised before each use, so the documents are numbered 41 to 46. K1's 41 appears in the
    // message that the stopped run expects.
    int num = 40;
    // Each row carries the date 25 March 2024, a few days into the Persian year, which is why the
    // single rows are expected with the season of spring. The other name and the bar code are made
    // from the goods code, with "o-" and "b-" before it.
    for (const TSale& s : kSales)
      conn->execute(QStringLiteral("insert into _SalesTransesUnion values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                                   "'2024-03-25 00:00:00.000', ?, ?)"),
                    {DbValue(s.Key), DbValue(s.Kind), DbValue(QString::fromUtf8(s.Code)),
                     DbValue(QString::fromUtf8(s.Name)), DbValue(QStringLiteral("o-") + QString::fromUtf8(s.Code)),
                     DbValue(QStringLiteral("b-") + QString::fromUtf8(s.Code)), DbValue(s.ParentKey), DbValue(s.Level),
                     DbValue(Currency::fromString(QString::fromLatin1(s.Amount))), DbValue(s.DocKind),
                     DbValue(QString::fromLatin1(s.GeoLoc)), DbValue(s.IsFirm), DbValue(s.FirmKind), DbValue(++num),
                     DbValue(QString::fromUtf8(s.Customer))});
    // Province 23, its city 5 and a category 7 under it.
    auto geo = [&](const QVariant& parent, int num, const char* code, int level, int cat) {
      // Returns the generated key, which the caller passes on as the parent of the next level.
      DbCommand cmd(*conn, QStringLiteral("insert into _GeoLocs (gl_ParentKey, gl_Num, gl_Code, gl_Level, gl_CDC, "
                                          "gl_Name, gl_StateCat) values (?, ?, ?, ?, 2, ?, ?) returning gl_Key"));
      // An invalid QVariant marks the root and is bound as an empty DbValue. The code is bound a
      // second time as the name.
      cmd.bindAll({parent.isValid() ? DbValue(parent.toInt()) : DbValue(), DbValue(num),
                   DbValue(QString::fromLatin1(code)), DbValue(level), DbValue(QString::fromLatin1(code)),
                   DbValue(cat)});
      return int(cmd.executeReturningKey());
    };
    // Parents go in first, as each child needs their key. The sales' code 23050799 begins with 23,
    // 2305 and 230507, the codes of the three levels, and is expected as province 23 and city
    // 2305007. The code 99 begins with none of them and gives 0 for both.
    const int province = geo({}, 23, "23", 1, 1);
    const int city = geo(province, 5, "2305", 2, 2);
    geo(city, 7, "230507", 3, 3);

    // The process id keeps test processes that run at the same time apart. Ids are used again, so
    // a file left under the same name is removed before the new one is created.
    file = testkit::tempDir() + QStringLiteral("/ttms-%1.mdb").arg(getpid());
    QFile::remove(file);
    TMdbFile::Create(file, {kTable});

    // Reading an empty text gives a set without variables to add to. The counter becomes variable
    // 0, the one that the Shomareh line refers to. A finished run writes 7 into its records and
    // stores 8.
    TWExpVarCompPtr vars = ReadExpVarsText({});
    TWExpVar* v = vars->ExpVars()->Add();
    v->Desc = u8("شماره ارسال");
    v->IsCounter = true;
    v->NumValue = 7;
    method = insertMethod(1, file, kTable.Name, WriteExpVarsText(*vars));
    setLines();

    SetTTMSGoodsTreeSource([] { return std::make_unique<TTestGoodsTree>(); });
    dm = Create<TSalesListDD_DM>(nullptr);
    host = Create<TParentForm>(nullptr);
    host->SetBounds(0, 0, 900, 560);
    TReportParams::MainWindow = host;
    report = Create<TTestSalesReport>(dm->dd());
    ASSERT_TRUE(report->PrepareReport(false));
  }
  // Runs after a skipped SetUp as well, hence the null checks. The report goes first, because it
  // was built on the data module's definition and shown in the host. MainWindow is cleared before
  // the host is freed, so that it does not point to a dead form.
  void TearDown() override {
    SetTTMSGoodsTreeSource({});
    if (report)
      report->Free();
    TReportParams::MainWindow = nullptr;
    if (host)
      host->Free();
    if (dm)
      dm->Free();
    CDSFrameTest::TearDown();
  }

  // The method's lines, as the tests start with them.
  void setLines() {
    // Clearing the old lines first lets a test call this again to undo its own changes to them.
    conn->execute(QStringLiteral("delete from _SalesExpLines where sel_ExpDefKey = ?"), {DbValue(method)});
    // Each entry is a column, a content type and, for type 1, the report field to copy. The
    // expected records show the others: 0 numbers the rows, 2 marks a return, 3 gives the
    // customer's type, 4 and 5 the province and city codes, 7 the season and 11 a variable.
    // KharidarHozeh and Sarjam have no line, yet the aggregated record holds values in them.
    const std::pair<const char*, std::pair<int, const char*>> lines[] = {
        {"Radif", {0, ""}},
        {"KalaCode", {1, "str_MatCode"}},
        {"KalaKhadamatName", {1, "str_MatName"}},
        {"KharidarLastNameSherkatName", {1, "cust_Name"}},
        {"BargashtType", {2, ""}},
        {"HCKharidarTypeCode", {3, ""}},
        {"StateCode", {4, ""}},
        {"CityCode", {5, ""}},
        {"Price", {1, "str_SArtSTRPrice3Sum"}},
        {"Shomareh", {11, ""}},
        {"Fasl", {7, ""}}};
    int order = 0;
    for (const auto& [dst, content] : lines)
      line(method, ++order, dst, content.first, content.second);
  }
  // Returns the key of the new method. An empty variables text is stored as null.
  int insertMethod(int code, const QString& fileName, const QString& table, const QString& vars) {
    DbCommand cmd(*conn, QStringLiteral("insert into _SalesExpDefs (sed_Code, sed_Name, sed_FileName, "
                                        "sed_TableName, sed_Vars) values (?, ?, ?, ?, ?) returning sed_Key"));
    cmd.bindAll({DbValue(code), DbValue(u8("فصلی")), DbValue(fileName), DbValue(table),
                 vars.isEmpty() ? DbValue() : DbValue(vars)});
    return int(cmd.executeReturningKey());
  }
  // An empty field name is stored as null. Only content type 11 gets a variable index, and it is
  // 0, the counter that SetUp adds.
  void line(int key, int order, const char* dst, int content, const char* field) {
    conn->execute(QStringLiteral("insert into _SalesExpLines (sel_ExpDefKey, sel_Order, sel_DstFieldName, "
                                 "sel_ContentType, sel_ContentFieldName, sel_ContentExpVar) values (?, ?, ?, ?, ?, ?)"),
                  {DbValue(key), DbValue(order), DbValue(QString::fromLatin1(dst)), DbValue(content),
                   *field ? DbValue(QString::fromLatin1(field)) : DbValue(), content == 11 ? DbValue(0) : DbValue()});
  }
  // Fills Radif and KalaCode only, the first two columns. Numbers from 100 on keep these records
  // apart from exported ones, which count from 1.
  void appendOld(int count) {
    TMdbFile f(file, TMdbFile::TMode::Write);
    std::vector<TMdbRow> rows;
    for (int i = 0; i < count; ++i) {
      // A row needs a cell for each column of the table, including those that are left without a
      // value.
      TMdbRow r(qsizetype(kTable.Columns.size()));
      r[0] = 100 + i;
      r[1] = QStringLiteral("OLD");
      rows.push_back(r);
    }
    f.AppendRows(kTable.Name, rows);
  }

  // The export dialog's step: the options set, OK.
  static ModalSteps::Step exportDlg(const TTTMSOptions& o) {
    // The options are captured by value because the step runs later, inside Run(), when a
    // temporary passed by the test no longer exists.
    return [o](TCustomForm* f) {
      auto* d = dynamic_cast<TSalesExportDlg*>(f);
      if (!d) {
        ADD_FAILURE() << "not the export dialog";
        // The unexpected dialog is closed as well as reported, so that its modal loop ends and the
        // test can go on to fail.
        f->SetModalResult(mrCancel);
        return;
      }
      d->SetOptions(o);
      f->SetModalResult(mrOk);
    };
  }
  // The question's text is written through `label` while the dialog is open, so the caller's
  // string has to outlive the run. Item 0 appends to the records and item 1 replaces them.
  static ModalSteps::Step tableExists(bool append, QString* label) {
    return [append, label](TCustomForm* f) {
      auto* d = dynamic_cast<TSalesExpTableExistsDlg*>(f);
      if (!d) {
        ADD_FAILURE() << "not the table question";
        f->SetModalResult(mrCancel);
        return;
      }
      *label = d->lbl_TableExists->Caption();
      d->rg_TableExists->SetItemIndex(append ? 0 : 1);
      f->SetModalResult(mrOk);
    };
  }

  // The table's records as mdb-export gives them, the named columns only.
  QList<QStringList> records(const QStringList& columns) {
    QProcess p;
    // No heading line, no quotes around text, and a bar between the cells. The plain split below
    // works as long as no value holds a bar or a line break.
    p.start(QStringLiteral("mdb-export"),
            {QStringLiteral("-H"), QStringLiteral("-Q"), QStringLiteral("-d"), QStringLiteral("|"), file, kTable.Name});
    QList<QStringList> out;
    if (!p.waitForFinished(60000) || p.exitCode() != 0) {
      ADD_FAILURE() << "mdb-export: " << p.readAllStandardError().toStdString();
      return out;
    }
    for (const QString& l : QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
      const QStringList cells = l.split(QLatin1Char('|'));
      QStringList row;
      // Empty cells are kept by the split, so a cell's index is its column's position in the
      // table. The result follows the order of the names asked for; a name the table lacks adds no
      // cell, and the comparison then fails.
      for (const QString& c : columns)
        for (size_t i = 0; i < kTable.Columns.size(); ++i)
          if (kTable.Columns[i].Name == c)
            row << cells.value(qsizetype(i));
      out << row;
    }
    return out;
  }
  // Read from the database, not from the exporter, so it shows what the run really stored. A
  // method without variables gives -1.
  double storedCounter() {
    TWExpVarCompPtr vars = ReadExpVarsText(
        conn->scalar(QStringLiteral("select sed_Vars from _SalesExpDefs where sed_Key = ?"), {DbValue(method)})
            .toString());
    return vars->ExpVars()->Count() ? vars->ExpVars()->Items(0)->NumValue : -1;
  }

  QString file;
  int method = 0;
  TSalesListDD_DM* dm = nullptr;
  TParentForm* host = nullptr;
  // These three are plain pointers that TearDown frees. They stay null if SetUp stops early.
  TTestSalesReport* report = nullptr;
};

}  // namespace

TEST_P(SalesExporterTest, AllRowsWithTheirCodesGoodsOfOneLevelAndTheAggregatedRow) {
  TTTMSOptions o;
  o.SumLTP = true;
  o.LTPValue = 1000;
  o.SumNonFirms = true;
  o.ExportParentMats = true;
  o.MatLevel = 2;
  TSalesExporter x(report, method, true);
  // The later date comes first here. Only 25 June lies in summer, so the season of the aggregated
  // record tells which date was used, while the single rows keep the spring of their own date.
  x.ReportRange = {EncodeDate(2024, 6, 25), EncodeDate(2024, 3, 21), true};
  {
    ModalSteps steps;
    steps.Then(exportDlg(o));
    x.Run();
  }
  // The aggregated record is not counted as appended: four single rows and one aggregate make the
  // five records below.
  EXPECT_EQ(x.AppendedCount(), 4);
  EXPECT_EQ(x.AggregatedCount(), 2);
  const QStringList cols = {"Radif",
                            "KalaCode",
                            "KalaKhadamatName",
                            "KharidarLastNameSherkatName",
                            "StateCode",
                            "CityCode",
                            "BargashtType",
                            "HCKharidarTypeCode",
                            "Price",
                            "Shomareh",
                            "Fasl",
                            "KharidarHozeh",
                            "Sarjam"};
  // Prices are written a hundredfold: 500000 becomes 50000000, and the aggregate of 1000 + 50
  // becomes 105000. In the aggregated record Radif holds the number of rows summed, not a running
  // number.
  const QList<QStringList> expected = {
      {"1", "K1", u8("کالای یک"), u8("رضایی"), "23", "2305007", "0", "1", "50000000", "7", u8("بهار"), "", "0"},
      // Level 3 under goods 7: written as its level-2 group.
      {"2", "G-7", u8("گروه هفت"), u8("کریمی"), "23", "2305007", "0", "1", "70000000", "7", u8("بهار"), "", "0"},
      {"3", "K3", u8("کالای سه"), u8("شرکت الف"), "0", "0", "0", "3", "20000", "7", u8("بهار"), "", "0"},
      {"4", "K4", u8("کالای چهار"), u8("مریم"), "23", "2305007", "1", "1", "30000", "7", u8("بهار"), "", "0"},
      // Two rows aggregated, dated by the report's closing date.
      {"2", "0", "", u8("سرجمع"), "10", "1001000", "0", "0", "105000", "7", u8("تابستان"), "1001000", "1"},
  };
  EXPECT_EQ(records(cols), expected);
  // The counter of the run advanced and stored on the server.
  EXPECT_EQ(storedCounter(), 8);
}

TEST_P(SalesExporterTest, MarkedRowsAreAppendedAfterTheQuestionAndMarkedAgain) {
  appendOld(2);
  // Marked against the key order on purpose: the records have to come out as K4, K2, which tells
  // the order of marking from the order of the report.
  report->mark(3, 0);
  report->mark(1, 1);
  QString label;
  // With false the run takes the marked rows, or the current one if none is marked. The default
  // options leave the goods as they are, so K2 is written under its own code and not as G-7.
  TSalesExporter x(report, method, false);
  {
    ModalSteps steps;
    steps.Then(exportDlg(TTTMSOptions())).Then(tableExists(true, &label));
    x.Run();
  }
  EXPECT_EQ(label, FormatV(u8("جدول \"%s\" از فايل \"%s\" خالي نيست و حاوي %d رکورد (سطر حاوي اطلاعات) ميباشد."),
                           kTable.Name, file, 2));
  // The records there stay; the new ones count from 1 in the order marked.
  EXPECT_EQ(records({"Radif", "KalaCode"}),
            (QList<QStringList>{{"100", "OLD"}, {"101", "OLD"}, {"1", "K4"}, {"2", "K2"}}));
  EXPECT_EQ(report->marked(), (QStringList{"K2", "K4"}));
}

TEST_P(SalesExporterTest, ReplacingTheRecordsWithTheCurrentRowAlone) {
  appendOld(3);
  // Nothing is marked, so this current row is the whole export.
  ASSERT_TRUE(report->at(2, 0));
  QString label;
  TSalesExporter x(report, method, false);
  {
    ModalSteps steps;
    steps.Then(exportDlg(TTTMSOptions())).Then(tableExists(false, &label));
    x.Run();
  }
  // The three old records are gone and the numbering starts at 1. The customer's type is 3 because
  // K3 was sold to a firm.
  EXPECT_EQ(records({"Radif", "KalaCode", "HCKharidarTypeCode"}), (QList<QStringList>{{"1", "K3", "3"}}));
  EXPECT_TRUE(report->marked().isEmpty());
}

// Each way a run stops: the user's answer ends it, the file stays as it was
// and the method's counter is not advanced.
TEST_P(SalesExporterTest, AStoppedRunLeavesTheFileAndTheCounterAsTheyWere) {
  // One old record makes the run ask its question. Each case then chooses to replace, so a run
  // that removed the record before it stopped would show in the file's bytes.
  appendOld(1);
  const QByteArray before = bytesOf(file);
  struct Case {
    const char* Name;
    std::function<void()> Arrange;
    const char* Question;  // how the question answered No starts
  };
  const Case cases[] = {
      {"a line naming a column the table lacks",
       [&] {
         conn->execute(QStringLiteral("update _SalesExpLines set sel_DstFieldName = 'NoSuch' where sel_Order = 2"));
       },
       "تعريف روش صدور اطلاعات داراي خطا ميباشد.\r\rپيغام خطا: فيلد NoSuch يافت نشد.\rخطا در سطر شماره 2 "},
      {"a value its column cannot hold",
       [&] {
         // The column is a 16-bit Access Integer, which holds at most 32767, and K1's amount is
         // 500000. The run therefore stops at the first row, whose goods and document number 41
         // the message names.
         conn->execute(QStringLiteral(
             "update _SalesExpLines set sel_ContentType = 1, sel_ContentFieldName = 'str_SArtSTRPrice3Sum' "
             "where sel_DstFieldName = 'StateCode'"));
       },
       "خطا حين صدور اطلاعات يک سطر\rکالا: (K1) کالای یک\rشماره سند: 41\r"},
      {"a marked row another user's change took out of the report",
       [&] {
         // The rows are marked while the report still holds key 2. The change that follows is made
         // in the table only, so the mark refers to a row that can no longer be found there.
         report->mark(1, 0);
         report->mark(2, 0);
         conn->execute(QStringLiteral("update _SalesTransesUnion set str_Key = 20 where str_Key = 2"));
       },
       "در اثر فعاليت ساير کاربران، يکي از سطرهاي علامتگذاري شده"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    c.Arrange();
    // The mode comes from the case's name: only a name containing "marked" exports the marked
    // rows, the others export all. Renaming a case can thus change what it tests.
    TSalesExporter x(report, method, std::string(c.Name).find("marked") == std::string::npos);
    QString label;
    {
      ModalSteps steps;
      steps.Then(exportDlg(TTTMSOptions())).Then(tableExists(false, &label)).Answer(mrNo);
      EXPECT_THROW(x.Run(), EAbort);
      // Fatal, since the next line reads the first message.
      ASSERT_EQ(steps.Messages.size(), 1);
      EXPECT_TRUE(steps.Messages[0].startsWith(u8(c.Question))) << steps.Messages[0].toStdString();
    }
    EXPECT_EQ(bytesOf(file), before);
    EXPECT_EQ(storedCounter(), 7);
    // Puts back what the cases changed: the method's lines, the moved key and the rows held by the
    // report. Each case thus starts from the same table; where no row has key 20 the update does
    // nothing.
    setLines();
    conn->execute(QStringLiteral("update _SalesTransesUnion set str_Key = 2 where str_Key = 20"));
    report->RefreshData(false);
  }
}

TEST_P(SalesExporterTest, AMissingTableOrAnEmptyReportWritesNothing) {
  const QByteArray before = bytesOf(file);
  // A second method on the same file, so that the file opens and only the table is missing.
  const int other = insertMethod(2, file, QStringLiteral("NoSuchTable"), QString());
  line(other, 1, "Radif", 0, "");
  {
    TSalesExporter x(report, other, true);
    ModalSteps steps;
    steps.Then(exportDlg(TTTMSOptions()));
    // Both the type and the text of the error matter here. EAbort has its own clause ahead of the
    // general one, so that a silent stop is told apart from an error that carries a message.
    try {
      x.Run();
      ADD_FAILURE() << "no error";
    } catch (const EAbort&) {
      ADD_FAILURE() << "silent";
    } catch (const Exception& e) {
      EXPECT_TRUE(e.message().startsWith(
          FormatV(u8("خطا حين دسترسي به فايل %s- جدول %s\rپيغام خطا: "), file, QStringLiteral("NoSuchTable"))))
          << e.message().toStdString();
    }
  }
  EXPECT_EQ(bytesOf(file), before);

  // A report without rows asks nothing.
  conn->execute(QStringLiteral("delete from _SalesTransesUnion"));
  report->RefreshData(false);
  TSalesExporter empty(report, method, true);
  // No steps are set up, and Run is expected to return normally instead of throwing.
  empty.Run();
  EXPECT_EQ(bytesOf(file), before);
  EXPECT_EQ(storedCounter(), 7);
}

VIVUR_CDSFRAME_ROADS(SalesExporterTest);

TEST_P(SalesExporterTest, TheReportsCommandsNeedTheExportRightThenTheExportPicksAMethod) {
  const QByteArray before = bytesOf(file);
  // In process the tests run as root, who holds every right.
  if (isHttp() || geteuid() != 0) {
    // All rights but one are granted, so the refusal can only come from the export right.
    TExtSet s(FacilitySetCount);
    s.Fill();
    s.Exclude(FacSalesExport);
    conn->execute(QStringLiteral("update _Users set u_GrantSet = ?"), {DbValue(s.ToHex())});
    // The grants, the raised version and the refresh go together in this order, both here and when
    // the rights are given back.
    conn->execute(QStringLiteral("update _UsersVersion set uv_Value = uv_Value + 1"));
    app->RefreshUserInf();
    {
      ModalSteps steps;
      steps.Answer(mrOk);
      EXPECT_THROW(ExportSalesReport(report, true, {}), EAbort);
    }
    {
      // The totalling asks for its file only with the right.
      ModalSteps steps;
      steps.Answer(mrOk);
      EXPECT_THROW(SumSalesReportFile(), EAbort);
    }
    EXPECT_EQ(bytesOf(file), before);
    // The rights have to be back before the export below, which would otherwise be refused.
    conn->execute(QStringLiteral("update _Users set u_GrantSet = ?"), {DbValue(GrantSet)});
    conn->execute(QStringLiteral("update _UsersVersion set uv_Value = uv_Value + 1"));
    app->RefreshUserInf();
  }
  {
    ModalSteps steps;
    // The list of methods opens inside a floating form, so the frame is taken from the form. Enter
    // (13) picks the current method, the only one in this test.
    steps.Then([](TCustomForm* form) {
      auto* list = dynamic_cast<TSalesExpDefsCDSFrame*>(static_cast<TFloatChildForm*>(form)->Frame);
      ASSERT_TRUE(list);
      quint16 enter = 13;
      list->FrameKeyDown(enter, TShiftState());
    });
    steps.Then(exportDlg(TTTMSOptions()));
    EXPECT_TRUE(ExportSalesReport(report, true, {}));
  }
  // The table was empty, so no question about old records comes up, and the default options
  // aggregate nothing: all six rows become records.
  EXPECT_EQ(records({"Radif"}).size(), int(std::size(kSales)));
}

// A total method writes one record of the run's totals, however many rows
// were aggregated.
TEST_P(SalesExporterTest, ATotalMethodWritesOneRecordOfTotals) {
  conn->execute(QStringLiteral("update _SalesExpDefs set sed_IsTotal = 1 where sed_Key = ?"), {DbValue(method)});
  TTTMSOptions o;
  o.SumLTP = true;
  o.LTPValue = 1000;
  TSalesExporter x(report, method, true);
  // 1 October lies in autumn, unlike the sales' own date in spring, so the season in the record
  // has to come from the report.
  x.ReportRange = {0, EncodeDate(2024, 10, 1), true};
  {
    ModalSteps steps;
    steps.Then(exportDlg(o));
    x.Run();
  }
  // Rows counted, amounts summed in hundredths, text fields 0; the kinds,
  // codes and places of single rows left empty; season of the report.
  EXPECT_EQ(records({"Radif", "KalaCode", "Price", "BargashtType", "StateCode", "CityCode", "Shomareh", "Fasl",
                     "KharidarHozeh"}),
            (QList<QStringList>{{"6", "0", "120155000", "", "", "", "7", u8("پاييز"), ""}}));
  // A run that writes a single total advances the counter by one, from 7 to 8, like any finished
  // run.
  EXPECT_EQ(storedCounter(), 8);
}
