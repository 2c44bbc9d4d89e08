// The lists of other programs and additional processes, their choosers
// and dialogs, and a program's symbols window, on both backends, in
// process and over vivur-server: rows in code order, a new row's code,
// the order of the checks before a delete (and the server's own), the
// choosers' answers, the symbols of a compiled program, the prints read
// back with pdftotext, and pictures of the screens.
#include "admin/ShippedDefinitions.h"
#include "client/tests/AccAppServerFixture.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/CommonDD_DM.h"
#include "core/ui/DynamicCDS.h"
#include "designer/print/PrnDefServer.h"
#include "payroll/definitions/PayrollServer.h"
#include "payroll/language/WSymbols.h"
#include "payroll/programs/PayrollProgramsServer.h"
#include "payroll/programs/WPrgStore.h"
#include "payroll/programs/WPrgsShippedForms.h"
#include "payroll/programs/ui/WOtherPrgDlg.h"
#include "payroll/programs/ui/WOtherPrgsCDSFrame.h"
#include "payroll/programs/ui/WPrgsDD_DM.h"
#include "payroll/programs/ui/WSymbolsCDSFrame.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/data/Field.h"
#include "platform/db/DbConnection.h"
#include "platform/testkit/TestEnv.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DfmStream.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "report/ui/BandReport.h"
#include "report/ui/BandReportPrinterSettings.h"
#include "report/ui/ZpdMetaData.h"
#include "report/ui/tests/CupsQueue.h"
#include "ui/framework/ChildFrame.h"
#include "ui/framework/tests/ModalSteps.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

// Names and titles in the list definitions are plain char pointers holding UTF-8, so expected
// texts pass through here before they are compared with a QString.
QString wlFa(const char* s) { return QString::fromUtf8(s); }

// A printed text with the letters a font may draw in either form in one of
// them, without blanks.
QString wlPrinted(QString text) {
  // The order matters. NFKC first turns the shaped glyph forms a PDF may yield into base letters,
  // and only then can the two replacements match: U+FB8E becomes U+06A9, which becomes U+0643.
  // Replacing first would leave such a kaf as U+06A9. Both the printed text and the words looked
  // for must go through this function, since it also drops blanks.
  return text.normalized(QString::NormalizationForm_KC)
      .replace(QChar(0x06A9), QChar(0x0643))
      .replace(QChar(0x06CC), QChar(0x064A))
      .remove(QRegularExpression(QStringLiteral("\\s")));
}

// Each test stores rows directly by SQL, opens the real frames or dialogs on them, and scripts the
// modal windows with ModalSteps. Frames put in the frames list belong to the fixture; dialogs a
// test creates itself are freed by that test.
class WPrgListsTest : public AccAppServerTest {
 protected:
  // Runs once for the suite, not per test. The modules are registered before CreateDDModules is
  // called.
  static void SetUpTestSuite() {
    ServerSchema::registerFunctions();
    RegisterWPrgsDDModules();
    CreateDDModules(nullptr);
  }
  // The payroll servers are registered before the base SetUp; conn and app are used only after it.
  void SetUp() override {
    RegisterPayrollServer();
    RegisterPayrollProgramsServer();
    AccAppServerTest::SetUp();
    // A skip or a fatal failure in the base SetUp only returns from that function, so it has to be
    // looked at here before conn and app are used.
    if (IsSkipped() || HasFatalFailure())
      return;
    // Without a where clause this raises the level for every user. The version count goes up and
    // the user's data is refreshed afterwards, and the assert proves that app now sees full use.
    // WithoutFullUseOfPayrollTheListsOnlyRead repeats the same three steps with level 2, so keep
    // the two places alike.
    conn->execute(QStringLiteral("update _Users set u_SWCtrl4 = 3"));
    conn->execute(QStringLiteral("update _UsersVersion set uv_Value = uv_Value + 1"));
    app->RefreshUserInf();
    ASSERT_TRUE(app->IsSWFullUse(4));
  }
  void TearDown() override {
    // The frames go before the base TearDown, while the application and the connection they were
    // opened on are still there.
    for (TChildFrame* f : frames)
      f->Free();
    frames.clear();
    AccAppServerTest::TearDown();
  }
  int number(const QString& sql, const QVector<DbValue>& params = {}) { return conn->scalar(sql, params).toInt(); }
  // A row of the list's table as stored; its key.
  int row(const TWPrgListDef& def, int code, const char* name, int inserter = 0) {
    const QString table = def.PrgKind == 5 ? QStringLiteral("_WOtherPrgs") : QStringLiteral("_WProcessDef");
    conn->execute(QStringLiteral("insert into %1 (%2, %3, %4) values (?, ?, ?)")
                      .arg(table, QLatin1String(def.CodeColumn), QLatin1String(def.NameColumn),
                           QLatin1String(def.InserterColumn)),
                  {DbValue(code), DbValue(wlFa(name)), inserter > 0 ? DbValue(inserter) : DbValue()});
    // The key is found again through the code, so a test must not store the same code twice in one
    // table.
    return number(QStringLiteral("select %1 from %2 where %3 = ?")
                      .arg(QLatin1String(def.KeyColumn), table, QLatin1String(def.CodeColumn)),
                  {DbValue(code)});
  }
  // Gives a second user whose number can stand as the creator of a row, so that the row is not the
  // caller's own.
  int otherUser() {
    conn->execute(QStringLiteral("insert into _Users (u_sid, u_Name, u_IsGroup) values ('S-1-22-1-999999', ?, 0)"),
                  {DbValue(wlFa("كاربر ديگر"))});
    return number(QStringLiteral("select u_Num from _Users where u_sid = 'S-1-22-1-999999'"));
  }
  // The frame class is chosen by the address of the definition, not by its contents: a copy of
  // WOtherPrgsListDef would open the process list. The frame is opened at once and handed to the
  // frames list, so the caller must not free it.
  TWPrgListCDSFrame* list(const TWPrgListDef& def, bool chooser = false) {
    TWPrgListCDSFrame* f = &def == &WOtherPrgsListDef
                               ? static_cast<TWPrgListCDSFrame*>(Create<TWOtherPrgsCDSFrame>(chooser))
                               : Create<TWProcessDefCDSFrame>(chooser);
    frames.push_back(f);
    EXPECT_TRUE(f->PrepareReport(false));
    return f;
  }
  // Reads the rows in the order the dataset gives them and leaves the cursor past the last one. A
  // test that goes on to edit or delete has to call First or Locate again.
  static QStringList shown(TWPrgListCDSFrame* f, const char* field) {
    QStringList out;
    TDynamicCDS& ds = *f->DynCDS;
    for (ds.First(); !ds.Eof(); ds.Next())
      out << ds.FieldByName(QString::fromLatin1(field))->AsString();
    return out;
  }
  // The words of the template's print to PDF, blanks left out; empty when
  // nothing was printed.
  QString printed(TPrnTemplate* run, const QString& file) {
    SetPrnPageAnalyzer([](TCustomBandReport*) {});
    // The template's dataset reads through the same server connection as the frames, so the print
    // is tested on the road the test runs on.
    run->DynCDS->AppServer = static_cast<IAppServer*>(app->DCOMConn());
    run->DynCDS->Host = app;
    const QString pdf = testkit::tempDir() + QLatin1Char('/') + file;
    // The same file name comes back on every road. Without the removal, a PDF left by an earlier
    // run would pass for this one's output when nothing was printed.
    QFile::remove(pdf);
    run->Report->PrinterSettings()->PrintToFile = true;
    run->Report->PrinterSettings()->OutputFileName = pdf;
    run->Report->PreviewStandalone = true;
    RunPrnTemplate(run, PrnModePrint);
    if (run)
      run->Free();
    SetPrnPageAnalyzer({});
    return QFileInfo::exists(pdf) ? wlPrinted(cupsqueue::PdfPageTexts(pdf).join(QLatin1Char('\n'))) : QString();
  }
  // The widget's picture, kept in $VIVUR_SCREENSHOT_DIR when it is set.
  static void picture(QWidget* w, const QString& name) {
    w->resize(w->width() > 0 ? w->width() : 640, w->height() > 0 ? w->height() : 400);
    const QPixmap shot = w->grab();
    ASSERT_FALSE(shot.isNull());
    QString dir = qEnvironmentVariable("VIVUR_SCREENSHOT_DIR");
    if (dir.isEmpty() || !QDir().mkpath(dir))
      dir = testkit::tempDir();
    const QString path = dir + QLatin1Char('/') + name + QStringLiteral(".png");
    ASSERT_TRUE(shot.save(path)) << path.toStdString();
    EXPECT_GT(QFileInfo(path).size(), 1000);
  }
  // Owned here and freed in TearDown. A test that creates a frame without list() has to add it
  // itself.
  std::vector<TChildFrame*> frames;
};

// Pointers to the definitions themselves, because list() and the print test compare addresses.
const TWPrgListDef* const kWlLists[] = {&WOtherPrgsListDef, &WProcessDefListDef};

}  // namespace

TEST_P(WPrgListsTest, BothListsShowTheirRowsInCodeOrderAndANewRowTakesTheNextCode) {
  for (const TWPrgListDef* def : kWlLists) {
    SCOPED_TRACE(def->Title);
    const QString code = QString::fromLatin1(def->CodeColumn), name = QString::fromLatin1(def->NameColumn);
    // In an empty list the first row is 1.
    TWPrgListCDSFrame* empty = list(*def);
    EXPECT_EQ(empty->Caption(), wlFa(def->Title));
    EXPECT_TRUE(empty->btn_Insert->Enabled());
    EXPECT_FALSE(empty->btn_Select->Visible());
    // The table is still empty, so there is no highest code to count from.
    empty->DynCDS->Insert();
    EXPECT_EQ(empty->DynCDS->FieldByName(code)->AsInteger(), 1);
    // The code filled in on insert does not count as a change to the row; only what is entered
    // afterwards does.
    EXPECT_FALSE(empty->DynCDS->Modified());
    empty->DynCDS->FieldByName(name)->SetAsString(wlFa("نخست"));
    empty->DynCDS->Post();
    // Applied at once.
    EXPECT_EQ(empty->DynCDS->ChangeCount(), 0);
    // The server took the caller as its creator.
    EXPECT_EQ(number(QStringLiteral("select %1 from %2")
                         .arg(QLatin1String(def->InserterColumn),
                              def->PrgKind == 5 ? QStringLiteral("_WOtherPrgs") : QStringLiteral("_WProcessDef"))),
              app->GetUserNum());

    // Stored behind the back of the open list, and with the higher code first. The order 1, 7, 12
    // below can therefore come neither from the order of storing nor from the older frame, and a
    // second list is opened to read them.
    row(*def, 12, "دوازده");
    row(*def, 7, "هفت");
    TWPrgListCDSFrame* f = list(*def);
    EXPECT_EQ(shown(f, def->CodeColumn), (QStringList{"1", "7", "12"}));
    EXPECT_EQ(shown(f, def->NameColumn), (QStringList{wlFa("نخست"), wlFa("هفت"), wlFa("دوازده")}));
    // Standing on code 1 shows that the new code follows the highest in the list, 12 + 1 = 13, and
    // not the current row, which would give 2.
    f->DynCDS->First();
    f->DynCDS->Insert();
    EXPECT_EQ(f->DynCDS->FieldByName(code)->AsInteger(), 13);
    f->DynCDS->Cancel();
  }
}

TEST_P(WPrgListsTest, AnotherUsersRowNeedsItsFacilityBeforeTheQuestionIsAsked) {
  const int other = otherUser();
  for (const TWPrgListDef* def : kWlLists) {
    SCOPED_TRACE(def->Title);
    // Only the right to delete other users' rows is taken away. The row stored with the caller's
    // number stays deletable, which the second half of the test relies on.
    withoutFacilities({def->FacOthersDelete});
    const int mine = row(*def, 1, "مال من", app->GetUserNum());
    row(*def, 2, "مال ديگري", other);
    TWPrgListCDSFrame* f = list(*def);
    const QString key = QString::fromLatin1(def->KeyColumn);
    // Another's row: the refusal alone, no question.
    ASSERT_TRUE(f->DynCDS->Locate(QString::fromLatin1(def->CodeColumn), 2));
    {
      ModalSteps steps;
      // One answer is enough, as the refusal is the only message expected. Comparing its text with
      // DeleteConfirm tells the refusal apart from the question.
      steps.Answer(mrOk);
      EXPECT_THROW(f->DynCDS->Delete(), EAbort);
      ASSERT_EQ(steps.Messages.size(), 1);
      EXPECT_NE(steps.Messages[0], wlFa(def->DeleteConfirm));
    }
    // One's own: the question, answered No, then Yes.
    ASSERT_TRUE(f->DynCDS->Locate(key, mine));
    {
      ModalSteps steps;
      // The No aborts the first Delete and leaves the cursor on the row, so the second Delete
      // meets the same row without another Locate. The Yes removes it, and the change count of 0
      // below shows that the deletion was applied at once.
      steps.Answer(mrNo).Answer(mrYes);
      EXPECT_THROW(f->DynCDS->Delete(), EAbort);
      f->DynCDS->Delete();
      EXPECT_EQ(steps.Messages, (QStringList{wlFa(def->DeleteConfirm), wlFa(def->DeleteConfirm)}));
    }
    EXPECT_EQ(f->DynCDS->ChangeCount(), 0);
    EXPECT_EQ(shown(f, def->CodeColumn), (QStringList{"2"}));

    // A client that skips its own checks is refused by the server.
    ASSERT_TRUE(f->DynCDS->Locate(QString::fromLatin1(def->CodeColumn), 2));
    // Shares the data definition and provider with the list but has none of the frame's handling,
    // so no question and no facility check runs on the client. Whatever refuses the deletion is on
    // the server's side.
    auto* plain = new TDynamicCDS();
    plain->SetDataDef(def->DataDef());
    plain->ProviderName = QString::fromLatin1(TheDSPName);
    plain->AppServer = static_cast<IAppServer*>(app->DCOMConn());
    plain->Host = app;
    plain->OpenOrCreate();
    ASSERT_EQ(plain->RecordCount(), 1);
    plain->Delete();
    // ApplyUpdates returns the number of errors. A refused change stays in the dataset's change
    // log, which is why the later ApplyUpdates, once the facility is back, can send the very same
    // deletion without a new Delete.
    EXPECT_GT(plain->ApplyUpdates(0), 0);
    const QString count = QStringLiteral("select count(*) from %1")
                              .arg(def->PrgKind == 5 ? QStringLiteral("_WOtherPrgs") : QStringLiteral("_WProcessDef"));
    EXPECT_EQ(number(count), 1);
    // With the facility the same change goes through.
    withoutFacilities({});
    EXPECT_EQ(plain->ApplyUpdates(0), 0);
    EXPECT_EQ(number(count), 0);
    delete plain;
  }
}

TEST_P(WPrgListsTest, WithoutFullUseOfPayrollTheListsOnlyRead) {
  row(WOtherPrgsListDef, 3, "سه");
  // Lowered before the list is opened, as the checks below look at the state the frame takes on
  // when it opens.
  conn->execute(QStringLiteral("update _Users set u_SWCtrl4 = 2"));
  conn->execute(QStringLiteral("update _UsersVersion set uv_Value = uv_Value + 1"));
  app->RefreshUserInf();
  TWPrgListCDSFrame* f = list(WOtherPrgsListDef);
  EXPECT_TRUE(f->DynCDS->ReadOnly);
  EXPECT_FALSE(f->btn_Insert->Enabled());
  EXPECT_FALSE(f->btn_Delete->Enabled());
  EXPECT_FALSE(f->btn_GridEdit->Down());
  // The server refuses a new row from a client that skips its checks.
  {
    TDynamicCDS plain;
    plain.SetDataDef(WOtherPrgsListDef.DataDef());
    plain.ProviderName = QString::fromLatin1(TheDSPName);
    plain.AppServer = static_cast<IAppServer*>(app->DCOMConn());
    plain.Host = app;
    plain.OpenOrCreate();
    // Both the code and the name are filled in, and code 8 is free. The count of 1 afterwards is
    // the stored row with code 3 alone.
    plain.Append();
    plain.FieldByName(QStringLiteral("op_Code"))->SetAsInteger(8);
    plain.FieldByName(QStringLiteral("op_Name"))->SetAsString(wlFa("هشت"));
    plain.Post();
    EXPECT_GT(plain.ApplyUpdates(0), 0);
  }
  EXPECT_EQ(number(QStringLiteral("select count(*) from _WOtherPrgs")), 1);
  // The view facility opens the list at all.
  withoutFacilities({1015});
  ModalSteps steps;
  steps.Answer(mrOk);
  EXPECT_THROW(TWOtherPrgsCDSFrame::ShowList(0), EAbort);
  EXPECT_EQ(steps.Messages.size(), 1);
}

TEST_P(WPrgListsTest, AListMarkedForRefreshReadsAgainWhenActivated) {
  const int first = row(WOtherPrgsListDef, 1, "يك");
  TWPrgListCDSFrame* f = list(WOtherPrgsListDef);
  TWPrgListCDSFrame* processes = list(WProcessDefListDef);
  // Added by SQL after both lists were opened, so neither frame knows of it until it reads again.
  row(WOtherPrgsListDef, 2, "دو");
  ASSERT_TRUE(f->DynCDS->Locate(QStringLiteral("op_Key"), first));
  // Unmarked, the list keeps what it read.
  f->Activate();
  EXPECT_EQ(shown(f, "op_Code"), (QStringList{"1"}));
  // The mark is set through the class and reaches the open list of other programs but not that of
  // processes. It changes nothing on screen by itself: the next Activate reads the rows and takes
  // the mark off, so later activations do not read again.
  TWOtherPrgsCDSFrame::MarkForRefresh();
  EXPECT_TRUE(f->RefreshOnActivate);
  EXPECT_FALSE(processes->RefreshOnActivate);
  f->Activate();
  EXPECT_FALSE(f->RefreshOnActivate);
  EXPECT_EQ(shown(f, "op_Code"), (QStringList{"1", "2"}));
}

TEST_P(WPrgListsTest, TheChooserReturnsTheRowConfirmedAndNothingWhenCancelled) {
  row(WProcessDefListDef, 4, "چهار");
  const int five = row(WProcessDefListDef, 5, "پنج");
  // The key goes in as the row to stand on and comes out as the row chosen. Starting on the second
  // row matters: a chooser that ignored the key would stand on code 4, and the confirmed answer
  // would not be 5.
  int key = five, code = 0;
  {
    ModalSteps steps;
    steps.Then([](TCustomForm* f) { f->SetModalResult(mrOk); });
    ASSERT_TRUE(TWProcessDefCDSFrame::SelectProcess(key, code));
  }
  EXPECT_EQ(key, five);
  EXPECT_EQ(code, 5);
  {
    ModalSteps steps;
    steps.Then([](TCustomForm* f) { f->SetModalResult(mrCancel); });
    EXPECT_FALSE(TWProcessDefCDSFrame::SelectProcess(key, code));
  }
  TWPrgListCDSFrame* chooser = list(WProcessDefListDef, true);
  EXPECT_TRUE(chooser->btn_Select->Visible());
  EXPECT_FALSE(chooser->btn_GridEdit->Down());
  // Keys: Enter selects in a browsing chooser, Esc closes it; in the list
  // with grid editing off Enter does nothing.
  for (const auto& [key, chosen] : {std::pair<quint16, bool>{13, true}, std::pair<quint16, bool>{27, false}}) {
    SCOPED_TRACE(key);
    ModalSteps steps;
    // The init capture is needed because a structured binding could not be captured by a lambda
    // before C++20. The handler takes the key by reference and sets it to 0 once it has dealt with
    // it, so the copy k is what gets checked.
    steps.Then([key = key](TCustomForm* f) {
      auto* host = dynamic_cast<TFloatChildForm*>(f);
      ASSERT_NE(host, nullptr);
      quint16 k = key;
      static_cast<TWPrgListCDSFrame*>(host->Frame)->FrameKeyDown(k, 0);
      EXPECT_EQ(k, 0);
    });
    int k = five, c = 0;
    EXPECT_EQ(TWProcessDefCDSFrame::SelectProcess(k, c), chosen);
  }
  TWPrgListCDSFrame* docked = list(WProcessDefListDef);
  docked->btn_GridEdit->SetDown(false);
  quint16 enter = 13;
  docked->FrameKeyDown(enter, 0);
  EXPECT_EQ(enter, 0);
  // Starts as caFree so that caHide can only have been set by the frame. A chooser is hidden when
  // it closes, not freed, and TearDown still frees this one.
  TCloseAction action = caFree;
  chooser->GetCloseAction(action);
  EXPECT_EQ(action, caHide);
}

TEST_P(WPrgListsTest, TheOtherProgramDialogStandsOnNoProgramForNoneOrAMissingKey) {
  const int three = row(WOtherPrgsListDef, 3, "گزارش حقوق");
  row(WOtherPrgsListDef, 1, "يك");
  const struct {
    int key;
    int index;
    // The combo holds the entry for no program at index 0 and then the programs by code, so it has
    // three items here. Code 3 is at index 2 although it was stored before code 1. A program reads
    // as its code in brackets, two blanks and its name.
    const char* text;
  } cases[] = {{0, 0, "بدون برنامه"}, {-4, 0, "بدون برنامه"}, {three, 2, "(3)  گزارش حقوق"}, {9999, 0, "بدون برنامه"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    auto* dlg = Create<TWOtherPrgDlg>(nullptr);
    dlg->FillPrograms(c.key);
    EXPECT_EQ(dlg->cb_Prg->Items()->Count(), 3);
    EXPECT_EQ(dlg->cb_Prg->ItemIndex(), c.index);
    EXPECT_EQ(dlg->cb_Prg->Items()->Strings(c.index), wlFa(c.text));
    dlg->Free();
  }
  // The programs defined in the chooser: the combo comes back on the row
  // chosen there, and on the previous one when it was cancelled.
  auto* dlg = Create<TWOtherPrgDlg>(nullptr);
  dlg->FillPrograms(three);
  // The rounds build on each other. In the first the chooser opens on 3, moves to 1 and is
  // confirmed, so the combo shows 1. In the second it opens on 1, moves to 3 and is cancelled, so
  // the combo still shows 1. Swapping the rounds would break the codes expected inside the step.
  for (const auto& [confirm, text] : {std::pair{true, "(1)  يك"}, std::pair{false, "(1)  يك"}}) {
    ModalSteps steps;
    steps.Then([confirm = confirm](TCustomForm* f) {
      auto* host = dynamic_cast<TFloatChildForm*>(f);
      ASSERT_NE(host, nullptr);
      auto* chooser = static_cast<TWPrgListCDSFrame*>(host->Frame);
      // The chooser stands on the program of the combo.
      EXPECT_EQ(chooser->CurrentCode(), confirm ? 3 : 1);
      // Moved to another row: kept on OK, dropped on cancel.
      chooser->DynCDS->Locate(QStringLiteral("op_Code"), confirm ? 1 : 3);
      f->SetModalResult(confirm ? mrOk : mrCancel);
    });
    dlg->btn_DefPrgsClick(nullptr);
    EXPECT_EQ(dlg->cb_Prg->Items()->Strings(dlg->cb_Prg->ItemIndex()), wlFa(text));
  }
  dlg->Free();
  // Started with 0 and confirmed: 0.
  int key = 0;
  ModalSteps steps;
  steps.Then([](TCustomForm* f) {
    auto* dlg = dynamic_cast<TWOtherPrgDlg*>(f);
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->Caption(), wlFa("انتخاب یکی از سایر برنامهها"));
    EXPECT_EQ(dlg->lbl_Message->Caption(), wlFa("برنامه فرم"));
    f->SetModalResult(mrOk);
  });
  EXPECT_TRUE(TWOtherPrgDlg::SelectOtherPrg(wlFa("برنامه فرم"), key));
  EXPECT_EQ(key, 0);
}

TEST_P(WPrgListsTest, TheProcessDialogTellsItsTextsAndNeedsAProcess) {
  bool preview = true;
  QString name;
  int key = 0;
  {
    // No process at all: OK is refused with the message, the dialog stays.
    ModalSteps steps;
    // Three windows in turn: the dialog is confirmed, the refusal is answered, and the dialog that
    // is still open is cancelled. Without the last step the call would not come back. The row
    // count and the field text passed in must appear in its labels.
    steps
        .Then([](TCustomForm* f) {
          auto* dlg = dynamic_cast<TWProcessDefSelDlg*>(f);
          ASSERT_NE(dlg, nullptr);
          EXPECT_EQ(dlg->lbl_RowCount->Caption(), wlFa("درخواست اجراي پردازه اضافي براي 12 سطر"));
          EXPECT_EQ(dlg->lbl_Fields->Caption(),
                    wlFa("با توجه به ماهيت کاربرگ، فقط فيلدهاي ماهانه توسط پردازه اضافي قابل اصلاح ميباشند."));
          EXPECT_TRUE(dlg->chk_Preview->Checked());
          f->SetModalResult(mrOk);
        })
        .Answer(mrOk)
        .Then([](TCustomForm* f) { f->SetModalResult(mrCancel); });
    EXPECT_FALSE(TWProcessDefSelDlg::SelectProcessToRun(12, wlFa("فيلدهاي ماهانه"), preview, name, key));
    EXPECT_EQ(steps.Messages, (QStringList{wlFa(SWNoProcessSelected)}));
  }
  row(WProcessDefListDef, 2, "دو");
  const int eight = row(WProcessDefListDef, 8, "هشت");
  // A key no process has stands on the first; the choice comes back.
  key = 777;
  // The step first sees the fallback, index 0 for the unknown key 777, and then refills the combo
  // on the second process. Key, name and preview are all written back on OK: preview went in as
  // true and returns false because the box was cleared.
  ModalSteps steps;
  steps.Then([eight](TCustomForm* f) {
    auto* dlg = dynamic_cast<TWProcessDefSelDlg*>(f);
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->cb_Process->ItemIndex(), 0);
    dlg->FillProcesses(eight);
    dlg->chk_Preview->SetChecked(false);
    f->SetModalResult(mrOk);
  });
  ASSERT_TRUE(TWProcessDefSelDlg::SelectProcessToRun(3, wlFa("همه"), preview, name, key));
  EXPECT_EQ(key, eight);
  EXPECT_EQ(name, wlFa("(8)  هشت"));
  EXPECT_FALSE(preview);
}

TEST_P(WPrgListsTest, TheSymbolsOfACompiledProgramListItsFieldsAndVariables) {
  const int key = row(WOtherPrgsListDef, 6, "محاسبه");
  // A0 is written by the first statement and read by the second, A1 is only written and A5 only
  // read. This covers each mix of reading and writing; one write is enough for a symbol to count
  // as changed.
  const QString source = QStringLiteral("A0 = A5 + 1 ;\nA1 = A0 * 2 ;");
  const TWPrgCompiled c = WPrgStore::Compile(*conn, 5, 0, source, nullptr);
  ASSERT_TRUE(c.Ok) << c.Error.toStdString();
  // The source and the symbols of the same compilation are stored together. The window shows both
  // from the table, and the expected list is loaded from the same text, so the two can be compared
  // row by row.
  conn->execute(QStringLiteral("update _WOtherPrgs set op_Src = ?, op_Symbols = ? where op_Key = ?"),
                {DbValue(source), DbValue(c.Symbols), DbValue(key)});
  TWSymbols expected;
  expected.LoadFromXMLText(c.Symbols);
  ASSERT_GE(expected.Count(), 3);

  // Set inside the modal step and compared with nullptr afterwards, which proves that the step ran
  // and reached the symbols frame. It must not be followed once ShowSymbols has returned, as the
  // window is over by then.
  TWSymbolsCDSFrame* shownFrame = nullptr;
  ModalSteps steps;
  steps.Then([&](TCustomForm* f) {
    // The window's dataset: the program, then its symbols in list order.
    auto* host = dynamic_cast<TFloatChildForm*>(f);
    ASSERT_NE(host, nullptr);
    shownFrame = dynamic_cast<TWSymbolsCDSFrame*>(host->Frame);
    ASSERT_NE(shownFrame, nullptr);
    TDynamicCDS& ds = *shownFrame->DynCDS;
    EXPECT_EQ(ds.RecordCount(), 1);
    EXPECT_EQ(ds.FieldByName(QStringLiteral("ws_Desc"))->AsString(), wlFa("يکي از ساير برنامهها - (6) محاسبه"));
    EXPECT_EQ(ds.FieldByName(QStringLiteral("ws_Src"))->AsString(), source);
    EXPECT_FALSE(ds.FieldByName(QStringLiteral("ws_HasRef"))->AsBoolean());
    TClientDataSet* det = shownFrame->GetDetCDS();
    ASSERT_NE(det, nullptr);
    // An assert and not an expect, since the loop below uses the row number as an index into the
    // expected symbols and must not run past them.
    ASSERT_EQ(det->RecordCount(), expected.Count());
    int i = 0;
    for (det->First(); !det->Eof(); det->Next(), ++i) {
      const TWSymbol* s = expected.Items(i);
      EXPECT_EQ(det->FieldByName(QStringLiteral("wsl_Kind"))->AsInteger(), s->Tag);
      EXPECT_EQ(det->FieldByName(QStringLiteral("wsl_Symbol"))->AsString(), s->GetTokenText());
      EXPECT_EQ(det->FieldByName(QStringLiteral("wsl_Changed"))->AsBoolean(), s->Changed);
    }
    // A5 is only read, A0 and A1 are written.
    QStringList marks;
    for (det->First(); !det->Eof(); det->Next())
      marks << det->FieldByName(QStringLiteral("wsl_Symbol"))->AsString() +
                   (det->FieldByName(QStringLiteral("wsl_Changed"))->AsBoolean() ? QStringLiteral("*") : QString());
    // Sorted so that this check depends only on the names and marks; the order itself was compared
    // in the loop above.
    marks.sort();
    EXPECT_EQ(marks, (QStringList{"A0*", "A1*", "A5"}));
    EXPECT_TRUE(ds.ReadOnly);
    EXPECT_TRUE(det->ReadOnly);
    picture(shownFrame, QStringLiteral("symbols-window"));
    // Ends the modal window; until then ShowSymbols does not return.
    f->SetModalResult(mrCancel);
  });
  TWSymbolsCDSFrame::ShowSymbols(5, key);
  EXPECT_NE(shownFrame, nullptr);
}

TEST_P(WPrgListsTest, AnEmptySymbolTextShowsTheProgramAloneAndRefIsTold) {
  struct Case {
    const char* name;
    QString symbols;
    bool ref;
    int rows;
  };
  // Built by hand and written out as XML, so the case does not depend on a program that compiles
  // to a reference. Ref is a flag of the whole list and not a symbol: the text holds one symbol,
  // hence one detail row.
  TWSymbols withRef;
  withRef.Ref = true;
  withRef.Add(wstMain, 1, true, wlFa("حقوق پايه"));
  QString refText;
  withRef.SaveToXMLText(refText);
  const Case cases[] = {{"empty", QString(), false, 0}, {"ref", refText, true, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Created directly from a title, a source and a symbol text, without a stored program. The
    // main dataset has its one row even when the symbol text is empty.
    auto* f = Create<TWSymbolsCDSFrame>(wlFa("برنامه"), QStringLiteral("REF"), c.symbols);
    frames.push_back(f);
    ASSERT_TRUE(f->PrepareReport(false));
    EXPECT_EQ(f->DynCDS->RecordCount(), 1);
    EXPECT_EQ(f->DynCDS->FieldByName(QStringLiteral("ws_HasRef"))->AsBoolean(), c.ref);
    ASSERT_NE(f->GetDetCDS(), nullptr);
    EXPECT_EQ(f->GetDetCDS()->RecordCount(), c.rows);
    EXPECT_TRUE(f->DynCDS->ReadOnly);
  }
}

TEST_P(WPrgListsTest, WithoutTheViewFacilityNoSymbolsAreRead) {
  const int key = row(WOtherPrgsListDef, 2, "دو");
  withoutFacilities({1019});
  // The row is gone too: a read would tell it; the refusal comes first.
  conn->execute(QStringLiteral("delete from _WOtherPrgs where op_Key = ?"), {DbValue(key)});
  ModalSteps steps;
  // A single answer is scripted for a single message. Its text is then compared with SWPrgNotFound
  // to tell which of the two checks spoke.
  steps.Answer(mrOk);
  EXPECT_THROW(TWSymbolsCDSFrame::ShowSymbols(5, key), EAbort);
  ASSERT_EQ(steps.Messages.size(), 1);
  EXPECT_NE(steps.Messages[0], wlFa(SWPrgNotFound));
}

TEST_P(WPrgListsTest, TheListsPrintTheirNamesInCodeOrder) {
  RegisterZpdMetaDataClasses();
  // Code 9 is stored before code 4, so the order found in the PDF cannot be the order of storing.
  row(WOtherPrgsListDef, 9, "گزارش ماهانه");
  row(WOtherPrgsListDef, 4, "بيمه كاركنان");
  row(WProcessDefListDef, 2, "افزايش حقوق");
  for (const TWPrgListDef* def : kWlLists) {
    SCOPED_TRACE(def->Title);
    TDataSetDef* dsd = def->DataDef()->_DataSetDef();
    // A minimal column set made for this test: two columns and one detail row 7 high, whose cells
    // are bound to the code and the name of the list's own data definition.
    auto* md = Create<TZpdMetaData>(nullptr, false);
    md->SetName(QStringLiteral("MD"));
    md->AppendColumn()->SetWidth(30);
    md->AppendColumn()->SetWidth(100);
    TZpdRow* body = md->Rows()->Add();
    for (int i = 0; i < 2; ++i)
      body->Cells()->Add();
    body->SetBandName(QStringLiteral("DetailBand"));
    body->SetBandType(btSubDet);
    body->SetHeight(7);
    const char* fields[] = {def->CodeColumn, def->NameColumn};
    for (int i = 0; i < 2; ++i) {
      body->Cell(i)->SetCellContentKind(ckField);
      body->Cell(i)->SetDataSetDef(dsd);
      body->Cell(i)->SetFieldName(QString::fromLatin1(fields[i]));
    }
    // The column set is kept in the table as DFM text, so the component is only needed until it
    // has been written out.
    const QString dfm = TDfmWriter().WriteRoot(md, nullptr);
    md->Free();
    DbCommand tmplRow(*conn, QStringLiteral("insert into _PrnTemplate (pt_Desc, pt_Kind, pt_Order, pt_Dfm) "
                                            "values ('w', ?, 1, ?) returning pt_Num"));
    tmplRow.bindAll(
        {DbValue(def->ListFormKind), DbValue(QStringLiteral("inherited PrnTemplate: TSimpleTemplate\nend\n"))});
    // The template is stored first because the row of the column set refers to it by this number.
    const int templateNum = int(tmplRow.executeReturningKey());
    DbCommand mdRow(*conn, QStringLiteral("insert into _PrnMetaData (pmd_TemplateNum, pmd_Desc, pmd_Kind, pmd_Order, "
                                          "pmd_Dfm) values (?, 'w', ?, 1, ?) returning pmd_Num"));
    mdRow.bindAll({DbValue(templateNum), DbValue(def->ListFormKind), DbValue(dfm)});
    const int mdNum = int(mdRow.executeReturningKey());

    TWPrgListCDSFrame* f = list(*def);
    auto* dlg = f->CreatePrnDlg();
    EXPECT_EQ(dlg->GetText(), wlFa(def->PrintCaption));
    EXPECT_FALSE(dlg->ts_PrintSetup->TabVisible());
    dlg->Free();
    TPrnTemplate* run = f->CreatePrnTemplate();
    f->PreparePrnTemplate(run);
    EXPECT_EQ(run->DynCDS->GetDataSetDef()->OrderByClause, QString::fromLatin1(def->CodeColumn));
    // Points the run at the column set stored above, so the print does not depend on any preset.
    run->SetMDNum(mdNum);
    const QString words = printed(run, QStringLiteral("wprg-list-%1.pdf").arg(def->ListFormKind));
    ASSERT_FALSE(words.isEmpty());
    if (def == &WOtherPrgsListDef) {
      const int first = words.indexOf(wlPrinted(wlFa("بيمه كاركنان")));
      const int second = words.indexOf(wlPrinted(wlFa("گزارش ماهانه")));
      // indexOf gives -1 for a missing text. Without this check a missing first name would let the
      // next comparison pass, since any position is greater than -1.
      EXPECT_GE(first, 0) << words.toStdString();
      EXPECT_GT(second, first) << words.toStdString();
    } else {
      EXPECT_TRUE(words.contains(wlPrinted(wlFa("افزايش حقوق")))) << words.toStdString();
    }
  }
}

// A new information system prints both lists and a program's symbols
// through the shipped column sets the settings preset for their kinds.
TEST_P(WPrgListsTest, TheShippedColumnSetsPrintTheListsAndTheSymbols) {
  WriteShippedDefinitions(*conn, PrnDefShippedPrints());
  WriteShippedDefinitions(*conn, WPrgsShippedForms());
  row(WOtherPrgsListDef, 3, "گزارش حقوق");
  row(WProcessDefListDef, 5, "افزايش حقوق");
  // Checks the number before printing, because printed() frees the template. The shipped column
  // sets have negative numbers, unlike the one the previous test stores and selects itself.
  auto print = [&](TPrnTemplate* run, const QString& file) {
    EXPECT_LT(run->MDNum, 0) << "the preset of the kind";
    return printed(run, file);
  };
  const struct {
    const TWPrgListDef* def;
    // The first word is the name of the stored row. The other two are not in any row, so they have
    // to come from the layout of the shipped column set.
    const char* words[3];
  } lists[] = {{&WOtherPrgsListDef, {"گزارش حقوق", "نام برنامه", "صفحه"}},
               {&WProcessDefListDef, {"افزايش حقوق", "نام پردازه", "تاريخ چاپ"}}};
  for (const auto& l : lists) {
    SCOPED_TRACE(l.def->Title);
    TWPrgListCDSFrame* f = list(*l.def);
    TPrnTemplate* run = f->CreatePrnTemplate();
    f->PreparePrnTemplate(run);
    const QString words = print(run, QStringLiteral("shipped-%1.pdf").arg(l.def->ListFormKind));
    for (const char* w : l.words)
      EXPECT_TRUE(words.contains(wlPrinted(wlFa(w)))) << w << "\n" << words.toStdString();
  }
  TWSymbols symbols;
  // One variable with index 0, which the print must show by its description, its kind and its name
  // A0.
  symbols.Add(wstVar, 0, true, wlFa("جمع كل"));
  QString text;
  symbols.SaveToXMLText(text);
  auto* window = Create<TWSymbolsCDSFrame>(wlFa("برنامه نمونه"), QStringLiteral("A0 = 1 ;"), text);
  frames.push_back(window);
  ASSERT_TRUE(window->PrepareReport(false));
  const QString words = print(window->CreatePrnTemplate(), QStringLiteral("shipped-symbols.pdf"));
  for (const char* w : {"جمع كل", "متغير برنامه", "A0"})
    EXPECT_TRUE(words.contains(wlPrinted(wlFa(w)))) << w << "\n" << words.toStdString();
  // The symbols' print has a facility of its own.
  withoutFacilities({1047});
  ModalSteps steps;
  steps.Answer(mrOk);
  EXPECT_THROW(window->CreatePrnTemplate(), EAbort);
}

TEST_P(WPrgListsTest, PicturesOfBothLists) {
  row(WOtherPrgsListDef, 1, "گزارش حقوق");
  row(WProcessDefListDef, 1, "افزايش حقوق");
  for (const TWPrgListDef* def : kWlLists) {
    TWPrgListCDSFrame* f = list(*def);
    // The hint differs per list and comes from the definition, so it also shows that each frame
    // was built on its own one.
    EXPECT_EQ(f->btn_Symbols->Hint(), wlFa(def->SymbolsHint));
    // Without an editor the edit command waits.
    EXPECT_FALSE(f->btn_EditPrg->Visible());
    picture(f, QStringLiteral("list-%1").arg(def->ListFormKind));
  }
}

// The tests above are parameterized, and GoogleTest runs such tests only where the suite is
// instantiated; this line does that for the roads of the fixture.
VIVUR_ACC_ROADS(WPrgListsTest);
