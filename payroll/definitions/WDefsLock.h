// Exclusive use of the payroll definitions. While a kind of field
// definitions (or the determinant groups) is edited, the editing session
// holds the edit lock of that kind with key 0; request 261 grants it only
// while no other session of the database is at work with payroll, and
// every write of the kind's table from a session without the lock is
// refused. Request 19 releases the lock, and so does the session's end.
#pragma once

#include "client/ActKinds.h"

#include <QString>

class TDOMDocument;
class TModuleSeam;
class TOrvaVQSrvDM;

// At most this many users are named in a refusal.
inline constexpr int PayrollUsersListed = 10;

inline constexpr char SWDefsNotLocked[] =
    "تعريفهاي دستمزد فقط در حالت ويرايش آنها (پس از اخذ اجازه استفاده انحصاري از سيستم دستمزد) قابل تغيير هستند.";

namespace WDefsLock {
// The Act of the request is the lock kind: a kind of field definitions
// (akPersFieldsDef ... akEventFieldsDef), the determinant groups, or the
// import of field definitions from a file, which writes them all.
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
