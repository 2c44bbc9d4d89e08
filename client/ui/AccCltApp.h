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

#include "client/AccHU.h"
#include "client/Settings.h"
#include "client/ui/ATTagsDef.h"
#include "client/ui/OrvaCltApp.h"

#include <QImage>
#include <QVariant>
#include "platform/rtl/Currency.h"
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
  // An amount as the questions about a line show it: its magnitude as money
  // of the main currency, a blank, then "بستانكار" for a positive amount and
  // "بدهكار" otherwise.
  QString AmountWithSideText(Currency amount);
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
  bool HasRight(int n) override { return TOrvaCltApp::HasRight(n); }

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
  // Takes out the tasks registered under key (a module that goes before
  // this object).
  void RemoveTasks(const void* key);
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
  // A stored tag text that cannot be read keeps the definitions in use and
  // is reported once; false then.
  bool ReloadTagsDef();
  // A stored concepts text that cannot be read keeps the concepts in use
  // (logged, and told to the user once per failure); false then.
  bool ReloadTBLCptDef();
  // Every tag field of every definition module, then the tag choices of the
  // account patterns.
  void RebuildTagFields();
  // The check list of a pattern mask: every enabled tag of the kind (0
  // account tags, 1 line tags) by its name, valued by its bit (the number less
  // one). Nothing for no field.
  void FillTagNameList(int kind, TDDField* field);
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
  // Makes the accounting login dialog (none: the base dialog).
  std::function<TLoginForm*()> MakeLoginForm;
  // Frees the start-up splash window so that it cannot cover the login
  // dialog (nothing once it is gone).
  std::function<void()> FreeSplash;

  // ---- overrides ----
  void RegisterSysVirtualFields() override;
  TLoginForm* CreateLoginForm() override;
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
  QString GetMapTileSource() override;
  QString GetMapSearchService() override;
  TDateTime GetMaxArtDate(int ownerMask) override;

 private:
  // The usable software kinds below count in a combo, kind selected.
  void fillKindCombo(TComboBox* combo, int kind, int count);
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
  QImage companyLogo_;
  bool calenLatin_ = false;
  bool localMode_ = false;
  // The networked server while local mode borrows the connection, whose
  // host the local login empties; restored when local mode ends.
  QString networkHost_;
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

  // ==== numbered requests, lookups and queries (AccCltAppRequests.cpp,
  // AccCltAppLookups.cpp, AccCltAppQueries.cpp) ====
 public:
  // ---- edit locks (key: an integer or a text, sent as given) ----
  // 17: true with the holder's names when a session of the database, this
  // one included, holds the lock; takes nothing.
  bool IsActLocked(int kind, const QVariant& key, QString& userName, QString& computerName);
  void ReleaseActLock(int kind, const QVariant& key);  // 19
  // 20: true when taken; false with the holder's names when it is held.
  bool AcquireActLock(int kind, const QVariant& key, QString& userName, QString& computerName);

  // ---- accounts and detail accounts ----
  void ChangeAccParent(int acc, int parent);
  void CopyAcc(int acc, int parent, bool children, bool dept, bool stdDescs, bool detRels);
  void DeleteAcc(int acc);
  void SetAccDeptInf(int acc, bool deptFree, int dept);
  void CopyAccInfToChildren(int acc, bool unit, bool curr, bool ctrl, bool other, bool detRels);
  void ChangeDetParent(int det, int parent);
  void CopyDet(int det, int parent, bool children, bool dept, bool stdDescs);
  void DeleteDet(int det);
  void SetDetDeptInf(int det, bool deptFree, int dept);
  void CopyDetInfToChildren(int det, bool unit, bool curr, bool ctrl, bool other);
  void RemoveAccFromSets(int acc);
  void RemoveDetFromSets(int det);
  void MakeAccsFromDets(int detKey, int accKey);
  void MakeDetsFromAccs(int accKey, int detKey);

  // ---- inventory centres and goods ----
  void ChangeInvCenterParent(int ic, int parent);
  void CopyInvCenter(int ic, int parent, bool children, bool det, bool roles, bool salesCalcGroup, bool credit);
  void DeleteInvCenter(int ic);
  void SetInvCenterDet(int ic, int det);
  void SetInvCenterSCG(int ic, int salesCalcGroup);
  void SetInvCenterRoles(int ic, int roles);
  void MakeInvCentersFromDets(int detKey, int icKey);
  // The centre linked to no user.
  void UnlinkInvCenterFromUsers(int ic);
  void ChangeMatParent(int mat, int parent);
  void CopyMat(int mat, int parent, bool isService, bool children, bool det, bool finPat, bool salesFinPat);
  void DeleteMat(int mat);
  void SetMatFinPat(int mat, int pat);
  void SetMatSalesFinPat(int mat, int salesPat);
  void SetMatSalesDet(int mat, int salesDet);
  void SetMatIsService(int mat, int isService);
  void SetMatIsSellable(int mat, bool sellable);
  void SetMatStockLocation(int matKey, int stockKey, const QString& location);
  void MakeMatsFromDets(int detKey, int matKey);

  // ---- vouchers ----
  // 103 a voucher, 104 an account set, 105 a detail set, 173 a goods set;
  // the server takes only orderings of its own list.
  void SendReorderRequest(int reqNo, int key, int ownerSW, const QString& order);
  void ReorderArt(int key, const QString& order, int ownerSW);
  void ReorderAccSet(int key, const QString& order);
  void ReorderDetSet(int key, const QString& order);
  void ReorderMatSet(int key, const QString& order);
  void CopyArtLines(int source, int target, bool reverse, bool copyDescs, int ownerSW, int& addedCount);
  // kind 0: a code range (text1, text2); 1 a name search and 2 a code
  // pattern (text1); 3 the accounts of the set setKey.
  void AddAccLinesToArt(int key, int kind, const QString& text1, const QString& text2, int setKey, const QString& desc,
                        const QString& otherDesc, bool byName, int dept, int ownerSW);
  void SendArtStateRequest(int reqNo, int key, int dept);
  void VerifyArt(int key, int dept) { SendArtStateRequest(108, key, dept); }
  void PostArt(int key, int dept) { SendArtStateRequest(109, key, dept); }
  void DeverifyArt(int key, int dept) { SendArtStateRequest(110, key, dept); }
  void DepostArt(int key, int dept) { SendArtStateRequest(111, key, dept); }
  void MoveArt(int key, bool up, bool inDept, int ownerSW, int sourceDept, int targetDept);
  void SendArtsDateRequest(int reqNo, TDateTime date);
  void LockArts(TDateTime date) { SendArtsDateRequest(113, date); }
  void FinalPostArts(TDateTime date) { SendArtsDateRequest(114, date); }
  // dets: the detail of each level (0 or below: none); results 0 fits, 1
  // not among the account's details, 2 needed but missing.
  void CheckTransDets(int acc, const std::array<int, 5>& dets, std::array<int, 5>& results);
  TDateTime GetArtDate(int key);
  void TotalizeArt(int key, int creditCtrl);
  void UntotalizeArt(int key, int creditCtrl);
  void UntotalizeTrans(int artKey, int transKey);

  // ---- documents of the modules ----
  void SendKeyRequest(int reqNo, int key);
  void SendKeyRequestNote(int reqNo, int key, QString& note);
  void MoveSalesADR(int key, bool up);
  void CopySalesADR(int key, int& newCode);
  void CopyTariff(int key, int& newCode);
  void DeleteExtBatchLines(int key, TDateTime startDate, TDateTime endDate, bool checkOnly, int amountCtrl);
  struct TReconciliation {
    int AccKey = 0, DetKey = 0;
    bool MainCurr = true;
    int CurrUnit = 0, BitNum = 0;
    QString SQL, XSQL, FNI;
    TDateTime Date = 0, XDate = 0;
    QString Desc;
    Currency BalRem, Rem, XRem, URem, UXRem;
    QString Note;
  };
  void SaveReconciliation(const TReconciliation& r);

  // ---- exchange files ----
  void CompleteExpXML(TDOMDocument& doc);   // 117
  void CompleteEARXML(TDOMDocument& doc);   // 234
  // The element under a new request's root; the reply attribute as an
  // integer (0 without a name or when absent).
  int SendXMLNodeRequest(const TDOMNode& element, int reqNo, const QString& replyAttr = QString());
  int SendTreeNodeImport(int reqNo, int parentKey, const TDOMNode& element);
  int ImportCurrUnit(const TDOMNode& element);
  int ImportDept(const TDOMNode& element);
  int ImportUnit(const TDOMNode& element);
  int ImportAccNode(bool group, int parentKey, const TDOMNode& element, bool withDetRels);
  int ImportDetNode(bool group, int parentKey, const TDOMNode& element);
  void ImportAccSet(const TDOMNode& element);
  void ImportDetSet(const TDOMNode& element);
  int ImportOpCenter(const TDOMNode& element);
  int ImportRctCat(const TDOMNode& element);
  int ImportChequeBook(const TDOMNode& element);
  int ImportCFCDoc(const TDOMNode& element);
  void ImportCFCAccPack(const TDOMNode& element);
  int ImportMatFinPat(const TDOMNode& element);
  int ImportMatNode(bool group, int parentKey, const TDOMNode& element);
  int ImportInvCenterNode(bool group, int parentKey, const TDOMNode& element);
  void ImportMatSet(const TDOMNode& element);
  int ImportGeoLocNode(bool group, int parentKey, const TDOMNode& element);
  int ImportABRec(const TDOMNode& element);
  void ImportABRel(const TDOMNode& element);
  int ImportWOUNode(bool group, int parentKey, const TDOMNode& element);

  // ---- lookups by code and key: false with cleared outputs without a row ----
  bool GetAccInf(int key, QString& code, int& level, int& childDigits, int& dept, QString& name, bool& deptFree);
  bool GetAccInfByCode(const QString& code, int& key, int& level, int& childDigits, int& dept, QString& name,
                       bool& deptFree);
  bool GetAccKeyByCode(const QString& code, int& key);
  // accKind: 0 a leaf, 1 a general account, 2 another; level 1 and known
  // false before the query, known true after it.
  bool GetAccCodeLevel(int key, QString& code, int& level, int& accKind, bool& known);
  bool GetDetInf(int key, QString& code, int& level, int& childDigits, int& dept, QString& name, bool& deptFree);
  bool GetDetInfByCode(const QString& code, int& key, int& level, int& childDigits, int& dept, QString& name,
                       bool& deptFree);
  bool GetDetKeyByCode(const QString& code, int& key);
  bool GetDetCodeLevel(int key, QString& code, int& level, bool& hasChildren, bool& known);
  bool GetInvCenterInf(int key, QString& code, int& level, int& childDigits, QString& name, int& roles);
  bool GetInvCenterInfByCode(const QString& code, int& key, int& level, int& childDigits, QString& name, int& roles);
  bool GetInvCenterNames(int key, QString& code, QString& name, QString& otherName);
  bool GetInvCenterCodeLevel(int key, QString& code, int& level, bool& hasChildren, bool& known);
  bool GetInvCenterName(int key, QString& name);
  bool GetInvCenterCode(int key, QString& code);
  bool GetMatInf(int key, QString& code, int& level, int& childDigits, QString& name, int& isService);
  bool GetMatInfByCode(const QString& code, int& key, int& level, int& childDigits, QString& name, int& isService);
  bool GetMatCodeLevel(int key, QString& code, int& level, bool& hasChildren, bool& known);
  // Set kinds: 0 account sets, 1 detail sets, 2 account code sets, 3 detail
  // code sets, 4 goods sets.
  bool GetSetInf(int setKind, int key, QString& name, int& order);
  bool GetAccSetInf(int key, QString& name, int& order) { return GetSetInf(0, key, name, order); }
  bool GetDetSetInf(int key, QString& name, int& order) { return GetSetInf(1, key, name, order); }
  bool GetAccCodeSetInf(int key, QString& name, int& order) { return GetSetInf(2, key, name, order); }
  bool GetDetCodeSetInf(int key, QString& name, int& order) { return GetSetInf(3, key, name, order); }
  bool GetMatSetInfo(int key, QString& name, QString& otherName, int& order);
  bool GetOpCenterByCode(const QString& code, int& key, int& kind);
  bool GetOpCenterCode(int key, QString& code, int& kind);
  bool GetCFCAccPackKeyByCode(const QString& code, int& key);
  bool GetCFCAccPackCode(int key, QString& code);
  // An entity's account code and the codes of its five details (empty where
  // it names none).
  bool GetCFCAccPackCodes(int key, QString& accCode, QStringList& detCodes);
  // The detail levels some entity names a detail on (bit n-1 for level n).
  int GetCFCAccPackDetLevels();
  bool GetChequeBookPrnTmpl(int key, int& templateNum);
  // A cheque book's first sheet, its sheet count and the highest number of
  // its instruments (0 for none).
  bool GetChequeBookSheets(int key, int& firstSheet, int& count, int& highestNum);
  bool GetCFCDocType(int key, int& type);
  bool GetStockKeyByCode(int code, int& key);
  bool GetStockCode(int key, int& code);
  bool GetMatFinPatKeyByCode(int code, int& key);
  bool GetAccGovPatKeyByCode(int code, int& key);
  bool GetInvBatchKeyByCode(int code, int& key);
  double GetCurrRateToMain(int currNum);  // 0 when not found
  // Raises when the institution is gone.
  void GetCFCAccPackCodes(int key, QString& accCode, std::array<QString, 5>& detCodes);
  bool IsGeneralAcc(int level, int childDigits);

  // ---- jump codes: parts by "/" or at their full digit counts ----
  bool AccJumpCodeToKey(const QString& code, int& key);
  bool DetJumpCodeToKey(const QString& code, int& key);
  bool InvCenterJumpCodeToKey(const QString& code, int& key);
  bool MatJumpCodeToKey(const QString& code, int& key);
  // The code resolved, then the key's row; code becomes the full code.
  bool GetAccInfByJumpCode(QString& code, int& key, int& level, int& childDigits, int& dept, QString& name,
                           bool& deptFree);
  bool GetDetInfByJumpCode(QString& code, int& key, int& level, int& childDigits, int& dept, QString& name,
                           bool& deptFree);
  bool GetInvCenterInfByJumpCode(QString& code, int& key, int& level, int& childDigits, QString& name, int& roles);
  bool GetMatInfByJumpCode(QString& code, int& key, int& level, int& childDigits, QString& name, int& isService);

  // ---- next and previous record ----
  // kind 0 leaves; 1 general accounts; 2 the level (with the leaves above
  // it when leavesAbove).
  bool GetAdjacentAcc(bool next, const QString& code, bool allDepts, int dept, int kind, int level, bool leavesAbove,
                      int& key, QString& foundCode);
  // kind 0 leaves; 1 the level (leavesAbove as above).
  bool GetAdjacentDet(bool next, const QString& code, bool allDepts, int dept, int kind, int level, bool leavesAbove,
                      int& key, QString& foundCode);
  // goodsChoice 0 both, 1 goods only, 2 services only.
  bool GetAdjacentMat(bool next, const QString& code, int kind, int level, bool leavesAbove, int goodsChoice, int& key,
                      QString& foundCode);
  bool GetAdjacentInvCenter(bool next, const QString& code, int kind, int level, bool leavesAbove, int& key,
                            QString& foundCode);
  bool GetAdjacentCFCAccPack(bool next, const QString& code, int& key, QString& foundCode);
  bool GetAdjacentSet(int setKind, int order, bool next, int& key, QString& name, int& foundOrder);
  bool GetAdjacentAccSet(int order, bool next, int& key, QString& name, int& foundOrder);
  bool GetAdjacentDetSet(int order, bool next, int& key, QString& name, int& foundOrder);
  bool GetAdjacentAccCodeSet(int order, bool next, int& key, QString& name, int& foundOrder);
  bool GetAdjacentDetCodeSet(int order, bool next, int& key, QString& name, int& foundOrder);
  bool GetAdjacentMatSet(int order, bool next, int& key, QString& name, int& foundOrder);

  // ---- the user's department in a where text (prefix: a table alias) ----
  void AddAccDeptCondition(QString& where, const QString& prefix);
  void AddDetDeptCondition(QString& where, const QString& prefix);

  // ---- combo boxes and lists ----
  void FillDeptCombo(TComboBox* combo, int dept);
  // A report's account-kind combo (0 operational, 1 general, 2 with
  // children) against the chosen account: a mismatch is asked about and,
  // on Yes, the combo follows the account; anything else aborts silently.
  void AdjustAccKindCombo(TComboBox* combo, const QString& code, int level, int childDigits, const QString& name);
  // A report's level combo (item 0: operational details only) against a
  // detail with children: asked about, Yes moves the combo to item 1, No
  // aborts silently.
  void ConfirmNonLeafDet(TComboBox* combo, const QString& code, int childDigits, const QString& name);
  void ListCurrUnits(TStrings& list, int curr, int& index);
  void FillCurrUnitCombo(TComboBox* combo, int curr);
  void ListUnits(TStrings& list, int unit, int& index);
  void FillUnitCombo(TComboBox* combo, int unit);
  void FillSWCombo(TComboBox* combo, int kind);
  // The voucher-owning modules (0 to 4) usable in the session, each item
  // carrying its number; the given one selected, else the first.
  void FillModuleCombo(TComboBox* combo, int module);
  void ListSets(TStrings& list, int setKind, int& index, int key);
  void FillSetCombo(int setKind, TComboBox* combo, int key);
  void FillAccSetCombo(TComboBox* combo, int key) { FillSetCombo(0, combo, key); }
  void FillDetSetCombo(TComboBox* combo, int key) { FillSetCombo(1, combo, key); }
  void FillMatSetCombo(TComboBox* combo, int key) { FillSetCombo(4, combo, key); }
  void FillAccCodeSetCombo(TComboBox* combo, int key) { FillSetCombo(2, combo, key); }
  void FillDetCodeSetCombo(TComboBox* combo, int key) { FillSetCombo(3, combo, key); }
  // def below 0: the shipped definition of that maker id.
  void ListWFormDefs(TStrings& list, int kind, int& index, int def, int wTransKind);
  void FillWFormDefCombo(TComboBox* combo, int kind, int def, int wTransKind);
  void ListWMDDefs(TStrings& list, int kind, int& index, int def, int wTransKind);
  void FillWMDDefCombo(TComboBox* combo, int kind, int def, int wTransKind);

  // ---- report level confirmations (No: silent abort) ----
  void ConfirmAccLevelChoice(TComboBox* combo, const QString& code, const QString& name, int childDigits, int level);
  void ConfirmDetLevelChoice(TComboBox* combo, const QString& code, bool hasChildren, const QString& name);
  void ConfirmInvCenterLevelChoice(TComboBox* combo, const QString& code, bool hasChildren, const QString& name);
  void ConfirmMatLevelChoice(TComboBox* combo, const QString& code, bool hasChildren, const QString& name);
  void ConfirmGeoLocLevelChoice(TComboBox* combo, const QString& code, bool hasChildren, const QString& name);
  void ConfirmWOULevelChoice(TComboBox* combo, const QString& code, bool hasChildren, const QString& name);
  void FormatRemText(QString& text, Currency amount);

  // ---- voucher and date queries (0 or false when nothing matches) ----
  TDateTime GetLastArtDateBetween(int dept, int swMask, TDateTime from, TDateTime to);
  TDateTime GetLastArtDate(int dept, int swMask) { return GetLastArtDateBetween(dept, swMask, 0, 0); }
  TDateTime GetLastArtDateInFY(int dept, int swMask);
  TDateTime GetLastInvPreArtDateBetween(int dept, TDateTime from, TDateTime to);
  TDateTime GetLastInvPreArtDate(int dept) { return GetLastInvPreArtDateBetween(dept, 0, 0); }
  TDateTime GetLastInvQrtArtDateBetween(int dept, TDateTime from, TDateTime to);
  TDateTime GetLastInvQrtArtDate(int dept) { return GetLastInvQrtArtDateBetween(dept, 0, 0); }
  TDateTime GetLastSrvPreArtDateBetween(int dept, TDateTime from, TDateTime to);
  TDateTime GetLastSrvPreArtDate(int dept) { return GetLastSrvPreArtDateBetween(dept, 0, 0); }
  TDateTime GetLastSrvArtDateBetween(int dept, TDateTime from, TDateTime to);
  TDateTime GetLastSrvArtDate(int dept) { return GetLastSrvArtDateBetween(dept, 0, 0); }
  TDateTime GetLastCostArtDateBetween(int docKind, int dept, TDateTime from, TDateTime to);
  TDateTime GetLastCostArtDate(int docKind, int dept) { return GetLastCostArtDateBetween(docKind, dept, 0, 0); }
  TDateTime GetLastCostArtDateInFY(int docKind, int dept);
  // overall: art_Num, else art_NumInDept within dept.
  void GetArtNumRange(bool overall, int dept, TDateTime from, TDateTime to, int swMask, int& minNum, int& maxNum,
                      TDateTime& firstDate, TDateTime& lastDate);
  bool GetFirstLastArtOfDate(bool overall, int dept, TDateTime date, int ownerSW, bool last, int& key, int& num,
                             QString& desc);
  // byKey: keyOrNum is a key and other the number, else the reverse.
  bool FindArt(bool byKey, int keyOrNum, TDateTime from, TDateTime to, int ownerSW, int dept, bool overall, int& other,
               TDateTime& date, QString& desc);
  bool FindArtByKey(int key, TDateTime from, TDateTime to, int ownerSW, int dept, bool overall, int& num,
                    TDateTime& date, QString& desc);
  bool FindArtByNum(int num, TDateTime from, TDateTime to, int ownerSW, int dept, bool overall, int& key,
                    TDateTime& date, QString& desc);
  int GetArtNumInRange(int key, TDateTime from, TDateTime to, int ownerSW, int dept, bool overall);
  TDateTime GetArtDateInRange(int key, TDateTime from, TDateTime to, int ownerSW, int dept, bool overall);
  int GetLastArtKeyInRange(bool overall, int dept, TDateTime from, TDateTime to, int ownerSW);
  int GetAdjacentArt(bool next, int num, TDateTime from, TDateTime to, int ownerSW, int dept, bool overall);
  // State -1 and version 0 when the voucher is gone.
  void GetArtVersionState(int key, int& version, int& state);
  int GetArtOpenLineCount(int key, int& dept);
  int GetArtNum(int key);
  void GetLockAndPostDates(TDateTime& locked, TDateTime& posted) { ReadLimitDates(locked, posted); }
  // The vouchers that keep a final posting up to the date from going on.
  int CountBlockingArts(TDateTime date);

  // ---- fiscal years ----
  void GetFiscalYearArtCond(QString& cond) { GetFiscalYearArtCondOf(cond, 0); }
  void GetFiscalYearArtCondOf(QString& cond, TDateTime start);  // 0: the current year
  void ListFiscalYears(TStrings& list, const QString& prefix, int& index, TDateTime date);
  void FillFiscalYearCombo(TComboBox* combo, TDateTime date);

  // ---- date permission (refusal: message, then silent abort) ----
  void CheckArtDateAllowed(const QString& operation, bool refreshLimits, TDateTime date);
  void CheckSysStartDate(const QString& operation, TDateTime date);

  // ---- payroll months: 1 the month after the base month, -1 the base
  // month, 0 none ----
  int WageMonthToMonth(int n);
  int WageMonthToYear(int n);
  int DateToWageMonth(TDateTime date);
  TDateTime GetWageMonthStart(int n);
  TDateTime GetWageMonthEnd(int n);
  int GetWageYearFirstMonth(int n);
  TDateTime GetWageYearStart(int n) { return GetWageMonthStart(GetWageYearFirstMonth(n)); }
  QString GetWageMonthText(int n);

};

// The one accounting application object (none before it exists or when the
// program's object is of another class).
TAccCltApp* AccCltApp();

// What a definition module, made before the program's application object,
// registers with that object (its refresh and clean-up tasks, lookups on
// the object's lists): run at once for the program's object when it
// exists, and for each one made later. A key added again replaces its hook;
// a module takes its hook out when it goes, and with it the tasks it added
// under the same key to the object that exists then.
using TAccCltAppHook = std::function<void(TAccCltApp& app)>;
void AddAccCltAppHook(const void* key, TAccCltAppHook hook);
void RemoveAccCltAppHook(const void* key);
