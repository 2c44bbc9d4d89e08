// The batch modification dialog against the accounting server on both
// backends, in process and over vivur-server: every operation through the
// dialog's checks, questions and request, read back from the tables; the
// count the confirmation shows (only-when-empty lines left out); verified,
// inventory and protected vouchers untouched; the checks in their order;
// Yes to the backup question and an empty selection sending nothing; the
// range page offering only draft and operational vouchers of accounting
// and of receipts and payments, again after a module change.
#include "accounting/accounts/ui/SelectByName.h"
#include "accounting/accounts/ui/SelectByTree.h"
#include "accounting/balances/ui/ArtsBatchModifyDlg.h"
#include "accounting/ledgers/ui/TransList.h"
#include "accounting/ledgers/ui/tests/ranges/RangeFixture.h"
#include "accounting/vouchers/ArtsBatchModifier.h"
#include "controls/ZfdBaseEdit.h"
#include "platform/rtl/SysUtils.h"
#include "platform/testkit/QStringPrint.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/FilterDef.h"
#include "ui/framework/ParentForm.h"
#include "ui/framework/ReportCDSFrame.h"
#include "ui/main/MainCommands.h"

#include <array>

namespace {

// One voucher line without its amounts. Det holds the detail keys of levels 1 to 5 at index 0 to
// 4, with 0 for an empty level, so a test can write {cash, {d1, d2}} and leave the rest zero.
struct TLine {
  int Acc;
  std::array<int, 5> Det;
  bool operator==(const TLine&) const = default;
  // GoogleTest finds this by its name and argument type and uses it to print the keys when a
  // comparison fails.
  friend void PrintTo(const TLine& l, std::ostream* os) {
    *os << "{" << l.Acc << ", " << l.Det[0] << " " << l.Det[1] << " " << l.Det[2] << " " << l.Det[3] << " " << l.Det[4] << "}";
  }
};

// host plays the main window that the command puts the dialog into. SetUp creates one voucher for
// each situation the dialog must tell apart, and the tests compare their lines through linesOf()
// and version() before and after a run.
class ArtsBatchModifyDlgTest : public RangeTest {
 protected:
  static void SetUpTestSuite() {
    RegisterTransListDDModule();
    RangeTest::SetUpTestSuite();
  }
  void SetUp() override {
    RangeTest::SetUp();
    if (HasFatalFailure() || IsSkipped())
      return;
    host = Create<TParentForm>(nullptr);
    host->SetBounds(0, 0, 900, 560);
    // Set before any test runs the command, since openDlg() looks for the dialog among the child
    // forms of this window.
    TReportParams::MainWindow = host;
    RegisterArtsBatchModifyCommand();
    // The third account of group 1, so its code is 103. The details created below get the codes
    // 0901 to 0904 in the same way.
    clearing = account({{"acc_parentkey", group}, {"acc_num", 3}, {"acc_name", "واسط"}});
    const int dgroup = detail({{"det_num", 9}, {"det_name", "اشخاص"}, {"det_childrendigitcount", 2}});
    for (int i = 1; i <= 4; ++i)
      det[i] = detail({{"det_parentkey", dgroup}, {"det_num", i}, {"det_name", QStringLiteral("d%1").arg(i)}});
    // Operational and draft vouchers of the clerk's department, each with
    // a debit line on 101 (0901, 0902) and a credit line on 102 (-, 0903);
    // a verified one, an inventory one and one on the protected date.
    open = art(1, 0, EncodeDate(2024, 3, 1));
    draft = art(0, 0, EncodeDate(2024, 3, 2));
    verified = art(2, 0, EncodeDate(2024, 3, 3));
    inventory = art(1, 2, EncodeDate(2024, 3, 4));
    protectedArt = art(1, 0, EncodeDate(2024, 2, 1));
    // The locked date equals the date of protectedArt, so that voucher sits exactly on the
    // boundary and must still count as protected. The other vouchers are dated in March, after it.
    conn->execute(QStringLiteral("update _orva_SysInf set orvsys_LockedDate = '2024-02-01 00:00:00.000'"));
    // The session's fiscal year is the one of the latest voucher at login.
    app->LogoutCurrent();
    app->LoginToServer(db->name());
    app->SysInf().SetCurrentFiscalYear(EncodeDate(2024, 1, 1));
    allModules(3);
  }
  void TearDown() override {
    // The static pointer is cleared first, so that it never refers to a window that is already
    // freed.
    TReportParams::MainWindow = nullptr;
    if (host) {
      // A test may end with its dialog still open. Each form is taken off the list before it is
      // freed, and the loop always takes the last one because the list shrinks with each step.
      while (!host->ChildForms.empty()) {
        TCustomForm* f = host->ChildForms.back();
        host->RemoveChildForm(f);
        f->Free();
      }
      host->Free();
    }
    RangeTest::TearDown();
  }
  // Creates a voucher with its two standard lines. The owner is 0 for accounting and 2 for
  // inventory, and the version starts at 1, which the tests use to see whether a voucher was
  // written.
  int art(int state, int owner, TDateTime date) {
    const int num = number(QStringLiteral("select count(*) from _Arts")) + 1;
    conn->execute(QStringLiteral("insert into _Arts (art_Num, art_NumInDept, art_Date, art_Dept, art_State, art_OwnerSW, "
                                 "art_Version) values (?, ?, ?, 1, ?, ?, 1)"),
                  {DbValue(num), DbValue(num), DbValue::fromDateTime(date), DbValue(state), DbValue(owner)});
    const int key = number(QStringLiteral("select max(art_Key) from _Arts"));
    // The voucher row has to exist by now, because line() reads the owner from it.
    line(key, 1024, cash, {det[1], det[2], 0, 0, 0}, 10000, 0);
    line(key, 2048, bank, {0, det[3], 0, 0, 0}, 0, 10000);
    return key;
  }
  // The order is stored as given. The owner is copied from the voucher so that line and voucher
  // agree on the module.
  void line(int art, int order, int acc, std::array<int, 5> dets, int deb, int cre) {
    const int owner = number(QStringLiteral("select art_OwnerSW from _Arts where art_Key = ?"), {DbValue(art)});
    QVector<DbValue> v{DbValue(art), DbValue(order), DbValue(acc), DbValue(deb), DbValue(cre), DbValue(owner)};
    // The details go last into the list because the insert names their five columns last; 0
    // becomes null.
    for (int d : dets)
      v << (d ? DbValue(d) : DbValue());
    conn->execute(QStringLiteral("insert into _Transes (tr_ArtKey, tr_Order, tr_AccKey, tr_Deb, tr_Cre, tr_OwnerSW, "
                                 "tr_Det1Key, tr_Det2Key, tr_Det3Key, tr_Det4Key, tr_Det5Key) "
                                 "values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                  v);
  }
  // Sorted by position, so element 0 is the line seeded on 101 and element 1 the one on 102,
  // whatever account they carry after a run.
  std::vector<TLine> linesOf(int art) {
    std::vector<TLine> out;
    auto cur = conn->query(QStringLiteral("select tr_AccKey, tr_Det1Key, tr_Det2Key, tr_Det3Key, tr_Det4Key, tr_Det5Key "
                                          "from _Transes where tr_ArtKey = ? order by tr_Order"),
                           {DbValue(art)});
    while (cur->next()) {
      TLine l{cur->value(0).toInt(), {}};
      for (int i = 0; i < 5; ++i)
        l.Det[size_t(i)] = cur->isNull(1 + i) ? 0 : cur->value(1 + i).toInt();
      out.push_back(l);
    }
    return out;
  }
  int version(int art) { return number(QStringLiteral("select art_Version from _Arts where art_Key = ?"), {DbValue(art)}); }
  // The dialog as the main window's command opens it.
  TArtsBatchModifyDlg* openDlg() {
    const TMainCommand* command = FindMainCommand(QStringLiteral("mi_ArtsBatchModify"));
    // A fatal assertion cannot be used in a function that returns a value, so a missing command
    // gives null here and the callers assert on the result.
    EXPECT_NE(command, nullptr);
    if (!command)
      return nullptr;
    (*command)();
    // While a dialog is open, a further call returns that same one, together with the settings it
    // holds.
    return dynamic_cast<TArtsBatchModifyDlg*>(host->FindChildForm(&TArtsBatchModifyDlg::StaticClassInfo()));
  }
  static QString confirmText(int count) { return FormatV(u(SArtsBatchConfirm), count); }

  TParentForm* host = nullptr;
  int clearing = 0, det[5] = {};
  int open = 0, draft = 0, verified = 0, inventory = 0, protectedArt = 0;
};

// The operations run one after another on the open and the draft voucher, which hold equal lines.
// After therefore describes one voucher, while Count covers both: 4 means two lines in each.
TEST_P(ArtsBatchModifyDlgTest, EveryOperationChangesTheChosenLinesAndNothingElse) {
  const int d1 = det[1], d2 = det[2], d3 = det[3], d4 = det[4];
  const struct Case {
    const char* Name;
    std::function<void(TArtsBatchModifyDlg*)> Set;
    int Count;  // in the confirmation
    std::vector<TLine> After;  // of the open and the draft voucher
  } cases[] = {
      {"fixed account",
       [](TArtsBatchModifyDlg* d) {
         d->cb_Op->SetItemIndex(abmFixedAcc);
         d->edt_FixAccCode->SetCode(QStringLiteral("103"));
       },
       4, {{clearing, {d1, d2}}, {clearing, {0, d3}}}},
      {"fixed detail where the level is empty",
       [](TArtsBatchModifyDlg* d) {
         d->cb_Op->SetItemIndex(abmFixedDet);
         d->edt_FixDetCode->SetCode(QStringLiteral("0904"));
         d->cb_DetNum->SetItemIndex(0);
         // Level 1 of the line on 101 already holds 0901, so only the line on 102 qualifies, once
         // in each voucher.
         d->cb_NullDetOnly->SetChecked(true);
       },
       2, {{cash, {d1, d2}}, {bank, {d4, d3}}}},
      {"detail removed, lines of 101 only",
       [](TArtsBatchModifyDlg* d) {
         d->cb_Op->SetItemIndex(abmRemoveDet);
         d->edt_AccCode->SetCode(QStringLiteral("101"));
         d->cb_DetNum->SetItemIndex(1);
       },
       2, {{cash, {d1, 0}}, {bank, {0, d3}}}},
      {"detail copied, lines with 0903 at a level",
       [](TArtsBatchModifyDlg* d) {
         d->cb_Op->SetItemIndex(abmCopyDet);
         d->edt_DetCode->SetCode(QStringLiteral("0903"));
         // The combo boxes count from 0: the detail of level 2 goes to level 4, and level 2 keeps
         // it.
         d->cb_SourceDetNum->SetItemIndex(1);
         d->cb_DetNum->SetItemIndex(3);
       },
       2, {{cash, {d1, d2}}, {bank, {0, d3, 0, d3}}}},
      {"account to detail",
       [](TArtsBatchModifyDlg* d) {
         d->cb_Op->SetItemIndex(abmAccToDet);
         // The account prefix is cut off and the detail prefix put in front of the rest: 101
         // leaves 01 and gives 0901, 102 gives 0902. The result goes to level 5.
         d->edt_AccCodePrefix->SetText(QStringLiteral("1"));
         d->edt_DetCodePrefix->SetText(QStringLiteral("09"));
         d->cb_DetNum->SetItemIndex(4);
       },
       4, {{cash, {d1, d2, 0, 0, d1}}, {bank, {0, d3, 0, 0, d2}}}},
      // 101's line holds 0901 and 0902: the lowest level decides, and the
      // line that keeps its account is not counted.
      {"detail to account",
       [](TArtsBatchModifyDlg* d) {
         d->cb_Op->SetItemIndex(abmDetToAcc);
         d->edt_AccCodePrefix->SetText(QStringLiteral("1"));
         // The reverse way: 0903 loses 09 and becomes account 103, while 0901 becomes 101, the
         // account its line already has. Levels 4 and 5 are unticked, so they take no part.
         d->edt_DetCodePrefix->SetText(QStringLiteral("09"));
         for (int i = 3; i < 5; ++i)
           d->cb_DetNums->SetChecked(i, false);
       },
       2, {{cash, {d1, d2}}, {clearing, {0, d3}}}},
  };
  const std::vector<int> others{verified, inventory, protectedArt};
  std::vector<std::vector<TLine>> before;
  for (int a : others)
    before.push_back(linesOf(a));
  // The original lines are kept as the pattern from which each case rebuilds both vouchers, since
  // the case before has changed them.
  const std::vector<TLine> books = linesOf(open);
  for (const Case& k : cases) {
    for (int a : {open, draft}) {
      conn->execute(QStringLiteral("delete from _Transes where tr_ArtKey = ?"), {DbValue(a)});
      line(a, 1024, cash, books[0].Det, 10000, 0);
      line(a, 2048, bank, books[1].Det, 0, 10000);
    }
    // The version is not reset between the cases, so each one compares with the value it starts
    // from.
    const int v = version(open);
    TArtsBatchModifyDlg* d = openDlg();
    ASSERT_NE(d, nullptr);
    k.Set(d);
    // Called by hand after the case has set its controls, so that the dialog has taken in the
    // chosen operation before OK.
    d->cb_OpChange(d->cb_Op);
    {
      ModalSteps modal;
      // No to the backup question lets the run go on, Yes confirms the count, and OK closes the
      // final message.
      modal.Answer(mrNo).Answer(mrYes).Answer(mrOk);
      d->btn_OKClick(d->btn_OK);
      EXPECT_EQ(modal.Messages, (QStringList{u(SArtsBatchBackup), confirmText(k.Count), u(SArtsBatchDone)})) << k.Name;
    }
    EXPECT_EQ(linesOf(open), k.After) << k.Name;
    EXPECT_EQ(linesOf(draft), k.After) << k.Name;
    // The version rises once for the voucher, no matter whether one or two of its lines were
    // changed.
    EXPECT_EQ(version(open), v + 1) << k.Name;
    for (size_t i = 0; i < others.size(); ++i)
      EXPECT_EQ(linesOf(others[i]), before[i]) << k.Name;
    // The dialog stays open for the next run, and the command brings it
    // forward; closed, it leaves the main window's list.
    EXPECT_EQ(openDlg(), d);
    // Closing also gives the next case a new dialog, without the settings of this one.
    d->btn_CancelClick(d->btn_Cancel);
    EXPECT_TRUE(host->ChildForms.empty()) << k.Name;
  }
}

// The free conditions are read over the line list with a line's own voucher.
TEST_P(ArtsBatchModifyDlgTest, FreeConditionsNarrowTheSelection) {
  TArtsBatchModifyDlg* d = openDlg();
  ASSERT_NE(d, nullptr);
  TFilterCond* c = d->Params().Filter()->Conds()->Add();
  c->FieldName = QStringLiteral("tr_EffArtKey");
  c->Operator = foEQ;
  // The condition compares with the draft's key, so the count below is 2 and not the 4 that both
  // editable vouchers would give.
  c->CondInt = draft;
  d->cb_Op->SetItemIndex(abmRemoveDet);
  d->cb_DetNum->SetItemIndex(1);
  ModalSteps modal;
  modal.Answer(mrNo).Answer(mrYes).Answer(mrOk);
  d->btn_OKClick(d->btn_OK);
  EXPECT_EQ(modal.Messages, (QStringList{u(SArtsBatchBackup), confirmText(2), u(SArtsBatchDone)}));
  // Level 2 is emptied on both lines. The line on 102 had no other detail and ends up without any.
  EXPECT_EQ(linesOf(draft), (std::vector<TLine>{{cash, {det[1]}}, {bank, {}}}));
  EXPECT_EQ(linesOf(open), (std::vector<TLine>{{cash, {det[1], det[2]}}, {bank, {0, det[3]}}}));
}

// The checks are called directly, so no question comes up and nothing is sent. Each case fills in
// just enough to get past the checks before the one it expects.
TEST_P(ArtsBatchModifyDlgTest, ChecksRefuseInTheirOrder) {
  const struct Case {
    const char* Name;
    std::function<void(TArtsBatchModifyDlg*)> Set;
    QString Message;
  } cases[] = {
      {"no account", [](TArtsBatchModifyDlg* d) { d->cb_Op->SetItemIndex(abmFixedAcc); }, u(SAccNotSelected)},
      {"a group account",
       [](TArtsBatchModifyDlg* d) {
         d->cb_Op->SetItemIndex(abmFixedAcc);
         d->edt_FixAccCode->SetCode(QStringLiteral("1"));
       },
       FormatV(u(SAccNotLeaf), QStringLiteral("1"), u("دارايي"))},
      {"no detail", [](TArtsBatchModifyDlg* d) { d->cb_Op->SetItemIndex(abmFixedDet); }, u(SDetNotSelected)},
      {"a group detail",
       [](TArtsBatchModifyDlg* d) {
         d->cb_Op->SetItemIndex(abmFixedDet);
         d->edt_FixDetCode->SetCode(QStringLiteral("09"));
       },
       FormatV(u(SDetNotLeaf), QStringLiteral("09"), u("اشخاص"))},
      {"level 2 copied to 2",
       [](TArtsBatchModifyDlg* d) {
         d->cb_Op->SetItemIndex(abmCopyDet);
         // Index 1 on both sides means level 2 for the source and the target.
         d->cb_SourceDetNum->SetItemIndex(1);
         d->cb_DetNum->SetItemIndex(1);
       },
       u(SArtsBatchSameLevels)},
      {"no account prefix",
       [](TArtsBatchModifyDlg* d) {
         d->cb_Op->SetItemIndex(abmAccToDet);
         d->edt_DetCodePrefix->SetText(QStringLiteral("09"));
       },
       u(SArtsBatchNoAccPrefix)},
      {"no detail prefix",
       [](TArtsBatchModifyDlg* d) {
         d->cb_Op->SetItemIndex(abmDetToAcc);
         d->edt_AccCodePrefix->SetText(QStringLiteral("1"));
       },
       u(SArtsBatchNoDetPrefix)},
      {"no pattern level",
       [](TArtsBatchModifyDlg* d) {
         d->cb_Op->SetItemIndex(abmDetToAcc);
         d->edt_AccCodePrefix->SetText(QStringLiteral("1"));
         // Both prefixes are filled in, because their checks come before the one on the pattern
         // levels.
         d->edt_DetCodePrefix->SetText(QStringLiteral("09"));
         for (int i = 0; i < 5; ++i)
           d->cb_DetNums->SetChecked(i, false);
       },
       u(SArtsBatchNoPatternLevel)},
  };
  for (const Case& k : cases) {
    TArtsBatchModifyDlg* d = openDlg();
    ASSERT_NE(d, nullptr);
    // The dialog stays open between the cases, so its controls are loaded anew each time.
    // Otherwise the 09 left by the case without an account prefix would satisfy the detail prefix
    // check in the following case.
    d->LoadControls();
    k.Set(d);
    try {
      d->CheckControls();
      ADD_FAILURE() << k.Name << " passed";
    } catch (const Exception& e) {
      EXPECT_EQ(e.message(), k.Message) << k.Name;
    }
  }
}

// Yes to the backup question stops before anything is counted or sent; a
// selection without lines stops before the confirmation.
TEST_P(ArtsBatchModifyDlgTest, NothingIsSentWithoutTheBackupAnswerOrALine) {
  const std::vector<TLine> books = linesOf(open);
  TArtsBatchModifyDlg* d = openDlg();
  ASSERT_NE(d, nullptr);
  d->cb_Op->SetItemIndex(abmRemoveDet);
  d->cb_DetNum->SetItemIndex(1);
  {
    ModalSteps modal;
    // Yes means that a backup is still to be made, so the run ends after this single message.
    modal.Answer(mrYes);
    d->btn_OKClick(d->btn_OK);
    EXPECT_EQ(modal.Messages, QStringList{u(SArtsBatchBackup)});
  }
  // No seeded line is on account 109, so the selection is empty and the count confirmation is not
  // reached.
  d->edt_AccCode->SetCode(QStringLiteral("109"));
  {
    ModalSteps modal;
    modal.Answer(mrNo).Answer(mrOk);
    d->btn_OKClick(d->btn_OK);
    EXPECT_EQ(modal.Messages, (QStringList{u(SArtsBatchBackup), u(SArtsBatchNothing)}));
  }
  // Lines of verified or protected vouchers are never counted: only 102's
  // lines of the open and draft vouchers are.
  d->edt_AccCode->SetCode(QStringLiteral("102"));
  {
    ModalSteps modal;
    // The second No refuses the confirmation after the lines have been counted, and the checks
    // below show that nothing was written.
    modal.Answer(mrNo).Answer(mrNo);
    d->btn_OKClick(d->btn_OK);
    EXPECT_EQ(modal.Messages, (QStringList{u(SArtsBatchBackup), confirmText(2)}));
  }
  for (int a : {open, draft})
    EXPECT_EQ(linesOf(a), books);
  // Still the version art() gave it, so none of the three attempts touched the voucher itself.
  EXPECT_EQ(version(open), 1);
}

// Reads the state lists of the range page module by module and compares them as short texts, first
// as the dialog opens and then after modules are switched on again.
TEST_P(ArtsBatchModifyDlgTest, TheRangeOffersOnlyEditableVouchersOfTwoModules) {
  TArtsBatchModifyDlg* d = openDlg();
  ASSERT_NE(d, nullptr);
  TSWArtParamsFrame* sw = d->ArtFrame->SWsFrame;
  // Gives one string for each module with one character for each state: x for offered and ticked,
  // o for offered but not ticked, and a dash for disabled.
  auto offered = [&] {
    QStringList out;
    for (int m = 0; m < TSWArtParamsFrame::ModuleCount; ++m) {
      TZfdCheckListBox* states = sw->Pages[size_t(m)].cb_ArtState;
      QString s;
      for (int i = 0; i < states->Items()->Count(); ++i)
        s += states->ItemEnabled(i) ? (states->Checked(i) ? QLatin1Char('x') : QLatin1Char('o')) : QLatin1Char('-');
      out << s;
    }
    return out;
  };
  // The first two modules offer their first two states, draft and operational, both ticked. In the
  // other three nothing can be chosen.
  const QStringList expected{QStringLiteral("xx--"), QStringLiteral("xx-"), QStringLiteral("---"), QStringLiteral("---"),
                             QStringLiteral("---")};
  EXPECT_EQ(offered(), expected);
  EXPECT_FALSE(sw->cb_Untotalize->Enabled());
  for (int m = 1; m < TSWArtParamsFrame::ModuleCount; ++m)
    EXPECT_FALSE(sw->NonNativeBox(m)->Checked()) << m;
  // A module switched on again from the module menu stays restricted.
  sw->AdjustForSW(2, true);
  sw->AdjustForSW(0, true);
  EXPECT_EQ(offered()[2], QStringLiteral("---"));
  // Only the states behind the first two are compared here: they must stay disabled, while the
  // ticks of the first two are left open.
  EXPECT_EQ(offered()[0].mid(2), QStringLiteral("--"));
}

TEST_P(ArtsBatchModifyDlgTest, TheCommandNeedsItsFacility) {
  withoutRights({ArtsBatchModifyFacility});
  ModalSteps modal;
  modal.Answer(mrOk);
  // The refusal leaves the command as an exception, so openDlg() never gets to look for the
  // dialog.
  EXPECT_ANY_THROW(openDlg());
  EXPECT_EQ(modal.Messages, QStringList{app->GetNoRightText(ArtsBatchModifyFacility)});
  // The right is checked before the dialog joins the main window, so no half-opened form is left
  // behind.
  EXPECT_TRUE(host->ChildForms.empty());
}

// Supplies the parameters this suite needs to run, as in the wizard's tests.
VIVUR_ACC_ROADS(ArtsBatchModifyDlgTest);

}  // namespace
