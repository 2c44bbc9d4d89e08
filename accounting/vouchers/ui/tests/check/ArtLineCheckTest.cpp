// The voucher editor's line check: the problems of one line for each kind
// of check, and the run over a voucher's lines in the editor on both
// backends, in process and over vivur-server (request 115 answers whether
// the details fit the account): each problem asked about at once, No ending
// the run on the line, no kind ticked refused, a clean voucher ending with
// the completion message.
#include "VoucherScreenFixture.h"

#include "accounting/vouchers/ui/ArtLineCheck.h"
#include "accounting/vouchers/ui/UpdateArtFrame.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Menus.h"

namespace {

// Checks the rules first on TArtLineFacts filled by hand, then through the voucher editor on rows
// inserted in the database. In the editor tests the accounts, details and draft lines are inserted
// first, then openEditor shows the draft, and the answers are queued in ModalSteps before the
// check starts, because its messages are modal. The kinds come from a bit mask in the first part
// and from ticked menu items in the second. The editor adds a go-on question to each problem's
// text, which asked reproduces; ArtLineProblems returns the bare texts.
QString asked(const char* problem) { return u(problem) + u(SArtCheckGoOn); }
QString asked(const QString& problem) { return problem + u(SArtCheckGoOn); }

// Sets one bit for each kind: a count of 8 would give 256 - 1 = 255.
constexpr unsigned kAll = (1u << ArtCheckKindCount) - 1;

// ---- one line ----

struct ProblemCase {
  const char* Name;
  unsigned Kinds;
  // Changes a default-constructed TArtLineFacts, so a case sets only the facts that matter to it.
  std::function<void(TArtLineFacts&)> Line;
  QStringList Expected;
};

QString fmt(const char* f, const QVariant& a) { return Format(u(f), {a}); }
QString fmt(const char* f, const QVariant& a, const QVariant& b) { return Format(u(f), {a, b}); }

// In CurrState, UnitState, TransCtrl and Blocked, index 0 is the account and 1 to 5 are the
// details. DetErrors has no entry for the account, so its index 0 is detail 1. Expected lists are
// compared in order, which fixes the order of the questions too.
TEST(ArtLineProblems, EachKindReportsItsProblemsInTheUsersOrder) {
  const QString acc = u(SArtCheckAccName);
  auto det = [](int n) { return fmt(SArtCheckDetName, n); };
  const ProblemCase cases[] = {
      {"a clean line", kAll, [](TArtLineFacts& l) { l.Debit = true; }, {}},
      {"currency amount, no currency, no holder takes currencies",
       kAll,
       [](TArtLineFacts& l) { l.HasCurrAmount = true; },
       {u(SArtCheckNoCurrs), u(SArtCheckNoCurr)}},
      {"the account requires 2, detail 3 requires 5",
       kAll,
       [](TArtLineFacts& l) {
         // State 1 makes the default currency a requirement. The account wants 2 and detail 3
         // wants 5, which is one message; the line's 2 agrees with the account, the first to
         // require one, so no second message follows.
         l.HasCurrAmount = true, l.Curr = 2;
         l.CurrState[0] = 1, l.DefaultCurr[0] = 2;
         l.CurrState[3] = 1, l.DefaultCurr[3] = 5;
       },
       {fmt(SArtCheckCurrsDiffer, acc, det(3))}},
      {"the line's currency is not the one required first",
       kAll,
       [](TArtLineFacts& l) {
         // Detail 2 is the first holder that requires a currency, and detail 4 agrees with it on
         // 5, so the holders do not conflict. The line's 7 is then compared with that 5 and
         // reported once, under detail 2's name.
         l.HasCurrAmount = true, l.Curr = 7;
         l.CurrState[0] = 2;  // takes any currency, requires none
         l.CurrState[2] = 1, l.DefaultCurr[2] = 5;
         l.CurrState[4] = 1, l.DefaultCurr[4] = 5;
       },
       {fmt(SArtCheckCurrOfLine, det(2))}},
      {"no currency amount: the currency is not looked at", kAll, [](TArtLineFacts& l) { l.Curr = 9; }, {}},
      {"quantity without unit on holders that take none",
       kAll,
       [](TArtLineFacts& l) { l.HasUnitAmount = true; },
       {u(SArtCheckNoUnits), u(SArtCheckNoUnit)}},
      {"details 1 and 4 require other units, the line a third",
       kAll,
       [](TArtLineFacts& l) {
         // Two messages here: 3 against 4 is a conflict between the holders, and the line's 8 is
         // measured only against the first requirement, detail 1's 3.
         l.HasUnitAmount = true, l.Unit = 8;
         l.UnitState[1] = 1, l.DefaultUnit[1] = 3;
         l.UnitState[4] = 1, l.DefaultUnit[4] = 4;
       },
       {fmt(SArtCheckUnitsDiffer, det(1), det(4)), fmt(SArtCheckUnitOfLine, det(1))}},
      {"a debit-only account with a credit",
       kAll,
       [](TArtLineFacts& l) { l.Credit = true, l.TransCtrl[0] = 3; },
       {u(SArtAccDebOnly)}},
      {"a credit-only account with a debit",
       kAll,
       [](TArtLineFacts& l) { l.Debit = true, l.TransCtrl[0] = 4; },
       {u(SArtAccCreOnly)}},
      {"a debit-only account with a debit", kAll, [](TArtLineFacts& l) { l.Debit = true, l.TransCtrl[0] = 3; }, {}},
      {"details 2 and 5 debit only, detail 3 credit only, with a credit",
       kAll,
       [](TArtLineFacts& l) {
         // Control 3 allows debits only and 4 credits only. The credit breaks details 2 and 5,
         // reported in ascending order, and suits detail 3.
         l.Credit = true;
         l.TransCtrl[2] = 3, l.TransCtrl[3] = 4, l.TransCtrl[5] = 3;
       },
       {fmt(SArtDetDebOnly, 2), fmt(SArtDetDebOnly, 5)}},
      {"the account and detail 5 blocked",
       kAll,
       [](TArtLineFacts& l) { l.Blocked[0] = true, l.Blocked[5] = true; },
       {u(SArtCheckAccBlocked), fmt(SArtCheckDetBlocked, 5)}},
      {"request 115's answers",
       kAll,
       [](TArtLineFacts& l) {
         // Answer 1 means the detail does not fit, 2 that it is missing, 0 no problem. The last 1
         // is at index 4 and so is reported for detail 5.
         l.DetErrors = {1, 2, 0, 0, 1};
       },
       {fmt(SArtCheckDetMismatch, 1), fmt(SArtCheckDetMissing, 2), fmt(SArtCheckDetMismatch, 5)}},
      {"only the fit of the details",
       ackAccDets,
       [](TArtLineFacts& l) {
         // The same answers feed two kinds of check: this one takes the 1s and leaves the 2 to
         // ackMissedDets, as the next case shows.
         l.DetErrors = {1, 2, 0, 0, 0};
       },
       {fmt(SArtCheckDetMismatch, 1)}},
      {"only the missing details",
       ackMissedDets,
       [](TArtLineFacts& l) {
         l.DetErrors = {1, 2, 0, 0, 0};
       },
       {fmt(SArtCheckDetMissing, 2)}},
      {"every problem, only the blocked details asked",
       ackBlockedDets,
       [](TArtLineFacts& l) {
         // Several kinds would find something here. Only Blocked[2] may be reported, since the
         // blocked account at index 0 belongs to a kind of its own.
         l.HasCurrAmount = l.HasUnitAmount = l.Credit = true;
         l.TransCtrl = {3, 3, 0, 0, 0, 0};
         l.Blocked = {true, false, true, false, false, false};
         l.DetErrors = {1, 1, 1, 1, 1};
       },
       {fmt(SArtCheckDetBlocked, 2)}},
  };
  for (const ProblemCase& c : cases) {
    TArtLineFacts line;
    c.Line(line);
    EXPECT_EQ(ArtLineProblems(line, c.Kinds), c.Expected) << c.Name;
  }
}

// ---- the run in the editor ----

class TCheckEditor : public TUpdateArtFrame {
 public:
  using TUpdateArtFrame::TUpdateArtFrame;
  // No dialogs are created and focusing does nothing, so the tests work on the line dataset
  // directly.
  TChildFrame* CreateLineDlgFrame() override { return nullptr; }
  TChildFrame* CreateArtDlgFrame() override { return nullptr; }
  void FocusLineStart() override {}
  // The rights questions go to the client application, so the logged-in user's own rights decide.
  void CheckRight(int facility) override { (*AccCltApp()).CheckRight(facility); }
  bool HasRight(int facility) override { return (*AccCltApp()).HasRight(facility); }
  void CheckIndependentUser(int facility) override { (*AccCltApp()).CheckIndependentUser(facility); }
};

class ArtLineCheck : public VoucherScreenTest {
 protected:
  // An open edit is ended before the editor is freed, and both happen before the base class tears
  // down. A test that never opened an editor skips this.
  void TearDown() override {
    if (editor) {
      if (editor->Editing())
        editor->EndEdit();
      editor->Free();
    }
    editor = nullptr;
    VoucherScreenTest::TearDown();
  }
  // Returns cu_Num, not the code passed in; that number is what tr_Curr and the default currencies
  // are given.
  int currency(int code) {
    conn->execute(QStringLiteral("insert into _CurrUnits (cu_Code, cu_Name) values (?, ?)"),
                  {DbValue(code), DbValue(QStringLiteral("currency %1").arg(code))});
    return number(QStringLiteral("select cu_Num from _CurrUnits where cu_Code = ?"), {DbValue(code)});
  }
  // A draft of the fiscal year the application works in, by this user.
  int draft() {
    // Gives each draft of a test its own number, used both overall and within the department.
    ++nums;
    const int art = voucher(nums, nums, app->GetUserInf().Dept);
    conn->execute(QStringLiteral("update _Arts set art_State = 0, art_Date = ?, art_Version = 1, art_InserterNum = ? "
                                 "where art_Key = ?"),
                  {DbValue::fromDateTime(app->SysInf().CurFYStart + 40), DbValue(app->GetUserNum()), DbValue(art)});
    return art;
  }
  // Dets[0] to Dets[4] go to tr_Det1Key to tr_Det5Key. A 0 there, in Curr or in CurrAmount is
  // stored as null.
  struct Line {
    int Acc;
    int Deb, Cre;
    std::array<int, 5> Dets{};
    int Curr = 0;
    int CurrAmount = 0;
  };
  void addLines(int art, const std::vector<Line>& list) {
    int order = 0;
    for (const Line& l : list) {
      QVector<DbValue> v{DbValue(art),   DbValue(order += 1024), DbValue(l.Acc),
                         DbValue(l.Deb), DbValue(l.Cre),         DbValue(QStringLiteral("line %1").arg(order / 1024))};
      for (int d : l.Dets)
        v << (d ? DbValue(d) : DbValue());
      v << (l.Curr ? DbValue(l.Curr) : DbValue()) << (l.CurrAmount ? DbValue(l.CurrAmount) : DbValue());
      conn->execute(
          QStringLiteral("insert into _Transes (tr_ArtKey, tr_Order, tr_AccKey, tr_Deb, tr_Cre, tr_Desc, "
                         "tr_Det1Key, tr_Det2Key, tr_Det3Key, tr_Det4Key, tr_Det5Key, tr_Curr, tr_CurrAmount) "
                         "values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
          v);
    }
  }
  // Keeps the editor in the member too, where the other helpers and TearDown find it. Call it
  // after the draft and its lines are inserted.
  TCheckEditor* openEditor(int art) {
    editor = Create<TCheckEditor>(nullptr, ArtMD_DD_DM->dd_Art, ArtMD_DD_DM->dsd_Transes, app->SysInf().CurFYStart + 1,
                                  true, app->GetUserInf().Dept, 0);
    // The fields are requested before the editor gets its voucher; currentDesc depends on tr_Desc.
    for (QString name : {"tr_AccCode", "tr_Desc", "tr_Order"})
      editor->LinesDef()->UseField(name, nullptr, QString());
    editor->SetArtKey(art);
    return editor;
  }
  // The descriptions are "line N", so this tells which line is current.
  QString currentDesc() { return editor->TransCDS()->FieldByName(QStringLiteral("tr_Desc"))->AsString(); }
  // Fits _Accs and _Dets only: any table but _Accs gets the det_Key column. The assignments are
  // pasted into the statement as they are, and only the key is bound.
  void set(const char* table, int key, const QString& assignments) {
    const QString prefix =
        QString::fromLatin1(table) == QLatin1String("_Accs") ? QStringLiteral("acc") : QStringLiteral("det");
    conn->execute(
        QStringLiteral("update %1 set %2 where %3_Key = ?").arg(QString::fromLatin1(table), assignments, prefix),
        {DbValue(key)});
  }
  // Needs an open editor, as it reads the menu items through the member.
  std::vector<TMenuItem*> kindItems() {
    return {editor->mi_CA_AccDets, editor->mi_CA_MissedDets, editor->mi_CA_Curr,        editor->mi_CA_Unit,
            editor->mi_CA_AccCtrl, editor->mi_CA_DetCtrl,    editor->mi_CA_BlockedAccs, editor->mi_CA_BlockedDets};
  }

  TCheckEditor* editor = nullptr;
  int nums = 0;
};

// A currency amount without currency on an account without currencies asks
// twice; detail 3 requiring currency 5 against the account's 2 names both.
// The line without currency exists only in the editor: the check reads the
// unsaved lines.
TEST_P(ArtLineCheck, CurrencyProblemsAreAskedOneByOne) {
  const int c2 = currency(2), c5 = currency(5);
  const int plain = account({{"acc_num", 1}, {"acc_name", "cash"}});
  const int inCurr2 = account({{"acc_num", 2}, {"acc_name", "dollars"}});
  set("_Accs", inCurr2, QStringLiteral("acc_CurrState = 1, acc_DefaultCurr = %1").arg(c2));
  const int inCurr5 = detail({{"det_num", 10}, {"det_name", "abroad"}});
  set("_Dets", inCurr5, QStringLiteral("det_CurrState = 1, det_DefaultCurr = %1").arg(c5));
  const int art = draft();
  // The first line is stored with currency c2, which is cleared in the editor below. The second
  // matches its account's c2, but its third detail requires c5.
  addLines(art, {{plain, 10000, 0, {}, c2, 50000}, {inCurr2, 0, 10000, {0, 0, inCurr5, 0, 0}, c2, 50000}});
  openEditor(art);
  // FrameKeyDown changes the key it is given, so it needs a variable. F9 without Shift must put
  // the editor into editing, or the line could not be changed.
  quint16 f9 = 120;
  editor->FrameKeyDown(f9, 0);
  ASSERT_TRUE(editor->Editing());
  TOrvaCDS* lines = editor->TransCDS();
  lines->First();
  lines->Edit();
  lines->FieldByName(QStringLiteral("tr_Curr"))->Clear();
  lines->Post();
  // Only the currency check: the details' fit is not asked here.
  editor->mi_CA_ClearAll->Click();
  editor->mi_CA_Curr->Click();
  ModalSteps steps;
  // Two answers for the first line and one for the second. The exact list below also shows that a
  // run which found problems does not end with the completion message.
  steps.Answer(mrYes).Answer(mrYes).Answer(mrYes);
  editor->btn_CheckArtClick(nullptr);
  EXPECT_EQ(steps.Messages,
            QStringList({asked(SArtCheckNoCurrs), asked(SArtCheckNoCurr),
                         asked(fmt(SArtCheckCurrsDiffer, u(SArtCheckAccName), fmt(SArtCheckDetName, 3)))}));
  EXPECT_EQ(currentDesc(), QStringLiteral("line 1"));
  EXPECT_TRUE(lines->FieldByName(QStringLiteral("tr_Curr"))->IsNull()) << "the check changes nothing";
}

// All eight kinds start ticked; none ticked is refused before a line is
// read; the details' fit comes from the server; No ends the run on the line.
TEST_P(ArtLineCheck, NoEndsTheRunOnTheLineOfTheProblem) {
  // Only this detail is related to the account, at levels 1 and 2. The line puts the stranger at
  // level 1 and nothing at level 2, which gives one misfit and one missing detail.
  const int related = detail({{"det_num", 11}, {"det_name", "people"}});
  const int stranger = detail({{"det_num", 22}, {"det_name", "stranger"}});
  const int needsDets = account({{"acc_num", 1}, {"acc_name", "debtors"}});
  for (int level : {1, 2})
    conn->execute(QStringLiteral("insert into _AccDetRel (adr_AccKey, adr_DetKey, adr_Level) values (?, ?, ?)"),
                  {DbValue(needsDets), DbValue(related), DbValue(level)});
  // Blocked and debit-only, so the line's credit of 10000 raises two questions.
  const int blocked = account({{"acc_num", 2}, {"acc_name", "closed"}});
  set("_Accs", blocked, QStringLiteral("acc_Blocked = 1, acc_TransCtrl = 3"));
  const int fine = account({{"acc_num", 3}, {"acc_name", "fine"}});
  const int art = draft();
  addLines(art, {{needsDets, 10000, 0, {stranger, 0, 0, 0, 0}}, {blocked, 0, 10000}, {fine, 0, 5000}});
  openEditor(art);
  for (TMenuItem* mi : kindItems())
    EXPECT_TRUE(mi->Checked()) << mi->Name().toStdString();

  editor->mi_CA_ClearAll->Click();
  // Starts from the last line, so a run that had begun reading from the top would show in the
  // current line.
  editor->TransCDS()->Last();
  try {
    editor->btn_CheckArtClick(nullptr);
    ADD_FAILURE() << "ran without a kind of check";
  } catch (const Exception& e) {
    EXPECT_EQ(e.message(), u(SArtCheckNoKind));
  }
  EXPECT_EQ(currentDesc(), QStringLiteral("line 3")) << "no line was read";
  editor->mi_CA_CheckAll->Click();
  for (TMenuItem* mi : kindItems())
    EXPECT_TRUE(mi->Checked()) << mi->Name().toStdString();

  ModalSteps steps;
  steps.Answer(mrYes).Answer(mrYes).Answer(mrYes).Answer(mrNo);
  // No ends the run with EAbort, and the cursor stays on the line with the problem instead of
  // going back to the user's line.
  EXPECT_THROW(editor->btn_CheckArtClick(nullptr), EAbort);
  EXPECT_EQ(steps.Messages, QStringList({asked(fmt(SArtCheckDetMismatch, 1)), asked(fmt(SArtCheckDetMissing, 2)),
                                         asked(SArtAccDebOnly), asked(SArtCheckAccBlocked)}));
  EXPECT_EQ(currentDesc(), QStringLiteral("line 2"));
}

// Shift+F9 runs the check; a voucher without problems ends with the
// completion message on the line the user was on.
TEST_P(ArtLineCheck, ACleanVoucherEndsWithTheCompletionMessage) {
  const int acc = account({{"acc_num", 1}, {"acc_name", "cash"}});
  const int art = draft();
  addLines(art, {{acc, 10000, 0}, {acc, 0, 10000}});
  openEditor(art);
  editor->TransCDS()->Last();
  ModalSteps steps;
  // Only the completion message is answered; any question about a line would make the message list
  // differ.
  steps.Answer(mrOk);
  quint16 key = 120;  // Shift+F9 clicks btn_CheckArt
  // The shift state is a bit set, so ssShift is passed as a shifted bit.
  editor->FrameKeyDown(key, 1u << ssShift);
  // A key set to 0 counts as handled.
  EXPECT_EQ(key, 0);
  EXPECT_EQ(steps.Messages, QStringList{u(SArtCheckDone)});
  EXPECT_EQ(currentDesc(), QStringLiteral("line 2")) << "the user's line is current again";
}

VIVUR_ACC_ROADS(ArtLineCheck);

}  // namespace
