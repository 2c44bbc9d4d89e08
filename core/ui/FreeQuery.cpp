#include "core/ui/FreeQuery.h"

#include "core/DynamicDSP.h"
#include "core/ui/OrvaCDS.h"

void RunFreeQuery(TOrvaCDS& ds, const QString& sql, const QVariantList& params,
                  const std::function<void(TOrvaCDS&)>& read) {
  ds.Close();
  ds.ProviderName = QString::fromLatin1(FreeCmdDPName);
  ds.CommandText = sql;
  ds.PacketRecords = -1;
  ds.Params().Clear();
  for (int i = 0; i < params.size(); ++i) {
    const bool isInt = params[i].typeId() == QMetaType::Int;
    ds.Params()
        .CreateParam(isInt ? TFieldType::ftInteger : TFieldType::ftWideString, QStringLiteral("P%1").arg(i + 1))
        .Value = params[i];
  }
  struct Close {
    TOrvaCDS& d;
    ~Close() { d.Close(); }
  } close{ds};
  ds.Open();
  read(ds);
}
