#include "server/OrvaVQSrvDM.h"

#include "server/ModuleSeam.h"

#include "client/AccRequestEval.h"
#include "core/OrvaDSP.h"
#include "core/XMLUtils.h"
#include "platform/db/DbConnection.h"
#include "platform/db/DbReadScope.h"
#include "platform/net/AppServerEndpoint.h"
#include "platform/rtl/SysUtils.h"
#include "platform/xml/DOMDocument.h"
#include "server/AddrBookRelsRule.h"
#include "server/DefinitionProviders.h"
#include "server/GeneralRequests.h"
#include "server/InstanceWorker.h"
#include "server/OrvaSrvWorker.h"
#include "server/ReadScopes.h"
#include "server/RequestAccess.h"
#include "server/ServerSchema.h"
#include "server/SessionRequests.h"
#include "server/SmtpSecretRequests.h"
#include "server/SrvParamHolder.h"
#include "server/TransesBySW.h"
#include "server/UserListRules.h"
#include "server/VivURUserCopier.h"
#include "server/ZrdWorker.h"

TOrvaVQSrvDM::TOrvaVQSrvDM(DbServer& server, const QString& defaultDatabase, TUserSessions& sessions)
    : TServerModule(server, defaultDatabase), sessions_(sessions) {
  ServerSchema::registerSecretColumns();
  ServerReadScopes::registerTables();
  auto free = CreateFreeCmdDP();
  free->OnXMLRequest = [this](TCustomOrvaDSP* sender, int reqNo, TDOMDocument& req, TDOMDocument& rep, int& errNo,
                              QString& errStr, bool& handled, bool& transCompleted) {
    _FreeCmdDPXMLRequest(sender, reqNo, req, rep, errNo, errStr, handled, transCompleted);
  };
  // Free SQL is read only, and only in a session that may use the system.
  free->OnCanGetRecords = [this](TCustomOrvaDSP*) {
    if (!RequestEval().HasUsableSW())
      throw Exception(QString::fromUtf8(SAccessLevelError));
  };
  // A free statement over the voucher lines as the modules see them (the
  // balance statements) is in the system's SQL, translated with that row
  // source on the connection of the client's statements.
  free->FreeCmdTranslate = [this](const QString& sql) {
    DbConnection& read = ReadOnlyConnection();
    const DbTableFunctions functions = TransesBySWFunctions(read);
    for (auto it = functions.cbegin(); it != functions.cend(); ++it)
      if (sql.contains(it.key(), Qt::CaseInsensitive))
        return read.dialect().translate(sql, {}, functions);
    return sql;
  };
  freeCmdDP_ = static_cast<TOrvaDSP*>(AddOrvaProvider(std::move(free)));
  AddModuleProviders(*this);
  SetCmdTimeOut(CommandTimeout);
  RegisterSessionRequests(*this);
  RegisterGeneralRequests(*this);
  RegisterSmtpSecretRequest(*this);
  RegisterInstanceRequests(*this);
  RegisterGeoLocRequests(*this);
  RegisterReminderRequests(*this);
  AddAddrBookRelsRule(RowRules);
  AddAddrBookGeoLocRule(RowRules);
  RegisterUserCopierRequest(*this);
  AddUserListRules(RowRules);
  // The modules' requests and rules come last.
  AttachGeneralServerModules(*this);
}

TOrvaVQSrvDM::~TOrvaVQSrvDM() = default;

void TOrvaVQSrvDM::Activate() {
  TServerModule::Activate();
  TRequestEval& eval = RequestEval();
  eval.UserInf().Clear();
  eval.ResetSWInfs();
  ApplyServerParams();
  currentSid_ = 0;
}

void TOrvaVQSrvDM::FillReadScope(DbReadScope& scope) {
  RequestEval().FillReadScope(scope);
  if (scope.isUnconfined())
    return;
  for (const TReadScopeFiller& fill : ReadScopeFillers)
    fill(*this, scope);
}

void TOrvaVQSrvDM::ApplyServerParams() {
  if (!ParamHolder || !ParamHolder->Params.HasKey())
    return;
  TSharedData::ReadSection r(*ParamHolder);
  SetCmdTimeOut(ParamHolder->Params.FetchTimeOut);
  ApplyUserAccessInDBList = ParamHolder->Params.ApplyUserAccessInDBList;
}

TRequestEval& TOrvaVQSrvDM::RequestEval() {
  if (!requestEval_)
    requestEval_ = CreateRequestEval();
  return *requestEval_;
}

std::unique_ptr<TRequestEval> TOrvaVQSrvDM::CreateRequestEval() {
  // The base evaluator allows everything; the server judges by the
  // accounting rules until a module brings its own.
  return std::make_unique<TAccRequestEval>(&sessions_.Env());
}

TCallerIdentity TOrvaVQSrvDM::CallerIdentity() {
  // Over HTTP a session answers only to the transport session that opened it.
  const TServerCaller* remote = TAppServerEndpoint::CurrentCaller();
  return TCallerIdentity::Current(remote ? remote->SessionId : QByteArray());
}

void TOrvaVQSrvDM::SetCmdTimeOut(int seconds) {
  CommandTimeout = seconds;
  for (const QString& name : AS_GetProviderNames())
    if (auto* p = dynamic_cast<TCustomOrvaDSP*>(FindProvider(name)))
      p->CmdTimeOut = seconds;
}

TCustomOrvaDSP* TOrvaVQSrvDM::AddOrvaProvider(std::unique_ptr<TCustomOrvaDSP> provider) {
  provider->OnGetDBFromXML = [this](TCustomOrvaDSP* sender, int reqNo, TDOMDocument& doc) {
    return DPGetDBFromXML(sender, reqNo, doc);
  };
  provider->CmdTimeOut = CommandTimeout;
  return static_cast<TCustomOrvaDSP*>(AddProvider(std::move(provider)));
}

void TOrvaVQSrvDM::RegisterXMLRequest(int reqNo, TXMLRequestHandler handler) { handlers_[reqNo] = std::move(handler); }

TXMLRequestHandler TOrvaVQSrvDM::XMLRequestHandler(int reqNo) const {
  auto it = handlers_.find(reqNo);
  return it == handlers_.end() ? TXMLRequestHandler() : it->second;
}

void TOrvaVQSrvDM::RegisterSessionlessXMLRequest(int reqNo, TXMLRequestHandler handler) {
  sessionless_.insert(reqNo);
  RegisterXMLRequest(reqNo, std::move(handler));
}

bool TOrvaVQSrvDM::IsSessionlessRequest(int reqNo) {
  switch (reqNo) {
    case 2: case 3: case 8: case 9: case 10:
    case 13: case 14: case 15: case 16: case 17: case 18: case 19: case 20:
    case 24: case 25:
      return true;
    default:
      return false;
  }
}

TCallAccess TOrvaVQSrvDM::DataRequestAccess(const QString&, const QVariant& Data) const {
  return NumberedRequestAccess(Data);
}

TCallAccess TOrvaVQSrvDM::XMLRequestAccess(const QString&, const TDOMDocument& Request,
                                           const TXMLRequestWriter&) const {
  return NumberedRequestAccess(Request.documentElement());
}

QString TOrvaVQSrvDM::DPGetDBFromXML(TCustomOrvaDSP* Sender, int AReqNo, TDOMDocument& AnXML) {
  if (IsSessionless(AReqNo))
    return QString();
  const TDOMNode root = AnXML.documentElement();
  const int sid = GetXMLAttrInt(root, QString::fromLatin1(XMLSidAttr));
  currentSid_ = 0;
  if (sid == 0) {
    // The designer's marker counts only where the server itself is in design mode.
    if (DesignMode && GetXMLAttrInt(root, QString::fromLatin1(XMLDesignAttr)) == 1) {
      // A designer works with every right.
      TRequestEval& eval = RequestEval();
      TUserInf& u = eval.UserInf();
      u.AuxList.Clear();
      u.GrantSet.Fill();
      u.DenySet.Clear();
      u.IsOwner = true;
      for (int kind = 0; kind < SWKindCount; ++kind)
        eval.SetSWLevel(kind, 3);
      return DesignDatabase.isEmpty() ? DefaultDatabase() : DesignDatabase;
    }
    throw Exception(FormatV(QString::fromLatin1(SSessionIdNotProvided), AReqNo));
  }
  QString db;
  {
    TSharedData::ReadSection r(sessions_);
    if (TUserSession* s = sessions_.FindSession(sid))
      db = s->DBName;
  }
  if (db.isEmpty())
    throw EUserError(100);
  // The check reads the users of the session's own database, their
  // version first in the call's transaction (with its BEGIN).
  SelectDatabase(db);
  quint64 serial = 0;
  DbValue usersVersion;
  DbConnection& conn = ConnectionReading(TUserCache::UsersVersionSQL(), usersVersion);
  const QString checked =
      sessions_.CheckSession(sid, conn, usersVersion.toInt(), RequestEval(), CallerIdentity(), &serial);
  // Only a session that answers to the caller counts as his.
  currentSid_ = sid;
  SetCaller(QByteArray::number(serial));
  return checked;
}

void TOrvaVQSrvDM::_FreeCmdDPXMLRequest(TCustomOrvaDSP* Sender, int ReqNo, TDOMDocument& ReqXML,
                                        TDOMDocument& RepXML, int& ErrNo, QString& ErrStr, bool& Handled,
                                        bool& TransCompleted) {
  auto it = handlers_.find(ReqNo);
  if (it == handlers_.end())
    return;
  Handled = true;
  try {
    it->second(ReqNo, ReqXML, RepXML, ErrNo, ErrStr, TransCompleted);
  } catch (const EUserError& e) {
    // The refusal is the reply; what the handler wrote before it is not
    // kept.
    if (!TransCompleted) {
      CompleteTransaction(false);
      TransCompleted = true;
    }
    ErrNo = e.ErrNo;
    ErrStr = e.message();
  }
}
