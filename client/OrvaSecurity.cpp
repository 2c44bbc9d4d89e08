/*
 * Translates between security identifiers and account names of this computer, tells who the
 * current caller is and collects group memberships as SID lists. Lookups answer only for the local
 * computer, and Administrators and Everyone are recognised as fixed identities before the system's
 * accounts are asked. GetCallerToken prefers the caller that TCallerImpersonation set on the
 * thread and otherwise returns a briefly cached token of the process's account. TCallerGroups
 * turns such a token into SIDs, and IsCallerAdministrator looks for the Administrators SID among
 * them.
 */
#include "client/OrvaSecurity.h"

#include <QMutex>

#include <chrono>
#include <grp.h>
#include <pwd.h>

namespace {

// Each thread has its own caller, so requests served side by side do not see each other's. Work
// handed to another thread does not inherit it.
thread_local std::optional<TCallerToken> tCaller;

bool isLocalSystem(const QString& systemName) {
  return systemName.isEmpty() || systemName.compare(ComputerName(), Qt::CaseInsensitive) == 0 ||
         systemName == QLatin1String("localhost") || systemName == QLatin1String(".");
}

// Name and domain of a SID this computer knows.
bool resolve(const TSid& sid, QString& account, QString& domain) {
  if (!sid.IsValid())
    return false;
  if (sid == SidAdministrators()) {
    account = QStringLiteral("Administrators");
    domain = QStringLiteral("BUILTIN");
    return true;
  }
  if (sid == SidEveryone()) {
    account = QStringLiteral("Everyone");
    domain.clear();
    return true;
  }
  const auto a = LookupAccountBySid(sid);
  if (!a)
    return false;
  account = a->Name;
  domain = ComputerName();
  return true;
}

QString compose(const QString& account, const QString& domain, int mode) {
  switch (mode) {
    case 0:
      return account;
    case 1:
      return domain;
    default:
      return domain.isEmpty() ? account : domain + QLatin1Char('\\') + account;
  }
}

}  // namespace

QString SidToText(const TSid& sid) { return sid.ToHexText(); }

bool LookupSidName(const TSid& sid, const QString& systemName, int mode, QString& name) {
  QString account, domain;
  // The lookup fills local variables, so the caller's name keeps its old value on failure.
  if (!isLocalSystem(systemName) || !resolve(sid, account, domain))
    return false;
  name = compose(account, domain, mode);
  return true;
}

QString LookupSidNameOrRaise(const TSid& sid, const QString& systemName, int mode) {
  QString name;
  // The number is fixed, whichever check failed, and appears in decimal and hexadecimal: "1332
  // (534)".
  if (!LookupSidName(sid, systemName, mode, name))
    throw Exception(QStringLiteral("LookupAccountSid failed - LastError: %1 (%2)").arg(1332).arg(1332, 0, 16));
  return name;
}

bool LookupSidTextName(const QString& sidText, const QString& systemName, int mode, QString& name) {
  if (sidText.size() >= 500)
    return false;
  return LookupSidName(TSid::FromHexText(sidText), systemName, mode, name);
}

QString SidTextToAccountName(const QString& sidText, const QString& systemName) {
  QString name;
  return LookupSidTextName(sidText, systemName, 2, name) ? name : QStringLiteral("Unknown NT User Name");
}

bool AccountNameToSid(const QString& accountName, const QString& systemName, int mode, QString& result,
                      bool& isGroup) {
  if (!isLocalSystem(systemName))
    return false;
  // "DOMAIN\name" names an account of that domain; only this computer's.
  QString name = accountName;
  QString domain;
  // Cut at the first backslash: "PC1\ali" gives the domain "PC1" and the name "ali".
  const int slash = name.indexOf(QLatin1Char('\\'));
  if (slash >= 0) {
    domain = name.left(slash);
    name = name.mid(slash + 1);
  }
  TSid sid;
  if (name.compare(QLatin1String("Administrators"), Qt::CaseInsensitive) == 0 &&
      (domain.isEmpty() || domain.compare(QLatin1String("BUILTIN"), Qt::CaseInsensitive) == 0)) {
    sid = SidAdministrators();
    isGroup = true;
    // Set even when the name came without a domain, so modes 1 and 2 report BUILTIN for a plain
    // "Administrators".
    domain = QStringLiteral("BUILTIN");
  } else if (name.compare(QLatin1String("Everyone"), Qt::CaseInsensitive) == 0 && domain.isEmpty()) {
    sid = SidEveryone();
    isGroup = true;
  } else {
    // A name without a domain is taken as local. A given domain must pass isLocalSystem, so
    // ".\ali" works like the computer's own name. The failing returns leave result and isGroup
    // untouched.
    if (!domain.isEmpty() && !isLocalSystem(domain))
      return false;
    const auto a = LookupAccountByName(name);
    if (!a)
      return false;
    sid = a->Sid();
    isGroup = a->IsGroup;
    domain = ComputerName();
  }
  switch (mode) {
    case 0:
      result = SidToText(sid);
      break;
    case 1:
      result = domain;
      break;
    default:
      result = SidToText(sid) + QStringLiteral(" [Domain: ") + domain + QLatin1Char(']');
  }
  return true;
}

// The previous caller is saved before the new one replaces it, so these objects can nest. They
// must be destroyed on the thread that made them and in reverse order, or the wrong caller is put
// back.
TCallerImpersonation::TCallerImpersonation(const TCallerToken& caller) : previous_(tCaller) { tCaller = caller; }

TCallerImpersonation::~TCallerImpersonation() { tCaller = previous_; }

namespace {

// Fills in the two texts and returns the token unchanged. When the uid cannot be resolved to a
// name, the account name is made from the token's own UserName.
TCallerToken tokenOf(const TCallerToken& t, QString& sidText, QString& accountName) {
  const TSid sid = TSid::ForUid(t.Uid);
  sidText = SidToText(sid);
  if (!LookupSidName(sid, QString(), 2, accountName))
    accountName = ComputerName() + QLatin1Char('\\') + t.UserName;
  return t;
}

// The process's own account as the system tells it, read again once a few
// seconds have passed (a change of its name or groups is seen then), not
// through the account files on every call of a busy screen.
struct TOwnAccount {
  // Guards the fields below, which are shared by the threads that have no caller of their own.
  QMutex Lock;
  bool Read = false;
  std::chrono::steady_clock::time_point ReadAt;
  TCallerToken Token;
  QString SidText, AccountName;
};

constexpr auto kOwnAccountLife = std::chrono::seconds(5);

}  // namespace

TCallerToken GetCallerToken(QString& sidText, QString& accountName) {
  // An impersonated caller is resolved anew on each call and must not enter the cache, which
  // describes the process's account.
  if (tCaller)
    return tokenOf(*tCaller, sidText, accountName);
  static TOwnAccount own;
  QMutexLocker lock(&own.Lock);
  const auto now = std::chrono::steady_clock::now();
  const quint32 uid = CurrentUserId();
  // A changed uid also forces a new read. After a read at 0 s, a call at 4.9 s is answered from
  // the cache and one at 5 s reads again; the steady clock keeps this independent of changes to
  // the system time.
  if (!own.Read || own.Token.Uid != uid || now - own.ReadAt >= kOwnAccountLife) {
    TCallerToken t;
    t.Uid = uid;
    t.UserName = CurrentUserName();
    t.GroupIds = CurrentGroupIds();
    own.Token = tokenOf(t, own.SidText, own.AccountName);
    own.ReadAt = now;
    own.Read = true;
  }
  sidText = own.SidText;
  accountName = own.AccountName;
  return own.Token;
}

TSid TBaseSidList::Sid(int i) const { return i >= 0 && i < sids_.size() ? sids_[i] : TSid(); }

QString TBaseSidList::SidText(int i) const { return i >= 0 && i < sids_.size() ? SidToText(sids_[i]) : QString(); }

bool TBaseSidList::HasAdministrators() const {
  for (const TSid& s : sids_)
    if (SidToText(s) == QLatin1String(SidTextAdministrators))
      return true;
  return false;
}

TCallerSid::TCallerSid(const TCallerToken& token) : sid_(TSid::ForUid(token.Uid)) {}

// An invalid SID gives the empty text, but a valid one that cannot be resolved raises.
QString TCallerSid::AccountName() const {
  if (!sid_.IsValid())
    return QString();
  return LookupSidNameOrRaise(sid_, QString(), 2);
}

TCallerGroups::TCallerGroups(const TCallerToken& token) {
  for (quint32 gid : token.GroupIds)
    sids_.append(TSid::ForGid(gid));
  sids_.append(SidEveryone());
  if (IsAdministrator(token.Uid, token.GroupIds))
    sids_.append(SidAdministrators());
}

void TGroupMembers::LoadMembers(const QString& groupName) {
  Clear();
  if (groupName.compare(QLatin1String("Administrators"), Qt::CaseInsensitive) == 0) {
    // The administrators are root and the configured group's members.
    if (auto root = LookupUserById(0))
      sids_.append(root->Sid());
    // Root may belong to the configured group too, so SIDs already in the list are skipped.
    if (auto g = LookupGroupByName(AdministratorsGroupName()))
      for (const TOsAccount& m : GroupMembers(g->Id))
        if (!sids_.contains(m.Sid()))
          sids_.append(m.Sid());
    return;
  }
  const auto g = LookupGroupByName(groupName);
  if (!g)
    return;
  for (const TOsAccount& m : GroupMembers(g->Id))
    sids_.append(m.Sid());
}

void TGroupMembers::LoadMembersOfSidText(const QString& sidText) {
  QString name;
  // Mode 0 gives the bare name that LoadMembers compares; "BUILTIN\Administrators" would miss its
  // special case.
  if (!LookupSidTextName(sidText, QString(), 0, name)) {
    Clear();
    return;
  }
  LoadMembers(name);
}

// The account name is filled in whether or not the answer is true.
bool IsCallerAdministrator(QString& accountName) {
  QString sidText;
  const TCallerToken t = GetCallerToken(sidText, accountName);
  return TCallerGroups(t).HasAdministrators();
}

QList<TAccountEntry> ListComputerAccounts(bool usersOnly) {
  QList<TAccountEntry> list;
  // Accounts of this computer that can log in (uid 0 or above the system range).
  setpwent();
  // The system may reuse this record on the next getpwent call, so its values are copied into the
  // entry at once. Uid 999 is left out, 1000 is listed.
  while (passwd* pw = getpwent())
    if (pw->pw_uid == 0 || pw->pw_uid >= 1000)
      list.append({SidToText(TSid::ForUid(pw->pw_uid)), QString::fromLocal8Bit(pw->pw_name), false});
  endpwent();
  if (!usersOnly) {
    list.append({SidToText(SidAdministrators()), QStringLiteral("BUILTIN\\Administrators"), true});
    list.append({SidToText(SidEveryone()), QStringLiteral("Everyone"), true});
    setgrent();
    while (group* gr = getgrent())
      list.append({SidToText(TSid::ForGid(gr->gr_gid)), QString::fromLocal8Bit(gr->gr_name), true});
    endgrent();
  }
  return list;
}
