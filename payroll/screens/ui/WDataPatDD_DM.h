// The payroll dataset patterns module: the fixed columns of the payroll
// tables as pattern dataset definitions, which every payroll data
// definition copies before it adds the columns of the users' payroll
// fields. Personnel (_WFixInf) and wage events (_WTransInf followed by the
// event kind's key) are designed editable, with a read-only copy of each
// made at creation; main salary records, back-pay records and back-pay
// worksheet rows are designed read-only. One module for the process, made
// at start with the other definition modules; no pattern changes after it.
// A worksheet row's ml_Inserter, which its table does not hold, is read
// from the calculation log of the row's main record.
//
//   TDataSetDef* pat = WDataPatDD().dsd_WFixInfPatRO;
//   def->MergeGroup(pat, true);
//
// The module also holds one pattern data definition per payroll screen and
// report kind (its id, captions and report-variable handlers), the
// factories of the screens' data-definition managers with their activity
// masks, the field events of the fixed columns (lookups and choosers of
// detail, centre, department, organisation unit, users and person, the
// composed names, the month text) and the person lookups of the
// master/detail screens.
//
//   auto mngr = WDataPatDD().MakeMainRepDDMngr(0);    // the caller owns it
#pragma once

#include "payroll/runtime/ui/WDDMngr.h"
#include "platform/ui/Forms.h"

#include <QString>
#include <QVariant>

#include <cstdint>
#include <functional>
#include <memory>

class TDataDef;
class TDataSetDef;
class TField;
class TDDField;
class TVirtualField;

inline constexpr char SWDetNotFound[] = "تفصيلي مورد نظر يافت نشد (يا حذف شده است)";
inline constexpr char SWABNotFound[] = "سطر دفتر تلفن و نشاني يافت نشد (يا حذف شده است)";
inline constexpr char SWGeoLocNotFound[] = "محل جغرافيايي مورد نظر يافت نشد (يا حذف شده است)";
inline constexpr char SWICNotFound[] = "مركز مورد نظر يافت نشد (يا حذف شده است)";
inline constexpr char SWOrgUnitNotFound[] = "واحد سازماني مورد نظر يافت نشد (يا حذف شده است)";
inline constexpr char SWFixNotFound[] = "مشخصات پايه پرسنلي يافت نشد (يا حذف شده است).";
inline constexpr char SWDetHint[] = "انتخاب تفصيلي";
inline constexpr char SWDetByNameHint[] = "انتخاب تفصيلي با جستجو در نام";
inline constexpr char SWFixNumMissingAsk[] = "پرسنل با شماره \"%d\" وجود ندارد. \rآيا مايل به انتخاب پرسنل ميباشيد؟";
inline constexpr char SWFixNotPostedAsk[] =
    "براي پرسنل با شماره \"%d\" در \"%s\" حقوق محاسبه و ثبت نشده است.\rآيا مايل به انتخاب پرسنل ميباشيد؟";
inline constexpr char SWFixPostedInOtherDeptAsk[] =
    "پرسنل با شماره \"%d\" در زمان محاسبه و ثبت حقوق \"%s\" مربوط به بخش ديگري بوده است. \rآيا مايل به انتخاب "
    "پرسنل ميباشيد؟";
inline constexpr char SWFixInOtherDeptAsk[] =
    "پرسنل با شماره \"%d\" مربوط به بخش ديگري است. \rآيا مايل به انتخاب پرسنل ميباشيد؟";

// The screens whose parameters answer the report variables of the pattern
// data definitions; the three main-report definitions share the main
// report's, the two event-list definitions the event list's.
enum class TWPatScreen : uint8_t {
  FixInf,
  MainRep,
  WRInf,
  TransList,
  FixTranses,
  Post,
  BPWRInf,
  FixMainRep,
  MainBPRep,
  PayBill
};

// What a payroll frame or print template implements to answer the report
// variables of its pattern: the screen it is, whether it is a print
// template, and its report parameters' answer by content id.
class IWPatVDataSource {
 public:
  virtual ~IWPatVDataSource() = default;
  virtual TWPatScreen WPatScreen() const = 0;
  virtual bool IsWPatTemplate() const = 0;
  virtual void GetWPatReportVariable(int contentId, QVariant& value) = 0;
};

// A record dialog's frame: the question goes to the frame that opened it.
class IWPatRecordDialog {
 public:
  virtual ~IWPatRecordDialog() = default;
  virtual TComponent* WPatOpener() const = 0;
};

// The unit tree chooser (registered by the organisation units' screens):
// true with the chosen unit's key; code is where it starts ("//" by name).
using TWOrgUnitChooser = std::function<bool(QString& code, int& key)>;
void SetWOrgUnitChooser(TWOrgUnitChooser chooser);
// The personnel selection dialog ("AA" departments, the number, the month,
// the facility and the department column kind): true with the chosen
// person's number and key.
using TWFixChooser =
    std::function<bool(const QString& depts, int64_t& num, int& key, int month, int facility, int deptColumnKind)>;
void SetWFixChooser(TWFixChooser chooser);

// Activity masks of the payroll screens (bits: 1 personnel, 2 monthly
// variables, 4 main salary, 8 events, 32 determining groups).
struct TWActivity {
  static constexpr int FixInfActFlags() { return 39; }
  static constexpr int MainRepActFlags() { return 39; }
  static constexpr int WRInfActFlags() { return 39; }
  static constexpr int TransListActFlags() { return 56; }
  static constexpr int TransRepActFlags() { return 59; }
  static constexpr int FixTransesActFlags() { return 63; }
  static constexpr int PostActFlags() { return 35; }
  static constexpr int BPWRInfActFlags() { return 39; }
  static constexpr int FixMainRepActFlags() { return 39; }
  static constexpr int MainBPRepActFlags() { return 39; }
  static constexpr int PayBillActFlags() { return 39; }
};

// A payroll kind's form kind, activity mask and manager factory, as the
// form, print-template and column-set definition dialogs take them.
struct TWPatKind {
  int FormKind = 0;
  int ActFlags = 0;
  bool FormsOnly = false;
  // Its forms bind no program: they are kept in the plain payroll form
  // dialog, not in the worksheets' and reports' one.
  bool PlainFormDlg = false;
  std::function<std::unique_ptr<TWDDMngr>(int transKindKey)> MakeMngr;
};
// The kinds 823 to 858; an empty kind (FormKind 0) for any other.
TWPatKind WPatKindOf(int formKind);
const int* WPatFormKinds(int& count);

class TWDataPatDD_DM : public TDataModule {
  VIVUR_CLASS(TWDataPatDD_DM)
 public:
  explicit TWDataPatDD_DM(TComponent* owner);
  ~TWDataPatDD_DM() override;
  QStringList DfmResources() const override;

  TDataSetDef* dsd_WFixInfPat = nullptr;
  TDataSetDef* dsd_WFixInfPatRO = nullptr;
  TDataSetDef* dsd_WMainInfPatRO = nullptr;
  TDataSetDef* dsd_WBPInfPatRO = nullptr;
  TDataSetDef* dsd_WBPWRInfPatRO = nullptr;
  TDataSetDef* dsd_WTransInfPat = nullptr;
  TDataSetDef* dsd_WTransInfPatRO = nullptr;

  TDataDef *dd_WFixInfPat = nullptr, *dd_WPrePostMainRepPat = nullptr, *dd_WMainRepPat = nullptr,
           *dd_WWRInfPat = nullptr, *dd_WTransListPat = nullptr, *dd_WFixTransesPat = nullptr, *dd_WPostPat = nullptr,
           *dd_WBPWRInfPat = nullptr, *dd_WBPRepPat = nullptr, *dd_WFixMainRepPat = nullptr,
           *dd_WMainBPRepPat = nullptr, *dd_WPayBillPat = nullptr, *dd_WTransRepPat = nullptr;

  // Raised while a key validation fills the joined columns.
  bool LookupBusy = false;

  // ---- manager factories (the caller owns the manager) ----
  std::unique_ptr<TWDDMngr> MakeFixInfDDMngr();
  std::unique_ptr<TWDDMngr> MakeBPWRAddDDMngr();
  // Type 1 the pre-post control report, 3 the back-pay comparison, any
  // other the main salary report.
  std::unique_ptr<TWDDMngr> MakeMainRepDDMngr(int repType);
  std::unique_ptr<TWDDMngr> MakeMainRepDDMngr0() { return MakeMainRepDDMngr(0); }
  std::unique_ptr<TWDDMngr> MakeMainRepDDMngr3() { return MakeMainRepDDMngr(3); }
  std::unique_ptr<TWDDMngr> MakeWRInfDDMngr();
  std::unique_ptr<TWDDMngr> MakeTransListDDMngr(int transKindKey);
  std::unique_ptr<TWDDMngr> MakeTransRepDDMngr(int transKindKey);
  std::unique_ptr<TWDDMngr> MakeFixTransesDDMngr(int transKindKey);
  std::unique_ptr<TWDDMngr> MakePostDDMngr();
  std::unique_ptr<TWDDMngr> MakeBPWRInfDDMngr();
  std::unique_ptr<TWDDMngr> MakeFixMainRepDDMngr();
  std::unique_ptr<TWDDMngr> MakeMainBPRepDDMngr();
  std::unique_ptr<TWDDMngr> MakePayBillDDMngr();

  // ---- person lookups ----
  static bool GetFixNumDept(int fixKey, int64_t& num, int& dept);
  static bool FindFixByNum(bool byCardNum, int64_t num, int& fixKey, int& dept);
  // -1 without a main record of the month.
  static int GetMainDept(int fixKey, int month);
  // deptColumnKind: 0 the personnel record's department, 1 the month's main
  // record's, 2 the main record's when there is one.
  static bool FindNextFix(bool forward, const QString& depts, int64_t current, int month, int deptColumnKind,
                          int& fixKey, int64_t& num);
  // hasMainDataMode: 0 all, 1 calculated salaries, 2 records holding
  // salary data; key lists as comma-separated integers (empty: all).
  static bool FindNextFixEx(bool forward, const QString& depts, int64_t current, int month, int deptColumnKind,
                            bool bpOnly, int hasMainDataMode, const QString& bpLogKeys, const QString& mainLogKeys,
                            int& fixKey, int64_t& num);
  // The typed number checked for the month; the four questions, No or a
  // cancelled choice aborts silently; fixKey 0 unless a person was chosen.
  static void CheckFixNumForMonth(int64_t& num, int& fixKey, int month, int facility, int deptColumnKind);
  // The statement FindNextFixEx runs (its one parameter the number).
  static QString NextFixSQL(bool forward, const QString& depts, int month, int deptColumnKind, bool bpOnly,
                            int hasMainDataMode, const QString& bpLogKeys, const QString& mainLogKeys);

  // ---- handlers ----
  // Merges the detail-account and address-book group into the personnel
  // pattern and makes the two read-only copies.
  void DataModuleCreate(TObject* Sender);
  template <TWPatScreen Screen, bool Tmpl>
  void GetPatVData(TObject* ASender, TComponent* AComp, TVirtualField* VField, QVariant& VData);

  void fi_SurnameNameValidate(TField* Sender);
  void det_KeyValidate(TField* Sender);
  void det_CodeSetText(TField* Sender, const QString& Text);
  void det_CodeEditBtnClick(TObject* Sender);
  void det_NameValidate(TField* Sender);
  void det_NameEditBtnClick(TObject* Sender);
  void ic_KeyValidate(TField* Sender);
  void ic_CodeSetText(TField* Sender, const QString& Text);
  void ic_CodeEditBtnClick(TObject* Sender);
  void ic_NameValidate(TField* Sender);
  void ic_NameEditBtnClick(TObject* Sender);
  void dpt_NumValidate(TField* Sender);
  void bpi_BPLInserterValidate(TField* Sender);
  void mi_MonthStrCalc(TField* AField, TDDField* AFieldDef);
  void ou_KeyValidate(TField* Sender);
  void ou_CodeSetText(TField* Sender, const QString& Text);
  void ou_CodeEditBtnClick(TObject* Sender);
  void ou_NameValidate(TField* Sender);
  void ou_NameEditBtnClick(TObject* Sender);
  void u_NumValidate(TField* Sender);
  void wtr_FixKeyValidate(TField* Sender);

 private:
  enum class Chooser { Det, IC, OU };
  std::unique_ptr<TWDDMngr> make(TDataDef* pattern, const char* mstDesc, int base, unsigned groups, bool editable,
                                 int transKindKey = 0);
  void lookup(TField* keyField, const QString& table, const QString& keyColumn, const char* notFound);
  void codeSetText(Chooser which, TField* Sender, const QString& Text);
  void codeEditBtnClick(Chooser which, TObject* Sender);
  void nameValidate(Chooser which, TField* Sender);
  void nameEditBtnClick(Chooser which, TObject* Sender);
  // The chooser of the kind from the code (true with the choice).
  static bool choose(Chooser which, QString& code, int& key);
};

extern TWDataPatDD_DM* WDataPatDD_DM;
// Raises when the module was not made.
TWDataPatDD_DM& WDataPatDD();
// Registers the module with the definition modules the program makes.
void RegisterWDataPatDDModule();
