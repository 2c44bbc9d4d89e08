// A numbered table and a server module with a provider over it, for the
// tests of the system's providers and client datasets on both backends.
#pragma once

#include "core/DynamicDSP.h"
#include "core/ui/OrvaCDS.h"
#include "core/OrvaDSP.h"
#include "core/XMLUtils.h"
#include "platform/data/LocalBroker.h"
#include "platform/data/ServerModule.h"
#include "platform/db/DbConnection.h"
#include "platform/xml/DOMDocument.h"

#include <QStringList>
#include <memory>

namespace orvatest {

// OrvaT: t_Id (identity), n = 1..rows, name "r001"... (unique), flags = n mod 8.
inline void CreateOrvaTable(DbConnection& conn, int rows) {
  conn.execute(QStringLiteral("create table OrvaT (%1, n INTEGER NOT NULL, name VARCHAR(40) NOT NULL, "
                              "flags INTEGER, CONSTRAINT IX__OrvaT_name UNIQUE (name))")
                   .arg(conn.dialect().identityColumn(QStringLiteral("t_Id"))));
  conn.beginTransaction();
  DbCommand ins(conn, QStringLiteral("insert into OrvaT (n, name, flags) values (?, ?, ?)"));
  for (int i = 1; i <= rows; ++i) {
    ins.bindAll({DbValue(qlonglong(i)), DbValue(QStringLiteral("r%1").arg(i, 3, 10, QLatin1Char('0'))),
                 DbValue(qlonglong(i % 8))});
    ins.execute();
  }
  conn.commit();
}

inline std::unique_ptr<TProviderDataSet> OrvaTDataSet() {
  auto ds = std::make_unique<TProviderDataSet>(QStringLiteral("OrvaTDS"),
                                               QStringLiteral("select t_Id, n, name, flags from OrvaT order by n"),
                                               QStringLiteral("OrvaT"));
  ds->AddField(QStringLiteral("t_Id"), TFieldType::ftInteger, DefaultProviderFlags | pfInKey,
               TAutoRefreshFlag::arAutoInc);
  ds->AddField(QStringLiteral("n"), TFieldType::ftInteger);
  ds->AddField(QStringLiteral("name"), TFieldType::ftWideString, DefaultProviderFlags, TAutoRefreshFlag::arNone, 40)
      .Required = true;
  ds->AddField(QStringLiteral("flags"), TFieldType::ftInteger);
  return ds;
}

// The test table's provider: its rights rule lets every change through (a
// test that checks rights sets its own).
inline std::unique_ptr<TOrvaDSP> OrvaTDP() {
  auto dp = std::make_unique<TOrvaDSP>(QStringLiteral("OrvaTDP"), OrvaTDataSet());
  dp->OnCanInsertRecord = dp->OnCanModifyRecord = dp->OnCanDeleteRecord = [](TCustomOrvaDSP*, TProviderDataSet*,
                                                                              TDeltaRecord&) {};
  return dp;
}

inline TOrvaDSP* AddOrvaTDP(TServerModule& module) { return static_cast<TOrvaDSP*>(module.AddProvider(OrvaTDP())); }

// A dynamic provider whose rules approve every definition and nested table.
inline std::unique_ptr<TDynamicDSP> OpenDynamicDSP() {
  auto dsp = std::make_unique<TDynamicDSP>();
  dsp->OnCheckDDId = [](TDynamicDSP*, bool, bool&) {};
  dsp->OnCheckDetailTable = [](TDynamicDSP*, const QString&, const QString&) {};
  return dsp;
}

// A root attribute of an XML text ("" when missing).
inline QString Attr(const QString& xml, const QString& name) {
  TDOMDocument d;
  d.loadXML(xml);
  return GetXMLAttrStr(d.documentElement(), name);
}

inline int CountRows(DbConnection& conn, const QString& where = QStringLiteral("1 = 1")) {
  return conn.scalar(QStringLiteral("select count(*) from OrvaT where ") + where).toInt();
}

// The application object of the tests: a fixed session, no translation but
// of one marker, scripted answers to the questions.
class TestHost : public IOrvaCDSHost {
 public:
  int Sid = 0;
  QList<int> Answers;  // modal results, first first; Cancel when none is left
  QStringList Asked, Shown;
  void AddSidToRequest(int, TDOMDocument& doc) override {
    if (Sid > 0)
      doc.documentElement().setAttribute(QString::fromLatin1(XMLSidAttr), Sid);
  }
  bool TranslateSrvErrorW(QString& text) override {
    if (!text.contains(QLatin1String("IX__OrvaT_name")) && !text.contains(QLatin1String("OrvaT.name")))
      return false;
    text = QStringLiteral("نام تكراري است");
    return true;
  }
  int AskYesNoCancel(const QString& msg) override {
    Asked << msg;
    return Answers.isEmpty() ? 2 : Answers.takeFirst();
  }
  void ShowInformation(const QString& msg) override { Shown << msg; }
};

// Installs a host for the life of the object.
struct HostScope {
  explicit HostScope(IOrvaCDSHost* h) { SetOrvaCDSHost(h); }
  ~HostScope() { SetOrvaCDSHost(nullptr); }
};

}  // namespace orvatest
