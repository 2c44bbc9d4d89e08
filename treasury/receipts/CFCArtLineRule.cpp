/*
 * Puts one shared owned-lines rule on the _Transes table, built at the first call and reused
 * afterwards.
 */
#include "treasury/receipts/CFCArtLineRule.h"

#include "platform/data/RowRules.h"
#include "server/OwnedArtLinesRule.h"

#include <memory>

namespace CFCArtLineRule {

void AddRules(TRowRules& rules) {
  static const std::shared_ptr<TRowRule> lines = OwnedArtLinesRule(1);
  rules.Add(QStringLiteral("_Transes"), lines);
}

}  // namespace CFCArtLineRule
