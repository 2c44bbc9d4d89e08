#include "inventory/base/InvTreeRules.h"

#include "platform/data/AppServer.h"
#include "platform/data/Resolver.h"
#include "platform/data/RowRules.h"
#include "platform/db/DbConnection.h"
#include "platform/db/DbError.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Variant.h"

#include <cstdlib>
#include <memory>
#include <set>
#include <vector>

namespace {

const InvTrees::TSpec kMats{"_Mats", "mat", "Mat", "Mat", "orvsys_MatRootDigitCount"};
const InvTrees::TSpec kCenters{"_InvCenters", "ic", "IC", "InvCenter", "orvsys_ICRootDigitCount"};

[[noreturn]] void raise(const QString& name) { throw EDbError(name, DbErrorKind::Raised); }

DbValue ref(const QVariant& v) { return VarIsNull(v) || v.toInt() <= 0 ? DbValue() : DbValue(v.toInt()); }

struct TCodeLevel {
  QString Code;
  int Level = 0;
};

class TNames {
 public:
  explicit TNames(const InvTrees::TSpec& s) : spec(s) {}
  const InvTrees::TSpec& spec;
  QString table() const { return QString::fromLatin1(spec.Table); }
  QString col(const char* stem) const {
    return QString::fromLatin1(spec.Prefix) + QLatin1Char('_') + QString::fromLatin1(stem);
  }
  QString key() const { return col("Key"); }
  QString parent() const { return col("ParentKey"); }
  QString num() const { return col("Num"); }
};

// Code and level of a row with that number under that parent; raises the
// tree's digit and level errors.
TCodeLevel codeLevel(DbConnection& conn, const TNames& n, const DbValue& parent, int num) {
  QString prefix, parentCode;
  int digits = 0, parentLevel = 0;
  if (parent.isNull()) {
    digits =
        conn.scalar(QStringLiteral("select %1 from _orva_SysInf").arg(QString::fromLatin1(n.spec.RootDigitsColumn)))
            .toInt();
  } else {
    auto cur = conn.query(QStringLiteral("select %1, %2, %3, %4 from %5 where %6 = ?")
                              .arg(n.col("Code"), n.col("Level"), n.col("CDC"), n.col("DCC"), n.table(), n.key()),
                          {parent});
    if (!cur->next()) {
      const QString fk = QStringLiteral("FK_%1_%1").arg(n.table());
      EDbError e(DbErrorText::foreignKey(QStringLiteral("UPDATE"), fk), DbErrorKind::ForeignKey);
      e.Constraint = fk;
      throw e;
    }
    parentCode = cur->value(0).toString();
    parentLevel = cur->value(1).toInt();
    digits = cur->value(2).toInt();
    prefix = parentCode + (cur->value(3).toBool() ? QStringLiteral("/") : QString());
  }
  const QString noun = QString::fromLatin1(n.spec.DigitsNoun);
  const QString number = QString::number(num);
  // The number first, then the depth.
  if (num < 0 || number.size() > digits)
    raise(FormatV(QStringLiteral("_TooMany%1NumDigits [%d] under {%s}").arg(noun), num, parentCode));
  if (parentLevel >= InvTrees::MaxLevels)
    raise(FormatV(QStringLiteral("_TooMany%1Levels [%d] under {%s}").arg(noun), num, parentCode));
  return {prefix + number.rightJustified(digits, QLatin1Char('0')), parentLevel + 1};
}

// The unique index treats null parents as different; first-level numbers
// are kept unique here.
void checkFirstLevelNumber(DbConnection& conn, const TNames& n, const DbValue& parent, int num, const QVariant& key) {
  if (!parent.isNull())
    return;
  const int same = conn.scalar(QStringLiteral("select count(*) from %1 where %2 is null and %3 = ? and %4 <> ?")
                                   .arg(n.table(), n.parent(), n.num(), n.key()),
                               {DbValue(num), DbValue(VarIsNull(key) ? -1 : key.toInt())})
                       .toInt();
  if (same > 0) {
    const QString index = QStringLiteral("IX_%1_ParentKeyNum").arg(n.table());
    EDbError e(DbErrorText::unique(n.table(), index), DbErrorKind::Unique);
    e.Constraint = index;
    e.Table = n.table();
    throw e;
  }
}

void checkNotBelowItself(DbConnection& conn, const TNames& n, int key, const DbValue& parent) {
  std::set<int> seen;
  int at = parent.isNull() ? 0 : parent.toInt();
  while (at > 0 && seen.insert(at).second) {
    if (at == key)
      raise(QStringLiteral("_RecursiveParent%1").arg(QString::fromLatin1(n.spec.ParentNoun)));
    const DbValue up = conn.scalar(QStringLiteral("select %1 from %2 where %3 = ?").arg(n.parent(), n.table(), n.key()),
                                   {DbValue(at)});
    at = up.isNull() ? 0 : up.toInt();
  }
}

TCodeLevel recode(DbConnection& conn, const TNames& n, int key) {
  auto cur =
      conn.query(QStringLiteral("select %1, %2 from %3 where %4 = ?").arg(n.parent(), n.num(), n.table(), n.key()),
                 {DbValue(key)});
  if (!cur->next())
    return {};
  const DbValue parent = cur->value(0);
  const int num = cur->value(1).toInt();
  cur.reset();
  const TCodeLevel cl = codeLevel(conn, n, parent, num);
  conn.execute(QStringLiteral("update %1 set %2 = ?, %3 = ? where %4 = ?")
                   .arg(n.table(), n.col("Code"), n.col("Level"), n.key()),
               {DbValue(cl.Code), DbValue(cl.Level), DbValue(key)});
  return cl;
}

// The subtree below a row, parents before children.
void recodeChildren(DbConnection& conn, const TNames& n, int key) {
  std::vector<int> pending{key};
  while (!pending.empty()) {
    const int parent = pending.back();
    pending.pop_back();
    std::vector<int> children;
    auto cur = conn.query(
        QStringLiteral("select %1 from %2 where %3 = ? order by %4").arg(n.key(), n.table(), n.parent(), n.num()),
        {DbValue(parent)});
    while (cur->next())
      children.push_back(cur->value(0).toInt());
    cur.reset();
    for (int child : children) {
      recode(conn, n, child);
      pending.push_back(child);
    }
  }
}

class TCodeTreeRule : public TRowRule {
 public:
  explicit TCodeTreeRule(const InvTrees::TSpec& spec) : n_(spec) {}

  void BeforeRow(DbConnection& conn, TRowRuleRow& row, bool&) override {
    const TUpdateKind kind = row.Kind();
    if (kind == TUpdateKind::ukDelete)
      return;
    const QVariant key = row.Old(n_.key());
    const DbValue parent = ref(row.New(n_.parent()));
    if (kind == TUpdateKind::ukModify && row.Changed(n_.parent()))
      checkNotBelowItself(conn, n_, key.toInt(), parent);
    if (kind == TUpdateKind::ukInsert || row.Changed(n_.parent()) || row.Changed(n_.num())) {
      const int num = row.New(n_.num()).toInt();
      checkFirstLevelNumber(conn, n_, parent, num, key);
      // Refused before the write: a number too long, a tree too deep.
      codeLevel(conn, n_, parent, num);
    }
  }

  void AfterRow(DbConnection& conn, TRowRuleRow& row) override {
    const TUpdateKind kind = row.Kind();
    if (kind == TUpdateKind::ukDelete)
      return;
    QVariant key = kind == TUpdateKind::ukInsert ? row.New(n_.key()) : row.Old(n_.key());
    if (VarIsNull(key)) {
      // An insert whose key the client does not hold: found by its place.
      const DbValue parent = ref(row.New(n_.parent()));
      const DbValue num(row.New(n_.num()).toInt());
      key = parent.isNull() ? conn.scalar(QStringLiteral("select %1 from %2 where %3 is null and %4 = ?")
                                              .arg(n_.key(), n_.table(), n_.parent(), n_.num()),
                                          {num})
                                  .toVariant()
                            : conn.scalar(QStringLiteral("select %1 from %2 where %3 = ? and %4 = ?")
                                              .arg(n_.key(), n_.table(), n_.parent(), n_.num()),
                                          {parent, num})
                                  .toVariant();
    }
    const bool moved = kind == TUpdateKind::ukInsert || row.Changed(n_.parent()) || row.Changed(n_.num());
    // A code or level written by the client is never kept.
    const bool shaped = row.Changed(n_.col("CDC")) || row.Changed(n_.col("DCC")) || row.Changed(n_.col("Code")) ||
                        row.Changed(n_.col("Level"));
    if (!moved && !shaped)
      return;
    const TCodeLevel cl = recode(conn, n_, key.toInt());
    row.SetNew(n_.col("Code"), cl.Code);
    row.SetNew(n_.col("Level"), cl.Level);
    if (kind == TUpdateKind::ukModify)
      recodeChildren(conn, n_, key.toInt());
  }

 private:
  TNames n_;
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
