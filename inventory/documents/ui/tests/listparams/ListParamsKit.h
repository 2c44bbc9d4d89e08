// What the list parameters' tests share: a list definition read through
// the session's server as its screen reads it, and the keys of the rows.
#pragma once

#include "client/ui/AccCltApp.h"
#include "core/DataSetDef.h"
#include "core/DynamicDSP.h"
#include "core/ui/DynamicCDS.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/data/Field.h"

#include <functional>
#include <map>

// The rows of the list, by key, with the named fields' texts: the fields
// and the join tables named used (the columns the screen shows), then
// `prepare` gives what the parameters give.
inline std::map<int, QStringList> ReadListRows(TAccCltApp* app, TDataDef* dd, const QString& keyField,
                                               const QStringList& fields, const QStringList& joins,
                                               const std::function<void(TDataSetDef*)>& prepare) {
  TDynamicCDS ds;
  ds.SetDataDef(dd);
  ds.ProviderName = QString::fromLatin1(TheDSPName);
  ds.AppServer = static_cast<IAppServer*>(app->DCOMConn());
  ds.Host = app;
  TDataSetDef* def = ds.GetDataSetDef();
  for (QString f : QStringList{keyField} + fields)
    def->UseField(f, nullptr, QString());
  for (const QString& t : joins)
    if (TDSDJoinTable* j = def->FindJoinTable(t))
      j->AlwaysJoint = true;
  prepare(def);
  ds.OpenOrCreate();
  std::map<int, QStringList> out;
  for (ds.First(); !ds.Eof(); ds.Next()) {
    QStringList cells;
    for (const QString& f : fields)
      cells << ds.FieldByName(f)->AsString();
    out[ds.FieldByName(keyField)->AsInteger()] = cells;
  }
  return out;
}

inline QList<int> RowKeys(const std::map<int, QStringList>& rows) {
  QList<int> out;
  for (const auto& r : rows)
    out << r.first;
  return out;
}

// The keys of the labelled rows of a fixture, in the order given.
inline QList<int> LabelledKeys(const std::map<int, int>& keys, std::initializer_list<int> labels) {
  QList<int> out;
  for (int l : labels)
    out << keys.at(l);
  return out;
}
