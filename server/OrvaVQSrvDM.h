// The server data module: the application server's object behind every
// client connection. It owns the free-command provider `_FreeCmdDP` and the
// system's other providers, names the database of each request from the
// caller's session and dispatches the numbered requests by number to the
// handlers registered for them.
#pragma once

#include "client/UserSessions.h"
#include "platform/data/ServerModule.h"

#include <functional>
#include <map>
#include <set>
#include <memory>
#include <vector>

class DbConnection;
class TCustomOrvaDSP;
class TOrvaDSP;
class TSrvParamHolder;
class TDOMDocument;

inline constexpr char SSessionIdNotProvided[] = "Session Id not provided for Request [%d]";

// A numbered-request handler: reads its attributes from the request, writes
// its answer on the reply's root and sets ErrNo and ErrStr on failure.
using TXMLRequestHandler = std::function<void(int ReqNo, TDOMDocument& ReqXML, TDOMDocument& RepXML, int& ErrNo,
                                              QString& ErrStr, bool& TransCompleted)>;

class TOrvaVQSrvDM : public TServerModule {
 public:
  // sessions: the process-wide session table, shared by every module.
  TOrvaVQSrvDM(DbServer& server, const QString& defaultDatabase, TUserSessions& sessions);
  ~TOrvaVQSrvDM() override;

  TUserSessions& Sessions() const { return sessions_; }
  // The caller's rights for the request being served (copied from his session).
  TRequestEval& RequestEval();
  TOrvaDSP& FreeCmdDP() const { return *freeCmdDP_; }

  // A server in design mode serves a request that a designer marked
  // (`_Dsgn` = 1) without a session, in DesignDatabase (empty: the default
  // one). Any other server refuses such a request like any without a session.
  bool DesignMode = false;
  QString DesignDatabase;

  // Checks of a user's own settings text before request 23 stores it: each
  // answers the refusal's text, or an empty one when it has nothing against
  // it. The modules that read the settings plug them in (server/ModuleSeam.h).
  using TUserSettingsCheck = std::function<QString(DbConnection& conn, const QString& settings)>;
  std::vector<TUserSettingsCheck> UserSettingsChecks;
  // The modules' parts of a confined caller's read scopes, after his rights
  // evaluation gave its own: a scope that depends on the call's database
  // (its rows, not the user's) is read there, through Connection(), for
  // every call.
  using TReadScopeFiller = std::function<void(TOrvaVQSrvDM& module, DbReadScope& scope)>;
  std::vector<TReadScopeFiller> ReadScopeFillers;

  // Command time-out of the module's statements and of its providers, seconds.
  void SetCmdTimeOut(int seconds);
  // Adds a provider whose requests work in the database of the caller's session.
  TCustomOrvaDSP* AddOrvaProvider(std::unique_ptr<TCustomOrvaDSP> provider);
  // Registers the handler of a request number (a later registration replaces it).
  void RegisterXMLRequest(int reqNo, TXMLRequestHandler handler);
  // The handler registered for a request number (empty: none).
  TXMLRequestHandler XMLRequestHandler(int reqNo) const;
  // The same for a request answered without a program session: the caller
  // is the account the transport authenticated; the handler checks what
  // the caller may do itself.
  void RegisterSessionlessXMLRequest(int reqNo, TXMLRequestHandler handler);

  // ---- provider events ----
  // The database of a request: none for the requests that precede a
  // session, else the database of the live session named by `_Sid`.
  virtual QString DPGetDBFromXML(TCustomOrvaDSP* Sender, int AReqNo, TDOMDocument& AnXML);
  virtual void _FreeCmdDPXMLRequest(TCustomOrvaDSP* Sender, int ReqNo, TDOMDocument& ReqXML, TDOMDocument& RepXML,
                                    int& ErrNo, QString& ErrStr, bool& Handled, bool& TransCompleted);

  // Requests answered without a session (no database switch).
  static bool IsSessionlessRequest(int reqNo);
  // Those and the ones registered sessionless on this module.
  bool IsSessionless(int reqNo) const { return IsSessionlessRequest(reqNo) || sessionless_.count(reqNo) > 0; }
  // By the request's number (server/RequestAccess.h).
  TCallAccess DataRequestAccess(const QString& ProviderName, const QVariant& Data) const override;
  TCallAccess XMLRequestAccess(const QString& ProviderName, const TDOMDocument& Request,
                               const TXMLRequestWriter& WireText) const override;

  // Before every call: no rights are left over from the previous caller,
  // and the server parameters of the holder are applied.
  void Activate() override;
  // The caller's scopes, as his rights evaluation grants them.
  void FillReadScope(DbReadScope& scope) override;

  // The process's server parameters (none: the defaults stay).
  TSrvParamHolder* ParamHolder = nullptr;
  // The database list shows only the databases in which the caller is a user.
  bool ApplyUserAccessInDBList = false;
  // Takes the holder's parameters: fetch time-out and database-list flag.
  void ApplyServerParams();

  // The session of the request being served (0: none).
  int CurrentSid() const { return currentSid_; }

  // Refuses work on stored definition instances of a class the caller may
  // not use; the base allows every class.
  virtual void CheckInstanceClassRight(const QString& className) {}
  // Refuses a text a request would store for an instance of the class
  // (read with the class's own restricted reader); the base takes any.
  virtual void CheckInstanceText(const QString& className, const QString& dfm) {}
  // Classes kept as one instance: an insert of a second one updates the
  // first instead.
  virtual bool IsSingleInstanceClass(const QString& className) { return false; }

  // Who is asking: the account the transport authenticated (or the one
  // running the program) on the transport's connection.
  virtual TCallerIdentity CallerIdentity();

 protected:
  virtual std::unique_ptr<TRequestEval> CreateRequestEval();

 private:
  TUserSessions& sessions_;
  std::unique_ptr<TRequestEval> requestEval_;
  TOrvaDSP* freeCmdDP_ = nullptr;
  std::map<int, TXMLRequestHandler> handlers_;
  std::set<int> sessionless_;
  int currentSid_ = 0;
};
