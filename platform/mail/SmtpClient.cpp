/*
 * Delivers one message per Send call through a libcurl easy handle. Send first refuses unsuitable
 * settings, then resolves the server and judges its addresses, then builds the MIME text, and only
 * after that sets up and runs the transfer. The judged addresses bind curl twice: as its name
 * lookup result and in openPinned, which is asked for each socket. The callbacks work on local
 * variables of Send through raw pointers, so those must stay alive and in place while
 * curl_easy_perform runs.
 */
#include "platform/mail/SmtpClient.h"

#include <curl/curl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <QHostAddress>
#include <QHostInfo>

#include <cstring>
#include <memory>
#include <mutex>

namespace {

// libcurl's global set-up must come before its other calls. call_once lets clients be constructed
// on several threads: the first does the work and the others wait for it.
void globalInit() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Borrows the data; the array must outlive the transfer and stay unchanged.
struct Upload {
  const QByteArray* data;
  qsizetype offset = 0;
};

// Hands out the next part, at most what curl's buffer takes. A body of 100000 bytes with a
// 65536-byte buffer goes out as 65536 and 34464; after that the result is 0, which tells curl that
// the data has ended.
size_t readBody(char* buffer, size_t size, size_t count, void* user) {
  auto* u = static_cast<Upload*>(user);
  const size_t n = std::min(size * count, size_t(u->data->size() - u->offset));
  std::memcpy(buffer, u->data->constData() + u->offset, n);
  u->offset += qsizetype(n);
  return n;
}

// Keeps the server's reply lines, and only them: what we send (which holds
// the AUTH exchange) never reaches this store, and nothing is printed.
int keepReplies(CURL*, curl_infotype type, char* data, size_t size, void* user) {
  if (type == CURLINFO_HEADER_IN) {
    auto* replies = static_cast<QByteArray*>(user);
    replies->append(data, qsizetype(size));
    // Drops the oldest bytes, since the error text needs only the end of the conversation.
    if (replies->size() > 8192) replies->remove(0, replies->size() - 8192);
  }
  return 0;
}

// The last reply of the server (its lines share one code).
QString lastReply(const QByteArray& replies) {
  // Walks back from the last line while the three-digit code stays the same. After "250 OK",
  // "550-Blocked", "550 See policy" the result is "550-Blocked 550 See policy". Trimming each line
  // also removes its CR.
  QList<QByteArray> lines = replies.trimmed().split('\n');
  if (lines.isEmpty() || lines.last().trimmed().isEmpty()) return {};
  const QByteArray code = lines.last().trimmed().left(3);
  QStringList reply;
  for (auto it = lines.rbegin(); it != lines.rend() && it->trimmed().startsWith(code); ++it)
    reply.prepend(QString::fromUtf8(it->trimmed()));
  return reply.join(u' ');
}

// Held in a unique_ptr, the handle is released on the throwing paths of Send as well.
struct CurlDeleter {
  void operator()(CURL* c) const { curl_easy_cleanup(c); }
};
struct SlistDeleter {
  void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};

// Overwrites a copy of the password before its memory is released.
void wipe(QByteArray& b) {
  // Writes through a volatile pointer may not be optimized away, even though nobody reads the
  // bytes again.
  volatile char* p = b.data();
  for (qsizetype i = 0; i < b.size(); ++i) p[i] = 0;
}

bool internalV4(quint32 a) {
  const auto in = [a](quint32 net, int bits) { return (a >> (32 - bits)) == (net >> (32 - bits)); };
  return in(0x00000000, 8) || in(0x0A000000, 8) || in(0x64400000, 10) || in(0x7F000000, 8) || in(0xA9FE0000, 16) ||
         in(0xAC100000, 12) || in(0xC0000000, 24) || in(0xC0000200, 24) || in(0xC0A80000, 16) || in(0xC6120000, 15) ||
         in(0xC6336400, 24) || in(0xCB007100, 24) || in(0xE0000000, 4) || in(0xF0000000, 4);
}

// Reads four bytes in network order. The casts come before the shifts, because a plain byte would
// be promoted to a signed int. `at` may be at most 12.
quint32 v4At(const Q_IPV6ADDR& b, int at) {
  return quint32(b[at]) << 24 | quint32(b[at + 1]) << 16 | quint32(b[at + 2]) << 8 | quint32(b[at + 3]);
}

bool internalAddress(const QHostAddress& a) {
  if (a.protocol() == QAbstractSocket::IPv4Protocol) return internalV4(a.toIPv4Address());
  // An address of neither family counts as internal, so what cannot be judged is refused.
  if (a.protocol() != QAbstractSocket::IPv6Protocol) return true;
  const Q_IPV6ADDR b = a.toIPv6Address();
  bool zero10 = true;
  for (int i = 0; i < 10; ++i) zero10 = zero10 && b[i] == 0;
  // ::, ::1 and the IPv4-compatible form, then the IPv4-mapped one.
  if (zero10 && b[10] == 0 && b[11] == 0) return true;
  if (zero10 && b[10] == 0xFF && b[11] == 0xFF) return internalV4(v4At(b, 12));
  // NAT64 and 6to4 carry an IPv4 address that is the one reached.
  if (b[0] == 0x00 && b[1] == 0x64 && b[2] == 0xFF && b[3] == 0x9B) return internalV4(v4At(b, 12));
  if (b[0] == 0x20 && b[1] == 0x02) return internalV4(v4At(b, 2));
  return (b[0] & 0xFE) == 0xFC ||                    // unique local
         (b[0] == 0xFE && (b[1] & 0xC0) == 0x80) ||  // link-local
         (b[0] == 0xFE && (b[1] & 0xC0) == 0xC0) ||  // site-local
         b[0] == 0xFF ||                             // multicast
         (b[0] == 0x20 && b[1] == 0x01 && b[2] == 0x0D && b[3] == 0xB8);
}

// QHostAddress does not parse the brackets of "[::1]".
QString bare(const QString& host) {
  return host.startsWith(u'[') && host.endsWith(u']') ? host.mid(1, host.size() - 2) : host;
}

// The dot in the suffix matters: "db.localhost" counts, "mylocalhost" does not.
bool isLocalhostName(const QString& host) {
  return host.compare(QStringLiteral("localhost"), Qt::CaseInsensitive) == 0 ||
         host.endsWith(QStringLiteral(".localhost"), Qt::CaseInsensitive);
}

// Every connection curl opens goes to one of the addresses checked before:
// a name that resolves anew to another address is not followed.
struct TPinned {
  QList<QHostAddress> Addresses;
};

// A refused socket makes that connection attempt fail. An address of another family leaves `to`
// null and is refused too. SOCK_CLOEXEC keeps the socket out of programs started meanwhile.
curl_socket_t openPinned(void* user, curlsocktype, curl_sockaddr* address) {
  const auto* pinned = static_cast<const TPinned*>(user);
  QHostAddress to;
  if (address->family == AF_INET || address->family == AF_INET6) to.setAddress(&address->addr);
  if (to.isNull() || !pinned->Addresses.contains(to)) return CURL_SOCKET_BAD;
  return ::socket(address->family, address->socktype | SOCK_CLOEXEC, address->protocol);
}

}  // namespace

TSmtpTls SmtpTlsFor(bool useSSL, int port) {
  if (!useSSL) return TSmtpTls::None;
  return port == 465 ? TSmtpTls::Implicit : TSmtpTls::StartTls;
}

bool IsLoopbackHost(const QString& host) {
  if (host.compare(QStringLiteral("localhost"), Qt::CaseInsensitive) == 0) return true;
  const QHostAddress a(bare(host));
  return !a.isNull() && a.isLoopback();
}

bool IsInternalHost(const QString& host) {
  const QString h = bare(host.trimmed());
  if (isLocalhostName(h)) return true;
  const QHostAddress a(h);
  return !a.isNull() && internalAddress(a);
}

TSmtpClient::TSmtpClient(TSmtpSettings settings) : settings_(std::move(settings)) { globalInit(); }

TSmtpClient::~TSmtpClient() {
  // Clearing alone would give up the buffer without overwriting it.
  settings_.Password.fill(u'\0');
  settings_.Password.clear();
}

void TSmtpClient::Send(const TMailMessage& message) {
  const QString subject = message.Subject.simplified();
  auto fail = [&](const QString& why) {
    throw EMailError(QString::fromUtf8(SMailSendFailed).arg(subject, why));
  };
  const QString server = settings_.Server.trimmed();
  if (server.isEmpty()) throw EMailError(QString::fromUtf8(SMailNoServer));
  if (settings_.Port <= 0 || settings_.Port > 65535) throw EMailError(QString::fromUtf8(SMailBadPort));
  const bool passwordInClear = settings_.Auth != TSmtpAuth::None && settings_.Tls == TSmtpTls::None;
  // An untrusted server is refused here, before its name is looked up. A trusted one must still
  // prove to be loopback, which is known only once its addresses are.
  if (passwordInClear && !settings_.TrustedServer) throw EMailError(QString::fromUtf8(SMailPlainPassword).arg(server));
  if (!settings_.TrustedServer && isLocalhostName(bare(server)))
    throw EMailError(QString::fromUtf8(SMailInternalServer).arg(server));
  // The addresses are judged here, once: what curl connects to is pinned
  // to them below.
  TPinned pinned;
  // Null for a host name. The same test later decides whether curl needs a prepared lookup result.
  const QHostAddress literal(bare(server));
  if (!literal.isNull())
    pinned.Addresses = {literal};
  else
    pinned.Addresses = QHostInfo::fromName(server).addresses();
  if (pinned.Addresses.isEmpty()) throw EMailError(QString::fromUtf8(SMailUnknownServer).arg(server));
  // One unsuitable address refuses the server, since curl may try any address in the list.
  for (const QHostAddress& a : pinned.Addresses) {
    if (!settings_.TrustedServer && internalAddress(a))
      throw EMailError(QString::fromUtf8(SMailInternalServer).arg(server));
    if (passwordInClear && !a.isLoopback()) throw EMailError(QString::fromUtf8(SMailPlainPassword).arg(server));
  }

  // Built before curl is touched, so a refused message opens no connection.
  const QByteArray body = BuildMimeMessage(message);

  std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
  if (!curl) fail(QStringLiteral("curl_easy_init"));
  CURL* c = curl.get();
  char errorBuffer[CURL_ERROR_SIZE] = {};
  QByteArray replies;

  const bool ipv6 = server.contains(u':') && !server.startsWith(u'[');
  const QString host = ipv6 ? u'[' + server + u']' : server;
  const QByteArray url = QStringLiteral("%1://%2:%3")
                             .arg(settings_.Tls == TSmtpTls::Implicit ? QStringLiteral("smtps") : QStringLiteral("smtp"),
                                  host)
                             .arg(settings_.Port)
                             .toUtf8();
  curl_easy_setopt(c, CURLOPT_URL, url.constData());
  QByteArray resolve;
  // A name gets an entry of the form host:port:address,address, which curl uses instead of its own
  // lookup.
  if (literal.isNull()) {
    QStringList list;
    for (const QHostAddress& a : pinned.Addresses)
      list << (a.protocol() == QAbstractSocket::IPv6Protocol ? u'[' + a.toString() + u']' : a.toString());
    resolve = QStringLiteral("%1:%2:%3").arg(server, QString::number(settings_.Port), list.join(u',')).toUtf8();
  }
  // A one-element list on the stack that borrows the bytes of `resolve`; it must not go to
  // curl_slist_free_all.
  curl_slist resolveEntry{resolve.data(), nullptr};
  if (!resolve.isEmpty()) curl_easy_setopt(c, CURLOPT_RESOLVE, &resolveEntry);
  curl_easy_setopt(c, CURLOPT_OPENSOCKETFUNCTION, openPinned);
  curl_easy_setopt(c, CURLOPT_OPENSOCKETDATA, &pinned);
  curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
  curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errorBuffer);
  // Without this, curl may use signals for time-outs, which is unsuitable in a program with
  // threads.
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
  // Verbose only to feed keepReplies, which stores server lines and prints nothing.
  curl_easy_setopt(c, CURLOPT_DEBUGFUNCTION, keepReplies);
  curl_easy_setopt(c, CURLOPT_DEBUGDATA, &replies);
  curl_easy_setopt(c, CURLOPT_VERBOSE, 1L);
  // At least one second, because 0 would mean curl's default connect time-out and would switch the
  // low-speed check off.
  const long timeout = std::max(1, settings_.TimeOutSeconds);
  curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, timeout);
  // A server that stops answering ends the send after the same time.
  curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, timeout);
  // CURLUSESSL_ALL ends the transfer when the upgrade fails, instead of going on in clear.
  if (settings_.Tls == TSmtpTls::StartTls) curl_easy_setopt(c, CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
  const QByteArray caFile = settings_.CAFile.toLocal8Bit();
  if (!caFile.isEmpty()) curl_easy_setopt(c, CURLOPT_CAINFO, caFile.constData());

  QByteArray user = settings_.UserName.toUtf8();
  QByteArray password = settings_.Password.toUtf8();
  // Declared after the password, so it is destroyed first and overwrites bytes that still exist,
  // also when fail throws.
  struct Wipe {
    QByteArray& b;
    ~Wipe() { wipe(b); }
  } wipePassword{password};
  if (settings_.Auth != TSmtpAuth::None) {
    curl_easy_setopt(c, CURLOPT_USERNAME, user.constData());
    curl_easy_setopt(c, CURLOPT_PASSWORD, password.constData());
    // Limits curl to the chosen mechanisms; otherwise it would pick from whatever the server
    // offers.
    curl_easy_setopt(c, CURLOPT_LOGIN_OPTIONS,
                     settings_.Auth == TSmtpAuth::Ntlm ? "AUTH=NTLM" : "AUTH=PLAIN;AUTH=LOGIN");
  }

  // The envelope is separate from the From and To headers in the body. BuildMimeMessage has
  // already checked these addresses, so no line break can get into the SMTP commands.
  const QByteArray from = '<' + message.From.Address.toLatin1() + '>';
  curl_easy_setopt(c, CURLOPT_MAIL_FROM, from.constData());
  curl_slist* list = nullptr;
  for (const TMailAddress& a : message.To) {
    const QByteArray r = '<' + a.Address.toLatin1() + '>';
    curl_slist* head = curl_slist_append(list, r.constData());
    // On failure the old list is still ours, and `rcpt` does not own it yet, so it is freed before
    // the throw.
    if (!head) {
      curl_slist_free_all(list);
      fail(QStringLiteral("curl_slist_append"));
    }
    list = head;
  }
  // curl keeps only the pointer to this list, so it must live until the transfer is over.
  const std::unique_ptr<curl_slist, SlistDeleter> rcpt(list);
  curl_easy_setopt(c, CURLOPT_MAIL_RCPT, rcpt.get());

  Upload upload{&body};
  curl_easy_setopt(c, CURLOPT_READFUNCTION, readBody);
  curl_easy_setopt(c, CURLOPT_READDATA, &upload);
  curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
  curl_easy_setopt(c, CURLOPT_INFILESIZE_LARGE, curl_off_t(body.size()));

  const CURLcode rc = curl_easy_perform(c);
  if (rc != CURLE_OK) {
    QString why = QString::fromUtf8(errorBuffer[0] ? errorBuffer : curl_easy_strerror(rc));
    const QString reply = lastReply(replies);
    // After a TLS failure the last reply dates from before the handshake and would mislead.
    if (!reply.isEmpty() && rc != CURLE_PEER_FAILED_VERIFICATION && rc != CURLE_SSL_CONNECT_ERROR)
      why += QStringLiteral(" (") + reply + u')';
    // Runs after the reply is added, so an echoed password is masked too. The test is needed
    // because replacing an empty string would insert stars between all characters.
    if (!password.isEmpty()) why.replace(settings_.Password, QStringLiteral("***"));
    fail(why);
  }
}
