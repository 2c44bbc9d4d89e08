// The tree frame over an account-shaped table of three levels (1,010
// items) on both backends, in-process and over HTTP: lazy reading, one
// query per expansion, code jumps, the name search, single-node updates.
#include "CDSFrameFixture.h"
#include "ModalSteps.h"

#include "core/ui/OrvaCDS.h"
#include "controls/ZfdBaseEdit.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/BaseTreeFrame.h"
#include "ui/framework/CodeJumpForm.h"

namespace {

// Counts the reads that pass through it.
class CountingServer : public IAppServer {
 public:
  // The wrapped server is borrowed: it is not deleted here and must outlive this object.
  explicit CountingServer(IAppServer* inner) : inner_(inner) {}
  int Reads = 0;
  QByteArray AS_GetRecords(const QString& P, int Count, int& RecsOut, int Options, const QString& C, QByteArray& Params,
                           QString& O) override {
    // Only record fetches are counted. The other calls are forwarded without touching Reads, so a
    // test can compare Reads before and after a step to see whether the tree went back for rows.
    ++Reads;
    return inner_->AS_GetRecords(P, Count, RecsOut, Options, C, Params, O);
  }
  QByteArray AS_ApplyUpdates(const QString& P, const QByteArray& D, int M, int& E, QString& O) override {
    return inner_->AS_ApplyUpdates(P, D, M, E, O);
  }
  QVariant AS_DataRequest(const QString& P, const QVariant& D) override { return inner_->AS_DataRequest(P, D); }
  QByteArray AS_RowRequest(const QString& P, const QByteArray& R, int T, QString& O) override {
    return inner_->AS_RowRequest(P, R, T, O);
  }
  QByteArray AS_GetParams(const QString& P, QString& O) override { return inner_->AS_GetParams(P, O); }
  void AS_Execute(const QString& P, const QString& C, QByteArray& Params, QString& O) override {
    inner_->AS_Execute(P, C, Params, O);
  }
  QStringList AS_GetProviderNames() override { return inner_->AS_GetProviderNames(); }

 private:
  IAppServer* inner_;
};

// Supplies the SQL pieces that the base frame asks its descendants for, and makes SearchItemNode
// public so that a test can call it.
class TAccTestTree : public TBaseTreeFrame {
 public:
  using TBaseTreeFrame::TBaseTreeFrame;
  using TBaseTreeFrame::SearchItemNode;
  // The text starts at the column list, and %s follows the bare parent column, so what replaces it
  // must bring its own operator, as in "is null" for the first level. The left join keeps accounts
  // without children, and Count(a2.acc_Key) skips nulls, so such a leaf gets 0. AcceptRow reads
  // the code by position, so acc_Code must stay second.
  QString GetChildrenSQL() override {
    return QStringLiteral(
        "a1.acc_Key, a1.acc_Code, a1.acc_Name, a1.acc_Level, Count(a2.acc_Key), a1.acc_ChildrenDigitCount, "
        "a1.acc_Num, 0, a1.acc_DeptFree from _Accs a1 left outer join _Accs a2 on (a1.acc_Key = a2.acc_ParentKey) "
        "where (a1.acc_ParentKey %s) group by a1.acc_Key, a1.acc_Code, a1.acc_Name, a1.acc_Level, "
        "a1.acc_ChildrenDigitCount, a1.acc_Num, a1.acc_DeptFree order by a1.acc_Num");
  }
  QString GetChildCountSQL() override { return QStringLiteral("Count(*) from _Accs where acc_ParentKey %s"); }
  QString GetMaxChildNumSQL() override { return QStringLiteral("Max(acc_Num) from _Accs where acc_ParentKey %s"); }
  QString GetRootCaption() override { return QStringLiteral("حسابها"); }
  int GetRootChildDigitCount() override { return 2; }
  // Scope picks the row of operators and Again the column. Scope 0 has no code bound on a first
  // search, 1 goes forward and 2 backward; Again makes the comparison strict so the current node
  // is not found twice. For Scope 2 with Again the result is "acc_Code from _Accs where acc_Code <
  // ? and acc_Name like ? order by acc_Code desc limit 1".
  QString GetNameSearchSQL(int Scope, bool Again) override {
    static const char* const ops[3][2] = {{"", ">"}, {">=", ">"}, {"<=", "<"}};
    const QString op = QString::fromLatin1(ops[Scope][Again ? 1 : 0]);
    QString sql = QStringLiteral("acc_Code from _Accs where ");
    // Without an operator the statement has one placeholder, the name; with one it has two, the
    // code first. The parameters must be bound to match.
    if (!op.isEmpty())
      sql += QStringLiteral("acc_Code %1 ? and ").arg(op);
    sql += QStringLiteral("acc_Name like ? order by acc_Code");
    // Descending order makes the single row returned the nearest match before the bound instead of
    // the first in the table.
    if (Scope == 2)
      sql += QStringLiteral(" desc");
    return sql + QStringLiteral(" limit 1");
  }
  // Field 1 is acc_Code in GetChildrenSQL. An empty DropCode accepts each row.
  bool AcceptRow() override { return !DropCode.isEmpty() ? QueryCDS->Fields()[1]->AsString() != DropCode : true; }
  QString DropCode;
};

class TreeFrame : public CDSFrameTest {
 protected:
  // Builds 10 accounts, 100 below them and 900 leaves, 1,010 in all, with codes of two digits per
  // level such as 01, 0102 and 010203.
  void SetUp() override {
    CDSFrameTest::SetUp();
    // A skip or fatal failure in the base SetUp only returns from that function, so it has to be
    // tested here before the connection is used.
    if (IsSkipped() || HasFatalFailure())
      return;
    conn->beginTransaction();
    for (int a = 1; a <= 10; ++a) {
      const int ka = account(0, a, code(a), 1, 2);
      for (int b = 1; b <= 10; ++b) {
        const int kb = account(ka, b, code(a) + code(b), 2, 2);
        for (int c = 1; c <= 9; ++c)
          account(kb, c, code(a) + code(b) + code(c), 3, 0);
      }
    }
    // This name and the next one share their first word, and 0305 comes before 0702 in code order.
    // The name search test relies on both facts.
    conn->execute(QStringLiteral("update _Accs set acc_Name = ? where acc_Code = '0305'"),
                  {DbValue(QStringLiteral("صندوق"))});
    conn->execute(QStringLiteral("update _Accs set acc_Name = ? where acc_Code = '0702'"),
                  {DbValue(QStringLiteral("صندوق ارزي"))});
    conn->commit();
    frame = Create<TAccTestTree>(nullptr);
    // The counter goes in after the frame is created, so only later reads are counted. The frame's
    // dataset keeps a raw pointer to it.
    counter = std::make_unique<CountingServer>(frame->QueryCDS->AppServer);
    frame->QueryCDS->AppServer = counter.get();
    frame->resize(320, 400);
  }
  // The frame is freed here, while the counter its dataset points to still exists. It is null when
  // SetUp returned early.
  void TearDown() override {
    if (frame)
      frame->Free();
    CDSFrameTest::TearDown();
  }
  static QString code(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }
  // A parent of 0 is stored as null, which marks a first-level account. The new key is read back
  // as the largest one, so this relies on keys growing with each insert and on nobody else
  // inserting meanwhile.
  int account(int parent, int num, const QString& c, int level, int digits) {
    conn->execute(QStringLiteral("insert into _Accs (acc_ParentKey, acc_Num, acc_Code, acc_Level, acc_Name, "
                                 "acc_ChildrenDigitCount) values (?, ?, ?, ?, ?, ?)"),
                  {parent > 0 ? DbValue(parent) : DbValue(), DbValue(num), DbValue(c), DbValue(level),
                   DbValue(QStringLiteral("حساب ") + c), DbValue(digits)});
    return conn->scalar(QStringLiteral("select max(acc_Key) from _Accs")).toInt();
  }
  TItemNode* selected() const { return frame->SelectedNode(); }
  QString selectedCode() const { return selected() ? selected()->Code : QStringLiteral("<none>"); }

  TAccTestTree* frame = nullptr;
  std::unique_ptr<CountingServer> counter;
};

}  // namespace

TEST_P(TreeFrame, ReadsLazilyOneQueryPerExpansion) {
  frame->LoadTree(-1);
  EXPECT_EQ(counter->Reads, 1);
  TItemNode* root = frame->RootNode();
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->Text(), QStringLiteral("حسابها"));
  // The root stands for no row; -1 is the key that LoadTree and GetMaxChildNum take for it too.
  EXPECT_EQ(root->ItemKey, -1);
  EXPECT_EQ(root->Count(), 10);
  EXPECT_EQ(root->ChildCount, 10);
  EXPECT_EQ(selected(), root);
  auto* first = static_cast<TItemNode*>(root->Item(0));
  // A node's text is the name, a right-to-left mark, two spaces and the code.
  EXPECT_EQ(first->Text(), QStringLiteral("حساب 01") + QChar(0x200F) + QStringLiteral("  01"));
  EXPECT_EQ(first->ChildCount, 10) << "counted by the same query";
  // The expand mark comes from the counted children, so it is right while Count() is still 0 and
  // nothing below has been read.
  EXPECT_TRUE(first->HasChildren());
  EXPECT_FALSE(first->Loaded);
  EXPECT_EQ(first->Count(), 0);
  first->Expand(false);
  EXPECT_EQ(counter->Reads, 2);
  EXPECT_EQ(first->Count(), 10);
  first->Collapse(false);
  first->Expand(false);
  EXPECT_EQ(counter->Reads, 2) << "an expanded node is not read again";
  auto* leafParent = static_cast<TItemNode*>(first->Item(0));
  leafParent->Expand(false);
  auto* leaf = static_cast<TItemNode*>(leafParent->Item(0));
  EXPECT_FALSE(leaf->HasChildren());
  EXPECT_EQ(leaf->Level, 3);
  // The tool buttons follow the selection.
  frame->trv_Main->SetSelected(leaf);
  EXPECT_FALSE(frame->btn_EditChildren->Enabled());
  EXPECT_TRUE(frame->btn_Delete->Enabled());
  EXPECT_TRUE(frame->btn_Edit->Enabled());
  frame->trv_Main->SetSelected(root);
  EXPECT_FALSE(frame->btn_Edit->Enabled());
  EXPECT_FALSE(frame->btn_Delete->Enabled());
  // Rows the frame drops still count.
  frame->DropCode = QStringLiteral("0203");
  auto* second = static_cast<TItemNode*>(root->Item(1));
  // DropCode has to be set before this expansion, because rows are filtered as they are read. Of
  // the ten children of 02 only 0203 is left out, giving 9 nodes against a ChildCount of 10.
  second->Expand(false);
  EXPECT_EQ(second->Count(), 9);
  EXPECT_EQ(second->ChildCount, 10);
  EXPECT_EQ(frame->GetMaxChildNum(second->ItemKey), 10);
  EXPECT_EQ(frame->GetMaxChildNum(-1), 10);

  frame->Show();
  const QImage shot = GrabControl(frame);
  EXPECT_FALSE(shot.isNull());
  SaveScreenshot(frame, qEnvironmentVariable("VIVUR_SCREENSHOT_DIR", testkit::tempDir()) +
                            QStringLiteral("/BaseTreeFrame.png"));
}

TEST_P(TreeFrame, JumpsToACodeWithOrWithoutSeparators) {
  frame->LoadTree(-1);
  // Each part is padded to the two digits its level uses: 1, 2 and 3 become 01, 02 and 03, hence
  // 010203.
  frame->JumpToCode(QStringLiteral("1/2/3"), false);
  EXPECT_EQ(selectedCode(), QStringLiteral("010203"));
  // Moving the selection away first makes the second jump prove itself; otherwise the node would
  // already be selected.
  frame->trv_Main->SetSelected(frame->RootNode());
  frame->JumpToCode(QStringLiteral("010203"), false);
  EXPECT_EQ(selectedCode(), QStringLiteral("010203"));
  // A code that matches only its first levels stops at the deepest node.
  frame->JumpToCode(QStringLiteral("4/5/77"), false);
  EXPECT_EQ(selectedCode(), QStringLiteral("0405"));
  // A first part that matches nothing: a message, the selection stays.
  {
    ModalSteps steps;
    // The answer is queued before the call, since the message is modal and the call does not
    // return until it is closed.
    steps.Answer(mrOk);
    frame->JumpToCode(QStringLiteral("99"), false);
    ASSERT_EQ(steps.Messages.size(), 1);
    EXPECT_EQ(steps.Messages[0], QStringLiteral("کد موردنظر (99) يافت نشد."));
  }
  EXPECT_EQ(selectedCode(), QStringLiteral("0405"));
  // With the select-root flag the root is selected instead, silently.
  frame->JumpToCode(QStringLiteral("99"), true);
  EXPECT_EQ(selected(), frame->RootNode());
  // Through the code window, wildcards turned into SQL's.
  frame->CodeJumpForm->edt_Code->SetText(QStringLiteral("10/10/9"));
  frame->CodeJumpForm->edt_CodeChange(nullptr);
  EXPECT_TRUE(frame->CodeJumpForm->btn_Jump->Enabled());
  frame->CodeJumpForm->btn_Jump->Click();
  EXPECT_EQ(selectedCode(), QStringLiteral("101009"));
}

TEST_P(TreeFrame, FindsNamesForwardBackwardAndAgain) {
  frame->LoadTree(-1);
  TNameJumpForm* w = frame->NameJumpForm;
  w->edt_Name->SetText(QStringLiteral("صندوق"));
  w->btn_Srch->Click();
  EXPECT_EQ(selectedCode(), QStringLiteral("0305"));
  EXPECT_TRUE(w->btn_SrchAgain->Enabled());
  // Searching again looks strictly after 0305, so it reaches 0702; one more search finds nothing
  // and leaves the selection there.
  w->btn_SrchAgain->Click();
  EXPECT_EQ(selectedCode(), QStringLiteral("0702"));
  {
    ModalSteps steps;
    steps.Answer(mrOk);
    w->btn_SrchAgain->Click();
    ASSERT_EQ(steps.Messages.size(), 1);
    EXPECT_EQ(steps.Messages[0], QStringLiteral("نام موردنظر (صندوق) يافت نشد."));
  }
  EXPECT_EQ(selectedCode(), QStringLiteral("0702"));
  // Backward: the selected node itself first, then before it.
  frame->SearchByName(QStringLiteral("صندوق"), 0, 2, true);
  EXPECT_EQ(selectedCode(), QStringLiteral("0305"));
  // Exact and begins-with kinds.
  frame->SearchByName(QStringLiteral("صندوق ارزي"), 1, 0, false);
  EXPECT_EQ(selectedCode(), QStringLiteral("0702"));
  // The names of 0909 and its nine children all begin with this text. Ordering by code puts 0909
  // before 090901, so the parent is the one found.
  frame->SearchByName(QStringLiteral("حساب 0909"), 2, 1, false);
  EXPECT_EQ(selectedCode(), QStringLiteral("0909"));
  // Backward from the top is refused.
  frame->trv_Main->SetSelected(frame->RootNode());
  EXPECT_THROW(frame->SearchByName(QStringLiteral("صندوق"), 0, 2, false), Exception);
}

TEST_P(TreeFrame, RefreshesRenamesAndRemovesSingleNodes) {
  frame->LoadTree(-1);
  frame->JumpToCode(QStringLiteral("0102"), false);
  TItemNode* parent = frame->SearchItemNode(selected()->Parent() ? static_cast<TItemNode*>(selected()->Parent())->ItemKey : -1, 1);
  ASSERT_NE(parent, nullptr);
  EXPECT_EQ(parent->Code, QStringLiteral("01"));
  // A new item under a loaded parent becomes a node in its place and is selected.
  const int key = account(parent->ItemKey, 11, QStringLiteral("0111"), 2, 2);
  const int reads = counter->Reads;
  // The row was inserted behind the frame's back, so the node is built from these arguments alone.
  // Number 11 places it after the ten siblings, at index 10.
  frame->RefreshItemNode(parent, key, QStringLiteral("0111"), QStringLiteral("تازه"), 2, 11, true, 0);
  EXPECT_EQ(counter->Reads, reads) << "no reload";
  EXPECT_EQ(parent->Count(), 11);
  EXPECT_EQ(parent->ChildCount, 11);
  EXPECT_EQ(selectedCode(), QStringLiteral("0111"));
  EXPECT_EQ(static_cast<TItemNode*>(parent->Item(10))->ItemKey, key);
  // A changed item keeps its node with the new data.
  frame->RefreshItemNode(parent, key, QStringLiteral("0100"), QStringLiteral("تازهتر"), 2, 0, true, 0);
  EXPECT_EQ(static_cast<TItemNode*>(parent->Item(0))->ItemKey, key) << "sorted by number";
  EXPECT_EQ(selected()->Text(), ItemNodeText(QStringLiteral("تازهتر"), QStringLiteral("0100")));
  frame->RenameItemNode(parent, key, QStringLiteral("نام نو"));
  EXPECT_EQ(selected()->Text(), ItemNodeText(QStringLiteral("نام نو"), QStringLiteral("0100")));
  // Removing the selected node selects the one shown before it (its parent here).
  conn->execute(QStringLiteral("delete from _Accs where acc_Key = ?"), {DbValue(key)});
  // The node is now the first child, so no sibling precedes it and the selection falls to the
  // parent.
  frame->RemoveItemNode(parent, key);
  EXPECT_EQ(parent->Count(), 10);
  EXPECT_EQ(selected(), parent);
  // Under a parent never expanded only the count is read again.
  auto* other = static_cast<TItemNode*>(frame->RootNode()->Item(4));
  ASSERT_FALSE(other->Loaded);
  account(other->ItemKey, 11, QStringLiteral("0511"), 2, 2);
  const int before = counter->Reads;
  // The key matches no row, which does not matter here: no node is made under an unread parent,
  // and the one extra read brings the count to 11.
  frame->RefreshItemNode(other, 99999, QStringLiteral("0511"), QStringLiteral("x"), 2, 11, true, 0);
  EXPECT_EQ(counter->Reads, before + 1);
  EXPECT_EQ(other->ChildCount, 11);
  EXPECT_EQ(other->Count(), 0);
  // Finding nodes among those read.
  EXPECT_EQ(frame->FindItemNode(-1, 0), frame->RootNode());
  {
    ModalSteps steps;
    steps.Answer(mrOk);
    EXPECT_EQ(frame->FindItemNode(123456, 2), nullptr);
    ASSERT_EQ(steps.Messages.size(), 1);
    EXPECT_EQ(steps.Messages[0], QStringLiteral("Could not find ItemNode [ItemKey=123456]."));
  }
}

VIVUR_CDSFRAME_ROADS(TreeFrame);
