#include "platform/net/ServerSettings.h"

#include "platform/data/ServerModule.h"
#include "platform/os/Registry.h"

namespace {

TServerModuleMaker& maker() {
  static TServerModuleMaker m;
  return m;
}

}  // namespace

void SetServerModuleMaker(TServerModuleMaker m) { maker() = std::move(m); }

const TServerModuleMaker& ServerModuleMaker() { return maker(); }

TServerSettings TServerSettings::Load() {
  TServerSettings s;
  s.Database.DataFolder = QStringLiteral("/var/lib/vivur");
  TRegistry reg(HKEY_LOCAL_MACHINE);
  if (reg.OpenKeyReadOnly(QString::fromLatin1(ServerSettingsKey))) {
    TEndpointConfig& e = s.Endpoint;
    auto text = [&](const char* name, QString& v) { v = reg.ReadString(QString::fromLatin1(name), v); };
    auto number = [&](const char* name, int& v, int min) {
      int n = reg.ReadInteger(QString::fromLatin1(name), v);
      if (n >= min)
        v = n;
    };
    text("ListenAddress", e.ListenAddress);
    number("Port", e.Port, 1);
    text("TlsCertificate", e.TlsCertificate);
    text("TlsKey", e.TlsKey);
    text("PamService", s.PamService);
    number("ModulePoolSize", e.ModulePoolSize, 1);
    number("ServerThreads", e.Threads, 2);
    int mb = int(e.MaxRequestBytes / (1024 * 1024));
    number("MaxRequestMB", mb, 1);
    e.MaxRequestBytes = qint64(mb) * 1024 * 1024;
    number("RequestTimeOut", e.RequestTimeOut, 1);
    number("SessionIdleMinutes", e.SessionIdleMinutes, 1);
    QString backend = QStringLiteral("SQLite");
    text("DatabaseBackend", backend);
    s.Database.Backend = backend.compare(QLatin1String("PostgreSQL"), Qt::CaseInsensitive) == 0
                             ? DbBackend::PostgreSQL
                             : DbBackend::SQLite;
    text("DataFolder", s.Database.DataFolder);
    text("DatabaseHost", s.Database.Host);
    number("DatabasePort", s.Database.Port, 1);
    text("DatabaseUser", s.Database.User);
    text("DefaultDatabase", s.DefaultDatabase);
    number("FetchTimeOut", s.Database.CommandTimeout, 0);
  }
  if (s.Endpoint.Port <= 0)
    s.Endpoint.Port = s.Endpoint.TlsCertificate.isEmpty() ? 80 : 443;
  return s;
}
