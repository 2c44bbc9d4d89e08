// The parameters of vivur-server, read from the machine's server settings
// key: "ListenAddress", "Port", "TlsCertificate", "TlsKey", "PamService",
// "ModulePoolSize", "ServerThreads" (requests served at once),
// "MaxRequestMB", "RequestTimeOut" (seconds: one read or write),
// "RequestHeadTimeOut" (seconds: the TLS handshake and a request's head),
// "RequestReadTimeOut" (seconds: a request's whole head and body),
// "MaxConnectionsPerAddress" and "MaxUnauthenticatedConnections"
// (connections without a session), "MaxSessions", "MaxSessionsPerAccount",
// "LoginFailDelay" and "LoginFailDelayMax" (seconds),
// "LoginFailuresPerAddress", "AuthThreads" (password checks at once), the
// budget of a call ("MaxAnswerMB", "MaxAnswerRows", "MaxDefinitionDepth",
// "CallTimeOut" in seconds), "SessionIdleMinutes", "SessionGraceMinutes" (a
// session whose client shows no sign of life and holds no connection for
// this long ends; 10, at least 2), "SessionCountMinutes" (the count of
// sessions and connections in the log; 10, 0: never),
// "DatabaseBackend" ("SQLite" or "PostgreSQL"), "DataFolder",
// "DatabaseHost", "DatabasePort", "DatabaseUser", "DatabaseClientUser" (the
// PostgreSQL role the statements a client wrote run as),
// "DatabaseClientAllRowsUser" (the role they run as for a caller who reads
// every row of the document tables; empty: always the client role),
// "DatabaseSuperuserAllowed" (1: the server may work through a superuser
// account; by default it refuses to start), "DefaultDatabase" and the server
// parameter "FetchTimeOut", and "BackupFolder" (where the administration
// tool's backups are written and read: plain file names inside it). The database accounts authenticate by the
// socket or libpq's password file: no password is kept in the settings (the
// machine hive is readable by every account).
#pragma once

#include "platform/db/DbServer.h"
#include "platform/net/AppServerEndpoint.h"

inline constexpr char ServerSettingsKey[] = "\\Software\\Orva\\VivUR\\Srv";
inline constexpr char ServerDefaultBackupFolder[] = "/var/backups/vivur";

struct TServerSettings {
  TEndpointConfig Endpoint;
  QString PamService = QStringLiteral("vivur");
  DbServerConfig Database;
  QString DefaultDatabase;
  bool DatabaseSuperuserAllowed = false;
  QString BackupFolder = QString::fromLatin1(ServerDefaultBackupFolder);

  // Values missing or not readable keep their defaults; the port defaults
  // to 443 with TLS and 80 without.
  static TServerSettings Load();
};

class TServerModule;

// Makes the server modules vivur-server hosts; set once by the server
// library linked into the program.
using TServerModuleMaker = std::function<std::unique_ptr<TServerModule>(DbServer& server, const QString& defaultDb)>;
void SetServerModuleMaker(TServerModuleMaker maker);
const TServerModuleMaker& ServerModuleMaker();

// Told the digest of every transport session that ends, so that the
// application sessions opened on it end too; set once like the maker.
using TTransportSessionEnded = std::function<void(const QByteArray& sessionId)>;
void SetTransportSessionEnded(TTransportSessionEnded handler);
const TTransportSessionEnded& TransportSessionEnded();

// Counts the program sessions the server holds, for its log; set once like
// the maker.
void SetProgramSessionCounter(std::function<int()> counter);
const std::function<int()>& ProgramSessionCounter();
