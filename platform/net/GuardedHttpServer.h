// The HTTP server of the application-server endpoint, hardened against
// clients that would hold its threads or its connections:
// - One event-loop thread takes every connection through its TLS handshake
//   and reads the head of each request; a worker thread is taken only by a
//   request whose head is complete (and, on a connection without a session,
//   whose small body is complete too). A client that sends its bytes
//   slowly holds a socket, never a thread.
// - The head of a request must arrive within a short deadline, and head and
//   body within the request's deadline; an idle connection ends after the
//   keep-alive time.
// - Connections without an authenticated session are few: at most
//   MaxConnectionsPerAddress at once from one address (more from it wait
//   unread, in order), and MaxUnauthenticatedConnections from all; at that
//   cap a new connection pushes out the oldest waiting one, then the oldest
//   half-open one. Connections with a session count against their
//   account's caps, which the endpoint keeps.
// It is cpp-httplib's server with its own connection handling; routing and
// handlers are the library's.
#pragma once

#include <QString>
#include <QtGlobal>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace httplib {
class Server;
struct Response;
}

struct THttpGuardConfig {
  int Threads = 64;  // requests served at once
  int RequestHeadSeconds = 10;  // the TLS handshake and a request's head (with its body, without a session)
  int RequestReadSeconds = 30;  // the head and body of one request
  int KeepAliveSeconds = 10;
  int MaxConnectionsPerAddress = 32;  // without a session, at once
  int MaxUnauthenticatedConnections = 512;
  // Told the number (GuardedConnectionId) of every connection that closes,
  // whoever closed it, before its socket is given back.
  std::function<void(uint64_t connection)> OnClosed;
};

// The largest body a request on a connection without a session may have:
// enough for a login or a join, the only calls such a connection may make.
inline constexpr qint64 UnauthenticatedBodyBytes = 64 * 1024;

// A plain server, or a TLS one when certificate and key are given (check
// is_valid()).
std::unique_ptr<httplib::Server> MakeGuardedHttpServer(const THttpGuardConfig& guard, const QString& tlsCertificate,
                                                       const QString& tlsKey);

// The connection (GuardedConnectionId) has an authenticated session, or no
// longer has one (logged out, pushed out, idle). server is one that
// MakeGuardedHttpServer made.
void GuardedSetAuthenticated(httplib::Server& server, uint64_t connection, bool authenticated);

// For a handler, about the connection of the request it serves:
// whether it has an authenticated session;
bool GuardedConnectionAuthenticated();
// it has read the request's body: from then on the connection is under the
// write time-out only, while the call is served;
void GuardedRequestRead();
// it refuses a request whose body it did not read whole: the connection
// closes after the answer, which says so ("Connection: close").
void GuardedCloseAfterAnswer(httplib::Response& res);
// The number of the connection a handler serves: unique in the process,
// never 0 (0 outside a guarded server's handler).
uint64_t GuardedConnectionId();
// The connections of a guarded server open now; and a test's way to close
// all of them at once, as a broken network would.
int GuardedOpenConnections(httplib::Server& server);
void GuardedCutConnections(httplib::Server& server);
