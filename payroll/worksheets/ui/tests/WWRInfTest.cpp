// The monthly variables worksheet on both backends, in process and over
// vivur-server: a value typed in the grid reads back from its column of
// _WFixInf; the client's 921 and 1078 at edit and the server's judgement
// with the client bypassed (another department, a personnel column, a
// required value emptied); rows neither added nor removed; the read-only
// sheet without full use; the month the dialog offers with and without a
// posted month and the salary views it shows; Enter with grid editing on;
// the print to PDF with its Persian rows; the screen as the user sees it.
#include "controls/ZfdDBEdit.h"
#include "controls/ZfdDBGrid.h"
#include "core/ui/DynamicCDS.h"
#include "payroll/definitions/ui/tests/WDefKindDialogs.h"
#include "payroll/runtime/WDataTables.h"
#include "payroll/screens/ui/WMonthFrame.h"
#include "payroll/screens/ui/tests/WPayrollAppTest.h"
#include "payroll/worksheets/ui/WWRInfCDSFrame.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Menus.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "report/ui/BandReport.h"
#include "report/ui/BandReportPrinterSettings.h"
#include "report/ui/tests/CupsQueue.h"
#include "report/ui/tests/SimpleColumnSet.h"
#include "report/ui/tests/StoredColumnSet.h"
#include "server/AccUserSessions.h"
#include "ui/framework/PrnTemplate.h"
#include "ui/framework/tests/ModalSteps.h"

#include <QFile>

namespace {

QString wwt(const char* s) { return QString::fromUtf8(s); }

// Departments 1 (the user's) and 2. Monthly fields: 1 "days" (integer),
// 2 "overtime" (amount, required), 3 "arrival" (a time of day). Persons
// (number, surname, department, days): 3 "احمدي" 1 20, 5 "بهرامي" 2 25.
class WWRInfTest : public WPayrollAppTest {
 protected:
  std::unique_ptr<TUserSessions> createSessions() override {
    return std::make_unique<TAccUserSessions>(FacilitySetCount);
  }
  void prepareDatabase() override {
    conn->execute("update _orva_SysInf set orvsys_WBaseYear = 1400, orvsys_WBaseMonth = 0");
    conn->execute("insert into _WOrgUnits (ou_Num, ou_Name) values (1, 'u')");
    conn->beginTransaction();
    conn->execute(
        "insert into _WWRDef (wrd_Order, wrd_Num, wrd_Name, wrd_DataType, wrd_Nullable) "
        "values (1, 1, 'days', 5, 1)");
    conn->execute(
        "insert into _WWRDef (wrd_Order, wrd_Num, wrd_Name, wrd_DataType, wrd_Nullable) "
        "values (2, 2, 'overtime', 0, 0)");
    using O = WDataTables::TWFieldOwner;
    WDataTables::AddFieldColumns(*conn, WDataTables::TWValueField{O::WR, 1, 5});
    WDataTables::AddFieldColumns(*conn, WDataTables::TWValueField{O::WR, 2, 0});
    conn->execute(
        "insert into _WWRDef (wrd_Order, wrd_Num, wrd_Name, wrd_DataType, wrd_Nullable) "
        "values (3, 3, 'arrival', 11, 1)");
    WDataTables::AddFieldColumns(*conn, WDataTables::TWValueField{O::WR, 3, 11});
    conn->commit();
    for (const auto& [num, surname, dept, days] : {std::tuple{3, "احمدي", 1, 20}, std::tuple{5, "بهرامي", 2, 25}})
      conn->execute(
          "insert into _WFixInf (fi_Num, fi_CardNum, fi_Surname, fi_Name, fi_Dept, fi_OrgUnitKey, fi_WR1, fi_WR2) "
          "select ?, ?, ?, 'n', ?, ou_Key, ?, 10000 from _WOrgUnits",
          {DbValue(num), DbValue(100 + num), DbValue(wwt(surname)), DbValue(dept), DbValue(days)});
  }
  void TearDown() override {
    for (TChildFrame* f : frames)
      f->Free();
    frames.clear();
    WFixInfLinks::ShowMainRec = nullptr;
    WFixInfLinks::ShowPayBill = nullptr;
    WPayrollAppTest::TearDown();
  }
  // The worksheet for the month, read without its dialog, every department.
  TWWRInfCDSFrame* sheet(int month = 0) {
    auto* f = Create<TWWRInfCDSFrame>();
    frames.push_back(f);
    f->WRInfParams().Month = month;
    f->WRInfParams().DeptOUParams->DeptNums = QStringLiteral("AA");
    EXPECT_TRUE(f->PrepareReport(false));
    return f;
  }
  void serverWithout(const std::vector<int>& facilities) {
    conn->execute(QStringLiteral("update _Users set u_GrantSet = ?"), {DbValue(grantSet(facilities))});
    conn->execute(QStringLiteral("update _UsersVersion set uv_Value = uv_Value + 1"));
  }
  QStringList stored(const char* name) {
    QStringList out;
    auto c = conn->query(QStringLiteral("select %1 from _WFixInf order by fi_Num").arg(QLatin1String(name)));
    while (c->next())
      out << (c->isNull(0) ? QStringLiteral("-") : c->value(0).toString());
    return out;
  }
  static void locate(TWWRInfCDSFrame* f, int num) {
    ASSERT_TRUE(f->DynCDS->Locate(QStringLiteral("fi_Num"), num, {})) << num;
  }
  // The post of the current row, refused (the refusal shown, the row's
  // change dropped) or not: what was said, empty when it was stored.
  static QString post(TWWRInfCDSFrame* f, bool refused) {
    QStringList shown;
    {
      ModalSteps steps;
      if (refused)
        steps.Answer(mrOk);
      try {
        f->DynCDS->Post();
      } catch (const Exception& e) {
        shown << e.message();
      }
      shown << steps.Messages;
    }
    if (f->DynCDS->State() != TDataSetState::dsBrowse)
      f->DynCDS->Cancel();
    if (f->DynCDS->ChangeCount() > 0)
      f->DynCDS->CancelUpdates();
    return shown.join(QLatin1Char('\n'));
  }
  // A posted month 1 with person 3's main record in it.
  void postMonth1() {
    conn->execute(
        "insert into _WMainLog (ml_DateTime, ml_Inserter, ml_Month, ml_Desc) "
        "select '2022-02-01 00:00:00.000', min(u_Num), 1, 'run' from _Users");
    conn->execute(
        "insert into _WMainInf (mi_MainLogKey, mi_FixKey, mi_Dept, mi_OrgUnitKey, mi_Month, mi_DateTime) "
        "select ml_Key, fi_Key, fi_Dept, fi_OrgUnitKey, 1, '2022-02-01 00:00:00.000' from _WMainLog, _WFixInf "
        "where fi_Num = 3");
  }
  std::vector<TChildFrame*> frames;
};

}  // namespace

// A value typed in the grid's column is posted at once and reads back from
// fi_WR1; the grid shows it as typed.
TEST_P(WWRInfTest, AValueEditedInTheGridReadsBackFromItsColumn) {
  TWWRInfCDSFrame* f = sheet();
  EXPECT_TRUE(f->btn_GridEdit->Down()) << "full use starts in grid editing";
  EXPECT_TRUE(f->dbg_List->Options() & (1u << dgEditing)) << "the grid itself edits, not the button alone";
  EXPECT_FALSE(f->dbg_List->Options() & (1u << dgRowSelect));
  locate(f, 5);
  f->DynCDS->Edit();
  f->DynCDS->FieldByName(QStringLiteral("fi_WR1"))->SetAsInteger(31);
  EXPECT_EQ(post(f, false), QString());
  EXPECT_EQ(stored("fi_WR1"), (QStringList{"20", "31"}));
  EXPECT_EQ(f->DynCDS->ChangeCount(), 0) << "applied as the row was posted";
  locate(f, 5);
  EXPECT_EQ(f->DynCDS->FieldByName(QStringLiteral("fi_WR1"))->AsString(), QStringLiteral("31"));
}

// The client: 921 at edit, 1078 besides for another department's person,
// raised as errors; nothing changes state.
TEST_P(WWRInfTest, EditingNeeds921And1078ForAnotherDepartment) {
  const struct {
    int num;
    int without;
    bool allowed;
  } edits[] = {{3, WWRInfRights::Edit, false},
               {3, WWRInfRights::OtherDeptEdit, true},
               {5, WWRInfRights::OtherDeptEdit, false},
               {5, WWRInfRights::Print, true}};
  TWWRInfCDSFrame* f = sheet();
  for (const auto& e : edits) {
    SCOPED_TRACE(testing::Message() << e.num << " without " << e.without);
    withoutFacilities({e.without});
    locate(f, e.num);
    if (e.allowed) {
      f->DynCDS->Edit();
      EXPECT_EQ(f->DynCDS->State(), TDataSetState::dsEdit);
      f->DynCDS->Cancel();
    } else {
      EXPECT_THROW(f->DynCDS->Edit(), Exception);
      EXPECT_EQ(f->DynCDS->State(), TDataSetState::dsBrowse);
    }
  }
}

// The server judges each row again with the client holding every right:
// another department's person without 1078, a personnel column, a required
// monthly value emptied and a write without 921 are refused and the
// database keeps what it had; the user's own person's days are stored.
TEST_P(WWRInfTest, TheServerWritesOnlyMonthlyValuesWithItsRights) {
  const struct {
    const char* name;
    int num;
    const char* column;
    QVariant value;
    std::vector<int> serverWithout;
    bool refused;
  } cases[] = {
      {"another department without 1078", 5, "fi_WR1", 9, {WWRInfRights::OtherDeptEdit}, true},
      {"without 921", 3, "fi_WR1", 9, {WWRInfRights::Edit}, true},
      {"a personnel column", 3, "fi_Surname", QStringLiteral("x"), {}, true},
      {"a required value emptied", 3, "fi_WR2", QVariant(), {}, true},
      {"a value left empty where allowed", 3, "fi_WR1", QVariant(), {}, false},
      {"another department with 1078", 5, "fi_WR1", 7, {WWRInfRights::Print}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QStringList before = stored(c.column);
    serverWithout(c.serverWithout);
    TWWRInfCDSFrame* f = sheet();
    locate(f, c.num);
    f->DynCDS->Edit();
    TField* field = f->DynCDS->FieldByName(QLatin1String(c.column));
    field->ReadOnly = false;
    if (c.value.isValid())
      field->SetValue(c.value);
    else
      field->Clear();
    // The client's required check would stop the empty value first.
    f->BeginSuspendChecks();
    const QString said = post(f, c.refused);
    f->EndSuspendChecks();
    EXPECT_EQ(!said.isEmpty(), c.refused) << said.toStdString();
    if (c.refused)
      EXPECT_EQ(stored(c.column), before);
    else
      EXPECT_NE(stored(c.column), before);
  }
}

// The list's forms, print templates and column sets open in the payroll
// definition dialogs, and the record dialog's forms in the plain one; a new
// form's defaults come from the worksheet or its dialog.
TEST_P(WWRInfTest, TheDefinitionDialogsOfTheListOpen) {
  RegisterWWRInfDefKinds();
  wdefstest::CheckDefKindDialogs(
      *conn, {{WWRInfFormKind, 0, &TWMstZfdDefDlg::StaticClassInfo(), &TWWRInfCDSFrame::StaticClassInfo()},
              {WWRInfDlgFormKind, 0, &TWZfdDefDlg::StaticClassInfo(), &TWWRInfDlgFrame::StaticClassInfo(), QString(),
               -1, false}});
}

// Rows are neither added nor removed: the two commands are hidden and the
// actions end without a word.
TEST_P(WWRInfTest, InsertsAndDeletesEndSilently) {
  TWWRInfCDSFrame* f = sheet();
  EXPECT_FALSE(f->btn_Insert->Visible());
  EXPECT_FALSE(f->btn_Delete->Visible());
  ModalSteps steps;
  EXPECT_THROW(f->DynCDS->Append(), EAbort);
  locate(f, 3);
  EXPECT_THROW(f->DynCDS->Delete(), EAbort);
  EXPECT_TRUE(steps.Messages.isEmpty());
  EXPECT_EQ(stored("fi_Num"), (QStringList{"3", "5"}));
}

// Without full use of payroll the list only reads and its writing commands
// are off.
TEST_P(WWRInfTest, WithoutFullUseTheListIsReadOnly) {
  conn->execute("update _Users set u_SWCtrl4 = 2");
  conn->execute("update _UsersVersion set uv_Value = uv_Value + 1");
  app->LogoutCurrent();
  app->LoginToServer(db->name());
  TWWRInfCDSFrame* f = sheet();
  EXPECT_TRUE(f->DynCDS->ReadOnly);
  EXPECT_FALSE(f->btn_GridEdit->Down());
  EXPECT_FALSE(f->dbg_List->Options() & (1u << dgEditing));
  for (TToolButton* b : {f->btn_GridEdit, f->btn_RunProcess, f->btn_WImp})
    EXPECT_FALSE(b->Enabled()) << b->Name().toStdString();
  for (TMenuItem* mi : {f->mi_SetZero, f->mi_ReverseCopyRefFields, f->mi_RunProcess, f->mi_RunProcessAll})
    EXPECT_FALSE(mi->Enabled()) << mi->Name().toStdString();
  locate(f, 3);
  EXPECT_ANY_THROW(f->DynCDS->Edit());
}

// The dialog's month: with no posted month none is offered and the month
// stays 0, the salary views hidden; with month 1 posted, a stored 0 or a
// month beyond it becomes month 1, whose main record joins and whose views
// show.
TEST_P(WWRInfTest, TheDialogOffersOnlyPostedMonths) {
  WFixInfLinks::ShowMainRec = [](int, int, const TWDeptOUParams*, const TWMainParams*, bool) {};
  WFixInfLinks::ShowPayBill = WFixInfLinks::ShowMainRec;
  const struct {
    bool posted;
    int stored;
    int month;
  } cases[] = {{false, 0, 0}, {false, 3, 0}, {true, 0, 1}, {true, 7, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.posted << " " << c.stored);
    if (c.posted && conn->scalar("select count(*) from _WMainLog").toInt() == 0)
      postMonth1();
    auto* f = Create<TWWRInfCDSFrame>();
    frames.push_back(f);
    f->WRInfParams().DeptOUParams->DeptNums = QStringLiteral("AA");
    f->WRInfParams().Month = c.stored;
    auto* dlg = static_cast<TWWRInfDlg*>(f->CreateReportDlg());
    dlg->ParamsToControls(f);
    EXPECT_EQ(dlg->GetText(), wwt(SWWRInfDlgCaption));
    EXPECT_EQ(dlg->MonthFrame->cb_Month->Items()->Count(), c.posted ? 1 : 0);
    dlg->CheckParams();
    dlg->ControlsToParams(f);
    dlg->Free();
    EXPECT_EQ(f->WRInfParams().Month, c.month);
    ASSERT_TRUE(f->PrepareReport(false));
    EXPECT_EQ(f->mi_WMainRec->Visible(), c.month > 0);
    EXPECT_EQ(f->mi_WPayBill->Visible(), c.month > 0);
    EXPECT_FALSE(f->mi_WFixMain->Visible()) << "no screen registered";
    locate(f, 3);
    TField* mi = f->DynCDS->FindField(QStringLiteral("mi_Key"));
    ASSERT_NE(mi, nullptr);
    EXPECT_EQ(mi->IsNull(), c.month == 0);
  }
}

// Enter opens the record dialog only with grid editing off; Shift+Enter
// always; the dialog shows the current person.
TEST_P(WWRInfTest, EnterOpensTheRecordDialogOnlyWithGridEditingOff) {
  TWWRInfCDSFrame* f = sheet();
  locate(f, 5);
  const struct {
    bool gridEdit;
    TShiftState shift;
    bool opens;
  } cases[] = {{true, 0, false}, {false, 0, true}, {true, TShiftState(1u << ssShift), true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.gridEdit << " " << c.shift);
    f->btn_GridEdit->SetDown(c.gridEdit);
    QString surname;
    bool opened = false;
    {
      ModalSteps steps;
      if (c.opens)
        steps.Then([&](TCustomForm* form) {
          opened = true;
          if (auto* e = dynamic_cast<TZfdDBEdit*>(f->DlgFrame->FindComponent(QStringLiteral("edt_fi_Surname"))))
            surname = e->GetText();
          form->SetModalResult(mrCancel);
        });
      quint16 key = 13;
      f->FrameKeyDown(key, c.shift);
    }
    EXPECT_EQ(opened, c.opens);
    if (c.opens)
      EXPECT_EQ(surname, wwt("بهرامي"));
  }
}

// The print through a stored column set of kind 828: the persons with their
// days in Persian rows; without 922 the print is refused.
TEST_P(WWRInfTest, ThePrintShowsThePersonsAndNeeds922) {
  TWWRInfCDSFrame* f = sheet();
  {
    TWWRInfParams p;
    const int num = StoreColumnSet(*conn, WWRInfFormKind, "TWWRInfPrnTmpl",
                                   SimpleColumnSetDfm(p.DDMngr->MstDSD(), 400, {{"fi_Surname", 60}, {"fi_WR1", 30}}));
    app->GetSettings()->SetUserMDDef(WWRInfFormKind, num, false);
  }
  auto* t = static_cast<TWWRInfPrnTmpl*>(f->CreatePrnTemplate());
  std::unique_ptr<TPrnTemplate, void (*)(TPrnTemplate*)> keep(t, [](TPrnTemplate* p) { p->Free(); });
  f->PreparePrnTemplate(t);
  auto* dlg = Create<TWWRInfPrnDlg>(nullptr);
  dlg->LoadSetup(f, t);
  EXPECT_EQ(dlg->GetText(), wwt(SWWRInfPrnDlgCaption));
  dlg->CheckSetup();
  dlg->ApplySetup(t);
  dlg->Free();
  SetPrnPageAnalyzer([](TCustomBandReport*) {});
  const QString pdf = testkit::tempDir() + QStringLiteral("/WWRInf.pdf");
  QFile::remove(pdf);
  t->Report->PrinterSettings()->PrintToFile = true;
  t->Report->PrinterSettings()->OutputFileName = pdf;
  TPrnTemplate* run = t;
  RunPrnTemplate(run, PrnModePrint);
  SetPrnPageAnalyzer({});
  const QString text = cupsqueue::BareText(cupsqueue::PdfPageTexts(pdf).join(QString()));
  for (const char* w : {"احمدي", "بهرامي", "20", "25"})
    EXPECT_TRUE(text.contains(cupsqueue::BareText(wwt(w)))) << w << "\n" << text.toStdString();

  withoutFacilities({WWRInfRights::Print});
  ModalSteps steps;
  steps.Answer(mrOk);
  EXPECT_THROW(f->CreatePrnTemplate(), EAbort);
  EXPECT_EQ(steps.Messages.size(), 1);
}

// The worksheet and its record dialog as the user sees them.
TEST_P(WWRInfTest, TheWorksheetAndItsDialogAsShown) {
  TWWRInfCDSFrame* f = sheet();
  locate(f, 5);
  f->SetBounds(0, 0, 900, 420);
  const QString dir = qEnvironmentVariable("VIVUR_SCREENSHOT_DIR", testkit::tempDir());
  SaveScreenshot(f, dir + QStringLiteral("/WWRInfCDSFrame.png"));
  f->btn_GridEdit->SetDown(false);
  ModalSteps steps;
  steps.Then([&](TCustomForm* form) {
    SaveScreenshot(form, dir + QStringLiteral("/WWRInfDlgFrame.png"));
    form->SetModalResult(mrCancel);
  });
  f->btn_EditByDlgClick(nullptr);
  EXPECT_TRUE(QFile::exists(dir + QStringLiteral("/WWRInfDlgFrame.png")));
}

VIVUR_ACC_ROADS(WWRInfTest);
