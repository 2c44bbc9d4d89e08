// Accounts and groups of this computer as the system's identities: a POSIX
// user stands for an account with the security identifier S-1-22-1-<uid>, a
// POSIX group for a group with S-1-22-2-<gid>. The role of the
// Administrators group is played by root and by the members of one group
// (default "sudo", or the machine setting "AdminGroup" under
// "\Software\Orva\VivUR").
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

// A security identifier: revision 1, a 48-bit identifier authority and up to
// 15 32-bit sub-authorities. Texts: "S-1-22-1-1000" (ToString) and the
// binary form written as lowercase hexadecimal (ToHexText), which is what the
// users table stores.
class TSid {
 public:
  TSid() = default;
  TSid(quint64 authority, const QList<quint32>& subAuthorities);

  static TSid ForUid(quint32 uid);
  static TSid ForGid(quint32 gid);
  // An invalid TSid when the text is not one.
  static TSid Parse(const QString& text);
  static TSid FromBinary(const QByteArray& data);
  static TSid FromHexText(const QString& hex);  // case-insensitive

  bool IsValid() const { return valid_; }
  QString ToString() const;
  QByteArray ToBinary() const;
  QString ToHexText() const;

  // The uid or gid of a Unix account identifier.
  bool IsUnixUser(quint32* uid = nullptr) const;
  bool IsUnixGroup(quint32* gid = nullptr) const;

  quint64 Authority() const { return authority_; }
  const QList<quint32>& SubAuthorities() const { return subs_; }

  bool operator==(const TSid& o) const {
    return valid_ == o.valid_ && authority_ == o.authority_ && subs_ == o.subs_;
  }
  bool operator!=(const TSid& o) const { return !(*this == o); }

 private:
  bool valid_ = false;
  quint64 authority_ = 0;
  QList<quint32> subs_;
};

// Well-known identifiers.
TSid SidAdministrators();  // S-1-5-32-544
TSid SidEveryone();        // S-1-1-0

struct TOsAccount {
  bool IsGroup = false;
  quint32 Id = 0;         // uid or gid
  QString Name;
  quint32 PrimaryGid = 0;  // users only
  QString HomeDir;         // users only

  TSid Sid() const { return IsGroup ? TSid::ForGid(Id) : TSid::ForUid(Id); }
};

// The account that runs this process (effective uid).
quint32 CurrentUserId();
// Its name; the uid as text when the account database does not know it.
QString CurrentUserName();
TSid CurrentUserSid();
// Group ids of the current account: its primary group first, then the
// groups the account database gives it (getgrouplist); without an entry in
// the database, the process's own groups.
QList<quint32> CurrentGroupIds();
QList<TSid> CurrentGroupSids();

// Groups of an account by the account database: primary group first.
QList<quint32> AccountGroupIds(const QString& userName, quint32 primaryGid);

std::optional<TOsAccount> LookupUserById(quint32 uid);
std::optional<TOsAccount> LookupGroupById(quint32 gid);
std::optional<TOsAccount> LookupUserByName(const QString& name);
std::optional<TOsAccount> LookupGroupByName(const QString& name);
// A user of that name, else a group of that name.
std::optional<TOsAccount> LookupAccountByName(const QString& name);
// The user or group of a Unix identifier (S-1-22-1-n, S-1-22-2-n).
std::optional<TOsAccount> LookupAccountBySid(const TSid& sid);

// Members of a group: the users listed in it and those whose primary group
// it is, each once, in the database's order.
QList<TOsAccount> GroupMembers(quint32 gid);

// The group whose members count as administrators. A name set here wins
// over the machine setting; an empty name goes back to the setting.
QString AdministratorsGroupName();
void SetAdministratorsGroupName(const QString& name);

// Root, or a member of the administrators group.
bool IsAdministrator(quint32 uid, const QList<quint32>& groupIds);
bool IsCurrentUserAdministrator();

// This computer's name (the host name up to the first dot).
QString ComputerName();
