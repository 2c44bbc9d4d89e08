/*
 * Runs one ad hoc statement through a client dataset: close, set provider, text and parameters,
 * open, read, close.
 */
#include "core/ui/FreeQuery.h"

#include "core/DynamicDSP.h"
#include "core/ui/OrvaCDS.h"
#include "platform/db/DbValue.h"

void SetFreeQueryParams(TOrvaCDS& ds, const QVariantList& params) {
  ds.Params().Clear();
  for (int i = 0; i < params.size(); ++i) {
    const int type = params[i].typeId();
    const TFieldType fieldType = type == QMetaType::Int                                     ? TFieldType::ftInteger
                                 : type == QMetaType::QDateTime || type == QMetaType::QDate ? TFieldType::ftDateTime
                                                                                            : TFieldType::ftWideString;
    // Names count from 1, so params[0] becomes P1; a bare date is turned into a moment as well.
    ds.Params().CreateParam(fieldType, QStringLiteral("P%1").arg(i + 1)).Value =
        fieldType == TFieldType::ftDateTime ? QVariant(DbValue::fromVariant(params[i]).toDateTime()) : params[i];
  }
}

void RunFreeQuery(TOrvaCDS& ds, const QString& sql, const QVariantList& params,
                  const std::function<void(TOrvaCDS&)>& read) {
  ds.Close();
  ds.ProviderName = QString::fromLatin1(FreeCmdDPName);
  ds.CommandText = sql;
  // No page size: the whole result is asked for at once.
  ds.PacketRecords = -1;
  SetFreeQueryParams(ds, params);
  // Stands before Open, so that a raise in Open or in read still closes the dataset.
  struct Close {
    TOrvaCDS& d;
    ~Close() { d.Close(); }
  } close{ds};
  ds.Open();
  read(ds);
}
