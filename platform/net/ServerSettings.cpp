/*
 * Builds the server's settings by laying the registry's values over the defaults of the structs,
 * and keeps three hooks for code linked into the program: the module maker, the session-ended
 * handler and the session counter. Each hook lives in a function-local static that its setter
 * replaces and its getter returns by reference. Nothing locks them, and RunAppServer reads the
 * last two before it starts the endpoint, so they have to be registered by then.
 */
#include "platform/net/ServerSettings.h"

#include "platform/data/ServerModule.h"
#include "platform/os/Registry.h"

namespace {

// Built on first use, so a setter called from another file's static initializer finds the object
// ready; the two below work the same way.
TServerModuleMaker& maker() {
  static TServerModuleMaker m;
  return m;
}

TTransportSessionEnded& sessionEnded() {
  static TTransportSessionEnded h;
  return h;
}

std::function<int()>& programSessions() {
  static std::function<int()> f;
  return f;
}

}  // namespace

void SetTransportSessionEnded(TTransportSessionEnded handler) { sessionEnded() = std::move(handler); }

const TTransportSessionEnded& TransportSessionEnded() { return sessionEnded(); }

void SetProgramSessionCounter(std::function<int()> counter) { programSessions() = std::move(counter); }

const std::function<int()>& ProgramSessionCounter() { return programSessions(); }

void SetServerModuleMaker(TServerModuleMaker m) { maker() = std::move(m); }

const TServerModuleMaker& ServerModuleMaker() { return maker(); }

TServerSettings TServerSettings::Load() {
  TServerSettings s;
  // Set ahead of the registry so that it also holds when the key cannot be opened.
  s.Database.DataFolder = QStringLiteral("/var/lib/vivur");
  TRegistry reg(HKEY_LOCAL_MACHINE);
  if (reg.OpenKeyReadOnly(QString::fromLatin1(ServerSettingsKey))) {
    TEndpointConfig& e = s.Endpoint;
    auto text = [&](const char* name, QString& v) { v = reg.ReadString(QString::fromLatin1(name), v); };
    // A number below min is ignored, not raised to it: a SessionGraceMinutes of 1 leaves the
    // default in place instead of becoming 2.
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
    // Multiplied in 64 bits, since 2048 MB is already 2147483648 bytes, one more than an int
    // holds.
    e.MaxRequestBytes = qint64(mb) * 1024 * 1024;
    number("RequestTimeOut", e.RequestTimeOut, 1);
    number("RequestHeadTimeOut", e.RequestHeadSeconds, 1);
    number("RequestReadTimeOut", e.RequestReadSeconds, 1);
    number("MaxConnectionsPerAddress", e.MaxConnectionsPerAddress, 1);
    number("MaxUnauthenticatedConnections", e.MaxUnauthenticatedConnections, 1);
    number("SessionIdleMinutes", e.SessionIdleMinutes, 1);
    // A logged-in client shows it is alive every minute; less than two
    // would end the sessions of idle clients.
    int grace = e.SessionGraceSeconds / 60, countEvery = e.CountLogSeconds / 60;
    number("SessionGraceMinutes", grace, 2);
    number("SessionCountMinutes", countEvery, 0);
    e.SessionGraceSeconds = grace * 60;
    e.CountLogSeconds = countEvery * 60;
    number("MaxSessions", e.MaxSessions, 1);
    number("MaxSessionsPerAccount", e.MaxSessionsPerAccount, 1);
    number("MaxConnectionsPerSession", e.MaxConnectionsPerSession, 1);
    int delay = e.LoginFailDelayMs / 1000, delayMax = e.LoginFailDelayMaxMs / 1000;
    // Zero is accepted here: a TLoginThrottle with a first delay of zero records no failures.
    number("LoginFailDelay", delay, 0);
    number("LoginFailDelayMax", delayMax, 0);
    e.LoginFailDelayMs = delay * 1000;
    e.LoginFailDelayMaxMs = delayMax * 1000;
    number("LoginFailuresPerAddress", e.LoginFailuresPerAddress, 0);
    number("AuthThreads", e.AuthThreads, 1);
    TCallLimits& l = e.Limits;
    int answerMb = int(l.MaxAnswerBytes / (1024 * 1024)), answerRows = int(l.MaxAnswerRows);
    number("MaxAnswerMB", answerMb, 1);
    number("MaxAnswerRows", answerRows, 1);
    l.MaxAnswerBytes = qint64(answerMb) * 1024 * 1024;
    l.MaxAnswerRows = answerRows;
    number("MaxDefinitionDepth", l.MaxDefinitionDepth, 1);
    number("CallTimeOut", l.MaxCallSeconds, 1);
    QString backend = QStringLiteral("SQLite");
    text("DatabaseBackend", backend);
    // Any text but PostgreSQL, compared without regard to case, selects SQLite, a misspelt name
    // included.
    s.Database.Backend = backend.compare(QLatin1String("PostgreSQL"), Qt::CaseInsensitive) == 0
                             ? DbBackend::PostgreSQL
                             : DbBackend::SQLite;
    text("DataFolder", s.Database.DataFolder);
    text("DatabaseHost", s.Database.Host);
    number("DatabasePort", s.Database.Port, 1);
    text("DatabaseUser", s.Database.User);
    text("DatabaseClientUser", s.Database.ClientUser);
    text("DatabaseClientAllRowsUser", s.Database.ClientAllRowsUser);
    // Only the number 1 allows it; other values count as a refusal.
    s.DatabaseSuperuserAllowed = reg.ReadInteger(QStringLiteral("DatabaseSuperuserAllowed"), 0) == 1;
    text("DefaultDatabase", s.DefaultDatabase);
    text("BackupFolder", s.BackupFolder);
    number("FetchTimeOut", s.Database.CommandTimeout, 0);
  }
  // Settled last because it depends on the certificate: without a Port, a certificate gives 443
  // and none gives 80.
  if (s.Endpoint.Port <= 0)
    s.Endpoint.Port = s.Endpoint.TlsCertificate.isEmpty() ? 80 : 443;
  return s;
}
