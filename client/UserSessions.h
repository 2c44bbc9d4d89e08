// Sessions of the application server and the cache of users per database.
// Every logged-in client is a session: who the caller is, which database,
// which computer, what was granted, when he last asked, which records he
// holds locked for editing and which reminder notices wait for him. The user
// cache evaluates a caller by his own users-table record and the records of
// the groups he belongs to, and reloads a database's users when its users
// version changes.
#pragma once

#include "client/OrvaSecurity.h"
#include "client/OrvaUtils.h"
#include "client/RequestEval.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exception.h"

#include <QStringList>
#include <QVariant>
#include <array>
#include <memory>
#include <vector>

class DbConnection;
class DbCursor;
class TDOMNode;
class TUserSessions;
class TUserCache;

// A refusal of the session layer, carried to the client as ErrNo/ErrStr.
class EUserError : public Exception {
 public:
  explicit EUserError(int errNo);
  EUserError(int errNo, const QString& message) : Exception(message), ErrNo(errNo) {}
  [[noreturn]] void raise() const override { throw *this; }
  Exception* clone() const override { return new EUserError(*this); }
  int ErrNo;
};

struct TUserAct {
  int Kind = 0;
  QVariant Key;
};

struct TZrdChange {
  int Key = 0;
  int Kind = 0;
  TDateTime StDateOldValue = 0;
  TDateTime RepEndDateOldValue = 0;
};

// Reminder change notices; Compact keeps, per reminder, the notice of the
// highest kind.
class TZrdChangeList : public std::vector<TZrdChange> {
 public:
  void Compact();
};

struct TSessionsSWInf {
  bool Served = false;
  QString Name;
};

class TUserSession {
 public:
  explicit TUserSession(TUserSessions* owner) : Owner(owner) {}

  int Id = -1;
  // Numbers the sessions in the order they were made: unlike Id, never
  // given to another session of the process.
  quint64 Serial = 0;
  int UsersVersion = 0;
  bool Evaluated = false;
  TDateTime LastRequest = 0;
  QString ComputerName;
  QString DBName;
  bool Blocked = false;
  std::vector<TUserAct> Acts;
  std::unique_ptr<TRequestEval> Eval;
  // The levels the login asked for: every evaluation of the session grants
  // from them, so a change of the user's levels can be undone.
  std::array<unsigned char, SWKindCount> Requested{};
  TZrdChangeList ZrdChanges;
  // The transport's connection the session was opened on (empty in local
  // mode): a session answers only to that connection.
  QByteArray ConnectionToken;
  TUserSessions* Owner;

  TUserInf& User() { return Eval->UserInf(); }
  const TUserInf& User() const { return Eval->UserInf(); }
};

// The caller of the request being served: his account (the token) and the
// transport connection he came on.
struct TCallerIdentity {
  TCallerToken Token;
  QString SidText;
  QString NTName;
  QByteArray ConnectionToken;
  static TCallerIdentity Current(const QByteArray& connectionToken = QByteArray());
};

class TDBUserCache {
 public:
  TDBUserCache(TUserCache* cache, const QString& dbName) : DBName(dbName), Cache(cache) {}
  virtual ~TDBUserCache() = default;

  virtual void EvalCaller(const TCallerToken& token, const QString& sidText, TUserInf& target,
                          const QString& ntName);
  virtual void LoadUsers(DbConnection& conn);
  virtual void LoadDenyList(DbConnection& conn);

  QString DBName;
  std::vector<std::unique_ptr<TUserInf>> Users;
  int Version = 0;
  bool Loaded = false;
  TUserCache* Cache;
};

class TUserCache : public TSharedData {
 public:
  explicit TUserCache(int facilityCount) : FacilityCount(facilityCount) {}

  virtual std::unique_ptr<TUserAuxInf> CreateAuxInf(const DbCursor& row);
  virtual std::unique_ptr<TDBUserCache> CreateDBUserCache(const QString& dbName);
  virtual std::unique_ptr<TUserInf> CreateUserInf();

  // Loads the database's users when never loaded or when its users version
  // changed; a failed load removes the database's cache.
  void RefreshDB(const QString& dbName, DbConnection& conn);
  // The same with the users version the caller read on conn
  // (UsersVersionSQL()), in the transaction the users are loaded in.
  void RefreshDB(const QString& dbName, DbConnection& conn, int usersVersion);
  static const QString& UsersVersionSQL();
  void EvalSession(const TCallerIdentity& caller, TUserSession& session);
  TDBUserCache* FindDB(const QString& dbName);

  int FacilityCount;

 private:
  // usersVersion: null reads it on conn.
  void refreshDB(const QString& dbName, DbConnection& conn, const int* usersVersion);
  std::vector<std::unique_ptr<TDBUserCache>> dbCaches_;
};

class TServerRequestEnv : public IRequestEnv {
 public:
  explicit TServerRequestEnv(TUserSessions* sessions) : sessions_(sessions) {}
  std::unique_ptr<TUserInf> CreateUserInf() override;
  bool IsSWActive(int kind) override;
  QString GetSWName(int kind) override;

 private:
  TUserSessions* sessions_;
};

struct TActHolder {
  bool Found = false;
  QString UserName;
  QString ComputerName;
};

class TUserSessions : public TSharedData {
 public:
  explicit TUserSessions(int facilityCount);
  ~TUserSessions() override;

  // Second phase of construction: the cache through the virtual factory.
  void Init();

  virtual std::unique_ptr<TUserCache> CreateUserCache();
  virtual bool IsSessionIdle(const TUserSession& session);
  virtual void DropIdleSessions();
  virtual void CheckLoginSW(TUserSession& session, int kind) {}
  virtual std::unique_ptr<TUserSession> CreateSession(const QString& dbName, const QString& computerName,
                                                      const TRequestEval& requestEval);
  virtual void ApplyServerParams(const TServerParams& params);

  int Login(const QString& dbName, const QString& computerName, TRequestEval& requestEval, DbConnection& conn,
            const TCallerIdentity& caller);
  // The session's database; serial, when given, receives its Serial.
  QString CheckSession(int sid, DbConnection& conn, TRequestEval& moduleEval, const TCallerIdentity& caller,
                       quint64* serial = nullptr);
  // The same with the users version read on conn as the first statement of
  // its transaction (TUserCache::UsersVersionSQL()).
  QString CheckSession(int sid, DbConnection& conn, int usersVersion, TRequestEval& moduleEval,
                       const TCallerIdentity& caller, quint64* serial = nullptr);
  void Logout(int sid);
  // Ends every session opened on this transport session (its connection
  // logged out or was replaced).
  void DropConnectionSessions(const QByteArray& connectionToken);
  void BlockDB(const QString& dbName);
  void UnblockDB(const QString& dbName);
  bool IsDBBlocked(const QString& dbName);
  void ListDBUsers(const QString& dbName, const TDOMNode& element);
  void ListAllSessions(const TDOMNode& element);
  TActHolder IsActLocked(int sid, int kind, const QVariant& key);
  // The holder of the lock among the other sessions of the caller's database.
  TActHolder OthersActLock(int sid, int kind, const QVariant& key);
  void AddActLock(int sid, int kind, const QVariant& key);
  void ReleaseActLock(int sid, int kind, const QVariant& key);
  TActHolder AcquireActLock(int sid, int kind, const QVariant& key);

  // Under the caller's own section of the guard.
  TUserSession* FindSession(int sid);
  int IndexOfSession(int sid) const;
  int Count() const { return int(sessions_.size()); }
  TUserSession& Item(int index) { return *sessions_[size_t(index)]; }

  TServerRequestEnv& Env() { return env_; }
  TUserCache& UserCache() { return *userCache_; }
  std::array<TSessionsSWInf, SWKindCount> SWTable;
  bool ConnectionsDisabled = false;
  int FacilityCount;

  bool OwnersAllowedIdle = false;
  bool OwnersAllowedMultiLogin = false;
  bool DisconnectIdleUsers = false;
  int MultiLoginReject = 0;
  int MultiLoginControl = 0;
  int IdleUserHours = 0;

 protected:
  void CheckMultiLogin(TUserSession& newSession);
  void ApplyLevelRules(TUserSession& session);
  TActHolder FindActLock(int sid, int kind, const QVariant& key, bool othersOnly = false);
  int NewSessionId();

 private:
  friend class TUserCache;
  // usersVersion: null reads it on conn.
  QString checkSession(int sid, DbConnection& conn, const int* usersVersion, TRequestEval& moduleEval,
                       const TCallerIdentity& caller, quint64* serial);
  std::vector<std::unique_ptr<TUserSession>> sessions_;
  QStringList blockedDBs_;
  TServerRequestEnv env_;
  std::unique_ptr<TUserCache> userCache_;
};
