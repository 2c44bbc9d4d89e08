// Exclusive use of the payroll definitions. While a kind of field
// definitions (or the determinant groups) is edited, the editing session
// holds the edit lock of that kind with key 0; request 261 grants it only
// while no other session of the database is at work with payroll, and
// every write of the kind's table from a session without the lock is
// refused. Request 19 releases the lock, and so does the session's end.
#pragma once

#include <QString>

class TDOMDocument;
class TModuleSeam;
class TOrvaVQSrvDM;

inline constexpr int PayrollExclusiveReqNo = 261;
// The request's Act: the field kinds and the determinant groups.
enum TWDefsAct : int {
  wdaFixFields = 10,
  wdaWRFields = 11,
  wdaMainFields = 12,
  wdaTransFields = 13,
  wdaEnumGroups = 15,
  // The import of field definitions from a file, which writes them all.
  wdaImport = 16,
};
// At most this many users are named in a refusal.
inline constexpr int PayrollUsersListed = 10;

inline constexpr char SWDefsNotLocked[] =
    "تعريفهاي دستمزد فقط در حالت ويرايش آنها (پس از اخذ اجازه استفاده انحصاري از سيستم دستمزد) قابل تغيير هستند.";

namespace WDefsLock {
// The table of an Act, empty for another number (and for the import).
QString TableOfAct(int act);
bool IsDefsAct(int act);
// Answers 261 for the calling session.
void Answer(TOrvaVQSrvDM& module, TDOMDocument& req, TDOMDocument& rep);
// Whether the calling session holds the lock of the Act (or the import's).
bool CallerHolds(TOrvaVQSrvDM& module, int act);
// Request 261 and the write rules of the five tables.
void Attach(TModuleSeam& seam);
}  // namespace WDefsLock
