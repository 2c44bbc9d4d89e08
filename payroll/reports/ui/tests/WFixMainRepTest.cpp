// The monthly salary report of personnel on both backends, in process and
// over vivur-server, over salaries posted by the post runner (the pay twice
// a rate that changes from month to month): a new report proposes the
// twelve-month block of the last posted month; on screen one person with
// his salary rows of the range, stepping from person to person; a range
// without a calculation run gives no rows; in print the persons of a range
// each with his rows, a person without rows left out when asked, each on a
// page of his own; the report needs 966 and its print 973 besides.
#include "client/Settings.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "core/ui/OrvaCDS.h"
#include "payroll/definitions/ui/tests/WDefsUiTestKit.h"
#include "payroll/reports/ui/WFixMainRepCDSFrame.h"
#include "payroll/reports/ui/WMainRecCDSFrame.h"
#include "payroll/reports/ui/tests/WReportsTestKit.h"
#include "payroll/runtime/ui/WDDMngr.h"
#include "payroll/runtime/ui/WPrgRunners.h"
#include "payroll/screens/ui/WMonthFrame.h"
#include "payroll/screens/ui/WageVQParams.h"
#include "payroll/worksheets/ui/WBaseRecViews.h"
#include "payroll/worksheets/ui/WMMParamsFrames.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "report/ui/BandReport.h"
#include "report/ui/BandReportPrinterSettings.h"
#include "report/ui/tests/CupsQueue.h"
#include "report/ui/tests/MasterDetailColumnSet.h"
#include "report/ui/tests/StoredColumnSet.h"
#include "ui/framework/PrnTemplate.h"
#include "ui/framework/tests/ModalSteps.h"
#include "ui/main/MainForm.h"

#include <QFile>

namespace {

// Drives the salary report through its frame, its parameters, its print template and its print
// dialog, and compares what they show with the pay the fixture computes. SetUp stores one display
// form and keeps its number, which open() needs before it prepares a frame. Each test first posts
// the months and persons it wants, then opens a frame or builds bare parameters. The text from
// shown() is the common yardstick for screen rows, while printed pages are read back from the PDF.
QString wfmt(const char* s) { return QString::fromUtf8(s); }

class WFixMainRepTest : public WRatedPayrollTest {
 protected:
  // Persons 1 to 3 are the whole staff of these tests. Salaries are not made here: each test posts
  // its own, so a person may well have none.
  void prepareDatabase() override {
    WRatedPayrollTest::prepareDatabase();
    persons(1, 3);
  }
  void SetUp() override {
    WRatedPayrollTest::SetUp();
    // A skip or fatal failure in the base SetUp only returns from that call, so it has to be asked
    // for here before the connection is used.
    if (IsSkipped() || HasFatalFailure())
      return;
    // The form's columns name the three fields that shown() reads: fi_Num in the master grid,
    // mi_Month and mi_MA20 in the detail grid.
    programs(1);
    // The persons' grid over their salary rows' grid.
    const QString grid = QStringLiteral(
        "object Det: TZfdFrame\n  Width = 600\n  Height = 300\n"
        "  object dbg_Fix: TZfdDBGrid\n    Left = 0\n    Top = 0\n    Width = 600\n    Height = 100\n"
        "    DataSetDef = WDDMstDSD\n    Columns = <\n      item\n        _FieldName = 'fi_Num'\n      end>\n  end\n"
        "  object dbg_Main: TZfdDBGrid\n    Left = 0\n    Top = 100\n    Width = 600\n    Height = 200\n"
        "    DataSetDef = WDDDetDSD\n    Columns = <\n      item\n        _FieldName = 'mi_Month'\n      end\n"
        "      item\n        _FieldName = 'mi_MA20'\n      end>\n  end\nend\n");
    conn->execute("insert into _FormDef (fd_Kind, fd_Order, fd_Name, fd_DetDfm) values (?, 1, 'list', ?)",
                  {DbValue(WFixMainRepFormKind), DbValue(grid)});
    // The number is read back as the greatest one, which holds as long as no other form is
    // inserted between the two statements.
    form = number("select max(fd_Num) from _FormDef");
  }
  // Opens the report for one person, with num the person's number and not his key. All parameters
  // must be set before PrepareReport. The check is an EXPECT because a fatal assertion cannot be
  // used in a function that returns a value.
  TWFixMainRepCDSFrame* open(int num, int month, int endMonth) {
    auto* f = Create<TWFixMainRepCDSFrame>();
    frames.push_back(f);
    TWFixMainRepParams* p = f->FixMainRepParams();
    p->Month = month;
    p->EndMonth = endMonth;
    p->ZfdNum = form;
    p->MstFixParams->SetMasterKey(fixKey(num));
    EXPECT_TRUE(f->PrepareReport(false));
    return f;
  }
  // "person: month|pay ...".
  static QString shown(TWFixMainRepCDSFrame* f) {
    QString out = f->DynCDS->FieldByName(QStringLiteral("fi_Num"))->AsString() + QLatin1Char(':');
    // A missing detail data set gives "no rows", while an empty one leaves just "1:", so the two
    // can be told apart in a failure. The walk leaves the cursor at the end, and a caller that
    // needs a current row must move it back.
    TOrvaCDS* rows = f->GetDetCDS();
    if (!rows)
      return out + QStringLiteral(" no rows");
    // Pay is cut to its whole part to match the integers of pay(): 1500.75 would read as 1500.
    for (rows->First(); !rows->Eof(); rows->Next())
      out += QLatin1Char(' ') + rows->FieldByName(QStringLiteral("mi_Month"))->AsString() + QLatin1Char('|') +
             QString::number(rows->FieldByName(QStringLiteral("mi_MA20"))->AsCurrency().trunc());
    return out;
  }
  int form = 0;
};

}  // namespace

TEST_P(WFixMainRepTest, ANewReportProposesTheTwelveMonthBlockOfTheLastPostedMonth) {
  post(1, 1, 1);
  // The expected start is last - (last - 1) mod 12: for 30 that is 30 - 5 = 25, for 13 it is 13 -
  // 0 = 13, a block of one month so far. The end is the last month itself, not the end of the
  // block.
  struct Case {
    int last, from, to;
  } cases[] = {{2, 1, 2}, {12, 1, 12}, {13, 13, 13}, {30, 25, 30}, {36, 25, 36}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.last);
    // A run of that month makes it the last posted one.
    conn->execute(
        "insert into _WMainLog (ml_DateTime, ml_Inserter, ml_Month, ml_Desc) "
        "select ml_DateTime, ml_Inserter, ?, 'later' from _WMainLog where ml_Month = 1",
        {DbValue(c.last)});
    TWFixMainRepParams p;
    EXPECT_EQ(p.Month, c.from);
    EXPECT_EQ(p.EndMonth, c.to);
    EXPECT_TRUE(p.HideClearMains);
    EXPECT_EQ(p.ArtStates, 3);
  }
}

TEST_P(WFixMainRepTest, OnePersonsRowsOfTheRangeAndSteppingFromPersonToPerson) {
  // Month 1 is posted for persons 1 and 2, month 2 for persons 1 to 3, so person 3 has a row of
  // month 2 only.
  post(1, 1, 2);
  post(2, 1, 3);
  TWFixMainRepCDSFrame* f = open(1, 1, 2);
  EXPECT_EQ(shown(f), QStringLiteral("1: 1|%1 2|%2").arg(pay(1, 1)).arg(pay(1, 2)));
  EXPECT_EQ(f->Caption(), wfmt(SWFixMainRepCaption));
  // Starting from person 1, the first step back and the last step forward are refused with a
  // message and must leave the same person on screen.
  struct Step {
    bool next;
    const char* message;
    QString shown;
  } steps[] = {{false, SWNoPriorFix, QStringLiteral("1: 1|%1 2|%2").arg(pay(1, 1)).arg(pay(1, 2))},
               {true, nullptr, QStringLiteral("2: 1|%1 2|%2").arg(pay(2, 1)).arg(pay(2, 2))},
               {true, nullptr, QStringLiteral("3: 2|%1").arg(pay(3, 2))},
               {true, SWNoNextFix, QStringLiteral("3: 2|%1").arg(pay(3, 2))}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.shown.toStdString());
    ModalSteps modal;
    if (s.message)
      modal.Answer(mrOk);
    // A refused step may end in EAbort. It is swallowed so that the message and the rows are still
    // checked below.
    try {
      f->btn_NextPrevClick(s.next ? f->btn_NextPage : f->btn_PrevPage);
    } catch (const EAbort&) {
    }
    // Joining the messages makes an unexpected or repeated one fail too, as a step that succeeds
    // must give an empty text.
    EXPECT_EQ(modal.Messages.join(QLatin1Char('|')), s.message ? wfmt(s.message) : QString());
    EXPECT_EQ(shown(f), s.shown);
  }
  // Enter on a salary row: the person's salary record of its month.
  wdefstest::TDockHost host;
  // shown() left the cursor past the last row. Person 3's first row is that of month 2, which the
  // opened record must carry.
  f->GetDetCDS()->First();
  quint16 key = 13;
  f->FrameKeyDown(key, 0);
  // The handler takes the key by reference and sets it to 0 once it has used it.
  EXPECT_EQ(key, 0);
  ASSERT_FALSE(host.Form->Frames.empty());
  auto* rec = dynamic_cast<TWMainRecCDSFrame*>(host.Form->Frames.back());
  ASSERT_NE(rec, nullptr);
  EXPECT_EQ(rec->MainRecParams()->Month, 2);
  f->SetBounds(0, 0, 760, 360);
  EXPECT_FALSE(wdefstest::SavePicture(f, QStringLiteral("WFixMainRepCDSFrame.png")).isEmpty());
}

// A range without a calculation run asks for the run "-1": no rows,
// whatever else is chosen; a voucher state of both adds nothing.
TEST_P(WFixMainRepTest, TheRowsConditionsOfTheRange) {
  post(1, 1, 2);
  post(2, 1, 2);
  // The voucher states act as two bits: 1 asks for rows with a voucher, 2 for rows without, and 3
  // = 1 + 2 for both, which needs no condition.
  struct Case {
    int from, to, artStates;
    bool noRun;
    const char* voucher;
  } cases[] = {{1, 2, 3, false, nullptr},
               {3, 4, 3, true, nullptr},
               {1, 1, 1, false, "mi_ArtKey is not null"},
               {2, 2, 2, false, "mi_ArtKey is null"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.from);
    TWFixMainRepParams p;
    p.Month = c.from;
    p.EndMonth = c.to;
    p.ArtStates = c.artStates;
    p.MstFixParams->SetMasterKey(fixKey(1));
    TDataSetDef* master = p.DDMngr->MstDSD();
    TDataSetDef* detail = p.DDMngr->EffDetDSD();
    p.PrepareDataSets(master, detail, false);
    // The whole master clause is compared, so the month range must not narrow the persons, only
    // their rows.
    EXPECT_EQ(master->WhereClause, QStringLiteral("(fi_Key = %1)").arg(fixKey(1)));
    EXPECT_TRUE(detail->WhereClause.contains(QStringLiteral("mi_Month >= %1").arg(c.from)));
    EXPECT_TRUE(detail->WhereClause.contains(QStringLiteral("mi_Month <= %1").arg(c.to)));
    // Comparing with the flag checks both ways: the condition must be there without a run and
    // absent with one.
    EXPECT_EQ(detail->WhereClause.contains(QLatin1String("mi_MainLogKey in (-1)")), c.noRun);
    EXPECT_TRUE(detail->WhereClause.contains(QLatin1String("mi_IsClear = 0")));
    EXPECT_EQ(detail->WhereClause.contains(QLatin1String("mi_ArtKey")), c.voucher != nullptr);
    if (c.voucher)
      EXPECT_TRUE(detail->WhereClause.contains(QLatin1String(c.voucher))) << detail->WhereClause.toStdString();
    // Other sort fields may come first, but the month has to be the last.
    EXPECT_TRUE(detail->OrderByClause.endsWith(QLatin1String("mi_Month"))) << detail->OrderByClause.toStdString();
  }
  // The same rule on screen: the detail data set exists and is empty, hence "1:" without "no
  // rows".
  TWFixMainRepCDSFrame* f = open(1, 3, 3);
  EXPECT_EQ(shown(f), QStringLiteral("1:"));
}

// Persons 1 to 3 over months 1 and 2, person 3 without salaries: each on
// his own page with his rows; with empty persons left out, person 3 has no
// page.
TEST_P(WFixMainRepTest, ThePrintGivesEachPersonHisPageAndLeavesOutThoseWithoutRows) {
  VIVUR_REQUIRE(cupsqueue::Ready(), "private CUPS with the cups-pdf queue (scripts/test-services.sh)");
  post(1, 1, 2);
  post(2, 1, 2);
  TWFixMainRepParams params;
  // The surname is the only master field of this column set, so it is what identifies a person's
  // page below.
  const int num = StoreColumnSet(*conn, WFixMainRepFormKind, "TWFixMainRepPrnTmpl",
                                 MasterDetailColumnSetDfm({40, 40, 40}, params.DDMngr->MstDSD(), {"fi_Surname"},
                                                          params.DDMngr->EffDetDSD(), {"", "mi_Month", "mi_MA20"}));
  app->GetSettings()->SetUserMDDef(WFixMainRepFormKind, num, false);
  struct Case {
    bool leaveOut;
    QStringList persons;
  } cases[] = {{false, {"s1", "s2", "s3"}}, {true, {"s1", "s2"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.leaveOut);
    TWFixMainRepCDSFrame* f = open(1, 1, 2);
    auto* t = static_cast<TWFixMainRepPrnTmpl*>(f->CreatePrnTemplate());
    std::unique_ptr<TPrnTemplate, void (*)(TPrnTemplate*)> keep(t, [](TPrnTemplate* p) { p->Free(); });
    f->PreparePrnTemplate(t);
    auto* dlg = static_cast<TWFixMainRepPrnDlg*>(f->CreatePrnDlg());
    dlg->LoadSetup(f, t);
    EXPECT_EQ(dlg->GetText(), wfmt(SWFixMainRepPrnDlgCaption));
    EXPECT_EQ(dlg->StMonthFrame->GetMonth(), 1);
    EXPECT_EQ(dlg->EndMonthFrame->GetMonth(), 2);
    // The frame was opened for person 1 alone; the dialog widens the print to persons 1 to 3. The
    // edits reach the template only through ApplySetup, so they must come before it.
    dlg->MstFixParamsFrame->edt_StPNum->SetText(QStringLiteral("1"));
    dlg->MstFixParamsFrame->edt_EndPNum->SetText(QStringLiteral("3"));
    dlg->MstFixParamsFrame->cb_NoEmptyMasters->SetChecked(c.leaveOut);
    // One page per person is what lets the page count stand for the number of persons printed.
    dlg->MstFixParamsFrame->cb_NewPagePerFix->SetChecked(true);
    dlg->CheckSetup();
    dlg->ApplySetup(t);
    dlg->Free();
    t->DynCDS->AppServer = static_cast<IAppServer*>(app->DCOMConn());
    t->DynCDS->Host = app;
    SetPrnPageAnalyzer([](TCustomBandReport*) {});
    const QString pdf = testkit::tempDir() + QStringLiteral("/WFixMainRep.pdf");
    // Both cases print to the same name. Without the removal, a second print that wrote nothing
    // would be judged by the first one's pages.
    QFile::remove(pdf);
    t->Report->PrinterSettings()->PrintToFile = true;
    t->Report->PrinterSettings()->OutputFileName = pdf;
    TPrnTemplate* run = t;
    RunPrnTemplate(run, PrnModePrint);
    // The analyzer is set by a free function and not on the template, so it is cleared before the
    // next print can meet it.
    SetPrnPageAnalyzer({});
    const QStringList pages = cupsqueue::PdfPageTexts(pdf);
    // This must be fatal, since the loop below uses the page index to look up the expected person.
    ASSERT_EQ(pages.size(), c.persons.size()) << pages.join("\n---\n").toStdString();
    for (qsizetype i = 0; i < pages.size(); ++i) {
      EXPECT_TRUE(pages[i].contains(c.persons[i])) << pages[i].toStdString();
      const int n = int(i) + 1;
      // Page 3 appears only when empty persons are kept, and person 3 has no pay to look for.
      if (n <= 2)
        for (int m = 1; m <= 2; ++m)
          EXPECT_TRUE(pages[i].contains(QString::number(pay(n, m)))) << pages[i].toStdString();
    }
  }
}

TEST_P(WFixMainRepTest, TheReportNeeds966AndItsPrint973) {
  post(1, 1, 1);
  {
    withoutFacilities({WFixMainRepFacility});
    ModalSteps steps;
    steps.Answer(mrOk);
    EXPECT_THROW(TWFixMainRepCDSFrame::ShowForFix(fixKey(1), nullptr, false, nullptr), EAbort);
    EXPECT_EQ(steps.Messages.size(), 1);
  }
  // An empty list gives the report's right back, so that the frame can open. Only then is the
  // print right taken, which shows that CreatePrnTemplate does its own check.
  withoutFacilities(std::vector<int>{});
  TWFixMainRepCDSFrame* f = open(1, 1, 1);
  withoutFacilities({WRepPrintFacility});
  ModalSteps steps;
  steps.Answer(mrOk);
  EXPECT_THROW(f->CreatePrnTemplate(), EAbort);
  EXPECT_EQ(steps.Messages.size(), 1);
}

// A TEST_P body runs only for the parameters its suite is instantiated with, so the tests above
// depend on this line.
VIVUR_ACC_ROADS(WFixMainRepTest);
