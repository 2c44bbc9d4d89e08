// The personnel worksheet on both backends, in process and over
// vivur-server: the numbers, department and unchanged state of a new
// person (and the unique numbers refusing a second session's same
// proposal), the copy of a line, the rights at edit, at post and on the
// server with the client bypassed, the one question of a marked delete,
// the month commands and the main columns without a month, the process and
// import commands on an empty sheet, the print's rights and the grid's workbook, and
// the screen with its record dialog as the user sees them.
#include "admin/ShippedDefinitions.h"
#include "controls/ZfdBitBtn.h"
#include "controls/ZfdDBEdit.h"
#include "controls/ZfdDBGrid.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "designer/print/PrnDefServer.h"
#include "payroll/definitions/ui/WZfdDefDlg.h"
#include "payroll/definitions/ui/WZpdDefDlg.h"
#include "payroll/definitions/ui/tests/WDefKindDialogs.h"
#include "payroll/runtime/WDataTables.h"
#include "payroll/runtime/ui/WFieldDefDD_DM.h"
#include "payroll/screens/ui/tests/WPayrollAppTest.h"
#include "payroll/worksheets/ui/WFixInfCDSFrame.h"
#include "payroll/worksheets/ui/WFixParamsFrames.h"
#include "payroll/worksheets/ui/WWorksheetsClient.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Menus.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/ShowException.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "server/AccUserSessions.h"
#include "ui/framework/ParentMainForm.h"
#include "ui/framework/tests/ExportedWorkbook.h"
#include "ui/framework/tests/ModalSteps.h"
#include "ui/main/DefKinds.h"
#include "ui/main/MainForm.h"

namespace {

QString wfx(const char* s) { return QString::fromUtf8(s); }

// Departments 1 (the user's) and 2; one leaf unit. Persons (number, card,
// surname, department): 3 103 "احمدي" 1, 5 105 "بهرامي" 2, 7 107 "كريمي" 1.
class WFixInfTest : public WPayrollAppTest {
 protected:
  std::unique_ptr<TUserSessions> createSessions() override {
    return std::make_unique<TAccUserSessions>(FacilitySetCount);
  }
  void prepareDatabase() override {
    conn->execute("update _orva_SysInf set orvsys_WBaseYear = 1400, orvsys_WBaseMonth = 0");
    conn->execute("insert into _WOrgUnits (ou_Num, ou_Name) values (1, 'u')");
    unit = conn->scalar("select ou_Key from _WOrgUnits").toInt();
    if (!empty())
      for (const auto& [num, surname, dept] :
           {std::tuple{3, "احمدي", 1}, std::tuple{5, "بهرامي", 2}, std::tuple{7, "كريمي", 1}})
        person(num, surname, dept);
  }
  virtual bool empty() const { return false; }
  void person(int num, const char* surname, int dept) {
    conn->execute(
        "insert into _WFixInf (fi_Num, fi_CardNum, fi_Surname, fi_Name, fi_Dept, fi_OrgUnitKey) "
        "values (?, ?, ?, 'n', ?, ?)",
        {DbValue(num), DbValue(100 + num), DbValue(wfx(surname)), DbValue(dept), DbValue(unit)});
  }
  void TearDown() override {
    for (TChildFrame* f : frames)
      f->Free();
    frames.clear();
    WFixInfLinks::ShowMainRec = nullptr;
    WFixInfLinks::ShowWRRec = nullptr;
    WFixInfLinks::ShowPayBill = nullptr;
    WFixInfLinks::ShowFixMain = nullptr;
    WFixInfLinks::RunImport = nullptr;
    WPayrollAppTest::TearDown();
  }
  // The worksheet for the month, read without its dialog, every department.
  TWFixInfCDSFrame* sheet(int month = 0) {
    auto* f = Create<TWFixInfCDSFrame>();
    frames.push_back(f);
    f->FixInfParams().Month = month;
    f->FixInfParams().DeptOUParams->DeptNums = QStringLiteral("AA");
    EXPECT_TRUE(f->PrepareReport(false));
    return f;
  }
  void serverWithout(std::initializer_list<int> facilities) {
    conn->execute(QStringLiteral("update _Users set u_GrantSet = ?"), {DbValue(grantSet(facilities))});
    conn->execute(QStringLiteral("update _UsersVersion set uv_Value = uv_Value + 1"));
  }
  static QStringList column(TDynamicCDS& ds, const char* name) {
    QStringList out;
    TField* f = ds.FieldByName(QString::fromLatin1(name));
    for (ds.First(); !ds.Eof(); ds.Next())
      out << (f->IsNull() ? QStringLiteral("-") : f->AsString());
    return out;
  }
  QStringList stored(const char* name) {
    QStringList out;
    auto c = conn->query(QStringLiteral("select %1 from _WFixInf order by fi_Num").arg(QLatin1String(name)));
    while (c->next())
      out << (c->isNull(0) ? QStringLiteral("-") : c->value(0).toString());
    return out;
  }
  // The post of the current row, refused (the refusal shown, the row's
  // edit dropped) or not: what was said, empty when the row was stored.
  static QString post(TWFixInfCDSFrame* f, bool refused) {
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
  static void locate(TWFixInfCDSFrame* f, int num) {
    ASSERT_TRUE(f->DynCDS->Locate(QStringLiteral("fi_Num"), num, {})) << num;
  }
  static void fillNew(TWFixInfCDSFrame* f, const char* surname, int unitKey) {
    f->DynCDS->FieldByName(QStringLiteral("fi_Surname"))->SetAsString(wfx(surname));
    f->DynCDS->FieldByName(QStringLiteral("fi_Name"))->SetAsString(QStringLiteral("n"));
    f->DynCDS->FieldByName(QStringLiteral("fi_OrgUnitKey"))->SetAsInteger(unitKey);
  }
  std::vector<TChildFrame*> frames;
  int unit = 0;
};

class WFixInfEmptyTest : public WFixInfTest {
 protected:
  bool empty() const override { return true; }
};

// A personnel field of the users' own (a fresh system ships no stored
// form of the worksheet).
class WFixInfFieldTest : public WFixInfTest {
 protected:
  void prepareDatabase() override {
    WFixInfTest::prepareDatabase();
    conn->beginTransaction();
    conn->execute("insert into _WFixDef (fd_Order, fd_Num, fd_Name, fd_DataType) values (1, 1, 'rate', 0)");
    WDataTables::AddFieldColumns(*conn, WDataTables::TWValueField{WDataTables::TWFieldOwner::Fix, 1, wdtAmount});
    conn->commit();
  }
};

}  // namespace

// Without a stored form the grid and the record dialog show the users'
// personnel fields after the fixed columns, so their values can be typed.
TEST_P(WFixInfFieldTest, WithoutAStoredFormTheGridAndTheDialogShowTheUsersFields) {
  TWFixInfCDSFrame* f = sheet();
  QStringList columns;
  for (int i = 0; i < f->dbg_List->Columns()->Count(); ++i)
    columns << f->dbg_List->ZfdColumns(i)->DesignFieldName();
  EXPECT_EQ(columns, (QStringList{"fi_Num", "fi_CardNum", "fi_Surname", "fi_Name", "fi_DeptNameLU", "fi_OrgUnitCode",
                                  "fi_OrgUnitName", "fi_FI1"}));
  ASSERT_NE(f->DlgFrame, nullptr);
  EXPECT_NE(f->DlgFrame->FindComponent(QStringLiteral("edt_fi_FI1")), nullptr);
  // The column is the field's: a value typed there is stored.
  ASSERT_TRUE(f->DynCDS->Locate(QStringLiteral("fi_Num"), 3, {}));
  f->DynCDS->Edit();
  f->DynCDS->FieldByName(QStringLiteral("fi_FI1"))->SetAsCurrency(Currency::fromDouble(450));
  f->DynCDS->Post();
  EXPECT_EQ(conn->scalar("select fi_FI1 from _WFixInf where fi_Num = 3").toDouble(), 4500000.0);
}

// The first person of an empty table gets 1 and 1; later ones the largest
// numbers + 1; the user's own department, none for a user without one; an
// untouched new row is no change; the row is stored as typed, its name
// joined by the server.
TEST_P(WFixInfEmptyTest, ANewPersonTakesTheNextNumbersAndTheUsersDepartment) {
  TWFixInfCDSFrame* f = sheet();
  const struct {
    int userDept;
    const char* surname;
    const char* num;
    const char* card;
    const char* dept;
  } cases[] = {{1, "اول", "1", "1", "1"}, {1, "دوم", "2", "2", "1"}, {0, "سوم", "3", "3", "-"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.surname);
    app->GetUserInf().Dept = c.userDept;
    f->DynCDS->Append();
    EXPECT_FALSE(f->DynCDS->Modified());
    EXPECT_EQ(f->DynCDS->FieldByName(QStringLiteral("fi_Num"))->AsString(), QLatin1String(c.num));
    EXPECT_EQ(f->DynCDS->FieldByName(QStringLiteral("fi_CardNum"))->AsString(), QLatin1String(c.card));
    TField* dept = f->DynCDS->FieldByName(QStringLiteral("fi_Dept"));
    EXPECT_EQ(dept->IsNull() ? QStringLiteral("-") : dept->AsString(), QLatin1String(c.dept));
    if (dept->IsNull())
      dept->SetAsInteger(2);
    fillNew(f, c.surname, unit);
    f->DynCDS->Post();
  }
  app->GetUserInf().Dept = kUserDept;
  EXPECT_EQ(stored("fi_CardNum"), (QStringList{"1", "2", "3"}));
  EXPECT_EQ(stored("fi_Surname_Name"), (QStringList{wfx("اول، n"), wfx("دوم، n"), wfx("سوم، n")}));
  EXPECT_EQ(stored("fi_Dept"), (QStringList{"1", "1", "2"}));
}

// Another session stores a person with the numbers this worksheet
// proposed: the unique numbers refuse this one's post in Persian and
// nothing is doubled.
TEST_P(WFixInfTest, TheSameProposedNumbersOfTwoSessionsAreRefusedOnce) {
  TWFixInfCDSFrame* f = sheet();
  f->DynCDS->Append();
  ASSERT_EQ(f->DynCDS->FieldByName(QStringLiteral("fi_Num"))->AsString(), QStringLiteral("8"));
  fillNew(f, "جديد", unit);
  conn->execute(
      "insert into _WFixInf (fi_Num, fi_CardNum, fi_Surname, fi_Name, fi_Dept, fi_OrgUnitKey) "
      "values (8, 108, 'other', 'session', 1, ?)",
      {DbValue(unit)});
  // Either number's index may answer first.
  const QString refusal = post(f, true);
  EXPECT_TRUE(refusal.contains(wfx("شماره مشخصات پايه پرسنلي تكراري است.")) ||
              refusal.contains(wfx("شماره كارت مشخصات پايه پرسنلي تكراري است.")))
      << refusal.toStdString();
  EXPECT_EQ(stored("fi_Num"), (QStringList{"3", "5", "7", "8"}));
  EXPECT_EQ(stored("fi_Surname").last(), QStringLiteral("other"));
}

// A copied line takes the current row's values but new numbers of its own.
TEST_P(WFixInfTest, ACopiedLineKeepsItsNewNumbers) {
  TWFixInfCDSFrame* f = sheet();
  locate(f, 5);
  f->mi_CopyCurrLineClick(nullptr);
  EXPECT_EQ(stored("fi_Num"), (QStringList{"3", "5", "7", "8"}));
  EXPECT_EQ(stored("fi_CardNum").last(), QStringLiteral("108"));
  EXPECT_EQ(stored("fi_Surname").last(), wfx("بهرامي"));
  EXPECT_EQ(stored("fi_Dept").last(), QStringLiteral("2"));
}

// The client: 911 at edit, 1074 besides for another department's person,
// raised; 1074 again when a person is moved to another department at post
// (a message and a silent stop). Nothing reaches the database.
TEST_P(WFixInfTest, EditingAnotherDepartmentsPersonNeeds911And1074AtEditAndAtPost) {
  const struct {
    int num;
    std::vector<int> without;
    bool allowed;
  } edits[] = {{3, {WFixInfRights::Edit}, false},
               {3, {WFixInfRights::OtherDeptEdit}, true},
               {5, {WFixInfRights::OtherDeptEdit}, false},
               {5, {WFixInfRights::OtherDeptInsert}, true}};
  TWFixInfCDSFrame* f = sheet();
  for (const auto& e : edits) {
    SCOPED_TRACE(e.num);
    withoutFacilities(e.without);
    locate(f, e.num);
    if (e.allowed) {
      f->DynCDS->Edit();
      f->DynCDS->Cancel();
    } else {
      EXPECT_THROW(f->DynCDS->Edit(), Exception);
      EXPECT_EQ(f->DynCDS->State(), TDataSetState::dsBrowse);
    }
  }
  withoutFacilities({WFixInfRights::OtherDeptEdit});
  locate(f, 3);
  f->DynCDS->Edit();
  f->DynCDS->FieldByName(QStringLiteral("fi_Dept"))->SetAsInteger(2);
  {
    ModalSteps steps;
    steps.Answer(mrOk);
    EXPECT_THROW(f->DynCDS->Post(), EAbort);
    EXPECT_EQ(steps.Messages.size(), 1);
  }
  f->DynCDS->Cancel();
  EXPECT_EQ(stored("fi_Dept"), (QStringList{"1", "2", "1"}));
}

// The server judges the rows again: with the client holding every right,
// an insert without 910 and a change of another department's person
// without 1074 are refused, and the database keeps what it had.
TEST_P(WFixInfTest, TheServerRefusesAnInsertWithout910AndAChangeWithout1074) {
  TWFixInfCDSFrame* f = sheet();
  serverWithout({WFixInfRights::Insert});
  f->DynCDS->Append();
  fillNew(f, "جديد", unit);
  EXPECT_FALSE(post(f, true).isEmpty());
  EXPECT_EQ(stored("fi_Num"), (QStringList{"3", "5", "7"}));

  serverWithout({WFixInfRights::OtherDeptEdit});
  TWFixInfCDSFrame* g = sheet();
  const auto change = [&](int num, bool refused) {
    locate(g, num);
    g->DynCDS->Edit();
    g->DynCDS->FieldByName(QStringLiteral("fi_Surname"))->SetAsString(QStringLiteral("changed"));
    return post(g, refused).isEmpty();
  };
  EXPECT_FALSE(change(5, true)) << "another department's person";
  EXPECT_TRUE(change(7, false)) << "a person of the user's department";
  EXPECT_EQ(stored("fi_Surname"), (QStringList{wfx("احمدي"), wfx("بهرامي"), QStringLiteral("changed")}));
}

// Three marked rows go after one question with their count; No keeps
// them; without marks the current row is asked about.
// The list's forms, print templates and column sets open in the payroll
// definition dialogs; a new form's defaults come from the worksheet.
TEST_P(WFixInfTest, TheDefinitionDialogsOfTheListOpen) {
  WriteShippedDefinitions(*conn, PrnDefShippedPrints());
  auto* fieldDefs = Create<TWFieldDefDD_DM>(nullptr);
  auto* main = Create<TParentMainForm>(nullptr);
  main->NoAppUtils = true;
  main->Show();
  RegisterWFixInfDefKinds();
  const TDefKindRow* forms = TDefKindHandlers::Find(TDefDispatcher::FormDefs, WFixInfFormKind);
  ASSERT_TRUE(forms && forms->Open);
  forms->Open(WFixInfFormKind, 0);
  TWMstZfdDefDlg* dlg = nullptr;
  for (TCustomForm* f : main->ChildForms)
    if (auto* d = dynamic_cast<TWMstZfdDefDlg*>(f); d && d->GetKind() == WFixInfFormKind)
      dlg = d;
  ASSERT_NE(dlg, nullptr);
  ASSERT_TRUE(dlg->FrameClass);
  TBaseCDSFrame* made = dlg->FrameClass.Construct();
  EXPECT_NE(dynamic_cast<TWFixInfCDSFrame*>(made), nullptr);
  made->Free();
  for (TDefDispatcher p : {TDefDispatcher::PrnTemplates, TDefDispatcher::MDDefs}) {
    const TDefKindRow* row = TDefKindHandlers::Find(p, WFixInfFormKind);
    ASSERT_TRUE(row && row->Open);
    row->Open(WFixInfFormKind, 0);
  }
  int designers = 0;
  for (TCustomForm* f : main->ChildForms)
    designers += f->ClassInfo() == &TWZpdDefDlg::StaticClassInfo() || f->ClassInfo() == &TWMDDefDlg::StaticClassInfo();
  EXPECT_EQ(designers, 2);
  for (TDefDispatcher p : {TDefDispatcher::FormDefs, TDefDispatcher::PrnTemplates, TDefDispatcher::MDDefs})
    TDefKindHandlers::Unregister(p, WFixInfFormKind);
  main->Free();
  fieldDefs->Free();
}

// The record dialog's forms (824) open in the plain payroll form dialog
// over the worksheet's mask and manager, without prints; a new form's
// defaults come from the dialog made on a list of its own.
TEST_P(WFixInfTest, TheRecordDialogsFormsOpenInThePlainFormDialog) {
  RegisterWFixInfDefKinds();
  wdefstest::CheckDefKindDialogs(*conn, {{WFixInfDlgFormKind, 0, &TWZfdDefDlg::StaticClassInfo(),
                                          &TWFixInfDlgFrame::StaticClassInfo(), QString(), -1, false}});
}

TEST_P(WFixInfTest, DeletingMarkedRowsAsksOnce) {
  TWFixInfCDSFrame* f = sheet();
  auto markAll = [&] {
    for (int r = 1; r <= f->DynCDS->RecordCount(); ++r) {
      f->DynCDS->SetRecNo(r);
      f->dbg_List->SelectedRows()->SetCurrentRowSelected(true);
    }
  };
  markAll();
  {
    ModalSteps steps;
    steps.Answer(mrNo);
    f->btn_DeleteClick(nullptr);
    ASSERT_EQ(steps.Messages.size(), 1);
    EXPECT_EQ(steps.Messages[0], wfx("تاييد حذف 3 رکورد مشخصات پايه پرسنلي انتخاب شده"));
  }
  EXPECT_EQ(stored("fi_Num").size(), 3);
  {
    ModalSteps steps;
    steps.Answer(mrYes);
    f->btn_DeleteClick(nullptr);
    EXPECT_EQ(steps.Messages.size(), 1);
  }
  EXPECT_TRUE(stored("fi_Num").isEmpty());
}

TEST_P(WFixInfTest, DeletingTheCurrentRowAsksAboutIt) {
  TWFixInfCDSFrame* f = sheet();
  locate(f, 5);
  {
    ModalSteps steps;
    steps.Answer(mrYes);
    f->btn_DeleteClick(nullptr);
    ASSERT_EQ(steps.Messages.size(), 1);
    EXPECT_EQ(steps.Messages[0], wfx("تاييد حذف رکورد مشخصات پايه پرسنلي تحت مکاننما"));
  }
  EXPECT_EQ(stored("fi_Num"), (QStringList{"3", "7"}));
}

// The month's commands show only with a month and their screen; without a
// month the main salary columns stay empty though the person has a record.
TEST_P(WFixInfTest, WithoutAMonthTheMonthCommandsHideAndTheMainColumnsAreEmpty) {
  conn->execute(
      "insert into _WMainLog (ml_DateTime, ml_Inserter, ml_Month, ml_Desc) "
      "select '2022-02-01 00:00:00.000', min(u_Num), 1, 'run' from _Users");
  conn->execute(
      "insert into _WMainInf (mi_MainLogKey, mi_FixKey, mi_Dept, mi_OrgUnitKey, mi_Month, mi_DateTime) "
      "select ml_Key, fi_Key, fi_Dept, fi_OrgUnitKey, 1, '2022-02-01 00:00:00.000' from _WMainLog, _WFixInf "
      "where fi_Num = 3");
  std::vector<int> opened;
  WFixInfLinks::ShowMainRec = [&](int key, int month, const TWDeptOUParams*, const TWMainParams*, bool) {
    opened.push_back(key);
    opened.push_back(month);
  };
  WFixInfLinks::ShowPayBill = WFixInfLinks::ShowMainRec;
  const struct {
    int month;
    bool shown;
    const char* mainKeys;
  } cases[] = {{0, false, "-"}, {1, true, "x"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.month);
    TWFixInfCDSFrame* f = sheet(c.month);
    EXPECT_EQ(f->mi_WMainRec->Visible(), c.shown);
    EXPECT_EQ(f->mi_WPayBill->Visible(), c.shown);
    EXPECT_FALSE(f->mi_WFixMain->Visible()) << "no screen registered";
    TField* mi = f->DynCDS->FindField(QStringLiteral("mi_Key"));
    ASSERT_NE(mi, nullptr);
    locate(f, 3);
    EXPECT_EQ(mi->IsNull(), !c.shown);
    locate(f, 5);
    EXPECT_TRUE(mi->IsNull());
  }
  TWFixInfCDSFrame* f = sheet(1);
  locate(f, 3);
  quint16 key = 120;  // F9
  f->FrameKeyDown(key, 0);
  EXPECT_EQ(key, 0);
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_EQ(opened[1], 1);
}

// On an empty sheet the process runner and the import do nothing, not even
// ask for rights.
TEST_P(WFixInfEmptyTest, RunProcessAndImportDoNothingOnAnEmptySheet) {
  bool imported = false;
  WFixInfLinks::RunImport = [&](TWRepCDSFrame*) { imported = true; };
  withoutFacilities({WFixInfRights::RunProcess, WFixInfRights::Import});
  TWFixInfCDSFrame* f = sheet();
  ASSERT_TRUE(f->DynCDS->IsEmpty());
  ModalSteps steps;
  f->RunProcess(false);
  f->RunProcess(true);
  f->btn_WImpClick(nullptr);
  EXPECT_FALSE(imported);
  EXPECT_TRUE(steps.Messages.isEmpty());
}

// The hints follow the marks; without full use of payroll the sheet is read
// only and its writing commands are off.
TEST_P(WFixInfTest, HintsFollowTheMarksAndReportUsersOnlyRead) {
  TWFixInfCDSFrame* f = sheet();
  f->UpdateOnIdle();
  EXPECT_EQ(f->btn_RunProcess->Hint(), wfx(SWFixInfRunCurrent));
  EXPECT_EQ(f->btn_Delete->Hint(), wfx(SWFixInfDeleteCurrent) + QStringLiteral(" (Ctrl+Del)"));
  for (int r : {1, 3}) {
    f->DynCDS->SetRecNo(r);
    f->dbg_List->SelectedRows()->SetCurrentRowSelected(true);
  }
  f->UpdateOnIdle();
  EXPECT_EQ(f->mi_RunProcess->Caption(), wfx("اجراي پردازه اضافي براي 2 رکورد انتخاب شده"));
  EXPECT_EQ(f->btn_Delete->Hint(), wfx("حذف 2 رکورد مشخصات پايه پرسنلي انتخاب شده (Ctrl+Del)"));

  conn->execute("update _Users set u_SWCtrl4 = 2");
  conn->execute("update _UsersVersion set uv_Value = uv_Value + 1");
  app->LogoutCurrent();
  app->LoginToServer(db->name());
  TWFixInfCDSFrame* ro = sheet();
  EXPECT_TRUE(ro->DynCDS->ReadOnly);
  for (TToolButton* b : {ro->btn_Insert, ro->btn_Delete, ro->btn_GridEdit, ro->btn_RunProcess})
    EXPECT_FALSE(b->Enabled()) << b->Name().toStdString();
  EXPECT_FALSE(ro->DlgFrame->btn_Insert->Enabled());
}

// The grid's workbook holds the rows.
TEST_P(WFixInfTest, TheWorkbookHoldsThePersons) {
  TWFixInfCDSFrame* f = sheet();
  const QJsonObject cells = ExportedSheetCells([&] { ExportGridToExcel(f, f->dbg_List); });
  QStringList values;
  for (auto it = cells.begin(); it != cells.end(); ++it)
    values << it.value().toObject()[QStringLiteral("value")].toVariant().toString();
  for (const char* w : {"احمدي", "بهرامي", "كريمي"})
    EXPECT_TRUE(values.contains(wfx(w))) << w << values.join(' ').toStdString();
}

// Without a stored dialog form a person added from the worksheet is typed
// in the dialog's own edits: its OK stores him, its Cancel drops him, and
// the dialog closes either way.
TEST_P(WFixInfEmptyTest, TheDialogStoresANewPersonWithOKAndDropsHimWithCancel) {
  TWFixInfCDSFrame* f = sheet();
  const struct {
    const char* button;
    const char* surname;
    QStringList stored;
  } cases[] = {
      {"btn_Cancel", "لغو شده", {}}, {"btn_OK", "احمدي", {wfx("احمدي، n")}}, {"btn_Cancel", "دوم", {wfx("احمدي، n")}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    QString caption;
    bool closed = false;
    {
      ModalSteps steps;
      steps.Then([&](TCustomForm* form) {
        TZfdBitBtn* b = nullptr;
        for (auto* w : form->findChildren<TZfdBitBtn*>())
          if (w->Name() == QLatin1String(c.button) && w->isVisible())
            b = w;
        ASSERT_NE(b, nullptr) << "the dialog shows no " << c.button;
        caption = b->Caption();
        auto* surname = dynamic_cast<TZfdDBEdit*>(f->DlgFrame->FindComponent(QStringLiteral("edt_fi_Surname")));
        ASSERT_NE(surname, nullptr);
        // Each edit says what it is.
        for (const auto& [field, caption] :
             {std::pair{"fi_Num", "شماره پرسنلی"}, std::pair{"fi_Surname", "نام خانوادگی"}}) {
          auto* l = dynamic_cast<TLabel*>(f->DlgFrame->FindComponent(QStringLiteral("lbl_") + QLatin1String(field)));
          ASSERT_NE(l, nullptr) << field;
          EXPECT_EQ(l->Caption(), wfx(caption));
          EXPECT_TRUE(l->isVisible()) << field;
        }
        fillNew(f, c.surname, unit);
        f->DynCDS->FieldByName(QStringLiteral("fi_Dept"))->SetAsInteger(1);
        ASSERT_TRUE(b->Enabled());
        b->Click();
        closed = !form->isVisible() || form->ModalResult() != mrNone;
      });
      f->btn_InsertClick(nullptr);
      EXPECT_TRUE(steps.Messages.isEmpty()) << steps.Messages.join(' ').toStdString();
    }
    EXPECT_TRUE(closed);
    EXPECT_EQ(caption, wfx(std::string(c.button) == "btn_OK" ? "تصويب" : "لغو"));
    EXPECT_EQ(f->DynCDS->State(), TDataSetState::dsBrowse);
    EXPECT_EQ(stored("fi_Surname_Name"), c.stored);
  }
}

// The print needs 912 besides 908.
TEST_P(WFixInfTest, ThePrintNeeds912) {
  TWFixInfCDSFrame* f = sheet();
  withoutFacilities({WFixInfRights::Print});
  ModalSteps steps;
  steps.Answer(mrOk);
  EXPECT_THROW(f->CreatePrnTemplate(), EAbort);
  EXPECT_EQ(steps.Messages.size(), 1);
}

// The worksheet and its record dialog as the user sees them.
TEST_P(WFixInfTest, TheWorksheetAndItsDialogAsShown) {
  TWFixInfCDSFrame* f = sheet();
  locate(f, 5);
  f->SetBounds(0, 0, 900, 420);
  const QString dir = qEnvironmentVariable("VIVUR_SCREENSHOT_DIR", testkit::tempDir());
  SaveScreenshot(f, dir + QStringLiteral("/WFixInfCDSFrame.png"));
  bool shown = false;
  {
    ModalSteps steps;
    steps.Then([&](TCustomForm* form) {
      auto* surname = dynamic_cast<TZfdDBEdit*>(f->DlgFrame->FindComponent(QStringLiteral("edt_fi_Surname")));
      shown = surname && surname->GetText() == wfx("بهرامي");
      SaveScreenshot(form, dir + QStringLiteral("/WFixInfDlgFrame.png"));
      form->SetModalResult(mrCancel);
    });
    f->btn_EditByDlgClick(nullptr);
  }
  EXPECT_TRUE(shown) << "the dialog shows the current person";
}

// The dialog hands the typed choices to the worksheet: the name search
// narrows the rows, no posted month leaves the month at none; the main
// window's questions are answered from the current row.
TEST_P(WFixInfTest, TheDialogsChoicesReachTheRowsAndTheRowAnswersTheMainWindow) {
  auto* f = Create<TWFixInfCDSFrame>();
  frames.push_back(f);
  f->FixInfParams().DeptOUParams->DeptNums = QStringLiteral("AA");
  auto* dlg = static_cast<TWFixInfDlg*>(f->CreateReportDlg());
  dlg->ParamsToControls(f);
  EXPECT_EQ(dlg->GetText(), wfx(SWFixInfDlgCaption));
  dlg->FixFrame->edt_NameSrch->SetText(wfx("مي"));
  dlg->CheckParams();
  dlg->ControlsToParams(f);
  dlg->Free();
  EXPECT_EQ(f->FixInfParams().Month, 0);
  EXPECT_EQ(f->FixInfParams().FixParams->NameSearch, wfx("مي"));
  ASSERT_TRUE(f->PrepareReport(false));
  EXPECT_EQ(column(*f->DynCDS, "fi_Num"), (QStringList{"5", "7"}));
  QVariant v;
  f->GetWPatReportVariable(301, v);
  EXPECT_EQ(v.toString(), wfx("مي"));

  locate(f, 7);
  const int key = conn->scalar("select fi_Key from _WFixInf where fi_Num = 7").toInt();
  for (const auto& [msg, expected] : {std::pair{int(fmPersonKey), key}, std::pair{int(fmDetKey), 0}}) {
    TMessage m{};
    m.Msg = msg;
    f->WndProc(m);
    EXPECT_EQ(m.Result, expected) << msg;
  }
}

VIVUR_ACC_ROADS(WFixInfTest);
VIVUR_ACC_ROADS(WFixInfEmptyTest);
VIVUR_ACC_ROADS(WFixInfFieldTest);
