// The inventory transaction kinds (0 to 51) against the positions of the
// pick lists that stand for them: the receipt, issue and request lists of
// the sheet kinds, whose kind columns hold positions, and the check list of
// a posting pattern's counterparty rules, whose bit i stands for item i.
// Every map answers -1 for a kind or position it does not have.
#pragma once

#include <array>

namespace InvKindMaps {

inline constexpr int KindCount = 52;

// Receipt list: 0..5 kinds 0..5, 6..11 kinds 18..23, 12..17 kinds 30..35.
int RcvKindByIndex(int position);
int RcvKindIndex(int kind);
// Issue list: 0..5 kinds 6..11, 6..11 kinds 12..17, 12..17 kinds 24..29.
int ExtKindByIndex(int position);
int ExtKindIndex(int kind);
// Request list: the identity up to 23.
int PreKindByIndex(int position);
int PreKindIndex(int kind);

// The counterparty rules' check list: kinds 0 to 17, 24 to 29, 40 to 42,
// 45, 49, 38 and 39, in that order (31 items).
inline constexpr int RuleItemCount = 31;
int RuleItemKind(int item);
// The item of a kind, the returns of issues (18 to 23 and 30 to 35)
// counting as their issue kinds 6 to 11.
int TransKindRuleBit(int kind);

}  // namespace InvKindMaps
