/*
 * Gives a newly inserted set its own key as its order when none was given. The work is split
 * around the insert: before it an order left null becomes 0, and after it an order of 0 is
 * replaced by the key. One rule class serves four tables, which differ only in their table and
 * column names.
 */
#include "accounting/accounts/CodeSetRules.h"

#include "platform/data/RowRules.h"
#include "platform/db/DbConnection.h"

#include <memory>

namespace {

class TOrderFromKeyRule : public TRowRule {
 public:
  TOrderFromKeyRule(const char* table, const char* keyField, const char* orderField)
      : table_(QString::fromLatin1(table)),
        key_(QString::fromLatin1(keyField)),
        order_(QString::fromLatin1(orderField)) {}

  void BeforeRow(DbConnection&, TRowRuleRow& row, bool&) override {
    // The column's default, so that the insert itself never lacks it.
    if (row.Kind() == TUpdateKind::ukInsert && row.New(order_).isNull())
      row.SetNew(order_, 0);
  }
  void AfterRow(DbConnection& conn, TRowRuleRow& row) override {
    // An order other than 0 was chosen by the client and is kept; updates and deletes are left
    // alone.
    if (row.Kind() != TUpdateKind::ukInsert || row.New(order_).toLongLong() != 0)
      return;
    const QVariant key = row.New(key_);
    if (key.isNull())
      return;
    // For _AccSets this reads "update _AccSets set as_Order = as_Key where as_Key = ?".
    conn.execute(QStringLiteral("update %1 set %2 = %3 where %3 = ?").arg(table_, order_, key_),
                 {DbValue(key.toLongLong())});
    row.SetNew(order_, key);
  }

 private:
  QString table_, key_, order_;
};

}  // namespace

namespace CodeSets {

void AddRules(TRowRules& rules) {
  rules.Add(QStringLiteral("_AccCodeSets"),
            std::make_shared<TOrderFromKeyRule>("_AccCodeSets", "acs_Key", "acs_Order"));
  rules.Add(QStringLiteral("_DetCodeSets"),
            std::make_shared<TOrderFromKeyRule>("_DetCodeSets", "dcs_Key", "dcs_Order"));
  rules.Add(QStringLiteral("_AccSets"), std::make_shared<TOrderFromKeyRule>("_AccSets", "as_Key", "as_Order"));
  rules.Add(QStringLiteral("_DetSets"), std::make_shared<TOrderFromKeyRule>("_DetSets", "ds_Key", "ds_Order"));
}

}  // namespace CodeSets
