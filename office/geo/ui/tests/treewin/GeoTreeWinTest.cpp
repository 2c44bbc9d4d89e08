// The location tree window driven as the user drives it, on both backends,
// in process and over HTTP: dragging three locations where the server
// refuses the second, a drop on the root's list, deleting many, the
// category of a location's children, renumbering children, replacing in
// names backwards from the cursor, and the server's refusal of each bulk
// request sent without the client's checks. The table is read back after
// each.
#include "../GeoFixture.h"

#include "controls/ZfdDBGrid.h"
#include "core/ui/DynamicCDS.h"
#include "office/geo/ui/GeoLocTreeWnd.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/Spin.h"
#include "platform/ui/StdCtrls.h"
#include "server/DefinitionProviders.h"
#include "ui/framework/RenumTreeDlg.h"
#include "ui/framework/ReplaceDlg.h"

#include <functional>

namespace {

// Fixture for the tree window. A test fills the table with tree() or row(), calls open(), moves
// about with node(), select() and showGroup(), and reads the result with column() or codesFrom().
// The helpers that touch the window need open() first, since screen is null until then.
class GeoTreeWin : public GeoTest {
 protected:
  void TearDown() override {
    // The window goes before the base fixture is torn down. A test that was skipped or stopped
    // before open() arrives here with null.
    if (screen)
      screen->Free();
    screen = nullptr;
    GeoTest::TearDown();
  }
  void open(const QString& code = QString()) {
    screen = ShowGeoLocTree(nullptr, code);
    ASSERT_TRUE(screen->DynCDS->Active());
  }
  // Finds the node by moving the tree's selection to it, so a call also changes what the window
  // will act on next.
  TItemNode* node(const QString& code) {
    screen->TreeFrame->JumpToCode(code, false);
    TItemNode* n = screen->TreeFrame->SelectedNode();
    EXPECT_EQ(n->Code, code);
    return n;
  }
  // The nodes of the codes selected in this order, the first current.
  std::vector<TItemNode*> select(const QStringList& codes) {
    // All nodes are gathered before any is marked, because each node() call jumps the tree to
    // another code. The multiple selection is built only once the jumping is over.
    std::vector<TItemNode*> nodes;
    for (const QString& c : codes)
      nodes.push_back(node(c));
    screen->TreeFrame->trv_Main->SetSelected(nodes.front());
    for (size_t i = 1; i < nodes.size(); ++i)
      nodes[i]->setSelected(true);
    return nodes;
  }
  // An empty code stands for the root, whose list holds the first level.
  void showGroup(const QString& code) {
    screen->ShowGroup(code.isEmpty() ? screen->TreeFrame->RootNode() : node(code));
  }
  // Gives the first column of each row as text. It asks conn directly and not the window's
  // dataset, so the expectations see what was stored and not what the screen shows.
  QStringList column(const QString& sql, const QVector<DbValue>& params = {}) {
    QStringList out;
    auto cur = conn->query(sql, params);
    while (cur->next())
      out << cur->value(0).toString();
    return out;
  }
  // The % also matches nothing, so the prefix's own row is included: on tree(), "01" gives 01,
  // 01/001, 01/001/001, 01/002 and 01/003.
  QStringList codesFrom(const char* prefix) {
    return column(QStringLiteral("select gl_Code from _GeoLocs where gl_Code like ? order by gl_Code"),
                  {DbValue(QString::fromLatin1(prefix) + QLatin1Char('%'))});
  }
  static ModalSteps::Step dropDialog(bool copy, bool children = false) {
    // Captures by value, since the step runs later, when the dialog is shown and dropDialog has
    // already returned.
    return [=](TCustomForm* f) {
      auto* d = dynamic_cast<TGeoLocDropDlg*>(f);
      ASSERT_NE(d, nullptr);
      d->rg_OpKind->SetItemIndex(copy ? 1 : 0);
      // The click handler is called by hand after the index is set. The check box's state is
      // tested right after it: copying children can be chosen for a copy (index 1) but not for a
      // move (index 0).
      d->rg_OpKindClick(d->rg_OpKind);
      EXPECT_EQ(d->cb_CopyChildren->Enabled(), copy);
      d->cb_CopyChildren->SetChecked(children);
      d->SetModalResult(mrOk);
    };
  }
  void withoutFacilities(std::initializer_list<int> facilities) {
    // Starts from the full set on each call, so refusals do not add up: a second call with another
    // facility gives the first one back. The update has no where clause and so reaches every user.
    TExtSet set(FacilitySetCount);
    set.Fill();
    for (int f : facilities)
      set.Exclude(f);
    conn->execute(QStringLiteral("update _Users set u_GrantSet = ?"), {DbValue(set.ToHex())});
    conn->execute(QStringLiteral("update _UsersVersion set uv_Value = uv_Value + 1"));
  }
  // 01 (a province) with 01/001 (holding 01/001/001), 01/002 and 01/003;
  // 02 with 02/002, which takes the second's number.
  void tree() {
    // After the parent key come the number, the code, the level and the digits of a child's
    // number; the last value is the category. With 3 digits and true, child 1 of 01 is 01/001. The
    // 07 further down has 2 digits and false, and its child 10 is 0710.
    const int p1 = row(QVariant(), 1, "01", 1, 3, true, "تهران", 1);
    const int c1 = row(p1, 1, "01/001", 2, 3, true, "شميرانات", 2);
    row(c1, 1, "01/001/001", 3, 0, false, "تجريش", 3);
    row(p1, 2, "01/002", 2, 0, false, "ورامين", 2);
    row(p1, 3, "01/003", 2, 0, false, "ري", 2);
    const int p2 = row(QVariant(), 2, "02", 1, 3, true, "فارس", 1);
    row(p2, 2, "02/002", 2, 0, false, "شيراز", 2);
  }

  // Set by open() and freed in TearDown().
  TGeoLocTreeCDSFrame* screen = nullptr;
};

}  // namespace

// Three locations dragged onto 02's list where 02/002 holds the second's
// number: the question names the error, source and target; Yes moves the
// third; the moved ones leave the tree, their subtrees take new codes.
TEST_P(GeoTreeWin, MovingThreeGoesOnPastARefusedOne) {
  tree();
  open();
  showGroup(QStringLiteral("02"));
  // The order matters: number 1 is free under 02, number 2 is taken, number 3 is free. The refusal
  // therefore falls in the middle, with work done before it and work left after it.
  select({QStringLiteral("01/001"), QStringLiteral("01/002"), QStringLiteral("01/003")});
  ASSERT_TRUE(screen->CanDropOnList());
  {
    ModalSteps steps;
    // The drop dialog is answered once for all three locations. The only other step is the
    // question about 01/002, so a second refusal would show up in Messages.
    steps.Then(dropDialog(false)).Answer(mrYes);
    screen->mi_DropClick(nullptr);
    ASSERT_EQ(steps.Messages.size(), 1);
    const QString& q = steps.Messages[0];
    EXPECT_TRUE(q.startsWith(t("جابجايي محل جغرافيايي با خطا مواجه شد.\r\rپيغام خطا: ")) &&
                q.contains(t("شماره محل جغرافيايي در بين موارد همگروه تكراري است.")) &&
                q.contains(t("كد محل مبداء: 01/002 (شماره: 2)\rنام محل مبداء: ورامين")) &&
                q.contains(t("كد سرگروه مقصد: 02\rنام سرگروه مقصد: فارس\rبا زيرگروه 3 رقمي")))
        << q.toStdString();
  }
  // 02/001 and 02/001/001 came from 01/001 and its child, 02/003 from 01/003. 02/002 is the row
  // that was there from the start.
  EXPECT_EQ(codesFrom("02"), (QStringList{QStringLiteral("02"), QStringLiteral("02/001"), QStringLiteral("02/001/001"),
                                          QStringLiteral("02/002"), QStringLiteral("02/003")}));
  EXPECT_EQ(codesFrom("01"), (QStringList{QStringLiteral("01"), QStringLiteral("01/002")}));
  TItemNode* one = node(QStringLiteral("01"));
  ASSERT_EQ(one->Count(), 1) << "only the refused one stays in the tree";
  // The refused node must not keep the look of a cut one, since it was not moved.
  EXPECT_FALSE(static_cast<TItemNode*>(one->Item(0))->Cut());
  EXPECT_EQ(screen->DynCDS->RecordCount(), 3) << "the list is read again";

  // Its own group's list takes no drop.
  showGroup(QStringLiteral("01"));
  select({QStringLiteral("01/002")});
  EXPECT_FALSE(screen->CanDropOnList());

  // Onto the root's list: the first level, the subtree recoded.
  showGroup(QString());
  // 02/003 carries number 3, and the first level holds only 01 and 02. It becomes 03, which makes
  // three rows without a parent.
  select({QStringLiteral("02/003")});
  ASSERT_TRUE(screen->CanDropOnList());
  {
    ModalSteps steps;
    steps.Then(dropDialog(false));
    screen->mi_DropClick(nullptr);
  }
  EXPECT_EQ(conn->scalar(QStringLiteral("select gl_Level from _GeoLocs where gl_Code = '03'")).toInt(), 1);
  EXPECT_EQ(conn->scalar(QStringLiteral("select count(*) from _GeoLocs where gl_ParentKey is null")).toInt(), 3);
}

// A copy with its children under 02; No to a failure stops the loop.
TEST_P(GeoTreeWin, CopyWithChildrenAndNoStops) {
  tree();
  open();
  showGroup(QStringLiteral("02"));
  select({QStringLiteral("01/001")});
  {
    ModalSteps steps;
    // Both flags are set, so 01/001 goes over together with 01/001/001. The codes under 02 are new
    // rows, and the two source rows are still counted below.
    steps.Then(dropDialog(true, true));
    screen->mi_DropClick(nullptr);
  }
  EXPECT_EQ(codesFrom("02"), (QStringList{QStringLiteral("02"), QStringLiteral("02/001"), QStringLiteral("02/001/001"),
                                          QStringLiteral("02/002")}));
  EXPECT_EQ(codesFrom("01/001").size(), 2) << "the source stays";

  // The list still shows 02, so 01/002 meets the taken number 2 again. It comes first in the
  // selection, which leaves 01/003 waiting when No is answered.
  select({QStringLiteral("01/002"), QStringLiteral("01/003")});
  {
    ModalSteps steps;
    steps.Then(dropDialog(false)).Answer(mrNo);
    // No leaves mi_DropClick as an EAbort. The single entry in Messages shows that no further box
    // follows the question.
    EXPECT_THROW(screen->mi_DropClick(nullptr), EAbort) << "a silent stop";
    ASSERT_EQ(steps.Messages.size(), 1);
  }
  EXPECT_EQ(codesFrom("01/003"), QStringList{QStringLiteral("01/003")}) << "not reached after No";
}

// Two nodes are selected, but three rows go, because 01/001 holds 01/001/001. The question counts
// the selected nodes and so says 2.
TEST_P(GeoTreeWin, DeletingManyTakesTheirSubtrees) {
  tree();
  open();
  select({QStringLiteral("01/001"), QStringLiteral("01/003")});
  ModalSteps steps;
  steps.Answer(mrYes);
  screen->mi_DeleteClick(nullptr);
  ASSERT_EQ(steps.Messages.size(), 1);
  EXPECT_EQ(steps.Messages[0], Format(t(SGeoLocsDeleteConfirm), {2}));
  EXPECT_EQ(codesFrom("01"), (QStringList{QStringLiteral("01"), QStringLiteral("01/002")}));
  EXPECT_EQ(node(QStringLiteral("01"))->Count(), 1);
  EXPECT_EQ(screen->Group.Code, QStringLiteral("01")) << "the list shows the nodes' group";
}

// The category of the province's children: only the direct children change.
TEST_P(GeoTreeWin, ChildrensCategoryLeavesTheGrandchildren) {
  tree();
  open();
  select({QStringLiteral("01")});
  ModalSteps steps;
  // The steps are met in this order: first the category dialog, then a question that names the
  // chosen category and the parent.
  steps
      .Then([](TCustomForm* f) {
        auto* d = dynamic_cast<TSelectGLStateCatDlg*>(f);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->rg_Cat->ItemIndex(), 0);
        ASSERT_EQ(d->rg_Cat->Items()->Count(), 4);
        EXPECT_EQ(d->rg_Cat->Items()->Strings(3), t("شهر"));
        // The index in the group is the number stored in gl_StateCat, so choosing the fourth item
        // writes 3.
        d->rg_Cat->SetItemIndex(3);
        d->SetModalResult(mrOk);
      })
      .Answer(mrYes);
  screen->mi_SetStateCatClick(nullptr);
  ASSERT_EQ(steps.Messages.size(), 1);
  EXPECT_TRUE(steps.Messages[0].contains(t("تقسيمات كشوري: شهر\rكد محل جغرافيايي: 01\rنام محل جغرافيايي: تهران")))
      << steps.Messages[0].toStdString();
  // Level 2 under 01 holds the three children, which tree() created with category 2.
  EXPECT_EQ(column(QStringLiteral("select gl_StateCat from _GeoLocs where gl_Level = 2 and gl_Code like '01%' "
                                  "order by gl_Code")),
            (QStringList{QStringLiteral("3"), QStringLiteral("3"), QStringLiteral("3")}));
  EXPECT_EQ(conn->scalar(QStringLiteral("select gl_StateCat from _GeoLocs where gl_Code = '01/001/001'")).toInt(), 3);
  EXPECT_EQ(conn->scalar(QStringLiteral("select gl_StateCat from _GeoLocs where gl_Code = '01'")).toInt(), 1);
}

// Five 2-digit children renumbered from 1; a start above 95 is refused by
// the dialog, which stays open.
TEST_P(GeoTreeWin, RenumberingFiveTwoDigitChildren) {
  const int top = row(QVariant(), 7, "07", 1, 2, false, "کرمان", 1);
  // The array behind constData() is a temporary that lives until the end of this statement, so the
  // pointer is good only during the call.
  for (int n : {10, 20, 30, 40, 50})
    row(top, n, QStringLiteral("07%1").arg(n).toLatin1().constData(), 2, 0, false, "x");
  open();
  select({QStringLiteral("07")});
  ModalSteps steps;
  steps
      .Then([](TCustomForm* f) {
        auto* d = dynamic_cast<TRenumTreeDlg*>(f);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->edt_StartNum->Value(), 10) << "the first child's number";
        // Five children starting at 95 end at 95 + 5 - 1 = 99, the last number with two digits. A
        // start of 96 would need 100.
        EXPECT_EQ(d->MaxStartNum(), 95);
        d->edt_StartNum->SetValue(96);
        d->SetModalResult(mrOk);
      })
      .Answer(mrOk)
      .Then([](TCustomForm* f) {
        auto* d = dynamic_cast<TRenumTreeDlg*>(f);
        ASSERT_NE(d, nullptr);
        d->edt_StartNum->SetValue(1);
        d->SetModalResult(mrOk);
      })
      .Answer(mrYes);
  screen->mi_RenumChildrenClick(nullptr);
  // The refusal is the first message; the confirmation answered with Yes comes after it, so more
  // than one is allowed here.
  ASSERT_GE(steps.Messages.size(), 1);
  EXPECT_EQ(steps.Messages[0], Format(t(SRenumStartTooLarge), {95}));
  EXPECT_EQ(
      column(QStringLiteral("select gl_Code from _GeoLocs where gl_ParentKey = ? order by gl_Code"), {DbValue(top)}),
      (QStringList{QStringLiteral("0701"), QStringLiteral("0702"), QStringLiteral("0703"), QStringLiteral("0704"),
                   QStringLiteral("0705")}));
}

// Scope 2 walks from the current row back to the first; the tree's
// captions follow; a text found nowhere is told.
TEST_P(GeoTreeWin, ReplacingBackwardsFromTheCursor) {
  const int top = row(QVariant(), 1, "01", 1, 3, true, "آباد");
  for (int n = 1; n <= 4; ++n)
    row(top, n, QStringLiteral("01/00%1").arg(n).toLatin1().constData(), 2, 0, false, "ده آباد");
  open();
  node(QStringLiteral("01"))->Expand(false);
  showGroup(QStringLiteral("01"));
  // First and two calls of Next put the cursor on 01/003. Going backwards covers rows 3, 2 and 1,
  // and the fourth keeps its name. The parent's name also holds the searched text, but it is not a
  // row of this list.
  screen->DynCDS->First();
  screen->DynCDS->Next();
  screen->DynCDS->Next();  // the third row
  {
    ModalSteps steps;
    steps.Then([](TCustomForm* f) {
      auto* d = dynamic_cast<TReplaceDlg*>(f);
      ASSERT_NE(d, nullptr);
      d->edt_Srch->SetText(t("آباد"));
      d->edt_Replace->SetText(t("شهر"));
      d->rg_SearchScope->SetItemIndex(rsBackward);
      d->rg_SearchKind->SetItemIndex(0);
      d->rg_All->SetItemIndex(0);
      // Without confirmation no question is asked for each hit, so the dialog is the only step
      // queued.
      d->cb_Confirm->SetChecked(false);
      d->SetModalResult(mrOk);
    });
    screen->mi_Replace->Click();
  }
  EXPECT_EQ(
      column(QStringLiteral("select gl_Name from _GeoLocs where gl_ParentKey = ? order by gl_Num"), {DbValue(top)}),
      (QStringList{t("ده شهر"), t("ده شهر"), t("ده شهر"), t("ده آباد")}));
  EXPECT_TRUE(node(QStringLiteral("01/001"))->Text().startsWith(t("ده شهر")));

  // The first set of steps has ended with its block before this one is made.
  ModalSteps none;
  none.Then([](TCustomForm* f) {
        auto* d = dynamic_cast<TReplaceDlg*>(f);
        ASSERT_NE(d, nullptr);
        d->edt_Srch->SetText(QStringLiteral("zz"));
        d->edt_Replace->SetText(QStringLiteral("yy"));
        // All rows are searched, so the cursor's place cannot be the reason that nothing is found.
        d->rg_SearchScope->SetItemIndex(rsAllRows);
        d->SetModalResult(mrOk);
      })
      .Answer(mrOk);
  screen->mi_Replace->Click();
  EXPECT_EQ(none.Messages, QStringList{Format(t(SReplaceNotFound), {QStringLiteral("zz")})});
}

// Walking: + on an operational row tells it has no sub-group; the window
// opened at a code lists that code's group on it.
TEST_P(GeoTreeWin, WalkingAndOpeningAtACode) {
  tree();
  open(QStringLiteral("01/002"));
  EXPECT_EQ(screen->Group.Code, QStringLiteral("01"));
  EXPECT_EQ(screen->DynCDS->GetFieldStr(QStringLiteral("gl_Code")), QStringLiteral("01/002"));
  ModalSteps steps;
  steps.Answer(mrOk);
  // The cursor is on 01/002, which has no children: the message appears and the group stays 01.
  screen->OpenChildren();
  EXPECT_EQ(steps.Messages, QStringList{t(SGeoLocNoChildren)});
  // 01/001 does have a child, so the same call now enters its group.
  ASSERT_TRUE(screen->LocateKey(key("01/001")));
  screen->OpenChildren();
  EXPECT_EQ(screen->Group.Code, QStringLiteral("01/001"));
  // Going up puts the cursor on the group just left, not on the first row as such.
  screen->OpenParentGroup();
  EXPECT_EQ(screen->Group.Code, QStringLiteral("01"));
  EXPECT_EQ(screen->DynCDS->GetFieldStr(QStringLiteral("gl_Code")), QStringLiteral("01/001"));
}

// Requests 33 to 37 sent over HTTP without the client's checks: each is
// refused by vivur-server without its facility and the table stays as it
// was.
TEST_P(GeoTreeWin, TheServerRefusesEachBulkRequestWithoutItsFacility) {
  if (!isHttp())
    GTEST_SKIP() << "the remote server's checks";
  tree();
  TGeoLocsDD_DM& dd = RequireGeoLocsDD();
  const int p2 = key("02"), c2 = key("01/002"), c3 = key("01/003"), p1 = key("01");
  // Each request would alter the table if it were let through: number 3 is free under 02, 01/002
  // exists, the children of 01 have category 2 and not 3, and renumbering from 5 would give
  // 01/005. An unchanged table therefore proves the refusal.
  const struct {
    int facility;
    std::function<void()> send;
  } cases[] = {
      {22, [&] { dd.MoveGeoLoc(c3, p2); }},
      {23, [&] { dd.CopyGeoLoc(c3, p2, true); }},
      {24, [&] { dd.DeleteGeoLocTree(c2); }},
      {27, [&] { dd.SetChildrenStateCat(p1, 3); }},
      {37, [&] { app->RenumberChildren(37, p1, 5); }},
  };
  // Ordered by key, so a changed code cannot also shift the rows. In SQL a null part makes the
  // whole concatenation null; tree() gives each row a category, so no row is lost that way.
  const QString before =
      column(QStringLiteral("select gl_Code || ':' || gl_Name || ':' || gl_StateCat from _GeoLocs order by gl_Key"))
          .join(QLatin1Char(','));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.facility);
    // Only this case's facility is missing, so the refusal cannot come from another one.
    withoutFacilities({c.facility});
    // Caught by hand because the text of the refusal is checked too, not just that something was
    // thrown.
    try {
      c.send();
      ADD_FAILURE() << "sent without " << c.facility;
    } catch (const Exception& e) {
      EXPECT_TRUE(e.message().contains(t(SAccessLevelError))) << e.message().toStdString();
    }
    EXPECT_EQ(column(QStringLiteral("select gl_Code || ':' || gl_Name || ':' || gl_StateCat from _GeoLocs order "
                                    "by gl_Key"))
                  .join(QLatin1Char(',')),
              before);
  }
}

VIVUR_CLTAPP_ROADS(GeoTreeWin);
