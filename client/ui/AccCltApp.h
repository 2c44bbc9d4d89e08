// The accounting client's application object: TOrvaCltApp with the system
// information, the accounting settings record, the client settings kept under
// "\Software\Orva\VivUR\Clt", the preferred software kind and the five
// include flags, what a login brings besides the session (default centres,
// system information, check marks, refresh tasks, the user's department),
// the in-process server as a connection of its own (local mode), and the
// visibility of menus, fields and virtual fields by software kind and level.
//
//   TAccCltApp* app = Create<TAccCltApp>(nullptr);   // also AccCltApp()
//   app->ReadRegSettings();
//   app->SetLocalBroker(&module);                    // local mode
//   app->Login();                                    // ReadLoginExtras runs
//   app->ApplyMenuRights(menu);                      // by the user's levels
//   app->WriteRegSettings();                         // at close
//
// The rights checks here serve the user; the server checks every change
// again. User-interface thread only.
#pragma once

#include "client/Settings.h"
#include "client/ui/ATTagsDef.h"
#include "client/ui/OrvaCltApp.h"

#include <QImage>
#include <array>
#include <functional>
#include <unordered_map>
#include <vector>
#include <memory>

class TAccRequestEval;
class TMenuItem;
class TServerModule;

inline constexpr char SAccClientSettingsKey[] = "\\Software\\Orva\\VivUR\\Clt";
inline constexpr char SAccDBNamePrefix[] = "_VivUR_";
inline constexpr char SLocalServerText[] = "ولکا اروا";
inline constexpr char SArtNotFound[] = "سند يافت نشد. احتمالا توسط كاربر ديگري حذف شده است.";
inline constexpr char SDeptCodePositive[] = "كد بخش (شعبه) بايد يك عدد بزرگتر از صفر باشد.";
inline constexpr char SDeptCodeDuplicate[] = "كد بخش (شعبه) تكراري است.";
inline constexpr char SDenyArtCaption[] = "شماره سند: ";
inline constexpr char SDenyAccCaption[] = "شماره حساب: ";
inline constexpr char SDenyPickArt[] = "انتخاب سند";
inline constexpr char SDenyPickAcc[] = "انتخاب حساب";
inline constexpr char SUnsupportedCheckMarkKind[] = "Sys Error: Unsupported CheckMark Kind - TAccCltApp.CheckFascForCheckMark";
inline constexpr char SStockRestricted[] =
    "انبار موردنظر، داراي \"محدوديت كاربران\" ميباشد. امكان استفاده از اين انبار در اختيارات شما تعريف نشده است.";
inline constexpr char SWTransKindRestricted[] =
    "نوع رخداد دستمزد، داراي \"محدوديت كاربران\" ميباشد. امكان استفاده از اين نوع رخداد دستمزد در اختيارات شما تعريف "
    "نشده است.";
inline constexpr char SInvCenterRestricted[] = "امكان استفاده از اين مركز در اختيارات شما تعريف نشده است.";
inline constexpr char SNeedsInvSW[] = "اجراي اين عمليات مستلزم استفاده از نرمافزار انبار است.";
inline constexpr char SEmailFieldMissing[] =
    "فيلد \"%s\" در فرم چاپي تعريف نشده است و در اختيار قرار ندارد. ارسال Email در اين شرايط ميسر نيست.";
inline constexpr char SFileNameFieldMissing[] =
    "فيلد \"%s\" در فرم چاپي تعريف نشده است و در اختيار قرار ندارد. استفاده از اين گزينه در دريچه \"نام فايل "
    "حاوي\" ميسر نيست.";

// Software kinds of the accounting client.
inline constexpr int AccSWKindCount = 5;
// Kinds a requested level is kept for (SW0 ... SWF).
inline constexpr int RegSWKindCount = 16;
// The Tag of a field definition whose caption and choices come from the
// user's tag definitions.
inline constexpr int TagFieldMark = -1364;
// Bit 16 of a Tag: a monetary value.
inline constexpr int TagMoneyBit = 0x10000;
// Screen kinds of the settings record the accounting object sizes it for.
inline constexpr int AccCltSettingsKindCount = 970;

// What a field name says of a tag field: owner 0 the transaction tags,
// 1 to 5 the account tags; a name field shows the tag's names.
struct TTagFieldName {
  int Owner = -1;
  int Num = 0;
  bool NameField = false;
};
// False when the name is no tag field's.
bool ParseTagFieldName(const QString& name, TTagFieldName& parsed);

class TAccCltApp : public TOrvaCltApp, public ISettingsHost {
  VIVUR_CLASS(TAccCltApp)
 public:
  explicit TAccCltApp(TComponent* owner);
  ~TAccCltApp() override;
  void AfterConstruction() override;

  // ---- state ----
  std::array<bool, AccSWKindCount> IncSW{};
  int PrefSW = 0;
  // Eight client flags, bit i for flag i; all set at creation.
  uint8_t TBGS = 0xFF;
  bool NonFinInvArts = false, NonFinInvReps = false, SalesRevDisabled = false;
  int UserDefICKey = 0, UserDefServicerKey = 0;
  bool LogoLoaded = false;

  TSysInf& SysInf() const { return *sysInf_; }
  TSettings* GetSettings() const;
  TAccRequestEval* GetAccRequestEval() const;
  // The product version as "5/02".
  QString GetVersionText() const;
  static QString VersionText(int version);

  // ---- client settings ----
  void ReadRegSettings();
  void WriteRegSettings();

  // ---- local mode: the broker reaches the in-process server ----
  void SetLocalBroker(TServerModule* module);
  bool IsLocalMode() override { return localMode_; }
  const TSysInf* GetSysInf() override { return sysInf_.get(); }

  void SetCalenLatin(bool on) { calenLatin_ = on; }

  // ---- session requests ----
  void RefreshUserInf();  // request 11
  void RefreshSysInf();   // request 21
  // The logo of the open system into target (untouched when there is none).
  void GetCompanyLogo(QImage& target);
  const QImage& CompanyLogo() const { return companyLogo_; }

  // ---- tasks after login and logout (a callback is registered once) ----
  using TRefreshTask = std::function<bool(TComponent* module)>;
  using TCleanupTask = std::function<void(TComponent* module)>;
  // key tells two registrations of one callback apart (the registering
  // module's own address, usually).
  void AddTasks(const void* key, TComponent* module, TRefreshTask refresh, TCleanupTask cleanup);
  void ApplyUserDept();
  // The owning software kind of a voucher; a voucher that is gone raises.
  int GetArtOwnerSW(int artKey);

  // ---- the object's own definitions ----
  TDataDef *dd_Projects = nullptr, *dd_ProjectTree = nullptr, *dd_Depts = nullptr;
  TDataSetDef *dsd_Projects = nullptr, *dsd_ProjectTree = nullptr, *dsd_Depts = nullptr;
  QStringList DfmResources() const override;
  void dpt_CodeValidate(TField* Sender);
  void DenyIdDecideByValue(TDDField* AFieldDef, TClientDataSet* ADataSet, TField* AField, bool AChanged);
  void DenyDataEditBtnClick(TObject* Sender);

  // ---- visibility by software kind ----
  bool IsSWUsable(int kind);
  bool IsTagAllowed(int tag);
  void ApplyMenuRights(TMenuItem* item);
  void ApplyDSDFieldRights(TDataSetDef* def);
  void ApplyDDVirtualFieldRights(TDataDef* def);
  static bool IsTagBit16Set(int tag) { return (tag & TagMoneyBit) != 0; }

  // ---- rights checks (for the user's sake; the server checks again) ----
  void RequireStockRight(int stockKey);
  void RequireWTransKindRight(int kindKey);
  bool CanUseInvCenterCode(const QString& code);
  void RequireInvCenterRight(const QString& code);
  bool IsNonFinInvArts();
  bool IsNonFinInvReps();
  bool IsSalesRevDisabled();
  bool HasAnyArtSW();
  void RequireInvSW();
  void CheckIndependentUser(int facility);
  // A print template's e-mail or file-name option names a field of the
  // print form; found: the form holds it.
  void RequireEmailField(const QString& fieldName, bool found);
  void RequireFileNameField(const QString& fieldName, bool found);

  // ---- tag, check-mark and trial-balance caption fields ----
  TATTagsDef* TagsDef() const { return tagsDef_; }
  TTBLCptDef* TBLCptDef() const { return tblCptDef_; }
  // Both definitions from their stored instances (a missing one: empty).
  void ReloadTagsDef();
  void ReloadTBLCptDef();
  // Every tag field of every definition module, then the tag choices of the
  // account patterns.
  void RebuildTagFields();
  // One field by its tag (a field of no tag, or whose number has no tag, is
  // left alone).
  void ConfigureTagField(TDDField* field);
  void CheckMarkNamesChanged(int kind) override;
  QString GetClearingKindName(int n) { return GetCheckMarkName(0, n); }
  void FillCheckMarkNames(int kind, TDDField* field);
  void RebuildTBLCptFields();
  void AddTBLCaptionField(const QString& caption, const QString& fieldName, TDDFieldDataType type, int size, int tag);
  // The definition modules the rewrites walk; none: the program's global
  // modules.
  std::function<std::vector<TComponent*>()> DefinitionModules;

  // ---- what the main program installs ----
  // Rebuilds the main window's menus after the user's rights were re-read.
  std::function<void()> RebuildMenus;
  // Frees the start-up splash window so that it cannot cover the login
  // dialog (nothing once it is gone).
  std::function<void()> FreeSplash;

  // ---- overrides ----
  void RegisterSysVirtualFields() override;
  void FillLoginForm(bool fixed, const QString& dbName, TLoginForm* form, TRequestEval* eval) override;
  // The user's own row, a group or any row while the user is known only
  // through groups may change the user's rights: they are read again.
  void UserChanged(int userNum, bool force) override;
  const TClassInfo* GetGeoLocInfoDlgClass() override;
  int GetFacilityCount() override;
  QString GetFacilityName(int n) override;
  void Logout(int sid) override;
  void ReadLoginExtras(const TDOMNode& reply) override;
  std::unique_ptr<TRequestEval> CreateRequestEval() override;
  void ApplyLoginChoice(TLoginForm* form, QString& dbName, TRequestEval* eval) override;
  int GetCheckMarkCount(int kind) override;
  void SetSOAPConn(bool on) override;
  bool CanRetryLogin() override { return !localMode_; }
  QString GetServerText() override;
  double GetDefaultDate(bool christian) override;
  // The end of the current fiscal year instead of its start.
  double GetDefaultDate(bool christian, bool yearEnd);
  bool TranslateSrvError(QString& text) override;
  void GetFormVirtualFieldValue(TVirtualField* field, TComponent* control, IOrvaCDSFrame* frame,
                                QVariant& value) override;
  void GetPrnVirtualFieldValue(TVirtualField* field, IOrvaPrnContext* print, TComponent* control,
                               IOrvaCDSFrame* band, QVariant& value) override;
  QString GetDBNamePrefix() override { return QString::fromLatin1(SAccDBNamePrefix); }
  bool IsSWKindInUse(int kind) override { return kind >= 0 && kind < AccSWKindCount; }
  QString GetSWName(int kind) override;
  bool IsFieldUsable(int kind, TDDField* field) override;
  bool IsComponentUsable(int kind, TDataSetDef* def) override;
  QString GetSOAPURLTemplate() override;
  void CheckFascForCheckMark(int kind) override;
  bool HasCompanyLogo() override { return true; }
  QString GetServerName() override;
  bool IsLatinCalendar() override { return calenLatin_; }
  int GetSysWEH() override { return sysInf_->WeekEndHolidays; }
  bool CanSendMail() override { return true; }
  QString GetMailServer() override;
  int GetMailPort() override;
  int GetMailAuthKind() override;
  bool GetMailUseSSL() override;
  int GetMailTimeOut() override;
  QString GetMailSenderName() override;
  QString GetMailUserName() override;
  // Never a stored password: mail sent with stored credentials goes through
  // the server.
  QString GetMailPassword() override { return QString(); }
  QString GetDefaultCoord() override;
  TDateTime GetMaxArtDate(int ownerMask) override;

 private:
  bool usesSysSMTP() const;
  bool usesSysSender() const;
  void runRefreshTasks();
  void runCleanupTasks();
  void readRegSubkeys(class TRegistry& reg);

  std::unique_ptr<TSysInf> sysInf_;
  std::unique_ptr<TSettings> settings_;
  // Made without owner, freed with the object.
  TATTagsDef* tagsDef_ = nullptr;
  TTBLCptDef* tblCptDef_ = nullptr;
  void reloadDefinition(TComponent* def, const char* className);
  QImage companyLogo_;
  bool calenLatin_ = false;
  bool localMode_ = false;
  struct Task {
    const void* Key;
    TComponent* Module;
    TRefreshTask Refresh;
    TCleanupTask Cleanup;
  };
  std::vector<Task> tasks_;
  // The expression and join table a tag field was designed with, kept so
  // that every rebuild starts from them.
  struct TagFieldState {
    QString FieldName;
    TTagFieldName Parsed;
    QString SQLExpr, JoinTableName;
    int ExprFor = 0;  // the parallel tag ParallelExpr was made for
    QString ParallelExpr;
    int DescKey = -1;  // the caption's kind and its tag's Desc
    QString DescFrom, Desc;
  };
  std::unordered_map<const TDDField*, TagFieldState> tagOrigins_;
  void configureVisibleTagField(TDDField* field, TagFieldState& state, const TATTag& tag);
  std::vector<TComponent*> modules();
  TDataSetDef* findDSD(const char* module, const char* dsd);
};

// The one accounting application object (none before it exists or when the
// program's object is of another class).
TAccCltApp* AccCltApp();
