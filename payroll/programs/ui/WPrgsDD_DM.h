// The definition module of the program-bearing tables: the lists of other
// programs (dd_WOtherPrgs, 404) and additional processes (dd_WProcessDef,
// 412), the calculation methods (dd_WSysPrgs, 413), the event kinds
// (dd_WTransKinds, 399), a program's symbols (dd_WSymbols, 411, filled on
// the client), the program editor's generic definition (dd_WEditor, bound
// to a kind's table at run time by TWPrgInf), their field handlers, and the
// lookups of programs, processes, event kinds and program variables that
// other screens call. One module for the process.
//
//   int code = 0; QString name;
//   if (WPrgsDD().GetOtherPrgByKey(key, code, name)) ...
//   int at = WPrgsDD().FillOtherPrgList(strings, key);   // "(3)  حقوق"
#pragma once

#include "platform/ui/Forms.h"

class TClientDataSet;
class TComboBox;
class TDataDef;
class TVirtualField;
class TDataSetDef;
class TDDField;
class TField;
class TStrings;

inline constexpr char SWNoPrgVariable[] = "فاقد متغير برنامه";

// What the constants editor and its print answer for the month text of
// dd_WTC's virtual field 101.
class IWTCMonthText {
 public:
  virtual ~IWTCMonthText() = default;
  virtual QString WTCMonthText() const = 0;
};

// The program editor's caret, line and column from 1, for dd_WEditor's
// virtual fields 101 to 103.
class IWEditorCaret {
 public:
  virtual ~IWEditorCaret() = default;
  virtual int CaretLine() const = 0;
  virtual int CaretColumn() const = 0;
};

// The lists FillCodeList reads.
enum : int { wclOtherPrgs = 0, wclProcesses = 1, wclTransKinds = 2 };

class TWPrgsDD_DM : public TDataModule {
  VIVUR_CLASS(TWPrgsDD_DM)
 public:
  explicit TWPrgsDD_DM(TComponent* owner);
  ~TWPrgsDD_DM() override;
  QStringList DfmResources() const override;

  TDataDef *dd_WOtherPrgs = nullptr, *dd_WProcessDef = nullptr, *dd_WEditor = nullptr, *dd_WSysPrgs = nullptr,
           *dd_WTransKinds = nullptr, *dd_WSymbols = nullptr, *dd_WTC = nullptr;
  TDataSetDef *dsd_WOtherPrgs = nullptr, *dsd_WProcessDef = nullptr, *dsd_WEditor = nullptr, *dsd_WSysPrgs = nullptr,
              *dsd_WTransKinds = nullptr, *dsd_WSymPrg = nullptr, *dsd_WSymbols = nullptr, *dsd_WTC = nullptr;

  // ---- lookups (a missing row is no error) ----
  // False for a key or code below 1 and for no row.
  bool GetOtherPrgByKey(int key, int& code, QString& name);
  bool GetOtherPrgByCode(int code, int& key, QString& name);
  bool GetTransKindKeyByCode(int code, int& key);
  // One item per row of the list in code order, its object the key (the
  // code when byCode); captions "(code)  name" (mode 0), the name (1) or
  // the code (other modes). The index of the item whose object is wanted,
  // 0 when none is.
  int FillCodeList(int listKind, int captionMode, int wanted, bool byCode, TStrings* strings);
  int FillOtherPrgList(TStrings* strings, int wantedKey);
  int FillProcessList(TStrings* strings, int wantedKey);
  void FillProcessCombo(TComboBox* combo, int key);
  int FillTransKindList(TStrings* strings, int wantedKey, int captionMode);
  int FillTransKindCodeList(TStrings* strings, int wantedCode, int captionMode);
  void FillTransKindCombo(TComboBox* combo, int key);

  // The program variables of a symbol list as the pick list of a field
  // of the definition ("-1" "فاقد متغير برنامه" for an empty list).
  static void FillProgramVariableList(const QString& symbols, TDataSetDef* def, const QString& fieldName);
  // A variable's caption from the field's pick list, else its written
  // name (A0..Z9; the bare number outside 0..259), with the unit's name.
  static void FormatProgramVariable(TDDField* field, int number, int currUnit, int unit, QString& text);

  // The captions of the voucher patterns' kinds (0..2) and of the content
  // kinds of their lines (0..6); empty outside.
  static QString GetFinPatKindCaption(int kind);
  static QString GetContentKindCaption(int kind);

  // ---- handlers ----
  // The value kinds of a constant as the pick list of tc_DataType.
  void DataModuleCreate(TObject* Sender);
  // Only the value field of the chosen type is open.
  void tc_DataTypeDecideByValue(TDDField* AFieldDef, TClientDataSet* ADataSet, TField* AField, bool AChanged);
  void dd_WTCGetVDataInFrame(TObject* ASender, TComponent* AComp, TVirtualField* VField, QVariant& VData);
  void dd_WTCGetVDataInTmpl(TObject* ASender, TComponent* AComp, TVirtualField* VField, QVariant& VData);
  void dd_WEditorGetVDataInFrame(TObject* ASender, TComponent* AComp, TVirtualField* VField, QVariant& VData);
  void u_NumValidate(TField* Sender);
  void dsd_WEDateTimeValidate(TField* Sender);
  void spu_NumValidate(TField* Sender);
  void MonthStrCalc(TField* AField, TDDField* AFieldDef);
  void TransKindKeyValidate(TField* Sender);
  void cu_NumValidate(TField* Sender);
  void ut_NumValidate(TField* Sender);
};

extern TWPrgsDD_DM* WPrgsDD_DM;
// Raises when the module was not made.
TWPrgsDD_DM& WPrgsDD();

// Registers the module with the definition modules made at start.
void RegisterWPrgsDDModules();
