// The definition module of the payroll export methods: for dBase (DDIds
// 443 list, 444 one method and print) and text files (445, 446), each in
// the events family (a method of one event kind) and the main family. Only
// the events family's definitions carry fields in the module's text; the
// main family's are merged from them at creation, less the event columns,
// and the lists and prints take the one method's fields. The line screens
// show a method's header above its lines without editing it.
//
// The payroll fields and programs a line or method names belong to payroll,
// which lends their choosers and descriptions (SetWageFieldServices); until
// it does, a field shows nothing and its chooser offers nothing.
//
//   TWExportDD_DM& m = WExportDD();   // made on first use, one per process
#pragma once

#include "fileio/ExpDefRoutines.h"
#include "platform/ui/Forms.h"

class TClientDataSet;
class TDataDef;
class TDataSetDef;
class TDDField;
class TField;

inline constexpr char STransKindGone[] = "نوع رخداد يافت نشد (يا حذف شده است).";
inline constexpr char SWExpPrgGone[] = "برنامه انتخاب شده براي فرم گزارش يافت نشد (يا حذف شده است).";
inline constexpr char SChoosePrgCaption[] = "انتخاب برنامه براي روش صدور";
inline constexpr char SChooseWageFieldCaption[] = "انتخاب فیلد";
inline constexpr char SDBFFileDlgTitle[] = "DBF انتخاب يک فايل";
inline constexpr char SDBFFileFilter[] = "DBF Files (*.dbf)|*.dbf|Any File|*.*";

// Field groups of the payroll field chooser.
enum : int {
  wfgFix = 1,
  wfgWR = 2,
  wfgMain = 3,
  wfgMainDiff = 4,
  wfgMainBeforeBP = 5,
  wfgTrans = 7,
};

// What payroll lends the export methods: its field managers and choosers.
class IWageFieldServices {
 public:
  virtual ~IWageFieldServices() = default;
  // The chooser of the fields of a group (of the event kind for group 7),
  // on the current key; true with the chosen key.
  virtual bool ChooseField(int group, int transKindKey, const QString& caption, int& fieldKey) = 0;
  // A field's number, name, data type and whether it has a pick list;
  // IsSet false for a key that names no field.
  virtual TWExpFieldInfo FieldInfo(int group, int fieldKey, int& num, QString& name) = 0;
  // The chooser of the payroll programs; true with the chosen key.
  virtual bool ChooseProgram(const QString& caption, int& prgKey) = 0;
};
// Not owned; null withdraws them.
void SetWageFieldServices(IWageFieldServices* services);
IWageFieldServices* WageFieldServices();

class TWExportDD_DM : public TDataModule {
  VIVUR_CLASS(TWExportDD_DM)
 public:
  explicit TWExportDD_DM(TComponent* owner);
  ~TWExportDD_DM() override;
  QStringList DfmResources() const override;

#define VIVUR_WEXP_DEFS(Fam, Kind)                                                                \
  TDataSetDef *dsd_Single##Fam##Kind##ExpDefs = nullptr, *dsd_##Fam##Kind##ExpLines = nullptr,   \
              *dsd_##Fam##Kind##ExpDefs = nullptr, *dsd_Prn##Fam##Kind##ExpDefs = nullptr,        \
              *dsd_Prn##Fam##Kind##ExpLines = nullptr;                                             \
  TDataDef *dd_##Fam##Kind##ExpDefs = nullptr, *dd_Single##Fam##Kind##ExpDefs = nullptr,         \
           *dd_Prn##Fam##Kind##ExpDefs = nullptr;
  VIVUR_WEXP_DEFS(WTR, DBF)
  VIVUR_WEXP_DEFS(W, DBF)
  VIVUR_WEXP_DEFS(WTR, Txt)
  VIVUR_WEXP_DEFS(W, Txt)
#undef VIVUR_WEXP_DEFS

  void DataModuleCreate(TObject* Sender);
  void TransKindKeyValidate(TField* Sender);
  void PrgKeyValidate(TField* Sender);
  void PrgDescValidate(TField* Sender);
  void PrgDescEditBtnClick(TObject* Sender);
  void ded_FileNameEditBtnClick(TObject* Sender);
  void ted_SeparatorDescEditBtnClick(TObject* Sender);
  void ted_SeparatorDescCalc(TField* AField, TDDField* AFieldDef);
  void DateTimeDurFormatEditBtnClick(TObject* Sender);
  void WageFieldEditBtnClick(TObject* Sender);
  void WageFieldGetText(TField* Sender, QString& Text, bool DisplayText);
  // del_ContentDesc, tel_ContentDesc: the name of the line's payroll field,
  // or the caption of its program or method variable.
  void ContentDescGetText(TField* Sender, QString& Text, bool DisplayText);
  void del_ContentTypeDecideByValue(TDDField* AFieldDef, TClientDataSet* ADataSet, TField* AField, bool AChanged);
  void tel_ContentTypeDecideByValue(TDDField* AFieldDef, TClientDataSet* ADataSet, TField* AField, bool AChanged);
  void del_ContentFieldKeyDecideByValue(TDDField* AFieldDef, TClientDataSet* ADataSet, TField* AField, bool AChanged);
  void tel_ContentFieldKeyDecideByValue(TDDField* AFieldDef, TClientDataSet* ADataSet, TField* AField, bool AChanged);
  void tel_DstFieldIsNumDecideByValue(TDDField* AFieldDef, TClientDataSet* ADataSet, TField* AField, bool AChanged);
  void tel_WidthDecideByValue(TDDField* AFieldDef, TClientDataSet* ADataSet, TField* AField, bool AChanged);

  // Which options of the current line apply, by its content, its field and
  // (text lines) its width, numeric flag and the method's code page.
  static TWExpLineOptions LineOptions(TClientDataSet* lines, const char* prefix);

 private:
  void applyOptions(TClientDataSet* lines, const char* prefix);
  void contentTypeDecide(TClientDataSet* lines, const char* prefix);
  int inPrgKey_ = 0;
};

TWExportDD_DM& WExportDD();
