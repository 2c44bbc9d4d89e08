// The administration tool's side of its requests (admin/AdminRequests.h):
// each request built, sent over the road the window works on (the local
// broker of the program's in-process server, or the HTTP connection to
// vivur-server) and its answer read. No screen: the windows call it and
// show what it raises.
//
//   TAdminClient admin([&]() -> IAppServer& { return broker; });
//   for (const TDBListRow& row : admin.Databases()) ...
//
// A refusal of the server is raised as EXMLError with the server's number
// and text (its error numbers are in AdminRequests.h).
#pragma once

#include "admin/DbAdmin.h"
#include "admin/SysInfRec.h"

#include <QByteArray>
#include <QString>
#include <QVector>
#include <functional>

class IAppServer;
class TDOMDocument;

// The caller as the server sees him.
struct TAdminCaller {
  bool IsAdmin = false;
  QString UserName;
  QString Engine;  // empty for one who is not an administrator
};

class TAdminClient {
 public:
  // server: the road of the requests, asked for at each request (opening a
  // connection may ask the user for an account).
  explicit TAdminClient(std::function<IAppServer&()> server);

  TAdminCaller Caller();
  TEngineInfo Engine();
  // The databases of the server but the base ones; only: that one alone
  // (an empty list when the server does not list it).
  QVector<TDBListRow> Databases(const QString& only = QString());
  int DatabaseVersion(const QString& dbName);
  TSysInfRec ReadSysInf(const QString& dbName);
  void WriteSysInf(const QString& dbName, const TSysInfRec& rec);
  // False when the database has no system information row.
  bool ReadLogo(const QString& dbName, QByteArray& logo);
  void WriteLogo(const QString& dbName, const QByteArray& logo);
  QVector<TCurrencyItem> Currencies(const QString& dbName);

  // Sends a request of any number; raises EXMLError when ErrNo is not 0.
  // The answer's attributes are then read from the document's root.
  void Send(int reqNo, TDOMDocument& doc);

 private:
  std::function<IAppServer&()> server_;
};
