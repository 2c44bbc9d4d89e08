// The dialog of the many-goods adder: the goods to add on the goods list's
// own condition pages, and on a page of its own the values every new line
// shares (kind, amount, warehouse, centre, description and, for inventory
// sheets, the counterparty kind and the price choices).
//
//   if (ExecAddMultiMatDlg(adder) && adder.Confirm())
//     adder.AddLines();
#pragma once

#include "ui/framework/ReportDlg.h"

class TCheckBox;
class TComboBox;
class TEdit;
class TFilterCDSFrame;
class TInvMMAdder;
class TLabel;
class TMatListContentFrame;
class TPageControl;
class TTabSheet;
class TZfdCodeEdit;
class TZfdNumEdit;

inline constexpr char SAddMultiMatNoKinds[] =
    "هيچيک از انواع رخداد اين برگه براي افزودن يکباره کالا به برگه مناسب نيستند.";
inline constexpr char SAddMultiMatNoKind[] = "نوع رخداد تعيين نشده است.";
inline constexpr char SAddMultiMatNoAmount[] = "مقدار کالا تعيين نشده است.";
inline constexpr char SAddMultiMatNoOppKind[] = "نوع طرف حساب تعيين نشده است.";

class TAddMultiMatInvDefFrame : public TFrame {
  VIVUR_CLASS(TAddMultiMatInvDefFrame)
 public:
  explicit TAddMultiMatInvDefFrame(TComponent* owner) : TFrame(owner) {}
  void AfterConstruction() override;

  TLabel *lbl_TransInfMsg = nullptr, *lbl_TransKind = nullptr, *lbl_Amount = nullptr, *lbl_Stock = nullptr,
         *lbl_InvCenterTitle = nullptr, *lbl_OppKind = nullptr, *lbl_Decs = nullptr;
  TComboBox *cb_TransKind = nullptr, *cb_OppKind = nullptr;
  TZfdNumEdit* edt_Amount = nullptr;
  TZfdCodeEdit *edt_StockCode = nullptr, *edt_InvCenterCode = nullptr;
  TEdit* edt_Desc = nullptr;
  TCheckBox *cb_EstimatedPrice = nullptr, *cb_UseNormalPrice = nullptr;

  int TargetKind = 0;
  int StockKey = 0, InvCenterKey = 0;  // as ValidateInput found them

  // Raises when the sheet offers no kind to add goods with.
  void LoadFromAdder(const TInvMMAdder& adder);
  void ValidateInput();
  void SaveToAdder(TInvMMAdder& adder) const;
  // The chosen kind, -1 when none.
  int ChosenKind() const;

  void cb_TransKindChange(TObject* Sender);
  void edt_InvCenterCodeElpBtnClick(TObject* Sender);
  void edt_StockCodeElpBtnClick(TObject* Sender);

 private:
  bool quantityOnly_ = false;
};

class TAddMultiMatDlg : public TReportDlg {
  VIVUR_CLASS(TAddMultiMatDlg)
 public:
  explicit TAddMultiMatDlg(TComponent* owner) : TReportDlg(owner) {}
  void AfterConstruction() override;

  TPageControl* PageCtrl = nullptr;
  TTabSheet *ts_InvDef = nullptr, *ts_Content = nullptr, *ts_Filter = nullptr;
  TAddMultiMatInvDefFrame* InvDefFrame = nullptr;
  TMatListContentFrame* ContentFrame = nullptr;
  TFilterCDSFrame* FilterFrame = nullptr;

  void CheckParams() override;
  // The dialog works on the adder it is given (Load, Save).
  void ControlsToParams(TComponent*) override {}
  void ParamsToControls(TComponent*) override {}
  void Load(TInvMMAdder& adder);
  void Save(TInvMMAdder& adder);
};

// The dialog on the adder; true on OK with the adder holding the choice.
bool ExecAddMultiMatDlg(TInvMMAdder& adder);
