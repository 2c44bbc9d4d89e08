// The server's rule over voucher lines (_Transes) written through a voucher
// definition: whatever the client's line handlers checked, a line names
// only accounts and detail accounts without children, and none bound to
// another department than its voucher's. Changing a voucher's department
// is held to the same condition for the lines it already has.
#pragma once

class TRowRules;

namespace ArtTransRule {

// Adds the rule for _Transes and _Arts.
void AddRules(TRowRules& rules);

}  // namespace ArtTransRule
