// The two distribution fields of a voucher pattern's line: a determinant
// field and a number field of one event kind, each picked in the payroll
// field chooser among that kind's fields of the allowed data types. A
// change of kind drops both; OK needs both.
//
//   int enumField = 0, valueField = 0;
//   if (TWFPLDTRSelDlg::SelectFields(enumField, valueField)) ...   // field keys
#pragma once

#include "platform/ui/Forms.h"

class TBitBtn;
class TButton;
class TComboBox;
class TEdit;
class TLabel;

inline constexpr char SWFPLDTRCaption[] = "انتخاب فيلدهاي تسهيم";
inline constexpr char SWFPLDTRNotSet[] = ".فيلدهاي تسهيم تعيين نشدهاند";
// The data types the two pickers offer (bit n: type n): a determinant;
// the amounts, numbers and the duration.
inline constexpr unsigned WFPLDTREnumTypes = 64;
inline constexpr unsigned WFPLDTRValueTypes = 8255;

class TWFPLDTRSelDlg : public TForm {
  VIVUR_CLASS(TWFPLDTRSelDlg)
 public:
  explicit TWFPLDTRSelDlg(TComponent* owner);
  void AfterConstruction() override;

  TLabel *lbl_TransKind = nullptr, *lbl_EnumField = nullptr, *lbl_ValueField = nullptr;
  TComboBox* cb_TransKind = nullptr;
  TEdit *edt_EnumField = nullptr, *edt_ValueField = nullptr;
  TButton *btn_EnumField = nullptr, *btn_ValueField = nullptr;
  TBitBtn *btn_Ok = nullptr, *btn_Cancel = nullptr;

  int EnumField = 0, ValueField = 0;

  // The kinds listed, the given fields shown and their kind chosen.
  void Setup(int enumField, int valueField);
  // The event kind chosen; 0 when none is.
  int TransKindKey() const;
  // The chooser over the kind's fields of the allowed types; the field
  // picked shown and kept.
  void ChooseField(bool enumField);

  void cb_TransKindChange(TObject* Sender);
  void FormCloseQuery(bool& canClose);

  static bool SelectFields(int& enumField, int& valueField);

 private:
  void showField(bool enumField);
};
