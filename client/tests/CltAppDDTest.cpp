// The application module's data definitions and their dataset handlers, on
// dynamic datasets against a server on both backends.
#include "client/tests/CltAppFixture.h"
#include "client/ui/LoginDlgs.h"
#include "core/DynamicDSP.h"
#include "core/SolarDate.h"
#include "core/XMLUtils.h"
#include "core/ui/DynamicCDS.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/os/Account.h"
#include "platform/testkit/TestEnv.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Forms.h"

#include <QDialog>
#include <QListWidget>

namespace {

// Logs a fully granted user in to the server and holds one open dataset at a time for the tests.
// The definitions belong to the application module or to the test, while the dataset belongs to
// the fixture.
class CltAppDDTest : public CltAppTest {
 protected:
  void SetUp() override {
    CltAppTest::SetUp();
    // A skip or a fatal failure in the base SetUp only returns from it, so without this test the
    // code would go on to use a connection and an application that may not exist.
    if (IsSkipped() || HasFatalFailure())
      return;
    // Every facility, so that each list may be read and written.
    conn->execute(QStringLiteral("update _Users set u_GrantSet = ?"), {DbValue(QString(250, QLatin1Char('f')))});
    // The version is raised together with the grants and before the login; the last test does the
    // same when it takes the grants away.
    conn->execute(QStringLiteral("update _UsersVersion set uv_Value = uv_Value + 1"));
    app->LoginToServer(db->name());
    ASSERT_TRUE(app->IsLoggedIn());
  }
  void TearDown() override {
    // The dataset holds a pointer to the application's connection, so it has to go before the base
    // class takes the application down.
    cds.reset();
    CltAppTest::TearDown();
  }
  // Opens a definition on a new dataset: connection and provider first, then the definition, then
  // the use of its fields, and Open last. The assignment destroys the previous dataset, so a
  // reference from an earlier call, and any field taken from it, is dead after the next one.
  TDynamicCDS& open(TDataDef* dd) {
    cds = std::make_unique<TDynamicCDS>();
    cds->AppServer = app->DCOMConn();
    cds->ProviderName = QString::fromLatin1(TheDSPName);
    cds->SetDataDef(dd);
    // Every field is used, as a screen showing them all would.
    TDataSetDef* def = cds->GetDataSetDef();
    for (int i = 0; i < def->Fields()->Count(); ++i) {
      QString fieldName = def->Fields()->GetItem(i)->FieldName;
      def->UseField(fieldName, nullptr, QString());
    }
    cds->Open();
    return *cds;
  }
  // Gives the message of the Exception that f throws, or a null string if it throws none; a null
  // QString equals "", which is how the tests state that a value was accepted. Other exception
  // types pass through to the test.
  template <class F>
  QString refusal(F&& f) {
    try {
      f();
    } catch (const Exception& e) {
      return e.message();
    }
    return QString();
  }
  std::unique_ptr<TDynamicCDS> cds;
};

// Picks the row of the account picker whose label is `label`.
ModalScript::Step pick(const QString& label) {
  // The label is captured by value because the step runs later, when the dialog is up and pick has
  // long returned.
  return [label](QWidget* w) {
    auto* list = w->findChild<QListWidget*>(QStringLiteral("lst_Accounts"));
    ASSERT_NE(list, nullptr);
    const auto items = list->findItems(label, Qt::MatchExactly);
    ASSERT_FALSE(items.isEmpty()) << label.toStdString();
    list->setCurrentItem(items.first());
    qobject_cast<QDialog*>(w)->accept();
  };
}

}  // namespace

TEST_P(CltAppDDTest, TheTenDefinitionsAndTheirHandlers) {
  const std::pair<TDataDef*, const char*> defs[] = {
      {app->dd_CalenBody, "تقويم"},
      {app->dd_CalenOccasions, "مناسبتها"},
      {app->dd_CalenLunar, "تعاريف سالهاي قمري"},
      {app->dd_CalenNotes, "يادداشتها و هشدارهاي تقويم"},
      {app->dd_Users, "كاربران"},
      {app->dd_DenyList, "ممانعتهاي ويژه"},
      {app->dd_Units, "واحدها (مقدار - تعداد)"},
      {app->dd_CurrUnits, "واحدهاي پول (ارز)"},
      {app->dd_CheckMarks, "اسامي انواع تصفيه"},
      {app->dd_AddrBookRelNames, "اسامي انواع رابطه در دفتر تلفن و نشاني"},
  };
  // The position in the table is the expected DDId less one: dd_CalenBody has 1 and
  // dd_AddrBookRelNames 10. The rows must stay in this order.
  for (int i = 0; i < 10; ++i) {
    ASSERT_NE(defs[i].first, nullptr) << i;
    EXPECT_EQ(defs[i].first->DDId, i + 1);
    EXPECT_EQ(defs[i].first->Desc(), QString::fromUtf8(defs[i].second));
    ASSERT_NE(defs[i].first->_DataSetDef(), nullptr);
  }
  EXPECT_EQ(app->dd_Users->UpdateMode, TUpdateMode::upWhereKeyOnly);
  EXPECT_EQ(app->dd_CheckMarks->UpdateMode, TUpdateMode::upWhereAll);
  EXPECT_EQ(app->dsd_UsersDenyList->MasterDataSetDef(), app->dsd_Users);
  EXPECT_EQ(app->dsd_Users->FindField("u_DeptName")->LookupDataSet, app->DeptsDS());
  EXPECT_EQ(app->dsd_CalenBody->FindField("cb_Notes")->Desc, "يادداشت يا هشدار");
  EXPECT_TRUE(app->dsd_Units->FindField("ut_Code")->OnValidate);
  EXPECT_TRUE(app->dsd_Users->FindField("u_Password")->OnEditBtnClick);
  EXPECT_TRUE(app->dd_CalenNotes->OnGetVDataInFrame);

  // The lists of the other tables open on the server.
  for (TDataDef* dd :
       {app->dd_CalenOccasions, app->dd_CalenLunar, app->dd_CalenNotes, app->dd_DenyList, app->dd_CurrUnits}) {
    open(dd);
    EXPECT_TRUE(cds->Active()) << dd->Name().toStdString();
  }
  app->LoadCheckMarkNames();
  EXPECT_EQ(app->CheckMarkNames.Count(), 78);
  EXPECT_EQ(app->CheckMarkNames[8], "كارمند") << "kind 1 follows the 8 marks of kind 0";
}

// The two duplicate cases differ in origin: 7 was read from the server, while 5 is so far posted
// only in the dataset. The check has to find both before anything is applied.
TEST_P(CltAppDDTest, UnitCodesArePositiveAndUniqueInTheUnsavedList) {
  conn->execute(QStringLiteral("insert into _Units (ut_Code, ut_Name) values (7, 'kg')"));
  TDynamicCDS& ds = open(app->dd_Units);
  ds.Append();
  ds.FieldByName("ut_Code")->SetAsInteger(5);
  ds.FieldByName("ut_Name")->SetAsString("a");
  ds.FieldByName("ut_FracCount")->SetAsInteger(0);
  ds.Post();
  ds.Append();
  ds.FieldByName("ut_Name")->SetAsString("b");
  ds.FieldByName("ut_FracCount")->SetAsInteger(2);
  const struct {
    int code;
    const char* message;
  } cases[] = {{5, SUnitCodeDuplicate}, {7, SUnitCodeDuplicate}, {0, SUnitCodePositive}, {-2, SUnitCodePositive}};
  for (const auto& c : cases)
    EXPECT_EQ(refusal([&] { ds.FieldByName("ut_Code")->SetAsInteger(c.code); }), QString::fromUtf8(c.message))
        << c.code;
  // A refused value leaves the row in insert state, so the same row can still take a valid code
  // and be posted.
  ds.FieldByName("ut_Code")->SetAsInteger(6);
  ds.Post();
  // A row keeps its own code.
  ds.First();
  ds.Edit();
  EXPECT_EQ(refusal([&] { ds.FieldByName("ut_Code")->SetAsInteger(ds.FieldByName("ut_Code")->AsInteger()); }), "");
  ds.Cancel();
  ASSERT_EQ(ds.ApplyUpdates(0), 0);
  // Three rows are the 7 inserted directly plus 5 and 6 from the dataset; the cancelled edit adds
  // nothing.
  EXPECT_EQ(conn->scalar(QStringLiteral("select count(*) from _Units")).toInt(), 3);

  TDynamicCDS& curr = open(app->dd_CurrUnits);
  curr.Append();
  EXPECT_EQ(refusal([&] { curr.FieldByName("cu_Code")->SetAsInteger(0); }), QString::fromUtf8(SCurrCodePositive));
  curr.Cancel();
}

// Both halves test fields whose value or text depends on another field of the same row: the
// month's name on the calendar type, and the alert's user on the flag for all users.
TEST_P(CltAppDDTest, OccasionMonthsAndNotesForEveryUser) {
  TDynamicCDS& occ = open(app->dd_CalenOccasions);
  occ.Append();
  TField* month = occ.FieldByName("co_Month");
  occ.FieldByName("co_CalenType")->SetAsInteger(1);
  month->SetText(QStringLiteral("تير"));  // a solar name stores its number
  EXPECT_EQ(month->AsInteger(), 4);
  EXPECT_EQ(month->Text(), "April");
  occ.FieldByName("co_CalenType")->SetAsInteger(2);
  // The stored number stays 4 and only its text changes with the calendar type; the name list
  // counts from zero, hence index 3.
  EXPECT_EQ(month->Text(), LunarMonthNames()[3]);
  // The calendar type is still 2 here, so typed names are not limited to those of the chosen
  // calendar.
  month->SetText(QStringLiteral("December"));
  EXPECT_EQ(month->AsInteger(), 12);
  occ.Cancel();

  TDynamicCDS& notes = open(app->dd_CalenNotes);
  notes.Append();
  // The flag is not stored by itself: a null cn_AlertUserNum stands for all users. Setting the
  // flag clears the number, and clearing it puts in the current user.
  TField* all = notes.FieldByName("cn_AlertAllUsers");
  TField* user = notes.FieldByName("cn_AlertUserNum");
  notes.FieldByName("cn_Day")->SetAsInteger(1);
  notes.FieldByName("cn_Month")->SetAsInteger(1);
  notes.FieldByName("cn_AlertKind")->SetAsInteger(0);
  all->SetAsBoolean(false);
  EXPECT_EQ(user->AsInteger(), app->GetUserNum());
  all->SetAsBoolean(true);
  EXPECT_TRUE(user->IsNull());
  notes.Post();
  // The flag still holds after Post, when only the null user number is there to derive it from.
  EXPECT_TRUE(all->AsBoolean());
  notes.Edit();
  all->SetAsBoolean(false);
  notes.Post();
  ASSERT_EQ(notes.ApplyUpdates(0), 0);
  EXPECT_EQ(conn->scalar(QStringLiteral("select cn_AlertUserNum from _CalenNotes")).toInt(), app->GetUserNum());
  // Reopening drops the values held in memory, so the flag must be worked out again from the row
  // the server returns.
  notes.Close();
  notes.Open();
  EXPECT_FALSE(notes.FieldByName("cn_AlertAllUsers")->AsBoolean()) << "calculated from the stored user";
}

TEST_P(CltAppDDTest, UsersAccountsAndPasswords) {
  // Through HTTP the accounts are vivur-server's, asked of it; it runs on
  // this computer here, so the answers are the same.
  conn->execute(QStringLiteral("insert into _Depts (dpt_Code, dpt_Name) values (1, 'مالي')"));
  const int dept = conn->scalar(QStringLiteral("select dpt_Num from _Depts")).toInt();
  conn->execute(QStringLiteral("update _Users set u_Dept = ?"), {DbValue(dept)});
  app->RefreshDepts();  // as after an edit of the departments
  TDynamicCDS& ds = open(app->dd_Users);
  ds.First();
  const QString me = CurrentUserName();
  EXPECT_EQ(ds.FieldByName("u_NTName")->AsString(),
            SidTextToAccountName(TCallerIdentity::Current().SidText, QString()));
  EXPECT_TRUE(ds.FieldByName("u_NTName")->AsString().endsWith(me));
  EXPECT_EQ(ds.FieldByName("u_Password")->DisplayText(), "*****");
  EXPECT_EQ(ds.FieldByName("u_DeptName")->AsString(), "مالي");

  // The button handlers are called with a control, so they need a real edit bound through a data
  // source to reach the row being edited.
  auto* form = Create<TForm>(nullptr);
  auto* source = Create<TDataSource>(form);
  source->SetDataSet(&ds);
  auto* edit = Create<TDBEdit>(form);
  edit->SetParent(form);
  edit->SetDataSource(source);
  edit->SetDataField("u_NTName");

  // A typed account name fills the identifier, the kind and the name.
  ds.Append();
  EXPECT_EQ(refusal([&] { ds.FieldByName("u_NTName")->SetAsString("no-such-account-xyz"); }),
            QString::fromUtf8(SUnknownNTUser));
  ds.FieldByName("u_NTName")->SetAsString(me);
  EXPECT_EQ(ds.FieldByName("u_sid")->AsString(), TCallerIdentity::Current().SidText);
  EXPECT_FALSE(ds.FieldByName("u_IsGroup")->AsBoolean());
  EXPECT_EQ(ds.FieldByName("u_Name")->AsString(), me);
  ds.Cancel();

  // Picking the administrators is refused and the picker opens again.
  ds.Append();
  {
    // The steps are queued before the call because the handler does not return until its dialogs
    // are closed. They run in order: the picker, the refusal message, then the picker again.
    ModalScript script;
    script.Then(pick(QStringLiteral("BUILTIN\\Administrators"))).ThenMessage().Then(pick(QStringLiteral("Everyone")));
    app->dsd_UsersNTUserNameEditBtnClick(edit);
    EXPECT_TRUE(script.Done());
    ASSERT_EQ(script.Messages.size(), 1);
    EXPECT_EQ(script.Messages[0], QString::fromUtf8(SAdministratorsNotUser));
  }
  EXPECT_EQ(ds.FieldByName("u_sid")->AsString(), QString::fromLatin1(SidTextEveryone));
  EXPECT_TRUE(ds.FieldByName("u_IsGroup")->AsBoolean());
  // The row now holds Everyone, a group, so a password is refused. The handler gets the edit bound
  // to u_NTName, which shows that it works on the current row and not on the edit's own field.
  EXPECT_EQ(refusal([&] { app->dsd_UsersPasswordEditBtnClick(edit); }), QString::fromUtf8(SGroupPassword));
  ds.Cancel();

  // A password set on a user row is stored as a hash and shown masked. Over
  // HTTP the caller is a clerk, who may change only the rows of other
  // ordinary users: the row of an ordinary account of this computer.
  if (isHttp()) {
    const auto other = LookupUserByName(QStringLiteral("nobody"));
    if (!other)
      GTEST_SKIP() << "no ordinary account here to stand for another user";
    conn->execute(QStringLiteral("insert into _Users (u_sid, u_Name, u_IsGroup, u_SWCtrl0) values (?, 'other', 0, 3)"),
                  {DbValue(SidToText(other->Sid()))});
    // The row was inserted straight into the table, so the list has to be read again before Locate
    // can find it.
    ds.Close();
    ds.Open();
    ASSERT_TRUE(ds.Locate(QStringLiteral("u_Name"), QStringLiteral("other")));
  } else {
    ds.First();
  }
  // The key is kept because the row must be found again after the dataset is reopened, when the
  // current position is lost.
  const int userNum = ds.FieldByName("u_Num")->AsInteger();
  {
    ModalScript script;
    script.Then([](QWidget* w) {
      auto* d = dynamic_cast<TGetPasswordDlg*>(w);
      ASSERT_NE(d, nullptr);
      d->edt_Password->SetText("s3cret!");
      d->edt_Confirm->SetText("s3cret!");
      d->SetModalResult(mrOk);
    });
    app->dsd_UsersPasswordEditBtnClick(edit);
    EXPECT_TRUE(script.Done());
  }
  // The handler only changes the row in the dataset. Post ends the edit and ApplyUpdates sends it,
  // and the hash can be read from the table only after both.
  ds.Post();
  ASSERT_EQ(ds.ApplyUpdates(0), 0);
  // Read past the dataset, whose display text would show the mask instead of what is stored.
  const QString stored =
      conn->scalar(QStringLiteral("select u_Password from _Users where u_Num = ?"), {DbValue(userNum)}).toString();
  EXPECT_NE(stored, "s3cret!");
  EXPECT_TRUE(CheckUserPassword(stored, QStringLiteral("s3cret!")));
  ds.Close();
  ds.Open();
  ASSERT_TRUE(ds.Locate(QStringLiteral("u_Num"), userNum));
  EXPECT_EQ(ds.FieldByName("u_Password")->DisplayText(), "*****");

  // The users list as a person sees it.
  auto* grid = Create<TDBGrid>(form);
  grid->SetParent(form);
  grid->SetDataSource(source);
  for (const char* f : {"u_Num", "u_Name", "u_NTName", "u_IsGroup", "u_DeptName", "u_Password"})
    grid->Columns()->Add()->SetFieldName(QString::fromLatin1(f));
  grid->setGeometry(0, 0, 640, 200);
  form->resize(640, 240);
  form->Show();
  QApplication::processEvents();
  EXPECT_TRUE(form->grab().save(testkit::tempDir() + "/users.png"));
  // With the variable set to a directory a second copy is kept there; a failure to save that copy
  // does not fail the test.
  if (qEnvironmentVariableIsSet("VIVUR_SCREENSHOTS"))
    form->grab().save(qEnvironmentVariable("VIVUR_SCREENSHOTS") + "/users.png");
  // The source, edit and grid were created with the form as owner and go with it, while the
  // dataset they show is still alive.
  form->Free();
}

namespace {

// Adds a field to a definition made by hand. One from a joined table is made read-only and gets no
// provider flags, so it is shown but takes no part in the update of the main table.
TDDField* addField(TDataSetDef* d, const char* fieldName, TDDFieldDataType type, const char* joinTable = nullptr) {
  TDDField* f = d->Fields()->Add();
  f->FieldName = QString::fromLatin1(fieldName);
  f->SetDataType(type);
  if (joinTable) {
    f->SetJoinTableName(QString::fromLatin1(joinTable));
    f->ReadOnly = true;
    f->ProviderFlags = 0;
  }
  return f;
}

}  // namespace

// A user's department fields follow its key: filled from the server, cleared
// for a null key however read-only they are, left alone for a missing row.
TEST_P(CltAppDDTest, JoinedFieldsFollowTheirKey) {
  conn->execute(QStringLiteral("insert into _Depts (dpt_Code, dpt_Name) values (21, 'فروش'), (22, 'مالي')"));
  // Only department 22 has a currency with its code. A user in department 21 therefore starts with
  // a null cu_Name, which lets the test see exactly when the nested join is followed.
  conn->execute(QStringLiteral("insert into _CurrUnits (cu_Code, cu_Name) values (22, 'دلار')"));
  const int sales = conn->scalar(QStringLiteral("select dpt_Num from _Depts where dpt_Code = 21")).toInt();
  // Relies on the two rows of the one insert getting consecutive numbers, in the order they were
  // written.
  const int finance = sales + 1;
  conn->execute(QStringLiteral("update _Users set u_Dept = ?"), {DbValue(sales)});
  // Owns both definitions made below and is a local, so it dies at the end of the test, before
  // TearDown runs.
  TComponent owner(nullptr);
  auto* def = Create<TDataSetDef>(&owner);
  def->DSName = QStringLiteral("UsersDS");
  def->TableName = QStringLiteral("_Users");
  TDSDJoinTable* depts = def->JoinTables()->Add();
  depts->TableName = QStringLiteral("_Depts");
  depts->JoinKind = jkLeftOuter;
  depts->JoinExp = QStringLiteral("u_Dept = dpt_Num");
  TDSDJoinTable* curr = def->JoinTables()->Add();
  curr->TableName = QStringLiteral("_CurrUnits c");
  // The currency joins on dpt_Code, a column of _Depts and not of _Users, so it has to be nested
  // under that table. The alias is part of the table name, and the field below repeats it in full.
  curr->JoinKind = jkLeftOuter;
  curr->JoinExp = QStringLiteral("c.cu_Code = dpt_Code");
  curr->NestedJTName = QStringLiteral("_Depts");
  TDDField* key = addField(def, "u_Num", dftInteger);
  key->ProviderFlags = pfInUpdate | pfInWhere | pfInKey;
  addField(def, "u_Dept", dftInteger);
  addField(def, "dpt_Name", dftWideString, "_Depts")->Size = 255;
  addField(def, "dpt_Code", dftInteger, "_Depts");
  TDDField* currName = addField(def, "cu_Name", dftWideString, "_CurrUnits c");
  currName->Size = 30;
  currName->SQLExpr = QStringLiteral("c.cu_Name");
  auto* dd = Create<TDataDef>(&owner);
  dd->SetDataSetDef(def);
  // The same id as dd_Users, whose table this definition reads.
  dd->DDId = 5;
  TDynamicCDS& ds = open(dd);
  ds.First();
  TField* dept = ds.FieldByName("u_Dept");
  EXPECT_EQ(ds.FieldByName("dpt_Name")->AsString(), "فروش");

  ds.Edit();
  dept->SetAsInteger(finance);
  EXPECT_TRUE(app->UpdateJoinTableFields("_Depts", "dpt_Num", QString(), dept));
  EXPECT_EQ(ds.FieldByName("dpt_Name")->AsString(), "مالي");
  EXPECT_EQ(ds.FieldByName("dpt_Code")->AsInteger(), 22);
  EXPECT_TRUE(ds.FieldByName("cu_Name")->IsNull()) << "a table joined through it is not the table's";
  // The tree variant also follows the tables joined through _Depts: the key leads to department
  // 22, and its code leads to the currency.
  EXPECT_TRUE(app->UpdateJoinTreeFields("_Depts", "dpt_Num", dept));
  EXPECT_EQ(ds.FieldByName("cu_Name")->AsString(), "دلار");

  // No department has this number, so the call returns false and the fields keep the values of the
  // previous key.
  dept->SetAsInteger(987654);
  EXPECT_FALSE(app->UpdateJoinTableFields("_Depts", "dpt_Num", QString(), dept));
  EXPECT_EQ(ds.FieldByName("dpt_Name")->AsString(), "مالي");

  // A null key counts as success, unlike a missing row. The clearing reaches the nested currency
  // too, and the fields must be read-only again afterwards.
  dept->Clear();
  EXPECT_TRUE(app->UpdateJoinTreeFields("_Depts", "dpt_Num", dept));
  for (const char* f : {"dpt_Name", "dpt_Code", "cu_Name"}) {
    EXPECT_TRUE(ds.FieldByName(f)->IsNull()) << f;
    EXPECT_TRUE(ds.FieldByName(f)->ReadOnly) << f;
  }
  // The mark must be down again after the updates, including the one that found no row.
  EXPECT_FALSE(def->InJoinUpdate);
  ds.Cancel();

  // A field of a dataset no definition describes.
  app->OpenReqSQL(QStringLiteral("u_Dept from _Users"));
  try {
    app->UpdateJoinTableFields("_Depts", "dpt_Num", QString(), app->ReqCDS()->Fields()[0]);
    ADD_FAILURE() << "no definition found";
  } catch (const Exception& e) {
    EXPECT_EQ(e.message(), QString::fromLatin1(SNoEffDSD));
  }
  // The dataset still refers to the definitions that owner is about to destroy, so it is released
  // here and not left to TearDown.
  cds.reset();
}

// vivur-server tells its accounts only to a caller who may read the users.
TEST_P(CltAppDDTest, ServerAccountsNeedTheUsersRight) {
  const QString sid = TCallerIdentity::Current().SidText;
  EXPECT_EQ(app->ServerAccountName(sid), SidTextToAccountName(sid, QString()));
  conn->execute(QStringLiteral("update _Users set u_GrantSet = ''"));
  conn->execute(QStringLiteral("update _UsersVersion set uv_Value = uv_Value + 1"));
  // The grants were changed behind a running session, so a new login is made before asking again.
  app->LogoutCurrent();
  app->LoginToServer(db->name());
  if (isHttp())
    EXPECT_THROW(app->ServerAccountName(sid), EXMLError);
  else
    EXPECT_EQ(app->ServerAccountName(sid), SidTextToAccountName(sid, QString())) << "this computer's own accounts";
}

// TEST_P bodies run only for the parameters an instantiation supplies, so without this line none
// of the tests above would run.
VIVUR_CLTAPP_ROADS(CltAppDDTest);
