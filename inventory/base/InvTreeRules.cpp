#include "inventory/base/InvTreeRules.h"

#include "platform/data/AppServer.h"
#include "platform/data/Resolver.h"
#include "platform/data/RowRules.h"
#include "platform/db/DbConnection.h"
#include "platform/db/DbError.h"
#include "platform/rtl/Variant.h"
#include "server/CodeTree.h"

#include <cstdlib>
#include <memory>

namespace {

const InvTrees::TSpec kMats{"_Mats", "mat", "Mat", "Mat", "orvsys_MatRootDigitCount"};
const InvTrees::TSpec kCenters{"_InvCenters", "ic", "IC", "InvCenter", "orvsys_ICRootDigitCount"};

[[noreturn]] void raise(const QString& name) { throw EDbError(name, DbErrorKind::Raised); }

DbValue ref(const QVariant& v) { return VarIsNull(v) || v.toInt() <= 0 ? DbValue() : DbValue(v.toInt()); }

// The names of the tree's table, columns and errors.
TCodeTreeNames namesOf(const InvTrees::TSpec& spec) {
  auto col = [&](const char* stem) {
    return QString::fromLatin1(spec.Prefix) + QLatin1Char('_') + QString::fromLatin1(stem);
  };
  const QString table = QString::fromLatin1(spec.Table), noun = QString::fromLatin1(spec.DigitsNoun);
  return {table,
          col("Key"),
          col("ParentKey"),
          col("Num"),
          col("Code"),
          col("Level"),
          col("CDC"),
          col("DCC"),
          QString::fromLatin1(spec.RootDigitsColumn),
          QStringLiteral("_TooMany%1NumDigits [%d] under {%s}").arg(noun),
          QStringLiteral("_TooMany%1Levels [%d] under {%s}").arg(noun),
          QStringLiteral("_RecursiveParent%1").arg(QString::fromLatin1(spec.ParentNoun)),
          QStringLiteral("IX_%1_ParentKeyNum").arg(table),
          QStringLiteral("FK_%1_%1").arg(table)};
}

class TCodeTreeRule : public TRowRule {
 public:
  explicit TCodeTreeRule(const InvTrees::TSpec& spec) : n_(namesOf(spec)) {}

  void BeforeRow(DbConnection& conn, TRowRuleRow& row, bool&) override {
    const TUpdateKind kind = row.Kind();
    if (kind == TUpdateKind::ukDelete)
      return;
    const QVariant key = row.Old(n_.Key);
    const DbValue parent = ref(row.New(n_.Parent));
    if (kind == TUpdateKind::ukModify && row.Changed(n_.Parent))
      CodeTree::CheckNotBelowItself(conn, n_, key.toInt(), parent);
    if (kind == TUpdateKind::ukInsert || row.Changed(n_.Parent) || row.Changed(n_.Num)) {
      const int num = row.New(n_.Num).toInt();
      CodeTree::CheckFirstLevelNumber(conn, n_, parent, num, key);
      // Refused before the write: a number too long, a tree too deep.
      CodeTree::Form(conn, n_, parent, num);
    }
  }

  void AfterRow(DbConnection& conn, TRowRuleRow& row) override {
    const TUpdateKind kind = row.Kind();
    if (kind == TUpdateKind::ukDelete)
      return;
    QVariant key = kind == TUpdateKind::ukInsert ? row.New(n_.Key) : row.Old(n_.Key);
    if (VarIsNull(key)) {
      // An insert whose key the client does not hold: found by its place.
      const DbValue parent = ref(row.New(n_.Parent));
      const DbValue num(row.New(n_.Num).toInt());
      key = parent.isNull() ? conn.scalar(QStringLiteral("select %1 from %2 where %3 is null and %4 = ?")
                                              .arg(n_.Key, n_.Table, n_.Parent, n_.Num),
                                          {num})
                                  .toVariant()
                            : conn.scalar(QStringLiteral("select %1 from %2 where %3 = ? and %4 = ?")
                                              .arg(n_.Key, n_.Table, n_.Parent, n_.Num),
                                          {parent, num})
                                  .toVariant();
    }
    const bool moved = kind == TUpdateKind::ukInsert || row.Changed(n_.Parent) || row.Changed(n_.Num);
    // A code or level written by the client is never kept.
    const bool shaped = row.Changed(n_.Digits) || row.Changed(n_.Dash) || row.Changed(n_.Code) || row.Changed(n_.Level);
    if (!moved && !shaped)
      return;
    const CodeTree::TCodeLevel cl = CodeTree::Recode(conn, n_, key.toInt());
    row.SetNew(n_.Code, cl.Code);
    row.SetNew(n_.Level, cl.Level);
    if (kind == TUpdateKind::ukModify)
      CodeTree::RecodeChildren(conn, n_, key.toInt());
  }

 private:
  TCodeTreeNames n_;
};

QString col(const char* name) { return QString::fromLatin1(name); }

class TMatReplRule : public TRowRule {
 public:
  bool WritesInstead() const override { return true; }

  void BeforeRow(DbConnection& conn, TRowRuleRow& row, bool& Applied) override {
    Applied = true;
    const int stored = std::abs(row.Old(col("nmtrp_Key")).toInt());
    if (row.Kind() == TUpdateKind::ukDelete) {
      if (conn.execute(QStringLiteral("delete from _MatRepl where mtrp_Key = ?"), {DbValue(stored)}) < 1)
        throw EAppServerError(QString::fromLatin1(SRecordChanged));
      return;
    }
    QVariant first = row.New(col("nmtrp_MatKey1")), second = row.New(col("nmtrp_MatKey2"));
    const bool mirrored = row.New(col("nmtrp_IsRev")).toInt() != 0;
    if (mirrored)
      std::swap(first, second);
    const DbValue a = DbValue::fromVariant(first), b = DbValue::fromVariant(second);
    // The pair read from the other side is the same pair.
    if (!a.isNull() && !b.isNull() &&
        conn.scalar(QStringLiteral("select count(*) from _MatRepl where mtrp_MatKey1 = ? and mtrp_MatKey2 = ? and "
                                   "mtrp_Key <> ?"),
                    {b, a, DbValue(stored)})
                .toInt() > 0)
      raise(QString::fromLatin1(InvTrees::SMatReplRevDuplicated));
    int key;
    if (row.Kind() == TUpdateKind::ukInsert) {
      DbCommand cmd(
          conn, QStringLiteral("insert into _MatRepl (mtrp_MatKey1, mtrp_MatKey2) values (?, ?) returning mtrp_Key"));
      cmd.bindAll({a, b});
      key = int(cmd.executeReturningKey());
    } else {
      if (conn.execute(QStringLiteral("update _MatRepl set mtrp_MatKey1 = ?, mtrp_MatKey2 = ? where mtrp_Key = ?"),
                       {a, b, DbValue(stored)}) < 1)
        throw EAppServerError(QString::fromLatin1(SRecordChanged));
      key = stored;
    }
    const int shown = mirrored ? -key : key;
    if (row.Kind() == TUpdateKind::ukInsert || row.Old(col("nmtrp_Key")).toInt() != shown)
      row.SetNew(col("nmtrp_Key"), shown);
  }
};

}  // namespace

namespace InvTrees {

const TSpec& Mats() { return kMats; }
const TSpec& Centers() { return kCenters; }

void AddRules(TRowRules& rules) {
  rules.Add(QString::fromLatin1(kMats.Table), std::make_shared<TCodeTreeRule>(kMats));
  rules.Add(QString::fromLatin1(kCenters.Table), std::make_shared<TCodeTreeRule>(kCenters));
  rules.Add(QStringLiteral("nv_MatRepl"), std::make_shared<TMatReplRule>());
}

}  // namespace InvTrees
