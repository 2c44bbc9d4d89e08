/*
 * Forwards the application-server calls to whichever target is set, through one private step: each
 * AS_ method asks server(), which runs Connect() and then hands out the target's AppServer(). The
 * arguments, including those passed by reference, go through untouched, so results and raised
 * errors are the target's own. The target pointer is the only state that steers the calls, and
 * since the broker does not own it, the target must outlive its use here. The local connection is
 * the in-process target and does own its broker.
 */
#include "platform/data/ConnectionBroker.h"

#include "platform/data/DataPacket.h"
#include "platform/data/LocalBroker.h"

TLocalConnection::TLocalConnection(const QString& name, TServerModule& module)
    : TRemoteConnection(name), broker_(std::make_unique<TLocalBroker>(module)) {}

// Defined here because unique_ptr needs the complete TLocalBroker to delete it, and the header
// only declares that class.
TLocalConnection::~TLocalConnection() = default;

IAppServer& TLocalConnection::AppServer() { return *broker_; }

void TConnectionBroker::Connect() {
  if (!connection_)
    throw EAppServerError(QString::fromLatin1(SNoBrokerConnection).replace(QLatin1String("%s"), name_));
  // An open target is left alone, so a forwarded call on a live connection costs one Connected()
  // query more.
  if (!connection_->Connected())
    connection_->Open();
}

// Quiet when there is no target or it is closed already. The target stays set, which is what lets
// server() open it again.
void TConnectionBroker::Disconnect() {
  if (connection_ && connection_->Connected())
    connection_->Close();
}

IAppServer& TConnectionBroker::server() {
  Connect();
  return connection_->AppServer();
}

QByteArray TConnectionBroker::AS_GetRecords(const QString& ProviderName, int Count, int& RecsOut, int Options,
                                            const QString& CommandText, QByteArray& Params, QString& OwnerData) {
  return server().AS_GetRecords(ProviderName, Count, RecsOut, Options, CommandText, Params, OwnerData);
}

TPacketTable TConnectionBroker::AS_GetRecordsTable(const QString& ProviderName, int Count, int& RecsOut, int Options,
                                                   const QString& CommandText, QByteArray& Params, QString& OwnerData) {
  return server().AS_GetRecordsTable(ProviderName, Count, RecsOut, Options, CommandText, Params, OwnerData);
}

QByteArray TConnectionBroker::AS_ApplyUpdates(const QString& ProviderName, const QByteArray& Delta, int MaxErrors,
                                              int& ErrorCount, QString& OwnerData) {
  return server().AS_ApplyUpdates(ProviderName, Delta, MaxErrors, ErrorCount, OwnerData);
}

QVariant TConnectionBroker::AS_DataRequest(const QString& ProviderName, const QVariant& Data) {
  return server().AS_DataRequest(ProviderName, Data);
}

QVariant TConnectionBroker::AS_DataRequestXML(const QString& ProviderName, TDOMDocument& Request,
                                              const TXMLRequestWriter& WireText, TDOMDocument& Reply, bool& InReply) {
  return server().AS_DataRequestXML(ProviderName, Request, WireText, Reply, InReply);
}

QByteArray TConnectionBroker::AS_RowRequest(const QString& ProviderName, const QByteArray& Row, int RequestType,
                                            QString& OwnerData) {
  return server().AS_RowRequest(ProviderName, Row, RequestType, OwnerData);
}

QByteArray TConnectionBroker::AS_GetParams(const QString& ProviderName, QString& OwnerData) {
  return server().AS_GetParams(ProviderName, OwnerData);
}

void TConnectionBroker::AS_Execute(const QString& ProviderName, const QString& CommandText, QByteArray& Params,
                                   QString& OwnerData) {
  server().AS_Execute(ProviderName, CommandText, Params, OwnerData);
}

QStringList TConnectionBroker::AS_GetProviderNames() { return server().AS_GetProviderNames(); }
