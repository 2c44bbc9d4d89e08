/*
 * Runs the window's life: FormCreate prepares the commands and the state panel, and the first
 * FormShow runs the start-up checks and then, unless a fatal flag came back, builds and loads the
 * list. The checks leave their findings in IsAdmin, ServerVersion, ZeroDBPresent and the engine
 * members, and the Check methods later read those members and throw when an operation may not go
 * on. Database questions go through admin_, which reaches its server by calling Road(). The
 * numbered requests to the server program need dcomConn_, which exists only stand-alone.
 * Operations wrap their server work in RunServerStep, which pairs BeginWait with EndWait and
 * rewrites errors for the user.
 */
#include "admin/ui/AdminMainForm.h"

#include "admin/AdminRequests.h"
#include "admin/ServerService.h"
#include "admin/ui/AdminForms.h"
#include "admin/ui/SysInfDlg.h"
#include "admin/ui/UserListDlg.h"
#include "client/OrvaSecurity.h"
#include "client/ui/LoginDlgs.h"
#include "client/ui/MessageDlg.h"
#include "core/OrvaHU.h"
#include "core/OrvaSrvErrorsU.h"
#include "core/XMLUtils.h"
#include "core/ui/OrvaCDS.h"
#include "platform/data/AppServer.h"
#include "platform/data/Field.h"
#include "platform/net/AppServerEndpoint.h"
#include "platform/net/HttpConnection.h"
#include "platform/net/ServerSettings.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DB.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "platform/xml/DOMDocument.h"
#include "server/SessionRequests.h"
#include "ui/framework/AppUtils.h"
#include "ui/framework/WaitForm.h"

#include <QApplication>
#include <QStyle>
#include <QThread>
#include <QTimer>

// Binds the names used in the form's DFM text to the members. The component pointers start out
// null and nothing below assigns them, so a component or handler that is renamed needs the same
// change in its string here.
VIVUR_DEFINE_CLASS(TAdminMainForm, TForm, nullptr, [](TClassBuilder<TAdminMainForm>& b) {
  b.MemberField("mnu_Main", &TAdminMainForm::mnu_Main);
  b.MemberField("imgl_ToolBar", &TAdminMainForm::imgl_ToolBar);
  b.MemberField("tb_DBList", &TAdminMainForm::tb_DBList);
  b.MemberField("btn_Backup", &TAdminMainForm::btn_Backup);
  b.MemberField("btn_IdentifyBackup", &TAdminMainForm::btn_IdentifyBackup);
  b.MemberField("btn_VerifyBackup", &TAdminMainForm::btn_VerifyBackup);
  b.MemberField("btn_Restore", &TAdminMainForm::btn_Restore);
  b.MemberField("btn_EditSysInf", &TAdminMainForm::btn_EditSysInf);
  b.MemberField("btn_NewDatabase", &TAdminMainForm::btn_NewDatabase);
  b.MemberField("btn_DetachDatabase", &TAdminMainForm::btn_DetachDatabase);
  b.MemberField("btn_View", &TAdminMainForm::btn_View);
  b.MemberField("btn_Refresh", &TAdminMainForm::btn_Refresh);
  b.MemberField("btn_Exit", &TAdminMainForm::btn_Exit);
  b.MemberField("pm_AddDatabase", &TAdminMainForm::pm_AddDatabase);
  b.MemberField("pmi_AddDatabase", &TAdminMainForm::pmi_AddDatabase);
  b.MemberField("pmi_AttachDatabase", &TAdminMainForm::pmi_AttachDatabase);
  b.MemberField("mi_Operation", &TAdminMainForm::mi_Operation);
  b.MemberField("mi_Backup", &TAdminMainForm::mi_Backup);
  b.MemberField("mi_IdentifyBackup", &TAdminMainForm::mi_IdentifyBackup);
  b.MemberField("mi_VerifyBackup", &TAdminMainForm::mi_VerifyBackup);
  b.MemberField("mi_Restore", &TAdminMainForm::mi_Restore);
  b.MemberField("mi_EditSysInf", &TAdminMainForm::mi_EditSysInf);
  b.MemberField("mi_ChangeDBName", &TAdminMainForm::mi_ChangeDBName);
  b.MemberField("mi_CheckDB", &TAdminMainForm::mi_CheckDB);
  b.MemberField("mi_Sep1", &TAdminMainForm::mi_Sep1);
  b.MemberField("mi_NewDatabase", &TAdminMainForm::mi_NewDatabase);
  b.MemberField("mi_AttachDatabase", &TAdminMainForm::mi_AttachDatabase);
  b.MemberField("mi_Sep3", &TAdminMainForm::mi_Sep3);
  b.MemberField("mi_DetachDatabase", &TAdminMainForm::mi_DetachDatabase);
  b.MemberField("mi_Refresh", &TAdminMainForm::mi_Refresh);
  b.MemberField("mi_System", &TAdminMainForm::mi_System);
  b.MemberField("mi_ServerUserList", &TAdminMainForm::mi_ServerUserList);
  b.MemberField("mi_CreateZeroDB", &TAdminMainForm::mi_CreateZeroDB);
  b.MemberField("mi_UpgradeDatabase", &TAdminMainForm::mi_UpgradeDatabase);
  b.MemberField("mi_RefreshDefs", &TAdminMainForm::mi_RefreshDefs);
  b.MemberField("mi_Sep4", &TAdminMainForm::mi_Sep4);
  b.MemberField("mi_InstallServer", &TAdminMainForm::mi_InstallServer);
  b.MemberField("mi_ResetServer", &TAdminMainForm::mi_ResetServer);
  b.MemberField("mi_DisableServer", &TAdminMainForm::mi_DisableServer);
  b.MemberField("mi_EnableServer", &TAdminMainForm::mi_EnableServer);
  b.MemberField("mi_DeleteServer", &TAdminMainForm::mi_DeleteServer);
  b.MemberField("mi_ServerOptions", &TAdminMainForm::mi_ServerOptions);
  b.MemberField("mi_SOAPServer", &TAdminMainForm::mi_SOAPServer);
  b.MemberField("mi_Sep2", &TAdminMainForm::mi_Sep2);
  b.MemberField("mi_Exit", &TAdminMainForm::mi_Exit);
  b.MemberField("dbg_DBList", &TAdminMainForm::dbg_DBList);
  b.MemberField("DBListDSrc", &TAdminMainForm::DBListDSrc);
  b.MemberField("sb_Main", &TAdminMainForm::sb_Main);
  b.Method("FormCreate", &TAdminMainForm::FormCreate);
  b.Method("FormShow", &TAdminMainForm::FormShow);
  b.Method("FormDestroy", &TAdminMainForm::FormDestroy);
  b.Method("mi_RefreshClick", &TAdminMainForm::mi_RefreshClick);
  b.Method("mi_ExitClick", &TAdminMainForm::mi_ExitClick);
  b.Method("dbg_DBListDblClick", &TAdminMainForm::dbg_DBListDblClick);
  b.Method("dbg_DBListKeyDown", &TAdminMainForm::dbg_DBListKeyDown);
  b.Method("mi_InstallServerClick", &TAdminMainForm::mi_InstallServerClick);
  b.Method("mi_EnableServerClick", &TAdminMainForm::mi_EnableServerClick);
  b.Method("mi_DisableServerClick", &TAdminMainForm::mi_DisableServerClick);
  b.Method("mi_ResetServerClick", &TAdminMainForm::mi_ResetServerClick);
  b.Method("mi_DeleteServerClick", &TAdminMainForm::mi_DeleteServerClick);
  b.Method("mi_ServerOptionsClick", &TAdminMainForm::mi_ServerOptionsClick);
  b.Method("mi_ServerUserListClick", &TAdminMainForm::mi_ServerUserListClick);
})

namespace {

// The reason comes first, then a carriage return, then the line naming the account that was
// refused.
QString administratorsText(const char* first, const QString& account) {
  return u(first) + QStringLiteral("\r") + FormatV(u(SWindowsUserName), account);
}

// U+200E, the left-to-right mark: it has no width and only steers the direction in which the text
// around it is laid out.
const QChar LRM(0x200E);

}  // namespace

QString LocalAppServerHost(const QString& listenAddress, int port) {
  QString address = listenAddress.trimmed();
  if (address.isEmpty() || address == QLatin1String("0.0.0.0") || address == QLatin1String("::") ||
      TAppServerEndpoint::IsLoopback(address))
    address = QStringLiteral("127.0.0.1");
  else if (address.contains(QLatin1Char(':')))
    address = QLatin1Char('[') + address + QLatin1Char(']');
  // A port of zero or less is left out altogether, so the host carries no colon suffix.
  return port > 0 ? QStringLiteral("%1:%2").arg(address).arg(port) : address;
}

// admin_ receives a function, not a server: Road() runs only when a request needs it. That is why
// LocalServer may still be null here and be set after construction.
TAdminMainForm::TAdminMainForm(TComponent* owner, TAdminMode mode)
    : TForm(owner),
      Embedded(mode == TAdminMode::Embedded),
      dbListCDS_(std::make_unique<TOrvaCDS>()),
      admin_([this]() -> IAppServer& { return Road(); }) {
  // Embedded, AppUtils and dcomConn_ both stay null. The request methods test dcomConn_ for this,
  // and the start-up checks test Embedded before they touch AppUtils.
  if (!Embedded) {
    AppUtils = std::make_unique<TAppUtils>(nullptr);
    // The connection to vivur-server on this machine; the account and its
    // password are asked as the login asks them, and kept in memory only.
    dcomConn_ = std::make_unique<THttpConnection>(QStringLiteral("DCOMConn"));
    // Only the host is set here; nothing connects until Road() opens the connection for the first
    // request.
    const TServerSettings settings = TServerSettings::Load();
    dcomConn_->SetComputerName(LocalAppServerHost(settings.Endpoint.ListenAddress, settings.Endpoint.Port));
    // Called when the connection needs an account. A non-empty refusal is shown before the dialog
    // opens, so the user learns why the question comes, and the dialog's own result tells the
    // connection whether there is an answer.
    dcomConn_->OnGetCredentials = [](const QString& host, const QString& refusal, QString& user, QString& password) {
      if (!refusal.isEmpty())
        ShowMessageDlg(refusal, mtError, MsgBtn(mbOK));
      return TServerLoginDlg::AskAccount(host, user, password);
    };
  }
}

// Defined here and not in the header, because the unique_ptr members need the complete types to
// delete them and the header only declares those classes.
TAdminMainForm::~TAdminMainForm() = default;

QStringList TAdminMainForm::DfmResources() const { return {AdminFormText("TAdminMainForm")}; }

// The single place where the two modes part for database requests. The reference stays owned by
// the window's creator (embedded) or by dcomConn_ (stand-alone); admin_ must not keep it beyond
// them.
IAppServer& TAdminMainForm::Road() {
  if (Embedded) {
    // LocalServer is a plain pointer set from outside, so a creator that forgot it gets a clear
    // error and not a null dereference.
    if (!LocalServer)
      throw Exception(QStringLiteral("Sys Error: TAdminMainForm has no in-process server"));
    return *LocalServer;
  }
  dcomConn_->Open();
  return dcomConn_->AppServer();
}

// ---- creation and show ----

void TAdminMainForm::FormCreate(TObject*) {
  // The layout direction applies to the whole application, so the embedded window leaves it as the
  // client program has set it.
  if (!Embedded)
    QApplication::setLayoutDirection(Qt::RightToLeft);
  // The account running the program; the start-up checks ask the server,
  // whose view decides for the stand-alone window.
  IsAdmin = IsCallerAdministrator(WinUserName);
  // These steps use the components, so they need the form to be loaded already. The state panel
  // reads "not installed" at first, since both server flags are still false until the checks run.
  FillToolBarImages();
  DisableWaitingCommands();
  ShowServerState();
}

void TAdminMainForm::FormShow(TObject*) {
  // A window can be hidden and shown again; the checks and the creation of the list must happen
  // just once.
  if (ShownOnce)
    return;
  ShownOnce = true;
  if (!Embedded) {
    int result = 0;
    RunStartUpChecks(result);
    // The fatal bits are 1, 2 and 128, together 131. A result of 4 (no usable base database) gives
    // 4 & 131 = 0 and the window opens; 132 gives 128 and it closes.
    if (result & StartUpFatalFlags) {
      StartUpFailed = true;
      // After the show that is under way.
      QTimer::singleShot(0, this, [this] { Close(); });
      return;
    }
  }
  // The order counts: the data set is created from the fields defined before it, and the grid's
  // source is attached once there is a data set to show.
  CreateDBListFields();
  dbListCDS_->CreateDataSet();
  DBListDSrc->SetDataSet(dbListCDS_.get());
  // A stopped or missing service leaves the list empty: the server
  // commands are what the window is for then.
  if (Embedded || ServerEnabled)
    LoadDBList();
  // Both names must be filled for the command to appear. The base answers leave them empty, so it
  // takes a derived window to show it.
  QString dll, dir;
  GetSOAPDllName(dll);
  GetSOAPVirtualDirName(dir);
  mi_SOAPServer->SetVisible(!dll.isEmpty() && !dir.isEmpty());
}

// dbListCDS_ is destroyed with the members, before the TForm part of the object, so the data
// source must let go of it first.
void TAdminMainForm::FormDestroy(TObject*) { DBListDSrc->SetDataSet(nullptr); }

// The field names are a contract: CheckCurrentDB, CurrentDBName and BuildDBInfList look the fields
// up by these strings. A derived LoadDBList leaves dbl_Version null for a database that is not
// this program's.
void TAdminMainForm::CreateDBListFields() {
  auto* company = dbListCDS_->AddField<TWideStringField>(QStringLiteral("dbl_CompanyName"));
  company->Size = 250;
  company->SetDisplayLabel(u("نام شرکت"));
  auto* name = dbListCDS_->AddField<TWideStringField>(QStringLiteral("dbl_DBName"));
  name->Size = 128;
  name->SetDisplayLabel(u("نام پايگاه اطلاعاتي"));
  // Changes only the text that is displayed. AsString still gives the bare name, which is what the
  // requests to the server must carry.
  name->OnGetText = [this](TField* f, QString& t, bool display) { DBListCDSdbl_DBNameGetText(f, t, display); };
  auto* version = dbListCDS_->AddField<TIntegerField>(QStringLiteral("dbl_Version"));
  version->SetDisplayLabel(u("شماره نسخه"));
}

void TAdminMainForm::FillToolBarImages() {
  // The platform's own pictures, in the order of the buttons.
  const QStyle::StandardPixmap pictures[] = {
      QStyle::SP_DialogSaveButton,      QStyle::SP_FileDialogInfoView, QStyle::SP_DialogApplyButton,
      QStyle::SP_DialogOpenButton,      QStyle::SP_FileDialogDetailedView, QStyle::SP_FileDialogNewFolder,
      QStyle::SP_TrashIcon,             QStyle::SP_FileDialogContentsView, QStyle::SP_BrowserReload,
      QStyle::SP_DialogCloseButton};
  QStyle* style = QApplication::style();
  // A picture's place in the array becomes its place in the image list, so inserting one in the
  // middle shifts the pictures of all later buttons. Each is drawn at the image list's own size.
  for (QStyle::StandardPixmap p : pictures)
    imgl_ToolBar->Add(style->standardIcon(p).pixmap(imgl_ToolBar->Width(), imgl_ToolBar->Height()));
}

// The entries are component names that DisableWaitingCommands looks up. A derived window that
// implements an operation overrides this and leaves out both its menu item and its button.
QStringList TAdminMainForm::WaitingCommands() const {
  // Backup, identification, verification and restore; attach, detach,
  // rename, check and the base database; the definition refresh; the
  // server program: each comes with its operation.
  return {QStringLiteral("mi_Backup"),          QStringLiteral("btn_Backup"),
          QStringLiteral("mi_IdentifyBackup"),  QStringLiteral("btn_IdentifyBackup"),
          QStringLiteral("mi_VerifyBackup"),    QStringLiteral("btn_VerifyBackup"),
          QStringLiteral("mi_Restore"),         QStringLiteral("btn_Restore"),
          QStringLiteral("mi_ChangeDBName"),    QStringLiteral("mi_CheckDB"),
          QStringLiteral("mi_NewDatabase"),     QStringLiteral("btn_NewDatabase"),
          QStringLiteral("pmi_AddDatabase"),    QStringLiteral("mi_AttachDatabase"),
          QStringLiteral("pmi_AttachDatabase"), QStringLiteral("mi_DetachDatabase"),
          QStringLiteral("btn_DetachDatabase"), QStringLiteral("mi_CreateZeroDB"),
          QStringLiteral("mi_UpgradeDatabase"), QStringLiteral("mi_RefreshDefs"),
          QStringLiteral("mi_SOAPServer"),
          QStringLiteral("btn_EditSysInf"),     QStringLiteral("mi_EditSysInf"),
          QStringLiteral("btn_View")};
}

void TAdminMainForm::DisableWaitingCommands() {
  for (const QString& name : WaitingCommands()) {
    // A name without a component gives null; both casts then fail and the entry is passed over.
    // Menu items and controls are tried separately, as each class has its own SetEnabled.
    TComponent* c = FindComponent(name);
    if (auto* item = dynamic_cast<TMenuItem*>(c))
      item->SetEnabled(false);
    else if (auto* control = dynamic_cast<TControl*>(c))
      control->SetEnabled(false);
  }
  // The server program's commands administer vivur-server on this machine:
  // the embedded window has none to administer.
  for (TMenuItem* item : {mi_ServerUserList, mi_Sep4, mi_InstallServer, mi_ResetServer, mi_DisableServer,
                          mi_EnableServer, mi_DeleteServer, mi_ServerOptions})
    item->SetVisible(!Embedded);
  // Hidden until FormShow has asked for the service's names.
  mi_SOAPServer->SetVisible(false);
}

// ---- start-up checks ----

void TAdminMainForm::RunStartUpChecks(int& result) {
  // A failing step sets its flag and ends the checks, except for the base database: its failure is
  // only added, and the server program is still checked. Flags can therefore combine, as in 4 |
  // 128 = 132.
  result = 0;
  auto* wait = Create<TWaitForm>(nullptr);
  // Cleans up on every return below and on exceptions. Should one come before BeginWait, EndWait
  // finds a depth of zero and does nothing.
  struct Free {
    TAdminMainForm* form;
    TWaitForm* wait;
    ~Free() {
      form->EndWait();
      wait->Free();
    }
  } freeWait{this, wait};
  wait->pnl_Mes1->SetVisible(true);
  wait->pnl_Mes2->SetVisible(false);
  wait->pnl_Guage1->SetVisible(false);
  wait->pnl_Guage2->SetVisible(false);
  wait->pnl_Bottom->SetVisible(false);
  wait->lbl_Mes1->SetCaption(QString());
  // Comes after the panels are hidden, so that the height is fitted to the one message panel left.
  wait->FitHeight();
  if (!Embedded)
    wait->SetPosition(poScreenCenter);
  wait->setWindowModality(Qt::ApplicationModal);
  wait->Show();
  BeginWait();
  // Embedded must be tested first: AppUtils is null in that mode.
  if (!Embedded && !AppUtils->CheckEnvironment(wait->lbl_Mes1)) {
    result = StartUpEnvironmentFailed;
    return;
  }
  // vivur-server's service stopped or not installed: nothing to connect
  // to; the window opens for the server commands (the account running it
  // decides whether it may use them).
  if (!Embedded && ServiceKnownStopped()) {
    CheckServerProgram(result);
    return;
  }
  if (!ConnectToServer()) {
    result = StartUpEngineFailed;
    return;
  }
  // Has to follow ConnectToServer, which replaces the local guess at IsAdmin with the server's
  // answer. The refusal travels as the version conflict bit, which is one of those that close the
  // window.
  if (!IsAdmin) {
    ShowError(administratorsText(SAdminsOnlyProgram, WinUserName));
    result = StartUpVersionConflict;
    return;
  }
  if (!CheckSQLServer(wait)) {
    result = StartUpEngineFailed;
    return;
  }
  // ZeroDBPresent is what CheckZeroDBPresent reads later, before operations that need the base
  // definitions.
  if (CheckZeroDB(wait, result))
    ZeroDBPresent = true;
  else
    result |= StartUpZeroDBFailed;
  ProcessMessages();
  CheckServerProgram(result);
}

bool TAdminMainForm::ConnectToServer() {
  // The server decides who the caller is: for the stand-alone window the
  // account given for the connection, not the one running the program.
  try {
    // The first request of the stand-alone window, so this is where the connection is opened and
    // the account asked for.
    const TAdminCaller caller = admin_.Caller();
    IsAdmin = caller.IsAdmin;
    WinUserName = caller.UserName;
    EngineName = caller.Engine;
  } catch (const EAbort&) {
    // EAbort means a silent stop: the step fails without a message. It must be caught ahead of
    // Exception, or it would be shown as an error.
    return false;
  } catch (const Exception& e) {
    // Stand-alone, a failure here is most often about reaching the server, so the text says so
    // before giving the details.
    ShowError(Embedded ? e.message() : u(SServerUnknown) + FormatV(u(SServerReturnedError), e.message()));
    return false;
  }
  ProcessMessages();
  return true;
}

bool TAdminMainForm::CheckSQLServer(TWaitForm* wait) {
  // EngineName comes from ConnectToServer at this point; the engine's own answer replaces it
  // below.
  wait->lbl_Mes1->SetCaption(FormatV(u(SCheckingEngine), EngineName));
  ProcessMessages();
  TEngineInfo engine;
  try {
    engine = admin_.Engine();
  } catch (const EXMLError& e) {
    // An engine that is down has its own error number and gets an explanatory text; other errors
    // appear in the server's words.
    ShowError(e.ErrNo == AdminErrEngineDown ? FormatV(u(SEngineDown), EngineName) : e.message());
    return false;
  } catch (const Exception& e) {
    ShowError(e.message());
    return false;
  }
  EngineName = engine.Name;
  EngineVersion = engine.Version;
  // Only the major version counts, and the minimum itself is accepted: with a minimum of 13, 12 is
  // refused and 13 passes.
  if (engine.Major < engine.MinMajor) {
    ShowError(FormatV(u(SEngineTooOld), engine.Name, engine.Version, engine.MinMajor));
    return false;
  }
  SQLMajorVersion = engine.Major;
  // The limit lies above 10: major version 10 gives false, 11 gives true.
  NewSQLServer = IsNewSQLServer(SQLMajorVersion);
  wait->lbl_Mes1->SetCaption(engine.Name + QLatin1Char(' ') + engine.Version);
  ProcessMessages();
  return true;
}

bool TAdminMainForm::CheckZeroDB(TWaitForm* wait, int& result) {
  wait->lbl_Mes1->SetCaption(u(SCheckingServer));
  ProcessMessages();
  QString zeroName;
  GetZeroDBName(zeroName);
  int version = 0;
  try {
    version = admin_.DatabaseVersion(zeroName);
  } catch (const EXMLError& e) {
    // Only a base database that is not there, or has no system
    // information, is missing; any other failure is shown as it is.
    ShowError(e.ErrNo == AdminErrNotFound ? u(SZeroDBNotFound) : e.message());
    return false;
  } catch (const Exception& e) {
    ShowError(e.message());
    return false;
  }
  // The versions must match exactly, but the two mismatches weigh differently. An older base
  // database can be created again from this window, so it adds no fatal flag here; a newer one
  // means the program is out of date, and its conflict flag closes the window.
  if (version < ProgSpec.ProgVersion) {
    ShowError(u(SZeroDBOlder));
    return false;
  }
  if (version > ProgSpec.ProgVersion) {
    ShowError(u(SZeroDBNewer));
    result |= StartUpVersionConflict;
    return false;
  }
  return true;
}

void TAdminMainForm::CheckServerProgram(int& result) {
  try {
    // Not quiet, so a missing server is announced here. An error while reading the state is shown
    // but sets no flag: the window stays usable for the server commands.
    RefreshServerState(false);
  } catch (const EAbort&) {
    return;
  } catch (const Exception& e) {
    ShowError(e.message());
    return;
  }
  // -1 means the version was never asked for, so there is nothing to compare. -2 does not get this
  // far, as the failed request that leaves it also throws.
  if (ServerVersion == -1)
    return;
  if (ServerVersion < ProgSpec.ProgVersion) {
    ShowError(u(SServerOfPreviousVersion));
  } else if (ServerVersion > ProgSpec.ProgVersion) {
    ShowError(u(SServerNewer));
    result |= StartUpVersionConflict;
  }
}

void TAdminMainForm::RefreshServerState(bool quiet) {
  // The in-process server is part of this program, so it counts as installed, running and of the
  // same version, and CheckServer lets the operations pass.
  if (Embedded) {
    ServerInstalled = true;
    ServerEnabled = true;
    ServerVersion = ProgSpec.ProgVersion;
    InitLocalServerState();
    ShowServerState();
    return;
  }
  // Installed: systemd has the unit loaded; enabled: it runs. Where
  // systemd does not know it (or is not there), a server that answered
  // runs some other way and counts as both.
  ServerInstalled = false;
  ServerEnabled = false;
  ServerVersion = -1;
  {
    // Updates the status panel when the block ends, whichever way it ends. That is before the
    // version is requested, so the panel is already right if that request throws.
    struct Show {
      TAdminMainForm* form;
      ~Show() { form->ShowServerState(); }
    } show{this};
    // A failure to query systemd is no error here: both flags stay false and the connection is
    // tried as evidence next.
    try {
      const TServiceState state = TServerService::State();
      ServerInstalled = state.Installed;
      ServerEnabled = state.Active;
    } catch (const Exception&) {
    }
    if (!ServerInstalled && dcomConn_->Connected())
      ServerInstalled = ServerEnabled = true;
    if (!ServerInstalled && !quiet)
      ShowMessageDlg(u(SServerNotInstalled), mtInformation, MsgBtn(mbOK));
  }
  // A stopped server cannot answer, so its version stays at -1.
  if (ServerInstalled && ServerEnabled)
    ReadServerVersion();
}

void TAdminMainForm::ReadServerVersion() {
  if (!dcomConn_)
    return;
  // Set before the request goes out: if sending throws, -2 remains as the sign of a failed
  // attempt, and CheckAdministrator and CheckServer refuse on it.
  ServerVersion = -2;
  auto doc = NewServerRequest();
  doc->documentElement().setAttribute(QStringLiteral("Id"), ProgSpec.ProgId);
  SendServerRequest(3, *doc);
  // The answer comes back in the document that carried the request.
  ServerVersion = GetXMLAttrInt(doc->documentElement(), QStringLiteral("Ver"));
}

void TAdminMainForm::ShowServerState() {
  const char* state = !ServerInstalled ? SServerStateNotInstalled
                                       : (ServerEnabled ? SServerStateEnabled : SServerStateDisabled);
  sb_Main->Panels()->Items(0)->SetText(FormatV(u(SServerStateFmt), u(state)));
}

// ---- the virtual operations' base answers ----

void TAdminMainForm::GetFacilityCaption(int facility, QString& caption) {
  caption = facility == 9 ? u(SBackupFacility) : QString::fromLatin1(SUnknownFacility);
}

bool TAdminMainForm::TranslateServerError(QString& t) { return TranslateOrvaSrvError(t); }

// Relies on what the start-up checks found and does not ask the server again.
void TAdminMainForm::CheckZeroDBPresent() {
  if (!ZeroDBPresent)
    throw Exception(u(SZeroDBNeeded) + QStringLiteral("\r\r") + u(SZeroDBNotFound));
}

void TAdminMainForm::GetDataDir(QString& folder) { folder = QStringLiteral("Data/"); }

// ---- checks and the wait indication ----

void TAdminMainForm::CheckCurrentDB(TCurrentDBCheck check) {
  if (dbListCDS_->RecordCount() == 0)
    throw Exception(u(SNoDatabaseInSystem));
  if (check == TCurrentDBCheck::Present)
    return;
  TField* version = dbListCDS_->FieldByName(QStringLiteral("dbl_Version"));
  // Tested before the number is read; otherwise a database without a version would be reported as
  // an old one to upgrade.
  if (version->IsNull())
    throw Exception(u(SDBNotOfThisProgram));
  const int v = version->AsInteger();
  if (v < ProgSpec.ProgVersion)
    throw Exception(u(SDBOfPreviousVersion));
  // A database newer than the program cannot be upgraded: the program is
  // what must be newer.
  if (v > ProgSpec.ProgVersion)
    throw Exception(u(SDBNewer) + QStringLiteral("\r") + FormatV(u(SDBVersion), v) + QStringLiteral("\r") +
                    FormatV(u(SProgVersionLine), ProgSpec.ProgVersion));
}

// The order picks the most exact message. A server that is installed but stopped has version -1,
// so it passes the first test and fails the second as unknown.
void TAdminMainForm::CheckServer(bool checkVersion) {
  if (!ServerInstalled)
    throw Exception(u(SServerNotInstalled));
  if (ServerVersion < 0)
    throw Exception(u(SServerUnknown));
  if (!checkVersion)
    return;
  if (ServerVersion > ProgSpec.ProgVersion)
    throw Exception(QString::fromLatin1(SServerGreaterThanAdmin));
  if (ServerVersion < ProgSpec.ProgVersion)
    throw Exception(u(SServerOfPreviousVersion));
}

void TAdminMainForm::CheckAdministrator() {
  // Only -2 is refused here, not -1: with the service merely stopped, IsAdmin still holds the
  // local answer from FormCreate, and the commands that start the server must remain possible.
  if (ServerVersion == -2)
    throw Exception(u(SServerUnknown));
  if (!IsAdmin)
    throw Exception(administratorsText(SAdminsOnly, WinUserName));
}

// Needs a current row, so operations call CheckCurrentDB first.
QString TAdminMainForm::CurrentDBName() const {
  return dbListCDS_->FieldByName(QStringLiteral("dbl_DBName"))->AsString();
}

// Calls may nest; each needs its own EndWait. ProcessMessages lets the cursor and text appear
// before a blocking step, but it also lets other events run, so the caller's state should be
// consistent by then.
void TAdminMainForm::BeginWait() {
  ++waitDepth_;
  Screen::SetCursor(crHourGlass);
  sb_Main->Panels()->Items(1)->SetText(u(SAdminPleaseWait));
  ProcessMessages();
}

// Only the outermost call restores the cursor: after two BeginWait calls the first EndWait goes
// from 2 to 1 and returns, the second reaches 0. A surplus call is ignored, so the depth cannot go
// negative.
void TAdminMainForm::EndWait() {
  if (waitDepth_ == 0)
    return;
  if (--waitDepth_ > 0)
    return;
  Screen::SetCursor(crDefault);
  sb_Main->Panels()->Items(1)->SetText(QString());
  ProcessMessages();
  // Blocks the window for 100 ms. Several steps in a row pay this once each unless an outer
  // BeginWait spans them.
  QThread::msleep(100);
}

void TAdminMainForm::RunServerStep(const QString& operationMessage, const std::function<void()>& step) {
  BeginWait();
  struct End {
    TAdminMainForm* form;
    ~End() { form->EndWait(); }
  } end{this};
  try {
    step();
  } catch (const EAbort&) {
    // Passed on unchanged, so that a cancelled step stays silent and is not wrapped in an error
    // message.
    throw;
  } catch (const Exception& e) {
    QString serverText = e.message();
    // Replaces the text in place when it knows a translation. The result is ignored, as an unknown
    // text is passed on as it came. The new exception is a plain Exception, so callers of
    // RunServerStep can no longer see an error number.
    TranslateServerError(serverText);
    if (operationMessage.isEmpty())
      throw Exception(serverText);
    throw Exception(operationMessage + FormatV(u(SServerReturnedError), serverText));
  }
}

// ---- requests to the application server program ----

std::unique_ptr<TDOMDocument> TAdminMainForm::NewServerRequest() {
  auto doc = std::make_unique<TDOMDocument>();
  // Just the empty root; callers put their attributes on it, and own the document.
  doc->loadXML(QStringLiteral("<_RQST/>"));
  return doc;
}

void TAdminMainForm::SendServerRequest(int reqNo, TDOMDocument& doc) {
  // Without a connection the document comes back untouched, so a caller that reads an answer from
  // it must make this test itself.
  if (!dcomConn_)
    return;
  admin_.Send(reqNo, doc);
}

void TAdminMainForm::MarkDatabase(const QString& dbName, bool done) {
  if (!dcomConn_)
    return;
  auto doc = NewServerRequest();
  doc->documentElement().setAttribute(QString::fromLatin1(AdminDBNAttr), EscapeXMLText(dbName));
  // The flag picks the request: 13 while done is false, 14 once it is true.
  SendServerRequest(done ? 14 : 13, *doc);
}

namespace {

// Appends to names and returns how many were added. Each name is preceded by a carriage return, so
// users "a" and "b" on an empty string give "\ra\rb" and 2.
int appendUsers(const TDOMDocument& doc, QString& names) {
  int n = 0;
  for (const TDOMNode& u : doc.documentElement().selectNodes(QStringLiteral("USRS/USR"))) {
    QString name = GetXMLAttrStr(u, QStringLiteral("name"));
    // Users without a name of their own are listed by their ntname.
    if (name.isEmpty())
      name = GetXMLAttrStr(u, QStringLiteral("ntname"));
    names += QStringLiteral("\r") + name;
    ++n;
  }
  return n;
}

}  // namespace

// Embedded it returns 0 and leaves names alone, which callers can treat as nobody being connected.
int TAdminMainForm::GetDBUsers(const QString& dbName, QString& names) {
  if (!dcomConn_)
    return 0;
  auto doc = NewServerRequest();
  doc->documentElement().setAttribute(QString::fromLatin1(AdminDBNAttr), EscapeXMLText(dbName));
  SendServerRequest(15, *doc);
  return appendUsers(*doc, names);
}

// Like GetDBUsers, but no database is named in the request, so the answer is not limited to one.
int TAdminMainForm::GetServerUsers(QString& names) {
  if (!dcomConn_)
    return 0;
  auto doc = NewServerRequest();
  SendServerRequest(16, *doc);
  return appendUsers(*doc, names);
}

bool TAdminMainForm::ShowUserListWarning(const QString& names, const QString& operationCaption) {
  return TUserListDlg::Execute(names, operationCaption);
}

void TAdminMainForm::FillCurrencies(const QString& dbName, TComboBox* combo, int currNum) {
  // Fetched before the list is cleared, so a request that throws leaves the combo box as it was.
  const QVector<TCurrencyItem> items = admin_.Currencies(dbName);
  combo->Items()->Clear();
  // The first entry is selected when currNum is not among the currencies.
  int index = 0;
  for (const TCurrencyItem& c : items) {
    // The count before adding is the position the entry is about to take.
    if (c.Num == currNum)
      index = combo->Items()->Count();
    // The object slot holds the currency number itself, cast to a pointer. It must be cast back to
    // an integer and never dereferenced or freed.
    combo->Items()->AddObject(c.Name, reinterpret_cast<TObject*>(intptr_t(c.Num)));
  }
  if (items.isEmpty())
    throw Exception(FormatV(QString::fromLatin1(SCurrenciesUnreadable), dbName));
  combo->SetItemIndex(index);
}

bool TAdminMainForm::ExecSysInfDlg(TSysInfRec& rec, const QString& dbName) {
  auto* dlg = Create<TSysInfDlg>(nullptr);
  // The dialog is created without an owner, so it is freed here, also when loading it throws.
  struct Free {
    TSysInfDlg* d;
    ~Free() { d->Free(); }
  } free{dlg};
  dlg->LoadFrom(this, &rec, dbName);
  return dlg->ShowModal() == mrOk;
}

void TAdminMainForm::BuildDBInfList(TOrvaDBList& list) {
  TOrvaCDS& ds = *dbListCDS_;
  if (ds.RecordCount() == 0)
    return;
  // Walking the rows moves the list's current record, which the grid and CurrentDBName depend on;
  // the position is kept here and put back after the loop.
  const int current = ds.RecNo();
  ds.First();
  while (!ds.Eof()) {
    list.Add(new TOrvaDBInf(ds.FieldByName(QStringLiteral("dbl_CompanyName"))->AsString(), false, 0, QString(),
                            ds.FieldByName(QStringLiteral("dbl_DBName"))->AsString()));
    ds.Next();
  }
  ds.SetRecNo(current);
}

// ---- messages ----

void TAdminMainForm::ShowError(const QString& message) { ShowMessageDlg(message, mtError, MsgBtn(mbOK)); }

// ---- handlers ----

void TAdminMainForm::mi_RefreshClick(TObject*) { LoadDBList(); }

void TAdminMainForm::mi_ExitClick(TObject*) { Close(); }

void TAdminMainForm::dbg_DBListDblClick(TObject*) {
  // The button is disabled while its command is on the waiting list, and a double click must not
  // get round that.
  if (btn_EditSysInf->Enabled())
    btn_EditSysInf->Click();
}

// The shift constants are bit positions, hence the shifts in the mask. Only Shift, Alt and Ctrl
// are looked at; other bits of the state do not stop the key.
void TAdminMainForm::dbg_DBListKeyDown(TObject*, quint16& Key, TShiftState Shift) {
  // Enter without a shift key (the platform's key code of Enter).
  if (Key != QtKeyToVK(Qt::Key_Return) || (Shift & ((1u << ssShift) | (1u << ssAlt) | (1u << ssCtrl))) != 0)
    return;
  // A zero key marks the keystroke as handled, so the grid does not act on it as well.
  Key = 0;
  if (btn_EditSysInf->Enabled())
    btn_EditSysInf->Click();
}

// A null name yields an empty text without marks.
void TAdminMainForm::DBListCDSdbl_DBNameGetText(TField* Sender, QString& Text, bool) {
  // The name reads left to right inside the right-to-left grid.
  Text = Sender->IsNull() ? QString() : LRM + Sender->AsString() + LRM;
}
