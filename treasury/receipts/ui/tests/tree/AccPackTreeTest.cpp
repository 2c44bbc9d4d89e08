// The entity selection tree on both backends, in process and over
// vivur-server: the condition of a build, the groups and the centres with
// admitted entities, the jump to a code, the name search in its scopes,
// the selection check and the picker behind an entity code button.
#include "../ReceiptsFixture.h"

#include "controls/ZfdCheckListBox.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/StdCtrls.h"
#include "treasury/receipts/ui/CFCAccPackSelectTree.h"
#include "treasury/receipts/ui/CFCAccPacksDD_DM.h"

// Each case sets some parameters and compares the exact where clause, including its trailing space
// and the order of its terms. Untouched parameters must give an empty text, not a bare where.
TEST(AccPackTreeParams, OnlyWhatRestrictsBecomesTheCondition) {
  RequireCFCAccPacksDD();
  const struct {
    const char* name;
    std::function<void(TCFCAccPacksSelectParams&)> set;
    const char* where;
  } cases[] = {
      {"defaults", [](TCFCAccPacksSelectParams&) {}, ""},
      {"states", [](TCFCAccPacksSelectParams& p) { p.DocStates = 4; }, "where cfcap_DocStates & 4 <> 0 "},
      {"all of it",
       [](TCFCAccPacksSelectParams& p) {
         // The masks are tested by overlap. DocStates 3 admits an entity having bit 1 or bit 2.
         // Types and OpKinds hold one bit per value, so Types 1 admits type 0 (2^0 = 1) and
         // OpKinds 2 admits kind 1 (2^1 = 2). IsUnfinChoice 0 is a real restriction, unlike its
         // default, which adds no term.
         p.DocStates = 3;
         p.Types = 1;
         p.IsUnfinChoice = 0;
         p.OpKinds = 2;
         p.FixedCenterKey = 9;
       },
       "where cfcap_DocStates & 3 <> 0 and Power(2,cfcap_Type) & 1 <> 0 and cfcap_IsUnfin = 0 and "
       "Power(2,op_Kind) & 2 <> 0 and op_Key = 9 "},
  };
  for (const auto& c : cases) {
    TCFCAccPacksSelectParams p;
    c.set(p);
    EXPECT_EQ(p.ConditionText(), QString::fromLatin1(c.where)) << c.name;
    // Assign is judged through the condition text, so a restricting field it failed to copy would
    // show up as a missing term.
    TCFCAccPacksSelectParams copy;
    copy.Assign(p);
    EXPECT_EQ(copy.ConditionText(), p.ConditionText()) << c.name;
  }
}

namespace {

// Fixture with three centres: 12 with two entities, 20 with one and 30 with none. Only 12/2 has
// document state 4; the others have state 1. The expected node counts, jumps and search results
// all rest on this data and on the code order.
class AccPackTree : public ReceiptsTest {
 protected:
  void SetUp() override {
    ReceiptsTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    RequireCFCAccPacksDD();
    bank = centre("12", OpKindBank, "ملت");
    cash = centre("20", OpKindCashBox, "مركزي");
    centre("30", OpKindPettyCash, "خالي");
    acc = account({{"acc_num", 1}, {"acc_name", "a"}});
    pack("12/1", bank, "جاري ملت");
    pack("12/2", bank, "سپرده ملت", 4);
    pack("20/1", cash, "صندوق اصلي");
    // The frame is created without an owner, so TearDown has to free it. It is not filled here; a
    // test calls Rebuild first.
    frame = Create<TCFCAccPackSelectTreeFrame>(nullptr);
  }
  void TearDown() override {
    // The frame is still null when SetUp returned early. It is freed before the base fixture is
    // torn down.
    if (frame)
      frame->Free();
    frame = nullptr;
    ReceiptsTest::TearDown();
  }
  // Adds an entity of type 0 on the shared account; states is the bit mask that the DocStates
  // parameter is matched against.
  void pack(const char* code, int centreKey, const char* name, int states = 1) {
    conn->execute(
        QStringLiteral("insert into _CFCAccPacks (cfcap_Code, cfcap_Name, cfcap_CenterKey, cfcap_AccKey, "
                       "cfcap_Type, cfcap_DocStates) values (?, ?, ?, ?, 0, ?)"),
        {DbValue(QString::fromLatin1(code)), DbValue(t(name)), DbValue(centreKey), DbValue(acc), DbValue(states)});
  }
  // Each node's caption, indented by its depth.
  QStringList captions() {
    QStringList out;
    // The walk calls itself, so it needs a named std::function captured by reference. The root has
    // depth 0, which puts groups at one dash, centres at two and entities at three.
    std::function<void(TTreeNode*, int)> walk = [&](TTreeNode* n, int depth) {
      out << QString(depth, QLatin1Char('-')) + n->Text();
      for (int i = 0; i < n->Count(); ++i)
        walk(n->Item(i), depth + 1);
    };
    walk(frame->RootNode(), 0);
    return out;
  }
  // The caption the tree gives a centre or entity: the name, a right-to-left mark, two spaces,
  // then the code.
  static QString cap(const char* name, const char* code) {
    return QString::fromUtf8(name) + QChar(0x200F) + QStringLiteral("  ") + QString::fromLatin1(code);
  }
  TCFCAccPackSelectTreeFrame* frame = nullptr;
  int bank = 0, cash = 0, acc = 0;
};

}  // namespace

TEST_P(AccPackTree, TheGroupsStayAndACentreNeedsAnAdmittedEntity) {
  frame->Rebuild();
  // Ten nodes: the root, four groups, two centres and three entities. Centre 30 is left out
  // because it has no entity, while its group stays.
  EXPECT_EQ(captions(),
            (QStringList{t("مراکز عمليات مالي"), t("-بانکها"), "--" + cap("ملت", "12"), "---" + cap("جاري ملت", "12/1"),
                         "---" + cap("سپرده ملت", "12/2"), t("-صندوقها"), "--" + cap("مركزي", "20"),
                         "---" + cap("صندوق اصلي", "20/1"), t("-تنخواهگردانها"), t("-ساير مراکز عمليات مالي")}));
  EXPECT_TRUE(frame->RootNode()->Expanded());
  // Returned instruments only: one entity, its centre, the four groups.
  TCFCAccPacksSelectParams p;
  p.DocStates = 4;
  frame->Rebuild(&p);
  // Seven nodes: the root, four groups, centre 12 and entity 12/2.
  EXPECT_EQ(captions().size(), 7);
  // The filter passed in must also appear as ticks in the frame's own state list.
  EXPECT_EQ(frame->zfdcl_DocsState->GetCheckedBits(), 4u);
  // A fixed centre opens expanded and holds that centre alone.
  TCFCAccPacksSelectParams fixed;
  fixed.FixedCenterKey = cash;
  frame->Rebuild(&fixed);
  EXPECT_EQ(captions().size(), 7);
  // Item(1) is the cash box group, and its first child is centre 20.
  EXPECT_TRUE(frame->RootNode()->Item(1)->Item(0)->Expanded());
}

TEST_P(AccPackTree, AJumpFindsTheCodeThenACentreThenTheRoot) {
  frame->Rebuild();
  const struct {
    const char* code;
    const char* selects;
    int key;  // 1: an entity
  } cases[] = {{"12/2", "12/2", 1}, {"20", "20", 0}, {"12/9", "12", 0}, {"1", "12", 0}, {"77", "", 0}};
  // An unknown entity code falls back to its centre, so 12/9 selects 12; the partial code 1 also
  // lands on 12. Code 77 matches nothing and selects the root, whose code is empty. The key is
  // positive only on an entity.
  for (const auto& c : cases) {
    frame->JumpToCode(QString::fromLatin1(c.code));
    EXPECT_EQ(frame->SelectedCode(), QString::fromLatin1(c.selects)) << c.code;
    EXPECT_EQ(frame->SelectedKey() > 0, c.key == 1) << c.code;
  }
  // The last case, 77, leaves the root selected, and the refusal checked next depends on that.
  EXPECT_EQ(frame->AccPacksTreeView->Selected(), frame->RootNode());
  // The selection check: the root, then an entity.
  try {
    frame->CheckSelection();
    ADD_FAILURE();
  } catch (const Exception& e) {
    EXPECT_EQ(e.message(), t(SAccPackNotOnEntity));
  }
  TCFCAccPacksSelectParams p;
  // CodeToLocate makes Rebuild itself select the entity, so CheckSelection now passes without a
  // jump.
  p.CodeToLocate = QStringLiteral("20/1");
  frame->Rebuild(&p);
  frame->CheckSelection();
  EXPECT_EQ(frame->SelectedKey(),
            number(QStringLiteral("select cfcap_Key from _CFCAccPacks where cfcap_Code = '20/1'")));
}

TEST_P(AccPackTree, TheNameSearchInItsKindsAndScopes) {
  frame->Rebuild();
  // Returns the selected code on success and the exception's message on failure, so one comparison
  // covers both outcomes.
  auto search = [&](const char* name, int kind, int scope, bool again) {
    frame->edt_Name->SetText(t(name));
    frame->cb_SearchKind->SetItemIndex(kind);
    frame->cb_SearchScope->SetItemIndex(scope);
    try {
      frame->SearchName(again);
    } catch (const Exception& e) {
      return e.message();
    }
    return frame->SelectedCode();
  };
  // Centre 12 bears this very name but is passed over: the search looks at entities only and stops
  // at 12/1, whose name contains the word.
  EXPECT_EQ(search("ملت", 0, 0, false), QStringLiteral("12/1"));
  EXPECT_TRUE(frame->btn_SrchAgain->Enabled());
  EXPECT_EQ(search("ملت", 0, 0, true), QStringLiteral("12/2"));
  EXPECT_EQ(search("ملت", 0, 0, true), t(SAccPackNoOtherName));
  EXPECT_EQ(frame->SelectedCode(), QStringLiteral("12/2")) << "the selection stays";
  // No entity is named exactly this, though two names contain it.
  EXPECT_EQ(search("ملت", 1, 0, false), t(SAccPackNameNotFound)) << "exact";
  EXPECT_EQ(search("صندوق", 2, 0, false), QStringLiteral("20/1")) << "start only";
  EXPECT_EQ(search("اصلي", 2, 0, false), t(SAccPackNameNotFound));
  // Backward from the first entity: nothing before it.
  frame->JumpToCode(QStringLiteral("12/1"));
  EXPECT_EQ(search("سپرده", 0, 2, false), t(SAccPackNameNotFound));
  // Forward from the cursor.
  EXPECT_EQ(search("صندوق", 0, 1, false), QStringLiteral("20/1"));
}

TEST_P(AccPackTree, ThePickerLocatesTheCodeAndRefusesANonEntity) {
  int key = 0;
  QString code = QStringLiteral("20/1");
  {
    ModalSteps steps;
    steps.Then([](TCustomForm* form) {
      auto* dlg = dynamic_cast<TCFCAccPackSelectByTree*>(form);
      ASSERT_TRUE(dlg);
      EXPECT_EQ(dlg->TreeFrame->SelectedCode(), QStringLiteral("20/1"));
      // Moves the selection away from the starting code, so the results below can only come from
      // the tree's choice at OK.
      dlg->TreeFrame->JumpToCode(QStringLiteral("12/2"));
      form->SetModalResult(mrOk);
    });
    ASSERT_TRUE(TCFCAccPackSelectByTree::SelectByCode(code, key));
  }
  EXPECT_EQ(code, QStringLiteral("12/2"));
  EXPECT_EQ(key, number(QStringLiteral("select cfcap_Key from _CFCAccPacks where cfcap_Code = '12/2'")));
  // OK on a centre is refused with the message; the dialog stays.
  ModalSteps steps;
  // Remembers the dialog from the first step, so the last step can tell that the same form is
  // still open and not a new one.
  TCFCAccPackSelectByTree* shown = nullptr;
  steps
      .Then([&](TCustomForm* form) {
        shown = dynamic_cast<TCFCAccPackSelectByTree*>(form);
        form->SetModalResult(mrOk);
      })
      .Answer(mrOk)
      .Then([&](TCustomForm* form) {
        EXPECT_EQ(form, shown) << "still open";
        form->SetModalResult(mrCancel);
      });
  code = QStringLiteral("12");
  EXPECT_FALSE(TCFCAccPackSelectByTree::SelectByCode(code, key));
  // Exactly one message: the refusal of the centre. The final cancel adds none.
  EXPECT_EQ(steps.Messages, QStringList{t(SAccPackNotOnEntity)});
}

VIVUR_ACC_ROADS(AccPackTree);
