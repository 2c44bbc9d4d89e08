// The HTTP road to vivur-server as a connection of the broker. The server is
// named by ComputerName ("host", "host:port"; empty: localhost); the path
// is that of the URL template. The machine account and its password are
// asked through OnGetCredentials when the connection first opens on a
// server and kept in memory only, until the server changes; a refused pair
// is asked again with the server's refusal text.
#pragma once

#include "platform/data/ConnectionBroker.h"

#include <functional>
#include <memory>

class THttpAppServer;

// Asks for the account and password of the server `host`; `refusal` is the
// server's text when the last pair was refused (empty the first time).
// False: the user gave up (the opening ends with a silent abort).
using TCredentialsEvent =
    std::function<bool(const QString& host, const QString& refusal, QString& user, QString& password)>;

class THttpConnection : public TRemoteConnection {
 public:
  explicit THttpConnection(const QString& name);
  ~THttpConnection() override;

  QString ComputerName() const { return computerName_; }
  // A different server closes the connection and forgets the credentials.
  void SetComputerName(const QString& host);
  // The URL of the connection's server (template with the host).
  QString URL() const;
  void SetURL(const QString& url) { url_ = url; }
  // PEM certificates to trust (empty: the system's).
  QString CaFile;
  int TimeOutSeconds = 120;
  TCredentialsEvent OnGetCredentials;

  bool Connected() const override { return server_ != nullptr; }
  void Open() override;
  void Close() override;
  IAppServer& AppServer() override;

  // A transport connection of its own on this connection's session, for a
  // worker thread (made on the thread that owns this connection); raises
  // when it is not open or the server refuses the join.
  std::unique_ptr<THttpAppServer> JoinSession();

  // The account the connection logged in as (empty before).
  QString UserName() const { return user_; }

 private:
  void forgetCredentials();

  QString computerName_, url_;
  QString user_, password_;
  std::unique_ptr<THttpAppServer> server_;
};
