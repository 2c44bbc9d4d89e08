#include "accounting/ledgers/MeanDateDocRules.h"

#include "platform/data/RowRules.h"
#include "platform/db/DbError.h"

#include <memory>
#include <utility>

namespace {

class TMeanDateLockRule : public TRowRule {
 public:
  // keyColumn: the worksheet's key in the rule's table.
  TMeanDateLockRule(QString keyColumn, bool lines, MeanDateDocRules::TLockProbe probe)
      : keyColumn_(std::move(keyColumn)), lines_(lines), probe_(std::move(probe)) {}

  void BeforeRow(DbConnection&, TRowRuleRow& row, bool&) override {
    // A new worksheet is nobody's to lock; a new line belongs to the
    // worksheet it is added to, and a moved line to both.
    const TUpdateKind kind = row.Kind();
    if (kind != TUpdateKind::ukInsert)
      refuseWhileLocked(row.Old(keyColumn_));
    if (lines_ && kind != TUpdateKind::ukDelete && (kind == TUpdateKind::ukInsert || row.Changed(keyColumn_)))
      refuseWhileLocked(row.New(keyColumn_));
  }

 private:
  void refuseWhileLocked(const QVariant& key) const {
    if (key.isNull() || !probe_)
      return;
    QString user, computer;
    if (probe_(key.toInt(), user, computer))
      throw EDbError(QString::fromUtf8(MeanDateDocRules::SHolderLines)
                         .arg(QString::fromUtf8(MeanDateDocRules::SEditedElsewhere), user, computer),
                     DbErrorKind::Raised);
  }

  QString keyColumn_;
  bool lines_;
  MeanDateDocRules::TLockProbe probe_;
};

}  // namespace

namespace MeanDateDocRules {

void AddRules(TRowRules& rules, TLockProbe probe) {
  rules.Add(QStringLiteral("_MeanDateDocs"),
            std::make_shared<TMeanDateLockRule>(QStringLiteral("mdd_Key"), false, probe));
  rules.Add(QStringLiteral("_MeanDateLines"),
            std::make_shared<TMeanDateLockRule>(QStringLiteral("mdl_MDDocKey"), true, std::move(probe)));
}

}  // namespace MeanDateDocRules
