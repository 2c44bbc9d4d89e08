/*
 * Supplies the SQL texts and row tests with which TBaseTreeFrame shows the goods as a tree.
 * SetFilter stores the three filters, collects the codes of the groups that directly hold passing
 * items, and reloads. From then on the query builders put the filters into their texts, and
 * AcceptRow drops the groups that lead to no passing item. The queries and AcceptRow depend on
 * each other: SQL lets the groups through, the parent codes decide on them. A query with
 * FilterCondition also needs StockJoins with the same prefix, as the condition names the joined
 * tables.
 */
#include "inventory/base/ui/MatTreeFrame.h"

#include "client/ui/AccCltApp.h"
#include "controls/ZfdBaseEdit.h"
#include "core/ui/OrvaCDS.h"
#include "inventory/base/ui/InvBaseModules_p.h"
#include "inventory/base/ui/InvCommonDD_DM.h"
#include "platform/data/Field.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/CodeJumpForm.h"

#include <algorithm>

VIVUR_DEFINE_CLASS(TMatTreeFrame, TBaseTreeFrame, CreatableFactory<TMatTreeFrame>(),
                   [](TClassBuilder<TMatTreeFrame>&) {})

namespace {

QString mtu(const char* s) { return QString::fromUtf8(s); }

// Rows whose code starts with the prefix, as a range the code index serves:
// codes hold digits and "/" only, all of them below ":".
QString codeUnder(const QString& code, const QString& prefix) {
  // For the prefix 12 the range runs from 12 up to, but without, "12:". So 12, 1203 and 129 are
  // in, since "9" sorts just below ":", while 13 is out. Both arguments are SQL expressions and
  // may be columns.
  return QStringLiteral("(%1 >= %2) and (%1 < %2 || ':')").arg(code, prefix);
}

// The warehouse relations of the groups (ST), with their warehouses'
// sellability when asked.
QString groupRelations(bool sellable) {
  // The row holds a group's code instead of its key, so that the join can find the items below the
  // group by code range. Only rows with children (mat_CDC above 0) count as groups; an item's own
  // relation comes from the mst join.
  return QStringLiteral("select mat_Code as mst_MatCode, mst_StockKey ") +
         (sellable ? QStringLiteral(", st_IsSellable as mst_IsSellable ") : QString()) +
         QStringLiteral("from _MatStock inner join _Mats on mat_Key = mst_MatKey ") +
         (sellable ? QStringLiteral("left outer join _Stocks on mst_StockKey = st_Key ") : QString()) +
         QStringLiteral("where (mat_CDC > 0)");
}

// Whether an item (prefix p) passes the warehouse and sellability filters.
QString itemPasses(const QString& p, int stockKey, bool sellable) {
  // Expects at least one of the two filters to be on; callers test Filtered() first. mst is the
  // item's own warehouse relation, ST that of a group above it, and st_IsSellable and
  // mst_IsSellable are the sellability of their warehouses.
  const QString w = QString::number(stockKey);
  if (stockKey > 0 && !sellable)
    return QStringLiteral("((ST.mst_StockKey = %1) or (mst.mst_StockKey = %1))").arg(w);
  if (stockKey <= 0)
    return QStringLiteral("((%1mat_IsSellable = 1) or (st_IsSellable = 1) or (mst_IsSellable = 1))").arg(p);
  // With both filters on, a sellable item needs either relation to the warehouse. An item not
  // marked sellable passes through the warehouse's sellability, and then the relation that matches
  // the warehouse has to be the one whose flag is set, hence the pairs.
  return QStringLiteral(
             "(((%1mat_IsSellable = 1) and ((mst.mst_StockKey = %2) or (ST.mst_StockKey = %2))) or "
             "(((st_IsSellable = 1) and (mst.mst_StockKey = %2)) or ((mst_IsSellable = 1) and "
             "(ST.mst_StockKey = %2))))")
      .arg(p, w);
}

}  // namespace

TMatTreeFrame::TMatTreeFrame(TComponent* owner) : TBaseTreeFrame(owner) {}

void TMatTreeFrame::AfterConstruction() {
  TBaseTreeFrame::AfterConstruction();
  lbl_Caption->SetCaption(mtu("درخت كالاها و خدمات"));
  btn_EditChildren->SetHint(mtu("احضار فهرست كالاهاي زيرگروه كالاي تحت مکان نما"));
  btn_Edit->SetHint(mtu("پرش به كالاي تحت مکان نما (در درخت)"));
  btn_Sync->SetHint(mtu("پرش به كالاي تحت مکان نما (در جدول)"));
  btn_Delete->SetHint(mtu("حذف كالاي تحت مکان نما"));
  btn_SearchCode->SetHint(mtu("پرش به کد موردنظر"));
  btn_SearchName->SetHint(mtu("جستجو در اسامي كالاها"));
  btn_SelectByName->SetHint(mtu("ارائه فهرست كالاهاي هم نام"));
  NameJumpForm->SetCaption(mtu(SMatNameSearchTitle));
}

void TMatTreeFrame::SetFilter(int kind, int stockKey, bool sellableOnly) {
  // The fields come first because Filtered() and the queries below read them.
  KindFilter = kind;
  StockKey = stockKey;
  SellableOnly = sellableOnly;
  NameJumpForm->SetCaption(mtu(Filtered() ? SMatLeafNameSearchTitle : SMatNameSearchTitle));
  // Has to precede LoadTree: AcceptRow checks the loaded groups against these codes, and a stale
  // list would hide or show the wrong ones.
  loadParentCodes();
  LoadTree(-1);
}

void TMatTreeFrame::loadParentCodes() {
  parentCodes_.clear();
  // The kind filter alone does not count as filtered; the list then stays empty and AcceptRow does
  // not consult it.
  if (!Filtered())
    return;
  // From the passing operational items (cm) to their direct parents (pm), each once. Higher groups
  // need no entry, as their codes are prefixes of these. The outer joins keep an item without a
  // relation of its own, which can still pass through a group.
  const QString sql =
      QStringLiteral(
          "distinct pm.mat_Code from _Mats cm inner join _Mats pm on cm.mat_ParentKey = pm.mat_Key "
          "left outer join _MatStock mst on (mst.mst_MatKey = cm.mat_Key) ") +
      (SellableOnly ? QStringLiteral("left outer join _Stocks on mst.mst_StockKey = st_Key ") : QString()) +
      QStringLiteral("left outer join (") + groupRelations(SellableOnly) + QStringLiteral(") ST on ") +
      codeUnder(QStringLiteral("cm.mat_Code"), QStringLiteral("ST.mst_MatCode")) +
      QStringLiteral(" where (cm.mat_CDC = 0) and ") + itemPasses(QStringLiteral("cm."), StockKey, SellableOnly) +
      QStringLiteral(" order by pm.mat_Code");
  TAccCltApp& a = RequireInvApp();
  TOrvaCDS* ds = a.ReqCDS();
  try {
    a.OpenReqSQL(sql);
    for (ds->First(); !ds->Eof(); ds->Next())
      parentCodes_ << ds->Fields()[0]->AsString();
  } catch (...) {
    // The request dataset is closed on failure as well, and the error goes on to the caller.
    ds->Close();
    throw;
  }
  ds->Close();
  // The sorted find below compares as the program does, not as the database.
  std::sort(parentCodes_.begin(), parentCodes_.end());
}

bool TMatTreeFrame::GroupOnPath(const QString& groupCode) const {
  // With parent codes 1203 and 1307, the groups 12 and 1203 are on the path and 14 is not.
  return SortedCodesHoldPrefix(parentCodes_, groupCode);
}

// Joins the tables that itemPasses refers to as mst, ST and _Stocks. An item with several
// relations comes back once per match, so the queries using it fold the repeats with group by,
// distinct or a limit.
QString TMatTreeFrame::StockJoins(const QString& prefix) const {
  if (!Filtered())
    return QString();
  QString s = QStringLiteral("left outer join _MatStock mst on %1mat_Key = mst.mst_MatKey ").arg(prefix);
  if (SellableOnly)
    s += QStringLiteral("left outer join _Stocks on mst.mst_StockKey = st_Key ");
  return s + QStringLiteral("left outer join (") + groupRelations(SellableOnly) + QStringLiteral(") ST on ") +
         codeUnder(prefix + QStringLiteral("mat_Code"), QStringLiteral("ST.mst_MatCode")) + QLatin1Char(' ');
}

QString TMatTreeFrame::FilterCondition(const QString& prefix) const {
  if (!Filtered())
    return QString();
  // Groups pass here whatever their relations; AcceptRow sorts them out later by the parent codes.
  return QStringLiteral(" and ((%1mat_CDC > 0) or (%2))").arg(prefix, itemPasses(prefix, StockKey, SellableOnly));
}

QString TMatTreeFrame::KindCondition(const QString& prefix) const {
  if (KindFilter <= 0)
    return QString();
  // A group whose kind is 0 stays visible under either kind filter: for services, items and groups
  // with 2 and groups with 0 are shown, those with 1 are not.
  return QStringLiteral(" and ((%1mat_IsService = %2) or ((%1mat_CDC > 0) and (%1mat_IsService = 0)))")
      .arg(prefix)
      .arg(KindFilter);
}

QString TMatTreeFrame::GetChildrenSQL() {
  const QString m1 = QStringLiteral("m1.");
  // The column order is fixed by position: AcceptRow reads the code as field 1 and mat_CDC as
  // field 5. The %s stays in the text, to be filled with the comparison to the parent key.
  return QStringLiteral(
             "m1.mat_Key, m1.mat_Code, m1.mat_Name, m1.mat_Level, Count(m2.mat_Key), m1.mat_CDC, "
             "m1.mat_Num, 0, cast(1 as bit) from _Mats m1 left outer join _Mats m2 on "
             "(m1.mat_Key = m2.mat_ParentKey) ") +
         StockJoins(m1) + QStringLiteral("where (m1.mat_ParentKey %s)") + FilterCondition(m1) + QLatin1Char(' ') +
         KindCondition(m1) + QLatin1Char(' ') + GetExtraCondition() +
         QStringLiteral(
             " group by m1.mat_Key, m1.mat_CDC, m1.mat_Name, m1.mat_Code, m1.mat_Level, m1.mat_Num "
             "order by m1.mat_Num");
}

QString TMatTreeFrame::GetChildCountSQL() {
  // Distinct, because an item related to three warehouses would otherwise count three times.
  return QStringLiteral("Count(distinct mat_Key) from _Mats ") + StockJoins(QString()) +
         QStringLiteral("where (mat_ParentKey %s)") + FilterCondition(QString()) + QLatin1Char(' ') +
         KindCondition(QString());
}

// Unfiltered, so children hidden by a filter count too: if numbers 1 to 7 exist and three are
// shown, the result is still 7.
QString TMatTreeFrame::GetMaxChildNumSQL() { return QStringLiteral("Max(mat_Num) from _Mats where mat_ParentKey %s"); }

QString TMatTreeFrame::GetRootCaption() { return mtu(SMatTreeRoot); }

int TMatTreeFrame::GetRootChildDigitCount() { return RequireInvApp().SysInf().MatRootDigitCount; }

void TMatTreeFrame::NodeUpdated(TItemNode* Node) {
  // The root is known by its key of -1 and is tested first. Otherwise a node with digits set for
  // its children's codes is a group, even while it has no children.
  const int image = Node->ItemKey == -1 ? MatImgRoot : Node->ChildDigitCount > 0 ? MatImgGroup : MatImgLeaf;
  Node->SetImageIndex(image);
  Node->SetSelectedIndex(image);
}

QString TMatTreeFrame::GetNameSearchSQL(int Scope, bool Again) {
  // From the start, forward, backward; strict when the current node is
  // skipped.
  static const char* const ops[3][2] = {{nullptr, ">"}, {">=", ">"}, {"<=", "<"}};
  // With an operator the text has two parameters, the code and then the name pattern; without one
  // it has the name pattern alone. An unknown Scope searches from the start.
  const char* op = Scope >= 0 && Scope <= 2 ? ops[Scope][Again ? 1 : 0] : nullptr;
  QString sql = QStringLiteral("distinct mat_Code from _Mats ") + StockJoins(QString()) + QStringLiteral("where ");
  if (op)
    sql += QStringLiteral("(mat_Code %1 ?) and ").arg(QString::fromLatin1(op));
  if (Filtered())
    sql += QStringLiteral("(mat_CDC = 0) and ");
  // The order makes the single row the nearest match: ascending gives the first code after the
  // current one, descending for a backward search the last one before it.
  return sql + QStringLiteral("(mat_Name like ?)") + FilterCondition(QString()) + QLatin1Char(' ') +
         KindCondition(QString()) + QStringLiteral(" order by mat_Code") +
         (Scope == 2 ? QStringLiteral(" desc") : QString()) + QStringLiteral(" limit 1");
}

void TMatTreeFrame::SetupCodeEdit(TZfdCodeEdit* Edit) {
  TBaseTreeFrame::SetupCodeEdit(Edit);
  if (Edit)
    RequireInvCommonDD().mat_CodeEditBtnClick(Edit);
}

bool TMatTreeFrame::AcceptRow() {
  if (!Filtered())
    return true;
  TFields& f = QueryCDS->Fields();
  // Operational items were filtered by the query; a group stays when it
  // lies on the path to one of them.
  if (f[5]->AsInteger() == 0)
    return true;
  return GroupOnPath(f[1]->AsString());
}

QString TMatTreeFrame::NameNotFoundText(const QString& Name) {
  QString text = TBaseTreeFrame::NameNotFoundText(Name);
  // Tells the user that groups were left out of the search, which GetNameSearchSQL does under the
  // same condition.
  if (Filtered())
    text += QStringLiteral("\r") + mtu(SMatNameSearchLeavesOnly);
  return text;
}
