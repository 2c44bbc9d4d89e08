/*
 * Keeps two trees of rows, _Accs and _Dets, consistent in numbers, codes, departments and, for
 * _Dets, class, and offers named procedures that move, copy, delete and update whole subtrees. A
 * TAccTreeSpec picks the tree and TNames turns it into column names, so the same functions serve
 * both. A single-row insert or move goes through the tree's TAccTreeRule: BeforeRow refuses, the
 * caller writes, AfterRow forms the codes and puts them back in the row. Deletes and subtree-wide
 * updates write with direct SQL and bypass the rule. A registry behind a mutex lists the tables
 * that name tree rows or hold class data, and the rule works on copies of its entries.
 * SetAccsPatAndTags stands apart: it checks input and rights for every account before its first
 * write.
 */
#include "server/AccTreeProcs.h"

#include "client/RequestEval.h"
#include "core/XMLUtils.h"
#include "platform/data/RowRules.h"
#include "platform/db/DbConnection.h"
#include "platform/db/DbError.h"
#include "platform/db/DbProcedures.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Variant.h"
#include "platform/xml/DOMDocument.h"
#include "server/CodeTree.h"
#include "server/DefinitionProviders.h"
#include "server/RowLookup.h"

#include <QMap>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <mutex>
#include <set>
#include <unordered_map>
#include <vector>

namespace {

using Values = std::map<QString, QVariant>;

// Pass these two objects by reference, not copies of them: AccTrees::Rule tells the trees apart by
// address. The last field, HasKind, is true for _Dets and also picks the list in the reference
// registry.
const TAccTreeSpec kAccs{"_Accs", "acc", "Acc", "orvsys_AccRootDigitCount", false};
const TAccTreeSpec kDets{"_Dets", "det", "Det", "orvsys_DetRootDigitCount", true};

// Column names and SQL pieces of one tree.
struct TNames {
  // Holds a reference, so the spec must outlive the names. The rules keep a TNames for the whole
  // run, which works because kAccs and kDets are static.
  explicit TNames(const TAccTreeSpec& t) : tree(t) {}
  const TAccTreeSpec& tree;
  QString table() const { return QString::fromLatin1(tree.Table); }
  // Joins prefix and stem: "acc" and "Code" give acc_Code, "det" and "Code" give det_Code.
  QString col(const char* stem) const { return QString::fromLatin1(tree.Prefix) + QLatin1Char('_') + QString::fromLatin1(stem); }
  // Puts the noun into the error name: "_%1DeptMismatchWithParent" becomes
  // _AccDeptMismatchWithParent for accounts and _DetDeptMismatchWithParent for details.
  QString error(const char* pattern) const { return QString::fromLatin1(pattern).arg(QString::fromLatin1(tree.Noun)); }
  QString key() const { return col("Key"); }
  QString parent() const { return col("ParentKey"); }
  QString num() const { return col("Num"); }
  // The list is positional, so its order must match the fields of TCodeTreeNames. Only %1 is
  // filled in here; %d and %s stay in the two "TooMany" texts for a later format. For accounts the
  // index name comes out as _Accs_ParentKey_Num_Idx.
  TCodeTreeNames codeNames() const {
    const QString noun = QString::fromLatin1(tree.Noun);
    return {table(),
            key(),
            parent(),
            num(),
            col("Code"),
            col("Level"),
            col("ChildrenDigitCount"),
            col("DashChildrenCode"),
            QString::fromLatin1(tree.RootDigitsColumn),
            QStringLiteral("_TooMany%1NumDigits [%d] under {%s}").arg(noun),
            QStringLiteral("_TooMany%1Levels [%d] under {%s}").arg(noun),
            QStringLiteral("_RecursiveParent%1").arg(noun),
            QStringLiteral("%1_ParentKey_Num_Idx").arg(table()),
            QStringLiteral("FK_%1_%1").arg(table())};
  }
};

[[noreturn]] void atpRaise(const QString& name) { throw EDbError(name, DbErrorKind::Raised); }

// Null, zero and negative keys all become a null DbValue, which the rest of the code takes as "no
// parent, top level". Callers can then test isNull alone.
DbValue ref(const QVariant& v) { return VarIsNull(v) || v.toInt() <= 0 ? DbValue() : DbValue(v.toInt()); }

using TCodeLevel = CodeTree::TCodeLevel;

TCodeLevel codeLevel(DbConnection& conn, const TNames& n, const DbValue& parent, int num) {
  return CodeTree::Form(conn, n.codeNames(), parent, num);
}

void checkFirstLevelNumber(DbConnection& conn, const TNames& n, const DbValue& parent, int num, const QVariant& key) {
  CodeTree::CheckFirstLevelNumber(conn, n.codeNames(), parent, num, key);
}

void checkNotBelowItself(DbConnection& conn, const TNames& n, int key, const DbValue& parent) {
  CodeTree::CheckNotBelowItself(conn, n.codeNames(), key, parent);
}

// The cursor is read to its end into a vector, so callers can run further statements, even inserts
// into the same table, while they walk the result.
std::vector<int> children(DbConnection& conn, const TNames& n, int key, const char* order = "Num") {
  std::vector<int> r;
  auto cur = conn.query(QStringLiteral("select %1 from %2 where %3 = ? order by %4").arg(n.key(), n.table(), n.parent(), n.col(order)),
                        {DbValue(key)});
  while (cur->next())
    r.push_back(cur->value(0).toInt());
  return r;
}

// The row and all its descendants, parents before children.
std::vector<int> subtree(DbConnection& conn, const TNames& n, int key) {
  // The list grows while it is walked, level by level. If row 1 has children 2 and 3, and 2 has
  // child 4, the result is 1, 2, 3, 4. The index stays valid when push_back reallocates, where an
  // iterator would not. The walk ends only if the tree has no loop, which checkNotBelowItself
  // guards on each move. The first element is the row itself, and callers rely on that.
  std::vector<int> all{key};
  for (size_t i = 0; i < all.size(); ++i)
    for (int c : children(conn, n, all[i]))
      all.push_back(c);
  return all;
}

// ---- the tables that name tree rows ----

struct TReferenceRegistry {
  // Guards the three lists below. A caller of of() must hold it for as long as it uses the
  // returned reference.
  std::mutex mutex;
  // Present from the start without any AddReference call. An account named in tr_AccKey can
  // neither become a group nor change its department through the rule.
  std::vector<TAccTreeReference> accs{
      {QStringLiteral("_Transes"), {QStringLiteral("tr_AccKey")}, QStringLiteral("_AccWithTransShouldBeLeaf"),
       QStringLiteral("_CantChangeDeptOfAccWithTrans")}};
  std::vector<TAccTreeReference> dets{
      {QStringLiteral("_Transes"),
       {QStringLiteral("tr_Det1Key"), QStringLiteral("tr_Det2Key"), QStringLiteral("tr_Det3Key"),
        QStringLiteral("tr_Det4Key"), QStringLiteral("tr_Det5Key")},
       QStringLiteral("_DetWithTransShouldBeLeaf"), QStringLiteral("_CantChangeDeptOfDetWithTrans")}};
  std::vector<TDetClassData> classData;
  std::vector<TAccTreeReference>& of(const TAccTreeSpec& tree) { return tree.HasKind ? dets : accs; }
};

TReferenceRegistry& registry() {
  static TReferenceRegistry r;
  return r;
}

// Returns a copy, so the lock is released before the caller starts its queries and a later change
// of the registry cannot disturb its loop.
std::vector<TAccTreeReference> referencesOf(const TAccTreeSpec& tree) {
  TReferenceRegistry& r = registry();
  std::lock_guard<std::mutex> g(r.mutex);
  return r.of(tree);
}

// Copies out the entries of one class under the lock. A class with no registered tables gives an
// empty list, and the loops over it then do nothing.
std::vector<TDetClassData> classDataOf(int kind) {
  TReferenceRegistry& r = registry();
  std::lock_guard<std::mutex> g(r.mutex);
  std::vector<TDetClassData> out;
  for (const TDetClassData& d : r.classData)
    if (d.Kind == kind)
      out.push_back(d);
  return out;
}

// Whether a row of the table names the key in one of the columns.
bool namedIn(DbConnection& conn, const QString& table, const QStringList& columns, int key) {
  // Builds one condition per column and binds the same key to each, so five detail columns give
  // five "= ?" joined by "or" and five parameters. The column list must not be empty, or the where
  // clause would have no condition. Table and column names go into the SQL text because names
  // cannot be bound as parameters.
  QStringList conds;
  QVector<DbValue> params;
  for (const QString& c : columns) {
    conds << c + QStringLiteral(" = ?");
    params << DbValue(key);
  }
  auto cur = conn.query(QStringLiteral("select 1 from %1 where %2 limit 1").arg(table, conds.join(QStringLiteral(" or "))), params);
  return cur->next();
}

// The first table, in order, that names the key and has the rule.
void refuseIfNamed(DbConnection& conn, const TAccTreeSpec& tree, int key, QString TAccTreeReference::*error) {
  // The member pointer chooses which rule is asked, LeafError or DeptError. An empty text means
  // the table has no such rule, and its query is then skipped. With several offending tables, the
  // order of registration decides which error the user sees.
  for (const TAccTreeReference& r : referencesOf(tree))
    if (!(r.*error).isEmpty() && namedIn(conn, r.Table, r.Columns, key))
      throw EDbError(r.*error, DbErrorKind::Raised);
}

// While the detail moves under request 137 the procedure sets the class of
// the moved subtree itself: the rule's class checks stand aside.
thread_local int kindChecksSuspended = 0;
// Lowers the counter in its destructor, so the checks come back even when an update throws. A
// counter rather than a flag lets suspensions nest, and being thread-local it leaves the checks of
// other threads on.
struct TSuspendKindChecks {
  TSuspendKindChecks() { ++kindChecksSuspended; }
  ~TSuspendKindChecks() { --kindChecksSuspended; }
};

TCodeLevel recode(DbConnection& conn, const TNames& n, int key) { return CodeTree::Recode(conn, n.codeNames(), key); }

// The nested updates skip the rule's checks: they ran once, for the
// changed row.
void recodeChildren(DbConnection& conn, const TNames& n, int key) {
  CodeTree::RecodeChildren(conn, n.codeNames(), key);
}

struct TDeptOf {
  // The defaults describe a row with no department bound, which is also what copyRow uses when the
  // copy has no parent.
  bool Free = true;
  int Dept = 0;
};

// Not symmetric: bound must be a department-bound setting, and callers test that first. Under a
// parent bound to 5, a row bound to 5 passes, while a free row or one bound to 7 does not.
bool sameDept(const TDeptOf& row, const TDeptOf& bound) { return !row.Free && row.Dept == bound.Dept; }

class TAccTreeRule : public TRowRule {
 public:
  explicit TAccTreeRule(const TAccTreeSpec& tree) : n_(tree) {}

  // Refuses a change by throwing and writes nothing itself. It leaves the last argument alone, so
  // the write stays with the caller. Deletes pass unchecked.
  void BeforeRow(DbConnection& conn, TRowRuleRow& row, bool&) override {
    const TUpdateKind kind = row.Kind();
    if (kind == TUpdateKind::ukDelete)
      return;
    const bool insert = kind == TUpdateKind::ukInsert;
    const QVariant key = row.Old(n_.key());
    // Columns that did not change are read through New as well, so the rule needs New to give the
    // stored value for them; updateRow hands over just the changed columns.
    const DbValue parent = ref(row.New(n_.parent()));
    const bool parentChanged = insert || row.Changed(n_.parent());
    const bool moved = parentChanged || row.Changed(n_.num());
    const bool deptChanged = insert || row.Changed(n_.col("DeptFree")) || row.Changed(n_.col("Dept"));
    // Comes before the other checks, which read the new parent's row. An insert is skipped because
    // a row that does not exist yet has nothing below it.
    if (!insert && row.Changed(n_.parent()))
      checkNotBelowItself(conn, n_, key.toInt(), parent);
    const TDeptOf mine{row.New(n_.col("DeptFree")).toBool(), row.New(n_.col("Dept")).toInt()};
    // 1. A row under a department-bound parent is bound to the same department.
    if ((deptChanged || parentChanged) && !parent.isNull()) {
      // Asked only when the department or the parent changes. A free parent allows any setting
      // below it, and if the parent row is not found this check passes.
      auto cur = conn.query(QStringLiteral("select %1, %2 from %3 where %4 = ?").arg(n_.col("DeptFree"), n_.col("Dept"), n_.table(), n_.key()),
                            {parent});
      if (cur->next()) {
        const TDeptOf up{cur->value(0).toBool(), cur->value(1).toInt()};
        if (!up.Free && !sameDept(mine, up))
          atpRaise(n_.error("_%1DeptMismatchWithParent"));
      }
    }
    if (!insert) {
      const int k = key.toInt();
      // 2. A department-bound row has no child outside its department.
      if (deptChanged && !mine.Free) {
        // The "is null" test is needed because in SQL null <> 5 is not true, so such a child would
        // go uncounted. When the row is bound to 5 and its children are bound to 5, bound to 7 and
        // free, the count is 2 and the change is refused.
        const int other = conn.scalar(QStringLiteral("select count(*) from %1 where %2 = ? and (%3 = 1 or %4 is null or %4 <> ?)")
                                          .arg(n_.table(), n_.parent(), n_.col("DeptFree"), n_.col("Dept")),
                                      {DbValue(k), DbValue(mine.Dept)})
                              .toInt();
        if (other > 0)
          atpRaise(n_.error("_%1DeptMismatchWithChildren"));
      }
      // 3. and 4. A row that other records name stays a leaf in its
      // department: every table's leaf rule first, then their department
      // rules.
      const bool becomesGroup = row.Changed(n_.col("ChildrenDigitCount")) && row.New(n_.col("ChildrenDigitCount")).toInt() > 0;
      // A row becomes a group when its ChildrenDigitCount is changed to a value above 0. Changes
      // that leave this column alone do not ask the leaf rule again.
      if (becomesGroup)
        refuseIfNamed(conn, n_.tree, k, &TAccTreeReference::LeafError);
      if (deptChanged)
        refuseIfNamed(conn, n_.tree, k, &TAccTreeReference::DeptError);
    }
    if (n_.tree.HasKind && kindChecksSuspended == 0)
      checkKind(conn, row, parent, parentChanged);
    // Only a new place, that is a new parent or number, can make the number or depth invalid. The
    // formed code is dropped here, as the call serves for its refusals; AfterRow puts the code
    // into the row.
    if (moved) {
      const int num = row.New(n_.num()).toInt();
      checkFirstLevelNumber(conn, n_, parent, num, key);
      // Refused before the write: a number too long, a tree too deep.
      codeLevel(conn, n_, parent, num);
    }
  }

  // Must run after the row is written. It completes the row's code and level and hands them back
  // through SetNew, so the caller's copy holds the formed values.
  void AfterRow(DbConnection& conn, TRowRuleRow& row) override {
    const TUpdateKind kind = row.Kind();
    if (kind == TUpdateKind::ukDelete)
      return;
    // Counted after the write, while BeforeRow reads the count before it. The first class change
    // in a transaction therefore sees 0 and passes, and the second sees 1 and is refused.
    if (n_.tree.HasKind && kind == TUpdateKind::ukModify && row.Changed(n_.col("Kind")) && kindChecksSuspended == 0)
      countKindChange(conn);
    QVariant key = kind == TUpdateKind::ukInsert ? row.New(n_.key()) : row.Old(n_.key());
    if (VarIsNull(key)) {
      // An insert whose key the client does not hold: found by its place.
      const DbValue parent = ref(row.New(n_.parent()));
      const DbValue num(row.New(n_.num()).toInt());
      // Parent and number together find the new row. The top level needs its own query, since "=
      // ?" with a null parameter matches no row. InsertRow sets the key before it calls AfterRow
      // and so does not come this way.
      key = parent.isNull()
                ? conn.scalar(QStringLiteral("select %1 from %2 where %3 is null and %4 = ?").arg(n_.key(), n_.table(), n_.parent(), n_.num()), {num})
                      .toVariant()
                : conn.scalar(QStringLiteral("select %1 from %2 where %3 = ? and %4 = ?").arg(n_.key(), n_.table(), n_.parent(), n_.num()),
                              {parent, num})
                      .toVariant();
    }
    const bool moved = kind == TUpdateKind::ukInsert || row.Changed(n_.parent()) || row.Changed(n_.num());
    // Besides its place, these columns affect the codes of the row or of its children. Code itself
    // is in the list so that a directly written code is replaced by the formed one.
    const bool shaped = row.Changed(n_.col("ChildrenDigitCount")) || row.Changed(n_.col("DashChildrenCode")) ||
                        row.Changed(n_.col("Code"));
    // A change of other columns, such as the department alone, ends here without touching any
    // code.
    if (!moved && !shaped)
      return;
    const TCodeLevel cl = recode(conn, n_, key.toInt());
    row.SetNew(n_.col("Code"), cl.Code);
    row.SetNew(n_.col("Level"), cl.Level);
    // A row just inserted has no children, so only a modified one passes its new code down. The
    // row's own code is formed first.
    if (kind == TUpdateKind::ukModify)
      recodeChildren(conn, n_, key.toInt());
  }

 private:
  // A detail's class is its top-level ancestor's. A row put under a parent
  // (inserted or moved) takes the parent's class; a row whose class changes
  // must match its parent and children, must be the only one of its apply
  // whose class changes, and must not leave a class with supplementary data
  // of its own.
  void checkKind(DbConnection& conn, TRowRuleRow& row, const DbValue& parent, bool parentChanged) {
    // An insert does not count as a class change, though its class must still match the parent's.
    const bool insert = row.Kind() == TUpdateKind::ukInsert;
    const bool kindChanged = !insert && row.Changed(n_.col("Kind"));
    const int kind = row.New(n_.col("Kind")).toInt();
    QString parentCode;
    // Starts as the row's own class, so a top-level row, or one whose parent is not found, passes
    // both comparisons with the parent.
    int parentKind = kind;
    if (!parent.isNull()) {
      auto cur = conn.query(QStringLiteral("select %1, %2 from %3 where %4 = ?").arg(n_.col("Kind"), n_.col("Code"), n_.table(), n_.key()),
                            {parent});
      if (cur->next()) {
        parentKind = cur->value(0).toInt();
        parentCode = cur->value(1).toString();
      }
    }
    // Asked for a new or moved row. A detail of class 2 put under a parent of class 1 is refused,
    // with its number and the parent's code in the message.
    if ((insert || parentChanged) && parentKind != kind)
      atpRaise(
          FormatV(QStringLiteral("_KindMismatchWithParant [%d] - under {%s}"), row.New(n_.num()).toInt(), parentCode));
    if (!kindChanged)
      return;
    const int key = row.Old(n_.key()).toInt();
    // In a tree that is all of class 1, changing a child to 2 fails against its parent, and
    // changing the parent to 2 fails against its child. In effect this lets through a top-level
    // row without children of another class; changeParent moves whole subtrees to a new class by
    // direct SQL.
    if (parentKind != kind ||
        conn.scalar(QStringLiteral("select count(*) from %1 where %2 = ? and %3 <> ?").arg(n_.table(), n_.parent(), n_.col("Kind")),
                    {DbValue(key), DbValue(kind)})
                .toInt() > 0)
      atpRaise(QStringLiteral("_DetKindMismatchWithParentOrChild"));
    if (kindChangesInTransaction(conn) > 0)
      atpRaise(QStringLiteral("_CannotChangeDetKindInMultiUpdate"));
    // Looks up the tables of the old class, since it is their data that would be left behind. The
    // first one that names the row supplies the error.
    for (const TDetClassData& d : classDataOf(row.Old(n_.col("Kind")).toInt()))
      if (namedIn(conn, d.Table, {d.Column}, key))
        atpRaise(d.KindChangeError);
  }

  // The class changes written in the connection's running transaction (one
  // apply runs in one transaction). Outside a transaction each statement
  // stands alone.
  int kindChangesInTransaction(DbConnection& conn) {
    if (!conn.inTransaction())
      return 0;
    // One rule object serves all connections, so the map needs a lock even though each connection
    // uses its own entry.
    std::lock_guard<std::mutex> g(kindMutex_);
    const auto it = kindChanges_.find(&conn);
    // An entry with another serial belongs to an earlier transaction and counts as 0, so nothing
    // has to be cleared on commit or rollback.
    return it != kindChanges_.end() && it->second.first == conn.transactionSerial() ? it->second.second : 0;
  }
  void countKindChange(DbConnection& conn) {
    if (!conn.inTransaction())
      return;
    std::lock_guard<std::mutex> g(kindMutex_);
    auto& entry = kindChanges_[&conn];
    // The first class change of a new transaction restarts the count instead of adding to the old
    // one.
    if (entry.first != conn.transactionSerial())
      entry = {conn.transactionSerial(), 0};
    ++entry.second;
  }

  TNames n_;
  // Per connection: the transaction counted and its class changes. Serials
  // are never reused, so the entry of a closed connection whose address
  // comes back matches nothing.
  std::mutex kindMutex_;
  std::unordered_map<const DbConnection*, std::pair<uint64_t, int>> kindChanges_;
};

// Column names are lower-cased, so callers must look them up with toLower(). An empty map means
// that the row does not exist.
Values storedRow(DbConnection& conn, const TNames& n, int key) {
  auto cur = conn.query(QStringLiteral("select * from %1 where %2 = ?").arg(n.table(), n.key()), {DbValue(key)});
  Values v;
  if (!cur->next())
    return v;
  for (int i = 0; i < cur->fieldCount(); ++i)
    v[cur->fieldName(i).toLower()] = cur->value(i).toVariant();
  return v;
}

// One change of a stored row through the tree's rule.
void updateRow(DbConnection& conn, const TAccTreeSpec& tree, int key, const Values& changes) {
  // The order is fixed: read the stored row, let BeforeRow refuse, write, then let AfterRow form
  // codes from what is now in the table. The names in changes become column names in the SQL, and
  // there must be at least one, or the update would have an empty set list.
  const TNames n(tree);
  const Values stored = storedRow(conn, n, key);
  if (stored.empty())
    atpRaise(QStringLiteral("Sys Error: %1 row %2 not found").arg(n.table()).arg(key));
  TRowRuleValues row(TUpdateKind::ukModify, stored, changes);
  bool applied = false;
  TRowRule& rule = *AccTrees::Rule(tree);
  rule.BeforeRow(conn, row, applied);
  QStringList sets;
  QVector<DbValue> params;
  for (const auto& [name, value] : changes) {
    sets << name + QStringLiteral(" = ?");
    params << DbValue::fromVariant(value);
  }
  // The key is bound last because its mark stands in the where clause, after those of the set
  // list.
  params << DbValue(key);
  conn.execute(QStringLiteral("update %1 set %2 where %3 = ?").arg(n.table(), sets.join(QStringLiteral(", ")), n.key()), params);
  rule.AfterRow(conn, row);
}

int atpIntParam(DbProcParams& p, const char* name) { return p.value(QString::fromLatin1(name)).toInt(); }
bool atpBoolParam(DbProcParams& p, const char* name) { return p.value(QString::fromLatin1(name)).toBool(); }

// ---- procedures ----

void changeParent(DbConnection& conn, const TAccTreeSpec& tree, int key, const DbValue& parent) {
  const TNames n(tree);
  // The rule checks this again, but too late for a detail: by then class data may be deleted and
  // the class changed for a move that is refused.
  checkNotBelowItself(conn, n, key, parent);
  if (!tree.HasKind) {
    updateRow(conn, tree, key, {{n.parent(), parent.toVariant()}});
    return;
  }
  // Under a group of another class the detail and its subtree take the
  // group's class first, losing the supplementary data of their old one.
  if (!parent.isNull()) {
    // Either value is null when its row is not found, and the class change is then skipped. A
    // missing row to move is reported by updateRow. A detail moved to the top level keeps its
    // class.
    const DbValue mine = conn.scalar(QStringLiteral("select det_Kind from _Dets where det_Key = ?"), {DbValue(key)});
    const DbValue theirs = conn.scalar(QStringLiteral("select det_Kind from _Dets where det_Key = ?"), {parent});
    if (!mine.isNull() && !theirs.isNull() && mine.toInt() != theirs.toInt()) {
      // Collected before the move and used twice: first to delete the old class's data for every
      // row of the subtree, then to set the new class on each.
      const std::vector<int> moved = subtree(conn, n, key);
      for (const TDetClassData& d : classDataOf(mine.toInt()))
        for (int k : moved)
          conn.execute(QStringLiteral("delete from %1 where %2 = ?").arg(d.Table, d.Column), {DbValue(k)});
      // Written directly, since the rule would refuse each row in turn: changing one row of a
      // subtree from class 1 to 2 clashes with its parent or children still in class 1.
      for (int k : moved)
        conn.execute(QStringLiteral("update _Dets set det_Kind = ? where det_Key = ?"), {theirs, DbValue(k)});
    }
  }
  // Stays in force to the end of the function and so covers both BeforeRow and AfterRow. updateRow
  // reads the row afresh and already sees the new class.
  TSuspendKindChecks suspended;
  updateRow(conn, tree, key, {{n.parent(), parent.toVariant()}});
}

// The columns a copy takes from its source, by the copy's options.
struct TCopyOptions {
  // Filled by position from the procedure parameters, so a new or reordered field means changing
  // both copy procedures as well.
  bool Dept, StdDescs, DetRel, Children;
};

// Copies one row, then calls itself for each child with the new row as parent. Returns the key of
// the copy, which the children and the relation rows need.
int copyRow(DbConnection& conn, const TAccTreeSpec& tree, int source, const DbValue& parent, const TCopyOptions& o) {
  const TNames n(tree);
  const Values src = storedRow(conn, n, source);
  if (src.empty())
    atpRaise(QStringLiteral("Sys Error: %1 row %2 not found").arg(n.table()).arg(source));
  Values v;
  // These columns belong to the place of a row rather than its content. The key comes from the
  // insert, the parent is set just below, and AfterRow forms the code and level.
  const QSet<QString> formed{n.key().toLower(), n.parent().toLower(), n.col("Code").toLower(), n.col("Level").toLower()};
  for (const auto& [name, value] : src)
    if (!formed.contains(name))
      v[name] = value;
  v[n.parent().toLower()] = parent.toVariant();
  // A number taken under the new parent gives way to the next free one.
  const int num = src.at(n.num().toLower()).toInt();
  // A null parent needs "is null" and no parameter, while a real one needs "= ?" and one. The
  // condition and wp must be used together.
  const QString where = parent.isNull() ? n.parent() + QStringLiteral(" is null") : n.parent() + QStringLiteral(" = ?");
  const QVector<DbValue> wp = parent.isNull() ? QVector<DbValue>{} : QVector<DbValue>{parent};
  // If the source has number 3 and the new parent already holds 1, 3 and 7, the copy gets 8, not
  // the gap at 2. Without a clash the number 3 is kept.
  if (conn.scalar(QStringLiteral("select count(*) from %1 where %2 and %3 = ?").arg(n.table(), where, n.num()), wp + QVector<DbValue>{DbValue(num)})
          .toInt() > 0)
    v[n.num().toLower()] = conn.scalar(QStringLiteral("select max(%1) from %2 where %3").arg(n.num(), n.table(), where), wp).toInt() + 1;
  if (!o.Dept) {
    // Without its own settings the copy takes its parent's department.
    TDeptOf d;
    if (!parent.isNull()) {
      auto cur = conn.query(QStringLiteral("select %1, %2 from %3 where %4 = ?").arg(n.col("DeptFree"), n.col("Dept"), n.table(), n.key()), {parent});
      if (cur->next())
        d = {cur->value(0).toBool(), cur->value(1).toInt()};
    }
    // The department is written as null when the setting is free. At the top level there is no
    // parent to ask, so the copy becomes free.
    v[n.col("DeptFree").toLower()] = d.Free ? 1 : 0;
    v[n.col("Dept").toLower()] = d.Free ? QVariant() : QVariant(d.Dept);
  }
  if (!o.StdDescs)
    v[n.col("StdDescs").toLower()] = QVariant();
  // A copy under a parent takes the parent's class, otherwise BeforeRow would refuse the insert.
  // At the top level the source's class stays.
  if (tree.HasKind && !parent.isNull())
    v[n.col("Kind").toLower()] = conn.scalar(QStringLiteral("select det_Kind from _Dets where det_Key = ?"), {parent}).toInt();
  const int copy = AccTrees::InsertRow(conn, tree, v);
  // Comes after the insert because the relation rows need the copy's key. Details have no such
  // rows of their own to copy.
  if (o.DetRel && !tree.HasKind)
    conn.execute(QStringLiteral("insert into _AccDetRel (adr_AccKey, adr_DetKey, adr_Level) "
                                "select ?, adr_DetKey, adr_Level from _AccDetRel where adr_AccKey = ?"),
                 {DbValue(copy), DbValue(source)});
  // Each child is copied under the new row, so its own subtree follows in the same way. The list
  // is complete before the first insert.
  if (o.Children)
    for (int child : children(conn, n, source, "Code"))
      copyRow(conn, tree, child, DbValue(copy), o);
  return copy;
}

void copyProc(DbConnection& conn, const TAccTreeSpec& tree, int source, const DbValue& parent, const TCopyOptions& o) {
  // A copy into its own subtree would copy itself again and again.
  checkNotBelowItself(conn, TNames(tree), source, parent);
  // The check above is needed once, for the top of the copy; rows further down go under rows that
  // were just created.
  copyRow(conn, tree, source, parent, o);
}

void deleteRow(DbConnection& conn, const TAccTreeSpec& tree, int key) {
  const TNames n(tree);
  // The subtree lists parents first, so walking it backwards removes a row once nothing below it
  // refers to it. A key that does not exist deletes nothing and raises no error.
  std::vector<int> all = subtree(conn, n, key);
  // Children before their parents.
  for (auto it = all.rbegin(); it != all.rend(); ++it)
    conn.execute(QStringLiteral("delete from %1 where %2 = ?").arg(n.table(), n.key()), {DbValue(*it)});
}

// A row and its subtree move to one department setting; the rows named by
// voucher lines keep theirs.
void setDeptInf(DbConnection& conn, const TAccTreeSpec& tree, int key, bool free, int dept) {
  // Cannot go through the rule row by row. Binding a group to 5 while its children have 7 fails on
  // the children, and starting with a child fails on the parent. So the same conditions are
  // checked here for the subtree as a whole, and then all rows are written.
  const TNames n(tree);
  const Values top = storedRow(conn, n, key);
  if (top.empty())
    atpRaise(QStringLiteral("Sys Error: %1 row %2 not found").arg(n.table()).arg(key));
  const DbValue parent = ref(top.at(n.parent().toLower()));
  const TDeptOf mine{free, dept};
  if (!parent.isNull()) {
    auto cur = conn.query(QStringLiteral("select %1, %2 from %3 where %4 = ?").arg(n.col("DeptFree"), n.col("Dept"), n.table(), n.key()), {parent});
    if (cur->next()) {
      const TDeptOf up{cur->value(0).toBool(), cur->value(1).toInt()};
      if (!up.Free && !sameDept(mine, up))
        atpRaise(n.error("_%1DeptMismatchWithParent"));
    }
  }
  const std::vector<int> all = subtree(conn, n, key);
  for (int k : all) {
    const Values r = k == key ? top : storedRow(conn, n, k);
    // Two free settings are equal whatever Dept holds; bound ones must name the same department. A
    // row that already has the wanted setting is not asked for references. One referenced row that
    // would change stops the call before any row is written.
    const bool same = r.at(n.col("DeptFree").toLower()).toBool() == free &&
                      (free || r.at(n.col("Dept").toLower()).toInt() == dept);
    if (!same)
      refuseIfNamed(conn, tree, k, &TAccTreeReference::DeptError);
  }
  // Starts after all rows have passed, so a refusal above leaves the subtree as it was. A free
  // setting stores null as the department.
  for (int k : all)
    conn.execute(QStringLiteral("update %1 set %2 = ?, %3 = ? where %4 = ?").arg(n.table(), n.col("DeptFree"), n.col("Dept"), n.key()),
                 {DbValue(free ? 1 : 0), free ? DbValue() : DbValue(dept), DbValue(k)});
}

// Filled by position, like TCopyOptions. Each flag stands for a group of columns that is copied as
// a whole, except DetRel, which stands for rows in _AccDetRel.
struct TInfGroups {
  bool Unit, Curr, Ctrl, Other, DetRel;
};

void copyInfToChildren(DbConnection& conn, const TAccTreeSpec& tree, int key, const TInfGroups& g) {
  const TNames n(tree);
  QStringList cols;
  auto add = [&](std::initializer_list<const char*> stems) {
    for (const char* s : stems)
      cols << n.col(s);
  };
  if (g.Unit)
    add({"UnitState", "DefaultUnit"});
  if (g.Curr)
    add({"CurrState", "DefaultCurr"});
  // Control information is the credit limits and the blocking; the due-date
  // flag (with an account's balance and source kinds) is "other". Relation
  // codes and standard descriptions belong to each row and are never copied.
  if (g.Ctrl)
    add({"MaxDebRemain", "MaxCreRemain", "TransCtrl", "Blocked"});
  // BalKind and SourceKind are added for accounts alone, so for details this group is the due-date
  // flag.
  if (g.Other) {
    add({"HasDueDate"});
    if (!tree.HasKind)
      add({"BalKind", "SourceKind"});
  }
  const Values src = storedRow(conn, n, key);
  if (src.empty())
    atpRaise(QStringLiteral("Sys Error: %1 row %2 not found").arg(n.table()).arg(key));
  // Covers every level below the row, not just its direct children. The first element is the
  // source row itself and is removed, which the relation copy below also depends on.
  std::vector<int> all = subtree(conn, n, key);
  all.erase(all.begin());
  // With no column group chosen the set list would be empty and the SQL invalid. DetRel can still
  // be the one thing copied.
  if (!cols.isEmpty()) {
    QStringList sets;
    QVector<DbValue> params;
    for (const QString& c : cols) {
      sets << c + QStringLiteral(" = ?");
      params << DbValue::fromVariant(src.at(c.toLower()));
    }
    // The text is the same for all rows and is built once. For accounts with Unit alone it sets
    // acc_UnitState and acc_DefaultUnit, and the row's key is the third parameter.
    const QString sql = QStringLiteral("update %1 set %2 where %3 = ?").arg(n.table(), sets.join(QStringLiteral(", ")), n.key());
    for (int k : all)
      conn.execute(sql, params + QVector<DbValue>{DbValue(k)});
  }
  if (g.DetRel && !tree.HasKind)
    for (int k : all) {
      // Relations are replaced, not merged: the old ones go first so that the insert does not add
      // to them. The source row is not in the list, so its relations are still there to be read
      // for each target.
      conn.execute(QStringLiteral("delete from _AccDetRel where adr_AccKey = ?"), {DbValue(k)});
      conn.execute(QStringLiteral("insert into _AccDetRel (adr_AccKey, adr_DetKey, adr_Level) "
                                  "select ?, adr_DetKey, adr_Level from _AccDetRel where adr_AccKey = ?"),
                   {DbValue(k), DbValue(key)});
    }
}

}  // namespace

namespace AccTrees {

const TAccTreeSpec& Accs() { return kAccs; }
const TAccTreeSpec& Dets() { return kDets; }

// One rule object per tree, shared by client changes and by the procedures here, so both count
// class changes in the same place. The static pointers keep the rules alive, which lets callers
// hold a plain reference.
std::shared_ptr<TRowRule> Rule(const TAccTreeSpec& tree) {
  static const std::shared_ptr<TRowRule> accs = std::make_shared<TAccTreeRule>(kAccs);
  static const std::shared_ptr<TRowRule> dets = std::make_shared<TAccTreeRule>(kDets);
  return &tree == &kDets ? dets : accs;
}

void AddRules(TRowRules& rules) {
  rules.Add(QString::fromLatin1(kAccs.Table), Rule(kAccs));
  rules.Add(QString::fromLatin1(kDets.Table), Rule(kDets));
}

// One entry per table and tree, with names compared regardless of case. A second registration
// replaces the first and keeps its position, and so its turn in the order of errors. The built-in
// _Transes entry can be replaced in the same way.
void AddReference(const TAccTreeSpec& tree, const TAccTreeReference& reference) {
  TReferenceRegistry& r = registry();
  std::lock_guard<std::mutex> g(r.mutex);
  auto& list = r.of(tree);
  for (TAccTreeReference& e : list)
    if (e.Table.compare(reference.Table, Qt::CaseInsensitive) == 0) {
      e = reference;
      return;
    }
  list.push_back(reference);
}

// Removing a table that is not registered does nothing. Removing _Transes switches off its
// built-in rules as well.
void RemoveReference(const TAccTreeSpec& tree, const QString& table) {
  TReferenceRegistry& r = registry();
  std::lock_guard<std::mutex> g(r.mutex);
  auto& list = r.of(tree);
  list.erase(std::remove_if(list.begin(), list.end(),
                            [&](const TAccTreeReference& e) { return e.Table.compare(table, Qt::CaseInsensitive) == 0; }),
             list.end());
}

std::vector<TAccTreeReference> References(const TAccTreeSpec& tree) { return referencesOf(tree); }

// A table has one entry across all classes, so registering it again with another Kind moves it to
// that class instead of adding a second entry.
void AddClassData(const TDetClassData& data) {
  TReferenceRegistry& r = registry();
  std::lock_guard<std::mutex> g(r.mutex);
  for (TDetClassData& e : r.classData)
    if (e.Table.compare(data.Table, Qt::CaseInsensitive) == 0) {
      e = data;
      return;
    }
  r.classData.push_back(data);
}

void RemoveClassData(const QString& table) {
  TReferenceRegistry& r = registry();
  std::lock_guard<std::mutex> g(r.mutex);
  r.classData.erase(std::remove_if(r.classData.begin(), r.classData.end(),
                                   [&](const TDetClassData& e) { return e.Table.compare(table, Qt::CaseInsensitive) == 0; }),
                    r.classData.end());
}

// Runs the rule around the insert, in the same order as updateRow, and returns the new key. The
// names in values become column names in the SQL, and a caller such as copyRow leaves out the key.
int InsertRow(DbConnection& conn, const TAccTreeSpec& tree, const std::map<QString, QVariant>& values) {
  const TNames n(tree);
  TRowRuleValues row(TUpdateKind::ukInsert, {}, values);
  bool applied = false;
  TRowRule& rule = *Rule(tree);
  rule.BeforeRow(conn, row, applied);
  QStringList cols, marks;
  QVector<DbValue> params;
  // Columns, marks and parameters are filled in the same pass, so the nth mark belongs to the nth
  // column.
  for (const auto& [name, value] : values) {
    cols << name;
    marks << QStringLiteral("?");
    params << DbValue::fromVariant(value);
  }
  DbCommand cmd(conn, QStringLiteral("insert into %1 (%2) values (%3) returning %4")
                          .arg(n.table(), cols.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")), n.key()));
  cmd.bindAll(params);
  const int key = int(cmd.executeReturningKey());
  // Must come before AfterRow, which then takes the key from the row instead of searching by
  // parent and number.
  row.SetNew(n.key(), key);
  rule.AfterRow(conn, row);
  return key;
}

void RegisterProcedures() {
  static std::once_flag once;
  // Repeated or simultaneous calls register the procedures once; a call that arrives during the
  // first one waits for it to finish.
  std::call_once(once, [] {
    auto reg = [](const char* name, DbProcedure p) { DbProcedures::registerProcedure(QString::fromLatin1(name), std::move(p)); };
    reg("zsp_ChangeAccParent", [](DbConnection& c, DbProcParams& p) {
      changeParent(c, kAccs, atpIntParam(p, "AnAccKey"), p.value(QStringLiteral("ANewParent")));
    });
    reg("zsp_ChangeDetParent", [](DbConnection& c, DbProcParams& p) {
      changeParent(c, kDets, atpIntParam(p, "ADetKey"), p.value(QStringLiteral("ANewParent")));
    });
    reg("zsp_CopyAcc", [](DbConnection& c, DbProcParams& p) {
      copyProc(c, kAccs, atpIntParam(p, "AnSrcAccKey"), p.value(QStringLiteral("AParentKey")),
               {atpBoolParam(p, "ACopyDept"), atpBoolParam(p, "ACopyStdDescs"), atpBoolParam(p, "ACopyDetRel"),
                atpBoolParam(p, "ACopyChildren")});
    });
    reg("zsp_CopyDet", [](DbConnection& c, DbProcParams& p) {
      // The third option, DetRel, is fixed to false because relation rows are kept for accounts.
      // It must stay in the list to keep ACopyChildren in fourth place.
      copyProc(
          c, kDets, atpIntParam(p, "AnSrcDetKey"), p.value(QStringLiteral("AParentKey")),
          {atpBoolParam(p, "ACopyDept"), atpBoolParam(p, "ACopyStdDescs"), false, atpBoolParam(p, "ACopyChildren")});
    });
    reg("zsp_DeleteAcc", [](DbConnection& c, DbProcParams& p) { deleteRow(c, kAccs, atpIntParam(p, "AnAccKey")); });
    reg("zsp_DeleteDet", [](DbConnection& c, DbProcParams& p) { deleteRow(c, kDets, atpIntParam(p, "ADetKey")); });
    reg("zsp_SetAccDeptInf", [](DbConnection& c, DbProcParams& p) {
      setDeptInf(c, kAccs, atpIntParam(p, "AnAccKey"), atpBoolParam(p, "ADeptFree"), atpIntParam(p, "ADept"));
    });
    reg("zsp_SetDetDeptInf", [](DbConnection& c, DbProcParams& p) {
      setDeptInf(c, kDets, atpIntParam(p, "ADetKey"), atpBoolParam(p, "ADeptFree"), atpIntParam(p, "ADept"));
    });
    reg("zsp_CopyAccInfToChildren", [](DbConnection& c, DbProcParams& p) {
      copyInfToChildren(c, kAccs, atpIntParam(p, "AnAccKey"),
                        {atpBoolParam(p, "ACopyUnit"), atpBoolParam(p, "ACopyCurr"), atpBoolParam(p, "ACopyCtrlInf"),
                         atpBoolParam(p, "ACopyOtherInf"), atpBoolParam(p, "ACopyDetRel")});
    });
    reg("zsp_CopyDetInfToChildren", [](DbConnection& c, DbProcParams& p) {
      copyInfToChildren(c, kDets, atpIntParam(p, "ADetKey"),
                        {atpBoolParam(p, "ACopyUnit"), atpBoolParam(p, "ACopyCurr"), atpBoolParam(p, "ACopyCtrlInf"),
                         atpBoolParam(p, "ACopyOtherInf"), false});
    });
  });
}

// An account as the rights read it for a change of some of its columns:
// the stored row and the new values.
class TStoredAccRow : public TDeltaRowValues {
 public:
  // When the account is missing, the stored values stay empty and Found() returns false; callers
  // must ask it before relying on the old values. The connection is kept by reference for Lookup
  // and must outlive the row.
  TStoredAccRow(DbConnection& conn, int key) : conn_(conn) {
    auto cur = conn.query(QStringLiteral("select * from _Accs where acc_Key = ?"), {DbValue(key)});
    found_ = cur->next();
    if (found_)
      for (int i = 0; i < cur->fieldCount(); ++i)
        stored_[cur->fieldName(i).toLower()] = cur->isNull(i) ? QVariant() : cur->value(i).toVariant();
  }
  bool Found() const { return found_; }
  void Set(const QString& column, const QVariant& value) { new_[column.toLower()] = value; }
  QVariant OldValue(const QString& column) const override { return stored_.value(column.toLower()); }
  // False means that the column is not being changed. A column being cleared returns true with a
  // null value, so the two cases stay distinct.
  bool NewValue(const QString& column, QVariant& value) const override {
    if (!new_.contains(column.toLower()))
      return false;
    value = new_.value(column.toLower());
    return true;
  }
  QVariant Lookup(const QString& sql, const QVariantList& params) const override {
    return LookupFirstValue(conn_, sql, params);
  }

 private:
  DbConnection& conn_;
  bool found_ = false;
  QMap<QString, QVariant> stored_, new_;
};

void SetAccsPatAndTags(DbConnection& conn, TRequestEval& eval, const TDOMNode& req) {
  // The account tags, and the accounts' data definition whose change rules apply.
  constexpr int kAccTags = 30, kAccTreeDDId = 103;
  auto refuse = [] { throw Exception(QString::fromUtf8(SAccessLevelError)); };
  // Both conditions must hold, and they are tested before any of the request is read.
  if (!eval.HasFacility(1242) || !eval.HasAnyFullSW())
    refuse();
  // Keys: positive integers joined by commas, nothing else.
  static const QRegularExpression number(QStringLiteral("^[1-9][0-9]{0,9}$"));
  const QString keysText = GetXMLAttrStr(req, QStringLiteral("Keys"));
  std::vector<int> keys;
  // An empty Keys text still gives one empty part, which fails the pattern, so an empty list is
  // refused, and so is "1,,2". Spaces around a key are allowed.
  for (const QString& part : keysText.split(QLatin1Char(','))) {
    const QString k = part.trimmed();
    bool ok = false;
    const qlonglong v = k.toLongLong(&ok);
    // The pattern keeps out signs and leading zeros such as "+5" or "007", but its ten digits can
    // exceed an int: 2147483648 matches and is caught by the last comparison.
    if (!number.match(k).hasMatch() || !ok || v > 0x7fffffff)
      throw Exception(QStringLiteral("Invalid account keys [%1]").arg(keysText));
    keys.push_back(int(v));
  }
  const QString patText = GetXMLAttrStr(req, QStringLiteral("PatKey")).trimmed();
  bool patOk = false;
  const int pat = patText.toInt(&patOk);
  // The pattern key is required, unlike the tags. A text that is no number, a value below 1 and a
  // key without a row all give the same error.
  if (!patOk || pat <= 0 ||
      conn.scalar(QStringLiteral("select count(*) from _AccGovPats where ap_Key = ?"), {DbValue(pat)}).toInt() == 0)
    throw Exception(QStringLiteral("Operation pattern not found [%1]").arg(patText));
  // Encoded tag values: absent or 0 leaves the tag, -2 clears it, above 0 sets it.
  QStringList sets{QStringLiteral("acc_GovPatKey = ?")};
  QVector<DbValue> values{DbValue(pat)};
  std::vector<std::pair<QString, QVariant>> changes{{QStringLiteral("acc_GovPatKey"), pat}};
  for (int t = 1; t <= kAccTags; ++t) {
    const QString name = QStringLiteral("Tag%1").arg(t);
    if (req.getAttributeNode(name).isNull())
      continue;
    const QString text = GetXMLAttrStr(req, name).trimmed();
    bool ok = false;
    const int v = text.toInt(&ok);
    // Of the negative numbers only -2 passes: "-2" stores null, "7" stores 7, "0" is skipped
    // below, and "-1", "x" or an empty text is refused.
    if (!ok || (v < 0 && v != -2))
      throw Exception(QStringLiteral("Invalid tag value [%1=%2]").arg(name, text));
    if (v == 0)
      continue;
    const QString column = QStringLiteral("acc_Tag%1").arg(t);
    sets << column + QStringLiteral(" = ?");
    values << (v == -2 ? DbValue() : DbValue(v));
    changes.emplace_back(column, v == -2 ? QVariant() : QVariant(v));
  }
  // Every account first, so that one refusal writes nothing.
  for (int key : keys) {
    // The rights see the stored row together with all the new values, so they judge the complete
    // change and not column by column.
    TStoredAccRow row(conn, key);
    if (!row.Found())
      throw Exception(QStringLiteral("Account not found [%1]").arg(key));
    for (const auto& [column, value] : changes)
      row.Set(column, value);
    if (!eval.CanModifyRecord(kAccTreeDDId, QString(), row))
      refuse();
  }
  // One command is bound again for each account, since only the key differs. It does not run the
  // tree's rule; the pattern and tag columns are not among those the rule looks at.
  DbCommand cmd(conn, QStringLiteral("update _Accs set %1 where acc_Key = ?").arg(sets.join(QStringLiteral(", "))));
  for (int key : keys) {
    // Each account starts from a fresh copy of the shared values, with its own key added last for
    // the where clause. A key given twice just writes the same values again.
    QVector<DbValue> params = values;
    params << DbValue(key);
    cmd.bindAll(params);
    cmd.execute();
  }
}

}  // namespace AccTrees
