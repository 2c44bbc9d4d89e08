// The amount of an adjustment line, entered against its reference line:
// the dialog reads what has already happened to the reference (its own
// amounts, the other adjustments, the current period's returns and what
// the issues priced on it still hold) and keeps the new amount, the
// increase and the decrease of each unit consistent. The adjustment
// sheets' amount fields open it from their buttons.
//
//   Currency amount = ..., minor = ...;
//   int unit = 0;
//   bool append = true;
//   QString formula;
//   if (EditAdjAmountByDlg(refKey, lineKey, append, formula, unit, minor, amount)) ...
#pragma once

#include "inventory/documents/ui/MinorUnitDlg.h"
#include "platform/rtl/Currency.h"
#include "platform/ui/Forms.h"

#include <QString>

class TBitBtn;
class TLabel;
class TZfdNumEdit;

inline constexpr char SAdjAmountDlgCaption[] = "تعيين مقدار تعديل";
inline constexpr char SAdjRefMissing[] = "رخداد مرجع يافت نشد (يا حذف شده است).";
inline constexpr char SAdjNegativeRemainder[] = "تعديل مقدار، منجر به منفي شدن مانده رخداد مرجع شده است.";
inline constexpr char SAdjRefAmount[] = "مقدار ابتدايي رخداد مرجع: ";
inline constexpr char SAdjOtherAdjustments[] = "جمع تعديلات: ";
inline constexpr char SAdjAdjustedAmount[] = "مقدار پس از تعديلات: ";
inline constexpr char SAdjReturns[] = "برگشتهاي دوره جاري: ";
inline constexpr char SAdjSpecIdIssues[] = "خروج (شناسايي ويژه): ";
inline constexpr char SAdjRemainder[] = "مانده رخداد مرجع: ";
inline constexpr char SAdjMainUnit[] = "واحد اصلي مقدار: ";
inline constexpr char SAdjMinorUnit[] = "واحد فرعي رخداد مرجع: ";

// What the reference line R holds when the dialog opens, in four-decimal
// amounts, the minor figures in R's minor unit.
struct TAdjAmountFigures {
  int MainUnit = 0, MainFracCount = 0;
  QString MainUnitName;
  // R's minor unit; Unit 0 when it has none.
  TMinorUnitRec Minor;
  Currency RefAmount, RefMinorAmount;
  // The adjustment lines of R other than the one edited.
  Currency OtherAdjustments, OtherMinorAdjustments;
  // The current period's returns of R other than the one edited.
  Currency Returns;
  // What the issues priced on R (specific identification) still hold.
  Currency SpecIdIssues;

  bool HasMinor() const { return Minor.Unit > 0; }
  Currency Adjusted() const { return RefAmount - OtherAdjustments; }
  Currency AdjustedMinor() const { return RefMinorAmount - OtherMinorAdjustments; }
  Currency Remainder() const { return Adjusted() - Returns - SpecIdIssues; }
};

// Reads the figures of reference `refKey` for the line `lineKey` (0 for a
// line not yet saved); raises when the reference is missing.
TAdjAmountFigures ReadAdjAmountFigures(int refKey, int lineKey);

class TAdjAmountDlg : public TForm {
  VIVUR_CLASS(TAdjAmountDlg)
 public:
  explicit TAdjAmountDlg(TComponent* owner) : TForm(owner) {}
  void AfterConstruction() override;

  TLabel *lbl_RefAmount = nullptr, *lbl_OtherAdjustments = nullptr, *lbl_Adjusted = nullptr, *lbl_Returns = nullptr,
         *lbl_SpecIdIssues = nullptr, *lbl_Remainder = nullptr, *lbl_MainUnit = nullptr;
  TLabel *lbl_MinorRefAmount = nullptr, *lbl_MinorOtherAdjustments = nullptr, *lbl_MinorAdjusted = nullptr,
         *lbl_MinorUnit = nullptr, *lbl_Conversion = nullptr;
  TLabel *msg_NewAmount = nullptr, *msg_IncAmount = nullptr, *msg_DecAmount = nullptr, *msg_NewMinorAmount = nullptr,
         *msg_IncMinorAmount = nullptr, *msg_DecMinorAmount = nullptr;
  TZfdNumEdit *edt_NewAmount = nullptr, *edt_IncAmount = nullptr, *edt_DecAmount = nullptr;
  TZfdNumEdit *edt_NewMinorAmount = nullptr, *edt_IncMinorAmount = nullptr, *edt_DecMinorAmount = nullptr;
  TBitBtn *btn_OK = nullptr, *btn_Cancel = nullptr;

  // Shows the figures with the line's signed amounts.
  void Start(const TAdjAmountFigures& figures, Currency amount, Currency minorAmount);
  const TAdjAmountFigures& Figures() const { return figures_; }
  // The signed results: decrease less increase.
  Currency Amount() const;
  Currency MinorAmount() const;

  bool AppendDesc = false;
  QString FormulaDesc;

  void FormCloseQuery(TObject* Sender, bool& CanClose);
  void edt_NewAmountElpBtnClick(TObject* Sender);
  void edt_NewMinorAmountElpBtnClick(TObject* Sender);

 private:
  struct TUnitEdits {
    TZfdNumEdit *New, *Inc, *Dec;
    bool* Guard;
  };
  TUnitEdits mainEdits();
  TUnitEdits minorEdits();
  // The other two fields of a unit from the one typed; the other unit
  // follows.
  void newTyped(const TUnitEdits& e, Currency adjusted);
  void incTyped(const TUnitEdits& e, Currency adjusted);
  void decTyped(const TUnitEdits& e, Currency adjusted);
  void mainToMinor();
  void minorToMain();
  void checkAmounts() const;

  TAdjAmountFigures figures_;
  bool mainGuard_ = false, minorGuard_ = false;
};

// Shows the dialog for the line `lineKey` adjusting `refKey`; true on OK
// with the signed amount, the reference's minor unit (0 for none) and
// minor amount, the formula's text and the append choice.
bool EditAdjAmountByDlg(int refKey, int lineKey, bool& appendDesc, QString& formulaDesc, int& minorUnit,
                        Currency& minorAmount, Currency& amount);
