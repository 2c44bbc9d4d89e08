/*
 * Carries out the numbered requests on the tree of centres. Register binds each number and
 * facility to a method of one shared TCenterRequests object, which reads its parameters from the
 * attributes of the request's root element. Each method calls needCenters before it changes
 * anything, then reads the centres concerned into TIcRow values. Moves, copies, inserts and
 * deletes go through a TInvTreeWriter with the module's row rules, while the subtree settings and
 * the unlinking of users are plain SQL. Failures are thrown as exceptions.
 */
#include "inventory/base/InvCenterRequests.h"

#include "client/RequestEval.h"
#include "core/XMLUtils.h"
#include "inventory/base/InvTreeRules.h"
#include "inventory/base/InvTreeWrites.h"
#include "platform/data/RowRules.h"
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

using namespace InvCenterRequests;

const QString kTable = QStringLiteral("_InvCenters");
// The table and column names the shared renumbering needs to work on this tree.
const TRenumTarget kCenterTree{"_InvCenters", "ic_Key", "ic_ParentKey", "ic_Num", "ic_Code"};

// A stored centre as the requests read it.
struct TIcRow {
  int Key = 0;
  QVariant Parent;
  int Num = 0;
  QString Code, Name;
  // Kept as variants so that a null in the database stays null when the row is copied.
  QVariant OName, Det, SCG, Credit, Note;
  int CDC = 0, Roles = 0;
  bool DCC = false, DebSide = false;
};

// The order is a contract with rowOf, which reads by position; a column added or moved here must
// be added or moved there too.
const char kRowColumns[] =
    "ic_Key, ic_ParentKey, ic_Num, ic_Code, ic_Name, ic_OName, ic_DetKey, ic_SalesCalcGroupKey, ic_SalesCredit, "
    "ic_Note, ic_CDC, ic_Roles, ic_DCC, ic_SalesDebSide";

// Expects the cursor to stand on a row already, and doesn't advance it.
TIcRow rowOf(DbCursor& c) {
  TIcRow r;
  r.Key = c.value(0).toInt();
  r.Parent = c.value(1).toVariant();
  r.Num = c.value(2).toInt();
  r.Code = c.value(3).toString();
  r.Name = c.value(4).toString();
  r.OName = c.value(5).toVariant();
  r.Det = c.value(6).toVariant();
  r.SCG = c.value(7).toVariant();
  r.Credit = c.value(8).toVariant();
  r.Note = c.value(9).toVariant();
  r.CDC = c.value(10).toInt();
  r.Roles = c.value(11).toInt();
  r.DCC = c.value(12).toInt() != 0;
  r.DebSide = c.value(13).toInt() != 0;
  return r;
}

// The centre by key; a centre deleted meanwhile is refused.
TIcRow readCenter(DbConnection& conn, int key) {
  auto c = conn.query(QStringLiteral("select %1 from _InvCenters where ic_Key = ?").arg(QLatin1String(kRowColumns)),
                      {DbValue(key)});
  if (!c->next())
    throw Exception(QString::fromUtf8(SCenterNotFound));
  return rowOf(*c);
}

// The children of a centre (the first level for key 0 or less) in code order.
std::vector<TIcRow> childrenOf(DbConnection& conn, int key) {
  // The first level needs its own condition, since "= null" matches no row in SQL; the parameter
  // list below is then empty to match.
  const QString where = key > 0 ? QStringLiteral("ic_ParentKey = ?") : QStringLiteral("ic_ParentKey is null");
  auto c = conn.query(
      QStringLiteral("select %1 from _InvCenters where %2 order by ic_Code").arg(QLatin1String(kRowColumns), where),
      key > 0 ? QVector<DbValue>{DbValue(key)} : QVector<DbValue>{});
  std::vector<TIcRow> rows;
  while (c->next())
    rows.push_back(rowOf(*c));
  return rows;
}

// Requests give 0 for "none", while the table stores null, so 0 and below become null here and in
// keyVariant.
DbValue keyOrNull(int key) { return key > 0 ? DbValue(key) : DbValue(); }
QVariant keyVariant(int key) { return key > 0 ? QVariant(key) : QVariant(); }

int attr(const TDOMDocument& req, const char* name) {
  return GetXMLAttrInt(req.documentElement(), QLatin1String(name));
}
// Only the value 1 switches an option on; any other number counts as off.
bool flag(const TDOMDocument& req, const char* name) { return attr(req, name) == 1; }

// Keeps no data of a request between calls, only the seam and the module, so one instance can
// serve all the handlers.
class TCenterRequests {
 public:
  explicit TCenterRequests(TModuleSeam& seam) : seam_(seam), m_(seam.Module()) {}

  // Full use of inventory or sales, then each centre in the caller's list
  // (0 or less: the root, which only an unrestricted caller may use).
  void needCenters(std::initializer_list<int> keys) {
    TUserInf& u = m_.RequestEval().UserInf();
    // Either level at 3 is enough; the caller is refused only when both fall short.
    if (u.Level(2) != 3 && u.Level(3) != 3)
      refuse();
    for (int key : keys) {
      // Reading the code also proves the centre exists: a deleted one stops the request here,
      // before its rights are judged.
      const QString code = key > 0 ? readCenter(conn(), key).Code : QString();
      if (!u.HasAuxText(auxInvCenters, code, true))
        refuse();
    }
  }

  DbConnection& conn() { return m_.Connection(); }
  TRowRules& rules() { return seam_.RowRules(); }

  TInvTreeWriter writer() { return TInvTreeWriter(conn(), rules(), kTable, QStringLiteral("ic")); }

  // One change of a stored row through the tree's rule.
  void modify(const TIcRow& old, const TRowRuleValues::Values& changes) {
    // The old values given are those that place the row in the tree. A change to another column
    // would reach the rule without its old value, so extend this list if the rule comes to need
    // one.
    writer().Modify({{QStringLiteral("ic_Key"), old.Key},
                     {QStringLiteral("ic_ParentKey"), old.Parent},
                     {QStringLiteral("ic_Num"), old.Num},
                     {QStringLiteral("ic_Code"), old.Code},
                     {QStringLiteral("ic_CDC"), old.CDC},
                     {QStringLiteral("ic_DCC"), old.DCC}},
                    changes);
  }

  // A new row through the tree's rule; its key.
  int insert(const TRowRuleValues::Values& values) { return writer().Insert(values); }

  void remove(const TIcRow& old) {
    writer().Remove({{QStringLiteral("ic_Key"), old.Key}, {QStringLiteral("ic_Code"), old.Code}});
  }

  // The roles a centre takes when none is copied: its group's, consumption
  // and supply at the root.
  int groupRoles(int parent) { return parent > 0 ? readCenter(conn(), parent).Roles : 3; }

  // 165: the centre with its subtree under the new parent.
  void move(const TDOMDocument& req) {
    const int key = attr(req, "IC"), parent = attr(req, "Par");
    // Both ends are checked: the centre that is moved and the group that receives it.
    needCenters({key, parent});
    const TIcRow row = readCenter(conn(), key);
    // Only the parent is changed here; the codes of the centre and of those below it are left to
    // the tree's rule.
    modify(row, {{QStringLiteral("ic_ParentKey"), keyVariant(parent)}});
  }

  // 166: a copy under the new parent, with the chosen data and subtree.
  void copy(const TDOMDocument& req) {
    const int key = attr(req, "IC"), parent = attr(req, "Par");
    needCenters({key, parent});
    const TIcRow source = readCenter(conn(), key);
    const bool children = flag(req, "Chl"), det = flag(req, "Det"), roles = flag(req, "Role"), scg = flag(req, "SCG"),
               credit = flag(req, "Cre");
    // The subtree is read before anything is written: a copy under the
    // centre's own subtree does not copy its copies.
    struct TNode {
      TIcRow Row;
      std::vector<TNode> Children;
    };
    // Without the children option the node stays single. Otherwise the recursion goes down to the
    // leaves and holds the whole subtree in memory.
    std::function<TNode(const TIcRow&)> read = [&](const TIcRow& r) {
      TNode n{r, {}};
      if (children)
        for (const TIcRow& c : childrenOf(conn(), r.Key))
          n.Children.push_back(read(c));
      return n;
    };
    // Take centre 10 with the one child 11, copied under 11. The tree read is 10 with 11, so two
    // rows are made: a copy of 10 under 11, and a copy of 11 under that copy. Reading children
    // while writing would find the new rows again.
    const TNode tree = read(source);
    std::function<void(const TNode&, int)> write = [&](const TNode& n, int under) {
      const TIcRow& r = n.Row;
      // Parents are inserted before their children, because each child needs the key returned
      // here. No code is given, as it depends on the new place. When roles aren't copied, they
      // come from the row just above, so the target group's roles pass down through the whole
      // copy.
      const int made = insert({{QStringLiteral("ic_ParentKey"), keyVariant(under)},
                               {QStringLiteral("ic_Num"), r.Num},
                               {QStringLiteral("ic_Name"), r.Name},
                               {QStringLiteral("ic_OName"), r.OName},
                               {QStringLiteral("ic_CDC"), r.CDC},
                               {QStringLiteral("ic_DCC"), r.DCC ? 1 : 0},
                               {QStringLiteral("ic_Note"), r.Note},
                               {QStringLiteral("ic_DetKey"), det ? r.Det : QVariant()},
                               {QStringLiteral("ic_Roles"), roles ? r.Roles : groupRoles(under)},
                               {QStringLiteral("ic_SalesCalcGroupKey"), scg ? r.SCG : QVariant()},
                               {QStringLiteral("ic_SalesCredit"), credit ? r.Credit : QVariant()},
                               {QStringLiteral("ic_SalesDebSide"), credit && r.DebSide ? 1 : 0}});
      for (const TNode& c : n.Children)
        write(c, made);
    };
    write(tree, parent);
  }

  // 167: the centre and its subtree, children first; a centre still used
  // elsewhere refuses the whole request with its foreign key's error.
  void deleteCenter(const TDOMDocument& req) {
    const int key = attr(req, "IC");
    needCenters({key});
    // Listed once before the first delete, so the walk doesn't depend on rows that are already
    // gone.
    const std::vector<int> keys = writer().SubtreeKeys(key);
    // Walks the list backwards, relying on a parent standing before its children: keys 10, 11, 12
    // are removed as 12, 11, 10. Each row is read just before its removal for the code the rule is
    // given.
    for (auto it = keys.rbegin(); it != keys.rend(); ++it)
      remove(readCenter(conn(), *it));
  }

  // 168, 219, 220: one column over the whole subtree.
  void setDownTheSubtree(const TDOMDocument& req, const char* attrName, const char* column, bool isKey) {
    const int key = attr(req, "IC");
    needCenters({key});
    const int value = attr(req, attrName);
    // For a key column 0 clears the link to null; for roles 0 is stored as the number 0.
    const DbValue v = isKey ? keyOrNull(value) : DbValue(value);
    // Updates the rows directly, without the tree's rule: these columns play no part in parent,
    // number or code.
    for (int k : writer().SubtreeKeys(key))
      conn().execute(QStringLiteral("update _InvCenters set %1 = ? where ic_Key = ?").arg(QLatin1String(column)),
                     {v, DbValue(k)});
  }

  // 232: an operational centre under the centre for every operational
  // detail under the detail that has none of its number yet.
  void detsToCenters(const TDOMDocument& req) {
    const int detKey = attr(req, "DKey"), key = attr(req, "ICKey");
    needCenters({key});
    const TIcRow group = readCenter(conn(), key);
    // Looks for a child centre that is itself a group but bears the number of an operational
    // detail. It could be neither reused nor doubled, so the first one found refuses the request
    // before any row is inserted.
    auto group_ = conn().query(
        QStringLiteral("select ic_Code, ic_Name from _InvCenters inner join _Dets on ic_Num = det_Num where "
                       "(ic_ParentKey = ?) and (det_ParentKey = ?) and (ic_CDC > 0) and (det_ChildrenDigitCount = 0)"),
        {DbValue(key), DbValue(detKey)});
    if (group_->next())
      throw Exception(
          QString::fromUtf8(SGroupCenterOnDetNum).arg(group_->value(0).toString(), group_->value(1).toString()));
    // The cursor is closed before the next statement uses the connection.
    group_.reset();
    struct TDet {
      int Key, Num;
      QString Name;
      QVariant OName;
    };
    // Collected in full first, so the inserts don't run while a cursor over the same centres is
    // still open.
    std::vector<TDet> dets;
    auto c = conn().query(
        QStringLiteral("select det_Key, det_Num, det_Name, det_OtherName from _Dets where (det_ParentKey = ?) and "
                       "(det_ChildrenDigitCount = 0) and det_Num not in (select ic_Num from _InvCenters "
                       "where ic_ParentKey = ?) order by det_Num"),
        {DbValue(detKey), DbValue(key)});
    while (c->next())
      dets.push_back({c->value(0).toInt(), c->value(1).toInt(), c->value(2).toString(), c->value(3).toVariant()});
    c.reset();
    // An empty list alone is no error: if every detail has its centre already, the request ends
    // quietly. Only a detail account without any operational child is refused.
    if (dets.empty() && conn().scalar(QStringLiteral("select count(*) from _Dets where (det_ParentKey = ?) and "
                                                     "(det_ChildrenDigitCount = 0)"),
                                      {DbValue(detKey)})
                                .toInt() == 0)
      throw Exception(QString::fromUtf8(SNoOperationalDets));
    // With details 1, 2 and 3 and a centre numbered 2 already there, centres 1 and 3 are made.
    // Each is linked to its detail and takes the group's roles.
    for (const TDet& d : dets)
      insert({{QStringLiteral("ic_ParentKey"), key},
              {QStringLiteral("ic_Num"), d.Num},
              {QStringLiteral("ic_Name"), d.Name},
              {QStringLiteral("ic_OName"), d.OName},
              {QStringLiteral("ic_DetKey"), d.Key},
              {QStringLiteral("ic_Roles"), group.Roles}});
  }

  // 238: the children numbered from the start in code order.
  void renumber(TDOMDocument& req) {
    // A key of 0 means the first level, which needCenters leaves to an unrestricted caller.
    needCenters({attr(req, "PKey")});
    TOrvaSrvWorker::RenumberChildren(conn(), rules(), req, kCenterTree);
  }

  // 190: the centre linked to no user.
  void unlinkUsers(const TDOMDocument& req) {
    const int key = attr(req, "InvCenterKey");
    needCenters({key});
    // Removes the links only; the centre and the users stay. A centre without links is no error.
    conn().execute(QStringLiteral("delete from _UserInvCenter where ui_InvCenterKey = ?"), {DbValue(key)});
  }

 private:
  [[noreturn]] static void refuse() { throw Exception(QString::fromUtf8(SAccessLevelError)); }

  TModuleSeam seam_;
  // A reference, so the module must outlive this object and the handlers that hold it.
  TOrvaVQSrvDM& m_;
};

}  // namespace

namespace InvCenterRequests {

void Register(TModuleSeam& seam) {
  // Each handler captures the shared pointer, which keeps the object alive after Register returns.
  // The reply document is left untouched by all of them.
  auto r = std::make_shared<TCenterRequests>(seam);
  using D = TDOMDocument;
  seam.Request(165, FacMove, [r](int, D& req, D&) { r->move(req); });
  seam.Request(166, FacCopy, [r](int, D& req, D&) { r->copy(req); });
  seam.Request(167, FacDelete, [r](int, D& req, D&) { r->deleteCenter(req); });
  seam.Request(168, FacSetDet, [r](int, D& req, D&) { r->setDownTheSubtree(req, "Det", "ic_DetKey", true); });
  seam.Request(219, FacSetSCG,
               [r](int, D& req, D&) { r->setDownTheSubtree(req, "SCG", "ic_SalesCalcGroupKey", true); });
  seam.Request(220, FacSetRoles, [r](int, D& req, D&) { r->setDownTheSubtree(req, "Roles", "ic_Roles", false); });
  seam.Request(232, FacDetsToCenters, [r](int, D& req, D&) { r->detsToCenters(req); });
  seam.Request(238, FacRenumber, [r](int, D& req, D&) { r->renumber(req); });
  seam.Request(190, FacUnlinkUsers, [r](int, D& req, D&) { r->unlinkUsers(req); });
}

}  // namespace InvCenterRequests
