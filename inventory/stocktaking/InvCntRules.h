// The server's rules on stock-taking sheets. A sheet (_InvCntArts) lists,
// for one warehouse and date, the goods to count; each of its lines
// (_InvCntTranses) names a goods item, optionally a batch and a price
// reference (an incoming inventory line), with up to three counts and a
// final one. A sheet touches no inventory document until it is registered.
//
// What the tables' own checks cannot see is judged here, in the write's
// transaction; a refusal raises the name the client's error tables
// translate and rolls the whole write back. A rule on a change is tested
// only when the change assigns its columns:
//
//   - a sheet that has lines keeps its warehouse;
//   - a line stays in its sheet; a price reference is used by one line
//     over all sheets, and only for goods priced by specific
//     identification (method 4; goods without a pattern count as 0); a
//     batch only for batch-based goods; a goods item appears in one sheet
//     of a warehouse only;
//   - a pattern whose goods have a line with a reference stays at method
//     4, and goods with a line that names a batch stay batch-based.
//
// With a caller (the session whose write is served), a change of a sheet
// or of its lines needs the caller to hold the sheet's edit lock (kind 4),
// which the list and the editor take before they write; a sheet another
// session holds is not deleted.
#pragma once

#include <QString>
#include <functional>

class TRowRules;

// Another session edits the stock-taking sheet: {user, computer}.
inline constexpr char SInvCntArtEditLockedByOther[] = "_InvCntArtEditLockedByOther";
// A sheet or its lines written without the sheet's edit lock.
inline constexpr char SInvCntArtEditNotLocked[] = "_InvCntArtEditNotLocked";
// The edit lock the list and the editor take on a sheet's key.
inline constexpr int InvCntArtEditLockKind = 4;

// Who writes, as the module sees the caller of the write it serves.
struct TCntCaller {
  // Whether the write has a caller session at all (the server's own
  // writes have none and take no lock).
  std::function<bool()> HasSession;
  // Whether the caller's session holds the sheet's edit lock.
  std::function<bool(int sheetKey)> HoldsLock;
  // Whether another session holds it, and who: user and computer,
  // separated by a return.
  std::function<bool(int sheetKey, QString& holder)> LockedByOther;
};

namespace InvCntRules {

void AddRules(TRowRules& rules, TCntCaller caller = {});

}  // namespace InvCntRules
