// A line's amount computed by one of the stored amount formulas of its
// unit, or by the calculator: CalcAmountByFormula lets the user choose,
// TMatAmountFormulaDlg asks the formula's variables (one TMAFSingleVarFrame
// each), evaluates the expression over them alone and gives back the
// amount with the formula's description filled in.
//
//   Currency amount;
//   bool append = true;
//   QString desc;
//   if (CalcAmountByFormula(unitNum, amount, append, desc)) ...
#pragma once

#include "platform/rtl/Currency.h"
#include "platform/ui/Forms.h"

#include <QString>
#include <memory>
#include <vector>

class TBitBtn;
class TCheckBox;
class TLabel;
class TMatAmountFormula;
class TScrollBox;
class TZfdNumEdit;

inline constexpr char SMAFSelectCaption[] = "انتخاب يك فرمول محاسبه مقدار";
inline constexpr char SMAFSelectTitle[] = "فرمولها (با واحد %1)";
inline constexpr char SMAFCalculator[] = "ماشين حساب";
inline constexpr char SMAFDlgCaption[] = "محاسبه %1";
inline constexpr char SMAFNotCalculated[] = "محاسبه نشده است";
inline constexpr char SMAFCalcFailed[] = "آخرين محاسبه با خطا مواجه شده است.";
inline constexpr char SMAFFormulasOfClass[] =
    "ins_Key, ins_ParentKey, ins_Name, ins_UserData from _orva_Instances inner join _orva_Classes on ins_ClassKey = "
    "cls_Key where cls_Name = ? order by ins_Order";
// The value of the calculator's entry in the choice.
inline constexpr int MAFCalculatorValue = -2;

// One variable's value.
class TMAFSingleVarFrame : public TFrame {
  VIVUR_CLASS(TMAFSingleVarFrame)
 public:
  explicit TMAFSingleVarFrame(TComponent* owner) : TFrame(owner) {}
  void AfterConstruction() override;
  TLabel* lbl_Var = nullptr;
  TZfdNumEdit* edt_Var = nullptr;
  QString IdStr;
};

enum TMAFCalcState { mcsNotCalculated, mcsCalculated, mcsFailed };

class TMatAmountFormulaDlg : public TForm {
  VIVUR_CLASS(TMatAmountFormulaDlg)
 public:
  explicit TMatAmountFormulaDlg(TComponent* owner);
  ~TMatAmountFormulaDlg() override;
  void AfterConstruction() override;

  TLabel *msg_Expr = nullptr, *lbl_Expr = nullptr, *lbl_Vars = nullptr, *msg_Result = nullptr, *lbl_Result = nullptr,
         *msg_Desc = nullptr, *lbl_Desc = nullptr;
  TScrollBox* sb_Vars = nullptr;
  TCheckBox* cb_AppendDesc = nullptr;
  TBitBtn *btn_Recalc = nullptr, *btn_OK = nullptr, *btn_Cancel = nullptr;

  // Loads the stored formula and its result unit (whose refusals pass).
  void LoadFormula(int insKey, bool appendDesc);
  TMatAmountFormula* Formula() const { return formula_; }
  std::vector<TMAFSingleVarFrame*> VarFrames;
  TMAFCalcState State() const { return state_; }
  Currency Amount;
  QString Desc;

  void btn_RecalcClick(TObject* Sender);
  void FormCloseQuery(TObject* Sender, bool& CanClose);

  // The dialog over the formula; true on OK with the computed amount.
  static bool Execute(int insKey, Currency& amount, bool& appendDesc, QString& desc);

 private:
  void setState(TMAFCalcState state);
  void varChanged();
  TMatAmountFormula* formula_ = nullptr;  // owned by the dialog
  TMAFCalcState state_ = mcsNotCalculated;
};

// The formulas whose result unit is `unitNum`'s (every formula for a unit
// without a code) and the calculator; true with the amount on OK.
bool CalcAmountByFormula(int unitNum, Currency& amount, bool& appendDesc, QString& desc);

// Gives the formulas' tree its test button: this dialog over the formula.
void RegisterMatAmountFormulaTester();
