/*
 * Carries out the numbered requests on the goods tree. Register creates one TMatRequests and binds
 * its methods to request and facility numbers. Before writing, a method checks the user's level
 * and reads the item or group it was given, which throws if the row is gone. Moves, copies,
 * deletes and new items go through TInvTreeWriter so that the row rules run, while single columns,
 * warehouse relations and set lines are written by direct SQL. Work on a whole subtree starts from
 * SubtreeKeys, which lists parents before children.
 */
#include "inventory/base/MatTreeRequests.h"

#include "client/RequestEval.h"
#include "core/XMLUtils.h"
#include "inventory/base/InvTreeWrites.h"
#include "platform/db/DbConnection.h"
#include "platform/rtl/Exception.h"
#include "platform/xml/DOMDocument.h"
#include "server/DefinitionProviders.h"
#include "server/ModuleSeam.h"
#include "server/OrvaSrvWorker.h"
#include "server/OrvaVQSrvDM.h"

#include <functional>
#include <vector>

namespace {

using namespace MatTreeRequests;

// Tells the shared renumbering which table and columns make up this tree.
const TRenumTarget kMatTree{"_Mats", "mat_Key", "mat_ParentKey", "mat_Num", "mat_Code"};

// The stored columns of an item that a copy carries, besides its place.
const char* const kCopiedColumns[] = {"mat_Num",
                                      "mat_CDC",
                                      "mat_DCC",
                                      "mat_Name",
                                      "mat_OName",
                                      "mat_IsSellable",
                                      "mat_Unit",
                                      "mat_PartNum",
                                      "mat_Desc",
                                      "mat_ODesc",
                                      "mat_BarCode",
                                      "mat_BatchBased",
                                      "mat_NormalUnitPrice",
                                      "mat_MinAmount",
                                      "mat_MinSAmount",
                                      "mat_CritAmount",
                                      "mat_OptAmount",
                                      "mat_MaxAmount",
                                      "mat_Note",
                                      "mat_IsService",
                                      "mat_SalesDetKey",
                                      "mat_FinPatKey",
                                      "mat_SalesFinPatKey"};

QString ms(const char* text) { return QString::fromLatin1(text); }

int matAttr(const TDOMDocument& req, const char* name) { return GetXMLAttrInt(req.documentElement(), ms(name)); }
// Only the value 1 switches a flag on; 2 or -1 counts as off.
bool matFlag(const TDOMDocument& req, const char* name) { return matAttr(req, name) == 1; }
// A key of 0 or less becomes null, which is how a first-level item's parent and an empty reference
// are stored.
QVariant matKeyVariant(int key) { return key > 0 ? QVariant(key) : QVariant(); }

// A stored item: its place in the tree and the copied columns by name.
struct TMatRow {
  int Key = 0;
  // Kept as a variant so that the null of a first-level item reaches the rules unchanged.
  QVariant Parent;
  QString Code;
  TRowRuleValues::Values Columns;
  // Needs a row filled by read(), which puts mat_CDC among the columns.
  int CDC() const { return Columns.at(ms("mat_CDC")).toInt(); }
};

// Holds no state of a single request, so one object can serve all the handlers. The methods share
// the module's connection and the seam's row rules.
class TMatRequests {
 public:
  explicit TMatRequests(TModuleSeam& seam) : seam_(seam), m_(seam.Module()) {}

  DbConnection& conn() { return m_.Connection(); }
  TInvTreeWriter writer() { return TInvTreeWriter(conn(), seam_.RowRules(), ms("_Mats"), ms("mat")); }

  // Full use of inventory or sales: the tree is theirs to change.
  void needFullUse() {
    // Level 3 in either of the two areas is enough; the request is refused only when both are
    // something else.
    TUserInf& u = m_.RequestEval().UserInf();
    if (u.Level(2) != 3 && u.Level(3) != 3)
      throw Exception(QString::fromUtf8(SAccessLevelError));
  }

  TMatRow read(int key) {
    QStringList cols{ms("mat_Key"), ms("mat_ParentKey"), ms("mat_Code")};
    for (const char* c : kCopiedColumns)
      cols << ms(c);
    auto c = conn().query(QStringLiteral("select %1 from _Mats where mat_Key = ?").arg(cols.join(QStringLiteral(", "))),
                          {DbValue(key)});
    // Callers also use this as their existence check, some of them discarding the rest of the row.
    if (!c->next())
      throw Exception(QString::fromUtf8(SMatGone));
    TMatRow r;
    r.Key = c->value(0).toInt();
    r.Parent = c->value(1).toVariant();
    r.Code = c->value(2).toString();
    // The first three columns are the place read above; from index 3 on, the list follows
    // kCopiedColumns and is stored by name.
    for (int i = 3; i < cols.size(); ++i)
      r.Columns[cols[i]] = c->value(i).toVariant();
    return r;
  }

  // A goods group named by a request; the root (0 or less) passes.
  void needParent(int key) {
    if (key > 0)
      read(key);
  }

  std::vector<int> childrenOf(int key) {
    std::vector<int> keys;
    auto c = conn().query(QStringLiteral("select mat_Key from _Mats where mat_ParentKey = ? order by mat_Code"),
                          {DbValue(key)});
    while (c->next())
      keys.push_back(c->value(0).toInt());
    return keys;
  }

  // The operational items of the subtree, the item itself among them.
  std::vector<int> operationalBelow(int key) {
    std::vector<int> out;
    // An item whose mat_CDC is 0 gives its children no digits and so is a leaf that can be used in
    // lines. Called on such an item, the method returns just that item.
    for (int k : writer().SubtreeKeys(key))
      if (conn().scalar(QStringLiteral("select mat_CDC from _Mats where mat_Key = ?"), {DbValue(k)}).toInt() == 0)
        out.push_back(k);
    return out;
  }

  // 169: the item with its subtree under the new parent.
  void move(const TDOMDocument& req) {
    needFullUse();
    const int key = matAttr(req, "Mat"), parent = matAttr(req, "Par");
    needParent(parent);
    const TMatRow r = read(key);
    // The first map is the stored row as the tree rule must see it, with place, number, code and
    // shape; the second holds the one change. The item keeps its number, and the rule forms the
    // codes again from the new parent. A parent inside the item's own subtree is refused by that
    // rule.
    writer().Modify({{ms("mat_Key"), r.Key},
                     {ms("mat_ParentKey"), r.Parent},
                     {ms("mat_Num"), r.Columns.at(ms("mat_Num"))},
                     {ms("mat_Code"), r.Code},
                     {ms("mat_CDC"), r.CDC()},
                     {ms("mat_DCC"), r.Columns.at(ms("mat_DCC"))}},
                    {{ms("mat_ParentKey"), matKeyVariant(parent)}});
  }

  // 170: a copy under the new parent; kind, sales detail and the two
  // patterns only when asked, the subtree only with Chl.
  void copy(const TDOMDocument& req) {
    needFullUse();
    const int key = matAttr(req, "Mat"), parent = matAttr(req, "Par");
    needParent(parent);
    const bool children = matFlag(req, "Chl");
    // Pairs the columns that are copied only on request with their flags; the write step below
    // clears those whose flag is off.
    const std::pair<const char*, bool> optional[] = {{"mat_IsService", matFlag(req, "IsService")},
                                                     {"mat_SalesDetKey", matFlag(req, "Det")},
                                                     {"mat_FinPatKey", matFlag(req, "Pat")},
                                                     {"mat_SalesFinPatKey", matFlag(req, "SalesPat")}};
    // The subtree is read before anything is written: a copy under the
    // item's own subtree does not copy its copies.
    struct TNode {
      TMatRow Row;
      std::vector<TNode> Children;
    };
    // Reads the item and, with Chl, its descendants into memory. Say 10 has the child 11 and is
    // copied under 11: the tree is fixed as 10 and 11 before the first insert. Reading while
    // writing would find the new copy among the children of 11 and go on copying it.
    std::function<TNode(int)> readNode = [&](int k) {
      TNode n{read(k), {}};
      if (children)
        for (int c : childrenOf(k))
          n.Children.push_back(readNode(c));
      return n;
    };
    const TNode tree = readNode(key);
    std::function<void(const TNode&, int)> write = [&](const TNode& n, int under) {
      TRowRuleValues::Values values = n.Row.Columns;
      // A column that was not asked for gets an empty value: 0 for mat_IsService, null for the
      // three keys.
      for (const auto& [column, kept] : optional)
        if (!kept)
          values[ms(column)] = ms(column) == ms("mat_IsService") ? QVariant(0) : QVariant();
      values[ms("mat_ParentKey")] = matKeyVariant(under);
      // The parent is inserted first because its new key is the parent key of its children. The
      // code is not among the copied values, as the tree rule forms it for the new place.
      const int made = writer().Insert(values);
      for (const TNode& c : n.Children)
        write(c, made);
    };
    write(tree, parent);
  }

  // 171: the item and its subtree, children first; an item still used
  // elsewhere refuses the whole request with its foreign key's error.
  void remove(const TDOMDocument& req) {
    needFullUse();
    // read() comes first because SubtreeKeys returns the key it was given even when no such row
    // exists.
    const std::vector<int> keys = writer().SubtreeKeys(read(matAttr(req, "Mat")).Key);
    // Walks the list backwards: for 1, 2, 3, 4 the deletes run 4, 3, 2, 1, so no row is removed
    // while its children still point to it.
    for (auto it = keys.rbegin(); it != keys.rend(); ++it) {
      const TMatRow r = read(*it);
      writer().Remove({{ms("mat_Key"), r.Key}, {ms("mat_Code"), r.Code}});
    }
  }

  // 172, 214-217: one column over the whole subtree.
  void setDownTheSubtree(const TDOMDocument& req, const char* attrName, const char* column, bool isKey) {
    needFullUse();
    const int key = read(matAttr(req, "Mat")).Key;
    const int value = matAttr(req, attrName);
    // For a key column 0 or less means none and is stored as null, which clears the column down
    // the subtree; for a plain column 0 is a value and is stored as 0.
    const DbValue v = isKey ? (value > 0 ? DbValue(value) : DbValue()) : DbValue(value);
    // The column name becomes part of the SQL text, so it must come from the code's own literals
    // and never from the request. These updates bypass the row rules, which suits columns that
    // play no part in codes or levels; a rule added for one of them would not run here.
    for (int k : writer().SubtreeKeys(key))
      conn().execute(QStringLiteral("update _Mats set %1 = ? where mat_Key = ?").arg(ms(column)), {v, DbValue(k)});
  }

  // 217 takes a Boolean: anything but 0 and 1 is refused by the column's meaning.
  void setSellable(const TDOMDocument& req) {
    const int value = matAttr(req, "IsSellable");
    // Tested here because setDownTheSubtree would write any number it is given.
    if (value != 0 && value != 1)
      throw Exception(QStringLiteral("Invalid IsSellable [%1]").arg(value));
    setDownTheSubtree(req, "IsSellable", "mat_IsSellable", false);
  }

  // 211: every operational item of the subtree related to the warehouse,
  // an existing relation taking the new default place.
  void relateToStock(const TDOMDocument& req) {
    needFullUse();
    const int key = read(matAttr(req, "MatKey")).Key, stock = matAttr(req, "StKey");
    const QString location = GetXMLAttrStr(req.documentElement(), ms("Location"));
    // Checked before the loop, so that an unknown warehouse is named in the error and no relation
    // is touched.
    if (conn().scalar(QStringLiteral("select count(*) from _Stocks where st_Key = ?"), {DbValue(stock)}).toInt() == 0)
      throw Exception(QStringLiteral("Invalid StKey [%1]").arg(stock));
    // An empty place is stored as null, and it also clears the place of a relation that exists
    // already.
    const DbValue place = location.isEmpty() ? DbValue() : DbValue(location);
    for (int k : operationalBelow(key)) {
      // The update's row count tells whether the relation exists. Only a count of 0 leads to the
      // insert, so repeating the request makes no second relation.
      if (conn().execute(
              QStringLiteral("update _MatStock set mst_Location = ? where mst_MatKey = ? and mst_StockKey = ?"),
              {place, DbValue(k), DbValue(stock)}) > 0)
        continue;
      conn().execute(QStringLiteral("insert into _MatStock (mst_MatKey, mst_StockKey, mst_Location) values (?, ?, ?)"),
                     {DbValue(k), DbValue(stock), place});
    }
  }

  // 233: an operational item under the group for every operational detail
  // under the detail that has none of its number yet; the new items take
  // the group's unit, kind and sellability.
  void detsToMats(const TDOMDocument& req) {
    needFullUse();
    const int detKey = matAttr(req, "DKey");
    const TMatRow group = read(matAttr(req, "MatKey"));
    // Looks for groups directly under the goods group (mat_CDC above 0) that hold the number of an
    // operational detail. The new item would need that number, so one such clash refuses the
    // request before anything is inserted.
    auto taken = conn().query(
        QStringLiteral(
            "select mat_Code, mat_Name from _Mats inner join _Dets on mat_Num = det_Num where "
            "(mat_ParentKey = ?) and (det_ParentKey = ?) and (mat_CDC > 0) and (det_ChildrenDigitCount = 0)"),
        {DbValue(group.Key), DbValue(detKey)});
    if (taken->next())
      throw Exception(QString::fromUtf8(SGroupMatOnDetNum).arg(taken->value(0).toString(), taken->value(1).toString()));
    taken.reset();
    // No operational detail at all is an error. Details that all have their items already are not:
    // the list below is then empty and nothing is added.
    if (conn()
            .scalar(
                QStringLiteral("select count(*) from _Dets where (det_ParentKey = ?) and (det_ChildrenDigitCount = 0)"),
                {DbValue(detKey)})
            .toInt() == 0)
      throw Exception(QString::fromUtf8(SNoOperationalDetsForMats));
    struct TDet {
      int Num;
      QString Name;
      QVariant OName;
    };
    // The details are collected and the cursor released before the first insert, so the inserts
    // cannot affect the reading.
    std::vector<TDet> dets;
    // Takes direct children of the detail only. With details 1, 2 and 3 and an item numbered 2 in
    // the group, it returns 1 and 3.
    auto c =
        conn().query(QStringLiteral("select det_Num, det_Name, det_OtherName from _Dets where (det_ParentKey = ?) and "
                                    "(det_ChildrenDigitCount = 0) and det_Num not in (select mat_Num from _Mats "
                                    "where mat_ParentKey = ?) order by det_Num"),
                     {DbValue(detKey), DbValue(group.Key)});
    while (c->next())
      dets.push_back({c->value(0).toInt(), c->value(1).toString(), c->value(2).toVariant()});
    c.reset();
    // Number and name come from the detail, the other properties from the group. The writer's
    // rules form the code under the group.
    for (const TDet& d : dets)
      writer().Insert({{ms("mat_ParentKey"), group.Key},
                       {ms("mat_Num"), d.Num},
                       {ms("mat_Name"), d.Name},
                       {ms("mat_OName"), d.OName},
                       {ms("mat_Unit"), group.Columns.at(ms("mat_Unit"))},
                       {ms("mat_IsService"), group.Columns.at(ms("mat_IsService"))},
                       {ms("mat_IsSellable"), group.Columns.at(ms("mat_IsSellable"))}});
  }

  // 237: the children numbered from the start in code order.
  void renumber(TDOMDocument& req) {
    needFullUse();
    // A PKey of 0 or less stands for the first level and passes without a lookup.
    needParent(matAttr(req, "PKey"));
    TOrvaSrvWorker::RenumberChildren(conn(), seam_.RowRules(), req, kMatTree);
  }

  // 320: one minor unit for every operational item of the subtree; an
  // existing one changes only with Modify, through the unit's rule (a unit
  // that lines use keeps its factor).
  void defineMinorUnit(const TDOMDocument& req) {
    needFullUse();
    const TDOMNode root = req.documentElement();
    const int key = read(matAttr(req, "MatKey")).Key, unit = matAttr(req, "Unit");
    const Currency factor = GetXMLAttrCurr(root, ms("Factor"));
    const bool perMain = matFlag(req, "PerMain"), approx = matFlag(req, "Approx"), modify = matFlag(req, "Modify");
    // The tolerance is read only for an approximate unit; otherwise 0 is stored, whatever the
    // request carries.
    const int tolerance = approx ? matAttr(req, "Tolerance") : 0;
    // Refuses 0 as well as negative factors.
    if (!(factor > Currency()))
      throw Exception(QString::fromUtf8(SNoMinorFactor));
    if (tolerance < 0 || tolerance > 100)
      throw Exception(QString::fromUtf8(SMinorTolerance));
    // The same writer on another table: with the prefix mmu its key column is mmu_Key, and the
    // rules of _MatMinorUnits apply.
    TInvTreeWriter units(conn(), seam_.RowRules(), ms("_MatMinorUnits"), ms("mmu"));
    // Used both as the columns of a new unit and as the changes to an existing one. The item and
    // the unit are left out because a change never alters them; the insert adds them.
    const TRowRuleValues::Values values{{ms("mmu_PerMainUnit"), perMain ? 1 : 0},
                                        {ms("mmu_Factor"), QVariant::fromValue(factor)},
                                        {ms("mmu_Approx"), approx ? 1 : 0},
                                        {ms("mmu_Tolerance"), tolerance}};
    for (int k : operationalBelow(key)) {
      auto m = conn().query(QStringLiteral("select mat_Unit, mat_Code from _Mats where mat_Key = ?"), {DbValue(k)});
      // The result is not tested because operationalBelow has just read this key from the same
      // table.
      m->next();
      // A minor unit equal to the item's main unit is refused with the item's code. An item
      // without a main unit passes.
      if (!m->value(0).isNull() && m->value(0).toInt() == unit)
        throw Exception(QString::fromUtf8(SMinorIsMainUnit).arg(m->value(1).toString()));
      m.reset();
      auto old = conn().query(
          QStringLiteral("select mmu_Key, mmu_PerMainUnit, mmu_Factor, mmu_Approx, mmu_Tolerance from _MatMinorUnits "
                         "where mmu_MatKey = ? and mmu_Unit = ?"),
          {DbValue(k), DbValue(unit)});
      if (!old->next()) {
        old.reset();
        TRowRuleValues::Values added = values;
        added[ms("mmu_MatKey")] = k;
        added[ms("mmu_Unit")] = unit;
        units.Insert(added);
        continue;
      }
      // The rule gets the complete stored row, so that it can compare the old factor with the new
      // one.
      const TRowRuleValues::Values stored{{ms("mmu_Key"), old->value(0).toVariant()},
                                          {ms("mmu_MatKey"), k},
                                          {ms("mmu_Unit"), unit},
                                          {ms("mmu_PerMainUnit"), old->value(1).toVariant()},
                                          {ms("mmu_Factor"), old->value(2).toVariant()},
                                          {ms("mmu_Approx"), old->value(3).toVariant()},
                                          {ms("mmu_Tolerance"), old->value(4).toVariant()}};
      old.reset();
      // Without Modify an existing unit stays as it is, with no error, and the loop goes on to the
      // next item.
      if (modify)
        units.Modify(stored, values);
    }
  }

  // 191: the item in no goods set any more.
  void removeFromSets(const TDOMDocument& req) {
    needFullUse();
    const int key = read(matAttr(req, "MatKey")).Key;
    // Removes the lines of this item alone; items below it keep theirs.
    conn().execute(QStringLiteral("delete from _MatSetLines where msl_MatKey = ?"), {DbValue(key)});
  }

 private:
  // Kept as a copy, so the handlers do not depend on the seam object passed to Register. The
  // module is held by reference and must outlive them.
  TModuleSeam seam_;
  TOrvaVQSrvDM& m_;
};

}  // namespace

namespace MatTreeRequests {

void Register(TModuleSeam& seam) {
  // The handlers capture this pointer by value, so the object lives as long as one of them is
  // registered.
  auto r = std::make_shared<TMatRequests>(seam);
  using D = TDOMDocument;
  seam.Request(MoveReqNo, FacMove, [r](int, D& req, D&) { r->move(req); });
  seam.Request(CopyReqNo, FacCopy, [r](int, D& req, D&) { r->copy(req); });
  seam.Request(DeleteReqNo, FacDelete, [r](int, D& req, D&) { r->remove(req); });
  // The two patterns and the sales detail are keys, hence true as the last argument; mat_IsService
  // is a plain value and passes false.
  seam.Request(SetFinPatReqNo, FacSetFinPat,
               [r](int, D& req, D&) { r->setDownTheSubtree(req, "Pat", "mat_FinPatKey", true); });
  seam.Request(SetSalesFinPatReqNo, FacSetSalesFinPat,
               [r](int, D& req, D&) { r->setDownTheSubtree(req, "SalesPat", "mat_SalesFinPatKey", true); });
  seam.Request(SetSalesDetReqNo, FacSetSalesDet,
               [r](int, D& req, D&) { r->setDownTheSubtree(req, "SalesDet", "mat_SalesDetKey", true); });
  seam.Request(SetIsServiceReqNo, FacSetIsService,
               [r](int, D& req, D&) { r->setDownTheSubtree(req, "IsService", "mat_IsService", false); });
  // Goes through setSellable rather than straight to setDownTheSubtree, so that the value is
  // checked first.
  seam.Request(SetIsSellableReqNo, FacSetIsSellable, [r](int, D& req, D&) { r->setSellable(req); });
  seam.Request(StockRelReqNo, FacStockRel, [r](int, D& req, D&) { r->relateToStock(req); });
  seam.Request(DetsToMatsReqNo, FacDetsToMats, [r](int, D& req, D&) { r->detsToMats(req); });
  seam.Request(RenumberReqNo, FacRenumber, [r](int, D& req, D&) { r->renumber(req); });
  seam.Request(MinorUnitReqNo, FacMinorUnit, [r](int, D& req, D&) { r->defineMinorUnit(req); });
  seam.Request(RemoveFromSetsReqNo, FacRemoveFromSets, [r](int, D& req, D&) { r->removeFromSets(req); });
}

}  // namespace MatTreeRequests
