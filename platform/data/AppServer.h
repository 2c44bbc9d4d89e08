// What a client dataset asks of the application server. The local broker
// and the HTTP client implement it; every call names the provider and
// carries the owner-data text both ways (the XML envelope of a request and
// of its answer).
#pragma once

#include "platform/rtl/Exception.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>

class TDOMDocument;
class TPacketTable;

// Writes a numbered request's document as the text a road that carries
// text sends.
using TXMLRequestWriter = std::function<QString(const TDOMDocument& Request)>;

// A failure reported by the application server or by the road to it; the
// text is the server's own, to be shown or translated as it is.
VIVUR_DECLARE_EXCEPTION(EAppServerError, Exception);

class IAppServer {
 public:
  virtual ~IAppServer() = default;

  // A data packet (TPacketTable::Encode) of at most Count records, -1 for
  // all; RecsOut the number delivered. Params: packed values (PackValues),
  // in and out. Options: TGetRecordOption bits.
  virtual QByteArray AS_GetRecords(const QString& ProviderName, int Count, int& RecsOut, int Options,
                                   const QString& CommandText, QByteArray& Params, QString& OwnerData) = 0;
  // The same call answered as a table: a server in this process hands over
  // the table its provider filled, with no bytes between; every other road
  // reads the packet AS_GetRecords answers (TPacketTable::Decode).
  virtual TPacketTable AS_GetRecordsTable(const QString& ProviderName, int Count, int& RecsOut, int Options,
                                          const QString& CommandText, QByteArray& Params, QString& OwnerData);
  // Applies a delta (TDelta::Encode) with at most MaxErrors errors (-1 any);
  // ErrorCount the errors met. The answer is a TApplyResult (per-row errors
  // and server-generated values). When ErrorCount exceeds a MaxErrors of 0 or
  // more the server applied nothing.
  virtual QByteArray AS_ApplyUpdates(const QString& ProviderName, const QByteArray& Delta, int MaxErrors,
                                     int& ErrorCount, QString& OwnerData) = 0;
  // A free request; the answer is whatever the provider returns (a text for
  // the numbered XML requests).
  virtual QVariant AS_DataRequest(const QString& ProviderName, const QVariant& Data) = 0;
  // A numbered XML request handed over as a tree both ways: a server in
  // this process reads it from Request (which its provider may empty, the
  // call being over for the client's document), builds its reply in Reply
  // and sets InReply instead of writing it out as text. Every other road
  // carries the text: it sends WireText(Request), the answer is then
  // AS_DataRequest's, InReply stays false and Request is left as it was.
  virtual QVariant AS_DataRequestXML(const QString& ProviderName, TDOMDocument& Request,
                                     const TXMLRequestWriter& WireText, TDOMDocument& Reply, bool& InReply) {
    InReply = false;
    return AS_DataRequest(ProviderName, WireText(Request));
  }
  // A request about one row: Row is a one-row data packet.
  virtual QByteArray AS_RowRequest(const QString& ProviderName, const QByteArray& Row, int RequestType,
                                   QString& OwnerData) = 0;
  // The provider's parameters (PackValues) as its query would take them.
  virtual QByteArray AS_GetParams(const QString& ProviderName, QString& OwnerData) {
    throw EAppServerError(QStringLiteral("Sys Error: IAppServer.AS_GetParams is not served here"));
  }
  // Runs the provider's command (or CommandText where the provider allows
  // it) with packed Params, in and out.
  virtual void AS_Execute(const QString& ProviderName, const QString& CommandText, QByteArray& Params,
                          QString& OwnerData) {
    throw EAppServerError(QStringLiteral("Sys Error: IAppServer.AS_Execute is not served here"));
  }
  // Names of the providers the server offers, in the order it keeps them.
  virtual QStringList AS_GetProviderNames() {
    throw EAppServerError(QStringLiteral("Sys Error: IAppServer.AS_GetProviderNames is not served here"));
  }
};
