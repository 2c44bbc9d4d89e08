// Look-ups answered from tables held in the test: a provider that knows a
// few SQL texts, each with its rows by key, and records what was asked
// ("text|key"). A description manager's look-up dataset over it behaves as
// one over the server's free-command provider.
#pragma once

#include "platform/data/AppServer.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataPacket.h"
#include "platform/data/Field.h"

#include <gtest/gtest.h>
#include <QStringList>
#include <map>

class TLocalLookUps : public IAppServer {
 public:
  struct Table {
    std::vector<std::pair<QString, TFieldType>> Columns;
    std::map<int, QVariantList> Rows;
  };
  std::map<QString, Table> Tables;
  QStringList Asked;

  // A dataset that asks this provider.
  void Bind(TClientDataSet& ds) {
    ds.AppServer = this;
    ds.ProviderName = QStringLiteral("Local");
  }

  QByteArray AS_GetRecords(const QString&, int, int& recsOut, int, const QString& commandText, QByteArray& params,
                           QString&) override {
    const std::vector<TPackedValue> values = UnpackValues(params);
    const QVariant key = values.empty() ? QVariant() : values[0].Value;
    Asked << commandText + QLatin1Char('|') + key.toString();
    auto t = Tables.find(commandText);
    EXPECT_NE(t, Tables.end()) << commandText.toStdString();
    TClientDataSet rows;
    if (t == Tables.end()) {
      rows.FieldDefs().Add(QStringLiteral("none"), TFieldType::ftInteger);
    } else {
      for (const auto& [name, type] : t->second.Columns)
        rows.FieldDefs().Add(name, type, type == TFieldType::ftWideString ? 255 : 0);
    }
    rows.CreateDataSet();
    if (t != Tables.end())
      if (auto r = t->second.Rows.find(key.toInt()); r != t->second.Rows.end()) {
        rows.Append();
        for (int i = 0; i < r->second.size(); ++i)
          rows.Fields()[i]->SetValue(r->second[i]);
        rows.Post();
      }
    recsOut = rows.RecordCount();
    return rows.Data();
  }
  QByteArray AS_ApplyUpdates(const QString&, const QByteArray&, int, int&, QString&) override { return {}; }
  QVariant AS_DataRequest(const QString&, const QVariant&) override { return {}; }
  QByteArray AS_RowRequest(const QString&, const QByteArray&, int, QString&) override { return {}; }
};
