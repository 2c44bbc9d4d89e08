// The server's rule over voucher lines (_Transes) written through a voucher
// definition: whatever the client's line handlers checked, a line names
// only accounts and detail accounts without children, and none bound to
// another department than its voucher's, and stays in the voucher it was
// written in. Changing a voucher's department is held to the same condition
// for the lines it already has.
#pragma once

class DbConnection;
class TRowRules;

// A line written with another voucher key than its stored one.
inline constexpr char SArtTransMoved[] = "_ArtTransMoved";

namespace ArtTransRule {

// Adds the rule for _Transes and _Arts.
void AddRules(TRowRules& rules);

// The same rule over all lines of one voucher at once, for a server
// request that writes them in bulk: a fixed number of statements however
// many lines there are; raises the rule's refusals.
void CheckArtLines(DbConnection& conn, int artKey);

}  // namespace ArtTransRule
