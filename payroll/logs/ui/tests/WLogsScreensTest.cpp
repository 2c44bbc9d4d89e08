// The run-log lists on both backends, in process and over vivur-server:
// record counts within the chosen departments and months, the chooser's
// pre-marking and answers as tables, a run's description edited through
// its dialog and refused for another user's run without the facility (by
// the server too, with the client's own checks passed), merges of two
// runs of a month read back and refused across months, and of back-pay
// runs: the chooser with fixed months, "none" with rows marked, the
// delete of a run in payroll vouchers stopping before anything is sent,
// and the records of chosen persons deleted alone.
#include "accounting/vouchers/ui/ArtMD_DD_DM.h"
#include "admin/ShippedDefinitions.h"
#include "client/tests/AccAppServerFixture.h"
#include "client/ui/MessageDlg.h"
#include "controls/ZfdDBGrid.h"
#include "core/ui/CommonDD_DM.h"
#include "core/ui/DynamicCDS.h"
#include "designer/print/PrnDefServer.h"
#include "payroll/definitions/PayrollServer.h"
#include "payroll/definitions/WDefsShippedForms.h"
#include "payroll/definitions/ui/tests/WDefsUiTestKit.h"
#include "payroll/logs/ui/WEditLogDescDlg.h"
#include "payroll/logs/ui/WLogsCDSFrames.h"
#include "payroll/logs/ui/WLogsClient.h"
#include "payroll/logs/ui/WLogsDD_DM.h"
#include "payroll/logs/ui/WLogsLinks.h"
#include "payroll/runtime/WDataTables.h"
#include "payroll/runtime/ui/WCltFieldMngrs.h"
#include "payroll/screens/ui/WLogMngrs.h"
#include "payroll/screens/ui/WMonthFrame.h"
#include "payroll/screens/ui/WageVQParams.h"
#include "payroll/vouchers/ui/WArtListCDSFrame.h"
#include "platform/data/Field.h"
#include "platform/db/DbConnection.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/tests/ModalSteps.h"

#include <QApplication>

namespace {

QString wlsFa(const char* s) { return QString::fromUtf8(s); }

template <class F>
F* wlsFrameIn(TCustomForm* form) {
  for (QWidget* w : static_cast<QWidget*>(form)->findChildren<QWidget*>())
    if (auto* f = dynamic_cast<F*>(w))
      return f;
  return nullptr;
}

// A step that types the descriptions into the description dialog and
// closes it with OK.
ModalSteps::Step wlsTypeDesc(const QString& desc, const QString& odesc, QString* caption = nullptr) {
  return [=](TCustomForm* form) {
    auto* dlg = dynamic_cast<TWEditLogDescDlg*>(form);
    ASSERT_NE(dlg, nullptr);
    if (caption)
      *caption = dlg->GetText();
    dlg->edt_Desc->SetText(desc);
    dlg->edt_ODesc->SetText(odesc);
    dlg->btn_OK->Click();
  };
}

class WLogsScreensTest : public AccAppServerTest {
 protected:
  static void SetUpTestSuite() {
    ServerSchema::registerFunctions();
    RegisterVouchersDDModules();
    RegisterWLogsDDModules();
    CreateDDModules(nullptr);
    if (!WLogsDD_DM)
      Create<TWLogsDD_DM>(nullptr);
    // The links as a program has them once its modules are registered: the
    // voucher list and a personnel chooser (one that chooses nobody).
    LinkWLogsScreens();
    WLogsLinks::SelectFixes = [](const QString&, QString&) { return false; };
  }
  // Every test leaves the links as it found them.
  static void TearDownTestSuite() {
    EXPECT_TRUE(WLogsLinks::ShowWArtList) << "a test left the voucher list unlinked";
    EXPECT_TRUE(WLogsLinks::SelectFixes) << "a test left the personnel chooser unlinked";
    WLogsLinks::ShowWArtList = nullptr;
    WLogsLinks::SelectFixes = nullptr;
  }
  void prepareDatabase() override {
    conn->executeBatch("insert into _WOrgUnits (ou_Num, ou_Name) values (1, 'u')");
    conn->beginTransaction();
    conn->execute("insert into _WMainDef (md_Order, md_Num, md_Name, md_DataType) values (1, 20, 'pay', 0)");
    WDataTables::AddFieldColumns(*conn, WDataTables::TWValueField{WDataTables::TWFieldOwner::Main, 20, wdtAmount});
    conn->commit();
    for (int n = 1; n <= 6; ++n)
      conn->execute(
          "insert into _WFixInf (fi_Num, fi_CardNum, fi_Surname, fi_Name, fi_Dept, fi_OrgUnitKey) "
          "select ?, ?, ?, 'n', ?, ou_Key from _WOrgUnits",
          {DbValue(n), DbValue(n), DbValue(QStringLiteral("s%1").arg(n)), DbValue(n <= 4 ? kUserDept : 2)});
    // The author of other users' runs.
    conn->execute("insert into _Users (u_sid, u_Name, u_IsGroup) values ('S-1-22-1-999999', 'other', 0)");
  }
  // The field managers load at the login.
  void prepareApp(TTestAccApp& a) override {
    AccAppServerTest::prepareApp(a);
    WCltFieldMngrs().Clear();
    RegisterWCltFieldMngrTasks(a);
  }
  void SetUp() override {
    savedSelectFixes = WLogsLinks::SelectFixes;
    savedShowWArtList = WLogsLinks::ShowWArtList;
    RegisterPayrollServer();
    AccAppServerTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    me = number("select u_Num from _Users where u_Name = ?", {DbValue(wlsFa("كاربر اول"))});
    other = number("select u_Num from _Users where u_Name = 'other'");
    ASSERT_TRUE(app->IsLoggedIn());
    art = number("insert into _Arts (art_Num, art_NumInDept, art_Date, art_Dept) values (9, 9, ?, ?) returning art_Key",
                 {DbValue::fromDateTime(46000), DbValue(kUserDept)});
  }
  void TearDown() override {
    for (TChildFrame* f : frames)
      f->Free();
    frames.clear();
    WLogsLinks::SelectFixes = savedSelectFixes;
    WLogsLinks::ShowWArtList = savedShowWArtList;
    if (app && app->IsLoggedIn())
      app->LogoutCurrent();
    WCltFieldMngrs().Clear();
    AccAppServerTest::TearDown();
  }
  decltype(WLogsLinks::SelectFixes) savedSelectFixes;
  decltype(WLogsLinks::ShowWArtList) savedShowWArtList;
  int number(const char* sql, const QVector<DbValue>& params = {}) {
    return conn->scalar(QString::fromUtf8(sql), params).toInt();
  }
  QString text(const char* sql, const QVector<DbValue>& params = {}) {
    return conn->scalar(QString::fromUtf8(sql), params).toString();
  }
  int log(const char* table, const char* p, int month, const char* desc, int inserter = 0) {
    const QString sql = QStringLiteral(
                            "insert into %1 (%2_DateTime, %2_Inserter, %2_Month, %2_Desc) values (?, ?, ?, ?) "
                            "returning %2_Key")
                            .arg(QLatin1String(table), QLatin1String(p));
    return conn
        ->scalar(sql, {DbValue::fromDateTime(46000 + month), DbValue(inserter ? inserter : me), DbValue(month),
                       DbValue(wlsFa(desc))})
        .toInt();
  }
  int mainLog(int month, const char* desc, int inserter = 0) { return log("_WMainLog", "ml", month, desc, inserter); }
  int bpLog(int month, const char* desc) { return log("_WBPLog", "bpl", month, desc); }
  int mainRecord(int person, int inLog, int month) {
    return number(
        "insert into _WMainInf (mi_FixKey, mi_Month, mi_MainLogKey, mi_Dept, mi_OrgUnitKey, mi_IsClear, "
        "mi_DateTime) select fi_Key, ?, ?, fi_Dept, fi_OrgUnitKey, 0, ? from _WFixInf where fi_Num = ? "
        "returning mi_Key",
        {DbValue(month), DbValue(inLog), DbValue::fromDateTime(46000), DbValue(person)});
  }
  int bpRecord(int inLog, int mainKey, bool inVoucher) {
    const int key = number(
        "insert into _WBPInf (bpi_BPLogKey, bpi_MainKey, bpi_FixKey, bpi_Dept, bpi_OrgUnitKey, bpi_Month) "
        "select ?, mi_Key, mi_FixKey, mi_Dept, mi_OrgUnitKey, mi_Month from _WMainInf where mi_Key = ? "
        "returning bpi_Key",
        {DbValue(inLog), DbValue(mainKey)});
    conn->execute("update _WBPInf set bpi_MA20 = 10000 where bpi_Key = ?", {DbValue(key)});
    if (inVoucher)
      conn->execute("update _WBPInf set bpi_ArtKey = ? where bpi_Key = ?", {DbValue(art), DbValue(key)});
    return key;
  }
  template <class F>
  F* list(bool selectMode = false, const QString& depts = QStringLiteral("AA"), int start = 0, int end = 0) {
    auto* f = Create<F>(selectMode);
    frames.push_back(f);
    f->LogsParams().DeptOUParams->DeptNums = depts;
    f->LogsParams().StartMonth = start;
    f->LogsParams().EndMonth = end;
    EXPECT_TRUE(f->PrepareReport(false));
    return f;
  }
  // key -> count of the listed rows.
  static std::map<int, int> counts(TWLogsCDSFrame* f) {
    std::map<int, int> out;
    TOrvaCDS& ds = *f->DynCDS;
    for (ds.First(); !ds.Eof(); ds.Next())
      out[ds.FieldByName(f->Kind().Column("Key"))->AsInteger()] =
          ds.FieldByName(f->Kind().Column("RecCount"))->AsInteger();
    return out;
  }
  static void mark(TWLogsCDSFrame* f, std::initializer_list<int> keys) {
    for (int k : keys) {
      ASSERT_TRUE(f->DynCDS->Locate(f->Kind().Column("Key"), k));
      f->dbg_List->SelectedRows()->SetCurrentRowSelected(true);
    }
  }
  // The server's grants change; the client's stay as it read them, so its
  // own checks pass.
  void serverWithout(std::initializer_list<int> facilities) {
    conn->execute(QStringLiteral("update _Users set u_GrantSet = ?"), {DbValue(grantSet(facilities))});
    conn->execute(QStringLiteral("update _UsersVersion set uv_Value = uv_Value + 1"));
  }
  static QString keys(std::initializer_list<int> list) {
    QStringList out;
    for (int k : list)
      out << QString::number(k);
    return out.join(QLatin1Char(','));
  }
  int me = 0, other = 0, art = 0;
  std::vector<TChildFrame*> frames;
};

TEST_P(WLogsScreensTest, CountsFollowTheChosenDepartmentsAndMonths) {
  const int a = mainLog(3, "a"), b = mainLog(4, "b"), empty = mainLog(4, "empty"), c = mainLog(6, "c");
  for (int person : {1, 2, 5})  // two of department 1, one of 2
    mainRecord(person, a, 3);
  mainRecord(6, b, 4);  // department 2 only
  mainRecord(1, c, 6);
  (void)empty;
  struct Case {
    const char* what;
    QString depts;
    int start, end;
    std::map<int, int> expected;
  };
  const Case cases[] = {
      {"every department, every month", QStringLiteral("AA"), 0, 0, {{a, 3}, {b, 1}, {c, 1}}},
      {"department 1 only", QStringLiteral("1"), 0, 0, {{a, 2}, {c, 1}}},
      {"department 2 only", QStringLiteral("2"), 0, 0, {{a, 1}, {b, 1}}},
      {"months 4 to 6", QStringLiteral("AA"), 4, 6, {{b, 1}, {c, 1}}},
      {"month 3 only", QStringLiteral("AA"), 3, 3, {{a, 3}}},
  };
  for (const Case& cs : cases) {
    SCOPED_TRACE(cs.what);
    auto* f = list<TWMainLogsCDSFrame>(false, cs.depts, cs.start, cs.end);
    EXPECT_EQ(counts(f), cs.expected);
  }
  // The month's text is the client's.
  auto* f = list<TWMainLogsCDSFrame>();
  ASSERT_TRUE(f->DynCDS->Locate(QStringLiteral("ml_Key"), b));
  EXPECT_EQ(f->DynCDS->FieldByName(QStringLiteral("ml_MonthStr"))->AsString(), app->GetWageMonthText(4));
  // The back-pay list counts its difference records the same way.
  const int run = bpLog(3, "run");
  const int m1 = mainRecord(3, a, 3);
  bpRecord(run, m1, false);
  bpRecord(run, mainRecord(4, a, 3), false);
  auto* bp = list<TWBPLogsCDSFrame>();
  EXPECT_EQ(counts(bp), (std::map<int, int>{{run, 2}}));
}

TEST_P(WLogsScreensTest, TheChooserMarksAndAnswersAsItWasOpened) {
  const int a = mainLog(3, "a"), b = mainLog(3, "b"), c = mainLog(3, "c");
  mainRecord(1, a, 3);
  mainRecord(2, b, 3);
  mainRecord(3, c, 3);
  struct Case {
    const char* what;
    QString given;
    std::vector<int> marked;
    int cursor;  // the row under the cursor afterwards (0: the first)
  };
  const Case cases[] = {
      {"-1 marks nothing", QStringLiteral("-1"), {}, 0},
      {"the empty text marks all", QString(), {a, b, c}, 0},
      {"AA marks all", QStringLiteral("AA"), {a, b, c}, 0},
      {"a list marks its rows", keys({a, c, 999}), {a, c}, 0},
      {"one key only places the cursor", QString::number(b), {}, b},
  };
  for (const Case& cs : cases) {
    SCOPED_TRACE(cs.what);
    auto* f = list<TWMainLogsCDSFrame>(true);
    f->SelectInitialLogs(cs.given);
    std::vector<int> marked;
    TBookmarkList* rows = f->dbg_List->SelectedRows();
    for (int i = 0; i < rows->Count(); ++i) {
      f->DynCDS->GotoBookmark(rows->Items(i));
      marked.push_back(f->CurrentKey());
    }
    std::sort(marked.begin(), marked.end());
    EXPECT_EQ(marked, cs.marked);
    if (cs.cursor > 0)
      EXPECT_EQ(f->CurrentKey(), cs.cursor);
  }
  // OK's answers: all marked without restriction the empty text; with a
  // department restriction the keys; the row under the cursor alone.
  {
    auto* f = list<TWMainLogsCDSFrame>(true);
    f->SelectInitialLogs(QString());
    EXPECT_TRUE(f->IsAllSelected());
    EXPECT_EQ(f->ChosenKeys(), QString());
  }
  {
    auto* f = list<TWMainLogsCDSFrame>(true, QStringLiteral("1"));
    f->SelectInitialLogs(QString());
    EXPECT_FALSE(f->IsAllSelected());
    EXPECT_EQ(f->ChosenKeys(), keys({a, b, c}));
  }
  QString chosen = QString::number(b);
  {
    ModalSteps steps;
    steps.Then([](TCustomForm* form) { form->SetModalResult(mrOk); });
    ASSERT_TRUE(TWMainLogsCDSFrame::SelectLogs(3, 3, chosen));
  }
  EXPECT_EQ(chosen, QString::number(b));
  {
    ModalSteps steps;
    steps.Then([](TCustomForm* form) { form->SetModalResult(mrCancel); });
    EXPECT_FALSE(TWMainLogsCDSFrame::SelectLogs(3, 3, chosen));
  }
}

TEST_P(WLogsScreensTest, ADescriptionIsEditedAndAnotherUsersOnlyWithItsFacility) {
  const int mine = mainLog(3, "mine"), theirs = mainLog(3, "theirs", other);
  mainRecord(1, mine, 3);
  mainRecord(2, theirs, 3);
  auto* f = list<TWMainLogsCDSFrame>();
  ASSERT_TRUE(f->DynCDS->Locate(QStringLiteral("ml_Key"), mine));
  {
    QString caption;
    ModalSteps steps;
    // An empty description keeps the dialog open with its message.
    steps
        .Then([](TCustomForm* form) {
          auto* dlg = dynamic_cast<TWEditLogDescDlg*>(form);
          ASSERT_NE(dlg, nullptr);
          dlg->edt_Desc->SetText(QString());
          dlg->btn_OK->Click();
        })
        .Answer(mrOk)
        .Then(wlsTypeDesc(wlsFa("حقوق فروردين"), QStringLiteral("April"), &caption));
    f->btn_EditByDlgClick(nullptr);
    EXPECT_EQ(steps.Messages, QStringList{wlsFa(SWLogDescMissing)});
    EXPECT_EQ(caption, wlsFa(SWMainLogEditCaption));
  }
  EXPECT_EQ(text("select ml_Desc from _WMainLog where ml_Key = ?", {DbValue(mine)}), wlsFa("حقوق فروردين"));
  EXPECT_EQ(text("select ml_ODesc from _WMainLog where ml_Key = ?", {DbValue(mine)}), QStringLiteral("April"));
  // Another user's run without 1096: refused before the dialog's change.
  withoutFacilities({1096});
  ASSERT_TRUE(f->DynCDS->Locate(QStringLiteral("ml_Key"), theirs));
  {
    ModalSteps steps;
    steps.Then(wlsTypeDesc(QStringLiteral("x"), QString())).Answer(mrOk);
    EXPECT_THROW(f->btn_EditByDlgClick(nullptr), EAbort);
    ASSERT_EQ(steps.Messages.size(), 1);
  }
  withoutFacilities({});
  // The server judges the stored row: the client, which still holds 1096,
  // sends the change and the server refuses it.
  serverWithout({1096});
  ASSERT_TRUE(f->DynCDS->Locate(QStringLiteral("ml_Key"), theirs));
  {
    ModalSteps steps;
    steps.Then(wlsTypeDesc(QStringLiteral("x"), QString())).Answer(mrOk);
    EXPECT_ANY_THROW(f->btn_EditByDlgClick(nullptr));
  }
  EXPECT_EQ(text("select ml_Desc from _WMainLog where ml_Key = ?", {DbValue(theirs)}), QStringLiteral("theirs"));
  serverWithout({});
  // Nor a blank description, nor another column, past the dialog: the
  // server's refusal is reported and nothing is stored.
  for (const char* column : {"ml_Desc", "ml_Month"}) {
    SCOPED_TRACE(column);
    ModalSteps steps;
    steps.Answer(mrOk);
    f->DynCDS->CancelUpdates();
    ASSERT_TRUE(f->DynCDS->Locate(QStringLiteral("ml_Key"), mine));
    f->DynCDS->Edit();
    TField* field = f->DynCDS->FieldByName(QString::fromLatin1(column));
    field->ReadOnly = false;
    if (QLatin1String(column) == QLatin1String("ml_Desc"))
      field->SetAsString(QStringLiteral("  "));
    else
      field->SetAsInteger(5);
    EXPECT_THROW(f->DynCDS->Post(), EAbort);
    if (f->DynCDS->State() != TDataSetState::dsBrowse)
      f->DynCDS->Cancel();
    EXPECT_EQ(steps.Messages, QStringList{wlsFa("خطاي سطح دستيابي كاربر به اطلاعات.")});
  }
  EXPECT_EQ(number("select ml_Month from _WMainLog where ml_Key = ?", {DbValue(mine)}), 3);
  EXPECT_EQ(text("select ml_Desc from _WMainLog where ml_Key = ?", {DbValue(mine)}), wlsFa("حقوق فروردين"));
  // The list never adds or removes a run.
  f->DynCDS->CancelUpdates();
  EXPECT_THROW(f->DynCDS->Insert(), EAbort);
  EXPECT_THROW(f->DynCDS->Delete(), EAbort);
  EXPECT_EQ(number("select count(*) from _WMainLog"), 2);
}

TEST_P(WLogsScreensTest, TwoRunsOfAMonthMergeIntoOneAndRunsOfTwoMonthsDoNot) {
  const int a = mainLog(3, "a"), b = mainLog(3, "b"), c = mainLog(4, "c");
  std::vector<int> records;
  for (int person : {1, 2})
    records.push_back(mainRecord(person, a, 3));
  records.push_back(mainRecord(3, b, 3));
  mainRecord(1, c, 4);
  auto* f = list<TWMainLogsCDSFrame>();
  // One marked run: nothing asked.
  mark(f, {a});
  f->btn_MergeClick(nullptr);
  // Two months: refused before anything is asked or sent.
  f->dbg_List->SelectedRows()->Clear();
  mark(f, {a, c});
  try {
    f->btn_MergeClick(nullptr);
    ADD_FAILURE() << "merged";
  } catch (const Exception& e) {
    EXPECT_EQ(e.message(), wlsFa(SWLogsMonthsMismatch));
  }
  EXPECT_EQ(number("select count(*) from _WMainLog"), 3);
  f->dbg_List->SelectedRows()->Clear();
  mark(f, {a, b});
  {
    QString caption;
    ModalSteps steps;
    steps.Then(wlsTypeDesc(wlsFa("تلفيق"), QStringLiteral("merged"), &caption)).Answer(mrYes);
    f->btn_MergeClick(nullptr);
    EXPECT_EQ(caption, wlsFa(SWMainLogMergeCaption));
    EXPECT_EQ(steps.Messages, QStringList{Format(wlsFa(SWMainMergeConfirm), {2, 3})});
  }
  const int merged = number("select ml_Key from _WMainLog where ml_ODesc = 'merged'");
  ASSERT_GT(merged, 0);
  for (int r : records)
    EXPECT_EQ(number("select mi_MainLogKey from _WMainInf where mi_Key = ?", {DbValue(r)}), merged);
  EXPECT_EQ(number("select count(*) from _WMainLog where ml_Key in (?, ?)", {DbValue(a), DbValue(b)}), 0);
  // The list was read again: the new run with its three records.
  EXPECT_EQ(counts(f), (std::map<int, int>{{merged, 3}, {c, 1}}));
  EXPECT_EQ(f->MarkedCount(), 0);
}

TEST_P(WLogsScreensTest, BackPayRunsMergeDeleteAndChoose) {
  const int salary = mainLog(3, "s");
  std::vector<int> mains;
  for (int person = 1; person <= 4; ++person)
    mains.push_back(mainRecord(person, salary, 3));
  const int r1 = bpLog(3, "r1"), r2 = bpLog(3, "r2"), vouchered = bpLog(3, "v");
  const int p1a = bpRecord(r1, mains[0], false), p1b = bpRecord(r2, mains[0], false);
  const int p2 = bpRecord(r1, mains[1], false);
  bpRecord(vouchered, mains[2], true);
  (void)p1a, (void)p1b;
  auto* f = list<TWBPLogsCDSFrame>();
  // A run all of whose records are in payroll vouchers: stopped, nothing sent.
  ASSERT_TRUE(f->DynCDS->Locate(QStringLiteral("bpl_Key"), vouchered));
  {
    ModalSteps steps;
    steps.Answer(mrOk);
    EXPECT_THROW(f->mi_DeleteClick(nullptr), EAbort);
    ASSERT_EQ(steps.Messages.size(), 1);
    EXPECT_TRUE(steps.Messages[0].endsWith(wlsFa(SWLogCannotGoOn))) << steps.Messages[0].toStdString();
  }
  EXPECT_EQ(number("select count(*) from _WBPInf where bpi_BPLogKey = ?", {DbValue(vouchered)}), 1);
  // The records of chosen persons: only with nothing marked, and only theirs.
  QString offered;
  WLogsLinks::SelectFixes = [&](const QString& fixKeys, QString& chosen) {
    offered = fixKeys;
    chosen = QString::number(number("select fi_Key from _WFixInf where fi_Num = 2"));
    return true;
  };
  mark(f, {r2});
  f->UpdateOnIdle();
  EXPECT_FALSE(f->mi_DeleteFixBPLog->Enabled());
  f->dbg_List->SelectedRows()->Clear();
  f->UpdateOnIdle();
  EXPECT_TRUE(f->mi_DeleteFixBPLog->Enabled());
  // The deletion takes the difference records only: their main records
  // keep their values.
  conn->execute("update _WMainInf set mi_MA20 = 50000 where mi_Key = ?", {DbValue(mains[1])});
  ASSERT_TRUE(f->DynCDS->Locate(QStringLiteral("bpl_Key"), r1));
  {
    ModalSteps steps;
    steps.Answer(mrYes);
    f->mi_DeleteFixBPLogClick(nullptr);
    EXPECT_EQ(steps.Messages.size(), 1);
  }
  EXPECT_EQ(offered.split(QLatin1Char(',')).size(), 2);
  EXPECT_EQ(number("select count(*) from _WBPInf where bpi_Key = ?", {DbValue(p2)}), 0);
  EXPECT_EQ(number("select count(*) from _WBPInf where bpi_BPLogKey = ?", {DbValue(r1)}), 1);
  EXPECT_EQ(number("select mi_MA20 from _WMainInf where mi_Key = ?", {DbValue(mains[1])}), 50000);
  // Two runs of the month merge into one with the person's difference summed.
  mark(f, {r1, r2});
  {
    ModalSteps steps;
    steps.Then(wlsTypeDesc(wlsFa("تلفيق"), QStringLiteral("bp-merged"))).Answer(mrYes);
    f->btn_MergeClick(nullptr);
  }
  const int merged = number("select bpl_Key from _WBPLog where bpl_ODesc = 'bp-merged'");
  ASSERT_GT(merged, 0);
  EXPECT_EQ(number("select count(*) from _WBPInf where bpi_BPLogKey = ?", {DbValue(merged)}), 1);
  EXPECT_EQ(number("select bpi_MA20 from _WBPInf where bpi_BPLogKey = ?", {DbValue(merged)}), 20000);
  EXPECT_EQ(number("select count(*) from _WBPLog where bpl_Key in (?, ?)", {DbValue(r1), DbValue(r2)}), 0);
  // The chooser with fixed months: no dialog, the months unchanged; "none"
  // with rows marked gives -1.
  int st = 3, end = 3;
  QString chosen = QStringLiteral("AA");
  {
    ModalSteps steps;
    steps.Then([](TCustomForm* form) {
      auto* chooser = wlsFrameIn<TWBPLogsCDSFrame>(form);
      ASSERT_NE(chooser, nullptr);
      EXPECT_GT(chooser->MarkedCount(), 0);
      chooser->mi_SelectNone->Click();
    });
    ASSERT_TRUE(TWBPLogsCDSFrame::SelectLogs(st, end, true, chosen));
  }
  EXPECT_EQ(chosen, QStringLiteral("-1"));
  EXPECT_EQ(st, 3);
  EXPECT_EQ(end, 3);
  // Without fixed months its dialog comes first; cancelled, nothing.
  {
    ModalSteps steps;
    steps.Then([](TCustomForm* form) {
      EXPECT_NE(dynamic_cast<TWBPLogsDlg*>(form), nullptr);
      form->SetModalResult(mrCancel);
    });
    EXPECT_FALSE(TWBPLogsCDSFrame::SelectLogs(st, end, false, chosen));
  }
}

// A new information system prints both lists through their shipped column
// sets: the runs' Persian descriptions, their counts and the title.
TEST_P(WLogsScreensTest, BothListsPrintTheirRunsToPdf) {
  VIVUR_REQUIRE(cupsqueue::Ready(), "private CUPS with the cups-pdf queue (scripts/test-services.sh)");
  WriteShippedDefinitions(*conn, PrnDefShippedPrints());
  WriteShippedDefinitions(*conn, WDefsShippedForms());
  const int salary = mainLog(3, "حقوق فروردين"), other = mainLog(4, "حقوق ارديبهشت");
  const int m1 = mainRecord(1, salary, 3);
  mainRecord(2, salary, 3);
  mainRecord(1, other, 4);
  bpRecord(bpLog(3, "معوقه فروردين"), m1, false);
  struct Case {
    TWLogsCDSFrame* list;
    const char* pdf;
    std::vector<const char*> words;
  };
  const Case cases[] = {
      {list<TWMainLogsCDSFrame>(), "wmainlogs.pdf", {"حقوق فروردين", "حقوق ارديبهشت", "سوابق محاسبه و ثبت حقوق"}},
      {list<TWBPLogsCDSFrame>(), "wbplogs.pdf", {"معوقه فروردين", "سوابق اجراي محاسبه معوقه"}},
  };
  for (const Case& cs : cases) {
    SCOPED_TRACE(cs.pdf);
    TPrnTemplate* run = cs.list->CreatePrnTemplate();
    cs.list->PreparePrnTemplate(run);
    EXPECT_LT(run->MDNum, 0) << "the preset of the kind";
    auto* dlg = cs.list->CreatePrnDlg();
    dlg->LoadSetup(cs.list, run);
    dlg->CheckSetup();
    dlg->ApplySetup(run);
    dlg->Free();
    const QString printed = wdefstest::PrintToText(run, app, QString::fromLatin1(cs.pdf));
    ASSERT_FALSE(printed.isEmpty());
    for (const char* w : cs.words)
      EXPECT_TRUE(printed.contains(wdefstest::Printed(wlsFa(w)))) << w << "\n" << printed.toStdString();
  }
}

// The payroll vouchers the marked runs' records are reflected in open in
// the payroll voucher list once its screen is linked; runs without
// vouchers are refused with the list's message.
TEST_P(WLogsScreensTest, TheVouchersOfTheMarkedRunsOpenInTheVoucherList) {
  const int a = mainLog(3, "a"), b = mainLog(3, "b");
  const int second = number(
      "insert into _Arts (art_Num, art_NumInDept, art_Date, art_Dept, art_OwnerSW) values (10, 10, ?, ?, 4) "
      "returning art_Key",
      {DbValue::fromDateTime(46000), DbValue(kUserDept)});
  const int r1 = mainRecord(1, a, 3), r2 = mainRecord(2, a, 3), r3 = mainRecord(3, a, 3);
  mainRecord(4, b, 3);
  conn->execute("update _WMainInf set mi_ArtKey = ? where mi_Key in (?, ?)", {DbValue(art), DbValue(r1), DbValue(r2)});
  conn->execute("update _WMainInf set mi_ArtKey = ? where mi_Key = ?", {DbValue(second), DbValue(r3)});
  WLogsLinks::ShowWArtList = nullptr;
  auto* before = list<TWMainLogsCDSFrame>();
  EXPECT_FALSE(before->mi_WArtList_Main->Visible()) << "shown before the voucher list is linked";
  LinkWLogsScreens();
  // The keys the list is asked for, passed on to the linked list.
  QString asked;
  WLogsLinks::ShowWArtList = [&asked, linked = WLogsLinks::ShowWArtList](const QString& keys, bool floating) {
    asked = keys;
    linked(keys, floating);
  };
  auto* f = list<TWMainLogsCDSFrame>();
  // Where the voucher list floats; it goes with it.
  wdefstest::TDockHost dock;
  ASSERT_TRUE(f->mi_WArtList_Main->Visible());
  mark(f, {a});
  f->UpdateOnIdle();
  EXPECT_EQ(f->mg_WArtList->Caption(),
            FormatV(wlsFa("مرور اسناد دستمزد مربوط به %d %s انتخاب شده"), 1, wlsFa("سابقه")));
  f->mi_WArtList_MainClick(nullptr);
  // Floating, in a window of its own.
  TWArtListCDSFrame* shown = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    for (QWidget* c : w->findChildren<QWidget*>())
      if (auto* l = dynamic_cast<TWArtListCDSFrame*>(c); l && l->Keys() == asked)
        shown = l;
  EXPECT_EQ(asked, keys({art, second}));
  ASSERT_NE(shown, nullptr) << "the voucher list did not open";
  EXPECT_TRUE(shown->Floating);
  EXPECT_EQ(shown->Keys().split(QLatin1Char(',')).size(), 2) << shown->Keys().toStdString();
  EXPECT_EQ(shown->DynCDS->RecordCount(), 2);
  f->dbg_List->SelectedRows()->Clear();
  mark(f, {b});
  try {
    f->mi_WArtList_MainClick(nullptr);
    ADD_FAILURE() << "opened";
  } catch (const Exception& x) {
    EXPECT_EQ(x.Message, wlsFa(SWLogsNoWArts));
  }
}

// The report dialog: the months as the parameters give them, a start after
// the end refused with its message, the range taken on OK.
TEST_P(WLogsScreensTest, TheDialogTakesTheMonthsAndRefusesAStartAfterTheEnd) {
  mainRecord(1, mainLog(3, "a"), 3);
  auto* f = list<TWMainLogsCDSFrame>(false, QStringLiteral("AA"), 2, 5);
  auto* dlg = static_cast<TWLogsDlgBase*>(f->CreateReportDlg());
  EXPECT_EQ(dlg->GetText(), wlsFa(SWMainLogsTitle));
  dlg->ParamsToControls(f);
  EXPECT_EQ(dlg->ContentFrame->StartMonthFrame->GetMonth(), 2);
  EXPECT_EQ(dlg->ContentFrame->EndMonthFrame->GetMonth(), 5);
  dlg->ContentFrame->StartMonthFrame->SetMonth(6);
  try {
    dlg->CheckParams();
    ADD_FAILURE() << "6 to 5 passed";
  } catch (const Exception& e) {
    EXPECT_EQ(e.message(), wlsFa(SWLogsStartAfterEnd));
  }
  dlg->ContentFrame->StartMonthFrame->SetMonth(3);
  dlg->ContentFrame->EndMonthFrame->SetMonth(4);
  dlg->CheckParams();
  dlg->ControlsToParams(f);
  EXPECT_EQ(f->LogsParams().StartMonth, 3);
  EXPECT_EQ(f->LogsParams().EndMonth, 4);
  dlg->Free();
}

}  // namespace

VIVUR_ACC_ROADS(WLogsScreensTest);
