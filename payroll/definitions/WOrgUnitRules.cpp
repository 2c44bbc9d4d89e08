/*
 * Changes the organisation-unit tree through one shared rule object. The move, copy and delete
 * requests check payroll access, turn their attributes into typed parameters and call a registered
 * procedure by name; renumbering goes to the server worker instead. Moving and copying write their
 * rows with direct SQL, so they call the rule themselves: BeforeRow ahead of the statement,
 * AfterRow behind it. Deleting and recoding are left to the code tree, which learns the table's
 * columns and messages from ouNames.
 */
#include "payroll/definitions/WOrgUnitRules.h"

#include "client/RequestEval.h"
#include "core/XMLUtils.h"
#include "platform/data/RowRules.h"
#include "platform/db/DbConnection.h"
#include "platform/db/DbError.h"
#include "platform/db/DbProcedures.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Variant.h"
#include "platform/xml/DOMDocument.h"
#include "server/CodeTree.h"
#include "server/DefinitionProviders.h"
#include "server/ModuleSeam.h"
#include "server/OrvaSrvWorker.h"
#include "server/OrvaVQSrvDM.h"

#include <mutex>
#include <vector>

namespace {

using namespace WOrgUnitRules;

constexpr int OUPayrollSWKind = 4;

QString ou(const char* column) { return QString::fromLatin1(column); }

// The entries are matched by position, so their order must follow the fields of TCodeTreeNames.
// The object is built at the first call and shared from then on.
const TCodeTreeNames& ouNames() {
  static const TCodeTreeNames n{ou("_WOrgUnits"),
                                ou("ou_Key"),
                                ou("ou_ParentKey"),
                                ou("ou_Num"),
                                ou("ou_Code"),
                                ou("ou_Level"),
                                ou("ou_CDC"),
                                ou("ou_DCC"),
                                ou("orvsys_OrgUnitRootDigitCount"),
                                ou(SWTooManyOrgUnitNumDigits),
                                ou(SWTooManyOrgUnitLevels),
                                ou(SWRecursiveParentOrgUnit),
                                ou("IX__WOrgUnits_ParentKeyNum"),
                                ou("FK__WOrgUnits__WOrgUnits")};
  return n;
}

// A parent as rows and requests give it: none, 0 or less is the first level.
DbValue ouParent(const QVariant& v) { return VarIsNull(v) || v.toInt() <= 0 ? DbValue() : DbValue(v.toInt()); }

// The name is sent as it stands, with no formatting, so this suits only messages without
// placeholders. Those with %d and %s are handed to the code tree through ouNames.
[[noreturn]] void ouRaise(const char* name) { throw EDbError(QString::fromLatin1(name), DbErrorKind::Raised); }

// Table and column are spliced into the statement, so they must be constants of this code; only
// the key is bound.
bool ouUsedIn(DbConnection& conn, const char* table, const char* column, int key) {
  return conn.scalar(QStringLiteral("select count(*) from %1 where %2 = ?").arg(ou(table), ou(column)), {DbValue(key)})
             .toInt() > 0;
}

// A unit that personnel or salary records name keeps being operational.
class TWOrgUnitsRule : public TCodeTreeRule {
 public:
  TWOrgUnitsRule() : TCodeTreeRule(ouNames()) {}

 protected:
  // Returning without an exception allows the change. Personnel is asked first, so a unit named in
  // both tables is reported with the FixInf message.
  void CheckDigitsChange(DbConnection& conn, int key) override {
    if (ouUsedIn(conn, "_WFixInf", "fi_OrgUnitKey", key))
      ouRaise(SWOrgUnitUsedInFixInfCDCReadOnly);
    if (ouUsedIn(conn, "_WMainInf", "mi_OrgUnitKey", key))
      ouRaise(SWOrgUnitUsedInMainInfCDCReadOnly);
  }
};

// One instance serves the seam's row rules as well as the direct writes below, so whatever belongs
// to a single write has to live in the row or the connection passed in.
std::shared_ptr<TRowRule> ouRule() {
  static const std::shared_ptr<TRowRule> rule = std::make_shared<TWOrgUnitsRule>();
  return rule;
}

// The columns a copy takes, after ou_ParentKey.
constexpr const char* kCopied[] = {"ou_Num", "ou_CDC", "ou_DCC", "ou_Name", "ou_OName", "ou_DefDept", "ou_Note"};

// Serves both to read a unit and to prove that it exists, since an empty result raises. The column
// list must contain every name in kCopied, because copyUnit looks each of them up in this result.
TRowRuleValues::Values needUnit(DbConnection& conn, int key) {
  TRowRuleValues::Values v = CodeTree::StoredRow(
      conn, ouNames(),
      QStringLiteral("ou_Key, ou_ParentKey, ou_Num, ou_CDC, ou_DCC, ou_Name, ou_OName, ou_DefDept, ou_Note"), key);
  if (v.empty())
    throw EDbError(QStringLiteral("Sys Error: the organisation unit %1 was not found").arg(key));
  return v;
}

void changeParent(DbConnection& conn, int key, const DbValue& parent) {
  TRowRuleValues row(TUpdateKind::ukModify, needUnit(conn, key), {{ou("ou_ParentKey"), parent.toVariant()}});
  bool applied = false;
  TRowRule& rule = *ouRule();
  // A refusal thrown here leaves the unit where it was. AfterRow has to wait for the update, so
  // that it finds the new parent already stored.
  rule.BeforeRow(conn, row, applied);
  conn.execute(QStringLiteral("update _WOrgUnits set ou_ParentKey = ? where ou_Key = ?"), {parent, DbValue(key)});
  rule.AfterRow(conn, row);
}

// The first number from num up that no unit under the parent holds.
int freeNumber(DbConnection& conn, const DbValue& parent, int num) {
  // First-level units have a null parent, which no equality test matches, so both sides are
  // compared as 0.
  auto cur = conn.query(QStringLiteral("select ou_Num from _WOrgUnits where coalesce(ou_ParentKey, 0) = ? and "
                                       "ou_Num >= ? order by ou_Num"),
                        {DbValue(parent.isNull() ? 0 : parent.toInt()), DbValue(num)});
  // Counts up while the ordered numbers have no gap: starting at 3 with 3, 4 and 6 taken, num goes
  // to 4, then 5, and stops at 6, giving 5. This relies on a number standing only once under a
  // parent.
  while (cur->next() && cur->value(0).toInt() == num)
    ++num;
  return num;
}

// Works from the top down, since a child's copy needs the key of its parent's copy. If unit 5 with
// child 8 is copied and the copy gets key 20, the next call copies 8 under 20.
int copyUnit(DbConnection& conn, int source, const DbValue& parent, bool withChildren) {
  const TRowRuleValues::Values src = needUnit(conn, source);
  TRowRuleValues::Values values;
  // The stored row is read by lower-case names, while the new values keep the spelling of kCopied.
  // ou_Code and ou_Level are not taken over, because they depend on the new place in the tree.
  for (const char* c : kCopied)
    values[ou(c)] = src.at(ou(c).toLower());
  // A subtree's copy lands under a fresh copy: only the top may meet a
  // number already taken.
  values[ou("ou_Num")] = freeNumber(conn, parent, values[ou("ou_Num")].toInt());
  values[ou("ou_ParentKey")] = parent.toVariant();
  TRowRuleValues row(TUpdateKind::ukInsert, {}, values);
  bool applied = false;
  TRowRule& rule = *ouRule();
  rule.BeforeRow(conn, row, applied);
  // The values are bound by position: the parent, then kCopied in its order. A column added there
  // also needs its place in the insert's column list, one more question mark, and an entry in
  // needUnit's select.
  QVector<DbValue> params{parent};
  for (const char* c : kCopied)
    params << DbValue::fromVariant(values[ou(c)]);
  const int copy = conn.scalar(QStringLiteral("insert into _WOrgUnits (ou_ParentKey, ou_Num, ou_CDC, ou_DCC, ou_Name, "
                                              "ou_OName, ou_DefDept, ou_Note) values (?, ?, ?, ?, ?, ?, ?, ?) "
                                              "returning ou_Key"),
                               params)
                       .toInt();
  // The key exists only once the insert has returned it, and the row must carry it before AfterRow
  // runs.
  row.SetNew(ou("ou_Key"), copy);
  rule.AfterRow(conn, row);
  if (withChildren)
    for (int child : CodeTree::Children(conn, ouNames(), source))
      copyUnit(conn, child, DbValue(copy), true);
  return copy;
}

// A missing source is reported before the tree is examined. The check against the unit's own
// subtree also applies when the children are not copied.
void copyTree(DbConnection& conn, int source, const DbValue& parent, bool withChildren) {
  needUnit(conn, source);
  // A copy into its own subtree would copy itself again and again.
  CodeTree::CheckNotBelowItself(conn, ouNames(), source, parent);
  copyUnit(conn, source, parent, withChildren);
}

// A key attribute: a positive decimal integer.
int ouKeyAttr(const TDOMNode& node, const char* name) {
  bool ok = false;
  // Empty text does not convert, so a missing attribute is refused just like "12a" or "0".
  const int v = node.getAttribute(ou(name)).toInt(&ok);
  if (!ok || v < 1)
    throw Exception(QStringLiteral("Sys Error - Invalid %1").arg(ou(name)));
  return v;
}

// A parent attribute: missing, empty or 0 and less for the first level,
// else a decimal integer.
DbValue ouParentAttr(const TDOMNode& node, const char* name) {
  const QString text = node.getAttribute(ou(name));
  if (text.isEmpty())
    return DbValue();
  bool ok = false;
  const int v = text.toInt(&ok);
  // Malformed text must raise: taken as null, it would silently mean the first level.
  if (!ok)
    throw Exception(QStringLiteral("Sys Error - Invalid %1").arg(ou(name)));
  return ouParent(v);
}

const TRenumTarget kOrgUnitTree{"_WOrgUnits", "ou_Key", "ou_ParentKey", "ou_Num", "ou_Code"};

}  // namespace

void WOrgUnitRules::RegisterProcedures() {
  static std::once_flag once;
  // Attach comes through here each time it runs, and only the first pass registers. Should that
  // pass throw, the flag stays unset and the next call tries again.
  std::call_once(once, [] {
    DbProcedures::registerProcedure(QStringLiteral("zsp_ChangeOrgUnitParent"), [](DbConnection& conn, DbProcParams& p) {
      // The parent is normalised here as well as in the request handler, so a direct call of the
      // procedure may also pass 0 for the first level.
      changeParent(conn, p.value(QStringLiteral("AKey")).toInt(),
                   ouParent(p.value(QStringLiteral("ANewParent")).toVariant()));
    });
    DbProcedures::registerProcedure(QStringLiteral("zsp_CopyOrgUnit"), [](DbConnection& conn, DbProcParams& p) {
      copyTree(conn, p.value(QStringLiteral("AnSrcKey")).toInt(),
               ouParent(p.value(QStringLiteral("AParentKey")).toVariant()),
               p.value(QStringLiteral("ACopyChildren")).toBool());
    });
    DbProcedures::registerProcedure(QStringLiteral("zsp_DeleteOrgUnit"), [](DbConnection& conn, DbProcParams& p) {
      const int key = p.value(QStringLiteral("AKey")).toInt();
      // The row itself is not used; the call is there to raise for an unknown key.
      needUnit(conn, key);
      // A unit that personnel or records name keeps the whole subtree by its foreign key.
      CodeTree::DeleteSubtree(conn, ouNames(), key);
    });
    DbProcedures::registerProcedure(QStringLiteral("zsp_SetOrgUnitCodeLevel"), [](DbConnection& conn, DbProcParams& p) {
      CodeTree::Recode(conn, ouNames(), p.value(QStringLiteral("AKey")).toInt());
    });
    DbProcedures::registerProcedure(
        QStringLiteral("zsp_RefreshChildrenOrgUnitCodeLevel"), [](DbConnection& conn, DbProcParams& p) {
          CodeTree::RecodeChildren(conn, ouNames(), p.value(QStringLiteral("AKey")).toInt());
        });
  });
}

void WOrgUnitRules::Attach(TModuleSeam& seam) {
  RegisterProcedures();
  seam.RowRules().Add(ou("_WOrgUnits"), ouRule());
  TOrvaVQSrvDM& module = seam.Module();
  // Each handler calls this before it reads the request, so the right is judged per request and
  // not when attaching. The handlers keep a reference to the module, which therefore has to
  // outlive them.
  auto needPayroll = [&module] {
    if (!module.RequestEval().IsSWFullUse(OUPayrollSWKind))
      throw Exception(QString::fromUtf8(SAccessLevelError));
  };
  seam.Request(MoveOrgUnitReqNo, MoveOrgUnitFacility, [&module, needPayroll](int, TDOMDocument& req, TDOMDocument&) {
    needPayroll();
    const TDOMNode r = req.documentElement();
    DbProcParams p;
    p.add(QStringLiteral("AKey"), DbValue(ouKeyAttr(r, "OU")));
    p.add(QStringLiteral("ANewParent"), ouParentAttr(r, "Par"));
    // Parameter names must match those the registered procedure reads. The copy procedure uses
    // AnSrcKey and AParentKey where this one has AKey and ANewParent.
    module.Connection().callProcedure(QStringLiteral("zsp_ChangeOrgUnitParent;1"), p);
  });
  seam.Request(CopyOrgUnitReqNo, CopyOrgUnitFacility, [&module, needPayroll](int, TDOMDocument& req, TDOMDocument&) {
    needPayroll();
    const TDOMNode r = req.documentElement();
    DbProcParams p;
    p.add(QStringLiteral("AnSrcKey"), DbValue(ouKeyAttr(r, "OU")));
    p.add(QStringLiteral("AParentKey"), ouParentAttr(r, "Par"));
    p.add(QStringLiteral("ACopyChildren"), DbValue(GetXMLAttrBool(r, QStringLiteral("Chl"))));
    module.Connection().callProcedure(QStringLiteral("zsp_CopyOrgUnit;1"), p);
  });
  seam.Request(DeleteOrgUnitReqNo, DeleteOrgUnitFacility,
               [&module, needPayroll](int, TDOMDocument& req, TDOMDocument&) {
                 needPayroll();
                 DbProcParams p;
                 p.add(QStringLiteral("AKey"), DbValue(ouKeyAttr(req.documentElement(), "OU")));
                 module.Connection().callProcedure(QStringLiteral("zsp_DeleteOrgUnit;1"), p);
               });
  seam.Request(RenumOrgUnitsReqNo, RenumOrgUnitsFacility,
               [&module, needPayroll](int, TDOMDocument& req, TDOMDocument&) {
                 needPayroll();
                 // The worker receives the whole request, so no attribute is checked here. It is
                 // also given the module's row rules, and kOrgUnitTree tells it which table and
                 // columns to renumber.
                 TOrvaSrvWorker::RenumberChildren(module.Connection(), module.RowRules, req, kOrgUnitTree);
               });
}
