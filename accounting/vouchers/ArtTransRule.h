// The server's rule over voucher lines (_Transes) written through a voucher
// definition: whatever the client's line handlers checked, a line names
// only accounts and detail accounts without children, and none bound to
// another department than its voucher's, and stays in the voucher it was
// written in. Changing a voucher's department is held to the same condition
// for the lines it already has.
#pragma once

class TRowRules;

// A line written with another voucher key than its stored one.
inline constexpr char SArtTransMoved[] = "_ArtTransMoved";

namespace ArtTransRule {

// Adds the rule for _Transes and _Arts.
void AddRules(TRowRules& rules);

}  // namespace ArtTransRule
