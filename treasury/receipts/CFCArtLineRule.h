// The server's rule for the lines of receipt and payment vouchers: a line
// written through such a voucher belongs to it, by the key its voucher's
// lines are read with (tr_OrgArtKey), whatever the client sent for it.
//
//   CFCArtLineRule::AddRules(seam.RowRules());
#pragma once

class TRowRules;

namespace CFCArtLineRule {

void AddRules(TRowRules& rules);

}  // namespace CFCArtLineRule
