#include "treasury/receipts/CFCArtLineRule.h"

#include "platform/data/RowRules.h"
#include "platform/db/DbConnection.h"

#include <memory>

namespace {

class TCFCArtLineRule : public TRowRule {
 public:
  void AfterRow(DbConnection& conn, TRowRuleRow& row) override {
    if (row.Kind() != TUpdateKind::ukInsert || conn.adminJob())
      return;
    const QVariant art = row.New(QStringLiteral("tr_ArtKey"));
    if (art.isNull() || art.toInt() <= 0)
      return;
    const DbValue key(art.toInt());
    if (conn.scalar(QStringLiteral("select art_OwnerSW from _Arts where art_Key = ?"), {key}).toInt() != 1)
      return;
    // The voucher's new lines: this one, and any written before it in the
    // same save.
    conn.execute(QStringLiteral("update _Transes set tr_OrgArtKey = ? where tr_ArtKey = ? and tr_OrgArtKey is null"),
                 {key, key});
  }
};

}  // namespace

namespace CFCArtLineRule {

void AddRules(TRowRules& rules) {
  static const std::shared_ptr<TRowRule> lines = std::make_shared<TCFCArtLineRule>();
  rules.Add(QStringLiteral("_Transes"), lines);
}

}  // namespace CFCArtLineRule
