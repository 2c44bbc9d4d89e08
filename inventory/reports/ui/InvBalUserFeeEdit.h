// The user's own unit fee of the inventory balance's marked rows (or of
// the current row when none is marked), set at once: the dialog asks for
// the price source (a fixed fee, the last or highest incoming price with
// or without its price parts, the standard or normal price, the row's fee
// raised by a percentage), the editor puts the fee into each row of the
// screen's dataset, whose user price then follows. Nothing goes to the
// server. The sales tariffs are offered only where their picker is built.
//
//   TInvBalUserFeeEditor(frame, frame->MarkedRowCount()).Execute();
#pragma once

#include "platform/rtl/Currency.h"
#include "platform/ui/Forms.h"

class TBitBtn;
class TClientDataSet;
class TGroupBox;
class TInvBalCDSFrame;
class TLabel;
class TRadioButton;
class TZfdNumEdit;

inline constexpr char SIBUserFeeCaption[] = "تعيين بهاي واحد دلخواه ";
inline constexpr char SIBUserFeeGroup[] = "بهاي واحد دلخواه";
inline constexpr char SIBUserFeeCurrent[] = "اصلاح سطر تحت مکاننما ";
inline constexpr char SIBUserFeeMarked[] = "تعداد سطرهاي علامتگذاري شده: ";
inline constexpr char SIBUserFeeNoFixed[] = "بهاي ثابت تعيين نشده است.";
inline constexpr char SIBUserFeeNoPercent[] = "درصد افزايش (کاهش) بهاي کالاها تعيين نشده است.";
inline constexpr char SIBUserFeeNoField[] =
    "اصلاح يكباره بهاي واحد دلخواه ميسر نيست (بهاي واحد دلخواه در فرم گزارش تعريف نشده است)";

// The price sources, in the dialog's order.
enum TIBUserFeeKind : int {
  ibfkFixed = 0,
  ibfkLastRcv,
  ibfkMaxRcv,
  ibfkLastFactor,
  ibfkMaxFactor,
  ibfkStd,
  ibfkNormal,
  ibfkPercent,
  ibfkTariff,
  ibfkCount
};

// The choices of the last run, kept by the balance screen.
struct TIBUserFeeEditParams {
  int FeeKind = ibfkFixed;
  Currency FixedFee;
  int Percent = 0;
  int TariffKey = 0;
};

class TInvBalUserFeeEditDlg : public TForm {
  VIVUR_CLASS(TInvBalUserFeeEditDlg)
 public:
  explicit TInvBalUserFeeEditDlg(TComponent* owner) : TForm(owner) {}
  void AfterConstruction() override;

  TGroupBox* gb_Fee = nullptr;
  TLabel *lbl_Count = nullptr, *lbl_Percent = nullptr;
  TRadioButton* rb_Kinds[ibfkCount] = {};
  TRadioButton *rb_FixedFee = nullptr, *rb_PercentFee = nullptr, *rb_Tariff = nullptr;
  TZfdNumEdit *edt_FixedFee = nullptr, *edt_PercentFee = nullptr;
  TBitBtn *btn_OK = nullptr, *btn_Cancel = nullptr;

  // True on OK, with the chosen kind and its value written back.
  static bool Execute(TIBUserFeeEditParams& params, int markedCount);

  void Fill(const TIBUserFeeEditParams& params, int markedCount);
  // The chosen kind; -1 with none.
  int FeeKind() const;
  void rb_FeeKindClick(TObject* Sender);
  void FormCloseQuery(TObject* Sender, bool& CanClose);

 private:
  void writeBack(TIBUserFeeEditParams& params) const;
};

class TInvBalUserFeeEditor {
 public:
  TInvBalUserFeeEditor(TInvBalCDSFrame* frame, int markedCount) : frame_(frame), marked_(markedCount) {}
  // The dialog, then the change; false when the user cancels.
  bool Execute();
  // The change of the rows by the frame's choices.
  void Run();

 private:
  void editRow(TClientDataSet* rows);
  TInvBalCDSFrame* frame_;
  int marked_;
};
