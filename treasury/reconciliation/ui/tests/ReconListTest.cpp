// The saved discrepancy statements on both backends, in process and over
// vivur-server: the list's conditions as a table (the defaults, clearing
// kinds 1 and 3, an account prefix, dates, saving kinds, a currency), the
// dialog's checks in order, the summary's ranges and the reversed kind,
// the lines report's appearance and money kind with each line's columns,
// deleting marked statements with one question, and the reads without the
// list's facility.
#include <QFile>
#include "admin/ShippedDefinitions.h"
#include "client/ui/MessageDlg.h"
#include "controls/ZfdBaseEdit.h"
#include "controls/ZfdDBGrid.h"
#include "core/ui/DynamicCDS.h"
#include "designer/print/PrnDefServer.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/testkit/TestEnv.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "report/ui/BandReport.h"
#include "report/ui/BandReportPrinterSettings.h"
#include "report/ui/tests/CupsQueue.h"
#include "treasury/reconciliation/ReconShippedForms.h"
#include "treasury/reconciliation/ui/ReconDD_DM.h"
#include "treasury/reconciliation/ui/ReconList.h"
#include "treasury/reconciliation/ui/ReconListPrn.h"
#include "treasury/reconciliation/ui/tests/ReconPdf.h"
#include "treasury/reconciliation/ui/tests/StatementsFixture.h"
#include "ui/framework/PageAnalyzer.h"
#include "ui/framework/PrnTemplate.h"
#include "ui/framework/SortOrderFrame.h"
#include "ui/framework/ZpdPrintDlg.h"
#include "ui/framework/tests/ModalSteps.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFileInfo>
#include <mutex>

namespace {

QString rltu(const char* s) { return QString::fromUtf8(s); }

// Each test starts from the four statements that SetUp stores, a to d on days 5, 10, 15 and 20, so
// the expected lists and counts below depend on their accounts, kinds and currency. A change to
// one of these rows changes the expected results of several tests.
class ReconList : public StatementsTest {
 protected:
  void SetUp() override {
    StatementsTest::SetUp();
    // GoogleTest's skip and fatal failure return only from the function they occur in, so the base
    // SetUp can end early and still come back here. Without this check the inserts below would run
    // on a ground that was not prepared.
    if (IsSkipped() || HasFatalFailure())
      return;
    WriteShippedDefinitions(*conn, PrnDefShippedPrints());
    WriteShippedDefinitions(*conn, ReconShippedForms());
    // The kinds and the header fields' answers, as the program registers them.
    static std::once_flag registered;
    // SetUp runs before each test, while the registration belongs to the whole process; the flag
    // keeps it to one run however many tests are started.
    std::call_once(registered, [] { RegisterReconListForms(); });
    conn->execute(QStringLiteral("insert into _CurrUnits (cu_Code, cu_Name) values (2, 'usd')"));
    // The key is read back as the greatest one, which is the row just inserted as long as keys
    // ascend and nothing else inserts in between. The helpers account and recon rely on the same
    // thing.
    usd = count(QStringLiteral("select max(cu_Num) from _CurrUnits"));
    // The three codes are chosen for the prefix condition: 111 begins with 11 and 12 does not, so
    // asking for 11 must give the statements of two accounts and leave out the third.
    acc11 = account(11, "11");
    acc111 = account(111, "111");
    acc12 = account(12, "12");
    // Statements: description, account, clearing kind, saving kind, day,
    // currency.
    recon("a", acc11, 0, 0, 5, 0);
    recon("b", acc111, 2, 1, 10, 0);
    recon("c", acc12, 1, 2, 15, 0);
    // The one statement in a foreign currency. The default list leaves it out, so it counts in the
    // table but not in the list: four rows stored, three shown.
    recon("d", acc11, 3, 0, 20, usd);
  }
  // The frames are freed before the base class takes down the ground they were opened on, so the
  // order of these steps matters.
  void TearDown() override {
    for (TReportCDSFrame* f : frames)
      f->Free();
    frames.clear();
    StatementsTest::TearDown();
  }
  int account(int num, const char* code) {
    conn->execute(QStringLiteral("insert into _Accs (acc_Num, acc_Code, acc_Level, acc_Name) values (?, ?, 1, ?)"),
                  {DbValue(num), DbValue(QString::fromLatin1(code)), DbValue(QString::fromLatin1(code))});
    return count(QStringLiteral("select max(acc_Key) from _Accs"));
  }
  // Stores one statement and returns its key. The day serves as both the book date and the
  // statement date, and currency 0 is stored as null, which is how the main currency is recorded.
  // The balance is 100 unless the caller gives another.
  int recon(const char* desc, int account, int bit, int balRem, int day, int curr, int rem = 100) {
    conn->execute(
        QStringLiteral("insert into _Recons (rc_Date, tc_ExtDate, rc_Desc, rc_AccKey, rc_BitNum, rc_Rem, "
                       "rc_ExtRem, rc_BalRem, rc_CurrUnit) values (?, ?, ?, ?, ?, ?, 0, ?, ?)"),
        {DbValue::fromDateTime(farv(day)), DbValue::fromDateTime(farv(day)), DbValue(QString::fromLatin1(desc)),
         DbValue(account), DbValue(bit), DbValue(Currency(rem)), DbValue(balRem), curr ? DbValue(curr) : DbValue()});
    return count(QStringLiteral("select max(rc_Key) from _Recons"));
  }
  // The sign of the amount tells the side: 100 is a debit of 100 and -40 a credit of 40. The day
  // is also stored as the line's number, so a test needs to give only one of them.
  void reconLine(int recon, bool ext, int day, int amount) {
    conn->execute(QStringLiteral("insert into _ReconTranses (rtr_ReconKey, rtr_IsExt, rtr_Num, rtr_Date, rtr_Amount) "
                                 "values (?, ?, ?, ?, ?)"),
                  {DbValue(recon), DbValue(ext ? 1 : 0), DbValue(day), DbValue::fromDateTime(farv(day)),
                   DbValue(Currency(amount))});
  }
  // Hands the frame to the fixture, which frees it in TearDown. A failed ASSERT leaves the test
  // body at once, so a Free at the end of the body could be passed over.
  template <class F>
  F* keep(F* f) {
    frames.push_back(f);
    return f;
  }
  // Collects the column in the data set's own order, so comparing the result checks the sorting
  // too. The cursor is left after the last row; a caller that needs a current row must move it
  // again.
  static QStringList column(TDataSet* ds, const char* name) {
    QStringList out;
    for (ds->First(); !ds->Eof(); ds->Next())
      out << ds->FieldByName(QString::fromLatin1(name))->AsString();
    return out;
  }
  // Currency keeps ten-thousandths, so a raw value of 1000000 gives 100, and a fraction would be
  // cut off. A missing field gives -999999, which no test expects, so it shows as a failed
  // comparison instead of a crash.
  static qint64 units(TDataSet* ds, const char* name) {
    TField* f = ds->FindField(QString::fromLatin1(name));
    return f ? f->AsCurrency().raw() / 10000 : -999999;
  }
  // Turns a refusal into its text so that it can be compared. An empty result means that nothing
  // was thrown; an exception of a type other than Exception passes through and fails the test.
  QString said(const std::function<void()>& f) {
    try {
      f();
    } catch (const Exception& e) {
      return e.message();
    }
    return QString();
  }
  void picture(TControl* c, const char* name) {
    const QString dir = qEnvironmentVariable("VIVUR_SCREENSHOT_DIR", testkit::tempDir());
    QDir().mkpath(dir);
    const QString path = dir + QLatin1Char('/') + QString::fromLatin1(name);
    SaveScreenshot(c, path);
    EXPECT_GT(QFileInfo(path).size(), 0) << name;
  }
  // Puts an expected text through the same letter folding as the text read from the PDF; without
  // it the same Persian word could differ in its letter forms and not be found.
  static QString bare(const char* s) { return cupsqueue::BareText(cupsqueue::PersianLetters(rltu(s))); }
  // The frame's print to PDF on its kind's shipped set, as pdftotext reads
  // it (letters in one form, no marks); null without a file.
  static QString printed(TReportCDSFrame* f, const char* file) {
    // The template has to be prepared from the frame before it is printed. The check on MDNum
    // comes first because a shipped column set has a negative number, and the captions expected by
    // the tests belong to that set.
    TPrnTemplate* t = f->CreatePrnTemplate();
    EXPECT_LT(t->MDNum, 0) << "the kind's shipped set";
    f->PreparePrnTemplate(t);
    return ReconPrintedText(t, file);
  }
  std::vector<TReportCDSFrame*> frames;
  int usd = 0, acc11 = 0, acc111 = 0, acc12 = 0;
};

// The list's conditions: the defaults list every statement in the main
// currency; clearing kinds 1 and 3 are mask 5; account 11 takes 111 too;
// the dates, the saving kinds and a currency narrow it.
TEST_P(ReconList, TheListShowsTheStatementsOfItsConditions) {
  // A mask has one bit for each kind, counted from 0. Mask 5 is 1 + 4: statement a has kind 0 and
  // 1 & 5 is 1, b has kind 2 and 4 & 5 is 4, while c has kind 1 and 2 & 5 is 0, so c drops out.
  // The expected order a, c, b follows the account numbers 11, 12, 111, not the dates or the code
  // texts.
  struct Case {
    const char* Name;
    std::function<void(TReconListParams&)> Set;
    QStringList Listed;
    const char* Condition;  // in the where text; null: none asked
  } cases[] = {
      {"the defaults", [](TReconListParams&) {}, {"a", "c", "b"}, "(rc_CurrUnit is null)"},
      {"clearing kinds 1 and 3",
       [](TReconListParams& p) { p.BitNumsMask = 5; },
       {"a", "b"},
       "Power(2, rc_BitNum) & 5 <> 0"},
      {"account 11", [](TReconListParams& p) { p.AccCode = QStringLiteral("11"); }, {"a", "b"}, nullptr},
      {"a hostile prefix", [](TReconListParams& p) { p.AccCode = QStringLiteral("1'%"); }, {}, nullptr},
      {"from day 8 to day 15",
       [](TReconListParams& p) {
         // Both ends belong to the range: c on day 15 is still listed, b on day 10 lies inside,
         // and a on day 5 falls before the start.
         p.Range.StDate = farv(8);
         p.Range.EndDate = farv(15);
       },
       {"c", "b"},
       nullptr},
      {"saving kind 2 alone", [](TReconListParams& p) { p.BalRemsMask = 4; }, {"c"}, "Power(2, rc_BalRem) & 4 <> 0"},
      {"dollars", [this](TReconListParams& p) { p.CurrUnits = {usd}; }, {"d"}, nullptr},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.Name);
    auto* f = keep(Create<TReconListCDSFrame>());
    // The conditions are set before PrepareReport, because the rows it reads are chosen by them.
    k.Set(f->ListParams());
    ASSERT_TRUE(f->PrepareReport(false));
    if (k.Condition)
      EXPECT_TRUE(f->ListParams().WhereText().contains(QString::fromLatin1(k.Condition)))
          << f->ListParams().WhereText().toStdString();
    // With the defaults no mask condition may appear in the where text, neither for the clearing
    // kinds nor for the saving kinds.
    if (std::string(k.Name) == "the defaults") {
      EXPECT_FALSE(f->ListParams().WhereText().contains(QStringLiteral("Power")));
    }
    QStringList want;
    for (const QString& s : k.Listed)
      want << s;
    EXPECT_EQ(column(f->DynCDS.get(), "rc_Desc"), want);
  }
}

// The dialog's checks in their order, each with its message; the account
// code resolved; Cancel keeps the list from opening.
TEST_P(ReconList, TheDialogChecksInItsOrder) {
  auto* f = keep(Create<TReconListCDSFrame>());
  auto* dlg = Create<TReconListDlg>(nullptr);
  // Frees the dialog on every way out of the test, a failed ASSERT included. The frame it was
  // filled from lives longer, as it is freed in TearDown.
  struct Free {
    TReconListDlg* d;
    ~Free() { d->Free(); }
  } free{dlg};
  dlg->ParamsToControls(f);
  TReconListContentFrame* c = dlg->ContentFrame;
  // Two entries: the main currency first, checked by default, then the currency added in SetUp.
  // Checking entry 1 below must therefore give the key of that currency.
  ASSERT_EQ(c->clb_CurrState->Items()->Count(), 2);
  EXPECT_TRUE(c->clb_CurrState->Checked(0));
  EXPECT_FALSE(c->clb_CurrState->Checked(1));
  EXPECT_EQ(said([&] { dlg->CheckParams(); }), QString());
  // Two conditions are broken at the same time, the dates reversed and no saving kind chosen. That
  // the date message comes first proves the order of these two checks.
  c->edt_StDate->SetDate(farv(10));
  c->edt_EndDate->SetDate(farv(5));
  for (int i = 0; i < 3; ++i)
    c->clb_BalRems->SetChecked(i, false);
  EXPECT_EQ(said([&] { dlg->CheckParams(); }), rltu(SReconListDateOrder));
  // Date 0 leaves the end open, so day 10 as a start is no longer refused and the next check, that
  // of the saving kinds, gets its turn.
  c->edt_EndDate->SetDate(0);
  EXPECT_EQ(said([&] { dlg->CheckParams(); }), rltu(SReconListNoBalRem));
  c->clb_BalRems->SetChecked(1, true);
  for (int i = 0; i < 8; ++i)
    c->clb_BitNums->SetChecked(i, false);
  EXPECT_EQ(said([&] { dlg->CheckParams(); }), rltu(SReconListNoBitNum));
  // Entries 0 and 2 become mask 1 + 4 = 5 below, and the single saving kind at entry 1 becomes
  // mask 2.
  c->clb_BitNums->SetChecked(0, true);
  c->clb_BitNums->SetChecked(2, true);
  c->clb_CurrState->SetChecked(0, false);
  EXPECT_EQ(said([&] { dlg->CheckParams(); }), rltu(SReconListNoCurr));
  c->clb_CurrState->SetChecked(1, true);
  c->edt_AccCode->SetText(QStringLiteral("11"));
  EXPECT_EQ(said([&] { dlg->CheckParams(); }), QString());
  // The controls are copied to the frame's parameters after CheckParams has let them pass; the
  // expectations below read the parameters, not the controls.
  dlg->ControlsToParams(f);
  const TReconListParams& p = f->ListParams();
  EXPECT_EQ(p.BitNumsMask, 5);
  EXPECT_EQ(p.BalRemsMask, 2);
  EXPECT_EQ(p.CurrUnits, std::vector<int>{usd});
  EXPECT_EQ(p.AccCode, QStringLiteral("11"));
  EXPECT_EQ(int(p.Range.StDate), int(farv(10)));
  picture(dlg, "recon-list-dialog.png");
}

// The summary: without dates every line is in range 1; a start date puts
// the earlier lines in range 2; kind 2 turns the statement lines' part of
// the expected balance.
TEST_P(ReconList, TheSummarySplitsTheLinesByItsRange) {
  struct Case {
    const char* Name;
    int BalRem, StDay;
    qint64 TransDeb1, TransCre1, TransDeb2, ExtDeb1, ExtCre2, DebCalced, CreCalced;
  } cases[] = {
      // Lines: voucher +100 on day 5, -40 on day 20; statement -30 on
      // day 10, +100 on day 25; the statement's balance 500.
      {"no dates", 1, 0, 100, 40, 0, 100, 0, 500 - 60 + 70, -500 + 60 - 70},
      {"from day 15", 1, 15, 0, 40, 100, 100, 30, 500 - 60 + 70, -500 + 60 - 70},
      {"kind 2", 2, 0, 100, 40, 0, 100, 0, 500 - 60 - 70, -500 + 60 + 70},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.Name);
    // Each case stores a statement of its own, and the report is opened by its key, so the lines
    // of earlier cases do not enter the sums.
    const int key = recon("s", acc11, 0, k.BalRem, 28, 0, 500);
    reconLine(key, false, 5, 100);
    reconLine(key, false, 20, -40);
    reconLine(key, true, 10, -30);
    reconLine(key, true, 25, 100);
    auto* f = keep(Create<TReconBrfCDSFrame>(key));
    f->BrfParams().Range.StDate = k.StDay ? farv(k.StDay) : TDateTime(0);
    ASSERT_TRUE(f->PrepareReport(false));
    TDataSet* ds = f->DynCDS.get();
    ASSERT_EQ(ds->RecordCount(), 1);
    // These three are totals over both ranges, so they are the same in the three cases; the fields
    // ending in 1 and 2 below show how the totals are split.
    EXPECT_EQ(units(ds, "rc_TransDeb"), 100);
    EXPECT_EQ(units(ds, "rc_TransCre"), 40);
    EXPECT_EQ(units(ds, "rc_ExtTransDebRem"), 70);
    EXPECT_EQ(units(ds, "rc_TransDeb1"), k.TransDeb1);
    EXPECT_EQ(units(ds, "rc_TransCre1"), k.TransCre1);
    EXPECT_EQ(units(ds, "rc_TransDeb2"), k.TransDeb2);
    EXPECT_EQ(units(ds, "rc_ExtTransDeb1"), k.ExtDeb1);
    EXPECT_EQ(units(ds, "rc_ExtTransCre2"), k.ExtCre2);
    EXPECT_EQ(units(ds, "rc_ExtTransDebRemCalced"), k.DebCalced);
    EXPECT_EQ(units(ds, "rc_ExtTransCreRemCalced"), k.CreCalced);
    // The computed columns must not leave the row marked as changed, or the report would have
    // something to save although the user edited nothing.
    EXPECT_EQ(f->DynCDS->ChangeCount(), 0) << "nothing to store";
    if (k.StDay == 15) {
      QVariant caption;
      f->BrfParams().GetVirtualValue(2, caption);
      EXPECT_EQ(caption.toString(), rltu("انتها"));
      picture(f, "recon-summary.png");
    }
  }
}

// The lines report: statement lines with a credit only, each credit shown
// positive; every line by its range.
TEST_P(ReconList, TheLinesReportShowsTheChosenLines) {
  const int key = recon("s", acc11, 0, 1, 28, 0, 500);
  reconLine(key, false, 5, 100);
  reconLine(key, false, 20, -40);
  reconLine(key, true, 10, -30);
  reconLine(key, true, 25, 100);
  // Debit and credit are shown without a sign, while the range amounts keep it: -40 gives
  // 0/40/-40/. The amount stands under one range and the other stays empty, not 0, so with a start
  // on day 15 the voucher line of day 5 reads 100/0//100.
  struct Case {
    const char* Name;
    int Appearance, MoneyKind, StDay;
    QStringList Rows;  // "debit/credit/range-1 amount/range-2 amount"
  } cases[] = {
      {"everything", 0, 0, 0, {"100/0/100/", "0/40/-40/", "0/30/-30/", "100/0/100/"}},
      {"statement credits", 2, 2, 0, {"0/30/-30/"}},
      {"voucher lines from day 15", 1, 0, 15, {"100/0//100", "0/40/-40/"}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.Name);
    auto* f = keep(Create<TReconTransListCDSFrame>(key));
    f->ListParams().Appearance = k.Appearance;
    f->ListParams().MoneyKind = k.MoneyKind;
    f->ListParams().Range.StDate = k.StDay ? farv(k.StDay) : TDateTime(0);
    ASSERT_TRUE(f->PrepareReport(false));
    TDataSet* lines = f->GetDetCDS();
    ASSERT_NE(lines, nullptr);
    QStringList rows;
    for (lines->First(); !lines->Eof(); lines->Next()) {
      // A null amount gives an empty text, which keeps it apart from a real 0 in the row's
      // pattern. A column missing from the form reads as empty too.
      auto amount = [&](const char* n) {
        TField* fl = lines->FindField(QString::fromLatin1(n));
        return !fl || fl->IsNull() ? QString() : QString::number(fl->AsCurrency().raw() / 10000);
      };
      rows << QStringLiteral("%1/%2/%3/%4")
                  .arg(amount("rtr_Deb"), amount("rtr_Cre"), amount("rtr_Amount1"), amount("rtr_Amount2"));
    }
    EXPECT_EQ(rows, k.Rows);
    if (k.Appearance == 2)
      picture(f, "recon-lines.png");
  }
}

// The main window's questions: each frame answers the current row's
// account, and 0 for the detail of a statement without one.
TEST_P(ReconList, TheFramesAnswerTheRowsAccountAndDetail) {
  const int key = recon("s", acc111, 0, 1, 28, 0);
  auto* list = keep(Create<TReconListCDSFrame>());
  ASSERT_TRUE(list->PrepareReport(false));
  // The list holds other statements as well, so its cursor must be put on the new one before it is
  // asked. The other two frames are opened by key and need no such step.
  ASSERT_TRUE(list->DynCDS->Locate(QStringLiteral("rc_Key"), key));
  auto* brief = keep(Create<TReconBrfCDSFrame>(key));
  ASSERT_TRUE(brief->PrepareReport(false));
  auto* lines = keep(Create<TReconTransListCDSFrame>(key));
  ASSERT_TRUE(lines->PrepareReport(false));
  for (TReportCDSFrame* f : std::initializer_list<TReportCDSFrame*>{list, brief, lines}) {
    SCOPED_TRACE(f->ClassInfo()->Name.toStdString());
    TMessage acc{0x8067}, det{0x8068};
    // The message is handed straight to the frame's window procedure, and the answer is read from
    // Result after the call returns.
    f->WndProc(acc);
    f->WndProc(det);
    EXPECT_EQ(acc.Result, acc111);
    EXPECT_EQ(det.Result, 0);
  }
}

// Marked statements go after one question with their lines; without the
// deleting facility nothing goes.
TEST_P(ReconList, MarkedStatementsAreDeletedWithOneQuestion) {
  // The smallest key is that of statement a, the first one stored in SetUp. It gets a line so that
  // the deletion of lines can be seen at the end.
  const int a = count(QStringLiteral("select min(rc_Key) from _Recons"));
  reconLine(a, true, 3, 10);
  auto* f = keep(Create<TReconListCDSFrame>());
  ASSERT_TRUE(f->PrepareReport(false));
  TZfdDBGrid* g = f->GetMstGrid();
  ASSERT_NE(g, nullptr);
  TDataSet* ds = f->DynCDS.get();
  ds->First();
  // The list runs a, c, b, so the first two rows marked here are a and c. That leaves b in the
  // list, and b and d in the table.
  g->SelectedRows()->SetCurrentRowSelected(true);
  ds->Next();
  g->SelectedRows()->SetCurrentRowSelected(true);
  f->UpdateDeleteHint();
  EXPECT_EQ(f->btn_Delete->Hint(), rltu("حذف 2 صورت مغايرت علامتگذاري شده (Ctrl+Del)"));
  withoutFacilities({ReconDeleteFacility});
  {
    ModalSteps steps;
    steps.Answer(mrOk);
    // A refusal may also arrive as an exception; said catches it, and the test goes on to count
    // the messages and the rows.
    said([&] { f->DeleteStatements(); });
    EXPECT_EQ(steps.Messages.size(), 1) << "the refusal, no question";
  }
  EXPECT_EQ(count(QStringLiteral("select count(*) from _Recons")), 4) << "without 289";
  // An empty list gives the facilities back; without this the deletion below would be refused like
  // the one before.
  withoutFacilities({});
  {
    ModalSteps steps;
    steps.Answer(mrYes);
    f->DeleteStatements();
    ASSERT_EQ(steps.Messages.size(), 1);
    // The resource text has carriage returns and a %d, while the recorded message has line feeds
    // and the number of marked rows. The expected text is brought to the same form before the two
    // are compared.
    EXPECT_EQ(steps.Messages[0], rltu(SReconListDeleteMarked)
                                     .replace(QLatin1Char('\r'), QLatin1Char('\n'))
                                     .replace(QStringLiteral("%d"), QStringLiteral("2")));
  }
  EXPECT_EQ(count(QStringLiteral("select count(*) from _Recons")), 2);
  EXPECT_EQ(count(QStringLiteral("select count(*) from _ReconTranses")), 0) << "the lines go with them";
  EXPECT_EQ(column(ds, "rc_Desc"), QStringList{QStringLiteral("b")});
}

// The description of the row under the cursor through its input box: the
// box shows the current text, OK stores the new one, an empty one empties
// it, Cancel keeps it.
TEST_P(ReconList, TheDescriptionIsEditedThroughItsInputBox) {
  auto* f = keep(Create<TReconListCDSFrame>());
  ASSERT_TRUE(f->PrepareReport(false));
  ASSERT_TRUE(f->DynCDS->Locate(QStringLiteral("rc_Desc"), QStringLiteral("b")));
  const int key = f->CurrentKey();
  // Reads the description from the database and not from the list, so a text that was changed on
  // screen but not stored fails the test.
  const auto stored = [&] {
    return conn->scalar(QStringLiteral("select rc_Desc from _Recons where rc_Key = ?"), {DbValue(key)});
  };
  // The cases run on the same row and build on each other: Cancel must leave the text stored by
  // the first case, and the last case empties that same text. Their order cannot be changed.
  struct Case {
    const char* Name;
    TModalResult Answer;
    const char* Typed;
    QVariant Stored;  // null: emptied
  } cases[] = {
      {"a new text", mrOk, "صورت مغايرت فروردين", QVariant(rltu("صورت مغايرت فروردين"))},
      {"Cancel", mrCancel, "ديگر", QVariant(rltu("صورت مغايرت فروردين"))},
      {"an empty text", mrOk, "", QVariant()},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.Name);
    QString shown;
    {
      ModalSteps steps;
      // The step is registered before the click, because the click does not return until the box
      // is closed. It runs while the box is open, and setting the modal result is what closes it.
      steps.Then([&](TCustomForm* box) {
        EXPECT_EQ(box->Caption(), rltu("اصلاح شرح صورت مغايرت"));
        auto* edit = dynamic_cast<TEdit*>(box->FindComponent(QStringLiteral("Edit")));
        ASSERT_NE(edit, nullptr);
        shown = edit->GetText();
        edit->SetText(rltu(k.Typed));
        box->SetModalResult(k.Answer);
      });
      f->btn_EditByDlg->Click();
    }
    const DbValue now = stored();
    // Both null and an empty text count as an emptied description.
    if (k.Stored.isNull())
      EXPECT_TRUE(now.isNull() || now.toString().isEmpty()) << now.toString().toStdString();
    else
      EXPECT_EQ(now.toString(), k.Stored.toString());
    if (std::string(k.Name) == "Cancel")
      EXPECT_EQ(shown, rltu("صورت مغايرت فروردين")) << "the box shows the current text";
  }
}

// Without the list's facility a client-written select reads no statement,
// and the list does not open.
TEST_P(ReconList, WithoutTheFacilityNoStatementIsRead) {
  withoutFacilities({ReconListFacility});
  // The data set comes from the application, not from this test, so it is closed and its
  // parameters are cleared before the new text, and it is closed again after the read.
  TOrvaCDS* ds = app->ReqCDS();
  ds->Close();
  ds->Params().Clear();
  ds->CommandText = QStringLiteral("rc_Key from _Recons");
  // The value stays -1 if Open throws. The check below accepts a refusal or a result of no rows; a
  // single row read without a refusal fails it.
  int rows = -1;
  const QString refusal = said([&] {
    ds->Open();
    rows = ds->RecordCount();
  });
  ds->Close();
  EXPECT_TRUE(rows == 0 || !refusal.isEmpty()) << rows;
  {
    ModalSteps steps;
    steps.Answer(mrOk);
    said([] { ShowReconList(); });
    EXPECT_EQ(steps.Messages.size(), 1) << "the refusal before any dialog";
  }
}

// The three prints to PDF, each on its kind's shipped column set: the
// Persian captions and the grouped amounts pdftotext reads.
TEST_P(ReconList, TheThreePrintsShowTheirCaptionsAndAmounts) {
  // The balance and the two lines have different amounts, so each number found in the PDF points
  // to one source. The credit is stored as -34567 and is looked for as 34,567, without its sign.
  const int key = recon("s", acc11, 0, 1, 28, 0, 12345);
  reconLine(key, false, 5, 23456);
  reconLine(key, true, 10, -34567);
  auto* list = keep(Create<TReconListCDSFrame>());
  ASSERT_TRUE(list->PrepareReport(false));
  auto* brief = keep(Create<TReconBrfCDSFrame>(key));
  ASSERT_TRUE(brief->PrepareReport(false));
  auto* lines = keep(Create<TReconTransListCDSFrame>(key));
  ASSERT_TRUE(lines->PrepareReport(false));
  {
    TZpdPrintDlg* dlg = list->CreatePrnDlg();
    EXPECT_FALSE(dlg->ts_PrintSetup->TabVisible());
    dlg->Free();
  }
  struct Case {
    TReportCDSFrame* Frame;
    const char* File;
    std::vector<const char*> Texts;
  } cases[] = {
      {list, "recon-list.pdf", {"صورت مغايرتهاي ذخيره شده", "كد حساب", "مانده رخدادها", "12,345"}},
      {brief, "recon-summary.pdf", {"خلاصه يك صورت مغايرت", "مانده محاسبه شده", "12,345", "23,456", "34,567"}},
      {lines, "recon-lines.pdf", {"ريز رخدادها و سطرهاي يك صورت مغايرت", "بدهكار", "بستانكار", "23,456", "34,567"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.File);
    const QString text = printed(c.Frame, c.File);
    ASSERT_FALSE(text.isEmpty()) << "no PDF";
    for (const char* s : c.Texts)
      EXPECT_TRUE(text.contains(bare(s))) << s << "\n" << text.toStdString();
  }
}

// The lines print's header tells the dialog's choice of lines and sides:
// the template answers its own variables; only the chosen lines print.
TEST_P(ReconList, TheLinesPrintShowsTheChosenLinesInItsHeader) {
  // One voucher debit, one statement credit and one statement debit. The choice made below must
  // keep the second alone, so each of the other two amounts tests one half of the choice: the kind
  // of line or the side.
  const int key = recon("s", acc11, 0, 1, 28, 0, 12345);
  reconLine(key, false, 5, 23456);
  reconLine(key, true, 10, -34567);
  reconLine(key, true, 12, 45678);
  auto* lines = keep(Create<TReconTransListCDSFrame>(key));
  auto* dlg = Create<TReconRangeDlg>(nullptr, true);
  dlg->ParamsToControls(lines);
  // Entry 2 in both boxes stands for the statement lines and for the credit side. The choice
  // reaches the report through ControlsToParams, so the dialog can be freed before the report is
  // prepared.
  dlg->cb_AppCtrl->SetItemIndex(2);
  dlg->cb_MoneyKindCtrl->SetItemIndex(2);
  dlg->ControlsToParams(lines);
  dlg->Free();
  ASSERT_TRUE(lines->PrepareReport(false));
  const QString text = printed(lines, "recon-lines-header.pdf");
  ASSERT_FALSE(text.isEmpty()) << "no PDF";
  EXPECT_TRUE(text.contains(bare("سطرهاي صورتحسابها - بستانكار"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("34,567"))) << text.toStdString();
  for (const char* other : {"23,456", "45,678"})
    EXPECT_FALSE(text.contains(QLatin1String(other))) << other;
}

// A form of the list without the description: editing it says so and asks
// nothing.
TEST_P(ReconList, TheDescriptionNeedsItsColumnOnTheForm) {
  // The shipped list's form less its description column, as a user's own.
  const auto part = [&](const char* column) {
    // Takes the column from the form with the lowest number of this kind, so the two parts read
    // below come from the same form.
    return conn
        ->scalar(QStringLiteral("select %1 from _FormDef where fd_Kind = ? order by fd_Num")
                     .arg(QString::fromLatin1(column)),
                 {DbValue(ReconListKind)})
        .toString();
  };
  QString det = part("fd_DetDfm");
  const QString descColumn =
      QStringLiteral("      item\n        Width = 180\n        _FieldName = 'rc_Desc'\n      end\n");
  // The removal works on exact text, spaces and line ends included. If the shipped form were laid
  // out differently, remove would change nothing, so the test stops here and prints the beginning
  // of the form.
  ASSERT_TRUE(det.contains(descColumn)) << det.left(400).toStdString();
  det.remove(descColumn);
  conn->execute(QStringLiteral("insert into _FormDef (fd_Order, fd_Name, fd_Kind, fd_FormDfm, fd_DetDfm) "
                               "values (99, ?, ?, ?, ?)"),
                {DbValue(rltu("بي شرح")), DbValue(ReconListKind), DbValue(part("fd_FormDfm")), DbValue(det)});
  auto* f = keep(Create<TReconListCDSFrame>());
  // The form just inserted has the greatest number, and ZfdNum makes the list open with it instead
  // of the shipped one.
  f->ListParams().ZfdNum = count(QStringLiteral("select max(fd_Num) from _FormDef"));
  ASSERT_TRUE(f->PrepareReport(false));
  // The list must have a row, and the field must be missing from it; otherwise the refusal below
  // could have another cause than the missing column.
  ASSERT_FALSE(f->DynCDS->IsEmpty());
  ASSERT_EQ(f->DynCDS->FindField(QStringLiteral("rc_Desc")), nullptr) << "the form still reads the description";
  // No answer is prepared, so a message or a box that opens during the call is recorded in steps
  // and fails the last check.
  ModalSteps steps;
  EXPECT_EQ(said([&] { f->EditDesc(); }), rltu(SReconListNoDesc));
  EXPECT_TRUE(steps.Messages.isEmpty() && steps.Unexpected.isEmpty()) << "no box opened";
}

// A TEST_P body runs only for the parameters that an instantiation supplies, so the tests above
// depend on this line to be run.
VIVUR_ACC_ROADS(ReconList);

}  // namespace
