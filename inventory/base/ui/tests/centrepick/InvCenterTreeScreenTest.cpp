// The centre tree screen on both backends, in process and over
// vivur-server, offscreen: centres dropped on a group where one is refused
// and the user goes on, a delete that meets a centre outside the user's
// list, the pop-up's enabling rules and the roles of a subtree, each
// result read back from the database.
#include "CentrePickFixture.h"
#include "core/ui/DynamicCDS.h"
#include "inventory/base/ui/InvCenterDlgs.h"
#include "inventory/base/ui/InvCenterTreeCDSFrame.h"
#include "inventory/base/ui/InvCenterTreePrn.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/Spin.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/RenumTreeDlg.h"
#include "ui/framework/ReplaceDlg.h"
#include "ui/framework/tests/ModalSteps.h"

namespace {

QString ictu(const char* s) { return QString::fromUtf8(s); }

const std::vector<int> kScreenReqs = {165, 166, 167, 168, 190, 219, 220, 232, 238};

class InvCenterTreeScreen : public CentrePickTest {
 protected:
  void registerTestRequests(TOrvaVQSrvDM& dm) override {
    for (int n : LaterModuleRequests())
      if (std::find(kScreenReqs.begin(), kScreenReqs.end(), n) == kScreenReqs.end())
        recorder.Register(dm, n);
  }
  void TearDown() override {
    if (screen)
      screen->Free();
    screen = nullptr;
    CentrePickTest::TearDown();
  }
  void open() {
    screen = OpenInvCenterTree(nullptr);
    ASSERT_TRUE(screen->DynCDS->Active());
  }
  TItemNode* node(const char* code) { return treeNode(screen->TreeFrame, code); }
  std::vector<TItemNode*> select(std::initializer_list<const char*> codes) {
    return selectTreeNodes(screen->TreeFrame, codes);
  }
  QStringList codes() {
    QStringList out;
    auto cur = conn->query(QStringLiteral("select ic_Code from _InvCenters order by ic_Code"));
    while (cur->next())
      out << cur->value(0).toString();
    return out;
  }
  // The codes of the tree's nodes.
  QStringList shownCodes() { return treeCodes(screen->TreeFrame).split(QLatin1Char(' ')); }

  TInvCenterTreeCDSFrame* screen = nullptr;
};

// Three centres dropped on 12's list where 1201 holds the second's number:
// the question names the error, source and target; Yes moves the third
// with its child; exactly the two moved nodes leave their places.
TEST_P(InvCenterTreeScreen, DroppingThreeGoesOnPastARefusedOne) {
  open();
  screen->ShowGroup(node("12"));
  select({"010102", "0201", "03"});
  ASSERT_TRUE(screen->CanDropOnList());
  {
    ModalSteps steps;
    steps
        .Then([](TCustomForm* f) {
          auto* d = dynamic_cast<TInvCenterDropDlg*>(f);
          ASSERT_NE(d, nullptr);
          d->rg_OpKind->SetItemIndex(0);
          d->rg_OpKindClick(d->rg_OpKind);
          d->SetModalResult(mrOk);
        })
        .Answer(mrYes);
    screen->mi_DropClick(nullptr);
    ASSERT_EQ(steps.Messages.size(), 1);
    const QString& q = steps.Messages[0];
    EXPECT_TRUE(q.startsWith(ictu("جابجايي مركز با خطا مواجه شد.\r\rپيغام خطا: ")) &&
                q.contains(ictu("كد مركز مبداء: 0201 (شماره: 1)")) &&
                q.contains(ictu("كد سرگروه مقصد: 12\rنام سرگروه مقصد: كارگاه\rبا زيرگروه 2 رقمي")))
        << q.toStdString();
  }
  EXPECT_EQ(codes(), (QStringList{"01", "0101", "010101", "02", "0201", "12", "1201", "1202", "1203", "120301"}));
  const QStringList shown = shownCodes();
  EXPECT_FALSE(shown.contains(QStringLiteral("010102")));
  EXPECT_FALSE(shown.contains(QStringLiteral("03")));
  EXPECT_TRUE(shown.contains(QStringLiteral("0201")));
  // The list of 12 was read again: its three children.
  EXPECT_EQ(screen->DynCDS->RecordCount(), 3);
}

// Delete asks once for all; a centre outside the user's list is refused on
// its own, the user goes on; the others go with their subtrees.
TEST_P(InvCenterTreeScreen, DeletingSkipsACentreOutsideTheUsersList) {
  allowCentres({"01", "03"});
  open();
  select({"0101", "0201", "03"});
  {
    ModalSteps steps;
    steps.Answer(mrYes).Answer(mrYes);
    screen->mi_DeleteClick(nullptr);
    ASSERT_EQ(steps.Messages.size(), 2);
    EXPECT_TRUE(steps.Messages[0].startsWith(ictu("تاييد حذف 3 مركز انتخاب شده."))) << steps.Messages[0].toStdString();
    EXPECT_TRUE(steps.Messages[1].contains(ictu("كد مركز: 0201")) &&
                steps.Messages[1].contains(ictu("امكان استفاده از اين مركز در اختيارات شما تعريف نشده است.")))
        << steps.Messages[1].toStdString();
  }
  EXPECT_EQ(codes(), (QStringList{"01", "02", "0201", "12", "1201"}));
}

// The subtree commands need one centre with children; renumbering and the
// copy of details a group; a drop on the group that holds the centre is
// not accepted.
TEST_P(InvCenterTreeScreen, ThePopUpFollowsTheSelection) {
  centre(QVariant(), "04", 4, 1, 2, 3, "خالي");
  open();
  struct Case {
    const char* code;
    bool subtree, detToIC, renum;
  } cases[] = {
      {"04", false, true, true},  // a group without children
      {"01", true, true, true},
      {"010101", false, false, false},
  };
  for (const Case& c : cases) {
    select({c.code});
    screen->menu_TreeViewPopup(nullptr);
    for (TMenuItem* item : {screen->mi_SetDet, screen->mi_SetSCGs, screen->mi_SetRoles})
      EXPECT_EQ(item->Enabled(), c.subtree) << c.code;
    EXPECT_EQ(screen->mi_DetToIC->Enabled(), c.detToIC) << c.code;
    EXPECT_EQ(screen->mi_RenumChildren->Enabled(), c.renum) << c.code;
    EXPECT_TRUE(screen->mi_Delete->Enabled()) << c.code;
  }
  screen->ShowGroup(node("01"));
  select({"0101"});
  EXPECT_FALSE(screen->CanDropOnList()) << "0101 is already in 01's list";
  screen->ShowGroup(node("02"));
  select({"0101"});
  EXPECT_TRUE(screen->CanDropOnList());
}

// The roles chosen reach the centre and its whole subtree after the
// question that names them.
TEST_P(InvCenterTreeScreen, RolesAreSetDownTheSubtree) {
  open();
  select({"0101"});
  ModalSteps steps;
  steps
      .Then([](TCustomForm* f) {
        auto* d = dynamic_cast<TICRolesDlg*>(f);
        ASSERT_NE(d, nullptr);
        d->SetRoles(0b100);
        d->SetModalResult(mrOk);
      })
      .Answer(mrYes);
  screen->mi_SetRolesClick(nullptr);
  ASSERT_EQ(steps.Messages.size(), 1);
  EXPECT_TRUE(steps.Messages[0].contains(ictu("كد مركز: 0101"))) << steps.Messages[0].toStdString();
  EXPECT_EQ(number(QStringLiteral("select count(*) from _InvCenters where ic_Roles = 4 and ic_Code like '0101%'")), 3);
  EXPECT_EQ(number(QStringLiteral("select ic_Roles from _InvCenters where ic_Code = '01'")), 3);
}

// An empty search text renames only the centres without a name; a text
// replaces every occurrence in the names of the list's rows; the tree
// follows the new names.
TEST_P(InvCenterTreeScreen, ReplacingNamesWithAnEmptySearchTouchesOnlyEmptyNames) {
  conn->execute(QStringLiteral("update _InvCenters set ic_Name = '' where ic_Code = '010102'"));
  open();
  node("0101")->Expand(false);
  screen->ShowGroup(node("0101"));
  auto replace = [&](const QString& search, const QString& by) {
    ModalSteps steps;
    steps.Then([=](TCustomForm* f) {
      auto* d = dynamic_cast<TReplaceDlg*>(f);
      ASSERT_NE(d, nullptr);
      d->edt_Srch->SetText(search);
      d->edt_Replace->SetText(by);
      d->rg_SearchScope->SetItemIndex(rsAllRows);
      d->rg_SearchKind->SetItemIndex(0);
      d->rg_All->SetItemIndex(0);
      d->cb_Confirm->SetChecked(false);
      d->SetModalResult(mrOk);
    });
    screen->mi_Replace->Click();
  };
  auto names = [&] {
    QStringList out;
    auto cur =
        conn->query(QStringLiteral("select ic_Name from _InvCenters where ic_Code like '0101%' order by ic_Code"));
    while (cur->next())
      out << cur->value(0).toString();
    return out;
  };
  replace(QString(), ictu("بي نام"));
  EXPECT_EQ(names(), (QStringList{ictu("انبار مواد"), ictu("انبار مواد اوليه"), ictu("بي نام")}));
  replace(ictu("مواد"), ictu("كالا"));
  EXPECT_EQ(names(), (QStringList{ictu("انبار مواد"), ictu("انبار كالا اوليه"), ictu("بي نام")}))
      << "0101 is not a row of its own list";
  EXPECT_TRUE(node("010101")->Text().contains(ictu("انبار كالا اوليه"))) << node("010101")->Text().toStdString();
}

// The renumbering dialog proposes the first child's number and counts the
// group's descendants; the children take the numbers from the chosen start
// and the codes below them follow.
TEST_P(InvCenterTreeScreen, RenumberingChildrenReFormsTheCodesBelow) {
  open();
  select({"01"});
  QString counted;
  int proposed = 0;
  {
    ModalSteps steps;
    steps.Then([&](TCustomForm* f) {
      auto* d = dynamic_cast<TRenumTreeDlg*>(f);
      ASSERT_NE(d, nullptr);
      proposed = d->edt_StartNum->Value();
      counted = d->lbl_CodeCount->Caption();
      d->edt_StartNum->SetValue(5);
      d->SetModalResult(mrOk);
    });
    steps.Answer(mrYes);  // the dialog's own question
    screen->mi_RenumChildrenClick(nullptr);
  }
  EXPECT_EQ(proposed, 1);
  EXPECT_TRUE(counted.contains(QLatin1Char('3'))) << counted.toStdString() << ": 0101, 010101 and 010102";
  EXPECT_EQ(codes(), (QStringList{"01", "0105", "010501", "010502", "02", "0201", "03", "0301", "12", "1201"}));
}

// The print button and "چاپ درخت مراكز" open the tree's print dialog, "چاپ
// فهرست مراكز" the list's, each on its own template kind.
TEST_P(InvCenterTreeScreen, ThePrintCommandsOpenTheirKindsOfPrint) {
  open();
  EXPECT_TRUE(screen->mi_PrintTree->Visible() && screen->mi_PrintList->Visible());
  struct Case {
    TObject* sender;
    int kind;
    const char* title;
  } cases[] = {
      {screen->btn_Print, ICPrnTree, "درخت مراکز مصرف يا تامين کالا و خدمات"},
      {screen->mi_PrintTree, ICPrnTree, "درخت مراکز مصرف يا تامين کالا و خدمات"},
      {screen->mi_PrintList, ICPrnList, "فهرست مراکز مصرف يا تامين کالا و خدمات"},
  };
  for (const Case& c : cases) {
    bool shown = false;
    ModalSteps steps;
    steps.Then([&](TCustomForm* f) {
      auto* d = dynamic_cast<TInvCentersTreePrnDlg*>(f);
      ASSERT_NE(d, nullptr);
      shown = true;
      EXPECT_EQ(d->PrintKind, c.kind);
      EXPECT_EQ(d->Caption(), ictu("چاپ ") + ictu(c.title));
      EXPECT_EQ(d->ts_Order->TabVisible(), c.kind == ICPrnList) << "the tree prints in code order";
      f->SetModalResult(mrCancel);
    });
    screen->mi_PrintClick(c.sender);
    EXPECT_TRUE(shown) << c.title;
  }
}

VIVUR_ACC_ROADS(InvCenterTreeScreen);

}  // namespace
