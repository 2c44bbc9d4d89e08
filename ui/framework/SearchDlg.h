// The search dialog of list screens: the user picks a column, an operator
// (or a free or begins-with search for texts) and a value, and the dialog
// turns the choice into the dataset's search record. It only collects and
// checks; the frame asks its dataset to search the loaded rows and then the
// server. A frame keeps one dialog per dataset, so the last choice stays.
//
//   dlg->LoadFields(dataSetDef, QStringLiteral("ut_Name"));
//   if (dlg->ShowModal() == mrOk) ds->SearchAndTell(false, dlg->LocateInf);
//
// Errors of ReadSearchInf (no column, a column no longer bound, a value
// that does not convert) are shown and keep the dialog open.
#pragma once

#include "core/ui/OrvaCDSSearch.h"
#include "platform/ui/Forms.h"

class TBitBtn;
class TCheckBox;
class TCheckListBox;
class TComboBox;
class TComboBox_Srch;
class TDataSetDef;
class TDDField;
class TEdit;
class TLabel;
class TRadioGroup;
class TSpeedButton;
class TWinControl;
class TZfdCodeEdit;
class TZfdDateEdit;
class TZfdNumEdit;

inline constexpr char SNoSearchableField[] = "هيچيك از فيلدها قابل انتخاب نميباشند.";
inline constexpr char SRuntimeFieldNotSet[] = "Runtime field is not set for ";
inline constexpr char SNoVisibleEditControl[] = "No Visible Edit Control!";
inline constexpr char SEllipsisDefaultHint[] = "انتخاب محتوي";
// The operator of a free, begins-with or check-list search.
inline constexpr uint8_t SearchOpLike = 6;

class TSearchDlg : public TForm {
  VIVUR_CLASS(TSearchDlg)
 public:
  explicit TSearchDlg(TComponent* owner) : TForm(owner) {}
  QStringList DfmResources() const override;

  TComboBox_Srch* cb_Fields = nullptr;
  TComboBox* cb_Operators = nullptr;
  TLabel* lbl_Contains = nullptr;
  TLabel* lbl_Field = nullptr;
  TLabel* lbl_Value = nullptr;
  TEdit* edt_SearchStr = nullptr;
  TZfdCodeEdit* edt_Code = nullptr;
  TZfdNumEdit* edt_Num = nullptr;
  TZfdDateEdit* edt_Date = nullptr;
  TComboBox* cb_PickList = nullptr;
  TCheckListBox* clb_Mask = nullptr;
  TSpeedButton* btn_Ellipsis = nullptr;
  TCheckBox* cb_LatinDate = nullptr;
  TRadioGroup* rg_SearchKind = nullptr;
  TRadioGroup* rg_SearchScope = nullptr;
  TBitBtn* btn_OK = nullptr;
  TBitBtn* btn_Cancel = nullptr;

  TOrvaCDSLocateInf LocateInf;
  // The report frame's form-setting index: above 0 the application object
  // decides which fields a report may search.
  int ReportIndex = 0;
  int MaskFieldIndex = -1;
  bool EditsShifted = false;

  // ---- virtual operations ----
  virtual void ReadSearchInf();
  virtual void FieldChanged();
  virtual void LoadFields(TDataSetDef* dataSetDef, const QString& defaultFieldName);

  bool IsSearchableField(TDDField* fieldDef);
  // The field definition of the selected entry (none: no entry).
  TDDField* SelectedField() const;
  // The value edit on show: text, code, number, date (none: a list shows).
  TWinControl* VisibleValueEdit() const;

  void FormCreate(TObject* Sender);
  void FormCloseQuery(TObject* Sender, bool& CanClose);
  void cb_FieldsChange(TObject* Sender);
  void btn_EllipsisClick(TObject* Sender);
  void cb_LatinDateClick(TObject* Sender);
  void rg_SearchKindClick(TObject* Sender);

 private:
  void ShowValueEdit(TDDField* fd);
  void ReadValueTexts(TDDField* fd);
  void ReadTypedValue(TDDField* compared);
  void showOperators(bool exact);
  void setEditsShifted(bool on);
  TDataSetDef* dataSetDef_ = nullptr;
};
