/*
 * Checks a token scanner and the building of trees from flat rows that carry only a level number.
 * The scanner tests derive small matchers, one that cuts its tokens out of the text and one that
 * leaves the text alone, and look at the recorded positions. The tree tests feed in-memory rows
 * through the same virtual calls a real query would use: the rows are set first, ReadInf turns
 * them into nodes, and lookups then walk from a node up through its parents. Keys run from 100 in
 * row order, so key 102 is node 2.
 */
#include "client/BaseParser.h"
#include "client/TreeAccess.h"

#include "client/tests/RowsDataSet.h"
#include "platform/rtl/Exception.h"

#include <gtest/gtest.h>

namespace {

// The line-description template token: "((" one or two digits "))", the
// number accepted when the manager knows it.
class TemplateParser : public TBaseParser {
 public:
  std::vector<int> accepted;
  // Positions count from 1. The scan works on the copy p, and the text is touched only once the
  // whole token has matched, so a failed match leaves nothing to undo.
  bool MatchAt(int pos, int& len, int& kind) override {
    int p = pos, d, n = 0, digits = 0;
    QChar c;
    if (!NextCharIn(p, c, "(") || !NextCharIn(p, c, "("))
      return false;
    // Stops after two digits, so in "((123))" the 3 stands where ")" is required and the match
    // fails.
    while (digits < 2 && NextDigit(p, d)) {
      n = n * 10 + d;
      ++digits;
    }
    if (!digits || !NextCharIn(p, c, ")") || !NextCharIn(p, c, ")"))
      return false;
    if (std::find(accepted.begin(), accepted.end(), n) == accepted.end())
      return false;
    // p is now just past the token, so p - pos is its full length: 5 for "((1))", 6 for "((12))".
    Text.remove(pos - 1, p - pos);
    kind = n;
    // The token is gone from the text, so nothing is left to skip; the scan goes on at the same
    // position and can find an adjacent token there.
    len = 0;
    return true;
  }
};

TEST(BaseParserTest, TemplateTokensAreDeletedAndRecorded) {
  TemplateParser parser;
  parser.accepted = {1, 12};
  QString text = QStringLiteral("فاکتور ((1)) مورخ ((12))");
  parser.Parse(text);
  EXPECT_EQ(text, QStringLiteral("فاکتور  مورخ "));
  ASSERT_EQ(parser.Count(), 2);
  EXPECT_EQ(parser.Items(0)->Kind, 1);
  EXPECT_EQ(parser.Items(0)->Pos, 8);
  EXPECT_EQ(parser.Items(0)->Len, 0);
  EXPECT_EQ(parser.Items(1)->Kind, 12);
  // The second token began at 19, but removing the five characters of the first moved it to 14.
  // Positions refer to the shortened text.
  EXPECT_EQ(parser.Items(1)->Pos, 14);
  // Unknown numbers, three digits and broken tokens stay as text; adjacent
  // tokens are both found at one position; a new parse replaces the items.
  text = QStringLiteral("((3))((123))((1((1))((12))x((1)");
  parser.Parse(text);
  EXPECT_EQ(text, QStringLiteral("((3))((123))((1x((1)"));
  ASSERT_EQ(parser.Count(), 2);
  // The kept "((3))", "((123))" and "((1" take 5 + 7 + 3 = 15 characters, so both removed tokens
  // stood at 16.
  EXPECT_EQ(parser.Items(0)->Pos, 16);
  EXPECT_EQ(parser.Items(1)->Pos, 16);
}

class StuckParser : public TBaseParser {
 public:
  bool MatchAt(int pos, int& len, int& kind) override {
    // The position doubles as the kind, so the recorded items show where each match was made.
    kind = pos;
    len = 1;
    return Text[pos - 1] == QLatin1Char('x');
  }
};

TEST(BaseParserTest, MatcherThatChangesNothingStillEnds) {
  StuckParser parser;
  QString text = QStringLiteral("axbx");
  parser.Parse(text);
  ASSERT_EQ(parser.Count(), 2);
  EXPECT_EQ(parser.Items(1)->Kind, 4);
  int pos = 1, len, kind;
  // The parser still holds its text after Parse; pos is moved from the start of the search to the
  // match.
  EXPECT_TRUE(parser.FindNext(pos, len, kind));
  EXPECT_EQ(pos, 2);
  int p = 5, d;
  QChar c;
  EXPECT_FALSE(parser.NextChar(p, c));
  p = 1;
  EXPECT_FALSE(parser.NextDigit(p, d));
  // A failed read leaves the position where it was, which lets a matcher try something else there.
  EXPECT_EQ(p, 1);
  EXPECT_TRUE(parser.NextCharIn(p, c, "a"));
  EXPECT_EQ(p, 2);
}

template <class Base>
class MemoryTree : public Base {
 public:
  explicit MemoryTree(int columns) : ds(columns) {}
  RowsDataSet ds;
  int prepared = 0;
  TDataSet* GetDataSet() override { return &ds; }
  void PrepareQuery() override { ++prepared; }
  void setLevels(const std::vector<int>& levels) {
    ds.rows.clear();
    int key = 100;
    for (int level : levels) {
      // Columns are key, code, name, an empty text and the level. The resize fills further columns
      // with null values, so a test sets just the ones it needs.
      std::vector<QVariant> row = {key, QString::number(key), QStringLiteral("n%1").arg(key), QString(), level};
      row.resize(size_t(ds.Fields().Count()));
      ds.rows.push_back(row);
      ++key;
    }
  }
};

std::vector<int> parents(const TTreeAccess& t) {
  std::vector<int> p;
  for (int i = 0; i < t.Count(); ++i)
    p.push_back(t.Items(i)->Parent);
  return p;
}

TEST(TreeAccessTest, ParentsByLevel) {
  MemoryTree<TTreeAccess> tree(5);
  tree.setLevels({1, 2, 3, 2, 1, 2});
  tree.ReadInf();
  // A node's parent is the nearest earlier node one level up: node 3 has level 2 and goes back
  // past nodes 2 and 1 to node 0.
  EXPECT_EQ(parents(tree), (std::vector<int>{-1, 0, 1, 0, -1, 4}));
  EXPECT_EQ(tree.prepared, 1);
  EXPECT_FALSE(tree.ds.Active());
  EXPECT_EQ(tree.Items(2)->Code, QStringLiteral("102"));
  EXPECT_EQ(tree.Items(2)->Name, QStringLiteral("n102"));
  // Reading again replaces the nodes.
  tree.setLevels({2, 3, 1});
  tree.ReadInf();
  // A first row at level 2 is accepted as a top node, whereas one at level 3 is rejected as
  // corrupt in the next test.
  EXPECT_EQ(parents(tree), (std::vector<int>{-1, 0, -1}));
  tree.setLevels({});
  tree.ReadInf();
  EXPECT_EQ(tree.Count(), 0);
}

TEST(TreeAccessTest, CorruptTrees) {
  struct Case {
    std::vector<int> levels;
    int kept;
  } cases[] = {{{3}, 0}, {{1, 2, 4}, 2}, {{1, 0}, 1}};
  for (const Case& c : cases) {
    MemoryTree<TTreeAccess> tree(5);
    tree.setLevels(c.levels);
    try {
      tree.ReadInf();
      ADD_FAILURE();
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message, QStringLiteral("Sys Error: Corrupt tree in TTreeAccess.ReadInf!"));
    }
    // The nodes read before the bad row stay: {1, 2, 4} keeps two, as level 4 cannot follow level
    // 2.
    EXPECT_EQ(tree.Count(), c.kept);
    EXPECT_FALSE(tree.ds.Active());
    // The dataset is closed once even though ReadInf threw.
    EXPECT_EQ(tree.ds.closes, 1);
  }
}

TEST(TreeAccessTest, GetDataWalksUp) {
  MemoryTree<TTreeAccess> tree(5);
  tree.setLevels({1, 2, 3, 2, 1, 2});
  tree.ReadInf();
  EXPECT_EQ(tree.GetData(102, 3), tree.Items(2));  // its own level
  EXPECT_EQ(tree.GetData(102, 2), tree.Items(1));
  EXPECT_EQ(tree.GetData(102, 1), tree.Items(0));
  EXPECT_EQ(tree.GetData(105, 1), tree.Items(4));
  // A level below the node's own, or above the top one, has no ancestor to return and gives null,
  // while an unknown key is an error.
  EXPECT_EQ(tree.GetData(102, 4), nullptr);
  EXPECT_EQ(tree.GetData(100, 0), nullptr);
  try {
    tree.GetData(999, 1);
    ADD_FAILURE();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message, QStringLiteral("Sys Error: ASrchKey not found in TTreeAccess.GetData!"));
  }
}

TEST(TreeAccessTest, ReferenceCodes) {
  MemoryTree<TBaseAccDetTreeAccess> tree(10);
  tree.setLevels({1, 2, 3, 1});
  // Has to happen before ReadInf, which copies the rows into nodes.
  tree.ds.rows[0][6] = 77;  // RC2 of the top node
  tree.ds.rows[1][5] = 11;  // RC1 of the middle node
  tree.ds.rows[2][9] = QStringLiteral("G3");
  tree.ReadInf();
  auto* leaf = static_cast<TBaseAccDetTreeAccessInf*>(tree.Items(2));
  EXPECT_EQ(leaf->GovCode, QStringLiteral("G3"));
  for (int key : {100, 101, 102})
    EXPECT_EQ(tree.GetRCode(key, 3, 2), 77) << key;
  // The level argument caps which nodes on the way up may supply a code. With 0 none qualifies, so
  // the 77 of the level 1 node is not seen.
  EXPECT_EQ(tree.GetRCode(102, 0, 2), 0);
  EXPECT_EQ(tree.GetRCode(102, 3, 1), 11);
  EXPECT_EQ(tree.GetRCode(102, 1, 1), 0);  // only nodes not below level 1
  // 103 is a top node of its own, so it does not inherit the 77 of its neighbour.
  EXPECT_EQ(tree.GetRCode(103, 3, 2), 0);
  EXPECT_THROW(tree.GetRCode(102, 3, 5), ERangeError);
  try {
    tree.GetRCode(1, 1, 1);
    ADD_FAILURE();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message, QStringLiteral("Sys Error: ASrchKey not found in TBaseAccDetTreeAccess.GetRCode!"));
  }
}

}  // namespace
