// The connection handling replaces the library's own, where every
// connection held a worker thread from its accept to its close: a client
// sending a byte now and then, or keeping a connection idle, kept a thread.
// Here the library's accept loop hands each socket to the gate. The gate's
// event loop runs the TLS handshake and reads request heads on non-blocking
// sockets; a complete request goes to a worker, which runs the library's
// request processing over a stream that first gives back what the loop
// read. After the answer a kept-alive connection returns to the loop.
#include "platform/net/GuardedHttpServer.h"

#include <httplib.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <climits>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string_view>
#include <thread>
#include <unordered_map>

namespace {

using Clock = std::chrono::steady_clock;

constexpr size_t MaxHeadBytes = 64 * 1024;
constexpr size_t ReadChunk = 16 * 1024;
// What the loop reads from one connection before it turns to the others.
constexpr size_t ReadTurn = 256 * 1024;

enum class Phase {
  Waiting,    // over its address's share: accepted, not read
  Handshake,  // TLS
  Idle,       // kept alive between requests
  Head,       // a request is arriving
  Busy,       // a worker serves it
  Draining,   // answered and refused: what the client still sends is read and dropped
};

struct Conn {
  uint64_t Id = 0;
  int Fd = -1;
  SSL* Ssl = nullptr;
  std::string Addr;
  int Port = 0;
  Clock::time_point Accepted, Deadline, RequestStart;
  Clock::time_point Dispatched;  // handed to the workers
  std::atomic<Phase> State{Phase::Waiting};
  std::atomic<bool> Authenticated{false};
  bool Registered = false;  // with the loop's epoll
  bool WantWrite = false;   // TLS waits to write before it can read
  bool Continued = false;   // "100 Continue" sent for the request arriving
  size_t Served = 0;
  std::string In;  // read and not yet taken, from Pos
  size_t Pos = 0;

  size_t Pending() const { return In.size() - Pos; }
  std::string_view Unread() const { return std::string_view(In).substr(Pos); }
};

void peerOf(int fd, bool local, std::string& ip, int& port) {
  sockaddr_storage a{};
  socklen_t n = sizeof a;
  if ((local ? ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &n)
             : ::getpeername(fd, reinterpret_cast<sockaddr*>(&a), &n)) != 0)
    return;
  char host[NI_MAXHOST], serv[NI_MAXSERV];
  if (getnameinfo(reinterpret_cast<const sockaddr*>(&a), n, host, sizeof host, serv, sizeof serv,
                  NI_NUMERICHOST | NI_NUMERICSERV) == 0) {
    ip = host;
    port = std::atoi(serv);
  }
}

// Waits for the socket: false when the time ran out or it failed.
bool waitFor(int fd, short events, int ms) {
  if (ms <= 0)
    return false;
  pollfd p{fd, events, 0};
  for (;;) {
    const int r = ::poll(&p, 1, ms);
    if (r < 0 && errno == EINTR)
      continue;
    return r > 0 && !(p.revents & POLLNVAL);
  }
}

enum class ReadResult { Data, WouldBlock, End, Failed };

// Reads what is there now, without waiting.
ReadResult readSome(Conn& c, char* buf, size_t size, size_t& got) {
  got = 0;
  if (c.Ssl) {
    const int n = SSL_read(c.Ssl, buf, int(std::min<size_t>(size, INT_MAX)));
    if (n > 0) {
      got = size_t(n);
      return ReadResult::Data;
    }
    switch (SSL_get_error(c.Ssl, n)) {
      case SSL_ERROR_WANT_READ:
        c.WantWrite = false;
        return ReadResult::WouldBlock;
      case SSL_ERROR_WANT_WRITE:
        c.WantWrite = true;
        return ReadResult::WouldBlock;
      case SSL_ERROR_ZERO_RETURN:
        return ReadResult::End;
      default:
        return ReadResult::Failed;
    }
  }
  for (;;) {
    const ssize_t n = ::recv(c.Fd, buf, size, 0);
    if (n > 0) {
      got = size_t(n);
      return ReadResult::Data;
    }
    if (n == 0)
      return ReadResult::End;
    if (errno == EINTR)
      continue;
    return errno == EAGAIN || errno == EWOULDBLOCK ? ReadResult::WouldBlock : ReadResult::Failed;
  }
}

// The stream a worker serves one request over: first what the loop read,
// then the socket, every read waiting at most until the request's deadline
// (with TLS too, where one record may arrive a byte at a time).
class GuardedStream final : public httplib::Stream {
 public:
  GuardedStream(Conn& c, time_t readSeconds, time_t writeSeconds)
      : c_(c), readMs_(int(readSeconds * 1000)), writeMs_(int(writeSeconds * 1000)) {}

  void SetDeadline(std::optional<Clock::time_point> d) { deadline_ = d; }
  bool CloseAfterAnswer = false;
  bool Authenticated() const { return c_.Authenticated; }

  bool is_readable() const override {
    return c_.Pending() > 0 || (c_.Ssl && SSL_pending(c_.Ssl) > 0) || waitFor(c_.Fd, POLLIN, readBudgetMs());
  }
  bool is_writable() const override { return waitFor(c_.Fd, POLLOUT, writeMs_); }

  ssize_t read(char* ptr, size_t size) override {
    if (c_.Pending() == 0) {
      const ssize_t n = fill();
      if (n <= 0)
        return n;
    }
    const size_t n = std::min(size, c_.Pending());
    std::copy_n(c_.In.data() + c_.Pos, n, ptr);
    c_.Pos += n;
    return ssize_t(n);
  }

  ssize_t write(const char* ptr, size_t size) override {
    size = std::min<size_t>(size, INT_MAX);
    for (;;) {
      if (c_.Ssl) {
        const int n = SSL_write(c_.Ssl, ptr, int(size));
        if (n > 0)
          return n;
        const int e = SSL_get_error(c_.Ssl, n);
        if (e != SSL_ERROR_WANT_READ && e != SSL_ERROR_WANT_WRITE)
          return -1;
        if (!waitFor(c_.Fd, e == SSL_ERROR_WANT_READ ? POLLIN : POLLOUT, writeMs_))
          return -1;
        continue;
      }
      const ssize_t n = ::send(c_.Fd, ptr, size, MSG_NOSIGNAL);
      if (n >= 0)
        return n;
      if (errno == EINTR)
        continue;
      if ((errno != EAGAIN && errno != EWOULDBLOCK) || !waitFor(c_.Fd, POLLOUT, writeMs_))
        return -1;
    }
  }

  void get_remote_ip_and_port(std::string& ip, int& port) const override {
    ip = c_.Addr;
    port = c_.Port;
  }
  void get_local_ip_and_port(std::string& ip, int& port) const override { peerOf(c_.Fd, true, ip, port); }
  socket_t socket() const override { return c_.Fd; }

 private:
  // What is left for the next read: the read time-out, cut at the deadline.
  int readBudgetMs() const {
    if (!deadline_)
      return readMs_;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(*deadline_ - Clock::now()).count();
    return int(std::clamp<long long>(left, 0, readMs_));
  }

  ssize_t fill() {
    c_.In.clear();
    c_.Pos = 0;
    // A client that keeps sending a little at a time never makes a read
    // wait: the deadline is checked before every read too.
    if (deadline_ && Clock::now() >= *deadline_)
      return -1;
    char buf[ReadChunk];
    for (;;) {
      size_t got = 0;
      switch (readSome(c_, buf, sizeof buf, got)) {
        case ReadResult::Data:
          c_.In.assign(buf, got);
          return ssize_t(got);
        case ReadResult::End:
          return 0;
        case ReadResult::Failed:
          return -1;
        case ReadResult::WouldBlock:
          if (!waitFor(c_.Fd, c_.WantWrite ? POLLOUT : POLLIN, readBudgetMs()))
            return -1;
      }
    }
  }

  Conn& c_;
  int readMs_, writeMs_;
  std::optional<Clock::time_point> deadline_;
};

thread_local GuardedStream* tStream = nullptr;
thread_local uint64_t tConnection = 0;

// ---- what has arrived of a request ----

bool sameText(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

std::string_view trimmed(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
    s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
    s.remove_suffix(1);
  return s;
}

// The value of the first header of that name in a head.
std::optional<std::string_view> headerOf(std::string_view head, std::string_view name) {
  size_t pos = head.find("\r\n");
  while (pos != std::string_view::npos && pos + 2 < head.size()) {
    const size_t start = pos + 2;
    const size_t end = head.find("\r\n", start);
    const std::string_view line = head.substr(start, end == std::string_view::npos ? end : end - start);
    const size_t colon = line.find(':');
    if (colon != std::string_view::npos && sameText(trimmed(line.substr(0, colon)), name))
      return trimmed(line.substr(colon + 1));
    pos = end;
  }
  return std::nullopt;
}

enum class Body { Complete, More, TooLarge };

// Whether the body of a request on a connection without a session has
// arrived whole (up to limit bytes). A head the library cannot read counts
// as complete: the worker answers it at once.
Body bodyState(std::string_view req, size_t headEnd, size_t limit) {
  const std::string_view head = req.substr(0, headEnd);
  if (auto te = headerOf(head, "Transfer-Encoding")) {
    if (!sameText(*te, "chunked"))
      return Body::Complete;
    size_t pos = headEnd, data = 0;
    for (;;) {
      const size_t eol = req.find("\r\n", pos);
      if (eol == std::string_view::npos)
        return Body::More;
      const std::string_view line = req.substr(pos, eol - pos);
      const std::string_view digits = trimmed(line.substr(0, line.find(';')));
      if (digits.empty() || digits.size() > 15)
        return Body::Complete;
      size_t size = 0;
      for (char ch : digits) {
        const int v = std::isdigit(static_cast<unsigned char>(ch)) ? ch - '0'
                      : std::isxdigit(static_cast<unsigned char>(ch))
                          ? std::tolower(static_cast<unsigned char>(ch)) - 'a' + 10
                          : -1;
        if (v < 0)
          return Body::Complete;
        size = size * 16 + size_t(v);
      }
      if (size == 0) {  // the trailer ends with an empty line
        for (size_t t = eol + 2;;) {
          const size_t e = req.find("\r\n", t);
          if (e == std::string_view::npos)
            return Body::More;
          if (e == t)
            return Body::Complete;
          t = e + 2;
        }
      }
      const size_t have = std::min(size, req.size() - (eol + 2));
      data += have;
      if (data > limit)
        return Body::TooLarge;
      if (req.size() < eol + 2 + size + 2)
        return Body::More;
      pos = eol + 2 + size + 2;
    }
  }
  if (auto cl = headerOf(head, "Content-Length")) {
    size_t length = 0;
    if (cl->empty() || cl->size() > 18 ||
        !std::all_of(cl->begin(), cl->end(), [](char ch) { return std::isdigit(static_cast<unsigned char>(ch)); }))
      return Body::Complete;
    for (char ch : *cl)
      length = length * 10 + size_t(ch - '0');
    if (length > limit)
      return Body::TooLarge;
    return req.size() - headEnd >= length ? Body::Complete : Body::More;
  }
  return Body::Complete;
}

// ---- the gate ----

class TGate {
 public:
  // Serves one request over the stream; false when the connection must end.
  using ServeFn = std::function<bool(GuardedStream&, bool lastRequest, bool& closed)>;
  using SslFn = std::function<SSL*()>;  // null: plain connections

  TGate(const THttpGuardConfig& config, ServeFn serve, SslFn newSsl)
      : cfg_(config), serve_(std::move(serve)), newSsl_(std::move(newSsl)) {
    cfg_.Threads = std::max(1, cfg_.Threads);
    cfg_.RequestReadSeconds = std::max(1, cfg_.RequestReadSeconds);
    cfg_.RequestHeadSeconds = std::clamp(cfg_.RequestHeadSeconds, 1, cfg_.RequestReadSeconds);
    cfg_.KeepAliveSeconds = std::max(1, cfg_.KeepAliveSeconds);
    cfg_.MaxConnectionsPerAddress = std::max(1, cfg_.MaxConnectionsPerAddress);
    cfg_.MaxUnauthenticatedConnections = std::max(cfg_.MaxConnectionsPerAddress, cfg_.MaxUnauthenticatedConnections);
  }
  ~TGate() { Shutdown(); }

  void Start(time_t readSeconds, time_t writeSeconds, size_t keepAliveMax, size_t maxBody) {
    readSeconds_ = readSeconds;
    writeSeconds_ = writeSeconds;
    keepAliveMax_ = std::max<size_t>(1, keepAliveMax);
    maxDrain_ = maxBody;
    stopping_ = workersStop_ = false;
    epfd_ = ::epoll_create1(EPOLL_CLOEXEC);
    wakefd_ = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    epoll_event ev{};
    ev.events = EPOLLIN;
    ev.data.u64 = 0;
    ::epoll_ctl(epfd_, EPOLL_CTL_ADD, wakefd_, &ev);
    loop_ = std::thread([this] { loop(); });
    for (int i = 0; i < cfg_.Threads; ++i)
      workers_.emplace_back([this] { work(); });
  }

  // From the accept loop.
  void Admit(int fd) {
    {
      std::lock_guard<std::mutex> l(lock_);
      incoming_.push_back(fd);
    }
    wake();
  }

  // Stops the loop, answers the requests being served and closes the rest.
  void Shutdown() {
    if (!loop_.joinable())
      return;
    {
      std::lock_guard<std::mutex> l(lock_);
      stopping_ = true;
    }
    wake();
    loop_.join();
    {
      std::lock_guard<std::mutex> l(lock_);
      workersStop_ = true;
    }
    readyCv_.notify_all();
    for (auto& w : workers_)
      w.join();
    workers_.clear();
    std::vector<Conn*> left;
    {
      std::lock_guard<std::mutex> l(lock_);
      for (auto& [id, c] : conns_)
        left.push_back(c.get());
    }
    for (Conn* c : left)
      close(c);
    ::close(epfd_);
    ::close(wakefd_);
    epfd_ = wakefd_ = -1;
  }

  void SetAuthenticated(uint64_t connection, bool yes) {
    {
      std::lock_guard<std::mutex> l(lock_);
      auto it = conns_.find(connection);
      if (it == conns_.end() || it->second->Authenticated == yes)
        return;
      Conn* c = it->second.get();
      c->Authenticated = yes;
      unauthTotal_ += yes ? -1 : 1;
      if (c->State != Phase::Waiting)
        unauthActive_[c->Addr] += yes ? -1 : 1;
    }
    if (yes)
      wake();  // one of the address's waiting connections may go on
  }

  int Count() {
    std::lock_guard<std::mutex> l(lock_);
    return int(conns_.size());
  }

  // Every connection sees the end of its stream; the loop, or the worker
  // that serves it, closes it.
  void Cut() {
    std::lock_guard<std::mutex> l(lock_);
    for (auto& [id, c] : conns_)
      ::shutdown(c->Fd, SHUT_RDWR);
  }

 private:
  void wake() {
    const uint64_t one = 1;
    if (wakefd_ >= 0)
      [[maybe_unused]] auto n = ::write(wakefd_, &one, sizeof one);
  }

  int headMs() const { return cfg_.RequestHeadSeconds * 1000; }

  // ---- the loop ----

  void loop() {
    std::vector<epoll_event> events(256);
    auto lastSweep = Clock::now();
    for (;;) {
      const int n = ::epoll_wait(epfd_, events.data(), int(events.size()), 100);
      std::vector<int> incoming;
      std::vector<Conn*> back;
      bool stop;
      {
        std::lock_guard<std::mutex> l(lock_);
        incoming.swap(incoming_);
        back.swap(back_);
        stop = stopping_;
      }
      uint64_t drained;
      while (::read(wakefd_, &drained, sizeof drained) > 0) {
      }
      if (stop) {
        for (int fd : incoming)
          ::close(fd);
        for (Conn* c : back)
          close(c);
        closeAllIdle();
        return;
      }
      for (int fd : incoming)
        admit(fd);
      for (Conn* c : back)
        resume(*c);
      for (int i = 0; i < n; ++i) {
        const uint64_t id = events[size_t(i)].data.u64;
        if (id == 0)
          continue;
        Conn* c = nullptr;
        {
          std::lock_guard<std::mutex> l(lock_);
          auto it = conns_.find(id);
          if (it != conns_.end() && it->second->State != Phase::Busy && it->second->State != Phase::Waiting)
            c = it->second.get();
        }
        if (c)
          step(*c);
      }
      promoteWaiting();
      const auto now = Clock::now();
      if (now - lastSweep >= std::chrono::milliseconds(100)) {
        lastSweep = now;
        expire(now);
      }
    }
  }

  void admit(int fd) {
    const int flags = ::fcntl(fd, F_GETFL, 0);
    std::string addr;
    int port = 0;
    peerOf(fd, false, addr, port);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags | O_NONBLOCK) < 0 || addr.empty()) {
      ::close(fd);
      return;
    }
    int yes = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
    auto c = std::make_unique<Conn>();
    static std::atomic<uint64_t> lastId{0};
    c->Id = ++lastId;  // unique in the process, never 0 (the wake-up's)
    c->Fd = fd;
    c->Addr = addr;
    c->Port = port;
    c->Accepted = c->RequestStart = Clock::now();
    c->Deadline = c->Accepted + std::chrono::milliseconds(headMs());
    if (newSsl_) {
      c->Ssl = newSsl_();
      if (!c->Ssl || SSL_set_fd(c->Ssl, fd) != 1) {
        if (c->Ssl)
          SSL_free(c->Ssl);
        ::close(fd);
        return;
      }
    }
    Conn* victim = nullptr;
    {
      std::lock_guard<std::mutex> l(lock_);
      if (unauthTotal_ >= cfg_.MaxUnauthenticatedConnections)
        victim = oldestUnauthenticated();
    }
    if (victim)
      close(victim);
    Conn* raw = c.get();
    bool activate = false;
    {
      std::lock_guard<std::mutex> l(lock_);
      if (unauthTotal_ >= cfg_.MaxUnauthenticatedConnections) {
        raw = nullptr;  // every one of them is being served: no room
      } else {
        ++unauthTotal_;
        conns_.emplace(raw->Id, std::move(c));
        int& active = unauthActive_[addr];
        if (active < cfg_.MaxConnectionsPerAddress) {
          ++active;
          activate = true;
        } else {
          waiting_[addr].push_back(raw);
        }
      }
    }
    if (!raw) {
      if (c->Ssl)
        SSL_free(c->Ssl);
      ::close(fd);
      return;
    }
    if (activate)
      begin(*raw);
  }

  // The connection to push out for a new one: the oldest waiting one, else
  // the oldest that has no session and is not being served. Under lock_.
  Conn* oldestUnauthenticated() {
    Conn* best = nullptr;
    for (auto& [addr, q] : waiting_)
      if (!q.empty() && (!best || q.front()->Accepted < best->Accepted))
        best = q.front();
    if (best)
      return best;
    for (auto& [id, c] : conns_)
      if (!c->Authenticated && c->State != Phase::Busy && (!best || c->Accepted < best->Accepted))
        best = c.get();
    return best;
  }

  // A connection's first turn in the loop.
  void begin(Conn& c) {
    c.State = c.Ssl ? Phase::Handshake : Phase::Head;
    c.RequestStart = Clock::now();
    c.Deadline = c.RequestStart + std::chrono::milliseconds(headMs());
    step(c);
  }

  // Waiting connections whose address has room again go on, oldest first.
  void promoteWaiting() {
    std::vector<Conn*> go;
    {
      std::lock_guard<std::mutex> l(lock_);
      for (auto it = waiting_.begin(); it != waiting_.end();) {
        int& active = unauthActive_[it->first];
        while (!it->second.empty() && active < cfg_.MaxConnectionsPerAddress) {
          Conn* c = it->second.front();
          it->second.pop_front();
          c->State = Phase::Head;  // counted as active from here
          go.push_back(c);
          ++active;
        }
        it = it->second.empty() ? waiting_.erase(it) : std::next(it);
      }
    }
    for (Conn* c : go)
      begin(*c);
  }

  // The connection can be read or written: handshake, read, and hand a
  // complete request to a worker.
  void step(Conn& c) {
    if (c.State == Phase::Draining) {
      drain(c);
      return;
    }
    if (c.State == Phase::Handshake) {
      const int r = SSL_accept(c.Ssl);
      if (r != 1) {
        const int e = SSL_get_error(c.Ssl, r);
        if (e == SSL_ERROR_WANT_READ || e == SSL_ERROR_WANT_WRITE) {
          c.WantWrite = e == SSL_ERROR_WANT_WRITE;
          arm(c);
        } else {
          SSL_free(c.Ssl);  // a failed handshake is not shut down
          c.Ssl = nullptr;
          close(&c);
        }
        return;
      }
      c.WantWrite = false;
      c.State = Phase::Head;
    }
    char buf[ReadChunk];
    for (size_t turn = 0; turn < ReadTurn;) {
      size_t got = 0;
      const ReadResult r = readSome(c, buf, sizeof buf, got);
      if (r == ReadResult::WouldBlock)
        break;
      if (r != ReadResult::Data) {
        close(&c);
        return;
      }
      if (c.State == Phase::Idle)
        startRequest(c);
      if (c.Pos > 0 && c.Pos == c.In.size()) {
        c.In.clear();
        c.Pos = 0;
      }
      c.In.append(buf, got);
      turn += got;
      if (c.Pending() > MaxHeadBytes + size_t(UnauthenticatedBodyBytes) + ReadChunk)
        break;
    }
    examine(c);
  }

  bool sendContinue(Conn& c) {
    static constexpr char kContinue[] = "HTTP/1.1 100 Continue\r\n\r\n";
    const int size = int(sizeof kContinue - 1);
    c.Continued = true;
    if (c.Ssl)
      return SSL_write(c.Ssl, kContinue, size) == size;
    return ::send(c.Fd, kContinue, size_t(size), MSG_NOSIGNAL | MSG_DONTWAIT) == size;
  }

  void startRequest(Conn& c) {
    c.Continued = false;
    c.State = Phase::Head;
    c.RequestStart = Clock::now();
    c.Deadline = c.RequestStart + std::chrono::milliseconds(headMs());
  }

  // Hands the connection to a worker once its request has come far enough,
  // else waits for more.
  void examine(Conn& c) {
    const std::string_view req = c.Unread();
    if (req.empty()) {
      arm(c);
      return;
    }
    const size_t blank = req.find("\r\n\r\n");
    if (blank == std::string_view::npos || blank + 4 > MaxHeadBytes) {
      if (req.size() > MaxHeadBytes)
        close(&c);  // a head no server reads
      else
        arm(c);
      return;
    }
    if (!c.Authenticated && req.size() <= MaxHeadBytes + size_t(UnauthenticatedBodyBytes) + ReadChunk &&
        bodyState(req, blank + 4, size_t(UnauthenticatedBodyBytes)) == Body::More) {
      // A client that waits to be asked for its body is asked here, and
      // the body read here too (the library asks again; a second interim
      // answer is allowed).
      if (!c.Continued && headerOf(req.substr(0, blank + 4), "Expect") && !sendContinue(c))
        close(&c);
      else
        arm(c);
      return;
    }
    {
      std::lock_guard<std::mutex> l(lock_);
      c.State = Phase::Busy;
      c.Dispatched = Clock::now();
      ready_.push_back(&c);
    }
    readyCv_.notify_one();
  }

  // A client still sending a body that was refused unread would find its
  // connection reset before it read the answer: what it sends is read and
  // dropped (as much as a request may have) until it closes its end.
  void drain(Conn& c) {
    char buf[ReadChunk];
    for (size_t turn = 0; turn < ReadTurn;) {
      const ssize_t n = ::recv(c.Fd, buf, sizeof buf, 0);
      if (n < 0 && errno == EINTR)
        continue;
      if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
        arm(c);
        return;
      }
      if (n <= 0 || size_t(n) > maxDrain_ - std::min(maxDrain_, c.Pos)) {
        close(&c);
        return;
      }
      c.Pos += size_t(n);  // bytes dropped, in this state
      turn += size_t(n);
    }
    arm(c);
  }

  // A connection a worker handed back.
  void resume(Conn& c) {
    if (c.State == Phase::Draining) {
      arm(c);
      return;
    }
    if (c.Pos > 0) {
      c.In.erase(0, c.Pos);
      c.Pos = 0;
    }
    if (c.Pending() > 0) {
      startRequest(c);
      examine(c);
    } else {
      arm(c);
    }
  }

  void arm(Conn& c) {
    epoll_event ev{};
    ev.events = (c.WantWrite ? EPOLLOUT : EPOLLIN) | EPOLLRDHUP | EPOLLONESHOT;
    ev.data.u64 = c.Id;
    if (::epoll_ctl(epfd_, c.Registered ? EPOLL_CTL_MOD : EPOLL_CTL_ADD, c.Fd, &ev) == 0)
      c.Registered = true;
    else
      close(&c);
  }

  // Connections past their deadline end: a handshake or head that did not
  // arrive in time, an idle connection past the keep-alive time, one that
  // waited its whole head time unread.
  void expire(Clock::time_point now) {
    std::vector<Conn*> late;
    {
      std::lock_guard<std::mutex> l(lock_);
      for (auto& [id, c] : conns_)
        if (c->State != Phase::Busy && now >= c->Deadline)
          late.push_back(c.get());
    }
    for (Conn* c : late)
      close(c);
  }

  void closeAllIdle() {
    std::vector<Conn*> idle;
    {
      std::lock_guard<std::mutex> l(lock_);
      for (auto& [id, c] : conns_)
        if (c->State != Phase::Busy)
          idle.push_back(c.get());
    }
    for (Conn* c : idle)
      close(c);
  }

  // ---- the workers ----

  void work() {
    for (;;) {
      Conn* c = nullptr;
      {
        std::unique_lock<std::mutex> l(lock_);
        readyCv_.wait(l, [&] { return !ready_.empty() || workersStop_; });
        if (ready_.empty())
          return;
        c = ready_.front();
        ready_.pop_front();
      }
      serve(*c);
    }
  }

  void serve(Conn& c) {
    bool ok, closed, last, linger;
    do {
      GuardedStream strm(c, readSeconds_, writeSeconds_);
      // The time the request waited for a worker is the server's, not the
      // client's: its deadline moves by that much.
      strm.SetDeadline(c.RequestStart + std::chrono::seconds(cfg_.RequestReadSeconds) +
                       (Clock::now() - c.Dispatched));
      bool stopping;
      {
        std::lock_guard<std::mutex> l(lock_);
        stopping = stopping_;
      }
      last = ++c.Served >= keepAliveMax_ || stopping;
      closed = false;
      tStream = &strm;
      tConnection = c.Id;
      ok = serve_(strm, last, closed);
      tConnection = 0;
      tStream = nullptr;
      linger = ok && strm.CloseAfterAnswer;
    } while (ok && !closed && !last && !linger && nextHeadFollows(c));
    if (!linger && (!ok || closed || last)) {
      close(&c);
      return;
    }
    if (linger) {
      // The answer is out; the client learns of the end once it has sent
      // what it meant to.
      if (c.Ssl)
        SSL_shutdown(c.Ssl);
      ::shutdown(c.Fd, SHUT_WR);
      c.In.clear();
      c.Pos = 0;
    }
    bool stopping;
    {
      std::lock_guard<std::mutex> l(lock_);
      if (!stopping_) {
        c.State = linger ? Phase::Draining : Phase::Idle;
        c.Deadline = Clock::now() + std::chrono::seconds(linger ? cfg_.RequestReadSeconds : cfg_.KeepAliveSeconds);
        back_.push_back(&c);
        stopping = false;
      } else {
        stopping = true;
      }
    }
    if (stopping)
      close(&c);
    else
      wake();
  }

  // A client with a session mostly sends its next request as soon as it has
  // read the answer: if its head is complete within a moment, and no other
  // request waits for a worker, the worker serves it at once instead of
  // handing the connection back to the loop and taking it again. Nothing is
  // waited for beyond that moment, and a head begun but not complete goes
  // to the loop as any other.
  bool nextHeadFollows(Conn& c) {
    if (!c.Authenticated)
      return false;
    {
      // Other requests waiting for a worker go first.
      std::lock_guard<std::mutex> l(lock_);
      if (!ready_.empty())
        return false;
    }
    if (c.Pos > 0) {
      c.In.erase(0, c.Pos);
      c.Pos = 0;
    }
    if (c.In.empty() && !(c.Ssl && SSL_pending(c.Ssl) > 0) && !waitFor(c.Fd, POLLIN, 1))
      return false;
    char buf[ReadChunk];
    for (int i = 0; i < 4 && c.In.find("\r\n\r\n") == std::string::npos; ++i) {
      size_t got = 0;
      if (readSome(c, buf, sizeof buf, got) != ReadResult::Data)
        break;  // an end or a failure shows itself to the loop
      c.In.append(buf, got);
    }
    const size_t blank = c.In.find("\r\n\r\n");
    if (blank == std::string::npos || blank + 4 > MaxHeadBytes)
      return false;
    c.RequestStart = c.Dispatched = Clock::now();
    c.Continued = false;
    return true;
  }

  // Ends a connection; by the thread that holds it (the loop, or the worker
  // that serves it).
  void close(Conn* c) {
    std::unique_ptr<Conn> own;
    {
      std::lock_guard<std::mutex> l(lock_);
      auto it = conns_.find(c->Id);
      if (it == conns_.end())
        return;
      own = std::move(it->second);
      conns_.erase(it);
      if (!c->Authenticated) {
        --unauthTotal_;
        if (c->State == Phase::Waiting) {
          auto& q = waiting_[c->Addr];
          q.erase(std::remove(q.begin(), q.end(), c), q.end());
          if (q.empty())
            waiting_.erase(c->Addr);
        } else {
          auto a = unauthActive_.find(c->Addr);
          if (a != unauthActive_.end() && --a->second <= 0)
            unauthActive_.erase(a);
        }
      }
    }
    if (c->Ssl) {
      SSL_shutdown(c->Ssl);
      SSL_free(c->Ssl);
    }
    ::shutdown(c->Fd, SHUT_RDWR);
    // Told before the socket's number can be reused.
    if (cfg_.OnClosed)
      cfg_.OnClosed(c->Id);
    ::close(c->Fd);  // leaves the epoll set with it
    wake();          // the address may have waiting connections
  }

  THttpGuardConfig cfg_;
  ServeFn serve_;
  SslFn newSsl_;
  time_t readSeconds_ = 30, writeSeconds_ = 30;
  size_t keepAliveMax_ = 1;
  size_t maxDrain_ = 0;
  int epfd_ = -1, wakefd_ = -1;
  std::thread loop_;
  std::vector<std::thread> workers_;

  std::mutex lock_;
  std::condition_variable readyCv_;
  bool stopping_ = false;
  bool workersStop_ = false;  // the loop has ended: what is ready is all
  std::unordered_map<uint64_t, std::unique_ptr<Conn>> conns_;
  std::unordered_map<std::string, int> unauthActive_;  // not waiting
  std::map<std::string, std::deque<Conn*>> waiting_;
  int unauthTotal_ = 0;
  std::vector<int> incoming_;
  std::vector<Conn*> back_;
  std::deque<Conn*> ready_;
};

// The library's accept loop runs each accepted socket's task at once: the
// task hands it to the gate.
class InlineQueue final : public httplib::TaskQueue {
 public:
  explicit InlineQueue(TGate& gate) : gate_(gate) {}
  void enqueue(std::function<void()> fn) override { fn(); }
  void shutdown() override { gate_.Shutdown(); }

 private:
  TGate& gate_;
};

class GateHolder {
 public:
  virtual ~GateHolder() = default;
  virtual TGate& Gate() = 0;
};

template <class Base>
class Guarded final : public Base, public GateHolder {
 public:
  template <class... A>
  explicit Guarded(const THttpGuardConfig& guard, A&&... a)
      : Base(std::forward<A>(a)...),
        gate_(
            guard,
            [this](GuardedStream& s, bool last, bool& closed) {
              return this->process_request(s, last, closed, nullptr);
            },
            newSsl()) {
    // The library answers a request it could not read (a head past the
    // deadline, a malformed line) and would then read on from the middle
    // of it: every refusal ends the connection instead.
    this->set_error_handler(httplib::Server::HandlerWithResponse([](const httplib::Request&, httplib::Response& res) {
      GuardedCloseAfterAnswer(res);
      return httplib::Server::HandlerResponse::Unhandled;
    }));
    this->new_task_queue = [this] {
      gate_.Start(this->read_timeout_sec_, this->write_timeout_sec_, this->keep_alive_max_count_,
                  this->payload_max_length_);
      return new InlineQueue(gate_);
    };
  }

  TGate& Gate() override { return gate_; }

 private:
  TGate::SslFn newSsl() {
    if constexpr (std::is_base_of_v<httplib::SSLServer, Base>)
      return [this]() -> SSL* { return SSL_new(this->ssl_context()); };
    else
      return nullptr;
  }

  bool process_and_close_socket(socket_t sock) override {
    gate_.Admit(sock);
    return true;
  }

  TGate gate_;
};

}  // namespace

std::unique_ptr<httplib::Server> MakeGuardedHttpServer(const THttpGuardConfig& guard, const QString& tlsCertificate,
                                                       const QString& tlsKey) {
  if (tlsCertificate.isEmpty() && tlsKey.isEmpty())
    return std::make_unique<Guarded<httplib::Server>>(guard);
  const QByteArray cert = tlsCertificate.toLocal8Bit(), key = tlsKey.toLocal8Bit();
  return std::make_unique<Guarded<httplib::SSLServer>>(guard, cert.constData(), key.constData());
}

void GuardedSetAuthenticated(httplib::Server& server, uint64_t connection, bool authenticated) {
  if (auto* g = dynamic_cast<GateHolder*>(&server))
    g->Gate().SetAuthenticated(connection, authenticated);
}

bool GuardedConnectionAuthenticated() { return tStream && tStream->Authenticated(); }

void GuardedRequestRead() {
  if (tStream)
    tStream->SetDeadline(std::nullopt);
}

void GuardedCloseAfterAnswer(httplib::Response& res) {
  // Said in the answer too: a client that sent its next request before the
  // end reached it would see that request dropped unanswered.
  res.set_header("Connection", "close");
  if (tStream)
    tStream->CloseAfterAnswer = true;
}

uint64_t GuardedConnectionId() { return tConnection; }

int GuardedOpenConnections(httplib::Server& server) {
  auto* g = dynamic_cast<GateHolder*>(&server);
  return g ? g->Gate().Count() : 0;
}

void GuardedCutConnections(httplib::Server& server) {
  if (auto* g = dynamic_cast<GateHolder*>(&server))
    g->Gate().Cut();
}
