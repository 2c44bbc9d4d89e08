// The payroll field definition screens on both backends, in process and
// over vivur-server: read-only until F9, which takes the kind's lock (a
// second client is refused with the first one's names, an open window of
// the kind comes forward and refuses it); a new field takes the next number
// and its value column, a program compiles against it at once; renumbered
// after two questions its column is renamed, deleted it is dropped; the
// checks before a post by data type; a field holding data is deleted with
// the kind's facility or not at all; the moves; an event field needs its
// kind; and a picture of a screen in edit mode.
#include "admin/ShippedDefinitions.h"
#include "client/AccHU.h"
#include "client/ui/ActMngr.h"
#include "core/ui/DynamicCDS.h"
#include "designer/print/PrnDefServer.h"
#include "payroll/definitions/WDefsShippedForms.h"
#include "payroll/definitions/PayrollServer.h"
#include "payroll/definitions/WFieldDefRules.h"
#include "payroll/definitions/ui/WBaseFieldDefCDSFrame.h"
#include "payroll/definitions/ui/WEnumsDD_DM.h"
#include "payroll/definitions/ui/WFieldSelDlg.h"
#include "payroll/definitions/ui/WFieldUsageDlg.h"
#include "payroll/definitions/ui/WFieldsRefImport.h"
#include "payroll/definitions/ui/tests/WDefsFixture.h"
#include "payroll/definitions/ui/tests/WDefsUiTestKit.h"
#include "payroll/language/WCompiler.h"
#include "payroll/language/WFieldDef.h"
#include "payroll/language/WSymbols.h"
#include "payroll/programs/PayrollProgramsServer.h"
#include "payroll/programs/ui/WPrgsDD_DM.h"
#include "payroll/runtime/WDataTables.h"
#include "payroll/runtime/ui/WCltFieldMngrs.h"
#include "payroll/runtime/ui/WDataSetDef.h"
#include "payroll/runtime/ui/WFieldDefDD_DM.h"
#include "platform/data/Field.h"
#include "platform/db/DbConnection.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/WaitForm.h"
#include "ui/framework/ZpdPrintDlg.h"
#include "ui/framework/tests/ModalSteps.h"

#include <QApplication>
#include <QFileInfo>
#include <QTimer>

namespace {

// Decodes a UTF-8 literal, so the Persian captions and message constants can be compared with the
// QStrings the controls and exceptions return.
QString fdsFa(const char* s) { return QString::fromUtf8(s); }

// A payroll window of the personnel fields, as the main window answers.
class TFdsOpenWindows : public IFieldDefWindows {
 public:
  // The bits of the field kinds this pretend window uses; 0 means no window is open. The tests set
  // 1 for personnel fields and 2 for monthly variables.
  int Mask = 0;
  int BroughtForward = 0;
  bool IsFieldDefUsed() override { return Mask != 0; }
  // Answers true, and counts the call, when the kinds asked about share a bit with Mask. With Mask
  // 2 a request for personnel fields (bit 1) gives false, so edit mode may go on.
  bool ShowFieldDefUser(int mask) override {
    if (!(mask & Mask))
      return false;
    ++BroughtForward;
    return true;
  }
};

// The tests write their starting rows past the client with SQL, open a screen with screen(), act
// on its dataset, and then compare three places: the database through conn, the client's field
// managers, and the session's locks. Screens stay alive until TearDown, even when a test ends
// early.
class WFieldDefScreensTest : public wdefstest::TPayrollDefsTest {
 protected:
  void SetUp() override {
    // A skip or a fatal failure in the base only returns from the base's own SetUp, so it has to
    // be asked for here before anything of the session is used.
    TPayrollDefsTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    ASSERT_NE(WFieldDefDD_DM, nullptr);
  }
  // A department, an organisational unit, three persons and an event kind
  // with its table.
  void prepareUsers() override {
    TPayrollDefsTest::prepareUsers();
    // The department and the unit must exist before the persons below: those are inserted by a
    // select over both tables, and a missing row there would insert no person and raise no error.
    conn->executeBatch(
        "insert into _Depts (dpt_Code, dpt_Name) values (61, 'a'); "
        "insert into _WOrgUnits (ou_Num, ou_Name) values (1, 'u'); "
        "insert into _WTransKinds (trk_Code, trk_Name) values (4, 'mission')");
    for (int n : {1, 2, 3})
      conn->execute(
          "insert into _WFixInf (fi_Num, fi_CardNum, fi_Surname, fi_Name, fi_Dept, fi_OrgUnitKey) "
          "select ?, ?, 'p', 'n', dpt_Num, ou_Key from _Depts, _WOrgUnits where dpt_Code = 61 and ou_Num = 1",
          {DbValue(n), DbValue(n)});
    // The key is given by the database, so it is read back by the kind's code. The event table is
    // created under this key, not under the code 4.
    kindKey = number("select trk_Key from _WTransKinds where trk_Code = 4");
    WDataTables::CreateTransInfTable(*conn, kindKey);
  }
  // The payroll definitions answer 261 themselves.
  bool recordsLaterRequest(int reqNo) const override { return reqNo != PayrollExclusiveReqNo; }
  // The frames go first, while the application and the connection they work with still exist. The
  // rest clears process-wide state, which would otherwise reach the next test.
  void TearDown() override {
    for (TChildFrame* f : frames)
      f->Free();
    frames.clear();
    // A test points this at a local object. If an ASSERT ends that test early the pointer would
    // outlive the object, so it is cleared here as well.
    TActMngr::FieldDefWindows = nullptr;
    TActMngr::ClearFieldDefsInEdit(~0);
    WCltFieldMngrs().Clear();
    AccAppServerTest::TearDown();
  }
  // Reads one integer straight from the database and not from the screen's dataset, so a check
  // sees what was really stored.
  int number(const QString& sql, const QVector<DbValue>& params = {}) { return conn->scalar(sql, params).toInt(); }
  // A personnel field stored as a screen stores it, with its column.
  void fixField(int num, int type, int order = 0) {
    // A text gets length 20; other types pass 0 to the column and store null in the row. Order 0
    // means the number serves as the order: fixField(5, wdtInteger) gives order 5, name f5 and
    // column fi_FI5, while fixField(2, wdtInteger, 1) puts field 2 in first place. The client is
    // not told, so tests that need its definitions call relogin() afterwards.
    const int strLen = type == wdtText ? 20 : 0;
    conn->execute("insert into _WFixDef (fd_Order, fd_Num, fd_Name, fd_DataType, fd_StrLen) values (?, ?, ?, ?, ?)",
                  {DbValue(order ? order : num), DbValue(num), DbValue(QStringLiteral("f%1").arg(num)), DbValue(type),
                   strLen ? DbValue(strLen) : DbValue()});
    WDataTables::AddFieldColumns(*conn, {WDataTables::TWFieldOwner::Fix, num, type, strLen});
  }
  bool hasColumn(const QString& table, const QString& column) {
    // Each backend has its own catalogue, but both queries take the table and then the column, so
    // one parameter list serves them. Names are compared in lower case because PostgreSQL folds
    // unquoted names: fi_FI12 is listed there as fi_fi12.
    const QString sql = conn->dialect().isPostgreSQL()
                            ? QStringLiteral(
                                  "select count(*) from information_schema.columns where lower(table_name) = lower(?) "
                                  "and lower(column_name) = lower(?)")
                            : QStringLiteral("select count(*) from pragma_table_info(?) where lower(name) = lower(?)");
    return number(sql, {DbValue(table), DbValue(column)}) == 1;
  }
  // Opens the screen of a kind: 1 personnel, 2 monthly variables, 3 main salary fields, 7 events.
  // The frame is kept in frames and freed by TearDown, so a test must not free it. EXPECT is used
  // because ASSERT cannot stand in a function that returns a value.
  TWBaseFieldDefCDSFrame* screen(int kind) {
    TWBaseFieldDefCDSFrame* f = CreateWFieldDefCDSFrame(kind);
    frames.push_back(f);
    EXPECT_TRUE(f->PrepareReport(false));
    return f;
  }
  // A key on the screen; the messages it showed.
  static QStringList press(TWBaseFieldDefCDSFrame* f, quint16 key, TShiftState shift = 0) {
    // The ModalSteps object must exist before the key is handled, so that a message opened by it
    // is recorded. An empty result means that the key was handled without a message.
    ModalSteps steps;
    f->FrameKeyDown(key, shift);
    return steps.Messages;
  }
  // Col() turns the suffix into the column name of the screen's own kind, so the same test code
  // works on the personnel and on the event screen.
  static TField* field(TWBaseFieldDefCDSFrame* f, const char* suffix) { return f->DynCDS->FieldByName(f->Col(suffix)); }
  // Posts the row; the refusal's text, empty when it was saved.
  static QString post(TWBaseFieldDefCDSFrame* f) {
    // EAbort is the silent refusal, one whose reason the user has already seen or chosen, so it
    // comes back as the word "abort" and not as a text. Its handler has to come before the general
    // one, which would take it otherwise.
    try {
      f->DynCDS->Post();
    } catch (const EAbort&) {
      return QStringLiteral("abort");
    } catch (const Exception& e) {
      return e.Message;
    }
    return QString();
  }
  // The client's definitions read again, as at a login.
  void relogin() {
    // Needed after rows are written with SQL and before the screen is opened. The ASSERT leaves
    // just this method; the calling test would go on after a failed login.
    app->LogoutCurrent();
    app->LoginToServer(db->name());
    ASSERT_TRUE(app->IsLoggedIn());
  }
  // Whether the application's session holds the edit lock of the kind.
  bool holdsLock(int act) {
    // The sessions are shared with the server's side, so the read section is held for the whole
    // search; the session pointer may not be used after it ends. An unknown session counts as
    // holding no lock.
    TSharedData::ReadSection r(*sessions);
    const TUserSession* s = sessions->FindSession(app->Sid);
    if (!s)
      return false;
    for (const TUserAct& a : s->Acts)
      if (a.Kind == act)
        return true;
    return false;
  }
  // Looks in the client's field manager, not in the database; null when the client does not know
  // the number. Used without a relogin it shows whether a post or a delete also updated the
  // client.
  const TWFieldDef* fixDef(int num) { return WCltFieldMngrs().Fix.FindByNum(num); }

  // The screens opened by screen(), for every client of the test, waiting to be freed in TearDown.
  std::vector<TChildFrame*> frames;
  // The database key of the event kind with code 4, set by prepareUsers().
  int kindKey = 0;
};

TEST_P(WFieldDefScreensTest, EachScreenOpensReadOnlyAndF9TakesItsKind) {
  const struct {
    int kind;
    const char* caption;
    // The kind of act that the session must hold while this screen is in edit mode, and must have
    // given up after it.
    int act;
  } kinds[] = {{1, "فیلدهای مشخصات پایه پرسنلی", akPersFieldsDef},
               {2, "فیلدهای اطلاعات متغیر ماهانه", akMonthFieldsDef},
               {3, "فیلدهای اطلاعات اصلی حقوق", akSalaryFieldsDef},
               {7, "فیلدهای رخدادها", akEventFieldsDef}};
  for (const auto& k : kinds) {
    SCOPED_TRACE(k.kind);
    TWBaseFieldDefCDSFrame* f = screen(k.kind);
    EXPECT_EQ(f->Caption(), fdsFa(k.caption));
    EXPECT_TRUE(f->DynCDS->ReadOnly);
    for (TToolButton* b : {f->btn_Insert, f->btn_Delete, f->btn_GridEdit, f->btn_MoveUp})
      EXPECT_FALSE(b->Enabled());
    EXPECT_TRUE(f->btn_EditMode->Enabled());
    // Key 120 is F9. The empty list also proves that entering edit mode asks and reports nothing
    // when nobody stands in the way.
    EXPECT_EQ(press(f, 120), QStringList());
    ASSERT_TRUE(f->InEditMode());
    EXPECT_FALSE(f->DynCDS->ReadOnly);
    EXPECT_TRUE(f->btn_EditMode->Down());
    EXPECT_TRUE(f->DlgFrame->btn_EditMode->Down());
    EXPECT_TRUE(f->btn_Insert->Enabled());
    EXPECT_EQ(f->Caption(), fdsFa(k.caption) + fdsFa(SWFieldDefsEditSuffix));
    EXPECT_TRUE(holdsLock(k.act));
    // While one kind is edited, windows of that kind are refused.
    EXPECT_NE(TActMngr::FieldDefsInEdit(), 0);
    // F9 in the record dialog leaves the screen's mode and shows it.
    {
      // No answers are queued, since leaving edit mode without changes should open no window.
      ModalSteps none;
      quint16 key = 120;
      f->DlgFrame->FrameKeyDown(key, 0);
    }
    EXPECT_FALSE(f->InEditMode());
    EXPECT_FALSE(f->DlgFrame->btn_EditMode->Down());
    EXPECT_TRUE(f->DynCDS->ReadOnly);
    EXPECT_EQ(f->Caption(), fdsFa(k.caption));
    EXPECT_FALSE(holdsLock(k.act));
    // The mask belongs to the whole process, so it must be back at 0 before the next kind is
    // opened; otherwise the check for a nonzero mask in the next round would prove nothing.
    EXPECT_EQ(TActMngr::FieldDefsInEdit(), 0);
  }
}

// The refusals are tried one after another on the same frame, so each must leave it fit for the
// next attempt. The last one needs the first client to be in edit mode, because it is that
// client's lock which refuses the second.
TEST_P(WFieldDefScreensTest, EditModeIsRefusedWithoutRightsForAnotherClientAndWhileAWindowUsesTheKind) {
  // No editing facility of the kind: the message with the user's lines.
  withoutFacilities({979, 980, 981});
  TWBaseFieldDefCDSFrame* f = screen(1);
  try {
    // Has to throw. If it returns, the failure on the next line is recorded, as the handler alone
    // would not notice a missing exception.
    f->EnterEditMode();
    ADD_FAILURE() << "edit mode entered";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message, fdsFa(SWFieldDefsNoEditRights) + QStringLiteral("\r\r") + app->GetUserText());
  }
  EXPECT_FALSE(f->InEditMode());
  // The button must come up again after a refusal, or it would show a mode the screen is not in.
  EXPECT_FALSE(f->btn_EditMode->Down());
  withoutFacilities({});
  // An open window of personnel fields comes forward and refuses it; one of
  // monthly variables does not.
  TFdsOpenWindows windows;
  TActMngr::FieldDefWindows = &windows;
  windows.Mask = 1;
  try {
    f->EnterEditMode();
    ADD_FAILURE() << "edit mode entered";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message, fdsFa(SFieldDefWindowOpen));
  }
  // The window was asked exactly once to come forward. The refused attempt must also leave no bit
  // in the mask, or later windows of the kind would be refused although nobody edits it.
  EXPECT_EQ(windows.BroughtForward, 1);
  EXPECT_FALSE(f->InEditMode());
  EXPECT_EQ(TActMngr::FieldDefsInEdit(), 0);
  windows.Mask = 2;
  // Bit 2 has nothing in common with the personnel kind, so the window does not object and the
  // lock is taken. The frame stays in edit mode until the end of the test.
  f->EnterEditMode();
  ASSERT_TRUE(f->InEditMode());
  // Taken away before the second client tries, so that its refusal can come from the lock alone.
  TActMngr::FieldDefWindows = nullptr;
  // A second client is refused with the first one's user and computer.
  QString computer;
  {
    TSharedData::ReadSection r(*sessions);
    // Copied inside the read section, because the session may not be touched once the section
    // ends; the copy is compared with the refusal later.
    computer = sessions->FindSession(app->Sid)->ComputerName;
  }
  TTestAccApp* other = second();
  {
    // Makes the second client the current application for this block, so the frame opened here
    // belongs to it. At the end of the block the first client is current again, which f needs in
    // order to leave edit mode.
    TActMngr::TUseApp use(*other);
    TWBaseFieldDefCDSFrame* g = screen(1);
    QString shown;
    try {
      g->EnterEditMode();
    } catch (const Exception& e) {
      shown = e.Message;
    }
    // The start names the operation that is busy and the end names who holds it. Whatever stands
    // between the two is not checked.
    EXPECT_TRUE(shown.startsWith(FormatV(fdsFa(SPayrollBusy), fdsFa(SPersFieldsDefOp)))) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith(FormatV(fdsFa(SPayrollUserLine), fdsFa("كاربر اول"), computer))) << shown.toStdString();
    EXPECT_FALSE(g->InEditMode());
    EXPECT_TRUE(g->DynCDS->ReadOnly);
  }
  f->LeaveEditMode();
}

TEST_P(WFieldDefScreensTest, ANewFieldTakesTheNextNumberAndItsColumnAndCompilesAtOnce) {
  // The one existing field is number 11, so the next number must be 12. A number taken from the
  // count of fields would be 2 and fail the check.
  fixField(11, wdtAmount);
  TWBaseFieldDefCDSFrame* f = screen(1);
  f->EnterEditMode();
  TDynamicCDS& ds = *f->DynCDS;
  ds.Insert();
  EXPECT_EQ(field(f, "Num")->AsInteger(), 12);
  EXPECT_EQ(field(f, "DataType")->AsInteger(), wdtAmount);
  EXPECT_TRUE(field(f, "Nullable")->AsBoolean());
  // The number, type and nullable flag filled in by the insert do not count as a change by the
  // user.
  EXPECT_FALSE(ds.Modified());
  field(f, "Name")->SetAsString(fdsFa("پايه"));
  ASSERT_EQ(post(f), QString());
  EXPECT_TRUE(hasColumn(QStringLiteral("_WFixInf"), QStringLiteral("fi_FI12")));
  // There was no relogin, so the post itself must have brought the new definition to the client.
  ASSERT_NE(fixDef(12), nullptr);
  EXPECT_EQ(fixDef(12)->Name, fdsFa("پايه"));
  // A program compiled next names it.
  TWCltFieldMngrs& m = WCltFieldMngrs();
  // The compiler gets the client's own field managers, the same ones the post has just updated;
  // FI12 can be resolved only if field 12 is among them.
  TWCompiler program(QStringLiteral("A0 = FI12;"), 0, 0, {&m.Fix, &m.WR, &m.Main, &m.Trans, nullptr});
  EXPECT_NO_THROW(program.Compile());
  EXPECT_FALSE(program.Code().isEmpty());
  // Renumbered: asked twice; Yes to the second leaves the row unsaved.
  ds.Locate(f->Col("Num"), 12);
  // The second question offers to put the change off, so Yes stops the post and No carries it out.
  // Yes is tried first: after the Cancel the field is still 12, and the No round can start from
  // the same row.
  for (TModalResult second : {mrYes, mrNo}) {
    SCOPED_TRACE(second == mrYes ? "deferred" : "confirmed");
    ModalSteps steps;
    steps.Answer(mrYes).Answer(second);
    ds.Edit();
    field(f, "Num")->SetAsInteger(40);
    const QString refusal = post(f);
    EXPECT_EQ(steps.Messages, QStringList({fdsFa(SWFieldNumChangeAsk), fdsFa(SWFieldNumChangeDeferAsk)}));
    if (second == mrYes) {
      EXPECT_EQ(refusal, QStringLiteral("abort"));
      // The aborted post leaves the row in edit with the new number in it. Without the Cancel
      // below, the next round would begin on an unfinished edit.
      EXPECT_EQ(ds.State(), TDataSetState::dsEdit);
      EXPECT_TRUE(hasColumn(QStringLiteral("_WFixInf"), QStringLiteral("fi_FI12")));
      ds.Cancel();
    } else {
      EXPECT_EQ(refusal, QString());
    }
  }
  EXPECT_FALSE(hasColumn(QStringLiteral("_WFixInf"), QStringLiteral("fi_FI12")));
  EXPECT_TRUE(hasColumn(QStringLiteral("_WFixInf"), QStringLiteral("fi_FI40")));
  EXPECT_EQ(fixDef(12), nullptr);
  ASSERT_NE(fixDef(40), nullptr);
  // Deleted: its column goes and so does the client's definition.
  {
    ModalSteps steps;
    steps.Answer(mrYes);
    // One answer is enough, because the column holds no values and the question about existing
    // data does not come up. Field 11 must be left alone, hence the count of 1 below.
    ds.Delete();
  }
  EXPECT_FALSE(hasColumn(QStringLiteral("_WFixInf"), QStringLiteral("fi_FI40")));
  EXPECT_EQ(fixDef(40), nullptr);
  EXPECT_EQ(number("select count(*) from _WFixDef"), 1);
  f->LeaveEditMode();
}

TEST_P(WFieldDefScreensTest, TheChecksBeforeAPostByDataType) {
  TWBaseFieldDefCDSFrame* f = screen(1);
  f->EnterEditMode();
  TDynamicCDS& ds = *f->DynCDS;
  const struct {
    const char* name;
    int type;
    // Which limits apply, as the cases show: 0 none, 1 a minimum, 2 a maximum, 3 both.
    int rangeCtrl;
    std::function<void()> fill;
    const char* refusal;  // null: saved
    // Runs after a successful save and before the row is deleted, to look at what was stored.
    std::function<void()> after;
  } cases[] = {
      {"a text of length 0", wdtText, 0, [&] { field(f, "StrLen")->SetAsInteger(0); }, SWFieldStrLenNotSet, {}},
      {"an integer with a minimum and none given", wdtInteger, 1, [] {}, nullptr,
       [&] { EXPECT_EQ(number("select fd_MinInt from _WFixDef where fd_Name = 'c'"), 0); }},
      {"an integer with a maximum and none given", wdtInteger, 2, [] {}, SWMaxIntNotSet, {}},
      {"an integer range upside down",
       wdtInteger,
       3,
       [&] {
         // The minimum 5 lies above the maximum 2. Both are given, so the refusal is about their
         // order and not about a missing limit.
         field(f, "MinInt")->SetAsInteger(5);
         field(f, "MaxInt")->SetAsInteger(2);
       },
       SWIntRangeWrong,
       {}},
      {"an amount range upside down",
       wdtAmount,
       3,
       [&] {
         field(f, "MinCurr")->SetAsInteger(5);
         field(f, "MaxCurr")->SetAsInteger(2);
       },
       SWCurrRangeWrong,
       {}},
      {"a date with a minimum and none given", wdtDate, 1, [] {}, SWMinDateNotSet, {}},
      {"a duration with a maximum and none given",
       wdtDuration,
       3,
       [&] { field(f, "MinDuration")->SetAsFloat(1); },
       SWMaxDurationNotSet,
       {}},
      {"a determinant without its group", wdtEnum, 0, [] {}, SWFieldEnumGroupNotSet, {}},
      {"a currency amount without its currency field", wdtCurrAmount, 0, [] {}, SWFieldCurrUnitFieldNotSet, {}},
      {"a quantity without its unit field", wdtQuantity, 0, [] {}, SWFieldAmntUnitFieldNotSet, {}},
      {"an integer pick list without items",
       wdtInteger,
       0,
       [&] {
         // Two blanks are given as the list: a text of nothing but spaces must count as no items.
         field(f, "IsPickList")->SetAsBoolean(true);
         field(f, "PickList")->SetAsString(QStringLiteral("  "));
       },
       SWFieldPickListNotSet,
       {}},
      {"a currency unit keeps no range", wdtCurrUnit, 3, [] {}, nullptr,
       [&] { EXPECT_EQ(number("select fd_RangeCtrl from _WFixDef where fd_Name = 'c'"), 0); }},
  };
  // Each case starts from an empty definition table and leaves it empty, so counts of 0 are exact
  // and the name 'c' finds one row. Type and range control are set before fill(), so the case's
  // own values are written last onto a row that already has its type.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ds.Insert();
    field(f, "Name")->SetAsString(QStringLiteral("c"));
    field(f, "DataType")->SetAsInteger(c.type);
    field(f, "RangeCtrl")->SetAsInteger(c.rangeCtrl);
    c.fill();
    QString refusal;
    {
      ModalSteps none;  // the checks ask nothing
      refusal = post(f);
    }
    if (c.refusal) {
      EXPECT_EQ(refusal, fdsFa(c.refusal));
      // A refused row stays in insert with the user's entries. It is cancelled here so that the
      // next case can insert its own.
      EXPECT_EQ(ds.State(), TDataSetState::dsInsert);
      ds.Cancel();
      EXPECT_EQ(number("select count(*) from _WFixDef"), 0);
      continue;
    }
    ASSERT_EQ(refusal, QString());
    c.after();
    ModalSteps steps;
    steps.Answer(mrYes);
    ds.Delete();
    EXPECT_EQ(number("select count(*) from _WFixDef"), 0);
  }
  f->LeaveEditMode();
}

TEST_P(WFieldDefScreensTest, AFieldHoldingDataIsDeletedWithItsFacilityOnly) {
  fixField(5, wdtInteger);
  // Of the persons 1, 2 and 3 the condition takes 1 and 2, so two records hold a value. That is
  // the 2 formatted into the expected message below.
  conn->execute("update _WFixInf set fi_FI5 = 3 where fi_Num < 3");
  relogin();
  TWBaseFieldDefCDSFrame* f = screen(1);
  f->EnterEditMode();
  const QString said = Format(fdsFa(WFieldDefRules::SWFixFieldHasData), {2});
  // Without 1115: the error, and no question.
  withoutFacilities({1115});
  {
    ModalSteps steps;
    try {
      f->DynCDS->Delete();
      ADD_FAILURE() << "deleted";
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message, said + QStringLiteral("\r\r") + fdsFa(WFieldDefRules::SWFieldHasDataDeleteDenied) +
                               QStringLiteral("\r\r") + app->GetUserText());
    }
    // The refusal comes as an exception with the user's lines at its end; no question may be shown
    // that the user has no right to answer with Yes.
    EXPECT_TRUE(steps.Messages.isEmpty());
  }
  withoutFacilities({});
  // With it the question; No keeps the field, Yes (then the delete's own
  // confirmation) drops it with its values.
  for (TModalResult answer : {mrNo, mrYes}) {
    // No goes first because Yes destroys the column. No needs one answer; Yes needs a second for
    // the ordinary confirmation of a delete.
    ModalSteps steps;
    steps.Answer(answer);
    if (answer == mrYes)
      steps.Answer(mrYes);
    try {
      // An answer of No ends the delete with EAbort, which is expected. Other exceptions are not
      // caught and fail the test; the messages and the column are checked in both rounds.
      f->DynCDS->Delete();
    } catch (const EAbort&) {
    }
    ASSERT_FALSE(steps.Messages.isEmpty());
    EXPECT_EQ(steps.Messages[0], said + QStringLiteral("\r\r") + fdsFa(SWFieldHasDataDeleteAsk));
    EXPECT_EQ(hasColumn(QStringLiteral("_WFixInf"), QStringLiteral("fi_FI5")), answer == mrNo);
  }
  f->LeaveEditMode();
}

TEST_P(WFieldDefScreensTest, ThePrintListsTheFieldsInTheirOrder) {
  VIVUR_REQUIRE(cupsqueue::Ready(), "private CUPS with the cups-pdf queue (scripts/test-services.sh)");
  // The shipped print and form definitions have to be in the database before the screen makes its
  // print template from them.
  WriteShippedDefinitions(*conn, PrnDefShippedPrints());
  WriteShippedDefinitions(*conn, WDefsShippedForms());
  // Number and order are set against each other: field 2 has order 1 and field 1 has order 2. A
  // print sorted by number would put f1 first and fail.
  fixField(2, wdtInteger, 1);
  fixField(1, wdtText, 2);
  relogin();
  TWBaseFieldDefCDSFrame* f = screen(1);
  TPrnTemplate* run = f->CreatePrnTemplate();
  f->PreparePrnTemplate(run);
  // Built just to read its caption and then freed; the printing below runs from the template
  // without this dialog.
  TZpdPrintDlg* dlg = f->CreatePrnDlg();
  EXPECT_TRUE(dlg->GetText().startsWith(fdsFa(SWFieldDefsPrintCaption))) << dlg->GetText().toStdString();
  dlg->Free();
  const QString words = wdefstest::PrintToText(run, app, QStringLiteral("wfixdefs.pdf"));
  ASSERT_FALSE(words.isEmpty());
  const qsizetype second = words.indexOf(QStringLiteral("f2")), first = words.indexOf(QStringLiteral("f1"));
  ASSERT_GE(second, 0) << words.toStdString();
  EXPECT_GT(first, second) << "field 2 is ordered first";
  EXPECT_TRUE(words.contains(wdefstest::Printed(fdsFa("حرفي")))) << words.toStdString();
}

TEST_P(WFieldDefScreensTest, MovesSwapTheOrderAndTheEndsCannotMove) {
  // The orders lie ten apart, so a swap can be told from a renumbering: after the move, field 3
  // has 20 and field 2 has 30, where a fresh count would give 2 and 3.
  fixField(1, wdtAmount, 10);
  fixField(2, wdtAmount, 20);
  fixField(3, wdtAmount, 30);
  relogin();
  TWBaseFieldDefCDSFrame* f = screen(1);
  f->EnterEditMode();
  TDynamicCDS& ds = *f->DynCDS;
  ds.First();
  EXPECT_FALSE(f->btn_MoveUp->Enabled());
  EXPECT_TRUE(f->btn_MoveDown->Enabled());
  ds.Last();
  EXPECT_TRUE(f->btn_MoveUp->Enabled());
  EXPECT_FALSE(f->btn_MoveDown->Enabled());
  // Ctrl+Up on the last row: it changes place with the second.
  EXPECT_EQ(press(f, 38, 1u << ssCtrl), QStringList());
  EXPECT_EQ(number("select fd_Order from _WFixDef where fd_Num = 3"), 20);
  EXPECT_EQ(number("select fd_Order from _WFixDef where fd_Num = 2"), 30);
  // The cursor stays with the moved field and not with the place it left, so pressing the key
  // again would move the same field further.
  EXPECT_EQ(field(f, "Num")->AsInteger(), 3);
  QList<int> order;
  // The client's manager has to follow the new order without a relogin: 1, 3, 2.
  for (int i = 0; i < WCltFieldMngrs().Fix.Count(); ++i)
    order << WCltFieldMngrs().Fix.Items(i)->Num;
  EXPECT_EQ(order, QList<int>({1, 3, 2}));
  f->LeaveEditMode();
}

TEST_P(WFieldDefScreensTest, ANewEventFieldNeedsItsKind) {
  TWBaseFieldDefCDSFrame* f = screen(7);
  f->EnterEditMode();
  TDynamicCDS& ds = *f->DynCDS;
  {
    ModalSteps steps;
    // Cancelling the choice of a kind must abort the insert, leaving the dataset in browse with no
    // half-made row.
    steps.Then([](TCustomForm* chooser) { chooser->SetModalResult(mrCancel); });
    EXPECT_THROW(ds.Insert(), EAbort);
  }
  EXPECT_EQ(ds.State(), TDataSetState::dsBrowse);
  {
    ModalSteps steps;
    // OK without touching the list takes the kind the chooser already shows, which must be the one
    // created in prepareUsers().
    steps.Then([](TCustomForm* chooser) { chooser->SetModalResult(mrOk); });
    ds.Insert();
  }
  EXPECT_EQ(field(f, "TransKindKey")->AsInteger(), kindKey);
  field(f, "Name")->SetAsString(QStringLiteral("e"));
  ASSERT_EQ(post(f), QString());
  // The first event field gets number 1, and its column goes into the table of its own kind, whose
  // name is built from the kind's key.
  EXPECT_TRUE(hasColumn(WDataTables::TransInfTableName(kindKey), QStringLiteral("wtr_TR1")));
  ASSERT_NE(WCltFieldMngrs().Trans.FindByNum(1), nullptr);
  f->LeaveEditMode();
}

// The tree's nodes as "parent / child" paths, in tree order.
void fdsNodes(TTreeNode* n, QStringList& out) {
  // Writes a node before its children and puts just the direct parent in front, not the whole
  // path. A program two levels down therefore appears as "group / program", which is how the
  // checks below look for it.
  out << (n->Parent() ? n->Parent()->Text() + QStringLiteral(" / ") + n->Text() : n->Text());
  for (int i = 0; i < n->Count(); ++i)
    fdsNodes(n->Item(i), out);
}

QStringList fdsTree(TTreeView* tree) {
  QStringList out;
  // Starts from each top-level node in turn; fdsNodes() goes down from there.
  for (TTreeNode* n = tree->Items()->GetFirstNode(); n; n = n->GetNextSibling())
    fdsNodes(n, out);
  return out;
}

TEST_P(WFieldDefScreensTest, TheUsageDialogCountsRecordsGroupsTheUsesAndFindsThePrograms) {
  // Field 5 is given one use of each sort the dialog groups: a main field that refers to it, a
  // voucher pattern line and a DBF export line. Two of the three persons hold a value in it.
  fixField(5, wdtInteger);
  conn->execute("update _WFixInf set fi_FI5 = 3 where fi_Num < 3");
  const int key = number("select fd_Key from _WFixDef where fd_Num = 5");
  conn->execute(
      "insert into _WMainDef (md_Order, md_Num, md_Name, md_DataType, md_RefKind, md_RefFixFieldKey) "
      "values (1, 20, 'paid', 5, 1, ?)",
      {DbValue(key)});
  WDataTables::AddFieldColumns(*conn, {WDataTables::TWFieldOwner::Main, 20, wdtInteger, 0, true});
  // A main field that nothing refers to, for the second dialog further down.
  conn->execute("insert into _WMainDef (md_Order, md_Num, md_Name, md_DataType) values (2, 21, 'free', 0)");
  WDataTables::AddFieldColumns(*conn, {WDataTables::TWFieldOwner::Main, 21, wdtAmount});
  conn->execute("insert into _WFinPats (fp_Code, fp_Kind, fp_Name) values (7, 0, 'pattern')");
  conn->execute(
      "insert into _WFinPatLines (fpl_FinPatKey, fpl_ContentType, fpl_ContentFixFieldKey, fpl_IsCredit, "
      "fpl_StaffDetNum, fpl_DTRDetNum, fpl_Enum1DetNum, fpl_Enum2DetNum) select fp_Key, 1, ?, 0, 1, 1, 1, 1 "
      "from _WFinPats",
      {DbValue(key)});
  conn->execute("insert into _WDBFExpDefs (ded_Code, ded_Name) values (3, 'dbf')");
  conn->execute(
      "insert into _WDBFExpLines (del_ExpDefKey, del_Order, del_DstFieldNum, del_ContentType, "
      "del_ContentFixFieldKey) select ded_Key, 1, 1, 17, ? from _WDBFExpDefs",
      {DbValue(key)});
  // Two stored programs: one reads FI5, the other FI6.
  for (int n : {5, 6}) {
    // A program's uses are found through its stored symbols. No program text is saved here, just a
    // symbol list naming one personnel field: 5 for prg5 and 6 for prg6.
    TWSymbols symbols;
    symbols.Add(wstFix, n, false, QStringLiteral("f"));
    QString text;
    symbols.SaveToXMLText(text);
    conn->execute("insert into _WOtherPrgs (op_Code, op_Name, op_Symbols) values (?, ?, ?)",
                  {DbValue(n), DbValue(QStringLiteral("prg%1").arg(n)), DbValue(text)});
  }
  relogin();
  auto* dlg = Create<TWFieldUsageDlg>(nullptr, 1);
  dlg->FillUsage(key);
  EXPECT_EQ(dlg->lbl_NumNameValue->Caption(), QStringLiteral("5 f5"));
  EXPECT_EQ(dlg->lbl_CountValue->Caption(), QStringLiteral("2"));
  EXPECT_TRUE(dlg->lbl_Kind->Visible());
  // The right-to-left mark U+200F stands between name and number in these nodes. It is invisible
  // on the screen, but without it the comparison would fail.
  const QString rlm(QChar(0x200F));
  // The whole tree is compared, so an extra group fails as well. Programs are not in it yet: they
  // are searched for when the button is pressed.
  EXPECT_EQ(fdsTree(dlg->trv_Usage),
            QStringList({fdsFa("اطلاعات اصلي حقوق"), fdsFa("اطلاعات اصلي حقوق / paid") + rlm + QStringLiteral(" - 20"),
                         fdsFa("روشهاي تشکيل سند دستمزد"),
                         fdsFa("روشهاي تشکيل سند دستمزد / pattern") + rlm + QStringLiteral(" - 7"),
                         fdsFa("روشهاي صدور اطلاعات اصلي به فايل DBF"),
                         fdsFa("روشهاي صدور اطلاعات اصلي به فايل DBF / dbf") + rlm + QStringLiteral(" - 3")}));
  {
    ModalSteps none;
    dlg->btn_FieldUsageInPrgsClick(dlg->btn_FieldUsageInPrgs);
  }
  const QStringList withPrograms = fdsTree(dlg->trv_Usage);
  EXPECT_TRUE(withPrograms.contains(fdsFa("کاربرد در برنامهها / ساير برنامهها")));
  EXPECT_TRUE(withPrograms.contains(fdsFa("ساير برنامهها / prg5 - 5")));
  EXPECT_FALSE(withPrograms.contains(fdsFa("ساير برنامهها / prg6 - 6")));
  // The search has been done for this field, so the button is off and cannot add the program nodes
  // a second time.
  EXPECT_FALSE(dlg->btn_FieldUsageInPrgs->Enabled());
  const QString picture = wdefstest::SavePicture(dlg, QStringLiteral("WFieldUsageDlg.png"));
  EXPECT_FALSE(picture.isEmpty());
  dlg->Free();
  // A main field without a reference: its counts, "0" back-pay worksheet
  // rows, and no program: the message and no program node.
  auto* main = Create<TWFieldUsageDlg>(nullptr, 3);
  main->FillUsage(number("select md_Key from _WMainDef where md_Num = 21"));
  EXPECT_EQ(main->lbl_CountValue->Caption(), FormatV(fdsFa(SWFieldCountInMonths), 0, 0, 0));
  EXPECT_EQ(main->lbl_BPWRCountValue->Caption(), QStringLiteral("0"));
  EXPECT_TRUE(main->lbl_BPWRCount->Visible());
  {
    ModalSteps steps;
    steps.Answer(mrOk);
    main->btn_FieldUsageInPrgsClick(main->btn_FieldUsageInPrgs);
    EXPECT_EQ(steps.Messages, QStringList(fdsFa(SWFieldUsedInNoProgram)));
  }
  EXPECT_FALSE(fdsTree(main->trv_Usage).contains(fdsFa(SWFieldUsageInPrgs)));
  main->Free();
  // A monthly variable shows no kind row.
  auto* wr = Create<TWFieldUsageDlg>(nullptr, 2);
  EXPECT_FALSE(wr->lbl_Kind->Visible());
  EXPECT_EQ(wr->lbl_Count->Top(), 52);
  wr->Free();
}

TEST_P(WFieldDefScreensTest, TheReferenceImportMakesTheCurrencyFirstAndReportsWhatWasThere) {
  // Four personnel fields for the import: 30 is a currency unit, 31 an amount in that currency, 32
  // an integer which main field 40 already refers to, and 33 a text.
  fixField(30, wdtCurrUnit);
  conn->execute(
      "insert into _WFixDef (fd_Order, fd_Num, fd_Name, fd_DataType, fd_CurrUnitFieldKey) "
      "select 31, 31, 'pay', 1, fd_Key from _WFixDef where fd_Num = 30");
  WDataTables::AddFieldColumns(*conn, {WDataTables::TWFieldOwner::Fix, 31, wdtCurrAmount});
  fixField(32, wdtInteger);
  fixField(33, wdtText);
  conn->execute(
      "insert into _WMainDef (md_Order, md_Num, md_Name, md_DataType, md_RefKind, md_RefFixFieldKey) "
      "select 1, 40, 'days', 5, 1, fd_Key from _WFixDef where fd_Num = 32");
  WDataTables::AddFieldColumns(*conn, {WDataTables::TWFieldOwner::Main, 40, wdtInteger, 0, true});
  relogin();
  auto* f = static_cast<TWMainFieldDefCDSFrame*>(screen(3));
  f->EnterEditMode();
  EXPECT_TRUE(f->btn_ImportRefs->Enabled());
  QStringList offered;
  {
    ModalSteps steps;
    steps.Then([&](TCustomForm* form) {
      auto* picker = dynamic_cast<TWFieldSelDlg*>(form);
      ASSERT_NE(picker, nullptr);
      picker->RunPendingSearch();
      // Selects everything the picker shows, including the fields that cannot or need not be
      // imported, so that the import has to sort them out.
      for (int i = 0; i < picker->lb_Res->Count(); ++i) {
        offered << picker->lb_Res->Items()->Strings(i);
        picker->lb_Res->SetSelected(i, true);
      }
      form->SetModalResult(mrOk);
    });
    steps.Answer(mrYes).Answer(mrOk);
    f->btn_ImportRefsClick(f->btn_ImportRefs);
    ASSERT_EQ(steps.Messages.size(), 2);
    // The confirmation speaks of 3 fields: 30, 31 and 32, without the text. The summary then finds
    // 32 already there and 30 and 31 created, which with main field 40 makes the 3 rows counted
    // below.
    EXPECT_EQ(steps.Messages[0],
              FormatV(fdsFa(SWRefImportConfirm), 3) + QStringLiteral("\r\r") + fdsFa(SWRefImportAsk));
    EXPECT_EQ(steps.Messages[1],
              FormatV(fdsFa(SWRefImportAlready), 1) + QStringLiteral("\r\r") + FormatV(fdsFa(SWRefImportCreated), 2));
  }
  // The text field was offered but could not be taken.
  EXPECT_EQ(number("select count(*) from _WMainDef"), 3);
  const int currRef = number(
      "select md_Key from _WMainDef inner join _WFixDef on fd_Key = md_RefFixFieldKey where fd_Num = 30 and "
      "md_DataType = 7");
  ASSERT_GT(currRef, 0);
  // The new amount must point to the main field made for the currency, not to the personnel field
  // 30. This is why the currency has to be made first, and its smaller number shows that it was.
  EXPECT_EQ(number("select md_CurrUnitFieldKey from _WMainDef inner join _WFixDef on fd_Key = md_RefFixFieldKey "
                   "where fd_Num = 31"),
            currRef);
  EXPECT_LT(number("select md_Num from _WMainDef where md_Key = ?", {DbValue(currRef)}),
            number("select md_Num from _WMainDef inner join _WFixDef on fd_Key = md_RefFixFieldKey where fd_Num = 31"));
  EXPECT_NE(WCltFieldMngrs().Main.FindByKey(currRef), nullptr);
  f->LeaveEditMode();
}

TEST_P(WFieldDefScreensTest, AFieldTheImportCannotTakeAsksWhetherToGoOn) {
  fixField(30, wdtCurrUnit);
  conn->execute(
      "insert into _WFixDef (fd_Order, fd_Num, fd_Name, fd_DataType, fd_CurrUnitFieldKey) "
      "select 31, 31, 'pay', 1, fd_Key from _WFixDef where fd_Num = 30");
  WDataTables::AddFieldColumns(*conn, {WDataTables::TWFieldOwner::Fix, 31, wdtCurrAmount});
  fixField(32, wdtInteger);
  relogin();
  auto* f = static_cast<TWMainFieldDefCDSFrame*>(screen(3));
  f->EnterEditMode();
  // The amount is picked without its currency field: its reference cannot
  // be made; No ends with the summary, Yes goes on to the next field.
  const struct {
    TModalResult answer;
    // How many main fields exist after the round. Only 31 and 32 are picked: 31 fails, so No stops
    // with 0 made, and Yes goes on to 32 and makes 1. The No round leaves nothing behind, so the
    // Yes round starts alike.
    int made;
    const char* last;
  } cases[] = {{mrNo, 0, SWRefImportNone}, {mrYes, 1, SWRefImportCreated}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answer);
    ModalSteps steps;
    steps.Then([](TCustomForm* form) {
      auto* picker = dynamic_cast<TWFieldSelDlg*>(form);
      ASSERT_NE(picker, nullptr);
      picker->RunPendingSearch();
      // Leaves out the row whose text contains 30, the currency field, and selects the others.
      for (int i = 0; i < picker->lb_Res->Count(); ++i)
        picker->lb_Res->SetSelected(i, !picker->lb_Res->Items()->Strings(i).contains(QStringLiteral("30")));
      form->SetModalResult(mrOk);
    });
    // While the fields are made the rows' decide-by-value rules wait; they
    // run again once the import ends, whichever way.
    bool decidingMeanwhile = true;
    steps.Answer(mrYes)
        .Then([&](TCustomForm* form) {
          // Sampled while the error message is open, in the middle of the import. The variable
          // starts as true, so the test also fails if this step is never reached.
          decidingMeanwhile = f->DynCDS->DecideEventsEnabled();
          // This step answers the message itself, so it adds the text to the list by hand; the
          // three messages are then in order: confirmation, error, summary.
          steps.Messages << static_cast<TMessageForm*>(form)->Message->GetText();
          form->SetModalResult(c.answer);
        })
        .Answer(mrOk);
    f->btn_ImportRefsClick(f->btn_ImportRefs);
    EXPECT_FALSE(decidingMeanwhile);
    EXPECT_TRUE(f->DynCDS->DecideEventsEnabled());
    ASSERT_EQ(steps.Messages.size(), 3) << steps.Messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(steps.Messages[1], FormatV(fdsFa(SWRefImportFieldError), 31, QStringLiteral("pay"),
                                         fdsFa(SWRefCurrFieldNotFound)));
    // The message for nothing made takes no number, so it is used as it is; the other is formatted
    // with the count.
    const QString last = c.made ? FormatV(fdsFa(c.last), c.made) : fdsFa(c.last);
    EXPECT_EQ(steps.Messages[2], FormatV(fdsFa(SWRefImportFailed), 1) + QStringLiteral("\r\r") +
                                     FormatV(fdsFa(SWRefImportCurrMissing), 1) + QStringLiteral("\r\r") + last);
    EXPECT_EQ(number("select count(*) from _WMainDef"), c.made) << steps.Messages.join(QLatin1Char('|')).toStdString();
  }
  f->LeaveEditMode();
}

TEST_P(WFieldDefScreensTest, AStoppedReferenceImportKeepsWhatItMadeAndSaysNothingMore) {
  // Seven fields, one more than the six that are made before the stop takes effect, so a stop that
  // was ignored would show as 7.
  for (int n = 1; n <= 7; ++n)
    fixField(n, wdtInteger);
  relogin();
  auto* f = static_cast<TWMainFieldDefCDSFrame*>(screen(3));
  f->EnterEditMode();
  // The stop button as a user presses it while the wait form shows.
  QTimer stopper;
  stopper.setInterval(1);
  // The wait form is made inside the import and cannot be reached from here, so the timer looks
  // for a visible one among the top-level windows. It fires while the import lets events be
  // handled.
  QObject::connect(&stopper, &QTimer::timeout, [] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* wait = dynamic_cast<TWaitForm*>(w); wait && w->isVisible())
        wait->StopRequested = true;
  });
  stopper.start();
  {
    ModalSteps steps;
    steps.Then([](TCustomForm* form) {
      auto* picker = dynamic_cast<TWFieldSelDlg*>(form);
      ASSERT_NE(picker, nullptr);
      picker->RunPendingSearch();
      for (int i = 0; i < picker->lb_Res->Count(); ++i)
        picker->lb_Res->SetSelected(i, true);
      form->SetModalResult(mrOk);
    });
    steps.Answer(mrYes).Answer(mrYes);  // the confirmation, then the stop's question
    f->btn_ImportRefsClick(f->btn_ImportRefs);
    // No summary after the stop; the rows' rules run again.
    EXPECT_EQ(steps.Messages.size(), 2);
    EXPECT_TRUE(f->DynCDS->DecideEventsEnabled());
  }
  // The timer is stopped before the checks, so it cannot touch a later wait form.
  stopper.stop();
  // The stop is seen every fifth field: the six made before it stay.
  EXPECT_EQ(number("select count(*) from _WMainDef"), 6);
  // The client must know the same six fields as the database, although the import was broken off.
  EXPECT_EQ(WCltFieldMngrs().Main.Count(), 6);
  EXPECT_TRUE(f->Enabled());
  f->LeaveEditMode();
}

TEST_P(WFieldDefScreensTest, PictureOfAScreenInEditMode) {
  fixField(1, wdtAmount);
  fixField(2, wdtText);
  TWBaseFieldDefCDSFrame* f = screen(1);
  f->EnterEditMode();
  // A fixed size keeps the picture independent of the window the frame would otherwise get.
  f->resize(900, 320);
  const QString path = wdefstest::SavePicture(f, QStringLiteral("WFixFieldDefEdit.png"));
  ASSERT_FALSE(path.isEmpty());
  // Shows just that a picture of some substance was written; how it looks is left to whoever opens
  // it.
  EXPECT_GT(QFileInfo(path).size(), 1000);
  f->LeaveEditMode();
}

}  // namespace

// The TEST_P bodies above run only for the parameters this line supplies, the backends and ways of
// connecting; a test class without such a line would not be run.
VIVUR_ACC_ROADS(WFieldDefScreensTest);
