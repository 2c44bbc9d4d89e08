// The tree pickers and the resolution of typed codes on both backends, in
// process and over vivur-server: full and jump codes, "/" at the end and
// unknown codes that open the picker, the mode's messages, the checks that
// keep the dialog open, the code list's refusal, "//" opening the search by
// name through the code buttons' answers, and the report combos.
#include "AccountsFixture.h"

#include "accounting/accounts/ui/SelectByName.h"
#include "accounting/accounts/ui/SelectByTree.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "controls/ZfdBaseEdit.h"
#include "ui/framework/ChildFrame.h"

namespace {

// Each test starts with the account chain 1, 101, 101001 and a detail group 03 that holds 0312. A
// parent's digit count sets the width of its children's numbers: account 1 has count 2, so its
// child 1 gets the code 101; that one has count 3, so its child 1 gets 101001. The codes in the
// tests rest on these counts.
class SelectByTree : public AccountsTest {
 protected:
  void SetUp() override {
    AccountsTest::SetUp();
    const int top = account({{"acc_num", 1}, {"acc_name", "دارايي"}, {"acc_childrendigitcount", 2}});
    const int main = account({{"acc_parentkey", top}, {"acc_num", 1}, {"acc_name", "بانک"}, {"acc_childrendigitcount", 3}});
    leafAcc = account({{"acc_parentkey", main}, {"acc_num", 1}, {"acc_name", "بانک ملت"}});
    const int three = detail({{"det_num", 3}, {"det_name", "اشخاص"}, {"det_childrendigitcount", 2}});
    leafDet = detail({{"det_parentkey", three}, {"det_num", 12}, {"det_name", "علي"}});
    detail({{"det_num", 4}, {"det_name", "ديگر"}, {"det_childrendigitcount", 2}});
    InstallAccountPickers();
  }
  void TearDown() override {
    // The pickers are installed by a free function and not held by the fixture, so they would
    // outlive the test if they were not replaced by an empty set here.
    SetCodePickers({});
    AccountsTest::TearDown();
  }
  // A step on the tree dialog: jump to a code, then OK.
  static ModalSteps::Step chooseInTree(const QString& code) {
    // The code is captured by value because the step runs later, once the dialog is up, when the
    // caller's temporary string is gone. The click on OK need not close the dialog: a refused
    // choice leaves it open for the next queued step.
    return [code](TCustomForm* f) {
      auto* dlg = dynamic_cast<TSelectByTreeDlg*>(f);
      ASSERT_TRUE(dlg);
      dlg->TreeFrame()->JumpToCode(code, false);
      dlg->btn_OK->Click();
    };
  }
  static QString message(const char* format, const QString& code, const QString& name) {
    return FormatV(QString::fromUtf8(format), code, name);
  }
  int leafAcc = 0, leafDet = 0;
};

}  // namespace

TEST_P(SelectByTree, TypedCodesResolveOrRaiseTheModesMessages) {
  // The rows show what the modes take. Mode 0 takes a leaf or a group. For accounts mode 1 wants a
  // general account (101 passes, 101001 fails) and mode 2 a leaf; for details mode 1 already means
  // a leaf. Parts between slashes are padded to the width of their level, so 1/1/1 is read as 1,
  // 01, 001 and 3/12 as 03, 12.
  const struct {
    bool acc;
    int mode;
    const char* typed;
    const char* code;  // the full code, or empty when a message is raised
    QString error;
  } cases[] = {
      {true, 0, "101001", "101001", {}},
      {true, 2, "1/1/1", "101001", {}},
      {true, 1, "101", "101", {}},
      {true, 2, "101", "", message(SAccNotLeaf, QStringLiteral("101"), QStringLiteral("بانک"))},
      {true, 1, "101001", "", message(SAccNotGeneral, QStringLiteral("101001"), QStringLiteral("بانک ملت"))},
      {true, 0, "", "", QString::fromUtf8(SAccNotSelected)},
      {false, 1, "3/12", "0312", {}},
      {false, 0, "03", "03", {}},
      {false, 1, "03", "", message(SDetNotLeaf, QStringLiteral("03"), QStringLiteral("اشخاص"))},
      {false, 0, "", "", QString::fromUtf8(SDetNotSelected)},
  };
  for (const auto& c : cases) {
    // The variable goes in as typed and comes back as the full code, which is why the expected key
    // can be looked up by it afterwards.
    QString code = QString::fromUtf8(c.typed);
    int key = -1, level = 0;
    try {
      if (c.acc)
        TSelectAccByTreeDlg::ResolveAccCode(c.mode, key, code, level);
      else
        TSelectDetByTreeDlg::ResolveDetCode(c.mode, key, code, level);
      // Getting here means nothing was thrown, so a row that expects a message fails on this line.
      EXPECT_TRUE(c.error.isEmpty()) << c.typed;
      EXPECT_EQ(code, QString::fromUtf8(c.code)) << c.typed;
      EXPECT_EQ(key, number(c.acc ? QStringLiteral("select acc_Key from _Accs where acc_Code = ?")
                                  : QStringLiteral("select det_Key from _Dets where det_Code = ?"),
                            {DbValue(code)}));
    } catch (const EAbort&) {
      // No row is meant to open a dialog, so an abort is a failure in itself. It is caught ahead
      // of Exception so that it is not compared with the row's message.
      ADD_FAILURE() << "aborted: " << c.typed;
    } catch (const Exception& e) {
      EXPECT_EQ(e.message(), c.error) << c.typed;
    }
  }
}

TEST_P(SelectByTree, SlashAndUnknownCodesOpenThePicker) {
  // "101/" opens the tree at 101, which the user takes.
  {
    ModalSteps steps;
    steps.Then([](TCustomForm* f) {
      auto* dlg = dynamic_cast<TSelectAccByTreeDlg*>(f);
      ASSERT_TRUE(dlg);
      ASSERT_TRUE(dlg->TreeFrame()->SelectedNode());
      EXPECT_EQ(dlg->TreeFrame()->SelectedNode()->Code, QStringLiteral("101"));
      dlg->TreeFrame()->JumpToCode(QStringLiteral("101001"), false);
      dlg->btn_OK->Click();
    });
    QString code = QStringLiteral("101/");
    int key = -1, level = 0;
    // Mode 2 wants a leaf, so 101 itself would not do and the step moves on to 101001. The level
    // is the depth of the chosen account: 1, 101, 101001 gives 3.
    TSelectAccByTreeDlg::ResolveAccCode(2, key, code, level);
    EXPECT_EQ(code, QStringLiteral("101001"));
    EXPECT_EQ(key, leafAcc);
    EXPECT_EQ(level, 3);
  }
  // An unknown code: No aborts, Yes picks; the group is refused in mode 1
  // and the dialog stays open until a leaf is taken.
  {
    ModalSteps steps;
    steps.Answer(mrNo);
    QString code = QStringLiteral("99");
    int key = -1, level = 0;
    EXPECT_THROW(TSelectDetByTreeDlg::ResolveDetCode(1, key, code, level), EAbort);
    EXPECT_EQ(code, QStringLiteral("99"));
  }
  ModalSteps steps;
  // The queue is filled before the call, because the call returns only when its dialogs are done.
  // Yes opens the tree, OK on the group 03 raises a message, mrOk dismisses it, and the same
  // dialog then takes 0312. Messages leaves out the dialog steps, so the question is at 0 and the
  // refusal at 1.
  steps.Answer(mrYes).Then(chooseInTree(QStringLiteral("03"))).Answer(mrOk).Then(chooseInTree(QStringLiteral("0312")));
  QString code = QStringLiteral("99");
  int key = -1, level = 0;
  TSelectDetByTreeDlg::ResolveDetCode(1, key, code, level);
  EXPECT_EQ(code, QStringLiteral("0312"));
  EXPECT_EQ(key, leafDet);
  EXPECT_EQ(steps.Messages.value(0), FormatV(QString::fromUtf8(SDetCodeMissingAsk), QStringLiteral("99")));
  EXPECT_EQ(steps.Messages.value(1), QString::fromUtf8(SDetMustBeLeaf));
}

TEST_P(SelectByTree, TheDialogsChecksKeepItOpen) {
  // A code list: the ancestor shown for orientation is refused.
  {
    ModalSteps steps;
    steps.Then(chooseInTree(QStringLiteral("03"))).Answer(mrOk).Then([](TCustomForm* f) {
      auto* dlg = static_cast<TSelectByTreeDlg*>(f);
      dlg->TreeFrame()->SetFocus();
      dlg->TreeFrame()->JumpToCode(QStringLiteral("0312"), false);
      dlg->btn_OK->Click();
    });
    QString code;
    int key = -1;
    // The group is refused for not being in the list, not for being a group: the one message is
    // SDetNotInList.
    ASSERT_TRUE(SelectDetInList(0, -1, {QStringLiteral("0312")}, key, code));
    EXPECT_EQ(code, QStringLiteral("0312"));
    EXPECT_EQ(steps.Messages, QStringList{QString::fromUtf8(SDetNotInList)});
  }
  // The root and a non-general account in mode 1.
  {
    ModalSteps steps;
    steps.Then([](TCustomForm* f) {
           auto* dlg = static_cast<TSelectByTreeDlg*>(f);
           // The root node stands for no account, so OK on it gives the same message as an empty
           // typed code.
           dlg->TreeFrame()->trv_Main->SetSelected(dlg->TreeFrame()->RootNode());
           dlg->btn_OK->Click();
         })
        .Answer(mrOk)
        .Then(chooseInTree(QStringLiteral("101001")))
        .Answer(mrOk)
        .Then([](TCustomForm* f) { f->SetModalResult(mrCancel); });
    QString code;
    int key = -1;
    EXPECT_FALSE(SelectAccByTree(1, -1, code, key));
    EXPECT_EQ(steps.Messages, (QStringList{QString::fromUtf8(SAccNotSelected), QString::fromUtf8(SAccMustBeGeneral)}));
  }
  // One class's dialog is captioned by its class and shows that class.
  ModalSteps steps;
  steps.Then([](TCustomForm* f) {
    EXPECT_EQ(f->Caption(), QStringLiteral("انتخاب تفصيلي متفرقه"));
    // A step is a plain callable, so the shared one can run inside this one, on the same dialog,
    // after the caption check.
    chooseInTree(QStringLiteral("0312"))(f);
  });
  QString code;
  int key = -1;
  ASSERT_TRUE(SelectFilteredDet(1, 0, -1, key, code));
  EXPECT_EQ(code, QStringLiteral("0312"));
}

TEST_P(SelectByTree, TheCodeButtonsOpenTheNameSearchForTwoSlashes) {
  ICommonDDServices* buttons = CommonDDServices();
  ASSERT_TRUE(buttons);
  ModalSteps steps;
  // The name search comes up as a frame inside a floating form, so the cast goes through the
  // form's Frame. The name entered belongs to detail 12 under 03 and to no other detail of the
  // fixture, which is why OK returns 0312. The handlers are called directly, with their own
  // buttons as senders.
  steps.Then([](TCustomForm* f) {
         auto* frame = dynamic_cast<TSelectDetByNameFrame*>(static_cast<TFloatChildForm*>(f)->Frame);
         ASSERT_TRUE(frame);
         frame->edt_Name->SetText(QStringLiteral("علي"));
         frame->btn_SearchClick(frame->btn_Search);
         frame->btn_OKClick(frame->btn_OK);
       })
      .Then([](TCustomForm* f) {
        EXPECT_TRUE(dynamic_cast<TSelectAccByTreeDlg*>(f));
        f->SetModalResult(mrCancel);
      });
  QString code = QStringLiteral("//");
  int key = -1;
  ASSERT_TRUE(buttons->SelectDet(1, -1, code, key));
  EXPECT_EQ(code, QStringLiteral("0312"));
  EXPECT_EQ(key, leafDet);
  // A code without slashes brings up the tree instead; cancelling it returns false and leaves the
  // caller's code as it was.
  code = QStringLiteral("101");
  EXPECT_FALSE(buttons->SelectAcc(0, -1, code, key));
  EXPECT_EQ(code, QStringLiteral("101"));
}

TEST_P(SelectByTree, ReportCombosFollowTheAccountOnTheUsersWord) {
  auto* combo = Create<TComboBox>(nullptr);
  // The combo is created without an owner, so the guard has to free it, also when the test is left
  // early.
  std::unique_ptr<TComboBox, void (*)(TComboBox*)> guard(combo, [](TComboBox* c) { c->Free(); });
  for (const char* item : {"operational", "general", "with children"})
    combo->Items()->Add(QString::fromLatin1(item));
  // The combo's index is the rule a code is checked against. 101 is not operational, so Yes moves
  // 0 to 1; 101001 is not general, so 1 goes back to 0; account 1 lies above the general level, so
  // it moves 1 to 2. Index 2 takes the leaf 101001 without a question.
  const struct {
    int index;
    const char* code;
    TModalResult answer;  // mrNone: no question
    int after;            // -1: aborted
  } cases[] = {
      {0, "101", mrYes, 1},   {0, "101", mrNo, -1},   {1, "101001", mrYes, 0},
      {1, "1", mrYes, 2},     {0, "101001", mrNone, 0}, {2, "101001", mrNone, 2},
  };
  for (const auto& c : cases) {
    combo->SetItemIndex(c.index);
    ModalSteps steps;
    if (c.answer != mrNone)
      steps.Answer(c.answer);
    QString code = QString::fromUtf8(c.code);
    int key = -1, level = 0;
    if (c.after < 0) {
      EXPECT_THROW(TSelectAccByTreeDlg::ResolveAccCodeInCombo(combo, key, code, level), EAbort) << c.code;
      continue;
    }
    TSelectAccByTreeDlg::ResolveAccCodeInCombo(combo, key, code, level);
    EXPECT_EQ(combo->ItemIndex(), c.after) << c.code << " " << c.index;
  }
  // Details: a group with "operational only" asks; Yes moves to all levels.
  combo->SetItemIndex(0);
  ModalSteps steps;
  // The two answers serve the two calls below. The index is put back to 0 between them because the
  // first Yes has moved it to 1; for details that index means all levels, whatever the item's text
  // says.
  steps.Answer(mrYes).Answer(mrNo);
  QString code = QStringLiteral("03");
  int key = -1, level = 0;
  TSelectDetByTreeDlg::ResolveDetCodeInCombo(combo, key, code, level);
  EXPECT_EQ(combo->ItemIndex(), 1);
  combo->SetItemIndex(0);
  EXPECT_THROW(TSelectDetByTreeDlg::ResolveDetCodeInCombo(combo, key, code, level), EAbort);
  EXPECT_EQ(combo->ItemIndex(), 0);
}

// TEST_P bodies run only for the parameters their suite is instantiated with, so without this line
// none of the tests above would run.
VIVUR_ACC_ROADS(SelectByTree);
