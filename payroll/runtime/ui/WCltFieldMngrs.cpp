/*
 * Gives the client's four payroll field managers their way to the database and ties their content
 * to the session. Each manager receives openQuery and setQuerySQL as functions, so its statements
 * pass through the same provider and server as the request dataset of the registered application.
 * The pointer queryApp is shared by all these queries; a watching component sets it back to null
 * when that application goes, and the program's own application object then takes its place.
 */
#include "payroll/runtime/ui/WCltFieldMngrs.h"

#include "client/ui/AccCltApp.h"
#include "core/DynamicDSP.h"
#include "core/ui/FreeQuery.h"
#include "core/ui/OrvaCDS.h"
#include "platform/rtl/Exception.h"

namespace {

constexpr int PayrollSWKind = 4;

// The application whose request dataset the managers' queries go through.
TOrvaCltApp* queryApp = nullptr;

// Forgets the registered application when it goes: a later query (another
// application of the process, a test's next one) must not reach it.
class TWQueryAppWatch : public TComponent {
 public:
  TWQueryAppWatch() : TComponent(nullptr) {}
  void Notification(TComponent* c, TOperation op) override {
    TComponent::Notification(c, op);
    if (op == TOperation::opRemove && c == queryApp)
      queryApp = nullptr;
  }
};

void setQueryApp(TOrvaCltApp* app) {
  // Made once and kept for the process, so that no application outlives it.
  static TWQueryAppWatch* watch = new TWQueryAppWatch();
  if (queryApp == app)
    return;
  // The former application is let go first, so that the watch follows only the one queryApp points
  // to.
  if (queryApp)
    queryApp->RemoveFreeNotification(watch);
  queryApp = app;
  if (app)
    app->FreeNotification(watch);
}

QString commandOf(const QString& sql) {
  const QString t = sql.trimmed();
  // "select Max(x) from t" becomes "Max(x) from t"; a text without the word is only trimmed. The 7
  // is the length of "select" with its blank.
  if (t.startsWith(QLatin1String("select "), Qt::CaseInsensitive))
    return t.mid(7).trimmed();
  return t;
}

void setQuery(TOrvaCDS& ds, const QString& sql, const QVariantList& params) {
  ds.CommandText = commandOf(sql);
  SetFreeQueryParams(ds, params);
}

std::unique_ptr<TDataSet> openQuery(const QString& sql, const QVariantList& params) {
  // The registered application, else the program's.
  TOrvaCltApp* app = queryApp ? queryApp : AccCltApp();
  if (!app || !app->ReqCDS())
    throw Exception(QStringLiteral("Sys Error: the payroll field managers have no application object"));
  auto ds = std::make_unique<TOrvaCDS>();
  ds->ProviderName =
      app->ReqCDS()->ProviderName.isEmpty() ? QString::fromLatin1(FreeCmdDPName) : app->ReqCDS()->ProviderName;
  ds->AppServer = app->ReqCDS()->AppServer;
  // With -1 all rows come in one packet, so RecordCount is the full count once the dataset is
  // open.
  ds->PacketRecords = -1;
  setQuery(*ds, sql, params);
  return ds;
}

void setQuerySQL(TDataSet& ds, const QString& sql, const QVariantList& params) {
  auto* cds = dynamic_cast<TOrvaCDS*>(&ds);
  if (!cds)
    throw Exception(QStringLiteral("Sys Error: not a dataset of the payroll field managers"));
  setQuery(*cds, sql, params);
}

}  // namespace

std::unique_ptr<TDataSet> OpenWCltQuery(const QString& sql, const QVariantList& params) {
  return openQuery(sql, params);
}

// Main is given the addresses of Fix and WR, which the struct declares before it and so constructs
// first.
TWCltFieldMngrs::TWCltFieldMngrs()
    : Fix(WFixFieldDefClass, openQuery, setQuerySQL),
      WR(WWRFieldDefClass, openQuery, setQuerySQL),
      Main(WMainFieldDefClass, openQuery, setQuerySQL, &Fix, &WR),
      Trans(WTransFieldDefClass, openQuery, setQuerySQL) {}

void TWCltFieldMngrs::Clear() {
  // The main fields refer to the others: they go first.
  Main.Clear();
  Trans.Clear();
  WR.Clear();
  Fix.Clear();
}

void TWCltFieldMngrs::Load() {
  Clear();
  try {
    Fix.Load();
    WR.Load();
    Main.Load();
    Trans.Load();
  } catch (...) {
    Clear();
    throw;
  }
}

TWCltFieldMngrs& WCltFieldMngrs() {
  static TWCltFieldMngrs managers;
  return managers;
}

void LoadWCltFieldMngrsOfSession(TAccCltApp& app) {
  setQueryApp(&app);
  if (!app.IsSWUsable(PayrollSWKind)) {
    WCltFieldMngrs().Clear();
    return;
  }
  WCltFieldMngrs().Load();
}

void RegisterWCltFieldMngrTasks(TAccCltApp& app) {
  setQueryApp(&app);
  // The address of this variable, unique in the process, identifies the tasks; its value is not
  // used.
  static const char key = 0;
  app.AddTasks(
      &key, nullptr,
      [&app](TComponent*) {
        LoadWCltFieldMngrsOfSession(app);
        return true;
      },
      [](TComponent*) { WCltFieldMngrs().Clear(); });
}
