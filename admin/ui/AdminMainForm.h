// The base window of the administration tool: the list of the information
// systems a server keeps, the start-up checks, the checks every operation
// runs first, the wait indication, the server's error text wrapped in the
// operation's message, and the virtual operations through which a derived
// window names its databases and fills its list.
//
// Two modes, fixed at construction. Embedded, the window is opened from
// the client program and works on the account's local data folder through
// the in-process server; there is no application server program to ask,
// so the requests to it (SendServerRequest and those built on it) do
// nothing. Stand-alone (vivur --admin), it is the program's main window,
// connected to this machine's vivur-server over HTTP with the account and
// password the user gives, and the requests to that server are sent.
// Either way the window never composes engine SQL: every database command
// is a request of the tool (admin/AdminClient.h) that the server answers
// after checking that the caller is an administrator.
#pragma once

#include "admin/AdminClient.h"
#include "client/OrvaUtils.h"
#include "platform/ui/Forms.h"

#include <functional>
#include <memory>

class IAppServer;
class TAppUtils;
class TComboBox;
class TDataSource;
class TDBGrid;
class TDOMDocument;
class THttpConnection;
class TImageList;
class TMainMenu;
class TMenuItem;
class TOrvaCDS;
class TOrvaDBList;
class TPopupMenu;
class TStatusBar;
class TToolBar;
class TToolButton;
class TWaitForm;
class TField;
class TServerSpecDlg;
class TServerUserListCDSForm;

enum class TAdminMode { Embedded, StandAlone };

inline constexpr char SAdminMainCaption[] = "مديريت سيستم هاي اطلاعاتي اروا vq";
inline constexpr char SAdminPleaseWait[] = "لطفا صبر کنيد";
inline constexpr char SNoDatabaseInSystem[] = "هيچ پايگاه اطلاعاتي در سيستم موجود نيست.";
inline constexpr char SDBNotOfThisProgram[] = "سيستم اطلاعاتي تحت مكاننما مربوط به اين نرمافزار نيست يا خراب شده است.";
inline constexpr char SDBOfPreviousVersion[] =
    "سيستم اطلاعاتي تحت مکان نما مربوط به نسخه قبلي نرمافزار است. پيش از کار با اين سيستم اطلاعاتي، لازم است تا آنرا "
    "به نسخه جديد تبديل نماييد. به اين منظور، گزينه مربوط را از منوي \"سيستم\" انتخاب کنيد.";
inline constexpr char SServerNotInstalled[] = "برنامه سرور اروا vq برروي اين رايانه نصب نيست.";
inline constexpr char SServerUnknown[] = "برنامه سرور قابل شناسايي نيست.";
inline constexpr char SServerGreaterThanAdmin[] = "Server version is greater than Admin!";
inline constexpr char SServerOfPreviousVersion[] =
    "برنامه سرور، مربوط به نسخه قبلي نرمافزار است.لطفا با استفاده از گزينه مربوط، برنامه سرور را دوباره نصب کنيد.";
inline constexpr char SServerNewer[] =
    "نسخه برنامه سرور، جديدتر از نسخه نرمافزار است. لازم است تا نسخه جديد نرمافزار را برروي اين رايانه نصب کنيد.";
inline constexpr char SAdminsOnlyProgram[] =
    "استفاده از اين برنامه فقط براي کاربراني که عضو گروه Administrators باشند ميسر است.";
inline constexpr char SZeroDBNeeded[] = "اجراي اين عمليات مستلزم وجود پايگاه حاوي تعاريف پايه ميباشد. ";
inline constexpr char SZeroDBNotFound[] =
    "پايگاه حاوي تعاريف پايه نرمافزار يافت نشد. لطفا گزينه \"نصب پايگاه حاوي تعاريف پايه سيستم\" را از منوي \"سيستم\" "
    "انتخاب كنيد.";
inline constexpr char SZeroDBOlder[] =
    "پايگاه حاوي تعاريف پايه، مربوط به نسخه قبلي نرمافزار است. لازم است تا اين پايگاه را دوباره ايجاد نماييد. لطفا "
    "گزينه \"نصب پايگاه حاوي تعاريف پايه سيستم\" را از منوي \"سيستم\" انتخاب كنيد.";
inline constexpr char SZeroDBNewer[] =
    "نسخه پايگاه حاوي تعاريف پايه جديدتر از نسخه نرمافزار است. لازم است تا نسخه جديد نرمافزار را برروي اين رايانه نصب "
    "کنيد.";
// The texts of the engine check name the server's engine ("SQLite",
// "PostgreSQL").
inline constexpr char SCheckingEngine[] = "سيستم در حال بررسي %s است.";
inline constexpr char SEngineDown[] =
    "%s برروي اين رايانه نصب نيست يا عمليات آن متوقف شده است. سيستم در اين شرايط قابل استفاده نيست.";
inline constexpr char SEngineTooOld[] =
    "نسخه %s برروي اين رايانه (%s) قديمي است. اين نرمافزار به نسخه %d يا جديدتر آن نياز دارد. سيستم در اين شرايط قابل "
    "استفاده نيست.";
inline constexpr char SCheckingServer[] = "سيستم در حال بررسي سرور اروا vq است.";
inline constexpr char SServerReturnedError[] = "\r\rخطاي بازگشته از سرور: \r%s";
inline constexpr char SServerStateFmt[] = "سرور: %s";
inline constexpr char SServerStateNotInstalled[] = "نصب نشده";
inline constexpr char SServerStateEnabled[] = "فعال";
inline constexpr char SServerStateDisabled[] = "غيرفعال";
inline constexpr char SCurrenciesUnreadable[] = "Could not read Currencies for %s";
inline constexpr char SUnknownFacility[] = "Unknown Fascility";
inline constexpr char SBackupFacility[] = "تهيه پشتيبان";
// The server program's commands.
inline constexpr char SServerAlreadyInstalled[] =
    "برنامه سرور از قبل برروي اين رايانه نصب شده است و نيازي به نصب مجدد ندارد. با اين حال، در صورت تمايل به نصب مجدد "
    "لازم است تا ابتدا سرور موجود را با استفاده از گزينه مربوط، \"حذف\" نماييد.";
inline constexpr char SServerOlderInstalled[] =
    "برنامه سرور از قبل برروي اين رايانه نصب شده ولي مربوط به نسخه قبلي نرمافزار است. براي نصب نسخه جديد، لازم است تا "
    "ابتدا نسخه قديمي را با استفاده از گزينه مربوط \"حذف\" نماييد.";
inline constexpr char SInstallServerQuestion[] = "تاييد نصب سرور اروا vq برروي اين رايانه.";
inline constexpr char SServerNotStopped[] = "عمليات برنامه سرور اروا vq قبلا متوقف نشده است.";
inline constexpr char SServerAlreadyStopped[] = "عمليات برنامه سرور اروا vq قبلا متوقف شده است.";
inline constexpr char SEnableServerQuestion[] = "تاييد فعال نمودن مجدد سرور اروا vq.";
inline constexpr char SDisableServerQuestion[] = "تاييد قطع (موقت) عمليات سرور اروا vq.";
inline constexpr char SDisableServerCaption[] = "قطع عمليات سرور";
inline constexpr char SDeleteServerCaption[] = "حذف سرور";
inline constexpr char SDeleteServerQuestion[] = "تاييد حذف سرور اروا vq از اين رايانه.";

// Bits of RunStartUpChecks' result.
enum : int {
  StartUpEnvironmentFailed = 1,
  StartUpEngineFailed = 2,
  StartUpZeroDBFailed = 4,
  StartUpVersionConflict = 128,
};
// A result with any of these closes the window (or keeps it from showing).
inline constexpr int StartUpFatalFlags = StartUpEnvironmentFailed | StartUpEngineFailed | StartUpVersionConflict;

// vivur-server on this machine as the stand-alone window reaches it, from
// the machine's server settings: an address that listens everywhere is
// reached on loopback; no port: the transport's default.
QString LocalAppServerHost(const QString& listenAddress, int port);

// How strictly CheckCurrentDB looks at the current row.
enum class TCurrentDBCheck { Present, Version };

class TAdminMainForm : public TForm {
  VIVUR_CLASS(TAdminMainForm)
 public:
  TAdminMainForm(TComponent* owner, TAdminMode mode);
  ~TAdminMainForm() override;
  QStringList DfmResources() const override;

  // ---- components ----
  TMainMenu* mnu_Main = nullptr;
  TImageList* imgl_ToolBar = nullptr;
  TToolBar* tb_DBList = nullptr;
  TToolButton *btn_Backup = nullptr, *btn_IdentifyBackup = nullptr, *btn_VerifyBackup = nullptr,
              *btn_Restore = nullptr, *btn_EditSysInf = nullptr, *btn_NewDatabase = nullptr,
              *btn_DetachDatabase = nullptr, *btn_View = nullptr, *btn_Refresh = nullptr, *btn_Exit = nullptr;
  TPopupMenu* pm_AddDatabase = nullptr;
  TMenuItem *pmi_AddDatabase = nullptr, *pmi_AttachDatabase = nullptr;
  TMenuItem *mi_Operation = nullptr, *mi_Backup = nullptr, *mi_IdentifyBackup = nullptr, *mi_VerifyBackup = nullptr,
            *mi_Restore = nullptr, *mi_EditSysInf = nullptr, *mi_ChangeDBName = nullptr, *mi_CheckDB = nullptr,
            *mi_Sep1 = nullptr, *mi_NewDatabase = nullptr, *mi_AttachDatabase = nullptr, *mi_Sep3 = nullptr,
            *mi_DetachDatabase = nullptr, *mi_Refresh = nullptr;
  TMenuItem *mi_System = nullptr, *mi_ServerUserList = nullptr, *mi_CreateZeroDB = nullptr,
            *mi_UpgradeDatabase = nullptr, *mi_RefreshDefs = nullptr, *mi_Sep4 = nullptr, *mi_InstallServer = nullptr,
            *mi_ResetServer = nullptr, *mi_DisableServer = nullptr, *mi_EnableServer = nullptr,
            *mi_DeleteServer = nullptr, *mi_ServerOptions = nullptr, *mi_SOAPServer = nullptr, *mi_Sep2 = nullptr,
            *mi_Exit = nullptr;
  TDBGrid* dbg_DBList = nullptr;
  TDataSource* DBListDSrc = nullptr;
  TStatusBar* sb_Main = nullptr;
  TOrvaCDS* DBListCDS() const { return dbListCDS_.get(); }

  // ---- state ----
  const bool Embedded;
  bool ShownOnce = false;
  // The stand-alone start-up checks failed: the window is closing.
  bool StartUpFailed = false;
  bool IsAdmin = false;
  QString WinUserName;
  bool ServerInstalled = false, ServerEnabled = false;
  // -1: not read, or no server; -2: asking the server for it failed.
  int ServerVersion = -1;
  // The engine of the server's databases as the engine check found it.
  QString EngineName, EngineVersion;
  int SQLMajorVersion = 0;
  bool NewSQLServer = false;
  bool ZeroDBPresent = false;
  int RefreshOptions = 0;
  bool RefreshInstancesToo = false;
  TProgSpec ProgSpec = TProgSpec::Current();
  std::unique_ptr<TAppUtils> AppUtils;

  // ---- the roads ----
  // Embedded: the in-process server's broker, which answers the tool's
  // requests; set by the window's creator before the start-up checks.
  IAppServer* LocalServer = nullptr;
  // Stand-alone: the HTTP connection to vivur-server (null embedded).
  THttpConnection* DCOMConn() const { return dcomConn_.get(); }
  // The requests of the tool, over the road of the mode.
  TAdminClient& Admin() { return admin_; }

  // ---- virtual operations, in slot order ----
  virtual void RunStartUpChecks(int& result);
  virtual void InitLocalServerState() {}
  virtual void RefreshServerState(bool quiet);
  virtual void GetZeroDBFileName(QString& fileName) { fileName = QStringLiteral("ZeroDB.sys"); }
  // (GetBackupIdentifyDlgClass comes with backup and restore.)
  virtual void AddBackupDescription(QString& description) {}
  virtual void GetDBNamePrefix(QString& prefix) { prefix.clear(); }
  virtual void GetFacilityCaption(int facility, QString& caption);
  virtual int GetFacilityCount() { return 0; }
  virtual void LoadDBList() {}
  virtual void RefreshDBListRow() {}
  virtual void GetCOMAppName(QString& name) { name.clear(); }
  virtual void GetZeroDBName(QString& name) { name.clear(); }
  virtual void GetShadowZeroDBName(QString& name) { name.clear(); }
  virtual void GetServerPackageName(QString& name) { name.clear(); }
  virtual void GetServerParamsKey(QString& key) { key.clear(); }
  // The options dialog of the server (GetServerSpecDlgClass).
  virtual TServerSpecDlg* CreateServerSpecDlg();
  virtual bool TranslateServerError(QString& text);
  // The server users list form.
  virtual TServerUserListCDSForm* CreateServerUserListForm();
  // (The dialogs and steps of the definition refresh come with their
  // operation. The SOAP service has no counterpart here: its names stay
  // empty and its command hidden.)
  virtual void GetSOAPDllName(QString& name) { name.clear(); }
  virtual void GetSOAPVirtualDirName(QString& name) { name.clear(); }
  virtual void AfterServerDeleted() {}
  // (ExecAttachDBDlg and DropDatabase come with attach, detach and drop.)
  virtual void CheckZeroDBPresent();
  virtual void GetDataDir(QString& folder);
  // (BackupDatabase comes with backup and restore.)

  // ---- what the operations share ----
  // Raises SNoDatabaseInSystem for an empty list; with the version check
  // also for a row whose database is not this program's (null version), of
  // an older version (it must be upgraded) or of a newer one.
  void CheckCurrentDB(TCurrentDBCheck check = TCurrentDBCheck::Present);
  void CheckServer(bool checkVersion);
  void CheckAdministrator();
  // The current row's database name.
  QString CurrentDBName() const;
  void BeginWait();
  void EndWait();
  // Runs one server step of an operation behind the wait indication: an
  // error comes back as the operation's message followed by the server's
  // (translated) text; without a message, as that text alone.
  void RunServerStep(const QString& operationMessage, const std::function<void()>& step);
  // The requests to the application server program (none embedded).
  std::unique_ptr<TDOMDocument> NewServerRequest();
  void SendServerRequest(int reqNo, TDOMDocument& doc);
  void MarkDatabase(const QString& dbName, bool done);
  int GetDBUsers(const QString& dbName, QString& names);
  int GetServerUsers(QString& names);
  bool ShowUserListWarning(const QString& names, const QString& operationCaption);
  static bool IsNewSQLServer(int major) { return major > 10; }
  void FillCurrencies(const QString& dbName, TComboBox* combo, int currNum);
  // The system information dialog over the record, its currencies from
  // the database; true on OK, the record then holding the entries.
  bool ExecSysInfDlg(TSysInfRec& rec, const QString& dbName);
  void BuildDBInfList(TOrvaDBList& list);
  // Shows the server's state in panel 0.
  void ShowServerState();
  // The options dialog over the account the service runs as and the
  // parameters of the key; on OK the account holds the choice and the
  // parameters are written (as root). True on OK.
  bool ExecServerSpecDlg(QString& account, const QString& key);
  // Request 25: the server re-reads its parameters (stand-alone only).
  void ReloadServerParams();

  void ShowError(const QString& text);

  // ---- handlers ----
  virtual void FormCreate(TObject* Sender);
  virtual void FormShow(TObject* Sender);
  void FormDestroy(TObject* Sender);
  void mi_RefreshClick(TObject* Sender);
  void mi_ExitClick(TObject* Sender);
  void dbg_DBListDblClick(TObject* Sender);
  // The server program, as vivur-server's systemd service (stand-alone
  // only: embedded they return at once).
  void mi_InstallServerClick(TObject* Sender);
  void mi_EnableServerClick(TObject* Sender);
  void mi_DisableServerClick(TObject* Sender);
  void mi_ResetServerClick(TObject* Sender);
  void mi_DeleteServerClick(TObject* Sender);
  void mi_ServerOptionsClick(TObject* Sender);
  void mi_ServerUserListClick(TObject* Sender);
  void dbg_DBListKeyDown(TObject* Sender, quint16& Key, TShiftState Shift);
  void DBListCDSdbl_DBNameGetText(TField* Sender, QString& Text, bool DisplayText);

 protected:
  // The fields of the list; a derived window adds its own.
  virtual void CreateDBListFields();
  // Commands whose operations are not built yet: shown but disabled.
  virtual QStringList WaitingCommands() const;
  void DisableWaitingCommands();

 private:
  // The start-up steps; false when the step failed.
  bool ConnectToServer();
  bool CheckSQLServer(TWaitForm* wait);
  bool CheckZeroDB(TWaitForm* wait, int& result);
  void CheckServerProgram(int& result);
  void ReadServerVersion();
  // After the service was started: the version once the server answers
  // (it takes a moment to listen).
  void ReadVersionOfStartedServer();
  // The service's running state from systemd; false where systemd does not
  // know it (or is not there).
  bool ServiceKnownStopped();
  // The warning with the server's users, or the question when there are
  // none; true to go on.
  bool ConfirmServerStop(const char* caption, const char* question);
  void RunServiceStep(const QStringList& args);
  void FillToolBarImages();
  // Embedded: the in-process broker; stand-alone: the open HTTP connection.
  IAppServer& Road();

  std::unique_ptr<TOrvaCDS> dbListCDS_;
  std::unique_ptr<THttpConnection> dcomConn_;
  TAdminClient admin_;
  int waitDepth_ = 0;
};
