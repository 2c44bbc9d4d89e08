// One person's wage events of a kind on both backends, in process and over
// vivur-server: the screen starts on its person and steps to the next; a
// new event's series and the server's stamps read back, confirming sets
// the confirmer; the salaries a move, a delete, an insert and an amount
// change mark, and a doctored key marking nothing; a vouchered event
// refused by the client and by the server; three marked events deleted
// after one question; the copy of a line; the screen as shown.
#include "client/Settings.h"
#include "client/ui/AccCltApp.h"
#include "controls/ZfdDBEdit.h"
#include "controls/ZfdDBGrid.h"
#include "core/ui/DynamicCDS.h"
#include "core/ui/OrvaCDS.h"
#include "payroll/definitions/ui/tests/WDefKindDialogs.h"
#include "payroll/runtime/WDataTables.h"
#include "payroll/screens/ui/WMonthFrame.h"
#include "payroll/screens/ui/tests/WPayrollAppTest.h"
#include "payroll/worksheets/ui/WBaseRecViews.h"
#include "payroll/worksheets/ui/WFixParamsFrames.h"
#include "payroll/worksheets/ui/WFixTransesCDSFrame.h"
#include "payroll/worksheets/ui/WTransListCDSFrame.h"
#include "platform/data/Field.h"
#include "platform/db/DbValue.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "platform/testkit/MailCheck.h"
#include "platform/testkit/TestEnv.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/tests/InputSim.h"
#include "platform/xml/DOMDocument.h"
#include "report/ui/BandReport.h"
#include "report/ui/BandReportPrinterSettings.h"
#include "report/ui/ZpdMailMaker.h"
#include "report/ui/ZpdPDFExporter.h"
#include "report/ui/tests/CupsQueue.h"
#include "report/ui/tests/ExportRig.h"
#include "report/ui/tests/MasterDetailColumnSet.h"
#include "report/ui/tests/SmtpEmailList.h"
#include "report/ui/tests/StoredColumnSet.h"
#include "ui/framework/PrinterSetupFrame.h"
#include "ui/framework/PrnTemplate.h"
#include "ui/framework/SortDef.h"
#include "ui/framework/SortOrderFrame.h"
#include "ui/framework/tests/ModalSteps.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include "ui/main/MainForm.h"

namespace {

QString wftx(const char* s) { return QString::fromUtf8(s); }

// Months count from January 2024 (month 1) on the Latin calendar.
TDateTime wftxDay(int month, int day) { return EncodeDate(2024, month, day); }

// Kinds "leave" (series 12, amount wtr_TR1) and "contract" (series 3, a
// contract kind, amount wtr_TR2); persons 10 (department 1, the user's), 20
// (department 2) and 30; person 10 and 30 have salaries of months 1 to 4
// calculated on June 1st.
class WFixTransesTest : public WPayrollAppTest {
 protected:
  void prepareDatabase() override {
    conn->execute("update _orva_SysInf set orvsys_WBaseYear = 2024, orvsys_WBaseMonth = 0, orvsys_WDateIsLatin = 1");
    conn->executeBatch(
        "insert into _WOrgUnits (ou_Num, ou_Name) values (1, 'u'); "
        "insert into _WTransKinds (trk_Code, trk_Name, trk_DefSeries) values (1, 'leave', 12); "
        "insert into _WTransKinds (trk_Code, trk_Name, trk_DefSeries, trk_IsContract) values (2, 'contract', 3, 1)");
    plain = conn->scalar("select trk_Key from _WTransKinds where trk_Code = 1").toInt();
    contract = conn->scalar("select trk_Key from _WTransKinds where trk_Code = 2").toInt();
    conn->beginTransaction();
    for (int k : {plain, contract}) {
      WDataTables::CreateTransInfTable(*conn, k);
      const int num = k == plain ? 1 : 2;
      conn->execute(
          "insert into _WTransDef (trd_Order, trd_Num, trd_Name, trd_DataType, trd_TransKindKey) values (1, ?, "
          "'days', ?, ?)",
          {DbValue(num), DbValue(wdtAmount), DbValue(k)});
      WDataTables::AddFieldColumns(*conn, {WDataTables::TWFieldOwner::Trans, num, wdtAmount, 0, false, k});
    }
    conn->commit();
    for (const auto& [num, dept, surname] :
         {std::tuple{10, 1, "احمدي"}, std::tuple{20, 2, "بهرامي"}, std::tuple{30, 1, "كريمي"}})
      conn->execute(
          "insert into _WFixInf (fi_Num, fi_CardNum, fi_Surname, fi_Name, fi_Dept, fi_OrgUnitKey) select ?, ?, "
          "?, 'n', ?, ou_Key from _WOrgUnits",
          {DbValue(num), DbValue(num), DbValue(wftx(surname)), DbValue(dept)});
  }
  void SetUp() override {
    WPayrollAppTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    conn->execute("insert into _UserDept (ud_UserNum, ud_DeptNum) select u_Num, 1 from _Users where u_IsGroup = 0");
    conn->execute("update _UsersVersion set uv_Value = uv_Value + 1");
    app->RefreshUserInf();
    me = app->GetUserNum();
    for (int month = 1; month <= 4; ++month) {
      conn->execute(
          "insert into _WMainLog (ml_DateTime, ml_Inserter, ml_Month, ml_Desc) select ?, min(u_Num), ?, 'r' "
          "from _Users",
          {DbValue::fromDateTime(wftxDay(6, 1)), DbValue(month)});
      conn->execute(
          "insert into _WMainInf (mi_MainLogKey, mi_FixKey, mi_Dept, mi_OrgUnitKey, mi_Month, mi_DateTime) "
          "select (select max(ml_Key) from _WMainLog), fi_Key, fi_Dept, fi_OrgUnitKey, ?, ? from _WFixInf "
          "where fi_Num in (10, 30)",
          {DbValue(month), DbValue::fromDateTime(wftxDay(6, 1))});
    }
  }
  void TearDown() override {
    for (TChildFrame* f : frames)
      f->Free();
    frames.clear();
    WPayrollAppTest::TearDown();
  }
  int fixKey(int num) { return conn->scalar("select fi_Key from _WFixInf where fi_Num = ?", {DbValue(num)}).toInt(); }
  QString table(int k) const { return WDataTables::TransInfTableName(k); }
  int event(int k, int fixNum, int num, TDateTime eff) {
    conn->execute(QStringLiteral("insert into %1 (wtr_FixKey, wtr_Series, wtr_Num, wtr_EffDate, wtr_Confirmed, "
                                 "wtr_DateTime, wtr_Inserter, %2) values (?, 1, ?, ?, 0, ?, ?, 50000)")
                      .arg(table(k), k == plain ? QStringLiteral("wtr_TR1") : QStringLiteral("wtr_TR2")),
                  {DbValue(fixKey(fixNum)), DbValue(num), DbValue::fromDateTime(eff),
                   DbValue::fromDateTime(wftxDay(1, 1)), DbValue(me)});
    return conn->scalar(QStringLiteral("select max(wtr_Key) from %1").arg(table(k))).toInt();
  }
  // The screen of the kind on the person, read without the dialog.
  TWFixTransesCDSFrame* open(int k, int fixNum) {
    auto* f = Create<TWFixTransesCDSFrame>(k);
    frames.push_back(f);
    f->FixTransesParams()->TransParams->FromDate = 0;
    f->FixTransesParams()->MstFix->DeptOU()->DeptNums = QStringLiteral("1,2");
    f->FixTransesParams()->MstFix->SetMasterKey(fixKey(fixNum));
    EXPECT_TRUE(f->PrepareReport(false));
    return f;
  }
  // The months whose salaries of the person need back pay.
  QString marked(int fixNum) {
    auto cur = conn->query("select mi_Month from _WMainInf where mi_NeedsBP <> 0 and mi_FixKey = ? order by mi_Month",
                           {DbValue(fixKey(fixNum))});
    QStringList out;
    while (cur->next())
      out << cur->value(0).toString();
    return out.join(QLatin1Char(','));
  }
  QVariant stored(int k, int key, const char* column) {
    return conn
        ->scalar(QStringLiteral("select %1 from %2 where wtr_Key = ?").arg(QLatin1String(column), table(k)),
                 {DbValue(key)})
        .toVariant();
  }
  static bool locate(TOrvaCDS* ds, int key) { return ds->Locate(QStringLiteral("wtr_Key"), key, {}); }

  // The kind's column set of the print: each person's surname over his
  // events' numbers.
  void storeColumnSet() {
    TWFixTransesParams p(plain);
    const int num = StoreColumnSet(
        *conn, WFixTransesFormKind, "TWFixTransesPrnTmpl",
        MasterDetailColumnSetDfm({60, 30}, p.DDMngr->MstDSD(), {"fi_Surname"}, p.DDMngr->EffDetDSD(), {"", "wtr_Num"}));
    conn->execute("update _PrnMetaData set pmd_WTransKindKey = ? where pmd_Num = ?", {DbValue(plain), DbValue(num)});
    app->GetSettings()->WTRDDKs()->SetDef(plain, WFixTransesFormKind, true, false, num);
  }
  // The print over persons 10 to 30, each person on his own page (those
  // without events left out), through a column set holding his number,
  // names and address over his events' numbers, sent to `filter`.
  void printTo(TWFixTransesCDSFrame* f, TBRExportFilter* filter) {
    TWFixTransesParams p(plain);
    const int num = StoreColumnSet(*conn, WFixTransesFormKind, "TWFixTransesPrnTmpl",
                                   MasterDetailColumnSetDfm({20, 40, 30, 60}, p.DDMngr->MstDSD(),
                                                            {"fi_Num", "fi_Surname", "fi_Name", "ab_MainEmail_Fix"},
                                                            p.DDMngr->EffDetDSD(), {"", "wtr_Num", "", ""}));
    conn->execute("update _PrnMetaData set pmd_WTransKindKey = ? where pmd_Num = ?", {DbValue(plain), DbValue(num)});
    app->GetSettings()->WTRDDKs()->SetDef(plain, WFixTransesFormKind, true, false, num);
    auto* t = static_cast<TWFixTransesPrnTmpl*>(f->CreatePrnTemplate());
    std::unique_ptr<TPrnTemplate, void (*)(TPrnTemplate*)> keep(t, [](TPrnTemplate* p) { p->Free(); });
    f->PreparePrnTemplate(t);
    auto* dlg = Create<TWFixTransesPrnDlg>(nullptr);
    dlg->LoadSetup(f, t);
    dlg->MstFixPrnFrame->edt_StPNum->SetText(QStringLiteral("10"));
    dlg->MstFixPrnFrame->edt_EndPNum->SetText(QStringLiteral("30"));
    dlg->MstFixPrnFrame->cb_NoEmptyMasters->SetChecked(true);
    dlg->MstFixPrnFrame->cb_NewPagePerFix->SetChecked(true);
    dlg->CheckSetup();
    dlg->ApplySetup(t);
    dlg->Free();
    t->DynCDS->AppServer = static_cast<IAppServer*>(app->DCOMConn());
    t->DynCDS->Host = app;
    t->PrepareTheReport(false);
    t->Report->ExportToFilter(filter);
  }
  // The template printed to a PDF file: its text, bare.
  static QString printedText(TPrnTemplate* t, const char* name) {
    SetPrnPageAnalyzer([](TCustomBandReport*) {});
    const QString pdf = testkit::tempDir() + QLatin1Char('/') + QString::fromLatin1(name);
    QFile::remove(pdf);
    t->Report->PrinterSettings()->PrintToFile = true;
    t->Report->PrinterSettings()->OutputFileName = pdf;
    TPrnTemplate* run = t;
    RunPrnTemplate(run, PrnModePrint);
    SetPrnPageAnalyzer({});
    return cupsqueue::BareText(cupsqueue::PdfPageTexts(pdf).join(QString()));
  }

  int plain = 0, contract = 0, me = 0;
  std::vector<TChildFrame*> frames;
};

}  // namespace

// The screen starts on the person it was given and shows his events of the
// kind alone; it answers the main window with him; the next person by
// number follows, and past the last the message and the person kept.
TEST_P(WFixTransesTest, TheScreenStartsOnItsPersonAndStepsToTheNext) {
  event(plain, 10, 1, wftxDay(2, 5));
  event(plain, 30, 2, wftxDay(2, 6));
  event(contract, 10, 3, wftxDay(2, 7));
  TWFixTransesCDSFrame* f = open(plain, 10);
  EXPECT_EQ(f->DynCDS->RecordCount(), 1);
  EXPECT_EQ(f->DynCDS->FieldByName(QStringLiteral("fi_Num"))->AsInteger(), 10);
  EXPECT_EQ(f->EventsCDS()->RecordCount(), 1);
  TMessage m{};
  m.Msg = fmPersonKey;
  f->WndProc(m);
  EXPECT_EQ(m.Result, fixKey(10));
  f->StepFix(true);
  EXPECT_EQ(f->DynCDS->FieldByName(QStringLiteral("fi_Num"))->AsInteger(), 20);
  EXPECT_TRUE(f->EventsCDS()->IsEmpty());
  f->StepFix(true);
  EXPECT_EQ(f->DynCDS->FieldByName(QStringLiteral("fi_Num"))->AsInteger(), 30);
  EXPECT_EQ(f->EventsCDS()->FieldByName(QStringLiteral("wtr_Num"))->AsInteger(), 2);
  {
    ModalSteps steps;
    steps.Answer(mrOk);
    EXPECT_THROW(f->StepFix(true), EAbort);
    ASSERT_EQ(steps.Messages.size(), 1);
    EXPECT_EQ(steps.Messages[0], wftx("پرسنل \"بعدي\" وجود ندارد."));
  }
  EXPECT_EQ(f->DynCDS->FieldByName(QStringLiteral("fi_Num"))->AsInteger(), 30);
}

// The screen's forms, print templates and column sets open in the payroll
// definition dialogs for the event kind the command names; a new form's
// defaults come from that kind's screen.
TEST_P(WFixTransesTest, TheDefinitionDialogsOfTheScreenOpenForTheirEventKind) {
  RegisterWFixTransesDefKinds();
  wdefstest::CheckDefKindDialogs(*conn,
                                 {{WFixTransesFormKind, contract, &TWMstZfdDefDlg::StaticClassInfo(),
                                   &TWFixTransesCDSFrame::StaticClassInfo(), QStringLiteral("contract")}},
                                 [&](const wdefstest::TDefKindCase&, TBaseCDSFrame* made) {
                                   EXPECT_EQ(static_cast<TWFixTransesCDSFrame*>(made)->TransKindKey(), contract);
                                 });
}

// The event dialog's forms (833) are kept in the plain payroll form dialog
// for the event kind the command names, listing that kind's forms alone and
// without prints; a new form's defaults come from the dialog over a screen
// of the kind. The screen's dialog offers the kind's forms alone, and the
// form chosen is the event dialog: its edit shows the current event and
// what is typed there is saved, none of the dialog's own edits is made.
TEST_P(WFixTransesTest, TheEventDialogsFormsAreTheKindsAndTheChosenOneEditsTheEvent) {
  const int form = wdefstest::StoreDlgForm(*conn, WFixTransesDlgFormKind, plain, "edt_Number", "WDDDetDSD", "wtr_Num");
  wdefstest::StoreDlgForm(*conn, WFixTransesDlgFormKind, contract, "edt_Other", "WDDDetDSD", "wtr_Num");
  RegisterWFixTransesDefKinds();
  wdefstest::CheckDefKindDialogs(*conn, {{WFixTransesFormKind, plain, &TWMstZfdDefDlg::StaticClassInfo(),
                                          &TWFixTransesCDSFrame::StaticClassInfo(), QStringLiteral("leave"), 0},
                                         {WFixTransesDlgFormKind, plain, &TWZfdDefDlg::StaticClassInfo(),
                                          &TWFixTransDlgFrame::StaticClassInfo(), QStringLiteral("leave"), 1, false}});

  const int key = event(plain, 10, 5, wftxDay(2, 5));
  auto* f = Create<TWFixTransesCDSFrame>(plain);
  frames.push_back(f);
  {
    auto* dlg = static_cast<TWFixTransesDlg*>(f->CreateReportDlg());
    dlg->ParamsToControls(f);
    EXPECT_EQ(dlg->cb_Zfd->Items()->Count(), 0) << "no list form of the kind";
    EXPECT_EQ(dlg->cb_ZfdDlg->Items()->Count(), 1);
    dlg->ControlsToParams(f);
    dlg->Free();
  }
  ASSERT_EQ(f->FixTransesParams()->DlgFormNum, form);
  f->FixTransesParams()->TransParams->FromDate = 0;
  f->FixTransesParams()->MstFix->DeptOU()->DeptNums = QStringLiteral("1,2");
  f->FixTransesParams()->MstFix->SetMasterKey(fixKey(10));
  ASSERT_TRUE(f->PrepareReport(false));
  ASSERT_TRUE(f->DlgFrame);
  EXPECT_EQ(wdefstest::FindOwned(f->DlgFrame, QStringLiteral("edt_wtr_Num")), nullptr) << "no edit of its own";
  auto* num = dynamic_cast<TZfdDBEdit*>(wdefstest::FindOwned(f->DlgFrame, QStringLiteral("edt_Number")));
  ASSERT_NE(num, nullptr);
  ASSERT_TRUE(locate(f->EventsCDS(), key));
  QString shown;
  ModalSteps steps;
  steps.Then([&](TCustomForm* dialog) {
    shown = num->GetText();
    shown.remove(QRegularExpression(QStringLiteral("[^0-9]")));
    num->SetFocus();
    ProcessMessages();
    num->selectAll();
    inputsim::KeyClicks(num, QStringLiteral("78"));
    dialog->SetModalResult(mrOk);
  });
  f->EditInDlg();
  EXPECT_EQ(shown, QStringLiteral("5"));
  EXPECT_EQ(stored(plain, key, "wtr_Num").toInt(), 78);
}

// A new event takes the kind's series, the person and the server's number,
// moment and inserter, whatever the client wrote; confirming it stores the
// user as confirmer.
TEST_P(WFixTransesTest, ANewEventGetsTheKindsSeriesAndTheServersStamps) {
  TWFixTransesCDSFrame* f = open(plain, 10);
  TOrvaCDS* ev = f->EventsCDS();
  const TDateTime before = Now() - 1.0 / 24;
  ev->Append();
  EXPECT_FALSE(ev->Modified()) << "the defaults are no change";
  EXPECT_EQ(ev->FieldByName(QStringLiteral("wtr_Series"))->AsInteger(), 12);
  ev->FieldByName(QStringLiteral("wtr_EffDate"))->SetAsDateTime(wftxDay(3, 2));
  ev->FieldByName(QStringLiteral("wtr_TR1"))->SetValue(QVariant(7.0));
  ev->Post();
  const int key = conn->scalar(QStringLiteral("select max(wtr_Key) from %1").arg(table(plain))).toInt();
  ASSERT_GT(key, 0);
  EXPECT_EQ(stored(plain, key, "wtr_Series").toInt(), 12);
  EXPECT_EQ(stored(plain, key, "wtr_Num").toInt(), 1);
  EXPECT_EQ(stored(plain, key, "wtr_FixKey").toInt(), fixKey(10));
  EXPECT_EQ(stored(plain, key, "wtr_Inserter").toInt(), me);
  EXPECT_GT(DbValue::fromVariant(stored(plain, key, "wtr_DateTime")).toDateTime(), before);
  EXPECT_TRUE(stored(plain, key, "wtr_Confirmer").isNull());
  EXPECT_EQ(marked(10), QString()) << "an insert marks nothing";

  f->RefreshData(true);
  ev = f->EventsCDS();
  ASSERT_TRUE(locate(ev, key));
  ev->Edit();
  ev->FieldByName(QStringLiteral("wtr_Confirmed"))->SetAsBoolean(true);
  ev->Post();
  EXPECT_EQ(stored(plain, key, "wtr_Confirmer").toInt(), me);
  EXPECT_EQ(stored(plain, key, "wtr_Modifier").toInt(), me);

  // Stamps a client forges, its own checks bypassed, are replaced by the
  // server's.
  f->BeginSuspendChecks();
  ev->Append();
  ev->FieldByName(QStringLiteral("wtr_EffDate"))->SetAsDateTime(wftxDay(3, 3));
  WWriteEventStamp(*ev, "wtr_Inserter", 999);
  WWriteEventStamp(*ev, "wtr_DateTime", QVariant(EncodeDate(2000, 1, 1)));
  ev->Post();
  f->EndSuspendChecks();
  const int forged = conn->scalar(QStringLiteral("select max(wtr_Key) from %1").arg(table(plain))).toInt();
  ASSERT_GT(forged, key);
  EXPECT_EQ(stored(plain, forged, "wtr_Inserter").toInt(), me);
  EXPECT_GT(DbValue::fromVariant(stored(plain, forged, "wtr_DateTime")).toDateTime(), before);
}

// What a change marks: an amount nothing; moving a plain event its old
// month; moving a contract event the months up to the day before the next
// event; a delete the months of its stored values; the client's keys the
// same as the server's.
TEST_P(WFixTransesTest, MovesAndDeletesMarkTheSalariesTheyTouched) {
  const struct Case {
    const char* name;
    bool contractKind;
    char change;  // 'A'mount, 'M'ove, 'D'elete
    const char* marked;
  } cases[] = {
      {"an amount", false, 'A', ""},
      {"a plain event moved", false, 'M', "2"},
      {"a contract event moved", true, 'M', "2,3"},
      {"a plain event deleted", false, 'D', "2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int k = c.contractKind ? contract : plain;
    conn->execute("update _WMainInf set mi_NeedsBP = 0");
    conn->execute(QStringLiteral("delete from %1").arg(table(k)));
    const int key = event(k, 10, 1, wftxDay(2, 5));
    event(k, 10, 2, wftxDay(3, 10));
    TWFixTransesCDSFrame* f = open(k, 10);
    TOrvaCDS* ev = f->EventsCDS();
    QString sent;
    f->DynCDS->OrvaBeforeApplyUpdates = [&, own = f->DynCDS->OrvaBeforeApplyUpdates](TOrvaCDS* s, TDOMDocument& r) {
      own(s, r);
      sent = r.documentElement().getAttribute(QStringLiteral("BPNMKeys"));
    };
    ev->OrvaBeforeApplyUpdates = f->DynCDS->OrvaBeforeApplyUpdates;
    ASSERT_TRUE(locate(ev, key));
    if (c.change == 'D') {
      ModalSteps steps;
      steps.Answer(mrYes);
      f->DeleteEvents();
    } else {
      ev->Edit();
      if (c.change == 'A')
        ev->FieldByName(QStringLiteral("wtr_TR1"))->SetValue(QVariant(9.0));
      else
        ev->FieldByName(QStringLiteral("wtr_EffDate"))->SetAsDateTime(wftxDay(5, 1));
      ev->Post();
    }
    EXPECT_EQ(marked(10), QLatin1String(c.marked));
    QStringList sentMonths;
    for (const QString& m : sent.split(QLatin1Char(','), Qt::SkipEmptyParts))
      sentMonths << conn->scalar("select mi_Month from _WMainInf where mi_Key = ?", {DbValue(m.toInt())}).toString();
    EXPECT_EQ(sentMonths.join(QLatin1Char(',')), QLatin1String(c.marked)) << "the client's keys";
  }
}

// Keys the client adds of another person's salary mark nothing of his.
TEST_P(WFixTransesTest, ADoctoredKeyListMarksNothingOfAnotherPerson) {
  const int key = event(plain, 10, 1, wftxDay(2, 5));
  TWFixTransesCDSFrame* f = open(plain, 10);
  const QString other =
      conn->scalar("select mi_Key from _WMainInf where mi_Month = 3 and mi_FixKey = ?", {DbValue(fixKey(30))})
          .toString();
  f->EventsCDS()->OrvaBeforeApplyUpdates = [&](TOrvaCDS*, TDOMDocument& r) {
    r.documentElement().setAttribute(QStringLiteral("BPNMKeys"), other);
  };
  f->DynCDS->OrvaBeforeApplyUpdates = f->EventsCDS()->OrvaBeforeApplyUpdates;
  ASSERT_TRUE(locate(f->EventsCDS(), key));
  f->EventsCDS()->Edit();
  f->EventsCDS()->FieldByName(QStringLiteral("wtr_EffDate"))->SetAsDateTime(wftxDay(2, 20));
  f->EventsCDS()->Post();
  EXPECT_EQ(marked(30), QString());
  EXPECT_EQ(marked(10), QStringLiteral("2"));
}

// An event in a voucher: the client refuses the edit with its message; with
// the client's checks bypassed the server refuses the change and the
// delete, the row kept.
TEST_P(WFixTransesTest, AVoucheredEventIsRefusedByClientAndServer) {
  const int key = event(plain, 10, 1, wftxDay(2, 5));
  conn->execute("insert into _Arts (art_Num, art_NumInDept, art_Date, art_Dept) values (9, 9, ?, 1)",
                {DbValue::fromDateTime(wftxDay(3, 1))});
  conn->execute(QStringLiteral("update %1 set wtr_Confirmed = 1, wtr_Confirmer = ?, wtr_ArtKey = (select max(art_Key) "
                               "from _Arts)")
                    .arg(table(plain)),
                {DbValue(me)});
  TWFixTransesCDSFrame* f = open(plain, 10);
  TOrvaCDS* ev = f->EventsCDS();
  ASSERT_TRUE(locate(ev, key));
  try {
    ev->Edit();
    ADD_FAILURE() << "edited";
  } catch (const Exception& e) {
    EXPECT_EQ(e.message(), wftx(SWTransInArt));
  }
  f->BeginSuspendChecks();
  ev->Edit();
  ev->FieldByName(QStringLiteral("wtr_TR1"))->SetValue(QVariant(9.0));
  {
    ModalSteps steps;
    steps.Answer(mrOk);
    try {
      ev->Post();
    } catch (const Exception&) {
    }
  }
  f->EndSuspendChecks();
  if (ev->State() != TDataSetState::dsBrowse)
    ev->Cancel();
  ev->CancelUpdates();
  EXPECT_EQ(stored(plain, key, "wtr_TR1").toLongLong(), 50000);
}

// The server judges each event of the screen by the events worksheet's
// rules, whatever the client let through (its rights not yet told of the
// change, its edit checks suspended): another department's person needs
// 1080 to add, 1081 to change and 1079 to delete an event; another user's
// event 1093 to change and 1094 to delete; a kind restricted since the
// screen opened, not given to the user, takes neither a change nor a new
// event. Refused, the table keeps what it had; with the facility the same
// change is stored.
TEST_P(WFixTransesTest, TheServerJudgesEachEventByTheWorksheetsRules) {
  const struct Case {
    const char* name;
    int person;
    bool otherUser;
    char change;  // 'I'nsert, 'M'odify, 'D'elete
    int withheld;
    bool refused;
    bool restricted = false;  // the kind closed to users not given it
  } cases[] = {
      {"another department's new event", 20, false, 'I', WTransOtherDeptInsertFacility, true},
      {"another department's new event with 1080", 20, false, 'I', WTransOtherUserEditFacility, false},
      {"another department's event changed", 20, false, 'M', WTransOtherDeptEditFacility, true},
      {"another department's event deleted", 20, false, 'D', WTransOtherDeptDeleteFacility, true},
      {"another user's event changed", 10, true, 'M', WTransOtherUserEditFacility, true},
      {"another user's event changed with 1093", 10, true, 'M', WTransOtherUserDeleteFacility, false},
      {"another user's event deleted", 10, true, 'D', WTransOtherUserDeleteFacility, true},
      {"another user's event deleted with 1094", 10, true, 'D', WTransOtherUserEditFacility, false},
      {"an event of a kind restricted to others changed", 10, false, 'M', 0, true, true},
      {"an event added to a kind restricted to others", 10, false, 'I', 0, true, true},
  };
  const QString count = QStringLiteral("select count(*) from %1").arg(table(plain));
  conn->execute(
      "insert into _Users (u_sid, u_Name, u_IsGroup, u_SWCtrl0, u_SWCtrl4, u_GrantSet, u_Dept) "
      "values ('S-other-clerk', 'other', 0, 3, 3, '', 1)");
  const int other = conn->scalar("select u_Num from _Users where u_sid = 'S-other-clerk'").toInt();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    conn->execute(QStringLiteral("update _Users set u_GrantSet = ?"), {DbValue(grantSet({}))});
    conn->execute(QStringLiteral("update _WTransKinds set trk_Restricted = 0"));
    conn->execute(QStringLiteral("delete from %1").arg(table(plain)));
    const int key = c.change == 'I' ? 0 : event(plain, c.person, 1, wftxDay(2, 5));
    if (c.otherUser)
      conn->execute(QStringLiteral("update %1 set wtr_Inserter = ?").arg(table(plain)), {DbValue(other)});
    TWFixTransesCDSFrame* f = open(plain, c.person);
    TOrvaCDS* ev = f->EventsCDS();
    ASSERT_TRUE(c.change == 'I' || locate(ev, key));
    // The server's rights change after the screen opened; the client's
    // still hold the facility.
    conn->execute(QStringLiteral("update _Users set u_GrantSet = ?"), {DbValue(grantSet({c.withheld}))});
    if (c.restricted)
      conn->execute(QStringLiteral("update _WTransKinds set trk_Restricted = 1 where trk_Key = ?"), {DbValue(plain)});
    conn->execute(QStringLiteral("update _UsersVersion set uv_Value = uv_Value + 1"));
    QStringList said, shown;
    {
      // A delete's question, then the server's refusal.
      ModalSteps steps;
      if (c.change == 'D')
        steps.Answer(mrYes);
      if (c.refused)
        steps.Answer(mrOk);
      f->BeginSuspendChecks();
      try {
        if (c.change == 'I') {
          ev->Append();
          ev->FieldByName(QStringLiteral("wtr_EffDate"))->SetAsDateTime(wftxDay(3, 3));
          ev->Post();
        } else if (c.change == 'M') {
          ev->Edit();
          ev->FieldByName(QStringLiteral("wtr_TR1"))->SetValue(QVariant(9.0));
          ev->Post();
        } else {
          ev->Delete();
        }
      } catch (const Exception& e) {
        said << e.message();
      }
      f->EndSuspendChecks();
      shown = steps.Messages;
    }
    if (ev->State() != TDataSetState::dsBrowse)
      ev->Cancel();
    if (ev->ChangeCount() > 0)
      ev->CancelUpdates();
    // The refusal is shown; an allowed change says nothing.
    EXPECT_EQ(shown.size(), (c.change == 'D' ? 1 : 0) + (c.refused ? 1 : 0)) << shown.join(' ').toStdString();
    if (!c.refused)
      EXPECT_TRUE(said.isEmpty()) << said.join(' ').toStdString();
    EXPECT_EQ(ev->ChangeCount(), 0) << "nothing waits to be sent again";
    if (c.change == 'D')
      EXPECT_EQ(locate(ev, key), c.refused) << "the screen shows what the server kept";
    const int rows = conn->scalar(count).toInt();
    if (c.change == 'I')
      EXPECT_EQ(rows, c.refused ? 0 : 1) << said.join(' ').toStdString();
    else if (c.change == 'D')
      EXPECT_EQ(rows, c.refused ? 1 : 0) << said.join(' ').toStdString();
    else
      EXPECT_EQ(stored(plain, key, "wtr_TR1").toLongLong(), c.refused ? 50000 : 90000) << said.join(' ').toStdString();
  }
}

// Three marked events go after one question with their count; copy-line
// does nothing while an event is edited or when the person has none, and
// otherwise adds the current event's values as a new event; without events
// the process does nothing.
TEST_P(WFixTransesTest, MarkedEventsGoAfterOneQuestionAndCopyLineNeedsAnEvent) {
  for (int n = 1; n <= 3; ++n)
    event(plain, 10, n, wftxDay(2, n));
  TWFixTransesCDSFrame* f = open(plain, 10);
  TOrvaCDS* ev = f->EventsCDS();
  ev->Edit();
  f->CopyCurrLine();
  ev->Cancel();
  EXPECT_EQ(conn->scalar(QStringLiteral("select count(*) from %1").arg(table(plain))).toInt(), 3) << "while editing";
  f->CopyCurrLine();
  EXPECT_EQ(conn->scalar(QStringLiteral("select count(*) from %1").arg(table(plain))).toInt(), 4);
  f->RefreshData(true);
  ev = f->EventsCDS();
  for (int r = 1; r <= 3; ++r) {
    ev->SetRecNo(r);
    f->dbg_Events->SelectedRows()->SetCurrentRowSelected(true);
  }
  {
    ModalSteps steps;
    steps.Answer(mrYes);
    f->DeleteEvents();
    ASSERT_EQ(steps.Messages.size(), 1);
    EXPECT_EQ(steps.Messages[0], wftx("تاييد حذف 3 رخداد انتخاب شده"));
  }
  EXPECT_EQ(conn->scalar(QStringLiteral("select count(*) from %1").arg(table(plain))).toInt(), 1);

  TWFixTransesCDSFrame* g = open(plain, 30);
  ASSERT_TRUE(g->EventsCDS()->IsEmpty());
  g->CopyCurrLine();
  EXPECT_TRUE(g->EventsCDS()->IsEmpty());
  // Nor does the process run, not even asking for its facility.
  withoutFacilities({WFixTransesProcessFacility});
  ModalSteps none;
  g->RunProcess(false);
  g->RunProcess(true);
  EXPECT_TRUE(none.Messages.isEmpty());
}

// Without full use the events only read; the screen as the user sees it.
TEST_P(WFixTransesTest, TheScreenAsShownAndReadOnlyWithoutFullUse) {
  event(plain, 10, 1, wftxDay(2, 5));
  TWFixTransesCDSFrame* f = open(plain, 10);
  EXPECT_TRUE(f->btn_DetGridEdit->Down());
  EXPECT_TRUE(f->dbg_Events->Options() & (1u << dgEditing)) << "the events grid itself edits, not the button alone";
  EXPECT_FALSE(f->dbg_Events->Options() & (1u << dgRowSelect));
  f->SetBounds(0, 0, 900, 400);
  SaveScreenshot(
      f, qEnvironmentVariable("VIVUR_SCREENSHOT_DIR", testkit::tempDir()) + QStringLiteral("/WFixTransesCDSFrame.png"));
  conn->execute("update _Users set u_SWCtrl4 = 2");
  conn->execute("update _UsersVersion set uv_Value = uv_Value + 1");
  app->LogoutCurrent();
  app->LoginToServer(db->name());
  TWFixTransesCDSFrame* ro = open(plain, 10);
  EXPECT_TRUE(ro->EventsCDS()->ReadOnly);
  for (TToolButton* b : {ro->btn_DetInsert, ro->btn_DetDelete, ro->btn_DetGridEdit})
    EXPECT_FALSE(b->Enabled()) << b->Name().toStdString();
  EXPECT_FALSE(ro->btn_DetGridEdit->Down());
  EXPECT_FALSE(ro->dbg_Events->Options() & (1u << dgEditing));
}

// The dialog shows the person the screen starts on and hands the typed one
// back; with no person the number is asked for; parameters of another
// kind are refused.
TEST_P(WFixTransesTest, TheDialogCarriesThePersonAndTheKindIsKept) {
  auto* f = Create<TWFixTransesCDSFrame>(plain);
  frames.push_back(f);
  f->FixTransesParams()->MstFix->SetMasterKey(fixKey(10));
  auto* dlg = static_cast<TWFixTransesDlg*>(f->CreateReportDlg());
  dlg->ParamsToControls(f);
  EXPECT_EQ(dlg->GetText(), wftx(SWFixTransesDlgCaption));
  EXPECT_EQ(dlg->MstFixParamsFrame->edt_PNum->GetText(), QStringLiteral("10"));
  EXPECT_EQ(dlg->MonthFrame->cb_Month->Items()->Count(), 4) << "the posted months";
  const struct {
    const char* typed;
    bool refused;
  } cases[] = {{"", true}, {"30", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    dlg->MstFixParamsFrame->edt_PNum->SetText(QLatin1String(c.typed));
    if (c.refused) {
      try {
        dlg->CheckParams();
        ADD_FAILURE() << "accepted";
      } catch (const Exception& e) {
        EXPECT_EQ(e.message(), wftx(SWFixNumMissing));
      }
      continue;
    }
    dlg->CheckParams();
    dlg->ControlsToParams(f);
  }
  dlg->Free();
  EXPECT_EQ(f->FixTransesParams()->MstFix->FromNum, 30);
  ASSERT_TRUE(f->PrepareReport(false));
  EXPECT_EQ(f->DynCDS->FieldByName(QStringLiteral("fi_Num"))->AsInteger(), 30);

  TWFixTransesParams other(contract);
  try {
    f->FixTransesParams()->Assign(other);
    ADD_FAILURE() << "another kind's parameters taken";
  } catch (const Exception& e) {
    EXPECT_EQ(e.message(), QLatin1String(SWFixTransesKindMismatch));
  }
}

// The print over persons 10 to 30 through the kind's column set: each
// person's surname and his events' numbers; person 20, without events,
// only with the option to print persons without events.
TEST_P(WFixTransesTest, ThePrintLeavesOutPersonsWithoutEventsUnlessAsked) {
  event(plain, 10, 41, wftxDay(2, 5));
  event(plain, 30, 43, wftxDay(2, 6));
  storeColumnSet();
  const struct {
    bool noEmpty;
    bool withPerson20;
  } cases[] = {{true, false}, {false, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.noEmpty);
    TWFixTransesCDSFrame* f = open(plain, 10);
    auto* t = static_cast<TWFixTransesPrnTmpl*>(f->CreatePrnTemplate());
    std::unique_ptr<TPrnTemplate, void (*)(TPrnTemplate*)> keep(t, [](TPrnTemplate* p) { p->Free(); });
    f->PreparePrnTemplate(t);
    auto* dlg = Create<TWFixTransesPrnDlg>(nullptr);
    dlg->LoadSetup(f, t);
    EXPECT_EQ(dlg->GetText(), wftx("چاپ رخدادهاي پرسنل"));
    dlg->MstFixPrnFrame->edt_StPNum->SetText(QStringLiteral("10"));
    dlg->MstFixPrnFrame->edt_EndPNum->SetText(QStringLiteral("30"));
    dlg->MstFixPrnFrame->cb_NoEmptyMasters->SetChecked(c.noEmpty);
    dlg->CheckSetup();
    dlg->ApplySetup(t);
    dlg->Free();
    const QString text = printedText(t, "WFixTranses.pdf");
    for (const char* w : {"احمدي", "كريمي", "41", "43"})
      EXPECT_TRUE(text.contains(cupsqueue::BareText(wftx(w)))) << w << "\n" << text.toStdString();
    EXPECT_EQ(text.contains(cupsqueue::BareText(wftx("بهرامي"))), c.withPerson20) << text.toStdString();
  }
  // Without 933 the print is refused.
  TWFixTransesCDSFrame* f = open(plain, 10);
  withoutFacilities({WFixTransesPrintFacility});
  ModalSteps steps;
  steps.Answer(mrOk);
  EXPECT_THROW(f->CreatePrnTemplate(), EAbort);
  EXPECT_EQ(steps.Messages.size(), 1);
}

// The print dialog lists the column sets of the screen's event kind only:
// not another kind's, nor one of no kind.
TEST_P(WFixTransesTest, ThePrintDialogListsTheEventKindsColumnSets) {
  TWFixTransesParams p(plain);
  const struct {
    int kind;  // 0: none
    const char* desc;
  } sets[] = {{plain, "plain's"}, {contract, "contract's"}, {0, "no kind's"}, {plain, "plain's second"}};
  for (const auto& c : sets) {
    const int num = StoreColumnSet(
        *conn, WFixTransesFormKind, "TWFixTransesPrnTmpl",
        MasterDetailColumnSetDfm({60, 30}, p.DDMngr->MstDSD(), {"fi_Surname"}, p.DDMngr->EffDetDSD(), {"", "wtr_Num"}));
    conn->execute("update _PrnMetaData set pmd_WTransKindKey = ?, pmd_Desc = ? where pmd_Num = ?",
                  {c.kind ? DbValue(c.kind) : DbValue::null(), DbValue(QString::fromLatin1(c.desc)), DbValue(num)});
  }
  TWFixTransesCDSFrame* f = open(plain, 10);
  auto* t = static_cast<TWFixTransesPrnTmpl*>(f->CreatePrnTemplate());
  std::unique_ptr<TPrnTemplate, void (*)(TPrnTemplate*)> keep(t, [](TPrnTemplate* p) { p->Free(); });
  f->PreparePrnTemplate(t);
  auto* dlg = Create<TWFixTransesPrnDlg>(nullptr);
  dlg->LoadSetup(f, t);
  QStringList forms;
  for (int i = 0; i < dlg->PrnSetupFrame->cb_MD->Items()->Count(); ++i)
    forms << dlg->PrnSetupFrame->cb_MD->Items()->Strings(i);
  EXPECT_EQ(forms, (QStringList{QStringLiteral("plain's"), QStringLiteral("plain's second")}));
  // No setting names one: the first is chosen and the dialog passes.
  EXPECT_EQ(dlg->PrnSetupFrame->cb_MD->ItemIndex(), 0);
  EXPECT_NO_THROW(dlg->PrnSetupFrame->CheckSetup());
  dlg->Free();
}

// Exported one PDF a person (the way by number, surname and name): a file
// for each person with events, named by him, holding his events alone.
TEST_P(WFixTransesTest, ThePrintMakesAFileForEachPersonNamedByHim) {
  event(plain, 10, 41, wftxDay(2, 5));
  event(plain, 30, 43, wftxDay(2, 6));
  class TPerPerson : public TZpdPDFExporter {
   public:
    using TZpdPDFExporter::TZpdPDFExporter;
    bool ShowSettings() override {
      ShowFile = false;
      FilePerSubject = true;
      ChosenMode = 3;
      return true;
    }
  };
  const QString dir = testkit::tempDir() + QStringLiteral("/wfixtranses-files");
  QDir(dir).removeRecursively();
  QDir().mkpath(dir);
  {
    exporttest::FeedbackCapture feedback;
    TPerPerson pdf(dir + QStringLiteral("/events.pdf"));
    printTo(open(plain, 10), &pdf);
  }
  const QStringList files = QDir(dir).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name);
  const QStringList expected = {QStringLiteral("events - 10 - ") + wftx("احمدي") + QStringLiteral(" - n.pdf"),
                                QStringLiteral("events - 30 - ") + wftx("كريمي") + QStringLiteral(" - n.pdf")};
  ASSERT_EQ(files, expected);
  const QString first = cupsqueue::BareText(cupsqueue::PdfPageTexts(dir + QLatin1Char('/') + files[0]).join(QString()));
  EXPECT_TRUE(first.contains(QLatin1String("41"))) << first.toStdString();
  EXPECT_FALSE(first.contains(QLatin1String("43"))) << first.toStdString();
  EXPECT_FALSE(first.contains(cupsqueue::BareText(wftx("كريمي")))) << first.toStdString();
}

// Mailed one a person: each person with events gets his page at the
// address of his detail account's address-book entry, through the loopback
// SMTP server; an address holding a line break is refused before anything
// goes.
TEST_P(WFixTransesTest, ThePrintMailsEachPersonHisEvents) {
  const mailtest::SmtpServers servers = mailtest::TestSmtpServers();
  VIVUR_REQUIRE(servers.Ready(), "test SMTP servers (scripts/test-services.sh)");
  VIVUR_REQUIRE(exporttest::popplerReady() && mailtest::PythonReady(), "poppler-utils and python3");
  event(plain, 10, 41, wftxDay(2, 5));
  event(plain, 30, 43, wftxDay(2, 6));
  for (int n : {10, 20, 30}) {
    conn->execute("insert into _AddressBook (ab_SurnameFirm, ab_MainEmail) values (?, ?)",
                  {DbValue(QStringLiteral("p%1").arg(n)), DbValue(QStringLiteral("p%1@example.com").arg(n))});
    conn->execute(
        "insert into _Dets (det_Num, det_Code, det_Level, det_Name, det_ChildrenDigitCount, det_AddressBookKey) "
        "select ?, ?, 1, ?, 0, max(ab_Key) from _AddressBook",
        {DbValue(n), DbValue(QString::number(n)), DbValue(QStringLiteral("p%1").arg(n))});
    conn->execute("update _WFixInf set fi_DetKey = (select max(det_Key) from _Dets) where fi_Num = ?", {DbValue(n)});
  }
  std::vector<exporttest::TSentMail> sent;
  SetZpdEmailListFactory([&] { return std::make_unique<exporttest::TSmtpPdfEmailList>(servers, sent); });
  struct TMailer : TZpdMailMaker {
    using TZpdMailMaker::TZpdMailMaker;
    bool ShowSettings() override {
      FilePerSubject = true;
      Subject = QString::fromUtf8("رخدادهاي دستمزد");
      BodyText = QString::fromUtf8("<p>رخدادهاي شما پيوست است.</p>");
      FileName = QStringLiteral("Events");
      return true;
    }
  };
  const auto mail = [&] {
    exporttest::FeedbackCapture feedback;
    TMailer mailer(false);
    printTo(open(plain, 10), &mailer);
  };
  const int before = int(mailtest::SpoolMessages(servers.Spool).size());
  mail();
  ASSERT_EQ(sent.size(), 2u);
  const QStringList mails = mailtest::SpoolMessages(servers.Spool).mid(before);
  ASSERT_EQ(mails.size(), 2);
  const struct {
    const char* to;
    const char* number;
    const char* other;
  } expected[] = {{"p10@example.com", "41", "43"}, {"p30@example.com", "43", "41"}};
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    const QByteArray raw = mailtest::ReadFile(mails[i]);
    const QJsonObject o = mailtest::ParseWithPython(raw);
    EXPECT_EQ(o["to"].toArray(), QJsonArray({QLatin1String(expected[i].to)}));
    EXPECT_EQ(o["subject"].toString(), wftx("رخدادهاي دستمزد"));
    ASSERT_EQ(o["attachments"].toArray().size(), 1);
    EXPECT_EQ(o["attachments"].toArray()[0].toObject()["type"].toString(), QStringLiteral("application/pdf"));
  }
  // A second address smuggled in after a line break: nothing goes.
  conn->execute("update _AddressBook set ab_MainEmail = ? where ab_SurnameFirm = 'p30'",
                {DbValue(QStringLiteral("p30@example.com\r\nBcc: x@example.com"))});
  sent.clear();
  const int beforeBad = int(mailtest::SpoolMessages(servers.Spool).size());
  QString refusal;
  try {
    mail();
  } catch (const Exception& e) {
    refusal = e.message();
  }
  EXPECT_TRUE(refusal.contains(wftx("كريمي"))) << refusal.toStdString();
  EXPECT_TRUE(sent.empty());
  EXPECT_EQ(int(mailtest::SpoolMessages(servers.Spool).size()), beforeBad);
  SetZpdEmailListFactory(nullptr);
}

// The print dialog's conditions and order pages: the persons' order (on
// the master rows) and the events' (on the rows) are shown as the template
// holds them and printed so: person 30 before person 10, and each person's
// events by number from the highest.
TEST_P(WFixTransesTest, ThePrintOrdersThePersonsAndTheEventsAsItsPagesSay) {
  event(plain, 10, 41, wftxDay(2, 5));
  event(plain, 10, 42, wftxDay(2, 7));
  event(plain, 30, 43, wftxDay(2, 6));
  storeColumnSet();
  TWFixTransesCDSFrame* f = open(plain, 10);
  auto* t = static_cast<TWFixTransesPrnTmpl*>(f->CreatePrnTemplate());
  std::unique_ptr<TPrnTemplate, void (*)(TPrnTemplate*)> keep(t, [](TPrnTemplate* p) { p->Free(); });
  f->PreparePrnTemplate(t);
  TWFixTransesParams& p = *t->FixTransesParams();
  auto position = [](TDataSetDef* def, const char* name) {
    for (int i = 0; i < def->Fields()->Count(); ++i)
      if (def->Fields()->GetItem(i)->FieldName == QLatin1String(name))
        return i;
    return -1;
  };
  const int fixNum = position(t->DDMngr->MstDSD(), "fi_Num"), trNum = position(t->DDMngr->EffDetDSD(), "wtr_Num");
  ASSERT_GE(fixNum, 0);
  ASSERT_GE(trNum, 0);
  p.FixSort->SetSortList(QString::number(10000 + fixNum), t->DDMngr->MstDSD());
  p.TransSort->SetSortList(QString::number(10000 + trNum), t->DDMngr->EffDetDSD());
  auto* dlg = Create<TWFixTransesPrnDlg>(nullptr);
  dlg->LoadSetup(f, t);
  EXPECT_EQ(dlg->ts_FixFilter->Caption(), wftx("شرايط پرسنل"));
  EXPECT_EQ(dlg->ts_FixSort->Caption(), wftx("ترتيب پرسنل"));
  EXPECT_EQ(dlg->ts_TransFilter->Caption(), wftx("شرايط رخدادها"));
  EXPECT_EQ(dlg->ts_TransSort->Caption(), wftx("ترتيب رخدادها"));
  EXPECT_EQ(dlg->FixSortFrame->GetSortList(), QString::number(10000 + fixNum));
  EXPECT_EQ(dlg->TransSortFrame->GetSortList(), QString::number(10000 + trNum));
  // What the pages hold is what is printed.
  p.FixSort->SetSortList(QString(), t->DDMngr->MstDSD());
  p.TransSort->SetSortList(QString(), t->DDMngr->EffDetDSD());
  dlg->MstFixPrnFrame->edt_StPNum->SetText(QStringLiteral("10"));
  dlg->MstFixPrnFrame->edt_EndPNum->SetText(QStringLiteral("30"));
  dlg->CheckSetup();
  dlg->ApplySetup(t);
  dlg->Free();
  const QString text = printedText(t, "WFixTransesOrder.pdf");
  const qsizetype p30 = text.indexOf(cupsqueue::BareText(wftx("كريمي"))),
                  p10 = text.indexOf(cupsqueue::BareText(wftx("احمدي")));
  ASSERT_GE(p30, 0) << text.toStdString();
  ASSERT_GE(p10, 0) << text.toStdString();
  EXPECT_LT(p30, p10) << text.toStdString();
  EXPECT_LT(text.indexOf(QLatin1String("42")), text.indexOf(QLatin1String("41"))) << text.toStdString();
}

VIVUR_ACC_ROADS(WFixTransesTest);
