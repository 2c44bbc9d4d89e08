// The list of event kinds, its chooser and dialog, on both backends, in
// process and over vivur-server: a new kind's defaults and its event table,
// the menus rebuilt after each read and save, locating a code by dropping
// digits, the order of the checks before a delete (the fields first, before
// any right; the server keeps a kind with events), and a picture.
#include "admin/ShippedDefinitions.h"
#include "client/tests/AccAppServerFixture.h"
#include "controls/ZfdBaseEdit.h"
#include "core/ui/CommonDD_DM.h"
#include "core/ui/DynamicCDS.h"
#include "designer/print/PrnDefServer.h"
#include "payroll/definitions/PayrollServer.h"
#include "payroll/definitions/WDefsShippedForms.h"
#include "payroll/definitions/ui/WTransKindsCDSFrame.h"
#include "payroll/definitions/ui/WTransMenuMngr.h"
#include "payroll/definitions/ui/tests/WDefsUiTestKit.h"
#include "payroll/programs/PayrollProgramsServer.h"
#include "payroll/programs/ui/WPrgsDD_DM.h"
#include "payroll/runtime/WDataTables.h"
#include "payroll/runtime/ui/WCltFieldMngrs.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/data/Field.h"
#include "platform/db/DbConnection.h"
#include "platform/db/DbSchema.h"
#include "platform/rtl/SysUtils.h"
#include "platform/testkit/TestEnv.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/ToolBar.h"
#include "report/ui/BandReport.h"
#include "report/ui/BandReportPrinterSettings.h"
#include "report/ui/tests/CupsQueue.h"
#include "ui/framework/ChildFrame.h"
#include "ui/framework/ParentForm.h"
#include "ui/framework/ReportCDSFrame.h"
#include "ui/framework/tests/ModalSteps.h"
#include "ui/main/MainForm.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cstring>
#include <memory>

namespace {

QString tkFa(const char* s) { return QString::fromUtf8(s); }

// A printed text with the letters a font may draw in either form in one of
// them, without blanks.

class WTransKindsTest : public AccAppServerTest {
 protected:
  static void SetUpTestSuite() {
    ServerSchema::registerFunctions();
    RegisterWPrgsDDModules();
    CreateDDModules(nullptr);
  }
  void SetUp() override {
    RegisterPayrollServer();
    RegisterPayrollProgramsServer();
    AccAppServerTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    ASSERT_TRUE(app->IsSWFullUse(4));
    app->RebuildMenus = [this] { ++rebuilds; };
  }
  void TearDown() override {
    for (TChildFrame* f : frames)
      f->Free();
    frames.clear();
    WCltFieldMngrs().Clear();
    AccAppServerTest::TearDown();
  }
  int number(const QString& sql, const QVector<DbValue>& params = {}) { return conn->scalar(sql, params).toInt(); }
  // A kind as stored, with its event table; its key.
  int kind(int code, const char* name) {
    conn->execute(QStringLiteral("insert into _WTransKinds (trk_Code, trk_Name) values (?, ?)"),
                  {DbValue(code), DbValue(tkFa(name))});
    const int key = number(QStringLiteral("select trk_Key from _WTransKinds where trk_Code = ?"), {DbValue(code)});
    WDataTables::CreateTransInfTable(*conn, key);
    return key;
  }
  TWTransKindsCDSFrame* list(bool chooser = false) {
    auto* f = Create<TWTransKindsCDSFrame>(chooser);
    frames.push_back(f);
    EXPECT_TRUE(f->PrepareReport(false));
    return f;
  }
  static QStringList codes(TWTransKindsCDSFrame* f) {
    QStringList out;
    TDynamicCDS& ds = *f->DynCDS;
    for (ds.First(); !ds.Eof(); ds.Next())
      out << ds.FieldByName(QStringLiteral("trk_Code"))->AsString();
    return out;
  }
  std::vector<TChildFrame*> frames;
  int rebuilds = 0;
};

TEST_P(WTransKindsTest, ANewKindFollowsTheHighestCodeWithSeriesOneAndGetsItsTable) {
  kind(12, "مرخصي");
  kind(3, "اضافه کاري");
  TWTransKindsCDSFrame* f = list();
  EXPECT_EQ(f->Caption(), tkFa(SWTransKindsTitle));
  EXPECT_EQ(codes(f), (QStringList{"3", "12"}));
  // Reading the list rebuilt the menus.
  EXPECT_EQ(rebuilds, 1);
  EXPECT_TRUE(f->btn_GridEdit->Down());
  f->DynCDS->Insert();
  TDynamicCDS& ds = *f->DynCDS;
  EXPECT_EQ(ds.FieldByName(QStringLiteral("trk_Code"))->AsInteger(), 13);
  EXPECT_EQ(ds.FieldByName(QStringLiteral("trk_DefSeries"))->AsInteger(), 1);
  EXPECT_FALSE(ds.FieldByName(QStringLiteral("trk_IsContract"))->AsBoolean());
  EXPECT_FALSE(ds.FieldByName(QStringLiteral("trk_Restricted"))->AsBoolean());
  EXPECT_FALSE(ds.Modified());
  ds.FieldByName(QStringLiteral("trk_Name"))->SetAsString(tkFa("وام"));
  ds.Post();
  ASSERT_EQ(ds.ChangeCount(), 0);
  // The save rebuilt the menus again; the new kind's event table stands.
  EXPECT_EQ(rebuilds, 2);
  const int key = number(QStringLiteral("select trk_Key from _WTransKinds where trk_Code = 13"));
  ASSERT_GT(key, 0);
  EXPECT_EQ(number(QStringLiteral("select trk_DefSeries from _WTransKinds where trk_Key = ?"), {DbValue(key)}), 1);
  EXPECT_TRUE(DbSchemaRunner::tableExists(*conn, WDataTables::TransInfTableName(key)));
}

TEST_P(WTransKindsTest, ACodeIsLocatedByDroppingItsLastDigits) {
  kind(12, "a");
  kind(123, "b");
  kind(5, "c");
  TWTransKindsCDSFrame* f = list(true);
  const struct {
    int code;
    bool found;
    int at;  // the code under the cursor after
  } cases[] = {{1234, true, 123}, {125, true, 12}, {12, true, 12}, {59, true, 5}, {7, false, 5}, {0, false, 5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(f->LocateCode(c.code), c.found);
    EXPECT_EQ(f->CurrentCode(), c.at);
  }
  // The chooser on 125 stands on 12 and gives it back on OK; cancelled, nothing.
  int key = 0, code = 125;
  {
    ModalSteps steps;
    steps.Then([](TCustomForm* form) { form->SetModalResult(mrOk); });
    ASSERT_TRUE(TWTransKindsCDSFrame::SelectKind(key, code));
  }
  EXPECT_EQ(code, 12);
  EXPECT_EQ(key, number(QStringLiteral("select trk_Key from _WTransKinds where trk_Code = 12")));
  {
    ModalSteps steps;
    steps.Then([](TCustomForm* form) { form->SetModalResult(mrCancel); });
    int k = 0, c = 5;
    EXPECT_FALSE(TWTransKindsCDSFrame::SelectKind(k, c));
  }
}

TEST_P(WTransKindsTest, AKindWithFieldsIsKeptBeforeAnyRightAndOneWithEventsByTheServer) {
  const int withFields = kind(1, "with fields");
  const int withEvents = kind(2, "with events");
  const int empty = kind(3, "empty");
  for (int num = 1; num <= 3; ++num)
    conn->execute(QStringLiteral("insert into _WTransDef (trd_Order, trd_Num, trd_Name, trd_TransKindKey) "
                                 "values (?, ?, 'f', ?)"),
                  {DbValue(num), DbValue(num), DbValue(withFields)});
  conn->executeBatch(
      "insert into _WOrgUnits (ou_Num, ou_Name) values (1, 'u'); "
      "insert into _WFixInf (fi_Num, fi_CardNum, fi_Surname, fi_Name, fi_Dept, fi_OrgUnitKey) "
      "select 1, 1, 'p', 'n', 1, ou_Key from _WOrgUnits");
  conn->execute(QStringLiteral("insert into %1 (wtr_FixKey, wtr_Num, wtr_EffDate, wtr_DateTime) "
                               "select fi_Key, 1, ?, ? from _WFixInf")
                    .arg(WDataTables::TransInfTableName(withEvents)),
                {DbValue::fromDateTime(46000), DbValue::fromDateTime(46000)});
  LoadWCltFieldMngrsOfSession(*app);
  // Without the delete facility the fields are told first.
  withoutFacilities({995});
  TWTransKindsCDSFrame* f = list();
  ASSERT_TRUE(f->DynCDS->Locate(QStringLiteral("trk_Key"), withFields));
  try {
    f->DynCDS->Delete();
    ADD_FAILURE() << "deleted";
  } catch (const Exception& e) {
    EXPECT_EQ(e.message(), Format(tkFa(SWTransKindHasFieldsCantDelete), {3}));
  }
  // Without fields the right is asked next: no question.
  ASSERT_TRUE(f->DynCDS->Locate(QStringLiteral("trk_Key"), empty));
  {
    ModalSteps steps;
    steps.Answer(mrOk);
    EXPECT_THROW(f->DynCDS->Delete(), EAbort);
    ASSERT_EQ(steps.Messages.size(), 1);
    EXPECT_NE(steps.Messages[0], tkFa(SWTransKindDeleteConfirm));
  }
  withoutFacilities({});
  // The kind with events passes the client's checks; the server keeps it.
  ASSERT_TRUE(f->DynCDS->Locate(QStringLiteral("trk_Key"), withEvents));
  {
    ModalSteps steps;
    steps.Answer(mrYes).Answer(mrOk);
    f->DynCDS->Delete();
    EXPECT_EQ(steps.Messages.value(0), tkFa(SWTransKindDeleteConfirm));
  }
  EXPECT_EQ(number(QStringLiteral("select count(*) from _WTransKinds where trk_Key = ?"), {DbValue(withEvents)}), 1);
  EXPECT_EQ(number(QStringLiteral("select count(*) from ") + WDataTables::TransInfTableName(withEvents)), 1);
  f->DynCDS->CancelUpdates();
  // The empty one goes with its table.
  ASSERT_TRUE(f->DynCDS->Locate(QStringLiteral("trk_Key"), empty));
  {
    ModalSteps steps;
    steps.Answer(mrYes);
    f->DynCDS->Delete();
  }
  EXPECT_EQ(f->DynCDS->ChangeCount(), 0);
  EXPECT_EQ(number(QStringLiteral("select count(*) from _WTransKinds where trk_Key = ?"), {DbValue(empty)}), 0);
  EXPECT_FALSE(DbSchemaRunner::tableExists(*conn, WDataTables::TransInfTableName(empty)));
}

TEST_P(WTransKindsTest, WithoutFullUseOfPayrollTheListOnlyReads) {
  kind(1, "a");
  conn->execute(QStringLiteral("update _Users set u_SWCtrl4 = 2"));
  conn->execute(QStringLiteral("update _UsersVersion set uv_Value = uv_Value + 1"));
  app->RefreshUserInf();
  TWTransKindsCDSFrame* f = list();
  EXPECT_TRUE(f->DynCDS->ReadOnly);
  for (TToolButton* b : {f->btn_GridEdit, f->btn_Insert, f->btn_Delete})
    EXPECT_FALSE(b->Enabled());
  EXPECT_FALSE(f->btn_GridEdit->Down());
}

// A new information system prints the list through its shipped column set,
// in the code range of the dialog; a range that ends below its start is
// refused.
TEST_P(WTransKindsTest, ThePrintKeepsToTheDialogsCodeRange) {
  VIVUR_REQUIRE(cupsqueue::Ready(), "private CUPS with the cups-pdf queue (scripts/test-services.sh)");
  WriteShippedDefinitions(*conn, PrnDefShippedPrints());
  WriteShippedDefinitions(*conn, WDefsShippedForms());
  const struct {
    int code;
    const char* name;
  } kinds[] = {{5, "مرخصي"}, {10, "اضافه کاري"}, {15, "ماموريت"}, {20, "وام"}, {25, "جريمه"}};
  for (const auto& k : kinds)
    kind(k.code, k.name);
  TWTransKindsCDSFrame* f = list();
  auto print = [&](int stCode, int endCode) {
    TPrnTemplate* run = f->CreatePrnTemplate();
    f->PreparePrnTemplate(run);
    EXPECT_LT(run->MDNum, 0) << "the preset of the kind";
    auto* dlg = static_cast<TWTransKindsPrnDlg*>(f->CreatePrnDlg());
    EXPECT_EQ(dlg->GetText(), tkFa(SWTransKindsPrintCaption));
    EXPECT_EQ(dlg->PageCtrl->ActivePage(), dlg->ts_Content);
    dlg->LoadSetup(f, run);
    dlg->ContentFrame->edt_StCode->SetAsInteger(stCode);
    dlg->ContentFrame->edt_EndCode->SetAsInteger(endCode);
    dlg->CheckSetup();
    dlg->ApplySetup(run);
    dlg->Free();
    return wdefstest::PrintToText(run, app, QStringLiteral("wtranskinds.pdf"));
  };
  auto printedNames = [&](const QString& words) {
    QStringList out;
    for (const auto& k : kinds)
      if (words.contains(wdefstest::Printed(tkFa(k.name))))
        out << QString::number(k.code);
    return out;
  };
  const QString range = print(10, 20);
  ASSERT_FALSE(range.isEmpty());
  EXPECT_TRUE(range.contains(wdefstest::Printed(tkFa("نام نوع رخداد")))) << range.toStdString();
  EXPECT_EQ(printedNames(range), (QStringList{"10", "15", "20"})) << range.toStdString();
  // An empty start prints from the lowest code.
  EXPECT_EQ(printedNames(print(0, 15)), (QStringList{"5", "10", "15"}));
  // The range 20 to 10 is refused.
  auto* dlg = Create<TWTransKindsPrnDlg>(nullptr);
  // A code's ellipsis chooses a kind from the code typed: 157 stands on 15.
  dlg->ContentFrame->edt_EndCode->SetAsInteger(157);
  {
    ModalSteps steps;
    steps.Then([](TCustomForm* form) { form->SetModalResult(mrOk); });
    dlg->ContentFrame->edt_EndCode->EllipsisBtn()->Click();
  }
  EXPECT_EQ(dlg->ContentFrame->edt_EndCode->GetAsInteger(), 15);
  dlg->ContentFrame->edt_StCode->SetAsInteger(20);
  dlg->ContentFrame->edt_EndCode->SetAsInteger(10);
  try {
    dlg->ContentFrame->Check();
    ADD_FAILURE() << "20 to 10 passed";
  } catch (const Exception& e) {
    EXPECT_EQ(e.message(), tkFa("کد \"نوع رخداد\" شروع بايد كوچكتر يا مساوي کد خاتمه آن باشد."));
  }
  dlg->Free();
}

// The main window's menus follow the list: a kind saved there is an item
// of the events list's menu at once, and goes with its deletion.
TEST_P(WTransKindsTest, TheMainWindowsEventMenusFollowTheList) {
  kind(1, "مرخصي");
  auto* main = Create<TMainForm>(nullptr);
  struct FreeMain {
    TMainForm* f;
    ~FreeMain() {
      RegisterWTransMenuOpener(wmkList, nullptr);
      f->Free();
    }
  } freeMain{main};
  main->SetApp(app);
  main->MenuBuilders.push_back([main] { RebuildWTransMenus(*main); });
  std::vector<int> opened;
  RegisterWTransMenuOpener(wmkList, [&opened](int key) { opened.push_back(key); });
  main->RebuildMenus();
  TMenuItem* parent = main->MenuItem(QString::fromLatin1(WTransMenuParentName(wmkList)));
  ASSERT_NE(parent, nullptr);
  auto captions = [parent] {
    QStringList out;
    for (int i = 0; i < parent->Count(); ++i)
      out << parent->Items(i)->Caption();
    return out;
  };
  EXPECT_EQ(captions(), (QStringList{tkFa("مرخصي")}));
  TWTransKindsCDSFrame* f = list();
  f->DynCDS->Insert();
  f->DynCDS->FieldByName(QStringLiteral("trk_Name"))->SetAsString(tkFa("وام"));
  f->DynCDS->Post();
  ASSERT_EQ(f->DynCDS->ChangeCount(), 0);
  EXPECT_EQ(captions(), (QStringList{tkFa("مرخصي"), tkFa("وام")}));
  parent->Items(1)->Click();
  EXPECT_EQ(opened, (std::vector<int>{number(QStringLiteral("select trk_Key from _WTransKinds where trk_Code = 2"))}));
  {
    ModalSteps steps;
    steps.Answer(mrYes);
    f->DynCDS->Delete();
  }
  EXPECT_EQ(captions(), (QStringList{tkFa("مرخصي")}));
}

// A list that was closed is not the one the command brings forward next
// time: it opens a list of its own (before, the freed list stayed among the
// open ones and the next opening read it). The freed memory is written over
// as other windows would.
TEST_P(WTransKindsTest, TheCommandOpensAFreshListOnceTheLastWasClosed) {
  kind(1, "مرخصي");
  // Docked in a main window of the test's own.
  wdefstest::TDockHost dock;
  TParentForm* host = dock.Form;
  TWTransKindsCDSFrame* first = TWTransKindsCDSFrame::ShowList();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(codes(first), QStringList{QStringLiteral("1")});
  first->Free();
  ProcessMessages();
  std::vector<std::unique_ptr<char[]>> reuse;
  for (int i = 0; i < 64; ++i) {
    reuse.push_back(std::make_unique<char[]>(sizeof(TWTransKindsCDSFrame)));
    std::memset(reuse.back().get(), 0, sizeof(TWTransKindsCDSFrame));
  }
  TWTransKindsCDSFrame* second = TWTransKindsCDSFrame::ShowList();
  ASSERT_NE(second, nullptr);
  EXPECT_TRUE(second->DynCDS->Active());
  EXPECT_EQ(codes(second), QStringList{QStringLiteral("1")});
}

TEST_P(WTransKindsTest, PictureOfTheList) {
  kind(10, "مرخصي");
  kind(20, "اضافه کاري");
  conn->execute(QStringLiteral("update _WTransKinds set trk_Restricted = 1 where trk_Code = 20"));
  TWTransKindsCDSFrame* f = list();
  f->resize(760, 300);
  const QString path = wdefstest::SavePicture(f, QStringLiteral("WTransKindsList.png"));
  ASSERT_FALSE(path.isEmpty());
  EXPECT_GT(QFileInfo(path).size(), 1000);
}

}  // namespace

VIVUR_ACC_ROADS(WTransKindsTest);
