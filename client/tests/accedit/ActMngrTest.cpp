// Record edit locks between two application objects on one server, and the
// exclusive payroll definitions with their field-definition edit set.
#include "client/SysRoutines.h"
#include "client/tests/AccAppServerFixture.h"
#include "client/ui/ActMngr.h"
#include "platform/rtl/Literal.h"

namespace {

// U+200F is the invisible right-to-left mark. It stands before both names in the expected text, so
// a message without it compares unequal although it looks the same on screen.
const QChar RLM(0x200F);

// The message of a held lock, as the routines raise it.
QString lockedBy(const char* msg, const QString& user, const QString& computer) {
  // The parts are joined by a bare carriage return without a line feed. The tests compare the
  // whole text for equality, so the separators count as much as the words.
  return u(msg) + QStringLiteral("\r") + u("نام کاربر: ") + RLM + user + QStringLiteral("\r") + u("نام رايانه: ") + RLM +
         computer;
}

// Runs call through the given object; the raised message, or "" when
// nothing was raised.
QString raised(TAccCltApp* a, const std::function<void()>& call) {
  // The lock calls of TActMngr take no application argument. This scoped object names the one they
  // act for while call runs, which lets one test speak for two application objects in turn.
  TActMngr::TUseApp use(*a);
  try {
    call();
  } catch (const Exception& e) {
    return e.Message;
  }
  return QString();
}

// Runs TActMngr, whose state is static, on top of the server fixture. Tests act through raised for
// one of two application objects and compare the message; payroll requests get their answer from
// payrollUsers.
class ActMngrTest : public AccAppServerTest {
 protected:
  void TearDown() override {
    // The edit set is static and outlives a test. ~0 has each bit set, so a kind left in edit by a
    // test that stopped halfway is cleared too.
    TActMngr::ClearFieldDefsInEdit(~0);
    // The hook holds the address of a variable local to a test body, which is gone by now.
    TActMngr::FieldDefWindows = nullptr;
    TActMngr::LoadEnumGroups = nullptr;
    AccAppServerTest::TearDown();
  }
  // The payroll request answers: failed with these users, or free.
  void payrollUsers(int count, bool failed = true) {
    // The answer is built when a request arrives, after this function has returned, so count and
    // failed are captured by value.
    recorder.SetReply(PayrollExclusiveReqNo, [count, failed](TDOMDocument&, TDOMDocument& rep) {
      const TDOMNode root = rep.documentElement();
      // The users are listed whatever Failed says. payrollUsers(3, false) thus names three users
      // and the check must still pass.
      root.setAttribute(QStringLiteral("Failed"), failed);
      for (int i = 1; i <= count; ++i) {
        TDOMNode w = root.appendChild(rep.createElement(QStringLiteral("_WLI")));
        w.setAttribute(QStringLiteral("UN"), QStringLiteral("user%1").arg(i));
        w.setAttribute(QStringLiteral("MN"), QStringLiteral("pc%1").arg(i));
      }
    });
  }
};

// Key 42 is held by app, then by other, then by nobody. After each change the check is made from
// an object that does not hold it, so both the refusal and the names in it are seen to follow the
// holder.
TEST_P(ActMngrTest, TheVoucherLockKeepsTheOtherObjectOut) {
  TTestAccApp* other = second();
  const QString holder = app->GetUserInf().Name, computer = GetComputerNameText();
  // With an empty name the message comparisons below would prove little, so the test stops here.
  ASSERT_FALSE(holder.isEmpty());
  EXPECT_EQ(raised(app, [] { TActMngr::StartArtEdit(42); }), QString());
  const QString msg = lockedBy(SArtLocked, holder, computer);
  EXPECT_EQ(raised(other, [] { TActMngr::CheckArtEditLock(42); }), msg);
  EXPECT_EQ(raised(other, [] { TActMngr::StartArtEdit(42); }), msg);
  // The holder's own test and take name the holder.
  EXPECT_EQ(raised(app, [] { TActMngr::CheckArtEditLock(42); }), msg);
  EXPECT_EQ(raised(app, [] { TActMngr::StartArtEdit(42); }), msg);
  {
    // IsArtLocked answers with a bool and raises no message to compare, so the object is chosen
    // directly instead of through raised.
    TActMngr::TUseApp use(*other);
    EXPECT_TRUE(TActMngr::IsArtLocked(42));
    EXPECT_FALSE(TActMngr::IsArtLocked(43));
  }
  // Another key and another kind are free.
  EXPECT_EQ(raised(other, [] { TActMngr::CheckArtEditLock(43); }), QString());
  EXPECT_EQ(raised(other, [] { TActMngr::CheckSalesArtEditLock(42); }), QString());
  EXPECT_EQ(raised(app, [] { TActMngr::EndArtEdit(42); }), QString());
  EXPECT_EQ(raised(other, [] { TActMngr::StartArtEdit(42); }), QString());
  // Both objects run in one process, so the computer name stays the same while the user name is
  // taken from the new holder.
  EXPECT_EQ(raised(app, [] { TActMngr::CheckArtEditLock(42); }), lockedBy(SArtLocked, other->GetUserInf().Name, computer));
  EXPECT_EQ(raised(other, [] { TActMngr::EndArtEdit(42); }), QString());
  EXPECT_EQ(raised(app, [] { TActMngr::CheckArtEditLock(42); }), QString());
}

// Each row takes key 7, is checked from the other object, released and checked again. A row whose
// check looked at another kind would get an empty string instead of its message.
TEST_P(ActMngrTest, EachKindRaisesItsOwnMessage) {
  TTestAccApp* other = second();
  const QString holder = app->GetUserInf().Name, computer = GetComputerNameText();
  struct Case {
    // Plain function pointers: a lambda without captures converts to one, which lets the cost
    // sheet calls fit by fixing their first argument to 0 or 1.
    void (*Start)(int);
    void (*Check)(int);
    void (*End)(int);
    const char* Msg;
  } cases[] = {
      {TActMngr::StartInvPreArtEdit, TActMngr::CheckInvPreArtEditLock, TActMngr::EndInvPreArtEdit, SInvPreArtLocked},
      {TActMngr::StartInvArtEdit, TActMngr::CheckInvArtEditLock, TActMngr::EndInvArtEdit, SInvArtLocked},
      {TActMngr::StartInvCntArtEdit, TActMngr::CheckInvCntArtEditLock, TActMngr::EndInvCntArtEdit, SInvCntArtLocked},
      {TActMngr::StartProformaEdit, TActMngr::CheckProformaEditLock, TActMngr::EndProformaEdit, SProformaLocked},
      {TActMngr::StartSrvPreArtEdit, TActMngr::CheckSrvPreArtEditLock, TActMngr::EndSrvPreArtEdit, SSrvPreArtLocked},
      {TActMngr::StartSrvArtEdit, TActMngr::CheckSrvArtEditLock, TActMngr::EndSrvArtEdit, SSrvArtLocked},
      {TActMngr::StartSalesArtEdit, TActMngr::CheckSalesArtEditLock, TActMngr::EndSalesArtEdit, SSalesArtLocked},
      {TActMngr::StartMeanDateDocEdit, TActMngr::CheckMeanDateDocEditLock, TActMngr::EndMeanDateDocEdit, SMeanDateDocLocked},
      {TActMngr::StartInvQrtArtEdit, TActMngr::CheckInvQrtArtEditLock, TActMngr::EndInvQrtArtEdit, SInvQrtArtLocked},
      {[](int k) { TActMngr::StartCostArtEdit(0, k); }, [](int k) { TActMngr::CheckCostArtEditLock(0, k); },
       [](int k) { TActMngr::EndCostArtEdit(0, k); }, SCostArtLocked},
      {[](int k) { TActMngr::StartCostArtEdit(1, k); }, [](int k) { TActMngr::CheckCostArtEditLock(1, k); },
       [](int k) { TActMngr::EndCostArtEdit(1, k); }, SCostRetArtLocked},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(raised(app, [&] { c.Start(7); }), QString()) << c.Msg;
    EXPECT_EQ(raised(other, [&] { c.Check(7); }), lockedBy(c.Msg, holder, computer));
    EXPECT_EQ(raised(app, [&] { c.End(7); }), QString());
    EXPECT_EQ(raised(other, [&] { c.Check(7); }), QString()) << c.Msg;
  }
}

TEST_P(ActMngrTest, ACostSheetOfAnotherClassTouchesNoLock) {
  TTestAccApp* other = second();
  EXPECT_EQ(raised(app, [] { TActMngr::StartCostArtEdit(2, 5); }), QString());
  // A second take is refused even to the holder, so this one passes only because the first took no
  // lock.
  EXPECT_EQ(raised(app, [] { TActMngr::StartCostArtEdit(2, 5); }), QString()) << "nothing was taken";
  QString user, computer;
  for (int kind : {18, 19})
    EXPECT_FALSE(other->IsActLocked(kind, 5, user, computer)) << kind;
  // Class 0 does take a lock, of kind 18 as the last check shows. It is held by other, so a
  // release of class 2 that touched kind 18 would be noticed.
  EXPECT_EQ(raised(other, [] { TActMngr::StartCostArtEdit(0, 5); }), QString());
  // A release of class 2 leaves the kind 18 lock of the other object alone.
  EXPECT_EQ(raised(other, [] { TActMngr::EndCostArtEdit(2, 5); }), QString());
  EXPECT_TRUE(app->IsActLocked(18, 5, user, computer));
}

TEST_P(ActMngrTest, TheLockWrappersAnswerTheHoldersNames) {
  TTestAccApp* other = second();
  // Both start with text so that finding them empty afterwards proves that the call cleared them.
  QString user = QStringLiteral("x"), computer = QStringLiteral("y");
  EXPECT_FALSE(app->IsActLocked(3, 11, user, computer));
  EXPECT_TRUE(user.isEmpty() && computer.isEmpty());
  // True means the lock was taken and the names stay empty; false means it was held already and
  // the names are the holder's.
  EXPECT_TRUE(app->AcquireActLock(3, 11, user, computer));
  EXPECT_TRUE(user.isEmpty() && computer.isEmpty());
  // Its own lock: held, by itself.
  EXPECT_FALSE(app->AcquireActLock(3, 11, user, computer));
  EXPECT_EQ(user, app->GetUserInf().Name);
  EXPECT_EQ(computer, GetComputerNameText());
  EXPECT_TRUE(other->IsActLocked(3, 11, user, computer));
  EXPECT_EQ(user, app->GetUserInf().Name);
  // A key given as text is another record.
  EXPECT_FALSE(other->IsActLocked(3, QStringLiteral("11a"), user, computer));
  EXPECT_TRUE(other->AcquireActLock(3, QStringLiteral("11a"), user, computer));
  app->ReleaseActLock(3, 11);
  EXPECT_FALSE(other->IsActLocked(3, 11, user, computer));
  // A release of a lock nobody holds is no error.
  EXPECT_NO_THROW(app->ReleaseActLock(3, 999));
}

TEST_P(ActMngrTest, TwelvePayrollUsersGiveTheCountAndTenLines) {
  payrollUsers(12);
  const QString msg = raised(app, [] { TActMngr::CheckPayrollUsers(u(SPersFieldsDefOp), 10); });
  QString want = u("تعريف فيلدهاي مشخصات پايه پرسنل فقط در صورتي ميسر است که کاربر ديگري مشغول به کار با سيستم دستمزد "
                   "نباشد.\r\r12 کاربر مشغول به کار با سيستم دستمزد ميباشند.\r");
  // The head gives the full count of 12 while the list ends at user10; user11 and user12 are not
  // named.
  for (int i = 1; i <= 10; ++i)
    want += u("\rکاربر: user%1 - رايانه: pc%1").arg(i);
  EXPECT_EQ(msg, want);
  EXPECT_EQ(recorder.Take().Attrs, QStringLiteral("Act=10"));

  // A refusal with no users listed still raises, and the text ends after the count line. The
  // Failed attribute decides, not the number of users.
  payrollUsers(0);
  EXPECT_EQ(raised(app, [] { TActMngr::CheckPayrollUsers(u(SEventFieldsDefOp), 13); }),
            u("تعريف فيلدهاي رخدادها فقط در صورتي ميسر است که کاربر ديگري مشغول به کار با سيستم دستمزد نباشد.\r\r0 "
              "کاربر مشغول به کار با سيستم دستمزد ميباشند.\r"));
  payrollUsers(3, false);
  EXPECT_EQ(raised(app, [] { TActMngr::CheckPayrollUsers(u(SEventFieldsDefOp), 13); }), QString());
}

// Stand-in for the main window's open payroll windows.
class TWindows : public IFieldDefWindows {
 public:
  // Bits of the field kinds whose windows count as open; 0 means none.
  int OpenMask = 0;
  // The masks in the order they were asked for, so that a test can look at the last one.
  QList<int> Asked;
  bool IsFieldDefUsed() override { return OpenMask != 0; }
  bool ShowFieldDefUser(int mask) override {
    Asked << mask;
    // Only the kinds asked for matter: with fdkSalary open, a question about fdkPers alone answers
    // false.
    return (mask & OpenMask) != 0;
  }
};

// A definition first asks the windows and then sends the payroll request. Its bit stays in the
// edit set from Start to End and makes CheckPayrollActivity refuse the masks that meet it. Each
// part leaves the set empty for the next.
TEST_P(ActMngrTest, FieldDefinitionsBeginAndEnd) {
  TWindows windows;
  TActMngr::FieldDefWindows = &windows;
  int reloads = 0;
  TActMngr::LoadEnumGroups = [&] { ++reloads; };
  payrollUsers(0, false);
  TActMngr::TUseApp use(*app);

  // Only the event fields are being defined.
  TActMngr::StartEventFieldsDef();
  EXPECT_EQ(TActMngr::FieldDefsInEdit(), fdkEvent);
  EXPECT_EQ(recorder.Take().Attrs, QStringLiteral("Act=13"));
  // fdkPers widens to 33 (1 + 32) and shares no bit with fdkEvent (8). Together with fdkEvent it
  // widens to 57, which holds the 8 and is refused.
  EXPECT_NO_THROW(TActMngr::CheckPayrollActivity(fdkPers));
  EXPECT_THROW(TActMngr::CheckPayrollActivity(fdkPers | fdkEvent), Exception);
  // The import is refused while a definition is open, with no window at all.
  try {
    TActMngr::StartFieldDefsImport();
    ADD_FAILURE() << "import allowed";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message, u(SFieldDefsInUse));
  }
  TActMngr::EndEventFieldsDef();
  EXPECT_EQ(TActMngr::FieldDefsInEdit(), 0);

  // The determinant groups: every field kind's window is refused.
  TActMngr::StartEnumGroupsDef();
  EXPECT_EQ(windows.Asked.last(), fdkPers | fdkMonth | fdkSalary | fdkEvent);
  EXPECT_EQ(recorder.Take().Attrs, QStringLiteral("Act=15"));
  for (int mask : {fdkPers, fdkMonth, fdkSalary, fdkEvent, fdkEnumGroups})
    EXPECT_THROW(TActMngr::CheckPayrollActivity(mask), Exception) << mask;
  // Mask 0 is not widened, so a screen that uses no field kind passes even while the groups are
  // being defined.
  EXPECT_NO_THROW(TActMngr::CheckPayrollActivity(0));
  TActMngr::EndEnumGroupsDef();
  // The event definition ended earlier without a reload; the one counted here comes from ending
  // the determinant groups.
  EXPECT_EQ(reloads, 1);
  EXPECT_EQ(TActMngr::FieldDefsInEdit(), 0);

  // An open window of the kind stops the definition before anything is set.
  windows.OpenMask = fdkSalary;
  try {
    TActMngr::StartSalaryFieldsDef();
    ADD_FAILURE() << "definition allowed";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message, u(SFieldDefWindowOpen));
  }
  EXPECT_EQ(TActMngr::FieldDefsInEdit(), 0);
  // ReqNo 0 means that nothing was recorded. The request of the groups was taken above, so it
  // cannot be mistaken for a new one.
  EXPECT_EQ(recorder.Take().ReqNo, 0) << "no request was sent";
  EXPECT_THROW(TActMngr::StartFieldDefsImport(), Exception) << "a window uses field definitions";
  windows.OpenMask = 0;

  // A refusal of the server clears the bit it set.
  payrollUsers(2);
  EXPECT_THROW(TActMngr::StartMonthFieldsDef(), Exception);
  EXPECT_EQ(TActMngr::FieldDefsInEdit(), 0);
  payrollUsers(0, false);
  TActMngr::StartFieldDefsImport();
  EXPECT_EQ(recorder.Take().Attrs, QStringLiteral("Act=16"));
  EXPECT_NO_THROW(TActMngr::EndFieldDefsImport());
}

VIVUR_ACC_ROADS(ActMngrTest);

}  // namespace

// Bits 1, 2, 4 and 8 each bring in 32, and 8 brings in 16 as well. So 43 (32 + 8 + 2 + 1) becomes
// 59, while 39 already holds its 32 and stays.
TEST(ActMngrMasks, EventsCoverTheirScreensAndEveryFieldKindTheDeterminantGroups) {
  const struct {
    int mask, widened;
  } cases[] = {{0, 0},   {fdkPers, 33}, {fdkMonth, 34}, {fdkSalary, 36}, {fdkEvent, 56},
               {16, 16}, {32, 32},      {39, 39},       {43, 59},        {fdkPers | fdkEvent, 57}};
  for (const auto& c : cases)
    EXPECT_EQ(TActMngr::WidenActivityMask(c.mask), c.widened) << c.mask;
  // Only the monthly variables are being defined: a screen of mask 39
  // (personnel, monthly variables, main salary) is refused, one of events
  // alone is not.
  TActMngr::SetFieldDefsInEdit(fdkMonth);
  // 39 is 32 + 4 + 2 + 1 and contains fdkMonth (2); fdkEvent widens to 56 (32 + 16 + 8) and does
  // not.
  EXPECT_THROW(TActMngr::CheckPayrollActivity(39), Exception);
  EXPECT_NO_THROW(TActMngr::CheckPayrollActivity(fdkEvent));
  // No fixture clears the static edit set for this test, so it has to empty the set itself.
  TActMngr::ClearFieldDefsInEdit(fdkMonth);
  EXPECT_NO_THROW(TActMngr::CheckPayrollActivity(39));
}
