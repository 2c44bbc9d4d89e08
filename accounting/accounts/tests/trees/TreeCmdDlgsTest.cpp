// The option dialogs of the tree screens' bulk commands: the copy boxes
// follow the kind of operation, the options of the last confirmed use come
// back in the same tree only, a copy of information needs one part, and the
// department dialog hands back department-free or the chosen department.
#include "AccountsFixture.h"

#include "accounting/accounts/ui/TreeCmdDlgs.h"
#include "platform/ui/StdCtrls.h"

namespace {

QString utf8(const char* s) { return QString::fromUtf8(s); }

class TreeCmdDlgs : public AccountsTest {};

// A step receives the modal form as its base class; the dynamic cast checks that the expected
// dialog is the one that came up.
template <class D>
D* as(TCustomForm* f) {
  auto* d = dynamic_cast<D*>(f);
  EXPECT_NE(d, nullptr);
  return d;
}

}  // namespace

TEST_P(TreeCmdDlgs, DropOptionsFollowTheOperationAndAreRememberedPerTree) {
  TTreeDropOptions got;
  {
    ModalSteps steps;
    // Queued before the call, because the dialog is modal and AskAccDropOptions returns only after
    // the step has set a modal result.
    steps.Then([](TCustomForm* f) {
      auto* d = as<TAccDropDlg>(f);
      EXPECT_EQ(d->rg_OpKind->Items()->Strings(0), utf8("جابجا كردن 3 حساب به اين گروه"));
      EXPECT_EQ(d->rg_OpKind->Items()->Strings(1), utf8("كپي 3 حساب در اين گروه"));
      // Item 0 is the move and item 1 the copy. The step goes to copy, to move and back, to see
      // the boxes switch both ways.
      d->rg_OpKind->SetItemIndex(1);
      EXPECT_TRUE(d->cb_CopyChildren->Enabled());
      d->rg_OpKind->SetItemIndex(0);
      EXPECT_FALSE(d->cb_CopyChildren->Enabled());
      EXPECT_FALSE(d->cb_CopyDetRel->Enabled());
      d->rg_OpKind->SetItemIndex(1);
      d->cb_CopyChildren->SetChecked(true);
      // Two boxes are set and two cleared, so a result that treated all of them alike would be
      // noticed.
      d->cb_CopyDeptInf->SetChecked(false);
      d->cb_CopyStdDescs->SetChecked(false);
      d->cb_CopyDetRel->SetChecked(true);
      f->SetModalResult(mrOk);
    });
    ASSERT_TRUE(AskAccDropOptions(3, got));
  }
  EXPECT_TRUE(got.Copy && got.CopyChildren && got.CopyDetRel);
  EXPECT_FALSE(got.CopyDeptInf || got.CopyStdDescs);
  {
    // The account tree starts from its last choice; a cancel keeps it.
    ModalSteps steps;
    steps.Then([](TCustomForm* f) {
      auto* d = as<TTreeDropDlg>(f);
      EXPECT_TRUE(d->cb_CopyChildren->Checked());
      // The dialog is switched to move and then cancelled. Had that been remembered, the last
      // dialog of this test would return Copy as false.
      d->rg_OpKind->SetItemIndex(0);
      f->SetModalResult(mrCancel);
    });
    TTreeDropOptions none;
    EXPECT_FALSE(AskAccDropOptions(1, none));
  }
  {
    // The detail tree keeps its own, and has no detail relations.
    ModalSteps steps;
    steps.Then([](TCustomForm* f) {
      auto* d = as<TDetDropDlg>(f);
      EXPECT_EQ(d->rg_OpKind->Items()->Strings(0), utf8("جابجا كردن 2 تفصيلي به اين گروه"));
      EXPECT_FALSE(d->cb_CopyDetRel->Visible());
      // A confirmed move in the detail tree must not reach the account tree, whose remembered
      // choice is still copy.
      d->rg_OpKind->SetItemIndex(0);
      f->SetModalResult(mrOk);
    });
    ASSERT_TRUE(AskDetDropOptions(2, got));
    EXPECT_FALSE(got.Copy);
  }
  ModalSteps steps;
  steps.Then([](TCustomForm* f) {
    // Nothing is changed before OK, so the result can come only from the remembered options. The
    // detail dialog left Copy false in got, so an unfilled result would fail the checks below.
    EXPECT_TRUE(as<TTreeDropDlg>(f)->cb_CopyDetRel->Checked());
    f->SetModalResult(mrOk);
  });
  ASSERT_TRUE(AskAccDropOptions(1, got));
  EXPECT_TRUE(got.Copy && got.CopyDetRel);
}

TEST_P(TreeCmdDlgs, CopyOfInformationNeedsAPart) {
  TTreeCopyInfOptions got;
  {
    ModalSteps steps;
    // One call runs through all three steps: OK with no part ticked is answered by a message, the
    // dialog stays open, and the second OK succeeds once cb_Curr is ticked.
    steps
        .Then([](TCustomForm* f) {
          auto* d = as<TTreeCopyInfDlg>(f);
          EXPECT_TRUE(d->lbl_Msg->GetText().contains(utf8("كد تفصيلي: 1001")));
          for (TCheckBox* c : {d->cb_Unit, d->cb_Curr, d->cb_CtrlInf, d->cb_OtherInf})
            c->SetChecked(false);
          f->SetModalResult(mrOk);
        })
        .Answer(mrOk)
        .Then([](TCustomForm* f) {
          as<TTreeCopyInfDlg>(f)->cb_Curr->SetChecked(true);
          f->SetModalResult(mrOk);
        });
    ASSERT_TRUE(AskDetCopyInfOptions(QStringLiteral("1001"), QStringLiteral("x"), got));
    EXPECT_EQ(steps.Messages, QStringList{utf8(SDetCopyInfNone)});
  }
  EXPECT_TRUE(got.Curr);
  EXPECT_FALSE(got.Unit || got.CtrlInf || got.OtherInf || got.DetRel);
  ModalSteps steps;
  steps.Then([](TCustomForm* f) {
    auto* d = as<TTreeCopyInfDlg>(f);
    EXPECT_TRUE(d->cb_Curr->Checked());
    f->SetModalResult(mrOk);
  });
  // The second use has to start with the part confirmed in the first, which the step checks before
  // it presses OK.
  ASSERT_TRUE(AskDetCopyInfOptions(QStringLiteral("1001"), QStringLiteral("x"), got));
}

TEST_P(TreeCmdDlgs, DepartmentFreeOrTheChosenDepartment) {
  // Both variables go in and come out: 2 selects department "two" in the first dialog, and the
  // answers land in the same variables.
  int dept = 2;
  bool free = false;
  {
    ModalSteps steps;
    steps.Then([](TCustomForm* f) {
      auto* d = as<TDeptInfDlg>(f);
      EXPECT_TRUE(d->lbl_Msg->GetText().contains(utf8("كد حساب: 101")));
      EXPECT_EQ(d->cb_Dept->GetText(), QStringLiteral("two"));
      EXPECT_TRUE(d->cb_Dept->Enabled());
      d->cb_DeptFree->SetChecked(true);
      // The handler is called directly, so the test does not depend on SetChecked raising the
      // click event.
      d->cb_DeptFreeClick(d->cb_DeptFree);
      EXPECT_FALSE(d->cb_Dept->Enabled());
      f->SetModalResult(mrOk);
    });
    ASSERT_TRUE(AskDeptInf(QStringLiteral("101"), QStringLiteral("cash"), dept, free, false));
    EXPECT_TRUE(free);
  }
  ModalSteps steps;
  // free is still true from the first dialog, so this one must open with the department box
  // disabled.
  steps.Then([](TCustomForm* f) {
    auto* d = as<TDeptInfDlg>(f);
    EXPECT_FALSE(d->cb_Dept->Enabled());
    d->cb_DeptFree->SetChecked(false);
    d->cb_DeptFreeClick(d->cb_DeptFree);
    d->cb_Dept->SetItemIndex(0);
    f->SetModalResult(mrOk);
  });
  ASSERT_TRUE(AskDeptInf(QStringLiteral("1001"), QStringLiteral("x"), dept, free, true));
  EXPECT_FALSE(free);
  // The list index is not the department number, so the expected number is read from the table by
  // name.
  EXPECT_EQ(dept, number(QStringLiteral("select dpt_Num from _Depts where dpt_Name = 'one'")));
}

VIVUR_ACC_ROADS(TreeCmdDlgs);
