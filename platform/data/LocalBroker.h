// The in-process road to a server module: the local mode's IAppServer.
// Every call runs as a hosted call does (activate, serve in the call's own
// transaction, commit or roll back, deactivate), one call at a time under
// the module's call lock, so callers on several threads, through any number
// of brokers of the module, are serialised.
#pragma once

#include "platform/data/AppServer.h"

#include <functional>
#include <memory>

class TServerModule;

class TLocalBroker : public IAppServer {
 public:
  // The module is not owned; it outlives the broker.
  explicit TLocalBroker(TServerModule& module);
  ~TLocalBroker() override;
  TLocalBroker(const TLocalBroker&) = delete;
  TLocalBroker& operator=(const TLocalBroker&) = delete;

  TServerModule& Module() const { return module_; }
  bool Connected() const { return true; }
  // Provider names passed to the callback in order; a failure yields none.
  void GetProviderNames(const std::function<void(const QString&)>& proc);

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
  template <typename F>
  auto serve(F&& f) -> decltype(f(std::declval<TServerModule&>()));
  TServerModule& module_;
};
