// The definition module's questions about the tree and the server's
// requests it sends: typed jump codes walked part by part, the next and
// previous locations, the effective map point up the parents, the tree of
// one code's lineage, and a move under the location's own subtree refused.
#include "GeoFixture.h"

#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "office/geo/ui/GeoLocTreeCDSFrame.h"
#include "office/geo/ui/GeoModules.h"
#include "platform/rtl/Exception.h"
#include "ui/main/DefKinds.h"

namespace {

// The fixture seeds five rows in two shapes: 05 reaches three levels with a slash before each
// part, while 06 holds one leaf whose digits follow directly. The expected codes, counts and
// neighbours in the tests are worked out from these rows, so a row added here changes several of
// them.
class GeoLookups : public GeoTest {
 protected:
  void SetUp() override {
    // A skip or a fatal failure inside the base SetUp returns only from that function, so the
    // state is asked for again before rows are inserted.
    GeoTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    // The number after the level is the digit count for the children, and the flag puts a slash
    // before them. So child 7 of 05 becomes 05/007, and child 3 of 06 becomes 0603. A count of 0
    // marks a leaf.
    row(QVariant(), 5, "05", 1, 3, true, "تهران", 1, QStringLiteral("30, 50"));
    row(key("05"), 7, "05/007", 2, 3, true, "ري");
    row(key("05/007"), 1, "05/007/001", 3, 0, false, "شهر ري");
    row(QVariant(), 6, "06", 1, 2, false, "فارس");
    row(key("06"), 3, "0603", 2, 0, false, "شيراز");
  }
  QStringList allCodes(TBaseTreeFrame* t) {
    QStringList shown;
    // A std::function is used because the lambda has to call itself by name.
    std::function<void(TItemNode*)> walk = [&](TItemNode* n) {
      // A node can report children before their nodes exist, so it is expanded first; otherwise
      // the loop below would see none. The recursion then loads the next level in the same way.
      if (!n->Loaded && n->ChildCount > 0)
        n->Expand(false);
      for (int i = 0; i < n->Count(); ++i) {
        auto* child = static_cast<TItemNode*>(n->Item(i));
        // The code goes in before the child's own subtree, which gives parents ahead of their
        // children. The root is never added.
        shown << child->Code;
        walk(child);
      }
    };
    walk(t->RootNode());
    return shown;
  }
};

}  // namespace

// Each typed part is padded to the digits its parent prescribes: 5/7 gives 05, then 007, so
// 05/007. The typed slash only divides the parts, so 6/3 finds 0603, which is stored without one.
// 6/3/1 fails because 0603 has nothing below it.
TEST_P(GeoLookups, JumpCodesWalkThePartsByTheirGroupsDigits) {
  const struct {
    const char* typed;
    const char* code;  // null: not found
  } cases[] = {{"5", "05"},    {"5/7", "05/007"}, {"05/007/1", "05/007/001"}, {"6/3", "0603"}, {"5/8", nullptr},
               {"9", nullptr}, {"x", nullptr},    {"6/3/1", nullptr}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    QString text = QString::fromLatin1(c.typed);
    TGeoLocInf inf;
    // The text is passed in a variable because a hit rewrites it to the full stored code.
    const bool found = GeoLocsDD_DM->GetGeoLocInfByJumpCode(text, inf);
    EXPECT_EQ(found, c.code != nullptr);
    if (c.code) {
      EXPECT_EQ(text, QString::fromLatin1(c.code));
      EXPECT_EQ(inf.Key, key(c.code));
    } else {
      // A walk that breaks off half way, as 5/8 does after finding 05, must not leave the key of
      // the part it reached.
      EXPECT_EQ(inf.Key, 0);
    }
  }
  TGeoLocInf inf;
  ASSERT_TRUE(GeoLocsDD_DM->GetGeoLocInfByCode(QStringLiteral("05/007"), inf));
  EXPECT_EQ(inf.Level, 2);
  // This is the digit count for the children of 05/007, not the length of its own part.
  EXPECT_EQ(inf.ChildDigitCount, 3);
  EXPECT_EQ(inf.Name, t("ري"));
  // The quotes belong to the code being looked up, so no row matches it.
  EXPECT_FALSE(GeoLocsDD_DM->GetGeoLocInfByCode(QStringLiteral("05' or '1'='1"), inf));
  EXPECT_EQ(GeoLocsDD_DM->GetStateCat(key("05")), 1);
  EXPECT_EQ(GeoLocsDD_DM->GetCDCText(3), t("زيرگروه 3 رقمي"));
  EXPECT_EQ(GeoLocsDD_DM->GetStateCatText(2), t("شهرستان"));
}

TEST_P(GeoLookups, AdjacentLocationsAndTheEffectiveMapPoint) {
  // In code order the rows are 05, 05/007, 05/007/001, 06, 0603. Mode 0 stops only at leaves, so
  // going on from 05 passes over the group 05/007. Mode 1 stops at the given level, and nothing
  // follows 0603.
  const struct {
    bool next;
    const char* from;
    int mode, level;
    bool earlierLeaves;
    const char* found;
  } cases[] = {
      {true, "05", 0, 0, false, "05/007/001"},                                            // the next operational one
      {false, "06", 0, 0, false, "05/007/001"}, {true, "05/007/001", 1, 1, false, "06"},  // the next at level 1
      {true, "05", 1, 2, true, "05/007"},                                                 // level 2 or an earlier leaf
      {true, "0603", 0, 0, false, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.from);
    int k = 0;
    // Declared anew for each case, so an earlier hit cannot hide behind the empty code expected
    // when nothing is found.
    QString code;
    EXPECT_EQ(GeoLocsDD_DM->FindAdjacentGeoLoc(c.next, QString::fromLatin1(c.from), c.mode, c.level, c.earlierLeaves, k,
                                               code),
              c.found != nullptr);
    EXPECT_EQ(code, c.found ? QString::fromLatin1(c.found) : QString());
  }
  // The parent's point, the application's, the built-in one.
  EXPECT_EQ(GeoLocsDD_DM->GetEffectiveCoord(key("05/007/001")), QStringLiteral("30, 50"));
  // Neither 0603 nor its parent 06 was given a point, so the climb ends without one and the
  // application's default answers.
  geo->DefaultCoord = QStringLiteral("29.6, 52.5");
  EXPECT_EQ(GeoLocsDD_DM->GetEffectiveCoord(key("0603")), QStringLiteral("29.6, 52.5"));
  geo->DefaultCoord.clear();
  EXPECT_EQ(GeoLocsDD_DM->GetEffectiveCoord(key("0603")), t(SBuiltInGeoCoord));
}

TEST_P(GeoLookups, TheTreesShowTheWholeTreeOrOneLineage) {
  loadTree();
  EXPECT_EQ(tree->RootNode()->Text(), t("محلهاي جغرافيايي"));
  EXPECT_EQ(allCodes(tree), (QStringList{"05", "05/007", "05/007/001", "06", "0603"}));
  TItemNode* leaf = select(QStringLiteral("0603"));
  ASSERT_TRUE(leaf);
  EXPECT_EQ(leaf->ImageIndex(), GeoImgLeaf);
  EXPECT_EQ(select(QStringLiteral("06"))->ImageIndex(), GeoImgGroup);

  auto* single = Create<TSingleGeoLocTreeFrame>(nullptr);
  // Frees the second tree on the way out, also when an ASSERT below returns early.
  struct Free {
    TSingleGeoLocTreeFrame* f;
    ~Free() { f->Free(); }
  } free{single};
  single->ShowCode(QStringLiteral("05/007"));
  ASSERT_TRUE(single->SelectedNode());
  EXPECT_EQ(single->SelectedNode()->Code, QStringLiteral("05/007"));
  // The lineage is the ancestors of 05/007 together with what lies under it; the branch of 06
  // stays out.
  EXPECT_EQ(allCodes(single), (QStringList{"05", "05/007", "05/007/001"}));
}

TEST_P(GeoLookups, TheServersRequestsMoveAndRefuseCycles) {
  try {
    GeoLocsDD_DM->MoveGeoLoc(key("05"), key("05/007"));
    ADD_FAILURE() << "a move under the location's own subtree";
  } catch (const Exception& e) {
    EXPECT_TRUE(e.Message.contains(t("جابجايي يا كپي محل جغرافيايي به يكي از زيرگروههاي خود ميسر نيست.")))
        << e.Message.toStdString();
  }
  // The leaf is found by name and still has the key of its old code, so the refused move left the
  // numbering as it was.
  EXPECT_EQ(
      key("05/007/001"),
      conn->scalar(QStringLiteral("select gl_Key from _GeoLocs where gl_Name = ?"), {DbValue(t("شهر ري"))}).toInt());
  GeoLocsDD_DM->SetChildrenStateCat(key("05"), 2);
  EXPECT_EQ(GeoLocsDD_DM->GetStateCat(key("05/007")), 2);
  GeoLocsDD_DM->DeleteGeoLocTree(key("05"));
  // Deleting 05 takes its two descendants along: of five rows, 06 and 0603 remain.
  EXPECT_EQ(conn->scalar(QStringLiteral("select count(*) from _GeoLocs")).toInt(), 2);
}

TEST_P(GeoLookups, TheDefinitionsAndTheDialogsFormKind) {
  TGeoLocsDD_DM& dm = *GeoLocsDD_DM;
  EXPECT_EQ(dm.dd_GeoLocs->DDId, 11);
  EXPECT_EQ(dm.dd_GeoLocList->DDId, 11);
  for (int id : {1, 2, 3, 4, 300, 301})
    EXPECT_TRUE(dm.dd_GeoLocs->FindVirtualField(id)) << id;
  EXPECT_TRUE(dm.dsd_GeoLocList->FindField(QStringLiteral("gl_Name"))) << "the complete fields are merged in";
  EXPECT_TRUE(dm.dsd_GeoLocs->FindField(QStringLiteral("gl_Name"))->Required());
  EXPECT_FALSE(dm.dsd_GeoLocComplete->FindField(QStringLiteral("gl_Name"))->Required());

  // The lookup below finds only registered kinds, so the registration comes first.
  RegisterGeoDefKinds();
  const TDefKindRow* row = TDefKindHandlers::Find(TDefDispatcher::FormDefs, GeoLocDlgFormKind);
  ASSERT_TRUE(row);
  EXPECT_EQ(row->DataDef(), dm.dd_GeoLocs);
  // Made as the definition dialog makes it for a default form.
  TBaseCDSFrame* frame = row->FrameClass.Construct();
  // Construct yields the bare object; creation and AfterConstruction follow by hand, in this
  // order.
  frame->CreateInDesigner(nullptr);
  frame->AfterConstruction();
  EXPECT_EQ(frame->ClassName(), QStringLiteral("TGeoLocTreeDlgFrame"));
  frame->Free();
}

VIVUR_CLTAPP_ROADS(GeoLookups);
