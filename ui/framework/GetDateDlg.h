// A modal entry of one date within optional bounds (0: no bound). OK with a
// date outside the bounds is refused with the bounds written as solar
// dates; an empty entry is the date 0.
#pragma once

#include "platform/rtl/DateTime.h"
#include "platform/ui/Forms.h"

class TBitBtn;
class TLabel;
class TZfdDateEdit;

inline constexpr char SDateBetween[] = "تاريخ وارد شده بايد بين %s و %s باشد.";
inline constexpr char SDateAtMost[] = "تاريخ وارد شده بايد كوچكتر يا مساوي %s باشد.";
inline constexpr char SDateAtLeast[] = "تاريخ وارد شده بايد بزرگتر يا مساوي %s باشد.";

class TGetDateDlg : public TForm {
  VIVUR_CLASS(TGetDateDlg)
 public:
  explicit TGetDateDlg(TComponent* owner) : TForm(owner) {}
  QStringList DfmResources() const override;

  TLabel* lbl_Mes = nullptr;
  TLabel* lbl_Date = nullptr;
  TZfdDateEdit* edt_Date = nullptr;
  TBitBtn* btn_OK = nullptr;
  TBitBtn* btn_Cancel = nullptr;

  TDateTime LowerBound = 0;
  TDateTime UpperBound = 0;

  // The refusal for the date, empty when it lies within the bounds.
  QString BoundsError(TDateTime date) const;
  void FormCloseQuery(TObject* Sender, bool& CanClose);
};

bool ExecuteGetDateDlg(TDateTime& date, const QString& caption, const QString& message, TDateTime lowerBound,
                       TDateTime upperBound, bool christian);
