// The payroll worksheets' "set one field at once": which field of the
// worksheet and which new value (or clearing it) for the row under the
// cursor or every marked row. The value editor follows the field's payroll
// data type; the worksheet keeps the last answer and passes it in again,
// so the dialog opens on the same field and value.
//
//   TWMultiRecEditValue v = last;
//   if (TWMultiRecEditDlg::Execute(worksheetDef, markedRows, v)) ...   // v.FieldName, v.Clear, the typed value
#pragma once

#include "payroll/runtime/ui/WWorksheetTexts.h"
#include "platform/rtl/Currency.h"
#include "platform/rtl/DateTime.h"
#include "platform/ui/Forms.h"

#include <vector>

class TBitBtn;
class TCheckBox;
class TComboBox;
class TComboBox_Srch;
class TDataSetDef;
class TEdit;
class TLabel;
class TWDDField;
class TZfdCodeEdit;
class TZfdDateEdit;
class TZfdNumEdit;

inline constexpr char SWMultiRecEditCurrent[] = "اصلاح سطر تحت مکاننما";
inline constexpr char SWMultiRecEditMarked[] = "اصلاح سطرهاي علامتگذاري شده (تعداد %d)";
inline constexpr char SWMultiRecEditNoValue[] = "مقدار جديد فيلد تعيين نشده است.";

struct TWMultiRecEditValue {
  QString FieldName;
  int DataType = 0;
  // Integers and pick-list values (5), member keys (6), currency units (7)
  // and quantity units (8).
  int IntValue = 0;
  // Decimal numbers (4) and durations (13).
  double FloatValue = 0;
  // Dates (10), times (11), dates with times (12).
  TDateTime DateTimeValue = 0;
  // Amounts (0, 1, 3) and quantities (2), fixed point.
  Currency FixedValue;
  QString StrValue;  // 9
  bool Clear = false;
};

class TWMultiRecEditDlg : public TForm {
  VIVUR_CLASS(TWMultiRecEditDlg)
 public:
  explicit TWMultiRecEditDlg(TComponent* owner);
  void AfterConstruction() override;

  TLabel* lbl_Msg = nullptr;
  TLabel* lbl_Field = nullptr;
  TComboBox_Srch* cb_Field = nullptr;
  TLabel* lbl_Value = nullptr;
  TZfdNumEdit* edt_Num = nullptr;
  TComboBox* cb_PickList = nullptr;
  TEdit* edt_Int = nullptr;
  TZfdCodeEdit* edt_EnumCode = nullptr;
  TComboBox* cb_CurrUnit = nullptr;
  TComboBox* cb_AmntUnit = nullptr;
  TEdit* edt_Str = nullptr;
  TZfdDateEdit* edt_DateTime = nullptr;
  TCheckBox* cb_Clear = nullptr;
  TBitBtn *btn_OK = nullptr, *btn_Cancel = nullptr;

  void Setup(TDataSetDef* def, int markedCount, const TWMultiRecEditValue& previous);
  // The chosen column; null when none.
  TWDDField* CurrentField() const;
  // The editor the chosen column's type takes.
  TWinControl* ValueEditor() const;
  void cb_FieldChange();
  void cb_ClearClick();
  void FormCloseQuery(bool& canClose);
  // The answer (after a successful close query).
  const TWMultiRecEditValue& Value() const { return value_; }

  // The columns a worksheet may set at once: plain written columns of a
  // payroll field.
  static bool IsEditableColumn(const TWDDField* field);
  static bool Execute(TDataSetDef* def, int markedCount, TWMultiRecEditValue& value);

 private:
  void showEditor(int dataType);
  bool takeValue();
  int groupOf(const TWDDField* f) const;

  std::vector<TWDDField*> fields_;
  TWMultiRecEditValue previous_, value_;
  bool pickListFilled_ = false;
  int enumKey_ = 0;
};
