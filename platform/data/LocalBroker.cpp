/*
 * Passes each data call straight to a server module in the same process, with no packing of its
 * own. Every AS_ method wraps the module's method of the same name in a lambda and hands it to
 * serve, which takes the module's call lock and lets the module's Serve run the lambda. The lock
 * belongs to the module, so the broker keeps no state beyond its reference.
 */
#include "platform/data/LocalBroker.h"

#include "platform/data/DataPacket.h"
#include "platform/data/ServerModule.h"

TLocalBroker::TLocalBroker(TServerModule& module) : module_(module) {}

TLocalBroker::~TLocalBroker() = default;

// The return type follows the lambda's, so one template carries packets, variants and, for
// AS_Execute, void.
template <typename F>
auto TLocalBroker::serve(F&& f) -> decltype(f(std::declval<TServerModule&>())) {
  // A std::mutex is not recursive: code run inside f must not call back through a broker of the
  // same module on this thread. The guard lets go after the result is made, and also when Serve
  // throws.
  std::lock_guard<std::mutex> hold(module_.CallLock());
  return module_.Serve(std::forward<F>(f));
}

// The lock is held only while the list is fetched, so proc may itself call the broker. Exceptions
// from proc lie outside the try and reach the caller.
void TLocalBroker::GetProviderNames(const std::function<void(const QString&)>& proc) {
  QStringList names;
  try {
    names = AS_GetProviderNames();
  } catch (const std::exception&) {
    return;
  }
  for (const QString& n : names)
    proc(n);
}

QByteArray TLocalBroker::AS_GetRecords(const QString& ProviderName, int Count, int& RecsOut, int Options,
                                       const QString& CommandText, QByteArray& Params, QString& OwnerData) {
  // Capturing by reference lets the module write RecsOut, Params and OwnerData directly into the
  // caller's variables; nothing here restores them if the call throws.
  return serve([&](TServerModule& m) {
    return m.AS_GetRecords(ProviderName, Count, RecsOut, Options, CommandText, Params, OwnerData);
  });
}

TPacketTable TLocalBroker::AS_GetRecordsTable(const QString& ProviderName, int Count, int& RecsOut, int Options,
                                              const QString& CommandText, QByteArray& Params, QString& OwnerData) {
  return serve([&](TServerModule& m) {
    return m.AS_GetRecordsTable(ProviderName, Count, RecsOut, Options, CommandText, Params, OwnerData);
  });
}

QByteArray TLocalBroker::AS_ApplyUpdates(const QString& ProviderName, const QByteArray& Delta, int MaxErrors,
                                         int& ErrorCount, QString& OwnerData) {
  return serve(
      [&](TServerModule& m) { return m.AS_ApplyUpdates(ProviderName, Delta, MaxErrors, ErrorCount, OwnerData); });
}

QVariant TLocalBroker::AS_DataRequest(const QString& ProviderName, const QVariant& Data) {
  return serve([&](TServerModule& m) { return m.AS_DataRequest(ProviderName, Data); });
}

QVariant TLocalBroker::AS_DataRequestXML(const QString& ProviderName, TDOMDocument& Request,
                                         const TXMLRequestWriter& WireText, TDOMDocument& Reply, bool& InReply) {
  return serve([&](TServerModule& m) { return m.AS_DataRequestXML(ProviderName, Request, WireText, Reply, InReply); });
}

QByteArray TLocalBroker::AS_RowRequest(const QString& ProviderName, const QByteArray& Row, int RequestType,
                                       QString& OwnerData) {
  return serve([&](TServerModule& m) { return m.AS_RowRequest(ProviderName, Row, RequestType, OwnerData); });
}

QByteArray TLocalBroker::AS_GetParams(const QString& ProviderName, QString& OwnerData) {
  return serve([&](TServerModule& m) { return m.AS_GetParams(ProviderName, OwnerData); });
}

void TLocalBroker::AS_Execute(const QString& ProviderName, const QString& CommandText, QByteArray& Params,
                              QString& OwnerData) {
  serve([&](TServerModule& m) { m.AS_Execute(ProviderName, CommandText, Params, OwnerData); });
}

QStringList TLocalBroker::AS_GetProviderNames() {
  return serve([&](TServerModule& m) { return m.AS_GetProviderNames(); });
}
