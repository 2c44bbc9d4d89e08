// The inventory trace tree on both backends, in process and over
// vivur-server: a receipt with its return (and a draft return), an
// adjustment, a price correction and the effect lines they carry, an issue
// that takes its price from the receipt with its own return, and a
// transfer with its side. The tree's levels, the panel's figures against
// sums made here, history and jumps, the rights, the refusals.
#include "accounting/vouchers/ui/ModuleArtHooks.h"
#include "client/AccHU.h"
#include "client/SysInf.h"
#include "inventory/documents/tests/InvSheetServedFixture.h"
#include "inventory/documents/ui/BaseInvArtCDSFrame.h"
#include "inventory/documents/ui/InvTraceTreeHooks.h"
#include "inventory/reports/ui/ICTransReport.h"
#include "inventory/reports/ui/InvTransMDHooks.h"
#include "inventory/reports/ui/InvTransTreeFrame.h"
#include "inventory/reports/ui/MatTransReport.h"
#include "inventory/reports/ui/tests/InvRepDefModules.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/testkit/TestEnv.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Menus.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "server/AccTreeProcs.h"
#include "ui/framework/ParentForm.h"
#include "ui/framework/ReportCDSFrame.h"
#include "ui/main/MainForm.h"

#include <QApplication>
#include <QCoreApplication>
#include <QPointer>
#include <set>

namespace {

QString raised(const std::function<void()>& f) {
  try {
    f();
  } catch (const Exception& e) {
    return e.Message;
  }
  return QString();
}

// "caption" for every node, indented two spaces a level, in tree order.
// A figure of the panel as the user reads it: the direction mark taken
// off, the Persian decimal separator read as a point.
Currency shown(TLabel* label) {
  QString s = label->Caption();
  s.remove(QChar(0x200F)).remove(QLatin1Char(','));
  s.replace(QLatin1Char('/'), QLatin1Char('.'));
  return Currency::fromString(s);
}

QStringList dumpTree(TTreeView* tree) {
  QStringList out;
  std::function<void(TTreeNode*)> walk = [&](TTreeNode* n) {
    for (; n; n = n->GetNextSibling()) {
      out << QString(n->Level() * 2, QLatin1Char(' ')) + n->Text();
      walk(n->GetFirstChild());
    }
  };
  walk(tree->Items()->GetFirstNode());
  return out;
}

class InvTransTree : public InvSheetServedTest {
 protected:
  static void SetUpTestSuite() {
    InvSheetServedTest::SetUpTestSuite();
    MakeInvRepDefModules();
  }
  void SetUp() override {
    InvSheetServedTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    host = Create<TParentForm>(nullptr);
    TReportParams::MainWindow = host;
    day0 = TDateTime(std::max(int(app->SysInf().StartDate), 45010) + 30);
    int st15 = 0;
    insertSheetPlaces(stock, st15, center);
    const int unit = insertKey("insert into _Units (ut_Code, ut_Name) values (6, 'box') returning ut_Num");
    const int pat = insertKey(
        "insert into _MatFinPats (mfp_Code, mfp_Name, mfp_PriceMethod) values (9, 'avg', 3) returning mfp_Key");
    mat = insertKey(
        "insert into _Mats (mat_Code, mat_Name, mat_Unit, mat_FinPatKey) values ('71', 'alpha', ?, ?) returning "
        "mat_Key",
        {DbValue(unit), DbValue(pat)});
    kind = insertKey("insert into _InvArtKinds (iak_Code, iak_Name, iak_Class) values (901, 'k', 0) returning iak_Key");
    acc = AccTrees::InsertRow(*conn, AccTrees::Accs(), {{"acc_num", 3}, {"acc_name", "stock"}});
    R = line({1, 0, 10, 1000});
    Ret = line({2, 12, 2, 200, R});
    DRet = line({3, 12, 1, 100, R, 0, 0, 0, 0});
    Adj = line({4, 49, 1, 50, R});
    PC = line({5, 40, 0, 300, R});
    I = line({6, 6, 3, 300, 0, R});
    EffI = line({7, 43, 0, 90, I, 0, 0, PC});
    IRet = line({8, 18, 1, 100, I});
    EffR = line({9, 48, 0, 100, R, 0, 0, IRet});
    EffRet = line({10, 51, 0, 20, Ret, 0, 0, Adj});
    T = line({11, 44, 4, 400});
    TS = line({12, 46, 4, 400, 0, 0, T});
  }
  void TearDown() override {
    for (QPointer<QWidget>& w : frames)
      if (auto* f = dynamic_cast<TChildFrame*>(w.data()))
        f->Free();
    frames.clear();
    TModuleArtHooks::OpenInvArt = nullptr;
    TModuleArtHooks::OpenMatTransReport = nullptr;
    TModuleArtHooks::OpenICTransReport = nullptr;
    TInvTraceTreeHooks::ShowSalesTransTree = nullptr;
    TReportParams::MainWindow = nullptr;
    if (host)
      host->Free();
    host = nullptr;
    InvSheetServedTest::TearDown();
  }
  struct TLine {
    int day, transKind, amount, price;
    int diffRef = 0, priceRef = 0, oppRef = 0, effSrc = 0;
    int state = 1, dept = kUserDept;
  };
  // A line on a sheet of its own: day, kind, amount and price, its links
  // and its sheet's state and department.
  int line(const TLine& l) {
    ++sheets;
    const int sheet = insertSheet({kind, day0 + l.day, l.dept, stock, center, 1, sheets, sheets, sheets, 0});
    const int art =
        conn->scalar(QStringLiteral("select iart_ArtKey from _InvArts where iart_Key = ?"), {DbValue(sheet)}).toInt();
    conn->execute(QStringLiteral("update _Arts set art_State = ? where art_Key = ?"), {DbValue(l.state), DbValue(art)});
    const int trans = insertKey(
        "insert into _Transes (tr_ArtKey, tr_Order, tr_AccKey, tr_Deb, tr_Cre, tr_OwnerSW, tr_InvKind, tr_OrgArtKey, "
        "tr_Desc) values (?, 1, ?, 0, 0, 2, 1, ?, ?) returning tr_Key",
        {DbValue(art), DbValue(acc), DbValue(art), DbValue(QStringLiteral("line %1").arg(sheets))});
    auto ref = [](int k) { return k > 0 ? DbValue(k) : DbValue::fromVariant(QVariant()); };
    // A transfer's lines have no centre and no counterparty kind.
    const bool transfer = l.transKind >= 44 && l.transKind <= 47;
    const int key = insertKey(
        "insert into _InvTranses (itr_TransKey, itr_ArtKey, itr_Date, itr_TransKind, itr_StockKey, itr_InvCenterKey, "
        "itr_MatKey, itr_Order, itr_Amount, itr_Price, itr_OppKind, itr_DiffRefKey, itr_PriceRefKey, itr_OppRefKey, "
        "itr_EffSrcKey) values (?, ?, ?, ?, ?, ?, ?, 1, ?, ?, ?, ?, ?, ?, ?) returning itr_Key",
        {DbValue(trans), DbValue(art), DbValue::fromDateTime(day0 + l.day), DbValue(l.transKind), DbValue(stock),
         transfer ? ref(0) : DbValue(center), DbValue(mat), DbValue(Currency(l.amount)), DbValue(Currency(l.price)),
         transfer ? ref(0) : DbValue(2), ref(l.diffRef), ref(l.priceRef), ref(l.oppRef), ref(l.effSrc)});
    transOf[key] = trans;
    return key;
  }
  TInvTransTreeFrame* open(int lineKey, bool excludeDraft = false) {
    TInvTransTreeFrame* f = ShowInvTransTree(lineKey, excludeDraft);
    frames.push_back(f);
    return f;
  }
  // The tree windows shown now, each once; the test frees them.
  std::set<TInvTransTreeFrame*> openTrees() {
    std::set<TInvTransTreeFrame*> out;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible())
        for (QWidget* c : w->findChildren<QWidget*>())
          if (auto* f = dynamic_cast<TInvTransTreeFrame*>(c);
              f && f->isVisible() && out.insert(f).second &&
              std::find(frames.begin(), frames.end(), QPointer<QWidget>(f)) == frames.end())
            frames.push_back(f);
    return out;
  }
  static QString kindName(int k) { return InvArtKindName(k, true); }

  TParentForm* host = nullptr;
  std::vector<QPointer<QWidget>> frames;
  std::map<int, int> transOf;
  TDateTime day0 = 0;
  int stock = 0, center = 0, mat = 0, kind = 0, acc = 0, sheets = 0;
  int R = 0, Ret = 0, DRet = 0, Adj = 0, PC = 0, I = 0, EffI = 0, IRet = 0, EffR = 0, EffRet = 0, T = 0, TS = 0;
};

// Opened on the return, the tree stands at its receipt: the groups in the
// order their first row comes (price corrections, then returns, then
// adjustments, then effects), each kind-1 line with the effects it carries
// and the issue that takes the receipt's price; the return is selected.
TEST_P(InvTransTree, OnAReturnTheTreeIsRootedAtItsReceiptWithEveryLinkedLine) {
  TInvTransTreeFrame* f = open(Ret);
  EXPECT_EQ(f->RootKey(), R);
  const QStringList want = {
      kindName(0),
      "  " + u8("اصلاحات بها"),
      "    " + kindName(40),
      "      " + u8("تاثير بر ساير رخدادها"),
      "        " + u8("تاثير بر %1").arg(kindName(6)),
      "  " + u8("برگشتها"),
      "    " + kindName(12),
      "      " + u8("تاثير از ساير رخدادها"),
      "        " + u8("تاثير از %1").arg(kindName(49)),
      "    " + kindName(12),
      "  " + u8("تعديلات"),
      "    " + kindName(49),
      "      " + u8("تاثير بر ساير رخدادها"),
      "        " + u8("تاثير بر %1").arg(kindName(12)),
      "  " + u8("تاثير از ساير رخدادها"),
      "    " + u8("تاثير از %1").arg(kindName(18)),
      "  " + u8("خروجهاي شناسايي ويژه"),
      "    " + kindName(6),
  };
  EXPECT_EQ(dumpTree(f->trv_Main), want);
  ASSERT_NE(f->SelectedNode(), nullptr);
  EXPECT_EQ(f->SelectedNode()->LineKey, Ret);
  EXPECT_EQ(f->SelectedNode()->NodeKind, nkDiff);
  EXPECT_EQ(f->lbl_TransKind->Caption(), kindName(12));
  EXPECT_EQ(f->lbl_Desc->Caption(), QStringLiteral("line 2"));
  EXPECT_EQ(f->Caption(), u8(SInvTransTreeCaption));
  EXPECT_TRUE(f->Floating);
}

// Each line's own tree: the levels by the links, as a table.
TEST_P(InvTransTree, EveryLinkKindHasItsGroup) {
  const struct {
    const char* what;
    int* line;
    int root;
    std::vector<std::pair<int, QString>> nodes;  // (node kind, caption) in order
  } cases[] = {
      {"the issue: its effect and return, its price reference",
       &I,
       0,
       {{nkRoot, kindName(6)},
        {nkReturns, u8("برگشتها")},
        {nkDiff, kindName(18)},
        {nkEffectsOn, u8("تاثير بر ساير رخدادها")},
        {nkEffectOn, u8("تاثير بر %1").arg(kindName(0))},
        {nkEffectsFrom, u8("تاثير از ساير رخدادها")},
        {nkEffectFrom, u8("تاثير از %1").arg(kindName(40))},
        {nkPriceRefGroup, u8("مرجع شناسايي ويژه")},
        {nkPriceRef, kindName(0)}}},
      {"the transfer: its side",
       &T,
       0,
       {{nkRoot, kindName(44)}, {nkOppSides, u8("طرف(هاي) نقل و انتقال")}, {nkOppSide, kindName(46)}}},
      {"the side: its counterpart",
       &TS,
       0,
       {{nkRoot, kindName(46)}, {nkOppGroup, u8("نقل و انتقال")}, {nkOpp, kindName(44)}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TInvTransTreeFrame* f = open(*c.line);
    std::vector<std::pair<int, QString>> got;
    std::function<void(TTreeNode*)> walk = [&](TTreeNode* n) {
      for (; n; n = n->GetNextSibling()) {
        got.emplace_back(static_cast<TTransNode*>(n)->NodeKind, n->Text());
        walk(n->GetFirstChild());
      }
    };
    walk(f->trv_Main->Items()->GetFirstNode());
    EXPECT_EQ(got, c.nodes);
    EXPECT_EQ(f->SelectedNode()->LineKey, *c.line);
  }
}

// The receipt's final amount and price net of its differences (a
// difference's price first net of the effects hanging on it); excluding
// drafts drops the draft return from the tree and from those figures.
TEST_P(InvTransTree, TheReceiptsFinalFiguresAreNetOfItsDifferences) {
  struct TDiff {
    int amount, price, effectsOnIt;
    bool draft;
  };
  // Ret (its price net of EffRet), DRet, Adj, PC, EffR.
  const TDiff diffs[] = {
      {2, 200, 20, false}, {1, 100, 0, true}, {1, 50, 0, false}, {0, 300, 0, false}, {0, 100, 0, false}};
  for (bool exclude : {false, true}) {
    SCOPED_TRACE(exclude ? "drafts excluded" : "drafts included");
    int amount = 10, price = 1000;
    for (const TDiff& d : diffs)
      if (!(exclude && d.draft)) {
        amount -= d.amount;
        price -= d.price - d.effectsOnIt;
      }
    TInvTransTreeFrame* f = open(R, exclude);
    EXPECT_EQ(f->cb_ExcludeDraft->Checked(), exclude);
    TTransNode* root = f->RootNode();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->Amount, Currency(10));
    EXPECT_EQ(root->FinalAmount, Currency(amount));
    EXPECT_EQ(root->FinalPrice, Currency(price));
    EXPECT_EQ(root->FinalFee, TTransNode::UnitFee(Currency(price), Currency(amount)));
    EXPECT_EQ(shown(f->lbl_FinalAmount), Currency(amount));
    EXPECT_EQ(shown(f->lbl_FinalPrice), Currency(price));
    EXPECT_EQ(shown(f->lbl_Amount), Currency(10));
    EXPECT_EQ(shown(f->lbl_Price), Currency(1000));
    const bool hasDraft = f->SelectLine(DRet);
    EXPECT_EQ(hasDraft, !exclude);
  }
  // A draft root still shows when drafts are excluded.
  conn->execute(QStringLiteral("update _Arts set art_State = 0 where art_Key = (select itr_ArtKey from _InvTranses "
                               "where itr_Key = ?)"),
                {DbValue(R)});
  TInvTransTreeFrame* f = open(DRet, true);
  ASSERT_NE(f->RootNode(), nullptr);
  EXPECT_EQ(f->RootNode()->LineKey, R);
  EXPECT_EQ(f->SelectedNode()->LineKey, R) << "the asked draft line is not in the tree; the root stays selected";
  // The box refreshes the tree in place.
  f->cb_ExcludeDraft->SetChecked(false);
  f->cb_ExcludeDraftClick(f->cb_ExcludeDraft);
  EXPECT_FALSE(f->ExcludeDraft());
  EXPECT_TRUE(f->SelectLine(DRet));
}

// A jump goes to the linked line's tree in place; back and forward
// restore the selection the user left; a jump into a new window keeps the
// choice about drafts; jumps on the root, a kind-1 node or a group do
// nothing.
TEST_P(InvTransTree, JumpsBackAndForwardRestoreTheSelections) {
  TInvTransTreeFrame* f = open(R, true);
  for (int line : {R, Adj}) {
    ASSERT_TRUE(f->SelectLine(line));
    EXPECT_FALSE(f->btn_Jump->Enabled());
    f->btn_JumpClick(f->btn_Jump);
    EXPECT_EQ(f->Traces().size(), 1u);
  }
  ASSERT_TRUE(f->SelectLine(I));
  EXPECT_TRUE(f->btn_Jump->Enabled());
  f->btn_JumpClick(f->mi_Jump);
  EXPECT_EQ(f->RootKey(), I);
  EXPECT_EQ(f->SelectedNode()->LineKey, I);
  EXPECT_TRUE(f->btn_Back->Enabled());
  EXPECT_FALSE(f->btn_Forward->Enabled());
  ASSERT_TRUE(f->SelectLine(IRet));
  // Back: the receipt's tree on the issue, as left.
  f->btn_BackClick(f->btn_Back);
  EXPECT_EQ(f->RootKey(), R);
  EXPECT_EQ(f->SelectedNode()->LineKey, I);
  EXPECT_FALSE(f->btn_Back->Enabled());
  EXPECT_TRUE(f->btn_Forward->Enabled());
  f->btn_BackClick(f->btn_Back);
  EXPECT_EQ(f->RootKey(), R);
  // Forward: the tree on its return.
  f->btn_ForwardClick(f->btn_Forward);
  EXPECT_EQ(f->RootKey(), I);
  EXPECT_EQ(f->SelectedNode()->LineKey, IRet);
  f->btn_ForwardClick(f->btn_Forward);
  EXPECT_EQ(f->TraceIndex(), 1);
  // An effect node jumps to its source: from the effect to the
  // price correction, whose root is the receipt.
  ASSERT_TRUE(f->SelectLine(EffI));
  f->btn_JumpClick(f->btn_Jump);
  EXPECT_EQ(f->RootKey(), R);
  EXPECT_EQ(f->SelectedNode()->LineKey, PC);
  EXPECT_EQ(f->Traces().size(), 3u);
  // A jump from further back drops the entries ahead.
  f->btn_BackClick(f->btn_Back);
  f->btn_BackClick(f->btn_Back);
  ASSERT_TRUE(f->SelectLine(I));
  f->btn_JumpClick(f->btn_Jump);
  EXPECT_EQ(f->Traces().size(), 2u);
  EXPECT_FALSE(f->btn_Forward->Enabled());
  // Into a new window, with the old window's choice.
  ASSERT_TRUE(f->SelectLine(R));
  const std::set<TInvTransTreeFrame*> before = openTrees();
  f->btn_JumpClick(f->mi_JumpNewFrame);
  const std::set<TInvTransTreeFrame*> trees = openTrees();
  ASSERT_EQ(trees.size(), before.size() + 1);
  TInvTransTreeFrame* other = nullptr;
  for (TInvTransTreeFrame* t : trees)
    if (!before.count(t))
      other = t;
  ASSERT_NE(other, nullptr);
  EXPECT_EQ(other->RootKey(), R);
  EXPECT_TRUE(other->ExcludeDraft());
  EXPECT_EQ(other->Traces().size(), 1u);
  EXPECT_EQ(f->RootKey(), I) << "the old window stays where it was";
}

// The keys of the frame: Shift+F6 back, F6 forward, Ctrl+Enter jumps.
TEST_P(InvTransTree, TheFramesKeysDriveTheHistory) {
  TInvTransTreeFrame* f = open(R);
  ASSERT_TRUE(f->SelectLine(I));
  const quint16 enter = QtKeyToVK(Qt::Key_Return), f6 = QtKeyToVK(Qt::Key_F6), other = QtKeyToVK(Qt::Key_A);
  quint16 key = enter;
  f->FrameKeyDown(key, 1u << ssCtrl);
  EXPECT_EQ(key, 0);
  EXPECT_EQ(f->RootKey(), I);
  key = f6;
  f->FrameKeyDown(key, 1u << ssShift);
  EXPECT_EQ(f->RootKey(), R);
  key = f6;
  f->FrameKeyDown(key, 0);
  EXPECT_EQ(f->RootKey(), I);
  key = other;
  f->FrameKeyDown(key, 0);
  EXPECT_EQ(key, other) << "other keys pass on";
}

// Enter opens the sheet of the line in its editor on the line; the
// department is -1 with facility 216, else the user's own.
TEST_P(InvTransTree, ViewingTheSheetOpensItsEditorOnTheLine) {
  struct TCall {
    int cls = -1, kindKey = 0, line = 0, sheet = 0, dept = 0;
    bool floating = false;
  } call;
  TModuleArtHooks::OpenInvArt = [&](int cls, int kindKey, int line, bool floating, int sheet, int dept) {
    call = {cls, kindKey, line, sheet, dept, floating};
  };
  const int sheetOfAdj =
      conn->scalar(QStringLiteral("select iart_Key from _InvArts inner join _InvTranses on iart_ArtKey = itr_ArtKey "
                                  "where itr_Key = ?"),
                   {DbValue(Adj)})
          .toInt();
  for (bool others : {true, false}) {
    SCOPED_TRACE(others ? "with 216" : "without 216");
    if (!others)
      withoutFacilities({OtherDeptsReportsFacility});
    TInvTransTreeFrame* f = open(Adj);
    call = {};
    quint16 key = QtKeyToVK(Qt::Key_Return);
    f->FrameKeyDown(key, 0);
    EXPECT_EQ(call.cls, 0);
    EXPECT_EQ(call.kindKey, kind);
    EXPECT_EQ(call.line, transOf[Adj]);
    EXPECT_EQ(call.sheet, sheetOfAdj);
    EXPECT_EQ(call.dept, others ? -1 : kUserDept);
    // A group node views nothing.
    f->trv_Main->SetSelected(f->SelectedNode()->Parent());
    call = {};
    EXPECT_FALSE(f->btn_ViewInvArt->Enabled());
    f->btn_ViewInvArtClick(f->btn_ViewInvArt);
    EXPECT_EQ(call.cls, -1);
  }
}

// The main window's questions, and its commands for the line's reports
// (Ctrl+F11 and the like): the goods card and the centre's report open
// floating, standing on the node's voucher line, for the fiscal year of
// its date, the line not merged into the receipt it returns.
TEST_P(InvTransTree, TheMainWindowsMessagesOpenTheReportsOnTheLine) {
  RegisterMatTransReports();
  RegisterICTransReports();
  TInvTransTreeFrame* f = open(Ret);
  auto ask = [f](unsigned msg) {
    TMessage m;
    m.Msg = msg;
    f->WndProc(m);
    return int(m.Result);
  };
  EXPECT_EQ(ask(fmMatKey), mat);
  EXPECT_EQ(ask(fmICKey), center);
  const struct {
    unsigned msg;
    bool goods;
    int aggKind;
  } cases[] = {{fmMatTrans, true, 0}, {fmMatDateLedger, true, 4}, {fmICTrans, false, 0}, {fmICDateLedger, false, 4}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.msg);
    std::set<QWidget*> before;
    for (QWidget* w : QApplication::allWidgets())
      before.insert(w);
    EXPECT_EQ(ask(c.msg), 1);
    TInvTransMDRepCDSFrame* report = nullptr;
    for (QWidget* w : QApplication::allWidgets())
      if (auto* r = dynamic_cast<TInvTransMDRepCDSFrame*>(w); r && !before.count(w) && r->isVisible())
        report = r;
    ASSERT_NE(report, nullptr) << "no report opened";
    frames.push_back(report);
    EXPECT_NE(dynamic_cast<TMatTransCDSFrame*>(report) != nullptr, !c.goods);
    EXPECT_EQ(report->GetMasterCaption(), c.goods ? QStringLiteral("alpha") : QStringLiteral("shop"));
    EXPECT_EQ(report->AggKind(), c.aggKind);
    EXPECT_TRUE(report->Floating);
    const TInvAggedTransParams& p = report->GetParams().TransParams;
    EXPECT_TRUE(p.SingleFY);
    EXPECT_EQ(p.FYDate, app->SysInf().GetFiscalYearStartOf(day0 + 2));
    EXPECT_TRUE(p.AllDepts);
    EXPECT_FALSE(p.MergeRets || p.MergeAdjPrices || p.MergeAdjAmounts);
    if (c.aggKind == 0) {
      EXPECT_EQ(report->GetCurrentTransKey(), transOf[Ret]);
    }
  }
  TModuleArtHooks::OpenMatTransReport = nullptr;
  TModuleArtHooks::OpenICTransReport = nullptr;
  InvTransMDHooks::OpenICTransReport = nullptr;
  // On a group node nothing opens and nothing is answered.
  f->trv_Main->SetSelected(f->SelectedNode()->Parent());
  EXPECT_EQ(ask(fmMatTrans), 0);
  EXPECT_EQ(ask(fmMatKey), 0);
}

// The screens that open the tree ask for drafts to be included: the sheet
// editor and the line list through their hook, the transaction reports
// through theirs.
TEST_P(InvTransTree, TheOpenersIncludeDrafts) {
  RegisterInvTransTree();
  ASSERT_TRUE(bool(TInvTraceTreeHooks::ShowInvTransTree));
  ASSERT_TRUE(bool(InvTransMDHooks::OpenInvTraceTree));
  const std::function<void()> openers[] = {[&] { TInvTraceTreeHooks::ShowInvTransTree(DRet, false); },
                                           [&] { InvTransMDHooks::OpenInvTraceTree(DRet, true, true); }};
  for (const auto& opener : openers) {
    const std::set<TInvTransTreeFrame*> before = openTrees();
    opener();
    TInvTransTreeFrame* tree = nullptr;
    for (TInvTransTreeFrame* t : openTrees())
      if (!before.count(t))
        tree = t;
    ASSERT_NE(tree, nullptr);
    EXPECT_FALSE(tree->ExcludeDraft());
    EXPECT_EQ(tree->RootKey(), R);
    EXPECT_EQ(tree->SelectedNode()->LineKey, DRet) << "the draft return shows, selected";
  }
  TInvTraceTreeHooks::ShowInvTransTree = nullptr;
  InvTransMDHooks::OpenInvTraceTree = nullptr;
}

// Without facility 378 the fee and price labels are empty and their
// captions disabled; the absorbed costs still show.
TEST_P(InvTransTree, WithoutRialReportsFeesAndPricesStayEmpty) {
  for (bool rial : {true, false}) {
    SCOPED_TRACE(rial ? "with 378" : "without 378");
    if (!rial)
      withoutFacilities({InvRialReportsFacility});
    TInvTransTreeFrame* f = open(I);
    EXPECT_EQ(f->lbl_FeeMsg->Enabled(), rial);
    EXPECT_EQ(f->lbl_PriceMsg->Enabled(), rial);
    for (TLabel* l : {f->lbl_Fee, f->lbl_FinalFee, f->lbl_Price, f->lbl_FinalPrice})
      EXPECT_EQ(l->Caption().isEmpty(), !rial) << l->Name().toStdString();
    EXPECT_EQ(shown(f->lbl_SumACIPrice), Currency());
    EXPECT_EQ(shown(f->lbl_Amount), Currency(3));
    EXPECT_EQ(shown(f->lbl_FinalAmount), Currency(2)) << "less its return";
    EXPECT_EQ(f->lbl_UnitName->Caption(), QStringLiteral("box"));
    EXPECT_EQ(f->lbl_Stock->Caption(), QStringLiteral("(12)  central"));
    EXPECT_EQ(f->lbl_IC->Caption(), QStringLiteral("(3)  shop"));
    EXPECT_EQ(f->lbl_Batch->Caption(), QString());
    EXPECT_EQ(f->lbl_ArtNum->Caption(), u8("%1 (در كل %1)").arg(6));
    if (rial) {
      EXPECT_EQ(shown(f->lbl_Fee), Currency(100));
      EXPECT_EQ(shown(f->lbl_FinalPrice), Currency(300 - 90 - 100)) << "less its effect and its return";
      EXPECT_EQ(shown(f->lbl_FinalFee), Currency(55));
    }
  }
}

// The costs a line absorbed, a discount counted negative, once the cost
// system's tables are there.
TEST_P(InvTransTree, AbsorbedCostsCountADiscountNegative) {
  conn->execute(QStringLiteral("create table _CostTranses (ct_Key integer primary key, ct_InvRel integer)"));
  conn->execute(
      QStringLiteral("create table _CostInvCross (cic_Key integer primary key, cic_CostTransKey integer, "
                     "cic_InvTransKey integer, cic_Price bigint)"));
  if (std::get<0>(GetParam()) == DbBackend::PostgreSQL)
    for (const char* table : {"_CostTranses", "_CostInvCross"})
      conn->execute(QStringLiteral("grant select on %1 to public").arg(QLatin1String(table)));
  conn->execute(QStringLiteral("insert into _CostTranses (ct_Key, ct_InvRel) values (1, 2), (2, 6)"));
  conn->execute(QStringLiteral("insert into _CostInvCross (cic_Key, cic_CostTransKey, cic_InvTransKey, cic_Price) "
                               "values (1, 1, ?, ?), (2, 2, ?, ?)"),
                {DbValue(R), DbValue(Currency(70)), DbValue(R), DbValue(Currency(20))});
  TInvTransTreeFrame* f = open(R);
  EXPECT_EQ(f->RootNode()->SumACIPrice, Currency(50));
  EXPECT_EQ(shown(f->lbl_SumACIPrice), Currency(50));
  ASSERT_TRUE(f->SelectLine(Ret));
  EXPECT_EQ(shown(f->lbl_SumACIPrice), Currency());
}

// A line that is gone: the window being opened is not left behind; an
// open window whose root went closes on refresh with the message, while a
// selected line that went leaves the root selected. A chain of changed
// lines that goes round ends with the same refusal.
TEST_P(InvTransTree, GoneLinesAndCyclesEndWithTheRefusal) {
  const QString notFound = u8(SInvTransNotFound);
  const size_t before = openTrees().size();
  EXPECT_EQ(raised([&] { ShowInvTransTree(987654, false); }), notFound);
  QCoreApplication::processEvents();
  EXPECT_EQ(openTrees().size(), before);

  TInvTransTreeFrame* f = open(T);
  ASSERT_TRUE(f->SelectLine(TS));
  conn->execute(QStringLiteral("delete from _InvTranses where itr_Key = ?"), {DbValue(TS)});
  f->btn_RefreshClick(f->btn_Refresh);
  EXPECT_EQ(f->SelectedNode()->LineKey, T);
  conn->execute(QStringLiteral("delete from _InvTranses where itr_Key = ?"), {DbValue(T)});
  QPointer<QWidget> alive(f);
  EXPECT_EQ(raised([&] { f->btn_RefreshClick(f->btn_Refresh); }), notFound);
  QCoreApplication::processEvents();
  EXPECT_TRUE(alive.isNull()) << "the window closed itself";

  const int a = line({13, 12, 1, 10, R});
  const int b = line({14, 12, 1, 10, a});
  conn->execute(QStringLiteral("update _InvTranses set itr_DiffRefKey = ? where itr_Key = ?"),
                {DbValue(b), DbValue(a)});
  EXPECT_EQ(raised([&] { ShowInvTransTree(b, false); }), notFound);
  QCoreApplication::processEvents();
}

// Another department's linked lines show only to a user who may read the
// documents of other departments.
TEST_P(InvTransTree, OtherDepartmentsLinesNeedTheirFacility) {
  const int other = line({15, 12, 1, 10, R, 0, 0, 0, 1, 2});
  for (bool others : {true, false}) {
    SCOPED_TRACE(others ? "with 216" : "without 216");
    if (!others)
      withoutFacilities({OtherDeptsReportsFacility});
    TInvTransTreeFrame* f = open(R);
    EXPECT_EQ(f->SelectLine(other), others);
    EXPECT_EQ(f->RootNode()->FinalAmount, Currency(others ? 5 : 6));
  }
}

// The unit fee: |price| / |amount| to four places, ties to even, 0 for no
// amount.
TEST(TransNode, TheUnitFeeIsTheAbsolutePriceOverTheAbsoluteAmount) {
  const struct {
    const char *price, *amount, *fee;
  } cases[] = {
      {"1000", "10", "100"}, {"-300", "-3", "100"}, {"300", "-3", "100"},      {"5", "0", "0"}, {"1", "3", "0.3333"},
      {"2", "3", "0.6667"},  {"0.0001", "2", "0"},  {"0.0003", "2", "0.0002"}, {"0", "7", "0"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(TTransNode::UnitFee(Currency::fromString(QLatin1String(c.price)),
                                  Currency::fromString(QLatin1String(c.amount))),
              Currency::fromString(QLatin1String(c.fee)))
        << c.price << " / " << c.amount;
}

// The tree with its panel as the user sees it.
TEST_P(InvTransTree, Screenshot) {
  TInvTransTreeFrame* f = open(Ret);
  auto* window = dynamic_cast<TCustomForm*>(f->Parent());
  ASSERT_NE(window, nullptr);
  // 570 by 600 outside, less the dialog border.
  EXPECT_NEAR(window->Width(), 570, 4);
  EXPECT_NEAR(window->Height(), 600, 4);
  const QString name = QString::fromUtf8(::testing::UnitTest::GetInstance()->current_test_info()->name());
  SaveScreenshot(window, qEnvironmentVariable("VIVUR_SCREENSHOT_DIR", testkit::tempDir()) +
                             QStringLiteral("/InvTransTree-") +
                             QString(name).replace(QLatin1Char('/'), QLatin1Char('-')) + QStringLiteral(".png"));
}

VIVUR_ACC_ROADS(InvTransTree);

}  // namespace
