// The account and detail sets and the code-pattern sets on the server: a
// new set written without a place in its list (order 0 or none) takes its
// own key as its order, in the apply's transaction, and the client gets the
// order back.
#pragma once

class TRowRules;

namespace CodeSets {

void AddRules(TRowRules& rules);

}  // namespace CodeSets
