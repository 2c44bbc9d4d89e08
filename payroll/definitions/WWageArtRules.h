// What the server keeps of the lines of payroll vouchers (owner module 4)
// that the voucher maker wrote (tr_WageKind set), whatever the client
// checked: their wage kind never changes; their account, details and
// amounts do not change and they are not deleted while their voucher
// stands (a deleted voucher takes its lines with it). A line added through
// a payroll voucher is its own by the key its lines are read with.
#pragma once

class TModuleSeam;

namespace WWageArtRules {

// A line's wage kind changed; a system line's account, details or amounts
// changed, or the line deleted, in a draft voucher and in another.
inline constexpr char STransWageKindReadOnly[] = "_TransWageKindReadOnly";
inline constexpr char SWageArtAutoTransesReadOnly[] = "_WageArtAutoTransesReadOnly";
inline constexpr char SNonDraftWageArtAutoTransesReadOnly[] = "_NonDraftWageArtAutoTransesReadOnly";

void Attach(TModuleSeam& seam);

}  // namespace WWageArtRules
