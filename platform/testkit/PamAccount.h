// A local account with a random password, for tests that log in through
// PAM (root only: it is made with useradd and removed with userdel when the
// object goes, also when the test fails).
//
//   testkit::ThrowawayAccount account(QStringLiteral("vvl"));
//   VIVUR_REQUIRE(account.Made(), "root, to make a throwaway PAM account");
#pragma once

#include <QString>

namespace testkit {

class ThrowawayAccount {
 public:
  // The name is `prefix`, the process id and `tag`; no home folder, no shell.
  explicit ThrowawayAccount(const QString& prefix, const QString& tag = QString());
  ~ThrowawayAccount();
  ThrowawayAccount(const ThrowawayAccount&) = delete;
  ThrowawayAccount& operator=(const ThrowawayAccount&) = delete;

  bool Made() const { return made_; }
  const QString& Name() const { return name_; }
  const QString& Password() const { return password_; }
  unsigned Uid() const { return uid_; }

 private:
  QString name_, password_;
  unsigned uid_ = 0;
  bool made_ = false;
  bool added_ = false;
};

}  // namespace testkit
