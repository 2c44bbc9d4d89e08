// The print of a detail code-pattern set: one row per line of the set with
// the turnover and remainder columns of the details whose codes match the
// line's pattern, in four or eight columns. The detail balance window
// creates it, hands it its options and runs the print; the template reads
// the lines of the code set, fills their amounts from the window's balance
// dataset with the code-set calculator, sorts them and answers the print's
// variables.
//
//   TDetCSPrnTmpl* t = Create<TDetCSPrnTmpl>(nullptr, window, true);
//   t->PrepareForCodeSet(0, true, sortFields, codeSetKey);
//   RunPrnTemplate(t, PrnModePrint);
#pragma once

#include "platform/rtl/DateTime.h"
#include "ui/framework/PrnTemplate.h"

#include <QString>

class TDataDef;
class TDataSet;
class TDataSetDef;
class TSortDef;

inline constexpr char SDetCodeSetNotFound[] = "مجموعه الگوي كد تفصيلي مورد نظر يافت نشد (حذف شده است).";
inline constexpr char SCodeSetRowOrder[] = "رديف سطرهاي مجموعه در زمان تعريف";
inline constexpr char SRepIndexName[] = "_RepIndexName";

// The print kinds (stored templates and column sets).
inline constexpr int DetCS4PrnKind = 197;
inline constexpr int DetCS8PrnKind = 198;

// What the template reads of the detail balance window.
class IDetCSBalanceWindow {
 public:
  virtual ~IDetCSBalanceWindow() = default;
  // One row per detail code (det_Code) with bal_Deb, bal_Cre, or the six
  // eight-column amounts bal_Deb1 ... bal_Cre4.
  virtual TDataSet* BalanceDataSet() = 0;
  // The report definitions of the code-set lines (dd_DetCS4, dd_DetCS8).
  virtual TDataDef* DetCSDataDef(bool fourColumns) = 0;
  // The window keeps the code-set options of the print.
  virtual void SetCodeSetParams(int rowsMode, bool sumZeroed, int codeSetKey, const QString& sortFields) = 0;
  // The text of a print variable the window answers (101 to 108, 130 to
  // 132); empty when it has none.
  virtual QString VariableText(int contentId) = 0;
  // The range and, in eight columns, the before-the-range part; 0: none.
  virtual TDateTime RangeStartDate() = 0;
  virtual TDateTime RangeEndDate() = 0;
  virtual TDateTime BeforeRangeStartDate() = 0;
  virtual TDateTime BeforeRangeEndDate() = 0;
};

class TDetCSPrnTmpl : public TSimpleTemplate {
  VIVUR_CLASS(TDetCSPrnTmpl)
 public:
  // Requires facilities 237 and 235 (the refusal and a silent abort).
  TDetCSPrnTmpl(TComponent* owner, IDetCSBalanceWindow* window, bool fourColumns);
  ~TDetCSPrnTmpl() override;

  IDetCSBalanceWindow* Window = nullptr;
  int RowsMode = 0;
  bool SumZeroed = true;
  int CodeSetKey = -1;
  bool FourColumns = true;
  TSortDef* SortDef = nullptr;
  // The run-time definition of the dynamic dataset.
  TDataSetDef* RunDSD = nullptr;
  QString CodeSetName;
  QString RowOrderCaption;

  void SetParams(int rowsMode, bool sumZeroed, const QString& sortFields, int codeSetKey);
  // A code set deleted meanwhile: the error message and a silent abort.
  void PrepareForCodeSet(int rowsMode, bool sumZeroed, const QString& sortFields, int codeSetKey);
  // The print variables; any other id leaves the value.
  void GetVirtualValue(int contentId, QVariant& value);

  // ---- virtual operations ----
  virtual void ApplyWhere();
  virtual void ApplySortFields();
  virtual void CalculateLines();
  virtual void SortRows();
  virtual void DropReportIndex();

  void BeginWait() override;
  void DynCDSAfterOpen(TDataSet* DataSet);
};

// The report definitions' handler for templates: the variables of a
// detail code-set print.
void DetCSPrnGetVDataInTmpl(TObject* Sender, TComponent* AComp, class TVirtualField* VField, QVariant& VData);
