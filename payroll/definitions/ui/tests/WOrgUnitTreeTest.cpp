// The organisation-unit tree screen on both backends, in process and over
// vivur-server, offscreen: a new unit's number, digits, department and
// name from its group; three units dropped where the second would go under
// itself; a copy with children, a delete of a subtree and a renumbering,
// each read back from the database; the names replaced with an empty
// search text and from the fourth of ten rows on; and a picture.
#include "WOrgUnitsFixture.h"
#include "core/ui/DynamicCDS.h"
#include "payroll/definitions/ui/WOrgUnitTreeCDSFrame.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/Spin.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/RenumTreeDlg.h"
#include "ui/framework/ReplaceDlg.h"
#include "ui/framework/tests/ModalSteps.h"

namespace {

QString outtu(const char* s) { return QString::fromUtf8(s); }

class WOrgUnitTreeScreen : public WOrgUnitsTest {
 protected:
  void TearDown() override {
    if (screen)
      screen->Free();
    screen = nullptr;
    WOrgUnitsTest::TearDown();
  }
  void open() {
    screen = TWOrgUnitTreeCDSFrame::OpenWOrgUnitTree(nullptr);
    ASSERT_TRUE(screen->DynCDS->Active());
  }
  TItemNode* node(const char* code) {
    screen->TreeFrame->JumpToCode(QString::fromLatin1(code), false);
    TItemNode* n = screen->TreeFrame->SelectedNode();
    EXPECT_EQ(n ? n->Code : QString(), QString::fromLatin1(code));
    return n;
  }
  // The nodes of the codes selected in this order, the first current.
  std::vector<TItemNode*> select(std::initializer_list<const char*> codes) {
    std::vector<TItemNode*> nodes;
    for (const char* c : codes)
      nodes.push_back(node(c));
    screen->TreeFrame->trv_Main->SetSelected(nodes.front());
    for (size_t i = 1; i < nodes.size(); ++i)
      nodes[i]->setSelected(true);
    return nodes;
  }
  QStringList listNames() {
    QStringList out;
    TDynamicCDS& ds = *screen->DynCDS;
    for (ds.First(); !ds.Eof(); ds.Next())
      out << ds.FieldByName(QStringLiteral("ou_Name"))->AsString();
    return out;
  }
  TWOrgUnitTreeCDSFrame* screen = nullptr;
};

// The group gives the new row its parent, the next free number within its
// digits, its children's shape by level and, below the first level, its
// default department and its name as a prefix.
TEST_P(WOrgUnitTreeScreen, ANewUnitTakesItsDefaultsFromItsGroup) {
  const int dept = number(QStringLiteral("select dpt_Num from _Depts where dpt_Code = 2"));
  conn->execute(QStringLiteral("update _WOrgUnits set ou_DefDept = ? where ou_Code = '1'"), {DbValue(dept)});
  unit(keyOf("1/05"), "1/059", 9, 3, 0, false, "آخر");
  open();
  struct Case {
    const char* group;  // "" the first level
    QVariant parent, num, dept;
    int cdc;
    bool dcc;
    const char* name;
  } cases[] = {
      {"", QVariant(), 4, QVariant(), 2, true, ""},
      {"1", keyOf("1"), 6, dept, 2, true, "اداره مركزي - "},
      // One digit and 9 taken: no number; the third level has no children.
      {"1/05", keyOf("1/05"), QVariant(), QVariant(), 0, false, "اداري - "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.group);
    screen->ShowGroup(*c.group ? node(c.group) : screen->TreeFrame->RootNode());
    TDynamicCDS& ds = *screen->DynCDS;
    ds.Insert();
    auto value = [&](const char* f) {
      TField* field = ds.FieldByName(QString::fromLatin1(f));
      return field->IsNull() ? QVariant() : field->AsVariant();
    };
    EXPECT_EQ(value("ou_ParentKey").toInt(), c.parent.toInt());
    EXPECT_EQ(value("ou_ParentKey").isNull(), c.parent.isNull());
    EXPECT_EQ(value("ou_Num").toInt(), c.num.toInt());
    EXPECT_EQ(value("ou_Num").isNull(), c.num.isNull());
    EXPECT_EQ(value("ou_DefDept").toInt(), c.dept.toInt());
    EXPECT_EQ(ds.FieldByName(QStringLiteral("ou_CDC"))->AsInteger(), c.cdc);
    EXPECT_EQ(ds.FieldByName(QStringLiteral("ou_DCC"))->AsBoolean(), c.dcc);
    EXPECT_EQ(ds.FieldByName(QStringLiteral("ou_Name"))->AsString(), outtu(c.name));
    EXPECT_FALSE(ds.Modified());
    ds.Cancel();
  }
  // Numbers above the group's digits are refused by the field's limit.
  TDynamicCDS& ds = *screen->DynCDS;
  ds.Insert();
  EXPECT_THROW(ds.FieldByName(QStringLiteral("ou_Num"))->SetAsInteger(10), Exception);
  ds.Cancel();
  // A saved unit takes its code from the server and appears in the tree.
  screen->ShowGroup(node("1"));
  ds.Insert();
  ds.FieldByName(QStringLiteral("ou_Name"))->SetAsString(outtu("اداره مركزي - خدمات"));
  ds.Post();
  EXPECT_TRUE(stored().contains(QStringLiteral("1/06 2")));
  EXPECT_EQ(node("1/06")->Name, outtu("اداره مركزي - خدمات"));
}

// Three units dropped on 1/05's list where the second is 1, an ancestor of
// the list's group: the warning names it, Yes moves the third; the moved
// subtrees take their new codes and levels and leave their places in the
// tree.
TEST_P(WOrgUnitTreeScreen, MovingThreeGoesOnPastAUnitThatWouldGoUnderItself) {
  open();
  node("1/05")->Expand(false);
  screen->ShowGroup(node("1/05"));
  select({"3", "1", "202"});
  ASSERT_TRUE(screen->CanDropOnList());
  {
    ModalSteps steps;
    steps
        .Then([](TCustomForm* f) {
          auto* d = dynamic_cast<TWOrgUnitDropDlg*>(f);
          ASSERT_NE(d, nullptr);
          EXPECT_EQ(d->rg_OpKind->Items()->Strings(0), outtu("جابجا كردن 3 واحد به اين گروه"));
          EXPECT_FALSE(d->cb_CopyChildren->Enabled());
          d->SetModalResult(mrOk);
        })
        .Answer(mrYes);
    screen->mi_DropClick(nullptr);
    ASSERT_EQ(steps.Messages.size(), 1);
    const QString& q = steps.Messages[0];
    EXPECT_TRUE(q.startsWith(outtu("جابجايي واحدهاي سازماني با خطا مواجه شد.\r\rپيغام خطا: ")) &&
                q.contains(outtu("كد واحد مبداء: 1 (شماره: 1)\rنام واحد مبداء: اداره مركزي")) &&
                q.contains(outtu("كد سرگروه مقصد: 1/05\rنام سرگروه مقصد: اداري\rبا زيرگروه 1 رقمي")))
        << q.toStdString();
  }
  EXPECT_EQ(stored(), (QStringList{"1 1", "1/01 2", "1/05 2", "1/051 3", "1/052 3", "1/053 3", "2 1", "201 2"}));
  const QString shown = treeCodes(screen->TreeFrame);
  EXPECT_EQ(shown.toStdString(), "1 1/01 1/05 1/051 1/052 1/053 2 201");
  // The list of 1/05 was read again.
  EXPECT_EQ(screen->DynCDS->RecordCount(), 3);
}

// A copy with its children under another group, a delete of a subtree, and
// the children of a group renumbered from 5; each as the database holds it.
TEST_P(WOrgUnitTreeScreen, CopyDeleteAndRenumberReachTheSubtrees) {
  open();
  screen->ShowGroup(node("1/05"));
  select({"2"});
  {
    ModalSteps steps;
    steps.Then([](TCustomForm* f) {
      auto* d = dynamic_cast<TWOrgUnitDropDlg*>(f);
      ASSERT_NE(d, nullptr);
      d->rg_OpKind->SetItemIndex(1);
      d->rg_OpKindClick(d->rg_OpKind);
      EXPECT_TRUE(d->cb_CopyChildren->Enabled());
      d->cb_CopyChildren->SetChecked(true);
      d->SetModalResult(mrOk);
    });
    screen->mi_DropClick(nullptr);
  }
  EXPECT_EQ(stored(), (QStringList{"1 1", "1/01 2", "1/05 2", "1/051 3", "1/052 3", "1/05201 4", "1/05202 4", "2 1",
                                   "201 2", "202 2", "3 1"}));
  // The choice is kept for the next drop.
  screen->ShowGroup(node("2"));
  select({"3"});
  {
    ModalSteps steps;
    steps.Then([](TCustomForm* f) {
      auto* d = dynamic_cast<TWOrgUnitDropDlg*>(f);
      ASSERT_NE(d, nullptr);
      EXPECT_EQ(d->rg_OpKind->ItemIndex(), 1);
      EXPECT_TRUE(d->cb_CopyChildren->Checked());
      d->SetModalResult(mrCancel);
    });
    screen->mi_DropClick(nullptr);
  }

  select({"1/05"});
  {
    ModalSteps steps;
    steps.Answer(mrYes);
    screen->mi_DeleteClick(nullptr);
    EXPECT_EQ(steps.Messages,
              QStringList{outtu("تاييد حذف 1 واحد سازماني انتخاب شده.\r\rتوجه: واحدهاي زيرگروه نيز حذف خواهند شد.")});
  }
  EXPECT_EQ(stored(), (QStringList{"1 1", "1/01 2", "2 1", "201 2", "202 2", "3 1"}));
  EXPECT_EQ(treeCodes(screen->TreeFrame).toStdString(), "1 1/01 2 201 202 3");

  select({"2"});
  screen->menu_TreeViewPopup(nullptr);
  ASSERT_TRUE(screen->mi_RenumChildren->Enabled());
  int proposed = 0;
  QString counted;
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
  EXPECT_TRUE(counted.contains(QLatin1Char('2'))) << counted.toStdString();
  EXPECT_EQ(stored(), (QStringList{"1 1", "1/01 2", "2 1", "205 2", "206 2", "3 1"}));
  EXPECT_EQ(screen->Group.Code, QStringLiteral("2"));
  EXPECT_EQ(screen->DynCDS->RecordCount(), 2);
}

// An empty search text renames only the units without a name; the fourth
// of ten rows forward renames the rows 4 to 10; the tree follows.
TEST_P(WOrgUnitTreeScreen, ReplacingNamesVisitsTheScopesRows) {
  const int group = unit(QVariant(), "4", 4, 1, 2, false, "شعب");
  for (int i = 1; i <= 10; ++i)
    unit(group, QStringLiteral("4%1").arg(i, 2, 10, QLatin1Char('0')).toLatin1().constData(), i, 2, 0, false,
         i == 2 ? "" : "شعبه");
  open();
  node("4")->Expand(false);
  screen->ShowGroup(node("4"));
  auto replace = [&](const QString& search, const QString& by, int scope) {
    ModalSteps steps;
    steps.Then([=](TCustomForm* f) {
      auto* d = dynamic_cast<TReplaceDlg*>(f);
      ASSERT_NE(d, nullptr);
      d->edt_Srch->SetText(search);
      d->edt_Replace->SetText(by);
      d->rg_SearchScope->SetItemIndex(scope);
      d->rg_SearchKind->SetItemIndex(0);
      d->rg_All->SetItemIndex(0);
      d->cb_Confirm->SetChecked(false);
      d->SetModalResult(mrOk);
    });
    screen->mi_Replace->Click();
  };
  auto names = [&] {
    QStringList out;
    auto cur = conn->query(QStringLiteral("select ou_Name from _WOrgUnits where ou_ParentKey = ? order by ou_Num"),
                           {DbValue(group)});
    while (cur->next())
      out << cur->value(0).toString();
    return out;
  };
  replace(QString(), outtu("بي نام"), rsAllRows);
  QStringList expected(10, outtu("شعبه"));
  expected[1] = outtu("بي نام");
  EXPECT_EQ(names(), expected);
  screen->DynCDS->First();
  for (int i = 1; i < 4; ++i)
    screen->DynCDS->Next();
  replace(outtu("شعبه"), outtu("دفتر"), rsForward);
  for (int i = 3; i < 10; ++i)
    expected[i] = outtu("دفتر");
  EXPECT_EQ(names(), expected);
  EXPECT_EQ(listNames(), expected);
  EXPECT_TRUE(node("410")->Text().contains(outtu("دفتر"))) << node("410")->Text().toStdString();
}

// The next level from an operational unit says it has none; the pop-up
// follows the selection; a drop on the list of the node's own parent is
// not offered; a picture of the screen.
TEST_P(WOrgUnitTreeScreen, TheLevelsAndThePopUpFollowTheSelection) {
  open();
  screen->DynCDS->Locate(QStringLiteral("ou_Code"), QStringLiteral("3"));
  {
    ModalSteps steps;
    steps.Answer(mrOk);
    screen->OpenChildren();
    EXPECT_EQ(steps.Messages, QStringList{outtu(SWOUNoChildren)});
  }
  screen->DynCDS->Locate(QStringLiteral("ou_Code"), QStringLiteral("2"));
  screen->OpenChildren();
  EXPECT_EQ(screen->Group.Code, QStringLiteral("2"));
  EXPECT_EQ(screen->DynCDS->RecordCount(), 2);
  struct Case {
    const char* code;
    bool renum;
  } cases[] = {{"1", true}, {"1/01", false}, {"3", false}};
  for (const Case& c : cases) {
    select({c.code});
    screen->menu_TreeViewPopup(nullptr);
    EXPECT_EQ(screen->mi_RenumChildren->Enabled(), c.renum) << c.code;
    EXPECT_TRUE(screen->mi_Delete->Enabled()) << c.code;
  }
  select({"201"});
  EXPECT_FALSE(screen->CanDropOnList()) << "201 is in 2's list already";
  select({"1/01"});
  EXPECT_TRUE(screen->CanDropOnList());
  if (!isHttp() && std::get<0>(GetParam()) == DbBackend::SQLite) {
    screen->SetBounds(0, 0, 820, 480);
    SaveScreenshot(screen, qEnvironmentVariable("VIVUR_SCREENSHOT_DIR", testkit::tempDir()) +
                               QStringLiteral("/WOrgUnitTreeCDSFrame.png"));
  }
}

VIVUR_ACC_ROADS(WOrgUnitTreeScreen);

}  // namespace
