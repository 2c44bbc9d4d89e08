#include "client/UserSessions.h"

#include "core/XMLUtils.h"
#include "platform/db/DbConnection.h"
#include "platform/rtl/SysUtils.h"
#include "platform/xml/DOMDocument.h"

#include <QRandomGenerator>
#include <algorithm>
#include <atomic>

namespace {

QString userErrorText(int n) {
  switch (n) {
    case 100:
      return QStringLiteral("كاربر به سرور متصل نيست يا اتصال وي قطع شده است.");
    case 101:
      return QStringLiteral("مسئول سيستم، به طور موقت مانع استفاده شما از سيستم شده است.");
    case 102:
      return QStringLiteral("مسئول سيستم، به طور موقت مانع اتصال به سرور شده است.");
    case 103:
      return QStringLiteral("كاربر login نكرده يا به مرور زمان اتصال با سرور قطع شده است.");
    case 108:
      return QStringLiteral("مسئول سيستم، به طور موقت مانع استفاده از اين سيستم اطلاعاتي شده است.");
    case 110:
      return QStringLiteral("اين كاربر قبلا به سيستم login كرده است. اتصال مجدد ميسر نيست.");
    default:
      return QStringLiteral("Unknown User Error!");
  }
}

bool sameDB(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// Lock keys arrive as the client sent them; numbers compare by value
// whatever their width, texts as texts.
bool usSameKey(const QVariant& a, const QVariant& b) {
  if (a.typeId() == QMetaType::QString || b.typeId() == QMetaType::QString)
    return a.toString() == b.toString();
  return a == b;
}

QString holderName(const TUserSession& s) {
  return s.User().Name.isEmpty() ? s.User().NTName : s.User().Name;
}

}  // namespace

EUserError::EUserError(int errNo) : Exception(userErrorText(errNo)), ErrNo(errNo) {}

void TZrdChangeList::Compact() {
  std::stable_sort(begin(), end(), [](const TZrdChange& a, const TZrdChange& b) {
    if (a.Key != b.Key)
      return a.Key < b.Key;
    return a.Kind > b.Kind;
  });
  erase(std::unique(begin(), end(), [](const TZrdChange& a, const TZrdChange& b) { return a.Key == b.Key; }), end());
}

TCallerIdentity TCallerIdentity::Current(const QByteArray& connectionToken) {
  TCallerIdentity c;
  c.Token = GetCallerToken(c.SidText, c.NTName);
  c.ConnectionToken = connectionToken;
  return c;
}

// ---- users of one database ----

void TUserInf::SetFromUserRow(const DbCursor& row) {
  Num = row.value(QStringLiteral("u_Num")).toInt();
  Name = row.value(QStringLiteral("u_Name")).toString();
  Sid = row.value(QStringLiteral("u_Sid")).toString();
  GrantSet.FromHex(row.value(QStringLiteral("u_GrantSet")).toString());
  DenySet.FromHex(row.value(QStringLiteral("u_DenySet")).toString());
  IsGroup = row.value(QStringLiteral("u_IsGroup")).toBool();
  Dept = row.value(QStringLiteral("u_Dept")).toInt();
  Password = row.value(QStringLiteral("u_Password")).toString();
}

void TDBUserCache::LoadUsers(DbConnection& conn) {
  QString sql = QStringLiteral("select u_Num, u_Name, u_Sid, u_GrantSet, u_DenySet, u_IsGroup, u_Dept, u_Password");
  for (int k = 0; k < SWKindCount; ++k)
    sql += QStringLiteral(", u_SWCtrl") + QString::number(k, 16).toUpper();
  sql += QStringLiteral(" from _Users order by u_Num");
  auto cur = conn.query(sql);
  while (cur->next()) {
    std::unique_ptr<TUserInf> u = Cache->CreateUserInf();
    u->SetFromUserRow(*cur);
    for (int k = 0; k < SWKindCount; ++k)
      u->SetLevel(k, (unsigned char)cur->value(8 + k).toInt());
    Users.push_back(std::move(u));
  }
}

void TDBUserCache::LoadDenyList(DbConnection& conn) {
  auto cur = conn.query(QStringLiteral("select * from _UsersDenyList order by dl_UserNum, dl_Id"));
  TUserInf* user = nullptr;
  int lastNum = 0;
  while (cur->next()) {
    const int num = cur->value(QStringLiteral("dl_UserNum")).toInt();
    if (!user || num != lastNum) {
      user = nullptr;
      for (auto& u : Users)
        if (u->Num == num) {
          user = u.get();
          break;
        }
      lastNum = num;
    }
    if (!user)
      throw Exception(QStringLiteral("UserInf not found for a DenyList item."));
    user->AddAuxItem(Cache->CreateAuxInf(*cur));
  }
}

void TDBUserCache::EvalCaller(const TCallerToken& token, const QString& sidText, TUserInf& target,
                              const QString& ntName) {
  target.Clear();
  const TUserInf* own = nullptr;
  for (const auto& u : Users)
    if (u->Sid == sidText) {
      own = u.get();
      break;
    }
  if (own) {
    target.AssignRecord(*own);
    target.ClearLevels();
  }
  const TCallerGroups groups(token);
  for (int i = 0; i < groups.Count(); ++i) {
    const QString g = groups.SidText(i);
    if (g == QLatin1String(SidTextAdministrators)) {
      target.IsOwner = true;
      break;
    }
    for (const auto& u : Users)
      if (u->Sid == g) {
        target.MergeGroup(*u);
        break;
      }
  }
  if (own)
    for (int k = 0; k < SWKindCount; ++k)
      if (own->Level(k) != 0)
        target.SetLevel(k, own->Level(k));
  target.Finish(sidText, ntName);
  if (target.Num == -1 && target.GroupCount == 0 && !target.IsOwner)
    throw EUserError(104, QStringLiteral("%1 و هيچيك از گروههايي كه وي در آنها عضويت دارد، به عنوان كاربر مجاز در سيستم تعريف نشدهاند.")
                              .arg(ntName));
}

// ---- the cache ----

std::unique_ptr<TUserAuxInf> TUserCache::CreateAuxInf(const DbCursor& row) {
  return std::make_unique<TUserAuxInf>(row.value(QStringLiteral("dl_Grant")).toBool(),
                                       row.value(QStringLiteral("dl_Id")).toInt(),
                                       row.value(QStringLiteral("dl_Data")).toInt(), QString());
}

std::unique_ptr<TDBUserCache> TUserCache::CreateDBUserCache(const QString& dbName) {
  return std::make_unique<TDBUserCache>(this, dbName);
}

std::unique_ptr<TUserInf> TUserCache::CreateUserInf() { return std::make_unique<TUserInf>(FacilityCount); }

TDBUserCache* TUserCache::FindDB(const QString& dbName) {
  for (auto& c : dbCaches_)
    if (sameDB(c->DBName, dbName))
      return c.get();
  return nullptr;
}

const QString& TUserCache::UsersVersionSQL() {
  static const QString sql = QStringLiteral("select uv_Value from _UsersVersion");
  return sql;
}

void TUserCache::RefreshDB(const QString& dbName, DbConnection& conn) { refreshDB(dbName, conn, nullptr); }

void TUserCache::RefreshDB(const QString& dbName, DbConnection& conn, int usersVersion) {
  refreshDB(dbName, conn, &usersVersion);
}

void TUserCache::refreshDB(const QString& dbName, DbConnection& conn, const int* usersVersion) {
  WriteSection w(*this);
  TDBUserCache* db = FindDB(dbName);
  if (!db) {
    dbCaches_.push_back(CreateDBUserCache(dbName));
    db = dbCaches_.back().get();
  }
  try {
    const int version = usersVersion ? *usersVersion : conn.scalar(UsersVersionSQL()).toInt();
    if (db->Loaded && db->Version == version)
      return;
    db->Users.clear();
    db->Loaded = false;
    db->LoadUsers(conn);
    db->LoadDenyList(conn);
    db->Version = version;
    db->Loaded = true;
  } catch (...) {
    dbCaches_.erase(std::find_if(dbCaches_.begin(), dbCaches_.end(), [&](const auto& c) { return c.get() == db; }));
    throw;
  }
}

void TUserCache::EvalSession(const TCallerIdentity& caller, TUserSession& session) {
  ReadSection r(*this);
  TDBUserCache* db = FindDB(session.DBName);
  if (!db)
    throw EUserError(107, QStringLiteral("سيستم اطلاعاتي %1 شناخته نشد يا مربوط به اين نرمافزار نيست.").arg(session.DBName));
  if (!session.Evaluated || session.UsersVersion != db->Version) {
    db->EvalCaller(caller.Token, caller.SidText, session.User(), caller.NTName);
    session.Owner->ApplyLevelRules(session);
    session.Eval->AdjustAuxList();
    session.UsersVersion = db->Version;
    session.Evaluated = true;
  }
  session.LastRequest = Now();
}

// ---- request environment ----

std::unique_ptr<TUserInf> TServerRequestEnv::CreateUserInf() { return sessions_->UserCache().CreateUserInf(); }

bool TServerRequestEnv::IsSWActive(int kind) {
  return kind >= 0 && kind < SWKindCount && sessions_->SWTable[size_t(kind)].Served;
}

QString TServerRequestEnv::GetSWName(int kind) {
  return kind >= 0 && kind < SWKindCount ? sessions_->SWTable[size_t(kind)].Name : QString();
}

// ---- sessions ----

TUserSessions::TUserSessions(int facilityCount) : FacilityCount(facilityCount), env_(this) {}

TUserSessions::~TUserSessions() = default;

void TUserSessions::Init() { userCache_ = CreateUserCache(); }

std::unique_ptr<TUserCache> TUserSessions::CreateUserCache() { return std::make_unique<TUserCache>(FacilityCount); }

void TUserSessions::ApplyServerParams(const TServerParams& p) {
  WriteSection w(*this);
  OwnersAllowedIdle = p.OwnersAllowedIdle;
  OwnersAllowedMultiLogin = p.OwnersAllowedMultiLogin;
  DisconnectIdleUsers = p.DisconnectIdleUsers;
  MultiLoginReject = p.MultiLoginReject;
  MultiLoginControl = p.MultiLoginControl;
  IdleUserHours = p.IdleUserHours;
}

std::unique_ptr<TUserSession> TUserSessions::CreateSession(const QString& dbName, const QString& computerName,
                                                           const TRequestEval& requestEval) {
  static std::atomic<quint64> serials{0};
  auto s = std::make_unique<TUserSession>(this);
  s->Serial = ++serials;
  s->DBName = dbName;
  s->ComputerName = computerName;
  s->Eval = requestEval.Clone();
  s->Eval->Assign(requestEval);
  for (int k = 0; k < SWKindCount; ++k)
    s->Requested[size_t(k)] = s->Eval->GetSWInf(k).Level;
  return s;
}

int TUserSessions::NewSessionId() {
  // Session numbers are random positive integers: not guessable, never 0 or
  // -1 (which the client reads as "not logged in"), unique among the live ones.
  for (;;) {
    const int id = int(QRandomGenerator::system()->bounded(1, INT32_MAX));
    if (IndexOfSession(id) < 0)
      return id;
  }
}

void TUserSessions::ApplyLevelRules(TUserSession& s) {
  TUserInf& u = s.User();
  for (int k = 0; k < SWKindCount; ++k) {
    TSWInf& sw = s.Eval->GetSWInf(k);
    sw.Level = s.Requested[size_t(k)];
    if (!SWTable[size_t(k)].Served) {
      sw.Level = 1;
      continue;
    }
    if (sw.Level == 1)
      continue;
    const unsigned char userLevel = u.IsOwner ? 3 : u.Level(k);
    if (sw.Level == 2)
      sw.Level = userLevel == 1 ? 1 : 2;
    else
      sw.Level = userLevel;
    if (sw.Level == 3 && u.Num == -1 && !u.IsOwner)
      sw.Level = 2;
  }
}

int TUserSessions::Login(const QString& dbName, const QString& computerName, TRequestEval& requestEval,
                         DbConnection& conn, const TCallerIdentity& caller) {
  if (ConnectionsDisabled)
    throw EUserError(102);
  if (IsDBBlocked(dbName))
    throw EUserError(108);
  UserCache().RefreshDB(dbName, conn);
  WriteSection w(*this);
  DropIdleSessions();
  std::unique_ptr<TUserSession> s = CreateSession(dbName, computerName, requestEval);
  s->ConnectionToken = caller.ConnectionToken;
  UserCache().EvalSession(caller, *s);
  CheckMultiLogin(*s);
  if (!s->Eval->HasUsableSW())
    throw Exception(QStringLiteral("استفاده از اين سيستم اطلاعاتي براي شما مجاز نيست") + QStringLiteral("\r\r") +
                    QStringLiteral("نام كاربر در Windows: ") + QChar(0x200F) + caller.NTName);
  for (int k = 0; k < SWKindCount; ++k)
    CheckLoginSW(*s, k);
  requestEval.Assign(*s->Eval);
  s->Id = NewSessionId();
  const int id = s->Id;
  sessions_.push_back(std::move(s));
  return id;
}

QString TUserSessions::CheckSession(int sid, DbConnection& conn, TRequestEval& moduleEval,
                                    const TCallerIdentity& caller, quint64* serial) {
  return checkSession(sid, conn, nullptr, moduleEval, caller, serial);
}

QString TUserSessions::CheckSession(int sid, DbConnection& conn, int usersVersion, TRequestEval& moduleEval,
                                    const TCallerIdentity& caller, quint64* serial) {
  return checkSession(sid, conn, &usersVersion, moduleEval, caller, serial);
}

QString TUserSessions::checkSession(int sid, DbConnection& conn, const int* usersVersion, TRequestEval& moduleEval,
                                    const TCallerIdentity& caller, quint64* serial) {
  WriteSection w(*this);
  TUserSession* s = FindSession(sid);
  if (!s)
    throw EUserError(100);
  if (usersVersion)
    UserCache().RefreshDB(s->DBName, conn, *usersVersion);
  else
    UserCache().RefreshDB(s->DBName, conn);
  // The session answers only to its own account on its own connection.
  if (caller.SidText != s->User().Sid || caller.ConnectionToken != s->ConnectionToken)
    throw EUserError(103);
  if (s->Blocked)
    throw EUserError(101);
  UserCache().EvalSession(caller, *s);
  moduleEval.Assign(*s->Eval);
  if (serial)
    *serial = s->Serial;
  return s->DBName;
}

void TUserSessions::CheckMultiLogin(TUserSession& n) {
  if (MultiLoginControl == 0)
    return;
  if (OwnersAllowedMultiLogin && n.User().IsOwner)
    return;
  for (size_t i = 0; i < sessions_.size();) {
    TUserSession& e = *sessions_[i];
    const bool conflict = e.User().NTName.compare(n.User().NTName, Qt::CaseInsensitive) == 0 &&
                          (MultiLoginControl != 1 || e.ComputerName.compare(n.ComputerName, Qt::CaseInsensitive) == 0);
    if (!conflict) {
      ++i;
      continue;
    }
    if (MultiLoginReject != 0) {
      sessions_.erase(sessions_.begin() + long(i));
      continue;
    }
    throw EUserError(110);
  }
}

bool TUserSessions::IsSessionIdle(const TUserSession& s) {
  if (OwnersAllowedIdle && s.User().IsOwner)
    return false;
  return Now() - s.LastRequest > IdleUserHours / 24.0;
}

void TUserSessions::DropIdleSessions() {
  if (!DisconnectIdleUsers)
    return;
  WriteSection w(*this);
  sessions_.erase(std::remove_if(sessions_.begin(), sessions_.end(), [this](const auto& s) { return IsSessionIdle(*s); }),
                  sessions_.end());
}

void TUserSessions::Logout(int sid) {
  WriteSection w(*this);
  const int i = IndexOfSession(sid);
  if (i >= 0)
    sessions_.erase(sessions_.begin() + i);
}

void TUserSessions::DropConnectionSessions(const QByteArray& connectionToken) {
  if (connectionToken.isEmpty())
    return;
  WriteSection w(*this);
  sessions_.erase(std::remove_if(sessions_.begin(), sessions_.end(),
                                 [&](const auto& s) { return s->ConnectionToken == connectionToken; }),
                  sessions_.end());
}

void TUserSessions::BlockDB(const QString& dbName) {
  WriteSection w(*this);
  for (auto& s : sessions_)
    if (sameDB(s->DBName, dbName))
      s->Blocked = true;
  if (!blockedDBs_.contains(dbName, Qt::CaseInsensitive))
    blockedDBs_.append(dbName);
}

void TUserSessions::UnblockDB(const QString& dbName) {
  WriteSection w(*this);
  for (auto& s : sessions_)
    if (sameDB(s->DBName, dbName))
      s->Blocked = false;
  blockedDBs_.removeIf([&](const QString& n) { return sameDB(n, dbName); });
}

bool TUserSessions::IsDBBlocked(const QString& dbName) {
  ReadSection r(*this);
  return blockedDBs_.contains(dbName, Qt::CaseInsensitive);
}

void TUserSessions::ListDBUsers(const QString& dbName, const TDOMNode& element) {
  ReadSection r(*this);
  TDOMDocument* doc = element.ownerDocument();
  for (auto& s : sessions_) {
    if (!sameDB(s->DBName, dbName))
      continue;
    TDOMNode usr = element.appendChild(doc->createElement(QStringLiteral("USR")));
    usr.setAttribute(QStringLiteral("sid"), s->Id);
    usr.setAttribute(QStringLiteral("name"), EscapeXMLText(s->User().Name));
    usr.setAttribute(QStringLiteral("ntname"), EscapeXMLText(s->User().NTName));
  }
}

void TUserSessions::ListAllSessions(const TDOMNode& element) {
  ReadSection r(*this);
  TDOMDocument* doc = element.ownerDocument();
  for (auto& s : sessions_) {
    if (s->Blocked)
      continue;
    TDOMNode usr = element.appendChild(doc->createElement(QStringLiteral("USR")));
    usr.setAttribute(QStringLiteral("sid"), s->Id);
    usr.setAttribute(QStringLiteral("name"), EscapeXMLText(s->User().Name));
    usr.setAttribute(QStringLiteral("ntname"), EscapeXMLText(s->User().NTName));
    usr.setAttribute(QStringLiteral("DBN"), EscapeXMLText(s->DBName));
    usr.setAttribute(QStringLiteral("CMN"), EscapeXMLText(s->ComputerName));
    usr.setAttribute(QStringLiteral("RqstTime"), double(s->LastRequest));
    for (int k = 0; k < SWKindCount; ++k)
      usr.setAttribute(QStringLiteral("SWCtrl%1").arg(QString::number(k, 16).toUpper()), int(s->Eval->GetSWInf(k).Level));
  }
}

TUserSession* TUserSessions::FindSession(int sid) {
  const int i = IndexOfSession(sid);
  return i >= 0 ? sessions_[size_t(i)].get() : nullptr;
}

int TUserSessions::IndexOfSession(int sid) const {
  for (size_t i = 0; i < sessions_.size(); ++i)
    if (sessions_[i]->Id == sid)
      return int(i);
  return -1;
}

TActHolder TUserSessions::FindActLock(int sid, int kind, const QVariant& key, bool othersOnly) {
  TActHolder h;
  const TUserSession* caller = FindSession(sid);
  if (!caller)
    return h;
  for (auto& s : sessions_) {
    if (!sameDB(s->DBName, caller->DBName) || (othersOnly && s.get() == caller))
      continue;
    for (const TUserAct& a : s->Acts)
      if (a.Kind == kind && usSameKey(a.Key, key)) {
        h.Found = true;
        h.UserName = holderName(*s);
        h.ComputerName = s->ComputerName;
        return h;
      }
  }
  return h;
}

TActHolder TUserSessions::IsActLocked(int sid, int kind, const QVariant& key) {
  ReadSection r(*this);
  return FindActLock(sid, kind, key);
}

TActHolder TUserSessions::OthersActLock(int sid, int kind, const QVariant& key) {
  ReadSection r(*this);
  return FindActLock(sid, kind, key, true);
}

TActHolder TUserSessions::AcquireActLock(int sid, int kind, const QVariant& key) {
  WriteSection w(*this);
  TActHolder h = FindActLock(sid, kind, key);
  if (!h.Found)
    if (TUserSession* s = FindSession(sid))
      s->Acts.push_back({kind, key});
  return h;
}

void TUserSessions::AddActLock(int sid, int kind, const QVariant& key) {
  WriteSection w(*this);
  if (TUserSession* s = FindSession(sid))
    s->Acts.push_back({kind, key});
}

void TUserSessions::ReleaseActLock(int sid, int kind, const QVariant& key) {
  WriteSection w(*this);
  TUserSession* s = FindSession(sid);
  if (!s)
    return;
  auto it = std::find_if(s->Acts.begin(), s->Acts.end(),
                         [&](const TUserAct& a) { return a.Kind == kind && usSameKey(a.Key, key); });
  if (it != s->Acts.end())
    s->Acts.erase(it);
}
