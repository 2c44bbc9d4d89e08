// The page "فرمت" of the payroll record views' dialogs: it edits one
// TWFormatDef (date, time and date-time patterns shown as samples of the
// current moment, the calendar, digit counts, separators, digit shape, the
// text of zero, negative numbers and the unit mark).
//
//   frame->SetFormat(&params.Format);
//   frame->Validate();          // raises with the count's caption
//   frame->GetFormat(&params.Format);
#pragma once

#include "platform/ui/Forms.h"

#include <QStringList>

class TCheckBox;
class TComboBox;
class TEdit;
class TLabel;
class TWFormatDef;

inline constexpr char SWDigitCountRange[] = "%s بايد بين صفر و %d باشد.";

class TWFormatDefFrame : public TFrame {
  VIVUR_CLASS(TWFormatDefFrame)
 public:
  explicit TWFormatDefFrame(TComponent* owner) : TFrame(owner) {}
  void AfterConstruction() override;

  TLabel *lbl_DateFormat = nullptr, *lbl_TimeFormat = nullptr, *lbl_DateTimeFormat = nullptr;
  TComboBox *cb_DateFormat = nullptr, *cb_TimeFormat = nullptr, *cb_DateTimeFormat = nullptr;
  TCheckBox* cb_LatinDate = nullptr;
  TLabel *lbl_DigitCountFloat = nullptr, *lbl_DigitCountFreeCurr = nullptr;
  TEdit *edt_DigitCountFloat = nullptr, *edt_DigitCountFreeCurr = nullptr;
  TCheckBox *cb_CommaSepCurr = nullptr, *cb_CommaSepInt = nullptr, *cb_CommaSepFloat = nullptr;
  TCheckBox* cb_OmitDecZeros = nullptr;
  TLabel* lbl_DigitShape = nullptr;
  TComboBox* cb_DigitShape = nullptr;
  TLabel* lbl_ZeroValue = nullptr;
  TEdit* edt_ZeroValue = nullptr;
  TLabel* lbl_NegativeNum = nullptr;
  TComboBox* cb_NegativeNum = nullptr;
  TLabel* lbl_CurrFormat = nullptr;
  TComboBox* cb_CurrFormat = nullptr;

  // The fixed pattern tables, in their order.
  static const QStringList& DatePatterns();
  static const QStringList& TimePatterns();
  // The date pattern of a line of the date-time list with its time suffix.
  static QString DateTimePattern(int index);

  void SetFormat(TWFormatDef* format);
  void GetFormat(TWFormatDef* format) const;
  void Validate() const;

  void cb_LatinDateClick(TObject* Sender);

 private:
  void fillPatternLists();
  void storePatterns(TWFormatDef* format) const;
  TWFormatDef* format_ = nullptr;
};
