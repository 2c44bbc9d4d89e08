// Reminders on the server: requests 39 to 43 (`TZrdWorker`) and the notices
// that tell other connected users that a reminder addressed to them was
// added, changed or removed (`TZrdChangesMngr`). A notice waits in the
// recipient session's list until that session asks with request 42.
//
// Recipients are sessions on the same database, never the saving session:
// a user's own sessions, every session for a reminder addressed to
// Everyone, and a group's members (compared by security identifier) for
// another group. A user number not in _Users notifies nobody.
#pragma once

#include "platform/rtl/DateTime.h"

#include <QString>
#include <vector>

class DbConnection;
class TDOMDocument;
class TOrvaVQSrvDM;
class TRowRuleRow;
class TUserSession;
class TUserSessions;

// The identifier of the group that stands for every user.
inline constexpr char EveryoneSidText[] = "010100000000000100000000";

enum TZrdChangeKind : int { zckChanged = 0, zckAdded = 1, zckRemoved = 2 };

class TZrdWorker {
 public:
  static void GroupUserNums(TOrvaVQSrvDM& dm, TDOMDocument& rep);                 // 39
  static void DisableReminder(TOrvaVQSrvDM& dm, TDOMDocument& req);              // 40
  static void ReminderExists(TOrvaVQSrvDM& dm, TDOMDocument& req, TDOMDocument& rep);  // 41
  // 42 (write: true) and 43: the caller's pending notices, then none.
  static void TakeChanges(TOrvaVQSrvDM& dm, TDOMDocument& rep, bool write);
};

// The notices of one saved reminder row. Run under the session table's
// exclusive lock.
class TZrdChangesMngr {
 public:
  TZrdChangesMngr(DbConnection& conn, TUserSessions& sessions, const QString& dbName, int savingSid);
  void Run(const TRowRuleRow& row);

 private:
  bool collect(int userNum, std::vector<TUserSession*>& into);
  void notify(const std::vector<TUserSession*>& to, int kind);
  DbConnection& conn_;
  TUserSessions& sessions_;
  QString dbName_;
  int savingSid_;
  int key_ = 0;
  TDateTime oldStart_ = 0, oldEnd_ = 0;
  std::vector<TUserSession*> losing_, gaining_, changed_;
};

// Registers requests 39 to 43 and the notices after every write of
// _OrvaReminders.
void RegisterReminderRequests(TOrvaVQSrvDM& dm);
