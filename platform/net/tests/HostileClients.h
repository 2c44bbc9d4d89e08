// Clients of the endpoint as an attacker writes them: plain TCP connections
// from a source address of the test's choice (all of 127.0.0.0/8 is
// loopback, so one machine plays many addresses), half-sent heads, wire
// bodies built by hand; and a provider that runs whatever statement the
// client sends.
#pragma once

#include "platform/data/Provider.h"
#include "platform/net/AppServerEndpoint.h"
#include "platform/net/WireFormat.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <string>

namespace hostile {

// Runs the statement the client sends, as a client's statement.
class TFreeSqlProvider : public TDataSetProvider {
 public:
  TFreeSqlProvider() : TDataSetProvider(QStringLiteral("FreeDP")) {
    SetDataSet(std::make_unique<TProviderDataSet>(QStringLiteral("FreeDS"), QStringLiteral("select 1 as x")));
    Options = poAllowCommandText | poReadOnly;
  }
};

// A plain TCP connection to the endpoint, closed with the object.
struct RawConnection {
  int fd = -1;
  explicit RawConnection(int port, const char* source = nullptr) {
    fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (source) {
      sockaddr_in s{};
      s.sin_family = AF_INET;
      ::inet_pton(AF_INET, source, &s.sin_addr);
      if (::bind(fd, reinterpret_cast<sockaddr*>(&s), sizeof s) != 0) {
        ::close(fd);
        fd = -1;
        return;
      }
    }
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(uint16_t(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
      ::close(fd);
      fd = -1;
    }
  }
  ~RawConnection() {
    if (fd >= 0)
      ::close(fd);
  }
  RawConnection(const RawConnection&) = delete;
  RawConnection& operator=(const RawConnection&) = delete;

  bool send(const std::string& text) {
    return fd >= 0 && ::send(fd, text.data(), text.size(), MSG_NOSIGNAL) == ssize_t(text.size());
  }
  // True when the server closed the connection within the time given.
  bool closedWithin(int seconds) {
    timeval tv{seconds, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    char buf[512];
    for (;;) {
      ssize_t n = ::recv(fd, buf, sizeof buf, 0);
      if (n == 0 || (n < 0 && errno == ECONNRESET))
        return true;
      if (n < 0)
        return false;
    }
  }
  // Closed by the server already (without waiting).
  bool closedNow() {
    char byte;
    return ::recv(fd, &byte, 1, MSG_DONTWAIT | MSG_PEEK) == 0;
  }
  // One POST of body to the endpoint, kept alive; the answer's body, or
  // nothing when no whole answer came within the time.
  std::optional<std::string> post(const std::string& body, int seconds = 10) {
    if (!send(request(body)))
      return std::nullopt;
    return receive(seconds);
  }
  static std::string request(const std::string& body) {
    return std::string("POST ") + AppServerPath +
           " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/octet-stream\r\nContent-Length: " +
           std::to_string(body.size()) + "\r\n\r\n" + body;
  }
  // The body of the next answer.
  std::optional<std::string> receive(int seconds) {
    timeval tv{seconds, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    std::string in;
    size_t headEnd = std::string::npos, length = 0;
    char buf[4096];
    for (;;) {
      if (headEnd == std::string::npos && (headEnd = in.find("\r\n\r\n")) != std::string::npos) {
        const size_t at = in.find("Content-Length: ");
        if (at == std::string::npos || at > headEnd)
          return std::nullopt;
        length = std::stoul(in.substr(at + 16));
        headEnd += 4;
      }
      if (headEnd != std::string::npos && in.size() >= headEnd + length)
        return in.substr(headEnd, length);
      const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
      if (n <= 0)
        return std::nullopt;
      in.append(buf, size_t(n));
    }
  }
};

inline std::string bodyOf(const QByteArray& b) { return std::string(b.constData(), size_t(b.size())); }

inline std::string wireLogin(const QString& user, const QString& password) {
  TWireWriter w(false);
  w.u8(uint8_t(TWireCall::Login));
  w.bytes(QByteArray());
  w.str(user);
  w.str(password);
  return bodyOf(w.data());
}

inline std::string wireCall(TWireCall kind, const QByteArray& token = QByteArray()) {
  TWireWriter w(false);
  w.u8(uint8_t(kind));
  w.bytes(token);
  return bodyOf(w.data());
}

// The status of an answer body, and its token or message.
struct Answer {
  TWireStatus Status = TWireStatus::Error;
  QByteArray Token;
  QString Message;
};

inline std::optional<Answer> answerOf(const std::optional<std::string>& body) {
  if (!body)
    return std::nullopt;
  TWireReader r(QByteArray(body->data(), qsizetype(body->size())), true);
  Answer a;
  a.Status = TWireStatus(r.u8());
  if (a.Status == TWireStatus::Ok)
    a.Token = r.bytes();
  else
    a.Message = r.str();
  return a;
}

}  // namespace hostile
