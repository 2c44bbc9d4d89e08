// The in-process application server of local mode: the accounting module
// (TLocalVivURSrvDM) over the SQLite data folder $XDG_DATA_HOME/vivur of the account
// running the program. A folder without an information system gets the
// base database (_VivURZeroPelo) and the local one, _VivURPelo, made from it
// as the administration window makes a new system (its books starting in
// this solar year), with the account as its first user holding every
// right; a folder without the base gets it. A local system made by an
// earlier build at this program's version receives what the scripts added
// since.
// The folder and its files are the account's alone. The module also answers
// the administration window's requests on the folder.
#pragma once

#include "client/LocalSystemName.h"

#include <QString>
#include <memory>

class DbServer;
class TLocalVivURSrvDM;
class TUserSessions;


class TLocalServer {
 public:
  // Opens (and on first use fills) the folder; raises when it cannot.
  explicit TLocalServer(const QString& dataFolder);
  ~TLocalServer();
  TLocalServer(const TLocalServer&) = delete;
  TLocalServer& operator=(const TLocalServer&) = delete;

  TLocalVivURSrvDM& Module() const { return *module_; }
  // A second module over the same folder and sessions, for work on another
  // thread (a background print's data); its connections are its own.
  std::unique_ptr<TLocalVivURSrvDM> NewModule(const QString& database) const;
  DbServer& Server() const { return *server_; }

  // $XDG_DATA_HOME/vivur (~/.local/share/vivur when unset).
  static QString DefaultDataFolder();

  // Why the local system's schema could not be completed, or the missing
  // base database made, at start (it was left as it was); empty when it
  // needed nothing or was done.
  const QString& SchemaError() const { return schemaError_; }

 private:
  std::unique_ptr<DbServer> server_;
  std::unique_ptr<TUserSessions> sessions_;
  std::unique_ptr<TLocalVivURSrvDM> module_;
  QString schemaError_;
};
