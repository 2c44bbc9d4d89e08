// The request-XML fuzz target's server: a database of the program with one
// user (the account running it), the session table, a server module with
// every provider, and one logged-in session. Shared by the libFuzzer entry
// and the tests' seeded run.
#pragma once

#include "platform/db/DbServer.h"

#include <QString>
#include <cstddef>
#include <cstdint>
#include <memory>

class IAppServer;

class TRequestFuzzServer {
 public:
  explicit TRequestFuzzServer(const DbServerConfig& config);
  ~TRequestFuzzServer();
  IAppServer& Server();
  const QString& Database() const;
  int Sid() const { return sid_; }

  // One input: a selector byte (which provider) and the request's text in
  // UTF-8, sent as a client's AS_DataRequest. The reply's ErrNo, or -1
  // when the call raised one of the program's errors. The reply text goes
  // into reply when one is given.
  int Serve(const uint8_t* data, size_t size, QString* reply = nullptr);

 private:
  struct Impl;
  std::unique_ptr<Impl> d;
  int sid_ = 0;
};
