// The HTTP server of the application-server endpoint, hardened against
// clients that would hold its threads: the head and body of every request
// must arrive within one deadline (a client that sends a header line now and
// then is cut off when it passes), each client address holds a bounded
// number of connections at once, and the TLS handshake runs under the same
// deadline. It is cpp-httplib's server with its own connection loop over a
// non-blocking socket; routing and handlers are the library's.
#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

namespace httplib {
class Server;
}

struct THttpGuardConfig {
  int RequestReadSeconds = 30;  // the head and body of one request, the TLS handshake
  int MaxConnectionsPerAddress = 32;
  // Told the number (GuardedConnectionId) of every connection that closes,
  // whoever closed it, before its socket is given back.
  std::function<void(uint64_t connection)> OnClosed;
};

// A plain server, or a TLS one when certificate and key are given (check
// is_valid()).
std::unique_ptr<httplib::Server> MakeGuardedHttpServer(const THttpGuardConfig& guard, const QString& tlsCertificate,
                                                       const QString& tlsKey);

// Called by a handler once it has read the request's body: from then on the
// connection is under the write time-out only, while the call is served.
void GuardedRequestRead();
// Called by a handler that refuses a request whose body it did not read
// whole: the connection closes after the answer.
void GuardedCloseAfterAnswer();
// The number of the connection a handler serves: unique in the process,
// never 0 (0 outside a guarded server's handler).
uint64_t GuardedConnectionId();
// The connections of a guarded server open now; and a test's way to close
// all of them at once, as a broken network would.
int GuardedOpenConnections(httplib::Server& server);
void GuardedCutConnections(httplib::Server& server);
