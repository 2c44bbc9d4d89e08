// The numbered requests that open, serve and close a client's session: the
// program check, the server's software kinds, the list of databases, login,
// logout, the caller's user record, closing a database to others, the lists
// of sessions, the record edit locks and the description of one database.
// The server decides who the caller is (the transport's account, or the
// account running the program) and checks the user's program password
// itself; a session answers only to the account and connection that opened
// it. An administrator may end another's session, list the sessions, close
// a database to its users and have the parameters re-read, with no program
// session of his own; each such act goes into the server's log.
#pragma once

#include "client/OrvaUtils.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <memory>

class DbConnection;
class DbServer;
class DbCursor;
class DbValue;
class TDOMDocument;
class TDOMNode;
class TOrvaVQSrvDM;
class TUserSessions;

// Error numbers a login answers without raising.
enum : int {
  srvErrOtherProgram = 6,
  srvErrOtherVersion = 7,
  // The user's program password is missing or wrong.
  srvErrPassword = 111,
};

inline constexpr char SOtherProgram[] = "برنامه سرور و client يكسان نيستند.";
inline constexpr char SOtherVersion[] = "نسخه برنامههاي سرور و client يكسان نيست.";
inline constexpr char SServerVersion[] = "نسخه سرور: %s";
inline constexpr char SClientVersion[] = "نسخه client: %s";
inline constexpr char SDBNotFound[] = "پايگاه موردنظر يافت نشد يا مربوط به اين نرمافزار نيست.";
inline constexpr char SNoSysInf[] = "جدول مشخصات پايگاه اطلاعاتي (orva_SysInf) وجود ندارد يا خالي است.";
inline constexpr char SDBOfOtherProgram[] = "پايگاه اطلاعاتي مربوط به نرمافزار ديگري است.";
inline constexpr char SDBNewer[] =
    "نسخه پايگاه اطلاعاتي جديدتر از نسخه نرمافزار است. لازم است تا نسخه جديد نرمافزار را نصب كنيد.";
inline constexpr char SDBOlder[] =
    "نسخه پايگاه اطلاعاتي قديميتر از نسخه نرمافزار است. لطفا به بخش \"مديريت سيستم ولکا اروا VQ\" برويد و از "
    "منوي \"سيستم\" گزينه \"تبديل يك سيستم اطلاعاتي به نسخه جاري نرمافزار\" را انتخاب كنيد.";
inline constexpr char SDBVersion[] = "نسخه پايگاه اطلاعاتي: %d";
inline constexpr char SProgVersionLine[] = "نسخه نرمافزار: %d";
inline constexpr char SAdminsOnly[] = "انجام اين کار فقط براي کاربراني که عضو گروه Administrators باشند ميسر است.";
inline constexpr char SWindowsUserName[] = "نام کاربر در Windows: %s";
inline constexpr char SSystemSWName[] = "سيستم";
inline constexpr char SWrongPassword[] = "کلمه عبور صحيح نيست.";
inline constexpr char SLockSessionUnknown[] = "Sys Error: no session [%d] to take the lock";

// 502 is shown as 5/02; texts shorter than three digits as they are.
QString VersionText(int version);

// The user's program password as it is stored: a salted slow hash. The
// check takes the time the hash asks for, also for a wrong password.
QString HashUserPassword(const QString& password);
bool CheckUserPassword(const QString& storedHash, const QString& password);

// Clears the 16 software-kind records and registers kind 0, the one every
// server offers.
void RegisterSoftwareKinds(TUserSessions& sessions);

// Raises the administrators text with the caller's account name unless
// the caller counts as an administrator (root, or a member of AdminGroup).
void RequireCallerAdministrator();
// The name as the server lists it (in the server's own case); raises
// SDBNotFound for any other name. Only such a name is ever opened.
QString ListedDatabase(const DbServer& server, const QString& dbName);

class TSessionRequests {
 public:
  explicit TSessionRequests(TOrvaVQSrvDM& dm);
  virtual ~TSessionRequests();
  TSessionRequests(const TSessionRequests&) = delete;
  TSessionRequests& operator=(const TSessionRequests&) = delete;

  TOrvaVQSrvDM& DM() const { return dm_; }
  TProgSpec ProgSpec = TProgSpec::Current();

  // ---- the module's overridable steps ----
  // Raises when the database is not one this program can work on.
  virtual void CheckDatabase(const QString& dbName);
  // The logged-in user's record on the reply root; dbName empty: the call's database.
  virtual void WriteUserInfo(const QString& dbName, const TDOMNode& reply);
  virtual bool IsOwnDatabase(const QString& dbName);
  // The system-information row; sidTexts: the callers whose databases count
  // (empty: every caller). The parameters of the query go into params.
  virtual QString GetSysInfSQL(const QStringList& sidTexts, QVector<DbValue>& params);
  virtual void WriteDBInfo(const QString& dbName, const DbCursor& sysInf, const TDOMNode& element);
  // The database's settings text (`Setts`, escaped as request 22 took it).
  virtual void WriteSysInfo(const QString& dbName, const TDOMNode& reply);
  virtual int GetSWAppKind(int kind) { return 1; }

  // Raises unless the caller counts as an administrator.
  void CheckCallerIsAdmin();
  void CheckProgSpec() const;

  // ---- handlers by request number ----
  void ProgramCheck(TDOMDocument& req, int& errNo, QString& errStr);      // 2
  void SoftwareKinds(TDOMDocument& req, TDOMDocument& rep, int& errNo, QString& errStr);  // 3
  void Databases(TDOMDocument& rep);                                      // 8
  void Login(TDOMDocument& req, TDOMDocument& rep, int& errNo, QString& errStr);  // 9
  // 10: the caller's own session, or as an administrator anyone's.
  void Logout(TDOMDocument& req);                                         // 10
  void UserRecord(TDOMDocument& rep);                                     // 11
  void CloseDatabase(TDOMDocument& req, bool close);                      // 13, 14
  void SessionList(TDOMDocument& req, TDOMDocument& rep, bool all);       // 15, 16
  void EditLock(int reqNo, TDOMDocument& req, TDOMDocument& rep);         // 17 to 20
  void SystemSettings(TDOMDocument& rep);                                 // 21
  void DatabaseInfo(TDOMDocument& req, TDOMDocument& rep);                // 24
  void ReloadServerParams(TDOMDocument& req);                             // 25

 protected:
  // Whether a live session has that number; raises session error 103 when
  // it is another caller's (another account, or another connection).
  bool IsCallersSession(int sid);
  // The name as the server lists it; raises SDBNotFound for any other name.
  QString ListedDatabase(const QString& dbName);
  void CheckPassword(DbConnection& conn, const QString& password);

 private:
  TOrvaVQSrvDM& dm_;
};

// Registers the handlers of requests 2, 3, 8 to 11, 13 to 21, 24, 25 and 44 on
// the module; the handler object lives as long as the module's handlers.
std::shared_ptr<TSessionRequests> RegisterSessionRequests(TOrvaVQSrvDM& dm,
                                                          std::shared_ptr<TSessionRequests> handlers = nullptr);
