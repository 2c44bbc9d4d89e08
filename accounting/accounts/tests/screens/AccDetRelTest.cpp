// The allowed details of an account on both backends, in process and over
// vivur-server: the department rule of a chosen detail, the lists saved
// with their levels and read back, the copy from the parent that adds only
// what is missing, the moves to the next and previous account, and the
// server's own judgement when the client's checks are bypassed.
#include "AccountsFixture.h"

#include "accounting/accounts/ui/AccDetRelCDSFrame.h"
#include "accounting/accounts/ui/AccTreeBaseCDSFrame.h"
#include "accounting/accounts/ui/SelectByTree.h"
#include "controls/ZfdDBGrid.h"
#include "core/ui/DynamicCDS.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ExtCtrls.h"
#include "ui/framework/BaseSelectByTreeDlg.h"

namespace {

// Two sibling accounts, one bound to the user's department and one free, meet three details: one
// of the same department, one of another and one free. The tests drive the real frame and compare
// its lists with the rows stored in the database.
class AccDetRel : public AccountsTest {
 protected:
  void SetUp() override {
    AccountsTest::SetUp();
    top = account({{"acc_num", 1}, {"acc_name", "دارايي"}, {"acc_childrendigitcount", 2}});
    bound = account({{"acc_parentkey", top}, {"acc_num", 1}, {"acc_name", "بانک"}, {"acc_childrendigitcount", 3},
                     {"acc_deptfree", 0}, {"acc_dept", kUserDept}});
    // Sibling number 2 and the last child of top, so there is no next account after it and bound
    // comes before it.
    freeAcc = account({{"acc_parentkey", top}, {"acc_num", 2}, {"acc_name", "صندوق"}, {"acc_childrendigitcount", 3}});
    const int people = detail({{"det_num", 3}, {"det_name", "اشخاص"}, {"det_childrendigitcount", 2}});
    // The codes join the group's two digits with the number, so own is 0311, theirs 0312 and
    // anyDept 0313.
    own = detail({{"det_parentkey", people}, {"det_num", 11}, {"det_name", "خودي"}, {"det_deptfree", 0},
                  {"det_dept", kUserDept}});
    theirs = detail({{"det_parentkey", people}, {"det_num", 12}, {"det_name", "ديگري"}, {"det_deptfree", 0},
                     {"det_dept", kUserDept + 1}});
    anyDept = detail({{"det_parentkey", people}, {"det_num", 13}, {"det_name", "آزاد"}});
    InstallAccountPickers();
  }
  void TearDown() override {
    // The frame goes first, while the fixture it was opened on still stands; the pickers and the
    // window hook are then cleared so that no later test inherits them.
    if (frame)
      frame->Free();
    frame = nullptr;
    SetCodePickers({});
    SetShowAccDetRel(nullptr);
    AccountsTest::TearDown();
  }
  // Starts over with a new frame and drops whatever the previous one had not saved. The account
  // must be set before the data is opened.
  void open(int key) {
    if (frame)
      frame->Free();
    frame = Create<TAccDetRelCDSFrame>(nullptr);
    frame->SetAccount(key);
    frame->OpenData();
  }
  // A step on the detail tree picker: the code, then OK.
  static ModalSteps::Step chooseInTree(const QString& code) {
    // The code is captured by value because the step runs later, inside the modal dialog, when the
    // caller's string may be gone.
    return [code](TCustomForm* f) {
      auto* dlg = dynamic_cast<TBaseSelectByTreeDlg*>(f);
      ASSERT_TRUE(dlg);
      dlg->TreeFrame()->JumpToCode(code, false);
      dlg->btn_OK->Click();
    };
  }
  TAccDelLevelFrame* level(int n) { return frame->TheFrame->LevelFrame(n); }
  // Walks the level's own dataset and so moves its cursor to the end; a caller that needs a
  // particular current row must position it again.
  QStringList codes(int n) {
    QStringList out;
    TClientDataSet* ds = level(n)->LevelCDS();
    for (ds->First(); !ds->Eof(); ds->Next())
      out << ds->FieldByName(QStringLiteral("det_Code"))->AsString();
    return out;
  }
  // The stored relations of an account: "level:code" in level and code order.
  QStringList stored(int acc) {
    return column(QStringLiteral("select ") + QStringLiteral("cast(adr_Level as varchar(5)) || ':' || det_Code") +
                      QStringLiteral(" from _AccDetRel inner join _Dets on adr_DetKey = det_Key where adr_AccKey = ? "
                                     "order by adr_Level, det_Code"),
                  {DbValue(acc)});
  }
  // Writes straight to the table, past the frame and its department rule, to prepare lists that a
  // later open reads.
  void relate(int acc, int det, int lvl) {
    conn->execute(QStringLiteral("insert into _AccDetRel (adr_AccKey, adr_DetKey, adr_Level) values (?, ?, ?)"),
                  {DbValue(acc), DbValue(det), DbValue(lvl)});
  }
  TAccDetRelCDSFrame* frame = nullptr;
  int top = 0, bound = 0, freeAcc = 0, own = 0, theirs = 0, anyDept = 0;
};

}  // namespace

TEST_P(AccDetRel, AChosenDetailMustFitTheAccountsDepartment) {
  // Only 0312 is ever refused below, so the full message can be built once before the loop.
  const QString otherDept = QString::fromUtf8(SAccDetRelOtherDept) + FormatV(QString::fromUtf8(SAccDetRelDetCode), QStringLiteral("0312"));
  const struct {
    const char* what;
    bool boundAcc;
    const char* code;
    bool accepted;
  } cases[] = {
      {"bound account, its department's detail", true, "0311", true},
      {"bound account, a free detail", true, "0313", true},
      {"bound account, another department's detail", true, "0312", false},
      {"free account, another department's detail", false, "0312", true},
  };
  for (const auto& c : cases) {
    // Nothing is saved in this test, so each case opens with empty lists and may expect exactly
    // one row or none.
    open(c.boundAcc ? bound : freeAcc);
    ModalSteps steps;
    steps.Then(chooseInTree(QString::fromLatin1(c.code)));
    if (c.accepted) {
      level(2)->btn_Add->Click();
      EXPECT_EQ(codes(2), QStringList{QString::fromLatin1(c.code)}) << c.what;
    } else {
      try {
        // The handler is called directly, so its exception arrives in the catch below, where the
        // text is compared.
        level(2)->btn_AddClick(nullptr);
        ADD_FAILURE() << c.what;
      } catch (const Exception& e) {
        EXPECT_EQ(e.message(), otherDept) << c.what;
      }
      // A refused detail must not leave a half-filled row behind in the list.
      EXPECT_TRUE(codes(2).isEmpty()) << c.what;
    }
  }
}

TEST_P(AccDetRel, ListsAreSavedWithTheirLevelsAndTheParentsAreCopiedOnce) {
  relate(top, own, 1);
  // The parent has 0311 in level 1 and 0313 in level 3, while bound has only the first. A copy
  // should therefore add a single row.
  relate(top, anyDept, 3);
  relate(bound, own, 1);
  open(top);
  EXPECT_FALSE(frame->TheFrame->btn_CopyFromParent->Enabled());  // no parent
  open(bound);
  ASSERT_TRUE(frame->TheFrame->btn_CopyFromParent->Enabled());
  EXPECT_EQ(codes(1), QStringList{QStringLiteral("0311")});
  // The first round adds 0313 to level 3 and the second finds nothing missing; the confirmation is
  // asked both times.
  for (int round = 0; round < 2; ++round) {
    ModalSteps steps;
    steps.Answer(mrYes);
    frame->TheFrame->btn_CopyFromParent->Click();
    EXPECT_EQ(steps.Messages, QStringList{QString::fromUtf8(SAccDetRelCopyConfirm)});
    EXPECT_EQ(codes(1), QStringList{QStringLiteral("0311")}) << round;
    EXPECT_EQ(codes(3), QStringList{QStringLiteral("0313")}) << round;
  }
  {
    ModalSteps steps;
    steps.Then(chooseInTree(QStringLiteral("0313")));
    // 0313 already stands in level 3; the same detail may be listed again in another level.
    level(5)->btn_Add->Click();
  }
  frame->TheFrame->btn_Ok->Click();
  EXPECT_EQ(frame->DynCDS->ChangeCount(), 0);
  EXPECT_EQ(stored(bound), (QStringList{QStringLiteral("1:0311"), QStringLiteral("3:0313"), QStringLiteral("5:0313")}));
  // Read back, one row deleted on the user's word and the change saved.
  open(bound);
  EXPECT_EQ(codes(3), QStringList{QStringLiteral("0313")});
  {
    ModalSteps steps;
    // Answers are used up in order: No aborts the first deletion and keeps the row, Yes lets the
    // second one through.
    steps.Answer(mrNo).Answer(mrYes);
    EXPECT_THROW(level(3)->btn_DeleteClick(nullptr), EAbort);
    EXPECT_EQ(codes(3), QStringList{QStringLiteral("0313")});
    level(3)->btn_DeleteClick(nullptr);
    EXPECT_TRUE(codes(3).isEmpty());
    EXPECT_EQ(steps.Messages.value(1), QString::fromUtf8(SAccDetRelDeleteRow));
  }
  // Closing with pending lists asks; Cancel keeps the window and the lists.
  {
    ModalSteps steps;
    steps.Answer(mrCancel);
    EXPECT_FALSE(frame->CanClose());
    EXPECT_EQ(steps.Messages, QStringList{QString::fromUtf8(SAccDetRelPending)});
  }
  // The cancelled close kept the deletion pending, so this save still writes it and only levels 1
  // and 5 remain.
  frame->Save();
  EXPECT_EQ(stored(bound), (QStringList{QStringLiteral("1:0311"), QStringLiteral("5:0313")}));
}

TEST_P(AccDetRel, NextAndPreviousAccountsOfTheLevel) {
  open(freeAcc);
  {
    ModalSteps steps;
    steps.Answer(mrOk);
    // At the end of the level the move only shows a message and stays on the same account.
    frame->GoAdjacent(true);
    EXPECT_EQ(steps.Messages, QStringList{QString::fromUtf8(SAccDetRelNoNext)});
  }
  EXPECT_EQ(frame->AccKey, freeAcc);
  frame->GoAdjacent(false);
  EXPECT_EQ(frame->AccKey, bound);
  // The frame's key and the loaded record must move together, or edits would go to the wrong
  // account.
  EXPECT_EQ(frame->DynCDS->GetFieldInt(QStringLiteral("acc_Key")), bound);
  // A missing account is refused with its message.
  try {
    frame->SetAccount(99999);
    ADD_FAILURE();
  } catch (const Exception& e) {
    EXPECT_EQ(e.message(), QString::fromUtf8(SAccDetRelAccNotFound));
  }
}

// A row written into level 1 past the client's checks: the server judges
// it on the stored account and detail.
TEST_P(AccDetRel, TheServerJudgesTheListsOnTheStoredRows) {
  const struct {
    const char* what;
    // acc is the account the frame opens, rowAcc the one written into the row. They differ in one
    // case only, where the detail itself would have fitted.
    int acc, det, rowAcc;
    std::initializer_list<int> without;
    bool refused;
  } cases[] = {
      {"another department's detail", bound, theirs, bound, {}, true},
      {"a row of another account", bound, own, freeAcc, {}, true},
      {"without 149", bound, own, bound, {149}, true},
      {"a free account without 152", freeAcc, own, freeAcc, {152}, true},
      {"a general account without 145", bound, own, bound, {145}, true},
      {"with every right", bound, own, bound, {}, false},
  };
  for (const auto& c : cases) {
    open(c.acc);
    // Rights are taken away after opening, so the frame loads with full rights and the refusal
    // falls on the save.
    withoutFacilities(c.without);
    // Without its handler the dataset enters edit mode unchecked, leaving the judgement to the
    // server.
    frame->DynCDS->BeforeEdit = nullptr;
    frame->EditAccount();
    TClientDataSet* ds = level(1)->LevelCDS();
    ds->Append();
    ds->FieldByName(QStringLiteral("adr_AccKey"))->SetAsInteger(c.rowAcc);
    ds->FieldByName(QStringLiteral("adr_DetKey"))->SetAsInteger(c.det);
    ds->FieldByName(QStringLiteral("adr_Level"))->SetAsInteger(1);
    TField* name = ds->FieldByName(QStringLiteral("det_Name"));
    // The row is written by hand with no picker to fill in the name, so the field is opened for
    // writing and given a placeholder.
    name->ReadOnly = false;
    name->SetAsString(QStringLiteral("x"));
    ds->Post();
    {
      ModalSteps steps;
      if (c.refused)
        steps.Answer(mrOk);
      // A refusal shows one message and returns without throwing, so the test goes on to count the
      // stored rows.
      frame->Save();
      EXPECT_EQ(steps.Messages.size(), c.refused ? 1 : 0) << c.what;
    }
    // Restores all rights, so the next case opens its frame unhindered.
    withoutFacilities({});
    // Nothing written on a refusal, for no account; the last case's row.
    EXPECT_EQ(number(QStringLiteral("select count(*) from _AccDetRel")), c.refused ? 0 : 1) << c.what;
  }
}

VIVUR_ACC_ROADS(AccDetRel);
