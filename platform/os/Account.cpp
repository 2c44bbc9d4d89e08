/*
 * Turns POSIX users and groups into account records and security identifiers, and decides who
 * counts as an administrator. Most lookups go through lookup(), which supplies the buffer the
 * reentrant C calls fill; fromPasswd or fromGroup then copies the strings out before that buffer
 * goes away. TSid converts between text, binary and hexadecimal forms, and input that breaks its
 * limits comes back as an invalid TSid. The administrator check takes a group name from the
 * override, the machine registry or a default, looks up its gid and searches the caller's group
 * list for it.
 */
#include "platform/os/Account.h"

#include "platform/os/Registry.h"

#include <QFile>
#include <QMutex>
#include <QStringList>

#include <cerrno>
#include <grp.h>
#include <pwd.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr quint64 UnixAuthority = 22;  // Unix accounts, as Samba maps them
constexpr quint32 UnixUserRid = 1;
constexpr quint32 UnixGroupRid = 2;

QString fromOs(const char* s) { return s ? QString::fromLocal8Bit(s) : QString(); }

// sysconf gives -1 when the system names no limit. The result is just a first size, which the
// callers grow on ERANGE.
size_t bufSize(int which) {
  long n = ::sysconf(which);
  return n > 0 ? size_t(n) : 16384;
}

// Copies the strings, because p's pointers lead into a lookup buffer that the next call overwrites
// or the caller's scope frees.
TOsAccount fromPasswd(const passwd& p) {
  TOsAccount a;
  a.IsGroup = false;
  a.Id = p.pw_uid;
  a.Name = fromOs(p.pw_name);
  a.PrimaryGid = p.pw_gid;
  a.HomeDir = fromOs(p.pw_dir);
  return a;
}

// PrimaryGid and HomeDir keep their defaults, so look at IsGroup first: a PrimaryGid of 0 here
// does not mean the root group.
TOsAccount fromGroup(const group& g) {
  TOsAccount a;
  a.IsGroup = true;
  a.Id = g.gr_gid;
  a.Name = fromOs(g.gr_name);
  return a;
}

// Calls a reentrant getpw*/getgr* function, growing the buffer on ERANGE.
template <typename Rec, typename Fn>
bool lookup(int sizeName, Rec& rec, std::vector<char>& buf, Fn&& fn) {
  buf.resize(bufSize(sizeName));
  for (;;) {
    Rec* res = nullptr;
    int rc = fn(&rec, buf.data(), buf.size(), &res);
    // Doubling ends at 16 MiB (1 << 24), which is ten steps from 16384 bytes; ERANGE after that
    // counts as a failed lookup.
    if (rc == ERANGE && buf.size() < (1u << 24)) {
      buf.resize(buf.size() * 2);
      continue;
    }
    // An unknown account comes back as rc 0 with a null res, so rc alone does not show that rec
    // was filled.
    return rc == 0 && res != nullptr;
  }
}

std::optional<TOsAccount> userById(quint32 uid, std::vector<char>& buf) {
  passwd p{};
  if (!lookup(_SC_GETPW_R_SIZE_MAX, p, buf,
              [&](passwd* r, char* b, size_t n, passwd** res) { return ::getpwuid_r(uid, r, b, n, res); }))
    return std::nullopt;
  return fromPasswd(p);
}

// Guards adminOverride, which the whole process shares; an empty override means the machine
// setting or the default applies.
QMutex adminMutex;
QString adminOverride;

} // namespace

// --- TSid ------------------------------------------------------------------

TSid::TSid(quint64 authority, const QList<quint32>& subAuthorities)
    : valid_(authority < (quint64(1) << 48) && subAuthorities.size() <= 15),
      authority_(authority),
      subs_(subAuthorities) {}

TSid TSid::ForUid(quint32 uid) { return TSid(UnixAuthority, {UnixUserRid, uid}); }
TSid TSid::ForGid(quint32 gid) { return TSid(UnixAuthority, {UnixGroupRid, gid}); }

TSid TSid::Parse(const QString& text) {
  const QStringList parts = text.trimmed().split(QLatin1Char('-'));
  // Three parts are the least (S, 1 and the authority) and 18 the most, with 15 sub-authorities.
  if (parts.size() < 3 || parts.size() > 18 || parts[0].compare(QLatin1String("S"), Qt::CaseInsensitive) != 0 ||
      parts[1] != QLatin1String("1"))
    return TSid();
  // Qt's number conversions also take a plus sign or blanks around the digits, so the characters
  // are checked separately.
  auto digits = [](const QString& s) {
    if (s.isEmpty())
      return false;
    for (QChar c : s)
      if (c < QLatin1Char('0') || c > QLatin1Char('9'))
        return false;
    return true;
  };
  if (!digits(parts[2]))
    return TSid();
  bool ok = false;
  quint64 auth = parts[2].toULongLong(&ok);
  if (!ok || auth >= (quint64(1) << 48))
    return TSid();
  QList<quint32> subs;
  for (int i = 3; i < parts.size(); ++i) {
    // A value such as 4294967296 does not fit 32 bits: ok turns false and the whole text is
    // refused.
    quint32 v = parts[i].toUInt(&ok);
    if (!digits(parts[i]) || !ok)
      return TSid();
    subs << v;
  }
  return TSid(auth, subs);
}

TSid TSid::FromBinary(const QByteArray& d) {
  if (d.size() < 8 || quint8(d[0]) != 1)
    return TSid();
  int count = quint8(d[1]);
  // The size must match the count exactly: S-1-5-32-544 has two sub-authorities and so takes 8 + 4
  // * 2 = 16 bytes.
  if (count > 15 || d.size() != 8 + 4 * count)
    return TSid();
  quint64 auth = 0;
  // The authority has its high byte first, the sub-authorities their low byte first: 00 00 00 00
  // 00 05 is 5, while 20 02 00 00 is 0x220, or 544.
  for (int i = 2; i < 8; ++i)
    auth = (auth << 8) | quint8(d[i]);
  QList<quint32> subs;
  for (int i = 0; i < count; ++i) {
    const int o = 8 + 4 * i;
    subs << (quint32(quint8(d[o])) | quint32(quint8(d[o + 1])) << 8 | quint32(quint8(d[o + 2])) << 16 |
             quint32(quint8(d[o + 3])) << 24);
  }
  return TSid(auth, subs);
}

TSid TSid::FromHexText(const QString& hex) {
  // The longest form has 2 * (8 + 60) = 136 digits. An empty text passes here, but FromBinary
  // refuses it for want of 8 bytes.
  if (hex.size() % 2 || hex.size() > 2 * (8 + 4 * 15))
    return TSid();
  for (QChar c : hex)
    if (!c.isDigit() && !(c.toLower() >= QLatin1Char('a') && c.toLower() <= QLatin1Char('f')))
      return TSid();
  return FromBinary(QByteArray::fromHex(hex.toLatin1()));
}

QString TSid::ToString() const {
  if (!valid_)
    return QString();
  QString s = QStringLiteral("S-1-%1").arg(authority_);
  for (quint32 v : subs_)
    s += QLatin1Char('-') + QString::number(v);
  return s;
}

QByteArray TSid::ToBinary() const {
  if (!valid_)
    return QByteArray();
  QByteArray d;
  d.append(char(1));
  d.append(char(subs_.size()));
  for (int shift = 40; shift >= 0; shift -= 8)
    d.append(char((authority_ >> shift) & 0xff));
  for (quint32 v : subs_)
    for (int shift = 0; shift < 32; shift += 8)
      d.append(char((v >> shift) & 0xff));
  return d;
}

// An invalid identifier gives an empty text, which FromHexText turns back into an invalid one.
QString TSid::ToHexText() const { return QString::fromLatin1(ToBinary().toHex()); }

// Writes *uid only when the answer is true, so a caller's own default survives a false one.
bool TSid::IsUnixUser(quint32* uid) const {
  if (!valid_ || authority_ != UnixAuthority || subs_.size() != 2 || subs_[0] != UnixUserRid)
    return false;
  if (uid)
    *uid = subs_[1];
  return true;
}

bool TSid::IsUnixGroup(quint32* gid) const {
  if (!valid_ || authority_ != UnixAuthority || subs_.size() != 2 || subs_[0] != UnixGroupRid)
    return false;
  if (gid)
    *gid = subs_[1];
  return true;
}

TSid SidAdministrators() { return TSid(5, {32, 544}); }
TSid SidEveryone() { return TSid(1, {0}); }

// --- accounts --------------------------------------------------------------

std::optional<TOsAccount> LookupUserById(quint32 uid) {
  std::vector<char> buf;
  return userById(uid, buf);
}

std::optional<TOsAccount> LookupGroupById(quint32 gid) {
  std::vector<char> buf;
  group g{};
  if (!lookup(_SC_GETGR_R_SIZE_MAX, g, buf,
              [&](group* r, char* b, size_t n, group** res) { return ::getgrgid_r(gid, r, b, n, res); }))
    return std::nullopt;
  return fromGroup(g);
}

std::optional<TOsAccount> LookupUserByName(const QString& name) {
  if (name.isEmpty())
    return std::nullopt;
  QByteArray n = name.toLocal8Bit();
  std::vector<char> buf;
  passwd p{};
  if (!lookup(_SC_GETPW_R_SIZE_MAX, p, buf,
              [&](passwd* r, char* b, size_t sz, passwd** res) { return ::getpwnam_r(n.constData(), r, b, sz, res); }))
    return std::nullopt;
  return fromPasswd(p);
}

std::optional<TOsAccount> LookupGroupByName(const QString& name) {
  if (name.isEmpty())
    return std::nullopt;
  QByteArray n = name.toLocal8Bit();
  std::vector<char> buf;
  group g{};
  if (!lookup(_SC_GETGR_R_SIZE_MAX, g, buf,
              [&](group* r, char* b, size_t sz, group** res) { return ::getgrnam_r(n.constData(), r, b, sz, res); }))
    return std::nullopt;
  return fromGroup(g);
}

std::optional<TOsAccount> LookupAccountByName(const QString& name) {
  if (auto u = LookupUserByName(name))
    return u;
  return LookupGroupByName(name);
}

// Identifiers of other authorities, such as SidAdministrators(), have no POSIX account and give
// nullopt.
std::optional<TOsAccount> LookupAccountBySid(const TSid& sid) {
  quint32 id = 0;
  if (sid.IsUnixUser(&id))
    return LookupUserById(id);
  if (sid.IsUnixGroup(&id))
    return LookupGroupById(id);
  return std::nullopt;
}

QList<quint32> AccountGroupIds(const QString& userName, quint32 primaryGid) {
  // Starting with the primary group puts it first; the loop at the end skips it when getgrouplist
  // names it again.
  QList<quint32> r{primaryGid};
  QByteArray n = userName.toLocal8Bit();
  std::vector<gid_t> groups(64);
  for (;;) {
    int count = int(groups.size());
    if (::getgrouplist(n.constData(), primaryGid, groups.data(), &count) >= 0) {
      groups.resize(count);
      break;
    }
    // A failed call normally leaves the needed count here. If that is no larger than the present
    // size, doubling keeps the loop from repeating the same call.
    if (count <= int(groups.size()))
      count = int(groups.size()) * 2;
    // Past this limit the answer is the primary group alone.
    if (count > 65536)
      return r;
    groups.resize(count);
  }
  for (gid_t g : groups)
    if (!r.contains(g))
      r << g;
  return r;
}

quint32 CurrentUserId() { return ::geteuid(); }

QString CurrentUserName() {
  if (auto a = LookupUserById(CurrentUserId()))
    return a->Name;
  return QString::number(CurrentUserId());
}

TSid CurrentUserSid() { return TSid::ForUid(CurrentUserId()); }

QList<quint32> CurrentGroupIds() {
  if (auto a = LookupUserById(CurrentUserId())) {
    QList<quint32> r = AccountGroupIds(a->Name, a->PrimaryGid);
    // The effective gid can differ from the account's primary group, as in a set-gid process, and
    // it counts too.
    if (!r.contains(::getegid()))
      r << ::getegid();
    return r;
  }
  QList<quint32> r{::getegid()};
  // Size 0 asks for the count alone. If the second call fails, n is -1 and the loop adds nothing.
  int n = ::getgroups(0, nullptr);
  if (n > 0) {
    std::vector<gid_t> g(n);
    n = ::getgroups(n, g.data());
    for (int i = 0; i < n; ++i)
      if (!r.contains(g[i]))
        r << g[i];
  }
  return r;
}

QList<TSid> CurrentGroupSids() {
  QList<TSid> r;
  for (quint32 g : CurrentGroupIds())
    r << TSid::ForGid(g);
  return r;
}

QList<TOsAccount> GroupMembers(quint32 gid) {
  QList<TOsAccount> r;
  // A user may be listed in the group and also have it as primary group; the uid decides, and the
  // first entry stays.
  auto add = [&r](const TOsAccount& a) {
    for (const TOsAccount& x : r)
      if (x.Id == a.Id)
        return;
    r << a;
  };
  {
    std::vector<char> buf;
    group g{};
    // g.gr_mem points into buf, and LookupUserByName has its own buffer, so the list stays intact
    // during the walk. Listed names without a user entry are left out.
    if (lookup(_SC_GETGR_R_SIZE_MAX, g, buf,
               [&](group* rec, char* b, size_t n, group** res) { return ::getgrgid_r(gid, rec, b, n, res); }))
      for (char** m = g.gr_mem; m && *m; ++m)
        if (auto u = LookupUserByName(fromOs(*m)))
          add(*u);
  }
  // The passwd enumeration is one cursor per process.
  static QMutex enumMutex;
  // Held through endpwent, or two calls at once would each get a part of the entries.
  QMutexLocker lock(&enumMutex);
  ::setpwent();
  std::vector<char> buf(bufSize(_SC_GETPW_R_SIZE_MAX));
  for (;;) {
    passwd p{};
    passwd* res = nullptr;
    int rc = ::getpwent_r(&p, buf.data(), buf.size(), &res);
    if (rc == ERANGE && buf.size() < (1u << 24)) {
      buf.resize(buf.size() * 2);
      continue;
    }
    if (rc != 0 || !res)
      break;
    if (p.pw_gid == gid)
      add(fromPasswd(p));
  }
  ::endpwent();
  return r;
}

QString AdministratorsGroupName() {
  {
    QMutexLocker lock(&adminMutex);
    if (!adminOverride.isEmpty())
      return adminOverride;
  }
  TRegistry reg(HKEY_LOCAL_MACHINE);
  // A machine hive that other accounts may write loads as empty, so the key is not found and the
  // default applies.
  if (reg.OpenKeyReadOnly(QStringLiteral("\\Software\\Orva\\VivUR"))) {
    QString name = reg.ReadString(QStringLiteral("AdminGroup")).trimmed();
    if (!name.isEmpty())
      return name;
  }
  return QStringLiteral("sudo");
}

// A name of blanks trims to an empty one and so removes the override.
void SetAdministratorsGroupName(const QString& name) {
  QMutexLocker lock(&adminMutex);
  adminOverride = name.trimmed();
}

bool IsAdministrator(quint32 uid, const QList<quint32>& groupIds) {
  if (uid == 0)
    return true;
  // When no group has the configured name, root alone is an administrator.
  auto g = LookupGroupByName(AdministratorsGroupName());
  return g && groupIds.contains(g->Id);
}

bool IsCurrentUserAdministrator() { return IsAdministrator(CurrentUserId(), CurrentGroupIds()); }

QString ComputerName() {
  // The zeroed last byte, kept out of the length passed on, ends the text even if the host name is
  // cut off.
  char buf[256] = {};
  if (::gethostname(buf, sizeof buf - 1) != 0)
    return QString();
  QString name = QString::fromLocal8Bit(buf);
  int dot = name.indexOf(QLatin1Char('.'));
  // A dot in first place does not cut, as that would leave an empty name.
  return dot > 0 ? name.left(dot) : name;
}
