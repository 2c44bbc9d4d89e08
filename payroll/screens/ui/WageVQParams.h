// The payroll parameter objects: each holds one group of a payroll list's
// choices (a personnel-number range and name search, departments and
// organisation units, main salary records, back pay, wage events of one
// kind, the master row of a master/detail print, the output format of
// values), turns it into conditions and joins of a payroll dataset
// definition, publishes its captions as report variables and writes them.
// The report parameters of the payroll screens own them and copy them
// between dialog and frame with Assign, which copies choices, never
// captions nor what was read from the database.
//
// What the users type reaches the definitions' SQL only through the
// literals of TVivURParams (quoted texts, LIKE patterns, stored-form dates);
// key lists only as checked comma-separated integers; the month list of a
// range is a derived table, one row per month.
//
//   TWFixParams fix;
//   fix.NameSearch = "a b";
//   QString where;
//   fix.AddWhere(where);       // (fi_Surname_Name like N'%a%b%')
#pragma once

#include "inventory/base/ui/InvVQParams.h"
#include "payroll/language/WFieldDef.h"

#include <QVariant>

#include <cstdint>
#include <memory>

class TCheckListBox;
class TDataDef;
class TDataSetDef;
class TFilterDef;
class TStrings;
class TWDataSetDef;
class TWDDField;
class TField;
class TWFieldDef;

inline constexpr char SWStatesNotChecked[] = "هيچيك از حالتهاي %s يا %s انتخاب نشدهاند.";
inline constexpr char SWTransKindMismatch[] = "Sys Error: TransKindKey mismatch in TWTransParams.Assign!";
inline constexpr char SWNoNextFix[] = "پرسنل \"بعدي\" وجود ندارد.";
inline constexpr char SWNoPriorFix[] = "پرسنل \"قبلي\" وجود ندارد.";
inline constexpr char SWNoNextOU[] = "واحد سازماني \"بعدي\" وجود ندارد.";
inline constexpr char SWNoPriorOU[] = "واحد سازماني \"قبلي\" وجود ندارد.";
inline constexpr char SWMonthsTable[] = "@_WMonths";
// Facility of the payroll reports over other departments.
inline constexpr int WAllDeptsRepFacility = 1071;

class TWageVQParams : public TInvVQParams {
 public:
  // Names of the departments the user may see, the number as the object;
  // true when every department was visible.
  static bool FillDeptNames(TStrings* list, int facility);
  static QString GetDeptNumList(int facility, bool& all);
  static QString GetUserDeptNumList();
  static void CheckStatesChecked(const TCheckListBox* list);
  // "AA": empty when a run of the month range exists, else "-1"; any other
  // text unchanged.
  static QString ResolveBPLogKeys(int fromMonth, int toMonth, const QString& keys);
  static QString ResolveMainLogKeys(int fromMonth, int toMonth, const QString& keys);
  static QString FormatNumRange(int64_t fromNum, int64_t toNum);
  static QString FormatMonthRange(int fromMonth, int toMonth);
  static QString BPStateCaption(int state);
  static QString HasMainDataCaption(int mode);

  // The month rows of a range as a derived table (wm_Month), months below
  // 1 skipping 0.
  static QString MonthsTableSQL(int fromMonth, int toMonth);
};

// Personnel filter.
class TWFixParams : public TWageVQParams {
 public:
  int64_t FromNum = 0, ToNum = 0;
  QString NameSearch;
  bool SearchFromStart = false;
  QString FixNumRangeCaption, NameSearchCaption;

  virtual void Assign(const TWFixParams& source);
  virtual void AddWhere(QString& where);
  virtual void AddReportVariables(TDataDef* dataDef);
  virtual void GetReportVariable(int contentId, QVariant& value);
  virtual void UpdateCaptions();
};

// Departments and organisation units.
class TWDeptOUParams : public TWageVQParams {
 public:
  TWDeptOUParams(int deptColumnKind, int allDeptsFacility, bool forReport);
  int DeptColumnKind = 0;
  QString DeptNums;
  QString OUCodeFrom, OUCodeTo, OUCodePattern;
  int AllDeptsFacility = WAllDeptsRepFacility;
  bool ForReport = true;

  virtual void Assign(const TWDeptOUParams& source);
  virtual void AddWhere(QString& where);
  virtual void MarkJoinTables(TDataSetDef* def);
  virtual void AddWhereFor(const QString& deptExpr, const QString& ouCodeExpr, QString& where);

  void ResolveDepts();
  QString GetDeptExpr() const;
  QString GetOUCodeExpr() const;
  void AddOUJoin(const QString& keyExpr, QString& sql) const;
  bool HasOUCodes() const { return !OUCodeFrom.isEmpty() || !OUCodeTo.isEmpty() || !OUCodePattern.isEmpty(); }
};

// Main salary records.
class TWMainParams : public TWageVQParams {
 public:
  TWMainParams(bool simplified, bool forReport);
  bool Simplified = false;
  int HasMainDataMode = 0;
  QString MainLogKeys = QStringLiteral("AA");
  bool HideBPedRecs = false;
  QString MainDataCaption;
  int ArtStates = 3;
  bool ForReport = true;

  virtual void Assign(const TWMainParams& source);
  virtual void AddWhere(QString& where);
  virtual void ApplyToMonth(int month, TDataSetDef* def);
  virtual void ApplyToMonthDepts(int month, const QString& depts, TDataSetDef* def);
  virtual void ApplyToMonthRange(int fromMonth, int toMonth, TDataSetDef* def);
  virtual void ApplyMonthRangeFilter(int fromMonth, int toMonth, TDataSetDef* def);
  virtual void ApplyToBPWRInf(int fromMonth, int toMonth, TDataSetDef* def);
  virtual void AddReportVariables(TDataDef* dataDef);
  virtual void GetReportVariable(int contentId, QVariant& value);
  virtual void UpdateCaptions();

  void AddMainLogCond(int fromMonth, int toMonth, QString& where);
  void AddArtStateCond(QString& where) const;

 private:
  void setMainJoin(TDataSetDef* def, QString exp, int fromMonth, int toMonth, const QString& monthExpr);
};

// Main records seen through back pay.
class TWBPParams : public TWageVQParams {
 public:
  explicit TWBPParams(bool forReport);
  QString BPLogKeys = QStringLiteral("AA");
  uint8_t MainState = 0;
  bool BPDataOnly = false;
  QString MainStateCaption;
  int BPArtStates = 3;
  bool ForReport = true;

  virtual void Assign(const TWBPParams& source);
  virtual void AddWhere(QString& where);
  virtual void ApplyToDataSetDef(int fromMonth, int toMonth, TWDataSetDef* def);
  virtual void AddReportVariables(TDataDef* dataDef);
  virtual void GetReportVariable(int contentId, QVariant& value);
  virtual void UpdateCaptions();
};

// Back-pay records of personnel over a month range.
class TWBP_Fix_Params : public TWageVQParams {
 public:
  int FromMonth = 0, ToMonth = 0;
  QString BPLogKeys = QStringLiteral("-1");
  int BPArtStates = 3;

  virtual void Assign(const TWBP_Fix_Params& source);
  virtual void ApplyToDataSetDef(TWDataSetDef* def);
};

// Wage events of one kind.
class TWTransParams : public TWageVQParams {
 public:
  TWTransParams(int transKindKey, bool forReport);
  TDateTime FromDate = 0, ToDate = 0;
  QString FromSeriesNum, ToSeriesNum;
  int ConfirmState = 3;
  int ArtState = 3;
  int TransKindKey = -1;
  int TransKindCode = 0;
  int DefSeries = 0;
  QString TransKindName;
  bool IsContract = false;
  bool Restricted = false;
  QString EffDateRangeCaption, SeriesNumRangeCaption;
  bool ForReport = true;

  virtual void Assign(const TWTransParams& source);
  virtual void AddWhere(QString& where);
  virtual void AddReportVariables(TDataDef* dataDef);
  // The print variant: 331 and 332 print-only.
  virtual void AddPrintReportVariables(TDataDef* dataDef);
  virtual void GetReportVariable(int contentId, QVariant& value);
  virtual void UpdateCaptions();

  void LoadTransKind();
  // The main salary records an event of the kind touches, as a key list.
  QString GetAffectedMainKeys(int fixKey, TDateTime recorded, TDateTime effDate, int series, int num);
};

// The master row of a master/detail payroll print.
class TBaseWageMstParams : public TWageVQParams {
 public:
  TBaseWageMstParams(int masterKind, int condSetGroup);
  ~TBaseWageMstParams() override;
  int MasterKind = 0;
  int MasterKey = 0;
  TFilterDef* Filter() const { return filter_; }
  bool NewPagePerMaster = false, ResetPageNumPerMaster = false, PrintEmptyMasters = true;

  virtual void SetMasterKey(int key) = 0;
  virtual void Assign(const TBaseWageMstParams& source);
  virtual void ApplyMasterWhere(TDataSetDef* def, bool byRange) = 0;
  virtual void AddOrderBy(QString& orderBy) {}
  virtual void AddReportVariables(TDataDef* dataDef) {}
  virtual void GetReportVariable(int contentId, QVariant& value) {}
  virtual void UpdateCaptions() {}

 private:
  TFilterDef* filter_;
};

class TWMstFixParams : public TBaseWageMstParams {
 public:
  TWMstFixParams(int condSetGroup, int facility, int deptColumnKind);
  ~TWMstFixParams() override;
  int64_t FromNum = 0, ToNum = 0;
  QString FixNumRangeCaption;
  TWDeptOUParams* DeptOU() const { return deptOU_.get(); }

  void SetMasterKey(int key) override;
  void Assign(const TBaseWageMstParams& source) override;
  void ApplyMasterWhere(TDataSetDef* def, bool byRange) override;
  void AddOrderBy(QString& orderBy) override;
  void AddReportVariables(TDataDef* dataDef) override;
  void GetReportVariable(int contentId, QVariant& value) override;
  void UpdateCaptions() override;
  virtual void MarkJoinTables(TDataSetDef* def);

  // At the end of the list: the message, then a silent abort, the current
  // person kept.
  void StepMaster(bool forward, int month);
  void StepMasterEx(bool forward, int month, bool bpOnly, int hasMainDataMode, const QString& bpLogKeys,
                    const QString& mainLogKeys);
  int GetDeptColumnKind() const;
  int GetFacility() const;

 private:
  std::unique_ptr<TWDeptOUParams> deptOU_;
};

class TWMstOUParams : public TBaseWageMstParams {
 public:
  TWMstOUParams();
  QString OUCodeFrom, OUCodeTo;
  bool ByLevel = false;
  int Level = 1;
  bool WithEarlierLeaves = true;
  QString PositionCaption, OUCodeRangeCaption;

  void SetMasterKey(int key) override;
  void Assign(const TBaseWageMstParams& source) override;
  void ApplyMasterWhere(TDataSetDef* def, bool byRange) override;
  void AddOrderBy(QString& orderBy) override;
  void AddReportVariables(TDataDef* dataDef) override;
  void GetReportVariable(int contentId, QVariant& value) override;
  void UpdateCaptions() override;

  void StepMaster(bool forward);
  // The detail's link to the master unit: by code prefix for a unit taken
  // at a level, by key for an operational one; :ou_Code and :ou_Key stay
  // parameters.
  QString GetMainDetailLink() const;
  QString GetFixDetailLink() const;
  QString LevelCondition() const;
};

// The output format of payroll values.
class TWFormatDef : public TWageVQParams {
 public:
  bool CommaInIntegers = false;
  uint8_t DigitShape = 0;
  QString DurationFormat = QStringLiteral("t");
  QString TimeFormat = QStringLiteral("t");
  uint8_t CurrFormat = 0;
  QString DateTimeFormat = QStringLiteral("ddddd\" - \"t");
  bool OmitDecZeros = false;
  QString ZeroText;
  bool LatinDates = false;
  QString DateFormat = QStringLiteral("ddddd");
  bool CommaInAmounts = true;
  uint8_t NegativeStyle = 0;
  int FreeAmountDigits = 2;
  bool CommaInDecimals = true;
  int DecimalDigits = 4;

  virtual void Assign(const TWFormatDef& source) { *this = source; }
  // The field's value as the format shows it; a null value gives the empty
  // text.
  static void FormatValue(const TWFormatDef& format, const TWFieldDef* fieldDef, TField* field, int fieldKind,
                          QString& text);
};
