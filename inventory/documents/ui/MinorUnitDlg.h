// The amount of a document line given together with one of the goods
// item's minor units: typing either amount converts it into the other by
// the unit's factor; an approximate unit accepts a pair of amounts within
// its tolerance. The amount fields of the sheets, requests and their kin
// open it from their ellipsis.
//
//   Currency amount = ..., minor = ...;
//   int unit = ...;
//   bool append = true;
//   QString desc;
//   if (EditMinorUnitAmountByDlg(matKey, amount, false, false, append, desc, unit, minor)) ...
#pragma once

#include "platform/rtl/Currency.h"
#include "platform/ui/Forms.h"

#include <QString>
#include <vector>

class TBitBtn;
class TDataSet;
class TField;
class TComboBox;
class TLabel;
class TZfdNumEdit;

inline constexpr char SMinorUnitDlgCaption[] = "تعيين مقدار و واحد فرعي";
inline constexpr char SMinorUnitNone[] = "ندارد";
inline constexpr char SMinorUnitMatMissing[] = "كالاي مورد نظر يافت نشد (يا حذف شده است)";
inline constexpr char SMinorUnitFormula[] = "هر %1 %2 معادل %3 %4 ميباشد.";
inline constexpr char SMinorUnitApprox[] = "تقريبا";
inline constexpr char SMinorUnitExact[] = "دقيقا";
inline constexpr char SMinorUnitNoMainAmount[] = "مقدار اصلي تعيين نشده است.";
inline constexpr char SMinorUnitNoMinorAmount[] = "مقدار فرعي تعيين نشده است.";
inline constexpr char SMinorUnitOutOfTolerance[] =
    "مقادير اصلي و فرعي وارد شده با توجه به درصد خطاي تعريف شده براي اين واحد فرعي قابل قبول نميباشند.";
inline constexpr char SMinorUnitTolerance[] = "خطاي قابل قبول: %1 درصد";
// A stored factor of 0 would divide by zero: the unit is refused instead.
inline constexpr char SMinorUnitZeroFactor[] = "ضريب تبديل اين واحد فرعي صفر است و قابل استفاده نيست.";
inline constexpr char SMinorUnitFormulaHint[] = "استفاده از فرمولهاي محاسبه مقدار";

// The right to enter amounts in minor units.
inline constexpr int FacMinorUnitAmounts = 391;

// One minor unit of a goods item, as _MatMinorUnits keeps it.
struct TMinorUnitRec {
  int Unit = 0;
  QString Name;
  int FracCount = 0;
  // True: one minor unit is Factor main units; false: one main unit is
  // Factor minor units.
  bool PerMainUnit = false;
  Currency Factor;
  bool Approx = false;
  int Tolerance = 0;  // percent

  // The other amount, rounded to the target unit's decimals; 0 for 0.
  // False (nothing computed) for a factor of 0.
  bool MinorFromMain(Currency main, Currency& minor) const;
  bool MainFromMinor(Currency minor, int mainFracCount, Currency& main) const;
  // How far the pair is from the factor, in whole percent; main and minor
  // not zero.
  int Deviation(Currency main, Currency minor) const;
};

class TMinorUnitDlg : public TForm {
  VIVUR_CLASS(TMinorUnitDlg)
 public:
  explicit TMinorUnitDlg(TComponent* owner) : TForm(owner) {}
  void AfterConstruction() override;

  TLabel *lbl_MatMsg = nullptr, *lbl_Mat = nullptr, *lbl_MinorUnitMsg = nullptr, *lbl_Amount = nullptr,
         *lbl_Unit = nullptr, *lbl_MinorAmount = nullptr, *lbl_MinorUnit = nullptr, *lbl_Formula = nullptr;
  TComboBox* cb_MinorUnit = nullptr;
  TZfdNumEdit *edt_Amount = nullptr, *edt_MinorAmount = nullptr;
  TBitBtn *btn_OK = nullptr, *btn_Cancel = nullptr;

  // Reads the goods item and its minor units; raises for a missing item.
  void LoadMat(int matKey);
  // The starting values: the given minor unit (none: "ندارد"), the main
  // amount, then a minor amount above 0 in place of the computed one.
  void Start(Currency main, bool unitFixed, int minorUnit, Currency minor);
  // Leaves the word of exactness out of the formula line from now on.
  void SetExactMode(bool exact);

  // The chosen minor unit, null for none.
  const TMinorUnitRec* Chosen() const;
  Currency MainAmount() const;
  Currency MinorAmount() const;

  int MainUnit = 0, MainFracCount = 0;
  QString MainUnitName;
  std::vector<TMinorUnitRec> MinorUnits;
  bool ExactMode = false;
  bool AppendDesc = false;
  QString FormulaDesc;

  void FormCloseQuery(TObject* Sender, bool& CanClose);
  void cb_MinorUnitChange(TObject* Sender);
  void edt_AmountChange(TObject* Sender);
  void edt_MinorAmountChange(TObject* Sender);
  void edt_AmountElpBtnClick(TObject* Sender);
  void edt_MinorAmountElpBtnClick(TObject* Sender);

 private:
  QString formulaLine(const TMinorUnitRec& u) const;
  void convertFromMain();
  void convertFromMinor();
  // The OK checks; raise with the refusal.
  void checkAmounts() const;
  bool converting_ = false;
};

// Requires facility 391. On OK: without a minor unit, unit and minor amount
// 0 and the main amount as given; with one, all three from the dialog.
bool EditMinorUnitAmountByDlg(int matKey, Currency& mainAmount, bool unitFixed, bool exactMode, bool& appendDesc,
                              QString& desc, int& minorUnit, Currency& minorAmount);
// The stock-count form: only the main amount comes back.
bool EditAmountByMinorUnitDlg(int matKey, Currency& mainAmount, bool unitFixed);

// The names of a document line's fields that its amount entries use.
struct TAmountLineFields {
  const char* Mat;     // the goods key
  const char* Unit;    // the goods' main unit
  const char* Amount;  // in the main unit
  const char* MinorUnit;
  const char* MinorAmount;
  const char* Details;  // the goods details text, where the row has one
};
// The amount field's ellipsis: an amount by formula into `amountField`
// (the row put in edit) and the formula's text into the goods details text,
// after a blank when appending, else in its place. False on cancel.
bool EnterLineAmountByFormula(TField* amountField, const TAmountLineFields& names, bool& appendDesc);
// The minor-unit fields' ellipsis: the goods are required (`noMatText`);
// the dialog's amounts are written with `writing` set, so that the
// amount's validator leaves the minor amount alone; "ندارد" clears the
// minor unit and amount.
bool EnterLineMinorUnitAmount(TDataSet* ds, const TAmountLineFields& names, bool exactMode, bool& appendDesc,
                              bool& writing, const QString& noMatText);
