// The client's application object: one data module, alive from start-up to
// the end of the program, through which every screen, report and operation
// reaches the application server. It owns the connections and the broker
// every client dataset names, the request dataset of the numbered requests,
// the login state (session, database, company names, the rights evaluator
// with the user's record, the settings record), the small cached base tables
// and the system virtual fields of forms and prints.
//
//   TOrvaCltApp* app = Create<TOrvaCltApp>(owner);  // also OrvaCltApp()
//   app->SetLocalServer(&module);                    // the in-process server
//   if (app->Login()) ...                            // the login dialog loop
//   auto doc = app->CreateRequestDoc();
//   app->SendRequest(24, *doc);                      // EXMLError on ErrNo != 0
//
// It is the process's IOrvaCDSHost (session in every request, translation of
// server errors, questions), IDDAppServices and ICommonDDServices, and through
// TClientRequestEnv the rights evaluator's IRequestEnv. Everything runs on the
// user-interface thread.
#pragma once

#include "client/RequestEval.h"
#include "client/SysInf.h"
#include "core/DataDef.h"
#include "core/ui/CommonDD_DM.h"
#include "core/ui/OrvaCDS.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/ui/Forms.h"

#include <QString>
#include <functional>
#include <memory>
#include <vector>

class TBaseSettings;
class TComboBox;
class QTimer;
class QWidget;
class TStrings;
class TStringList;
class TConnectionBroker;
class TDOMDocument;
class TDOMNode;
class THttpConnection;
class TLocalConnection;
class TLoginForm;
class TOrvaDBList;
class TRemoteConnection;
class TServerModule;
class TOrvaCltApp;

// Texts of the object.
inline constexpr char SUnknownFascility[] = "Unknown Fascility";
inline constexpr char SLocalMachine[] = "Local Machine";
inline constexpr char SSoapSuffix[] = " (SOAP)";
inline constexpr char SUserNameLine[] = "نام كاربر: %s";
inline constexpr char SWindowsUserLine[] = "نام كاربر در Windows: %s";
inline constexpr char SNoRightText[] = "امكان انجام اين كار در اختيارات شما تعريف نشده است.";
inline constexpr char SNoRightFacility[] = "امكاني كه در اختيار نداريد: \"%s\"";
inline constexpr char SNotIndependentUser[] =
    "شما به عنوان يك كاربر مستقل در سيستم تعريف نشدهايد. اختيارات شما از گروه(هايي) كه در آنها عضو هستيد ناشي "
    "شده است.\r\rدر اين شرايط درج شماره كاربر در دادههاي سيستم ميسر نيست.\r\rامكاني كه نياز به كاربر مستقل دارد: "
    "\"%s\"";
inline constexpr char SSystemKindName[] = "سيستم";
inline constexpr char SPasswordWrong[] = "کلمه عبور صحيح نيست.";
inline constexpr char SServerNotAccepted[] = "رايانه انتخاب شده [%s] به عنوان سرور قابل قبول نيست.\r\rخطاي سيستم: %s";
inline constexpr char SSoapServerNotAccepted[] =
    "رايانه انتخاب شده [%s] به عنوان سرور SOAP قابل قبول نيست.\r\rخطاي سيستم: %s";

inline constexpr char SMainCurrNotSet[] = "واحد پول اصلي برنامه تعيين نشده است.";
inline constexpr char SInstanceTooLarge[] = "\"%s\" بسيار بزرگ است. ذخيرهسازي ميسر نيست.";
inline constexpr char SInstanceNotFound[] = "%s مورد نظر يافت نشد. احتمالا توسط كاربر ديگري حذف شده است.";
inline constexpr char SHolidayRefused[] = "تاريخ \"%s\" مربوط به يك روز تعطيل است و قابل قبول نيست.";
inline constexpr char SHolidayQuestion[] = "تاريخ \"%s\"  مربوط به يك روز تعطيل است. آيا تاييد ميكنيد؟";
inline constexpr char SNoEffDSD[] = "Could not find EffDSD in UpdateJoinTableFields";

// The longest definition text a stored instance keeps.
inline constexpr int MaxInstanceDfmLength = 60000;

// The server's answer to request 9 when the user's program password is
// missing or wrong (the server checks it; the client only asks for it).
inline constexpr int LoginErrPassword = 111;

// The account, detail and operation-pattern pickers behind the code buttons
// of every screen; the chart of accounts installs them (until then the
// buttons choose nothing).
struct TCodePickers {
  std::function<bool(int mode, int dept, QString& code, int& key)> SelectAcc, SelectDet;
  std::function<bool(int& num)> SelectAccGovPat;
};
void SetCodePickers(TCodePickers pickers);
// The operation-centre picker of a kind (-1: any) behind the centre code
// buttons; receipts and payments install it (until then they choose
// nothing).
using TOpCenterPicker = std::function<bool(int& key, QString& code, int kind)>;
void SetOpCenterPicker(TOpCenterPicker picker);
// The cheque-book picker behind the cheque-book buttons (key -1: none
// preset): true with the chosen book's text. Receipts and payments install
// it (until then it chooses nothing).
using TChequeBookPicker = std::function<bool(int key, QString& text)>;
void SetChequeBookPicker(TChequeBookPicker picker);

// The frames of the screen framework: the client dataset that a control's
// frame shows (virtual fields 60000 to 60003).
class IOrvaCDSFrame {
 public:
  virtual ~IOrvaCDSFrame() = default;
  virtual TOrvaCDS* FrameCDS() const = 0;
};

// A print template while it prints (virtual fields 60100 to 60106); the band
// passed with a request answers its dataset through IOrvaCDSFrame.
class IOrvaPrnContext {
 public:
  virtual ~IOrvaPrnContext() = default;
  virtual int PrintedPageNo() const = 0;
  virtual int ReportRowNo() const = 0;
  virtual QString ReportTitle() const = 0;
  virtual QString ColumnSetName() const = 0;
  virtual QString TemplateName() const = 0;
};

// The rights evaluator's view of the application object.
class TClientRequestEnv : public IRequestEnv {
 public:
  explicit TClientRequestEnv(TOrvaCltApp& app) : app_(app) {}
  std::unique_ptr<TUserInf> CreateUserInf() override;
  bool IsSWActive(int kind) override;
  QString GetSWName(int kind) override;

 private:
  TOrvaCltApp& app_;
};

// A connection or the broker as a named component of the module, so that
// stored definitions naming "OrvaCltApp.DCOMConn" find it.
class TConnectionComponent : public TComponent {
  VIVUR_CLASS(TConnectionComponent)
 public:
  explicit TConnectionComponent(TComponent* owner) : TComponent(owner) {}
  TRemoteConnection* Connection = nullptr;
  TConnectionBroker* Broker = nullptr;
};

// The calendar years the holiday question reads; the office tools' calendar
// installs its list.
class ICalenYearList {
 public:
  virtual ~ICalenYearList() = default;
  // The holiday flags of a year by day of the year (index 0: day 1),
  // loading the year when needed; null when there is no such year.
  virtual const std::vector<bool>* FindYear(int year, bool latin) = 0;
  // Forgets every loaded year (the system's holidays or the user changed).
  virtual void Clear() = 0;
  // Flags handed out by FindYear stay valid while this stamp stays: every
  // list and every change of its loaded flags (a clear, a reload, new
  // weekly holidays) gets a stamp no list had before.
  quint64 FlagsStamp() const { return flagsStamp_; }

 protected:
  void FlagsChanged() { flagsStamp_ = nextFlagsStamp(); }

 private:
  static quint64 nextFlagsStamp();
  quint64 flagsStamp_ = nextFlagsStamp();
};

// A typed jump code: integer parts separated by "/" ("12/3/45").
class TJumpCodeParser {
 public:
  explicit TJumpCodeParser(const QString& code) : code_(code) {}
  // The next part, of at most maxLength characters: false when it is empty
  // or no integer.
  bool NextPart(int maxLength, int& value);
  // The first column of the first row of sql run with p1 (and p2 when it is
  // above 0) on the request dataset; -1 without a row.
  int LookupPart(const QString& sql, int p1, int p2, int& second);

 private:
  QString code_;
  int pos_ = 0;
};

// A frame of the calendar's notes: the text the notes definition's status
// field shows.
class ICalenNotesFrame {
 public:
  virtual ~ICalenNotesFrame() = default;
  virtual QString NotesStatusText() const = 0;
};

inline constexpr char SUnknownNTUser[] = "نام كاربر نادرست است (قابل شناسايي نيست).";
inline constexpr char SAdministratorsNotUser[] =
    "گروه Administrators تمامي امكانات سيستم را در اختيار دارد و تعريف آن به عنوان يك كاربر (و محدود كردن اختيارات "
    "آن) ميسر نيست.";
inline constexpr char SGroupPassword[] = "تعيين کلمه عبور براي گروه بيمعني است.";
inline constexpr char SUnitCodePositive[] = "كد واحد بايد يك عدد بزرگتر از صفر باشد.";
inline constexpr char SCurrCodePositive[] = "كد واحد پول (ارز) بايد يك عدد بزرگتر از صفر باشد.";
inline constexpr char SUnitCodeDuplicate[] = "كد واحد تكراري است.";
inline constexpr char SCurrCodeDuplicate[] = "كد واحد پول (ارز) تكراري است.";
inline constexpr char SPasswordMask[] = "*****";

using TCNameChangeEvent = std::function<void(TObject* Sender, QString& Text)>;
using TShowDefsEvent = std::function<void(int Kind, int Num)>;

class TOrvaCltApp : public TDataModule,
                    public IOrvaCDSHost,
                    public IDDAppServices,
                    public ICommonDDServices,
                    public ISysInfHost {
  VIVUR_CLASS(TOrvaCltApp)
 public:
  explicit TOrvaCltApp(TComponent* owner);
  ~TOrvaCltApp() override;
  QStringList DfmResources() const override;
  void AfterConstruction() override;
  void BeforeDestruction() override;

  // ---- components ----
  THttpConnection* TheDCOMConn() const { return dcomConn_.get(); }
  THttpConnection* TheSoapConn() const { return soapConn_.get(); }
  TConnectionBroker* DCOMConn() const { return broker_.get(); }
  TOrvaCDS* ReqCDS() const { return reqCDS_.get(); }
  TOrvaCDS* UnitsDS() const { return unitsDS_.get(); }
  TOrvaCDS* CurrUnitsDS() const { return currUnitsDS_.get(); }
  TOrvaCDS* DeptsDS() const { return deptsDS_.get(); }
  TOrvaCDS* SingleZfdCDS() const { return singleZfdCDS_.get(); }
  TOrvaCDS* SingleZpdCDS() const { return singleZpdCDS_.get(); }
  TOrvaCDS* SingleMDCDS() const { return singleMDCDS_.get(); }

  // The in-process server: an empty server name reaches it (none: an empty
  // name is vivur-server on this computer). Not owned.
  void SetLocalServer(TServerModule* module);
  TLocalConnection* LocalConn() const { return localConn_.get(); }

  // ---- state ----
  int Sid = -1;
  QString DBName;
  QString CName() const { return cName_; }
  QString COName;
  TCNameChangeEvent OnCNameChange;
  int AppId = 0, AppVer = 0;
  // Set through SetMainCurrNum, which keeps the cache right.
  int MainCurrNum = 1;
  // The calendar years (none: no day is a holiday). Not owned.
  ICalenYearList* CalenYearList = nullptr;
  int GeoLocRootDigits = 2, GeoLocLevelDigits = 3, GeoLocFixedLevels = 3;
  TVirtualFields* FormVirtualFields() const { return formVirtualFields_.get(); }
  TVirtualFields* PrnVirtualFields() const { return prnVirtualFields_.get(); }
  TRequestEval* RequestEval() const { return requestEval_.get(); }
  // The settings record (the accounting object's; none: defaults).
  TBaseSettings* Settings = nullptr;
  TStringList CheckMarkNames;
  TShowDefsEvent OnShowFormDefs, OnShowPrnTemplates, OnShowMDDefs;
  bool IsLoggedIn() const { return Sid > 0; }

  // ---- virtual operations ----
  virtual void SetCName(const QString& text);                        // 1
  virtual void CNameChanging(QString& text);                         // 2
  virtual void ReadVersionInfo();                                    // 3
  virtual int GetUserNum();                                          // 4
  virtual void RegisterSysVirtualFields();                           // 5
  virtual int GetFacilityCount() = 0;                                // 6
  virtual QString GetFacilityName(int n);                            // 7
  virtual void Logout(int sid);                                      // 8
  virtual void ReadLoginExtras(const TDOMNode& reply) {}             // 9
  virtual std::unique_ptr<TRequestEval> CreateRequestEval();         // 10
  virtual TLoginForm* CreateLoginForm();                             // 11
  virtual void FillLoginForm(bool fixed, const QString& dbName, TLoginForm* form, TRequestEval* eval);  // 12
  virtual void ApplyLoginChoice(TLoginForm* form, QString& dbName, TRequestEval* eval);              // 13
  virtual void CheckMarkNamesChanged(int kind) {}                    // 15
  virtual int GetCheckMarkIndex(int kind, int num);                  // 16
  virtual int GetCheckMarkCount(int kind);                           // 17
  virtual bool IsSOAPConn();                                         // 18
  virtual void SetSOAPConn(bool on);                                 // 19
  virtual bool CanRetryLogin() { return true; }                      // 20
  virtual QString GetServerText();                                   // 21
  virtual bool HasRight(int n);                                      // 22
  virtual bool CanSelectHoliday(TField* dateField) { return HasRight(6); }  // 23
  virtual void RequireRight(int n);                                  // 24
  virtual void CheckRight(int n);                                    // 25
  virtual QString GetUserText();                                     // 26
  virtual void ShowNoRightMsg(int n);                                // 27
  virtual QString GetNoRightText(int n);                             // 28
  virtual bool IsIndependentUser();                                  // 29
  virtual void RequireIndependentUser(int n);                        // 30
  virtual double GetDefaultDate(bool christian);                     // 31
  virtual std::unique_ptr<TDOMDocument> CreateRequestDoc();          // 32
  void AddSidToRequest(int ReqNo, TDOMDocument& Doc) override;       // 33
  virtual bool IsServerLocal();                                      // 34
  // force: the changed row is a group, whose members may include the user.
  virtual void UserChanged(int userNum, bool force) {}               // 35
  virtual bool TranslateSrvError(QString& text);                     // 36
  bool TranslateSrvErrorW(QString& text) override;                   // 37
  virtual void RefreshUnits();                                       // 38
  virtual void RefreshDepts();                                       // 39
  virtual void RefreshCurrUnits();                                   // 40
  virtual void RefreshUsers() {}                                     // 41
  // 42-48: form definitions of screen kinds 2 to 8; 49-56 of kinds 15 to 22.
  virtual int GetCalenOccasionsFormDef() { return formDef(2, -62); }
  virtual int GetCalenLunarFormDef() { return formDef(3, -91); }
  virtual int GetCalenNotesFormDef() { return formDef(4, -93); }
  virtual int GetUsersFormDef() { return formDef(5, -105); }
  virtual int GetDenyListFormDef() { return formDef(6, -109); }
  virtual int GetUnitsFormDef() { return formDef(7, -120); }
  virtual int GetCurrUnitsFormDef() { return formDef(8, -121); }
  virtual int GetFormDef15() { return formDef(15, 0); }
  virtual int GetFormDef17() { return formDef(17, 0); }
  virtual int GetFormDef16() { return formDef(16, 0); }
  virtual int GetFormDef18() { return formDef(18, 0); }
  virtual int GetFormDef19() { return formDef(19, 0); }
  virtual int GetFormDef21() { return formDef(21, 0); }
  virtual int GetFormDef20() { return formDef(20, 0); }
  virtual int GetFormDef22() { return formDef(22, 0); }
  // 57-62: column sets of report kinds 2, 3, 4, 1, 15 and 19.
  virtual int GetCalenOccasionsMDDef() { return mdDef(2, -23); }
  virtual int GetCalenLunarMDDef() { return mdDef(3, -25); }
  virtual int GetCalenNotesMDDef() { return mdDef(4, -24); }
  virtual int GetCalenBodyMDDef() { return mdDef(1, -27); }
  virtual int GetMDDef15() { return mdDef(15, 0); }
  virtual int GetMDDef19() { return mdDef(19, 0); }
  // 63, 64: control: the control being filled (its frame gives the
  // dataset); frame: the frame or band passed with the request, or none.
  virtual void GetFormVirtualFieldValue(TVirtualField* field, TComponent* control, IOrvaCDSFrame* frame,
                                        QVariant& value);
  virtual void GetPrnVirtualFieldValue(TVirtualField* field, IOrvaPrnContext* print, TComponent* control,
                                       IOrvaCDSFrame* band, QVariant& value);
  virtual void ShowFormDefs(int kind, int num);                      // 65
  virtual void ShowPrnTemplates(int kind, int num);                  // 66
  virtual void ShowMDDefs(int kind, int num);                        // 67
  virtual QString GetDBNamePrefix() = 0;                             // 68
  virtual void SaveSysSettings();                                    // 69
  virtual void SaveUserSettings();                                   // 70
  virtual void WriteXMLFileHeader(const TDOMNode& element, const QString& note);  // 71
  virtual std::unique_ptr<TUserInf> CreateUserInf();                 // 72
  virtual bool IsSWKindInUse(int kind) { return kind == 0; }         // 73
  QString GetSWName(int kind) override { return QString::fromUtf8(SSystemKindName); }  // 74
  virtual bool IsFieldUsable(int kind, TDDField* field) { return true; }             // 76
  // A field offered in the field lists of data definition ddId.
  bool IsFieldAllowed(int ddId, TDDField* field) { return IsFieldUsable(ddId, field); }
  virtual bool IsComponentUsable(int kind, TDataSetDef* def) { return true; }         // 77
  virtual QString GetSOAPURLTemplate() { return QString(); }         // 78
  virtual void CheckFascForCheckMark(int kind) {}                    // 79
  // The class of the geographic-location summary dialog (null while that
  // dialog is not linked into the program).
  virtual const TClassInfo* GetGeoLocInfoDlgClass();                 // 80
  // The where-used dialog of an address-book entry, shown by the routine
  // the address book installs (SetABUsageShower); without one it is not
  // offered.
  virtual void ShowABUsage(int key);                                 // 81
  virtual bool CanShowABUsage();                                     // 82
  virtual bool HasCompanyLogo() { return false; }                    // 84
  virtual QString GetServerName();                                   // 85
  virtual bool UsesReminders() { return false; }                     // 86
  // No reminder service in this system: the main window's reminder
  // notices stay inactive.
  virtual bool HasReminderService() { return false; }
  virtual bool IsLatinCalendar() { return false; }                   // 87
  virtual int GetSysWEH() { return 0; }                              // 88
  virtual bool CanSendMail() { return false; }                       // 89
  virtual QString GetMailServer() { return QString(); }              // 90-97
  virtual int GetMailPort() { return 25; }
  virtual int GetMailAuthKind() { return 1; }
  virtual bool GetMailUseSSL() { return false; }
  virtual int GetMailTimeOut() { return 60; }
  virtual QString GetMailSenderName() { return QString(); }
  virtual QString GetMailUserName() { return QString(); }
  virtual QString GetMailPassword() { return QString(); }
  virtual QString GetDefaultCoord() { return QString(); }            // 98
  // Where the coordinate picker's map takes its tiles and searches
  // addresses (the forms are those of platform/map/MapTiles.h); empty when
  // the deployment has set none.
  virtual QString GetMapTileSource() { return QString(); }
  virtual QString GetMapSearchService() { return QString(); }
  virtual int64_t GetServerBN();                                     // 99

  // ---- connection and requests ----
  // Makes another in-process server module over the same databases and
  // sessions; the program installs it beside the in-process server.
  std::function<std::unique_ptr<TServerModule>()> LocalModuleFactory;
  // A connection of its own to the application's server and session, for
  // a worker thread (the background print, the description search), made
  // on the UI thread: in-process a module of its own behind a local broker
  // (its own database connection); over HTTP a transport connection joined
  // to the session. Null when none can be made (in-process without
  // LocalModuleFactory, not connected); raises when the server refuses the
  // join.
  bool CanOpenOwnConnection() const;
  std::shared_ptr<IAppServer> OpenOwnConnection();
  // What a worker thread's datasets ask of the application (the session
  // number, the server's error texts), the session taken now on the UI
  // thread; it asks and shows nothing.
  std::unique_ptr<IOrvaCDSHost> ThreadRequestHost();
  void SetServerHost(const QString& host);
  QString GetServerNameOrLocal();
  // Raises EXMLError with the server's number and text when ErrNo is not 0.
  void SendRequest(int reqNo, TDOMDocument& doc);
  void CheckProgram();
  QString GetCallerUserNums();
  TDateTime GetServerNow();
  void GetDatabaseList(TOrvaDBList& list);
  void GetDatabaseInfo(const QString& dbName, QString& companyName, bool& dateFlag, double& startDate,
                       QString& group);

  // ---- saved filters and stored instances ----
  void ReadFilterDef(int key, int& kind, QString& dfm, QString& desc);
  void SaveFilterDef(int& key, int kind, const QString& dfm, const QString& desc);
  void DeleteFilterDef(int key);
  void ListFilterDefs(int kind, TStringList& list);
  // The condition sets of the filter definitions (requests 4 to 7).
  void LoadFilterSet(int key, int& kind, QString& desc, QString& dfm) { ReadFilterDef(key, kind, dfm, desc); }
  void SaveFilterSet(int& key, int kind, const QString& desc, const QString& dfm) { SaveFilterDef(key, kind, dfm, desc); }
  void DeleteFilterSet(int key) { DeleteFilterDef(key); }
  void ListFilterSets(int kind, TStringList& list) { ListFilterDefs(kind, list); }
  void RenameInstance(int key, const QString& name);
  int InsertInstance(int parentKey, const QString& name, const QString& className, const QString& dfm,
                     int userData, int orvaId);
  void SetInstanceOrder(int key, int order);
  // Both orders in one request: the server stores both or neither.
  void SetInstanceOrder(int key, int order, int key2, int order2);
  void UpdateInstance(int key, int parentKey, const QString& dfm, int userData, const QString& name);
  void MoveInstance(int key, int parentKey);
  void DuplicateInstance(int key);
  void DeleteInstance(int key);
  QString ReadInstanceDfm(const QString& kindTitle, int key);
  bool FindInstanceByOrvaId(int orvaId, QString& className, int& key);
  void FillInstanceCombo(TComboBox* combo, const QString& className, int key);
  void RenumberChildren(int reqNo, int parentKey, int startNum);
  // Users (type 1) or groups (type 2) or both (0) with their numbers; the
  // position of num, -1 when it is not listed.
  int FillUsersList(TStringList& list, int num, int type);

  // ---- cached base tables ----
  QString GetUnitName(int num);
  int GetUnitCode(int num);
  int GetUnitFracCount(int num);
  void GetUnitInf(int num, int& fracCount, QString& abbrev);
  int GetUnitNumByCode(int code);
  QString GetCurrUnitName(int num);
  int GetCurrUnitCode(int num);
  int GetCurrUnitFracCount(int num);
  void GetCurrUnitInf(int num, int& fracCount, QString& abbrev, QString& name, int& code);
  int GetCurrUnitNumByCode(int code);
  QString GetDeptName(int num);
  int GetFirstDeptNum();
  int GetDeptCount();
  void GetMainCurrInf(int& fracCount, QString& abbrev, QString& name, int& code);
  int GetMainCurrFracCount();
  QString GetMainCurrAbbrev();
  QString GetMainCurrName();
  int GetMainCurrCode();
  void SetMainCurrNum(int num) override;
  void InvalidateMainCurrCache() { mainCurr_.Valid = false; }

  // ---- stored definitions of a kind: wanted below 0 is a maker id ----
  int ListFormDefs(int kind, TStringList& list, int wanted);
  void FillFormDefCombo(int kind, TComboBox* combo, int wanted);
  int ListMDDefs(int kind, TStringList& list, int wanted);
  void FillMDDefCombo(int kind, TComboBox* combo, int wanted);
  bool FindFormDefKindByOrvaId(int orvaId, int& kind);
  bool FindPrnTemplateByOrvaId(int orvaId, int& kind, int& num);
  bool FindMDKindByOrvaId(int orvaId, int& kind);
  bool GetPrnTemplateInf(int num, int& orvaId, QString& desc);
  int GetFirstMDNum(int kind);
  int GetFirstPrnTemplateNum(int kind);

  // ---- calendar (Christian when IsLatinCalendar, else solar) ----
  int GetCalenYear(TDateTime date);
  int GetCalenMonth(TDateTime date);
  int GetCalenDay(TDateTime date);
  int GetCalenDayOfYear(TDateTime date);
  TDateTime IncCalenMonth(TDateTime date, int months);
  QString DateToText(TDateTime date);
  TFormatSettings GetDateFormatSettings();
  static int GetSolarWeekDay(TDateTime date);  // 1 Saturday ... 7 Friday
  bool IsHoliday(TDateTime date);
  void ValidateHolidayDate(TField* dateField);

  // ---- check marks, coordinates, joined fields, lookups ----
  void LoadCheckMarkNames();
  QString GetCheckMarkName(int kind, int num);
  void SetCheckMarkName(int kind, int num, const QString& name);
  void SetAddrBookRelName(int num, const QString& name, const QString& revName);
  void FillCheckMarkCombo(int kind, TComboBox* combo, int num);
  void GetGeoLocLevelDigits(int level, int& digits, bool& fixed);
  bool TryParseCoordinates(const QString& text);
  void RequireValidCoordinates(const QString& text);
  bool UpdateJoinTableFields(const QString& table, const QString& keyColumn, const QString& tableSQL, TField* keyField);
  bool UpdateJoinTreeFields(const QString& table, const QString& keyColumn, TField* keyField);
  // Values of the listed fields (";" between them) of the first row with the
  // key; one value, or a list for several. Answers the row count.
  int ServerLookup(const QString& table, const QString& fields, const QVariant& key, const QString& keyColumn,
                   QVariant& values);

  // ---- data definitions of the module (OrvaCltAppDD.cpp) ----
  TDataDef *dd_CalenBody = nullptr, *dd_CalenOccasions = nullptr, *dd_CalenLunar = nullptr, *dd_CalenNotes = nullptr,
           *dd_Users = nullptr, *dd_DenyList = nullptr, *dd_Units = nullptr, *dd_CurrUnits = nullptr,
           *dd_CheckMarks = nullptr, *dd_AddrBookRelNames = nullptr;
  TDataSetDef *dsd_CalenBody = nullptr, *dsd_CalenOccasions = nullptr, *dsd_CalenLunar = nullptr,
              *dsd_CalenNotes = nullptr, *dsd_Users = nullptr, *dsd_DenyList = nullptr, *dsd_UsersDenyList = nullptr,
              *dsd_Units = nullptr, *dsd_CurrUnits = nullptr, *dsd_CheckMarks = nullptr,
              *dsd_AddrBookRelNames = nullptr;
  void DataModuleCreate(TObject* Sender);
  void co_MonthGetPickList(TObject* Sender, TDataSet* ADataSet, TStrings* AList);
  void co_MonthGetText(TField* Sender, QString& Text, bool DisplayText);
  void co_MonthSetText(TField* Sender, const QString& Text);
  void co_CalenTypeDecideByValue(TDDField* AFieldDef, TClientDataSet* ADataSet, TField* AField, bool AChanged);
  void cn_AlertAllUsersCalc(TField* AField, TDDField* AFieldDef);
  void cn_AlertAllUsersChange(TField* Sender);
  void dd_CalenNotesGetVDataInFrame(TObject* ASender, TComponent* AComp, TVirtualField* VField, QVariant& VData);
  void dsd_UsersNTUserNameCalc(TField* AField, TDDField* AFieldDef);
  void dsd_UsersNTUserNameValidate(TField* Sender);
  void dsd_UsersNTUserNameEditBtnClick(TObject* Sender);
  void dsd_UsersPasswordGetText(TField* Sender, QString& Text, bool DisplayText);
  void dsd_UsersPasswordEditBtnClick(TObject* Sender);
  void ut_CodeValidate(TField* Sender);
  void cu_CodeValidate(TField* Sender);

  // Accounts of the server's computer (this one for the in-process server):
  // the name of a security identifier ("Unknown NT User Name" when none),
  // the identifier of a name, and the picker.
  virtual QString ServerAccountName(const QString& sidText);
  virtual bool ServerAccountSid(const QString& name, QString& sidText, bool& isGroup);
  virtual bool PickServerAccount(QWidget* owner, QString& sidText, bool& isGroup);
  // The new password of a user row (false: cancelled).
  virtual bool AskUserPassword(QString& password);

  // ---- ISysInfHost ----
  void SetGeoLocCodeStructure(int rootDigits, int levelDigits, int fixedLevels) override;
  void LockArtsUpTo(TDateTime date) override;
  void PostArtsUpTo(TDateTime date) override;
  void ReadLimitDates(TDateTime& locked, TDateTime& posted) override;
  // Vouchers are the accounting object's: none here.
  TDateTime GetMaxArtDate(int) override { return 0; }

  // Free SQL (without its first keyword) on the request dataset, with
  // positional parameters.
  void OpenReqSQL(const QString& sql, const QVariantList& params = {});

  // ---- rights and user ----
  bool HasAnyRight(std::initializer_list<int> facilities);
  TUserInf& GetUserInf() { return requestEval_->UserInf(); }
  bool IsSWFullUse(int kind);
  bool HasAnyFullSW();
  static QString GetSWRegKey(int kind);
  static QString GetAppName(int appId);

  // ---- login (LoginDlgs.cpp) ----
  bool Login();
  bool ChangeDatabase();
  bool ShowLoginDlg(bool fixed, QString& dbName, TRequestEval* eval);
  void LoginToServer(const QString& dbName);
  void LogoutCurrent() { Logout(Sid); }
  // The server no longer knows the session (error 100: it restarted, or
  // ended the session). Called from any thread; once the user's action
  // that met it is over (no modal window left), OnSessionLost runs on the
  // program's thread, or without one the session is forgotten.
  void SessionLost();
  // What the program does then (the main window closes its windows and
  // shows itself logged out).
  std::function<void()> OnSessionLost;
  // Forgets the session without asking the server, which no longer has it.
  void ForgetSession() { Logout(-1); }

  // ---- IOrvaCDSHost ----
  int AskYesNoCancel(const QString& Msg) override;
  void ShowInformation(const QString& Msg) override;

  // ---- IDDAppServices ----
  void CheckHoliday(TField* field) override;
  void GetMainCurrInf(int& decDigits, QString& unitStr) override;
  bool GetCurrUnitInf(int unitId, int& decDigits, QString& unitStr) override;
  bool GetMeasureUnitInf(int unitId, int& decDigits, QString& unitStr) override;
  bool AllowDataSetDef(TDataSetDef* def, int ddId) override { return true; }
  bool ConfirmDesign(const QString& question) override;
  void InformDesign(const QString& text) override { ShowInformation(text); }

  // ---- ICommonDDServices: the pickers belong to their subsystems, which
  // take over these answers when they register. ----
  bool SelectAcc(int AMode, int ADept, QString& ACode, int& AChosenKey) override;
  bool SelectDet(int AMode, int ADept, QString& ACode, int& AChosenKey) override;
  bool SelectAccGovPat(int& ANum) override;
  bool SelectChequeBook(int AKey, QString& AText) override;
  bool SelectOpCenter(int& AKey, QString& ACode, int AKind) override;
  // The location picker of a code edit (SetGeoLocCodeEditPicker).
  void GeoLocCodeEditBtnClick(TObject* Sender) override;
  int ArtKeyToBaseNum(int AKey) override;

 protected:
  // Asks the machine account and password of a vivur-server (the refusal
  // shown first when there is one); false when the user cancels.
  virtual bool AskServerCredentials(const QString& host, const QString& refusal, QString& user, QString& password);
  // The login reply's user record into the evaluator.
  void ReadUserRecord(const TDOMNode& reply);
  // What a derived object's evaluator is bound to.
  IRequestEnv* RequestEnv() const { return requestEnv_.get(); }
  // The validation of a list's numeric code (units, currencies, departments).
  void validateCode(TField* field, const char* keyField, const char* positiveMsg, const char* duplicateMsg);

 private:
  int formDef(int kind, int builtIn) const;
  void ensureOpen(TOrvaCDS* ds);
  QVariant lookup(TOrvaCDS* ds, const char* keyField, const QVariant& key, const char* resultField);
  void storeAccount(TDataSet* ds, const QString& sidText, bool isGroup, const QString& name);
  bool alertCalcRunning_ = false;
  bool serverIsThisProcess() const;
  void checkInstanceText(const QString& name, const QString& dfm);
  int listDefs(const QString& sql, int kind, TStringList& list, int wanted);
  void fillDefCombo(TComboBox* combo, const TStringList& list, int selected);
  bool refreshJoinedFields(TField* keyField, const QStringList& tables, const QString& from, const QString& keyColumn);
  std::unique_ptr<TOrvaCDS> makeTempDataSet(const QString& sql, const QVariantList& params);
  int mdDef(int kind, int builtIn) const;
  std::unique_ptr<TOrvaCDS> makeDataSet(const QString& name, const QString& commandText);
  bool unitInf(TOrvaCDS* ds, const char* keyField, const char* fracField, const char* abbrevField, int id,
               int& decDigits, QString& unitStr);
  // Sends request 9, asking the program password when the server wants it.
  void sendLogin(TDOMDocument& doc);
  bool runLoginLoop(QString& dbName, const std::function<bool(QString&)>& dialog,
                    const std::function<void()>& beforeLogin);

  QString cName_;
  // Runs the lost session's handling once no modal window shows; the
  // session it was met on (0: none pending).
  std::unique_ptr<QTimer> sessionLostTimer_;
  int lostSid_ = 0;
  void noteSessionLost();
  void handleSessionLost();
  std::unique_ptr<THttpConnection> dcomConn_, soapConn_;
  std::unique_ptr<TLocalConnection> localConn_;
  std::unique_ptr<TConnectionBroker> broker_;
  std::unique_ptr<TOrvaCDS> reqCDS_, unitsDS_, currUnitsDS_, deptsDS_, singleZfdCDS_, singleZpdCDS_, singleMDCDS_;
  std::unique_ptr<TVirtualFields> formVirtualFields_, prnVirtualFields_;
  std::unique_ptr<TClientRequestEnv> requestEnv_;
  std::unique_ptr<TRequestEval> requestEval_;
  // Main currency unit's row, kept until the number changes or the units
  // are refreshed.
  struct {
    bool Valid = false;
    int Num = 0, FracCount = 0, Code = 0;
    QString Name, Abbrev;
  } mainCurr_;
};

// Installs the location picker that the ellipsis of a location code edit
// opens (the locations' screens install theirs).
void SetGeoLocCodeEditPicker(std::function<void(TObject* sender)> picker);

// Installs the routine that shows an address-book entry's where-used
// dialog (the address book's screens install theirs).
void SetABUsageShower(std::function<void(int key)> shower);

// The one application object (none before it exists).
TOrvaCltApp* OrvaCltApp();
