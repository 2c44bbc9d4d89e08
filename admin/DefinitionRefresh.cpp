// The refresh of a database's shipped definitions from a base database
// (DbAdmin::refreshDefinitions): the source is read on a connection of its
// own, the target written with parameters in one transaction. Rows are
// matched by maker id; a template's parent, a column set's template and an
// instance's parent are found through the maker id of the source's row,
// an instance's class by its name.
#include "admin/DbAdmin.h"

#include "platform/db/DbConnection.h"
#include "platform/db/DbServer.h"

#include <QHash>
#include <QVector>

namespace {

struct TFormRow {
  qint64 Id = 0;
  DbValue Name, Kind, Order;
  DbValue Dfm[6];
};

struct TTemplateRow {
  qint64 Num = 0, Id = 0;
  DbValue Desc, Kind, Order, Dfm;
  // A pt_Num of the source, which means nothing in the target; templates translates it by way of
  // the maker id.
  DbValue ParentNum;
};

struct TColumnSetRow {
  qint64 Id = 0, TemplateNum = 0;
  DbValue Desc, Kind, Order, Dfm;
};

struct TInstanceRow {
  qint64 Key = 0;
  DbValue Id, ParentKey, Name, OName, Dfm, Order;
  QString ClassName;
};

// Shared by the select and the insert, while the update in forms spells the six names out. The
// order has to be the same in all three, as TFormRow::Dfm is filled and bound by position.
const char* const kFormDfms = "fd_FormDfm, fd_MstHdrDfm, fd_DetHdrDfm, fd_DetDfm, fd_DetFtrDfm, fd_MstFtrDfm";

// Maker id to key of the rows of a table that have one.
QHash<qint64, qint64> byMakerId(DbConnection& c, const QString& sql) {
  // The query has to give the maker id first and the key second. If a maker id occurs twice,
  // insert replaces the earlier entry and the last row read counts.
  QHash<qint64, qint64> out;
  auto cur = c.query(sql);
  while (cur->next())
    out.insert(cur->value(0).toInt64(), cur->value(1).toInt64());
  return out;
}

class TRefresh {
 public:
  TRefresh(DbConnection& source, DbConnection& target, int options, bool instances)
      : s_(source), t_(target), options_(options), instances_(instances) {}

  void run() {
    RefreshDefinitions();
    if (instances_)
      RefreshInstances();
  }

 private:
  // The shipped forms, print templates and column sets.
  void RefreshDefinitions() {
    forms();
    // Has to come before columnSets, which looks its templates up in sourceTemplateIds_ and
    // targetTemplates_, both filled here.
    templates();
    columnSets();
  }

  void forms() {
    QVector<TFormRow> rows;
    auto cur = s_.query(QStringLiteral("select fd_OrvaId, fd_Name, fd_Kind, fd_Order, %1 from _FormDef "
                                       "where fd_OrvaId is not null order by fd_Num")
                            .arg(QLatin1String(kFormDfms)));
    while (cur->next()) {
      TFormRow r;
      r.Id = cur->value(0).toInt64();
      r.Name = cur->value(1);
      r.Kind = cur->value(2);
      r.Order = cur->value(3);
      for (int i = 0; i < 6; ++i)
        r.Dfm[i] = cur->value(4 + i);
      rows.push_back(r);
    }
    const QHash<qint64, qint64> there =
        byMakerId(t_, QStringLiteral("select fd_OrvaId, fd_Num from _FormDef where fd_OrvaId is not null"));
    for (const TFormRow& r : rows) {
      // Name, kind and the six Dfm values serve both statements. The update appends the maker id
      // for its condition and leaves fd_Order alone; the insert appends the order and the maker
      // id, ten parameters in all.
      QVector<DbValue> p{r.Name, r.Kind};
      for (const DbValue& d : r.Dfm)
        p << d;
      if (there.contains(r.Id)) {
        // Without bit 2 a form the target already has stays as it is; missing forms are inserted
        // whatever the options.
        if (options_ & 2)
          t_.execute(QStringLiteral("update _FormDef set fd_Name = ?, fd_Kind = ?, fd_FormDfm = ?, fd_MstHdrDfm = ?, "
                                    "fd_DetHdrDfm = ?, fd_DetDfm = ?, fd_DetFtrDfm = ?, fd_MstFtrDfm = ? "
                                    "where fd_OrvaId = ?"),
                     p << DbValue(r.Id));
        continue;
      }
      t_.execute(QStringLiteral("insert into _FormDef (fd_Name, fd_Kind, %1, fd_Order, fd_OrvaId) "
                                "values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                     .arg(QLatin1String(kFormDfms)),
                 p << r.Order << DbValue(r.Id));
    }
  }

  void templates() {
    QVector<TTemplateRow> rows;
    auto cur = s_.query(QStringLiteral(
        "select pt_Num, pt_OrvaId, pt_Desc, pt_Kind, pt_Order, pt_Dfm, pt_ParentNum from _PrnTemplate order by pt_Num"));
    while (cur->next()) {
      TTemplateRow r;
      r.Num = cur->value(0).toInt64();
      r.Id = cur->isNull(1) ? 0 : cur->value(1).toInt64();
      r.Desc = cur->value(2);
      r.Kind = cur->value(3);
      r.Order = cur->value(4);
      r.Dfm = cur->value(5);
      r.ParentNum = cur->value(6);
      // Entered for every source template, with 0 for one without a maker id, since a shipped
      // template may name such a row as its parent.
      sourceTemplateIds_.insert(r.Num, r.Id);
      if (!cur->isNull(1))
        rows.push_back(r);
    }
    targetTemplates_ =
        byMakerId(t_, QStringLiteral("select pt_OrvaId, pt_Num from _PrnTemplate where pt_OrvaId is not null"));
    // Overwrites decide by the target row's parent: general templates
    // (bit 8) and the others (bit 16).
    for (const TTemplateRow& r : rows) {
      // Runs ahead of the inserts, while the map holds only rows the target already had, so new
      // rows are not written twice.
      if (!targetTemplates_.contains(r.Id))
        continue;
      // A row meets one of the two conditions and not both: 8 and 16 together overwrite it once,
      // and 8 alone leaves templates with a parent untouched. Kind, order and parent are not
      // overwritten.
      for (const auto& [bit, parent] : {std::pair{8, QStringLiteral("is null")}, std::pair{16, QStringLiteral("is not null")}})
        if (options_ & bit)
          t_.execute(QStringLiteral("update _PrnTemplate set pt_Desc = ?, pt_Dfm = ? where pt_OrvaId = ? and pt_ParentNum %1")
                         .arg(parent),
                     {r.Desc, r.Dfm, DbValue(r.Id)});
    }
    // The new ones without a parent first, then the others in the
    // source's order, so that a parent is there before its children.
    for (const bool withParent : {false, true})
      for (const TTemplateRow& r : rows) {
        if (r.ParentNum.isNull() == withParent || targetTemplates_.contains(r.Id))
          continue;
        DbValue parent = DbValue::null();
        if (withParent) {
          // A source row with parent 5, whose maker id is 40, gets the target's pt_Num for 40, say
          // 9. If the parent has no maker id or the target lacks it, the template is inserted with
          // a null parent.
          const qint64 parentId = sourceTemplateIds_.value(r.ParentNum.toInt64());
          if (parentId != 0 && targetTemplates_.contains(parentId))
            parent = DbValue(targetTemplates_.value(parentId));
        }
        DbCommand insert(t_, QStringLiteral("insert into _PrnTemplate (pt_OrvaId, pt_Desc, pt_Kind, pt_Order, pt_Dfm, "
                                            "pt_ParentNum) values (?, ?, ?, ?, ?, ?) returning pt_Num"));
        const QVector<DbValue> p{DbValue(r.Id), r.Desc, r.Kind, r.Order, r.Dfm, parent};
        for (int i = 0; i < p.size(); ++i)
          insert.bind(i, p[i]);
        // The new number goes into the map at once, as children later in this loop and columnSets
        // look their template up there.
        targetTemplates_.insert(r.Id, insert.executeReturningKey());
      }
  }

  void columnSets() {
    QVector<TColumnSetRow> rows;
    auto cur = s_.query(QStringLiteral("select pmd_OrvaId, pmd_TemplateNum, pmd_Desc, pmd_Kind, pmd_Order, pmd_Dfm "
                                       "from _PrnMetaData where pmd_OrvaId is not null order by pmd_Num"));
    while (cur->next()) {
      TColumnSetRow r;
      r.Id = cur->value(0).toInt64();
      r.TemplateNum = cur->value(1).toInt64();
      r.Desc = cur->value(2);
      r.Kind = cur->value(3);
      r.Order = cur->value(4);
      r.Dfm = cur->value(5);
      rows.push_back(r);
    }
    const QHash<qint64, qint64> there =
        byMakerId(t_, QStringLiteral("select pmd_OrvaId, pmd_Num from _PrnMetaData where pmd_OrvaId is not null"));
    for (const TColumnSetRow& r : rows) {
      if (there.contains(r.Id)) {
        // Bit 4 overwrites the description and Dfm only; the template, kind and order of the
        // target's column set stay.
        if (options_ & 4)
          t_.execute(QStringLiteral("update _PrnMetaData set pmd_Desc = ?, pmd_Dfm = ? where pmd_OrvaId = ?"),
                     {r.Desc, r.Dfm, DbValue(r.Id)});
        continue;
      }
      // Its template, by the maker id of the source's template; a column
      // set whose template the target lacks is left out.
      const qint64 templateId = sourceTemplateIds_.value(r.TemplateNum);
      // A 0 covers both a template without a maker id and a number the source does not have, since
      // value gives 0 for a missing key.
      if (templateId == 0 || !targetTemplates_.contains(templateId))
        continue;
      t_.execute(QStringLiteral("insert into _PrnMetaData (pmd_OrvaId, pmd_TemplateNum, pmd_Desc, pmd_Kind, pmd_Order, "
                                "pmd_Dfm) values (?, ?, ?, ?, ?, ?)"),
                 {DbValue(r.Id), DbValue(targetTemplates_.value(templateId)), r.Desc, r.Kind, r.Order, r.Dfm});
    }
  }

  // The source's instances walked depth first from the root, each level's
  // missing shipped ones inserted before its children are visited.
  void RefreshInstances() {
    QVector<TInstanceRow> rows;
    // The sorting carries over to the roots and the child lists, so new siblings are inserted in
    // the source's order. The inner join leaves out an instance without a class row.
    auto cur = s_.query(QStringLiteral(
        "select i.ins_Key, i.ins_OrvaId, i.ins_ParentKey, i.ins_Name, i.ins_OName, i.ins_Dfm, i.ins_Order, c.cls_Name "
        "from _orva_Instances i join _orva_Classes c on c.cls_Key = i.ins_ClassKey order by i.ins_Order, i.ins_Key"));
    while (cur->next()) {
      TInstanceRow r;
      r.Key = cur->value(0).toInt64();
      r.Id = cur->value(1);
      r.ParentKey = cur->value(2);
      r.Name = cur->value(3);
      r.OName = cur->value(4);
      r.Dfm = cur->value(5);
      r.Order = cur->value(6);
      r.ClassName = cur->value(7).toString();
      rows.push_back(r);
    }
    QHash<qint64, qint64> sourceIds;  // key -> maker id
    QHash<qint64, QVector<int>> children;
    QVector<int> roots;
    for (int i = 0; i < rows.size(); ++i) {
      if (!rows[i].Id.isNull())
        sourceIds.insert(rows[i].Key, rows[i].Id.toInt64());
      if (rows[i].ParentKey.isNull())
        roots.push_back(i);
      else
        children[rows[i].ParentKey.toInt64()].push_back(i);
    }
    // Shipped instances found here get their name, ins_OName and Dfm overwritten whatever the
    // options, before any new one is inserted; parent, class and order stay.
    QHash<qint64, qint64> there =
        byMakerId(t_, QStringLiteral("select ins_OrvaId, ins_Key from _orva_Instances where ins_OrvaId is not null"));
    for (const TInstanceRow& r : rows)
      if (!r.Id.isNull() && there.contains(r.Id.toInt64()))
        t_.execute(QStringLiteral("update _orva_Instances set ins_Name = ?, ins_OName = ?, ins_Dfm = ? where ins_OrvaId = ?"),
                   {r.Name, r.OName, r.Dfm, r.Id});
    // A std::function, because the lambda calls itself by name. The members are positions in rows,
    // and the recursion ends where a key has no children.
    std::function<void(const QVector<int>&)> level = [&](const QVector<int>& members) {
      for (int i : members) {
        const TInstanceRow& r = rows[i];
        // Only the insert is skipped: the second loop still visits the children of such a row, so
        // a new shipped instance below an existing one is reached.
        if (r.Id.isNull() || there.contains(r.Id.toInt64()))
          continue;
        DbValue parent = DbValue::null();
        if (!r.ParentKey.isNull()) {
          // Source keys are translated: a parent with key 10 and maker id 7 becomes the target's
          // key for 7, say 55. A parent without a maker id leaves ins_ParentKey null.
          const qint64 parentId = sourceIds.value(r.ParentKey.toInt64());
          if (parentId != 0 && there.contains(parentId))
            parent = DbValue(there.value(parentId));
        }
        DbCommand insert(t_, QStringLiteral("insert into _orva_Instances (ins_ClassKey, ins_ParentKey, ins_OrvaId, ins_Name, "
                                            "ins_OName, ins_Dfm, ins_Order) values (?, ?, ?, ?, ?, ?, ?) returning ins_Key"));
        const QVector<DbValue> p{DbValue(classKey(r.ClassName)), parent, r.Id, r.Name, r.OName, r.Dfm, r.Order};
        for (int k = 0; k < p.size(); ++k)
          insert.bind(k, p[k]);
        // Lets the children, visited afterwards, find this row as their parent, and keeps a second
        // source row with the same maker id from being inserted.
        there.insert(r.Id.toInt64(), insert.executeReturningKey());
      }
      for (int i : members)
        level(children.value(rows[i].Key));
    };
    level(roots);
  }

  // The target's class of the name; a class it lacks is added.
  qint64 classKey(const QString& name) {
    // Each name is looked up in the target once per run; later instances of the class take the key
    // from here, also when the class was just added.
    if (classes_.contains(name))
      return classes_.value(name);
    auto cur = t_.query(QStringLiteral("select cls_Key from _orva_Classes where cls_Name = ?"), {DbValue(name)});
    qint64 key = 0;
    if (cur->next()) {
      key = cur->value(0).toInt64();
    } else {
      cur.reset();
      DbCommand insert(t_, QStringLiteral("insert into _orva_Classes (cls_Name) values (?) returning cls_Key"));
      insert.bind(0, DbValue(name));
      key = insert.executeReturningKey();
    }
    classes_.insert(name, key);
    return key;
  }

  DbConnection& s_;
  DbConnection& t_;
  int options_;
  bool instances_;
  QHash<qint64, qint64> sourceTemplateIds_;  // source pt_Num -> maker id (0: none)
  QHash<qint64, qint64> targetTemplates_;    // maker id -> target pt_Num
  QHash<QString, qint64> classes_;
};

}  // namespace

void DbAdmin::refreshDefinitions(const QString& name, const QString& source, int options, bool instancesToo) const {
  auto from = open(source);
  auto to = open(name);
  // Only the target gets a transaction, as the source is just queried. An exception in run skips
  // the commit below, so the refresh is not committed halfway.
  DbTransaction t(*to);
  TRefresh(*from, *to, options | 1, instancesToo).run();
  t.commit();
}
