// The server's rules on temporary receipts. A temporary receipt sheet
// (_InvQrtArts) holds goods that arrived at a warehouse for inspection; its
// lines (_InvQrtTranses) are pending, confirmed or rejected, may be sent
// back or carried over to the next fiscal year, and a confirmed line is
// received by one inventory line (itr_InvQrtTransKey), which points back
// at it. A line may fulfil a goods-request line and, for the return kinds,
// name the inventory issue line whose goods come back.
//
// What the tables' own checks cannot see is judged here, in the write's
// transaction, on every write of the two tables and of the tables they
// lean on (centres, goods, minor units, request lines, inventory lines and
// sheets, the system's start date); a refusal raises the name the client's
// error tables translate and rolls the whole write back:
//
//   - a sheet's centre and a line's centre and goods are operational (no
//     sub-level), a line's goods are goods, not a service, and its minor
//     unit one of its goods' own; the sheet is not dated before the books
//     start, and a sheet with an empty number takes the highest number of
//     its series (over every year and department) plus one, under the
//     numbering lock, a series and number being unique over the table;
//   - a line that fulfils a request line agrees with it and lies in its
//     fiscal year, the request line not cancelled; a return names an issue
//     line of its kind less 12 with its goods, warehouse, centre and batch;
//   - a request line's amount covers its inventory lines and its temporary
//     receipt lines still open (not rejected, not returned, not received),
//     and it is not cancelled while a temporary receipt line uses it;
//   - only a confirmed line not carried over is received, by one inventory
//     line that agrees with it and lies in its fiscal year, and it stays so;
//   - centres, goods and minor units that lines use keep what the lines
//     rely on, and a new start of the books separates no linked lines.
//
// With a caller (the session whose write is served), the server also
// stamps a line's inserter and modifier from the session, whatever the
// client sent, and refuses a change or deletion of a sheet, or of its
// lines, while another session holds the sheet's edit lock (kind 17).
#pragma once

#include <QString>
#include <functional>

class TRowRules;

// Another session edits the temporary receipt sheet: {user, computer}.
inline constexpr char SInvQrtArtEditLockedByOther[] = "_InvQrtArtEditLockedByOther";
// The edit lock the temporary receipt editor takes on a sheet's key.
inline constexpr int InvQrtArtEditLockKind = 17;

// Who writes, as the module sees the caller of the write it serves.
struct TQrtCaller {
  // The caller's user number; -1: none (the server's own writes).
  std::function<int()> UserNum;
  // Whether another session holds the sheet's edit lock, and who: user and
  // computer, separated by a return.
  std::function<bool(int sheetKey, QString& holder)> LockedByOther;
};

namespace InvQrtRules {

void AddRules(TRowRules& rules, TQrtCaller caller = {});

}  // namespace InvQrtRules
