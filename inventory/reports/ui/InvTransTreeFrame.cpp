/*
 * Shows an inventory line together with the lines linked to it, as a tree with a detail panel
 * below. ShowInvTransTree builds the frame, records the line in the trace history and calls
 * ShowTree, which climbs to the top of the chain of changed lines. BuildTree then has a
 * TTreeReader run one statement for the root and its linked lines, and a further one for each
 * plain difference to find its effects. The reader takes the root's keys and the draft setting
 * from the frame, so these must be set before it runs. Selecting a node refreshes the panel and
 * the buttons, and jumps move through the history or open another frame.
 */
#include "inventory/reports/ui/InvTransTreeFrame.h"

#include "accounting/vouchers/ui/ModuleArtHooks.h"
#include "client/AccHU.h"
#include "client/RequestEval.h"
#include "client/SysInf.h"
#include "client/ui/AccCltApp.h"
#include "controls/OrvaFormatter.h"
#include "controls/ZfdContainers.h"
#include "core/SolarDate.h"
#include "core/ui/OrvaCDS.h"
#include "inventory/documents/ui/BaseInvArtCDSFrame.h"
#include "inventory/documents/ui/InvTraceTreeHooks.h"
#include "inventory/reports/ui/ICTransReport.h"
#include "inventory/reports/ui/InvTransFamily_p.h"
#include "inventory/reports/ui/InvTransMDHooks.h"
#include "inventory/reports/ui/InvTransMDRepParams.h"
#include "inventory/reports/ui/MatTransReport.h"
#include "inventory/reports/ui/TraceTreeKit_p.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Finally.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/DialogBuild.h"
#include "ui/framework/ParentForm.h"
#include "ui/framework/ReportCDSFrame.h"
#include "ui/main/MainForm.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QStyle>

#include <initializer_list>
#include <utility>

// No factory is registered, since the constructor needs a parent form and a parent frame;
// ShowInvTransTree makes the object itself.
VIVUR_DEFINE_CLASS(TInvTransTreeFrame, TChildFrame, nullptr, [](TClassBuilder<TInvTransTreeFrame>& b) {
  using F = TInvTransTreeFrame;
  b.Method("btn_ViewInvArtClick", &F::btn_ViewInvArtClick);
  b.Method("btn_JumpClick", &F::btn_JumpClick);
  b.Method("btn_AlternateTreeClick", &F::btn_AlternateTreeClick);
  b.Method("btn_RefreshClick", &F::btn_RefreshClick);
  b.Method("btn_BackClick", &F::btn_BackClick);
  b.Method("btn_ForwardClick", &F::btn_ForwardClick);
  b.Method("cb_ExcludeDraftClick", &F::cb_ExcludeDraftClick);
})

namespace {

QString ittU8(const char* s) { return QString::fromUtf8(s); }

// Callers use the result without a null check, because a missing application object raises here.
TAccCltApp& ittApp() {
  TAccCltApp* a = AccCltApp();
  if (!a)
    throw Exception(QStringLiteral("Sys Error: the inventory trace tree needs the application object"));
  return *a;
}

// Builds the inside of an SQL "in" list: {43, 48, 51} becomes "43, 48, 51".
QString ittKinds(std::initializer_list<int> kinds) {
  QStringList s;
  for (int k : kinds)
    s << QString::number(k);
  return s.join(QStringLiteral(", "));
}

// A statement whose keys stand as {R} (the root), {P} (its price
// reference), {O} (its transfer counterpart), {S} (the lowest sheet state)
// and {X} (the effect statement's line): each becomes a parameter, in the
// order of the text.
struct TIttStatement {
  QString Text;
  // One letter for each question mark, in the same order, so ittOpen can bind by position.
  std::vector<char> Order;
};

TIttStatement ittPrepare(QString text) {
  TIttStatement st;
  // For "a = {R} or b = {P} or c = {R}" the text becomes "a = ? or b = ? or c = ?" and Order is R,
  // P, R. A key used twice becomes two parameters. The code assumes one letter between the braces
  // and replaces exactly three characters, so longer names would break the text.
  for (int i = text.indexOf(QLatin1Char('{')); i >= 0; i = text.indexOf(QLatin1Char('{'), i)) {
    st.Order.push_back(char(text.at(i + 1).toLatin1()));
    text.replace(i, 3, QStringLiteral("?"));
  }
  st.Text = text;
  return st;
}

// Starts directly at the column list, with no "select", like the other statements opened in this
// unit. It ends with a comma, so the caller must append at least one more column.
const QString& ittColumns() {
  static const QString s = QStringLiteral(
      "iart_Key, iak_Class, iart_InvArtKindKey, cast(iart_Series as varchar(10)) || '/' || cast(iart_Num as "
      "varchar(10)) as itr_SeriesNum, art_Dept, art_Date, art_Num, art_NumInDept, ct.itr_MatKey as itr_MatKey, "
      "mat_Code, mat_Name, ct.itr_StockKey as itr_StockKey, st_Code, st_Name, ct.itr_InvCenterKey as "
      "itr_InvCenterKey, ic_Code, ic_Name, ct.itr_InvBatchKey as itr_InvBatchKey, ib_Code, ib_Name, ut_Name, "
      "ut_FracCount, ");
  return s;
}

// Expects the caller to have named the main table ct, and adds et, the line an effect came from.
// Centre, batch and effect source are outer joins because a line may lack them; a line without its
// voucher, goods, stock or unit drops out of the result.
const QString& ittJoins() {
  static const QString s = QStringLiteral(
      "left outer join _InvTranses et on ct.itr_EffSrcKey = et.itr_Key inner join _Transes on ct.itr_TransKey = "
      "tr_Key inner join _Arts on ct.itr_ArtKey = art_Key inner join _InvArts on art_Key = iart_ArtKey inner join "
      "_InvArtKinds on iart_InvArtKindKey = iak_Key inner join _Mats on ct.itr_MatKey = mat_Key inner join _Stocks "
      "on ct.itr_StockKey = st_Key left outer join _InvCenters on ct.itr_InvCenterKey = ic_Key left outer join "
      "_InvBatches on ct.itr_InvBatchKey = ib_Key inner join _Units on mat_Unit = ut_Num ");
  return s;
}

// The root and every line linked to it, with the amount and price each
// line keeps after the differences from sheets at or above the state, and
// the costs it absorbed. Without the cost system's tables the costs are 0.
TIttStatement ittMainStatement(bool costTables) {
  // These three groups of transaction kinds are used again as literals in ReadTrans and
  // CheckCreateGroupNode, so a new kind has to be added in those places too.
  const QString effects = ittKinds({43, 48, 51}), corrections = ittKinds({40, 41, 42}),
                adjustments = ittKinds({49, 50});
  // Discounts count negatively: a cost of 500 and a discount of 80 on one line give 420. The other
  // branch is an empty table with the same two column names, so the outer join stays valid and
  // coalesce turns the missing sum into 0.
  const QString costs =
      costTables
          ? QStringLiteral(
                "(select cic_InvTransKey as ACIKey, Sum(case when ct_InvRel = %1 then -cic_Price else cic_Price "
                "end) as SumACIPrice from _CostInvCross inner join _CostTranses on cic_CostTransKey = ct_Key group "
                "by cic_InvTransKey)")
                .arg(CostInvRelDiscount)
          : QStringLiteral("(select 0 as ACIKey, 0 as SumACIPrice where 1 = 0)");
  // A line priced 1000 with one difference of 300, which itself has effect lines of 50, ends at
  // 1000 - (300 - 50) = 750; an amount of 100 with differences of 20 ends at 80. The first
  // matching case sets the node kind, so a line linked in two ways appears once. Ordering by that
  // kind puts the root first, which ReadTrans depends on; within a kind, corrections precede other
  // lines, then adjustments, then effects.
  return ittPrepare(
      ittColumns() +
      QStringLiteral(
          "ct.itr_Amount as itr_Amount, ct.itr_Amount - coalesce(DiffAmount, 0) as itr_FinalAmount, ct.itr_Price as "
          "itr_Price, ct.itr_Price - coalesce(DiffPrice, 0) as itr_FinalPrice, tr_Desc, (case when ct.itr_Key = {R} "
          "then 0 when ct.itr_DiffRefKey = {R} then 1 when ct.itr_Key = {P} then 2 when ct.itr_PriceRefKey = {R} "
          "then 3 when ct.itr_Key = {O} then 4 when ct.itr_OppRefKey = {R} then 5 else NULL end) as itr_NodeKind, "
          "ct.itr_TransKind as itr_TransKind, ct.itr_EffSrcKey as itr_EffSrcKey, ct.itr_Key as itr_Key, "
          "et.itr_TransKind as itr_EffSrcTransKind, art_State, ct.itr_TransKey as itr_TransKey, "
          "coalesce(SumACIPrice, 0) as SumACIPrice from _InvTranses ct ") +
      ittJoins() +
      QStringLiteral(
          "left outer join (select itr_DiffRefKey as DiffKey, Sum(itr_Amount) as DiffAmount, Sum(itr_Price - "
          "coalesce(SubPrice, 0)) as DiffPrice from _InvTranses inner join _Arts on itr_ArtKey = art_Key left outer "
          "join (select itr_DiffRefKey as SubDiffKey, Sum(itr_Price) as SubPrice from _InvTranses where "
          "(itr_TransKind in (%1)) group by itr_DiffRefKey) SD on SubDiffKey = itr_Key where (itr_DiffRefKey is not "
          "null) and (art_State >= {S}) group by itr_DiffRefKey) D on DiffKey = ct.itr_Key left outer join %2 ACI "
          "on ct.itr_Key = ACIKey where (ct.itr_Key = {R}) or (ct.itr_DiffRefKey = {R}) or (ct.itr_PriceRefKey = "
          "{R}) or (ct.itr_OppRefKey = {R}) or (ct.itr_Key = {P}) or (ct.itr_Key = {O}) order by itr_NodeKind, (case "
          "when ct.itr_TransKind in (%3) then 0 when ct.itr_TransKind in (%1) then 3 when ct.itr_TransKind in (%4) "
          "then 2 else 1 end), art_Date, art_Num, ct.itr_Order")
          .arg(effects, costs, corrections, adjustments));
}

// The effect lines hanging on a line (node kind 6) and those it caused (7).
TIttStatement ittEffectStatement() {
  // The inner join to dt drops lines that change no other line, and supplies the kind of the
  // changed line for the caption. A line that meets both conditions counts as kind 6, because that
  // case is tested first.
  return ittPrepare(
      ittColumns() +
      QStringLiteral(
          "ct.itr_Price as itr_Price, tr_Desc, (case when ct.itr_DiffRefKey = {X} then 6 else 7 end) as "
          "itr_NodeKind, ct.itr_TransKind as itr_TransKind, ct.itr_EffSrcKey as itr_EffSrcKey, ct.itr_Key as "
          "itr_Key, dt.itr_TransKind as itr_DiffTransKind, et.itr_TransKind as itr_EffSrcTransKind, art_State, "
          "ct.itr_TransKey as itr_TransKey from _InvTranses ct inner join _InvTranses dt on ct.itr_DiffRefKey = "
          "dt.itr_Key ") +
      ittJoins() +
      QStringLiteral(
          "where (ct.itr_DiffRefKey = {X}) or (ct.itr_EffSrcKey = {X}) order by itr_NodeKind, art_Date, art_Num, "
          "ct.itr_Order"));
}

// Borrows the connection settings of the application's request dataset but returns a separate
// dataset, so several results can be open together.
std::unique_ptr<TOrvaCDS> ittQuery() {
  TOrvaCDS* req = ittApp().ReqCDS();
  auto q = std::make_unique<TOrvaCDS>();
  q->ProviderName = req->ProviderName;
  q->AppServer = req->AppServer;
  q->Host = req->Host;
  return q;
}

struct TIttKeys {
  // Zero stands for "no such link": ittInt gives 0 for a null reference, and the code that uses
  // keys treats values below 1 as absent.
  int Root = 0, PriceRef = 0, OppRef = 0, State = 0, X = 0;
};

void ittOpen(TOrvaCDS* q, const TIttStatement& st, const TIttKeys& keys) {
  // Closed first, since the same dataset is opened again for other lines, and the old parameters
  // are cleared so that the new ones start at P1.
  q->Close();
  q->CommandText = st.Text;
  q->Params().Clear();
  int n = 0;
  for (char c : st.Order) {
    // A letter other than R, P, O or S falls through to X, so a new placeholder needs its own case
    // here or it would silently bind the X key.
    const int v = c == 'R'   ? keys.Root
                  : c == 'P' ? keys.PriceRef
                  : c == 'O' ? keys.OppRef
                  : c == 'S' ? keys.State
                             : keys.X;
    q->Params().CreateParam(TFieldType::ftInteger, QStringLiteral("P%1").arg(++n)).Value = v;
  }
  q->Open();
}

// Null becomes 0, which lets callers test a missing key with a plain comparison.
int ittInt(TDataSet* q, const char* name) {
  TField* f = q->FieldByName(QString::fromLatin1(name));
  return f->IsNull() ? 0 : f->AsInteger();
}
QString ittStr(TDataSet* q, const char* name) { return q->FieldByName(QString::fromLatin1(name))->AsString(); }
Currency ittMoney(TDataSet* q, const char* name) {
  TField* f = q->FieldByName(QString::fromLatin1(name));
  return f->IsNull() ? Currency() : f->AsCurrency();
}

bool ittIn(int v, std::initializer_list<int> set) {
  for (int k : set)
    if (v == k)
      return true;
  return false;
}

// Strips control character 31 from formatted values before they go to a label.
QString ittClean(QString s) { return s.remove(QChar(31)); }

QString ittPrice(Currency value) {
  QString s;
  FormatPriceValue(value, s);
  return ittClean(s);
}

}  // namespace

// ---- the node ----

Currency TTransNode::UnitFee(Currency price, Currency amount) {
  // A zero amount gives a fee of 0 instead of a division by zero. Signs are dropped on both sides,
  // so a price of -1200 for an amount of 4 gives 300.
  if (amount == Currency())
    return Currency();
  const Currency p = price < Currency() ? -price : price, a = amount < Currency() ? -amount : amount;
  return p / a;
}

QString TTransNode::KindCaption(int transKind) { return InvArtKindName(transKind, true); }

QString TTransNode::GroupCaption(int nodeKind) {
  // The captions stand in the order of the group constants from nkReturns to nkEffectsOn, because
  // the index is the distance from nkReturns. A change to those constants must be matched here; a
  // kind outside the range gives an empty caption.
  static const char* const captions[] = {"برگشتها",
                                         "تعديلات",
                                         "اصلاحات بها",
                                         "تاثير از ساير رخدادها",
                                         "مرجع شناسايي ويژه",
                                         "خروجهاي شناسايي ويژه",
                                         "نقل و انتقال",
                                         "طرف(هاي) نقل و انتقال",
                                         "تاثير بر ساير رخدادها"};
  return nodeKind >= nkReturns && nodeKind <= nkEffectsOn ? ittU8(captions[nodeKind - nkReturns]) : QString();
}

// ---- the reader ----

TTreeReader::TTreeReader(TInvTransTreeFrame* frame) : frame_(frame) {
  // Two datasets are needed because ReadEffects runs while main_ is still standing on the row
  // being read.
  main_ = ittQuery();
  effects_ = ittQuery();
}

TTreeReader::~TTreeReader() = default;

void TTreeReader::OpenMain(TOrvaCDS* q, int rootKey, int priceRefKey, int oppRefKey, bool excludeDraft,
                           bool costTables) {
  // Both forms of the statement are prepared on first use and kept, since only the parameters
  // differ from one tree to the next.
  static const TIttStatement withCosts = ittMainStatement(true), withoutCosts = ittMainStatement(false);
  TIttKeys keys;
  keys.Root = rootKey;
  keys.PriceRef = priceRefKey;
  keys.OppRef = oppRefKey;
  // This limit affects only which differences are subtracted in the final amount and price. Draft
  // rows still come back from the query and are left out by ReadTrans.
  keys.State = excludeDraft ? 1 : 0;
  // Named before the query is opened; the effect statement selects just one of these columns and
  // so has its own shorter list.
  q->AmountColumns = {QStringLiteral("itr_Amount"), QStringLiteral("itr_FinalAmount"), QStringLiteral("itr_Price"),
                      QStringLiteral("itr_FinalPrice"), QStringLiteral("SumACIPrice")};
  ittOpen(q, costTables ? withCosts : withoutCosts, keys);
}

void TTreeReader::OpenEffects(TOrvaCDS* q, int lineKey) {
  static const TIttStatement statement = ittEffectStatement();
  TIttKeys keys;
  keys.X = lineKey;
  q->AmountColumns = {QStringLiteral("itr_Price")};
  ittOpen(q, statement, keys);
}

void TTreeReader::Read() {
  OpenMain(main_.get(), frame_->rootKey_, frame_->rootPriceRefKey_, frame_->rootOppRefKey_, frame_->excludeDraft_,
           frame_->costTablesPresent());
  // Closes the dataset also when ReadTrans raises on a wrong row, which it does in several cases.
  Finally close{[this] { main_->Close(); }};
  for (main_->First(); !main_->Eof(); main_->Next())
    ReadTrans();
}

// A null parent makes a top-level node, which only the root uses. The cast succeeds because
// trv_MainCreateNodeClass supplies TTransNode; without that handler the first node would raise
// here.
TTransNode* TTreeReader::addNode(TTransNode* parent, const QString& caption) {
  TTreeNodes* items = frame_->trv_Main->Items();
  TTreeNode* n = parent ? items->AddChild(parent, caption) : items->Add(nullptr, caption);
  auto* node = dynamic_cast<TTransNode*>(n);
  if (!node)
    throw Exception(QStringLiteral("Sys Error: the trace tree makes nodes of its own class"));
  return node;
}

// Restricted to columns that both statements return. Amounts and final values exist only in the
// main statement, so reading them here would fail for effect rows.
void TTreeReader::fillCommon(TTransNode* n, TOrvaCDS* q) {
  n->ArtKey = ittInt(q, "iart_Key");
  n->ArtClass = ittInt(q, "iak_Class");
  n->InvArtKindKey = ittInt(q, "iart_InvArtKindKey");
  n->SeriesNum = ittStr(q, "itr_SeriesNum");
  n->Dept = ittInt(q, "art_Dept");
  n->Date = q->FieldByName(QStringLiteral("art_Date"))->AsDateTime();
  n->ArtNum = ittInt(q, "art_Num");
  n->ArtNumInDept = ittInt(q, "art_NumInDept");
  n->MatKey = ittInt(q, "itr_MatKey");
  n->MatCode = ittStr(q, "mat_Code");
  n->MatName = ittStr(q, "mat_Name");
  n->StockKey = ittInt(q, "itr_StockKey");
  n->StockCode = ittInt(q, "st_Code");
  n->StockName = ittStr(q, "st_Name");
  n->ICKey = ittInt(q, "itr_InvCenterKey");
  n->ICCode = ittStr(q, "ic_Code");
  n->ICName = ittStr(q, "ic_Name");
  n->BatchKey = ittInt(q, "itr_InvBatchKey");
  n->BatchCode = ittInt(q, "ib_Code");
  n->BatchName = ittStr(q, "ib_Name");
  n->UnitName = ittStr(q, "ut_Name");
  n->UnitFracCount = ittInt(q, "ut_FracCount");
  n->Desc = ittStr(q, "tr_Desc");
  n->TransKind = ittInt(q, "itr_TransKind");
  n->EffSrcKey = ittInt(q, "itr_EffSrcKey");
  n->LineKey = ittInt(q, "itr_Key");
  n->EffSrcTransKind = ittInt(q, "itr_EffSrcTransKind");
  n->ArtState = ittInt(q, "art_State");
  n->TransKey = ittInt(q, "itr_TransKey");
  n->Price = ittMoney(q, "itr_Price");
}

void TTreeReader::fillFromMain(TTransNode* n) {
  TOrvaCDS* q = main_.get();
  fillCommon(n, q);
  n->Amount = ittMoney(q, "itr_Amount");
  n->FinalAmount = ittMoney(q, "itr_FinalAmount");
  n->FinalPrice = ittMoney(q, "itr_FinalPrice");
  n->SumACIPrice = ittMoney(q, "SumACIPrice");
  // Fees are worked out here and not selected. A line whose amount has been wholly returned has a
  // final amount of 0, and UnitFee then gives a final fee of 0.
  n->Fee = TTransNode::UnitFee(n->Price, n->Amount);
  n->FinalFee = TTransNode::UnitFee(n->FinalPrice, n->FinalAmount);
}

void TTreeReader::ReadTrans() {
  TOrvaCDS* q = main_.get();
  const int transKind = ittInt(q, "itr_TransKind");
  // Rejects a kind outside the known range before any caption is looked up for it.
  if (transKind < 0 || transKind > InvMaxTransKind)
    throw Exception(QString::fromLatin1(STreeReaderWrongTransKind));
  TField* kindField = q->FieldByName(QStringLiteral("itr_NodeKind"));
  // A null kind becomes -1, which CheckCreateGroupNode refuses with an exception.
  int nodeKind = kindField->IsNull() ? -1 : kindField->AsInteger();
  // A difference of the root that only carries another line's change is
  // an effect from that line, not a return.
  if (nodeKind == nkDiff && ittIn(transKind, {43, 48, 51}))
    nodeKind = nkEffectFrom;
  // The root is handled before the draft test, so a draft root is still shown when drafts are
  // excluded. A second root row means the result is inconsistent, and reading stops.
  if (nodeKind == nkRoot) {
    if (root_)
      throw Exception(QString::fromLatin1(STreeReaderDoubleRoot));
    root_ = addNode(nullptr, TTransNode::KindCaption(transKind));
    root_->NodeKind = nkRoot;
    fillFromMain(root_);
    return;
  }
  // State 0 is the draft state here, matching the limit of 1 passed to the statement.
  if (frame_->excludeDraft_ && ittInt(q, "art_State") < 1)
    return;
  // The group node is asked for only after the draft test, so a group whose rows are all skipped
  // is never made.
  TTransNode* group = CheckCreateGroupNode(nodeKind, transKind);
  const int effSrcKind = ittInt(q, "itr_EffSrcTransKind");
  const QString caption = nodeKind == nkEffectFrom ? FormatV(ittU8("تاثير از %s"), TTransNode::KindCaption(effSrcKind))
                                                   : TTransNode::KindCaption(transKind);
  TTransNode* n = addNode(group, caption);
  n->NodeKind = nodeKind;
  fillFromMain(n);
  // Costs one more query per difference. Rows that were turned into effects above no longer have
  // this kind and get no children.
  if (nodeKind == nkDiff)
    ReadEffects(n);
}

TTransNode* TTreeReader::CheckCreateGroupNode(int nodeKind, int transKind) {
  int group = 0;
  switch (nodeKind) {
    case nkDiff:
      // Differences are split three ways by transaction kind: 41 goes under price corrections, 49
      // under adjustments, and any kind outside both lists under returns.
      group = ittIn(transKind, {40, 41, 42}) ? nkPriceCorrections
              : ittIn(transKind, {49, 50})   ? nkAdjustments
                                             : nkReturns;
      break;
    case nkPriceRef: group = nkPriceRefGroup; break;
    case nkPriceUser: group = nkPriceUsers; break;
    case nkOpp: group = nkOppGroup; break;
    case nkOppSide: group = nkOppSides; break;
    case nkEffectFrom: group = nkEffectsFrom; break;
    default: throw Exception(QString::fromLatin1(STreeReaderInvalidNodeKind));
  }
  // Linked rows come after the root; one without it has no place.
  if (!root_)
    throw Exception(QString::fromLatin1(STreeReaderInvalidNodeKind));
  // A reference into groups_, so the assignment below is remembered for later rows. Groups are
  // made on first need and therefore appear in the order in which their first rows arrive.
  TTransNode*& slot = groups_[group - nkReturns];
  if (!slot) {
    slot = addNode(root_, TTransNode::GroupCaption(group));
    slot->NodeKind = group;
  }
  return slot;
}

void TTreeReader::ReadEffects(TTransNode* node) {
  TOrvaCDS* q = effects_.get();
  OpenEffects(q, node->LineKey);
  Finally close{[q] { q->Close(); }};
  // These groups belong to the one node being read, unlike groups_, which hang under the root, so
  // they start empty on each call.
  TTransNode *from = nullptr, *on = nullptr;
  for (q->First(); !q->Eof(); q->Next()) {
    const int nodeKind = ittInt(q, "itr_NodeKind");
    // Refers to whichever pointer fits the row, so making the group below stores it for the rows
    // that follow.
    TTransNode*& group = nodeKind == nkEffectFrom ? from : on;
    if (!group) {
      const int groupKind = nodeKind == nkEffectFrom ? nkEffectsFrom : nkEffectsOn;
      group = addNode(node, TTransNode::GroupCaption(groupKind));
      group->NodeKind = groupKind;
    }
    const int transKind = ittInt(q, "itr_TransKind");
    // An effect from elsewhere is captioned by the line that caused it, and an effect on elsewhere
    // by the line it changed.
    const QString caption =
        nodeKind == nkEffectFrom
            ? FormatV(ittU8("تاثير از %s"), TTransNode::KindCaption(ittInt(q, "itr_EffSrcTransKind")))
            : FormatV(ittU8("تاثير بر %s"), TTransNode::KindCaption(ittInt(q, "itr_DiffTransKind")));
    Q_UNUSED(transKind);
    TTransNode* n = addNode(group, caption);
    n->NodeKind = nodeKind;
    fillCommon(n, q);
    n->DiffTransKind = ittInt(q, "itr_DiffTransKind");
    // The effect statement calculates no final price, so the price itself stands in; without this
    // the panel would show the node's initial value.
    n->FinalPrice = n->Price;
  }
}

// ---- the frame ----

TInvTransTreeFrame::TInvTransTreeFrame(TComponent* owner, TParentForm* parentForm, TChildFrame* parentFrame,
                                       int imageIndex)
    : TChildFrame(owner, parentForm, parentFrame, imageIndex) {}

TInvTransTreeFrame::~TInvTransTreeFrame() = default;

void TInvTransTreeFrame::AfterConstruction() {
  // The base class is set up first, then the controls. Other methods use the controls unchecked,
  // so this must run before them.
  TChildFrame::AfterConstruction();
  buildForm();
}

void TInvTransTreeFrame::buildForm() {
  SetCaption(ittU8(SInvTransTreeCaption));
  if (pnl_Top)
    pnl_Top->SetVisible(false);

  // Images and menu come before the toolbar, which takes both: the image indexes in the table
  // below refer to imgl_Main, and a button uses menu_Jump.
  imgl_Main = TraceTreeKit::MakeImages(this);
  TraceTreeKit::MakeJumpMenu(this, menu_Jump, mi_Jump, mi_JumpNewFrame, [this](TObject* s) { btn_JumpClick(s); });

  auto* top = MakeControl<TPanel>(this, this, QStringLiteral("pnl_Tools"));
  top->SetAlign(alTop);
  top->SetHeight(30);
  top->SetBevelOuter(bvNone);
  tb_Main = MakeControl<TToolBar>(this, top, QStringLiteral("tb_Main"));
  tb_Main->SetAlign(alClient);
  tb_Main->SetShowHint(true);
  tb_Main->SetImages(imgl_Main);
  // Each entry gives the member to fill, the control's name, its hint, an image index and the
  // click handler. The separator has -1 and no handler.
  TraceTreeKit::MakeTools<TInvTransTreeFrame>(
      this, tb_Main, menu_Jump,
      {
          {&TInvTransTreeFrame::btn_Back, "btn_Back", "رخداد قبل (Shift+F6)", 0, &TInvTransTreeFrame::btn_BackClick},
          {&TInvTransTreeFrame::btn_Forward, "btn_Forward", "رخداد بعد (F6)", 1, &TInvTransTreeFrame::btn_ForwardClick},
          {&TInvTransTreeFrame::btn_Sep, "btn_Sep", "", -1, nullptr},
          {&TInvTransTreeFrame::btn_Refresh, "btn_Refresh", "بازخواني اطلاعات (F5)", 2,
           &TInvTransTreeFrame::btn_RefreshClick},
          {&TInvTransTreeFrame::btn_ViewInvArt, "btn_ViewInvArt", "ملاحظه برگه انبار (Enter)", 3,
           &TInvTransTreeFrame::btn_ViewInvArtClick},
          {&TInvTransTreeFrame::btn_Jump, "btn_Jump", "احضار درخت رخداد تحت مكاننما (Ctrl+Enter)", 5,
           &TInvTransTreeFrame::btn_JumpClick},
          {&TInvTransTreeFrame::btn_AlternateTree, "btn_AlternateTree", "احضار درخت رخداد تحت مكان نما (از ديد فروش)",
           6, &TInvTransTreeFrame::btn_AlternateTreeClick},
      });
  cb_ExcludeDraft = MakeControl<TCheckBox>(this, top, QStringLiteral("cb_ExcludeDraft"));
  cb_ExcludeDraft->SetAlign(alRight);
  cb_ExcludeDraft->SetWidth(250);
  cb_ExcludeDraft->SetCaption(ittU8("رخدادهاي \"پيشنويس\" در نظر گرفته نشوند"));
  cb_ExcludeDraft->OnClick = [this](TObject* s) { cb_ExcludeDraftClick(s); };

  pnl_Bottom = MakeControl<TPanel>(this, this, QStringLiteral("pnl_Bottom"));
  pnl_Bottom->SetAlign(alBottom);
  pnl_Bottom->SetHeight(300);
  // Captions at the right, the initial and final values in two columns.
  const int capLeft = 430, capWidth = 130, orgLeft = 220, finLeft = 10, valWidth = 200;
  auto caption = [this](const char* name, const char* text, int left, int top, int width) {
    auto* l = PlaceControl<TLabel>(this, pnl_Bottom, name, left, top, width, 20);
    l->SetCaption(ittU8(text));
    return l;
  };
  const TColor valueColor = TColor(0x800000);
  auto value = [this, valueColor](const char* name, int left, int top, int width) {
    auto* l = PlaceControl<TLabel>(this, pnl_Bottom, name, left, top, width, 20);
    l->SetParentColor(false);
    l->Font()->SetColor(valueColor);
    return l;
  };
  // A row: its caption, then its initial value (or one wide value) and its
  // final value.
  using L = TLabel* TInvTransTreeFrame::*;
  using F = TInvTransTreeFrame;
  // vOrg fills the initial column, from 220 to 420; vBoth adds the final column, from 10 to 210;
  // vWide is one label across both, from 10 to 426. vNone belongs to the row of column heads.
  enum TValues { vNone, vOrg, vWide, vBoth };
  // The table drives the layout: a null cap marks the row of column heads, and the label's member
  // pointer says which field receives the control. An entry's position sets its height on the
  // panel.
  const struct {
    L cap;
    const char *capName, *text;
    TValues values;
    L org;
    const char* orgName;
    L fin;
    const char* finName;
  } rows[] = {
      {&F::lbl_ArtNumMsg, "lbl_ArtNumMsg", "سند: ", vBoth, &F::lbl_ArtNum, "lbl_ArtNum", &F::lbl_State, "lbl_State"},
      {&F::lbl_ArtDateMsg, "lbl_ArtDateMsg", "تاريخ: ", vOrg, &F::lbl_ArtDate, "lbl_ArtDate", nullptr, nullptr},
      {&F::lbl_InvArtSeriesNumMsg, "lbl_InvArtSeriesNumMsg", "برگه: ", vOrg, &F::lbl_InvArtSeriesNum,
       "lbl_InvArtSeriesNum", nullptr, nullptr},
      {&F::lbl_TransKindMsg, "lbl_TransKindMsg", "نوع رخداد: ", vWide, &F::lbl_TransKind, "lbl_TransKind", nullptr,
       nullptr},
      {&F::lbl_StockMsg, "lbl_StockMsg", "انبار: ", vWide, &F::lbl_Stock, "lbl_Stock", nullptr, nullptr},
      {&F::lbl_MatMsg, "lbl_MatMsg", "كالا: ", vWide, &F::lbl_Mat, "lbl_Mat", nullptr, nullptr},
      {&F::lbl_ICMsg, "lbl_ICMsg", "مركز: ", vWide, &F::lbl_IC, "lbl_IC", nullptr, nullptr},
      {&F::lbl_BatchMsg, "lbl_BatchMsg", "بچ: ", vWide, &F::lbl_Batch, "lbl_Batch", nullptr, nullptr},
      {nullptr, nullptr, nullptr, vNone, nullptr, nullptr, nullptr, nullptr},
      {&F::lbl_AmountMsg, "lbl_AmountMsg", "مقدار: ", vBoth, &F::lbl_Amount, "lbl_Amount", &F::lbl_FinalAmount,
       "lbl_FinalAmount"},
      {&F::lbl_FeeMsg, "lbl_FeeMsg", "بهاي واحد: ", vBoth, &F::lbl_Fee, "lbl_Fee", &F::lbl_FinalFee, "lbl_FinalFee"},
      {&F::lbl_PriceMsg, "lbl_PriceMsg", "مبلغ: ", vBoth, &F::lbl_Price, "lbl_Price", &F::lbl_FinalPrice,
       "lbl_FinalPrice"},
      {&F::lbl_SumACIPriceMsg, "lbl_SumACIPriceMsg", "جمع هزینههای جذب شده: ", vOrg, &F::lbl_SumACIPrice,
       "lbl_SumACIPrice", nullptr, nullptr},
      {&F::lbl_DescMsg, "lbl_DescMsg", "شرح عمليات: ", vWide, &F::lbl_Desc, "lbl_Desc", nullptr, nullptr},
  };
  // Rows are 20 apart, starting at 6. The heads are the ninth entry and land at 6 + 8 * 20 = 166,
  // and the last row starts at 266, within the panel's height of 300.
  int y = 6;
  for (const auto& r : rows) {
    if (!r.cap) {
      // The heads of the two columns.
      lbl_OrgMsg = caption("lbl_OrgMsg", "ابتدايي", orgLeft, y, valWidth);
      lbl_FinalMsg = caption("lbl_FinalMsg", "نهايي", finLeft, y, valWidth);
    } else {
      // The absorbed costs' caption is the long one.
      const int wider = r.cap == &F::lbl_SumACIPriceMsg ? 40 : 0;
      // Moving left by 40 and widening by 40 keeps the right edge at 560, in line with the other
      // captions.
      this->*r.cap = caption(r.capName, r.text, capLeft - wider, y, capWidth + wider);
      if (r.values == vWide)
        this->*r.org = value(r.orgName, finLeft, y, capLeft - finLeft - 4);
      else
        this->*r.org = value(r.orgName, orgLeft, y, valWidth);
      if (r.values == vBoth)
        this->*r.fin = value(r.finName, finLeft, y, valWidth);
    }
    y += 20;
  }
  // The unit beside the initial amount.
  lbl_Amount->SetBounds(orgLeft + 60, lbl_Amount->Top(), valWidth - 60, 20);
  // The unit takes 220 to 276 and the narrowed amount 280 to 420, so together they fill the
  // initial column. This has to follow the loop, which creates lbl_Amount.
  lbl_UnitName = value("lbl_UnitName", orgLeft, lbl_Amount->Top(), 56);

  trv_Main = MakeControl<TTreeView>(this, this, QStringLiteral("trv_Main"));
  trv_Main->SetAlign(alClient);
  trv_Main->SetReadOnly(true);
  trv_Main->SetIndent(19);
  trv_Main->SetHideSelection(false);
  // Must be assigned before the first node is added, since addNode accepts only nodes of this
  // class.
  trv_Main->OnCreateNodeClass = [this](TObject* s, TTreeNodeClass& c) { trv_MainCreateNodeClass(s, c); };
  trv_Main->OnChange = [this](TObject* s, TTreeNode* n) { trv_MainChange(s, n); };
  trv_Main->OnDblClick = [this](TObject* s) { btn_ViewInvArtClick(s); };
  // Left to the end because it touches toolbar buttons and menu items made earlier in this method.
  // With no node, it disables them.
  updateButtons(nullptr);
}

void TInvTransTreeFrame::SetExcludeDraft(bool exclude) {
  excludeDraft_ = exclude;
  // Setting the box can raise its click event, which would reload the tree. The flag makes
  // cb_ExcludeDraftClick ignore it, and Finally clears the flag even if the call raises.
  settingBox_ = true;
  Finally done{[this] { settingBox_ = false; }};
  cb_ExcludeDraft->SetChecked(exclude);
}

bool TInvTransTreeFrame::costTablesPresent() {
  // A negative value means not yet asked. The answer is kept for the life of the frame, so the
  // probe runs once however often the tree is refreshed.
  if (costTables_ < 0) {
    auto q = ittQuery();
    // The false condition keeps the probe cheap: it tests whether the table can be named, and the
    // count itself is never read.
    q->CommandText = QStringLiteral("count(*) from _CostInvCross where 1 = 0");
    try {
      q->Open();
      costTables_ = 1;
    } catch (const Exception&) {
      // The statement names nothing else: a refusal means the cost
      // system's tables are not in this database yet.
      costTables_ = 0;
    }
  }
  return costTables_ == 1;
}

void TInvTransTreeFrame::ShowTree(int lineKey) {
  try {
    // Up the chain of changed lines to its top; a key met twice is stored
    // data gone round in a circle, which has no top.
    auto q = ittQuery();
    q->CommandText =
        QStringLiteral("itr_DiffRefKey, itr_PriceRefKey, itr_OppRefKey from _InvTranses where itr_Key = ?");
    std::vector<int> met;
    int root = lineKey;
    for (;;) {
      if (std::find(met.begin(), met.end(), root) != met.end())
        throw Exception(ittU8(SInvTransNotFound));
      met.push_back(root);
      q->Close();
      q->Params().Clear();
      q->Params().CreateParam(TFieldType::ftInteger, QStringLiteral("P1")).Value = root;
      q->Open();
      if (q->IsEmpty())
        throw Exception(ittU8(SInvTransNotFound));
      const int diff = ittInt(q.get(), "itr_DiffRefKey");
      // Overwritten at each step, so after the loop both references belong to the root and not to
      // the line first asked for.
      rootPriceRefKey_ = ittInt(q.get(), "itr_PriceRefKey");
      rootOppRefKey_ = ittInt(q.get(), "itr_OppRefKey");
      if (diff < 1)
        break;
      root = diff;
    }
    q->Close();
    // The root key and its two references are now complete; BuildTree passes them on to the reader
    // through the frame.
    rootKey_ = root;
    BuildTree();
    // BuildTree leaves the root selected. If the requested line is not in the tree, for instance a
    // draft that was left out, that selection remains.
    SelectLine(lineKey);
    // Depends on the current place in the history, so callers move traceIndex_ before calling
    // ShowTree.
    btn_Back->SetEnabled(traceIndex_ > 0);
    btn_Forward->SetEnabled(traceIndex_ < int(traces_.size()) - 1);
  } catch (...) {
    Release();
    throw;
  }
}

void TInvTransTreeFrame::BuildTree() {
  TTreeNodes* items = trv_Main->Items();
  // The old tree and panel are emptied first, so a failed read does not leave the previous line's
  // data on screen.
  items->Clear();
  ClearInfo();
  updateButtons(nullptr);
  const int cursor = Screen::Cursor();
  Screen::SetCursor(crHourGlass);
  items->BeginUpdate();
  {
    // Puts back the cursor and ends the update even when reading raises; otherwise the tree would
    // stay frozen. The block ends before FullExpand, so expanding works on a tree that is updating
    // again.
    Finally restore{[items, cursor] {
      Screen::SetCursor(cursor);
      items->EndUpdate();
    }};
    TTreeReader reader(this);
    reader.Read();
  }
  trv_Main->FullExpand();
  if (TTreeNode* first = items->GetFirstNode())
    trv_Main->SetSelected(first);
}

TTransNode* TInvTransTreeFrame::SelectedNode() const { return dynamic_cast<TTransNode*>(trv_Main->Selected()); }

// The root is the only node made without a parent, so the first top-level node is the root, or
// null in an empty tree.
TTransNode* TInvTransTreeFrame::RootNode() const {
  return dynamic_cast<TTransNode*>(trv_Main->Items()->GetFirstNode());
}

void TInvTransTreeFrame::ClearInfo() {
  for (TLabel* l : {lbl_ArtNum, lbl_ArtDate, lbl_InvArtSeriesNum, lbl_TransKind, lbl_Stock, lbl_Mat, lbl_IC, lbl_Batch,
                    lbl_Amount, lbl_FinalAmount, lbl_UnitName, lbl_Fee, lbl_FinalFee, lbl_Price, lbl_FinalPrice,
                    lbl_State, lbl_Desc, lbl_SumACIPrice})
    l->SetCaption(QString());
}

void TInvTransTreeFrame::ShowNodeInfo(TTransNode* n) {
  // Group nodes carry no line data, so selecting one blanks the panel as if nothing were selected.
  if (!n || !n->IsLine()) {
    ClearInfo();
    return;
  }
  lbl_ArtNum->SetCaption(FormatV(ittU8("%d (در كل %d)"), n->ArtNumInDept, n->ArtNum));
  lbl_ArtDate->SetCaption(SolarDateToStr(DateTimeToSolar(n->Date)));
  lbl_InvArtSeriesNum->SetCaption(n->SeriesNum);
  QString s;
  // The structured binding takes the initial and final amounts through the same formatting, with
  // the decimals of the goods' unit.
  for (auto [label, amount] : {std::pair{lbl_Amount, n->Amount}, {lbl_FinalAmount, n->FinalAmount}}) {
    s.clear();
    FormatAmountValue(n->UnitFracCount, dsNeutral, s, amount);
    label->SetCaption(ittClean(s));
  }
  lbl_UnitName->SetCaption(n->UnitName);
  // Fees and prices are written only for users with this right. The other branch blanks them, so
  // values from an earlier node can't remain.
  if (ittApp().HasRight(InvRialReportsFacility)) {
    // Unit fees get two more decimals than the currency: a currency without decimals shows fees
    // with 2.
    const int feeDigits = ittApp().GetMainCurrFracCount() + 2;
    for (auto [label, fee] : {std::pair{lbl_Fee, n->Fee}, {lbl_FinalFee, n->FinalFee}}) {
      s.clear();
      FormatFeeValue(feeDigits, dsNeutral, s, fee);
      label->SetCaption(ittClean(s));
    }
    for (auto [label, price] : {std::pair{lbl_Price, n->Price}, {lbl_FinalPrice, n->FinalPrice}})
      label->SetCaption(ittPrice(price));
  } else {
    for (TLabel* l : {lbl_Fee, lbl_FinalFee, lbl_Price, lbl_FinalPrice})
      l->SetCaption(QString());
  }
  const QString kind = TTransNode::KindCaption(n->TransKind);
  // Effects name the other side of the link: the changed line's kind for an effect on something,
  // the source's kind for an effect from something.
  if (n->NodeKind == nkEffectOn)
    lbl_TransKind->SetCaption(FormatV(ittU8("%s (بر %s)"), kind, TTransNode::KindCaption(n->DiffTransKind)));
  else if (n->NodeKind == nkEffectFrom)
    lbl_TransKind->SetCaption(FormatV(ittU8("%s (از %s)"), kind, TTransNode::KindCaption(n->EffSrcTransKind)));
  else
    lbl_TransKind->SetCaption(kind);
  lbl_Stock->SetCaption(FormatV(QStringLiteral("(%d)  %s"), n->StockCode, n->StockName));
  lbl_Mat->SetCaption(FormatV(QStringLiteral("(%s)  %s"), n->MatCode, n->MatName));
  lbl_IC->SetCaption(n->ICCode.isEmpty() ? QString() : FormatV(QStringLiteral("(%s)  %s"), n->ICCode, n->ICName));
  // A line without a batch reads as code 0, so the label stays empty instead of showing "(0)".
  lbl_Batch->SetCaption(n->BatchCode > 0 ? FormatV(QStringLiteral("(%d)  %s"), n->BatchCode, n->BatchName) : QString());
  lbl_Desc->SetCaption(n->Desc);
  lbl_State->SetCaption(ArtStateName(n->ArtState));
  lbl_SumACIPrice->SetCaption(ittPrice(n->SumACIPrice));
}

void TInvTransTreeFrame::updateButtons(TTransNode* n) {
  // Without a node the kind is -1, which fails the range tests below. They rely on the order of
  // the node kinds, which also matches the numbers the SQL statements return.
  const int k = n ? n->NodeKind : -1;
  btn_ViewInvArt->SetEnabled(k >= nkRoot && k <= nkEffectOn);
  // Starts at nkPriceRef because the root and its differences already belong to this tree:
  // climbing from them would lead back to the same root.
  btn_Jump->SetEnabled(k >= nkPriceRef && k <= nkEffectOn);
  mi_Jump->SetEnabled(btn_Jump->Enabled());
  mi_JumpNewFrame->SetEnabled(btn_Jump->Enabled());
  // The sales view comes with the sales screens; without them the button
  // has nothing to open.
  btn_AlternateTree->SetEnabled(k >= nkRoot && k <= nkOppSide && bool(TInvTraceTreeHooks::ShowSalesTransTree));
}

void TInvTransTreeFrame::trv_MainChange(TObject*, TTreeNode* node) {
  // The cast gives null for no node, and both calls below accept that.
  auto* n = dynamic_cast<TTransNode*>(node);
  ShowNodeInfo(n);
  updateButtons(n);
}

void TInvTransTreeFrame::trv_MainCreateNodeClass(TObject*, TTreeNodeClass& nodeClass) {
  // Supplies a factory for the tree to call whenever it needs a node, so that nodes can hold the
  // line's data.
  nodeClass = [](TTreeNodes* owner) -> TTreeNode* { return new TTransNode(owner); };
}

bool TInvTransTreeFrame::SelectLine(int lineKey) {
  // Depth first: a node, its children, then its next sibling.
  std::function<TTransNode*(TTreeNode*)> find = [&](TTreeNode* n) -> TTransNode* {
    // Siblings are walked by the loop and children by recursion. A line that occurs in several
    // places is found at its first position in this order, and group nodes are passed over by
    // IsLine.
    for (; n; n = n->GetNextSibling()) {
      if (auto* t = dynamic_cast<TTransNode*>(n); t && t->IsLine() && t->LineKey == lineKey)
        return t;
      if (TTransNode* c = find(n->GetFirstChild()))
        return c;
    }
    return nullptr;
  };
  TTransNode* found = find(trv_Main->Items()->GetFirstNode());
  if (found)
    trv_Main->SetSelected(found);
  return found != nullptr;
}

int TInvTransTreeFrame::SelectedLineKey() const {
  TTransNode* n = SelectedNode();
  if (!n)
    return -1;
  // A group has no line of its own, so its first child stands for it; after a reload the selection
  // then falls on that child. With nothing selected the result is -1, which callers filter out.
  if (n->IsGroup())
    if (auto* c = dynamic_cast<TTransNode*>(n->GetFirstChild()))
      return c->LineKey;
  return n->LineKey;
}

void TInvTransTreeFrame::PushTrace(int lineKey) {
  // Drops the entries ahead of the current one, as a browser does. With lines A, B, C and the
  // index at 0, pushing D moves the index to 1, cuts the list to A and leaves A, D. From an index
  // of -1 the list starts afresh with the new line.
  ++traceIndex_;
  traces_.resize(size_t(traceIndex_));
  traces_.push_back({lineKey, 0});
}

void TInvTransTreeFrame::btn_ViewInvArtClick(TObject*) {
  TTransNode* n = SelectedNode();
  // Double-clicking the tree also comes here, whatever the button's state, so the conditions are
  // tested again.
  if (!n || !n->IsLine() || !TModuleArtHooks::OpenInvArt)
    return;
  TAccCltApp& a = ittApp();
  // Users without the right to other departments' reports pass their own department; the others
  // pass -1.
  const int dept = a.HasRight(OtherDeptsReportsFacility) ? -1 : a.GetUserInf().Dept;
  TModuleArtHooks::OpenInvArt(n->ArtClass, n->InvArtKindKey, n->TransKey, true, n->ArtKey, dept);
}

void TInvTransTreeFrame::btn_JumpClick(TObject* Sender) {
  TTransNode* n = SelectedNode();
  if (!n)
    return;
  int target = 0;
  // These kinds jump to the line itself. An effect from elsewhere leads to the line that caused
  // it, so its source key is used instead; kinds not named leave target at 0 and nothing happens.
  if (ittIn(n->NodeKind, {nkPriceRef, nkPriceUser, nkOpp, nkOppSide, nkEffectOn}))
    target = n->LineKey;
  else if (n->NodeKind == nkEffectFrom)
    target = n->EffSrcKey;
  if (target < 1)
    return;
  // Stored before the jump so that going back can select the same line again.
  if (traceIndex_ >= 0)
    traces_[size_t(traceIndex_)].SelLineKey = n->LineKey;
  // The new frame starts its own history, so the tree and the position in this one do not change.
  if (Sender && Sender == static_cast<TObject*>(mi_JumpNewFrame)) {
    ShowInvTransTree(target, excludeDraft_);
    return;
  }
  PushTrace(target);
  ShowTree(target);
}

void TInvTransTreeFrame::btn_AlternateTreeClick(TObject*) {
  TTransNode* n = SelectedNode();
  if (n && n->NodeKind >= nkRoot && n->NodeKind <= nkOppSide && TInvTraceTreeHooks::ShowSalesTransTree)
    TInvTraceTreeHooks::ShowSalesTransTree(n->LineKey, 3);
}

void TInvTransTreeFrame::showTrace(int index) {
  // Remembers the selection of the tree being left, and must come before the index changes or it
  // would be written to the wrong entry.
  if (traceIndex_ >= 0)
    traces_[size_t(traceIndex_)].SelLineKey = SelectedLineKey();
  traceIndex_ = index;
  const TTraceRec rec = traces_[size_t(index)];
  // Selects the line the entry was opened with; the remembered selection is then applied on top,
  // and if it is no longer found the first one stands.
  ShowTree(rec.LineKey);
  if (rec.SelLineKey > 0)
    SelectLine(rec.SelLineKey);
}

void TInvTransTreeFrame::btn_BackClick(TObject*) {
  if (traceIndex_ > 0)
    showTrace(traceIndex_ - 1);
}

void TInvTransTreeFrame::btn_ForwardClick(TObject*) {
  // At the last entry there is nothing ahead. The size is cast to int so that the comparison stays
  // signed when the list is empty.
  if (traceIndex_ >= 0 && traceIndex_ < int(traces_.size()) - 1)
    showTrace(traceIndex_ + 1);
}

void TInvTransTreeFrame::btn_RefreshClick(TObject*) {
  TTransNode* root = RootNode();
  if (!root)
    return;
  // Read before ShowTree clears the nodes. The key outlives them, so the same line can be found
  // again in the new tree.
  const int selected = SelectedLineKey();
  // ShowTree climbs again from the old root, so a root that has itself become a difference since
  // then leads to its new top.
  ShowTree(root->LineKey);
  if (selected > 0)
    SelectLine(selected);
}

void TInvTransTreeFrame::cb_ExcludeDraftClick(TObject*) {
  // Skips the change made by SetExcludeDraft; only a click by the user reloads the tree.
  if (settingBox_)
    return;
  excludeDraft_ = cb_ExcludeDraft->Checked();
  btn_RefreshClick(btn_Refresh);
}

void TInvTransTreeFrame::FrameKeyDown(quint16& key, TShiftState shift) {
  TChildFrame::FrameKeyDown(key, shift);
  // The keys act through the same buttons and menu item as the mouse. Closing is passed as a
  // function because it is the frame's own handler.
  TraceTreeKit::HandleKey(key, shift,
                          {btn_ViewInvArt, btn_Refresh, btn_Forward, btn_Back, btn_Jump, mi_JumpNewFrame,
                           [this] { btn_CloseClick(btn_Close); }});
}

bool TInvTransTreeFrame::openReportOfLine(bool byGoods, int aggKind) {
  TTransNode* n = SelectedNode();
  if (!n || !n->IsLine())
    return false;
  // The report is opened for the line's goods or its centre, and is given the line's transaction
  // key and date.
  return TraceTreeKit::OpenLineReport(byGoods, aggKind, byGoods ? n->MatKey : n->ICKey, n->TransKey, n->Date);
}

void TInvTransTreeFrame::WndProc(TMessage& message) {
  TTransNode* n = SelectedNode();
  switch (message.Msg) {
    // Requests from outside are answered for the selected line: the report messages return 1 or 0
    // for success, the key messages the key, or 0 when no line is selected. These return without
    // reaching the base class; other messages go on to it.
    case fmMatTrans: message.Result = openReportOfLine(true, 0) ? 1 : 0; return;
    case fmMatDateLedger: message.Result = openReportOfLine(true, 4) ? 1 : 0; return;
    case fmMatKey: message.Result = n && n->IsLine() ? n->MatKey : 0; return;
    case fmICTrans: message.Result = openReportOfLine(false, 0) ? 1 : 0; return;
    case fmICDateLedger: message.Result = openReportOfLine(false, 4) ? 1 : 0; return;
    case fmICKey: message.Result = n && n->IsLine() ? n->ICKey : 0; return;
    default: break;
  }
  TChildFrame::WndProc(message);
}

// ---- opening ----

TInvTransTreeFrame* ShowInvTransTree(int lineKey, bool excludeDraft) {
  // The registered main window is preferred, and a search is made only when none is set. The home
  // frame is chosen in the same way.
  TParentForm* main = TReportParams::MainWindow ? TReportParams::MainWindow : FindMainParentForm();
  TChildFrame* home = main && main->MainFrame ? main->MainFrame : FindHomeFrame();
  auto* f = new TInvTransTreeFrame(main, main, home, 3);
  try {
    // Called explicitly because a C++ constructor does not run it, and the calls below need the
    // controls it makes.
    f->AfterConstruction();
    // Set before the first load, so the tree is read once with the right draft setting.
    f->SetExcludeDraft(excludeDraft);
    f->HandlesKeys = true;
    f->ClearInfo();
    const bool rial = ittApp().HasRight(InvRialReportsFacility);
    f->lbl_FeeMsg->SetEnabled(rial);
    f->lbl_PriceMsg->SetEnabled(rial);
    f->FloatAsDialog();
    // The size is set between FloatAsDialog and Float, so that it is in place when the frame is
    // floated.
    f->FloatFormSpec->Width = 570;
    f->FloatFormSpec->Height = 600;
    f->SetFocusControl(f->trv_Main);
    f->Float();
    // Pushed before ShowTree, which sets the Back and Forward buttons from the history.
    f->PushTrace(lineKey);
    f->ShowTree(lineKey);
  } catch (...) {
    f->Free();
    throw;
  }
  return f;
}

void RegisterInvTransTree() {
  // Other units open the tree through this hook, without depending on this one.
  TInvTraceTreeHooks::ShowInvTransTree = [](int lineKey, bool excludeDraft) {
    ShowInvTransTree(lineKey, excludeDraft);
  };
  InvTransMDHooks::OpenInvTraceTree = [](int lineKey, bool withDrafts, bool) {
    // The flag is turned round: this hook says whether drafts are wanted, while ShowInvTransTree
    // asks whether to leave them out. The third argument is not used.
    ShowInvTransTree(lineKey, !withDrafts);
  };
}
