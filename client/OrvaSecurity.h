// Identities of the system's users: accounts and groups of the computer,
// known by their security identifiers. The text form of a SID is its binary
// form as lowercase hexadecimal, which the users table stores. The caller is
// the account that runs the program, or, inside the application server, the
// account the transport authenticated for the request being served.
#pragma once

#include "platform/os/Account.h"
#include "platform/rtl/Exception.h"

#include <QString>
#include <QStringList>
#include <optional>

constexpr const char* SidTextAdministrators = "01020000000000052000000020020000";
constexpr const char* SidTextEveryone = "010100000000000100000000";

QString SidToText(const TSid& sid);

// mode 0: account name; 1: domain; 2: domain\account (the account alone
// when the domain is empty). systemName: a computer name, empty for this
// one; only this computer's accounts are known.
bool LookupSidName(const TSid& sid, const QString& systemName, int mode, QString& name);
QString LookupSidNameOrRaise(const TSid& sid, const QString& systemName, int mode);
bool LookupSidTextName(const QString& sidText, const QString& systemName, int mode, QString& name);
// "Unknown NT User Name" when the lookup fails.
QString SidTextToAccountName(const QString& sidText, const QString& systemName);
// mode 0: SID text; 1: domain; 2: SID text + " [Domain: " + domain + "]".
bool AccountNameToSid(const QString& accountName, const QString& systemName, int mode, QString& result,
                      bool& isGroup);

// An account of this computer as the pickers list it.
struct TAccountEntry {
  QString SidText;
  QString Name;
  bool IsGroup = false;
};
// The accounts that can log in (root and the ordinary users), then, unless
// usersOnly, the administrators, everyone and the groups.
QList<TAccountEntry> ListComputerAccounts(bool usersOnly);

// The request by which a client asks vivur-server about the accounts of the
// server's computer (its own computer's differ): `Op` 0 the name of `Sid`,
// 1 the identifier (`Sid`, `Grp`) of `Name` (`Found` 0 when unknown), 2 the
// list `ACCS/ACC` (`Sid`, `Name`, `Grp`), users only with `UsersOnly`.
inline constexpr int ServerAccountsReqNo = 950;

// The identity a request runs as: an account with its groups. The
// Administrators SID is among the groups when the account counts as an
// administrator (root, or a member of the configured administrators group).
struct TCallerToken {
  quint32 Uid = 0;
  QString UserName;
  QList<quint32> GroupIds;
};

// The server sets the authenticated caller of the request running on this
// thread; without one, the caller is the account running the program.
class TCallerImpersonation {
 public:
  explicit TCallerImpersonation(const TCallerToken& caller);
  ~TCallerImpersonation();
  TCallerImpersonation(const TCallerImpersonation&) = delete;
  TCallerImpersonation& operator=(const TCallerImpersonation&) = delete;

 private:
  std::optional<TCallerToken> previous_;
};

// The caller's token, SID text and account name (mode 2).
TCallerToken GetCallerToken(QString& sidText, QString& accountName);

class TBaseSidList {
 public:
  virtual ~TBaseSidList() = default;
  int Count() const { return int(sids_.size()); }
  // An invalid TSid / the empty text when the index is out of range.
  TSid Sid(int index) const;
  QString SidText(int index) const;
  void Clear() { sids_.clear(); }
  bool HasAdministrators() const;

 protected:
  QList<TSid> sids_;
};

class TCallerSid {
 public:
  explicit TCallerSid(const TCallerToken& token);
  const TSid& Sid() const { return sid_; }
  QString AccountName() const;

 private:
  TSid sid_;
};

class TCallerGroups : public TBaseSidList {
 public:
  explicit TCallerGroups(const TCallerToken& token);
};

class TGroupMembers : public TBaseSidList {
 public:
  // Replaces the list by the members of the local group; an unknown group
  // leaves it empty.
  void LoadMembers(const QString& groupName);
  void LoadMembersOfSidText(const QString& sidText);
};

// Whether the caller counts as an administrator, with his account name.
bool IsCallerAdministrator(QString& accountName);
