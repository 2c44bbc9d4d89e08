// The connection broker: the one IAppServer every client dataset of the
// program names, whose target connection is chosen at run time (the HTTP
// connection to vivur-server, or the in-process server's local broker).
// Switching the target switches the whole client; Disconnect closes the
// target (at logout) and the next call connects it again.
//
//   TConnectionBroker broker(QStringLiteral("DCOMConn"));
//   broker.SetConnection(&local);        // or &http
//   ds.AppServer = &broker;              // every call goes to the target
//   broker.Disconnect();                 // the next call reconnects
//
// A call without a target raises EAppServerError; a target that cannot
// connect raises its own error and stays disconnected.
#pragma once

#include "platform/data/AppServer.h"

#include <memory>

class TServerModule;
class TLocalBroker;

// A named road to an application server that can be opened and closed.
class TRemoteConnection {
 public:
  explicit TRemoteConnection(const QString& name) : name_(name) {}
  virtual ~TRemoteConnection() = default;
  TRemoteConnection(const TRemoteConnection&) = delete;
  TRemoteConnection& operator=(const TRemoteConnection&) = delete;

  const QString& Name() const { return name_; }
  virtual bool Connected() const = 0;
  // Raises when the server cannot be reached or refuses the connection.
  virtual void Open() = 0;
  // Never raises; what the server answers (or not) to the goodbye is lost.
  virtual void Close() = 0;
  // The server of an open connection.
  virtual IAppServer& AppServer() = 0;

  void SetConnected(bool on) {
    if (on)
      Open();
    else
      Close();
  }

 private:
  QString name_;
};

// The in-process server as a connection: calls go straight into the module.
class TLocalConnection : public TRemoteConnection {
 public:
  TLocalConnection(const QString& name, TServerModule& module);
  ~TLocalConnection() override;
  bool Connected() const override { return connected_; }
  void Open() override { connected_ = true; }
  void Close() override { connected_ = false; }
  IAppServer& AppServer() override;
  TLocalBroker& Broker() const { return *broker_; }

 private:
  std::unique_ptr<TLocalBroker> broker_;
  bool connected_ = false;
};

inline constexpr char SNoBrokerConnection[] = "Sys Error: connection broker %s has no connection";

class TConnectionBroker : public IAppServer {
 public:
  explicit TConnectionBroker(const QString& name) : name_(name) {}

  const QString& Name() const { return name_; }
  // The target (not owned); switching closes nothing, the old target keeps
  // its state.
  TRemoteConnection* Connection() const { return connection_; }
  void SetConnection(TRemoteConnection* connection) { connection_ = connection; }

  bool Connected() const { return connection_ && connection_->Connected(); }
  void Connect();
  void Disconnect();

  QByteArray AS_GetRecords(const QString& ProviderName, int Count, int& RecsOut, int Options,
                           const QString& CommandText, QByteArray& Params, QString& OwnerData) override;
  TPacketTable AS_GetRecordsTable(const QString& ProviderName, int Count, int& RecsOut, int Options,
                                  const QString& CommandText, QByteArray& Params, QString& OwnerData) override;
  QByteArray AS_ApplyUpdates(const QString& ProviderName, const QByteArray& Delta, int MaxErrors, int& ErrorCount,
                             QString& OwnerData) override;
  QVariant AS_DataRequest(const QString& ProviderName, const QVariant& Data) override;
  QVariant AS_DataRequestXML(const QString& ProviderName, TDOMDocument& Request, const TXMLRequestWriter& WireText,
                             TDOMDocument& Reply, bool& InReply) override;
  QByteArray AS_RowRequest(const QString& ProviderName, const QByteArray& Row, int RequestType,
                           QString& OwnerData) override;
  QByteArray AS_GetParams(const QString& ProviderName, QString& OwnerData) override;
  void AS_Execute(const QString& ProviderName, const QString& CommandText, QByteArray& Params,
                  QString& OwnerData) override;
  QStringList AS_GetProviderNames() override;

 private:
  // The target's server, connected first when it is not.
  IAppServer& server();

  QString name_;
  TRemoteConnection* connection_ = nullptr;
};
