// The adding-machine calculator ("ماشين حساب") with its paper roll: digits,
// the four operations and percent, memories M and T, the constant mode
// (K), item counting with the average (Q+, Q-, A), the grand total of
// products (G), summing factors into M (Z), decimals 0-9 cut or rounded
// (R). The main window shows it as a free tool window; number fields open
// it modally below themselves and take its result (ShowCalculatorFor).
//
// A division by zero or a result of 31 or more characters shows "خطا" and
// blocks every key but C.
#pragma once

#include "platform/ui/Forms.h"

class TComboBox;
class TLabel;
class TMemo;
class TPanel;
class TSpeedButton;
class TWinControl;

inline constexpr char SCalcError[] = "خطا";
inline constexpr char SCalcMemoryM[] = "حافظه M = ";
inline constexpr char SCalcMemoryT[] = "حافظه T = ";
inline constexpr char SCalcItemCount[] = "تعداد اقلام";

class TCalcForm : public TForm {
  VIVUR_CLASS(TCalcForm)
 public:
  explicit TCalcForm(TComponent* owner) : TForm(owner) {}
  QStringList DfmResources() const override;

  TPanel* VisorPanel = nullptr;
  TLabel* VisorLabel = nullptr;
  TSpeedButton *ZeroBtn = nullptr, *OneBtn = nullptr, *TwoBtn = nullptr, *ThreeBtn = nullptr, *FourBtn = nullptr,
               *FiveBtn = nullptr, *SixBtn = nullptr, *SevenBtn = nullptr, *EightBtn = nullptr, *NineBtn = nullptr;
  TSpeedButton *DotBtn = nullptr, *BackSpaceBtn = nullptr, *ClearBtn = nullptr, *SignBtn = nullptr, *XBtn = nullptr;
  TSpeedButton *PlusBtn = nullptr, *MinusBtn = nullptr, *StarBtn = nullptr, *SlashBtn = nullptr, *PercentBtn = nullptr;
  TSpeedButton *MBtn = nullptr, *NBtn = nullptr, *SBtn = nullptr, *LBtn = nullptr, *TBtn = nullptr;
  TSpeedButton *ZBtn = nullptr, *GBtn = nullptr, *KBtn = nullptr, *QPlusBtn = nullptr, *QMinusBtn = nullptr,
               *ABtn = nullptr, *RBtn = nullptr, *DummyUpBtn = nullptr, *DummyDownBtn = nullptr;
  TComboBox* FracCombo = nullptr;
  TLabel* FracLabel = nullptr;
  TMemo* memo_PaperRoll = nullptr;
  TSpeedButton *PaperRollBtn = nullptr, *ClearRollerBtn = nullptr, *ResultBtn = nullptr;
  TSpeedButton *XferBtn = nullptr, *btn_StayOnTop = nullptr, *btn_Home = nullptr;
  TPanel* pnl_Footer = nullptr;
  TLabel *ItemCountLbl = nullptr, *MLbl = nullptr, *TLbl = nullptr;

  // ---- state ----
  int EntryState = 0;  // 0 a result shows, 1 a number is being typed, 2 error
  QString VisorText = QStringLiteral("0");
  QChar DisplaySign = QLatin1Char(' ');
  QChar KeyOp = QLatin1Char(' ');
  QChar PendingOp = QLatin1Char(' ');
  long double Operand = 0, Accumulator = 0, MemoryM = 0, MemoryT = 0;
  int FracDigits = 9;
  bool Rounding = true;
  int Mode = 0;  // 0 normal, 1 K, 2 Q+, 3 Q-, 4 G
  int ItemCount = 0;
  bool ConstFirst = true;

  // ---- virtual operations ----
  virtual QString GroupThousands(const QString& digits, bool rtl);
  virtual QString FormatCalcText(bool rtl, const QString& text);
  virtual QString FormatForDisplay(const QString& text);
  virtual QString FormatValue(long double x);
  virtual QString MarkLTR(const QString& label);
  virtual void AddRollLine(const QString& line);
  virtual void RollValue(const QString& label, long double value);
  virtual void RollOperation(const QString& op, long double first, long double second);
  virtual void RollEquation(const QString& op, long double first, long double second, long double result);
  virtual long double GetValue();
  virtual void SetValue(long double value);

  // Empty in the error state; else the sign (a blank when positive) and the
  // grouped number.
  QString GetResultRTL();
  QString GetResultLTR();

  // ---- numbers ----
  long double RoundToFrac(long double x) const;
  long double ReadDisplay() const;
  void WriteDisplay(long double x);
  void UpdateVisor();
  void SetError();
  void ClearAll();

  // ---- keys ----
  // A character key as typed (digits, operations, Enter, Esc, "=", "_" ...).
  void PressChar(QChar c);
  void DigitKey(int digit);
  void DotKey();
  void BackSpaceKey();
  void SignKey();
  void MulDivKey();
  void PlusMinusKey();
  void PercentKey();
  void ResultKey();
  void SetFracDigits(int digits);

  // ---- handlers ----
  void FormCreate(TObject* Sender);
  void FormKeyPress(TObject* Sender, QChar& Key);
  void FormKeyDown(TObject* Sender, quint16& Key, TShiftState Shift);
  void DigitBtnClick(TObject* Sender);
  void OpBtnClick(TObject* Sender);
  void FuncBtnClick(TObject* Sender);
  void ModeBtnClick(TObject* Sender);
  void FracComboChange(TObject* Sender);
  void PaperRollBtnClick(TObject* Sender);
  void ClearRollerBtnClick(TObject* Sender);
  void btn_StayOnTopClick(TObject* Sender);
  void btn_HomeClick(TObject* Sender);
  void XferBtnClick(TObject* Sender);

 private:
  void beginEntry();
  void updateMLabel();
  void updateTLabel();
  void updateCountLabel();
  void modeChanged(TSpeedButton* button);
  long double parseVisor() const;
  QString plainText(long double x) const;
  void memoryKey(QChar key);
  void rollResult();
};

// Opens the calculator modally below control (centred without one); true
// with both texts of the result when the user took it.
bool ShowCalculatorFor(QString& displayText, QString& plainText, TWinControl* control, bool showPaperRoll);
