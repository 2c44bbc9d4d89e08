// The per-module lists of a users row, on both backends in process and over
// HTTP: each saved change read back from the database, the post and
// default-centre refusals, the report-only departments, a code the lookup
// completes, and the users window's question for a row being inserted.
#include "CDSFrameFixture.h"
#include "ModalSteps.h"

#include "client/AccRequestEval.h"
#include "client/UserLists.h"
#include "controls/ZfdDBGrid.h"
#include "core/ui/CommonDD_DM.h"
#include "core/ui/DynamicCDS.h"
#include "platform/data/Field.h"
#include "platform/os/Account.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/testkit/ChildrenOf.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Menus.h"
#include "platform/ui/ToolBar.h"
#include "ui/main/users/UserListCDSFrames.h"
#include "ui/main/users/UserListsDD_DM.h"
#include "ui/main/users/UsersFrame.h"

namespace {

class UserListsTest : public CDSFrameTest {
 protected:
  void SetUp() override {
    CDSFrameTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    user = addRow(TSid::ForUid(getuid() + 81).ToHexText(), "كاربر يك", false);
    group = addRow(TSid::ForGid(getgid() + 82).ToHexText(), "گروه", true);
    conn->execute(
        QStringLiteral("insert into _Stocks (st_Code, st_Name, st_OName, st_IsSellable) values "
                       "(5, 'انبار پنج', 'five', 1), (17, 'انبار هفده', null, 0)"));
    stock5 = scalar(QStringLiteral("select st_Key from _Stocks where st_Code = 5"));
    stock17 = scalar(QStringLiteral("select st_Key from _Stocks where st_Code = 17"));
    // Roles: 1 consumption, 32 service.
    conn->execute(
        QStringLiteral("insert into _InvCenters (ic_Code, ic_Num, ic_Name, ic_Roles) values "
                       "('01', 1, 'مصرف', 1), ('02', 2, 'خدمات', 32)"));
    consumer = scalar(QStringLiteral("select ic_Key from _InvCenters where ic_Code = '01'"));
    servicer = scalar(QStringLiteral("select ic_Key from _InvCenters where ic_Code = '02'"));
    conn->execute(QStringLiteral("insert into _Depts (dpt_Code, dpt_Name) values (31, 'd31'), (32, 'd32')"));
    dept31 = scalar(QStringLiteral("select dpt_Num from _Depts where dpt_Code = 31"));
    dept32 = scalar(QStringLiteral("select dpt_Num from _Depts where dpt_Code = 32"));
  }
  void TearDown() override {
    RegisterUserListPicker(TUserListObject::Stocks, {});
    CDSFrameTest::TearDown();
  }
  int addRow(const QString& sid, const char* name, bool isGroup) {
    conn->execute(QStringLiteral("insert into _Users (u_sid, u_Name, u_IsGroup, u_SWCtrl0) values (?, ?, ?, 2)"),
                  {DbValue(sid), DbValue(u8(name)), DbValue(isGroup ? 1 : 0)});
    conn->execute(QStringLiteral("update _UsersVersion set uv_Value = uv_Value + 1"));
    return scalar(QStringLiteral("select u_Num from _Users where u_sid = ?"), {DbValue(sid)});
  }
  template <class F>
  std::unique_ptr<F, void (*)(F*)> open(F* f) {
    std::unique_ptr<F, void (*)(F*)> owned(f, [](F* p) { p->Free(); });
    EXPECT_TRUE(f->PrepareReport(false));
    return owned;
  }
  // The message of what `step` raises; empty when it raises nothing.
  static QString refusal(const std::function<void()>& step) {
    try {
      step();
    } catch (const Exception& e) {
      return e.message();
    }
    return QString();
  }
  int user = 0, group = 0, stock5 = 0, stock17 = 0, consumer = 0, servicer = 0, dept31 = 0, dept32 = 0;
};

// A warehouse chosen by its code is saved at once with its key; a row
// without one is refused and stays in edit; the delete asks first.
TEST_P(UserListsTest, AWarehouseRowIsSavedAtOnce) {
  auto f = open(Create<TUserStockCDSFrame>(user));
  TOrvaCDS* list = f->ListCDS();
  ASSERT_TRUE(list);
  EXPECT_EQ(f->DynCDS->FieldByName(QStringLiteral("u_Num"))->AsInteger(), user);
  list->Append();
  EXPECT_EQ(refusal([&] { list->Post(); }), u8(SUserListNoStock));
  EXPECT_EQ(list->State(), TDataSetState::dsInsert);
  list->FieldByName(QStringLiteral("us_StockCode"))->SetAsInteger(5);
  EXPECT_EQ(list->FieldByName(QStringLiteral("us_StockKey"))->AsInteger(), stock5);
  EXPECT_EQ(list->FieldByName(QStringLiteral("us_StockName"))->AsString(), u8("انبار پنج"));
  list->FieldByName(QStringLiteral("us_Deny"))->SetAsBoolean(true);
  list->Post();
  EXPECT_EQ(scalar(QStringLiteral("select count(*) from _UserStock where us_UserNum = ? and us_StockKey = ? and "
                                  "us_Deny = 1 and us_Key > 0"),
                   {DbValue(user), DbValue(stock5)}),
            1);
  // An unknown code clears the key.
  list->Append();
  list->FieldByName(QStringLiteral("us_StockCode"))->SetAsInteger(99);
  EXPECT_TRUE(list->FieldByName(QStringLiteral("us_StockKey"))->IsNull());
  list->Cancel();
  // Declined, then accepted.
  for (const auto& [answer, left] : {std::pair{mrNo, 1}, std::pair{mrYes, 0}}) {
    ModalSteps steps;
    steps.Answer(answer);
    refusal([&] { list->Delete(); });
    EXPECT_EQ(steps.Messages, QStringList{QStringLiteral("تاييد حذف انبار تحت مکاننما.")});
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from _UserStock where us_UserNum = ?"), {DbValue(user)}), left);
  }
}

// A code that the module's lookup completes aborts the edit once and leaves
// the completed code with its key.
TEST_P(UserListsTest, ACompletedCodeAbortsOnce) {
  int asked = 0;
  RegisterUserListPicker(TUserListObject::Stocks, {nullptr, [&](QVariant& code, int& key) {
                                                     ++asked;
                                                     if (code.toInt() == 7)
                                                       code = 17;
                                                     return app->GetStockKeyByCode(code.toInt(), key);
                                                   }});
  auto f = open(Create<TUserStockCDSFrame>(user));
  TOrvaCDS* list = f->ListCDS();
  list->Append();
  TField* code = list->FieldByName(QStringLiteral("us_StockCode"));
  EXPECT_THROW(code->SetAsInteger(7), EAbort);
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(code->AsInteger(), 17);
  EXPECT_EQ(list->FieldByName(QStringLiteral("us_StockKey"))->AsInteger(), stock17);
  list->Post();
  EXPECT_EQ(scalar(QStringLiteral("select us_StockKey from _UserStock where us_UserNum = ?"), {DbValue(user)}),
            stock17);
}

// The ellipsis of the code opens the chooser the module lent, and does
// nothing before one is lent; a choice puts the row in edit with its key.
TEST_P(UserListsTest, TheEllipsisOpensTheLentChooser) {
  conn->execute(QStringLiteral("insert into _UserStock (us_UserNum, us_StockKey) values (?, ?)"),
                {DbValue(user), DbValue(stock5)});
  auto f = open(Create<TUserStockCDSFrame>(user));
  TOrvaCDS* list = f->ListCDS();
  ASSERT_EQ(list->RecordCount(), 1);
  TColumn* code = nullptr;
  for (int i = 0; i < f->dbg_List->Columns()->Count(); ++i)
    if (f->dbg_List->Columns()->Items(i)->FieldName() == QLatin1String("us_StockCode"))
      code = f->dbg_List->Columns()->Items(i);
  ASSERT_TRUE(code);
  InvUsersDD().st_CodeEditBtnClick(code);
  EXPECT_EQ(list->State(), TDataSetState::dsBrowse);
  QVariant offered;
  RegisterUserListPicker(TUserListObject::Stocks, {[&](QVariant& c, int& key) {
                                                     offered = c;
                                                     key = stock17;
                                                     return true;
                                                   },
                                                   nullptr});
  InvUsersDD().st_CodeEditBtnClick(code);
  EXPECT_EQ(offered.toInt(), 5);
  EXPECT_EQ(list->State(), TDataSetState::dsEdit);
  EXPECT_EQ(list->FieldByName(QStringLiteral("us_StockCode"))->AsInteger(), 17);
  list->Post();
  EXPECT_EQ(scalar(QStringLiteral("select us_StockKey from _UserStock where us_UserNum = ?"), {DbValue(user)}),
            stock17);
}

// The default rules before the post, in their order; the row for all
// centres is stored without a centre and named so.
TEST_P(UserListsTest, TheDefaultCentresAreCheckedBeforeThePost) {
  struct Case {
    const char* what;
    bool onGroup;
    int centre;  // 0: all centres
    bool isDefault, isServicer;
    const char* refusal;
  } cases[] = {
      {"a group", true, 0, true, false, SDefICForGroup},
      {"consumption without its role", false, 2, true, false, SDefICNotConsumer},
      {"service without its role", false, 1, false, true, SDefICNotServicer},
      {"the all-centres row", false, 0, false, false, nullptr},
      {"consumption with its role", false, 1, true, false, nullptr},
  };
  for (const Case& k : cases) {
    conn->execute(QStringLiteral("delete from _UserInvCenter"));
    auto f = open(Create<TUserInvCenterCDSFrame>(k.onGroup ? group : user));
    TOrvaCDS* list = f->ListCDS();
    list->Append();
    EXPECT_FALSE(list->FieldByName(QStringLiteral("ui_IsDefault"))->AsBoolean()) << k.what;
    if (k.centre)
      list->FieldByName(QStringLiteral("ui_InvCenterKey"))->SetAsInteger(k.centre == 1 ? consumer : servicer);
    list->FieldByName(QStringLiteral("ui_IsDefault"))->SetAsBoolean(k.isDefault);
    list->FieldByName(QStringLiteral("ui_IsDefServicer"))->SetAsBoolean(k.isServicer);
    const QString refused = refusal([&] { list->Post(); });
    EXPECT_EQ(refused, k.refusal ? u8(k.refusal) : QString()) << k.what;
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from _UserInvCenter")), k.refusal ? 0 : 1) << k.what;
    if (!k.refusal && !k.centre) {
      EXPECT_EQ(list->FieldByName(QStringLiteral("ui_InvCenterNameCalc"))->AsString(), u8(SAllInvCenters));
      EXPECT_EQ(scalar(QStringLiteral("select count(*) from _UserInvCenter where ui_InvCenterKey is null")), 1);
    }
    if (k.refusal)
      list->Cancel();
  }
}

// The report-only list shows only its rows and adds report-only ones; the
// other list keeps its own.
TEST_P(UserListsTest, ReportOnlyDepartmentsAreAListOfTheirOwn) {
  conn->execute(QStringLiteral("insert into _UserDept (ud_UserNum, ud_DeptNum, ud_ReportOnly) values (?, ?, 0)"),
                {DbValue(user), DbValue(dept31)});
  for (const bool reportOnly : {true, false}) {
    auto f = open(Create<TUserDeptCDSFrame>(user, reportOnly));
    TOrvaCDS* list = f->ListCDS();
    EXPECT_EQ(f->Caption().endsWith(u8(SReportOnlyDeptsCaption)), reportOnly);
    EXPECT_EQ(f->pnl_Message != nullptr, reportOnly);
    EXPECT_EQ(list->RecordCount(), reportOnly ? 0 : 1);
    if (!reportOnly)
      break;
    list->Append();
    EXPECT_EQ(refusal([&] { list->Post(); }), u8(SUserListNoDept));
    EXPECT_EQ(refusal([&] { list->FieldByName(QStringLiteral("ud_DeptNum"))->SetAsInteger(dept32 + 1000); }),
              u8(SUserListDeptNotFound));
    list->FieldByName(QStringLiteral("ud_DeptNum"))->SetAsInteger(dept32);
    EXPECT_EQ(list->FieldByName(QStringLiteral("ud_DeptCode"))->AsInteger(), 32);
    list->Post();
    EXPECT_EQ(scalar(QStringLiteral("select ud_ReportOnly from _UserDept where ud_DeptNum = ?"), {DbValue(dept32)}), 1);
  }
}

// A department row is named from the application's list of departments,
// also while its number is being changed.
TEST_P(UserListsTest, ADepartmentIsNamedFromTheApplicationsList) {
  conn->execute(QStringLiteral("insert into _UserDept (ud_UserNum, ud_DeptNum, ud_ReportOnly) values (?, ?, 0)"),
                {DbValue(user), DbValue(dept31)});
  app->DeptsDS()->Close();
  app->DeptsDS()->Open();
  auto f = open(Create<TUserDeptCDSFrame>(user, false));
  TOrvaCDS* list = f->ListCDS();
  ASSERT_EQ(list->RecordCount(), 1);
  TField* name = list->FieldByName(QStringLiteral("ud_DeptLUName"));
  EXPECT_EQ(name->AsString(), QStringLiteral("d31"));
  list->Edit();
  list->FieldByName(QStringLiteral("ud_DeptNum"))->SetAsInteger(dept32);
  EXPECT_EQ(name->AsString(), QStringLiteral("d32"));
  list->Cancel();
}

// A row being inserted in the users window opens a list only once saved,
// and only when the user agrees.
TEST_P(UserListsTest, TheUsersWindowAsksBeforeSavingANewRow) {
  TAccUsersFrame* w = TAccUsersFrame::ShowUsersWindow(-1, user);
  struct Free {
    TAccUsersFrame* f;
    ~Free() { f->Free(); }
  } free{w};
  ASSERT_TRUE(w->btn_Depts && w->mi_UserDeptRO);
  // Warehouses and centres for data entry in inventory or sales, event
  // kinds in payroll; the departments always.
  const bool stocks = app->IsSWFullUse(2) || app->IsSWFullUse(3);
  EXPECT_EQ(w->btn_Stocks->Visible(), stocks);
  EXPECT_EQ(w->btn_InvCenters->Visible(), stocks);
  EXPECT_EQ(w->btn_WTransKinds->Visible(), app->IsSWFullUse(4));
  EXPECT_TRUE(w->btn_Depts->Visible());
  w->DynCDS->Append();
  w->DynCDS->FieldByName(QStringLiteral("u_sid"))->SetAsString(TSid::ForUid(getuid() + 83).ToHexText());
  w->DynCDS->FieldByName(QStringLiteral("u_Name"))->SetAsString(QStringLiteral("new"));
  w->DynCDS->FieldByName(QStringLiteral("u_IsGroup"))->SetAsBoolean(false);
  {
    ModalSteps steps;
    steps.Answer(mrNo);
    w->mi_UserDeptClick(w->mi_UserDeptRO);
    EXPECT_EQ(steps.Messages, QStringList{u8(SUserDeptsInsertQuestion)});
  }
  EXPECT_EQ(w->DynCDS->State(), TDataSetState::dsInsert);
  {
    ModalSteps steps;
    steps.Answer(mrYes).Then([](TCustomForm* f) {
      auto* list = testkit::childOf<TUserDeptCDSFrame>(f);
      EXPECT_TRUE(list && list->ReportOnly);
      f->SetModalResult(mrCancel);
    });
    w->mi_UserDeptClick(w->mi_UserDeptRO);
  }
  EXPECT_EQ(scalar(QStringLiteral("select count(*) from _Users where u_Name = 'new'")), 1);
}

// A code edit of its own (not bound to a field) takes the chosen code; a
// declined choice leaves it as it was.
TEST_P(UserListsTest, TheEllipsisOfAStandAloneNumberEdit) {
  struct NumEdit : TObject, IZfdNumEditor {
    int value = 5;
    int GetAsInteger() const override { return value; }
    void SetAsInteger(int v) override { value = v; }
  };
  for (const auto& [accept, expected] : {std::pair{false, 5}, std::pair{true, 17}}) {
    QVariant offered;
    RegisterUserListPicker(TUserListObject::Stocks, {[&, accept = accept](QVariant& c, int& key) {
                                                       offered = c;
                                                       if (!accept)
                                                         return false;
                                                       c = 17;
                                                       key = stock17;
                                                       return true;
                                                     },
                                                     nullptr});
    NumEdit edit;
    InvUsersDD().st_CodeEditBtnClick(&edit);
    EXPECT_EQ(offered.toInt(), 5);
    EXPECT_EQ(edit.value, expected) << accept;
  }
}

// Coming forward, the centres window lays its list's columns out again from
// their definitions: a column the view hid meanwhile shows again.
TEST_P(UserListsTest, TheCentresWindowLaysItsListOutWhenActivated) {
  auto f = open(Create<TUserInvCenterCDSFrame>(user));
  TZfdDBGrid* grid = f->dbg_List;
  int col = -1;
  for (int i = 0; i < grid->Columns()->Count(); ++i)
    if (grid->Columns()->Items(i)->FieldName() == QLatin1String("ui_IsDefServicer"))
      col = i;
  ASSERT_GE(col, 0);
  ASSERT_TRUE(grid->Columns()->Items(col)->Visible());
  grid->setColumnHidden(col, true);
  f->Activate();
  EXPECT_FALSE(grid->isColumnHidden(col));
}

// The warehouse, centre and event-kind buttons follow the modules the user
// enters data in; the departments button is always there.
TEST_P(UserListsTest, TheListButtonsFollowTheModulesInFullUse) {
  TRequestEval* eval = app->GetAccRequestEval();
  struct Levels {
    unsigned char inventory, sales, payroll;
    bool stocks, kinds;
  } cases[] = {
      {3, 2, 2, true, false},
      {2, 3, 2, true, false},
      {2, 2, 3, false, true},
      {2, 2, 2, false, false},
  };
  const bool was[] = {app->IsSWFullUse(2), app->IsSWFullUse(3), app->IsSWFullUse(4)};
  for (const Levels& c : cases) {
    eval->SetSWLevel(2, c.inventory);
    eval->SetSWLevel(3, c.sales);
    eval->SetSWLevel(4, c.payroll);
    TAccUsersFrame* w = TAccUsersFrame::ShowUsersWindow(-1, user);
    EXPECT_EQ(w->btn_Stocks->Visible(), c.stocks);
    EXPECT_EQ(w->btn_InvCenters->Visible(), c.stocks);
    EXPECT_EQ(w->btn_WTransKinds->Visible(), c.kinds);
    EXPECT_TRUE(w->btn_Depts->Visible());
    w->Free();
  }
  for (int k = 2; k <= 4; ++k)
    eval->SetSWLevel(k, was[k - 2] ? 3 : 2);
}

VIVUR_CDSFRAME_ROADS(UserListsTest);

}  // namespace
