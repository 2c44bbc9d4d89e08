// The connection loop replaces the library's own, whose time-out is per
// read: a client sending a byte every few seconds kept a worker forever.
// Here every read of a request's head and body waits at most until the
// request's deadline, on a non-blocking socket (with TLS too, where one
// record may arrive a byte at a time).
#include "platform/net/GuardedHttpServer.h"

#include <httplib.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <climits>
#include <mutex>
#include <optional>
#include <unordered_map>

namespace {

using Clock = std::chrono::steady_clock;

class GuardedStream final : public httplib::Stream {
 public:
  GuardedStream(int sock, SSL* ssl, time_t readSeconds, time_t writeSeconds)
      : sock_(sock), ssl_(ssl), readMs_(int(readSeconds * 1000)), writeMs_(int(writeSeconds * 1000)) {}

  void SetDeadline(std::optional<Clock::time_point> d) { deadline_ = d; }
  bool CloseAfterAnswer = false;

  // Data already here (buffered by us or by TLS), without waiting.
  bool HasPending() const { return pos_ < len_ || (ssl_ && SSL_pending(ssl_) > 0); }

  bool is_readable() const override { return HasPending() || wait(POLLIN, readBudgetMs()); }
  bool is_writable() const override { return wait(POLLOUT, writeMs_); }

  ssize_t read(char* ptr, size_t size) override {
    if (pos_ >= len_) {
      const ssize_t n = fill();
      if (n <= 0)
        return n;
    }
    const size_t n = std::min(size, len_ - pos_);
    std::copy_n(buf_ + pos_, n, ptr);
    pos_ += n;
    return ssize_t(n);
  }

  ssize_t write(const char* ptr, size_t size) override {
    size = std::min<size_t>(size, INT_MAX);
    for (;;) {
      if (ssl_) {
        const int n = SSL_write(ssl_, ptr, int(size));
        if (n > 0)
          return n;
        if (!retry(SSL_get_error(ssl_, n), writeMs_))
          return -1;
        continue;
      }
      const ssize_t n = ::send(sock_, ptr, size, MSG_NOSIGNAL);
      if (n >= 0)
        return n;
      if (errno == EINTR)
        continue;
      if ((errno != EAGAIN && errno != EWOULDBLOCK) || !wait(POLLOUT, writeMs_))
        return -1;
    }
  }

  void get_remote_ip_and_port(std::string& ip, int& port) const override {
    sockaddr_storage a{};
    socklen_t n = sizeof a;
    if (::getpeername(sock_, reinterpret_cast<sockaddr*>(&a), &n) == 0)
      address(a, n, ip, port);
  }
  void get_local_ip_and_port(std::string& ip, int& port) const override {
    sockaddr_storage a{};
    socklen_t n = sizeof a;
    if (::getsockname(sock_, reinterpret_cast<sockaddr*>(&a), &n) == 0)
      address(a, n, ip, port);
  }
  socket_t socket() const override { return sock_; }

  static void address(const sockaddr_storage& a, socklen_t n, std::string& ip, int& port) {
    char host[NI_MAXHOST], serv[NI_MAXSERV];
    if (getnameinfo(reinterpret_cast<const sockaddr*>(&a), n, host, sizeof host, serv, sizeof serv,
                    NI_NUMERICHOST | NI_NUMERICSERV) == 0) {
      ip = host;
      port = std::atoi(serv);
    }
  }

  // Waits for the socket: false when the time ran out or it failed.
  bool wait(short events, int ms) const {
    if (ms <= 0)
      return false;
    pollfd p{sock_, events, 0};
    for (;;) {
      const int r = ::poll(&p, 1, ms);
      if (r < 0 && errno == EINTR)
        continue;
      return r > 0 && !(p.revents & POLLNVAL);
    }
  }

  // What is left for the next read: the read time-out, cut at the deadline.
  int readBudgetMs() const {
    if (!deadline_)
      return readMs_;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(*deadline_ - Clock::now()).count();
    return int(std::clamp<long long>(left, 0, readMs_));
  }

  // After an SSL call that did not complete: waits as it asks.
  bool retry(int sslError, int ms) const {
    if (sslError == SSL_ERROR_WANT_READ)
      return wait(POLLIN, ms);
    if (sslError == SSL_ERROR_WANT_WRITE)
      return wait(POLLOUT, ms);
    return false;
  }

 private:
  ssize_t fill() {
    pos_ = len_ = 0;
    // A client that keeps sending a little at a time never makes a read
    // wait: the deadline is checked before every read too.
    if (deadline_ && Clock::now() >= *deadline_)
      return -1;
    for (;;) {
      if (ssl_) {
        const int n = SSL_read(ssl_, buf_, int(sizeof buf_));
        if (n > 0) {
          len_ = size_t(n);
          return n;
        }
        const int e = SSL_get_error(ssl_, n);
        if (e == SSL_ERROR_ZERO_RETURN)
          return 0;
        if (!retry(e, readBudgetMs()))
          return -1;
        continue;
      }
      const ssize_t n = ::recv(sock_, buf_, sizeof buf_, 0);
      if (n >= 0) {
        len_ = size_t(n);
        return n;
      }
      if (errno == EINTR)
        continue;
      if ((errno != EAGAIN && errno != EWOULDBLOCK) || !wait(POLLIN, readBudgetMs()))
        return -1;
    }
  }

  int sock_;
  SSL* ssl_;
  int readMs_, writeMs_;
  std::optional<Clock::time_point> deadline_;
  char buf_[4096];
  size_t pos_ = 0, len_ = 0;
};

thread_local GuardedStream* tStream = nullptr;
thread_local uint64_t tConnection = 0;

// The open connections of a server, by number: what a cut reaches.
class OpenConnections {
 public:
  uint64_t Add(int sock) {
    static std::atomic<uint64_t> next{0};
    const uint64_t id = ++next;
    std::lock_guard<std::mutex> l(lock_);
    socks_[id] = sock;
    return id;
  }
  void Remove(uint64_t id) {
    std::lock_guard<std::mutex> l(lock_);
    socks_.erase(id);
  }
  int Count() const {
    std::lock_guard<std::mutex> l(lock_);
    return int(socks_.size());
  }
  // Their serving threads see the end of the stream and close them.
  void Cut() {
    std::lock_guard<std::mutex> l(lock_);
    for (const auto& [id, sock] : socks_)
      ::shutdown(sock, SHUT_RDWR);
  }

 private:
  mutable std::mutex lock_;
  std::unordered_map<uint64_t, int> socks_;
};

// What the guarded servers of every kind share, reached without their type.
class GuardedBase {
 public:
  virtual ~GuardedBase() = default;
  OpenConnections& Open() { return connections_; }

 private:
  OpenConnections connections_;
};

// Connections open now, by client address.
class AddressCounter {
 public:
  explicit AddressCounter(int cap) : cap_(std::max(1, cap)) {}
  bool Enter(const std::string& addr) {
    std::lock_guard<std::mutex> l(lock_);
    int& n = open_[addr];
    if (n >= cap_)
      return false;
    ++n;
    return true;
  }
  void Leave(const std::string& addr) {
    std::lock_guard<std::mutex> l(lock_);
    auto it = open_.find(addr);
    if (it != open_.end() && --it->second <= 0)
      open_.erase(it);
  }

 private:
  int cap_;
  std::mutex lock_;
  std::unordered_map<std::string, int> open_;
};

template <class Base>
class Guarded final : public Base, public GuardedBase {
 public:
  template <class... A>
  explicit Guarded(const THttpGuardConfig& guard, A&&... a)
      : Base(std::forward<A>(a)...), readSeconds_(std::max(1, guard.RequestReadSeconds)),
        open_(guard.MaxConnectionsPerAddress), onClosed_(guard.OnClosed) {
    // The library answers a request it could not read (a head past the
    // deadline, a malformed line) and would then read on from the middle
    // of it: every refusal ends the connection instead.
    this->set_error_handler(httplib::Server::HandlerWithResponse([](const httplib::Request&, httplib::Response&) {
      GuardedCloseAfterAnswer();
      return httplib::Server::HandlerResponse::Unhandled;
    }));
  }

 private:
  bool process_and_close_socket(socket_t sock) override {
    std::string addr;
    int port = 0;
    sockaddr_storage a{};
    socklen_t n = sizeof a;
    if (::getpeername(sock, reinterpret_cast<sockaddr*>(&a), &n) == 0)
      GuardedStream::address(a, n, addr, port);
    bool ret = false;
    // A client past its share of connections is closed unanswered.
    if (!addr.empty() && open_.Enter(addr)) {
      const uint64_t id = Open().Add(sock);
      tConnection = id;
      ret = serve(sock);
      tConnection = 0;
      Open().Remove(id);
      // Told before the socket's number can be reused.
      if (onClosed_)
        onClosed_(id);
      open_.Leave(addr);
    }
    ::shutdown(sock, SHUT_RDWR);
    ::close(sock);
    return ret;
  }

  bool serve(int sock) {
    const int flags = ::fcntl(sock, F_GETFL, 0);
    if (flags < 0 || ::fcntl(sock, F_SETFL, flags | O_NONBLOCK) < 0)
      return false;
    struct SslHolder {
      SSL* p = nullptr;
      ~SslHolder() {
        if (p) {
          SSL_shutdown(p);
          SSL_free(p);
        }
      }
    } ssl;
    if constexpr (std::is_base_of_v<httplib::SSLServer, Base>) {
      ssl.p = SSL_new(this->ssl_context());
      if (!ssl.p || SSL_set_fd(ssl.p, sock) != 1)
        return false;
    }
    GuardedStream strm(sock, ssl.p, this->read_timeout_sec_, this->write_timeout_sec_);
    if (ssl.p) {
      strm.SetDeadline(Clock::now() + std::chrono::seconds(readSeconds_));
      for (;;) {
        const int r = SSL_accept(ssl.p);
        if (r == 1)
          break;
        if (!strm.retry(SSL_get_error(ssl.p, r), strm.readBudgetMs())) {
          SSL_free(ssl.p);
          ssl.p = nullptr;  // a failed handshake is not shut down
          return false;
        }
      }
    }
    bool ret = false;
    for (size_t count = this->keep_alive_max_count_; count > 0 && awaitRequest(strm); --count) {
      strm.SetDeadline(Clock::now() + std::chrono::seconds(readSeconds_));
      strm.CloseAfterAnswer = false;
      tStream = &strm;
      bool closed = false;
      ret = this->process_request(strm, count == 1, closed, nullptr);
      tStream = nullptr;
      if (!ret || closed || strm.CloseAfterAnswer)
        break;
    }
    return ret;
  }

  // Waits for the next request of a kept-alive connection, watching for
  // the server's stop.
  bool awaitRequest(GuardedStream& strm) {
    const auto until = Clock::now() + std::chrono::seconds(this->keep_alive_timeout_sec_);
    while (this->svr_sock_ != INVALID_SOCKET) {
      if (strm.HasPending() || strm.wait(POLLIN, 100))
        return true;
      if (Clock::now() >= until)
        return false;
    }
    return false;
  }

  int readSeconds_;
  AddressCounter open_;
  std::function<void(uint64_t)> onClosed_;
};

}  // namespace

std::unique_ptr<httplib::Server> MakeGuardedHttpServer(const THttpGuardConfig& guard, const QString& tlsCertificate,
                                                       const QString& tlsKey) {
  if (tlsCertificate.isEmpty() && tlsKey.isEmpty())
    return std::make_unique<Guarded<httplib::Server>>(guard);
  const QByteArray cert = tlsCertificate.toLocal8Bit(), key = tlsKey.toLocal8Bit();
  return std::make_unique<Guarded<httplib::SSLServer>>(guard, cert.constData(), key.constData());
}

void GuardedRequestRead() {
  if (tStream)
    tStream->SetDeadline(std::nullopt);
}

void GuardedCloseAfterAnswer() {
  if (tStream)
    tStream->CloseAfterAnswer = true;
}

uint64_t GuardedConnectionId() { return tConnection; }

int GuardedOpenConnections(httplib::Server& server) {
  auto* g = dynamic_cast<GuardedBase*>(&server);
  return g ? g->Open().Count() : 0;
}

void GuardedCutConnections(httplib::Server& server) {
  if (auto* g = dynamic_cast<GuardedBase*>(&server))
    g->Open().Cut();
}
