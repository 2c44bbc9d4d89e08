// The group dialog and the list it shows: locations added through the
// screens get their numbers and codes from the server (with and without
// "/"), a new row starts with its level's shape, its group's name and the
// category below its group's, and the tree follows each save.
#include "GeoFixture.h"

#include "core/ui/DynamicCDS.h"
#include "office/geo/ui/GeoLocTreeCDSFrame.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "ui/framework/ChildFrame.h"

namespace {

// Drives the dialog in two ways: as the user does, through ShowGeoLocGroupDlg on the tree's
// selected node with modal steps queued beforehand, or by creating its list frame directly, where
// SetGroup comes before OpenData. Rows written straight to the table must be there before
// loadTree, or the tree does not hold them. Outcomes are read from the database for what the
// server stored and from the tree's nodes for what the screen followed.
class GroupDlg : public GeoTest {
 protected:
  // Adds a location under the selected node through the group dialog:
  // the row dialog gets the proposed number, which the test replaces.
  QVariant addThroughDialog(int num, const char* name, bool dcc) {
    QVariant proposed;
    ModalSteps steps;
    steps
        .Then([&](TCustomForm* f) {
          // With the add flag the row dialog is the first window to answer; the second step closes
          // the one still open after it.
          auto* host = dynamic_cast<TFloatChildForm*>(f);
          ASSERT_TRUE(host);
          auto* dlg = dynamic_cast<TGeoLocTreeDlgFrame*>(host->Frame);
          ASSERT_TRUE(dlg);
          TOrvaCDS* ds = dlg->GetMstCDS();
          ASSERT_EQ(ds->State(), TDataSetState::dsInsert);
          // Read before the test's own number overwrites it, and kept as a variant so that no
          // proposal stays distinct from 0.
          proposed = ds->FieldByName(QStringLiteral("gl_Num"))->AsVariant();
          ds->FieldByName(QStringLiteral("gl_Num"))->SetAsInteger(num);
          ds->FieldByName(QStringLiteral("gl_Name"))->SetAsString(t(name));
          ds->FieldByName(QStringLiteral("gl_DCC"))->SetAsBoolean(dcc);
          f->SetModalResult(mrOk);
        })
        .Then([](TCustomForm* f) { f->SetModalResult(mrOk); });
    ShowGeoLocGroupDlg(tree, true);
    return proposed;
  }
  QStringList childCodes(TItemNode* node) {
    QStringList codes;
    for (int i = 0; i < node->Count(); ++i)
      codes << static_cast<TItemNode*>(node->Item(i))->Code;
    return codes;
  }
};

}  // namespace

TEST_P(GroupDlg, AddsLocationsWhoseCodesTheServerForms) {
  loadTree();
  // The flag that matters is the top location's: 5 with it gives "05", "/" and "007", while 6
  // without it gives "06" and "007" joined. Both children are added with the flag set, so their
  // own value plays no part in their codes.
  const struct {
    int top;
    bool dcc;
    const char* topCode;
    const char* childCode;
  } cases[] = {{5, true, "05", "05/007"}, {6, false, "06", "06007"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.childCode);
    // An empty code selects the root, so the dialog adds a first-level location.
    select(QString());
    addThroughDialog(c.top, "استان", c.dcc);
    const int top = key(c.topCode);
    ASSERT_GT(top, 0);
    EXPECT_EQ(conn->scalar(QStringLiteral("select gl_Level from _GeoLocs where gl_Key = ?"), {DbValue(top)}).toInt(),
              1);
    EXPECT_TRUE(childCodes(tree->RootNode()).contains(QString::fromLatin1(c.topCode))) << "the tree shows the new row";

    TItemNode* node = select(QString::fromLatin1(c.topCode));
    ASSERT_TRUE(node);
    ASSERT_EQ(node->Code, QString::fromLatin1(c.topCode));
    EXPECT_EQ(addThroughDialog(7, "شهرستان", true).toInt(), 1) << "the first number of an empty group";
    // Found by number and parent, since the code is what is being checked; the second round has a
    // number 7 under both tops.
    auto cur = conn->query(QStringLiteral("select gl_Code, gl_Level, gl_ParentKey from _GeoLocs where gl_Num = 7"
                                          " and gl_ParentKey = ?"),
                           {DbValue(top)});
    ASSERT_TRUE(cur->next());
    EXPECT_EQ(cur->value(0).toString(), QString::fromLatin1(c.childCode));
    EXPECT_EQ(cur->value(1).toInt(), 2);
    // The node was fetched before the add, so the new child must appear under that same node.
    EXPECT_EQ(childCodes(node), QStringList{QString::fromLatin1(c.childCode)});
  }
}

TEST_P(GroupDlg, ANewRowStartsFromItsGroup) {
  row(QVariant(), 1, "01", 1, 3, true, "تهران", 1);
  row(key("01"), 1, "01/001", 2, 3, true, "شميرانات", 2);
  row(key("01/001"), 1, "01/001/001", 3, 2, false, "تجريش", 3);
  row(QVariant(), 2, "02", 1, 3, true, "پر");
  row(key("02"), 999, "02/999", 2, 0, false, "آخر");
  loadTree();
  // The proposed number is the group's highest plus one: the root holds 1 and 2, so 3. Under 02
  // the next would be 1000, which does not fit three digits, so the field stays null. The category
  // goes one step below the group's, 1 to 2 and 2 to 3, but 3 and 0 both give 0.
  const struct {
    const char* group;
    QVariant num;
    int cdc;
    bool dcc;
    const char* name;
    int cat;
  } cases[] = {
      {"", 3, 3, true, "", 0},                     // level 1 under the root
      {"01", 2, 3, true, "تهران - ", 2},           // a province's children are counties
      {"01/001", 2, 0, false, "شميرانات - ", 3},   // level 3: operational; a county's are cities
      {"01/001/001", 1, 0, false, "تجريش - ", 0},  // below a city: undetermined
      {"02", QVariant(), 3, true, "پر - ", 0},     // 999 already: no number
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.group);
    TItemNode* node = select(QString::fromLatin1(c.group));
    ASSERT_TRUE(node);
    auto* list = Create<TGeoLocTreeDlgMstCDSFrame>(tree, node);
    list->SetGroup(node);
    list->OpenData();
    QVariant group;
    // Virtual value 3 is the level of the rows the list holds, one below its group: 2 for group
    // 01.
    list->GetVirtualValue(3, group);
    EXPECT_EQ(group.toInt(), node->Level + 1);
    TDynamicCDS& ds = *list->DynCDS;
    ds.Append();
    EXPECT_EQ(ds.FieldByName(QStringLiteral("gl_Num"))->AsVariant(), c.num);
    EXPECT_EQ(ds.FieldByName(QStringLiteral("gl_CDC"))->AsInteger(), c.cdc);
    EXPECT_EQ(ds.FieldByName(QStringLiteral("gl_DCC"))->AsBoolean(), c.dcc);
    EXPECT_EQ(ds.FieldByName(QStringLiteral("gl_Name"))->AsString(), t(c.name));
    EXPECT_EQ(ds.FieldByName(QStringLiteral("gl_StateCat"))->AsInteger(), c.cat);
    EXPECT_FALSE(ds.Modified()) << "an untouched new row asks nothing";
    ds.Cancel();
    list->Free();
  }
}

TEST_P(GroupDlg, DeletingAsksAndMissingRightsRefuse) {
  row(QVariant(), 1, "01", 1, 3, true, "تهران", 1);
  row(QVariant(), 2, "02", 1, 3, true, "فارس", 1);
  loadTree();
  TItemNode* root = select(QString());
  auto* list = Create<TGeoLocTreeDlgMstCDSFrame>(tree, root);
  // Frees the list on every way out, including a failed ASSERT, and before TearDown frees the tree
  // it was created with.
  struct Free {
    TGeoLocTreeDlgMstCDSFrame* f;
    ~Free() { f->Free(); }
  } free{list};
  list->SetGroup(root);
  list->OpenData();
  // Delete acts on the current row, so the list has to stand on 02 first.
  ASSERT_TRUE(list->LocateKey(key("02")));
  {
    ModalSteps no;
    no.Answer(mrNo);
    // Answering no raises EAbort rather than returning quietly, and the row stays.
    EXPECT_THROW(list->DynCDS->Delete(), EAbort);
    EXPECT_EQ(no.Messages, QStringList{t(SGeoLocDeleteConfirm)});
  }
  EXPECT_GT(key("02"), 0);
  {
    ModalSteps yes;
    yes.Answer(mrYes);
    // The refused delete left the list on 02, so it is not located again.
    list->DynCDS->Delete();
  }
  EXPECT_EQ(key("02"), 0);
  EXPECT_EQ(tree->RootNode()->Count(), 1) << "the tree drops the deleted node";

  // Without the facility of a change nothing starts (the refusal is shown).
  for (int facility : {26, 27}) {
    SCOPED_TRACE(facility);
    // Assigned, not added, so each round withholds one facility: 26 for Append, 27 for Edit. Only
    // the client's HasRight sees this; the server's user still holds them all.
    geo->Denied = {facility};
    ModalSteps refusal;
    refusal.Answer(mrOk);
    EXPECT_THROW(facility == 26 ? list->DynCDS->Append() : list->DynCDS->Edit(), EAbort);
    EXPECT_EQ(refusal.Messages.size(), 1);
    // The refusal must come before the dataset changes state; this also leaves the next round
    // starting from browse.
    EXPECT_EQ(list->DynCDS->State(), TDataSetState::dsBrowse);
  }
}

// Without the add-child flag the dialog opens the node's group on the
// node; with it, an operational node opens nothing.
TEST_P(GroupDlg, EditingOpensTheNodesGroupAndALeafTakesNoChild) {
  row(QVariant(), 1, "01", 1, 3, true, "تهران", 1);
  row(key("01"), 1, "01/001", 2, 3, true, "شميرانات", 2);
  row(key("01"), 2, "01/002", 2, 0, false, "ورامين", 2);
  loadTree();
  ASSERT_TRUE(select(QStringLiteral("01/002")));
  {
    // No answer is queued, as 01/002 is operational and the call must return without a window.
    ModalSteps none;
    ShowGeoLocGroupDlg(tree, true);
  }
  // Zero is no seeded row's key, so the comparisons below fail if the step never reaches the list.
  int shownKey = 0, groupKey = 0;
  {
    ModalSteps steps;
    steps.Then([&](TCustomForm* f) {
      auto* host = dynamic_cast<TFloatChildForm*>(f);
      ASSERT_TRUE(host);
      auto* list = dynamic_cast<TGeoLocTreeDlgMstCDSFrame*>(host->Frame);
      ASSERT_TRUE(list);
      groupKey = list->Group.Key;
      shownKey = list->DynCDS->GetFieldInt(QStringLiteral("gl_Key"));
      f->SetModalResult(mrCancel);
    });
    // The selection is still 01/002, so the list shows the children of its parent 01 and stands on
    // 01/002 itself.
    ShowGeoLocGroupDlg(tree, false);
  }
  EXPECT_EQ(groupKey, key("01"));
  EXPECT_EQ(shownKey, key("01/002"));
  // Still the three seeded rows: neither the refused add nor the cancelled dialog left one behind.
  EXPECT_EQ(conn->scalar(QStringLiteral("select count(*) from _GeoLocs")).toInt(), 3);
}

VIVUR_CLTAPP_ROADS(GroupDlg);
