/*
 * Makes a system account for the life of one object. The constructor gives up at the first step
 * that fails, leaving made_ false, so callers check Made() before using the name and password.
 */
#include "platform/testkit/PamAccount.h"

#include <QProcess>
#include <QRandomGenerator>

#include <pwd.h>
#include <unistd.h>

namespace testkit {

ThrowawayAccount::ThrowawayAccount(const QString& prefix, const QString& tag) {
  name_ = prefix + QString::number(getpid()) + tag;
  quint32 raw[3];
  QRandomGenerator::system()->fillRange(raw);
  // Three 32-bit numbers are 12 bytes, hence 24 hex digits, with no colon or line break to upset
  // the chpasswd line.
  password_ = QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(raw), sizeof raw).toHex());
  if (geteuid() != 0)
    return;
  // Arguments go as a list: no shell reads the name.
  if (QProcess::execute(QStringLiteral("useradd"), {QStringLiteral("-M"), QStringLiteral("-s"),
                                                    QStringLiteral("/usr/sbin/nologin"), name_}) != 0)
    return;
  // Set before the password step, so the destructor removes the account even if a later step
  // fails.
  added_ = true;
  QProcess chpasswd;
  chpasswd.start(QStringLiteral("chpasswd"), {});
  if (!chpasswd.waitForStarted(10000))
    return;
  chpasswd.write((name_ + QLatin1Char(':') + password_ + QLatin1Char('\n')).toUtf8());
  chpasswd.closeWriteChannel();
  if (!chpasswd.waitForFinished(30000) || chpasswd.exitStatus() != QProcess::NormalExit || chpasswd.exitCode() != 0)
    return;
  if (const passwd* pw = getpwnam(name_.toUtf8().constData()))
    uid_ = pw->pw_uid;
  made_ = uid_ != 0;
}

ThrowawayAccount::~ThrowawayAccount() {
  if (added_)
    QProcess::execute(QStringLiteral("userdel"), {name_});
}

}  // namespace testkit
