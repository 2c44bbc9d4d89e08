// The editor of one filter condition: a field of the report's dataset
// definition, an operator that suits it, a value in the editor that suits
// the field's type and edit style, and the connective with the conditions
// above. The condition list owns one, sets it up once per definition and
// shows it for each add, insert or edit:
//
//   dlg->SetupFields(def, false, filter->Aggregate);
//   dlg->CondToControls(cond);
//   if (dlg->ShowModal() == mrOk) dlg->ApplyToCond(cond);
//
// OK reads the controls into the working condition; a refusal (no field)
// is shown and keeps the dialog open.
#pragma once

#include "platform/ui/Forms.h"
#include "ui/framework/FilterDef.h"

#include <memory>
#include <vector>

class TBitBtn;
class TCheckBox;
class TCheckListBox;
class TComboBox;
class TComboBox_Srch;
class TDDField;
class TDataSetDef;
class TEdit;
class TListBox;
class TRadioGroup;
class TSpeedButton;
class TZfdCodeEdit;
class TZfdDateEdit;
class TZfdNumEdit;

// May refuse (or admit) a field the rules of the dialog decided on.
using TFilterFieldEvent = Event<void(TDataSetDef* ADataSetDef, TDDField* AField, bool& Accept)>;

class TFilterCondDlg : public TForm {
  VIVUR_CLASS(TFilterCondDlg)
 public:
  explicit TFilterCondDlg(TComponent* owner);
  ~TFilterCondDlg() override;
  QStringList DfmResources() const override;
  void AfterConstruction() override;

  TComboBox_Srch* cb_Fields = nullptr;
  TListBox* lb_Operators = nullptr;
  TEdit* edt_SearchStr = nullptr;
  TZfdCodeEdit* edt_Code = nullptr;
  TZfdNumEdit* edt_Num = nullptr;
  TZfdDateEdit* edt_Date = nullptr;
  TComboBox* cb_PickList = nullptr;
  TCheckListBox* clb_Mask = nullptr;
  TSpeedButton* btn_Ellipsis = nullptr;
  TCheckBox* cb_LatinDate = nullptr;
  TRadioGroup* rg_CondOp = nullptr;
  TBitBtn* btn_OK = nullptr;
  TBitBtn* btn_Cancel = nullptr;

  TFilterCond* WorkCond() const { return workCond_.get(); }
  TFilterFieldEvent OnFieldFilter;
  bool NoJoinedFields = false;
  // Positive: only fields the application allows for this data definition.
  int FieldAccessKey = 0;
  // The field whose choices fill clb_Mask; -1: none.
  int MaskFieldIndex = -1;

  virtual void ControlsToCond();
  virtual void SelectOperator(TFilterOperator op);
  virtual void SetupFields(TDataSetDef* def, bool print, bool aggregate);
  virtual void FieldChanged();
  virtual void OperatorChanged();

  void CondToControls(const TFilterCond* cond);
  void ApplyToCond(TFilterCond* cond) const;
  // The entry of the condition's field in cb_Fields, -1 when not offered.
  int FindFieldIndex(const TFilterCond* cond) const;
  TDDField* SelectedField() const;
  TFilterOperator SelectedOperator() const;
  // The operators a field offers, in enumeration order.
  static std::vector<TFilterOperator> OperatorsFor(const TDDField* field);
  // The one value editor now shown, or null.
  TWinControl* VisibleValueEditor() const;

  void cb_FieldsChange(TObject* Sender);
  void lb_OperatorsClick(TObject* Sender);
  void FormCloseQuery(TObject* Sender, bool& CanClose);
  void btn_EllipsisClick(TObject* Sender);
  void cb_LatinDateClick(TObject* Sender);

 private:
  bool isFilterable(TDDField* f) const;
  void showEllipsis(bool show, const TDDField* f);
  void readTypedValue(TFilterCond& c, const TDDField* f) const;
  void showTypedValue(const TFilterCond& c, const TDDField* f);

  std::unique_ptr<TFilterCond> workCond_;
  TDataSetDef* def_ = nullptr;
  bool print_ = false, aggregate_ = false;
  std::vector<TDDField*> fields_;
  std::vector<TFilterOperator> operatorSet_;
  bool ellipsisShown_ = false;
};
