// What a client dataset asks of the application server. The local broker
// and the HTTP client implement it; every call names the provider and
// carries the owner-data text both ways (the XML envelope of a request and
// of its answer).
#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>

class IAppServer {
 public:
  virtual ~IAppServer() = default;

  // A data packet (TPacketTable::Encode) of at most Count records, -1 for
  // all; RecsOut the number delivered. Params: packed values (PackValues),
  // in and out. Options: TGetRecordOption bits.
  virtual QByteArray AS_GetRecords(const QString& ProviderName, int Count, int& RecsOut, int Options,
                                   const QString& CommandText, QByteArray& Params, QString& OwnerData) = 0;
  // Applies a delta (TDelta::Encode) with at most MaxErrors errors (-1 any);
  // ErrorCount the errors met. The answer is a TApplyResult (per-row errors
  // and server-generated values). When ErrorCount exceeds a MaxErrors of 0 or
  // more the server applied nothing.
  virtual QByteArray AS_ApplyUpdates(const QString& ProviderName, const QByteArray& Delta, int MaxErrors,
                                     int& ErrorCount, QString& OwnerData) = 0;
  // A free request; the answer is whatever the provider returns (a text for
  // the numbered XML requests).
  virtual QVariant AS_DataRequest(const QString& ProviderName, const QVariant& Data) = 0;
  // A request about one row: Row is a one-row data packet.
  virtual QByteArray AS_RowRequest(const QString& ProviderName, const QByteArray& Row, int RequestType,
                                   QString& OwnerData) = 0;
};
