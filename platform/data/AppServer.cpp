/*
 * Gives servers that answer in packet bytes a table answer too, by decoding what their own
 * AS_GetRecords returns.
 */
#include "platform/data/AppServer.h"

#include "platform/data/DataPacket.h"

TPacketTable IAppServer::AS_GetRecordsTable(const QString& ProviderName, int Count, int& RecsOut, int Options,
                                            const QString& CommandText, QByteArray& Params, QString& OwnerData) {
  return TPacketTable::Decode(AS_GetRecords(ProviderName, Count, RecsOut, Options, CommandText, Params, OwnerData));
}
