/*
 * Protects the lines of payroll vouchers from changes and deletion, judging them by their stored
 * values. Attach puts two rules on the lines table: the one written here and the owned-lines rule
 * for module 4. The rule here lets inserts and administrative jobs pass, looks up the line's
 * voucher, and goes on only if module 4 owns it. The voucher's state does not affect whether a
 * line is refused, only which message is given.
 */
#include "payroll/definitions/WWageArtRules.h"

#include "platform/data/RowRules.h"
#include "platform/db/DbConnection.h"
#include "platform/db/DbError.h"
#include "server/ModuleSeam.h"
#include "server/OwnedArtLinesRule.h"

#include <memory>

namespace {

// The columns a system line keeps.
const QStringList& wwaKeptColumns() {
  // Built once on first use: the account, five details and six amount columns, twelve names in
  // all.
  static const QStringList columns = [] {
    QStringList out{QStringLiteral("tr_AccKey")};
    for (int n = 1; n <= 5; ++n)
      out << QStringLiteral("tr_Det%1Key").arg(n);
    out << QStringLiteral("tr_Deb") << QStringLiteral("tr_Cre") << QStringLiteral("tr_Curr")
        << QStringLiteral("tr_CurrAmount") << QStringLiteral("tr_Unit") << QStringLiteral("tr_UnitAmount");
    return out;
  }();
  return columns;
}

class TWageTransRule : public TRowRule {
 public:
  void BeforeRow(DbConnection& conn, TRowRuleRow& row, bool&) override {
    if (row.Kind() == TUpdateKind::ukInsert || conn.adminJob())
      return;
    const QVariant kind = row.Old(QStringLiteral("tr_WageKind"));
    const QVariant art = row.Old(QStringLiteral("tr_ArtKey"));
    if (art.isNull())
      return;
    // Only payroll vouchers' lines, read as stored.
    auto cur = conn.query(QStringLiteral("select art_OwnerSW, art_State from _Arts where art_Key = ?"),
                          {DbValue(art.toInt())});
    // When the voucher's row is already gone the line passes, which lets lines be deleted after
    // their voucher.
    if (!cur->next() || cur->value(0).toInt() != 4)
      return;
    const bool draft = cur->value(1).toInt() == 0;
    const bool modify = row.Kind() == TUpdateKind::ukModify;
    // Checked before the null test below, so a line entered by hand cannot be given a wage kind
    // either.
    if (modify && row.Changed(QStringLiteral("tr_WageKind")))
      throw EDbError(QString::fromLatin1(WWageArtRules::STransWageKindReadOnly), DbErrorKind::Raised);
    if (kind.isNull())
      return;
    // A deletion is refused outright, a change only when it touches a kept column.
    bool refused = !modify;
    for (const QString& c : wwaKeptColumns())
      if (modify && row.Changed(c))
        refused = true;
    if (refused)
      throw EDbError(QString::fromLatin1(draft ? WWageArtRules::SWageArtAutoTransesReadOnly
                                               : WWageArtRules::SNonDraftWageArtAutoTransesReadOnly),
                     DbErrorKind::Raised);
  }
};

}  // namespace

namespace WWageArtRules {

void Attach(TModuleSeam& seam) {
  static const std::shared_ptr<TRowRule> lines = std::make_shared<TWageTransRule>();
  static const std::shared_ptr<TRowRule> owned = OwnedArtLinesRule(4);
  seam.RowRules().Add(QStringLiteral("_Transes"), lines);
  seam.RowRules().Add(QStringLiteral("_Transes"), owned);
}

}  // namespace WWageArtRules
