/*
 * Builds the client's route to its application server and answers the program's questions about
 * rights, settings and virtual fields. The datasets made here name one broker, so choosing the
 * HTTP, SOAP or in-process connection behind it redirects them together. A numbered request starts
 * with CreateRequestDoc and goes through SendRequest, which leaves the reply in the same document
 * or raises EXMLError. Error 100 takes a side path: SessionLost posts to the program's thread, and
 * a timer holds the handling back until no modal window is open. Construction has two stages,
 * since AfterConstruction makes the virtual calls and publishes the first object as the global
 * one.
 */
#include "client/ui/OrvaCltApp.h"

#include "client/AmountArith.h"
#include "client/BaseSettings.h"
#include "client/OrvaUtils.h"
#include "client/SysRoutines.h"
#include "client/UserSessions.h"
#include "client/ui/MessageDlg.h"
#include "core/OrvaDSP.h"
#include "core/OrvaHU.h"
#include "core/OrvaSrvErrorsU.h"
#include "core/SolarDate.h"
#include "core/XMLUtils.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/data/LocalBroker.h"
#include "platform/data/ServerModule.h"
#include "platform/net/HttpAppServer.h"
#include "platform/net/HttpConnection.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/DfmStream.h"
#include "platform/ui/ShowException.h"
#include "platform/xml/DOMDocument.h"

#include <QApplication>
#include <QTimer>
#include <algorithm>

VIVUR_DEFINE_CLASS(TConnectionComponent, TComponent, nullptr, [](auto&) {})
VIVUR_DEFINE_CLASS(TOrvaCltApp, TDataModule, nullptr, [](TClassBuilder<TOrvaCltApp>& b) {
  // The strings repeat the members' C++ names and are kept by hand: a renamed member, or a new one
  // that must be found by name, needs its entry changed here too.
  b.MemberField("dd_CalenBody", &TOrvaCltApp::dd_CalenBody);
  b.MemberField("dd_CalenOccasions", &TOrvaCltApp::dd_CalenOccasions);
  b.MemberField("dd_CalenLunar", &TOrvaCltApp::dd_CalenLunar);
  b.MemberField("dd_CalenNotes", &TOrvaCltApp::dd_CalenNotes);
  b.MemberField("dd_Users", &TOrvaCltApp::dd_Users);
  b.MemberField("dd_DenyList", &TOrvaCltApp::dd_DenyList);
  b.MemberField("dd_Units", &TOrvaCltApp::dd_Units);
  b.MemberField("dd_CurrUnits", &TOrvaCltApp::dd_CurrUnits);
  b.MemberField("dd_CheckMarks", &TOrvaCltApp::dd_CheckMarks);
  b.MemberField("dd_AddrBookRelNames", &TOrvaCltApp::dd_AddrBookRelNames);
  b.MemberField("dsd_CalenBody", &TOrvaCltApp::dsd_CalenBody);
  b.MemberField("dsd_CalenOccasions", &TOrvaCltApp::dsd_CalenOccasions);
  b.MemberField("dsd_CalenLunar", &TOrvaCltApp::dsd_CalenLunar);
  b.MemberField("dsd_CalenNotes", &TOrvaCltApp::dsd_CalenNotes);
  b.MemberField("dsd_Users", &TOrvaCltApp::dsd_Users);
  b.MemberField("dsd_DenyList", &TOrvaCltApp::dsd_DenyList);
  b.MemberField("dsd_UsersDenyList", &TOrvaCltApp::dsd_UsersDenyList);
  b.MemberField("dsd_Units", &TOrvaCltApp::dsd_Units);
  b.MemberField("dsd_CurrUnits", &TOrvaCltApp::dsd_CurrUnits);
  b.MemberField("dsd_CheckMarks", &TOrvaCltApp::dsd_CheckMarks);
  b.MemberField("dsd_AddrBookRelNames", &TOrvaCltApp::dsd_AddrBookRelNames);
  b.Method("DataModuleCreate", &TOrvaCltApp::DataModuleCreate);
  b.Method("co_MonthGetPickList", &TOrvaCltApp::co_MonthGetPickList);
  b.Method("co_MonthGetText", &TOrvaCltApp::co_MonthGetText);
  b.Method("co_MonthSetText", &TOrvaCltApp::co_MonthSetText);
  b.Method("co_CalenTypeDecideByValue", &TOrvaCltApp::co_CalenTypeDecideByValue);
  b.Method("cn_AlertAllUsersCalc", &TOrvaCltApp::cn_AlertAllUsersCalc);
  b.Method("cn_AlertAllUsersChange", &TOrvaCltApp::cn_AlertAllUsersChange);
  b.Method("dd_CalenNotesGetVDataInFrame", &TOrvaCltApp::dd_CalenNotesGetVDataInFrame);
  b.Method("dsd_UsersNTUserNameCalc", &TOrvaCltApp::dsd_UsersNTUserNameCalc);
  b.Method("dsd_UsersNTUserNameValidate", &TOrvaCltApp::dsd_UsersNTUserNameValidate);
  b.Method("dsd_UsersNTUserNameEditBtnClick", &TOrvaCltApp::dsd_UsersNTUserNameEditBtnClick);
  b.Method("dsd_UsersPasswordGetText", &TOrvaCltApp::dsd_UsersPasswordGetText);
  b.Method("dsd_UsersPasswordEditBtnClick", &TOrvaCltApp::dsd_UsersPasswordEditBtnClick);
  b.Method("ut_CodeValidate", &TOrvaCltApp::ut_CodeValidate);
  b.Method("cu_CodeValidate", &TOrvaCltApp::cu_CodeValidate);
})

namespace {

// Set by the first object to finish AfterConstruction and cleared in that object's
// BeforeDestruction; null before and after. A second object never replaces it.
TOrvaCltApp* gApp = nullptr;

// The message constants are UTF-8 bytes, so they are decoded before the arguments are put in.
QString ocaFmt(const char* format, const QVariantList& args) { return Format(QString::fromUtf8(format), args); }

}  // namespace

TOrvaCltApp* OrvaCltApp() { return gApp; }

// ---- TClientRequestEnv ----

std::unique_ptr<TUserInf> TClientRequestEnv::CreateUserInf() { return app_.CreateUserInf(); }
// Goes through the application's virtual IsSWKindInUse, so a derived application's override also
// decides what the rights evaluator sees.
bool TClientRequestEnv::IsSWActive(int kind) { return app_.IsSWKindInUse(kind); }
QString TClientRequestEnv::GetSWName(int kind) { return app_.GetSWName(kind); }

// ---- creation ----

TOrvaCltApp::TOrvaCltApp(TComponent* owner) : TDataModule(owner) {
  SetName(QStringLiteral("OrvaCltApp"));
  sessionLostTimer_ = std::make_unique<QTimer>();
  sessionLostTimer_->setSingleShot(true);
  // The timer is also the context object of the connection, so the callback, which captures this,
  // ends with the timer.
  QObject::connect(sessionLostTimer_.get(), &QTimer::timeout, sessionLostTimer_.get(), [this] { handleSessionLost(); });
  dcomConn_ = std::make_unique<THttpConnection>(QStringLiteral("TheDCOMConn"));
  soapConn_ = std::make_unique<THttpConnection>(QStringLiteral("TheSoapConn"));
  broker_ = std::make_unique<TConnectionBroker>(QStringLiteral("DCOMConn"));
  broker_->SetConnection(dcomConn_.get());
  // Both HTTP connections ask through the same virtual AskServerCredentials; a false answer means
  // the user cancelled.
  for (THttpConnection* c : {dcomConn_.get(), soapConn_.get()})
    c->OnGetCredentials = [this](const QString& host, const QString& refusal, QString& user, QString& password) {
      return AskServerCredentials(host, refusal, user, password);
    };
  // The third entry has no connection of its own: its null marks the component that carries the
  // broker instead.
  for (const auto& [name, conn] : {std::pair{"TheDCOMConn", static_cast<TRemoteConnection*>(dcomConn_.get())},
                                   std::pair{"TheSoapConn", static_cast<TRemoteConnection*>(soapConn_.get())},
                                   std::pair{"DCOMConn", static_cast<TRemoteConnection*>(nullptr)}}) {
    auto* c = Create<TConnectionComponent>(this);
    c->SetName(QString::fromLatin1(name));
    c->Connection = conn;
    if (!conn)
      c->Broker = broker_.get();
  }
  // Has no command text of its own: SendRequest runs the numbered requests on it.
  reqCDS_ = makeDataSet(QStringLiteral("ReqCDS"), QString());
  unitsDS_ = makeDataSet(QStringLiteral("UnitsDS"), QStringLiteral("* from _Units order by ut_Code"));
  currUnitsDS_ = makeDataSet(QStringLiteral("CurrUnitsDS"), QStringLiteral("* from _CurrUnits order by cu_Code"));
  deptsDS_ = makeDataSet(QStringLiteral("DeptsDS"), QStringLiteral("* from _Depts order by dpt_Code"));
  // The condition accepts either key, so a value left in the parameter that is not meant can bring
  // in a second row. Set both parameters before opening.
  singleZfdCDS_ = makeDataSet(QStringLiteral("SingleZfdCDS"),
                              QStringLiteral("* from _FormDef where (fd_Num = :ANum) or (fd_OrvaId = :AOrvaId)"));
  singleZpdCDS_ = makeDataSet(QStringLiteral("SingleZpdCDS"), QStringLiteral("* from _PrnTemplate where pt_Num = :ANum"));
  singleMDCDS_ = makeDataSet(QStringLiteral("SingleMDCDS"),
                             QStringLiteral("* from _PrnMetaData where (pmd_Num = :ANum) or (pmd_OrvaId = :AOrvaId)"));
  for (TOrvaCDS* ds : {singleZfdCDS_.get(), singleMDCDS_.get()}) {
    ds->Params().CreateParam(TFieldType::ftInteger, QStringLiteral("ANum"));
    ds->Params().CreateParam(TFieldType::ftInteger, QStringLiteral("AOrvaId"));
  }
  singleZpdCDS_->Params().CreateParam(TFieldType::ftInteger, QStringLiteral("ANum"));
}

// The dataset is given the broker and not a connection, so it follows when SetSOAPConn or
// SetLocalServer switches the route. The command texts passed in begin at the column list, without
// the leading SQL keyword.
std::unique_ptr<TOrvaCDS> TOrvaCltApp::makeDataSet(const QString& name, const QString& commandText) {
  auto ds = std::make_unique<TOrvaCDS>();
  ds->Name = name;
  ds->ProviderName = QString::fromLatin1(FreeCmdDPName);
  ds->CommandText = commandText;
  ds->AppServer = broker_.get();
  ds->Host = this;
  return ds;
}

// The virtual calls made here would stop at this class if they stood in the constructor. The order
// matters: the virtual field lists exist before RegisterSysVirtualFields fills them, and
// requestEnv_ exists before CreateRequestEval hands its pointer to the evaluator.
void TOrvaCltApp::AfterConstruction() {
  TDataModule::AfterConstruction();
  ReadVersionInfo();
  formVirtualFields_ = std::make_unique<TVirtualFields>(nullptr);
  prnVirtualFields_ = std::make_unique<TVirtualFields>(nullptr);
  RegisterSysVirtualFields();
  requestEnv_ = std::make_unique<TClientRequestEnv>(*this);
  Sid = -1;
  MainCurrNum = 1;
  requestEval_ = CreateRequestEval();
  GeoLocRootDigits = 2;
  GeoLocLevelDigits = 3;
  GeoLocFixedLevels = 3;
  // Only the first object becomes the global one and the host of the datasets and data
  // definitions; a later one works without being registered.
  if (!gApp) {
    gApp = this;
    // Stored definitions name "OrvaCltApp.DCOMConn" as their server.
    RegisterGlobalModule(this);
    SetOrvaCDSHost(this);
    SetDDAppServices(this);
    SetCommonDDServices(this);
  }
}

// Takes back what AfterConstruction registered, and only if this object is the registered one, so
// destroying a second object leaves the first in service.
void TOrvaCltApp::BeforeDestruction() {
  if (gApp == this) {
    SetOrvaCDSHost(nullptr);
    SetDDAppServices(nullptr);
    SetCommonDDServices(nullptr);
    UnregisterGlobalModule(this);
    gApp = nullptr;
  }
  TDataModule::BeforeDestruction();
}

// Members go in reverse order of declaration: the evaluator before the environment it points to,
// the datasets before the broker, the broker before the connections. Keep that order in the class
// when adding a member.
TOrvaCltApp::~TOrvaCltApp() {
  // The datasets close before the connections they reach go.
  for (auto* ds : {reqCDS_.get(), unitsDS_.get(), currUnitsDS_.get(), deptsDS_.get(), singleZfdCDS_.get(),
                   singleZpdCDS_.get(), singleMDCDS_.get()})
    if (ds)
      ds->AppServer = nullptr;
}

// Replaces or removes the in-process server and moves the broker only where needed. If the broker
// was on the old local connection it goes to the new one, or to HTTP when module is null. If it
// was on HTTP with an empty server name, a new module takes over. A named server or SOAP stays
// selected.
void TOrvaCltApp::SetLocalServer(TServerModule* module) {
  // Read before the reset, because afterwards the old connection can no longer be compared with
  // the broker's.
  const bool wasLocal = localConn_ && broker_->Connection() == localConn_.get();
  localConn_.reset();
  if (module)
    localConn_ = std::make_unique<TLocalConnection>(QStringLiteral("LocalConn"), *module);
  if (wasLocal || (module && dcomConn_->ComputerName().isEmpty() && broker_->Connection() == dcomConn_.get()))
    broker_->SetConnection(localConn_ ? static_cast<TRemoteConnection*>(localConn_.get()) : dcomConn_.get());
}

// ---- virtual operations ----

void TOrvaCltApp::SetCName(const QString& text) {
  if (text == cName_)
    return;
  // The hook works on a copy and may change it; CName() still answers the old name while it runs.
  QString t = text;
  CNameChanging(t);
  cName_ = t;
}

void TOrvaCltApp::CNameChanging(QString& text) {
  if (OnCNameChange)
    OnCNameChange(this, text);
}

void TOrvaCltApp::ReadVersionInfo() {
  const TProgSpec program = TProgSpec::Current();
  AppId = program.ProgId;
  AppVer = program.ProgVersion;
}

int TOrvaCltApp::GetUserNum() { return GetUserInf().Num; }

// Forms and prints share 60004 to 60009; 60000 to 60003 are for forms only and 60100 to 60106 for
// prints only. The two value methods, GetFormVirtualFieldValue and GetPrnVirtualFieldValue, divide
// the ids the same way, so a new id needs a row here, a place in a list below and a case there.
void TOrvaCltApp::RegisterSysVirtualFields() {
  struct Def {
    int id;
    const char* caption;
    TDDFieldDataType type;
  };
  static const Def defs[] = {
      {60000, "تركيب شماره و تعداد صفحه", dftString},
      {60001, "شماره صفحه", dftInteger},
      {60002, "تعداد صفحات", dftInteger},
      {60003, "تعداد كل سطرها", dftInteger},
      {60004, "تاريخ", dftDate},
      {60005, "زمان", dftTime},
      {60006, "تاريخ و زمان", dftDateTime},
      {60007, "خالي", dftString},
      {60008, "نام شركت يا سيستم اطلاعاتي", dftWideString},
      {60009, "نام ديگر (لاتين) شركت يا سيستم اطلاعاتي", dftWideString},
      {60100, "شماره صفحه", dftInteger},
      {60101, "شماره سطر", dftInteger},
      {60102, "تعداد سطرها", dftInteger},
      {60103, "شماره رديف گزارش چاپي", dftInteger},
      {60104, "عنوان گزارش چاپي", dftString},
      {60105, "نام مجموعه ستونهاي چاپي", dftString},
      {60106, "نام فرم چاپي", dftString},
  };
  // Precondition: each id passed has a row in defs, since the row found is read directly. Fields
  // are added in the order of the id list, not of the table.
  auto add = [](TVirtualFields* to, std::initializer_list<int> ids) {
    for (int id : ids) {
      const Def& d = *std::find_if(std::begin(defs), std::end(defs), [id](const Def& x) { return x.id == id; });
      to->AddVirtualField(QString::fromUtf8(d.caption), d.id, ducFree, d.type, 0, true, true);
    }
  };
  add(formVirtualFields_.get(), {60008, 60009, 60000, 60001, 60002, 60003, 60004, 60005, 60006, 60007});
  add(prnVirtualFields_.get(),
      {60008, 60009, 60104, 60106, 60105, 60103, 60100, 60101, 60102, 60004, 60005, 60006, 60007});
}

QString TOrvaCltApp::GetFacilityName(int) { return QString::fromLatin1(SUnknownFascility); }

// The evaluator keeps a pointer to requestEnv_, so an override must also run after that object is
// made.
std::unique_ptr<TRequestEval> TOrvaCltApp::CreateRequestEval() {
  return std::make_unique<TRequestEval>(requestEnv_.get());
}

// All kinds' names stand in one list, kind after kind; numbers count from 0.
int TOrvaCltApp::GetCheckMarkIndex(int kind, int num) {
  // Adds the sizes of the kinds before this one. With the counts of this class, kind 1, number 5
  // gives 0 + 5 = 5, and kind 2, number 3 gives 0 + 30 + 3 = 33. Neither kind nor num is checked
  // against a range.
  int index = num;
  for (int k = 0; k < kind; ++k)
    index += GetCheckMarkCount(k);
  return index;
}

int TOrvaCltApp::GetCheckMarkCount(int kind) { return kind == 1 ? 30 : 0; }

// A request made while logged out (Sid is -1) carries no session attribute at all, in line with
// IsLoggedIn.
static void addSid(TDOMDocument& doc, int sid) {
  if (sid > 0)
    doc.documentElement().setAttribute(QString::fromLatin1(XMLSidAttr), sid);
}

// In-process, only the factory is needed; otherwise the broker's connection, plain or SOAP, must
// be an HTTP one that is already connected. With no connection the cast gives null and the answer
// is false.
bool TOrvaCltApp::CanOpenOwnConnection() const {
  TRemoteConnection* c = broker_->Connection();
  if (localConn_ && c == localConn_.get())
    return bool(LocalModuleFactory);
  auto* http = dynamic_cast<THttpConnection*>(c);
  return http && http->Connected();
}

std::shared_ptr<IAppServer> TOrvaCltApp::OpenOwnConnection() {
  if (!CanOpenOwnConnection())
    return nullptr;
  if (auto* http = dynamic_cast<THttpConnection*>(broker_->Connection()))
    return http->JoinSession();
  // The broker is declared after the module it refers to, so it is destroyed first.
  struct Road {
    std::unique_ptr<TServerModule> module;
    std::unique_ptr<TLocalBroker> broker;
  };
  auto road = std::make_shared<Road>();
  road->module = LocalModuleFactory();
  // The factory may decline; the caller then gets null, as when no connection can be made.
  if (!road->module)
    return nullptr;
  road->broker = std::make_unique<TLocalBroker>(*road->module);
  // Shares ownership of the whole Road while pointing at its broker: the module lives until the
  // caller drops the last pointer.
  return std::shared_ptr<IAppServer>(road, road->broker.get());
}

namespace {

// The session as it was when the worker started; translation is the
// application's own table, which keeps no state.
class TThreadRequestHost : public IOrvaCDSHost {
 public:
  // The number is copied, so a logout or new login on the program's thread does not change what a
  // running worker sends.
  TThreadRequestHost(TOrvaCltApp* app, int sid) : app_(app), sid_(sid) {}
  void AddSidToRequest(int, TDOMDocument& Doc) override { addSid(Doc, sid_); }
  // May be called on the worker's thread. If the text reports a lost session, the application's
  // SessionLost only posts the notice to the program's thread.
  bool TranslateSrvErrorW(QString& Text) override { return app_->TranslateSrvErrorW(Text); }
  // A worker shows no dialog: a question is cancelled, a notice dropped.
  int AskYesNoCancel(const QString&) override { return mrCancel; }
  void ShowInformation(const QString&) override {}

 private:
  TOrvaCltApp* app_;
  const int sid_;
};

}  // namespace

std::unique_ptr<IOrvaCDSHost> TOrvaCltApp::ThreadRequestHost() {
  return std::make_unique<TThreadRequestHost>(this, Sid);
}

namespace {

// This holder, like the others below, is a static inside a function: it is made on first use, so a
// picker can be installed at any point of start-up.
TCodePickers& codePickers() {
  static TCodePickers pickers;
  return pickers;
}

TOpCenterPicker& opCenterPicker() {
  static TOpCenterPicker picker;
  return picker;
}

TChequeBookPicker& chequeBookPicker() {
  static TChequeBookPicker picker;
  return picker;
}

}  // namespace

// Replaces the three pickers together: one left empty in the argument is no longer installed.
void SetCodePickers(TCodePickers pickers) { codePickers() = std::move(pickers); }

void SetOpCenterPicker(TOpCenterPicker picker) { opCenterPicker() = std::move(picker); }

void SetChequeBookPicker(TChequeBookPicker picker) { chequeBookPicker() = std::move(picker); }

// Without an installed picker this answers false and leaves the text as it was, just as when
// nothing is chosen; the other Select methods follow the same pattern.
bool TOrvaCltApp::SelectChequeBook(int AKey, QString& AText) {
  return chequeBookPicker() && chequeBookPicker()(AKey, AText);
}

bool TOrvaCltApp::SelectOpCenter(int& AKey, QString& ACode, int AKind) {
  return opCenterPicker() && opCenterPicker()(AKey, ACode, AKind);
}

bool TOrvaCltApp::SelectAcc(int AMode, int ADept, QString& ACode, int& AChosenKey) {
  return codePickers().SelectAcc && codePickers().SelectAcc(AMode, ADept, ACode, AChosenKey);
}

bool TOrvaCltApp::SelectDet(int AMode, int ADept, QString& ACode, int& AChosenKey) {
  return codePickers().SelectDet && codePickers().SelectDet(AMode, ADept, ACode, AChosenKey);
}

bool TOrvaCltApp::SelectAccGovPat(int& ANum) {
  return codePickers().SelectAccGovPat && codePickers().SelectAccGovPat(ANum);
}

bool TOrvaCltApp::IsSOAPConn() { return broker_->Connection() == soapConn_.get(); }

// Switching SOAP off chooses again between two routes: the in-process server if there is one and
// the server name is empty, otherwise HTTP. SetServerHost relies on this after changing the name.
void TOrvaCltApp::SetSOAPConn(bool on) {
  if (on)
    broker_->SetConnection(soapConn_.get());
  else if (localConn_ && dcomConn_->ComputerName().isEmpty())
    broker_->SetConnection(localConn_.get());
  else
    broker_->SetConnection(dcomConn_.get());
}

QString TOrvaCltApp::GetServerText() {
  QString s = dcomConn_->ComputerName();
  if (s.isEmpty())
    s = QString::fromLatin1(SLocalMachine);
  // The left-to-right mark after the suffix keeps its closing bracket in place when the text
  // stands in a right-to-left line.
  if (IsSOAPConn())
    s += QString::fromLatin1(SSoapSuffix) + QChar(0x200E);
  return s;
}

bool TOrvaCltApp::HasRight(int n) { return requestEval_->HasFacility(n); }

// For user actions: shows the refusal itself and then ends the action through Abort. CheckRight
// raises the same text as an exception and shows nothing, leaving that to its caller.
void TOrvaCltApp::RequireRight(int n) {
  if (HasRight(n))
    return;
  ShowNoRightMsg(n);
  Abort();
}

void TOrvaCltApp::CheckRight(int n) {
  if (!HasRight(n))
    throw Exception(GetNoRightText(n));
}

// Types 1 and 3 get two lines, the program's user name and then the Windows name; the others get
// the Windows line alone. The lines are parted by a carriage return, as in the messages that
// include this text.
QString TOrvaCltApp::GetUserText() {
  const TUserInf& u = GetUserInf();
  QString s;
  if (u.Type == 1 || u.Type == 3)
    s = ocaFmt(SUserNameLine, {u.Name}) + QLatin1Char('\r');
  return s + ocaFmt(SWindowsUserLine, {u.NTName});
}

void TOrvaCltApp::ShowNoRightMsg(int n) { ShowMessageDlg(GetNoRightText(n), mtError, MsgBtn(mbOK)); }

QString TOrvaCltApp::GetNoRightText(int n) {
  return QString::fromUtf8(SNoRightText) + QStringLiteral("\r\r") + GetUserText() + QLatin1Char('\r') +
         ocaFmt(SNoRightFacility, {GetFacilityName(n)});
}

// True for a user with a record of its own. Number 5 with type 1 passes; number 5 with type 2, a
// group, does not, and neither does number -1 of whatever type.
bool TOrvaCltApp::IsIndependentUser() {
  const TUserInf& u = GetUserInf();
  return u.Num != -1 && u.Type != 0 && u.Type != 2;
}

void TOrvaCltApp::RequireIndependentUser(int n) {
  if (IsIndependentUser())
    return;
  ShowMessageDlg(ocaFmt(SNotIndependentUser, {GetFacilityName(n)}), mtError, MsgBtn(mbOK));
  Abort();
}

double TOrvaCltApp::GetDefaultDate(bool christian) { return christian ? double(Date()) : SolarToday(); }

// Gives a document that already has its root element; callers put their arguments on it as
// attributes.
std::unique_ptr<TDOMDocument> TOrvaCltApp::CreateRequestDoc() {
  auto doc = std::make_unique<TDOMDocument>();
  doc->loadXML(QString::fromLatin1(XMLRequestText));
  return doc;
}

void TOrvaCltApp::AddSidToRequest(int, TDOMDocument& Doc) { addSid(Doc, Sid); }

// An empty server name counts as this computer, whether or not an in-process server is installed.
bool TOrvaCltApp::IsServerLocal() {
  const QString name = dcomConn_->ComputerName();
  return name.isEmpty() || name.compare(GetComputerNameText(), Qt::CaseInsensitive) == 0;
}

bool TOrvaCltApp::TranslateSrvError(QString& text) { return TranslateOrvaSrvError(text); }

// Touches neither Sid nor lostSid_, which belong to the program's thread; noteSessionLost reads
// them there.
void TOrvaCltApp::SessionLost() {
  // Queued on the timer's (the program's) thread; gone with the object.
  QMetaObject::invokeMethod(
      sessionLostTimer_.get(), [this] { noteSessionLost(); }, Qt::QueuedConnection);
}

// One loss is often reported several times, by SendRequest and by the translation of its text. The
// first report records the session number and the rest are dropped while it is pending.
void TOrvaCltApp::noteSessionLost() {
  if (!IsLoggedIn() || lostSid_ != 0)
    return;
  lostSid_ = Sid;
  // Even a zero delay returns to the event loop first, so the failed action can finish unwinding.
  sessionLostTimer_->start(0);
}

void TOrvaCltApp::handleSessionLost() {
  // Not under a modal window: the action that met the loss (a message of
  // it, a dialog) ends first.
  if (qobject_cast<QApplication*>(QCoreApplication::instance()) && QApplication::activeModalWidget()) {
    // Looks again every 100 ms; lostSid_ stays set, so further reports are still dropped
    // meanwhile.
    sessionLostTimer_->start(100);
    return;
  }
  // Cleared before the handler runs, so a loss of the next session can be recorded. If session 7
  // was lost and the user has since logged in as 9, the numbers differ and session 9 is left
  // alone.
  const int sid = lostSid_;
  lostSid_ = 0;
  // A logout or another login since.
  if (!IsLoggedIn() || Sid != sid)
    return;
  RunShowingException([this] {
    if (OnSessionLost)
      OnSessionLost();
    else
      ForgetSession();
  });
}

// The loss is looked for in the server's own wording, so this test must come before the
// translation, which may replace it.
bool TOrvaCltApp::TranslateSrvErrorW(QString& text) {
  // Any thread's request may be the first to meet the lost session.
  if (text.contains(EUserError(100).Message))
    SessionLost();
  // Translates a copy, so the caller's text stays untouched when there is no translation.
  QString t = text;
  if (!TranslateSrvError(t))
    return false;
  text = t;
  return true;
}

// The cached tables are read again whole (a refresh keeps no stale row).
static void reread(TOrvaCDS* ds) {
  ds->Close();
  ds->Open();
}

void TOrvaCltApp::RefreshUnits() {
  // Without a connection there is nothing to read from, and the rows already held stay as they
  // are.
  if (broker_->Connection())
    reread(unitsDS_.get());
}

void TOrvaCltApp::RefreshDepts() {
  if (broker_->Connection())
    reread(deptsDS_.get());
}

void TOrvaCltApp::RefreshCurrUnits() {
  if (broker_->Connection())
    reread(currUnitsDS_.get());
  // The cached main currency comes from this table. It is dropped even when there was no
  // connection to read from, so the next use looks it up again.
  mainCurr_.Valid = false;
}

// The built-in number serves only while there is no settings record; once there is one, its answer
// is taken as it is, even 0. Negative built-in numbers are maker ids.
int TOrvaCltApp::formDef(int kind, int builtIn) const { return Settings ? Settings->GetFormDefNum(kind) : builtIn; }

int TOrvaCltApp::mdDef(int kind, int builtIn) const { return Settings ? Settings->GetMDDefNum(kind) : builtIn; }

namespace {

// The dataset of the frame holding the control: the first owner that is a frame.
TOrvaCDS* frameDataSet(TComponent* control) {
  // Starts at the control itself, so a frame passed in answers for itself. The nearest frame ends
  // the search even if its dataset is null.
  for (TComponent* c = control; c; c = c->Owner())
    if (auto* f = dynamic_cast<IOrvaCDSFrame*>(c))
      return f->FrameCDS();
  return nullptr;
}

// Values that forms and prints have in common. False means the id is not one of these and value is
// unchanged, so the caller goes on with its own ids.
bool commonVirtualValue(int id, const TOrvaCltApp& app, QVariant& value) {
  switch (id) {
    case 60004: value = QVariant::fromValue(Date()); return true;
    // The time is the fraction of the day: 45000.75 less 45000 leaves 0.75, which is 18:00.
    case 60005: value = QVariant::fromValue(TDateTime(double(Now()) - double(Date()))); return true;
    case 60006: value = QVariant::fromValue(Now()); return true;
    case 60007: value = QString(); return true;
    case 60008: value = app.CName(); return true;
    case 60009: value = app.COName; return true;
    default: return false;
  }
}

}  // namespace

void TOrvaCltApp::GetFormVirtualFieldValue(TVirtualField* field, TComponent* control, IOrvaCDSFrame* frame,
                                           QVariant& value) {
  const int id = field->ContentId;
  if (commonVirtualValue(id, *this, value))
    return;
  if (id < 60000 || id > 60003)
    return;  // not ours: the value stays
  // Only the row count prefers the frame passed with the request; the page fields go by the
  // control's own frame.
  TOrvaCDS* ds = id == 60003 && frame ? frame->FrameCDS() : frameDataSet(control);
  // A missing or closed dataset gives an empty value instead of the one left from before.
  if (!ds || !ds->Active()) {
    value = QVariant();
    return;
  }
  switch (id) {
    case 60000: value = ocaFmt(SPageText, {ds->Page, ds->GetPageCount()}); break;
    case 60001: value = ds->Page; break;
    case 60002: value = ds->GetPageCount(); break;
    case 60003: value = ds->GetTotalRecCount(); break;
  }
}

void TOrvaCltApp::GetPrnVirtualFieldValue(TVirtualField* field, IOrvaPrnContext* print, TComponent* control,
                                          IOrvaCDSFrame* band, QVariant& value) {
  const int id = field->ContentId;
  if (commonVirtualValue(id, *this, value))
    return;
  // The row fields come from the band's dataset and need no print context, so they are answered
  // before print is tested.
  if (id >= 60101 && id <= 60102) {
    TOrvaCDS* ds = band ? band->FrameCDS() : frameDataSet(control);
    if (!ds || !ds->Active())
      value = QVariant();
    else
      value = id == 60101 ? ds->GetAbsRecNo() : ds->GetTotalRecCount();
    return;
  }
  if (id < 60100 || id > 60106)
    return;
  // Outside a running print the remaining print fields are empty, for example while a template is
  // only being designed.
  if (!print) {
    value = QVariant();
    return;
  }
  switch (id) {
    case 60100: value = print->PrintedPageNo(); break;
    case 60103: value = print->ReportRowNo(); break;
    case 60104: value = print->ReportTitle(); break;
    case 60105: value = print->ColumnSetName(); break;
    case 60106: value = print->TemplateName(); break;
  }
}

void TOrvaCltApp::ShowFormDefs(int kind, int num) {
  if (OnShowFormDefs)
    OnShowFormDefs(kind, num);
}

void TOrvaCltApp::ShowPrnTemplates(int kind, int num) {
  if (OnShowPrnTemplates)
    OnShowPrnTemplates(kind, num);
}

void TOrvaCltApp::ShowMDDefs(int kind, int num) {
  if (OnShowMDDefs)
    OnShowMDDefs(kind, num);
}

// Sends the settings together with the version they were based on. SendRequest raises on a
// refusal, so the line after it runs only on success and takes over the new version; without that,
// the next save would still carry the old one.
void TOrvaCltApp::SaveSysSettings() {
  if (!Settings)
    return;
  auto doc = CreateRequestDoc();
  const TDOMNode root = doc->documentElement();
  root.setAttribute(l1("Setts"), EscapeXMLText(Settings->GetSysSettingsText()));
  root.setAttribute(l1(XMLSysSettingsVerAttr), Settings->SysSettingsVersion);
  // A text stored meanwhile by someone else is refused here, and the edits
  // stay in memory.
  SendRequest(22, *doc);
  Settings->SysSettingsVersion = GetXMLAttrInt(doc->documentElement(), l1(XMLSysSettingsVerAttr));
}

// Unlike the system settings, these are sent without a version, so nothing is read back from the
// reply.
void TOrvaCltApp::SaveUserSettings() {
  if (!Settings)
    return;
  auto doc = CreateRequestDoc();
  doc->documentElement().setAttribute(l1("USetts"), EscapeXMLText(Settings->GetUserSettingsText()));
  SendRequest(23, *doc);
}

// Free texts are escaped before they become attributes. The creation time is stored as a number of
// days, and Note is left out altogether when empty.
void TOrvaCltApp::WriteXMLFileHeader(const TDOMNode& e, const QString& note) {
  e.setAttribute(l1("AppId"), AppId);
  e.setAttribute(l1("Ver"), AppVer);
  e.setAttribute(l1("Srv"), EscapeXMLText(GetServerNameOrLocal()));
  e.setAttribute(l1("DBN"), EscapeXMLText(DBName));
  e.setAttribute(l1("CN"), EscapeXMLText(cName_));
  e.setAttribute(l1("CrtTime"), double(Now()));
  if (!note.isEmpty())
    e.setAttribute(l1("Note"), EscapeXMLText(note));
}

// The facility count is pure virtual, so the size of the rights record comes from the derived
// application.
std::unique_ptr<TUserInf> TOrvaCltApp::CreateUserInf() { return std::make_unique<TUserInf>(GetFacilityCount()); }

QString TOrvaCltApp::GetServerName() { return dcomConn_->ComputerName(); }

int64_t TOrvaCltApp::GetServerBN() {
  auto doc = CreateRequestDoc();
  SendRequest(44, *doc);
  return GetXMLAttrInt64(doc->documentElement(), l1("BN"));
}

// ---- connection and requests ----

void TOrvaCltApp::SetServerHost(const QString& host) {
  dcomConn_->SetComputerName(host);
  const QString tmpl = GetSOAPURLTemplate();
  if (!tmpl.isEmpty()) {
    soapConn_->SetComputerName(host);
    // Fills the host into a copy of the template; an empty host becomes "localhost", since a URL
    // needs a name.
    soapConn_->SetURL(QString(tmpl).replace(QLatin1String("%s"), host.isEmpty() ? QStringLiteral("localhost") : host));
  }
  // An empty name is this computer's in-process server, when there is one.
  if (!IsSOAPConn())
    SetSOAPConn(false);
}

QString TOrvaCltApp::GetServerNameOrLocal() {
  const QString s = dcomConn_->ComputerName();
  return s.isEmpty() ? GetComputerNameText() : s;
}

// doc is both request and reply: on return it holds the answer, which callers read from its root
// element. SessionLost only queues its work, so the exception reaches the caller before the loss
// is handled.
void TOrvaCltApp::SendRequest(int reqNo, TDOMDocument& doc) {
  QString errStr;
  int errNo = 0;
  reqCDS_->ExecXMLRequest(reqNo, doc, errStr, errNo);
  if (errNo == 100)
    SessionLost();
  if (errNo != 0)
    throw EXMLError(errNo, errStr);
}

// Returns nothing: a program the server does not accept shows as the EXMLError raised by
// SendRequest.
void TOrvaCltApp::CheckProgram() {
  auto doc = CreateRequestDoc();
  doc->documentElement().setAttribute(l1("Id"), AppId);
  doc->documentElement().setAttribute(l1("Ver"), AppVer);
  SendRequest(2, *doc);
}

QString TOrvaCltApp::GetCallerUserNums() {
  auto doc = CreateRequestDoc();
  SendRequest(39, *doc);
  return GetXMLAttrStr(doc->documentElement(), l1("u_Num"));
}

TDateTime TOrvaCltApp::GetServerNow() {
  auto doc = CreateRequestDoc();
  SendRequest(38, *doc);
  return TDateTime(GetXMLAttrFloat(doc->documentElement(), l1("SNow")));
}

void TOrvaCltApp::GetDatabaseList(TOrvaDBList& list) {
  // Cleared before the request, so after a failure the list is empty and does not show another
  // server's databases.
  list.Clear();
  auto doc = CreateRequestDoc();
  SendRequest(8, *doc);
  for (const TDOMNode& db : doc->documentElement().selectNodes(QStringLiteral("DBS/DB")))
    list.Add(new TOrvaDBInf(GetXMLAttrStr(db, l1("CName")), GetXMLAttrBool(db, l1("FDate")),
                            TDateTime(GetXMLAttrFloat(db, l1("StDate"))), GetXMLAttrStr(db, l1("Group")),
                            GetXMLAttrStr(db, l1("DBName"))));
}

// The output arguments are written only after the request has succeeded; when it raises, the
// caller's values are unchanged.
void TOrvaCltApp::GetDatabaseInfo(const QString& dbName, QString& companyName, bool& dateFlag, double& startDate,
                                  QString& group) {
  auto doc = CreateRequestDoc();
  doc->documentElement().setAttribute(l1("DBN"), dbName);
  SendRequest(24, *doc);
  const TDOMNode r = doc->documentElement();
  companyName = GetXMLAttrStr(r, l1("CName"));
  group = GetXMLAttrStr(r, l1("Group"));
  startDate = GetXMLAttrFloat(r, l1("StDate"));
  dateFlag = GetXMLAttrBool(r, l1("FDate"));
}

// ---- rights and user ----

bool TOrvaCltApp::HasAnyRight(std::initializer_list<int> facilities) {
  // An empty list gives false. Each test goes through the virtual HasRight, so overrides count
  // here too.
  return std::any_of(facilities.begin(), facilities.end(), [this](int n) { return HasRight(n); });
}

bool TOrvaCltApp::IsSWFullUse(int kind) { return requestEval_->IsSWFullUse(kind); }

bool TOrvaCltApp::HasAnyFullSW() {
  for (int k = 0; k < SWKindCount; ++k)
    if (IsSWFullUse(k))
      return true;
  return false;
}

// One upper-case hexadecimal digit: SW0 ... SW9, SWA ... SWF.
QString TOrvaCltApp::GetSWRegKey(int kind) { return QStringLiteral("\\SW%1").arg(kind, 0, 16).toUpper(); }

// The class is found by name, so this code needs no link to the dialog itself.
const TClassInfo* TOrvaCltApp::GetGeoLocInfoDlgClass() { return FindClassInfo(QStringLiteral("TGeoLocInfoDlg")); }

static std::function<void(TObject*)>& geoLocCodeEditPicker() {
  static std::function<void(TObject*)> picker;
  return picker;
}

void SetGeoLocCodeEditPicker(std::function<void(TObject* sender)> picker) {
  geoLocCodeEditPicker() = std::move(picker);
}

void TOrvaCltApp::GeoLocCodeEditBtnClick(TObject* Sender) {
  if (geoLocCodeEditPicker())
    geoLocCodeEditPicker()(Sender);
}

static std::function<void(int)>& abUsageShower() {
  static std::function<void(int)> shower;
  return shower;
}

void SetABUsageShower(std::function<void(int key)> shower) { abUsageShower() = std::move(shower); }

// Does nothing until a routine is installed; ask CanShowABUsage before offering the command.
void TOrvaCltApp::ShowABUsage(int key) {
  if (abUsageShower())
    abUsageShower()(key);
}

bool TOrvaCltApp::CanShowABUsage() { return bool(abUsageShower()); }

QString TOrvaCltApp::GetAppName(int appId) { return AppKindName(appId); }

// ---- IOrvaCDSHost ----

int TOrvaCltApp::AskYesNoCancel(const QString& Msg) {
  // Answers the modal result, so callers must tell No from Cancel; a worker's host answers
  // mrCancel to the same question.
  return ShowMessageDlg(Msg, mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo) | MsgBtn(mbCancel));
}

void TOrvaCltApp::ShowInformation(const QString& Msg) { ShowMessageDlg(Msg, mtInformation, MsgBtn(mbOK)); }

// ---- IDDAppServices (the unit answers are with the lookups) ----

bool TOrvaCltApp::ConfirmDesign(const QString& question) {
  // Anything other than Yes, closing the dialog included, counts as a refusal.
  return ShowMessageDlg(question, mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) == mrYes;
}

// The leading :: picks the free function; without it the method would call itself.
int TOrvaCltApp::ArtKeyToBaseNum(int AKey) { return ::ArtKeyToBaseNum(AKey); }
