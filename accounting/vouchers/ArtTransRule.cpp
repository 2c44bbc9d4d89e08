#include "accounting/vouchers/ArtTransRule.h"

#include "platform/data/RowRules.h"
#include "platform/db/DbConnection.h"
#include "platform/db/DbError.h"

#include <memory>

namespace {

[[noreturn]] void atrRaise(const QString& name) { throw EDbError(name, DbErrorKind::Raised); }

// What a line party (account or detail) brings to the check.
struct TParty {
  bool Found = false;
  bool HasChildren = false;
  bool DeptFree = true;
  int Dept = 0;
};

TParty readParty(DbConnection& conn, bool detail, int key) {
  const QString sql = detail ? QStringLiteral("select det_ChildrenDigitCount, det_DeptFree, det_Dept from _Dets where det_Key = ?")
                             : QStringLiteral("select acc_ChildrenDigitCount, acc_DeptFree, acc_Dept from _Accs where acc_Key = ?");
  TParty p;
  auto cur = conn.query(sql, {DbValue(key)});
  if (!cur->next())
    return p;
  p.Found = true;
  p.HasChildren = cur->value(0).toInt() != 0;
  p.DeptFree = cur->value(1).toInt() != 0;
  p.Dept = cur->value(2).isNull() ? 0 : cur->value(2).toInt();
  return p;
}

// The error name of a party: "_Acc..." or "_Det<level>...".
QString partyError(int level, const char* what) {
  return level == 0 ? QStringLiteral("_Acc%1").arg(QString::fromLatin1(what))
                    : QStringLiteral("_Det%1%2").arg(level).arg(QString::fromLatin1(what));
}

QString partyColumn(int level) {
  return level == 0 ? QStringLiteral("tr_AccKey") : QStringLiteral("tr_Det%1Key").arg(level);
}

// Refuses a party with children, or one bound to another department than
// the voucher's (dept null: the voucher's department is unknown).
void checkParty(DbConnection& conn, int level, int key, const QVariant& dept) {
  const TParty p = readParty(conn, level > 0, key);
  if (!p.Found)
    return;  // the foreign key of the table answers for a missing row
  if (p.HasChildren)
    atrRaise(partyError(level, "InTransShouldBeLeaf"));
  if (!p.DeptFree && !dept.isNull() && p.Dept != dept.toInt())
    atrRaise(partyError(level, "ArtDeptMismatch"));
}

QVariant voucherDept(DbConnection& conn, const QVariant& artKey) {
  if (artKey.isNull())
    return QVariant();
  const DbValue d = conn.scalar(QStringLiteral("select art_Dept from _Arts where art_Key = ?"), {DbValue(artKey.toInt())});
  return d.isNull() ? QVariant() : QVariant(d.toInt());
}

class TTransRule : public TRowRule {
 public:
  void BeforeRow(DbConnection& conn, TRowRuleRow& row, bool&) override {
    // A bulk administration job only clears references of the lines.
    if (row.Kind() == TUpdateKind::ukDelete || conn.adminJob())
      return;
    const bool insert = row.Kind() == TUpdateKind::ukInsert;
    // A line moved to another voucher meets that voucher's department.
    const bool moved = !insert && row.Changed(QStringLiteral("tr_ArtKey"));
    QVariant dept;
    bool deptRead = false;
    for (int level = 0; level <= 5; ++level) {
      const QString column = partyColumn(level);
      if (!insert && !moved && !row.Changed(column))
        continue;
      const QVariant key = row.New(column);
      if (key.isNull() || key.toInt() <= 0)
        continue;
      if (!deptRead) {
        dept = voucherDept(conn, row.New(QStringLiteral("tr_ArtKey")));
        deptRead = true;
      }
      checkParty(conn, level, key.toInt(), dept);
    }
    // The parties first, so that the refusal names what the other voucher
    // does not allow; a line stays with its voucher in any case, whose
    // balance and state the move would change unseen.
    if (moved)
      throw EDbError(QString::fromLatin1(SArtTransMoved), DbErrorKind::Raised);
  }
};

// A voucher moved to another department keeps lines only of that
// department or of none.
class TArtDeptRule : public TRowRule {
 public:
  void BeforeRow(DbConnection& conn, TRowRuleRow& row, bool&) override {
    if (row.Kind() != TUpdateKind::ukModify || !row.Changed(QStringLiteral("art_Dept")))
      return;
    const QVariant art = row.Old(QStringLiteral("art_Key"));
    const QVariant dept = row.New(QStringLiteral("art_Dept"));
    if (art.isNull() || dept.isNull())
      return;
    const DbValue a(art.toInt()), d(dept.toInt());
    if (!conn.scalar(QStringLiteral("select min(tr_Key) from _Transes inner join _Accs on acc_Key = tr_AccKey "
                                    "where tr_ArtKey = ? and acc_DeptFree = 0 and acc_Dept <> ?"),
                     {a, d})
             .isNull())
      atrRaise(partyError(0, "ArtDeptMismatch"));
    for (int level = 1; level <= 5; ++level)
      if (!conn.scalar(QStringLiteral("select min(tr_Key) from _Transes inner join _Dets on det_Key = tr_Det%1Key "
                                      "where tr_ArtKey = ? and det_DeptFree = 0 and det_Dept <> ?")
                           .arg(level),
                       {a, d})
               .isNull())
        atrRaise(partyError(level, "ArtDeptMismatch"));
  }
};

}  // namespace

namespace ArtTransRule {

void AddRules(TRowRules& rules) {
  static const std::shared_ptr<TRowRule> lines = std::make_shared<TTransRule>();
  static const std::shared_ptr<TRowRule> heads = std::make_shared<TArtDeptRule>();
  rules.Add(QStringLiteral("_Transes"), lines);
  rules.Add(QStringLiteral("_Arts"), heads);
}

void CheckArtLines(DbConnection& conn, int artKey) {
  const DbValue a(artKey);
  for (int level = 0; level <= 5; ++level) {
    const QString join = level == 0 ? QStringLiteral("_Accs on acc_Key = tr_AccKey")
                                    : QStringLiteral("_Dets on det_Key = tr_Det%1Key").arg(level);
    const QString p = level == 0 ? QStringLiteral("acc_") : QStringLiteral("det_");
    // Children first, as the row rule checks them, then the department.
    auto cur = conn.query(QStringLiteral("select max(case when %1ChildrenDigitCount <> 0 then 1 else 0 end), "
                                         "max(case when %1DeptFree = 0 and %1Dept <> art_Dept then 1 else 0 end) "
                                         "from _Transes inner join _Arts on art_Key = tr_ArtKey inner join %2 "
                                         "where tr_ArtKey = ?")
                              .arg(p, join),
                          {a});
    if (!cur->next())
      continue;
    if (!cur->isNull(0) && cur->value(0).toInt() != 0)
      atrRaise(partyError(level, "InTransShouldBeLeaf"));
    if (!cur->isNull(1) && cur->value(1).toInt() != 0)
      atrRaise(partyError(level, "ArtDeptMismatch"));
  }
}

}  // namespace ArtTransRule
