/*
 * Keeps a project's two halves, a detail in _Dets and a row in _Projects, in step when they are
 * written as one row of a view. Inserts create the detail through the function handed to AddRules,
 * while updates and deletes write _Dets directly and run that table's rules around the statement.
 * Values the server decides, such as the key, code and level, are put back into the view row for
 * the client. A second, smaller rule checks rows that are written to _Projects themselves.
 */
#include "accounting/accounts/DetsProjectsRule.h"

#include "platform/data/AppServer.h"
#include "platform/data/Resolver.h"
#include "platform/data/RowRules.h"
#include "platform/db/DbConnection.h"
#include "platform/db/DbError.h"
#include "platform/rtl/Variant.h"

#include <memory>

namespace {

QString col(const char* name) { return QString::fromLatin1(name); }

// The detail part of a view row, and the project part.
const char* const kDetColumns[] = {"det_ParentKey", "det_Num", "det_Name"};
// insertProject binds these by position, so their order must stay that of the column list in its
// insert statement.
const char* const kPrjColumns[] = {"prj_Num", "prj_Subject", "prj_Desc", "prj_StDate", "prj_EndDate"};

const char kSNoProjectAtRoot[] = "تعريف پروژه جديد در سطح اول ميسر نيست.";

[[noreturn]] void recordChanged() { throw EAppServerError(QString::fromLatin1(SRecordChanged)); }

// Null, 0 and negative keys all count as the first level, where no project may stand.
bool isGroupKey(const QVariant& v) { return !VarIsNull(v) && v.toInt() > 0; }

void checkProjectDetail(DbConnection& conn, const QVariant& detKey) {
  const DbValue kind =
      conn.scalar(QStringLiteral("select det_Kind from _Dets where det_Key = ?"), {DbValue::fromVariant(detKey)});
  // A null class is refused in the same way as any class other than 4.
  if (kind.isNull() || kind.toInt() != ProjectDetKind)
    throw EDbError(QString::fromLatin1(SProjectsDetKindNot4), DbErrorKind::Raised);
}

// Rows of _Projects written through their own definition.
class TProjectsRule : public TRowRule {
 public:
  void BeforeRow(DbConnection& conn, TRowRuleRow& row, bool&) override {
    // An update that leaves prj_DetKey alone skips the query, since the link was checked when it
    // was written; a delete has nothing to check.
    if (row.Kind() != TUpdateKind::ukDelete && (row.Kind() == TUpdateKind::ukInsert || row.Changed(col("prj_DetKey"))))
      checkProjectDetail(conn, row.New(col("prj_DetKey")));
  }
};

class TDetsProjectsRule : public TInsteadRowRule {
 public:
  TDetsProjectsRule(const TRowRules& rules, DetsProjects::TDetInserter insertDet)
      : rules_(rules), insertDet_(std::move(insertDet)) {}

 private:
  void insert(DbConnection& conn, TRowRuleRow& row) override {
    const QVariant parent = row.New(col("det_ParentKey"));
    if (!isGroupKey(parent))
      throw EAppServerError(QString::fromUtf8(kSNoProjectAtRoot));
    // The group's department and class; a group of another class is
    // refused by the tree's rule.
    auto cur = conn.query(QStringLiteral("select det_DeptFree, det_Dept, det_Kind from _Dets where det_Key = ?"),
                          {DbValue(parent.toInt())});
    // The group was deleted after the client chose it.
    if (!cur->next())
      recordChanged();
    // The values are copied out before the cursor is closed, so that this query is not left open
    // on the connection while the inserts run.
    const bool free = cur->value(0).toBool();
    const DbValue dept = cur->value(1);
    cur.reset();
    std::map<QString, QVariant> det{{col("det_ParentKey"), parent.toInt()},
                                    {col("det_Num"), row.New(col("det_Num"))},
                                    {col("det_Name"), row.New(col("det_Name"))},
                                    {col("det_Kind"), ProjectDetKind},
                                    {col("det_DeptFree"), free ? 1 : 0}};
    // A detail free of departments is inserted without det_Dept; otherwise it takes the group's
    // department.
    if (!free)
      det[col("det_Dept")] = dept.toVariant();
    // The detail has to come first, because its new key becomes prj_DetKey of the project row.
    const int key = insertDet_(conn, det);
    const int prjKey = insertProject(conn, row, key);
    returnDetail(conn, row, key);
    row.SetNew(col("prj_Key"), prjKey);
  }

  void modify(DbConnection& conn, TRowRuleRow& row) override {
    const int key = storedProject(conn, row);
    std::map<QString, QVariant> changes;
    // Only assigned columns are collected, so an edit of the project part alone neither updates
    // _Dets nor runs its rules. The names are lowercased to match the keys storedDetail builds,
    // and the lookups of "det_parentkey" below depend on it.
    for (const char* c : kDetColumns)
      if (row.Assigned(col(c)))
        changes[col(c).toLower()] = row.New(col(c));
    if (changes.count(QStringLiteral("det_parentkey")) && !isGroupKey(changes[QStringLiteral("det_parentkey")]))
      throw EAppServerError(QString::fromUtf8(kSNoProjectAtRoot));
    if (!changes.empty()) {
      // The rules get the stored row as the old values and the changes as the new ones, so they
      // can compare the two.
      TRowRuleValues det(TUpdateKind::ukModify, storedDetail(conn, key), changes);
      bool applied = false;
      rules_.Before(col("_Dets"), conn, det, applied);
      QStringList sets;
      QVector<DbValue> params;
      for (const auto& [name, value] : changes) {
        sets << name + QStringLiteral(" = ?");
        params << DbValue::fromVariant(value);
      }
      // The key goes last, after the values of the set list, because the parameters are bound by
      // position.
      params << DbValue(key);
      // No row updated means the detail has gone since storedProject read it.
      if (conn.execute(QStringLiteral("update _Dets set %1 where det_Key = ?").arg(sets.join(QStringLiteral(", "))),
                       params) < 1)
        recordChanged();
      rules_.After(col("_Dets"), conn, det);
    }
    const DbValue prjKey =
        conn.scalar(QStringLiteral("select prj_Key from _Projects where prj_DetKey = ?"), {DbValue(key)});
    // A class-4 detail may have no project row yet; the first edit through the view then makes
    // one.
    if (prjKey.isNull()) {
      row.SetNew(col("prj_Key"), insertProject(conn, row, key));
    } else {
      QStringList sets;
      QVector<DbValue> params;
      for (const char* c : kPrjColumns)
        if (row.Assigned(col(c))) {
          sets << col(c) + QStringLiteral(" = ?");
          params << DbValue::fromVariant(row.New(col(c)));
        }
      // Without an assigned project column the set list would be empty and the statement invalid.
      if (!sets.isEmpty()) {
        params << prjKey;
        conn.execute(QStringLiteral("update _Projects set %1 where prj_Key = ?").arg(sets.join(QStringLiteral(", "))),
                     params);
      }
    }
    returnDetail(conn, row, key);
  }

  void remove(DbConnection& conn, TRowRuleRow& row) override {
    const int key = storedProject(conn, row);
    // The project row goes first, so that at no moment does one refer to a detail that is already
    // deleted.
    conn.execute(QStringLiteral("delete from _Projects where prj_DetKey = ?"), {DbValue(key)});
    // The stored values are read before the delete, as the rules that run after it can no longer
    // find the row.
    TRowRuleValues det(TUpdateKind::ukDelete, storedDetail(conn, key), {});
    bool applied = false;
    rules_.Before(col("_Dets"), conn, det, applied);
    if (conn.execute(QStringLiteral("delete from _Dets where det_Key = ?"), {DbValue(key)}) < 1)
      recordChanged();
    rules_.After(col("_Dets"), conn, det);
  }

  // The stored detail of a changed row: only a project (a leaf of class 4)
  // is written through the view.
  static int storedProject(DbConnection& conn, const TRowRuleRow& row) {
    // The old key is the one that identifies the stored row, whatever the client put into the new
    // values.
    const QVariant key = row.Old(col("det_Key"));
    if (VarIsNull(key))
      recordChanged();
    auto cur = conn.query(QStringLiteral("select det_Kind, det_ChildrenDigitCount from _Dets where det_Key = ?"),
                          {DbValue(key.toInt())});
    // A missing row, another class and a detail with children are all reported as a changed
    // record: what the client saw as a project is not one now.
    if (!cur->next() || cur->value(0).toInt() != ProjectDetKind || cur->value(1).toInt() != 0)
      recordChanged();
    return key.toInt();
  }

  static TRowRuleValues::Values storedDetail(DbConnection& conn, int key) {
    auto cur = conn.query(QStringLiteral("select * from _Dets where det_Key = ?"), {DbValue(key)});
    TRowRuleValues::Values v;
    if (cur->next())
      for (int i = 0; i < cur->fieldCount(); ++i)
        v[cur->fieldName(i).toLower()] = cur->value(i).toVariant();
    return v;
  }

  static int insertProject(DbConnection& conn, const TRowRuleRow& row, int detKey) {
    QVector<DbValue> params{DbValue(detKey)};
    for (const char* c : kPrjColumns)
      params << DbValue::fromVariant(row.New(col(c)));
    DbCommand cmd(
        conn,
        QStringLiteral("insert into _Projects (prj_DetKey, prj_Num, prj_Subject, prj_Desc, prj_StDate, prj_EndDate) "
                       "values (?, ?, ?, ?, ?, ?) returning prj_Key"));
    cmd.bindAll(params);
    return int(cmd.executeReturningKey());
  }

  // The key, code and level the detail has now go back to the client.
  static void returnDetail(DbConnection& conn, TRowRuleRow& row, int key) {
    // Code and level are not among the columns written here, so they are read back from the table
    // after the write.
    auto cur = conn.query(QStringLiteral("select det_Code, det_Level from _Dets where det_Key = ?"), {DbValue(key)});
    if (!cur->next())
      recordChanged();
    // In an update the key is the old det_Key itself, so in practice only an insert sends it back.
    if (row.Kind() == TUpdateKind::ukInsert || row.Old(col("det_Key")).toInt() != key)
      row.SetNew(col("det_Key"), key);
    if (row.Old(col("det_Code")).toString() != cur->value(0).toString())
      row.SetNew(col("det_Code"), cur->value(0).toVariant());
    if (row.Old(col("det_Level")).toInt() != cur->value(1).toInt())
      row.SetNew(col("det_Level"), cur->value(1).toVariant());
  }

  // This is the same object the rule is added to, held by reference, so rules for _Dets that are
  // added later take part too.
  const TRowRules& rules_;
  DetsProjects::TDetInserter insertDet_;
};

}  // namespace

namespace DetsProjects {

void AddRules(TRowRules& rules, TDetInserter insertDet) {
  rules.Add(QString::fromLatin1(ProjectsTable), std::make_shared<TProjectsRule>());
  rules.Add(QString::fromLatin1(DetsProjectsView), std::make_shared<TDetsProjectsRule>(rules, std::move(insertDet)));
}

}  // namespace DetsProjects
