// The sales-view trace tree on both backends, in process and over
// vivur-server, without the sales module in the login: a goods request
// with its inventory lines (one with adjustments of both kinds and a
// return), a temporary receipt taken into one of the lines, approved,
// pending and rejected receipts not yet taken in, and a second request.
// The levels and their parents, the selection of the asked line, the
// adjustment sums, the refusals, history and the alternate tree, and a
// request whose lines run past one statement's key batch.
#include "accounting/vouchers/ui/ModuleArtHooks.h"
#include "client/AccHU.h"
#include "client/SysInf.h"
#include "core/SolarDate.h"
#include "inventory/documents/tests/InvSheetServedFixture.h"
#include "inventory/documents/ui/InvTraceTreeHooks.h"
#include "inventory/reports/ui/ICTransReport.h"
#include "inventory/reports/ui/InvTransMDHooks.h"
#include "inventory/reports/ui/MatTransReport.h"
#include "inventory/reports/ui/SalesTransTreeFrame.h"
#include "inventory/reports/ui/tests/InvRepDefModules.h"
#include "inventory/reports/ui/tests/SalesModuleTables.h"
#include "inventory/requests/ui/InvPreArtCDSFrame.h"
#include "inventory/tempreceipts/InvQrtServer.h"
#include "inventory/tempreceipts/ui/InvQrtArtCDSFrame.h"
#include "inventory/tempreceipts/ui/InvQrtArtsDD_DM.h"
#include "platform/db/DbClientAccess.h"
#include "platform/db/DbConnection.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/testkit/TestEnv.h"
#include "platform/ui/Controls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "sales/proformas/ui/SalesArtsDD_DM.h"
#include "sales/proformas/ui/SalesDocsDD_DM.h"
#include "server/AccTreeProcs.h"
#include "ui/framework/ParentForm.h"
#include "ui/framework/ReportCDSFrame.h"
#include "ui/main/MainForm.h"

#include <QApplication>
#include <QCoreApplication>
#include <QPointer>

#include <mutex>
#include <set>

// Inside the sales tree's namespace its node, node kinds and reader come
// before the inventory tree's global ones of the same names.
namespace SalesTree {
namespace {

QString raised(const std::function<void()>& f) {
  try {
    f();
  } catch (const Exception& e) {
    return e.Message;
  }
  return QString();
}

// (indent by level, node kind, key, caption) of every node in tree order.
struct TRow {
  int level, kind, key;
  QString caption;
  bool operator==(const TRow& o) const {
    return level == o.level && kind == o.kind && key == o.key && caption == o.caption;
  }
};
std::ostream& operator<<(std::ostream& os, const TRow& r) {
  return os << r.level << " " << r.kind << " " << r.key << " " << r.caption.toStdString();
}

std::vector<TRow> dumpTree(TTreeView* tree) {
  std::vector<TRow> out;
  std::function<void(TTreeNode*)> walk = [&](TTreeNode* n) {
    for (; n; n = n->GetNextSibling()) {
      auto* t = static_cast<TTransNode*>(n);
      out.push_back({n->Level(), t->NodeKind, t->Key, n->Text()});
      walk(n->GetFirstChild());
    }
  };
  walk(tree->Items()->GetFirstNode());
  return out;
}

class SalesTransTree : public InvSheetServedTest {
 protected:
  static void SetUpTestSuite() {
    InvSheetServedTest::SetUpTestSuite();
    MakeInvRepDefModules();
    static std::once_flag once;
    std::call_once(once, [] {
      RegisterInvQrtArtsDDModule();
      CreateDDModules(nullptr);
    });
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
    preKind = insertKey("insert into _InvPreArtKinds (ipak_Code, ipak_Name) values (7, 'purchase') returning ipak_Key");
    preArt = insertKey(
        "insert into _InvPreArts (ipart_InvPreArtKindKey, ipart_Series, ipart_Num, ipart_Date, ipart_Dept, "
        "ipart_StockKey) values (?, 1, 1, ?, ?, ?) returning ipart_Key",
        {DbValue(preKind), DbValue::fromDateTime(day0), DbValue(int(kUserDept)), DbValue(stock)});
    qrtArt = insertKey(
        "insert into _InvQrtArts (iqart_Date, iqart_Dept, iqart_Series, iqart_Num, iqart_StockKey, "
        "iqart_InvCenterKey) values (?, ?, 1, 1, ?, ?) returning iqart_Key",
        {DbValue::fromDateTime(day0 + 1), DbValue(int(kUserDept)), DbValue(stock), DbValue(center)});
    Q1 = request(1, 0, 10);
    Q2 = request(2, 0, 4);
    QTaken = receipt(Q1, 1, 3, 1);
    QApproved = receipt(Q1, 2, 2, 1);
    QPending = receipt(Q1, 3, 1, 0);
    QRejected = receipt(Q1, 4, 1, 2);
    QOther = receipt(Q2, 5, 1, 1);
    L1 = line({2, 0, 3, 300, Q1, 0, 0, QTaken});
    L2 = line({3, 0, 5, 500, Q1});
    A1 = line({4, 49, 1, 10, 0, L2});
    A2 = line({5, 50, 2, 20, 0, L2});
    R1 = line({6, 12, 1, 100, 0, L2, L2});
  }
  void TearDown() override {
    for (QPointer<QWidget>& w : frames)
      if (auto* f = dynamic_cast<TChildFrame*>(w.data()))
        f->Free();
    frames.clear();
    TInvTraceTreeHooks::ShowInvTransTree = nullptr;
    TInvTraceTreeHooks::ShowSalesTransTree = nullptr;
    TReportParams::MainWindow = nullptr;
    if (host)
      host->Free();
    host = nullptr;
    InvSheetServedTest::TearDown();
  }
  int request(int order, int transKind, int amount) {
    return insertKey(
        "insert into _InvPreTranses (iptr_InvPreArtKey, iptr_TransKind, iptr_Order, iptr_MatKey, iptr_Amount, "
        "iptr_StockKey, iptr_Inserter, iptr_Confirmed, iptr_Confirmer) values (?, ?, ?, ?, ?, ?, ?, 1, ?) returning "
        "iptr_Key",
        {DbValue(preArt), DbValue(transKind), DbValue(order), DbValue(mat), DbValue(Currency(amount)), DbValue(stock),
         DbValue(app->GetUserInf().Num), DbValue(app->GetUserInf().Num)});
  }
  // A receipt line of the request; state 0 awaiting inspection, 1
  // approved, 2 rejected.
  int receipt(int preTrans, int order, int amount, int state) {
    const int user = app->GetUserInf().Num;
    return insertKey(
        "insert into _InvQrtTranses (iqtr_InvQrtArtKey, iqtr_TransKind, iqtr_Order, iqtr_MatKey, iqtr_StockKey, "
        "iqtr_InvCenterKey, iqtr_Amount, iqtr_State, iqtr_Inspector, iqtr_InspectDate, iqtr_InvPreTransKey, "
        "iqtr_Inserter) values (?, 1, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) returning iqtr_Key",
        {DbValue(qrtArt), DbValue(order), DbValue(mat), DbValue(stock), DbValue(center), DbValue(Currency(amount)),
         DbValue(state), state > 0 ? DbValue(user) : DbValue(), state > 0 ? DbValue::fromDateTime(day0 + 2) : DbValue(),
         preTrans > 0 ? DbValue(preTrans) : DbValue(), DbValue(user)});
  }
  struct TLine {
    int day, transKind, amount, price;
    int preTrans = 0, diffRef = 0, priceRef = 0, qrtTrans = 0;
  };
  int line(const TLine& l) {
    ++sheets;
    const int sheet = insertSheet({kind, day0 + l.day, kUserDept, stock, center, 1, sheets, sheets, sheets, 0});
    const int art =
        conn->scalar(QStringLiteral("select iart_ArtKey from _InvArts where iart_Key = ?"), {DbValue(sheet)}).toInt();
    const int trans = insertKey(
        "insert into _Transes (tr_ArtKey, tr_Order, tr_AccKey, tr_Deb, tr_Cre, tr_OwnerSW, tr_InvKind, tr_OrgArtKey, "
        "tr_Desc) values (?, 1, ?, 0, 0, 2, 1, ?, 'line') returning tr_Key",
        {DbValue(art), DbValue(acc), DbValue(art)});
    auto ref = [](int k) { return k > 0 ? DbValue(k) : DbValue::fromVariant(QVariant()); };
    return insertKey(
        "insert into _InvTranses (itr_TransKey, itr_ArtKey, itr_Date, itr_TransKind, itr_StockKey, itr_InvCenterKey, "
        "itr_MatKey, itr_Order, itr_Amount, itr_Price, itr_OppKind, itr_DiffRefKey, itr_PriceRefKey, "
        "itr_InvPreTransKey, itr_InvQrtTransKey) values (?, ?, ?, ?, ?, ?, ?, 1, ?, ?, 2, ?, ?, ?, ?) returning "
        "itr_Key",
        {DbValue(trans), DbValue(art), DbValue::fromDateTime(day0 + l.day), DbValue(l.transKind), DbValue(stock),
         DbValue(center), DbValue(mat), DbValue(Currency(l.amount)), DbValue(Currency(l.price)), ref(l.diffRef),
         ref(l.priceRef), ref(l.preTrans), ref(l.qrtTrans)});
  }
  TSalesTransTreeFrame* open(int key, int lineKind) {
    TSalesTransTreeFrame* f = TSalesTransTreeFrame::DoTree(key, lineKind);
    if (f)
      frames.push_back(f);
    return f;
  }
  static QString inv(int transKind) { return u8("انبار: رخداد %1").arg(InvArtKindName(transKind, true)); }

  TParentForm* host = nullptr;
  std::vector<QPointer<QWidget>> frames;
  TDateTime day0 = 0;
  int stock = 0, center = 0, mat = 0, kind = 0, acc = 0, sheets = 0, preKind = 0, preArt = 0, qrtArt = 0;
  int Q1 = 0, Q2 = 0, QTaken = 0, QApproved = 0, QPending = 0, QRejected = 0, QOther = 0;
  int L1 = 0, L2 = 0, A1 = 0, A2 = 0, R1 = 0;
};

// Opened on an inventory line the tree stands at the placeholder root
// with the line's request below it; the receipt taken into a line hangs
// under that line, the approved one not yet taken under its group, the
// others with their status; the asked line is selected.
TEST_P(SalesTransTree, FromAnInventoryLineTheRequestChainHangsUnderThePlaceholder) {
  TSalesTransTreeFrame* f = open(L2, 3);
  ASSERT_NE(f, nullptr);
  const QString req = u8("درخواست كالا: رخداد %1").arg(InvArtKindName(0, false));
  const std::vector<TRow> want = {
      {0, nkRoot, 0, u8("پيش فاكتور يا قرارداد (ندارد يا قابل نمايش نيست)")},
      {1, nkGoodsRequest, Q1, req},
      {2, nkInvLine, L1, inv(0)},
      {3, nkReceipt, QTaken, u8("رسيد موقت")},
      {2, nkInvLine, L2, inv(0)},
      {3, nkLineAdjustments, 0, u8("تعديلات")},
      {4, nkInvAdjustment, A1, inv(49)},
      {4, nkInvAdjustment, A2, inv(50)},
      {3, nkLineReturns, 0, u8("برگشتها")},
      {4, nkInvReturn, R1, inv(12)},
      {2, nkApprovedReceipts, 0, u8("رسيدهاي موقت تاييد شده")},
      {3, nkReceipt, QApproved, u8("رسيد موقت")},
      {2, nkOtherReceipts, 0, u8("ساير رسيدهاي موقت")},
      {3, nkReceipt, QPending, u8("رسيد موقت (در انتظار بازرسي)")},
      {3, nkReceipt, QRejected, u8("رسيد موقت (رد شده از بازرسي)")},
  };
  EXPECT_EQ(dumpTree(f->trv_Main), want);
  ASSERT_NE(f->SelectedNode(), nullptr);
  EXPECT_EQ(f->SelectedNode()->Key, L2);
  EXPECT_EQ(f->SelectedNode()->NodeKind, nkInvLine);
  // Minus the adjustments' amounts; the return is not an adjustment.
  EXPECT_EQ(f->SelectedNode()->AdjAmount, Currency(-3));
  EXPECT_EQ(f->FindNode(L1, nkInvLine)->AdjAmount, Currency());
  EXPECT_EQ(f->Caption(), u8(SSalesTransTreeCaption));
  EXPECT_TRUE(f->Floating);
  EXPECT_TRUE(f->btn_AlternateTree->Enabled() == bool(TInvTraceTreeHooks::ShowInvTransTree));
}

// Every start places itself in the same chain: the asked node is the
// selected one; a line without a request stands under the request
// placeholder, a receipt without one too.
TEST_P(SalesTransTree, EveryStartSelectsItsOwnNode) {
  const int loose = line({8, 0, 1, 10});
  const int looseQrt = receipt(0, 9, 1, 0);
  const struct {
    const char* what;
    int* key;
    int lineKind, kind;
    int rows;  // nodes in the tree
  } cases[] = {
      {"the request", &Q1, 1, nkGoodsRequest, 15},
      {"the other request", &Q2, 1, nkGoodsRequest, 4},
      {"an adjustment", &A2, 3, nkInvAdjustment, 15},
      {"the return: a chain of its own", &R1, 3, nkInvLine, 4},
      {"a receipt taken in", &QTaken, 7, nkReceipt, 15},
      {"a pending receipt", &QPending, 7, nkReceipt, 15},
      {"a line without a request", &const_cast<int&>(loose), 3, nkInvLine, 3},
      {"a receipt without a request", &const_cast<int&>(looseQrt), 7, nkReceipt, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TSalesTransTreeFrame* f = open(*c.key, c.lineKind);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(int(dumpTree(f->trv_Main).size()), c.rows);
    ASSERT_NE(f->SelectedNode(), nullptr);
    EXPECT_EQ(f->SelectedNode()->Key, *c.key);
    EXPECT_EQ(f->SelectedNode()->NodeKind, c.kind);
  }
  // The line without a request: placeholder root, request placeholder,
  // the line.
  TSalesTransTreeFrame* f = open(loose, 3);
  const std::vector<TRow> want = {
      {0, nkRoot, 0, u8("پيش فاكتور يا قرارداد (ندارد يا قابل نمايش نيست)")},
      {1, nkGoodsRequest, 0, u8("درخواست كالا (ندارد)")},
      {2, nkInvLine, loose, inv(0)},
  };
  EXPECT_EQ(dumpTree(f->trv_Main), want);
}

// The return line's own tree shows its reference, not returns.
TEST_P(SalesTransTree, AReturnShowsTheLineItRefersTo) {
  TSalesTransTreeFrame* f = open(R1, 3);
  const std::vector<TRow> want = {
      {0, nkRoot, 0, u8("پيش فاكتور يا قرارداد (ندارد يا قابل نمايش نيست)")},
      {1, nkGoodsRequest, 0, u8("درخواست كالا (ندارد)")},
      {2, nkInvLine, R1, inv(12)},
      {3, nkInvRetRef, L2, u8("مرجع برگشت كالا: رخداد %1").arg(InvArtKindName(0, true))},
  };
  EXPECT_EQ(dumpTree(f->trv_Main), want);
  // The jump goes to the referred line's tree, and back returns.
  ASSERT_TRUE(f->SelectNode(L2, nkInvRetRef));
  EXPECT_TRUE(f->btn_Jump->Enabled());
  f->btn_JumpClick(f->btn_Jump);
  EXPECT_EQ(int(dumpTree(f->trv_Main).size()), 15);
  EXPECT_EQ(f->SelectedNode()->Key, L2);
  EXPECT_EQ(f->SelectedNode()->NodeKind, nkInvLine);
  EXPECT_TRUE(f->btn_Back->Enabled());
  f->btn_BackClick(f->btn_Back);
  EXPECT_EQ(int(dumpTree(f->trv_Main).size()), 4);
  EXPECT_EQ(f->SelectedNode()->NodeKind, nkInvRetRef);
  EXPECT_TRUE(f->btn_Forward->Enabled());
}

// Ctrl+Enter jumps, Shift+F6 and F6 walk the history, F5 rebuilds and
// keeps the selection; other keys pass on.
TEST_P(SalesTransTree, TheFramesKeysDriveTheHistory) {
  TSalesTransTreeFrame* f = open(R1, 3);
  ASSERT_TRUE(f->SelectNode(L2, nkInvRetRef));
  const quint16 enter = QtKeyToVK(Qt::Key_Return), f5 = QtKeyToVK(Qt::Key_F5), f6 = QtKeyToVK(Qt::Key_F6),
                other = QtKeyToVK(Qt::Key_A);
  auto rows = [f] { return int(dumpTree(f->trv_Main).size()); };
  quint16 key = enter;
  f->FrameKeyDown(key, 1u << ssCtrl);
  EXPECT_EQ(key, 0);
  EXPECT_EQ(rows(), 15);
  ASSERT_TRUE(f->SelectNode(A1, nkInvAdjustment));
  key = f5;
  f->FrameKeyDown(key, 0);
  EXPECT_EQ(rows(), 15);
  EXPECT_EQ(f->SelectedNode()->Key, A1);
  key = f6;
  f->FrameKeyDown(key, 1u << ssShift);
  EXPECT_EQ(rows(), 4);
  key = f6;
  f->FrameKeyDown(key, 0);
  EXPECT_EQ(rows(), 15);
  EXPECT_EQ(f->SelectedNode()->Key, A1) << "the selection left is restored";
  key = other;
  f->FrameKeyDown(key, 0);
  EXPECT_EQ(key, other) << "other keys pass on";
}

// Without the sales module the proforma, service and sales lines are
// refused (and so is a kind no caller passes); a line that is gone is not found, and no window stays open.
TEST_P(SalesTransTree, RefusalsLeaveNoWindow) {
  const struct {
    int key, lineKind;
    const char* message;
  } cases[] = {
      {1, 0, SSalesModuleOnly},         {1, 2, SSalesModuleOnly},         {1, 4, SSalesModuleOnly},
      {1, 5, SSalesModuleOnly},         {1, 6, SSalesModuleOnly},         {999999, 3, SSalesTransNotFound},
      {999999, 1, SSalesTransNotFound}, {999999, 7, SSalesTransNotFound}, {1, 8, SSalesModuleOnly},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lineKind);
    EXPECT_EQ(raised([&] { open(c.key, c.lineKind); }), u8(c.message));
  }
  QCoreApplication::processEvents();
  for (QWidget* w : QApplication::topLevelWidgets())
    for (auto* c : w->findChildren<TSalesTransTreeFrame*>())
      EXPECT_FALSE(w->isVisible() && c->isVisible());
}

// The registered opener is the inventory screens' sales view; the
// alternate tree opens the inventory tree of the selected line.
TEST_P(SalesTransTree, TheOpenersAreBound) {
  RegisterSalesTransTree();
  ASSERT_TRUE(bool(TInvTraceTreeHooks::ShowSalesTransTree));
  std::vector<std::pair<int, bool>> inventoryTrees;
  TInvTraceTreeHooks::ShowInvTransTree = [&](int key, bool excludeDraft) {
    inventoryTrees.emplace_back(key, excludeDraft);
  };
  TInvTraceTreeHooks::ShowLineTree(A1, true);
  TSalesTransTreeFrame* f = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    for (auto* c : w->findChildren<TSalesTransTreeFrame*>())
      if (!f && c->isVisible()) {
        f = c;
        frames.push_back(c);
      }
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->SelectedNode()->Key, A1);
  EXPECT_EQ(f->SelectedNode()->NodeKind, nkInvAdjustment);
  EXPECT_TRUE(f->btn_AlternateTree->Enabled());
  f->btn_AlternateTreeClick(f->btn_AlternateTree);
  ASSERT_TRUE(f->SelectNode(QTaken, nkReceipt));
  EXPECT_FALSE(f->btn_AlternateTree->Enabled());
  f->btn_AlternateTreeClick(f->btn_AlternateTree);
  EXPECT_EQ(inventoryTrees, (std::vector<std::pair<int, bool>>{{A1, false}}));
}

// A request with more lines than one statement binds: every line, each
// with its adjustment, in the order of the lines' dates.
TEST_P(SalesTransTree, ARequestWithTwoThousandLinesReadsThemAll) {
  const int big = request(9, 0, 5000);
  std::vector<int> lines;
  for (int i = 0; i < 2000; ++i)
    lines.push_back(line({10 + i / 100, 0, 1, 10, big}));
  const int adjusted = lines[1700];
  line({40, 49, 1, 1, 0, adjusted});
  TSalesTransTreeFrame* f = open(big, 1);
  std::vector<int> got;
  for (const TRow& r : dumpTree(f->trv_Main))
    if (r.kind == nkInvLine)
      got.push_back(r.key);
  EXPECT_EQ(got, lines);
  EXPECT_EQ(f->FindNode(adjusted, nkInvLine)->AdjAmount, Currency(-1));
}

// ---- the node panel ----

// A value label's text without its leading space and the formatters'
// direction marks and group separators.
QString plain(TLabel* l) {
  QString s = l->Caption();
  s.remove(QChar(0x200F)).remove(QChar(0x200E)).remove(QLatin1Char(','));
  return s.trimmed();
}

QString solar(TDateTime d) { return SolarDateToStr(DateTimeToSolar(d)); }

// Every node of the inventory line's tree in the panel: the captions
// follow the display type, the values the node (one leading space on
// each), groups and placeholders show empty values; only the inventory
// line carries three amount columns (a negative amount in brackets), and
// of this chain only the root has a price page.
TEST_P(SalesTransTree, ThePanelShowsEachNodeByItsKind) {
  TSalesTransTreeFrame* f = open(L2, 3);
  ASSERT_NE(f, nullptr);
  TTransNodeInfoDisplay* d = f->InfoDisplay();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(f->pc_Bottom, d->pc_Bottom);
  const QString goodsRows = u8("انبار|كالا|مركز|بچ"), salesRows = u8("مشتري|نوع فروش|مركز فروش|كالا يا خدمت");
  const QString central = QStringLiteral(" (12)  central"), alpha = QStringLiteral(" (71)  alpha"),
                shop = QStringLiteral(" (3)  shop");
  const struct {
    const char* what;
    int key, kind;
    int displayType;
    bool withAdj, prices;
    QString rowCaptions, artInf, transKind, artNum, rows, amounts, desc;
  } cases[] = {
      {"the placeholder root", 0, nkRoot, dtProforma, false, true, salesRows, "", "", "", "|||", "", ""},
      {"the request", Q1, nkGoodsRequest, dtGoodsRequest, false, false, goodsRows,
       u8(" برگه: 1/1 - %1 - درخواست کالا (purchase)").arg(solar(day0)), " " + InvArtKindName(0, true), "",
       central + "|" + alpha + "||", "10|box", " "},
      {"the inventory line", L2, nkInvLine, dtInvLine, true, false, goodsRows,
       u8(" برگه: 1/2 - %1 - انبار (k)").arg(solar(day0 + 3)), " " + InvArtKindName(0, true), u8(" 2 (در كل 2)"),
       central + "|" + alpha + "|" + shop + "|", "5|(3)|2|box", " line"},
      {"an adjustment", A1, nkInvAdjustment, dtInvLine, false, false, goodsRows,
       u8(" برگه: 1/3 - %1 - انبار (k)").arg(solar(day0 + 4)), " " + InvArtKindName(49, true), u8(" 3 (در كل 3)"),
       central + "|" + alpha + "|" + shop + "|", "1|box", " line"},
      {"a return", R1, nkInvReturn, dtInvLine, false, false, goodsRows,
       u8(" برگه: 1/5 - %1 - انبار (k)").arg(solar(day0 + 6)), " " + InvArtKindName(12, true), u8(" 5 (در كل 5)"),
       central + "|" + alpha + "|" + shop + "|", "1|box", " line"},
      {"a pending receipt", QPending, nkReceipt, dtReceipt, false, false, goodsRows,
       u8(" برگه: 1/1 - %1 - رسيد موقت").arg(solar(day0 + 1)), " " + InvArtKindName(1, true), "",
       central + "|" + alpha + "|" + shop + "|", "1|box", " "},
      {"the line's adjustments group", 0, nkLineAdjustments, dtInvLine, false, false, goodsRows, "", "", "", "|||", "",
       ""},
      {"the other receipts group", 0, nkOtherReceipts, dtProforma, false, false, salesRows, "", "", "", "|||", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(f->SelectNode(c.key, c.kind));
    ASSERT_EQ(d->Node(), f->SelectedNode()) << "the selection reaches the panel";
    EXPECT_EQ(d->DisplayType(), c.displayType);
    EXPECT_EQ(d->WithAdjustments(), c.withAdj);
    EXPECT_EQ(d->ts_Price->TabVisible(), c.prices);
    EXPECT_EQ(d->pnl_AmntWithAdj->Visible(), c.withAdj);
    EXPECT_EQ(d->pnl_SimpleAmnt->Visible(), !c.withAdj);
    QStringList captions, rows;
    for (int i = 0; i < 4; ++i) {
      captions << d->lbl_TransMsg[i]->Caption();
      rows << d->lbl_TransInf[i]->Caption();
    }
    EXPECT_EQ(captions.join(QLatin1Char('|')), c.rowCaptions);
    EXPECT_EQ(d->lbl_TransKindMsg->Caption(), u8(c.displayType == dtProforma ? "نوع سطر" : "نوع رخداد"));
    EXPECT_EQ(d->lbl_DescMsg->Caption(), u8(c.displayType == dtProforma ? "ملاحظات" : "شرح عمليات"));
    EXPECT_EQ(d->lbl_ArtNumMsg->Enabled(), c.displayType == dtInvLine);
    EXPECT_EQ(d->lbl_ArtInf->Caption(), c.artInf);
    EXPECT_EQ(d->lbl_TransKind->Caption(), c.transKind);
    EXPECT_EQ(d->lbl_ArtNum->Caption(), c.artNum);
    EXPECT_EQ(rows.join(QLatin1Char('|')), c.rows);
    QStringList amounts;
    if (c.withAdj)
      amounts << plain(d->lbl_Amount1) << plain(d->lbl_Amount2) << plain(d->lbl_Amount3) << plain(d->lbl_MatUnit);
    else
      amounts << plain(d->lbl_SimpleAmount) << plain(d->lbl_SimpleMatUnit);
    EXPECT_EQ(amounts.join(QLatin1Char('|')), c.amounts.isEmpty() ? (c.withAdj ? "|||" : "|") : c.amounts);
    EXPECT_EQ(d->lbl_Desc->Caption(), c.desc);
    for (TLabel* l : {d->lbl_SimpleMinorAmount, d->lbl_SimpleMinorUnit, d->lbl_MinorAmount1, d->lbl_MinorUnit,
                      d->lbl_SimpleUseMainUnit, d->lbl_UseMainUnit, d->lbl_Price, d->lbl_Price3})
      EXPECT_EQ(l->Caption(), QString()) << "no minor unit, no sales unit mark, no price: " << l->Name().toStdString();
  }
  // Nothing selected: the price page shows, every value is empty.
  d->ShowNode(nullptr);
  EXPECT_TRUE(d->ts_Price->TabVisible());
  EXPECT_EQ(d->DisplayType(), dtProforma);
  EXPECT_EQ(d->lbl_ArtInf->Caption(), QString());
  EXPECT_EQ(d->lbl_TransInf[1]->Caption(), QString());
  // A rebuild frees the nodes: the panel shows the node selected anew.
  ASSERT_TRUE(f->SelectNode(QPending, nkReceipt));
  f->btn_RefreshClick(f->btn_Refresh);
  ASSERT_NE(f->SelectedNode(), nullptr);
  EXPECT_EQ(d->Node(), f->SelectedNode());
  EXPECT_EQ(d->lbl_ArtInf->Caption(), u8(" برگه: 1/1 - %1 - رسيد موقت").arg(solar(day0 + 1)));
}

// A line the sales module's reader fills (here written into the tree's
// nodes as it would): a contract root with adjustments shows three amount
// columns and its final price with the adjustment; a line without a
// currency hides the currency column; a price kind other than by unit
// empties the unit price; a sales main line takes its amounts from the
// line above it and marks the unit it sold in.
TEST_P(SalesTransTree, ThePricePageOfTheSalesLines) {
  TSalesTransTreeFrame* f = open(L2, 3);
  TTransNodeInfoDisplay* d = f->InfoDisplay();
  auto* root = static_cast<TTransNode*>(f->trv_Main->Items()->GetFirstNode());
  root->Key = 77;
  root->ProformaDocKind = 1;
  root->Amount = Currency(12);
  root->AdjAmount = Currency(3);
  root->UnitName = QStringLiteral("box");
  root->Price = Currency(1200);
  root->UnitPrice = Currency(100);
  root->DirectDiscount = Currency(200);
  root->DirectFare = Currency(30);
  root->DirectTax = Currency(90);
  root->AdjPrice = Currency(300);
  root->UseMinorUnit = true;
  d->ShowNode(root);
  EXPECT_TRUE(d->ShowPrices());
  EXPECT_TRUE(d->WithAdjustments());
  EXPECT_TRUE(d->ts_Price->TabVisible());
  EXPECT_EQ(plain(d->lbl_Amount1) + "|" + plain(d->lbl_Amount2) + "|" + plain(d->lbl_Amount3),
            QStringLiteral("12|3|15"));
  EXPECT_EQ(d->lbl_UseMinorUnit->Caption(), u8(" واحد فروش")) << "the sales unit is the minor one";
  EXPECT_EQ(d->lbl_UseMainUnit->Caption(), QString());
  const struct {
    TLabel* label;
    const char* value;
  } prices[] = {{d->lbl_UnitPrice, "100"}, {d->lbl_Price, "1200"},    {d->lbl_DirectDiscount, "200"},
                {d->lbl_Price1, "1000"},   {d->lbl_DirectFare, "30"}, {d->lbl_DirectTax, "90"},
                {d->lbl_AdjPrice, "300"},  {d->lbl_Price3, "1420"}};
  for (const auto& p : prices) {
    EXPECT_EQ(plain(p.label), QString::fromLatin1(p.value)) << p.label->Name().toStdString();
    EXPECT_TRUE(p.label->Caption().startsWith(QLatin1Char(' '))) << p.label->Name().toStdString();
    EXPECT_FALSE(p.label->Caption().contains(QChar(31)));
  }
  EXPECT_TRUE(d->lbl_UnitPriceMsg->Enabled());
  EXPECT_TRUE(d->lbl_AdjPriceMsg->Enabled());
  EXPECT_FALSE(d->lbl_CurrHdr->Visible()) << "no currency, no currency column";
  EXPECT_FALSE(d->lbl_CurrPrice3->Visible());
  EXPECT_EQ(d->lbl_MainCurrHdr->Caption(), app->GetMainCurrName());

  // Another price kind: no unit price; a proforma (not a contract): no
  // adjustments row, the final price without them.
  root->PriceKind = 1;
  root->ProformaDocKind = 0;
  d->ShowNode(root);
  EXPECT_FALSE(d->lbl_UnitPriceMsg->Enabled());
  EXPECT_EQ(d->lbl_UnitPrice->Caption(), QString());
  EXPECT_FALSE(d->lbl_AdjPriceMsg->Enabled());
  EXPECT_EQ(d->lbl_AdjPrice->Caption(), QString());
  EXPECT_EQ(plain(d->lbl_Price3), QStringLiteral("1120"));
  EXPECT_TRUE(d->pnl_SimpleAmnt->Visible());
  EXPECT_EQ(d->lbl_SimpleUseMinorUnit->Caption(), u8(" واحد فروش"));

  // A sales main line under the inventory line: the line's amounts.
  TTransNode* line = f->FindNode(L2, nkInvLine);
  auto* sale = static_cast<TTransNode*>(f->trv_Main->Items()->AddChild(line, u8("فروش: رخداد اصلي")));
  sale->NodeKind = nkSalesMain;
  sale->Key = 5;
  sale->Amount = Currency(99);
  sale->Price = Currency(700);
  d->ShowNode(sale);
  EXPECT_EQ(d->DisplayType(), dtSalesMain);
  EXPECT_TRUE(d->ts_Price->TabVisible());
  EXPECT_EQ(plain(d->lbl_SimpleAmount), QStringLiteral("5")) << "the inventory line's amount";
  EXPECT_EQ(plain(d->lbl_SimpleMatUnit), QStringLiteral("box"));
  EXPECT_EQ(d->lbl_SimpleUseMainUnit->Caption(), u8(" واحد فروش"));
  EXPECT_EQ(d->lbl_TransKind->Caption(), u8(" اصلي"));
  EXPECT_EQ(plain(d->lbl_Price3), QStringLiteral("700"));
}

// A quantity-only user (no facility 378) sees amounts but never the price
// page or a price.
TEST_P(SalesTransTree, AQuantityOnlyUserSeesNoPrices) {
  withoutFacilities({PriceFacility});
  TSalesTransTreeFrame* f = open(L2, 3);
  TTransNodeInfoDisplay* d = f->InfoDisplay();
  auto* root = static_cast<TTransNode*>(f->trv_Main->Items()->GetFirstNode());
  root->Key = 77;
  root->Amount = Currency(12);
  root->Price = Currency(1200);
  d->ShowNode(root);
  EXPECT_TRUE(d->ShowPrices()) << "the line carries prices";
  EXPECT_FALSE(d->ts_Price->TabVisible());
  EXPECT_EQ(d->pc_Bottom->ActivePage(), d->ts_Main);
  EXPECT_EQ(plain(d->lbl_SimpleAmount), QStringLiteral("12"));
  for (TLabel* l : {d->lbl_Price, d->lbl_Price1, d->lbl_Price3, d->lbl_UnitPrice})
    EXPECT_EQ(l->Caption(), QString()) << l->Name().toStdString();
  ASSERT_TRUE(f->SelectNode(L2, nkInvLine));
  EXPECT_EQ(plain(d->lbl_Amount3), QStringLiteral("2"));
}

// The one shown frame of a class (the frames' classes carry no meta
// object of their own, so they are told apart by their C++ class).
template <class T>
T* shownFrame() {
  T* found = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    for (QWidget* c : w->findChildren<QWidget*>())
      if (auto* t = dynamic_cast<T*>(c); t && t->isVisible()) {
        EXPECT_TRUE(!found || found == t) << "one frame";
        found = t;
      }
  return found;
}

// View on a request or a temporary receipt node opens its editor on the
// node's line; on a group nothing is viewed.
TEST_P(SalesTransTree, ViewOpensTheRequestAndReceiptEditorsOnTheLine) {
  for (const TShippedFormDef& form : InvQrtShippedDefinitions().Forms) {
    QVector<DbValue> values{DbValue(form.OrvaId), DbValue(form.Name), DbValue(form.Kind)};
    for (const QString* part :
         {&form.FormDfm, &form.MstHdrDfm, &form.DetHdrDfm, &form.DetDfm, &form.DetFtrDfm, &form.MstFtrDfm})
      values << (part->isEmpty() ? DbValue() : DbValue(*part));
    conn->execute(QStringLiteral("insert into _FormDef (fd_OrvaId, fd_Name, fd_Kind, fd_FormDfm, fd_MstHdrDfm, "
                                 "fd_DetHdrDfm, fd_DetDfm, fd_DetFtrDfm, fd_MstFtrDfm) values (?, ?, ?, ?, ?, ?, ?, "
                                 "?, ?)"),
                  values);
  }
  TSalesTransTreeFrame* f = open(L2, 3);
  ASSERT_TRUE(f->SelectNode(0, nkOtherReceipts));
  EXPECT_FALSE(f->btn_ViewArt->Enabled());

  ASSERT_TRUE(f->SelectNode(Q1, nkGoodsRequest));
  ASSERT_TRUE(f->btn_ViewArt->Enabled());
  f->btn_ViewArtClick(f->btn_ViewArt);
  auto* pre = shownFrame<TInvPreArtCDSFrame>();
  ASSERT_NE(pre, nullptr);
  frames.push_back(pre);
  EXPECT_EQ(pre->TransCDS()->FieldByName(QStringLiteral("iptr_Key"))->AsInteger(), Q1);
  EXPECT_TRUE(pre->Floating);

  ASSERT_TRUE(f->SelectNode(QRejected, nkReceipt));
  ASSERT_TRUE(f->btn_ViewArt->Enabled());
  f->btn_ViewArtClick(f->btn_ViewArt);
  auto* qrt = shownFrame<TInvQrtArtCDSFrame>();
  ASSERT_NE(qrt, nullptr);
  frames.push_back(qrt);
  EXPECT_EQ(qrt->LinesCDS()->FieldByName(QStringLiteral("iqtr_Key"))->AsInteger(), QRejected);
  EXPECT_TRUE(qrt->Floating);
}

// The window of the tree saved as the user sees it, named by the test.
void saveShot(TSalesTransTreeFrame* f, const char* prefix) {
  auto* window = dynamic_cast<TCustomForm*>(f->Parent());
  ASSERT_NE(window, nullptr);
  const QString name = QString::fromUtf8(::testing::UnitTest::GetInstance()->current_test_info()->name());
  SaveScreenshot(window, qEnvironmentVariable("VIVUR_SCREENSHOT_DIR", testkit::tempDir()) + QStringLiteral("/") +
                             QString::fromLatin1(prefix) + QString(name).replace(QLatin1Char('/'), QLatin1Char('-')) +
                             QStringLiteral(".png"));
}

// The tree as the user sees it.
TEST_P(SalesTransTree, Screenshot) { saveShot(open(L2, 3), "SalesTransTree-"); }

VIVUR_ACC_ROADS(SalesTransTree);

// ---- with the sales module ----

// The service requests' and performances' sheets with the columns their
// lines lead by (the sales tables are the benchmark's too).
const char* const kSrvTables[] = {
    "CREATE TABLE _SrvPreArts (srpart_Key {IDENTITY}, srpart_Series INTEGER NOT NULL, srpart_Num INTEGER NOT NULL, "
    "srpart_Date {DATETIME} NOT NULL)",
    "CREATE TABLE _SrvArts (srart_Key {IDENTITY}, srart_Series INTEGER NOT NULL, srart_Num INTEGER NOT NULL, "
    "srart_Date {DATETIME} NOT NULL)",
};
const char* const kSrvColumns[] = {"CustKey INTEGER",     "MatKey INTEGER",      "Amount {MONEY}",
                                   "MinorAmount {MONEY}", "MinorUnit INTEGER",   "Desc VARCHAR(255)",
                                   "TransKind INTEGER",   "ServicerKey INTEGER", "ReturnRefKey INTEGER"};

class SalesTransTreeSales : public SalesTransTree {
 protected:
  void SetUp() override {
    SalesTransTree::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    CreateSalesModuleTables(*conn);
    const DbDialect& d = conn->dialect();
    QString all;
    for (const char* t : kSrvTables) {
      const QString text = QString::fromUtf8(t);
      all += text + QLatin1Char('\n');
      conn->execute(d.expand(text));
    }
    for (const char* c : kSrvColumns) {
      for (const char* prefix : {"srptr_", "srtr_"}) {
        const QString text = QStringLiteral("ALTER TABLE %1 ADD COLUMN %2%3")
                                 .arg(QLatin1String(prefix[2] == 'p' ? "_SrvPreTranses" : "_SrvTranses"),
                                      QLatin1String(prefix), QString::fromUtf8(c));
        all += text + QLatin1Char('\n');
        conn->execute(d.expand(text));
      }
    }
    // (The service requests' proforma line the schema holds already.)
    const QString srvPre = QStringLiteral("ALTER TABLE _SrvTranses ADD COLUMN srtr_SrvPreTransKey INTEGER");
    all += srvPre;
    conn->execute(srvPre);
    DbRegisterIdentifiers(all);
    // The service lines are read through their sheets, made only now: the
    // database's row security is installed again, as the module that makes
    // the tables does.
    DbGrantClientReads(*conn);
    // The sales module usable in the login, its tables there.
    app->RequestEval()->SetSWLevel(3, 2);
    TSalesTreeModule::TablesPresent = true;

    customer =
        insertKey("insert into _InvCenters (ic_Code, ic_Num, ic_Name) values ('7', 7, 'buyer') returning ic_Key");
    salesKind = insertKey("insert into _SalesKinds (sk_Code, sk_Name) values (4, 'retail') returning sk_Key");
    salesCenter = insertKey("insert into _SalesCenters (sc_Code, sc_Name) values (5, 'north') returning sc_Key");
    // A proforma, the contract that reflects its line, and an adjunct
    // contract whose two lines adjust the contract's.
    proforma = document(0, 3, day0 - 5, 0);
    contract = document(1, 4, day0 - 3, 0);
    adjunct = document(2, 1, day0 + 9, contract);
    PL = proformaLine(proforma, 0, 8, 800, 0);
    CL = proformaLine(contract, 0, 10, 1000, PL);
    ADJ1 = adjustment(2, 200, 1);
    ADJ2 = adjustment(3, 300, 2);
    conn->execute(QStringLiteral("update _InvPreTranses set iptr_ProformaTransKey = ? where iptr_Key = ?"),
                  {DbValue(CL), DbValue(Q1)});
    // A sales invoice with a main line made from the second inventory line.
    const int sheet = salesSheet(0, 21);
    S1 = insertKey(
        "insert into _SalesTranses (str_ArtKey, str_TransKey, str_Order, str_Desc, str_UseMinorUnit, str_PriceKind, "
        "str_UnitPrice, str_Price, str_DirectDiscount, str_DirectFare, str_DirectTax, str_InvTransKey) select "
        "sart_ArtKey, null, 1, 'sold', 0, 0, ?, ?, ?, ?, ?, ? from _SalesArts where sart_Key = ? returning str_Key",
        {DbValue(Currency(100)), DbValue(Currency(500)), DbValue(Currency(50)), DbValue(Currency(10)),
         DbValue(Currency(45)), DbValue(L2), DbValue(sheet)});
    // An auxiliary request (sample goods) carried out by a line from which
    // an auxiliary sales line was made.
    QAux = request(7, 7, 2);
    LAux = line({12, 7, 2, 20, QAux});
    SA1 = insertKey(
        "insert into _SalesAuxTranses (satr_SalesArtKey, satr_Order, satr_Desc, satr_UseMinorUnit, satr_TransKind, "
        "satr_InvTransKey) values (?, 1, 'sample', 0, 1, ?) returning satr_Key",
        {DbValue(sheet), DbValue(LAux)});
  }
  void TearDown() override {
    TSalesTreeModule::EditProforma = nullptr;
    TSalesTreeModule::OpenSrvPreArt = nullptr;
    TSalesTreeModule::OpenSrvArt = nullptr;
    TSalesTreeModule::EditSalesArt = nullptr;
    TSalesTreeModule::TablesPresent = false;
    SalesTransTree::TearDown();
  }
  // A proforma (0), contract (1) or adjunct contract (2) of the series 5.
  int document(int docKind, int num, TDateTime date, int adjusts) {
    if (docKind == 2)
      return insertKey(
          "insert into _Proformas (pr_DocKind, pr_Dept, pr_Series, pr_Num, pr_Date, pr_AdjProformaKey) values (2, ?, "
          "5, ?, ?, ?) returning pr_Key",
          {DbValue(int(kUserDept)), DbValue(num), DbValue::fromDateTime(date), DbValue(adjusts)});
    return insertKey(
        "insert into _Proformas (pr_DocKind, pr_Dept, pr_Series, pr_Num, pr_Date, pr_CustKey, pr_DebSide, "
        "pr_SalesKindKey, pr_SalesCenterKey, pr_DeliveryCondKey, pr_PaymentMethodKey) values (?, ?, 5, ?, ?, ?, 0, ?, "
        "?, 1, 1) returning pr_Key",
        {DbValue(docKind), DbValue(int(kUserDept)), DbValue(num), DbValue::fromDateTime(date), DbValue(customer),
         DbValue(salesKind), DbValue(salesCenter)});
  }
  // A main line priced by unit (a tenth of its price), its discount a
  // tenth, fare 20 and tax 50; reflecting the line given (0: none).
  int proformaLine(int doc, int order, int amount, int price, int reflects) {
    return insertKey(
        "insert into _ProformaTranses (prtr_ProformaKey, prtr_TransKind, prtr_Order, prtr_MatKey, prtr_Amount, "
        "prtr_UseMinorUnit, prtr_PriceOrg, prtr_PriceKind, prtr_HideUnitPrice, prtr_UnitPrice, prtr_Price, "
        "prtr_DirectDiscount, prtr_DirectFare, prtr_DirectTax, prtr_PaymentMethodKey, prtr_Desc, "
        "prtr_ProformaTransKey, prtr_Inserter) values (?, 0, ?, ?, ?, 0, 0, 0, 0, ?, ?, ?, ?, ?, 1, 'main', ?, ?) "
        "returning prtr_Key",
        {DbValue(doc), DbValue(order), DbValue(mat), DbValue(Currency(amount)), DbValue(Currency(price / 10)),
         DbValue(Currency(price)), DbValue(Currency(price / 10)), DbValue(Currency(20)), DbValue(Currency(50)),
         reflects > 0 ? DbValue(reflects) : DbValue(), DbValue(app->GetUserInf().Num)});
  }
  // An adjunct-contract line that adjusts the contract's line.
  int adjustment(int amount, int price, int order) {
    return insertKey(
        "insert into _ProformaTranses (prtr_ProformaKey, prtr_TransKind, prtr_Order, prtr_MatKey, prtr_Amount, "
        "prtr_UseMinorUnit, prtr_PriceOrg, prtr_PriceKind, prtr_HideUnitPrice, prtr_UnitPrice, prtr_Price, "
        "prtr_DirectDiscount, prtr_DirectFare, prtr_DirectTax, prtr_AdjTransKey, prtr_Inserter) values (?, 3, ?, ?, ?, "
        "0, 2, 0, 0, 100, ?, 0, 0, 0, ?, ?) returning prtr_Key",
        {DbValue(adjunct), DbValue(order), DbValue(mat), DbValue(Currency(amount)), DbValue(Currency(price)),
         DbValue(CL), DbValue(app->GetUserInf().Num)});
  }
  // A sales sheet of the kind under a voucher of the number; its sart_Key.
  int salesSheet(int docKind, int num) {
    const int art = insertKey(
        "insert into _Arts (art_Num, art_NumInDept, art_Date, art_Dept, art_Desc, art_OwnerSW, art_State, "
        "art_Version) values (?, ?, ?, ?, 'sale', 3, 0, 1) returning art_Key",
        {DbValue(num), DbValue(num - 20), DbValue::fromDateTime(day0 + 10), DbValue(int(kUserDept))});
    return insertKey(
        "insert into _SalesArts (sart_ArtKey, sart_DocKind, sart_Series, sart_Num, sart_CustKey, sart_SalesKindKey, "
        "sart_SalesCenterKey) values (?, ?, 2, 31, ?, ?, ?) returning sart_Key",
        {DbValue(art), DbValue(docKind), DbValue(customer), DbValue(salesKind), DbValue(salesCenter)});
  }
  static QString proformaCaption(int docKind, int transKind) {
    return u8("%1: سطر %2")
        .arg(TSalesDocsDD_DM::GetDocKindCaption(docKind), TSalesDocsDD_DM::GetTransKindCaption(transKind));
  }

  int customer = 0, salesKind = 0, salesCenter = 0, proforma = 0, contract = 0, adjunct = 0;
  int PL = 0, CL = 0, ADJ1 = 0, ADJ2 = 0, S1 = 0, QAux = 0, LAux = 0, SA1 = 0;
};

// Opened on an inventory line of the contract's request, the tree stands
// at the contract line: the request, its lines with the sales line made
// from one, the receipts by their state, the adjunct lines under the
// root's group with their sums, and the proforma line the contract
// reflects; the asked line is selected.
TEST_P(SalesTransTreeSales, FromAnInventoryLineTheContractIsTheRoot) {
  TSalesTransTreeFrame* f = open(L2, 3);
  ASSERT_NE(f, nullptr);
  const QString req = u8("درخواست كالا: رخداد %1").arg(InvArtKindName(0, false));
  const std::vector<TRow> want = {
      {0, nkRoot, CL, proformaCaption(1, 0)},
      {1, nkGoodsRequest, Q1, req},
      {2, nkInvLine, L1, inv(0)},
      {3, nkReceipt, QTaken, u8("رسيد موقت")},
      {2, nkInvLine, L2, inv(0)},
      {3, nkSalesMain, S1, u8("%1: رخداد اصلي").arg(TSalesArtsDD_DM::GetDocKindCaption(0))},
      {3, nkLineAdjustments, 0, u8("تعديلات")},
      {4, nkInvAdjustment, A1, inv(49)},
      {4, nkInvAdjustment, A2, inv(50)},
      {3, nkLineReturns, 0, u8("برگشتها")},
      {4, nkInvReturn, R1, inv(12)},
      {2, nkApprovedReceipts, 0, u8("رسيدهاي موقت تاييد شده")},
      {3, nkReceipt, QApproved, u8("رسيد موقت")},
      {2, nkOtherReceipts, 0, u8("ساير رسيدهاي موقت")},
      {3, nkReceipt, QPending, u8("رسيد موقت (در انتظار بازرسي)")},
      {3, nkReceipt, QRejected, u8("رسيد موقت (رد شده از بازرسي)")},
      {1, nkRootAdjustments, 0, u8("تعديلات")},
      {2, nkAdjunct, ADJ1, proformaCaption(2, 3)},
      {2, nkAdjunct, ADJ2, proformaCaption(2, 3)},
      {1, nkRefProforma, PL, u8("پيشفاكتور مرجع: سطر %1").arg(TSalesDocsDD_DM::GetTransKindCaption(0))},
  };
  EXPECT_EQ(dumpTree(f->trv_Main), want);
  ASSERT_NE(f->SelectedNode(), nullptr);
  EXPECT_EQ(f->SelectedNode()->Key, L2);
  EXPECT_EQ(f->SelectedNode()->NodeKind, nkInvLine);
  EXPECT_EQ(f->SelectedNode()->AdjAmount, Currency(-3));
  auto* root = static_cast<TTransNode*>(f->trv_Main->Items()->GetFirstNode());
  EXPECT_EQ(root->AdjAmount, Currency(5)) << "the adjunct lines' sum";
  EXPECT_EQ(root->AdjPrice, Currency(500));
  // The sales line carries the goods and amounts of the line it was made
  // from.
  TTransNode* sale = f->FindNode(S1, nkSalesMain);
  ASSERT_NE(sale, nullptr);
  EXPECT_EQ(sale->MatCode, QStringLiteral("71"));
  EXPECT_EQ(sale->Amount, Currency(5));
  EXPECT_EQ(sale->UnitName, QStringLiteral("box"));
  EXPECT_EQ(sale->Price, Currency(500));
}

// Every start is placed in its chain and selected there; a proforma line
// that a contract reflects stands alone with the reflecting line.
TEST_P(SalesTransTreeSales, EveryStartIsPlacedInItsChain) {
  const struct {
    const char* what;
    int* key;
    int lineKind, kind;
    int rootKey, rows;
  } cases[] = {
      {"the contract line", &CL, 0, nkRoot, 0, 20},
      {"an adjunct line", &ADJ1, 0, nkAdjunct, 0, 20},
      {"the request", &Q1, 1, nkGoodsRequest, 0, 20},
      {"an adjustment of a line", &A1, 3, nkInvAdjustment, 0, 20},
      {"a pending receipt", &QPending, 7, nkReceipt, 0, 20},
      {"the sales main line", &S1, 5, nkSalesMain, 0, 20},
      {"the proforma line: the reflection alone", &PL, 0, nkRoot, -1, 2},
      {"the auxiliary sales line: its request's chain", &SA1, 6, nkSalesAux, -2, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TSalesTransTreeFrame* f = open(*c.key, c.lineKind);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(int(dumpTree(f->trv_Main).size()), c.rows);
    ASSERT_NE(f->SelectedNode(), nullptr);
    EXPECT_EQ(f->SelectedNode()->Key, *c.key);
    EXPECT_EQ(f->SelectedNode()->NodeKind, c.kind);
    const int rootKey = c.rootKey == 0 ? CL : c.rootKey == -1 ? PL : 0;
    EXPECT_EQ(static_cast<TTransNode*>(f->trv_Main->Items()->GetFirstNode())->Key, rootKey);
  }
  TSalesTransTreeFrame* f = open(SA1, 6);
  const std::vector<TRow> aux = {
      {0, nkRoot, 0, u8("پيش فاكتور يا قرارداد (ندارد)")},
      {1, nkGoodsRequest, QAux, u8("درخواست كالا: رخداد %1").arg(InvArtKindName(7, false))},
      {2, nkInvLine, LAux, inv(7)},
      {3, nkSalesAux, SA1, u8("%1: رخداد جنبي").arg(TSalesArtsDD_DM::GetDocKindCaption(0))},
  };
  EXPECT_EQ(dumpTree(f->trv_Main), aux);
}

// The reflection node jumps to the contract line's tree; back returns.
TEST_P(SalesTransTreeSales, TheReflectionJumpsToTheContract) {
  TSalesTransTreeFrame* f = open(PL, 0);
  const std::vector<TRow> want = {
      {0, nkRoot, PL, proformaCaption(0, 0)},
      {1, nkReflection, CL,
       u8("منعكس شده در %1: سطر %2")
           .arg(TSalesDocsDD_DM::GetDocKindCaption(1), TSalesDocsDD_DM::GetTransKindCaption(0))},
  };
  EXPECT_EQ(dumpTree(f->trv_Main), want);
  ASSERT_TRUE(f->SelectNode(CL, nkReflection));
  EXPECT_TRUE(f->btn_Jump->Enabled());
  EXPECT_FALSE(f->btn_AlternateTree->Enabled());
  f->btn_JumpClick(f->btn_Jump);
  EXPECT_EQ(int(dumpTree(f->trv_Main).size()), 20);
  EXPECT_EQ(f->SelectedNode()->Key, CL);
  EXPECT_EQ(f->SelectedNode()->NodeKind, nkRoot);
  // The reference proforma line jumps back to the proforma's tree.
  ASSERT_TRUE(f->SelectNode(PL, nkRefProforma));
  EXPECT_TRUE(f->btn_Jump->Enabled());
  f->btn_JumpClick(f->btn_Jump);
  EXPECT_EQ(dumpTree(f->trv_Main), want);
  f->btn_BackClick(f->btn_Back);
  EXPECT_EQ(int(dumpTree(f->trv_Main).size()), 20);
  EXPECT_EQ(f->SelectedNode()->Key, PL) << "the node left is selected again";
}

// Without the sales module (not usable in the login, or its tables not
// in the database) the inventory line's chain shows under the placeholder,
// without the contract, the sales line or the adjunct lines; a proforma,
// service or sales line is refused. An add-or-deduct line is no line of a
// chain.
TEST_P(SalesTransTreeSales, WithoutTheSalesModuleOnlyTheInventoryChain) {
  const int addDeduct = insertKey(
      "insert into _ProformaTranses (prtr_ProformaKey, prtr_TransKind, prtr_Order, prtr_ADRuleKey, prtr_ADDivPrice, "
      "prtr_ADPriceByUser, prtr_ADPriceBasesUsed, prtr_Price, prtr_Inserter) values (?, 2, 9, 1, 0, 0, 0, 0, ?) "
      "returning prtr_Key",
      {DbValue(contract), DbValue(app->GetUserInf().Num)});
  EXPECT_EQ(raised([&] { open(addDeduct, 0); }), QString::fromLatin1(SWrongProformaTransKind));
  EXPECT_EQ(raised([&] { open(999999, 0); }), u8(SSalesTransNotFound));

  const struct {
    const char* what;
    int level;
    bool tables;
  } ways[] = {{"not usable in the login", 0, true}, {"its tables not in the database", 2, false}};
  for (const auto& w : ways) {
    SCOPED_TRACE(w.what);
    app->RequestEval()->SetSWLevel(3, (unsigned char)w.level);
    TSalesTreeModule::TablesPresent = w.tables;
    TSalesTransTreeFrame* f = open(L2, 3);
    ASSERT_NE(f, nullptr);
    const std::vector<TRow> rows = dumpTree(f->trv_Main);
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.front(), (TRow{0, nkRoot, 0, u8("پيش فاكتور يا قرارداد (ندارد يا قابل نمايش نيست)")}));
    EXPECT_EQ(int(rows.size()), 15);
    for (const TRow& r : rows)
      EXPECT_TRUE(r.kind != nkSalesMain && r.kind != nkRootAdjustments && r.kind != nkRefProforma) << r;
    EXPECT_EQ(f->SelectedNode()->Key, L2);
    for (int lineKind : {0, 2, 4, 5, 6})
      EXPECT_EQ(raised([&] { open(1, lineKind); }), u8(SSalesModuleOnly)) << lineKind;
  }
}

// The panel of the contract root: its customer, sales kind and centre,
// initial, adjustment and final amounts, the price page with the final
// line price; the adjunct line names its reference contract; the sales
// lines show the inventory line's amounts and their own sheet.
TEST_P(SalesTransTreeSales, ThePanelOfTheSalesLines) {
  TSalesTransTreeFrame* f = open(L2, 3);
  TTransNodeInfoDisplay* d = f->InfoDisplay();
  const QString rowsOfSale = QStringLiteral(" (7)  buyer| (4)  retail| (5)  north| (71)  alpha");
  auto rows = [d] {
    QStringList r;
    for (int i = 0; i < 4; ++i)
      r << d->lbl_TransInf[i]->Caption();
    return r.join(QLatin1Char('|'));
  };

  ASSERT_TRUE(f->SelectNode(CL, nkRoot));
  EXPECT_TRUE(d->WithAdjustments());
  EXPECT_TRUE(d->ts_Price->TabVisible());
  EXPECT_EQ(d->lbl_ArtInf->Caption(),
            u8(" برگه: 5/4 - %1 - %2").arg(solar(day0 - 3), TSalesDocsDD_DM::GetDocKindCaption(1)));
  EXPECT_EQ(d->lbl_TransKind->Caption(), " " + TSalesDocsDD_DM::GetTransKindCaption(0));
  EXPECT_EQ(rows(), rowsOfSale);
  EXPECT_EQ(plain(d->lbl_Amount1) + "|" + plain(d->lbl_Amount2) + "|" + plain(d->lbl_Amount3),
            QStringLiteral("10|5|15"));
  EXPECT_EQ(d->lbl_UseMainUnit->Caption(), u8(" واحد فروش"));
  EXPECT_EQ(plain(d->lbl_UnitPrice), QStringLiteral("100"));
  EXPECT_EQ(plain(d->lbl_Price1), QStringLiteral("900"));
  EXPECT_EQ(plain(d->lbl_AdjPrice), QStringLiteral("500"));
  EXPECT_EQ(plain(d->lbl_Price3), QStringLiteral("1470")) << "1000 - 100 + 20 + 50 + 500";
  EXPECT_FALSE(d->lbl_CurrHdr->Visible()) << "no currency on the line";
  EXPECT_FALSE(d->lbl_CurrPrice3->Visible());
  EXPECT_EQ(d->lbl_Desc->Caption(), QStringLiteral(" main"));

  ASSERT_TRUE(f->SelectNode(ADJ2, nkAdjunct));
  EXPECT_FALSE(d->WithAdjustments());
  EXPECT_TRUE(d->ts_Price->TabVisible());
  EXPECT_EQ(d->lbl_ArtInf->Caption(),
            u8(" برگه: 5/1 - %1 - %2 - (قرارداد مرجع: 5/4 - %3)")
                .arg(solar(day0 + 9), TSalesDocsDD_DM::GetDocKindCaption(2), solar(day0 - 3)));
  EXPECT_EQ(rows(), rowsOfSale) << "the reference contract's customer, kind and centre";
  EXPECT_EQ(plain(d->lbl_SimpleAmount), QStringLiteral("3"));
  EXPECT_EQ(plain(d->lbl_Price3), QStringLiteral("300"));

  ASSERT_TRUE(f->SelectNode(S1, nkSalesMain));
  EXPECT_EQ(d->DisplayType(), dtSalesMain);
  EXPECT_TRUE(d->ts_Price->TabVisible());
  EXPECT_EQ(d->lbl_ArtInf->Caption(),
            u8(" برگه: 2/31 - %1 - %2").arg(solar(day0 + 10), TSalesArtsDD_DM::GetDocKindCaption(0)));
  EXPECT_EQ(d->lbl_TransKind->Caption(), u8(" اصلي"));
  EXPECT_EQ(d->lbl_ArtNum->Caption(), u8(" 1 (در كل 21)"));
  EXPECT_EQ(rows(), rowsOfSale);
  EXPECT_EQ(plain(d->lbl_SimpleAmount) + "|" + plain(d->lbl_SimpleMatUnit), QStringLiteral("5|box"));
  EXPECT_EQ(d->lbl_SimpleUseMainUnit->Caption(), u8(" واحد فروش"));
  EXPECT_EQ(plain(d->lbl_Price3), QStringLiteral("505")) << "500 - 50 + 10 + 45";
  EXPECT_EQ(d->lbl_Desc->Caption(), QStringLiteral(" sold"));
  EXPECT_FALSE(f->btn_Jump->Enabled());
  EXPECT_FALSE(f->btn_AlternateTree->Enabled());

  f = open(SA1, 6);
  d = f->InfoDisplay();
  EXPECT_EQ(d->DisplayType(), dtSalesAux);
  EXPECT_FALSE(d->ts_Price->TabVisible());
  EXPECT_EQ(d->lbl_TransKind->Caption(), u8(" جنبي (%1)").arg(TSalesDocsDD_DM::GetAuxTransKindCaption(1)));
  EXPECT_EQ(plain(d->lbl_SimpleAmount), QStringLiteral("2"));
  EXPECT_EQ(d->lbl_Desc->Caption(), QStringLiteral(" sample"));
}

// A contract line of a service: its service request, the performance
// line that carried it out with the sales line made from it and a return,
// and the return's own tree showing the line it refers to; the panel's
// rows of a service line name the service, the customer and the servicer.
TEST_P(SalesTransTreeSales, TheServiceBranch) {
  const int service = insertKey(
      "insert into _Mats (mat_Code, mat_Name, mat_Unit, mat_FinPatKey, mat_IsService) select '72', 'repair', "
      "mat_Unit, mat_FinPatKey, 2 from _Mats where mat_Key = ? returning mat_Key",
      {DbValue(mat)});
  const int servicer =
      insertKey("insert into _InvCenters (ic_Code, ic_Num, ic_Name) values ('9', 9, 'fixer') returning ic_Key");
  const int line = insertKey(
      "insert into _ProformaTranses (prtr_ProformaKey, prtr_TransKind, prtr_Order, prtr_MatKey, prtr_Amount, "
      "prtr_UseMinorUnit, prtr_PriceOrg, prtr_PriceKind, prtr_HideUnitPrice, prtr_UnitPrice, prtr_Price, "
      "prtr_DirectDiscount, prtr_DirectFare, prtr_DirectTax, prtr_PaymentMethodKey, prtr_Inserter) values (?, 0, 7, "
      "?, ?, 0, 0, 1, 0, null, ?, 0, 0, 0, 1, ?) returning prtr_Key",
      {DbValue(contract), DbValue(service), DbValue(Currency(1)), DbValue(Currency(90)),
       DbValue(app->GetUserInf().Num)});
  const int preArtS = insertKey(
      "insert into _SrvPreArts (srpart_Series, srpart_Num, srpart_Date) values (3, 8, ?) returning srpart_Key",
      {DbValue::fromDateTime(day0)});
  const int artS =
      insertKey("insert into _SrvArts (srart_Series, srart_Num, srart_Date) values (3, 9, ?) returning srart_Key",
                {DbValue::fromDateTime(day0 + 1)});
  const int request = insertKey(
      "insert into _SrvPreTranses (srptr_SrvPreArtKey, srptr_Order, srptr_CustKey, srptr_MatKey, srptr_Amount, "
      "srptr_Desc, srptr_TransKind, srptr_ServicerKey, srptr_ProformaTransKey) values (?, 1, ?, ?, ?, 'asked', 0, ?, "
      "?) returning srptr_Key",
      {DbValue(preArtS), DbValue(customer), DbValue(service), DbValue(Currency(1)), DbValue(servicer), DbValue(line)});
  auto srvLine = [&](int order, int kind, int preTrans, int returnRef) {
    return insertKey(
        "insert into _SrvTranses (srtr_SrvArtKey, srtr_Order, srtr_CustKey, srtr_MatKey, srtr_Amount, srtr_Desc, "
        "srtr_TransKind, srtr_ServicerKey, srtr_SrvPreTransKey, srtr_ReturnRefKey) values (?, ?, ?, ?, ?, 'done', ?, "
        "?, ?, ?) returning srtr_Key",
        {DbValue(artS), DbValue(order), DbValue(customer), DbValue(service), DbValue(Currency(1)), DbValue(kind),
         DbValue(servicer), preTrans > 0 ? DbValue(preTrans) : DbValue(),
         returnRef > 0 ? DbValue(returnRef) : DbValue()});
  };
  const int done = srvLine(1, 0, request, 0);
  const int back = srvLine(2, 2, 0, done);
  const int sale = insertKey(
      "insert into _SalesTranses (str_ArtKey, str_Order, str_UseMinorUnit, str_PriceKind, str_Price, "
      "str_DirectDiscount, str_DirectFare, str_DirectTax, str_SrvTransKey) select sart_ArtKey, 2, 0, 1, ?, 0, 0, 0, ? "
      "from _SalesArts where sart_Key = (select max(sart_Key) from _SalesArts) returning str_Key",
      {DbValue(Currency(90)), DbValue(done)});

  TSalesTransTreeFrame* f = open(done, 4);
  ASSERT_NE(f, nullptr);
  const std::vector<TRow> want = {
      {0, nkRoot, line, proformaCaption(1, 0)},
      {1, nkSrvRequest, request, u8("درخواست خدمات: رخداد %1").arg(ServiceArtKindName(0))},
      {2, nkSrvLine, done, u8("تحويل خدمات: رخداد %1").arg(ServiceArtKindName(0))},
      {3, nkSalesMain, sale, u8("%1: رخداد اصلي").arg(TSalesArtsDD_DM::GetDocKindCaption(0))},
      {3, nkSrvReturns, 0, u8("برگشتها")},
      {4, nkSrvReturn, back, u8("برگشت فروش خدمات")},
  };
  EXPECT_EQ(dumpTree(f->trv_Main), want);
  ASSERT_NE(f->SelectedNode(), nullptr);
  EXPECT_EQ(f->SelectedNode()->Key, done);
  EXPECT_EQ(f->SelectedNode()->NodeKind, nkSrvLine);
  EXPECT_FALSE(f->btn_AlternateTree->Enabled());
  TTransNodeInfoDisplay* d = f->InfoDisplay();
  EXPECT_EQ(d->DisplayType(), dtSrvLine);
  EXPECT_EQ(d->lbl_ArtInf->Caption(), u8(" برگه: 3/9 - %1 - انجام خدمات").arg(solar(day0 + 1)));
  EXPECT_EQ(d->lbl_TransKind->Caption(), " " + ServiceArtKindName(0));
  QStringList rows;
  for (int i = 0; i < 3; ++i)
    rows << d->lbl_TransInf[i]->Caption();
  EXPECT_EQ(rows.join(QLatin1Char('|')), QStringLiteral(" (72)  repair| (7)  buyer| (9)  fixer"));
  EXPECT_FALSE(d->lbl_TransInf[3]->Visible());
  // View opens the service performance sheet on the line once the module
  // binds its editor.
  EXPECT_FALSE(f->btn_ViewArt->Enabled());
  std::vector<int> viewed;
  TSalesTreeModule::OpenSrvArt = [&](int doc, int dept, int key, bool open) { viewed = {doc, dept, key, int(open)}; };
  TSalesTreeModule::OpenSrvPreArt = [&](int doc, int, int key, bool) { viewed = {doc, key}; };
  f->trv_MainChange(f->trv_Main, f->SelectedNode());
  ASSERT_TRUE(f->btn_ViewArt->Enabled());
  f->btn_ViewArtClick(f->btn_ViewArt);
  EXPECT_EQ(viewed, (std::vector<int>{artS, app->HasRight(216) ? -1 : app->GetUserInf().Dept, done, 1}));
  ASSERT_TRUE(f->SelectNode(request, nkSrvRequest));
  f->btn_ViewArtClick(f->btn_ViewArt);
  EXPECT_EQ(viewed, (std::vector<int>{preArtS, request}));
  TSalesTreeModule::OpenSrvArt = nullptr;
  TSalesTreeModule::OpenSrvPreArt = nullptr;
  // Opened on the service request the same chain stands, the request
  // selected.
  f = open(request, 2);
  EXPECT_EQ(dumpTree(f->trv_Main), want);
  EXPECT_EQ(f->SelectedNode()->Key, request);
  EXPECT_EQ(f->SelectedNode()->NodeKind, nkSrvRequest);

  // The return's own tree: the line it returns, from which a jump leads
  // back to that line's tree.
  f = open(back, 4);
  const std::vector<TRow> ofReturn = {
      {0, nkRoot, 0, u8("پيش فاكتور يا قرارداد (ندارد)")},
      {1, nkSrvRequest, 0, u8("درخواست خدمات (ندارد)")},
      {2, nkSrvLine, back, u8("تحويل خدمات: رخداد %1").arg(ServiceArtKindName(2))},
      {3, nkSrvRetRef, done, u8("مرجع برگشت خدمات: رخداد %1").arg(ServiceArtKindName(0))},
  };
  EXPECT_EQ(dumpTree(f->trv_Main), ofReturn);
  ASSERT_TRUE(f->SelectNode(done, nkSrvRetRef));
  EXPECT_TRUE(f->btn_Jump->Enabled());
  f->btn_JumpClick(f->btn_Jump);
  EXPECT_EQ(dumpTree(f->trv_Main), want);
}

// A contract line whose request ran past one statement's key batch: every
// inventory line with the sales line made from it, in the lines' order.
TEST_P(SalesTransTreeSales, SalesLinesOfALongChainComeInBatches) {
  const int big = request(9, 0, 5000);
  conn->execute(QStringLiteral("update _InvPreTranses set iptr_ProformaTransKey = ? where iptr_Key = ?"),
                {DbValue(CL), DbValue(big)});
  std::vector<int> lines;
  for (int i = 0; i < 1200; ++i)
    lines.push_back(line({20 + i / 100, 0, 1, 10, big}));
  conn->execute(QStringLiteral("insert into _SalesTranses (str_ArtKey, str_Order, str_UseMinorUnit, str_PriceKind, "
                               "str_InvTransKey) select sart_ArtKey, 1, 0, 1, itr_Key from _InvTranses, _SalesArts "
                               "where itr_InvPreTransKey = ?"),
                {DbValue(big)});
  TSalesTransTreeFrame* f = open(lines[1100], 3);
  std::vector<int> got, sold;
  for (const TRow& r : dumpTree(f->trv_Main)) {
    if (r.kind == nkInvLine && r.level == 2 && r.key != L1 && r.key != L2)
      got.push_back(r.key);
    if (r.kind == nkSalesMain)
      sold.push_back(r.key);
  }
  EXPECT_EQ(got, lines);
  EXPECT_EQ(int(sold.size()), 1201) << "one for each line, and the invoice line of the second";
  for (int k : {lines[0], lines[499], lines[500], lines[1199]}) {
    TTransNode* n = f->FindNode(k, nkInvLine);
    ASSERT_NE(n, nullptr);
    ASSERT_NE(n->GetFirstChild(), nullptr) << k;
    EXPECT_EQ(static_cast<TTransNode*>(n->GetFirstChild())->NodeKind, nkSalesMain);
  }
  EXPECT_EQ(f->SelectedNode()->Key, lines[1100]);
}

// The main window's questions and commands on the selected node: the
// goods and centre keys of the lines (a sales line has the goods of the
// line it was made from and no centre; a group answers nothing), and the
// goods report standing on an inventory line's voucher line in the fiscal
// year of its sheet, or on none for the contract line.
TEST_P(SalesTransTreeSales, TheMainWindowsMessagesOnTheNodes) {
  RegisterMatTransReports();
  RegisterICTransReports();
  TSalesTransTreeFrame* f = open(L2, 3);
  auto ask = [f](unsigned msg) {
    TMessage m;
    m.Msg = msg;
    f->WndProc(m);
    return int(m.Result);
  };
  const struct {
    const char* what;
    int key, kind;
    int goods, centre;
  } keys[] = {
      {"the contract line", CL, nkRoot, mat, 0},          {"the request", Q1, nkGoodsRequest, mat, 0},
      {"the inventory line", L2, nkInvLine, mat, center}, {"the sales line", S1, nkSalesMain, mat, 0},
      {"a receipt", QPending, nkReceipt, mat, center},    {"the line's adjustments", 0, nkLineAdjustments, 0, 0},
  };
  for (const auto& k : keys) {
    SCOPED_TRACE(k.what);
    ASSERT_TRUE(f->SelectNode(k.key, k.kind));
    EXPECT_EQ(ask(fmMatKey), k.goods);
    EXPECT_EQ(ask(fmICKey), k.centre);
  }
  EXPECT_EQ(ask(fmMatTrans), 0) << "a group opens nothing";
  const int lineTrans =
      conn->scalar(QStringLiteral("select itr_TransKey from _InvTranses where itr_Key = ?"), {DbValue(L2)}).toInt();
  const struct {
    int key, kind;
    TDateTime date;
    int transKey;
  } reports[] = {{L2, nkInvLine, day0 + 3, lineTrans}, {CL, nkRoot, day0 - 3, 0}};
  for (const auto& r : reports) {
    SCOPED_TRACE(r.kind);
    ASSERT_TRUE(f->SelectNode(r.key, r.kind));
    std::set<QWidget*> before;
    for (QWidget* w : QApplication::allWidgets())
      before.insert(w);
    EXPECT_EQ(ask(fmMatTrans), 1);
    TInvTransMDRepCDSFrame* report = nullptr;
    for (QWidget* w : QApplication::allWidgets())
      if (auto* rep = dynamic_cast<TInvTransMDRepCDSFrame*>(w); rep && !before.count(w) && rep->isVisible())
        report = rep;
    ASSERT_NE(report, nullptr) << "no report opened";
    frames.push_back(report);
    EXPECT_EQ(report->GetMasterCaption(), QStringLiteral("alpha"));
    EXPECT_TRUE(report->Floating);
    EXPECT_EQ(report->GetParams().TransParams.FYDate, app->SysInf().GetFiscalYearStartOf(r.date));
    if (r.transKey > 0)
      EXPECT_EQ(report->GetCurrentTransKey(), r.transKey);
  }
  TModuleArtHooks::OpenMatTransReport = nullptr;
  TModuleArtHooks::OpenICTransReport = nullptr;
  InvTransMDHooks::OpenICTransReport = nullptr;
}

// View on the proforma, contract and sales lines opens their editors once
// the sales module binds them, positioned on the line: a main sales line
// by its voucher line, an auxiliary one by its own key; unbound, view is
// disabled on them.
TEST_P(SalesTransTreeSales, ViewOpensTheSalesEditorsOnceBound) {
  TSalesTransTreeFrame* f = open(L2, 3);
  ASSERT_TRUE(f->SelectNode(CL, nkRoot));
  EXPECT_FALSE(f->btn_ViewArt->Enabled()) << "no proforma editor bound";
  ASSERT_TRUE(f->SelectNode(S1, nkSalesMain));
  EXPECT_FALSE(f->btn_ViewArt->Enabled()) << "no sales editor bound";

  std::vector<std::vector<int>> calls;
  TSalesTreeModule::EditProforma = [&](int docKind, int dept, int line, bool open, int doc) {
    calls.push_back({0, docKind, dept, line, int(open), doc});
  };
  TSalesTreeModule::EditSalesArt = [&](int docKind, int dept, int aux, int trans, bool open, int sheet) {
    calls.push_back({1, docKind, dept, aux, trans, int(open), sheet});
  };
  const int sheet = conn->scalar(QStringLiteral("select max(sart_Key) from _SalesArts")).toInt();
  // The user reads the sheets of every department.
  const int dept = app->HasRight(216) ? -1 : app->GetUserInf().Dept;
  const struct {
    const char* what;
    int key, kind;
    std::vector<int> call;
  } cases[] = {
      {"the contract line", CL, nkRoot, {0, 1, dept, CL, 1, contract}},
      {"an adjunct line", ADJ2, nkAdjunct, {0, 2, dept, ADJ2, 1, adjunct}},
      {"the reference proforma line", PL, nkRefProforma, {0, 0, dept, PL, 1, proforma}},
      {"the sales main line", S1, nkSalesMain, {1, 0, dept, -1, 0, 1, sheet}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(f->SelectNode(c.key, c.kind));
    ASSERT_TRUE(f->btn_ViewArt->Enabled());
    calls.clear();
    f->btn_ViewArtClick(f->btn_ViewArt);
    EXPECT_EQ(calls, std::vector<std::vector<int>>{c.call});
  }
  TSalesTransTreeFrame* aux = open(SA1, 6);
  ASSERT_TRUE(aux->btn_ViewArt->Enabled());
  calls.clear();
  aux->btn_ViewArtClick(aux->btn_ViewArt);
  EXPECT_EQ(calls, (std::vector<std::vector<int>>{{1, 0, dept, SA1, -1, 1, sheet}}));
  // A group or a placeholder views nothing.
  ASSERT_TRUE(f->SelectNode(0, nkRootAdjustments));
  EXPECT_FALSE(f->btn_ViewArt->Enabled());
  ASSERT_TRUE(aux->SelectNode(0, SalesTree::nkRoot));
  EXPECT_FALSE(aux->btn_ViewArt->Enabled());
  TSalesTreeModule::EditProforma = nullptr;
  TSalesTreeModule::EditSalesArt = nullptr;
}

// The contract's tree as the user sees it, its root's panel below.
TEST_P(SalesTransTreeSales, Screenshot) { saveShot(open(CL, 0), "SalesTransTreeSales-"); }

VIVUR_ACC_ROADS(SalesTransTreeSales);

}  // namespace
}  // namespace SalesTree
