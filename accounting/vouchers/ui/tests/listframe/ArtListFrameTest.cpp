// The voucher list's screen against the accounting server on both backends,
// in process and over vivur-server: opening by the view facilities, the
// drafts a states mask hides, the single and bulk state changes driven
// through the frame and read back from the database (with their refusals),
// the renumbering swap, the verification of sales vouchers into one
// accounting voucher, and the main window's commands.
#include "../VoucherScreenFixture.h"
#include "accounting/vouchers/ui/AccUpdateArtFrame.h"
#include "accounting/vouchers/ui/ArtBaseDD_DM.h"
#include "accounting/vouchers/ui/ArtListCDSFrame.h"
#include "accounting/vouchers/ui/OtherSWArtVerifier.h"
#include "client/SysInf.h"
#include "controls/ZfdDBGrid.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/ui/Menus.h"
#include "platform/ui/ToolBar.h"
#include "ui/main/MainCommands.h"

namespace {

class ArtListFrame : public VoucherScreenTest {
 protected:
  static void SetUpTestSuite() {
    VoucherScreenTest::SetUpTestSuite();
    RegisterAccArtEditor();
  }
  // A receipts voucher (a module no test lists) stored before the login,
  // so that the server's session works in 2024 too.
  void prepareDatabase() override {
    VoucherScreenTest::prepareDatabase();
    voucher(100, 100, 1, 1);
  }
  void SetUp() override {
    VoucherScreenTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    // Full use of sales too (the accounting and payroll levels are set).
    conn->execute(QStringLiteral("update _Users set u_SWCtrl3 = 3"));
    conn->execute(QStringLiteral("update _UsersVersion set uv_Value = uv_Value + 1"));
    app->RefreshUserInf();
    // The session works in the vouchers' year.
    app->SysInf().SetCurrentFiscalYearOf(EncodeDate(2024, 3, 1));
  }
  void TearDown() override {
    for (TArtListCDSFrame* f : lists)
      f->Free();
    lists.clear();
    VoucherScreenTest::TearDown();
  }
  // A voucher of 2024 on the day of March.
  int art(int num, int numInDept, int dept, int state, int day, int owner = 0) {
    conn->execute(QStringLiteral("insert into _Arts (art_Num, art_NumInDept, art_Date, art_Dept, art_State, "
                                 "art_OwnerSW, art_Desc) values (?, ?, ?, ?, ?, ?, ?)"),
                  {DbValue(num), DbValue(numInDept), DbValue::fromDateTime(EncodeDate(2024, 3, day)), DbValue(dept),
                   DbValue(state), DbValue(owner), DbValue(QStringLiteral("voucher %1").arg(num))});
    return number(QStringLiteral("select max(art_Key) from _Arts"));
  }
  int stored(const char* column, int key) {
    return number(QStringLiteral("select %1 from _Arts where art_Key = ?").arg(QLatin1String(column)), {DbValue(key)});
  }
  TArtListCDSFrame* list(int sw, bool moveMode, const std::function<void(TArtListParams&)>& set = {}) {
    auto* f = Create<TArtListCDSFrame>(moveMode);
    lists.push_back(f);
    TArtListParams p = f->ArtParams().List;
    p.SWKind = sw;
    p.AllDepts = true;
    p.StatesMask = 15;
    if (set)
      set(p);
    f->SetParams(p);
    EXPECT_TRUE(f->PrepareReport(false));
    return f;
  }
  static QList<int> keys(TArtListCDSFrame* f) {
    QList<int> out;
    TDynamicCDS& ds = *f->DynCDS;
    for (ds.First(); !ds.Eof(); ds.Next())
      out << ds.GetFieldInt(QStringLiteral("art_Key"));
    return out;
  }
  static void go(TArtListCDSFrame* f, int key) {
    ASSERT_TRUE(f->DynCDS->Locate(QStringLiteral("art_Key"), key)) << key;
  }
  static void mark(TArtListCDSFrame* f, std::initializer_list<int> marked) {
    for (int key : marked) {
      go(f, key);
      f->dbg_List->SelectedRows()->Select(f->DynCDS->GetBookmark(), true);
    }
  }
  static int shown(TArtListCDSFrame* f, int key, const char* field) {
    go(f, key);
    return f->DynCDS->GetFieldInt(QString::fromLatin1(field));
  }
  std::vector<TArtListCDSFrame*> lists;
};

}  // namespace

// A user holding only the payroll list's facility opens the payroll list;
// one without any of the five is told so with his user lines.
TEST_P(ArtListFrame, TheViewFacilitiesOpenTheList) {
  const int wage = art(1, 1, 1, 1, 5, 4);
  art(1, 1, 1, 1, 5, 0);
  withoutFacilities({116, 312, 457, 615});
  TArtListCDSFrame* f = list(4, false);
  EXPECT_EQ(keys(f), QList<int>({wage}));
  EXPECT_TRUE(f->Caption().contains(app->GetSWName(4))) << f->Caption().toStdString();
  EXPECT_TRUE(f->mi_ViewMstArt->Visible());
  EXPECT_FALSE(f->btn_Deverify->Visible());

  withoutFacilities({116, 312, 457, 615, 884});
  ModalSteps steps;
  steps.Answer(mrOk);
  EXPECT_THROW(ShowArtList(), EAbort);
  ASSERT_EQ(steps.Messages.size(), 1);
  EXPECT_TRUE(steps.Messages[0].startsWith(u(SArtListNoViewRight) + QStringLiteral("\r\r")));
  EXPECT_TRUE(steps.Messages[0].contains(app->GetUserText())) << steps.Messages[0].toStdString();
}

// States mask 14 leaves drafts out; the renumbering mode lists every state.
TEST_P(ArtListFrame, StatesMaskFourteenHidesDrafts) {
  const int draft = art(1, 1, 1, 0, 5), op = art(2, 2, 1, 1, 6), verified = art(3, 3, 1, 2, 7);
  EXPECT_EQ(keys(list(0, false, [](TArtListParams& p) { p.StatesMask = 14; })), QList<int>({op, verified}));
  EXPECT_EQ(keys(list(0, true, [](TArtListParams& p) { p.StatesMask = 14; })), QList<int>({draft, op, verified}));
}

// Each single change asks with the voucher's numbers, sends its request and
// shows the new state and name in place; the database agrees.
TEST_P(ArtListFrame, SingleStateChangesRoundTrip) {
  const int key = art(4, 2, 1, 1, 5);
  TArtListCDSFrame* f = list(0, false);
  const QString user = app->GetUserInf().Name;
  struct Step {
    void (TArtListCDSFrame::*Click)(TObject*);
    int State;
    const char* Name;
    bool Named;
  } steps[] = {
      {&TArtListCDSFrame::mi_VerifySingleArtClick, 2, "art_VerifierName", true},
      {&TArtListCDSFrame::mi_PostSingleArtClick, 3, "art_PosterName", true},
      {&TArtListCDSFrame::mi_DepostSingleArtClick, 2, "art_PosterName", false},
      {&TArtListCDSFrame::mi_DeverifySingleArtClick, 1, "art_VerifierName", false},
  };
  for (const Step& s : steps) {
    go(f, key);
    ModalSteps modal;
    modal.Answer(mrYes);
    (f->*s.Click)(nullptr);
    ASSERT_EQ(modal.Messages.size(), 1);
    EXPECT_TRUE(modal.Messages[0].contains(u("شماره سند در بخش: 2 (در كل: 4)"))) << modal.Messages[0].toStdString();
    EXPECT_TRUE(modal.Messages[0].endsWith(u(SArtListConfirm)));
    EXPECT_EQ(stored("art_State", key), s.State);
    EXPECT_EQ(shown(f, key, "art_State"), s.State);
    EXPECT_EQ(f->DynCDS->FieldByName(QString::fromLatin1(s.Name))->AsString(), s.Named ? user : QString()) << s.Name;
    EXPECT_EQ(f->DynCDS->ChangeCount(), 0) << "nothing waits for the server";
  }
  // No leaves the voucher as it was.
  go(f, key);
  ModalSteps modal;
  modal.Answer(mrNo);
  f->mi_VerifySingleArtClick(nullptr);
  EXPECT_EQ(stored("art_State", key), 1);
}

// The refusals of the single verify, each leaving the voucher as it was.
TEST_P(ArtListFrame, SingleVerifyRefusals) {
  const int draft = art(1, 1, 1, 0, 5), early = art(2, 2, 1, 1, 2), locked = art(3, 3, 1, 1, 9);
  conn->execute(QStringLiteral("update _orva_SysInf set orvsys_LockedDate = ?"),
                {DbValue::fromDateTime(EncodeDate(2024, 3, 3))});
  TArtListCDSFrame* f = list(0, false);
  {
    TActMngr::TUseApp use(*second());
    TActMngr::StartArtEdit(locked);
  }
  struct Case {
    const char* Name;
    int Key;
    int Messages;  // the refusal shown before a silent stop
    const char* Error;
  } cases[] = {
      {"a draft", draft, 0, "سند بايد در وضعيت \"عملياتي\" باشد."},
      {"on or before the protection date", early, 1, nullptr},
      {"edited in another session", locked, 1, "کاربر ديگري در حال اصلاح اين سند است."},
  };
  for (const Case& c : cases) {
    go(f, c.Key);
    ModalSteps modal;
    for (int i = 0; i < c.Messages; ++i)
      modal.Answer(c.Error ? mrYes : mrOk);
    try {
      f->mi_VerifySingleArtClick(nullptr);
      ADD_FAILURE() << c.Name << " is refused";
    } catch (const EAbort&) {
      EXPECT_EQ(c.Error, nullptr) << c.Name;
    } catch (const Exception& e) {
      ASSERT_NE(c.Error, nullptr) << c.Name;
      EXPECT_TRUE(e.message().startsWith(u(c.Error))) << c.Name << ": " << e.message().toStdString();
    }
    EXPECT_EQ(stored("art_State", c.Key), c.Key == draft ? 0 : 1) << c.Name;
  }
}

// Five marked, two drafts and one on the protection date: the message counts
// them in order, two change and the database agrees.
TEST_P(ArtListFrame, BulkVerifyCountsAndConvertsTheRest) {
  conn->execute(QStringLiteral("update _orva_SysInf set orvsys_LockedDate = ?"),
                {DbValue::fromDateTime(EncodeDate(2024, 3, 3))});
  const int d1 = art(1, 1, 1, 0, 5), a = art(2, 2, 1, 1, 6), d2 = art(3, 3, 1, 0, 7), early = art(4, 4, 1, 1, 3),
            b = art(5, 5, 1, 1, 8), unmarked = art(6, 6, 1, 1, 9);
  TArtListCDSFrame* f = list(0, false);
  mark(f, {d1, a, d2, early, b});
  ASSERT_TRUE(f->HasMarks());
  ModalSteps modal;
  modal.Answer(mrYes);
  f->btn_VerifyClick(nullptr);
  ASSERT_EQ(modal.Messages.size(), 1);
  EXPECT_EQ(modal.Messages[0], u("تبديل اسناد علامتگذاري شده به وضعيت \"تاييد شده\"\rتعداد اسناد علامتگذاري شده: 5\r\r"
                                 "2 سند در وضعيت \"عملياتي\" قرار ندارند.\r\r1 سند نسبت به اصلاح محافظت شدهاند.\r\r"
                                 "آيا تبديل 2 سند را تاييد ميكنيد؟"));
  const struct { int Key, State; } expected[] = {{d1, 0}, {a, 2}, {d2, 0}, {early, 1}, {b, 2}, {unmarked, 1}};
  for (const auto& e : expected) {
    EXPECT_EQ(stored("art_State", e.Key), e.State) << e.Key;
    EXPECT_EQ(shown(f, e.Key, "art_State"), e.State) << e.Key;
  }
}

// Without the right to any date (852) the bulk verify counts the vouchers
// of other days with the protected ones and skips them, as the single verify
// refuses them; the server refuses them too.
TEST_P(ArtListFrame, BulkVerifySkipsWhatTheDateRightsForbid) {
  const int a = art(1, 1, 1, 1, 5), b = art(2, 2, 1, 1, 6);
  withoutFacilities({852});
  TArtListCDSFrame* f = list(0, false);
  mark(f, {a, b});
  ModalSteps modal;
  modal.Answer(mrOk);
  f->btn_VerifyClick(nullptr);
  ASSERT_EQ(modal.Messages.size(), 1);
  EXPECT_EQ(modal.Messages[0],
            u("تبديل اسناد علامتگذاري شده به وضعيت \"تاييد شده\"\rتعداد اسناد علامتگذاري شده: 2\r\r"
              "2 سند نسبت به اصلاح محافظت شدهاند.\r\rهيچيك از اسناد علامتگذاري شده قابل تبديل نميباشند."));
  EXPECT_THROW(app->VerifyArt(a, 1), Exception);
  for (int key : {a, b})
    EXPECT_EQ(stored("art_State", key), 1);
}

// Bypassing the screen, the server refuses what the bulk path skips: a
// voucher another session edits, and one on the protection date.
TEST_P(ArtListFrame, TheServerRefusesWhatTheListSkips) {
  const int locked = art(1, 1, 1, 1, 9), early = art(2, 2, 1, 1, 2);
  conn->execute(QStringLiteral("update _orva_SysInf set orvsys_LockedDate = ?"),
                {DbValue::fromDateTime(EncodeDate(2024, 3, 3))});
  {
    TActMngr::TUseApp use(*second());
    TActMngr::StartArtEdit(locked);
  }
  for (int key : {locked, early}) {
    EXPECT_THROW(app->VerifyArt(key, 1), Exception) << key;
    EXPECT_EQ(stored("art_State", key), 1) << key;
  }
}

// Renumbering: 7 and 8 of one date and department swap both numbers; in
// different departments shown together only the overall number swaps; the
// last voucher of a date does not move onto the next date.
TEST_P(ArtListFrame, MovingSwapsNumbersOfOneDate) {
  const int seven = art(7, 7, 1, 1, 5), eight = art(8, 8, 1, 1, 5), other = art(9, 3, 2, 1, 5),
            next = art(10, 9, 1, 1, 6);
  TArtListCDSFrame* f = list(0, true, [](TArtListParams& p) {
    p.AllDepts = false;
    p.Dept = 1;
  });
  EXPECT_TRUE(f->btn_MoveArtUp->Visible());
  EXPECT_FALSE(f->btn_Verify->Visible());
  EXPECT_TRUE(f->Caption().endsWith(u(SArtMoveListSuffix)));
  go(f, eight);
  f->btn_MoveArtUpClick(nullptr);
  EXPECT_EQ(stored("art_Num", eight), 7);
  EXPECT_EQ(stored("art_NumInDept", eight), 7);
  EXPECT_EQ(stored("art_Num", seven), 8);
  EXPECT_EQ(stored("art_NumInDept", seven), 8);
  EXPECT_EQ(shown(f, eight, "art_NumInDept"), 7);
  EXPECT_EQ(shown(f, seven, "art_NumInDept"), 8);

  // The last voucher of the 5th in department 1 (now "seven", numbered 8).
  go(f, seven);
  try {
    f->btn_MoveArtDownClick(nullptr);
    ADD_FAILURE() << "moved onto another date";
  } catch (const Exception& e) {
    EXPECT_EQ(e.message(), u(SArtMoveNextOtherDate));
  }
  EXPECT_EQ(stored("art_Num", next), 10);
  EXPECT_EQ(stored("art_Num", seven), 8);

  // All departments: voucher 9 of department 2 and voucher 8 ("seven").
  TArtListCDSFrame* all = list(0, true);
  go(all, other);
  all->btn_MoveArtUpClick(nullptr);
  EXPECT_EQ(stored("art_Num", other), 8);
  EXPECT_EQ(stored("art_NumInDept", other), 3);
  EXPECT_EQ(stored("art_Num", seven), 9);
  EXPECT_EQ(stored("art_NumInDept", seven), 8);
  EXPECT_EQ(shown(all, other, "art_Num"), 8);
  EXPECT_EQ(shown(all, seven, "art_Num"), 9);
}

// Two sales vouchers of one department verified into one accounting voucher
// through the list: the header dialog, the question and the report; the
// rows and the database agree. Two departments are refused with the second
// voucher's numbers.
TEST_P(ArtListFrame, SalesVouchersVerifiedIntoOneAccountingVoucher) {
  const int cash = account({{"acc_num", 1}, {"acc_name", "cash"}});
  const int first = art(1, 1, 1, 1, 5, 3), second = art(2, 2, 1, 1, 6, 3), other = art(3, 1, 2, 1, 6, 3);
  lines(first, cash, 2);
  lines(second, cash, 2);
  conn->execute(QStringLiteral("update _Transes set tr_OrgArtKey = tr_ArtKey"));
  TArtListCDSFrame* f = list(3, false);
  EXPECT_FALSE(f->btn_Verify->DropdownMenu()) << "a plain button in a module's list";
  mark(f, {first, other});
  try {
    TOtherSWArtVerifier v(f);
    v.CheckRights();
    v.CollectMarked();
    ADD_FAILURE() << "two departments";
  } catch (const Exception& e) {
    EXPECT_TRUE(e.message().contains(u("تمام اسناد علامتگذاري شده بايد به يك بخش (شعبه) باشند.")));
    EXPECT_TRUE(e.message().contains(u("شماره سند: 1 (دركل: 3)"))) << e.message().toStdString();
  }
  f->dbg_List->SelectedRows()->Clear();
  mark(f, {first, second});
  QString confirmation, report;
  {
    ModalSteps modal;
    modal.Then([](TCustomForm* header) { header->SetModalResult(mrOk); }).Answer(mrYes).Answer(mrOk);
    f->btn_VerifyClick(nullptr);
    ASSERT_EQ(modal.Messages.size(), 2);
    confirmation = modal.Messages[0];
    report = modal.Messages[1];
  }
  EXPECT_TRUE(confirmation.contains(u("تعداد اسناد علامتگذاري شده: 2"))) << confirmation.toStdString();
  const int made = stored("art_MstArtKey", first);
  ASSERT_GT(made, 0);
  EXPECT_EQ(stored("art_MstArtKey", second), made);
  EXPECT_EQ(stored("art_OwnerSW", made), 0);
  EXPECT_TRUE(report.contains(u("شماره سند جديد در تمام بخشها: %1").arg(stored("art_Num", made))))
      << report.toStdString();
  EXPECT_TRUE(report.contains(u("شماره توالي: %1").arg(made)));
  for (int key : {first, second}) {
    EXPECT_EQ(stored("art_State", key), 2);
    EXPECT_EQ(shown(f, key, "art_State"), 2);
    EXPECT_EQ(shown(f, key, "art_MstArtKey"), made);
  }
}

// The header of the new voucher: its department and its date against the
// marked vouchers.
TEST(OtherSWArtVerifierTarget, TheHeaderMatchesTheMarkedVouchers) {
  struct Case {
    const char* Name;
    int Dept;
    TDateTime Date;
    const char* Error;
  } cases[] = {
      {"same department, same date", 1, EncodeDate(2024, 3, 6), nullptr},
      {"a later date", 1, EncodeDate(2024, 3, 9), nullptr},
      {"another department", 2, EncodeDate(2024, 3, 6), SSWArtTargetDept},
      {"before the latest marked voucher", 1, EncodeDate(2024, 3, 5), SSWArtTargetDate},
  };
  for (const Case& c : cases) {
    TOtherSWArtVerifier v(nullptr);
    v.Dept = 1;
    v.LatestDate = EncodeDate(2024, 3, 6);
    v.Target.Dept = c.Dept;
    v.Target.Date = c.Date;
    try {
      v.CheckTarget();
      EXPECT_EQ(c.Error, nullptr) << c.Name;
    } catch (const Exception& e) {
      ASSERT_NE(c.Error, nullptr) << c.Name;
      EXPECT_EQ(e.message(), u(c.Error)) << c.Name;
    }
  }
}

TEST(ArtListCommands, TheMainWindowCommandsAreRegistered) {
  RegisterArtListCommands();
  for (const char* name : {"mi_ArtList", "mi_ChangeArtNum"})
    EXPECT_NE(FindMainCommand(QString::fromLatin1(name)), nullptr) << name;
  // The toolbar button runs the menu item's command.
  bool found = false;
  for (const TMainCommandRow& r : MainCommandRows())
    if (QLatin1String(r.Name) == QLatin1String("btn_ArtList")) {
      found = true;
      EXPECT_EQ(QLatin1String(r.Handler), QLatin1String("mi_ArtListClick"));
    }
  EXPECT_TRUE(found);
}

VIVUR_ACC_ROADS(ArtListFrame);
