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
    const DbValue key(art.toInt());
    // The voucher's owner is asked once a save: the lines of a save come
    // one after another under the same voucher, and a voucher keeps its
    // owner (a sheet of many lines would otherwise pay a statement a line).
    struct TLastVoucher {
      const DbConnection* Conn = nullptr;
      uint64_t Transaction = 0;
      int Art = 0, Owner = 0;
      bool Owned = false;
    };
    thread_local TLastVoucher last;
    if (!conn.inTransaction() || last.Conn != &conn || last.Transaction != conn.transactionSerial() ||
        last.Art != art.toInt() || last.Owner != ownerSW_) {
      const bool owned = !conn.scalar(QStringLiteral("select 1 from _Arts where art_Key = ? and art_OwnerSW = ?"),
                                      {key, DbValue(ownerSW_)})
                              .isNull();
      last = {&conn, conn.transactionSerial(), art.toInt(), ownerSW_, owned};
    }
    if (!last.Owned)
      return;
    // One statement a line of an owned voucher: the lines written before
    // this one in the same save were filled already, so only this one is
    // still without the key.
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
