// The price change of an incoming price correction line, set against its
// reference line: the dialog reads the reference's amount and price and
// the corrections it already has (saved on other sheets, and the other
// lines of the sheet in the editor, saved or not), and keeps the new unit
// price, the new price, the increase and the decrease consistent. The
// line stores decrease - increase: a positive value lowers the
// reference's price, a negative one raises it.
//
//   Currency price = line's itr_Price;
//   if (ExecAdjPriceDlg(linesDataSet, price)) ...   // store price
#pragma once

#include "platform/rtl/Currency.h"
#include "platform/ui/Forms.h"

#include <QString>

class TBitBtn;
class TDataSet;
class TLabel;
class TZfdNumEdit;

inline constexpr char SAdjPriceDlgCaption[] = "اصلاح بهاي وارده";
inline constexpr char SAdjPriceRefAmount[] = "مقدار رخداد مرجع: ";
inline constexpr char SAdjPriceRefPrice[] = "بهاي ابتدايي رخداد مرجع: ";
inline constexpr char SAdjPriceRefFee[] = "بهاي واحد ابتدايي: ";
inline constexpr char SAdjPriceCorrections[] = "جمع اصلاحات: ";
inline constexpr char SAdjPriceAdjusted[] = "بها پس از اصلاحات: ";
inline constexpr char SAdjPriceAdjustedFee[] = "بهاي واحد پس از اصلاحات: ";
inline constexpr char SAdjPriceNewFee[] = "بهاي واحد جديد: ";
inline constexpr char SAdjPriceNewPrice[] = "بهاي جديد: ";
inline constexpr char SAdjPriceIncrease[] = "افزايش بها: ";
inline constexpr char SAdjPriceDecrease[] = "كاهش بها: ";
inline constexpr char SAdjPriceDecTooLarge[] = "كاهش بها بايد کوچکتر از \"بها پس از اصلاحات\" باشد.";

// The price correction kinds whose lines count as corrections of their
// reference.
inline constexpr int InvKindAdjPrice = 40, InvKindAdjPriceFrom = 41, InvKindAdjEstToReal = 42;

// The unit price of an amount and a price: |price| / |amount| to four
// decimals (ties to even), 0 for no amount.
Currency AdjPriceFee(Currency amount, Currency price);

// What the reference line holds when the dialog opens.
struct TAdjPriceFigures {
  int AmountFracCount = 0;
  QString UnitName;
  Currency RefAmount, RefPrice;
  // The corrections of the reference but the edited line's.
  Currency Corrections;

  Currency Adjusted() const { return RefPrice - Corrections; }
};

// The figures of reference `refKey` for the line being edited in `lines`
// (the sheet's goods lines in the editor): the saved corrections of other
// sheets, and every other line of this sheet with the same reference, by
// its value in the editor. Raises SAdjRefMissing (AdjAmountDlg.h) when
// the reference is missing.
TAdjPriceFigures ReadAdjPriceFigures(int refKey, TDataSet* lines);

class TAdjPriceDlg : public TForm {
  VIVUR_CLASS(TAdjPriceDlg)
 public:
  explicit TAdjPriceDlg(TComponent* owner) : TForm(owner) {}
  void AfterConstruction() override;

  TLabel *lbl_RefAmount = nullptr, *lbl_RefPrice = nullptr, *lbl_RefFee = nullptr, *lbl_Corrections = nullptr,
         *lbl_Adjusted = nullptr, *lbl_AdjustedFee = nullptr;
  TLabel *msg_NewFee = nullptr, *msg_NewPrice = nullptr, *msg_IncPrice = nullptr, *msg_DecPrice = nullptr;
  TZfdNumEdit *edt_NewFee = nullptr, *edt_NewPrice = nullptr, *edt_IncPrice = nullptr, *edt_DecPrice = nullptr;
  TBitBtn *btn_OK = nullptr, *btn_Cancel = nullptr;

  // Shows the figures with the line's current change.
  void Start(const TAdjPriceFigures& figures, Currency price);
  const TAdjPriceFigures& Figures() const { return figures_; }
  // The line's new change: decrease - increase.
  Currency Price() const;

  void FormCloseQuery(TObject* Sender, bool& CanClose);

 private:
  void feeTyped();
  void newTyped();
  void incTyped();
  void decTyped();
  // The other edits from the new price.
  void showNew(Currency newPrice, bool fee, bool sides);
  void checkPrice() const;

  TAdjPriceFigures figures_;
  int feeFracCount_ = 2;
  // Set while one edit writes the others.
  bool guard_ = false;
};

// The dialog for the current line of `lines`; true on OK with the new
// itr_Price.
bool ExecAdjPriceDlg(TDataSet* lines, Currency& price);
