// The additional process runners on both backends, in process and over
// vivur-server, on worksheets made on TWRepCDSFrame: a preview changes
// only the shown rows and leaves the worksheet refusing edits until it is
// read again; a real run stores each row; a program failing on the third
// of five marked rows asks and leaves that row as stored; marked rows run
// in dataset order and stay marked; the last process is offered next time;
// without the right to change the rows the server refuses each row and
// nothing changes; an event worksheet runs each event in the month of its
// date; a process that is gone or not compiled is refused before any row.
#include "payroll/worksheets/ui/tests/WWsTestKit.h"

#include "core/ui/CommonDD_DM.h"
#include "payroll/programs/PayrollProgramsServer.h"
#include "payroll/programs/WPrgStore.h"
#include "payroll/programs/ui/WOtherPrgDlg.h"
#include "payroll/programs/ui/WPrgsDD_DM.h"
#include "payroll/screens/ui/WDataPatDD_DM.h"
#include "payroll/worksheets/ui/WProcessRunners.h"
#include "payroll/worksheets/ui/WRecEditors.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/StdCtrls.h"
#include "server/DefinitionProviders.h"
#include "ui/framework/tests/ModalSteps.h"

namespace {

constexpr int kWprProcessKind = 2;

class WProcessRunnersTest : public WWsTest {
 protected:
  static void SetUpTestSuite() {
    RegisterWPrgsDDModules();
    CreateDDModules(nullptr);
  }
  void SetUp() override {
    RegisterPayrollProgramsServer();
    WWsTest::SetUp();
  }
  // An event field of the kind: a whole number.
  void prepareMore() override {
    conn->execute(
        "insert into _WTransDef (trd_Order, trd_Num, trd_Name, trd_DataType, trd_TransKindKey) "
        "select 1, 1, 'days', 5, trk_Key from _WTransKinds");
    WDataTables::TWValueField f;
    f.Owner = WDataTables::TWFieldOwner::Trans;
    f.Num = 1;
    f.DataType = wdtInteger;
    f.TransKindKey = transKind;
    WDataTables::AddFieldColumns(*conn, f);
  }
  void TearDown() override {
    TWProcessRunner::LastProcessKey() = 0;
    WWsTest::TearDown();
  }
  // A process compiled and stored under the code; its key.
  int process(int code, const char* source, bool compiled = true) {
    const TWPrgCompiled c = WPrgStore::Compile(*conn, kWprProcessKind, 0, QString::fromLatin1(source), nullptr);
    EXPECT_TRUE(c.Ok) << c.Error.toStdString();
    conn->execute("insert into _WProcessDef (pd_Code, pd_Name, pd_PrgSymbols, pd_PrgZex) values (?, ?, ?, ?)",
                  {DbValue(code), DbValue(QStringLiteral("p%1").arg(code)), DbValue(c.Symbols),
                   compiled ? DbValue::fromBlob(c.Code) : DbValue()});
    return number(QStringLiteral("select max(pd_Key) from _WProcessDef"));
  }
  // The chooser answered with the process and the preview choice; the
  // process it stood on first is noted.
  void choose(ModalSteps& steps, int key, bool preview, int* offered = nullptr) {
    steps.Then([=](TCustomForm* f) {
      auto* dlg = dynamic_cast<TWProcessDefSelDlg*>(f);
      ASSERT_NE(dlg, nullptr);
      if (offered)
        *offered = dlg->SelectedKey();
      dlg->FillProcesses(key);
      dlg->chk_Preview->SetChecked(preview);
      f->SetModalResult(mrOk);
    });
  }
  static QString confirmText(const QString& name, int rows, bool preview) {
    return FormatV(wws(SWProcessConfirm), name, rows, wws(preview ? SWProcessPreviewNote : SWProcessRealNote));
  }
};

}  // namespace

TEST_P(WProcessRunnersTest, APreviewChangesOnlyTheShownRowsUntilTheWorksheetIsReadAgain) {
  const int key = process(4, "FI1 = FI1 * 2 ;");
  TWWsTestFrame* f = worksheet();
  mark(f, {2, 1});
  {
    ModalSteps steps;
    choose(steps, key, true);
    steps.Answer(mrYes);
    TWFixProcessRunner::RunProcess(wws("مشخصات پايه پرسنلي"), f, false);
    EXPECT_EQ(steps.Messages, QStringList{confirmText(QStringLiteral("(4)  p4"), 2, true)});
  }
  EXPECT_EQ(column(*f->DynCDS, "fi_FI1"), (QStringList{"2", "4", "-", "4", "5"}));
  EXPECT_EQ(stored("fi_FI1"), (QStringList{"10000", "20000", "-", "40000", "50000"}));
  EXPECT_EQ(f->DynCDS->ChangeCount(), 0);
  EXPECT_TRUE(f->PreviewMode);
  EXPECT_FALSE(f->InAfterOpen);
  EXPECT_EQ(marked(f), (QStringList{"1", "2"}));
  // Every edit or delete is refused until F5.
  for (auto change : {+[](TDataSet& ds) { ds.Edit(); }, +[](TDataSet& ds) { ds.Delete(); }}) {
    try {
      change(*f->DynCDS);
      ADD_FAILURE() << "not refused";
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message, wws(SWPreviewNoChange));
    }
  }
  f->RefreshData(true);
  EXPECT_FALSE(f->PreviewMode);
  EXPECT_EQ(column(*f->DynCDS, "fi_FI1"), (QStringList{"1", "2", "-", "4", "5"}));
  f->DynCDS->Edit();
  f->DynCDS->Cancel();
}

// Five marked rows, the program failing on a person without a rate (a
// return without a call): the third person fails; Yes goes on; the others
// are stored, the third stays as stored.
TEST_P(WProcessRunnersTest, ARealRunStoresEachRowAndAFailingRowStaysAsStored) {
  const int key = process(7, "IF FI1 = 0 THEN 10\nFI1 = FI1 * 2 ;\nEXIT\n10 RETURN");
  conn->execute("update _WFixInf set fi_FI2 = 'bb' where fi_Num = 2");
  TWWsTestFrame* f = worksheet();
  mark(f, {5, 3, 1, 4, 2});
  {
    ModalSteps steps;
    choose(steps, key, false);
    steps.Answer(mrYes).Answer(mrYes);
    TWFixProcessRunner::RunProcess(wws("مشخصات پايه پرسنلي"), f, false);
    ASSERT_EQ(steps.Messages.size(), 2);
    EXPECT_EQ(steps.Messages[0], confirmText(QStringLiteral("(7)  p7"), 5, false));
    const QString rowText = FormatV(wws(SWFixRowText), 3, QStringLiteral("s3"), QStringLiteral("n"));
    const QStringList parts = wws(SWProcessRowFailedAsk).split(QStringLiteral("%s"));
    EXPECT_TRUE(steps.Messages[1].startsWith(parts[0] + rowText + parts[1])) << steps.Messages[1].toStdString();
  }
  EXPECT_EQ(stored("fi_FI1"), (QStringList{"20000", "40000", "-", "80000", "100000"}));
  EXPECT_EQ(column(*f->DynCDS, "fi_FI1"), (QStringList{"2", "4", "-", "8", "10"}));
  EXPECT_EQ(f->DynCDS->ChangeCount(), 0);
  EXPECT_FALSE(f->PreviewMode);
  EXPECT_EQ(marked(f), (QStringList{"1", "2", "3", "4", "5"}));

  // The process is offered first next time; No at the question stops.
  int offered = 0;
  f->dbg_List->SelectedRows()->Clear();
  f->DynCDS->SetRecNo(3);
  ModalSteps again;
  choose(again, key, false, &offered);
  again.Answer(mrYes).Answer(mrNo);
  EXPECT_THROW(TWFixProcessRunner::RunProcess(wws("مشخصات پايه پرسنلي"), f, false), EAbort);
  EXPECT_EQ(offered, key);
  EXPECT_EQ(again.Messages.value(0), confirmText(QStringLiteral("(7)  p7"), 1, false));
  EXPECT_EQ(stored("fi_FI1"), (QStringList{"20000", "40000", "-", "80000", "100000"}));
}

TEST_P(WProcessRunnersTest, WithoutTheRightToChangeRowsTheServerRefusesEachAndNothingChanges) {
  const int key = process(2, "FI1 = FI1 + 1 ;");
  withoutFacilities({911});
  TWWsTestFrame* f = worksheet();
  {
    // The current row only, as none is marked: the program runs, the
    // server refuses, the row is cancelled after the question.
    ModalSteps steps;
    choose(steps, key, false);
    steps.Answer(mrYes).Answer(mrYes);
    TWFixProcessRunner::RunProcess(wws("مشخصات پايه پرسنلي"), f, false);
    ASSERT_EQ(steps.Messages.size(), 2);
    EXPECT_TRUE(steps.Messages[1].contains(wws(SAccessLevelError))) << steps.Messages[1].toStdString();
  }
  EXPECT_EQ(stored("fi_FI1"), (QStringList{"10000", "20000", "-", "40000", "50000"}));
  EXPECT_EQ(column(*f->DynCDS, "fi_FI1"), (QStringList{"1", "2", "-", "4", "5"}));
  EXPECT_EQ(f->DynCDS->ChangeCount(), 0);
  // All rows, refused with No at the first: the run stops.
  ModalSteps all;
  choose(all, key, false);
  all.Answer(mrYes).Answer(mrNo);
  EXPECT_THROW(TWFixProcessRunner::RunProcess(wws("مشخصات پايه پرسنلي"), f, true), EAbort);
  EXPECT_EQ(all.Messages.value(0), confirmText(QStringLiteral("(2)  p2"), 5, false));
  EXPECT_EQ(stored("fi_FI1"), (QStringList{"10000", "20000", "-", "40000", "50000"}));
}

TEST_P(WProcessRunnersTest, AGoneOrUncompiledProcessIsRefusedBeforeAnyRow) {
  const int uncompiled = process(3, "FI1 = 0 ;", false);
  const int gone = process(5, "FI1 = 0 ;");
  TWWsTestFrame* f = worksheet();
  struct Case {
    int key;
    QString message;
  };
  for (const Case& c :
       {Case{uncompiled, FormatV(wws(SWProcessNotCompiled), FormatV(wws(SWProcessTitle), 3, QStringLiteral("p3")))},
        Case{gone, wws(SWProcessNotFound)}}) {
    ModalSteps steps;
    steps.Then([&](TCustomForm* d) {
      static_cast<TWProcessDefSelDlg*>(d)->FillProcesses(c.key);
      // Deleted by another user while the chooser was open.
      if (c.key == gone)
        conn->execute("delete from _WProcessDef where pd_Key = ?", {DbValue(gone)});
      d->SetModalResult(mrOk);
    });
    steps.Answer(mrYes);
    try {
      TWFixProcessRunner::RunProcess(wws("مشخصات پايه پرسنلي"), f, false);
      ADD_FAILURE() << "not refused";
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message, c.message);
    }
  }
  EXPECT_EQ(stored("fi_FI1"), (QStringList{"10000", "20000", "-", "40000", "50000"}));
  EXPECT_FALSE(f->PreviewMode);
}

// Each event runs in the payroll month of its date: month 7 has 30 days,
// an event before the payroll's first month runs in month 1 (31 days),
// month 12 has 29.
TEST_P(WProcessRunnersTest, AnEventWorksheetRunsEachEventInTheMonthOfItsDate) {
  const int key = process(9, "MDAYS ( A1 ) ;\nTR1 = A1 ;");
  const QVector<double> dates{double(app->GetWageMonthStart(7)) + 3, double(app->GetWageMonthStart(1)) - 40,
                              double(app->GetWageMonthStart(12)) + 1};
  for (int i = 0; i < dates.size(); ++i)
    conn->execute(QStringLiteral("insert into _WTransInf%1 (wtr_FixKey, wtr_Num, wtr_EffDate, wtr_DateTime) "
                                 "select fi_Key, ?, ?, ? from _WFixInf where fi_Num = 1")
                      .arg(transKind),
                  {DbValue(i + 1), DbValue::fromDateTime(dates[i]), DbValue::fromDateTime(dates[i])});
  TWWsTestFrame* f = open(
      true, [this] { return WDataPatDD().MakeTransListDDMngr(transKind); }, {"wtr_Num", "wtr_EffDate", "wtr_TR1"},
      "wtr_Num");
  ModalSteps steps;
  choose(steps, key, true);
  steps.Answer(mrYes);
  TWTransProcessRunner::RunProcess(QStringLiteral("leave"), f, true);
  EXPECT_EQ(steps.Messages, QStringList{confirmText(QStringLiteral("(9)  p9"), 3, true)});
  EXPECT_EQ(column(*f->DynCDS, "wtr_TR1"), (QStringList{"30", "31", "29"}));
  // A preview: nothing reached the table.
  EXPECT_EQ(number(QStringLiteral("select count(*) from _WTransInf%1 where wtr_TR1 is not null").arg(transKind)), 0);
}

VIVUR_ACC_ROADS(WProcessRunnersTest);
