// One whole number between optional bounds (0: no bound on that side), as
// the voucher editor asks the count of its repeat-line command. A number
// outside the bounds keeps the dialog open with the bounds named.
//
//   int n = 1;
//   if (ExecGetNumDlg(n, caption, message, label, 50, 1)) ...
#pragma once

#include "platform/ui/Forms.h"

class TBitBtn;
class TLabel;
class TZfdNumEdit;

inline constexpr char SGetNumBetween[] = "عدد وارد شده بايد بين %d و %d باشد.";
inline constexpr char SGetNumAtLeast[] = "عدد وارد شده بايد بزرگتر يا مساوي %d باشد.";
inline constexpr char SGetNumAtMost[] = "عدد وارد شده بايد كوچكتر يا مساوي %d باشد.";
inline constexpr char SGetNumDefaultLabel[] = "عدد مورد نظر";

class TGetNumDlg : public TForm {
  VIVUR_CLASS(TGetNumDlg)
 public:
  explicit TGetNumDlg(TComponent* owner) : TForm(owner) {}
  void AfterConstruction() override;

  TLabel *lbl_Mes = nullptr, *lbl_Num = nullptr;
  TZfdNumEdit* edt_Num = nullptr;
  TBitBtn *btn_OK = nullptr, *btn_Cancel = nullptr;
  int MinValue = 0, MaxValue = 0;

  // The refusal of a value under the bounds; empty when it is accepted.
  static QString CheckBounds(int value, int minValue, int maxValue);
  void FormCloseQuery(TObject* Sender, bool& CanClose);
};

bool ExecGetNumDlg(int& num, const QString& caption, const QString& message, const QString& labelText, int maxValue,
                   int minValue);
