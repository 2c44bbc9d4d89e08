// The accounting server's sessions and user caches: every user's auxiliary
// lists (inventory centres, warehouses, departments, payroll event kinds)
// loaded with the users, and no payroll for a new session while another
// session of the same database is defining the payroll fields.
#pragma once

#include "client/UserSessions.h"

#include <functional>

inline constexpr char SPayrollDefBusy[] =
    "کاربر ديگري مشغول تعريف فيلدهاي سيستم دستمزد (يا فراخواني تعريف آنها از فايل صادره) در اين پايگاه ميباشد. ";
inline constexpr char SPayrollNotUsable[] = "استفاده از سيستم دستمزد در اين وضعيت ميسر نيست.";
inline constexpr char SPayrollUserName[] = "نام کاربر: ";
inline constexpr char SPayrollComputerName[] = "نام رايانه: ";

// The software kinds the server names in its own code.
inline constexpr int SWKindRcvPay = 1;
inline constexpr int SWKindInventory = 2;
inline constexpr int SWKindPayroll = 4;

class TAccDBUserCache : public TDBUserCache {
 public:
  using TDBUserCache::TDBUserCache;
  void LoadDenyList(DbConnection& conn) override;

 private:
  // Walks rows ordered by user number; each row's entry goes to its user.
  void loadList(DbConnection& conn, const QString& sql, const char* listName,
                const std::function<void(TUserInf&, const DbCursor&, bool newUser)>& add);
  TUserInf* findUser(int num);
};

class TAccUserCache : public TUserCache {
 public:
  using TUserCache::TUserCache;
  std::unique_ptr<TDBUserCache> CreateDBUserCache(const QString& dbName) override;
};

class TAccUserSessions : public TUserSessions {
 public:
  using TUserSessions::TUserSessions;
  std::unique_ptr<TUserCache> CreateUserCache() override;
  // Refuses payroll to a new session while the payroll fields are being defined.
  void CheckLoginSW(TUserSession& session, int kind) override;
  // A session of the database that holds a payroll definition lock: its
  // user's name (the account name when that is empty) and computer. Under
  // the caller's section of the table.
  bool FindPayrollDefLocker(const QString& dbName, QString& userName, QString& computerName);
};
