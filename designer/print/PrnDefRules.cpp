/*
 * Checks and completes rows of the print template and column set tables just before they are
 * written. AddPrnDefRules ties one rule object to each table. Each BeforeRow passes deletes
 * through, compares the row's kind and links with what is stored, then calls checkOrvaId and last
 * giveOrder, so an order is given only to a row that passed the checks. A refusal is an exception:
 * refuse throws a rule's name, checkOrvaId a text to show.
 */
#include "designer/print/PrnDefRules.h"

#include "platform/data/RowRules.h"
#include "platform/db/DbConnection.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Variant.h"

#include <memory>
#include <set>

namespace {

QString col(const char* name) { return QString::fromLatin1(name); }

[[noreturn]] void refuse(const char* rule) { throw Exception(QString::fromLatin1(rule)); }

bool isNull(const QVariant& v) { return VarIsNull(v); }

// A maker identifier given to the row must be no other row's.
void checkOrvaId(DbConnection& conn, TRowRuleRow& row, const char* table, const char* idField, const char* keyField,
                 const char* taken) {
  const QString id = col(idField);
  // Rows without an identifier are not compared with each other, so many can go without one.
  if (!row.Changed(id) || isNull(row.New(id)))
    return;
  QString sql = QStringLiteral("select count(*) from %1 where %2 = ?").arg(col(table), id);
  QVector<DbValue> params{DbValue(row.New(id).toLongLong())};
  // A changed row is left out of the count by its old key, the one it is still stored under.
  if (row.Kind() != TUpdateKind::ukInsert) {
    sql += QStringLiteral(" and %1 <> ?").arg(col(keyField));
    params << DbValue(row.Old(col(keyField)).toLongLong());
  }
  if (conn.scalar(sql, params).toInt64() > 0)
    throw Exception(QString::fromUtf8(taken));
}

// A new row without an order is put after the rows that `where` selects.
void giveOrder(DbConnection& conn, TRowRuleRow& row, const char* table, const char* orderField, const QString& where,
               const QVector<DbValue>& params) {
  const QString order = col(orderField);
  if (row.Kind() != TUpdateKind::ukInsert || !isNull(row.New(order)))
    return;
  const DbValue last =
      conn.scalar(QStringLiteral("select max(%1) from %2 where %3").arg(order, col(table), where), params);
  // The maximum is null when there is no sibling yet, which gives order 1. With siblings at 1 and
  // 4 the new row gets 5.
  row.SetNew(order, QVariant(qlonglong(last.isNull() ? 1 : last.toInt64() + 1)));
}

class TPrnTemplateRule : public TRowRule {
 public:
  void BeforeRow(DbConnection& conn, TRowRuleRow& row, bool&) override {
    if (row.Kind() == TUpdateKind::ukDelete)
      return;
    // A null kind reads as 0, the one kind that needs no parent.
    const qint64 kind = row.New(col("pt_Kind")).toLongLong();
    const QVariant parent = row.New(col("pt_ParentNum"));
    if (kind != 0 && isNull(parent))
      refuse("CheckKindedParents__PrnTemplate");
    if (row.Kind() == TUpdateKind::ukModify) {
      const qint64 self = row.Old(col("pt_Num")).toLongLong();
      // The climb starts at the new parent. With 3 under 2 and 2 under 1, moving 1 under 3 visits
      // 3, 2, 1 and is refused; a template made its own parent is met at the first step.
      if (row.Changed(col("pt_ParentNum")) && !isNull(parent) && isAncestor(conn, self, parent.toLongLong()))
        refuse("_TmplParentCanNotBeEdited");
      // The column sets of the template follow its kind.
      if (row.Changed(col("pt_Kind")) &&
          conn.scalar(QStringLiteral("select count(*) from _PrnMetaData where pmd_TemplateNum = ? and pmd_Kind <> ?"),
                      {DbValue(self), DbValue(kind)})
                  .toInt64() > 0)
        refuse("_MDKindMismatchWithTemplate");
    }
    // The order below counts siblings only. An SQL comparison with null matches nothing, so
    // templates without a parent need a condition of their own.
    checkOrvaId(conn, row, "_PrnTemplate", "pt_OrvaId", "pt_Num", STmplOrvaIdTaken);
    if (isNull(parent))
      giveOrder(conn, row, "_PrnTemplate", "pt_Order", QStringLiteral("pt_Kind = ? and pt_ParentNum is null"),
                {DbValue(kind)});
    else
      giveOrder(conn, row, "_PrnTemplate", "pt_Order", QStringLiteral("pt_Kind = ? and pt_ParentNum = ?"),
                {DbValue(kind), DbValue(parent.toLongLong())});
  }

 private:
  // Whether `self` is `from` or one of its ancestors. The walk stops at a
  // template already seen: a cycle written by another road ends it.
  static bool isAncestor(DbConnection& conn, qint64 self, qint64 from) {
    std::set<qint64> seen;
    for (QVariant at = from; !isNull(at);) {
      const qint64 num = at.toLongLong();
      if (num == self)
        return true;
      if (!seen.insert(num).second)
        return false;
      auto cur = conn.query(QStringLiteral("select pt_ParentNum from _PrnTemplate where pt_Num = ?"), {DbValue(num)});
      // The top of the chain, or a parent number with no stored row, ends the climb without having
      // met self.
      if (!cur->next() || cur->value(0).isNull())
        return false;
      at = QVariant(qlonglong(cur->value(0).toInt64()));
    }
    return false;
  }
};

class TPrnMetaDataRule : public TRowRule {
 public:
  void BeforeRow(DbConnection& conn, TRowRuleRow& row, bool&) override {
    if (row.Kind() == TUpdateKind::ukDelete)
      return;
    const qint64 kind = row.New(col("pmd_Kind")).toLongLong();
    const QVariant tmpl = row.New(col("pmd_TemplateNum"));
    // A change that touches neither the kind nor the template skips the query.
    if ((row.Kind() == TUpdateKind::ukInsert || row.Changed(col("pmd_Kind")) || row.Changed(col("pmd_TemplateNum"))) &&
        !isNull(tmpl)) {
      // A template that does not exist is the foreign key's to refuse.
      auto cur = conn.query(QStringLiteral("select pt_Kind from _PrnTemplate where pt_Num = ?"),
                            {DbValue(tmpl.toLongLong())});
      if (cur->next() && cur->value(0).toInt64() != kind)
        refuse("_MDKindMismatchWithTemplate");
    }
    checkOrvaId(conn, row, "_PrnMetaData", "pmd_OrvaId", "pmd_Num", SMDOrvaIdTaken);
    // Column sets are counted over their whole kind, whatever template they hang on, while
    // templates are counted per parent.
    giveOrder(conn, row, "_PrnMetaData", "pmd_Order", QStringLiteral("pmd_Kind = ?"), {DbValue(kind)});
  }
};

}  // namespace

void AddPrnDefRules(TRowRules& rules) {
  rules.Add(QStringLiteral("_PrnTemplate"), std::make_shared<TPrnTemplateRule>());
  rules.Add(QStringLiteral("_PrnMetaData"), std::make_shared<TPrnMetaDataRule>());
}
