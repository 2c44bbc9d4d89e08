// The definitions module of the four payroll field-definition tables:
// personnel base fields (dd_WFixDef, 393), monthly variable fields
// (dd_WWRDef, 400), main salary fields (dd_WMainDef, 401) and event fields
// (dd_WTransDef, 402), with their dataset definitions, the handlers that
// keep a definition's editors consistent with its data type, and the
// answers other payroll code asks per field group (rights, print and dialog
// kinds, column prefix, field manager) and about event kinds. Made once at
// start with the other definition modules; it has the four client field
// managers follow the program's application object's logins.
//
//   int key = 0;
//   if (WFieldDefDD().FindTransKindByCode(code, key)) ...
//   const int right = TWFieldDefDD_DM::GetEditRight(2);   // 985
#pragma once

#include "platform/ui/Forms.h"

#include <functional>

class TAccCltApp;
class TClientDataSet;
class TDataDef;
class TDataSet;
class TDataSetDef;
class TDDField;
class TField;
class TWCltFieldMngr;

inline constexpr char SWEnumGroupNotFound[] = "گروه معينکننده يافت نشد (يا حذف شده است).";
inline constexpr char SWDefTransKindNotFound[] = "نوع رخداد يافت نشد (يا حذف شده است).";
inline constexpr char SWTransKindNotSet[] = "نوع رخداد تعيين نشده است.";
inline constexpr char SWTransKindCodeUnknown[] = "نوع رخداد دستمزد با اين کد وجود ندارد.\rانتخاب از فهرست انجام شود؟";
inline constexpr char SWFieldChooserCaption[] = "انتخاب فیلد";

// The choosers of the payroll definitions' lists, which their screens
// register: the enumeration groups list (the typed code in; true with the
// chosen group's code and key) and the event kinds list (true with the
// chosen kind's key and code).
using TWEnumGroupChooser = std::function<bool(int& code, int& key)>;
void SetWEnumGroupChooser(TWEnumGroupChooser chooser);
using TWTransKindChooser = std::function<bool(int& key, int& code)>;
void SetWTransKindChooser(TWTransKindChooser chooser);
// The client list of the enumeration groups (eg_Key, eg_Name) that the
// group's selectable name reads; none: the column stays empty.
using TWEnumGroupList = std::function<TDataSet*()>;
void SetWEnumGroupList(TWEnumGroupList list);

struct TWTransKindInfo {
  int Code = 0;
  int DefSeries = 0;
  QString Name;
  bool IsContract = false;
  bool Restricted = false;
};

class TWFieldDefDD_DM : public TDataModule {
  VIVUR_CLASS(TWFieldDefDD_DM)
 public:
  explicit TWFieldDefDD_DM(TComponent* owner);
  ~TWFieldDefDD_DM() override;
  QStringList DfmResources() const override;

  TDataDef *dd_WFixDef = nullptr, *dd_WWRDef = nullptr, *dd_WMainDef = nullptr, *dd_WTransDef = nullptr;
  TDataSetDef *dsd_WFixDef = nullptr, *dsd_WWRDef = nullptr, *dsd_WMainDef = nullptr, *dsd_WTransDef = nullptr;

  // ---- per field group: 1 personnel, 2 monthly variable, 3 main, 7 event;
  // any other group -1, none or empty ----
  TWCltFieldMngr* GetFieldMngr(int group) const;
  TDataDef* GetDataDef(int group) const;
  static QString GetColName(int group, const QString& suffix);
  static int GetViewRight(int group);
  static int GetNewRight(int group);
  static int GetEditRight(int group);
  static int GetDeleteRight(int group);
  static int GetListKind(int group);
  static int GetDlgKind(int group);

  // ---- event kinds ----
  bool FindTransKindByCode(int code, int& key);
  bool GetTransKindInfo(int key, TWTransKindInfo& info);
  // The kind a code field names: an empty field raises, an unknown code
  // offers the kinds list; No or a cancelled choice ends silently (Abort).
  int GetTransKindKeyFromField(TField* codeField);

  // ---- the login's and the logout's tasks ----
  void LoadFieldMngrs();
  void ClearFieldMngrs();

  // ---- handlers ----
  void DataModuleCreate(TObject* Sender);
  void cu_NumValidate(TField* Sender);
  void ut_NumValidate(TField* Sender);
  void eg_KeyValidate(TField* Sender);
  void en_KeyValidate(TField* Sender);
  void trk_KeyValidate(TField* Sender);
  void eg_CodeSetText(TField* Sender, const QString& Text);
  void en_CodeSetText(TField* Sender, const QString& Text);
  void eg_CodeEditBtnClick(TObject* Sender);
  void en_CodeEditBtnClick(TObject* Sender);
  void WageFieldGetText(TField* Sender, QString& Text, bool DisplayText);
  void WageFieldEditBtnClick(TObject* Sender);
  void DataTypeDecideByValue(TDDField* AFieldDef, TClientDataSet* ADataSet, TField* AField, bool AChanged);
  void RangeCtrlDecideByValue(TDDField* AFieldDef, TClientDataSet* ADataSet, TField* AField, bool AChanged);
  void IsPickListDecideByValue(TDDField* AFieldDef, TClientDataSet* ADataSet, TField* AField, bool AChanged);
  void md_RefKindDecideByValue(TDDField* AFieldDef, TClientDataSet* ADataSet, TField* AField, bool AChanged);

 private:
  void bindAppLists(TAccCltApp& app);
};

extern TWFieldDefDD_DM* WFieldDefDD_DM;
// Raises when the module was not made.
TWFieldDefDD_DM& WFieldDefDD();

// Registers the module with the definition modules made at start.
void RegisterWFieldDefDDModule();
