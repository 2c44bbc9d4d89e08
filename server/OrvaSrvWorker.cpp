/*
 * Serves the requests that move, copy, delete, categorise and renumber geographic locations.
 * Requests 33 to 35 check the caller's facility, pack the XML attributes into parameters and call
 * a named procedure; 36 updates rows directly, and 37 goes to RenumberChildren, which works on any
 * tree a TRenumTarget describes. The procedures get only a connection, so they fetch the location
 * rule from GeoLocRule, the same object that each module's RowRules holds. Nothing here commits:
 * every step belongs to the caller's transaction.
 */
#include "server/OrvaSrvWorker.h"

#include "client/RequestEval.h"
#include "core/XMLUtils.h"
#include "platform/data/RowRules.h"
#include "platform/db/DbBulkRows.h"
#include "platform/db/DbConnection.h"
#include "platform/db/DbError.h"
#include "platform/db/DbProcedures.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Variant.h"
#include "platform/xml/DOMDocument.h"
#include "server/CodeTree.h"
#include "server/DefinitionProviders.h"
#include "server/OrvaVQSrvDM.h"

#include <mutex>
#include <set>
#include <vector>

namespace {

const QString kGeoLocs = QStringLiteral("_GeoLocs");

// The locations' code tree (server/CodeTree.h).
const TCodeTreeNames& geoLocNames() {
  static const TCodeTreeNames n{kGeoLocs,
                                QStringLiteral("gl_Key"),
                                QStringLiteral("gl_ParentKey"),
                                QStringLiteral("gl_Num"),
                                QStringLiteral("gl_Code"),
                                QStringLiteral("gl_Level"),
                                QStringLiteral("gl_CDC"),
                                QStringLiteral("gl_DCC"),
                                QStringLiteral("orvsys_GeoLocRootDigitCount"),
                                QString::fromLatin1(STooManyGeoLocNumDigits),
                                QString::fromLatin1(STooManyGeoLocLevels),
                                QString::fromLatin1(SRecursiveParentGeoLoc),
                                QStringLiteral("IX__GeoLocs_ParentKeyNum"),
                                QStringLiteral("FK__GeoLocs__GeoLocs")};
  return n;
}

void oswCheckNotBelowItself(DbConnection& conn, int key, const DbValue& parent) {
  CodeTree::CheckNotBelowItself(conn, geoLocNames(), key, parent);
}

class TGeoLocRule : public TCodeTreeRule {
 public:
  TGeoLocRule() : TCodeTreeRule(geoLocNames()) {}

 protected:
  void CheckDigitsChange(DbConnection& conn, int key) override {
    if (conn.scalar(QStringLiteral("select count(*) from _AddressBook where ab_GeoLocKey = ?"), {DbValue(key)})
            .toInt() > 0)
      throw EDbError(QString::fromLatin1(SGeoLocUsedInAddressBookCDCReadOnly), DbErrorKind::Raised);
  }
};

TRowRuleValues::Values storedGeoLoc(DbConnection& conn, int key) {
  return CodeTree::StoredRow(conn, geoLocNames(),
                             QStringLiteral("gl_Key, gl_ParentKey, gl_Num, gl_CDC, gl_DCC, gl_Name, gl_OName"), key);
}

// One change of a stored location through the rule.
void updateGeoLoc(DbConnection& conn, int key, const TRowRuleValues::Values& changes) {
  // The rule gets the stored row as old values and only the changed fields as new ones. BeforeRow
  // runs ahead of the update so that it can still refuse; AfterRow runs behind it, when the table
  // already holds the values from which the subtree is recoded.
  TRowRuleValues row(TUpdateKind::ukModify, storedGeoLoc(conn, key), changes);
  bool applied = false;
  TRowRule& rule = *TOrvaSrvWorker::GeoLocRule();
  rule.BeforeRow(conn, row, applied);
  QStringList sets;
  QVector<DbValue> params;
  for (const auto& [name, value] : changes) {
    sets << name + QStringLiteral(" = ?");
    params << DbValue::fromVariant(value);
  }
  params << DbValue(key);
  conn.execute(QStringLiteral("update _GeoLocs set %1 where gl_Key = ?").arg(sets.join(QStringLiteral(", "))), params);
  rule.AfterRow(conn, row);
}

void changeGeoLocParent(DbConnection& conn, DbProcParams& p) {
  const int key = p.value(QStringLiteral("AKey")).toInt();
  const DbValue parent = p.value(QStringLiteral("ANewParent"));
  // Checked before any write: with 8 below 5, moving 5 under 8 would make a loop cut off from the
  // first level.
  oswCheckNotBelowItself(conn, key, parent);
  updateGeoLoc(conn, key, {{l1("gl_ParentKey"), parent.toVariant()}});
}

// Copies one row, then calls itself for each child of the source with the new key as parent. With
// 8 below 5, copying 5 under 3 first makes, say, 20 under 3, then a copy of 8 under 20. The parent
// must be written first, because its key is known only after the insert.
int copyGeoLoc(DbConnection& conn, int source, const DbValue& parent, bool withChildren) {
  const TRowRuleValues::Values src = storedGeoLoc(conn, source);
  if (src.empty())
    throw EDbError(QStringLiteral("Sys Error: zsp_CopyGeoLoc - location %1 not found").arg(source));
  TRowRuleValues::Values values;
  // The stored fields are keyed in lower case, so the names are lowered for the lookup. A field
  // added here must also be selected in storedGeoLoc, or at throws.
  for (const char* c : {"gl_Num", "gl_CDC", "gl_DCC", "gl_Name", "gl_OName"})
    values[l1(c)] = src.at(l1(c).toLower());
  values[l1("gl_ParentKey")] = parent.toVariant();
  TRowRuleValues row(TUpdateKind::ukInsert, {}, values);
  bool applied = false;
  TRowRule& rule = *TOrvaSrvWorker::GeoLocRule();
  rule.BeforeRow(conn, row, applied);
  DbCommand cmd(conn, QStringLiteral("insert into _GeoLocs (gl_ParentKey, gl_Num, gl_CDC, gl_DCC, gl_Name, gl_OName) "
                                     "values (?, ?, ?, ?, ?, ?) returning gl_Key"));
  cmd.bindAll({parent, DbValue::fromVariant(values[l1("gl_Num")]), DbValue::fromVariant(values[l1("gl_CDC")]),
               DbValue::fromVariant(values[l1("gl_DCC")]), DbValue::fromVariant(values[l1("gl_Name")]),
               DbValue::fromVariant(values[l1("gl_OName")])});
  const int copy = int(cmd.executeReturningKey());
  // The database gives the key, so it must be set here; AfterRow would otherwise see an inserted
  // row without one.
  row.SetNew(l1("gl_Key"), copy);
  rule.AfterRow(conn, row);
  if (withChildren)
    for (int child : CodeTree::Children(conn, geoLocNames(), source))
      copyGeoLoc(conn, child, DbValue(copy), true);
  return copy;
}

void copyGeoLocProc(DbConnection& conn, DbProcParams& p) {
  const int source = p.value(QStringLiteral("AnSrcKey")).toInt();
  const DbValue parent = p.value(QStringLiteral("AParentKey"));
  // A copy into its own subtree would copy itself again and again.
  oswCheckNotBelowItself(conn, source, parent);
  copyGeoLoc(conn, source, parent, p.value(QStringLiteral("ACopyChildren")).toBool());
}

[[noreturn]] void oswRefuse() { throw Exception(QString::fromUtf8(SAccessLevelError)); }

// An attribute of 0 or less becomes null, which as a parent means the first level.
DbValue optionalAttr(TDOMDocument& req, const char* name) {
  const int v = GetXMLAttrInt(req.documentElement(), l1(name));
  return v > 0 ? DbValue(v) : DbValue();
}

const TRenumTarget kGeoLocTree{"_GeoLocs", "gl_Key", "gl_ParentKey", "gl_Num", "gl_Code"};

}  // namespace

// One object serves every server module, whose calls may run on several threads, so the rule must
// keep no state about a row between BeforeRow and AfterRow.
std::shared_ptr<TRowRule> TOrvaSrvWorker::GeoLocRule() {
  static const std::shared_ptr<TRowRule> rule = std::make_shared<TGeoLocRule>();
  return rule;
}

void TOrvaSrvWorker::RegisterGeoLocProcedures() {
  static std::once_flag once;
  // Each server module made comes through here, but the procedures belong to the process, so they
  // are entered once even when two modules are made at the same time.
  std::call_once(once, [] {
    DbProcedures::registerProcedure(QStringLiteral("zsp_ChangeGeoLocParent"), changeGeoLocParent);
    DbProcedures::registerProcedure(QStringLiteral("zsp_CopyGeoLoc"), copyGeoLocProc);
    DbProcedures::registerProcedure(QStringLiteral("zsp_DeleteGeoLoc"), [](DbConnection& conn, DbProcParams& p) {
      CodeTree::DeleteSubtree(conn, geoLocNames(), p.value(QStringLiteral("AKey")).toInt());
    });
  });
}

void TOrvaSrvWorker::RenumberChildren(DbConnection& conn, const TRowRules& rules, TDOMDocument& req, const TRenumTarget& t) {
  const TDOMNode root = req.documentElement();
  const int parentKey = GetXMLAttrInt(root, l1("PKey"));
  const int start = GetXMLAttrInt(root, l1("StNum"));
  const QString table = QString::fromLatin1(t.Table), keyF = QString::fromLatin1(t.KeyField),
                parentF = QString::fromLatin1(t.ParentField), numF = QString::fromLatin1(t.NumField),
                codeF = QString::fromLatin1(t.CodeField);
  // In SQL, = never matches null, so the first level needs "is null" and no parameter. The clause
  // and params serve both the list and the minimum below.
  QString where = parentF + (parentKey > 0 ? QStringLiteral(" = ?") : QStringLiteral(" is null"));
  QVector<DbValue> params;
  if (parentKey > 0)
    params << DbValue(parentKey);
  struct Child {
    int Key;
    QVariant Num, Parent;
  };
  std::vector<Child> children;
  // Table and field names cannot be bound, so they go in as text: a target must hold fixed names,
  // never text from a request. The sort by code makes i below the child's place in code order.
  auto cur = conn.query(QStringLiteral("select %1, %2, %3 from %4 where %5 order by %6").arg(keyF, numF, parentF, table, where, codeF),
                        params);
  while (cur->next())
    children.push_back({cur->value(0).toInt(), cur->value(1).toVariant(), cur->value(2).toVariant()});
  cur.reset();
  if (children.empty())
    return;
  // First pass: every child on a number no row holds, in one bulk write.
  const int lowest = std::min(0, conn.scalar(QStringLiteral("select min(%1) from %2 where %3").arg(numF, table, where), params).toInt());
  auto renumber = [&](auto numberOf) {
    DbBulkRows rows({keyF, numF});
    rows.reserve(int(children.size()));
    for (size_t i = 0; i < children.size(); ++i)
      rows.append({DbValue(children[i].Key), DbValue(numberOf(i))});
    conn.bulkUpdate(table, {keyF}, rows);
  };
  renumber([&](size_t i) { return lowest - 1 - int(i); });
  // Second pass: the final numbers. A table without rules takes them in
  // bulk too; otherwise each row goes through the rules as one change from
  // its former number.
  if (rules.For(table).empty()) {
    renumber([&](size_t i) { return start + int(i); });
    return;
  }
  const QString setNum = QStringLiteral("update %1 set %2 = ? where %3 = ?").arg(table, numF, keyF);
  for (size_t i = 0; i < children.size(); ++i) {
    const int num = start + int(i);
    // The old number is the one read at the start, not the temporary one now in the table: in the
    // example above, the rules see the second child go from 4 to 2, not from -2 to 2.
    TRowRuleValues row(TUpdateKind::ukModify,
                       {{keyF, children[i].Key}, {numF, children[i].Num}, {parentF, children[i].Parent}}, {{numF, num}});
    bool applied = false;
    rules.Before(table, conn, row, applied);
    // A rule that sets applied takes over the write, so the update is skipped; After runs in both
    // cases.
    if (!applied)
      conn.execute(setNum, {DbValue(num), DbValue(children[i].Key)});
    rules.After(table, conn, row);
  }
}

void RegisterGeoLocRequests(TOrvaVQSrvDM& dm) {
  TOrvaSrvWorker::RegisterGeoLocProcedures();
  dm.RowRules.Add(kGeoLocs, TOrvaSrvWorker::GeoLocRule());
  // The handlers are stored in the module, so they can hold its address. They ask for the
  // connection in each call, since the database is chosen per call.
  TOrvaVQSrvDM* m = &dm;
  auto need = [m](int facility) {
    if (!m->RequestEval().HasFacility(facility))
      oswRefuse();
  };
  dm.RegisterXMLRequest(33, [m, need](int, TDOMDocument& req, TDOMDocument&, int&, QString&, bool&) {
    need(22);
    DbProcParams p;
    p.add(QStringLiteral("AKey"), DbValue(GetXMLAttrInt(req.documentElement(), l1("GL"))));
    p.add(QStringLiteral("ANewParent"), optionalAttr(req, "Par"));
    m->Connection().callProcedure(QStringLiteral("zsp_ChangeGeoLocParent;1"), p);
  });
  dm.RegisterXMLRequest(34, [m, need](int, TDOMDocument& req, TDOMDocument&, int&, QString&, bool&) {
    need(23);
    DbProcParams p;
    p.add(QStringLiteral("AnSrcKey"), DbValue(GetXMLAttrInt(req.documentElement(), l1("GL"))));
    p.add(QStringLiteral("AParentKey"), optionalAttr(req, "Par"));
    p.add(QStringLiteral("ACopyChildren"), DbValue(GetXMLAttrBool(req.documentElement(), l1("Chl"))));
    m->Connection().callProcedure(QStringLiteral("zsp_CopyGeoLoc;1"), p);
  });
  dm.RegisterXMLRequest(35, [m, need](int, TDOMDocument& req, TDOMDocument&, int&, QString&, bool&) {
    need(24);
    DbProcParams p;
    p.add(QStringLiteral("AKey"), DbValue(GetXMLAttrInt(req.documentElement(), l1("GL"))));
    m->Connection().callProcedure(QStringLiteral("zsp_DeleteGeoLoc;1"), p);
  });
  dm.RegisterXMLRequest(36, [m, need](int, TDOMDocument& req, TDOMDocument&, int&, QString&, bool&) {
    need(27);
    const TDOMNode root = req.documentElement();
    // Reaches the direct children only and runs no rule: gl_StateCat has no part in a location's
    // code or level.
    m->Connection().execute(QStringLiteral("update _GeoLocs set gl_StateCat = ? where gl_ParentKey = ?"),
                            {DbValue(GetXMLAttrInt(root, l1("Cat"))), DbValue(GetXMLAttrInt(root, l1("GL")))});
  });
  dm.RegisterXMLRequest(37, [m, need](int, TDOMDocument& req, TDOMDocument&, int&, QString&, bool&) {
    need(37);
    // _GeoLocs has a rule in RowRules, so the final numbers go in row by row and the subtree below
    // each child is recoded.
    TOrvaSrvWorker::RenumberChildren(m->Connection(), m->RowRules, req, kGeoLocTree);
  });
}
