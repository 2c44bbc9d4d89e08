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

#include <functional>

class TClientDataSet;
class TComboBox;
class TDataDef;
class TVirtualField;
class TDataSetDef;
class TDDField;
class TField;
class TStrings;

inline constexpr char SWNoPrgVariable[] = "فاقد متغير برنامه";
inline constexpr char SWInvalidEnumNum[] = "Invalid Enum Num";

// The apportionment fields of a salary pattern line (the pattern screens'
// dialog registers it): true with the chosen determinant and number fields'
// keys.
using TWFPLDTRSelector = std::function<bool(int& enumFieldKey, int& valueFieldKey)>;
void SetWFPLDTRSelector(TWFPLDTRSelector selector);

// The description template of a pattern line edited in its dialog (the
// vouchers' screens register it): the field fpl_TransDesc (mode 0) or
// trfpl_TransDesc (mode 1) of the grid column or edit that asked.
using TWFPLDescEditor = std::function<void(const QString& fieldName, int mode, TObject* control)>;
void SetWFPLDescEditor(TWFPLDescEditor editor);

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
  // The voucher patterns.
  TDataDef *dd_WFinPats = nullptr, *dd_SingleWFinPat = nullptr, *dd_PrnWFinPats = nullptr, *dd_WTransFinPats = nullptr,
           *dd_SingleWTransFinPat = nullptr, *dd_PrnWTransFinPats = nullptr;
  TDataSetDef *dsd_WFinPats = nullptr, *dsd_SingleWFinPat = nullptr, *dsd_WFinPatLines = nullptr,
              *dsd_PrnWFinPats = nullptr, *dsd_PrnWFinPatLines = nullptr, *dsd_WTransFinPats = nullptr,
              *dsd_SingleWTransFinPat = nullptr, *dsd_WTransFinPatLines = nullptr, *dsd_PrnWTransFinPats = nullptr,
              *dsd_PrnWTransFinPatLines = nullptr;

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
  // The event patterns' content kinds (0..2) and determinant sources (0..3).
  static QString GetEventContentKindCaption(int kind);
  static QString GetEventEnumUseCaption(int kind);
  // What a pattern line's payroll field column offers in the picker: the
  // record kind (0 when the line's content kind names none), the data types
  // as a set of bits and the key column written; false for another column.
  struct TWageFieldPick {
    int RecordKind = 0;
    unsigned DataTypes = 0;
    QString KeyField;
  };
  static bool WageFieldPickOf(TField* displayField, TWageFieldPick& pick);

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

  // ---- voucher pattern lines ----
  void WageFieldEditBtnClick(TObject* Sender);
  void WageFieldGetText(TField* Sender, QString& Text, bool DisplayText);
  void fpl_DTRFieldsNumNameEditBtnClick(TObject* Sender);
  void fpl_TransDescEditBtnClick(TObject* Sender);
  void trfpl_TransDescEditBtnClick(TObject* Sender);
  void acc_KeyValidate(TField* Sender);
  void acc_CodeValidate(TField* Sender);
  void acc_CodeEditBtnClick(TObject* Sender);
  void acc_NameEditBtnClick(TObject* Sender);
  void acc_NameValidate(TField* Sender);
  void det_KeyValidate(TField* Sender);
  void det_CodeValidate(TField* Sender);
  void det_CodeEditBtnClick(TObject* Sender);
  void det_NameEditBtnClick(TObject* Sender);
  void det_NameValidate(TField* Sender);
  void fpl_TotalStateDecideByValue(TDDField* AFieldDef, TClientDataSet* ADataSet, TField* AField, bool AChanged);
  void trfpl_TotalStateDecideByValue(TDDField* AFieldDef, TClientDataSet* ADataSet, TField* AField, bool AChanged);
  void fpl_ContentTypeDecideByValue(TDDField* AFieldDef, TClientDataSet* ADataSet, TField* AField, bool AChanged);
  void fpl_CurrContentTypeDecideByValue(TDDField* AFieldDef, TClientDataSet* ADataSet, TField* AField, bool AChanged);
  void fpl_AmntContentTypeDecideByValue(TDDField* AFieldDef, TClientDataSet* ADataSet, TField* AField, bool AChanged);
  void trfpl_ContentTypeDecideByValue(TDDField* AFieldDef, TClientDataSet* ADataSet, TField* AField, bool AChanged);
  void trfpl_CurrContentTypeDecideByValue(TDDField* AFieldDef, TClientDataSet* ADataSet, TField* AField, bool AChanged);
  void trfpl_AmntContentTypeDecideByValue(TDDField* AFieldDef, TClientDataSet* ADataSet, TField* AField, bool AChanged);
  void fpl_UseEnumDecideByValue(TDDField* AFieldDef, TClientDataSet* ADataSet, TField* AField, bool AChanged);
  void trfpl_UseEnumDecideByValue(TDDField* AFieldDef, TClientDataSet* ADataSet, TField* AField, bool AChanged);
  void fpl_UseEnumAccDecideByValue(TDDField* AFieldDef, TClientDataSet* ADataSet, TField* AField, bool AChanged);
  void trfpl_UseEnumAccDecideByValue(TDDField* AFieldDef, TClientDataSet* ADataSet, TField* AField, bool AChanged);
  void fpl_UseEnumDetDecideByValue(TDDField* AFieldDef, TClientDataSet* ADataSet, TField* AField, bool AChanged);
  void trfpl_UseEnumDetDecideByValue(TDDField* AFieldDef, TClientDataSet* ADataSet, TField* AField, bool AChanged);
  void fpl_UseDTRDecideByValue(TDDField* AFieldDef, TClientDataSet* ADataSet, TField* AField, bool AChanged);
  void fpl_UseDTRAccDecideByValue(TDDField* AFieldDef, TClientDataSet* ADataSet, TField* AField, bool AChanged);
  void fpl_UseDTRDetDecideByValue(TDDField* AFieldDef, TClientDataSet* ADataSet, TField* AField, bool AChanged);
  void fpl_AccSrcDecideByValue(TDDField* AFieldDef, TClientDataSet* ADataSet, TField* AField, bool AChanged);
  void trfpl_AccSrcDecideByValue(TDDField* AFieldDef, TClientDataSet* ADataSet, TField* AField, bool AChanged);
  void fpl_DetSrcDecideByValue(TDDField* AFieldDef, TClientDataSet* ADataSet, TField* AField, bool AChanged);
  void trfpl_DetSrcDecideByValue(TDDField* AFieldDef, TClientDataSet* ADataSet, TField* AField, bool AChanged);
  void fpl_UseStaffDetDecideByValue(TDDField* AFieldDef, TClientDataSet* ADataSet, TField* AField, bool AChanged);
  void trfpl_UseStaffDetDecideByValue(TDDField* AFieldDef, TClientDataSet* ADataSet, TField* AField, bool AChanged);

 private:
  void preparePatternDefs();
  // While a key handler re-reads the joined names.
  int inKey_ = 0;
};

extern TWPrgsDD_DM* WPrgsDD_DM;
// Raises when the module was not made.
TWPrgsDD_DM& WPrgsDD();

// Registers the module with the definition modules made at start.
void RegisterWPrgsDDModules();
