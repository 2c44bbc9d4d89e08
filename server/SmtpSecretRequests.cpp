/*
 * Stores SMTP passwords encrypted in the database and answers whether one is set. A request is
 * first mapped to a row number by the caller's rights, then the password is sealed and stored if
 * the request asks for it, and the reply reports only whether a row exists. Sealing and opening
 * both go through key(), which loads the key file once for a path and creates it when it is
 * missing. The cached key and its path are shared by the process and guarded by one mutex.
 */
#include "server/SmtpSecretRequests.h"

#include "client/RequestEval.h"
#include "client/SmtpSecret.h"
#include "core/XMLUtils.h"
#include "platform/db/DbConnection.h"
#include "platform/os/Registry.h"
#include "platform/rtl/Literal.h"
#include "platform/xml/DOMDocument.h"
#include "server/DefinitionProviders.h"
#include "server/GeneralRequests.h"
#include "server/OrvaVQSrvDM.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <fcntl.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A password longer than this is no password.
constexpr int MaxSmtpPasswordLength = 256;

// The cached key counts only while loadedFrom equals the path in force, so SetSmtpKeyPath need not
// clear it: the next call to key() sees the difference and loads again.
struct KeyState {
  QMutex lock;
  QString path;           // set by SetSmtpKeyPath; empty: the default
  QString loadedFrom;     // the file the key below came from
  QByteArray key;
};
KeyState& keyState() {
  static KeyState s;
  return s;
}

[[noreturn]] void keyError(const QString& path, const char* what) {
  throw Exception(QStringLiteral("Sys Error: SMTP secret key %1 - %2").arg(path, QLatin1String(what)));
}

// sodium_init returns 1 when the library is already running, so only a negative result is a
// failure and repeated calls do no harm.
void startSodium() {
  if (sodium_init() < 0)
    throw Exception(QStringLiteral("Sys Error: the encryption library could not start"));
}

// Reads the key from an open file, refusing one that others may read.
QByteArray readKey(int fd, const QString& path) {
  // The open descriptor is examined, not the path, so the file that is checked is the file that is
  // read.
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
    keyError(path, "not a regular file");
  // The mask 077 covers the group and other bits: mode 0600 gives 0 and passes, mode 0640 gives
  // 040 and is refused.
  if (st.st_uid != ::geteuid() || (st.st_mode & 077) != 0)
    keyError(path, "readable by other accounts");
  QByteArray key(crypto_secretbox_KEYBYTES, '\0');
  if (st.st_size != crypto_secretbox_KEYBYTES || ::read(fd, key.data(), size_t(key.size())) != key.size())
    keyError(path, "of the wrong size");
  return key;
}

// A new key is written to a file of its own and linked into place, so two
// servers starting at once agree on one key.
void createKey(const QString& path) {
  const QString dir = QFileInfo(path).absolutePath();
  if (!QFileInfo::exists(dir)) {
    if (!QDir().mkpath(dir))
      keyError(path, "its folder cannot be made");
    ::chmod(QFile::encodeName(dir).constData(), 0700);
  }
  // Makes the key, writes it under a name holding the process id, then links that file to the
  // final name. link() does not replace an existing file: if another server was first it fails
  // with EEXIST, which counts as success, and key() then reads the winner's file.
  QByteArray key(crypto_secretbox_KEYBYTES, '\0');
  randombytes_buf(key.data(), size_t(key.size()));
  const QByteArray tmp = QFile::encodeName(path + QStringLiteral(".%1.new").arg(::getpid()));
  const int fd = ::open(tmp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0)
    keyError(path, "cannot be written");
  // Flushed before the link, so that the final name does not appear over bytes that are not yet on
  // disk.
  const bool written = ::write(fd, key.constData(), size_t(key.size())) == key.size() && ::fsync(fd) == 0;
  ::close(fd);
  // This copy is not handed back. The caller reads the key from the linked file, which may hold
  // another server's key.
  sodium_memzero(key.data(), size_t(key.size()));
  const int linked = written ? ::link(tmp.constData(), QFile::encodeName(path).constData()) : -1;
  // Saved before unlink, which may overwrite errno.
  const int linkErr = errno;
  ::unlink(tmp.constData());
  if (!written || (linked != 0 && linkErr != EEXIST))
    keyError(path, "cannot be written");
}

QByteArray key() {
  KeyState& s = keyState();
  QMutexLocker l(&s.lock);
  const QString path = s.path.isEmpty() ? DefaultSmtpKeyPath() : s.path;
  if (s.loadedFrom == path && !s.key.isEmpty())
    return s.key;
  startSodium();
  const QByteArray name = QFile::encodeName(path);
  // O_NOFOLLOW makes the open fail when the last part of the path is a symbolic link. That error
  // is not ENOENT, so no key is created for it.
  int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0 && errno == ENOENT) {
    createKey(path);
    fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  }
  if (fd < 0)
    keyError(path, "cannot be read");
  // When readKey raises, the descriptor is closed and neither the key nor loadedFrom has changed,
  // so the next call tries the file again.
  try {
    s.key = readKey(fd, path);
  } catch (...) {
    ::close(fd);
    throw;
  }
  ::close(fd);
  s.loadedFrom = path;
  return s.key;
}

[[noreturn]] void ssrRefuse() { throw Exception(QString::fromUtf8(SAccessLevelError)); }

// The row of the request's scope: 0 for the system, else the caller's user
// number. Refuses a caller without the facility or, for his own, without a
// user record.
int scopeRow(TOrvaVQSrvDM& dm, const TDOMNode& root) {
  // Scope and facility are tested together: 12 for the system's row, 13 for the caller's own. The
  // row number comes from the session, never from the request, so a caller with facility 13
  // reaches only his own row.
  TRequestEval& eval = dm.RequestEval();
  const int scope = GetXMLAttrInt(root, l1(SmtpScopeAttr));
  if (scope == int(TSmtpScope::System)) {
    if (!eval.HasFacility(12))
      ssrRefuse();
    return 0;
  }
  if (scope != int(TSmtpScope::User) || !eval.HasFacility(13) || eval.UserInf().Num <= 0)
    ssrRefuse();
  return eval.UserInf().Num;
}

// Delete and insert serve a first password and a changed one alike. An empty password stops after
// the delete and so clears the stored one.
void storePassword(DbConnection& conn, int row, const QString& password) {
  conn.execute(QStringLiteral("delete from _SmtpSecrets where ss_UserNum = ?"), {DbValue(row)});
  if (!password.isEmpty())
    conn.execute(QStringLiteral("insert into _SmtpSecrets (ss_UserNum, ss_Secret) values (?, ?)"),
                 {DbValue(row), DbValue(SealSmtpPassword(password))});
}

void smtpPasswordRequest(TOrvaVQSrvDM& dm, TDOMDocument& req, TDOMDocument& rep) {
  const TDOMNode root = req.documentElement();
  const int row = scopeRow(dm, root);
  DbConnection& conn = dm.Connection();
  if (GetXMLAttrBool(root, l1(SmtpSetAttr)))
    storePassword(conn, row, GetLimitedXMLAttrStr(root, SmtpPasswordAttr, MaxSmtpPasswordLength));
  // Asked after any change, so the reply shows the state the request left behind. Without the set
  // attribute the request only asks.
  auto cur = conn.query(QStringLiteral("select count(*) from _SmtpSecrets where ss_UserNum = ?"), {DbValue(row)});
  rep.documentElement().setAttribute(l1(SmtpHasPasswordAttr), cur->next() && cur->value(0).toInt() > 0 ? 1 : 0);
}

}  // namespace

QString DefaultSmtpKeyPath() {
  return QFileInfo(RegistryHivePath(HKEY_CURRENT_USER)).absolutePath() + QStringLiteral("/smtp-secret.key");
}

void SetSmtpKeyPath(const QString& path) {
  KeyState& s = keyState();
  QMutexLocker l(&s.lock);
  s.path = path;
}

QString SealSmtpPassword(const QString& password) {
  const QByteArray k = key();
  QByteArray plain = password.toUtf8();
  // The layout is nonce, authentication tag, encrypted text. A password of 8 bytes takes 24 + 16 +
  // 8 = 48 bytes, stored as 64 base64 characters. OpenSmtpPassword relies on the same order.
  QByteArray box(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + plain.size(), '\0');
  auto* out = reinterpret_cast<unsigned char*>(box.data());
  // Each sealing needs a fresh nonce, since secretbox loses its protection when a nonce is used
  // twice with one key. The same password therefore gives a different text each time.
  randombytes_buf(out, crypto_secretbox_NONCEBYTES);
  crypto_secretbox_easy(out + crypto_secretbox_NONCEBYTES, reinterpret_cast<const unsigned char*>(plain.constData()),
                        (unsigned long long)plain.size(), out, reinterpret_cast<const unsigned char*>(k.constData()));
  sodium_memzero(plain.data(), size_t(plain.size()));
  return QString::fromLatin1(box.toBase64());
}

QString OpenSmtpPassword(const QString& sealed) {
  const QByteArray k = key();
  const QByteArray box = QByteArray::fromBase64(sealed.toLatin1());
  const int head = crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES;
  // Below 40 bytes there is no room for nonce and tag, and the size of plain would be negative.
  // Exactly 40 bytes is a sealed empty password.
  if (box.size() < head)
    throw Exception(QStringLiteral("Sys Error: the stored SMTP password is damaged"));
  QByteArray plain(box.size() - head, '\0');
  const auto* in = reinterpret_cast<const unsigned char*>(box.constData());
  // The length passed covers tag and text but not the nonce. A failed tag check means another key
  // or altered bytes.
  if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(plain.data()), in + crypto_secretbox_NONCEBYTES,
                                 (unsigned long long)(box.size() - crypto_secretbox_NONCEBYTES), in,
                                 reinterpret_cast<const unsigned char*>(k.constData())) != 0)
    throw Exception(QStringLiteral("Sys Error: the stored SMTP password was sealed with another key"));
  const QString password = QString::fromUtf8(plain);
  sodium_memzero(plain.data(), size_t(plain.size()));
  return password;
}

QString ReadSmtpPassword(TOrvaVQSrvDM& dm, int userNum) {
  auto cur = dm.Connection().query(QStringLiteral("select ss_Secret from _SmtpSecrets where ss_UserNum = ?"),
                                   {DbValue(userNum)});
  return cur->next() ? OpenSmtpPassword(cur->value(0).toString()) : QString();
}

// The handler keeps a pointer to dm, so it must not run once dm is gone.
void RegisterSmtpSecretRequest(TOrvaVQSrvDM& dm) {
  TOrvaVQSrvDM* m = &dm;
  dm.RegisterXMLRequest(SmtpPasswordRequest, [m](int, TDOMDocument& req, TDOMDocument& rep, int&, QString&, bool&) {
    smtpPasswordRequest(*m, req, rep);
  });
}
