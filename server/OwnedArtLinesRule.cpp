#include "server/OwnedArtLinesRule.h"

#include "platform/data/RowRules.h"
#include "platform/db/DbConnection.h"

namespace {

class TOwnedArtLinesRule : public TRowRule {
 public:
  explicit TOwnedArtLinesRule(int ownerSW) : ownerSW_(ownerSW) {}
  void AfterRow(DbConnection& conn, TRowRuleRow& row) override {
    if (row.Kind() != TUpdateKind::ukInsert || conn.adminJob())
      return;
    const QVariant art = row.New(QStringLiteral("tr_ArtKey"));
    if (art.isNull() || art.toInt() <= 0)
      return;
    // One statement a line: the voucher's owner is judged inside it, and
    // the lines written before this one in the same save were filled
    // already, so only this one is still without the key.
    const DbValue key(art.toInt());
    conn.execute(QStringLiteral("update _Transes set tr_OrgArtKey = tr_ArtKey where tr_ArtKey = ? and "
                                "tr_OrgArtKey is null and exists (select 1 from _Arts where art_Key = ? and "
                                "art_OwnerSW = ?)"),
                 {key, key, DbValue(ownerSW_)});
  }

 private:
  int ownerSW_;
};

}  // namespace

std::shared_ptr<TRowRule> OwnedArtLinesRule(int ownerSW) { return std::make_shared<TOwnedArtLinesRule>(ownerSW); }
