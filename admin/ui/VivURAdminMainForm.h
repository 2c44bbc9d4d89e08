// The accounting administration window. Opened from the client's
// logged-out main window it works on the account's local data folder and
// lists only the local information system, _VivURPelo; as the main window
// of "vivur --admin" it works on this machine's vivur-server and lists
// every information system the server keeps but the base ones. It reads
// and writes a system's information (_orva_SysInf) and its company logo
// through the tool's requests; its other commands come with their
// operations and stay disabled until then.
#pragma once

#include "admin/ui/AdminMainForm.h"

#include <functional>

class IAppServer;

inline constexpr char SAccAdminCaption[] = "مديريت سيستم ولکا اروا VQ";
inline constexpr char SUnreadableCompany[] = "--- غيرقابل شناسايي ---";
inline constexpr char SUnreadableNotice[] =
    "پايگاه اطلاعاتي ولکا اروا \"غير قابل شناسايي\" است. دليل اين وضعيت احتمالا اين است كه مسير نصب ولکا تغيير يافته "
    "است (فايلها به صورت فيزيكي به فولدر ديگري منتقل شده يا نام فولدر تغيير كرده يا درايو Removable برداشته شده "
    "است). \r\rلازم است تا پايگاه اطلاعاتي ولکا را حذف نموده و دوباره ايجاد كنيد. چنانچه فايلهاي پايگاه اطلاعاتي حذف "
    "نشده باشند، ميتوانيد مجددا از همان فايلها استفاده كنيد (دادهها از بين نخواهند رفت).\r\rبه اين منظور از گزينه "
    "\"ايجاد سيستم اطلاعاتي با معرفي مستقيم فايلها\" استفاده نماييد.";
inline constexpr char SEditSysInfQuestion[] =
    "اصلاح مشخصات يک سيستم اطلاعاتي ممکن است به زمان زيادي نياز داشته باشد. آيا تاييد ميکنيد؟";
inline constexpr char SEditSysInfDone[] = "اصلاح مشخصات سيستم اطلاعاتي به پايان رسيد.";
inline constexpr char SReadSysInfFailed[] = "خطا حين خواندن مشخصات پايگاه اطلاعاتي";
inline constexpr char SWriteSysInfFailed[] = "خطا حين بازنويسي مشخصات پايگاه اطلاعاتي";
inline constexpr char SLogoFailed[] = "خطا حين اصلاح تصوير آرم شركت";
inline constexpr char SLogoEditorMissing[] = "ويرايش تصوير آرم شركت در اين نسخه از نرمافزار در دسترس نيست.";
inline constexpr char SUpgradeNotNeeded[] = "اين پايگاه اطلاعاتي نياز به تبديل نسخه ندارد.";
inline constexpr char SUpgradeQuestion[] =
    "تبديل يک سيستم اطلاعاتي به نسخه جاري نرم افزار\r\rنام سيستم اطلاعاتي: %s\rنام پايگاه اطلاعاتي: %s\r"
    "شماره نسخه پايگاه اطلاعاتي: %d\rشماره نسخه جاري نرمافزار: %d\r\rتبديل نسخه سيستم اطلاعاتي ممکن است به زمان "
    "زيادي نياز داشته باشد. آيا تاييد ميکنيد؟";
inline constexpr char SCheckDBFailed[] = "خطا حين آزمايش صحت پايگاه اطلاعاتي";
inline constexpr char SCheckDBDone[] = "آزمايش صحت پايگاه اطلاعاتي به پايان رسيد.";
inline constexpr char SSchemaIncomplete[] =
    "ساختار اين پايگاه اطلاعاتي اجزاي زير را ندارد. براي افزودن آنها از گزينه \"تبديل يک سيستم اطلاعاتي به نسخه جاري نرم "
    "افزار\" استفاده كنيد.";
inline constexpr char SDuplicateDBName[] = "نام پايگاه اطلاعاتي تکراري است.";
inline constexpr char SLocalSystemExists[] =
    "سيستم اطلاعاتي محلي از قبل وجود دارد و سيستم اطلاعاتي ديگري در کنار آن ايجاد نمي شود.\r\r"
    "آيا مايليد مشخصات آن را اصلاح کنيد؟";
inline constexpr char SNewDBFileExists[] =
    "فايل %s از قبل موجود است. ايجاد سيستم اطلاعاتي جديد \rبا استفاده از اين نام فايل ميسر نيست.\r\rتوجه: براي ايجاد "
    "سيستم اطلاعاتي برمبناي چنين فايلهايي ميتوانيد از گزينه \"معرفي مستقيم فايلها\" استفاده نماييد.";
inline constexpr char SNewDBDone[] = "ايجاد پايگاه جديد به پايان رسيد.";
inline constexpr char SNewDBFailed[] = "خطا حين ايجاد پايگاه اطلاعاتي";
inline constexpr char SInstallZeroDBQuestion[] =
    "تاييد نصب پايگاه حاوي تعاريف پايه سيستم.\r\rانجام اين کار خطري ندارد و در ابتداي نصب و بهره برداري سيستم بايد "
    "انجام شود. نيز هر بار که نسخه جديدي از نرمافزار را نصب ميکنيد، لازم است تا اين کار را انجام دهيد.";
inline constexpr char SInstallZeroDBFailed[] = "خطا حين ايجاد پايگاه اطلاعاتي (بازيابي پشتيبان پايه)";
inline constexpr char SInstallZeroDBDone[] = "ايجاد پايگاه حاوي تعاريف پايه سيستم به پايان رسيد.";
inline constexpr char SAttachFailed[] =
    "معرفي فايل %s منجر به خطا گرديد. فايل مزبور، احتمالا مربوط به سيستم اطلاعاتي ديگري است كه از قبل به سيستم معرفي "
    "شده است.";
inline constexpr char SSelectDBFileTitle[] = "انتخاب فايل حاوي سيستم اطلاعاتي";
inline constexpr char SDBFileFilter[] = "فايلهاي سيستم اطلاعاتي اروا (*.db)";
inline constexpr char SDropQuestion[] = "تاييد حذف سيستم اطلاعاتي تحت مکاننما.\rنام پايگاه: %s";
inline constexpr char SDropFilesQuestion[] =
    "تاييد حذف سيستم اطلاعاتي تحت مکاننما.\rنام پايگاه: %s\r\rتوجـــه: عمل حذف به همراه حذف فايلها درخواست شده و به "
    "هيچ وجه نميتوان به اطلاعات حذف شده دسترسي مجدد داشت.";
inline constexpr char SDropCaption[] = "حذف سيستم اطلاعاتي";
inline constexpr char SDetachFailed[] = "خطا حين حذف پايگاه اطلاعاتي";
inline constexpr char SDropFilesFailed[] = "خطا حين حذف فيزيكي پايگاه اطلاعاتي";
inline constexpr char SDetachedWhere[] = "اطلاعات اين سيستم اطلاعاتي در %s نگهداري ميشود.";
inline constexpr char SRenameFailed[] = "بروز خطا در تغيير نام سيستم اطلاعاتي.";
inline constexpr char SReindexCaption[] = "حذف پراكندگي از سيستم اطلاعاتي";
inline constexpr char SReindexQuestion[] =
    "حذف پراكندگي از سيستم اطلاعاتي\r\rنام سيستم اطلاعاتي: %s\rنام پايگاه اطلاعاتي: %s\r\rحذف پراكندگي از سيستم "
    "اطلاعاتي ممکن است به زمان زيادي نياز داشته باشد. اكيدا توصيه ميكنيم كه پيش از انجام اين كار،اقدام به تهيه پشتيبان "
    "نماييد. آيا ادامه عمليات را تاييد ميکنيد؟";
inline constexpr char SReindexFailed[] = "خطا حين حذف پراكندگي از سيستم اطلاعاتي";
inline constexpr char SLocalDBName[] = "_VivURPelo";
inline constexpr int AccFacilityCount = 1249;
// The image editor's mode for a company logo.
inline constexpr int PictureEditLogoMode = 100;

// The image editor behind the logo command: shows it on a picture given as
// it is stored (the bytes of a file of its format) and answers true when
// the user accepts the edit, the bytes then holding the edited picture in
// its own format. The form designer installs it; without one the logo
// command says it is not available.
using TEditPictureHandler = std::function<bool(QByteArray& picture, int mode)>;
void SetEditPictureHandler(TEditPictureHandler handler);

class TVivURAdminMainForm : public TAdminMainForm {
  VIVUR_CLASS(TVivURAdminMainForm)
 public:
  explicit TVivURAdminMainForm(TComponent* owner, TAdminMode mode = TAdminMode::Embedded);
  QStringList DfmResources() const override;

  TMenuItem *mi_CompanyLogo = nullptr, *mi_DBStat = nullptr, *mi_ReindexDB = nullptr, *mi_FullCopy = nullptr,
            *mi_NoTransCopy = nullptr, *mi_ImportKDM = nullptr, *mi_DeleteArts = nullptr, *mi_DeleteWage = nullptr,
            *mi_DeleteCFCDocs = nullptr, *mi_DeleteZeroDB = nullptr;
  TMenuItem *pmi_FullCopy = nullptr, *pmi_NoTransCopy = nullptr, *pmi_ImportKDM = nullptr;

  // ---- answers to the base window's virtual operations ----
  void RefreshServerState(bool quiet) override;
  void GetDBNamePrefix(QString& prefix) override { prefix = QString::fromLatin1(SLocalDBName); }
  void GetFacilityCaption(int facility, QString& caption) override;
  int GetFacilityCount() override { return AccFacilityCount; }
  void LoadDBList() override;
  void RefreshDBListRow() override;
  void GetZeroDBName(QString& name) override;
  void GetShadowZeroDBName(QString& name) override;
  void GetServerParamsKey(QString& key) override;
  TServerUserListCDSForm* CreateServerUserListForm() override;
  bool TranslateServerError(QString& text) override;

  // ---- the window's own operations ----
  TSysInfRec ReadSysInf(const QString& dbName);
  void WriteSysInf(const QString& dbName, const TSysInfRec& rec);
  // The current row takes the company name, start date and calendar.
  void UpdateListRowFromSysInf(const TSysInfRec& rec);

  // ---- handlers ----
  void FormCreate(TObject* Sender) override;
  void FormShow(TObject* Sender) override;
  void mi_EditSysInfClick(TObject* Sender);
  void mi_CompanyLogoClick(TObject* Sender);
  // The upgrade of the listed database to the program's version; at this
  // version only when the server finds its schema short of the scripts'.
  void mi_UpgradeDatabaseClick(TObject* Sender);
  // The check of the listed database: what its schema lacks and the
  // inventory sheets whose references lie in another fiscal year. (The
  // engine's consistency check comes with the base window's operation.)
  void mi_CheckDBClick(TObject* Sender);
  // A new information system from the base database: embedded the local
  // one, stand-alone under a name part the user gives.
  void mi_NewDatabaseClick(TObject* Sender);
  void mi_CreateZeroDBClick(TObject* Sender);
  void mi_DeleteZeroDBClick(TObject* Sender);
  // A database file chosen on this computer, listed under a name part.
  void mi_AttachDatabaseClick(TObject* Sender);
  // Detach, or with Ctrl held drop with the files; the rows renumbered.
  void mi_DetachDatabaseClick(TObject* Sender);
  void mi_ChangeDBNameClick(TObject* Sender);
  void mi_ReindexDBClick(TObject* Sender);
  void mi_DBStatClick(TObject* Sender);
  void mi_DeleteArtsClick(TObject* Sender);
  // Backup, identification, verification and restore of the listed
  // database, and the refresh of its shipped definitions (with the stored
  // instances) from the base database, or with Ctrl held the shadow one.
  void mi_BackupClick(TObject* Sender);
  void mi_IdentifyBackupClick(TObject* Sender);
  void mi_VerifyBackupClick(TObject* Sender);
  void mi_RestoreClick(TObject* Sender);
  void mi_RefreshDefsClick(TObject* Sender);

  // The removal of the listed database, or of the base database; withFiles
  // drops the data, otherwise it is detached and kept. False when the user
  // stopped it.
  bool DropDatabase(bool zeroDB, bool withFiles);
  // Name part dialogs; true on OK.
  virtual bool ExecAttachDBDlg(const QString& prefix, const QString& fileName, QString& namePart);
  virtual bool ExecChangeDBNameDlg(const QString& prefix, QString& namePart);
  // The backup file: embedded a file of this computer (refused on a
  // network share), stand-alone a plain name in the server's backup
  // folder; empty when the user cancels. mode: 0 identify, 1 verify, 2
  // restore, 3 a new backup.
  virtual QString SelectBackupFile(int mode);
  // The server's steps of the commands: the listed database backed up to a
  // file, dropped with its files, and the base database installed.
  virtual void BackupDatabase(const QString& dbName, const QString& file, const TBackupRequest& request);
  void DropDatabaseFiles(const QString& dbName);
  void InstallZeroDB();
  virtual bool ExecBackupDlg(TBackupRequest& request);
  // The identify dialog over what the server read; true when closed with
  // Yes, password then what the user typed.
  virtual bool ExecBackupIdentifyDlg(const TBackupIdentity& id, int mode, const QString& file, QString& password);
  virtual bool ExecRefreshDefDlg(bool shadow);
  virtual bool ConfirmRefreshDefinitions(bool shadow);
  // A server step on a database closed to its users meanwhile.
  void RunWithDatabaseClosed(const QString& dbName, const QString& operationMessage, const std::function<void()>& step);
  // Identifies a chosen file; false when the user stopped.
  bool IdentifyBackupFile(int mode, QString& file, QString& password);
  // The file the attach command lists; empty when the user cancels.
  virtual QString SelectDBFile();
  void DBListCDSdbl_StartDateGetText(TField* Sender, QString& Text, bool DisplayText);

 protected:
  void CreateDBListFields() override;
  QStringList WaitingCommands() const override;

 private:
  void appendRow(const TDBListRow& row);
  void storeRow(const TDBListRow& row);
  // The upgrade's round trips with the server; false when the user stops.
  bool runUpgrade(const QString& dbName, TUpgradeAnswer& answer);
  void placeMenuItems();
  // Whether the list holds the name, whatever its case.
  bool listed(const QString& dbName);
  void renumberRows();
};

// Opens the window over the in-process server's broker: the start-up
// checks first, then the window modally unless they found it unusable.
void ShowAccAdminWindow(IAppServer& localServer);
// Registers the main window's administration command ("TVivURAdminMainForm")
// over the in-process server that `localServer` gives at each opening.
void RegisterAccAdminWindow(std::function<IAppServer&()> localServer);
// "vivur --admin": the window as the program's main window, connected to
// this machine's vivur-server; the program's exit code.
int RunStandAloneAdmin();
