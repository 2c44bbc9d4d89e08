/*
 * Fills the cached users' access entries from four queries and refuses payroll while a session in
 * the same database holds a payroll definition lock. The sessions object makes the user cache,
 * which in turn makes a cache for each database. Loading the lists comes after the base load,
 * because rows are matched to users already in Users. The login check looks for a lock holder
 * among the sessions and names its user and computer in the refusal.
 */
#include "server/AccUserSessions.h"

#include "platform/db/DbConnection.h"

namespace {

// The key is compared as text: kind 12 with key 0 counts, kind 12 with key 5 does not.
bool isPayrollDefLock(const TUserAct& a) {
  // The payroll definition locks are held with key 0.
  return a.Kind >= 10 && a.Kind <= 16 && a.Key.toString() == QLatin1String("0");
}

}  // namespace

TUserInf* TAccDBUserCache::findUser(int num) {
  for (auto& u : Users)
    if (u->Num == num)
      return u.get();
  return nullptr;
}

void TAccDBUserCache::loadList(DbConnection& conn, const QString& sql, const char* listName,
                               const std::function<void(TUserInf&, const DbCursor&, bool newUser)>& add) {
  auto cur = conn.query(sql);
  TUserInf* user = nullptr;
  while (cur->next()) {
    const int num = cur->value(0).toInt();
    // This relies on the ordering by user number: rows for users 3, 3, 7 search twice and pass
    // true, false, true. Unsorted rows would report a user as new again and repeat its own
    // department.
    const bool newUser = !user || user->Num != num;
    if (newUser) {
      user = findUser(num);
      if (!user)
        throw Exception(QStringLiteral("UserInf not found for a %1 item.").arg(QLatin1String(listName)));
    }
    add(*user, *cur, newUser);
  }
}

void TAccDBUserCache::LoadDenyList(DbConnection& conn) {
  TDBUserCache::LoadDenyList(conn);
  auto entry = [](TUserInf& u, bool deny, int kind, int key, const QString& code) {
    u.AddAuxItem(std::make_unique<TUserAuxInf>(deny, kind, key, code));
  };
  // The outer join keeps an entry whose centre has no row in _InvCenters; its code is then empty.
  loadList(conn,
           QStringLiteral("select ui_UserNum, ui_InvCenterKey, ic_Code from _UserInvCenter left outer join _InvCenters "
                          "on ui_InvCenterKey = ic_Key order by ui_UserNum"),
           "UserInvCenter", [&](TUserInf& u, const DbCursor& row, bool) {
             entry(u, false, auxInvCenters, row.value(1).toInt(), row.value(2).toString());
           });
  loadList(conn, QStringLiteral("select us_UserNum, us_StockKey, us_Deny from _UserStock order by us_UserNum"),
           "UserStock", [&](TUserInf& u, const DbCursor& row, bool) {
             entry(u, row.value(2).toBool(), auxStocks, row.value(1).toInt(), QString());
           });
  // The query starts from _Users, so a user without department rows still yields one row and gets
  // its own department.
  loadList(conn,
           QStringLiteral("select u_Num, ud_DeptNum, ud_Deny, ud_ReportOnly, u_IsGroup, u_Dept from _Users "
                          "left outer join _UserDept on u_Num = ud_UserNum order by u_Num"),
           "UserDept", [&](TUserInf& u, const DbCursor& row, bool newUser) {
             // A user's own department comes first; a group has none.
             if (newUser && !row.value(4).toBool())
               entry(u, false, auxDepts, row.value(5).toInt(), QString());
             // Null here means the outer join found no department row.
             if (row.isNull(1))
               return;
             entry(u, row.value(2).toBool(), row.value(3).toBool() ? auxDeptEntries : auxDepts, row.value(1).toInt(),
                   QString());
           });
  loadList(conn,
           QStringLiteral("select uwtrk_UserNum, uwtrk_WTransKindKey, uwtrk_Deny from _UserWTransKind "
                          "order by uwtrk_UserNum"),
           "UserWTransKind", [&](TUserInf& u, const DbCursor& row, bool) {
             entry(u, row.value(2).toBool(), auxWTransKinds, row.value(1).toInt(), QString());
           });
}

std::unique_ptr<TDBUserCache> TAccUserCache::CreateDBUserCache(const QString& dbName) {
  return std::make_unique<TAccDBUserCache>(this, dbName);
}

std::unique_ptr<TUserCache> TAccUserSessions::CreateUserCache() {
  return std::make_unique<TAccUserCache>(FacilityCount);
}

bool TAccUserSessions::FindPayrollDefLocker(const QString& dbName, QString& userName, QString& computerName) {
  for (int i = 0; i < Count(); ++i) {
    TUserSession& s = Item(i);
    if (s.DBName.compare(dbName, Qt::CaseInsensitive) != 0)
      continue;
    for (const TUserAct& a : s.Acts)
      if (isPayrollDefLock(a)) {
        // The two names are written just before returning true; on false the caller's strings stay
        // as they were.
        userName = s.User().Name.isEmpty() ? s.User().NTName : s.User().Name;
        computerName = s.ComputerName;
        return true;
      }
  }
  return false;
}

void TAccUserSessions::CheckLoginSW(TUserSession& session, int kind) {
  TUserSessions::CheckLoginSW(session, kind);
  // The base check has run by now, so its refusals come first. A session at level 1 enters payroll
  // without the lock test.
  if (kind != SWKindPayroll || session.Eval->GetSWInf(kind).Level == 1)
    return;
  QString user, computer;
  if (!FindPayrollDefLocker(session.DBName, user, computer))
    return;
  // The right-to-left mark after a label keeps a name in Latin letters in its place within the
  // Persian line.
  const QChar rlm(0x200F);
  const QChar cr(QLatin1Char('\r'));
  throw Exception(QString::fromUtf8(SPayrollDefBusy) + cr + QString::fromUtf8(SPayrollNotUsable) + cr + cr +
                  QString::fromUtf8(SPayrollUserName) + rlm + user + cr + QString::fromUtf8(SPayrollComputerName) + rlm +
                  computer);
}
