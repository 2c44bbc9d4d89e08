/*
 * Checks receipt categories and numbers receipts as their rows are written. A category must agree
 * in kind with the metadata it points to; a new receipt takes its category's series when it brings
 * none, and its number is either tested for repetition or drawn. A refusal is raised as an
 * EDbError carrying a message name, which stops the row. The rules keep no state between rows, so
 * one instance of each can be shared.
 */
#include "treasury/receipts/RctRules.h"

#include "platform/data/RowRules.h"
#include "platform/db/DbConnection.h"
#include "platform/db/DbError.h"

#include <memory>

namespace {

[[noreturn]] void rctRaise(const char* name) { throw EDbError(QString::fromLatin1(name), DbErrorKind::Raised); }

bool rctEmpty(const QVariant& v) { return !v.isValid() || v.isNull(); }

class TRctCatRule : public TRowRule {
 public:
  // Runs when either column of the pair changes, since changing just one can break the match;
  // edits to other columns skip the lookup.
  void BeforeRow(DbConnection& conn, TRowRuleRow& row, bool&) override {
    if (row.Kind() == TUpdateKind::ukDelete ||
        !(row.Changed(QStringLiteral("rcc_MDNum")) || row.Changed(QStringLiteral("rcc_DDKind"))))
      return;
    const QVariant set = row.New(QStringLiteral("rcc_MDNum"));
    if (rctEmpty(set))
      return;  // the column's own constraint refuses it
    const DbValue kind =
        conn.scalar(QStringLiteral("select pmd_Kind from _PrnMetaData where pmd_Num = ?"), {DbValue(set.toInt())});
    // A null kind from the lookup passes here; only a known kind that differs is refused.
    if (!kind.isNull() && kind.toInt() != row.New(QStringLiteral("rcc_DDKind")).toInt())
      rctRaise("_RctCatMDKindMismatch");
  }
};

class TRctRule : public TRowRule {
 public:
  void BeforeRow(DbConnection& conn, TRowRuleRow& row, bool&) override {
    if (row.Kind() == TUpdateKind::ukDelete)
      return;
    // Category, series and number are fixed once inserted, so other edits pass without
    // renumbering.
    if (row.Kind() == TUpdateKind::ukModify) {
      for (const char* c : {"rc_CatKey", "rc_Series", "rc_Num"})
        if (row.Changed(QString::fromLatin1(c)))
          rctRaise("_RctParamsAreReadOnly");
      return;
    }
    const QVariant cat = row.New(QStringLiteral("rc_CatKey"));
    if (rctEmpty(cat))
      return;  // refused by the column's constraint
    const DbValue catKey(cat.toInt());
    // One numbering of a category at a time: its row stays locked until the
    // insert's transaction ends (SQLite writes one transaction at a time).
    if (conn.backend() == DbBackend::PostgreSQL)
      conn.query(QStringLiteral("select rcc_Key from _RctCats where rcc_Key = ? for update"), {catKey})->next();
    QVariant series = row.New(QStringLiteral("rc_Series"));
    if (rctEmpty(series)) {
      series = conn.scalar(QStringLiteral("select rcc_Series from _RctCats where rcc_Key = ?"), {catKey}).toVariant();
      row.SetNew(QStringLiteral("rc_Series"), series);
    }
    const DbValue seriesValue(series.toInt());
    const QVariant typed = row.New(QStringLiteral("rc_Num"));
    // Empty, zero or negative means no number was typed, and one is drawn below.
    if (!rctEmpty(typed) && typed.toInt() > 0) {
      if (conn.scalar(QStringLiteral("select count(*) from _Rcts where rc_CatKey = ? and rc_Series = ? and rc_Num = ?"),
                      {catKey, seriesValue, DbValue(typed.toInt())})
              .toInt() > 0)
        rctRaise("_RctNumRepeated");
      return;
    }
    // Numbers run per category and series: with 3 and 7 stored the next is 8, leaving the gap, and
    // with no rows coalesce makes it 1. This must follow the lock, or two inserts could read the
    // same maximum.
    const int next =
        conn.scalar(
                QStringLiteral("select coalesce(max(rc_Num), 0) + 1 from _Rcts where rc_CatKey = ? and rc_Series = ?"),
                {catKey, seriesValue})
            .toInt();
    row.SetNew(QStringLiteral("rc_Num"), next);
  }
  void AfterRow(DbConnection&, TRowRuleRow& row) override {
    // The drawn number and series go back to the client's row.
    if (row.Kind() != TUpdateKind::ukInsert)
      return;
    row.SetNew(QStringLiteral("rc_Num"), row.New(QStringLiteral("rc_Num")));
    row.SetNew(QStringLiteral("rc_Series"), row.New(QStringLiteral("rc_Series")));
  }
};

}  // namespace

namespace RctRules {

void AddRules(TRowRules& rules) {
  static const std::shared_ptr<TRowRule> cats = std::make_shared<TRctCatRule>();
  static const std::shared_ptr<TRowRule> rcts = std::make_shared<TRctRule>();
  rules.Add(QStringLiteral("_RctCats"), cats);
  rules.Add(QStringLiteral("_Rcts"), rcts);
}

}  // namespace RctRules
